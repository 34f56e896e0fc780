/*
 * Converts the tool bar layout between JSON text and a list of tools with their visibility.
 * defaultOrder is the base: it defines which tools may appear, and parseItems fills gaps from it,
 * so a parsed list holds each configurable tool exactly once whatever the text was.
 */
#include "toolbars/toolbaritem.h"

#include "annotation/toolnames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

namespace dravik::ui::toolbar {

QList<ToolType> defaultOrder()
{
  // Magnifier deliberately precedes watermark: stored layouts were written in this order.
  return {ToolRect,       ToolArrow,     ToolPen,       ToolMarker,    ToolEraser,
          ToolSmartErase, ToolSpotlight, ToolMagnifier, ToolWatermark, ToolMosaic,
          ToolText,       ToolSequence,  ToolOcr,       ToolRecord,    ToolLongScreenshot};
}

bool hiddenByDefault(ToolType tool)
{
  return tool == ToolSmartErase || tool == ToolSpotlight || tool == ToolMagnifier ||
         tool == ToolWatermark;
}

bool isConfigurable(ToolType tool)
{
  return defaultOrder().contains(tool);
}

QList<ToolbarItem> defaultItems()
{
  QList<ToolbarItem> items;
  for (ToolType tool : defaultOrder()) items.append({tool, !hiddenByDefault(tool)});
  return items;
}

QList<ToolbarItem> parseItems(const QString& json)
{
  const QString text = json.trimmed();
  if (text.isEmpty()) return defaultItems();
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
  // Broken JSON or a top level that is not an array gives the defaults as a whole; single unusable
  // entries are only skipped below.
  if (error.error != QJsonParseError::NoError || !doc.isArray()) return defaultItems();

  QList<ToolbarItem> result;
  QSet<int> seen;
  for (const QJsonValue& value : doc.array()) {
    const QJsonObject object = value.toObject();
    bool known = false;
    const ToolType tool = toolTypeFromName(object.value(QStringLiteral("id")).toString(), &known);
    // Of duplicates the first wins: a tool listed as hidden and later as visible stays hidden.
    if (!known || !isConfigurable(tool) || seen.contains(tool)) continue;
    seen.insert(tool);
    const QJsonValue visible = object.value(QStringLiteral("visible"));
    // A missing or non-boolean flag means visible, even for a tool hidden by default.
    result.append({tool, visible.isBool() ? visible.toBool() : true});
  }
  // Absent tools go to the end in default order with default visibility, so an empty array gives
  // exactly the defaults.
  for (const ToolbarItem& item : defaultItems()) {
    if (!seen.contains(item.id)) result.append(item);
  }
  return result;
}

QString itemsToJson(const QList<ToolbarItem>& items)
{
  QJsonArray array;
  for (const ToolbarItem& item : items) {
    QJsonObject object;
    object.insert(QStringLiteral("id"), toolTypeName(item.id));
    object.insert(QStringLiteral("visible"), item.visible);
    array.append(object);
  }
  // QJsonObject sorts its keys, and "id" < "visible", so the member order is as stored.
  return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

bool isDefault(const QList<ToolbarItem>& items)
{
  // The lists are compared in order, so moving a tool is enough to differ.
  return items == defaultItems();
}

}  // namespace dravik::ui::toolbar

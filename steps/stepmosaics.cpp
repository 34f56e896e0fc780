/*
 * Copies mosaic boxes from one step's annotation text into another's. mosaicShapes() picks them
 * out of the source, and mergeMosaics() scales them to the target image, skips those sameMosaic()
 * finds there already, and appends the rest with new ids.
 */
#include "steps/stepmosaics.h"

#include "annotation/toolnames.h"
#include "annotation/tooltype.h"
#include "steps/guidejson.h"

#include <QJsonDocument>
#include <QtMath>

namespace dravik::steps {

namespace {

QJsonArray parseArray(const QString& text)
{
  const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
  // Text that does not parse to a JSON array counts as having no shapes.
  return doc.isArray() ? doc.array() : QJsonArray();
}

// A missing or non-numeric value reads as 0.
double number(const QJsonObject& o, const char* key)
{
  return o.value(QLatin1String(key)).toDouble(0.0);
}

}  // namespace

bool isMosaicShape(const QJsonObject& shape)
{
  return shape.value(QStringLiteral("type")).toString() == toolTypeName(ToolMosaic);
}

bool sameMosaic(const QJsonObject& a, const QJsonObject& b)
{
  if (a.value(QStringLiteral("mosaicMode")) != b.value(QStringLiteral("mosaicMode"))) return false;
  for (const char* key : {"x", "y", "w", "h"}) {
    if (qAbs(number(a, key) - number(b, key)) > 1.0) return false;
  }
  return true;
}

QJsonArray mosaicShapes(const QString& annText)
{
  QJsonArray result;
  for (const QJsonValue& v : parseArray(annText)) {
    if (isMosaicShape(v.toObject())) result.append(v);
  }
  return result;
}

QString mergeMosaics(const QString& annText, const QJsonArray& boxes, QSize sourceSize,
                     QSize targetSize, int* added)
{
  if (added) *added = 0;
  const QJsonArray target = parseArray(annText);
  if (boxes.isEmpty() || sourceSize.width() < 1 || sourceSize.height() < 1 ||
      targetSize.width() < 1 || targetSize.height() < 1)
    return annText;
  // Each axis has its own factor: from 1000 to 500 px width, x 200 and w 80 become 100 and 40.
  const double sx = double(targetSize.width()) / sourceSize.width();
  const double sy = double(targetSize.height()) / sourceSize.height();
  QJsonArray result = target;
  int count = 0;
  for (const QJsonValue& v : boxes) {
    QJsonObject box = v.toObject();
    box.insert(QStringLiteral("x"), number(box, "x") * sx);
    box.insert(QStringLiteral("y"), number(box, "y") * sy);
    box.insert(QStringLiteral("w"), number(box, "w") * sx);
    box.insert(QStringLiteral("h"), number(box, "h") * sy);
    bool present = false;
    // The search runs over result, not target, so two given boxes that coincide after scaling are
    // added once.
    for (const QJsonValue& existing : std::as_const(result)) {
      const QJsonObject o = existing.toObject();
      if (isMosaicShape(o) && sameMosaic(o, box)) {
        present = true;
        break;
      }
    }
    if (present) continue;
    // The copy still carries its source's id and needs one of its own.
    box.insert(QStringLiteral("id"), newId());
    result.append(box);
    ++count;
  }
  if (added) *added = count;
  if (count == 0) return annText;
  return QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact));
}

}  // namespace dravik::steps

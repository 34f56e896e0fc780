#pragma once

#include "annotation/tooltype.h"

#include <QList>
#include <QString>

namespace dravik::ui {

// One configurable tool of the tool bar and whether it stands in the main row (visible) or
// waits behind the expand arrow.
struct ToolbarItem {
  ToolType id = ToolNone;
  bool visible = true;

  bool operator==(const ToolbarItem& other) const
  {
    return id == other.id && visible == other.visible;
  }
  bool operator!=(const ToolbarItem& other) const { return !(*this == other); }
};

// The tool bar layout and its stored JSON text. The empty text stands for the default layout.
namespace toolbar {

QList<ToolType> defaultOrder();
bool hiddenByDefault(ToolType tool);
bool isConfigurable(ToolType tool);
QList<ToolbarItem> defaultItems();
// Never fails: unreadable text gives the default layout, unusable elements are skipped and the
// tools missing from the text are appended with their default visibility.
QList<ToolbarItem> parseItems(const QString& json);
QString itemsToJson(const QList<ToolbarItem>& items);
bool isDefault(const QList<ToolbarItem>& items);

}  // namespace toolbar

}  // namespace dravik::ui

#pragma once

#include <QString>

namespace dravik::ui {

// How a widget names its icon: a painted-icon key ("play", "ed_trash"), or, when the key is
// empty, a tool glyph id.
struct IconRef {
  QString key;
  int glyph = 0;

  IconRef() = default;
  IconRef(const QString& iconKey) : key(iconKey) {}  // NOLINT: keys read naturally as icons
  IconRef(const char* iconKey) : key(QString::fromLatin1(iconKey)) {}
  explicit IconRef(int glyphId) : glyph(glyphId) {}
  IconRef(const QString& iconKey, int glyphId) : key(iconKey), glyph(glyphId) {}

  // No icon at all: menus and buttons leave the icon column blank.
  bool isEmpty() const { return key.isEmpty() && glyph == 0; }
  bool operator==(const IconRef& other) const { return key == other.key && glyph == other.glyph; }
};

}  // namespace dravik::ui

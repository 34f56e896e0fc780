#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace dravik {

// The cover page as the guide editor's previews and exports draw it.
struct GuideCoverState {
  bool enabled = false;
  QString subtitle;
  QString author;
  QString dateText;
  QImage logo;
  QColor accent = QColor(0, 125, 255);
  QString extra;  // not filled by the editor
};

}  // namespace dravik

#pragma once

#include <QRectF>
#include <QString>

namespace dravik::ui {

// One recognised line of text over the overlay's screenshot, in overlay coordinates.
struct OverlayTextLine {
  QRectF box;
  QString text;
};

}  // namespace dravik::ui

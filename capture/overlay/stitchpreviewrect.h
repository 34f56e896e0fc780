#pragma once

#include <QRectF>

namespace dravik::ui {

// Where the scrolling-capture preview goes: the panel beside the region and the image inside it.
struct StitchPreviewRect {
  QRectF panel;
  QRectF image;
};

}  // namespace dravik::ui

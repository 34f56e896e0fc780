#pragma once

// The image editor's document: the base image, the pictures stitched beside it and the
// beautify background around them. Also built by the guide exporter for its step images.
// Coordinates are pixels of the base image, origin at its top-left; stitch items may lie at
// negative coordinates.

#include "core/editrecords.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <cstdint>

namespace dravik::edit {

struct StitchItem {
  std::int32_t id = 0;
  QImage image;
  QPointF pos;
  double scale = 1.0;

  double scaledWidth() const { return image.width() * scale; }
  double scaledHeight() const { return image.height() * scale; }
  QRectF rect() const { return QRectF(pos, QSizeF(scaledWidth(), scaledHeight())); }
};

struct EditDocument {
  QImage image;
  // Frames of pictures flattened into the base image, so each keeps its own rounded frame.
  QList<QRectF> sections;
  QList<StitchItem> items;
  BackgroundSettings background;
  QImage backgroundImage;
  // Picture of the blurred kind; the base image is blurred when this is null.
  QImage blurSource;
};

}  // namespace dravik::edit

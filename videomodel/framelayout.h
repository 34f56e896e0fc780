#pragma once

// The geometry of an edited frame: the output canvas, where the recorded video sits in it, and
// the placement of the camera bubble and the key captions. The preview, the compositor and the
// export all take it from here so that they agree to the pixel. Lengths are output pixels;
// padding, corner radius and shadow are stored for a 1280-pixel-wide source.

#include "videomodel/videoproject.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace dravik::edit {

struct FrameLayout {
  QSizeF canvas;
  QRectF content;
  double radius = 0.0;
  double shadow = 0.0;
  bool hasBackground = false;
};

double canvasAspect(const QSize& source, const BackgroundSettings& bg);
FrameLayout frameLayout(const QSize& source, const VideoProject& project);
// Even on both sides and at least 16.
QSize outputSize(const QSize& source, const VideoProject& project);

QPointF placeInCanvas(double canvasW, double canvasH, double boxW, double boxH, double fx,
                      double fy);
QPointF relativePlacement(double canvasW, double canvasH, double boxW, double boxH, double x,
                          double y);
QRectF cameraBubbleRect(const QSizeF& canvas, const video::CameraEffects& camera,
                        double cameraAspect);
QSizeF keyCaptionNominalSize(const QSizeF& canvas, const video::KeyEffects& keys);

}  // namespace dravik::edit

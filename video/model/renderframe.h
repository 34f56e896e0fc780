#pragma once

// Draws one frame of an edited recording: background, framed video under the smart-zoom camera,
// cursor and click effects, key captions and the camera bubble. The preview canvas and the
// export both call it, so what the preview shows is what is exported.

#include "video/model/renderassets.h"

#include <QImage>

class QPainter;

namespace dravik::edit {

// The painter covers the canvas of frameLayout(source size, project) in its current
// coordinates; its state is restored on return. time is source milliseconds.
void renderFrame(QPainter& painter, const QImage& frame, double time, const VideoProject& project,
                 const RenderAssets& assets, const QImage& cameraFrame);

// The whole edited frame at outputSize, for callers that want an image.
QImage renderFrameImage(const QImage& frame, double time, const VideoProject& project,
                        const RenderAssets& assets, const QImage& cameraFrame);

}  // namespace dravik::edit

#pragma once

// Draws one frame of an edited recording: background, framed video under the smart-zoom camera,
// cursor and click effects, key captions and the camera bubble. The preview canvas and the
// export both call it, so what the preview shows is what is exported.

#include "videomodel/renderassets.h"

#include <QImage>

class QPainter;

namespace dravik::edit {

// The painter covers the canvas of frameLayout(source size, project) in its current
// coordinates; its state is restored on return. time is source milliseconds.
void renderFrame(QPainter& painter, const QImage& frame, double time, const VideoProject& project,
                 const RenderAssets& assets, const QImage& cameraFrame);

// The two halves of renderFrame, for a preview that keeps the first while the video plays.
// The background layer is the background and the frame's shadow, or the letterbox; it changes
// with the video only when backgroundFollowsFrame. The content layer is the video under the
// zoom camera, the overlays and the camera bubble.
void renderFrameBackground(QPainter& painter, const QImage& frame, const VideoProject& project,
                           const RenderAssets& assets);
void renderFrameContent(QPainter& painter, const QImage& frame, double time,
                        const VideoProject& project, const RenderAssets& assets,
                        const QImage& cameraFrame);
// A blurred background without a picture of its own blurs the current frame.
bool backgroundFollowsFrame(const VideoProject& project, const RenderAssets& assets);

// True when renderFrame would paint exactly the frame's own pixels over the whole canvas (no
// background, letterbox, zoom, overlay or camera at that time), so a caller may use the frame
// as it is. Colour values match; alpha does not count, as the canvas is opaque black below.
bool rendersFrameUnchanged(const QImage& frame, double time, const VideoProject& project,
                           const RenderAssets& assets, const QImage& cameraFrame);
// The whole edited frame at outputSize, for callers that want an image.
QImage renderFrameImage(const QImage& frame, double time, const VideoProject& project,
                        const RenderAssets& assets, const QImage& cameraFrame);

}  // namespace dravik::edit

#pragma once

#include "record/base/inputtracks.h"
#include "videomodel/overlays.h"
#include "videomodel/videoproject.h"

#include <QImage>
#include <QSize>

#include <memory>

namespace dravik::edit {

// What the preview canvas and the exporter hand the frame compositor besides the project.
struct RenderAssets {
  QSize sourceSize;
  // Set only while the tracks are valid; not owned.
  const record::InputTracks* tracks = nullptr;
  ZoomPath zoomPath;
  QImage backgroundImage;
  // Null: the current video frame is blurred instead.
  QImage blurSource;
  QImage generatedBackground;
  // Remembers the held keys between frames so that captions replay only new key events. Each
  // renderer keeps its own; renderFrame makes a throwaway one when this is null.
  std::shared_ptr<KeyCaptionReplay> keyReplay = std::make_shared<KeyCaptionReplay>();
};

}  // namespace dravik::edit

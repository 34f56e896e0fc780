#pragma once

#include "record/inputtracks.h"
#include "video/model/videoproject.h"

#include <QImage>
#include <QSize>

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
};

}  // namespace dravik::edit

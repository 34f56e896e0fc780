#pragma once

#include "record/base/inputtracks.h"
#include "videomodel/videoproject.h"

#include <QImage>
#include <QString>

namespace dravik {

// 0 low, 1 medium, 2 high.
using ExportQuality = int;

// An edited recording to be written as an MP4 or a GIF.
struct VideoExportOptions {
  QString source;
  QString output;
  bool gif = false;
  edit::VideoProject project;
  // Its audio mode is always read; its events only while hasInput is set.
  record::InputTracks tracks;
  QImage backgroundImage;
  QImage blurSource;  // null: the frame itself is blurred
  QString cameraPath;
  double cameraOffsetMs = 0.0;  // screen source time minus camera video time
  double fps = 30.0;            // kept within 5..60
  int gifMaxWidth = 800;
  ExportQuality quality = 2;
  bool systemAudio = true;
  bool microphone = true;
};

// One line of the export dialog's quality choice.
struct ExportEstimate {
  ExportQuality quality = 0;
  double mbps = 0.0;
  double sizeMb = 0.0;
  double seconds = 0.0;
  bool exact = false;  // the untouched original stream
};

}  // namespace dravik

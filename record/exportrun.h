#pragma once

// One export of an edited recording running in the background (exportVideo on the pool). The
// editor window starts it once the target file is chosen.

#include "record/backgroundrun.h"
#include "videomodel/videoexportoptions.h"

namespace dravik {

class VideoExportRun : public BackgroundRun {
  Q_OBJECT

 public:
  explicit VideoExportRun(QObject* parent = nullptr) : BackgroundRun(parent) {}

  // False (and nothing starts) while a run is going. finished names options.output.
  bool start(const VideoExportOptions& options);
};

}  // namespace dravik

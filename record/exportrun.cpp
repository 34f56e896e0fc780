/*
 * Runs exportVideo as a background job on its own copy of the options, which outlives start.
 */
#include "record/exportrun.h"

#include "record/exportvideo.h"

namespace dravik {

bool VideoExportRun::start(const VideoExportOptions& options)
{
  return startJob(
      [options](const Progress& progress, QString* error) {
        return exportVideo(options, progress, error);
      },
      options.output);
}

}  // namespace dravik

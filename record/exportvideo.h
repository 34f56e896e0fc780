#pragma once

// Writes an edited recording as an MP4 or a GIF: only the kept stretches, every frame composed
// by the video editor's compositor, the sound as the edit switches it. When nothing has to be
// burned in, a high-quality MP4 is the source's own stream copied without re-encoding.

#include "record/exportgif.h"
#include "videomodel/videoexportoptions.h"

#include <QList>

namespace dravik {

// Blocking; run it off the GUI thread. Writes output + ".tmp" and renames it over output only
// when everything succeeded; progress (may be empty) gets the fraction after each frame and
// cancels with false ("cancelled").
bool exportVideo(const VideoExportOptions& options, const ExportProgress& progress,
                 QString* error);

// Whether the edit has to be painted into new frames, or the source can be copied unchanged.
bool needsReencode(const VideoExportOptions& options, double durationMs);

// Bits per second of an encoded export.
int videoBitrate(ExportQuality quality, int width, int height, double fps, qint64 sourceBytes,
                 double durationSec);

// The three quality presets' bitrate, size and time, for the export dialog.
QList<ExportEstimate> exportEstimates(int width, int height, double fps, double durationSec,
                                      qint64 sourceBytes, bool forceReencode);

}  // namespace dravik

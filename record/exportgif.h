#pragma once

#include <QString>

#include <functional>
#include <string>

namespace dravik {

// A time range of a plain video written as an animated GIF.
struct GifExportOptions {
  QString source;
  QString output;
  double startSec = 0.0;
  double endSec = -1.0;  // below 0: the end of the video
  int maxWidth = 800;
  double fps = 0.0;      // 0 or less: chosen from the length and size
};

using ExportProgress = std::function<bool(double)>;

// How far before a range's end (seconds) reading stops: the reader's range includes its end to
// a microsecond, an exported range [start, end) does not, so the frame at the end is left out.
constexpr double kRangeEndExclusive = 2e-6;

// Writes the GIF to output + ".tmp" and renames it over output only when everything succeeded;
// progress (may be empty) gets the fraction done after each frame and cancels with false.
// Blocking; run it off the GUI thread.
bool exportGif(const GifExportOptions& options, const ExportProgress& progress, QString* error);

// Frames per second for a GIF of that length and size: at most 300 frames and 500 MiB of RGBA,
// kept within 6..15.
int autoGifFps(double durationSec, int width, int height);

// An error text of the GIF encoder in the interface language.
QString gifEncoderErrorText(const std::string& error);

}  // namespace dravik

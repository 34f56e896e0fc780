#include "app/videopreviews.h"

#include "core/uploadpreviews.h"
#include "platform/factories.h"
#include "platform/ivideoreader.h"

#include <algorithm>

namespace dravik {

QList<QByteArray> videoPreviewJpegs(const QString& path, int count)
{
  count = std::clamp(count, 1, 12);
  std::unique_ptr<platform::IVideoReader> reader = platform::openVideoReader(path);
  if (!reader) return {};
  const double duration = reader->info().duration;
  QList<QByteArray> out;
  for (int i = 0; i < count; ++i) {
    // Frame centres of equal slices, so neither a black first frame nor the end is taken.
    const double at = duration > 0 ? duration * (i + 0.5) / count : 0.0;
    const QByteArray jpeg = jpegPreview(reader->frameAt(at, QSize(1280, 1280)));
    if (!jpeg.isEmpty()) out << jpeg;
    if (duration <= 0) break;
  }
  return out;
}

}  // namespace dravik

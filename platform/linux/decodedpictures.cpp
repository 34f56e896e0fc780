#include "platform/linux/decodedpictures.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <array>
#include <mutex>

namespace dravik::platform::decodedpictures {

namespace {

struct Entry {
  const void* owner = nullptr;
  qint64 key = 0;
  AVFrame* frame = nullptr;
};

// A handful is enough: a picture is written soon after it is read, and each entry holds one
// decoded frame (3 MB at 1080p) of the decoder's buffer pool.
constexpr size_t kEntries = 6;

struct Table {
  std::mutex mutex;
  std::array<Entry, kEntries> entries;
  size_t next = 0;
};

Table& table()
{
  static Table t;
  return t;
}

}  // namespace

void remember(const void* owner, const QImage& image, const AVFrame* frame)
{
  if (image.isNull() || !frame) return;
  AVFrame* ref = av_frame_clone(frame);
  if (!ref) return;
  Table& t = table();
  std::lock_guard<std::mutex> lock(t.mutex);
  Entry& e = t.entries[t.next];
  t.next = (t.next + 1) % kEntries;
  av_frame_free(&e.frame);
  e = {owner, image.cacheKey(), ref};
}

AVFrame* sourceOf(const QImage& image)
{
  if (image.isNull()) return nullptr;
  const qint64 key = image.cacheKey();
  Table& t = table();
  std::lock_guard<std::mutex> lock(t.mutex);
  for (const Entry& e : t.entries)
    if (e.frame && e.key == key) return av_frame_clone(e.frame);
  return nullptr;
}

void forget(const void* owner)
{
  Table& t = table();
  std::lock_guard<std::mutex> lock(t.mutex);
  for (Entry& e : t.entries) {
    if (e.owner != owner) continue;
    av_frame_free(&e.frame);
    e = Entry();
  }
}

}  // namespace dravik::platform::decodedpictures

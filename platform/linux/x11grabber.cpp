#include "platform/linux/x11grabber.h"

#include "platform/linux/paddedimage.h"

#include <xcb/shm.h>

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace dravik::platform {

// Pixel buffers of grabs, kept (one per display) when their last image goes while the grabber
// is still busy, so that the next grab writes to pages that are mapped already. Images are let
// go on any thread.
struct X11Grabber::BufferPool {
  std::mutex mutex;
  size_t maxKept = 4;
  bool keeping = false;
  std::vector<std::pair<void*, size_t>> kept;

  // The last image or the grabber, whichever goes last, takes the kept buffers along.
  ~BufferPool()
  {
    for (const auto& [data, bytes] : kept) std::free(data);
  }

  void* take(size_t bytes)
  {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto it = kept.begin(); it != kept.end(); ++it) {
      if (it->second != bytes) continue;
      void* data = it->first;
      kept.erase(it);
      return data;
    }
    return nullptr;
  }
  // Takes the buffer unless it is not kept, which the caller then frees.
  bool keep(void* data, size_t bytes)
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (!keeping || kept.size() >= maxKept) return false;
    kept.emplace_back(data, bytes);
    return true;
  }
  // Buffers kept already stay until taken; later ones obey the new count.
  void setMaxKept(size_t count)
  {
    std::lock_guard<std::mutex> lock(mutex);
    maxKept = count;
  }
  void setKeeping(bool on)
  {
    std::vector<std::pair<void*, size_t>> drop;
    {
      std::lock_guard<std::mutex> lock(mutex);
      keeping = on;
      if (!on) drop.swap(kept);
    }
    for (const auto& [data, bytes] : drop) std::free(data);
  }
};

namespace {

constexpr size_t kHugePage = size_t(2) << 20;

struct PooledBuffer {
  std::shared_ptr<X11Grabber::BufferPool> pool;
  void* data = nullptr;
  size_t bytes = 0;
};

void giveBack(void* info)
{
  auto* buffer = static_cast<PooledBuffer*>(info);
  if (!buffer->pool->keep(buffer->data, buffer->bytes)) std::free(buffer->data);
  delete buffer;
}

// A whole screen is thousands of pages, and each first touch of a page is a fault; where the
// kernel hands out transparent huge pages on request, a buffer aligned to them is mapped in a
// handful of faults instead. Elsewhere the advice is refused and the buffer is ordinary memory.
QImage pooledImage(int width, int height, int stride,
                   const std::shared_ptr<X11Grabber::BufferPool>& pool)
{
  const size_t bytes = size_t(stride) * size_t(height);
  if (bytes < kHugePage) return QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  void* data = pool->take(bytes);
  if (!data) {
    const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    data = std::aligned_alloc(kHugePage, rounded);
    if (!data) return QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    madvise(data, rounded, MADV_HUGEPAGE);
  }
  auto* buffer = new PooledBuffer{pool, data, bytes};
  QImage image(static_cast<uchar*>(data), width, height, stride,
               QImage::Format_ARGB32_Premultiplied, giveBack, buffer);
  if (image.isNull()) giveBack(buffer);
  return image;
}

// Copies rows of 32-bit pixels with undefined padding byte into an opaque image. The copy is
// the one pass over the pixels: it sets the alpha byte of two pixels per 64-bit word as it
// goes, which runs at the speed of a plain memory copy.
QImage toImage(const uint8_t* data, int width, int height, int stride, int imageStride,
               const std::shared_ptr<X11Grabber::BufferPool>& pool)
{
  QImage image = pooledImage(width, height, imageStride, pool);
  if (image.isNull()) return image;
  constexpr uint64_t kOpaque = 0xff000000ff000000ull;
  const size_t rowBytes = size_t(width) * 4;
  const bool contiguous = size_t(stride) == rowBytes && size_t(image.bytesPerLine()) == rowBytes;
  const int rows = contiguous ? 1 : height;
  const size_t bytes = contiguous ? rowBytes * size_t(height) : rowBytes;
  for (int y = 0; y < rows; ++y) {
    const uint8_t* src = data + size_t(y) * size_t(stride);
    uint8_t* dst = image.scanLine(y);
    size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
      uint64_t v;
      memcpy(&v, src + i, 8);
      v |= kOpaque;
      memcpy(dst + i, &v, 8);
    }
    for (; i < bytes; i += 4) {
      uint32_t v;
      memcpy(&v, src + i, 4);
      v |= 0xff000000u;
      memcpy(dst + i, &v, 4);
    }
  }
  return image;
}

}  // namespace

X11Grabber::X11Grabber() : m_pool(std::make_shared<BufferPool>())
{
  if (!m_connection.isValid()) return;
  xcb_connection_t* c = m_connection.get();
  const xcb_setup_t* setup = xcb_get_setup(c);
  const uint8_t depth = m_connection.screen()->root_depth;
  bool bpp32 = false;
  for (xcb_format_iterator_t it = xcb_setup_pixmap_formats_iterator(setup); it.rem;
       xcb_format_next(&it)) {
    if (it.data->depth == depth && it.data->bits_per_pixel == 32) bpp32 = true;
  }
  m_formatOk = bpp32 && (depth == 24 || depth == 32) &&
               setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;

  xcb_shm_query_version_reply_t* shm =
      xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr);
  m_shmAvailable = shm != nullptr;
  free(shm);
}

X11Grabber::~X11Grabber()
{
  releaseSegment();
}

int X11Grabber::imageStride(int width) const
{
  return m_encoderRows ? ffmpegStride(width) : width * 4;
}

void X11Grabber::setBuffersKept(int count)
{
  m_pool->setMaxKept(size_t(std::max(0, count)));
}

bool X11Grabber::isUsable() const
{
  return m_formatOk && m_connection.isValid();
}

QImage X11Grabber::grab(const QRect& physical)
{
  if (!isUsable() || physical.isEmpty()) return {};
  m_pool->setKeeping(true);
  if (m_shmAvailable && m_useShm) {
    QImage image = grabShm(physical);
    if (!image.isNull()) return image;
    // A server on another host, or a refused segment: stay on the plain path from now on.
    m_shmAvailable = false;
    releaseSegment();
  }
  return grabPlain(physical);
}

QImage X11Grabber::grabPlain(const QRect& rect)
{
  xcb_connection_t* c = m_connection.get();
  xcb_get_image_reply_t* reply = xcb_get_image_reply(
      c,
      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_connection.root(), int16_t(rect.x()),
                    int16_t(rect.y()), uint16_t(rect.width()), uint16_t(rect.height()), ~0u),
      nullptr);
  if (!reply) return {};
  QImage image;
  const int length = xcb_get_image_data_length(reply);
  if (length >= rect.width() * rect.height() * 4)
    image = toImage(xcb_get_image_data(reply), rect.width(), rect.height(), rect.width() * 4,
                    imageStride(rect.width()), m_pool);
  free(reply);
  return image;
}

bool X11Grabber::ensureSegment(size_t bytes)
{
  if (m_shmAddress && m_shmSize >= bytes) return true;
  releaseSegment();
  m_shmId = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (m_shmId < 0) return false;
  m_shmAddress = shmat(m_shmId, nullptr, 0);
  if (m_shmAddress == reinterpret_cast<void*>(-1)) {
    m_shmAddress = nullptr;
    shmctl(m_shmId, IPC_RMID, nullptr);
    m_shmId = -1;
    return false;
  }
  xcb_connection_t* c = m_connection.get();
  m_shmSeg = xcb_generate_id(c);
  xcb_generic_error_t* error =
      xcb_request_check(c, xcb_shm_attach_checked(c, m_shmSeg, uint32_t(m_shmId), 0));
  // Once the server holds the segment it may be marked for removal: it then disappears with the
  // last detach, also when this process dies.
  shmctl(m_shmId, IPC_RMID, nullptr);
  if (error) {
    free(error);
    shmdt(m_shmAddress);
    m_shmAddress = nullptr;
    m_shmId = -1;
    m_shmSeg = 0;
    return false;
  }
  m_shmSize = bytes;
  return true;
}

void X11Grabber::releaseSegment()
{
  m_pool->setKeeping(false);
  if (m_shmSeg && m_connection.isValid()) {
    xcb_shm_detach(m_connection.get(), m_shmSeg);
    xcb_flush(m_connection.get());
  }
  if (m_shmAddress) shmdt(m_shmAddress);
  m_shmAddress = nullptr;
  m_shmSize = 0;
  m_shmId = -1;
  m_shmSeg = 0;
}

QImage X11Grabber::grabShm(const QRect& rect)
{
  const size_t bytes = size_t(rect.width()) * size_t(rect.height()) * 4;
  if (!ensureSegment(bytes)) return {};
  xcb_connection_t* c = m_connection.get();
  xcb_shm_get_image_reply_t* reply = xcb_shm_get_image_reply(
      c,
      xcb_shm_get_image(c, m_connection.root(), int16_t(rect.x()), int16_t(rect.y()),
                        uint16_t(rect.width()), uint16_t(rect.height()), ~0u,
                        XCB_IMAGE_FORMAT_Z_PIXMAP, m_shmSeg, 0),
      nullptr);
  if (!reply) return {};
  free(reply);
  return toImage(static_cast<const uint8_t*>(m_shmAddress), rect.width(), rect.height(),
                 rect.width() * 4, imageStride(rect.width()), m_pool);
}

}  // namespace dravik::platform

#pragma once

#include "platform/linux/xcbsupport.h"

#include <QImage>
#include <QRect>

#include <memory>

namespace dravik::platform {

// Reads rectangles of the root window in physical pixels over a connection of its own, through
// a MIT-SHM segment when the server offers one (one copy instead of the whole image crossing the
// socket) and plain GetImage otherwise.
class X11Grabber {
 public:
  X11Grabber();
  ~X11Grabber();
  X11Grabber(const X11Grabber&) = delete;
  X11Grabber& operator=(const X11Grabber&) = delete;

  // False when no X server can be reached or its pixel format is not 32-bit little-endian; the
  // caller then falls back to Qt's own screen grab.
  bool isUsable() const;
  bool hasShm() const { return m_shmAvailable; }
  // Switches SHM off (benchmarks compare the two paths); it cannot be forced on.
  void setUseShm(bool on) { m_useShm = on; }
  // How many pixel buffers of finished grabs are kept for the next ones (4: one per display of
  // a capture of several). A caller grabbing one display over and over needs fewer.
  void setBuffersKept(int count);
  // Whole-display grabs get rows the video encoder's converter can read straight from (see
  // paddedimage.h) instead of copying each frame into such a picture first.
  void setEncoderRows(bool on) { m_encoderRows = on; }

  // The pixels of `physical` as premultiplied ARGB32 (opaque); null on failure.
  QImage grab(const QRect& physical);
  // Gives the shared-memory segment back, and the pixel buffer kept from a grab whose images
  // are gone (each a whole display); the next grab makes new ones.
  void releaseSegment();

  struct BufferPool;

 private:
  QImage grabPlain(const QRect& rect);
  QImage grabShm(const QRect& rect);
  bool ensureSegment(size_t bytes);
  int imageStride(int width) const;

  x11::XcbConnection m_connection;
  bool m_formatOk = false;
  bool m_shmAvailable = false;
  bool m_useShm = true;
  bool m_encoderRows = false;
  int m_shmId = -1;
  void* m_shmAddress = nullptr;
  size_t m_shmSize = 0;
  quint32 m_shmSeg = 0;
  std::shared_ptr<BufferPool> m_pool;
};

}  // namespace dravik::platform

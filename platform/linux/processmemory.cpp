#include "platform/processmemory.h"

#include <QByteArray>
#include <QtGlobal>

#include <malloc.h>

#include <atomic>
#include <cstddef>

namespace dravik::platform {

namespace {

// Above this a block is mapped on its own; below it (text, small pictures) the heap serves.
constexpr int kLargeBlockBytes = 1 << 20;
// Free blocks in the allocator's arenas grown by this much since the last release are worth a
// trim; less is the ordinary coming and going of small objects.
constexpr size_t kGrowthWorthReleasing = size_t(4) << 20;

std::atomic<size_t> g_freeAfterRelease{0};

size_t freeInArenas()
{
  return mallinfo2().fordblks;
}

}  // namespace

void releaseFreedMemory()
{
  // glibc keeps freed blocks below its mmap threshold in the heap's arenas.
  malloc_trim(0);
  g_freeAfterRelease = freeInArenas();
}

void releaseFreedMemoryIfGrown()
{
  // Released pages stay counted as free blocks, so growth since the last release is what is new.
  const size_t now = freeInArenas();
  if (now > g_freeAfterRelease.load() + kGrowthWorthReleasing)
    releaseFreedMemory();
  else if (now < g_freeAfterRelease.load())
    g_freeAfterRelease = now;
}

void prepareWindowMemory()
{
  // A window's pixels shared with the X server are a new segment per window, and the server
  // maps it page by page on the first flush: for a full-screen overlay that costs tens of
  // milliseconds on machines where page faults are slow (virtual machines), more than sending
  // the pixels through the socket, which the server reads into a buffer it keeps. An explicit
  // choice in the environment stands.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
  // glibc raises its threshold for mapping a block on its own to the size of the largest such
  // block freed (up to 32 MiB): after the first screenshot every full screen, recorded frame and
  // encoder buffer is carved from the heap, and what is freed there stays resident (hundreds
  // of megabytes after a recording). A fixed threshold keeps large blocks mapped on their own,
  // so freeing one hands it straight back. The environment's own tuning stands.
  if (!qEnvironmentVariableIsSet("GLIBC_TUNABLES") &&
      !qEnvironmentVariableIsSet("MALLOC_MMAP_THRESHOLD_"))
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

}  // namespace dravik::platform

#include "platform/processmemory.h"

#include <QByteArray>
#include <QtGlobal>

#include <malloc.h>
#include <sys/mman.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace dravik::platform {

namespace {

// Above this a block is mapped on its own; below it (text, small pictures) the heap serves.
constexpr int kLargeBlockBytes = 1 << 20;
// Free blocks in the allocator's arenas grown by this much since the last release are worth a
// trim; less is the ordinary coming and going of small objects.
constexpr size_t kGrowthWorthReleasing = size_t(4) << 20;

// The pages transparent huge pages use on x86-64 and most 64-bit ARM kernels; elsewhere the
// rounding only costs a little address space.
constexpr size_t kLargePageBytes = size_t(2) << 20;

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

namespace {

void adviseLargePages(void* block, size_t bytes)
{
  // Where large pages are switched off this fails and ordinary pages serve.
  madvise(block, bytes, MADV_HUGEPAGE);
}

}  // namespace

void* mapWorkingMemory(size_t bytes, size_t* mappedBytes)
{
  if (bytes == 0 || bytes > SIZE_MAX - 2 * kLargePageBytes) return nullptr;
  const size_t size = (bytes + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes;
  // A large page more than asked, so that the block can start on a large-page boundary: the
  // kernel backs only aligned stretches with large pages.
  const size_t span = size + kLargePageBytes;
  void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const uintptr_t start = reinterpret_cast<uintptr_t>(raw);
  const uintptr_t aligned = (start + kLargePageBytes - 1) & ~uintptr_t(kLargePageBytes - 1);
  if (aligned > start) munmap(raw, aligned - start);
  const uintptr_t end = start + span;
  if (end > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), end - aligned - size);
  void* block = reinterpret_cast<void*>(aligned);
  adviseLargePages(block, size);
  *mappedBytes = size;
  return block;
}

void returnWorkingMemory(void* start, size_t bytes)
{
  const uintptr_t from = reinterpret_cast<uintptr_t>(start);
  if (!start || bytes == 0 || bytes > UINTPTR_MAX - from) return;
  const uintptr_t first = (from + kLargePageBytes - 1) & ~uintptr_t(kLargePageBytes - 1);
  const uintptr_t end = (from + bytes) & ~uintptr_t(kLargePageBytes - 1);
  // Whole large pages only: dropping part of one would split it, and the page table left behind
  // would have the next faults there take small pages.
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

void unmapWorkingMemory(void* block, size_t mappedBytes)
{
  if (block) munmap(block, mappedBytes);
}

}  // namespace dravik::platform

#include "ocr/runmemory.h"

#include "platform/processmemory.h"

#include <onnxruntime_cxx_api.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_map>

namespace dravik::ocr::runmemory {

FreeRanges::FreeRanges(size_t capacity) : m_capacity(capacity)
{
  if (capacity > 0) m_free.emplace(0, capacity);
}

size_t FreeRanges::take(size_t bytes)
{
  if (bytes == 0) return npos;
  auto best = m_free.end();
  for (auto range = m_free.begin(); range != m_free.end(); ++range) {
    if (range->second >= bytes && (best == m_free.end() || range->second < best->second))
      best = range;
  }
  if (best == m_free.end()) return npos;
  const size_t offset = best->first;
  const size_t left = best->second - bytes;
  m_free.erase(best);
  if (left > 0) m_free.emplace(offset + bytes, left);
  if (offset + bytes > m_reach) m_reach = offset + bytes;
  return offset;
}

void FreeRanges::give(size_t offset, size_t bytes)
{
  if (bytes == 0) return;
  size_t start = offset;
  size_t length = bytes;
  auto next = m_free.lower_bound(offset);
  if (next != m_free.begin()) {
    const auto before = std::prev(next);
    if (before->first + before->second == offset) {
      start = before->first;
      length += before->second;
      m_free.erase(before);
    }
  }
  if (next != m_free.end() && next->first == offset + bytes) {
    length += next->second;
    m_free.erase(next);
  }
  m_free.emplace(start, length);
}

bool FreeRanges::allFree() const
{
  return m_free.size() == 1 && m_free.begin()->first == 0 && m_free.begin()->second == m_capacity;
}

namespace {

// Below this the process's heap serves (it packs small tensors tightly).
constexpr size_t kLargeFrom = size_t(1) << 20;
// Large blocks start and end on this, which keeps the free ranges few.
constexpr size_t kGranule = size_t(64) << 10;
// Address space only: pages are taken as runs write them. A full screen's runs use about a
// fifth of it; a block that does not fit is mapped on its own.
constexpr size_t kStretchBytes = size_t(512) << 20;
// The runtime's kernels read tensors with vector loads aligned to this.
constexpr size_t kAlignment = 64;

void* alignedBlock(size_t size)
{
  void* p = nullptr;
  return posix_memalign(&p, kAlignment, size == 0 ? kAlignment : size) == 0 ? p : nullptr;
}

struct RunMemory : OrtAllocator {
  RunMemory()
  {
    OrtAllocator* base = this;
    *base = OrtAllocator{};
    version = ORT_API_VERSION;
    Alloc = [](OrtAllocator* self, size_t size) {
      return static_cast<RunMemory*>(self)->take(size);
    };
    Free = [](OrtAllocator* self, void* p) { static_cast<RunMemory*>(self)->give(p); };
    Info = [](const OrtAllocator* self) -> const OrtMemoryInfo* {
      return static_cast<const RunMemory*>(self)->info;
    };
    // What a session reserves as it is made (weights laid out for the kernels) lives as long as
    // the session: it stays out of the stretch, whose pages go back between recognitions.
    Reserve = [](OrtAllocator*, size_t size) { return alignedBlock(size); };
    size_t mapped = 0;
    stretch = static_cast<char*>(platform::mapWorkingMemory(kStretchBytes, &mapped));
    if (stretch) {
      stretchBytes = mapped;
      ranges = FreeRanges(mapped);
    }
  }

  void* take(size_t size)
  {
    if (size < kLargeFrom) return alignedBlock(size);
    if (size > SIZE_MAX - kGranule) return nullptr;
    const size_t bytes = (size + kGranule - 1) / kGranule * kGranule;
    {
      std::lock_guard<std::mutex> lock(mutex);
      const size_t offset = stretch ? ranges.take(bytes) : FreeRanges::npos;
      if (offset != FreeRanges::npos) {
        void* block = stretch + offset;
        inStretch.emplace(block, bytes);
        return block;
      }
    }
    size_t mapped = 0;
    void* block = platform::mapWorkingMemory(size, &mapped);
    if (!block) return nullptr;
    std::lock_guard<std::mutex> lock(mutex);
    onItsOwn.emplace(block, mapped);
    return block;
  }

  void give(void* p)
  {
    if (!p) return;
    size_t unmap = 0;
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (const auto found = inStretch.find(p); found != inStretch.end()) {
        ranges.give(size_t(static_cast<char*>(p) - stretch), found->second);
        inStretch.erase(found);
        return;
      }
      if (const auto found = onItsOwn.find(p); found != onItsOwn.end()) {
        unmap = found->second;
        onItsOwn.erase(found);
      }
    }
    if (unmap > 0)
      platform::unmapWorkingMemory(p, unmap);
    else
      std::free(p);
  }

  void release()
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (!stretch || ranges.reach() == 0) return;
    if (ranges.allFree()) {
      platform::returnWorkingMemory(stretch, stretchBytes);
      ranges.forgetReach();
      return;
    }
    // A run on another thread still works in its blocks: only the free ranges go back.
    for (const auto& [offset, length] : ranges.freeRanges()) {
      if (offset >= ranges.reach()) break;
      platform::returnWorkingMemory(stretch + offset, std::min(length, ranges.reach() - offset));
    }
  }

  size_t touched()
  {
    std::lock_guard<std::mutex> lock(mutex);
    return ranges.reach();
  }

  // Described as the runtime's own processor memory, so that sessions take this allocator in
  // place of theirs.
  OrtMemoryInfo* info = [] {
    OrtMemoryInfo* made = nullptr;
    Ort::ThrowOnError(
        Ort::GetApi().CreateCpuMemoryInfo(OrtDeviceAllocator, OrtMemTypeDefault, &made));
    return made;
  }();
  std::mutex mutex;
  char* stretch = nullptr;
  size_t stretchBytes = 0;
  FreeRanges ranges{0};
  std::unordered_map<void*, size_t> inStretch;
  std::unordered_map<void*, size_t> onItsOwn;
};

RunMemory& instance()
{
  // Never destroyed: sessions may outlive any object of ours that would own it.
  static RunMemory* memory = new RunMemory;
  return *memory;
}

}  // namespace

OrtAllocator* allocator()
{
  return &instance();
}

void releaseFreed()
{
  instance().release();
}

size_t touchedBytes()
{
  return instance().touched();
}

FloatBlock::FloatBlock(size_t count) : m_count(count)
{
  if (count > SIZE_MAX / sizeof(float)) throw std::bad_alloc();
  OrtAllocator* memory = allocator();
  m_data = static_cast<float*>(memory->Alloc(memory, count * sizeof(float)));
  if (!m_data) throw std::bad_alloc();
}

FloatBlock::~FloatBlock()
{
  OrtAllocator* memory = allocator();
  memory->Free(memory, m_data);
}

}  // namespace dravik::ocr::runmemory

#pragma once

#include <cstddef>
#include <map>

struct OrtAllocator;

namespace dravik::ocr {

// The memory the models' runs work in, one for the whole process (the runtime's environment,
// which holds it, is one per process). Large blocks lie in one stretch of address space that
// the system may back with large pages: a full-screen detection fills hundreds of megabytes of
// layer outputs, and with ordinary pages the page faults cost it as much as its arithmetic.
// What the runs of a recognition needed goes back to the system when releaseFreed() is called
// as it ends; the addresses stay, and the next recognition fills them again.
namespace runmemory {

// The allocator the sessions use once it is registered with their environment.
OrtAllocator* allocator();

// Hands back the pages of the blocks no run holds. Safe while another thread runs a model: its
// blocks are kept.
void releaseFreed();

// How far into the stretch runs have written since it was last wholly given back (tests).
size_t touchedBytes();

// Floats for a model's input, taken from the allocator: a screen's input is written once per
// recognition, and with ordinary pages its page faults would cost more than filling it. The
// values are not initialised.
class FloatBlock {
 public:
  explicit FloatBlock(size_t count);
  ~FloatBlock();
  FloatBlock(const FloatBlock&) = delete;
  FloatBlock& operator=(const FloatBlock&) = delete;

  float* data() { return m_data; }
  size_t size() const { return m_count; }

 private:
  float* m_data = nullptr;
  size_t m_count = 0;
};

// Where blocks lie in a stretch of `capacity` bytes: the shortest free range that holds a block
// (the lowest of equals), a freed range joined with its free neighbours.
class FreeRanges {
 public:
  explicit FreeRanges(size_t capacity);

  // The offset of `bytes` now taken; npos when no free range is long enough.
  size_t take(size_t bytes);
  void give(size_t offset, size_t bytes);

  bool allFree() const;
  // Free ranges as offset and length, in order.
  const std::map<size_t, size_t>& freeRanges() const { return m_free; }
  // The end of the furthest range taken since forgetReach(): how much of the stretch was used.
  size_t reach() const { return m_reach; }
  void forgetReach() { m_reach = 0; }

  static constexpr size_t npos = size_t(-1);

 private:
  size_t m_capacity;
  std::map<size_t, size_t> m_free;  // offset -> length
  size_t m_reach = 0;
};

}  // namespace runmemory

}  // namespace dravik::ocr

#pragma once

#include <cstddef>

namespace dravik::testkit {

// For as long as one lives, the program's operator new refuses blocks of at least `bytes`
// with std::bad_alloc, so that out-of-memory paths can be driven for real. Linking the
// `dravik_testkit_allocations` target replaces the program's global operator new and delete.
class RefuseLargeAllocations {
 public:
  explicit RefuseLargeAllocations(std::size_t bytes);
  ~RefuseLargeAllocations();
  RefuseLargeAllocations(const RefuseLargeAllocations&) = delete;
  RefuseLargeAllocations& operator=(const RefuseLargeAllocations&) = delete;
};

}  // namespace dravik::testkit

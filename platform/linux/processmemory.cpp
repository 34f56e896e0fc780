#include "platform/processmemory.h"

#include <malloc.h>

namespace dravik::platform {

void releaseFreedMemory()
{
  // glibc keeps freed blocks below its mmap threshold in the heap's arenas.
  malloc_trim(0);
}

}  // namespace dravik::platform

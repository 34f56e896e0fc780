#pragma once

namespace dravik::platform {

// Gives memory the process freed back to the system where the allocator keeps it: a resident
// process that has just closed a full-screen capture returns to its idle size.
void releaseFreedMemory();

}  // namespace dravik::platform

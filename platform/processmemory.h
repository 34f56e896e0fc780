#pragma once

namespace dravik::platform {

// Gives memory the process freed back to the system where the allocator keeps it: a resident
// process that has just closed a full-screen capture returns to its idle size.
void releaseFreedMemory();

// Called before the GUI application exists: chooses how window pixels reach the window system
// where that choice decides how fast a new full-screen window first shows, and how the
// allocator holds large blocks (pictures, video frames).
void prepareWindowMemory();

}  // namespace dravik::platform

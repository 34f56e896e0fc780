#pragma once

namespace dravik::platform {

// Gives memory the process freed back to the system where the allocator keeps it: a resident
// process that has just closed a full-screen capture returns to its idle size.
void releaseFreedMemory();

// The same, when blocks worth giving back were freed since the last release: worker threads
// free what they built (decoded videos, index entries, thumbnails) after the windows that asked
// for it have closed. Cheap enough to call every few seconds.
void releaseFreedMemoryIfGrown();

// Called before the GUI application exists: chooses how window pixels reach the window system
// where that choice decides how fast a new full-screen window first shows, and how the
// allocator holds large blocks (pictures, video frames).
void prepareWindowMemory();

}  // namespace dravik::platform

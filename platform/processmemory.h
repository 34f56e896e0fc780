#pragma once

#include <cstddef>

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

// Working memory for a computation that touches all of it within moments (a model's layers): the
// system may back it with large pages, so that filling it costs one page fault per large page
// instead of hundreds (page faults are slow in virtual machines). Pages are only taken as they
// are first written. The block is at least `bytes` long, rounded up to whole large pages;
// *mappedBytes receives its length. nullptr when the system has no address space to give.
void* mapWorkingMemory(size_t bytes, size_t* mappedBytes);
// Hands back to the system the large pages that lie wholly within [start, start + bytes) of a
// mapped block; the addresses stay usable, read as zeros, and are backed by large pages again.
void returnWorkingMemory(void* start, size_t bytes);
void unmapWorkingMemory(void* block, size_t mappedBytes);

}  // namespace dravik::platform

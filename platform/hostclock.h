#pragma once

namespace dravik::platform {

// The host clock shared by frames, input events, sound packets and camera frames: milliseconds
// of a monotonic high-resolution clock, so that their time stamps can be aligned.
double hostTimeMs();

}  // namespace dravik::platform

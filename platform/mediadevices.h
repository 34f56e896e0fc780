#pragma once

namespace dravik::platform {

// Which recording devices this machine has, to decide which recording options to offer.
struct MediaDevices {
  bool microphone = false;  // a default sound input that is not a playback monitor
  bool camera = false;      // at least one video capture device
  bool soundServer = false;  // a sound server answers
  bool systemSound = false;  // it has a default playback device whose sound can be taken
};

MediaDevices detectMediaDevices();

}  // namespace dravik::platform

#pragma once

namespace dravik::platform {

// The system permissions the program may need. Stored and compared by value.
enum class PermissionKind : int {
  ScreenRecording = 0,
  Accessibility = 1,
  InputMonitoring = 2,
  Microphone = 3,
  Camera = 4,
};

enum class PermissionState : int {
  Granted = 0,
  // The user must change it in the system settings.
  Denied = 1,
  NotDetermined = 2,
};

}  // namespace dravik::platform

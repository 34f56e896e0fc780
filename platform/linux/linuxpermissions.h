#pragma once

#include "platform/ipermissions.h"

namespace dravik::platform {

// X11 has no permission prompts: screen grabs, input monitoring and accessibility are open to
// every client of the display, so every kind is granted and none is shown to the user.
class LinuxPermissions : public IPermissions {
 public:
  bool isApplicable(PermissionKind) override { return false; }
  PermissionState state(PermissionKind) override { return PermissionState::Granted; }
  void request(PermissionKind, std::function<void(PermissionState)> done) override
  {
    if (done) done(PermissionState::Granted);
  }
  void openSystemSettings(PermissionKind) override {}
};

}  // namespace dravik::platform

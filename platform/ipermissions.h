#pragma once

#include "platform/permission.h"

#include <functional>

namespace dravik::platform {

// The system's permission prompts. On a system without such prompts every kind is granted and
// not applicable, so the settings window shows no rows for them.
class IPermissions {
 public:
  virtual ~IPermissions() = default;

  virtual bool isApplicable(PermissionKind kind) = 0;
  virtual PermissionState state(PermissionKind kind) = 0;
  virtual void request(PermissionKind kind, std::function<void(PermissionState)> done) = 0;
  virtual void openSystemSettings(PermissionKind kind) = 0;
};

}  // namespace dravik::platform

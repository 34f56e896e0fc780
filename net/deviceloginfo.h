#pragma once

#include <QString>

namespace dravik::net {

// The device description sent when a browser sign-in starts.
struct DeviceLoginInfo {
  QString deviceName;
  QString platform;
  QString appVersion;
};

}  // namespace dravik::net

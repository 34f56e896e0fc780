#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace dravik {

// How the account service is set up.
struct AccountConfig {
  QString deviceName;  // sent with sign-ins
  // While signed in, the profile is refreshed this often.
  qint32 refreshIntervalSec = 900;
  // First check after a start in the signed-in state.
  qint32 startupDelayMs = 3000;
  QString platform;  // sent with a browser sign-in
  QString appVersion;
  // Opens the browser sign-in page; empty = the system's default browser.
  std::function<void(const QUrl&)> openUrl;
  // Lower bound of the browser sign-in poll interval.
  qint32 minPollIntervalMs = 1000;
  // Seconds since the epoch; empty = the system clock. Tests move time with it.
  std::function<qint64()> clock;
};

}  // namespace dravik

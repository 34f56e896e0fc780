#pragma once

#include <QMetaType>
#include <QString>

namespace dravik::cloud {

// The outcome of changing a share link.
struct ShareUpdateResult {
  bool ok = false;
  QString error;
  QString shareId;
  // New expiry in ms since the epoch; 0 = none.
  qint64 expiresAt = 0;
  bool hasPassword = false;
};

}  // namespace dravik::cloud

Q_DECLARE_METATYPE(dravik::cloud::ShareUpdateResult)

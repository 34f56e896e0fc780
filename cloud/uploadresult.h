#pragma once

#include <QMetaType>
#include <QString>

namespace dravik::cloud {

// The outcome of an upload or of a share request.
struct UploadResult {
  bool ok = false;
  // "busy", "not_signed_in", "cancelled", "not_found", "read_failed", "session_expired", ...
  QString error;
  // The share link on success; an optional detail on failure.
  QString url;
  // Expiry of the link in ms since the epoch; 0 = never.
  qint64 expiresAt = 0;
  QString name;
  QString objectId;
  qint64 size = 0;
};

}  // namespace dravik::cloud

Q_DECLARE_METATYPE(dravik::cloud::UploadResult)

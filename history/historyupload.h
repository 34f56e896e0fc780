#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace dravik {

// One cloud upload of a history record. A record keeps every upload it ever made; the newest one
// without a state is its "primary" upload, mirrored into the record's top-level share fields.
struct HistoryUpload {
  QString objectId;
  QString shareUrl;
  qint64 shareExpiresAt = 0;  // ms since the epoch; 0 or less = the link never expires
  bool hasPassword = false;
  qint64 createdAt = 0;
  qint64 size = 0;
  QString name;
  QString contentHash;
  QString state;  // empty while current; "deleted" or "revoked" afterwards
  QString block;  // moderation state; empty = not blocked
  QStringList blockReasons;
  qint64 blockedAt = 0;

  QJsonObject toJson() const;
  static HistoryUpload fromJson(const QJsonObject& object);

  bool isExpired(qint64 nowMs) const;
  bool isLive(qint64 nowMs) const;
  // The cloud object still exists (it was not deleted) and is known by its id.
  bool exists() const;
  // Last path segment of the share link, fully decoded.
  QString shareId() const;

  bool operator==(const HistoryUpload& other) const;
  bool operator!=(const HistoryUpload& other) const { return !(*this == other); }
};

}  // namespace dravik

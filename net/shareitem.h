#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace dravik::cloud {

// One stored cloud object of the item list with its current share link (the first link that
// is neither disabled nor expired).
struct ShareItem {
  QString objectId;
  QString name;
  QString contentType;
  qint64 size = 0;
  QDateTime createdAt;
  QString shareId;
  QString shareUrl;
  QDateTime shareExpiresAt;  // invalid = no expiry
  bool hasPassword = false;
  qint32 views = 0;
  // Set when the service's content check blocked the object.
  QString blockState;
  QStringList blockCategories;
  QDateTime blockedAt;
};

}  // namespace dravik::cloud

#pragma once

#include "net/shareitem.h"
#include "net/takedownnotice.h"

#include <QList>
#include <QString>

namespace dravik::net {

// One finished part of a multipart upload.
struct UploadedPart {
  int partNumber = 0;
  QString etag;
};

// The decoded reply of every cloud request.
struct CloudReply {
  bool ok = false;
  QString error;
  int status = 0;
  QString id;
  QString mode;  // "single" or "multipart"
  qint64 partSize = 0;
  QString etag;
  int partNumber = 0;
  QString shareId;  // id when the reply carries a link
  QString url;
  qint64 expiresAt = 0;  // ms since the epoch; 0 when absent
  bool hasPassword = false;
  QList<cloud::ShareItem> items;
  QList<cloud::TakedownNotice> notices;
};

}  // namespace dravik::net

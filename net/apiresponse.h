#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace dravik::net {

// The decoded reply of one REST request.
struct ApiResponse {
  qint32 status = 0;  // 0 when no HTTP status arrived
  QJsonObject json;   // the body when it is a JSON object
  QByteArray body;    // raw reply bytes (empty for streamed uploads)
  QString error;      // error word; empty when there is none

  bool ok() const { return status >= 200 && status < 300; }
};

}  // namespace dravik::net

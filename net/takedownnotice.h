#pragma once

#include <QString>
#include <QStringList>

namespace dravik::cloud {

// One takedown notice of a stored object.
struct TakedownNotice {
  QString objectId;
  QString name;
  QStringList categories;
  qint64 at = 0;  // ms since the epoch; 0 when unknown
};

}  // namespace dravik::cloud

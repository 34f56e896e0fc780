#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

namespace dravik::platform {

// The displays as both coordinate systems see them: the window system's physical pixels (RandR
// monitors) and Qt's logical desktop coordinates, matched by monitor name. Input threads map
// coordinates through the last snapshot, which the GUI thread refreshes; reading QScreen there
// would not be safe.
class ScreenMap {
 public:
  struct Entry {
    QString name;
    QRect physical;
    QRect logical;
    double ratio = 1.0;
  };

  // Takes a new snapshot of Qt's screens. GUI thread only.
  static void refresh();
  // The last snapshot; takes one first when called on the GUI thread and none exists yet.
  static QList<Entry> entries();
  // For tests and monitors without a GUI thread: replaces the snapshot.
  static void setEntries(const QList<Entry>& entries);

  static QRectF toLogical(const QRect& physical, const QList<Entry>& entries);
  static QPoint toPhysical(const QPointF& logical, const QList<Entry>& entries);
};

}  // namespace dravik::platform

#pragma once

// One save of a recording as a ".dravik" package running in the background (the package save on
// the pool): the copy of a long recording takes long enough to freeze a window that waited for
// it. A stopped save leaves its target as it was.

#include "record/backgroundrun.h"
#include "record/base/packagesave.h"

#include <QImage>

namespace dravik {

class PackageSaveRun : public BackgroundRun {
  Q_OBJECT

 public:
  explicit PackageSaveRun(QObject* parent = nullptr) : BackgroundRun(parent) {}

  // False (and nothing starts) while a save is going. keepAlive is held until the worker is
  // done: whatever owns the files the source names (an unpacked recording's folder). A picture
  // background given as an image is encoded on the worker into the source's background.
  bool start(const record::PackageSource& source, const QString& target,
             std::shared_ptr<const void> keepAlive = {}, const QImage& background = {});
};

}  // namespace dravik

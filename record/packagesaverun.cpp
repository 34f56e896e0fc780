#include "record/packagesaverun.h"

#include <QBuffer>

namespace dravik {

bool PackageSaveRun::start(const record::PackageSource& source, const QString& target,
                           std::shared_ptr<const void> keepAlive, const QImage& background)
{
  return startJob(
      [source, target, keepAlive, background](const Progress& progress, QString* error) {
        record::PackageSource package = source;
        if (!background.isNull()) {
          // A picture that cannot be encoded is left out: the edit opens with a colour instead.
          QBuffer png(&package.background);
          png.open(QIODevice::WriteOnly);
          if (!background.save(&png, "PNG")) package.background.clear();
        }
        return record::saveRecordingPackage(package, target, error, progress);
      },
      target);
}

}  // namespace dravik

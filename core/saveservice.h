#pragma once

#include "core/outputoptions.h"
#include "core/saveoptions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QString>

namespace dravik {

// Writes captures to disk under templated names as PNG or JPEG.
class SaveService {
  Q_DECLARE_TR_FUNCTIONS(SaveService)

 public:
  // Returns the full path of the new file, or an empty string with *error set on failure.
  // An existing file is never replaced, not even one that appears while the name is chosen.
  static QString save(const QImage& image, const SaveOptions& options, const QDateTime& time,
                      QString* error = nullptr);

  // The failure text for path with the reason the system gave (errno and its own words).
  static QString writeFailure(const QString& path, int systemError, const QString& systemText);
};

// Scales high-density images to 1x and/or draws a hairline frame, as the options ask.
QImage applyOutputOptions(const QImage& image, const OutputOptions& options);

}  // namespace dravik

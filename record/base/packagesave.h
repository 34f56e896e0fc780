#pragma once

// Saving an opened recording as a ".dravik" package anywhere the user chooses, without ever
// putting the recording's own files at risk: a package saved onto itself is left alone, and
// every other target is written beside itself first and renamed into place only when complete.

#include "record/base/dravikpackage.h"
#include "record/base/inputtracks.h"

#include <QString>

namespace dravik::record {

struct PackageSource {
  QString packagePath;  // the package the recording was opened from, or empty
  QString video;
  InputTracks tracks;
  QString camera;  // empty when there is none
  // The edit, saved with the recording so that the package opens as it was left; empty for the
  // recording alone.
  QByteArray edit;
  QByteArray background;  // PNG of the edit's picture background, or empty
};

// Without an edit, a recording opened from a package is copied byte for byte. Otherwise the
// package is built from the video, the tracks, the camera video and the edit, also onto the
// package the recording came from. On failure the target is untouched and error (when given)
// says why. Blocking, for a worker thread: progress (when given) hears how far it got and stops
// it by answering false.
bool saveRecordingPackage(const PackageSource& source, const QString& target, QString* error,
                          const WriteProgress& progress = {});

// Copies a file to target through a temporary file beside it, noted as unfinished work while it
// is written (see UnfinishedFiles). Copying a file onto itself (by canonical path) does nothing
// and succeeds.
bool copyFileSafely(const QString& from, const QString& target, QString* error,
                    const WriteProgress& progress = {});

}  // namespace dravik::record

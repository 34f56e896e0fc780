#pragma once

#include "zip/zipentryreader.h"

#include <QString>

#include <functional>

namespace dravik::record {

// Paths of the files read out of a ".dravik" package; empty when absent.
struct PackageFiles {
  QString video;
  QString mouse;
  QString key;
  QString camera;
  QString edit;        // the edit saved with the recording
  QString background;  // the picture of the edit's picture background
};

// The entries that carry the video editor's edit of a saved recording: its state file's JSON
// and, for a picture background, the picture. Readers that know only the recording's own
// entries pass them by.
inline constexpr char kEditEntry[] = "edit.json";
inline constexpr char kBackgroundEntry[] = "background.png";

// Told how much of a long write is done, 0 to 1; answering false stops the write, which then
// fails as any other failure does.
using WriteProgress = std::function<bool(double fraction)>;

// Packs a record-and-edit recording: "video.mp4" always, the tracks and "camera.mp4" when their
// paths are given. A failure leaves no package file behind.
bool writeDravikPackage(const QString& video, const QString& mouse, const QString& key,
                        const QString& camera, const QString& packagePath, QString* error,
                        const QByteArray& edit = {}, const QByteArray& background = {},
                        const WriteProgress& progress = {});

// The error text of a write that its progress stopped.
QString stoppedWriteText();

// Unpacks a package into destinationFolder, matching entries by their file name wherever they
// sit in the archive. Entries are streamed to disk and checked against their declared sizes and
// checksums; track and edit files larger than kMaxTrackBytes are refused, and a background
// picture larger than kMaxPictureBytes is left out.
PackageFiles readDravikPackage(const QString& packagePath, const QString& destinationFolder,
                               QString* error);

constexpr quint64 kMaxTrackBytes = 64u << 20;
constexpr quint64 kMaxPictureBytes = 256u << 20;

// Path of the first file entry whose last path component is name, or empty.
QString findZipEntry(const ZipEntryReader& reader, const QString& name);

}  // namespace dravik::record

#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace dravik::record {

// A session folder carries this mark from the start of its recording until the recording is
// finished (its package written, or the whole folder removed by a quick save). A folder that
// still has it at the next start was cut short by a crash or a kill.
void markSessionUnfinished(const QString& sessionFolder, bool quick);
// The recording of a GIF session is complete and its GIF is being made from it: a kill from
// here on loses the GIF, not a moment of the recording.
void markSessionConverting(const QString& sessionFolder);
void markSessionFinished(const QString& sessionFolder);
bool isSessionUnfinished(const QString& sessionFolder);

struct RecoveredRecording {
  QString folder;
  QString video;
  QString package;  // empty for a quick recording, or when packing failed
  bool quick = false;
  // The recording was whole: only the GIF being made from it was lost.
  bool gifLost = false;
};

struct RecoveryReport {
  QList<RecoveredRecording> recovered;
  // Folders of interrupted recordings that held nothing playable, now removed.
  QStringList removedFolders;
  bool isEmpty() const { return recovered.isEmpty() && removedFolders.isEmpty(); }
};

// Finishes every interrupted recording under recordsRoot: the pieces that still play are copied,
// without re-encoding, into a complete "video.mp4" (joined when a resumed recording left several),
// a record-and-edit recording gets its package with the tracks written while it ran, and what is
// left of the unfinished files goes. A folder with nothing playable is removed, as is an unmarked
// folder that holds neither a package nor a playable video. Only marks made before startedBefore
// count (a recording begun since is this run's own). Blocking: run it off the GUI thread.
RecoveryReport recoverRecordings(const QString& recordsRoot, const QDateTime& startedBefore);

}  // namespace dravik::record

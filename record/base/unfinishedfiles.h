#pragma once

#include <QString>
#include <QStringList>

namespace dravik::record {

// Names the temporary files of one export or conversion in a note in the application's data
// folder while the work runs; the note goes with this object. A note still there at the next
// start belongs to work a crash or a kill cut short, and takes its temporaries with it (they
// sit beside the user's target, where nobody would clear them up).
class UnfinishedFiles {
 public:
  UnfinishedFiles(const QString& target, const QStringList& temporaries);
  ~UnfinishedFiles();
  UnfinishedFiles(const UnfinishedFiles&) = delete;
  UnfinishedFiles& operator=(const UnfinishedFiles&) = delete;

  // Where the notes are kept; tests and the start-up clean-up may name another folder.
  static QString notesFolder();
  static void setNotesFolder(const QString& folder);

 private:
  QString m_note;
};

struct InterruptedWork {
  QStringList targets;  // the files the interrupted work was making
  QStringList removed;  // temporaries found and removed
};

// Removes the temporaries every note names, and the notes. Blocking: call it off the GUI thread.
InterruptedWork removeUnfinishedFiles();

}  // namespace dravik::record

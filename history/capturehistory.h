#pragma once

#include "core/saveoptions.h"
#include "history/historypruneoptions.h"
#include "history/historyrecord.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace dravik {

class HistoryFileRemover;

// The store of one history library folder: "index.json" with the records, each capture's source
// image ("<id>.png"), its last edited render ("<id>_out.png"), thumbnails ("thumbs/<id>.jpg"),
// application icons ("appicons/") and the edit projects of media records ("edits/").
//
// The object holds only the folder path; all state lives on disk and in a process-wide index
// cache keyed by the folder, so any number of stores may be made for the same folder. Every
// operation loads the whole index (cheap on a cache hit), and a change writes it back whole and
// atomically. A change is not atomic across load and save: callers that change the library hold
// historyMutex() around the call.
class CaptureHistory {
 public:
  using Mutation = std::function<void(HistoryRecord&)>;

  explicit CaptureHistory(const QString& folder);

  QString folder() const { return m_folder; }
  QString indexPath() const;

  // All records, most recent activity first (equal times: larger id first).
  QList<HistoryRecord> records() const;
  int count() const;

  // Images, thumbnails and application icons.
  QString imagePath(const HistoryRecord& record) const;
  QString thumbPath(const HistoryRecord& record) const;
  QImage loadImage(const HistoryRecord& record) const;
  QImage loadRendered(const HistoryRecord& record) const;
  QImage loadThumbnail(const HistoryRecord& record) const;
  static QImage makeThumbnail(const QImage& image);
  void writeThumbnail(const HistoryRecord& record, const QImage& thumbnail) const;
  QString appIconPath(const QString& appKey) const;
  bool hasAppIcon(const QString& appKey) const;
  void saveAppIcon(const QString& appKey, const QImage& icon) const;
  QImage appIcon(const QString& appKey) const;

  // Adding, updating and removing. Add operations return the stored record, id 0 on failure.
  HistoryRecord addCapture(HistoryRecord record, const QImage& source, const QImage& output);
  HistoryRecord addMedia(HistoryRecord record, const QImage& poster);
  bool hasMediaPath(const QString& path) const;
  int updateMany(const QList<qint64>& ids, const Mutation& mutation);
  bool update(qint64 id, const Mutation& mutation);
  bool updateByUuid(const QString& uuid, const Mutation& mutation);
  bool updateAnnotations(qint64 id, const QString& annotations, const QString& seqCounter,
                         const QStringList& undoHistory, int undoIndex, const QString& action,
                         const QImage& image);
  bool saveEdited(qint64 id, const QImage& image);
  bool saveEditedByUuid(const QString& uuid, const QImage& image);
  bool touchEdited(const QString& uuid, const QImage& image);
  // *removedIds, when given, receives the ids actually removed (only when the index was written).
  int removeMany(const QList<qint64>& ids, QList<qint64>* removedIds = nullptr);
  bool remove(qint64 id);
  void clearAll();

  // Retention, tags and size.
  int prune(const HistoryPruneOptions& options, QList<qint64>* removedIds = nullptr);
  int renameTag(const QString& oldTag, const QString& newTag);
  // Tags with the number of records holding them, larger counts first. Tags that differ only in
  // letter case are one tag (as in search), shown in the spelling most records use.
  QList<QPair<QString, int>> tagCounts() const;
  qint64 totalBytes() const;
  // Removes images and thumbnails that no record names and that are older than minAgeMs: what a
  // crash between writing a capture's image and its record leaves behind. Returns the count.
  int collectOrphans(qint64 minAgeMs = 60000);
  // Finishes what a crash or kill cut short: adds the records whose add never reached the index
  // (their files still there) and removes the temporaries of interrupted writes. Run it at start,
  // before collectOrphans, while nothing else writes the library. Returns the records added.
  int recoverInterruptedWrites();
  // A capture saved to the user's folder whose record is still to be added or updated: the note
  // naming record's file (uuid, action, source) is written before the file appears, dropped once
  // the record has it. recoverSaves, at start with the notes listed before anything could save,
  // adds the files whose record never came and completes records whose saved path never came;
  // a note whose file never appeared, or was replaced by another, adds nothing. Returns the
  // records added.
  bool noteSave(const HistoryRecord& record, const PublishTarget& target) const;
  void dropSaveNote(const QString& uuid) const;
  QStringList saveNotes() const;
  int recoverSaves(const QStringList& notes);
  // Makes an existing library private to its user (see historyfiles::makePrivate).
  int makePrivate();

 private:
  QList<HistoryRecord> load() const;
  bool save(const QList<HistoryRecord>& records) const;
  // Saves list, holding a note of the record added last until the index has it.
  bool saveAdded(const QList<HistoryRecord>& list, const HistoryRecord& added) const;

  QString renderedPath(const HistoryRecord& record) const;
  qint64 recordBytes(const HistoryRecord& record) const;
  void removeRecordFiles(const HistoryRecord& record, bool withEditProject,
                         HistoryFileRemover& remover) const;

  QString m_folder;
};

// The image of a record as the user sees and shares it: its edited render when there is one,
// else the captured part of its source with its annotations painted on; null when missing.
QImage renderHistoryRecord(const CaptureHistory& history, const HistoryRecord& record);

}  // namespace dravik

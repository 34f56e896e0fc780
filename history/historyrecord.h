#pragma once

#include "history/historyupload.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

namespace dravik {

// One entry of the history library: an image capture with the state needed to edit it again, or
// a recording, GIF or step guide whose files live elsewhere. A plain value; the store
// (CaptureHistory) assigns identity and files and writes it to "index.json".
struct HistoryRecord {
  qint64 id = 0;  // 0 = no record
  QDateTime createdAt;
  QString imageFile;
  QString renderedFile;
  qint64 editedAt = 0;
  int displayId = 0;
  QSize sourceSize;
  double dpr = 1.0;
  QRectF rect;
  QString annotations = QStringLiteral("[]");
  QString seqCounter = QStringLiteral("{}");
  QStringList undoHistory;
  int undoIndex = 0;
  QString action = QStringLiteral("copy");
  QString uuid;
  qint64 modifiedAt = 0;
  QString deviceId;
  QStringList tags;
  bool favorite = false;
  QString note;
  QString sourceApp;
  QString sourceTitle;
  QString sourceUrl;
  QSize outSize;
  QString savedPath;
  QList<HistoryUpload> uploads;
  QString cloudObjectId;
  QString shareUrl;
  qint64 shareExpiresAt = 0;
  bool sharePassword = false;
  QString uploadError;
  qint64 uploadErrorAt = 0;
  QString uploadErrorHash;
  QString cloudBlock;
  QStringList cloudBlockReasons;
  qint64 cloudBlockedAt = 0;
  QString ocrText;
  QString ocrState;
  QString kind;  // empty for an image capture, else "video", "gif" or "steps"
  QString mediaPath;
  QString projectPath;
  QString ownedDir;
  qint64 durationMs = 0;
  int stepCount = 0;

  QJsonObject toJson() const;
  static HistoryRecord fromJson(const QJsonObject& object);

  bool isImage() const;
  bool isMedia() const { return !isImage(); }
  // Favourites, tagged records and media are never given up by retention pruning.
  bool isPrunable() const;
  // The later of creation and last edit: the time by which the library is ordered.
  QDateTime activityTime() const;

  // Turns the top-level share fields of files written before uploads were listed into one upload.
  void migrateLegacyUpload();
  // Copies the newest upload without a state into the top-level share fields, or clears them.
  void syncPrimaryUpload();

  // Pointers stay valid until the upload list is next changed.
  const HistoryUpload* findUpload(const QString& objectId) const;
  HistoryUpload* findUploadMutable(const QString& objectId);
  void upsertUpload(const HistoryUpload& upload);
  bool removeUpload(const QString& objectId);
  const HistoryUpload* findLiveUploadByHash(const QString& contentHash, qint64 nowMs) const;

  // Every field equal (numbers exactly, times as instants): the record would be written the same.
  bool operator==(const HistoryRecord& other) const;
  bool operator!=(const HistoryRecord& other) const { return !(*this == other); }

  // A new random identity: 36 lower-case characters with hyphens, no braces.
  static QString newUuid();
};

}  // namespace dravik

Q_DECLARE_METATYPE(dravik::HistoryRecord)

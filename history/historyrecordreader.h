#pragma once

#include "history/historyjson.h"
#include "history/historyrecord.h"
#include "history/historyupload.h"

#include <QByteArrayView>
#include <QLatin1StringView>

namespace dravik::historyjson {

// How the value of a key is read: one scalar, an array of strings, or an array of objects.
enum class ValueShape : quint8 { Scalar, StringList, Objects };

// The keys of a stored upload or record and the rule by which each one is read. Every reader
// of the index (over a QJsonObject, or in one pass over the file's bytes) hands its values to
// these classes, so a key is read the same way whichever parser met it. A key given twice
// keeps its last value, as in a parsed QJsonObject.
class UploadReader {
 public:
  static int keyCount();
  static QLatin1StringView keyName(int key);
  static ValueShape shape(int key);
  // The key's number, or -1 for a key that is not read. *cursor carries the place of the last
  // key found from one call to the next: keys in the order they are written are found by one
  // comparison each. Start it at -1 for each object.
  static int find(QByteArrayView name, int* cursor);

  static HistoryUpload read(const QJsonObject& object);

  void setScalar(int key, Scalar&& value);
  void setStringList(int key, QStringList list);
  HistoryUpload take() { return std::move(m_upload); }

 private:
  HistoryUpload m_upload;
};

class RecordReader {
 public:
  static int keyCount();
  static QLatin1StringView keyName(int key);
  static ValueShape shape(int key);
  static int find(QByteArrayView name, int* cursor);

  static HistoryRecord read(const QJsonObject& object);

  // Fills *target, a default-constructed record, in place: a list of thousands of records is
  // read without moving each one from a reader into the list.
  explicit RecordReader(HistoryRecord* target) : m_record(*target) {}

  void setScalar(int key, Scalar&& value);
  void setStringList(int key, QStringList list);
  // Uploads without an object id are dropped.
  void setUploads(QList<HistoryUpload> uploads);
  // Completes the record from what was set, all but its creation time, which setCreatedAt
  // sets: a reader of many records may turn those into local time apart (it costs more than the
  // rest of a record).
  void finish();
  qint64 createdMs() const { return m_createdMs; }
  static void setCreatedAt(HistoryRecord* record, qint64 ms);

 private:
  HistoryRecord& m_record;
  // Values that become one field only when the record is complete.
  qint64 m_createdMs = 0;
  int m_sourceW = 0;
  int m_sourceH = 0;
  int m_outW = 0;
  int m_outH = 0;
  double m_rectX = 0;
  double m_rectY = 0;
  double m_rectW = 0;
  double m_rectH = 0;
};

}  // namespace dravik::historyjson

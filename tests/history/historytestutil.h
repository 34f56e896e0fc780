/*
 * Gives the store tests their input and reads back results without going through the store itself.
 * Records become a compact JSON array, which goes out as raw bytes to index.json in the library
 * folder, replacing what was there. The writers create missing folders first and report a failed
 * open or short write as false.
 */
#pragma once

// Fixtures shared by the history store tests: indexes written by hand (as another version or
// another process would), files of a given size, and small images.

#include "history/historyrecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

namespace historytest {

inline bool writeRawIndex(const QString& folder, const QByteArray& bytes)
{
  QDir().mkpath(folder);
  QFile f(QDir(folder).filePath(QStringLiteral("index.json")));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(bytes) == bytes.size();
}

inline bool writeIndex(const QString& folder, const QList<dravik::HistoryRecord>& records)
{
  QJsonArray a;
  for (const dravik::HistoryRecord& r : records) a.append(r.toJson());
  return writeRawIndex(folder, QJsonDocument(a).toJson(QJsonDocument::Compact));
}

inline QByteArray readFile(const QString& path)
{
  QFile f(path);
  // An unreadable file gives the same empty result as an empty one, so callers notice it when they
  // compare the contents.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool makeFile(const QString& path, qint64 bytes)
{
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(QByteArray(int(bytes), 'x')) == bytes;
}

inline QImage solidImage(int w, int h, QColor color = Qt::red)
{
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(color);
  return img;
}

inline dravik::HistoryRecord imageRecord(qint64 id, qint64 createdMs)
{
  dravik::HistoryRecord r;
  r.id = id;
  r.createdAt = QDateTime::fromMSecsSinceEpoch(createdMs);
  // With both modifiedAt and uuid filled, reading the record calls for no repair; tests clear them
  // to provoke one.
  r.modifiedAt = createdMs;
  r.uuid = dravik::HistoryRecord::newUuid();
  r.imageFile = QStringLiteral("%1.png").arg(id);
  return r;
}

}  // namespace historytest

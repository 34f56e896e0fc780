#pragma once

#include "history/historyrecord.h"

#include <QAbstractListModel>
#include <QDate>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QString>

class QThreadPool;

namespace dravik::ui {

// The two-thread pool on which card thumbnails are decoded; lives for the process.
QThreadPool* historyThumbnailPool();
// Drops queued thumbnail jobs and waits at most timeoutMs for running ones, so that shutting
// down does not decode a backlog nor leave jobs touching a library being torn down.
bool drainHistoryThumbnailPool(int timeoutMs);

// The rows of the history grid: the records the window filtered and sorted, with a heading row
// before each date group. Thumbnails load on the pool and repaint their row when they arrive.
class HistoryModel : public QAbstractListModel {
  Q_OBJECT

 public:
  struct Row {
    int recordIndex = -1;  // -1: a heading row
    QString label;
  };
  struct Header {
    QString label;
    int row = 0;
    int count = 0;
  };
  // Consecutive records of one calendar day; anchorRow is the heading when the run opens a group.
  struct DayRun {
    QDate day;
    int firstRow = 0;
    int anchorRow = 0;
    int count = 0;
  };
  static constexpr int IdRole = Qt::UserRole + 1;
  // Past this many cached thumbnails the cache is emptied before the next one is stored.
  static constexpr int ThumbnailCacheLimit = 600;

  HistoryModel(const QString& historyDir, QObject* parent = nullptr);
  ~HistoryModel() override;

  void setRecords(const QList<HistoryRecord>& records);
  const HistoryRecord* recordAt(int row) const;
  bool isHeader(int row) const;
  int recordCount() const { return int(m_records.size()); }
  const HistoryRecord& record(int i) const { return m_records.at(i); }
  const QList<HistoryRecord>& records() const { return m_records; }
  const QList<DayRun>& days() const { return m_days; }
  const QList<Header>& headers() const { return m_headers; }
  QString headerLabel(int row) const;
  int headerCount(int row) const;
  int indexOf(qint64 id) const;
  int rowOf(qint64 id) const;
  QPixmap thumbnail(const HistoryRecord& record);
  QPixmap appIcon(const QString& app);
  void thumbnailReady(qint64 id, const QImage& image);
  int cachedThumbnailCount() const { return int(m_thumbnails.size()); }
  bool isThumbnailPending(qint64 id) const { return m_pending.contains(id); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  QString m_historyDir;
  QList<HistoryRecord> m_records;
  QList<Row> m_rows;
  QList<int> m_recordRows;
  QList<Header> m_headers;
  QList<DayRun> m_days;
  QHash<qint64, int> m_indexById;
  QHash<qint64, QPixmap> m_thumbnails;
  QSet<qint64> m_pending;
  QHash<QString, QPixmap> m_appIcons;
};

}  // namespace dravik::ui

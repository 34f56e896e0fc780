/*
 * Flattens an ordered list of records into rows, with a heading wherever the date group changes,
 * and supplies their pictures. setRecords rebuilds the row tables inside one model reset; lookups
 * then go from id to record index to row. A missing thumbnail is loaded or made on a worker pool,
 * and the image is posted back to the application's thread, where thumbnailReady caches it and
 * announces the row. Workers get copies of the record and folder, never the model's tables.
 */
#include "history/window/historymodel.h"

#include "history/capturehistory.h"
#include "history/window/historytexts.h"
#include "platform/factories.h"
#include "platform/ivideoreader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QThreadPool>

namespace dravik::ui {

QThreadPool* historyThumbnailPool()
{
  // Never deleted, so no static destructor waits for its threads at exit;
  // drainHistoryThumbnailPool does the waiting.
  static QThreadPool* pool = [] {
    auto* p = new QThreadPool;
    p->setMaxThreadCount(2);
    return p;
  }();
  return pool;
}

bool drainHistoryThumbnailPool(int timeoutMs)
{
  QThreadPool* pool = historyThumbnailPool();
  // Clearing comes first, otherwise the wait would also cover jobs that have not started. The
  // result is false when a running job outlasts the timeout.
  pool->clear();
  return pool->waitForDone(timeoutMs);
}

namespace {

// A frame of the recording itself, for a video or GIF whose poster was not stored when it was
// added (the media could not be read yet at that moment).
QImage mediaPoster(const HistoryRecord& record)
{
  if (record.kind == QLatin1String("gif")) return QImageReader(record.mediaPath).read();
  if (record.kind != QLatin1String("video")) return QImage();
  const std::unique_ptr<platform::IVideoReader> reader =
      platform::openVideoReader(record.mediaPath);
  if (!reader) return QImage();
  const double duration = reader->info().duration;
  const QSize fit(960, 960);
  // Takes a frame slightly into the recording: 8 s gives 0.5, 1.6 s gives 0.4, and anything up to
  // 1 s gives the start. If no frame comes back, the start is tried as well.
  QImage frame = reader->frameAt(duration > 1.0 ? std::min(duration / 4.0, 0.5) : 0.0, fit);
  if (frame.isNull()) frame = reader->frameAt(0, fit);
  return frame;
}

QImage loadOrMakeThumbnail(const QString& dir, const HistoryRecord& record)
{
  // Runs on a pool thread, so it builds its own CaptureHistory from the folder instead of sharing
  // one with the model.
  const CaptureHistory history(dir);
  const QImage stored = history.loadThumbnail(record);
  if (!stored.isNull() || !record.isMedia() || !QFileInfo(record.mediaPath).isFile())
    return stored;
  const QImage thumbnail = CaptureHistory::makeThumbnail(mediaPoster(record));
  // Stored so that the next load finds the picture and need not read the media again.
  if (!thumbnail.isNull()) history.writeThumbnail(record, thumbnail);
  return thumbnail;
}

QPair<qint64, qint64> signature(const HistoryRecord& r)
{
  // Tells whether a cached thumbnail still fits its record: it changes with the edit time or the
  // output size. Width and height share one number, so 1920 by 1080 gives 192006840; heights below
  // 100003 cannot collide with another width.
  return {r.editedAt, qint64(r.outSize.width()) * 100003 + r.outSize.height()};
}

}  // namespace

HistoryModel::HistoryModel(const QString& historyDir, QObject* parent)
    : QAbstractListModel(parent), m_historyDir(historyDir)
{
}

HistoryModel::~HistoryModel() = default;

void HistoryModel::setRecords(const QList<HistoryRecord>& records)
{
  beginResetModel();
  // Must be gathered before m_records is replaced. Records with an unchanged signature keep their
  // thumbnails across the reset; for changed ones the picture and the pending mark go, so the next
  // request loads anew.
  QHash<qint64, QPair<qint64, qint64>> old;
  old.reserve(m_records.size());
  for (const HistoryRecord& r : m_records) old.insert(r.id, signature(r));
  for (const HistoryRecord& r : records) {
    const auto it = old.constFind(r.id);
    if (it != old.constEnd() && *it != signature(r)) {
      m_thumbnails.remove(r.id);
      m_pending.remove(r.id);
    }
  }
  m_records = records;
  // Failed icon lookups are cached too, so this also gives them another try after each reset.
  m_appIcons.clear();
  m_rows.clear();
  m_recordRows.clear();
  m_headers.clear();
  m_days.clear();
  m_indexById.clear();
  m_rows.reserve(records.size() + 8);
  m_recordRows.reserve(records.size());
  m_indexById.reserve(records.size());

  const QDate today = QDate::currentDate();
  int prevKey = -1;
  for (int i = 0; i < m_records.size(); ++i) {
    const HistoryRecord& r = m_records.at(i);
    const QDateTime shown = r.activityTime();
    const HistoryDateGroup group = historyDateGroup(shown, today);
    int headerRow = -1;
    // Only neighbours are compared, so the input must keep each group together or its heading
    // repeats. The emptiness test gives the first record a heading whatever its key. Two records
    // in one group and one in the next give heading, record, record, heading, record, with
    // m_recordRows holding 1, 2 and 4.
    if (group.key != prevKey || m_headers.isEmpty()) {
      headerRow = int(m_rows.size());
      m_headers.append({group.label, headerRow, 0});
      m_rows.append({-1, group.label});
      prevKey = group.key;
    }
    ++m_headers.last().count;
    const int row = int(m_rows.size());
    m_recordRows.append(row);
    const QDate day = shown.date();
    // A group can span several days, so a run may start without a heading. Its anchor is then its
    // own first row; otherwise it is the heading just above.
    if (m_days.isEmpty() || m_days.last().day != day)
      m_days.append({day, row, headerRow >= 0 ? headerRow : row, 0});
    ++m_days.last().count;
    m_rows.append({i, QString()});
    m_indexById.insert(r.id, i);
  }
  endResetModel();
}

const HistoryRecord* HistoryModel::recordAt(int row) const
{
  // Null for headings as well as rows out of range. The pointer leads into m_records, so it must
  // not be kept across setRecords.
  if (row < 0 || row >= m_rows.size()) return nullptr;
  const int i = m_rows.at(row).recordIndex;
  return i < 0 ? nullptr : &m_records.at(i);
}

bool HistoryModel::isHeader(int row) const
{
  return row >= 0 && row < m_rows.size() && m_rows.at(row).recordIndex < 0;
}

QString HistoryModel::headerLabel(int row) const
{
  return isHeader(row) ? m_rows.at(row).label : QString();
}

int HistoryModel::headerCount(int row) const
{
  for (const Header& h : m_headers)
    if (h.row == row) return h.count;
  return 0;
}

int HistoryModel::indexOf(qint64 id) const
{
  return m_indexById.value(id, -1);
}

int HistoryModel::rowOf(qint64 id) const
{
  const int i = indexOf(id);
  return i < 0 ? -1 : m_recordRows.at(i);
}

QPixmap HistoryModel::thumbnail(const HistoryRecord& record)
{
  const auto it = m_thumbnails.constFind(record.id);
  if (it != m_thumbnails.constEnd()) return *it;
  // Returns an empty pixmap at once while the load runs; the pending set keeps repeated requests
  // for one card from queuing more jobs.
  if (!m_pending.contains(record.id)) {
    m_pending.insert(record.id);
    QPointer<HistoryModel> self(this);
    const QString dir = m_historyDir;
    const HistoryRecord copy = record;
    // Only the GUI thread may ask the guard whether the model still exists.
    historyThumbnailPool()->start([self, dir, copy] {
      const QImage image = loadOrMakeThumbnail(dir, copy);
      const qint64 id = copy.id;
      // Posted to the application object because the model may be destroyed before the worker
      // finishes.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [self, id, image] {
            if (self) self->thumbnailReady(id, image);
          },
          Qt::QueuedConnection);
    });
  }
  return QPixmap();
}

void HistoryModel::thumbnailReady(qint64 id, const QImage& image)
{
  m_pending.remove(id);
  if (m_thumbnails.size() > ThumbnailCacheLimit) m_thumbnails.clear();
  // A failed load is stored as a one-pixel pixmap, so it counts as answered and is not retried on
  // every request.
  m_thumbnails.insert(id, image.isNull() ? QPixmap(1, 1) : QPixmap::fromImage(image));
  const int row = rowOf(id);
  // The record may have left the list while its picture loaded; the picture stays cached, but
  // there is no row to repaint.
  if (row >= 0) {
    const QModelIndex idx = index(row, 0);
    emit dataChanged(idx, idx, {});
  }
}

QPixmap HistoryModel::appIcon(const QString& app)
{
  if (app.isEmpty()) return QPixmap();
  const auto it = m_appIcons.constFind(app);
  if (it != m_appIcons.constEnd()) return *it;
  // Read on the calling thread, unlike thumbnails, and at most once per application name between
  // resets.
  const QImage image = CaptureHistory(m_historyDir).appIcon(app);
  const QPixmap pixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
  m_appIcons.insert(app, pixmap);
  return pixmap;
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
  // Headings have no record, so they return nothing for any role, including the id.
  const HistoryRecord* r = index.isValid() ? recordAt(index.row()) : nullptr;
  if (!r) return {};
  if (role == IdRole) return QVariant::fromValue<qint64>(r->id);
  if (role != Qt::ToolTipRole) return {};
  QStringList lines{r->activityTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
  if (!r->sourceApp.isEmpty())
    lines << (r->sourceTitle.isEmpty() ? r->sourceApp
                                       : r->sourceApp + QStringLiteral(" · ") + r->sourceTitle);
  if (!r->sourceUrl.isEmpty()) lines << r->sourceUrl;
  if (!r->note.isEmpty()) lines << r->note;
  return lines.join(QLatin1Char('\n'));
}

Qt::ItemFlags HistoryModel::flags(const QModelIndex& index) const
{
  // Leaving out the selectable and drag flags keeps headings from being selected or dragged out
  // with the cards.
  if (index.isValid() && recordAt(index.row()))
    return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
  return Qt::ItemIsEnabled;
}

}  // namespace dravik::ui

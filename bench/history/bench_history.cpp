// Times the history store on a library of 10,000 records: cold and cached loads, sorted reads,
// adding, updating, tag counting, size summing and pruning by age and by size; then the index
// reader on one 40 MB record (annotations with their undo snapshots) against QJsonDocument.
// Usage: bench_history [record count]

#include "history/capturehistory.h"
#include "history/historyindexparser.h"
#include "history/historymutex.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using dravik::CaptureHistory;
using dravik::HistoryRecord;

namespace {

// Size of the filler written as each record's image. The bytes are all 'x', so no file decodes as
// a picture; 10,000 records take about 20 MB on disk.
constexpr qint64 kFileBytes = 2048;

double msSince(const QElapsedTimer& t)
{
  return t.nsecsElapsed() / 1e6;
}

// ms is the total for all repeats and is divided here: 50 ms over 20 reads prints as 2.50 ms
// (mean).
void report(const char* what, double ms, int repeats = 1)
{
  std::printf("%-44s %10.2f ms%s\n", what, ms / repeats, repeats > 1 ? " (mean)" : "");
}

// Half of the records are 60 days old, a tenth are favourites and a tenth are tagged.
bool buildLibrary(const QString& folder, int count)
{
  // mkpath also creates the library folder itself, which the temporary directory does not hold
  // yet; the image files below could not be opened without it.
  QDir().mkpath(folder + "/thumbs");
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  const QByteArray bytes(kFileBytes, 'x');
  QJsonArray array;
  for (int i = 0; i < count; ++i) {
    HistoryRecord r;
    // Ids are unique and one minute apart, the newest one minute before now. With 10,000 records
    // the oldest id lies about 7 days back.
    r.id = now - qint64(count - i) * 60000;
    // The first half goes past the 30-day limit that main prunes by, with + i keeping the times
    // distinct. The other half takes its time from the id, at most count / 2 minutes ago, about
    // 3.5 days for 10,000 records.
    r.createdAt = QDateTime::fromMSecsSinceEpoch(i < count / 2 ? now - 60LL * 86400000 + i : r.id);
    r.modifiedAt = r.createdAt.toMSecsSinceEpoch();
    r.uuid = HistoryRecord::newUuid();
    r.imageFile = QStringLiteral("%1.png").arg(r.id);
    r.rect = QRectF(0, 0, 800, 600);
    r.sourceSize = QSize(1920, 1080);
    r.outSize = QSize(800, 600);
    r.annotations = QStringLiteral("[{\"type\":\"rect\",\"x\":10,\"y\":10,\"w\":100,\"h\":50}]");
    r.sourceApp = QStringLiteral("app%1").arg(i % 20);
    r.sourceTitle = QStringLiteral("Window title number %1").arg(i);
    r.ocrText = QStringLiteral("some recognised text of the capture %1").arg(i);
    r.favorite = i % 10 == 0;
    // Remainder 5 keeps tagged records apart from the favourites at remainder 0. i = 5, 15, 25
    // give tag5, tag1, tag4, and seven different tags come up in turn.
    if (i % 10 == 5) r.tags = {QStringLiteral("tag%1").arg(i % 7)};
    array.append(r.toJson());
    QFile f(QDir(folder).filePath(r.imageFile));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return false;
  }
  QFile index(QDir(folder).filePath("index.json"));
  if (!index.open(QIODevice::WriteOnly)) return false;
  const QByteArray json = QJsonDocument(array).toJson(QJsonDocument::Compact);
  std::printf("index.json: %d records, %.1f MiB\n", count, json.size() / 1048576.0);
  return index.write(json) == json.size();
}

// One record far longer than the reader's buffer, between two ordinary ones: the reader must
// stay linear in the size of the file however the record falls across its buffers.
bool benchLargeRecord(const QString& folder)
{
  // Compared with QString sizes, which count UTF-16 units, so the annotation text takes about
  // twice this in memory.
  constexpr qsizetype kRecordBytes = 40 * 1024 * 1024;
  QJsonArray array;
  for (int i = 0; i < 3; ++i) {
    HistoryRecord r;
    r.id = 1000 + i;
    r.uuid = HistoryRecord::newUuid();
    r.imageFile = QStringLiteral("%1.png").arg(r.id);
    r.createdAt = QDateTime::fromMSecsSinceEpoch(1700000000000LL + i);
    if (i == 1) {
      const QString shape =
          QStringLiteral("{\"type\":\"pen\",\"points\":[[10.5,20.25],[11.5,21.25]]},");
      QString text = QStringLiteral("[");
      // The loop can overshoot the target by less than one shape, so this reserve covers the whole
      // text without growing it again.
      text.reserve(kRecordBytes + shape.size());
      while (text.size() < kRecordBytes) text += shape;
      // Drops the comma after the last shape so that the array is valid JSON. The bracket added
      // next restores the length, which therefore still meets the kRecordBytes check after
      // reading.
      text.chop(1);
      text += QLatin1Char(']');
      r.annotations = text;
    }
    array.append(r.toJson());
  }
  const QByteArray json = QJsonDocument(array).toJson(QJsonDocument::Compact);
  const QString path = QDir(folder).filePath("large.json");
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(json) != json.size()) return false;
  // Flushes the buffered bytes before the same path is opened for reading; otherwise the reader
  // could meet a truncated file.
  out.close();
  std::printf("large record: %.1f MiB in one record of an index of 3\n", json.size() / 1048576.0);

  QElapsedTimer t;
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) return false;
  t.start();
  QList<HistoryRecord> records;
  const auto result = dravik::historyjson::readIndexRecords(&in, &records);
  const double single = msSince(t);
  // The figure counts only if the single-pass reader took the file itself and kept the long text.
  // The size test comes before at(1), which needs at least two records.
  if (result != dravik::historyjson::IndexParse::Read || records.size() != 3 ||
      records.at(1).annotations.size() < kRecordBytes) {
    std::fprintf(stderr, "the index reader did not read the large record\n");
    return false;
  }
  report("large record, single-pass reader (from file)", single);

  in.seek(0);
  t.restart();
  // Reading is inside the timed part here too, because the single-pass figure also includes
  // reading from the file.
  const QByteArray bytes = in.readAll();
  QList<HistoryRecord> general;
  for (const QJsonValue& v : QJsonDocument::fromJson(bytes).array())
    general.append(HistoryRecord::fromJson(v.toObject()));
  const double document = msSince(t);
  report("large record, QJsonDocument and fromJson", document);
  std::printf("  ratio single-pass / QJsonDocument: %.2f\n", single / std::max(document, 0.001));
  return general.size() == 3;
}

}  // namespace

int main(int argc, char** argv)
{
  QGuiApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  // Text that is not a number becomes 0, which the count <= 0 test below turns into an error exit.
  const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
  QTemporaryDir tmp;
  const QString folder = tmp.filePath("history");
  if (!tmp.isValid() || count <= 0 || !buildLibrary(folder, count)) {
    std::fprintf(stderr, "cannot build the library\n");
    return 1;
  }

  CaptureHistory history(folder);
  QElapsedTimer t;

  t.start();
  // This must stay the first query on history: a call before it would load the index outside the
  // timer and leave only a cached read to measure.
  const int loaded = history.count();
  report("load, cold (parse index.json)", msSince(t));
  if (loaded != count) {
    std::fprintf(stderr, "loaded %d of %d records\n", loaded, count);
    return 1;
  }

  constexpr int kReads = 20;
  t.restart();
  for (int i = 0; i < kReads; ++i) history.count();
  report("load, cached", msSince(t), kReads);

  t.restart();
  for (int i = 0; i < kReads; ++i) history.records();
  report("records() sorted", msSince(t), kReads);

  // The reader an index goes through when the single-pass one leaves it (an index written by
  // hand in a form that one does not read), on the same text.
  {
    QFile index(history.indexPath());
    if (!index.open(QIODevice::ReadOnly)) return 1;
    const QByteArray json = index.readAll();
    // Started after the file is in memory, so this figure covers parsing and conversion only,
    // unlike the large-record comparison.
    t.restart();
    QList<HistoryRecord> general;
    for (const QJsonValue& v : QJsonDocument::fromJson(json).array())
      general.append(HistoryRecord::fromJson(v.toObject()));
    report("parse, QJsonDocument and fromJson", msSince(t));
  }

  const QImage source = [] {
    QImage img(640, 400, QImage::Format_ARGB32);
    img.fill(Qt::darkCyan);
    return img;
  }();
  // Each call takes the history mutex for one add and releases it on return, so the add timings
  // include the locking. The picture is built beforehand and stays out of them.
  const auto addOne = [&] {
    QMutexLocker lock(&dravik::historyMutex());
    HistoryRecord r;
    r.rect = QRectF(0, 0, 640, 400);
    history.addCapture(r, source, source);
  };
  // The first write after reading the index serialises every record; later writes reuse the
  // text of the records they did not change.
  t.restart();
  // Timed alone so that its full serialisation does not raise the mean of the 20 adds that follow.
  addOne();
  report("addCapture, first write after a cold load", msSince(t));

  constexpr int kAdds = 20;
  t.restart();
  for (int i = 0; i < kAdds; ++i) {
    addOne();
  }
  report("addCapture (640x400, with thumbnail)", msSince(t), kAdds);

  const qint64 someId = history.records().last().id;
  t.restart();
  for (int i = 0; i < kAdds; ++i) {
    QMutexLocker lock(&dravik::historyMutex());
    history.update(someId, [](HistoryRecord& r) { r.note = QStringLiteral("n"); });
  }
  report("update one record", msSince(t), kAdds);

  t.restart();
  const auto tags = history.tagCounts();
  report("tagCounts", msSince(t));

  t.restart();
  // Taken before either prune, since the last line printed reports it as the size before pruning.
  const qint64 bytes = history.totalBytes();
  report("totalBytes", msSince(t));

  QList<qint64> removed;
  t.restart();
  int n = 0;
  {
    QMutexLocker lock(&dravik::historyMutex());
    // The first value is the age limit in days, the second the size limit in bytes; each prune
    // here sets one and leaves the other at zero. The inner block releases the mutex before the
    // report.
    n = history.prune({30, 0}, &removed);
  }
  report("prune by age (30 days)", msSince(t));
  std::printf("  removed %d records\n", n);

  // Half of what the age prune left, not of the original library, and worked out before the timer
  // restarts.
  const qint64 budget = history.totalBytes() / 2;
  t.restart();
  {
    QMutexLocker lock(&dravik::historyMutex());
    n = history.prune({0, budget}, &removed);
  }
  report("prune by size (half the library)", msSince(t));
  std::printf("  removed %d records, %d left, %d tags, %lld bytes before pruning\n", n,
              history.count(), int(tags.size()), static_cast<long long>(bytes));
  // large.json goes beside the history folder, not in it, so it never mixes with the library. A
  // failed read or a wrong record count makes the exit code 1.
  return benchLargeRecord(tmp.path()) ? 0 : 1;
}

// Times the history window on a library of real captures: opening to the first painted grid
// (cold and warm), reloading, searching by each kind of query to a painted grid, scrolling with
// thumbnails cold and cached, switching the layout and opening the viewer.
// Usage: bench_historywindow [record count]
//        bench_historywindow --fixture <folder> [count] [video] [gif]  (writes a sample library)

#include "history/capturehistory.h"
#include "history/window/historymodel.h"
#include "history/window/historywindow.h"
#include "ui/kit/theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cstdio>
#include <ctime>

using dravik::CaptureHistory;
using dravik::HistoryRecord;
using dravik::ui::HistoryWindow;

namespace {

double msSince(const QElapsedTimer& t)
{
  return t.nsecsElapsed() / 1e6;
}

// The GUI thread's own processor time: on a busy machine wall time also counts the waits for a
// processor, which say nothing about the window.
double threadCpuMs()
{
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

void report(const char* what, double ms)
{
  std::printf("%-48s %10.2f ms\n", what, ms);
}

QImage sampleImage(int i)
{
  const int w = 320 + (i * 37) % 900, h = 200 + (i * 53) % 600;
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(QColor::fromHsv((i * 29) % 360, 90, 235));
  QPainter p(&image);
  p.setPen(QColor::fromHsv((i * 29 + 180) % 360, 200, 120));
  QFont f = p.font();
  f.setPixelSize(std::max(14, h / 8));
  p.setFont(f);
  p.drawText(image.rect().adjusted(16, 16, -16, -16), Qt::AlignLeft | Qt::TextWordWrap,
             QStringLiteral("Capture %1\n发票 总额 %2 元").arg(i).arg(100 + i * 7));
  p.fillRect(QRect(w / 2, h / 2, w / 3, h / 4), QColor::fromHsv((i * 71) % 360, 160, 200));
  return image;
}

// Records over the last 40 days, a few favourites and tagged ones, from a handful of programs.
void buildLibrary(const QString& folder, int count, const QString& video, const QString& gif)
{
  static const char* const apps[] = {"Firefox", "Terminal", "Files", "LibreOffice", ""};
  static const char* const tags[] = {"work", "invoice", "bug", "design"};
  CaptureHistory history(folder);
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  for (int i = 0; i < count; ++i) {
    const QImage image = sampleImage(i);
    HistoryRecord r;
    r.uuid = HistoryRecord::newUuid();
    r.rect = QRectF(QPointF(0, 0), QSizeF(image.size()));
    r.sourceApp = QString::fromLatin1(apps[i % 5]);
    r.sourceTitle = QStringLiteral("Window %1").arg(i);
    if (i % 3 == 0) r.sourceUrl = QStringLiteral("https://example.org/page/%1").arg(i);
    r.favorite = i % 7 == 0;
    if (i % 4 == 1) r.tags = {QString::fromLatin1(tags[(i / 4) % 4])};
    const HistoryRecord stored = history.addCapture(r, image, image);
    // Spread the captures over time (newest last added).
    const qint64 when = now - qint64(count - i) * (40LL * 86400000 / std::max(count, 1));
    history.update(stored.id, [when](HistoryRecord& rec) {
      rec.createdAt = QDateTime::fromMSecsSinceEpoch(when);
      rec.ocrState = QString();
    });
  }
  const auto media = [&](const QString& path, const char* kind, qint64 ms) {
    if (path.isEmpty()) return;
    HistoryRecord r;
    r.uuid = HistoryRecord::newUuid();
    r.kind = QString::fromLatin1(kind);
    r.mediaPath = QFileInfo(path).absoluteFilePath();
    r.sourceTitle = QStringLiteral("Demo %1").arg(QString::fromLatin1(kind));
    r.durationMs = ms;
    r.outSize = QSize(320, 240);
    history.addMedia(r, sampleImage(kind[0]));
  };
  media(video, "video", 3000);
  media(gif, "gif", 2000);
}

void settle(int ms)
{
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

void paintGrid(QListView* grid)
{
  grid->viewport()->repaint();
}

void grabTo(QWidget* window, const QString& path)
{
  settle(400);
  dravik::ui::historyThumbnailPool()->waitForDone(3000);
  settle(300);
  window->grab().save(path);
}

// Pictures of the window's states on a library, for looking at.
void takeShots(const QString& library, const QString& out)
{
  QDir().mkpath(out);
  HistoryWindow window(library, dravik::ui::lightTheme());
  window.resize(1280, 800);
  window.show();
  grabTo(&window, out + "/grid.png");
  window.setLayoutMode(1);
  grabTo(&window, out + "/justified.png");
  window.setLayoutMode(2);
  grabTo(&window, out + "/list.png");
  window.setLayoutMode(0);
  const QList<HistoryRecord> records = CaptureHistory(library).records();
  QList<qint64> ids;
  for (int i = 2; i < 5 && i < records.size(); ++i) ids << records.at(i).id;
  window.selectIds(ids);
  grabTo(&window, out + "/batch.png");
  window.selectIds({});
  window.setTheme(dravik::ui::darkTheme());
  grabTo(&window, out + "/dark.png");
  window.setTheme(dravik::ui::lightTheme());
  for (const HistoryRecord& r : records) {
    const QString name = r.isImage() ? QStringLiteral("viewer-image")
                                     : QStringLiteral("viewer-") + r.kind;
    if (QFileInfo::exists(out + "/" + name + ".png")) continue;
    window.openViewer(r.id);
    grabTo(&window, out + "/" + name + ".png");
  }
  window.closeViewer();
  window.setSearchText(QStringLiteral("#invoice"));
  grabTo(&window, out + "/search-tag.png");
  QTemporaryDir empty;
  HistoryWindow emptyWindow(empty.path(), dravik::ui::lightTheme());
  emptyWindow.resize(1100, 700);
  emptyWindow.show();
  grabTo(&emptyWindow, out + "/empty.png");
}

// A large library written directly: each record's image and real thumbnail, then the index once
// (adding 10,000 records one by one rewrites the index 10,000 times).
void buildLargeLibrary(const QString& folder, int count)
{
  static const char* const apps[] = {"Firefox", "Terminal", "Files", "LibreOffice", ""};
  CaptureHistory history(folder);
  QDir().mkpath(folder + "/thumbs");
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  QJsonArray array;
  for (int i = 0; i < count; ++i) {
    HistoryRecord r;
    r.id = now - qint64(count - i) * 1000;
    r.createdAt = QDateTime::fromMSecsSinceEpoch(now - qint64(count - i) * 400000);
    r.modifiedAt = r.createdAt.toMSecsSinceEpoch();
    r.uuid = HistoryRecord::newUuid();
    r.imageFile = QStringLiteral("%1.png").arg(r.id);
    const QImage image = sampleImage(i).scaled(240, 160, Qt::KeepAspectRatio);
    r.rect = QRectF(QPointF(0, 0), QSizeF(image.size()));
    r.sourceSize = image.size();
    r.outSize = image.size();
    r.sourceApp = QString::fromLatin1(apps[i % 5]);
    r.sourceTitle = QStringLiteral("Window %1").arg(i);
    r.ocrText = QStringLiteral("发票 总额 %1 元 capture text").arg(i);
    r.ocrState = QStringLiteral("done");
    r.favorite = i % 10 == 0;
    if (i % 10 == 5) r.tags = {QStringLiteral("tag%1").arg(i % 7)};
    // Thumbnails are what the grid reads; full images only for a sample, to keep writing quick.
    if (i % 10 == 0) image.save(folder + "/" + r.imageFile, "PNG");
    history.writeThumbnail(r, CaptureHistory::makeThumbnail(image));
    array.append(r.toJson());
  }
  QFile index(folder + "/index.json");
  if (index.open(QIODevice::WriteOnly)) index.write(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

}  // namespace

int main(int argc, char** argv)
{
  // As the program does: one read of the zone file, not one per time conversion.
  if (qEnvironmentVariableIsEmpty("TZ") && QFile::exists(QStringLiteral("/etc/localtime")))
    qputenv("TZ", ":/etc/localtime");
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  const QStringList args = app.arguments();
  if (args.size() >= 3 && args.at(1) == QLatin1String("--fixture")) {
    buildLibrary(args.at(2), args.size() > 3 ? args.at(3).toInt() : 40, args.value(4),
                 args.value(5));
    std::printf("wrote %d records to %s\n", CaptureHistory(args.at(2)).count(),
                qPrintable(args.at(2)));
    return 0;
  }
  if (args.size() >= 4 && args.at(1) == QLatin1String("--shots")) {
    takeShots(args.at(2), args.at(3));
    return 0;
  }
  // "--library <folder>" times an existing library (written once with "--large <folder> n").
  if (args.size() >= 4 && args.at(1) == QLatin1String("--large")) {
    buildLargeLibrary(args.at(2), args.at(3).toInt());
    return 0;
  }
  const bool existing = args.size() >= 3 && args.at(1) == QLatin1String("--library");
  const int count = existing ? 0 : args.size() > 1 ? args.at(1).toInt() : 10000;
  QTemporaryDir tmp;
  const QString folder = existing ? args.at(2) : tmp.path();
  struct Dir {
    QString p;
    QString path() const { return p; }
  } dir{folder};
  QElapsedTimer t;
  t.start();
  if (!existing) buildLargeLibrary(dir.path(), count);
  std::printf("library of %d records ready in %.0f ms\n\n", CaptureHistory(folder).count(),
              msSince(t));

  // "--scroll-only" after the library skips to the scrolling passes (for a profiler).
  const bool scrollOnly = args.contains(QStringLiteral("--scroll-only"));
  const dravik::ui::Theme theme = dravik::ui::lightTheme();
  for (const char* pass : {"cold", "warm"}) {
    if (scrollOnly) break;
    t.restart();
    auto* window = new HistoryWindow(dir.path(), theme);
    window->show();
    auto* grid = window->findChild<QListView*>(QStringLiteral("historyGrid"));
    paintGrid(grid);
    report(qPrintable(QStringLiteral("open to first painted grid (%1)").arg(pass)), msSince(t));
    delete window;
  }

  HistoryWindow window(dir.path(), theme);
  window.resize(1400, 900);
  window.show();
  auto* grid = window.findChild<QListView*>(QStringLiteral("historyGrid"));
  paintGrid(grid);
  t.restart();
  window.reload();
  paintGrid(grid);
  report("reload to painted grid", msSince(t));

  const QList<QPair<const char*, QString>> queries{
      {"search: free text", QStringLiteral("window 12")},
      {"search: #tag", QStringLiteral("#invoice")},
      {"search: app:", QStringLiteral("app:fire")},
      {"search: is:fav", QStringLiteral("is:fav")},
      {"search: recognised text term", QStringLiteral("发票")},
      {"search: no match", QStringLiteral("zzzznothing")},
      {"search: cleared", QString()}};
  for (const auto& q : queries) {
    if (scrollOnly) break;
    t.restart();
    window.setSearchText(q.second);
    paintGrid(grid);
    report(q.first, msSince(t));
  }

  const auto scrollPass = [&](const char* label) {
    QScrollBar* bar = grid->verticalScrollBar();
    bar->setValue(0);
    double worst = 0, total = 0, worstCpu = 0, totalCpu = 0;
    int frames = 0;
    for (int y = 0; y < std::min(bar->maximum(), 12000); y += 120) {
      QApplication::processEvents();
      QElapsedTimer f;
      f.start();
      const double cpu = threadCpuMs();
      bar->setValue(y);
      paintGrid(grid);
      const double ms = msSince(f), cpuMs = threadCpuMs() - cpu;
      worst = std::max(worst, ms);
      total += ms;
      worstCpu = std::max(worstCpu, cpuMs);
      totalCpu += cpuMs;
      ++frames;
    }
    std::printf("%-48s mean %6.2f ms, worst %6.2f ms over %d frames\n", label,
                frames ? total / frames : 0.0, worst, frames);
    std::printf("%-48s mean %6.2f ms, worst %6.2f ms (GUI thread CPU)\n", "",
                frames ? totalCpu / frames : 0.0, worstCpu);
  };
  // A fresh window has no thumbnails in memory: the first pass asks for them while scrolling.
  settle(100);
  grid->doItemsLayout();
  scrollPass("scroll, thumbnails cold");
  // Let the requested thumbnails arrive, then scroll the same range again.
  for (int i = 0; i < 40; ++i) {
    dravik::ui::historyThumbnailPool()->waitForDone();
    settle(25);
  }
  scrollPass("scroll, thumbnails cached");
  scrollPass("scroll, cards drawn before");
  if (scrollOnly) {
    dravik::ui::drainHistoryThumbnailPool(5000);
    return 0;
  }

  for (const int mode : {1, 2, 0}) {
    t.restart();
    window.setLayoutMode(mode);
    paintGrid(grid);
    report(qPrintable(QStringLiteral("layout switch to %1").arg(mode)), msSince(t));
  }
  const QList<HistoryRecord> records = CaptureHistory(dir.path()).records();
  t.restart();
  window.openViewer(records.first().id);
  QApplication::processEvents();
  report("viewer open (thumbnail shown)", msSince(t));
  dravik::ui::drainHistoryThumbnailPool(5000);
  return 0;
}

// Scrolling capture end to end: synthetic pages cut into frames at known scroll offsets,
// stitched, and compared with the page region that was scrolled over.

#include "capture/stitch/longcapturestitcher.h"
#include "capture/stitch/stitchmatcher.h"
#include "syntheticpage.h"
#include "testkit/testkit.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QtTest>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>

using namespace dravik;
using namespace dravik::testing;

namespace {

struct Scenario {
  PageOptions page;
  FrameLayout layout;
  QList<double> scrolls;
  QRect region;  // in frame pixels; empty means the whole frame
  double pixelRatio = 1.0;
  // Frames over which a menu is open: the view shows its panel of items from frame row menuTop
  // down.
  QList<int> covered;
  int menuTop = 0;
  int menuGrey = 236;
};

QImage frameAt(const QImage& page, const Scenario& s, int index)
{
  QImage frame = makeFrame(page, s.layout, s.scrolls[index], index);
  if (s.covered.contains(index)) {
    // The menu's items are lines of the page's first view, so that they look like content
    // found far above.
    QPainter p(&frame);
    const QRect panel(0, s.menuTop, frame.width(), frame.height() - s.menuTop);
    p.fillRect(panel, QColor(s.menuGrey, s.menuGrey, s.menuGrey));
    p.setPen(QColor(150, 150, 150));
    p.drawRect(panel.adjusted(0, 0, -1, -1));
    for (int k = 0; k < 12 && s.menuTop + 12 + 38 * k < frame.height(); ++k)
      p.drawImage(QPoint(16, s.menuTop + 12 + 38 * k), page,
                  QRect(16, 40 + 36 * k, frame.width() - 32, 18));
  }
  frame.setDevicePixelRatio(s.pixelRatio);
  return frame;
}

QRectF logicalRegion(const QImage& page, const Scenario& s)
{
  const QRect r =
      s.region.isEmpty() ? QRect(0, 0, page.width(), s.layout.viewportHeight) : s.region;
  return QRectF(r.x() / s.pixelRatio, r.y() / s.pixelRatio, r.width() / s.pixelRatio,
                r.height() / s.pixelRatio);
}

QImage stitch(LongCaptureStitcher& stitcher, const QImage& page, const Scenario& s)
{
  if (!stitcher.start(frameAt(page, s, 0), logicalRegion(page, s))) return QImage();
  for (int i = 1; i < s.scrolls.size(); ++i) stitcher.addFrame(frameAt(page, s, i));
  return stitcher.compose();
}

// The matcher's verdict on every frame after the first: the whole-row offset and the shift.
struct Placement {
  int status = -1;
  int offset = 0;
  double subRow = 0.0;
};

QList<Placement> placements(const QImage& page, const Scenario& s)
{
  const QRect r =
      s.region.isEmpty() ? QRect(0, 0, page.width(), s.layout.viewportHeight) : s.region;
  StitchMatcher matcher;
  const QImage first = frameAt(page, s, 0).convertToFormat(QImage::Format_RGBA8888);
  matcher.begin(first.constBits(), first.width(), first.height(), r.x(), r.y(), r.width(),
                r.height());
  QList<Placement> out;
  for (int i = 1; i < s.scrolls.size(); ++i) {
    const QImage f = frameAt(page, s, i).convertToFormat(QImage::Format_RGBA8888);
    FrameMatch m;
    matcher.matchFrame(m, f.constBits());
    out.append({m.status, m.offset, m.subRow});
  }
  return out;
}

QImage masked(QImage image, const QRect& area)
{
  image = image.convertToFormat(QImage::Format_ARGB32);
  image.setDevicePixelRatio(1.0);
  if (!area.isEmpty()) {
    QPainter p(&image);
    p.fillRect(area, Qt::magenta);
  }
  return image;
}

QList<double> steps(double from, double to, double step)
{
  QList<double> out;
  for (double y = from; step > 0 ? y <= to : y >= to; y += step) out << y;
  return out;
}

// The preview of a stitched image by its sampling rule: each preview pixel is the rounded mean
// of up to 3 x 3 evenly spread pixels of the full image.
QImage sampledDown(const QImage& full, const QSize& size)
{
  const QImage src = full.convertToFormat(QImage::Format_ARGB32);
  const int width = src.width(), height = src.height();
  const int sy = std::min(3, std::max(1, height / size.height()));
  const int sx = std::min(3, std::max(1, width / size.width()));
  QImage out(size, QImage::Format_ARGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      unsigned sum[4] = {0, 0, 0, 0};
      for (int ky = 0; ky < sy; ++ky) {
        const int row = std::min(height - 1, int((y + (ky + 0.5) / sy) * height / size.height()));
        for (int kx = 0; kx < sx; ++kx) {
          const int col = std::min(width - 1, int((x + (kx + 0.5) / sx) * width / size.width()));
          const uchar* p = src.constScanLine(row) + size_t(col) * 4;
          for (int c = 0; c < 4; ++c) sum[c] += p[c];
        }
      }
      const unsigned n = unsigned(sx * sy);
      uchar* o = out.scanLine(y) + size_t(x) * 4;
      for (int c = 0; c < 4; ++c) o[c] = uchar((sum[c] + n / 2) / n);
    }
  }
  return out;
}

qint64 addressSpaceInUse()
{
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return -1;
  return statm.readAll().split(' ').value(0).toLongLong() * sysconf(_SC_PAGESIZE);
}

// Pages a matcher finds hard, each built from the text page so that its rows are known.
enum class Kind { Text, Sparse, Table, Settings, Chat };

QImage hardPage(Kind kind, int width, int height, quint32 seed)
{
  PageOptions o;
  o.width = width;
  o.height = height;
  o.seed = seed;
  o.photos = false;
  o.flatBands = false;
  QImage page = makePage(o);
  QPainter p(&page);
  switch (kind) {
    case Kind::Text:
      break;
    case Kind::Sparse:
      // Paragraphs of 4 to 6 lines with blank stretches of 260 to 400 rows between them.
      for (int y = 560, k = 0; y < height; ++k) {
        const int gap = 260 + (k * 53) % 141;
        p.fillRect(QRect(0, y, width, gap), Qt::white);
        y += gap + 88 + (k % 3) * 22;
      }
      break;
    case Kind::Table: {
      // Identical 36-row table rows between two stretches of text.
      const QImage row = page.copy(0, 600, width, 35);
      for (int y = 560; y + 36 < height - 560; y += 36) {
        p.drawImage(0, y, row);
        p.fillRect(QRect(0, y + 35, width, 1), QColor(200, 200, 200));
      }
      break;
    }
    case Kind::Settings: {
      // 56-row list entries: the same icon and switch in each, a short label that differs.
      const QImage labels = page.copy(0, 600, width, height - 600);
      for (int y = 560, k = 0; y + 56 < height - 560; y += 56, ++k) {
        p.fillRect(QRect(0, y, width, 56), QColor(248, 248, 248));
        p.fillRect(QRect(16, y + 12, 32, 32), QColor(60, 120, 200));
        p.fillRect(QRect(22, y + 18, 20, 20), QColor(250, 250, 250));
        p.fillRect(QRect(width - 80, y + 18, 48, 20), QColor(70, 160, 90));
        p.fillRect(QRect(width - 52, y + 20, 16, 16), Qt::white);
        p.drawImage(QPoint(64, y + 22), labels, QRect(64, k * 22 + 8, 140, 12));
        p.fillRect(QRect(0, y + 55, width, 1), QColor(220, 220, 220));
      }
      break;
    }
    case Kind::Chat: {
      // Bubbles left and right with an identical avatar beside each, blank rows between.
      const QImage text = page.copy(0, 600, width, height - 600);
      p.fillRect(QRect(0, 560, width, height - 1120), Qt::white);
      for (int y = 570, k = 0; y + 120 < height - 560; ++k) {
        const int h = 34 + (k * 29) % 60;
        const bool left = k % 2 == 0;
        const int x = left ? 56 : width / 3;
        p.fillRect(QRect(left ? 12 : width - 44, y, 32, 32), QColor(180, 100, 60));
        p.fillRect(QRect(x, y, width / 2, h),
                   left ? QColor(235, 235, 240) : QColor(200, 235, 200));
        p.drawImage(QPoint(x + 8, y + 8), text,
                    QRect(16, (k * 53) % (height - 800), width / 2 - 16, h - 16));
        y += h + 18 + (k * 7) % 20;
      }
      break;
    }
  }
  return page;
}

}  // namespace

Q_DECLARE_METATYPE(Scenario)
Q_DECLARE_METATYPE(Kind)

class TestLongCaptureStitcher : public QObject {
  Q_OBJECT

 private slots:
  void scrolling_data();
  void scrolling();
  void subRowScrolling_data();
  void subRowScrolling();
  void stickyBarsInsideTheSelection_data();
  void stickyBarsInsideTheSelection();
  void startAndIntake();
  void refusedFrameLeavesTheMotionAlone();
  void sizeLimitStopsAndKeepsTheResult();
  void resolutionChangeStopsAndSaysSo();
  void scrollingUpAndDownKeepsWithinTheLimit();
  void collectedPixelsLimitIsNotCalledAHeight();
  void allocationFailureIsReported();
  void previewIsSmallAndFaithful();
  void previewOfATallNarrowCaptureSamplesTheImage_data();
  void previewOfATallNarrowCaptureSamplesTheImage();
  void composingAndReleasingGivesTheSameImage();
  void hardPages_data();
  void hardPages();
  void picturesThatLoadAfterScrollingIn();
};

void TestLongCaptureStitcher::scrolling_data()
{
  QTest::addColumn<Scenario>("scenario");
  QTest::addColumn<int>("expectedFirstRow");
  QTest::addColumn<int>("expectedRows");
  QTest::addColumn<QList<int>>("rejectedFrames");
  QTest::addColumn<QRect>("ignoredArea");  // in result pixels: content that changes per frame

  Scenario s;
  s.scrolls = steps(0, 3000, 137);
  QTest::newRow("steady steps down") << s << 0 << 2877 + 480 << QList<int>() << QRect();

  s.scrolls = {0, 90, 260, 330, 520, 700, 1010, 1200, 1350, 1700};
  QTest::newRow("uneven steps") << s << 0 << 1700 + 480 << QList<int>() << QRect();

  // A step far larger than the one before is taken when the frame fits exactly; the frame
  // after it overlaps only that one.
  s.scrolls = {0, 40, 260, 400, 560};
  QTest::newRow("a sudden speed-up that fits exactly")
      << s << 0 << 560 + 480 << QList<int>() << QRect();
  s.scrolls = {0, 10, 330, 650, 970, 980, 1300};
  QTest::newRow("large steps after small ones") << s << 0 << 1300 + 480 << QList<int>() << QRect();

  s.scrolls = {0, 150, 150, 300, 300, 300, 450};
  QTest::newRow("repeated frames add nothing") << s << 0 << 450 + 480 << QList<int>() << QRect();

  s.scrolls = {0, 200, 400, 600, 800, 650, 500, 350};
  QTest::newRow("scrolling back up drops what lies below the view")
      << s << 0 << 350 + 480 << QList<int>() << QRect();

  s.scrolls = {3000, 2850, 2700, 2550, 2400, 2250};
  QTest::newRow("scrolling up from the start keeps all it passed")
      << s << 2250 << 750 + 480 << QList<int>() << QRect();

  s.scrolls = {1000, 800, 600, 750, 900, 1100, 700};
  QTest::newRow("up, down past the first view, and up again")
      << s << 600 << 500 + 480 << QList<int>() << QRect();

  s.scrolls = {0, 150, 300, 2500, 2650, 400, 550};
  QTest::newRow("a jump too far is rejected until the view overlaps again")
      << s << 0 << 550 + 480 << QList<int>{3, 4} << QRect();

  // The window around the prediction is 384 rows for 480-row frames; the vote lands 3 rows
  // outside it, so the slice checks look past the window's own margin.
  s.scrolls = {0, 300, 600, 900, 1200, 813};
  QTest::newRow("a step back just past the search window")
      << s << 0 << 1200 + 480 << QList<int>() << QRect();

  Scenario sticky;
  sticky.layout.viewportHeight = 600;
  sticky.layout.headerHeight = 56;
  sticky.layout.footerHeight = 40;
  sticky.region = QRect(0, 56, 640, 504);
  sticky.scrolls = steps(0, 2000, 160);
  QTest::newRow("sticky header and footer outside the selection")
      << sticky << 0 << 1920 + 504 << QList<int>() << QRect();

  Scenario caret;
  caret.layout.cursorOnPage = QRect(300, 700, 3, 18);
  caret.scrolls = steps(0, 2000, 120);
  QTest::newRow("blinking caret in the content")
      << caret << 0 << 1920 + 480 << QList<int>() << caret.layout.cursorOnPage;

  // Slow steps, then a flick: a wide caret blinks inside the 90 rows that the far frame shares
  // with the image, so that frame does not fit exactly at whole rows. Read on the whole overlap
  // (the caret's rows set aside as a part that changed) it fits where it is, and is placed
  // there; were it refused, the frames after it, overlapping only it, would have to confirm it.
  Scenario flick = caret;
  flick.layout.cursorOnPage = QRect(300, 500, 12, 40);
  flick.scrolls = steps(0, 100, 10);
  flick.scrolls << 490 << 790 << 1090;
  QTest::newRow("a flick with a caret in its overlap, then steps on")
      << flick << 0 << 1090 + 480 << QList<int>() << flick.layout.cursorOnPage;
  // The same with the frame after it stepping back by a little: it overlaps only the flick.
  flick.scrolls = steps(0, 100, 10);
  flick.scrolls << 490 << 900 << 860 << 1200;
  QTest::newRow("a flick with a caret in its overlap, then a step back onto it")
      << flick << 0 << 1200 + 480 << QList<int>() << flick.layout.cursorOnPage;
  // Upwards, from the page's end.
  flick.layout.cursorOnPage = QRect(300, 2930, 12, 18);
  flick.scrolls = steps(3000, 2900, -10);
  flick.scrolls << 2510 << 2210 << 1910;
  QTest::newRow("a flick upwards with a caret in its overlap")
      << flick << 1910 << 3000 + 480 - 1910 << QList<int>() << flick.layout.cursorOnPage;

  // Steps that leave 100 to 140 rows of overlap: the most textured rows of each frame (a photo)
  // are new, so a band picked for texture alone has nothing on the image to match.
  Scenario longSteps;
  longSteps.scrolls = steps(0, 4000, 380);
  QTest::newRow("long steps, the most textured rows newly scrolled in")
      << longSteps << 0 << 3800 + 480 << QList<int>() << QRect();
  longSteps.page.seed = 5;
  longSteps.scrolls = steps(0, 4000, 340);
  QTest::newRow("long steps, the most textured rows newly scrolled in, another page")
      << longSteps << 0 << 3740 + 480 << QList<int>() << QRect();

  Scenario inner;
  inner.region = QRect(37, 21, 520, 430);
  inner.scrolls = steps(0, 1500, 110);
  QTest::newRow("selection inside the frame")
      << inner << 0 << 1430 + 430 << QList<int>() << QRect();

  Scenario wide;
  wide.page.width = 1500;
  wide.page.seed = 7;
  wide.scrolls = steps(0, 2400, 190);
  QTest::newRow("wide frames, several pixels per grey cell")
      << wide << 0 << 2280 + 480 << QList<int>() << QRect();

  Scenario hidpi;
  hidpi.pixelRatio = 2.0;
  hidpi.region = QRect(0, 40, 640, 400);
  hidpi.scrolls = steps(0, 1200, 150);
  QTest::newRow("high-density display") << hidpi << 0 << 1200 + 400 << QList<int>() << QRect();
}

void TestLongCaptureStitcher::scrolling()
{
  QFETCH(Scenario, scenario);
  QFETCH(int, expectedFirstRow);
  QFETCH(int, expectedRows);
  QFETCH(QList<int>, rejectedFrames);
  QFETCH(QRect, ignoredArea);

  const QImage page = makePage(scenario.page);
  const int contentTop = scenario.region.isEmpty() ? 0 : scenario.region.y();
  const int contentShift = contentTop - scenario.layout.headerHeight;

  const QList<Placement> found = placements(page, scenario);
  for (int i = 1; i < scenario.scrolls.size(); ++i) {
    const Placement& p = found[i - 1];
    if (rejectedFrames.contains(i)) {
      QVERIFY2(p.status < 0, qPrintable(QStringLiteral("frame %1 was placed").arg(i)));
      continue;
    }
    QVERIFY2(p.status >= 0, qPrintable(QStringLiteral("frame %1 was rejected").arg(i)));
    QCOMPARE(p.offset, int(scenario.scrolls[i] - scenario.scrolls[0]));
    QCOMPARE(p.subRow, 0.0);
  }

  LongCaptureStitcher stitcher;
  const QImage image = stitch(stitcher, page, scenario);
  QVERIFY(!image.isNull());
  QCOMPARE(image.devicePixelRatio(), scenario.pixelRatio);
  QCOMPARE(stitcher.frameCount(), scenario.scrolls.size() - 1);
  QCOMPARE(stitcher.filledRows(), 0);
  QCOMPARE(stitcher.problem(), LongCaptureStitcher::Problem::None);

  const QRect region = scenario.region.isEmpty()
                           ? QRect(0, 0, page.width(), scenario.layout.viewportHeight)
                           : scenario.region;
  const QImage expected =
      page.copy(region.x(), expectedFirstRow + contentShift, region.width(), expectedRows);
  const QRect ignored = ignoredArea.translated(-region.x(), -expectedFirstRow - contentShift);
  QCOMPARE(image.size(), expected.size());
  QCOMPARE(testkit::maxChannelDifference(masked(image, ignored), masked(expected, ignored)), 0);
}

void TestLongCaptureStitcher::subRowScrolling_data()
{
  QTest::addColumn<QList<double>>("scrolls");
  QTest::newRow("half rows") << steps(0, 2000, 100.5);
  QTest::newRow("quarter rows") << steps(0, 2000, 77.25);
  QTest::newRow("mixed fractions") << QList<double>{0, 90.3, 181.7, 250.0, 333.9, 420.45, 515.6};
  QTest::newRow("steps of 90.3") << steps(0, 1000, 90.3);
}

// A smooth-scrolling view shows rows between two page rows; every frame must be placed to
// within half a row and its strips resampled back onto the page grid, so errors never add up.
void TestLongCaptureStitcher::subRowScrolling()
{
  QFETCH(QList<double>, scrolls);
  Scenario s;
  s.scrolls = scrolls;
  const QImage page = makePage(s.page);

  const QList<Placement> found = placements(page, s);
  for (int i = 1; i < scrolls.size(); ++i) {
    QVERIFY2(found[i - 1].status >= 0, qPrintable(QStringLiteral("frame %1").arg(i)));
    // Phase correlation reads small fractions short (a quarter row may read as none), so a
    // frame may sit up to that far off the page grid; never a whole row.
    const double placed = found[i - 1].offset - found[i - 1].subRow;
    QVERIFY2(
        std::fabs(placed - scrolls[i]) < 0.8,
        qPrintable(QStringLiteral("frame %1 at %2, found %3").arg(i).arg(scrolls[i]).arg(placed)));
  }

  LongCaptureStitcher stitcher;
  const QImage image = stitch(stitcher, page, s);
  // The last frame ends between two page rows: either is a right end for the image.
  const double end = scrolls.last() + 480;
  QVERIFY2(image.height() >= std::floor(end) && image.height() <= std::ceil(end),
           qPrintable(QString::number(image.height())));
  const QImage expected = page.copy(0, 0, page.width(), image.height());
  // Hard text edges cannot survive two resamplings exactly; a row out of place would leave
  // a mean difference several times larger than this.
  QVERIFY2(
      testkit::meanChannelDifference(masked(image, {}), expected) < 7.0,
      qPrintable(QString::number(testkit::meanChannelDifference(masked(image, {}), expected))));
}

void TestLongCaptureStitcher::stickyBarsInsideTheSelection_data()
{
  QTest::addColumn<int>("header");
  QTest::addColumn<int>("footer");
  QTest::addColumn<int>("step");
  QTest::newRow("header and footer") << 56 << 40 << 150;
  QTest::newRow("footer only") << 0 << 40 << 170;
  QTest::newRow("header only") << 56 << 0 << 150;
}

// The selection covers a page's sticky bars: the header stays once at the top of the result,
// the footer is left out, and the page between them is stitched without gaps or repeats.
void TestLongCaptureStitcher::stickyBarsInsideTheSelection()
{
  QFETCH(int, header);
  QFETCH(int, footer);
  QFETCH(int, step);
  Scenario s;
  s.layout.viewportHeight = 600;
  s.layout.headerHeight = header;
  s.layout.footerHeight = footer;
  s.scrolls = steps(0, 1800, step);
  const QImage page = makePage(s.page);

  LongCaptureStitcher stitcher;
  const QImage image = stitch(stitcher, page, s);
  QCOMPARE(stitcher.staticFooterRows(), footer);
  for (const auto& entry : stitcher.frameLog()) QVERIFY(entry.frameMatched);

  const int content = 600 - header - footer;
  const int last = int(s.scrolls.last());
  QImage expected(page.width(), header + last + content, QImage::Format_ARGB32);
  {
    QPainter p(&expected);
    p.drawImage(0, 0, makeFrame(page, s.layout, 0, 0), 0, 0, page.width(), header);
    p.drawImage(0, header, page, 0, 0, page.width(), last + content);
  }
  QCOMPARE(image.size(), expected.size());
  QCOMPARE(testkit::maxChannelDifference(masked(image, {}), expected), 0);
}

void TestLongCaptureStitcher::startAndIntake()
{
  QImage frame(200, 100, QImage::Format_ARGB32);
  frame.fill(Qt::gray);
  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.compose().isNull());

  QVERIFY(!stitcher.start(QImage(), QRectF(0, 0, 50, 50)));
  QVERIFY(!stitcher.start(frame, QRectF(0, 0, 0, 50)));
  // Clipped to the frame: 7 pixels wide, and 15 pixels high.
  QVERIFY(!stitcher.start(frame, QRectF(193, 0, 50, 50)));
  QVERIFY(!stitcher.start(frame, QRectF(0, 85, 50, 50)));
  QVERIFY(!stitcher.isStarted());
  QVERIFY(stitcher.start(frame, QRectF(192, 84, 50, 50)));
  QCOMPARE(stitcher.regionSize(), QSize(8, 16));

  QImage hidpi(300, 300, QImage::Format_ARGB32);
  hidpi.fill(Qt::darkCyan);
  hidpi.setDevicePixelRatio(1.5);
  QVERIFY(stitcher.start(hidpi, QRectF(0.3, 0.3, 10, 20)));
  QCOMPARE(stitcher.regionSize(), QSize(15, 30));
  const QImage first = stitcher.compose();
  QCOMPARE(first.size(), QSize(15, 30));
  QCOMPARE(first.devicePixelRatio(), 1.5);
  QCOMPARE(first.pixel(3, 3), QColor(Qt::darkCyan).rgb());
  QCOMPARE(stitcher.filledRows(), 0);

  // A flat frame is offered but not placed; another size is not a frame of this capture.
  stitcher.addFrame(hidpi);
  QCOMPARE(stitcher.frameCount(), 1);
  QVERIFY(!stitcher.frameLog().first().frameMatched);
  QCOMPARE(stitcher.frameLog().first().addedRows, 0);
  QCOMPARE(stitcher.stitchedHeight(), 30);
  stitcher.addFrame(QImage(301, 300, QImage::Format_ARGB32));
  QCOMPARE(stitcher.frameCount(), 1);
  QCOMPARE(stitcher.problem(), LongCaptureStitcher::Problem::ResolutionChanged);

  // Every grab format keeps its colours: opaque 32-bit, with alpha, premultiplied.
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32,
                                QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
    QImage grab(64, 64, format);
    grab.fill(QColor(10, 200, 30, format == QImage::Format_ARGB32 ? 128 : 255));
    QVERIFY(stitcher.start(grab, QRectF(8, 8, 32, 32)));
    const QImage composed = stitcher.compose();
    QCOMPARE(composed.pixel(5, 5),
             qRgba(10, 200, 30, format == QImage::Format_ARGB32 ? 128 : 255));
  }
  // Premultiplied grabs are taken apart as Qt does it, translucent pixels included.
  QImage premultiplied(64, 64, QImage::Format_ARGB32_Premultiplied);
  premultiplied.fill(Qt::white);
  premultiplied.setPixel(20, 20, qPremultiply(qRgba(90, 200, 30, 77)));
  premultiplied.setPixel(21, 20, qRgba(0, 0, 0, 0));
  QVERIFY(stitcher.start(premultiplied, QRectF(8, 8, 32, 32)));
  const QImage unpremultiplied = premultiplied.convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(stitcher.compose().pixel(12, 12), unpremultiplied.pixel(20, 20));
  QCOMPARE(stitcher.compose().pixel(13, 12), unpremultiplied.pixel(21, 20));

  stitcher.reset();
  QVERIFY(!stitcher.isStarted());
  QVERIFY(stitcher.compose().isNull());
  QCOMPARE(stitcher.stitchedHeight(), 0);
}

// A frame that lies far from the motion so far and does not fit there (a menu drops open over
// most of the view) is refused, and its step must not become the pace that the next frames
// are judged by.
void TestLongCaptureStitcher::refusedFrameLeavesTheMotionAlone()
{
  Scenario s;
  s.scrolls = {0, 20, 40, 340, 60, 80};
  const QImage page = makePage(s.page);
  StitchMatcher matcher;
  const QImage first = frameAt(page, s, 0).convertToFormat(QImage::Format_RGBA8888);
  matcher.begin(first.constBits(), first.width(), first.height(), 0, 0, first.width(), 480);
  QList<int> statuses;
  for (int i = 1; i < s.scrolls.size(); ++i) {
    QImage f = frameAt(page, s, i).convertToFormat(QImage::Format_RGBA8888);
    if (i == 3) QPainter(&f).fillRect(QRect(0, 80, 640, 400), QColor(250, 250, 250));
    FrameMatch m;
    matcher.matchFrame(m, f.constBits());
    statuses << m.status;
    if (i == 3)
      QCOMPARE(matcher.search.lastStep, 20);
    else
      QCOMPARE(m.offset, int(s.scrolls[i]));
  }
  QVERIFY2(statuses[2] < 0, "the covered frame was placed");
  QCOMPARE(statuses[3], 1);
  QCOMPARE(statuses[4], 1);
}

void TestLongCaptureStitcher::sizeLimitStopsAndKeepsTheResult()
{
  Scenario s;
  s.scrolls = steps(0, 3000, 150);
  const QImage page = makePage(s.page);
  const qint64 rowBytes = qint64(page.width()) * 4;
  LongCaptureStitcher stitcher;
  // Room for the first frame and four steps of 150 rows, not for a fifth step.
  stitcher.setMemoryLimit(rowBytes * (480 + 4 * 150 + 480 - 1));
  const QImage image = stitch(stitcher, page, s);

  QCOMPARE(stitcher.problem(), LongCaptureStitcher::Problem::SizeLimit);
  QVERIFY(stitcher.problemText().contains(QString::number(480 + 4 * 150)));
  QCOMPARE(stitcher.frameCount(), 4);
  QVERIFY(stitcher.collectedBytes() <= stitcher.memoryLimit());
  QCOMPARE(image.size(), QSize(page.width(), 480 + 4 * 150));
  QCOMPARE(testkit::maxChannelDifference(masked(image, {}), page.copy(0, 0, page.width(), 1080)),
           0);
}

// Frames of another size (the display's resolution changed) cannot be matched: the capture
// keeps what it has and says why it stopped growing.
void TestLongCaptureStitcher::resolutionChangeStopsAndSaysSo()
{
  Scenario s;
  s.scrolls = steps(0, 600, 150);
  const QImage page = makePage(s.page);
  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(frameAt(page, s, 0), logicalRegion(page, s)));
  stitcher.addFrame(frameAt(page, s, 1));
  stitcher.addFrame(frameAt(page, s, 2));
  QCOMPARE(stitcher.problem(), LongCaptureStitcher::Problem::None);
  stitcher.addFrame(frameAt(page, s, 3).scaled(800, 600));
  QCOMPARE(stitcher.problem(), LongCaptureStitcher::Problem::ResolutionChanged);
  QVERIFY(!stitcher.problemText().isEmpty());
  stitcher.addFrame(frameAt(page, s, 4));
  QCOMPARE(stitcher.frameCount(), 2);
  const QImage image = stitcher.compose();
  QCOMPARE(image.size(), QSize(page.width(), 300 + 480));
  QCOMPARE(testkit::maxChannelDifference(masked(image, {}), page.copy(0, 0, page.width(), 780)),
           0);
}

// Going back up and down over the same rows again and again collects them anew each time;
// what was taken back must be given up, or the limit stops a capture whose page is nowhere
// near that tall.
void TestLongCaptureStitcher::scrollingUpAndDownKeepsWithinTheLimit()
{
  Scenario s;
  // Steps back up unlike the steps down, so that the canvas is cut inside strips too.
  s.scrolls = {0};
  for (int trip = 0; trip < 6; ++trip) {
    s.scrolls << steps(150, 1200, 150) << steps(1070, 160, -130) << 0.0;
  }
  s.scrolls << steps(150, 1500, 150);
  const QImage page = makePage(s.page);
  const qint64 rowBytes = qint64(page.width()) * 4;
  LongCaptureStitcher stitcher;
  // Room for the page's rows and a frame more, far less than six trips collect.
  stitcher.setMemoryLimit(rowBytes * (1500 + 480 + 480 + 64));
  const QImage image = stitch(stitcher, page, s);

  QCOMPARE(stitcher.problem(), LongCaptureStitcher::Problem::None);
  QCOMPARE(stitcher.frameCount(), s.scrolls.size() - 1);
  for (const auto& entry : stitcher.frameLog()) QVERIFY(entry.frameMatched);
  QVERIFY(stitcher.collectedBytes() <= rowBytes * (1500 + 480 + 64));
  QCOMPARE(stitcher.filledRows(), 0);
  QCOMPARE(image.size(), QSize(page.width(), 1500 + 480));
  QCOMPARE(testkit::maxChannelDifference(masked(image, {}), page.copy(0, 0, page.width(), 1980)),
           0);
}

// When the collected pixels rather than the stitched height reach the limit, the message must
// not name a height the image never came near.
void TestLongCaptureStitcher::collectedPixelsLimitIsNotCalledAHeight()
{
  Scenario s;
  s.scrolls = {0, 150, 300, 450, 320, 190, 60, 210, 360};
  const QImage page = makePage(s.page);
  const qint64 rowBytes = qint64(page.width()) * 4;
  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(frameAt(page, s, 0), logicalRegion(page, s)));
  for (int i = 1; i < s.scrolls.size() - 1; ++i) stitcher.addFrame(frameAt(page, s, i));
  QCOMPARE(stitcher.stitchedHeight(), 210 + 480);
  // The rows kept past a cut for resampling count as collected, not as height.
  const qint64 collected = stitcher.collectedBytes();
  QVERIFY2(collected > rowBytes * stitcher.stitchedHeight(),
           qPrintable(QString::number(collected)));
  stitcher.setMemoryLimit(rowBytes * (stitcher.stitchedHeight() + 480));
  stitcher.addFrame(frameAt(page, s, s.scrolls.size() - 1));

  QCOMPARE(stitcher.problem(), LongCaptureStitcher::Problem::SizeLimit);
  QVERIFY(!stitcher.problemText().isEmpty());
  QVERIFY2(!stitcher.problemText().contains(QString::number(stitcher.stitchedHeight())),
           qPrintable(stitcher.problemText()));
  QVERIFY(!stitcher.problemText().contains(QStringLiteral("像素")));
}

// Without address space left, composing must say that memory ran out instead of handing back
// a null image that reads as "nothing was stitched".
void TestLongCaptureStitcher::allocationFailureIsReported()
{
#if defined(__SANITIZE_ADDRESS__)
  QSKIP(
      "AddressSanitizer reserves terabytes of shadow memory: an address-space limit cannot "
      "be set just above what the process uses");
#endif
  // Free heap left by the tests before this one can hold the picture without new address
  // space, so the limit would prove nothing: the check runs in a fresh process of this program.
  if (qEnvironmentVariableIsEmpty("DRAVIK_TEST_FRESH_PROCESS")) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DRAVIK_TEST_FRESH_PROCESS"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("allocationFailureIsReported")});
    QVERIFY(child.waitForFinished(120000));
    const QByteArray out = child.readAll();
    if (out.contains("SKIP   : TestLongCaptureStitcher::allocationFailureIsReported"))
      QSKIP(out.constData());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, out.constData());
    return;
  }
  Scenario s;
  s.page.width = 1600;
  s.scrolls = steps(0, 2400, 200);
  const QImage page = makePage(s.page);
  // Large blocks straight from the system, so that a freed frame cannot be handed back
  // for the image without new address space.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  LongCaptureStitcher stitcher;
  const QImage first = stitch(stitcher, page, s);
  QVERIFY(!first.isNull());
  QCOMPARE(stitcher.problem(), LongCaptureStitcher::Problem::None);

  const qint64 inUse = addressSpaceInUse();
  if (inUse <= 0) QSKIP("cannot read the process's address space size");
  rlimit saved{};
  QVERIFY(getrlimit(RLIMIT_AS, &saved) == 0);
  // The stitched image needs about 18 MB; leave far less than that.
  rlimit tight = saved;
  tight.rlim_cur = rlim_t(inUse + 4 * 1024 * 1024);
  if (setrlimit(RLIMIT_AS, &tight) != 0) QSKIP("cannot lower the address-space limit here");
  const QImage image = stitcher.compose();
  setrlimit(RLIMIT_AS, &saved);

  QVERIFY(image.isNull());
  QCOMPARE(stitcher.problem(), LongCaptureStitcher::Problem::OutOfMemory);
  QVERIFY(!stitcher.problemText().isEmpty());
}

void TestLongCaptureStitcher::previewIsSmallAndFaithful()
{
  Scenario s;
  s.scrolls = steps(0, 4000, 200);
  s.pixelRatio = 2.0;
  const QImage page = makePage(s.page);
  LongCaptureStitcher stitcher;
  const QImage full = stitch(stitcher, page, s);
  const QImage preview = stitcher.composePreview(QSize(264, 800));

  QVERIFY(!preview.isNull());
  QVERIFY(preview.width() <= 264 && preview.height() <= 800);
  // Same logical size as the full image, so the preview panel keeps the image's aspect.
  QVERIFY(std::fabs(preview.width() / preview.devicePixelRatio() -
                    full.width() / full.devicePixelRatio()) < 1.0);
  QVERIFY(std::fabs(preview.height() / preview.devicePixelRatio() -
                    full.height() / full.devicePixelRatio()) < 8.0);
  QImage reference =
      masked(full, {}).scaled(preview.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QVERIFY(testkit::meanChannelDifference(masked(preview, {}), reference) < 20.0);

  QVERIFY(stitcher.composePreview(QSize(0, 10)).isNull());
  const QImage notShrunk = stitcher.composePreview(QSize(5000, 50000));
  QCOMPARE(notShrunk.size(), full.size());
  QCOMPARE(testkit::maxChannelDifference(masked(notShrunk, {}), masked(full, {})), 0);
}

void TestLongCaptureStitcher::previewOfATallNarrowCaptureSamplesTheImage_data()
{
  QTest::addColumn<QRect>("region");
  QTest::addColumn<QList<double>>("scrolls");
  QTest::addColumn<QSize>("maxSize");
  QTest::newRow("48 px wide, 5800 rows")
      << QRect(16, 0, 48, 480) << steps(0, 5300, 150) << QSize(264, 800);
  QList<double> back = steps(0, 3000, 150);
  back << steps(2870, 1700, -130) << steps(1850, 5000, 150);
  QTest::newRow("back up and down again: the later strips show")
      << QRect(40, 0, 64, 480) << back << QSize(264, 800);
  QTest::newRow("16 px wide, preview rows far apart")
      << QRect(20, 0, 16, 480) << steps(0, 5300, 150) << QSize(100, 333);
  QTest::newRow("not shrunk sideways")
      << QRect(16, 0, 48, 480) << steps(0, 2000, 150) << QSize(600, 1200);
}

// The preview reads only the rows it shows, yet must show exactly what shrinking the full
// image would, overlaps and all.
void TestLongCaptureStitcher::previewOfATallNarrowCaptureSamplesTheImage()
{
  QFETCH(QRect, region);
  QFETCH(QList<double>, scrolls);
  QFETCH(QSize, maxSize);
  Scenario s;
  s.region = region;
  s.scrolls = scrolls;
  const QImage page = makePage(s.page);
  LongCaptureStitcher stitcher;
  const QImage full = stitch(stitcher, page, s);
  QVERIFY(!full.isNull());
  QVERIFY2(full.height() > 3 * maxSize.height() / 2, qPrintable(QString::number(full.height())));

  const QImage preview = stitcher.composePreview(maxSize);
  QVERIFY(!preview.isNull());
  QVERIFY(preview.width() <= maxSize.width() && preview.height() <= maxSize.height());
  QCOMPARE(testkit::maxChannelDifference(masked(preview, {}), sampledDown(full, preview.size())),
           0);
}

// Finishing gives the strips up as they are composed; the image must not change for it,
// resampled strips, strips cut back by scrolling up and filled rows included.
void TestLongCaptureStitcher::composingAndReleasingGivesTheSameImage()
{
  Scenario s;
  s.scrolls = {0, 100.5, 201, 150, 320.25, 480, 700};
  const QImage page = makePage(s.page);
  LongCaptureStitcher stitcher;
  const QImage kept = stitch(stitcher, page, s);
  QVERIFY(!kept.isNull());
  QVERIFY(stitcher.collectedBytes() > 0);
  const QImage released = stitcher.composeAndRelease();
  QCOMPARE(released.size(), kept.size());
  QCOMPARE(released.devicePixelRatio(), kept.devicePixelRatio());
  QCOMPARE(testkit::maxChannelDifference(masked(released, {}), masked(kept, {})), 0);
  QCOMPARE(stitcher.collectedBytes(), 0);
  QCOMPARE(stitcher.problem(), LongCaptureStitcher::Problem::None);
  QCOMPARE(stitcher.frameCount(), s.scrolls.size() - 1);
}

void TestLongCaptureStitcher::hardPages_data()
{
  QTest::addColumn<Kind>("kind");
  QTest::addColumn<QList<double>>("scrolls");
  // Frames with a menu open over the view: refused, and the rest placed as ever.
  QTest::addColumn<QList<int>>("covered");
  // The frame row where the menu's panel starts; the rows above it show the page.
  QTest::addColumn<int>("menuTop");
  // The grey of the menu's panel.
  QTest::addColumn<int>("menuGrey");
  // Steps of 20 to 400 rows, drawn once: a user turning the wheel unevenly.
  QList<double> uneven = {0};
  quint32 x = 12345;
  while (uneven.last() < 3000) {
    x = x * 1103515245u + 12345u;
    uneven << uneven.last() + 20 + (x >> 8) % 381;
  }
  // Another hand on the wheel, 20 to 400 rows a step: over a settings list, the motion's
  // placement of a long step fits most rows and only the labels tell that it is an entry off.
  QList<double> otherHand = {0};
  for (quint32 y = 9 * 7919u; otherHand.last() < 3000;) {
    y = y * 1103515245u + 12345u;
    otherHand << otherHand.last() + 20 + (y >> 8) % 381;
  }
  // Slow, uneven turns of the wheel: steps of 5 to 64 rows.
  QList<double> slow = {0};
  while (slow.last() < 1500) {
    x = x * 1103515245u + 12345u;
    slow << slow.last() + 5 + (x >> 8) % 60;
  }
  QTest::newRow("document with blank stretches, steady")
      << Kind::Sparse << steps(0, 3000, 110) << QList<int>() << 0 << 236;
  QTest::newRow("document with blank stretches, fast")
      << Kind::Sparse << steps(0, 3000, 250) << QList<int>() << 0 << 236;
  QTest::newRow("identical table rows, steady")
      << Kind::Table << steps(0, 3000, 110) << QList<int>() << 0 << 236;
  QTest::newRow("identical table rows, fast")
      << Kind::Table << steps(0, 3000, 250) << QList<int>() << 0 << 236;
  QTest::newRow("settings list, steady")
      << Kind::Settings << steps(0, 3000, 110) << QList<int>() << 0 << 236;
  QTest::newRow("settings list, uneven") << Kind::Settings << uneven << QList<int>() << 0 << 236;
  QTest::newRow("chat log, uneven, up to 393 rows")
      << Kind::Chat << uneven << QList<int>() << 0 << 236;
  QTest::newRow("settings list, slow and uneven")
      << Kind::Settings << slow << QList<int>() << 0 << 236;
  QTest::newRow("settings list, uneven, another hand")
      << Kind::Settings << otherHand << QList<int>() << 0 << 236;
  // A touchpad's steps: 40, 40, 41, ... Placed by the motion, each frame fits a row short when
  // read between two rows, as closely as it fits at whole rows where it is.
  QList<double> touchpad = {0};
  for (int i = 0; touchpad.last() < 1500; ++i)
    touchpad << touchpad.last() + (i % 3 == 2 ? 41 : 40);
  QTest::newRow("settings list, steps that change by a row")
      << Kind::Settings << touchpad << QList<int>() << 0 << 236;
  QTest::newRow("identical table rows, steps that change by a row")
      << Kind::Table << touchpad << QList<int>() << 0 << 236;
  QTest::newRow("document with blank stretches, steps that change by a row")
      << Kind::Sparse << touchpad << QList<int>() << 0 << 236;
  QTest::newRow("chat log, slow and uneven") << Kind::Chat << slow << QList<int>() << 0 << 236;
  QTest::newRow("document with blank stretches, slow and uneven")
      << Kind::Sparse << slow << QList<int>() << 0 << 236;
  // More new rows than overlapping ones, each frame between two page rows.
  QTest::newRow("chat log, steps of 300.5")
      << Kind::Chat << steps(0, 3000, 300.5) << QList<int>() << 0 << 236;
  QTest::newRow("table, steps of 300.5")
      << Kind::Table << steps(0, 3000, 300.5) << QList<int>() << 0 << 236;
  // Into the table 10 rows at a time, then 30: placed one table row back, a frame would fit
  // as well 6 rows above the image's end, which is no reason to think that the page went back
  // up and to cut the rows below.
  QList<double> slowThenFaster = steps(0, 330, 110);
  slowThenFaster << steps(340, 570, 10) << steps(600, 1500, 30);
  QTest::newRow("identical table rows, 10 rows a step, then 30")
      << Kind::Table << slowThenFaster << QList<int>() << 0 << 236;
  // A menu stays open over five frames. Refused frames widen the search; far from the motion,
  // only an exact fit may be taken there, or the menu's items, lines of the first view, land
  // far above. Table rows cannot tell how far the page went meanwhile: there the user stops
  // scrolling while the menu is open; elsewhere the page scrolls on under it.
  const QList<int> menu = {8, 9, 10, 11, 12};
  QList<double> pausing = steps(0, 420, 60);
  pausing << 420 << 420 << 420 << 420 << 420 << steps(480, 2000, 60);
  QTest::newRow("identical table rows, a menu open for five frames")
      << Kind::Table << pausing << menu << 0 << 236;
  QTest::newRow("settings list, a menu open for five frames")
      << Kind::Settings << steps(0, 2000, 60) << menu << 0 << 236;
  QTest::newRow("chat log, a menu open for five frames")
      << Kind::Chat << steps(0, 2000, 60) << menu << 0 << 236;
  QTest::newRow("document with blank stretches, a menu open for five frames")
      << Kind::Sparse << steps(0, 2000, 60) << menu << 0 << 236;
  // A menu drops open over the lower part of one view. Its upper rows still fit where the
  // page is, but below them the frame shows the menu, which must not join the page, nor keep
  // the next frame, which shows the page again, from fitting.
  const QList<int> lowerMenu = {5};
  QTest::newRow("text page, a menu over the lower part of a frame")
      << Kind::Text << steps(0, 2000, 100) << lowerMenu << 150 << 236;
  QTest::newRow("text page, a menu over the lowest half of a frame")
      << Kind::Text << steps(0, 2000, 100) << lowerMenu << 250 << 236;
  QTest::newRow("settings list, a menu over the lowest half of a frame")
      << Kind::Settings << steps(0, 2000, 100) << lowerMenu << 250 << 236;
  QTest::newRow("chat log, a menu over the lowest half of a frame")
      << Kind::Chat << steps(0, 2000, 100) << lowerMenu << 250 << 236;
  // The menu starts inside the rows the frame before brought in, where a picture that loaded
  // would show as well: taken in, it must not keep the frames after it, which show the page
  // there, from fitting.
  QTest::newRow("text page, a menu over the rows a frame brings in")
      << Kind::Text << steps(0, 2000, 150) << QList<int>{4} << 250 << 236;
  QTest::newRow("chat log, a menu over the rows a frame brings in")
      << Kind::Chat << steps(0, 2000, 150) << QList<int>{4} << 250 << 236;
  QTest::newRow("settings list, a menu over the rows a frame brings in")
      << Kind::Settings << steps(0, 2000, 150) << QList<int>{5} << 200 << 236;
  // A panel of the page's own shade shows only by its border and items.
  QTest::newRow("text page, a pale menu over the lower part of a frame")
      << Kind::Text << steps(0, 2000, 100) << QList<int>{4} << 150 << 252;
  QTest::newRow("chat log, a pale menu over the lower part of a frame")
      << Kind::Chat << steps(0, 2000, 100) << QList<int>{4} << 100 << 252;
  // A frame refused under a menu while the page scrolls on: the step over it is two frames'
  // motion, and over table rows the next frames would be put that far on.
  QTest::newRow("identical table rows, a menu over most of one frame")
      << Kind::Table << steps(0, 2000, 100) << QList<int>{4} << 100 << 236;
  // Where the motion puts a frame with a menu over most of it, its rows above the menu fit;
  // a placement further on, where the menu's rows fall beyond the image, fits as well (table
  // rows) or but for the entries' labels (a list), and is no reason to leave the motion.
  QTest::newRow("identical table rows, a menu over most of one frame, long steps")
      << Kind::Table << steps(0, 2000, 150) << QList<int>{4} << 100 << 236;
  QTest::newRow("settings list, a menu over most of one frame, long steps")
      << Kind::Settings << steps(0, 2000, 150) << QList<int>{5} << 100 << 236;
}

// Ordinary pages that fool a matcher looking at bands: long blank stretches, rows that repeat
// exactly, list entries alike but for a label. Every frame must land where the page was, and
// the image must be the page, exactly for whole-row steps, within half a row otherwise.
void TestLongCaptureStitcher::hardPages()
{
  QFETCH(Kind, kind);
  QFETCH(QList<double>, scrolls);
  QFETCH(QList<int>, covered);
  QFETCH(int, menuTop);
  QFETCH(int, menuGrey);
  Scenario s;
  s.scrolls = scrolls;
  s.covered = covered;
  s.menuTop = menuTop;
  s.menuGrey = menuGrey;
  const QImage page = hardPage(kind, 640, 4200, 3);
  const bool whole =
      std::all_of(scrolls.begin(), scrolls.end(), [](double y) { return y == std::floor(y); });
  const QList<Placement> found = placements(page, s);
  for (int i = 1; i < scrolls.size(); ++i) {
    const Placement& p = found[i - 1];
    // A frame whose upper rows show the page may be refused or placed where the page was.
    if (covered.contains(i) && (menuTop == 0 || p.status < 0)) {
      QVERIFY2(p.status < 0, qPrintable(QStringLiteral("covered frame %1 was placed").arg(i)));
      continue;
    }
    const double placed = p.offset - p.subRow;
    QVERIFY2(p.status >= 0 && std::fabs(placed - scrolls[i]) <= (whole ? 0.0 : 0.55),
             qPrintable(QStringLiteral("frame %1 at %2, found %3 (status %4)")
                            .arg(i)
                            .arg(scrolls[i])
                            .arg(placed)
                            .arg(p.status)));
  }

  LongCaptureStitcher stitcher;
  const QImage image = stitch(stitcher, page, s);
  QCOMPARE(stitcher.problem(), LongCaptureStitcher::Problem::None);
  // A menu over the view hides nothing that the frames before and after it do not show.
  QVERIFY(!stitcher.incomplete());
  const double end = scrolls.last() + 480;
  QVERIFY2(image.height() >= std::floor(end) && image.height() <= std::ceil(end),
           qPrintable(QString::number(image.height())));
  const QImage expected = page.copy(0, 0, page.width(), image.height());
  if (whole)
    QCOMPARE(testkit::maxChannelDifference(masked(image, {}), expected), 0);
  else
    QVERIFY(testkit::meanChannelDifference(masked(image, {}), expected) < 7.0);
}

// A grid of cards like the capture history: identical caption rows, flat pictures whose colours
// differ, and pictures that show a grey placeholder in the frame that scrolls them in and load
// by the next. The overlap's column sums then favour a wrong card row; the rows that did not
// change still tell where each frame belongs, including a last short step at the page's end.
void TestLongCaptureStitcher::picturesThatLoadAfterScrollingIn()
{
  constexpr int kWidth = 640, kView = 480, kRow = 178, kHeight = 2400;
  PageOptions o;
  o.width = kWidth;
  o.height = 400;
  o.photos = false;
  o.flatBands = false;
  const QImage text = makePage(o);
  QImage page(kWidth, kHeight, QImage::Format_ARGB32);
  page.fill(Qt::white);
  QList<QRect> pictures;
  {
    QPainter p(&page);
    for (int y = 20, k = 0; y + kRow <= kHeight; y += kRow) {
      for (int c = 0; c < 4; ++c, ++k) {
        const QRect card(12 + c * 156, y, 144, kRow - 14);
        p.fillRect(card, QColor(250, 250, 252));
        const QRect picture(card.x() + 6, card.y() + 6, card.width() - 12, 110);
        p.fillRect(picture, QColor::fromHsv((k * 47) % 360, 190, 210));
        pictures << picture;
        // The same caption under every card.
        p.drawImage(QPoint(card.x() + 6, picture.bottom() + 10), text, QRect(16, 40, 130, 30));
      }
    }
  }
  QList<int> scrolls = {0};
  while (scrolls.last() + 120 <= kHeight - kView - 100) scrolls << scrolls.last() + 120;
  scrolls << kHeight - kView - 8;  // the view stops short of a whole step
  auto frameAt = [&](int i) {
    QImage frame = page.copy(0, scrolls[i], kWidth, kView);
    QPainter p(&frame);
    // Pictures wholly inside the rows this frame brings into view are still loading.
    const int seenBefore = i == 0 ? kView : scrolls[i - 1] + kView;
    for (const QRect& picture : pictures)
      if (picture.top() >= seenBefore && picture.top() < scrolls[i] + kView)
        p.fillRect(picture.translated(0, -scrolls[i]), QColor(238, 239, 242));
    return frame;
  };
  StitchMatcher matcher;
  const QImage first = frameAt(0).convertToFormat(QImage::Format_RGBA8888);
  matcher.begin(first.constBits(), kWidth, kView, 0, 0, kWidth, kView);
  for (int i = 1; i < scrolls.size(); ++i) {
    const QImage f = frameAt(i).convertToFormat(QImage::Format_RGBA8888);
    FrameMatch m;
    matcher.matchFrame(m, f.constBits());
    // Shifts under a twentieth of a row are composed as whole rows.
    QVERIFY2(m.status >= 0 && std::fabs(m.offset - m.subRow - scrolls[i]) < 0.05,
             qPrintable(QStringLiteral("frame %1 at %2, found %3 (status %4)")
                            .arg(i)
                            .arg(scrolls[i])
                            .arg(m.offset - m.subRow)
                            .arg(m.status)));
  }

  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(frameAt(0), QRectF(0, 0, kWidth, kView)));
  for (int i = 1; i < scrolls.size(); ++i) stitcher.addFrame(frameAt(i));
  const QImage image = stitcher.compose();
  QCOMPARE(image.height(), scrolls.last() + kView);
  // Every picture that a later frame showed loaded is in the image as loaded; only the last
  // frame's new rows keep what that frame showed.
  const int loaded = scrolls[scrolls.size() - 2] + kView;
  QCOMPARE(testkit::maxChannelDifference(masked(image.copy(0, 0, kWidth, loaded), {}),
                                         page.copy(0, 0, kWidth, loaded)),
           0);
  QCOMPARE(testkit::maxChannelDifference(masked(image.copy(0, scrolls.last(), kWidth, kView), {}),
                                         masked(frameAt(scrolls.size() - 1), {})),
           0);
}

QTEST_GUILESS_MAIN(TestLongCaptureStitcher)
#include "tst_longcapturestitcher.moc"

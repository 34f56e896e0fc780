// Where a frame lies when what it shows allows one placement only, however far from the pace the
// steps so far set: sparse lines met after the pace changed, a flick onto a bordered table whose
// rows look alike, slow steps broken by flicks. And what the wheel tells where the pixels say
// nothing: a blank view that repeats while no notch was turned is a view at rest.

#include "capture/stitch/longcapturestitcher.h"
#include "scrollbars.h"
#include "textpages.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <cstring>

using namespace dravik;
using namespace dravik::testing;

namespace {

// Every frame placed within a row of where the page was; empty when all were.
QString misplaced(const LongCaptureStitcher& stitcher, const QList<int>& scrolls)
{
  const auto log = stitcher.frameLog();
  if (log.size() != scrolls.size() - 1)
    return QStringLiteral("%1 frames logged for %2").arg(log.size()).arg(scrolls.size() - 1);
  QString faults;
  for (int i = 1; i < scrolls.size(); ++i) {
    const auto& entry = log[i - 1];
    if (!entry.frameMatched)
      faults += QStringLiteral("frame %1 left out; ").arg(i);
    else if (entry.afterGap)
      faults += QStringLiteral("frame %1 below a gap; ").arg(i);
    else if (std::abs(entry.offset - scrolls[i]) > 1)
      faults += QStringLiteral("frame %1 placed at %2 for %3; ")
                    .arg(i)
                    .arg(entry.offset)
                    .arg(scrolls[i]);
  }
  return faults;
}

// The first image row that is not the page's row, or -1 when the image is the page from its
// top down to rows.
int firstWrongRow(const QImage& image, const QImage& page, int rows)
{
  if (image.height() != rows) return std::min(image.height(), rows);
  const QImage a = image.convertToFormat(QImage::Format_ARGB32);
  const QImage b = page.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < rows; ++y)
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.width()) * 4) != 0) return y;
  return -1;
}

// A paragraph of lines of random words, 20 rows a line.
int drawProse(QPainter& p, QRandomGenerator& rng, const QString& family, int width, int top,
              int lines)
{
  return drawLines(p, rng, family, width, top, lines, {13, 13});
}

// A bordered table: rows 28 apart between rulings of one grey, columns split by vertical
// rulings, a short number in each cell. Every row of it crosses the rulings, and those alone
// repeat from one table row to the next.
int drawTable(QPainter& p, QRandomGenerator& rng, const QString& family, int width, int top,
              int rows)
{
  const int left = 20;
  const int right = width - 20;
  const int columns = 4;
  QFont font(family);
  font.setPixelSize(13);
  p.setFont(font);
  for (int r = 0; r <= rows; ++r)
    p.fillRect(QRect(left, top + 28 * r, right - left, 1), QColor(120, 120, 120));
  for (int c = 0; c <= columns; ++c)
    p.fillRect(QRect(left + (right - left - 1) * c / columns, top, 1, 28 * rows + 1),
               QColor(120, 120, 120));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      p.drawText(left + (right - left) * c / columns + 8, top + 28 * r + 19,
                 QString::number(rng.bounded(100000)));
  return top + 28 * rows + 1;
}

// A bar chart: bars of random heights standing on one axis.
int drawChart(QPainter& p, QRandomGenerator& rng, int width, int top, int height)
{
  const int bars = 12;
  const int slot = (width - 60) / bars;
  for (int b = 0; b < bars; ++b) {
    const int h = 20 + int(rng.bounded(quint32(height - 20)));
    p.fillRect(QRect(40 + b * slot + 4, top + height - h, slot - 8, h),
               QColor::fromHsv(int(rng.bounded(360)), 140, 200));
  }
  p.fillRect(QRect(30, top + height, width - 50, 2), QColor(40, 40, 40));
  return top + height + 2;
}

// A numbered short line every spacing rows or so, on white: the one ink an overlap may hold.
QImage sparseNumberedLines(const QString& family, int width, int height, IntRange spacing,
                           quint32 seed)
{
  QImage page(width, height, QImage::Format_ARGB32);
  page.fill(Qt::white);
  QPainter p(&page);
  p.setPen(QColor(30, 30, 30));
  QFont font(family);
  font.setPixelSize(13);
  p.setFont(font);
  QRandomGenerator rng(seed);
  int n = 0;
  for (int y = 40; y < height - 40; y += bounded(rng, spacing))
    p.drawText(20, y, QStringLiteral("%1 item").arg(++n, 4, 10, QLatin1Char('0')));
  return page;
}

// Prose, tables and bar charts in random order down to height, on white.
QImage mixedPage(const QString& family, int width, int height, quint32 seed)
{
  QImage page(width, height, QImage::Format_ARGB32);
  page.fill(Qt::white);
  QPainter p(&page);
  p.setPen(QColor(30, 30, 30));
  QRandomGenerator rng(seed);
  int y = 12;
  while (y < height - 400) {
    switch (rng.bounded(3)) {
      case 0:
        y = drawProse(p, rng, family, width, y, 4 + int(rng.bounded(8)));
        break;
      case 1:
        y = drawTable(p, rng, family, width, y, 6 + int(rng.bounded(10)));
        break;
      default:
        y = drawChart(p, rng, width, y, 120 + int(rng.bounded(140)));
        break;
    }
    p.setPen(QColor(30, 30, 30));
    y += 16 + int(rng.bounded(30));
  }
  return page;
}

}  // namespace

class TestLongCapturePlacement : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void theOnlyPlacementTheInkAllowsHolds_data();
  void theOnlyPlacementTheInkAllowsHolds();
  void aBlankViewWithoutNotchesIsAtRest_data();
  void aBlankViewWithoutNotchesIsAtRest();
  void burstsOfNotchesBesideAScrollBar_data();
  void burstsOfNotchesBesideAScrollBar();
  void unevenBurstsOverATable_data();
  void unevenBurstsOverATable();

 private:
  QString m_sans;
};

void TestLongCapturePlacement::initTestCase()
{
  m_sans = loadFontFamily(kSansFile);
  QVERIFY2(!m_sans.isEmpty(), "DejaVu Sans is needed (Debian package fonts-dejavu-core)");
}

void TestLongCapturePlacement::theOnlyPlacementTheInkAllowsHolds_data()
{
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QSize>("view");
  QTest::addColumn<QList<int>>("steps");
  QTest::addColumn<quint32>("seed");
  // A flick after slow steps lands on a table whose rows, 28 apart, share their rulings: a
  // table row further fits the rulings but not the numbers in the cells.
  // A numbered short line every 500-520 rows: an overlap's one line, read loosely, differs
  // little from the blank rows it lies over, and the pace (none yet at the first frame) would
  // put the frame where its line lies over blank canvas rows. Each frame lies where the page
  // was, or the capture says it may be incomplete.
  for (quint32 seed = 1; seed <= 6; ++seed) {
    QRandomGenerator rng(seed * 17u);
    QList<int> steps;
    for (int i = 0; i < 8 + int(seed % 6); ++i) steps << 60 + int(rng.bounded(121));
    for (int i = 0; i < 10; ++i) steps << 300;
    QTest::newRow(qPrintable(
        QStringLiteral("numbered line every 500-520 rows, steps of 60-180, then 300, seed %1")
            .arg(seed)))
        << QStringLiteral("sparse") << QSize(1000, 700) << steps << seed;
  }
  QTest::newRow("steps of 3 and 10, then a flick of 390 onto a table above a chart")
      << QStringLiteral("table") << QSize(900, 718)
      << QList<int>{3, 10, 3, 10, 3, 10, 390, 10, 3, 10, 390, 3, 10} << 11u;
  // Slow steps then a flick, again and again, over prose, tables and charts: every frame shares
  // rows with the one before, and its ink fits at its step and nowhere else. A hand's slow steps
  // are uneven, each unlike the one before (steps alike are a steady pace, which a flick goes
  // against, and a jump past the view onto rows the page repeats looks like one).
  for (quint32 seed = 1; seed <= 4; ++seed) {
    QRandomGenerator rng(seed * 31u);
    QList<int> steps;
    for (int flick = 0; flick < 5; ++flick) {
      const int slow = 3 + int(rng.bounded(5));
      for (int i = 0; i < slow; ++i) {
        int step = 2 + int(rng.bounded(11));
        while (!steps.isEmpty() && std::abs(step - steps.last()) <= 1)
          step = 2 + int(rng.bounded(11));
        steps << step;
      }
      steps << 300 + int(rng.bounded(151));
    }
    QTest::newRow(qPrintable(
        QStringLiteral("slow steps of 2-12, flicks of 300-450, mixed page %1").arg(seed)))
        << QStringLiteral("mixed") << QSize(960, 640) << steps << seed;
  }
}

// Where the ink of the rows a frame shares with the image fits at one placement only, the frame
// lies there, and the image is the page: nothing was left open, so nothing is called incomplete.
void TestLongCapturePlacement::theOnlyPlacementTheInkAllowsHolds()
{
  QFETCH(QString, kind);
  QFETCH(QSize, view);
  QFETCH(QList<int>, steps);
  QFETCH(quint32, seed);
  QList<int> scrolls = {0};
  for (int step : steps) scrolls << scrolls.last() + step;
  const int height = scrolls.last() + view.height() + 8;
  QImage page;
  if (kind == QLatin1String("sparse")) {
    page = sparseNumberedLines(m_sans, view.width(), height, {500, 520}, seed);
  } else if (kind == QLatin1String("table")) {
    page = QImage(view.width(), height, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    p.setPen(QColor(30, 30, 30));
    QRandomGenerator rng(seed);
    int y = drawProse(p, rng, m_sans, view.width(), 12, 30);
    y = drawTable(p, rng, m_sans, view.width(), y + 20, 30);
    y = drawChart(p, rng, view.width(), y + 20, 240);
    drawProse(p, rng, m_sans, view.width(), y + 20, (height - y - 60) / 20);
  } else {
    page = mixedPage(m_sans, view.width(), height, seed);
  }

  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(page.copy(0, 0, view.width(), view.height()),
                         QRectF(QPointF(0, 0), QSizeF(view))));
  for (int i = 1; i < scrolls.size(); ++i)
    stitcher.addFrame(page.copy(0, scrolls[i], view.width(), view.height()));
  const QString faults = misplaced(stitcher, scrolls);
  // Where the ink leaves the placement open, saying so is the sound outcome.
  if (kind == QLatin1String("sparse") && stitcher.incomplete()) return;
  QVERIFY2(faults.isEmpty(), qPrintable(faults));
  const QImage image = stitcher.compose();
  const int rows = scrolls.last() + view.height();
  const int wrong = firstWrongRow(image, page, rows);
  QVERIFY2(wrong < 0, qPrintable(QStringLiteral("image of %1 rows for %2, row %3 not the page's")
                                     .arg(image.height())
                                     .arg(rows)
                                     .arg(wrong)));
  QVERIFY(!stitcher.incomplete());
}

void TestLongCapturePlacement::aBlankViewWithoutNotchesIsAtRest_data()
{
  QTest::addColumn<QSize>("view");
  QTest::addColumn<int>("notchRows");
  QTest::addColumn<QList<int>>("notches");
  // Notches turned between frames; 0 where the capture took a frame while the wheel rested. The
  // grabs come faster than the notches, so blank views repeat while nothing moved.
  QTest::newRow("854x300, single notches of 50 rows with rests between")
      << QSize(854, 300) << 50
      << QList<int>{1, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0,
                    0, 1, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 1, 1, 0,
                    0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 1, 0};
  QTest::newRow("854x600, single notches of 50 rows with rests between")
      << QSize(854, 600) << 50
      << QList<int>{1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 1,
                    1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1,
                    0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1};
}

// A sparse page scrolled by single notches, the capture grabbing between them as well: a frame
// that repeats a blank view with no notch turned since shows the view at rest, and the image is
// the page, blank stretches their true length.
void TestLongCapturePlacement::aBlankViewWithoutNotchesIsAtRest()
{
  QFETCH(QSize, view);
  QFETCH(int, notchRows);
  QFETCH(QList<int>, notches);
  QList<int> scrolls = {0};
  for (int n : notches) scrolls << scrolls.last() + n * notchRows;
  // Room for the notches that take the view on until it shows ink again.
  const int listedEnd = scrolls.last() + view.height();
  const QImage page = piecesOfText(m_sans, view.width(), listedEnd + 1200, {1, 4}, {300, 600}, 4u);
  // A stretch over blank rows that the capture ends on is one nothing bears out (the page may
  // have ended there, the notches going on): the view is taken on, a notch and a rest at a time,
  // until it has moved over ink for a notch, so that every blank stretch is one the motion after
  // it measures.
  auto inked = [&](int top) {
    for (int y = top; y < top + view.height(); ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
      if (!std::all_of(row, row + view.width(), [&](QRgb c) { return c == row[0]; })) return true;
    }
    return false;
  };
  for (int moved = 0; moved < 2 && scrolls.last() + notchRows + view.height() <= page.height();) {
    const int next = scrolls.last() + notchRows;
    scrolls << next << next;
    notches << 1 << 0;
    if (inked(scrolls.last())) ++moved;
  }

  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(page.copy(0, 0, view.width(), view.height()),
                         QRectF(QPointF(0, 0), QSizeF(view))));
  for (int i = 1; i < scrolls.size(); ++i)
    stitcher.addFrame(page.copy(0, scrolls[i], view.width(), view.height()),
                      LongCaptureStitcher::WheelSince{true, notches[i - 1], 0});
  const QImage image = stitcher.compose();
  const int rows = scrolls.last() + view.height();
  const int wrong = firstWrongRow(image, page, rows);
  QVERIFY2(wrong < 0, qPrintable(QStringLiteral("image of %1 rows for %2, row %3 not the page's")
                                     .arg(image.height())
                                     .arg(rows)
                                     .arg(wrong)));
  QVERIFY(!stitcher.incomplete());
}

void TestLongCapturePlacement::burstsOfNotchesBesideAScrollBar_data()
{
  QTest::addColumn<bool>("wheelKnown");
  QTest::addColumn<quint32>("seed");
  for (quint32 seed = 1; seed <= 5; ++seed) {
    QTest::newRow(qPrintable(QStringLiteral("wheel watched, seed %1").arg(seed))) << true << seed;
    QTest::newRow(qPrintable(QStringLiteral("wheel not watched, seed %1").arg(seed)))
        << false << seed;
  }
}

// A sparse page, four numbered lines 20 rows apart and 300-600 blank rows after them, seen
// through a view with its scroll bar at the right; bursts of 3-5 notches of 50 rows, the capture
// grabbing during a burst and while the wheel rests after it. Every frame lies where the page
// was, or the capture says it may be incomplete: no line goes missing unsaid.
void TestLongCapturePlacement::burstsOfNotchesBesideAScrollBar()
{
  QFETCH(bool, wheelKnown);
  QFETCH(quint32, seed);
  const QSize view(893, 600);
  QRandomGenerator rng(seed * 101u);
  QList<int> scrolls = {0};
  QList<int> notches = {0};
  for (int burst = 0; burst < 15; ++burst) {
    int left = 3 + int(rng.bounded(3));
    while (left > 0) {
      const int n = std::min(left, 1 + int(rng.bounded(2)));
      scrolls << scrolls.last() + 50 * n;
      notches << n;
      left -= n;
    }
    for (int rest = 1 + int(rng.bounded(5)); rest > 0; --rest) {
      scrolls << scrolls.last();
      notches << 0;
    }
  }
  const int height = scrolls.last() + view.height() + 8;
  QImage page(view.width(), height, QImage::Format_ARGB32);
  page.fill(Qt::white);
  {
    QPainter p(&page);
    p.setPen(QColor(30, 30, 30));
    QFont font(m_sans);
    font.setPixelSize(12);
    p.setFont(font);
    int n = 0;
    for (int y = 30; y < height - 40;) {
      for (int i = 0; i < 4 && y < height - 40; ++i, y += 20)
        p.drawText(12, y,
                   QStringLiteral("%1 the quick brown fox").arg(++n, 4, 10, QLatin1Char('0')));
      y += bounded(rng, {300, 600});
    }
  }
  const ScrollBarLook look = ScrollBarLook::Track;
  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(viewWithScrollBar(page, 0, view.width(), view.height(), look, true),
                         QRectF(QPointF(0, 0), QSizeF(view))));
  for (int i = 1; i < scrolls.size(); ++i)
    stitcher.addFrame(
        viewWithScrollBar(page, scrolls[i], view.width(), view.height(), look, false),
        LongCaptureStitcher::WheelSince{wheelKnown, notches[i], 0});
  if (stitcher.incomplete()) return;
  const QString faults = misplaced(stitcher, scrolls);
  QVERIFY2(faults.isEmpty(), qPrintable(faults));
  QCOMPARE(stitcher.compose().height(), scrolls.last() + view.height());
}

void TestLongCapturePlacement::unevenBurstsOverATable_data()
{
  QTest::addColumn<bool>("wheelKnown");
  QTest::addColumn<quint32>("seed");
  for (quint32 seed = 1; seed <= 6; ++seed) {
    QTest::newRow(qPrintable(QStringLiteral("wheel watched, seed %1").arg(seed))) << true << seed;
    QTest::newRow(qPrintable(QStringLiteral("wheel not watched, seed %1").arg(seed)))
        << false << seed;
  }
}

// A long table, rows 28 apart alike but for a number in one row of ten or so, scrolled smoothly
// in bursts of 2-4 notches of 46 rows: the grabs catch a burst at uneven points, a row or two
// in, then a hundred rows on, and rest a few frames between bursts. The rulings fit a row off
// nearly as well as where the page is, and no pace says which: every frame lies where the page
// was, or the capture says it may be incomplete.
void TestLongCapturePlacement::unevenBurstsOverATable()
{
  QFETCH(bool, wheelKnown);
  QFETCH(quint32, seed);
  const QSize view(760, 520);
  QRandomGenerator rng(seed * 7919u);
  QList<int> scrolls = {0};
  QList<int> notches = {0};
  for (int burst = 0; burst < 14; ++burst) {
    const int n = bounded(rng, {2, 4});
    int left = 46 * n;
    int turned = n;
    for (int parts = bounded(rng, {2, 4}); parts > 0 && left > 0; --parts) {
      const int step = parts == 1 ? left : std::min(left, bounded(rng, {1, left}));
      const int notch = parts == 1 ? turned : std::min(turned, step / 46);
      scrolls << scrolls.last() + step;
      notches << notch;
      left -= step;
      turned -= notch;
    }
    for (int rest = bounded(rng, {1, 4}); rest > 0; --rest) {
      scrolls << scrolls.last();
      notches << 0;
    }
  }
  const int height = scrolls.last() + view.height() + 8;
  QImage page(view.width(), height, QImage::Format_ARGB32);
  page.fill(Qt::white);
  {
    QPainter p(&page);
    p.setPen(QColor(30, 30, 30));
    QFont font(m_sans);
    font.setPixelSize(13);
    p.setFont(font);
    for (int y = 10; y + 28 < height; y += 28) {
      p.fillRect(QRect(20, y, view.width() - 40, 1), QColor(120, 120, 120));
      p.drawText(30, y + 19, QStringLiteral("pending"));
      p.drawText(260, y + 19, QStringLiteral("0.00"));
      // Now and then a row tells itself apart.
      if (rng.bounded(10) == 0) p.drawText(480, y + 19, QString::number(rng.bounded(100000)));
    }
  }
  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(page.copy(0, 0, view.width(), view.height()),
                         QRectF(QPointF(0, 0), QSizeF(view))));
  for (int i = 1; i < scrolls.size(); ++i)
    stitcher.addFrame(page.copy(0, scrolls[i], view.width(), view.height()),
                      LongCaptureStitcher::WheelSince{wheelKnown, notches[i], 0});
  if (stitcher.incomplete()) return;
  const QString faults = misplaced(stitcher, scrolls);
  QVERIFY2(faults.isEmpty(), qPrintable(faults));
  QCOMPARE(stitcher.compose().height(), scrolls.last() + view.height());
}

QTEST_MAIN(TestLongCapturePlacement)
#include "tst_longcaptureplacement.moc"

// Scrolls whose frames share no row exactly (fractional steps) or share only blank rows (short
// content far apart, scrolled at a steady speed): the image must still be the page, as tall as
// the scroll went, and frames that could not be joined must be said.

#include "capture/stitch/longcapturestitcher.h"
#include "syntheticpage.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

using namespace dravik;
using namespace dravik::testing;

namespace {

using QPairIntInt = QPair<int, int>;

constexpr int kWidth = 640;
constexpr int kView = 480;

// Mean absolute difference of the colour channels of row y of a and row y of b.
double rowDifference(const QImage& a, const QImage& b, int y)
{
  const QRgb* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
  const QRgb* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
  qint64 sum = 0;
  for (int x = 0; x < a.width(); ++x)
    sum += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x])) +
           std::abs(qBlue(p[x]) - qBlue(q[x]));
  return double(sum) / (3.0 * a.width());
}

struct RowCheck {
  int rows = 0;
  // Rows further than the limit from the page row at their height.
  int rowsOff = 0;
  // The longest run of such rows, and where it starts.
  int longestRun = 0;
  int runStart = -1;
  double mean = 0.0;
};

// Every image row against the page row at its height. A row duplicated or skipped shifts the
// rest of its strip: a run of rows off, however sharp or soft the page.
RowCheck compareRows(const QImage& image, const QImage& page, double limit)
{
  const QImage a = image.convertToFormat(QImage::Format_ARGB32);
  const QImage b = page.convertToFormat(QImage::Format_ARGB32);
  RowCheck check;
  check.rows = std::min(a.height(), b.height());
  int run = 0;
  double sum = 0.0;
  for (int y = 0; y < check.rows; ++y) {
    const double d = rowDifference(a, b, y);
    sum += d;
    if (d <= limit) {
      run = 0;
      continue;
    }
    ++check.rowsOff;
    if (++run > check.longestRun) {
      check.longestRun = run;
      check.runStart = y - run + 1;
    }
  }
  check.mean = check.rows > 0 ? sum / check.rows : 0.0;
  return check;
}

QImage stitchFrames(LongCaptureStitcher& stitcher, const QList<QImage>& frames)
{
  if (!stitcher.start(frames.first(), QRectF(0, 0, kWidth, kView))) return QImage();
  for (int i = 1; i < frames.size(); ++i) stitcher.addFrame(frames[i]);
  return stitcher.compose();
}

// Lines of text all the way down.
QImage textPage(int height, quint32 seed)
{
  PageOptions o;
  o.width = kWidth;
  o.height = height;
  o.seed = seed;
  o.photos = false;
  o.flatBands = false;
  return makePage(o);
}

// Text down to row textRows, then paragraphs of 40 to 120 rows with 300 to 600 blank rows
// between them.
QImage sparsePage(int height, int textRows, quint32 seed)
{
  const QImage text = textPage(height, seed);
  // The paragraphs come from another page, so that none repeats the text above them.
  const QImage paragraphs = textPage(height, seed + 1000);
  QImage page(kWidth, height, QImage::Format_ARGB32);
  page.fill(Qt::white);
  QPainter p(&page);
  QRandomGenerator rng(seed);
  p.drawImage(QPoint(0, 0), text, QRect(0, 0, kWidth, textRows));
  int source = 0;
  for (int y = textRows + 300 + int(rng.bounded(301)); y < height;) {
    const int block = 40 + int(rng.bounded(81));
    // Each paragraph from further down the other page: none repeats another either.
    const int from = source % (height - block);
    source += block;
    p.drawImage(QPoint(0, y), paragraphs, QRect(0, from, kWidth, std::min(block, height - y)));
    y += block + 300 + int(rng.bounded(301));
  }
  // The page ends in a paragraph: two views of blank rows only, one after the other, are all
  // alike, and nothing tells a view that moved on from one that held still.
  p.drawImage(QPoint(0, height - 120), text, QRect(0, textRows, kWidth, 120));
  return page;
}

// Text down to row textRows, then for each gap that many blank rows and a paragraph of 80 rows,
// and a last paragraph at the end of the page.
QImage gappedPage(int height, int textRows, const QList<int>& gaps, quint32 seed)
{
  const QImage text = textPage(height, seed);
  QImage page(kWidth, height, QImage::Format_ARGB32);
  page.fill(Qt::white);
  QPainter p(&page);
  p.drawImage(QPoint(0, 0), text, QRect(0, 0, kWidth, textRows));
  int y = textRows;
  for (int gap : gaps) {
    y += gap;
    p.drawImage(QPoint(0, y), text, QRect(0, y, kWidth, std::min(80, height - y)));
    y += 80;
  }
  p.drawImage(QPoint(0, height - 120), text, QRect(0, height - 120, kWidth, 120));
  return page;
}

// Text down to row lead, then pieces of content of pieceRows rows each (text across the page, a
// narrow column of text, or a heading bar with an icon) with gap blank rows before each.
QImage piecesPage(int width, int height, int lead, QPair<int, int> pieceRows, QPair<int, int> gap,
                  quint32 seed)
{
  PageOptions o;
  o.width = width;
  o.height = height;
  o.seed = seed;
  const QImage source = makePage(o);
  QImage page(width, height, QImage::Format_ARGB32);
  page.fill(Qt::white);
  QPainter p(&page);
  QRandomGenerator rng(seed);
  p.drawImage(QPoint(0, 0), source, QRect(0, 0, width, lead));
  for (int y = lead, from = lead, k = 0; y < height; ++k) {
    y += gap.first + int(rng.bounded(gap.second - gap.first + 1));
    const int rows = std::min(
        pieceRows.first + int(rng.bounded(pieceRows.second - pieceRows.first + 1)), height - y);
    if (rows <= 0) break;
    // Each piece from further down the source page, so that no piece repeats another.
    from = (from + rows + 37) % (height - rows);
    if (k % 3 == 0) {
      p.drawImage(QPoint(0, y), source, QRect(0, from, width, rows));
    } else if (k % 3 == 1) {
      const int w = std::max(width / 3, 8);
      const int x = int(rng.bounded(width - w + 1));
      p.drawImage(QPoint(x, y), source, QRect(x, from, w, rows));
    } else {
      p.fillRect(QRect(0, y, width, std::min(rows, 24)), QColor(60, 90, 150));
      p.fillRect(QRect(8, y + 4, 16, std::min(rows, 24) - 8), QColor(250, 250, 250));
      if (rows > 28) p.drawImage(QPoint(0, y + 28), source, QRect(0, from, width, rows - 28));
    }
    y += rows;
  }
  return page;
}

// A page drawn at four times the height (text, pictures and flat bands), blank from row lead on
// in stretches of gap rows with pieces of pieceRows rows of the page between them.
QImage fineStretchesPage(int width, int rows, int lead, QPair<int, int> pieceRows,
                         QPair<int, int> gap, quint32 seed)
{
  QImage fine = makeFinePage(width, 4 * rows, seed);
  QPainter p(&fine);
  QRandomGenerator rng(seed + 3);
  for (int y = lead; y < rows;) {
    const int blank = gap.first + int(rng.bounded(gap.second - gap.first + 1));
    p.fillRect(QRect(0, 4 * y, width, 4 * std::min(blank, rows - y)), Qt::white);
    y += blank + pieceRows.first + int(rng.bounded(pieceRows.second - pieceRows.first + 1));
  }
  return fine;
}

// Lines of text drawn at four times the height, glyph strokes starting and ending between rows,
// on white: on rows lead and up, then in pieces of pieceRows rows with blank stretches of gap
// rows between them.
QImage fineTextStretchesPage(int width, int rows, int lead, QPair<int, int> pieceRows,
                             QPair<int, int> gap, quint32 seed)
{
  const int fineRows = 4 * rows;
  QImage page(width, fineRows, QImage::Format_ARGB32);
  page.fill(Qt::white);
  QRandomGenerator rng(seed);
  QPainter p(&page);
  auto text = [&](int top, int height) {
    drawFineTextLines(p, rng, width, top, std::min(top + height, fineRows));
  };
  text(0, 4 * lead);
  for (int y = lead; y < rows;) {
    y += gap.first + int(rng.bounded(gap.second - gap.first + 1));
    const int piece = pieceRows.first + int(rng.bounded(pieceRows.second - pieceRows.first + 1));
    // From a little above the piece: its first line's strokes rise into the rows above it.
    text(4 * y - 4 * 14, 4 * (piece + 14));
    y += piece;
  }
  return page;
}

// Two frames in a row that show the same blank view: the view held still or moved on over blank
// rows, and the frames alone do not tell which.
bool blankViewRepeats(const QList<QImage>& frames)
{
  auto blank = [](const QImage& frame) {
    const QImage rows = frame.convertToFormat(QImage::Format_RGB32);
    const QRgb first = rows.pixel(0, 0);
    for (int y = 0; y < rows.height(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(rows.constScanLine(y));
      for (int x = 0; x < rows.width(); ++x)
        if (line[x] != first) return false;
    }
    return true;
  };
  for (int i = 1; i < frames.size(); ++i)
    if (frames[i] == frames[i - 1] && blank(frames[i])) return true;
  return false;
}

// The image of a scroll over the page must be as tall as the view went and show the page's
// rows throughout; told: the capture says it may be incomplete (the evidence left a step open).
void verifyStitchedPage(const QImage& page, const QList<int>& scrolls, bool told = false)
{
  QList<QImage> frames;
  for (int s : scrolls) frames << page.copy(0, s, kWidth, kView);
  LongCaptureStitcher stitcher;
  const QImage image = stitchFrames(stitcher, frames);
  QVERIFY(!image.isNull());
  const int end = *std::max_element(scrolls.begin(), scrolls.end()) + kView;
  QVERIFY2(std::abs(image.height() - end) <= 1,
           qPrintable(QStringLiteral("%1 rows for a scroll to %2").arg(image.height()).arg(end)));
  const RowCheck check = compareRows(image, page, 2.0);
  QVERIFY2(check.rowsOff == 0, qPrintable(QStringLiteral("%1 rows off, the first run at row %2")
                                              .arg(check.rowsOff)
                                              .arg(check.runStart)));
  QCOMPARE(stitcher.incomplete(), told);
}

}  // namespace

class TestLongCaptureSteps : public QObject {
  Q_OBJECT

 private slots:
  void fractionalSteps_data();
  void fractionalSteps();
  void blankStretchesAtASteadySpeed_data();
  void blankStretchesAtASteadySpeed();
  void speedChangesInsideABlankStretch_data();
  void speedChangesInsideABlankStretch();
  void repeatedBlankViews_data();
  void repeatedBlankViews();
  void framesNotJoinedAreSaid();
  void blankViewAfterTurningBack_data();
  void blankViewAfterTurningBack();
  void steadyStepsOverLongBlankStretches_data();
  void steadyStepsOverLongBlankStretches();
  void steadyFractionalStepsOverBlankStretches_data();
  void steadyFractionalStepsOverBlankStretches();
  void jumpOntoARepeatedBanner_data();
  void jumpOntoARepeatedBanner();
  void startInsideABlankStretch_data();
  void startInsideABlankStretch();
};

void TestLongCaptureSteps::fractionalSteps_data()
{
  QTest::addColumn<quint32>("seed");
  for (quint32 seed : {1u, 2u, 3u, 4u})
    QTest::newRow(qPrintable(QStringLiteral("steps drawn with seed %1").arg(seed))) << seed;
}

// Smooth scrolling under fractional scaling: every frame is the page filtered down at another
// quarter-row phase, so no two frames share an exactly equal row.
void TestLongCaptureSteps::fractionalSteps()
{
  QFETCH(quint32, seed);

  const double choices[] = {10.5, 18.25, 37.5, 52.75, 76.25, 95.5, 118.75, 133.25, 147.75, 160.25};
  QRandomGenerator rng(seed);
  QList<double> scrolls = {0};
  while (scrolls.last() < 2600) scrolls << scrolls.last() + choices[rng.bounded(10)];
  const int pageRows = int(scrolls.last()) + kView + 8;

  const QImage fine = makeFinePage(kWidth, 4 * pageRows, seed);
  const QImage page = boxFilteredView(fine, 0, pageRows);
  QList<QImage> frames;
  for (double s : scrolls) frames << boxFilteredView(fine, s, kView);

  LongCaptureStitcher stitcher;
  const QImage image = stitchFrames(stitcher, frames);
  QVERIFY(!image.isNull());
  // Rows are not taken again from every later frame just for being read at another phase: the
  // collected pixels stay near the image's size, or the size limit would end such a capture
  // long before the page is that tall.
  QVERIFY2(stitcher.collectedBytes() * 4 <= image.sizeInBytes() * 5,
           qPrintable(QStringLiteral("%1 bytes collected for an image of %2")
                          .arg(stitcher.collectedBytes())
                          .arg(image.sizeInBytes())));
  const double end = scrolls.last() + kView;
  QVERIFY2(std::fabs(image.height() - end) <= 1.0,
           qPrintable(QStringLiteral("%1 rows for a scroll to %2").arg(image.height()).arg(end)));
  // Glyph edges that lie between rows cannot be restored exactly by resampling. Each row is
  // taken from the view read nearest the page's row grid; where every view that showed it was
  // read a quarter row or more off, a line's baseline or top still ends more than 11 grey
  // levels from the page (two rows together, a few per page). Rows kept from the view that
  // first showed them leave about one row in 150 over, a placement a quarter row off many more,
  // and a row out of place shifts the rest of its strip, a run as tall as a line of text.
  const RowCheck check = compareRows(image, page, 11.0);
  QVERIFY2(check.longestRun <= 2 && check.rowsOff * 1000 <= check.rows * 3 && check.mean <= 0.4,
           qPrintable(QStringLiteral("%1 of %2 rows off, %3 in a row from row %4, mean %5")
                          .arg(check.rowsOff)
                          .arg(check.rows)
                          .arg(check.longestRun)
                          .arg(check.runStart)
                          .arg(check.mean)));
  QVERIFY(!stitcher.incomplete());
}

void TestLongCaptureSteps::blankStretchesAtASteadySpeed_data()
{
  QTest::addColumn<quint32>("seed");
  QTest::addColumn<QList<int>>("scrolls");
  // The speed is learnt where the page carries text throughout (down to row 1400); the blank
  // stretches start once the view moves 300 rows a frame.
  QList<int> start = {0, 120, 195, 405, 565, 655};
  QList<int> steady = start;
  while (steady.last() < 5200) steady << steady.last() + 300;
  QTest::newRow("varied steps, then 300 a frame") << 11u << steady;
  QTest::newRow("varied steps, then 300 a frame, another page") << 12u << steady;
  QTest::newRow("varied steps, then 300 a frame, a third page") << 13u << steady;
  // A pause and a slower start: the speed is learnt anew.
  QList<int> paused = {0, 60, 140, 140, 140, 330, 630};
  while (paused.last() < 5200) paused << paused.last() + 300;
  QTest::newRow("a pause, then 300 a frame") << 14u << paused;
  QList<int> longPage = start;
  while (longPage.last() < 8500) longPage << longPage.last() + 300;
  // Faster: a step that leaves as little as 64 rows of overlap, learnt on the text.
  for (int step : {350, 400, 416}) {
    QList<int> faster = start;
    while (faster.last() < 8500) faster << faster.last() + step;
    QTest::newRow(qPrintable(QStringLiteral("varied steps, then %1 a frame").arg(step)))
        << 19u << faster;
  }
  for (quint32 seed : {15u, 16u, 17u, 18u})
    QTest::newRow(qPrintable(QStringLiteral("a 9000-row page, seed %1").arg(seed)))
        << seed << longPage;
}

// Short paragraphs far apart, scrolled at a steady 300 rows a frame: many pairs of frames
// overlap only in blank rows, and some frames are blank throughout. Where the motion puts them
// is where they are, and the first frame that brings content confirms or corrects that.
void TestLongCaptureSteps::blankStretchesAtASteadySpeed()
{
  QFETCH(quint32, seed);
  QFETCH(QList<int>, scrolls);
  verifyStitchedPage(sparsePage(scrolls.last() + kView + 8, 1400, seed), scrolls);
}

void TestLongCaptureSteps::speedChangesInsideABlankStretch_data()
{
  QTest::addColumn<quint32>("seed");
  QTest::addColumn<int>("speed");
  QTest::addColumn<int>("stretch");
  QTest::addColumn<bool>("measured");
  // How many views into the stretch the speed changes.
  QTest::addColumn<int>("later");
  // Faster, some paragraphs show in one view only: on these pages one shows in two views after
  // the change, which measures the new speed between those two views, not across the stretch.
  const std::pair<int, quint32> changes[] = {{200, 11u}, {200, 12u}, {250, 11u}, {250, 12u},
                                             {350, 11u}, {350, 13u}, {400, 12u}, {400, 14u}};
  for (const auto& [speed, seed] : changes) {
    QTest::newRow(qPrintable(QStringLiteral("300 a frame, then %1, page %2").arg(speed).arg(seed)))
        << seed << speed << 1 << true << 0;
    // The same frames but one over the blank rows: nothing in them tells the two scrolls apart.
    QTest::newRow(qPrintable(
        QStringLiteral("300 a frame, then %1 a view later, page %2").arg(speed).arg(seed)))
        << seed << speed << 1 << true << 1;
  }
  // Not in the first blank stretch after the text: the speed was learnt over paragraphs.
  QTest::newRow("300 a frame, then 250 in the third stretch") << 13u << 250 << 3 << true << 0;
  QTest::newRow("300 a frame, then 350 in the third stretch") << 13u << 350 << 3 << true << 0;
  // On these pages every paragraph after the change shows in one view only: no two views share
  // a row with content, and the next views contradict where the old speed put the ones before.
  // What could not be joined must be said.
  QTest::newRow("300 a frame, then 350, never measured") << 12u << 350 << 1 << false << 0;
  QTest::newRow("300 a frame, then 400, never measured") << 11u << 400 << 1 << false << 0;
}

// The speed changes where the view shows blank rows only: the frame there is placed where the
// old speed puts it, and the first frame with content shows the new speed. The image must
// follow the scroll all the same.
void TestLongCaptureSteps::speedChangesInsideABlankStretch()
{
  QFETCH(quint32, seed);
  QFETCH(int, speed);
  QFETCH(int, stretch);
  QFETCH(bool, measured);
  QFETCH(int, later);
  const QImage page = sparsePage(9000, 1400, seed);
  auto blank = [&](int lo, int hi) {
    const QImage rows = page.copy(0, lo, kWidth, hi - lo).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rows.height(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(rows.constScanLine(y));
      for (int x = 0; x < rows.width(); ++x)
        if (line[x] != line[0]) return false;
    }
    return true;
  };
  QList<int> scrolls = {0, 120, 195, 405, 565, 655};
  // 300 a frame; the speed changes at the first view of a blank stretch, the first whose
  // overlap with the view before is blank at the old speed (and at the new one).
  int step = 300;
  bool inStretch = false;
  int changeIn = -1;
  for (int seen = 0; scrolls.last() < 7500;) {
    const int last = scrolls.last();
    const int overlap = kView - 300;
    const bool blankAtOld = blank(last + 300, last + kView);
    if (step == 300 && changeIn < 0 && last > 900 && blankAtOld && !inStretch &&
        blank(last + std::min(300, speed), last + std::max(300, speed) + overlap) &&
        ++seen == stretch)
      changeIn = later;
    if (changeIn >= 0 && step == 300 && changeIn-- == 0) step = speed;
    inStretch = blankAtOld;
    scrolls << last + step;
  }
  QVERIFY(step == speed);
  if (measured) {
    QList<QImage> frames;
    for (int s : scrolls) frames << page.copy(0, s, kWidth, kView);
    LongCaptureStitcher stitcher;
    const QImage image = stitchFrames(stitcher, frames);
    QVERIFY(!image.isNull());
    const int end = *std::max_element(scrolls.begin(), scrolls.end()) + kView;
    const RowCheck check = compareRows(image, page, 2.0);
    const bool whole = std::abs(image.height() - end) <= 1 && check.rowsOff == 0;
    const QString what = QStringLiteral("%1 rows for a scroll to %2, %3 rows off")
                             .arg(image.height())
                             .arg(end)
                             .arg(check.rowsOff);
    // The paragraph seen in two views measures the step between them; the frames before it share
    // only blank rows with the image, and a speed that changed a view later leaves the same
    // evidence: the length of the stretch is the motion's guess, and the capture says so.
    QVERIFY2(stitcher.incomplete(), qPrintable(what));
    // Where the speed changed at the stretch's first view, the guess is the scroll.
    if (later == 0) QVERIFY2(whole, qPrintable(what));
    return;
  }
  QList<QImage> frames;
  for (int s : scrolls) frames << page.copy(0, s, kWidth, kView);
  LongCaptureStitcher stitcher;
  const QImage image = stitchFrames(stitcher, frames);
  QVERIFY(!image.isNull());
  if (std::abs(image.height() - (scrolls.last() + kView)) > 1) QVERIFY(stitcher.incomplete());
}

void TestLongCaptureSteps::repeatedBlankViews_data()
{
  QTest::addColumn<quint32>("seed");
  QTest::addColumn<QList<int>>("gaps");
  QTest::addColumn<QList<int>>("scrolls");
  // 0: whole and complete; 1: whole, said incomplete; 2: said incomplete (the guess was wrong).
  QTest::addColumn<int>("said");
  QList<int> steady = {0, 120, 195, 405, 565, 655};
  while (steady.last() < 6500) steady << steady.last() + 300;
  // Blank stretches of 1500 rows and more give two to five views in a row that are blank and
  // alike: the scroll went on all the same, and the image follows it. Nothing in the frames says
  // so, though: where the view rested a frame on one of those blank views (below), the frames
  // are the same but for one more blank view alike, and the view with content after them lies a
  // step less far down than at the pace. Which it was is a guess, and the capture says so.
  QTest::newRow("300 a frame over long blank stretches")
      << 21u << QList<int>{1500, 400, 2100} << steady << 1;
  QTest::newRow("300 a frame over one very long blank stretch")
      << 22u << QList<int>{3000, 500} << steady << 1;
  QList<int> rested = steady;
  rested.insert(12, rested[11]);
  QTest::newRow("300 a frame, one rest on a blank view of a very long stretch")
      << 22u << QList<int>{3000, 500} << rested << 2;
  // The view stops on a blank stretch (the same blank frame three times), then goes back up
  // over the text above it: the view held still.
  const QList<int> paused = {0, 120, 195, 405, 565, 655, 955, 1255, 1555, 1555, 1555, 1300};
  QTest::newRow("a pause on a blank view, then back up")
      << 23u << QList<int>{1500, 600} << paused << 0;
  // A pause on a blank view after a steady scroll that ends at text: the text seen again tells.
  QList<int> pausedAtText = {0, 120, 195, 405, 565, 655, 955, 1255, 1555, 1555, 1555, 1555, 1355};
  QTest::newRow("a pause on a blank view, then the text above again")
      << 24u << QList<int>{1500} << pausedAtText << 0;
}

// Identical blank frames during a steady scroll: the view held still or moved on over blank
// rows. The first frame with content decides where its ink fits the image as it stands (the view
// held still); otherwise the scroll is taken to have gone on, a guess the capture says.
void TestLongCaptureSteps::repeatedBlankViews()
{
  QFETCH(quint32, seed);
  QFETCH(QList<int>, gaps);
  QFETCH(QList<int>, scrolls);
  QFETCH(int, said);
  int pageRows = 1400 + 200;
  for (int gap : gaps) pageRows += gap + 80;
  pageRows = std::max(pageRows, *std::max_element(scrolls.begin(), scrolls.end()) + kView + 8);
  const QImage page = gappedPage(pageRows, 1400, gaps, seed);
  if (said < 2) {
    verifyStitchedPage(page, scrolls, said == 1);
    return;
  }
  QList<QImage> frames;
  for (int s : scrolls) frames << page.copy(0, s, kWidth, kView);
  LongCaptureStitcher stitcher;
  QVERIFY(!stitchFrames(stitcher, frames).isNull());
  QVERIFY(stitcher.incomplete());
}

// A jump that leaves nothing in common with what was stitched cannot be joined: the frames
// after it go on below a marked gap, and the capture says that rows are missing instead of
// passing for the whole page. A view that comes back onto the image after a frame that fitted
// nowhere (a menu over all of it, a glance elsewhere) goes on from there: no row of the scroll
// is missing.
void TestLongCaptureSteps::framesNotJoinedAreSaid()
{
  PageOptions o;
  o.width = kWidth;
  o.height = 6000;
  const QImage page = makePage(o);
  auto framesAt = [&](const QList<int>& scrolls) {
    QList<QImage> frames;
    for (int s : scrolls) frames << page.copy(0, s, kWidth, kView);
    return frames;
  };
  {
    LongCaptureStitcher stitcher;
    stitchFrames(stitcher, framesAt({0, 150, 300, 450, 600}));
    QVERIFY(!stitcher.incomplete());
    QVERIFY(stitcher.incompleteText().isEmpty());
  }
  {
    LongCaptureStitcher stitcher;
    const QImage image = stitchFrames(stitcher, framesAt({0, 150, 300, 2500, 2650, 2800}));
    QVERIFY(stitcher.incomplete());
    QVERIFY(!stitcher.incompleteText().isEmpty());
    const auto log = stitcher.frameLog();
    QCOMPARE(log.size(), 5);
    int refused = 0;
    for (const auto& entry : log) refused += entry.frameMatched ? 0 : 1;
    QCOMPARE(refused, 0);
    QVERIFY(log[2].afterGap && !log[3].afterGap && !log[4].afterGap);
    const int gapEnd = log[2].offset;
    QVERIFY(gapEnd > 300 + kView);
    QCOMPARE(log[4].offset - gapEnd, 300);
    QCOMPARE(image.height(), gapEnd + 300 + kView);
    QCOMPARE(compareRows(image.copy(0, 0, kWidth, 300 + kView), page, 0.0).rowsOff, 0);
    QCOMPARE(compareRows(image.copy(0, gapEnd, kWidth, 300 + kView),
                         page.copy(0, 2500, kWidth, 300 + kView), 0.0)
                 .rowsOff,
             0);
  }
  {
    LongCaptureStitcher stitcher;
    const QImage image = stitchFrames(stitcher, framesAt({0, 150, 300, 2500, 450, 600}));
    QCOMPARE(image.height(), 600 + kView);
    QVERIFY(!stitcher.frameLog().at(2).frameMatched);
    QVERIFY(!stitcher.incomplete());
  }
}

void TestLongCaptureSteps::blankViewAfterTurningBack_data()
{
  QTest::addColumn<QList<int>>("back");
  // Down to 3355 at 300 a frame (the last view shows a paragraph at 3660), then back up.
  QTest::newRow("up onto a blank view") << QList<int>{3055, 2755, 2455};
  QTest::newRow("up over a paragraph, then a blank view") << QList<int>{3205, 3055, 2755, 2455};
  QTest::newRow("up onto blank views twice") << QList<int>{3105, 2855, 2555, 2255};
}

// A blank view right after the scroll turned back up fits the blank stretch anywhere, and the
// motion, which went down, does not say where it is: it is left out, which loses nothing, and
// the views with content after it are placed as ever. No row of the image is another's. (On the
// way down, blank views alike in a row were taken as the scroll going on: a guess, said.)
void TestLongCaptureSteps::blankViewAfterTurningBack()
{
  QFETCH(QList<int>, back);
  QList<int> scrolls = {0, 120, 195, 405, 565, 655};
  while (scrolls.last() < 3355) scrolls << scrolls.last() + 300;
  const int deepest = scrolls.last();
  scrolls << back;
  const QImage page = gappedPage(4200, 1400, {1500, 600, 500}, 41);
  QList<QImage> frames;
  for (int s : scrolls) frames << page.copy(0, s, kWidth, kView);
  LongCaptureStitcher stitcher;
  const QImage image = stitchFrames(stitcher, frames);
  QVERIFY(!image.isNull());
  QVERIFY(image.height() >= back.last() + kView && image.height() <= deepest + kView);
  const RowCheck check = compareRows(image, page, 2.0);
  QVERIFY2(check.rowsOff == 0, qPrintable(QStringLiteral("%1 rows off, the first run at row %2")
                                              .arg(check.rowsOff)
                                              .arg(check.runStart)));
  QVERIFY(stitcher.incomplete());
  const auto log = stitcher.frameLog();
  QVERIFY(log.last().frameMatched);
  QVERIFY(log.at(log.size() - 2).frameMatched);
}

void TestLongCaptureSteps::steadyStepsOverLongBlankStretches_data()
{
  QTest::addColumn<QSize>("view");
  QTest::addColumn<int>("step");
  QTest::addColumn<QPair<int, int>>("pieceRows");
  QTest::addColumn<QPair<int, int>>("gap");
  QTest::addColumn<quint32>("seed");
  QTest::newRow("640x480, 300 a frame, blank stretches of 250-400")
      << QSize(640, 480) << 300 << qMakePair(40, 120) << qMakePair(250, 400) << 1u;
  QTest::newRow("731x501, 333 a frame, short pieces, blank stretches of 200-450")
      << QSize(731, 501) << 333 << qMakePair(20, 60) << qMakePair(200, 450) << 4u;
  QTest::newRow("320x300, 180 a frame, blank stretches of 150-300")
      << QSize(320, 300) << 180 << qMakePair(24, 80) << qMakePair(150, 300) << 6u;
  QTest::newRow("640x480, 120 a frame, single lines, blank stretches longer than the view")
      << QSize(640, 480) << 120 << qMakePair(12, 40) << qMakePair(380, 900) << 25u;
  QTest::newRow("1000x700, 450 a frame, blank stretches of 300-700")
      << QSize(1000, 700) << 450 << qMakePair(40, 200) << qMakePair(300, 700) << 7u;
  QTest::newRow("48x240, 150 a frame, blank stretches of 100-300")
      << QSize(48, 240) << 150 << qMakePair(16, 40) << qMakePair(100, 300) << 9u;
}

// A steady scroll down a page whose pieces of content lie further apart than the frames overlap:
// many frames share only blank rows with what was stitched, some show nothing at all. Each is
// placed one step on from the frame before, and the image is the page. Where two blank views
// alike follow each other, the view may as well have rested: the capture says so.
void TestLongCaptureSteps::steadyStepsOverLongBlankStretches()
{
  QFETCH(QSize, view);
  QFETCH(int, step);
  QFETCH(QPairIntInt, pieceRows);
  QFETCH(QPairIntInt, gap);
  QFETCH(quint32, seed);
  QList<int> scrolls = {0};
  while (scrolls.last() < 5000) scrolls << scrolls.last() + step;
  // The page begins with text: a scroll that starts on blank rows has no step to go by.
  const QImage page = piecesPage(view.width(), scrolls.last() + view.height(), view.height(),
                                 pieceRows, gap, seed);

  QList<QImage> frames;
  for (int s : scrolls) frames << page.copy(0, s, view.width(), view.height());
  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(frames[0], QRectF(QPointF(0, 0), QSizeF(view))));
  for (int i = 1; i < scrolls.size(); ++i) stitcher.addFrame(frames[i]);
  const auto log = stitcher.frameLog();
  QCOMPARE(log.size(), scrolls.size() - 1);
  for (int i = 1; i < scrolls.size(); ++i) {
    QVERIFY2(log[i - 1].frameMatched, qPrintable(QStringLiteral("frame %1 was left out").arg(i)));
    QCOMPARE(log[i - 1].offset, scrolls[i]);
  }
  const QImage image = stitcher.compose();
  QCOMPARE(image.height(), scrolls.last() + view.height());
  QCOMPARE(compareRows(image, page, 0.0).rowsOff, 0);
  QCOMPARE(stitcher.incomplete(), blankViewRepeats(frames));
}

void TestLongCaptureSteps::steadyFractionalStepsOverBlankStretches_data()
{
  // Lines of text only, or text, pictures and flat bands.
  QTest::addColumn<bool>("text");
  QTest::addColumn<QSize>("view");
  QTest::addColumn<double>("step");
  QTest::addColumn<QPair<int, int>>("pieceRows");
  QTest::addColumn<QPair<int, int>>("gap");
  QTest::addColumn<quint32>("seed");
  QTest::newRow("897x333, 158.5 a frame, blank stretches of 225-366")
      << false << QSize(897, 333) << 158.5 << qMakePair(57, 144) << qMakePair(225, 366)
      << 1827787540u;
  QTest::newRow("477x678, 279.25 a frame, short pieces, blank stretches of 459-1076")
      << false << QSize(477, 678) << 279.25 << qMakePair(16, 63) << qMakePair(459, 1076)
      << 887207530u;
  QTest::newRow("1004x320, 251.75 a frame, short pieces, blank stretches of 149-407")
      << false << QSize(1004, 320) << 251.75 << qMakePair(23, 65) << qMakePair(149, 407)
      << 1665076874u;
  QTest::newRow("1259x344, 147.25 a frame, blank stretches of 209-211")
      << false << QSize(1259, 344) << 147.25 << qMakePair(63, 72) << qMakePair(209, 211)
      << 3945613473u;
  QTest::newRow("351x819, 539.5 a frame, blank stretches of 383-1004")
      << false << QSize(351, 819) << 539.5 << qMakePair(39, 152) << qMakePair(383, 1004)
      << 3928152699u;
  QTest::newRow("260x606, 208.25 a frame, blank stretches of 440-931")
      << false << QSize(260, 606) << 208.25 << qMakePair(52, 71) << qMakePair(440, 931)
      << 2507132415u;
  // Text on short overlaps: the pace measured between rows must carry the fraction, or the
  // frames drift a row off every few steps.
  QTest::newRow("text, 341x281, 146.75 a frame, blank stretches of 221-491")
      << true << QSize(341, 281) << 146.75 << qMakePair(14, 32) << qMakePair(221, 491)
      << 3165796904u;
  QTest::newRow("text, 548x602, 475.75 a frame, blank stretches of 152-526")
      << true << QSize(548, 602) << 475.75 << qMakePair(51, 83) << qMakePair(152, 526)
      << 2776943976u;
  QTest::newRow("text, 567x727, 504.75 a frame, short pieces, blank stretches of 230-286")
      << true << QSize(567, 727) << 504.75 << qMakePair(16, 76) << qMakePair(230, 286)
      << 1133269460u;
  QTest::newRow("519x337, 180.25 a frame, blank stretches of 217-264")
      << false << QSize(519, 337) << 180.25 << qMakePair(58, 206) << qMakePair(217, 264)
      << 588221025u;
  QTest::newRow("443x300, 213.75 a frame, blank stretches of 96-379")
      << false << QSize(443, 300) << 213.75 << qMakePair(19, 128) << qMakePair(96, 379)
      << 3576125640u;
  QTest::newRow("1050x721, 508.75 a frame, blank stretches of 248-510")
      << false << QSize(1050, 721) << 508.75 << qMakePair(23, 161) << qMakePair(248, 510)
      << 809949311u;
  // The first bare overlap holds the edge of a flat band: read at whole rows it is the one row
  // that differs, and only the frame read between rows, at the pace, shows that it fits.
  QTest::newRow("656x336, 223.5 a frame, a band's edge in the first bare overlap")
      << false << QSize(656, 336) << 223.5 << qMakePair(34, 167) << qMakePair(217, 292)
      << 3612562642u;
  QTest::newRow("1258x341, 189.5 a frame, a band's edge in a bare overlap")
      << false << QSize(1258, 341) << 189.5 << qMakePair(63, 74) << qMakePair(204, 306)
      << 3814449591u;
  // Overlaps of a third or less of the view, read between rows all the same: the search's own
  // fraction is up to a third of a row off, and a pace measured on it leaves the frames after
  // the next blank stretches rows off.
  QTest::newRow("text, 1167x511, 267.25 a frame, overlaps of a third")
      << true << QSize(1167, 511) << 267.25 << qMakePair(18, 105) << qMakePair(252, 572)
      << 2249634328u;
  QTest::newRow("324x360, 212.75 a frame, overlaps of a third")
      << false << QSize(324, 360) << 212.75 << qMakePair(38, 139) << qMakePair(213, 493)
      << 1905494559u;
  QTest::newRow("1278x381, 191.25 a frame, overlaps of half the view")
      << false << QSize(1278, 381) << 191.25 << qMakePair(64, 161) << qMakePair(202, 291)
      << 524873290u;
  // Overlaps of 81 to 126 rows: too short for the fraction to be read again, the search's own
  // reading (a quarter of a row off) became the pace.
  QTest::newRow("text, 235x319, 237.5 a frame, overlaps of a quarter")
      << true << QSize(235, 319) << 237.5 << qMakePair(33, 145) << qMakePair(177, 226)
      << 1388764092u;
  QTest::newRow("235x299, 179.5 a frame, overlaps of 120 rows")
      << false << QSize(235, 299) << 179.5 << qMakePair(44, 94) << qMakePair(173, 455)
      << 4254203809u;
  QTest::newRow("1109x437, 311.25 a frame, overlaps of 126 rows")
      << false << QSize(1109, 437) << 311.25 << qMakePair(61, 106) << qMakePair(145, 516)
      << 3580970891u;
  // A frame read at whole rows on content a row and a little past where the pace puts it: the
  // pace's own row fits as well, and kept a row off it would start a pace of its own.
  QTest::newRow("text, 214x302, 172.25 a frame, a whole-row reading a row past the pace")
      << true << QSize(214, 302) << 172.25 << qMakePair(31, 89) << qMakePair(186, 400)
      << 346378475u;
  // Paces a quarter of a row from whole rows, read on sharp strokes and on bands' edges: a
  // reading pulled a tenth of a row towards whole rows on each step is rows off after the
  // blank stretches.
  QTest::newRow("text, 1232x277, 131.75 a frame, pace read on sharp strokes")
      << true << QSize(1232, 277) << 131.75 << qMakePair(20, 111) << qMakePair(247, 308)
      << 2005926967u;
  QTest::newRow("275x493, 290.75 a frame, pace read on bands' edges")
      << false << QSize(275, 493) << 290.75 << qMakePair(18, 129) << qMakePair(280, 388)
      << 1302347254u;
  // The search reads the third frame a row off on a smooth gradient, where the rows a row
  // further on fit better still: the fraction's window follows them there.
  QTest::newRow("1170x562, 281.5 a frame, the search's reading a row off")
      << false << QSize(1170, 562) << 281.5 << qMakePair(62, 134) << qMakePair(380, 857)
      << 1584839844u;
  // A bare overlap that half fits 593 rows back, where the pace's place shows a line that fits
  // it between rows: taken there, the capture lost the rest of the page.
  QTest::newRow("1048x720, 363.5 a frame, a bare overlap half fitting far back")
      << false << QSize(1048, 720) << 363.5 << qMakePair(60, 172) << qMakePair(373, 928)
      << 1882325908u;
  // A frame with a fraction of nearly a row on its offset made the steps look uneven: a blank
  // view repeated after it was taken as the scroll stopping, and a step's rows went missing.
  QTest::newRow("218x264, 108.75 a frame, a blank view repeated")
      << false << QSize(218, 264) << 108.75 << qMakePair(66, 142) << qMakePair(211, 462)
      << 2628886761u;
  // The third frame, read at whole rows, fits best between the eighths tried, and the rows'
  // slope ends more than half a row from the best of them: left there, the frames after it
  // are measured from a place a row off.
  QTest::newRow("991x501, 276.75 a frame, a slope past half a row")
      << false << QSize(991, 501) << 276.75 << qMakePair(62, 166) << qMakePair(326, 541)
      << 198677255u;
  // The fraction left unread on overlaps with content in fewer than half of their rows: the
  // frames drifted rows off over the blank stretches after them.
  QTest::newRow("1216x610, 374.25 a frame, overlaps with little content")
      << false << QSize(1216, 610) << 374.25 << qMakePair(63, 177) << qMakePair(334, 867)
      << 1995204192u;
  // The second step, read on a smooth picture, is a fifth of a row long, and averaged over the
  // run it led every frame over the blank stretches after it: the steps read on content later
  // agree with each other, and their median is the pace.
  QTest::newRow("589x274, 142.75 a frame, one step read long")
      << false << QSize(589, 274) << 142.75 << qMakePair(67, 87) << qMakePair(227, 296)
      << 1955895132u;
}

// Smooth scrolling at a steady pace of a fraction of a row more than whole rows, down a page
// whose pieces lie further apart than the frames overlap: many frames share only blank rows
// with what was stitched, or blank rows and a line or two, which cannot tell where between two
// rows the view is. Each is placed at the pace of the frames before it, to within the row its
// fraction rounds to, and the frames with content that follow find the page where it was.
void TestLongCaptureSteps::steadyFractionalStepsOverBlankStretches()
{
  QFETCH(bool, text);
  QFETCH(QSize, view);
  QFETCH(double, step);
  QFETCH(QPairIntInt, pieceRows);
  QFETCH(QPairIntInt, gap);
  QFETCH(quint32, seed);
  QList<double> scrolls = {0};
  while (scrolls.last() < 4000) scrolls << scrolls.last() + step;
  const int rows = int(scrolls.last()) + view.height() + 8;
  // Two views of the page's own content first: the pace is learnt there.
  const QImage fine =
      text ? fineTextStretchesPage(view.width(), rows, 2 * view.height(), pieceRows, gap, seed)
           : fineStretchesPage(view.width(), rows, 2 * view.height(), pieceRows, gap, seed);

  QList<QImage> frames;
  for (double s : scrolls) frames << boxFilteredView(fine, s, view.height());
  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(frames[0], QRectF(QPointF(0, 0), QSizeF(view))));
  for (int i = 1; i < scrolls.size(); ++i) stitcher.addFrame(frames[i]);
  const auto log = stitcher.frameLog();
  QCOMPARE(log.size(), scrolls.size() - 1);
  for (int i = 1; i < scrolls.size(); ++i) {
    QVERIFY2(log[i - 1].frameMatched, qPrintable(QStringLiteral("frame %1 was left out").arg(i)));
    QVERIFY2(std::fabs(log[i - 1].offset - scrolls[i]) <= 1.0,
             qPrintable(QStringLiteral("frame %1 placed at %2 for a scroll to %3")
                            .arg(i)
                            .arg(log[i - 1].offset)
                            .arg(scrolls[i])));
  }
  const QImage image = stitcher.compose();
  const double end = scrolls.last() + view.height();
  QVERIFY2(std::fabs(image.height() - end) <= 1.0,
           qPrintable(QStringLiteral("%1 rows for a scroll to %2").arg(image.height()).arg(end)));
  // Two blank views alike in a row: the view may as well have rested there.
  QCOMPARE(stitcher.incomplete(), blankViewRepeats(frames));
}

void TestLongCaptureSteps::jumpOntoARepeatedBanner_data()
{
  QTest::addColumn<QSize>("view");
  QTest::addColumn<int>("step");
  QTest::addColumn<int>("jump");
  QTest::addColumn<int>("banner");
  QTest::addColumn<QColor>("colour");
  QTest::newRow("480 rows, 90 a frame, a jump of 520 onto a 96-row banner")
      << QSize(640, 480) << 90 << 520 << 96 << QColor(40, 70, 160);
  QTest::newRow("480 rows, 90 a frame, a jump of 780 onto a 72-row banner")
      << QSize(640, 480) << 90 << 780 << 72 << QColor(40, 70, 160);
  QTest::newRow("731x501, 100 a frame, a jump of 700 onto an 80-row banner")
      << QSize(731, 501) << 100 << 700 << 80 << QColor(200, 60, 40);
  QTest::newRow("48x240, 30 a frame, a jump of 300 onto a 70-row banner")
      << QSize(48, 240) << 30 << 300 << 70 << QColor(40, 70, 160);
}

// A jump past the view lands on a banner like the one that ended the view before: the frame
// fits a few hundred rows below that view, where the motion says it cannot be. Nothing the
// view showed after the jump joins what came before, so those frames go on below a marked gap,
// each where the page was from the first of them, and the capture says rows are missing; the
// rows that were taken before the jump stay where they are.
void TestLongCaptureSteps::jumpOntoARepeatedBanner()
{
  QFETCH(QSize, view);
  QFETCH(int, step);
  QFETCH(int, jump);
  QFETCH(int, banner);
  QFETCH(QColor, colour);
  QList<int> scrolls = {0};
  for (int i = 0; i < 6; ++i) scrolls << scrolls.last() + step;
  const int beforeJump = scrolls.last();
  scrolls << beforeJump + jump;
  for (int i = 0; i < 5; ++i) scrolls << scrolls.last() + step;

  PageOptions o;
  o.width = view.width();
  o.height = scrolls.last() + view.height() + 8;
  o.seed = quint32(view.width() + banner);
  QImage page = makePage(o);
  {
    // A bar of one colour with a row of light marks, as a site repeats between its sections.
    QImage bar(view.width(), banner, QImage::Format_ARGB32);
    bar.fill(colour);
    QPainter b(&bar);
    for (int x = 12; x < view.width() - 40; x += 90)
      b.fillRect(QRect(x, banner / 3, 50, banner / 3), QColor(250, 250, 250));
    b.end();
    QPainter p(&page);
    p.drawImage(0, beforeJump + view.height() - banner, bar);
    p.drawImage(0, beforeJump + jump, bar);
  }

  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(page.copy(0, 0, view.width(), view.height()),
                         QRectF(QPointF(0, 0), QSizeF(view))));
  for (int i = 1; i < scrolls.size(); ++i)
    stitcher.addFrame(page.copy(0, scrolls[i], view.width(), view.height()));
  const auto log = stitcher.frameLog();
  QCOMPARE(log.size(), scrolls.size() - 1);
  const int jumpFrame = scrolls.indexOf(beforeJump + jump);
  const int gapEnd = log[jumpFrame - 1].offset;
  QVERIFY(gapEnd > beforeJump + view.height());
  for (int i = 1; i < scrolls.size(); ++i) {
    const bool beforeTheJump = scrolls[i] <= beforeJump;
    QVERIFY2(log[i - 1].frameMatched, qPrintable(QStringLiteral("frame %1 was left out").arg(i)));
    QCOMPARE(log[i - 1].afterGap, i == jumpFrame);
    QCOMPARE(log[i - 1].offset,
             beforeTheJump ? scrolls[i] : gapEnd + scrolls[i] - scrolls[jumpFrame]);
  }
  const QImage image = stitcher.compose();
  const int above = beforeJump + view.height();
  const int below = scrolls.last() + view.height() - scrolls[jumpFrame];
  QCOMPARE(image.height(), gapEnd + below);
  QCOMPARE(compareRows(image.copy(0, 0, view.width(), above), page, 0.0).rowsOff, 0);
  QCOMPARE(compareRows(image.copy(0, gapEnd, view.width(), below),
                       page.copy(0, scrolls[jumpFrame], view.width(), below), 0.0)
               .rowsOff,
           0);
  QVERIFY(stitcher.incomplete());
  QVERIFY(!stitcher.incompleteText().isEmpty());
}

void TestLongCaptureSteps::startInsideABlankStretch_data()
{
  QTest::addColumn<bool>("text");
  QTest::addColumn<QSize>("view");
  QTest::addColumn<double>("step");
  QTest::addColumn<QPair<int, int>>("pieceRows");
  QTest::addColumn<QPair<int, int>>("gap");
  QTest::addColumn<quint32>("seed");
  QTest::addColumn<int>("placed");
  QTest::addColumn<int>("height");
  QTest::addColumn<bool>("incomplete");
  // How far the frames placed may lie from the scroll: the step measured at whole rows leaves
  // its fraction out until frames with content in their overlaps read it (unchecked below 0).
  QTest::addColumn<double>("reach");
  // Frames with content match nothing stitched; the frame placed after them, on blank rows,
  // lies where the search guessed, and the frames' rows are not in the image.
  QTest::newRow("text, 1032x698, 447.25 a frame, the last two placed above the first")
      << true << QSize(1032, 698) << 447.25 << qMakePair(34, 72) << qMakePair(305, 979)
      << 127110396u << 2 << 1780 << true << -1.0;
  QTest::newRow("870x348, 274.25 a frame, held frames and one matching nothing left out")
      << false << QSize(870, 348) << 274.25 << qMakePair(49, 145) << qMakePair(155, 443)
      << 2460796869u << 9 << 2828 << true << -1.0;
  // Two frames with content in common measure the step, and the frames before them are placed
  // at it. The step between those two frames is all that is measured: how far the view went
  // from the first frame to them, over rows that carry nothing, is the guess that the speed
  // stayed the same (see speedChangesInsideABlankStretch), and the capture says so.
  QTest::newRow("text, 1046x351, 269.25 a frame, five frames held at first")
      << true << QSize(1046, 351) << 269.25 << qMakePair(67, 97) << qMakePair(130, 202)
      << 2775960287u << 15 << 4388 << true << 1.75;
  QTest::newRow("1277x530, 213.5 a frame, the second frame matching nothing at first")
      << false << QSize(1277, 530) << 213.5 << qMakePair(50, 166) << qMakePair(420, 806)
      << 195572546u << 19 << 4585 << true << 3.0;
  QTest::newRow("1004x320, 251.75 a frame, short pieces")
      << false << QSize(1004, 320) << 251.75 << qMakePair(23, 65) << qMakePair(149, 407)
      << 1665076874u << 16 << 4348 << true << 0.75;
  QTest::newRow("1221x812, 593.5 a frame")
      << false << QSize(1221, 812) << 593.5 << qMakePair(59, 81) << qMakePair(288, 589)
      << 3722781020u << 7 << 4966 << true << 1.0;
}

// A capture that starts inside a blank stretch knows no motion yet: frames whose overlap with
// the first is blank cannot be placed by it. They are kept until two frames with content in
// common measure the step, and placed at it, a guess the capture says. Where no such frames
// come, frames with content that match nothing stitched are left out, and the frame placed after
// them on blank rows lies where the search guessed: the rows the view passed on its way there are
// not in the image, however tall it grows, and the capture says that it may be incomplete.
void TestLongCaptureSteps::startInsideABlankStretch()
{
  QFETCH(bool, text);
  QFETCH(QSize, view);
  QFETCH(double, step);
  QFETCH(QPairIntInt, pieceRows);
  QFETCH(QPairIntInt, gap);
  QFETCH(quint32, seed);
  QFETCH(int, placed);
  QFETCH(int, height);
  QFETCH(bool, incomplete);
  QFETCH(double, reach);
  QList<double> scrolls = {0};
  while (scrolls.last() < 4000) scrolls << scrolls.last() + step;
  const int rows = int(scrolls.last()) + view.height() + 8;
  const QImage fine = text ? fineTextStretchesPage(view.width(), rows, 0, pieceRows, gap, seed)
                           : fineStretchesPage(view.width(), rows, 0, pieceRows, gap, seed);

  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(boxFilteredView(fine, 0, view.height()),
                         QRectF(QPointF(0, 0), QSizeF(view))));
  for (int i = 1; i < scrolls.size(); ++i)
    stitcher.addFrame(boxFilteredView(fine, scrolls[i], view.height()));
  const auto log = stitcher.frameLog();
  QCOMPARE(log.size(), scrolls.size() - 1);
  int matched = 0;
  for (const auto& entry : log) matched += entry.frameMatched ? 1 : 0;
  QCOMPARE(matched, placed);
  for (int i = 1; i < scrolls.size() && reach >= 0.0; ++i)
    QVERIFY2(std::fabs(log[i - 1].offset - scrolls[i]) <= reach,
             qPrintable(QStringLiteral("frame %1 placed at %2 for a scroll to %3")
                            .arg(i)
                            .arg(log[i - 1].offset)
                            .arg(scrolls[i])));
  QCOMPARE(stitcher.compose().height(), height);
  QCOMPARE(stitcher.incomplete(), incomplete);
  QCOMPARE(stitcher.incompleteText().isEmpty(), !incomplete);
}

QTEST_GUILESS_MAIN(TestLongCaptureSteps)
#include "tst_longcapturesteps.moc"

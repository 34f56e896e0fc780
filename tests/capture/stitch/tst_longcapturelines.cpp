// Scrolls over pages set in a real typeface: short pieces of text far apart, scrolled by uneven
// wheel steps, so that some overlaps carry one line of text or the cut-off bottom of one and
// nothing else; and a jump past the view onto a banner that ended the view before it. Every
// frame must lie where the page was, or be left out with the capture said to be incomplete.

#include "capture/stitch/longcapturestitcher.h"
#include "textpages.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <cstring>

using namespace dravik;
using namespace dravik::testing;

namespace {

struct Placement {
  QString faults;
  bool allPlaced = true;
  // Frames that begin a stretch stacked below a marked gap.
  QList<int> gapsBefore;
};

// Every frame placed within a row of where the page was, or left out. Below a gap, where the
// page was is counted from the frame that begins the stretch: the rows between are missing.
Placement checkPlacements(const LongCaptureStitcher& stitcher, const QList<int>& scrolls)
{
  Placement out;
  const auto log = stitcher.frameLog();
  if (log.size() != scrolls.size() - 1) {
    out.faults = QStringLiteral("%1 frames logged for %2").arg(log.size()).arg(scrolls.size() - 1);
    return out;
  }
  int shift = 0;
  int end = 0;
  for (int i = 1; i < scrolls.size(); ++i) {
    const auto& entry = log[i - 1];
    if (!entry.frameMatched) {
      out.allPlaced = false;
      continue;
    }
    if (entry.afterGap) {
      // Below everything stitched before it, or the gap would hide rows.
      if (entry.offset <= end)
        out.faults += QStringLiteral("frame %1 after a gap at %2, above the end %3; ")
                          .arg(i)
                          .arg(entry.offset)
                          .arg(end);
      shift = entry.offset - scrolls[i];
      out.gapsBefore << i;
    }
    if (std::abs(entry.offset - shift - scrolls[i]) > 1)
      out.faults += QStringLiteral("frame %1 placed at %2 for %3; ")
                        .arg(i)
                        .arg(entry.offset)
                        .arg(scrolls[i] + shift);
    end = entry.heightAfter;
  }
  return out;
}

// Whether every row of the image between its rows lo and hi - 1 shows a mark that is no page
// row: not one colour, and not the row above the gap repeated.
bool markedGap(const QImage& image, int lo, int hi)
{
  if (lo < 1 || hi <= lo || hi > image.height()) return false;
  const QImage above = image.copy(0, lo - 1, image.width(), 1);
  for (int y = lo; y < hi; ++y) {
    const QImage row = image.copy(0, y, image.width(), 1);
    if (row == above) return false;
    bool oneColour = true;
    for (int x = 1; x < row.width() && oneColour; ++x)
      oneColour = row.pixel(x, 0) == row.pixel(0, 0);
    if (oneColour) return false;
  }
  return true;
}

// Where the image shows each stretch of the page: from the row of the frame that begins it
// (below a gap) on, as many rows as the stretch's placed frames cover, equal to the page from
// that frame's scroll on; a marked gap between one stretch and the next, and nothing after the
// last. Returns what differs, empty when all holds.
QString checkStretches(LongCaptureStitcher& stitcher, const QList<int>& scrolls,
                       const QImage& page, int viewHeight)
{
  const auto log = stitcher.frameLog();
  const QImage image = stitcher.compose().convertToFormat(QImage::Format_ARGB32);
  const QImage source = page.convertToFormat(QImage::Format_ARGB32);
  const int width = image.width();
  // Per stretch: its first frame's image row and scroll, and the page rows it covers.
  struct Stretch {
    int row = 0;
    int scroll = 0;
    int pageEnd = 0;
  };
  QList<Stretch> stretches = {{0, 0, viewHeight}};
  for (int i = 1; i < scrolls.size() && i - 1 < log.size(); ++i) {
    const auto& entry = log[i - 1];
    if (!entry.frameMatched) continue;
    if (entry.afterGap) stretches << Stretch{entry.offset, scrolls[i], scrolls[i]};
    stretches.last().pageEnd = std::max(stretches.last().pageEnd, scrolls[i] + viewHeight);
  }
  QString faults;
  for (int k = 0; k < stretches.size(); ++k) {
    const Stretch& s = stretches[k];
    const int rows = s.pageEnd - s.scroll;
    const int end = s.row + rows;
    const int next = k + 1 < stretches.size() ? stretches[k + 1].row : image.height();
    if (end > image.height() || (k + 1 == stretches.size() && end != image.height()) ||
        (k + 1 < stretches.size() && !markedGap(image, end, next))) {
      faults += QStringLiteral("stretch %1 at %2 of %3 rows does not end at a mark or the "
                               "image's end (%4); ")
                    .arg(k)
                    .arg(s.row)
                    .arg(rows)
                    .arg(image.height());
      continue;
    }
    for (int y = 0; y < rows; ++y) {
      if (std::memcmp(image.constScanLine(s.row + y), source.constScanLine(s.scroll + y),
                      size_t(width) * 4) != 0) {
        faults += QStringLiteral("image row %1 is not page row %2; ")
                      .arg(s.row + y)
                      .arg(s.scroll + y);
        break;
      }
    }
  }
  return faults;
}

}  // namespace

class TestLongCaptureLines : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void oneLineOverlapsAtUnevenSteps_data();
  void oneLineOverlapsAtUnevenSteps();
  void jumpOntoARepeatedTextBanner_data();
  void jumpOntoARepeatedTextBanner();
  void framesLeftOutAreSaid_data();
  void framesLeftOutAreSaid();
  void framesAfterAJumpGoOnBelowAGap_data();
  void framesAfterAJumpGoOnBelowAGap();
  void frameLogSaysWhatTheSearchFound_data();
  void frameLogSaysWhatTheSearchFound();
  void stepsGuessedOverBlankOverlapsAreSaid_data();
  void stepsGuessedOverBlankOverlapsAreSaid();
  void framesOverBlankOverlapsLieWhereThePageWas_data();
  void framesOverBlankOverlapsLieWhereThePageWas();

 private:
  QString m_sans;
  QString m_sansBold;
};

void TestLongCaptureLines::initTestCase()
{
  m_sans = loadFontFamily(kSansFile);
  m_sansBold = loadFontFamily(kSansBoldFile);
  QVERIFY2(!m_sans.isEmpty() && !m_sansBold.isEmpty(),
           "DejaVu Sans is needed (Debian package fonts-dejavu-core)");
}

void TestLongCaptureLines::oneLineOverlapsAtUnevenSteps_data()
{
  QTest::addColumn<QSize>("view");
  QTest::addColumn<IntRange>("lines");
  QTest::addColumn<IntRange>("gap");
  QTest::addColumn<IntRange>("step");
  QTest::addColumn<int>("scrolled");
  QTest::addColumn<quint32>("seed");
  // Overlaps of 510 to 650 rows over 500 blank rows between pieces: the only ink some of them
  // hold is one line, or the bottom of a line cut off at the frame's top.
  QTest::newRow("1000x700, pieces of 1-5 lines 500 rows apart, wheel steps of 50-190")
      << QSize(1000, 700) << IntRange(1, 5) << IntRange(500, 500) << IntRange(50, 190) << 4000
      << 1u;
  QTest::newRow("1000x700, single lines 500 rows apart, wheel steps of 50-190")
      << QSize(1000, 700) << IntRange(1, 1) << IntRange(500, 500) << IntRange(50, 190) << 4000
      << 2u;
  QTest::newRow("1000x700, pieces of 1-3 lines 480-540 rows apart, wheel steps of 60-170")
      << QSize(1000, 700) << IntRange(1, 3) << IntRange(480, 540) << IntRange(60, 170) << 4000
      << 3u;
  QTest::newRow("800x560, pieces of 1-4 lines 400 rows apart, wheel steps of 40-150")
      << QSize(800, 560) << IntRange(1, 4) << IntRange(400, 400) << IntRange(40, 150) << 3500
      << 4u;
  QTest::newRow("1280x900, pieces of 1-5 lines 640-700 rows apart, wheel steps of 50-240")
      << QSize(1280, 900) << IntRange(1, 5) << IntRange(640, 700) << IntRange(50, 240) << 4500
      << 5u;
}

// A mouse wheel moves the view by uneven steps; where an overlap's only ink is one line, that
// line says where the frame is, and the frames after it go on from there.
void TestLongCaptureLines::oneLineOverlapsAtUnevenSteps()
{
  QFETCH(QSize, view);
  QFETCH(IntRange, lines);
  QFETCH(IntRange, gap);
  QFETCH(IntRange, step);
  QFETCH(int, scrolled);
  QFETCH(quint32, seed);
  QRandomGenerator rng(seed * 7919u);
  QList<int> scrolls = {0};
  while (scrolls.last() < scrolled) scrolls << scrolls.last() + bounded(rng, step);
  const QImage page =
      piecesOfText(m_sans, view.width(), scrolls.last() + view.height() + 8, lines, gap, seed);

  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(page.copy(0, 0, view.width(), view.height()),
                         QRectF(QPointF(0, 0), QSizeF(view))));
  for (int i = 1; i < scrolls.size(); ++i)
    stitcher.addFrame(page.copy(0, scrolls[i], view.width(), view.height()));
  const Placement placement = checkPlacements(stitcher, scrolls);
  QVERIFY2(placement.faults.isEmpty(), qPrintable(placement.faults));
  // Every overlap carries ink: no frame has a reason to be left out.
  QVERIFY(placement.allPlaced);
  QCOMPARE(stitcher.compose().height(), scrolls.last() + view.height());
  QVERIFY(!stitcher.incomplete());
}

void TestLongCaptureLines::jumpOntoARepeatedTextBanner_data()
{
  QTest::addColumn<QSize>("view");
  QTest::addColumn<int>("step");
  QTest::addColumn<int>("jump");
  QTest::addColumn<quint32>("seed");
  // The frame after the jump fits the canvas's last 100 rows exactly, far beyond any step the
  // scroll took before.
  QTest::newRow("1000x700, 120 a frame, a jump of 900 onto a 100-row text banner")
      << QSize(1000, 700) << 120 << 900 << 1u;
  QTest::newRow("1000x700, 120 a frame, a jump of 1120 onto a 100-row text banner")
      << QSize(1000, 700) << 120 << 1120 << 2u;
  QTest::newRow("800x600, 90 a frame, a jump of 750 onto a 100-row text banner")
      << QSize(800, 600) << 90 << 750 << 3u;
  QTest::newRow("1200x900, 150 a frame, a jump of 1400 onto a 100-row text banner")
      << QSize(1200, 900) << 150 << 1400 << 4u;
  // A band on the banner's stripes fits a period off and looks distinct; the frame is read
  // between rows, and fits the banner at whole rows.
  QTest::newRow("800x600, 90 a frame, a jump of 1140, a band fooled by the stripes")
      << QSize(800, 600) << 90 << 1140 << 4u;
  QTest::newRow("900x800, 140 a frame, a jump of 1010, the window scan's exact fit")
      << QSize(900, 800) << 140 << 1010 << 1u;
}

// A jump past the view lands on a banner like the one that ended the view before: the frame
// fits exactly a few hundred rows below that view, where the steps so far say it cannot be and
// where nothing else says it is. Placed there, it and every frame after it would be hundreds of
// rows off; left out, the capture says rows are missing.
void TestLongCaptureLines::jumpOntoARepeatedTextBanner()
{
  QFETCH(QSize, view);
  QFETCH(int, step);
  QFETCH(int, jump);
  QFETCH(quint32, seed);
  constexpr int kBanner = 100;
  QList<int> scrolls = {0};
  for (int i = 0; i < 6; ++i) scrolls << scrolls.last() + step;
  const int beforeJump = scrolls.last();
  scrolls << beforeJump + jump;
  for (int i = 0; i < 5; ++i) scrolls << scrolls.last() + step;

  QImage page = denseText(m_sans, view.width(), scrolls.last() + view.height() + 8, seed);
  {
    const QImage bar = banner(m_sansBold, view.width(), kBanner);
    QPainter p(&page);
    p.drawImage(0, beforeJump + view.height() - kBanner, bar);
    p.drawImage(0, beforeJump + jump, bar);
  }

  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(page.copy(0, 0, view.width(), view.height()),
                         QRectF(QPointF(0, 0), QSizeF(view))));
  for (int i = 1; i < scrolls.size(); ++i)
    stitcher.addFrame(page.copy(0, scrolls[i], view.width(), view.height()));
  const Placement placement = checkPlacements(stitcher, scrolls);
  QVERIFY2(placement.faults.isEmpty(), qPrintable(placement.faults));
  const auto log = stitcher.frameLog();
  for (int i = 1; i < scrolls.size() && scrolls[i] <= beforeJump; ++i)
    QVERIFY2(log[i - 1].frameMatched, qPrintable(QStringLiteral("frame %1 left out").arg(i)));
  // The frame after the jump does not join the frames before it: left out, or the first of a
  // stretch below a gap.
  const auto& jumped = log[scrolls.indexOf(beforeJump + jump) - 1];
  QVERIFY(!jumped.frameMatched || jumped.afterGap);
  QVERIFY(stitcher.incomplete());
  QVERIFY(!stitcher.incompleteText().isEmpty());
  const QImage image = stitcher.compose().convertToFormat(QImage::Format_ARGB32);
  QVERIFY(image.height() >= beforeJump + view.height());
  QCOMPARE(image.copy(0, 0, view.width(), beforeJump + view.height()),
           page.copy(0, 0, view.width(), beforeJump + view.height()));
}

void TestLongCaptureLines::framesLeftOutAreSaid_data()
{
  QTest::addColumn<QList<int>>("scrolls");
  QTest::addColumn<QList<int>>("leftOut");
  QTest::addColumn<QList<int>>("afterGap");
  QTest::addColumn<bool>("incomplete");
  // Text on rows 0-1199 and 3000-4199, blank between; the views are 480 rows tall.
  QList<int> intoBlank;
  for (int s = 0; s <= 1200; s += 100) intoBlank << s;
  QTest::newRow("a frame matching nothing, then a blank view the motion places")
      << (QList<int>(intoBlank) << 3000 << 1300) << QList<int>{13} << QList<int>{} << true;
  QTest::newRow("a frame matching nothing at the end")
      << (QList<int>(intoBlank) << 3000) << QList<int>{13} << QList<int>{} << true;
  // Frames that match nothing stitched but fit each other go on below a gap.
  QTest::newRow("frames matching only each other, then a blank view nothing places")
      << (QList<int>(intoBlank) << 3000 << 3100 << 1900) << QList<int>{15} << QList<int>{13}
      << true;
  QTest::newRow("frames matching only each other at the end")
      << (QList<int>(intoBlank) << 3000 << 3100) << QList<int>{} << QList<int>{13} << true;
  QTest::newRow("a view away between views that join on content")
      << QList<int>{0, 100, 200, 300, 400, 500, 3000, 600, 700} << QList<int>{6} << QList<int>{}
      << false;
  // Two views away fit each other: they showed the page elsewhere, whose rows the image lacks
  // once the view comes back and they are left out.
  QTest::newRow("views away that fit each other, between views that join on content")
      << QList<int>{0, 100, 200, 300, 400, 500, 3000, 3100, 600, 700} << QList<int>{6, 7}
      << QList<int>{} << true;
}

// Whatever way a frame with content is left out, the capture says so unless the frames placed
// after it join the image on content: the view then came back to rows the image holds. Frames
// stacked below a gap say so too.
void TestLongCaptureLines::framesLeftOutAreSaid()
{
  QFETCH(QList<int>, scrolls);
  QFETCH(QList<int>, leftOut);
  QFETCH(QList<int>, afterGap);
  QFETCH(bool, incomplete);
  constexpr int kWidth = 640, kView = 480;
  const QImage text = denseText(m_sans, kWidth, 4200, 9);
  QImage page(kWidth, 4200, QImage::Format_ARGB32);
  page.fill(Qt::white);
  {
    QPainter p(&page);
    p.drawImage(QPoint(0, 0), text, QRect(0, 0, kWidth, 1200));
    p.drawImage(QPoint(0, 3000), text, QRect(0, 3000, kWidth, 1200));
  }
  LongCaptureStitcher stitcher;
  QVERIFY(
      stitcher.start(page.copy(0, scrolls.first(), kWidth, kView), QRectF(0, 0, kWidth, kView)));
  for (int i = 1; i < scrolls.size(); ++i)
    stitcher.addFrame(page.copy(0, scrolls[i], kWidth, kView));
  const auto log = stitcher.frameLog();
  QCOMPARE(log.size(), scrolls.size() - 1);
  for (int i = 1; i < scrolls.size(); ++i)
    QVERIFY2(log[i - 1].frameMatched != leftOut.contains(i),
             qPrintable(QStringLiteral("frame %1 %2")
                            .arg(i)
                            .arg(log[i - 1].frameMatched ? "placed" : "left out")));
  for (int i = 1; i < scrolls.size(); ++i)
    QVERIFY2(log[i - 1].afterGap == afterGap.contains(i),
             qPrintable(QStringLiteral("frame %1 %2 a gap")
                            .arg(i)
                            .arg(log[i - 1].afterGap ? "after" : "not after")));
  QCOMPARE(stitcher.incomplete(), incomplete);
  QCOMPARE(stitcher.incompleteText().isEmpty(), !incomplete);
}

void TestLongCaptureLines::framesAfterAJumpGoOnBelowAGap_data()
{
  QTest::addColumn<QSize>("view");
  QTest::addColumn<int>("step");
  QTest::addColumn<int>("jump");
  QTest::addColumn<bool>("banner");
  QTest::addColumn<quint32>("seed");
  // The frame after the jump is refused (its banner fits the canvas only where no step could
  // take the view, or nothing fits at all); before, so was every frame after it.
  QTest::newRow("1000x700, 120 a frame, a jump of 900 onto a repeated banner")
      << QSize(1000, 700) << 120 << 900 << true << 1u;
  QTest::newRow("800x600, 90 a frame, a jump of 1140 onto a repeated banner")
      << QSize(800, 600) << 90 << 1140 << true << 4u;
  QTest::newRow("900x800, 140 a frame, a jump of 1010 onto a repeated banner")
      << QSize(900, 800) << 140 << 1010 << true << 1u;
  QTest::newRow("1000x700, 120 a frame, a jump of 1500 sharing no rows")
      << QSize(1000, 700) << 120 << 1500 << false << 5u;
  QTest::newRow("640x480, 60 a frame, a jump of 700 sharing no rows")
      << QSize(640, 480) << 60 << 700 << false << 6u;
  QTest::newRow("1280x900, 200 a frame, a jump of 2400 sharing no rows")
      << QSize(1280, 900) << 200 << 2400 << false << 7u;
}

// A jump past the view leaves rows out, however the frame after it is judged; the frames after
// it show the page as it goes on from there, and fit each other. They go on below a marked gap,
// each where the page was from the first of them, and the capture says rows are missing.
void TestLongCaptureLines::framesAfterAJumpGoOnBelowAGap()
{
  QFETCH(QSize, view);
  QFETCH(int, step);
  QFETCH(int, jump);
  QFETCH(bool, banner);
  QFETCH(quint32, seed);
  constexpr int kBanner = 100;
  const int H = view.height();
  QList<int> scrolls = {0};
  for (int i = 0; i < 6; ++i) scrolls << scrolls.last() + step;
  const int beforeJump = scrolls.last();
  const int jumpFrame = scrolls.size();
  scrolls << beforeJump + jump;
  for (int i = 0; i < 5; ++i) scrolls << scrolls.last() + step;

  QImage page = denseText(m_sans, view.width(), scrolls.last() + H + 8, seed);
  if (banner) {
    const QImage bar = testing::banner(m_sansBold, view.width(), kBanner);
    QPainter p(&page);
    p.drawImage(0, beforeJump + H - kBanner, bar);
    p.drawImage(0, beforeJump + jump, bar);
  }

  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(page.copy(0, 0, view.width(), H), QRectF(QPointF(0, 0), QSizeF(view))));
  for (int i = 1; i < scrolls.size(); ++i)
    stitcher.addFrame(page.copy(0, scrolls[i], view.width(), H));
  const Placement placement = checkPlacements(stitcher, scrolls);
  QVERIFY2(placement.faults.isEmpty(), qPrintable(placement.faults));
  QVERIFY(placement.allPlaced);
  QCOMPARE(placement.gapsBefore, QList<int>{jumpFrame});
  QVERIFY(stitcher.incomplete());
  QVERIFY(!stitcher.incompleteText().isEmpty());

  // The page up to the jump, the mark, and the page from the jump on.
  const int gapEnd = stitcher.frameLog()[jumpFrame - 1].offset;
  const int above = beforeJump + H;
  const int below = scrolls.last() + H - scrolls[jumpFrame];
  const QImage image = stitcher.compose().convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(image.height(), gapEnd + below);
  QCOMPARE(image.copy(0, 0, view.width(), above), page.copy(0, 0, view.width(), above));
  QVERIFY(markedGap(image, above, gapEnd));
  QCOMPARE(image.copy(0, gapEnd, view.width(), below),
           page.copy(0, scrolls[jumpFrame], view.width(), below));
}

void TestLongCaptureLines::frameLogSaysWhatTheSearchFound_data()
{
  QTest::addColumn<QSize>("view");
  QTest::addColumn<int>("step");
  QTest::addColumn<int>("jump");
  QTest::addColumn<quint32>("seed");
  QTest::newRow("1000x700, 120 a frame, a jump of 900 onto a repeated banner")
      << QSize(1000, 700) << 120 << 900 << 1u;
  QTest::newRow("800x600, 90 a frame, a jump of 750 onto a repeated banner")
      << QSize(800, 600) << 90 << 750 << 3u;
}

// A frame the search placed where the page was shows it in the log, and so does the frame after
// a jump onto a repeated banner: the search found a place for it and did not believe the step.
void TestLongCaptureLines::frameLogSaysWhatTheSearchFound()
{
  QFETCH(QSize, view);
  QFETCH(int, step);
  QFETCH(int, jump);
  QFETCH(quint32, seed);
  constexpr int kBanner = 100;
  const int H = view.height();
  QList<int> scrolls = {0};
  for (int i = 0; i < 6; ++i) scrolls << scrolls.last() + step;
  const int beforeJump = scrolls.last();
  const int jumpFrame = scrolls.size();
  scrolls << beforeJump + jump;
  QImage page = denseText(m_sans, view.width(), scrolls.last() + H + 8, seed);
  {
    const QImage bar = banner(m_sansBold, view.width(), kBanner);
    QPainter p(&page);
    p.drawImage(0, beforeJump + H - kBanner, bar);
    p.drawImage(0, beforeJump + jump, bar);
  }
  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(page.copy(0, 0, view.width(), H), QRectF(QPointF(0, 0), QSizeF(view))));
  for (int i = 1; i < scrolls.size(); ++i)
    stitcher.addFrame(page.copy(0, scrolls[i], view.width(), H));
  const auto log = stitcher.frameLog();
  QCOMPARE(log.size(), scrolls.size() - 1);
  for (int i = 1; i < jumpFrame; ++i) {
    const auto& e = log[i - 1];
    QVERIFY(e.frameMatched && e.estimateFound && e.estimatePlausible);
    QCOMPARE(e.estimateOffset, scrolls[i]);
    QCOMPARE(e.offset, scrolls[i]);
    QVERIFY(e.estimateBands >= 1);
    QCOMPARE(e.subRow, 0.0);
    QVERIFY(e.distinctness > 0.0);
    QVERIFY(e.matchScore >= 0.0);
  }
  const auto& jumped = log[jumpFrame - 1];
  QVERIFY(!jumped.frameMatched);
  QVERIFY(jumped.estimateFound);
  QVERIFY(!jumped.estimatePlausible);
}

void TestLongCaptureLines::stepsGuessedOverBlankOverlapsAreSaid_data()
{
  QTest::addColumn<QSize>("view");
  QTest::addColumn<IntRange>("lines");
  QTest::addColumn<IntRange>("gap");
  QTest::addColumn<IntRange>("step");
  QTest::addColumn<quint32>("seed");
  QTest::addColumn<bool>("guessed");
  // Blank stretches up to 720 rows under a 900-row view scrolled by up to 240: some overlap
  // carries no ink at all, and the wheel's next step is not the last one.
  QTest::newRow("1280x900, pieces of 1-5 lines 640-720 rows apart, wheel steps of 50-240")
      << QSize(1280, 900) << IntRange(1, 5) << IntRange(640, 720) << IntRange(50, 240) << 11u
      << true;
  // The same page scrolled steadily: the pace is where the view went.
  QTest::newRow("1280x900, pieces of 1-5 lines 640-720 rows apart, steady steps of 240")
      << QSize(1280, 900) << IntRange(1, 5) << IntRange(640, 720) << IntRange(240, 240) << 11u
      << false;
}

// Over an overlap without ink, only the motion says where the frame is; when the wheel's steps
// vary, that is a guess which the frames after it, fitting the rows it placed, cannot check.
// The capture either places every frame where the page was, or says it may not have.
void TestLongCaptureLines::stepsGuessedOverBlankOverlapsAreSaid()
{
  QFETCH(QSize, view);
  QFETCH(IntRange, lines);
  QFETCH(IntRange, gap);
  QFETCH(IntRange, step);
  QFETCH(quint32, seed);
  QFETCH(bool, guessed);
  QRandomGenerator rng(seed * 7919u + quint32(view.width()));
  QList<int> scrolls = {0};
  while (scrolls.last() < 6300) scrolls << scrolls.last() + bounded(rng, step);
  const QImage page = piecesOfText(m_sans, view.width(), scrolls.last() + view.height() + 8, lines,
                                   gap, seed + 100);
  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(page.copy(0, 0, view.width(), view.height()),
                         QRectF(QPointF(0, 0), QSizeF(view))));
  for (int i = 1; i < scrolls.size(); ++i)
    stitcher.addFrame(page.copy(0, scrolls[i], view.width(), view.height()));
  const Placement placement = checkPlacements(stitcher, scrolls);
  QVERIFY(placement.allPlaced);
  QVERIFY2(placement.faults.isEmpty() || stitcher.incomplete(), qPrintable(placement.faults));
  QCOMPARE(stitcher.incomplete(), guessed);
  if (!guessed) QVERIFY2(placement.faults.isEmpty(), qPrintable(placement.faults));
}

void TestLongCaptureLines::framesOverBlankOverlapsLieWhereThePageWas_data()
{
  QTest::addColumn<QSize>("view");
  QTest::addColumn<IntRange>("lines");
  QTest::addColumn<IntRange>("gap");
  QTest::addColumn<IntRange>("step");
  QTest::addColumn<quint32>("seed");
  QTest::addColumn<bool>("complete");
  // 350 blank rows between pieces under a 501-row view: a frame whose overlap holds no ink
  // brings in a piece at its bottom, and the wheel's step was not the last one (placed at the
  // last step, it and the nine frames after it were 23 rows off).
  QTest::newRow("731x501, pieces of 1-5 lines 350 rows apart, wheel steps of 50-190")
      << QSize(731, 501) << IntRange(1, 5) << IntRange(350, 350) << IntRange(50, 190) << 5u
      << false;
  // A frame's overlap without ink, its first line just below it: read loosely, the line fitted
  // the blank rows 19 rows up, and the frame and the one after it were placed there, with the
  // capture said to be complete.
  QTest::newRow("731x501, pieces of 1-5 lines 350 rows apart, wheel steps of 50-190, a line "
                "taken for blank rows")
      << QSize(731, 501) << IntRange(1, 5) << IntRange(350, 350) << IntRange(50, 190) << 8u
      << false;
  // Bands fitted loosely 50 rows off, and the slices put the frame where its overlap is blank,
  // 9 rows from where it was and 68 from the pace: it and the sixteen frames after it were
  // placed 9 rows off.
  QTest::newRow("731x501, pieces of 1-5 lines 350 rows apart, wheel steps of 50-190, a frame "
                "placed on blank rows away from the pace")
      << QSize(731, 501) << IntRange(1, 5) << IntRange(350, 350) << IntRange(50, 190) << 12u
      << false;
  // Frames with content refused one after the other: their few lines fit each other at one
  // step only, too little texture to fit firmly, so they were all left out, and the frame after
  // them, placed at the pace over blank rows, and every later frame lay 629 rows off.
  QTest::newRow("1366x767, pieces of 1-5 lines 520-600 rows apart, wheel steps of 60-240, "
                "refused frames that fit each other by a few lines")
      << QSize(1366, 767) << IntRange(1, 5) << IntRange(520, 600) << IntRange(60, 240) << 12u
      << false;
  // Eleven frames refused one after another, then one placed where its lines fitted blank rows
  // loosely, 1,179 rows from where it was, and the frames after it as far off.
  QTest::newRow("731x517, pieces of 1-5 lines 350 rows apart, wheel steps of 50-190")
      << QSize(731, 517) << IntRange(1, 5) << IntRange(350, 350) << IntRange(50, 190) << 7u
      << false;
  // Frames placed 2 rows off after an overlap without ink.
  QTest::newRow("1280x900, pieces of 1-5 lines 640-720 rows apart, wheel steps of 50-240")
      << QSize(1280, 900) << IntRange(1, 5) << IntRange(640, 720) << IntRange(50, 240) << 11u
      << false;
  // Steady steps over the same pages: the pace is where the view went, and nothing is lost.
  QTest::newRow("731x501, pieces of 1-5 lines 350 rows apart, steady steps of 190")
      << QSize(731, 501) << IntRange(1, 5) << IntRange(350, 350) << IntRange(190, 190) << 5u
      << true;
  QTest::newRow("1280x900, pieces of 1-5 lines 640-720 rows apart, steady steps of 240")
      << QSize(1280, 900) << IntRange(1, 5) << IntRange(640, 720) << IntRange(240, 240) << 11u
      << true;
}

// Over an overlap without ink, the wheel's step is unknown: a frame placed at the last step is
// as far off as the steps differ, and so is every frame after it. Where the frames after it
// show the pace was wrong, the page goes on from that frame below a marked gap, every frame
// where the page was from there on, and the capture says rows may be missing.
void TestLongCaptureLines::framesOverBlankOverlapsLieWhereThePageWas()
{
  QFETCH(QSize, view);
  QFETCH(IntRange, lines);
  QFETCH(IntRange, gap);
  QFETCH(IntRange, step);
  QFETCH(quint32, seed);
  QFETCH(bool, complete);
  QRandomGenerator rng(seed * 7919u + quint32(view.width()));
  QList<int> scrolls = {0};
  while (scrolls.last() < 6300) scrolls << scrolls.last() + bounded(rng, step);
  const QImage page = piecesOfText(m_sans, view.width(), scrolls.last() + view.height() + 8, lines,
                                   gap, seed + 100);
  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(page.copy(0, 0, view.width(), view.height()),
                         QRectF(QPointF(0, 0), QSizeF(view))));
  for (int i = 1; i < scrolls.size(); ++i)
    stitcher.addFrame(page.copy(0, scrolls[i], view.width(), view.height()));
  const Placement placement = checkPlacements(stitcher, scrolls);
  QVERIFY2(placement.faults.isEmpty(), qPrintable(placement.faults));
  const bool whole = placement.allPlaced && placement.gapsBefore.isEmpty();
  QCOMPARE(whole, complete);
  QCOMPARE(stitcher.incomplete(), !whole);
  const QString image = checkStretches(stitcher, scrolls, page, view.height());
  QVERIFY2(image.isEmpty(), qPrintable(image));
}

QTEST_MAIN(TestLongCaptureLines)
#include "tst_longcapturelines.moc"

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

using namespace dravik;
using namespace dravik::testing;

namespace {

struct Placement {
  QString faults;
  bool allPlaced = true;
};

// Every frame placed within a row of where the page was, or left out.
Placement checkPlacements(const LongCaptureStitcher& stitcher, const QList<int>& scrolls)
{
  Placement out;
  const auto log = stitcher.frameLog();
  if (log.size() != scrolls.size() - 1) {
    out.faults = QStringLiteral("%1 frames logged for %2").arg(log.size()).arg(scrolls.size() - 1);
    return out;
  }
  for (int i = 1; i < scrolls.size(); ++i) {
    const auto& entry = log[i - 1];
    if (!entry.frameMatched) {
      out.allPlaced = false;
      continue;
    }
    if (std::abs(entry.offset - scrolls[i]) > 1)
      out.faults += QStringLiteral("frame %1 placed at %2 for %3; ")
                        .arg(i)
                        .arg(entry.offset)
                        .arg(scrolls[i]);
  }
  return out;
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
  QVERIFY(!placement.allPlaced);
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
  QTest::addColumn<bool>("incomplete");
  // Text on rows 0-1199 and 3000-4199, blank between; the views are 480 rows tall.
  QList<int> intoBlank;
  for (int s = 0; s <= 1200; s += 100) intoBlank << s;
  QTest::newRow("frames matching nothing, then a blank view the motion places")
      << (QList<int>(intoBlank) << 3000 << 3100 << 1900) << QList<int>{13, 14} << true;
  QTest::newRow("frames matching nothing at the end")
      << (QList<int>(intoBlank) << 3000 << 3100) << QList<int>{13, 14} << true;
  QTest::newRow("a view away between views that join on content")
      << QList<int>{0, 100, 200, 300, 400, 500, 3000, 600, 700} << QList<int>{6} << false;
}

// Whatever way a frame with content is left out, the capture says so unless the frames placed
// after it join the image on content: the view then came back to rows the image holds.
void TestLongCaptureLines::framesLeftOutAreSaid()
{
  QFETCH(QList<int>, scrolls);
  QFETCH(QList<int>, leftOut);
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
  QCOMPARE(stitcher.incomplete(), incomplete);
  QCOMPARE(stitcher.incompleteText().isEmpty(), !incomplete);
}

QTEST_MAIN(TestLongCaptureLines)
#include "tst_longcapturelines.moc"

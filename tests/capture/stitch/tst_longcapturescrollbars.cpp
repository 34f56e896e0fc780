// Scrolls over pages whose view has a scroll bar inside the selection: its thumb moves a little
// while the page moves a lot, so its rows never equal the page's rows at the true step. Every
// frame must still lie where the page was.

#include "capture/stitch/longcapturestitcher.h"
#include "scrollbars.h"
#include "textpages.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

using namespace dravik;
using namespace dravik::testing;

Q_DECLARE_METATYPE(dravik::testing::ScrollBarLook)

namespace {

enum class PageShape { SparseLines, DenseText, EdgeBlocks, QuoteBars };

// How a bar's thumb behaves while the page scrolls, besides moving in proportion to it.
enum class ThumbHabit {
  Steady,
  // An overlay bar that faded out for the second and third frames.
  FadesAWhile,
  // The page loads more as it scrolls: the thumb grows shorter and slower with every frame.
  PageGrows,
};

// Coloured cards as wide as a sidebar touching the page's right side: blocks of the page, not
// a bar, which must be matched as the page they are.
QImage withEdgeBlocks(QImage page)
{
  QPainter p(&page);
  for (int y = 140; y + 90 < page.height(); y += 610)
    p.fillRect(page.width() - 70, y, 70, 90, QColor(0x3a, 0x7b, 0xd5));
  return page;
}

// A quotation's coloured bar at the page's left side looks like a thumb but moves with the page.
QImage withQuoteBars(QImage page)
{
  QPainter p(&page);
  for (int y = 100; y + 60 < page.height(); y += 520)
    p.fillRect(2, y, 4, 60, QColor(0xd0, 0x40, 0x40));
  return page;
}

}  // namespace

class TestLongCaptureScrollBars : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void framesLieWhereThePageWas_data();
  void framesLieWhereThePageWas();
  void aFlingPastTheViewLeavesTheBarOut();
  void aJumpOntoARepeatedBannerIsSaid_data();
  void aJumpOntoARepeatedBannerIsSaid();

 private:
  QString m_sans;
  QString m_bold;
};

void TestLongCaptureScrollBars::initTestCase()
{
  m_sans = loadFontFamily(kSansFile);
  m_bold = loadFontFamily(kSansBoldFile);
  QVERIFY2(!m_sans.isEmpty() && !m_bold.isEmpty(),
           "DejaVu Sans is needed (Debian package fonts-dejavu-core)");
}

void TestLongCaptureScrollBars::framesLieWhereThePageWas_data()
{
  QTest::addColumn<ScrollBarLook>("look");
  QTest::addColumn<int>("shape");
  QTest::addColumn<QSize>("view");
  QTest::addColumn<quint32>("seed");
  QTest::addColumn<int>("gap");
  // Rows the first frames after the first move: a window that glides eases into its first
  // notch, a row or two at a time, too little for the thumb to move a pixel.
  QTest::addColumn<QList<int>>("easeIn");
  const auto sparse = int(PageShape::SparseLines);
  const auto dense = int(PageShape::DenseText);
  const auto blocks = int(PageShape::EdgeBlocks);
  for (ScrollBarLook look : {ScrollBarLook::None, ScrollBarLook::Track, ScrollBarLook::Arrows,
                             ScrollBarLook::Overlay, ScrollBarLook::LeftRounded}) {
    const QByteArray name = lookName(look).toUtf8();
    QTest::addRow("%s: one-line overlaps, 1000x700", name.constData())
        << look << sparse << QSize(1000, 700) << 1u << 500 << QList<int>();
    QTest::addRow("%s: one-line overlaps, 731x501", name.constData())
        << look << sparse << QSize(731, 501) << 3u << 350 << QList<int>();
    QTest::addRow("%s: dense text, 800x560", name.constData())
        << look << dense << QSize(800, 560) << 3u << 0 << QList<int>();
    QTest::addRow("%s: dense text, a glide easing in, 800x560", name.constData())
        << look << dense << QSize(800, 560) << 3u << 0 << QList<int>{1, 2, 4, 9};
    QTest::addRow("%s: one-line overlaps, a glide easing in, 731x501", name.constData())
        << look << sparse << QSize(731, 501) << 3u << 350 << QList<int>{2, 5};
  }
  QTest::addRow("cards at the page's side are no bar")
      << ScrollBarLook::None << blocks << QSize(1000, 700) << 4u << 500 << QList<int>();
  QTest::addRow("a quotation's bar at the page's side stays")
      << ScrollBarLook::None << int(PageShape::QuoteBars) << QSize(1000, 700) << 5u << 500
      << QList<int>();
  QTest::addRow("a quotation's bar at the page's side stays, the page easing in")
      << ScrollBarLook::None << int(PageShape::QuoteBars) << QSize(1000, 700) << 5u << 500
      << QList<int>{1, 3};
  QTest::addRow("cards at the page's side beside a bar")
      << ScrollBarLook::Track << blocks << QSize(1000, 700) << 4u << 500 << QList<int>();
}

void TestLongCaptureScrollBars::framesLieWhereThePageWas()
{
  QFETCH(ScrollBarLook, look);
  QFETCH(int, shape);
  QFETCH(QSize, view);
  QFETCH(quint32, seed);
  QFETCH(int, gap);
  QFETCH(QList<int>, easeIn);
  QRandomGenerator rng(seed);
  const bool dense = PageShape(shape) == PageShape::DenseText;
  QList<int> scrolls = {0};
  for (const int rows : easeIn) scrolls << scrolls.last() + rows;
  while (scrolls.last() < 3600)
    scrolls << scrolls.last() + (dense ? 120 : bounded(rng, {50, 190}));
  const int height = scrolls.last() + view.height() + 8;
  QImage page = dense ? denseText(m_sans, view.width(), height, seed)
                      : piecesOfText(m_sans, view.width(), height, {1, 5}, {gap, gap}, seed);
  if (PageShape(shape) == PageShape::EdgeBlocks) page = withEdgeBlocks(page);
  if (PageShape(shape) == PageShape::QuoteBars) page = withQuoteBars(page);

  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(viewWithScrollBar(page, 0, view.width(), view.height(), look, true),
                         QRectF(QPointF(0, 0), QSizeF(view))));
  for (int i = 1; i < scrolls.size(); ++i)
    stitcher.addFrame(
        viewWithScrollBar(page, scrolls[i], view.width(), view.height(), look, false));

  const auto log = stitcher.frameLog();
  QCOMPARE(log.size(), scrolls.size() - 1);
  QString faults;
  for (int i = 1; i < scrolls.size(); ++i) {
    if (!log[i - 1].frameMatched)
      faults += QStringLiteral("frame %1 left out; ").arg(i);
    else if (std::abs(log[i - 1].offset - scrolls[i]) > 1)
      faults += QStringLiteral("frame %1 placed at %2 for %3; ")
                    .arg(i)
                    .arg(log[i - 1].offset)
                    .arg(scrolls[i]);
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults));
  QVERIFY(!stitcher.incomplete());
  QCOMPARE(stitcher.stitchedHeight(), scrolls.last() + view.height());
  // The bar shows no part of the page: the image is the page beside it, row for row.
  const QRect pageColumns = barlessColumns(look, view.width());
  const QImage image = stitcher.compose().convertToFormat(QImage::Format_RGB32);
  const QImage expected =
      page.copy(pageColumns.x(), 0, pageColumns.width(), scrolls.last() + view.height())
          .convertToFormat(QImage::Format_RGB32);
  QCOMPARE(image.size(), expected.size());
  QVERIFY(image == expected);
}

// The first frame that moved flings the page past the view, the next fits it below a gap, and
// the view stands there after: no frame is placed on the rows stitched, yet the thumb went the
// way the page did, and the bar is no part of the image.
void TestLongCaptureScrollBars::aFlingPastTheViewLeavesTheBarOut()
{
  const QSize view(800, 560);
  const QImage page = denseText(m_sans, view.width(), 4400, 8);
  const QList<int> scrolls = {0, 1300, 1340, 1340, 1340, 1340, 1340};
  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(
      viewWithScrollBar(page, 0, view.width(), view.height(), ScrollBarLook::Track, true),
      QRectF(QPointF(0, 0), QSizeF(view))));
  for (int i = 1; i < scrolls.size(); ++i)
    stitcher.addFrame(viewWithScrollBar(page, scrolls[i], view.width(), view.height(),
                                        ScrollBarLook::Track, false));
  QVERIFY(stitcher.incomplete());
  QCOMPARE(stitcher.compose().width(), barlessColumns(ScrollBarLook::Track, view.width()).width());
}

void TestLongCaptureScrollBars::aJumpOntoARepeatedBannerIsSaid_data()
{
  QTest::addColumn<ScrollBarLook>("look");
  QTest::addColumn<QSize>("view");
  QTest::addColumn<int>("step");
  QTest::addColumn<int>("jump");
  QTest::addColumn<quint32>("seed");
  QTest::addColumn<int>("habit");
  // Whether anything but the banner tells how far the view went.
  QTest::addColumn<bool>("toldApart");
  const auto steady = int(ThumbHabit::Steady);
  for (ScrollBarLook look : {ScrollBarLook::Track, ScrollBarLook::Arrows, ScrollBarLook::Overlay,
                             ScrollBarLook::LeftRounded}) {
    const QByteArray name = lookName(look).toUtf8();
    // The frame after the jump fits the banner that ends the frame before it, a step away that
    // the pace makes believable; only the thumb shows how far the page went.
    QTest::addRow("%s: 731x517, 110 a frame, a jump of 727 onto a repeated banner",
                  name.constData())
        << look << QSize(731, 517) << 110 << 727 << 1u << steady << true;
    QTest::addRow("%s: 731x517, 110 a frame, a jump of 1277 onto a repeated banner",
                  name.constData())
        << look << QSize(731, 517) << 110 << 1277 << 6u << steady << true;
    QTest::addRow("%s: 1000x700, 230 a frame, a jump of 1130 onto a repeated banner",
                  name.constData())
        << look << QSize(1000, 700) << 230 << 1130 << 2u << steady << true;
    QTest::addRow("%s: 853x479, 130 a frame, a jump of 911 onto a repeated banner",
                  name.constData())
        << look << QSize(853, 479) << 130 << 911 << 3u << steady << true;
    // The same pages, the view going just as far as the banner says: the thumb bears it out.
    QTest::addRow("%s: 731x517, 110 a frame, a flick of 417 onto the banner", name.constData())
        << look << QSize(731, 517) << 110 << 417 << 1u << steady << true;
    QTest::addRow("%s: 1000x700, 230 a frame, a flick of 600 onto the banner", name.constData())
        << look << QSize(1000, 700) << 230 << 600 << 2u << steady << true;
  }
  // Without a bar the step the banner says is all there is to go by, and a step the pace does
  // not believe leaves the page below a gap as before.
  QTest::addRow("no bar: 1000x700, 120 a frame, a jump of 1020 onto a repeated banner")
      << ScrollBarLook::None << QSize(1000, 700) << 120 << 1020 << 4u << steady << true;
  // One the pace believes: the jump and the flick show the same frames, so both are placed as
  // the banner says and both are said to be possibly incomplete.
  QTest::addRow("no bar: 731x517, 110 a frame, a jump of 727 onto a repeated banner")
      << ScrollBarLook::None << QSize(731, 517) << 110 << 727 << 1u << steady << false;
  QTest::addRow("no bar: 731x517, 110 a frame, a jump of 1277 onto a repeated banner")
      << ScrollBarLook::None << QSize(731, 517) << 110 << 1277 << 6u << steady << false;
  QTest::addRow("no bar: 853x479, 130 a frame, a jump of 911 onto a repeated banner")
      << ScrollBarLook::None << QSize(853, 479) << 130 << 911 << 3u << steady << false;
  QTest::addRow("no bar: 731x517, 110 a frame, a flick of 417 onto the banner")
      << ScrollBarLook::None << QSize(731, 517) << 110 << 417 << 1u << steady << false;
  // The same going back up the page.
  QTest::addRow("no bar, scrolling up: 731x517, 110 a frame, a jump of 727 onto a repeated banner")
      << ScrollBarLook::None << QSize(731, 517) << -110 << -727 << 1u << steady << false;
  QTest::addRow("no bar, scrolling up: 731x517, 110 a frame, a flick of 417 onto the banner")
      << ScrollBarLook::None << QSize(731, 517) << -110 << -417 << 1u << steady << false;
  QTest::addRow("track, scrolling up: 731x517, 110 a frame, a jump of 727 onto a repeated banner")
      << ScrollBarLook::Track << QSize(731, 517) << -110 << -727 << 1u << steady << true;
  QTest::addRow("track, scrolling up: 731x517, 110 a frame, a flick of 417 onto the banner")
      << ScrollBarLook::Track << QSize(731, 517) << -110 << -417 << 1u << steady << true;
  // Two notches in one frame: twice the pace is a wheel's, and the capture is whole.
  QTest::addRow("no bar: 731x517, 110 a frame, then 220 in one frame")
      << ScrollBarLook::None << QSize(731, 517) << 110 << 220 << 1u << steady << true;
  // A thumb lost sight of for a while is learnt anew from the frames after it.
  QTest::addRow("overlay faded for two frames: 731x517, 110 a frame, a jump of 727")
      << ScrollBarLook::Overlay << QSize(731, 517) << 110 << 727 << 1u
      << int(ThumbHabit::FadesAWhile) << true;
  // A thumb that changes its length with every frame tells nothing: a true flick stays placed,
  // and is said as without a bar.
  for (ScrollBarLook look : {ScrollBarLook::Track, ScrollBarLook::LeftRounded})
    QTest::addRow("%s, the page growing as it scrolls: 731x517, 110 a frame, a flick of 417",
                  lookName(look).toUtf8().constData())
        << look << QSize(731, 517) << 110 << 417 << 1u << int(ThumbHabit::PageGrows) << false;
}

void TestLongCaptureScrollBars::aJumpOntoARepeatedBannerIsSaid()
{
  QFETCH(ScrollBarLook, look);
  QFETCH(QSize, view);
  QFETCH(int, step);
  QFETCH(int, jump);
  QFETCH(quint32, seed);
  QFETCH(int, habit);
  QFETCH(bool, toldApart);
  const int H = view.height();
  // Negative steps scroll up the page from its end.
  QList<int> scrolls = {0};
  for (int i = 0; i < 6; ++i) scrolls << scrolls.last() + step;
  scrolls << scrolls.last() + jump;
  for (int i = 0; i < 5; ++i) scrolls << scrolls.last() + step;
  const int lowest = *std::min_element(scrolls.begin(), scrolls.end());
  for (int& s : scrolls) s -= lowest;
  const int beforeJump = scrolls[6];
  const int end = *std::max_element(scrolls.begin(), scrolls.end()) + H;
  QImage page = denseText(m_sans, view.width(), end + 8, seed);
  {
    // The rows the view leaves at the jump, met again where it lands.
    const QImage bar = banner(m_bold, view.width(), 100);
    QPainter p(&page);
    p.drawImage(0, jump > 0 ? beforeJump + H - 100 : beforeJump, bar);
    p.drawImage(0, jump > 0 ? beforeJump + jump : beforeJump + jump + H - 100, bar);
  }
  // A jump past the view leaves rows of the page that no frame showed.
  const bool pastTheView = std::abs(jump) > H;

  LongCaptureStitcher stitcher;
  QVERIFY(stitcher.start(viewWithScrollBar(page, scrolls[0], view.width(), H, look, true),
                         QRectF(QPointF(0, 0), QSizeF(view))));
  for (int i = 1; i < scrolls.size(); ++i) {
    const bool faded = ThumbHabit(habit) == ThumbHabit::FadesAWhile && (i == 2 || i == 3);
    // The thumb's length and place follow the page loaded so far.
    const QImage loaded =
        ThumbHabit(habit) == ThumbHabit::PageGrows
            ? page.copy(0, 0, page.width(), std::min(page.height(), scrolls[i] + 2 * H))
            : page;
    stitcher.addFrame(viewWithScrollBar(loaded, scrolls[i], view.width(), H, look, faded));
  }

  const auto log = stitcher.frameLog();
  QCOMPARE(log.size(), scrolls.size() - 1);
  QString faults;
  // Below a gap, where the page was counts from the first frame there.
  int shift = 0;
  for (int i = 1; i < scrolls.size(); ++i) {
    const auto& entry = log[i - 1];
    // Offsets count from the first frame.
    const int truth = scrolls[i] - scrolls[0];
    if (entry.frameMatched && entry.afterGap) shift = entry.offset - truth;
    if (!entry.frameMatched) {
      if (!pastTheView) faults += QStringLiteral("frame %1 left out; ").arg(i);
    } else if (std::abs(entry.offset - shift - truth) > 1) {
      faults += QStringLiteral("frame %1 placed at %2 for %3; ")
                    .arg(i)
                    .arg(entry.offset)
                    .arg(truth + shift);
    }
  }
  // Where nothing tells a jump from a flick, the frames after a jump lie where the banner says.
  if (toldApart || !pastTheView) QVERIFY2(faults.isEmpty(), qPrintable(faults));
  QCOMPARE(stitcher.incomplete(), pastTheView || !toldApart);
  if (pastTheView) return;
  QCOMPARE(stitcher.stitchedHeight(), end);
  const QRect pageColumns = barlessColumns(look, view.width());
  const QImage image = stitcher.compose().convertToFormat(QImage::Format_RGB32);
  const QImage expected = page.copy(pageColumns.x(), 0, pageColumns.width(), end)
                              .convertToFormat(QImage::Format_RGB32);
  QCOMPARE(image.size(), expected.size());
  QVERIFY(image == expected);
}

QTEST_MAIN(TestLongCaptureScrollBars)
#include "tst_longcapturescrollbars.moc"

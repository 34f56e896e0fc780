// A slice of the randomized stitching sweep (bench/stitch/sweep_stitch_pages): pages drawn at
// random from many kinds of content, scrolled as people scroll while the capture's timer takes
// frames. Whatever the stitcher makes of a page, it may not hand over an image that lost rows
// of the page or shows rows twice while saying the capture is complete.

#include "sweepjudge.h"

#include <QtTest>

#include <algorithm>
#include <iterator>
#include <vector>

using namespace dravik::testing;

namespace {

// Seeds of this slice; every pair of content and scroll kinds recurs every 72 seeds, and these
// 24 meet every kind of either at least twice.
constexpr quint32 kFirstSeed = 500;
constexpr quint32 kSeeds = 24;

// Pages of this slice that the stitcher still hands over with rows lost or doubled while saying
// the capture is complete. They are listed so that every other page keeps the suite honest; a
// listed page that comes out whole or told fails as an unexpected pass, and leaves the list.
const std::vector<quint32> kOpenWithWheel = {};
const std::vector<quint32> kOpenFromFramesAlone = {501, 503, 510};
// The same slice in a window that starts each notch's glide again (as web browsers do).
const std::vector<quint32> kOpenRestarting = {};

// Pages of the sweep that once came out wrong without a word, with the wheel known:
// - windows that glide, whose notches come before the last row of a glide shows, or come on
//   every frame so that no view rests between them, nor shows a glide's end at all;
// - a glide whose slow end, hidden by the next notch, made the notch a row short over a long
//   blank stretch;
// - a thumb dragged from a blank view that the notches had moved on, a frame or two after the
//   last notch, or from a view on ink onto a blank one, or over blank rows, seen only in the
//   scroll bar the matching leaves out, or a frame after a notch, taken for a glide;
// - notches counted across a view that the page's top had stopped short of one;
// - flings or drags onto a fit of a few rows that the page repeats, or onto blank rows only,
//   where the view had gone past them all, or a drag no notch came with onto such a fit;
// - a notch's size that only a glide the measures are at odds with single out, over blank rows;
// - a tie measured from a view the glide took as at rest while its notch's slow end still moved
//   it, or a notch's size measured to the last view, which the page's end had stopped short;
// - rows no view showed between two views on blank rows, filled in as blank;
// - a thumb dragged with a blank view before and after, which only the button held tells;
// - a notch's size that every measure agreed on, in a window with a notch on every frame that
//   never showed a glide's end;
// - notches turned up against the page's top, which a view on ink stood on through, counted
//   as taking the page above it;
// - a drag onto rows that share none with the view before, where a chart's gridlines fit a few
//   of them and only the axis labels beside them refute the fit;
// - a tie measured from a view the glide took as at rest, a row short of where its notches lead,
//   whose own step no whole notches account for: a notch's slow end still moved it;
// - a tie measured between two views the glide took as at rest, after one notch and after two,
//   in a window that never showed a glide's end: the second still lagged a row;
// - a drag by a scroll bar outside the region past every row stitched, joined on a likeness
//   whose doubt went when the frames before it were placed again (listed in both windows);
// - a drag onto a fit of the space between two cards, rows the page shows again one by one
//   though not in that order (both windows);
// - a tie measured from a view the glide took as at rest, which a view at rest bore out only
//   across a drag (both windows).
const std::vector<quint32> kOnceSilent = {
    300390, 301126, 301326, 301632, 302367, 302695, 302759, 302840, 302843, 303128, 303175, 303184,
    303271, 303422, 303822, 303896, 304071, 304215, 304548, 304941, 305839, 306222, 306535, 307115,
    307415, 308470, 308479, 308643, 308678, 309239, 309711, 309975, 310432, 311615, 311943, 314134,
    316623, 318063, 320825, 321392, 326299, 326820, 332206, 338399, 360487, 360671,
};

// The same in a window that starts each notch's glide again, whose views trail the notches while
// they keep coming:
// - a notch's size that every measure caught in a glide agreed on, a row short, over blank rows;
// - a fling's frame taken on a fit of a card's foot like the one before, where the notches allow
//   the view past every row stitched and the thumb stands where the page went;
// - a drag's view whose fit on the stretch it came from was open, taken instead on an earlier
//   stretch by a banner's edge it hung over, which that stretch shows again further down;
// - a tie measured across the page's end over blank rows, where the view stood as its last
//   notch glided on and no step between two frames showed it (its later frames did);
// - a drag or a fling onto a fit of a few rows at the foot of the rows stitched, where a thumb
//   drawn over the page, which the matching did not find, stood where the page went;
// - a tie measured across the page's end, reached with a notch still gliding and left by a
//   notch the other way.
const std::vector<quint32> kOnceSilentRestarting = {303372, 303915, 338399, 340135, 354478,
                                                    357007, 357699, 359918, 360487, 360671};

// Still wrong without a word, kept as expected failures until mended: a tie measured from a view
// the glide took as at rest, a row short of where its notches led, where a view stood one frame
// past the glide elsewhere; the only rest that could bear it out lies across a step the notches
// do not account for.
const std::vector<quint32> kStillSilentRestarting = {359812};

bool listed(const std::vector<quint32>& seeds, quint32 seed)
{
  return std::find(seeds.begin(), seeds.end(), seed) != seeds.end();
}

}  // namespace

class TestLongCaptureSweep : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void nothingLostOrDoubledUnsaid_data();
  void nothingLostOrDoubledUnsaid();
  void nothingLostOrDoubledUnsaidFromFramesAlone_data();
  void nothingLostOrDoubledUnsaidFromFramesAlone();
  void pagesOnceWrongUnsaid_data();
  void pagesOnceWrongUnsaid();

 private:
  void check(quint32 seed, bool withWheel, WindowGlide glide = WindowGlide::AsSeeded);
  SweepFonts m_fonts;
};

void TestLongCaptureSweep::initTestCase()
{
  QVERIFY2(m_fonts.load(), "DejaVu Sans, Sans Mono and Serif are needed (fonts-dejavu-core)");
  QLoggingCategory::setFilterRules(QStringLiteral("dravik.*=false"));
}

namespace {

void addSeedRow(quint32 seed, bool restarting)
{
  QTest::addRow("seed %u: %s, %s%s", seed,
                qPrintable(contentName(ContentKind(seed % kContentKinds))),
                qPrintable(scrollName(ScrollKind(seed % kScrollKinds))),
                restarting ? ", each notch restarting the glide" : "")
      << seed << restarting;
}

}  // namespace

void TestLongCaptureSweep::nothingLostOrDoubledUnsaid_data()
{
  QTest::addColumn<quint32>("seed");
  QTest::addColumn<bool>("restarting");
  for (const bool restarting : {false, true})
    for (quint32 seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed)
      addSeedRow(seed, restarting);
}

// Without the wheel the stitcher has only the frames, whatever the window's glide.
void TestLongCaptureSweep::nothingLostOrDoubledUnsaidFromFramesAlone_data()
{
  QTest::addColumn<quint32>("seed");
  QTest::addColumn<bool>("restarting");
  for (quint32 seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) addSeedRow(seed, false);
}

void TestLongCaptureSweep::pagesOnceWrongUnsaid_data()
{
  QTest::addColumn<quint32>("seed");
  QTest::addColumn<bool>("restarting");
  for (const quint32 seed : kOnceSilent) addSeedRow(seed, false);
  for (const quint32 seed : kOnceSilentRestarting) addSeedRow(seed, true);
  for (const quint32 seed : kStillSilentRestarting) addSeedRow(seed, true);
}

void TestLongCaptureSweep::pagesOnceWrongUnsaid()
{
  QFETCH(quint32, seed);
  QFETCH(bool, restarting);
  check(seed, true, restarting ? WindowGlide::Restarting : WindowGlide::AsSeeded);
}

void TestLongCaptureSweep::check(quint32 seed, bool withWheel, WindowGlide glide)
{
  const SweepCase sweepCase = makeSweepCase(m_fonts, seed, glide);
  const Verdict verdict = runSweepCase(sweepCase, withWheel);
  QString message =
      QStringLiteral("%1, wheel %2: %3")
          .arg(sweepCase.name(), withWheel ? QStringLiteral("known") : QStringLiteral("unknown"),
               verdict.describe());
  for (const QString& note : verdict.frameNotes) message += QStringLiteral("\n    ") + note;
  const bool open = (glide == WindowGlide::Restarting
                         ? listed(kOpenRestarting, seed) || listed(kStillSilentRestarting, seed)
                     : withWheel ? listed(kOpenWithWheel, seed)
                                 : listed(kOpenFromFramesAlone, seed));
  if (open) QEXPECT_FAIL("", "rows lost or doubled without a word: still open", Abort);
  QVERIFY2(verdict.outcome == Outcome::Whole || verdict.outcome == Outcome::Told,
           qPrintable(message));
}

void TestLongCaptureSweep::nothingLostOrDoubledUnsaid()
{
  QFETCH(quint32, seed);
  QFETCH(bool, restarting);
  check(seed, true, restarting ? WindowGlide::Restarting : WindowGlide::AsSeeded);
}

void TestLongCaptureSweep::nothingLostOrDoubledUnsaidFromFramesAlone()
{
  QFETCH(quint32, seed);
  QFETCH(bool, restarting);
  check(seed, false, restarting ? WindowGlide::Restarting : WindowGlide::AsSeeded);
}

QTEST_MAIN(TestLongCaptureSweep)
#include "tst_longcapturesweep.moc"

// Pages of the randomized sweep (outside its counted range) that the stitcher handed over with
// rows lost or doubled while saying the capture was complete: a frame placed a few rows off on
// rows that look alike (a gradient, a table), where its own ink refuted the placement and fitted
// one other; and frames placed by the pace on banners, tables or charts whose ink fitted a
// stripe further as well, where nothing in the motion singled either out. Each comes out whole,
// or says it may be incomplete where the ink left the placement open. And pages with a scroll bar
// whose thumb showed the search's step to be a look-alike further on (a table's rows, a
// picture's): the frames were left out, or placed rows from their place; they lie among the
// steps the thumb allows, where their ink fits. A flick after steady steps that the wheel's
// notches measure is no jump past the view, and the capture is not said to be incomplete for it.
//
// And pages where the view moved over rows that carry nothing, or came to rest, while the wheel
// turned: at the page's end the notches go on and the page no longer moves; a smooth scroll
// spreads a notch's rows over several frames. Only over a view without ink is the wheel the
// witness, and where nothing later fixes the step it measured, the capture says so. Where
// something does (the view went on by the notch it showed, a frame on ink stitched before lies
// over every row the steps brought in), the capture is not said to be incomplete for it.

#include "sweepjudge.h"

#include <QtTest>

using namespace dravik::testing;

class TestLongCaptureInkEvidence : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void theInkHasTheLastWord_data();
  void theInkHasTheLastWord();
  void aFlickTheNotchesMeasureIsNoJump_data();
  void aFlickTheNotchesMeasureIsNoJump();
  void theWheelWitnessesOnlyOverBlank_data();
  void theWheelWitnessesOnlyOverBlank();
  void settledStepsAreNotCalledIncomplete_data();
  void settledStepsAreNotCalledIncomplete();
  void aStretchPlacedAgainIsMeasuredAcross_data();
  void aStretchPlacedAgainIsMeasuredAcross();
  void blankViewsAlikeAreRestOrMotion_data();
  void blankViewsAlikeAreRestOrMotion();
  void aNotchIsMeasuredBetweenViewsAtRest_data();
  void aNotchIsMeasuredBetweenViewsAtRest();

 private:
  void check();
  // The page's seed comes out whole with the wheel known, and is not said to be incomplete.
  void checkWholeWithWheel();
  SweepFonts m_fonts;
};

void TestLongCaptureInkEvidence::initTestCase()
{
  QVERIFY2(m_fonts.load(), "DejaVu Sans, Sans Mono and Serif are needed (fonts-dejavu-core)");
  QLoggingCategory::setFilterRules(QStringLiteral("dravik.*=false"));
}

void TestLongCaptureInkEvidence::theInkHasTheLastWord_data()
{
  QTest::addColumn<quint32>("seed");
  QTest::addColumn<bool>("withWheel");
  QTest::addColumn<int>("outcome");
  // A wheel mode that the page shows no fault in has no row.
  constexpr int kNoRow = -1;
  constexpr int Whole = int(Outcome::Whole);
  constexpr int Told = int(Outcome::Told);
  const struct {
    quint32 seed;
    int withWheel;
    int fromFramesAlone;
    const char* what;
  } pages[] = {
      // The ink refutes the pace's placement and fits one other.
      {200160, Whole, Whole, "prose, smooth steady notches: a frame 6 rows short of its place"},
      {200168, Whole, Whole, "mixed page, steady notches: a frame 7 rows past its place"},
      // The same, where the canvas holds rows read between rows (a picture's soft edges): the
      // rows read at whole rows still judge the placement.
      {200056, Whole, Whole, "pictures, steady notches: the last frames 5 rows past their place"},
      // The ink fits several placements. From the frames alone nothing singles one out; the
      // notches do, once the views on ink have shown how far a notch moves the page and how
      // long the window glides.
      {200288, Whole, Told, "tables, steady notches: a frame 21 rows back for 4 on"},
      {200140, Whole, Told, "banners, pauses: a banner 128 rows further on"},
      {200189, Whole, Told, "tables, smooth, pace changes in blank: a table row further"},
      {200226, Whole, Told, "charts, smooth bursts: a gridline further"},
      // The thumb belies the search's step: the frame lies among the steps it allows. Told
      // before for frames left out ("nothing stitched matches it") or placed 68-170 rows off.
      {200072, Whole, Whole,
       "tables, steady notches, a track: table rows 34 further, frames 19-25 left out"},
      {200353, Whole, Whole,
       "pictures, slow then a flick, a rounded bar: frames left out, 224 rows lost"},
      {200225, Whole, kNoRow,
       "tables, slow then a flick, a rounded bar: 354 rows twice below a gap"},
      // Silent before: the search's step, outside the thumb's, taken (over blank rows, or rows
      // that repeat).
      {200276, Told, kNoRow, "mixed page, pauses, a track: 223 rows twice"},
      {200238, kNoRow, Told, "sparse, smooth, back up, arrows: 510 rows lost"},
  };
  for (const auto& page : pages) {
    for (bool wheel : {true, false}) {
      const int outcome = wheel ? page.withWheel : page.fromFramesAlone;
      if (outcome != kNoRow)
        QTest::addRow("seed %u, %s, wheel %s", page.seed, page.what, wheel ? "known" : "unknown")
            << page.seed << wheel << outcome;
    }
  }
}

void TestLongCaptureInkEvidence::theInkHasTheLastWord()
{
  check();
}

void TestLongCaptureInkEvidence::theWheelWitnessesOnlyOverBlank_data()
{
  QTest::addColumn<quint32>("seed");
  QTest::addColumn<bool>("withWheel");
  QTest::addColumn<int>("outcome");
  // Where the page ends on blank rows, nothing shows how far the last notches took it. Only with
  // the wheel watched: unwatched, the pace over blank rows is all there is.
  const struct {
    quint32 seed;
    Outcome outcome;
    const char* what;
  } pages[] = {
      {200184, Outcome::Told,
       "sparse, steady notches: notches on past the page's end over a blank view"},
      {200000, Outcome::Told,
       "tables, smooth steady notches: a notch's rows spread over frames, then blank"},
      {200874, Outcome::Told,
       "charts, smooth bursts: notches over a blank view left out, nothing placed"},
      {200934, Outcome::Told, "prose, smooth back up: notches over a blank view, nothing placed"},
      // The views on ink either side of the blank rows measure them by the notches between, but
      // a notch came on every frame and no view showed a glide's end: a notch is 49 or 50 rows
      // as far as anything shows, and the four over the blank rows leave the join open by four.
      {200640, Outcome::Told,
       "charts, smooth steady notches: frames over blank rows 6-22 rows off, then the "
       "page's end where the notches went on"},
  };
  for (const auto& page : pages)
    QTest::addRow("seed %u, %s, wheel known", page.seed, page.what)
        << page.seed << true << int(page.outcome);
}

void TestLongCaptureInkEvidence::theWheelWitnessesOnlyOverBlank()
{
  check();
}

void TestLongCaptureInkEvidence::settledStepsAreNotCalledIncomplete_data()
{
  QTest::addColumn<quint32>("seed");
  // Each came out whole and said it may be incomplete, for notches the view had shown (or never
  // would) carried on as if still to come: "the ink puts the frame a step of 4 rows on, and the
  // notches measure one of 1632 rows, past the view".
  QTest::newRow("seed 200078, mixed, smooth back up: a glide shows a notch a part at a time")
      << quint32(200078);
  QTest::newRow("seed 200084, cards, pauses: a glide shows a notch a part at a time")
      << quint32(200084);
  QTest::newRow("seed 200222, mixed, back up: notches past the page's top, then a rest")
      << quint32(200222);
  // Placed by the one notch heard with it, then the view moved on by ink: it showed the notch
  // whole ("the view had not come to rest there").
  QTest::newRow("seed 200056, pictures, steady notches: one notch, then the page's end")
      << quint32(200056);
  // Placed by notches over blank rows, then a frame placed on ink stitched before it, whose
  // overlap fits every row the notches' frame brought in.
  QTest::newRow("seed 200674, code, bursts: a frame on ink over the notches' frame")
      << quint32(200674);
  // Notches turned up against the page's top, which a view on ink stood on through, counted
  // into the notch's size: 954-964 rows a notch for 53, 145-240 for 46.
  QTest::newRow("seed 303030, prose, smooth back up: notches the page's top ate")
      << quint32(303030);
  QTest::newRow("seed 300718, code, smooth back up: notches the page's top ate")
      << quint32(300718);
  // A measure the page's top cut short, met first, ruled out every later one: 198-326 rows a
  // notch for 60.
  QTest::newRow("seed 304038, prose, smooth back up: the size most measures bear out")
      << quint32(304038);
  // An overlay scroll bar fading in redrew the first view where the page stood: taken as a drag
  // with no notch, it left every measure of the notch from the first view out ("26-536870911
  // rows a notch"), or the view after it open.
  QTest::newRow("seed 318096, prose, smooth steady notches: a view redrawn in place")
      << quint32(318096);
  QTest::newRow("seed 318184, banners, steady notches: rows alike under a thumb that came")
      << quint32(318184);
  // The page's end cut the last notch short and stopped the view through the notches after:
  // the view lies short of where the notches lead, on the one fit there.
  QTest::newRow("seed 319141, code, pace changes: the last notch cut short by the page's end")
      << quint32(319141);
  QTest::newRow("seed 318617, mixed, slow then a flick: the flick cut short by the page's end")
      << quint32(318617);
  // The view went out over blank rows past the image's end by notches and came back to ink
  // exactly where every notch since put it: none was cut short out there.
  QTest::newRow("seed 319542, sparse, back up: blank rows past the end borne out on the way back")
      << quint32(319542);
  // The page moved down on a frame the wheel turned up: the notches before were still gliding,
  // in a window taken to jump.
  QTest::newRow("seed 318182, cards, smooth back up: a move the way only older notches went")
      << quint32(318182);
  // An up notch the page's top ate, still in its glide when the wheel turned down: the view at
  // the top showed no part of it a frame on, so it moved nothing.
  QTest::newRow("seed 318814, banners, smooth back up: a notch the top ate, then down")
      << quint32(318814);
  // The page's end cut the last notches short, and nothing after the view went on its way to
  // measure them: the view lies on the one fit between where it came from and their lead.
  QTest::newRow("seed 319059, prose, flings past the view: the last flick cut short")
      << quint32(319059);
  QTest::newRow("seed 316235, tables, flings past the view: the last flick cut short")
      << quint32(316235);
  // Rows that fit several places the motion allows, the scroll bar's thumb in the view standing
  // by one alone: its place keeps to the page's proportion there only.
  QTest::newRow("seed 320825, tables, slow then a flick, arrows: a table row short, the thumb's")
      << quint32(320825);
  QTest::newRow("seed 321032, tables, smooth steady notches, overlay bar: ties the thumb settles")
      << quint32(321032);
  QTest::newRow("seed 320020, banners, smooth pauses, a track: banners the thumb tells apart")
      << quint32(320020);
  // Code whose lines repeat: a view that stays the same through notches moved by them onto
  // rows like its own, as its own rows show; no page's end stopped it.
  QTest::newRow("seed 311608, code, steady notches: the same view moved by whole notches")
      << quint32(311608);
  // A window that glides, a view caught in a glide on rows that fit several places the whole
  // notches allow: "its rows fit several places and the motion does not single one out". The
  // part of a notch the glide had shown by then, as the capture's own notches showed it, allows
  // one.
  QTest::newRow("seed 322614, prose, smooth back up: a view caught in a glide") << quint32(322614);
  QTest::newRow("seed 322940, tables, smooth pauses: a table row in a glide") << quint32(322940);
  QTest::newRow("seed 323307, prose, smooth flings: the view a flick's glide brought")
      << quint32(323307);
  QTest::newRow("seed 322729, banners, smooth slow then a flick: a view in the flick's glide")
      << quint32(322729);
  // Rows that fit several places the motion allows, where the view after has a fit the motion
  // allows from one of them only: the notches between the two stand by that one.
  QTest::newRow("seed 300260, tables, smooth pauses: the view after bears one fit out")
      << quint32(300260);
  QTest::newRow("seed 301556, tables, smooth pauses: the view after bears one fit out")
      << quint32(301556);
  QTest::newRow("seed 322677, prose, smooth pace changes: the view after bears one fit out")
      << quint32(322677);
  // A tie the notches measure, in a window whose views leave a notch's size open to a span:
  // "placed by the notches at 60 rows a notch, but the views measure a notch only to 60-63
  // rows". Over every size of the span the notches put the view at one of its fits only.
  QTest::newRow("seed 314128, code, smooth steady notches: one fit over every size of a notch")
      << quint32(314128);
  QTest::newRow("seed 327936, charts, smooth steady notches: one fit over every size of a notch")
      << quint32(327936);
  // Scrolled back up against the page's top, where notches moved the page by less than their
  // count: two views at rest with that between them measure no size, and the views at rest
  // since then agree on one.
  QTest::newRow("seed 301430, tables, smooth back up: the size measured past the top's stop")
      << quint32(301430);
  QTest::newRow("seed 306286, banners, smooth back up: the size measured past the top's stop")
      << quint32(306286);
  QTest::newRow("seed 301030, banners, smooth back up: the size measured past the top's stop")
      << quint32(301030);
  QTest::newRow("seed 319222, code, smooth back up: the size measured past the top's stop")
      << quint32(319222);
}

void TestLongCaptureInkEvidence::settledStepsAreNotCalledIncomplete()
{
  checkWholeWithWheel();
}

void TestLongCaptureInkEvidence::aStretchPlacedAgainIsMeasuredAcross_data()
{
  QTest::addColumn<quint32>("seed");
  QTest::addColumn<bool>("withWheel");
  QTest::addColumn<int>("outcome");
  // Frames placed over blank rows, then placed again at the one step the frame after them
  // measured on rows the stretch itself brought in: the hand's steps varied, and the image came
  // out a notch or more too tall or too short, said complete.
  const struct {
    quint32 seed;
    bool withWheel;
    const char* what;
  } pages[] = {
      {200330, true, "mixed page, bursts: 41 rows twice (2 notches placed again at 3)"},
      {200269, true, "code, pace changes in blank: 45 rows twice"},
      {201218, true, "cards, bursts: 40 rows twice"},
      {200833, true, "banners, slow then a flick: 49 rows twice"},
      {200269, false, "code, pace changes in blank: 45 rows twice"},
      {200456, false, "mixed page, steady notches, smooth: 72 rows twice"},
      {201681, false, "prose, slow then a flick: 45 rows lost"},
  };
  // With the wheel watched, the notches between views at rest on ink either side of the
  // stretch measure it, and it comes out whole.
  for (const auto& page : pages)
    QTest::addRow("seed %u, %s, wheel %s", page.seed, page.what,
                  page.withWheel ? "known" : "unknown")
        << page.seed << page.withWheel << int(page.withWheel ? Outcome::Whole : Outcome::Told);
}

void TestLongCaptureInkEvidence::aStretchPlacedAgainIsMeasuredAcross()
{
  check();
}

void TestLongCaptureInkEvidence::blankViewsAlikeAreRestOrMotion_data()
{
  QTest::addColumn<quint32>("seed");
  QTest::addColumn<bool>("withWheel");
  QTest::addColumn<int>("outcome");
  // From the frames alone, blank views alike in a row were taken as the scroll going on over
  // blank rows, while the view had rested: the image came out taller than the scroll, said
  // complete. With the wheel watched, no notch between them says rest.
  const struct {
    quint32 seed;
    const char* what;
  } pages[] = {
      {200008, "code, steady notches: 294 rows twice"},
      {200484, "prose, pauses, smooth: 132 rows twice"},
      {200255, "cards, scroll-bar jump: 900 rows twice"},
  };
  for (const auto& page : pages)
    QTest::addRow("seed %u, %s, wheel unknown", page.seed, page.what)
        << page.seed << false << int(Outcome::Told);
}

void TestLongCaptureInkEvidence::blankViewsAlikeAreRestOrMotion()
{
  check();
}

void TestLongCaptureInkEvidence::checkWholeWithWheel()
{
  QFETCH(quint32, seed);
  const SweepCase sweepCase = makeSweepCase(m_fonts, seed);
  const Verdict verdict = runSweepCase(sweepCase, true);
  QString message = sweepCase.name() + QStringLiteral(": ") + verdict.describe();
  for (const QString& note : verdict.frameNotes) message += QStringLiteral("\n    ") + note;
  QVERIFY2(verdict.outcome == Outcome::Whole && !verdict.calledIncomplete, qPrintable(message));
}

void TestLongCaptureInkEvidence::check()
{
  QFETCH(quint32, seed);
  QFETCH(bool, withWheel);
  QFETCH(int, outcome);
  const SweepCase sweepCase = makeSweepCase(m_fonts, seed);
  const Verdict verdict = runSweepCase(sweepCase, withWheel);
  QString message = sweepCase.name() + QStringLiteral(": ") + verdict.describe();
  for (const QString& note : verdict.frameNotes) message += QStringLiteral("\n    ") + note;
  QVERIFY2(int(verdict.outcome) == outcome,
           qPrintable(QStringLiteral("%1, not %2").arg(message, outcomeName(Outcome(outcome)))));
}

void TestLongCaptureInkEvidence::aFlickTheNotchesMeasureIsNoJump_data()
{
  QTest::addColumn<quint32>("seed");
  // Each came out whole and said it may be incomplete: "frame N was placed 336 rows on after
  // steady steps of 56 ...". Frames alone, nothing but the pixels measures the flick, and the
  // capture still says so.
  QTest::newRow("seed 200129, cards, slow then a flick of 6 notches") << quint32(200129);
  QTest::newRow("seed 200369, tables, slow then a flick of 7 notches") << quint32(200369);
  QTest::newRow("seed 200011, pictures, flings past the view, 11 notches") << quint32(200011);
  QTest::newRow("seed 200323, code, flings past the view, 11 notches") << quint32(200323);
}

void TestLongCaptureInkEvidence::aFlickTheNotchesMeasureIsNoJump()
{
  checkWholeWithWheel();
}

void TestLongCaptureInkEvidence::aNotchIsMeasuredBetweenViewsAtRest_data()
{
  QTest::addColumn<quint32>("seed");
  // Windows that glide, whose next notch comes before a glide's slow last rows show: views on
  // ink caught there measured a notch a row or more short ("46-51 rows a notch" for 49), and
  // steps over blank rows were left open or placed short. Views that stood still between
  // notches measure it whole.
  QTest::newRow("seed 300017, tables, smooth, slow then a flick") << quint32(300017);
  QTest::newRow("seed 300806, mixed, smooth back up") << quint32(300806);
  QTest::newRow("seed 301306, pictures, smooth bursts") << quint32(301306);
}

void TestLongCaptureInkEvidence::aNotchIsMeasuredBetweenViewsAtRest()
{
  checkWholeWithWheel();
}

QTEST_MAIN(TestLongCaptureInkEvidence)
#include "tst_longcaptureinkevidence.moc"

// Pages of the randomized sweep (outside its counted range) that the stitcher handed over with
// rows lost or doubled while saying the capture was complete: a frame placed a few rows off on
// rows that look alike (a gradient, a table), where its own ink refuted the placement and fitted
// one other; and frames placed by the pace on banners, tables or charts whose ink fitted a
// stripe further as well, where nothing in the motion singled either out. Each comes out whole,
// or says it may be incomplete where the ink left the placement open.
//
// And pages where the view moved over rows that carry nothing, or came to rest, while the wheel
// turned: at the page's end the notches go on and the page no longer moves; a smooth scroll
// spreads a notch's rows over several frames. Only over a view without ink is the wheel the
// witness, and where nothing later fixes the step it measured, the capture says so.

#include "sweepjudge.h"

#include <QtTest>

using namespace dravik::testing;

class TestLongCaptureInkEvidence : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void theInkHasTheLastWord_data();
  void theInkHasTheLastWord();
  void theWheelWitnessesOnlyOverBlank_data();
  void theWheelWitnessesOnlyOverBlank();

 private:
  static void addRows(quint32 seed, const char* what, Outcome withWheel, Outcome framesAlone);
  void check();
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
  const struct {
    quint32 seed;
    Outcome outcome;
    const char* what;
  } pages[] = {
      // The ink refutes the pace's placement and fits one other.
      {200160, Outcome::Whole, "prose, smooth steady notches: a frame 6 rows short of its place"},
      {200168, Outcome::Whole, "mixed page, steady notches: a frame 7 rows past its place"},
      // The ink fits several placements and the motion singles none out.
      {200288, Outcome::Told, "tables, steady notches: a frame 21 rows back for 4 on"},
      {200140, Outcome::Told, "banners, pauses: a banner 128 rows further on"},
      {200189, Outcome::Told, "tables, smooth, pace changes in blank: a table row further"},
      {200226, Outcome::Told, "charts, smooth bursts: a gridline further"},
  };
  for (const auto& page : pages) addRows(page.seed, page.what, page.outcome, page.outcome);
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
    const char* what;
  } pages[] = {
      {200184, "sparse, steady notches: notches on past the page's end over a blank view"},
      {200056, "pictures, steady notches: the last notch moves less, over a blank overlap"},
      {200000, "tables, smooth steady notches: a notch's rows spread over frames, then blank"},
      {200874, "charts, smooth bursts: notches over a blank view left out, nothing placed"},
      {200934, "prose, smooth back up: notches over a blank view, nothing placed"},
  };
  for (const auto& page : pages)
    QTest::addRow("seed %u, %s, wheel known", page.seed, page.what)
        << page.seed << true << int(Outcome::Told);
}

void TestLongCaptureInkEvidence::theWheelWitnessesOnlyOverBlank()
{
  check();
}

void TestLongCaptureInkEvidence::addRows(quint32 seed, const char* what, Outcome withWheel,
                                         Outcome framesAlone)
{
  QTest::addRow("seed %u, %s, wheel known", seed, what) << seed << true << int(withWheel);
  QTest::addRow("seed %u, %s, wheel unknown", seed, what) << seed << false << int(framesAlone);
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

QTEST_MAIN(TestLongCaptureInkEvidence)
#include "tst_longcaptureinkevidence.moc"

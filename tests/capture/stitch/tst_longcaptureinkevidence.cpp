// Pages of the randomized sweep (outside its counted range) that the stitcher handed over with
// rows lost or doubled while saying the capture was complete: a frame placed a few rows off on
// rows that look alike (a gradient, a table), where its own ink refuted the placement and fitted
// one other; and frames placed by the pace on banners, tables or charts whose ink fitted a
// stripe further as well, where nothing in the motion singled either out. Each comes out whole,
// or says it may be incomplete where the ink left the placement open.

#include "sweepjudge.h"

#include <QtTest>

using namespace dravik::testing;

class TestLongCaptureInkEvidence : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void theInkHasTheLastWord_data();
  void theInkHasTheLastWord();

 private:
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
      // The same, where the canvas holds rows read between rows (a picture's soft edges): the
      // rows read at whole rows still judge the placement.
      {200056, Outcome::Whole,
       "pictures, steady notches: the last frames 5 rows past their place"},
      // The ink fits several placements and the motion singles none out.
      {200288, Outcome::Told, "tables, steady notches: a frame 21 rows back for 4 on"},
      {200140, Outcome::Told, "banners, pauses: a banner 128 rows further on"},
      {200189, Outcome::Told, "tables, smooth, pace changes in blank: a table row further"},
      {200226, Outcome::Told, "charts, smooth bursts: a gridline further"},
  };
  for (const auto& page : pages) {
    for (bool wheel : {true, false})
      QTest::addRow("seed %u, %s, wheel %s", page.seed, page.what, wheel ? "known" : "unknown")
          << page.seed << wheel << int(page.outcome);
  }
}

void TestLongCaptureInkEvidence::theInkHasTheLastWord()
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

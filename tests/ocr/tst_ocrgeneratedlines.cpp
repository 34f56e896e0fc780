#include <QtTest>

#include <QFontDatabase>

#include "generatedsamples.h"
#include "ocr/ocrengine.h"
#include "testkit/testkit.h"

#include <algorithm>

using namespace dravik::ocr;
namespace t = dravik::ocrtest;
using t::SweepLine;

Q_DECLARE_METATYPE(dravik::ocrtest::SweepLine)

// Lines nobody wrote by hand, drawn from seeds: code, prompts and logs in every monospaced font,
// single UI and prose lines in proportional ones. The seeds below firstTunableSeed() are counted
// only; this test, like the bench, reports how many of them come back exactly and never shows one.
// (The whole counted range is bench_ocr's --generated and --generated-prose.)
class TstOcrGeneratedLines : public QObject {
  Q_OBJECT

  QString m_models;
  OcrEngine m_engine;

  // Every monospaced family with one size per seed, the sizes turning with the seed, the family
  // and the theme, so that six consecutive seeds draw every (font, size, theme) cell once.
  static QList<SweepLine> codeLinesOf(qint64 seed)
  {
    const QStringList& families = t::sweepFamilies();
    const QList<int>& sizes = t::sweepSizes();
    QList<SweepLine> lines;
    for (qsizetype f = 0; f < families.size(); ++f) {
      for (const bool dark : {false, true}) {
        const qint64 turn = seed + f + (dark ? 3 : 0);
        lines << t::generatedCodeLine(seed, families.at(f), sizes.at(int(turn % sizes.size())),
                                      dark);
      }
    }
    return lines;
  }

  static bool fontsInstalled(const QStringList& families)
  {
    return std::all_of(families.cbegin(), families.cend(),
                       [](const QString& f) { return QFontDatabase::hasFamily(f); });
  }

  QString read(const SweepLine& line, QString* error)
  {
    const OcrResult r = m_engine.recognize(t::renderSweepLine(line));
    if (!r.ok) *error = r.error;
    QString text = r.fullText();
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
  }

  void readsAsWritten(const SweepLine& line)
  {
    QString error;
    const QString text = read(line, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(text, line.text());
  }

 private Q_SLOTS:
  void initTestCase()
  {
    dravik::testkit::isolateUserFolders();
    m_models = OcrEngine::findModelDir();
    if (!m_models.isEmpty()) {
      QString error;
      QVERIFY2(m_engine.load(m_models, &error), qPrintable(error));
    }
  }

  // A seed names one line for good, on every machine and compiler: the figures of two runs, or
  // of two trees, are of the same lines. The draws are rich in the look-alikes and cover every
  // kind of line; each fits a pane and has no run of spaces.
  void eachSeedDrawsOneLineForGood()
  {
    const t::GeneratedCode prompt = t::generatedCode(1000023);
    QCOMPARE(prompt.kind, t::GeneratedKind::Prompt);
    QCOMPARE(prompt.runs.size(), 4);
    QCOMPARE(prompt.runs.at(0).text, QStringLiteral("lili@lon11"));
    QCOMPARE(prompt.runs.at(0).role, t::SweepRun::User);
    QCOMPARE(prompt.runs.at(2).text, QStringLiteral("~/old/logs/IO"));
    QCOMPARE(prompt.runs.at(2).role, t::SweepRun::Path);
    QCOMPARE(prompt.text(),
             QStringLiteral("lili@lon11:~/old/logs/IO$ grep -rn \"tollMobileIdle\" build/"));
    QCOMPARE(t::generatedCode(1000003).text(),
             QStringLiteral("double libIdleClient = fillOK.length - 1;"));
    QCOMPARE(t::generatedProseText(1000000),
             QStringLiteral("Meeting moved to Saturday at 7:40 AM"));

    QSet<int> kinds;
    QMap<QChar, int> linesWith;
    const QString lookAlikes = QStringLiteral("l1I|0OL");
    const int n = 600;
    for (qint64 seed = t::firstTunableSeed(); seed < t::firstTunableSeed() + n; ++seed) {
      const t::GeneratedCode code = t::generatedCode(seed);
      QCOMPARE(code.text(), t::generatedCode(seed).text());
      kinds.insert(int(code.kind));
      const QString text = code.text();
      QVERIFY2(text.size() <= 72 && !text.contains(QStringLiteral("  ")) && text == text.trimmed(),
               qPrintable(text));
      for (const QChar c : lookAlikes)
        if (text.contains(c)) ++linesWith[c];
      const QString prose = t::generatedProseText(seed);
      QVERIFY2(prose.size() <= 60 && !prose.at(0).isLower(), qPrintable(prose));
    }
    QCOMPARE(kinds.size(), int(t::generatedKinds().size()));
    // Every look-alike stands in a good share of the lines: "l" and "0" in most, the rarer
    // capitals and the bar in a tenth or more.
    for (const QChar c : lookAlikes)
      QVERIFY2(linesWith.value(c) >= n / 10,
               qPrintable(QStringLiteral("%1 in %2 lines").arg(c).arg(linesWith.value(c))));
    QVERIFY(linesWith.value(QLatin1Char('l')) > n / 2);
  }

  // Tunable lines, checked one by one, every cell once over the range: each comes back exactly
  // as written. The ones the tree misread when the range was checked are expected to fail; one
  // that passes has been mended and leaves the list.
  void tunableLinesComeBackAsWritten_data()
  {
    QTest::addColumn<SweepLine>("line");
    QTest::addColumn<QString>("misread");
    struct Misread {
      qint64 seed;
      const char* family;
      int px;
      bool dark;
      const char* read;
    };
    const Misread misreads[] = {
        // A closing bracket before a bar read as a bar.
        {1000004, "Liberation Mono", 11, true,
         "Step 8/15 : RUN [ -f ~/blob/lolly.java | || exit 1"},
    };
    for (qint64 seed = t::firstTunableSeed(); seed < t::firstTunableSeed() + 6; ++seed) {
      for (const SweepLine& line : codeLinesOf(seed)) {
        QString misread;
        for (const Misread& m : misreads)
          if (m.seed == seed && line.family == QLatin1String(m.family) && line.pixelSize == m.px &&
              line.dark == m.dark)
            misread = QString::fromUtf8(m.read);
        QTest::addRow("%lld %s", seed, qPrintable(line.describe())) << line << misread;
      }
    }
  }

  void tunableLinesComeBackAsWritten()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    QFETCH(SweepLine, line);
    QFETCH(QString, misread);
    if (!QFontDatabase::hasFamily(line.family))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    QString error;
    const QString text = read(line, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    if (!misread.isEmpty())
      QEXPECT_FAIL("", qPrintable(QStringLiteral("misread as \"%1\"").arg(misread)), Continue);
    QCOMPARE(text, line.text());
  }

  // Tunable lines misread in cells of the weak sizes, each drawn in its one cell: a brace
  // alone at a line's end or start, a space away from the text, passed over ("slowCount())" for
  // "slowCount()) {", "else if" for "} else if"); an empty pair of round brackets read as a
  // zero or an O with one of the pair, or with neither ("slowCount0) {", "slowCountO)) {",
  // "blob.level);"); a one on its foot read as an l where the line's l's end without one
  // ("outline l.12"); a star between stars read as a hash, a plus or a plus-minus sign, whose
  // strokes reach down to the baseline or the middle of the line ("*#*", "*+*" for "***"), or
  // as an X ("*X*"); a short line on a dark page whose glyphs' fringes run into each other's
  // cells, read as a proportional one ("# FiLL end", "ping -c 1 L12. lan"), and one whose
  // equals signs, run together, were both passed over ("image0.0.4"); an i read as a j, whose
  // tail would hang below the baseline ("lille11.jo"); a stem passed over at a word's start
  // ("iblevel.so.2.11.7", "- ille11.jo:8000"); a zero read as an O in a font that draws the two
  // alike but for a fraction of a pixel's width ("ilO01", "OxO", "ViolinOO()"); a one read as an
  // l at 11 px, its foot a pixel and a half out of its stem where the column beside the stem
  // holds its edge ("10.l.2.216", "lil-pool0l").
  void misreadTunableLinesComeBackAsWritten_data()
  {
    QTest::addColumn<SweepLine>("line");
    struct Cell {
      qint64 seed;
      const char* family;
      int px;
      bool dark;
    };
    const Cell cells[] = {
        {1000011, "Noto Sans Mono CJK SC", 12, true},
        {1000011, "Noto Sans Mono CJK SC", 13, true},
        {1000500, "Noto Mono", 13, false},
        {1000011, "Noto Sans Mono CJK SC", 11, true},
        {1000011, "Noto Sans Mono CJK SC", 16, false},
        {1000258, "Noto Sans Mono CJK SC", 12, false},
        {1000258, "Noto Sans Mono CJK SC", 16, false},
        {1000306, "DejaVu Sans Mono", 11, true},
        {1000266, "Liberation Mono", 11, false},
        {1000266, "Liberation Mono", 11, true},
        {1000295, "Liberation Mono", 11, true},
        {1000553, "Liberation Mono", 11, false},
        {1000183, "Hack", 12, false},
        {1000183, "Hack", 12, true},
        {1000210, "Noto Sans Mono CJK SC", 12, true},
        {1000227, "Noto Sans Mono CJK SC", 12, true},
        {1000067, "Noto Sans Mono CJK SC", 12, true},
        {1000203, "Noto Sans Mono CJK SC", 11, true},
        {1000203, "Noto Sans Mono CJK SC", 13, true},
        {1000033, "Noto Sans Mono CJK SC", 11, true},
        {1000203, "Noto Sans Mono CJK SC", 12, true},
        {1000022, "Noto Sans Mono CJK SC", 13, true},
        {1000243, "Noto Sans Mono CJK SC", 13, true},
        {1000243, "Noto Sans Mono CJK SC", 15, true},
        {1000125, "Noto Sans Mono CJK SC", 11, true},
        {1000046, "DejaVu Sans Mono", 11, true},
        {1000157, "DejaVu Sans Mono", 11, true},
    };
    for (const Cell& c : cells) {
      const SweepLine line =
          t::generatedCodeLine(c.seed, QString::fromUtf8(c.family), c.px, c.dark);
      QTest::addRow("%lld %s", c.seed, qPrintable(line.describe())) << line;
    }
  }

  void misreadTunableLinesComeBackAsWritten()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    QFETCH(SweepLine, line);
    if (!QFontDatabase::hasFamily(line.family))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    readsAsWritten(line);
  }

  // Tunable prose lines whose word gap an arm narrows at its narrowest, measured row by row
  // where one glyph beside it holds ink and the other does not. A "y" stands back from a word
  // gap with its tail below the line, which the "f" after it leaves empty ("Tuesdayfrom",
  // "Fridayfrom"), and a "k"'s stem above the "t" after it ("Unlockthe"); the line's word gaps
  // measured to the tails of letters beyond those beside them ("ago by") stood far wider than
  // they are ("Lastfolded"). Guards, read right before: where nothing stands opposite, an "f"'s
  // hook reaching over a word gap ("almostfull", "as oftoday") or a "J"'s serif and tail
  // reaching back beside it ("ends onJuly") narrows nothing; these lost their spaces when such
  // rows counted.
  void proseWordGapsBesideRowsOfOneGlyphComeBackAsWritten_data()
  {
    QTest::addColumn<SweepLine>("line");
    struct Cell {
      qint64 seed;
      const char* family;
      bool dark;
    };
    const Cell cells[] = {
        {1000597, "Noto Sans CJK SC", true},
        {1000765, "Noto Sans CJK SC", true},
        {1000717, "Noto Sans CJK SC", true},
        {1000895, "Noto Sans CJK SC", true},
        // Guards.
        {1000301, "Noto Sans CJK SC", true},
        {1000661, "Noto Sans CJK SC", true},
        {1000685, "Noto Sans CJK SC", true},
        {1000467, "DejaVu Serif", true},
        {1000981, "Noto Sans CJK SC", true},
    };
    for (const Cell& c : cells) {
      for (const SweepLine& line : t::generatedProseLines(c.seed)) {
        if (line.family == QLatin1String(c.family) && line.dark == c.dark)
          QTest::addRow("%lld %s", c.seed, qPrintable(line.describe())) << line;
      }
    }
  }

  void proseWordGapsBesideRowsOfOneGlyphComeBackAsWritten()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    QFETCH(SweepLine, line);
    if (!QFontDatabase::hasFamily(line.family))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    readsAsWritten(line);
  }

  // Counted lines: how many come back exactly, per cell and overall, and nothing else; a
  // reading's failure fails the test, a line's text is never shown. The prose lines meet their
  // aim of 95 % exact, and the code lines theirs, every cell at least 97 % (here: each of its
  // lines) and 98.5 % overall.
  void countedLinesAreOnlyCounted()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    if (!fontsInstalled(t::sweepFamilies()) || !fontsInstalled(t::generatedProseFamilies()))
      QSKIP("A font is not installed (scripts/setup.sh installs it)");
    struct Tally {
      int exact = 0;
      int total = 0;
    };
    QMap<QString, Tally> cells;  // of the code lines
    Tally code;
    Tally prose;
    int failures = 0;
    auto count = [&](const SweepLine& line, Tally& all, Tally* cell) {
      QString error;
      const bool exact = read(line, &error) == line.text();
      failures += error.isEmpty() ? 0 : 1;
      for (Tally* tally : {&all, cell}) {
        if (!tally) continue;
        tally->exact += exact ? 1 : 0;
        ++tally->total;
      }
    };
    for (qint64 seed = 0; seed < 6; ++seed) {
      for (const SweepLine& line : codeLinesOf(seed)) {
        const QString cell =
            QStringLiteral("%1 %2px %3")
                .arg(line.family)
                .arg(line.pixelSize)
                .arg(line.dark ? QStringLiteral("dark") : QStringLiteral("light"));
        count(line, code, &cells[cell]);
      }
    }
    for (qint64 seed = 0; seed < 4; ++seed)
      for (const SweepLine& line : t::generatedProseLines(seed)) count(line, prose, nullptr);
    QStringList below;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
      if (it->exact < 0.97 * it->total)
        below << QStringLiteral("%1 %2/%3").arg(it.key()).arg(it->exact).arg(it->total);
    qInfo("counted code lines %d/%d exact in %d cells, below 97 %%: %s; prose lines %d/%d",
          code.exact, code.total, int(cells.size()),
          below.isEmpty() ? "none" : qPrintable(below.join(QStringLiteral(", "))), prose.exact,
          prose.total);
    QCOMPARE(failures, 0);
    QVERIFY2(prose.exact >= 0.95 * prose.total,
             qPrintable(QStringLiteral("%1/%2").arg(prose.exact).arg(prose.total)));
    QVERIFY(below.isEmpty() && code.exact >= 0.985 * code.total);
  }
};

QTEST_MAIN(TstOcrGeneratedLines)
#include "tst_ocrgeneratedlines.moc"

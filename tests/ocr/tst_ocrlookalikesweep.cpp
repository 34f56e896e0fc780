#include <QtTest>

#include <QFontDatabase>

#include "ocr/ocrengine.h"
#include "sweepsamples.h"
#include "testkit/testkit.h"
#include "textsamples.h"

using namespace dravik::ocr;
using dravik::ocrtest::SweepLine;

Q_DECLARE_METATYPE(dravik::ocrtest::SweepLine)
Q_DECLARE_METATYPE(dravik::ocrtest::RowSample)

// Look-alikes ("l", "L", "1", "I", "|", "0", "O") in monospaced fonts at sizes a pixel away from
// one another: each is told by its own glyph against the line's heights, at every size.
class TstOcrLookAlikeSweep : public QObject {
  Q_OBJECT

  QString m_models;
  OcrEngine m_engine;

  QString read(const SweepLine& line)
  {
    QString error;
    if (!m_engine.load(m_models, &error)) return QStringLiteral("load failed: ") + error;
    const OcrResult r = m_engine.recognize(dravik::ocrtest::renderSweepLine(line));
    if (!r.ok) return QStringLiteral("failed: ") + r.error;
    QString text = r.fullText();
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
  }

 private Q_SLOTS:
  void initTestCase()
  {
    dravik::testkit::isolateUserFolders();
    m_models = OcrEngine::findModelDir();
  }

  // Lines whose look-alikes were read as their twins, a pixel size away from the sizes read
  // right: a 1 ending a name, a host or a version part read as an l ("db0l", "logl", "2.l.0",
  // "/vl", "- l"), a zero as a small o ("fill(buf, o)", "dbo1", "1oo"), small l's as capitals and
  // capitals as small letters ("LibOpenGL", "oLa", "libopenGL", "OlD_LIMIT").
  void lookAlikesComeBackAsWritten_data()
  {
    QTest::addColumn<SweepLine>("line");
    struct Case {
      const char* family;
      int px;
      bool dark;
      const char* text;
    };
    const Case cases[] = {
        {"DejaVu Sans Mono", 11, false, "ssh deploy@db01.internal -p 2201"},
        {"DejaVu Sans Mono", 11, false, "version = \"2.1.0\"  # since 2024-10-01"},
        {"DejaVu Sans Mono", 11, false, "let url = `/v1/items/${itemId}?limit=${limit}`;"},
        {"DejaVu Sans Mono", 11, false, "ola@lb10:/var/log/nginx$ tail -n 100 error.log"},
        {"DejaVu Sans Mono", 11, true, "const last = items.length - 1;"},
        {"DejaVu Sans Mono", 11, true, "fill(buf, 0); flush(log1);"},
        {"DejaVu Sans Mono", 13, false, "fill(buf, 0); flush(log1);"},
        {"Liberation Mono", 11, false, "ssh deploy@db01.internal -p 2201"},
        {"Liberation Mono", 11, false, "/usr/lib/x86_64-linux-gnu/libOpenGL.so.0"},
        {"Liberation Mono", 11, true, "if (level1 > 100) return IO_MAX;"},
        {"Liberation Mono", 11, true, "milo@app01:~/deploy/blue$ git pull --rebase"},
        {"Noto Mono", 11, true, "fill(buf, 0); flush(log1);"},
        {"Noto Mono", 12, false, "OLD_LIMIT = 1000; NEW_LIMIT = 100"},
        {"Noto Sans Mono CJK SC", 11, false, "/usr/lib/x86_64-linux-gnu/libOpenGL.so.0"},
        {"Noto Sans Mono CJK SC", 11, true, "ola@lb10:/var/log/nginx$ tail -n 100 error.log"},
        {"Noto Sans Mono CJK SC", 14, true, "fill(buf, 0); flush(log1);"},
    };
    for (const Case& c : cases) {
      const QString family = QString::fromUtf8(c.family);
      bool found = false;
      for (const SweepLine& line :
           dravik::ocrtest::sweepLines(dravik::ocrtest::SweepSet::Tuned, family, c.px, c.dark)) {
        if (line.text() != QString::fromUtf8(c.text)) continue;
        QTest::addRow("%s", qPrintable(line.describe())) << line;
        found = true;
      }
      QVERIFY2(found, c.text);
    }
  }

  void lookAlikesComeBackAsWritten()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    QFETCH(SweepLine, line);
    if (!QFontDatabase::hasFamily(line.family))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    QCOMPARE(read(line), line.text());
  }

  // Digits and capitals of a proportional font stand on a grid by chance ("INV-2024-0117" in
  // DejaVu Sans, whose digits share one width); no monospaced font draws them as they stand, so
  // they keep their reading.
  void proportionalLinesOnAGridKeepTheirReading_data()
  {
    QTest::addColumn<dravik::ocrtest::RowSample>("row");
    for (const dravik::ocrtest::RowSample& row : dravik::ocrtest::invoiceRowSamples(2, 2)) {
      if (row.cells.contains(QStringLiteral("INV-2024-0117")))
        QTest::addRow("%s", qPrintable(row.describe())) << row;
    }
  }

  void proportionalLinesOnAGridKeepTheirReading()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    QFETCH(dravik::ocrtest::RowSample, row);
    if (!QFontDatabase::hasFamily(row.family))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    QString error;
    QVERIFY2(m_engine.load(m_models, &error), qPrintable(error));
    const OcrResult r = m_engine.recognize(dravik::ocrtest::renderRow(row));
    QVERIFY2(r.ok, qPrintable(r.error));
    QString text = r.fullText();
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QCOMPARE(text, row.text());
  }

  // The tuned lines of the sweep in every monospaced font at every whole size 11-16 px, light and
  // dark: each (font, size, theme) reads all but kMissedPerCell of its lines exactly, and the
  // sweep all but kMissedInAll.
  void everyFontAndSizeReadsItsLines()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    namespace t = dravik::ocrtest;
    int missed = 0;
    QStringList wrong;
    for (const QString& family : t::sweepFamilies()) {
      if (!QFontDatabase::hasFamily(family))
        QSKIP("A font is not installed (scripts/setup.sh installs it)");
      for (const int px : t::sweepSizes()) {
        for (const bool dark : {false, true}) {
          int cellMissed = 0;
          for (const SweepLine& line : t::sweepLines(t::SweepSet::Tuned, family, px, dark)) {
            const QString text = read(line);
            if (text == line.text()) continue;
            ++cellMissed;
            wrong << line.describe() + QStringLiteral("\n    read: ") + text;
          }
          QVERIFY2(cellMissed <= kMissedPerCell, qPrintable(wrong.join(QLatin1Char('\n'))));
          missed += cellMissed;
        }
      }
    }
    QVERIFY2(missed <= kMissedInAll, qPrintable(wrong.join(QLatin1Char('\n'))));
  }

 private:
  // What the reading reaches: the lines still missed lose an underscore, a backtick or a quote,
  // or are read off their grid, none of them a look-alike of l, 1 or 0.
  static constexpr int kMissedPerCell = 3;
  static constexpr int kMissedInAll = 21;
};

QTEST_MAIN(TstOcrLookAlikeSweep)
#include "tst_ocrlookalikesweep.moc"

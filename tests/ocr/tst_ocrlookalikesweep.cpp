#include <QtTest>

#include <QFontDatabase>

#include "lookalikesamples.h"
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

  QString read(const SweepLine& line) { return read(dravik::ocrtest::renderSweepLine(line)); }

  QString read(const QImage& image)
  {
    QString error;
    if (!m_engine.load(m_models, &error)) return QStringLiteral("load failed: ") + error;
    const OcrResult r = m_engine.recognize(image);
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

  // Look-alikes the recogniser reads right, which the font's drawings must not turn into their
  // twins: a bold prompt's l's laid over the regular face ("1ina@dev:~/1ib"), DejaVu's serifed
  // capital I at a line's start or in quotes ("1OrderLoader", "'1'"), a capital L before digits
  // ("l10nText").
  void lookAlikesReadRightStayRight_data()
  {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QImage>("image");
    namespace t = dravik::ocrtest;
    struct Prompt {
      const char* user;
      const char* path;
      const char* command;
      const char* family;
      int px;
      int palette;
      bool bold;
    };
    const Prompt prompts[] = {
        {"lina@dev", "~/lib", "ls -la", "Liberation Mono", 14, 2, true},
        {"lena@dev", "~/lib", "ls -la", "Liberation Mono", 14, 1, true},
        {"ola@lb1", "~/log/old", "less all.log", "Liberation Mono", 14, 2, true},
    };
    for (const Prompt& p : prompts) {
      const t::PromptSample s{QString::fromUtf8(p.user),
                              QString::fromUtf8(p.path),
                              QString::fromUtf8(p.command),
                              QString::fromUtf8(p.family),
                              p.px,
                              p.palette,
                              p.bold};
      QTest::addRow("%s", qPrintable(s.describe())) << s.family << s.text() << t::renderPrompt(s);
    }
    struct Code {
      const char* family;
      int px;
      bool dark;
      const char* text;
    };
    const Code code[] = {
        {"DejaVu Sans Mono", 14, true, "IOrderLoader loader = new OrderLoader();"},
        {"DejaVu Sans Mono", 14, true, "IUserStore store = new UserStore();"},
        {"DejaVu Sans Mono", 12, true, "if (ch == 'l' || ch == 'I') {"},
        {"DejaVu Sans Mono", 12, true, "return kind == 'I' ? 1 : 0;"},
        {"Noto Sans Mono CJK SC", 14, false, "L10nText.apply(table, false);"},
        {"Noto Sans Mono CJK SC", 14, false, "L2Cache.clear(index, true);"},
    };
    for (const Code& c : code) {
      const t::TextSample s{QString::fromUtf8(c.text), QString::fromUtf8(c.family), c.px, c.dark};
      QTest::addRow("%s", qPrintable(s.describe())) << s.family << s.text << t::renderSample(s);
    }
  }

  void lookAlikesReadRightStayRight()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(QImage, image);
    if (!QFontDatabase::hasFamily(family))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    QCOMPARE(read(image), text);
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

  // Single lines of UI text and prose in proportional fonts. Misread before: strokes side by
  // side read as fewer letters ("Al" for "All", "llustrations" and "lustrations" for
  // "Illustrations", "Tol-free: cal"), a capital I without a dot read as an i or as an l
  // ("illustrations", "lllustrations"), a zero as tall as the digits beside it read as a small o
  // ("1o", "1o0"). The last rows were read right and stay so: a small i or an l beside dotted
  // and doubled strokes, a recogniser's places a few pixels off the ink ("StIll", "fillled",
  // "Llly" in drafts of the mend).
  void proseLinesComeBackAsWritten_data()
  {
    QTest::addColumn<SweepLine>("line");
    struct Case {
      const char* family;
      int px;
      bool dark;
      const char* text;
    };
    const Case cases[] = {
        {"DejaVu Sans", 14, false, "Illustrations will be placed in the Library folder."},
        {"DejaVu Sans", 15, true, "Illustrations will be placed in the Library folder."},
        {"DejaVu Sans", 16, true, "Illustrations will be placed in the Library folder."},
        {"Liberation Sans", 16, false, "Illustrations will be placed in the Library folder."},
        {"Lato", 15, false, "Illustrations will be placed in the Library folder."},
        {"Lato", 16, true, "Illustrations will be placed in the Library folder."},
        {"Nimbus Sans", 15, false, "Illustrations will be placed in the Library folder."},
        {"DejaVu Sans", 12, false, "All 10 items are selected"},
        {"Liberation Sans", 14, false, "All 10 items are selected"},
        {"Liberation Sans", 15, true, "All 10 items are selected"},
        {"Nimbus Sans", 14, true, "Upload 100 photos at once"},
        {"Liberation Sans", 12, true, "Toll-free: call 1-800-555-0100"},
        {"Nimbus Sans", 11, false, "Still filling in the billing details"},
        {"Liberation Sans", 17, false, "Null values will be filled with zeros"},
        {"DejaVu Sans", 15, false, "Last updated 11 minutes ago by Lily Wilson"},
    };
    for (const Case& c : cases) {
      const SweepLine line{{{QString::fromUtf8(c.text), dravik::ocrtest::SweepRun::Plain}},
                           QString::fromUtf8(c.family),
                           c.px,
                           c.dark,
                           true};
      QTest::addRow("%s", qPrintable(line.describe())) << line;
    }
  }

  void proseLinesComeBackAsWritten()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    QFETCH(SweepLine, line);
    if (!QFontDatabase::hasFamily(line.family))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    QCOMPARE(read(line), line.text());
  }

  // The tuned lines of the sweep in every monospaced font, at one size on a light theme and
  // another on a dark one, the sizes turning from font to font so that together they cover every
  // size 11-16 px on both (the whole sweep is bench_ocr's --look-alike-sweep). Each line comes
  // back exactly as written; the few still missed may differ only where they lose an underscore
  // or a backtick, never at a look-alike.
  void everyFontAndSizeReadsItsLines()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    namespace t = dravik::ocrtest;
    QStringList wrong;
    const QList<int>& sizes = t::sweepSizes();
    for (qsizetype f = 0; f < t::sweepFamilies().size(); ++f) {
      const QString& family = t::sweepFamilies().at(f);
      if (!QFontDatabase::hasFamily(family))
        QSKIP("A font is not installed (scripts/setup.sh installs it)");
      for (const bool dark : {false, true}) {
        const int px = sizes.at((f + (dark ? sizes.size() / 2 : 0)) % sizes.size());
        for (const SweepLine& line : t::sweepLines(t::SweepSet::Tuned, family, px, dark)) {
          const QString text = read(line);
          if (!readsAsWritten(line, text))
            wrong << line.describe() + QStringLiteral("\n    read: ") + text;
        }
      }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
  }

 private:
  // A line reads as written, or, where it is one of those still missed, differs from its text
  // only where that loses a character that is no look-alike (an underscore read as a space, a
  // backtick as a caret).
  static bool readsAsWritten(const SweepLine& line, const QString& read)
  {
    const QString text = line.text();
    if (read == text) return true;
    const QString lost = stillMissed().value(line.describe());
    if (lost.isEmpty() || read.size() != text.size()) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (read.at(i) != text.at(i) && !lost.contains(text.at(i))) return false;
    }
    return true;
  }

  // The lines of the fonts and sizes above still missed, by their description, and the
  // characters each loses.
  static const QHash<QString, QString>& stillMissed()
  {
    static const QHash<QString, QString> missed{
        {QStringLiteral("DejaVu Sans Mono 11px light: OLD_LIMIT = 1000; NEW_LIMIT = 100"),
         QStringLiteral("_")},
        {QStringLiteral(
             "Liberation Mono 15px dark: let url = `/v1/items/${itemId}?limit=${limit}`;"),
         QStringLiteral("`")},
    };
    return missed;
  }
};

QTEST_MAIN(TstOcrLookAlikeSweep)
#include "tst_ocrlookalikesweep.moc"

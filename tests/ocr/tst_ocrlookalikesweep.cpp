#include <QtTest>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

#include "lookalikesamples.h"
#include "ocr/ocrengine.h"
#include "sweepsamples.h"
#include "testkit/testkit.h"
#include "textsamples.h"

using namespace dravik::ocr;
using dravik::ocrtest::SweepLine;

Q_DECLARE_METATYPE(dravik::ocrtest::SweepLine)
Q_DECLARE_METATYPE(dravik::ocrtest::RowSample)
Q_DECLARE_METATYPE(dravik::ocrtest::TextSample)

// Look-alikes ("l", "L", "1", "I", "|", "0", "O") in monospaced fonts at sizes a pixel away from
// one another: each is told by its own glyph against the line's heights, at every size.
// A line of a table of cases: the font, its pixel size, the theme and the text.
struct LineCase {
  const char* family;
  int px;
  bool dark;
  const char* text;
};

// A row for each line, drawn in one colour as the sweep draws its lines.
template <size_t N>
void addPlainRows(const LineCase (&cases)[N], bool proportional)
{
  for (const LineCase& c : cases) {
    const SweepLine line{{{QString::fromUtf8(c.text), dravik::ocrtest::SweepRun::Plain}},
                         QString::fromUtf8(c.family),
                         c.px,
                         c.dark,
                         proportional};
    QTest::addRow("%s", qPrintable(line.describe())) << line;
  }
}

class TstOcrLookAlikeSweep : public QObject {
  Q_OBJECT

  QString m_models;
  OcrEngine m_engine;

  QString read(const SweepLine& line) { return read(dravik::ocrtest::renderSweepLine(line)); }

  // The row's image, drawn in its font, reads back as its text.
  void readsTheRowsImage()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(QImage, image);
    if (!QFontDatabase::hasFamily(family))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    QCOMPARE(read(image), text);
  }

  void readsTheLine()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    QFETCH(SweepLine, line);
    if (!QFontDatabase::hasFamily(line.family))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    QCOMPARE(read(line), line.text());
  }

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
    const LineCase cases[] = {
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
        // A small s read as a five or a dollar sign and a full stop as a comma, at 11 px on dark
        // themes ("libOpenGL.5o.0", "s$h", "libcore.$o", "logs/*,log"); quotes and backticks
        // read as one another, as a caret or as typographic quotes ("^/v1/…^", "`ERROR`",
        // "‘ERROR’").
        {"DejaVu Sans Mono", 11, true, "/usr/lib/x86_64-linux-gnu/libOpenGL.so.0"},
        {"Liberation Mono", 11, true, "ssh deploy@db01.internal -p 2201"},
        {"Liberation Mono", 11, true, "[build] Linking CXX shared library libcore.so"},
        {"Noto Mono", 11, true, "grep -l 'ERROR' logs/*.log | wc -l"},
        {"Noto Mono", 12, false, "let url = `/v1/items/${itemId}?limit=${limit}`;"},
        {"Liberation Mono", 11, false, "grep -l 'ERROR' logs/*.log | wc -l"},
        {"Noto Sans Mono CJK SC", 12, false, "grep -l 'ERROR' logs/*.log | wc -l"},
    };
    // Lines of other code, drawn as the sweep draws its lines: an O whose top row a neighbour's
    // bar reaches into, read as a U ("INFU"); a tilde the recogniser passed over that touches
    // the slash beside it in a dark theme, which hid the line's grid ("Lily@build01:/pool/L10n");
    // a semicolon whose tail ends a row under the baseline read as a colon ("push(j):"); capitals
    // a row taller than the small letters read as them and the other way round ("onclick(view",
    // "leVel"); glyphs whose fringes run into their neighbours' cells on a dark page, which hid
    // the grid ("labell", "i lya@vmll"); a caret read as a capital A ("acc A= buf[k]"); a zero
    // drawn without a mark and an O, a pixel apart in width alone, read as each other
    // ("0OB_LIMIT"); a small l read as a backslash and a dash as a quote ("/usr/local/\ib64",
    // "libLLVM'15").
    const LineCase others[] = {
        {"Noto Sans Mono CJK SC", 11, false, "LIBDIR = /usr/local/lib64"},
        {"Noto Sans Mono CJK SC", 11, false, "/lib/x86_64-linux-gnu/libLLVM-15.so.1"},
        {"Noto Sans Mono CJK SC", 11, false, "ILLEGAL_OP = 0x10; OOB_LIMIT = 0x1F"},
        {"Noto Sans Mono CJK SC", 11, true, "ILLEGAL_OP = 0x10; OOB_LIMIT = 0x1F"},
        {"Noto Sans Mono CJK SC", 11, true, "LOG_LEVEL = \"INFO\"; MAX_LOGS = 1001"},
        {"Noto Sans Mono CJK SC", 11, true, "lily@build01:~/pool/l10n$ ls -la"},
        {"Noto Mono", 11, true, "for (let j = 0; j < rows - 1; j++) out.push(j);"},
        {"Liberation Mono", 11, true,
         "protected void onClick(View view) { this.label = label1; }"},
        {"Liberation Mono", 11, true, "SELECT id FROM logs WHERE level = 1 LIMIT 10;"},
        {"Noto Sans Mono CJK SC", 12, true,
         "protected void onClick(View view) { this.label = label1; }"},
        {"Noto Sans Mono CJK SC", 12, true, "ilya@vm11:~/lib/old$ make -j10 all"},
        {"Noto Mono", 12, false, "for (int k = 1; k < len - 1; k++) acc ^= buf[k];"},
        {"Noto Sans Mono CJK SC", 12, true, "for (int k = 1; k < len - 1; k++) acc ^= buf[k];"},
        // Lines without a letter whose height is sure, where the small letters' height is told
        // by the i's stem and by the round glyphs two rows under the digits: small o's read as
        // capitals or zeros and capitals as small letters ("libtoll.sO.0.5.12", "toolbOx.sO.10",
        // "widthOk", "oK: io.loop(0)", "lib/oslo_i0.s0.1").
        {"Liberation Mono", 13, true, "libtoll.so.0.5.12"},
        {"DejaVu Sans Mono", 12, false, "libtoll.so.0.5.12"},
        {"Liberation Mono", 12, true, "toolbox.so.10"},
        {"Liberation Mono", 14, true, "\"widthOK\": 1.0,"},
        {"Liberation Mono", 14, false, "OK: io.loop(0) solo"},
        {"Noto Mono", 11, false, "lib/oslo_io.so.1"},
        // An i read as a one, its dot apart from its stem ("sol0.10:5001"), and a line whose
        // only letters are look-alikes, which tell its font by the group each is one of: an l
        // before a one read as a one ("solO-11.lO:5001", "solo-11.io:5001", "10.1.1.10 iO").
        {"Noto Mono", 12, false, "solo.io:5001"},
        {"DejaVu Sans Mono", 13, false, "solo-l1.io:5001"},
        {"Hack", 16, true, "solo-l1.io:5001"},
        {"DejaVu Sans Mono", 13, false, "ip 10.1.1.10 io 1"},
        // A quote before a star read as a stem ("rm -f !*.tmp'", "-name l*.cpp'").
        {"Liberation Mono", 13, false, "rm -f '*.tmp' 'a.out'"},
        {"Liberation Mono", 15, true, "find src -name '*.cpp' | xargs wc -l"},
        // An underscore four rows under the baseline of a line without descenders, under the
        // rows looked at under its box ("TIMEOUT FILE MODE", "MODE LINE"), and a letter drawn
        // twice beside itself read once ("https://ww.site.io").
        {"DejaVu Sans Mono", 15, false, "TIMEOUT_FILE_MODE: 001"},
        {"DejaVu Sans Mono", 14, true, "#define MODE_LINE 5"},
        {"Noto Mono", 15, true, "let url = `https://www.site.io/v1`;"},
        {"Noto Sans Mono CJK SC", 11, true, "git clone https://www.app1.com/4200"},
        // Rounds as tall as the digits before a digit, the first of them read as a capital O
        // ("git@ilO01").
        {"Noto Sans Mono CJK SC", 13, true, "git clone git@il001.corp.example.com:x.git"},
        // A small l read twice, as a one and an l on its one stroke, which hid the line's grid
        // ("// TODO(dev): 1lines tool", "1liblevel.so.2.11.7").
        {"Liberation Mono", 13, true, "// TODO(dev): lines tool"},
        {"Hack", 11, false, "liblevel.so.2.11.7"},
        // An O whose arc touches the stem of the N beside it on a dark page, which seemed a
        // U's second stem ("$OFF_SIZE_CUUNT").
        {"Noto Sans Mono CJK SC", 13, true, "echo \"$OFF_SIZE_COUNT\""},
        // A tilde passed over whose wave rises to the small letters' height, high in a line of
        // 11 px, taken for a double quote or for nothing ('"/local', "cd /load").
        {"Hack", 11, true, "cd ~/load && make -j3 | head -n 100"},
        // A comma passed over at the end of a line ('"12.31"' for '"12.31",').
        {"Noto Mono", 13, false, "\"local1\": \"12.31\","},
        // A letter x on the baseline read as a multiplication sign ("× = [1, 2, 3],").
        {"DejaVu Sans Mono", 13, false, "x = [1, 2, 3],"},
        // A full stop read as a comma and a zero as a nine at 11 px on a dark page
        // ("libtoll,so.9.5.12").
        {"Liberation Mono", 11, true, "libtoll.so.0.5.12"},
    };
    addPlainRows(others, false);
    // Coloured prompts: a home's tilde, small at 11 px, read as a backtick ("`/logs") or passed
    // over where the turn of its wave is fainter than the line's threshold ("mia@db2:$",
    // "kim@cache03:/data") or taken for a double quote ('leo@lon10:"/local'); a one on its foot
    // at a host's end read as a small l, whose tail in this font runs out to the right
    // ("db01l").
    struct PromptCase {
      const char* family;
      int px;
      bool dark;
      const char* user;
      const char* path;
      const char* command;
    };
    const PromptCase prompts[] = {
        {"Noto Sans Mono CJK SC", 11, false, "mina@srv01", "~/logs",
         "$ tail -f app.log | grep -i fail"},
        {"Noto Sans Mono CJK SC", 11, false, "ilia@db011", "/var/lib/pgsql", "$ psql -l"},
        {"Hack", 11, true, "mia@db2", "~", "$ ls -la"},
        {"Noto Sans Mono CJK SC", 11, false, "kim@cache03", "~/data/tmp", "$ rm -rf old"},
        {"Noto Sans Mono CJK SC", 11, false, "leo@lon10", "~/local",
         "$ grep -rn \"event\" model/"},
        // A zero drawn without a mark at a host's end read as an O ("relay-nlO"): the bold
        // host's letters, two of the first four the line's font is told by, lie further off
        // the bold drawings than the rest of the line, and the font was ruled out.
        {"Noto Mono", 14, false, "olli@relay-nl0", "~/src", "$ git checkout -b igloo_hold_lilo"},
    };
    for (const PromptCase& c : prompts) {
      using Run = dravik::ocrtest::SweepRun;
      const SweepLine prompt{{{QString::fromUtf8(c.user), Run::User},
                              {QStringLiteral(":"), Run::Plain},
                              {QString::fromUtf8(c.path), Run::Path},
                              {QString::fromUtf8(c.command), Run::Plain}},
                             QString::fromUtf8(c.family),
                             c.px,
                             c.dark,
                             false};
      QTest::addRow("%s", qPrintable(prompt.describe())) << prompt;
    }
    for (const LineCase& c : cases) {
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

  void lookAlikesComeBackAsWritten() { readsTheLine(); }

  // Look-alikes the recogniser reads right, which the font's drawings must not turn into their
  // twins: a bold prompt's l's laid over the regular face ("1ina@dev:~/1ib"), DejaVu's serifed
  // capital I at a line's start or in quotes ("1OrderLoader", "'1'"), a capital L before digits
  // ("l10nText"), and a zero whose round bottom overshoots the baseline by a row, which the
  // shape of a bracket alone must not take ("carl@nl]1").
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
        {"carl@nl01", "~/Downloads", "ls", "Hack", 13, 0, false},
        {"carl@nl01", "~/Downloads", "ls", "Hack", 13, 0, true},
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

  void lookAlikesReadRightStayRight() { readsTheRowsImage(); }

  // Marks of code the recogniser misses or takes for another, and lines whose grid it hid: an
  // underscore whose low bar is faint under the box (DejaVu Sans Mono at 11 px) or joins the
  // letters beside it into one run of ink, which no cell of the grid held; a backtick read as a
  // caret; a quote of a few rows, no taller than a backtick, taken for one. Lines of the sweep
  // and lines of other code in its fonts.
  void marksAndGridsComeBackAsWritten_data()
  {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QImage>("image");
    namespace t = dravik::ocrtest;
    struct Case {
      const char* family;
      int px;
      bool dark;
      const char* text;
      bool sweep;  // a line of the sweep, drawn as the sweep draws it
    };
    const Case cases[] = {
        // "OLD LIMIT = 1000; NEW LIMIT = 100": the bar under the box fainter than the ink.
        {"DejaVu Sans Mono", 11, false, "OLD_LIMIT = 1000; NEW_LIMIT = 100", true},
        // "return IO MAX;"
        {"DejaVu Sans Mono", 11, true, "if (level1 > 100) return IO_MAX;", true},
        // "return IOMAX;": the bar inside the box, its cell written as nothing.
        {"DejaVu Sans Mono", 16, true, "if (level1 > 100) return IO_MAX;", true},
        // "if (level1 > 10o) return IO MAX;": the bar joined the M into one wide glyph, no grid.
        {"DejaVu Sans Mono", 12, true, "if (level1 > 100) return IO_MAX;", true},
        // "OLD LIMIT = 1000; NEW_LIMIT = 100": the bar's ink ran on into its neighbours' cells,
        // no grid.
        {"Noto Sans Mono CJK SC", 11, true, "OLD_LIMIT = 1000; NEW_LIMIT = 100", true},
        // "MAX RETRY = 3; DEFAULT PORT = 8080"
        {"DejaVu Sans Mono", 11, true, "MAX_RETRY = 3; DEFAULT_PORT = 8080", false},
        // "let url = ^/v1/items/${itemId}?limit=${limit}^;"
        {"Noto Mono", 12, false, "let url = `/v1/items/${itemId}?limit=${limit}`;", true},
        {"Liberation Mono", 14, false, "let url = `/v1/items/${itemId}?limit=${limit}`;", true},
        // "echo \"started at ^date +%H:%M`\" >> run.log"
        {"DejaVu Sans Mono", 14, false, "echo \"started at `date +%H:%M`\" >> run.log", false},
        // "grep -l `ERROR` logs/*.log | wc -l": quotes four rows tall.
        {"Liberation Mono", 11, false, "grep -l 'ERROR' logs/*.log | wc -l", true},
        {"Noto Sans Mono CJK SC", 11, false, "grep -l 'ERROR' logs/*.log | wc -l", true},
        // "grep -rn `TODO` src/ | sort -u"
        {"Liberation Mono", 11, false, "grep -rn 'TODO' src/ | sort -u", false},
        // "grep -l ‘ERROR’ logs/*.log | wc -l": upright quotes read as curly ones.
        {"Noto Sans Mono CJK SC", 12, false, "grep -l 'ERROR' logs/*.log | wc -l", true},
    };
    for (const Case& c : cases) {
      const QString family = QString::fromUtf8(c.family);
      const QString text = QString::fromUtf8(c.text);
      if (!c.sweep) {
        const t::TextSample s{text, family, c.px, c.dark};
        QTest::addRow("%s", qPrintable(s.describe())) << family << text << t::renderSample(s);
        continue;
      }
      bool found = false;
      for (const SweepLine& line : t::sweepLines(t::SweepSet::Tuned, family, c.px, c.dark)) {
        if (line.text() != text) continue;
        QTest::addRow("%s", qPrintable(line.describe()))
            << family << text << t::renderSweepLine(line);
        found = true;
      }
      QVERIFY2(found, c.text);
    }
  }

  void marksAndGridsComeBackAsWritten() { readsTheRowsImage(); }

  // A glyph the recogniser passed over ("%" between ":" and "M") keeps inside its cell like any
  // other; the line stood on no grid for it, and its backticks came back as carets or were lost.
  void glyphsPassedOverKeepTheGrid_data()
  {
    QTest::addColumn<dravik::ocrtest::TextSample>("sample");
    const QString text = QStringLiteral("echo \"started at `date +%H:%M`\" >> run.log");
    // Read "echo \"started at ^date +%H:M\" >> run.log" without a grid.
    const dravik::ocrtest::TextSample s{text, QStringLiteral("DejaVu Sans Mono"), 15, false};
    QTest::addRow("%s", qPrintable(s.describe())) << s;
  }

  void glyphsPassedOverKeepTheGrid()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    QFETCH(dravik::ocrtest::TextSample, sample);
    if (!QFontDatabase::hasFamily(sample.family))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    QString error;
    QVERIFY2(m_engine.load(m_models, &error), qPrintable(error));
    const OcrResult r = m_engine.recognize(dravik::ocrtest::renderSample(sample));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.lines.size(), 1);
    QVERIFY2(r.lines.front().cellPitch > 0.0, qPrintable(r.lines.front().text));
    QVERIFY2(r.lines.front().text.startsWith(QStringLiteral("echo \"started at `date +%H:")),
             qPrintable(r.lines.front().text));
    QCOMPARE(r.lines.front().text.count(QLatin1Char('`')), 2);
  }

  // Lines of fewer than eight glyphs, whose places alone tell no grid: the look-alikes the grid's
  // cells settle kept the recogniser's reading ("1ilo: 1s", "11 /opt", "ls -1", "exit o",
  // "TTMEOUT", "OOM : 1", "WWW"). The same lines in proportional fonts stand on no grid and keep
  // their reading.
  void shortLinesComeBackAsWritten_data()
  {
    QTest::addColumn<SweepLine>("line");
    const LineCase monospaced[] = {
        {"Liberation Mono", 12, false, "lilo: 1s"}, {"Liberation Mono", 14, true, "lilo: 1s"},
        {"Noto Mono", 11, true, "lilo: 1s"},        {"DejaVu Sans Mono", 12, false, "ll /opt"},
        {"DejaVu Sans Mono", 11, true, "ll /opt"},  {"Hack", 12, false, "ll /opt"},
        {"Liberation Mono", 15, true, "ls -l"},     {"Noto Mono", 13, false, "ls -l"},
        {"Liberation Mono", 11, false, "exit 0"},   {"Noto Mono", 14, true, "TIMEOUT"},
        {"DejaVu Sans Mono", 14, false, "OOM: 1"},
    };
    addPlainRows(monospaced, false);
    // Glyphs that fill their cells, none of them standing alone ("www" read "WWW").
    const LineCase filling[] = {
        {"Noto Mono", 13, false, "www"},
        {"Noto Mono", 15, true, "www"},
        {"Liberation Mono", 15, true, "www"},
        {"Noto Sans Mono CJK SC", 13, false, "www"},
    };
    addPlainRows(filling, false);
    const LineCase proportional[] = {
        {"DejaVu Sans", 14, false, "Save all"}, {"Liberation Sans", 13, true, "Edit"},
        {"Lato", 15, false, "Cancel"},          {"Nimbus Sans", 14, true, "Total: 100"},
        {"DejaVu Sans", 12, true, "Files: 10"},
    };
    addPlainRows(proportional, true);
  }

  void shortLinesComeBackAsWritten() { readsTheLine(); }

  // A proportional font's glyphs that fill their own widths and touch ("www", "mmm") stand on no
  // grid, whatever the recogniser reads them as: no monospaced font draws them as they stand.
  void proportionalGlyphsFillingTheirWidthsStandOnNoGrid_data()
  {
    QTest::addColumn<SweepLine>("line");
    const LineCase cases[] = {
        {"DejaVu Sans", 13, false, "www"},     {"Liberation Sans", 15, true, "www"},
        {"Nimbus Sans", 14, false, "www"},     {"DejaVu Sans", 14, true, "mmm"},
        {"Liberation Sans", 12, false, "mmm"}, {"Lato", 15, false, "www"},
    };
    addPlainRows(cases, true);
  }

  void proportionalGlyphsFillingTheirWidthsStandOnNoGrid()
  {
    if (m_models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    QFETCH(SweepLine, line);
    if (!QFontDatabase::hasFamily(line.family))
      QSKIP("The font is not installed (scripts/setup.sh installs it)");
    QString error;
    QVERIFY2(m_engine.load(m_models, &error), qPrintable(error));
    const OcrResult r = m_engine.recognize(dravik::ocrtest::renderSweepLine(line));
    QVERIFY2(r.ok, qPrintable(r.error));
    for (const OcrLine& l : r.lines) QVERIFY2(l.cellPitch <= 0.0, qPrintable(l.text));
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
    const LineCase cases[] = {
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
        // Word spaces lost where a font's space is narrow or its letters stand wide apart
        // ("looking?Try", "IllustrationswillbeplacedintheLibraryfolder.", "Your trialends
        // onJuly31,2025.", "Applyfiltertoalllayersonlyifvisible", "Yourdailysummaryisreadytoview",
        // "Verifyyouridentityto continue"); the last row stays right ("Li ly Wi lson" in a draft).
        {"Lato", 13, false, "Still looking? Try a different filter."},
        {"Lato", 13, false, "Illustrations will be placed in the Library folder."},
        {"DejaVu Serif", 17, false, "Your trial ends on July 31, 2025."},
        {"Lato", 17, false, "Apply filter to all layers only if visible"},
        {"Nimbus Sans", 15, false, "Your daily summary is ready to view"},
        {"Lato", 18, false, "Verify your identity to continue"},
        {"Liberation Serif", 15, true, "Last updated 11 minutes ago by Lily Wilson"},
        // A serif face's capital I read as an H ("Hllustrations"): its serifs widen its ends,
        // but through its middle it is one stem, where an H has two.
        {"DejaVu Serif", 18, true, "Illustrations will be placed in the Library folder."},
        {"DejaVu Serif", 14, false, "Illustrations"},
    };
    addPlainRows(cases, true);
  }

  void proseLinesComeBackAsWritten() { readsTheLine(); }

  // Names with underscores, in an editor's monospaced font and in prose: detection, which marks
  // letters' bodies, parted a line at a double underscore and dropped what stood between
  // ("def init (self):", "if name ? main"), and a proportional line lost its underscores or
  // wrote one for two ("Call init before use", "definit_(self):", "The slots name", "Set MAX
  // RETRY to 3"). The last rows were read right and stay so.
  void underscoresComeBackAsWritten_data()
  {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QImage>("image");
    namespace t = dravik::ocrtest;
    struct Case {
      const char* family;
      int px;
      bool dark;
      const char* text;
      bool editor;  // drawn as an editor's line, else as a line of prose
    };
    const Case cases[] = {
        {"DejaVu Sans Mono", 14, false, "def __init__(self):", true},
        {"Liberation Mono", 14, true, "if __name__ == \"__main__\":", true},
        {"DejaVu Sans Mono", 15, true, "from __future__ import annotations", true},
        {"DejaVu Sans", 14, false, "Call __init__ before use", false},
        {"DejaVu Serif", 15, true, "The __slots__ name", false},
        {"Liberation Serif", 13, false, "Set MAX_RETRY to 3", false},
        {"Hack", 12, false, "obj.__dict__.update(kw)", true},
        {"Nimbus Sans", 13, false, "Rename old_name to new_name", false},
        {"DejaVu Sans", 12, true, "Open my_file.txt in the editor", false},
        // A word gap before underscores in a proportional font as wide as some letter gaps
        // ("def__init__(self):"): an underscore's bar runs its whole width, and only a space
        // leaves more than a letter's side bearing beside it.
        {"DejaVu Sans", 14, false, "def __init__(self):", false},
        {"DejaVu Serif", 16, true, "def __init__(self):", false},
        {"Liberation Sans", 12, false, "def __init__(self):", false},
    };
    for (const Case& c : cases) {
      const QString family = QString::fromUtf8(c.family);
      const QString text = QString::fromUtf8(c.text);
      if (c.editor) {
        const t::TextSample s{text, family, c.px, c.dark};
        QTest::addRow("%s", qPrintable(s.describe())) << family << text << t::renderSample(s);
      } else {
        const SweepLine line{{{text, t::SweepRun::Plain}}, family, c.px, c.dark, true};
        QTest::addRow("%s", qPrintable(line.describe()))
            << family << text << t::renderSweepLine(line);
      }
    }
  }

  void underscoresComeBackAsWritten() { readsTheRowsImage(); }

  // A link underlined across its words, in a line of UI text: the underline joined the words it
  // runs under into one run of ink, and their spaces were lost ("See ourhelpcenter for more
  // details", "Clicklearn more about sync", "Open accountsettings", "Settings>Privacy"). The
  // underlined span is the text between the brackets.
  void underlinedLinksKeepTheirSpaces_data()
  {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QImage>("image");
    const LineCase cases[] = {
        {"Liberation Sans", 15, true, "See [our help center] for more details"},
        {"Lato", 13, false, "Click [learn more about sync] to continue"},
        {"Nimbus Sans", 14, true, "Open [account settings] to change it"},
        {"DejaVu Serif", 13, false, "Go to [Settings > Privacy] now"},
        {"DejaVu Sans", 14, false, "Read the [privacy policy and terms] first."},
    };
    for (const LineCase& c : cases) {
      const QString marked = QString::fromUtf8(c.text);
      QString text = marked;
      text.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
      QFont font(QString::fromUtf8(c.family));
      font.setPixelSize(c.px);
      QFont underlined = font;
      underlined.setUnderline(true);
      const QFontMetricsF fm(font);
      const int margin = 2 * c.px;
      QImage image(int(fm.horizontalAdvance(text)) + 2 * margin, int(fm.height()) + 2 * margin,
                   QImage::Format_RGB32);
      image.fill(c.dark ? QColor(30, 31, 34) : QColor(250, 250, 250));
      QPainter p(&image);
      // A link's blue on either theme.
      p.setPen(c.dark ? QColor(0x72, 0x9f, 0xcf) : QColor(0x1a, 0x5f, 0xb4));
      double x = margin;
      for (const QString& part : marked.split(QLatin1Char('['))) {
        const QStringList pieces = part.split(QLatin1Char(']'));
        for (qsizetype k = 0; k < pieces.size(); ++k) {
          // Before a closing bracket the piece is underlined (all but the first part's).
          const bool link = pieces.size() == 2 && k == 0;
          p.setFont(link ? underlined : font);
          p.drawText(QPointF(x, margin + fm.ascent()), pieces.at(k));
          x += QFontMetricsF(link ? underlined : font).horizontalAdvance(pieces.at(k));
        }
      }
      p.end();
      QTest::addRow("%s %dpx %s: %s", c.family, c.px, c.dark ? "dark" : "light", c.text)
          << QString::fromUtf8(c.family) << text << image;
    }
  }

  void underlinedLinksKeepTheirSpaces() { readsTheRowsImage(); }

  // The tuned lines of the sweep in every monospaced font, at one size on a light theme and
  // another on a dark one, the sizes turning from font to font so that together they cover every
  // size 11-16 px on both (the whole sweep is bench_ocr's --look-alike-sweep). Each line comes
  // back exactly as written, its underscores and backticks too.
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
          if (text != line.text())
            wrong << line.describe() + QStringLiteral("\n    read: ") + text;
        }
      }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(TstOcrLookAlikeSweep)
#include "tst_ocrlookalikesweep.moc"

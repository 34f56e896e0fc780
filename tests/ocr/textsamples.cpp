/*
 * Supplies text with known wording and draws it: single lines, rows of cells far apart, and whole
 * screens of scattered words or small tables. The line lists go through samplesOf and the invoice
 * rows through rowSamplesOf, which spread them over fonts, sizes and themes with a running
 * counter; renderSample and renderRow then draw one sample each. scatteredWords and smallTable
 * draw at once and record every word with its rectangle. Nothing here is random, so the same
 * arguments give the same samples in the same order.
 */
#include "textsamples.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace dravik::ocrtest {

// Names the Chinese font only where the sample sets one. With an empty cjkFamily, renderSample
// takes the font from cjkFamilyFor and the description leaves it out.
QString TextSample::describe() const
{
  const QString fonts = cjkFamily.isEmpty() ? family : family + QStringLiteral(" + ") + cjkFamily;
  return QStringLiteral("%1 %2px %3: %4")
      .arg(fonts)
      .arg(pixelSize)
      .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"), text);
}

// The order of the tests matters: "Noto Sans Mono CJK SC" contains "Mono" too, and has to return
// itself before the test for monospaced names is reached.
QString cjkFamilyFor(const QString& family)
{
  // Fontconfig's own choice differs between these families and with the fonts installed; these
  // are its choices on a desktop that has both.
  if (family.contains(QLatin1String("CJK"))) return family;
  if (family == QLatin1String("Liberation Serif")) return QStringLiteral("Noto Sans CJK SC");
  // "Hack" is monospaced but has no "Mono" in its name, so it is named here; a new monospaced
  // family without that word needs the same, or it gets the proportional Chinese font.
  if (family.contains(QLatin1String("Mono")) || family == QLatin1String("Hack"))
    return QStringLiteral("WenQuanYi Micro Hei Mono");
  return QStringLiteral("WenQuanYi Micro Hei");
}

const QStringList& sampleLines()
{
  static const QStringList lines{
      // English sentences
      QStringLiteral("The quick brown fox jumps over the lazy dog."),
      QStringLiteral("Please save your work before you close the window!"),
      QStringLiteral("Is this the right folder? Yes, it is (we checked)."),
      // code
      QStringLiteral("for (auto& item : items) {"),
      QStringLiteral("if (size > limit) return limit;"),
      QStringLiteral("git commit -m \"Fix the build\""),
      // paths
      QStringLiteral("/usr/share/fonts/truetype/dejavu"),
      QStringLiteral("Both call scripts/setup.sh, which installs what it needs"),
      QStringLiteral("Saved to ~/Pictures/Screenshots/shot_01.png"),
      // URLs
      QStringLiteral("https://example.org/docs/getting-started"),
      QStringLiteral("Visit http://localhost:8080/api/v2 in a browser"),
      // numbers with units
      QStringLiteral("Download 24.5 MB at 3.2 MB/s, 8 s left"),
      QStringLiteral("Screen: 1920 x 1080 px at 60 Hz"),
      QStringLiteral("Battery 87% (2 h 15 min remaining)"),
      // Chinese with English
      QStringLiteral("打开 Settings 设置页面"),
      QStringLiteral("版本 2.4.1 已发布，请尽快更新。"),
      QStringLiteral("使用 Ctrl+C 复制文字"),
      QStringLiteral("今天天气很好，温度25度。"),
  };
  return lines;
}

const QStringList& sampleFamilies()
{
  static const QStringList families{QStringLiteral("DejaVu Sans"),
                                    QStringLiteral("DejaVu Sans Mono"),
                                    QStringLiteral("Liberation Serif")};
  return families;
}

const QStringList& monospacedLines()
{
  static const QStringList lines{
      // log lines: words of capitals after a time stamp, beside real numbers
      QStringLiteral("2024-05-17 09:41:07 WARNING disk almost full"),
      QStringLiteral("[09:41:07] INFO connection OK"),
      QStringLiteral("09:41:07.512 ERROR file not found: config.yml"),
      QStringLiteral("Jan 12 09:41:07 host sshd[404]: FOUND key for root"),
      QStringLiteral("12:03:55 DEBUG LOOKUP 0x0F in table v1.0"),
      QStringLiteral("WARN l10n files missing, TIMEOUT after 30s"),
      // shell output
      QStringLiteral("$ ls -la ~/Downloads"),
      QStringLiteral("Compiling dravik v0.4.1 (/home/me/dravik)"),
      QStringLiteral("Finished release [optimized] target(s) in 41.27s"),
      QStringLiteral("Waiting for file lock on build dir..."),
      QStringLiteral("drwxr-xr-x 2 root root 4096 Mar 3 09:41 docs"),
      QStringLiteral("grep -rn 'TODO' src/ | wc -l"),
      QStringLiteral("curl: (22) 404 Not Found: /api/v1/items"),
      // code with narrow glyphs
      QStringLiteral("const path = `${dir}/file.txt`;"),
      QStringLiteral("std::map<int, std::string> names;"),
      QStringLiteral("if (obj.value != null) return 'done';"),
      QStringLiteral("console.log(`done: ${count} files`);"),
      QStringLiteral("print(f'{name!r}: {value:.2f}')"),
      QStringLiteral("for (int i = 0; i < list.size(); ++i) {"),
      QStringLiteral("self.title = 'Compiling...'"),
      // code whose only Chinese text is a string literal
      QStringLiteral("label.setText(tr(\"打开文件\"));"),
      QStringLiteral("msg = \"已保存\" + path;"),
  };
  return lines;
}

// Shares no line with monospacedLines; keep it so when adding to either, or the held-out samples
// stop being a separate check.
const QStringList& monospacedHeldOutLines()
{
  static const QStringList lines{
      // log lines
      QStringLiteral("2025-01-03 14:22:19 INFO cache full, evicting old entries"),
      QStringLiteral("[14:22:19] ERROR lookup failed for host db01"),
      QStringLiteral("Oct 30 07:15:42 web01 nginx[1187]: CLOSED socket"),
      QStringLiteral("17:45:01 WARN retry 3 of 10 in module loader"),
      QStringLiteral("KILL signal sent to pid 4401 (worker)"),
      // shell and its output
      QStringLiteral("$ tail -f /var/log/syslog | grep -i fail"),
      QStringLiteral("$ cat ~/.bashrc | wc -c"),
      QStringLiteral("-rw-r--r-- 1 user user 1024 Feb 9 11:02 notes.md"),
      QStringLiteral("echo `whoami` > /tmp/owner.txt"),
      QStringLiteral("Cloning into 'tools'... done."),
      QStringLiteral("export PATH=$HOME/.local/bin:$PATH"),
      QStringLiteral("cp -rv build/ dist/ | tail -1"),
      QStringLiteral("Downloaded 12 crates (1.4 MB) in 0.91s"),
      QStringLiteral("ps aux | grep -v grep | wc -l"),
      QStringLiteral("alias ll='ls -alF'"),
      // code
      QStringLiteral("let url = `${base}/v2/users/${id}`;"),
      QStringLiteral("if (count == 0) { log.warn('empty list'); }"),
      QStringLiteral("while (ptr != NULL && len > 1) {"),
      QStringLiteral("const int OFFSET = 0x1F0;"),
      QStringLiteral("assert all(x >= 0 for x in values)"),
      QStringLiteral("SELECT id, title FROM books WHERE year = 2001;"),
      QStringLiteral("fn fill(buf: &mut Vec<u8>) -> usize {"),
      QStringLiteral("self.cells[col] = \"OK\""),
      QStringLiteral("title = \"设置\" + name;"),
  };
  return lines;
}

const QStringList& monospacedFamilies()
{
  static const QStringList families{QStringLiteral("DejaVu Sans Mono"),
                                    QStringLiteral("Liberation Mono"), QStringLiteral("Noto Mono"),
                                    QStringLiteral("Hack")};
  return families;
}

namespace {

// Makes lines * families * sizesPerLine * themes samples, ordered by line, then family, then size,
// then theme. The 18 lines of sampleLines in 3 families with 2 sizes and 1 theme give 108. A zero
// for sizesPerLine or themes gives an empty list.
QList<TextSample> samplesOf(const QStringList& lines, const QStringList& families,
                            const QList<int>& sizes, int sizesPerLine, int themes)
{
  // Must not be zero, as it divides below, nor a multiple of 3: the stride of 3 would then skip
  // two thirds of the sizes. The lists passed in have four or seven.
  const int sizeCount = int(sizes.size());
  QList<TextSample> samples;
  // Runs on across lines and families, so with few sizes per line the next line goes on where the
  // last one stopped instead of starting again at the first size.
  int turn = 0;
  for (const QString& line : lines) {
    for (const QString& family : families) {
      for (int s = 0; s < sizesPerLine; ++s, ++turn) {
        // Consecutive cases step through the sizes with a stride that visits all of them.
        const int px = sizes.at((turn * 3) % sizeCount);
        // `turn` does not move in this loop, so with two themes a light and a dark sample share
        // line, font and size. With one theme, odd turns are dark and even turns light.
        for (int t = 0; t < themes; ++t)
          samples.append({line, family, px, themes == 1 ? (turn % 2 == 1) : t == 1});
      }
    }
  }
  return samples;
}

}  // namespace

// With seven sizes the stride gives 12, 18, 28, 16, 24, 14, 20 px and then starts over. At one
// size per line, the first sentence is drawn at 12, 18 and 28 px in the three families, and the
// second at 16, 24 and 14 px.
QList<TextSample> textSamples(int sizesPerLine, int themes)
{
  return samplesOf(sampleLines(), sampleFamilies(), {12, 14, 16, 18, 20, 24, 28}, sizesPerLine,
                   themes);
}

QList<TextSample> monospacedSamples(int sizesPerLine, int themes)
{
  // A stride of 3 through four sizes visits all of them.
  return samplesOf(monospacedLines(), monospacedFamilies(), {12, 13, 14, 15}, sizesPerLine,
                   themes);
}

QList<TextSample> monospacedHeldOutSamples(int sizesPerLine, int themes)
{
  return samplesOf(monospacedHeldOutLines(), monospacedFamilies(), {12, 13, 14, 15}, sizesPerLine,
                   themes);
}

// Some lines have no Chinese at all: in the family used here their Latin glyphs come from a
// Chinese font too, which sets them apart from monospacedLines.
const QStringList& cjkMonospacedLines()
{
  static const QStringList lines{
      // build logs
      QStringLiteral("[build] Compiling C object lib/CMakeFiles/core.dir/util.c.o"),
      QStringLiteral("[ 42%] Linking CXX executable bin/server"),
      QStringLiteral("-- Build files have been written to: /home/dev/app/build"),
      QStringLiteral("make[2]: Leaving directory '/home/dev/project/build'"),
      QStringLiteral("ERROR 2024-06-01 10:15:22 数据库连接失败 timeout=30s"),
      // code
      QStringLiteral("const items = data.results.map((r) => r.id);"),
      QStringLiteral("function loadConfig(path) {"),
      QStringLiteral("if (retry > 3) { return false; }"),
      // code with Chinese comments and strings
      QStringLiteral("// 计算总价，包含税费"),
      QStringLiteral("int total = price * count; // 总价"),
      QStringLiteral("self.name = name  # 用户名"),
      QStringLiteral("print(\"文件已保存到\", path)"),
      QStringLiteral("logger.info(\"连接成功: %s\", host);"),
      QStringLiteral("git commit -m \"修复登录问题\""),
  };
  return lines;
}

const QStringList& cjkMonospacedHeldOutLines()
{
  static const QStringList lines{
      QStringLiteral("[build] Scanning dependencies of target app_tests"),
      QStringLiteral("[ 87%] Building CXX object src/CMakeFiles/ui.dir/window.cpp.o"),
      QStringLiteral("const rows = table.rows.filter((r) => r.visible);"),
      QStringLiteral("# 读取配置文件"),
      QStringLiteral("for name in files:  # 遍历所有文件"),
      QStringLiteral("return res.status(404).json({ error: \"未找到\" });"),
  };
  return lines;
}

// Contains "CJK", so cjkFamilyFor returns it unchanged and renderSample draws Latin and Chinese
// from the same font.
const QStringList& cjkMonospacedFamilies()
{
  static const QStringList families{QStringLiteral("Noto Sans Mono CJK SC")};
  return families;
}

// With a single family the turn moves on by sizesPerLine for each line: at one size per line the
// lines are drawn at 12, 15, 14, 13 px and so on in turn.
QList<TextSample> cjkMonospacedSamples(int sizesPerLine, int themes)
{
  return samplesOf(cjkMonospacedLines(), cjkMonospacedFamilies(), {12, 13, 14, 15},
                   sizesPerLine, themes);
}

QList<TextSample> cjkMonospacedHeldOutSamples(int sizesPerLine, int themes)
{
  return samplesOf(cjkMonospacedHeldOutLines(), cjkMonospacedFamilies(), {12, 13, 14, 15},
                   sizesPerLine, themes);
}

// One space stands for the gap, however wide it is drawn: the cells "Tax" and "$138.24" give "Tax
// $138.24" at 100 and at 150 px apart.
QString RowSample::text() const { return cells.join(QLatin1Char(' ')); }

// Shows the cells with bars between them, unlike text(), so that the cell borders can be seen.
// They are filled in last, after every other marker is gone, since cells such as "VAT 20%" hold
// percent signs.
QString RowSample::describe() const
{
  return QStringLiteral("%1%2 %3px %4, %5 px apart: %6")
      .arg(family, bold ? QStringLiteral(" Bold") : QString())
      .arg(pixelSize)
      .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))
      .arg(gap)
      .arg(cells.join(QStringLiteral(" | ")));
}

namespace {

// The part of a RowSample that is written by hand; rowSamplesOf adds font, size, theme and gap.
struct Row {
  QStringList cells;
  bool bold = false;
};

// Works as samplesOf does, with a gap that rotates beside the size. Four sizes and five gaps share
// no factor, so all 20 pairs come up within 20 turns: 12 px with a gap of 100, 15 with 150, 14
// with 125, 13 with 110, 12 with 140, 15 with 100 and so on.
QList<RowSample> rowSamplesOf(const QList<Row>& rows, int sizesPerRow, int themes)
{
  static const QStringList families{QStringLiteral("DejaVu Sans"),
                                    QStringLiteral("Liberation Sans"),
                                    QStringLiteral("Liberation Serif")};
  static const int sizes[] = {12, 13, 14, 15};
  // The lengths of both arrays are written out as 4 and 5 where they are indexed; change those
  // along with the arrays.
  static const int gaps[] = {100, 150, 125, 110, 140};
  QList<RowSample> samples;
  int turn = 0;
  for (const Row& row : rows) {
    for (const QString& family : families) {
      for (int s = 0; s < sizesPerRow; ++s, ++turn) {
        for (int t = 0; t < themes; ++t) {
          samples.append({row.cells, family, sizes[(turn * 3) % 4], row.bold,
                          themes == 1 ? (turn % 2 == 1) : t == 1, gaps[turn % 5]});
        }
      }
    }
  }
  return samples;
}

}  // namespace

// Gives 13 rows * 3 families * sizesPerRow * themes samples. Rows have two or three cells, and the
// totals are bold.
QList<RowSample> invoiceRowSamples(int sizesPerRow, int themes)
{
  auto cells = [](std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts) out << QString::fromUtf8(t);
    return out;
  };
  // Built on the first call only. The sums agree: 1,920.00 - 192.00 + 138.24 + 15.00 = 1,881.24,
  // and less the 500.00 paid that leaves 1,381.24.
  static const QList<Row> rows{
      {cells({"Subtotal", "$1,920.00"})},
      {cells({"Discount (10%)", "-$192.00"})},
      {cells({"Tax", "$138.24"})},
      {cells({"Shipping", "$15.00"})},
      {cells({"Total due", "$1,881.24"}), true},
      {cells({"Amount paid", "$500.00"})},
      {cells({"Balance", "$1,381.24"}), true},
      {cells({"Consulting hours", "12", "$1,440.00"})},
      {cells({"Design review", "3", "$360.00"})},
      {cells({"Hosting (annual)", "1", "$240.00"})},
      {cells({"Grand total", "$2,040.00"}), true},
      {cells({"Invoice number", "INV-2024-0117"})},
      {cells({"Due date", "March 15, 2024"})},
  };
  return rowSamplesOf(rows, sizesPerRow, themes);
}

// Other labels and amounts than invoiceRowSamples, sent through the same fonts, sizes and gaps, so
// that results on the two sets differ by the text alone.
QList<RowSample> invoiceHeldOutRowSamples(int sizesPerRow, int themes)
{
  auto cells = [](std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts) out << QString::fromUtf8(t);
    return out;
  };
  static const QList<Row> rows{
      {cells({"Net amount", "$3,105.50"})},
      {cells({"VAT 20%", "$621.10"})},
      {cells({"Total payable", "$3,726.60"}), true},
      {cells({"Licence fee", "2", "$798.00"})},
      {cells({"Support plan", "$149.99"})},
      {cells({"Order date", "July 2, 2025"})},
      {cells({"Amount due", "$4,674.59"}), true},
  };
  return rowSamplesOf(rows, sizesPerRow, themes);
}

// Draws each cell on its own, with row.gap empty pixels between the end of one and the start of
// the next. Cells of 50 and 70 px with a gap of 100 at 12 px make a picture 220 + 48 = 268 px
// wide, the second cell starting at 24 + 50 + 100 = 174.
QImage renderRow(const RowSample& row)
{
  QFont font(row.family);
  font.setPixelSize(row.pixelSize);
  font.setBold(row.bold);
  const QFontMetrics fm(font);
  const int margin = 2 * row.pixelSize;
  int width = 0;
  for (const QString& cell : row.cells) width += fm.horizontalAdvance(cell);
  // One gap fewer than cells, so a row needs at least one cell: with none, a whole gap would be
  // taken off the width.
  width += row.gap * int(row.cells.size() - 1);
  QImage image(width + 2 * margin, fm.height() + 2 * margin, QImage::Format_RGB32);
  image.fill(row.dark ? QColor(30, 31, 34) : QColor(255, 255, 255));
  QPainter p(&image);
  p.setFont(font);
  p.setPen(row.dark ? QColor(220, 220, 220) : QColor(25, 25, 25));
  int x = margin;
  for (const QString& cell : row.cells) {
    p.drawText(x, margin + fm.ascent(), cell);
    x += fm.horizontalAdvance(cell) + row.gap;
  }
  return image;
}

// Draws one line on an otherwise empty page, sized to fit the text with a margin of twice the font
// size on each side.
QImage renderSample(const TextSample& sample)
{
  QFont font;
  // The order counts: Qt takes a glyph from the first family that has it, so Latin text stays in
  // sample.family and the second one fills in the Chinese.
  font.setFamilies({sample.family, sample.cjkFamily.isEmpty() ? cjkFamilyFor(sample.family)
                                                              : sample.cjkFamily});
  font.setPixelSize(sample.pixelSize);
  const QFontMetrics fm(font);
  const int margin = 2 * sample.pixelSize;
  // Measured with the same font list that draws the text, so the width allows for glyphs taken
  // from the second family.
  const QSize size(fm.horizontalAdvance(sample.text) + 2 * margin, fm.height() + 2 * margin);
  QImage image(size, QImage::Format_RGB32);
  image.fill(sample.dark ? QColor(30, 31, 34) : QColor(250, 250, 250));
  QPainter p(&image);
  p.setFont(font);
  p.setPen(sample.dark ? QColor(220, 220, 220) : QColor(25, 25, 25));
  p.drawText(margin, margin + fm.ascent(), sample.text);
  return image;
}

// Draws 42 short labels far apart on a full-HD screen, each under a coloured shape. words, rects
// and icons are filled together, so the same index in all three means the same label.
ScatteredWords scatteredWords()
{
  ScatteredWords s;
  s.image = QImage(1920, 1080, QImage::Format_RGB32);
  s.image.fill(QColor(245, 246, 248));
  QPainter p(&s.image);
  p.setRenderHint(QPainter::Antialiasing);
  const QStringList words{
      QStringLiteral("File"),     QStringLiteral("Edit"),    QStringLiteral("View"),
      QStringLiteral("Help"),     QStringLiteral("Cancel"),  QStringLiteral("Apply"),
      QStringLiteral("Trash"),    QStringLiteral("Music"),   QStringLiteral("Photos"),
      QStringLiteral("Settings"), QStringLiteral("Network"), QStringLiteral("Search"),
      QStringLiteral("设置"),     QStringLiteral("打开")};
  const QStringList families{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif"),
                             QStringLiteral("DejaVu Sans Mono")};
  // 42 is the least common multiple of 14 words and 3 families, so each word is drawn exactly once
  // in each family. It also fills 6 rows of 7 columns; changing either list or the count breaks
  // both.
  for (int i = 0; i < 42; ++i) {
    const QString word = words.at(i % words.size());
    QFont f(families.at(i % families.size()));
    f.setPixelSize(14);
    p.setFont(f);
    const QFontMetrics fm(f);
    const int col = i % 7;
    const int row = i / 7;
    // Odd rows move 60 px to the right, so that labels do not line up in straight columns. The
    // last label of an odd row starts at 90 + 6 * 260 + 60 = 1710 and the lowest baseline is at
    // 120 + 5 * 160 = 920, inside the picture.
    const QPoint at(90 + col * 260 + (row % 2) * 60, 120 + row * 160);
    // An icon above each label, as on a desktop or in a toolbar.
    const QRect icon(at.x() + 4, at.y() - 70, 40, 40);
    p.setPen(Qt::NoPen);
    // 47 and 360 share no factor, so no two of the 42 shapes have the same hue.
    p.setBrush(QColor::fromHsv((i * 47) % 360, 160, 200));
    if (i % 3 == 0)
      p.drawEllipse(icon);
    else
      p.drawRoundedRect(icon, 8, 8);
    s.icons << icon;
    // The shape was drawn with no pen, and drawText takes its colour from the pen, so it has to be
    // set again for each label.
    p.setPen(QColor(40, 40, 40));
    p.drawText(at, word);
    s.words << word;
    // `at` lies on the baseline, so the top of the rectangle is one ascent higher. It spans the
    // font's full line height and not just the ink of the word.
    s.rects << QRect(at.x(), at.y() - fm.ascent(), fm.horizontalAdvance(word), fm.height());
  }
  return s;
}

// Draws the same 21 cells twice, in two tables with different fonts and sizes, so each text
// appears twice in words, with its own entry in rects. icons stays empty.
ScatteredWords smallTable(bool dark)
{
  ScatteredWords s;
  s.image = QImage(1920, 1080, QImage::Format_RGB32);
  const QColor background = dark ? QColor(37, 38, 41) : QColor(255, 255, 255);
  const QColor ink = dark ? QColor(214, 214, 214) : QColor(36, 36, 36);
  const QColor rule = dark ? QColor(60, 62, 66) : QColor(222, 224, 228);
  s.image.fill(background);
  QPainter p(&s.image);
  const QStringList cells{
      QStringLiteral("Name"),      QStringLiteral("Size"),    QStringLiteral("Modified"),
      QStringLiteral("notes.txt"), QStringLiteral("4 KB"),    QStringLiteral("Mar 3"),
      QStringLiteral("build.log"), QStringLiteral("12.5 MB"), QStringLiteral("09:41"),
      QStringLiteral("Photos"),    QStringLiteral("3 items"), QStringLiteral("Today"),
      QStringLiteral("setup.sh"),  QStringLiteral("1,024 B"), QStringLiteral("2023-11-07"),
      QStringLiteral("Archive"),   QStringLiteral("Empty"),   QStringLiteral("Yesterday"),
      QStringLiteral("报告.pdf"),  QStringLiteral("880 KB"),  QStringLiteral("周一")};
  const QStringList families{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif"),
                             QStringLiteral("DejaVu Sans Mono")};
  static const int sizes[] = {11, 12, 13};
  constexpr int columns = 3;
  // The cell list is read row by row, so its length has to stay a multiple of three; cells of an
  // incomplete last row would be left out.
  const int rows = int(cells.size()) / columns;
  // Two tables side by side, one in each half of the screen, rows 56 pixels apart.
  for (int table = 0; table < 2; ++table) {
    const int left = 120 + table * 900;
    for (int r = 0; r < rows; ++r) {
      // Rows start 57 px apart, and the second table begins 301 px lower than the first: its rows
      // run from 451 to 793, those of the first from 150 to 492.
      const int top = 150 + r * 57 + table * 301;
      p.setPen(rule);
      p.drawLine(left - 10, top + 28, left + 700, top + 28);
      for (int c = 0; c < columns; ++c) {
        const int i = r * columns + c;
        QFont f(families.at((i + table) % families.size()));
        // The size moves by two per table where the family moves by one, so the tables share no
        // pair of font and size. The first column is DejaVu Sans at 11 px in one table and
        // Liberation Serif at 13 px in the other. As i % 3 is the column, a column keeps its font
        // and size all the way down.
        f.setPixelSize(sizes[(i + 2 * table) % 3]);
        f.setBold(r == 0);
        p.setFont(f);
        const QFontMetrics fm(f);
        // Each row starts one pixel further right than the one above. Half the ascent below top +
        // 14 puts the text about midway between the row's top and the rule at top + 28.
        const QPoint at(left + c * 261 + r, top + 14 + fm.ascent() / 2);
        // The rule was drawn with the same painter, so without this the text would take the rule's
        // faint colour.
        p.setPen(ink);
        p.drawText(at, cells.at(i));
        s.words << cells.at(i);
        s.rects << QRect(at.x(), at.y() - fm.ascent(), fm.horizontalAdvance(cells.at(i)),
                         fm.height());
      }
    }
  }
  return s;
}

// Tells lines without Chinese from those with it. One character is enough: "版本 2.4.1" is not
// Latin, while an empty line is. Scripts below the limit, such as Greek or Cyrillic, count as
// Latin here.
bool isLatinLine(const QString& text)
{
  for (const QChar c : text) {
    // U+2E80 is where Unicode's CJK blocks begin; full-width punctuation such as "，" (U+FF0C) lies
    // above it as well. A QChar is a UTF-16 unit, so characters beyond U+FFFF arrive as surrogates
    // from 0xD800 up and also give false.
    if (c.unicode() >= 0x2E80) return false;
  }
  return true;
}

}  // namespace dravik::ocrtest

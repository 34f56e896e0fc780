// Prints OCR figures: for one core and for four, the time to read a 1920x1080 screen of text
// (detection and recognition apart) against its target, how many characters in a hundred come
// out wrong on a set of screen-like pages, and the peak memory of reading one screen in a fresh
// process; then the times for wide, tall and banner-shaped captures. A core count the machine
// does not offer is skipped. With DRAVIK_OCR_PLAIN_GRAPH=1 in the environment the engine loads the
// models as they are, without folding their element-wise chains, for a before/after comparison.

#include "benchsweep.h"
#include "generatedsamples.h"
#include "lookalikesamples.h"
#include "ocr/ocrengine.h"
#include "platform/processmemory.h"
#include "textsamples.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>

#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using dravik::ocr::OcrEngine;
using dravik::ocr::OcrLine;
using dravik::ocr::OcrResult;

namespace {

// A picture and the text drawn on it, line by line, with each line's ink bounds.
struct Page {
  const char* name;
  QImage image;
  QStringList texts;
  QList<QRect> rects;
};

struct Ink {
  QColor background;
  QColor text;
};

Page drawPage(const char* name, QSize size, Ink ink, int px, const QStringList& lines, int left,
              int spacing)
{
  Page page{name, QImage(size, QImage::Format_RGB32), {}, {}};
  page.image.fill(ink.background);
  QPainter p(&page.image);
  p.setPen(ink.text);
  QFont f(QStringLiteral("WenQuanYi Micro Hei"));
  f.setPixelSize(px);
  p.setFont(f);
  const QFontMetrics fm(f);
  int baseline = spacing / 2 + fm.ascent();
  for (int i = 0; baseline + fm.descent() < size.height(); ++i, baseline += spacing) {
    const QString text = lines.at(i % lines.size());
    const int x = left + (i % 3) * 40;
    p.drawText(x, baseline, text);
    page.texts << text;
    page.rects << fm.boundingRect(text).translated(x, baseline);
  }
  return page;
}

const QStringList& uiLines()
{
  static const QStringList lines{
      QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789"),
      QStringLiteral("屏幕截图与文字识别，今天天气很好，温度25度。"),
      QStringLiteral("价格：199.00元，数量：42件，合计8358.00元"),
      QStringLiteral("Settings > Capture > Save folder: ~/Pictures/Dravik"),
      QStringLiteral("Commit all changes this week: 5,449 files, Ctrl+Z to undo"),
      QStringLiteral("复制 粘贴 音频 一月 新建文件 打开历史"),
      QStringLiteral("Mini Player 3:45 PM, Meeting on 2024-03-15"),
      QStringLiteral("def parse_config(path): return yaml.safe_load(open(path))")};
  return lines;
}

QList<Page> accuracyPages()
{
  return {
      drawPage("1080p light, 22 px", {1920, 1080}, {QColor(250, 250, 250), QColor(30, 30, 30)}, 22,
               uiLines(), 60, 29),
      drawPage("1080p dark, 16 px", {1920, 1080}, {QColor(32, 33, 36), QColor(225, 225, 225)}, 16,
               uiLines(), 40, 26),
      drawPage("small crop, 14 px", {640, 200}, {Qt::white, Qt::black}, 14, uiLines(), 10, 24)};
}

QString squeeze(QString s)
{
  s.remove(QRegularExpression(QStringLiteral("\\s")));
  return s;
}

int editDistance(const QString& a, const QString& b)
{
  std::vector<int> row(size_t(b.size()) + 1);
  for (int j = 0; j <= b.size(); ++j) row[size_t(j)] = j;
  for (int i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = i;
    for (int j = 1; j <= b.size(); ++j) {
      const int above = row[size_t(j)];
      row[size_t(j)] = std::min(
          {above + 1, row[size_t(j) - 1] + 1, diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[size_t(b.size())];
}

// Characters wrong per hundred drawn: each read line goes to the drawn line its box overlaps
// most in height; a drawn line's read text is compared without spaces, and text read where
// nothing was drawn counts as wrong too.
struct Errors {
  int wrong = 0;
  int total = 0;
};

Errors countErrors(const Page& page, const OcrResult& r)
{
  QList<QList<OcrLine>> assigned(page.texts.size());
  Errors e;
  for (const OcrLine& line : r.lines) {
    int best = -1;
    int bestOverlap = 0;
    for (int i = 0; i < page.rects.size(); ++i) {
      const QRect& d = page.rects.at(i);
      const int v = std::min(d.bottom(), line.box.bottom()) - std::max(d.top(), line.box.top());
      const bool across = d.left() <= line.box.right() && line.box.left() <= d.right();
      if (across && v > bestOverlap) {
        best = i;
        bestOverlap = v;
      }
    }
    if (best < 0)
      e.wrong += int(squeeze(line.text).size());
    else
      assigned[best].append(line);
  }
  for (int i = 0; i < page.texts.size(); ++i) {
    std::sort(assigned[i].begin(), assigned[i].end(),
              [](const OcrLine& a, const OcrLine& b) { return a.box.left() < b.box.left(); });
    QString read;
    for (const OcrLine& line : std::as_const(assigned[i])) read += squeeze(line.text);
    const QString drawn = squeeze(page.texts.at(i));
    e.wrong += editDistance(drawn, read);
    e.total += int(drawn.size());
  }
  return e;
}

// Three screens side by side, each with two columns of 16-pixel lines.
QImage wideScreen()
{
  QImage img(5760, 1080, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  for (int column = 0; column < 6; ++column) {
    const QImage part =
        drawPage("", {940, 1080}, {Qt::white, Qt::black}, 16, uiLines(), 10, 30).image;
    p.drawImage(column * 960, 0, part);
  }
  return img;
}

QImage tallScreen()
{
  return drawPage("tall", {1200, 5000}, {Qt::white, Qt::black}, 16, uiLines(), 50, 60).image;
}

QImage banner()
{
  QImage img(20000, 100, QImage::Format_RGB32);
  img.fill(QColor(255, 240, 200));
  QPainter p(&img);
  p.setPen(QColor(80, 20, 20));
  QFont f(QStringLiteral("WenQuanYi Micro Hei"));
  f.setPixelSize(48);
  p.setFont(f);
  for (int x = 100; x < img.width() - 1000; x += 2400)
    p.drawText(x, 70, QStringLiteral("Spring sale 2024: everything 30% off"));
  return img;
}

// An alignment of a read line with the drawn one: for each drawn character the read character
// in its place (the same or misread), or -1 when it was dropped.
QList<int> alignText(const QString& drawn, const QString& read)
{
  const int n = int(drawn.size());
  const int m = int(read.size());
  std::vector<int> cost(size_t(n + 1) * size_t(m + 1));
  auto at = [&](int i, int j) -> int& { return cost[size_t(i) * size_t(m + 1) + size_t(j)]; };
  for (int i = 0; i <= n; ++i) at(i, 0) = i;
  for (int j = 0; j <= m; ++j) at(0, j) = j;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= m; ++j)
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1,
                           at(i - 1, j - 1) + (drawn.at(i - 1) == read.at(j - 1) ? 0 : 1)});
  QList<int> match(n, -1);
  for (int i = n, j = m; i > 0 && j > 0;) {
    if (at(i, j) == at(i - 1, j - 1) + (drawn.at(i - 1) == read.at(j - 1) ? 0 : 1)) {
      match[i - 1] = j - 1;
      --i;
      --j;
    } else if (at(i, j) == at(i - 1, j) + 1) {
      --i;
    } else {
      --j;
    }
  }
  return match;
}

// Whether every word space of a line came back where it was drawn, and nowhere else.
bool spacesRight(const QString& drawn, const QString& read)
{
  // Characters are matched without spaces; a space is then a mark before a character.
  const QString a = squeeze(drawn);
  const QString b = squeeze(read);
  auto spaceBefore = [](const QString& s) {
    QList<bool> marks;
    bool pending = false;
    for (const QChar c : s) {
      if (c.isSpace()) {
        pending = !marks.isEmpty();
        continue;
      }
      marks.append(pending);
      pending = false;
    }
    return marks;
  };
  const QList<bool> drawnMarks = spaceBefore(drawn);
  const QList<bool> readMarks = spaceBefore(read);
  const QList<int> match = alignText(a, b);
  int readSpaces = 0;
  for (bool m : readMarks) readSpaces += m ? 1 : 0;
  int drawnSpaces = 0;
  for (int i = 0; i < a.size(); ++i) {
    if (!drawnMarks.at(i)) continue;
    ++drawnSpaces;
    if (match.at(i) < 0 || !readMarks.at(match.at(i))) return false;
  }
  return readSpaces == drawnSpaces;
}

// Whether every ASCII punctuation mark of a line came back in its ASCII form, and no full-width
// form appeared.
bool punctuationRight(const QString& drawn, const QString& read)
{
  for (const QChar c : read) {
    if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E) return false;
  }
  const QString a = squeeze(drawn);
  const QString b = squeeze(read);
  const QList<int> match = alignText(a, b);
  for (int i = 0; i < a.size(); ++i) {
    if (a.at(i).isPunct() && (match.at(i) < 0 || b.at(match.at(i)) != a.at(i))) return false;
  }
  return true;
}

// How many of a screen's small words come back, and how many lines were read on its icons or
// where nothing is written.
void printWordsRead(OcrEngine& engine, const char* name, const dravik::ocrtest::ScatteredWords& s)
{
  const OcrResult r = engine.recognize(s.image);
  int found = 0;
  int exact = 0;
  int spaced = 0;  // read exactly, word spaces included
  for (int i = 0; i < s.words.size(); ++i) {
    QString read;
    for (const OcrLine& line : r.lines) {
      if (line.box.intersects(s.rects.at(i))) read += line.text;
    }
    found += read.isEmpty() ? 0 : 1;
    spaced += read == s.words.at(i) ? 1 : 0;
    if (squeeze(read) == squeeze(s.words.at(i))) ++exact;
    if (read != s.words.at(i) && qEnvironmentVariableIsSet("BENCH_OCR_SHOW_MISREAD"))
      std::printf("  %s at (%d, %d) read as \"%s\"\n", qPrintable(s.words.at(i)),
                  s.rects.at(i).x(), s.rects.at(i).y(), qPrintable(read));
  }
  int onIcons = 0;
  int stray = 0;
  for (const OcrLine& line : r.lines) {
    const bool onIcon = std::any_of(s.icons.begin(), s.icons.end(),
                                    [&](const QRect& icon) { return line.box.intersects(icon); });
    const bool onWord = std::any_of(s.rects.begin(), s.rects.end(),
                                    [&](const QRect& word) { return line.box.intersects(word); });
    onIcons += onIcon ? 1 : 0;
    stray += onWord || onIcon ? 0 : 1;
    if ((onIcon || !onWord) && qEnvironmentVariableIsSet("BENCH_OCR_SHOW_MISREAD"))
      std::printf("  read on %s: %s\n", onIcon ? "an icon" : "nothing", qPrintable(line.text));
  }
  std::printf(
      "%s: %d of %d found, %d read exactly (%d with their word spaces); %d lines read on %d "
      "text-free icons, %d where nothing is written; detection %.0f ms\n",
      name, found, int(s.words.size()), exact, spaced, onIcons, int(s.icons.size()), stray,
      r.detMs);
}

void printSmallWords(OcrEngine& engine)
{
  printWordsRead(engine, "isolated 14-px words on a 1920x1080 screen",
                 dravik::ocrtest::scatteredWords());
  printWordsRead(engine, "ruled 11-13-px table cells, light", dravik::ocrtest::smallTable(false));
  printWordsRead(engine, "ruled 11-13-px table cells, dark", dravik::ocrtest::smallTable(true));
}

// Reads every generated line alone and prints how much of it came back as written.
void printWrittenText(OcrEngine& engine)
{
  using dravik::ocrtest::TextSample;
  const QList<TextSample> samples = dravik::ocrtest::textSamples(3, 2);
  int latin = 0;
  int latinSpaces = 0;
  int latinPunctuation = 0;
  Errors withSpaces;
  Errors withoutSpaces;
  QStringList wrong;
  for (const TextSample& sample : samples) {
    const OcrResult r = engine.recognize(dravik::ocrtest::renderSample(sample));
    QString read = r.fullText();
    read.replace(QLatin1Char('\n'), QLatin1Char(' '));
    withSpaces.wrong += editDistance(sample.text, read);
    withSpaces.total += int(sample.text.size());
    withoutSpaces.wrong += editDistance(squeeze(sample.text), squeeze(read));
    withoutSpaces.total += int(squeeze(sample.text).size());
    const bool latinLine = dravik::ocrtest::isLatinLine(sample.text);
    const bool spaces = spacesRight(sample.text, read);
    const bool punctuation = punctuationRight(sample.text, read);
    if (read != sample.text)
      wrong << QStringLiteral("  %1%2%3\n    read: %4")
                   .arg(sample.describe(), spaces ? QString() : QStringLiteral(" [spaces]"),
                        punctuation ? QString() : QStringLiteral(" [punctuation]"), read);
    if (!latinLine) continue;
    ++latin;
    latinSpaces += spaces ? 1 : 0;
    latinPunctuation += punctuation ? 1 : 0;
  }
  std::printf(
      "written text, %d generated lines (%d Latin-script) in %d fonts, 12-28 px, light "
      "and dark:\n",
      int(samples.size()), latin, int(dravik::ocrtest::sampleFamilies().size()));
  std::printf("  Latin lines with every word space right: %.1f %% (aim >= 95 %%: %s)\n",
              100.0 * latinSpaces / std::max(1, latin),
              latinSpaces >= 0.95 * latin ? "met" : "MISSED");
  std::printf("  Latin lines with ASCII punctuation right: %.1f %% (aim >= 95 %%: %s)\n",
              100.0 * latinPunctuation / std::max(1, latin),
              latinPunctuation >= 0.95 * latin ? "met" : "MISSED");
  std::printf("  character error rate: %.2f %% with spaces, %.2f %% without\n",
              100.0 * withSpaces.wrong / std::max(1, withSpaces.total),
              100.0 * withoutSpaces.wrong / std::max(1, withoutSpaces.total));
  if (qEnvironmentVariableIsSet("BENCH_OCR_SHOW_MISREAD")) {
    for (const QString& line : std::as_const(wrong)) std::printf("%s\n", qPrintable(line));
  }
}

// Reads each case alone and prints how many came back exactly as written, a line break
// standing for a space (the cells of an invoice row may come back as lines of their own).
template <typename Sample, typename Render>
void printLinesRead(OcrEngine& engine, const char* title, const QList<Sample>& samples,
                    Render render, bool heldOut)
{
  // Lines kept apart from tuning are measured against a lower aim than the tuned ones.
  const double aim = heldOut ? 0.95 : 0.98;
  int exact = 0;
  int spaces = 0;
  Errors errors;
  QStringList wrong;
  for (const Sample& sample : samples) {
    QString read = engine.recognize(render(sample)).fullText();
    read.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString text = sample.text();
    exact += read == text ? 1 : 0;
    spaces += spacesRight(text, read) ? 1 : 0;
    errors.wrong += editDistance(text, read);
    errors.total += int(text.size());
    if (read != text) wrong << QStringLiteral("  %1\n    read: %2").arg(sample.describe(), read);
  }
  const int n = std::max(1, int(samples.size()));
  std::printf("%s, %d generated lines:\n", title, int(samples.size()));
  std::printf("  lines exactly as written: %.1f %% (%d; aim >= %.0f %%: %s)\n", 100.0 * exact / n,
              exact, 100.0 * aim, exact >= aim * n ? "met" : "MISSED");
  std::printf("  lines with every word space right: %.1f %%\n", 100.0 * spaces / n);
  std::printf("  character error rate: %.2f %%\n",
              100.0 * errors.wrong / std::max(1, errors.total));
  if (qEnvironmentVariableIsSet("BENCH_OCR_SHOW_MISREAD")) {
    for (const QString& line : std::as_const(wrong)) std::printf("%s\n", qPrintable(line));
  }
}

// How many of the lines read came back exactly as written, printed under `name`; misread lines
// are listed with BENCH_OCR_SHOW_MISREAD set.
struct ReadLine {
  QString describe;
  QString text;
  QImage image;
};

int printExact(OcrEngine& engine, const char* name, const QList<ReadLine>& lines)
{
  int exact = 0;
  QStringList wrong;
  for (const ReadLine& line : lines) {
    QString read = engine.recognize(line.image).fullText();
    read.replace(QLatin1Char('\n'), QLatin1Char(' '));
    exact += read == line.text ? 1 : 0;
    if (read != line.text)
      wrong << QStringLiteral("  %1\n    read: %2").arg(line.describe, read);
  }
  const int n = std::max(1, int(lines.size()));
  std::printf("%s, %d lines: %.1f %% exactly as written (%d)\n", name, int(lines.size()),
              100.0 * exact / n, exact);
  if (qEnvironmentVariableIsSet("BENCH_OCR_SHOW_MISREAD")) {
    for (const QString& line : std::as_const(wrong)) std::printf("%s\n", qPrintable(line));
  }
  return exact;
}

// Code with camelCase names and shell prompts whose words begin or end with "l", "I", "1", "O"
// or "0", in the monospaced fonts at 12-15 px; with `heldOut` the lines kept apart from tuning.
void printLookAlikes(OcrEngine& engine, bool heldOut)
{
  using namespace dravik::ocrtest;
  QList<ReadLine> code;
  for (const TextSample& s : heldOut ? lookAlikeHeldOutSamples(4, 2) : lookAlikeSamples(4, 2))
    code.append({s.describe(), s.text, renderSample(s)});
  QList<ReadLine> prompts;
  for (const PromptSample& s : heldOut ? promptHeldOutSamples(3) : promptSamples(3))
    prompts.append({s.describe(), s.text(), renderPrompt(s)});
  std::printf("look-alikes at words' ends%s, in %d monospaced fonts:\n",
              heldOut ? " (held-out lines)" : "", int(lookAlikeFamilies().size()));
  const int exact = printExact(engine, "  camelCase code, light and dark", code) +
                    printExact(engine, "  coloured shell prompts on dark terminals", prompts);
  const int n = std::max(1, int(code.size() + prompts.size()));
  std::printf("  both, %d lines: %.1f %% exactly as written (%d)\n", n, 100.0 * exact / n, exact);
}

// The camelCase lines and prompts written later to widen what is tuned on, in the monospaced
// fonts at 12-15 px.
void printWiderLookAlikes(OcrEngine& engine)
{
  using namespace dravik::ocrtest;
  QList<ReadLine> code;
  for (const TextSample& s : lookAlikeWiderSamples(4, 2))
    code.append({s.describe(), s.text, renderSample(s)});
  QList<ReadLine> prompts;
  for (const PromptSample& s : promptWiderSamples(3))
    prompts.append({s.describe(), s.text(), renderPrompt(s)});
  std::printf("look-alikes at words' ends (wider tuned lines), in %d monospaced fonts:\n",
              int(lookAlikeFamilies().size()));
  const int exact = printExact(engine, "  camelCase code, light and dark", code) +
                    printExact(engine, "  coloured shell prompts on dark terminals", prompts);
  const int n = std::max(1, int(code.size() + prompts.size()));
  std::printf("  both, %d lines: %.1f %% exactly as written (%d)\n", n, 100.0 * exact / n, exact);
}

// Everyday code in eight languages where look-alikes meet, in the monospaced fonts at 12-15 px,
// light and dark; a wider set than the camelCase lines, tuned on as they are.
void printEverydayLookAlikes(OcrEngine& engine)
{
  using namespace dravik::ocrtest;
  QList<ReadLine> code;
  for (const TextSample& s : lookAlikeEverydaySamples(4, 2))
    code.append({s.describe(), s.text, renderSample(s)});
  std::printf("look-alikes in everyday code, in %d monospaced fonts:\n",
              int(lookAlikeFamilies().size()));
  printExact(engine, "  Java, C#, TypeScript, C++, Rust, Go, Python and shell, light and dark",
             code);
}

// A generated line with its text as a call, as printLinesRead reads it.
struct LineCase {
  dravik::ocrtest::TextSample sample;
  QString text() const { return sample.text; }
  QString describe() const { return sample.describe(); }
};

QList<LineCase> lineCases(const QList<dravik::ocrtest::TextSample>& samples)
{
  QList<LineCase> cases;
  for (const dravik::ocrtest::TextSample& s : samples) cases.append({s});
  return cases;
}

// Reads every generated row of an invoice or a table in a proportional font alone, and prints
// how many came back exactly as written; with `heldOut` the rows kept apart from tuning.
void printInvoiceRows(OcrEngine& engine, bool heldOut)
{
  namespace t = dravik::ocrtest;
  printLinesRead(engine,
                 heldOut ? "invoice and table rows (held-out rows), proportional, 12-15 px"
                         : "invoice and table rows, proportional fonts, 12-15 px, cells 100-150 "
                           "px apart",
                 heldOut ? t::invoiceHeldOutRowSamples(2, 2) : t::invoiceRowSamples(2, 2),
                 [](const t::RowSample& r) { return t::renderRow(r); }, heldOut);
}

// Reads every generated line of editors and terminals (every monospaced font at every size from
// 12 to 15 px, light and dark) alone, and prints how many came back exactly as written; with
// `heldOut` the lines kept apart from tuning. Then the same for the lines drawn in a monospaced
// CJK font and the rows of invoices and tables in proportional fonts.
void printMonospacedText(OcrEngine& engine, bool heldOut = false)
{
  namespace t = dravik::ocrtest;
  auto renderLine = [](const LineCase& c) { return t::renderSample(c.sample); };
  const QByteArray title =
      QStringLiteral("monospaced text%1 (logs, shell output, code) in %2 fonts, 12-15 px, light "
                     "and dark")
          .arg(heldOut ? QStringLiteral(" (held-out lines)") : QString())
          .arg(t::monospacedFamilies().size())
          .toUtf8();
  printLinesRead(engine, title.constData(),
                 lineCases(heldOut ? t::monospacedHeldOutSamples(4, 2)
                                   : t::monospacedSamples(4, 2)),
                 renderLine, heldOut);
  printLinesRead(engine,
                 heldOut ? "Noto Sans Mono CJK SC (held-out lines), 12-15 px, light and dark"
                         : "Noto Sans Mono CJK SC (build logs, code with Chinese), 12-15 px, "
                           "light and dark",
                 lineCases(heldOut ? t::cjkMonospacedHeldOutSamples(4, 2)
                                   : t::cjkMonospacedSamples(4, 2)),
                 renderLine, heldOut);
  printInvoiceRows(engine, heldOut);
}

// The cores this process may use, as a mask.
cpu_set_t allowedCores()
{
  cpu_set_t set;
  CPU_ZERO(&set);
  sched_getaffinity(0, sizeof(set), &set);
  return set;
}

// Restricts the process to the first `count` allowed cores; false when there are fewer.
bool useCores(const cpu_set_t& allowed, int count)
{
  cpu_set_t set;
  CPU_ZERO(&set);
  int taken = 0;
  for (int c = 0; c < CPU_SETSIZE && taken < count; ++c) {
    if (CPU_ISSET(c, &allowed)) {
      CPU_SET(c, &set);
      ++taken;
    }
  }
  return taken == count && sched_setaffinity(0, sizeof(set), &set) == 0;
}

// Medians over the runs: the model times and the whole call, which includes cropping, decoding
// and giving the run's memory back.
struct Timing {
  double det = 0;
  double rec = 0;
  double wall = 0;
  double cpu = 0;     // processor time of the whole process (every thread) during the call
  double faults = 0;  // pages the call touched for the first time (minor page faults)
  int lines = 0;
};

long minorFaults()
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// On a shared machine a call's time on the clock includes waiting for a core; the processor time
// it used does not, and on one core it is what the call takes on a quiet machine.
double processCpuMs()
{
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v)
{
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Times `runs` recognitions that give their memory back and as many that keep it, taking
// turns, so that a machine whose load drifts weighs on both alike. Each timed run follows an
// untimed one of its own kind, so that it starts as such runs start: with the memory given
// back, or with the memory of a run like it kept.
std::pair<Timing, Timing> timeRuns(OcrEngine& engine, const QImage& image, int runs)
{
  Timing t[2];
  std::vector<double> det[2], rec[2], wall[2], cpu[2], faults[2];
  for (int i = 0; i < 2 * runs; ++i) {
    const int keep = i % 2;
    engine.setReturnRunMemory(keep == 0);
    engine.recognize(image);
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = processCpuMs();
    const long faultsStart = minorFaults();
    const OcrResult r = engine.recognize(image);
    wall[keep].push_back(double(timer.nsecsElapsed()) / 1e6);
    cpu[keep].push_back(processCpuMs() - cpuStart);
    faults[keep].push_back(double(minorFaults() - faultsStart));
    det[keep].push_back(r.detMs);
    rec[keep].push_back(r.recMs);
    t[keep].lines = int(r.lines.size());
  }
  engine.setReturnRunMemory(true);
  for (int k = 0; k < 2; ++k) {
    t[k].det = median(det[k]);
    t[k].rec = median(rec[k]);
    t[k].wall = median(wall[k]);
    t[k].cpu = median(cpu[k]);
    t[k].faults = median(faults[k]);
  }
  return {t[0], t[1]};
}

// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMb(const char* field)
{
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  const QByteArray key = QByteArray(field) + ':';
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(key))
      return line.mid(key.size()).trimmed().split(' ').front().toDouble() / 1024.0;
  }
  return 0;
}

// What a fresh process holds after loading the models, at its peak while reading a 1920x1080
// screen, and after that run and a second one: what a run needs goes back when it ends.
void printRunMemory(const QString& models, const QImage& screen, bool giveBack)
{
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    const double start = statusMb("VmRSS");
    OcrEngine engine;
    engine.setReturnRunMemory(giveBack);
    if (!engine.load(models, nullptr)) _exit(1);
    const double loaded = statusMb("VmRSS");
    engine.recognize(screen);
    const double peak = statusMb("VmHWM");
    const double afterRun = statusMb("VmRSS");
    engine.recognize(screen);
    const double afterSecond = statusMb("VmRSS");
    std::printf(
        "memory (RSS), %s: %.0f MB before loading, %.0f MB with the models loaded (they "
        "hold %.0f MB), peak %.0f MB while reading a 1920x1080 screen, %.0f MB after "
        "the run (+%.0f MB), %.0f MB after a second run (+%.0f MB)\n",
        giveBack ? "run memory given back" : "run memory kept (as before)", start, loaded,
        loaded - start, peak, afterRun, afterRun - loaded, afterSecond, afterSecond - loaded);
    std::fflush(stdout);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
}

// Peak memory of a fresh process that loads the models and reads one screen.
double peakMemoryMb(const QString& models, const QImage& screen)
{
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    OcrEngine engine;
    if (engine.load(models, nullptr)) engine.recognize(screen);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return usage.ru_maxrss / 1024.0;
}

// Runs the generated-lines mode the arguments name; -1 when they name none. Seeds below
// firstTunableSeed() are counted only: a mode that would show their lines refuses them.
int generatedMode(const QStringList& args, const QString& models)
{
  namespace t = dravik::ocrtest;
  const QStringList modes{QStringLiteral("--generated"), QStringLiteral("--generated-prose"),
                          QStringLiteral("--generated-misreads"),
                          QStringLiteral("--generated-prose-misreads"),
                          QStringLiteral("--generated-lines")};
  qsizetype at = -1;
  QString mode;
  for (const QString& m : modes) {
    at = args.indexOf(m);
    if (at > 0) {
      mode = m;
      break;
    }
  }
  if (mode.isEmpty()) return -1;
  bool okFrom = false;
  bool okTo = false;
  const qint64 from = args.value(at + 1).toLongLong(&okFrom);
  const qint64 to = args.value(at + 2).toLongLong(&okTo);
  if (!okFrom || !okTo || from < 0 || to < from) {
    std::fprintf(stderr, "%s needs two seeds, FROM <= TO\n", qPrintable(mode));
    return 2;
  }
  const bool shows = mode.endsWith(QLatin1String("-misreads")) || mode == modes.last();
  if (shows && from < t::firstTunableSeed()) {
    std::fprintf(stderr,
                 "seeds below %lld are counted only and their lines are never shown: use "
                 "--generated or --generated-prose for them, or seeds from %lld up\n",
                 t::firstTunableSeed(), t::firstTunableSeed());
    return 2;
  }
  if (mode == modes.last()) {
    for (qint64 seed = from; seed <= to; ++seed)
      std::printf("%lld  %-17s %s\n          prose: %s\n", seed,
                  qPrintable(t::kindName(t::generatedCode(seed).kind)),
                  qPrintable(t::generatedCode(seed).text()),
                  qPrintable(t::generatedProseText(seed)));
    return 0;
  }
  OcrEngine engine;
  if (!engine.load(models, nullptr)) return 1;
  if (mode.contains(QLatin1String("prose")))
    printGeneratedProse(engine, from, to, shows);
  else
    printGeneratedCode(engine, from, to, shows);
  return 0;
}

}  // namespace

int main(int argc, char** argv)
{
  // The allocator tuned as the program tunes it, so that the memory figures are the program's.
  dravik::platform::prepareWindowMemory();
  QGuiApplication app(argc, argv);
  const QString models = OcrEngine::findModelDir();
  if (models.isEmpty()) {
    std::fprintf(stderr, "no OCR models found (run scripts/fetch_ocr_models.sh)\n");
    return 1;
  }
  if (app.arguments().contains(QStringLiteral("--memory"))) {
    printRunMemory(models, accuracyPages().front().image, false);
    printRunMemory(models, accuracyPages().front().image, true);
    return 0;
  }
  if (app.arguments().contains(QStringLiteral("--small-words"))) {
    OcrEngine engine;
    if (!engine.load(models, nullptr)) return 1;
    printSmallWords(engine);
    return 0;
  }
  // "--written-text" prints only the written-text figures, for quick rounds while tuning;
  // "--monospaced" only those of editors and terminals, "--monospaced-held-out" those of the lines
  // kept apart from tuning.
  if (app.arguments().contains(QStringLiteral("--written-text"))) {
    OcrEngine engine;
    if (!engine.load(models, nullptr)) return 1;
    printWrittenText(engine);
    printMonospacedText(engine);
    printSmallWords(engine);
    return 0;
  }
  if (app.arguments().contains(QStringLiteral("--monospaced"))) {
    OcrEngine engine;
    if (!engine.load(models, nullptr)) return 1;
    printMonospacedText(engine);
    return 0;
  }
  // "--look-alikes" prints the figures of the camelCase code and shell prompts, tuned and
  // held out, and of the everyday code.
  if (app.arguments().contains(QStringLiteral("--look-alikes"))) {
    OcrEngine engine;
    if (!engine.load(models, nullptr)) return 1;
    printLookAlikes(engine, false);
    printWiderLookAlikes(engine);
    printEverydayLookAlikes(engine);
    printLookAlikes(engine, true);
    return 0;
  }
  // "--look-alikes-everyday" prints only the figure of the everyday code, for quick rounds.
  if (app.arguments().contains(QStringLiteral("--look-alikes-everyday"))) {
    OcrEngine engine;
    if (!engine.load(models, nullptr)) return 1;
    printEverydayLookAlikes(engine);
    return 0;
  }
  // "--look-alikes-wider" prints only the figures of the wider tuned lines, for quick rounds.
  if (app.arguments().contains(QStringLiteral("--look-alikes-wider"))) {
    OcrEngine engine;
    if (!engine.load(models, nullptr)) return 1;
    printWiderLookAlikes(engine);
    return 0;
  }
  // "--invoice-rows" prints only the figures of the invoice and table rows, tuned and held out.
  if (app.arguments().contains(QStringLiteral("--invoice-rows"))) {
    OcrEngine engine;
    if (!engine.load(models, nullptr)) return 1;
    printInvoiceRows(engine, false);
    printInvoiceRows(engine, true);
    return 0;
  }
  // "--pages" prints only the characters wrong on the screen-like pages of prose and Chinese.
  if (app.arguments().contains(QStringLiteral("--pages"))) {
    OcrEngine engine;
    if (!engine.load(models, nullptr)) return 1;
    for (const Page& page : accuracyPages()) {
      const Errors e = countErrors(page, engine.recognize(page.image));
      std::printf("%-22s %5.2f characters wrong per hundred (%d of %d)\n", page.name,
                  100.0 * e.wrong / std::max(1, e.total), e.wrong, e.total);
    }
    return 0;
  }
  // "--look-alike-sweep" prints the sweep of every monospaced font at every size 11-16 px.
  if (app.arguments().contains(QStringLiteral("--look-alike-sweep"))) {
    OcrEngine engine;
    if (!engine.load(models, nullptr)) return 1;
    printLookAlikeSweep(engine);
    return 0;
  }
  // "--lines FILE" reads the lines of FILE in every font and size of the sweep.
  if (const int at = int(app.arguments().indexOf(QStringLiteral("--lines"))); at > 0) {
    OcrEngine engine;
    if (!engine.load(models, nullptr)) return 1;
    printLinesOfFile(engine, app.arguments().value(at + 1));
    return 0;
  }
  // "--prose" prints only the single lines of UI text and prose, for quick rounds.
  if (app.arguments().contains(QStringLiteral("--prose"))) {
    OcrEngine engine;
    if (!engine.load(models, nullptr)) return 1;
    QStringList wrong;
    printProseLines(engine,
                    qEnvironmentVariableIsSet("BENCH_OCR_SHOW_MISREAD") ? &wrong : nullptr);
    for (const QString& line : std::as_const(wrong)) std::printf("%s\n", qPrintable(line));
    return 0;
  }
  // "--generated FROM TO" and "--generated-prose FROM TO" print how many of the generated lines
  // of those seeds come back exactly, per cell, and never a line; "--generated-misreads" and
  // "--generated-prose-misreads" list the misread ones too, for tunable seeds only;
  // "--generated-lines FROM TO" prints the code and prose lines tunable seeds draw.
  if (const int code = generatedMode(app.arguments(), models); code >= 0) return code;
  if (app.arguments().contains(QStringLiteral("--monospaced-held-out"))) {
    OcrEngine engine;
    if (!engine.load(models, nullptr)) return 1;
    printMonospacedText(engine, true);
    return 0;
  }
  // The machine may be shared: the figures below are only as good as it is quiet.
  {
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
      std::printf("load average at start: %s\n", load.readAll().trimmed().constData());
  }
  const QList<Page> pages = accuracyPages();
  const QImage& screen = pages.front().image;
  // First, while this process has loaded nothing that its forks would share.
  printRunMemory(models, screen, false);
  printRunMemory(models, screen, true);
  const cpu_set_t allowed = allowedCores();

  // "--cores N" times only that core count.
  const int coresArg = app.arguments().indexOf(QStringLiteral("--cores"));
  const int onlyCores = coresArg > 0 ? app.arguments().value(coresArg + 1).toInt() : 0;
  for (const auto& [cores, target] : {std::pair{1, 1700.0}, std::pair{4, 500.0}}) {
    if (onlyCores > 0 && cores != onlyCores) continue;
    if (!useCores(allowed, cores)) {
      std::printf("%d cores: not available here, skipped\n", cores);
      continue;
    }
    // Made after the affinity change, so that its threads are bound by it.
    OcrEngine engine;
    QString error;
    if (!engine.load(models, &error)) {
      std::fprintf(stderr, "load failed: %s\n", qPrintable(error));
      return 1;
    }
    engine.recognize(screen);  // warm-up
    std::printf("== %d core(s), %d model threads\n", cores, OcrEngine::intraOpThreads());
    const auto [t, kept] = timeRuns(engine, screen, 7);
    std::printf(
        "1920x1080 screen, median of 7: %d of %d lines; detection %.0f ms + recognition %.0f ms, "
        "whole call %.0f ms (target <= %.0f ms: %s); processor time %.0f ms\n",
        t.lines, int(pages.front().texts.size()), t.det, t.rec, t.wall, target,
        t.wall <= target ? "met" : "MISSED", t.cpu);
    // What the call spends outside the two models' timed parts: converting the image, the
    // post-processing of the maps, fitting boxes, composing text and giving memory back.
    std::printf(
        "  rest of the call %.0f ms; %.0f page faults per call (%.0f when memory is kept)\n",
        t.wall - t.det - t.rec, t.faults, kept.faults);
    std::printf(
        "  the same keeping each run's memory (as before), runs taken in turns: whole "
        "call %.0f ms\n",
        kept.wall);
    {
      // Monospaced screens are where the cells' glyphs are weighed and drawn in the installed
      // fonts; the rest of the call holds that.
      const QImage editor = monospacedScreen();
      engine.recognize(editor);
      const Timing m = timeRuns(engine, editor, 7).first;
      std::printf(
          "1920x1080 editor and terminal screen, median of 7: %d lines; detection %.0f ms + "
          "recognition %.0f ms, rest of the call %.0f ms, whole call %.0f ms; processor time "
          "%.0f ms\n",
          m.lines, m.det, m.rec, m.wall - m.det - m.rec, m.wall, m.cpu);
    }
    if (app.arguments().contains(QStringLiteral("--speed"))) continue;
    if (cores == 1) continue;
    Errors all;
    for (const Page& page : pages) {
      const Errors e = countErrors(page, engine.recognize(page.image));
      all.wrong += e.wrong;
      all.total += e.total;
      std::printf("  %-22s %5.2f characters wrong per hundred (%d of %d)\n", page.name,
                  100.0 * e.wrong / std::max(1, e.total), e.wrong, e.total);
    }
    std::printf("  %-22s %5.2f characters wrong per hundred (%d of %d)\n", "all pages",
                100.0 * all.wrong / std::max(1, all.total), all.wrong, all.total);
    printWrittenText(engine);
    printMonospacedText(engine);
    printMonospacedText(engine, true);
    printLookAlikes(engine, false);
    printWiderLookAlikes(engine);
    printEverydayLookAlikes(engine);
    printLookAlikes(engine, true);
    for (const auto& [name, image] : {std::pair{"5760x1080 three screens", wideScreen()},
                                      std::pair{"1200x5000 scrolling page", tallScreen()},
                                      std::pair{"20000x100 banner", banner()},
                                      std::pair{"100x20000 blank strip", [] {
                                                  QImage blank(100, 20000, QImage::Format_RGB32);
                                                  blank.fill(Qt::white);
                                                  return blank;
                                                }()}}) {
      const Timing w = timeRuns(engine, image, 1).first;
      std::printf("%s: %d lines; detection %.0f ms, recognition %.0f ms\n", name, w.lines, w.det,
                  w.rec);
    }
  }
  sched_setaffinity(0, sizeof(allowed), &allowed);
  std::printf("peak memory, one 1920x1080 screen in a fresh process: %.0f MB\n",
              peakMemoryMb(models, screen));
  return 0;
}

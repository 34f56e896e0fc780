/*
 * Draws lines of code and prose as pictures, has the OCR engine read them back, and prints how
 * many come back exactly as written. The printing functions build lists of lines per font, size
 * and theme and pass them to readAll, which returns a Count; counts are then added up into wider
 * totals. Misread lines are kept only where the caller hands over a list for them. Results go to
 * stdout, progress and file errors to stderr. The aims of 95, 97 and 98.5 % are printed for the
 * reader and do not stop a run.
 */
#include "benchsweep.h"

#include "ocr/ocrengine.h"
#include "generatedsamples.h"
#include "sweepsamples.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

using dravik::ocrtest::SweepLine;
using dravik::ocrtest::SweepRun;

// A line break the engine puts in becomes one space, so "a b" read as "a" and "b" on two rows
// still counts as exact. Nothing is trimmed or collapsed: a doubled or trailing space makes the
// line a misread.
QString readBack(dravik::ocr::OcrEngine& engine, const SweepLine& line)
{
  QString read = engine.recognize(dravik::ocrtest::renderSweepLine(line)).fullText();
  read.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return read;
}

// Where the read has the written characters, its spaces are right if they stand where written;
// where it does not, if it has as many as written.
bool spacesRight(const QString& text, const QString& read)
{
  // Written "a b c" and read "ab  c" share the letters "abc", so the texts are compared whole and
  // the spaces are wrong, though both have two. Read "a b o" differs in a letter, so only the
  // number of spaces, two and two, is compared and they are right.
  QString a = text;
  QString b = read;
  a.remove(QLatin1Char(' '));
  b.remove(QLatin1Char(' '));
  if (a == b) return text == read;
  return text.count(QLatin1Char(' ')) == read.count(QLatin1Char(' '));
}

struct Count {
  int exact = 0;
  int total = 0;
  int spacesRight = 0;
  void add(const Count& o)
  {
    exact += o.exact;
    total += o.total;
    spacesRight += o.spacesRight;
  }
  // The floor of 1 keeps an empty tally at 0.0 instead of dividing by zero; 100.0 comes first so
  // the division is not done in integers.
  double percent() const { return 100.0 * exact / std::max(1, total); }
};

// Counts every line, and appends misreads to `wrong` when it is not null, so several calls can
// share one list. Each entry starts with two spaces, which the generated-line reports rely on when
// they cut one off. Both texts go into a single arg call, so a "%1" within a line of code is not
// taken for a placeholder.
Count readAll(dravik::ocr::OcrEngine& engine, const QList<SweepLine>& lines, QStringList* wrong)
{
  Count c;
  for (const SweepLine& line : lines) {
    const QString read = readBack(engine, line);
    ++c.total;
    c.spacesRight += spacesRight(line.text(), read) ? 1 : 0;
    if (read == line.text()) {
      ++c.exact;
    } else if (wrong) {
      *wrong << QStringLiteral("  %1\n    read: %2").arg(line.describe(), read);
    }
  }
  return c;
}

}  // namespace

void printLookAlikeSweep(dravik::ocr::OcrEngine& engine)
{
  namespace t = dravik::ocrtest;
  // Only whether the variable is set matters, so even the value 0 turns the listing on.
  const bool show = qEnvironmentVariableIsSet("BENCH_OCR_SHOW_MISREAD");
  std::printf(
      "look-alike sweep, lines exactly as written per (font, size, theme), tuned | "
      "counted-only (aim >= 97 %% each, >= 98.5 %% overall):\n");
  Count tuned;
  Count counted;
  int cellsBelow = 0;
  QStringList wrong;
  for (const QString& family : t::sweepFamilies()) {
    for (const int px : t::sweepSizes()) {
      for (const bool dark : {false, true}) {
        const Count a = readAll(engine, t::sweepLines(t::SweepSet::Tuned, family, px, dark),
                                show ? &wrong : nullptr);
        // The counted-only lines get no list even when misreads are shown: they yield figures
        // alone.
        const Count b =
            readAll(engine, t::sweepLines(t::SweepSet::Counted, family, px, dark), nullptr);
        tuned.add(a);
        counted.add(b);
        // Each set is tested by itself, and a cell failing in both still counts once. With 30
        // lines the bound is 29.1, so a single misread marks the cell; with 34 it is 32.98 and 33
        // exact passes. Multiplying instead of dividing leaves an empty set unmarked.
        const bool below = a.exact < 0.97 * a.total || b.exact < 0.97 * b.total;
        cellsBelow += below ? 1 : 0;
        std::printf("  %-22s %2d px %-5s %2d/%2d %5.1f %% | %2d/%2d %5.1f %%%s\n",
                    qPrintable(family), px, dark ? "dark" : "light", a.exact, a.total, a.percent(),
                    b.exact, b.total, b.percent(), below ? "  below" : "");
        // Shows each finished cell at once, even when stdout is a pipe and would be buffered.
        std::fflush(stdout);
      }
    }
  }
  // Adds lines, not percentages: 10/10 and 0/30 make 25 % overall, not 50 %.
  Count all = tuned;
  all.add(counted);
  std::printf(
      "  tuned %.1f %% (%d/%d), counted-only %.1f %% (%d/%d), overall %.1f %%; %d cells "
      "below 97 %%\n",
      tuned.percent(), tuned.exact, tuned.total, counted.percent(), counted.exact, counted.total,
      all.percent(), cellsBelow);
  // Must run before the listing below, since it appends its own misreads to the same list.
  printProseLines(engine, show ? &wrong : nullptr);
  for (const QString& line : std::as_const(wrong)) std::printf("%s\n", qPrintable(line));
}

QImage monospacedScreen()
{
  namespace t = dravik::ocrtest;
  // A new QImage holds undefined pixels. The two panes, each 960 wide and 1080 high, cover it
  // completely with their fills.
  QImage screen(1920, 1080, QImage::Format_RGB32);
  QPainter p(&screen);
  struct Pane {
    const char* family;
    int px;
    bool dark;
    int left;
  };
  for (const Pane& pane :
       {Pane{"DejaVu Sans Mono", 14, true, 0}, Pane{"Liberation Mono", 13, false, 960}}) {
    const QString family = QString::fromUtf8(pane.family);
    QList<SweepLine> lines = t::sweepLines(t::SweepSet::Tuned, family, pane.px, pane.dark);
    lines += t::sweepLines(t::SweepSet::Counted, family, pane.px, pane.dark);
    // Each line drawn alone carries a margin of twice its size around it; its middle rows, a
    // few pixels over its ink, are stacked as an editor's lines stand.
    const int margin = 2 * pane.px;
    int y = 0;
    bool first = true;
    // Goes on until the pane is full, starting over with the first line when the list runs out.
    // The last line may be cut by the lower edge.
    for (int k = 0; y < 1080; ++k) {
      const QImage line = t::renderSweepLine(lines.at(k % lines.size()));
      if (first) {
        // The background colour is taken from the corner of the first drawn line, which lies in
        // its margin, so the pane matches the theme without naming a colour here.
        p.fillRect(pane.left, 0, 960, 1080, line.pixel(0, 0));
        first = false;
      }
      // At 14 px the margin is 28, so a line picture 74 high gives 74 - 56 + 4 = 22 rows: the
      // middle part and two more rows above and below.
      const int rows = line.height() - 2 * margin + 4;
      // The cut starts 8 px before the text, so the text begins 16 px into the pane. At most 950
      // px from offset 8 end at 958, short of the neighbouring pane.
      p.drawImage(QPointF(pane.left + 8, y), line, QRectF(margin - 8, margin - 2, 950, rows));
      y += rows;
    }
  }
  return screen;
}

void printProseLines(dravik::ocr::OcrEngine& engine, QStringList* wrong)
{
  namespace t = dravik::ocrtest;
  const Count tuned = readAll(engine, t::proseLines(t::SweepSet::Tuned), wrong);
  const Count counted = readAll(engine, t::proseLines(t::SweepSet::Counted), nullptr);
  // Reads the tuned lines a second time in the other fonts and sizes. Set beside the first figure
  // it shows what the change of font and size costs, apart from the wording.
  const Count widely = readAll(engine, t::proseLines(t::SweepSet::Tuned, true), wrong);
  std::printf(
      "one-piece English UI and prose lines, light and dark, exactly as written (aim >= 95 %%): "
      "tuned (4 proportional fonts, 12-16 px) %.1f %% (%d/%d) | counted-only (6 fonts, "
      "11-18 px) %.1f %% (%d/%d); spaces right %d/%d | %d/%d\n"
      "  the tuned lines in the counted-only lines' fonts and sizes: %.1f %% (%d/%d), spaces "
      "right %d/%d\n",
      tuned.percent(), tuned.exact, tuned.total, counted.percent(), counted.exact, counted.total,
      tuned.spacesRight, tuned.total, counted.spacesRight, counted.total, widely.percent(),
      widely.exact, widely.total, widely.spacesRight, widely.total);
}

// Draws every non-blank line of the file in each chosen font, size and theme, and prints the
// misreads under the cell they belong to. A file that can't be opened is reported and nothing is
// read.
void printLinesOfFile(dravik::ocr::OcrEngine& engine, const QString& path)
{
  namespace t = dravik::ocrtest;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
    return;
  }
  QStringList texts;
  for (const QByteArray& raw : file.readAll().split('\n')) {
    const QString text = QString::fromUtf8(raw);
    // Trimming serves only the blank test. The text is kept with its indentation, which the read
    // has to match too.
    if (!text.trimmed().isEmpty()) texts << text;
  }
  const QString onlyFamily = qEnvironmentVariable("BENCH_OCR_FAMILY");
  // Gives 0 when unset or not a number, which means all sizes.
  const int onlySize = qEnvironmentVariableIntValue("BENCH_OCR_SIZE");
  Count all;
  for (const QString& family : t::sweepFamilies()) {
    // A prefix is enough: "DejaVu" picks "DejaVu Sans Mono".
    if (!onlyFamily.isEmpty() && !family.startsWith(onlyFamily)) continue;
    for (const int px : t::sweepSizes()) {
      if (onlySize > 0 && px != onlySize) continue;
      for (const bool dark : {false, true}) {
        QList<SweepLine> lines;
        // "user@host:path$ command" is drawn as a coloured prompt.
        static const QRegularExpression prompt(
            QStringLiteral("^(\\S+@[^:\\s]+):(\\S+?)(\\$ .*)$"));
        for (const QString& text : std::as_const(texts)) {
          const QRegularExpressionMatch m = prompt.match(text);
          if (m.hasMatch())
            lines.append({{{m.captured(1), SweepRun::User},
                           {QStringLiteral(":"), SweepRun::Plain},
                           {m.captured(2), SweepRun::Path},
                           {m.captured(3), SweepRun::Plain}},
                          family,
                          px,
                          dark,
                          false});
          else
            lines.append({{{text, SweepRun::Plain}}, family, px, dark, false});
        }
        QStringList wrong;
        const Count c = readAll(engine, lines, &wrong);
        all.add(c);
        std::printf("  %-22s %2d px %-5s %2d/%2d\n", qPrintable(family), px,
                    dark ? "dark" : "light", c.exact, c.total);
        for (const QString& line : std::as_const(wrong)) std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
      }
    }
  }
  std::printf("  all: %d/%d\n", all.exact, all.total);
}

namespace {

// The share of lines read exactly as "exact/total pct %".
QString figure(const Count& c)
{
  // The last "%" has no digit after it, so arg leaves it as it stands.
  return QStringLiteral("%1/%2 %3 %").arg(c.exact).arg(c.total).arg(c.percent(), 5, 'f', 1);
}

// The families of `families` the machine has, those narrowed to by BENCH_OCR_FAMILY.
QStringList installedFamilies(const QStringList& families)
{
  const QString only = qEnvironmentVariable("BENCH_OCR_FAMILY");
  QStringList out;
  for (const QString& family : families) {
    if (!only.isEmpty() && !family.startsWith(only)) continue;
    // Qt quietly draws a missing family in another font, whose figures would then stand under the
    // wrong name.
    if (QFontDatabase::hasFamily(family))
      out << family;
    else
      std::printf("  %s is not installed (scripts/setup.sh installs it): left out\n",
                  qPrintable(family));
  }
  return out;
}

// What the seeds are: the counted set and the seeds kept back are only ever counted.
QString seedsNote(qint64 from, qint64 to, bool list)
{
  namespace t = dravik::ocrtest;
  if (list) return QStringLiteral(" (tunable: misreads listed)");
  if (from >= t::firstTunableSeed()) return QStringLiteral(" (tunable)");
  // `to` is itself read, so it must lie before the end. A range that starts in the counted set and
  // runs past it gets the last note.
  if (to < t::countedSeedEnd()) return QStringLiteral(" (the counted set: no line is shown)");
  return QStringLiteral(" (counted and kept-back seeds: no line is shown)");
}

// Filling and printing the table both go through this key, such as "DejaVu Sans Mono|14|1" for
// dark, so they can't drift apart.
QString cellKey(const QString& family, int px, bool dark)
{
  return QStringLiteral("%1|%2|%3").arg(family).arg(px).arg(dark ? 1 : 0);
}

// With BENCH_OCR_SAVE_DIR set, a misread line's picture is kept there for a look.
void saveMisread(qint64 seed, const dravik::ocrtest::SweepLine& line)
{
  // Done before the directory is looked at, so a misread just printed shows up at once even when
  // no picture is saved.
  std::fflush(stdout);
  const QString dir = qEnvironmentVariable("BENCH_OCR_SAVE_DIR");
  if (dir.isEmpty()) return;
  // Gives names such as 1042-DejaVuSansMono-14px-dark.png. The family is copied first because
  // remove changes the string in place.
  const QString name = QStringLiteral("%1/%2-%3-%4px-%5.png")
                           .arg(dir)
                           .arg(seed)
                           .arg(QString(line.family).remove(QLatin1Char(' ')))
                           .arg(line.pixelSize)
                           .arg(line.dark ? QStringLiteral("dark") : QStringLiteral("light"));
  if (!dravik::ocrtest::renderSweepLine(line).save(name))
    std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
}

void printProgress(QElapsedTimer& clock, qint64 seed, qint64 from, qint64 to, const Count& all)
{
  // Speaks at most every 30 seconds, and always after the last seed. The caller must have started
  // the clock.
  if (clock.elapsed() < 30000 && seed != to) return;
  clock.restart();
  std::fprintf(stderr, "  ... seeds %lld-%lld of %lld-%lld: %d/%d exact\n", from, seed, from, to,
               all.exact, all.total);
}

}  // namespace

// Reads one generated line per seed, both ends included, in each installed font, chosen size and
// theme. The tallies are different cuts of the same readings, so the fonts, the sizes, the themes
// and the kinds each add up to the overall count.
void printGeneratedCode(dravik::ocr::OcrEngine& engine, qint64 from, qint64 to, bool list)
{
  namespace t = dravik::ocrtest;
  std::printf(
      "generated code lines, seeds %lld-%lld%s, exactly as written per (font, size, theme) "
      "(aim >= 97 %% each, >= 98.5 %% overall):\n",
      from, to, qPrintable(seedsNote(from, to, list)));
  const QStringList families = installedFamilies(t::sweepFamilies());
  const int onlySize = qEnvironmentVariableIntValue("BENCH_OCR_SIZE");
  QList<int> sizes;
  for (const int px : t::sweepSizes())
    if (onlySize <= 0 || px == onlySize) sizes << px;
  QMap<QString, Count> cells;
  QMap<QString, Count> byFamily;
  QMap<int, Count> bySize;
  Count byTheme[2];
  QMap<int, Count> byKind;
  Count all;
  QElapsedTimer clock;
  clock.start();
  for (qint64 seed = from; seed <= to; ++seed) {
    // Made once per seed, so the fonts, sizes and themes are compared on the same text.
    const t::GeneratedCode code = t::generatedCode(seed);
    for (const QString& family : families) {
      for (const int px : sizes) {
        for (const bool dark : {false, true}) {
          const t::SweepLine line{code.runs, family, px, dark, false};
          QStringList wrong;
          // Passing one line at a time ties a misread to its seed and kind.
          const Count c = readAll(engine, {line}, list ? &wrong : nullptr);
          cells[cellKey(family, px, dark)].add(c);
          byFamily[family].add(c);
          bySize[px].add(c);
          byTheme[dark ? 1 : 0].add(c);
          byKind[int(code.kind)].add(c);
          all.add(c);
          for (const QString& w : std::as_const(wrong)) {
            std::printf("  seed %lld (%s)%s\n", seed, qPrintable(t::kindName(code.kind)),
                        qPrintable(w.mid(1)));
            saveMisread(seed, line);
          }
        }
      }
    }
    printProgress(clock, seed, from, to, all);
  }
  int below = 0;
  for (const QString& family : families) {
    for (const int px : sizes) {
      for (const bool dark : {false, true}) {
        const Count c = cells.value(cellKey(family, px, dark));
        // A cell holds one line per seed, so over a single seed one misread gives 0 < 0.97 and
        // marks it.
        const bool under = c.exact < 0.97 * c.total;
        below += under ? 1 : 0;
        std::printf("  %-22s %2d px %-5s %s%s\n", qPrintable(family), px, dark ? "dark" : "light",
                    qPrintable(figure(c)), under ? "  below" : "");
      }
    }
  }
  for (const QString& family : families)
    std::printf("  font %-22s %s\n", qPrintable(family), qPrintable(figure(byFamily[family])));
  for (const int px : sizes) std::printf("  size %2d px %s\n", px, qPrintable(figure(bySize[px])));
  std::printf("  light %s | dark %s\n", qPrintable(figure(byTheme[0])),
              qPrintable(figure(byTheme[1])));
  // Follows the order of generatedKinds and leaves out kinds that none of the seeds produced.
  for (const t::GeneratedKind kind : t::generatedKinds())
    if (byKind.contains(int(kind)))
      std::printf("  kind %-17s %s\n", qPrintable(t::kindName(kind)),
                  qPrintable(figure(byKind[int(kind)])));
  std::printf("  overall %s, spaces right %d/%d; %d of %d cells below 97 %%\n",
              qPrintable(figure(all)), all.spacesRight, all.total, below, int(cells.size()));
}

// Unlike the code lines, each prose line brings its own font, size and theme, so there is no loop
// over them and BENCH_OCR_SIZE has no effect here.
void printGeneratedProse(dravik::ocr::OcrEngine& engine, qint64 from, qint64 to, bool list)
{
  namespace t = dravik::ocrtest;
  std::printf(
      "generated one-piece English UI and prose lines, seeds %lld-%lld%s, exactly as written "
      "(aim >= 95 %%):\n",
      from, to, qPrintable(seedsNote(from, to, list)));
  const QStringList families = installedFamilies(t::generatedProseFamilies());
  QMap<QString, Count> byFamilyTheme;
  QMap<int, Count> bySize;
  Count all;
  QElapsedTimer clock;
  clock.start();
  for (qint64 seed = from; seed <= to; ++seed) {
    for (const t::SweepLine& line : t::generatedProseLines(seed)) {
      // Passes over lines in fonts that are missing or narrowed away; they count in no tally.
      if (!families.contains(line.family)) continue;
      QStringList wrong;
      const Count c = readAll(engine, {line}, list ? &wrong : nullptr);
      // The suffixes must match those used for printing below, or the lookup there would show 0/0.
      byFamilyTheme[line.family + (line.dark ? QStringLiteral("|dark") : QStringLiteral("|light"))]
          .add(c);
      bySize[line.pixelSize].add(c);
      all.add(c);
      for (const QString& w : std::as_const(wrong)) {
        std::printf("  seed %lld%s\n", seed, qPrintable(w.mid(1)));
        saveMisread(seed, line);
      }
    }
    printProgress(clock, seed, from, to, all);
  }
  for (const QString& family : families)
    std::printf("  %-18s light %s | dark %s\n", qPrintable(family),
                qPrintable(figure(byFamilyTheme[family + QStringLiteral("|light")])),
                qPrintable(figure(byFamilyTheme[family + QStringLiteral("|dark")])));
  // QMap runs through its keys in rising order, so sizes come smallest first, and only those that
  // were read.
  for (auto it = bySize.cbegin(); it != bySize.cend(); ++it)
    std::printf("  size %2d px %s\n", it.key(), qPrintable(figure(it.value())));
  std::printf("  overall %s, spaces right %d/%d\n", qPrintable(figure(all)), all.spacesRight,
              all.total);
}

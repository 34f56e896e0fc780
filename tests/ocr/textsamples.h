#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// Lines of screen text as users copy them out (English sentences, code, paths, URLs, numbers with
// units, Chinese with English), drawn with fonts Debian ships, each with the exact text expected
// back, spaces included.
namespace dravik::ocrtest {

struct TextSample {
  QString text;
  QString family;
  int pixelSize = 16;
  bool dark = false;
  // The font CJK characters are drawn in where `family` has none; empty for the one named for
  // `family` (cjkFamilyFor), so that a line is drawn alike whichever CJK fonts the machine has.
  QString cjkFamily = QString();

  QString describe() const;
};

// The CJK font a line in `family` draws its Chinese in, as a desktop with both Debian's usual
// CJK fonts (WenQuanYi Micro Hei, Noto CJK) falls back to.
QString cjkFamilyFor(const QString& family);

// The lines of the set, in their written form.
const QStringList& sampleLines();

// The font families the set is drawn in; CJK characters fall back to the system's CJK font.
const QStringList& sampleFamilies();

// Every line in every family, at `sizesPerLine` sizes between 12 and 28 pixels spread over the
// set, each on a light and on a dark theme. With `sizesPerLine` 1 and `themes` 1 the set keeps
// one case per line and family, light and dark taking turns.
QList<TextSample> textSamples(int sizesPerLine, int themes);

// The line alone on a small screen-like picture with a margin around it.
QImage renderSample(const TextSample& sample);

// Lines of editors and terminals: log lines after a time stamp, shell output, and code with
// narrow glyphs (".", ":", "'", "`", "i", "l") and with Chinese inside a string literal.
const QStringList& monospacedLines();

// The monospaced font families editors and terminals use.
const QStringList& monospacedFamilies();

// Every monospaced line in every monospaced family at `sizesPerLine` sizes of 12 to 15 pixels,
// on an editor's dark theme and a light one, as textSamples.
QList<TextSample> monospacedSamples(int sizesPerLine, int themes);

// More lines of the same kinds, kept apart from monospacedLines so that a change tuned on those
// can be checked on text it was not tuned on; as monospacedSamples.
const QStringList& monospacedHeldOutLines();
QList<TextSample> monospacedHeldOutSamples(int sizesPerLine, int themes);

// Code, build logs, and code with Chinese comments and strings, as editors and terminals show
// them where Chinese is written: in a monospaced font whose Chinese glyphs take two cells.
const QStringList& cjkMonospacedLines();
const QStringList& cjkMonospacedFamilies();
QList<TextSample> cjkMonospacedSamples(int sizesPerLine, int themes);
// More such lines, kept apart from tuning as monospacedHeldOutLines.
const QStringList& cjkMonospacedHeldOutLines();
QList<TextSample> cjkMonospacedHeldOutSamples(int sizesPerLine, int themes);

// A row of an invoice or a table in a proportional font: its cells (a label and an amount, or
// an item, a count and a price) far apart on one baseline, totals in bold.
struct RowSample {
  QStringList cells;
  QString family;
  int pixelSize = 13;
  bool bold = false;
  bool dark = false;
  int gap = 120;  // pixels between one cell's end and the next cell's start

  // The row as text: its cells one space apart (a reader may also end a line between them).
  QString text() const;
  QString describe() const;
};

// Rows of invoices and tables in proportional fonts at 12-15 px, cells 100-150 px apart, each
// on a light and a dark page as textSamples; the held-out rows are kept apart from tuning.
QList<RowSample> invoiceRowSamples(int sizesPerRow, int themes);
QList<RowSample> invoiceHeldOutRowSamples(int sizesPerRow, int themes);

// The row alone on a page with a margin around it.
QImage renderRow(const RowSample& row);

// A 1920x1080 desktop with isolated 14-pixel words (labels, buttons) in the three families
// scattered over it and a text-free icon above each; the words drawn and where.
struct ScatteredWords {
  QImage image;
  QStringList words;
  QList<QRect> rects;
  QList<QRect> icons;
};
ScatteredWords scatteredWords();

// A 1920x1080 screen with a table in small odd sizes (11, 12 and 13 pixels), ruled, with short
// cells far apart (a file list, a settings page), on a light or a dark theme; the cells drawn and
// where, as ScatteredWords (without icons).
ScatteredWords smallTable(bool dark);

// Whether a line is written in Latin script only (no CJK character).
bool isLatinLine(const QString& text);

}  // namespace dravik::ocrtest

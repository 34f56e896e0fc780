#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// Lines rich in the glyphs monospaced fonts draw most alike ("l", "L", "1", "I", "|", "0", "O"),
// as editors and terminals show them: camelCase and snake_case names, version strings, host
// names ending in digits, paths, build lines and coloured shell prompts. Each is drawn in every
// monospaced font the machine has at every whole pixel size 11-16, light and dark, so that a
// reading tuned at one size is seen at its neighbours too. Then single lines of UI text and
// prose in proportional fonts.
namespace dravik::ocrtest {

// One part of a line in one of the roles a terminal colours: plain text, a prompt's user and
// host, or its path.
struct SweepRun {
  enum Role { Plain, User, Path };
  QString text;
  Role role = Plain;
};

struct SweepLine {
  QList<SweepRun> runs;
  QString family;
  int pixelSize = 13;
  bool dark = false;
  bool proportional = false;

  QString text() const;
  QString describe() const;
};

// The monospaced families of the sweep: those editors and terminals use, and the one editors
// use where Chinese is written.
const QStringList& sweepFamilies();
// The whole pixel sizes of the sweep.
const QList<int>& sweepSizes();

// The lines tuned on, and the lines written once and only counted; as (font, size, theme) cells
// of every line. The counted lines were written by hand and have been seen since: the lines drawn
// from seeds (generatedsamples.h) are the set nobody looks into.
enum class SweepSet { Tuned, Counted };
QList<SweepLine> sweepLines(SweepSet set, const QString& family, int pixelSize, bool dark);

// Single lines of UI text and prose in proportional fonts, light and dark: the tuned ones in four
// fonts at 12-16 px, those only counted in six at 11-18 px; `widely` draws the tuned ones in
// those six fonts and sizes too.
QList<SweepLine> proseLines(SweepSet set, bool widely = false);

// The line alone on a page (or a terminal, for a prompt) with a margin around it.
QImage renderSweepLine(const SweepLine& line);

}  // namespace dravik::ocrtest

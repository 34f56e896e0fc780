#pragma once

#include "sweepsamples.h"

#include <QList>
#include <QString>
#include <QStringList>

// Lines nobody wrote by hand: each seed draws one line of the kinds screens show, from word and
// syllable lists rich in the look-alikes "l", "L", "1", "I", "|", "0" and "O" and from ordinary
// words, with the text known. Code lines (camelCase and snake_case names, paths, URLs, coloured
// shell prompts, build and log lines, version strings, host names ending in digits, constants,
// pipes and quotes) are drawn in every cell of the monospaced sweep; single lines of UI text and
// prose in proportional fonts.
//
// The seeds below countedSeedEnd() are the counted set: whatever reads them reports how many came
// back exactly, never a line's text, so that no change is ever tuned on them. The seeds from
// there to firstTunableSeed() are kept back, never shown either: a fresh counted set for the day
// this one has been seen. Seeds from firstTunableSeed() up may be listed, looked into and tuned
// on.
namespace dravik::ocrtest {

constexpr qint64 countedSeedEnd()
{
  return 100000;
}
constexpr qint64 firstTunableSeed()
{
  return 1000000;
}

// What kind of screen line a code seed drew, for counting by kind.
enum class GeneratedKind {
  Statement,  // a line of code: declarations, conditions, calls, loops
  Shell,      // a command as typed in a terminal
  Prompt,     // a coloured shell prompt "user@host:path$ command"
  BuildLog,   // compiler, build tool and log output
  Path,       // paths and file listings
  Url,        // URLs and requests
  Version,    // version strings and package pins
  Network,    // host names ending in digits, addresses, ping output
  Config,     // settings files: key = value, JSON, YAML, environment
};
QString kindName(GeneratedKind kind);
const QList<GeneratedKind>& generatedKinds();

struct GeneratedCode {
  QList<SweepRun> runs;  // a prompt's parts coloured as a terminal colours them
  GeneratedKind kind = GeneratedKind::Statement;
  QString text() const;
};

// The line seed `seed` draws; the same on every machine and every run.
GeneratedCode generatedCode(qint64 seed);
// That line in one cell of the monospaced sweep, drawn as the sweep draws its lines.
SweepLine generatedCodeLine(qint64 seed, const QString& family, int pixelSize, bool dark);

// The single English line of UI text or prose seed `seed` draws: a sentence or label of an
// application's window with capitals, punctuation and digits.
QString generatedProseText(qint64 seed);
// The proportional families and the sizes the prose lines are drawn in.
const QStringList& generatedProseFamilies();
const QList<int>& generatedProseSizes();
// The seed's line in every proportional family, light and dark, at a size that turns with the
// seed, the family and the theme, so that a run of consecutive seeds draws every family and
// theme at every size.
QList<SweepLine> generatedProseLines(qint64 seed);

}  // namespace dravik::ocrtest

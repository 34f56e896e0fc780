#pragma once

#include "textsamples.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// Lines whose words start or end with the look-alikes "l", "I", "1", "O" and "0": code with
// camelCase names, and shell prompts drawn in the colours terminals give their parts.
namespace dravik::ocrtest {

// Code whose names begin or end with look-alikes ("loadOrders", "id1", "isOpen").
const QStringList& lookAlikeLines();
// More such lines, kept apart from lookAlikeLines so that a change tuned on those can be
// checked on text it was not tuned on.
const QStringList& lookAlikeHeldOutLines();
// More lines like lookAlikeLines, tuned on as they are, written later to widen that set.
const QStringList& lookAlikeWiderLines();
// Everyday code in Java, C#, TypeScript, C++, Rust, Go, Python and shell, where look-alikes meet
// beside each other: generics with capitalised types, numbers with prefixes and suffixes
// ("0x0F", "1000L", "0.5f"), acronyms inside names ("IOrder", "ServeHTTP"), names mixing digits
// and letters ("sha1", "v0"), string literals and comments.
const QStringList& lookAlikeEverydayLines();

// The monospaced families of monospacedFamilies() and the one editors use where Chinese is
// written, whose Latin cells are half a Chinese glyph wide.
const QStringList& lookAlikeFamilies();

// Every line in every family at `sizesPerLine` sizes of 12 to 15 pixels, on an editor's dark
// theme and a light one, as monospacedSamples.
QList<TextSample> lookAlikeSamples(int sizesPerLine, int themes);
QList<TextSample> lookAlikeHeldOutSamples(int sizesPerLine, int themes);
QList<TextSample> lookAlikeWiderSamples(int sizesPerLine, int themes);
QList<TextSample> lookAlikeEverydaySamples(int sizesPerLine, int themes);

// A shell's prompt and command on a near-black terminal, as "user@host:path$ command": the
// user and host in green, the path in blue (both bold where `bold`), the rest light grey, in
// the colours of one of the palettes terminals ship.
struct PromptSample {
  QString user;  // "user@host"
  QString path;
  QString command;
  QString family;
  int pixelSize = 14;
  int palette = 0;
  bool bold = false;

  QString text() const;
  QString describe() const;
};

// Prompts in every monospaced family of monospacedFamilies() at 13 to 15 pixels, each in
// `palettes` palettes, bold and regular taking turns; the held-out prompts are kept apart.
QList<PromptSample> promptSamples(int palettes);
QList<PromptSample> promptHeldOutSamples(int palettes);
// More prompts, tuned on, written later to widen that set.
QList<PromptSample> promptWiderSamples(int palettes);

// The prompt alone on a terminal-like picture with a margin around it.
QImage renderPrompt(const PromptSample& sample);

}  // namespace dravik::ocrtest

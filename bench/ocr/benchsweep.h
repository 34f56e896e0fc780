#pragma once

#include <QImage>
#include <QStringList>

namespace dravik::ocr {
class OcrEngine;
}

// Prints the look-alike sweep: for every monospaced font at every whole pixel size 11-16, light
// and dark, how many of its tuned lines and of its counted-only lines came back exactly as
// written, then the single lines of UI text and prose in proportional fonts. With
// BENCH_OCR_SHOW_MISREAD set the misread tuned lines are listed; the counted-only ones never are.
void printLookAlikeSweep(dravik::ocr::OcrEngine& engine);

// A 1920x1080 screen of an editor beside a terminal, as monospaced screens are: the sweep's lines
// in DejaVu Sans Mono 14 px on a dark pane and in Liberation Mono 13 px on a light one, coloured
// prompts included, for timing the reading of monospaced text, look-alikes and all.
QImage monospacedScreen();

// Only the single lines of UI text and prose, tuned and counted-only; the misread tuned ones are
// added to `wrong` when given.
void printProseLines(dravik::ocr::OcrEngine& engine, QStringList* wrong);

// Reads each line of the text file at `path` in every monospaced font of the sweep at every size,
// light and dark (BENCH_OCR_FAMILY and BENCH_OCR_SIZE narrow them), and lists the misread ones:
// lines of one's own, for finding what a font misreads without looking into the counted ones.
// A line "user@host:path$ command" is drawn as a terminal's coloured prompt.
void printLinesOfFile(dravik::ocr::OcrEngine& engine, const QString& path);

// Reads the generated code lines of seeds `from` to `to` (both included) in every cell of the
// sweep (BENCH_OCR_FAMILY and BENCH_OCR_SIZE narrow them) and prints how many came back exactly
// per (font, size, theme) cell, per font, size, theme and kind of line, and overall. With `list`
// it also lists the misread lines (and keeps their pictures in BENCH_OCR_SAVE_DIR when set),
// which only tunable seeds may do: the caller refuses counted ones.
void printGeneratedCode(dravik::ocr::OcrEngine& engine, qint64 from, qint64 to, bool list);

// The same for the generated single lines of UI text and prose, per (font, theme), per size and
// overall.
void printGeneratedProse(dravik::ocr::OcrEngine& engine, qint64 from, qint64 to, bool list);

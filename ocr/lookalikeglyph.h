#pragma once

#include <QString>

#include "ocr/linetext.h"

// Look-alikes of a monospaced line told by their glyphs as the line's own font draws them. The
// glyphs that fonts draw most alike ("l", "L", "1", "I", "|", "i", "!", "t"; "0", "O", "o", "e";
// "s", "S", "5", "$"; "." and ","; a quote, a backtick, a caret and typographic quotes) differ in
// a flag, a foot, a serif, a bar, a slant or a top a pixel higher, which a recogniser
// trained on many fonts weighs against the word around them, and the word cannot tell "db01"
// from "db0l". A screen shows the fonts its machine has: the line's letters that no reading
// doubts ("a", "n", "s") tell which installed monospaced font draws it, at which size (its cells'
// width is the font's advance) and where its baseline stands; each look-alike's cell is then laid
// over that font's drawings, regular and bold, of each of its look-alikes, and the one it matches
// best, clearly better than the others and in the pixels where it differs from the one read, is
// what is written. Where the two differ in a few pixels that the glyph's place in a pixel moves
// as much, the glyph's own measure decides: a one's foot to the left of its stem, where the
// font's small l ends without one, and a ring's width, where the font draws its zero without a
// mark, each measured alike on the cell and on the font's drawings. Where no installed font
// draws the line's letters as they stand, or the cell matches two look-alikes alike, the
// reading stands.
namespace dravik::ocr {

// `text` is a monospaced line's written text, standing on the cells `cells` gives (from
// composeLineText) over the crop `ink`. Changes only look-alikes, one for another of its kind.
void lookAlikesByTheirFonts(QString* text, const LineInk& ink, const LineCells& cells);

// The advance of the installed monospaced font, of those whose advance is about `pitch`, that
// draws the glyphs `text` reads (one a cell, a look-alike as any glyph of its kind) closest as
// the cells whose left edges `left` gives hold them, where the middle of the cells with ink lies
// over its drawings as closely as a monospaced line's letters do; 0 where none does or fonts
// cannot be drawn. A line too short for its places to tell its grid is told by its glyphs; a
// proportional font's letters lie further off, and the ink a drawing has above or below the
// line's rows counts against it (a monospaced font whose advance is a wide proportional glyph's
// draws it taller). A letter whose case is in doubt ("W" for "w") lies over either case.
double monospacedFontAdvance(const QString& text, const QList<double>& left, double pitch,
                             const LineInk& ink);

}  // namespace dravik::ocr

#pragma once

#include <QList>
#include <QString>

#include "ocr/linetext.h"

namespace dravik::ocr {

// Look-alike characters of a monospaced line told apart by where their ink stands in the line,
// each glyph's ink taken at its own contrast (a prompt draws its parts in colours of their own)
// and measured against letters of the same line whose height is not in doubt: small letters whose
// capitals are the same shape drawn larger ("c", "o", "s", "w") take the case their height shows,
// an "l" reaching above the digits' height is a letter and a "1" or "l" only as tall as the digits
// is a digit (where the line's small letters reach higher), a "1" as tall as the line's ascenders
// without a flag is an "l" and an "l" shorter than them or with a flag a "1" (as is a stem on a
// foot to the left where the line's "l"s end without one), an "O" whose top row shows background
// between two stems is a "U", an "S" reaching beyond the capitals at both ends, or an "S" or "s"
// with a thin stroke out of it above and below or down through it, apart from its arcs inside a
// counter, is a dollar sign (any other takes the case its height shows), a "k" with an arm above
// the small letters' height is a capital, a "v" or "-" that is a short wave clear of the baseline
// is a tilde, and a round glyph with a dot or slash inside is a zero (and so is a closed ring
// drawn so read as an "@" that reaches no lower than the baseline), one without it a letter where
// the line's zeros have one; an "L" whose top holds a serif to the left of its stem alone, or
// whose foot leaves the corner under its stem open, is an "l", and an "l" whose plain stem stands
// on a foot running out to its right alone is an "L"; a stem broken low, if only by a row its
// anti-aliasing covers by less than half, is an exclamation mark, and a prime drawn as the line's
// quotes is a quote. A neighbour's stroke reaching into a cell's outer column is no part of its
// glyph. `cells` gives the cell of each character of `text` (-1 for spaces and marks), on the grid
// `origin` + k * `pitch`. Changes nothing where the crop's pixels are not known or the line has
// too few letters to measure against.
void glyphsAsWritten(QString* text, const QList<int>& cells, double origin, double pitch,
                     const LineInk& ink);

// Whether the cell `cell` of the grid `origin` + k * `pitch` holds a zero drawn with a dot or a
// slash, whatever glyph the recogniser read there or none: a closed ring with a mark inside,
// which no letter, digit or mark of another kind is.
bool zeroInCell(const LineInk& ink, double origin, double pitch, int cell);

}  // namespace dravik::ocr

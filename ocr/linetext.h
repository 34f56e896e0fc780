#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

namespace dravik::ocr {

// One character the recogniser read, and where: the centre of the time step that emitted it, in
// source pixels from the left edge of the line's box.
struct PlacedChar {
  QString text;
  float x = 0.0f;
};

// Where a line crop holds ink, column by column: a column has ink when one of its pixels stands
// out from the background (the commonest grey on the crop's edge) by a good part of the crop's
// strongest contrast. `height` is the number of rows from the first to the last row with ink; 0
// when the crop holds no ink at all.
struct LineInk {
  std::vector<uint8_t> columns;
  int height = 0;
};
LineInk lineInk(const uint32_t* pixels, int stride, const QRect& box);

// The chosen form of the characters of one line: full-width punctuation, letters and digits
// whose nearest neighbours are Latin letters, digits or ASCII symbols (and no CJK character)
// become their ASCII forms; inside Chinese text they stay as read.
void punctuationAsWritten(QList<PlacedChar>* chars);

// The widest run of empty columns between each two neighbouring characters: entry k is the gap
// between chars[k] and chars[k + 1] (0 when they touch). A run belongs to the two characters
// on either side of its middle, so a character seen a little off its ink does not take its
// neighbour's gap.
QList<int> inkGaps(const QList<PlacedChar>& chars, const LineInk& ink);

// Whether a line has a place where Latin text meets CJK text.
enum class ScriptChange { Absent, Present };

// The width from which an empty run between two characters is a word space, from the line's
// own ink height and the spread of its gaps.
double wordGapThreshold(const QList<int>& gaps, int inkHeight,
                        ScriptChange beside = ScriptChange::Absent);

// The line's text as written: the characters in their chosen form, with one space wherever two
// characters that are not both CJK stand further apart than the line's word-gap threshold. A
// space the recogniser read itself is kept; nothing is added next to one, at the ends, or next
// to full-width punctuation (its width is part of the glyph).
QString composeLineText(QList<PlacedChar> chars, const LineInk& ink);

// Whether a character is written in CJK text: ideographs, kana, hangul, CJK punctuation and
// full-width forms.
bool isCjk(const QString& ch);

}  // namespace dravik::ocr

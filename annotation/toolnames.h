#pragma once

#include "core/defaultpalette.h"
#include "annotation/tooltype.h"

#include <QString>

namespace dravik {

// Head style of an arrow; every shape carries one and stores it by name.
enum ArrowStyle : int {
  ArrowStandard = 0,
  ArrowWedge = 1,
  ArrowWedgeOutline = 2,
  ArrowLineOnly = 3,
  ArrowDouble = 4,
};

// Numbering style of the sequence badges.
enum NumberType : int {
  NumberArabic = 0,
  NumberUpperLetter = 1,
  NumberLowerLetter = 2,
  NumberChinese = 3,
  NumberRomanUpper = 4,
  NumberRomanLower = 5,
};

// Whether the highlighter draws free strokes or boxes.
enum MarkerMode : int {
  MarkerFreehand = 0,
  MarkerBox = 1,
};

// Look of a text box.
enum TextStyle : int {
  TextStandard = 0,
  TextBorder = 1,
  TextBackground = 2,
  TextRoundBackground = 3,
};

// What the mosaic kinds do to the pixels under them.
enum MosaicMode : int {
  MosaicPixelate = 0,
  MosaicBlur = 1,
};

// How the smart eraser fills a box.
enum EraseSolver : int {
  EraseAuto = 0,
  EraseSmooth = 1,
  EraseTexture = 2,
  EraseWholeBox = 3,
};

// One row of a name table: an enum value and the stable name it is stored under.
struct NameTableRow {
  qint32 value;
  const char* name;
};

// Value to name: an empty text for a value outside the table (the erase solver gives "auto").
QString toolTypeName(ToolType type);
QString arrowStyleName(int value);
QString numberTypeName(int value);
QString markerModeName(int value);
QString textStyleName(int value);
QString mosaicModeName(int value);
QString eraseSolverName(int value);

// Name to value. Matching is exact and case-sensitive; the first matching row wins.
ToolType toolTypeFromName(const QString& name, bool* ok = nullptr);
ArrowStyle arrowStyleFromName(const QString& name, ArrowStyle fallback);
NumberType numberTypeFromName(const QString& name, NumberType fallback);
TextStyle textStyleFromName(const QString& name, TextStyle fallback);
MosaicMode mosaicModeFromName(const QString& name, MosaicMode fallback);
EraseSolver eraseSolverFromName(const QString& name, EraseSolver fallback);

// An edge shade of a hex colour for swatches and previews: dark colours are lightened by 28 %,
// the others darkened to 70 %. Anything that is not a 3- or 6-digit hex colour comes back as is.
QString contrastShadeColor(const QString& color);

}  // namespace dravik

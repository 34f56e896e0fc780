/*
 * Translates between the enum values of the annotation model and their stored names, and derives
 * an edge shade from a hex colour. Each enum has one table that serves both directions through the
 * shared search templates, so a new value needs one row here beside its enumerator. Unknown input
 * gives an empty name, the caller's fallback or another fixed default, not an error.
 */
#include "annotation/toolnames.h"

#include "annotation/shapecolors.h"

#include <cmath>
#include <iterator>

namespace dravik {
namespace {

// The rows hold plain numbers that are cast to the enum, so they must be kept equal to the
// enumerators by hand. Changing a name makes values stored under the old one unreadable.
const NameTableRow kToolRows[] = {
    {0, "none"},        {1, "rect"},
    {2, "circle"},      {3, "line"},
    {4, "arrow"},       {5, "pen"},
    {6, "marker"},      {7, "eraser"},
    {8, "sequence"},    {9, "mosaic"},
    {10, "mosaic_pen"}, {11, "smart_erase"},
    {12, "spotlight"},  {13, "watermark"},
    {14, "magnifier"},  {15, "text"},
    {16, "ocr"},        {17, "ai_vision"},
    {18, "record"},     {19, "undo"},
    {20, "redo"},       {21, "cancel"},
    {22, "save"},       {23, "copy"},
    {24, "pin"},        {25, "long_screenshot"},
    {26, "cloud"},
};
const NameTableRow kArrowRows[] = {
    {0, "standard"}, {1, "wedge"}, {2, "wedge_outline"}, {3, "line"}, {4, "double"}};
const NameTableRow kNumberRows[] = {{0, "arabic"},  {1, "upper_letter"}, {2, "lower_letter"},
                                    {3, "chinese"}, {4, "roman_upper"},  {5, "roman_lower"}};
const NameTableRow kMarkerRows[] = {{0, "freehand"}, {1, "rect"}};
const NameTableRow kTextRows[] = {
    {0, "standard"}, {1, "border"}, {2, "background"}, {3, "round_bg"}};
const NameTableRow kMosaicRows[] = {{0, "mosaic"}, {1, "blur"}};
const NameTableRow kEraseRows[] = {{0, "auto"}, {1, "smooth"}, {2, "texture"}, {3, "wholeBox"}};

template <size_t N>
QString nameOf(const NameTableRow (&rows)[N], int value)
{
  for (const NameTableRow& row : rows) {
    if (row.value == value) return QString::fromLatin1(row.name);
  }
  return QString();
}

// On a miss the value is left untouched, so callers must go by the returned flag.
template <size_t N>
bool valueOf(const NameTableRow (&rows)[N], const QString& name, int* value)
{
  for (const NameTableRow& row : rows) {
    if (name == QLatin1String(row.name)) {
      *value = row.value;
      return true;
    }
  }
  return false;
}

template <typename E, size_t N>
E lookup(const NameTableRow (&rows)[N], const QString& name, E fallback)
{
  int v = 0;
  return valueOf(rows, name, &v) ? static_cast<E>(v) : fallback;
}

}  // namespace

QString toolTypeName(ToolType type)
{
  return nameOf(kToolRows, type);
}
QString arrowStyleName(int value)
{
  return nameOf(kArrowRows, value);
}
QString numberTypeName(int value)
{
  return nameOf(kNumberRows, value);
}
QString markerModeName(int value)
{
  return nameOf(kMarkerRows, value);
}
QString textStyleName(int value)
{
  return nameOf(kTextRows, value);
}
QString mosaicModeName(int value)
{
  return nameOf(kMosaicRows, value);
}

QString eraseSolverName(int value)
{
  const QString name = nameOf(kEraseRows, value);
  // An unknown solver is written as a name that eraseSolverFromName() can read back.
  return name.isEmpty() ? QStringLiteral("auto") : name;
}

ToolType toolTypeFromName(const QString& name, bool* ok)
{
  int v = 0;
  const bool found = valueOf(kToolRows, name, &v);
  // Both the name "none" and an unknown name return ToolNone; only this flag tells them apart.
  if (ok) *ok = found;
  return found ? static_cast<ToolType>(v) : ToolNone;
}

ArrowStyle arrowStyleFromName(const QString& name, ArrowStyle fallback)
{
  return lookup(kArrowRows, name, fallback);
}
NumberType numberTypeFromName(const QString& name, NumberType fallback)
{
  return lookup(kNumberRows, name, fallback);
}
TextStyle textStyleFromName(const QString& name, TextStyle fallback)
{
  return lookup(kTextRows, name, fallback);
}
MosaicMode mosaicModeFromName(const QString& name, MosaicMode fallback)
{
  return lookup(kMosaicRows, name, fallback);
}
EraseSolver eraseSolverFromName(const QString& name, EraseSolver fallback)
{
  return lookup(kEraseRows, name, fallback);
}

QString contrastShadeColor(const QString& color)
{
  QString hex = color.startsWith(QLatin1Char('#')) ? color.mid(1) : color;
  if (hex.size() == 3) {
    QString doubled;
    // Short form: "1af" becomes "11aaff".
    for (QChar c : hex) doubled += QString(2, c);
    hex = doubled;
  }
  if (hex.size() < 6) return color;
  int r = 0, g = 0, b = 0;
  if (!parseHexDigits(QStringView(hex).mid(0, 2), &r) ||
      !parseHexDigits(QStringView(hex).mid(2, 2), &g) ||
      !parseHexDigits(QStringView(hex).mid(4, 2), &b))
    return color;
  // The brightness of the whole colour picks one direction for all three channels. Pure blue has
  // 0.114 * 255 = 29, below 60, so #0000ff is lightened to #4747ff; #c8c8c8 has 200 and is
  // darkened to #8c8c8c.
  const double y = 0.299 * r + 0.587 * g + 0.114 * b;
  auto shade = [y](int c) {
    const double v = y < 60 ? c + (255 - c) * 0.28 : c * 0.7;
    return static_cast<int>(std::lround(v));
  };
  return QStringLiteral("#%1%2%3")
      .arg(shade(r), 2, 16, QLatin1Char('0'))
      .arg(shade(g), 2, 16, QLatin1Char('0'))
      .arg(shade(b), 2, 16, QLatin1Char('0'));
}

}  // namespace dravik

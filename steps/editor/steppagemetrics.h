#pragma once

// The arithmetic behind the guide editor's page previews, its text panel and its export file
// names, kept apart from the widgets so it can be checked with numbers.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QRectF;

namespace dravik::ui::steppage {

// Preview window sheet: the canvas width less 80, kept within 380..860; scale is width / 860.
double previewPageWidth(double canvasWidth);

struct PreviewMetrics {
  double pageWidth = 0;
  double scale = 1;
  double margin = 0;
  double contentWidth = 0;
  QFont documentTitleFont;
  QFont stepTitleFont;
  QFont bodyFont;
  QFont countFont;
  QFont calloutLabelFont;
  QFont badgeFont;
};
PreviewMetrics previewMetrics(double canvasWidth, const QFont& base);

// A font of the base family at max(minimum, size) pixels, rounded half away from zero.
QFont scaledFont(const QFont& base, double size, double minimum, bool bold);

// The note card shrinks its scale by 0.9 per try, never below 0.55, at most six times, while
// its content does not fit the available height.
double shrinkNoteScale(double scale);
double fitNoteScale(double availableHeight, const std::function<double(double scale)>& cardHeight);
// The card's width: the natural width kept within 320..min(620, available); the upper bound
// wins when less than 320 is available.
double noteCardWidth(double naturalWidth, double availableWidth);

// Cover preview page: A-series portrait within the widget less 88 x 60, at most 640 wide;
// 0 when it would be narrower than 140 (only the backdrop is painted then).
double coverPageWidth(double widgetWidth, double widgetHeight);

double measureTextHeight(const QFont& font, double width, const QString& text);
void drawTextBlock(QPainter& painter, const QFont& font, const QColor& colour, const QRectF& rect,
                   const QString& text, int maxLines);
double widestLineWidth(const QFont& font, const QString& text);
QColor coverAccentColor(const QString& name);

// Text panel height: 172..max(172, window height - 300) while dragged; a stored height is read
// back within 172..420, 200 when none is stored.
int clampTextPanelHeight(int height, int windowHeight);
int storedTextPanelHeight(bool present, int value);

// "<title>.<ext>" from the document title: trimmed, characters a file name cannot hold turned
// into "-", at most 80 characters, "steps" when nothing is left.
QString suggestedExportName(const QString& title, const QString& extension);

// A reordered id list is usable only when it holds every current id exactly once.
bool isPermutation(const QStringList& ids, const QStringList& current);

}  // namespace dravik::ui::steppage

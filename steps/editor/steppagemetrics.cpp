/*
 * Stateless helpers that turn widget sizes, fonts and strings into page widths, scales, text
 * heights, panel heights and file names. The previews first ask for a width or scale, then build
 * fonts with scaledFont, measure with measureTextHeight and paint with drawTextBlock. Measuring
 * and drawing both wrap at word boundaries, so a rectangle sized by the first suits the second as
 * long as font and width are the same.
 */
#include "steps/editor/steppagemetrics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace dravik::ui::steppage {

double previewPageWidth(double canvasWidth)
{
  return std::clamp(canvasWidth - 80.0, 380.0, 860.0);
}

QFont scaledFont(const QFont& base, double size, double minimum, bool bold)
{
  // The outer max(1, ...) keeps the pixel size positive even if both size and minimum are 0, since
  // setPixelSize needs a value above 0.
  QFont f = base;
  f.setPixelSize(std::max(1, int(std::lround(std::max(minimum, size)))));
  f.setBold(bold);
  return f;
}

PreviewMetrics previewMetrics(double canvasWidth, const QFont& base)
{
  // A canvas of 510 gives a page of 430, scale 0.5, margin 28 and content width 374. The document
  // title becomes 13 px, while the body would be 6.5 px and is held at 9.
  PreviewMetrics m;
  m.pageWidth = previewPageWidth(canvasWidth);
  m.scale = m.pageWidth / 860.0;
  m.margin = 56 * m.scale;
  m.contentWidth = m.pageWidth - 2 * m.margin;
  const double s = m.scale;
  m.documentTitleFont = scaledFont(base, 26 * s, 12, true);
  m.stepTitleFont = scaledFont(base, 16 * s, 10, true);
  m.bodyFont = scaledFont(base, 13 * s, 9, false);
  m.countFont = scaledFont(base, 11.5 * s, 8, false);
  m.calloutLabelFont = scaledFont(base, 11 * s, 8, true);
  m.badgeFont = scaledFont(base, 12 * s, 8, true);
  return m;
}

double shrinkNoteScale(double scale)
{
  return std::max(0.55, 0.9 * scale);
}

double fitNoteScale(double availableHeight, const std::function<double(double)>& cardHeight)
{
  double scale = 1.0;
  // The tried scales are 1, 0.9, 0.81, 0.729, 0.656 and 0.59; a sixth miss returns 0.55
  // unmeasured, so the caller must cope with a card that is still too tall.
  for (int i = 0; i < 6 && availableHeight < cardHeight(scale); ++i) scale = shrinkNoteScale(scale);
  return scale;
}

double noteCardWidth(double naturalWidth, double availableWidth)
{
  const double upper = std::min(620.0, availableWidth);
  // Not std::clamp, which is undefined when the upper bound falls below 320.
  return std::min(std::max(naturalWidth, 320.0), upper);
}

double coverPageWidth(double widgetWidth, double widgetHeight)
{
  const double aw = widgetWidth - 88;
  const double ah = widgetHeight - 60;
  if (aw < 140 || ah < 140) return 0;
  const double w = std::min({aw, ah / 1.4142, 640.0});
  // The second check is needed because a free height of 140 passes the first one but gives a width
  // of only 99.
  return w < 140 ? 0 : w;
}

double measureTextHeight(const QFont& font, double width, const QString& text)
{
  if (text.isEmpty() || width <= 0) return 0;
  return QFontMetricsF(font)
      .boundingRect(QRectF(0, 0, width, 1000000), Qt::TextWordWrap | Qt::AlignLeft, text)
      .height();
}

void drawTextBlock(QPainter& painter, const QFont& font, const QColor& colour, const QRectF& rect,
                   const QString& text, int maxLines)
{
  if (text.isEmpty() || rect.width() <= 0 || rect.height() <= 0) return;
  QRectF r = rect;
  // A maxLines of 0 means no line limit. Surplus lines are cut off by the clip, not elided.
  if (maxLines >= 1)
    r.setHeight(std::min(r.height(), maxLines * QFontMetricsF(font).lineSpacing()));
  painter.save();
  painter.setFont(font);
  painter.setPen(colour);
  painter.setClipRect(r, Qt::IntersectClip);
  painter.drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
  painter.restore();
}

double widestLineWidth(const QFont& font, const QString& text)
{
  if (text.isEmpty()) return 0;
  const QFontMetricsF fm(font);
  double widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, fm.horizontalAdvance(line));
  return widest;
}

QColor coverAccentColor(const QString& name)
{
  const QColor c(name);
  return c.isValid() ? c : QColor(0, 125, 255);
}

int clampTextPanelHeight(int height, int windowHeight)
{
  // The inner max keeps the upper bound from dropping below 172 in windows lower than 472, which
  // std::clamp does not allow.
  return std::clamp(height, 172, std::max(172, windowHeight - 300));
}

int storedTextPanelHeight(bool present, int value)
{
  return present ? std::clamp(value, 172, 420) : 200;
}

QString suggestedExportName(const QString& title, const QString& extension)
{
  QString name = title.trimmed();
  static const QString kForbidden = QStringLiteral("/\\:*?\"<>|");
  for (QChar& c : name)
    if (kForbidden.contains(c)) c = QLatin1Char('-');
  name = name.isEmpty() ? QStringLiteral("steps") : name.left(80);
  return name + QLatin1Char('.') + extension;
}

bool isPermutation(const QStringList& ids, const QStringList& current)
{
  if (ids.size() != current.size()) return false;
  const QSet<QString> wanted(current.begin(), current.end());
  QSet<QString> seen;
  // With equal sizes, known ids and no repeats, nothing can be left out. A current list that
  // itself holds a duplicate matches nothing.
  for (const QString& id : ids) {
    if (!wanted.contains(id) || seen.contains(id)) return false;
    seen.insert(id);
  }
  return true;
}

}  // namespace dravik::ui::steppage

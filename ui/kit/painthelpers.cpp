/*
 * Holds the shared painting routines for shadows, panel frames and rounded regions, and answers
 * whether windows are composited. That answer comes from a watch installed through
 * setCompositorWatch if there is one, otherwise from a platform watch created on first use. Both
 * are held in QPointers, so a destroyed watch reads as null and the next call falls back or
 * creates another.
 */
#include "ui/kit/painthelpers.h"

#include "platform/factories.h"
#include "platform/icompositorwatch.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

void paintSoftShadow(QPainter* painter, const QRectF& rect, double radius, double blur,
                     double offsetY, const QColor& color)
{
  if (blur <= 0 || color.alpha() == 0) return;
  const double half = blur / 2;
  const double layerAlpha = std::min(1.0, double(float(color.alphaF()) / 12.0f) * 1.3);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  QColor layer = color;
  layer.setAlphaF(float(layerAlpha));
  painter->setBrush(layer);
  // Twelve nested rectangles shrink towards the shape, and their overlap builds up the opacity.
  // With blur 24 they grow by 12, 11, down to 1 pixel; colour alpha 0.24 gives 0.026 per layer,
  // about 0.27 where all overlap.
  for (int i = 0; i < 12; ++i) {
    const double grow = half * (1.0 - i / 12.0);
    const QRectF r = rect.translated(0, offsetY).adjusted(-grow, -grow, grow, grow);
    painter->drawRoundedRect(r, radius + grow, radius + grow);
  }
  painter->restore();
}

void paintPanelFrame(QPainter* painter, const QRectF& rect, const Theme& theme)
{
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setBrush(theme.toolPanel);
  painter->setPen(QPen(theme.toolPanelBorder, 0.5));
  // Insetting by half the 0.5 pen keeps the border inside rect.
  painter->drawRoundedRect(rect.adjusted(0.25, 0.25, -0.25, -0.25), 12, 12);
  painter->restore();
}

QRegion roundedRectRegion(const QRect& rect, int radius)
{
  if (radius <= 0 || rect.width() < 2 * radius || rect.height() < 2 * radius)
    return QRegion(rect);
  QRegion region(rect.adjusted(0, radius, 0, -radius));
  const double r = radius;
  for (int row = 0; row < radius; ++row) {
    // Measured at the pixel row's centre: radius 8, row 0 gives dy 7.5 and an inset of 5.
    const double dy = r - (row + 0.5);
    const int inset = int(std::lround(r - std::sqrt(std::max(0.0, r * r - dy * dy))));
    const int width = rect.width() - 2 * inset;
    region += QRect(rect.left() + inset, rect.top() + row, width, 1);
    // QRect::bottom() is the last row inside the rectangle, so this mirrors the top row exactly.
    region += QRect(rect.left() + inset, rect.bottom() - row, width, 1);
  }
  return region;
}

namespace {

QPointer<platform::ICompositorWatch>& installedWatch()
{
  static QPointer<platform::ICompositorWatch> watch;
  return watch;
}

QPointer<platform::ICompositorWatch>& platformWatch()
{
  static QPointer<platform::ICompositorWatch> watch;
  return watch;
}

}  // namespace

platform::ICompositorWatch* compositorWatch()
{
  if (installedWatch()) return installedWatch();
  if (!platformWatch()) {
    // The application owns it, so that its connection to the window system closes before the
    // application's own does.
    platformWatch() = platform::createCompositorWatch(QCoreApplication::instance()).release();
  }
  return platformWatch();
}

void setCompositorWatch(platform::ICompositorWatch* watch)
{
  // Ownership stays with the caller; null brings back the platform watch.
  installedWatch() = watch;
}

bool windowsAreComposited(const QWidget*)
{
  return compositorWatch()->isComposited();
}

}  // namespace dravik::ui

#pragma once

// Paint helpers shared by menus, dialog hosts, tool bars and previews.

#include "ui/kit/theme.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QRegion>

class QWidget;

namespace dravik::platform {
class ICompositorWatch;
}

namespace dravik::ui {

// A soft shadow under a rounded rectangle: twelve stacked layers fading over half the blur
// distance. Paints nothing for blur <= 0 or a transparent colour.
void paintSoftShadow(QPainter* painter, const QRectF& rect, double radius, double blur,
                     double offsetY, const QColor& color);

// The floating tool panel frame: theme toolPanel fill, 0.5-pixel toolPanelBorder outline.
void paintPanelFrame(QPainter* painter, const QRectF& rect, const Theme& theme);

// The pixels of a rectangle with rounded corners of `radius`, built row by row from the circle
// so that the corner steps are symmetric and no pixel that an anti-aliased rounded rectangle of
// that radius paints fully opaque is left out: the shape of a window whose corners no
// compositor blends.
QRegion roundedRectRegion(const QRect& rect, int radius);

// Whether translucent window pixels are blended with what is below them. On X11 that takes a
// compositing manager; without one they show black. Other window systems always compose.
bool windowsAreComposited(const QWidget* widget);

// The process's compositor watch, which tells windows with a translucent margin when a
// compositing manager starts or stops: the platform's, made on first use and kept for the
// application's life, or the one a test installed with setCompositorWatch (not owned; null goes
// back to the platform's).
platform::ICompositorWatch* compositorWatch();
void setCompositorWatch(platform::ICompositorWatch* watch);

}  // namespace dravik::ui

#pragma once

// Paint helpers shared by menus, dialog hosts, tool bars and previews.

#include "ui/kit/theme.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

class QWidget;

namespace dravik::ui {

// A soft shadow under a rounded rectangle: twelve stacked layers fading over half the blur
// distance. Paints nothing for blur <= 0 or a transparent colour.
void paintSoftShadow(QPainter* painter, const QRectF& rect, double radius, double blur,
                     double offsetY, const QColor& color);

// The floating tool panel frame: theme toolPanel fill, 0.5-pixel toolPanelBorder outline.
void paintPanelFrame(QPainter* painter, const QRectF& rect, const Theme& theme);

// Whether translucent window pixels are blended with what is below them. On X11 that takes a
// compositing manager; without one they show black. Other window systems always compose.
bool windowsAreComposited(const QWidget* widget);

}  // namespace dravik::ui

#include "ui/kit/painthelpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <qpa/qplatformnativeinterface.h>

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
  painter->drawRoundedRect(rect.adjusted(0.25, 0.25, -0.25, -0.25), 12, 12);
  painter->restore();
}

bool windowsAreComposited(const QWidget* widget)
{
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    return true;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
  if (!native || !screen)
    return true;
  return native->nativeResourceForScreen("compositingenabled", screen) != nullptr;
}

}  // namespace dravik::ui

/*
 * Draws one image in a widget and turns wheel, pinch, mouse, key and menu input into a zoom factor
 * and a pan offset. Zoom requests end in zoomAbout() or fitToWindow(), which set m_zoom, m_offset
 * and m_fitMode together and then call changed() to repaint and notify the owner. The scale is not
 * cached: fitScale() derives it from the current widget and image sizes, and the drawn rectangle
 * and the percentage follow from it. clampOffset() bounds the pan after a zoom, a drag or a
 * resize.
 */
#include "history/window/zoomview.h"

#include "annotation/wheelsteps.h"
#include "core/keycombo.h"
#include "ui/kit/menupanel.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QNativeGestureEvent>
#include <QPainter>

#include <cmath>

namespace dravik::ui {

ZoomView::ZoomView(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme)
{
  // Without tracking, move events arrive only while a button is down, and the badge could not
  // light up on hover.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_AcceptTouchEvents, false);
}

ZoomView::~ZoomView() = default;

// Call this once zoom and offset are final, because the callback runs at once and may read them
// back.
void ZoomView::changed()
{
  update();
  if (onZoomChanged) onZoomChanged();
}

void ZoomView::setImage(const QImage& image, bool keepView)
{
  m_image = image;
  // With a ratio of 1 the scale arithmetic works in raw image pixels; logical size is handled
  // apart, by logicalSize().
  m_image.setDevicePixelRatio(1.0);
  if (!keepView) {
    m_fitMode = true;
    m_zoom = 1.0;
    m_offset = {};
  } else {
    // The kept zoom is a factor on the fit scale, so an image of another size may show at another
    // percentage and need a tighter pan limit.
    clampOffset();
  }
  changed();
}

void ZoomView::clear()
{
  m_image = QImage();
  update();
}

void ZoomView::setPlaceholderText(const QString& text)
{
  m_placeholder = text;
  update();
}

void ZoomView::setLogicalSize(const QSize& size)
{
  m_logicalSize = size;
  update();
}

void ZoomView::setFitUpscale(bool on)
{
  m_fitUpscale = on;
  update();
}

void ZoomView::setZoomBadgeVisible(bool visible)
{
  m_badgeVisible = visible;
  update();
}

void ZoomView::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

void ZoomView::setZoomEnabled(bool on)
{
  m_zoomEnabled = on;
  // Return to the fitted view now, since zoomAbout() refuses to change the zoom while it is
  // disabled.
  if (!on) fitToWindow();
}

QSize ZoomView::logicalSize() const
{
  if (m_logicalSize.isValid() && !m_logicalSize.isEmpty()) return m_logicalSize;
  return m_image.size();
}

// Widget pixels per image pixel at which the image fits with 12 pixels free on each side. The fit
// is found in logical size and then converted: an image 2000 wide with logical width 1000 in a
// view 524 wide gives s = 500 / 1000 = 0.5 and returns 0.5 * 1000 / 2000 = 0.25, if width is the
// tighter side. A missing image or a tiny view gives 1.0, which keeps callers from dividing by
// zero.
double ZoomView::fitScale() const
{
  const QSize l = logicalSize();
  if (m_image.isNull() || width() < 8 || height() < 8 || l.isEmpty()) return 1.0;
  double s = std::min((width() - 24.0) / l.width(), (height() - 24.0) / l.height());
  if (!m_fitUpscale) s = std::min(s, 1.0);
  return s * l.width() / std::max(1, m_image.width());
}

// The zoom as the user reads it, where 1.0 is one widget pixel per logical pixel. For the image in
// the fitScale() example it is 0.25 * 2000 / 1000 = 0.5, shown as 50%.
double ZoomView::relativeZoom() const
{
  const QSize l = logicalSize();
  if (m_image.isNull() || l.width() <= 0) return 1.0;
  return effectiveScale() * m_image.width() / l.width();
}

QRectF ZoomView::imageRect() const
{
  const double s = effectiveScale();
  const QSizeF size(m_image.width() * s, m_image.height() * s);
  const QPointF c = QPointF(width() / 2.0, height() / 2.0) + m_offset;
  return QRectF(c - QPointF(size.width() / 2, size.height() / 2), size);
}

void ZoomView::clampOffset()
{
  if (m_image.isNull()) return;
  const double s = effectiveScale();
  const auto clampAxis = [](double offset, double extent, double view) {
    // An axis that fits entirely stays centred.
    if (extent <= view) return 0.0;
    // Half the overhang brings the image edge to the view edge, and 40 more pixels let it come
    // slightly inside. An extent of 1000 in a view of 600 allows offsets from -240 to 240.
    const double limit = (extent - view) / 2 + 40;
    return std::clamp(offset, -limit, limit);
  };
  m_offset.setX(clampAxis(m_offset.x(), m_image.width() * s, width()));
  m_offset.setY(clampAxis(m_offset.y(), m_image.height() * s, height()));
}

void ZoomView::fitToWindow()
{
  m_fitMode = true;
  m_zoom = 1.0;
  m_offset = {};
  changed();
}

void ZoomView::actualSize()
{
  if (m_zoomEnabled) zoomTo(1.0, QPointF(width() / 2.0, height() / 2.0));
}

void ZoomView::zoomBy(double factor)
{
  zoomAbout(QPointF(width() / 2.0, height() / 2.0), factor);
}

// Turns an absolute level into the factor zoomAbout() expects: going from 0.5 to 2.0 is a factor
// of 4.
void ZoomView::zoomTo(double relative, const QPointF& anchor)
{
  const double current = relativeZoom();
  if (m_image.isNull() || relative <= 0 || current <= 0) return;
  zoomAbout(anchor, relative / current);
}

void ZoomView::zoomAbout(const QPointF& anchor, double factor)
{
  if (!m_zoomEnabled || m_image.isNull() || factor <= 0) return;
  const double old = effectiveScale();
  const double fit = fitScale();
  const double d = m_image.width() / std::max(1.0, double(logicalSize().width()));
  // The limits of 5% and 800% apply to the relative zoom, which is fit * zoom * d, so they are
  // divided by fit * d to bound m_zoom. With fit 0.25 and d 2, m_zoom may run from 0.1 to 16.
  const double zoom = std::clamp(m_zoom * factor, 0.05 / (fit * d), 8.0 / (fit * d));
  const QPointF a = anchor - QPointF(width() / 2.0, height() / 2.0);
  // Keeps the image point under the anchor in place. Both a and the offset are measured from the
  // view centre: with a = 100, offset 0 and a doubled scale, the new offset is 100 - 100 * 2 =
  // -100. clampOffset() may still shift the result.
  m_offset = a - (a - m_offset) * (fit * zoom / old);
  m_zoom = zoom;
  // Landing back on the fit scale re-enters fit mode and recentres the image.
  m_fitMode = std::abs(m_zoom - 1.0) < 0.001;
  if (m_fitMode) m_offset = {};
  clampOffset();
  changed();
}

QRectF ZoomView::badgeRect() const
{
  return QRectF(width() - 78, height() - 42, 64, 28);
}

void ZoomView::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (m_image.isNull()) {
    if (!m_placeholder.isEmpty()) {
      p.setPen(m_theme.studioTextSecondary);
      p.drawText(rect(), Qt::AlignCenter, m_placeholder);
    }
    return;
  }
  const double d = m_image.width() / std::max(1.0, double(logicalSize().width()));
  // Below 300% the image is smoothed; from there on, hard pixel edges are shown.
  p.setRenderHint(QPainter::SmoothPixmapTransform, effectiveScale() * d < 3.0);
  p.drawImage(imageRect(), m_image);
  if (!m_badgeVisible) return;
  const QRectF badge = badgeRect();
  p.setPen(QPen(m_theme.cardBorder, 1));
  p.setBrush(m_badgeHover ? m_theme.controlHover : withAlpha(m_theme.card, 0.92));
  p.drawRoundedRect(badge, 14, 14);
  QFont f = font();
  f.setPixelSize(12);
  f.setWeight(QFont::DemiBold);
  p.setFont(f);
  p.setPen(m_theme.studioText);
  p.drawText(badge, Qt::AlignCenter,
             QStringLiteral("%1%").arg(std::lround(relativeZoom() * 100)));
}

void ZoomView::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  // m_zoom is relative to the fit scale, so a resize alone changes the effective scale, the pan
  // limits and the percentage.
  clampOffset();
  if (onZoomChanged) onZoomChanged();
}

void ZoomView::wheelEvent(QWheelEvent* event)
{
  const double steps = wheelVerticalSteps(*event);
  // Powers make opposite turns cancel: two steps up give 1.21, and two steps down divide by the
  // same amount.
  if (steps != 0) zoomAbout(event->position(), std::pow(1.1, steps));
  event->accept();
}

bool ZoomView::event(QEvent* event)
{
  if (event->type() == QEvent::NativeGesture) {
    auto* g = static_cast<QNativeGestureEvent*>(event);
    if (g->gestureType() == Qt::ZoomNativeGesture) {
      // The gesture reports a change rather than a factor, so 0.02 becomes 1.02.
      zoomAbout(g->position(), 1 + g->value());
      return true;
    }
    if (g->gestureType() == Qt::SmartZoomNativeGesture) {
      // Toggles between fit and 100%. When fitting already shows 100%, fitToWindow() is taken
      // instead.
      if (m_fitMode && std::abs(relativeZoom() - 1.0) > 0.01)
        actualSize();
      else
        fitToWindow();
      return true;
    }
  }
  return QWidget::event(event);
}

void ZoomView::mousePressEvent(QMouseEvent* event)
{
  setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) return;
  // Tested before dragging starts, so a press on the badge opens the menu and does not pan.
  if (m_badgeVisible && badgeRect().contains(event->position())) {
    const QRectF b = badgeRect();
    showZoomMenu(mapToGlobal(QPoint(int(std::lround(b.right())) - 150,
                                    int(std::lround(b.top())) - 8)),
                 true);
    return;
  }
  if (m_image.isNull()) return;
  m_dragging = true;
  m_dragStart = event->position();
  m_dragStartOffset = m_offset;
  setCursor(Qt::ClosedHandCursor);
}

void ZoomView::mouseMoveEvent(QMouseEvent* event)
{
  const bool hover = m_badgeVisible && badgeRect().contains(event->position());
  if (hover != m_badgeHover) {
    m_badgeHover = hover;
    setCursor(hover ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
  }
  if (m_dragging) {
    // Measured from the press point, not from the last move. After the pointer overshoots the pan
    // limit and comes back, the image is again under it where it was grabbed.
    m_offset = m_dragStartOffset + (event->position() - m_dragStart);
    clampOffset();
    update();
  }
}

void ZoomView::mouseReleaseEvent(QMouseEvent*)
{
  m_dragging = false;
  setCursor(m_badgeHover ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The second press of a double-click arrives here and not in mousePressEvent(), so it starts no
// drag.
void ZoomView::mouseDoubleClickEvent(QMouseEvent* event)
{
  if (!m_zoomEnabled || event->button() != Qt::LeftButton) return;
  if (m_badgeVisible && badgeRect().contains(event->position())) return;
  if (std::abs(relativeZoom() - 1.0) >= 0.01)
    zoomTo(1.0, event->position());
  else
    fitToWindow();
}

void ZoomView::keyPressEvent(QKeyEvent* event)
{
  if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
    switch (event->key()) {
      case Qt::Key_0: actualSize(); return;
      case Qt::Key_9: fitToWindow(); return;
      case Qt::Key_Plus:
      // The equals key counts as plus, so Shift is not needed on layouts where both share a key.
      // The factors 1.25 and 0.8 undo each other.
      case Qt::Key_Equal: zoomBy(1.25); return;
      case Qt::Key_Minus: zoomBy(0.8); return;
      default: break;
    }
  }
  // Other keys go to the base class, which lets a parent widget handle them.
  QWidget::keyPressEvent(event);
}

void ZoomView::showZoomMenu(const QPoint& globalPos, bool above)
{
  QWidget* top = window();
  // The menu is reused while the view stays in the same top-level window. The QPointer turns null
  // if that window deletes the menu, and a new one is then made.
  if (!m_menu || m_menu->parentWidget() != top) m_menu = new MenuPanel(m_theme, top);
  m_menu->setTheme(m_theme);
  const double rel = relativeZoom();
  QList<MenuPanel::Item> items;
  MenuPanel::Item fit;
  fit.icon = IconRef(QStringLiteral("ed_fit"));
  fit.text = QCoreApplication::translate("QWidget", "适应窗口");
  fit.shortcut = keySequenceText(QKeySequence(Qt::CTRL | Qt::Key_9));
  fit.id = QStringLiteral("zoomFit");
  fit.action = [this] { fitToWindow(); };
  items << fit;
  for (const int level : {25, 50, 100, 200, 400, 800}) {
    MenuPanel::Item item;
    item.text = level == 100 ? QCoreApplication::translate("QWidget", "原始大小（100%）")
                             : QStringLiteral("%1%").arg(level);
    if (level == 100) item.shortcut = keySequenceText(QKeySequence(Qt::CTRL | Qt::Key_0));
    item.separatorBefore = level == 25;
    // The tolerance follows the badge's rounding: at 0.996 the badge reads 100% and this level is
    // ticked.
    item.checked = std::abs(rel - level / 100.0) <= 0.005;
    item.id = QStringLiteral("zoom%1").arg(level);
    item.action = [this, level] {
      if (m_zoomEnabled) zoomTo(level / 100.0, QPointF(width() / 2.0, height() / 2.0));
    };
    items << item;
  }
  m_menu->setItems(items);
  m_menu->popup(globalPos, above);
}

}  // namespace dravik::ui

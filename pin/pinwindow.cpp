/*
 * Shows one picture in a frameless, translucent window and paints all that lies on it: shadow,
 * text selection, scan animation, border, hint and corner badge. The picture's logical size times
 * the zoom gives imageRect(), from which the button, the text boxes, the window shape and the
 * painting take their positions. Setters store their state and ask for a repaint where the look
 * depends on it. Whether windows are composited is looked up at each paint and decides between a
 * soft shadow and a hard window mask.
 */
#include "pin/pinwindow.h"

#include "platform/icompositorwatch.h"
#include "ui/kit/menupanel.h"
#include "ui/kit/painthelpers.h"

#include <QBitmap>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {

const QColor kAccent(0, 125, 255);
constexpr double kMinOpacity = 0.1;
constexpr double kMaxOpacity = 1.0;
constexpr double kMaxZoom = 16.0;
// Shortest side, in logical pixels, to which zooming out may shrink a picture.
constexpr double kMinShortSide = 40.0;
constexpr int kShadowLayers = 14;
constexpr double kScanPeriodMs = 1500.0;

double clampOpacity(double value)
{
  return std::clamp(value, kMinOpacity, kMaxOpacity);
}


}  // namespace

PinWindow::PinWindow(const QImage& image, const QRect& geometry, double opacity, bool clickThrough,
                     QWidget* parent)
    : QWidget(parent),
      m_theme(themeFromSetting(QStringLiteral("system"))),
      m_image(image),
      m_opacity(clampOpacity(opacity))
{
  setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
  setAttribute(Qt::WA_TranslucentBackground);
  // The shape and the shadow are decided as the pin paints.
  connect(compositorWatch(), &platform::ICompositorWatch::compositedChanged, this,
          [this] { update(); });
  // Appearing leaves the keyboard with the window that has it; the focus policy below still lets a
  // click give it to the pin.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  m_zoom = 1.0;
  // The given corner is where the picture goes, so the window starts one margin further up and
  // left. The size of the given rectangle is not used.
  setGeometry(QRect(geometry.topLeft() - QPoint(kMargin, kMargin), windowSizeFor(m_zoom)));
  setWindowOpacity(m_opacity);
  setClickThrough(clickThrough);
}

PinWindow::~PinWindow() = default;

MenuPanel* PinWindow::contextMenu() const
{
  return m_menu.data();
}

// Logical size at zoom 1: 800 x 600 pixels at ratio 2 give 400 x 300. A ratio that is not positive
// counts as 1.
QSizeF PinWindow::naturalSize() const
{
  const double r = m_image.devicePixelRatio() > 0 ? m_image.devicePixelRatio() : 1.0;
  return QSizeF(m_image.width() / r, m_image.height() / r);
}

// Rounds up so that a fractional size does not cut off the last pixel: 101 x 50 at zoom 1.5 is
// 151.5 x 75, which makes a window of 180 x 103 with both margins.
QSize PinWindow::windowSizeFor(double zoom) const
{
  const QSizeF s = naturalSize();
  return QSize(int(std::ceil(s.width() * zoom)) + 2 * kMargin,
               int(std::ceil(s.height() * zoom)) + 2 * kMargin);
}

QRectF PinWindow::imageRect() const
{
  const QSizeF s = naturalSize();
  return QRectF(kMargin, kMargin, s.width() * m_zoom, s.height() * m_zoom);
}

QRectF PinWindow::closeButtonRect() const
{
  const QRectF r = imageRect();
  return QRectF(r.right() - 26, r.top() + 6, 20, 20);
}

// Gives logical picture coordinates, the ones the text layer's boxes use; lineRect() goes the
// other way.
QPointF PinWindow::toImagePos(const QPointF& widgetPos) const
{
  return (widgetPos - imageRect().topLeft()) / m_zoom;
}

QRect PinWindow::imageGlobalRect() const
{
  // Rounds outwards, so the result contains the whole picture at fractional zooms too.
  return imageRect().translated(pos()).toAlignedRect();
}

QRectF PinWindow::lineRect(int index) const
{
  const QList<PinTextLayer::Line>& lines = m_textLayer.lines();
  if (index < 0 || index >= lines.size()) return QRectF();
  const QRectF r = imageRect();
  const QRectF& b = lines.at(index).box;
  return QRectF(r.left() + b.x() * m_zoom, r.top() + b.y() * m_zoom, b.width() * m_zoom,
                b.height() * m_zoom);
}

void PinWindow::setShadow(bool on)
{
  m_shadow = on;
  update();
}

void PinWindow::setRounded(bool on)
{
  m_rounded = on;
  update();
}

void PinWindow::setBorder(bool on)
{
  m_border = on;
  update();
}

void PinWindow::setLocked(bool on)
{
  if (on == m_locked) return;
  m_locked = on;
  // A move in progress ends here, so that a pin locked in the middle of a drag does not go on
  // following the pointer.
  m_dragging = false;
  m_manualMove = false;
  m_closeHovered = false;
  update();
}

void PinWindow::setPinOpacity(double value)
{
  m_opacity = clampOpacity(value);
  setWindowOpacity(m_opacity);
}

// Keeps the picture point under the anchor, given in widget coordinates, where it is on the
// screen. With the pin at (100, 100), anchor (114, 64) and zoom going from 1 to 2, the picture
// point is (100, 50) and the global point (214, 164), so the window moves to (0, 50).
void PinWindow::setZoom(double zoom, const QPointF& anchor)
{
  const QSizeF s = naturalSize();
  if (s.width() <= 0 || s.height() <= 0) return;
  // A 400 x 200 picture can go down to 40 / 200 = 0.2. The cap at 1 matters for pictures that are
  // already smaller: 20 x 20 would otherwise be forced up to zoom 2.
  const double minZoom = std::min(kMinShortSide / std::min(s.width(), s.height()), 1.0);
  const double z = std::clamp(zoom, minZoom, kMaxZoom);
  if (std::abs(z - m_zoom) < 1e-6) return;
  // Both points must be taken before m_zoom and the window position change.
  const QPointF imagePoint((anchor.x() - kMargin) / m_zoom, (anchor.y() - kMargin) / m_zoom);
  const QPointF globalAnchor = QPointF(pos()) + anchor;
  m_zoom = z;
  const QPoint topLeft(int(std::lround(globalAnchor.x() - (kMargin + imagePoint.x() * m_zoom))),
                       int(std::lround(globalAnchor.y() - (kMargin + imagePoint.y() * m_zoom))));
  setGeometry(QRect(topLeft, windowSizeFor(m_zoom)));
  update();
}

// Works on two levels: the widget attribute is set in any case, the native window only once it
// exists, through the hook if there is one and otherwise by Qt's flag. A call that changes nothing
// returns early and emits no signal.
void PinWindow::setClickThrough(bool on)
{
  if (on == m_clickThrough) return;
  m_clickThrough = on;
  setAttribute(Qt::WA_TransparentForMouseEvents, on);
  if (QWindow* window = windowHandle()) {
    if (m_clickThroughHook)
      m_clickThroughHook(window, on);
    else
      window->setFlag(Qt::WindowTransparentForInput, on);
  }
  if (on) {
    // With the mouse passing through, hover changes can no longer be followed, so the badge state
    // is reset.
    m_hovered = false;
    m_closeHovered = false;
  }
  update();
  emit clickThroughChanged(on);
}

void PinWindow::setTheme(const Theme& theme)
{
  // No repaint is needed, as the painting code does not read the theme.
  m_theme = theme;
}

void PinWindow::setOcrAvailable(bool available)
{
  m_ocrAvailable = available;
}

void PinWindow::setClickThroughHook(std::function<void(QWindow*, bool)> hook)
{
  m_clickThroughHook = std::move(hook);
}

void PinWindow::setHistoryKey(const QString& key)
{
  m_historyKey = key;
}

// A time of zero or less keeps the hint until clearHint() or the next hint.
void PinWindow::showHint(const QString& text, int ms)
{
  m_hint = text;
  if (!m_hintTimer) {
    m_hintTimer = new QTimer(this);
    m_hintTimer->setSingleShot(true);
    connect(m_hintTimer, &QTimer::timeout, this, &PinWindow::clearHint);
  }
  // Without this stop, the timeout of an earlier hint could clear a new one that is meant to stay.
  m_hintTimer->stop();
  if (ms > 0) m_hintTimer->start(ms);
  update();
}

void PinWindow::clearHint()
{
  if (m_hint.isEmpty()) return;
  m_hint.clear();
  update();
}

// Paints from back to front: shadow, picture, text selection and scan, border, hint, badge. The
// shape is settled first, since it depends on the same compositing state as the shadow.
void PinWindow::paintEvent(QPaintEvent* event)
{
  Q_UNUSED(event);
  const QRectF r = imageRect();
  const double radius = m_rounded ? 8.0 : 0.0;
  const bool composited = windowsAreComposited(this);
  applyShape(composited);

  QPainter painter(this);
  painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);

  if (m_shadow && composited) {
    painter.setPen(Qt::NoPen);
    // Draws nested translucent rectangles from the largest inwards, so their darkness adds up
    // towards the picture. The alpha rises from 0 at i = 14 to 19 at i = 1, and the offset of 2
    // makes the shadow fall slightly downwards.
    for (int i = kShadowLayers; i >= 1; --i) {
      const double t = 1.0 - i / 15.0;
      painter.setBrush(QColor(0, 0, 0, int(std::lround(22 * t * t))));
      painter.drawRoundedRect(r.adjusted(-i, 2 - i, i, i + 2), radius + i + 3, radius + i + 3);
    }
  }

  if (m_rounded) {
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(r, 8, 8);
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.drawImage(r, m_image);
    painter.restore();
  } else {
    painter.drawImage(r, m_image);
  }

  if (m_textMode || m_recognizing) {
    painter.save();
    // Keeps the selection and the scan band, which starts and ends outside the picture, within its
    // possibly rounded outline.
    QPainterPath clip;
    clip.addRoundedRect(r, radius, radius);
    painter.setClipPath(clip, Qt::IntersectClip);
    if (m_textMode) {
      painter.save();
      // The text layer paints in logical picture coordinates. The inner save and restore confine
      // this transform to it, as the scan below works in widget coordinates.
      painter.translate(r.topLeft());
      painter.scale(m_zoom, m_zoom);
      m_textLayer.paintSelection(&painter, kAccent);
      if (m_revealing) m_textLayer.paintReveal(&painter, kAccent, m_animClock.elapsed());
      painter.restore();
    }
    if (m_recognizing) paintScan(painter, r);
    painter.restore();
  }

  if (m_border) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 40), 1.0, Qt::SolidLine));
    if (m_rounded)
      painter.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    else
      painter.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  }

  if (!m_hint.isEmpty()) {
    QFont font = painter.font();
    font.setPixelSize(13);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // On a picture 300 wide the text gets up to 272 and the pill up to 296. The minimum of 40
    // leaves room for a few letters on very narrow pins.
    const QString text =
        metrics.elidedText(m_hint, Qt::ElideRight, std::max(40.0, r.width() - 28));
    const double w = metrics.horizontalAdvance(text) + 24;
    const QRectF pill(r.center().x() - w / 2, r.bottom() - 40, w, 28);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20, 215));
    painter.drawRoundedRect(pill, 14, 14);
    painter.setPen(Qt::white);
    painter.drawText(pill, Qt::AlignCenter, text);
  }

  if (m_hovered && !m_clickThrough) paintBadge(painter);
}

// Without a compositor every pixel that is not fully opaque would show black: the window is then
// cut to the pixels the picture covers completely, and the shadow is left out.
void PinWindow::applyShape(bool composited)
{
  if (composited) {
    // An empty mask means that none is set, so the usual composited paint changes nothing here.
    if (!mask().isEmpty()) clearMask();
    return;
  }
  const QRectF r = imageRect();
  const double radius = m_rounded ? 8.0 : 0.0;
  // Finding the covered pixels visits the whole window, so the shape is rebuilt only when the
  // picture's rectangle or corner radius has changed.
  if (r != m_shapeRect || radius != m_shapeRadius || m_shape.isEmpty()) {
    QImage coverage(size(), QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    painter.fillPath(path, Qt::black);
    painter.end();
    QImage bits(coverage.size(), QImage::Format_Mono);
    // Black for 1 and white for 0 is the bitmap convention under which the set bits become the
    // inside of the region.
    bits.setColor(0, qRgb(255, 255, 255));
    bits.setColor(1, qRgb(0, 0, 0));
    bits.fill(0);
    for (int y = 0; y < coverage.height(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
      // Antialiased edge pixels have an alpha below 255 and are left out, so only fully covered
      // ones remain in the shape.
      for (int x = 0; x < coverage.width(); ++x)
        if (qAlpha(line[x]) == 255) bits.setPixel(x, y, 1);
    }
    m_shape = QRegion(QBitmap::fromImage(bits));
    m_shapeRect = r;
    m_shapeRadius = radius;
  }
  // Setting a mask can cause another paint; the comparison keeps paintEvent() from setting the
  // same one over and over.
  if (mask() != m_shape) setMask(m_shape);
}

// The band travels from just above the picture to just below it once per period. For a picture 200
// high with its top at 14 the band is 70 high and y runs from -56 to 214. An unstarted clock gives
// the starting position.
void PinWindow::paintScan(QPainter& painter, const QRectF& r)
{
  const double phase =
      std::fmod(double(m_animClock.isValid() ? m_animClock.elapsed() : 0), kScanPeriodMs) /
      kScanPeriodMs;
  const double band = std::clamp(0.35 * r.height(), 36.0, 90.0);
  const double y = r.top() - band + phase * (r.height() + band);
  QColor tint = kAccent;
  tint.setAlpha(18);
  painter.fillRect(r, tint);
  // Transparent at the top and strongest at the bottom, the leading edge, which the thin bright
  // line then marks.
  QLinearGradient gradient(0, y, 0, y + band);
  QColor from = kAccent;
  from.setAlpha(0);
  QColor to = kAccent;
  to.setAlpha(120);
  gradient.setColorAt(0, from);
  gradient.setColorAt(1, to);
  painter.fillRect(QRectF(r.left(), y, r.width(), band), gradient);
  painter.fillRect(QRectF(r.left(), y + band - 1.5, r.width(), 1.5), QColor(255, 255, 255, 190));
}

// A locked pin shows a padlock in place of the closing cross, at the same spot and without a hover
// colour.
void PinWindow::paintBadge(QPainter& painter)
{
  const QRectF b = closeButtonRect();
  painter.setPen(Qt::NoPen);
  if (m_locked) {
    painter.setBrush(QColor(0, 0, 0, 150));
    painter.drawEllipse(b);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QPointF c = b.center();
    // Angles are in sixteenths of a degree: half a turn from the right-hand side draws the upper
    // arc, the shackle of the lock.
    painter.drawArc(QRectF(c.x() - 3.2, c.y() - 6.2, 6.4, 7.0), 0, 180 * 16);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(c.x() - 4.6, c.y() - 1.2, 9.2, 6.6), 1.6, 1.6);
    return;
  }
  painter.setBrush(m_closeHovered ? QColor(230, 50, 50, 235) : QColor(0, 0, 0, 150));
  painter.drawEllipse(b);
  painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(b.left() + 6.5, b.top() + 6.5),
                   QPointF(b.right() - 6.5, b.bottom() - 6.5));
  painter.drawLine(QPointF(b.right() - 6.5, b.top() + 6.5),
                   QPointF(b.left() + 6.5, b.bottom() - 6.5));
}

}  // namespace dravik::ui

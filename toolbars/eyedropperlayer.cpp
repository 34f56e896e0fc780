/*
 * Implements a screen colour picker as a widget that covers its parent. Pointer moves and left
 * clicks run updateSample, which fetches a small patch of pixels, takes its middle one as the
 * colour and requests a repaint. paintEvent then enlarges the patch in a loupe with a hex label. A
 * left click on a valid sample reports the colour; other buttons and Escape cancel. Both outcomes
 * leave through callbacks, and the layer stays open until its owner removes it.
 */
#include "toolbars/eyedropperlayer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace dravik::ui {

namespace {

// Odd, so that the patch has a true middle pixel: index 5 with five on either side.
constexpr int kPatch = 11;
constexpr int kCell = 9;
constexpr int kLoupe = kPatch * kCell;
constexpr int kLabelHeight = 28;

}  // namespace

// The geometry is copied from the parent once, and the layer shows itself and takes the focus at
// once so that Escape works before a click. Mouse tracking delivers moves while no button is held.
EyedropperLayer::EyedropperLayer(QWidget* parent, PatchSource grabPatch, const Theme& theme)
    : QWidget(parent), m_grabPatch(std::move(grabPatch)), m_theme(theme)
{
  setObjectName(QStringLiteral("eyedropperLayer"));
  if (parent) setGeometry(parent->rect());
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::CrossCursor);
  raise();
  show();
  setFocus(Qt::OtherFocusReason);
}

EyedropperLayer::PatchSource EyedropperLayer::imageSource(const QImage& image,
                                                          const QPoint& origin)
{
  // The lambda holds its own copy, so the source stays valid after the caller's image is gone.
  const QImage source = image.convertToFormat(QImage::Format_ARGB32);
  return [source, origin](const QPointF& point, int size) {
    double ratio = source.devicePixelRatio();
    if (ratio <= 0) ratio = 1;
    // Rounding down keeps points left of or above the origin negative, where a plain cast would
    // turn -0.5 into pixel 0. With origin 100 and ratio 2, x = 110.3 gives pixel 20.
    const int x = int(std::floor((point.x() - origin.x()) * ratio));
    const int y = int(std::floor((point.y() - origin.y()) * ratio));
    // Parts of the patch beyond the image come back transparent, which updateSample treats as no
    // sample when they reach the middle.
    return source.copy(x - size / 2, y - size / 2, size, size);
  };
}

void EyedropperLayer::setPointerPos(const QPointF& pos)
{
  updateSample(pos);
}

void EyedropperLayer::updateSample(const QPointF& pos)
{
  m_pointerPos = pos;
  m_sample = m_grabPatch ? m_grabPatch(pos, kPatch) : QImage();
  // A source that returns null or a patch of another size counts as no sample, since the middle
  // index and the grid assume kPatch.
  m_hasSample = !m_sample.isNull() && m_sample.width() == kPatch && m_sample.height() == kPatch;
  if (m_hasSample) {
    // pixelColor() unpremultiplies; pixel() would give a premultiplied patch's raw, darker
    // channels for a half-transparent pixel.
    const QColor centre = m_sample.pixelColor(kPatch / 2, kPatch / 2);
    // When the middle pixel is fully transparent the previous sample colour stays in place, so
    // check hasSample() before using it.
    m_hasSample = centre.alpha() > 0;
    if (m_hasSample) m_sampleColor = QColor(centre.red(), centre.green(), centre.blue());
  }
  update();
}

// Places the loupe 24 pixels right of and below the pointer and flips it to the other side where
// it would overflow. In a window 1000 wide with the pointer at 950, 974 + 99 passes 992, so x
// becomes 950 - 24 - 99 = 827.
QRect EyedropperLayer::loupeRect() const
{
  const int w = width();
  const int h = height();
  const double px = m_pointerPos.x();
  const double py = m_pointerPos.y();
  double x = px + 24;
  double y = py + 24;
  if (x + kLoupe > w - 8) x = px - 24 - kLoupe;
  if (y + kLoupe + kLabelHeight + 12 > h - 8) y = py - 24 - kLoupe - kLabelHeight - 12;
  // The inner qMax keeps the upper limit from dropping below 8 in a small window, as qBound needs
  // ordered limits.
  x = qBound(8.0, x, double(qMax(8, w - kLoupe - 8)));
  y = qBound(8.0, y, double(qMax(8, h - kLoupe - kLabelHeight - 16)));
  return QRect(int(std::round(x)), int(std::round(y)), kLoupe, kLoupe);
}

void EyedropperLayer::mouseMoveEvent(QMouseEvent* event)
{
  updateSample(event->position());
  event->accept();
}

void EyedropperLayer::mousePressEvent(QMouseEvent* event)
{
  event->accept();
  if (event->button() == Qt::LeftButton) {
    // Samples again at the click itself, so the reported colour does not depend on an earlier
    // move.
    updateSample(event->position());
    if (m_hasSample && onColorPicked) {
      // The callback may destroy this layer and its members with it; the local copy keeps the
      // running function alive, and no member is touched afterwards.
      const auto picked = onColorPicked;
      picked(m_sampleColor);
    }
    return;
  }
  if (onCancelled) {
    const auto cancelled = onCancelled;
    cancelled();
  }
}

void EyedropperLayer::mouseReleaseEvent(QMouseEvent* event)
{
  event->accept();
}

void EyedropperLayer::wheelEvent(QWheelEvent* event)
{
  event->accept();
}

void EyedropperLayer::keyPressEvent(QKeyEvent* event)
{
  event->accept();
  if (event->key() == Qt::Key_Escape && onCancelled) {
    const auto cancelled = onCancelled;
    cancelled();
  }
}

// Hides the loupe until the next move inside the layer.
void EyedropperLayer::leaveEvent(QEvent* event)
{
  m_hasSample = false;
  update();
  QWidget::leaveEvent(event);
}

void EyedropperLayer::paintEvent(QPaintEvent*)
{
  if (!m_hasSample) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(loupeRect());

  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 55));
  painter.drawEllipse(r.translated(0, 2).adjusted(-1, -1, 1, 1));

  painter.save();
  QPainterPath clip;
  clip.addEllipse(r);
  painter.setClipPath(clip);
  // Unsmoothed scaling turns each source pixel into a crisp 9 x 9 square.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(r, m_sample);
  painter.setPen(QPen(QColor(0, 0, 0, 28), 1.0));
  // Ten inner lines separate the eleven cells; the count must follow kPatch.
  for (int i = 1; i <= 10; ++i) {
    painter.drawLine(QPointF(r.left() + kCell * i, r.top()),
                     QPointF(r.left() + kCell * i, r.top() + kLoupe));
    painter.drawLine(QPointF(r.left(), r.top() + kCell * i),
                     QPointF(r.left() + kLoupe, r.top() + kCell * i));
  }
  painter.restore();

  // 45 is five cells of 9, the offset of the middle pixel, and must follow kPatch and kCell.
  const QRectF centre(r.left() + 45, r.top() + 45, kCell, kCell);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0, 0, 0, 200), 2.0));
  painter.drawRect(centre.adjusted(-1, -1, 1, 1));
  painter.setPen(QPen(Qt::white, 1.2));
  painter.drawRect(centre);

  painter.setPen(QPen(QColor(255, 255, 255, 235), 3.0));
  painter.drawEllipse(r);
  painter.setPen(QPen(QColor(0, 0, 0, 90), 1.0));
  painter.drawEllipse(r.adjusted(-2, -2, 2, 2));

  // The mask drops the alpha byte and the padding keeps leading zeros: (0, 128, 255) reads
  // #0080FF.
  const QString text =
      QStringLiteral("#%1").arg(m_sampleColor.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
  QFont f = font();
  f.setPixelSize(12);
  f.setBold(true);
  painter.setFont(f);
  const int tw = QFontMetrics(f).horizontalAdvance(text);
  // The 38 extra pixels hold the colour dot before the text, which starts at 26, and 12 pixels
  // after it.
  const double lw = tw + 38;
  double ly = r.top() + kLoupe + 8;
  if (ly + kLabelHeight > height() - 4) ly = r.top() - 8 - kLabelHeight;
  const double lx = qBound(4.0, r.center().x() - lw / 2, qMax(4.0, width() - lw - 4));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(28, 28, 30, 230));
  painter.drawRoundedRect(QRectF(lx, ly, lw, kLabelHeight), 14, 14);
  painter.setPen(QPen(QColor(255, 255, 255, 140), 1.0));
  painter.setBrush(m_sampleColor);
  painter.drawEllipse(QPointF(lx + 15, ly + kLabelHeight / 2.0), 6, 6);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(lx + 26, ly, tw + 10, kLabelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   text);
}

}  // namespace dravik::ui

/*
 * Draws and drives the controls of a colour picker: a saturation/value square, a hue bar, an
 * opacity bar, a before/after swatch and a pipette button. The first three keep no colour of their
 * own: they read it from the ColorBoard when painting and write it back through a setter followed
 * by controlChanged. Press and move events pass commit as false, and the release that ends a drag
 * passes true. The swatch and the pipette button know no board and paint the colours last handed
 * to their setColors.
 */
#include "toolbars/colorpickers.h"

#include "toolbars/colorboard.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace dravik::ui {

namespace {

// Leaves the board's alpha out, so a thumb filled with this colour stays solid even at 5 %
// opacity.
QColor opaqueColor(const ColorBoard* board)
{
  return QColor::fromHsvF(float(board->hue()), float(board->saturation()), float(board->value()),
                          1.0f);
}

// The white rim is 2.5 wide around radius 8.5, so it reaches 9.75 and meets the faint ring at 10,
// which sets it off from light tracks.
void paintThumb(QPainter& painter, const QPointF& centre, const QColor& fill, int ringAlpha)
{
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0, 0, 0, ringAlpha), 1));
  painter.drawEllipse(centre, 10, 10);
  painter.setBrush(fill);
  painter.setPen(QPen(Qt::white, 2.5));
  painter.drawEllipse(centre, 8.5, 8.5);
}

// In a 22-pixel bar the strip spans y 5 to 17, which leaves the thumb room to stand out above and
// below it.
QRectF trackRect(const QWidget* widget)
{
  return QRectF(0, (widget->height() - 12) / 2.0, widget->width(), 12);
}

}  // namespace

// Fills the rectangle with a base colour and lays a second one over alternate squares. The cell
// size must be above zero because the width and height are divided by it.
void paintChecker(QPainter* painter, const QRectF& rect, double cell, bool dark)
{
  // Without the save and restore, the clip set below would stay on the caller's painter and cut
  // what it draws next.
  painter->save();
  QPainterPath clip;
  // Half the height caps the radius: the 12-pixel track gets 6 and the 42-pixel preview gets 12.
  // Both callers round their own fills by the same amount, so no squares show past the corners.
  const double radius = qMin(12.0, rect.height() / 2);
  clip.addRoundedRect(rect, radius, radius);
  painter->setClipPath(clip);
  painter->fillRect(rect, dark ? QColor(70, 70, 74) : QColor(255, 255, 255));
  // Rounding up covers a remainder with a partial square, whose overhang the clip cuts off: 45
  // pixels at cell 6 need 8 columns.
  const int columns = int(std::ceil(rect.width() / cell));
  const int rows = int(std::ceil(rect.height() / cell));
  const QColor odd = dark ? QColor(100, 100, 106) : QColor(214, 214, 218);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      if ((row + column) % 2 == 1)
        painter->fillRect(QRectF(rect.left() + column * cell, rect.top() + row * cell, cell, cell),
                          odd);
    }
  }
  painter->restore();
}

// ---- saturation / value square

ColorSvArea::ColorSvArea(ColorBoard* board) : QWidget(board), m_board(board)
{
  setFixedSize(240, 132);
  setCursor(Qt::CrossCursor);
}

// Value grows upwards while y grows downwards, hence the inversion: (60, 33) in the 240 x 132
// square gives saturation 0.25 and value 0.75. A drag can leave the widget, so positions outside
// are clamped to its edges.
void ColorSvArea::setFromPos(const QPointF& pos, bool commit)
{
  const double s = qBound(0.0, pos.x() / width(), 1.0);
  const double v = 1.0 - qBound(0.0, pos.y() / height(), 1.0);
  m_board->setSaturationValue(s, v);
  m_board->controlChanged(commit);
}

void ColorSvArea::mousePressEvent(QMouseEvent* event)
{
  m_dragging = true;
  setFromPos(event->position(), false);
}

void ColorSvArea::mouseMoveEvent(QMouseEvent* event)
{
  if (m_dragging)
    setFromPos(event->position(), false);
}

// A release that follows no press here commits nothing.
void ColorSvArea::mouseReleaseEvent(QMouseEvent* event)
{
  if (m_dragging) {
    m_dragging = false;
    setFromPos(event->position(), true);
  }
  event->accept();
}

// Accepting the event keeps the wheel from reaching the parent widgets.
void ColorSvArea::wheelEvent(QWheelEvent* event)
{
  event->accept();
}

void ColorSvArea::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect());
  QPainterPath clip;
  clip.addRoundedRect(r, 10, 10);
  painter.setClipPath(clip);
  QLinearGradient horizontal(r.topLeft(), r.topRight());
  horizontal.setColorAt(0, Qt::white);
  horizontal.setColorAt(1, QColor::fromHsvF(float(m_board->hue()), 1.0f, 1.0f, 1.0f));
  painter.fillRect(r, horizontal);
  // Black whose alpha grows downwards multiplies the row by the value, so the two layers together
  // give the HSV colour. With a red hue, the middle is (255, 128, 128) under half black, about
  // (128, 64, 64), which is saturation 0.5 and value 0.5.
  QLinearGradient vertical(r.topLeft(), r.bottomLeft());
  vertical.setColorAt(0, QColor(0, 0, 0, 0));
  vertical.setColorAt(1, QColor(0, 0, 0, 255));
  painter.fillRect(r, vertical);
  // The thumb is drawn unclipped, since the rounded corner would shave its ring at the extremes.
  painter.setClipping(false);
  // The inset of 9 is the ring's radius of 8.5 plus half its pen, so the thumb stays inside the
  // widget at the edges.
  const QRectF inner = r.adjusted(9, 9, -9, -9);
  const QPointF centre(inner.left() + m_board->saturation() * inner.width(),
                       inner.top() + (1 - m_board->value()) * inner.height());
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
  painter.drawEllipse(centre, 8.5, 8.5);
  painter.setBrush(opaqueColor(m_board));
  painter.setPen(QPen(Qt::white, 2));
  painter.drawEllipse(centre, 7, 7);
}

// ---- hue bar

ColorHueBar::ColorHueBar(ColorBoard* board) : QWidget(board), m_board(board)
{
  setFixedSize(240, 22);
  setCursor(Qt::PointingHandCursor);
}

// The 10-pixel margins match the thumb's radius: x = 120 in the 240-pixel bar gives 110 / 220 =
// 0.5. The upper limit stays below 1, where the hue would be the same red as 0.
void ColorHueBar::setFromX(double x, bool commit)
{
  m_board->setHue(qBound(0.0, (x - 10) / (width() - 20), 0.9999));
  m_board->controlChanged(commit);
}

void ColorHueBar::mousePressEvent(QMouseEvent* event)
{
  m_dragging = true;
  setFromX(event->position().x(), false);
}

void ColorHueBar::mouseMoveEvent(QMouseEvent* event)
{
  if (m_dragging)
    setFromX(event->position().x(), false);
}

void ColorHueBar::mouseReleaseEvent(QMouseEvent* event)
{
  if (m_dragging) {
    m_dragging = false;
    setFromX(event->position().x(), true);
  }
  event->accept();
}

void ColorHueBar::wheelEvent(QWheelEvent* event)
{
  event->accept();
}

void ColorHueBar::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF track = trackRect(this);
  QLinearGradient gradient(track.topLeft(), track.topRight());
  // Between neighbouring sixths of the hue circle just one RGB channel changes, and it does so
  // linearly, so seven stops reproduce the full rainbow.
  for (int i = 0; i <= 6; ++i)
    gradient.setColorAt(i / 6.0, QColor::fromHsvF(i == 6 ? 0.9999f : i / 6.0f, 1.0f, 1.0f, 1.0f));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawRoundedRect(track, 6, 6);
  const QPointF centre(10 + m_board->hue() * (width() - 20), height() / 2.0);
  paintThumb(painter, centre, QColor::fromHsvF(float(m_board->hue()), 1.0f, 1.0f, 1.0f), 80);
}

// ---- alpha bar

ColorAlphaBar::ColorAlphaBar(ColorBoard* board, int width) : QWidget(board), m_board(board)
{
  // The width must exceed 20, because setFromX divides by what remains between the two margins.
  setFixedSize(width, 22);
  setCursor(Qt::PointingHandCursor);
  setToolTip(QObject::tr("透明度"));
}

// Maps the track to 0.05 to 1 instead of 0 to 1, so the colour cannot become invisible: the middle
// gives 0.05 + 0.95 * 0.5 = 0.525.
void ColorAlphaBar::setFromX(double x, bool commit)
{
  const double t = qBound(0.0, (x - 10) / (width() - 20), 1.0);
  m_board->setAlpha(0.05 + 0.95 * t);
  m_board->controlChanged(commit);
}

void ColorAlphaBar::mousePressEvent(QMouseEvent* event)
{
  m_dragging = true;
  setFromX(event->position().x(), false);
}

void ColorAlphaBar::mouseMoveEvent(QMouseEvent* event)
{
  if (m_dragging)
    setFromX(event->position().x(), false);
}

void ColorAlphaBar::mouseReleaseEvent(QMouseEvent* event)
{
  if (m_dragging) {
    m_dragging = false;
    setFromX(event->position().x(), true);
  }
  event->accept();
}

void ColorAlphaBar::wheelEvent(QWheelEvent* event)
{
  event->accept();
}

void ColorAlphaBar::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF track = trackRect(this);
  paintChecker(&painter, track, 6, m_board->isDark());
  const QColor opaque = opaqueColor(m_board);
  // Same RGB at zero alpha, so the ramp varies in opacity alone and the checkerboard shows through
  // on the left.
  QColor clear = opaque;
  clear.setAlpha(0);
  QLinearGradient gradient(track.topLeft(), track.topRight());
  gradient.setColorAt(0, clear);
  gradient.setColorAt(1, opaque);
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawRoundedRect(track, 6, 6);
  // Inverse of the mapping in setFromX: alpha 0.525 gives 0.5 and puts the thumb back in the
  // middle.
  const QPointF centre(10 + ((m_board->alpha() - 0.05) / 0.95) * (width() - 20), height() / 2.0);
  paintThumb(painter, centre, opaque, 80);
}

// ---- preview

ColorPreview::ColorPreview(QWidget* parent) : QWidget(parent)
{
  setFixedSize(44, 44);
  setToolTip(QObject::tr("左：原来的颜色　右：现在的颜色"));
}

void ColorPreview::setColors(const QColor& before, const QColor& after)
{
  m_before = before;
  m_after = after;
  update();
}

void ColorPreview::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
  // The checkerboard goes down first so that translucent colours show it through.
  paintChecker(&painter, r, 6, m_dark);
  QPainterPath clip;
  clip.addRoundedRect(r, 12, 12);
  painter.setClipPath(clip);
  painter.fillRect(QRectF(r.left(), r.top(), r.width() / 2, r.height()), m_before);
  // The halves meet without gap or overlap: r runs from 1 to 43, its centre is 22, and each half
  // is 21 wide.
  painter.fillRect(QRectF(r.center().x(), r.top(), r.width() / 2, r.height()), m_after);
  painter.setClipping(false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0, 0, 0, 55), 1));
  painter.drawRoundedRect(r, 12, 12);
}

// ---- eyedropper button

EyedropperButton::EyedropperButton(QWidget* parent) : QAbstractButton(parent)
{
  setFixedSize(40, 40);
  setCursor(Qt::PointingHandCursor);
  setToolTip(QObject::tr("取色：点一下，再点画面上任意位置吸取颜色（Esc 取消）"));
  // Hover repaints the button when the pointer enters or leaves, which the underMouse() test in
  // paintEvent relies on.
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::NoFocus);
  setObjectName(QStringLiteral("eyedropperButton"));
}

void EyedropperButton::setColors(const QColor& icon, const QColor& normal, const QColor& hover)
{
  m_iconColor = icon;
  m_normalColor = normal;
  m_hoverColor = hover;
  update();
}

void EyedropperButton::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(underMouse() || isDown() ? m_hoverColor : m_normalColor);
  painter.drawRoundedRect(r, 10, 10);
  // Moves the origin to (8, 8), so the coordinates below live in a 24 x 24 box centred in the
  // 40-pixel button.
  painter.translate(r.center() - QPointF(12, 12));
  QPen pen(m_iconColor, 1.7);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // A rectangle turned by 45 degrees forms the barrel; the next two lines run from its lower
  // corners to the tip at (4.6, 19.4).
  const QPointF body[] = {{14.2, 5.8}, {18.2, 9.8}, {10.4, 17.6}, {6.4, 13.6}};
  painter.drawPolygon(body, 4);
  painter.drawLine(QPointF(6.4, 13.6), QPointF(4.6, 19.4));
  painter.drawLine(QPointF(4.6, 19.4), QPointF(10.4, 17.6));
  painter.drawLine(QPointF(13.2, 8.8), QPointF(16.0, 11.6));
  QPainterPath bulb(QPointF(15.6, 4.4));
  bulb.cubicTo(QPointF(17.4, 2.8), QPointF(20.2, 3.6), QPointF(20.4, 6.2));
  bulb.cubicTo(QPointF(20.5, 7.4), QPointF(19.9, 8.2), QPointF(19.4, 8.6));
  painter.drawPath(bulb);
}

}  // namespace dravik::ui

/*
 * Paints a round colour button and sorts its mouse input: a left press on the badge runs onRemove,
 * a left press that moves far enough becomes a drag, and the rest is left to QAbstractButton. The
 * parent ColorChipRow carries out the drag, getting beginDrag once, then dragTo as the pointer
 * moves and endDrag on release.
 */
#include "toolbars/colorchip.h"

#include "toolbars/colorchiprow.h"

#include <QMouseEvent>
#include <QPainter>

namespace dravik::ui {

ColorChip::ColorChip(const QString& color, int size, QWidget* parent)
    : QAbstractButton(parent), m_color(color)
{
  setFixedSize(size, size);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
  setToolTip(color);
  setFocusPolicy(Qt::NoFocus);
  setObjectName(QStringLiteral("swatchButton"));
}

void ColorChip::setState(bool selected, bool removable, int index)
{
  m_selected = selected;
  m_removable = removable;
  m_index = index;
  update();
}

void ColorChip::setDimmed(bool dimmed)
{
  m_dimmed = dimmed;
  update();
}

QColor ColorChip::outlineColor(const QColor& fill)
{
  // Weighted brightness from 0 to 255: pure yellow gives about 226 and gets a dark line, pure blue
  // gives about 29 and gets a light one.
  const double l = 0.299 * fill.red() + 0.587 * fill.green() + 0.114 * fill.blue();
  if (l > 200) return QColor(0, 0, 0, 70);
  if (l < 50) return QColor(255, 255, 255, 90);
  return QColor(0, 0, 0, 40);
}

void ColorChip::mousePressEvent(QMouseEvent* event)
{
  // Only the primary button on the badge deletes: a stray right click must not lose a colour.
  if (m_removable && event->button() == Qt::LeftButton &&
      removeBadgeRect().contains(event->position().toPoint()) && onRemove) {
    // Runs a copy, so the callable stays alive even if the handler replaces onRemove or destroys
    // the chip.
    const auto remove = onRemove;
    event->accept();
    remove();
    return;
  }
  m_pressPos = event->position().toPoint();
  m_leftPressed = event->button() == Qt::LeftButton;
  QAbstractButton::mousePressEvent(event);
}

void ColorChip::mouseMoveEvent(QMouseEvent* event)
{
  auto* row = dynamic_cast<ColorChipRow*>(parentWidget());
  if (m_leftPressed && (event->buttons() & Qt::LeftButton) && m_index >= 0 && row) {
    // The distance is the sum of both axes: 4 across and 3 down makes 7 and starts a drag, while 3
    // and 3 still counts as a click.
    if (!m_dragging && (event->position().toPoint() - m_pressPos).manhattanLength() > 6) {
      m_dragging = true;
      setDown(false);
      row->beginDrag(m_index);
    }
    if (m_dragging) {
      row->dragTo(mapTo(row, event->position().toPoint()));
      return;
    }
  }
  QAbstractButton::mouseMoveEvent(event);
}

void ColorChip::mouseReleaseEvent(QMouseEvent* event)
{
  m_leftPressed = false;
  // A drag ends without reaching the base class, so dropping a chip does not also emit clicked and
  // pick its colour.
  if (m_dragging) {
    m_dragging = false;
    if (auto* row = dynamic_cast<ColorChipRow*>(parentWidget()))
      row->endDrag(mapTo(row, event->position().toPoint()));
    return;
  }
  QAbstractButton::mouseReleaseEvent(event);
}

void ColorChip::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (m_dimmed) painter.setOpacity(0.3);
  const QRectF r = QRectF(rect());
  const QColor fill(m_color);
  painter.setPen(QPen(outlineColor(fill), 1.0));
  painter.setBrush(fill);
  painter.drawEllipse(r.adjusted(3.5, 3.5, -3.5, -3.5));
  if (m_selected) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 125, 255), 1.8));
    painter.drawEllipse(r.adjusted(1, 1, -1, -1));
  }
  // Hidden while the left button is held, so a chip being dragged shows no badge.
  if (m_removable && underMouse() && !m_leftPressed) {
    const QRectF badge = QRectF(removeBadgeRect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40, 235));
    painter.drawEllipse(badge);
    QPen pen(Qt::white, 1.4);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const QPointF c = badge.center();
    painter.drawLine(c + QPointF(-2, -2), c + QPointF(2, 2));
    painter.drawLine(c + QPointF(2, -2), c + QPointF(-2, 2));
  }
}

}  // namespace dravik::ui

/*
 * Converts between an anchor number and the place of a thumb in a fixed-height field. Anchors 0 to
 * 8 are fixed spots and 9 uses the stored custom fractions; anchorPoint scales either by the space
 * the thumb leaves free. A press on the thumb begins a drag that switches to anchor 9 and reports
 * as it moves, while a press elsewhere picks a grid cell at once. setAnchor only stores and
 * repaints, without calling onChanged.
 */
#include "ui/kit/positionpicker.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace dravik::ui {

namespace {

constexpr int kHeight = 104;
constexpr int kThumbHeight = 44;
constexpr double kFreeHeight = kHeight - kThumbHeight;

// Fractions of the thumb's free travel, not of the field, so {1, 1} puts the thumb flush with the
// bottom right corner. Anchor 0 and unknown numbers give the centre.
QPointF fractionsOf(int anchor, double customX, double customY)
{
  switch (anchor) {
    case 1:
      return {0, 0};
    case 2:
      return {0.5, 0};
    case 3:
      return {1, 0};
    case 4:
      return {0, 0.5};
    case 5:
      return {1, 0.5};
    case 6:
      return {0, 1};
    case 7:
      return {0.5, 1};
    case 8:
      return {1, 1};
    case 9:
      return {customX, customY};
    default:
      return {0.5, 0.5};
  }
}

}  // namespace

PositionPicker::PositionPicker(const Theme& theme, QWidget* parent)
    : QWidget(parent), m_theme(theme)
{
  setMinimumWidth(180);
  setFixedHeight(kHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setCursor(Qt::PointingHandCursor);
}

QSize PositionPicker::sizeHint() const
{
  return {240, kHeight};
}

void PositionPicker::setAnchor(int anchor, double x, double y)
{
  m_anchor = anchor;
  m_customX = x;
  m_customY = y;
  update();
}

void PositionPicker::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

int PositionPicker::thumbWidth() const
{
  const int w = std::max(1, width());
  // A width of 240 gives a 96-pixel thumb and 144 pixels of travel, so anchor 3 puts its left edge
  // at 144. Below 40 pixels the travel turns negative, which the callers of freeWidth guard
  // against.
  return std::max(40, int(0.4 * w));
}

double PositionPicker::freeWidth() const
{
  return std::max(1, width()) - thumbWidth();
}

QPointF PositionPicker::anchorPoint() const
{
  const QPointF f = fractionsOf(m_anchor, m_customX, m_customY);
  return {f.x() * std::max(0.0, freeWidth()), f.y() * kFreeHeight};
}

void PositionPicker::emitChanged(bool final)
{
  if (onChanged) onChanged(edit::BackgroundPosition(m_anchor), m_customX, m_customY, final);
}

void PositionPicker::mousePressEvent(QMouseEvent* event)
{
  const QPointF pos = event->position();
  const QRectF thumb(anchorPoint(), QSizeF(thumbWidth(), kThumbHeight));
  // Tested before the grid, so a press on a cell covered by the thumb starts a drag instead of
  // picking that cell.
  if (thumb.contains(pos)) {
    m_dragging = true;
    m_pressPos = pos;
    m_pressThumb = m_dragThumb = anchorPoint();
    m_moved = false;
    return;
  }
  const double W = std::max(1, width());
  // In a field 240 wide, x = 200 gives 2.5 and so column 2; x = 240 would give 3, which the clamp
  // brings back to 2.
  const int column = std::clamp(int(pos.x() / (W / 3)), 0, 2);
  const int row = std::clamp(int(pos.y() / (kHeight / 3.0)), 0, 2);
  static const int grid[3][3] = {{1, 2, 3}, {4, 0, 5}, {6, 7, 8}};
  m_anchor = grid[row][column];
  update();
  if (onChanged) onChanged(edit::BackgroundPosition(m_anchor), 0.5, 0.5, true);
}

void PositionPicker::mouseMoveEvent(QMouseEvent* event)
{
  if (!m_dragging) return;
  const QPointF d = event->position() - m_pressPos;
  if (std::abs(d.x()) + std::abs(d.y()) > 2) m_moved = true;
  const double F = freeWidth();
  // Measured from where the press began, not from the last event, so a pointer that overshoots the
  // edge and returns meets the thumb at the same offset.
  const double y = std::clamp(m_pressThumb.y() + d.y(), 0.0, kFreeHeight);
  // A picker squeezed below its minimum width has no room to move; keep the thumb still.
  const double x = F > 0 ? std::clamp(m_pressThumb.x() + d.x(), 0.0, F) : 0.0;
  m_dragThumb = {x, y};
  m_customX = F > 0 ? x / F : 0.5;
  m_customY = y / kFreeHeight;
  m_anchor = 9;
  update();
  emitChanged(false);
}

void PositionPicker::mouseReleaseEvent(QMouseEvent*)
{
  if (!m_dragging) return;
  m_dragging = false;
  if (m_moved) emitChanged(true);
  update();
}

void PositionPicker::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double W = std::max(1, width());
  p.setPen(Qt::NoPen);
  p.setBrush(m_theme.control);
  p.drawRoundedRect(QRectF(rect()), 12, 12);
  p.setPen(QPen(m_theme.track, 1, Qt::DashLine));
  for (int k = 1; k <= 2; ++k) {
    // 96 is kHeight less the 8-pixel inset and has to change with it.
    p.drawLine(QPointF(W * k / 3, 8), QPointF(W * k / 3, 96));
    p.drawLine(QPointF(8, kHeight * k / 3.0), QPointF(W - 8, kHeight * k / 3.0));
  }
  const QPointF topLeft = m_dragging ? m_dragThumb : anchorPoint();
  p.setPen(QPen(m_theme.accent, 1.5));
  p.setBrush(withAlpha(m_theme.accent, 0.22));
  p.drawRoundedRect(QRectF(topLeft, QSizeF(thumbWidth(), kThumbHeight)), 8, 8);
}

}  // namespace dravik::ui

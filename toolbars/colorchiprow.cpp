/*
 * Builds a grid of ColorChip widgets from ColorLibrary and turns drags on them into moves within
 * that library. reload throws the old chips away and makes new ones, each tied to its colour and
 * its index. During a drag the chips call beginDrag, dragTo and endDrag, which share the start
 * index, the current gap and a ghost widget that follows the pointer. The row does not listen to
 * the library itself, so after a removal or move it shows the old order until reload is called.
 */
#include "toolbars/colorchiprow.h"

#include "toolbars/colorchip.h"
#include "toolbars/colorlibrary.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace dravik::ui {

namespace {

// The dashed "+" that adds the owner's current colour to the library.
class AddChip : public QAbstractButton {
 public:
  AddChip(int size, QWidget* parent) : QAbstractButton(parent)
  {
    setFixedSize(size, size);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(QObject::tr("把当前颜色加进色板"));
  }

  void setColor(const QColor& color)
  {
    m_color = color;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5);
    QColor glyph = m_color;
    glyph.setAlphaF(underMouse() ? 1.0f : 0.65f);
    QPen dashed(glyph, 1.2);
    dashed.setDashPattern({2.4, 2.2});
    dashed.setCapStyle(Qt::SquareCap);
    painter.setPen(dashed);
    if (underMouse())
      painter.setBrush(QColor(m_color.red(), m_color.green(), m_color.blue(), 30));
    else
      painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(r);
    QPen plus(glyph, 1.5);
    plus.setCapStyle(Qt::RoundCap);
    painter.setPen(plus);
    const QPointF c = r.center();
    painter.drawLine(c - QPointF(3.2, 0), c + QPointF(3.2, 0));
    painter.drawLine(c - QPointF(0, 3.2), c + QPointF(0, 3.2));
  }

 private:
  QColor m_color = QColor(Qt::gray);
};

}  // namespace

// A column count below 1 puts all chips on one line, and a maximum of 0 or less shows the whole
// library.
ColorChipRow::ColorChipRow(int chipSize, int columns, int maxCount, QWidget* parent)
    : QWidget(parent),
      m_theme(lightTheme()),
      m_chipSize(chipSize),
      m_columns(columns),
      m_maxCount(maxCount)
{
  setObjectName(QStringLiteral("colorChipRow"));
}

void ColorChipRow::setTheme(const Theme& theme)
{
  m_theme = theme;
  // The cast is valid because reload stores nothing but an AddChip in m_addChip.
  if (auto* add = static_cast<AddChip*>(m_addChip.data())) add->setColor(m_theme.toolTextMuted);
  update();
}

// The add chip itself appears or goes at the next reload, but cellCount uses the new flag at once,
// so follow this call with a reload.
void ColorChipRow::setAddHandler(bool showAdd, std::function<void()> onAdd)
{
  m_showAdd = showAdd;
  m_onAdd = std::move(onAdd);
}

// Reaches the chips only through setState in reload; those already shown keep their old setting.
void ColorChipRow::setRemovable(bool removable)
{
  m_removable = removable;
}

QAbstractButton* ColorChipRow::addChip() const
{
  return m_addChip;
}

void ColorChipRow::reload(const QString& current)
{
  // Deferred: reload may run inside a chip's own mouse handler.
  for (ColorChip* chip : m_chips) {
    chip->hide();
    chip->deleteLater();
  }
  m_chips.clear();
  if (m_addChip) {
    m_addChip->hide();
    m_addChip->deleteLater();
    // The QPointer would stay set until the deferred deletion, and layoutChips would then place
    // the old chip when no new one is made.
    m_addChip = nullptr;
  }
  QStringList colors = ColorLibrary::instance()->colors();
  if (m_maxCount > 0 && colors.size() > m_maxCount) colors = colors.mid(0, m_maxCount);
  const QString upper = current.toUpper();
  for (int i = 0; i < colors.size(); ++i) {
    const QString color = colors.at(i);
    auto* chip = new ColorChip(color, m_chipSize, this);
    // Library entries are upper case, so "#ff8800" selects "#FF8800"; a text with an alpha part
    // matches no six-digit entry.
    chip->setState(color == upper, m_removable, i);
    // Captures the colour rather than the index, so the right entry goes even if the order has
    // changed since the reload.
    chip->onRemove = [color] { ColorLibrary::instance()->remove(color); };
    connect(chip, &QAbstractButton::clicked, this, [this, color] {
      if (onPicked) onPicked(color);
    });
    chip->show();
    m_chips.append(chip);
  }
  if (m_showAdd) {
    auto* add = new AddChip(m_chipSize, this);
    add->setColor(m_theme.toolTextMuted);
    connect(add, &QAbstractButton::clicked, this, [this] {
      if (m_onAdd) m_onAdd();
    });
    add->show();
    m_addChip = add;
  }
  layoutChips();
  updateGeometry();
}

int ColorChipRow::cellCount() const
{
  return m_chips.size() + (m_showAdd ? 1 : 0);
}

// Stays at 1 or more even for an empty row, because the layout divides by it.
int ColorChipRow::perLine() const
{
  return m_columns >= 1 ? m_columns : qMax(1, cellCount());
}

QSize ColorChipRow::sizeHint() const
{
  const int n = cellCount();
  if (n == 0) return {0, m_chipSize};
  // Cells are 2 px apart with no gap after the last: ten 22 px cells in 8 columns give a width of
  // 8 * 24 - 2 = 190, (10 + 7) / 8 = 2 lines and a height of 46.
  const int cell = m_chipSize + 2;
  const int width = (m_columns >= 1 ? qMin(m_columns, n) : n) * cell - 2;
  const int lines = (n + perLine() - 1) / perLine();
  return {width, lines * cell - 2};
}

QSize ColorChipRow::minimumSizeHint() const
{
  return sizeHint();
}

void ColorChipRow::layoutChips()
{
  const int cell = m_chipSize + 2;
  const int line = perLine();
  for (int i = 0; i < m_chips.size(); ++i)
    m_chips.at(i)->move((i % line) * cell, (i / line) * cell);
  if (m_addChip) {
    const int i = m_chips.size();
    m_addChip->move((i % line) * cell, (i / line) * cell);
  }
  setFixedSize(sizeHint());
}

// Finds the chip with the nearest centre, then returns the gap before or after it, depending on
// the side the point lies on. The result runs from 0 to the chip count, as ColorLibrary::move
// expects.
int ColorChipRow::dropSlotAt(const QPoint& point) const
{
  if (m_chips.isEmpty()) return 0;
  int best = -1;
  double bestDistance = 0;
  QPointF bestCentre;
  for (int i = 0; i < m_chips.size(); ++i) {
    const QPointF c = QRectF(m_chips.at(i)->geometry()).center();
    // Vertical distance counts double, which favours chips on the pointer's own line: 20 px
    // sideways beats 12 px down, which counts as 24.
    const double distance = std::hypot(c.x() - point.x(), 2 * (c.y() - point.y()));
    if (best < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
      bestCentre = c;
    }
  }
  return best + (point.x() >= bestCentre.x() ? 1 : 0);
}

void ColorChipRow::beginDrag(int index)
{
  m_dragFrom = m_dropIndex = index;
  const bool isChip = index >= 0 && index < m_chips.size();
  if (isChip) m_chips.at(index)->setDimmed(true);
  QWidget* top = window();
  // The ghost is a child of the window, so it can be drawn beyond the row's edges. When the row is
  // itself the window there is no ghost, but the drag still works.
  if (top && top != this && isChip) {
    delete m_ghost;
    auto* ghost = new QWidget(top);
    // The ghost lies under the pointer and must not take mouse events meant for the widgets below.
    ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
    ghost->setAttribute(Qt::WA_TranslucentBackground);
    ghost->setFixedSize(m_chipSize + 6, m_chipSize + 6);
    ghost->installEventFilter(this);
    ghost->setProperty("ghostColor", QColor(m_chips.at(index)->color()).name());
    ghost->show();
    ghost->raise();
    m_ghost = ghost;
  }
  update();
}

void ColorChipRow::dragTo(const QPoint& point)
{
  if (m_ghost) {
    const QPoint mapped = mapTo(window(), point);
    m_ghost->move(mapped - QPoint(m_ghost->width() / 2, m_ghost->height() / 2));
    m_ghost->raise();
  }
  const int slot = dropSlotAt(point);
  // Repaints only when the gap changes, not on each mouse move.
  if (slot != m_dropIndex) {
    m_dropIndex = slot;
    update();
  }
}

void ColorChipRow::endDrag(const QPoint& point)
{
  // The drag state is reset before the library is touched, since a move emits changed and may
  // bring a reload in the middle of this call.
  const int from = m_dragFrom;
  m_dragFrom = -1;
  m_dropIndex = -1;
  if (m_ghost) {
    m_ghost->hide();
    m_ghost->deleteLater();
    m_ghost = nullptr;
  }
  for (ColorChip* chip : m_chips) chip->setDimmed(false);
  update();
  // The gap is computed from the chips as they still lie, before the move runs. Without a started
  // drag, from is -1 and nothing moves.
  if (from >= 0) ColorLibrary::instance()->move(from, dropSlotAt(point));
}

bool ColorChipRow::eventFilter(QObject* watched, QEvent* event)
{
  // The ghost is a plain QWidget, so its picture is painted here; returning true keeps the event
  // from going further.
  if (watched == m_ghost && event->type() == QEvent::Paint) {
    auto* ghost = static_cast<QWidget*>(watched);
    QPainter painter(ghost);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill(ghost->property("ghostColor").toString());
    const QRectF r = QRectF(ghost->rect()).adjusted(3, 3, -3, -3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(r.translated(0, 1.5));
    painter.setPen(QPen(ColorChip::outlineColor(fill), 1.0));
    painter.setBrush(fill);
    painter.drawEllipse(r);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 125, 255), 1.8));
    // The ring uses 2 px of the 3 px margin, which leaves just enough room for half of its 1.8 px
    // pen.
    painter.drawEllipse(r.adjusted(-2, -2, 2, 2));
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void ColorChipRow::paintEvent(QPaintEvent*)
{
  if (m_dropIndex < 0 || m_chips.isEmpty()) return;
  const int k = qBound(0, m_dropIndex, int(m_chips.size()));
  QPoint top;
  if (k < m_chips.size()) {
    top = m_chips.at(k)->geometry().topLeft() - QPoint(2, 0);
  } else {
    // The gap after the last chip has no chip of its own to measure from, so the marker hangs on
    // the last one's right edge.
    const QRect last = m_chips.last()->geometry();
    top = QPoint(last.left() + last.width() - 1 + 2, last.top());
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(QColor(0, 125, 255), 2.0);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  painter.drawLine(QPointF(top.x(), top.y() + 3), QPointF(top.x(), top.y() + m_chipSize - 3));
}

}  // namespace dravik::ui

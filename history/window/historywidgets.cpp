/*
 * Implements the small custom-painted widgets of the history window, plus helpers for clearing a
 * layout and scaling icons. The setters store a value and call update(), and paintEvent() later
 * draws from the stored theme, colours and state, so nothing is drawn outside painting. BatchPill
 * and TimelineRail float over their parent: they compute their own geometry from its size in
 * reposition() instead of sitting in a layout. User input leaves DragPill, ElidedLabel and
 * TimelineRail through optional std::function callbacks, which are tested before each call.
 */
#include "history/window/historywidgets.h"

#include "ui/kit/icons.h"
#include "ui/kit/painthelpers.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {

// The size is set in pixels because the widgets lay out against fixed pixel offsets. A weight of
// zero or less keeps the weight the font came with.
QFont pixelFont(QFont font, int pixels, int weight = -1)
{
  font.setPixelSize(pixels);
  if (weight > 0) font.setWeight(QFont::Weight(weight));
  return font;
}

}  // namespace

// --- BatchPill

BatchPill::BatchPill(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme)
{
  setAttribute(Qt::WA_TranslucentBackground);
  auto* layout = new QHBoxLayout(this);
  // The margins exceed the 14 px that paintEvent() leaves clear around the pill for its shadow, so
  // the content starts 16 px inside the pill on the left, 8 px on the right and 6 px above and
  // below.
  layout->setContentsMargins(30, 20, 22, 20);
  layout->setSpacing(2);
  // The parent's resize events are watched through eventFilter(), since no layout moves the pill
  // when the parent changes size.
  if (parent) parent->installEventFilter(this);
}

void BatchPill::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

// Centres the pill near the parent's bottom edge. adjustSize() has to come first because the
// position depends on the final size: in a parent 1000 px wide, a 400 px pill lands at x = 300.
// Call it again whenever the content changes the pill's width.
void BatchPill::reposition()
{
  QWidget* parent = parentWidget();
  if (!parent) return;
  adjustSize();
  move((parent->width() - width()) / 2, parent->height() - height() - 6);
  raise();
}

// Only observes the parent: the event is passed on, so the parent still handles its own resize.
bool BatchPill::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == parentWidget() && event->type() == QEvent::Resize) reposition();
  return QWidget::eventFilter(watched, event);
}

void BatchPill::showEvent(QShowEvent* event)
{
  // The pill is placed again on each show, as its contents may have changed while it was hidden.
  QWidget::showEvent(event);
  reposition();
}

void BatchPill::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(14, 14, -14, -14);
  const double radius = r.height() / 2;
  paintSoftShadow(&p, r, radius, 12, 2, QColor(0, 0, 0, m_theme.dark ? 60 : 22));
  p.setPen(QPen(m_theme.cardBorder, 1));
  p.setBrush(m_theme.card);
  // The half-pixel inset puts the centre of the 1 px border in the middle of a pixel, which keeps
  // it sharp under antialiasing.
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// --- PillSep

PillSep::PillSep(const QColor& color, QWidget* parent) : QWidget(parent), m_color(color)
{
  setFixedSize(9, 18);
}

void PillSep::setFill(const QColor& color)
{
  m_color = color;
  update();
}

void PillSep::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  // The 1 px line sits at x = 4 of the fixed 9 px width, leaving 4 px free on either side.
  p.fillRect(QRect(4, 0, 1, height()), m_color);
}

// --- DragPill

DragPill::DragPill(const QString& text, const Theme& theme, QWidget* parent)
    : QWidget(parent), m_text(text), m_theme(theme)
{
  setFixedSize(150, 34);
  setCursor(Qt::OpenHandCursor);
  // WA_Hover repaints the widget when the pointer enters or leaves, which the underMouse() test in
  // paintEvent() depends on.
  setAttribute(Qt::WA_Hover);
}

void DragPill::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

void DragPill::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) return;
  m_pressPos = event->position().toPoint();
  m_pressed = true;
  setCursor(Qt::ClosedHandCursor);
}

void DragPill::mouseMoveEvent(QMouseEvent* event)
{
  if (!m_pressed) return;
  // Manhattan distance adds both axes: a move of 3 px right and 3 px down gives 6 and is still a
  // click, 4 and 3 gives 7 and starts the drag.
  if ((event->position().toPoint() - m_pressPos).manhattanLength() <= 6) return;
  // Cleared before the callback runs, so that further moves during or after it cannot start a
  // second drag from the same press.
  m_pressed = false;
  if (onDrag) onDrag();
  setCursor(Qt::OpenHandCursor);
}

void DragPill::mouseReleaseEvent(QMouseEvent*)
{
  m_pressed = false;
  setCursor(Qt::OpenHandCursor);
}

void DragPill::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(m_theme.cardBorder, 1));
  p.setBrush(underMouse() ? m_theme.controlHover : m_theme.control);
  p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
  p.setPen(QPen(withAlpha(m_theme.studioTextSecondary, 0.8), 1.6, Qt::SolidLine, Qt::RoundCap));
  // Draws a grip of three 10 px strokes, 4 px apart, near both ends: at the fixed width of 150
  // they are centred on x = 20 and x = 130.
  for (const int x : {20, width() - 20})
    for (const int dy : {-4, 0, 4})
      p.drawLine(QPointF(x - 5, height() / 2.0 + dy), QPointF(x + 5, height() / 2.0 + dy));
  p.setFont(pixelFont(font(), 13, 500));
  p.setPen(m_theme.studioText);
  p.drawText(rect(), Qt::AlignCenter, m_text);
}

// --- ElidedLabel

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
  // The Ignored policy lets a layout make the label narrower than its text; paintEvent() then
  // shortens the text to whatever width is left.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setMinimumWidth(0);
}

void ElidedLabel::setColor(const QColor& color)
{
  m_color = color;
  update();
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode)
{
  m_elide = mode;
  update();
}

void ElidedLabel::setClickable(bool clickable)
{
  m_clickable = clickable;
  setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QSize ElidedLabel::sizeHint() const
{
  // The hint does not depend on the text, so a long text cannot widen the layout around it.
  return QSize(60, fontMetrics().height() + 4);
}

QSize ElidedLabel::minimumSizeHint() const
{
  return QSize(0, fontMetrics().height() + 4);
}

void ElidedLabel::mouseReleaseEvent(QMouseEvent* event)
{
  // A click counts on release and only inside the label, so dragging off it before letting go
  // cancels the click.
  if (m_clickable && onClick && event->button() == Qt::LeftButton &&
      rect().contains(event->position().toPoint()))
    onClick();
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setFont(font());
  // Until setColor() supplies a valid colour, the palette's text colour is used.
  p.setPen(m_color.isValid() ? m_color : palette().color(QPalette::WindowText));
  // Elided at paint time, so the shortened text follows each change of width while text() keeps
  // the full string. Only the horizontal part of the alignment is honoured; vertically the text is
  // centred.
  p.drawText(rect(), int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter,
             fontMetrics().elidedText(text(), m_elide, width()));
}

// --- FlatBar, FlatPanel, InsetCard

FlatBar::FlatBar(const QColor& fill, QWidget* parent) : WindowDragBar(parent), m_fill(fill)
{
  setObjectName(QStringLiteral("windowDragBar"));
  setCursor(Qt::ArrowCursor);
}

void FlatBar::setFill(const QColor& fill)
{
  m_fill = fill;
  update();
}

void FlatBar::paintEvent(QPaintEvent*)
{
  QPainter(this).fillRect(rect(), m_fill);
}

FlatPanel::FlatPanel(const QColor& fill, const QColor& line, int side, QWidget* parent)
    : QWidget(parent), m_fill(fill), m_line(line), m_side(side)
{
}

void FlatPanel::setColors(const QColor& fill, const QColor& line)
{
  m_fill = fill;
  m_line = line;
  update();
}

void FlatPanel::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.fillRect(rect(), m_fill);
  const int x = m_side == 1 ? width() - 1 : 0;
  p.fillRect(QRect(x, 0, 1, height()), m_line);
}

InsetCard::InsetCard(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {}

void InsetCard::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

void InsetCard::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(m_theme.control);
  p.drawRoundedRect(QRectF(rect()), 12, 12);
}

// --- OcrTextEdit

OcrTextEdit::OcrTextEdit(QWidget* parent) : QPlainTextEdit(parent), m_badge(new QLabel(this))
{
  // The badge lies on top of the text, so mouse events pass through it and the text underneath
  // stays selectable.
  m_badge->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_badge->hide();
}

// Sizes the badge to its content and puts it in the bottom right corner. Call it after changing
// the badge's text or the visibility of the scroll bar, as only a resize triggers it here.
void OcrTextEdit::placeBadge()
{
  m_badge->resize(m_badge->sizeHint());
  // The badge is a child of the whole edit, not of its viewport, so a visible scroll bar must be
  // subtracted: with width 300, a 60 px badge and a 12 px bar, x is 218.
  const int w = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0;
  m_badge->move(width() - m_badge->width() - 10 - w, height() - m_badge->height() - 8);
  m_badge->raise();
}

void OcrTextEdit::resizeEvent(QResizeEvent* event)
{
  QPlainTextEdit::resizeEvent(event);
  placeBadge();
}

// --- SideItem

SideItem::SideItem(const QString& text, const Theme& theme, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme)
{
  setText(text);
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  setFixedHeight(32);
  setAttribute(Qt::WA_Hover);
}

void SideItem::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

void SideItem::setCount(int count)
{
  m_count = count;
  update();
}

void SideItem::setIcon(const QString& key)
{
  m_icon = key;
  update();
}

// Mirrors the layout in paintEvent(): the text start, the fonts and the count box must be changed
// in both places. With an icon, a 50 px title and a 14 px count this gives 37 + 50 + 4 + 34 = 125.
int SideItem::fullWidth() const
{
  const int start = m_icon.isEmpty() ? 12 : 37;
  const QFont small = pixelFont(font(), 11, 400);
  const int countBox = QFontMetrics(small).horizontalAdvance(QString::number(m_count)) + 20;
  return start + QFontMetrics(pixelFont(font(), 13, 600)).horizontalAdvance(text()) + 4 + countBox;
}

void SideItem::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(0, 1, 0, -1);
  p.setPen(Qt::NoPen);
  // The checked look takes precedence over hover, so a checked entry does not change under the
  // pointer.
  if (isChecked()) {
    p.setBrush(withAlpha(m_theme.accent, m_theme.dark ? 0.2 : 0.1));
    p.drawRoundedRect(r, 9, 9);
  } else if (underMouse()) {
    p.setBrush(m_theme.controlHover);
    p.drawRoundedRect(r, 9, 9);
  }
  int start = 12;
  if (!m_icon.isEmpty()) {
    const QRect iconRect(12, int(std::lround(r.center().y() - 8)), 16, 16);
    cachedIcon(IconRef(m_icon), isChecked() ? m_theme.accent : m_theme.studioTextSecondary, 16)
        .paint(&p, iconRect);
    start = 37;
  }
  const QString count = QString::number(m_count);
  const QFont small = pixelFont(font(), 11, 400);
  // The box is the count's width plus 20 px: 12 px of right margin and 8 px between title and
  // count. A longer count therefore shortens the title instead of overlapping it.
  const int countBox = QFontMetrics(small).horizontalAdvance(count) + 20;
  const QFont title = pixelFont(font(), 13, isChecked() ? 600 : 400);
  const QRectF titleRect = r.adjusted(start, 0, -countBox, 0);
  p.setFont(title);
  p.setPen(isChecked() ? m_theme.accent : m_theme.studioText);
  p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
             QFontMetrics(title).elidedText(text(), Qt::ElideRight, int(titleRect.width())));
  p.setFont(small);
  p.setPen(isChecked() ? m_theme.accent : m_theme.studioTextSecondary);
  p.drawText(r.adjusted(0, 0, -12, 0), Qt::AlignRight | Qt::AlignVCenter, count);
}

// --- TimelineRail

TimelineRail::TimelineRail(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme)
{
  // Without tracking, moves would arrive only while a button is held, and marks could not light up
  // on hover.
  setMouseTracking(true);
  setAttribute(Qt::WA_Hover);
}

void TimelineRail::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

void TimelineRail::setMarks(const QList<Mark>& marks)
{
  m_marks = marks;
  // Keeps the current index within the new list. The inner max() makes the upper bound 0 for an
  // empty list, since std::clamp needs its upper bound not below the lower one.
  m_current = std::clamp(m_current, 0, std::max(int(m_marks.size()) - 1, 0));
  update();
}

void TimelineRail::setCurrent(int index)
{
  if (index == m_current) return;
  m_current = index;
  update();
}

// Keeps the right edge 6 px from the parent's edge and grows to the left: in a parent 1000 px
// wide, x is 974 when narrow and 804 when widened. paintEvent() measures from the right, so the
// marks stay in place as the width changes.
void TimelineRail::reposition()
{
  QWidget* parent = parentWidget();
  if (!parent) return;
  const int w = m_hover ? 190 : 20;
  setGeometry(parent->width() - 6 - w, 10, w, std::max(parent->height() - 20, 0));
  raise();
}

// Maps a position taken as a fraction of the height to a pixel, with 8 px spare at both ends: at
// height 416, position 0.5 gives 8 + 0.5 * 400 = 208. The index must be valid.
double TimelineRail::markY(int i) const
{
  return 8 + m_marks.at(i).position * std::max(height() - 16, 1);
}

// Returns the mark nearest to y however far away it is, or -1 when there are none. On a tie the
// earlier mark wins.
int TimelineRail::indexAt(double y) const
{
  int best = -1;
  double bestDistance = 0;
  for (int i = 0; i < m_marks.size(); ++i) {
    const double d = std::abs(markY(i) - y);
    if (best < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

void TimelineRail::mousePressEvent(QMouseEvent* event)
{
  const int i = indexAt(event->position().y());
  m_pressed = true;
  if (i >= 0 && onPick) {
    // Remembered so that mouseMoveEvent() does not report the same mark again while the button
    // stays down.
    m_lastReported = i;
    onPick(i);
  }
}

void TimelineRail::mouseMoveEvent(QMouseEvent* event)
{
  const int i = indexAt(event->position().y());
  if (i != m_hovered) {
    m_hovered = i;
    update();
  }
  // Dragging along the rail scrubs through the marks, reporting a mark only when the nearest one
  // changes.
  if (m_pressed && i >= 0 && i != m_lastReported) {
    m_lastReported = i;
    if (onPick) onPick(i);
  }
}

void TimelineRail::mouseReleaseEvent(QMouseEvent*)
{
  m_pressed = false;
  m_lastReported = -1;
}

void TimelineRail::enterEvent(QEnterEvent*)
{
  m_hover = true;
  reposition();
}

void TimelineRail::leaveEvent(QEvent*)
{
  m_hover = false;
  // Without this the mark last under the pointer would stay highlighted after the pointer has
  // left.
  m_hovered = -1;
  reposition();
  update();
}

void TimelineRail::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double x = width() - 8;
  for (int i = 0; i < m_marks.size(); ++i) {
    const bool current = i == m_current;
    const bool hovered = i == m_hovered;
    const QColor color = current   ? m_theme.accent
                         : hovered ? m_theme.studioText
                                   : withAlpha(m_theme.studioTextSecondary, 0.45);
    const bool big = current || hovered;
    p.setPen(QPen(color, big ? 2.6 : 1.8, Qt::SolidLine, Qt::RoundCap));
    const double y = markY(i);
    p.drawLine(QPointF(x - (big ? 12 : 7), y), QPointF(x, y));
  }
  // The upper bound is checked because setMarks() may shorten the list while m_hovered still holds
  // an index into the old one.
  if (m_hover && m_hovered >= 0 && m_hovered < m_marks.size()) {
    const QFont font = pixelFont(this->font(), 12);
    p.setFont(font);
    const QString label = m_marks.at(m_hovered).label;
    const int w = QFontMetrics(font).horizontalAdvance(label) + 20;
    // The bubble ends 30 px from the right edge, 10 px short of the hovered mark, whose long
    // stroke starts 20 px from that edge.
    const QRectF bubble((width() - 8 - 22) - w, markY(m_hovered) - 13, w, 26);
    p.setPen(QPen(m_theme.cardBorder, 1));
    p.setBrush(m_theme.card);
    p.drawRoundedRect(bubble, 13, 13);
    p.setPen(m_theme.studioText);
    p.drawText(bubble, Qt::AlignCenter, label);
  }
}

// --- TagChip

TagChip::TagChip(const QString& tag, const Theme& theme, QWidget* parent)
    : QToolButton(parent), m_theme(theme)
{
  setText(tag);
  setToolTip(QCoreApplication::translate("QObject", "点击移除标签「%1」").arg(tag));
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
  QFont f = font();
  f.setPixelSize(12);
  setFont(f);
  // The extra 44 px hold the padding and the cross: a 60 px tag gives a 104 px chip. At the 200 px
  // cap 165 px remain for the text, so longer tags are elided and read in full in the tooltip.
  setFixedSize(std::min(QFontMetrics(f).horizontalAdvance(tag) + 44, 200), 26);
}

void TagChip::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

void TagChip::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const bool hover = underMouse();
  p.setPen(Qt::NoPen);
  p.setBrush(withAlpha(m_theme.accent, m_theme.dark ? (hover ? 0.32 : 0.2) : (hover ? 0.18 : 0.1)));
  p.drawRoundedRect(r, 13, 13);
  p.setFont(font());
  p.setPen(m_theme.accent);
  p.drawText(r.adjusted(11, 0, -22, 0), Qt::AlignLeft | Qt::AlignVCenter,
             fontMetrics().elidedText(text(), Qt::ElideRight, int(r.width()) - 34));
  p.setPen(QPen(m_theme.accent, 1.5, Qt::SolidLine, Qt::RoundCap));
  const QPointF c(r.right() - 12, r.center().y());
  p.drawLine(c + QPointF(-3, -3), c + QPointF(3, 3));
  p.drawLine(c + QPointF(-3, 3), c + QPointF(3, -3));
}

void clearLayoutItems(QLayout* layout, QWidget* keep)
{
  // takeAt() hands over ownership of the item, so it is deleted here; deleting a widget's item
  // leaves the widget itself alive, which is why widgets are handled separately.
  while (QLayoutItem* item = layout->takeAt(0)) {
    QWidget* w = item->widget();
    if (w && w != keep) {
      w->hide();
      // Detached at once, so that lookups among the parent's children no longer find it.
      w->setParent(nullptr);
      // Deferred so that a widget whose own signal led to this call can finish its handler first.
      w->deleteLater();
    }
    delete item;
  }
}

int iconSizeForDpi(QWidget* widget)
{
  if (!widget) return 32;
  // At 144 DPI this gives 48; without a widget the unscaled 32 is returned.
  return int(std::lround(widget->logicalDpiY() * 32.0 / 96.0));
}

QSize SearchEdit::minimumSizeHint() const
{
  // As the box lays its text out: each icon beside it takes its size, 6 px and a margin, and the
  // text keeps 2 px on either side.
  const QList<QAction*> shown = actions();
  // Hidden actions take no room, and the clear button counts as one more icon if enabled, even
  // while the box is empty.
  const int icons = int(std::count_if(shown.begin(), shown.end(),
                                      [](const QAction* a) { return a->isVisible(); })) +
                    (isClearButtonEnabled() ? 1 : 0);
  const int perIcon = style()->pixelMetric(QStyle::PM_LineEditIconSize, nullptr, this) + 6 +
                      style()->pixelMetric(QStyle::PM_LineEditIconMargin, nullptr, this);
  const QMargins margins = textMargins();
  // With a 100 px placeholder, no text margins and two icons of 26 px each, this is 100 + 4 + 52 +
  // 1 = 157.
  const int text = fontMetrics().horizontalAdvance(placeholderText()) + 2 * 2 + margins.left() +
                   margins.right() + icons * perIcon + 1;
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QSize base = QLineEdit::minimumSizeHint();
  // The style adds its frame and padding around the content, and expandedTo() keeps the result
  // from falling below the plain line edit's minimum.
  return style()
      ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, base.height()), this)
      .expandedTo(base);
}

QSize SearchEdit::sizeHint() const
{
  // Prefers 280 px but gives way to a larger minimum, so a long placeholder still fits.
  return minimumSizeHint().expandedTo(QSize(280, QLineEdit::sizeHint().height()));
}

}  // namespace dravik::ui

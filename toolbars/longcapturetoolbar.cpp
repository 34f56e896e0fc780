/*
 * Implements a floating bar of five action buttons that can also be dragged by its buttons. The
 * constructor builds the buttons from a table, and refresh restyles and resizes them after a theme
 * or label change. Mouse events from the bar and, through the event filter, from the buttons feed
 * one drag helper, whose target is clamped to the bounds before the window moves. Clicks and a few
 * keys leave as actionTriggered.
 */
#include "toolbars/longcapturetoolbar.h"

#include "platform/icompositorwatch.h"
#include "toolbars/panelbutton.h"
#include "ui/kit/icons.h"
#include "ui/kit/painthelpers.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

namespace dravik::ui {

namespace {

// The title is an untranslated literal marked for the translation tools; the constructor
// translates it under the same context name.
struct ActionRow {
  LongCaptureToolbar::Action action;
  const char* title;
  ToolType glyph;
};

// The order here is the order of the buttons in the bar.
constexpr ActionRow kRows[] = {
    {LongCaptureToolbar::Save, QT_TRANSLATE_NOOP("dravik::ui::LongCaptureToolbar", "保存"),
     ToolSave},
    {LongCaptureToolbar::Pin, QT_TRANSLATE_NOOP("dravik::ui::LongCaptureToolbar", "贴图"),
     ToolPin},
    {LongCaptureToolbar::Copy, QT_TRANSLATE_NOOP("dravik::ui::LongCaptureToolbar", "复制"),
     ToolCopy},
    {LongCaptureToolbar::Edit, QT_TRANSLATE_NOOP("dravik::ui::LongCaptureToolbar", "编辑"),
     ToolPen},
    {LongCaptureToolbar::Cancel, QT_TRANSLATE_NOOP("dravik::ui::LongCaptureToolbar", "取消"),
     ToolCancel},
};

}  // namespace

LongCaptureToolbar::LongCaptureToolbar(QWidget* parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::NoDropShadowWindowHint),
      m_theme(lightTheme())
{
  setObjectName(QStringLiteral("panel"));
  setAttribute(Qt::WA_TranslucentBackground);
  // Compositing can be switched while the bar is open, so the window shape is redone on that
  // signal.
  connect(compositorWatch(), &platform::ICompositorWatch::compositedChanged, this,
          &LongCaptureToolbar::applyShape);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::ArrowCursor);
  m_layout = new QHBoxLayout(this);
  m_layout->setContentsMargins(8, 4, 8, 4);
  m_layout->setSpacing(2);
  for (const ActionRow& row : kRows) {
    auto* button = new PanelButton(m_theme, this);
    const QString title = QCoreApplication::translate("dravik::ui::LongCaptureToolbar", row.title);
    button->setText(title);
    button->setToolTip(title);
    QFont f = button->font();
    f.setPixelSize(10);
    // Kept as a property for refresh to read when labels are on. The text width plus 8 is held
    // between 40 and 88: a 20-pixel title gives 40, a 60-pixel one gives 68.
    button->setProperty("dravikTextWidth",
                        qBound(40, QFontMetrics(f).horizontalAdvance(title) + 8, 88));
    // The buttons receive the mouse before the bar does, so without the filter a drag could not
    // begin on them.
    button->installEventFilter(this);
    m_layout->addWidget(button);
    m_buttons.append({row.action, row.glyph, button});
    const Action action = row.action;
    connect(button, &QToolButton::clicked, this, [this, action] { emit actionTriggered(action); });
  }
  refresh();
}

void LongCaptureToolbar::setTheme(const Theme& theme)
{
  m_theme = theme;
  refresh();
}

void LongCaptureToolbar::setShowText(bool show)
{
  m_showText = show;
  refresh();
}

// Just stores the limits; the bar stays put until the next moveClamped.
void LongCaptureToolbar::setBounds(const QRect& bounds)
{
  m_bounds = bounds;
}

// Returns null for an action that has no row in the table.
PanelButton* LongCaptureToolbar::buttonFor(Action action) const
{
  for (const Entry& entry : m_buttons) {
    if (entry.action == action) return entry.button;
  }
  return nullptr;
}

void LongCaptureToolbar::refresh()
{
  for (const Entry& entry : m_buttons) {
    entry.button->setTheme(m_theme);
    entry.button->setShowLabel(m_showText);
    entry.button->setIcons(toolIcon(entry.glyph, m_theme.toolIcon, 18),
                           toolIcon(entry.glyph, m_theme.toolIconChecked, 18), 18);
    if (m_showText)
      entry.button->setFixedSize(entry.button->property("dravikTextWidth").toInt(), 44);
    else
      entry.button->setFixedSize(30, 30);
  }
  // The layout must take in the new fixed sizes before adjustSize reads its hint. Without labels,
  // five 30-pixel buttons, four gaps of 2 and the margins make 174 x 38.
  m_layout->activate();
  adjustSize();
  update();
}

void LongCaptureToolbar::moveClamped(QPoint topLeft)
{
  if (!m_bounds.isNull()) {
    // QRect's right() is one less than left plus width, hence the + 1: bounds of 1920 from 0 and a
    // bar of 200 give 1720. The qMax pins a bar larger than the bounds to their left edge.
    const int maxX = qMax(m_bounds.left(), m_bounds.right() + 1 - width());
    const int maxY = qMax(m_bounds.top(), m_bounds.bottom() + 1 - height());
    topLeft.setX(qBound(m_bounds.left(), topLeft.x(), maxX));
    topLeft.setY(qBound(m_bounds.top(), topLeft.y(), maxY));
  }
  // No move means no signal, so listeners of moved() hear of real changes alone.
  if (topLeft == pos()) return;
  move(topLeft);
  emit moved();
}

// Global positions are used because local ones would shift as the bar moves under the pointer.
bool LongCaptureToolbar::handleDragEvent(QEvent* event, const QPointF& globalPos)
{
  QPoint target;
  const bool consumed = m_drag.handle(event->type(), globalPos, pos(), &target);
  if (consumed && event->type() == QEvent::MouseMove) moveClamped(target);
  return consumed;
}

bool LongCaptureToolbar::eventFilter(QObject* watched, QEvent* event)
{
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
      type != QEvent::MouseMove)
    return QFrame::eventFilter(watched, event);
  // Moves and releases without a tracked press go straight to the button, so plain hovering is
  // unaffected.
  if (type != QEvent::MouseButtonPress && !m_drag.isPressed()) return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (handleDragEvent(event, mouse->globalPosition())) {
    if (type == QEvent::MouseButtonRelease) {
      // The button saw the press but will not see this release, so it is popped up by hand;
      // setDown emits no click, and the drag triggers no action.
      if (auto* button = qobject_cast<QAbstractButton*>(watched)) button->setDown(false);
    }
    return true;
  }
  return false;
}

void LongCaptureToolbar::mousePressEvent(QMouseEvent* event)
{
  // Brings the keyboard to the bar, so Return and Escape work after a click on its background.
  setFocus(Qt::MouseFocusReason);
  handleDragEvent(event, event->globalPosition());
  event->accept();
}

void LongCaptureToolbar::mouseMoveEvent(QMouseEvent* event)
{
  handleDragEvent(event, event->globalPosition());
  event->accept();
}

void LongCaptureToolbar::mouseReleaseEvent(QMouseEvent* event)
{
  handleDragEvent(event, event->globalPosition());
  event->accept();
}

// Returns -1 for other keys, and keyPressEvent tests for a negative value, so the Action values
// must not be negative.
int LongCaptureToolbar::actionForKey(int qtKey)
{
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Edit;
    case Qt::Key_Escape:
      return Cancel;
    default:
      return -1;
  }
}

void LongCaptureToolbar::keyPressEvent(QKeyEvent* event)
{
  const int action = actionForKey(event->key());
  if (action < 0) {
    // The base class leaves the key unaccepted, so it can travel on to a parent.
    QFrame::keyPressEvent(event);
    return;
  }
  emit actionTriggered(Action(action));
  event->accept();
}

void LongCaptureToolbar::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  paintPanelFrame(&painter, QRectF(rect()), m_theme);
}

void LongCaptureToolbar::resizeEvent(QResizeEvent* event)
{
  QFrame::resizeEvent(event);
  // The mask is cut from the current rectangle and would be stale after a size change.
  applyShape();
}

void LongCaptureToolbar::showEvent(QShowEvent* event)
{
  applyShape();
  QFrame::showEvent(event);
}

// Without a compositing manager the see-through corners of the rounded panel show black: the
// window then takes the panel's shape.
void LongCaptureToolbar::applyShape()
{
  if (windowsAreComposited(this)) {
    // Removes a mask left from a time without compositing, which would cut hard edges into the
    // smooth corners.
    clearMask();
    return;
  }
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), 12, 12);
  setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

}  // namespace dravik::ui

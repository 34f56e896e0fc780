/*
 * Dims its whole area and shows a card with a layout editor and two buttons. The card's place is
 * not stored: cardRect derives it from the widget size, the editor's height and m_cardOffset, and
 * painting, hit tests and relayout share that result. Editor changes go out through configChanged
 * as they happen, so Done, Enter and a press outside only ask to be closed, while cancel first
 * sends the layout given to setRestoreConfig. That call does not load the editor; setConfig does.
 */
#include "toolbars/toolbarconfigdialog.h"

#include "toolbars/toolbarlayouteditor.h"
#include "ui/kit/painthelpers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace dravik::ui {

ToolbarConfigDialog::ToolbarConfigDialog(QWidget* parent) : QWidget(parent), m_theme(lightTheme())
{
  // The sheet takes the keyboard focus for Escape and Enter, and its buttons refuse it so that a
  // click on them does not take those keys away.
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::ArrowCursor);
  m_editor = new ToolbarLayoutEditor(this);
  m_cancelButton = new QPushButton(this);
  m_doneButton = new QPushButton(this);
  retranslateUi();
  for (QPushButton* button : {m_cancelButton, m_doneButton}) {
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedHeight(32);
  }
  m_doneButton->setStyleSheet(QStringLiteral(
      "QPushButton { background: #007DFF; color: white; border: none; border-radius: 8px; "
      "font-size: 13px; }QPushButton:hover { background: #1A8CFF; }"));
  connect(m_doneButton, &QPushButton::clicked, this, &ToolbarConfigDialog::closeRequested);
  connect(m_cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
  connect(m_editor, &ToolbarLayoutEditor::configChanged, this,
          &ToolbarConfigDialog::configChanged);
  setTheme(m_theme);
}

void ToolbarConfigDialog::setTheme(const Theme& theme)
{
  m_theme = theme;
  m_editor->setTheme(theme);
  const bool dark = theme.dark;
  m_cancelButton->setStyleSheet(
      QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 8px; "
                     "font-size: 13px; }QPushButton:hover { background: %3; }")
          .arg(
              dark ? QStringLiteral("rgba(255,255,255,0.12)") : QStringLiteral("rgba(0,0,0,0.06)"),
              dark ? QStringLiteral("#EEEEEE") : QStringLiteral("#262626"),
              dark ? QStringLiteral("rgba(255,255,255,0.2)") : QStringLiteral("rgba(0,0,0,0.1)")));
  update();
}

void ToolbarConfigDialog::setConfig(const QString& json)
{
  m_editor->setConfig(json);
  relayout();
}

void ToolbarConfigDialog::setRestoreConfig(const QString& json)
{
  m_restoreConfig = json;
  m_cardOffset = QPoint();
  m_draggingCard = false;
  relayout();
}

// Places the undragged card in the centre. A sheet 800 wide gives a card of 560, one 500 wide
// gives 470. The 74 is 16 above the editor, 10 between it and the buttons, 32 for the buttons and
// 16 below.
QRect ToolbarConfigDialog::baseCardRect() const
{
  const int cardWidth = qMin(560, int(width() * 0.94));
  const int cardHeight = m_editor->height() + 74;
  return QRect((width() - cardWidth) / 2, qMax(8, (height() - cardHeight) / 2), cardWidth,
               cardHeight);
}

// Shifts without resizing. The right and bottom checks come last and win, so a card too tall for
// the sheet loses its top and keeps its buttons in view.
QRect ToolbarConfigDialog::keepInside(QRect rect) const
{
  if (8 - rect.left() > 0) rect.translate(8 - rect.left(), 0);
  if (rect.right() - (width() - 8) > 0) rect.translate(-(rect.right() - (width() - 8)), 0);
  if (8 - rect.top() > 0) rect.translate(0, 8 - rect.top());
  if (rect.bottom() - (height() - 8) > 0) rect.translate(0, -(rect.bottom() - (height() - 8)));
  return rect;
}

QRect ToolbarConfigDialog::cardRect() const
{
  // Clamping on every read keeps the card in place after the sheet shrinks, without changing the
  // stored offset.
  return keepInside(baseCardRect().translated(m_cardOffset));
}

void ToolbarConfigDialog::retranslateUi()
{
  m_cancelButton->setText(tr("取消"));
  m_doneButton->setText(tr("完成"));
}

void ToolbarConfigDialog::changeEvent(QEvent* event)
{
  if (event->type() == QEvent::LanguageChange) {
    retranslateUi();
    // The editor's help text wraps anew in the new language.
    relayout();
  }
  QWidget::changeEvent(event);
}

void ToolbarConfigDialog::relayout()
{
  const int editorWidth = qMin(560, int(width() * 0.94)) - 32;
  m_editor->setFixedWidth(qMax(editorWidth, m_editor->minimumWidth()));
  // The card's height follows the editor's, so the editor is laid out before cardRect is read.
  m_editor->relayout();
  const QRect card = cardRect();
  m_editor->move(card.topLeft() + QPoint(16, 16));
  const int buttonTop = card.bottom() - 47;
  // For a 560-pixel card editorWidth is 528 and half is 260: cancel covers 16 to 276, done 284 to
  // 544. An odd pixel goes to done.
  const int half = (editorWidth - 8) / 2;
  m_cancelButton->setGeometry(card.left() + 16, buttonTop, half, 32);
  m_doneButton->setGeometry(card.left() + half + 24, buttonTop, editorWidth - half - 8, 32);
  m_editor->raise();
  update();
}

void ToolbarConfigDialog::cancel()
{
  // A drag still held would otherwise be applied by its release after the revert.
  m_editor->abortDrag();
  m_editor->setConfig(m_restoreConfig);
  // The edits have already been sent out, so the old layout has to be sent too, and before the
  // close request.
  emit configChanged(m_restoreConfig);
  emit closeRequested();
}

void ToolbarConfigDialog::keyPressEvent(QKeyEvent* event)
{
  // Accepts every key, so that none travels on to the parent widget.
  event->accept();
  switch (event->key()) {
    case Qt::Key_Escape:
      cancel();
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit closeRequested();
      break;
    default:
      break;
  }
}

void ToolbarConfigDialog::mousePressEvent(QMouseEvent* event)
{
  event->accept();
  const QPoint pos = event->position().toPoint();
  // A press outside the card closes with any mouse button and keeps the changes.
  if (!cardRect().contains(pos)) {
    emit closeRequested();
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  m_draggingCard = true;
  m_pressGlobal = event->globalPosition().toPoint();
  m_offsetAtPress = m_cardOffset;
  setCursor(Qt::ClosedHandCursor);
}

void ToolbarConfigDialog::mouseMoveEvent(QMouseEvent* event)
{
  if (!m_draggingCard) return;
  const QRect base = baseCardRect();
  // Measured from the press, not from the last move: an offset of 10 and 30 pixels of travel give
  // 40. Storing the clamped result keeps travel past the edge out of the offset.
  const QRect wanted =
      base.translated(m_offsetAtPress + event->globalPosition().toPoint() - m_pressGlobal);
  m_cardOffset = keepInside(wanted).topLeft() - base.topLeft();
  relayout();
}

void ToolbarConfigDialog::mouseReleaseEvent(QMouseEvent* event)
{
  m_draggingCard = false;
  setCursor(Qt::ArrowCursor);
  event->accept();
}

void ToolbarConfigDialog::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  relayout();
}

void ToolbarConfigDialog::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), QColor(0, 0, 0, 90));
  const QRectF card = QRectF(cardRect());
  paintSoftShadow(&painter, card, 12, 14, 3, QColor(0, 0, 0, 32));
  painter.setPen(QPen(m_theme.toolPanelBorder, 0.5));
  painter.setBrush(m_theme.dark ? QColor(43, 43, 46) : QColor(Qt::white));
  painter.drawRoundedRect(card.adjusted(0.25, 0.25, -0.25, -0.25), 12, 12);
}

}  // namespace dravik::ui

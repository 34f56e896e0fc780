/*
 * Runs the life of the bar: it rebuilds the controls and manages the colour board and the
 * eyedropper. Changes of tool, theme, width or language lead to rebuild(), which discards the
 * controls and lets buildToolControls() create new ones from the model's current values, so the
 * model holds the state and the widgets do not. The board and the eyedropper layer are children of
 * the top-level window, so the bar has to place, close and delete them itself. The eyedropper
 * starts from an existing board, hides it while sampling and returns through finishEyedropper().
 */
#include "toolbars/attributebar.h"

#include "annotation/annotationeditor.h"
#include "toolbars/colorboard.h"
#include "toolbars/colorlibrary.h"
#include "toolbars/eyedropperlayer.h"
#include "toolbars/panelstyle.h"
#include "toolbars/toolbarwidget.h"
#include "ui/kit/flowlayout.h"
#include "ui/kit/menupanel.h"
#include "ui/kit/painthelpers.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <memory>

namespace dravik::ui {

namespace {

// The screen pixels under a window, in the window's coordinates, pieced together from every
// screen it overlaps: each screen's grab covers only that monitor. Null when nothing could be
// grabbed (no real display).
QImage grabScreensUnder(QWidget* window)
{
  const QRect global(window->mapToGlobal(QPoint(0, 0)), window->size());
  const double ratio = window->devicePixelRatioF() > 0 ? window->devicePixelRatioF() : 1.0;
  // The canvas is sized in device pixels: an 800 x 600 window at ratio 1.5 needs 1200 x 900.
  // Setting the ratio afterwards lets the painter work in the window's logical coordinates.
  QImage canvas(global.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  canvas.setDevicePixelRatio(ratio);
  canvas.fill(Qt::transparent);
  bool grabbed = false;
  QPainter painter(&canvas);
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect part = global.intersected(screen->geometry());
    if (part.isEmpty()) continue;
    // grabWindow() takes coordinates relative to the screen: on a monitor starting at x = 1920, a
    // part at x = 2000 is asked for at 80.
    const QPixmap shot =
        screen->grabWindow(0, part.x() - screen->geometry().x(), part.y() - screen->geometry().y(),
                           part.width(), part.height());
    if (shot.isNull()) continue;
    // The whole shot is scaled into its logical target, so monitors with different pixel ratios
    // still line up.
    painter.drawPixmap(QRectF(part.translated(-global.topLeft())), shot, QRectF(shot.rect()));
    grabbed = true;
  }
  painter.end();
  return grabbed ? canvas : QImage();
}

}  // namespace

// The width decides the mode once, for the life of the bar; setPanelWidth() can resize a panel but
// cannot turn a strip into one.
AttributeBar::AttributeBar(AnnotationEditor* model, QWidget* parent, int panelWidth)
    : QFrame(parent),
      m_model(model),
      m_theme(lightTheme()),
      m_panelWidth(panelWidth),
      m_panelMode(panelWidth >= 1)
{
  setObjectName(QStringLiteral("panel"));
  setFocusPolicy(Qt::NoFocus);
  // A palette change anywhere redraws the colour row once, after the event that caused it.
  connect(ColorLibrary::instance(), &ColorLibrary::changed, this, [this] {
    // The tool is tested when the timer fires, so a bar whose tool was cleared in the meantime is
    // not rebuilt.
    QTimer::singleShot(0, this, [this] {
      if (m_tool != ToolNone) refresh();
    });
  });
  if (m_panelMode) {
    m_layout = new FlowLayout(this, 8, 10);
    m_layout->setContentsMargins(0, 0, 0, 0);
    setFixedWidth(m_panelWidth);
  } else {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    m_layout = row;
  }
  setStyleSheet(panelStyleSheet(m_theme));
  // The bar stays hidden until rebuild() has controls to show.
  hide();
}

AttributeBar::~AttributeBar()
{
  qApp->removeEventFilter(this);
  // The layer lives on the window, which may outlive the bar; its callbacks name the bar.
  if (m_eyedropperLayer) {
    m_eyedropperLayer->onColorPicked = {};
    m_eyedropperLayer->onCancelled = {};
    delete m_eyedropperLayer.data();
  }
  // The board belongs to the window and may already be gone; the guarded pointer is then null and
  // the delete does nothing.
  delete m_colorBoard.data();
}

ColorBoard* AttributeBar::colorBoard() const
{
  return m_colorBoard;
}

EyedropperLayer* AttributeBar::eyedropperLayer() const
{
  return m_eyedropperLayer;
}

void AttributeBar::setTheme(const Theme& theme)
{
  m_theme = theme;
  setStyleSheet(panelStyleSheet(m_theme));
  // Icons and style sheets have the theme's colours fixed into them when they are built, so the
  // controls must be made again.
  rebuild();
}

void AttributeBar::setTool(ToolType tool)
{
  // Setting the same tool again keeps an open colour board open.
  if (tool != m_tool) closePopups();
  m_tool = tool;
  rebuild();
}

void AttributeBar::refresh()
{
  rebuild();
}

void AttributeBar::setPanelWidth(int width)
{
  if (!m_panelMode || width < 1 || width == m_panelWidth) return;
  m_panelWidth = width;
  setFixedWidth(width);
  if (m_tool != ToolNone) rebuild();
}

// A set sampler replaces the screen grab in startEyedropper(); an empty one brings the grab back.
void AttributeBar::setScreenSampler(ScreenSampler sampler)
{
  m_screenSampler = std::move(sampler);
}

void AttributeBar::clearLayout()
{
  while (QLayoutItem* item = m_layout->takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      // Deferred: a rebuild may run inside the handler of the widget being replaced.
      widget->hide();
      // Detaching also takes the old widget out of reach of findChild(). Otherwise
      // positionColorBoard(), called later in the same rebuild, could find the old "moreColors"
      // button that is still waiting for deletion.
      widget->setParent(nullptr);
      widget->deleteLater();
    }
    delete item;
  }
}

void AttributeBar::rebuild()
{
  clearLayout();
  // The range test relies on the order of the ToolType values: a tool placed outside ToolRect to
  // ToolText gets no bar.
  if (m_tool == ToolNone || m_tool < ToolRect || m_tool > ToolText || !m_model) {
    hide();
    return;
  }
  buildToolControls();
  // Children added to a parent that is already visible stay hidden until shown, and hidden widgets
  // do not count in the size that adjustSize() uses. The board comes last because its anchor
  // depends on the final size.
  for (int i = 0; i < m_layout->count(); ++i) {
    if (QWidget* widget = m_layout->itemAt(i)->widget()) widget->show();
  }
  m_layout->activate();
  show();
  adjustSize();
  positionColorBoard();
}

void AttributeBar::paintEvent(QPaintEvent*)
{
  if (m_panelMode) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  paintPanelFrame(&painter, QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), m_theme);
}

void AttributeBar::moveEvent(QMoveEvent* event)
{
  QFrame::moveEvent(event);
  // The board is a child of the window, so it does not follow the bar by itself.
  if (m_colorBoard && m_colorBoard->isVisible()) positionColorBoard();
}

void AttributeBar::changeEvent(QEvent* event)
{
  // The controls are built with their texts: a shown bar is rebuilt in the new language, and its
  // owner lays it out again when its size changes.
  if (event->type() == QEvent::LanguageChange && isVisible()) {
    closePopups();
    rebuild();
  }
  QFrame::changeEvent(event);
}

void AttributeBar::hideEvent(QHideEvent* event)
{
  // The popups sit on the window and would stay on screen without the bar.
  closePopups();
  QFrame::hideEvent(event);
}

void AttributeBar::toggleColorBoard()
{
  if (m_colorBoard && m_colorBoard->isVisible()) {
    closePopups();
    return;
  }
  QWidget* top = window();
  // A bar that is its own top-level window has no host for the board.
  if (!top || top == this) return;
  // If the bar has moved to another window, the board is made again there.
  if (!m_colorBoard || m_colorBoard->parentWidget() != top) {
    delete m_colorBoard.data();
    auto* board = new ColorBoard(top);
    // Changes while choosing only preview the colour; the snapshot is pushed once, when the board
    // commits.
    connect(board, &ColorBoard::colorChanged, this, [this](const QString& hex) {
      m_model->previewColor(hex);
      emit previewChanged();
    });
    connect(board, &ColorBoard::colorCommitted, this, [this](const QString& hex) {
      m_model->previewColor(hex);
      m_model->pushSnapshot();
      emit attributesChanged();
    });
    connect(board, &ColorBoard::closeRequested, this, [this] { closePopups(); });
    connect(board, &ColorBoard::eyedropperRequested, this, [this] { startEyedropper(); });
    m_colorBoard = board;
  }
  m_colorBoard->setTheme(m_theme);
  m_colorBoard->setColor(m_model->color(), true);
  positionColorBoard();
  m_colorBoard->show();
  m_colorBoard->raise();
  m_colorBoard->setFocus(Qt::PopupFocusReason);
  // The flag may still be set here: hiding the board for the eyedropper leaves the filter
  // installed.
  if (!m_appFilterInstalled) {
    qApp->installEventFilter(this);
    m_appFilterInstalled = true;
  }
}

void AttributeBar::positionColorBoard()
{
  QWidget* top = window();
  if (!top || top == this || !m_colorBoard) return;
  const QRect barRect(mapTo(top, QPoint(0, 0)), size());
  QRect anchor = barRect;
  auto* more = findChild<QWidget*>(QStringLiteral("moreColors"));
  if (more && more->isVisible()) {
    const QPoint moreTopLeft = more->mapTo(top, QPoint(0, 0));
    // The horizontal place comes from the button and the vertical extent from the bar. A button at
    // x = 300, 24 wide, in a bar at y = 500, 46 high, gives the anchor (300, 500, 24, 46).
    anchor = QRect(moreTopLeft.x(), barRect.top(), more->width(), barRect.height());
  }
  // Toolbars within 16 pixels above or below are merged into the anchor, so the board is placed
  // against both. An anchor spanning 500 to 545 and a toolbar spanning 550 to 589 are 5 apart and
  // become 500 to 589. Horizontal distance is not considered.
  for (ToolbarWidget* toolbar : top->findChildren<ToolbarWidget*>()) {
    if (!toolbar->isVisible()) continue;
    const QRect r(toolbar->mapTo(top, QPoint(0, 0)), toolbar->size());
    const bool near =
        qAbs(anchor.top() - r.bottom()) <= 16 || qAbs(r.top() - anchor.bottom()) <= 16;
    if (near) {
      const int newTop = qMin(anchor.top(), r.top());
      const int newBottom = qMax(anchor.bottom(), r.bottom());
      anchor.setTop(newTop);
      anchor.setBottom(newBottom);
    }
  }
  m_colorBoard->placeNear(anchor);
}

void AttributeBar::closePopups()
{
  if (m_eyedropperLayer) {
    m_eyedropperLayer->hide();
    m_eyedropperLayer->deleteLater();
    // Cleared at once, since deletion is deferred and startEyedropper() refuses to run while a
    // layer is set.
    m_eyedropperLayer = nullptr;
  }
  if (m_colorBoard && m_colorBoard->isVisible()) {
    m_colorBoard->hide();
    qApp->removeEventFilter(this);
    m_appFilterInstalled = false;
    if (QWidget* top = window()) top->setFocus(Qt::OtherFocusReason);
  }
}

void AttributeBar::startEyedropper()
{
  QWidget* top = window();
  if (!top || top == this || !m_colorBoard || m_eyedropperLayer || m_startingEyedropper) return;
  // With a sampler there is no grab to wait for, so the layer opens immediately.
  if (m_screenSampler) {
    m_colorBoard->hide();
    openEyedropper(top, m_screenSampler);
    return;
  }
  m_colorBoard->hide();
  // The board has to leave the screen before the grab, so the grab waits for the next turn of
  // the event loop; a second request meanwhile must not start a second layer.
  m_startingEyedropper = true;
  QTimer::singleShot(0, this, [this] {
    m_startingEyedropper = false;
    QWidget* top = window();
    // The board, the window or the layer may have changed while the timer was pending, so the
    // conditions are tested again.
    if (!m_colorBoard || !top || top == this || m_eyedropperLayer) return;
    // What the user sees is the screen: grab it where the display allows, else the window.
    QImage still = grabScreensUnder(top);
    if (still.isNull()) still = top->grab(top->rect()).toImage();
    const EyedropperLayer::PatchSource source = EyedropperLayer::imageSource(still);
    openEyedropper(top, [source](const QPointF& point, int size) { return source(point, size); });
  });
}

void AttributeBar::openEyedropper(QWidget* top, const ScreenSampler& sampler)
{
  auto* layer = new EyedropperLayer(top, sampler, m_theme);
  layer->onColorPicked = [this](const QColor& color) { finishEyedropper(color, true); };
  layer->onCancelled = [this] { finishEyedropper(QColor(), false); };
  m_eyedropperLayer = layer;
}

void AttributeBar::finishEyedropper(const QColor& color, bool picked)
{
  if (m_eyedropperLayer) {
    m_eyedropperLayer->hide();
    m_eyedropperLayer->deleteLater();
    m_eyedropperLayer = nullptr;
  }
  if (m_colorBoard) {
    m_colorBoard->show();
    m_colorBoard->raise();
    m_colorBoard->setFocus(Qt::OtherFocusReason);
    // The colour goes to the board and not straight to the model.
    if (picked) m_colorBoard->applyPickedColor(color);
    return;
  }
  if (!picked) {
    if (QWidget* top = window()) top->setFocus(Qt::OtherFocusReason);
  }
}

// Removes a whole {{...}} token when the cursor is inside it or right behind it. In "A{{date}}B"
// with the cursor at 9, s is 1 and e is 7, leaving "AB" with the cursor at 1. With the cursor at
// 10, c exceeds e + 2, and false lets the field delete the B as usual.
bool AttributeBar::handleWatermarkBackspace(QLineEdit* edit)
{
  if (edit->hasSelectedText()) return false;
  const QString text = edit->text();
  const int c = edit->cursorPosition();
  if (c < 1) return false;
  // Only a token that starts before the cursor goes: Backspace never reaches past the cursor.
  const int s = text.lastIndexOf(QStringLiteral("{{"), c - 1);
  if (s < 0) return false;
  const int e = text.indexOf(QStringLiteral("}}"), s);
  if (e < 0 || c > e + 2 || s >= c) return false;
  // A brace between them means the user typed the braces: that is text, not one token.
  const QStringView inner = QStringView(text).mid(s + 2, e - s - 2);
  if (inner.contains(u'{') || inner.contains(u'}')) return false;
  const QString next = text.left(s) + text.mid(e + 2);
  edit->setText(next);
  edit->setCursorPosition(s);
  // setText() does not emit textEdited, so the model has to be told here.
  m_model->setWatermarkText(next, false);
  emit previewChanged();
  return true;
}

bool AttributeBar::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() == QEvent::MouseButtonPress && m_colorBoard && m_colorBoard->isVisible()) {
    const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    auto globalRect = [](const QWidget* w) {
      return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    };
    auto* more = findChild<QWidget*>(QStringLiteral("moreColors"));
    // Presses on the bar are spared: on the more-colours button, the press would close the board
    // and the click would open it again.
    if (!globalRect(m_colorBoard).contains(global) &&
        !(more && globalRect(more).contains(global)) && !globalRect(this).contains(global))
      closePopups();
    // The press is never swallowed, so it also reaches whatever was clicked.
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  // While the filter sits on the application, events of unrelated widgets arrive too; only the bar
  // and its descendants are handled below.
  if (!widget || (widget != this && !isAncestorOf(widget))) return false;
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Return is left alone here because it starts a new line in a multi-line field.
  if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
    if (key->key() == Qt::Key_Escape) {
      plain->clearFocus();
      if (QWidget* top = window()) top->setFocus(Qt::OtherFocusReason);
      return true;
    }
    return false;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return ||
        key->key() == Qt::Key_Enter) {
      // Losing the focus ends the edit, and the field's editingFinished handler then pushes the
      // snapshot.
      edit->clearFocus();
      if (QWidget* top = window()) top->setFocus(Qt::OtherFocusReason);
      return true;
    }
    // This covers the sequence number field too; its digits contain no token, so Backspace works
    // normally there.
    if (key->key() == Qt::Key_Backspace) return handleWatermarkBackspace(edit);
  }
  return false;
}

}  // namespace dravik::ui

// Pointer, wheel, keyboard and context-menu handling of the pin window.

#include "annotation/wheelsteps.h"
#include "core/keycombo.h"
#include "pin/pinwindow.h"
#include "ui/kit/menupanel.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {

// Routes user input either to changes in the pin's own state or to signals that ask the owner to
// close, edit, copy, save or upload the image. A left press closes the pin, starts a text
// selection or arms a drag; later moves act on the flag it left, and the release clears that flag.
// Menu entries and shortcuts lead to the same signals and setters. While m_locked is set, zoom,
// opacity, dragging and the close button do not respond, but Ctrl+W, Escape and the menu can still
// close the pin.
constexpr int kMoveThreshold = 4;

bool hasAdditiveModifier(Qt::KeyboardModifiers modifiers)
{
  return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier);
}

}  // namespace

bool PinWindow::event(QEvent* event)
{
  if (event->type() == QEvent::NativeGesture) {
    auto* gesture = static_cast<QNativeGestureEvent*>(event);
    if (gesture->gestureType() == Qt::ZoomNativeGesture) {
      const double v = gesture->value();
      // The gesture value is a relative change: 0.05 turns a zoom of 1.0 into 1.05. The floor of
      // 0.1 keeps the factor positive when the value is -1 or less.
      if (v != 0 && !m_locked) setZoom(m_zoom * std::max(0.1, 1 + v), gesture->position());
      event->accept();
      return true;
    }
  }
  return QWidget::event(event);
}

void PinWindow::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  // Key presses reach keyPressEvent() only while the pin has the focus, so even a locked pin takes
  // it here.
  setFocus(Qt::MouseFocusReason);
  const QPointF pos = event->position();
  // Tested before the text, so the button wins where it lies over a recognized line.
  if (!m_locked && closeButtonRect().contains(pos)) {
    emit closeRequested();
    return;
  }
  // A press on a line starts a selection and returns before a drag is armed. A press anywhere else
  // drops the selection and goes on, so the pin can still be dragged in text mode.
  if (m_textMode) {
    const QPointF p = toImagePos(pos);
    if (imageRect().contains(pos) && m_textLayer.lineAt(p) >= 0) {
      m_textLayer.beginSelection(p, hasAdditiveModifier(event->modifiers()));
      m_selecting = true;
      update();
      return;
    }
    if (m_textLayer.hasSelection()) {
      m_textLayer.clearSelection();
      update();
    }
  }
  // This only arms the drag; mouseMoveEvent() starts it once the pointer has gone far enough, so a
  // plain click does not shift the pin.
  if (!m_locked) {
    m_pressGlobal = event->globalPosition();
    m_dragging = true;
  }
}

// Works from the two fixed starting points instead of adding up small steps, so rounding errors do
// not accumulate. With the origin at (100, 100) and the press at (500, 300), a pointer at (530,
// 310) puts the pin at (130, 110).
void PinWindow::moveBy(const QPointF& globalPos)
{
  move(m_moveOrigin + (globalPos - m_pressGlobal).toPoint());
}

void PinWindow::mouseMoveEvent(QMouseEvent* event)
{
  const QPointF pos = event->position();
  // A running selection takes every move until it ends, even outside the image, so neither the
  // cursor nor the drag code below sees it.
  if (m_selecting) {
    if (m_textLayer.extendSelection(toImagePos(pos))) update();
    return;
  }
  if (m_textMode && !(event->buttons() & Qt::LeftButton)) {
    const bool overText = imageRect().contains(pos) && m_textLayer.lineAt(toImagePos(pos)) >= 0;
    setCursor(overText ? Qt::IBeamCursor : Qt::ArrowCursor);
  }
  if (m_manualMove && (event->buttons() & Qt::LeftButton)) {
    moveBy(event->globalPosition());
    return;
  }
  // The distance is the sum of both axes: 2 right and 2 down give 4 and do nothing, 3 right and 2
  // down give 5 and start the move.
  if (m_dragging && (event->buttons() & Qt::LeftButton) &&
      (event->globalPosition() - m_pressGlobal).manhattanLength() > kMoveThreshold) {
    // Cleared first so that the system move is requested once per press. From then on either the
    // window system moves the pin or m_manualMove does.
    m_dragging = false;
    QWindow* window = windowHandle();
    // Some window managers refuse the system move; then the pin follows the pointer itself.
    if (!window || !window->startSystemMove()) {
      m_manualMove = true;
      // The pin has not moved since the press, so this origin matches m_pressGlobal, and the call
      // below catches up the distance already covered.
      m_moveOrigin = geometry().topLeft();
      moveBy(event->globalPosition());
    }
    return;
  }
  const bool over = !m_locked && closeButtonRect().contains(pos);
  if (over != m_closeHovered) {
    m_closeHovered = over;
    update();
  }
}

void PinWindow::mouseReleaseEvent(QMouseEvent* event)
{
  Q_UNUSED(event);
  if (m_selecting) {
    m_textLayer.endSelection();
    m_selecting = false;
    update();
    return;
  }
  m_dragging = false;
  m_manualMove = false;
}

void PinWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton || m_locked) return;
  // A double-click on a recognized line belongs to the text and must not close the pin.
  if (m_textMode && imageRect().contains(event->position()) &&
      m_textLayer.lineAt(toImagePos(event->position())) >= 0)
    return;
  emit closeRequested();
}

void PinWindow::wheelEvent(QWheelEvent* event)
{
  const double steps = wheelVerticalSteps(*event);
  // Accepted before the early return, so a locked pin also keeps the wheel event from passing to a
  // parent.
  event->accept();
  if (steps == 0 || m_locked) return;
  // Opacity changes by addition, zoom by multiplication: two steps add 0.10 to the opacity or
  // multiply the zoom by 1.0609. Equal steps up and down therefore cancel out at any zoom.
  if (event->modifiers() & Qt::ControlModifier)
    setPinOpacity(m_opacity + 0.05 * steps);
  else
    setZoom(m_zoom * std::pow(1.03, steps), event->position());
}

void PinWindow::keyPressEvent(QKeyEvent* event)
{
  // Escape leaves one state per press: a running recognition, then text mode, then the pin itself.
  if (event->key() == Qt::Key_Escape) {
    if (m_recognizing)
      cancelTextRecognition();
    else if (m_textMode)
      exitTextMode();
    else
      emit closeRequested();
    event->accept();
    return;
  }
  if (handleShortcut(event)) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool PinWindow::handleShortcut(QKeyEvent* event)
{
  // Keypad keys carry an extra modifier; without removing it, the exact comparisons below would
  // reject keypad digits. Being exact, they also reject combinations such as Ctrl+Shift+C.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  const bool ctrl = mods == Qt::ControlModifier;
  const bool none = mods == Qt::NoModifier;
  const int key = event->key();
  if (ctrl) {
    // Must come before the switch, where the same key copies the image instead of the text.
    if (key == Qt::Key_C && m_textMode) {
      copySelectedText();
      return true;
    }
    if (key == Qt::Key_A && m_textMode) {
      selectAllText();
      return true;
    }
    switch (key) {
      case Qt::Key_0:
        // A locked pin ignores the key but still reports it as handled, unlike the plain digits
        // below, which go on to the base class.
        if (!m_locked) setZoom(1.0, imageRect().center());
        return true;
      case Qt::Key_C:
        emit copyRequested(m_image);
        return true;
      case Qt::Key_E:
        emit editRequested(m_image);
        return true;
      case Qt::Key_L:
        setLocked(!m_locked);
        return true;
      case Qt::Key_S:
        emit saveRequested(m_image);
        return true;
      case Qt::Key_U:
        emit cloudRequested(m_image);
        return true;
      case Qt::Key_W:
        emit closeRequested();
        return true;
      default:
        return false;
    }
  }
  if (none && !m_locked) {
    switch (key) {
      case Qt::Key_0:
        setPinOpacity(1.0);
        return true;
      case Qt::Key_2:
        setPinOpacity(0.2);
        return true;
      case Qt::Key_5:
        setPinOpacity(0.5);
        return true;
      default:
        return false;
    }
  }
  return false;
}

void PinWindow::enterEvent(QEnterEvent* event)
{
  Q_UNUSED(event);
  m_hovered = true;
  update();
}

void PinWindow::leaveEvent(QEvent* event)
{
  Q_UNUSED(event);
  m_hovered = false;
  // No move event follows once the pointer is outside, so the button's highlight has to be reset
  // here.
  m_closeHovered = false;
  update();
}

void PinWindow::contextMenuEvent(QContextMenuEvent* event)
{
  if (!m_menu) {
    // The menu has no parent to delete it, so the connection below ties its lifetime to the pin.
    // It is created on first use and then kept.
    m_menu = new MenuPanel(m_theme, nullptr);
    connect(this, &QObject::destroyed, m_menu.data(), &QObject::deleteLater);
  }
  if (m_menu->isVisible()) {
    m_menu->dismiss();
    return;
  }
  m_menu->setTheme(m_theme);
  m_menu->setItems(contextMenuItems());
  m_menu->popup(event->globalPos());
}

void PinWindow::changeEvent(QEvent* event)
{
  // An open context menu is rebuilt in the new language; it is built anew on each opening.
  if (event->type() == QEvent::LanguageChange && m_menu && m_menu->isVisible())
    m_menu->setItems(contextMenuItems());
  QWidget::changeEvent(event);
}

QList<MenuPanel::Item> PinWindow::contextMenuItems()
{
  using Item = MenuPanel::Item;
  auto item = [](const QString& id, const QString& text, const QString& hint, const IconRef& icon,
                 bool separator, std::function<void()> action) {
    Item i;
    i.id = id;
    i.text = text;
    i.shortcut = hint;
    i.icon = icon;
    i.separatorBefore = separator;
    i.action = std::move(action);
    return i;
  };
  // The menu may briefly outlive the pin because it is deleted later through the event loop. The
  // guarded pointer turns null by then, and the action does nothing.
  const QPointer<PinWindow> self(this);
  auto guarded = [self](std::function<void(PinWindow*)> f) {
    return [self, f]() {
      if (self) f(self.data());
    };
  };
  const QPointF anchor = imageRect().center();
  const QString ctrl = QStringLiteral("Ctrl+");
  // These hints are only text. The keys themselves are handled in handleShortcut(), so a change to
  // one needs the same change in the other.
  auto hint = [&](QChar key) { return keySequenceText(QKeySequence(ctrl + key)); };

  QList<Item> items;
  items << item("close", tr("关闭"), hint('W'), IconRef(), false,
                guarded([](PinWindow* p) { emit p->closeRequested(); }));
  items << item("edit", tr("打开标注工具…"), hint('E'), "ed_edit", true,
                guarded([](PinWindow* p) { emit p->editRequested(p->m_image); }));
  items << item("copy", tr("复制图片"), hint('C'), "ed_copy", false,
                guarded([](PinWindow* p) { emit p->copyRequested(p->m_image); }));
  items << item("cloud", tr("上传到云"), hint('U'), "ed_cloud", false,
                guarded([](PinWindow* p) { emit p->cloudRequested(p->m_image); }));
  if (m_textMode) {
    if (m_textLayer.hasSelection())
      items << item("copySelectedText", tr("复制所选文字"), QString(), "ed_copy", false,
                    guarded([](PinWindow* p) { p->copySelectedText(); }));
    items << item("extract", tr("退出文字选择"), QString(), "ed_close", false,
                  guarded([](PinWindow* p) { p->exitTextMode(); }));
  } else if (m_ocrAvailable) {
    Item extract = item("extract", tr("提取文字"), QString(), "ed_text", false,
                        guarded([](PinWindow* p) { emit p->extractTextRequested(p->m_image); }));
    extract.disabled = m_recognizing;
    items << extract;
  }
  items << item("save", tr("另存为…"), hint('S'), "ed_save", false,
                guarded([](PinWindow* p) { emit p->saveRequested(p->m_image); }));
  items << item("lock", m_locked ? tr("解除锁定") : tr("锁定"), hint('L'), "ed_pin", true,
                guarded([](PinWindow* p) { p->setLocked(!p->m_locked); }));

  auto zoomItem = [&](const QString& id, const QString& text, const QString& keyHint, double value,
                      bool first) {
    Item i = item(id, text, keyHint, IconRef(), first,
                  guarded([value, anchor](PinWindow* p) { p->setZoom(value, anchor); }));
    if (first) i.section = tr("缩放");
    // The tolerance absorbs rounding from repeated wheel steps: 0.995 still marks 100%, while 1.03
    // marks no entry.
    i.checked = std::abs(m_zoom - value) < 0.01;
    i.disabled = m_locked;
    return i;
  };
  items << zoomItem("zoom50", "50%", QString(), 0.5, true);
  items << zoomItem("zoom100", "100%", hint('0'), 1.0, false);
  items << zoomItem("zoom200", "200%", QString(), 2.0, false);

  auto opacityItem = [&](const QString& id, const QString& text, const QString& keyHint,
                         double value, bool first) {
    Item i = item(id, text, keyHint, IconRef(), first,
                  guarded([value](PinWindow* p) { p->setPinOpacity(value); }));
    if (first) i.section = tr("不透明度");
    i.checked = std::abs(m_opacity - value) < 0.01;
    i.disabled = m_locked;
    return i;
  };
  items << opacityItem("opacity20", "20%", "2", 0.2, true);
  items << opacityItem("opacity50", "50%", "5", 0.5, false);
  items << opacityItem("opacity100", "100%", "0", 1.0, false);

  // The check mark shows the state when the menu was built, while the action flips the state found
  // when it runs. These entries stay enabled on a locked pin.
  auto toggle = [&](const QString& id, const QString& text, bool on, bool separator,
                    std::function<void(PinWindow*)> f) {
    Item i = item(id, text, QString(), IconRef(), separator, guarded(std::move(f)));
    i.checked = on;
    return i;
  };
  items << toggle("shadow", tr("阴影"), m_shadow, true,
                  [](PinWindow* p) { p->setShadow(!p->m_shadow); });
  items << toggle("rounded", tr("圆角"), m_rounded, false,
                  [](PinWindow* p) { p->setRounded(!p->m_rounded); });
  items << toggle("border", tr("边框"), m_border, false,
                  [](PinWindow* p) { p->setBorder(!p->m_border); });
  items << toggle("clickThrough", tr("点击穿透"), m_clickThrough, false,
                  [](PinWindow* p) { p->setClickThrough(!p->m_clickThrough); });

  return items;
}

}  // namespace dravik::ui

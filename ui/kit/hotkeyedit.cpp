/*
 * Records a key combination in a button. A click starts capturing, keyPressEvent then cancels,
 * clears, ignores or commits, and setCapturing is the one place that switches the state, refreshes
 * the text and tells the process-wide hook.
 */
#include "ui/kit/hotkeyedit.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace dravik::ui {

namespace {

std::function<void(bool)>& recordingHook()
{
  static std::function<void(bool)> hook;
  return hook;
}

}  // namespace

void HotkeyEdit::setRecordingHook(std::function<void(bool recording)> hook)
{
  recordingHook() = std::move(hook);
}

HotkeyEdit::HotkeyEdit(QWidget* parent) : QPushButton(parent)
{
  setCheckable(false);
  setMinimumWidth(130);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPushButton::clicked, this, [this] { setCapturing(true); });
  refreshText();
}

HotkeyEdit::~HotkeyEdit()
{
  // Without this, a field destroyed while recording would leave the hook's owner believing that
  // recording goes on.
  if (m_capturing && recordingHook()) recordingHook()(false);
}

void HotkeyEdit::setCombo(const KeyCombo& combo)
{
  m_combo = combo;
  refreshText();
}

void HotkeyEdit::setRequireModifier(bool require)
{
  m_requireModifier = require;
}

void HotkeyEdit::setCapturing(bool capturing)
{
  // The hook hears real changes only, so losing focus after a commit does not report a second
  // stop.
  const bool changed = capturing != m_capturing;
  m_capturing = capturing;
  refreshText();
  if (changed && recordingHook()) recordingHook()(capturing);
}

void HotkeyEdit::refreshText()
{
  if (m_capturing)
    setText(QCoreApplication::translate("HotkeyEdit", "请按下新的快捷键…"));
  else if (m_combo.isValid())
    setText(m_combo.toDisplayString());
  else
    setText(QCoreApplication::translate("HotkeyEdit", "未设置"));
}

bool HotkeyEdit::event(QEvent* event)
{
  if (m_capturing && event->type() == QEvent::ShortcutOverride) {
    // While recording, every key belongs to the field, not to a window shortcut.
    event->accept();
    return true;
  }
  return QPushButton::event(event);
}

bool HotkeyEdit::focusNextPrevChild(bool next)
{
  // Refusing the focus move makes Qt pass Tab on to keyPressEvent, where it can be recorded.
  if (m_capturing) return false;
  return QPushButton::focusNextPrevChild(next);
}

void HotkeyEdit::keyPressEvent(QKeyEvent* event)
{
  if (!m_capturing) {
    QPushButton::keyPressEvent(event);
    return;
  }
  event->accept();
  const int key = event->key();
  // Drops flags such as KeypadModifier, so Delete on the keypad still counts as unmodified below.
  const Qt::KeyboardModifiers mods =
      event->modifiers() &
      (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
  if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
    setCapturing(false);
    return;
  }
  if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && mods == Qt::NoModifier) {
    m_combo = KeyCombo();
    // Capturing ends before the signal, so a slot finds the field idle and the hook already told.
    setCapturing(false);
    emit comboChanged(m_combo);
    return;
  }
  if (key == 0 || isPureModifierKey(key)) return;
  const KeyCombo combo = KeyCombo::fromKeyEvent(*event);
  if (!combo.isValid()) return;
  // A rejected combination leaves recording on, and the user can simply try another.
  if (m_requireModifier && !combo.fitsGlobalHotkey()) return;
  m_combo = combo;
  setCapturing(false);
  emit comboChanged(m_combo);
}

void HotkeyEdit::focusOutEvent(QFocusEvent* event)
{
  if (m_capturing) setCapturing(false);
  QPushButton::focusOutEvent(event);
}

}  // namespace dravik::ui

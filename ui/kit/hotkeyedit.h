#pragma once

#include "core/keycombo.h"

#include <QPushButton>

#include <functional>

namespace dravik::ui {

// A button that records one key combination when clicked. Escape cancels, Backspace or
// Delete clears; a modifier alone keeps it waiting.
class HotkeyEdit : public QPushButton {
  Q_OBJECT

 public:
  explicit HotkeyEdit(QWidget* parent = nullptr);
  ~HotkeyEdit() override;
  void setCombo(const KeyCombo& combo);
  KeyCombo combo() const { return m_combo; }
  void setRequireModifier(bool require);
  bool isCapturing() const { return m_capturing; }

  // One process-wide observer of recording: called with true when any field starts recording
  // and with false when it stops (commit, Escape, focus loss, field destroyed). The owner of
  // the global hotkeys uses it to release its grabs, which would otherwise swallow the keys.
  static void setRecordingHook(std::function<void(bool recording)> hook);

 signals:
  void comboChanged(dravik::KeyCombo combo);

 protected:
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void setCapturing(bool capturing);
  void refreshText();

  KeyCombo m_combo;
  bool m_capturing = false;
  bool m_requireModifier = false;
};

}  // namespace dravik::ui

#pragma once

#include "platform/iglobalhotkey.h"

#include <QHash>
#include <QTimer>

#include <memory>

namespace dravik::platform {

struct HotkeyHookState;

// Global hotkeys on X11: every combination is grabbed on the root window (also with Caps Lock
// and Num Lock on) over a connection of its own, whose events a key thread reads. The X server
// hands a grabbed press to us alone, so the focused program never sees it. A one-second
// supervisor restarts the key thread when its connection was lost and, with
// DRAVIK_HOTKEY_TRACE set, writes what the key thread saw to the log: modifiers and whether a
// binding fired, never which key was typed.
class LinuxGlobalHotkey : public IGlobalHotkey {
  Q_OBJECT
 public:
  explicit LinuxGlobalHotkey(QObject* parent = nullptr);
  ~LinuxGlobalHotkey() override;

  bool registerHotkey(int id, const KeyCombo& combo, QString* error = nullptr) override;
  void unregisterHotkey(int id) override;
  void unregisterAll() override;

  // Releases every grab while the key thread keeps running; the supervisor grabs again later.
  void requestUnhook();
  bool isHookInstalled() const;
  // Grabs everything registered again at once.
  void reinstall();
  // Test seam: the supervisor's tick (one second otherwise); grabs that are missing or refused
  // are tried again after three ticks, the others are renewed after three hundred.
  void setSupervisorIntervalForTests(int ms);
  // Test seam: hands over a press (by its server time) as the key thread does, so that one
  // press reaching the program twice can be shown.
  void deliverForTests(int id, quint32 pressTime) { deliver(id, pressTime); }

 private:
  bool startHookThread(QString* error);
  void stopHookThread();
  enum class Refusal { KeyNotOnKeyboard, TakenByOtherProgram };
  struct Refusals {
    bool grabbed = false;  // false without a connection: nothing is known then
    QHash<int, Refusal> registered;
    QHash<int, Refusal> pending;
  };
  struct Pending {
    KeyCombo combo;
    Refusal why = Refusal::TakenByOtherProgram;
  };
  // Rebuilds the bindings and grabs, the pending ones too; says which ids could not be grabbed
  // and why. A pending combination is grabbed whole or not at all.
  Refusals rebuildBindings();
  // Re-grabs what is registered and what waits, logs each id that can no longer be grabbed,
  // takes the pending ones that are free now, and tells each change.
  void regrabAndLog();
  static QString refusalText(Refusal why);
  void supervisorTick();
  void deliver(int id, quint32 pressTime);

  std::unique_ptr<HotkeyHookState> m_state;
  QHash<int, KeyCombo> m_registered;
  // Registrations refused for now, tried again on every retry; one that is granted replaces
  // what its id held in m_registered.
  QHash<int, Pending> m_pending;
  QHash<int, qint64> m_lastFire;
  QHash<int, quint32> m_lastPressTime;
  QTimer m_supervisor;
  bool m_restartFailureLogged = false;
  quint32 m_traceReadIndex = 0;
  int m_ticksSinceGrab = 0;
  // What the last re-grab logged, so that a lasting refusal is logged once and not every time.
  QHash<int, Refusal> m_loggedRefusals;
};

}  // namespace dravik::platform

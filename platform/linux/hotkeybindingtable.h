#pragma once

#include <QList>

#include <cstdint>

namespace dravik::platform {

// One registered combination as the key thread matches it: the action id, the virtual key and
// the modifier mask (Ctrl 1, Shift 2, Alt 4, Super 8).
struct HookBinding {
  int id = 0;
  uint32_t virtualKey = 0;
  uint32_t mask = 0;
};

// Decides for each key event whether a binding fires and whether the event is kept from other
// programs. A key that fired stays "held": its repeats and its release are swallowed and fire
// nothing, even when the modifiers were released first. Not locked: the owner guards it.
class HotkeyBindingTable {
 public:
  static constexpr int kMaxHeld = 16;

  void setBindings(const QList<HookBinding>& bindings) { m_bindings = bindings; }
  const QList<HookBinding>& bindings() const { return m_bindings; }
  void clearHeld() { m_held.clear(); }
  const QList<uint32_t>& held() const { return m_held; }

  // Returns whether to swallow the event; `*firedId` gets the id that fired, or 0.
  bool lookup(uint32_t virtualKey, uint32_t mask, bool down, int* firedId);

 private:
  QList<HookBinding> m_bindings;
  QList<uint32_t> m_held;
};

}  // namespace dravik::platform

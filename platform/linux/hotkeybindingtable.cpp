/*
 * Checks a key event against the held keys first, and only then matches a press against the
 * bindings, where the first with the same key and exact modifiers fires.
 */
#include "platform/linux/hotkeybindingtable.h"

namespace dravik::platform {

bool HotkeyBindingTable::lookup(uint32_t vk, uint32_t mask, bool down, int* firedId)
{
  *firedId = 0;
  const int heldAt = m_held.indexOf(vk);
  if (heldAt >= 0) {
    if (!down) m_held.removeAt(heldAt);
    return true;
  }
  if (!down || vk == 0) return false;
  for (const HookBinding& b : m_bindings) {
    if (b.virtualKey != vk || b.mask != mask) continue;
    *firedId = b.id;
    // At the cap the oldest key is forgotten, so missed releases can't grow the list.
    if (m_held.size() >= kMaxHeld) m_held.removeFirst();
    m_held.append(vk);
    return true;
  }
  return false;
}

}  // namespace dravik::platform

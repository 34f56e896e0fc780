/*
 * Folds each batch of input events into wheel totals and a flag for other possible page motion,
 * carrying button and drag state between calls so that a drag spanning batches is still seen.
 */
#include "capture/stitch/wheelwatch.h"

#include "core/keycombo.h"

namespace dravik {

LongCaptureStitcher::WheelSince WheelWatch::take(const QList<platform::InputEventRecord>& events)
{
  using E = platform::InputEventRecord;
  LongCaptureStitcher::WheelSince out;
  out.known = true;
  // A drag let go in the last batch marks this one too, once.
  out.buttonOrKey = m_dragJustEnded || (m_buttonsHeld > 0 && m_movedWhileHeld);
  m_dragJustEnded = false;
  for (const E& e : events) {
    switch (e.kind) {
      case E::ButtonDown:
        if (m_buttonsHeld == 0) m_movedWhileHeld = false;
        ++m_buttonsHeld;
        break;
      case E::ButtonUp:
        if (m_buttonsHeld > 0) --m_buttonsHeld;
        if (m_buttonsHeld == 0 && m_movedWhileHeld) {
          out.buttonOrKey = true;
          m_dragJustEnded = true;
          m_movedWhileHeld = false;
        }
        break;
      case E::MouseMove:
        if (m_buttonsHeld > 0) {
          m_movedWhileHeld = true;
          out.buttonOrKey = true;
        }
        break;
      case E::KeyDown:
        out.buttonOrKey = out.buttonOrKey || !isPureModifierKey(e.qtKey);
        break;
      case E::Wheel:
        if (e.value > 0)
          out.down += int(e.value);
        else if (e.value < 0)
          out.up += int(-e.value);
        else
          out.known = false;
        break;
      default:
        break;
    }
  }
  // One wheel event of value 0 voids the batch: a 2 followed by a 0 reports nothing, not 2 down.
  if (!out.known) out.down = out.up = 0;
  return out;
}

}  // namespace dravik

/*
 * Sorts mouse presses and releases into guide steps. onPress tests a press and keeps it in
 * m_pending; the matching release goes to onRelease, which decides the step, so a click counts on
 * release but carries the position and time of its press. The last accepted press serves to spot
 * repeats, the last confirmed click to spot double clicks. Event times and the time given to
 * noteBarAction must come from the same clock.
 */
#include "steps/clickfilter.h"

#include <QtMath>

namespace dravik::steps {

double pointDistance(const QPointF& a, const QPointF& b)
{
  return std::hypot(a.x() - b.x(), a.y() - b.y());
}

int normalizedKey(int key)
{
  return key == Qt::Key_Enter ? int(Qt::Key_Return) : key;
}

bool keyMatches(const KeyCombo& combo, int qtKey, int modifiers)
{
  if (!combo.isValid() || qtKey == 0) return false;
  // Ctrl+Alt gives 1 | 4 = 5. The comparison is exact, so an additional held modifier is no match.
  const int mask =
      (combo.ctrl ? 1 : 0) | (combo.shift ? 2 : 0) | (combo.alt ? 4 : 0) | (combo.meta ? 8 : 0);
  return normalizedKey(combo.key) == normalizedKey(qtKey) && mask == modifiers;
}

ClickDecision ClickFilter::ignore(int reason)
{
  ClickDecision d;
  d.reason = reason;
  // The reason is the array index, so a new IgnoreReason above 7 needs a larger m_counts.
  ++m_counts[reason];
  return d;
}

ClickDecision ClickFilter::process(const ClickEvent& event)
{
  return event.pressed ? onPress(event) : onRelease(event);
}

ClickDecision ClickFilter::onPress(const ClickEvent& event)
{
  m_pending = Press{};
  if (event.button != 1 && event.button != 2) {
    m_pending.active = true;
    m_pending.ignored = true;
    m_pending.reason = IgnoreButton;
    m_pending.button = event.button;
    return ignore(IgnoreButton);
  }
  m_pending.active = true;
  m_pending.button = event.button;
  m_pending.position = event.position;
  m_pending.time = event.time;

  int reason = IgnoreNone;
  if (m_paused) {
    reason = IgnorePaused;
  } else if (m_ignoreBefore > event.time) {
    reason = IgnoreBarQuiet;
  } else {
    for (const QRectF& r : std::as_const(m_excluded)) {
      const QRectF grown =
          r.adjusted(-kExcludedMargin, -kExcludedMargin, kExcludedMargin, kExcludedMargin);
      if (grown.contains(event.position)) {
        reason = IgnoreExcluded;
        break;
      }
    }
    if (reason == IgnoreNone && m_scope && !m_scope(event.position)) reason = IgnoreOutOfScope;
    const double sinceAccepted = event.time - m_lastAcceptedTime;
    // After a left press accepted at 1000 ms, a left press at 1050 is a repeat, while one at 1080
    // passes, as does a right press at 1050.
    if (reason == IgnoreNone && event.button == m_lastAcceptedButton && sinceAccepted >= 0 &&
        sinceAccepted < kRepeatMs)
      reason = IgnoreRepeat;
  }
  if (reason == IgnoreNone) {
    m_lastAcceptedTime = event.time;
    m_lastAcceptedButton = event.button;
    return {};
  }
  m_pending.ignored = true;
  m_pending.reason = reason;
  return ignore(reason);
}

ClickDecision ClickFilter::onRelease(const ClickEvent& event)
{
  if (!m_pending.active || m_pending.button != event.button) return {};
  const Press press = m_pending;
  m_pending = Press{};
  if (press.ignored) return {};
  if (pointDistance(press.position, event.position) > kDragThreshold) {
    ClickDecision d = ignore(IgnoreDrag);
    d.position = press.position;
    d.time = press.time;
    return d;
  }
  // Measured from press to press with inclusive limits: presses at 1000 and 1400 ms, 8 px apart,
  // still make a double click.
  const double since = press.time - m_lastClickTime;
  const bool doubled = m_lastClickValid && m_lastClickButton == press.button && since >= 0 &&
                       since <= kDoubleClickMs &&
                       pointDistance(press.position, m_lastClickPos) <= kDoubleClickDistance;
  m_lastClickValid = true;
  m_lastClickButton = press.button;
  m_lastClickPos = press.position;
  m_lastClickTime = press.time;

  ClickDecision d;
  d.action = doubled ? ClickDoubled : ClickNewStep;
  // A doubled right click keeps kind 2, though its action is ClickDoubled.
  d.kind = press.button == 2 ? 2 : (doubled ? 1 : 0);
  d.position = press.position;
  d.time = press.time;
  return d;
}

void ClickFilter::setPaused(bool paused)
{
  m_paused = paused;
  // Drops a press made before the pause, so that its release confirms no step.
  if (paused) m_pending = Press{};
}

int ClickFilter::ignoredCount(int reason) const
{
  return reason >= 0 && reason < int(m_counts.size()) ? m_counts[reason] : 0;
}

void ClickFilter::noteBarAction(double nowMs)
{
  m_ignoreBefore = nowMs + kBarQuietMs;
}

// Keeps the pause flag, excluded areas and scope. The far past time ensures that the next press is
// not taken for a repeat.
void ClickFilter::reset()
{
  m_pending = Press{};
  m_lastClickValid = false;
  m_lastAcceptedTime = -1e12;
  m_ignoreBefore = -1.0;
  m_counts.fill(0);
}

}  // namespace dravik::steps

#pragma once

#include "core/keycombo.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <array>
#include <functional>

namespace dravik::steps {

// One button press or release as the input hooks report it.
struct ClickEvent {
  bool pressed = false;
  int button = 0;     // 1 left, 2 right, 3 middle
  QPointF position;   // global logical coordinates
  double time = 0.0;  // host ms
};

enum ClickAction : int { ClickNothing = 0, ClickNewStep = 1, ClickDoubled = 2 };

enum IgnoreReason : int {
  IgnoreNone = 0,
  IgnorePaused = 1,
  IgnoreExcluded = 2,  // on the step bar or another control of this program (tray)
  IgnoreRepeat = 3,    // same button again within 80 ms
  IgnoreDrag = 4,      // released more than 6 px away
  IgnoreButton = 5,    // neither left nor right
  IgnoreOutOfScope = 6,
  IgnoreBarQuiet = 7,  // right after a step-bar button
};

// What a press or release means for the guide.
struct ClickDecision {
  int action = ClickNothing;
  int reason = IgnoreNone;
  int kind = 0;      // steps::StepKind
  QPointF position;  // of the press the decision is about
  double time = 0.0;
};

// Decides which presses and releases become steps while a guide records: a confirmed click is a
// new step, a second click close in time and place makes the last step a double click, and the
// rest is ignored with a counted reason. A plain value; one per recording.
class ClickFilter {
 public:
  static constexpr double kDoubleClickMs = 400.0;
  static constexpr double kDoubleClickDistance = 8.0;
  static constexpr double kRepeatMs = 80.0;
  static constexpr double kDragThreshold = 6.0;
  static constexpr double kBarQuietMs = 300.0;
  static constexpr double kExcludedMargin = 4.0;

  ClickDecision process(const ClickEvent& event);
  void setPaused(bool paused);
  int ignoredCount(int reason) const;
  void noteBarAction(double nowMs);
  void reset();
  void setExcludedRects(const QList<QRectF>& rects) { m_excluded = rects; }
  void setScope(std::function<bool(const QPointF&)> inScope) { m_scope = std::move(inScope); }

 private:
  struct Press {
    bool active = false;
    bool ignored = false;
    int reason = 0;
    int button = 0;
    QPointF position;
    double time = 0.0;
  };
  ClickDecision ignore(int reason);
  ClickDecision onPress(const ClickEvent& event);
  ClickDecision onRelease(const ClickEvent& event);

  bool m_paused = false;
  QList<QRectF> m_excluded;
  std::function<bool(const QPointF&)> m_scope;
  double m_ignoreBefore = -1.0;
  Press m_pending;
  bool m_lastClickValid = false;
  int m_lastClickButton = 0;
  QPointF m_lastClickPos;
  double m_lastClickTime = 0.0;
  double m_lastAcceptedTime = -1e12;
  int m_lastAcceptedButton = 0;
  std::array<int, 8> m_counts{};
};

double pointDistance(const QPointF& a, const QPointF& b);
// Qt::Key_Enter reads as Qt::Key_Return; other codes pass.
int normalizedKey(int key);
// Whether a key press (Qt key, modifier bits 1 Ctrl 2 Shift 4 Alt 8 Meta) is the trigger.
bool keyMatches(const KeyCombo& combo, int qtKey, int modifiers);

}  // namespace dravik::steps

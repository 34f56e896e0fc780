#include "sweepscrolls.h"

#include "capture/stitch/wheelwatch.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace dravik::testing {

QString scrollName(ScrollKind kind)
{
  switch (kind) {
    case ScrollKind::Steady:
      return QStringLiteral("steady notches");
    case ScrollKind::SlowThenFlick:
      return QStringLiteral("slow, then a flick");
    case ScrollKind::Bursts:
      return QStringLiteral("bursts");
    case ScrollKind::Flings:
      return QStringLiteral("flings past the view");
    case ScrollKind::Pauses:
      return QStringLiteral("pauses");
    case ScrollKind::PaceInBlank:
      return QStringLiteral("pace changes in blank");
    case ScrollKind::BackUp:
      return QStringLiteral("back up");
    case ScrollKind::BarJump:
      return QStringLiteral("scroll-bar jump");
  }
  return {};
}

namespace {

// Something the user did at a time: a notch down (+1) or up (-1), or the thumb dragged (0),
// and how far the page went for it (less than a notch at either end of the page).
struct Event {
  double ms = 0.0;
  int direction = 0;
  int moved = 0;
};

// How long before a drag's first step the button goes down, and after its last it comes up.
constexpr double kPressLeadMs = 30.0;
// How long a click holds the button.
constexpr double kClickMs = 80.0;

// The user, who sees the page where it is heading and reacts to what the view shows.
class User {
 public:
  User(const QImage& page, int viewRows, int notchRows, QRandomGenerator& rng)
      : m_viewRows(viewRows),
        m_notchRows(notchRows),
        m_maxOffset(std::max(0, page.height() - viewRows)),
        m_rng(rng)
  {
    m_ink.assign(size_t(page.height()) + 1, 0);
    for (int y = 0; y < page.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
      const bool blank = std::all_of(row, row + page.width(), [&](QRgb c) { return c == row[0]; });
      m_ink[size_t(y) + 1] = m_ink[size_t(y)] + (blank ? 0 : 1);
    }
  }

  void notch(int direction)
  {
    const int to = std::clamp(m_target + direction * m_notchRows, 0, m_maxOffset);
    m_events.push_back({m_ms, direction, to - m_target});
    moveTo(to, true);
  }
  void notches(int count, double lo, double hi)
  {
    for (int i = 0; i < count; ++i) {
      notch(1);
      wait(lo, hi);
    }
  }
  // The thumb dragged rows down the page, in steps a little apart, the button held from a little
  // before the first to a little after the last.
  void drag(int rows, int steps)
  {
    const double pressed = m_ms - kPressLeadMs;
    double last = m_ms;
    for (int i = 0; i < steps; ++i) {
      const int to = std::clamp(m_target + rows / steps, 0, m_maxOffset);
      m_events.push_back({m_ms, 0, to - m_target});
      last = m_ms;
      moveTo(to, false);
      wait(20, 60);
    }
    m_held.emplace_back(pressed, last + kPressLeadMs);
  }
  // A click that moves nothing: into the page, to give its window the keyboard.
  void click(double at) { m_held.emplace_back(at, at + kClickMs); }
  void wait(double lo, double hi) { m_ms += lo + (hi - lo) * m_rng.generateDouble(); }
  bool viewBlank() const { return inkedRows() == 0; }
  bool viewMostlyBlank() const { return inkedRows() * 10 < m_viewRows; }
  bool done() const { return m_target >= m_maxOffset || m_ms > 90000.0; }
  int target() const { return m_target; }
  double ms() const { return m_ms; }
  int viewRows() const { return m_viewRows; }
  int notchRows() const { return m_notchRows; }
  int maxOffset() const { return m_maxOffset; }
  const std::vector<Event>& events() const { return m_events; }
  // When a button was held: from its press to its release.
  const std::vector<std::pair<double, double>>& held() const { return m_held; }
  bool stepUnmeasured() const { return m_unmeasured; }

 private:
  int inkedRows() const { return inkedRows(m_target, m_target + m_viewRows); }
  int inkedRows(int from, int to) const
  {
    from = std::clamp(from, 0, int(m_ink.size()) - 1);
    to = std::clamp(to, from, int(m_ink.size()) - 1);
    return m_ink[size_t(to)] - m_ink[size_t(from)];
  }
  // A step the notches do not measure (a drag, or a notch the page's end cut short) is measured
  // only by ink the views on either side of it share, or by coming back to the top, where the
  // first view stood.
  void moveTo(int to, bool byNotch)
  {
    const bool measured =
        (byNotch && std::abs(to - m_target) == m_notchRows) || to == m_target || to == 0 ||
        inkedRows(std::max(to, m_target), std::min(to, m_target) + m_viewRows) > 0;
    m_target = to;
    m_unmeasured = m_unmeasured || !measured;
  }

  const int m_viewRows;
  const int m_notchRows;
  const int m_maxOffset;
  QRandomGenerator& m_rng;
  std::vector<int> m_ink;
  std::vector<Event> m_events;
  std::vector<std::pair<double, double>> m_held;
  int m_target = 0;
  double m_ms = 0.0;
  bool m_unmeasured = false;
};

double between(QRandomGenerator& rng, double lo, double hi)
{
  return lo + (hi - lo) * rng.generateDouble();
}

int between(QRandomGenerator& rng, int lo, int hi)
{
  return lo + int(rng.bounded(hi - lo + 1));
}

void play(ScrollKind kind, User& u, QRandomGenerator& rng)
{
  const double gap = between(rng, 90.0, 400.0);
  switch (kind) {
    case ScrollKind::Steady:
      while (!u.done()) u.notches(1, gap * 0.85, gap * 1.15);
      return;
    case ScrollKind::SlowThenFlick:
      while (!u.done()) {
        u.notches(between(rng, 2, 6), 350.0, 1200.0);
        u.notches(between(rng, 4, 12), 8.0, 25.0);
        u.wait(300.0, 800.0);
      }
      return;
    case ScrollKind::Bursts:
      while (!u.done()) {
        u.notches(between(rng, 3, 5), 15.0, 45.0);
        u.wait(300.0, 600.0);
      }
      return;
    case ScrollKind::Flings:
      while (!u.done()) {
        u.notches(between(rng, 2, 6), 150.0, 300.0);
        const int past = (u.viewRows() * 6 / 5) / u.notchRows() + 1;
        u.notches(past + between(rng, 0, 6), 2.0, 6.0);
        u.wait(300.0, 700.0);
      }
      return;
    case ScrollKind::Pauses: {
      // Once on each blank stretch, and now and then on an inked view.
      bool restedOnBlank = false;
      while (!u.done()) {
        u.notches(1, gap * 0.85, gap * 1.15);
        if (u.viewBlank() && !restedOnBlank) {
          u.wait(1000.0, 3000.0);
          restedOnBlank = true;
        } else if (!u.viewBlank()) {
          restedOnBlank = false;
          if (rng.bounded(12) == 0) u.wait(800.0, 2500.0);
        }
      }
      return;
    }
    case ScrollKind::PaceInBlank: {
      const int blankPace = between(rng, 0, 2);
      while (!u.done()) {
        if (!u.viewMostlyBlank())
          u.notches(1, gap * 0.85, gap * 1.15);
        else if (blankPace == 0)
          u.notches(1, 30.0, 90.0);
        else if (blankPace == 1)
          u.notches(1, 500.0, 900.0);
        else {
          u.notches(between(rng, 2, 3), 10.0, 20.0);
          u.wait(300.0, 500.0);
        }
      }
      return;
    }
    case ScrollKind::BackUp:
      while (!u.done()) {
        u.notches(1, gap * 0.85, gap * 1.15);
        if (u.target() > 0 && rng.bounded(16) == 0) {
          const int back = between(rng, 2, 10);
          for (int i = 0; i < back; ++i) {
            u.notch(-1);
            u.wait(gap * 0.85, gap * 1.15);
          }
        }
      }
      return;
    case ScrollKind::BarJump: {
      int jumps = between(rng, 1, 2);
      while (!u.done()) {
        u.notches(1, gap * 0.85, gap * 1.15);
        if (jumps > 0 && rng.bounded(25) == 0) {
          --jumps;
          u.drag(between(rng, u.viewRows() * 2 / 5, u.viewRows() * 3), between(rng, 1, 4));
          u.wait(300.0, 600.0);
        }
      }
      return;
    }
  }
}

// Where the view stands at ms: a smooth scroll glides each notch in over glideMs, easing out.
int shownOffset(const std::vector<Event>& events, double ms, double glideMs, int maxOffset)
{
  double offset = 0.0;
  for (const Event& e : events) {
    if (e.ms > ms) break;
    double part = 1.0;
    if (glideMs > 0.0 && e.direction != 0) {
      const double x = std::min(1.0, (ms - e.ms) / glideMs);
      part = 1.0 - (1.0 - x) * (1.0 - x) * (1.0 - x);
    }
    offset += e.moved * part;
  }
  return std::clamp(int(std::lround(offset)), 0, maxOffset);
}

// The same in a window that starts the glide again at each notch, easing out from where the view
// stands to where all the notches lead. A drag takes the view where the thumb puts it at once.
int restartedOffset(const std::vector<Event>& events, double ms, double glideMs, int maxOffset)
{
  double from = 0.0;
  double target = 0.0;
  double start = 0.0;
  auto at = [&](double t) {
    const double x = std::min(1.0, (t - start) / glideMs);
    return from + (target - from) * (1.0 - (1.0 - x) * (1.0 - x) * (1.0 - x));
  };
  for (const Event& e : events) {
    if (e.ms > ms) break;
    from = e.direction == 0 ? target + e.moved : at(e.ms);
    target += e.moved;
    start = e.ms;
  }
  return std::clamp(int(std::lround(at(ms))), 0, maxOffset);
}

}  // namespace

ScrollRun makeScrollRun(ScrollKind kind, const QImage& page, int viewRows, quint32 seed,
                        WindowGlide glide)
{
  QRandomGenerator rng(seed * 40503u + 7u);
  ScrollRun run;
  run.timerMs = between(rng, 40, 160);
  run.notchRows = between(rng, 40, 60);
  run.smooth = rng.bounded(3) == 0;
  double glideMs = run.smooth ? between(rng, 100.0, 250.0) : 0.0;
  // The restarting window glides whatever the seed drew, over a glide drawn the same way, so
  // that its runs differ from the seed's own in the window alone.
  if (glide == WindowGlide::Restarting) {
    if (!run.smooth) glideMs = 100.0 + 150.0 * (seed % 1009) / 1008.0;
    run.smooth = true;
    run.restarts = true;
  }
  User user(page, viewRows, run.notchRows, rng);
  user.wait(200.0, 1200.0);
  // A user in four clicks into the page before scrolling, and one in four on the way, the page
  // at rest or not; the click moves nothing.
  const quint32 clicks = seed / kScrollKinds % 4;
  if (clicks == 1) user.click(user.ms() - 2 * kClickMs);
  play(kind, user, rng);
  if (clicks == 2) user.click(user.ms() / 2);
  // At the end the wheel may turn on a little with the page going nowhere; then the user
  // rests before finishing.
  for (int extra = between(rng, 0, 3); extra > 0; --extra) {
    user.notch(1);
    user.wait(80.0, 250.0);
  }
  user.wait(300.0, 1500.0);

  run.stepUnmeasured = user.stepUnmeasured();
  const std::vector<Event>& events = user.events();
  // What the desktop's input monitor sees: the notches, the thumb's moves with the button held
  // (a drag's steps), and the presses and releases, in time order.
  using Record = platform::InputEventRecord;
  std::vector<Record> seen;
  auto see = [&](Record::Kind kind, double ms, qint64 value = 0) {
    Record r;
    r.kind = kind;
    r.time = ms;
    r.value = value;
    seen.push_back(r);
  };
  for (const Event& e : events)
    see(e.direction == 0 ? Record::MouseMove : Record::Wheel, e.ms, e.direction);
  for (const auto& [from, to] : user.held()) {
    see(Record::ButtonDown, from);
    see(Record::ButtonUp, to);
  }
  std::stable_sort(seen.begin(), seen.end(),
                   [](const Record& a, const Record& b) { return a.time < b.time; });
  WheelWatch watch;
  size_t next = 0;
  for (int k = 0; k < 700; ++k) {
    // A loaded machine takes the frames a little early or late.
    const double ms = k == 0 ? 0.0 : k * run.timerMs + between(rng, -1.0, 1.0) * run.timerMs / 6;
    if (ms > user.ms()) break;
    ScrollFrame frame;
    frame.offset = run.restarts ? restartedOffset(events, ms, glideMs, user.maxOffset())
                                : shownOffset(events, ms, glideMs, user.maxOffset());
    QList<Record> since;
    for (; next < seen.size() && seen[next].time <= ms; ++next) since << seen[next];
    frame.wheel = watch.take(since);
    run.frames.push_back(frame);
  }
  return run;
}

}  // namespace dravik::testing

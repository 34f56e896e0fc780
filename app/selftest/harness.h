#pragma once

#include <QString>
#include <QTextStream>

#include <functional>

class QPointF;
class QWidget;
class QWindow;

namespace dravik::selftest {

// Waits that keep the GUI event loop running, so the code under test goes on meanwhile.
// Runs a local event loop until `ms` have passed; 0 or less returns at once.
void waitMs(int ms);
// True as soon as the predicate holds (asked at least once), false once the time-out has passed;
// a local event loop runs in between and asks again every 20 ms.
bool waitUntil(const std::function<bool()>& predicate, int timeoutMs);

// Input this program's windows received, counted as each event arrives at its window (the first
// call starts counting): a flow that injected a press, a release, a key or a wheel turn waits for
// it to arrive and be handled, not for a time that a loaded machine can overrun.
enum class Arrival { Press, Release, Wheel };
// Injected input reaches the program within milliseconds; only a stalled machine takes this long.
constexpr int kInputArrivalMs = 2000;
quint64 inputArrivals(Arrival kind);
// Presses or releases of one key (a Qt key code; a press taken by a shortcut counts too).
quint64 keyArrivals(int qtKey, bool press);
// Runs a local event loop until `count()` exceeds `before` or `gone()` holds (what would receive
// the input went away), at most `timeoutMs`; then lets the work the input posted run once.
// True when the input arrived.
bool waitForArrival(const std::function<quint64()>& count, quint64 before, int timeoutMs,
                    const std::function<bool()>& gone = {});
// Injects a pointer event at a point of the window (phases as testinput::postMouseEvent); a press
// or release is waited for until it arrived and was handled, when one of this program's windows
// is there to receive it. Moves are not waited for: the server keeps the order, so the next
// button reaches the window after them (the toolkit may merge moves in a row, as a user's).
void postPointer(QWindow* window, int phase, QPointF local);

// The result lines of one flow and its failure count. Every check line is flushed at once, so a
// flow that hangs or dies still leaves what it found.
class CheckLog {
 public:
  explicit CheckLog(QTextStream& out) : m_out(out) {}

  // "OK   label" or "FAIL label", then "  [detail]" when there is a detail. Returns ok.
  bool check(const QString& label, bool ok, const QString& detail = QString());
  // "---- title".
  void section(const QString& title);
  // "NOTE text": information that never counts; goes out with the next flush.
  void note(const QString& text);
  // "SKIP text": the environment cannot run this; the flow still ends with status 0.
  void skip(const QString& text);
  // A trace line without a prefix, flushed.
  void trace(const QString& text);

  int failures() const { return m_failures; }
  bool passed() const { return m_failures == 0; }
  // The closing line (the pass form when nothing failed), optionally after an empty line; returns
  // the exit status, 0 or 1.
  int finish(const QString& passLine, const QString& failLine, bool blankLineFirst = false);
  // The flow cannot reach its subject: one failed check and status 1, no closing line.
  int abort(const QString& label, const QString& detail = QString());

  // Grabs the window's own pixels from its screen into dir/fileName and prints
  // "window_grab <name> <w>x<h> saved" (or " FAILED"); a failed save is no failed check. Returns
  // the saved path, empty on failure.
  QString grabWindow(QWidget* window, const QString& dir, const QString& fileName);

  QTextStream& out() { return m_out; }

 private:
  QTextStream& m_out;
  int m_failures = 0;
};

// Whether this process may inject input. When not, prints the one refusal line naming the
// variable that grants it and returns false; the caller then ends with status 1.
bool injectionAllowed(CheckLog& log);

// Writes numbers as the check details do: integers in base 10, reals in the shortest exact form.
QString num(double value);

}  // namespace dravik::selftest

/*
 * Turns desktop input into InputEventRecords over two X connections: start creates a RECORD
 * context on the control connection and enables it on the data connection, which a thread polls.
 * onRecordedEvent translates each intercepted event and passes it to handleRecord, which filters
 * it, keeps it for stop or takeKept, and queues button and key records as a signal on the object's
 * own thread. One mutex guards the kept records, held keys and last pointer position. The mode
 * flags are atomic, but the range of recorded events is fixed from them at start.
 */
#include "platform/linux/linuxinputmonitor.h"

#include "platform/hostclock.h"
#include "platform/linux/screenmap.h"
#include "platform/linux/x11keys.h"
#include "platform/virtualkeys.h"

#include <QMetaObject>
#include <QSet>

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>

#include <poll.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

namespace dravik::platform {

struct InputHookState {
  LinuxInputMonitor* owner = nullptr;
  std::thread thread;
  Display* control = nullptr;
  Display* data = nullptr;
  XRecordContext context = 0;
  std::atomic<bool> stopRequested{false};
  std::atomic<bool> clicksOnly{false};
  std::atomic<bool> keysWithClicks{false};

  std::mutex mutex;
  QList<InputEventRecord> kept;
  QSet<int> held;
  // Far off the desktop, so that the first motion after a start counts as a change even at 0,0.
  int lastX = -100000;
  int lastY = -100000;

  // Taken on the GUI thread at start, read by the monitor thread only.
  std::vector<KeySym> keysyms;
  int minKeycode = 0;
  int keysymsPerCode = 0;

  // Reads the first column of the keycode's row, so Shift does not change the result. With a
  // minimum of 8 and 7 keysyms per code, keycode 38 reads index 210.
  KeySym keysymOf(int keycode) const
  {
    const int index = (keycode - minKeycode) * keysymsPerCode;
    if (keycode < minKeycode || index < 0 || size_t(index) >= keysyms.size()) return NoSymbol;
    return keysyms[size_t(index)];
  }

  // The context is freed while its connection is still open. Clearing the pointers lets this run
  // again after a failed start.
  void closeDisplays()
  {
    if (control && context) XRecordFreeContext(control, context);
    context = 0;
    if (data) XCloseDisplay(data);
    if (control) XCloseDisplay(control);
    data = control = nullptr;
  }
};

namespace {

// Both sources are needed: X reports the state from before the event, so pressing Ctrl itself
// lacks ControlMask, while held misses modifiers that were already down at start.
quint8 modifierMask(const QSet<int>& held, uint16_t state)
{
  quint8 mask = 0;
  if (held.contains(0xA2) || held.contains(0xA3) || (state & ControlMask))
    mask |= InputEventRecord::ModCtrl;
  if (held.contains(0xA0) || held.contains(0xA1) || (state & ShiftMask))
    mask |= InputEventRecord::ModShift;
  if (held.contains(0xA4) || held.contains(0xA5) || (state & Mod1Mask))
    mask |= InputEventRecord::ModAlt;
  if (held.contains(0x5B) || held.contains(0x5C) || (state & Mod4Mask))
    mask |= InputEventRecord::ModMeta;
  return mask;
}

void onRecordedEvent(XPointer closure, XRecordInterceptData* intercepted)
{
  auto* s = reinterpret_cast<InputHookState*>(closure);
  // RECORD also reports the start and end of its data, which carry no event. data_len counts
  // four-byte units, so 8 is one 32-byte core event.
  if (intercepted->category != XRecordFromServer || intercepted->data_len < 8) {
    XRecordFreeData(intercepted);
    return;
  }
  const xEvent* e = reinterpret_cast<const xEvent*>(intercepted->data);
  // The top bit only marks events sent by another client.
  const int type = e->u.u.type & 0x7f;
  const int detail = e->u.u.detail;
  const QRectF at = ScreenMap::toLogical(
      QRect(e->u.keyButtonPointer.rootX, e->u.keyButtonPointer.rootY, 1, 1), ScreenMap::entries());
  const uint16_t state = e->u.keyButtonPointer.state;
  // e points into this data, so everything taken from the event is copied out before this call.
  XRecordFreeData(intercepted);

  InputEventRecord r;
  r.time = hostTimeMs();
  r.x = at.x();
  r.y = at.y();
  switch (type) {
    case MotionNotify:
      r.kind = InputEventRecord::MouseMove;
      break;
    case ButtonPress:
    case ButtonRelease:
      // X reports the wheel as presses of buttons 4 and 5; horizontal wheel (6, 7) and the side
      // buttons are not tracked.
      if (detail == 4 || detail == 5) {
        // Each notch arrives as a press and a release; counting the press alone gives one record
        // per notch.
        if (type == ButtonRelease) return;
        r.kind = InputEventRecord::Wheel;
        // One notch each; the sign is the direction (positive: turned down, towards the
        // user), which a scrolling capture weighs as evidence of the page's motion.
        r.value = detail == 5 ? 1 : -1;
        break;
      }
      if (detail < 1 || detail > 3) return;
      r.kind = type == ButtonPress ? InputEventRecord::ButtonDown : InputEventRecord::ButtonUp;
      // X numbers the middle button 2 and the right one 3.
      r.button = detail == 1 ? 1 : detail == 3 ? 2 : 3;
      break;
    case KeyPress:
    case KeyRelease: {
      const KeySym keysym = s->keysymOf(detail);
      r.kind = type == KeyPress ? InputEventRecord::KeyDown : InputEventRecord::KeyUp;
      r.virtualKey = x11::virtualKeyFromKeysym(uint32_t(keysym));
      r.keyName = x11::keyName(r.virtualKey, uint32_t(keysym));
      if (type == KeyPress) {
        r.qtKey = qtKeyForVirtualKey(r.virtualKey);
        QSet<int> down;
        {
          // Copied in a scope of its own because handleRecord locks the same non-recursive mutex
          // below.
          std::lock_guard<std::mutex> lock(s->mutex);
          down = s->held;
        }
        // The key being pressed counts as down, as the system's key state would say.
        down.insert(r.virtualKey);
        r.modifiers = modifierMask(down, state);
      }
      break;
    }
    default:
      return;
  }
  s->owner->handleRecord(r);
}

}  // namespace

LinuxInputMonitor::LinuxInputMonitor(QObject* parent)
    : IInputMonitor(parent), m_state(std::make_unique<InputHookState>())
{
  m_state->owner = this;
}

LinuxInputMonitor::~LinuxInputMonitor()
{
  // The thread refers to m_state, so it must be joined before the members go.
  if (m_running) stop();
}

void LinuxInputMonitor::setClicksOnly(bool on)
{
  m_state->clicksOnly = on;
}

void LinuxInputMonitor::setKeysWithClicks(bool on)
{
  m_state->keysWithClicks = on;
}

void LinuxInputMonitor::handleRecord(const InputEventRecord& record)
{
  InputHookState& s = *m_state;
  const bool clicksOnly = s.clicksOnly;
  const bool keysWithClicks = s.keysWithClicks;
  // Releases are not reported in this mode but must still clear held, or the next press of the
  // same key would pass for auto-repeat.
  if (clicksOnly && keysWithClicks && record.kind == InputEventRecord::KeyUp) {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.held.remove(record.virtualKey);
    return;
  }
  if (clicksOnly) {
    const bool click =
        record.kind == InputEventRecord::ButtonDown || record.kind == InputEventRecord::ButtonUp;
    if (!click && !(record.kind == InputEventRecord::KeyDown && keysWithClicks)) return;
  }
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (record.kind == InputEventRecord::MouseMove) {
      const int x = int(std::lround(record.x));
      const int y = int(std::lround(record.y));
      // Compared in whole logical units: 100.2 followed by 100.4 is no move. The kept record
      // retains its fraction.
      if (x == s.lastX && y == s.lastY) return;
      s.lastX = x;
      s.lastY = y;
    } else if (record.kind == InputEventRecord::KeyDown) {
      if (s.held.contains(record.virtualKey)) return;  // auto-repeat
      s.held.insert(record.virtualKey);
    } else if (record.kind == InputEventRecord::KeyUp) {
      s.held.remove(record.virtualKey);
    }
    // In clicks-only mode records go out by signal alone, so the list does not grow during a long
    // run.
    if (!clicksOnly) s.kept.append(record);
  }
  if (record.kind != InputEventRecord::MouseMove && record.kind != InputEventRecord::Wheel) {
    QMetaObject::invokeMethod(
        this, [this, record] { emit eventRecorded(record); }, Qt::QueuedConnection);
  }
}

bool LinuxInputMonitor::start(QString* error)
{
  if (m_running) return true;
  InputHookState& s = *m_state;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.kept.clear();
    s.held.clear();
    s.lastX = s.lastY = -100000;
  }
  s.stopRequested = false;
  ScreenMap::refresh();

  // Closes whatever was opened so far, so a failed start leaves no connection behind and can be
  // tried again.
  auto fail = [&] {
    s.closeDisplays();
    if (error) *error = tr("无法安装键鼠监听");
    return false;
  };
  if (!qEnvironmentVariableIsSet("DISPLAY")) return fail();
  s.control = XOpenDisplay(nullptr);
  s.data = XOpenDisplay(nullptr);
  if (!s.control || !s.data) return fail();
  int major = 0, minor = 0;
  if (!XRecordQueryVersion(s.control, &major, &minor)) return fail();

  int maxKeycode = 0;
  XDisplayKeycodes(s.control, &s.minKeycode, &maxKeycode);
  int perCode = 0;
  KeySym* map = XGetKeyboardMapping(s.control, KeyCode(s.minKeycode),
                                    maxKeycode - s.minKeycode + 1, &perCode);
  // Without a map the table stays empty and keysymOf answers NoSymbol.
  s.keysyms.assign(map, map ? map + size_t(maxKeycode - s.minKeycode + 1) * perCode : map);
  s.keysymsPerCode = perCode;
  if (map) XFree(map);

  XRecordRange* range = XRecordAllocRange();
  if (!range) return fail();
  const bool keys = !s.clicksOnly || s.keysWithClicks;
  // Core event types are consecutive, KeyPress 2 to MotionNotify 6: everything is 2 to 6, clicks
  // alone 4 to 5, clicks with keys 2 to 5.
  range->device_events.first = keys ? KeyPress : ButtonPress;
  // Clicks alone leave out pointer motion, which would otherwise cross the connection (and wake
  // this thread) for every pixel the pointer moves.
  range->device_events.last = s.clicksOnly ? ButtonRelease : MotionNotify;
  XRecordClientSpec clients = XRecordAllClients;
  s.context = XRecordCreateContext(s.control, 0, &clients, 1, &range, 1);
  XFree(range);
  if (!s.context) return fail();
  // The server must know the context before the other connection names it; requests on separate
  // connections have no order of their own.
  XSync(s.control, False);
  if (!XRecordEnableContextAsync(s.data, s.context, onRecordedEvent,
                                 reinterpret_cast<XPointer>(&s)))
    return fail();

  s.thread = std::thread([&s] {
    const int fd = ConnectionNumber(s.data);
    while (!s.stopRequested) {
      pollfd p{fd, POLLIN, 0};
      // The timeout bounds how long a stop request goes unnoticed. Replies are processed even
      // after a timeout, and onRecordedEvent runs inside that call.
      poll(&p, 1, 50);
      XRecordProcessReplies(s.data);
    }
  });
  m_running = true;
  return true;
}

QList<InputEventRecord> LinuxInputMonitor::stop()
{
  InputHookState& s = *m_state;
  if (m_running) {
    // Disabling goes over the control connection while the thread still reads the data one. Both
    // may be closed only after the join.
    XRecordDisableContext(s.control, s.context);
    XFlush(s.control);
    s.stopRequested = true;
    if (s.thread.joinable()) s.thread.join();
    s.closeDisplays();
    m_running = false;
  }
  std::lock_guard<std::mutex> lock(s.mutex);
  QList<InputEventRecord> result;
  result.swap(s.kept);
  return result;
}

QList<InputEventRecord> LinuxInputMonitor::takeKept()
{
  InputHookState& s = *m_state;
  std::lock_guard<std::mutex> lock(s.mutex);
  QList<InputEventRecord> result;
  // Swapping empties the list while monitoring goes on, so each record is handed out once.
  result.swap(s.kept);
  return result;
}

}  // namespace dravik::platform

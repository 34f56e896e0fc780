#include "platform/linux/linuxglobalhotkey.h"

#include "platform/linux/hotkeybindingtable.h"
#include "platform/linux/platformlog.h"
#include "platform/linux/x11keys.h"
#include "platform/linux/xcbsupport.h"
#include "platform/virtualkeys.h"

#include <QDateTime>

#include <xcb/xcb_keysyms.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include <poll.h>

namespace dravik::platform {

namespace {

constexpr int kTraceRingSize = 128;
// Re-grab everything this often, so that grabs released by requestUnhook or lost to another
// program that has since let go come back.
constexpr int kRegrabTicks = 300;
// While a grab is missing (released by requestUnhook, or refused because another program holds
// the combination), it is tried again this often instead: X tells no one when a grab is let go,
// and a user who closed the other program expects the combination to work soon after.
constexpr int kRetryTicks = 3;
// Two deliveries of one id and one press closer than this are that press seen twice.
constexpr qint64 kDuplicateMs = 400;

uint32_t maskOfCombo(const KeyCombo& combo)
{
  return (combo.ctrl ? 1u : 0u) | (combo.shift ? 2u : 0u) | (combo.alt ? 4u : 0u) |
         (combo.meta ? 8u : 0u);
}

uint16_t xModifiersOfMask(uint32_t mask)
{
  uint16_t mods = 0;
  if (mask & 1) mods |= XCB_MOD_MASK_CONTROL;
  if (mask & 2) mods |= XCB_MOD_MASK_SHIFT;
  if (mask & 4) mods |= XCB_MOD_MASK_1;
  if (mask & 8) mods |= XCB_MOD_MASK_4;
  return mods;
}

uint32_t maskOfXState(uint16_t state)
{
  return ((state & XCB_MOD_MASK_CONTROL) ? 1u : 0u) | ((state & XCB_MOD_MASK_SHIFT) ? 2u : 0u) |
         ((state & XCB_MOD_MASK_1) ? 4u : 0u) | ((state & XCB_MOD_MASK_4) ? 8u : 0u);
}

}  // namespace

struct HotkeyHookState {
  struct TraceEntry {
    uint32_t mask = 0;
    int firedId = 0;
    bool down = false;
    bool swallowed = false;
  };
  struct Grab {
    xcb_keycode_t keycode;
    uint16_t modifiers;
  };

  std::thread thread;
  std::mutex mutex;  // the binding table
  HotkeyBindingTable table;
  std::atomic<bool> running{false};
  std::atomic<bool> installed{false};
  std::atomic<uint32_t> errorCode{0};
  TraceEntry ring[kTraceRingSize];
  std::atomic<uint32_t> traceCount{0};
  std::atomic<bool> tracing{false};

  // The connection is used by the key thread (events) and the GUI thread (grabs); xcb itself is
  // thread-safe, the key symbol table is not.
  std::mutex xMutex;
  std::unique_ptr<x11::XcbConnection> connection;
  xcb_key_symbols_t* keysyms = nullptr;
  xcb_window_t wakeWindow = XCB_WINDOW_NONE;
  xcb_atom_t quitAtom = XCB_ATOM_NONE;
  QList<Grab> grabs;

  void releaseConnection()
  {
    if (keysyms) xcb_key_symbols_free(keysyms);
    keysyms = nullptr;
    connection.reset();
    grabs.clear();
  }
};

LinuxGlobalHotkey::LinuxGlobalHotkey(QObject* parent)
    : IGlobalHotkey(parent), m_state(std::make_unique<HotkeyHookState>())
{
  m_supervisor.setInterval(1000);
  connect(&m_supervisor, &QTimer::timeout, this, &LinuxGlobalHotkey::supervisorTick);
  m_supervisor.start();
  if (qEnvironmentVariableIntValue("DRAVIK_HOTKEY_TRACE") != 0) {
    m_state->tracing = true;
    qCInfo(lcPlatform) << "热键追踪已开启（DRAVIK_HOTKEY_TRACE=1）：每秒把钩子看到的按键打到日志";
  }
}

LinuxGlobalHotkey::~LinuxGlobalHotkey()
{
  unregisterAll();
  stopHookThread();
}

bool LinuxGlobalHotkey::registerHotkey(int id, const KeyCombo& combo, QString* error)
{
  if (!combo.isValid()) {
    if (error) *error = tr("按键组合无效");
    return false;
  }
  if (qtKeyToVirtualKey(combo.key) == 0) {
    if (error) *error = tr("不支持的按键");
    return false;
  }
  if (!startHookThread(error)) return false;
  // Tried as a pending registration: one that is refused is then released whole and stays
  // pending, and one that is granted is taken without grabbing twice.
  m_pending.insert(id, {combo, Refusal::TakenByOtherProgram});
  const Refusals refused = rebuildBindings();
  const auto why = refused.pending.constFind(id);
  if (refused.grabbed && why != refused.pending.constEnd()) {
    // Another program holds this combination, or the current keyboard map has no key that
    // types it: the X server would not hand it to us now, so the registration must not pretend
    // to work. What was registered under the id before stays until this one can be grabbed,
    // which is tried again on every retry and told by registrationChanged.
    m_pending[id].why = *why;
    if (error) *error = refusalText(*why);
    return false;
  }
  m_pending.remove(id);
  const bool replaces = m_registered.contains(id);
  m_registered.insert(id, combo);
  m_loggedRefusals.remove(id);
  // The combination the id held before is released.
  if (replaces) rebuildBindings();
  return true;
}

void LinuxGlobalHotkey::unregisterHotkey(int id)
{
  if (!m_registered.contains(id) && !m_pending.contains(id)) return;
  m_registered.remove(id);
  m_pending.remove(id);
  m_lastFire.remove(id);
  m_lastPressTime.remove(id);
  m_loggedRefusals.remove(id);
  rebuildBindings();
}

void LinuxGlobalHotkey::unregisterAll()
{
  m_registered.clear();
  m_pending.clear();
  m_lastFire.clear();
  m_lastPressTime.clear();
  m_loggedRefusals.clear();
  rebuildBindings();
}

bool LinuxGlobalHotkey::isHookInstalled() const
{
  return m_state->installed;
}

void LinuxGlobalHotkey::requestUnhook()
{
  HotkeyHookState& s = *m_state;
  std::lock_guard<std::mutex> xLock(s.xMutex);
  if (!s.connection) return;
  for (const HotkeyHookState::Grab& g : s.grabs)
    xcb_ungrab_key(s.connection->get(), g.keycode, s.connection->root(), g.modifiers);
  // A round trip, so that the keys are free when this returns and not some time later.
  free(xcb_get_input_focus_reply(s.connection->get(), xcb_get_input_focus(s.connection->get()),
                                 nullptr));
  s.grabs.clear();
  s.installed = false;
}

void LinuxGlobalHotkey::reinstall()
{
  regrabAndLog();
}

bool LinuxGlobalHotkey::startHookThread(QString* error)
{
  HotkeyHookState& s = *m_state;
  if (s.running) return true;
  if (s.thread.joinable()) s.thread.join();
  {
    std::lock_guard<std::mutex> xLock(s.xMutex);
    s.releaseConnection();
    s.errorCode = 0;
    auto connection = std::make_unique<x11::XcbConnection>();
    if (!connection->isValid()) {
      const int code = connection->get() ? xcb_connection_has_error(connection->get()) : 0;
      s.errorCode = uint32_t(code ? code : XCB_CONN_ERROR);
    } else {
      xcb_connection_t* c = connection->get();
      s.wakeWindow = xcb_generate_id(c);
      xcb_create_window(c, XCB_COPY_FROM_PARENT, s.wakeWindow, connection->root(), 0, 0, 1, 1, 0,
                        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
      s.quitAtom = connection->atom("_DRAVIK_HOTKEY_QUIT");
      s.keysyms = xcb_key_symbols_alloc(c);
      xcb_flush(c);
      s.connection = std::move(connection);
    }
  }
  if (!s.connection) {
    if (error) *error = tr("无法安装键盘钩子（错误码 %1）").arg(s.errorCode.load());
    return false;
  }
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.table.clearHeld();
  }
  s.running = true;
  s.thread = std::thread([this, &s] {
    xcb_connection_t* c = s.connection->get();
    xcb_generic_event_t* pending = nullptr;
    for (;;) {
      xcb_generic_event_t* ev = pending ? pending : xcb_wait_for_event(c);
      pending = nullptr;
      if (!ev) break;  // the connection is gone; the supervisor starts over
      const uint8_t type = ev->response_type & 0x7f;
      if (type == XCB_CLIENT_MESSAGE &&
          reinterpret_cast<xcb_client_message_event_t*>(ev)->type == s.quitAtom) {
        free(ev);
        break;
      }
      if (type == XCB_MAPPING_NOTIFY) {
        {
          std::lock_guard<std::mutex> xLock(s.xMutex);
          xcb_refresh_keyboard_mapping(s.keysyms,
                                       reinterpret_cast<xcb_mapping_notify_event_t*>(ev));
        }
        QMetaObject::invokeMethod(
            this, [this] { regrabAndLog(); }, Qt::QueuedConnection);
        free(ev);
        continue;
      }
      if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) {
        free(ev);
        continue;
      }
      auto* key = reinterpret_cast<xcb_key_press_event_t*>(ev);
      bool down = type == XCB_KEY_PRESS;
      if (!down) {
        // Without detectable auto-repeat the server sends each repeat as a release followed by
        // a press with the same time: fold the pair into one repeated press. The two are sent
        // together but may arrive in separate reads, so give the press a moment to follow.
        xcb_generic_event_t* next = xcb_poll_for_event(c);
        if (!next) {
          pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
          if (::poll(&fd, 1, 50) > 0) next = xcb_poll_for_event(c);
        }
        auto* nextKey = reinterpret_cast<xcb_key_press_event_t*>(next);
        if (next && (next->response_type & 0x7f) == XCB_KEY_PRESS &&
            nextKey->detail == key->detail && nextKey->time == key->time) {
          free(ev);
          ev = next;
          key = nextKey;
          down = true;
        } else {
          pending = next;
        }
      }
      uint32_t keysym = 0;
      {
        std::lock_guard<std::mutex> xLock(s.xMutex);
        keysym = xcb_key_symbols_get_keysym(s.keysyms, key->detail, 0);
      }
      const uint32_t vk = uint32_t(x11::virtualKeyFromKeysym(keysym));
      const uint32_t mask = maskOfXState(key->state);
      int fired = 0;
      bool swallow = false;
      {
        std::lock_guard<std::mutex> lock(s.mutex);
        swallow = s.table.lookup(vk, mask, down, &fired);
      }
      if (s.tracing) {
        const uint32_t n = s.traceCount.load();
        s.ring[n % kTraceRingSize] = {mask, fired, down, swallow};
        s.traceCount.store(n + 1);
      }
      if (fired != 0) {
        const quint32 pressTime = key->time;
        QMetaObject::invokeMethod(
            this, [this, fired, pressTime] { deliver(fired, pressTime); }, Qt::QueuedConnection);
      }
      free(ev);
    }
    free(pending);
    s.installed = false;
    s.running = false;
  });
  return true;
}

void LinuxGlobalHotkey::stopHookThread()
{
  HotkeyHookState& s = *m_state;
  if (s.thread.joinable()) {
    {
      std::lock_guard<std::mutex> xLock(s.xMutex);
      if (s.connection && s.running) {
        xcb_client_message_event_t msg;
        memset(&msg, 0, sizeof msg);
        msg.response_type = XCB_CLIENT_MESSAGE;
        msg.format = 32;
        msg.window = s.wakeWindow;
        msg.type = s.quitAtom;
        xcb_send_event(s.connection->get(), 0, s.wakeWindow, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&msg));
        xcb_flush(s.connection->get());
      }
    }
    s.thread.join();
  }
  std::lock_guard<std::mutex> xLock(s.xMutex);
  s.releaseConnection();
}

QString LinuxGlobalHotkey::refusalText(Refusal why)
{
  return why == Refusal::KeyNotOnKeyboard ? tr("不支持的按键") : tr("该组合键已被其他程序占用");
}

LinuxGlobalHotkey::Refusals LinuxGlobalHotkey::rebuildBindings()
{
  HotkeyHookState& s = *m_state;
  struct Entry {
    HookBinding binding;
    bool pending;
  };
  QList<Entry> entries;
  const auto add = [&entries](int id, const KeyCombo& combo, bool pending) {
    const int vk = qtKeyToVirtualKey(combo.key);
    if (vk != 0) entries.append({{id, uint32_t(vk), maskOfCombo(combo)}, pending});
  };
  for (auto it = m_registered.constBegin(); it != m_registered.constEnd(); ++it)
    add(it.key(), it.value(), false);
  for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it)
    add(it.key(), it.value().combo, true);
  const auto publish = [&s, &entries] {
    QList<HookBinding> bindings;
    for (const Entry& e : std::as_const(entries)) bindings.append(e.binding);
    std::lock_guard<std::mutex> lock(s.mutex);
    s.table.setBindings(bindings);
  };
  publish();

  Refusals refused;
  std::lock_guard<std::mutex> xLock(s.xMutex);
  if (!s.connection || !s.connection->isValid()) return refused;
  refused.grabbed = true;
  xcb_connection_t* c = s.connection->get();
  const xcb_window_t root = s.connection->root();
  const auto sameGrab = [](const HotkeyHookState::Grab& a, const HotkeyHookState::Grab& b) {
    return a.keycode == b.keycode && a.modifiers == b.modifiers;
  };
  const auto holds = [&sameGrab](const QList<HotkeyHookState::Grab>& list,
                                 const HotkeyHookState::Grab& g) {
    return std::any_of(list.cbegin(), list.cend(), [&](const auto& x) { return sameGrab(x, g); });
  };
  // Grabs that stay are grabbed again over themselves rather than released first: between a
  // release and the new grab a press would go to the focused window instead of firing.
  const QList<HotkeyHookState::Grab> previous = s.grabs;
  s.grabs.clear();
  // Caps Lock and Num Lock change the modifier state of every press; grab each combination
  // with and without them.
  static const uint16_t lockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                          XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
  bool dropped = false;
  for (auto it = entries.begin(); it != entries.end();) {
    const HookBinding& b = it->binding;
    QHash<int, Refusal>& into = it->pending ? refused.pending : refused.registered;
    QList<xcb_keycode_t> keycodes;
    for (const uint32_t keysym : x11::grabKeysyms(int(b.virtualKey))) {
      xcb_keycode_t* codes = xcb_key_symbols_get_keycode(s.keysyms, keysym);
      if (codes && codes[0] != XCB_NO_SYMBOL && !keycodes.contains(codes[0]))
        keycodes.append(codes[0]);
      free(codes);
      // A keyboard without a keypad still has its Enter: only the first keysym must be there.
      if (keycodes.isEmpty()) break;
    }
    if (keycodes.isEmpty()) {
      // No key of the current keyboard map types this keysym (F13 and up on most layouts),
      // so no press can come until the map changes.
      into.insert(b.id, Refusal::KeyNotOnKeyboard);
      ++it;
      continue;
    }
    const uint16_t mods = xModifiersOfMask(b.mask);
    QList<HotkeyHookState::Grab> taken;
    bool failed = false;
    for (const xcb_keycode_t keycode : std::as_const(keycodes)) {
      for (uint16_t extra : lockVariants) {
        xcb_generic_error_t* err =
            xcb_request_check(c, xcb_grab_key_checked(c, 1, root, uint16_t(mods | extra), keycode,
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        if (err) {
          failed = true;
          free(err);
        } else {
          taken.append({keycode, uint16_t(mods | extra)});
        }
      }
    }
    if (failed) into.insert(b.id, Refusal::TakenByOtherProgram);
    if (failed && it->pending) {
      // Half a combination (say, only with Num Lock off) would fire now and then and be
      // reported as not working: a pending one holds nothing until all of it is free.
      for (const HotkeyHookState::Grab& g : std::as_const(taken)) {
        if (!holds(s.grabs, g) && !holds(previous, g))
          xcb_ungrab_key(c, g.keycode, root, g.modifiers);
      }
      it = entries.erase(it);
      dropped = true;
      continue;
    }
    s.grabs.append(taken);
    ++it;
  }
  for (const HotkeyHookState::Grab& g : previous) {
    if (!holds(s.grabs, g)) xcb_ungrab_key(c, g.keycode, root, g.modifiers);
  }
  // A round trip: released keys are free once this returns.
  free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  s.installed = s.running.load();
  m_ticksSinceGrab = 0;
  if (dropped) publish();
  return refused;
}

void LinuxGlobalHotkey::regrabAndLog()
{
  Refusals refused = rebuildBindings();
  if (!refused.grabbed) return;
  QList<int> granted;
  for (auto it = m_pending.begin(); it != m_pending.end();) {
    const auto why = refused.pending.constFind(it.key());
    if (why != refused.pending.constEnd()) {
      it->why = *why;
      ++it;
      continue;
    }
    m_registered.insert(it.key(), it->combo);
    granted.append(it.key());
    it = m_pending.erase(it);
  }
  // The combinations the granted ones replace are released.
  if (!granted.isEmpty()) refused.registered = rebuildBindings().registered;
  for (auto it = refused.registered.constBegin(); it != refused.registered.constEnd(); ++it) {
    const auto logged = m_loggedRefusals.constFind(it.key());
    if (logged != m_loggedRefusals.constEnd() && *logged == it.value()) continue;
    qCWarning(lcPlatform).noquote()
        << "重新注册热键失败：" << it.key() << m_registered.value(it.key()).toDisplayString()
        << refusalText(it.value());
    emit registrationChanged(it.key(), refusalText(it.value()));
  }
  for (auto it = m_loggedRefusals.constBegin(); it != m_loggedRefusals.constEnd(); ++it) {
    if (!refused.registered.contains(it.key()) && m_registered.contains(it.key())) {
      qCInfo(lcPlatform).noquote()
          << "热键已重新注册：" << it.key() << m_registered.value(it.key()).toDisplayString();
      emit registrationChanged(it.key(), QString());
    }
  }
  m_loggedRefusals = refused.registered;
  for (int id : std::as_const(granted)) {
    if (refused.registered.contains(id)) continue;
    qCInfo(lcPlatform).noquote() << "热键已注册（其他程序已放开）：" << id
                                 << m_registered.value(id).toDisplayString();
    emit registrationChanged(id, QString());
  }
}

void LinuxGlobalHotkey::deliver(int id, quint32 pressTime)
{
  // The same press (the server's time of the key event) seen again within the window fires
  // once; a new press always fires, however soon.
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  const auto last = m_lastFire.constFind(id);
  if (last != m_lastFire.constEnd() && m_lastPressTime.value(id) == pressTime &&
      now - *last >= 0 && now - *last < kDuplicateMs)
    return;
  m_lastFire.insert(id, now);
  m_lastPressTime.insert(id, pressTime);
  emit activated(id);
}

void LinuxGlobalHotkey::setSupervisorIntervalForTests(int ms)
{
  m_supervisor.setInterval(ms);
}

void LinuxGlobalHotkey::supervisorTick()
{
  HotkeyHookState& s = *m_state;
  if (s.tracing) {
    const uint32_t count = s.traceCount.load();
    for (uint32_t i = m_traceReadIndex; i != count; ++i) {
      const HotkeyHookState::TraceEntry& e = s.ring[i % kTraceRingSize];
      qCInfo(lcPlatform).noquote()
          << QStringLiteral("hotkey-trace mods=0x%1 down=%2 fire=%3 swallow=%4")
                 .arg(e.mask, 0, 16)
                 .arg(e.down ? 1 : 0)
                 .arg(e.firedId)
                 .arg(e.swallowed ? 1 : 0);
    }
    m_traceReadIndex = count;
  }
  if (m_registered.isEmpty() && m_pending.isEmpty()) return;
  if (!s.running) {
    QString error;
    if (startHookThread(&error)) {
      regrabAndLog();
      m_restartFailureLogged = false;
      qCWarning(lcPlatform) << "键盘钩子线程已退出，重新安装成功";
    } else if (!m_restartFailureLogged) {
      m_restartFailureLogged = true;
      qCWarning(lcPlatform).noquote() << "键盘钩子线程已退出，重新安装失败：" + error;
    }
    return;
  }
  const bool missing = !s.installed || !m_loggedRefusals.isEmpty() || !m_pending.isEmpty();
  if (++m_ticksSinceGrab >= (missing ? kRetryTicks : kRegrabTicks)) regrabAndLog();
}

}  // namespace dravik::platform

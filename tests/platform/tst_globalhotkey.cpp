#include "platform/linux/hotkeybindingtable.h"
#include "platform/linux/linuxglobalhotkey.h"
#include "platform/virtualkeys.h"
#include "testkit/testkit.h"
#include "x11testsupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <X11/keysym.h>

using namespace dravik;
using namespace dravik::platform;

namespace {

// A focused window that counts every key press and release it receives.
class KeyCounter : public QWidget {
 public:
  QList<int> presses;
  QList<int> releases;

 protected:
  void keyPressEvent(QKeyEvent* e) override { presses.append(e->key()); }
  void keyReleaseEvent(QKeyEvent* e) override { releases.append(e->key()); }
};

KeyCombo combo(int key, bool ctrl, bool shift, bool alt = false, bool meta = false)
{
  KeyCombo c;
  c.key = key;
  c.ctrl = ctrl;
  c.shift = shift;
  c.alt = alt;
  c.meta = meta;
  return c;
}

QStringList g_log;
void captureLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
  g_log.append(text);
}

}  // namespace

class TestGlobalHotkey : public QObject {
  Q_OBJECT

 private slots:
  void bindingLookup_data();
  void bindingLookup();
  void virtualKeys_data();
  void virtualKeys();
  void rejectsInvalidCombinations_data();
  void rejectsInvalidCombinations();

  void grabbedHotkeyFiresOnceAndIsSwallowed();
  void heldHotkeyFiresOnce();
  void modifiersMustMatchExactly();
  void comboTakenByAnotherProgramIsRefused();
  void comboFreedByAnotherProgramIsTakenThen();
  void keyMissingFromKeyboardMapIsRefused();
  void refusalOnRegrabIsLoggedOnce();
  void unhookAndReinstall();
  void traceNeverNamesTheKey();
  void onePressSeenTwiceFiresOnce();
  void enterIsHeldOnBothEnterKeys_data();
  void enterIsHeldOnBothEnterKeys();

 private:
  void showFocusedCounter(KeyCounter& w);
};

// Each row: a sequence of key events (vk, mask, down) and the expected fired ids and swallow
// flags, against bindings {1: Ctrl+Shift+A}, {2: Ctrl+F1}.
void TestGlobalHotkey::bindingLookup_data()
{
  QTest::addColumn<QList<QList<int>>>("events");
  QTest::addColumn<QList<int>>("fired");
  QTest::addColumn<QList<bool>>("swallowed");
  QTest::newRow("match fires and swallows, key-up swallowed too")
      << QList<QList<int>>{{'A', 3, 1}, {'A', 3, 0}} << QList<int>{1, 0}
      << QList<bool>{true, true};
  QTest::newRow("auto-repeat swallowed without firing again")
      << QList<QList<int>>{{'A', 3, 1}, {'A', 3, 1}, {'A', 3, 1}, {'A', 3, 0}}
      << QList<int>{1, 0, 0, 0} << QList<bool>{true, true, true, true};
  QTest::newRow("mask must match exactly: Ctrl+A passes")
      << QList<QList<int>>{{'A', 1, 1}, {'A', 1, 0}} << QList<int>{0, 0}
      << QList<bool>{false, false};
  QTest::newRow("modifiers released before the key: key-up still swallowed")
      << QList<QList<int>>{{'A', 3, 1}, {'A', 0, 0}} << QList<int>{1, 0}
      << QList<bool>{true, true};
  QTest::newRow("key-up of a key never pressed passes")
      << QList<QList<int>>{{'B', 0, 0}} << QList<int>{0} << QList<bool>{false};
  QTest::newRow("second binding") << QList<QList<int>>{{0x70, 1, 1}, {0x70, 1, 0}}
                                  << QList<int>{2, 0} << QList<bool>{true, true};
}

void TestGlobalHotkey::bindingLookup()
{
  QFETCH(QList<QList<int>>, events);
  QFETCH(QList<int>, fired);
  QFETCH(QList<bool>, swallowed);
  HotkeyBindingTable table;
  table.setBindings({{1, 'A', 3}, {2, 0x70, 1}});
  for (int i = 0; i < events.size(); ++i) {
    int id = -1;
    const bool swallow =
        table.lookup(uint32_t(events[i][0]), uint32_t(events[i][1]), events[i][2] != 0, &id);
    QCOMPARE(id, fired[i]);
    QCOMPARE(swallow, swallowed[i]);
  }
  QVERIFY(table.held().isEmpty());
}

void TestGlobalHotkey::virtualKeys_data()
{
  QTest::addColumn<int>("qtKey");
  QTest::addColumn<int>("vk");
  QTest::newRow("letter") << int(Qt::Key_Q) << 81;
  QTest::newRow("digit") << int(Qt::Key_7) << 55;
  QTest::newRow("F12") << int(Qt::Key_F12) << 0x7B;
  QTest::newRow("plus shares the equal key") << int(Qt::Key_Plus) << 187;
  QTest::newRow("page down") << int(Qt::Key_PageDown) << 34;
  QTest::newRow("Print is not supported") << int(Qt::Key_Print) << 0;
  QTest::newRow("Pause is not supported") << int(Qt::Key_Pause) << 0;
  QTest::newRow("a modifier is not a key") << int(Qt::Key_Control) << 0;
}

void TestGlobalHotkey::virtualKeys()
{
  QFETCH(int, qtKey);
  QFETCH(int, vk);
  QCOMPARE(qtKeyToVirtualKey(qtKey), vk);
}

void TestGlobalHotkey::rejectsInvalidCombinations_data()
{
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("error");
  QTest::newRow("unset combination") << int(Qt::Key_unknown) << QStringLiteral("按键组合无效");
  QTest::newRow("unsupported key") << int(Qt::Key_Pause) << QStringLiteral("不支持的按键");
}

void TestGlobalHotkey::rejectsInvalidCombinations()
{
  QFETCH(int, key);
  QFETCH(QString, error);
  LinuxGlobalHotkey hotkey;
  QString text;
  QVERIFY(!hotkey.registerHotkey(1, combo(key, true, false), &text));
  QCOMPARE(text, error);
}

void TestGlobalHotkey::showFocusedCounter(KeyCounter& w)
{
  w.setWindowTitle(QStringLiteral("hotkey target"));
  w.resize(200, 120);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  w.activateWindow();
  QTRY_VERIFY(w.isActiveWindow());
}

void TestGlobalHotkey::grabbedHotkeyFiresOnceAndIsSwallowed()
{
  DRAVIK_REQUIRE_X11();
  KeyCounter target;
  showFocusedCounter(target);
  LinuxGlobalHotkey hotkey;
  QSignalSpy spy(&hotkey, &IGlobalHotkey::activated);
  QString error;
  QVERIFY2(hotkey.registerHotkey(1, combo(Qt::Key_A, true, true), &error), qPrintable(error));

  testsupport::typeChord({"Control_L", "Shift_L", "a"});
  QTRY_COMPARE(spy.count(), 1);
  QTest::qWait(200);
  QCOMPARE(spy.count(), 1);
  QCOMPARE(spy.at(0).at(0).toInt(), 1);
  // The focused window saw the modifiers but neither the press nor the release of A.
  QVERIFY(!target.presses.contains(Qt::Key_A));
  QVERIFY(!target.releases.contains(Qt::Key_A));
  QVERIFY(target.presses.contains(Qt::Key_Control));

  // With Caps Lock on, the state carries the Lock bit; the combination still fires. The second
  // press comes after the window in which repeated deliveries of one press are folded.
  QTest::qWait(400);
  testsupport::typeChord({"Caps_Lock"});
  testsupport::typeChord({"Control_L", "Shift_L", "a"});
  QTRY_COMPARE(spy.count(), 2);
  testsupport::typeChord({"Caps_Lock"});
}

void TestGlobalHotkey::heldHotkeyFiresOnce()
{
  DRAVIK_REQUIRE_X11();
  KeyCounter target;
  showFocusedCounter(target);
  LinuxGlobalHotkey hotkey;
  QSignalSpy spy(&hotkey, &IGlobalHotkey::activated);
  QVERIFY(hotkey.registerHotkey(7, combo(Qt::Key_B, true, true)));
  testsupport::pressKey("Control_L", true);
  testsupport::pressKey("Shift_L", true);
  testsupport::pressKey("b", true);
  // Long enough for the server's auto-repeat to send a run of repeats.
  QTest::qWait(1500);
  testsupport::pressKey("b", false);
  testsupport::pressKey("Shift_L", false);
  testsupport::pressKey("Control_L", false);
  QTRY_COMPARE(spy.count(), 1);
  QTest::qWait(300);
  QCOMPARE(spy.count(), 1);
  QVERIFY(!target.presses.contains(Qt::Key_B));
  QVERIFY(!target.releases.contains(Qt::Key_B));
  // The next press fires again.
  testsupport::typeChord({"Control_L", "Shift_L", "b"});
  QTRY_COMPARE(spy.count(), 2);
}

void TestGlobalHotkey::modifiersMustMatchExactly()
{
  DRAVIK_REQUIRE_X11();
  KeyCounter target;
  showFocusedCounter(target);
  LinuxGlobalHotkey hotkey;
  QSignalSpy spy(&hotkey, &IGlobalHotkey::activated);
  QVERIFY(hotkey.registerHotkey(4, combo(Qt::Key_A, true, true)));
  testsupport::typeChord({"Control_L", "a"});
  QTRY_VERIFY(target.presses.contains(Qt::Key_A));
  QCOMPARE(spy.count(), 0);
}

void TestGlobalHotkey::comboTakenByAnotherProgramIsRefused()
{
  DRAVIK_REQUIRE_X11();
  // Another client grabs Ctrl+Alt+K first.
  xcb_connection_t* other = xcb_connect(nullptr, nullptr);
  QVERIFY(!xcb_connection_has_error(other));
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(other)).data;
  xcb_key_symbols_t* syms = xcb_key_symbols_alloc(other);
  xcb_keycode_t* codes = xcb_key_symbols_get_keycode(syms, XK_k);
  QVERIFY(codes);
  QVERIFY(!xcb_request_check(
      other, xcb_grab_key_checked(other, 1, screen->root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1,
                                  codes[0], XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));
  free(codes);
  xcb_key_symbols_free(syms);

  LinuxGlobalHotkey hotkey;
  QString error;
  QVERIFY(!hotkey.registerHotkey(2, combo(Qt::Key_K, true, false, true), &error));
  QCOMPARE(error, QStringLiteral("该组合键已被其他程序占用"));
  // A free combination still registers, and a refused one does not replace it.
  QVERIFY(hotkey.registerHotkey(3, combo(Qt::Key_L, true, false, true)));
  QVERIFY(!hotkey.registerHotkey(3, combo(Qt::Key_K, true, false, true)));
  QSignalSpy spy(&hotkey, &IGlobalHotkey::activated);
  testsupport::typeChord({"Control_L", "Alt_L", "l"});
  QTRY_COMPARE(spy.count(), 1);
  QCOMPARE(spy.at(0).at(0).toInt(), 3);
  xcb_disconnect(other);
}

namespace {

// Another X client, as another program would be, grabbing combinations on the root window.
struct OtherClient {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;

  ~OtherClient() { xcb_disconnect(c); }
  xcb_keycode_t keycode(xcb_keysym_t sym) const
  {
    xcb_key_symbols_t* syms = xcb_key_symbols_alloc(c);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(syms, sym);
    const xcb_keycode_t code = codes ? codes[0] : XCB_NO_SYMBOL;
    free(codes);
    xcb_key_symbols_free(syms);
    return code;
  }
  bool grab(xcb_keysym_t sym, uint16_t mods) const
  {
    xcb_generic_error_t* err =
        xcb_request_check(c, xcb_grab_key_checked(c, 1, root, mods, keycode(sym),
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    free(err);
    return !err;
  }
  void ungrab(xcb_keysym_t sym, uint16_t mods) const
  {
    free(xcb_request_check(c, xcb_ungrab_key_checked(c, keycode(sym), root, mods)));
  }
};

}  // namespace

void TestGlobalHotkey::comboFreedByAnotherProgramIsTakenThen()
{
  DRAVIK_REQUIRE_X11();
  KeyCounter target;
  showFocusedCounter(target);
  const uint16_t ctrlAlt = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
  OtherClient other;
  QVERIFY(!xcb_connection_has_error(other.c));
  QVERIFY(other.grab(XK_n, ctrlAlt));

  LinuxGlobalHotkey hotkey;
  hotkey.setSupervisorIntervalForTests(100);
  QSignalSpy changed(&hotkey, &IGlobalHotkey::registrationChanged);
  QSignalSpy fired(&hotkey, &IGlobalHotkey::activated);
  QString error;
  QVERIFY(!hotkey.registerHotkey(2, combo(Qt::Key_N, true, false, true), &error));
  QCOMPARE(error, QStringLiteral("该组合键已被其他程序占用"));
  // The id that waits holds none of the combination meanwhile: a third program could take the
  // Caps Lock form of it, which we would have grabbed.
  {
    OtherClient third;
    QVERIFY(third.grab(XK_n, ctrlAlt | XCB_MOD_MASK_LOCK));
    third.ungrab(XK_n, ctrlAlt | XCB_MOD_MASK_LOCK);
  }
  QTest::qWait(400);  // retries meanwhile change nothing
  QCOMPARE(changed.count(), 0);

  // The other program lets go: the waiting registration is taken and said to work.
  other.ungrab(XK_n, ctrlAlt);
  QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 5000);
  QCOMPARE(changed.at(0).at(0).toInt(), 2);
  QCOMPARE(changed.at(0).at(1).toString(), QString());
  testsupport::typeChord({"Control_L", "Alt_L", "n"});
  QTRY_COMPARE_WITH_TIMEOUT(fired.count(), 1, 15000);
  QCOMPARE(fired.at(0).at(0).toInt(), 2);
  QVERIFY(!target.presses.contains(Qt::Key_N));
  // Now ours: the other program is refused in its turn.
  QVERIFY(!other.grab(XK_n, ctrlAlt));
}

void TestGlobalHotkey::keyMissingFromKeyboardMapIsRefused()
{
  DRAVIK_REQUIRE_X11();
  xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
  QVERIFY(!xcb_connection_has_error(conn));
  xcb_key_symbols_t* syms = xcb_key_symbols_alloc(conn);
  xcb_keycode_t* codes = xcb_key_symbols_get_keycode(syms, XK_F13);
  const bool hasKey = codes && codes[0] != XCB_NO_SYMBOL;
  free(codes);
  xcb_key_symbols_free(syms);
  xcb_disconnect(conn);
  if (hasKey) QSKIP("this keyboard map has a key for F13");

  LinuxGlobalHotkey hotkey;
  QString error;
  QVERIFY(!hotkey.registerHotkey(1, combo(Qt::Key_F13, true, false), &error));
  QCOMPARE(error, QStringLiteral("不支持的按键"));
  // The refusal leaves what the id held before in place.
  QVERIFY(hotkey.registerHotkey(1, combo(Qt::Key_F8, true, false)));
  QVERIFY(!hotkey.registerHotkey(1, combo(Qt::Key_F13, true, false), &error));
  QSignalSpy spy(&hotkey, &IGlobalHotkey::activated);
  testsupport::typeChord({"Control_L", "F8"});
  QTRY_COMPARE(spy.count(), 1);
  QCOMPARE(spy.at(0).at(0).toInt(), 1);
}

void TestGlobalHotkey::refusalOnRegrabIsLoggedOnce()
{
  DRAVIK_REQUIRE_X11();
  LinuxGlobalHotkey hotkey;
  QVERIFY(hotkey.registerHotkey(8, combo(Qt::Key_M, true, false, true)));
  // While our grabs are released another client takes the combination.
  hotkey.requestUnhook();
  xcb_connection_t* other = xcb_connect(nullptr, nullptr);
  QVERIFY(!xcb_connection_has_error(other));
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(other)).data;
  xcb_key_symbols_t* syms = xcb_key_symbols_alloc(other);
  xcb_keycode_t* codes = xcb_key_symbols_get_keycode(syms, XK_m);
  QVERIFY(codes);
  QVERIFY(!xcb_request_check(
      other, xcb_grab_key_checked(other, 1, screen->root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1,
                                  codes[0], XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));
  free(codes);
  xcb_key_symbols_free(syms);

  g_log.clear();
  QtMessageHandler previous = qInstallMessageHandler(captureLog);
  hotkey.reinstall();
  const QString first = g_log.join('\n');
  hotkey.reinstall();
  const QString second = g_log.join('\n');
  // A checked request, so that the combination is free again before we grab.
  QVERIFY(!xcb_request_check(
      other, xcb_ungrab_key_checked(other, XCB_GRAB_ANY, screen->root, XCB_MOD_MASK_ANY)));
  xcb_disconnect(other);
  hotkey.reinstall();
  const QString third = g_log.join('\n');
  qInstallMessageHandler(previous);

  QVERIFY2(first.contains(QStringLiteral("重新注册热键失败：")) &&
               first.contains(QStringLiteral(" 8 ")) &&
               first.contains(QStringLiteral("该组合键已被其他程序占用")),
           qPrintable(first));
  QCOMPARE(second, first);
  QVERIFY2(third.contains(QStringLiteral("热键已重新注册：")), qPrintable(third));
}

void TestGlobalHotkey::unhookAndReinstall()
{
  DRAVIK_REQUIRE_X11();
  KeyCounter target;
  showFocusedCounter(target);
  LinuxGlobalHotkey hotkey;
  QSignalSpy spy(&hotkey, &IGlobalHotkey::activated);
  QVERIFY(hotkey.registerHotkey(5, combo(Qt::Key_F7, true, false)));
  QVERIFY(hotkey.isHookInstalled());
  hotkey.requestUnhook();
  QVERIFY(!hotkey.isHookInstalled());
  testsupport::typeChord({"Control_L", "F7"});
  QTRY_VERIFY(target.presses.contains(Qt::Key_F7));
  QCOMPARE(spy.count(), 0);
  hotkey.reinstall();
  QVERIFY(hotkey.isHookInstalled());
  testsupport::typeChord({"Control_L", "F7"});
  QTRY_COMPARE(spy.count(), 1);

  // Released grabs come back by themselves within ten supervisor ticks, not only at the
  // periodic renewal (ticks shortened here to a tenth of a second).
  hotkey.setSupervisorIntervalForTests(100);
  hotkey.requestUnhook();
  QTRY_VERIFY_WITH_TIMEOUT(hotkey.isHookInstalled(), 3000);
  testsupport::typeChord({"Control_L", "F7"});
  // Deliveries go through the event loop, which a loaded machine can hold up for seconds.
  QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 15000);
  // Two presses in quick succession are two presses: only one press seen twice fires once.
  // (A release and a press in the same millisecond read as auto-repeat, and the delivery above
  // can come within that millisecond: the pauses keep each press one of its own.)
  QTest::qWait(50);
  testsupport::typeChord({"Control_L", "F7"});
  QTest::qWait(50);
  testsupport::typeChord({"Control_L", "F7"});
  QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 4, 15000);
}

void TestGlobalHotkey::traceNeverNamesTheKey()
{
  DRAVIK_REQUIRE_X11();
  qputenv("DRAVIK_HOTKEY_TRACE", "1");
  g_log.clear();
  QtMessageHandler previous = qInstallMessageHandler(captureLog);
  {
    LinuxGlobalHotkey hotkey;
    QSignalSpy spy(&hotkey, &IGlobalHotkey::activated);
    QVERIFY(hotkey.registerHotkey(6, combo(Qt::Key_J, true, true)));
    testsupport::typeChord({"Control_L", "Shift_L", "j"});
    QTRY_COMPARE(spy.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(g_log.join('\n').contains(QStringLiteral("hotkey-trace")), 3000);
  }
  qInstallMessageHandler(previous);
  qunsetenv("DRAVIK_HOTKEY_TRACE");
  const QString log = g_log.join('\n');
  QVERIFY2(log.contains(QStringLiteral("hotkey-trace mods=0x3 down=1 fire=6 swallow=1")),
           qPrintable(log));
  QVERIFY(log.contains(QStringLiteral("热键追踪已开启")));
  QVERIFY2(!log.contains(QStringLiteral("vk=")), qPrintable(log));
}

void TestGlobalHotkey::onePressSeenTwiceFiresOnce()
{
  DRAVIK_REQUIRE_X11();
  LinuxGlobalHotkey hotkey;
  QSignalSpy spy(&hotkey, &IGlobalHotkey::activated);
  QVERIFY(hotkey.registerHotkey(5, combo(Qt::Key_F7, true, false)));
  QVERIFY(hotkey.registerHotkey(6, combo(Qt::Key_F8, true, false)));
  const auto fired = [&spy] {
    QList<int> ids;
    for (const QList<QVariant>& args : std::as_const(spy)) ids << args.value(0).toInt();
    return ids;
  };
  hotkey.deliverForTests(5, 1000);
  hotkey.deliverForTests(5, 1000);  // the same press again
  QCOMPARE(fired(), QList<int>({5}));
  hotkey.deliverForTests(5, 1001);  // a new press, however soon
  hotkey.deliverForTests(6, 1001);  // another hotkey on the same press time
  QCOMPARE(fired(), QList<int>({5, 5, 6}));
  // Past the window the same server time fires again: the server's clock wraps after 49 days
  // and a restarted server starts it anew.
  QTest::qWait(450);
  hotkey.deliverForTests(5, 1001);
  QCOMPARE(fired(), QList<int>({5, 5, 6, 5}));
}

// Enter is one virtual key typed by two keys, the main Return and the keypad's Enter: a grab of
// it holds both, whichever Qt key named it, and lets both go again. Other keys are left alone.
void TestGlobalHotkey::enterIsHeldOnBothEnterKeys_data()
{
  QTest::addColumn<int>("registered");
  QTest::addColumn<QString>("pressed");
  QTest::addColumn<int>("seen");
  QTest::newRow("Return held, Return pressed")
      << int(Qt::Key_Return) << "Return" << int(Qt::Key_Return);
  QTest::newRow("Return held, keypad Enter pressed")
      << int(Qt::Key_Return) << "KP_Enter" << int(Qt::Key_Enter);
  QTest::newRow("keypad Enter held, Return pressed")
      << int(Qt::Key_Enter) << "Return" << int(Qt::Key_Return);
  QTest::newRow("keypad Enter held, keypad Enter pressed")
      << int(Qt::Key_Enter) << "KP_Enter" << int(Qt::Key_Enter);
}

void TestGlobalHotkey::enterIsHeldOnBothEnterKeys()
{
  DRAVIK_REQUIRE_X11();
  QFETCH(int, registered);
  QFETCH(QString, pressed);
  QFETCH(int, seen);
  KeyCounter target;
  showFocusedCounter(target);
  LinuxGlobalHotkey hotkey;
  QSignalSpy spy(&hotkey, &IGlobalHotkey::activated);
  QString error;
  QVERIFY2(hotkey.registerHotkey(4, combo(registered, false, false), &error), qPrintable(error));
  // A key nobody holds follows each press: once the window has it, it has had all sent before.
  const auto pressThenDown = [&target, &pressed] {
    const int downs = int(target.presses.count(Qt::Key_Down));
    testsupport::typeChord({pressed});
    testsupport::typeChord({"Down"});
    return QTest::qWaitFor([&] { return target.presses.count(Qt::Key_Down) > downs; }, 5000);
  };
  QVERIFY(pressThenDown());
  QTRY_COMPARE(spy.count(), 1);
  QCOMPARE(spy.at(0).at(0).toInt(), 4);
  QVERIFY(!target.presses.contains(seen));
  QVERIFY(!target.releases.contains(seen));

  hotkey.unregisterHotkey(4);
  QVERIFY(pressThenDown());
  QVERIFY(target.presses.contains(seen));
  QCOMPARE(spy.count(), 1);
}

DRAVIK_X11_TEST_MAIN(TestGlobalHotkey)
#include "tst_globalhotkey.moc"

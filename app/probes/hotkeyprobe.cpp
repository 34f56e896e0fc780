/*
 * Checks global hotkeys on X11 in two ways. hotkeySelfTest only registers and releases
 * combinations, using two services to see that one is refused what the other holds. hotkeyProbe
 * injects real key presses and counts the activations that come back, with an input monitor
 * recording the keys beside it. Both print a line per check and return 1 if any check failed.
 */
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "app/probes/probesupport.h"
#include "core/inputeventrecord.h"
#include "core/keycombo.h"
#include "platform/factories.h"
#include "platform/iglobalhotkey.h"
#include "platform/iinputmonitor.h"
#include "platform/testinput.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWidget>

namespace dravik::probes {

namespace {

KeyCombo ctrlKey(int key)
{
  KeyCombo combo;
  combo.key = key;
  combo.ctrl = true;
  return combo;
}

}  // namespace

// The order of the checks matters: the first service must hold Ctrl+1 when the second asks for it,
// and must have released it before the second tries again. Both use id 1, since ids are passed to
// each service separately.
int hotkeySelfTest()
{
  QTextStream& out = probeOut();
  int failures = 0;
  const auto check = [&](bool ok, const QString& label) {
    out << (ok ? "OK   " : "FAIL ") << label << '\n';
    if (!ok) ++failures;
  };
  const auto a = platform::createGlobalHotkey();
  const auto b = platform::createGlobalHotkey();
  QString error;
  check(a->registerHotkey(1, ctrlKey(Qt::Key_1), &error), QStringLiteral("注册 Ctrl+1"));
  check(a->registerHotkey(2, ctrlKey(Qt::Key_2), &error), QStringLiteral("注册 Ctrl+2"));
  // Cleared before a registration that is expected to fail, so the text printed afterwards comes
  // from that attempt.
  error.clear();
  // On X11 the server arbitrates key grabs: a second service (its own connection) cannot take a
  // combination another one holds, whichever program that is.
  check(!b->registerHotkey(1, ctrlKey(Qt::Key_1), &error),
        QStringLiteral("第二个实例注册同一组合被拒绝（按键抓取由 X 服务器仲裁）"));
  out << "     占用提示: " << error << '\n';
  a->unregisterHotkey(1);
  check(b->registerHotkey(1, ctrlKey(Qt::Key_1), &error), QStringLiteral("注销后可重新注册 Ctrl+1"));
  error.clear();
  check(!a->registerHotkey(9, KeyCombo(), &error), QStringLiteral("无效组合被拒绝"));
  error.clear();
  check(!a->registerHotkey(10, ctrlKey(Qt::Key_F25), &error), QStringLiteral("不支持的按键被拒绝"));
  out << "     不支持提示: " << error << '\n';
  a->unregisterAll();
  b->unregisterAll();
  out << "展示字符串: " << ctrlKey(Qt::Key_1).toDisplayString() << '\n';
  out.flush();
  return failures > 0 ? 1 : 0;
}

// Runs in stages: register all combinations, test that a free key passes through, press each
// hotkey once, hold one down, then unregister and press again. It refuses to start where key
// injection isn't permitted, and returns 1 then.
int hotkeyProbe(const QStringList& args)
{
  QTextStream& out = probeOut();
  if (!testinput::accessibilityTrusted()) {
    out << "热键探针要注入真实按键，只在私有测试显示器上运行：" << injectionRefusal() << '\n';
    out.flush();
    return 1;
  }
  const QString folder = optionValue(args, QStringLiteral("--hotkey-probe"));
  if (!folder.isEmpty()) QDir().mkpath(folder);
  static const struct {
    const char* name;
    int key;
    int id;
  } kRows[] = {{"截图", Qt::Key_1, 71},       {"长截图", Qt::Key_2, 72},   {"录屏", Qt::Key_3, 73},
               {"录制指南", Qt::Key_4, 74},   {"贴图剪贴板", Qt::Key_5, 75}, {"截图历史", Qt::Key_6, 76},
               {"图片编辑", Qt::Key_7, 77}};
  int failures = 0;
  const auto check = [&](bool ok, const QString& label, const QString& detail = QString()) {
    if (!printCheck(ok, label, detail)) ++failures;
  };
  // Activations per hotkey id. The connected lambdas hold references to hits and keys, so both are
  // declared before the hotkey service and the monitor and outlive them.
  QHash<int, int> hits;
  QList<int> keys;
  const auto hotkeys = platform::createGlobalHotkey();
  QObject::connect(hotkeys.get(), &platform::IGlobalHotkey::activated, [&](int id) { ++hits[id]; });
  const auto monitor = platform::createInputMonitor();
  QObject::connect(monitor.get(), &platform::IInputMonitor::eventRecorded,
                   [&](const platform::InputEventRecord& e) {
                     if (e.kind == platform::InputEventRecord::KeyDown) keys.append(e.virtualKey);
                   });
  QString error;
  // A monitor that fails to start isn't counted as a failure; it only drops the pass-through
  // stage, and the hotkey checks go on.
  const bool monitoring = monitor->start(&error);
  out << "输入监听（钩子链顺序用）=" << (monitoring ? QStringLiteral("已启动") : "启动失败：" + error)
      << '\n';
  for (const auto& row : kRows) {
    const KeyCombo combo = ctrlKey(row.key);
    error.clear();
    check(hotkeys->registerHotkey(row.id, combo, &error),
          QStringLiteral("注册 %1（%2）").arg(combo.toDisplayString(), QString::fromUtf8(row.name)),
          error);
  }

  QWidget window;
  window.setWindowTitle(QStringLiteral("Dravik hotkey probe"));
  // Gives the injected letter somewhere harmless to land: with this field focused, the B typed
  // below goes into the probe's own window.
  auto* edit = new QLineEdit(&window);
  (new QVBoxLayout(&window))->addWidget(edit);
  window.resize(320, 80);
  window.show();
  window.raise();
  window.activateWindow();
  edit->setFocus();
  waitMs(300);
  // Both conditions are needed, since an active window whose field lacks focus would not receive
  // the typed key.
  const bool inFront = window.isActiveWindow() && edit->hasFocus();
  out << "探针窗口在前台=" << (inFront ? "是" : "否") << '\n';
  out.flush();
  if (!inFront)
    printNote(QStringLiteral("焦点不在探针窗口上：跳过「放行」（会往别人的应用里打字），且请确认注入的组合没有被别的应用接走"));

  if (!monitoring) {
    printNote(QStringLiteral("输入监听没起来，跳过吞键 / 放行的检查"));
  } else {
    // Forgets keys recorded so far, so the contents examined below come from this stage.
    keys.clear();
    const int a = qtKeyToVirtualKey(kRows[0].key);
    // The second argument is true for the press and false for the release, and the fourth is true
    // here to hold Ctrl. This press can also activate hotkey 71, so later stages compare against a
    // count taken beforehand and don't assume zero.
    testinput::postKeyWithModifiers(a, true, false, true, false, false);
    waitMs(30);
    testinput::postKeyWithModifiers(a, false, false, true, false, false);
    const int b = qtKeyToVirtualKey(Qt::Key_B);
    bool r1 = false;
    bool r2 = false;
    if (inFront) {
      r1 = testinput::postKeyWithModifiers(b, true, false, false, false, false);
      waitMs(30);
      r2 = testinput::postKeyWithModifiers(b, false, false, false, false, false);
    }
    // Leaves time for the recorded events to arrive before keys is read.
    waitMs(400);
    // X11 has no chain of hooks: the input monitor records every key the server sees, grabbed
    // keys included, so a hotkey's key always reaches it.
    printNote(QStringLiteral("X11 的输入监听看得到被热键抓走的按键，跳过「吞键」检查（A(%1) 被记录=%2）")
                  .arg(a)
                  .arg(keys.contains(a) ? 1 : 0));
    // Passes only if the press and the release were both accepted and the monitor saw the key, so
    // a refused injection counts as a failure too.
    if (inFront)
      check(r1 && r2 && keys.contains(b), QStringLiteral("没被占用的按键照常往下传"),
            QStringLiteral("注入=%1/%2 B(%3) 传到了后面的监听=%4 记录=%5")
                .arg(r1 ? 1 : 0)
                .arg(r2 ? 1 : 0)
                .arg(b)
                .arg(keys.contains(b) ? 1 : 0)
                .arg(keys.size()));
  }

  for (const auto& row : kRows) {
    const KeyCombo combo = ctrlKey(row.key);
    const int v = qtKeyToVirtualKey(row.key);
    // A negative code means the key has no mapping; it is reported as a failure and nothing is
    // injected for it.
    if (v < 0) {
      check(false, QStringLiteral("%1：探针不认识这个键").arg(combo.toDisplayString()));
      continue;
    }
    // With the first row already activated once by the stage above, before is 1 and the check
    // needs 2. value() reads without inserting, so an id that never fired stays absent from the
    // hash.
    const int before = hits.value(row.id);
    const bool down = testinput::postKeyWithModifiers(v, true, false, true, false, false);
    // The release is sent only when the press was accepted.
    const bool up = down && testinput::postKeyWithModifiers(v, false, false, true, false, false);
    if (down && up) {
      // Ends as soon as the count rises, or after 1500 ms. The check below reads the count again
      // and so decides by itself.
      waitFor([&] { return hits.value(row.id) > before; }, 1500);
      check(hits.value(row.id) > before, QStringLiteral("%1 真实按键触发").arg(combo.toDisplayString()));
    } else {
      check(false, QStringLiteral("%1：合成注入被拒").arg(combo.toDisplayString()));
    }
  }

  printNote(QStringLiteral("X11 的热键是按键抓取（XGrabKey），没有钩子和系统热键兜底两条路：跳过兜底检查"));

  {
    const KeyCombo combo = ctrlKey(kRows[0].key);
    const int v = qtKeyToVirtualKey(kRows[0].key);
    const int before = hits.value(kRows[0].id);
    // Five presses 20 ms apart with a single release after them imitate the auto-repeat of a held
    // key. The hotkey must count them as one: if before is 2, the count must end at exactly 3.
    for (int i = 0; i < 5; ++i) {
      testinput::postKeyWithModifiers(v, true, false, true, false, false);
      waitMs(20);
    }
    testinput::postKeyWithModifiers(v, false, false, true, false, false);
    // A fixed wait, not waitFor, because surplus activations also need time to show up.
    waitMs(300);
    const int grew = hits.value(kRows[0].id) - before;
    check(grew == 1, QStringLiteral("长按 %1 只触发一次").arg(combo.toDisplayString()),
          QStringLiteral("触发 %1 次").arg(grew));
  }

  hotkeys->unregisterAll();
  if (monitoring) monitor->stop();
  // Emptied after unregistering, so any activation from here on, whatever its id, fails the final
  // check.
  hits.clear();
  waitMs(100);
  const int v = qtKeyToVirtualKey(kRows[0].key);
  testinput::postKeyWithModifiers(v, true, false, true, false, false);
  testinput::postKeyWithModifiers(v, false, false, true, false, false);
  waitMs(300);
  check(hits.isEmpty(), QStringLiteral("注销后不再触发"));
  out << (failures == 0 ? "\nALL OK\n" : "\nSOME FAILED\n");
  out.flush();
  return failures > 0 ? 1 : 0;
}

}  // namespace dravik::probes

// The window QA: walks the program's own windows (settings, image editor, history, welcome, edit
// home), operates them, scans each for texts that do not fit, and prints a line per check.
#include "app/selftest/windowsqa.h"

#include "app/appcontroller.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/qakeys.h"
#include "app/selftest/qaroutines.h"
#include "app/selftest/settingsrestoreguard.h"
#include "capture/overlay/captureoverlay.h"
#include "core/settingsstore.h"
#include "platform/testinput.h"
#include "settings/settingswindow.h"
#include "ui/kit/hotkeyedit.h"
#include "ui/kit/settingscombobox.h"
#include "ui/kit/toggleswitch.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

namespace dravik::selftest {

namespace {

// Drives the running application with injected mouse clicks and key strokes and compares its state
// before and after. runQaWindows is the way in: it asks whether input may be injected, then builds
// one WindowsQa and runs its sections in a fixed order. The sections share the log, the output
// folder and m_start, the settings snapshot taken before the first section and written back at the
// end. Windows are found by class name and looked up again after a settings change, because a
// language switch replaces them and would leave an older pointer dangling.
constexpr int kSettingsPages = 9;
constexpr int kHotkeyPage = 6;

// Serialises the whole configuration to one string, so that two moments can be compared with ==. A
// change in any value that toJson writes shows up, whichever control caused it.
QString settingsFingerprint(const SettingsStore* store)
{
  return QString::fromUtf8(QJsonDocument(store->config().toJson()).toJson(QJsonDocument::Compact));
}

}  // namespace

// A non-positive n returns without drawing from the engine, so such a call does not shift the
// numbers that follow. For a positive n the result lies in 0 to n-1: an engine output of 17 with n
// = 14 gives 3.
int randomInt(std::mt19937& engine, int n)
{
  if (n <= 0) return 0;
  return int(engine() % std::uint32_t(n));
}

double randomReal(std::mt19937& engine, double lo, double hi)
{
  std::uniform_real_distribution<double> distribution(lo, hi);
  return distribution(engine);
}

WindowsQa::WindowsQa(AppController* app, SettingsStore* store, const QString& dir, QTextStream& out,
                     bool quick)
    : m_log(out), m_app(app), m_store(store), m_dir(dir), m_quick(quick)
{
}

// Runs the sections through a table of member pointers. The order matters where one section leaves
// state for the next, and a new section has to be entered in the table to run at all.
int WindowsQa::run()
{
  // Screenshots are saved into this folder without a look at the result, so a folder that does not
  // exist would lose them with no failed check.
  QDir().mkpath(m_dir);
  // Must come before the first section: restoreSettings writes this snapshot back, and the
  // settings sweep compares the store with it.
  m_start = m_store->config();
  // Each section's duration, for keeping the CI run short.
  for (void (WindowsQa::*section)() :
       {&WindowsQa::settingsSweep, &WindowsQa::editorWalkthrough, &WindowsQa::historyWalkthrough,
        &WindowsQa::welcomeSweep, &WindowsQa::extremeImages, &WindowsQa::randomEditor,
        &WindowsQa::randomHistory, &WindowsQa::hotkeyRecording, &WindowsQa::historyRecordActions}) {
    QElapsedTimer clock;
    clock.start();
    (this->*section)();
    m_log.note(QStringLiteral("本节用时 %1 ms").arg(clock.elapsed()));
  }
  // Written twice with a wait between, so that a settings change arriving during the first wait is
  // overwritten by the second restore.
  restoreSettings();
  waitMs(600);
  restoreSettings();
  waitMs(300);
  return m_log.finish(QStringLiteral("QA WINDOWS PASS"), QStringLiteral("QA WINDOWS FAIL"));
}

// Hands the log's verdict back, which lets a section use a check as its guard and leave when the
// window it needs is absent.
bool WindowsQa::check(const QString& label, bool ok, const QString& detail)
{
  return m_log.check(label, ok, detail);
}

bool WindowsQa::scanCheck(const QString& label, QWidget* root)
{
  const QStringList found = findClippedTexts(root);
  return check(label, found.isEmpty(), found.join(QStringLiteral("; ")));
}

// Writes the complete snapshot, not just the fields a section changed. It has a meaning only once
// run() has filled m_start; before that it would store a default configuration.
void WindowsQa::restoreSettings()
{
  m_store->update(m_start);
}

// Starts from the current configuration so that the other fields survive the update. Callers wait
// afterwards and look their window up again before using it.
void WindowsQa::applyLanguageTheme(const QString& language, const QString& theme)
{
  SettingsConfig config = m_store->config();
  config.language = language;
  config.theme = theme;
  m_store->update(config);
}

// The name must be spelled as the meta-object reports it, namespace included. Callers static_cast
// the result on the strength of this exact match, so a wrong name gives null and not a wrongly
// typed pointer.
QWidget* WindowsQa::findTopLevel(const char* className)
{
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && qstrcmp(widget->metaObject()->className(), className) == 0) return widget;
  return nullptr;
}

// Reads the pixels from the screen, so another window lying on top would appear in the picture as
// well. A null widget or a missing screen is skipped quietly, and a failed save does not fail the
// run.
void WindowsQa::grabWindow(QWidget* widget, const QString& fileName) const
{
  if (!widget) return;
  QWidget* window = widget->window();
  QScreen* screen = window->screen();
  if (!screen) return;
  screen->grabWindow(window->winId(), 0, 0, -1, -1).save(QDir(m_dir).filePath(fileName));
}

// The event goes to the native window, hence the mapping from widget to window coordinates. Codes
// 1 and 3 are press and release. The widget has to be on show and scrolled into view, or the click
// lands on whatever is at that point.
void WindowsQa::clickCentre(QWidget* widget)
{
  QWidget* window = widget->window();
  const QPointF point = widget->mapTo(window, widget->rect().center());
  testinput::postMouseEvent(window->windowHandle(), 1, point);
  waitMs(30);
  testinput::postMouseEvent(window->windowHandle(), 3, point);
  waitMs(120);
}

// Climbs to the nearest enclosing scroll area and asks for a 50 pixel margin around the widget.
// Without a scroll area among the ancestors nothing happens.
void WindowsQa::scrollIntoView(QWidget* widget)
{
  for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(up)) {
      area->ensureWidgetVisible(widget, 50, 50);
      return;
    }
  }
}

// Works in three passes: a text scan of the pages under each language and theme, a double click on
// the switches, and a cycle through the combo boxes. The last two run under the restored settings
// and are skipped if the window cannot be found again.
void WindowsQa::settingsSweep()
{
  m_log.section(QStringLiteral("A. 设置窗：每一页 × 中 / 英 × 浅 / 深，逐个开关"));
  m_app->showSettings();
  waitMs(600);
  const char* kClass = "dravik::ui::SettingsWindow";
  auto* window = static_cast<ui::SettingsWindow*>(findTopLevel(kClass));
  if (!check(QStringLiteral("设置窗已打开"), window)) return;
  if (m_quick) m_log.note(QStringLiteral("快速模式：只扫 zh/light 与 en/dark（完整：中 / 英 × 浅 / 深）"));

  // Nine pages in four combinations make 36 scans in a full run; the quick run keeps two
  // combinations and makes 18.
  for (const QString& language : {QStringLiteral("zh"), QStringLiteral("en")}) {
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
      // The quick run pairs each language with one theme: Chinese light, English dark.
      if (m_quick && (language == QLatin1String("zh")) != (theme == QLatin1String("light"))) continue;
      applyLanguageTheme(language, theme);
      waitMs(900);
      // A language change builds the window anew.
      window = static_cast<ui::SettingsWindow*>(findTopLevel(kClass));
      if (!window) {
        check(QStringLiteral("切语言 / 主题后设置窗仍在"), false,
              QStringLiteral("%1/%2").arg(language, theme));
        // Leaves the theme loop alone, so the next language still gets its turn.
        break;
      }
      for (int page = 0; page < kSettingsPages; ++page) {
        window->setCurrentPage(page);
        waitMs(250);
        scanCheck(QStringLiteral("设置页 %1 [%2/%3] 无被裁文字").arg(page).arg(language, theme), window);
        if (page == 1 || page == 7)
          grabWindow(window, QStringLiteral("settings-p%1-%2-%3.png").arg(page).arg(language, theme));
      }
    }
  }

  restoreSettings();
  waitMs(900);
  window = static_cast<ui::SettingsWindow*>(findTopLevel(kClass));
  if (window) {
    // Counts the switches that reached their checks. The minimum tested after the loop keeps the
    // section from passing when the search finds few switches or none.
    int tested = 0;
    for (int page = 0; page < kSettingsPages; ++page) {
      window->setCurrentPage(page);
      waitMs(250);
      for (ui::ToggleSwitch* toggle : window->findChildren<ui::ToggleSwitch*>()) {
        const QString name = toggle->objectName();
        // findChildren also returns widgets that are not on show, so isVisibleTo limits the clicks
        // to the current page. A switch without an object name is left out, as its checks would
        // have no label.
        if (!toggle->isVisibleTo(window) || name.isEmpty() || name == QLatin1String("autoStart") ||
            name == QLatin1String("autoCheckUpdates") || !toggle->isEnabled())
          continue;
        scrollIntoView(toggle);
        waitMs(80);
        const bool before = toggle->isChecked();
        // Three fingerprints frame two clicks. For a switch that starts off, the first click must
        // turn it on and make print1 differ from print0, and the second must turn it off and make
        // print2 equal print0 again.
        const QString print0 = settingsFingerprint(m_store);
        // The windows open before the click; closeNewTopLevels gets this set to tell a question
        // raised by the click from windows that were there already.
        const QSet<QWidget*> shown = visibleTopLevels();
        clickCentre(toggle);
        const bool flipped = toggle->isChecked() == !before;
        const QString print1 = settingsFingerprint(m_store);
        // A switch that asks something first (a folder, a confirmation) is not a plain switch:
        // its question is answered with Cancel and it is left out.
        const QStringList asked = closeNewTopLevels(shown);
        if (!asked.isEmpty()) {
          m_log.note(QStringLiteral("开关 %1 先弹出 %2，已取消，不计入").arg(name, asked.join(QLatin1Char(','))));
          // A cancelled question can still leave the switch flipped. One more click puts it back,
          // and since that click may ask again, new windows are closed once more.
          if (toggle->isChecked() != before) clickCentre(toggle);
          closeNewTopLevels(shown);
          continue;
        }
        clickCentre(toggle);
        closeNewTopLevels(shown);
        const QString print2 = settingsFingerprint(m_store);
        ++tested;
        check(QStringLiteral("开关 ") + name + QStringLiteral("：点击翻转"), flipped);
        check(QStringLiteral("开关 ") + name + QStringLiteral("：写入设置"), print1 != print0);
        check(QStringLiteral("开关 ") + name + QStringLiteral("：再点还原"),
              print2 == print0 && toggle->isChecked() == before);
      }
    }
    check(QStringLiteral("至少测了 15 个开关"), tested >= 15, QString::number(tested));

    for (int page = 0; page < kSettingsPages; ++page) {
      window->setCurrentPage(page);
      waitMs(150);
      for (ui::SettingsComboBox* combo : window->findChildren<ui::SettingsComboBox*>()) {
        const QString name = combo->objectName();
        // Language is left out because changing it rebuilds the window and would invalidate both
        // window and combo in the middle of the loop. A box with fewer than two entries has
        // nothing to cycle through.
        if (!combo->isVisibleTo(window) || !combo->isEnabled() || combo->count() < 2 ||
            name == QLatin1String("language") || name == QLatin1String("theme"))
          continue;
        const QSet<QWidget*> shown = visibleTopLevels();
        const int start = combo->currentIndex();
        for (int i = 0; i < combo->count(); ++i) {
          combo->setCurrentIndex(i);
          waitMs(60);
        }
        combo->setCurrentIndex(start);
        waitMs(60);
        closeNewTopLevels(shown);
        check(QStringLiteral("下拉框 ") + name + QStringLiteral(" 轮选后还原"), combo->currentIndex() == start);
      }
    }
  }

  restoreSettings();
  waitMs(500);
  check(QStringLiteral("设置已还原"), m_store->config().toJson() == m_start.toJson());
  if (window) {
    window->close();
    waitMs(200);
  }
}

void WindowsQa::welcomeSweep()
{
  m_log.section(QStringLiteral("D. 欢迎页 / 编辑入口：中 / 英 × 浅 / 深，被裁文字"));
  // Returns null after logging a failed check, so the caller skips the screenshot and the close
  // for a window that did not appear.
  const auto checkWindow = [this](const char* className, const QString& name, const QString& tag) -> QWidget* {
    QWidget* window = findTopLevel(className);
    if (!window) {
      check(name + QLatin1Char(' ') + tag + QStringLiteral(" 已显示"), false);
      return nullptr;
    }
    scanCheck(name + QLatin1Char(' ') + tag + QStringLiteral(" 无被裁文字"), window);
    return window;
  };
  for (const QString& language : {QStringLiteral("zh"), QStringLiteral("en")}) {
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
      const QString tag = QStringLiteral("[%1/%2]").arg(language, theme);
      // Applied before the windows open, so both come up under the new pair. They are closed again
      // in each round, which gives 8 scans for 2 windows in 4 combinations, in the quick run too.
      applyLanguageTheme(language, theme);
      waitMs(700);
      m_app->showWelcome();
      waitMs(500);
      if (QWidget* welcome = checkWindow("dravik::ui::WelcomeWindow", QStringLiteral("欢迎页"), tag)) {
        grabWindow(welcome, QStringLiteral("welcome-%1-%2.png").arg(language, theme));
        welcome->close();
      }
      m_app->showEditHome();
      waitMs(500);
      if (QWidget* home = checkWindow("dravik::ui::EditHomeWindow", QStringLiteral("图片编辑入口页"), tag)) {
        grabWindow(home, QStringLiteral("edithome-%1-%2.png").arg(language, theme));
        home->close();
      }
      waitMs(300);
    }
  }
  restoreSettings();
  waitMs(600);
}

void WindowsQa::hotkeyRecording()
{
  m_log.section(QStringLiteral("H. 设置页录入快捷键：真实按键录入 / 冲突拒绝 / 新键真的能触发 / 清空"));
  m_app->showSettings();
  waitMs(600);
  auto* window = static_cast<ui::SettingsWindow*>(findTopLevel("dravik::ui::SettingsWindow"));
  if (!window) return;
  window->setCurrentPage(kHotkeyPage);
  waitMs(400);
  QList<ui::HotkeyEdit*> editors = window->findChildren<ui::HotkeyEdit*>();
  if (!check(QStringLiteral("快捷键页有录入框"), editors.size() >= 8, QString::number(editors.size()))) return;

  // Needed twice: to find the capture box by its value, and after the change to prove that the old
  // combination is dead.
  const KeyCombo oldCapture = m_store->config().captureHotkey.combo;
  ui::HotkeyEdit* capture = nullptr;
  for (ui::HotkeyEdit* editor : editors)
    if (editor->isVisibleTo(window) && editor->combo() == oldCapture) {
      capture = editor;
      break;
    }
  if (!capture) {
    check(QStringLiteral("找到截图热键录入框"), false);
    // The list cannot be empty here, because the size check above has returned otherwise.
    capture = editors.first();
  }
  scrollIntoView(capture);
  waitMs(150);
  clickCentre(capture);
  check(QStringLiteral("点击进入录制态"), capture->isCapturing());

  // Ctrl+Alt+Super+9: a chord no factory binding and no window manager here uses.
  KeyCombo chord;
  chord.key = Qt::Key_9;
  chord.ctrl = chord.alt = chord.meta = true;
  const QString chordText = chord.toDisplayString();
  // The modifiers go in the order meta, ctrl, alt, shift; as they are plain booleans, a swapped
  // pair would compile and send another chord.
  const auto pressChord = [](const KeyCombo& combo) {
    const int vk = qaVirtualKey(combo.key);
    testinput::postKeyWithModifiers(vk, true, combo.meta, combo.ctrl, combo.alt, combo.shift);
    waitMs(30);
    testinput::postKeyWithModifiers(vk, false, combo.meta, combo.ctrl, combo.alt, combo.shift);
  };
  pressChord(chord);
  waitMs(500);
  const KeyCombo stored = m_store->config().captureHotkey.combo;
  check(QStringLiteral("录入后设置里是 ") + chordText,
        stored.key == Qt::Key_9 && stored.ctrl && stored.alt && stored.meta, stored.toDisplayString());
  check(QStringLiteral("录入后录入框退出录制态"), !capture->isCapturing());
  const QString error = m_app->hotkeyErrors().value(QStringLiteral("capture"));
  check(QStringLiteral("新热键注册成功（没有错误）"), error.isEmpty(), error);
  // With the recording box gone from the screen, the next press of the chord tests the hotkey
  // itself and not the recorder.
  window->close();
  waitMs(300);

  const auto overlayOpen = [this] { return !m_app->captureOverlays().isEmpty(); };
  pressChord(chord);
  const bool fired = waitUntil(overlayOpen, 6000);
  check(QStringLiteral("新热键 %1 真的触发截图").arg(chordText), fired);
  if (fired) {
    // The key goes to the focused window: an Esc sent before the new overlay has the focus
    // would leave it open and spoil the old-hotkey check below. On a loaded machine the window
    // manager may hand the focus over late, so the Esc is repeated while the overlay stays.
    for (int attempt = 0; attempt < 3 && overlayOpen(); ++attempt) {
      waitUntil([this] {
        for (QWidget* overlay : m_app->captureOverlays())
          if (overlay->isActiveWindow()) return true;
        return false;
      }, 3000);
      testinput::postKey(qaVirtualKey(Qt::Key_Escape), true, false);
      waitMs(30);
      testinput::postKey(qaVirtualKey(Qt::Key_Escape), false, false);
      waitUntil([this] { return m_app->captureOverlays().isEmpty(); }, 3000);
    }
    check(QStringLiteral("新热键打开的截图按 Esc 关闭"), !overlayOpen());
  }
  const int overlaysBefore = int(m_app->captureOverlays().size());
  pressChord(oldCapture);
  // A fixed wait, since the expected outcome is that nothing happens and there is no condition to
  // wait for.
  waitMs(900);
  int visible = 0;
  for (QWidget* overlay : m_app->captureOverlays()) visible += overlay->isVisible() ? 1 : 0;
  check(QStringLiteral("旧热键 %1 不再触发截图").arg(oldCapture.toDisplayString()), !overlayOpen(),
        overlayOpen() ? QStringLiteral("覆盖层 %1 -> %2，可见 %3").arg(overlaysBefore).arg(m_app->captureOverlays().size()).arg(visible)
                      : QString());
  // Clears an overlay that is still open, so that it does not cover the settings window used next.
  for (int i = 0; i < 3 && overlayOpen(); ++i) pressEscape();

  m_app->showSettings();
  waitMs(500);
  window = static_cast<ui::SettingsWindow*>(findTopLevel("dravik::ui::SettingsWindow"));
  if (!window) return;
  window->setCurrentPage(kHotkeyPage);
  waitMs(300);
  editors = window->findChildren<ui::HotkeyEdit*>();
  // The chord now belongs to the capture hotkey, so recording it for this second hotkey must
  // collide. Both the stored value and the box are checked, as one could change without the other.
  const KeyCombo oldPin = m_store->config().pinClipboardHotkey.combo;
  ui::HotkeyEdit* pin = nullptr;
  for (ui::HotkeyEdit* editor : editors)
    if (editor->combo() == oldPin) {
      pin = editor;
      break;
    }
  if (check(QStringLiteral("找到贴图热键录入框"), pin)) {
    scrollIntoView(pin);
    waitMs(150);
    clickCentre(pin);
    pressChord(chord);
    waitMs(500);
    const KeyCombo nowPin = m_store->config().pinClipboardHotkey.combo;
    check(QStringLiteral("与截图热键冲突：设置没有被改成同一个"), nowPin == oldPin, nowPin.toDisplayString());
    check(QStringLiteral("冲突后录入框退回原值"), pin->combo() == oldPin);
  }
  window->close();
  waitMs(200);
}

// Returns 1 before any setting is touched when input may not be injected. The guard is declared
// before qa, so it outlives the whole run and is destroyed after it.
int runQaWindows(const FlowContext& ctx)
{
  CheckLog gate(*ctx.out);
  if (!injectionAllowed(gate)) return 1;
  SettingsRestoreGuard guard(ctx.store);
  closeWelcome(ctx.app);
  // The CI run takes fewer random operations; the full count is for a run by hand.
  const bool quick = qEnvironmentVariableIntValue("DRAVIK_QA_QUICK") != 0;
  // The variable is read as an integer: unset or non-numeric text counts as 0 and gives the full
  // run, while 1 gives the quick one.
  WindowsQa qa(ctx.app, ctx.store, ctx.dir, *ctx.out, quick);
  return qa.run();
}

}  // namespace dravik::selftest

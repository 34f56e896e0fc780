// The global hotkeys in layers: pressed while an overlay, the history window, the edit home
// window or pins are open, each does its job once and stacks no windows or sessions.
#include "app/appcontroller.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "app/selftest/qakeys.h"
#include "app/selftest/qaroutines.h"
#include "app/selftest/settingsrestoreguard.h"
#include "capture/overlay/captureoverlay.h"
#include "core/settingsstore.h"
#include "pin/pinmanager.h"
#include "platform/testinput.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

namespace dravik::selftest {

// Works through the hotkeys in sections that share one program instance. A failed check does not
// stop the flow, so one run reports on every section; finish turns the failure count into the
// status.
int runQaHotkeys(const FlowContext& ctx)
{
  CheckLog log(*ctx.out);
  if (!injectionAllowed(log)) return 1;
  // Created before the store is updated below, while it still holds the settings to return to.
  SettingsRestoreGuard guard(ctx.store);
  AppController* app = ctx.app;
  closeWelcome(app);

  // Each hotkey on a digit with the capture hotkey's modifiers (factory Ctrl), pressed as stored.
  SettingsConfig plan = ctx.store->config();
  const KeyCombo capture = plan.captureHotkey.combo;
  // Copies the whole capture combination and replaces only its key, so Ctrl+1 becomes Ctrl+2 for
  // long capture. Enabling is part of it, because a hotkey may be switched off in the stored
  // settings.
  const auto digit = [&capture](HotkeySetting& setting, int key) {
    setting.combo = capture;
    setting.combo.key = key;
    setting.enabled = true;
  };
  digit(plan.longCaptureHotkey, Qt::Key_2);
  digit(plan.recordHotkey, Qt::Key_3);
  digit(plan.stepRecordHotkey, Qt::Key_4);
  digit(plan.pinClipboardHotkey, Qt::Key_5);
  digit(plan.historyHotkey, Qt::Key_6);
  digit(plan.editHotkey, Qt::Key_7);
  ctx.store->update(plan);
  waitMs(300);
  QStringList errors;
  const auto hotkeyErrors = app->hotkeyErrors();
  // Entries with an empty message are not errors; the others are collected as "name:message" for
  // the check's detail.
  for (auto it = hotkeyErrors.begin(); it != hotkeyErrors.end(); ++it)
    if (!it.value().isEmpty()) errors << it.key() + QLatin1Char(':') + it.value();
  log.check(QStringLiteral("全部全局热键注册成功"), errors.isEmpty(), errors.join(QStringLiteral("; ")));

  // Presses the capture modifiers with another key. Digit 1 is not assigned above:
  // press(Qt::Key_1) starts a capture because the capture hotkey itself is on 1, as in the factory
  // Ctrl+1.
  const auto press = [&capture](int key) {
    KeyCombo combo = capture;
    combo.key = key;
    pressBinding(combo);
  };
  const auto anyOverlay = [app] { return !app->captureOverlays().isEmpty(); };
  const auto noOverlay = [app] { return app->captureOverlays().isEmpty(); };
  const auto histories = [] { return countVisible("dravik::ui::HistoryWindow"); };
  const auto editHomes = [] { return countVisible("dravik::ui::EditHomeWindow"); };
  // Drops the last part of the display text: "Ctrl+1" leaves "Ctrl", and chord(2) gives "Ctrl+2".
  // A key without modifiers leaves an empty mark, and chord(2) is then just "2".
  const QString mark = capture.toDisplayString().section(QLatin1Char('+'), 0, -2);
  const auto chord = [&mark](int n) { return mark.isEmpty() ? QString::number(n) : mark + QLatin1Char('+') + QString::number(n); };

  press(Qt::Key_1);
  log.check(chord(1) + QStringLiteral(" 出覆盖层"), waitUntil(anyOverlay, 6000));
  // The baseline is measured, not assumed to be 1, since a session can have several overlays. Only
  // growth beyond it counts as stacking.
  const int n = app->captureOverlays().size();
  press(Qt::Key_1);
  press(Qt::Key_1);
  log.check(QStringLiteral("截图中再按 %1 不叠加覆盖层").arg(chord(1)), app->captureOverlays().size() <= n,
            QStringLiteral("%1 -> %2").arg(n).arg(app->captureOverlays().size()));
  pressEscape();
  log.check(QStringLiteral("Esc 关闭"), waitUntil(noOverlay, 3000));

  press(Qt::Key_6);
  log.check(chord(6) + QStringLiteral(" 打开历史页"), waitUntil([&] { return histories() == 1; }, 4000));
  press(Qt::Key_6);
  press(Qt::Key_6);
  log.check(QStringLiteral("再按 %1 仍是一个历史页").arg(chord(6)), histories() == 1, QString::number(histories()));
  press(Qt::Key_1);
  log.check(QStringLiteral("历史页开着时 %1 照样截图").arg(chord(1)), waitUntil(anyOverlay, 6000));
  pressEscape();
  waitUntil(noOverlay, 3000);
  // Esc must end the capture alone; a history window closed along with it makes the count 0 and
  // fails here.
  log.check(QStringLiteral("截图关闭后历史页仍在"), histories() == 1);

  resetScene(app);
  press(Qt::Key_7);
  // The wait accepts one or more windows, so it tests only that the hotkey opens something. The
  // exact count is checked after the second press.
  log.check(chord(7) + QStringLiteral(" 打开图片编辑入口"), waitUntil([&] { return editHomes() >= 1; }, 4000));
  press(Qt::Key_7);
  log.check(QStringLiteral("再按 %1 不重复开").arg(chord(7)), editHomes() == 1, QString::number(editHomes()));

  resetScene(app);
  QImage image(160, 100, QImage::Format_ARGB32);
  image.fill(QColor(200, 80, 80, 255));
  QApplication::clipboard()->setImage(image);
  waitMs(200);
  ui::PinManager* pins = app->pins();
  // Counted relative to the pins already there: with p = 0 the two presses must give 1 and then 2.
  // Both checks read the count right after the press, without a further wait.
  const int p = pins->count();
  press(Qt::Key_5);
  log.check(chord(5) + QStringLiteral(" 贴出剪贴板图片"), pins->count() == p + 1,
            QStringLiteral("%1 -> %2").arg(p).arg(pins->count()));
  press(Qt::Key_5);
  log.check(QStringLiteral("再按 %1 再贴一个").arg(chord(5)), pins->count() == p + 2);
  press(Qt::Key_1);
  waitUntil(anyOverlay, 6000);
  waitMs(300);
  pressEscape();
  waitUntil(noOverlay, 3000);
  waitMs(300);
  // Compares visible pin windows with the pins the manager holds. With two pins and one still
  // hidden after the capture, the detail reads 1/2 and the check fails.
  const int shownPins = countVisible("dravik::ui::PinWindow");
  log.check(QStringLiteral("截图结束后贴图都恢复显示"), shownPins == pins->count(),
            QStringLiteral("%1/%2").arg(shownPins).arg(pins->count()));

  resetScene(app);
  press(Qt::Key_2);
  log.check(chord(2) + QStringLiteral(" 出覆盖层"), waitUntil(anyOverlay, 6000));
  // Without an overlay the list is empty and first() must not be called; the failed check above
  // already records the case.
  if (anyOverlay()) {
    ui::CaptureOverlay* t = app->captureOverlays().first();
    // Prefers the overlay on the primary screen and keeps the first one when none matches.
    for (ui::CaptureOverlay* o : app->captureOverlays())
      if (o->screen() == QGuiApplication::primaryScreen()) t = o;
    QWindow* window = t->windowHandle();
    // On a 1920x1080 overlay this drags from (576, 324) to (1152, 756), a region of 576x432.
    const QPointF p1(0.3 * t->width(), 0.3 * t->height());
    const QPointF p2(0.6 * t->width(), 0.7 * t->height());
    nativeDrag(window, p1, p2, 6, 20, 30, 900);
    log.check(QStringLiteral("框选完成后自动进入长截图"), t->longCaptureActive());
    pressEscape();
    log.check(QStringLiteral("Esc 取消长截图并关闭会话"), waitUntil(noOverlay, 4000));
  }

  resetScene(app);
  press(Qt::Key_3);
  log.check(chord(3) + QStringLiteral(" 出覆盖层（录屏面板）"), waitUntil(anyOverlay, 6000));
  int escapes = 0;
  // Each Esc may close only one layer, so up to three are sent, stopping as soon as no overlay is
  // left. The count goes into the detail: two layers closed one by one read as 2.
  for (; escapes < 3 && anyOverlay(); ++escapes) pressEscape();
  log.check(QStringLiteral("录屏面板 Esc 逐层退出"), waitUntil(noOverlay, 3000),
            QStringLiteral("Esc %1 次").arg(escapes));

  resetScene(app);
  // Opens history, edit home and a capture on top of each other without waiting between them, then
  // asks for history again while its window may still be open.
  press(Qt::Key_6);
  press(Qt::Key_7);
  press(Qt::Key_1);
  waitUntil(anyOverlay, 6000);
  pressEscape();
  waitUntil(noOverlay, 3000);
  press(Qt::Key_6);
  waitMs(300);
  log.check(QStringLiteral("乱序叠加后历史页仍唯一"), histories() == 1, QString::number(histories()));
  // Zero is accepted here, unlike for the history window, because the edit hotkey is not pressed
  // again after the capture.
  log.check(QStringLiteral("乱序叠加后编辑入口页唯一"), editHomes() < 2);
  resetScene(app);
  return log.finish(QStringLiteral("QA HOTKEYS PASS"), QStringLiteral("QA HOTKEYS FAIL"));
}

}  // namespace dravik::selftest

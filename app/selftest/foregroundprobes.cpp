// The modifier-state and activation probes: are injected modifiers left held, and does the
// program give the foreground back when a capture session ends?
#include "app/appcontroller.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "app/selftest/qakeys.h"
#include "app/selftest/qaroutines.h"
#include "core/settingsstore.h"
#include "platform/testinput.h"

#include <QApplication>
#include <QWidget>

namespace dravik::selftest {

int runModifierStateProbe(const FlowContext& ctx)
{
  QTextStream& out = *ctx.out;
  out << "修饰键状态(前)=0x" << QString::number(testinput::modifierFlags(), 16) << '\n';
  out.flush();
  // Only a test display gets keys injected, even key-ups.
  if (testinput::accessibilityTrusted()) testinput::releaseStuckModifiers();
  waitMs(400);
  const quint64 after = testinput::modifierFlags();
  out << "修饰键状态(后)=0x" << QString::number(after, 16) << '\n';
  out.flush();
  return after != 0 ? 1 : 0;
}

int runActivationProbe(const FlowContext& ctx)
{
  CheckLog log(*ctx.out);
  if (!injectionAllowed(log)) return 1;
  AppController* app = ctx.app;
  const auto overlays = [app] { return QString::number(app->captureOverlays().size()); };

  // A first start greets with the welcome window; the question is about the program in front
  // before the capture, so it goes first.
  closeWelcome(app);
  foregroundSnapshot(log, QStringLiteral("起始"));
  // The capture binding as stored (factory Ctrl+1): the keys a user presses for it.
  pressBinding(ctx.store->config().captureHotkey.combo);
  waitMs(900);
  log.trace(QStringLiteral("覆盖层数=") + overlays());
  const int opened = app->captureOverlays().size();
  foregroundSnapshot(log, QStringLiteral("按截图快捷键打开覆盖层后"));
  pressEscape();
  waitMs(800);
  log.trace(QStringLiteral("覆盖层数=") + overlays());
  const QString a = foregroundSnapshot(log, QStringLiteral("Esc 关闭覆盖层后"));
  waitMs(1500);
  const QString b = foregroundSnapshot(log, QStringLiteral("再过 1.5 秒"));

  log.check(QStringLiteral("截图快捷键打开了覆盖层"), opened > 0,
            QStringLiteral("覆盖层数=%1").arg(opened));
  const QString own = testinput::ownAppId();
  if (a.isEmpty() && b.isEmpty())
    log.note(QStringLiteral("窗口管理器没报前台窗口，前台检查只看到空值"));
  log.check(QStringLiteral("会话结束后 Dravik 没有占着前台"), a != own && b != own);

  app->showSettings();
  waitMs(1200);
  const QString c = foregroundSnapshot(log, QStringLiteral("打开设置窗口后"));
  // Ctrl+Q: the quit chord of this desktop.
  testinput::postKeyWithModifiers(qaVirtualKey(Qt::Key_Q), true, false, true, false, false);
  waitMs(30);
  testinput::postKeyWithModifiers(qaVirtualKey(Qt::Key_Q), false, false, true, false, false);
  waitMs(1200);
  bool alive = false;
  for (QWidget* w : QApplication::topLevelWidgets())
    alive = alive || (w->isVisible() && w->inherits("dravik::ui::SettingsWindow"));
  log.check(QStringLiteral("按 Ctrl+Q 后 Dravik 还活着、设置窗口还在"), alive,
            QStringLiteral("前台=%1").arg(c));
  return log.passed() ? 0 : 1;
}

}  // namespace dravik::selftest

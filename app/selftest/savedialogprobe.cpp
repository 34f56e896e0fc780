// The save path of a capture session: the save dialog opens with the program in front, the
// capture hotkey still starts a session meanwhile, cancel closes it, and dialogs for a plain
// window and for the history window report a cancel as an empty path.
#include "annotation/tooltype.h"
#include "app/appcontroller.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "app/selftest/qakeys.h"
#include "app/selftest/qaroutines.h"
#include "app/selftest/settingsrestoreguard.h"
#include "capture/overlay/captureoverlay.h"
#include "core/settingsstore.h"
#include "history/window/historywindow.h"
#include "platform/testinput.h"
#include "toolbars/panelbutton.h"
#include "toolbars/toolbarwidget.h"
#include "ui/dialogs/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QWidget>

#include <memory>

namespace dravik::selftest {
namespace {

// What one dialog reported back. The path starts as "unset" because an empty path is the sign of a
// cancel: the checks ask for called together with an empty path, so a callback that never ran
// cannot pass for a cancelled dialog.
struct Answer {
  bool called = false;
  QString path = QStringLiteral("unset");
};

// A plain function, since its address is handed to watchSavePanel along with a context pointer,
// which is null here and goes unused.
bool alwaysTrue(void*)
{
  return true;
}

QString frameText(const QRectF& f)
{
  return QStringLiteral("%1,%2 %3x%4").arg(num(f.x()), num(f.y()), num(f.width()), num(f.height()));
}

}  // namespace

// Runs in two halves. The first reaches the dialog through the overlay's save button and injected
// input, and has a watch end it; the second opens dialogs directly for two parents and cancels
// them through askAndCancel. No overlay or no save button ends the run early, as nothing after it
// could work; the other checks are recorded and the run goes on.
int runSaveDialogProbe(const FlowContext& ctx)
{
  CheckLog log(*ctx.out);
  if (!injectionAllowed(log)) return 1;
  // Built before the configuration is changed, so that it keeps the user's values and puts them
  // back on each return below.
  SettingsRestoreGuard guard(ctx.store);
  AppController* app = ctx.app;
  closeWelcome(app);
  SettingsConfig config = ctx.store->config();
  config.saveToSpecifiedPath = false;
  config.saveHistory = false;
  ctx.store->update(config);
  // Taken from the stored configuration, so the probe presses whichever hotkey the user has set.
  const KeyCombo capture = config.captureHotkey.combo;

  log.trace(QStringLiteral("起始前台=") + testinput::frontmostAppId());
  pressBinding(capture);
  // Polled after both presses of the hotkey; it asks the controller for the list each time, as the
  // overlays of the two sessions are not the same.
  const auto anyOverlay = [app] { return !app->captureOverlays().isEmpty(); };
  if (!waitUntil(anyOverlay, 8000)) return log.abort(QStringLiteral("出现覆盖层"));
  waitMs(900);
  log.trace(QStringLiteral("覆盖层打开后前台=") + testinput::frontmostAppId());
  ui::CaptureOverlay* overlay = app->captureOverlays().first();
  QWindow* window = overlay->windowHandle();
  // Corners are fractions of the overlay, so the drag fits a screen of any size: on 1440 by 900 it
  // runs from (288,225) to (864,540).
  const QPointF p1(0.2 * overlay->width(), 0.25 * overlay->height());
  const QPointF p2(0.6 * overlay->width(), 0.6 * overlay->height());
  nativeDrag(window, p1, p2, 8, 20, 60, 300);
  QWidget* save = overlay->toolbar() ? overlay->toolbar()->buttonFor(ToolSave) : nullptr;
  if (!log.check(QStringLiteral("有保存按钮"), save != nullptr)) return 1;
  // The events go to the overlay's window, so the button's centre is mapped from its own
  // coordinates to the overlay's.
  const QPointF c = save->mapTo(overlay, QRectF(save->rect()).center().toPoint());
  testinput::postMouseEvent(window, 1, c);
  waitMs(50);
  testinput::postMouseEvent(window, 3, c);
  waitMs(1500);

  int level = 0;
  log.check(QStringLiteral("点保存后弹出了保存对话框"), testinput::savePanelInfo(nullptr, &level),
            QStringLiteral("层级=%1").arg(level));
  // Read once, so that the check and the detail printed beside it speak of the same moment.
  const QString front = testinput::frontmostAppId();
  log.check(QStringLiteral("保存对话框弹着的时候 Dravik 仍是前台应用（没有被让出前台压到别的应用后面）"),
            front == testinput::ownAppId(), front);
  // This also gives the next check its meaning: overlays left over from the first session would
  // satisfy anyOverlay at once, without the hotkey having done anything.
  log.check(QStringLiteral("覆盖层会话已收起"), app->captureOverlays().isEmpty());
  pressBinding(capture);
  log.check(QStringLiteral("保存对话框弹着时截图快捷键仍能进入截图"), waitUntil(anyOverlay, 8000));
  log.check(QStringLiteral("截图时保存对话框仍然存在（没被关掉）"), testinput::savePanelInfo(nullptr, nullptr));
  waitMs(600);
  // The picture of the screen the dialog stands on, with the new capture session over it.
  QRectF dialogFrame;
  if (testinput::savePanelInfo(&dialogFrame, nullptr)) {
    QScreen* screen = QGuiApplication::screenAt(dialogFrame.center().toPoint());
    // screenAt gives null for a point that lies on no screen.
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QString png = QDir(ctx.dir).filePath(QStringLiteral("save-dialog-screen.png"));
    // The picture is evidence for a reader only: a failed save is traced and does not fail the
    // probe.
    log.trace(QStringLiteral("save_dialog_screen=") +
              (screen->grabWindow(0).save(png) ? png : QStringLiteral("FAILED")));
  }
  SavePanelWatch watch;
  testinput::watchSavePanel(300, QString(), &alwaysTrue, nullptr, &watch);
  waitUntil([&watch] { return watch.done; }, 10000);
  waitMs(500);
  log.check(QStringLiteral("取消后对话框消失"), !testinput::savePanelInfo(nullptr, nullptr));
  if (!app->captureOverlays().isEmpty()) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key event is sent straight to the overlay, so ending the second session does not depend
    // on which window has the keyboard.
    QCoreApplication::sendEvent(app->captureOverlays().first(), &escape);
    waitMs(300);
  }

  // Opens a save dialog for the parent, reads where it stands, cancels it; the answer says
  // whether the caller heard of the cancel.
  const auto askAndCancel = [](QWidget* parent, const QString& name, int settleMs, QRectF* frame,
                               int* level, bool* found) {
    // Shared: a dialog left open answers after this returns.
    auto answer = std::make_shared<Answer>();
    ui::dialogs::saveFile(parent, QStringLiteral("probe"), QDir::temp().filePath(name),
                          QStringLiteral("图片 (*.png *.jpg)"),
                          [answer](const QString& path) {
                            answer->called = true;
                            answer->path = path;
                          },
                          parent);
    waitMs(settleMs);
    *found = testinput::savePanelInfo(frame, level);
    // With no dialog found there is nothing to cancel, and the caller's check on found records the
    // failure.
    if (*found) {
      testinput::cancelSavePanel();
      waitMs(800);
    }
    // A copy of the answer as it stands now; a callback that comes later changes only the shared
    // one.
    return *answer;
  };
  {
    // The block destroys this window before the history window has its turn as parent.
    QWidget host;
    host.setWindowTitle(QStringLiteral("probe-host"));
    host.resize(520, 360);
    host.show();
    host.raise();
    host.activateWindow();
    waitMs(600);
    QRectF frame;
    int hostLevel = 0;
    bool found = false;
    const Answer first = askAndCancel(&host, QStringLiteral("probe.png"), 1200, &frame, &hostLevel, &found);
    log.check(QStringLiteral("窗口级对话框：保存对话框弹出"), found,
              QStringLiteral("层级=%1 位置=%2").arg(hostLevel).arg(frameText(frame)));
    log.check(QStringLiteral("窗口级对话框：取消后回调被调用（空路径）"), first.called && first.path.isEmpty());
  }

  app->showHistory();
  waitMs(1200);
  ui::HistoryWindow* history = app->historyWindow();
  log.check(QStringLiteral("历史窗口已打开"), history && history->isVisible());
  // Without the window both dialog checks are skipped; the check above has already failed the run.
  if (history) {
    QRectF frame;
    int historyLevel = 0;
    bool found = false;
    const Answer second =
        askAndCancel(history, QStringLiteral("probe2.png"), 1500, &frame, &historyLevel, &found);
    log.check(QStringLiteral("历史窗口作 parent：保存对话框弹出"), found,
              QStringLiteral("位置=%1 窗口=%2,%3").arg(frameText(frame)).arg(history->x()).arg(history->y()));
    log.check(QStringLiteral("历史窗口作 parent：取消后回调被调用"), second.called && second.path.isEmpty());
    history->close();
    waitMs(300);
  }
  return log.finish(QStringLiteral("SAVE DIALOG PASS"), QStringLiteral("SAVE DIALOG FAIL"));
}

}  // namespace dravik::selftest

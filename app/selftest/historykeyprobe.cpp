// History stepping in the capture overlay by real injected keys: "," shows the newest history
// record's selection, "." brings the capture's own selection back, Esc closes the capture. Once
// with a capture the program started in front, once started by the global hotkey while another
// program is in front.
#include "app/appcontroller.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "app/selftest/qakeys.h"
#include "app/selftest/qaroutines.h"
#include "capture/overlay/captureoverlay.h"
#include "core/settingsstore.h"
#include "history/capturehistory.h"
#include "platform/testinput.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QWindow>

namespace dravik::selftest {
namespace {

// One line for the trace, with windows and widgets reduced to 0/1 or a class name. appState is the
// number of Qt::ApplicationState, so 4 means active.
QString focusState()
{
  const QWidget* focus = QApplication::focusWidget();
  return QStringLiteral("appState=%1 focusWindow=%2 focusWidget=%3")
      .arg(int(QGuiApplication::applicationState()))
      .arg(QGuiApplication::focusWindow() ? 1 : 0)
      .arg(focus ? QLatin1String(focus->metaObject()->className()) : QLatin1String("null"));
}

QString rectText(const QRectF& r)
{
  return QStringLiteral("%1,%2 %3x%4").arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()));
}

// Prints the key events that reach the overlay, without their text: the keys are the probe's
// own, but a logger must never become a way to read what a user types.
class KeyLogger : public QObject {
 public:
  // The log is held by reference and must outlive the logger.
  explicit KeyLogger(CheckLog& log) : m_log(log) {}

  // Returns false for every event, so logging does not change what the overlay receives. Qt sends
  // ShortcutOverride ahead of KeyPress, so one physical press can print two lines.
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
      const auto* key = static_cast<QKeyEvent*>(event);
      m_log.trace(QStringLiteral("  [key] %1 key=%2 mods=%3 nativeVK=%4 nativeScan=%5 target=%6")
                      .arg(event->type() == QEvent::KeyPress ? QLatin1String("press")
                                                             : QLatin1String("shortcutOverride"))
                      .arg(key->key())
                      .arg(int(key->modifiers()))
                      .arg(key->nativeVirtualKey())
                      .arg(key->nativeScanCode())
                      .arg(QLatin1String(watched->metaObject()->className())));
    }
    return false;
  }

 private:
  CheckLog& m_log;
};

// Holds the key for 30 ms with the event loop running. It does not wait for the key's arrival, so
// callers wait for the effect they expect.
void injectKey(int qtKey)
{
  testinput::postKey(qaVirtualKey(qtKey), true, false);
  waitMs(30);
  testinput::postKey(qaVirtualKey(qtKey), false, false);
}

}  // namespace

// Runs the same drag, comma, period and Esc sequence in both passes, so a failure in only one of
// them points to how the capture was started. Failed checks inside a pass are counted and the
// sequence goes on; only a missing overlay ends the loop early.
int runHistoryKeyProbe(const FlowContext& ctx)
{
  CheckLog log(*ctx.out);
  if (!injectionAllowed(log)) return 1;
  AppController* app = ctx.app;
  QDir().mkpath(ctx.dir);

  // Read before any capture is started, so the list cannot contain a record made by this probe.
  const QList<HistoryRecord> records = CaptureHistory(app->historyDir()).records();
  // With an empty history the comma key has nothing to step to. The check has already counted a
  // failure, so finish prints the fail line and returns 1; the empty pass line is never used.
  if (!log.check(QStringLiteral("历史里有记录可翻"), !records.isEmpty(),
                 QStringLiteral("%1 条").arg(records.size())))
    return log.finish(QString(), QStringLiteral("KEYPROBE FAIL"));
  // Takes the first image in list order and passes over other kinds of record. Without an image
  // the rectangle stays empty.
  QRectF latest;
  for (const HistoryRecord& record : records)
    if (record.isImage()) {
      latest = record.rect;
      break;
    }
  log.trace(QStringLiteral("最新一条历史的选区 = ") + rectText(latest));
  log.trace(QStringLiteral("辅助功能授权（决定能否注入真实全局按键）=") +
            (testinput::accessibilityTrusted() ? QStringLiteral("是") : QStringLiteral("否")));
  closeWelcome(app);

  const QStringList passes{QStringLiteral("本应用在前台"),
                           QStringLiteral("别的应用在前台（模拟按全局热键截图）")};
  for (int pass = 0; pass < passes.size(); ++pass) {
    log.trace(QStringLiteral("\n---- %1 ----").arg(passes[pass]));
    if (pass == 1) {
      // Another program of the test environment takes the front, as a user's would.
      bringOtherProgramToFront();
      // The outcome is only traced, not checked: after 4 s the pass continues even if this program
      // is still active, and the trace line shows which case was tested.
      const bool inactive = waitUntil(
          [] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, 4000);
      log.trace(QStringLiteral("已退到后台=%1  %2").arg(inactive ? 1 : 0).arg(focusState()));
      // Goes through the stored global binding, while the first pass calls the controller directly
      // and needs no key to start.
      pressBinding(ctx.store->config().captureHotkey.combo);
    } else {
      app->startCapture();
    }
    const auto overlaysOpen = [app] { return !app->captureOverlays().isEmpty(); };
    // The failed check is already counted, so leaving the loop still ends in the fail line and
    // status 1.
    if (!log.check(QStringLiteral("截图后出现覆盖层"), waitUntil(overlaysOpen, 8000))) break;
    waitMs(500);
    ui::CaptureOverlay* overlay = primaryOverlay(app);
    KeyLogger logger(log);
    overlay->installEventFilter(&logger);
    log.trace(QStringLiteral("覆盖层 active=%1 hasFocus=%2  %3")
                  .arg(overlay->isActiveWindow() ? 1 : 0)
                  .arg(overlay->hasFocus() ? 1 : 0)
                  .arg(focusState()));

    // Fractions of the overlay keep the drag inside it at any screen size. At 1000x800 it runs
    // from (120, 96) to (320, 240), a selection of about 200x144.
    const QPointF p1(0.12 * overlay->width(), 0.12 * overlay->height());
    const QPointF p2(0.32 * overlay->width(), 0.30 * overlay->height());
    nativeDrag(overlay->windowHandle(), p1, p2, 6, 20, 60, 300);
    // The reference for both steps: comma must move the selection away from it and period must
    // bring it back. It has to differ from the newest record's rectangle, or the first step shows
    // no change.
    const QRectF dragged = overlay->selection();
    log.trace(QStringLiteral("拖出的选区 = %1（按 `,` 后应变成最新历史那条）").arg(rectText(dragged)));
    log.trace(QStringLiteral("拖完 active=%1 hasFocus=%2  %3")
                  .arg(overlay->isActiveWindow() ? 1 : 0)
                  .arg(overlay->hasFocus() ? 1 : 0)
                  .arg(focusState()));

    injectKey(Qt::Key_Comma);
    // The wait only gives the key time to act, and its result is dropped; the checks below read
    // the selection again and decide.
    waitUntil([&] { return overlay->selection() != dragged; }, 1500);
    log.check(QStringLiteral("真实按 `,` 切到上一条历史"), overlay->selection() != dragged,
              QStringLiteral("现在选区 ") + rectText(overlay->selection()));
    log.check(QStringLiteral("切过去的正是最新那条历史"), overlay->selection() == latest,
              rectText(latest));

    injectKey(Qt::Key_Period);
    waitUntil([&] { return overlay->selection() == dragged; }, 1500);
    log.check(QStringLiteral("真实按 `.` 回到当前截图"), overlay->selection() == dragged);

    // Closing the capture may destroy the overlay while the loop runs. The QPointer then turns
    // null, where the plain pointer would dangle.
    QPointer<ui::CaptureOverlay> guarded(overlay);
    injectKey(Qt::Key_Escape);
    waitMs(400);
    // Taken off before the substitute Esc below, so the log lists only events from injected keys.
    if (guarded) guarded->removeEventFilter(&logger);
    const bool closed = app->captureOverlays().isEmpty();
    if (!log.check(QStringLiteral("真实按 Esc 关掉截图会话"), closed) && guarded) {
      // The next pass must not start with this capture still open.
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      // Delivered straight to the overlay, without the window system or keyboard focus, so it can
      // work where the injected key did not. The failure above stays counted.
      QCoreApplication::sendEvent(guarded, &esc);
      waitMs(400);
    }
  }
  return log.finish(QStringLiteral("KEYPROBE PASS"), QStringLiteral("KEYPROBE FAIL"), true);
}

}  // namespace dravik::selftest

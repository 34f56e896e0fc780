/*
 * Puts the program into a known state between steps and plays the pointer actions that steps
 * share. Window routines work on Qt's list of top-level widgets and look at visible ones only; a
 * caller takes a snapshot first and later closes whatever is not in it. Pointer and close routines
 * end with a wait, so the caller can check the result straight away.
 */
#include "app/selftest/qaroutines.h"

#include "app/appcontroller.h"
#include "app/selftest/harness.h"
#include "app/selftest/qakeys.h"
#include "capture/overlay/captureoverlay.h"
#include "pin/pinmanager.h"
#include "platform/testinput.h"
#include "welcome/welcomewindow.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QMenu>
#include <QProcess>
#include <QWidget>

namespace dravik::selftest {

// The pointers serve for comparison only; a window in the set may be gone by the time it is used.
QSet<QWidget*> visibleTopLevels()
{
  QSet<QWidget*> set;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) set.insert(w);
  return set;
}

QStringList closeNewTopLevels(const QSet<QWidget*>& before)
{
  QStringList names;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || before.contains(w)) continue;
    names << QString::fromLatin1(w->metaObject()->className());
    w->close();
  }
  if (!names.isEmpty()) waitMs(300);
  return names;
}

int countVisible(const char* className)
{
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->inherits(className)) ++n;
  return n;
}

void realClick(QPointF global, int clicks)
{
  testinput::postMouseMove(global);
  waitMs(150);
  for (int i = 1; i <= clicks; ++i) {
    // The running number goes along as the click count, so the second press counts as the second
    // half of a double click.
    testinput::postMouseClick(global, true, i);
    waitMs(90);
    testinput::postMouseClick(global, false, i);
    waitMs(70);
  }
  waitMs(250);
}

void nativeDrag(QWindow* window, QPointF from, QPointF to, int steps, int stepMs, int afterPressMs,
                int afterReleaseMs)
{
  testinput::postMouseEvent(window, 1, from);
  waitMs(afterPressMs);
  for (int i = 1; i <= steps; ++i) {
    // Evenly spaced points, the last being the target itself: from x 100 to 180 in 8 steps gives
    // 110, 120 and so on to 180. The release then happens where the pointer already is.
    testinput::postMouseEvent(window, 2, from + (to - from) * (double(i) / steps));
    waitMs(stepMs);
  }
  testinput::postMouseEvent(window, 3, to);
  waitMs(afterReleaseMs);
}

void resetScene(AppController* app)
{
  // The overlays are looked up again before each Escape, so no key is sent once they are gone.
  for (int i = 0; i < 3 && !app->captureOverlays().isEmpty(); ++i) pressEscape();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    if (w->inherits("dravik::ui::HistoryWindow") || w->inherits("dravik::ui::EditHomeWindow") ||
        w->inherits("dravik::ui::EditWindow") || w->inherits("dravik::ui::SettingsWindow"))
      w->close();
  }
  app->pins()->closeAll();
  waitMs(400);
}

QAction* findTrayAction(AppController* app, const QString& text)
{
  if (!app->trayMenu()) return nullptr;
  // A partial match, so a caller can leave out the ellipsis of an entry. The menu's order decides
  // between several matches.
  for (QAction* action : app->trayMenu()->actions())
    if (!action->isSeparator() && action->text().contains(text)) return action;
  return nullptr;
}

void closeWelcome(AppController* app)
{
  if (ui::WelcomeWindow* welcome = app->welcomeWindow()) {
    welcome->close();
    waitMs(300);
  }
}

bool bringOtherProgramToFront()
{
  const QString helper = qEnvironmentVariable("DRAVIK_QA_HELPER");
  if (helper.isEmpty()) return false;
  const QString helperClass = QStringLiteral("dravik-qa-helper");
  quint32 window = testinput::findClientWindow(helperClass);
  if (!window && !QProcess::startDetached(helper, {})) return false;
  // The window of a helper just started takes time to appear; one already open is found again at
  // once. After 5 s without a window the result is false.
  waitUntil([&] { return (window = testinput::findClientWindow(helperClass)) != 0; }, 5000);
  return window && testinput::activateWindow(window);
}

ui::CaptureOverlay* primaryOverlay(AppController* app)
{
  const QList<ui::CaptureOverlay*> overlays = app->captureOverlays();
  // The first overlay stands in until one on the primary screen is found.
  ui::CaptureOverlay* picked = overlays.isEmpty() ? nullptr : overlays.first();
  for (ui::CaptureOverlay* o : overlays)
    if (o->screen() == QGuiApplication::primaryScreen()) picked = o;
  return picked;
}

}  // namespace dravik::selftest

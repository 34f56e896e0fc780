#pragma once

#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>

class QAction;
class QWidget;
class QWindow;

namespace dravik {
class AppController;
namespace ui {
class CaptureOverlay;
}
}  // namespace dravik

namespace dravik::selftest {

// Scene routines the flows share: what is open, closing what a step opened, real clicks.
QSet<QWidget*> visibleTopLevels();
// Closes the visible top-level windows not in `before`, waits 300 ms when it closed any, and
// returns their class names.
QStringList closeNewTopLevels(const QSet<QWidget*>& before);
// The number of visible top-level windows of the class (or a subclass).
int countVisible(const char* className);
// Moves the pointer there (150 ms), then n clicks of press (90 ms) and release (70 ms), 250 ms.
void realClick(QPointF global, int clicks);
// A native left-button drag in the window's coordinates: press, wait, `steps` moves each
// followed by `stepMs`, release, wait.
void nativeDrag(QWindow* window, QPointF from, QPointF to, int steps, int stepMs, int afterPressMs,
                int afterReleaseMs);
// Escapes open capture sessions (at most three times), closes the history, edit home, editor
// and preferences windows and every pin; 400 ms.
void resetScene(AppController* app);
// The first tray-menu entry (no separator) whose text contains the text.
QAction* findTrayAction(AppController* app, const QString& text);
// Closes the welcome window a first start shows, so that a step can open it itself.
void closeWelcome(AppController* app);
// The open capture overlay on the primary screen, else the first one; null when none is open.
ui::CaptureOverlay* primaryOverlay(AppController* app);
// Brings the tests' helper program to the front (started if needed). False when it has none.
bool bringOtherProgramToFront();

}  // namespace dravik::selftest

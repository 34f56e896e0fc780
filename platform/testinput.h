#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWindow>

#include <cstdint>
#include <functional>

namespace dravik {

// How a native window stands in the window system, for the self-tests. Every field is zero or
// false when unknown.
struct WindowLevelInfo {
  quint32 windowNumber = 0;
  // 0 a normal window, 3 a window kept above the others, 1000 a full-screen window kept above
  // or an override-redirect window (menus, tool tips, the capture overlay).
  int level = 0;
  bool visible = false;
  // The window's input region is empty: clicks go to what lies below it.
  bool ignoresMouseEvents = false;
  // The window shows on every virtual desktop.
  bool joinsAllSpaces = false;
  // The window may stand above full-screen windows.
  bool fullScreenAuxiliary = false;
};

// What a save-dialog watch saw; all zero at the start of a watch.
struct SavePanelWatch {
  bool found = false;
  QRectF frame;
  int level = 0;
  // The watch's predicate held while the dialog was open.
  bool hiddenDuring = false;
  bool done = false;
};

}  // namespace dravik

// Synthetic input and window queries for the QA flows. Keys, pointer and wheel go through the X
// server's XTEST extension, so they arrive exactly as a user's would, through the server's
// keymap and the window manager. Callers must first check accessibilityTrusted(): injecting is
// refused everywhere but on a private test display.
namespace dravik::testinput {

// Modifier bits of the injected-modifier mask.
constexpr quint64 Ctrl = 1;
constexpr quint64 Shift = 2;
constexpr quint64 Alt = 4;
constexpr quint64 Command = 8;

// Virtual keys the modifiers are injected as (left-hand keys; the command modifier is Super).
constexpr int kVkControl = 0xA2;
constexpr int kVkShift = 0xA0;
constexpr int kVkAlt = 0xA4;
constexpr int kVkCommand = 0x5B;

// True only when the environment variable DRAVIK_QA_DISPLAY names the display this process
// talks to ($DISPLAY) and that server has XTEST: injecting into someone's real desktop by
// mistake must be impossible.
bool accessibilityTrusted();
// The name of the variable that grants injection, for refusal texts.
QString trustVariable();
// No prompt exists here; returns accessibilityTrusted().
bool requestAccessibility();

// One key transition of a virtual key (1..255; others are refused with nothing sent). With
// `withCommand` the command modifier is pressed before a press (unless held) and released after
// a release (when held).
bool postKey(int vk, bool down, bool withCommand);
// A key transition with modifiers: a press first presses each requested modifier not yet held in
// the order Ctrl, Shift, Alt, command, then the key; a release lets go of the key, then of each
// requested held modifier in reverse order.
bool postKeyWithModifiers(int vk, bool down, bool command, bool ctrl, bool alt, bool shift);
// The modifiers this process injected and has not released (the bits above).
quint64 injectedModifiers();
// The modifiers the server holds down now (the bits above, from the XKB state).
quint64 modifierFlags();
// Releases every modifier key the server holds down, injected or left over, and clears the
// injected mask. Called by the shell when the application quits.
void releaseStuckModifiers();

QPointF cursorPos();
void setCursorPos(QPointF global);

// Pointer input at logical global coordinates (left button).
bool postMouseMove(QPointF global);
bool postMouseButton(QPointF global, bool down);
// Moves and presses or releases; repeated presses within the double-click time make the
// toolkit count a double click, so the count only documents the caller's intent.
bool postMouseClick(QPointF global, bool down, int clickCount);
// Phase 0 move, 1 press, 2 drag (move with the button held), 3 release, at a point in the
// window's logical coordinates.
bool postMouseEvent(QWindow* window, int phase, QPointF local);
// Wheel lines at the point; positive scrolls up, negative down.
bool postWheel(QPointF global, int lines);

// Window queries. Window numbers are X client window ids.
bool nativeWindowInfo(quintptr windowId, WindowLevelInfo* out);
quint32 windowNumber(quintptr windowId);
quint32 windowNumberAt(QPointF global);
// The client windows above the point, top to bottom, one line each: number, level, class and
// title.
QString windowsAbove(QPointF global);
// The foreground application: this program's identifier when the active window is ours, else
// the active window's class.
QString frontmostAppId();
// The application identifier the foreground query answers for this program's windows.
QString ownAppId();

// Virtual desktops (numbered from 0; -1 in a window's list means every desktop).
int activeSpace();
int desktopCount();
QList<int> currentSpaces();
QList<int> windowSpaces(quintptr windowId);
// Asks the window manager to show the desktop; false when it has no such desktop.
bool switchToSpace(int desktop);
// The first managed client window whose class (WM_CLASS) is the name; 0 when none.
quint32 findClientWindow(const QString& windowClass);
// Asks the window manager to raise and focus the window.
bool activateWindow(quintptr windowId);

// The in-process save dialog: whether one is open, with its frame and level.
bool savePanelInfo(QRectF* frame, int* level);
// Rejects the open save dialog.
void cancelSavePanel();
// After `ms`, records the open save dialog in `watch`, whether `predicate(context)` holds then,
// grabs the screen to `pngPath` (when not empty), cancels the dialog and sets `done`. Returns at
// once; the watch runs from the event loop, so it also fires inside the dialog's own loop.
void watchSavePanel(int ms, const QString& pngPath, bool (*predicate)(void*), void* context,
                    SavePanelWatch* watch);

// What the injection layer sends, for tests: a transition of a key code, a button or a move.
struct Transition {
  enum Kind { Key, Button, Motion };
  Kind kind = Key;
  // Key code of the server's keymap, or button number.
  int code = 0;
  bool down = false;
  // Physical root coordinates of a move.
  int x = 0;
  int y = 0;
  // The virtual key a key transition was asked for.
  int vk = 0;
  bool operator==(const Transition& o) const
  {
    return kind == o.kind && code == o.code && down == o.down && x == o.x && y == o.y &&
           vk == o.vk;
  }
};
using Sink = std::function<bool(const QList<Transition>&)>;
// Replaces the XTEST sender (an empty function restores it); key codes are still looked up in
// the server's keymap when one is reachable, else the virtual key stands in for the code.
void setSinkForTest(Sink sink);
// The server's key code for a virtual key (0 when the keymap has none).
int keycodeForVirtualKey(int vk);

}  // namespace dravik::testinput

#pragma once

#include <QPoint>
#include <QString>

// Key injection for the probes that press keys for real, through the X server's XTEST
// extension. Injection happens only on a private test display: DRAVIK_QA_DISPLAY must name the
// display this process talks to and that server must have XTEST, so that a probe started by
// mistake on someone's desktop never types into their programs.
namespace dravik::probes::input {

// True when injecting is allowed here; otherwise `why` says what is missing.
bool allowed(QString* why = nullptr);

// One transition of a desktop virtual key (letters and digits as their character codes, F1 0x70
// to F12 0x7B) with the given modifiers held: a press presses the modifiers first, a release lets
// go of the key and then of the modifiers. False when the key has no key code here or nothing
// could be sent.
bool postKey(int virtualKey, bool down, bool ctrl = false, bool shift = false, bool alt = false);

// The pointer: a move to a point of the virtual desktop (logical coordinates), and the left
// button pressed or released where the pointer is.
bool postMouseMove(const QPoint& global);
bool postMouseButton(bool down);

}  // namespace dravik::probes::input

#pragma once

#include "core/keycombo.h"

#include <QString>

namespace dravik::selftest {

class CheckLog;

// The virtual key injected for a Qt key.
int qaVirtualKey(int qtKey);
// Presses and releases a stored key combination with its modifiers, 30 ms apart, then waits
// 450 ms for the program to react.
void pressBinding(const KeyCombo& combo);
// Escape without modifiers: press, 30 ms, release, 300 ms.
void pressEscape();
// A key without modifiers: press, 40 ms, release, 120 ms.
void typeKey(int qtKey);
// Prints "<tag> 前台应用=<id>" (marked when it is this program) and returns the id.
QString foregroundSnapshot(CheckLog& log, const QString& tag);

}  // namespace dravik::selftest

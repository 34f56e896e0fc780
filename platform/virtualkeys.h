#pragma once

#include <QtGlobal>

namespace dravik::platform {

// Virtual-key codes in the numbering that stored combinations and recorded key tracks use (the
// common desktop numbering: letters and digits as their ASCII codes, F1 = 0x70, …). 0 means the
// Qt key cannot be a global hotkey.
int qtKeyToVirtualKey(int qtKey);

// The Qt key a key press is reported with: the first of letters, digits, F1–F24 and the common
// named and punctuation keys whose virtual key matches; 0 when none does.
int qtKeyForVirtualKey(int virtualKey);

// The printable key (a Qt key, letters upper case) the physical key with this native scan code
// types without modifiers in the current keyboard group; 0 when it types no printable ASCII
// character or no keyboard map is at hand.
int unshiftedQtKey(quint32 nativeScanCode);

}  // namespace dravik::platform

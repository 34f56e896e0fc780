#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace dravik::platform::x11 {

// Between X keysyms and the virtual-key numbering of platform/virtualkeys.h. Letters map from
// either case; keys without an equivalent give 0.
int virtualKeyFromKeysym(uint32_t keysym);
// The unshifted keysym that produces a virtual key; 0 for none.
uint32_t keysymFromVirtualKey(int virtualKey);
// The keysyms whose keys a global grab of a virtual key takes, the one above first. Enter is
// also the keypad's Enter, as a press of either reports it; the keypad's other keys type digits
// while Num Lock is on and are left out. Empty for none.
QList<uint32_t> grabKeysyms(int virtualKey);
// The name a key is shown with in key captions and recorded tracks.
QString keyName(int virtualKey, uint32_t keysym);

}  // namespace dravik::platform::x11

#pragma once

#include <QString>

#include <cstdint>

namespace dravik::platform::x11 {

// Between X keysyms and the virtual-key numbering of platform/virtualkeys.h. Letters map from
// either case; keys without an equivalent give 0.
int virtualKeyFromKeysym(uint32_t keysym);
// The unshifted keysym that produces a virtual key; 0 for none.
uint32_t keysymFromVirtualKey(int virtualKey);
// The name a key is shown with in key captions and recorded tracks.
QString keyName(int virtualKey, uint32_t keysym);

}  // namespace dravik::platform::x11

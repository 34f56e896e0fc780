#pragma once

#include "core/keycombo.h"

namespace dravik {

// One configurable binding: a combination and whether it is switched on.
struct HotkeySetting {
  bool enabled = true;
  KeyCombo combo;

  bool operator==(const HotkeySetting& other) const
  {
    return enabled == other.enabled && combo == other.combo;
  }
  bool operator!=(const HotkeySetting& other) const { return !(*this == other); }
};

}  // namespace dravik

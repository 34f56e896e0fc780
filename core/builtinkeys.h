/*
 * Groups the overlay's bindings into one value that compares member by member, so two sets can be
 * tested for a difference.
 */
#pragma once

#include "core/hotkeysetting.h"

namespace dravik {

// The six key bindings that work inside the capture overlay.
struct BuiltinKeys {
  HotkeySetting selectFullScreen;
  HotkeySetting copySelection;
  HotkeySetting saveScreenshot;
  HotkeySetting pin;
  HotkeySetting prevHistory;
  HotkeySetting nextHistory;

  // A binding added to the struct must be compared here too, or sets that differ only in it count
  // as equal.
  bool operator==(const BuiltinKeys& other) const
  {
    return selectFullScreen == other.selectFullScreen && copySelection == other.copySelection &&
           saveScreenshot == other.saveScreenshot && pin == other.pin &&
           prevHistory == other.prevHistory && nextHistory == other.nextHistory;
  }
  bool operator!=(const BuiltinKeys& other) const { return !(*this == other); }
};

}  // namespace dravik

#pragma once

namespace dravik {

// What the native window-level query of the self-tests reports about one top-level window.
// Every member stays zero or false until the query fills it.
struct WindowLevelInfo {
  int level =
      0;  // stacking level; the flows treat 1000 and above as the band over ordinary windows
  int windowNumber = 0;
  bool ignoresMouseEvents = false;  // the whole window lets pointer input through
  bool visible = false;
  bool joinsAllSpaces = false;       // shown on every virtual desktop
  bool fullScreenAuxiliary = false;  // may cover full-screen applications
};

}  // namespace dravik

#pragma once

#include <QString>

namespace dravik::platform {

// One entry of a menu handed to the system for native display.
struct PopupMenuItem {
  QString text;
  int id = 0;
  bool enabled = true;
  bool checked = false;
  bool separator = false;
};

}  // namespace dravik::platform

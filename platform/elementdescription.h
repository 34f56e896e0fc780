#pragma once

#include <QString>

namespace dravik::platform {

// The user-interface element under a point: its role as an English word ("Button", "Edit", …,
// "Element" for anything else), its name (at most 80 characters) and help text (at most 120).
struct ElementDescription {
  QString role;
  QString name;
  QString help;
};

}  // namespace dravik::platform

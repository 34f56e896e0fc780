#pragma once

#include "ui/kit/theme.h"

#include <QPalette>

namespace dravik::ui {

// A widget palette in the theme's colours, for Qt's own widgets that the program shows as they
// are (file dialogs, the tray menu): opaque, with readable text in every colour group.
QPalette themePalette(const Theme& theme);

}  // namespace dravik::ui

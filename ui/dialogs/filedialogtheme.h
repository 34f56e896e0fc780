#pragma once

#include "ui/kit/theme.h"

#include <QString>

#include <functional>

namespace dravik::ui::dialogs {

// The theme Qt's file dialogs are drawn in (asked each time one opens); light without one.
void setFileDialogTheme(std::function<Theme()> source);
// The style sheet those dialogs carry: their own rules win over the style sheets of the
// windows they open over, which are written for the program's widgets, not Qt's.
QString fileDialogStyleSheet(const Theme& theme);

}  // namespace dravik::ui::dialogs

#pragma once

#include "ui/kit/theme.h"

#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace dravik::ui::dialogs {

// Lets the user choose a colour in a dialog card; onPicked gets "#RRGGBB" (upper case), or
// "#AARRGGBB" when the colour is translucent, and is called only when the user confirms.
void pickColor(QWidget* parent, const Theme& theme, const QString& current,
               std::function<void(const QString&)> onPicked, QObject* context = nullptr);

// The colour text form used by the colour dialogs and boards.
QString colorText(const QColor& color);

}  // namespace dravik::ui::dialogs

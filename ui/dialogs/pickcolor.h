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

// The editing tool bars' colour board lives above this layer; it registers itself here so the
// dialog can show it. create makes a board for the theme starting at the colour text (its
// eyedropper hidden); read returns the board's colour text. A board's closeRequested() signal,
// when it has one, cancels the dialog. Without a registered board the dialog shows a colour
// field with a live preview.
using ColorBoardFactory = std::function<QWidget*(const Theme& theme, const QString& current)>;
using ColorBoardReader = std::function<QString(QWidget* board)>;
void setColorBoardFactory(ColorBoardFactory create, ColorBoardReader read);

// The colour text form used by the colour dialogs and boards.
QString colorText(const QColor& color);

}  // namespace dravik::ui::dialogs

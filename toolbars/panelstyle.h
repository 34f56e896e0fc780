#pragma once

#include "ui/kit/theme.h"

#include <QColor>
#include <QString>

namespace dravik::ui {

// Style-sheet colour text "rgba(r,g,b,a)" with the alpha as a fraction with three decimals.
QString rgbaText(const QColor& color);

// The style sheet shared by the floating tool bar and the attribute bar.
QString panelStyleSheet(const Theme& theme);

// The colour with its alpha fraction multiplied by factor.
QColor scaledAlpha(QColor color, double factor);

}  // namespace dravik::ui

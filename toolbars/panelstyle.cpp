/*
 * Turns theme colours into style-sheet text. panelStyleSheet fills one fixed template, using
 * scaledAlpha for the fainter hover and disabled shades and rgbaText to write each colour.
 */
#include "toolbars/panelstyle.h"

namespace dravik::ui {

QString rgbaText(const QColor& color)
{
  // An alpha of 128 out of 255 is written as 0.502.
  return QStringLiteral("rgba(%1,%2,%3,%4)")
      .arg(color.red())
      .arg(color.green())
      .arg(color.blue())
      .arg(color.alphaF(), 0, 'f', 3);
}

QColor scaledAlpha(QColor color, double factor)
{
  // The clamp keeps the product in the range setAlphaF accepts: 0.8 times 0.5 gives 0.4, while 0.8
  // times 2 stays at 1.
  color.setAlphaF(static_cast<float>(qBound(0.0, color.alphaF() * factor, 1.0)));
  return color;
}

QString panelStyleSheet(const Theme& theme)
{
  // Rule order matters: hover and checked have equal specificity, so the later checked rule wins
  // on a button that is both. The handle's -4px margin centres its 12 pixels on the 4-pixel
  // groove.
  static const QString sheet = QStringLiteral(
      "QFrame#panel { background: transparent; border: none; }"
      "QLabel { color: %1; background: transparent; font-size: 12px; }"
      "QToolButton { color: %1; background: transparent; border: none; border-radius: 8px; "
      "padding: 4px 6px; font-size: 11px; }"
      "QToolButton:hover { background: %2; }"
      "QToolButton:checked { background: %3; color: %4; }"
      "QToolButton:disabled { color: %5; }"
      "QLineEdit { color: %1; background: %2; border: 1px solid %6; border-radius: 8px; "
      "padding: 4px 8px; selection-background-color: %7; }"
      "QSlider::groove:horizontal { height: 4px; background: %3; border-radius: 2px; }"
      "QSlider::sub-page:horizontal { background: %7; border-radius: 2px; }"
      "QSlider::handle:horizontal { background: %7; width: 12px; height: 12px; "
      "margin: -4px 0; border-radius: 6px; }");
  return sheet.arg(rgbaText(theme.toolIcon), rgbaText(scaledAlpha(theme.toolChecked, 0.5)),
                   rgbaText(theme.toolChecked), rgbaText(theme.toolIconChecked),
                   rgbaText(scaledAlpha(theme.toolTextMuted, 0.5)),
                   rgbaText(theme.toolPanelBorder), rgbaText(theme.accent));
}

}  // namespace dravik::ui

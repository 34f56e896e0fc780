#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>

namespace dravik::ui {

// The palette every window and custom widget paints from. Widgets keep their own copy and are
// handed a new one when the theme changes; there is no global theme object.
struct Theme {
  bool dark = false;
  QColor panel;
  QColor panelBorder;
  QColor text;
  QColor textSecondary;
  QColor hover;
  QColor accentSoft;
  QColor accent;
  QColor controlBorder;
  QColor toolPanel;
  QColor toolPanelBorder;
  QColor shadow;
  QColor toolDivider;
  QColor toolIcon;
  QColor toolIconChecked;
  QColor toolTextMuted;
  QColor toolText;
  QColor toolChecked;
  QColor toolCheckedBorder;
  QColor surface;
  QColor hairline;
  QColor surfaceSunken;
  QColor surfaceRaised;
  QColor backdrop;
  QColor card;
  QColor cardBorder;
  QColor canvas;
  QColor canvasDot;
  QColor control;
  QColor controlHover;
  QColor track;
  QColor studioText;
  QColor studioTextSecondary;
  QColor studioTextDisabled;
  QColor segmentThumb;
  QColor windowBorder;
  QColor settingsBackground;
  QColor settingsSidebar;
  QColor settingsCard;
  QColor transparent;
  QColor settingsSelection;
  QColor settingsText;
  QColor settingsButton;
  QColor settingsInput;
  QColor settingsInputBorder;
  QColor settingsDivider;

  static constexpr int ColorCount = 45;
  // The colour slots by index 0..44, in declaration order; null for an index out of range.
  const QColor* slot(int index) const;
  QColor* slot(int index);
};

Theme lightTheme();
Theme darkTheme();

// "light" and "dark" pick their palette; anything else follows the desktop's colour scheme.
Theme themeFromSetting(const QString& setting);

// Whether the desktop prefers a dark colour scheme: the XDG desktop portal's colour-scheme
// setting when a portal answers, else the lightness of the application palette's window colour.
bool systemPrefersDark();

QImage appIconImage(int size, bool inset);
QIcon appIcon();
QImage trayStatusImage(int size, double fraction, bool done);
QIcon trayProgressIcon(double fraction, bool done);

// Style-sheet colour text "rgba(r,g,b,a)" with the alpha as a fraction with three decimals.
QString rgbaCss(const QColor& color);

// The colour with its alpha fraction set to alpha, clamped to [0, 1].
QColor withAlpha(QColor color, double alpha);

// Background of studio windows and the complementary panel colour.
QColor studioWindowColor(const Theme& theme);
QColor studioPanelColor(const Theme& theme);

}  // namespace dravik::ui

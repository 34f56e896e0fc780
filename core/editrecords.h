#pragma once

// Beautify background of an image or a recording: what the background panel edits, the
// compositor draws, and the background-style JSON stores. Plain values, header-only so that
// every layer can hold one without linking anything.

#include <QMap>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>

namespace dravik::edit {

// Stored by name in the background-style JSON; the numbers are only the in-memory order.
enum class BackgroundType : int {
  Transparent = 0,
  Color = 1,
  Image = 2,
  Blurred = 3,
  Generated = 4,
};

// Where the picture sits on its background; Custom places it by customFX and customFY.
enum class BackgroundPosition : int {
  Center = 0,
  TopLeft = 1,
  Top = 2,
  TopRight = 3,
  Left = 4,
  Right = 5,
  BottomLeft = 6,
  Bottom = 7,
  BottomRight = 8,
  Custom = 9,
};

struct BackgroundSettings {
  BackgroundType type = BackgroundType::Transparent;
  QString color = QStringLiteral("#FFFFFF");
  double cornerRadius = 27.0;
  double shadowSize = 15.0;
  double padding = 40.0;
  BackgroundPosition position = BackgroundPosition::Center;
  double customFX = 0.5;
  double customFY = 0.5;
  // "auto" or width:height; any text that is not two positive numbers counts as "auto".
  QString aspectRatio = QStringLiteral("auto");
  double blurIntensity = 20.0;
  double bgBlur = 0.0;
  QString genStyle = QStringLiteral("wavy-waves");
  std::int32_t genSeed = 1000;
  // Empty means the preset's own colours.
  QStringList genColors;
  QMap<QString, double> genParams;

  // Width over height of the canvas, or 0.0 when the canvas keeps the picture's own shape.
  double aspectRatioValue() const
  {
    if (aspectRatio == QLatin1String("auto")) return 0.0;
    const QStringList parts = aspectRatio.split(QLatin1Char(':'));
    if (parts.size() != 2) return 0.0;
    // QString::toDouble reads the C locale and accepts blanks around the number.
    const double w = parts.at(0).toDouble();
    const double h = parts.at(1).toDouble();
    // NaN and infinity fail these tests or are caught below, so they never reach a layout.
    if (!(w > 0.0) || !(h > 0.0)) return 0.0;
    const double r = w / h;
    return std::isfinite(r) ? r : 0.0;
  }
};

}  // namespace dravik::edit

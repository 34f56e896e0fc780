#pragma once

// What the background panel offers for generated backgrounds: the styles with their colour
// counts and default colours, the named colour schemes of each style, the swatch colours for
// editing one colour, and each style's sliders. Constant data.

#include <QList>
#include <QString>
#include <QStringList>

namespace dravik::colorbg {

struct ColorBgPreset {
  QString id;
  // Display names are fixed texts of the catalogue, not translated.
  QString label;
  int colorCount = 0;
  QStringList defaultColors;
};

struct ColorScheme {
  QString id;
  QString label;
  QStringList colors;
};

struct StyleParam {
  // Stored under this key in BackgroundSettings::genParams.
  QString key;
  QString label;
  double min = 0.0;
  double max = 0.0;
  double step = 0.0;
  double defaultValue = 0.0;
};

const QList<ColorBgPreset>& styles();
const ColorBgPreset* findStyle(const QString& id);
QList<ColorScheme> schemePresets(const QString& styleId);
const QStringList& swatchColors();
QList<StyleParam> styleParams(const QString& styleId);

}  // namespace dravik::colorbg

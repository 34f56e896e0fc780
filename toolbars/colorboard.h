#pragma once

#include "ui/kit/theme.h"

#include <QColor>
#include <QFrame>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dravik::ui {

class ColorAlphaBar;
class ColorChipRow;
class ColorHueBar;
class ColorPreview;
class ColorSvArea;
class EyedropperButton;

// The floating colour picker: saturation/value square, hue and opacity bars, before/after
// preview, hex field, eyedropper button and the user's palette. Hue, saturation, value and alpha
// are the only state; every text and painting derives from them.
class ColorBoard : public QFrame {
  Q_OBJECT
 public:
  explicit ColorBoard(QWidget* parent = nullptr);

  void setTheme(const Theme& theme);
  // Takes "#RRGGBB", "#AARRGGBB" or a colour name without emitting anything. asInitial also
  // makes it the before colour and starts from full opacity.
  void setColor(const QString& color, bool asInitial);
  QString currentHex() const;
  QString currentOpaqueHex() const;
  void placeNear(const QRect& anchor);
  void applyPickedColor(const QColor& color);
  void setEyedropperVisible(bool visible);

  ColorSvArea* svArea() const { return m_svArea; }
  ColorHueBar* hueBar() const { return m_hueBar; }
  ColorAlphaBar* alphaBar() const { return m_alphaBar; }
  QLineEdit* hexEdit() const { return m_hexEdit; }
  QLabel* alphaLabel() const { return m_alphaLabel; }
  ColorPreview* preview() const { return m_preview; }
  ColorChipRow* chipRow() const { return m_chipRow; }
  QLabel* emptyHint() const { return m_emptyHint; }
  QPushButton* resetButton() const { return m_resetButton; }
  EyedropperButton* eyedropperButton() const { return m_eyedropperButton; }

  // The pickers write these numbers and then report through controlChanged.
  double hue() const { return m_hue; }
  double saturation() const { return m_saturation; }
  double value() const { return m_value; }
  double alpha() const { return m_alpha; }
  bool isDark() const { return m_theme.dark; }
  // The current colour without its opacity.
  QColor opaqueColor() const;
  QColor initialColor() const { return m_initialColor; }
  void setHue(double hue) { m_hue = hue; }
  void setSaturationValue(double saturation, double value)
  {
    m_saturation = saturation;
    m_value = value;
  }
  void setAlpha(double alpha) { m_alpha = alpha; }
  void controlChanged(bool commit);

  static QString hexRgb(const QColor& color);

 signals:
  void eyedropperRequested();
  void colorChanged(QString hex);
  void colorCommitted(QString hex);
  void closeRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor currentColor() const;
  void setHsvFromColor(const QColor& color);
  void syncControls();
  void syncHexEdit();
  void refreshPalette();
  void applyStyle();

  Theme m_theme;
  double m_hue = 0;
  double m_saturation = 0;
  double m_value = 1.0;
  double m_alpha = 1.0;
  QColor m_initialColor;
  ColorSvArea* m_svArea = nullptr;
  ColorHueBar* m_hueBar = nullptr;
  ColorAlphaBar* m_alphaBar = nullptr;
  QLabel* m_alphaLabel = nullptr;
  ColorPreview* m_preview = nullptr;
  QLineEdit* m_hexEdit = nullptr;
  QLabel* m_paletteTitle = nullptr;
  ColorChipRow* m_chipRow = nullptr;
  QLabel* m_emptyHint = nullptr;
  QPushButton* m_resetButton = nullptr;
  EyedropperButton* m_eyedropperButton = nullptr;
};

}  // namespace dravik::ui

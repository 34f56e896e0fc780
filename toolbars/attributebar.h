#pragma once

#include "annotation/tooltype.h"
#include "ui/kit/theme.h"

#include <QColor>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <functional>

class QComboBox;
class QLayout;
class QLineEdit;

namespace dravik {
class AnnotationEditor;
}

namespace dravik::ui {

class ColorBoard;
class EyedropperLayer;
class MenuPanel;

// The settings of the current annotation tool, written straight into the annotation editor it
// was given. A panel width below 1 makes a floating horizontal strip (bar mode, as the capture
// overlay uses it); 1 or more makes a flowing panel of that width for a side panel.
class AttributeBar : public QFrame {
  Q_OBJECT
 public:
  // Cuts the size x size device-pixel patch of the screen centred on a point given in the
  // logical coordinates of the bar's top-level window.
  using ScreenSampler = std::function<QImage(const QPointF& point, int size)>;

  AttributeBar(AnnotationEditor* model, QWidget* parent, int panelWidth);
  ~AttributeBar() override;

  void setTheme(const Theme& theme);
  void setTool(ToolType tool);
  ToolType tool() const { return m_tool; }
  void refresh();
  void setPanelWidth(int width);
  int panelWidth() const { return m_panelWidth; }
  bool isPanelMode() const { return m_panelMode; }
  void setScreenSampler(ScreenSampler sampler);

  // The colour board popup and the running eyedropper, or null.
  ColorBoard* colorBoard() const;
  EyedropperLayer* eyedropperLayer() const;

 signals:
  void toolVariantChanged(dravik::ToolType tool);
  void attributesChanged();
  void previewChanged();

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // One choice of a segmented control.
  struct SegmentItem {
    QString label;
    int value = 0;
    QIcon icon;
    QString key;
  };

  void rebuild();
  void buildToolControls();
  void clearLayout();
  void toggleColorBoard();
  void closePopups();
  void positionColorBoard();
  void startEyedropper();
  void openEyedropper(QWidget* top, const ScreenSampler& sampler);
  void finishEyedropper(const QColor& color, bool picked);
  bool handleWatermarkBackspace(QLineEdit* edit);

  QWidget* makeSegmentTrack(const QList<SegmentItem>& items, int selected,
                            std::function<void(int)> onPick);
  QWidget* makeToggle(const QString& key, const QString& tooltip, const QIcon& icon, bool checked,
                      std::function<void(bool)> onToggle, const QString& text);
  QWidget* makeAttrSliderRow(const QString& glyphKey, const QString& tooltip, int min, int max,
                             int value, std::function<void(int)> onValue, bool commitOnRelease,
                             const QString& sliderColor);
  QWidget* makeHintPill(const QString& glyphKey, const QString& tooltip);
  void addSeparator();
  QComboBox* makeFontCombo();
  QWidget* makeSwatches();
  QWidget* makeThicknessCapsule();
  // twoRows: on a host too narrow for one line, the sliders and the font list go on a second.
  QWidget* makeWatermarkPanel(bool twoRows = false);
  // How wide a bar-mode bar may grow inside its host.
  int barRoom() const;
  QWidget* makeWidthRow();
  void pickColor(const QString& hex);
  void openTimeMenu(QWidget* anchor, QLineEdit* edit);
  QIcon glyph(const QString& key, int size) const;

  ScreenSampler m_screenSampler;
  QPointer<MenuPanel> m_timeMenu;
  QPointer<EyedropperLayer> m_eyedropperLayer;
  bool m_startingEyedropper = false;
  QPointer<ColorBoard> m_colorBoard;
  AnnotationEditor* m_model = nullptr;
  Theme m_theme;
  ToolType m_tool = ToolNone;
  QLayout* m_layout = nullptr;
  int m_panelWidth = 0;
  bool m_panelMode = false;
  bool m_appFilterInstalled = false;
};

}  // namespace dravik::ui

#pragma once

#include "core/longcaptureloss.h"
#include "core/settingsconfig.h"
#include "editor/editcanvas.h"
#include "ui/kit/retranslator.h"
#include "ui/kit/theme.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QStackedWidget;
class QTimer;

namespace dravik::ui {

class ActionButton;
class AttributeBar;
class BackgroundPanel;
class EditNoticeBar;
class GroupCard;
class PanelResizeHandle;
class RailIconButton;
class ShellBar;
class ShellHeadBar;
class ShellPanel;
class StudioCard;
class ToolTile;
class WindowChrome;

// The image editor's studio window: a shell bar with the output actions, a rail of four
// sections (annotate, crop, background, stitch) with their side-panel pages, and the edit canvas
// with a zoom pill and a status line. It never writes files or the clipboard: it renders the
// canvas's result and hands it out through its request signals.
class EditWindow : public QWidget {
  Q_OBJECT

 public:
  enum Section : int { Edit = 0, Crop = 1, Background = 2, Stitch = 3 };

  static constexpr int kDefaultPanelWidth = 304;
  static constexpr int kMinPanelWidth = 264;
  static constexpr int kMaxPanelWidth = 520;

  explicit EditWindow(const SettingsConfig& settings, QWidget* parent = nullptr);
  ~EditWindow() override;

  void openImage(const QImage& image);
  void openCapture(const QImage& source, const QRectF& rect, double pixelRatio,
                   const QString& annotations, const QString& counters);
  void applySettings(const SettingsConfig& settings);
  // Says above the picture what a scrolling capture could not join, until the user closes the
  // message or opens another picture; a whole capture says nothing.
  void setCaptureLoss(const LongCaptureLoss& loss);
  EditNoticeBar* noticeBar() const { return m_noticeBar; }
  void setSection(Section section);
  QWidget* sectionPanel(Section section) const;
  EditCanvas* canvas() const { return m_canvas; }
  Section section() const { return m_section; }
  bool sidebarExpanded() const { return m_sidebarExpanded; }
  int panelWidth() const { return m_panelWidth; }

 public slots:
  void addStitchImage(QImage image);

 signals:
  void markerSnapChanged(bool on);
  void copyRequested(QImage image);
  void saveRequested(QImage image);
  void pinRequested(QImage image, QRect globalRect);
  void cloudRequested(QImage image);
  void stitchCaptureRequested();
  void closed();
  void autosaveRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void buildUi();
  void buildShellBar();
  void buildSideHeader();
  void buildRail();
  QWidget* buildEditPanel();
  QWidget* buildCropPanel();
  QWidget* buildBackgroundPanel();
  QWidget* buildStitchPanel();
  void applyTheme();
  // Sets every text again in the current language, keeping the picture, its history and view.
  void retranslateUi();
  void syncRail();
  void applySidebarLayout();
  void setSidebarExpanded(bool on);
  void setPanelWidth(int width);
  void placeResizeHandle();
  void placeCanvasOverlays();
  void setStatusText(const QString& text);
  void updateUndoRedo();
  void scheduleAutosave();
  void copyImage();
  void saveImage();
  void uploadImage();
  void pinImage();
  void askToFlatten(const std::function<void()>& then);
  void importImageForStitch();
  void refreshBackgroundPanel();
  void regenerateBackground();
  void rebuildToolGrid();
  void relayoutToolGrid();
  void layoutStitchButtons();
  static int toolColumnsFor(int width);
  void updateStyleVisibility();
  void onToolChanged(ToolType tool);
  void onAnnotationActivated(ToolType tool);
  void onAttributesChanged();
  void onModeChanged();
  void confirmTransform(const QString& title, const QString& text,
                        const std::function<void()>& op);

  Retranslator m_texts{staticMetaObject};
  bool m_flattenPromptOpen = false;
  // The status line shows the picture's size (made again in a new language), not a notice.
  bool m_statusShowsSize = false;
  QTimer* m_autosaveTimer = nullptr;
  SettingsConfig m_settings;
  Theme m_theme;
  WindowChrome* m_chrome = nullptr;
  Section m_section = Edit;
  bool m_sectionApplied = false;
  EditCanvas* m_canvas = nullptr;
  EditNoticeBar* m_noticeBar = nullptr;
  LongCaptureLoss m_captureLoss;
  QStackedWidget* m_sectionStack = nullptr;
  QWidget* m_editPanel = nullptr;
  QWidget* m_cropPanel = nullptr;
  QWidget* m_backgroundHost = nullptr;
  BackgroundPanel* m_backgroundPanel = nullptr;
  QWidget* m_stitchPanel = nullptr;
  AttributeBar* m_attributeBar = nullptr;
  QList<ToolTile*> m_toolTiles;
  QWidget* m_toolGrid = nullptr;
  QList<RailIconButton*> m_railButtons;
  QLabel* m_styleTitle = nullptr;
  GroupCard* m_styleGroup = nullptr;
  QLabel* m_styleHint = nullptr;
  QGridLayout* m_rootLayout = nullptr;
  ShellBar* m_shellBar = nullptr;
  QLabel* m_shellTitle = nullptr;
  ShellHeadBar* m_sideHeader = nullptr;
  QLabel* m_sideHeaderTitle = nullptr;
  ShellPanel* m_rail = nullptr;
  ShellPanel* m_sidePanel = nullptr;
  PanelResizeHandle* m_resizeHandle = nullptr;
  int m_panelWidth = kDefaultPanelWidth;
  int m_toolColumns = 4;
  ActionButton* m_expandButton = nullptr;
  bool m_sidebarExpanded = true;
  QButtonGroup* m_ratioGroup = nullptr;
  ActionButton* m_undoButton = nullptr;
  ActionButton* m_redoButton = nullptr;
  ActionButton* m_moveButton = nullptr;
  QWidget* m_actionGroup = nullptr;
  QWidget* m_cropActions = nullptr;
  StudioCard* m_zoomPill = nullptr;
  QLabel* m_zoomLabel = nullptr;
  QLabel* m_statusLabel = nullptr;
  QLabel* m_stitchCountLabel = nullptr;
  QWidget* m_stitchButtons = nullptr;
  QList<QWidget*> m_outputButtons;
};

}  // namespace dravik::ui

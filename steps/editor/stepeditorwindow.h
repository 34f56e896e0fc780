#pragma once

#include "annotation/tooltype.h"
#include "cloud/busycard.h"
#include "core/settingsconfig.h"
#include "core/stepdoc.h"
#include "steps/exportitem.h"
#include "ui/kit/retranslator.h"
#include "ui/kit/theme.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QPointF>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTextCharFormat;
class QTextEdit;
class QThread;
class QTimer;
class QVBoxLayout;
class QGridLayout;

namespace dravik::ui {

class ActionButton;
class AttributeBar;
class CoverRow;
class EditCanvas;
class FmtColorButton;
class GroupCard;
class MenuPanel;
class PanelResizeHandle;
class ShellBar;
class ShellPanel;
class StepCoverPreview;
class StepListView;
class StepNotePreview;
class StepPreviewWindow;
class StudioCard;
class ToggleSwitch;
class ToolTile;
class WindowChrome;

// The editor of one step guide folder: the step list, the step picture with its annotation
// tools, the title and description of each step, the cover page, previews, imports and the
// exports. Every change is written back to doc.json 600 ms after the last edit; structural
// edits, texts and the guide title have their own undo history beside the canvas's.
class StepEditorWindow : public QWidget {
  Q_OBJECT

 public:
  enum ExportFormat : int { Html = 0, Pdf = 1, Markdown = 2, Docx = 3, Pptx = 4, Scorm = 5, Json = 6 };

  static constexpr int kMaxUndo = 30;
  static constexpr qint64 kCoalesceMs = 900;
  static constexpr int kAutosaveMs = 600;
  // Decoded step pictures kept around the current step; the others are read again on demand.
  static constexpr int kImageCacheSize = 8;
  // The side panel's width where its texts allow.
  static constexpr int kSidePanelWidth = 304;
  static constexpr int kListWidth = 312;

  StepEditorWindow(const SettingsConfig& settings, QWidget* parent = nullptr);
  ~StepEditorWindow() override;

  void applySettings(const SettingsConfig& settings);

  // Guide.
  bool openDocument(const QString& folder, QString* error = nullptr);
  const steps::StepDoc& document() const { return m_doc; }
  QString documentPath() const { return m_docDir; }
  const Theme& theme() const { return m_theme; }
  int currentIndex() const { return m_currentIndex; }
  const steps::StepItem* stepAt(int index) const;
  int indexOfStep(const QString& id) const;

  // Step operations.
  void selectStep(int index);
  void insertStep(int afterIndex, int calloutKind);
  bool insertImageStep(const QImage& image, const QString& title);
  void duplicateStep(int index);
  void deleteStep(const QString& id);
  void moveStep(int from, int to);
  // The step list's drag order; a list that is not a reordering of the guide's steps is refused.
  bool reorderSteps(const QStringList& ids);
  void setSubStep(const QString& id, bool sub);
  void setStepHidden(const QString& id, bool hidden);
  void setCallout(const QString& id, int kind);
  void setStepText(int index, const QString& title, const QString& desc);
  void setDocumentTitle(const QString& title);
  int importSteps(const QString& sourceFolder, const QStringList& ids, int afterIndex);
  int applyMosaicToAllSteps(int* stepsChanged = nullptr);
  bool setCover(const steps::GuideCover& cover, const QImage& logo, bool logoChanged);
  void showCover();
  bool isCoverShown() const { return m_coverShown; }
  void setStepListVisible(bool visible);
  void pasteClipboardImage();
  // The side panel's picture commands.
  void beginCrop();
  void resetClickMarker();
  void insertImageFile(const QString& path);

  bool undo();
  bool redo();
  bool canUndo() const { return !m_undoStack.isEmpty(); }
  bool canRedo() const { return !m_redoStack.isEmpty(); }
  int undoDepth() const { return int(m_undoStack.size()); }
  bool saveNow();
  bool isSavePending() const;

  // Export, preview, import.
  void promptExport(int format, QWidget* anchor = nullptr);
  // Starts writing the guide on a worker thread behind the busy card. False, with the reason
  // in `error` (empty while another export runs), when it cannot start; otherwise the outcome
  // arrives through exportFinished (and a success through exported as well).
  bool startExport(int format, const QString& path, QString* error = nullptr,
                   QWidget* anchor = nullptr);
  void setOpenAfterExport(bool open) { m_openAfterExport = open; }
  bool isExporting() const { return m_exporting; }
  BusyCard* exportCard() const { return m_exportCard; }
  void cancelExport();
  // The share of the pictures composed so far, 0 to below 1.
  double exportProgress() const;
  StepPreviewWindow* openPreview();
  void promptImport();
  // The visible steps as exported; `lazy` leaves each picture to be composed when asked for.
  QList<steps::ExportItem> exportItems(bool lazy = false);
  steps::ExportOptions buildExportOptions() const;
  static steps::ExportOptions buildExportOptions(const steps::StepDoc& doc, const QString& dir);

  // Text panel.
  void setTextPanelExpanded(bool expanded);
  void setTextPanelShown(bool shown) { setTextPanelExpanded(shown); }
  bool isTextPanelExpanded() const { return m_textPanelExpanded; }
  void setTextPanelHeight(int height);
  int textPanelHeight() const { return m_textPanelHeight; }
  void toggleBold();
  void toggleItalic();
  void toggleStrikeOut();
  void toggleList(bool numbered);
  void insertLink();
  // The link step after the prompt: what an answer does to the description.
  void applyLinkAnswer(const QString& answer);
  void pickTextColor();
  void pickBackgroundColor();
  void applyTextColor(const QString& colour, bool background);
  void clearFormat();
  void undoEdit();
  void redoEdit();

  // Seams for tests and the showcase.
  EditCanvas* canvas() const { return m_canvas; }
  StepListView* stepList() const { return m_list; }
  QLineEdit* titleEdit() const { return m_stepTitle; }
  QTextEdit* descriptionEdit() const { return m_stepDesc; }
  QLineEdit* documentTitleEdit() const { return m_docTitle; }
  QString toastText() const;
  QString placeholderText() const;
  QWidget* centrePage() const;
  StepNotePreview* notePreview() const { return m_notePreview; }
  StepCoverPreview* coverPreview() const { return m_coverPreview; }
  QWidget* coverPanel() const { return m_coverPanel; }
  void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
  int cachedImageCount() const { return int(m_imageOrder.size()); }
  QPixmap thumbnailFor(const QString& id);

 signals:
  void exported(QString path);
  // Every started export ends here once: cancelled exports with ok false and an empty error.
  void exportFinished(QString path, bool ok, QString error);
  void documentClosed(QString path);
  // After every successful save, so that lists of guides show the new title and step count.
  void documentSaved(QString path);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class ExportInputGuard;

  // Building.
  void buildTopBar(QVBoxLayout* column);
  QWidget* buildListCard();
  QWidget* buildCenter();
  QWidget* buildSidePanel();
  QWidget* buildCoverPanel();
  void connectCanvas();
  void rebuildToolTiles();
  void updateToolSections();
  void applyTheme();
  // Sets every text again in the current language, keeping the guide, its undo histories, the
  // step shown and what is typed.
  void retranslateUi();
  void fitPanels();
  void setExportMenuItems();
  void setAddMenuItems();

  // Document spine.
  steps::StepItem* mutableStep(int index);
  void commitCanvas();
  void loadStep(int index);
  void reselect(const QString& id);
  void refreshStepList(const QString& selectId);
  void pushUndo(const QString& key);
  void restoreSnapshot(const QByteArray& snapshot);
  QByteArray snapshot() const;
  void scheduleSave();
  void queueThumbnail(const QString& id, int delayMs);
  void renderNextThumbnail();
  QImage stepImage(const QString& name);
  void cacheImage(const QString& name, const QImage& image);
  QSize imageSize(const QString& name) const;
  QString nextImageName();
  void showToast(const QString& text);
  void updateActions();
  void leaveCover();
  void refreshCoverPreview();
  void syncCoverPanel();
  void placeCanvasOverlays();
  qint64 now() const;

  // Image tools.
  void confirmCrop();
  void adoptCanvasImage();

  // Texts.
  void loadStepTexts();
  void setTextPlaceholders();
  // What the centre shows when there is no step, or its picture is missing.
  QString hintText() const;
  void setCountText();
  void setTextToggleTip();
  void commitStepTexts();
  void refreshNotePreview();
  void mergeDescriptionFormat(const QTextCharFormat& format);
  void syncFormatButtons();
  QWidget* focusedTextEditor() const;
  void updateEditUndoButtons();
  void applyTextPanelHeight();
  void placeTextPanelHandle();

  // Export.
  steps::ExportItem exportItemFor(const steps::StepItem& step, int number, int subNumber,
                                  bool lazy);
  void finishExport();
  // Cancels a running export and waits for its thread; for the window's end.
  void abandonExport();

  Retranslator m_texts{staticMetaObject};
  SettingsConfig m_settings;
  Theme m_theme;
  WindowChrome* m_chrome = nullptr;
  steps::StepDoc m_doc;
  QString m_docDir;
  int m_currentIndex = -1;
  bool m_loading = false;
  QHash<QString, QImage> m_imageCache;
  QStringList m_imageOrder;  // least recently used first
  int m_lastImageNumber = 0;
  QList<QByteArray> m_undoStack;
  QList<QByteArray> m_redoStack;
  QString m_lastSnapshotKey;
  qint64 m_lastSnapshotTime = 0;
  QTimer* m_autosaveTimer = nullptr;
  QTimer* m_thumbnailTimer = nullptr;
  QTimer* m_refreshTimer = nullptr;
  QStringList m_pendingThumbnails;
  bool m_coverShown = false;
  bool m_textPanelExpanded = true;
  int m_textPanelHeight = 168;
  QPointF m_cropOffset;
  bool m_cropping = false;
  bool m_exporting = false;
  bool m_openAfterExport = true;
  bool m_closeAfterExport = false;
  QString m_openAfterExportFolder;
  bool m_saveFailed = false;
  QPointer<BusyCard> m_exportCard;
  struct ExportJob;
  std::shared_ptr<ExportJob> m_exportJob;
  QThread* m_exportThread = nullptr;
  QObject* m_exportGuard = nullptr;
  std::function<qint64()> m_clock;
  QPointer<StepPreviewWindow> m_preview;

  // Widgets.
  EditCanvas* m_canvas = nullptr;
  ShellBar* m_topBar = nullptr;
  ShellPanel* m_listCard = nullptr;
  ShellBar* m_listHeader = nullptr;
  ShellPanel* m_sideCard = nullptr;
  QStackedWidget* m_centreStack = nullptr;
  QStackedWidget* m_sideStack = nullptr;
  QWidget* m_sidePanel = nullptr;
  QWidget* m_coverPanel = nullptr;
  StepNotePreview* m_notePreview = nullptr;
  StepCoverPreview* m_coverPreview = nullptr;
  QLabel* m_hintPage = nullptr;
  MenuPanel* m_exportMenu = nullptr;
  MenuPanel* m_addMenu = nullptr;
  CoverRow* m_coverRow = nullptr;
  ShellPanel* m_textPanel = nullptr;
  QWidget* m_textContent = nullptr;
  ActionButton* m_textToggle = nullptr;
  PanelResizeHandle* m_textHandle = nullptr;
  StepListView* m_list = nullptr;
  QLineEdit* m_docTitle = nullptr;
  QLabel* m_countLabel = nullptr;
  QLineEdit* m_stepTitle = nullptr;
  QTextEdit* m_stepDesc = nullptr;
  AttributeBar* m_attributeBar = nullptr;
  QWidget* m_toolGrid = nullptr;
  QGridLayout* m_toolGridLayout = nullptr;
  QList<ToolTile*> m_toolTiles;
  QWidget* m_styleHeading = nullptr;
  GroupCard* m_styleCard = nullptr;
  QWidget* m_editGroup = nullptr;
  QWidget* m_cropGroup = nullptr;
  ActionButton* m_showListButton = nullptr;
  QWidget* m_listSpacer = nullptr;
  ActionButton* m_undoButton = nullptr;
  ActionButton* m_redoButton = nullptr;
  ActionButton* m_stepUndoButton = nullptr;
  ActionButton* m_stepRedoButton = nullptr;
  ActionButton* m_exportButton = nullptr;
  ActionButton* m_addButton = nullptr;
  QList<ActionButton*> m_formatButtons;  // bold, italic, strike, bullet, numbered, link
  FmtColorButton* m_textColorButton = nullptr;
  FmtColorButton* m_backgroundButton = nullptr;
  ActionButton* m_cropButton = nullptr;
  ActionButton* m_resetButton = nullptr;
  ActionButton* m_mosaicButton = nullptr;
  StudioCard* m_zoomPill = nullptr;
  QLabel* m_zoomLabel = nullptr;
  QLabel* m_toast = nullptr;
  ToggleSwitch* m_coverSwitch = nullptr;
  QLineEdit* m_coverSubtitle = nullptr;
  QLineEdit* m_coverAuthor = nullptr;
  QLineEdit* m_coverDate = nullptr;
  QList<QWidget*> m_swatches;
  QLabel* m_logoPreview = nullptr;
};

}  // namespace dravik::ui

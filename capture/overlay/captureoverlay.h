#pragma once

#include "annotation/annotationeditor.h"
#include "annotation/eraserbridge.h"
#include "annotation/mosaiccache.h"
#include "annotation/wheelaccumulator.h"
#include "capture/overlay/overlayresult.h"
#include "capture/overlay/overlaytextline.h"
#include "capture/overlay/paintsnapshot.h"
#include "capture/overlay/regiondetector.h"
#include "capture/overlay/stitchpreviewrect.h"
#include "capture/stitch/longcapturestitcher.h"
#include "capture/stitch/wheelwatch.h"
#include "core/captureddisplay.h"
#include "core/recordprefs.h"
#include "core/settingsconfig.h"
#include "record/recordrequest.h"
#include "ui/kit/theme.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QImage>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QTimer;
class QWindow;

namespace dravik::platform {
class IInputMonitor;
}

namespace dravik {
class TextShape;
class SequenceShape;
}  // namespace dravik

namespace dravik::ui {

class ElementProbe;
class ToolbarWidget;
class ToolbarConfigDialog;
class ToolGuideBubble;
class OcrPanel;
class AttributeBar;
class LongCaptureToolbar;

// A recognition answer as the overlay reads it: success, error text and lines in pixels of the
// recognised crop.
struct OcrAnswer {
  bool ok = false;
  QString error;
  QList<QPair<QRect, QString>> lines;
};

class OutlinedTextEdit;
class RecordPanel;

// The full-screen window over one frozen display: the user picks a region by dragging or by
// snapping to a window, an element or a rectangle found in the pixels, annotates it in place,
// reads colours, recognises text, and hands the result on by signals. It never saves, copies,
// uploads or closes anything itself.
class CaptureOverlay : public QWidget {
  Q_OBJECT

 public:
  CaptureOverlay(const platform::CapturedDisplay& display, const SettingsConfig& settings,
                 QWidget* parent = nullptr);
  ~CaptureOverlay() override;

  // An overlay made ahead of the capture, with an empty display, takes its frozen screen here
  // before it is first shown: the same as constructing it with that display.
  void setCapturedDisplay(const platform::CapturedDisplay& display);

  // Session and settings.
  void applySettings(const SettingsConfig& settings);
  void selectRegion(const QRectF& rect);
  // keepRecordSelection: a new drag while choosing a recording region starts a new region,
  // it does not leave that mode.
  void resetSession(bool keepRecordSelection = false);
  void setTool(ToolType tool);
  void setWindows(const QList<platform::WindowInfo>& windows, ElementProbe* probe);
  // Where the pointer is (global coordinates) before it first moves: the magnifier and the
  // colour readout are then part of the first paint.
  void setPointerPosition(const QPoint& global);
  std::optional<platform::WindowInfo> windowForSelection() const;
  OverlayResult result() const;
  void setScreenImage(const OverlayResult& r);
  QImage outputImage() const;
  QRect globalSelectionRect() const;
  int displayIndex() const { return m_display.id; }
  void setRecordPrefs(const record::RecordPrefs& prefs);
  void setMicAvailable(bool available);
  void setCameraAvailable(bool available);
  void setSoundAvailability(bool soundServer, bool systemSound);
  void beginRecordSelection();
  void setToolbarsHidden(bool hidden);
  void setAutoLongCapture(bool on) { m_autoLongCapture = on; }
  void setAutoOcr(bool on) { m_autoOcr = on; }
  bool pendingLongCapture() const { return m_autoLongCapture; }
  bool pendingOcr() const { return m_autoOcr; }
  void setClickThroughHandler(std::function<void(QWindow*, bool)> handler)
  {
    m_clickThroughHandler = std::move(handler);
  }

  // Scrolling capture.
  // The desktop's input monitor, which counts the wheel's notches while a scrolling capture
  // runs; without one the frames are the only witness of the motion. Not owned.
  void setWheelMonitor(platform::IInputMonitor* monitor);
  bool startLongCapture();
  void addLongCaptureFrame(const platform::CapturedDisplay& frame);
  void finishLongCapture(bool keep);
  // A key the program holds as a global key while a scrolling capture runs, so that it works
  // whichever window has the focus: it does what it does on the long-capture bar, which has the
  // keys when nothing else took them. False for other keys and once the capture has ended, so
  // that one press seen twice ends it once.
  bool longCaptureKey(int qtKey);
  // Null when the region leaves no room for a preview outside it.
  StitchPreviewRect stitchPreviewRect() const;
  // The least height above the region worth showing a preview in.
  static constexpr double kMinPreviewAbove = 48;
  QRect longCaptureBarGeometry() const;
  bool hasStitchedImage() const { return !m_stitchedImage.isNull(); }
  // The picture a kept scrolling capture stitched; null before one finished.
  const QImage& stitchedImage() const { return m_stitchedImage; }
  // What the kept scrolling capture could not join; whole when none was kept.
  LongCaptureLoss stitchLoss() const { return m_stitchLoss; }
  // Frames handed to the stitcher since the scrolling capture started.
  int longCaptureFrameCount() const { return m_longCaptureFrames; }
  // What the wheel did before the newest frame, as handed to the stitcher with it.
  LongCaptureStitcher::WheelSince lastFrameWheel() const { return m_lastFrameWheel; }
  bool longCaptureActive() const { return m_longCaptureActive; }
  // The current screenshot has reached the screen at least once.
  bool painted() const { return !m_firstPaintPending; }

  // Output actions, also reached by keys and the tool row.
  void copyAction();
  void saveAction();
  void pinAction();
  void cloudAction();
  void undoRedo(bool undo);
  void runOcr();
  void leaveOcrMode();
  void copyOcrText();

  // Read access for the application, self-test flows and tests.
  QRectF selection() const { return m_selection; }
  int mode() const { return m_mode; }
  QRectF snapTarget() const { return m_snapTarget; }
  QList<QRectF> snapCandidates() const { return m_snapCandidates; }
  QString colorFormat() const { return m_colorFormat; }
  QString toast() const { return m_toast; }
  bool ocrMode() const { return m_ocrMode; }
  bool ocrBusy() const { return m_ocrBusy; }
  QMap<int, QPair<int, int>> ocrSelection() const { return m_ocrSelection; }
  QRectF ocrLineRect(int i) const;
  QString ocrLineText(int i) const;
  double ocrCharX(int line, int k) const;
  bool recordSelecting() const { return m_recordSelecting; }
  const AnnotationEditor& editor() const { return m_editor; }
  AnnotationEditor& editor() { return m_editor; }
  ToolbarWidget* toolbar() const { return m_toolbar; }
  AttributeBar* attributeBar() const { return m_attributeBar; }
  OcrPanel* ocrPanel() const { return m_ocrPanel; }
  ToolGuideBubble* toolGuide() const { return m_toolGuide; }
  // A window of its own; the application prepares it as a tool window that takes no focus.
  LongCaptureToolbar* longCaptureToolbar() const { return m_longCaptureBar; }
  // The see-through veil over the screen while a scrolling capture runs; null otherwise.
  QWidget* longCaptureVeil() const { return m_longCaptureVeil; }
  // The "scroll now" hint beside the region until the page first moves; empty otherwise.
  QRectF longCaptureHintRect() const;
  QString longCaptureHintText() const;
  // The mark beside the region that rows are being lost while the capture runs; empty while
  // every frame joins.
  QRectF longCaptureLossRect() const;
  QString longCaptureLossText() const;
  // Whether the desktop blends translucent windows (a compositing manager runs); asked of the
  // display server when a scrolling capture starts, unless set here.
  void setDesktopComposited(bool on) { m_compositedOverride = on; }
  OutlinedTextEdit* inlineField() const { return m_inlineField; }
  RecordPanel* recordPanel() const { return m_recordPanel; }
  bool magnifierVisible() const;
  QRectF magnifierRect() const;
  // The colour readout's key hint as drawn: the font shrinks (to 10 px at least) to fit its
  // room, and the text is cut with "…" only when it still does not.
  static QString colorReadoutHint(QFont* font);
  // Whether the box would lie over one of the overlay's visible bars or panels.
  bool coversPanel(const QRectF& box) const;
  QColor colorAt(const QPointF& pos) const;
  QString colorText(const QColor& c) const;
  QRectF sizeLabelRect() const;
  QRectF toastRect() const;
  QRectF helpPanelRect() const;
  PaintSnapshot paintSnapshot() const;
  QRegion dirtyRegion() const;
  void showToast(const QString& text);
  // Feeds recognised lines as if the recognition service had answered; used by tests.
  void applyOcrResult(const QRectF& rect, double scale, const OcrAnswer& answer);
  // Feeds the marker's snap lines as if their recognition had answered; used by tests.
  void applySnapLineResult(const QRectF& rect, double scale, const OcrAnswer& answer);

 signals:
  void selectionStarted();
  void copyRequested(QImage image);
  void saveRequested(QImage image);
  void pinRequested(QImage image, QRect globalRect);
  void cloudRequested(QImage image);
  void closeRequested();
  void colorCopied(QString text);
  void historyNavigate(int delta);
  void editRequested(QImage image);
  void regionPicked(QImage image);
  void regionRectPicked(QRect globalRect);
  void longCaptureStarted();
  void longCaptureFinished();
  void recordRequested(dravik::record::RecordRequest request);
  // The recording panel came up: a recording may be asked for any moment now.
  void recordSelectionStarted();
  void recordPrefsChanged(dravik::record::RecordPrefs prefs);
  void recordMicRequested();
  void recordCameraRequested();
  void toolbarConfigChanged(QString json);
  void toolGuideDismissed();
  void markerSnapChanged(bool on);
  // The end of the first paint since construction or since the screenshot was replaced.
  void firstPainted();

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A line of text centred on the scrolling region, above it or else below it and its bar;
  // empty where neither has room.
  QRectF lineBesideLongCaptureRegion(const QString& text) const;
  bool hasSelection() const { return m_selection.width() > 0 && m_selection.height() > 0; }
  double imageDpr() const;
  QRectF overlayRect() const { return QRectF(0, 0, width(), height()); }
  QRectF clampToOverlay(const QRectF& rect) const;
  QPointF clampPointToOverlay(const QPointF& p) const;

  // Construction helpers and images.
  void resetImageCaches();
  bool canBlitDevicePixels() const;

  // Pointer (selection, snapping, annotation).
  void beginNewSelection(const QPointF& point);
  void annotationPress(const QPointF& point);
  void annotationRelease(const QPointF& point);
  void pickSnapTarget();
  // Region-pick mode: hands the selection to whoever asked for a region.
  void finishRegionPick();
  void updateHoverSnap(const QPointF& point);
  void rebuildSnapCandidates(bool resetTarget);
  void clearHoverSnap();
  void setSnapTarget(const QRectF& r);
  void stepSnapAnimation();
  void onProbeReady(QPointF global, qint64 pid, QList<QRectF> chain);
  void refreshCursor(const QPointF& point);
  void setCursorShape(int shape);

  // Keys and wheel.
  bool handleKeyBindings(QKeyEvent* event);
  void stepSnapCandidates(int n);
  void queueWheelSteps(double v);
  void applyQueuedWheelSteps();
  void toggleWindowSnap();
  void adjustToolByWheel(int steps);
  void deleteSelectedShape();

  // Panels and actions.
  void layoutPanels();
  void retranslateUi();
  void syncToolbars();
  void onToolSelected(ToolType t);
  void onToolAction(ToolType action);
  void leaveRecordSelection();
  void placeRecordPanel();
  void updateRecordSizeText();
  void toggleRecordFullscreen();
  void startRecording(record::RecordKind kind, record::RecordMode mode);
  void maybeStartPendingLongCapture();
  void maybeRunPendingOcr();
  bool outputAllowed();
  void setClickThrough(bool on);
  void recomposePreview();
  void updateLongCaptureMask();
  void placeLongCaptureBar();
  void onLongCaptureBarAction(int action);
  void onAttributesChanged();

  // Smart erase.
  void pushSmartEraseRegions();
  bool smartErasePending();
  void syncSmartErase();
  void onSmartEraseTick();

  // Painting.
  void scheduleRepaint();
  void paintUndimmed(QPainter& painter, const QRectF& rect);
  void paintSelectionFrame(QPainter& painter);
  void paintSizeLabel(QPainter& painter);
  void paintToast(QPainter& painter);
  void paintMagnifier(QPainter& painter);
  void paintHelpPanel(QPainter& painter);
  void paintLongCapture(QPainter& painter);
  void paintOcrLayer(QPainter& painter);
  using HelpRows = QList<QPair<QString, QString>>;
  HelpRows helpToolRows() const;
  HelpRows helpModeRows() const;
  qint32 helpKey() const;

  // Text recognition.
  int ocrLineAt(const QPointF& p) const;
  QList<double> ocrCharEdges(int line) const;
  QPair<int, int> ocrHitChar(const QPointF& p) const;
  QMap<int, QPair<int, int>> ocrRangesForLines(const QList<int>& lines) const;
  void setOcrSelection(const QMap<int, QPair<int, int>>& map, bool notifyPanel, bool scrollPanel);
  void selectOcrLines(const QList<int>& lines, bool scrollPanel);
  void placeOcrPanel();
  void fitToolbarWidth();
  void openToolbarConfig();
  void applyToolbarConfig(const QString& json);
  void closeToolbarConfig();
  void updateToolGuideBubble();
  void dismissToolGuide();
  void ocrPointerMove(const QPointF& p);
  void ocrPointerRelease();

  // Marker snap lines.
  void ensureSnapLines();
  void syncMarkerSnap();

  // Inline text editing.
  void beginTextEdit(TextShape* shape);
  void beginCaptionEdit(SequenceShape* badge);
  void commitInlineText(bool keepSelected = false);
  void commitCaption();
  void cancelInlineText();
  void layoutInlineField();
  void layoutCaptionField();
  void setInlineFieldColor(const QColor& color);
  bool inlineEditing() const { return m_editText != nullptr || m_editCaption != nullptr; }

  bool m_autoLongCapture = false;
  bool m_autoOcr = false;
  platform::DisplayInfo m_display;
  SettingsConfig m_settings;
  Theme m_theme;
  QImage m_screenImage;
  QImage m_premultipliedScreen;
  QImage m_screenView;
  PaintSnapshot m_lastPainted;
  bool m_paintedOnce = false;
  bool m_firstPaintPending = true;
  std::unique_ptr<MosaicCache> m_mosaicCache;
  EraserPtr m_smartEraser;
  AnnotationEditor m_editor;
  QTimer* m_smartEraseTimer = nullptr;
  bool m_smartEraseDirty = false;
  LongCaptureStitcher m_stitcher;
  bool m_longCaptureActive = false;
  bool m_sizeLimitShown = false;
  bool m_lossShown = false;
  int m_longCaptureFrames = 0;
  LongCaptureLoss m_stitchLoss;
  QPointer<platform::IInputMonitor> m_wheelMonitor;
  bool m_wheelKnown = false;
  LongCaptureStitcher::WheelSince m_lastFrameWheel;
  WheelWatch m_wheelWatch;
  QImage m_latestFrame;
  QImage m_composedImage;
  QImage m_stitchedImage;
  bool m_stitchFailed = false;
  QRectF m_longCaptureRegion;
  LongCaptureToolbar* m_longCaptureBar = nullptr;
  std::function<void(QWindow*, bool)> m_clickThroughHandler;
  bool m_recordSelecting = false;
  bool m_recordFullscreen = false;
  QRectF m_savedSelection;
  RecordPanel* m_recordPanel = nullptr;
  bool m_barMoved = false;
  QTimer* m_longCaptureTimer = nullptr;
  QWidget* m_longCaptureVeil = nullptr;
  // Without a compositing manager a translucent window shows black: the veil then covers only
  // what it draws and leaves the desktop undimmed.
  bool m_veilBlends = true;
  std::optional<bool> m_compositedOverride;
  QTimer* m_toastTimer = nullptr;
  QString m_toast;
  int m_cursorShape = Qt::CrossCursor;
  QCursor m_brushCursor;
  QString m_brushCursorKey;
  RegionDetector m_regionDetector;
  QList<QRectF> m_snapCandidates;
  QRectF m_snapTarget;
  QRectF m_snapShown;
  QTimer* m_snapTimer = nullptr;
  QElapsedTimer m_snapClock;
  QList<QRectF> m_imageCandidates;
  std::optional<QRectF> m_windowUnderPointer;
  qint64 m_windowPid = 0;
  QPointF m_lastGlobalPointer;
  QList<QRectF> m_elementChain;
  QList<platform::WindowInfo> m_windows;
  QPointer<ElementProbe> m_probe;
  bool m_probeAvailable = false;
  QPointF m_lastProbePoint{-1e9, -1e9};
  QPointF m_probePointer;
  bool m_probePending = false;
  QElapsedTimer m_probeClock;
  // Set while a hover move keeps the element boxes on offer until the probe answers.
  bool m_snapRebuildDeferred = false;
  // A Shift press with no other key since; its release switches the colour readout's format.
  bool m_shiftAlone = false;
  QElapsedTimer m_deferClock;
  double m_wheelSteps = 0;
  QTimer* m_wheelTimer = nullptr;
  QRectF m_selection;
  int m_mode = 0;
  QPointF m_pressPoint;
  QRectF m_pressSelection;
  int m_activeHandle = -1;
  QPointF m_lastPointer;
  bool m_pointerInside = false;
  bool m_shiftHeld = false;
  WheelAccumulator m_shiftWheel;
  WheelAccumulator m_wheel;
  QString m_colorFormat = QStringLiteral("hex");
  qint64 m_shapeCountAtPress = 0;
  ToolbarWidget* m_toolbar = nullptr;
  AttributeBar* m_attributeBar = nullptr;
  bool m_toolbarDragged = false;
  QPoint m_toolbarPos;
  bool m_toolbarsHidden = false;

  bool m_ocrBusy = false;
  bool m_ocrMode = false;
  QList<OverlayTextLine> m_ocrLines;
  QMap<int, QPair<int, int>> m_ocrSelection;
  bool m_ocrPressed = false;
  bool m_ocrDragging = false;
  bool m_ocrAdditive = false;
  QPointF m_ocrPressPoint;
  QMap<int, QPair<int, int>> m_ocrBaseSelection;
  QPair<int, int> m_ocrAnchor{-1, 0};
  quint64 m_ocrGeneration = 0;
  QRectF m_ocrRect;  // the region of the newest recognition request
  int m_ocrHoverLine = -1;
  bool m_ocrSelectionFromPanel = false;
  OcrPanel* m_ocrPanel = nullptr;
  ToolbarConfigDialog* m_toolbarConfigDialog = nullptr;
  ToolGuideBubble* m_toolGuide = nullptr;

  QRectF m_snapLinesRect;
  QList<QRectF> m_snapLines;
  bool m_snapLinesBusy = false;
  QRectF m_snapLinesPendingRect;
  quint64 m_snapLinesRequest = 0;
  quint64 m_imageGeneration = 0;

  bool m_toolbarCompact = false;
  QString m_toolbarCompactKey;

  OutlinedTextEdit* m_inlineField = nullptr;
  TextShape* m_editText = nullptr;
  SequenceShape* m_editCaption = nullptr;
  qint64 m_editRevision = 0;
  // The text shape's width before an input method's composition widened it; -1 when none.
  double m_savedWidth = -1.0;
};

}  // namespace dravik::ui

/*
 * Runs a screenshot session on one display: it shows the frozen screen, keeps the selected region
 * and hands on the annotated crop through signals. The constructor builds the child bars and
 * panels hidden and wires them up; changes of selection, tool or settings then go through
 * layoutPanels, which decides what is visible and where. Shapes and undo history live in m_editor,
 * and syncToolbars brings the bars in line with it. Selection and pointer are in overlay
 * coordinates: imageDpr leads to screenshot pixels, the display's top left to global ones.
 * Replacing m_screenImage calls for resetImageCaches and a new MosaicCache.
 */
#include "capture/overlay/captureoverlay.h"

#include "annotation/annotationrender.h"
#include "annotation/smarteraseshape.h"
#include "annotation/textshape.h"
#include "capture/overlay/elementprobe.h"
#include "capture/overlay/selectiongeometry.h"
#include "ocr/ocrpanel.h"
#include "platform/ielementdetector.h"
#include "platform/iinputmonitor.h"
#include "record/recordpanel.h"
#include "toolbars/attributebar.h"
#include "toolbars/longcapturetoolbar.h"
#include "toolbars/toolbarconfigdialog.h"
#include "toolbars/toolbaritem.h"
#include "toolbars/toolbarwidget.h"
#include "toolbars/toolguidebubble.h"
#include "toolbars/tooltitles.h"
#include "ui/kit/outlinedtextedit.h"
#include "ui/kit/painthelpers.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcOverlay, "dravik.capture")

namespace dravik::ui {
CaptureOverlay::CaptureOverlay(const platform::CapturedDisplay& display,
                               const SettingsConfig& settings, QWidget* parent)
    : QWidget(parent), m_display(display), m_settings(settings), m_screenImage(display.image)
{
  qRegisterMetaType<record::RecordRequest>("dravik::record::RecordRequest");
  qRegisterMetaType<record::RecordPrefs>("dravik::record::RecordPrefs");
  // The screenshot is never written to, so the cache shares its pixels; the eraser converts a
  // copy of its own, which is made only once a smart-erase box exists.
  m_mosaicCache = std::make_unique<MosaicCache>(m_screenImage);

  setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Window);
  // Opaque: the frozen screen covers every pixel, and an opaque window is mapped and exposed
  // sooner than one with an alpha channel. Only the scrolling capture needs to see through, and
  // it opens a veil window of its own.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::CrossCursor);
  setGeometry(m_display.geometry);
  setWindowTitle(QStringLiteral("Dravik"));

  resetImageCaches();
  m_colorFormat = m_settings.colorFormat;
  m_theme = themeFromSetting(m_settings.theme);
  m_editor.setSmartMarker(m_settings.markerSnapText);

  m_toolbar = new ToolbarWidget(this);
  m_toolbar->setTheme(m_theme);
  m_attributeBar = new AttributeBar(&m_editor, this, 0);
  m_attributeBar->setTheme(m_theme);
  // The point comes in overlay coordinates and is scaled to a screenshot pixel: at a ratio of 2,
  // (10.6, 4) reads pixel (21, 8). The n by n patch is centred on that pixel and may reach past
  // the image edge, where QImage::copy fills in zeros; a centre outside the image gives a null
  // image.
  m_attributeBar->setScreenSampler([this](const QPointF& point, int n) -> QImage {
    const double r = imageDpr();
    const QPoint px(int(std::floor(point.x() * r)), int(std::floor(point.y() * r)));
    if (!m_screenImage.rect().contains(px)) return QImage();
    return m_screenImage.copy(px.x() - n / 2, px.y() - n / 2, n, n)
        .convertToFormat(QImage::Format_ARGB32);
  });
  m_toolbar->setShowText(m_settings.showToolbarText);
  m_toolbar->setItems(toolbar::parseItems(m_settings.toolbarConfig));
  m_toolbar->hide();
  m_attributeBar->hide();

  m_longCaptureBar = new LongCaptureToolbar(this);
  m_longCaptureBar->setTheme(m_theme);
  m_longCaptureBar->setShowText(m_settings.showToolbarText);
  m_longCaptureBar->hide();
  connect(m_longCaptureBar, &LongCaptureToolbar::actionTriggered, this,
          [this](LongCaptureToolbar::Action a) { onLongCaptureBarAction(int(a)); });
  // The mask depends on where the bar lies, so while a scrolling capture runs it has to be rebuilt
  // with each move.
  connect(m_longCaptureBar, &LongCaptureToolbar::moved, this, [this] {
    m_barMoved = true;
    if (m_longCaptureActive) updateLongCaptureMask();
    scheduleRepaint();
  });

  m_recordPanel = new RecordPanel(this);
  m_recordPanel->setTheme(m_theme);
  m_recordPanel->hide();
  connect(m_recordPanel, &RecordPanel::closeRequested, this,
          &CaptureOverlay::leaveRecordSelection);
  connect(m_recordPanel, &RecordPanel::fullscreenToggled, this,
          &CaptureOverlay::toggleRecordFullscreen);
  connect(m_recordPanel, &RecordPanel::prefsChanged, this,
          [this] { emit recordPrefsChanged(m_recordPanel->prefs()); });
  connect(m_recordPanel, &RecordPanel::micToggleRequested, this,
          &CaptureOverlay::recordMicRequested);
  connect(m_recordPanel, &RecordPanel::cameraToggleRequested, this,
          &CaptureOverlay::recordCameraRequested);
  connect(m_recordPanel, &RecordPanel::startRequested, this, &CaptureOverlay::startRecording);

  m_ocrPanel = new OcrPanel(this);
  m_ocrPanel->setTheme(m_theme);
  m_ocrPanel->hide();
  // The flag is set after the call, so it ends up true whatever setOcrSelection does with it.
  connect(m_ocrPanel, &OcrPanel::selectionChanged, this, [this] {
    setOcrSelection(m_ocrPanel->selectedRanges(), false, false);
    m_ocrSelectionFromPanel = true;
  });
  connect(m_ocrPanel, &OcrPanel::hoveredRow, this, [this](int row) {
    if (row != m_ocrHoverLine) {
      m_ocrHoverLine = row;
      update();
    }
  });
  connect(m_ocrPanel, &OcrPanel::copyRequested, this, &CaptureOverlay::copyOcrText);
  connect(m_ocrPanel, &OcrPanel::closeRequested, this, &CaptureOverlay::leaveOcrMode);
  connect(m_toolbar, &ToolbarWidget::configRequested, this, [this] {
    dismissToolGuide();
    openToolbarConfig();
  });
  m_toolGuide = new ToolGuideBubble(this);
  m_toolGuide->hide();
  connect(m_toolGuide, &ToolGuideBubble::dismissed, this, &CaptureOverlay::dismissToolGuide);
  // Qt tells a parent nothing when the pointer moves onto one of its children; the magnifier
  // must not stay frozen beside the tool bar.
  for (QWidget* panel : {static_cast<QWidget*>(m_toolbar), static_cast<QWidget*>(m_attributeBar),
                         static_cast<QWidget*>(m_ocrPanel), static_cast<QWidget*>(m_toolGuide),
                         static_cast<QWidget*>(m_recordPanel)})
    panel->installEventFilter(this);

  // From the first drag on, m_toolbarPos replaces the place worked out from the selection.
  // layoutPanels clamps it to the overlay, and resetSession ends this state.
  connect(m_toolbar, &ToolbarWidget::dragRequested, this, [this](QPoint topLeft) {
    m_toolbarDragged = true;
    m_toolbarPos = topLeft;
    layoutPanels();
  });
  connect(m_toolbar, &ToolbarWidget::toolSelected, this, &CaptureOverlay::onToolSelected);
  connect(m_toolbar, &ToolbarWidget::actionTriggered, this, &CaptureOverlay::onToolAction);
  // Expanding the bar is what the guide asks for, so doing it counts as having read the guide.
  connect(m_toolbar, &ToolbarWidget::layoutChanged, this, [this] {
    if (m_toolbar->isExpanded()) dismissToolGuide();
    layoutPanels();
  });
  // Text still being typed is committed while its own tool is set; changing the tool first would
  // commit it under the new one.
  connect(m_attributeBar, &AttributeBar::toolVariantChanged, this, [this](ToolType t) {
    commitInlineText();
    leaveOcrMode();
    m_editor.setTool(t);
    m_editor.clearSelection();
    syncToolbars();
    layoutPanels();
    scheduleRepaint();
  });
  connect(m_attributeBar, &AttributeBar::previewChanged, this, [this] {
    if (inlineEditing()) layoutInlineField();
    if (m_pointerInside && hasSelection()) refreshCursor(m_lastPointer);
    update();
  });
  connect(m_attributeBar, &AttributeBar::attributesChanged, this,
          &CaptureOverlay::onAttributesChanged);
  syncToolbars();

  // The lines are valid for the exact region they were found in. Once the selection is moved or
  // resized the rectangles differ and the editor gets an empty list instead of stale lines.
  m_editor.textRectsProvider = [this]() -> QList<QRectF> {
    if (!m_snapLinesRect.isNull() && m_snapLinesRect == m_selection) return m_snapLines;
    return {};
  };

  // Repeats until onSmartEraseTick finds no box waiting and stops it. The interval also gives the
  // window time to paint the boxes as pending before the erasing work begins.
  m_smartEraseTimer = new QTimer(this);
  m_smartEraseTimer->setInterval(50);
  connect(m_smartEraseTimer, &QTimer::timeout, this, &CaptureOverlay::onSmartEraseTick);
  // A 16 ms step is about 60 a second; the precise timer type is needed because Qt's default
  // coarse timers may be off by 5 percent.
  m_snapTimer = new QTimer(this);
  m_snapTimer->setInterval(16);
  m_snapTimer->setTimerType(Qt::PreciseTimer);
  connect(m_snapTimer, &QTimer::timeout, this, &CaptureOverlay::stepSnapAnimation);
  m_wheelTimer = new QTimer(this);
  m_wheelTimer->setInterval(100);
  m_wheelTimer->setSingleShot(true);
  connect(m_wheelTimer, &QTimer::timeout, this, &CaptureOverlay::applyQueuedWheelSteps);
  m_longCaptureTimer = new QTimer(this);
  m_longCaptureTimer->setInterval(250);
  connect(m_longCaptureTimer, &QTimer::timeout, this, &CaptureOverlay::recomposePreview);
  m_toastTimer = new QTimer(this);
  m_toastTimer->setInterval(2000);
  m_toastTimer->setSingleShot(true);
  connect(m_toastTimer, &QTimer::timeout, this, [this] {
    m_toast.clear();
    scheduleRepaint();
  });

  // The field is made to look like text drawn straight on the screenshot: no frame, margin, scroll
  // bars or background. It does not wrap, so layoutInlineField has to fit it to its text on each
  // change.
  m_inlineField = new OutlinedTextEdit(this);
  m_inlineField->setFrameShape(QFrame::NoFrame);
  m_inlineField->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_inlineField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_inlineField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_inlineField->document()->setDocumentMargin(0);
  m_inlineField->setAttribute(Qt::WA_TranslucentBackground);
  m_inlineField->viewport()->setAutoFillBackground(false);
  m_inlineField->setStyleSheet(QStringLiteral("background: transparent;"));
  m_inlineField->hide();
  m_inlineField->installEventFilter(this);
  connect(m_inlineField, &QPlainTextEdit::textChanged, this, &CaptureOverlay::layoutInlineField);
  // Text an input method is still composing is not yet part of the document, so it needs a signal
  // of its own to make the field grow with it.
  connect(m_inlineField, &OutlinedTextEdit::preeditChanged, this,
          &CaptureOverlay::layoutInlineField);
}

CaptureOverlay::~CaptureOverlay()
{
  // A session closed in the middle of a scrolling capture must not leave the wheel watched.
  if (m_longCaptureActive && m_wheelKnown && m_wheelMonitor) m_wheelMonitor->stop();
}

// The new image must be in place before the mosaic cache and resetImageCaches run, since both read
// m_screenImage. Selection and annotations are left as they are; resetSession clears those.
void CaptureOverlay::setCapturedDisplay(const platform::CapturedDisplay& display)
{
  m_display = display;
  m_screenImage = display.image;
  m_mosaicCache = std::make_unique<MosaicCache>(m_screenImage);
  setGeometry(m_display.geometry);
  resetImageCaches();
}

// Screenshot pixels per overlay unit. The fallback to 1 keeps a missing ratio from collapsing
// coordinates to zero.
double CaptureOverlay::imageDpr() const
{
  const double r = m_screenImage.devicePixelRatio();
  return r > 0 ? r : 1.0;
}

QRectF CaptureOverlay::clampToOverlay(const QRectF& rect) const
{
  return clampRectTo(rect, overlayRect());
}

QPointF CaptureOverlay::clampPointToOverlay(const QPointF& p) const
{
  return clampPointTo(p, overlayRect());
}

void CaptureOverlay::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  m_paintedOnce = false;
}

// ---- images ----

void CaptureOverlay::resetImageCaches()
{
  m_premultipliedScreen = QImage();
  const QImage* base = &m_screenImage;
  // Premultiplied ARGB is the format Qt's raster painter handles fastest, so the conversion is
  // paid once here and not at each paint. An image already in that format is used as it is,
  // without a second copy.
  if (!m_screenImage.isNull() && m_screenImage.format() != QImage::Format_ARGB32_Premultiplied) {
    m_premultipliedScreen = m_screenImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    base = &m_premultipliedScreen;
  }
  // This view borrows the pixels of m_screenImage or m_premultipliedScreen and owns nothing, so it
  // is valid just as long as that image is neither replaced nor written to. Built from raw bits it
  // has a device pixel ratio of 1, which lets it be addressed in plain pixels; constBits avoids a
  // deep copy.
  m_screenView = base->isNull() ? QImage()
                                : QImage(base->constBits(), base->width(), base->height(),
                                         base->bytesPerLine(), base->format());
  // A new screenshot invalidates everything read from the old one.
  ++m_imageGeneration;
  m_snapLinesRect = QRectF();
  m_snapLines.clear();
  m_snapLinesBusy = false;
  m_paintedOnce = false;
  m_firstPaintPending = true;
}

bool CaptureOverlay::canBlitDevicePixels() const
{
  if (m_screenView.isNull()) return false;
  const double a = devicePixelRatioF();
  const double b = imageDpr();
  return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

// ---- public session operations ----

void CaptureOverlay::applySettings(const SettingsConfig& settings)
{
  m_settings = settings;
  m_editor.setSmartMarker(m_settings.markerSnapText);
  m_colorFormat = m_settings.colorFormat;
  m_theme = themeFromSetting(m_settings.theme);
  m_toolbar->setTheme(m_theme);
  m_toolbar->setShowText(m_settings.showToolbarText);
  m_toolbar->setItems(toolbar::parseItems(m_settings.toolbarConfig));
  // setShowText has just put the labels back to the user's setting, so the bar is no longer
  // compact. The layoutPanels call below measures it again and drops the labels if they do not
  // fit.
  m_toolbarCompact = false;
  m_attributeBar->setTheme(m_theme);
  m_longCaptureBar->setTheme(m_theme);
  m_longCaptureBar->setShowText(m_settings.showToolbarText);
  m_recordPanel->setTheme(m_theme);
  m_ocrPanel->setTheme(m_theme);
  // The dialog is created on first use by openToolbarConfig and may not exist yet.
  if (m_toolbarConfigDialog) {
    m_toolbarConfigDialog->setTheme(m_theme);
    m_toolbarConfigDialog->setConfig(m_settings.toolbarConfig);
  }
  layoutPanels();
  update();
}

void CaptureOverlay::onAttributesChanged()
{
  if (inlineEditing()) layoutInlineField();
  syncToolbars();
  layoutPanels();
  syncSmartErase();
  syncMarkerSnap();
  if (m_pointerInside && hasSelection()) refreshCursor(m_lastPointer);
  update();
}

// Takes a region as if the user had finished selecting it. An earlier stitched image has to go,
// because outputImage would prefer it to the new selection. The pending scrolling capture and text
// recognition are started last, since they need the selection in place.
void CaptureOverlay::selectRegion(const QRectF& rect)
{
  clearHoverSnap();
  m_stitchedImage = QImage();
  m_stitchLoss = LongCaptureLoss();
  m_stitchFailed = false;
  m_selection = clampToOverlay(rect);
  m_mode = 0;
  layoutPanels();
  scheduleRepaint();
  maybeStartPendingLongCapture();
  maybeRunPendingOcr();
}

// Returns the overlay to its state before a selection was made, keeping the screenshot. With
// keepRecordSelection the choice of a region to record stays open and just its full-screen state
// is dropped.
void CaptureOverlay::resetSession(bool keepRecordSelection)
{
  if (!keepRecordSelection) {
    leaveRecordSelection();
  } else {
    m_recordFullscreen = false;
    m_recordPanel->setFullscreen(false);
  }
  // Closing the text field and the text mode comes before the editor is emptied; a commit after
  // the restore below would put a shape into the fresh session.
  commitInlineText();
  leaveOcrMode();
  m_selection = QRectF();
  m_mode = 0;
  m_stitchedImage = QImage();
  m_stitchLoss = LongCaptureLoss();
  m_stitchFailed = false;
  m_editor.restore(QStringLiteral("[]"), QStringLiteral("{}"), {}, 0);
  m_editor.setTool(ToolNone);
  m_toolbarDragged = false;
  // Runs after the restore, so an existing eraser receives an empty list and forgets the boxes of
  // the old session.
  pushSmartEraseRegions();
  m_toolbar->hide();
  m_attributeBar->hide();
  syncToolbars();
  // The guide bubble points at the tool bar and must not outlive it.
  updateToolGuideBubble();
  update();
}

void CaptureOverlay::setTool(ToolType tool)
{
  commitInlineText();
  leaveOcrMode();
  clearHoverSnap();
  m_editor.setTool(tool);
  m_editor.clearSelection();
  syncToolbars();
  layoutPanels();
  scheduleRepaint();
}

// Takes the window list and the probe that looks up elements under the pointer; a null probe turns
// probing off. Whether the detector is available is asked once here and remembered.
void CaptureOverlay::setWindows(const QList<platform::WindowInfo>& windows, ElementProbe* probe)
{
  m_windows = windows;
  // Without this, passing the same probe again would connect its signal twice and run onProbeReady
  // twice per answer.
  if (m_probe) disconnect(m_probe, nullptr, this, nullptr);
  m_probe = probe;
  m_probeAvailable = probe && probe->detector() && probe->detector()->isAvailable();
  if (probe) connect(probe, &ElementProbe::ready, this, &CaptureOverlay::onProbeReady);
  // The pointer may rest where it was when the capture began: offer the window under it now,
  // so that a click takes it without the pointer having to move first.
  if (isVisible() && m_pointerInside && m_mode == 0 && !hasSelection() && !m_ocrMode &&
      !m_longCaptureActive && m_editor.tool() == ToolNone)
    updateHoverSnap(m_lastPointer);
}

// Converts a global position to this display: with the display at (1920, 0), global (2000, 50)
// becomes (80, 50). A position on another display is ignored and changes nothing.
void CaptureOverlay::setPointerPosition(const QPoint& global)
{
  const QPointF local = QPointF(global - m_display.geometry.topLeft());
  if (!overlayRect().contains(local)) return;
  m_lastPointer = local;
  m_pointerInside = true;
  scheduleRepaint();
}

// Windows are stored in global coordinates, so the selection's centre is shifted before the test.
// Where windows overlap, the one earlier in m_windows wins, which makes the order of that list
// matter.
std::optional<platform::WindowInfo> CaptureOverlay::windowForSelection() const
{
  if (!hasSelection()) return std::nullopt;
  const QPointF centre = m_selection.center() + QPointF(m_display.geometry.topLeft());
  for (const platform::WindowInfo& w : m_windows) {
    if (w.rect.contains(centre)) return w;
  }
  return std::nullopt;
}

// Packs the session so that setScreenImage can bring it back. The image is the bare screenshot:
// annotations travel beside it as JSON with their counters and undo history, and so stay editable.
OverlayResult CaptureOverlay::result() const
{
  OverlayResult r;
  r.image = m_screenImage;
  r.selection = m_selection;
  r.annotations = m_editor.toJson();
  r.counters = m_editor.sequenceCountersJson();
  r.undoHistory = m_editor.undoHistory();
  r.undoIndex = m_editor.undoIndex();
  r.windows = m_windows;
  r.loss = m_stitchLoss;
  return r;
}

// Restores a session saved by result or takes in a stitched image. One that fits the screen
// becomes the new screenshot with editable shapes; a larger one is flattened into m_stitchedImage
// while the present screenshot stays behind it. A null image leaves the session untouched.
void CaptureOverlay::setScreenImage(const OverlayResult& r)
{
  if (r.image.isNull()) return;
  commitInlineText();
  clearHoverSnap();
  // Recognised lines belong to the old screenshot: keeping them would let the user copy text
  // that is not on screen.
  leaveOcrMode();
  m_ocrBusy = false;
  // Raising the generation marks recognition started on the old screenshot as outdated.
  ++m_ocrGeneration;
  m_stitchedImage = QImage();
  m_stitchLoss = LongCaptureLoss();
  m_stitchFailed = false;
  const QRectF screen = overlayRect();
  // A scrolling capture is larger than the screen: it is shown from its top in a region of the
  // screen and given out whole, as after the scroll, never cut to what fits on the screen.
  const bool oversized =
      r.selection.width() > screen.width() + 0.5 || r.selection.height() > screen.height() + 0.5;
  if (!oversized) {
    m_screenImage = r.image;
    resetImageCaches();
    m_mosaicCache = std::make_unique<MosaicCache>(m_screenImage);
    m_windows = r.windows;
  }
  // Eraser and region detector hold results worked out from the old pixels; syncSmartErase and
  // later use build them anew.
  m_smartEraser.reset();
  m_regionDetector = RegionDetector();
  m_editor.restore(r.annotations, r.counters, r.undoHistory, r.undoIndex);
  m_editor.setTool(ToolNone);
  m_editor.clearSelection();
  m_mode = 0;
  if (oversized) {
    // The shapes must be drawn into the image before the next line empties the editor. From here
    // on they are part of the picture and can no longer be edited or undone.
    m_stitchedImage = renderAnnotatedCrop(r.image, r.selection, &m_editor);
    m_editor.restore(QStringLiteral("[]"), QStringLiteral("{}"), {}, 0);
    const QSizeF shown(std::min(r.selection.width(), screen.width()),
                       std::min(r.selection.height(), screen.height()));
    // Centred across and aligned to the top: a selection of 800x5000 on a 1920x1080 overlay is
    // shown as 800x1080 at (560, 0).
    m_selection =
        QRectF(QPointF(screen.left() + (screen.width() - shown.width()) / 2, screen.top()), shown);
    syncSmartErase();
    syncToolbars();
    layoutPanels();
    update();
    return;
  }
  const QRectF sel = clampToOverlay(r.selection);
  m_selection = sel.isEmpty() ? QRectF() : sel;
  syncSmartErase();
  syncToolbars();
  layoutPanels();
  update();
}

// A stitched image takes precedence over the selection, which then merely marks where it is shown.
// With neither, the result is a null image, and the callers below then emit nothing.
QImage CaptureOverlay::outputImage() const
{
  if (!m_stitchedImage.isNull()) return m_stitchedImage;
  if (hasSelection()) return renderAnnotatedCrop(m_screenImage, m_selection, &m_editor);
  return QImage();
}

QRect CaptureOverlay::globalSelectionRect() const
{
  return m_selection.translated(QPointF(m_display.geometry.topLeft())).toAlignedRect();
}

// Hiding takes effect at once. Clearing the flag shows nothing by itself: the bars return with the
// next layoutPanels.
void CaptureOverlay::setToolbarsHidden(bool hidden)
{
  m_toolbarsHidden = hidden;
  if (hidden) {
    m_toolbar->hide();
    m_attributeBar->hide();
    updateToolGuideBubble();
  }
}

// Starts the recognition asked for in advance, once a selection exists. The flag is cleared before
// the call is queued, so a second call cannot queue it again. The zero timer lets the current
// event finish first, and the selection is tested again because it may be gone by then.
void CaptureOverlay::maybeRunPendingOcr()
{
  if (!m_autoOcr || !hasSelection() || m_toolbarsHidden || m_longCaptureActive) return;
  m_autoOcr = false;
  QTimer::singleShot(0, this, [this] {
    if (hasSelection()) runOcr();
  });
}

// ---- panels and actions ----

void CaptureOverlay::changeEvent(QEvent* event)
{
  // The bars re-measure their texts on this same event after the overlay has had it: lay them
  // out once they have.
  if (event->type() == QEvent::LanguageChange)
    QMetaObject::invokeMethod(this, &CaptureOverlay::retranslateUi, Qt::QueuedConnection);
  QWidget::changeEvent(event);
}

void CaptureOverlay::retranslateUi()
{
  // Translated labels have other widths, so the remembered verdict that they do not fit is void;
  // an empty key makes fitToolbarWidth measure again.
  m_toolbarCompactKey.clear();
  layoutPanels();
  // The help rows, hints and toast are painted from their texts: paint everything anew.
  m_paintedOnce = false;
  update();
}

// Decides which bars and panels show and where they go. Choosing a region to record hides the
// annotation bars altogether; otherwise they need a selection, must not be hidden by flag and stay
// away in mode 1 and during a scrolling capture. Sizes are settled first, because every position
// below is worked out from them.
void CaptureOverlay::layoutPanels()
{
  if (m_recordSelecting) {
    m_toolbar->hide();
    m_attributeBar->hide();
    placeRecordPanel();
    updateToolGuideBubble();
    update();
    return;
  }
  m_recordPanel->hide();
  if (!m_toolbarsHidden && hasSelection() && m_mode != 1 && !m_longCaptureActive) {
    m_toolbar->show();
    m_toolbar->adjustSize();
    fitToolbarWidth();
    const bool attributes = m_editor.tool() != ToolNone;
    if (attributes) {
      m_attributeBar->show();
      m_attributeBar->adjustSize();
    } else {
      m_attributeBar->hide();
    }
    const int tw = m_toolbar->width();
    const int th = m_toolbar->height();
    const double total = th + (attributes ? m_attributeBar->height() + 6 : 0);
    // The bar's right edge lines up with the selection's. Where that runs off the left it starts
    // at the selection's left edge: with a selection from 50 to 300 and a bar 600 wide, x is first
    // -300 and then 50. The last two steps keep it on the overlay.
    double x = m_selection.right() - tw;
    if (x < 10) x = std::max(10.0, m_selection.left());
    if (x + tw > width() - 20) x = width() - tw - 20;
    x = std::max(10.0, x);
    // Below the selection if both bars fit. On an overlay 1080 high, a selection ending at 1040
    // with bars 50 high would need 1055 + 50, more than 1065, so they go above it. A full-screen
    // selection has no room there either, and they lie inside it at 1080 - 50 - 15 = 1015.
    double y = m_selection.bottom() + 15;
    if (y + total > height() - 15) {
      // Above the selection the size label sits: the bars go above it where they would
      // cover it.
      double y2 = m_selection.top() - total - 15;
      const QRectF label = sizeLabelRect();
      const double barsWidth = std::max(tw, attributes ? m_attributeBar->width() : 0);
      if (label.bottom() <= m_selection.top() && label.left() < x + barsWidth && x < label.right())
        y2 = std::min(y2, label.top() - 6 - total);
      y = y2 > 15 ? y2 : std::max(10.0, height() - total - 15);
    }
    if (m_toolbarDragged) {
      x = std::clamp<double>(m_toolbarPos.x(), 4, std::max(4, width() - tw - 4));
      y = std::clamp<double>(m_toolbarPos.y(), 4, std::max(4, height() - th - 4));
      // Storing the clamped position keeps the remembered place equal to the visible one after a
      // drag past the edge or onto a smaller overlay.
      m_toolbarPos = QPoint(int(x), int(y));
    }
    m_toolbar->move(int(x), int(y));
    if (attributes) {
      const int aw = m_attributeBar->width(), ah = m_attributeBar->height();
      const double ax = std::clamp<double>(x, 4, std::max(4, width() - aw - 4));
      double ay = y + th + 6;
      // A bar dragged to the bottom edge leaves no room beneath it, so the attribute bar moves to
      // its upper side.
      if (m_toolbarDragged && ay + ah > height() - 4) ay = std::max(4.0, y - ah - 6);
      m_attributeBar->move(int(ax), int(ay));
      m_attributeBar->raise();
    }
    m_toolbar->raise();
    // Must follow the moves above, since the text panel avoids the bars by their current geometry.
    placeOcrPanel();
  } else {
    m_toolbar->hide();
    m_attributeBar->hide();
  }
  updateToolGuideBubble();
  // The bars raise themselves as they move (a drag in the layout dialog moves them): the
  // dialog, open over the whole overlay, stays on top of them.
  if (m_toolbarConfigDialog && m_toolbarConfigDialog->isVisible()) m_toolbarConfigDialog->raise();
  scheduleRepaint();
}

// Labels under the icons make the bar wider than a narrow display once a tool group is expanded;
// then the bar drops them rather than run past the edge, and takes them back when they fit.
void CaptureOverlay::fitToolbarWidth()
{
  // These 30 units are the margins layoutPanels keeps: 10 on the left and 20 on the right.
  const int room = width() - 30;
  const QString key = QStringLiteral("%1|%2|%3")
                          .arg(m_toolbar->isExpanded())
                          .arg(width())
                          .arg(m_settings.toolbarConfig);
  // The key holds what the bar's width depends on. While it is unchanged the compact state stands,
  // which spares putting the labels back and removing them on each layout. If anything changed,
  // the labels are restored first so that the full width can be measured.
  if (m_toolbarCompact) {
    if (m_settings.showToolbarText && key == m_toolbarCompactKey) return;
    m_toolbar->setShowText(m_settings.showToolbarText);
    m_toolbarCompact = false;
    m_toolbar->adjustSize();
  }
  if (!m_settings.showToolbarText || m_toolbar->width() <= room) return;
  m_toolbar->setShowText(false);
  m_toolbarCompact = true;
  m_toolbarCompactKey = key;
  m_toolbar->adjustSize();
}

// Places the 300 wide panel of recognised text beside the selection: right of it, else left, else
// against the right edge of the overlay. Its height follows the selection but may reach 200 for a
// short one, and stays within the overlay less 16.
void CaptureOverlay::placeOcrPanel()
{
  if (!m_ocrMode || !hasSelection()) {
    m_ocrPanel->hide();
    return;
  }
  const double maxH = std::min(height() - 16.0, std::max(200.0, m_selection.height()));
  int h = m_ocrPanel->preferredHeight(int(maxH));
  double x;
  // On an overlay 1920 wide, a selection ending at 1500 needs 1500 + 12 + 300 = 1812, which is
  // within 1912, so the panel goes to x = 1512.
  if (width() - 8 >= m_selection.right() + 12 + 300)
    x = m_selection.right() + 12;
  else if (m_selection.left() - 12 - 300 >= 8)
    x = m_selection.left() - 12 - 300;
  else
    x = std::max(8, width() - 308);
  double y = std::clamp(m_selection.top(), 8.0, std::max(8.0, height() - h - 8.0));
  // Beside a short selection the panel reaches down past it, and where no side has room it
  // lies over the selection: the tool bar under the selection is then in the way. The panel
  // gives way to the bars (Copy and Esc stay at hand), taking a free place above, below or
  // beside them.
  QRect bars;
  if (m_toolbar->isVisible()) bars = m_toolbar->geometry();
  if (m_attributeBar->isVisible()) bars |= m_attributeBar->geometry();
  const QRectF keepClear = QRectF(bars).adjusted(-8, -8, 8, 8);
  if (!bars.isNull() && QRectF(x, y, 300, h).intersects(keepClear)) {
    // The height the panel asks for when offered no room serves as the least a place must offer.
    // The places are tried in order: shortened above the bars from the present y, moved up, below
    // the bars, then beside them. If none will do, the panel keeps its first position.
    const int least = m_ocrPanel->preferredHeight(0);
    const double overBars = keepClear.top() - y;
    const double aboveBars = keepClear.top() - 8;
    const double belowBars = height() - 8 - keepClear.bottom();
    if (overBars >= least) {
      h = m_ocrPanel->preferredHeight(int(overBars));
    } else if (aboveBars >= least) {
      h = m_ocrPanel->preferredHeight(int(aboveBars));
      y = keepClear.top() - h;
    } else if (belowBars >= least) {
      h = m_ocrPanel->preferredHeight(int(belowBars));
      y = keepClear.bottom();
    } else if (keepClear.left() - 300 >= 8) {
      x = keepClear.left() - 300;
    } else if (keepClear.right() + 300 <= width() - 8) {
      x = keepClear.right();
    }
  }
  m_ocrPanel->setFixedSize(300, h);
  m_ocrPanel->move(int(x), int(y));
  m_ocrPanel->show();
  m_ocrPanel->raise();
}

void CaptureOverlay::openToolbarConfig()
{
  // Created on first use and kept for later openings; as a child of the overlay it is deleted with
  // it.
  if (!m_toolbarConfigDialog) {
    m_toolbarConfigDialog = new ToolbarConfigDialog(this);
    connect(m_toolbarConfigDialog, &ToolbarConfigDialog::configChanged, this,
            &CaptureOverlay::applyToolbarConfig);
    connect(m_toolbarConfigDialog, &ToolbarConfigDialog::closeRequested, this,
            &CaptureOverlay::closeToolbarConfig);
  }
  m_toolbarConfigDialog->setTheme(m_theme);
  m_toolbarConfigDialog->setGeometry(rect());
  m_toolbarConfigDialog->setConfig(m_settings.toolbarConfig);
  m_toolbarConfigDialog->setInitialConfig(m_settings.toolbarConfig);
  m_toolbarConfigDialog->show();
  m_toolbarConfigDialog->raise();
  m_toolbarConfigDialog->setFocus();
}

// The settings are updated before the layout, because fitToolbarWidth builds its key from them.
// The overlay keeps the new layout in memory; the signal passes it on to whoever stores it.
void CaptureOverlay::applyToolbarConfig(const QString& json)
{
  m_settings.toolbarConfig = json;
  m_toolbar->setItems(toolbar::parseItems(json));
  layoutPanels();
  update();
  emit toolbarConfigChanged(json);
}

void CaptureOverlay::closeToolbarConfig()
{
  if (m_toolbarConfigDialog) m_toolbarConfigDialog->hide();
  // Gives the keyboard back to the overlay, which lost it to the dialog.
  setFocus();
  update();
}

// Shows the hint about hidden tools while it is undismissed and the collapsed bar has hidden
// items. Visibility is worked out afresh on each call, so whatever shows, hides or moves the tool
// bar has to call this afterwards.
void CaptureOverlay::updateToolGuideBubble()
{
  // Reading recognised text leaves the tools alone, and the bubble would lie over the panel
  // of text: it waits until that mode ends.
  const bool show = !m_settings.toolGuideShown && m_toolbar->isVisible() &&
                    m_toolbar->hasHiddenItems() && !m_toolbar->isExpanded() &&
                    !m_longCaptureActive && !m_ocrMode &&
                    !(m_toolbarConfigDialog && m_toolbarConfigDialog->isVisible());
  if (!show) {
    m_toolGuide->hide();
    return;
  }
  QStringList names;
  for (const ToolbarItem& item : m_toolbar->items()) {
    if (!item.visible) names.append(toolTitle(item.id));
  }
  m_toolGuide->setText(
      tr("%1 收在这里，点箭头展开，还可自行配置").arg(QLocale().createSeparatedList(names)));
  const QRect g = m_toolbar->geometry();
  QRect a = g;
  if (QWidget* arrow = m_toolbar->expandButton())
    a = QRect(arrow->mapTo(this, QPoint(0, 0)), arrow->size());
  const int x = std::clamp(a.center().x() - 158, 6, std::max(6, width() - 266));
  // The attribute bar sits right below the tool bar: the bubble goes above the tool bar then,
  // or below both where there is no room above.
  const bool attributes = m_attributeBar->isVisible();
  const QRect bars = attributes ? g.united(m_attributeBar->geometry()) : g;
  const int h = m_toolGuide->height();
  int y = bars.bottom() + 1 + 6;
  bool above = false;
  if ((attributes && g.top() - h - 6 >= 4) || y + h > height() - 6) {
    y = g.top() - h - 6;
    above = true;
    if (y < 4 && attributes) {
      y = bars.bottom() + 1 + 6;
      above = false;
    }
  }
  // The arrow's place is measured from the clamped x, so it still points at the button near an
  // edge: with the button's centre at 1900 on an overlay 1920 wide, x is 1654 and the arrow sits
  // at 246.
  m_toolGuide->setArrow(a.center().x() - x, above);
  m_toolGuide->move(x, std::max(4, y));
  m_toolGuide->show();
  m_toolGuide->raise();
}

// The setting is changed before the signal goes out, so the dismissal is announced once however
// often this is called.
void CaptureOverlay::dismissToolGuide()
{
  m_toolGuide->hide();
  if (m_settings.toolGuideShown) return;
  m_settings.toolGuideShown = true;
  emit toolGuideDismissed();
}

void CaptureOverlay::syncToolbars()
{
  m_toolbar->setCurrentTool(m_editor.tool());
  // The undo index points at the current state within the history, so the entry at 0 cannot be
  // undone. With three entries and index 2, undo is possible and redo is not, as 2 + 1 is not
  // below 3.
  m_toolbar->setUndoRedoEnabled(m_editor.undoIndex() > 0,
                                m_editor.undoIndex() + 1 < m_editor.undoHistory().size());
  m_attributeBar->setTool(m_editor.tool());
}

// Handles a tool picked on the bar. Unlike setTool it also asks for the text lines that markers
// snap to and refreshes the cursor, as the pointer may already rest over the selection.
void CaptureOverlay::onToolSelected(ToolType t)
{
  commitInlineText();
  leaveOcrMode();
  m_editor.setTool(t);
  m_editor.clearSelection();
  ensureSnapLines();
  syncToolbars();
  layoutPanels();
  refreshCursor(m_lastPointer);
  scheduleRepaint();
}

void CaptureOverlay::onToolAction(ToolType action)
{
  switch (action) {
    case ToolOcr:
      runOcr();
      break;
    case ToolRecord:
      beginRecordSelection();
      break;
    case ToolUndo:
      undoRedo(true);
      break;
    case ToolRedo:
      undoRedo(false);
      break;
    case ToolCancel:
      emit closeRequested();
      break;
    case ToolSave:
      saveAction();
      break;
    case ToolCopy:
      copyAction();
      break;
    case ToolPin:
      pinAction();
      break;
    case ToolLongScreenshot:
      startLongCapture();
      break;
    case ToolCloud:
      cloudAction();
      break;
    default:
      break;
  }
}

// Committing first puts text still being typed into the history, so the undo takes back that text
// and not the step before it. The shapes may differ afterwards, which is why a leftover field is
// dropped and the erase boxes are compared anew.
void CaptureOverlay::undoRedo(bool undo)
{
  commitInlineText();
  if (undo)
    m_editor.undo();
  else
    m_editor.redo();
  cancelInlineText();
  syncSmartErase();
  syncToolbars();
  scheduleRepaint();
}

// Gate for copying, saving, pinning and uploading; it also commits text being typed so that it
// appears in the output. After a failed scrolling capture it refuses once with a notice and clears
// the flag, so repeating the action goes through with the plain selection.
bool CaptureOverlay::outputAllowed()
{
  commitInlineText();
  // A scrolling capture that stitched nothing must not quietly hand on the plain selection as if
  // it were the long image the user asked for.
  if (m_stitchFailed) {
    m_stitchFailed = false;
    showToast(tr("长截图没有拼出内容，再次操作将输出当前选区"));
    return false;
  }
  return true;
}

void CaptureOverlay::copyAction()
{
  if (!outputAllowed()) return;
  const QImage image = outputImage();
  if (!image.isNull()) emit copyRequested(image);
}

void CaptureOverlay::saveAction()
{
  if (!outputAllowed()) return;
  const QImage image = outputImage();
  if (!image.isNull()) emit saveRequested(image);
}

void CaptureOverlay::pinAction()
{
  if (!outputAllowed()) return;
  const QImage image = outputImage();
  // The global rectangle goes along so the pinned picture can be put where it was taken.
  if (!image.isNull()) emit pinRequested(image, globalSelectionRect());
}

void CaptureOverlay::cloudAction()
{
  if (!outputAllowed()) return;
  const QImage image = outputImage();
  if (!image.isNull()) emit cloudRequested(image);
}

// The eraser is made when the first box appears. Once it exists it is given empty lists too;
// otherwise areas of deleted boxes would stay erased.
void CaptureOverlay::pushSmartEraseRegions()
{
  const QList<SmartEraseRegion> regions = m_editor.smartEraseRegions(imageDpr(), QPoint(0, 0));
  if (m_smartEraser)
    setEraserRegions(*m_smartEraser, regions);
  else if (!regions.isEmpty())
    m_smartEraser = makeEraser(m_screenImage, regions);
}

// Not a plain query: it also marks the boxes it finds waiting. A box waits while there is no
// eraser or the eraser has no repainted area for it. The loop runs to the end without an early
// return so that each such box gets its mark.
bool CaptureOverlay::smartErasePending()
{
  if (!eraserAvailable()) return false;
  bool any = false;
  for (const auto& shape : m_editor.shapes()) {
    if (shape->type != ToolSmartErase) continue;
    auto* erase = static_cast<SmartEraseShape*>(shape.get());
    if (!m_smartEraser ||
        eraserRepaintedRect(*m_smartEraser, erase->pixelRect(imageDpr())).isEmpty()) {
      erase->pending = true;
      any = true;
    }
  }
  return any;
}

// Call after the shapes may have changed. If a box still needs erasing, the work is left to the
// timer so that this call returns quickly and the box can be painted as pending; otherwise the
// regions are passed on at once, which covers removed boxes.
void CaptureOverlay::syncSmartErase()
{
  if (smartErasePending()) {
    m_smartEraseDirty = true;
    if (!m_smartEraseTimer->isActive()) m_smartEraseTimer->start();
  } else {
    pushSmartEraseRegions();
  }
  scheduleRepaint();
}

// The first tick after a change hands over the regions and clears the marks. The check that
// follows marks again the boxes still without a result, and the timer keeps repainting until none
// is left.
void CaptureOverlay::onSmartEraseTick()
{
  if (m_smartEraseDirty) {
    m_smartEraseDirty = false;
    pushSmartEraseRegions();
    for (const auto& shape : m_editor.shapes()) {
      if (shape->type == ToolSmartErase)
        static_cast<SmartEraseShape*>(shape.get())->pending = false;
    }
  }
  if (!smartErasePending()) m_smartEraseTimer->stop();
  scheduleRepaint();
}

// ---- scrolling capture ----

}  // namespace dravik::ui

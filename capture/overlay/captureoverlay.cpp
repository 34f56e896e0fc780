#include "capture/overlay/captureoverlay.h"

#include "annotation/annotationrender.h"
#include "annotation/smarteraseshape.h"
#include "annotation/textshape.h"
#include "capture/overlay/elementprobe.h"
#include "capture/overlay/selectiongeometry.h"
#include "ocr/ocrpanel.h"
#include "platform/ielementdetector.h"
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
namespace {

// A see-through window above the overlay that the overlay paints into. It bypasses the window
// manager: a managed window, even one that refuses focus, is offered the focus when it maps, and
// the overlay (which must keep the keys: Esc cancels, Enter finishes) then loses it.
class VeilWindow : public QWidget {
 public:
  VeilWindow(QWidget* overlay, std::function<void(QPainter&)> paint)
      : QWidget(overlay, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                             Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput |
                             Qt::BypassWindowManagerHint),
        m_paint(std::move(paint))
  {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(overlay->windowTitle());
  }

 protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter painter(this);
    m_paint(painter);
  }

 private:
  std::function<void(QPainter&)> m_paint;
};

}  // namespace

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

  connect(m_toolbar, &ToolbarWidget::dragRequested, this, [this](QPoint topLeft) {
    m_toolbarDragged = true;
    m_toolbarPos = topLeft;
    layoutPanels();
  });
  connect(m_toolbar, &ToolbarWidget::toolSelected, this, &CaptureOverlay::onToolSelected);
  connect(m_toolbar, &ToolbarWidget::actionTriggered, this, &CaptureOverlay::onToolAction);
  connect(m_toolbar, &ToolbarWidget::layoutChanged, this, [this] {
    if (m_toolbar->isExpanded()) dismissToolGuide();
    layoutPanels();
  });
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

  m_editor.textRectsProvider = [this]() -> QList<QRectF> {
    if (!m_snapLinesRect.isNull() && m_snapLinesRect == m_selection) return m_snapLines;
    return {};
  };

  m_smartEraseTimer = new QTimer(this);
  m_smartEraseTimer->setInterval(50);
  connect(m_smartEraseTimer, &QTimer::timeout, this, &CaptureOverlay::onSmartEraseTick);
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
  connect(m_inlineField, &OutlinedTextEdit::preeditChanged, this,
          &CaptureOverlay::layoutInlineField);
}

CaptureOverlay::~CaptureOverlay() = default;

void CaptureOverlay::setCapturedDisplay(const platform::CapturedDisplay& display)
{
  m_display = display;
  m_screenImage = display.image;
  m_mosaicCache = std::make_unique<MosaicCache>(m_screenImage);
  setGeometry(m_display.geometry);
  resetImageCaches();
}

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
  if (!m_screenImage.isNull() && m_screenImage.format() != QImage::Format_ARGB32_Premultiplied) {
    m_premultipliedScreen = m_screenImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    base = &m_premultipliedScreen;
  }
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
  m_toolbarCompact = false;
  m_attributeBar->setTheme(m_theme);
  m_longCaptureBar->setTheme(m_theme);
  m_longCaptureBar->setShowText(m_settings.showToolbarText);
  m_recordPanel->setTheme(m_theme);
  m_ocrPanel->setTheme(m_theme);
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

void CaptureOverlay::selectRegion(const QRectF& rect)
{
  clearHoverSnap();
  m_stitchedImage = QImage();
  m_stitchFailed = false;
  m_selection = clampToOverlay(rect);
  m_mode = 0;
  layoutPanels();
  scheduleRepaint();
  maybeStartPendingLongCapture();
  maybeRunPendingOcr();
}

void CaptureOverlay::resetSession(bool keepRecordSelection)
{
  if (!keepRecordSelection) {
    leaveRecordSelection();
  } else {
    m_recordFullscreen = false;
    m_recordPanel->setFullscreen(false);
  }
  commitInlineText();
  leaveOcrMode();
  m_selection = QRectF();
  m_mode = 0;
  m_stitchedImage = QImage();
  m_stitchFailed = false;
  m_editor.restore(QStringLiteral("[]"), QStringLiteral("{}"), {}, 0);
  m_editor.setTool(ToolNone);
  m_toolbarDragged = false;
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

void CaptureOverlay::setWindows(const QList<platform::WindowInfo>& windows, ElementProbe* probe)
{
  m_windows = windows;
  if (m_probe) disconnect(m_probe, nullptr, this, nullptr);
  m_probe = probe;
  m_probeAvailable = probe && probe->detector() && probe->detector()->isAvailable();
  if (probe) connect(probe, &ElementProbe::ready, this, &CaptureOverlay::onProbeReady);
}

void CaptureOverlay::setPointerPosition(const QPoint& global)
{
  const QPointF local = QPointF(global - m_display.geometry.topLeft());
  if (!overlayRect().contains(local)) return;
  m_lastPointer = local;
  m_pointerInside = true;
  scheduleRepaint();
}

std::optional<platform::WindowInfo> CaptureOverlay::windowForSelection() const
{
  if (!hasSelection()) return std::nullopt;
  const QPointF centre = m_selection.center() + QPointF(m_display.geometry.topLeft());
  for (const platform::WindowInfo& w : m_windows) {
    if (w.rect.contains(centre)) return w;
  }
  return std::nullopt;
}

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
  return r;
}

void CaptureOverlay::setScreenImage(const OverlayResult& r)
{
  if (r.image.isNull()) return;
  commitInlineText();
  clearHoverSnap();
  // Recognised lines belong to the old screenshot: keeping them would let the user copy text
  // that is not on screen.
  leaveOcrMode();
  m_ocrBusy = false;
  ++m_ocrGeneration;
  m_stitchedImage = QImage();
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
  m_smartEraser.reset();
  m_regionDetector = RegionDetector();
  m_editor.restore(r.annotations, r.counters, r.undoHistory, r.undoIndex);
  m_editor.setTool(ToolNone);
  m_editor.clearSelection();
  m_mode = 0;
  if (oversized) {
    m_stitchedImage = renderAnnotatedCrop(r.image, r.selection, &m_editor);
    m_editor.restore(QStringLiteral("[]"), QStringLiteral("{}"), {}, 0);
    const QSizeF shown(std::min(r.selection.width(), screen.width()),
                       std::min(r.selection.height(), screen.height()));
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

void CaptureOverlay::beginRecordSelection()
{
  if (m_recordSelecting || m_toolbarsHidden) return;
  commitInlineText();
  leaveOcrMode();
  m_editor.setTool(ToolNone);
  m_editor.clearSelection();
  syncToolbars();
  m_recordSelecting = true;
  m_recordFullscreen = false;
  m_recordPanel->setFullscreen(false);
  setCursorShape(Qt::CrossCursor);
  layoutPanels();
}

void CaptureOverlay::setToolbarsHidden(bool hidden)
{
  m_toolbarsHidden = hidden;
  if (hidden) {
    m_toolbar->hide();
    m_attributeBar->hide();
    updateToolGuideBubble();
  }
}

void CaptureOverlay::maybeStartPendingLongCapture()
{
  if (!m_autoLongCapture || !hasSelection() || m_toolbarsHidden) return;
  m_autoLongCapture = false;
  QTimer::singleShot(0, this, [this] {
    if (hasSelection() && !m_longCaptureActive) startLongCapture();
  });
}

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
  m_toolbarCompactKey.clear();
  layoutPanels();
  // The help rows, hints and toast are painted from their texts: paint everything anew.
  m_paintedOnce = false;
  update();
}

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
    double x = m_selection.right() - tw;
    if (x < 10) x = std::max(10.0, m_selection.left());
    if (x + tw > width() - 20) x = width() - tw - 20;
    x = std::max(10.0, x);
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
      m_toolbarPos = QPoint(int(x), int(y));
    }
    m_toolbar->move(int(x), int(y));
    if (attributes) {
      const int aw = m_attributeBar->width(), ah = m_attributeBar->height();
      const double ax = std::clamp<double>(x, 4, std::max(4, width() - aw - 4));
      double ay = y + th + 6;
      if (m_toolbarDragged && ay + ah > height() - 4) ay = std::max(4.0, y - ah - 6);
      m_attributeBar->move(int(ax), int(ay));
      m_attributeBar->raise();
    }
    m_toolbar->raise();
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
  const int room = width() - 30;
  const QString key = QStringLiteral("%1|%2|%3")
                          .arg(m_toolbar->isExpanded())
                          .arg(width())
                          .arg(m_settings.toolbarConfig);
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

void CaptureOverlay::placeOcrPanel()
{
  if (!m_ocrMode || !hasSelection()) {
    m_ocrPanel->hide();
    return;
  }
  const double maxH = std::min(height() - 16.0, std::max(200.0, m_selection.height()));
  int h = m_ocrPanel->preferredHeight(int(maxH));
  double x;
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
  setFocus();
  update();
}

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
  m_toolGuide->setArrow(a.center().x() - x, above);
  m_toolGuide->move(x, std::max(4, y));
  m_toolGuide->show();
  m_toolGuide->raise();
}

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
  m_toolbar->setUndoRedoEnabled(m_editor.undoIndex() > 0,
                                m_editor.undoIndex() + 1 < m_editor.undoHistory().size());
  m_attributeBar->setTool(m_editor.tool());
}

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
  if (!image.isNull()) emit pinRequested(image, globalSelectionRect());
}

void CaptureOverlay::cloudAction()
{
  if (!outputAllowed()) return;
  const QImage image = outputImage();
  if (!image.isNull()) emit cloudRequested(image);
}

void CaptureOverlay::setRecordPrefs(const record::RecordPrefs& prefs)
{
  m_recordPanel->setPrefs(prefs);
}

void CaptureOverlay::setMicAvailable(bool available)
{
  m_recordPanel->setMicAvailable(available);
}

void CaptureOverlay::setCameraAvailable(bool available)
{
  m_recordPanel->setCameraAvailable(available);
}

void CaptureOverlay::placeRecordPanel()
{
  const bool usable = m_selection.width() > 10 && m_selection.height() > 10;
  const QPointF anchor = usable ? m_selection.center() : QPointF(width() / 2.0, height() / 2.0);
  const double x = std::clamp(anchor.x() - 140, 8.0, std::max(8.0, width() - 280.0 - 8));
  const double y = std::clamp(anchor.y() - 136.5, 8.0, std::max(8.0, height() - 273.0 - 8));
  m_recordPanel->move(int(x - (m_recordPanel->width() - 280) / 2.0),
                      int(y - (m_recordPanel->height() - 273) / 2.0));
  updateRecordSizeText();
  m_recordPanel->show();
  m_recordPanel->raise();
}

void CaptureOverlay::updateRecordSizeText()
{
  const bool usable = m_selection.width() > 10 && m_selection.height() > 10;
  const QSizeF size = usable ? m_selection.size() : QSizeF(width(), height());
  const double r = imageDpr();
  m_recordPanel->setSizeText(QStringLiteral("%1 × %2")
                                 .arg(std::lround(size.width() * r))
                                 .arg(std::lround(size.height() * r)));
}

void CaptureOverlay::leaveRecordSelection()
{
  if (!m_recordSelecting) return;
  m_recordSelecting = false;
  m_recordFullscreen = false;
  m_recordPanel->setFullscreen(false);
  m_recordPanel->hide();
  syncToolbars();
  layoutPanels();
  update();
}

void CaptureOverlay::toggleRecordFullscreen()
{
  if (m_recordFullscreen) {
    m_recordFullscreen = false;
    if (!m_savedSelection.isEmpty()) selectRegion(m_savedSelection);
  } else {
    m_savedSelection = m_selection;
    m_recordFullscreen = true;
    selectRegion(overlayRect());
  }
  m_recordPanel->setFullscreen(m_recordFullscreen);
  layoutPanels();
}

void CaptureOverlay::startRecording(record::RecordKind kind, record::RecordMode mode)
{
  record::RecordRequest request;
  request.screen = m_display.id;
  request.kind = kind;
  request.mode = mode;
  request.prefs = m_recordPanel->prefs();
  request.region = (m_selection.width() > 10 && m_selection.height() > 10) ? globalSelectionRect()
                                                                           : m_display.geometry;
  emit recordRequested(request);
}

// ---- smart erase ----

void CaptureOverlay::pushSmartEraseRegions()
{
  const QList<SmartEraseRegion> regions = m_editor.smartEraseRegions(imageDpr(), QPoint(0, 0));
  if (m_smartEraser)
    setEraserRegions(*m_smartEraser, regions);
  else if (!regions.isEmpty())
    m_smartEraser = makeEraser(m_screenImage, regions);
}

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

bool CaptureOverlay::startLongCapture()
{
  if (m_longCaptureActive) return true;
  if (!hasSelection()) {
    showToast(tr("请先框选要拼接的区域"));
    return false;
  }
  leaveOcrMode();
  if (!m_stitcher.start(m_screenImage, m_selection)) {
    // A refusal for want of memory is not the region's fault.
    showToast(m_stitcher.problem() == LongCaptureStitcher::Problem::OutOfMemory
                  ? m_stitcher.problemText()
                  : tr("选区太小，长截图需要一块足够大的区域"));
    return false;
  }
  commitInlineText();
  clearHoverSnap();
  m_stitchedImage = QImage();
  m_stitchFailed = false;
  m_latestFrame = QImage();
  m_longCaptureRegion = m_selection;
  m_longCaptureActive = true;
  m_sizeLimitShown = false;
  m_toolbar->hide();
  m_attributeBar->hide();
  m_barMoved = false;
  updateToolGuideBubble();
  setClickThrough(true);
  m_veilBlends = m_compositedOverride.value_or(windowsAreComposited(this));
  if (!m_longCaptureVeil)
    m_longCaptureVeil = new VeilWindow(this, [this](QPainter& p) { paintLongCapture(p); });
  m_longCaptureVeil->setGeometry(geometry());
  updateLongCaptureMask();
  m_longCaptureVeil->show();
  m_longCaptureBar->setBounds(geometry());
  m_longCaptureBar->show();
  placeLongCaptureBar();
  recomposePreview();
  m_longCaptureTimer->start();
  emit longCaptureStarted();
  scheduleRepaint();
  return true;
}

void CaptureOverlay::addLongCaptureFrame(const platform::CapturedDisplay& frame)
{
  if (!m_longCaptureActive || frame.id != m_display.id) return;
  m_stitcher.addFrame(frame.image);
  m_latestFrame = frame.image;
  scheduleRepaint();
}

void CaptureOverlay::recomposePreview()
{
  // The live preview never needs more pixels than the screen shows, so its cost stays bounded
  // however tall the stitched page grows; the full image is composed once, at the finish.
  const QSize screenPixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
  m_composedImage = m_stitcher.composePreview(screenPixels);
  // Told while scrolling, so that the user stops instead of scrolling on for nothing. The
  // stitcher reports one problem at most, so the one flag serves both.
  const LongCaptureStitcher::Problem problem = m_stitcher.problem();
  if (problem != LongCaptureStitcher::Problem::None && !m_sizeLimitShown) {
    m_sizeLimitShown = true;
    showToast(m_stitcher.problemText());
  }
  // The preview grows and the hint goes once the page moves: an opaque veil's shape follows.
  if (!m_veilBlends) updateLongCaptureMask();
  scheduleRepaint();
}

void CaptureOverlay::finishLongCapture(bool keep)
{
  if (!m_longCaptureActive) return;
  m_longCaptureTimer->stop();
  m_longCaptureActive = false;
  m_longCaptureBar->hide();
  if (m_longCaptureVeil) m_longCaptureVeil->hide();
  setClickThrough(false);
  clearMask();
  if (keep) {
    m_composedImage = m_stitcher.composeAndRelease();
    m_stitchedImage = m_composedImage;
    if (m_stitchedImage.isNull()) {
      m_stitchFailed = true;
      // Running out of memory is not "nothing stitched": say what really happened.
      showToast(m_stitcher.problem() == LongCaptureStitcher::Problem::OutOfMemory
                    ? m_stitcher.problemText()
                    : tr("没有拼出内容：滚动页面后再试"));
    } else {
      qCInfo(lcOverlay).noquote() << QStringLiteral("长截图完成：%1×%2 像素（%3 帧，填补 %4 行）")
                                         .arg(m_stitchedImage.width())
                                         .arg(m_stitchedImage.height())
                                         .arg(m_stitcher.frameCount())
                                         .arg(m_stitcher.filledRows());
      // Frames after the memory ran out were dropped: the image is what came before, and
      // must not pass for the whole page.
      if (m_stitcher.problem() == LongCaptureStitcher::Problem::OutOfMemory)
        showToast(m_stitcher.problemText());
      // Rows the view showed that no frame could join: a shorter page must not pass for the
      // whole one.
      else if (m_stitcher.incomplete())
        showToast(m_stitcher.incompleteText());
    }
  } else {
    m_stitchedImage = QImage();
  }
  m_stitcher.reset();
  m_composedImage = QImage();
  m_latestFrame = QImage();
  emit longCaptureFinished();
  syncToolbars();
  layoutPanels();
  update();
}

void CaptureOverlay::setClickThrough(bool on)
{
  QWindow* window = windowHandle();
  if (!window) return;
  if (m_clickThroughHandler)
    m_clickThroughHandler(window, on);
  else
    window->setFlag(Qt::WindowTransparentForInput, on);
}

void CaptureOverlay::updateLongCaptureMask()
{
  // Grabs on X11 see our own windows: cut the region being scrolled out of the veil so that
  // frames show the page, not our copy of it. The opaque overlay keeps the keyboard but shows
  // nothing: a one-pixel shape outside itself leaves it mapped and focused, yet invisible.
  const QRect region = m_longCaptureRegion.toAlignedRect();
  QRegion visible(rect());
  if (!m_veilBlends) {
    // Dimming needs a compositing manager; without one the veil keeps to the frame round the
    // region, the preview, the hint and the messages, and the desktop stays as it is.
    visible = QRegion(region.adjusted(-4, -4, 4, 4)) - QRegion(region.adjusted(-2, -2, 2, 2));
    for (const QRectF& part : {stitchPreviewRect().panel, longCaptureHintRect(), toastRect()})
      if (!part.isEmpty()) visible += part.toAlignedRect();
  }
  visible -= region;
  // The veil stacks above every managed window, the bar included: leave the bar's place open.
  if (m_longCaptureBar->isVisible())
    visible -= QRect(mapFromGlobal(m_longCaptureBar->pos()), m_longCaptureBar->size());
  if (m_longCaptureVeil) m_longCaptureVeil->setMask(visible);
  setMask(QRegion(-2, -2, 1, 1));
}

StitchPreviewRect CaptureOverlay::stitchPreviewRect() const
{
  StitchPreviewRect out;
  const QRectF r = m_longCaptureRegion;
  if (r.isEmpty()) return out;
  double iw = r.width(), ih = r.height();
  if (!m_composedImage.isNull()) {
    const double p =
        m_composedImage.devicePixelRatio() > 0 ? m_composedImage.devicePixelRatio() : 1.0;
    iw = m_composedImage.width() / p;
    ih = m_composedImage.height() / p;
  }
  const double W = width(), H = height();
  const double w0 = std::max(120.0, std::min(264.0, r.width()));
  const double right = W - (r.right() + 8);
  const double left = r.left() - 8;
  double w, x;
  if (right >= 132) {
    w = std::min({264.0, right, w0});
    x = r.right() + 8;
  } else if (left >= 132) {
    w = std::min({264.0, left, w0});
    x = r.left() - 8 - w;
  } else {
    w = std::min({264.0, w0, std::max(120.0, r.width() / 2)});
    x = r.right() - 8 - w;
  }
  w = std::clamp(w, 1.0, std::max(1.0, W));
  x = std::clamp(x, 0.0, std::max(0.0, W - w));
  double bottom = std::min(r.bottom(), H);
  if (right < 132 && left < 132) {
    // No room beside the region. Inside it the panel would be cut out with the region (and
    // would get into the frames if it were not), so it goes above the region when there is
    // room for a useful preview there, and is left out otherwise.
    if (r.top() - 8 < kMinPreviewAbove) return out;
    bottom = r.top() - 8;
  }
  const double room = std::max(1.0, bottom);
  const double h = std::min(room, std::max(24.0, w * ih / std::max(1.0, iw)));
  out.panel = QRectF(x, bottom - h, w, h);
  const double s = std::min(w / std::max(1.0, iw), room / std::max(1.0, ih));
  const double sw = iw * s, sh = ih * s;
  const double d = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
  auto snap = [d](double v) { return std::round(v * d) / d; };
  const double l = snap(x + (w - sw) / 2), rr = snap(x + (w + sw) / 2);
  const double t = snap(bottom - sh), base = snap(bottom);
  out.image = QRectF(l, t, std::max(1 / d, rr - l), std::max(1 / d, base - t));
  return out;
}

void CaptureOverlay::placeLongCaptureBar()
{
  if (m_barMoved) return;
  m_longCaptureBar->adjustSize();
  const int bw = m_longCaptureBar->width(), bh = m_longCaptureBar->height();
  const QRectF r = m_longCaptureRegion;
  const double x = std::clamp(r.left(), 0.0, double(std::max(0, width() - bw)));
  const double below = r.bottom() + 8;
  const double above = r.top() - 8 - bh;
  double y;
  if (height() >= below + bh + 12)
    y = below;
  else if (above - 12 >= 8)
    y = above;
  else
    y = std::max(8.0, r.bottom() - 8 - bh);
  // The bar is a window of its own (grabs must not see it inside the region), so it is
  // placed in global coordinates.
  m_longCaptureBar->move(mapToGlobal(QPoint(int(std::lround(x)), int(std::lround(y)))));
  m_longCaptureBar->raise();
  if (m_longCaptureActive) updateLongCaptureMask();
  scheduleRepaint();
}

void CaptureOverlay::onLongCaptureBarAction(int action)
{
  if (!m_longCaptureActive) return;
  switch (action) {
    case LongCaptureToolbar::Save:
      finishLongCapture(true);
      saveAction();
      break;
    case LongCaptureToolbar::Pin:
      finishLongCapture(true);
      pinAction();
      break;
    case LongCaptureToolbar::Copy:
      finishLongCapture(true);
      copyAction();
      break;
    case LongCaptureToolbar::Edit:
      finishLongCapture(true);
      if (!m_stitchedImage.isNull()) emit editRequested(m_stitchedImage);
      break;
    case LongCaptureToolbar::Cancel:
      finishLongCapture(false);
      emit closeRequested();
      break;
    default:
      break;
  }
}

QRect CaptureOverlay::longCaptureBarGeometry() const
{
  return QRect(mapFromGlobal(m_longCaptureBar->pos()), m_longCaptureBar->size());
}

}  // namespace dravik::ui

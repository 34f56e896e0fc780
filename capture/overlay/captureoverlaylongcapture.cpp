// The scrolling capture started from the overlay: the stitcher fed with frames, the veil that
// shows its preview, the long-capture bar and the click-through region.

#include "capture/overlay/captureoverlay.h"

#include "platform/iinputmonitor.h"
#include "toolbars/attributebar.h"
#include "toolbars/longcapturetoolbar.h"
#include "toolbars/toolbarwidget.h"
#include "ui/kit/painthelpers.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

Q_DECLARE_LOGGING_CATEGORY(lcOverlay)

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

void CaptureOverlay::setWheelMonitor(platform::IInputMonitor* monitor)
{
  m_wheelMonitor = monitor;
}

void CaptureOverlay::maybeStartPendingLongCapture()
{
  if (!m_autoLongCapture || !hasSelection() || m_toolbarsHidden) return;
  m_autoLongCapture = false;
  QTimer::singleShot(0, this, [this] {
    if (hasSelection() && !m_longCaptureActive) startLongCapture();
  });
}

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
  m_lossShown = false;
  m_longCaptureFrames = 0;
  m_stitchLoss = LongCaptureLoss();
  m_lastFrameWheel = LongCaptureStitcher::WheelSince();
  m_wheelWatch = WheelWatch();
  // The wheel's notches tell a page at rest from one scrolled over blank rows, which the frames
  // alone cannot; where they cannot be watched the stitcher goes by the frames.
  m_wheelKnown = false;
  if (m_wheelMonitor) {
    QString error;
    m_wheelMonitor->setClicksOnly(false);
    m_wheelKnown = m_wheelMonitor->isRunning() || m_wheelMonitor->start(&error);
    if (m_wheelKnown)
      m_wheelMonitor->takeKept();
    else
      qCInfo(lcOverlay).noquote() << "长截图：无法监听滚轮，只按画面拼接：" << error;
  }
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
  m_lastFrameWheel = LongCaptureStitcher::WheelSince();
  if (m_wheelKnown && m_wheelMonitor && m_wheelMonitor->isRunning())
    m_lastFrameWheel = m_wheelWatch.take(m_wheelMonitor->takeKept());
  m_stitcher.addFrame(frame.image, m_lastFrameWheel);
  ++m_longCaptureFrames;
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
  // Rows lost are shown the moment they are, so that the user can scroll back, and slower,
  // while the page is still there to be scrolled.
  m_lossShown = m_stitcher.lostSoFar();
  // The preview grows and the hint goes once the page moves: an opaque veil's shape follows.
  if (!m_veilBlends) updateLongCaptureMask();
  scheduleRepaint();
}

void CaptureOverlay::finishLongCapture(bool keep)
{
  if (!m_longCaptureActive) return;
  m_longCaptureTimer->stop();
  m_longCaptureActive = false;
  if (m_wheelMonitor && m_wheelKnown) m_wheelMonitor->stop();
  m_wheelKnown = false;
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
      // whole one. The overlay may close at once (the bar's Edit, Copy, Save, Pin), so the
      // loss goes with the image to wherever it is given out.
      else if (m_stitcher.incomplete())
        showToast(m_stitcher.incompleteText());
      if (m_stitcher.incomplete()) {
        m_stitchLoss.incomplete = true;
        const QList<LongCaptureStitcher::FrameLogEntry> log = m_stitcher.frameLog();
        m_stitchLoss.gapBands = int(
            std::count_if(log.cbegin(), log.cend(),
                          [](const LongCaptureStitcher::FrameLogEntry& e) { return e.afterGap; }));
      }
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

bool CaptureOverlay::longCaptureKey(int qtKey)
{
  const int action = LongCaptureToolbar::actionForKey(qtKey);
  if (!m_longCaptureActive || action < 0) return false;
  onLongCaptureBarAction(action);
  return true;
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
    for (const QRectF& part :
         {stitchPreviewRect().panel, longCaptureHintRect(), longCaptureLossRect(), toastRect()})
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

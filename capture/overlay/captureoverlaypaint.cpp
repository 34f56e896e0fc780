/*
 * Paints the overlay and works out how little of it has to be painted again. scheduleRepaint()
 * compares a snapshot of what the last paint showed with one taken from the current state, and
 * invalidates the old and new places of whatever may differ. paintEvent() then draws in layers,
 * from the dimmed screen up to the toast, and stores the snapshot for the next comparison. The
 * rect functions serve both the painting and the snapshots, so a part drawn outside its rect would
 * leave remains behind. During a scrolling capture paintLongCapture() takes over, for the overlay
 * and for the veil window alike.
 */
#include "capture/overlay/captureoverlay.h"

#include "annotation/selectiondecor.h"
#include "annotation/shapepaintcontext.h"
#include "ocr/ocrpanel.h"
#include "record/recordpanel.h"
#include "toolbars/attributebar.h"
#include "toolbars/longcapturetoolbar.h"
#include "toolbars/toolbarwidget.h"
#include "toolbars/toolguidebubble.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace dravik::ui {

namespace {

// Empty or invalid rects are skipped, so callers can pass parts that are not on screen. The rest
// is rounded outwards and widened by 2 pixels, which takes in antialiased edges.
void addArea(QRegion& region, const QRectF& r)
{
  if (r.isValid() && !r.isEmpty()) region += r.toAlignedRect().adjusted(-2, -2, 2, 2);
}

// A null rect has to stay null: growing one by 4 would make an 8×8 square round the origin, which
// would then count as something to repaint.
QRectF grown(const QRectF& r, double d)
{
  return r.isNull() ? QRectF() : r.adjusted(-d, -d, d, d);
}

// The lens is 15 cells of 10 across. paintMagnifier() has the 15 samples and the middle cell's
// offset of 70 written out, so these have to change together.
constexpr double kLens = 150;
constexpr double kCell = 10;
// Height of the colour card, including the gap that parts it from the lens when both are shown.
constexpr double kCard = 64;

}  // namespace

// Call this after the state has changed: the region comes from comparing the last paint with the
// state as it is now. The veil is a separate window, so updating the overlay does not repaint it.
void CaptureOverlay::scheduleRepaint()
{
  update(dirtyRegion());
  if (m_longCaptureActive && m_longCaptureVeil) m_longCaptureVeil->update();
}

// The text is set first because toastRect() measures it. A veil that cannot blend is cut to a
// shape that includes the toast's place, so the shape has to be renewed or the message would be
// clipped away. Starting the timer again gives a new text its full time.
void CaptureOverlay::showToast(const QString& text)
{
  m_toast = text;
  m_toastTimer->start();
  if (m_longCaptureActive && !m_veilBlends) updateLongCaptureMask();
  scheduleRepaint();
}

// Records where each part lies now, with a margin for what is drawn beyond its rect. Parts that
// are absent stay null. The scrolling capture and text recognition modes are not tracked part by
// part and ask for a full repaint.
PaintSnapshot CaptureOverlay::paintSnapshot() const
{
  PaintSnapshot s;
  if (m_longCaptureActive || m_ocrMode) {
    s.fullRepaint = true;
    return s;
  }
  if (hasSelection()) {
    s.selectionArea = grown(m_selection, 16);
    // Set only in modes 1 to 3. Where it stays null, dirtyRegion() repaints the whole selection
    // instead of just its edges.
    if (m_mode >= 1 && m_mode <= 3) s.dragSelection = m_selection;
    s.sizeLabelArea = grown(sizeLabelRect(), 4);
    s.shapesArea = m_editor.shapesBounds();
  } else {
    // The same choice between the shown and the target rect as in paintEvent(), so that the
    // outline invalidated is the one drawn.
    s.candidateArea = grown(m_snapShown.isNull() ? m_snapTarget : m_snapShown, 4);
  }
  const QRectF help = helpPanelRect();
  s.helpArea = help.isEmpty() ? QRectF() : grown(help, 4);
  // The panel can keep its rect while its rows change, so the key is compared along with the area.
  s.helpKey = helpKey();
  if (magnifierVisible()) s.magnifierArea = grown(magnifierRect(), 3);
  if (!m_toast.isEmpty()) s.toastArea = grown(toastRect(), 4);
  return s;
}

// Each part is added at its old place, to wipe it, and at its new one, to draw it.
QRegion CaptureOverlay::dirtyRegion() const
{
  const PaintSnapshot now = paintSnapshot();
  // A full repaint in the last paint counts as much as one now: on leaving such a mode the old
  // picture still fills the window.
  if (!m_paintedOnce || m_lastPainted.fullRepaint || now.fullRepaint) return QRegion(rect());
  QRegion region;
  const PaintSnapshot* both[] = {&m_lastPainted, &now};
  for (const PaintSnapshot* s : both) addArea(region, s->shapesArea);
  // A drag that starts or ends between two paints has no pair of rects to compare, so both
  // selection areas are repainted whole.
  if (m_lastPainted.dragSelection.isNull() || now.dragSelection.isNull()) {
    for (const PaintSnapshot* s : both) addArea(region, s->selectionArea);
  } else {
    // While a drag moves the selection only its edge bands and the swept area change.
    for (const PaintSnapshot* s : both) {
      const QRectF sel = s->dragSelection;
      // A ring reaching 18 pixels to either side of the edge. For a selection 400 wide and 300
      // high the hole left out is 364 by 264. A selection under 36 pixels in either direction has
      // no valid inner rect and is repainted whole.
      QRegion band(sel.adjusted(-18, -18, 18, 18).toAlignedRect());
      const QRectF inner = sel.adjusted(18, 18, -18, -18);
      if (inner.isValid() && !inner.isEmpty()) band -= QRegion(inner.toAlignedRect());
      region += band;
    }
    // Pixels inside just one of the two selections switch between dimmed and clear. Moving a
    // 400-pixel-wide selection 50 to the right yields a strip about 50 wide at each end, while the
    // shared middle is left alone.
    const QRegion a(m_lastPainted.dragSelection.toAlignedRect().adjusted(-1, -1, 1, 1));
    const QRegion b(now.dragSelection.toAlignedRect().adjusted(-1, -1, 1, 1));
    region += a.xored(b);
  }
  for (const PaintSnapshot* s : both) {
    addArea(region, s->sizeLabelArea);
    addArea(region, s->candidateArea);
    addArea(region, s->magnifierArea);
    addArea(region, s->toastArea);
  }
  // Unlike the small parts above, the help panel is added only when its place or its key changed,
  // so a drag elsewhere does not redraw its text.
  if (m_lastPainted.helpArea != now.helpArea || m_lastPainted.helpKey != now.helpKey) {
    addArea(region, m_lastPainted.helpArea);
    addArea(region, now.helpArea);
  }
  return region.intersected(rect());
}

// The order of the layers matters: the dimming covers the whole window, then the candidate or the
// selection is painted bright over it, then the shapes, the frame and the labels. Qt clips the
// painter to the invalidated region, so drawing everything here still touches only that part.
void CaptureOverlay::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  if (m_longCaptureActive) {
    paintLongCapture(painter);
    // Marks the whole window as outdated, so that the first paint after the capture ends does not
    // try to patch the capture's picture.
    m_lastPainted = PaintSnapshot();
    m_lastPainted.fullRepaint = true;
    m_paintedOnce = true;
    return;
  }
  // The frozen screen dimmed where the paint reaches: no dimmed copy of the whole screen is
  // made before the first paint, and a partial repaint dims only its own area.
  paintUndimmed(painter, QRectF(rect()));
  painter.fillRect(rect(), QColor(0, 0, 0, 128));
  if (!hasSelection() && m_mode != 1) {
    const QRectF snap = m_snapShown.isNull() ? m_snapTarget : m_snapShown;
    if (!snap.isEmpty()) {
      paintUndimmed(painter, snap);
      paintSelectionOutline(painter, snap, QColor(0, 125, 255));
    }
  }
  if (hasSelection()) {
    if (m_stitchedImage.isNull()) {
      paintUndimmed(painter, m_selection);
    } else {
      // The stitched page is drawn from the selection's top at its full height, and the clip cuts
      // off the rest. With a 400×300 selection and an 800×6000 image of pixel ratio 2, the target
      // is 400×3000 and its top 300 show.
      painter.save();
      painter.setClipRect(m_selection);
      const double d =
          m_stitchedImage.devicePixelRatio() > 0 ? m_stitchedImage.devicePixelRatio() : 1.0;
      painter.drawImage(QRectF(m_selection.left(), m_selection.top(), m_selection.width(),
                               m_stitchedImage.height() / d),
                        m_stitchedImage);
      painter.restore();
    }
    if (!m_ocrMode) {
      painter.save();
      painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
      // The context only borrows the caches and the screen image, for the length of this paint.
      ShapePaintContext context;
      context.mosaicCache = m_mosaicCache.get();
      context.smartEraser = m_smartEraser.get();
      context.sourceImage = &m_screenImage;
      setCurrentRenderRect(m_selection);
      m_editor.paintShapes(painter, context);
      painter.restore();
    } else {
      paintOcrLayer(painter);
    }
    paintSelectionFrame(painter);
    paintSizeLabel(painter);
  }
  paintHelpPanel(painter);
  if (magnifierVisible()) paintMagnifier(painter);
  if (!m_toast.isEmpty()) paintToast(painter);
  // From here on the current state counts as being on screen. A change that was not scheduled
  // before this paint may be missed by the next comparison.
  m_lastPainted = paintSnapshot();
  m_paintedOnce = true;
  // The flag is cleared before the signal goes out, so a slot that causes another paint does not
  // get a second signal.
  if (std::exchange(m_firstPaintPending, false)) emit firstPainted();
}

// Draws the part of the frozen screen that belongs at r, in overlay coordinates. Where device
// pixels can be copied one to one it does so without scaling, otherwise it draws from the full
// image and lets the painter scale.
void CaptureOverlay::paintUndimmed(QPainter& painter, const QRectF& r)
{
  if (canBlitDevicePixels()) {
    const double dpr = devicePixelRatioF();
    // Rounded outwards so that pixels only partly covered are included. The QRect built from two
    // points includes its second point, hence the -1: at a ratio of 1.5, an r from 10.5 to 20.5
    // gives 15.75 to 30.75, so columns 15 to 30. The intersection keeps the copy within the view's
    // pixels.
    const QRect device =
        QRect(QPoint(int(std::floor(r.left() * dpr)), int(std::floor(r.top() * dpr))),
              QPoint(int(std::ceil(r.right() * dpr)) - 1, int(std::ceil(r.bottom() * dpr)) - 1))
            .intersected(m_screenView.rect());
    if (device.isEmpty()) return;
    painter.save();
    // Cancels the window's pixel ratio, so that one painter unit is one device pixel and the
    // offset above can be used as it is.
    painter.scale(1 / dpr, 1 / dpr);
    painter.drawImage(device.topLeft(), m_screenView, device);
    painter.restore();
    return;
  }
  // The source rect is in image pixels, so it is scaled by the image's own ratio, not the
  // window's.
  const double dpr = imageDpr();
  painter.drawImage(r, m_screenImage,
                    QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
}

void CaptureOverlay::paintSelectionFrame(QPainter& painter)
{
  const QRectF& s = m_selection;
  const double m = std::min(s.width(), s.height());
  // Two brackets share each side, so 40% of the shorter side keeps them apart: at 20 pixels each
  // arm is at most 8. The minimum of 5 wins on very small selections, where the arms may meet.
  const double arm = std::max(5.0, std::min(handleRadius(), 0.4 * m));
  const QColor white(255, 255, 255);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  paintCornerBracket(painter, s.left(), s.top(), 0, arm, 0, white, -1);
  paintCornerBracket(painter, s.right(), s.top(), 1, arm, 0, white, -1);
  paintCornerBracket(painter, s.right(), s.bottom(), 2, arm, 0, white, -1);
  paintCornerBracket(painter, s.left(), s.bottom(), 3, arm, 0, white, -1);
  // The ticks grow with the shorter side between the two limits: 20 pixels give 12, and from 35 on
  // they stay at 21.
  const double tick = std::max(6.0, std::min(21.0, 0.6 * m));
  paintTick(painter, s.center().x(), s.top(), tick, false);
  paintTick(painter, s.center().x(), s.bottom(), tick, false);
  paintTick(painter, s.left(), s.center().y(), tick, true);
  paintTick(painter, s.right(), s.center().y(), tick, true);
  painter.restore();
}

// The box is measured for the very text and font size that paintSizeLabel() draws, so a change to
// either belongs in both. It sits above the selection, or just inside its top when the window has
// no room above.
QRectF CaptureOverlay::sizeLabelRect() const
{
  if (!hasSelection()) return QRectF();
  QFont f = font();
  f.setPixelSize(12);
  const QFontMetricsF fm(f);
  // The label gives the size in image pixels, not in overlay units: a width of 400.3 at a ratio of
  // 1.5 reads 600.
  const double r = imageDpr();
  const QString text = QStringLiteral("%1 × %2")
                           .arg(std::lround(m_selection.width() * r))
                           .arg(std::lround(m_selection.height() * r));
  const double w = fm.horizontalAdvance(text) + 10;
  const double h = fm.height() + 6;
  const double x = std::max(0.0, m_selection.left());
  double y = m_selection.top() - h - 5;
  if (y < 0) y = m_selection.top() + 5;
  return QRectF(x, y, w, h);
}

void CaptureOverlay::paintSizeLabel(QPainter& painter)
{
  const QRectF box = sizeLabelRect();
  const double r = imageDpr();
  const QString text = QStringLiteral("%1 × %2")
                           .arg(std::lround(m_selection.width() * r))
                           .arg(std::lround(m_selection.height() * r));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 153));
  painter.drawRoundedRect(box, 4, 4);
  QFont f = painter.font();
  f.setPixelSize(12);
  painter.setFont(f);
  painter.setPen(Qt::white);
  painter.drawText(box, Qt::AlignCenter, text);
  painter.restore();
}

// Starts from a default place near the top and moves the box in turn out of the scrolled region,
// off the tool bars and off the text panel. Without a toast the result is null.
QRectF CaptureOverlay::toastRect() const
{
  if (m_toast.isEmpty()) return QRectF();
  const QFontMetricsF fm(font());
  const double w = fm.horizontalAdvance(m_toast) + 32;
  const double h = fm.height() + 18;
  QRectF box((width() - w) / 2, height() * 0.12, w, h);
  if (m_longCaptureActive && box.intersects(m_longCaptureRegion)) {
    // The region being scrolled is cut out of the window: say it beside the region instead.
    const QRectF& r = m_longCaptureRegion;
    // Above the preview when the preview itself had to go above the region.
    const QRectF panel = stitchPreviewRect().panel;
    double above = !panel.isEmpty() && panel.bottom() <= r.top() ? panel.top() : r.top();
    const QRectF hint = longCaptureHintRect();
    if (!hint.isEmpty() && hint.bottom() <= r.top()) above = std::min(above, hint.top());
    if (above - 8 - h >= 4)
      box.moveBottom(above - 8);
    else if (r.bottom() + 8 + h <= height() - 4)
      box.moveTop(r.bottom() + 8);
    else
      box.moveTop(4);
  }
  // The tool bars are child windows painted over the overlay: a toast under one (such as the
  // one saying rows were left out of a scrolling capture) would never be seen. It goes just
  // above or below them, whichever is nearer and clear of them.
  std::vector<QRectF> bars;
  // isVisibleTo() asks whether the bar would show along with the overlay, so the answer holds even
  // while the overlay itself is not on screen.
  for (const QWidget* bar :
       {static_cast<const QWidget*>(m_toolbar), static_cast<const QWidget*>(m_attributeBar)})
    if (bar && bar->isVisibleTo(this)) bars.push_back(QRectF(bar->geometry()));
  // A place counts as clear when it keeps 4 pixels from the window's top and bottom and touches
  // none of the visible bars.
  auto clear = [&](const QRectF& at) {
    return at.top() >= 4 && at.bottom() <= height() - 4 &&
           std::none_of(bars.begin(), bars.end(),
                        [&](const QRectF& bar) { return at.intersects(bar); });
  };
  if (!clear(box)) {
    std::vector<double> tops;
    for (const QRectF& bar : bars) tops.insert(tops.end(), {bar.top() - 8 - h, bar.bottom() + 8});
    // Nearest candidate first. The sort is stable, so of two equally near places of one bar, the
    // one above it is tried first.
    std::stable_sort(tops.begin(), tops.end(), [&](double a, double b) {
      return std::fabs(a - box.top()) < std::fabs(b - box.top());
    });
    // Only the height changes. If none of the candidates is clear the box stays where it was,
    // under a bar or not.
    for (const double top : tops) {
      if (!clear(box.translated(0, top - box.top()))) continue;
      box.moveTop(top);
      break;
    }
  }
  // The recognised-text panel is a child window painted over the overlay: a toast under it
  // (such as the one saying the text was copied) would never be seen.
  if (m_ocrPanel && m_ocrPanel->isVisible() && box.intersects(m_ocrPanel->geometry())) {
    // Tried in the order above, below, left. The last resort is the right side, held back so that
    // the toast ends 4 pixels before the window's edge, even if it then overlaps the panel.
    const QRectF panel = m_ocrPanel->geometry();
    if (panel.top() - 8 - h >= 4)
      box.moveBottom(panel.top() - 8);
    else if (panel.bottom() + 8 + h <= height() - 4)
      box.moveTop(panel.bottom() + 8);
    else if (panel.left() - 8 - w >= 4)
      box.moveRight(panel.left() - 8);
    else
      box.moveLeft(std::min<double>(panel.right() + 8, width() - 4 - w));
  }
  return box;
}

// Also called at the end of paintLongCapture(). The painter's state is saved, so the toast's pen,
// brush and font do not leak into the caller's drawing.
void CaptureOverlay::paintToast(QPainter& painter)
{
  const QRectF box = toastRect();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 170));
  painter.drawRoundedRect(box, 10, 10);
  painter.setPen(QColor(255, 255, 255, 235));
  painter.setFont(font());
  painter.drawText(box, Qt::AlignCenter, m_toast);
  painter.restore();
}

// ---- magnifier ----

bool CaptureOverlay::magnifierVisible() const
{
  // Either half, lens or colour card, is enough to show the box. An active tool, text recognition,
  // inline editing or a pointer outside the window hides it.
  if (!(m_settings.showMagnifier || m_settings.showColorPicker) || m_mode == 4 ||
      m_editor.tool() != ToolNone || m_ocrMode || !m_pointerInside || inlineEditing())
    return false;
  // The same rounding down as in colorAt() and paintMagnifier(), so that all three mean the same
  // pixel.
  const double dpr = imageDpr();
  const QPoint px(int(std::floor(m_lastPointer.x() * dpr)),
                  int(std::floor(m_lastPointer.y() * dpr)));
  if (!m_screenImage.rect().contains(px)) return false;
  // With every side of the pointer taken by a bar, the bar wins.
  return !coversPanel(magnifierRect());
}

// Tells whether a box would overlap a visible panel. Panels that do not exist or are hidden are
// passed over. The geometries are compared as they are, so box has to be in the overlay's
// coordinates.
bool CaptureOverlay::coversPanel(const QRectF& box) const
{
  for (const QWidget* panel :
       {static_cast<const QWidget*>(m_toolbar), static_cast<const QWidget*>(m_attributeBar),
        static_cast<const QWidget*>(m_toolGuide), static_cast<const QWidget*>(m_ocrPanel),
        static_cast<const QWidget*>(m_recordPanel)}) {
    if (panel && panel->isVisible() && box.intersects(QRectF(panel->geometry()))) return true;
  }
  return false;
}

// The box goes to the lower right of the pointer, 20 pixels off, and flips to the other side on
// each axis where it would leave the window. In a window 1920 wide, a pointer at 1760 would need
// 1930, so the box starts at 1760 - 170 = 1590 instead.
QRectF CaptureOverlay::magnifierRect() const
{
  const double lensH = m_settings.showMagnifier ? kLens : 0;
  const double cardH = m_settings.showColorPicker ? kCard : 0;
  const double boxH = lensH + cardH;
  const double px = m_lastPointer.x(), py = m_lastPointer.y();
  const bool left = px + 20 + kLens > width();
  const bool up = py + 20 + boxH > height();
  auto place = [&](bool toLeft, bool toTop) {
    return QRectF(toLeft ? px - kLens - 20 : px + 20, toTop ? py - boxH - 20 : py + 20, kLens,
                  boxH);
  };
  const QRectF preferred = place(left, up);
  // Only the left and top need a limit here, because the flips above already deal with the right
  // and bottom.
  const QRectF clamped(std::max(0.0, preferred.x()), std::max(0.0, preferred.y()), kLens, boxH);
  if (!coversPanel(clamped)) return clamped;
  // Right after a selection the pointer rests on its corner, next to the tool bar: the box
  // moves to another side of the pointer rather than hide the buttons the user goes for next.
  for (QRectF other : {place(left, !up), place(!left, up), place(!left, !up)}) {
    // These places go against the flips, so they can leave the window on any side and are pushed
    // back in. That push may slide the box over the pointer, which is why the next test rejects
    // one that contains it.
    other.moveTo(std::clamp(other.x(), 0.0, std::max(0.0, width() - kLens)),
                 std::clamp(other.y(), 0.0, std::max(0.0, height() - boxH)));
    if (!other.contains(m_lastPointer) && !coversPanel(other)) return other;
  }
  // With no free side the first choice is returned although it covers a panel. magnifierVisible()
  // makes the same test on this result and hides the box.
  return clamped;
}

QColor CaptureOverlay::colorAt(const QPointF& pos) const
{
  const double dpr = imageDpr();
  const QPoint px(int(std::floor(pos.x() * dpr)), int(std::floor(pos.y() * dpr)));
  // Outside the image the colour is opaque black, the same as the lens shows there.
  if (!m_screenImage.rect().contains(px)) return QColor(0, 0, 0, 255);
  return QColor::fromRgba(m_screenImage.pixel(px));
}

// The "rgb" format gives decimal values and any other setting gives hex with two digits per
// channel: 9, 171, 255 becomes #09ABFF. Alpha is left out.
QString CaptureOverlay::colorText(const QColor& c) const
{
  if (m_colorFormat == QLatin1String("rgb"))
    return QStringLiteral("%1, %2, %3").arg(c.red()).arg(c.green()).arg(c.blue());
  return QStringLiteral("#%1%2%3")
      .arg(c.red(), 2, 16, QLatin1Char('0'))
      .arg(c.green(), 2, 16, QLatin1Char('0'))
      .arg(c.blue(), 2, 16, QLatin1Char('0'))
      .toUpper();
}

void CaptureOverlay::paintMagnifier(QPainter& painter)
{
  const QRectF box = magnifierRect();
  const double x = box.x(), y = box.y();
  const double dpr = imageDpr();
  const int cx = int(std::floor(m_lastPointer.x() * dpr));
  const int cy = int(std::floor(m_lastPointer.y() * dpr));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double lensH = m_settings.showMagnifier ? kLens : 0;
  if (m_settings.showMagnifier) {
    QImage sample(15, 15, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the loop skips positions outside the screen. The
    // fill makes those black.
    sample.fill(Qt::black);
    for (int r = 0; r < 15; ++r) {
      for (int c = 0; c < 15; ++c) {
        // Seven pixels to either side of the pointer's: for pixel 100 the columns run from 93 to
        // 107, with 100 in the middle cell.
        const QPoint src(cx + c - 7, cy + r - 7);
        if (m_screenImage.rect().contains(src)) sample.setPixel(c, r, m_screenImage.pixel(src));
      }
    }
    const QRectF L(x, y, kLens, kLens);
    const QRectF I = L.adjusted(3, 3, -3, -3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 55));
    painter.drawEllipse(I.translated(0, 2).adjusted(-1, -1, 1, 1));
    painter.save();
    QPainterPath clip;
    clip.addEllipse(I);
    painter.setClipPath(clip);
    // Without smoothing each sampled pixel becomes a sharp 10×10 block that lines up with the grid
    // drawn below.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(L, sample);
    painter.setPen(QPen(QColor(0, 0, 0, 28), 1.0));
    for (int i = 1; i < 15; ++i) {
      painter.drawLine(QPointF(x + kCell * i, y), QPointF(x + kCell * i, y + kLens));
      painter.drawLine(QPointF(x, y + kCell * i), QPointF(x + kLens, y + kCell * i));
    }
    // Drops the circular clip, which would otherwise cut away the outer half of the ring.
    painter.restore();
    // The middle cell: seven cells of 10 lie before it. It gets a dark and a white outline so that
    // it stands out on light and dark pixels.
    const QRectF C(x + 70, y + 70, 10, 10);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 200), 2.0));
    painter.drawRect(C.adjusted(-1, -1, 1, 1));
    painter.setPen(QPen(Qt::white, 1.2));
    painter.drawRect(C);
    painter.setPen(QPen(QColor(255, 255, 255, 235), 3.0));
    painter.drawEllipse(I);
    painter.setPen(QPen(QColor(0, 0, 0, 90), 1.0));
    painter.drawEllipse(I.adjusted(-2, -2, 2, 2));
  }
  if (m_settings.showColorPicker) {
    // The gap is taken out of the card's height: 150 + 4 + 60 is the same 214 that magnifierRect()
    // reserves as 150 + 64.
    const double gap = m_settings.showMagnifier ? 4 : 0;
    const QRectF R(x, y + lensH + gap, kLens, kCard - gap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(28, 28, 30, 230));
    painter.drawRoundedRect(R, 14, 14);
    const QColor colour = colorAt(m_lastPointer);
    const QRectF S(x + 14, R.top() + 10, 16, 16);
    painter.setBrush(colour);
    painter.setPen(QPen(QColor(255, 255, 255, 140), 1.0));
    painter.drawEllipse(S);
    QFont f = painter.font();
    f.setPixelSize(16);
    f.setBold(true);
    // "255, 255, 255" is wider than the card in some fonts: the value shrinks to fit.
    const QString value = colorText(colour);
    // What is left between the swatch and the right margin, 96 pixels. Shrinking stops at 10 px,
    // so a value still too wide then would run past the margin.
    const double room = x + kLens - 14 - (S.right() + 10);
    while (f.pixelSize() > 10 && QFontMetricsF(f).horizontalAdvance(value) > room)
      f.setPixelSize(f.pixelSize() - 1);
    painter.setFont(f);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(S.right() + 10, S.bottom() - 2), value);
    painter.setPen(QColor(255, 255, 255, 51));
    painter.drawLine(QPointF(x + 14, R.top() + 36), QPointF(x + kLens - 14, R.top() + 36));
    f.setPixelSize(12);
    f.setBold(false);
    painter.setPen(QColor(204, 204, 204, 255));
    // This call may shrink f, so the font is handed to the painter only afterwards.
    const QString hint = colorReadoutHint(&f);
    painter.setFont(f);
    painter.drawText(QPointF(x + 14, R.top() + 54), hint);
  }
  painter.restore();
}

// The font is both input and output: it comes back in the size the returned text was fitted to,
// and the caller has to draw with it.
QString CaptureOverlay::colorReadoutHint(QFont* font)
{
  // The card's width less a margin of 14 on each side: 150 - 28.
  constexpr int kRoom = 122;
  const QString hint = tr("Shift 切换 · C 复制");
  // At 12 px the card holds about twenty Latin letters; a translation that needs more gets a
  // smaller font, as the value above it does, before it loses its end.
  while (font->pixelSize() > 10 && QFontMetrics(*font).horizontalAdvance(hint) > kRoom)
    font->setPixelSize(font->pixelSize() - 1);
  return QFontMetrics(*font).elidedText(hint, Qt::ElideRight, kRoom);
}

// ---- operation help ----

qint32 CaptureOverlay::helpKey() const
{
  // Packs the three inputs into one number without overlap, since the two flags add up to at most
  // 3 and the tool counts in steps of 4. A tool of value 3 in text recognition mode gives 12 + 2 =
  // 14.
  return (m_recordSelecting ? 1 : 0) + 4 * qint32(m_editor.tool()) + (m_ocrMode ? 2 : 0);
}

// The rows for the active tool, shown above the general ones. Recording selection, text
// recognition and tools without a case give an empty list, which leaves the block out of the
// panel.
CaptureOverlay::HelpRows CaptureOverlay::helpToolRows() const
{
  if (m_recordSelecting || m_ocrMode) return {};
  // tr() gets variables here, which the translation tools cannot collect. The literals are
  // therefore marked with QT_TR_NOOP where they are written.
  auto row = [](const char* chip, const char* text) { return qMakePair(tr(chip), tr(text)); };
  const auto wheelThickness = row(QT_TR_NOOP("滚轮"), QT_TR_NOOP("调整粗细"));
  switch (m_editor.tool()) {
    case ToolRect:
      return {row(QT_TR_NOOP("Shift + 拖拽"), QT_TR_NOOP("保持正方形")), wheelThickness};
    case ToolCircle:
      return {row(QT_TR_NOOP("Shift + 拖拽"), QT_TR_NOOP("保持正圆")), wheelThickness};
    case ToolLine:
    case ToolArrow:
      return {wheelThickness};
    case ToolPen:
      return {row(QT_TR_NOOP("Shift + 拖拽"), QT_TR_NOOP("起点到光标画直线")), wheelThickness};
    case ToolMarker:
      // In box mode the marker has neither a straight line nor a thickness to explain, so those
      // rows are replaced.
      if (m_editor.markerMode() == MarkerBox)
        return {row(QT_TR_NOOP("拖拽"), QT_TR_NOOP("框选范围，整块高亮"))};
      return {row(QT_TR_NOOP("Shift + 拖拽"), QT_TR_NOOP("起点到光标画直线")), wheelThickness};
    case ToolEraser:
      return {row(QT_TR_NOOP("点击 / 拖动"), QT_TR_NOOP("擦除碰到的标注"))};
    case ToolSequence:
      return {row(QT_TR_NOOP("点击"), QT_TR_NOOP("添加序号")),
              row("A", QT_TR_NOOP("给选中的序号输入文字")),
              row(QT_TR_NOOP("滚轮"), QT_TR_NOOP("调整字号"))};
    case ToolMosaic:
    case ToolMosaicPen:
      return {row(QT_TR_NOOP("拖拽"), QT_TR_NOOP("框选要打码的区域")),
              row(QT_TR_NOOP("滚轮"), QT_TR_NOOP("调整马赛克 / 模糊强度"))};
    case ToolSmartErase:
      return {row(QT_TR_NOOP("框选"), QT_TR_NOOP("用周围背景覆盖遮住内容"))};
    case ToolSpotlight:
      return {row(QT_TR_NOOP("拖拽"), QT_TR_NOOP("框选高亮区域，周围压暗")),
              row(QT_TR_NOOP("Shift + 拖拽"), QT_TR_NOOP("正方形 / 正圆"))};
    case ToolWatermark:
      return {row(QT_TR_NOOP("输入文字"), QT_TR_NOOP("在属性栏输入后立即出现水印")),
              row(QT_TR_NOOP("点击时间块"), QT_TR_NOOP("插入当前时间（退格整块删除）")),
              row(QT_TR_NOOP("滚轮"), QT_TR_NOOP("调整透明度")),
              row(QT_TR_NOOP("Shift + 滚轮"), QT_TR_NOOP("调整大小"))};
    case ToolMagnifier:
      return {row(QT_TR_NOOP("拖拽"), QT_TR_NOOP("框选要放大的区域")),
              row(QT_TR_NOOP("Shift + 拖拽"), QT_TR_NOOP("正方形 / 正圆")),
              row(QT_TR_NOOP("滚轮"), QT_TR_NOOP("调整放大倍数")),
              row(QT_TR_NOOP("Shift + 滚轮"), QT_TR_NOOP("调整粗细"))};
    case ToolText:
      return {row(QT_TR_NOOP("点击"), QT_TR_NOOP("添加文字")),
              row(QT_TR_NOOP("滚轮"), QT_TR_NOOP("调整字号"))};
    default:
      return {};
  }
}

// The rows for the current mode, with recording selection taking precedence over text recognition.
// Each branch adds at least its Esc row, so the list is not empty.
CaptureOverlay::HelpRows CaptureOverlay::helpModeRows() const
{
  HelpRows rows;
  // The chip arrives ready for display, while the text is translated here and has to be marked
  // with QT_TR_NOOP by the caller.
  auto add = [&rows](const QString& chip, const char* text) { rows.append({chip, tr(text)}); };
  // A shortcut that is switched off or has no valid combination gets no row, so the panel lists
  // only keys that are set.
  auto binding = [&rows](const HotkeySetting& s, const char* text) {
    if (s.enabled && s.combo.isValid()) rows.append({s.combo.toDisplayString(), tr(text)});
  };
  const BuiltinKeys& keys = m_settings.builtin;
  if (m_recordSelecting) {
    add(tr("快速录制"), QT_TR_NOOP("光标 / 点击 / 按键录进画面，录完弹出保存框"));
    add(tr("录制 GIF"), QT_TR_NOOP("同上，录完自动转成动图"));
    add(tr("录制并编辑"), QT_TR_NOOP("光标 / 按键不烧录进画面，录完进编辑页加特效"));
    binding(keys.selectFullScreen, QT_TR_NOOP("全屏"));
    add(tr("拖拽"), QT_TR_NOOP("调整录制范围"));
    binding(m_settings.recordStopHotkey, QT_TR_NOOP("停止录制"));
    add(QStringLiteral("Esc"), QT_TR_NOOP("取消录屏"));
  } else if (m_ocrMode) {
    add(tr("拖拽文字"), QT_TR_NOOP("像文本一样选中（可跨行）"));
    add(tr("点击文字"), QT_TR_NOOP("选中整行（Ctrl / Shift 多选）"));
    binding(keys.copySelection, QT_TR_NOOP("复制所选文字（没选 = 全部）"));
    add(QStringLiteral("Esc"), QT_TR_NOOP("关闭文字识别"));
  } else {
    add(QStringLiteral("Esc"), QT_TR_NOOP("取消截图"));
    add(QStringLiteral("Enter"), QT_TR_NOOP("快速复制"));
    binding(keys.selectFullScreen, QT_TR_NOOP("框选全屏"));
    binding(keys.copySelection, QT_TR_NOOP("复制选区"));
    binding(keys.saveScreenshot, QT_TR_NOOP("保存截图"));
    binding(keys.pin, QT_TR_NOOP("贴图"));
    binding(keys.prevHistory, QT_TR_NOOP("上一个历史截图"));
    binding(keys.nextHistory, QT_TR_NOOP("下一个历史截图"));
  }
  return rows;
}

namespace {

struct HelpFonts {
  QFont chip;
  QFont text;
};

// Shared by helpPanelRect() and paintHelpPanel(), so that the panel is measured with the fonts it
// is drawn in.
HelpFonts helpFonts(const QFont& base)
{
  HelpFonts f{base, base};
  f.chip.setPixelSize(12);
  f.text.setPixelSize(13);
  return f;
}

}  // namespace

// Gives the panel's place at the lower left, or a null rect when it is switched off, does not fit
// or would come too close to something else. The panel is then left out rather than moved or
// shrunk.
QRectF CaptureOverlay::helpPanelRect() const
{
  if (!m_settings.showOperationTips || m_longCaptureActive || width() <= 0) return QRectF();
  const HelpRows a = helpToolRows();
  const HelpRows b = helpModeRows();
  if (a.isEmpty() && b.isEmpty()) return QRectF();
  const HelpFonts fonts = helpFonts(font());
  const QFontMetricsF cm(fonts.chip), tm(fonts.text);
  const double chipH = cm.height() + 4;
  const double rowH = std::max(chipH, tm.height());
  double widest = 0;
  for (const HelpRows* list : {&a, &b}) {
    for (const auto& [chip, text] : *list) {
      // The minimum width keeps a chip with a single letter wider than it is high.
      const double chipW = std::max(cm.horizontalAdvance(chip) + 16, chipH + 6);
      widest = std::max(widest, chipW + 8 + tm.horizontalAdvance(text));
    }
  }
  const double w = widest + 32;
  // Each row brings a gap of 8, the last of which is taken off, and 32 is the padding. With rows
  // 20 high, two tool rows and six mode rows give 56 + 8 + 168 - 8 + 32 = 256. paintHelpPanel()
  // steps down by the same amounts.
  const double h = a.size() * (rowH + 8) + (a.isEmpty() ? 0 : 8) + b.size() * (rowH + 8) - 8 + 32;
  int inset = 0;
  if (const QScreen* s = screen())
    inset = std::max(0, m_display.geometry.bottom() - s->availableGeometry().bottom());
  // The inset lifts the panel above a task bar at the bottom of the screen: if the display ends at
  // 1079 and the available area at 1039, the panel moves up by 40.
  const QRectF box(16, height() - inset - 16 - h, w, h);
  if (box.top() < 0) return QRectF();
  // Everything the panel must keep clear of is tested with 8 pixels to spare.
  const QRectF guard = box.adjusted(-8, -8, 8, 8);
  if ((hasSelection() && guard.intersects(m_selection)) ||
      (m_toolbar->isVisible() && guard.intersects(QRectF(m_toolbar->geometry()))) ||
      (m_attributeBar->isVisible() && guard.intersects(QRectF(m_attributeBar->geometry()))) ||
      (!m_snapTarget.isNull() && guard.intersects(m_snapTarget)))
    return QRectF();
  return box;
}

// Repeats the measurements of helpPanelRect(), so paddings, gaps and chip widths have to be
// changed in both or the rows will not fit the box.
void CaptureOverlay::paintHelpPanel(QPainter& painter)
{
  const QRectF box = helpPanelRect();
  if (box.isEmpty()) return;
  const HelpRows a = helpToolRows();
  const HelpRows b = helpModeRows();
  const HelpFonts fonts = helpFonts(font());
  const QFontMetricsF cm(fonts.chip), tm(fonts.text);
  const double chipH = cm.height() + 4;
  const double rowH = std::max(chipH, tm.height());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 166));
  painter.drawRoundedRect(box, 16, 16);
  double y = box.top() + 16;
  auto paintRows = [&](const HelpRows& rows) {
    for (const auto& [chipText, text] : rows) {
      const double chipW = std::max(cm.horizontalAdvance(chipText) + 16, chipH + 6);
      const QRectF chip(box.left() + 16, y + (rowH - chipH) / 2, chipW, chipH);
      painter.setBrush(QColor(255, 255, 255, 38));
      painter.setPen(QPen(QColor(255, 255, 255, 102), 1.0));
      // The half-pixel inset keeps the whole of the 1-pixel outline inside the chip.
      painter.drawRoundedRect(chip.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
      painter.setFont(fonts.chip);
      painter.setPen(Qt::white);
      painter.drawText(chip, Qt::AlignCenter, chipText);
      painter.setFont(fonts.text);
      painter.setPen(QColor(224, 224, 224, 255));
      const double left = chip.right() + 8;
      painter.drawText(QRectF(left, y, box.right() - 16 - left, rowH),
                       Qt::AlignLeft | Qt::AlignVCenter, text);
      y += rowH + 8;
    }
  };
  paintRows(a);
  if (!a.isEmpty()) y += 8;
  paintRows(b);
  painter.restore();
}

// ---- scrolling capture ----

QString CaptureOverlay::longCaptureHintText() const
{
  return tr("现在滚动页面，滚完按 Enter");
}

// Places one line of text next to the scrolled region and returns a null rect when there is room
// neither above nor below. updateLongCaptureMask() opens the same rects in a veil that cannot
// blend, so text drawn outside them would be cut off.
QRectF CaptureOverlay::lineBesideLongCaptureRegion(const QString& text) const
{
  const QFontMetricsF fm(font());
  const double w = std::min(fm.horizontalAdvance(text) + 32, width() - 8.0);
  const double h = fm.height() + 18;
  const QRectF& r = m_longCaptureRegion;
  const double x = std::clamp(r.center().x() - w / 2, 4.0, std::max(4.0, width() - 4 - w));
  // Outside the region (grabs see the veil), above it, or else below it and its bar.
  if (r.top() - 8 - h >= 4) return QRectF(x, r.top() - 8 - h, w, h);
  double below = r.bottom() + 8;
  const QRect bar = longCaptureBarGeometry();
  // The bar matters only if it lies below the region and overlaps the line sideways.
  // QRect::bottom() is the last row inside, hence the + 1: a bar at 508 and 44 high ends at 551,
  // and the line starts at 560.
  if (m_longCaptureBar->isVisible() && bar.top() >= r.bottom() && bar.left() < x + w &&
      x < bar.right())
    below = bar.bottom() + 1 + 8;
  if (below + h <= height() - 4) return QRectF(x, below, w, h);
  return QRectF();
}

// The stitched height serves as the sign of movement: with a region 600 rows high the hint stays
// at 600 and goes once the page has grown beyond that.
QRectF CaptureOverlay::longCaptureHintRect() const
{
  // Until the page moves, nothing on screen says what to do next.
  if (!m_longCaptureActive || m_stitcher.stitchedHeight() > m_stitcher.regionSize().height())
    return QRectF();
  return lineBesideLongCaptureRegion(longCaptureHintText());
}

QString CaptureOverlay::longCaptureLossText() const
{
  return tr("有些行没能拼上：往回滚动，再慢一些");
}

// The flag is read afresh from the stitcher at each recomposed preview, so the message goes away
// again once no rows count as lost.
QRectF CaptureOverlay::longCaptureLossRect() const
{
  // In the hint's place, which the hint has left once the page moved; never inside the region
  // (grabs see the veil).
  if (!m_longCaptureActive || !m_lossShown) return QRectF();
  const QRectF beside = lineBesideLongCaptureRegion(longCaptureLossText());
  if (!beside.isEmpty()) return beside;
  // No room above or below: over the preview's top, which is outside the region.
  const QRectF panel = stitchPreviewRect().panel;
  if (panel.isEmpty()) return QRectF();
  const QFontMetricsF fm(font());
  // Here the box may be no wider than the panel, so the text can be longer than its box.
  // paintLongCapture() shortens it to fit.
  const double w = std::min(fm.horizontalAdvance(longCaptureLossText()) + 32, width() - 8.0);
  return QRectF(panel.left(), panel.top(), std::min(w, panel.width()), fm.height() + 18);
}

// Draws the whole veil anew on each call, from the dimming to the messages. The overlay's own
// paintEvent() uses it too, with the same coordinates, as the veil is given the overlay's
// geometry.
void CaptureOverlay::paintLongCapture(QPainter& painter)
{
  // The backdrop of the bar is the frozen screen, not the latest frame: grabs
  // here see this veil itself, so outside the region a frame shows the preview painted a
  // moment ago, and each preview would be drawn over a copy of the previous, wider one.
  const QImage& source = m_screenImage;
  const double dpr = imageDpr();
  // Copies the frozen screen from the place it covers, turning overlay units into image pixels. A
  // target partly outside the window is trimmed first, so source and target keep the same scale.
  auto backdrop = [&](const QRectF& target) {
    const QRectF t = target.intersected(QRectF(rect()));
    if (t.isEmpty()) return;
    painter.drawImage(t, source,
                      QRectF(t.x() * dpr, t.y() * dpr, t.width() * dpr, t.height() * dpr));
  };
  // Source mode replaces pixels, alpha included. The region can only be made transparent this way:
  // blending a colour with alpha 0 over the dimming would change nothing.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(rect(), QColor(0, 0, 0, 128));
  painter.fillRect(m_longCaptureRegion.toAlignedRect(), QColor(0, 0, 0, 0));
  // The preview's panel is a plain card: the screen behind it went stale as soon as the page
  // scrolled, and strips of it beside a narrow preview looked like the live window.
  const StitchPreviewRect preview = stitchPreviewRect();
  if (!preview.panel.isEmpty()) painter.fillRect(preview.panel, QColor(38, 38, 42));
  if (m_longCaptureBar->isVisible()) {
    // The bar is a window of its own; the frozen screen behind its rounded body keeps it from
    // sitting on the dimmed veil, which would darken the bar's translucent edge.
    const QRect bar = longCaptureBarGeometry();
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(QRectF(bar), 12, 12);
    painter.setClipPath(clip);
    backdrop(QRectF(bar));
    painter.restore();
  }
  // Back to blending, or translucent parts such as the toast would replace what lies under them
  // instead of tinting it.
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0, 125, 255), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
  // The 2-pixel line runs 3 pixels outside the region and so covers the band from 2 to 4. That
  // keeps it out of the grabbed frames and matches the band updateLongCaptureMask() leaves open.
  painter.drawRoundedRect(m_longCaptureRegion.adjusted(-3, -3, 3, 3), 2, 2);
  if (!m_composedImage.isNull() && !preview.image.isEmpty()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(preview.image, m_composedImage);
  }
  // Drawn after the preview, since without room elsewhere the message lies on the preview's top.
  const QRectF loss = longCaptureLossRect();
  if (!loss.isEmpty()) {
    // The preview, framed in the warning's colour, ties the message to the picture being lost.
    const QColor warning(224, 62, 45);
    if (!preview.image.isEmpty()) {
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(warning, 2.0));
      painter.drawRect(preview.image.adjusted(-1, -1, 1, 1));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(warning);
    painter.drawRoundedRect(loss, 10, 10);
    painter.setPen(Qt::white);
    painter.setFont(font());
    const QFontMetricsF fm(font());
    // The text is cut to leave 8 pixels on each side, which matters when the box was narrowed to
    // the window or the preview panel.
    painter.drawText(loss, Qt::AlignCenter,
                     fm.elidedText(longCaptureLossText(), Qt::ElideRight, loss.width() - 16));
  }
  const QRectF hint = longCaptureHintRect();
  if (!hint.isEmpty()) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 125, 255));
    painter.drawRoundedRect(hint, 10, 10);
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(hint, Qt::AlignCenter, longCaptureHintText());
  }
  // The size limit is told while scrolling, when it happens.
  if (!m_toast.isEmpty()) paintToast(painter);
}

}  // namespace dravik::ui

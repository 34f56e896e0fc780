/*
 * Draws the timeline from the view state and the borrowed lists, changing none of them. paintEvent
 * paints the ruler, the tracks and lanes, then the playhead so that it lies over them, and last
 * the scroll thumb. Positions come from the same rectangles and time conversions that the hit
 * tests use, so a change to that geometry moves both drawing and clicking. The helpers share one
 * painter, and clips and track-name fonts are wrapped in save and restore to keep them from
 * leaking into the next part.
 */
#include "video/videotimeline.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace dravik::ui {

namespace {

QFont sizedFont(QFont font, int pixels)
{
  font.setPixelSize(pixels);
  return font;
}

void fillRounded(QPainter& p, const QRectF& r, double radius, const QBrush& brush)
{
  // The painter keeps this empty pen and the brush afterwards, so callers must set a pen before
  // drawing text or lines.
  p.setPen(Qt::NoPen);
  p.setBrush(brush);
  p.drawRoundedRect(r, radius, radius);
}

QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom)
{
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  return g;
}

QColor white(int alpha)
{
  return QColor(255, 255, 255, alpha);
}

}  // namespace

void VideoTimeline::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(sizedFont(font(), 10));
  paintRuler(p);
  paintVideoTrack(p);
  paintZoomTrack(p);
  paintLanes(p);
  paintPlayhead(p);
  // At scale 1 everything is in view and no thumb is needed. On a 1000 pixel track at scale 4,
  // scrolled to half the duration, the thumb is 250 wide and starts at 516.
  if (m_scale > 1.01) {
    const double w = width() - 32.0;
    const QRectF thumb(16 + m_scroll / editedDuration() * w, height() - 8, w / m_scale, 4);
    fillRounded(p, thumb, 2, m_theme.track);
  }
}

void VideoTimeline::paintRuler(QPainter& p) const
{
  const QRectF ruler = rulerRect();
  const double step = tickStepSeconds();
  const double span = visibleSpan();
  // Rounds down to a multiple of the step so ticks stay on round times while scrolling: scroll
  // 7300 with step 5 starts at 5 seconds.
  const double first = std::floor(m_scroll / 1000.0 / step) * step;
  // The tiny margin keeps a tick that falls exactly on the right end from being lost to rounding.
  const double last = (m_scroll + span) / 1000.0 + 0.000001;
  for (int i = 0;; ++i) {
    // Multiplying from the first tick avoids the error that repeated addition would build up.
    const double s = first + i * step;
    if (s > last) break;
    const double x = editedToX(s * 1000.0);
    // The first tick can lie left of the ruler, so this skips it rather than ending the loop.
    if (x < ruler.left() - 1 || x > ruler.right() + 1) continue;
    p.setPen(QPen(m_theme.studioTextDisabled, 1));
    p.drawLine(QPointF(x, ruler.bottom() - 5), QPointF(x, ruler.bottom()));
    // The tick line stays, but its label is dropped when too little room is left before the
    // widget's right edge.
    if (x + 38 < width() - 4) {
      p.setPen(m_theme.studioTextSecondary);
      p.drawText(QRectF(x + 4, ruler.top() + 2, 60, 14), Qt::AlignLeft | Qt::AlignVCenter,
                 tickLabel(s, step));
    }
  }
}

void VideoTimeline::paintTrackName(QPainter& p, const QRectF& track, const QString& name) const
{
  p.save();
  QFont f = sizedFont(font(), 10);
  f.setWeight(QFont::DemiBold);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
  p.setFont(f);
  p.setPen(m_theme.studioTextSecondary);
  p.drawText(QRectF(track.left() + 2, track.top() - 15, 80, 13), Qt::AlignLeft | Qt::AlignVCenter,
             name);
  p.restore();
}

void VideoTimeline::paintVideoTrack(QPainter& p) const
{
  const QRectF track = videoTrackRect();
  paintTrackName(p, track, tr("视频"));
  fillRounded(p, track, 10, m_theme.control);
  p.save();
  // The clip is wider than the track so the selection halo of a segment at either end is not cut
  // off, while scrolled-out segments still are.
  p.setClipRect(track.adjusted(-8, -6, 8, 6));
  const int count = int(m_segments->size());
  for (int i = 0; i < count; ++i) {
    // The inset of 1.5 on each side leaves a 3 pixel gap between neighbours that touch in edited
    // time.
    const QRectF body = keptSegmentRect(i).adjusted(1.5, 3, -1.5, -3);
    const bool selected = i == m_selectedVideo;
    if (selected) fillRounded(p, body.adjusted(-2.5, -2.5, 2.5, 2.5), 9, QColor(0, 125, 255, 71));
    fillRounded(p, body, 7, vertical(body, QColor("#2E94FF"), QColor("#0074F0")));
    const auto& s = m_segments->at(i);
    const QString label = QStringLiteral("%1 · %2s")
                              .arg(count >= 2 ? i + 1 : 0)
                              .arg((s.end - s.start) / 1000.0, 0, 'f', 1);
    p.setPen(white(235));
    p.drawText(body.adjusted(12, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter, label);
    const QColor handle = white(selected ? 235 : 150);
    const double top = body.center().y() - 8;
    fillRounded(p, QRectF(body.left() + 3, top, 3, 16), 1.5, handle);
    fillRounded(p, QRectF(body.right() - 6, top, 3, 16), 1.5, handle);
  }
  p.restore();
}

void VideoTimeline::paintZoomTrack(QPainter& p) const
{
  const QRectF track = zoomTrackRect();
  paintTrackName(p, track, tr("缩放"));
  fillRounded(p, track, 10, m_theme.control);
  // The hint replaces the segments and returns before the save below, so save and restore stay
  // paired.
  if (!m_zoomSegments || m_zoomSegments->isEmpty()) {
    p.setPen(m_theme.studioTextDisabled);
    p.drawText(track.adjusted(14, 0, -14, 0), Qt::AlignLeft | Qt::AlignVCenter,
               tr("在此处拖动添加缩放段，或在左侧「缩放」里自动分析"));
    return;
  }
  p.save();
  p.setClipRect(track);
  for (int i = 0; i < m_zoomSegments->size(); ++i) {
    const edit::ZoomSegment& z = m_zoomSegments->at(i);
    const double x0 = sourceToX(z.start);
    const double x1 = sourceToX(z.end);
    // Must come before the 6 pixel minimum below, which would otherwise give a segment with almost
    // no edited length a visible body.
    if (x1 - x0 < 0.5) continue;
    const QRectF body(x0, track.top() + 4, std::max(6.0, x1 - x0), track.height() - 8);
    if (i == m_selectedZoom)
      fillRounded(p, body.adjusted(-2.5, -2.5, 2.5, 2.5), 9, QColor(139, 108, 240, 77));
    fillRounded(p, body, 7, vertical(body, QColor("#9D82F7"), QColor("#7A5BE8")));
    // The label is the source width over the segment's width: 1920 over 960 shows 2.0×. If either
    // is not positive it falls back to 1.0.
    const double factor = m_sourceWidth > 0 && z.w > 0 ? m_sourceWidth / z.w : 1.0;
    p.setPen(white(240));
    p.drawText(body.adjusted(9, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1×").arg(factor, 0, 'f', 1));
  }
  p.restore();
}

void VideoTimeline::paintLanes(QPainter& p) const
{
  const QColor inactive = m_theme.dark ? white(38) : QColor(0, 0, 0, 34);
  for (int i = 0; i < m_lanes.size(); ++i) {
    const Lane& lane = m_lanes.at(i);
    const QRectF r = laneRect(i);
    paintTrackName(p, r, lane.label);
    fillRounded(p, r, 8, m_theme.control);
    p.save();
    p.setClipRect(r);
    for (int j = 0; j < lane.blocks.size(); ++j) {
      const edit::LabelledSpan& block = lane.blocks.at(j);
      const double x0 = sourceToX(block.start);
      const double x1 = sourceToX(block.end);
      // Blocks that are out of view or have almost no edited length are skipped before any
      // gradient or text work.
      if (x1 - x0 < 0.5 || x1 < r.left() || x0 > r.right()) continue;
      const QRectF body(x0 + 1, r.top() + 3, std::max(4.0, x1 - x0 - 2), r.height() - 6);
      // Both the lane id and the index must match, since the same index exists in other lanes.
      if (lane.id == m_selectedLane && j == m_selectedBlock) {
        QColor halo = lane.color;
        halo.setAlphaF(0.3f);
        fillRounded(p, body.adjusted(-2.5, -2.5, 2.5, 2.5), 8, halo);
      }
      // Hiding a lane greys all its blocks without changing their own on state.
      const bool active = block.on && lane.visible;
      if (active)
        fillRounded(p, body, 6, vertical(body, lane.color.lighter(112), lane.color));
      else
        fillRounded(p, body, 6, inactive);
      p.setPen(active ? white(235) : m_theme.studioTextSecondary);
      const QString text =
          QFontMetricsF(p.font()).elidedText(block.text, Qt::ElideRight, body.width() - 14);
      p.drawText(body.adjusted(8, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    p.restore();
  }
}

void VideoTimeline::paintPlayhead(QPainter& p) const
{
  const double x = sourceToX(m_position);
  // The cut-off is a pixel wider than the 16 pixel margins, so a playhead exactly at either end of
  // the view is still drawn.
  if (x < 15 || x > width() - 15) return;
  const QColor color = m_theme.dark ? QColor("#F4F5F7") : QColor("#1B1D22");
  // The line reaches just below the last lane, or the zoom track when there are no lanes.
  const double bottom =
      (m_lanes.isEmpty() ? zoomTrackRect() : laneRect(int(m_lanes.size()) - 1)).bottom() + 6;
  p.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(x, 14), QPointF(x, bottom));
  fillRounded(p, QRectF(x - 6, 3, 12, 16), 4, color);
}

}  // namespace dravik::ui

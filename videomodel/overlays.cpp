/*
 * Paints the recorded pointer and the key captions over a video frame. drawCursorLayer finds the
 * last mouse event at or before the frame's time, works in unzoomed canvas points from
 * trackToCanvas, and maps them through toZoomed just before drawing. Its layers go down in order:
 * trail, ripples, press line, motion ghosts, pointer. KeyCaptionReplay keeps its state between
 * calls and turns key events into the list that drawKeyCaptions lays out. Both tracks must be
 * sorted by time.
 */
#include "videomodel/overlays.h"

#include "record/base/keynames.h"
#include "videomodel/cursorstyles.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace dravik::edit {

namespace {

constexpr double kTrailMs = 400.0;
constexpr double kRippleMs = 600.0;
constexpr double kIdleWindowMs = 1450.0;
constexpr double kIdleFadeFromMs = 1200.0;
const QColor kAccent(0x00, 0x7D, 0xFF);

QColor withAlpha(QColor c, double alpha)
{
  c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
  return c;
}

bool isCode(const record::InputTrackEvent& e, const char* code)
{
  return e.code == QLatin1String(code);
}

void drawCursorAt(QPainter& p, const CursorImage& img, QPointF c, double scale, double alpha)
{
  if (alpha <= 0.004) return;
  const double side = 32.0 * scale;
  p.save();
  p.setOpacity(p.opacity() * alpha);
  // The hotspot is a fraction of the side: at 0.5 and a 32-pixel side the picture starts 16 pixels
  // before the point.
  p.drawImage(QRectF(c.x() - img.hotspotX * side, c.y() - img.hotspotY * side, side, side),
              img.pictureFor(side));
  p.restore();
}

}  // namespace

QPointF trackToCanvas(const record::InputTracks& t, const OverlayFrame& f, double x, double y)
{
  const QRectF& content = f.layout.content;
  // The source size must not be zero, since the results are divided by it. With a region 1920
  // wide, a source of 3840 and content 1280 wide, x = 960 into the region lands 960 * 2 * 1280 /
  // 3840 = 640 from the content's left edge.
  const double sw = f.source.width(), sh = f.source.height();
  const double sx = t.rw > 0 ? sw / t.rw : 1.0;
  const double sy = t.rh > 0 ? sh / t.rh : 1.0;
  return QPointF(content.left() + (x - t.rx) * sx * content.width() / sw,
                 content.top() + (y - t.ry) * sy * content.height() / sh);
}

void drawCursorLayer(QPainter& p, const OverlayFrame& f, const record::InputTracks& tracks,
                     const video::CursorEffects& cur)
{
  const auto& ev = tracks.mouse;
  if (!cur.show || ev.isEmpty() || f.source.width() <= 0 || f.source.height() <= 0) return;
  const double t = f.time;
  // The first event later than t; the one before it is the pointer's current state, and index 0
  // means the track has no pointer yet.
  const int idx =
      int(std::upper_bound(ev.begin(), ev.end(), t,
                           [](double v, const record::InputTrackEvent& e) { return v < e.time; }) -
          ev.begin());
  if (idx == 0) return;
  const record::InputTrackEvent& c = ev.at(idx - 1);
  double x = c.x, y = c.y;
  // Moves linearly towards the next event: between events at 100 and 200 ms, t = 150 gives a =
  // 0.5. After the last event the pointer stays put.
  if (cur.smooth && idx < ev.size() && ev.at(idx).time > c.time) {
    const auto& n = ev.at(idx);
    const double a = std::clamp((t - c.time) / (n.time - c.time), 0.0, 1.0);
    x += (n.x - x) * a;
    y += (n.y - y) * a;
  }
  const QRectF inside = f.layout.content.adjusted(-1, -1, 1, 1);
  const QPointF pt = trackToCanvas(tracks, f, x, y);
  // A pointer outside the recorded region draws nothing at all.
  if (!inside.contains(pt)) return;

  const double cs = f.layout.content.width() / f.source.width();
  const double zoom = f.zoom;
  p.save();
  p.setClipRect(f.zoomed, Qt::IntersectClip);
  const QPointF q = f.toZoomed.map(pt);
  const double lineW = std::max(1.5, 2 * cs * zoom);

  // Scanning back stops at the first event older than the window.
  QList<QPointF> trail;
  // Prepending keeps the points oldest first, which the polyline and the motion ghosts below both
  // count on.
  for (int i = idx - 1; i >= 0 && t - ev.at(i).time <= kTrailMs; --i)
    if (isCode(ev.at(i), "m")) trail.prepend(trackToCanvas(tracks, f, ev.at(i).x, ev.at(i).y));

  if (cur.trail && trail.size() >= 2) {
    QPolygonF line;
    for (const QPointF& tp : trail) line << f.toZoomed.map(tp);
    p.setPen(
        QPen(withAlpha(kAccent, 153 / 255.0), lineW, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
  }

  if (cur.click) {
    QColor ring(cur.rippleColor);
    if (!ring.isValid()) ring = kAccent;
    const double scale = cur.rippleScale > 0 ? cur.rippleScale : 1.0;
    const double width = cur.rippleWidth > 0 ? cur.rippleWidth : 1.5;
    const double opacity = cur.rippleOpacity > 0 ? cur.rippleOpacity : 0.7;
    p.setBrush(Qt::NoBrush);
    for (int i = idx - 1; i >= 0 && t - ev.at(i).time <= kRippleMs; --i) {
      if (!isCode(ev.at(i), "cd")) continue;
      const double a = std::clamp((t - ev.at(i).time) / kRippleMs, 0.0, 1.0);
      const QPointF centre = f.toZoomed.map(trackToCanvas(tracks, f, ev.at(i).x, ev.at(i).y));
      // Halfway through its 600 ms a ring has a = 0.5, radius 13 before scaling and half its
      // opacity.
      const double radius = (6 + 14 * a) * scale * cs * zoom;
      p.setPen(QPen(withAlpha(ring, opacity * (1 - a)), std::max(1.0, width * cs * zoom),
                    Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
      p.drawEllipse(centre, radius, radius);
    }
  }

  if (cur.trail) {
    // This scan has no time limit: a press line lasts until a "cu" event, however long ago the
    // "cd" was.
    for (int i = idx - 1; i >= 0; --i) {
      if (isCode(ev.at(i), "cu")) break;
      if (isCode(ev.at(i), "cd")) {
        p.setPen(QPen(withAlpha(kAccent, 204 / 255.0), lineW, Qt::SolidLine, Qt::RoundCap,
                      Qt::BevelJoin));
        p.drawLine(f.toZoomed.map(trackToCanvas(tracks, f, ev.at(i).x, ev.at(i).y)), q);
        break;
      }
    }
  }

  const CursorImage img =
      cursorImage(cur.preset, cur.color.isEmpty() ? QColor() : QColor(cur.color), cur.edgeBlur);
  if (!img.picture.isNull()) {
    double scale = f.layout.content.width() / 1280.0 * cur.size / 16.0 * zoom;
    if (cur.bounce) {
      // The lower bound keeps the divisor above zero. The pointer swells to 1.35 times its size at
      // d / 2 and is back to normal at d.
      const double d = std::max(100.0, cur.bounceSpeedMs);
      for (int i = idx - 1; i >= 0 && t - ev.at(i).time <= d; --i) {
        if (!isCode(ev.at(i), "cd")) continue;
        scale *= 1 + 0.35 * std::sin(M_PI * (t - ev.at(i).time) / d);
        break;
      }
    }
    double alpha = 1.0;
    if (cur.idleHide) {
      // Starting just past the window hides a pointer without recent activity: 1 - 251 / 250
      // clamps to 0. Moves of at most 2 units per axis count as rest. An idle time of 1325 ms
      // gives alpha 0.5.
      double idle = kIdleWindowMs + 1;
      for (int i = idx - 1; i >= 1 && t - ev.at(i).time <= kIdleWindowMs; --i) {
        const auto& e = ev.at(i);
        const auto& prev = ev.at(i - 1);
        if (!isCode(e, "m") || std::abs(e.x - prev.x) > 2 || std::abs(e.y - prev.y) > 2) {
          idle = t - e.time;
          break;
        }
      }
      if (idle > kIdleFadeFromMs) alpha = std::clamp(1 - (idle - kIdleFadeFromMs) / 250, 0.0, 1.0);
    }
    if (alpha > 0.004 && cur.trail && cur.motionBlur && trail.size() >= 3) {
      const int n = int(trail.size());
      // Ghosts sit at up to three points before the newest one, drawn first so that the pointer
      // covers them. With four or more points their opacities are 0.0875, 0.175 and 0.2625 times
      // alpha.
      const int start = std::max(0, n - 4);
      for (int j = start; j <= n - 2; ++j) {
        if (!inside.contains(trail.at(j))) continue;
        drawCursorAt(p, img, f.toZoomed.map(trail.at(j)), scale,
                     0.35 * (j - start + 1) / (n - start) * alpha);
      }
    }
    drawCursorAt(p, img, q, scale, alpha);
  }
  p.restore();
}

// Valid only from an event before which no key was held, because the held list starts empty.
void KeyCaptionReplay::restart(int fromEvent)
{
  m_next = fromEvent;
  m_held.clear();
}

void KeyCaptionReplay::apply(const record::InputTrackEvent& e)
{
  ++m_replayed;
  const auto find = [&](int key) {
    return std::find_if(m_held.begin(), m_held.end(),
                        [key](const HeldKey& h) { return h.key == key; });
  };
  const auto allReleased = [&] {
    return std::all_of(m_held.begin(), m_held.end(), [](const HeldKey& h) { return h.released; });
  };
  if (isCode(e, "kd")) {
    const QString label = keys::keyText(e.key, e.name);
    if (allReleased()) {
      m_held.clear();  // a new combination starts
    } else if (!keys::isModifier(label)) {
      // Released keys stay listed while another key is down. A new ordinary key replaces those
      // already let go: with a modifier held, C pressed and released, then V pressed, leaves the
      // modifier and V.
      m_held.erase(std::remove_if(
                       m_held.begin(), m_held.end(),
                       [](const HeldKey& h) { return h.released && !keys::isModifier(h.label); }),
                   m_held.end());
    }
    const auto it = find(e.key);
    if (it != m_held.end())
      it->released = false;
    else
      m_held.append({e.key, label, false});
  } else {
    const auto it = find(e.key);
    if (it != m_held.end()) {
      it->released = true;
      if (allReleased()) m_held.clear();
    }
  }
}

QList<HeldKey> KeyCaptionReplay::heldAt(const record::InputTracks& tracks, double t)
{
  const auto& ev = tracks.keys;
  // Another track object or event count makes the remembered indices meaningless, so the replay
  // starts over.
  if (m_tracks != &tracks || m_eventCount != ev.size()) {
    m_tracks = &tracks;
    m_eventCount = ev.size();
    m_emptyAfter.clear();
    m_time = -1.0;
    restart(0);
  }
  if (t < m_time) {
    // Back to the last moment before t when nothing was held; events up to it cannot matter.
    const auto it = std::upper_bound(m_emptyAfter.begin(), m_emptyAfter.end(), t,
                                     [&](double v, int i) { return v < ev.at(i).time; });
    // If the list was empty after events 3 and 9, at 1000 and 5000 ms, a jump back to 3000 ms
    // resumes at event 4.
    restart(it == m_emptyAfter.begin() ? 0 : *(it - 1) + 1);
  }
  m_time = t;
  while (m_next < ev.size() && ev.at(m_next).time <= t) {
    apply(ev.at(m_next));
    // Replaying old events must not record them twice; the comparison keeps the list ascending for
    // the binary search above.
    if (m_held.isEmpty() && (m_emptyAfter.isEmpty() || m_emptyAfter.last() < m_next))
      m_emptyAfter.append(m_next);
    ++m_next;
  }
  QList<HeldKey> out = m_held;
  std::stable_sort(out.begin(), out.end(), [](const HeldKey& a, const HeldKey& b) {
    return keys::modifierRank(a.label) < keys::modifierRank(b.label);
  });
  return out;
}

void drawKeyCaptions(QPainter& p, const FrameLayout& layout, const QList<HeldKey>& held,
                     const video::KeyEffects& k)
{
  if (held.isEmpty()) return;
  const double cw = layout.canvas.width(), ch = layout.canvas.height();
  double u = std::max(12.0, ch / 34) * k.size / 22;
  QFont font;
  QList<double> widths;
  double total = 0, padX = 0, gap = 0, h = 0;
  // Text width does not scale exactly with u because the font size is rounded, so a row wider than
  // 94% of the canvas is shrunk and measured again.
  for (int pass = 0; pass < 2; ++pass) {
    font = QFont();
    font.setPixelSize(std::max(6, int(std::lround(u))));
    font.setWeight(QFont::DemiBold);
    const QFontMetricsF fm(font);
    padX = 0.7 * u;
    gap = 0.45 * u;
    h = 2.2 * u;
    widths.clear();
    total = gap * (held.size() - 1);
    for (const HeldKey& key : held) {
      widths.append(std::max(fm.horizontalAdvance(key.label) + 2 * padX, h));
      total += widths.last();
    }
    if (pass == 0 && total > 0.94 * cw)
      u *= 0.94 * cw / total;
    else
      break;
  }
  // The 6-pixel font floor can keep a long row too wide even after shrinking; then no captions are
  // drawn.
  if (total > cw) return;
  const QPointF origin = placeInCanvas(cw, ch, total, h, k.fx, k.fy);
  QColor base(k.color);
  if (!base.isValid()) base = Qt::white;
  const double opacity = k.opacity > 0 ? std::min(1.0, k.opacity) : 0.9;
  const bool fill = k.style == QLatin1String("fill");
  // Perceived brightness picks a readable label on a filled box: 0, 125, 255 gives about 102, so
  // the label is white.
  const double lum = 0.299 * base.red() + 0.587 * base.green() + 0.114 * base.blue();
  const QColor labelColour = fill ? (lum >= 150 ? QColor(Qt::black) : QColor(Qt::white)) : base;

  p.save();
  p.setFont(font);
  double x = origin.x();
  for (int i = 0; i < held.size(); ++i) {
    const QRectF box(x, origin.y(), widths.at(i), h);
    const double r = 0.3 * h;
    if (fill) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 0, int(70 * opacity)));
      p.drawRoundedRect(box.translated(0, 0.14 * u), r, r);
      p.setBrush(withAlpha(base, opacity));
      p.drawRoundedRect(box, r, r);
    } else {
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(withAlpha(base, opacity), std::max(1.0, 0.09 * u), Qt::SolidLine,
                    Qt::SquareCap, Qt::BevelJoin));
      p.drawRoundedRect(box, r, r);
    }
    p.setPen(withAlpha(labelColour, opacity));
    p.drawText(box, Qt::AlignCenter, held.at(i).label);
    x += widths.at(i) + gap;
  }
  p.restore();
}

}  // namespace dravik::edit

/*
 * Enlarges a source area of the image into a lens and joins the two with a line. The corners ax,
 * ay, bx and by are stored; the lens size, and its centre until hasOffset is set, are worked out
 * again on each call. Once the lens has been moved, offX and offY hold its centre relative to the
 * source centre, so it follows the source. updateHover has to run before moveBy, because
 * lensHovered decides whether a move shifts the lens alone or the source area.
 */
#include "annotation/magnifiershape.h"

#include "annotation/selectiondecor.h"
#include "annotation/shapecolors.h"
#include "annotation/shapehelpers.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace dravik {

// Finds where a ray from (cx, cy) along (dx, dy) leaves an ellipse or rectangle with half sizes rx
// and ry. No direction or no size gives the centre itself. With rx = 30, ry = 20 and direction (3,
// 4), the unit vector is (0.6, 0.8); the rectangle takes s = min(50, 25) = 25, which lands (15,
// 20) from the centre.
QPointF boundaryPointToward(double cx, double cy, double rx, double ry, double dx, double dy,
                            bool round)
{
  const double len = std::sqrt(dx * dx + dy * dy);
  if (len < 0.000001 || rx <= 0 || ry <= 0) return QPointF(cx, cy);
  const double ux = dx / len, uy = dy / len;
  double s = 0;
  if (round) {
    s = 1 / std::sqrt(std::pow(ux / rx, 2) + std::pow(uy / ry, 2));
  } else {
    // A ray almost parallel to a pair of sides does not reach them, so that axis gets a huge
    // distance and the other one decides.
    const double sx = std::abs(ux) > 0.000000001 ? rx / std::abs(ux) : 1e12;
    const double sy = std::abs(uy) > 0.000000001 ? ry / std::abs(uy) : 1e12;
    s = std::min(sx, sy);
  }
  return QPointF(cx + ux * s, cy + uy * s);
}

MagnifierShape::MagnifierShape() : BaseShape(ToolMagnifier) {}

QRectF MagnifierShape::sourceRect() const
{
  return QRectF(std::min(ax, bx), std::min(ay, by), std::abs(bx - ax), std::abs(by - ay));
}

QSizeF MagnifierShape::lensSize() const
{
  const QRectF s = sourceRect();
  double w = s.width() * zoom, h = s.height() * zoom;
  const double larger = std::max(w, h);
  // The longer side is capped at 900 and the other shrinks by the same factor. A 600 by 300 source
  // at zoom 2 gives 900 by 450 instead of 1200 by 600.
  if (larger > 900) {
    w *= 900 / larger;
    h *= 900 / larger;
  }
  // The floor of 1 keeps an empty source from producing a zero lens size, which hitsLens could
  // divide by.
  return QSizeF(std::max(w, 1.0), std::max(h, 1.0));
}

QPointF MagnifierShape::lensCenter() const
{
  const QRectF s = sourceRect();
  const QPointF c = s.center();
  if (hasOffset) return c + QPointF(offX, offY);
  const QSizeF size = lensSize();
  const double w = size.width(), h = size.height();
  const double gap = 16;
  // Right, below, left and above, in order of preference; the first that fits wholly inside the
  // render rect is used.
  const QPointF candidates[] = {
      QPointF(s.left() + s.width() + gap + w / 2, c.y()),
      QPointF(c.x(), s.top() + s.height() + gap + h / 2),
      QPointF(s.left() - gap - w / 2, c.y()),
      QPointF(c.x(), s.top() - gap - h / 2),
  };
  const QRectF b = currentRenderRect();
  // With no render rect there is nothing to fit into, so the right side is taken.
  if (b.isEmpty()) return candidates[0];
  const double bRight = b.left() + b.width(), bBottom = b.top() + b.height();
  for (const QPointF& p : candidates) {
    if (p.x() - w / 2 >= b.left() && p.x() + w / 2 <= bRight && p.y() - h / 2 >= b.top() &&
        p.y() + h / 2 <= bBottom)
      return p;
  }
  // No side fits, so the right-hand position is pushed inside the rect. The outer max wins if the
  // lens is larger than the rect, which lines up their left and top edges.
  const double x = std::max(b.left() + w / 2, std::min(candidates[0].x(), bRight - w / 2));
  const double y = std::max(b.top() + h / 2, std::min(candidates[0].y(), bBottom - h / 2));
  return QPointF(x, y);
}

QRectF MagnifierShape::lensRect() const
{
  const QSizeF size = lensSize();
  const QPointF c = lensCenter();
  return QRectF(c.x() - size.width() / 2, c.y() - size.height() / 2, size.width(), size.height());
}

bool MagnifierShape::hitsLens(double x, double y, double t) const
{
  const QPointF l = lensCenter();
  const QSizeF size = lensSize();
  const double hw = size.width() / 2 + t, hh = size.height() / 2 + t;
  if (isRound) return std::pow((x - l.x()) / hw, 2) + std::pow((y - l.y()) / hh, 2) <= 1;
  return std::abs(x - l.x()) <= hw && std::abs(y - l.y()) <= hh;
}

bool MagnifierShape::hitsSource(double x, double y, double t) const
{
  const QRectF s = sourceRect();
  const QPointF c = s.center();
  const double rx = s.width() / 2 + t, ry = s.height() / 2 + t;
  // The floors avoid a division by zero for a source without extent when t is 0, as in
  // updateHover.
  if (isRound)
    return std::pow((x - c.x()) / std::max(rx, 1.0), 2) +
               std::pow((y - c.y()) / std::max(ry, 1.0), 2) <=
           1;
  return std::abs(x - c.x()) <= rx && std::abs(y - c.y()) <= ry;
}

void MagnifierShape::paint(QPainter& painter, const ShapePaintContext& context) const
{
  const QRectF s = sourceRect();
  if (s.width() < 1 || s.height() < 1) return;
  const QRectF l = lensRect();
  const QPointF lc = l.center();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

  // The inner save and restore confine the clip to the lens content; otherwise it would also cut
  // the outlines and the source frame drawn later.
  painter.save();
  QPainterPath lensPath;
  if (isRound)
    lensPath.addEllipse(l);
  else
    lensPath.addRect(l);
  painter.setClipPath(lensPath, Qt::IntersectClip);
  if (!context.sourceImage || context.sourceImage->isNull()) {
    painter.fillRect(l, QColor(235, 235, 235));
  } else {
    const QImage& image = *context.sourceImage;
    const double dpr = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    const QPointF o = context.offset;
    // The source is in logical coordinates but drawImage expects image pixels. With offset 10 and
    // ratio 2, a source at x = 50 starts at pixel 80.
    const QRectF part((s.x() - o.x()) * dpr, (s.y() - o.y()) * dpr, s.width() * dpr,
                      s.height() * dpr);
    painter.drawImage(l, image, part);
  }
  painter.restore();

  QColor c = colorFromHex(color);
  c.setAlpha(std::clamp(static_cast<int>(std::lround(unitAlphaFactor(opacity) * c.alpha())), 0, 255));
  const double pw = std::max(1.0, thickness);
  const QPointF sc = s.center();
  const QPointF p1 = boundaryPointToward(sc.x(), sc.y(), s.width() / 2, s.height() / 2,
                                         lc.x() - sc.x(), lc.y() - sc.y(), isRound);
  const QPointF p2 = boundaryPointToward(lc.x(), lc.y(), l.width() / 2, l.height() / 2,
                                         sc.x() - lc.x(), sc.y() - lc.y(), isRound);
  const double d = std::hypot(lc.x() - sc.x(), lc.y() - sc.y());
  // The joining line is dropped when the centres are closer than a quarter of the summed widths:
  // for widths 100 and 200, below 75.
  const bool overlap = (s.width() + l.width()) / 2 * 0.5 > d;

  QPen pen(c, pw);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  if (!overlap) painter.drawLine(p1, p2);
  if (isRound)
    painter.drawEllipse(l);
  else
    painter.drawRect(l);

  QPen dashPen(c, pw);
  // Qt measures dash patterns in pen widths, hence the division by pw. With dash 7, a pen of 2
  // gives 3.5, while a pen of 5 uses the minimum of two widths and gives 2.
  const double entry = std::max(dash, 2 * pw) / pw;
  dashPen.setDashPattern({entry, entry});
  painter.setPen(dashPen);
  if (isRound)
    painter.drawEllipse(s);
  else
    painter.drawRect(s);
  painter.restore();

  if (selected) {
    const QList<QPointF> hs = handles();
    paintCornerBrackets(painter, QRectF(hs[0], hs[2]));
    paintHandle(painter, hs[4].x(), hs[4].y(), handleDotRadius());
  }
}

bool MagnifierShape::hitTest(double x, double y) const
{
  return hitsLens(x, y, 6) || hitsSource(x, y, 6);
}

void MagnifierShape::updateHover(double x, double y)
{
  // Where lens and source overlap the source wins, so it can still be moved under the lens.
  lensHovered = hitsLens(x, y, 6) && !hitsSource(x, y, 0);
}

void MagnifierShape::setDragPoints(double x1, double y1, double x2, double y2)
{
  ax = x1;
  ay = y1;
  bx = x2;
  by = y2;
  lensHovered = false;
}

void MagnifierShape::moveBy(double dx, double dy)
{
  if (lensHovered) {
    // The first move turns the automatic position into a stored offset. Without this step the lens
    // would jump from its place beside the source to an offset counted from the old offX and offY.
    if (!hasOffset) {
      const QPointF off = lensCenter() - sourceRect().center();
      offX = off.x();
      offY = off.y();
      hasOffset = true;
    }
    offX += dx;
    offY += dy;
    return;
  }
  ax += dx;
  bx += dx;
  ay += dy;
  by += dy;
}

QList<QPointF> MagnifierShape::handles() const
{
  const QRectF s = sourceRect();
  const double r = s.left() + s.width(), b = s.top() + s.height();
  // Corners run clockwise from the top left, with the lens centre last; paint and moveHandle rely
  // on this order.
  return {s.topLeft(), QPointF(r, s.top()), QPointF(r, b), QPointF(s.left(), b), lensCenter()};
}

void MagnifierShape::moveHandle(int index, double px, double py)
{
  const QRectF s = sourceRect();
  // Working from the sorted rect makes an index mean the same visible corner whichever way the
  // area was dragged. Each corner case keeps the opposite corner fixed.
  const double l = s.left(), t = s.top(), r = s.left() + s.width(), b = s.top() + s.height();
  switch (index) {
    case 0:
      ax = px, ay = py, bx = r, by = b;
      break;
    case 1:
      ax = l, ay = py, bx = px, by = b;
      break;
    case 2:
      ax = l, ay = t, bx = px, by = py;
      break;
    case 3:
      ax = px, ay = t, bx = r, by = py;
      break;
    case 4: {
      const QPointF c = s.center();
      offX = px - c.x();
      offY = py - c.y();
      hasOffset = true;
      break;
    }
    default:
      break;
  }
}

std::optional<QRectF> MagnifierShape::boundingRect() const
{
  return sourceRect().united(lensRect());
}

void MagnifierShape::transformRotate90(double height)
{
  // The new values are computed before any is assigned, since each axis reads the other's old
  // value.
  const double nax = height - ay, nay = ax, nbx = height - by, nby = bx;
  ax = nax, ay = nay, bx = nbx, by = nby;
  // The offset is a direction, so it turns without the height: a lens 30 to the right, (30, 0),
  // ends up 30 below, (0, 30).
  const double nox = -offY, noy = offX;
  offX = nox, offY = noy;
}

void MagnifierShape::transformRotate90CCW(double width)
{
  const double nax = ay, nay = width - ax, nbx = by, nby = width - bx;
  ax = nax, ay = nay, bx = nbx, by = nby;
  // The opposite turn sends (30, 0) to (0, -30), above the source.
  const double nox = offY, noy = -offX;
  offX = nox, offY = noy;
}

void MagnifierShape::transformFlipH(double width)
{
  ax = width - ax;
  bx = width - bx;
  offX = -offX;
}

QJsonObject MagnifierShape::toJson() const
{
  QJsonObject o = writeJsonBase();
  o.insert(QStringLiteral("ax"), ax);
  o.insert(QStringLiteral("ay"), ay);
  o.insert(QStringLiteral("bx"), bx);
  o.insert(QStringLiteral("by"), by);
  o.insert(QStringLiteral("isRound"), isRound);
  o.insert(QStringLiteral("zoom"), zoom);
  o.insert(QStringLiteral("offX"), offX);
  o.insert(QStringLiteral("offY"), offY);
  o.insert(QStringLiteral("hasOffset"), hasOffset);
  o.insert(QStringLiteral("dash"), dash);
  return o;
}

}  // namespace dravik

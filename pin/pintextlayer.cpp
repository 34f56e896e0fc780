/*
 * Locates recognised text on a picture and turns presses, drags and clicks into a selection of
 * character ranges per line. beginSelection() stores the press point and the existing selection,
 * extendSelection() rebuilds the selection from them at each move, and endSelection() treats a
 * press that was not dragged as a click on a whole line. Positions within a line come from
 * charEdges(), which estimates character boundaries once per line and caches them for hit testing
 * and painting. Ranges are half-open pairs of character indexes, keyed by line index.
 */
#include "pin/pintextlayer.h"

#include <QColor>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {

// Distance a press must exceed to become a drag, in the same coordinates as the points passed in;
// exactly 4 still counts as a click.
constexpr qreal kDragThreshold = 4.0;

}  // namespace

void PinTextLayer::setLines(const QList<Line>& lines, const QFont& font)
{
  m_lines = lines;
  m_font = font;
  // One empty entry per line, filled by charEdges() on demand. The selection has to go as well,
  // because its line indexes refer to the old lines.
  m_edges = QList<QList<qreal>>(m_lines.size());
  m_selection.clear();
  m_selecting = false;
  m_dragged = false;
  m_anchorLine = -1;
}

void PinTextLayer::clear()
{
  m_lines.clear();
  m_edges.clear();
  m_selection.clear();
  m_selecting = false;
  m_dragged = false;
  m_anchorLine = -1;
}

// Where boxes overlap the smallest one wins, so a short line inside a larger box can still be
// reached. Gives -1 when the point is in no box.
int PinTextLayer::lineAt(const QPointF& point) const
{
  int best = -1;
  qreal bestArea = 0;
  for (int i = 0; i < m_lines.size(); ++i) {
    const QRectF& box = m_lines.at(i).box;
    if (!box.contains(point)) continue;
    const qreal area = box.width() * box.height();
    if (best < 0 || area < bestArea) {
      best = i;
      bestArea = area;
    }
  }
  return best;
}

// Finds the nearest line even for a point outside every box, and the character boundary nearest in
// x. Returns {-1, 0} only when there are no lines.
QPair<int, int> PinTextLayer::hitTest(const QPointF& point)
{
  int best = -1;
  qreal bestScore = 0;
  for (int i = 0; i < m_lines.size(); ++i) {
    const QRectF& box = m_lines.at(i).box;
    qreal score;
    if (box.contains(point)) {
      // The large negative offset puts a containing box ahead of those at a distance, whose scores
      // are at least 0; the tiny area term prefers the smaller of two containing boxes.
      score = -1e6 + box.width() * box.height() * 1e-6;
    } else {
      const qreal dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
      const qreal dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
      // Vertical distance weighs three times as much, so a drag past the end of a line stays on
      // it: 20 to the side scores 20, while 10 below another line scores 30.
      score = dx + 3 * dy;
    }
    if (best < 0 || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  if (best < 0) return {-1, 0};
  const QList<qreal> edges = charEdges(best);
  int boundary = 0;
  qreal nearest = 0;
  for (int k = 0; k < edges.size(); ++k) {
    const qreal d = std::abs(edges.at(k) - point.x());
    if (k == 0 || d < nearest) {
      boundary = k;
      nearest = d;
    }
  }
  return {best, boundary};
}

// Gives one boundary more than the line has characters. For a box from x = 10 to 114 the inner
// span is 12 to 112; advances of 5, 10 and 5 then yield 12, 37, 87 and 112. An empty text yields
// just the left edge, so a cached entry is not empty and is not computed again.
QList<qreal> PinTextLayer::charEdges(int line)
{
  if (line < 0 || line >= m_lines.size()) return {};
  if (!m_edges.at(line).isEmpty()) return m_edges.at(line);
  const Line& l = m_lines.at(line);
  const QRectF inner = l.box.adjusted(2, 0, -2, 0);
  QFont font = m_font;
  font.setPixelSize(std::max(8, int(std::lround(0.8 * l.box.height()))));
  const QFontMetricsF metrics(font);
  QList<qreal> advances;
  advances.reserve(l.text.size());
  qreal total = 0;
  for (const QChar c : l.text) {
    // The floor gives characters without an advance, such as combining marks, a boundary of their
    // own and keeps the total above zero.
    const qreal a = std::max<qreal>(0.2, metrics.horizontalAdvance(c));
    advances.append(a);
    total += a;
  }
  QList<qreal> edges;
  edges.reserve(l.text.size() + 1);
  edges.append(inner.left());
  qreal sum = 0;
  for (const qreal a : advances) {
    sum += a;
    edges.append(total > 0 ? inner.left() + inner.width() * sum / total : inner.right());
  }
  m_edges[line] = edges;
  return edges;
}

void PinTextLayer::beginSelection(const QPointF& point, bool additive)
{
  m_selecting = true;
  m_dragged = false;
  m_additive = additive;
  m_pressPoint = point;
  // The visible selection stays as it is until a drag or the release changes it; the copy is what
  // an additive gesture builds on.
  m_baseSelection = m_selection;
  const QPair<int, int> hit = hitTest(point);
  m_anchorLine = hit.first;
  m_anchorChar = hit.second;
}

// Starts from the base selection at every move, so pulling the pointer back also shrinks the
// range. Returns true only when the selection changed and needs painting.
bool PinTextLayer::extendSelection(const QPointF& point)
{
  if (!m_selecting) return false;
  if (!m_dragged && QLineF(m_pressPoint, point).length() > kDragThreshold) m_dragged = true;
  if (!m_dragged || m_anchorLine < 0) return false;
  Selection next = m_additive ? m_baseSelection : Selection();
  const QPair<int, int> hit = hitTest(point);
  if (hit.first >= 0) {
    QPair<int, int> a(m_anchorLine, m_anchorChar);
    QPair<int, int> b = hit;
    if (b < a) std::swap(a, b);
    for (int l = a.first; l <= b.first; ++l) {
      const int start = l == a.first ? a.second : 0;
      const int end = l == b.first ? b.second : int(m_lines.at(l).text.size());
      if (end > start) next.insert(l, {start, end});
    }
  }
  const bool changed = next != m_selection;
  m_selection = next;
  return changed;
}

void PinTextLayer::endSelection()
{
  if (!m_selecting) return;
  m_selecting = false;
  if (!m_dragged) {
    // Uses lineAt() and not hitTest(), so a click beside the text selects no nearby line; without
    // the additive flag it clears the selection. An additive click on a line that is already
    // selected removes it.
    const int line = lineAt(m_pressPoint);
    Selection next = m_additive ? m_baseSelection : Selection();
    if (line >= 0) {
      if (m_additive && next.contains(line))
        next.remove(line);
      else
        next.insert(line, {0, int(m_lines.at(line).text.size())});
    }
    m_selection = next;
  }
  m_dragged = false;
  m_anchorLine = -1;
}

bool PinTextLayer::hasSelection() const
{
  // A selected line with empty text has the range 0-0 and does not count.
  for (auto it = m_selection.cbegin(); it != m_selection.cend(); ++it)
    if (it.value().second > it.value().first) return true;
  return false;
}

void PinTextLayer::selectAll()
{
  m_selection.clear();
  for (int i = 0; i < m_lines.size(); ++i)
    m_selection.insert(i, {0, int(m_lines.at(i).text.size())});
}

void PinTextLayer::clearSelection()
{
  m_selection.clear();
}

QString PinTextLayer::selectedText(bool allIfNone) const
{
  QStringList pieces;
  if (hasSelection()) {
    // The map is ordered by key, so the pieces come out in line order whatever order they were
    // selected in.
    for (auto it = m_selection.cbegin(); it != m_selection.cend(); ++it) {
      const int start = it.value().first;
      const int end = it.value().second;
      if (end <= start || it.key() < 0 || it.key() >= m_lines.size()) continue;
      pieces.append(m_lines.at(it.key()).text.mid(start, end - start));
    }
  } else if (allIfNone) {
    for (const Line& line : m_lines) pieces.append(line.text);
  }
  return pieces.join(QLatin1Char('\n'));
}

void PinTextLayer::paintSelection(QPainter* painter, const QColor& color)
{
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  QColor fill = color;
  fill.setAlphaF(0.42f);
  painter->setBrush(fill);
  for (auto it = m_selection.cbegin(); it != m_selection.cend(); ++it) {
    const int line = it.key();
    const int start = it.value().first;
    const int end = it.value().second;
    if (end <= start || line < 0 || line >= m_lines.size()) continue;
    const QList<qreal> edges = charEdges(line);
    const int last = int(edges.size()) - 1;
    const qreal x0 = edges.at(std::clamp(start, 0, last));
    const qreal x1 = edges.at(std::clamp(end, 0, last));
    // Gives back the inset of 2 that charEdges() takes off each side, so a fully selected line is
    // covered over its whole box while a partial end stays on its character boundary.
    const qreal padLeft = start == 0 ? 2 : 0;
    const qreal padRight = end < last ? 0 : 2;
    const QRectF& box = m_lines.at(line).box;
    painter->drawRoundedRect(
        QRectF(x0 - padLeft, box.top(), x1 - x0 + padLeft + padRight, box.height()), 2, 2);
  }
  painter->restore();
}

bool PinTextLayer::paintReveal(QPainter* painter, const QColor& color, qint64 elapsedMs) const
{
  bool running = false;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  for (int i = 0; i < m_lines.size(); ++i) {
    const double t = (elapsedMs - 70.0 * i) / 620.0;
    if (t >= 1) continue;
    running = true;
    if (t < 0) continue;
    const double a = t < 0.2 ? t / 0.2 : 1 - (t - 0.2) / 0.8;
    QColor fill = color;
    fill.setAlphaF(float(0.55 * std::clamp(a, 0.0, 1.0)));
    painter->setBrush(fill);
    painter->drawRoundedRect(m_lines.at(i).box, 3, 3);
  }
  painter->restore();
  return running;
}

}  // namespace dravik::ui

/*
 * Draws options as adjoining segments with a highlight that slides to the chosen one. layout()
 * works out the segment edges afresh from the width and labels, and painting, hit testing and
 * segmentRect all use it, so they agree. m_current holds the choice and changes at once, while
 * m_position is the fractional index at which the highlight is drawn and follows the animation. An
 * index of -1 means no choice or no hover. onChanged is called for clicks only, not for changes
 * made through the setters.
 */
#include "ui/kit/segmentedcontrol.h"

#include "ui/kit/icons.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

SegmentedControl::SegmentedControl(const Theme& theme, QWidget* parent)
    : QWidget(parent), m_theme(theme), m_animation(new QVariantAnimation(this))
{
  setFixedHeight(34);
  setCursor(Qt::PointingHandCursor);
  // Delivers moves with no button held, which hover and the per-segment tool tips depend on.
  setMouseTracking(true);
  m_animation->setDuration(150);
  m_animation->setEasingCurve(QEasingCurve::OutCubic);
  connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    m_position = v.toDouble();
    update();
  });
}

QSize SegmentedControl::sizeHint() const
{
  return {std::max(200, 64 * int(m_options.size())), 34};
}

QFont SegmentedControl::labelFont(int pixelSize, bool selected) const
{
  QFont f = font();
  f.setPixelSize(pixelSize);
  f.setWeight(selected ? QFont::DemiBold : QFont::Medium);
  return f;
}

// The width a segment wants: a 16-pixel icon, a 5-pixel gap only when both parts exist, the text
// and 12 pixels of padding. An icon with 40 pixels of text needs 73.
int SegmentedControl::labelNeed(const Option& option, const QFontMetrics& fm) const
{
  const int iw = option.icon.isEmpty() ? 0 : 16;
  const int tw = option.text.isEmpty() ? 0 : fm.horizontalAdvance(option.text);
  return iw + (iw > 0 && tw > 0 ? 5 : 0) + tw + 12;
}

// Returns one edge more than there are segments; segment i runs from left[i] to left[i + 1]. Each
// font size from 11 down to 9 is tried first with equal segments, then with segments sized by
// need.
SegmentedControl::Layout SegmentedControl::layout() const
{
  Layout out;
  const int n = int(m_options.size());
  const double inner = width() - 6.0;
  const auto equal = [&] {
    out.left.clear();
    // With no options this yields the single edge 3, which forms no segment.
    for (int i = 0; i <= n; ++i) out.left.append(3.0 + inner * i / std::max(1, n));
  };
  if (n == 0) {
    equal();
    return out;
  }
  // Measured in the selected (heavier) weight, so that choosing a segment never cuts it.
  for (int px = 11; px >= 9; --px) {
    out.pixelSize = px;
    const QFontMetrics fm(labelFont(px, true));
    QList<double> need;
    double total = 0;
    for (const Option& o : m_options) {
      need.append(labelNeed(o, fm));
      total += need.last();
    }
    // Equal segments are kept as long as the widest label fits in one.
    if (*std::max_element(need.begin(), need.end()) <= inner / n) {
      equal();
      return out;
    }
    if (total <= inner) {
      // Spare width is shared evenly. With 200 inside and needs of 50 and 120, equal halves of 100
      // fail, but the total of 170 leaves 15 each, giving edges 3, 68 and 203.
      const double extra = (inner - total) / n;
      out.left = {3.0};
      for (int i = 0; i < n; ++i) out.left.append(out.left.last() + need[i] + extra);
      return out;
    }
  }
  // Not even the smallest text fits side by side: equal segments, cut labels.
  equal();
  // The font size stays at 9 here, the last one tried.
  return out;
}

QRectF SegmentedControl::segmentRect(int index) const
{
  const Layout l = layout();
  if (index < 0 || index + 1 >= l.left.size()) return {};
  return QRectF(l.left[index], 3, l.left[index + 1] - l.left[index], height() - 6);
}

bool SegmentedControl::labelFits(int index) const
{
  if (index < 0 || index >= m_options.size()) return false;
  const Layout l = layout();
  const QFontMetrics fm(labelFont(l.pixelSize, true));
  // Asks for only 4 of the 12 pixels of padding, so a label counts as fitting in a segment
  // somewhat narrower than its full need.
  return labelNeed(m_options.at(index), fm) - 8 <= l.left[index + 1] - l.left[index];
}

void SegmentedControl::setOptions(const QList<Option>& options, int index)
{
  m_options = options;
  // An empty list turns any index into -1.
  m_current = std::clamp(index, -1, std::max(-1, int(options.size()) - 1));
  m_position = std::max(0, m_current);
  update();
}

void SegmentedControl::setCurrentIndex(int index, bool animate)
{
  const int i = std::clamp(index, -1, std::max(-1, int(m_options.size()) - 1));
  if (i == m_current) return;
  m_current = i;
  if (i >= 0 && animate && isVisible()) {
    m_animation->stop();
    // Starts from where the highlight is now, so a change made in mid-slide carries on without a
    // jump.
    m_animation->setStartValue(m_position);
    m_animation->setEndValue(double(i));
    m_animation->start();
    return;
  }
  // With -1 the position is left alone, as the highlight is not painted at all.
  if (i >= 0) m_position = i;
  update();
}

void SegmentedControl::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

int SegmentedControl::indexAt(double x) const
{
  const Layout l = layout();
  // An inner edge belongs to the segment on its right. The 3-pixel margins at both ends belong to
  // none and give -1.
  for (int i = 0; i + 1 < l.left.size(); ++i)
    if (x >= l.left[i] && x < l.left[i + 1]) return i;
  return -1;
}

void SegmentedControl::mousePressEvent(QMouseEvent* event)
{
  const int i = indexAt(event->position().x());
  if (i < 0 || event->button() != Qt::LeftButton) return;
  // Compared before setCurrentIndex overwrites m_current. The callback runs after it, so it
  // already sees the new index.
  const bool changed = i != m_current;
  setCurrentIndex(i, true);
  if (changed && onChanged) onChanged(i);
}

void SegmentedControl::mouseMoveEvent(QMouseEvent* event)
{
  const int i = indexAt(event->position().x());
  // Moves within one segment stop here, so the tool tip and the repaint follow only a change of
  // segment.
  if (i == m_hover) return;
  m_hover = i;
  if (i >= 0 && !m_options.at(i).toolTip.isEmpty())
    setToolTip(m_options.at(i).toolTip);
  else
    setToolTip(QString());
  update();
}

void SegmentedControl::leaveEvent(QEvent*)
{
  m_hover = -1;
  update();
}

void SegmentedControl::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(m_theme.control);
  p.drawRoundedRect(QRectF(rect()), 11, 11);
  if (m_options.isEmpty()) return;
  const Layout l = layout();
  const auto box = [&](int i) {
    return QRectF(l.left[i], 3, l.left[i + 1] - l.left[i], height() - 6);
  };
  if (m_current >= 0) {
    // Between two segments the highlight blends their boxes, as they may differ in width.
    const int n = int(m_options.size());
    // At position 0.25, between boxes at 3 with width 65 and at 68 with width 135, the highlight
    // starts at 19.25 and is 82.5 wide. On the last segment both boxes are the same one.
    const int from = std::clamp(int(std::floor(m_position)), 0, n - 1);
    const int to = std::min(from + 1, n - 1);
    const double t = std::clamp(m_position - from, 0.0, 1.0);
    const QRectF a = box(from);
    const QRectF b = box(to);
    const QRectF h(a.left() + (b.left() - a.left()) * t, 3,
                   a.width() + (b.width() - a.width()) * t, height() - 6);
    if (!m_theme.dark) {
      // In light themes a faint copy one pixel lower is painted first and shows as a shadow under
      // the thumb.
      p.setBrush(QColor(15, 23, 42, 14));
      p.drawRoundedRect(h.translated(0, 1), 9, 9);
    }
    p.setBrush(m_theme.segmentThumb);
    p.drawRoundedRect(h, 9, 9);
  }
  for (int i = 0; i < m_options.size(); ++i) {
    const Option& option = m_options.at(i);
    const QRectF g = box(i);
    const bool selected = i == m_current;
    const QColor color =
        (selected || i == m_hover) ? m_theme.studioText : m_theme.studioTextSecondary;
    const QFont f = labelFont(l.pixelSize, selected);
    p.setFont(f);
    const QFontMetrics fm(f);
    const int iw = option.icon.isEmpty() ? 0 : 16;
    // Cuts the text to the segment's width less 4, but never asks for less than 20 pixels.
    const QString text = option.text.isEmpty() ? QString()
                                               : fm.elidedText(option.text, Qt::ElideRight,
                                                               std::max(20, int(g.width()) - 4));
    const int tw = text.isEmpty() ? 0 : fm.horizontalAdvance(text);
    const int gap = iw > 0 && tw > 0 ? 5 : 0;
    // Icon, gap and text are centred as one group, using the width of the text after it was cut.
    double x = g.center().x() - (iw + gap + tw) / 2.0;
    if (iw > 0) {
      cachedIcon(option.icon, color, 16)
          .paint(&p, QRect(int(std::lround(x)), int(std::lround(g.center().y() - 8)), 16, 16));
      x += iw + gap;
    }
    if (tw > 0) {
      p.setPen(color);
      p.drawText(QRectF(x, g.top(), tw + 2, g.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
  }
}

}  // namespace dravik::ui

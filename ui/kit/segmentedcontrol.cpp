#include "ui/kit/segmentedcontrol.h"

#include "ui/kit/icons.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace dravik::ui {

SegmentedControl::SegmentedControl(const Theme& theme, QWidget* parent)
    : QWidget(parent), m_theme(theme), m_animation(new QVariantAnimation(this))
{
  setFixedHeight(34);
  setCursor(Qt::PointingHandCursor);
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

double SegmentedControl::segmentWidth() const
{
  return m_options.isEmpty() ? 0.0 : (width() - 6.0) / m_options.size();
}

void SegmentedControl::setOptions(const QList<Option>& options, int index)
{
  m_options = options;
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
    m_animation->setStartValue(m_position);
    m_animation->setEndValue(double(i));
    m_animation->start();
    return;
  }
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
  if (m_options.isEmpty()) return -1;
  const double s = segmentWidth();
  if (s <= 0) return -1;
  const double raw = (x - 3) / s;
  if (raw < 0) return -1;
  const int i = int(raw);
  return i < m_options.size() ? i : -1;
}

void SegmentedControl::mousePressEvent(QMouseEvent* event)
{
  const int i = indexAt(event->position().x());
  if (i < 0 || event->button() != Qt::LeftButton) return;
  const bool changed = i != m_current;
  setCurrentIndex(i, true);
  if (changed && onChanged) onChanged(i);
}

void SegmentedControl::mouseMoveEvent(QMouseEvent* event)
{
  const int i = indexAt(event->position().x());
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
  const double s = segmentWidth();
  if (m_current >= 0) {
    const QRectF h(3 + m_position * s, 3, s, height() - 6);
    if (!m_theme.dark) {
      p.setBrush(QColor(15, 23, 42, 14));
      p.drawRoundedRect(h.translated(0, 1), 9, 9);
    }
    p.setBrush(m_theme.segmentThumb);
    p.drawRoundedRect(h, 9, 9);
  }
  QFont f = font();
  f.setPixelSize(11);
  for (int i = 0; i < m_options.size(); ++i) {
    const Option& option = m_options.at(i);
    const QRectF g(3 + i * s, 3, s, height() - 6);
    const bool selected = i == m_current;
    const QColor color =
        (selected || i == m_hover) ? m_theme.studioText : m_theme.studioTextSecondary;
    f.setWeight(selected ? QFont::DemiBold : QFont::Medium);
    p.setFont(f);
    const QFontMetrics fm(f);
    const int iw = option.icon.isEmpty() ? 0 : 16;
    const QString text = option.text.isEmpty() ? QString()
                                               : fm.elidedText(option.text, Qt::ElideRight,
                                                               std::max(20, int(g.width()) - 4));
    const int tw = text.isEmpty() ? 0 : fm.horizontalAdvance(text);
    const int gap = iw > 0 && tw > 0 ? 5 : 0;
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

#include "record/regionmarker.h"

#include <QPainter>
#include <QPainterPath>

namespace dravik::ui {

RegionMarker::RegionMarker(const QRect& region, QWidget* parent)
    : QWidget(parent), m_region(region) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                 Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(region.adjusted(-6, -6, 6, 6));
}

void RegionMarker::showEvent(QShowEvent* event) {
  // The frame is the only thing drawn: cut the window to it, so that without a compositor the
  // recorded region is not covered by a black window, and input passes through everywhere.
  const QRect all = rect();
  setMask(QRegion(all).subtracted(QRegion(all.adjusted(2, 2, -2, -2))));
  QWidget::showEvent(event);
}

void RegionMarker::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  path.addRect(rect());
  path.addRect(rect().adjusted(2, 2, -2, -2));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x00, 0x7D, 0xFF));
  p.drawPath(path);
}

}  // namespace dravik::ui

#include "ui/kit/windowborder.h"

#include <QPainter>

namespace dravik::ui {

WindowBorder::WindowBorder(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme)
{
  setObjectName(QStringLiteral("windowBorder"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

void WindowBorder::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

void WindowBorder::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(m_theme.windowBorder, 1));
  p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace dravik::ui

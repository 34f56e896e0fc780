/*
 * Draws a switch whose knob position runs from 0 (off) to 1 (on). Changes of the checked state,
 * from code or by a click, end in moveToState, which animates the position or, while hidden, sets
 * it at once. Each new position repaints, and knob and track colour both follow it.
 */
#include "ui/kit/toggleswitch.h"

#include <QPainter>
#include <QPropertyAnimation>

namespace dravik::ui {

// The animation finds its target by the property name "position". The light theme applies until
// setTheme is called.
ToggleSwitch::ToggleSwitch(QWidget* parent)
    : QAbstractButton(parent),
      m_theme(lightTheme()),
      m_animation(new QPropertyAnimation(this, "position", this))
{
  m_animation->setDuration(130);
  m_animation->setEasingCurve(QEasingCurve::InOutQuad);
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  setFixedSize(sizeHint());
}

QSize ToggleSwitch::sizeHint() const
{
  return {42, 24};
}

void ToggleSwitch::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

void ToggleSwitch::setPosition(qreal position)
{
  m_position = position;
  update();
}

void ToggleSwitch::checkStateSet()
{
  QAbstractButton::checkStateSet();
  moveToState();
}

void ToggleSwitch::nextCheckState()
{
  QAbstractButton::nextCheckState();
  moveToState();
}

void ToggleSwitch::moveToState()
{
  const qreal target = isChecked() ? 1.0 : 0.0;
  m_animation->stop();
  if (isVisible()) {
    // Starting from the current position lets a switch reversed midway turn back without a jump.
    m_animation->setStartValue(m_position);
    m_animation->setEndValue(target);
    m_animation->start();
  } else {
    setPosition(target);
  }
}

QColor ToggleSwitch::trackColor() const
{
  const QColor off = m_theme.dark ? QColor(255, 255, 255, 56) : QColor(0, 0, 0, 40);
  if (!isEnabled()) return off;
  const QColor on = m_theme.accent;
  // Linear blend: halfway, a light track's alpha is 40 + 215 * 0.5, cut to 147.
  auto mix = [this](int a, int b) { return int(a + (b - a) * m_position); };
  return QColor(mix(off.red(), on.red()), mix(off.green(), on.green()), mix(off.blue(), on.blue()),
                mix(off.alpha(), on.alpha()));
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
  p.setPen(Qt::NoPen);
  p.setBrush(trackColor());
  p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
  const double d = r.height() - 4;
  // At 42 x 24 the knob is 18 wide and its left edge runs from 3 to 21.
  const double x = r.left() + 2 + (r.width() - d - 4) * m_position;
  // The shadow goes first, 0.6 pixels lower, so the knob covers most of it.
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawEllipse(QRectF(x, r.top() + 2.6, d, d));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(x, r.top() + 2, d, d));
}

}  // namespace dravik::ui

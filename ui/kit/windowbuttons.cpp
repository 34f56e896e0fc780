/*
 * Lays out three window control buttons in a row and connects them to the top-level window that
 * contains them. Clicks act on that window directly, while the maximise symbol changes only when
 * the owner calls setMaximized.
 */
#include "ui/kit/windowbuttons.h"

#include "ui/kit/windowcontrolbutton.h"

#include <QHBoxLayout>

namespace dravik::ui {

WindowButtons::WindowButtons(const Theme& theme, int height, QWidget* parent)
    : QWidget(parent), m_theme(theme)
{
  setObjectName(QStringLiteral("windowButtons"));
  setFixedHeight(height);
  // Three buttons of 46 pixels, the width WindowControlButton fixes for itself.
  setFixedWidth(138);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  m_minimize = new WindowControlButton(WindowControlButton::Minimize, theme, this);
  m_maximize = new WindowControlButton(WindowControlButton::Maximize, theme, this);
  m_close = new WindowControlButton(WindowControlButton::Close, theme, this);
  for (WindowControlButton* b : {m_minimize, m_maximize, m_close}) {
    b->setFixedHeight(height);
    row->addWidget(b, 0);
  }
  connect(m_minimize, &QToolButton::clicked, this, [this] {
    // Without a parent, window() returns this widget itself, and the click is then ignored.
    if (QWidget* w = window(); w && w != this) w->showMinimized();
  });
  connect(m_maximize, &QToolButton::clicked, this, [this] {
    QWidget* w = window();
    if (!w || w == this) return;
    // Asks the window rather than the button, whose flag only selects a symbol.
    if (w->isMaximized())
      w->showNormal();
    else
      w->showMaximized();
  });
  connect(m_close, &QToolButton::clicked, this, [this] {
    if (QWidget* w = window(); w && w != this) w->close();
  });
}

void WindowButtons::setTheme(const Theme& theme)
{
  m_theme = theme;
  for (WindowControlButton* b : {m_minimize, m_maximize, m_close}) b->setTheme(theme);
}

void WindowButtons::setMaximized(bool maximized)
{
  m_maximize->setMaximized(maximized);
}

}  // namespace dravik::ui

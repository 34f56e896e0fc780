/*
 * Wraps a ColorBoard in a plain widget and registers two callbacks with the dialog kit: one builds
 * the host for a theme and starting colour, the other reads the chosen hex back from that widget.
 */
#include "toolbars/colorboardhost.h"

#include "toolbars/colorboard.h"
#include "ui/dialogs/pickcolor.h"

#include <QVBoxLayout>

namespace dravik::ui {

ColorBoardHost::ColorBoardHost(const Theme& theme, const QString& current, QWidget* parent)
    : QWidget(parent)
{
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  m_board = new ColorBoard(this);
  m_board->setTheme(theme);
  m_board->setColor(current, true);
  m_board->setEyedropperVisible(false);
  column->addWidget(m_board, 0, Qt::AlignHCenter);
  m_board->show();
  connect(m_board, &ColorBoard::closeRequested, this, &ColorBoardHost::closeRequested);
}

void ColorBoardHost::installInDialogs()
{
  dialogs::setColorBoardFactory(
      [](const Theme& theme, const QString& current) -> QWidget* {
        return new ColorBoardHost(theme, current);
      },
      [](QWidget* widget) {
        // The kit hands back a bare QWidget, so null or a widget of another type yields an empty
        // text.
        auto* host = qobject_cast<ColorBoardHost*>(widget);
        return host ? host->board()->currentHex() : QString();
      });
}

}  // namespace dravik::ui

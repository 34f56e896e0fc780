#pragma once

#include "ui/kit/theme.h"

#include <QString>
#include <QWidget>

namespace dravik::ui {

class ColorBoard;

// Holds a colour board as the content of the kit's colour dialog: the board starts hidden for
// its popup use, so the host shows it inside itself and passes its close request on.
class ColorBoardHost : public QWidget {
  Q_OBJECT
 public:
  ColorBoardHost(const Theme& theme, const QString& current, QWidget* parent = nullptr);

  ColorBoard* board() const { return m_board; }

  // Makes the kit's colour dialog show a colour board; called once at start-up.
  static void installInDialogs();

 signals:
  void closeRequested();

 private:
  ColorBoard* m_board = nullptr;
};

}  // namespace dravik::ui

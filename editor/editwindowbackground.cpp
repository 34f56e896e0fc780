// The background page of the editor window: the background panel bound to the canvas
// document, the undo bracket around its edits and the generated picture.

#include "editor/editwindow.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace dravik::ui {

QWidget* EditWindow::buildBackgroundPanel()
{
  auto* host = new QWidget(this);
  auto* layout = new QVBoxLayout(host);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* scroll = new QScrollArea(host);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setMinimumHeight(120);
  scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
  layout->addWidget(scroll, 1);
  return host;
}

void EditWindow::refreshBackgroundPanel() {}

void EditWindow::regenerateBackground() {}

}  // namespace dravik::ui

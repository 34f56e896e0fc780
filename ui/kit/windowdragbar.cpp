/*
 * Lets a press on the bar move its window, by the window system where possible. The press handler
 * asks for a system move and records in m_manualMove whether it was refused. Move events then
 * shift the window by hand until the left button is released.
 */
#include "ui/kit/windowdragbar.h"

#include <QMouseEvent>
#include <QWindow>

namespace dravik::ui {

WindowDragBar::WindowDragBar(QWidget* parent) : QWidget(parent)
{
  setObjectName(QStringLiteral("windowDragBar"));
  setCursor(Qt::ArrowCursor);
}

void WindowDragBar::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  QWidget* top = window();
  QWindow* handle = top ? top->windowHandle() : nullptr;
  m_manualMove = false;
  if (handle && !handle->startSystemMove() && !top->isMaximized()) {
    m_manualMove = true;
    // The offset is taken from the frame's corner because move() also positions the frame. Grabbed
    // at 130,40 with the corner at 100,20, the offset stays 30,20 during the drag.
    m_grabOffset = event->globalPosition().toPoint() - top->frameGeometry().topLeft();
  }
  event->accept();
}

void WindowDragBar::mouseMoveEvent(QMouseEvent* event)
{
  if (m_manualMove && (event->buttons() & Qt::LeftButton)) {
    window()->move(event->globalPosition().toPoint() - m_grabOffset);
    event->accept();
    return;
  }
  QWidget::mouseMoveEvent(event);
}

void WindowDragBar::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton) m_manualMove = false;
  QWidget::mouseReleaseEvent(event);
}

void WindowDragBar::mouseDoubleClickEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) {
    QWidget::mouseDoubleClickEvent(event);
    return;
  }
  QWidget* top = window();
  if (top) {
    if (top->isMaximized())
      top->showNormal();
    else
      top->showMaximized();
  }
  event->accept();
}

}  // namespace dravik::ui

/*
 * Draws a single-line label that cuts its text with an ellipsis to fit the current width, while
 * letting layouts squeeze it to zero width.
 */
#include "ui/kit/sidebartitlelabel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace dravik::ui {

SidebarTitleLabel::SidebarTitleLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
  // paintEvent draws text() as it stands, so markup must not be treated as rich text when QLabel
  // measures it.
  setTextFormat(Qt::PlainText);
}

QSize SidebarTitleLabel::minimumSizeHint() const
{
  return {0, QLabel::minimumSizeHint().height()};
}

void SidebarTitleLabel::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  QStyleOption option;
  option.initFrom(this);
  const QString elided = fontMetrics().elidedText(text(), Qt::ElideRight, width());
  style()->drawItemText(&p, rect(), Qt::AlignLeft | Qt::AlignVCenter, option.palette, isEnabled(),
                        elided, foregroundRole());
}

}  // namespace dravik::ui

/*
 * Selects the whole text when focus arrives, through a deferred call and again on the first mouse
 * release; later clicks place the caret as usual.
 */
#include "toolbars/seqvalueedit.h"

#include <QTimer>

namespace dravik::ui {

SeqValueEdit::SeqValueEdit(QWidget* parent) : QLineEdit(parent) {}

void SeqValueEdit::focusInEvent(QFocusEvent* event)
{
  QLineEdit::focusInEvent(event);
  m_selectOnRelease = true;
  // Deferred because the press that brought the focus is handled next and would clear a selection
  // made here.
  QTimer::singleShot(0, this, [this] {
    if (hasFocus()) selectAll();
  });
}

void SeqValueEdit::focusOutEvent(QFocusEvent* event)
{
  m_selectOnRelease = false;
  QLineEdit::focusOutEvent(event);
}

void SeqValueEdit::mouseReleaseEvent(QMouseEvent* event)
{
  QLineEdit::mouseReleaseEvent(event);
  if (m_selectOnRelease) {
    m_selectOnRelease = false;
    selectAll();
  }
}

}  // namespace dravik::ui

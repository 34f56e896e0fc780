/*
 * Keeps a list of closures that set texts, each paired with a guarded pointer to its owner, and
 * runs them again on retranslate. The widget overload of bind wraps its translation and setters in
 * such a closure and passes it to the general one.
 */
#include "ui/kit/retranslator.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace dravik::ui {

QString Retranslator::translated(const char* source) const
{
  return m_context->tr(source, nullptr, -1);
}

void Retranslator::bind(QWidget* widget, const char* source, int fields)
{
  // The closure keeps this, the raw widget and the source pointer, so the Retranslator must stay
  // in place and source must outlive the entry.
  bind(widget, [this, widget, source, fields] {
    const QString text = translated(source);
    if (fields & Text) {
      if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
      else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    }
    if (fields & Placeholder) {
      if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->setPlaceholderText(text);
      else if (auto* edit = qobject_cast<QTextEdit*>(widget))
        edit->setPlaceholderText(text);
    }
    if (fields & ToolTip) widget->setToolTip(text);
    if (fields & WindowTitle) widget->setWindowTitle(text);
  });
}

void Retranslator::bind(QObject* owner, std::function<void()> set)
{
  set();
  m_entries.append({owner, std::move(set)});
}

void Retranslator::retranslate()
{
  // Pages made again drop their old widgets; their entries go with them.
  m_entries.removeIf([](const Entry& e) { return e.owner.isNull(); });
  // A set function must not call bind, as appending could reallocate the list during this loop.
  for (const Entry& e : std::as_const(m_entries)) e.set();
}

}  // namespace dravik::ui

#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include <functional>

class QObject;
class QWidget;

namespace dravik::ui {

// The texts of a window that stays open across a change of language, for windows that cannot be
// built anew without losing the work in them (an open picture, its undo history, the scroll
// position). Each text is bound once, set at once, and set again by retranslate() for as long as
// the widget it belongs to lives. Sources are the untranslated texts, marked with QT_TR_NOOP in
// the owner's class so that they are looked up in the owner's translation context.
class Retranslator {
 public:
  enum Field : int { Text = 1, ToolTip = 2, Placeholder = 4, WindowTitle = 8 };

  explicit Retranslator(const QMetaObject& context) : m_context(&context) {}

  // Sets the fields of a label, button, line or text edit, or window to the translation of
  // source.
  void bind(QWidget* widget, const char* source, int fields = Text);
  // For texts that need more than one call or a count: set runs now and on each retranslate.
  void bind(QObject* owner, std::function<void()> set);
  void retranslate();

  QString translated(const char* source) const;

 private:
  struct Entry {
    QPointer<QObject> owner;
    std::function<void()> set;
  };
  const QMetaObject* m_context;
  QList<Entry> m_entries;
};

}  // namespace dravik::ui

#pragma once

// The texts a window shows, for telling whether an open window says what a window opened
// afresh says (after a change of language, say).

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include <functional>

namespace dravik::testkit {

// Asked for every child of the window, shown or not: may add texts of its own (the entries of
// a menu that is not open) and returns whether the child's texts are told by that alone.
using MoreTexts = std::function<bool(const QWidget*, QStringList&)>;

// The window's title and its shown widgets' tool tips, button and label texts and hint texts,
// sorted, so that two windows built apart compare.
inline QStringList shownTexts(const QWidget* window, const MoreTexts& more = {})
{
  QStringList out{window->windowTitle()};
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (more && more(w, out)) continue;
    if (!w->isVisibleTo(window)) continue;
    if (!w->toolTip().isEmpty()) out << w->toolTip();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
      out << b->text();
    if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty())
      out << l->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(w); e && !e->placeholderText().isEmpty())
      out << e->placeholderText();
    if (const auto* e = qobject_cast<const QTextEdit*>(w); e && !e->placeholderText().isEmpty())
      out << e->placeholderText();
  }
  out.sort();
  return out;
}

// What one window shows and the other does not, or empty when they show the same texts.
inline QString textDifferences(const QWidget* shownBy, const QWidget* wantedFrom,
                               const MoreTexts& more = {})
{
  const QStringList shown = shownTexts(shownBy, more);
  const QStringList wanted = shownTexts(wantedFrom, more);
  QStringList extra = shown;
  QStringList missing = wanted;
  for (const QString& t : wanted) extra.removeOne(t);
  for (const QString& t : shown) missing.removeOne(t);
  if (extra.isEmpty() && missing.isEmpty()) return QString();
  return QStringLiteral("shown but not in a new window: %1; missing: %2")
      .arg(extra.join(QLatin1String(" | ")), missing.join(QLatin1String(" | ")));
}

}  // namespace dravik::testkit

#pragma once

// Finds the texts a window shows cut, by what its widgets actually paint: each visible widget
// is painted alone onto a device that keeps only the texts drawn and where. A text is cut when
// a part of it falls outside its widget, when it is drawn shortened with "…" (by the widget,
// the style or a line edit's hint) while the whole text is known, or when a word-wrapped label
// ends a line inside a word, a code or an address.

#include <QString>
#include <QStringList>

class QWidget;

namespace dravik::testkit {

// One entry per cut text under root (root included): "Class(objectName)「text」 what".
QStringList cutTextsIn(const QWidget* root);

// Whether a line may end between text[at - 1] and text[at]: at a space, after a line break,
// or beside a character of a script written without spaces (Chinese, Japanese).
bool lineMayEndAt(const QString& text, int at);

}  // namespace dravik::testkit

#pragma once

// Data rows for tests that lay a widget out once per interface language. Tests that include
// this link the core library, which holds the translations.

#include "core/languageinfo.h"
#include "core/translationmanager.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

namespace dravik::testkit {

// One row per language of the language menu, the column "language" holding its code.
inline void addLanguageRows()
{
  QTest::addColumn<QString>("language");
  for (const QString& code : languageCodes()) QTest::newRow(qPrintable(code)) << code;
}

// Labels under root (by object name) whose text is cut: a one-line label narrower than its
// text, a wrapping one lower than its lines; and line edits whose hint text is cut.
inline QStringList cutTexts(const QWidget* root, const QStringList& names)
{
  QStringList cut;
  for (const QString& name : names) {
    const QWidget* widget = root->findChild<QWidget*>(name);
    if (!widget) {
      cut << name + QStringLiteral(" missing");
      continue;
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      const int room = label->contentsRect().width();
      const bool fits = label->wordWrap()
                            ? label->heightForWidth(label->width()) <= label->height() + 1
                            : label->fontMetrics().horizontalAdvance(label->text()) <= room + 1;
      if (!fits) cut << name + QStringLiteral("「%1」").arg(label->text());
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
      QStyleOptionFrame option;
      option.initFrom(edit);
      option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(
                                                QStyle::PM_DefaultFrameWidth, &option, edit)
                                          : 0;
      const QRect contents =
          edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
      const QMargins m = edit->textMargins();
      // QLineEdit keeps 2 px of its own on each side of the text.
      const int room = contents.width() - m.left() - m.right() - 4;
      const int need = edit->fontMetrics().horizontalAdvance(edit->placeholderText());
      if (need > room)
        cut << name + QStringLiteral("「%1」 need=%2 have=%3")
                          .arg(edit->placeholderText())
                          .arg(need)
                          .arg(room);
    }
  }
  return cut;
}

}  // namespace dravik::testkit

#pragma once

// Data rows for tests that lay a widget out once per interface language. Tests that include
// this link the core library, which holds the translations.

#include "core/languageinfo.h"
#include "core/translationmanager.h"

#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace dravik::testkit {

// One row per language of the language menu, the column "language" holding its code.
inline void addLanguageRows()
{
  QTest::addColumn<QString>("language");
  for (const QString& code : languageCodes()) QTest::newRow(qPrintable(code)) << code;
}

// One row per language and theme: the columns "language" (its code) and "dark".
inline void addLanguageThemeRows()
{
  QTest::addColumn<QString>("language");
  QTest::addColumn<bool>("dark");
  for (const QString& code : languageCodes()) {
    QTest::newRow(qPrintable(code + QStringLiteral(" light"))) << code << false;
    QTest::newRow(qPrintable(code + QStringLiteral(" dark"))) << code << true;
  }
}

// Visible widgets under root that reach past its right edge (a column grown wider than the
// window gives it), and visible one-line labels whose text is wider than they are. Each entry
// names the widget by object name, or by class and text when it has none.
inline QStringList overflowsIn(const QWidget* root)
{
  QStringList out;
  for (const QWidget* w : root->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(root)) continue;
    const auto* label = qobject_cast<const QLabel*>(w);
    QString name = w->objectName();
    if (name.isEmpty())
      name = QString::fromLatin1(w->metaObject()->className()) +
             (label ? QStringLiteral("「%1」").arg(label->text()) : QString());
    const int right = w->mapTo(root, QPoint(w->width(), 0)).x();
    if (right > root->width())
      out << name + QStringLiteral(" ends at %1, past %2").arg(right).arg(root->width());
    if (label && !label->wordWrap() && !label->text().isEmpty() &&
        label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text())) {
      const int need = label->fontMetrics().horizontalAdvance(label->text());
      if (need > label->contentsRect().width() + 1)
        out << name +
                   QStringLiteral(" need=%1 have=%2").arg(need).arg(label->contentsRect().width());
    }
  }
  return out;
}

// WCAG 2 contrast ratio of two opaque colours, 1 to 21.
inline double contrastRatio(const QColor& a, const QColor& b)
{
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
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

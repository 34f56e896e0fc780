/*
 * Walks the widgets below a root and lists the labels and buttons whose text needs more room than
 * they have, one line per find with the needed and the actual size. Both loops first drop widgets
 * that can't be judged by plain text width, then measure the rest and pass them to
 * describeWidget() for the start of the line.
 */
#include "app/selftest/clippedtexts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace dravik::selftest {

QString describeWidget(const QWidget* widget, const QString& text)
{
  return QStringLiteral("%1(%2)「%3」")
      .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), text.left(24));
}

QStringList findClippedTexts(const QWidget* root)
{
  QStringList found;
  // A null root gives an empty list, the same result as a window where nothing is clipped.
  if (!root) return found;
  for (const QLabel* label : root->findChildren<QLabel*>()) {
    const QString text = label->text();
    // Visibility is asked relative to root, so the check also works while root itself isn't shown.
    if (!label->isVisibleTo(root) || text.isEmpty() || label->width() <= 0) continue;
    // Rich text holds markup, so the advance of the raw string would say nothing about its drawn
    // width.
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
      continue;
    if (!label->pixmap().isNull()) continue;
    if (label->wordWrap()) {
      const int need = label->heightForWidth(label->width());
      // With a needed height of 40, a label 36 high is reported (40 > 39) and one 37 high is not.
      // A label already at its maximum height is passed over.
      if (need > label->height() + 3 && label->height() < label->maximumHeight())
        found << describeWidget(label, text) +
                     QStringLiteral(" wrapNeedH=%1 haveH=%2").arg(need).arg(label->height());
      continue;
    }
    // These labels are expected to be narrower than their text, so a width comparison would report
    // them wrongly.
    if (QString::fromLatin1(label->metaObject()->className()).contains(QLatin1String("Elided")) ||
        label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
      continue;
    const int need = label->fontMetrics().horizontalAdvance(text);
    if (need > label->width() + 2 && label->width() < label->maximumWidth())
      found << describeWidget(label, text) +
                   QStringLiteral(" need=%1 have=%2").arg(need).arg(label->width());
  }
  for (const QPushButton* button : root->findChildren<QPushButton*>()) {
    const QString text = button->text();
    if (!button->isVisibleTo(root) || text.isEmpty() || button->width() <= 0 ||
        !button->icon().isNull())
      continue;
    const int need = button->fontMetrics().horizontalAdvance(text);
    if (need > button->width() + 2)
      found << describeWidget(button, text) +
                   QStringLiteral(" need=%1 have=%2").arg(need).arg(button->width());
  }
  return found;
}

}  // namespace dravik::selftest

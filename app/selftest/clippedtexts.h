#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace dravik::selftest {

// "Class(objectName)「first 24 characters of the text」".
QString describeWidget(const QWidget* widget, const QString& text);
// Labels and buttons under root whose text does not fit: a plain label or an icon-less button
// narrower than its text by more than 2 px (labels only while they could still grow), a
// word-wrapped label lower than its text by more than 3 px. Labels first, in child order.
QStringList findClippedTexts(const QWidget* root);

}  // namespace dravik::selftest

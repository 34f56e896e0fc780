#pragma once

#include "core/stepdoc.h"

#include <QJsonObject>
#include <QString>

namespace dravik::steps {

// The "doc.json" form of a guide. Readers never fail: a missing key or a value of the wrong
// type gives the field's default, and an unknown word reads as the first value of its list.

// A fresh entry id: a random UUID without braces (36 characters).
QString newId();

QJsonObject stepToJson(const StepItem& step);
StepItem stepFromJson(const QJsonObject& object);
QJsonObject guideToJson(const StepDoc& doc);
StepDoc guideFromJson(const QJsonObject& object);

// Entries that are neither hidden nor callout blocks: the step count users see.
int visibleStepCount(const StepDoc& doc);

QString stepKindName(int kind);
int stepKindFromName(const QString& name);
// Empty for CalloutNone.
QString calloutName(int kind);
int calloutFromName(const QString& name);

}  // namespace dravik::steps

#pragma once

// Tolerant readers for the values of the history index. The index is plain JSON that other
// versions (and hands) may have written, so a value of the wrong type reads as the given
// fallback instead of failing the whole record.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace dravik::historyjson {

// JSON numbers are doubles: 64-bit values are truncated toward zero and clamped into range;
// NaN, infinities and non-numbers read as the fallback.
qint64 readInt64(const QJsonObject& object, const QString& key, qint64 fallback = 0);
int readInt32(const QJsonObject& object, const QString& key, int fallback = 0);
double readDouble(const QJsonObject& object, const QString& key, double fallback);
QString readString(const QJsonObject& object, const QString& key,
                   const QString& fallback = QString());
bool readBool(const QJsonObject& object, const QString& key);
// Every element as a string; a non-string element gives an empty string.
QStringList readStringList(const QJsonObject& object, const QString& key);

QJsonArray toArray(const QStringList& list);

}  // namespace dravik::historyjson

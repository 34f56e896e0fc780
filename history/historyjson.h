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

// One JSON value as the index readers take it, whoever parsed it: a value that is missing, null,
// an array or an object is Other and reads as the fallback of every scalar reading.
struct Scalar {
  enum class Type : quint8 { Other, Bool, Number, String };
  Type type = Type::Other;
  bool boolean = false;
  double number = 0;
  QString string;

  static Scalar from(const QJsonValue& value);

  // JSON numbers are doubles: 64-bit values are truncated toward zero and clamped into range;
  // NaN, infinities and non-numbers read as the fallback.
  qint64 toInt64(qint64 fallback = 0) const;
  int toInt32(int fallback = 0) const;
  double toDouble(double fallback) const;
  QString toString(const QString& fallback = QString()) const;
  QString takeString(const QString& fallback = QString());
  bool toBool() const { return type == Type::Bool && boolean; }
};

qint64 readInt64(const QJsonObject& object, const QString& key, qint64 fallback = 0);
int readInt32(const QJsonObject& object, const QString& key, int fallback = 0);
double readDouble(const QJsonObject& object, const QString& key, double fallback);
QString readString(const QJsonObject& object, const QString& key,
                   const QString& fallback = QString());
bool readBool(const QJsonObject& object, const QString& key);
// Every element as a string; a non-string element gives an empty string.
QStringList readStringList(const QJsonObject& object, const QString& key);
QStringList toStringList(const QJsonValue& value);

QJsonArray toArray(const QStringList& list);

}  // namespace dravik::historyjson

/*
 * Converts JSON values into plain C++ values and string lists back into JSON arrays. The readers
 * of single values share one path: the member is looked up, Scalar::from sorts it by type, and the
 * matching Scalar method converts it or gives the fallback. Both integer widths go through
 * truncated, so they round and clamp alike. String lists bypass Scalar.
 */
#include "history/historyjson.h"

#include <cmath>
#include <limits>

namespace dravik::historyjson {

namespace {

// For int, -2.7 gives -2 and 3e9 gives 2147483647.
template <typename T>
T truncated(const Scalar& value, T fallback)
{
  if (value.type != Scalar::Type::Number) return fallback;
  const double d = std::trunc(value.number);
  if (!std::isfinite(d)) return fallback;
  // Compare in double: the limits of a 64-bit integer are not all representable, and a cast of
  // an out-of-range double is undefined.
  if (d <= static_cast<double>(std::numeric_limits<T>::min()))
    return std::numeric_limits<T>::min();
  // The qint64 maximum rounds up to 2^63 as a double, so the comparison must include equality:
  // 2^63 itself would overflow the cast below.
  if (d >= static_cast<double>(std::numeric_limits<T>::max()))
    return std::numeric_limits<T>::max();
  return static_cast<T>(d);
}

}  // namespace

Scalar Scalar::from(const QJsonValue& value)
{
  Scalar s;
  switch (value.type()) {
    case QJsonValue::Bool:
      s.type = Type::Bool;
      s.boolean = value.toBool();
      break;
    case QJsonValue::Double:
      s.type = Type::Number;
      s.number = value.toDouble();
      break;
    case QJsonValue::String:
      s.type = Type::String;
      s.string = value.toString();
      break;
    // Null, arrays, objects and the undefined value of a missing key keep the type Other.
    default:
      break;
  }
  return s;
}

qint64 Scalar::toInt64(qint64 fallback) const
{
  return truncated<qint64>(*this, fallback);
}

int Scalar::toInt32(int fallback) const
{
  return truncated<int>(*this, fallback);
}

double Scalar::toDouble(double fallback) const
{
  if (type != Type::Number || !std::isfinite(number)) return fallback;
  return number;
}

QString Scalar::toString(const QString& fallback) const
{
  return type == Type::String ? string : fallback;
}

// Moves the string out but leaves the type as String, so a later reading does not get the
// fallback.
QString Scalar::takeString(const QString& fallback)
{
  return type == Type::String ? std::move(string) : fallback;
}

qint64 readInt64(const QJsonObject& object, const QString& key, qint64 fallback)
{
  return Scalar::from(object.value(key)).toInt64(fallback);
}

int readInt32(const QJsonObject& object, const QString& key, int fallback)
{
  return Scalar::from(object.value(key)).toInt32(fallback);
}

double readDouble(const QJsonObject& object, const QString& key, double fallback)
{
  return Scalar::from(object.value(key)).toDouble(fallback);
}

QString readString(const QJsonObject& object, const QString& key, const QString& fallback)
{
  return Scalar::from(object.value(key)).toString(fallback);
}

bool readBool(const QJsonObject& object, const QString& key)
{
  return Scalar::from(object.value(key)).toBool();
}

QStringList readStringList(const QJsonObject& object, const QString& key)
{
  return toStringList(object.value(key));
}

QStringList toStringList(const QJsonValue& value)
{
  QStringList out;
  const QJsonArray array = value.toArray();
  out.reserve(array.size());
  // Non-strings keep their place: ["a", 1, "b"] gives three entries, the middle one empty. A value
  // that is no array gives an empty list.
  for (const QJsonValue& v : array) out.append(v.isString() ? v.toString() : QString());
  return out;
}

QJsonArray toArray(const QStringList& list)
{
  QJsonArray array;
  for (const QString& s : list) array.append(s);
  return array;
}

}  // namespace dravik::historyjson

#include "history/historyjson.h"

#include <cmath>
#include <limits>

namespace dravik::historyjson {

namespace {

template <typename T>
T truncated(const QJsonValue& value, T fallback)
{
  if (!value.isDouble()) return fallback;
  const double d = std::trunc(value.toDouble());
  if (!std::isfinite(d)) return fallback;
  // Compare in double: the limits of a 64-bit integer are not all representable, and a cast of
  // an out-of-range double is undefined.
  if (d <= static_cast<double>(std::numeric_limits<T>::min()))
    return std::numeric_limits<T>::min();
  if (d >= static_cast<double>(std::numeric_limits<T>::max()))
    return std::numeric_limits<T>::max();
  return static_cast<T>(d);
}

}  // namespace

qint64 readInt64(const QJsonObject& object, const QString& key, qint64 fallback)
{
  return truncated<qint64>(object.value(key), fallback);
}

int readInt32(const QJsonObject& object, const QString& key, int fallback)
{
  return truncated<int>(object.value(key), fallback);
}

double readDouble(const QJsonObject& object, const QString& key, double fallback)
{
  const QJsonValue value = object.value(key);
  if (!value.isDouble() || !std::isfinite(value.toDouble())) return fallback;
  return value.toDouble();
}

QString readString(const QJsonObject& object, const QString& key, const QString& fallback)
{
  const QJsonValue value = object.value(key);
  return value.isString() ? value.toString() : fallback;
}

bool readBool(const QJsonObject& object, const QString& key)
{
  return object.value(key).toBool(false);
}

QStringList readStringList(const QJsonObject& object, const QString& key)
{
  QStringList out;
  const QJsonArray array = object.value(key).toArray();
  out.reserve(array.size());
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

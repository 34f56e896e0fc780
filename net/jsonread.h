#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cmath>

namespace dravik::net {

// Readers of reply members: a missing or mistyped member gives the default.
inline QString jsonString(const QJsonObject& o, const char* key)
{
  const QJsonValue v = o.value(QLatin1String(key));
  return v.isString() ? v.toString() : QString();
}

inline bool jsonBool(const QJsonObject& o, const char* key)
{
  const QJsonValue v = o.value(QLatin1String(key));
  return v.isBool() && v.toBool();
}

// A number truncated toward zero.
inline qint64 jsonTruncated(const QJsonObject& o, const char* key)
{
  const QJsonValue v = o.value(QLatin1String(key));
  if (!v.isDouble()) return 0;
  const double d = v.toDouble();
  if (!std::isfinite(d) || std::fabs(d) > 9.0e18) return 0;
  return static_cast<qint64>(std::trunc(d));
}

// A whole number; a fraction reads as 0.
inline qint32 jsonWhole(const QJsonObject& o, const char* key)
{
  const QJsonValue v = o.value(QLatin1String(key));
  if (!v.isDouble()) return 0;
  const double d = v.toDouble();
  if (d != std::trunc(d) || std::fabs(d) > 2147483647.0) return 0;
  return static_cast<qint32>(d);
}

}  // namespace dravik::net

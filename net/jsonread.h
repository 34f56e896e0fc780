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

// A moment given in seconds since 1970 (a server's expiry or notice time), in milliseconds. Only
// years 0001 to 9999 are dates; anything else reads as absent (0), never as a product that no
// longer fits 64 bits.
inline qint64 jsonEpochMs(const QJsonObject& o, const char* key)
{
  constexpr double kMinSecs = -62135596800.0;  // 0001-01-01
  constexpr double kMaxSecs = 253402300799.0;  // 9999-12-31 23:59:59
  const QJsonValue v = o.value(QLatin1String(key));
  if (!v.isDouble()) return 0;
  const double d = std::trunc(v.toDouble());
  if (!(d >= kMinSecs && d <= kMaxSecs)) return 0;
  return static_cast<qint64>(d) * 1000;
}

// A count that must fit an int (views, part numbers): out of range reads as 0.
inline int jsonCount(const QJsonObject& o, const char* key)
{
  const qint64 n = jsonTruncated(o, key);
  return n >= 0 && n <= 2147483647 ? static_cast<int>(n) : 0;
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

/*
 * Reads JSON values without ever failing: a missing or wrongly typed value becomes a fallback or
 * an empty result. jsonDouble is the base of the numeric readers, and the bounded functions limit
 * a value afterwards; jsonCoordinate joins the two steps. readPoints and writePoints use the same
 * keys, so a stroke can be written and read back.
 */
#include "annotation/shapejson.h"

#include <QJsonArray>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

namespace dravik {

Q_DECLARE_LOGGING_CATEGORY(lcAnnotation)

double jsonDouble(const QJsonObject& o, const char* key, double defaultValue)
{
  const QJsonValue v = o.value(QLatin1String(key));
  if (!v.isDouble()) return defaultValue;
  const double d = v.toDouble();
  // Non-finite values must stop here, since std::clamp would let NaN through.
  return std::isfinite(d) ? d : defaultValue;
}

double jsonDoubleNonZero(const QJsonObject& o, const char* key, double fallback)
{
  const double v = jsonDouble(o, key, 0);
  // Missing, wrongly typed and 0 all give the fallback, which is returned unchecked.
  return v == 0 ? fallback : v;
}

double boundedCoordinate(double v)
{
  return std::clamp(v, -kMaxCoordinate, kMaxCoordinate);
}
double boundedLength(double v)
{
  return std::clamp(v, -kMaxLength, kMaxLength);
}
double boundedFontSize(double v)
{
  // Unlike the other two limits this one is one-sided: -3 becomes 1.
  return std::clamp(v, 1.0, kMaxFontSize);
}

double jsonCoordinate(const QJsonObject& o, const char* key)
{
  return boundedCoordinate(jsonDouble(o, key, 0));
}

bool jsonBool(const QJsonObject& o, const char* key, bool fallback)
{
  const QJsonValue v = o.value(QLatin1String(key));
  // The number 1 or the text "true" is not converted and gives the fallback.
  return v.isBool() ? v.toBool() : fallback;
}

QString jsonString(const QJsonObject& o, const char* key)
{
  return o.value(QLatin1String(key)).toString();
}

void readPoints(const QJsonObject& o, QList<QPointF>& points)
{
  // Anything but an array reads as empty and adds no points.
  const QJsonArray a = o.value(QStringLiteral("points")).toArray();
  const int count = std::min<int>(a.size(), kMaxStrokePoints);
  if (count < a.size())
    qCWarning(lcAnnotation) << "a stroke of" << a.size() << "points was cut to" << count;
  points.reserve(points.size() + count);
  for (int i = 0; i < count; ++i) {
    // An element that is not an object becomes the point (0, 0), so the count stays the same.
    const QJsonObject p = a.at(i).toObject();
    points.append(QPointF(jsonCoordinate(p, "x"), jsonCoordinate(p, "y")));
  }
}

void writePoints(QJsonObject& o, const QList<QPointF>& points)
{
  QJsonArray a;
  for (const QPointF& p : points) {
    QJsonObject po;
    po.insert(QStringLiteral("x"), p.x());
    po.insert(QStringLiteral("y"), p.y());
    a.append(po);
  }
  o.insert(QStringLiteral("points"), a);
}

}  // namespace dravik

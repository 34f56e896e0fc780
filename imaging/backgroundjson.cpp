/*
 * Converts background settings to a JSON object and back. Enum values travel as names from two
 * tables that serve both directions, and the remaining fields are stored under fixed keys. Reading
 * starts from a default-constructed BackgroundSettings and overwrites a plain field only when its
 * key holds a value of the right kind, so partial or damaged objects still give a complete result.
 */
#include "imaging/backgroundjson.h"

#include <QJsonArray>

#include <cmath>
#include <utility>

namespace dravik::edit {
namespace {
// These names are the stored form. Renaming one makes objects saved with the old name read as the
// default type.
const std::pair<BackgroundType, const char*> kTypeNames[] = {
    {BackgroundType::Transparent, "transparent"},
    {BackgroundType::Color, "color"},
    {BackgroundType::Image, "image"},
    {BackgroundType::Blurred, "blurred"},
    {BackgroundType::Generated, "generated"},
};

// An enumerator without a row here has no name, so backgroundToJson() leaves the key out and
// reading it back gives the default position.
const std::pair<BackgroundPosition, const char*> kPositionNames[] = {
    {BackgroundPosition::Center, "center"},
    {BackgroundPosition::TopLeft, "topLeft"},
    {BackgroundPosition::Top, "top"},
    {BackgroundPosition::TopRight, "topRight"},
    {BackgroundPosition::Left, "left"},
    {BackgroundPosition::Right, "right"},
    {BackgroundPosition::BottomLeft, "bottomLeft"},
    {BackgroundPosition::Bottom, "bottom"},
    {BackgroundPosition::BottomRight, "bottomRight"},
    {BackgroundPosition::Custom, "custom"},
};

// Returns the name in the first row holding the value, or a null string when there is none;
// callers test for that before writing.
template <typename Enum, std::size_t N>
QString nameOf(const std::pair<Enum, const char*> (&table)[N], Enum value)
{
  for (const auto& row : table)
    if (row.first == value) return QString::fromLatin1(row.second);
  return QString();
}

// The comparison is case-sensitive, so "topLeft" matches but "topleft" gives the fallback. A
// missing key or a non-string value arrives as an empty string, matches no row and gives the
// fallback too.
template <typename Enum, std::size_t N>
Enum valueOf(const std::pair<Enum, const char*> (&table)[N], const QString& name, Enum fallback)
{
  for (const auto& row : table)
    if (name == QLatin1String(row.second)) return row.first;
  return fallback;
}

// A number that would poison a layout (NaN, infinity) reads as the default, like any other
// value that is not a usable number.
void readNumber(const QJsonObject& object, const char* key, double* target)
{
  const QJsonValue value = object.value(QLatin1String(key));
  // The target is left alone unless the value is a real JSON number; the string "12" is not
  // converted.
  if (value.isDouble() && std::isfinite(value.toDouble())) *target = value.toDouble();
}

void readString(const QJsonObject& object, const char* key, QString* target)
{
  const QJsonValue value = object.value(QLatin1String(key));
  if (value.isString()) *target = value.toString();
}
}  // namespace

QString backgroundTypeName(BackgroundType type) { return nameOf(kTypeNames, type); }

QString backgroundPositionName(BackgroundPosition position)
{
  return nameOf(kPositionNames, position);
}

QJsonObject backgroundToJson(const BackgroundSettings& s)
{
  QJsonObject o;
  const QString type = backgroundTypeName(s.type);
  // The key is omitted for a type without a name, so that the reader falls back to its default.
  if (!type.isEmpty()) o.insert(QStringLiteral("type"), type);
  o.insert(QStringLiteral("color"), s.color);
  o.insert(QStringLiteral("cornerRadius"), s.cornerRadius);
  o.insert(QStringLiteral("shadowSize"), s.shadowSize);
  o.insert(QStringLiteral("padding"), s.padding);
  const QString position = backgroundPositionName(s.position);
  if (!position.isEmpty()) o.insert(QStringLiteral("position"), position);
  o.insert(QStringLiteral("customFX"), s.customFX);
  o.insert(QStringLiteral("customFY"), s.customFY);
  o.insert(QStringLiteral("aspectRatio"), s.aspectRatio);
  o.insert(QStringLiteral("blurIntensity"), s.blurIntensity);
  o.insert(QStringLiteral("bgBlur"), s.bgBlur);
  o.insert(QStringLiteral("genStyle"), s.genStyle);
  o.insert(QStringLiteral("genSeed"), s.genSeed);
  o.insert(QStringLiteral("genColors"), QJsonArray::fromStringList(s.genColors));
  // Parameters go into an object of their own, so their names cannot collide with the fixed keys.
  QJsonObject params;
  for (auto it = s.genParams.cbegin(); it != s.genParams.cend(); ++it)
    params.insert(it.key(), it.value());
  o.insert(QStringLiteral("genParams"), params);
  return o;
}

BackgroundSettings backgroundFromJson(const QJsonObject& o)
{
  BackgroundSettings s;
  // The current value of s.type serves as the fallback, which keeps the default in one place. The
  // type and blurIntensity must both be read before the bgBlur step below, which derives a missing
  // value from them: a blurred background with blurIntensity 20 and no bgBlur key gets bgBlur 20,
  // while a colour background gets 0.
  s.type = valueOf(kTypeNames, o.value(QLatin1String("type")).toString(), s.type);
  readString(o, "color", &s.color);
  readNumber(o, "cornerRadius", &s.cornerRadius);
  readNumber(o, "shadowSize", &s.shadowSize);
  readNumber(o, "padding", &s.padding);
  s.position = valueOf(kPositionNames, o.value(QLatin1String("position")).toString(), s.position);
  readNumber(o, "customFX", &s.customFX);
  readNumber(o, "customFY", &s.customFY);
  readString(o, "aspectRatio", &s.aspectRatio);
  readNumber(o, "blurIntensity", &s.blurIntensity);
  // Projects written before "bgBlur" existed blurred only the blurred kind, by blurIntensity.
  if (o.contains(QLatin1String("bgBlur")))
    readNumber(o, "bgBlur", &s.bgBlur);
  else
    s.bgBlur = s.type == BackgroundType::Blurred ? s.blurIntensity : 0.0;
  readString(o, "genStyle", &s.genStyle);
  const QJsonValue seed = o.value(QLatin1String("genSeed"));
  if (seed.isDouble()) {
    const double v = seed.toDouble();
    // JSON numbers are doubles, and converting one outside the 32-bit range to an integer is
    // undefined, so the range is tested before the cast. -7 is accepted, while 3.5 and 4294967296
    // leave the default seed.
    if (std::isfinite(v) && v == std::floor(v) && v >= -2147483648.0 && v <= 2147483647.0)
      s.genSeed = static_cast<std::int32_t>(v);
  }
  const QJsonValue colors = o.value(QLatin1String("genColors"));
  if (colors.isArray()) {
    // An entry that is not a string is appended as an empty one, so the colours after it keep
    // their positions.
    for (const QJsonValue& c : colors.toArray()) s.genColors.append(c.toString());
  }
  const QJsonValue params = o.value(QLatin1String("genParams"));
  if (params.isObject()) {
    const QJsonObject p = params.toObject();
    for (auto it = p.constBegin(); it != p.constEnd(); ++it) {
      const double v = it.value().toDouble();
      // A non-finite entry is left out, so the renderers use the parameter's default.
      if (std::isfinite(v)) s.genParams.insert(it.key(), v);
    }
  }
  return s;
}

}  // namespace dravik::edit

/*
 * Translates an edit project to and from JSON, with one writer and reader pair per group of
 * settings; projectToJson and projectFromJson assemble the groups. Readers start from a
 * default-constructed struct, so a setting that cannot be read keeps a default. Key names, and the
 * positions inside the short number arrays, are the contract: a writer and its reader must change
 * together. Times and sizes are taken as stored, neither sorted nor clamped here.
 */
#include "videomodel/projectjson.h"

#include "imaging/backgroundjson.h"

#include <QJsonArray>

namespace dravik::edit {

namespace {

// A nested object or list that is missing or of another type reads as an empty one, so every
// field below it falls back to its default.
QJsonObject objectAt(const QJsonObject& o, const char* key)
{
  return o.value(QLatin1String(key)).toObject();
}
QJsonArray arrayAt(const QJsonObject& o, const char* key)
{
  return o.value(QLatin1String(key)).toArray();
}

// The fallback also covers a value of the wrong type; a number written as a string, such as "12",
// is not converted.
double number(const QJsonObject& o, const char* key, double fallback)
{
  return o.value(QLatin1String(key)).toDouble(fallback);
}
bool flag(const QJsonObject& o, const char* key, bool fallback)
{
  return o.value(QLatin1String(key)).toBool(fallback);
}
// A stored empty string is a string and is returned as it is; the fallback is for missing or
// non-string values.
QString text(const QJsonObject& o, const char* key, const QString& fallback)
{
  return o.value(QLatin1String(key)).toString(fallback);
}

}  // namespace

// A key renamed here but not in cursorFromJson would load as the default without any error.
QJsonObject cursorToJson(const video::CursorEffects& c)
{
  return QJsonObject{
      {QStringLiteral("show"), c.show},
      {QStringLiteral("size"), c.size},
      {QStringLiteral("preset"), c.preset},
      {QStringLiteral("smooth"), c.smooth},
      {QStringLiteral("bounce"), c.bounce},
      {QStringLiteral("motionBlur"), c.motionBlur},
      {QStringLiteral("color"), c.color},
      {QStringLiteral("edgeBlur"), c.edgeBlur},
      {QStringLiteral("bounceSpeedMs"), c.bounceSpeedMs},
      {QStringLiteral("idleHide"), c.idleHide},
      {QStringLiteral("trail"), c.trail},
      {QStringLiteral("click"), c.click},
      {QStringLiteral("rippleScale"), c.rippleScale},
      {QStringLiteral("rippleWidth"), c.rippleWidth},
      {QStringLiteral("rippleColor"), c.rippleColor},
      {QStringLiteral("rippleOpacity"), c.rippleOpacity},
  };
}

video::CursorEffects cursorFromJson(const QJsonObject& o)
{
  // No range checks happen here: a zero or negative value is kept and left to the drawing code.
  // drawCursorLayer, for one, substitutes its own numbers for ripple values of 0 or less.
  video::CursorEffects c;
  c.show = flag(o, "show", c.show);
  c.size = number(o, "size", c.size);
  c.preset = text(o, "preset", c.preset);
  c.smooth = flag(o, "smooth", c.smooth);
  c.bounce = flag(o, "bounce", c.bounce);
  c.motionBlur = flag(o, "motionBlur", c.motionBlur);
  c.color = text(o, "color", c.color);
  c.edgeBlur = number(o, "edgeBlur", c.edgeBlur);
  c.bounceSpeedMs = number(o, "bounceSpeedMs", c.bounceSpeedMs);
  c.idleHide = flag(o, "idleHide", c.idleHide);
  c.trail = flag(o, "trail", c.trail);
  c.click = flag(o, "click", c.click);
  c.rippleScale = number(o, "rippleScale", c.rippleScale);
  c.rippleWidth = number(o, "rippleWidth", c.rippleWidth);
  c.rippleColor = text(o, "rippleColor", c.rippleColor);
  c.rippleOpacity = number(o, "rippleOpacity", c.rippleOpacity);
  return c;
}

QJsonObject keysToJson(const video::KeyEffects& k)
{
  return QJsonObject{
      {QStringLiteral("show"), k.show},       {QStringLiteral("size"), k.size},
      {QStringLiteral("style"), k.style},     {QStringLiteral("color"), k.color},
      {QStringLiteral("opacity"), k.opacity}, {QStringLiteral("fx"), k.fx},
      {QStringLiteral("fy"), k.fy},
  };
}

video::KeyEffects keysFromJson(const QJsonObject& o)
{
  video::KeyEffects k;
  k.show = flag(o, "show", k.show);
  k.size = number(o, "size", k.size);
  k.style = text(o, "style", k.style);
  k.color = text(o, "color", k.color);
  k.opacity = number(o, "opacity", k.opacity);
  k.fx = number(o, "fx", k.fx);
  k.fy = number(o, "fy", k.fy);
  return k;
}

QJsonObject zoomToJson(const ZoomSettings& z)
{
  QJsonArray segments;
  // Six bare numbers in the order start, end, x, y, w, h. The reader finds them by position, so a
  // new value cannot go in the middle without breaking stored projects.
  for (const ZoomSegment& s : z.segments)
    segments.append(QJsonArray{s.start, s.end, s.x, s.y, s.w, s.h});
  return QJsonObject{
      {QStringLiteral("enabled"), z.enabled}, {QStringLiteral("level"), z.level},
      {QStringLiteral("focusMs"), z.focusMs}, {QStringLiteral("smoothness"), z.smoothness},
      {QStringLiteral("segments"), segments},
  };
}

ZoomSettings zoomFromJson(const QJsonObject& o)
{
  ZoomSettings z;
  z.enabled = flag(o, "enabled", z.enabled);
  z.level = number(o, "level", z.level);
  z.focusMs = number(o, "focusMs", z.focusMs);
  z.smoothness = number(o, "smoothness", z.smoothness);
  for (const QJsonValue& v : arrayAt(o, "segments")) {
    const QJsonArray a = v.toArray();
    // Only a length of exactly six is accepted, since a shorter or longer list gives no way to
    // tell which value is which. In a list of the right length a non-number reads as 0.
    if (a.size() != 6) continue;
    z.segments.append({a.at(0).toDouble(0.0), a.at(1).toDouble(0.0), a.at(2).toDouble(0.0),
                       a.at(3).toDouble(0.0), a.at(4).toDouble(0.0), a.at(5).toDouble(0.0)});
  }
  return z;
}

// Also used for each camera segment, which adds startMs and endMs to the same object, so no effect
// may take either name.
QJsonObject cameraToJson(const video::CameraEffects& c)
{
  return QJsonObject{
      {QStringLiteral("show"), c.show},     {QStringLiteral("mirror"), c.mirror},
      {QStringLiteral("size"), c.size},     {QStringLiteral("fx"), c.fx},
      {QStringLiteral("fy"), c.fy},         {QStringLiteral("shape"), c.shape},
      {QStringLiteral("radius"), c.radius}, {QStringLiteral("shadow"), c.shadow},
  };
}

video::CameraEffects cameraFromJson(const QJsonObject& o)
{
  video::CameraEffects c;
  c.show = flag(o, "show", c.show);
  c.mirror = flag(o, "mirror", c.mirror);
  c.size = number(o, "size", c.size);
  c.fx = number(o, "fx", c.fx);
  c.fy = number(o, "fy", c.fy);
  c.shape = text(o, "shape", c.shape);
  c.radius = number(o, "radius", c.radius);
  c.shadow = number(o, "shadow", c.shadow);
  return c;
}

QJsonObject audioTrackToJson(const AudioTrack& track)
{
  QJsonArray segments;
  // The flag is written as 1 or 0, which keeps the element all numbers: a muted stretch from 1000
  // to 2000 ms becomes [1000, 2000, 0].
  for (const AudioSegment& s : track.segments)
    segments.append(QJsonArray{s.start, s.end, s.on ? 1 : 0});
  return QJsonObject{{QStringLiteral("on"), track.on}, {QStringLiteral("segments"), segments}};
}

AudioTrack audioTrackFromJson(const QJsonObject& o)
{
  AudioTrack track;
  track.on = flag(o, "on", true);
  for (const QJsonValue& v : arrayAt(o, "segments")) {
    const QJsonArray a = v.toArray();
    if (a.size() != 3) continue;
    // A missing, fractional or non-numeric flag reads as on: sound is never lost to a typo.
    track.segments.append({a.at(0).toDouble(0.0), a.at(1).toDouble(0.0), a.at(2).toInt(1) != 0});
  }
  return track;
}

QJsonObject projectToJson(const VideoProject& p)
{
  QJsonArray segments;
  // Kept ranges are pairs, so [[0, 4000], [6000, 9000]] drops the two seconds between; an empty
  // array leaves the trim range in charge.
  for (const KeptSegment& s : p.segments) segments.append(QJsonArray{s.start, s.end});
  QJsonArray cameraSegments;
  for (const CameraSegment& s : p.cameraSegments) {
    QJsonObject o = cameraToJson(s.effects);
    o.insert(QStringLiteral("startMs"), s.start);
    o.insert(QStringLiteral("endMs"), s.end);
    cameraSegments.append(o);
  }
  return QJsonObject{
      {QStringLiteral("trimStartMs"), p.trimStartMs},
      {QStringLiteral("trimEndMs"), p.trimEndMs},
      {QStringLiteral("segments"), segments},
      {QStringLiteral("bg"), backgroundToJson(p.bg)},
      {QStringLiteral("cursor"), cursorToJson(p.cursor)},
      {QStringLiteral("keys"), keysToJson(p.keys)},
      {QStringLiteral("zoom"), zoomToJson(p.zoom)},
      {QStringLiteral("camera"), cameraToJson(p.camera)},
      {QStringLiteral("cameraSegments"), cameraSegments},
      {QStringLiteral("sysAudio"), audioTrackToJson(p.sysAudio)},
      {QStringLiteral("micAudio"), audioTrackToJson(p.micAudio)},
  };
}

VideoProject projectFromJson(const QJsonObject& o)
{
  VideoProject p;
  p.trimStartMs = number(o, "trimStartMs", p.trimStartMs);
  p.trimEndMs = number(o, "trimEndMs", p.trimEndMs);
  for (const QJsonValue& v : arrayAt(o, "segments")) {
    const QJsonArray a = v.toArray();
    if (a.size() != 2) continue;
    p.segments.append({a.at(0).toDouble(0.0), a.at(1).toDouble(0.0)});
  }
  p.bg = backgroundFromJson(objectAt(o, "bg"));
  p.cursor = cursorFromJson(objectAt(o, "cursor"));
  p.keys = keysFromJson(objectAt(o, "keys"));
  p.zoom = zoomFromJson(objectAt(o, "zoom"));
  p.camera = cameraFromJson(objectAt(o, "camera"));
  // Elements here are objects, not arrays, and there is no length to check: a missing time reads
  // as 0. normalizeSegments in lanes.h removes spans under 1 ms when it is run on the lane.
  for (const QJsonValue& v : arrayAt(o, "cameraSegments")) {
    const QJsonObject e = v.toObject();
    CameraSegment s;
    s.effects = cameraFromJson(e);
    s.start = number(e, "startMs", 0.0);
    s.end = number(e, "endMs", 0.0);
    p.cameraSegments.append(s);
  }
  // A missing track object reads as empty, which gives a track that is on with no segments, so
  // audioActiveAt reports sound at each moment.
  p.sysAudio = audioTrackFromJson(objectAt(o, "sysAudio"));
  p.micAudio = audioTrackFromJson(objectAt(o, "micAudio"));
  return p;
}

}  // namespace dravik::edit

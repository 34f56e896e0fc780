/*
 * Turns the input events captured during a recording into two line-based JSON tracks, one for the
 * mouse and one for the keys, and reads them back. Building drops events that fall outside the
 * recorded time or whose effect is off, and converts the rest to video time and device pixels. The
 * mouse track opens with a header line that also carries the region and the sound sources. Reading
 * is tolerant: a line that does not parse is skipped and absent fields take defaults.
 */
#include "record/inputtracks.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace dravik::record {
namespace {

qint64 roundAway(double v) { return std::llround(v); }

bool isKeyCode(const QString& code) {
  return code == QLatin1String("kd") || code == QLatin1String("ku");
}
bool isMouseCode(const QString& code) {
  return code == QLatin1String("m") || code == QLatin1String("cd") || code == QLatin1String("cu");
}

// Trimming also takes the carriage return of a CRLF line, and blank lines go, so the newline that
// ends a track gives no empty entry.
QList<QByteArray> trimmedLines(const QByteArray& bytes) {
  QList<QByteArray> lines;
  for (const QByteArray& raw : bytes.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (!line.isEmpty())
      lines.append(line);
  }
  return lines;
}

}  // namespace

// All times share one clock, and -1 means the moment is not in the video: before the start or
// inside a pause. With start 1000 and a pause from 2000 to 3000, t 2500 gives -1, t 3000 gives
// 1000 and t 3500 gives 1500. A pause's end already counts as recorded, and overlapping pauses
// would be subtracted twice.
double videoTimeMs(double t, double start, const QList<QPair<double, double>>& pauses) {
  double gap = 0.0;
  for (const auto& p : pauses) {
    if (p.first <= t && t < p.second)
      return -1.0;
    if (t >= p.second)
      gap += p.second - p.first;
  }
  const double v = t - start - gap;
  return v < 0 ? -1.0 : v;
}

InputTracks buildInputTracks(const TrackSource& source, const platform::RecordResult& result) {
  InputTracks tracks;
  const double scale = result.devicePixelRatio > 0 ? result.devicePixelRatio
                                                   : source.displayPixelRatio;
  tracks.rx = int(roundAway(source.displayRelativeRegion.x() * scale));
  tracks.ry = int(roundAway(source.displayRelativeRegion.y() * scale));
  tracks.rw = result.size.width();
  tracks.rh = result.size.height();
  using Kind = platform::InputEventRecord::Kind;
  for (const platform::InputEventRecord& e : source.events) {
    const double time = videoTimeMs(e.time, result.startTime, result.pauses);
    if (time < 0)
      continue;
    InputTrackEvent out;
    out.time = time;
    switch (e.kind) {
      case Kind::MouseMove:
      case Kind::ButtonDown:
      case Kind::ButtonUp:
        if (!source.prefs.clickEffect)
          continue;
        out.code = e.kind == Kind::MouseMove ? QStringLiteral("m")
                   : e.kind == Kind::ButtonDown ? QStringLiteral("cd")
                                                : QStringLiteral("cu");
        if (e.kind != Kind::MouseMove)
          out.button = e.button;
        // Measured from the display's corner, not the region's; rx and ry give the region in the
        // same pixels. At scale 1.5, a global x of 2020 on a display starting at 1920 becomes 150.
        out.x = (e.x - source.displayGeometry.left()) * scale;
        out.y = (e.y - source.displayGeometry.top()) * scale;
        tracks.mouse.append(out);
        break;
      case Kind::KeyDown:
      case Kind::KeyUp:
        if (!source.prefs.keyEffect)
          continue;
        out.code = e.kind == Kind::KeyDown ? QStringLiteral("kd") : QStringLiteral("ku");
        out.key = e.virtualKey;
        out.name = e.keyName;
        tracks.keys.append(out);
        break;
      default:
        break;
    }
  }
  tracks.hasInput = !tracks.mouse.isEmpty() || !tracks.keys.isEmpty();
  if (result.systemAudio && result.microphone)
    tracks.audio = QStringLiteral("both");
  else if (result.microphone)
    tracks.audio = QStringLiteral("mic");
  else if (result.systemAudio)
    tracks.audio = QStringLiteral("sys");
  return tracks;
}

// Compact JSON escapes line breaks inside strings, so one event stays on one line. Time and
// position are rounded to whole numbers here; a mouse move writes no button.
QByteArray eventLine(const InputTrackEvent& e) {
  QJsonObject o;
  o.insert(QStringLiteral("t"), roundAway(e.time));
  o.insert(QStringLiteral("e"), e.code);
  if (isKeyCode(e.code)) {
    o.insert(QStringLiteral("k"), e.key);
    if (!e.name.isEmpty())
      o.insert(QStringLiteral("n"), e.name);
  } else {
    o.insert(QStringLiteral("x"), roundAway(e.x));
    o.insert(QStringLiteral("y"), roundAway(e.y));
    if (e.code != QLatin1String("m"))
      o.insert(QStringLiteral("b"), e.button);
  }
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray writeMouseTrack(const InputTracks& tracks) {
  QJsonObject header;
  header.insert(QStringLiteral("h"), 1);
  header.insert(QStringLiteral("rx"), tracks.rx);
  header.insert(QStringLiteral("ry"), tracks.ry);
  header.insert(QStringLiteral("rw"), tracks.rw);
  header.insert(QStringLiteral("rh"), tracks.rh);
  // Left out when empty, as is a zero camera offset below: readInputTracks fills in the same
  // defaults.
  if (!tracks.audio.isEmpty())
    header.insert(QStringLiteral("au"), tracks.audio);
  if (tracks.cameraOffset != 0.0)
    header.insert(QStringLiteral("co"), tracks.cameraOffset);
  QByteArray out = QJsonDocument(header).toJson(QJsonDocument::Compact);
  out.append('\n');
  for (const InputTrackEvent& e : tracks.mouse) {
    out.append(eventLine(e));
    out.append('\n');
  }
  return out;
}

QByteArray writeKeyTrack(const InputTracks& tracks) {
  QByteArray out;
  for (const InputTrackEvent& e : tracks.keys) {
    out.append(eventLine(e));
    out.append('\n');
  }
  return out;
}

bool parseEventLine(const QByteArray& line, InputTrackEvent* out) {
  QJsonParseError err;
  const QJsonDocument doc = QJsonDocument::fromJson(line, &err);
  if (err.error != QJsonParseError::NoError || !doc.isObject())
    return false;
  const QJsonObject o = doc.object();
  const double t = o.value(QStringLiteral("t")).toDouble(-1.0);
  const QString code = o.value(QStringLiteral("e")).toString();
  // A missing or non-numeric time has become -1, and out is still untouched on this return.
  if (!(t >= 0) || code.isEmpty())
    return false;
  out->time = t;
  out->code = code;
  out->x = o.value(QStringLiteral("x")).toDouble(0.0);
  out->y = o.value(QStringLiteral("y")).toDouble(0.0);
  out->button = o.value(QStringLiteral("b")).toInt(0);
  out->key = o.value(QStringLiteral("k")).toInt(0);
  out->name = o.value(QStringLiteral("n")).toString();
  return true;
}

InputTracks readInputTracks(const QByteArray& mouseBytes, const QByteArray& keyBytes) {
  InputTracks tracks;
  for (const QByteArray& line : trimmedLines(mouseBytes)) {
    // A mouse line with this quoted h is taken as a header and never as an event. The key loop
    // must not copy the test: a key named h would match it.
    if (line.contains("\"h\"")) {
      const QJsonObject h = QJsonDocument::fromJson(line).object();
      // Another header number leaves the region at its defaults, while the events after it are
      // still read.
      if (h.value(QStringLiteral("h")).toInt(0) == 1) {
        tracks.rx = h.value(QStringLiteral("rx")).toInt(0);
        tracks.ry = h.value(QStringLiteral("ry")).toInt(0);
        tracks.rw = h.value(QStringLiteral("rw")).toInt(0);
        tracks.rh = h.value(QStringLiteral("rh")).toInt(0);
        tracks.cameraOffset = h.value(QStringLiteral("co")).toDouble(0.0);
        tracks.audio = h.value(QStringLiteral("au")).toString();
      }
      continue;
    }
    InputTrackEvent e;
    if (parseEventLine(line, &e) && isMouseCode(e.code))
      tracks.mouse.append(e);
  }
  for (const QByteArray& line : trimmedLines(keyBytes)) {
    InputTrackEvent e;
    if (parseEventLine(line, &e) && isKeyCode(e.code))
      tracks.keys.append(e);
  }
  tracks.hasInput = !tracks.mouse.isEmpty() || !tracks.keys.isEmpty();
  return tracks;
}

}  // namespace dravik::record

/*
 * Turns the input events of a recording into a mouse track and a key track, stored as one JSON
 * object per line, and reads such tracks back. trackEvent moves an event onto the video's timeline
 * and into display pixels, and eventLine writes it; buildInputTracks does this for a finished
 * list, while TrackJournal puts lines on disk bit by bit. The mouse track starts with a header
 * line that describes the recorded region. Reading goes through parseEventLine, which lets a
 * broken line be skipped and counted without losing the rest.
 */
#include "record/base/inputtracks.h"
#include "record/base/trackreadreport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace dravik::record {
namespace {

// A month of video, and a screen far beyond any real one.
constexpr double kMaxTrackMs = 2.6e9;
constexpr double kMaxTrackPixel = 1.0e6;

qint64 roundAway(double v)
{
  return std::llround(v);
}

bool isKeyCode(const QString& code)
{
  return code == QLatin1String("kd") || code == QLatin1String("ku");
}
bool isMouseCode(const QString& code)
{
  return code == QLatin1String("m") || code == QLatin1String("cd") || code == QLatin1String("cu");
}

// Trimming also removes the '\r' of Windows line ends, and blank lines are dropped so that they do
// not count as broken.
QList<QByteArray> trimmedLines(const QByteArray& bytes)
{
  QList<QByteArray> lines;
  for (const QByteArray& raw : bytes.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (!line.isEmpty()) lines.append(line);
  }
  return lines;
}

}  // namespace

// Takes the start and the finished pauses off a time; -1 means the video does not show that
// moment. With start 1000 and a pause from 3000 to 5000, 6000 becomes 3000, 4000 gives -1, and
// 5000, the first moment after the pause, becomes 2000. Pauses must not overlap, or their gap
// would be subtracted twice.
double videoTimeMs(double t, double start, const QList<QPair<double, double>>& pauses)
{
  double gap = 0.0;
  for (const auto& p : pauses) {
    if (p.first <= t && t < p.second) return -1.0;
    if (t >= p.second) gap += p.second - p.first;
  }
  const double v = t - start - gap;
  return v < 0 ? -1.0 : v;
}

double trackScale(const TrackSource& source, const platform::RecordResult& result)
{
  return result.devicePixelRatio > 0 ? result.devicePixelRatio : source.displayPixelRatio;
}

// Returns 0 for an event to leave out, 1 for the mouse track and 2 for the key track; out may be
// partly filled when 0 is returned. Positions are taken relative to the display and then scaled: x
// 2020 on a display starting at 1920 with scale 1.5 becomes 150. The region's own offset is not
// subtracted, it travels in the header as rx and ry.
int trackEvent(const TrackSource& source, const platform::InputEventRecord& e,
               const platform::RecordResult& result, InputTrackEvent* out)
{
  const double time = videoTimeMs(e.time, result.startTime, result.pauses);
  if (time < 0) return 0;
  const double scale = trackScale(source, result);
  out->time = time;
  using Kind = platform::InputEventRecord::Kind;
  switch (e.kind) {
    case Kind::MouseMove:
    case Kind::ButtonDown:
    case Kind::ButtonUp:
      if (!source.prefs.clickEffect) return 0;
      out->code = e.kind == Kind::MouseMove    ? QStringLiteral("m")
                  : e.kind == Kind::ButtonDown ? QStringLiteral("cd")
                                               : QStringLiteral("cu");
      out->button = e.kind != Kind::MouseMove ? e.button : 0;
      out->x = (e.x - source.displayGeometry.left()) * scale;
      out->y = (e.y - source.displayGeometry.top()) * scale;
      return 1;
    case Kind::KeyDown:
    case Kind::KeyUp:
      if (!source.prefs.keyEffect) return 0;
      out->code = e.kind == Kind::KeyDown ? QStringLiteral("kd") : QStringLiteral("ku");
      out->key = e.virtualKey;
      out->name = e.keyName;
      return 2;
    default:
      return 0;
  }
}

// The region's origin is scaled like the event positions, so the two can be compared; the size
// comes from the result as it is. The audio text stays empty when neither source was recorded.
InputTracks trackHeader(const TrackSource& source, const platform::RecordResult& result)
{
  InputTracks tracks;
  const double scale = trackScale(source, result);
  tracks.rx = int(roundAway(source.displayRelativeRegion.x() * scale));
  tracks.ry = int(roundAway(source.displayRelativeRegion.y() * scale));
  tracks.rw = result.size.width();
  tracks.rh = result.size.height();
  if (result.systemAudio && result.microphone)
    tracks.audio = QStringLiteral("both");
  else if (result.microphone)
    tracks.audio = QStringLiteral("mic");
  else if (result.systemAudio)
    tracks.audio = QStringLiteral("sys");
  return tracks;
}

InputTracks buildInputTracks(const TrackSource& source, const platform::RecordResult& result)
{
  InputTracks tracks = trackHeader(source, result);
  for (const platform::InputEventRecord& e : source.events) {
    InputTrackEvent out;
    const int track = trackEvent(source, e, result, &out);
    if (track == 1)
      tracks.mouse.append(out);
    else if (track == 2)
      tracks.keys.append(out);
  }
  tracks.hasInput = !tracks.mouse.isEmpty() || !tracks.keys.isEmpty();
  return tracks;
}

// Times and positions are rounded to whole numbers. A move carries no button and a nameless key no
// name; parseEventLine fills these gaps with 0 and an empty text.
QByteArray eventLine(const InputTrackEvent& e)
{
  QJsonObject o;
  o.insert(QStringLiteral("t"), roundAway(e.time));
  o.insert(QStringLiteral("e"), e.code);
  if (isKeyCode(e.code)) {
    o.insert(QStringLiteral("k"), e.key);
    if (!e.name.isEmpty()) o.insert(QStringLiteral("n"), e.name);
  } else {
    o.insert(QStringLiteral("x"), roundAway(e.x));
    o.insert(QStringLiteral("y"), roundAway(e.y));
    if (e.code != QLatin1String("m")) o.insert(QStringLiteral("b"), e.button);
  }
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray mouseTrackHeader(const InputTracks& tracks)
{
  QJsonObject header;
  header.insert(QStringLiteral("h"), 1);
  header.insert(QStringLiteral("rx"), tracks.rx);
  header.insert(QStringLiteral("ry"), tracks.ry);
  header.insert(QStringLiteral("rw"), tracks.rw);
  header.insert(QStringLiteral("rh"), tracks.rh);
  if (!tracks.audio.isEmpty()) header.insert(QStringLiteral("au"), tracks.audio);
  if (tracks.cameraOffset != 0.0) header.insert(QStringLiteral("co"), tracks.cameraOffset);
  QByteArray out = QJsonDocument(header).toJson(QJsonDocument::Compact);
  out.append('\n');
  return out;
}

QByteArray writeMouseTrack(const InputTracks& tracks)
{
  QByteArray out = mouseTrackHeader(tracks);
  for (const InputTrackEvent& e : tracks.mouse) {
    out.append(eventLine(e));
    out.append('\n');
  }
  return out;
}

QByteArray writeKeyTrack(const InputTracks& tracks)
{
  QByteArray out;
  for (const InputTrackEvent& e : tracks.keys) {
    out.append(eventLine(e));
    out.append('\n');
  }
  return out;
}

// A missing time reads as -1 and so fails the range check. False leaves out untouched. The code's
// meaning is not checked here: readInputTracks sorts out codes that do not belong to a track.
bool parseEventLine(const QByteArray& line, InputTrackEvent* out)
{
  QJsonParseError err;
  const QJsonDocument doc = QJsonDocument::fromJson(line, &err);
  if (err.error != QJsonParseError::NoError || !doc.isObject()) return false;
  const QJsonObject o = doc.object();
  const double t = o.value(QStringLiteral("t")).toDouble(-1.0);
  const QString code = o.value(QStringLiteral("e")).toString();
  // Tracks are read from files: a time or position no recording can have is a broken line, and
  // is skipped before anything rounds it to an integer.
  const double x = o.value(QStringLiteral("x")).toDouble(0.0);
  const double y = o.value(QStringLiteral("y")).toDouble(0.0);
  if (!(t >= 0 && t <= kMaxTrackMs) || code.isEmpty() || !(std::fabs(x) <= kMaxTrackPixel) ||
      !(std::fabs(y) <= kMaxTrackPixel))
    return false;
  out->time = t;
  out->code = code;
  out->x = x;
  out->y = y;
  out->button = o.value(QStringLiteral("b")).toInt(0);
  out->key = o.value(QStringLiteral("k")).toInt(0);
  out->name = o.value(QStringLiteral("n")).toString();
  return true;
}

InputTracks readInputTracks(const QByteArray& mouseBytes, const QByteArray& keyBytes)
{
  return readInputTracks(mouseBytes, keyBytes, nullptr);
}

InputTracks readInputTracks(const QByteArray& mouseBytes, const QByteArray& keyBytes,
                            TrackReadReport* report)
{
  InputTracks tracks;
  TrackReadReport counts;
  for (const QByteArray& line : trimmedLines(mouseBytes)) {
    // Only the mouse lines are tested for a header, as a key line for a key named "h" would
    // contain the same text. A header whose "h" is not 1 is passed over without being counted as
    // broken.
    if (line.contains("\"h\"")) {
      const QJsonDocument doc = QJsonDocument::fromJson(line);
      if (!doc.isObject()) ++counts.mouseBroken;
      const QJsonObject h = doc.object();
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
    // A line that parses but carries a code foreign to this track is dropped without being
    // counted.
    if (!parseEventLine(line, &e))
      ++counts.mouseBroken;
    else if (isMouseCode(e.code))
      tracks.mouse.append(e);
  }
  for (const QByteArray& line : trimmedLines(keyBytes)) {
    InputTrackEvent e;
    if (!parseEventLine(line, &e))
      ++counts.keyBroken;
    else if (isKeyCode(e.code))
      tracks.keys.append(e);
  }
  tracks.hasInput = !tracks.mouse.isEmpty() || !tracks.keys.isEmpty();
  counts.mouseRead = int(tracks.mouse.size());
  counts.keyRead = int(tracks.keys.size());
  if (report) *report = counts;
  return tracks;
}

TrackJournal::~TrackJournal()
{
  close();
}

// Ends an earlier journal first, so its waiting lines reach its own files. If either file fails to
// open, both are closed again. The header is flushed at once, so the mouse file is readable even
// before the first event.
bool TrackJournal::open(const QString& mousePath, const QString& keyPath,
                        const InputTracks& header)
{
  close();
  m_mouse.setFileName(mousePath);
  m_key.setFileName(keyPath);
  const auto mode = QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered;
  if (!m_mouse.open(mode) || !m_key.open(mode)) {
    close();
    return false;
  }
  m_mouseBytes = mouseTrackHeader(header);
  flush();
  return true;
}

// Lines wait in memory until flush or close; events that arrive while no journal is open are
// dropped.
void TrackJournal::append(const InputTrackEvent& event)
{
  if (!isOpen()) return;
  QByteArray& bytes = isKeyCode(event.code) ? m_keyBytes : m_mouseBytes;
  bytes.append(eventLine(event));
  bytes.append('\n');
}

void TrackJournal::flush()
{
  if (!isOpen()) return;
  // Whole lines only, each write straight to the file: a crash cuts no line in two that a
  // later write would complete.
  if (!m_mouseBytes.isEmpty()) m_mouse.write(m_mouseBytes);
  if (!m_keyBytes.isEmpty()) m_key.write(m_keyBytes);
  m_mouseBytes.clear();
  m_keyBytes.clear();
}

void TrackJournal::close()
{
  // Must come before the files are closed, since flush does nothing once they are.
  flush();
  m_mouse.close();
  m_key.close();
}

}  // namespace dravik::record

#pragma once

#include "core/inputeventrecord.h"
#include "core/recordprefs.h"
#include "core/recordresult.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>

namespace dravik::record {

// One event of an input track. Times are milliseconds on the video timeline; positions are
// video pixels relative to the recorded display's top-left corner.
struct InputTrackEvent {
  double time = 0.0;
  QString code;  // "m", "cd", "cu", "kd", "ku"
  double x = 0.0;
  double y = 0.0;
  int button = 0;
  int key = 0;
  QString name;
};

// The pointer and key tracks of a recording ("mouse.json" and "key.json"), which let the video
// editor draw its own pointer, clicks and key captions. A mouse point (x, y) lies in the video
// frame at (x - rx, y - ry).
struct InputTracks {
  bool hasInput = false;
  int rx = 0;
  int ry = 0;
  int rw = 0;
  int rh = 0;
  double cameraOffset = 0.0;
  QString audio;  // "both", "mic", "sys" or empty
  QList<InputTrackEvent> mouse;
  QList<InputTrackEvent> keys;
};

// What a recording session knows when it turns its logged events into tracks.
struct TrackSource {
  QList<platform::InputEventRecord> events;
  RecordPrefs prefs;
  QRect displayGeometry;          // global logical coordinates
  QRect displayRelativeRegion;    // logical, relative to the display's top-left
  double displayPixelRatio = 1.0;
};

InputTracks buildInputTracks(const TrackSource& source, const platform::RecordResult& result);
// The tracks' region and sound with no events.
InputTracks trackHeader(const TrackSource& source, const platform::RecordResult& result);
// One event on the video's time line: 1 for the mouse track, 2 for the key track, 0 when it
// belongs to neither (before the first frame, inside a pause, an effect that is off).
int trackEvent(const TrackSource& source, const platform::InputEventRecord& event,
               const platform::RecordResult& result, InputTrackEvent* out);

// Video time of a host time, or -1 when it falls before the first frame or inside a pause.
double videoTimeMs(double hostMs, double firstFrameHostMs,
                   const QList<QPair<double, double>>& pauses);

QByteArray eventLine(const InputTrackEvent& event);
QByteArray mouseTrackHeader(const InputTracks& tracks);
QByteArray writeMouseTrack(const InputTracks& tracks);
QByteArray writeKeyTrack(const InputTracks& tracks);
// Never fails as a whole: lines that do not parse are skipped.
InputTracks readInputTracks(const QByteArray& mouseBytes, const QByteArray& keyBytes);
bool parseEventLine(const QByteArray& line, InputTrackEvent* out);

// Writes "mouse.json" and "key.json" while a recording runs, so that a crash keeps its input up
// to the last flush. The recording writes both again from its own times when it ends.
class TrackJournal {
 public:
  TrackJournal() = default;
  TrackJournal(const TrackJournal&) = delete;
  TrackJournal& operator=(const TrackJournal&) = delete;
  ~TrackJournal();

  // Truncates both files and writes the mouse track's header line.
  bool open(const QString& mousePath, const QString& keyPath, const InputTracks& header);
  bool isOpen() const { return m_mouse.isOpen() && m_key.isOpen(); }
  void append(const InputTrackEvent& event);
  void flush();
  void close();

 private:
  QFile m_mouse;
  QFile m_key;
  QByteArray m_mouseBytes;
  QByteArray m_keyBytes;
};

}  // namespace dravik::record

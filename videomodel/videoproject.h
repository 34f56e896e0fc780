#pragma once

// The records of one edit of one recording: the project the editor persists, the segment
// records inside it, and the small value types shared by the model, the compositor and the
// window. Plain values with the defaults a fresh edit starts from. Times are milliseconds on
// the recording's own timeline (a cut never moves them); canvas positions are fractions 0..1;
// colours are "#RRGGBB" texts.

#include "core/editrecords.h"

#include <QList>
#include <QString>

namespace dravik::video {

// The recorded pointer and the click effects drawn over it.
struct CursorEffects {
  bool show = true;
  double size = 16.0;  // 16 draws the picture at its own size
  QString preset = QStringLiteral("default");
  bool smooth = true;
  bool bounce = true;
  bool motionBlur = true;
  QString color;  // empty: no tint
  double edgeBlur = 0.4;
  double bounceSpeedMs = 350.0;
  bool idleHide = true;
  bool trail = false;
  bool click = true;
  double rippleScale = 1.0;
  double rippleWidth = 1.5;
  QString rippleColor = QStringLiteral("#007DFF");
  double rippleOpacity = 0.7;
};

// Key captions.
struct KeyEffects {
  bool show = false;
  double size = 22.0;
  QString style = QStringLiteral("fill");  // "fill" or "stroke"
  QString color = QStringLiteral("#FFFFFF");
  double opacity = 0.9;
  double fx = 0.5;
  double fy = 1.0;
};

// The camera bubble. In the project's `camera` its show flag is the camera's master switch; in
// a segment it says whether the camera shows during that segment.
struct CameraEffects {
  bool show = false;
  bool mirror = true;
  double size = 0.4;  // share of the canvas's shorter side
  double fx = 1.0;
  double fy = 0.0;
  QString shape = QStringLiteral("circle");  // "rect", "circle" or "rounded"
  double radius = 0.22;
  double shadow = 0.08;
};

}  // namespace dravik::video

namespace dravik::edit {

struct KeptSegment {
  double start = 0.0;
  double end = 0.0;
  KeptSegment() = default;
  KeptSegment(double s, double e) : start(s), end(e) {}
};

// A stretch where the camera zooms onto the crop (x, y, w, h) of the source frame.
struct ZoomSegment {
  double start = 0.0;
  double end = 0.0;
  double x = 0.0;
  double y = 0.0;
  double w = 0.0;
  double h = 0.0;
};

struct ZoomSettings {
  bool enabled = false;
  double level = 0.67;  // share of the frame an automatic zoom shows
  double focusMs = 1200.0;
  double smoothness = 0.6;
  QList<ZoomSegment> segments;
};

struct CameraSegment {
  double start = 0.0;
  double end = 0.0;
  video::CameraEffects effects;
};

struct AudioSegment {
  double start = 0.0;
  double end = 0.0;
  bool on = true;
};

// A sound lane: the master switch, and spans that switch the sound piece by piece.
struct AudioTrack {
  bool on = true;
  QList<AudioSegment> segments;
};

struct VideoProject {
  double trimStartMs = 0.0;
  double trimEndMs = -1.0;      // negative: the end of the video
  QList<KeptSegment> segments;  // empty: the trim range is kept
  BackgroundSettings bg;
  video::CursorEffects cursor;
  video::KeyEffects keys;
  ZoomSettings zoom;
  video::CameraEffects camera;
  QList<CameraSegment> cameraSegments;  // empty: `camera` applies everywhere
  AudioTrack sysAudio;
  AudioTrack micAudio;
};

// The sampled zoom camera: one entry per sample in each list, crops in source pixels.
struct ZoomPath {
  QList<double> t;
  QList<double> x;
  QList<double> y;
  QList<double> w;
  QList<double> h;
  bool isEmpty() const { return t.isEmpty(); }
  int size() const { return int(t.size()); }
};

// One block of a timeline lane.
struct LabelledSpan {
  double start = 0.0;
  double end = 0.0;
  bool on = true;
  QString text;
};

// Stream numbers of the recording's system sound and microphone in its file, -1 when absent.
struct AudioStreamIndices {
  int sys = -1;
  int mic = -1;
};

// One entry of an export's sound plan: the streams mixed over [start, end] (source ms), system
// sound first; empty is silence.
struct AudioSpan {
  double start = 0.0;
  double end = 0.0;
  QList<int> streams;
};

// The lane identifiers shared by the timeline, the track switches and the undo labels.
inline QString laneVideo()
{
  return QStringLiteral("video");
}
inline QString laneCamera()
{
  return QStringLiteral("camera");
}
inline QString laneSys()
{
  return QStringLiteral("sys");
}
inline QString laneMic()
{
  return QStringLiteral("mic");
}

}  // namespace dravik::edit

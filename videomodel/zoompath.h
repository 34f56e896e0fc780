#pragma once

// The smart-zoom camera. Zoom segments become a moving camera that zooms onto a crop, follows
// the pointer while zoomed in and zooms back out, smoothed by springs. The camera is sampled
// once per edit into a ZoomPath and looked up by time, so seeking backwards shows the same
// picture as playing forwards, and the preview and the export agree.

#include "record/base/inputtracks.h"
#include "videomodel/easing.h"
#include "videomodel/videoproject.h"

#include <QPointF>
#include <QRectF>

namespace dravik::edit {

// The zoom wanted at one instant.
struct ZoomState {
  double level = 1.0;
  double centreX = 0.0;
  double centreY = 0.0;
  double weight = 0.0;
  double targetZoom = 1.0;
  double segmentCentreX = 0.0;
  double segmentCentreY = 0.0;
  double segmentStart = 0.0;
};

// The pointer-following memory of one path build.
struct FollowState {
  bool engaged = false;
  double lastTime = 0.0;
  double targetX = 0.0;
  double targetY = 0.0;
  bool locked = false;
  double heldX = 0.0;
  double heldY = 0.0;
  double segmentStart = -1.0;
  double fromX = 0.0;
  double fromY = 0.0;
  double toX = 0.0;
  double toY = 0.0;
  double transitionStart = 0.0;
  bool transitionActive = false;
  double lastPointerX = 0.0;
  double lastPointerY = 0.0;
  bool hasLastPointer = false;
};

// Even rounding: source frames are encoded with even sizes.
int evenSize(double v);
int evenOffset(double v, double max);

double zoomEnvelope(double start, double end, double t, double rampIn, double rampOut);
double segmentWeight(const QList<ZoomSegment>& sorted, int i, double t, double rampIn,
                     double rampOut);
bool zoomStateAt(const QList<ZoomSegment>& segments, double t, double rampIn, double rampOut,
                 double W, double H, const record::InputTracks* tracks, ZoomState* state);
// The pointer at t, relative to the recorded region's origin.
bool mousePositionAt(const record::InputTracks& tracks, double t, QPointF* position);

QPointF deadZoneTarget(QPointF current, QPointF pointer, double W, double H, double zoom,
                       double fraction = 0.3);
QPointF clampCenter(QPointF point, double W, double H, double zoom);
QPointF followPointer(FollowState& follow, QPointF centre, double targetZoom, double weight,
                      QPointF segmentCentre, double W, double H, double t, double segmentStart,
                      double fraction = 0.3);
QPointF keepPointVisible(QPointF camera, QPointF focus, double W, double H, double zoom,
                         double fraction = 0.15);

SpringParams zoomSpringParams(double smoothness);
SpringParams panSpringParams();

ZoomPath buildZoomPath(const QList<ZoomSegment>& segments, const record::InputTracks* tracks,
                       double W, double H, double tStart, double tEnd, double rampIn,
                       double rampOut, double smoothness, double stepMs);
QRectF zoomRectAt(const ZoomPath& path, double t, double W, double H);
QRectF zoomedRect(const QRectF& target, double fx, double fy, double zoom);

// The callers' constants.
constexpr double kZoomRampIn = 1520.0;
constexpr double kZoomRampOut = 1015.0;
constexpr double kZoomStepMs = 33.0;

}  // namespace dravik::edit

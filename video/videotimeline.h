#pragma once

#include "record/base/segments.h"
#include "ui/kit/theme.h"
#include "videomodel/videoproject.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

namespace dravik::ui {

// The video editor's timeline: a ruler, the kept segments of the recording laid end to end,
// the smart-zoom segments and one lane per extra track (camera, sounds). It shows edited time,
// owns none of the edit and reports every gesture as a signal; the window applies it. Only the
// view (scale, scroll, selections, the gesture under way) is its own.
class VideoTimeline : public QWidget {
  Q_OBJECT
 public:
  struct Lane {
    QString id;
    QString label;
    QColor color;
    bool visible = true;
    QList<edit::LabelledSpan> blocks;
  };

  // What a point on a track hits; Body is the middle of a segment.
  enum class Part { None, StartEdge, EndEdge, Body };
  struct LaneHit {
    int lane = -1;
    int block = -1;
    int boundary = -1;
  };

  static constexpr int kBaseHeight = 158;
  static constexpr int kLaneHeight = 44;

  explicit VideoTimeline(QWidget* parent = nullptr);

  void setTheme(const Theme& theme);
  void setDuration(double ms);
  void setSegments(const segments::List* list);
  void setPosition(double ms);
  void ensurePlayheadVisible();
  void setZoomSegments(const QList<edit::ZoomSegment>* list);
  void setSelectedZoomSegment(int index);
  void setSelectedVideoSegment(int index);
  void setSourceWidth(double pixels);
  void setScale(double factor);
  void setLanes(const QList<Lane>& lanes);
  void setSelectedTrackBlock(const QString& laneId, int index);

  double duration() const { return m_duration; }
  double position() const { return m_position; }
  double scale() const { return m_scale; }
  double scroll() const { return m_scroll; }
  const QList<Lane>& lanes() const { return m_lanes; }
  QString selectedLaneId() const { return m_selectedLane; }
  int selectedBlock() const { return m_selectedBlock; }
  int selectedZoomSegment() const { return m_selectedZoom; }
  int selectedVideoSegment() const { return m_selectedVideo; }
  const segments::List& keptSegments() const { return *m_segments; }

  // Geometry and the time axis, in widget pixels; times in milliseconds.
  QRectF rulerRect() const;
  QRectF videoTrackRect() const;
  QRectF zoomTrackRect() const;
  QRectF laneRect(int lane) const;
  QRectF keptSegmentRect(int index) const;
  QRectF blockRect(int lane, int block) const;
  double editedDuration() const;
  double visibleSpan() const;
  double sourceToEdited(double t) const;
  double editedToSource(double e) const;
  double editedToX(double e) const;
  double xToEdited(double x) const;
  double sourceToX(double t) const { return editedToX(sourceToEdited(t)); }
  double xToSource(double x) const { return editedToSource(xToEdited(x)); }
  // Seconds between ruler ticks for the current span and width.
  double tickStepSeconds() const;
  static QString tickLabel(double seconds, double step);

  int zoomSegmentAt(double x, Part* part) const;
  int keptSegmentAt(double x, Part* part) const;
  LaneHit laneAt(const QPointF& point) const;
  // Zooms the time axis by factor, keeping the time under x where it is.
  void zoomAt(double x, double factor);

 signals:
  void seeked(double srcMs);
  void videoSegmentSelected(int index);
  void videoSegmentRangeChanged(int index, double startMs, double endMs, bool finished);
  void segmentSelected(int index);
  void segmentRangeChanged(int index, double startMs, double endMs, bool finished);
  void segmentCreated(double startMs, double endMs);
  void segmentTapped(double srcMs);
  void trackBlockSelected(const QString& laneId, int index);
  void trackBoundaryChanged(const QString& laneId, int boundary, double ms, bool finished);
  void trackBlockToggled(const QString& laneId, int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  enum class Mode {
    None,
    Scrub,
    TrimStart,
    TrimEnd,
    ZoomStart,
    ZoomEnd,
    ZoomMove,
    ZoomCreate,
    LaneBoundary
  };

  void clampScroll();
  void updateHoverCursor(const QPointF& point);
  void paintRuler(QPainter& p) const;
  void paintTrackName(QPainter& p, const QRectF& track, const QString& name) const;
  void paintVideoTrack(QPainter& p) const;
  void paintZoomTrack(QPainter& p) const;
  void paintLanes(QPainter& p) const;
  void paintPlayhead(QPainter& p) const;

  Theme m_theme;
  double m_duration = 1000.0;
  segments::List m_ownSegments;
  const segments::List* m_segments = &m_ownSegments;
  double m_position = 0.0;
  const QList<edit::ZoomSegment>* m_zoomSegments = nullptr;
  int m_selectedZoom = -1;
  int m_selectedVideo = -1;
  double m_sourceWidth = 0.0;
  double m_scale = 1.0;
  double m_scroll = 0.0;
  QList<Lane> m_lanes;
  QString m_selectedLane;
  int m_selectedBlock = -1;

  Mode m_mode = Mode::None;
  int m_dragIndex = -1;
  double m_pressTime = 0.0;
  double m_pressStart = 0.0;
  double m_pressEnd = 0.0;
  double m_curStart = 0.0;
  double m_curEnd = 0.0;
  bool m_moved = false;
  int m_dragLane = -1;
  int m_dragBoundary = -1;
};

}  // namespace dravik::ui

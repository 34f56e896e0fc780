#pragma once

#include "ui/kit/theme.h"
#include "videomodel/renderassets.h"
#include "videomodel/videoproject.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>

namespace dravik::ui {

// The preview in the middle of the video editor: the edited frame at the playhead, composed
// exactly as the export composes it, centred on the dotted backdrop. The camera bubble or the
// key captions (whichever page is open) and the focus of the selected zoom segment can be
// dragged in the picture; the canvas only reports those drags, the window edits the project.
class VideoCanvas : public QWidget {
  Q_OBJECT
 public:
  enum DragTarget : int { DragNone = 0, DragCamera = 1, DragKeys = 2 };
  Q_ENUM(DragTarget)

  explicit VideoCanvas(QWidget* parent = nullptr);

  void setTheme(const Theme& theme);
  // Neither is owned; both must outlive the canvas.
  void setSource(const edit::VideoProject* project, const edit::RenderAssets* assets);
  void setFrame(const QImage& frame, double timeMs);
  void setCameraFrame(const QImage& frame);
  void setSelectedZoom(int index);
  void setDragTarget(DragTarget target);
  void setEditMode(int mode) { setDragTarget(DragTarget(mode)); }

  DragTarget dragTarget() const { return m_target; }
  int selectedZoom() const { return m_selectedZoom; }
  const QImage& currentFrame() const { return m_frame; }
  double frameTime() const { return m_frameTime; }

  QRectF frameRect() const;
  QRectF zoomRect() const;
  QRectF overlayRect() const;
  QImage renderScaled(double scale) const;
  QImage thumbnail(int maxSide) const;

 signals:
  void overlayMoved(dravik::ui::VideoCanvas::DragTarget target, double fx, double fy,
                    bool finished);
  void focusDragged(int index, double x, double y, bool finished);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool hasSelectedZoom() const;
  double canvasScale() const;
  void dragFocusTo(const QPointF& pointer);
  const QImage& stillLayer(const QRectF& frame, bool withBackground);

  Theme m_theme;
  const edit::VideoProject* m_project = nullptr;
  const edit::RenderAssets* m_assets = nullptr;
  QImage m_frame;
  double m_frameTime = 0.0;
  QImage m_cameraFrame;
  int m_selectedZoom = -1;
  bool m_focusDragging = false;
  DragTarget m_target = DragNone;
  bool m_overlayDragging = false;
  QPointF m_overlayGrab;
  QPointF m_focusGrab;
  // What stays put while the video plays (the dotted backdrop, the frame's shadow on it and,
  // unless it follows the video, the edit's background), drawn once per look and size.
  QImage m_still;
  QByteArray m_stillKey;
  quint64 m_themeGeneration = 0;
};

}  // namespace dravik::ui

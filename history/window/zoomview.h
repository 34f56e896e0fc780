/*
 * Declares a widget whose view state is a factor on the fit scale plus an offset from the centre,
 * so a fitted image stays fitted when the widget is resized. Callers supply the image and, if it
 * differs from the pixel size, a logical size; percentages refer to the latter. Owners follow zoom
 * changes through a single callback.
 */
#pragma once

#include "ui/kit/theme.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace dravik::ui {

class MenuPanel;

// One image, fitted into the view or zoomed (5 % to 800 % of its logical size) and panned.
// Wheel, pinch, Ctrl+0/9/+/-, double-click and a menu of levels zoom; dragging pans.
class ZoomView : public QWidget {
 public:
  ZoomView(const Theme& theme, QWidget* parent = nullptr);
  ~ZoomView() override;

  // May be left unset. Runs synchronously after zooming, setImage() and resizing, but not while
  // panning or on clear().
  std::function<void()> onZoomChanged;

  // With keepView false the view returns to fit; with true the zoom factor and the offset stay,
  // within the pan limits.
  void setImage(const QImage& image, bool keepView);
  const QImage& image() const { return m_image; }
  bool hasImage() const { return !m_image.isNull(); }
  void clear();
  void setPlaceholderText(const QString& text);
  QString placeholderText() const { return m_placeholder; }
  void setLogicalSize(const QSize& size);
  void setReferenceSize(const QSize& size) { setLogicalSize(size); }
  // When off, fitting does not enlarge an image beyond 100%.
  void setFitUpscale(bool on);
  void setZoomBadgeVisible(bool visible);
  void setTheme(const Theme& theme);
  void setZoomEnabled(bool on);

  void fitToWindow();
  void fitToView() { fitToWindow(); }
  void actualSize();
  void zoomBy(double factor);
  void zoomTo(double relative, const QPointF& anchor);
  void zoomAbout(const QPointF& anchor, double factor);

  double relativeZoom() const;
  double scale() const { return relativeZoom(); }
  QRectF imageRect() const;
  double fitScale() const;
  // Widget pixels per image pixel, unlike relativeZoom(), which counts logical pixels.
  double effectiveScale() const { return fitScale() * m_zoom; }
  QSize logicalSize() const;
  bool isFitMode() const { return m_fitMode; }
  QPointF offset() const { return m_offset; }

  void showZoomMenu(const QPoint& globalPos, bool above);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QRectF badgeRect() const;
  void clampOffset();
  void changed();

  Theme m_theme;
  QPointer<MenuPanel> m_menu;
  QImage m_image;
  QSize m_logicalSize;
  bool m_fitUpscale = false;
  bool m_zoomEnabled = true;
  QString m_placeholder;
  bool m_fitMode = true;
  // A factor on fitScale(), not a percentage: 1.0 means fitted.
  double m_zoom = 1.0;
  // Distance of the image centre from the view centre, in widget pixels.
  QPointF m_offset;
  bool m_dragging = false;
  QPointF m_dragStart;
  QPointF m_dragStartOffset;
  bool m_badgeHover = false;
  bool m_badgeVisible = true;
};

}  // namespace dravik::ui

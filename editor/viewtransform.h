#pragma once

#include <QPointF>
#include <QRectF>

namespace dravik::ui {

// Scale and offset of a zoomable view: widget point = offset + document point x scale.
struct ViewTransform {
  double scale = 1.0;
  QPointF offset;

  QPointF toWidget(const QPointF& doc) const { return offset + doc * scale; }
  QPointF toDocument(const QPointF& widget) const
  {
    return scale > 0 ? (widget - offset) / scale : widget - offset;
  }
  QRectF toWidget(const QRectF& doc) const
  {
    return QRectF(toWidget(doc.topLeft()), doc.size() * scale);
  }

  // Fits content into widgetRect shrunk by margin (a fraction), centred. Not held to the zoom
  // limits: a tiny image may fit at a large scale.
  static ViewTransform fit(const QRectF& content, const QRectF& widgetRect, double margin);
  // Zooms so that the document point under anchor stays under it.
  void zoomAbout(const QPointF& anchor, double newScale, double minScale, double maxScale);
};

}  // namespace dravik::ui

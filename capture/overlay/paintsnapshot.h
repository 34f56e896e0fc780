#pragma once

#include <QRectF>

namespace dravik::ui {

// The areas the overlay's last paint covered; the next repaint covers the old and the new ones.
struct PaintSnapshot {
  bool fullRepaint = false;
  QRectF selectionArea;
  QRectF dragSelection;
  QRectF sizeLabelArea;
  QRectF shapesArea;
  QRectF candidateArea;
  QRectF helpArea;
  QRectF magnifierArea;
  QRectF toastArea;
  qint32 helpKey = 0;
};

}  // namespace dravik::ui

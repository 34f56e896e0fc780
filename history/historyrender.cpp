/*
 * Produces the picture of a record: the stored rendering if one loads, otherwise the source image
 * cropped with its annotations drawn on. A null image means neither could be loaded.
 */
#include "history/capturehistory.h"

#include "annotation/annotationeditor.h"
#include "annotation/annotationrender.h"

namespace dravik {

QImage renderHistoryRecord(const CaptureHistory& history, const HistoryRecord& record)
{
  const QImage rendered = history.loadRendered(record);
  if (!rendered.isNull()) return rendered;
  const QImage source = history.loadImage(record);
  if (source.isNull()) return QImage();
  QRectF rect = record.rect;
  if (rect.isEmpty()) {
    // A 3000-pixel-wide image at ratio 2 gives a rect 1500 wide.
    const double dpr = source.devicePixelRatio() > 0 ? source.devicePixelRatio() : 1.0;
    rect = QRectF(QPointF(0, 0), QSizeF(source.size()) / dpr);
  }
  AnnotationEditor editor;
  editor.restore(record.annotations, record.seqCounter, {}, 0);
  return renderAnnotatedCrop(source, rect, &editor);
}

}  // namespace dravik

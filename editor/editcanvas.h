/*
 * Turns pointer, wheel, gesture and key events into edits of an image document and the annotation
 * shapes drawn on it. Events arrive in widget coordinates; m_view maps them to document
 * coordinates, and the mode together with the interaction picked at press time decides which
 * handler gets the moves and the release. Crop, stitch and background edits call pushUndo before
 * touching m_document and finishCanvasChange after, so that order must be kept. Crop, stitch and
 * background drags recompute from values saved at press instead of adding up small steps.
 */
#pragma once

#include "annotation/annotationeditor.h"
#include "annotation/tooltype.h"
#include "annotation/wheelaccumulator.h"
#include "editor/editdocumentapi.h"
#include "editor/viewtransform.h"
#include "ui/kit/theme.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace dravik {
class MosaicCache;
class SequenceShape;
class TextShape;
namespace erase {
class SmartEraser;
}
}  // namespace dravik

namespace dravik::ui {

class OutlinedTextEdit;

// The editing canvas of the image editor (and of the step guide editor): owns one edit
// document (a base image, images stitched beside it, a beautify background), an annotation
// model drawn over it, a zoomable and pannable view, and the canvas half of a two-level undo
// history whose other half is the model's own. Crop and stitch are modes of the canvas; the
// flattened result is renderedImage().
class EditCanvas : public QWidget {
  Q_OBJECT

 public:
  enum Mode : int { Annotate = 0, Crop = 1, Stitch = 2 };
  // What the held button is doing. The press picks a value, mouseMoveEvent switches on it, and
  // mouseReleaseEvent copies it and resets it to NoInteraction before running the finishing step.
  enum Interaction : int {
    NoInteraction = 0,
    PanDrag = 1,
    AnnotationDrag = 2,
    CropDrag = 3,
    BackgroundDrag = 4,
    StitchMove = 5,
    StitchScale = 6,
  };
  // The edge of the existing content a new image is placed against by addStitchImage; a value
  // outside the list is treated as Bottom.
  enum StitchSide : int { Bottom = 0, Top = 1, Left = 2, Right = 3 };

  // One canvas undo entry. annotationIndex is an absolute position in the model's history (its
  // index plus the entries the model's cap dropped), so it survives the cap shifting the list.
  struct CanvasSnapshot {
    // QImage is implicitly shared, so the images in this copy share their pixels with the live
    // document until one side is modified.
    ed::EditDocument document;
    QString annotationsJson;
    QString countersJson;
    QStringList modelUndoStack;
    int modelUndoIndex = 0;
    int modelUndoDropped = 0;
    int annotationIndex = 0;
  };

  static constexpr int kMaxCanvasUndo = 30;
  static constexpr qint64 kMergeWindowMs = 1000;
  // Zoom limits as scale factors, not percent: 0.02 is 2 % and 16.0 is 1600 %. Wheel and pinch
  // zoom hand both to zoomAbout.
  static constexpr double kMinZoom = 0.02;
  static constexpr double kMaxZoom = 16.0;

  explicit EditCanvas(QWidget* parent = nullptr);
  // Defined out of line because unique_ptr members below hold forward-declared classes; deleting
  // them needs the complete types, which this header does not include.
  ~EditCanvas() override;

  void setTheme(const Theme& theme);
  void setImage(const QImage& image);
  // Hands out the live document without recording undo, recomputing the layout or repainting. A
  // caller that changes it has to do those steps itself.
  ed::EditDocument& document() { return m_document; }
  const ed::EditDocument& document() const { return m_document; }
  AnnotationEditor& annotationEditor() { return m_model; }
  const ViewTransform& view() const { return m_view; }
  const ed::EditLayout& layout() const { return m_layout; }

  bool hasImage() const { return !m_document.image.isNull(); }
  const QImage& image() const { return m_document.image; }
  QRectF cropRect() const { return m_cropRect; }
  QString cropRatio() const { return m_cropRatio; }
  Mode mode() const { return m_mode; }
  int selectedStitchId() const { return m_selectedStitchId; }
  const QList<QLineF>& guides() const { return m_guides; }
  // The generated background picture the compositor paints; the window regenerates it.
  const QImage& generatedBackground() const { return m_generatedBackground; }
  void setGeneratedBackground(const QImage& image);

  void refreshLayout(bool refit);
  void zoomToFit();
  void zoomBy(double factor);
  QImage renderedImage() const;
  void rotateLeft();
  void flipHorizontal();
  void reloadDocument();
  void refreshSmartErase();

  void setMode(Mode mode);
  void setTool(ToolType tool);
  ToolType tool() const { return m_model.tool(); }
  void setPanMode(bool on);
  // The flag alone does not start a drag: mousePressEvent also wants a non-transparent background,
  // no tool selected, and a press on the image that no annotation took.
  void setBackgroundDragEnabled(bool on) { m_backgroundDragEnabled = on; }
  void setStitchSnapping(bool on) { m_stitchSnapping = on; }
  bool stitchSnapping() const { return m_stitchSnapping; }
  void refreshCursor();

  // Undo history.
  void pushUndo(const QString& key);
  // Closes the edit that pushUndo opened. Stitch and background drags call it once on release, not
  // on each move.
  void finishCanvasChange();
  void undo();
  void redo();
  bool canUndo() const;
  bool canRedo() const;
  int canvasUndoDepth() const { return int(m_undoStack.size()); }
  int canvasRedoDepth() const { return int(m_redoStack.size()); }
  // Monotonic milliseconds for merging bursts of undo pushes; tests inject their own clock.
  void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

  // Crop.
  void beginCrop();
  void cancelCrop();
  bool applyCrop();
  void setCropRatio(const QString& ratio);

  // Stitch.
  void addStitchImage(const QImage& image, StitchSide side);
  void flattenStitch();
  void removeSelectedStitchItem();
  void selectStitchItem(int id);

  // Inline text and snap lines.
  void commitTextEdit(bool keepSelection = false);
  void syncTextEditor();
  bool isEditingText() const;
  void ensureSnapLines();
  OutlinedTextEdit* textEditor() const { return m_textEditor; }

 signals:
  void zoomChanged(double percent);
  // Also sent when only an attribute such as thickness or font size changed, so a receiver must
  // not assume the tool itself is different.
  void toolChanged(dravik::ToolType tool);
  void historyChanged();
  void modeChanged();
  void imageChanged();
  // Sent by beginCrop instead of entering crop mode when stitched items exist. Once they are
  // flattened, beginCrop has to be called again.
  void flattenRequired();
  void annotationActivated(dravik::ToolType tool);
  void backgroundChanged();
  void cropRectChanged(QRectF rect);
  void layersChanged();
  void toast(QString text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Turns or mirrors the picture as one undo step; moveShapes carries the shapes along.
  void transformImage(const std::function<void(int)>& moveShapes,
                      QImage (*transform)(const QImage&));
  // View.
  void setView(const ViewTransform& view, bool emitZoom);
  void syncModelScale();
  QPointF mapToDocument(const QPointF& point) const { return m_view.toDocument(point); }
  void rebuildEraseCaches();
  void flattenAll();
  void onEraseTimer();
  void resetGeneratedBackground();

  // Undo.
  CanvasSnapshot makeSnapshot() const;
  void restoreSnapshot(const CanvasSnapshot& s);
  int modelPosition() const;

  // Crop.
  void cropPress(const QPointF& d);
  void dragCrop(const QPointF& d);
  void cropRelease();

  // Stitch.
  int selectedStitchIndex() const;
  int stitchIndexAt(const QPointF& d) const;
  QRectF stitchViewRect(int index) const;
  // Among the stitch helpers, p is a point in widget coordinates and d the same kind of point in
  // document coordinates; handle sizes are fixed on screen, item bodies are not.
  int stitchHandleAt(const QPointF& p, int index) const;
  bool onStitchDelete(const QPointF& p) const;
  void stitchPress(const QPointF& p, const QPointF& d);
  void stitchDrag(const QPointF& d);
  void stitchRelease();
  QPointF snapStitchMove(int index, QPointF pos);
  double snapStitchScale(int index, int corner, double scale);
  QList<QRectF> snapReferences(int index) const;
  void nudgeStitch(int dx, int dy);

  // Input.
  void updateCursor(const QPointF& p);
  QCursor currentBrushCursor();
  void setCursorShape(Qt::CursorShape shape);
  void annotationPress(const QPointF& q);
  void annotationRelease(const QPointF& q);
  void applyAttributeWheel(double steps);
  void adjustToolAttribute(int n);
  QPointF clampToContent(const QPointF& d) const;
  void backgroundDrag(const QPointF& d);

  // Painting and inline text.
  void paintCropOverlay(QPainter& painter);
  void paintStitchOverlay(QPainter& painter);
  void beginTextEdit(TextShape* shape);
  void beginCaptionEdit(SequenceShape* badge);
  void positionTextEditor();
  void abandonTextEdit();
  void onEditorTextChanged();

  // Fields, in the order of the documented class.
  qint64 m_lastUndoTime = 0;
  QString m_lastUndoKey;
  int m_cursorShape = Qt::ArrowCursor;
  QCursor m_brushCursor;
  QString m_brushCursorKey;
  Theme m_theme;
  ed::EditDocument m_document;
  qint64 m_snapImageKey = 0;
  QList<QRectF> m_snapRects;
  bool m_ocrPending = false;
  QImage m_generatedBackground;
  ed::EditLayout m_layout;
  AnnotationEditor m_model;
  // Declared after m_model, so this and the eraser are destroyed before the model is.
  std::unique_ptr<MosaicCache> m_mosaicCache;
  std::unique_ptr<erase::SmartEraser> m_eraser;
  QTimer* m_eraseTimer = nullptr;
  bool m_erasePending = false;
  ViewTransform m_view;
  bool m_viewInitialised = false;
  // Set when the user pans, or zooms by wheel or pinch.
  bool m_manualView = false;
  Mode m_mode = Annotate;
  Interaction m_interaction = NoInteraction;
  bool m_panMode = false;
  bool m_spaceHeld = false;
  bool m_backgroundDragEnabled = false;
  QImage m_stitchedBase;
  QPoint m_baseOffset;
  bool m_shiftHeld = false;
  QPointF m_pressPos;
  // Press point in document coordinates. Crop, stitch and background drags measure their total
  // offset from it.
  QPointF m_pressDocPos;
  // Last pointer position in widget coordinates. Panning adds the difference to it, since document
  // coordinates shift along with the view.
  QPointF m_lastDragPos;
  QPointF m_lastPointerPos;
  // Shape count before the press reached the model; a higher count at release means the drag
  // created a shape.
  qsizetype m_shapeCountAtPress = 0;
  // Collects fractional wheel steps until whole ones are due; cleared when a new scroll phase
  // begins.
  WheelAccumulator m_thicknessWheel;
  WheelAccumulator m_attributeWheel;
  OutlinedTextEdit* m_textEditor = nullptr;
  TextShape* m_editingText = nullptr;
  SequenceShape* m_editingCaption = nullptr;
  // Compared with m_model.revision() before a press looks at m_editingText, because that raw
  // pointer may be stale once the model has moved on.
  qint64 m_editGeneration = -1;
  double m_pendingTextWidth = -1;
  QRectF m_cropRect;
  QRectF m_cropRectAtPress;
  int m_cropHandle = -1;
  QString m_cropRatio = QStringLiteral("free");
  // Selection is held by item id, not index, so removing another item does not shift it. Zero
  // means nothing is selected, hence no item may have id 0.
  int m_selectedStitchId = 0;
  // Corner order is 0 top left, 1 top right, 2 bottom left, 3 bottom right; -1 means none.
  int m_stitchCorner = -1;
  QPointF m_stitchStartPos;
  double m_stitchStartScale = 1.0;
  // Corner opposite the dragged one, in document coordinates; it stays fixed while the item is
  // scaled.
  QPointF m_stitchAnchor;
  bool m_stitchSnapping = true;
  QList<QLineF> m_guides;
  QPointF m_backgroundOffsetAtPress;
  std::vector<CanvasSnapshot> m_undoStack;
  std::vector<CanvasSnapshot> m_redoStack;

  QElapsedTimer m_monotonic;
  std::function<qint64()> m_clock;
};

}  // namespace dravik::ui

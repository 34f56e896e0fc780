#pragma once

#include "annotation/baseshape.h"
#include "annotation/smarteraseregion.h"
#include "annotation/toolnames.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace dravik {

class SequenceShape;
class WatermarkShape;

// The editing model of one annotation document: the ordered shapes over an image, the current
// tool and the options each tool draws with, the selection, the pointer gesture in progress and
// the undo history of JSON snapshots. Knows nothing of widgets; hosts forward pointer events in
// logical image coordinates, option changes and painting to it. Every finished gesture is one
// undo step. Shape pointers handed out stay valid until the shape is removed or revision()
// changes.
class AnnotationEditor {
 public:
  using ShapeList = std::vector<std::unique_ptr<BaseShape>>;

  AnnotationEditor();
  ~AnnotationEditor();
  AnnotationEditor(const AnnotationEditor&) = delete;
  AnnotationEditor& operator=(const AnnotationEditor&) = delete;

  // Plain access.
  const ShapeList& shapes() const { return m_shapes; }
  ToolType tool() const { return m_tool; }
  BaseShape* selectedShape() const { return m_selectedShape; }
  BaseShape* hoveredShape() const { return m_hoveredShape; }
  BaseShape* pickedShape() const { return m_pickedShape; }
  qint64 revision() const { return m_revision; }
  QString color() const { return m_color; }
  double thickness() const { return m_thickness; }
  double baseThickness() const { return m_baseThickness; }
  double fontSize() const { return m_fontSize; }
  double baseFontSize() const { return m_baseFontSize; }
  double scale() const { return m_scale; }
  double pickSlop() const { return m_pickSlop; }
  QString fontFamily() const { return m_fontFamily; }
  ArrowStyle arrowStyle() const { return m_arrowStyle; }
  MarkerMode markerMode() const { return m_markerMode; }
  bool smartMarker() const { return m_smartMarker; }
  TextStyle textStyle() const { return m_textStyle; }
  MosaicMode mosaicMode() const { return m_mosaicMode; }
  bool smartEraseWholeBox() const { return m_smartEraseWholeBox; }
  double mosaicIntensity() const { return m_mosaicIntensity; }
  double blurIntensity() const { return m_blurIntensity; }
  bool spotlightRound() const { return m_spotlightRound; }
  double spotlightDim() const { return m_spotlightDim; }
  bool magnifierRound() const { return m_magnifierRound; }
  double magnifierZoom() const { return m_magnifierZoom; }
  double magnifierDash() const { return m_magnifierDash; }
  QString watermarkText() const { return m_watermarkText; }
  QString watermarkMode() const { return m_watermarkMode; }
  double watermarkOpacity() const { return m_watermarkOpacity; }
  double watermarkFontSize() const { return m_watermarkFontSize; }
  NumberType numberType() const { return m_numberType; }
  int activeHandle() const { return m_activeHandle; }
  QStringList undoHistory() const { return m_undoStack; }
  int undoIndex() const { return m_undoIndex; }
  // How many of the oldest entries the history cap has dropped since the history was last
  // restored; undoIndex() + this is a position that stays put when the cap shifts the list.
  int undoDropped() const { return m_undoDropped; }
  void setUndoDropped(int dropped) { m_undoDropped = dropped; }
  bool hasSmartErase() const;

  // Supplied by the host: logical rects of the text lines recognised in the image.
  std::function<QList<QRectF>()> textRectsProvider;

  // Tool, scale and options.
  void setTool(ToolType tool);
  void setScale(double scale);
  void setPickSlop(double v);
  void setSmartMarker(bool on) { m_smartMarker = on; }
  void setMarkerMode(MarkerMode mode) { m_markerMode = mode; }
  void setNumberType(NumberType type) { m_numberType = type; }
  void setColor(const QString& color);
  void previewColor(const QString& color);
  void setThickness(double t);
  void previewThickness(double t);
  void setFontSize(double s);
  void previewFontSize(double s);
  void setFontFamily(const QString& family);
  void setTextStyle(TextStyle style);
  void setArrowStyle(ArrowStyle style);
  void setSmartEraseWholeBox(bool on);
  void setMosaicMode(MosaicMode mode);
  void setMosaicIntensity(double v);
  void setBlurIntensity(double v);
  void setSpotlightRound(bool on);
  void setSpotlightDim(double dim);
  void setMagnifierRound(bool on);
  void setMagnifierZoom(double zoom);
  void setMagnifierDash(double dash);

  // The document's single watermark follows these settings.
  void setWatermarkText(const QString& text, bool withSnapshot);
  void setWatermarkMode(const QString& mode);
  void setWatermarkOpacity(double opacity, bool withSnapshot);
  void setWatermarkFontSize(double size, bool withSnapshot);
  WatermarkShape* findWatermark() const;
  void refreshWatermark(bool withSnapshot);
  void syncWatermarkSettings();

  // Badge numbering.
  int nextSequenceNumber(NumberType type) const;
  SequenceShape* selectedSequence() const;
  int currentSequenceNumber() const;
  bool setSequenceNumber(int n);
  // The highest number among the badges of one numbering style, 0 when there are none.
  int maxSequenceNumber(NumberType type) const;
  void recomputeCounters();
  void renumberAfterRemoval(const SequenceShape& removed);
  void adoptShapeOptions(const BaseShape& shape);

  // Pointer editing.
  BaseShape* pointerPress(double x, double y, double tolerance);
  void pointerMove(double startX, double startY, double x, double y, bool constrain);
  BaseShape* pointerRelease();
  bool cancelCreation();
  void clearSelection();
  void select(BaseShape* shape);
  void removeShape(BaseShape* shape);
  bool isInteracting() const;
  BaseShape* shapeAt(double x, double y) const;
  bool hitsAnnotation(double x, double y, double tolerance) const;
  int handleIndexAt(double x, double y, double tolerance) const;
  bool setHovered(BaseShape* shape);
  BaseShape* takeActivatedShape();
  bool takeChanged();
  BaseShape* duplicateSelected(double offset);

  // Undo and whole-document operations.
  void pushSnapshot();
  void undo();
  void redo();
  bool canUndo() const { return m_undoIndex > 0; }
  bool canRedo() const { return m_undoIndex + 1 < m_undoStack.size(); }
  QString toJson() const;
  QString sequenceCountersJson() const;
  void restore(const QString& shapesJson, const QString& countersJson, const QStringList& history,
               int historyIndex);
  void translateAll(double dx, double dy);
  int cropTo(const QRectF& r);
  void rotateAllCW(double height);
  void rotateAllCCW(double width);
  void flipAllH(double width);
  void scaleAll(double f);
  QRectF shapesBounds() const;
  void paintShapes(QPainter& painter, const ShapePaintContext& context) const;
  QList<SmartEraseRegion> smartEraseRegions(double scale, const QPoint& origin) const;

  // The invariants of the model; empty when they hold, else what is broken. For tests and
  // debug checks.
  QString checkInvariants() const;

 private:
  bool isStrokeTool() const;
  bool isKindFilteredTool() const;
  bool isPickingTool() const;
  std::unique_ptr<BaseShape> createShapeForTool();
  bool isTooSmall(const BaseShape& shape) const;
  void eraseAt(double x, double y);
  BaseShape* snapMarkerToText();
  bool paintShapeHoverGlow(QPainter& painter, const BaseShape& shape,
                           const ShapePaintContext& context) const;
  void forgetShape(const BaseShape* shape);
  int indexOf(const BaseShape* shape) const;
  std::unique_ptr<BaseShape> takeAt(int index);
  void loadShapes(const QString& json);
  void restoreSnapshot(const QString& json);
  void debugCheck() const;

  ShapeList m_shapes;
  QStringList m_undoStack;
  int m_undoIndex = 0;
  int m_undoDropped = 0;
  qint64 m_revision = 0;
  ToolType m_tool = ToolNone;
  BaseShape* m_selectedShape = nullptr;
  BaseShape* m_hoveredShape = nullptr;
  BaseShape* m_pickedShape = nullptr;
  BaseShape* m_activatedShape = nullptr;
  QString m_color;
  double m_thickness = 3.0;
  double m_fontSize = 28.0;
  double m_scale = 1.0;
  double m_baseThickness = 3.0;
  double m_baseFontSize = 28.0;
  double m_pickSlop = 0.0;
  QString m_fontFamily;
  ArrowStyle m_arrowStyle = ArrowStandard;
  MarkerMode m_markerMode = MarkerFreehand;
  bool m_smartMarker = false;
  TextStyle m_textStyle = TextStandard;
  MosaicMode m_mosaicMode = MosaicPixelate;
  bool m_smartEraseWholeBox = false;
  double m_mosaicIntensity = 15.0;
  double m_blurIntensity = 3.0;
  bool m_spotlightRound = false;
  double m_spotlightDim = 0.6;
  bool m_magnifierRound = true;
  double m_magnifierZoom = 2.0;
  double m_magnifierDash = 7.0;
  QString m_watermarkText;
  QString m_watermarkMode;
  double m_watermarkOpacity = 0.3;
  double m_watermarkFontSize = 20.0;
  NumberType m_numberType = NumberArabic;
  QHash<int, int> m_sequenceCounters;
  int m_activeHandle = -1;
  bool m_moving = false;
  bool m_creating = false;
  bool m_erased = false;
  bool m_moved = false;
  bool m_changed = false;
  QPointF m_lastPoint;
  QPointF m_pressPoint;
};

// The cursor shape (a Qt::CursorShape value) for the handle of shape under the pointer.
int handleCursorAt(const BaseShape& shape, const QPointF& pointer, double tolerance);

}  // namespace dravik

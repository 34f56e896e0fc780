/*
 * Keeps an edited image, its annotation model and the view onto them in step, and rebuilds the
 * layout and erase caches derived from them. A whole-document change runs pushUndo, then the edit,
 * then finishCanvasChange, which ties the canvas step to a position in the model's own undo
 * history. Undo and redo use that position to interleave canvas steps with annotation steps. Text
 * being typed is committed before the document, mode or tool changes, so it lands in the state it
 * was typed in.
 */
#include "editor/editcanvas.h"

#include "annotation/mosaiccache.h"
#include "annotation/smarteraseshape.h"
#include "annotation/textshape.h"
#include "imaging/smarteraser.h"
#include "ui/kit/outlinedtextedit.h"

#include <QResizeEvent>

#include <algorithm>

namespace dravik::ui {

namespace {
constexpr int kEraseTickMs = 50;
const QString kEmptyShapes = QStringLiteral("[]");
const QString kEmptyCounters = QStringLiteral("{}");

// Gives one pixel format and a device pixel ratio of 1, so that image sizes and document
// coordinates both count pixels.
QImage normalised(const QImage& image)
{
  if (image.isNull()) return QImage();
  QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  out.setDevicePixelRatio(1.0);
  return out;
}
}  // namespace

EditCanvas::EditCanvas(QWidget* parent) : QWidget(parent), m_theme(lightTheme())
{
  m_monotonic.start();
  // pushUndo reads the time through this function, not from the timer directly.
  m_clock = [this] { return m_monotonic.elapsed(); };
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  // Qt no longer clears the background before painting, so the paint code has to cover the whole
  // widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 160);

  m_model.textRectsProvider = [this]() -> QList<QRectF> {
    // The text rectangles belong to one particular image; once the picture is replaced or modified
    // its cache key differs and they are withheld.
    if (!m_document.image.isNull() && m_document.image.cacheKey() == m_snapImageKey)
      return m_snapRects;
    return {};
  };

  m_eraseTimer = new QTimer(this);
  m_eraseTimer->setInterval(kEraseTickMs);
  connect(m_eraseTimer, &QTimer::timeout, this, &EditCanvas::onEraseTimer);

  m_textEditor = new OutlinedTextEdit(this);
  m_textEditor->hide();
  m_textEditor->setFrameStyle(0);
  m_textEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_textEditor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_textEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With no margin and no frame, the typed text starts at the editor's own corner.
  m_textEditor->document()->setDocumentMargin(0);
  m_textEditor->setAttribute(Qt::WA_TranslucentBackground);
  m_textEditor->viewport()->setAutoFillBackground(false);
  m_textEditor->installEventFilter(this);
  connect(m_textEditor, &OutlinedTextEdit::preeditChanged, this, [this] {
    positionTextEditor();
    update();
  });
  connect(m_textEditor, &QPlainTextEdit::textChanged, this, &EditCanvas::onEditorTextChanged);
}

EditCanvas::~EditCanvas() = default;

void EditCanvas::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

void EditCanvas::setImage(const QImage& image)
{
  commitTextEdit(false);
  m_document = ed::EditDocument();
  m_document.image = normalised(image);
  resetGeneratedBackground();
  // Empties the shapes, the counters and the model's undo history; this has to precede
  // rebuildEraseCaches, which reads the model's erase regions.
  m_model.restore(kEmptyShapes, kEmptyCounters, {}, 0);
  m_model.setTool(ToolNone);
  m_undoStack.clear();
  m_redoStack.clear();
  m_selectedStitchId = 0;
  // If the widget has no size yet, zoomToFit returns early and this stays false, so a later resize
  // or layout refresh does the fitting.
  m_viewInitialised = false;
  m_guides.clear();
  if (m_mode != Annotate) {
    m_mode = Annotate;
    m_interaction = NoInteraction;
    emit modeChanged();
  }
  rebuildEraseCaches();
  refreshLayout(true);
  emit imageChanged();
  emit historyChanged();
  emit layersChanged();
}

void EditCanvas::setGeneratedBackground(const QImage& image)
{
  m_generatedBackground = image;
  update();
}

void EditCanvas::resetGeneratedBackground() { m_generatedBackground = QImage(); }

// ---- layout and view ----

void EditCanvas::refreshLayout(bool refit)
{
  m_layout = ed::computeLayout(m_document);
  if (!refit && m_viewInitialised) {
    syncModelScale();
    update();
  } else {
    zoomToFit();
  }
}

void EditCanvas::zoomToFit()
{
  if (m_document.image.isNull() || width() <= 0 || height() <= 0) return;
  // Computed again here because resizeEvent calls this without going through refreshLayout.
  m_layout = ed::computeLayout(m_document);
  setView(ViewTransform::fit(m_layout.canvasRect, QRectF(rect()), 0.8), true);
  m_viewInitialised = true;
  // Until the next zoomBy, a resize fits the picture again instead of keeping its centre.
  m_manualView = false;
}

void EditCanvas::zoomBy(double factor)
{
  ViewTransform v = m_view;
  v.zoomAbout(QPointF(width() / 2.0, height() / 2.0), v.scale * factor, kMinZoom, kMaxZoom);
  setView(v, true);
  m_manualView = true;
}

// Every view change here passes through this method, since the model's scale and the open text
// editor, a child widget in widget coordinates, must follow the view.
void EditCanvas::setView(const ViewTransform& view, bool emitZoom)
{
  m_view = view;
  syncModelScale();
  if (isEditingText()) positionTextEditor();
  update();
  if (emitZoom) emit zoomChanged(m_view.scale * 100.0);
}

void EditCanvas::syncModelScale()
{
  // Keeps the pick distance at 8 widget pixels at any zoom: at scale 2 the inverse is 0.5 and the
  // slop 4 document pixels. A scale of 0 counts as 1 to avoid the division.
  const double inverse = m_view.scale > 0 ? 1.0 / m_view.scale : 1.0;
  m_model.setScale(inverse);
  m_model.setPickSlop(8.0 * inverse);
}

void EditCanvas::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  if (m_viewInitialised && m_manualView) {
    const QSize old = event->oldSize();
    if (!old.isValid() || old.width() < 1 || old.height() < 1) return;
    const QPointF oldCentre(old.width() / 2.0, old.height() / 2.0);
    // The document point at the old centre moves to the new centre. At scale 2 and offset 0,
    // widening from 800 to 1000 keeps document x 200 centred: the new offset is 500 - 400 = 100.
    // The scale is unchanged, so no zoom signal is sent.
    const QPointF doc = m_view.toDocument(oldCentre);
    ViewTransform v = m_view;
    v.offset = QPointF(width() / 2.0, height() / 2.0) - doc * v.scale;
    setView(v, false);
  } else {
    zoomToFit();
  }
}

// ---- whole-document operations ----

QImage EditCanvas::renderedImage() const
{
  return ed::renderDocument(m_document, m_generatedBackground, &m_model);
}

void EditCanvas::rotateLeft()
{
  transformImage([this](int width) { m_model.rotateAllCCW(width); }, &ed::rotateLeft);
}

void EditCanvas::flipHorizontal()
{
  transformImage([this](int width) { m_model.flipAllH(width); }, &ed::flipHorizontal);
}

// The callback moves the shapes and the function pointer turns the pixels; both must describe the
// same operation. The shapes go first because they need the width from before the turn.
void EditCanvas::transformImage(const std::function<void(int)>& moveShapes,
                                QImage (*transform)(const QImage&))
{
  if (m_document.image.isNull()) return;
  commitTextEdit(false);
  // The empty key keeps this step from merging, so two quick rotations are undone one at a time.
  pushUndo(QString());
  // On a transparent background the shapes turn with the picture and stay editable; on any
  // other background they are part of the composed picture and are flattened first.
  if (m_document.background.type == edit::BackgroundType::Transparent)
    moveShapes(m_document.image.width());
  else
    flattenAll();
  m_document.image = transform(m_document.image);
  m_document.sections.clear();
  rebuildEraseCaches();
  // The old crop rectangle no longer matches the turned picture, so it starts again from the full
  // image.
  if (m_mode == Crop) {
    m_cropRect = QRectF(QPointF(0, 0), QSizeF(m_document.image.size()));
    emit cropRectChanged(m_cropRect);
  }
  finishCanvasChange();
  refreshLayout(true);
  emit imageChanged();
}

// Renders everything into one image, then removes what was drawn; anything left behind would be
// drawn a second time. The render comes first because it reads the parts cleared below, and a null
// result leaves the document as it was.
void EditCanvas::flattenAll()
{
  const QImage flat = renderedImage();
  if (flat.isNull()) return;
  m_document.image = normalised(flat);
  m_document.sections.clear();
  m_document.items.clear();
  m_document.background = edit::BackgroundSettings();
  m_document.backgroundImage = QImage();
  m_document.blurSource = QImage();
  resetGeneratedBackground();
  m_model.restore(kEmptyShapes, kEmptyCounters, {}, 0);
  m_model.clearSelection();
  m_selectedStitchId = 0;
}

void EditCanvas::reloadDocument()
{
  commitTextEdit(false);
  rebuildEraseCaches();
  emit historyChanged();
  emit toolChanged(m_model.tool());
  update();
}

// ---- smart erase ----

void EditCanvas::rebuildEraseCaches()
{
  if (m_document.image.isNull()) {
    m_mosaicCache.reset();
    m_eraser.reset();
    m_stitchedBase = QImage();
    m_baseOffset = QPoint();
    return;
  }
  // Also sets m_baseOffset, the base's origin in document coordinates, which every erase rectangle
  // below is shifted by: with an offset of -50, a shape at x 10 lies at x 60 in the base.
  m_stitchedBase = ed::stitchedImage(m_document, &m_baseOffset);
  m_mosaicCache = std::make_unique<MosaicCache>(m_stitchedBase);
  m_eraser = std::make_unique<erase::SmartEraser>(m_stitchedBase);
  m_eraser->setRegions(m_model.smartEraseRegions(1.0, m_baseOffset));
  refreshSmartErase();
}

// Call after the shapes change. A shape whose repainted rectangle is empty has no result yet; it
// is marked pending and left to the timer, so changes close together share one update. If none is
// missing, the regions are handed over at once.
void EditCanvas::refreshSmartErase()
{
  if (!m_eraser) return;
  bool missing = false;
  for (const auto& shape : m_model.shapes()) {
    if (shape->type != ToolSmartErase) continue;
    auto* erase = static_cast<SmartEraseShape*>(shape.get());
    if (m_eraser->repaintedRect(erase->pixelRect(1.0).translated(-m_baseOffset)).isEmpty()) {
      erase->pending = true;
      missing = true;
    }
  }
  if (missing) {
    m_erasePending = true;
    // A running timer is not restarted, or a steady stream of changes would keep putting off the
    // tick.
    if (!m_eraseTimer->isActive()) m_eraseTimer->start();
  } else {
    m_eraser->setRegions(m_model.smartEraseRegions(1.0, m_baseOffset));
  }
  update();
}

// The first tick after a refresh hands over the regions and clears the pending marks; later ticks
// only repaint and check, until every erase shape has a result. Without an eraser nothing counts
// as missing and the timer stops.
void EditCanvas::onEraseTimer()
{
  if (m_erasePending && m_eraser) {
    m_erasePending = false;
    m_eraser->setRegions(m_model.smartEraseRegions(1.0, m_baseOffset));
    for (const auto& shape : m_model.shapes())
      if (shape->type == ToolSmartErase) static_cast<SmartEraseShape*>(shape.get())->pending = false;
  }
  bool missing = false;
  if (m_eraser) {
    for (const auto& shape : m_model.shapes()) {
      if (shape->type != ToolSmartErase) continue;
      const auto* erase = static_cast<const SmartEraseShape*>(shape.get());
      if (m_eraser->repaintedRect(erase->pixelRect(1.0).translated(-m_baseOffset)).isEmpty())
        missing = true;
    }
  }
  if (!missing) m_eraseTimer->stop();
  update();
}

// ---- modes and tools ----

void EditCanvas::setMode(Mode mode)
{
  if (mode == m_mode) return;
  commitTextEdit(false);
  m_mode = mode;
  bool toolDropped = false;
  if (mode == Crop || mode == Stitch) {
    toolDropped = m_model.tool() != ToolNone;
    m_model.setTool(ToolNone);
    m_model.clearSelection();
  }
  if (mode != Stitch) {
    m_selectedStitchId = 0;
    m_guides.clear();
  }
  m_interaction = NoInteraction;
  updateCursor(m_lastPointerPos);
  update();
  emit modeChanged();
  // The window's tool tiles and attribute bar follow the tool put down here.
  if (toolDropped) emit toolChanged(ToolNone);
}

void EditCanvas::setTool(ToolType tool)
{
  commitTextEdit(false);
  if (m_mode != Annotate) setMode(Annotate);
  m_model.setTool(tool);
  m_model.clearSelection();
  ensureSnapLines();
  updateCursor(m_lastPointerPos);
  update();
  // Reports the tool the model now holds, not the argument.
  emit toolChanged(m_model.tool());
}

void EditCanvas::setPanMode(bool on)
{
  m_panMode = on;
  refreshCursor();
}

void EditCanvas::refreshCursor() { updateCursor(m_lastPointerPos); }

// ---- undo ----

int EditCanvas::modelPosition() const { return m_model.undoIndex() + m_model.undoDropped(); }

// Carries the model's undo history along with the shapes, so restoring a canvas step also brings
// back the annotation steps that led up to it. The images share their pixels until one copy is
// written to.
EditCanvas::CanvasSnapshot EditCanvas::makeSnapshot() const
{
  CanvasSnapshot s;
  s.document = m_document;
  s.annotationsJson = m_model.toJson();
  s.countersJson = m_model.sequenceCountersJson();
  s.modelUndoStack = m_model.undoHistory();
  s.modelUndoIndex = m_model.undoIndex();
  s.modelUndoDropped = m_model.undoDropped();
  s.annotationIndex = modelPosition();
  return s;
}

void EditCanvas::pushUndo(const QString& key)
{
  const qint64 now = m_clock();
  // Call before the change. Repeated calls with the same key add no step, and the time is renewed
  // even then, so a long slider drag stays one step while its pauses are shorter than the window.
  const bool merge = !key.isEmpty() && key == m_lastUndoKey && now - m_lastUndoTime < kMergeWindowMs &&
                     !m_undoStack.empty();
  m_lastUndoKey = key;
  m_lastUndoTime = now;
  m_redoStack.clear();
  if (merge) return;
  m_undoStack.push_back(makeSnapshot());
  if (m_undoStack.size() > size_t(kMaxCanvasUndo)) m_undoStack.erase(m_undoStack.begin());
  emit historyChanged();
}

void EditCanvas::finishCanvasChange()
{
  m_model.pushSnapshot();
  // Records where the change ended. If that is position 5 and a shape then makes it 6, the first
  // undo removes the shape and the second, at 5, the canvas change.
  if (!m_undoStack.empty()) m_undoStack.back().annotationIndex = modelPosition();
  emit historyChanged();
}

void EditCanvas::undo()
{
  commitTextEdit(false);
  // The canvas step also goes when the model cannot step back any further: edits made after it
  // that the model's cap has made permanent must not hide it for good.
  if (!m_undoStack.empty() &&
      (modelPosition() <= m_undoStack.back().annotationIndex || !m_model.canUndo())) {
    CanvasSnapshot current = makeSnapshot();
    // Copied, since pop_back destroys the element.
    CanvasSnapshot target = m_undoStack.back();
    m_undoStack.pop_back();
    current.annotationIndex = target.annotationIndex;
    m_redoStack.push_back(current);
    restoreSnapshot(target);
  } else if (m_model.canUndo()) {
    m_model.undo();
    // Shapes brought back by the step may have no erase result yet.
    refreshSmartErase();
    emit historyChanged();
    emit toolChanged(m_model.tool());
    update();
  }
}

void EditCanvas::redo()
{
  commitTextEdit(false);
  // Model steps go first, the reverse of undo: those undone after a canvas step lie before it and
  // must be redone before it.
  if (m_model.canRedo()) {
    m_model.redo();
    refreshSmartErase();
    emit historyChanged();
    emit toolChanged(m_model.tool());
    update();
  } else if (!m_redoStack.empty()) {
    CanvasSnapshot target = m_redoStack.back();
    m_redoStack.pop_back();
    // Pushed directly, because pushUndo would clear the remaining redo steps.
    m_undoStack.push_back(makeSnapshot());
    restoreSnapshot(target);
    // Taken after the restore, so the comparison in undo uses the position the model has now.
    m_undoStack.back().annotationIndex = modelPosition();
  }
}

bool EditCanvas::canUndo() const { return !m_undoStack.empty() || m_model.canUndo(); }

bool EditCanvas::canRedo() const { return !m_redoStack.empty() || m_model.canRedo(); }

void EditCanvas::restoreSnapshot(const CanvasSnapshot& s)
{
  commitTextEdit(false);
  m_document = s.document;
  // The generated picture belongs to the settings being restored, not to the ones replaced.
  resetGeneratedBackground();
  m_model.restore(s.annotationsJson, s.countersJson, s.modelUndoStack, s.modelUndoIndex);
  m_model.setUndoDropped(s.modelUndoDropped);
  m_selectedStitchId = 0;
  // Needs both the document and the model restored, as it stitches the one and reads erase regions
  // from the other.
  rebuildEraseCaches();
  // Keeps the user's zoom and position across undo and redo.
  refreshLayout(false);
  emit imageChanged();
  emit layersChanged();
  emit backgroundChanged();
  emit historyChanged();
}

}  // namespace dravik::ui

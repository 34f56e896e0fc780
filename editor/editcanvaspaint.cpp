// Painting, inline text editing and snap lines of the edit canvas.

#include "annotation/selectiondecor.h"
#include "annotation/sequenceshape.h"
#include "annotation/shapecolors.h"
#include "annotation/textshape.h"
#include "editor/editcanvas.h"
#include "ocr/ocrservice.h"
#include "ui/kit/outlinedtextedit.h"
#include "ui/kit/painthelpers.h"
#include "imaging/compose/canvasbackdrop.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {
const QColor kGuideRed(255, 59, 48);
const QColor kStitchBlue(0, 125, 255);

// Restores the process-wide handle scale when the paint scope ends.
class HandleScaleScope {
 public:
  explicit HandleScaleScope(double scale) : m_previous(handleScale) { handleScale = scale; }
  ~HandleScaleScope() { handleScale = m_previous; }

 private:
  double m_previous;
};
}  // namespace

// Works in two coordinate systems. The composition is drawn under a painter that is moved and
// scaled by m_view; the crop and stitch overlays are drawn after restore(), in widget pixels, so
// their pens, handles and label keep the same size at any zoom.
void EditCanvas::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  // The backdrop is painted even when no image is loaded. The path it returns clips everything
  // after it, and because the clip is set before save(), it still holds for the overlays.
  const QPainterPath clip = paintCanvasBackdrop(painter, QRectF(rect()), m_theme, 0);
  if (m_document.image.isNull()) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipPath(clip);
  const QRectF r = m_view.toWidget(m_layout.canvasRect);
  paintSoftShadow(&painter, r, 0, 28, 6, QColor(0, 0, 0, m_theme.dark ? 120 : 40));

  painter.save();
  painter.translate(m_view.offset);
  painter.scale(m_view.scale, m_view.scale);
  {
    // The painter already multiplies by m_view.scale, so the handle scale is its inverse: at a
    // zoom of 0.5 it is 2.0, and a length multiplied by it ends up equally large on screen. A
    // scale of zero or less falls back to 1.0 instead of dividing by it.
    HandleScaleScope scope(m_view.scale > 0 ? 1.0 / m_view.scale : 1.0);
    ed::ComposeOptions options;
    options.mosaicCache = m_mosaicCache.get();
    options.smartEraser = m_eraser.get();
    options.stitchedBase = &m_stitchedBase;
    options.stitchOffset = m_baseOffset;
    ed::drawComposition(painter, m_document, m_layout, m_generatedBackground, &m_model, options);
  }
  painter.restore();

  if (m_mode == Crop) paintCropOverlay(painter);
  if (m_mode == Stitch) paintStitchOverlay(painter);
}

void EditCanvas::paintCropOverlay(QPainter& painter)
{
  const QRectF cw = m_view.toWidget(m_cropRect);
  const QRectF content = m_view.toWidget(m_layout.contentRect);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath dim;
  dim.addRect(content);
  QPainterPath hole;
  hole.addRect(cw);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 128));
  // Subtracting the crop window from the content rectangle darkens only the content that would be
  // cut off; the canvas around the content keeps its brightness.
  painter.drawPath(dim.subtracted(hole));

  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
  painter.drawRect(cw);
  painter.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
  // Rule-of-thirds lines: a window starting at x = 50 and 300 wide gets verticals at 150 and 250.
  for (int i = 1; i <= 2; ++i) {
    const double x = cw.left() + cw.width() * i / 3.0;
    const double y = cw.top() + cw.height() * i / 3.0;
    painter.drawLine(QPointF(x, cw.top()), QPointF(x, cw.bottom()));
    painter.drawLine(QPointF(cw.left(), y), QPointF(cw.right(), y));
  }
  // Arms are capped at a third of each side, so two brackets on one edge cannot meet: a window 30
  // wide gets arms of 10 with a gap of 10 between them.
  const double L = std::min({22.0, cw.width() / 3.0, cw.height() / 3.0});
  paintCornerBracket(painter, cw.left(), cw.top(), 0, L, 5.0, Qt::white);
  paintCornerBracket(painter, cw.right(), cw.top(), 1, L, 5.0, Qt::white);
  paintCornerBracket(painter, cw.right(), cw.bottom(), 2, L, 5.0, Qt::white);
  paintCornerBracket(painter, cw.left(), cw.bottom(), 3, L, 5.0, Qt::white);
  const double T = std::min(18.0, std::min(cw.width(), cw.height()) / 4.0);
  paintTick(painter, cw.center().x(), cw.top(), T, false);
  paintTick(painter, cw.center().x(), cw.bottom(), T, false);
  paintTick(painter, cw.left(), cw.center().y(), T, true);
  paintTick(painter, cw.right(), cw.center().y(), T, true);

  // The label uses m_cropRect rather than cw, so the numbers don't change with the zoom.
  const QString label = QStringLiteral("%1 × %2")
                            .arg(std::lround(m_cropRect.width()))
                            .arg(std::lround(m_cropRect.height()));
  QFont font = painter.font();
  font.setPixelSize(12);
  painter.setFont(font);
  const double tw = QFontMetricsF(font).horizontalAdvance(label);
  // The box sits 26 pixels above the window but never higher than y = 2. With the window's top at
  // 10 it would start at -16, so it moves down to 2 and overlaps the crop area.
  const QRectF box(cw.left(), std::max(2.0, cw.top() - 26.0), tw + 16.0, 22.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 170));
  painter.drawRoundedRect(box, 6, 6);
  painter.setPen(Qt::white);
  painter.drawText(box, Qt::AlignCenter, label);
  painter.restore();
}

void EditCanvas::paintStitchOverlay(QPainter& painter)
{
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  if (!m_guides.isEmpty()) {
    painter.setPen(QPen(kGuideRed, 1.5, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    for (const QLineF& g : m_guides)
      painter.drawLine(m_view.toWidget(g.p1()), m_view.toWidget(g.p2()));
  }
  painter.setBrush(Qt::NoBrush);
  // Rectangles are looked up by index, but the selection is matched by item id.
  for (int i = 0; i < m_document.items.size(); ++i) {
    const bool selected = m_document.items[i].id == m_selectedStitchId;
    const QRectF r = stitchViewRect(i);
    painter.setPen(
        QPen(kStitchBlue, selected ? 2.0 : 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // A selected item leaves the red badge brush on the painter, which would fill the next item's
    // rectangle if it were not cleared on each pass.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    if (!selected) continue;
    painter.setPen(QPen(kStitchBlue, 1.5));
    painter.setBrush(Qt::white);
    for (const QPointF& c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
      painter.drawEllipse(c, 6, 6);
    // The badge centre lies 18 pixels out in both directions, about 25 from the corner. The radii
    // of badge and corner handle add up to 16, so the two don't overlap.
    const QPointF c = r.topRight() + QPointF(18, -18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGuideRed);
    painter.drawEllipse(c, 10, 10);
    painter.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
    painter.drawLine(c + QPointF(4, -4), c + QPointF(-4, 4));
  }
  painter.restore();
}

// ---- inline text ----

bool EditCanvas::isEditingText() const { return m_editingText || m_editingCaption; }

// Moves a text shape into the shared editor widget. A running edit is committed first, while
// m_editingText, m_editingCaption and m_editGeneration still describe it.
void EditCanvas::beginTextEdit(TextShape* shape)
{
  commitTextEdit(false);
  m_editingText = shape;
  // Taken after the commit above, so changes made by that commit don't count against the new edit.
  // Later steps compare this number with the model's revision before they use the raw shape
  // pointer.
  m_editGeneration = m_model.revision();
  shape->editing = true;
  shape->selected = true;
  {
    // Without the blocker, loading the text would be reported as if the user had typed it.
    const QSignalBlocker block(m_textEditor);
    m_textEditor->setPlainText(shape->text);
  }
  m_textEditor->setStyleSheet(
      QStringLiteral("QPlainTextEdit { background: transparent; border: none; color: %1; }")
          .arg(colorFromHex(shape->color).name()));
  // The geometry is set before show(), so the editor doesn't appear at the place of the previous
  // edit.
  positionTextEditor();
  m_textEditor->show();
  m_textEditor->setFocus();
  m_textEditor->moveCursor(QTextCursor::End);
  update();
}

// Follows the same order as beginTextEdit(). The commit clears the earlier target, so only one of
// the two editing pointers is set at a time.
void EditCanvas::beginCaptionEdit(SequenceShape* badge)
{
  commitTextEdit(false);
  m_editingCaption = badge;
  m_editGeneration = m_model.revision();
  badge->editing = true;
  {
    const QSignalBlocker block(m_textEditor);
    m_textEditor->setPlainText(badge->seqText);
  }
  m_textEditor->setStyleSheet(
      QStringLiteral("QPlainTextEdit { background: transparent; border: none; color: %1; }")
          .arg(colorFromHex(badge->color).name()));
  positionTextEditor();
  m_textEditor->show();
  m_textEditor->setFocus();
  update();
}

// Converts the edited shape's position and size to widget pixels. It must run again whenever the
// text or the view changes, since the editor is a separate widget that doesn't follow the canvas
// by itself.
void EditCanvas::positionTextEditor()
{
  const double s = m_view.scale;
  if (m_editingText) {
    TextShape* t = m_editingText;
    QFont font = t->font();
    // The font follows the zoom but stays at 4 pixels or more: size 20 at scale 0.1 would give 2
    // and is raised to 4.
    font.setPixelSize(std::max(4, int(std::lround(t->fontSize * s))));
    m_textEditor->setFont(font);
    const QFontMetricsF fm(font);
    const double lineHeight = t->fontSize * 1.2 * s;
    const QStringList lines = t->text.split(QLatin1Char('\n'));
    const int lineCount = std::max<int>(1, int(lines.size()));
    const QString pre = m_textEditor->preeditText();
    // Input method text that is still being composed is not part of t->text, so the box is widened
    // for it temporarily. m_pendingTextWidth keeps the width from before the composition, with -1
    // for none, and is put back once the composition has ended.
    if (pre.isEmpty() && m_pendingTextWidth >= 0) {
      t->w = m_pendingTextWidth;
      m_pendingTextWidth = -1;
      t->relayout();
    }
    double width = std::max(0.0, (t->w - 2 * t->padX) * s);
    if (!pre.isEmpty()) {
      // The composed text belongs to the cursor's line. The clamp keeps the index in range should
      // the shape and the editor disagree on the number of lines.
      const int block = std::clamp(m_textEditor->textCursor().blockNumber(), 0, lineCount - 1);
      double maxW = t->fontSize * s;
      for (int i = 0; i < lineCount; ++i) {
        const QString line = i < lines.size() ? lines[i] : QString();
        const QString measured = i == block ? line + pre : line;
        const double w = measured.isEmpty() ? t->fontSize * s * 0.5 : fm.horizontalAdvance(measured);
        maxW = std::max(maxW, w);
      }
      // Saved only at the first step of a composition; on later steps t->w is already widened and
      // would overwrite the real width.
      if (m_pendingTextWidth < 0) m_pendingTextWidth = t->w;
      width = std::max(width, maxW);
      // Back from pixels to shape units: a line of 300 pixels at scale 2 with padX 8 needs 150 +
      // 16 = 166.
      t->w = std::max(t->w, maxW / s + 2 * t->padX);
    }
    width = std::max(width, 2 * fm.averageCharWidth());
    const double height = lineCount * lineHeight;
    // The outline is 9% of the font size but at least 3, then scaled: size 50 gives 4.5, size 20
    // gives 3.
    const double outline = t->textStyle == TextBorder ? std::max(3.0, t->fontSize * 0.09) * s : 0.0;
    m_textEditor->setOutline(outlineColorFor(t->color), outline);
    const int m = m_textEditor->outlineMargin();
    const QPointF tl = m_view.toWidget(QPointF(t->x + t->padX, t->y + t->padY));
    // Shifting by the margin and growing by twice as much leaves room for the outline while the
    // text origin stays at tl.
    m_textEditor->setGeometry(int(std::lround(tl.x())) - m, int(std::lround(tl.y())) - m,
                              int(std::ceil(width)) + 2 * m + 2, int(std::ceil(height)) + 2 * m + 2);
  } else if (m_editingCaption) {
    SequenceShape* b = m_editingCaption;
    // The editor is shared, so an outline left from a bordered text shape is removed here.
    m_textEditor->setOutline(Qt::black, 0);
    QFont font;
    font.setPixelSize(std::max(4, int(std::lround(b->fontSize * s))));
    m_textEditor->setFont(font);
    const QFontMetricsF fm(font);
    const double width =
        std::max(120.0, fm.horizontalAdvance(b->seqText + m_textEditor->preeditText()) + 24.0);
    const double height = fm.height() + 4;
    // The caption is anchored at its baseline; subtracting the ascent gives the editor's top edge.
    const QPointF a = m_view.toWidget(QPointF(b->textX(), b->textBaselineY()));
    m_textEditor->setGeometry(int(a.x()), int(a.y() - fm.ascent()), int(std::ceil(width)),
                              int(std::ceil(height)));
  }
}

void EditCanvas::onEditorTextChanged()
{
  // relayout() runs before the editor is placed because positionTextEditor() reads the shape's
  // width. If the revision has moved on, the shape is left untouched.
  if (m_editingText && m_editGeneration == m_model.revision()) {
    m_editingText->text = m_textEditor->toPlainText();
    m_editingText->relayout();
    positionTextEditor();
  } else if (m_editingCaption && m_editGeneration == m_model.revision()) {
    // Captions hold a single line, so pasted line breaks are dropped and the lines are joined:
    // "a", break, "b" becomes "ab".
    m_editingCaption->seqText = m_textEditor->toPlainText().remove(QLatin1Char('\n'));
    positionTextEditor();
  }
  update();
}

// Ends an edit without following the shape pointers, which may be stale once the model has changed
// underneath.
void EditCanvas::abandonTextEdit()
{
  m_editingText = nullptr;
  m_editingCaption = nullptr;
  m_pendingTextWidth = -1;
  m_textEditor->hide();
}

// Writes the editor's text back and records an undo step. keepSelection matters only for a text
// shape that is kept.
void EditCanvas::commitTextEdit(bool keepSelection)
{
  if (!isEditingText()) return;
  if (m_model.revision() != m_editGeneration) {
    abandonTextEdit();
    return;
  }
  if (TextShape* t = m_editingText) {
    // Cleared before hide(), which can move the focus, so a nested call would find no edit and
    // return.
    m_editingText = nullptr;
    // A composition cut short here never reaches the restore in positionTextEditor(), so the
    // original width is put back before the layout is redone.
    if (m_pendingTextWidth >= 0) {
      t->w = m_pendingTextWidth;
      m_pendingTextWidth = -1;
    }
    t->editing = false;
    t->text = m_textEditor->toPlainText();
    t->relayout();
    m_textEditor->hide();
    // Text made only of whitespace would leave a shape nobody can see, so the shape is removed.
    if (t->text.trimmed().isEmpty()) {
      m_model.removeShape(t);
    } else {
      if (!keepSelection) m_model.clearSelection();
      m_model.pushSnapshot();
    }
  } else if (SequenceShape* b = m_editingCaption) {
    m_editingCaption = nullptr;
    b->editing = false;
    b->seqText = m_textEditor->toPlainText().remove(QLatin1Char('\n'));
    m_textEditor->hide();
    m_model.pushSnapshot();
  }
  emit historyChanged();
  update();
}

void EditCanvas::syncTextEditor()
{
  if (isEditingText()) positionTextEditor();
}

bool EditCanvas::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == m_textEditor && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool ctrl = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    // Escape commits as well; it does not discard the text. Plain Enter ends a caption but adds a
    // line to a text shape, which needs Ctrl or Meta with Enter to finish.
    if (key->key() == Qt::Key_Escape || (enter && m_editingCaption) ||
        (enter && ctrl && m_editingText)) {
      commitTextEdit(false);
      setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ---- snap lines ----

void EditCanvas::ensureSnapLines()
{
  // Recognition is started only for the freehand smart marker, and m_ocrPending allows one request
  // at a time.
  if (!m_model.smartMarker() || m_model.tool() != ToolMarker ||
      m_model.markerMode() != MarkerFreehand || m_document.image.isNull() || m_ocrPending)
    return;
  // The cache key changes when the image's pixels are modified, so an equal key means m_snapRects
  // still fits the image.
  const qint64 key = m_document.image.cacheKey();
  if (key == m_snapImageKey) return;
  m_ocrPending = true;
  ocr::OcrService::instance().recognize(
      m_document.image.copy(), this, [this, key](const ocr::OcrResult& result) {
        // Reset before the failure check. As m_snapImageKey is not updated on failure, a later
        // call can try again.
        m_ocrPending = false;
        if (!result.ok) return;
        m_snapRects.clear();
        for (const ocr::OcrLine& line : result.lines)
          if (!line.text.trimmed().isEmpty()) m_snapRects.append(QRectF(line.box));
        m_snapImageKey = key;
        // The image was replaced or edited during recognition, so these rectangles are outdated.
        // The stored key differs from the current one, which lets this call start a new request.
        if (!m_document.image.isNull() && m_document.image.cacheKey() != key) ensureSnapLines();
      });
}

}  // namespace dravik::ui

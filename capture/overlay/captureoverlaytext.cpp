/*
 * Reads text out of the selected region, lets the user select and copy it, finds text lines for
 * the marker, and edits text shapes and badge captions in place. Recognition crops the selection,
 * hands the image to the shared service, and maps the answer from crop pixels back to overlay
 * coordinates; request numbers and a comparison with the current selection decide what an answer
 * may still change. Text selection is a map from line index to a start and end character, which
 * pointer handling builds and painting and copying read. Both kinds of editing share one inline
 * field, so starting an edit first commits the open one. The editor's revision, stored at the
 * start, tells the commit whether its shape pointer may still be used.
 */
#include "capture/overlay/captureoverlay.h"

#include "annotation/annotationrender.h"
#include "annotation/sequenceshape.h"
#include "annotation/shapecolors.h"
#include "annotation/textshape.h"
#include "ocr/ocrengine.h"
#include "ocr/ocrpanel.h"
#include "ocr/ocrservice.h"
#include "ui/kit/clipboard.h"
#include "ui/kit/outlinedtextedit.h"

#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcOverlay)

namespace dravik::ui {

namespace {

// Converts the service's result to the overlay's own answer type, which both apply methods take;
// boxes stay in crop pixels here.
OcrAnswer toAnswer(const ocr::OcrResult& r)
{
  OcrAnswer a;
  a.ok = r.ok;
  a.error = r.error;
  for (const ocr::OcrLine& line : r.lines) a.lines.append({line.box, line.text});
  return a;
}

}  // namespace

// ---- text recognition ----

void CaptureOverlay::runOcr()
{
  // The same region is being read already; another region takes the place of the one waiting.
  if (m_ocrBusy && m_selection == m_ocrRect) return;
  if (!(m_selection.width() > 10 && m_selection.height() > 10)) {
    showToast(tr("请先拖拽选定识别区域"));
    return;
  }
  if (!ocr::OcrEngine::isAvailable()) {
    showToast(ocr::OcrEngine::missingModelsText());
    return;
  }
  commitInlineText();
  leaveOcrMode();
  m_editor.setTool(ToolNone);
  m_editor.clearSelection();
  syncToolbars();
  layoutPanels();
  showToast(tr("正在识别..."));
  // The callback works with this copy, because m_selection can change before the answer arrives.
  const QRectF rect = m_selection;
  const QImage crop = renderAnnotatedCrop(m_screenImage, rect, nullptr);
  // Crop pixels per overlay unit: a selection 400 wide that yields an 800 pixel crop gives 2. The
  // fallback of 1 keeps the later divisions valid when the crop is null.
  const double scale = rect.width() > 0 && !crop.isNull() ? crop.width() / rect.width() : 1.0;
  // Busy state and region are set before the request goes out, so a repeated call for the same
  // region returns at the top.
  m_ocrBusy = true;
  m_ocrRect = rect;
  const quint64 generation = ++m_ocrGeneration;
  ocr::OcrService::Options options;
  options.replaces = QStringLiteral("text");
  ocr::OcrService::instance().recognize(
      crop, this,
      [this, rect, scale, generation](const ocr::OcrResult& r) {
        // An answer about another region, or a screenshot replaced meanwhile, describes text
        // that is no longer asked for; the busy state waits for the newest request's answer.
        if (generation != m_ocrGeneration) return;
        applyOcrResult(rect, scale, toAnswer(r));
      },
      options);
}

// Turns text mode on if the answer is still wanted. The busy flag is cleared before the checks, so
// a failed, outdated or empty answer still lets the same region be read again.
void CaptureOverlay::applyOcrResult(const QRectF& rect, double scale, const OcrAnswer& answer)
{
  m_ocrBusy = false;
  if (!answer.ok) {
    qCWarning(lcOverlay).noquote() << QStringLiteral("OCR 失败：") + answer.error;
    showToast(tr("文字识别失败，请重试"));
    return;
  }
  // The user moved on while recognition ran: another rectangle, a tool, typing, a scrolling
  // capture or a recording region. Turning text mode on now would take over their work.
  if (m_selection != rect || m_editor.tool() != ToolNone || inlineEditing() ||
      m_longCaptureActive || m_recordSelecting)
    return;
  QList<OverlayTextLine> lines;
  QStringList texts;
  // Blank lines are dropped from both lists together, so an index means the same line in the panel
  // and in m_ocrLines.
  for (const auto& [b, text] : answer.lines) {
    if (text.trimmed().isEmpty()) continue;
    // With a scale of 2 and a region starting at x = 50, a box at crop x = 100 lands at overlay x
    // = 100.
    const QRectF box(rect.x() + b.x() / scale, rect.y() + b.y() / scale, b.width() / scale,
                     b.height() / scale);
    // The box is widened by 2 on the left and right; ocrCharEdges takes the same 2 off again
    // before it places characters.
    lines.append({box.adjusted(-2, -1, 2, 1), text});
    texts.append(text);
  }
  if (lines.isEmpty()) {
    showToast(tr("未识别到文字，请重试"));
    return;
  }
  m_toast.clear();
  m_ocrLines = lines;
  m_ocrSelection.clear();
  m_ocrHoverLine = -1;
  m_ocrMode = true;
  m_ocrPanel->setLines(texts);
  layoutPanels();
  refreshCursor(m_lastPointer);
  update();
}

// Safe to call repeatedly: with the mode off and no lines held it returns at once. It does not
// cancel a running recognition, whose answer is still judged by applyOcrResult.
void CaptureOverlay::leaveOcrMode()
{
  if (!m_ocrMode && m_ocrLines.isEmpty()) return;
  m_ocrMode = false;
  m_ocrLines.clear();
  m_ocrSelection.clear();
  m_ocrPressed = false;
  m_ocrDragging = false;
  m_ocrSelectionFromPanel = false;
  m_ocrHoverLine = -1;
  m_ocrPanel->hide();
  m_ocrPanel->setLines({});
  updateToolGuideBubble();
  refreshCursor(m_lastPointer);
  update();
}

void CaptureOverlay::copyOcrText()
{
  if (!m_ocrMode || m_ocrLines.isEmpty()) return;
  QStringList parts;
  // An empty selection means all lines are copied. Otherwise the map's key order gives the lines
  // by ascending index, whatever order they were selected in.
  if (m_ocrSelection.isEmpty()) {
    for (const OverlayTextLine& line : std::as_const(m_ocrLines)) parts.append(line.text);
  } else {
    for (auto it = m_ocrSelection.cbegin(); it != m_ocrSelection.cend(); ++it) {
      // The range end is exclusive: {2, 5} in "abcdefg" copies "cde".
      if (it.key() >= 0 && it.key() < m_ocrLines.size())
        parts.append(
            m_ocrLines[it.key()].text.mid(it.value().first, it.value().second - it.value().first));
    }
  }
  if (!copyTextToClipboard(parts.join(QLatin1Char('\n')))) {
    showToast(tr("无法写入剪贴板，请再试一次"));
    return;
  }
  showToast(m_ocrSelection.isEmpty() ? tr("已复制全部文字") : tr("已复制所选文字"));
}

QRectF CaptureOverlay::ocrLineRect(int i) const
{
  return i >= 0 && i < m_ocrLines.size() ? m_ocrLines[i].box : QRectF();
}

QString CaptureOverlay::ocrLineText(int i) const
{
  return i >= 0 && i < m_ocrLines.size() ? m_ocrLines[i].text : QString();
}

// Here k is a boundary between characters, not a character: 0 is the left end and the text length
// is the right end. Values outside are clamped, and an unknown line gives 0.
double CaptureOverlay::ocrCharX(int line, int k) const
{
  const QList<double> edges = ocrCharEdges(line);
  if (edges.isEmpty()) return 0;
  return edges[std::clamp(k, 0, int(edges.size()) - 1)];
}

// Estimates where characters sit, since an answer holds only a box per line. Advances in the
// overlay's font are scaled to fill the box, so only their proportions matter. A text of n
// characters gives n + 1 edges: advances 10 and 30 in an inner width of 80 starting at 100 give
// 100, 120 and 180. An invalid index gives an empty list.
QList<double> CaptureOverlay::ocrCharEdges(int i) const
{
  if (i < 0 || i >= m_ocrLines.size()) return {};
  const OverlayTextLine& line = m_ocrLines[i];
  const QRectF inner = line.box.adjusted(2, 0, -2, 0);
  QFont f = font();
  f.setPixelSize(std::max(8, int(std::lround(0.8 * line.box.height()))));
  const QFontMetricsF fm(f);
  QList<double> widths;
  double total = 0;
  // Steps through UTF-16 units, so edge indexes match the offsets used to cut the text in
  // copyOcrText.
  for (const QChar ch : line.text) {
    // The minimum keeps zero-width characters from sharing an edge and keeps the total above zero
    // for non-empty text.
    const double w = std::max(0.2, fm.horizontalAdvance(ch));
    widths.append(w);
    total += w;
  }
  QList<double> edges{inner.left()};
  double sum = 0;
  for (double w : widths) {
    sum += w;
    edges.append(total > 0 ? inner.left() + inner.width() * (sum / total) : inner.right());
  }
  return edges;
}

// Strict hit test that returns -1 outside the boxes. Where boxes overlap the smallest wins, so a
// short line inside a larger box can still be reached.
int CaptureOverlay::ocrLineAt(const QPointF& p) const
{
  int best = -1;
  double bestArea = 0;
  for (int i = 0; i < m_ocrLines.size(); ++i) {
    const QRectF& b = m_ocrLines[i].box;
    if (!b.contains(p)) continue;
    const double a = b.width() * b.height();
    if (best < 0 || a < bestArea) {
      best = i;
      bestArea = a;
    }
  }
  return best;
}

// Unlike ocrLineAt, this falls back to the nearest line, so a drag can run past the text. It
// returns the line and the closest character boundary, or {-1, 0} when there are no lines.
QPair<int, int> CaptureOverlay::ocrHitChar(const QPointF& p) const
{
  if (m_ocrLines.isEmpty()) return {-1, 0};
  int best = -1;
  double bestScore = 0;
  for (int i = 0; i < m_ocrLines.size(); ++i) {
    const QRectF& b = m_ocrLines[i].box;
    double score;
    if (b.contains(p)) {
      // A box under the pointer scores near minus one million and so beats lines at a distance.
      // The tiny area term only settles overlaps in favour of the smaller box.
      score = -1000000 + b.width() * b.height() * 0.000001;
    } else {
      const double dx = p.x() < b.left()    ? b.left() - p.x()
                        : p.x() > b.right() ? p.x() - b.right()
                                            : 0;
      const double dy = p.y() < b.top()      ? b.top() - p.y()
                        : p.y() > b.bottom() ? p.y() - b.bottom()
                                             : 0;
      score = dx + 3 * dy;
    }
    if (best < 0 || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  const QList<double> edges = ocrCharEdges(best);
  int k = 0;
  for (int e = 1; e < edges.size(); ++e) {
    // The strict comparison leaves a point midway between two edges with the left one.
    if (std::abs(edges[e] - p.x()) < std::abs(edges[k] - p.x())) k = e;
  }
  return {best, k};
}

QMap<int, QPair<int, int>> CaptureOverlay::ocrRangesForLines(const QList<int>& lines) const
{
  QMap<int, QPair<int, int>> map;
  for (int i : lines) {
    // Unknown indexes are skipped, and a repeated index just replaces its own entry.
    if (i >= 0 && i < m_ocrLines.size()) map.insert(i, {0, int(m_ocrLines[i].text.size())});
  }
  return map;
}

void CaptureOverlay::setOcrSelection(const QMap<int, QPair<int, int>>& map, bool notifyPanel,
                                     bool scrollPanel)
{
  // Reset on every call, so code that wants the panel-origin outline must set this flag
  // afterwards.
  m_ocrSelectionFromPanel = false;
  m_ocrSelection = map;
  if (notifyPanel) m_ocrPanel->setSelection(map, scrollPanel);
  update();
}

void CaptureOverlay::selectOcrLines(const QList<int>& lines, bool scrollPanel)
{
  setOcrSelection(ocrRangesForLines(lines), true, scrollPanel);
}

void CaptureOverlay::ocrPointerMove(const QPointF& p)
{
  if (!m_ocrPressed) return;
  // Movement of up to 4 units still counts as a click. Once passed, the drag stays on even if the
  // pointer returns to the press point.
  if (std::hypot(p.x() - m_ocrPressPoint.x(), p.y() - m_ocrPressPoint.y()) > 4)
    m_ocrDragging = true;
  if (!m_ocrDragging || m_ocrAnchor.first < 0) return;
  const QPair<int, int> focus = ocrHitChar(p);
  // The map is rebuilt from the base on each move rather than extended, so pulling the pointer
  // back also shrinks the selection.
  QMap<int, QPair<int, int>> map =
      m_ocrAdditive ? m_ocrBaseSelection : QMap<int, QPair<int, int>>();
  if (focus.first >= 0) {
    const QPair<int, int> first = std::min(m_ocrAnchor, focus);
    const QPair<int, int> last = std::max(m_ocrAnchor, focus);
    for (int L = first.first; L <= last.first; ++L) {
      const int start = L == first.first ? first.second : 0;
      const int end = L == last.first ? last.second : int(m_ocrLines[L].text.size());
      // Empty ranges are left out; a non-empty one replaces what the base selection held for that
      // line.
      if (end > start) map.insert(L, {start, end});
    }
  }
  setOcrSelection(map, true, false);
}

void CaptureOverlay::ocrPointerRelease()
{
  m_ocrPressed = false;
  // Without a drag, the release is a click that selects the whole line, or clears the selection
  // when it hits no line and is not additive. After a drag, the last move has already set the
  // selection.
  if (!m_ocrDragging) {
    const int line = ocrLineAt(m_ocrPressPoint);
    QMap<int, QPair<int, int>> map =
        m_ocrAdditive ? m_ocrBaseSelection : QMap<int, QPair<int, int>>();
    if (line >= 0) {
      // An additive click toggles: a line that is even partly selected is removed.
      if (m_ocrAdditive && map.contains(line))
        map.remove(line);
      else
        map.insert(line, {0, int(m_ocrLines[line].text.size())});
    }
    setOcrSelection(map, true, true);
  }
  m_ocrDragging = false;
  m_ocrAnchor.first = -1;
  update();
}

void CaptureOverlay::paintOcrLayer(QPainter& painter)
{
  painter.save();
  painter.setClipRect(m_selection.adjusted(-1, -1, 1, 1));
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor a = m_theme.accent;
  for (int i = 0; i < m_ocrLines.size(); ++i) {
    const QRectF& box = m_ocrLines[i].box;
    const auto it = m_ocrSelection.constFind(i);
    const bool selected = it != m_ocrSelection.cend() && it->second > it->first;
    if (selected) {
      const QList<double> edges = ocrCharEdges(i);
      const int n = int(edges.size());
      const double x0 = edges[std::clamp(it->first, 0, n - 1)];
      const double x1 = edges[std::clamp(it->second, 0, n - 1)];
      // The outer edges sit 2 inside the box, so a range reaching an end is padded by 2. A fully
      // selected line then fills its whole box.
      const double padStart = it->first == 0 ? 2 : 0;
      const double padEnd = it->second >= n - 1 ? 2 : 0;
      QColor fill = a;
      fill.setAlphaF(0.42f);
      painter.setPen(Qt::NoPen);
      painter.setBrush(fill);
      painter.drawRoundedRect(
          QRectF(x0 - padStart, box.top(), x1 - x0 + padStart + padEnd, box.height()), 2, 2);
    }
    if (i == m_ocrHoverLine || (selected && m_ocrSelectionFromPanel)) {
      QColor fill = a;
      // A selected line already has its fill, so only the outline is added to it here.
      fill.setAlphaF(selected ? 0.0f : 0.12f);
      painter.setPen(QPen(a, 1.6));
      painter.setBrush(fill);
      painter.drawRoundedRect(box, 3, 3);
    }
  }
  painter.restore();
}

// ---- marker snap lines ----

void CaptureOverlay::ensureSnapLines()
{
  if (m_editor.tool() != ToolMarker || m_editor.markerMode() != MarkerFreehand ||
      !m_editor.smartMarker() || !hasSelection() || m_selection.width() <= 10 ||
      m_selection.height() <= 10 || (m_snapLinesBusy && m_snapLinesPendingRect == m_selection))
    return;
  // A finished result is reused while the selection is unchanged, including a result without
  // lines.
  if (!m_snapLinesRect.isNull() && m_snapLinesRect == m_selection) return;
  if (!ocr::OcrEngine::isAvailable()) {
    showToast(ocr::OcrEngine::missingModelsText());
    return;
  }
  const QRectF rect = m_selection;
  const QImage crop = renderAnnotatedCrop(m_screenImage, rect, nullptr);
  if (crop.isNull() || rect.width() <= 0) return;
  const double scale = crop.width() / rect.width();
  m_snapLinesBusy = true;
  m_snapLinesPendingRect = rect;
  // An answer must match both numbers: the image generation rejects one from a replaced
  // screenshot, the request number one overtaken by a later request.
  const quint64 generation = m_imageGeneration;
  const quint64 request = ++m_snapLinesRequest;
  ocr::OcrService::Options options;
  options.replaces = QStringLiteral("snap lines");
  ocr::OcrService::instance().recognize(
      crop, this,
      [this, rect, scale, generation, request](const ocr::OcrResult& r) {
        // Lines of a region or screenshot left meanwhile: a newer request is on its way.
        if (generation != m_imageGeneration || request != m_snapLinesRequest) return;
        applySnapLineResult(rect, scale, toAnswer(r));
      },
      options);
}

// Stores line boxes for the marker without the padding that text mode adds. On failure the stored
// region is left alone, so a later call to ensureSnapLines can try again.
void CaptureOverlay::applySnapLineResult(const QRectF& rect, double scale, const OcrAnswer& answer)
{
  m_snapLinesBusy = false;
  if (!answer.ok) {
    qCWarning(lcOverlay).noquote() << QStringLiteral("智能整行 OCR 失败：") + answer.error;
    return;
  }
  QList<QRectF> lines;
  for (const auto& [b, text] : answer.lines) {
    if (text.trimmed().isEmpty()) continue;
    lines.append(QRectF(rect.x() + b.x() / scale, rect.y() + b.y() / scale, b.width() / scale,
                        b.height() / scale));
  }
  m_snapLines = lines;
  m_snapLinesRect = rect;
  // The selection moved on while recognition ran: these lines belong to the old one.
  if (m_selection != rect) ensureSnapLines();
}

void CaptureOverlay::syncMarkerSnap()
{
  // Stored and announced only on a real change, so repeated calls do not emit the signal again.
  if (m_settings.markerSnapText != m_editor.smartMarker()) {
    m_settings.markerSnapText = m_editor.smartMarker();
    emit markerSnapChanged(m_settings.markerSnapText);
  }
  // Also when only the marker's mode changed: a switch to freehand must fetch the lines before
  // the first stroke, or that stroke stays freehand.
  ensureSnapLines();
}

// ---- inline text editing ----

void CaptureOverlay::beginTextEdit(TextShape* shape)
{
  if (!shape) return;
  // Must come before m_editText is set: the commit reads the shared field and clears that pointer.
  // The revision is taken afterwards, so what the commit does to the editor is not mistaken for an
  // undo.
  commitInlineText();
  m_editText = shape;
  m_editRevision = m_editor.revision();
  shape->editing = true;
  shape->selected = true;
  {
    // Loading the text must not look like typing, so the field's signals are blocked meanwhile.
    const QSignalBlocker block(m_inlineField);
    m_inlineField->setPlainText(shape->text);
  }
  m_inlineField->setFont(shape->font());
  setInlineFieldColor(colorFromHex(shape->color));
  layoutInlineField();
  m_inlineField->show();
  m_inlineField->setFocus();
  m_inlineField->moveCursor(QTextCursor::End);
  scheduleRepaint();
}

void CaptureOverlay::setInlineFieldColor(const QColor& color)
{
  // A style sheet rather than the palette: the overlay's own style sheet would otherwise win.
  const QString sheet =
      QStringLiteral("QPlainTextEdit { background: transparent; border: none; color: %1; }")
          .arg(color.name());
  // Layout passes call this repeatedly; skipping an identical sheet avoids needless restyling.
  if (m_inlineField->styleSheet() != sheet) m_inlineField->setStyleSheet(sheet);
}

void CaptureOverlay::beginCaptionEdit(SequenceShape* badge)
{
  if (!badge) return;
  commitInlineText();
  m_editCaption = badge;
  m_editRevision = m_editor.revision();
  badge->editing = true;
  {
    const QSignalBlocker block(m_inlineField);
    m_inlineField->setPlainText(badge->seqText);
  }
  setInlineFieldColor(colorFromHex(badge->color));
  layoutInlineField();
  m_inlineField->show();
  m_inlineField->setFocus();
  scheduleRepaint();
}

// Copies the field into the badge and fits the field to it. It needs m_editCaption to be set,
// which layoutInlineField checks before calling.
void CaptureOverlay::layoutCaptionField()
{
  SequenceShape* badge = m_editCaption;
  // A caption is one line: line breaks that arrive by pasting are dropped as they come in, from
  // the field as well so that what it shows is what the badge will draw.
  badge->seqText = m_inlineField->toPlainText().remove(QLatin1Char('\n'));
  if (m_inlineField->toPlainText() != badge->seqText) {
    const QSignalBlocker block(m_inlineField);
    m_inlineField->setPlainText(badge->seqText);
    m_inlineField->moveCursor(QTextCursor::End);
  }
  m_inlineField->setOutline(Qt::black, 0);
  setInlineFieldColor(colorFromHex(badge->color));
  QFont f;
  f.setPixelSize(std::max(4, int(std::lround(badge->fontSize))));
  if (m_inlineField->font() != f) m_inlineField->setFont(f);
  const QFontMetricsF fm(f);
  // Composing text is not part of toPlainText, so it is added for measuring. An advance of 80
  // gives the minimum of 120, while 150 gives 174.
  const double w =
      std::max(120.0, fm.horizontalAdvance(badge->seqText + m_inlineField->preeditText()) + 24);
  // Subtracting the ascent from the baseline puts the typed text at the height given by the badge.
  m_inlineField->setGeometry(int(std::trunc(badge->textX())),
                             int(std::trunc(badge->textBaselineY() - fm.ascent())),
                             int(std::ceil(w)), int(std::ceil(fm.height() + 4)));
  m_inlineField->raise();
  scheduleRepaint();
}

// Keeps the shape and the field in step: typed text flows into the shape, then the shape's font,
// colour and position flow back to the field. A caption edit takes precedence and has its own
// layout.
void CaptureOverlay::layoutInlineField()
{
  if (m_editCaption) {
    layoutCaptionField();
    return;
  }
  TextShape* t = m_editText;
  if (!t) return;
  if (t->text != m_inlineField->toPlainText()) {
    t->text = m_inlineField->toPlainText();
    t->relayout();
  }
  const QFont f = t->font();
  if (m_inlineField->font() != f) m_inlineField->setFont(f);
  // The attribute bar can recolour the text while it is being typed.
  setInlineFieldColor(colorFromHex(t->color));
  const QFontMetricsF fm(f);
  const double lineHeight = t->fontSize * 1.2;
  const QStringList lines = t->text.split(QLatin1Char('\n'));
  const int lineCount = std::max(1, int(lines.size()));

  // While an input method composes, the shape widens to hold the composing text; the width it
  // had is kept so that the box shrinks back once the composition ends.
  const QString pre = m_inlineField->preeditText();
  if (pre.isEmpty() && m_savedWidth >= 0) {
    t->w = m_savedWidth;
    m_savedWidth = -1;
    t->relayout();
  }
  double contentWidth = std::max(0.0, t->w - 2 * t->padX);
  if (!pre.isEmpty()) {
    // Composing text is measured as part of the cursor's line; the index is clamped to the lines
    // just split from the shape's text.
    const int cursorLine = std::clamp(m_inlineField->textCursor().blockNumber(), 0, lineCount - 1);
    double widest = 0;
    for (int i = 0; i < lineCount; ++i) {
      const QString line = i == cursorLine ? lines.value(i) + pre : lines.value(i);
      // An empty line still counts as half the font size.
      widest = std::max(widest, line.isEmpty() ? t->fontSize * 0.5 : fm.horizontalAdvance(line));
    }
    const double needed = std::max(t->fontSize, widest);
    // Saved only on the first pass of a composition, since later passes would store the widened
    // value. With w = 58, padX = 4 and a widest line of 80, w becomes 88 and 58 is put back at the
    // end.
    if (m_savedWidth < 0) m_savedWidth = t->w;
    contentWidth = std::max(contentWidth, needed);
    t->w = std::max(t->w, needed + 2 * t->padX);
  }
  // Leaves room for at least two average characters, so an empty text still has a visible field.
  const double width = std::max(contentWidth, 2 * fm.averageCharWidth());
  const double height = lineCount * lineHeight;

  // The outline is 9% of the font size but at least 3: size 20 gives 3 and size 50 gives 4.5.
  const double outline = t->textStyle == TextBorder ? std::max(3.0, t->fontSize * 0.09) : 0.0;
  m_inlineField->setOutline(outlineColorFor(t->color), outline);
  const int m = m_inlineField->outlineMargin();
  // The field grows by the outline margin on all sides and shifts back by the same amount, so the
  // text stays at the shape's padding. Sizes are rounded up with 2 to spare.
  m_inlineField->setGeometry(
      int(std::trunc(t->x + t->padX)) - m, int(std::trunc(t->y + t->padY)) - m,
      int(std::ceil(width)) + 2 * m + 2, int(std::ceil(height)) + 2 * m + 2);
  m_inlineField->raise();
  scheduleRepaint();
}

void CaptureOverlay::commitCaption()
{
  SequenceShape* badge = m_editCaption;
  // Cleared before the field is hidden, so a commit triggered by the loss of focus finds no
  // caption left to write.
  m_editCaption = nullptr;
  m_inlineField->hide();
  // After undo or redo the editor rebuilt its shapes; the pointer names nothing any more.
  if (m_editRevision != m_editor.revision()) return;
  badge->editing = false;
  // An empty caption is stored and the badge stays, whereas commitInlineText removes a shape left
  // without text.
  badge->seqText = m_inlineField->toPlainText().remove(QLatin1Char('\n'));
  m_editor.pushSnapshot();
  syncToolbars();
  setFocus();
  scheduleRepaint();
}

// Ends whichever edit is open and does nothing when there is none, so callers need not check. With
// keepSelected the text shape remains selected after the commit.
void CaptureOverlay::commitInlineText(bool keepSelected)
{
  if (m_editCaption) {
    commitCaption();
    return;
  }
  if (!m_editText) return;
  TextShape* shape = m_editText;
  m_editText = nullptr;
  m_inlineField->hide();
  // Taken and reset before the revision check, so a width saved for this shape cannot reach the
  // next edit even when the commit stops early.
  const double savedWidth = std::exchange(m_savedWidth, -1.0);
  if (m_editRevision != m_editor.revision()) return;
  // A commit in mid-composition drops the temporary widening before the shape is laid out and
  // recorded.
  if (savedWidth >= 0) shape->w = savedWidth;
  shape->editing = false;
  shape->text = m_inlineField->toPlainText();
  // Text made only of white space counts as empty.
  if (shape->text.trimmed().isEmpty()) {
    m_editor.removeShape(shape);
  } else {
    // Layout comes before the snapshot, so the recorded state has the final size.
    shape->relayout();
    m_editor.pushSnapshot();
    if (!keepSelected) m_editor.clearSelection();
  }
  syncToolbars();
  setFocus();
  scheduleRepaint();
}

// Drops the edit without dereferencing the shape pointers and without pushing a snapshot. The
// saved width is reset too, so the next edit starts without one.
void CaptureOverlay::cancelInlineText()
{
  if (!inlineEditing()) return;
  m_editText = nullptr;
  m_editCaption = nullptr;
  m_savedWidth = -1;
  m_inlineField->hide();
  scheduleRepaint();
}

}  // namespace dravik::ui

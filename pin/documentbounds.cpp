/*
 * Caps the sizes that copied markup asks for, so that laying it out stays affordable. It works in
 * two stages around the parser: boundHtmlSpans rewrites table spans in the HTML text, and
 * boundDocumentGeometry then lowers the sizes stored in the parsed document's block, character and
 * frame formats. The helpers report whether they changed anything, and only changed formats are
 * written back.
 */
#include "pin/documentbounds.h"

#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace dravik {

namespace {

// The caps are independent of each other, and lengths are in logical pixels. Widths have no
// constant here, because they are limited by the card's width that the caller passes.
constexpr int kMaxSpan = 64;
constexpr double kMaxHeight = 6000;  // the tallest card
constexpr double kMaxSpacing = 64;   // margins, paddings, borders, indents
constexpr double kMaxFontPixels = 200;
constexpr double kMaxFontPoints = 150;

// Clamps the double property `id` of format to [-limit, limit]; true when it changed.
bool clampProperty(QTextFormat& format, int id, double limit)
{
  // A property that is not set stays unset; writing a value would override the default that the
  // layout uses for it.
  if (!format.hasProperty(id)) return false;
  const double value = format.doubleProperty(id);
  const double bounded = std::clamp(value, -limit, limit);
  if (bounded == value) return false;
  format.setProperty(id, bounded);
  return true;
}

// Only fixed lengths are lowered. Percentages and variable lengths are worked out from the space
// available, so their raw value is not a pixel count.
bool clampLength(QTextFormat& format, int id, double limit)
{
  if (!format.hasProperty(id)) return false;
  const QTextLength length = format.lengthProperty(id);
  if (length.type() != QTextLength::FixedLength || length.rawValue() <= limit) return false;
  format.setProperty(id, QTextLength(QTextLength::FixedLength, limit));
  return true;
}

bool boundFrameFormat(QTextFormat& f, double maxWidth)
{
  bool changed = clampLength(f, QTextFormat::FrameWidth, maxWidth);
  // The |= form runs every clamp; a short-circuiting || would skip the remaining ones after the
  // first change.
  changed |= clampLength(f, QTextFormat::FrameHeight, kMaxHeight);
  for (int id : {QTextFormat::FrameBorder, QTextFormat::FrameMargin, QTextFormat::FramePadding,
                 QTextFormat::FrameTopMargin, QTextFormat::FrameBottomMargin,
                 QTextFormat::FrameLeftMargin, QTextFormat::FrameRightMargin,
                 QTextFormat::TableCellSpacing, QTextFormat::TableCellPadding})
    changed |= clampProperty(f, id, kMaxSpacing);
  return changed;
}

// Walks the frame tree from the given frame downwards. Tables are frames too, but their column
// widths are a separate list and need their own pass.
void boundFrames(QTextFrame* frame, double maxWidth)
{
  QTextFrameFormat format = frame->frameFormat();
  bool changed = boundFrameFormat(format, maxWidth);
  if (auto* table = qobject_cast<QTextTable*>(frame)) {
    // Taken from the format clamped above, so one setFormat call writes both the frame limits and
    // the column widths.
    QTextTableFormat tableFormat = format.toTableFormat();
    QList<QTextLength> columns = tableFormat.columnWidthConstraints();
    for (QTextLength& c : columns) {
      if (c.type() == QTextLength::FixedLength && c.rawValue() > maxWidth) {
        c = QTextLength(QTextLength::FixedLength, maxWidth);
        changed = true;
      }
    }
    if (changed) {
      tableFormat.setColumnWidthConstraints(columns);
      table->setFormat(tableFormat);
    }
  } else if (changed) {
    frame->setFrameFormat(format);
  }
  for (QTextFrame* child : frame->childFrames()) boundFrames(child, maxWidth);
}

}  // namespace

// Replaces just the digits and copies everything around them, quotes included: colspan="1000"
// becomes colspan="64". The result is never longer than the input.
QString boundHtmlSpans(const QString& html)
{
  static const QRegularExpression span(
      QStringLiteral("\\b(colspan|rowspan)(\\s*=\\s*[\"']?\\s*)(\\d+)"),
      QRegularExpression::CaseInsensitiveOption);
  QString out;
  qsizetype from = 0;
  QRegularExpressionMatchIterator it = span.globalMatch(html);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    const QString digits = m.captured(3);
    // Three digits or more count as too large without being converted, so a number too long for an
    // int cannot slip through as 0.
    if (digits.size() < 3 && digits.toInt() <= kMaxSpan) continue;
    if (out.isEmpty()) out.reserve(html.size());
    out += QStringView(html).mid(from, m.capturedStart(3) - from);
    out += QString::number(kMaxSpan);
    from = m.capturedEnd(3);
  }
  // Still 0 when nothing was replaced, as a match's digits can never end at position 0; the input
  // is then returned as it is.
  if (from == 0) return html;
  out += QStringView(html).mid(from);
  return out;
}

void boundDocumentGeometry(QTextDocument* document, double maxWidth)
{
  if (!document) return;
  // At least 1, because std::clamp needs its lower bound, here the negated limit, not to exceed
  // the upper one.
  const double width = std::max(1.0, maxWidth);
  // Gathered first and applied after: changing a format merges and splits the fragments
  // being walked.
  QList<QPair<QPair<int, int>, QTextCharFormat>> chars;
  QList<QPair<int, QTextBlockFormat>> blocks;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    QTextBlockFormat blockFormat = block.blockFormat();
    bool blockChanged = false;
    // These may reach 4 * 64 = 256, in either direction: a margin of -1000 becomes -256.
    for (int id : {QTextFormat::BlockLeftMargin, QTextFormat::BlockRightMargin,
                   QTextFormat::BlockTopMargin, QTextFormat::BlockBottomMargin,
                   QTextFormat::TextIndent, QTextFormat::LineHeight})
      blockChanged |= clampProperty(blockFormat, id, kMaxSpacing * 4);
    // Counted in indent steps and not in pixels, so it has a cap of its own.
    if (blockFormat.indent() > 8) {
      blockFormat.setIndent(8);
      blockChanged = true;
    }
    if (blockChanged) blocks.append({block.position(), blockFormat});
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      QTextCharFormat format = fragment.charFormat();
      bool changed = clampProperty(format, QTextFormat::FontPixelSize, kMaxFontPixels);
      changed |= clampProperty(format, QTextFormat::FontPointSize, kMaxFontPoints);
      changed |= clampProperty(format, QTextFormat::FontLetterSpacing, 400);
      changed |= clampProperty(format, QTextFormat::FontWordSpacing, kMaxSpacing);
      // Table cells keep their padding in a character format, which is why it is handled here and
      // not with the frames.
      for (int id : {QTextFormat::TableCellTopPadding, QTextFormat::TableCellBottomPadding,
                     QTextFormat::TableCellLeftPadding, QTextFormat::TableCellRightPadding})
        changed |= clampProperty(format, id, kMaxSpacing);
      if (format.isImageFormat()) {
        // Width and height are capped separately, so an extreme image may lose its proportions.
        changed |= clampProperty(format, QTextFormat::ImageWidth, width);
        changed |= clampProperty(format, QTextFormat::ImageHeight, kMaxHeight);
      }
      if (changed) chars.append({{fragment.position(), fragment.length()}, format});
    }
  }
  QTextCursor cursor(document);
  // Format changes insert and remove no characters, so the positions gathered above stay valid
  // through both loops.
  for (const auto& [position, format] : blocks) {
    cursor.setPosition(position);
    cursor.setBlockFormat(format);
  }
  for (const auto& [range, format] : chars) {
    cursor.setPosition(range.first);
    // Selects exactly the gathered range. setCharFormat replaces the whole format, which loses
    // nothing because the stored one began as a full copy.
    cursor.setPosition(range.first + range.second, QTextCursor::KeepAnchor);
    cursor.setCharFormat(format);
  }
  boundFrames(document->rootFrame(), width);
}

}  // namespace dravik

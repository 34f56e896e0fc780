/*
 * Strokes glyph outlines beneath the text of a plain-text editor. Setting an outline also widens
 * the document margin to make room for it, and each paint walks the laid-out blocks, strokes their
 * glyphs, then lets QPlainTextEdit draw the text over the strokes. Input-method changes are
 * announced once the base class has applied them.
 */
#include "ui/kit/outlinedtextedit.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>

namespace dravik::ui {

OutlinedTextEdit::OutlinedTextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void OutlinedTextEdit::setOutline(const QColor& color, double width)
{
  const double w = std::max(0.0, width);
  if (color == m_outlineColor && w == m_outlineWidth) return;
  m_outlineColor = color;
  m_outlineWidth = w;
  document()->setDocumentMargin(outlineMargin());
  viewport()->update();
}

int OutlinedTextEdit::outlineMargin() const
{
  // The stroke is centred on the glyph's edge, so only half of it lies outside: width 3 needs
  // ceil(1.5) + 1 = 3 pixels.
  if (m_outlineWidth <= 0) return 0;
  return int(std::ceil(m_outlineWidth / 2)) + 1;
}

QString OutlinedTextEdit::preeditText() const
{
  const QTextLayout* layout = textCursor().block().layout();
  return layout ? layout->preeditAreaText() : QString();
}

void OutlinedTextEdit::paintEvent(QPaintEvent* event)
{
  if (m_outlineWidth > 0) {
    // This painter must end with the block, before the base class opens its own on the same
    // viewport.
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_outlineColor, m_outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF offset = contentOffset();
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
      if (!block.layout() || !block.isVisible()) continue;
      const QRectF r = blockBoundingGeometry(block).translated(offset);
      if (r.bottom() < 0 || r.top() > viewport()->height()) continue;
      const QPointF origin = r.topLeft();
      QTextLayout* layout = block.layout();
      for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        for (const QGlyphRun& run : line.glyphRuns()) {
          const QRawFont font = run.rawFont();
          const QList<quint32> indexes = run.glyphIndexes();
          const QList<QPointF> positions = run.positions();
          const qsizetype n = std::min(indexes.size(), positions.size());
          for (qsizetype j = 0; j < n; ++j) {
            QPainterPath path = font.pathForGlyph(indexes.at(j));
            if (path.isEmpty()) continue;
            // Glyph paths are relative to the glyph's own origin and positions to the block's
            // layout, so both offsets are needed.
            path.translate(origin + positions.at(j));
            p.drawPath(path);
          }
        }
      }
    }
  }
  QPlainTextEdit::paintEvent(event);
}

void OutlinedTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
  // The base class runs first so that a slot calling preeditText sees the new text.
  QPlainTextEdit::inputMethodEvent(event);
  emit preeditChanged();
}

}  // namespace dravik::ui

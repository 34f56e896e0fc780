#pragma once

#include <QFont>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QString>

class QColor;
class QPainter;

namespace dravik::ui {

// The recognised text of a pinned picture and the user's selection in it. Boxes are in logical
// picture coordinates; the text is never drawn (the picture shows it), only located: each box
// spreads its characters over its width in proportion to their glyph advances.
class PinTextLayer {
 public:
  struct Line {
    QRectF box;
    QString text;
  };
  using Selection = QMap<int, QPair<int, int>>;

  void setLines(const QList<Line>& lines, const QFont& font);
  void clear();

  const QList<Line>& lines() const { return m_lines; }
  const Selection& selection() const { return m_selection; }
  bool isEmpty() const { return m_lines.isEmpty(); }

  int lineAt(const QPointF& point) const;
  QPair<int, int> hitTest(const QPointF& point);
  QList<qreal> charEdges(int line);

  void beginSelection(const QPointF& point, bool additive);
  bool extendSelection(const QPointF& point);
  void endSelection();
  bool isSelecting() const { return m_selecting; }

  bool hasSelection() const;
  void selectAll();
  void clearSelection();
  QString selectedText(bool allIfNone) const;

  void paintSelection(QPainter* painter, const QColor& color);
  bool paintReveal(QPainter* painter, const QColor& color, qint64 elapsedMs) const;
  qint64 revealDurationMs() const { return 70 * qint64(m_lines.size()) + 620; }

 private:
  QList<Line> m_lines;
  QList<QList<qreal>> m_edges;
  QFont m_font;
  Selection m_selection;
  bool m_selecting = false;
  bool m_dragged = false;
  bool m_additive = false;
  QPointF m_pressPoint;
  Selection m_baseSelection;
  int m_anchorLine = -1;
  int m_anchorChar = 0;
};

}  // namespace dravik::ui

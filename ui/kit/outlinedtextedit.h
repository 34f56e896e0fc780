#pragma once

#include <QColor>
#include <QPlainTextEdit>

namespace dravik::ui {

// The plain-text editor placed over an image while a text annotation is typed: it strokes an
// outline round every visible glyph (including text an input method is composing) so the
// text stays readable on any background.
class OutlinedTextEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit OutlinedTextEdit(QWidget* parent = nullptr);

  void setOutline(const QColor& color, double width);
  QColor outlineColor() const { return m_outlineColor; }
  double outlineWidth() const { return m_outlineWidth; }
  // The room the outline needs beyond the glyphs: 0 without one, else ceil(width / 2) + 1.
  int outlineMargin() const;
  // The input method's composing text in the cursor's block.
  QString preeditText() const;

 signals:
  void preeditChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  QColor m_outlineColor = Qt::black;
  double m_outlineWidth = 0.0;
};

}  // namespace dravik::ui

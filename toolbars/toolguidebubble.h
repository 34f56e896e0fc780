#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace dravik::ui {

// The blue first-use hint that points at the tool bar's expand arrow. Its owner places it and
// hides it on dismissed().
class ToolGuideBubble : public QWidget {
  Q_OBJECT
 public:
  explicit ToolGuideBubble(QWidget* parent = nullptr);

  // Stores the text and fits the bubble's height to it, word-wrapped.
  void setText(const QString& text);
  QString text() const { return m_text; }
  // x is the arrow tip's offset from the left edge; down hangs the arrow under the body.
  void setArrow(int x, bool down);
  int arrowX() const { return m_arrowX; }
  bool isArrowDown() const { return m_arrowDown; }
  int bodyHeight() const { return m_bodyHeight; }
  QRect closeRect() const;

 signals:
  void dismissed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_text;
  int m_arrowX = 182;
  bool m_arrowDown = false;
  int m_bodyHeight = 40;
};

}  // namespace dravik::ui

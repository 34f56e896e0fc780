#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

class QPainter;

namespace dravik::ui {

class ColorBoard;

// The checkerboard under translucent colours.
void paintChecker(QPainter* painter, const QRectF& rect, double cell, bool dark);

// Saturation (x) and value (y) of the colour board.
class ColorSvArea : public QWidget {
public:
  explicit ColorSvArea(ColorBoard* board);
  void setFromPos(const QPointF& pos, bool commit);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  ColorBoard* m_board;
  bool m_dragging = false;
};

// The hue rainbow of the colour board.
class ColorHueBar : public QWidget {
public:
  explicit ColorHueBar(ColorBoard* board);
  void setFromX(double x, bool commit);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  ColorBoard* m_board;
  bool m_dragging = false;
};

// The opacity ramp of the colour board; 5 % is the least opacity it gives.
class ColorAlphaBar : public QWidget {
public:
  ColorAlphaBar(ColorBoard* board, int width);
  void setFromX(double x, bool commit);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  ColorBoard* m_board;
  bool m_dragging = false;
};

// Before and after colours side by side.
class ColorPreview : public QWidget {
public:
  explicit ColorPreview(QWidget* parent);
  void setColors(const QColor& before, const QColor& after);
  void setDark(bool dark) { m_dark = dark; }
  QColor before() const { return m_before; }
  QColor after() const { return m_after; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  bool m_dark = false;
  QColor m_before = Qt::white;
  QColor m_after = Qt::white;
};

// The pipette button of the colour board.
class EyedropperButton : public QAbstractButton {
public:
  explicit EyedropperButton(QWidget* parent);
  void setColors(const QColor& icon, const QColor& normal, const QColor& hover);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QColor m_iconColor = Qt::black;
  QColor m_normalColor = QColor(0, 0, 0, 12);
  QColor m_hoverColor = QColor(0, 0, 0, 24);
};

}  // namespace dravik::ui

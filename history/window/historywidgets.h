#pragma once

// The small widgets the history window is built from: the floating batch bar and its
// separators, the drag handle, an eliding label, flat header bars and panels, the inset card,
// the recognised-text box with its corner badge, sidebar entries, the timeline rail and the
// viewer's tag chips. Each paints from its own copy of the window's theme.

#include "ui/kit/iconref.h"
#include "ui/kit/theme.h"
#include "ui/kit/windowdragbar.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QWidget>

#include <functional>

namespace dravik::ui {

class BatchPill : public QWidget {
 public:
  BatchPill(const Theme& theme, QWidget* parent);
  void setTheme(const Theme& theme);
  void reposition();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Theme m_theme;
};

class PillSep : public QWidget {
 public:
  PillSep(const QColor& color, QWidget* parent);
  void setFill(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_color;
};

// A grip pill: the first move of more than 6 pixels after a press starts one drag.
class DragPill : public QWidget {
 public:
  DragPill(const QString& text, const Theme& theme, QWidget* parent);
  void setTheme(const Theme& theme);
  std::function<void()> onDrag;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_text;
  Theme m_theme;
  QPoint m_pressPos;
  bool m_pressed = false;
};

// The search box: never narrower than its hint needs beside its icons, whatever the style sheet
// pads it with, and up to a comfortable width beyond that.
class SearchEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
};

class ElidedLabel : public QLabel {
 public:
  explicit ElidedLabel(QWidget* parent = nullptr);
  void setColor(const QColor& color);
  void setElideMode(Qt::TextElideMode mode);
  void setClickable(bool clickable);
  bool isClickable() const { return m_clickable; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  std::function<void()> onClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_color;
  bool m_clickable = false;
  Qt::TextElideMode m_elide = Qt::ElideRight;
};

class FlatBar : public WindowDragBar {
 public:
  FlatBar(const QColor& fill, QWidget* parent);
  void setFill(const QColor& fill);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_fill;
};

class FlatPanel : public QWidget {
 public:
  // side 1 draws the line along the right edge, anything else along the left.
  FlatPanel(const QColor& fill, const QColor& line, int side, QWidget* parent);
  void setColors(const QColor& fill, const QColor& line);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_fill, m_line;
  int m_side;
};

class InsetCard : public QWidget {
 public:
  InsetCard(const Theme& theme, QWidget* parent);
  void setTheme(const Theme& theme);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Theme m_theme;
};

class OcrTextEdit : public QPlainTextEdit {
 public:
  explicit OcrTextEdit(QWidget* parent = nullptr);
  QLabel* badge() const { return m_badge; }
  void placeBadge();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* m_badge;
};

class SideItem : public QAbstractButton {
 public:
  SideItem(const QString& text, const Theme& theme, QWidget* parent);
  void setTheme(const Theme& theme);
  void setCount(int count);
  void setIcon(const QString& key);
  int count() const { return m_count; }
  // The width that shows the label whole, in the heavier checked weight, beside its count.
  int fullWidth() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Theme m_theme;
  int m_count = 0;
  QString m_icon;
};

// Marks of the date groups along the grid's right edge; widens to show labels under the pointer.
class TimelineRail : public QWidget {
 public:
  struct Mark {
    double position = 0;
    QString label;
  };
  TimelineRail(const Theme& theme, QWidget* parent);
  void setTheme(const Theme& theme);
  void setMarks(const QList<Mark>& marks);
  const QList<Mark>& marks() const { return m_marks; }
  void setCurrent(int index);
  int current() const { return m_current; }
  void reposition();
  void place() { reposition(); }
  double markY(int i) const;
  int indexAt(double y) const;
  std::function<void(int)> onPick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Theme m_theme;
  QList<Mark> m_marks;
  int m_current = 0;
  int m_hovered = -1;
  bool m_hover = false;
  bool m_pressed = false;
  int m_lastReported = -1;
};

// A removable tag of the viewer: clicking it removes the tag from the record.
class TagChip : public QToolButton {
 public:
  TagChip(const QString& tag, const Theme& theme, QWidget* parent);
  void setTheme(const Theme& theme);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Theme m_theme;
};

// Empties a layout: its widgets are hidden, detached and deleted later, its other items deleted.
// keep, when given, is only taken out of the layout.
void clearLayoutItems(QLayout* layout, QWidget* keep = nullptr);

// 32 pixels at 96 DPI, scaled with the widget's logical DPI.
int iconSizeForDpi(QWidget* widget);

}  // namespace dravik::ui

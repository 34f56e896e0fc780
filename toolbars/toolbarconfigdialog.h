#pragma once

#include "ui/kit/theme.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class QPushButton;

namespace dravik::ui {

class ToolbarLayoutEditor;

// A sheet over its parent with a draggable card that holds a toolbar layout editor. Every change
// is passed on at once; cancel reports the layout the sheet was opened with.
class ToolbarConfigDialog : public QWidget {
  Q_OBJECT
 public:
  explicit ToolbarConfigDialog(QWidget* parent = nullptr);

  void setTheme(const Theme& theme);
  void setConfig(const QString& json);
  // The layout that cancel goes back to; also puts the card back in its centred place.
  void setRestoreConfig(const QString& json);
  void setInitialConfig(const QString& json) { setRestoreConfig(json); }

  ToolbarLayoutEditor* editor() const { return m_editor; }
  QRect cardRect() const;

 signals:
  void configChanged(QString json);
  void closeRequested();

 protected:
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void cancel();
  void relayout();
  void retranslateUi();
  QRect baseCardRect() const;
  QRect keepInside(QRect rect) const;

  Theme m_theme;
  ToolbarLayoutEditor* m_editor = nullptr;
  QPushButton* m_doneButton = nullptr;
  QPushButton* m_cancelButton = nullptr;
  QString m_restoreConfig;
  QPoint m_cardOffset;
  bool m_draggingCard = false;
  QPoint m_pressGlobal;
  QPoint m_offsetAtPress;
};

}  // namespace dravik::ui

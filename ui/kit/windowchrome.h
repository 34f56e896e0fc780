#pragma once

#include "ui/kit/theme.h"

#include <QList>
#include <QObject>
#include <QRegion>

class QWidget;

namespace dravik::ui {

class WindowBorder;
class WindowButtons;
class WindowResizeGrip;

// Keeps a frameless window's border, window buttons and resize edges in place and on top of
// the window's other children. It is the window's child and lives as long as the window.
class WindowChrome : public QObject {
 public:
  // How deep the invisible resize edges reach into the window.
  static constexpr int ResizeEdge = 5;
  // The radius of the window's rounded corners while it is neither maximised nor full screen.
  static constexpr int CornerRadius = 8;

  // The object name of a child that covers the whole window and stays above the chrome.
  static constexpr char CoverName[] = "dialogSheet";

  WindowChrome(QWidget* window, const Theme& theme, int titleBarHeight, bool withButtons);

  // The chrome with window buttons, for a window that already has Qt::FramelessWindowHint.
  static WindowChrome* install(QWidget* window, const Theme& theme, int titleBarHeight);

  void setTheme(const Theme& theme);
  void relayout();
  // The shape of the window at `size`: a rounded rectangle, or the whole rectangle when
  // maximised (corners against the screen edge stay square).
  static QRegion shapeFor(const QSize& size, bool rounded);

  QWidget* window() const { return m_window; }
  // Whether the window's corners are cut anti-aliased through a compositor (decided when the
  // chrome is installed, before the native window exists) rather than only by the shape.
  bool translucentCorners() const { return !m_corners.isEmpty(); }
  WindowBorder* border() const { return m_border; }
  WindowButtons* buttons() const { return m_buttons; }
  int titleBarHeight() const { return m_titleBarHeight; }
  const QList<WindowResizeGrip*>& resizeGrips() const { return m_grips; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void scheduleRaise();
  void raiseChrome();

  QWidget* m_window;
  WindowBorder* m_border = nullptr;
  WindowButtons* m_buttons = nullptr;
  int m_titleBarHeight;
  QList<WindowResizeGrip*> m_grips;
  QList<QWidget*> m_corners;
};

}  // namespace dravik::ui

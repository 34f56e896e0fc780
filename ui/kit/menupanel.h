#pragma once

#include "ui/kit/iconref.h"
#include "ui/kit/theme.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>

namespace dravik::ui {

// The kit's painted drop-down and context menu: a rounded panel with a soft shadow, 32-pixel
// rows with optional icon, check mark and right-aligned shortcut, section headings and
// separators. Hosted inside its owner window, or, without an owner, a top-level pop-up.
// Mouse only: it never takes focus, Escape closes it, a row's action runs on release.
class MenuPanel : public QWidget {
  Q_OBJECT

 public:
  struct Item {
    IconRef icon;
    QString text;
    QString shortcut;
    bool separatorBefore = false;
    std::function<void()> action;
    bool checked = false;
    bool danger = false;
    QString section;
    QString id;
    bool disabled = false;
  };

  struct Header {
    QString text;
    QRectF rect;
  };

  struct RowLayout {
    QList<QRectF> rows;
    QList<bool> separators;
    QList<Header> headers;
  };

  MenuPanel(const Theme& theme, QWidget* owner = nullptr);

  void setItems(const QList<Item>& items);
  const QList<Item>& items() const { return m_items; }
  void setTheme(const Theme& theme);

  // Opens under anchor (align 1: right edges line up, else left edges) or closes when open.
  void toggle(QWidget* anchor, int align = 0);
  // Opens at a global point, below it or above it.
  void popup(const QPoint& globalPos, bool above = false);
  void dismiss();

  // Geometry of the content, computed from the items.
  int contentWidth() const;
  int contentHeight() const;
  int preferredWidth() const { return contentWidth(); }
  QRectF panelRect() const;
  QRectF cardRect() const { return panelRect(); }
  RowLayout layoutRows() const;
  int rowAt(const QPointF& point) const;
  bool hasIcons() const;

  // Where the panel goes in hosted mode and in pop-up mode: the widget's top-left corner
  // (including the 16-pixel shadow margin), for the content size w x h.
  static QPoint placeInArea(int left, int right, int top, int bottom, int align, bool above,
                            const QSize& hostSize, const QSize& content);
  static QPoint popupPosition(const QPoint& point, bool above, const QRect& area,
                              const QSize& content);

  bool isPopupMode() const { return m_popupMode; }
  int hoveredRow() const { return m_hoveredRow; }
  QWidget* anchor() const { return m_anchor; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void openBelow(QWidget* anchor, int align);
  void popupAt(const QPoint& point, bool above);
  void placeInHost(int left, int right, int top, int bottom, int align, bool above);
  void showNow();
  bool isJustOpened() const;

  Theme m_theme;
  QWidget* m_host;
  QPointer<QWidget> m_anchor;
  QList<Item> m_items;
  int m_hoveredRow = -1;
  bool m_appFilterInstalled = false;
  bool m_showing = false;
  qint64 m_openedAtMs = 0;
  bool m_popupMode = false;
  qint64 m_reopenGuardUntilMs = 0;
};

}  // namespace dravik::ui

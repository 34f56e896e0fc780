#pragma once

#include "pin/pintextlayer.h"
#include "ui/kit/menupanel.h"
#include "ui/kit/theme.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <functional>

class QTimer;
class QWindow;

namespace dravik::ocr {
struct OcrResult;
}

namespace dravik::ui {

class MenuPanel;

// One picture floating on the desktop: frameless, always on top, with a 14-pixel margin on
// every side for its drop shadow. It zooms about the pointer, fades, locks, lets the mouse pass
// through, and after text recognition lets the user select the recognised text. It never closes
// itself: every close is a request to its owner.
class PinWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMargin = 14;

  PinWindow(const QImage& image, const QRect& geometry, double opacity, bool clickThrough,
            QWidget* parent = nullptr);
  ~PinWindow() override;

  void setShadow(bool on);
  void setRounded(bool on);
  void setBorder(bool on);
  void setLocked(bool on);
  void setPinOpacity(double value);
  void setZoom(double zoom, const QPointF& anchor);
  void setClickThrough(bool on);
  void setTheme(const Theme& theme);
  void setOcrAvailable(bool available);
  void setClickThroughHook(std::function<void(QWindow*, bool)> hook);
  void setHistoryKey(const QString& key);
  QString historyKey() const { return m_historyKey; }
  bool isRecognizing() const { return m_recognizing; }
  void showHint(const QString& text, int ms);
  void clearHint();

  QRect imageGlobalRect() const;
  QRectF lineRect(int index) const;
  QRectF imageRect() const;
  QRectF closeButtonRect() const;

  // Text recognition of the picture, driven by the application shell.
  void startTextRecognition();
  void cancelTextRecognition();
  void applyTextRecognition(const ocr::OcrResult& result);
  void exitTextMode();
  void selectAllText();
  void copySelectedText();

  // State, for the owner and for tests.
  const QImage& image() const { return m_image; }
  double zoom() const { return m_zoom; }
  double pinOpacity() const { return m_opacity; }
  bool hasShadow() const { return m_shadow; }
  bool isRounded() const { return m_rounded; }
  bool hasBorder() const { return m_border; }
  bool isLocked() const { return m_locked; }
  bool isClickThrough() const { return m_clickThrough; }
  bool isOcrAvailable() const { return m_ocrAvailable; }
  bool isTextMode() const { return m_textMode; }
  bool isRevealing() const { return m_revealing; }
  QString hint() const { return m_hint; }
  const PinTextLayer& textLayer() const { return m_textLayer; }
  MenuPanel* contextMenu() const;

 signals:
  void closeRequested();
  void copyRequested(const QImage& image);
  void saveRequested(const QImage& image);
  void clickThroughChanged(bool on);
  void editRequested(const QImage& image);
  void cloudRequested(const QImage& image);
  void extractTextRequested(const QImage& image);

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QList<MenuPanel::Item> contextMenuItems();
  QSizeF naturalSize() const;
  QSize windowSizeFor(double zoom) const;
  QPointF toImagePos(const QPointF& widgetPos) const;
  bool handleShortcut(QKeyEvent* event);
  void animationTick();
  void ensureAnimTimer();
  void repaintImageArea();
  void paintScan(QPainter& painter, const QRectF& r);
  void paintBadge(QPainter& painter);
  void moveBy(const QPointF& globalPos);
  void applyShape(bool composited);

  Theme m_theme;
  QPointer<MenuPanel> m_menu;
  QImage m_image;
  QPointF m_pressGlobal;
  bool m_dragging = false;
  double m_zoom = 1.0;
  double m_opacity = 1.0;
  bool m_shadow = true;
  bool m_clickThrough = false;
  bool m_locked = false;
  bool m_rounded = false;
  bool m_border = true;
  bool m_ocrAvailable = false;
  QString m_hint;
  QString m_historyKey;
  QTimer* m_hintTimer = nullptr;
  PinTextLayer m_textLayer;
  bool m_textMode = false;
  bool m_selecting = false;
  bool m_recognizing = false;
  bool m_revealing = false;
  QElapsedTimer m_animClock;
  QTimer* m_animTimer = nullptr;
  bool m_hovered = false;
  bool m_closeHovered = false;
  std::function<void(QWindow*, bool)> m_clickThroughHook;
  // When the window system refuses a system move, the pin follows the pointer itself.
  bool m_manualMove = false;
  QPoint m_moveOrigin;
  // The window's shape while no compositor blends the margin, and what it was made for.
  QRegion m_shape;
  QRectF m_shapeRect;
  double m_shapeRadius = -1;
};

}  // namespace dravik::ui

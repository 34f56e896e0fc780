#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace dravik::ui {

// Click ripples and key captions drawn live over the recorded region of a recording that is
// saved directly, so that they are recorded with the screen. A click-through, always-on-top
// window over exactly the region; it animates only while something is visible. Without a
// compositor its window is cut to what is drawn, since translucent pixels would show black.
class LiveEffectsOverlay : public QWidget {
  Q_OBJECT

 public:
  struct Ripple {
    QPointF position;  // relative to the region's top-left
    qint64 start = 0;
    int button = 1;
  };
  struct CaptionKey {
    int virtualKey = 0;
    QString text;
  };

  LiveEffectsOverlay(const QRect& region, bool clickEffects, bool keyEffects,
                     QWidget* parent = nullptr);

  void addClick(const QPointF& globalPosition, int button);
  void addKey(int virtualKey, const QString& text);
  void releaseKey(int virtualKey);
  QString captionText() const;
  const QList<Ripple>& ripples() const { return m_ripples; }
  bool isAnimating() const { return m_frameTimer.isActive(); }

  // The clock the animation runs on; tests drive it.
  void setClockForTest(std::function<qint64()> clock) { m_clock = std::move(clock); }
  void advanceFrame() { onFrame(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  qint64 now() const;
  void ensureTicking();
  void onFrame();
  bool captionAlive(qint64 t) const;
  QList<QRectF> captionCaps(const QString& text) const;
  void updateShape();

  QRect m_region;
  bool m_clickEffects = true;
  bool m_keyEffects = true;
  QList<Ripple> m_ripples;
  QSet<int> m_heldKeys;
  QList<CaptionKey> m_caption;
  qint64 m_lastKeyTime = 0;
  QElapsedTimer m_elapsed;
  std::function<qint64()> m_clock;
  QTimer m_frameTimer;
};

}  // namespace dravik::ui

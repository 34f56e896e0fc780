#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace dravik::ui {

// The welcome window's feature carousel: one picture slide at a time with its title, subtitle
// and page dots; it advances by itself and steps back or forward on a click in the left or
// right third.
class WelcomeCarousel : public QWidget {
  Q_OBJECT

 public:
  struct Slide {
    QString picture;
    QString secondPicture;  // a second animation frame; empty for a still slide
    QString title;
    QString subtitle;
  };

  static constexpr int kAdvanceMs = 3500;
  static constexpr int kFrameMs = 1600;

  explicit WelcomeCarousel(QWidget* parent = nullptr);

  void setSlides(const QList<Slide>& slides);
  const QList<Slide>& slides() const { return m_slides; }
  void goTo(int index);
  int currentIndex() const { return m_index; }
  int frame() const { return m_frame; }
  QImage imageFor(const QString& path);

  // For tests: the two timers.
  const QTimer& advanceTimer() const { return m_advanceTimer; }
  const QTimer& frameTimer() const { return m_frameTimer; }

 signals:
  void indexChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QList<Slide> m_slides;
  int m_index = 0;
  int m_frame = 0;
  QTimer m_advanceTimer;
  QTimer m_frameTimer;
  QHash<QString, QImage> m_images;
};

}  // namespace dravik::ui

#pragma once

#include "ui/kit/theme.h"

#include <QAbstractButton>

class QPropertyAnimation;

namespace dravik::ui {

// An animated on/off switch (42 x 24).
class ToggleSwitch : public QAbstractButton {
  Q_OBJECT
  Q_PROPERTY(qreal position READ position WRITE setPosition)

 public:
  explicit ToggleSwitch(QWidget* parent = nullptr);
  void setTheme(const Theme& theme);
  qreal position() const { return m_position; }
  void setPosition(qreal position);
  QSize sizeHint() const override;
  // The track colour for the current state and position.
  QColor trackColor() const;

 protected:
  void checkStateSet() override;
  void nextCheckState() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void moveToState();

  Theme m_theme;
  qreal m_position = 0;
  QPropertyAnimation* m_animation;
};

}  // namespace dravik::ui

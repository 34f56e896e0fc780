#pragma once

#include <QObject>

namespace dravik::platform {

// Whether the window system blends a window's translucent pixels with what lies beneath it, and
// word each time that changes. On X11 that takes a compositing manager, which may start or stop
// while the program runs; without one translucent pixels show black, so windows that draw a
// soft shadow in a transparent margin leave the margin out.
class ICompositorWatch : public QObject {
  Q_OBJECT
 public:
  explicit ICompositorWatch(QObject* parent = nullptr) : QObject(parent) {}
  ~ICompositorWatch() override = default;

  virtual bool isComposited() const = 0;

 signals:
  void compositedChanged(bool composited);
};

}  // namespace dravik::platform

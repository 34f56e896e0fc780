#pragma once

#include <QMetaType>
#include <QString>

namespace dravik::platform {

// One raw event of the global mouse and keyboard monitor, stamped with the host clock.
struct InputEventRecord {
  enum Kind : qint32 {
    MouseMove = 0,
    ButtonDown = 1,
    ButtonUp = 2,
    KeyDown = 3,
    KeyUp = 4,
    Wheel = 5,
  };

  // Modifier bits held at a key press.
  enum Modifier : quint8 {
    ModCtrl = 1,
    ModShift = 2,
    ModAlt = 4,
    ModMeta = 8,
  };

  qint32 kind = MouseMove;
  double time = 0.0;
  // Pointer position on the virtual desktop in device-independent pixels (also for key events).
  double x = 0.0;
  double y = 0.0;
  // Button events: 1 left, 2 right, 3 middle.
  qint32 button = 0;
  // Key events: the platform's virtual-key code.
  qint32 virtualKey = 0;
  // Wheel events: the notches turned, positive down (towards the user), negative up; 0 where
  // the monitor cannot tell. Not set for other kinds.
  qint64 value = 0;
  QString keyName;
  // Key-down only: the Qt key code and the held modifiers.
  qint32 qtKey = 0;
  quint8 modifiers = 0;
};

}  // namespace dravik::platform

Q_DECLARE_METATYPE(dravik::platform::InputEventRecord)

#pragma once

#include "core/inputeventrecord.h"

#include <QList>
#include <QObject>
#include <QString>

namespace dravik::platform {

// Watches every mouse and keyboard event of the desktop without ever consuming one. In the
// normal mode all events are kept for `stop`, and presses and releases are also reported at
// once; in the clicks-only mode nothing is kept and only clicks (and, when asked, key presses)
// are reported.
class IInputMonitor : public QObject {
  Q_OBJECT
 public:
  explicit IInputMonitor(QObject* parent = nullptr) : QObject(parent) {}
  ~IInputMonitor() override = default;

  virtual bool hasPermission() = 0;
  virtual void requestPermission() = 0;
  virtual void setClicksOnly(bool on) { Q_UNUSED(on); }
  virtual void setKeysWithClicks(bool on) { Q_UNUSED(on); }
  virtual bool start(QString* error = nullptr) = 0;
  // Ends monitoring and hands back the kept events, emptying the list.
  virtual QList<InputEventRecord> stop() = 0;
  // Hands back the events kept so far, emptying the list, while monitoring goes on: a recording
  // writes its tracks as it goes, so that a crash keeps them.
  virtual QList<InputEventRecord> takeKept() { return {}; }
  virtual bool isRunning() const = 0;

 signals:
  void eventRecorded(dravik::platform::InputEventRecord event);
};

}  // namespace dravik::platform

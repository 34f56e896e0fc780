#pragma once

#include <QObject>

namespace dravik::platform {

// Checks the signed update feed daily (when the user allows it) and on request.
class IUpdater : public QObject {
  Q_OBJECT
 public:
  explicit IUpdater(QObject* parent = nullptr) : QObject(parent) {}
  ~IUpdater() override = default;

  virtual bool isEnabled() = 0;
  virtual void checkNow() = 0;
  virtual bool automaticChecks() = 0;
  virtual void setAutomaticChecks(bool on) = 0;
  // The application forbids a shutdown while it is busy recording.
  virtual void setShutdownAllowed(bool allowed) { Q_UNUSED(allowed); }

 signals:
  // The application should quit so that an update can be applied.
  void shutdownRequested();
};

}  // namespace dravik::platform

#pragma once

#include "platform/iinputmonitor.h"

#include <memory>

namespace dravik::platform {

struct InputHookState;

// Watches the desktop's pointer and keyboard through the X RECORD extension on a thread and
// connection of its own; events are observed, never consumed. Positions are logical desktop
// coordinates; key codes use the virtual-key numbering of platform/virtualkeys.h.
class LinuxInputMonitor : public IInputMonitor {
  Q_OBJECT
 public:
  explicit LinuxInputMonitor(QObject* parent = nullptr);
  ~LinuxInputMonitor() override;

  bool hasPermission() override { return true; }
  void requestPermission() override {}
  void setClicksOnly(bool on) override;
  void setKeysWithClicks(bool on) override;
  bool start(QString* error = nullptr) override;
  QList<InputEventRecord> stop() override;
  QList<InputEventRecord> takeKept() override;
  bool isRunning() const override { return m_running; }

  // Runs one record through the filtering and keeping rules, as the monitor thread does for
  // each event. A test seam; call it only while the monitor is stopped.
  void handleRecord(const InputEventRecord& record);

 private:
  std::unique_ptr<InputHookState> m_state;
  bool m_running = false;
};

}  // namespace dravik::platform

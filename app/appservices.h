#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace dravik {

namespace platform {
class IScreenCapturer;
class IGlobalHotkey;
class IWindowController;
class IAutoStart;
class IElementDetector;
class IPermissions;
class IUpdater;
class IScreenRecorder;
class IInputMonitor;
class IFrameSource;
}  // namespace platform
namespace account {
class IAccountService;
}
namespace cloud {
class ICloudService;
}

// The services main hands to the application controller. An empty member is replaced by the
// platform's default when the controller is built; tests and probes fill in their own.
struct AppServices {
  std::unique_ptr<platform::IScreenCapturer> capturer;
  std::unique_ptr<platform::IGlobalHotkey> hotkeys;
  std::unique_ptr<platform::IWindowController> windowController;
  std::unique_ptr<platform::IAutoStart> autoStart;
  std::unique_ptr<platform::IElementDetector> elementDetector;
  std::unique_ptr<platform::IPermissions> permissions;
  std::unique_ptr<platform::IUpdater> updater;
  bool trayEnabled = true;
  QString historyDir;
  bool permissionHelpEnabled = true;
  std::unique_ptr<platform::IScreenRecorder> recordScreenRecorder;
  std::unique_ptr<platform::IInputMonitor> recordInputMonitor;
  QString recordsDir;
  std::function<QString(const QString& suggestedName, const QString& suffix)>
      recordSavePathProvider;
  std::unique_ptr<platform::IInputMonitor> stepInputMonitor;
  // Watches the wheel while a scrolling capture runs; empty gets the platform's.
  std::unique_ptr<platform::IInputMonitor> wheelMonitor;
  std::unique_ptr<platform::IFrameSource> stepFrameSource;
  QString stepsDir;
  // Substitutes for the online services; empty members get the real ones over the REST client.
  std::unique_ptr<account::IAccountService> accountService;
  std::unique_ptr<cloud::ICloudService> cloudService;
  // Preview frames of a video (true) or GIF (false) for the upload's content check.
  std::function<QList<QByteArray>(const QString& path, bool isVideo)> uploadFramesProvider;

  AppServices();
  AppServices(AppServices&&) noexcept;
  AppServices& operator=(AppServices&&) noexcept;
  ~AppServices();
};

}  // namespace dravik

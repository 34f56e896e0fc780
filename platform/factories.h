#pragma once

#include <QString>

#include <memory>

class QObject;

namespace dravik::platform {

class IScreenCapturer;
class IGlobalHotkey;
class IWindowController;
class IAutoStart;
class IElementDetector;
class IPermissions;
class IScreenRecorder;
class IInputMonitor;
class IFrameSource;
class IUpdater;
class ICameraRecorder;
class ISecureStore;
class IVideoWriter;
class IAudioPlayer;
class IVideoReader;
class ICompositorWatch;

// The one place that names this machine's implementation of each platform service. Include the
// interface's own header to use what a factory returns.
std::unique_ptr<IScreenCapturer> createScreenCapturer(QObject* parent = nullptr);
std::unique_ptr<IGlobalHotkey> createGlobalHotkey(QObject* parent = nullptr);
std::unique_ptr<IWindowController> createWindowController();
std::unique_ptr<IAutoStart> createAutoStart();
std::unique_ptr<IElementDetector> createElementDetector();
std::unique_ptr<IPermissions> createPermissions();
std::unique_ptr<IScreenRecorder> createScreenRecorder(QObject* parent = nullptr);
std::unique_ptr<IInputMonitor> createInputMonitor(QObject* parent = nullptr);
std::unique_ptr<IFrameSource> createFrameSource(QObject* parent = nullptr);
std::unique_ptr<IUpdater> createUpdater();
std::unique_ptr<ICameraRecorder> createCameraRecorder(QObject* parent = nullptr);
std::unique_ptr<ISecureStore> createSecureStore();
std::unique_ptr<IVideoWriter> createVideoWriter();
std::unique_ptr<IAudioPlayer> createAudioPlayer();
std::unique_ptr<ICompositorWatch> createCompositorWatch(QObject* parent = nullptr);
// Empty, with the reason in `error`, when the file cannot be opened.
std::unique_ptr<IVideoReader> openVideoReader(const QString& path, QString* error = nullptr);

// A service this machine does not provide (the native file-dialog provider): always empty.
template <typename Service>
std::unique_ptr<Service> noService()
{
  return nullptr;
}

}  // namespace dravik::platform

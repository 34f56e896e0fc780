/*
 * Binds the platform-neutral factory functions to their Linux classes, so callers handle only the
 * interfaces. Each call builds a new object and gives its ownership to the caller through the
 * returned unique_ptr.
 */
#include "platform/factories.h"

#include "platform/linux/linuxautostart.h"
#include "platform/linux/linuxcompositorwatch.h"
#include "platform/linux/linuxelementdetector.h"
#include "platform/linux/linuxframesource.h"
#include "platform/linux/linuxglobalhotkey.h"
#include "platform/linux/linuxinputmonitor.h"
#include "platform/linux/linuxpermissions.h"
#include "platform/linux/linuxscreencapturer.h"
#include "platform/linux/linuxsecurestore.h"
#include "platform/linux/linuxupdater.h"
#include "platform/linux/linuxwindowcontroller.h"

namespace dravik::platform {

// Where an implementation passes `parent` on as its QObject parent, the returned pointer has to be
// destroyed before that parent, or both would delete the object.
std::unique_ptr<IScreenCapturer> createScreenCapturer(QObject* parent)
{
  return std::make_unique<LinuxScreenCapturer>(parent);
}

std::unique_ptr<IGlobalHotkey> createGlobalHotkey(QObject* parent)
{
  return std::make_unique<LinuxGlobalHotkey>(parent);
}

std::unique_ptr<IWindowController> createWindowController()
{
  return std::make_unique<LinuxWindowController>();
}

// No program path is passed, so the autostart entry will launch the running executable itself.
std::unique_ptr<IAutoStart> createAutoStart()
{
  return std::make_unique<LinuxAutoStart>();
}

// Takes no parent, so the returned pointer alone decides how long the object lives.
std::unique_ptr<IElementDetector> createElementDetector()
{
  return std::make_unique<LinuxElementDetector>();
}

std::unique_ptr<IPermissions> createPermissions()
{
  return std::make_unique<LinuxPermissions>();
}

std::unique_ptr<IInputMonitor> createInputMonitor(QObject* parent)
{
  return std::make_unique<LinuxInputMonitor>(parent);
}

std::unique_ptr<IFrameSource> createFrameSource(QObject* parent)
{
  return std::make_unique<LinuxFrameSource>(parent);
}

std::unique_ptr<ICompositorWatch> createCompositorWatch(QObject* parent)
{
  return std::make_unique<LinuxCompositorWatch>(parent);
}

std::unique_ptr<IUpdater> createUpdater()
{
  return std::make_unique<LinuxUpdater>();
}

std::unique_ptr<ISecureStore> createSecureStore()
{
  return std::make_unique<LinuxSecureStore>();
}

}  // namespace dravik::platform

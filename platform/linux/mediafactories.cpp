#include "platform/factories.h"
#include "platform/mediadevices.h"

#include "platform/linux/linuxaudioplayer.h"
#include "platform/linux/linuxcamerarecorder.h"
#include "platform/linux/linuxscreenrecorder.h"
#include "platform/linux/linuxvideoreader.h"
#include "platform/linux/linuxvideowriter.h"
#include "platform/linux/pulsedevices.h"
#include "platform/linux/v4l2camerasource.h"

namespace dravik::platform {

std::unique_ptr<IScreenRecorder> createScreenRecorder(QObject* parent)
{
  return std::make_unique<LinuxScreenRecorder>(parent);
}

std::unique_ptr<ICameraRecorder> createCameraRecorder(QObject* parent)
{
  return std::make_unique<LinuxCameraRecorder>(parent);
}

std::unique_ptr<IVideoWriter> createVideoWriter()
{
  return std::make_unique<LinuxVideoWriter>();
}

std::unique_ptr<IAudioPlayer> createAudioPlayer()
{
  return std::make_unique<LinuxAudioPlayer>();
}

std::unique_ptr<IVideoReader> openVideoReader(const QString& path, QString* error)
{
  return LinuxVideoReader::open(path, error);
}

MediaDevices detectMediaDevices()
{
  MediaDevices devices;
  devices.microphone = hasDefaultMicrophone();
  devices.camera = !V4l2CameraSource::devices().isEmpty();
  return devices;
}

}  // namespace dravik::platform

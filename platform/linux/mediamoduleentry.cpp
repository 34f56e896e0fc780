// Built only into the media module: hands the program the module's entry points.
#include "platform/linux/linuxaudioplayer.h"
#include "platform/linux/linuxvideoreader.h"
#include "platform/linux/linuxvideowriter.h"
#include "platform/linux/mediamodule.h"
#include "platform/linux/v4l2camerasource.h"

namespace dravik::platform {
namespace {

// Both setters run before the writer is handed over, because the caller gets only the IVideoWriter
// interface.
IVideoWriter* newVideoWriter(bool live, bool fragmented)
{
  auto* writer = new LinuxVideoWriter;
  writer->setLiveRecording(live);
  writer->setFragmented(fragmented);
  return writer;
}

IVideoReader* newVideoReader(const QString& path, QString* error)
{
  // Ownership leaves as a raw pointer, which leased() wraps again beside its lease; a null reader
  // makes the program's openVideoReader return null.
  return LinuxVideoReader::open(path, error).release();
}

IAudioPlayer* newAudioPlayer()
{
  return new LinuxAudioPlayer;
}

CameraFrameSource* newCameraSource()
{
  return new V4l2CameraSource;
}

// Filled by position, so the order must follow MediaModuleTable's fields. loadModule checks the
// version before any other entry is used.
const MediaModuleTable kTable = {
    kMediaModuleVersion, newVideoWriter,      newVideoReader,    newAudioPlayer,
    newCameraSource,     mediaimpl::transcodePieces, mediaimpl::joinVideos,
    mediaimpl::saveOriginalStream,
};

}  // namespace
}  // namespace dravik::platform

extern "C" __attribute__((visibility("default"))) const dravik::platform::MediaModuleTable*
dravik_media_module()
{
  return &dravik::platform::kTable;
}

#include "platform/factories.h"

#include "platform/linux/linuxvideoreader.h"
#include "platform/linux/linuxvideowriter.h"

namespace dravik::platform {

std::unique_ptr<IVideoWriter> createVideoWriter()
{
  return std::make_unique<LinuxVideoWriter>();
}

std::unique_ptr<IVideoReader> openVideoReader(const QString& path, QString* error)
{
  return LinuxVideoReader::open(path, error);
}

}  // namespace dravik::platform

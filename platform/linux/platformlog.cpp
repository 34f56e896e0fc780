#include "platform/linux/platformlog.h"

#include "platform/linux/ffmpegsupport.h"

// Here rather than beside FFmpeg: the recorders log to it without loading the media module.
Q_LOGGING_CATEGORY(lcMedia, "dravik.platform.media")

namespace dravik::platform {

Q_LOGGING_CATEGORY(lcPlatform, "dravik.platform")

}  // namespace dravik::platform

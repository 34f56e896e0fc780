#include "platform/linux/platformlog.h"

namespace dravik::platform {

Q_LOGGING_CATEGORY(lcPlatform, "dravik.platform")

}  // namespace dravik::platform

#include "core/corelog.h"

namespace dravik {

Q_LOGGING_CATEGORY(lcCore, "dravik.core")

}  // namespace dravik

/*
 * Defines the "dravik.history" logging category, so its messages can be filtered by name.
 */
#include "history/historylog.h"

namespace dravik {

Q_LOGGING_CATEGORY(lcHistory, "dravik.history")

}  // namespace dravik

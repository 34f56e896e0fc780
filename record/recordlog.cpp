/*
 * Defines lcRecord, the log category whose messages appear under dravik.record.
 */
#include "record/recordlog.h"

Q_LOGGING_CATEGORY(lcRecord, "dravik.record")

/*
 * Defines the logging category lcStitch, under the name dravik.capture.
 */
#include "capture/stitchlog.h"

Q_LOGGING_CATEGORY(lcStitch, "dravik.capture")

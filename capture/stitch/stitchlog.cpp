#include "capture/stitch/stitchlog.h"

// Each frame's line is a debug message, for looking into one capture
// (QT_LOGGING_RULES="dravik.capture.debug=true"): a capture takes thirty frames a second.
Q_LOGGING_CATEGORY(lcStitch, "dravik.capture", QtInfoMsg)

#include "capture/stitch/stitchlog.h"

Q_LOGGING_CATEGORY(lcStitch, "dravik.capture")

#include "platform/hostclock.h"

#include <time.h>

namespace dravik::platform {

double hostTimeMs()
{
  // CLOCK_MONOTONIC is also the clock of the X server's event times on Linux, so frames and
  // input events stamped here line up with what the server reports.
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1.0e6;
}

}  // namespace dravik::platform

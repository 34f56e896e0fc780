/*
 * Holds the one mutex, built on first use; it is not recursive.
 */
#include "history/historymutex.h"

namespace dravik {

QMutex& historyMutex()
{
  static QMutex mutex;
  return mutex;
}

}  // namespace dravik

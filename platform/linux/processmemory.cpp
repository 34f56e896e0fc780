#include "platform/processmemory.h"

#include <QByteArray>
#include <QtGlobal>

#include <malloc.h>

namespace dravik::platform {

void releaseFreedMemory()
{
  // glibc keeps freed blocks below its mmap threshold in the heap's arenas.
  malloc_trim(0);
}

void prepareWindowMemory()
{
  // A window's pixels shared with the X server are a new segment per window, and the server
  // maps it page by page on the first flush: for a full-screen overlay that costs tens of
  // milliseconds on machines where page faults are slow (virtual machines), more than sending
  // the pixels through the socket, which the server reads into a buffer it keeps. An explicit
  // choice in the environment stands.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
}

}  // namespace dravik::platform

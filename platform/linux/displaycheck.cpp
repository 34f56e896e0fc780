/*
 * Checks before startup whether the X11 display that Qt's xcb plugin would use can be reached. An
 * empty result means no problem was found or another platform plugin was chosen.
 */
#include "platform/displaycheck.h"

#include <QByteArray>

#include <xcb/xcb.h>

namespace dravik::platform {

QString displayProblem(int argc, char* argv[])
{
  QByteArray platformName = qgetenv("QT_QPA_PLATFORM");
  // A command-line platform overrides QT_QPA_PLATFORM, and the last one given wins. The bound
  // skips a final "-platform" that has no value after it.
  for (int i = 1; i + 1 < argc; ++i) {
    const QByteArray arg(argv[i]);
    if (arg == "-platform" || arg == "--platform") platformName = argv[i + 1];
  }
  if (!platformName.isEmpty() && !platformName.startsWith("xcb")) return QString();
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty())
    return QStringLiteral("Dravik needs an X11 display (DISPLAY is not set).");
  xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  // xcb_connect returns an object even on failure, so it's released on both paths.
  xcb_disconnect(connection);
  if (failed)
    return QStringLiteral(
               "Dravik can't connect to the X11 display %1. Check that the X server "
               "is running and that DISPLAY names it.")
        .arg(QString::fromLocal8Bit(display));
  return QString();
}

}  // namespace dravik::platform

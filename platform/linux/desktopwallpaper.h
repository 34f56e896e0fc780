#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace dravik::platform::wallpaper {

// Where the common desktops keep their wallpaper: GNOME in GSettings, KDE Plasma per containment
// in its applet file, Xfce per monitor in xfconf. What these programs and files say is taken as
// outside input: only a local file that exists and reads as an image counts.

// The desktops to ask, in order: the running one (XDG_CURRENT_DESKTOP) first, then GNOME,
// Plasma and Xfce.
enum class Desktop { Gnome, Plasma, Xfce };
QList<Desktop> lookupOrder(const QString& currentDesktop);

// The file the desktop names for the screen (its RandR output name; empty for any screen);
// empty when the desktop is not there or names nothing.
QString gnomeWallpaper();
QString plasmaWallpaper(const QString& screenName, const QString& configDir);
QString xfceWallpaper(const QString& screenName);

// The first picture one of the desktops names for the screen that can be read, scaled to fit a
// square of `maxSide` (when 1 or more); null when none can.
QImage desktopWallpaper(const QString& screenName, int maxSide);

// A local file path from a path or a file URI; empty for anything else.
QString localPath(const QString& pathOrUri);
// The picture at `path` when it is an existing regular file that reads as an image.
QImage readPicture(const QString& path, int maxSide);

}  // namespace dravik::platform::wallpaper

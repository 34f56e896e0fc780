#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace dravik::historyfiles {

// Writes of the history library. A library folder is a place other programs may put things in:
// a symbolic link left where a file or a subfolder is expected must never make a write land
// outside it. Files are written whole through an exclusive temporary file beside the target and
// renamed over it (a rename replaces a link, never its target); a subfolder that is a link is
// refused. Everything written is readable by the user alone.

// Makes the library folder (mode 0700; an existing one may be a link, the user's choice) and,
// when given, a subfolder of it; false when the subfolder is a symbolic link or either cannot be
// made.
bool ensureFolder(const QString& root, const QString& subfolder = QString());

// Takes group and other access away from an existing library folder and its subfolders owned by
// this user: libraries made before they were made private keep their captures readable by every
// local user otherwise. Links inside the library are left alone. Returns how many were changed.
int makePrivate(const QString& root);

bool writeFile(const QString& path, const QByteArray& data);
bool writeImage(const QString& path, const QImage& image, const char* format, int quality);

}  // namespace dravik::historyfiles

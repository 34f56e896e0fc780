#pragma once

#include "core/filenamecontext.h"

#include <QDateTime>
#include <QString>

namespace dravik {

// Expands the "{{...}}" tokens of a file-name template (window, app, index, random, or a Qt
// date-time format) and makes the result a safe, non-empty, visible base name of at most 200
// UTF-8 bytes.
QString expandFilenameTemplate(const QString& templ, const QDateTime& time,
                               const FilenameContext& context);

// A path inside the directory that names no existing entry: base.ext, base_1.ext, ...
// The check alone is not atomic; writers that must not replace a file that appears in between
// create it exclusively and ask again on a collision (SaveService does).
QString uniqueFileName(const QString& directory, const QString& baseName,
                       const QString& extension);

// True when anything (file, folder, or a link even when dangling) has this name.
bool directoryEntryExists(const QString& path);

}  // namespace dravik

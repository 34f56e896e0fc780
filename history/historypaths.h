#pragma once

#include <QString>

namespace dravik::historypaths {

// Names and folders read from "index.json" are outside input: a damaged or tampered index must
// not make the store read, overwrite or delete anything outside the places that belong to the
// library. These helpers give an empty string for anything that would leave them.

// Absolute, cleaned path of the library folder.
QString libraryRoot(const QString& folder);

// The library file for a relative name ("12.png", "thumbs/12.jpg"), or empty when the name is
// empty, absolute or leads out of the library folder.
QString libraryFile(const QString& folder, const QString& name);

// The edit project "edits/<uuid>.json" of a media record, or empty when the uuid could name
// anything but a file directly in "edits".
QString editProjectFile(const QString& folder, const QString& uuid);

// True when a folder recorded as belonging to a record may be deleted with it: an absolute path
// strictly inside the library folder (but not one of the library's own folders) or inside the
// "steps" or "records" folder beside it, where guides and recordings are kept.
bool isDeletableOwnedDir(const QString& folder, const QString& ownedDir);

}  // namespace dravik::historypaths

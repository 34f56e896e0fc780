#pragma once

#include <QString>

namespace dravik::platform {

// Whether the path itself (a link is not followed) is a folder that belongs to the user the
// program runs as. Shared temporary folders hold folders of other users under names like ours.
bool isOwnFolder(const QString& path);

}  // namespace dravik::platform

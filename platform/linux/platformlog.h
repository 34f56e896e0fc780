/*
 * Declares the logging category lcPlatform, which platformlog.cpp defines for its users.
 */
#pragma once

#include <QLoggingCategory>

namespace dravik::platform {

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

}  // namespace dravik::platform

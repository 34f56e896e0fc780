/*
 * Declares the logging category, so that several sources can log under it.
 */
#pragma once

#include <QLoggingCategory>

namespace dravik {

Q_DECLARE_LOGGING_CATEGORY(lcHistory)

}  // namespace dravik

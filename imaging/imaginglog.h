/*
 * Lets sources that include it log under the imaging category.
 */
#pragma once

#include <QLoggingCategory>

namespace dravik::erase {

Q_DECLARE_LOGGING_CATEGORY(lcImaging)

}  // namespace dravik::erase

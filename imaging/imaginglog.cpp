/*
 * Holds the single definition of the imaging log category.
 */
#include "imaging/imaginglog.h"

namespace dravik::erase {

Q_LOGGING_CATEGORY(lcImaging, "dravik.imaging")

}  // namespace dravik::erase

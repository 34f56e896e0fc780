/*
 * Empties Qt's font cache for the calling thread through a private Qt header.
 */
#include "ui/kit/textcaches.h"

#include <QtGui/private/qfont_p.h>

namespace dravik::ui {

void dropTextCaches()
{
  QFontCache::instance()->clear();
}

}  // namespace dravik::ui

#pragma once

#include "core/displayinfo.h"

#include <QImage>
#include <QList>

class QScreen;

namespace dravik::platform {

class X11Grabber;

// One display's picture in device pixels (premultiplied ARGB32, tagged with the screen's ratio)
// through the X grabber when it works, else through Qt's own grab; null on failure.
QImage grabScreenImage(QScreen* screen, X11Grabber* grabber);

// The screen's record at this moment: 1-based `id` in Qt's screen list.
DisplayInfo displayInfoFor(QScreen* screen, int id);

}  // namespace dravik::platform

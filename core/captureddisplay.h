#pragma once

#include "core/displayinfo.h"

#include <QImage>

namespace dravik::platform {

// A display together with its frozen contents: premultiplied ARGB32 in device pixels, tagged
// with the display's pixel ratio, with the pointer painted in when the grab asked for it.
struct CapturedDisplay : DisplayInfo {
  QImage image;
};

}  // namespace dravik::platform

#pragma once

namespace dravik {

// Preparation applied before an image is saved, copied or shared; a no-op when both are off.
struct OutputOptions {
  bool scaleRetinaTo1x = false;
  bool addImageBorder = false;
};

}  // namespace dravik

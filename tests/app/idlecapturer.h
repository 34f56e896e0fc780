#pragma once

#include "platform/iscreencapturer.h"

namespace dravik::testing {

// A capturer that counts the grabs asked of it and never answers.
class IdleCapturer : public platform::IScreenCapturer {
 public:
  int grabs = 0;
  int permissionState() override { return 0; }
  void requestPermission() override {}
  void grab(const platform::CaptureOptions&) override { ++grabs; }
};

}  // namespace dravik::testing

#pragma once

// Stand-ins for the platform services an application controller is built with, in tests that
// drive the controller without a screen grab or global hotkeys of their own.

#include "platform/iglobalhotkey.h"
#include "platform/iscreencapturer.h"

namespace dravik::testkit {

// A screen capturer that grabs nothing by itself: the test hands it the capture to answer.
class AnsweringCapturer : public platform::IScreenCapturer {
 public:
  int permissionState() override { return 0; }
  void requestPermission() override {}
  void grab(const platform::CaptureOptions&) override {}
  void answer(const platform::CaptureResult& result) { Q_EMIT captured(result); }
};

// Global hotkeys that register without taking any key.
class NoHotkeys : public platform::IGlobalHotkey {
 public:
  bool registerHotkey(int, const KeyCombo&, QString*) override { return true; }
  void unregisterHotkey(int) override {}
  void unregisterAll() override {}
};

}  // namespace dravik::testkit

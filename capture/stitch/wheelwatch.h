#pragma once

// What the desktop's input monitor saw between two frames of a scrolling capture, read as the
// evidence of the page's motion the stitcher weighs beside the frames: the wheel's notches, and
// whether the hand may have moved the page otherwise.

#include "capture/stitch/longcapturestitcher.h"
#include "core/inputeventrecord.h"

#include <QList>

namespace dravik {

class WheelWatch {
 public:
  // The events since the frame before, in order. A wheel event that does not say its direction
  // leaves the motion unknown rather than guessed. A button held while the pointer moves may
  // drag a thumb: the frames it is held through, and the one after it is let go (a window
  // repaints a little after the pointer), may show the page moved with no notch. A click moves
  // nothing; a key other than a modifier may (a page key).
  LongCaptureStitcher::WheelSince take(const QList<platform::InputEventRecord>& events);

 private:
  int m_buttonsHeld = 0;
  bool m_movedWhileHeld = false;
  bool m_dragJustEnded = false;
};

}  // namespace dravik

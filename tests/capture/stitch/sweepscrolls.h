#pragma once

// How people scroll a page while a scrolling capture runs, played against the capture's timer:
// the frames are taken at a fixed pace while the wheel's notches come at the user's own times,
// so that several frames may show one view with no notch between them, and one frame may come
// after many. Each frame carries where the page truly was and what the wheel did since the
// frame before.

#include "capture/stitch/longcapturestitcher.h"

#include <QImage>
#include <QString>

#include <vector>

namespace dravik::testing {

enum class ScrollKind {
  // One notch at a time at an even pace.
  Steady,
  // Single notches with long rests, then a flick of many notches at once.
  SlowThenFlick,
  // Bursts of three to five notches half a second apart.
  Bursts,
  // Flings that carry the page past the whole view between two frames.
  Flings,
  // Long rests, on blank views and on inked ones.
  Pauses,
  // Another pace, faster or slower, while blank rows fill the view.
  PaceInBlank,
  // Back up a few notches now and then.
  BackUp,
  // The scroll bar's thumb dragged: the page jumps with no notch at all.
  BarJump,
};
inline constexpr int kScrollKinds = 8;
QString scrollName(ScrollKind kind);

struct ScrollFrame {
  // The page row at the top of the view.
  int offset = 0;
  LongCaptureStitcher::WheelSince wheel;
};

struct ScrollRun {
  // The first is the view the capture starts on.
  std::vector<ScrollFrame> frames;
  int timerMs = 0;
  int notchRows = 0;
  // Whether each notch glides over a few frames instead of jumping at once.
  bool smooth = false;
  // Whether each notch starts the glide again from where the view stands, towards where all the
  // notches lead (as web browsers do), instead of adding its own glide to those still going:
  // while notches keep coming the view trails them by about a glide's rows.
  bool restarts = false;
  // Whether the page made a step no evidence measures: the thumb dragged, or a notch the page's
  // end cut short, with no ink in the rows the views before and after it share. A blank view
  // looks the same wherever it stands, so nothing the frames and notches tell settles how many
  // blank rows the step went over.
  bool stepUnmeasured = false;
};

// How the window moves for the wheel: as the seed draws it (at once, or each notch gliding on
// its own), or every notch starting the glide again.
enum class WindowGlide { AsSeeded, Restarting };

// A run over page (whose blank rows the user sees and reacts to) in a view viewRows tall.
ScrollRun makeScrollRun(ScrollKind kind, const QImage& page, int viewRows, quint32 seed,
                        WindowGlide glide = WindowGlide::AsSeeded);

}  // namespace dravik::testing

#pragma once

// The oracle of the stitching sweeps: a page drawn at random, scrolled as people scroll, its
// frames given to the stitcher, and the image that comes out compared row by row with the
// page's own rows that the views showed.

#include "sweeppages.h"
#include "sweepscrolls.h"

#include <QString>
#include <QStringList>

namespace dravik::testing {

struct SweepCase {
  quint32 seed = 0;
  ScrollKind scroll = ScrollKind::Steady;
  SweepPage page;
  ScrollRun run;
  // What the seed drew, enough to tell the page apart when a check names it.
  QString name() const;
};

// The kinds follow the seed, so that every run of 72 seeds meets each pair of kinds once; the
// rest (sizes, theme, scroll bar, timer, notch) is drawn from it.
SweepCase makeSweepCase(const SweepFonts& fonts, quint32 seed,
                        WindowGlide glide = WindowGlide::AsSeeded);

enum class Outcome {
  // The image is the page's rows from the first view's top to the last view's bottom, pixel for
  // pixel over the columns beside the scroll bar, and no taller.
  Whole,
  // Not whole, and the stitcher says the capture may be incomplete.
  Told,
  // Rows of the page missing from the image (or changed), and nothing said.
  SilentLoss,
  // Every row of the page there, but some twice or rows that are no part of it, and nothing said.
  SilentDoubling,
};
QString outcomeName(Outcome outcome);

struct Verdict {
  Outcome outcome = Outcome::Whole;
  bool calledIncomplete = false;
  // Whether every frame shares kSharedRows rows or more with what the frames before it showed:
  // where one does not, no stitcher can make the image whole.
  bool joinable = true;
  // Whether, besides, every step is measured by the evidence (ink the views share, or the
  // notches): where one is not, no stitcher can tell how many blank rows it went over.
  bool measured = true;
  int frames = 0;
  // Frames placed more than a row from where the page was (below a marked gap: counted from
  // the first frame there), and frames left out.
  int framesOff = 0;
  int framesLeftOut = 0;
  // Rows from the first view's top to the last view's bottom, and the image's rows.
  int spanRows = 0;
  int imageRows = 0;
  // Rows of the span missing from the image, and rows of the image that are not the span's, in
  // the best alignment of the two in order.
  int lostRows = 0;
  int extraRows = 0;
  // Columns of the page (beside the scroll bar) that the image does not show.
  int columnsCut = 0;
  // The first frames off or left out, for looking into a page.
  QStringList frameNotes;
  QString describe() const;
};

inline constexpr int kSharedRows = 20;

// composed, when given, receives the stitched image, for looking into a page.
Verdict runSweepCase(const SweepCase& sweepCase, bool withWheel, QImage* composed = nullptr);

}  // namespace dravik::testing

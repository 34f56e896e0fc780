#pragma once

// Tall synthetic pages and the frames a scrolling capture would see of them, with known scroll
// offsets: the ground truth for the stitcher tests and the benchmark.

#include <QImage>
#include <QRect>

class QPainter;
class QRandomGenerator;

namespace dravik::testing {

struct PageOptions {
  int width = 640;
  int height = 6000;
  quint32 seed = 1;
  // Text lines, photos and flat bands repeat in this order down the page.
  bool photos = true;
  bool flatBands = true;
};

// A page of random "words" on white, smooth noisy photos and flat colour bands. Every row
// pattern is random, so no two places of the page look alike.
QImage makePage(const PageOptions& options);

struct FrameLayout {
  int viewportHeight = 480;
  // Sticky bars drawn over the top and bottom of every frame, not part of the page.
  int headerHeight = 0;
  int footerHeight = 0;
  // A caret-like bar inside the content, at page coordinates, that is drawn in odd frames
  // only (it blinks while the page scrolls).
  QRect cursorOnPage;
};

// The frame seen when the page is scrolled to scrollY (a fraction resamples the page, as a
// smooth-scrolling browser shows it between two rows). frameIndex decides the cursor phase.
QImage makeFrame(const QImage& page, const FrameLayout& layout, double scrollY, int frameIndex);

// Lines of glyph strokes drawn at four times the height, their baselines from a little below
// top to bottom (fine rows), strokes starting and ending between rows.
void drawFineTextLines(QPainter& p, QRandomGenerator& rng, int width, int top, int bottom);

// A page drawn at four times the height, as a renderer draws before filtering down: lines of
// glyph strokes that start and end between rows, smooth pictures and flat bands.
QImage makeFinePage(int width, int fineRows, quint32 seed);

// The view of a fine page scrolled to scroll (in quarter rows): each row the mean of four fine
// rows from the view's phase on. Phase 0 gives the page's own rows.
QImage boxFilteredView(const QImage& fine, double scroll, int rows);

// The page's rows that the content area shows at an integer scrollY (for comparison).
QImage pageRows(const QImage& page, int firstRow, int rowCount);

}  // namespace dravik::testing

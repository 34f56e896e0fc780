#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

namespace dravik::ocr {

// A detected text box in image pixels; right and bottom are exclusive.
struct TextBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  float score = 0.0f;
  int pixels = 0;  // map pixels that formed the box: the weight when boxes merge
  // Formed from a thin core only (small text the model barely resolved): a closer look may
  // replace it.
  bool faint = false;
  // Found from the ink alone, one glyph after a row's last box where a table's count may stand:
  // its reading is kept only if it is a figure.
  bool figureOnly = false;
  // The first row under the box that another line's box holds (where the two share columns),
  // or -1 where none does: rows from there on are that line's, not marks under this one.
  int nextLineTop = -1;
};

// How the detection model's output is read, from the model folder's detection configuration
// ("inference.yml"): the map threshold, the least mean probability of a region, how far a box
// grows around its region, and the side detection scales images to. These defaults are the ones
// the model was trained with, used for any value the configuration lacks.
struct DetectionSettings {
  float threshold = 0.3f;
  float boxThreshold = 0.6f;
  float unclipRatio = 1.5f;
  int sideLength = 960;
};

// Reads "thresh", "box_thresh", "unclip_ratio" and "limit_side_len" from a detection
// configuration; a value that is missing or out of range keeps its default.
DetectionSettings parseDetectionSettings(const QString& configText);

// Fills three float planes of a planar tensor from a rectangle of 32-bit BGRX pixels with
// bilinear sampling: plane c takes byte c of each pixel (blue, green, red), normalised as
// (v / 255 - mean[c]) / std[c].
void resizeNormalize(const uint32_t* src, int srcStride, int x, int y, int width, int height,
                     int dstWidth, int dstHeight, float* dst, int planeStride, int rowStride,
                     const float mean[3], const float std[3]);
// The same for destination rows firstRow to endRow (exclusive) alone, so that several threads
// can fill one tensor band by band.
void resizeNormalizeRows(const uint32_t* src, int srcStride, int x, int y, int width, int height,
                         int dstWidth, int dstHeight, float* dst, int planeStride, int rowStride,
                         const float mean[3], const float std[3], int firstRow, int endRow);

// The model input size for an image: the longer side near `side`, both sides multiples of 32.
QSize detectionInputSize(int width, int height, int side = 960);

// Turns the detection model's probability map into boxes in image pixels, in reading order:
// connected regions above the threshold, grown as the model's training grew them, scaled back,
// merged along text lines and grouped line by line. `map` holds rows of `mapStride` floats of
// which the first inputSize rows and columns are used. *acceptedRegions gets the number of
// regions accepted at the model's resolution.
QList<TextBox> boxesFromProbabilityMap(const float* map, int mapStride, QSize inputSize,
                                       QSize imageSize, int* acceptedRegions,
                                       const DetectionSettings& settings = {});

// Joins boxes on one text line that overlap or nearly touch, higher scores first; the joined
// box's score is the pixel-weighted mean.
QList<TextBox> mergeLinePieces(QList<TextBox> boxes);

// At screen scale the detection model marks a line's whole height, and the grown box reaches far
// above and below the text, which then reaches the recogniser too small. On a flat background
// (the box's edge mostly one colour, as on screens) the box is narrowed to the rows that hold
// ink, with a margin of an eighth of the ink's height; a box that ends inside its line's ink
// grows to the rest of it. Any other box is left as it is.
void fitBoxToInk(const uint32_t* pixels, int stride, QSize image, TextBox* box);

// The model's core of a small word can cover only its middle letters. On a flat background a
// box is widened to the ink that continues its line with gaps no wider than those between
// letters, a few letters at most, up to the last column where that ink is strong (at least
// half the box's strongest contrast), not onto a letter's faint fringe.
void reachLineEnds(const uint32_t* pixels, int stride, QSize image, TextBox* box);

// Every box fitted to its ink and reached to its line's ends (fitBoxToInk, reachLineEnds). Two
// pieces of one line that detection parted at a wide gap (the empty cells around a "|") can then
// reach into each other or come as near as mergeLinePieces joins: they become one box, whose
// letters are read once. So do two pieces with only a bar of the line between them (a shell's
// "|"), which neither reaches.
void fitBoxesToLines(const uint32_t* pixels, int stride, QSize image, QList<TextBox>* boxes);

// A full screen reaches detection at about half size, where a 14-pixel word is 7 pixels high:
// the model marks it weakly, or in a core too small to keep. On flat areas and icons the map is
// practically zero, so such a word still leaves a trace. A closer look reads the parts of the
// image around traces that no sure box covers once more, at twice the scale (at most the image's
// own), packed side by side into one small input.
struct CloserLookTile {
  QRect source;  // image pixels
  QRect input;   // where the source lies, scaled, in the closer look's input
};
struct CloserLook {
  double scale = 1.0;
  QSize inputSize;  // multiples of 32; empty when there is nothing to look at
  QList<CloserLookTile> tiles;
};

// The tiles for the traces of `map` (as in boxesFromProbabilityMap) outside the boxes `found`
// (image pixels; faint ones do not count), the strongest traces first, no more than a quarter
// of the first look's input in all. Nothing when detection did not shrink the image much.
CloserLook planCloserLook(const float* map, int mapStride, QSize inputSize, QSize imageSize,
                          const QList<TextBox>& found);

// Pixels a tile's edges are repeated by around it in the closer look's input, so that the
// model sees the tile's background there rather than an edge.
constexpr int kCloserLookPadding = 8;

// Repeats the outer pixels of `rect` by kCloserLookPadding on every side (within the planes'
// size), in each of three float planes.
void extendTileEdges(float* planes, int planeStride, QSize size, const QRect& rect);

// The boxes of the closer look's map, in image pixels: each tile read by itself.
QList<TextBox> closerLookBoxes(const CloserLook& look, const float* map, int mapStride,
                               const DetectionSettings& settings = {});

// The first look's boxes with what the closer look found: a closer box mostly inside a sure box
// adds nothing, a faint box the closer look saw better goes; in reading order.
QList<TextBox> joinCloserLook(QList<TextBox> found, const QList<TextBox>& closer);

// Boxes grouped into lines from the top and ordered left to right within each line.
QList<TextBox> readingOrder(QList<TextBox> boxes);

// A part of an image that detection runs on by itself: a horizontal band of a tall image or a
// vertical band of a wide one.
struct DetectionStrip {
  int top = 0;
  int height = 0;
  int left = 0;
  int width = 0;
};

// Detection scales an image's longer side to about `side` pixels, which leaves the text of a
// tall image (a scrolling screenshot) or a wide one (monitors side by side, a banner) too small
// to find. A tall image is cut into overlapping bands as high as it is wide, a wide image into
// bands shaped like a 16:9 screen; bands are never shorter than `side`, so that detection does
// not enlarge them. Any other image is one strip.
QList<DetectionStrip> detectionStrips(int width, int height, int side = 960);

// The boxes of all strips, in image pixels, without the copies that overlapping strips both
// found, in reading order. With `sideBySide` (bands of a wide image), a line that a band's edge
// cut is joined with its other pieces.
QList<TextBox> mergeStripBoxes(const QList<QList<TextBox>>& strips, bool sideBySide = false);

}  // namespace dravik::ocr

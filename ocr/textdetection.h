#pragma once

#include <QList>
#include <QSize>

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
};

// Fills three float planes of a planar tensor from a rectangle of 32-bit BGRX pixels with
// bilinear sampling: plane c takes byte c of each pixel (blue, green, red), normalised as
// (v / 255 - mean[c]) / std[c].
void resizeNormalize(const uint32_t* src, int srcStride, int x, int y, int width, int height,
                     int dstWidth, int dstHeight, float* dst, int planeStride, int rowStride,
                     const float mean[3], const float std[3]);

// The model input size for an image: the longer side near 960, both sides multiples of 32.
QSize detectionInputSize(int width, int height);

// Turns the detection model's probability map into boxes in image pixels, in reading order:
// connected regions above the threshold, widened, scaled back, merged along text lines and
// grouped line by line. `map` holds rows of `mapStride` floats of which the first inputSize
// rows and columns are used. *acceptedRegions gets the number of regions accepted at the
// model's resolution.
QList<TextBox> boxesFromProbabilityMap(const float* map, int mapStride, QSize inputSize,
                                       QSize imageSize, int* acceptedRegions);

// Boxes grouped into lines from the top and ordered left to right within each line.
QList<TextBox> readingOrder(QList<TextBox> boxes);

// A horizontal band of an image that detection runs on by itself.
struct DetectionStrip {
  int top = 0;
  int height = 0;
};

// Detection scales an image's longer side to about 960 pixels, which leaves the text of a tall
// image (a scrolling screenshot) too small to find. An image more than 1.25 times as high as
// wide is cut into overlapping square strips; any other image is one strip.
QList<DetectionStrip> detectionStrips(int width, int height);

// The boxes of all strips, in image pixels, without the copies that overlapping strips both
// found, in reading order.
QList<TextBox> mergeStripBoxes(const QList<QList<TextBox>>& strips);

}  // namespace dravik::ocr

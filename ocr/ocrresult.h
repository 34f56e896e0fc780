#pragma once

#include <QList>
#include <QRect>
#include <QString>

namespace dravik::ocr {

// One recognised line of text, in pixels of the recognised image.
struct OcrLine {
  QRect box;
  float score = 0.0f;  // mean confidence of the decoded characters; 0 without any
  QString text;
  // Where the text stands on the grid of a monospaced line, in pixels of the recognised image:
  // the width of one character cell (0 when the line is not monospaced) and the centres of the
  // first and last written cells.
  double cellPitch = 0.0;
  double firstCellX = 0.0;
  double lastCellX = 0.0;
};

// The outcome of one recognition. A failed run may still carry the lines read before it failed.
struct OcrResult {
  bool ok = false;
  QString error;
  QList<OcrLine> lines;  // reading order; only lines with text
  double detMs = 0.0;
  double recMs = 0.0;
  int detCount = 0;
  bool fullImageFallback = false;

  // The lines' texts joined by single line feeds.
  QString fullText() const;
};

}  // namespace dravik::ocr

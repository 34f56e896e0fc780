#pragma once

#include "ocr/ocrresult.h"
#include "ocr/textdetection.h"
#include "ocr/textrecognition.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace Ort {
struct Value;
}

namespace dravik::ocr {

// The local text recogniser: a detection model that finds text regions and a recognition model
// that reads one line, both run on the CPU through ONNX Runtime, plus the character dictionary
// of the recognition model. Loading happens once; afterwards the engine stays ready. One mutex
// serialises loading, the readiness test and recognition, so an engine can be shared.
class OcrEngine {
 public:
  OcrEngine();
  ~OcrEngine();
  OcrEngine(const OcrEngine&) = delete;
  OcrEngine& operator=(const OcrEngine&) = delete;

  // Whether the model files are there (findModelDir finds a folder).
  static bool isAvailable();
  // What the user reads when they are not: that they are missing, and how to install them.
  static QString missingModelsText();
  // Test seam: with a non-null folder, that folder alone is searched.
  static void setModelDirForTests(const QString& folder);

  // The first folder that holds both models: $DRAVIK_OCR_MODELS, the bundle's resources, a
  // "models/ocr" folder beside the program or up to nine folders above it, then the user's
  // application data folder. Empty when none has them.
  static QString findModelDir();
  static bool hasModels(const QString& folder);

  // Threads one model run uses: no more than the cores this process may run on, and at most 4,
  // beyond which a run gains little.
  static int intraOpThreads();

  bool load(const QString& folder, QString* error);
  bool isReady() const;

  OcrResult recognize(const QImage& image);

  // How the lines of one image are read. Concurrent: one model run per line, several lines at
  // once on intraOpThreads() threads, each run on one core. OneByOne: one line after another,
  // each run spread over intraOpThreads() cores. Batched: lines of similar width padded to one
  // width and read together, batch after batch. bench_ocr compares them; concurrent reading is
  // the fastest on one core and on four. How the cores are split between lines and runs is
  // chosen at load, so a mode is set before it.
  enum class LineReading { Concurrent, OneByOne, Batched };
  void setLineReading(LineReading mode) { m_lineReading = mode; }

  // Whether a recognition gives back, as it ends, the memory its runs needed beyond the loaded
  // models (on by default). The benchmark turns it off to show what giving it back costs.
  void setReturnRunMemory(bool on) { m_returnRunMemory = on; }

  // Folder names below the model folder.
  static const char* const kDetectionFolder;
  static const char* const kRecognitionFolder;

 private:
  OcrResult readImage(const QImage& image);
  void returnRunMemory();
  bool detect(const uint32_t* pixels, int stride, int width, int height, QList<TextBox>* boxes,
              double* modelMs, int* accepted, QString* error);
  // One run of the detection model; *out holds its map, of *mapStride columns.
  bool runDetector(float* tensor, size_t count, QSize input, std::vector<Ort::Value>* out,
                   int* mapStride, double* ms, QString* error);
  bool recognizeLine(const uint32_t* pixels, int stride, const TextBox& box, OcrLine* line,
                     QString* error);
  bool recognizeCrop(const uint32_t* pixels, int stride, int x, int y, int width, int height,
                     QList<CtcToken>* tokens, QString* error);

  // Reads the boxes that fit one model run in batches of similar width; fills lines[i] for
  // each such box i and marks it done.
  bool recognizeBatched(const uint32_t* pixels, int stride, const QList<TextBox>& boxes,
                        QList<OcrLine>* lines, QList<bool>* done, QString* error);

  // Reads boxes[i] into lines[i] for every box not yet done, on `workers` threads. On failure
  // returns the index of the first box in order that failed and its error; -1 otherwise.
  int readLines(const uint32_t* pixels, int stride, const QList<TextBox>& boxes, OcrLine* lines,
                const QList<bool>& done, int workers, QString* error);

  struct Private;
  std::unique_ptr<Private> d;
  LineReading m_lineReading = LineReading::Concurrent;
  bool m_returnRunMemory = true;
};

}  // namespace dravik::ocr

#pragma once

#include "ocr/ocrresult.h"
#include "ocr/textdetection.h"
#include "ocr/textrecognition.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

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

  // Reads lines of similar width together in one model run instead of one run per line. Off:
  // measured on a 35-line full-HD screen it saved 17 % with four threads but cost 33 % on one
  // core and 110 MB more memory, and padding changes a few characters. bench_ocr compares.
  void setBatchRecognition(bool on) { m_batch = on; }

  // Folder names below the model folder.
  static const char* const kDetectionFolder;
  static const char* const kRecognitionFolder;

 private:
  bool detect(const uint32_t* pixels, int stride, int width, int height, QList<TextBox>* boxes,
              double* modelMs, int* accepted, QString* error);
  bool recognizeLine(const uint32_t* pixels, int stride, const TextBox& box, OcrLine* line,
                     QString* error);
  bool recognizeCrop(const uint32_t* pixels, int stride, int x, int y, int width, int height,
                     QList<CtcToken>* tokens, QString* error);

  // Reads the boxes that fit one model run in batches of similar width; fills lines[i] for
  // each such box i and marks it done.
  bool recognizeBatched(const uint32_t* pixels, int stride, const QList<TextBox>& boxes,
                        QList<OcrLine>* lines, QList<bool>* done, QString* error);

  struct Private;
  std::unique_ptr<Private> d;
  bool m_batch = false;
};

}  // namespace dravik::ocr

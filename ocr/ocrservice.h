#pragma once

#include "ocr/ocrengine.h"
#include "ocr/ocrresult.h"

#include <QImage>
#include <QObject>

#include <functional>

namespace dravik::ocr {

// The one entry to text recognition for the user interface. Requests run one at a time, in the
// order they were made, on a worker thread; each result comes back on the GUI thread to the
// caller's callback, and only while the caller's context object is still alive. The models are
// loaded on the first request.
class OcrService : public QObject {
 public:
  static OcrService& instance();

  void recognize(const QImage& image, QObject* context,
                 std::function<void(const OcrResult&)> callback);

  // Runs one request on the calling thread. Used by the worker; tests call it directly.
  OcrResult recognizeSync(const QImage& image);

  OcrService();
  ~OcrService() override;

  // Test seam: where the models are looked for (OcrEngine::findModelDir by default).
  void setModelDirFinder(std::function<QString()> finder) { m_finder = std::move(finder); }

 private:
  std::function<QString()> m_finder = &OcrEngine::findModelDir;
  OcrEngine m_engine;
  QString m_lastError;
  bool m_loadAttempted = false;
  // What the failed load saw: the folder and its files' times. A failure is answered again
  // without retrying only while this stays the same, so models installed or repaired while the
  // program runs are picked up on the next request.
  QString m_failedState;
};

}  // namespace dravik::ocr

#pragma once

#include "ocr/ocrengine.h"
#include "ocr/ocrresult.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <mutex>

namespace dravik::ocr {

enum class OcrPriority { User, Background };

struct OcrRequestOptions {
  OcrPriority priority = OcrPriority::User;
  // With a key, a request replaces the requests of the same context and key that have not
  // started yet: they are dropped, their callbacks never called. Keyed by what the result is
  // for, so that one object's different kinds of request do not cancel each other.
  QString replaces;
};

// The one entry to text recognition for the user interface. Requests run one at a time on a
// worker thread: those a user waits for first, background work (indexing the history) when none
// is waiting, each kind in the order it was made. Each result comes back on the GUI thread to
// the caller's callback, and only while the caller's context object is still alive; a request
// whose context is gone before it starts is not run at all. The models are loaded on the first
// request.
class OcrService : public QObject {
 public:
  static OcrService& instance();

  using Priority = OcrPriority;
  using Options = OcrRequestOptions;

  void recognize(const QImage& image, QObject* context,
                 std::function<void(const OcrResult&)> callback, const Options& options = {});

  // Runs one request on the calling thread. Used by the worker; tests call it directly.
  OcrResult recognizeSync(const QImage& image);

  OcrService();
  ~OcrService() override;

  // Test seam: where the models are looked for (OcrEngine::findModelDir by default).
  void setModelDirFinder(std::function<QString()> finder) { m_finder = std::move(finder); }
  // Test seam: what reads each queued request in place of the engine (empty: the engine).
  void setReaderForTests(std::function<OcrResult(const QImage&)> reader);

 private:
  std::function<QString()> m_finder = &OcrEngine::findModelDir;
  std::function<OcrResult(const QImage&)> m_reader;  // guarded by m_queueMutex
  OcrEngine m_engine;
  QString m_lastError;
  bool m_loadAttempted = false;
  // What the failed load saw: the folder and its files' times. A failure is answered again
  // without retrying only while this stays the same, so models installed or repaired while the
  // program runs are picked up on the next request.
  QString m_failedState;

  struct Request {
    quint64 id = 0;
    QImage image;
    QPointer<QObject> context;
    const QObject* contextKey = nullptr;
    QString replaces;
    std::function<void(const OcrResult&)> callback;
  };
  // Takes the next request (the user's before background work) and runs it; one pool job per
  // request, so the queue here decides the order, not the pool's.
  void runNext();

  std::mutex m_queueMutex;
  std::deque<Request> m_userQueue;
  std::deque<Request> m_backgroundQueue;
  // The newest request of each context and key that asked to replace earlier ones.
  QHash<QPair<const QObject*, QString>, quint64> m_newest;
  quint64 m_requests = 0;
};

}  // namespace dravik::ocr

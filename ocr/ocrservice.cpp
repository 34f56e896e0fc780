/*
 * Queues recognition requests and works through them one at a time on a pool thread, user requests
 * before background ones. Each result is posted back to the thread the service lives in, where the
 * callback runs if its context still exists. The queues, the newest ids and the test reader are
 * shared under m_queueMutex. The engine is loaded on first need.
 */
#include "ocr/ocrservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>

namespace dravik::ocr {

namespace {

// With a single thread, runNext calls never overlap.
QThreadPool& ocrPool()
{
  static QThreadPool pool;
  static const bool configured = [] {
    pool.setMaxThreadCount(1);
    pool.setObjectName(QStringLiteral("ocr"));
    return true;
  }();
  Q_UNUSED(configured);
  return pool;
}

// Describes the model files by size and modification time, so that any change to them shows; a
// missing file adds "|-1@0".
QString folderState(const QString& folder)
{
  if (folder.isEmpty())
    return QStringLiteral("<none>");
  QString state = folder;
  for (const char* sub : {OcrEngine::kDetectionFolder, OcrEngine::kRecognitionFolder}) {
    const QDir dir(QDir(folder).filePath(QString::fromLatin1(sub)));
    for (const char* file : {"inference.onnx", "inference.yml"}) {
      const QFileInfo info(dir.filePath(QString::fromLatin1(file)));
      state += QLatin1Char('|') + QString::number(info.exists() ? info.size() : -1) +
               QLatin1Char('@') +
               QString::number(info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0);
    }
  }
  return state;
}

}  // namespace

OcrService::OcrService() = default;
OcrService::~OcrService() = default;

OcrService& OcrService::instance()
{
  static OcrService service;
  return service;
}

void OcrService::recognize(const QImage& image, QObject* context,
                           std::function<void(const OcrResult&)> callback, const Options& options)
{
  {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    Request request{++m_requests, image, context, context, options.replaces, std::move(callback)};
    // Only the newest id is kept per context and kind. If 4 and then 7 are queued, 4 stays in its
    // queue until runNext finds 7 here and drops it.
    if (!options.replaces.isEmpty())
      m_newest.insert({context, options.replaces}, request.id);
    (options.priority == Priority::User ? m_userQueue : m_backgroundQueue)
        .push_back(std::move(request));
  }
  QPointer<OcrService> self(this);
  // One task per request, but each task takes whichever request is first when it runs, not
  // necessarily this one.
  ocrPool().start([this, self] {
    if (self)
      runNext();
  });
}

void OcrService::setReaderForTests(std::function<OcrResult(const QImage&)> reader)
{
  std::lock_guard<std::mutex> lock(m_queueMutex);
  m_reader = std::move(reader);
}

void OcrService::runNext()
{
  Request request;
  std::function<OcrResult(const QImage&)> reader;
  {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    reader = m_reader;
    std::deque<Request>& queue = m_userQueue.empty() ? m_backgroundQueue : m_userQueue;
    if (queue.empty())
      return;
    request = std::move(queue.front());
    queue.pop_front();
    if (!request.replaces.isEmpty()) {
      const auto it = m_newest.constFind({request.contextKey, request.replaces});
      if (it == m_newest.constEnd() || it.value() != request.id)
        return;  // a newer request of the same kind took its place
      m_newest.erase(it);
    }
  }
  // Closed before its turn came (a dismissed overlay): nobody would see the result. The pointer
  // is only tested here; the object itself lives on the GUI thread.
  if (!request.context)
    return;
  // Runs without the lock, so new requests can be queued during a long recognition.
  OcrResult result = reader ? reader(request.image) : recognizeSync(request.image);
  QMetaObject::invokeMethod(
      this,
      [guard = request.context, callback = std::move(request.callback),
       result = std::move(result)]() {
        // Tested again, since the context may have gone while the image was being read.
        if (guard && callback)
          callback(result);
      },
      Qt::QueuedConnection);
}

OcrResult OcrService::recognizeSync(const QImage& image)
{
  if (m_engine.isReady())
    return m_engine.recognize(image);

  const QString folder = m_finder();
  const QString state = folderState(folder);
  // A failed load is not repeated while the files stay the same. Once they change, the state
  // differs and the next request tries again.
  if (m_loadAttempted && !m_lastError.isEmpty() && state == m_failedState) {
    OcrResult failed;
    failed.error = m_lastError;
    return failed;
  }
  m_loadAttempted = true;

  QString error;
  if (folder.isEmpty()) {
    error = QCoreApplication::translate(
        "OcrEngine", "找不到 OCR 模型（运行 scripts/fetch_ocr_models.sh 下载到 models/ocr/）");
  } else if (!m_engine.load(folder, &error) && error.isEmpty()) {
    // The message must not stay empty, because the test above takes an empty m_lastError to mean
    // that nothing failed.
    error = QCoreApplication::translate("OcrEngine", "加载 OCR 模型失败");
  }
  if (m_engine.isReady()) {
    m_lastError.clear();
    m_failedState.clear();
    return m_engine.recognize(image);
  }
  m_lastError = error;
  m_failedState = state;
  OcrResult failed;
  failed.error = error;
  return failed;
}

}  // namespace dravik::ocr

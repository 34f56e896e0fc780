#pragma once

// Stand-ins for text recognition in tests of its callers.

#include "ocr/ocrengine.h"
#include "ocr/ocrservice.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace dravik::testkit {

// Empty model files: enough for the program to offer text recognition and to ask for it (a
// reading then fails, unless an OcrGate answers). The model search comes back when it goes.
class StandInOcrModels {
 public:
  StandInOcrModels()
  {
    for (const char* part :
         {ocr::OcrEngine::kDetectionFolder, ocr::OcrEngine::kRecognitionFolder}) {
      const QString folder = m_dir.filePath(QLatin1String(part));
      QDir().mkpath(folder);
      QFile model(folder + QStringLiteral("/inference.onnx"));
      model.open(QIODevice::WriteOnly);
    }
    ocr::OcrEngine::setModelDirForTests(m_dir.path());
  }
  ~StandInOcrModels() { ocr::OcrEngine::setModelDirForTests(QString()); }
  StandInOcrModels(const StandInOcrModels&) = delete;
  StandInOcrModels& operator=(const StandInOcrModels&) = delete;

 private:
  QTemporaryDir m_dir;
};

// Text recognition held at a gate: the first request waits on the worker until the test opens
// the gate, so that the requests a test makes meanwhile queue up behind it. Every picture read
// is noted by its size; each answer is one line of text covering the picture.
class OcrGate {
 public:
  static constexpr QSize kHolder{7, 7};

  OcrGate() : m_state(std::make_shared<State>())
  {
    ocr::OcrService::instance().setReaderForTests([state = m_state](const QImage& image) {
      std::unique_lock<std::mutex> lock(state->mutex);
      state->read << image.size();
      state->changed.notify_all();
      state->changed.wait(lock, [&] { return state->open; });
      ocr::OcrResult result;
      result.ok = true;
      result.lines.append({QRect(QPoint(0, 0), image.size()), 1.0f, QStringLiteral("gate")});
      return result;
    });
    QImage holder(kHolder, QImage::Format_RGB32);
    holder.fill(Qt::white);
    ocr::OcrService::instance().recognize(holder, &m_context, [](const ocr::OcrResult&) {});
    std::unique_lock<std::mutex> lock(m_state->mutex);
    m_state->changed.wait(lock, [&] { return !m_state->read.isEmpty(); });
  }
  OcrGate(const OcrGate&) = delete;
  OcrGate& operator=(const OcrGate&) = delete;

  ~OcrGate()
  {
    open();
    ocr::OcrService::instance().setReaderForTests({});
  }

  void open()
  {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->open = true;
    m_state->changed.notify_all();
  }

  // The sizes of the pictures read so far, the holder's first.
  QList<QSize> read() const
  {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->read;
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    QList<QSize> read;
  };
  std::shared_ptr<State> m_state;
  QObject m_context;
};

}  // namespace dravik::testkit

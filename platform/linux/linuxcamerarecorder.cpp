/*
 * Shows a camera preview and records it to a video file. A capture thread reads frames, posts
 * reduced previews to this object's thread and offers each full frame to `writeFrame`, which drops
 * it unless a recording is running. The usual order is `startPreview`, `startRecording`, optional
 * pauses, `stopRecording`, then `stopPreview`. The mutex guards the writer and the recording's
 * timing state, which the capture thread and the control methods share. Closing a file happens on
 * a finisher thread, and the result comes back as a queued signal.
 */
#include "platform/linux/linuxcamerarecorder.h"

#include "platform/factories.h"
#include "platform/hostclock.h"
#include "platform/ivideowriter.h"
#include "platform/linux/ffmpegsupport.h"
#include "platform/linux/mediamodule.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>

namespace dravik::platform {

namespace {

// Gives the free functions and tables below their translation context.
struct CameraText {
  Q_DECLARE_TR_FUNCTIONS(LinuxCamera)
};

QString cameraUnusableText()
{
  return CameraText::tr(
      "摄像头无法使用：请确认已接入摄像头，并确认当前用户有权访问视频设备（video 组）");
}

constexpr double kPreviewIntervalMs = 66.0;
constexpr int kPreviewWidth = 480;
constexpr double kFrameStep = 1.0 / 30.0;

}  // namespace

LinuxCameraRecorder::LinuxCameraRecorder(QObject* parent, SourceFactory factory)
    : ICameraRecorder(parent), m_factory(std::move(factory))
{
  // A caller can supply its own source, which lets the recorder run without a real camera.
  if (!m_factory) m_factory = [] { return createCameraSource(); };
}

// The order matters: the capture thread has to end before the writer and source it uses go away.
// An unfinished recording is aborted, while files already being closed are waited for, because
// their threads still use this object.
LinuxCameraRecorder::~LinuxCameraRecorder()
{
  m_stop = true;
  if (m_captureThread.joinable()) m_captureThread.join();
  std::unique_ptr<IVideoWriter> writer;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    writer = std::move(m_writer);
  }
  if (writer) writer->abort();
  for (Finisher& finisher : m_finishers)
    if (finisher.thread.joinable()) finisher.thread.join();
  m_source.reset();
}

bool LinuxCameraRecorder::isAvailable()
{
  auto probe = m_factory();
  return probe && probe->deviceExists();
}

// Nothing is asked of the user: the callback runs before this returns, with the result of the
// device check.
void LinuxCameraRecorder::requestAccess(std::function<void(bool)> callback)
{
  if (callback) callback(isAvailable());
}

bool LinuxCameraRecorder::startPreview(QString* error)
{
  if (m_previewing) return true;
  auto source = m_factory();
  QSize size;
  if (!source || !source->open(&size) || size.width() < 1 || size.height() < 1) {
    // Machines without any video device (virtual machines, CI) end here by design.
    qCInfo(lcMedia) << "camera not_supported:"
                    << (source && source->deviceExists() ? "the device cannot be opened"
                                                         : "no video capture device");
    if (error) *error = cameraUnusableText();
    return false;
  }
  // A capture thread that ended by itself (camera lost) still has to be joined.
  if (m_captureThread.joinable()) m_captureThread.join();
  m_source = std::move(source);
  m_frameSize = size;
  m_stop = false;
  // Set before the thread starts, because `captureLoop` clears it when it ends and a camera lost
  // at once would otherwise still look like a running preview.
  m_previewing = true;
  m_captureThread = std::thread([this] { captureLoop(); });
  return true;
}

void LinuxCameraRecorder::stopPreview()
{
  // Ignored during a recording, which needs the capture thread; `stopRecording` has to come first.
  if (m_recording) return;
  m_stop = true;
  if (m_captureThread.joinable()) m_captureThread.join();
  m_source.reset();
  m_previewing = false;
}

QImage LinuxCameraRecorder::imageFromFrame(const CameraFrameSource::Frame& frame,
                                           const QSize& size)
{
  QImage image(size, QImage::Format_RGB32);
  const qsizetype row = qsizetype(std::abs(frame.stride));
  const qsizetype rowBytes = qsizetype(size.width()) * 4;
  // A buffer too small for the expected picture gives a black image instead of a read past its
  // end.
  if (row < rowBytes || frame.bytes.size() < row * size.height()) {
    image.fill(Qt::black);
    return image;
  }
  const bool bottomUp = frame.stride < 0;
  const char* data = frame.bytes.constData();
  for (int y = 0; y < size.height(); ++y) {
    // A negative stride means the rows are stored bottom up: for a height of 480, output row 0
    // comes from stored row 479.
    const int sourceRow = bottomUp ? size.height() - 1 - y : y;
    std::memcpy(image.scanLine(y), data + row * sourceRow, size_t(rowBytes));
  }
  // The fourth byte of a camera pixel is padding; the image is opaque.
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) line[x] |= 0xff000000u;
  }
  return image;
}

void LinuxCameraRecorder::captureLoop()
{
  // Clearing the lowest bit rounds down to even, so 641 × 481 becomes 640 × 480. `startRecording`
  // gives the writer the same size, and the two have to agree.
  const QSize evenSize(m_frameSize.width() & ~1, m_frameSize.height() & ~1);
  double lastPreview = 0.0;
  CameraFrameSource::Frame frame;
  while (!m_stop) {
    const auto result = m_source->read(&frame);
    if (result == CameraFrameSource::Lost) break;
    // Goes back to the stop check, so a camera that delivers nothing doesn't keep the thread from
    // ending.
    if (result == CameraFrameSource::NoFrame) continue;
    const QImage image = imageFromFrame(frame, m_frameSize);
    const double now = hostTimeMs();
    // At least 66 ms between previews gives about 15 a second at most, while the recording still
    // gets each frame.
    if (now - lastPreview >= kPreviewIntervalMs) {
      lastPreview = now;
      const QImage preview = image.width() > kPreviewWidth
                                 ? image.scaledToWidth(kPreviewWidth, Qt::SmoothTransformation)
                                 : image;
      // Queued because this is the capture thread; the signal is emitted on the thread this object
      // belongs to.
      QMetaObject::invokeMethod(
          this, [this, preview] { emit previewFrame(preview); }, Qt::QueuedConnection);
    }
    writeFrame(image.size() == evenSize ? image : image.copy(QRect(QPoint(0, 0), evenSize)),
               frame.sampleSeconds, now);
  }
  m_previewing = false;
}

void LinuxCameraRecorder::writeFrame(const QImage& image, double sampleSeconds, double hostMs)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  // The writer is gone once `stopRecording` has taken it, so a late frame is dropped here.
  if (!m_writer || !m_recording || m_paused) return;
  // Output time counts from the first written frame. Its host time is kept for
  // `recordingFinished`.
  if (!m_firstFrameWritten) {
    m_firstFrameWritten = true;
    m_firstSampleTime = sampleSeconds;
    m_firstHostMs = hostMs;
  }
  double output = sampleSeconds - m_firstSampleTime - m_pauseOffset;
  if (m_resumePending) {
    // The first frame after a pause follows the last one by one frame, leaving no gap.
    m_resumePending = false;
    // With the first sample at 10 s, the last output at 2 s and the next sample at 17 s, the
    // offset becomes 7 - 2 - 0.033 = 4.967 s, and the frame is written at 2.033 s.
    m_pauseOffset = (sampleSeconds - m_firstSampleTime) - m_lastOutputTime - kFrameStep;
    output = sampleSeconds - m_firstSampleTime - m_pauseOffset;
  }
  // Keeps a sample time that lies before the first one from giving a negative output time.
  output = std::max(0.0, output);
  if (!m_writer->writeFrame(image, output)) m_writeFailed = true;
  m_lastOutputTime = output;
}

bool LinuxCameraRecorder::startRecording(const QString& path, QString* error)
{
  if (!m_previewing || !m_source) {
    if (error) *error = CameraText::tr("摄像头没有在预览");
    return false;
  }
  // Written in place, so what was recorded is on disk even if the program dies.
  auto writer = createLiveVideoWriter(false);
  VideoWriterOptions options;
  options.path = path;
  options.size = QSize(m_frameSize.width() & ~1, m_frameSize.height() & ~1);
  options.fps = 30.0;
  // Opened before the lock is taken, so a slow open doesn't hold up the capture thread.
  if (!writer->open(options, error)) return false;
  std::lock_guard<std::mutex> lock(m_mutex);
  m_writer = std::move(writer);
  m_path = path;
  m_paused = false;
  m_resumePending = false;
  m_firstFrameWritten = false;
  m_firstSampleTime = 0.0;
  m_firstHostMs = 0.0;
  m_pauseOffset = 0.0;
  m_lastOutputTime = 0.0;
  m_writeFailed = false;
  m_recording = true;
  return true;
}

void LinuxCameraRecorder::pause()
{
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_recording) m_paused = true;
}

void LinuxCameraRecorder::resume()
{
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_recording && m_paused) {
    m_paused = false;
    // The offset can't be worked out here, since it depends on the sample time of the next frame.
    m_resumePending = true;
  }
}

void LinuxCameraRecorder::stopRecording()
{
  std::shared_ptr<IVideoWriter> writer;
  QString path;
  bool firstFrame = false;
  bool writeFailed = false;
  double firstHost = 0.0;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_recording) return;
    m_recording = false;
    // Taking the writer under the lock ensures no frame is being written when the finisher closes
    // the file.
    writer = std::move(m_writer);
    path = m_path;
    firstFrame = m_firstFrameWritten;
    writeFailed = m_writeFailed;
    firstHost = m_firstHostMs;
  }
  joinEndedFinishers();
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([this, writer, path, firstFrame, writeFailed, firstHost, done] {
    bool ok = false;
    QString error;
    if (writer) {
      if (writer->finish(&error)) {
        // Closing the file without error isn't enough: at least one frame has to have arrived and
        // no write may have failed.
        ok = firstFrame && !writeFailed;
        // Complete but without a usable picture: not left behind looking like a recording.
        if (!ok) QFile::remove(path);
      }
    }
    if (!ok && error.isEmpty()) error = CameraText::tr("摄像头没有录到画面");
    QMetaObject::invokeMethod(
        this,
        [this, ok, path, firstHost, error] { emit recordingFinished(ok, path, firstHost, error); },
        Qt::QueuedConnection);
    *done = true;
  });
  // Kept so the thread can be joined later; destroying a joinable std::thread would end the
  // program.
  m_finishers.push_back({std::move(thread), std::move(done)});
}

void LinuxCameraRecorder::joinEndedFinishers()
{
  for (auto it = m_finishers.begin(); it != m_finishers.end();) {
    // The flag is set as the thread's last step, so this join hardly waits, and threads still
    // closing a file are left for a later call or the destructor.
    if (*it->done) {
      if (it->thread.joinable()) it->thread.join();
      it = m_finishers.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace dravik::platform

#include "platform/linux/linuxscreenrecorder.h"

#include "platform/factories.h"
#include "platform/hostclock.h"
#include "platform/ivideowriter.h"
#include "platform/linux/audiocapture.h"
#include "platform/linux/ffmpegsupport.h"
#include "platform/linux/mediamodule.h"
#include "platform/linux/pulsedevices.h"
#include "platform/linux/x11grabber.h"
#include "platform/screenutils.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace dravik::platform {

namespace {

// Frames waiting for the writer: enough to ride out a writer thread held up by a busy machine,
// bounded in bytes as well, since each waiting full-screen frame is 8 MB at 1920x1080 (and the
// queue fills exactly when the machine is short of everything).
constexpr int kMaxQueuedFrames = 12;
constexpr qsizetype kMaxQueuedBytes = qsizetype(48) << 20;
constexpr int kMinQueuedFrames = 3;
// The writer holds one frame while the next is grabbed: two pixel buffers in turn.
constexpr int kGrabBuffersKept = 2;
// Sound is written this far behind the present, so that packets still in flight from the
// capture threads land before their part of the time line is handed to the encoder.
constexpr double kAudioHoldBackMs = 150.0;
// A capture thread starved by a busy machine can fall further behind than that; its sound is
// waited for this long before its part of the time line is handed out without it.
constexpr double kAudioMaxWaitMs = 2000.0;
// After stop, sound captured before the stop but still on its way is waited for this long.
constexpr double kAudioTailWaitMs = 1000.0;

// Gives the free functions and tables below their translation context.
struct RecorderText {
  Q_DECLARE_TR_FUNCTIONS(LinuxScreenRecorder)
};

}  // namespace

int LinuxScreenRecorder::maxQueuedFrames(const QSize& frameSize)
{
  const qsizetype frameBytes =
      qsizetype(std::max(1, frameSize.width())) * qsizetype(std::max(1, frameSize.height())) * 4;
  const qsizetype fit = kMaxQueuedBytes / frameBytes;
  return int(std::clamp<qsizetype>(fit, kMinQueuedFrames, kMaxQueuedFrames));
}

LinuxScreenRecorder::LinuxScreenRecorder(QObject* parent) : IScreenRecorder(parent)
{
  m_frameTimer.setTimerType(Qt::PreciseTimer);
  connect(&m_frameTimer, &QTimer::timeout, this, &LinuxScreenRecorder::onFrameTick);
  m_levelTimer.setInterval(100);
  connect(&m_levelTimer, &QTimer::timeout, this, &LinuxScreenRecorder::onLevelTick);
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(app, &QGuiApplication::screenRemoved, this, &LinuxScreenRecorder::onScreenRemoved);
}

void LinuxScreenRecorder::onScreenRemoved(QScreen* screen)
{
  if (m_recording && screen == m_screen) {
    qCWarning(lcMedia) << "the recorded display was removed; the recording ends";
    stop();
  }
}

LinuxScreenRecorder::~LinuxScreenRecorder()
{
  joinPreparer();
  m_frameTimer.stop();
  m_levelTimer.stop();
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopRequested = true;
  }
  m_cv.notify_all();
  // The finishing thread uses the writer, the writer thread and the captures; wait for it
  // before any of them goes.
  joinFinaliser();
  if (m_writerThread.joinable()) m_writerThread.join();
  stopCaptures();
  if (m_writer) m_writer->abort();
}

void LinuxScreenRecorder::joinFinaliser()
{
  if (m_finaliser.joinable()) m_finaliser.join();
}

void LinuxScreenRecorder::joinPreparer()
{
  if (m_preparer.joinable()) m_preparer.join();
}

bool LinuxScreenRecorder::openSource(int source, bool wanted, QString* error)
{
  std::unique_ptr<AudioCapture>& capture = source == 1 ? m_micCapture : m_systemCapture;
  std::atomic<bool>& flowing = source == 1 ? m_micFlowing : m_systemFlowing;
  if (!wanted) {
    if (capture) capture->stop();
    capture.reset();
    return true;
  }
  if (capture && capture->isRunning()) return true;
  capture = std::make_unique<AudioCapture>();
  flowing = false;
  // The callbacks run on the capture threads and touch only the mixer, which has its own lock,
  // and atomics; before the picture starts the mixer drops what they push.
  AudioCapture::Callback callback;
  if (source == 1) {
    callback = [this](const float* samples, int frames, double hostMs) {
      float peak = 0.0f;
      for (int i = 0; i < frames * 2; ++i) peak = std::max(peak, std::abs(samples[i]));
      float old = m_micPeak.load();
      while (peak > old && !m_micPeak.compare_exchange_weak(old, peak)) {
      }
      micMixer().push(1, samples, frames, hostMs);
      m_micFlowing = true;
    };
  } else {
    callback = [this](const float* samples, int frames, double hostMs) {
      m_mixer.push(0, samples, frames, hostMs);
      m_systemFlowing = true;
    };
  }
  if (capture->start(source == 1 ? AudioCapture::Microphone : AudioCapture::SystemSound,
                     std::move(callback), error))
    return true;
  capture.reset();
  return false;
}

void LinuxScreenRecorder::prepare(const RecordOptions& options)
{
  if (m_recording) return;
  // A previous recording's finishing thread still stops its captures.
  joinFinaliser();
  joinPreparer();
  const bool system = options.systemAudio;
  const bool mic = options.microphone;
  // A new listener on a sound server hears nothing for up to a second or two, and loading
  // FFmpeg takes a while on a cold disk: both are done now, on a thread of their own, so that
  // neither the panel asking for this nor the recording's first moments wait for them.
  m_preparer = std::thread([this, system, mic] {
    if (!m_lease) m_lease = MediaModuleLease::acquire();
    QString error;
    if (!openSource(0, system, &error))
      qCInfo(lcMedia).noquote() << "system sound not opened ahead:" << error;
    error.clear();
    if (!openSource(1, mic, &error))
      qCInfo(lcMedia).noquote() << "microphone not opened ahead:" << error;
  });
}

void LinuxScreenRecorder::releasePrepared()
{
  if (m_recording) return;
  joinFinaliser();
  joinPreparer();
  stopCaptures();
  m_lease = MediaModuleLease();
}

bool LinuxScreenRecorder::soundSourcesDelivering()
{
  joinPreparer();
  return (!m_systemCapture || m_systemFlowing) && (!m_micCapture || m_micFlowing);
}

QImage LinuxScreenRecorder::grab(const QRect& rect)
{
  if (!m_screen) return {};
  if (m_grab) return m_grab(m_screen, rect);
  if (!m_grabber) {
    m_grabber = std::make_unique<X11Grabber>();
    m_grabber->setBuffersKept(kGrabBuffersKept);
    m_grabber->setEncoderRows(true);
  }
  if (m_grabber->isUsable()) {
    const QPointF logicalTopLeft = QPointF(m_screen->geometry().topLeft() + rect.topLeft());
    const QPoint topLeft = logicalToPhysical(logicalTopLeft);
    const QSize size(int(std::lround(rect.width() * m_pixelRatio)),
                     int(std::lround(rect.height() * m_pixelRatio)));
    const QImage image = m_grabber->grab(QRect(topLeft, size));
    if (!image.isNull()) return image;
  }
  return m_screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage();
}

bool LinuxScreenRecorder::start(const RecordOptions& options, QString* error)
{
  if (m_recording) return false;
  // A previous recording's finishing thread still holds the writer and the flags; the
  // preparing one still opens the sound sources.
  joinFinaliser();
  joinPreparer();
  auto fail = [&](const QString& text) {
    if (error) *error = text;
    return false;
  };

  const QList<QScreen*> screens = QGuiApplication::screens();
  QScreen* screen = QGuiApplication::primaryScreen();
  if (options.display > 0 && options.display <= screens.size())
    screen = screens.at(options.display - 1);
  if (!screen) return fail(RecorderText::tr("找不到要录制的显示器"));

  m_options = options;
  m_screen = screen;
  m_pixelRatio = screen->devicePixelRatio();
  const QRect whole(QPoint(0, 0), screen->geometry().size());
  m_rect = (options.region.isEmpty() ? whole : options.region).intersected(whole);
  if (m_rect.isEmpty()) return fail(RecorderText::tr("录制区域无效"));

  const QImage probe = grab(m_rect);
  if (probe.isNull()) return fail(RecorderText::tr("抓取屏幕失败"));
  m_outputSize = QSize(probe.width() & ~1, probe.height() & ~1);
  if (m_outputSize.width() < 16 || m_outputSize.height() < 16)
    return fail(RecorderText::tr("录制区域太小"));
  m_maxQueued = maxQueuedFrames(m_outputSize);

  // The X server cannot leave single windows out of a grab; the program's own windows are
  // kept out of the recorded region by the recording controller instead.
  m_hiddenWindows.clear();
  for (QWindow* window : options.excludeWindows)
    if (window) m_hiddenWindows.append(window);

  m_systemActive = false;
  m_micActive = false;
  m_micPeak = 0.0f;
  m_mixer.reset();
  m_micMixer.reset();
  // Settled before the first frame starts the mixers: packets pushed before that are dropped,
  // so none lands in the mixer it was not meant for.
  m_micSeparate = options.separateAudioTracks && options.systemAudio && options.microphone;

  // Sources opened by prepare go on delivering into the mixer; the rest are opened now.
  QString micError;
  if (!openSource(1, options.microphone, &micError)) {
    m_hiddenWindows.clear();
    return fail(RecorderText::tr("无法录制麦克风：%1").arg(micError));
  }
  if (options.microphone) {
    m_micActive = true;
  }
  QString systemSoundNotice;
  QString systemError;
  if (!openSource(0, options.systemAudio, &systemError)) {
    // The recording goes on without it, and the caller is told why.
    systemSoundNotice =
        RecorderText::tr(
            "这次录制没有系统声音：%1。请确认声音服务（PulseAudio）在运行，并有播放设备。")
            .arg(systemError);
    qCWarning(lcMedia).noquote() << "screen recording without system sound:" << systemError;
  } else if (options.systemAudio) {
    m_systemActive = true;
    m_mixer.setSourceExpected(0, true);
  }
  // Without system sound the microphone is the recording's only track.
  if (!m_systemActive || !m_micActive) m_micSeparate = false;
  if (m_micActive) micMixer().setSourceExpected(1, true);

  const int fps = options.fps >= 1 ? options.fps : 30;
  // Written in place and in fragments, so a recording survives a crash up to its last key
  // frame.
  m_writer = createLiveVideoWriter(true);
  VideoWriterOptions writerOptions;
  writerOptions.path = options.path;
  writerOptions.size = m_outputSize;
  writerOptions.fps = double(fps);
  writerOptions.liveAudio = m_systemActive || m_micActive;
  writerOptions.liveAudioTracks = m_micSeparate ? 2 : 1;
  QString writerError;
  if (!m_writer->open(writerOptions, &writerError)) {
    stopCaptures();
    m_hiddenWindows.clear();
    m_writer.reset();
    return fail(writerError);
  }

  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopRequested = false;
    m_writeFailed = false;
    m_queue.clear();
  }
  m_paused = false;
  m_firstFrameSeen = false;
  m_firstFrameHost = 0.0;
  m_startedSent = false;
  m_pausedTotal = 0.0;
  m_lastFrameSeconds = 0.0;
  m_pauses.clear();
  m_framesTaken = 0;
  m_framesDropped = 0;
  m_framesMissed = 0;
  m_fps = fps;

  m_writerThread = std::thread([this] { writerLoop(); });
  m_recording = true;
  if (m_micActive) m_levelTimer.start();
  m_frameTimer.start(std::max(1, int(std::lround(1000.0 / fps))));
  // The first frame is the screen at the start, not one timer period later: taken as soon as
  // the caller gives back the thread.
  QTimer::singleShot(0, this, &LinuxScreenRecorder::onFrameTick);
  if (error) *error = systemSoundNotice;
  return true;
}

void LinuxScreenRecorder::onFrameTick()
{
  if (!m_recording || m_paused) return;
  if (!m_screen) {
    // Gone between the removal signal and this tick; nothing is left to grab.
    stop();
    return;
  }
  takeFrame();
  if (m_firstFrameSeen && !m_startedSent) {
    m_startedSent = true;
    emit started();
  }
}

void LinuxScreenRecorder::takeFrame()
{
  const double now = hostTimeMs();
  QImage image = grab(m_rect);
  if (image.isNull()) return;
  // Screen grabs are opaque, so 32-bit ARGB pixels already are RGB32 ones: relabel them
  // instead of copying eight megabytes per 1080p frame on the GUI thread.
  const bool opaque32 = image.format() == QImage::Format_ARGB32_Premultiplied ||
                        image.format() == QImage::Format_ARGB32;
  if (!(opaque32 && image.reinterpretAsFormat(QImage::Format_RGB32)) &&
      image.format() != QImage::Format_RGB32)
    image = image.convertToFormat(QImage::Format_RGB32);
  if (m_options.withCursor)
    drawCursorInto(image, QPointF(m_screen->geometry().topLeft() + m_rect.topLeft()),
                   m_pixelRatio);
  if (image.size() != m_outputSize) image = image.copy(QRect(QPoint(0, 0), m_outputSize));
  if (!m_firstFrameSeen) {
    m_firstFrameSeen = true;
    m_firstFrameHost = now;
    m_mixer.startVideo(now);
    if (m_micSeparate) m_micMixer.startVideo(now);
  }
  const double seconds = std::max(0.0, (now - m_firstFrameHost - m_pausedTotal) / 1000.0);
  m_lastFrameSeconds = seconds;
  ++m_framesTaken;
  // A busy GUI thread delays ticks and Qt never delivers the ones it missed, and a grab can
  // fail: the frames the clock asked for so far that no tick took are dropped frames too. The
  // largest shortfall counts, so a late tick followed by an early one is no drop.
  const qint64 asked = qint64(std::floor(seconds * m_fps + 0.5)) + 1;
  m_framesMissed = std::max(m_framesMissed, int(std::max<qint64>(0, asked - m_framesTaken)));
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (int(m_queue.size()) < m_maxQueued)
      m_queue.push_back({image, seconds});
    else
      ++m_framesDropped;
  }
  m_cv.notify_one();
}

void LinuxScreenRecorder::writerLoop()
{
  const bool audioWanted = m_systemActive || m_micActive;
  for (;;) {
    FrameItem item;
    bool haveFrame = false;
    bool stopNoted = false;
    {
      std::unique_lock<std::mutex> lock(m_mutex);
      if (m_queue.empty() && !m_stopRequested) m_cv.wait_for(lock, std::chrono::milliseconds(20));
      if (!m_queue.empty()) {
        item = std::move(m_queue.front());
        m_queue.pop_front();
        haveFrame = true;
      } else {
        stopNoted = m_stopRequested;
      }
    }
    if (haveFrame && !m_writer->writeFrame(item.image, item.seconds)) {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_writeFailed = true;
    }
    if (stopNoted) break;
    drainAudio(hostTimeMs(), kAudioHoldBackMs, kAudioMaxWaitMs, audioWanted);
  }
  if (audioWanted) {
    // The captures run until the finishing thread stops them, so sound from just before the
    // stop that is still on its way can land before the last of the time line goes out.
    const double waitUntil = hostTimeMs() + kAudioTailWaitMs;
    while (!(m_mixer.hasDelivered(m_stopTime) &&
             (!m_micSeparate || m_micMixer.hasDelivered(m_stopTime))) &&
           hostTimeMs() < waitUntil) {
      drainAudio(m_stopTime, kAudioHoldBackMs, kAudioMaxWaitMs, audioWanted);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  drainAudio(m_stopTime, 0.0, 0.0, audioWanted);
  const int64_t late = m_mixer.lateFrames() + (m_micSeparate ? m_micMixer.lateFrames() : 0);
  if (late > 0)
    qCWarning(lcMedia) << "screen recording:" << late / 48
                       << "ms of sound came too late for its place and was left out";
}

void LinuxScreenRecorder::drainAudio(double hostMs, double holdBackMs, double maxWaitMs,
                                     bool audioWanted)
{
  if (!audioWanted) return;
  // Track 0 is the system sound (with the microphone mixed in unless it has a track of its
  // own); track 1 the microphone.
  const int tracks = m_micSeparate ? 2 : 1;
  for (int track = 0; track < tracks; ++track) {
    RecordingMixer& mixer = track == 0 ? m_mixer : m_micMixer;
    const std::vector<int16_t> pcm = mixer.pull(hostMs, holdBackMs, maxWaitMs);
    if (pcm.empty()) continue;
    if (!m_writer->writeTrackAudio(track, pcm.data(), int(pcm.size() / 2))) {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_writeFailed = true;
    }
  }
}

void LinuxScreenRecorder::pause()
{
  if (!m_recording || m_paused) return;
  m_paused = true;
  m_pauseStart = hostTimeMs();
  m_mixer.pause(m_pauseStart);
  m_micMixer.pause(m_pauseStart);
}

void LinuxScreenRecorder::resume()
{
  if (!m_recording || !m_paused) return;
  const double now = hostTimeMs();
  m_pausedTotal += now - m_pauseStart;
  m_pauses.append({m_pauseStart, now});
  m_mixer.resume(now);
  m_micMixer.resume(now);
  m_paused = false;
}

void LinuxScreenRecorder::onLevelTick()
{
  const float peak = m_micPeak.exchange(0.0f);
  const double db = peak > 0.00001f ? 20.0 * std::log10(double(peak)) : -100.0;
  emit micLevel(std::clamp((db + 50.0) / 50.0, 0.0, 1.0));
}

void LinuxScreenRecorder::setMicMuted(bool muted)
{
  m_mixer.setSourceMuted(1, muted);
  m_micMixer.setSourceMuted(1, muted);
}

bool LinuxScreenRecorder::hasMicrophone()
{
  return hasDefaultMicrophone();
}

void LinuxScreenRecorder::requestMicrophoneAccess(std::function<void(bool)> callback)
{
  if (callback) callback(hasMicrophone());
}

void LinuxScreenRecorder::stopCaptures()
{
  if (m_micCapture) m_micCapture->stop();
  if (m_systemCapture) m_systemCapture->stop();
  m_micCapture.reset();
  m_systemCapture.reset();
}

void LinuxScreenRecorder::stop()
{
  if (!m_recording) return;
  if (m_paused) resume();
  m_recording = false;
  m_frameTimer.stop();
  m_levelTimer.stop();
  m_stopTime = hostTimeMs();
  m_hiddenWindows.clear();
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopRequested = true;
  }
  m_cv.notify_all();

  RecordResult result;
  result.path = m_options.path;
  result.size = m_outputSize;
  const int fps = m_options.fps >= 1 ? m_options.fps : 30;
  result.duration = m_lastFrameSeconds + 1.0 / fps;
  result.startTime = m_firstFrameHost;
  result.systemAudio = m_systemActive;
  result.microphone = m_micActive;
  result.devicePixelRatio = m_pixelRatio;
  result.pauses = m_pauses;
  m_finaliser = std::thread([this, result] { finalise(result); });
}

void LinuxScreenRecorder::finalise(RecordResult result)
{
  if (m_writerThread.joinable()) m_writerThread.join();
  stopCaptures();
  bool good = false;
  QString error;
  if (m_writer) {
    const bool finished = m_writer->finish(&error);
    bool writeFailed = false;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      writeFailed = m_writeFailed;
    }
    good = finished && !writeFailed && m_firstFrameSeen;
  }
  m_writer.reset();
  // A file without a single frame is not left behind looking like a recording. One with
  // frames is kept even when the recording failed: it is written in fragments, so what was
  // recorded before a write or the trailer failed still plays, and the failure is reported.
  if (!good && !m_firstFrameSeen && QFile::exists(result.path)) QFile::remove(result.path);
  result.ok = good;
  if (!good) result.error = !error.isEmpty() ? error : RecorderText::tr("写入视频失败");
  // Queued to the recorder's thread; the destructor joins this thread first, so the recorder
  // is alive when the call is posted, and Qt drops the call if the recorder goes before it runs.
  QMetaObject::invokeMethod(
      this, [this, result] { emit finished(result); }, Qt::QueuedConnection);
}

}  // namespace dravik::platform

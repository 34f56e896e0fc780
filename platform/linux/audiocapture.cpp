/*
 * Records system sound or the microphone on a thread of its own and hands each packet to a
 * callback on that thread. Starting blocks until the thread has reported either an open stream or
 * an error, through a flag guarded by a mutex and a condition variable. After that the thread
 * loops over read, time stamp, conversion and callback until an atomic flag asks it to stop or a
 * read fails. Stopping joins the thread, so no callback runs once it has returned.
 */
#include "platform/linux/audiocapture.h"

#include "platform/hostclock.h"
#include "platform/linux/captureclock.h"
#include "platform/linux/pulsedevices.h"
#include "platform/linux/sampleconverter.h"

#include <QCoreApplication>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace dravik::platform {

namespace {
constexpr int kRate = 48000;
// Reads of 10 ms keep the packets' host times fine-grained and stop prompt.
constexpr int kPacketFrames = kRate / 100;

// `step` is the untranslated source text marked with QT_TRANSLATE_NOOP; it is looked up only here.
QString stepError(const char* step, int code)
{
  return QCoreApplication::translate("Platform", "%1失败（%2）")
      .arg(QCoreApplication::translate("Platform", step), QString::fromUtf8(pa_strerror(code)));
}
}  // namespace

struct AudioCapture::State {
  std::thread thread;
  std::atomic<bool> stopRequested{false};
  std::atomic<bool> running{false};
  std::mutex mutex;
  std::condition_variable cv;
  bool reported = false;
  bool ok = false;
  QString error;

  // Every path through run must call this once, since start waits for it without a time limit.
  void report(bool success, const QString& text)
  {
    std::lock_guard<std::mutex> lock(mutex);
    reported = true;
    ok = success;
    error = text;
    cv.notify_all();
  }

  void run(int mode, const Callback& callback)
  {
    const bool loopback = mode == SystemSound;
    const char* step = loopback ? QT_TRANSLATE_NOOP("Platform", "打开系统声音")
                                : QT_TRANSLATE_NOOP("Platform", "打开麦克风");
    const PulseDefaults defaults = queryPulseDefaults();
    QString device;
    if (loopback) {
      device = defaults.sinkMonitor;
      if (!defaults.reachable || defaults.sink.isEmpty() || device.isEmpty()) {
        report(false, QCoreApplication::translate("Platform", "没有可用的播放设备"));
        return;
      }
    } else {
      device = defaults.source;
      // A monitor as the default input would record what is being played, so it does not count as
      // a microphone.
      if (!defaults.reachable || device.isEmpty() || defaults.sourceIsMonitor) {
        report(false, QCoreApplication::translate("Platform", "没有可用的麦克风"));
        return;
      }
    }

    pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, kRate, 2};
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(-1);
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    // A frame is two 4-byte floats, so 480 frames ask for fragments of 3840 bytes. The fields set
    // to -1 leave the choice to the server.
    attr.fragsize = uint32_t(kPacketFrames * 8);
    int code = 0;
    const QByteArray deviceName = device.toUtf8();
    pa_simple* stream =
        pa_simple_new(nullptr, "Dravik", PA_STREAM_RECORD, deviceName.constData(),
                      loopback ? "system sound" : "microphone", &spec, nullptr, &attr, &code);
    if (!stream) {
      report(false, stepError(step, code));
      return;
    }
    // The stream already delivers the common format; the converter still guards the packet
    // length and keeps one conversion path for every source.
    SampleConverter converter;
    converter.setFormat(kRate, 2, 32, true);
    std::vector<uint8_t> packet(size_t(kPacketFrames) * 8);
    std::vector<float> out;
    // Set before the report, so that isRunning is already true when start returns.
    running = true;
    report(true, {});
    CaptureClock clock(kRate);
    while (!stopRequested) {
      // A failed read ends the capture without a callback; isRunning turning false is the sign of
      // it.
      if (pa_simple_read(stream, packet.data(), packet.size(), &code) < 0) break;
      const double host = clock.stamp(kPacketFrames, hostTimeMs());
      out.clear();
      converter.convert(packet.data(), int64_t(packet.size()), kPacketFrames, false, &out);
      if (!out.empty() && callback) callback(out.data(), int(out.size() / 2), host);
    }
    pa_simple_free(stream);
    running = false;
  }
};

AudioCapture::AudioCapture() : d(std::make_unique<State>()) {}

AudioCapture::~AudioCapture()
{
  // The thread works on a raw pointer to the State, so it must be joined before the State is
  // destroyed.
  stop();
}

bool AudioCapture::start(int mode, Callback callback, QString* error)
{
  // Assigning to a std::thread that is still joinable terminates the program, so an earlier
  // capture is joined first. stop also raises stopRequested, which is why it is cleared only
  // afterwards.
  stop();
  d->stopRequested = false;
  {
    std::lock_guard<std::mutex> lock(d->mutex);
    d->reported = false;
    d->ok = false;
    d->error.clear();
  }
  State* state = d.get();
  d->thread = std::thread([state, mode, callback] { state->run(mode, callback); });
  std::unique_lock<std::mutex> lock(d->mutex);
  d->cv.wait(lock, [this] { return d->reported; });
  if (d->ok) return true;
  if (error) *error = d->error;
  lock.unlock();
  // After reporting a failure run returns at once, so this join is short and leaves the object
  // ready for another start.
  d->thread.join();
  return false;
}

// Harmless when nothing was started. It must not be called from the callback, where the thread
// would be joining itself.
void AudioCapture::stop()
{
  d->stopRequested = true;
  if (d->thread.joinable()) d->thread.join();
  d->running = false;
}

bool AudioCapture::isRunning() const
{
  return d->running;
}

}  // namespace dravik::platform

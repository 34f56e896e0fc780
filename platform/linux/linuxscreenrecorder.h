#pragma once

#include "core/recordoptions.h"
#include "core/recordresult.h"
#include "platform/iscreenrecorder.h"
#include "platform/linux/mediamodule.h"
#include "platform/linux/recordingmixer.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <QScreen>

namespace dravik::platform {

class AudioCapture;
class IVideoWriter;
class X11Grabber;

// Records a rectangle of one display: frames are grabbed on the GUI thread by a precise timer,
// queued (see maxQueuedFrames; a frame that finds the queue full is dropped) to a writer thread,
// and sound from the system monitor and the microphone is placed on the recording's time line by
// the recording mixer. The picture starts at the start and never waits for sound: sound sources
// opened by prepare are already delivering then, and sound that comes late is placed at its own
// time with silence before it. stop returns at once; a finishing thread completes the file and
// the outcome is emitted once. The destructor waits for that thread, so it never outlives us.
class LinuxScreenRecorder : public IScreenRecorder {
  Q_OBJECT
 public:
  // Grabs a rectangle of a display (logical coordinates relative to the display) in device
  // pixels; null on failure. Tests and benchmarks may replace the X11 grab.
  using GrabFunction = std::function<QImage(QScreen* screen, const QRect& rect)>;

  explicit LinuxScreenRecorder(QObject* parent = nullptr);
  ~LinuxScreenRecorder() override;

  bool start(const RecordOptions& options, QString* error) override;
  void stop() override;
  bool isRecording() const override { return m_recording; }
  void pause() override;
  void resume() override;
  bool isPaused() const override { return m_paused; }
  void setMicMuted(bool muted) override;
  void prepare(const RecordOptions& options) override;
  void releasePrepared() override;
  bool hasMicrophone() override;
  void requestMicrophoneAccess(std::function<void(bool)> callback) override;

  void setGrabFunction(GrabFunction grab) { m_grab = std::move(grab); }
  // Frames taken by the timer; frames the recording lacks: those dropped because the queue was
  // full, ticks whose grab failed and frame slots no tick came for.
  int framesTaken() const { return m_framesTaken; }
  int framesDropped() const { return m_framesDropped + m_framesMissed; }
  // Of those, the frames the clock asked for that no tick took (a late GUI thread, a failed
  // grab); the rest found the writer's queue full.
  int framesMissed() const { return m_framesMissed; }
  int timerIntervalMs() const { return m_frameTimer.interval(); }
  // Every sound source that is open has delivered sound since it was opened.
  bool soundSourcesDelivering();
  // How many frames of this size may wait for the writer: 12, fewer where 12 would hold more
  // than 48 MB (6 at 1920x1080), never fewer than 3.
  static int maxQueuedFrames(const QSize& frameSize);

 private slots:
  // The recorded display was removed: the recording ends with what it has.
  void onScreenRemoved(QScreen* screen);

 private:
  struct FrameItem {
    QImage image;
    double seconds = 0.0;
  };

  void onFrameTick();
  // Grabs the region and queues it as the next frame.
  void takeFrame();
  void onLevelTick();
  void writerLoop();
  void drainAudio(double hostMs, double holdBackMs, double maxWaitMs, bool audioWanted);
  // The mixer the microphone's sound goes to.
  RecordingMixer& micMixer() { return m_micSeparate ? m_micMixer : m_mixer; }
  void finalise(RecordResult result);
  QImage grab(const QRect& rect);
  void stopCaptures();
  // Opens the source when wanted and not open yet, closes it when not wanted; on failure the
  // capture is dropped and error says why.
  bool openSource(int source, bool wanted, QString* error);
  void joinFinaliser();
  void joinPreparer();

  QTimer m_frameTimer;
  RecordOptions m_options;
  // Cleared by Qt when the display goes away (unplugged, turned off).
  QPointer<QScreen> m_screen;
  QRect m_rect;
  QSize m_outputSize;
  double m_pixelRatio = 1.0;
  std::unique_ptr<IVideoWriter> m_writer;
  RecordingMixer m_mixer;
  // The microphone's own time line when it goes to a track of its own; else it joins m_mixer.
  RecordingMixer m_micMixer;
  std::atomic<bool> m_micSeparate{false};
  std::unique_ptr<AudioCapture> m_systemCapture;
  std::unique_ptr<AudioCapture> m_micCapture;
  bool m_systemActive = false;
  bool m_micActive = false;
  // Set by the capture threads at their first packet.
  std::atomic<bool> m_systemFlowing{false};
  std::atomic<bool> m_micFlowing{false};
  // Opens the sound sources and loads the media module for prepare, off the GUI thread; joined
  // before anything else touches the captures or the lease.
  std::thread m_preparer;
  MediaModuleLease m_lease;
  std::atomic<float> m_micPeak{0.0f};
  QTimer m_levelTimer;
  double m_stopTime = 0.0;
  bool m_recording = false;
  bool m_paused = false;
  bool m_firstFrameSeen = false;
  bool m_startedSent = false;
  QList<QPointer<QWindow>> m_hiddenWindows;
  double m_firstFrameHost = 0.0;
  double m_pauseStart = 0.0;
  double m_pausedTotal = 0.0;
  double m_lastFrameSeconds = 0.0;
  QList<QPair<double, double>> m_pauses;
  std::mutex m_mutex;
  std::condition_variable m_cv;
  std::deque<FrameItem> m_queue;
  bool m_stopRequested = false;
  bool m_writeFailed = false;
  std::thread m_writerThread;
  std::thread m_finaliser;
  GrabFunction m_grab;
  std::unique_ptr<X11Grabber> m_grabber;
  int m_framesTaken = 0;
  int m_framesDropped = 0;
  int m_framesMissed = 0;
  int m_fps = 30;
  int m_maxQueued = 12;
};

}  // namespace dravik::platform

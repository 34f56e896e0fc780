/*
 * Runs one recording session, from the bar in front of the user to the captured files. start()
 * builds the windows and prepares the recorder; beginCapture() makes the session folder and starts
 * screen, camera and input capture; the recorder's own reports then move m_state on. Stopping is
 * asynchronous: while a capture runs, stop, discard and restart only set flags and ask the
 * recorder to stop, and onRecorderFinished() acts on them. Packing waits until both screen and
 * camera have reported. finishSession() is the end, after which late reports change nothing in the
 * session.
 */
#include "record/recordcontroller.h"

#include "core/recordsound.h"
#include "core/settingsstore.h"
#include "platform/factories.h"
#include "platform/hostclock.h"
#include "platform/icamerarecorder.h"
#include "platform/iinputmonitor.h"
#include "platform/iscreenrecorder.h"
#include "platform/iwindowcontroller.h"
#include "record/camerabubble.h"
#include "record/liveeffectsoverlay.h"
#include "record/progresscard.h"
#include "record/recordingrecovery.h"
#include "record/recordlog.h"
#include "record/recordtoolbar.h"
#include "record/regionmarker.h"
#include "record/toolbarplacement.h"
#include "ui/kit/theme.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QWindow>

#include <utility>

namespace dravik {

RecordController::RecordController(SettingsStore* store, platform::IWindowController* windows,
                                   Services services, QObject* parent)
    : QObject(parent),
      m_store(store),
      m_windows(windows),
      m_bubble(services.cameraBubble),
      m_savePath(std::move(services.savePath)),
      m_recordsRoot(services.recordsRoot),
      m_progressCardFactory(std::move(services.progressCard)),
      m_leavingWindows(std::move(services.leavingWindows)),
      m_alive(std::make_shared<std::atomic<bool>>(true)) {
  qRegisterMetaType<EditPayload>();
  if (!services.screenRecorder)
    services.screenRecorder = platform::createScreenRecorder();
  if (!services.inputMonitor)
    services.inputMonitor = platform::createInputMonitor();
  // The released pointers are owned through the Qt parent set just below; without it nothing would
  // delete them. The camera may stay null, since no default is made for it, so its uses are
  // guarded.
  m_recorder = services.screenRecorder.release();
  m_monitor = services.inputMonitor.release();
  m_camera = services.camera.release();
  m_recorder->setParent(this);
  m_monitor->setParent(this);
  if (m_camera) {
    m_camera->setParent(this);
    connect(m_camera, &platform::ICameraRecorder::recordingFinished, this,
            [this](bool ok, const QString& path, double firstFrameHostMs, const QString&) {
              onCameraFinished(ok, path, firstFrameHostMs, 0);
            });
  }
  connect(m_recorder, &platform::IScreenRecorder::started, this,
          &RecordController::onRecorderStarted);
  connect(m_recorder, &platform::IScreenRecorder::finished, this,
          &RecordController::onRecorderFinished);
  connect(m_recorder, &platform::IScreenRecorder::micLevel, this, [this](double level) {
    if (m_micOn && !m_micMuted && m_toolbar)
      m_toolbar->setMicLevel(level);
  });
  // Five times a second the bar's time is refreshed and new input goes to the journal.
  m_ticker.setInterval(200);
  connect(&m_ticker, &QTimer::timeout, this, &RecordController::onTick);
}

RecordController::~RecordController() {
  // Copies of this shared flag outlive the controller and read false from here on.
  m_alive->store(false);
  hideLiveEffects();
  // The bar and the marker are created without a parent, so the controller has to delete them
  // itself. The pointers are null if the deletion asked for by finishSession() came first.
  delete m_toolbar.data();
  delete m_marker.data();
}

ui::RecordToolbar* RecordController::toolbar() const { return m_toolbar; }
ui::RegionMarker* RecordController::regionMarker() const { return m_marker; }
ui::LiveEffectsOverlay* RecordController::liveEffects() const { return m_effects; }

// A widget has a native window handle only once its window has been created, as showing it does,
// so this must follow show().
void RecordController::prepare(QWidget* widget) {
  if (m_windows && widget && widget->windowHandle())
    m_windows->prepareWindow(widget->windowHandle(), platform::IWindowController::NoActivateStyle);
}

void RecordController::start(const record::RecordRequest& request,
                             const platform::DisplayInfo& display, bool autoStart) {
  m_request = request;
  m_display = display;
  // An empty region, or one that lies wholly off the display, means the whole display. On a
  // display 1920 wide starting at x 1920, a region 400 wide at x 3700 is cut to 140, and its
  // relative x is 1780.
  QRect region = request.region.isEmpty() ? display.geometry
                                          : request.region.intersected(display.geometry);
  if (region.isEmpty())
    region = display.geometry;
  m_request.region = region;
  m_relativeRegion = region.translated(-display.geometry.topLeft());

  m_marker = new ui::RegionMarker(region);

  m_toolbar = new ui::RecordToolbar();
  m_toolbar->setTheme(ui::themeFromSetting(m_store ? m_store->config().theme : QString()));
  m_toolbar->setQuickMode(request.mode == record::RecordMode::Quick);
  m_toolbar->setKind(int(m_request.kind));
  syncAudioButtons();
  connect(m_toolbar, &ui::RecordToolbar::startRequested, this, [this] { beginCapture(false); });
  connect(m_toolbar, &ui::RecordToolbar::pauseToggled, this, &RecordController::togglePause);
  connect(m_toolbar, &ui::RecordToolbar::stopConfirmed, this, &RecordController::stop);
  // Nothing is recorded while the user is asked whether to stop: the recording ends where Stop
  // was clicked, not where the answer came.
  connect(m_toolbar, &ui::RecordToolbar::stopQuestionOpened, this, [this] {
    if (m_state != Recording) return;
    togglePause();
    // Set after togglePause(), which clears this flag.
    m_pausedForQuestion = true;
  });
  connect(m_toolbar, &ui::RecordToolbar::stopQuestionDismissed, this, [this] {
    // Only a pause the question itself caused is undone; a recording the user had paused before
    // stays paused.
    const bool resume = m_pausedForQuestion && m_state == Paused;
    m_pausedForQuestion = false;
    if (resume) togglePause();
  });
  connect(m_toolbar, &ui::RecordToolbar::deleteConfirmed, this, &RecordController::discard);
  connect(m_toolbar, &ui::RecordToolbar::restartConfirmed, this, &RecordController::restart);
  connect(m_toolbar, &ui::RecordToolbar::closeRequested, this, &RecordController::close);
  connect(m_toolbar, &ui::RecordToolbar::micToggled, this, &RecordController::toggleMic);
  connect(m_toolbar, &ui::RecordToolbar::systemAudioToggled, this, [this] {
    // The sound sources are fixed when a capture starts, so the choice can change only before it;
    // the recorder is then prepared again with the new one.
    if (m_state != Idle)
      return;
    m_request.prefs.systemAudio = !m_request.prefs.systemAudio;
    record::keepSoundChoice(m_store, std::nullopt, m_request.prefs.systemAudio);
    syncAudioButtons();
    prepareRecorder();
  });
  connect(m_toolbar, &ui::RecordToolbar::kindToggled, this, [this] {
    if (m_state != Idle)
      return;
    m_request.kind = m_request.kind == record::RecordKind::Gif ? record::RecordKind::Video
                                                               : record::RecordKind::Gif;
    m_toolbar->setKind(int(m_request.kind));
    prepareRecorder();
  });
  // Placed in the layout it shows first: its size changes with the layout.
  if (autoStart) m_toolbar->setState(1);
  placeToolbar();

  // Must come before prepareRecorder(), which does nothing in any other state.
  m_state = Idle;
  prepareRecorder();
  if (!autoStart) {
    showChrome();
    return;
  }
  // The recording holds the screen from the click on: it starts as soon as the window system
  // says the overlay the click was made in is off the screen, not after a guessed delay.
  // The frame, the bar and the bubble come up as the capture starts: they lie outside the
  // region, and showing them first would hold the capture back by as long as that takes.
  const auto begin = [this] {
    // The session may have been closed by the time this runs.
    if (m_state != Idle)
      return;
    m_chromeAfterFirstFrame = true;
    beginCapture(false);
    // beginCapture() takes the flag back itself, but not when it returns early; a later capture
    // must not inherit it.
    m_chromeAfterFirstFrame = false;
  };
  // Taken out of the member, so a second start() does not wait for windows that have already gone.
  const QList<platform::IWindowController::ClosedWindow> leaving =
      std::exchange(m_leavingWindows, {});
  // Without a window controller the capture still waits for one turn of the event loop, so start()
  // returns first.
  if (m_windows)
    m_windows->afterWindowsLeftScreen(leaving, this, begin);
  else
    QTimer::singleShot(0, this, begin);
}

platform::RecordOptions RecordController::soundOptions() const {
  platform::RecordOptions options;
  // A GIF has no sound: none is taken.
  const bool sound = m_request.kind != record::RecordKind::Gif;
  options.systemAudio = sound && m_request.prefs.systemAudio;
  options.microphone = sound && m_request.prefs.microphone;
  return options;
}

void RecordController::prepareRecorder() {
  if (m_state == Idle)
    m_recorder->prepare(soundOptions());
}

void RecordController::showChrome() {
  for (QWidget* w : {static_cast<QWidget*>(m_marker.data()), static_cast<QWidget*>(m_toolbar.data()),
                     static_cast<QWidget*>(m_bubble.data())}) {
    if (!w)
      continue;
    w->show();
    prepare(w);
  }
  if (m_bubble)
    m_bubble->raise();
}

void RecordController::placeToolbar() {
  if (!m_toolbar)
    return;
  m_toolbar->move(
      record::toolbarPosition(m_toolbar->size(), m_request.region, m_display.geometry));
  m_toolbar->setKeepClearOf(m_request.region);
}

QString RecordController::recordsRoot() const {
  const QString root = !m_recordsRoot.isEmpty()
                           ? m_recordsRoot
                           : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                 QStringLiteral("/records");
  QDir().mkpath(root);
  return root;
}

// Decides the shape of the capture: a direct save has the cursor, the bubble and the live effects
// in the picture and its sound in one track, and gets no camera file and no input journal. The
// other kind is the reverse.
bool RecordController::savesDirectly() const {
  return m_request.mode == record::RecordMode::Quick || m_request.kind == record::RecordKind::Gif;
}

// The finished stretches plus the running one. After 5000 ms, a pause and 2000 ms more this gives
// 7000; during the pause it stays at 5000.
qint64 RecordController::elapsedMs() const {
  return m_accumulatedMs +
         (m_state == Recording && m_elapsed.isValid() ? m_elapsed.elapsed() : 0);
}

// With resume, used out of Review, the new piece goes into the session's folder and the pieces
// before it stay listed. Otherwise a new folder and an empty list begin. A start the recorder
// refuses ends the session.
void RecordController::beginCapture(bool resume) {
  if (!(m_state == Idle || m_state == Starting || (resume && m_state == Review)))
    return;
  if (resume && !m_sessionFolder.isEmpty()) {
    // Recording again: a kill now cuts the recording short, whatever the session did before.
    record::markSessionUnfinished(m_sessionFolder, savesDirectly());
    // A fresh name: never one of the pieces the next join reads.
    int n = m_earlierSegments.size() + 1;
    // With video.mp4 as the one earlier piece, n starts at 2 and the name is segment_2.mp4; if
    // that file is still there, segment_3.mp4 is tried.
    do {
      m_segmentFile = m_sessionFolder + QStringLiteral("/segment_%1.mp4").arg(n++);
    } while (QFile::exists(m_segmentFile) || m_earlierSegments.contains(m_segmentFile));
  } else {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString folder = recordsRoot() + QLatin1Char('/') + stamp;
    // A restart within the same second gets a folder of its own.
    for (int n = 2; QFileInfo::exists(folder); ++n)
      folder = recordsRoot() + QLatin1Char('/') + stamp + QStringLiteral("_%1").arg(n);
    m_sessionFolder = folder;
    QDir().mkpath(m_sessionFolder);
    // Until the recording is finished, the next start knows this folder as one to recover.
    record::markSessionUnfinished(m_sessionFolder, savesDirectly());
    m_segmentFile = m_sessionFolder + QStringLiteral("/video.mp4");
    m_earlierSegments.clear();
  }

  platform::RecordOptions options;
  options.display = m_display.id;
  // Relative to the display named above, unlike the global region the windows are placed by.
  options.region = m_relativeRegion;
  options.withCursor = savesDirectly();
  options.systemAudio = soundOptions().systemAudio;
  options.microphone = soundOptions().microphone;
  if (options.microphone && !m_recorder->hasMicrophone()) {
    // A microphone switched on in an earlier session may be gone: the recording goes on
    // without it, rather than not at all, and says so.
    options.microphone = false;
    noticeSound(tr("这次录制没有麦克风声音：没有找到可用的麦克风。"
                   "请接入麦克风，并在声音设置里把它选为输入设备。"));
  }
  // The editor sets the microphone apart from the system sound; a file saved as it is plays
  // both in any player only when they share one track.
  options.separateAudioTracks = !savesDirectly();
  options.fps = m_request.kind == record::RecordKind::Gif ? 20 : 30;
  options.path = m_segmentFile;
  // A window without a native handle, such as one not shown yet, is passed over.
  for (QWidget* w : {static_cast<QWidget*>(m_marker.data()), static_cast<QWidget*>(m_toolbar.data())})
    if (w && w->windowHandle())
      options.excludeWindows.append(w->windowHandle());
  // In a direct save the bubble stays in the picture, which is how the camera gets into it.
  if (!savesDirectly() && m_bubble && m_bubble->windowHandle())
    options.excludeWindows.append(m_bubble->windowHandle());

  QString error;
  if (!m_recorder->start(options, &error)) {
    // A refused first start leaves no empty folder behind; a refused later segment leaves the
    // earlier pieces where they are, for the next start to finish.
    if (!resume)
      QDir(m_sessionFolder).removeRecursively();
    // Sent before finishSession() emits finished, so a listener hears the reason first.
    emit failed(error);
    finishSession();
    return;
  }
  // Started, but without a sound source the user asked for: said now, not found out later.
  if (!error.isEmpty())
    noticeSound(error);
  m_options = options;
  m_screenDone = false;
  // Without a camera there is nothing to wait for; only one that really starts below sets this
  // back to false and makes tryPack() wait.
  m_cameraDone = true;
  m_cameraOk = false;

  // The camera is recorded with the first piece only, and only if its preview is already running.
  // When it cannot start, the user is told and the screen recording goes on without it.
  if (m_camera && m_camera->isPreviewing() && !savesDirectly() && m_request.prefs.camera &&
      !resume) {
    m_cameraPath = m_sessionFolder + QStringLiteral("/camera.mp4");
    QString cameraError;
    if (m_camera->startRecording(m_cameraPath, &cameraError)) {
      m_cameraRecording = true;
      m_cameraDone = false;
      ++m_cameraGeneration;
    } else {
      emit notice(tr("摄像头不可用"), tr("摄像头无法录制：%1").arg(cameraError));
    }
  }

  m_micOn = options.microphone;
  m_micMuted = false;
  m_state = Starting;
  if (m_toolbar) {
    // The bar's layouts as used here: 0 before a start, 1 while the capture starts, 2 recording, 3
    // paused or stopped.
    m_toolbar->setState(1);
    m_toolbar->setMicOn(m_micOn);
    if (resume)
      m_toolbar->setElapsedMs(m_accumulatedMs);
  }
  // A resumed recording keeps counting from the pieces before it. The events and the track clock
  // below start afresh with each piece, and -1 tells drainTrackJournal() that no frame has come
  // yet.
  if (!resume)
    m_accumulatedMs = 0;
  m_events.clear();
  m_trackStartMs = -1.0;
  m_trackPauses.clear();
  // Windows shown now would hold the recorder's first frame back until they are up: at the
  // start they come up right after it.
  const bool chromeLater = std::exchange(m_chromeAfterFirstFrame, false);
  if (chromeLater) {
    QTimer::singleShot(0, this, [this] {
      // The session may have ended before the event loop got here.
      if (m_state != Starting && m_state != Recording && m_state != Paused)
        return;
      showChrome();
      // This runs after beginCapture() has returned, so m_monitorRunning already holds the outcome
      // of the monitor start below.
      if (m_monitorRunning && savesDirectly())
        showLiveEffects();
    });
  } else {
    setChromeVisible(true);
  }

  m_monitorRunning = false;
  if (m_request.prefs.clickEffect || m_request.prefs.keyEffect) {
    if (m_monitor->hasPermission()) {
      QString monitorError;
      if (m_monitor->start(&monitorError)) {
        m_monitorRunning = true;
        if (savesDirectly() && !chromeLater)
          showLiveEffects();
      } else {
        noticePermission(monitorError);
      }
    } else {
      // A missing permission costs only the input tracks and effects: the capture has already been
      // started and goes on.
      m_monitor->requestPermission();
      noticePermission(tr("未授予输入监控权限：本次录制不会记录鼠标 / 按键。"
                          "请允许 Dravik 读取键盘和鼠标事件后重新录制。"));
    }
  }
  // Only the first piece of a recording that is not saved directly gets a journal.
  if (!savesDirectly() && !resume) openTrackJournal();
}

// The events stay empty: the journal hands trackEvent() one event at a time.
record::TrackSource RecordController::trackSource() const
{
  record::TrackSource source;
  source.prefs = m_request.prefs;
  source.displayGeometry = m_display.geometry;
  source.displayRelativeRegion = m_relativeRegion;
  source.displayPixelRatio = m_display.devicePixelRatio;
  return source;
}

void RecordController::openTrackJournal()
{
  // The header is written before the recorder has reported a result, so its values are worked out
  // here. A region of 801 x 601 at scale 1.5 is truncated to 1201 x 901 device pixels, and
  // clearing the lowest bit makes that 1200 x 900.
  platform::RecordResult estimate;
  const double scale = m_display.devicePixelRatio > 0 ? m_display.devicePixelRatio : 1.0;
  // The recorder's frame size: the region in device pixels, rounded down to even numbers.
  estimate.size = QSize(int(m_relativeRegion.width() * scale) & ~1,
                        int(m_relativeRegion.height() * scale) & ~1);
  estimate.devicePixelRatio = scale;
  estimate.systemAudio = m_options.systemAudio;
  estimate.microphone = m_options.microphone;
  const QString folder = m_sessionFolder + QLatin1Char('/');
  // A failure is only logged: drainTrackJournal() then finds the journal closed, while m_events
  // still gathers the events.
  if (!m_journal.open(folder + QStringLiteral("mouse.json"), folder + QStringLiteral("key.json"),
                      record::trackHeader(trackSource(), estimate)))
    qCWarning(lcRecord) << "input tracks cannot be written as the recording goes in"
                        << m_sessionFolder;
}

void RecordController::drainTrackJournal(const QList<platform::InputEventRecord>& events)
{
  // Without the time of the first frame there is nothing to measure an event from.
  if (!m_journal.isOpen() || m_trackStartMs < 0) return;
  const record::TrackSource source = trackSource();
  platform::RecordResult timeline;
  // Only what is known so far: the start and the pauses that have ended.
  timeline.startTime = m_trackStartMs;
  timeline.pauses = m_trackPauses;
  timeline.devicePixelRatio = m_display.devicePixelRatio;
  for (const platform::InputEventRecord& e : events) {
    record::InputTrackEvent out;
    if (record::trackEvent(source, e, timeline, &out) != 0) m_journal.append(out);
  }
  // Flushed with each batch rather than left to the close, so the files keep up with the
  // recording.
  m_journal.flush();
}

void RecordController::onRecorderStarted() {
  // A start reported after close() has moved the state to Stopping must not bring the session
  // back.
  if (m_state != Starting)
    return;
  m_state = Recording;
  // Started here and not in beginCapture(), so the recorder's start-up time is not counted.
  m_elapsed.start();
  // The recorder reports its first frame as it takes it.
  m_trackStartMs = platform::hostTimeMs();
  if (m_toolbar)
    m_toolbar->setState(2);
  m_ticker.start();
}

void RecordController::onTick() {
  if (m_toolbar)
    m_toolbar->setElapsedMs(elapsedMs());
  // Events of a running pause wait for its end, when its span is known.
  if (m_monitorRunning && m_journal.isOpen() && m_state == Recording) {
    const QList<platform::InputEventRecord> events = m_monitor->takeKept();
    // m_events collects each batch, and stopCapture() adds what the monitor returns at the end.
    m_events.append(events);
    drainTrackJournal(events);
  }
}

void RecordController::togglePause() {
  switch (m_state) {
    case Recording:
      m_pausedForQuestion = false;
      // The running stretch moves into the total, and with the state at Paused elapsedMs() no
      // longer adds m_elapsed; otherwise the stretch would be counted twice.
      m_accumulatedMs += m_elapsed.elapsed();
      m_state = Paused;
      m_trackPauseStartMs = platform::hostTimeMs();
      m_recorder->pause();
      if (m_cameraRecording)
        m_camera->pause();
      if (m_toolbar) {
        m_toolbar->setState(3);
        m_toolbar->setElapsedMs(elapsedMs());
      }
      break;
    case Paused:
      m_pausedForQuestion = false;
      m_state = Recording;
      m_elapsed.start();
      // A pause is listed only once it has ended. onTick() takes no events meanwhile, so those of
      // the pause reach the journal with its span already known.
      m_trackPauses.append({m_trackPauseStartMs, platform::hostTimeMs()});
      m_recorder->resume();
      if (m_cameraRecording)
        m_camera->resume();
      if (m_toolbar)
        m_toolbar->setState(2);
      break;
    case Review:
      // A converted GIF is not a video: the MP4 it was made from is the piece to join.
      if (m_finishedExtension == QLatin1String("gif") && !m_extraFile.isEmpty()) {
        QFile::remove(m_finishedFile);
        m_earlierSegments.append(m_extraFile);
        // Cleared so that removeSessionFiles() does not delete this piece as an extra file.
        m_extraFile.clear();
      } else {
        m_earlierSegments.append(m_finishedFile);
      }
      m_finishedFile.clear();
      // The state is still Review here, which beginCapture() requires for a resume.
      beginCapture(true);
      break;
    default:
      break;
  }
}

// The common first half of stop, discard, restart and close: ends the ticker, the effects, the
// input monitor, the journal and the camera. The caller must still stop the screen recorder, whose
// report carries the session on. keepEvents is false when the recording is being thrown away.
void RecordController::stopCapture(bool keepEvents) {
  m_ticker.stop();
  hideLiveEffects();
  m_state = Stopping;
  if (m_monitorRunning) {
    // The monitor is stopped either way; its last events have to be drained before the journal is
    // closed below.
    const QList<platform::InputEventRecord> events = m_monitor->stop();
    if (keepEvents) {
      m_events.append(events);
      drainTrackJournal(events);
    }
    m_monitorRunning = false;
  }
  m_journal.close();
  if (m_cameraRecording) {
    m_cameraRecording = false;
    m_camera->stopRecording();
  }
}

void RecordController::stop() {
  // In Review the capture is already over, and a confirmed stop saves it.
  if (m_state == Review) {
    saveQuick();
    return;
  }
  if (m_state != Recording && m_state != Paused)
    return;
  // Read before stopCapture() changes the state, since elapsedMs() counts the running stretch only
  // while Recording.
  m_accumulatedMs = elapsedMs();
  m_discardPending = false;
  stopCapture(true);
  if (m_toolbar) {
    m_toolbar->setState(3);
    m_toolbar->setElapsedMs(m_accumulatedMs);
  }
  m_recorder->stop();
}

void RecordController::discard() {
  if (m_state == Review) {
    // The capture is over, so its files can go at once. The state must still be Review:
    // removeSessionFiles() takes that as leave to delete the earlier pieces too.
    removeSessionFiles(m_finishedFile);
    finishSession();
    return;
  }
  if (m_state != Recording && m_state != Paused)
    return;
  // The recorder has not finished its file yet; the removal waits for its report in
  // onRecorderFinished().
  m_discardPending = true;
  m_closeAfterDiscard = true;
  stopCapture(false);
  m_recorder->stop();
}

void RecordController::restart() {
  if (m_state == Review) {
    // Has to run before the state becomes Idle, or the earlier pieces would be kept as after a
    // failure.
    removeSessionFiles(m_finishedFile);
    m_earlierSegments.clear();
    m_state = Idle;
    if (m_toolbar)
      m_toolbar->setState(0);
    beginCapture(false);
    return;
  }
  if (m_state != Recording && m_state != Paused)
    return;
  m_discardPending = true;
  m_restartAfterDiscard = true;
  stopCapture(false);
  m_recorder->stop();
}

void RecordController::close() {
  if (m_state == Starting) {
    // The recorder has accepted the start: stop it, and end the session once it reports.
    m_discardPending = true;
    m_closeAfterDiscard = true;
    stopCapture(false);
    m_recorder->stop();
    return;
  }
  if (m_state == Recording || m_state == Paused) {
    discard();
    return;
  }
  // Reached from the remaining states, Idle and Review among them. No recorded files are removed
  // on this way out.
  finishSession();
}

void RecordController::onRecorderFinished(const platform::RecordResult& result) {
  // A report after the session ended belongs to nothing any more.
  if (m_state == Finished)
    return;
  // The recorder gave up before it reported a start, so only the clean-up is left. An error is
  // passed on if there is one.
  if (m_state == Starting) {
    if (!result.ok && !result.error.isEmpty())
      emit failed(result.error);
    removeSessionFiles(m_segmentFile);
    finishSession();
    return;
  }
  if (m_discardPending) {
    // m_discardPending stays set during the removal, which uses it to tell a discard from a
    // failure. A report without a path falls back to the file the capture was given.
    removeSessionFiles(result.path.isEmpty() ? m_segmentFile : result.path);
    m_discardPending = false;
    if (m_restartAfterDiscard) {
      m_restartAfterDiscard = false;
      m_state = Idle;
      if (m_toolbar)
        m_toolbar->setState(0);
      beginCapture(false);
    } else if (m_closeAfterDiscard) {
      finishSession();
    }
    return;
  }
  if (!result.ok) {
    emit failed(result.error.isEmpty() ? tr("录制失败") : result.error);
    // No discard is pending here, so the earlier pieces of a resumed recording survive the failure
    // of the latest one.
    removeSessionFiles(result.path.isEmpty() ? m_segmentFile : result.path);
    finishSession();
    return;
  }
  m_lastResult = result;
  m_screenDone = true;
  tryPack();
}

void RecordController::onCameraFinished(bool ok, const QString& path, double firstFrameHostMs,
                                        quint64) {
  // The report of a camera recording that is no longer this session's (a discarded recording
  // reporting after the restart began): its file goes, nothing else changes.
  if (m_state == Finished || m_cameraDone || path != m_cameraPath) {
    // A repeated report for the current path deletes nothing, since that file is this session's.
    if (!path.isEmpty() && path != m_cameraPath)
      QFile::remove(path);
    return;
  }
  m_cameraDone = true;
  m_cameraOk = ok;
  m_cameraFirstFrameMs = firstFrameHostMs;
  // A failed camera costs only its own file; the screen recording is still packed.
  if (m_discardPending || !ok) {
    QFile::remove(path);
    m_cameraOk = false;
  }
  tryPack();
}

// Called from both reports, in whichever order they come; the later one gets through. Clearing
// m_screenDone keeps one capture from being packed twice.
void RecordController::tryPack() {
  if (m_screenDone && m_cameraDone && !m_discardPending && m_state != Finished) {
    m_screenDone = false;
    packSession(m_lastResult);
  }
}

// Before the capture the button changes the choice. Later it only mutes and unmutes, and does
// nothing if the capture was started without a microphone.
void RecordController::toggleMic() {
  if (m_state == Idle) {
    if (m_request.prefs.microphone) {
      chooseMicrophone(false);
    } else if (m_recorder->hasMicrophone()) {
      chooseMicrophone(true);
    } else {
      // The answer to the access request may come after the controller is gone.
      QPointer<RecordController> self(this);
      m_recorder->requestMicrophoneAccess([self](bool granted) {
        if (!self)
          return;
        if (granted)
          self->chooseMicrophone(true);
        else
          self->noticeSound(
              tr("没有找到可用的麦克风：请接入麦克风，并在声音设置里选择它作为输入设备"));
      });
    }
    return;
  }
  if (!m_micOn)
    return;
  m_micMuted = !m_micMuted;
  m_recorder->setMicMuted(m_micMuted);
  syncAudioButtons();
}

void RecordController::chooseMicrophone(bool on) {
  m_request.prefs.microphone = on;
  record::keepSoundChoice(m_store, on, std::nullopt);
  syncAudioButtons();
  prepareRecorder();
}

void RecordController::noticeSound(const QString& text) {
  emit notice(tr("录制声音"), text);
}

void RecordController::noticePermission(const QString& text) {
  emit notice(tr("录屏权限"), text);
}

void RecordController::syncAudioButtons() {
  if (!m_toolbar)
    return;
  m_toolbar->setMicOn(m_request.prefs.microphone && !m_micMuted);
  m_toolbar->setSystemAudioOn(m_request.prefs.systemAudio);
}

void RecordController::setChromeVisible(bool visible) {
  for (QWidget* w : {static_cast<QWidget*>(m_marker.data()), static_cast<QWidget*>(m_toolbar.data()),
                     static_cast<QWidget*>(m_bubble.data())}) {
    if (w)
      w->setVisible(visible);
  }
  // This window system cannot leave the bubble out of the grab: when the editor draws the
  // camera itself, a bubble over the region moves beside it, or hides when there is no room.
  if (visible && m_bubble && !savesDirectly() && m_bubble->diskRect().intersects(m_request.region)) {
    const QRect s = m_display.geometry;
    const QRect r = m_request.region;
    const QSize bubble = m_bubble->size();
    // Tried in this order: right, left, below, above; the first that fits wholly on the display
    // wins. On a 1920 x 1080 display, a region of 1700 x 600 at (100, 100) and a bubble of 200 x
    // 200, right starts at 1811 and runs off, left would be -112, and below, at y 711, fits.
    const QPoint candidates[] = {QPoint(r.right() + 12, r.top()),
                                 QPoint(r.left() - bubble.width() - 12, r.top()),
                                 QPoint(r.left(), r.bottom() + 12),
                                 QPoint(r.left(), r.top() - bubble.height() - 12)};
    bool placed = false;
    for (const QPoint& c : candidates) {
      if (s.contains(QRect(c, bubble))) {
        m_bubble->move(c);
        placed = true;
        break;
      }
    }
    if (!placed)
      m_bubble->hide();
  }
}

void RecordController::showLiveEffects() {
  if (m_effects)
    return;
  m_effects = new ui::LiveEffectsOverlay(m_request.region, m_request.prefs.clickEffect,
                                         m_request.prefs.keyEffect);
  // The overlay is the context object, so the connection ends when it is deleted.
  connect(m_monitor, &platform::IInputMonitor::eventRecorded, m_effects,
          [this](const platform::InputEventRecord& e) { onInputEvent(e); });
  m_effects->show();
  prepare(m_effects);
}

void RecordController::hideLiveEffects() {
  if (!m_effects)
    return;
  m_effects->hide();
  m_effects->deleteLater();
  // The deletion waits for the event loop; clearing the pointer now keeps events that arrive
  // meanwhile from reaching the hidden overlay through onInputEvent().
  m_effects = nullptr;
}

void RecordController::onInputEvent(const platform::InputEventRecord& e) {
  if (!m_effects)
    return;
  switch (e.kind) {
    case platform::InputEventRecord::ButtonDown:
      m_effects->addClick(QPointF(e.x, e.y), e.button);
      break;
    case platform::InputEventRecord::KeyDown:
      m_effects->addKey(e.virtualKey, e.keyName);
      break;
    case platform::InputEventRecord::KeyUp:
      m_effects->releaseKey(e.virtualKey);
      break;
    default:
      break;
  }
}

void RecordController::finishSession() {
  if (m_state == Finished)
    return;
  m_ticker.stop();
  hideLiveEffects();
  if (m_monitorRunning) {
    m_monitor->stop();
    m_monitorRunning = false;
  }
  // Set before finished is emitted, so a listener that calls close() again finds nothing left to
  // do.
  m_state = Finished;
  m_journal.close();
  if (m_camera)
    m_camera->stopPreview();
  // Deleted later rather than now, because this can run inside a signal of the toolbar itself,
  // such as closeRequested. The bubble, handed in through the services, goes as well.
  for (QWidget* w : {static_cast<QWidget*>(m_bubble.data()), static_cast<QWidget*>(m_toolbar.data()),
                     static_cast<QWidget*>(m_marker.data())}) {
    if (w) {
      w->hide();
      w->deleteLater();
    }
  }
  if (m_progressCard && m_progressCard->widget())
    m_progressCard->widget()->hide();
  emit finished();
}

// Removes the given file, the extra file and then the whole session folder, unless earlier pieces
// have to be kept. That choice rests on m_discardPending and m_state, so a caller acting for the
// user must not reset them beforehand.
void RecordController::removeSessionFiles(const QString& path) {
  if (!path.isEmpty())
    QFile::remove(path);
  if (!m_extraFile.isEmpty()) {
    QFile::remove(m_extraFile);
    m_extraFile.clear();
  }
  if (m_sessionFolder.isEmpty())
    return;
  // Earlier segments of a resumed recording are the user's recording: a failed later segment
  // takes only itself. A discard or restart has already let go of them.
  const bool userDiscarded = m_discardPending || m_state == Review;
  if (userDiscarded) {
    for (const QString& piece : qAsConst(m_earlierSegments))
      QFile::remove(piece);
    m_earlierSegments.clear();
  }
  // One surviving piece is enough to keep the folder and whatever else is in it.
  for (const QString& piece : qAsConst(m_earlierSegments)) {
    if (QFile::exists(piece)) {
      qCWarning(lcRecord) << "recording kept in" << m_sessionFolder;
      return;
    }
  }
  QDir(m_sessionFolder).removeRecursively();
}

}  // namespace dravik

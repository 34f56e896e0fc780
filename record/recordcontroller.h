#pragma once

#include "core/displayinfo.h"
#include "core/inputeventrecord.h"
#include "core/recordoptions.h"
#include "core/recordresult.h"
#include "platform/icamerarecorder.h"
#include "platform/iinputmonitor.h"
#include "platform/iscreenrecorder.h"
#include "platform/iwindowcontroller.h"
#include "record/base/inputtracks.h"
#include "record/recordrequest.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

namespace dravik {

class SettingsStore;

namespace ui {
class CameraBubble;
class LiveEffectsOverlay;
class RecordToolbar;
class RegionMarker;
}  // namespace ui

namespace record {
class ProgressCard;
}

// Runs one screen-recording session, from the region the user picked until the recording is
// saved as an MP4 or GIF, handed to the video editor, or thrown away: it drives the screen
// recorder, the input monitor and the camera, the region frame, the floating toolbar and the
// live click and key effects. The shell makes one per session, connects its signals, calls
// start() and deletes it after finished(). Everything runs on the GUI thread except the GIF
// conversion.
class RecordController : public QObject {
  Q_OBJECT

 public:
  enum State { Idle = 0, Starting = 1, Recording = 2, Paused = 3, Stopping = 4, Review = 5,
               Finished = 6 };

  struct EditPayload {
    QString packagePath;
    QString videoPath;
    QString mousePath;
    QString keyPath;
    QString cameraPath;
    record::InputTracks tracks;
    QSize videoSize;
    double duration = 0.0;
  };

  struct Services {
    std::unique_ptr<platform::IScreenRecorder> screenRecorder;
    std::unique_ptr<platform::IInputMonitor> inputMonitor;
    std::unique_ptr<platform::ICameraRecorder> camera;
    QPointer<ui::CameraBubble> cameraBubble;
    // (suggested path, extension) → chosen path; empty means cancelled. Replaces the dialog.
    std::function<QString(const QString&, const QString&)> savePath;
    QString recordsRoot;
    std::function<std::unique_ptr<record::ProgressCard>()> progressCard;
    // Windows still on the screen that the recording must not show (the capture overlay the
    // recording was asked from): the capture starts once the window system has taken them away.
    QList<platform::IWindowController::ClosedWindow> leavingWindows;
  };

  RecordController(SettingsStore* store, platform::IWindowController* windows, Services services,
                   QObject* parent = nullptr);
  ~RecordController() override;

  void start(const record::RecordRequest& request, const platform::DisplayInfo& display,
             bool autoStart);
  void stop();

  State state() const { return m_state; }
  QString recordsRoot() const;
  bool savesDirectly() const;
  qint64 elapsedMs() const;
  QString sessionFolder() const { return m_sessionFolder; }
  QRect region() const { return m_request.region; }
  ui::RecordToolbar* toolbar() const;
  ui::RegionMarker* regionMarker() const;
  ui::LiveEffectsOverlay* liveEffects() const;
  const platform::RecordOptions& lastOptions() const { return m_options; }

 signals:
  void finished();
  void editRequested(dravik::RecordController::EditPayload payload);
  void saved(QString path);
  void failed(QString message);
  // Something the recording goes on without (a sound source, the input tracks, the camera):
  // title names what it is about, text says why and what to do.
  void notice(QString title, QString text);

 public slots:
  void togglePause();
  void discard();
  void restart();
  void close();
  void toggleMic();

 private:
  void placeToolbar();
  // Shows the region marker, the toolbar and the camera bubble.
  void showChrome();
  // The sound switches of the recording as asked: a GIF takes no sound.
  platform::RecordOptions soundOptions() const;
  // Has the recorder open the sound sources of the current switches ahead of the start.
  void prepareRecorder();
  void beginCapture(bool resume);
  void onRecorderStarted();
  void onRecorderFinished(const platform::RecordResult& result);
  void onCameraFinished(bool ok, const QString& path, double firstFrameHostMs, quint64 generation);
  void onTick();
  void tryPack();
  void syncAudioButtons();
  void setChromeVisible(bool visible);
  void showLiveEffects();
  void hideLiveEffects();
  void onInputEvent(const platform::InputEventRecord& event);
  void finishSession();
  void removeSessionFiles(const QString& path);
  void stopCapture(bool keepEvents);
  // The tracks written while a record-and-edit recording runs, so that a crash keeps them.
  void openTrackJournal();
  void drainTrackJournal(const QList<platform::InputEventRecord>& events);
  record::TrackSource trackSource() const;
  void prepare(QWidget* widget);
  void noticeSound(const QString& text);
  void noticePermission(const QString& text);
  // A microphone switched before the start: kept for the next recording.
  void chooseMicrophone(bool on);

  // Finishing (recordcontroller_finish.cpp).
  void packSession(const platform::RecordResult& result);
  QString mergeSegments(const QString& lastSegment);
  void saveQuick();
  void onSaveAnswer(const QString& chosen);
  void convertGifThenSave(const QString& mp4Path);
  void onGifConverted(bool ok, const QString& error, const QString& gifPath,
                      const QString& mp4Path);

  SettingsStore* m_store;
  platform::IWindowController* m_windows;
  platform::IScreenRecorder* m_recorder = nullptr;
  platform::IInputMonitor* m_monitor = nullptr;
  platform::ICameraRecorder* m_camera = nullptr;
  QPointer<ui::CameraBubble> m_bubble;

  bool m_cameraRecording = false;
  bool m_cameraDone = true;
  bool m_screenDone = false;
  QString m_cameraPath;
  double m_cameraFirstFrameMs = 0.0;
  bool m_cameraOk = false;
  // Tells the camera report of this recording apart from one of a discarded recording.
  quint64 m_cameraGeneration = 0;

  std::function<QString(const QString&, const QString&)> m_savePath;
  QString m_recordsRoot;
  std::function<std::unique_ptr<record::ProgressCard>()> m_progressCardFactory;
  QList<platform::IWindowController::ClosedWindow> m_leavingWindows;

  record::RecordRequest m_request;
  platform::DisplayInfo m_display;
  QRect m_relativeRegion;

  QPointer<ui::RecordToolbar> m_toolbar;
  QPointer<ui::RegionMarker> m_marker;
  QPointer<ui::LiveEffectsOverlay> m_effects;

  QTimer m_ticker;
  QElapsedTimer m_elapsed;
  qint64 m_accumulatedMs = 0;
  State m_state = Idle;

  QString m_segmentFile;
  QString m_sessionFolder;

  bool m_discardPending = false;
  bool m_restartAfterDiscard = false;
  bool m_closeAfterDiscard = false;
  bool m_micOn = false;
  bool m_micMuted = false;
  bool m_monitorRunning = false;
  // The capture starting on its own: the marker, the bar, the bubble and the live effects come
  // up right after the recorder's first frame instead of before it.
  bool m_chromeAfterFirstFrame = false;
  // Paused by the stop question, to go on when the question is dismissed.
  bool m_pausedForQuestion = false;

  QList<platform::InputEventRecord> m_events;
  record::TrackJournal m_journal;
  // The first frame and the pauses as this side saw them: the journal's time line. The finished
  // recording's tracks use the recorder's own.
  double m_trackStartMs = -1.0;
  double m_trackPauseStartMs = 0.0;
  QList<QPair<double, double>> m_trackPauses;
  platform::RecordResult m_lastResult;
  QString m_finishedFile;
  QString m_finishedExtension;
  QString m_extraFile;
  QStringList m_earlierSegments;
  int m_joinCount = 0;
  platform::RecordOptions m_options;
  std::unique_ptr<record::ProgressCard> m_progressCard;
  // Shared with the GIF conversion task, which may outlive the controller.
  std::shared_ptr<std::atomic<bool>> m_alive;
};

}  // namespace dravik

Q_DECLARE_METATYPE(dravik::RecordController::EditPayload)

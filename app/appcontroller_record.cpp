// The shell's glue for screen recording: one session at a time, started from the capture
// overlay, stopped from the hotkeys and the tray; finished recordings enter the history.

#include "app/appcontroller.h"

#include "capture/overlay/captureoverlay.h"
#include "cloud/busycard.h"
#include "core/settingsstore.h"
#include "history/capturehistory.h"
#include "platform/factories.h"
#include "platform/icamerarecorder.h"
#include "platform/iglobalhotkey.h"
#include "platform/iinputmonitor.h"
#include "platform/iscreenrecorder.h"
#include "platform/ivideoreader.h"
#include "platform/iwindowcontroller.h"
#include "record/base/unfinishedfiles.h"
#include "record/camerabubble.h"
#include "record/progresscard.h"
#include "record/recordcontroller.h"
#include "record/recordingrecovery.h"
#include "record/recordpanel.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <utility>

// Gathers the recorder, camera preview and input monitor before a recording, then hands them to a
// RecordController whose signals drive the stop hotkey, the updater's busy state, tray notices and
// the history. A set m_recordSession bars a second start and a second preparation. History work
// runs on the history pool: it gets copies of paths and settings, decodes posters without the
// history mutex, and takes that mutex for each look at or change to the history. Recovery of
// interrupted recordings goes the same way and returns to the application's thread for its notice.
Q_DECLARE_LOGGING_CATEGORY(lcApp)

namespace dravik {
namespace {

// The status card of long operations, as a recording session shows its GIF conversion.
class BusyProgressCard : public record::ProgressCard {
 public:
  explicit BusyProgressCard(const ui::Theme& theme)
  {
    m_card.setTheme(theme);
    m_card.setCancelable(false);
    m_card.showBusy();
  }
  void setText(const QString& text) override { m_card.setText(text); }
  void setProgress(double fraction) override { m_card.setProgress(fraction); }
  void centerOn(const QRect& area) override { m_card.centerOn(area); }
  // The card is a value member, so this pointer lives only as long as the wrapper, and a caller
  // must not delete it.
  QWidget* widget() override { return &m_card; }

 private:
  ui::BusyCard m_card;
};

}  // namespace

// Runs inside history pool jobs that hold no live controller, so it must not come to depend on
// member state. A file that cannot be opened gives a default poster, which callers take as "size
// and picture unknown".
MediaPoster AppController::readVideoPoster(const QString& path)
{
  MediaPoster poster;
  std::unique_ptr<platform::IVideoReader> reader = platform::openVideoReader(path);
  if (!reader) return poster;
  const platform::VideoInfo info = reader->info();
  poster.size = info.size;
  poster.durationMs = qint64(info.duration * 1000);
  // A frame slightly into the video is preferred to the very first one: a 10 s video is sampled at
  // 0.5 s, a 1.2 s one at 0.3 s, and anything up to 1 s at 0. If the later frame cannot be read,
  // the first is tried.
  const double t = info.duration > 1.0 ? std::min(info.duration / 4.0, 0.5) : 0.0;
  const QSize fit(960, 960);
  poster.image = reader->frameAt(t, fit);
  if (poster.image.isNull() && t > 0) poster.image = reader->frameAt(0, fit);
  return poster;
}

// The duration is the sum of the frame delays, each counted as at least 10 ms because a GIF may
// state none: delays of 0, 40 and 40 give 90 ms. An unreadable first frame ends the work with no
// picture and no duration.
MediaPoster AppController::readGifPoster(const QString& path)
{
  MediaPoster poster;
  QImageReader reader(path);
  poster.size = reader.size();
  const QImage first = reader.read();
  if (first.isNull()) return poster;
  // Qt's GIF reader cannot skip a frame without decoding it, so the frames are read in turn.
  qint64 total = std::max(reader.nextImageDelay(), 10);
  // Counting starts at 2 because the first frame is already read. At 600 frames the loop stops, so
  // a longer GIF reports only the time of its first 600 and cannot hold the pool thread
  // indefinitely.
  for (int i = 2; i <= 600 && reader.canRead(); ++i) {
    if (reader.read().isNull()) break;
    total += std::max(reader.nextImageDelay(), 10);
  }
  poster.image = first;
  if (poster.size.isEmpty()) poster.size = first.size();
  poster.durationMs = total;
  return poster;
}

void AppController::startRecordCapture()
{
  if (m_recordSession) return;
  m_recordCapturePending = true;
  startCapture();
}

// stop() only asks the session to end; the cleanup happens in the finished handler that
// startRecording() connects. Until m_recordSession is clear, another toggle reaches stop() again
// instead of opening a new capture.
void AppController::toggleRecording()
{
  if (m_recordSession) {
    m_recordSession->stop();
    return;
  }
  startRecordCapture();
}

RecordController* AppController::recordSession() const
{
  return m_recordSession;
}

void AppController::startRecording(const record::RecordRequest& request,
                                   const platform::DisplayInfo& display)
{
  if (m_recordSession) return;
  RecordController::Services services;
  // With the ready flag set, the running camera and its bubble change owner together, and the
  // members are cleared so that a later closeCameraBubble() cannot hide a bubble the session now
  // uses. Without it, a preview left open is shut down here.
  if (m_pendingCameraReady) {
    services.camera = std::move(m_pendingCamera);
    services.cameraBubble = m_pendingCameraPreview;
    m_pendingCameraPreview = nullptr;
    m_pendingCameraReady = false;
  } else {
    closeCameraBubble();
  }
  services.screenRecorder = std::move(m_recordScreenRecorder);
  // The recorder now belongs to the session, so the flag is cleared to make
  // releasePreparedRecorder() do nothing.
  m_recorderPrepared = false;
  // Taking the list empties the member, so the next recording does not inherit window ids from
  // this one.
  services.leavingWindows = std::exchange(m_leavingOverlays, {});
  services.inputMonitor = std::move(m_recordInputMonitor);
  services.recordsRoot = m_recordsDir;
  services.savePath = m_recordSavePathProvider;
  // The theme is read when the session asks for a card, not now, so a theme changed during the
  // recording is respected.
  services.progressCard = [this]() -> std::unique_ptr<record::ProgressCard> {
    return std::make_unique<BusyProgressCard>(theme());
  };

  auto* session = new RecordController(m_store, m_windowController.get(), std::move(services), this);
  m_recordSession = session;
  releaseMemoryWhenGone(session);
  setUpdaterBusy(true);
  refreshAppWindowState();
  connect(session, &RecordController::finished, this, [this, session] {
    updateStopRecordHotkey(false);
    setUpdaterBusy(false);
    // Deletion is deferred because the session is still emitting this signal; deleting it here
    // would destroy the sender in the middle of its own call.
    session->deleteLater();
    // Left out while the recording ran; the session is gone by then.
    if (m_trayEnabled) QTimer::singleShot(150, this, &AppController::prepareSpareOverlays);
  });
  connect(session, &RecordController::editRequested, this,
          [this](const RecordController::EditPayload& payload) { openRecordingEditor(payload); });
  connect(session, &RecordController::failed, this, [this](const QString& message) {
    qCWarning(lcApp).noquote() << QStringLiteral("录屏失败：") + message;
    showTrayNotice(tr("录屏失败"), message, true, 5000);
  });
  connect(session, &RecordController::notice, this,
          [this](const QString& title, const QString& text) {
            showTrayNotice(title, text, true, 6000);
          });
  connect(session, &RecordController::saved, this, [this](const QString& path) {
    qCInfo(lcApp).noquote() << QStringLiteral("录像已保存：") + path;
    HistoryRecord record;
    // The kind chosen here decides which poster reader addMediaToHistory() uses; case is ignored,
    // so "clip.GIF" counts as a GIF.
    record.kind = path.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)
                      ? QStringLiteral("gif")
                      : QStringLiteral("video");
    record.mediaPath = path;
    record.action = QStringLiteral("record");
    record.sourceTitle = QFileInfo(path).completeBaseName();
    // The true forces the entry: a finished recording is listed even when saveHistory is off.
    addMediaToHistory(record, true);
  });
  // Started only after every connection is made, so that a signal sent from within start() still
  // finds its handler.
  session->start(request, display, true);
  updateStopRecordHotkey(true);
}

void AppController::prepareRecorder()
{
  if (m_recordSession) return;
  if (!m_recordScreenRecorder) m_recordScreenRecorder = platform::createScreenRecorder();
  if (!m_recordScreenRecorder) return;
  platform::RecordOptions sound;
  sound.systemAudio = m_recordPrefs.systemAudio;
  sound.microphone = m_recordPrefs.microphone;
  m_recordScreenRecorder->prepare(sound);
  m_recorderPrepared = true;
}

// Clearing the flag while testing it makes repeated calls harmless. The recorder object itself is
// kept, and the next prepareRecorder() reuses it.
void AppController::releasePreparedRecorder()
{
  if (!std::exchange(m_recorderPrepared, false)) return;
  if (m_recordScreenRecorder) m_recordScreenRecorder->releasePrepared();
}

QList<platform::IWindowController::ClosedWindow> AppController::leavingOverlays() const
{
  QList<platform::IWindowController::ClosedWindow> leaving;
  for (const QPointer<ui::CaptureOverlay>& overlay : m_overlays) {
    if (!overlay || !overlay->isVisible()) continue;
    platform::IWindowController::ClosedWindow whole;
    whole.id = overlay->winId();
    whole.rect = overlay->geometry();
    // The frozen picture in the overlay is the screen as it was: only the server's word tells
    // it is gone, and what moves beneath it never holds still.
    whole.movingBeneath = true;
    leaving.append(whole);
    // The panel the click was made on is what a picture taken too soon would show.
    QWidget* panel = overlay->recordPanel();
    if (panel && panel->isVisible()) {
      platform::IWindowController::ClosedWindow card;
      // The panel is drawn within the overlay's window, so it shares that id but has its own
      // global rectangle and picture. A visible overlay therefore adds one entry, or two when its
      // panel shows.
      card.id = whole.id;
      card.rect = QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size());
      card.look = panel->grab().toImage();
      card.movingBeneath = true;
      leaving.append(card);
    }
  }
  return leaving;
}

// The overlay's display as the recorder numbers displays: its place in the screen list.
platform::DisplayInfo AppController::recordDisplayFor(const record::RecordRequest& request) const
{
  const QList<QScreen*> screens = QGuiApplication::screens();
  QScreen* screen = nullptr;
  // request.screen counts from 1: with two displays, 2 picks screens[1], and the id below becomes
  // 2 again. A number out of range falls back to the screen under the region's centre, then to the
  // primary one.
  if (request.screen >= 1 && request.screen <= screens.size())
    screen = screens[request.screen - 1];
  if (!screen) screen = QGuiApplication::screenAt(request.region.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  platform::DisplayInfo display;
  if (!screen) return display;
  display.id = int(screens.indexOf(screen)) + 1;
  display.name = screen->name();
  display.geometry = screen->geometry();
  display.devicePixelRatio = screen->devicePixelRatio();
  display.primary = screen == QGuiApplication::primaryScreen();
  return display;
}

void AppController::updateStopRecordHotkey(bool active)
{
  if (!m_hotkeys) return;
  if (!active) {
    m_hotkeys->unregisterHotkey(3);
    return;
  }
  const SettingsConfig config = settings();
  // When the enabled record hotkey has the same combination, the stop hotkey is not registered,
  // since one combination cannot serve two registrations.
  const bool conflict = config.recordHotkey.enabled &&
                        config.recordHotkey.combo == config.recordStopHotkey.combo;
  if (!config.recordStopHotkey.enabled || !config.recordStopHotkey.combo.isValid() || conflict)
    return;
  // Dropping the id first lets a repeated call replace the old combination instead of registering
  // the same id twice.
  m_hotkeys->unregisterHotkey(3);
  QString error;
  if (!m_hotkeys->registerHotkey(3, config.recordStopHotkey.combo, &error))
    qCWarning(lcApp).noquote() << QStringLiteral("注册停止录屏热键失败：") +
                                      config.recordStopHotkey.combo.toDisplayString() +
                                      QLatin1Char(' ') + error;
}

// Can be called again and again: camera, preview and bubble are each created or started only if
// missing, so a later call merely moves the bubble and brings it to the front.
void AppController::showCameraBubble(const QRect& anchor, const QRect& screen)
{
  if (!m_pendingCamera) m_pendingCamera = platform::createCameraRecorder();
  if (!m_pendingCamera) return;
  if (!m_pendingCamera->isPreviewing()) {
    QString error;
    if (!m_pendingCamera->startPreview(&error)) {
      qCWarning(lcApp).noquote() << QStringLiteral("摄像头预览失败：") + error;
      // The preference is switched off and sent to the open overlays so that they do not go on
      // offering a camera that failed. The camera object stays for another try.
      m_recordPrefs.camera = false;
      for (ui::CaptureOverlay* overlay : captureOverlays()) overlay->setRecordPrefs(m_recordPrefs);
      showTrayNotice(tr("摄像头不可用"), error, true, 5000);
      return;
    }
  }
  if (!m_pendingCameraPreview) {
    m_pendingCameraPreview = new ui::CameraBubble();
    connect(m_pendingCamera.get(), &platform::ICameraRecorder::previewFrame,
            m_pendingCameraPreview.data(), &ui::CameraBubble::setFrame);
  }
  m_pendingCameraPreview->placeNear(anchor, screen);
  m_pendingCameraPreview->show();
  // This has to follow show(): a widget has no window handle until its native window exists.
  if (m_windowController && m_pendingCameraPreview->windowHandle())
    m_windowController->prepareWindow(m_pendingCameraPreview->windowHandle(),
                                      platform::IWindowController::NoActivateStyle);
  m_pendingCameraPreview->raise();
}

void AppController::closeCameraBubble()
{
  // A camera marked ready is waiting for startRecording() to take it, so closing the overlays'
  // bubble must leave it running.
  if (m_pendingCameraReady) return;
  if (m_pendingCamera) m_pendingCamera->stopPreview();
  if (m_pendingCameraPreview) {
    m_pendingCameraPreview->hide();
    m_pendingCameraPreview->deleteLater();
    m_pendingCameraPreview = nullptr;
  }
  m_pendingCamera.reset();
}

// Returns the uuid before the pool job has run, so it does not prove that a record exists: the job
// drops a path already listed and a video whose file is gone. An empty result means nothing was
// queued.
QString AppController::addMediaToHistory(HistoryRecord record, bool force)
{
  if ((!force && !settings().saveHistory) || record.mediaPath.isEmpty()) return QString();
  if (record.uuid.isEmpty()) record.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
  const QString dir = m_historyDir;
  historyWritePool()->start([dir, record]() mutable {
    {
      // The lock covers only the duplicate check. Reading the poster can take long, and holding
      // the mutex through it would block other history writers.
      QMutexLocker lock(historyWriteMutex());
      if (CaptureHistory(dir).hasMediaPath(record.mediaPath)) return;
    }
    QImage thumbnail;
    MediaPoster poster;
    if (record.kind == QLatin1String("video")) {
      if (!QFileInfo::exists(record.mediaPath)) return;
      poster = readVideoPoster(record.mediaPath);
    } else if (record.kind == QLatin1String("gif")) {
      poster = readGifPoster(record.mediaPath);
    }
    thumbnail = poster.image;
    // An empty poster size leaves the sizes the caller supplied; likewise, a duration of at least
    // 1 ms from the caller wins over the poster's.
    if (!poster.size.isEmpty()) {
      record.sourceSize = poster.size;
      record.outSize = poster.size;
    }
    if (record.durationMs < 1) record.durationMs = poster.durationMs;
    QMutexLocker lock(historyWriteMutex());
    CaptureHistory(dir).addMedia(record, thumbnail);
  });
  return record.uuid;
}

void AppController::recoverInterruptedWork()
{
  const QString records = recordsRoot();
  const QString historyDir = m_historyDir;
  const bool keepHistory = settings().saveHistory;
  // Taken before the job is queued, so time spent waiting in the pool does not shift the moment
  // handed to recoverRecordings().
  const QDateTime startedAt = QDateTime::currentDateTime();
  QPointer<AppController> self(this);
  // On the history pool: the history's own recovery runs first, and the scan of the records
  // folder queued later finds these recordings already entered.
  historyWritePool()->start([self, records, historyDir, keepHistory, startedAt] {
    const record::InterruptedWork exports = record::removeUnfinishedFiles();
    const record::RecoveryReport report = record::recoverRecordings(records, startedAt);
    if (!report.removedFolders.isEmpty()) {
      // Earlier versions listed such folders as empty videos.
      QMutexLocker lock(historyWriteMutex());
      CaptureHistory history(historyDir);
      QList<qint64> gone;
      for (const HistoryRecord& r : history.records()) {
        for (const QString& folder : report.removedFolders) {
          // The added slash keeps neighbours apart: folder "/v/a" matches "/v/a/x.mp4" but not
          // "/v/ab/x.mp4". Ids are collected first and removed together after the loop, so the
          // list is not changed while it is walked.
          if (r.isMedia() && r.mediaPath.startsWith(folder + QLatin1Char('/'))) gone.append(r.id);
        }
      }
      if (!gone.isEmpty()) history.removeMany(gone);
    }
    for (const record::RecoveredRecording& recovered : report.recovered) {
      // With history off the files are still recovered on disk and named in the notice; only the
      // entries are left out.
      if (!keepHistory) break;
      HistoryRecord record;
      record.kind = QStringLiteral("video");
      record.mediaPath = recovered.video;
      record.projectPath = recovered.package;
      record.ownedDir = recovered.folder;
      record.action = QStringLiteral("record");
      record.sourceTitle = QFileInfo(recovered.folder).fileName();
      const MediaPoster poster = readVideoPoster(recovered.video);
      record.sourceSize = poster.size;
      record.outSize = poster.size;
      record.durationMs = poster.durationMs;
      // Locked per recording and after the poster is read, so other writers get their turn. The
      // check and the insertion share one lock, so no other holder of it can add the same path in
      // between.
      QMutexLocker lock(historyWriteMutex());
      CaptureHistory history(historyDir);
      if (!history.hasMediaPath(record.mediaPath)) history.addMedia(record, poster.image);
    }
    if (exports.targets.isEmpty() && report.isEmpty()) return;
    // The job may outlive the controller, and tray calls belong on the application's thread, so
    // self is tested and used only there.
    QMetaObject::invokeMethod(qApp, [self, exports, report, keepHistory] {
      if (!self) return;
      const QString text = recoveryNotice(exports, report, keepHistory);
      qCInfo(lcApp).noquote() << QStringLiteral("中断恢复：") + text;
      self->showTrayNotice(tr("已恢复上次中断的工作"), text, !exports.targets.isEmpty(), 12000);
    });
  });
}

QString AppController::recoveryNotice(const record::InterruptedWork& exports,
                                      const record::RecoveryReport& report, bool keepHistory)
{
  QStringList lines;
  QList<record::RecoveredRecording> cutShort;
  QList<record::RecoveredRecording> gifLost;
  for (const record::RecoveredRecording& r : report.recovered)
    (r.gifLost ? gifLost : cutShort).append(r);
  if (!cutShort.isEmpty()) {
    // Names the folder that holds the first recording's own folder: "/v/a" gives "/v".
    const QString where = QFileInfo(cutShort.first().folder).absolutePath();
    lines << (keepHistory ? tr("上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），"
                               "可在截图历史中打开；文件在 %1",
                               nullptr, int(cutShort.size()))
                          : tr("上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），"
                               "文件在 %1",
                               nullptr, int(cutShort.size())))
                 .arg(where);
  }
  // The recording was whole when its GIF was being made: only the GIF is gone, and the
  // recording makes it again.
  for (const record::RecoveredRecording& r : gifLost)
    lines << (keepHistory ? tr("上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。"
                               "录像本身是完整的，已放进截图历史：在那里打开它，"
                               "用「导出为 GIF 动图…」重新生成。文件在 %1")
                          : tr("上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。"
                               "录像本身是完整的，文件在 %1：用托盘菜单的「打开录像…」打开它，"
                               "再用「导出为 GIF 动图…」重新生成。"))
                 .arg(QDir::toNativeSeparators(r.video));
  if (!report.removedFolders.isEmpty())
    lines << tr("%n 段中断的录屏没有可用的画面，已删除。", nullptr,
                int(report.removedFolders.size()));
  // A recording's own conversion is not an export of the user's: the lines above tell of it.
  QStringList targets;
  QStringList sessions = report.removedFolders;
  for (const record::RecoveredRecording& r : report.recovered) sessions << r.folder;
  for (const QString& target : exports.targets) {
    const QString path = QFileInfo(target).absoluteFilePath();
    // An unfinished target inside a recovered or removed session folder is left out: with session
    // "/v/a", "/v/a/out.gif" is skipped while "/home/out.mp4" is reported as a failed export.
    if (std::none_of(sessions.begin(), sessions.end(), [&path](const QString& folder) {
          return path.startsWith(QDir(folder).absolutePath() + QLatin1Char('/'));
        }))
      targets << target;
  }
  if (!targets.isEmpty())
    lines << tr("上次导出没有完成，未保存：%1。未完成的临时文件已删除，请重新导出。")
                 .arg(targets.join(QStringLiteral("、")));
  return lines.join(QLatin1Char('\n'));
}

}  // namespace dravik

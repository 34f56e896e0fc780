// Step guide sessions: starting, toggling and finishing step recordings, the two guide
// submenus of the tray, opening guides and keeping the capture history in step with the guide
// folders on disk.

#include "app/appcontroller.h"
#include "core/settingsstore.h"
#include "history/capturehistory.h"
#include "platform/hostclock.h"
#include "platform/ielementdetector.h"
#include "platform/iframesource.h"
#include "platform/iinputmonitor.h"
#include "platform/iwindowcontroller.h"
#include "record/recordcontroller.h"
#include "record/recordingrecovery.h"
#include "steps/editor/stepeditorwindow.h"
#include "steps/guidejson.h"
#include "steps/guidestore.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>


namespace dravik {

// The session object can outlive its recording until it is deleted, so its existence alone does
// not count as recording.
bool AppController::stepRecordingActive() const
{
  return m_stepSession && m_stepSession->isActive();
}

QString AppController::stepsRoot() const
{
  return m_stepsDir.isEmpty() ? steps::rootDir() : m_stepsDir;
}

// Starts a session unless one exists or a capture or screen recording is in the way. The session
// becomes a member only after begin() succeeded, so a failed start does not block the next one.
void AppController::startStepRecording(StepRecordController::Options options)
{
  if (m_stepSession) return;
  if (m_captureRequested || !m_overlays.isEmpty() || m_recordSession) {
    showTrayNotice(tr("录制指南"), tr("请先结束当前的截图或录屏。"), false, 3000);
    return;
  }
  StepRecordController::Services services;
  // The session takes over the input monitor and the frame source; they are not kept here for a
  // later one.
  services.inputMonitor = std::move(m_stepInputMonitor);
  services.frameSource = std::move(m_stepFrameSource);
  services.rootDir = m_stepsDir;
  // Lets the session ask which areas belonged to the app's own tray controls at the time of a
  // click.
  services.ownControls = [this](double atMs) { return trayControlAreas(atMs); };
  auto* session = new StepRecordController(m_windowController.get(), m_elementDetector.get(),
                                           std::move(services), this);
  const SettingsConfig config = settings();
  // Click marking and the key trigger come from the settings whatever the caller passed. A
  // disabled trigger becomes an empty key combination.
  StepRecordController::Options effective = options;
  effective.markClicks = config.stepMarkClicks;
  effective.keyTrigger = config.stepKeyTrigger.enabled ? config.stepKeyTrigger.combo : KeyCombo();
  QString error;
  if (!session->begin(effective, &error)) {
    session->deleteLater();
    showTrayNotice(tr("录制指南"), error, true, 8000);
    return;
  }
  m_stepSession = session;
  // Keeps the options as passed, without the settings mixed in, so toggleStepRecording() repeats
  // the same scope but picks up changed settings.
  m_lastStepOptions = options;
  setUpdaterBusy(true);
  connect(session, &StepRecordController::finished, this,
          [this, session](const QString& dir, int) {
            setUpdaterBusy(false);
            session->deleteLater();
            // A new guide has no history entry yet, so adding is enough; later edits come in
            // through the editor's signals.
            syncStepsHistory(dir, true);
            if (settings().stepOpenEditor)
              openStepDocument(dir);
            else
              showTrayNotice(tr("录制指南"), tr("操作指南已保存，可在托盘「最近的指南」里打开。"),
                             false, 4000);
          });
  connect(session, &StepRecordController::discarded, this, [this, session] {
    setUpdaterBusy(false);
    session->deleteLater();
  });
  // Lost pictures or a guide document that could not be written are not silent.
  connect(session, &StepRecordController::saveFailed, this,
          [this](const QString& message) { showTrayNotice(tr("录制指南"), message, true, 8000); });
  if (m_stepsAction) retranslateTray();
}

// Notes where each tray menu was at the moment it closes, for trayControlAreas() to use
// afterwards. A later closing of the same menu replaces the earlier note.
void AppController::watchTrayMenusForSteps()
{
  for (QMenu* menu : {m_trayMenu, m_stepRangeMenu, m_recentGuidesMenu}) {
    if (!menu) continue;
    connect(menu, &QMenu::aboutToHide, this, [this, menu] {
      // Its window and picture too, for a grab that must wait until it has left the screen;
      // Qt gives the window up soon after this.
      ClosedTrayMenu closed;
      closed.rect = menu->geometry();
      // Must be on the same clock as the click times it is compared with.
      closed.atMs = platform::hostTimeMs();
      // The platform handle is tested because winId() would otherwise create a native window just
      // to return its id.
      if (QWindow* window = menu->windowHandle(); window && window->handle())
        closed.id = quint64(window->winId());
      closed.look = menu->grab().toImage();
      m_closedTrayMenus.insert(menu, closed);
    });
  }
}

// Returns the screen areas of the tray icon and of the tray menus that are open or were open at
// the given time.
QList<QRect> AppController::trayControlAreas(double atMs) const
{
  // The input hooks report a click a little after it happened, and a click on a menu entry
  // closes the menu: an entry clicked just before its menu closed is still a click on the menu.
  constexpr double kClosingSlackMs = 300;
  QList<QRect> areas;
  if (m_trayIcon && m_trayIcon->isVisible()) {
    const QRect icon = m_trayIcon->geometry();
    // An empty rectangle means the platform gave no position for the icon.
    if (!icon.isEmpty()) areas.append(icon);
  }
  for (const QMenu* menu : {m_trayMenu, m_stepRangeMenu, m_recentGuidesMenu}) {
    if (!menu) continue;
    if (menu->isVisible()) {
      areas.append(menu->geometry());
      continue;
    }
    const auto closed = m_closedTrayMenus.constFind(menu);
    // For a menu closed at 10000 ms, a click at 9950 or 10250 still counts as one on the menu,
    // while a click at 10400 does not.
    if (closed != m_closedTrayMenus.constEnd() && closed->atMs + kClosingSlackMs >= atMs)
      areas.append(closed->rect);
  }
  return areas;
}

// Uses the normal capture overlay to choose the area; the pending flag marks that capture as a
// region pick.
void AppController::startStepRegionPick()
{
  if (m_captureRequested || !m_overlays.isEmpty() || m_stepSession || m_recordSession) return;
  m_stepRegionPickPending = true;
  QTimer::singleShot(160, this, [this] {
    // The flag may have been cleared during the delay, which calls the pick off.
    if (!m_stepRegionPickPending) return;
    startCapture();
    // If no capture came about, the flag must not stay set, or the next ordinary capture would
    // pass for a region pick.
    if (!m_captureRequested) m_stepRegionPickPending = false;
  });
}

void AppController::onStepRegionPicked(const QRect& globalRect)
{
  // Comes first because startStepRecording() refuses to start while a capture overlay is open.
  closeCaptureSession();
  // Both sides need at least 24: an area of 23 by 500 is dropped without a message.
  if (globalRect.width() < 24 || globalRect.height() < 24) return;
  StepRecordController::Options options;
  options.scope = steps::ScopeRegion;
  options.region = globalRect;
  QTimer::singleShot(120, this, [this, options] { startStepRecording(options); });
}

void AppController::toggleStepRecording()
{
  // Ignores a toggle within 500 ms of the last accepted one. After one at 0 ms, a toggle at 300 is
  // dropped and one at 600 acts, because dropped ones do not restart the clock.
  if (m_stepToggleClock.isValid() && m_stepToggleClock.elapsed() < 500) return;
  m_stepToggleClock.restart();
  if (stepRecordingActive())
    m_stepSession->finish();
  else
    startStepRecording(m_lastStepOptions);
}

// Opens a guide in the one editor window, which is reused while it exists and created again after
// it was closed and deleted.
void AppController::openStepDocument(const QString& dir)
{
  auto* editor = qobject_cast<ui::StepEditorWindow*>(m_stepEditorWindow.data());
  if (!editor) {
    editor = new ui::StepEditorWindow(settings(), nullptr);
    editor->setAttribute(Qt::WA_DeleteOnClose, true);
    releaseMemoryWhenGone(editor);
    // Closing and saving both update an existing entry, so an edited title or step count reaches
    // the history.
    connect(editor, &ui::StepEditorWindow::documentClosed, this,
            [this](const QString& closed) { syncStepsHistory(closed, false); });
    connect(editor, &ui::StepEditorWindow::documentSaved, this,
            [this](const QString& saved) { syncStepsHistory(saved, false); });
    // Forces the native window into being; before that windowHandle() would be null in the next
    // line.
    editor->winId();
    if (m_windowController) m_windowController->prepareWindow(editor->windowHandle(), 2);
    m_stepEditorWindow = editor;
  }
  QString error;
  if (!editor->openDocument(dir, &error)) {
    showTrayNotice(tr("操作指南"), tr("无法打开操作指南：%1").arg(error), true, 5000);
    return;
  }
  editor->show();
  editor->raise();
  editor->activateWindow();
  if (m_windowController) m_windowController->activateWindow(editor->windowHandle());
}

// Brings the history entry of one guide in line with its folder, on the write pool. With onlyIfNew
// an existing entry is left alone; otherwise its title, app and step count are refreshed, while
// thumbnail and sizes stay as first stored.
void AppController::syncStepsHistory(const QString& dir, bool onlyIfNew)
{
  if (!settings().saveHistory || dir.isEmpty()) return;
  // The job gets copies and does not touch the controller, which may be gone when it runs.
  const QString historyDir = m_historyDir;
  historyWritePool()->start([historyDir, dir, onlyIfNew] {
    steps::StepDoc doc;
    if (!steps::loadGuide(dir, &doc)) return;
    const int count = steps::visibleStepCount(doc);
    // A guide whose steps are all hidden, or that has none, does not enter the history.
    if (count == 0) return;
    QImage thumbnail;
    // The thumbnail is the first visible step's picture that loads. If none does, it stays null
    // and the entry is added without one.
    for (const steps::StepItem& step : std::as_const(doc.steps)) {
      if (step.image.isEmpty() || step.hidden) continue;
      thumbnail = steps::loadImage(dir, step.image);
      if (!thumbnail.isNull()) break;
    }
    const QString title = doc.title.isEmpty() ? QFileInfo(dir).fileName() : doc.title;
    // Taken only after the slow loading, so other writers are not held up. It spans the check and
    // the add, so two jobs for the same folder cannot both add it.
    QMutexLocker lock(historyWriteMutex());
    CaptureHistory history(historyDir);
    if (!history.hasMediaPath(dir)) {
      HistoryRecord record;
      record.kind = QStringLiteral("steps");
      record.mediaPath = dir;
      record.ownedDir = dir;
      record.action = QStringLiteral("steps");
      record.createdAt = doc.createdAt;
      record.sourceTitle = title;
      record.sourceApp = doc.appName;
      record.stepCount = count;
      record.sourceSize = thumbnail.size();
      record.outSize = thumbnail.size();
      history.addMedia(record, thumbnail);
    } else if (!onlyIfNew) {
      for (const HistoryRecord& r : history.records()) {
        // The update needs the record's id, which has to be found by way of the path.
        if (r.isImage() || r.mediaPath != dir) continue;
        history.update(r.id, [&](HistoryRecord& rec) {
          rec.sourceTitle = title;
          rec.sourceApp = doc.appName;
          rec.stepCount = count;
        });
        break;
      }
    }
  });
}

// Adds guides and recordings that lie on disk but are not in the history. Existing entries are not
// changed, so it can run repeatedly.
void AppController::syncAllStepsHistory()
{
  if (!settings().saveHistory) return;
  const QString running = m_stepSession ? m_stepSession->sessionDir() : QString();
  for (const QString& dir : steps::listSessions(stepsRoot(), 200)) {
    // The running session's guide is left out; it is added when the session finishes.
    if (dir != running) syncStepsHistory(dir, true);
  }
  const QDir root(recordsRoot());
  const QString historyDir = m_historyDir;
  // A recording still running (or waiting for its save answer) writes into its folder; it
  // enters the history when it is saved, and this scan must not add its unfinished file.
  const QString recording = m_recordSession && !m_recordSession->sessionFolder().isEmpty()
                                ? QDir(m_recordSession->sessionFolder()).absolutePath()
                                : QString();
  for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    const QDir folder(root.filePath(name));
    if (!recording.isEmpty() && folder.absolutePath() == recording) continue;
    // An interrupted recording enters the history once the start-up recovery has finished it.
    if (record::isSessionUnfinished(folder.absolutePath())) continue;
    const QString video = folder.filePath(QStringLiteral("video.mp4"));
    if (!QFileInfo::exists(video)) continue;
    const QFileInfo info(folder.absolutePath());
    HistoryRecord record;
    record.kind = QStringLiteral("video");
    record.mediaPath = video;
    const QString project = folder.filePath(QStringLiteral("recording.dravik"));
    // An empty path says that the recording has no project file.
    record.projectPath = QFileInfo::exists(project) ? project : QString();
    record.ownedDir = folder.absolutePath();
    record.action = QStringLiteral("record");
    // Some file systems do not record a creation time; the last change then has to do.
    record.createdAt = info.birthTime().isValid() ? info.birthTime() : info.lastModified();
    record.sourceTitle = name;
    // Whether the entry exists is decided inside the job, under the lock, as earlier jobs in the
    // queue may add the same file.
    historyWritePool()->start([historyDir, record] {
      QMutexLocker lock(historyWriteMutex());
      CaptureHistory history(historyDir);
      // The recovery may have removed the folder since it was listed.
      if (QFileInfo::exists(record.mediaPath) && !history.hasMediaPath(record.mediaPath))
        history.addMedia(record, QImage());
    });
  }
}

QString AppController::recordsRoot() const
{
  return m_recordsDir.isEmpty()
             ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/records"
             : m_recordsDir;
}

// Builds both submenus anew from the current windows and the guide folders. Clearing a menu
// deletes the actions it owns and their connections with them, so old entries cannot fire.
void AppController::rebuildGuideMenus()
{
  if (m_stepRangeMenu) {
    m_stepRangeMenu->clear();
    connect(m_stepRangeMenu->addAction(tr("整个屏幕")), &QAction::triggered, this,
            [this] { startStepRecording({}); });
    // The region pick waits until the menu has left the screen, since it starts a capture.
    connect(m_stepRangeMenu->addAction(tr("选择区域…")), &QAction::triggered, this,
            [this] { afterTrayMenuGone([this] { startStepRegionPick(); }); });
    const QList<platform::WindowInfo> windows =
        m_elementDetector ? m_elementDetector->appWindows() : QList<platform::WindowInfo>();
    // Process ids already listed: an app with three windows gets one entry, named after the first
    // of them.
    QList<qint64> seen;
    for (const platform::WindowInfo& w : windows) {
      if (w.pid <= 0 || w.app.trimmed().isEmpty() || seen.contains(w.pid)) continue;
      // Separator and heading come with the first app, so they do not appear when there is none.
      if (seen.isEmpty()) {
        m_stepRangeMenu->addSeparator();
        m_stepRangeMenu->addAction(tr("只记录某个应用："))->setEnabled(false);
      }
      seen.append(w.pid);
      QAction* action = m_stepRangeMenu->addAction(
          QString(w.app).replace(QLatin1Char('&'), QStringLiteral("&&")));
      const QImage icon = m_elementDetector->appIcon(w.pid, 32);
      if (!icon.isNull()) action->setIcon(QIcon(QPixmap::fromImage(icon)));
      StepRecordController::Options options;
      options.scope = steps::ScopeApp;
      options.processId = w.pid;
      options.appName = w.app;
      connect(action, &QAction::triggered, this, [this, options] { startStepRecording(options); });
      // Stops after 12 apps to keep the menu short.
      if (seen.size() >= 12) break;
    }
  }
  if (m_recentGuidesMenu) {
    m_recentGuidesMenu->clear();
    const QStringList dirs = steps::listSessions(stepsRoot(), 10);
    if (dirs.isEmpty()) m_recentGuidesMenu->addAction(tr("还没有操作指南"))->setEnabled(false);
    for (const QString& dir : dirs) {
      steps::StepDoc doc;
      // A guide that cannot be loaded gets no entry, so the menu may show fewer than the folders
      // found.
      if (!steps::loadGuide(dir, &doc)) continue;
      const QString title = doc.title.isEmpty() ? QFileInfo(dir).fileName() : doc.title;
      // A "&" in a user's title would otherwise mark a mnemonic and vanish from the menu.
      QAction* action = m_recentGuidesMenu->addAction(
          tr("%1（%n 步）", nullptr, int(doc.steps.size()))
              .arg(QString(title).replace(QLatin1Char('&'), QStringLiteral("&&"))));
      connect(action, &QAction::triggered, this, [this, dir] { openStepDocument(dir); });
    }
  }
}

}  // namespace dravik

// The shell's glue for the video editor: finished recordings, recording files and history
// records open in an editor window; its exports, shares and edits come back here.

#include "app/appcontroller.h"

#include "history/capturehistory.h"
#include "platform/iwindowcontroller.h"
#include "ui/dialogs/dialogs.h"
#include "video/videoeditwindow.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QThreadPool>
#include <QUuid>
#include <QWindow>

namespace dravik {

namespace {

Q_LOGGING_CATEGORY(lcVideoShell, "dravik.app")

}  // namespace

// Null once the current window has been closed and deleted, since the editor windows are created
// with WA_DeleteOnClose.
ui::VideoEditWindow* AppController::videoWindow() const
{
  return m_videoWindow.data();
}

int AppController::videoWindowCountForTest() const
{
  // Entries for windows that were closed stay in the list as nulls until prepareVideoWindow prunes
  // them, so only live pointers are counted.
  int count = m_videoWindow ? 1 : 0;
  for (const auto& w : m_videoWindows) count += w ? 1 : 0;
  return count;
}

// A record with its own folder keeps its edits there as edit.json. Otherwise the uuid names the
// file, so uuid "ab12" gives edits/ab12.json under the history folder. With neither, the path is
// empty.
QString AppController::editStatePathFor(const HistoryRecord& record, const QString& historyDir)
{
  if (!record.ownedDir.isEmpty())
    return QDir(record.ownedDir).filePath(QStringLiteral("edit.json"));
  if (record.uuid.isEmpty()) return QString();
  return QDir(historyDir).filePath(QStringLiteral("edits/%1.json").arg(record.uuid));
}

// Returns a hidden editor ready for loading, which the caller shows once the load succeeds. A
// visible current window is moved to m_videoWindows, so opening another recording never replaces
// the one on screen. A hidden current one, such as openRecordingEditor leaves after a failed load,
// is given the present settings and used again.
ui::VideoEditWindow* AppController::prepareVideoWindow()
{
  m_videoWindows.removeAll(nullptr);
  if (m_videoWindow && m_videoWindow->isVisible()) {
    m_videoWindows.append(m_videoWindow);
    m_videoWindow = nullptr;
  }
  if (m_videoWindow) {
    m_videoWindow->applySettings(settings());
    return m_videoWindow;
  }
  auto* window = new ui::VideoEditWindow(settings(), nullptr);
  window->setAttribute(Qt::WA_DeleteOnClose, true);
  releaseMemoryWhenGone(window);
  // Asking for the id creates the native window; before that windowHandle() would be null and the
  // frame could not be prepared ahead of the first show.
  window->winId();
  if (QWindow* handle = window->windowHandle(); handle && m_windowController)
    m_windowController->prepareWindow(handle, platform::IWindowController::FramelessMainStyle);
  const QPointer<ui::VideoEditWindow> guard(window);
  // The uuid is read when the signal arrives, not when it is connected: callers set the property
  // after this function returns, and a reused window gets a different one.
  connect(window, &ui::VideoEditWindow::shareFileRequested, this,
          [this, guard](const QString& path) {
            shareFile(path, false, guard ? guard->property("historyUuid").toString() : QString());
          });
  connect(window, &ui::VideoEditWindow::stateEdited, this, [this, guard](const QImage& thumbnail) {
    const QString uuid = guard ? guard->property("historyUuid").toString() : QString();
    if (uuid.isEmpty()) return;
    // The job runs on a pool thread, so it takes copies and uses no member of the controller. The
    // mutex is the one historyRecordFor holds while reading.
    const QString dir = m_historyDir;
    historyWritePool()->start([dir, uuid, thumbnail] {
      QMutexLocker lock(historyWriteMutex());
      CaptureHistory(dir).touchEdited(uuid, thumbnail);
    });
  });
  connect(window, &ui::VideoEditWindow::exported, this, [this](const QString& path) {
    const QString name = QFileInfo(path).fileName();
    if (!showCardNotice(tr("导出完成"), name)) showTrayNotice(tr("导出完成"), name, false, 3000);
  });
  m_videoWindow = window;
  return window;
}

void AppController::showVideoWindow(ui::VideoEditWindow* window)
{
  window->show();
  window->raise();
  window->activateWindow();
  activateAppWindow(window);
}

// Takes a finished recording into the history first and then opens it, so the entry is added even
// when the editor cannot load the video.
void AppController::openRecordingEditor(const RecordController::EditPayload& payload)
{
  HistoryRecord record;
  record.kind = QStringLiteral("video");
  record.mediaPath = payload.videoPath;
  record.projectPath = payload.packagePath;
  record.ownedDir = QFileInfo(payload.videoPath).absolutePath();
  record.action = QStringLiteral("record");
  // The payload counts in seconds: 12.5 becomes 12500 ms.
  record.durationMs = qint64(payload.duration * 1000);
  record.sourceSize = payload.videoSize;
  record.outSize = payload.videoSize;
  record.sourceTitle = QFileInfo(record.ownedDir).fileName();
  record.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
  // ownedDir is the video's folder, so the edits go to edit.json beside the video and the path
  // does not depend on the uuid that addMediaToHistory returns.
  const QString statePath = editStatePathFor(record, m_historyDir);
  const QString uuid = addMediaToHistory(record, false);
  ui::VideoEditWindow* window = prepareVideoWindow();
  // Both values are set on each opening, as a reused window still carries those of the recording
  // it was prepared for before.
  window->setStatePath(statePath);
  window->setProperty("historyUuid", uuid);
  QString error;
  if (window->loadVideo(payload.videoPath, payload.tracks, payload.cameraPath, payload.packagePath,
                        &error)) {
    showVideoWindow(window);
    if (!window->openNotice().isEmpty()) {
      qCWarning(lcVideoShell).noquote() << "录制的视频已损坏：" + payload.videoPath;
      ui::dialogs::message(window, theme(), ui::dialogs::Icon::Warning,
                           tr("录制的部分内容无法读取"), window->openNotice());
    }
    return;
  }
  qCWarning(lcVideoShell).noquote() << "视频编辑页无法打开录制成品：" + payload.videoPath << error;
  showTrayNotice(tr("无法打开录像"),
                 error.isEmpty()
                     ? payload.videoPath
                     : error + QLatin1Char('\n') + QDir::toNativeSeparators(payload.videoPath),
                 true, 5000);
}

void AppController::openRecording(const QString& path, const QString& historyUuid,
                                  const QString& statePath)
{
  // Without a path the user picks a file and the function runs again with it; cancelling the
  // dialog opens nothing.
  if (path.isEmpty()) {
    ui::dialogs::openFile(
        nullptr, tr("打开录像"), QString(), tr("Dravik 录制 / 视频 (*.dravik *.mp4 *.mov)"),
        [this](const QString& chosen) {
          if (!chosen.isEmpty()) openRecording(chosen);
        },
        this);
    return;
  }
  // A package chosen as a file keeps its edits as a history recording does: the history's own
  // state when the history knows it, else a state file beside it.
  QString uuid = historyUuid;
  QString state = statePath;
  // openHistoryRecording passes what it knows, so the history is searched only when both values
  // are empty. A plain video the history does not know keeps both empty, and its edits then update
  // no history record.
  if (uuid.isEmpty() && state.isEmpty()) {
    if (const std::optional<HistoryRecord> known = historyRecordFor(path)) {
      uuid = known->uuid;
      state = editStatePathFor(*known, m_historyDir);
    } else if (path.endsWith(QLatin1String(".dravik"), Qt::CaseInsensitive)) {
      state = packageStatePathFor(path, m_historyDir);
    }
  }
  ui::VideoEditWindow* window = prepareVideoWindow();
  window->setStatePath(state);
  window->setProperty("historyUuid", uuid);
  QString error;
  QString leftOut;
  const bool ok =
      path.endsWith(QLatin1String(".dravik"), Qt::CaseInsensitive)
          ? window->openDravik(path, &error, &leftOut)
          : window->loadVideo(path, record::InputTracks(), QString(), QString(), &error);
  if (ok) {
    showVideoWindow(window);
    // What openDravik reports as left out takes precedence; the window's own notice is used only
    // when that is empty.
    if (leftOut.isEmpty()) leftOut = window->openNotice();
    // The recording opens all the same; what a damaged file lost is said over it.
    if (!leftOut.isEmpty()) {
      qCWarning(lcVideoShell).noquote() << "录制的部分内容已损坏：" + path;
      ui::dialogs::message(window, theme(), ui::dialogs::Icon::Warning,
                           tr("录制的部分内容无法读取"), leftOut);
    }
    return;
  }
  qCWarning(lcVideoShell).noquote() << "无法打开录像：" + path << error;
  ui::dialogs::message(
      nullptr, theme(), ui::dialogs::Icon::Warning, tr("无法打开录像"),
      error.isEmpty() ? path : error + QStringLiteral("\n\n") + QDir::toNativeSeparators(path));
  if (!window->isVisible()) {
    // deleteLater leaves the object alive until the event loop runs, so the pointer is cleared
    // now; otherwise prepareVideoWindow could hand out a window that is about to be deleted.
    if (m_videoWindow == window) m_videoWindow = nullptr;
    window->deleteLater();
  }
}

QString AppController::packageStatePathFor(const QString& packagePath, const QString& historyDir)
{
  const QFileInfo package(packagePath);
  // Only the last suffix is replaced: demo.v2.dravik keeps its edits in demo.v2.edit.json in the
  // same folder.
  if (QFileInfo(package.absolutePath()).isWritable())
    return package.absoluteDir().filePath(package.completeBaseName() +
                                          QStringLiteral(".edit.json"));
  // A package on a read-only medium keeps its edits in the history folder, one file per path.
  const QByteArray key =
      QCryptographicHash::hash(package.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1)
          .toHex();
  return QDir(historyDir).filePath(QStringLiteral("edits/file-%1.json").arg(QLatin1String(key)));
}

// Compares absolute paths as text, without resolving symbolic links, and returns the first match
// as a copy. Records without a uuid are passed over, because the uuid is what ties later edits to
// the entry.
std::optional<HistoryRecord> AppController::historyRecordFor(const QString& path) const
{
  const QString wanted = QFileInfo(path).absoluteFilePath();
  const auto same = [&wanted](const QString& other) {
    return !other.isEmpty() && QFileInfo(other).absoluteFilePath() == wanted;
  };
  QMutexLocker lock(historyWriteMutex());
  for (const HistoryRecord& record : CaptureHistory(m_historyDir).records())
    if (!record.uuid.isEmpty() && (same(record.projectPath) || same(record.mediaPath)))
      return record;
  return std::nullopt;
}

void AppController::openHistoryRecording(const HistoryRecord& record)
{
  // The package is preferred while it still exists; otherwise the plain media file opens. The
  // state path comes from the record in both cases, so the edits stay the same.
  const QString path = !record.projectPath.isEmpty() && QFileInfo::exists(record.projectPath)
                           ? record.projectPath
                           : record.mediaPath;
  openRecording(path, record.uuid, editStatePathFor(record, m_historyDir));
}

}  // namespace dravik

// What happens once a recording has stopped: joining resumed segments, the package and the
// editor hand-off, the quick save and the GIF conversion.

#include "record/recordcontroller.h"

#include "core/filenaming.h"
#include "core/settingsstore.h"
#include "platform/iwindowcontroller.h"
#include "platform/videotranscode.h"
#include "record/base/dravikpackage.h"
#include "record/exportgif.h"
#include "record/progresscard.h"
#include "record/recordingrecovery.h"
#include "record/recordlog.h"
#include "record/recordtoolbar.h"
#include "ui/dialogs/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThreadPool>
#include <QWindow>

#include <cstdio>

namespace dravik {
namespace {

// Replaces the tracks written while recording only once the whole new file is in.
bool writeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

bool renameOver(const QString& from, const QString& to) {
  return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Puts source at target, replacing what is there only once the new file is complete: a rename
// when both are on one file system, else a copy beside the target renamed over it.
bool placeFile(const QString& source, const QString& target) {
  if (renameOver(source, target))
    return true;
  const QString part = target + QStringLiteral(".part");
  QFile::remove(part);
  if (QFile::copy(source, part) && renameOver(part, target)) {
    QFile::remove(source);
    return true;
  }
  QFile::remove(part);
  return false;
}

}  // namespace

void RecordController::packSession(const platform::RecordResult& result) {
  m_lastResult = result;
  const QString source = result.path.isEmpty() ? m_segmentFile : result.path;
  const QString merged = mergeSegments(source);
  m_lastResult.path = merged;

  if (savesDirectly()) {
    if (m_request.kind == record::RecordKind::Gif) {
      convertGifThenSave(merged);
    } else {
      m_finishedFile = merged;
      m_finishedExtension = QStringLiteral("mp4");
      saveQuick();
    }
    return;
  }

  EditPayload payload;
  record::TrackSource trackSource;
  trackSource.events = m_events;
  trackSource.prefs = m_request.prefs;
  trackSource.displayGeometry = m_display.geometry;
  trackSource.displayRelativeRegion = m_relativeRegion;
  trackSource.displayPixelRatio = m_display.devicePixelRatio;
  payload.tracks = record::buildInputTracks(trackSource, result);
  if (m_cameraOk && QFile::exists(m_cameraPath)) {
    payload.cameraPath = m_cameraPath;
    payload.tracks.cameraOffset = m_cameraFirstFrameMs - result.startTime;
  }
  payload.videoPath = merged;
  payload.mousePath = m_sessionFolder + QStringLiteral("/mouse.json");
  payload.keyPath = m_sessionFolder + QStringLiteral("/key.json");
  writeFile(payload.mousePath, record::writeMouseTrack(payload.tracks));
  writeFile(payload.keyPath, record::writeKeyTrack(payload.tracks));
  payload.packagePath = m_sessionFolder + QStringLiteral("/recording.dravik");
  QString error;
  if (!record::writeDravikPackage(payload.videoPath, payload.mousePath, payload.keyPath,
                                  payload.cameraPath, payload.packagePath, &error)) {
    qCWarning(lcRecord).noquote() << QStringLiteral("打包 .dravik 失败（继续进编辑页）：") + error;
    payload.packagePath.clear();
  }
  record::markSessionFinished(m_sessionFolder);
  payload.videoSize = result.size;
  payload.duration = result.duration;
  finishSession();
  emit editRequested(payload);
}

QString RecordController::mergeSegments(const QString& lastSegment) {
  if (m_earlierSegments.isEmpty())
    return lastSegment;
  const QStringList pieces = QStringList(m_earlierSegments) << lastSegment;
  // Each join writes a name of its own, so a later join never writes over one of its pieces.
  QString output;
  do {
    output = m_sessionFolder + QStringLiteral("/merged_%1.mp4").arg(++m_joinCount);
  } while (pieces.contains(output) || QFile::exists(output));
  QString error;
  if (!platform::joinVideos(pieces, output, &error)) {
    qCWarning(lcRecord).noquote() << QStringLiteral("片段拼接失败，退回最后一段：") + error;
    return lastSegment;
  }
  for (const QString& piece : pieces)
    QFile::remove(piece);
  m_earlierSegments.clear();
  return output;
}

void RecordController::saveQuick() {
  const QString folder = m_store ? m_store->effectiveSaveDirectory() : QDir::homePath();
  const QString name =
      expandFilenameTemplate(m_store ? m_store->config().filenameFormat : QString(),
                             QDateTime::currentDateTime(), FilenameContext());
  const QString suggested = uniqueFileName(folder, name, m_finishedExtension);
  const bool gif = m_finishedExtension == QLatin1String("gif");
  m_state = Review;
  setChromeVisible(false);
  if (m_savePath) {
    onSaveAnswer(m_savePath(suggested, m_finishedExtension));
    return;
  }
  platform::FileDialogRequest request;
  request.mode = 3;
  request.title = gif ? tr("保存 GIF") : tr("保存录像");
  request.directory = suggested;
  request.filter = gif ? tr("GIF 动图 (*.gif)") : tr("MP4 视频 (*.mp4)");
  // On the recording's display, wherever the pointer went meanwhile.
  request.anchor = m_request.region;
  ui::dialogs::chooseFiles(
      nullptr, request,
      [this](const QList<QString>& chosen) { onSaveAnswer(chosen.value(0)); }, this);
}

void RecordController::onSaveAnswer(const QString& answer) {
  if (m_state != Review)
    return;
  auto backToReview = [this] {
    setChromeVisible(true);
    if (m_toolbar)
      m_toolbar->setState(3);
  };
  if (answer.isEmpty()) {
    backToReview();
    return;
  }
  QString chosen = answer;
  if (QFileInfo(chosen).suffix().isEmpty())
    chosen += QLatin1Char('.') + m_finishedExtension;
  QDir().mkpath(QFileInfo(chosen).absolutePath());
  if (!placeFile(m_finishedFile, chosen)) {
    backToReview();
    emit failed(tr("无法写入：%1").arg(chosen));
    return;
  }
  if (!m_extraFile.isEmpty() && QFileInfo(m_extraFile) != QFileInfo(chosen))
    QFile::remove(m_extraFile);
  m_extraFile.clear();
  // The user may have saved into the session folder itself: then the folder stays.
  const QString sessionPath = QDir(m_sessionFolder).absolutePath() + QLatin1Char('/');
  if (!m_sessionFolder.isEmpty() && !QFileInfo(chosen).absoluteFilePath().startsWith(sessionPath))
    QDir(m_sessionFolder).removeRecursively();
  emit saved(chosen);
  finishSession();
}

void RecordController::convertGifThenSave(const QString& mp4Path) {
  m_state = Stopping;
  setChromeVisible(false);
  // From here a kill loses the GIF only; the next start says so instead of calling the
  // recording cut short.
  if (!m_sessionFolder.isEmpty())
    record::markSessionConverting(m_sessionFolder);
  if (!m_progressCard && m_progressCardFactory)
    m_progressCard = m_progressCardFactory();
  if (m_progressCard) {
    m_progressCard->setText(tr("正在合成 GIF…"));
    m_progressCard->setProgress(0.0);
    m_progressCard->centerOn(m_request.region);
    if (QWidget* w = m_progressCard->widget()) {
      w->show();
      if (m_windows && w->windowHandle())
        m_windows->prepareWindow(w->windowHandle(), platform::IWindowController::NoActivateStyle);
    }
  }
  GifExportOptions options;
  options.source = mp4Path;
  options.output = QFileInfo(mp4Path).absolutePath() + QStringLiteral("/clip.gif");

  // The task may outlive the controller: it holds only the shared alive flag and reaches the
  // controller through calls posted to the GUI thread, which test the flag again there.
  const std::shared_ptr<std::atomic<bool>> alive = m_alive;
  RecordController* self = this;
  QThreadPool::globalInstance()->start([alive, self, options, mp4Path] {
    QString error;
    const auto progress = [alive, self](double fraction) {
      if (!alive->load())
        return false;
      QMetaObject::invokeMethod(qApp, [alive, self, fraction] {
        if (alive->load() && self->m_progressCard)
          self->m_progressCard->setProgress(fraction);
      });
      return true;
    };
    const bool ok = exportGif(options, progress, &error);
    QMetaObject::invokeMethod(qApp, [alive, self, ok, error, options, mp4Path] {
      if (alive->load())
        self->onGifConverted(ok, error, options.output, mp4Path);
      else if (ok)
        QFile::remove(options.output);
    });
  });
}

void RecordController::onGifConverted(bool ok, const QString& error, const QString& gifPath,
                                      const QString& mp4Path) {
  if (m_progressCard && m_progressCard->widget())
    m_progressCard->widget()->hide();
  m_progressCard.reset();
  if (m_state == Finished)
    return;
  if (ok) {
    m_finishedFile = gifPath;
    m_finishedExtension = QStringLiteral("gif");
    m_extraFile = mp4Path;
  } else {
    emit failed(tr("GIF 合成失败：%1").arg(error));
    m_finishedFile = mp4Path;
    m_finishedExtension = QStringLiteral("mp4");
    m_extraFile.clear();
  }
  saveQuick();
}

}  // namespace dravik

// Saving the recording with its edit as a ".dravik" package, in the background.

#include "video/videoeditwindow.h"

#include "cloud/busycard.h"
#include "core/filenaming.h"
#include "record/packagesaverun.h"
#include "ui/dialogs/dialogs.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <utility>

namespace dravik::ui {

// Only picks the destination: the suggested name comes from the filename template, and the chosen
// path goes to writeDravikTo. That method repeats both checks, so a save or export begun while the
// dialog was open is still refused.
void VideoEditWindow::saveDravik()
{
  if (m_videoPath.isEmpty() || refuseWhileSaving()) return;
  if (m_exporting) {
    setHint(tr("正在导出，请等导出完成后再保存工程。"));
    return;
  }
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
  const QString base = expandFilenameTemplate(m_config.filenameFormat,
                                              QDateTime::currentDateTime(), FilenameContext());
  const QString suggestion = uniqueFileName(folder, base, QStringLiteral("dravik"));
  dialogs::saveFile(
      this, tr("保存录制工程"), suggestion, tr("Dravik 录制 (*.dravik)"),
      [this](const QString& path) {
        if (!path.isEmpty()) writeDravikTo(path);
      },
      this);
}

// Returns true only once the save has started, not when it is done. The outcome arrives later in
// onPackageSaved, for success, failure and cancelling alike.
bool VideoEditWindow::writeDravikTo(const QString& path)
{
  if (m_videoPath.isEmpty() || refuseWhileSaving()) return false;
  if (m_exporting) {
    setHint(tr("正在导出，请等导出完成后再保存工程。"));
    return false;
  }
  record::PackageSource source;
  source.packagePath = m_packagePath;
  source.video = m_videoPath;
  source.tracks = m_tracks;
  source.camera = m_cameraPath;
  // The edit goes with the recording: the package opens again as it is now, wherever it goes.
  if (m_durationMs > 0) source.edit = stateBytes();
  const bool picture =
      m_project.bg.type == edit::BackgroundType::Image && !m_backgroundImage.isNull();

  // Created once and reused for later saves. Connecting again on each save would run
  // onPackageSaved several times per result.
  if (!m_saveRun) {
    m_saveRun = new PackageSaveRun(this);
    connect(m_saveRun, &PackageSaveRun::progressChanged, this, [this](double fraction) {
      if (m_busyCard) m_busyCard->setProgress(fraction);
    });
    connect(m_saveRun, &PackageSaveRun::finished, this, &VideoEditWindow::onPackageSaved);
  }
  if (!m_saveRun->start(source, path, m_unpackDir, picture ? m_backgroundImage : QImage()))
    return false;
  // Set only after a successful start, so a refused start does not leave refuseWhileSaving
  // blocking the window.
  m_savingPackage = true;
  m_closeAfterSave = false;
  if (m_playing) togglePlay();
  showBusyCard(tr("正在保存工程…（Esc 取消）"));
  return true;
}

void VideoEditWindow::cancelPackageSave()
{
  if (m_saveRun) m_saveRun->cancel();
}

// True means the caller must stop; the user has then already been told why.
bool VideoEditWindow::refuseWhileSaving()
{
  if (!m_savingPackage) return false;
  setHint(tr("正在保存工程，请等保存完成后再试。"));
  if (m_busyCard) m_busyCard->raise();
  return true;
}

void VideoEditWindow::onPackageSaved(bool ok, const QString& error, const QString& path,
                                     bool cancelled)
{
  m_savingPackage = false;
  // Reads and clears the request in one step, so the early return after a failure also drops the
  // pending close.
  const bool close = std::exchange(m_closeAfterSave, false);
  if (ok) {
    if (m_busyCard) {
      m_busyCard->showNotice(tr("工程已保存"), QDir::toNativeSeparators(path));
      m_busyCard->centerOn(geometry());
    }
    emit packageSaved(path);
  } else {
    if (m_busyCard) m_busyCard->hide();
    if (!cancelled) {
      // The window stays open so that the user can save somewhere else.
      dialogs::message(this, m_theme, dialogs::Icon::Error, tr("保存失败"),
                       tr("工程没有保存到「%1」：%2\n请换一个文件夹或文件名再试；"
                          "如果磁盘已满，请先腾出空间。")
                           .arg(QDir::toNativeSeparators(path), error));
      return;
    }
  }
  // A close that waited for the save goes on now; a cancelled save no longer holds it up.
  if (close) QTimer::singleShot(0, this, &QWidget::close);
}

}  // namespace dravik::ui

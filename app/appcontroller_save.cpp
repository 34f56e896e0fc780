#include "app/appcontroller.h"

#include "core/filenaming.h"
#include "core/saveservice.h"
#include "core/settingsstore.h"
#include "history/capturehistory.h"
#include "history/historyrecord.h"
#include "history/window/historyfiles.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/clipboard.h"
#include "ui/kit/theme.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPainter>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>

#include <sys/stat.h>

Q_DECLARE_LOGGING_CATEGORY(lcApp)

namespace dravik {

namespace {

constexpr qint64 kClipboardFileAgeSeconds = 86400;

QString clipboardFolder()
{
  // Copies of the user's captures wait here for the program they are pasted into.
  return ui::privateCacheFolder(QStringLiteral("clipboard"));
}

// Written readable by the user alone whatever the umask, and only as a new file: a name that
// already exists (a link placed there included) is never written through.
bool writePrivatePng(const QString& path, const QImage& image)
{
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner))
    return false;
  const bool ok = image.save(&file, "PNG") && file.flush();
  file.close();
  if (!ok) file.remove();
  return ok;
}

void removeOldClipboardFiles(const QDir& dir)
{
  const QDateTime now = QDateTime::currentDateTime();
  for (const QFileInfo& info : dir.entryInfoList(QDir::Files)) {
    if (info.lastModified().secsTo(now) > kClipboardFileAgeSeconds)
      QFile::remove(info.absoluteFilePath());
  }
}

// The base name of a capture from the user's template, with "@2x" for high-density images.
QString captureBaseName(const SettingsConfig& config, FilenameContext context, const QImage& image)
{
  context.index = config.filenameCounter + 1;
  context.useUtc = config.filenameUseUtc;
  QString name =
      expandFilenameTemplate(config.filenameFormat, QDateTime::currentDateTime(), context);
  if (config.retinaSuffix && image.devicePixelRatio() >= 1.5) name += QStringLiteral("@2x");
  return name;
}

// What a dialog save writes for the chosen name: JPEG for .jpg/.jpeg, otherwise PNG, and then
// the name carries the suffix of what is written.
QString dialogTarget(const QString& chosen, QByteArray* format)
{
  const QString suffix = QFileInfo(chosen).suffix().toLower();
  if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) {
    *format = "JPG";
    return chosen;
  }
  *format = "PNG";
  return suffix == QLatin1String("png") ? chosen : chosen + QStringLiteral(".png");
}

// Before a dialog save puts its file in place, the history notes which file that will be (the
// one being written, known by its inode), so that the record learns of it after an exit too.
// Without the inode nothing is noted: a file the save was to replace must never pass for it.
void noteDialogSave(const QString& historyDir, const QString& uuid, int fd, const QString& path)
{
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) return;
  HistoryRecord intent;
  intent.uuid = uuid;
  intent.action = QStringLiteral("save");
  if (!CaptureHistory(historyDir).noteSave(intent, {path, quint64(st.st_dev), quint64(st.st_ino)}))
    qCWarning(lcApp).noquote() << "无法为历史记录预先记下保存的文件：" << path;
}

// JPEG has no alpha: compose on white so that transparent parts do not turn black.
QImage onWhite(const QImage& image)
{
  QImage out(image.size(), QImage::Format_RGB32);
  out.setDevicePixelRatio(image.devicePixelRatio());
  out.fill(Qt::white);
  QPainter p(&out);
  p.drawImage(QPoint(0, 0), image);
  return out;
}

}  // namespace

ui::Theme AppController::theme() const
{
  return ui::themeFromSetting(settings().theme);
}

void AppController::copyImage(const QImage& image, const FilenameContext& context)
{
  if (image.isNull()) return;
  const SettingsConfig config = settings();
  const QImage prepared =
      applyOutputOptions(image, {config.scaleRetinaTo1x, config.addImageBorder});
  bool copied = false;
  if (config.clipboardFormat == QLatin1String("image")) {
    copied = ui::copyImageToClipboard(prepared);
  } else {
    QDir dir(clipboardFolder());
    removeOldClipboardFiles(dir);
    const QString path = uniqueFileName(dir.path(), captureBaseName(config, context, prepared),
                                        QStringLiteral("png"));
    if (writePrivatePng(path, prepared)) {
      const bool withImage = config.clipboardFormat == QLatin1String("imageAndFile");
      copied = ui::copyImageAndUrlsToClipboard({QUrl::fromLocalFile(path)},
                                               withImage ? prepared : QImage());
    } else {
      copied = ui::copyImageToClipboard(prepared);
    }
  }
  // The window the copy came from is often gone already (a capture ends with its copy).
  if (copied) return;
  const QString title = tr("复制失败");
  const QString text = tr("无法写入剪贴板，请再试一次");
  if (uploadOwnsCard())
    showTrayNotice(title, text, true, 5000);
  else
    showCardResult(title, text, true);
}

SaveOptions AppController::saveOptionsFor(const FilenameContext& context) const
{
  const SettingsConfig config = settings();
  SaveOptions options;
  options.directory = m_store->effectiveSaveDirectory();
  options.filenameFormat = config.filenameFormat;
  options.imageFormat = config.imageFormat;
  options.context = context;
  options.context.index = config.filenameCounter + 1;
  options.context.useUtc = config.filenameUseUtc;
  options.retinaSuffix = config.retinaSuffix;
  return options;
}

bool AppController::savesWithoutDialog() const
{
  const SettingsConfig config = settings();
  return config.saveToSpecifiedPath && !config.savePath.trimmed().isEmpty();
}

QString AppController::saveWithoutDialog(const QImage& image, const FilenameContext& context,
                                         QString* error, const HistoryRecord& intent)
{
  const SettingsConfig config = settings();
  const QImage prepared =
      applyOutputOptions(image, {config.scaleRetinaTo1x, config.addImageBorder});
  SaveOptions options = saveOptionsFor(context);
  const QString folder = m_historyDir;
  if (!intent.uuid.isEmpty()) {
    options.beforePublish = [folder, intent](const PublishTarget& target) {
      // The save goes on without: the user's file matters more than its history entry.
      if (!CaptureHistory(folder).noteSave(intent, target))
        qCWarning(lcApp).noquote() << "无法为历史记录预先记下保存的文件：" << target.path;
    };
  }
  const QString path = SaveService::save(prepared, options, QDateTime::currentDateTime(), error);
  if (path.isEmpty() && !intent.uuid.isEmpty()) CaptureHistory(folder).dropSaveNote(intent.uuid);
  return path;
}

void AppController::finishSave(const QString& path, const QString& uuid)
{
  if (settings().filenameFormat.contains(QLatin1String("{{index}}"))) {
    SettingsConfig next = settings();
    next.filenameCounter += 1;
    m_store->update(next);
  }
  if (!uuid.isEmpty()) {
    queueHistoryJob([uuid, path](CaptureHistory& history) {
      // The note of a direct save goes once the record names its file; a record that could not
      // be written leaves it for the next start.
      if (history.updateByUuid(uuid, [path](HistoryRecord& record) { record.savedPath = path; }))
        history.dropSaveNote(uuid);
    });
  }
  notifySaved(path);
}

void AppController::saveImage(const QImage& image, const FilenameContext& context, bool saveAs,
                              QWidget* parent, std::function<void()> cancelled,
                              const QString& historyUuid, const LongCaptureLoss& loss)
{
  if (image.isNull()) return;
  const SettingsConfig config = settings();
  const QImage prepared =
      applyOutputOptions(image, {config.scaleRetinaTo1x, config.addImageBorder});
  const SaveOptions options = saveOptionsFor(context);
  const QString uuid = historyUuid;
  auto afterSave = [this, uuid, loss](const QString& path) {
    finishSave(path, uuid);
    showLongCaptureLoss(loss, path);
  };

  if (savesWithoutDialog() && !saveAs) {
    QString error;
    HistoryRecord intent;
    intent.uuid = uuid;
    intent.action = QStringLiteral("save");
    const QString path = saveWithoutDialog(image, context, &error, intent);
    if (path.isEmpty()) {
      // The image is offered again under another name rather than dropped with the error.
      saveFailed(image, context, parent, error, uuid, loss);
      return;
    }
    afterSave(path);
    return;
  }

  const QString suggested = uniqueFileName(
      options.directory, captureBaseName(config, context, prepared), config.imageFormat);
  QPointer<QWidget> guardParent(parent);
  ui::dialogs::saveFile(
      parent, saveAs ? tr("另存为") : tr("保存截图"), suggested, tr("图片 (*.png *.jpg)"),
      [this, image, context, prepared, afterSave, guardParent, cancelled, uuid,
       loss](const QString& chosen) {
        if (chosen.isEmpty()) {
          if (cancelled) cancelled();
          scheduleFocusReturn();
          return;
        }
        QByteArray format;
        const QString path = dialogTarget(chosen, &format);
        auto write = [this, image, context, prepared, afterSave, guardParent, path, format, uuid,
                      loss] {
          const QImage out = format == "JPG" ? onWhite(prepared) : prepared;
          // A file being replaced stays whole until the new picture is complete: a failed
          // or killed write must not cost the user the file they chose to overwrite.
          QSaveFile file(path);
          errno = 0;
          // Unbuffered: a write that fails on the way must fail the save, and a buffered one
          // would only fail when flushed inside commit(), which then still replaces the file.
          bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                    out.save(&file, format.constData()) && file.error() == QFileDevice::NoError;
          int systemError = errno;
          if (ok && !uuid.isEmpty()) noteDialogSave(m_historyDir, uuid, file.handle(), path);
          if (ok && !file.commit()) {
            ok = false;
            systemError = errno;
          }
          if (!ok && !uuid.isEmpty()) CaptureHistory(m_historyDir).dropSaveNote(uuid);
          if (ok) {
            afterSave(path);
            scheduleFocusReturn();
          } else {
            const QString reason = file.errorString();
            file.cancelWriting();
            saveFailed(image, context, guardParent.data(),
                       SaveService::writeFailure(path, systemError, reason), uuid, loss);
          }
        };
        // The dialog asked about the name as typed; a suffix added here names another file,
        // which must not be replaced without asking.
        if (path != chosen && QFileInfo::exists(path)) {
          ui::dialogs::ConfirmOptions options;
          options.confirmText = tr("替换");
          options.destructive = true;
          ui::dialogs::confirm(
              guardParent.data(), theme(), ui::dialogs::Icon::Warning, tr("文件已存在"),
              tr("“%1”已存在，要替换它吗？").arg(QFileInfo(path).fileName()), options,
              [this, write](bool replace) {
                if (replace)
                  write();
                else
                  scheduleFocusReturn();
              },
              this);
          return;
        }
        write();
      },
      this);
}

void AppController::saveFailed(const QImage& image, const FilenameContext& context,
                               QWidget* parent, const QString& error, const QString& historyUuid,
                               const LongCaptureLoss& loss)
{
  ui::dialogs::ConfirmOptions options;
  options.confirmText = tr("另存为…");
  options.cancelText = tr("放弃");
  QPointer<QWidget> guardParent(parent);
  ui::dialogs::confirm(
      parent, theme(), ui::dialogs::Icon::Warning, tr("保存失败"),
      error + QLatin1Char('\n') + tr("换个位置保存这张截图？"), options,
      [this, image, context, guardParent, historyUuid, loss](bool again) {
        if (again)
          saveImage(image, context, true, guardParent.data(), {}, historyUuid, loss);
        else
          scheduleFocusReturn();
      },
      this);
}

void AppController::notifySaved(const QString& path)
{
  showTrayNotice(tr("已保存"), path, false, 3000);
  // Without a tray host the card is the only word the user gets that the file is written.
  if (showCardNotice(tr("已保存"), QDir::toNativeSeparators(path))) m_lastSavedPath = path;
}

}  // namespace dravik

// Changes the history window makes to records: favourites, tags, notes, deletion with its
// confirmation, saving a video or GIF elsewhere, importing dropped images and drag-out files.

#include "core/imageload.h"
#include "history/capturehistory.h"
#include "history/window/historyfiles.h"
#include "history/historymediacopy.h"
#include "history/window/historymodel.h"
#include "history/historymutex.h"
#include "history/window/historywidgets.h"
#include "history/window/historywindow.h"
#include "ui/dialogs/dialogs.h"

#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

namespace dravik::ui {

// The result follows the order of ids, not that of the library. Ids that are not loaded are left
// out, so it can be shorter than the request.
QList<HistoryRecord> HistoryWindow::recordsForIds(const QList<qint64>& ids) const
{
  // The library as last loaded: every change the window makes reloads it, and the folder
  // watcher reloads it after every outside change.
  QList<HistoryRecord> found;
  if (ids.isEmpty()) return found;
  const QList<HistoryRecord>& all = records;
  QHash<qint64, int> byId;
  // Walking backwards lets the first position win if an id occurs twice, because insert()
  // replaces: with one id at 5 and 2, 5 goes in first and 2 overwrites it.
  for (int i = all.size() - 1; i >= 0; --i) byId.insert(all.at(i).id, i);
  for (const qint64 id : ids) {
    const auto it = byId.constFind(id);
    if (it != byId.constEnd()) found << all.at(*it);
  }
  return found;
}

// Returns a record with id 0 when nothing is open or the open record has left the loaded list;
// callers test for that.
HistoryRecord HistoryWindow::currentRecord() const
{
  if (viewerId == 0) return {};
  const QList<HistoryRecord> found = recordsForIds({viewerId});
  return found.isEmpty() ? HistoryRecord() : found.first();
}

bool HistoryWindow::updateRecords(const QList<qint64>& ids,
                                  std::function<void(HistoryRecord&)> mutation)
{
  if (ids.isEmpty()) return false;
  int changed = 0;
  {
    // The inner block ends the lock before reload(), so other users of the store wait for the
    // write alone.
    QMutexLocker lock(&historyMutex());
    changed = CaptureHistory(root).updateMany(ids, mutation);
  }
  // Runs even when nothing was changed, which brings the window in line with the store after a
  // refused write as well.
  reload();
  return changed > 0;
}

// A mixed selection becomes favourite as a whole; the mark is cleared only if every found record
// has it. With two of three marked, all ends false and value is true.
void HistoryWindow::toggleFavorite(const QList<qint64>& ids)
{
  const QList<HistoryRecord> found = recordsForIds(ids);
  bool all = !found.isEmpty();
  for (const HistoryRecord& r : found) all = all && r.favorite;
  const bool value = !all;
  updateRecords(ids, [value](HistoryRecord& r) { r.favorite = value; });
}

void HistoryWindow::addTag(const QList<qint64>& ids, const QString& text)
{
  const QString tag = normalizeTag(text);
  if (tag.isEmpty()) return;
  updateRecords(ids, [tag](HistoryRecord& r) {
    // An existing tag keeps its spelling: adding "Work" to a record tagged "work" changes nothing.
    if (!r.tags.contains(tag, Qt::CaseInsensitive)) r.tags << tag;
  });
}

void HistoryWindow::removeTag(const QList<qint64>& ids, const QString& tag)
{
  updateRecords(ids, [tag](HistoryRecord& r) {
    r.tags.removeIf([&tag](const QString& t) { return t.compare(tag, Qt::CaseInsensitive) == 0; });
  });
}

void HistoryWindow::deleteIds(const QList<qint64>& ids)
{
  // A single id of 0 stands for "no record open" and must not bring up the question.
  if (ids.isEmpty() || (ids.size() == 1 && ids.first() == 0)) return;
  const QList<HistoryRecord> found = recordsForIds(ids);
  // One record with a folder of its own is enough to choose the text about guides and recording
  // projects, so hasOwned is tested before hasMedia.
  bool hasMedia = false, hasOwned = false;
  for (const HistoryRecord& r : found) {
    hasMedia = hasMedia || r.isMedia();
    hasOwned = hasOwned || (r.isMedia() && !r.ownedDir.isEmpty());
  }
  const QString detail =
      hasOwned ? tr("操作指南和录制工程会一并删除，无法恢复；你自己保存的视频 / GIF 文件不会被删除。")
      : hasMedia ? tr("只删除历史记录和缩略图，视频 / GIF 文件本身不会被删除。")
                 : tr("原图和缩略图会一并删除，无法恢复。");
  const QString question = ids.size() == 1
                               ? tr("确定删除这条截图历史吗？")
                               : tr("确定删除选中的 %n 条截图历史吗？", nullptr, int(ids.size()));
  dialogs::ConfirmOptions options;
  options.confirmText = tr("删除");
  options.destructive = true;
  options.confirmIsDefault = false;
  // The answer arrives in a callback, so ids is captured by value and stays valid after this
  // method has returned.
  dialogs::confirm(
      this, theme, dialogs::Icon::Warning, tr("删除截图历史"), question + "\n\n" + detail, options,
      [this, ids](bool yes) {
        if (yes) performDelete(ids);
      },
      this);
}

void HistoryWindow::performDelete(const QList<qint64>& ids)
{
  const bool viewerAmong = viewerId != 0 && ids.contains(viewerId);
  // The row has to be read before the deletion, since the reload takes the record out of the
  // model.
  const int row = viewerAmong ? model->indexOf(viewerId) : -1;
  QList<qint64> removed;
  int count = 0;
  {
    QMutexLocker lock(&historyMutex());
    count = CaptureHistory(root).removeMany(ids, &removed);
  }
  // Only what really left the library is announced; a refused write is told to the user.
  if (!removed.isEmpty()) emit recordsDeleted(removed);
  // Nothing removed counts as a failure only if at least one of the ids is still in the loaded
  // list.
  const bool failed = count == 0 && !recordsForIds(ids).isEmpty();
  const bool viewerGone = viewerAmong && removed.contains(viewerId);
  // Cleared before reload(), so that nothing it runs takes the deleted record for the open one.
  if (viewerGone) viewerId = 0;
  reload();
  if (viewerGone) {
    // The record that moved up into the old row is opened next. If row 4 of five was deleted, four
    // remain and min(4, 3) opens the new last one.
    if (row >= 0 && model->recordCount() > 0)
      openViewer(model->record(std::min(row, model->recordCount() - 1)).id);
    else
      closeViewer();
  }
  if (failed)
    dialogs::message(this, theme, dialogs::Icon::Warning, tr("删除截图历史"),
                     tr("无法删除：历史记录没有写入磁盘，记录保持不变。"), {}, this);
}

// Returns silently for images, for records of kind "steps" and when the media file is no longer
// there.
void HistoryWindow::saveMediaAs(const HistoryRecord& record)
{
  if (!record.isMedia() || record.kind == QLatin1String("steps") ||
      !QFileInfo(record.mediaPath).isFile())
    return;
  const QFileInfo file(record.mediaPath);
  const QString suggested =
      QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + '/' + file.fileName();
  // Both placeholders take the suffix, so an mp4 file gives "*.mp4 (*.mp4)".
  const QString filter = QStringLiteral("*.%1 (*.%1)").arg(file.suffix());
  dialogs::saveFile(
      this, tr("另存为"), suggested, filter,
      [this, record](const QString& path) {
        if (path.isEmpty()) return;
        const HistoryMediaCopyResult result = copyHistoryMedia(record, path);
        if (result.ok) {
          emit downloaded(path);
          return;
        }
        dialogs::message(this, theme, dialogs::Icon::Warning, tr("另存为"),
                         tr("无法写入：%1").arg(path), {}, this);
      },
      this);
}

void HistoryWindow::revealViewerFile()
{
  // Copied because the callback below may run after the viewer has moved to another record.
  const QString path = viewerFilePath;
  const auto tell = [this](const QString& text) {
    dialogs::message(this, theme, dialogs::Icon::Warning, tr("在文件夹中显示"), text, {}, this);
  };
  if (revealInFolder(path, this, [tell, path] {
        tell(tr("这台电脑上没有能打开文件夹的程序。请安装一个文件管理器（例如 Thunar、PCManFM 或 "
                "Nautilus）。文件位于：%1")
                 .arg(QDir::toNativeSeparators(path)));
      }) == RevealMethod::None)
    tell(tr("找不到这个文件：%1").arg(QDir::toNativeSeparators(path)));
}

void HistoryWindow::importFiles(const QStringList& paths)
{
  bool any = false;
  QStringList refused;
  for (const QString& path : paths) {
    const ImageLoad load = readImageFile(path);
    if (!load.ok()) {
      refused << QFileInfo(path).fileName() + QStringLiteral("\n") + load.error;
      continue;
    }
    // importImage() stands on the left of || so that it runs for every file; the other way round,
    // the first success would skip the rest.
    any = importImage(load.image) || any;
  }
  // importImage() does not reload by itself, so a drop of many files costs one reload.
  if (any) reload();
  if (!refused.isEmpty())
    dialogs::message(this, theme, dialogs::Icon::Warning, QFileInfo(paths.first()).fileName(),
                     refused.join(QStringLiteral("\n\n")), {}, this);
}

bool HistoryWindow::importImage(const QImage& image)
{
  if (image.isNull()) return false;
  HistoryRecord record;
  record.uuid = HistoryRecord::newUuid();
  record.action = QStringLiteral("import");
  record.rect = QRectF(0, 0, image.width(), image.height());
  QMutexLocker lock(&historyMutex());
  return CaptureHistory(root).addCapture(record, image, image).id != 0;
}

QStringList HistoryWindow::dragPaths(const QList<qint64>& ids)
{
  dragFolderPath = privateCacheFolder(QStringLiteral("history-drag"));
  return writeDragFiles(CaptureHistory(root), recordsForIds(ids), dragFolderPath);
}

void HistoryWindow::startViewerDrag()
{
  if (viewerId == 0 || refuseUnreadable(currentRecord())) return;
  const QStringList paths = dragPaths({viewerId});
  if (paths.isEmpty()) return;
  auto* data = new QMimeData;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  // Ownership passes along: the drag takes the mime data, and dragPill is the parent of the drag.
  data->setUrls(urls);
  auto* drag = new QDrag(dragPill);
  drag->setMimeData(data);
  // Works when the first file is an image; for a file QPixmap cannot read, such as a video, the
  // stored thumbnail is used.
  QPixmap picture(paths.first());
  if (picture.isNull()) picture = QPixmap::fromImage(CaptureHistory(root).loadThumbnail(currentRecord()));
  if (!picture.isNull())
    drag->setPixmap(picture.scaled(160, 110, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  // Blocks until the drop or its cancelling. Offering only a copy keeps a target from being told
  // to move the file.
  drag->exec(Qt::CopyAction);
}

}  // namespace dravik::ui

// Sharing from the history and looking after links already out: batches of records, a guide
// as one PDF, the history window's revoke / delete / rename / forget, and keeping the history in
// step with the cloud list (blocks, changed links, vanished objects, takedown notices).
#include "app/appcontroller.h"
#include "app/controllerutils.h"
#include "cloud/busycard.h"
#include "cloud/errortexts.h"
#include "cloud/icloudservice.h"
#include "core/uploadpreviews.h"
#include "history/capturehistory.h"
#include "history/window/historywindow.h"
#include "steps/composestepimage.h"
#include "steps/exportfiles.h"
#include "steps/guidestore.h"
#include "steps/stepdocexporter.h"
#include "ui/kit/clipboard.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QSystemTrayIcon>

#include <atomic>

namespace dravik {

namespace {

// The service sends at most this many items; a full list may leave objects out.
constexpr int kItemListLimit = 200;
// Ids beyond this count are dropped from the front, oldest first. A notice whose id was dropped
// counts as new again if the service still lists it.
constexpr int kAnnouncedLimit = 200;
// A fresh upload may be missing from a list fetched before it finished.
constexpr qint64 kVanishGraceMs = 10 * 60 * 1000;
// Ids of takedowns the user was already told about are stored under this key. With another key
// every notice still listed would be announced once more.
const char kAnnouncedKey[] = "cloud/announcedTakedowns";

// The history writes 0 for "no time", so an invalid time from the service compares equal to a
// field that was never set.
qint64 msOrZero(const QDateTime& time)
{
  return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

// The entry stays in its record and only changes state. The block fields go too, as they described
// an object that is no longer there. Callers run syncPrimaryUpload() on the record afterwards.
void markDeleted(HistoryUpload& upload)
{
  upload.state = QStringLiteral("deleted");
  upload.block.clear();
  upload.blockReasons.clear();
  upload.blockedAt = 0;
}

}  // namespace

// Starts a batch, or refuses it as busy; a second batch is not appended to a running one. Links of
// the last batch are cleared first so they cannot end up in this batch's clipboard text.
void AppController::shareHistoryRecords(const QList<HistoryRecord>& records)
{
  if (records.isEmpty() || !m_cloudService) return;
  // The guide thread needs its own test: while it writes the PDF, the service has not been given
  // anything to do yet.
  if (m_cloudService->isBusy() || !m_uploadQueue.isEmpty() || m_guideShareThread) {
    cloud::UploadResult refused;
    refused.error = QStringLiteral("busy");
    onCloudFinished(refused);
    return;
  }
  m_uploadQueue = records;
  m_uploadQueueLinks.clear();
  shareNextQueued();
}

// Works through records until one needs the service, starts that one request and returns, so the
// batch has one request under way at a time. Say record A has a live link, B's file is gone and C
// is new: one call collects A's link, skips B, starts C and returns. A call that finds the queue
// empty copies the collected links, one per line.
void AppController::shareNextQueued()
{
  while (true) {
    if (m_uploadQueue.isEmpty()) {
      // Without any link the clipboard keeps what it held.
      if (m_uploadQueueLinks.isEmpty()) return;
      // The list is emptied before the result is shown, so the same links are not reported by a
      // later call.
      const QStringList links = std::exchange(m_uploadQueueLinks, QStringList());
      showUploadDone(links, ui::copyTextToClipboard(links.join(QLatin1Char('\n'))));
      return;
    }
    const HistoryRecord record = m_uploadQueue.takeFirst();
    // A guide's media path is a folder, not a file, so it needs its own hash and is told apart
    // before the image and file cases.
    const bool guide = record.kind == QLatin1String("steps");
    QImage image;
    QString hash;
    if (guide) {
      hash = guideContentHash(record.mediaPath);
    } else if (!record.isImage()) {
      hash = fileContentHash(record.mediaPath);
    } else {
      image = renderHistoryImage(record);
      hash = imageContentHash(image);
    }
    QString link;
    if (reuseLiveUpload(record.uuid, hash, &link)) {
      if (link.isEmpty()) return;  // blocked: reported, and the batch is over
      m_uploadQueueLinks << link;
      continue;
    }
    // Ties the coming request to its record and content. It is called just before a request
    // starts, so a skipped record leaves no trace in these members. It holds references to locals
    // of this pass and must not outlive it.
    const auto begin = [this, &record, &hash] {
      m_uploadHistoryUuid = record.uuid;
      m_uploadContentHash = hash;
    };
    // An empty hash identifies no content, yet it would equal the empty hash of an upload stored
    // without one.
    if (!hash.isEmpty()) {
      // The same content is still stored: a new link to it saves sending it again.
      for (auto it = record.uploads.crbegin(); it != record.uploads.crend(); ++it) {
        // The search runs from the last upload back to the first and passes over other content,
        // objects that are gone and blocked ones.
        if (it->contentHash != hash || !it->exists() || !it->block.isEmpty()) continue;
        // The record has already left the queue, so a copy is kept for the time when the answer
        // arrives.
        m_reshareRecord = record;
        m_reshareObjectId = it->objectId;
        m_reshareFallbackPending = true;
        begin();
        m_cloudService->shareExisting(it->objectId, QString());
        return;
      }
    }
    if (record.isImage() && !guide) {
      // A picture that cannot be rendered is left out and the loop goes on with the next record.
      if (image.isNull()) continue;
      begin();
      m_cloudService->uploadImage(image, QString());
      return;
    }
    if (guide) {
      if (!QFileInfo(record.mediaPath).isDir()) continue;
      // This only starts the PDF thread. The service is called later, from the handler in
      // shareGuide().
      begin();
      shareGuide(record);
      return;
    }
    if (!QFileInfo(record.mediaPath).isFile()) continue;
    m_uploadTempFile.clear();  // history files are never deleted
    begin();
    startFileUpload(record.mediaPath, QFileInfo(record.mediaPath).fileName());
    return;
  }
}

// Everything here runs on the job's thread and touches nothing but the job.
struct AppController::GuideShareJob {
  // The folder, the PDF path and the fallback title are set before the thread starts. The title,
  // the ok flag and the frames are results, to be read once the thread has finished.
  QString dir;
  QString path;
  QString title;
  QString fallbackTitle;
  // The one member that both threads use while the job runs, hence atomic. The others need no lock
  // because they change hands only at thread start and end.
  std::atomic<bool> cancelled{false};
  // Stays false on each early return, so the finished handler needs no separate error path for
  // them.
  bool ok = false;
  QList<QByteArray> frames;

  // Loads the guide, writes the PDF, then makes preview frames from the step pictures. The cancel
  // flag is tested between the stages, and a PDF that will not be used is removed here.
  void run()
  {
    // Lets the export code ask for the cancel flag while it works, and stays in force until run()
    // returns.
    const steps::exportfiles::CancelScope cancelScope([this] { return cancelled.load(); });
    steps::StepDoc doc;
    if (!steps::loadGuide(dir, &doc) || cancelled) return;
    QList<steps::ExportItem> items = steps::exportItemsFor(doc, dir);
    if (items.isEmpty() || cancelled) return;
    // A title of blanks only counts as missing and gives way to the fallback.
    title = doc.title.trimmed().isEmpty() ? fallbackTitle : doc.title.trimmed();
    QString error;
    if (!steps::StepDocExporter::exportPdf(path, title, items, &error)) {
      // A failed export may leave part of a file behind.
      QFile::remove(path);
      return;
    }
    QList<QImage> images;
    for (const steps::ExportItem& item : items)
      if (!item.image.isNull()) images << item.image;
    // The pictures are the bulk of the memory; they go here, not on the GUI thread.
    items.clear();
    frames = sampleJpegs(images, 12);
    // A guide may yield no usable picture. One white 64 by 64 frame then stands in, so the upload
    // does not go out with an empty frame list.
    if (frames.isEmpty()) {
      QImage blank(64, 64, QImage::Format_RGB32);
      blank.fill(Qt::white);
      frames << jpegPreview(blank);
    }
    // A cancel during the export or the sampling is caught here, when the PDF is already complete.
    ok = !cancelled;
    if (!ok) QFile::remove(path);
  }
};

// Shows a cancelable card and builds the PDF on a worker thread; the upload starts only in the
// finished handler. The job is shared by the controller, the thread and that handler, so it lives
// as long as the last of them needs it.
void AppController::shareGuide(const HistoryRecord& record)
{
  const QString cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  QDir().mkpath(cacheDir);
  auto job = std::make_shared<GuideShareJob>();
  job->dir = record.mediaPath;
  // The time in milliseconds keeps the files of successive shares apart.
  job->path = QDir(cacheDir).filePath(
      QStringLiteral("guide-share-%1.pdf").arg(QDateTime::currentMSecsSinceEpoch()));
  job->fallbackTitle = tr("操作指南");
  // Through this member cancelGuideShare() and stopGuideShare() reach the cancel flag.
  m_guideShareJob = job;

  ui::BusyCard* card = ensureUploadCard();
  card->showBusy();
  card->setCancelable(true);
  card->setText(tr("正在生成 PDF…"));
  card->setToolTip(QString());
  card->setProgress(0.0);
  showFloatingCard(card);

  QThread* thread = QThread::create([job] { job->run(); });
  m_guideShareThread = thread;
  // Copied because the record is a reference that may be gone when the handler runs.
  const QString uuid = record.uuid;
  // Having this object as receiver brings the handler back to its thread. Thread and job members
  // are cleared first, so what follows no longer sees a guide in preparation.
  connect(thread, &QThread::finished, this, [this, thread, job, uuid] {
    thread->deleteLater();
    m_guideShareThread = nullptr;
    m_guideShareJob.reset();
    // A cancel that came after the PDF was written still stops the upload.
    if (!job->ok || job->cancelled || !m_cloudService) {
      QFile::remove(job->path);
      m_uploadHistoryUuid = uuid;
      cloud::UploadResult failure;
      failure.error = job->cancelled ? QStringLiteral("cancelled") : QStringLiteral("read_failed");
      onCloudFinished(failure);
      return;
    }
    // Registers the PDF as a temporary file; shareNextQueued() clears this member for files that
    // belong to the history.
    m_uploadTempFile = job->path;
    m_uploadHistoryUuid = uuid;
    m_cloudService->uploadFile(job->path, job->title + QStringLiteral(".pdf"), job->frames);
  });
  thread->start(QThread::LowPriority);
}

// Returns true if the caller must give up because a guide PDF is being made. The refusal is
// already reported by then, the same way as in shareHistoryRecords().
bool AppController::refuseWhileGuidePrepares()
{
  if (!m_guideShareThread) return false;
  cloud::UploadResult refused;
  refused.error = QStringLiteral("busy");
  onCloudFinished(refused);
  return true;
}

// Only raises the flag and returns at once. Removing the PDF and reporting the cancel are left to
// the job and the finished handler. False means there was no guide to cancel.
bool AppController::cancelGuideShare()
{
  if (!m_guideShareJob) return false;
  m_guideShareJob->cancelled = true;
  return true;
}

// Ends the job synchronously: when it returns, the thread and the PDF are gone. It blocks until
// the job notices the flag.
void AppController::stopGuideShare()
{
  if (!m_guideShareThread) return;
  // Job and thread members are set and cleared together, so a thread implies a job.
  m_guideShareJob->cancelled = true;
  // The handler from shareGuide() would delete the thread as well and report a result, so it is
  // cut off before the wait.
  disconnect(m_guideShareThread, nullptr, this, nullptr);
  m_guideShareThread->wait();
  QFile::remove(m_guideShareJob->path);
  delete m_guideShareThread;
  m_guideShareThread = nullptr;
  m_guideShareJob.reset();
}

// The card is the one uploads use and may still carry their cancel and link buttons, which make no
// sense for a finished result.
void AppController::showCardResult(const QString& title, const QString& detail, bool error)
{
  ui::BusyCard* card = ensureUploadCard();
  card->setCancelable(false);
  card->setLinkActions(false);
  if (error)
    card->showError(title, detail);
  else
    card->showNotice(title, detail);
  showFloatingCard(card);
}

void AppController::revokeUpload(const HistoryRecord& record, const QString& objectId)
{
  if (!m_cloudService) return;
  const HistoryUpload* upload = record.findUpload(objectId);
  if (!upload || upload->shareUrl.isEmpty()) return;
  // The link's details are set aside before the request, as the answer comes later and the record
  // passed in may be gone.
  m_pendingRevoke =
      ShareLink{upload->shareUrl, upload->shareExpiresAt, upload->hasPassword, record.uuid};
  m_cloudService->revokeShare(upload->shareId());
}

// One deletion at a time: further requests are ignored until onCloudItemRemoved() clears the
// pending id.
void AppController::deleteUpload(const HistoryRecord& record, const QString& objectId)
{
  if (!m_cloudService || objectId.isEmpty() || !m_pendingRemoveId.isEmpty()) return;
  m_pendingRemoveId = objectId;
  m_pendingRemoveUuid = record.uuid;
  m_cloudService->removeItem(objectId);
}

void AppController::onCloudItemRemoved(const QString& objectId, bool ok, const QString& error)
{
  // Answers about an object that was not requested here are ignored.
  if (m_pendingRemoveId.isEmpty() || objectId != m_pendingRemoveId) return;
  m_pendingRemoveId.clear();
  const QString uuid = std::exchange(m_pendingRemoveUuid, QString());
  // If the service does not know the object, it is gone already, which is what was wanted; the
  // history is updated as for a success.
  if (!ok && error != QLatin1String("not_found")) {
    showCardResult(tr("删除失败"), cloud::shareErrorText(error, 0), true);
    return;
  }
  updateHistoryByUuid(uuid, [objectId](HistoryRecord& r) {
    // Looked up again, because the entry may have been forgotten while the request was under way.
    if (HistoryUpload* upload = r.findUploadMutable(objectId)) markDeleted(*upload);
    r.syncPrimaryUpload();
  });
  showCardResult(tr("已从云端删除"), tr("链接已失效，本机历史记录仍保留"), false);
}

// Follows the pattern of deleteUpload(): one pending rename, settled in onCloudItemRenamed(). A
// name of blanks only is ignored.
void AppController::renameUpload(const HistoryRecord& record, const QString& objectId,
                                 const QString& name)
{
  const QString trimmed = name.trimmed();
  if (!m_cloudService || objectId.isEmpty() || trimmed.isEmpty() || !m_pendingRenameId.isEmpty())
    return;
  m_pendingRenameId = objectId;
  m_pendingRenameUuid = record.uuid;
  m_cloudService->renameItem(objectId, trimmed);
}

void AppController::onCloudItemRenamed(const QString& objectId, const QString& name, bool ok,
                                       const QString& error)
{
  if (m_pendingRenameId.isEmpty() || objectId != m_pendingRenameId) return;
  m_pendingRenameId.clear();
  const QString uuid = std::exchange(m_pendingRenameUuid, QString());
  if (!ok) {
    showCardResult(tr("重命名失败"), cloud::shareErrorText(error, 0), true);
    return;
  }
  updateHistoryByUuid(uuid, [objectId, name](HistoryRecord& r) {
    // The history takes the name given in the answer, not the one that was asked for.
    if (HistoryUpload* upload = r.findUploadMutable(objectId)) upload->name = name;
    r.syncPrimaryUpload();
  });
  // The viewer shows the new name once the write above is done.
  QPointer<AppController> self(this);
  // Queued behind the update, then passed on to the GUI thread. The guarded pointer is tested
  // there, since the controller may be gone by then.
  queueHistoryJob([self](CaptureHistory&) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self] {
          if (self && self->m_historyWindow) self->m_historyWindow->refreshViewerUploads();
        },
        Qt::QueuedConnection);
  });
  showCardResult(tr("已重命名"), name, false);
}

// Drops the entry from the local history only. The service is not asked, so the object and its
// link stay as they are.
void AppController::forgetUpload(const HistoryRecord& record, const QString& objectId)
{
  if (record.uuid.isEmpty() || objectId.isEmpty()) return;
  updateHistoryByUuid(record.uuid, [objectId](HistoryRecord& r) {
    r.removeUpload(objectId);
    r.syncPrimaryUpload();
  });
}

// Compares each stored upload with the cloud list and queues one update per changed record.
// Takedown notices come first, as they must be handled even when the list is empty.
void AppController::syncCloudBlocksToHistory()
{
  if (!m_cloudService) return;
  handleTakedownNotices();
  const QList<cloud::ShareItem> items = m_cloudService->items();
  // An empty list would pass as complete below and get every older upload marked as deleted.
  if (items.isEmpty()) return;
  QHash<QString, cloud::ShareItem> byId;
  for (const cloud::ShareItem& item : items) byId.insert(item.objectId, item);
  // With 199 items a missing object is really missing; with 200 it may just have been cut off.
  const bool complete = items.size() < kItemListLimit;
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  QList<HistoryRecord> records;
  {
    // The lock covers only the reading. The comparison works on this copy, and the updates are
    // queued after it is released.
    QMutexLocker lock(historyWriteMutex());
    records = CaptureHistory(m_historyDir).records();
  }
  for (const HistoryRecord& record : records) {
    // The changes of one record, applied on the write pool to its state at that time.
    QList<std::function<void(HistoryUpload&)>> changes;
    // Runs parallel to the changes: the change at an index belongs to the id at the same index.
    QStringList ids;
    for (const HistoryUpload& upload : record.uploads) {
      if (!upload.exists()) continue;
      const auto found = byId.constFind(upload.objectId);
      if (found == byId.constEnd()) {
        // An upload made 4 minutes ago and missing from the list is left alone; one made 11
        // minutes ago is marked as deleted.
        if (complete && now - upload.createdAt > kVanishGraceMs) {
          ids << upload.objectId;
          changes << [](HistoryUpload& u) { markDeleted(u); };
        }
        continue;
      }
      const cloud::ShareItem item = *found;
      const qint64 blockedAt = msOrZero(item.blockedAt);
      const qint64 expiresAt = msOrZero(item.shareExpiresAt);
      // Password and expiry belong to a link, so they are compared only if both sides hold the
      // same link.
      const bool shareChanged =
          !item.shareUrl.isEmpty() && item.shareUrl == upload.shareUrl &&
          (item.hasPassword != upload.hasPassword || expiresAt != upload.shareExpiresAt);
      const bool blockChanged = upload.block != item.blockState ||
                                upload.blockReasons != item.blockCategories ||
                                upload.blockedAt != blockedAt;
      const bool nameChanged = !item.name.isEmpty() && item.name != upload.name;
      // Without this each sync would rewrite records that have not changed.
      if (!shareChanged && !blockChanged && !nameChanged) continue;
      ids << upload.objectId;
      // Everything is captured by value, because the change runs after this loop has moved on.
      changes << [item, blockedAt, expiresAt, shareChanged, nameChanged](HistoryUpload& u) {
        u.block = item.blockState;
        u.blockReasons = item.blockCategories;
        u.blockedAt = blockedAt;
        if (shareChanged) {
          u.hasPassword = item.hasPassword;
          u.shareExpiresAt = expiresAt;
        }
        if (nameChanged) u.name = item.name;
      };
    }
    if (changes.isEmpty()) continue;
    updateHistoryByUuid(record.uuid, [ids, changes](HistoryRecord& r) {
      for (int i = 0; i < ids.size(); ++i)
        if (HistoryUpload* upload = r.findUploadMutable(ids.at(i))) changes.at(i)(*upload);
      r.syncPrimaryUpload();
    });
  }
}

// Marks the affected uploads as removed and tells the user about takedowns not announced before.
// The two are independent: an upload is marked even if its notice was announced earlier. The
// caller has checked that the service exists.
void AppController::handleTakedownNotices()
{
  const QList<cloud::TakedownNotice> notices = m_cloudService->notices();
  if (notices.isEmpty()) return;
  // Without the tray the list of announced ids is neither read nor saved and lasts only for this
  // run.
  if (m_trayEnabled && !m_announcedTakedownsLoaded) {
    m_announcedTakedowns = QSettings().value(QLatin1String(kAnnouncedKey)).toStringList();
    m_announcedTakedownsLoaded = true;
  }
  QList<HistoryRecord> records;
  {
    QMutexLocker lock(historyWriteMutex());
    records = CaptureHistory(m_historyDir).records();
  }
  QStringList names;
  QStringList categories;
  for (const cloud::TakedownNotice& notice : notices) {
    // The search does not stop at the first hit, as more than one record may hold the same object.
    for (const HistoryRecord& record : records) {
      const HistoryUpload* upload = record.findUpload(notice.objectId);
      if (!upload || upload->block == QLatin1String("removed")) continue;
      updateHistoryByUuid(record.uuid, [notice](HistoryRecord& r) {
        if (HistoryUpload* u = r.findUploadMutable(notice.objectId)) {
          u->block = QStringLiteral("removed");
          u->blockReasons = notice.categories;
          u->blockedAt = notice.at;
        }
        r.syncPrimaryUpload();
      });
    }
    if (m_announcedTakedowns.contains(notice.objectId)) continue;
    m_announcedTakedowns << notice.objectId;
    names << notice.name;
    for (const QString& category : notice.categories)
      if (!categories.contains(category)) categories << category;
  }
  if (names.isEmpty()) return;
  while (m_announcedTakedowns.size() > kAnnouncedLimit) m_announcedTakedowns.removeFirst();
  if (m_trayEnabled) QSettings().setValue(QLatin1String(kAnnouncedKey), m_announcedTakedowns);
  // With three notices, one of them announced earlier, two names are left and the message gives
  // the number 2.
  QString message = names.size() == 1
                        ? tr("「%1」未通过自动安全检查，链接已失效。").arg(names.first())
                        : tr("%1 个文件未通过自动安全检查，链接已失效。").arg(names.size());
  if (!categories.isEmpty()) message += QLatin1Char('\n') + categories.join(tr("、"));
  const QString title = tr("分享链接已被下架");
  if (m_trayIcon) showTrayNotice(title, message, true, 8000);
  showCardResult(title, message, true);
  emit takedownAnnounced(names);
}

}  // namespace dravik

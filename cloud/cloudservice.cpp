/*
 * Runs one upload or share at a time as a chain of asynchronous steps, and manages the shared
 * items beside it. A job is created on the service, sent whole or in parts, followed by its frames
 * and then a share link; shareExisting() joins at the last step. Each step asks for an access
 * token through withAccess(), and its reply handler starts the next one. The job's serial number
 * lets handlers recognise replies that belong to a job already over, and finish() is the single
 * exit that reports a started job. Listing, renaming, removing and share changes do not use the
 * job and can run during an upload.
 */
#include "cloud/cloudservice.h"

#include "account/iaccountservice.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>

namespace dravik {

using cloud::ShareItem;
using cloud::ShareUpdateResult;
using cloud::TakedownNotice;
using cloud::UploadResult;

CloudService::CloudService(account::IAccountService* account, net::ICloudApi* api,
                           ExpiryDaysProvider expiryDays, QObject* parent)
    : cloud::ICloudService(parent),
      m_account(account),
      m_api(api),
      m_expiryDays(std::move(expiryDays))
{
  // Lets the result type be carried by queued signal connections under this name.
  qRegisterMetaType<UploadResult>("dravik::cloud::UploadResult");
}

CloudService::~CloudService()
{
  // The request in flight reads from the job's file or buffer: abort it while they still
  // exist, with the job already taken out so that no handler acts on it.
  std::unique_ptr<UploadJob> job = std::move(m_job);
  if (job && job->canceller) job->canceller();
}

QString CloudService::defaultUploadName(const QString& extension)
{
  // Dots separate the time because Windows does not allow colons in file names.
  return QStringLiteral("Dravik %1.%2")
      .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")),
           extension);
}

// Goes by the last suffix alone, in any case of letters, and never looks at the content; an
// unlisted suffix is sent as plain bytes.
QString CloudService::mimeTypeFor(const QString& path)
{
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("png")) return QStringLiteral("image/png");
  if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
    return QStringLiteral("image/jpeg");
  if (suffix == QLatin1String("gif")) return QStringLiteral("image/gif");
  if (suffix == QLatin1String("pdf")) return QStringLiteral("application/pdf");
  if (suffix == QLatin1String("mp4") || suffix == QLatin1String("m4v"))
    return QStringLiteral("video/mp4");
  return QStringLiteral("application/octet-stream");
}

// Renames one error code for the user interface's benefit and passes all others through unchanged.
QString CloudService::normalizeError(const QString& error)
{
  return error == QLatin1String("unauthorized") ? QStringLiteral("session_expired") : error;
}

bool CloudService::isBusy() const
{
  return m_job != nullptr;
}

QList<ShareItem> CloudService::items() const
{
  return m_items;
}

QList<TakedownNotice> CloudService::notices() const
{
  return m_notices;
}

// Reports a request that never became a job. It does not touch m_job, so a refusal as busy leaves
// the running upload alone, and no uploadStarted precedes it.
void CloudService::reject(const QString& name, const QString& error)
{
  UploadResult result;
  result.error = error;
  result.name = name;
  emit uploadFinished(result);
}

void CloudService::uploadImage(const QImage& image, const QString& name)
{
  const QString jobName = name.isEmpty() ? defaultUploadName(QStringLiteral("png")) : name;
  if (m_job) {
    reject(jobName, QStringLiteral("busy"));
    return;
  }
  QByteArray png;
  if (!image.isNull()) {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A failed save may leave some bytes behind; clearing them lets the one check below catch this
    // case and the null image alike.
    if (!image.save(&buffer, "PNG")) png.clear();
  }
  if (png.isEmpty()) {
    reject(jobName, QStringLiteral("read_failed"));
    return;
  }
  auto job = std::make_unique<UploadJob>();
  job->name = jobName;
  job->contentType = QStringLiteral("image/png");
  job->data = png;
  job->size = png.size();
  beginUpload(std::move(job));
}

void CloudService::uploadFile(const QString& path, const QString& name)
{
  uploadFile(path, name, {});
}

void CloudService::uploadFile(const QString& path, const QString& name,
                              const QList<QByteArray>& frames)
{
  const QString jobName = name.isEmpty() ? QFileInfo(path).fileName() : name;
  if (m_job) {
    reject(jobName, QStringLiteral("busy"));
    return;
  }
  auto file = std::make_unique<QFile>(path);
  // An empty file is refused like a missing one, so a job from here has at least one byte to send.
  if (!file->exists() || file->size() == 0 || !file->open(QIODevice::ReadOnly)) {
    reject(jobName, QStringLiteral("read_failed"));
    return;
  }
  auto job = std::make_unique<UploadJob>();
  job->name = jobName;
  job->contentType = mimeTypeFor(path);
  job->path = path;
  // The size is fixed now and rules the whole upload: bytes added to the file later are not read
  // into parts, and a file that shrinks fails as read_failed. It is read before the move below
  // empties the pointer.
  job->size = file->size();
  job->file = std::move(file);
  job->frames = frames;
  beginUpload(std::move(job));
}

// Makes a job without data that goes straight to the share step. It never sets objectCreated, so a
// failure does not delete the object that was there before.
void CloudService::shareExisting(const QString& objectId, const QString& name)
{
  if (m_job) {
    reject(name, QStringLiteral("busy"));
    return;
  }
  auto job = std::make_unique<UploadJob>();
  job->name = name;
  job->objectId = objectId;
  job->serial = ++m_nextSerial;
  m_job = std::move(job);
  emit uploadStarted(name);
  emit progress(0.0);
  if (!m_job) return;
  if (m_account && m_account->isSignedIn())
    stepShare();
  else
    finish(false, notSignedInError());
}

QString CloudService::notSignedInError() const
{
  // Without a service there is no account to sign in to: the user is told what is missing.
  if (m_api && !m_api->isConfigured()) return QStringLiteral("not_configured");
  return QStringLiteral("not_signed_in");
}

void CloudService::beginUpload(std::unique_ptr<UploadJob> job)
{
  job->serial = ++m_nextSerial;
  // Copied because the job is moved away on the next line, and slots called by the signals could
  // change m_job while the name is in use.
  const QString name = job->name;
  m_job = std::move(job);
  emit uploadStarted(name);
  emit progress(0.0);
  // Directly connected slots run inside the emits above, so the job is checked again before it is
  // used. A cancel from such a slot only sets the flag, and the first proceed() then ends the job.
  if (!m_job) return;
  if (m_account && m_account->isSignedIn())
    stepCreate();
  else
    finish(false, notSignedInError());
}

// Marks the job and aborts the request in flight, if it has a canceller. The job itself ends in
// the next handler, so uploadFinished may come later than this call.
void CloudService::cancel()
{
  if (!m_job) return;
  m_job->cancelled = true;
  if (m_job->canceller) {
    // Called through a copy: aborting may run the reply handler at once, which clears the stored
    // function or destroys the job that holds it.
    auto canceller = m_job->canceller;
    canceller();
  }
}

// A late reply from job 4 does not match while job 5 runs, nor when no job is left.
bool CloudService::current(quint64 serial) const
{
  return m_job && m_job->serial == serial;
}

// The check at the start of a handler. On false the caller must return at once: the job is over or
// was ended here as cancelled.
bool CloudService::proceed(quint64 serial)
{
  if (!current(serial)) return false;
  if (m_job->cancelled) {
    finish(false, QStringLiteral("cancelled"));
    return false;
  }
  return true;
}

// Needs a job in place. It fetches a token for each step, so that a long upload does not rely on
// the one it began with, and calls the step only while the same job is current and not cancelled.
// The steps can therefore use self->m_job without a check of their own.
void CloudService::withAccess(std::function<void(const QByteArray& token)> step)
{
  QPointer<CloudService> self(this);
  const quint64 serial = m_job->serial;
  m_account->accessToken([self, serial, step](bool ok, const QByteArray& token,
                                              const QString& error) {
    if (!self || !self->proceed(serial)) return;
    if (!ok) {
      self->finish(false, normalizeError(error));
      return;
    }
    self->m_job->token = token;
    step(token);
  });
}

void CloudService::stepCreate()
{
  QPointer<CloudService> self(this);
  const quint64 serial = m_job->serial;
  withAccess([self, serial](const QByteArray& token) {
    UploadJob& job = *self->m_job;
    self->m_api->createObject(
        token, job.name, job.contentType, job.size, [self, serial](const net::CloudReply& reply) {
          // Uses current() and not proceed(), which would end a cancelled job before the new
          // object could be removed.
          if (!self || !self->current(serial)) return;
          if (self->m_job->cancelled) {
            // The object exists on the service even though the job is over: remove it.
            if (reply.ok) self->deleteQuietly(reply.id);
            // objectCreated is not set yet, so finish() does not ask for the same deletion again.
            self->finish(false, QStringLiteral("cancelled"));
            return;
          }
          if (!reply.ok) {
            self->finish(false, normalizeError(reply.error));
            return;
          }
          UploadJob& job = *self->m_job;
          job.objectId = reply.id;
          job.objectCreated = true;
          job.mode = reply.mode;
          // A service that asks for absurd part sizes gets neither tiny requests nor parts
          // too big to hold in memory.
          job.partSize = reply.partSize >= 1
                             ? std::clamp(reply.partSize, kMinPartSize, kMaxPartSize)
                             : kDefaultPartSize;
          // Any mode other than "single" is sent in parts.
          if (job.mode == QLatin1String("single"))
            self->stepSingle();
          else
            self->stepNextPart();
        });
  });
}

void CloudService::stepSingle()
{
  UploadJob& job = *m_job;
  QIODevice* device = nullptr;
  if (job.file) {
    job.file->seek(0);
    device = job.file.get();
  } else {
    // The buffer reads from the job's own copy, so bytes and device live as long as the job while
    // the request runs.
    job.chunk = job.data;
    job.chunkDevice = std::make_unique<QBuffer>(&job.chunk);
    job.chunkDevice->open(QIODevice::ReadOnly);
    device = job.chunkDevice.get();
  }
  QPointer<CloudService> self(this);
  const quint64 serial = job.serial;
  withAccess([self, serial, device](const QByteArray& token) {
    UploadJob& job = *self->m_job;
    auto canceller = self->m_api->putContent(
        token, job.objectId, device, job.size,
        [self, serial](qint64 sent, qint64 total) {
          // A report without a total is skipped, which also avoids dividing by zero.
          if (!self || !self->current(serial) || total < 1) return;
          emit self->progress(std::min(1.0, double(sent) / double(total)));
        },
        [self, serial](const net::CloudReply& reply) {
          if (!self || !self->current(serial)) return;
          // The request is over, so its canceller must not be called again. It is cleared before
          // proceed(), which may destroy the job.
          self->m_job->canceller = nullptr;
          if (!self->proceed(serial)) return;
          if (!reply.ok) {
            self->finish(false, normalizeError(reply.error));
            return;
          }
          self->stepFrames();
        });
    // The reply may have arrived before putContent() returned and ended the job or even the
    // service, so both are checked before the canceller is stored.
    if (self && self->current(serial)) self->m_job->canceller = std::move(canceller);
  });
}

// Sends one part; its reply handler calls this again until the offset reaches the size. With 10
// bytes and parts of 4 it sends 4, 4 and 2, and the fourth call completes the object.
void CloudService::stepNextPart()
{
  UploadJob& job = *m_job;
  if (job.offset >= job.size) {
    stepComplete();
    return;
  }
  const qint64 length = std::min(job.partSize, job.size - job.offset);
  if (job.file) {
    // Cleared first, so that a failed seek leaves an empty chunk and is caught below as a short
    // read.
    job.chunk.clear();
    if (job.file->seek(job.offset)) job.chunk = job.file->read(length);
  } else {
    job.chunk = job.data.mid(job.offset, length);
  }
  if (job.chunk.size() < length) {
    finish(false, QStringLiteral("read_failed"));
    return;
  }
  // The buffer refers to job.chunk without copying it, so the chunk must stay unchanged until the
  // reply has come.
  job.chunkDevice = std::make_unique<QBuffer>(&job.chunk);
  job.chunkDevice->open(QIODevice::ReadOnly);
  QPointer<CloudService> self(this);
  const quint64 serial = job.serial;
  withAccess([self, serial, length](const QByteArray& token) {
    UploadJob& job = *self->m_job;
    const qint64 offset = job.offset;
    const qint64 size = job.size;
    auto canceller = self->m_api->putPart(
        token, job.objectId, job.partNumber, job.chunkDevice.get(), length,
        [self, serial, offset, size, length](qint64 sent, qint64 total) {
          // The network layer ends with a (0, 0) report, which would move the bar back.
          if (!self || !self->current(serial) || size == 0 || total < 1) return;
          // Progress counts the parts already stored: at offset 4 of 10 with 1 byte sent it is
          // 0.5. Limiting sent to the part's length keeps a larger count from running into the
          // next part.
          const double fraction = double(offset + std::min(sent, length)) / double(size);
          emit self->progress(std::min(1.0, fraction));
        },
        [self, serial, length](const net::CloudReply& reply) {
          if (!self || !self->current(serial)) return;
          self->m_job->canceller = nullptr;
          if (!self->proceed(serial)) return;
          if (!reply.ok) {
            self->finish(false, normalizeError(reply.error));
            return;
          }
          UploadJob& job = *self->m_job;
          // The number and tag of each part are collected in sending order for complete(). The
          // offset moves on only here, after the service has accepted the part.
          job.parts.append({job.partNumber, reply.etag});
          job.offset += length;
          job.partNumber += 1;
          self->stepNextPart();
        });
    if (self && self->current(serial)) self->m_job->canceller = std::move(canceller);
  });
}

void CloudService::stepComplete()
{
  QPointer<CloudService> self(this);
  const quint64 serial = m_job->serial;
  // The last part has been sent, so its memory is given back before the remaining steps.
  m_job->chunk.clear();
  withAccess([self, serial](const QByteArray& token) {
    UploadJob& job = *self->m_job;
    self->m_api->complete(token, job.objectId, job.parts,
                          [self, serial](const net::CloudReply& reply) {
                            if (!self || !self->proceed(serial)) return;
                            if (!reply.ok) {
                              self->finish(false, normalizeError(reply.error));
                              return;
                            }
                            self->stepFrames();
                          });
  });
}

// Sends the frames one after another, each from the reply to the one before. With no frames it
// goes straight to sharing; a frame that fails ends the whole job.
void CloudService::stepFrames()
{
  UploadJob& job = *m_job;
  if (job.frameIndex >= job.frames.size()) {
    stepShare();
    return;
  }
  QPointer<CloudService> self(this);
  const quint64 serial = job.serial;
  withAccess([self, serial](const QByteArray& token) {
    UploadJob& job = *self->m_job;
    self->m_api->putFrame(token, job.objectId, job.frameIndex, job.frames.at(job.frameIndex),
                          [self, serial](const net::CloudReply& reply) {
                            if (!self || !self->proceed(serial)) return;
                            if (!reply.ok) {
                              self->finish(false, normalizeError(reply.error));
                              return;
                            }
                            self->m_job->frameIndex += 1;
                            self->stepFrames();
                          });
  });
}

void CloudService::stepShare()
{
  emit progress(1.0);
  if (!m_job) return;
  QPointer<CloudService> self(this);
  const quint64 serial = m_job->serial;
  withAccess([self, serial](const QByteArray& token) {
    // Without a provider the share is asked for 7 days.
    const int days = self->m_expiryDays ? self->m_expiryDays() : 7;
    self->m_api->createShare(
        token, self->m_job->objectId, days, QString(),
        [self, serial, days](const net::CloudReply& reply) {
          // Only current() is checked: a cancel that comes after the share was requested no longer
          // stops it, and a link that was made is still reported.
          if (!self || !self->current(serial)) return;
          if (!reply.ok) {
            self->finish(false, normalizeError(reply.error));
            return;
          }
          // Worked out from the local clock, with 0 when days is below 1. The 64-bit factor
          // matters: 25 days are 2,160,000,000 ms, more than a 32-bit int holds.
          self->m_job->expiresAt =
              days >= 1 ? QDateTime::currentMSecsSinceEpoch() + qint64(days) * 86400000 : 0;
          self->finish(true, QString(), reply.url);
        });
  });
}

// Ends the job and reports it once; a second call finds no job and does nothing.
void CloudService::finish(bool ok, const QString& error, const QString& link)
{
  if (!m_job) return;
  // Taken out before the signal, so isBusy() is already false in the slots and they can start the
  // next upload.
  std::unique_ptr<UploadJob> job = std::move(m_job);
  UploadResult result;
  result.ok = ok;
  result.error = error;
  result.url = link;
  result.expiresAt = job->expiresAt;
  result.name = job->name;
  result.objectId = job->objectId;
  result.size = job->size;
  // Only an object this job created is removed on failure, so that no unshared upload stays
  // behind.
  if (!ok && job->objectCreated && !job->objectId.isEmpty()) deleteQuietly(job->objectId);
  emit uploadFinished(result);
  if (ok) refreshItems();
}

// Tries once and reports nothing: without a token the object is left, and the reply to the
// deletion is not looked at.
void CloudService::deleteQuietly(const QString& objectId)
{
  if (objectId.isEmpty()) return;
  QPointer<CloudService> self(this);
  m_account->accessToken([self, objectId](bool ok, const QByteArray& token, const QString&) {
    if (!self || !ok) return;
    self->m_api->deleteObject(token, objectId, {});
  });
}

// Replaces the cached list with the service's. When signed out it empties the list and signals
// only if there was something in it; when a request fails the old list stays.
void CloudService::refreshItems()
{
  if (!m_account || !m_account->isSignedIn()) {
    if (!m_items.isEmpty()) {
      m_items.clear();
      emit itemsChanged();
    }
    return;
  }
  QPointer<CloudService> self(this);
  m_account->accessToken([self](bool ok, const QByteArray& token, const QString&) {
    if (!self || !ok) return;
    self->m_api->listObjects(token, [self](const net::CloudReply& reply) {
      if (!self || !reply.ok) return;
      self->m_items = reply.items;
      self->m_notices = reply.notices;
      emit self->itemsChanged();
    });
  });
}

// Reports a missing token and a refusal by the service through the same signal, so the caller has
// one place to look for the outcome.
void CloudService::updateShare(const QString& shareId, const cloud::ShareUpdate& update)
{
  QPointer<CloudService> self(this);
  m_account->accessToken([self, shareId, update](bool ok, const QByteArray& token,
                                                 const QString& error) {
    if (!self) return;
    if (!ok) {
      ShareUpdateResult result;
      result.error = normalizeError(error);
      result.shareId = shareId;
      emit self->shareUpdated(result);
      return;
    }
    self->m_api->updateShare(token, shareId, update,
                             [self, shareId](const net::CloudReply& reply) {
                               if (!self) return;
                               ShareUpdateResult result;
                               result.ok = reply.ok;
                               result.error = reply.ok ? QString() : normalizeError(reply.error);
                               result.shareId = shareId;
                               result.expiresAt = reply.expiresAt;
                               result.hasPassword = reply.hasPassword;
                               emit self->shareUpdated(result);
                             });
  });
}

void CloudService::revokeShare(const QString& shareId)
{
  QPointer<CloudService> self(this);
  m_account->accessToken([self, shareId](bool ok, const QByteArray& token, const QString& error) {
    if (!self) return;
    if (!ok) {
      emit self->shareRevoked(shareId, false, normalizeError(error));
      return;
    }
    // The cached items are not changed here; refreshItems() brings in the new state.
    self->m_api->deleteShare(token, shareId, [self, shareId](const net::CloudReply& reply) {
      if (!self) return;
      emit self->shareRevoked(shareId, reply.ok,
                              reply.ok ? QString() : normalizeError(reply.error));
    });
  });
}

void CloudService::renameItem(const QString& objectId, const QString& name)
{
  QPointer<CloudService> self(this);
  m_account->accessToken([self, objectId, name](bool ok, const QByteArray& token,
                                                const QString& error) {
    if (!self) return;
    if (!ok) {
      // An empty error from the account becomes not_signed_in, so that a failure carries a reason.
      emit self->itemRenamed(objectId, name, false,
                             error.isEmpty() ? QStringLiteral("not_signed_in") : error);
      return;
    }
    self->m_api->renameObject(token, objectId, name,
                              [self, objectId, name](const net::CloudReply& reply) {
                                if (!self) return;
                                // The name is not changed in the cached list; the list is fetched
                                // again, and itemsChanged follows when that succeeds.
                                if (reply.ok) self->refreshItems();
                                emit self->itemRenamed(objectId, name, reply.ok, reply.error);
                              });
  });
}

// Works like renameItem(): the item leaves the cached list only with the refresh after a
// successful deletion, so a failed one leaves the list as it was.
void CloudService::removeItem(const QString& objectId)
{
  QPointer<CloudService> self(this);
  m_account->accessToken([self, objectId](bool ok, const QByteArray& token,
                                          const QString& error) {
    if (!self) return;
    if (!ok) {
      emit self->itemRemoved(objectId, false,
                             error.isEmpty() ? QStringLiteral("not_signed_in") : error);
      return;
    }
    self->m_api->deleteObject(token, objectId, [self, objectId](const net::CloudReply& reply) {
      if (!self) return;
      if (reply.ok) self->refreshItems();
      emit self->itemRemoved(objectId, reply.ok, reply.error);
    });
  });
}

}  // namespace dravik

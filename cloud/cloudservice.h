#pragma once

#include "cloud/icloudservice.h"
#include "net/icloudapi.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace dravik::account {
class IAccountService;
}

namespace dravik {

// Uploads images and files to the user's cloud storage one at a time (in one piece or in
// parts, then preview frames for the content check), returns a share link, and changes,
// revokes, renames and deletes stored items. Every access token comes from the account
// service, asked anew for each step. A failure after the object was created deletes it.
class CloudService : public cloud::ICloudService {
  Q_OBJECT

 public:
  using ExpiryDaysProvider = std::function<int()>;

  static constexpr qint64 kDefaultPartSize = 26214400;  // 25 MiB
  static constexpr qint64 kMinPartSize = 1048576;
  static constexpr qint64 kMaxPartSize = 104857600;

  CloudService(account::IAccountService* account, net::ICloudApi* api,
               ExpiryDaysProvider expiryDays, QObject* parent = nullptr);
  ~CloudService() override;

  bool isBusy() const override;
  void uploadImage(const QImage& image, const QString& name) override;
  void uploadFile(const QString& path, const QString& name) override;
  void uploadFile(const QString& path, const QString& name,
                  const QList<QByteArray>& frames) override;
  void cancel() override;
  void shareExisting(const QString& objectId, const QString& name) override;
  void updateShare(const QString& shareId, const cloud::ShareUpdate& update) override;
  void revokeShare(const QString& shareId) override;
  void renameItem(const QString& objectId, const QString& name) override;
  QList<cloud::ShareItem> items() const override;
  QList<cloud::TakedownNotice> notices() const override;
  void refreshItems() override;
  void removeItem(const QString& objectId) override;

  static QString defaultUploadName(const QString& extension);
  static QString mimeTypeFor(const QString& path);
  static QString normalizeError(const QString& error);

 private:
  struct UploadJob {
    QString name;
    QString contentType;
    QByteArray data;
    QString path;
    std::unique_ptr<QFile> file;
    qint64 size = 0;
    QString objectId;
    qint64 expiresAt = 0;
    QByteArray token;
    QString mode;
    qint64 partSize = 0;
    QList<net::UploadedPart> parts;
    qint64 offset = 0;
    int partNumber = 1;
    QList<QByteArray> frames;
    int frameIndex = 0;
    QByteArray chunk;
    std::unique_ptr<QBuffer> chunkDevice;
    std::function<void()> canceller;
    bool cancelled = false;
    bool objectCreated = false;
    quint64 serial = 0;
  };
  using Step = std::function<void()>;

  void beginUpload(std::unique_ptr<UploadJob> job);
  // The error of an upload started without a signed-in user.
  QString notSignedInError() const;
  void withAccess(std::function<void(const QByteArray& token)> step);
  void stepCreate();
  void stepSingle();
  void stepNextPart();
  void stepComplete();
  void stepFrames();
  void stepShare();
  // True when the reply handler should go on: the service still has a job that is not
  // cancelled; a cancelled job is ended here.
  bool proceed(quint64 serial);
  bool current(quint64 serial) const;
  void reportProgress(qint64 done);
  void finish(bool ok, const QString& error, const QString& link = QString());
  void deleteQuietly(const QString& objectId);
  void reject(const QString& name, const QString& error);

  account::IAccountService* m_account;
  net::ICloudApi* m_api;
  ExpiryDaysProvider m_expiryDays;
  std::unique_ptr<UploadJob> m_job;
  quint64 m_nextSerial = 0;
  QList<cloud::ShareItem> m_items;
  QList<cloud::TakedownNotice> m_notices;
};

}  // namespace dravik

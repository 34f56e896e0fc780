#pragma once

#include "net/shareitem.h"
#include "net/shareupdate.h"
#include "cloud/shareupdateresult.h"
#include "net/takedownnotice.h"
#include "cloud/uploadresult.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

namespace dravik::cloud {

// Uploads, share links and the list of stored objects. Operations that an implementation does
// not support answer through the signal a real answer would use, with ok false.
class ICloudService : public QObject {
  Q_OBJECT

 public:
  explicit ICloudService(QObject* parent = nullptr);

  virtual bool isBusy() const = 0;
  virtual void uploadImage(const QImage& image, const QString& name) = 0;
  virtual void uploadFile(const QString& path, const QString& name) = 0;
  // With preview frames (JPEG bytes) for the service's content check.
  virtual void uploadFile(const QString& path, const QString& name,
                          const QList<QByteArray>& frames);
  virtual void cancel() = 0;
  virtual void shareExisting(const QString& objectId, const QString& name);
  virtual void updateShare(const QString& shareId, const dravik::cloud::ShareUpdate& update);
  virtual void revokeShare(const QString& shareId);
  virtual void renameItem(const QString& objectId, const QString& name);
  virtual QList<ShareItem> items() const = 0;
  virtual QList<TakedownNotice> notices() const;
  virtual void refreshItems() = 0;
  virtual void removeItem(const QString& objectId) = 0;

 signals:
  void progress(double fraction);
  void uploadStarted(QString name);
  void uploadFinished(dravik::cloud::UploadResult result);
  void itemsChanged();
  void shareUpdated(dravik::cloud::ShareUpdateResult result);
  void shareRevoked(QString shareId, bool ok, QString error);
  void itemRemoved(QString objectId, bool ok, QString error);
  void itemRenamed(QString objectId, QString name, bool ok, QString error);
};

}  // namespace dravik::cloud

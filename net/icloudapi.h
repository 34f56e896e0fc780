#pragma once

#include "net/shareupdate.h"
#include "net/cloudreply.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QIODevice;

namespace dravik::net {

// The cloud storage and sharing endpoints. Every operation calls its callback exactly once,
// later. Raw uploads read from a device the caller keeps open until the callback has run and
// return a canceller that aborts them.
class ICloudApi {
 public:
  using Callback = std::function<void(const CloudReply&)>;
  using Progress = std::function<void(qint64 sent, qint64 total)>;
  using Canceller = std::function<void()>;

  ICloudApi() = default;
  virtual ~ICloudApi();
  ICloudApi(const ICloudApi&) = delete;
  ICloudApi& operator=(const ICloudApi&) = delete;

  // False when no online service is set up at all: then nothing can be stored, and signing in
  // cannot help either.
  virtual bool isConfigured() const;

  virtual void createObject(const QByteArray& token, const QString& name,
                            const QString& contentType, qint64 size, Callback done) = 0;
  virtual Canceller putContent(const QByteArray& token, const QString& objectId,
                               QIODevice* device, qint64 size, Progress progress,
                               Callback done) = 0;
  virtual Canceller putPart(const QByteArray& token, const QString& objectId, int partNumber,
                            QIODevice* device, qint64 size, Progress progress,
                            Callback done) = 0;
  virtual void complete(const QByteArray& token, const QString& objectId,
                        const QList<UploadedPart>& parts, Callback done) = 0;
  virtual void createShare(const QByteArray& token, const QString& objectId, int expiresInDays,
                           const QString& password, Callback done) = 0;
  virtual void listObjects(const QByteArray& token, Callback done) = 0;
  virtual void updateShare(const QByteArray& token, const QString& shareId,
                           const cloud::ShareUpdate& update, Callback done) = 0;
  virtual void renameObject(const QByteArray& token, const QString& objectId,
                            const QString& name, Callback done) = 0;
  virtual void putFrame(const QByteArray& token, const QString& objectId, int index,
                        const QByteArray& jpeg, Callback done) = 0;
  virtual void deleteObject(const QByteArray& token, const QString& objectId,
                            Callback done) = 0;
  virtual void deleteShare(const QByteArray& token, const QString& shareId, Callback done) = 0;
};

}  // namespace dravik::net

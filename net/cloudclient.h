#pragma once

#include "net/apiresponse.h"
#include "net/icloudapi.h"

#include <QJsonObject>

namespace dravik::net {

class ApiClient;

// Decodes any cloud reply; `nowSecs` decides which shares are still live.
CloudReply parseCloudReply(const ApiResponse& response, qint64 nowSecs);
// The JSON body of a share change.
QJsonObject shareUpdateBody(const cloud::ShareUpdate& update);
// An id as a path segment: every byte but letters, digits and "-._~" percent-encoded.
QString encodePathId(const QString& id);

// The cloud endpoints over the shared REST client; keeps no state of its own.
class CloudClient : public ICloudApi {
 public:
  explicit CloudClient(ApiClient* api);

  bool isConfigured() const override;

  void createObject(const QByteArray& token, const QString& name, const QString& contentType,
                    qint64 size, Callback done) override;
  Canceller putContent(const QByteArray& token, const QString& objectId, QIODevice* device,
                       qint64 size, Progress progress, Callback done) override;
  Canceller putPart(const QByteArray& token, const QString& objectId, int partNumber,
                    QIODevice* device, qint64 size, Progress progress, Callback done) override;
  void complete(const QByteArray& token, const QString& objectId,
                const QList<UploadedPart>& parts, Callback done) override;
  void createShare(const QByteArray& token, const QString& objectId, int expiresInDays,
                   const QString& password, Callback done) override;
  void listObjects(const QByteArray& token, Callback done) override;
  void updateShare(const QByteArray& token, const QString& shareId,
                   const cloud::ShareUpdate& update, Callback done) override;
  void renameObject(const QByteArray& token, const QString& objectId, const QString& name,
                    Callback done) override;
  void putFrame(const QByteArray& token, const QString& objectId, int index,
                const QByteArray& jpeg, Callback done) override;
  void deleteObject(const QByteArray& token, const QString& objectId, Callback done) override;
  void deleteShare(const QByteArray& token, const QString& shareId, Callback done) override;

 private:
  ApiClient* m_api;
};

}  // namespace dravik::net

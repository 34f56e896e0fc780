#pragma once

#include "net/apiresponse.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QIODevice;
class QNetworkReply;
class QNetworkRequest;

namespace dravik::net {

// The one object through which the program talks to its online service: relative paths under
// one base address, the product's headers, asynchronous replies decoded into an ApiResponse.
// Plain HTTP is allowed only to loopback addresses; anything else is refused without traffic.
// Callbacks always run later from the event loop, and never once the client is gone.
class ApiClient : public QObject {
  Q_OBJECT

 public:
  using Callback = std::function<void(const ApiResponse&)>;
  using Progress = std::function<void(qint64 sent, qint64 total)>;
  using Canceller = std::function<void()>;
  using Headers = QList<QPair<QByteArray, QByteArray>>;

  explicit ApiClient(QObject* parent = nullptr);
  ~ApiClient() override;

  // DRAVIK_API_BASE when set and not empty, else the built-in address of this build.
  static QUrl defaultBaseUrl();
  // Whether requests may go to this address: https, or http to a loopback host.
  static bool isAllowedUrl(const QUrl& url);

  QUrl baseUrl() const { return m_base; }
  void setBaseUrl(const QUrl& base);

  void get(const QString& path, const QByteArray& token, Callback done);
  void remove(const QString& path, const QByteArray& token, Callback done);
  void post(const QString& path, const QJsonObject& body, const QByteArray& token, Callback done);
  void patch(const QString& path, const QJsonObject& body, const QByteArray& token,
             Callback done);
  void postRaw(const QString& path, const QByteArray& token, const QByteArray& body,
               const QString& contentType, const Headers& headers, Callback done);
  Canceller putRaw(const QString& path, const QByteArray& token, QIODevice* device, qint64 size,
                   const QString& contentType, Progress progress, Callback done);

  // The URL a request path resolves to under the base address.
  QUrl urlFor(const QString& path, bool splitQuery) const;

 private:
  void sendJson(const QByteArray& verb, const QString& path,
                const std::optional<QJsonObject>& body, const QByteArray& token, Callback done);
  bool refuse(const QUrl& url, const Callback& done);
  QNetworkRequest makeRequest(const QUrl& url, const QByteArray& token, int timeoutMs) const;
  void finish(QNetworkReply* reply, bool keepBody, bool cancellable, const Callback& done);

  QNetworkAccessManager m_manager;
  QUrl m_base;
};

}  // namespace dravik::net

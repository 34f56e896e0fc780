/*
 * Sends requests through one QNetworkAccessManager and turns their replies into ApiResponse
 * values. Each send method resolves its path with urlFor(), lets refuse() stop an address that is
 * not allowed, builds the common headers in makeRequest() and connects the reply to finish(),
 * which decodes it and calls the callback. The connections use the client as their context object,
 * which is what lets the destructor cut them off. The base address is read anew for each request.
 */
#include "net/apiclient.h"

#include "core/appversion.h"

#include <QIODevice>
#include <QJsonDocument>
#include <QMetaObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#ifndef DRAVIK_API_BASE_DEFAULT
#define DRAVIK_API_BASE_DEFAULT ""
#endif

namespace dravik::net {

namespace {

// Both values go to setTransferTimeout(), which limits the time without any bytes moving and not
// the whole transfer, so a long upload may exceed 60 seconds as long as it makes progress.
constexpr int kJsonTimeoutMs = 20000;
constexpr int kRawTimeoutMs = 60000;
// Set on a reply aborted by its canceller, so that a stalled upload, which the network layer
// also reports as cancelled, still reads as a network failure.
constexpr char kCancelledByCaller[] = "dravikCancelledByCaller";

}  // namespace

// With the manual policy a redirect is not followed, so a request goes only to the address that
// refuse() has checked.
ApiClient::ApiClient(QObject* parent) : QObject(parent), m_base(defaultBaseUrl())
{
  m_manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

ApiClient::~ApiClient()
{
  // Replies still in flight must not reach their callbacks once the client is going away.
  for (QNetworkReply* reply : m_manager.findChildren<QNetworkReply*>()) {
    // Has to precede abort(), which makes the reply emit finished() and would otherwise lead into
    // finish() during destruction.
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
  }
}

QUrl ApiClient::defaultBaseUrl()
{
  const QByteArray env = qgetenv("DRAVIK_API_BASE");
  const QString text =
      env.isEmpty() ? QStringLiteral(DRAVIK_API_BASE_DEFAULT) : QString::fromUtf8(env);
  return QUrl(text, QUrl::TolerantMode);
}

// The port plays no part, so http to localhost passes on any port. An empty URL has no scheme and
// fails the second test, which is how a missing base address gets refused.
bool ApiClient::isAllowedUrl(const QUrl& url)
{
  const QString scheme = url.scheme();
  if (scheme == QLatin1String("https")) return !url.host().isEmpty();
  if (scheme != QLatin1String("http")) return false;
  const QString host = url.host(QUrl::FullyDecoded);
  return host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") ||
         host == QLatin1String("::1") || host == QLatin1String("[::1]");
}

// The address is not checked here but by refuse() at each request. Requests already sent keep the
// URL they were built with.
void ApiClient::setBaseUrl(const QUrl& base)
{
  m_base = base;
}

// Appends the path to that of the base: "/api/" and "/v1/objects?limit=200" give "/api/v1/objects"
// with the query "limit=200". The path must begin with a slash, as none is added: "v1/me" under
// "/api" would become "/apiv1/me". With splitQuery false, a question mark stays part of the path.
QUrl ApiClient::urlFor(const QString& path, bool splitQuery) const
{
  QUrl url = m_base;
  QString pathPart = path;
  QString query;
  bool hasQuery = false;
  if (splitQuery) {
    const int mark = path.indexOf(QLatin1Char('?'));
    if (mark >= 0) {
      pathPart = path.left(mark);
      query = path.mid(mark + 1);
      hasQuery = true;
    }
  }
  QString basePath = m_base.path(QUrl::FullyDecoded);
  if (basePath.endsWith(QLatin1Char('/'))) basePath.chop(1);
  url.setPath(basePath + pathPart, QUrl::TolerantMode);
  if (hasQuery) url.setQuery(query, QUrl::TolerantMode);
  return url;
}

// Returns true when the request must not be sent, and the caller then has to return at once. The
// refusal is reported with status 0 even so, provided there is a callback.
bool ApiClient::refuse(const QUrl& url, const Callback& done)
{
  if (isAllowedUrl(url)) return false;
  if (done) {
    // Without any address the user has no connection to check, only a service to set up.
    const QString word =
        m_base.isEmpty() ? QStringLiteral("not_configured") : QStringLiteral("network");
    // Queued, so that done never runs inside the call that started the request. With the client as
    // context, the call is dropped if the client is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [done, word] {
          ApiResponse response;
          response.error = word;
          done(response);
        },
        Qt::QueuedConnection);
  }
  return true;
}

QNetworkRequest ApiClient::makeRequest(const QUrl& url, const QByteArray& token,
                                       int timeoutMs) const
{
  QNetworkRequest request(url);
  request.setTransferTimeout(timeoutMs);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  request.setHeader(QNetworkRequest::UserAgentHeader,
                    QStringLiteral("Dravik/%1").arg(dravik::appVersion()));
  request.setRawHeader("Accept", "application/json");
  // Calls made before sign-in pass an empty token and go out without this header.
  if (!token.isEmpty()) request.setRawHeader("Authorization", "Bearer " + token);
  return request;
}

void ApiClient::get(const QString& path, const QByteArray& token, Callback done)
{
  sendJson("GET", path, std::nullopt, token, std::move(done));
}

void ApiClient::remove(const QString& path, const QByteArray& token, Callback done)
{
  sendJson("DELETE", path, std::nullopt, token, std::move(done));
}

void ApiClient::post(const QString& path, const QJsonObject& body, const QByteArray& token,
                     Callback done)
{
  sendJson("POST", path, body, token, std::move(done));
}

void ApiClient::patch(const QString& path, const QJsonObject& body, const QByteArray& token,
                      Callback done)
{
  sendJson("PATCH", path, body, token, std::move(done));
}

void ApiClient::sendJson(const QByteArray& verb, const QString& path,
                         const std::optional<QJsonObject>& body, const QByteArray& token,
                         Callback done)
{
  const QUrl url = urlFor(path, true);
  if (refuse(url, done)) return;
  QNetworkRequest request = makeRequest(url, token, kJsonTimeoutMs);
  QByteArray bytes;
  // No body and an empty body differ: GET and DELETE pass nullopt and send no content type, while
  // an empty object is sent as "{}".
  if (body) {
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    bytes = QJsonDocument(*body).toJson(QJsonDocument::Compact);
  }
  QNetworkReply* reply = body ? m_manager.sendCustomRequest(request, verb, bytes)
                              : m_manager.sendCustomRequest(request, verb);
  connect(reply, &QNetworkReply::finished, this,
          [this, reply, done] { finish(reply, true, false, done); });
}

void ApiClient::postRaw(const QString& path, const QByteArray& token, const QByteArray& body,
                        const QString& contentType, const Headers& headers, Callback done)
{
  const QUrl url = urlFor(path, true);
  if (refuse(url, done)) return;
  QNetworkRequest request = makeRequest(url, token, kRawTimeoutMs);
  request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
  // Applied last, so an entry with the same name as a header set above replaces it.
  for (const auto& header : headers) request.setRawHeader(header.first, header.second);
  QNetworkReply* reply = m_manager.post(request, body);
  connect(reply, &QNetworkReply::finished, this,
          [this, reply, done] { finish(reply, true, false, done); });
}

// The body is streamed from the device, which must be open for reading and stay alive until the
// upload has finished. A refused request returns an empty Canceller, so test it before calling it.
ApiClient::Canceller ApiClient::putRaw(const QString& path, const QByteArray& token,
                                       QIODevice* device, qint64 size,
                                       const QString& contentType, Progress progress,
                                       Callback done)
{
  const QUrl url = urlFor(path, false);
  if (refuse(url, done)) return {};
  QNetworkRequest request = makeRequest(url, token, kRawTimeoutMs);
  request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
  request.setHeader(QNetworkRequest::ContentLengthHeader, size);
  // Keeps the upload from being copied into memory first; Qt then needs the content length set
  // above.
  request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
  QNetworkReply* reply = m_manager.put(request, device);
  if (progress) {
    connect(reply, &QNetworkReply::uploadProgress, this,
            [progress](qint64 sent, qint64 total) { progress(sent, total); });
  }
  connect(reply, &QNetworkReply::finished, this,
          [this, reply, done] { finish(reply, false, true, done); });
  // The canceller may be called long after finish() has scheduled the reply for deletion. The
  // guarded pointer then reads as null, and isFinished() covers the time before the deletion.
  QPointer<QNetworkReply> guard(reply);
  return [guard] {
    if (!guard || guard->isFinished()) return;
    // Must be set before abort(), as that leads to finished() and finish() reads this property
    // there.
    guard->setProperty(kCancelledByCaller, true);
    guard->abort();
  };
}

void ApiClient::finish(QNetworkReply* reply, bool keepBody, bool cancellable,
                       const Callback& done)
{
  ApiResponse response;
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  response.status = status.isValid() ? status.toInt() : 0;
  const QByteArray bytes = reply->readAll();
  QJsonParseError parseError;
  // Parsed whatever the status, since error replies carry their word in the body. Bytes that are
  // not a JSON object, such as an image, leave json empty and are no error in themselves.
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
  if (parseError.error == QJsonParseError::NoError && doc.isObject()) response.json = doc.object();
  if (keepBody) response.body = bytes;
  // Tested before the status, so a cancelled upload reads as cancelled even if a status had
  // already arrived.
  if (cancellable && reply->error() == QNetworkReply::OperationCanceledError &&
      reply->property(kCancelledByCaller).toBool()) {
    response.error = QStringLiteral("cancelled");
  } else if (response.status == 0) {
    response.error = QStringLiteral("network");
  } else if (response.status >= 400) {
    // The service's own word wins: a 404 with {"error":"not_found"} gives "not_found", while a 502
    // with an HTML page gives "http_502".
    const QJsonValue word = response.json.value(QStringLiteral("error"));
    response.error =
        word.isString() ? word.toString() : QStringLiteral("http_%1").arg(response.status);
  }
  // The reply is still emitting its signal here, so it can only be deleted later, from the event
  // loop.
  reply->deleteLater();
  if (done) done(response);
}

}  // namespace dravik::net

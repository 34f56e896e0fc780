/*
 * Chains one submission through asynchronous replies: submit() gets a token, send() posts the
 * text, and the id and upload token in its reply start uploadNext() at index 0, whose reply
 * handler starts the next index. The object holds no submission state; attachments, result and
 * callback travel by copy in the lambdas, so submissions can overlap. The lambdas keep a raw this,
 * so the client must outlive its pending requests.
 */
#include "net/feedbackclient.h"

#include "net/apiclient.h"

#include <QUrlQuery>

namespace dravik::net {

FeedbackClient::FeedbackClient(ApiClient* api, TokenProvider tokenProvider)
    : m_api(api), m_tokenProvider(std::move(tokenProvider))
{
}

QString FeedbackClient::mimeForAttachment(const feedback::Attachment& attachment)
{
  // Images are told apart by their leading signature bytes, not by name; data matching neither
  // signature, empty data included, goes out as WebP.
  if (attachment.kind == feedback::Attachment::Log) return QStringLiteral("text/plain");
  if (attachment.data.startsWith("\x89PNG")) return QStringLiteral("image/png");
  if (attachment.data.startsWith("\xFF\xD8\xFF")) return QStringLiteral("image/jpeg");
  return QStringLiteral("image/webp");
}

void FeedbackClient::submit(const feedback::Draft& draft, Callback done)
{
  if (!m_tokenProvider) {
    send(draft, QByteArray(), std::move(done));
    return;
  }
  // The draft is captured by value: the caller's reference may be gone when the token arrives.
  m_tokenProvider([this, draft, done](const QByteArray& token) { send(draft, token, done); });
}

void FeedbackClient::send(const feedback::Draft& draft, const QByteArray& token, Callback done)
{
  QJsonObject body;
  body.insert(QStringLiteral("source"), QStringLiteral("app"));
  body.insert(QStringLiteral("category"), draft.category);
  body.insert(QStringLiteral("message"), draft.message);
  // An address of spaces alone counts as none, and the member is left out.
  const QString email = draft.email.trimmed();
  if (!email.isEmpty()) body.insert(QStringLiteral("email"), email);
  body.insert(QStringLiteral("diag"), draft.diag);
  const QList<feedback::Attachment> attachments = draft.attachments;
  m_api->post(QStringLiteral("/v1/feedback"), body, token,
              [this, attachments, done](const ApiResponse& response) {
                feedback::Result result;
                result.status = response.status;
                // Without an accepted text there is no id to upload to, so the attachments are not
                // tried.
                if (!response.ok()) {
                  result.error = response.error;
                  if (done) done(result);
                  return;
                }
                result.ok = true;
                result.ref = response.json.value(QStringLiteral("ref")).toString();
                uploadNext(response.json.value(QStringLiteral("id")).toString(),
                           response.json.value(QStringLiteral("upload_token")).toString(),
                           attachments, 0, result, done);
              });
}

void FeedbackClient::uploadNext(const QString& id, const QString& uploadToken,
                                const QList<feedback::Attachment>& attachments, int index,
                                feedback::Result result, Callback done)
{
  // With no attachments this holds on the first call (0 >= 0).
  if (index >= attachments.size()) {
    if (done) done(result);
    return;
  }
  const feedback::Attachment& attachment = attachments.at(index);
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("kind"), attachment.kind == feedback::Attachment::Log
                                                 ? QStringLiteral("log")
                                                 : QStringLiteral("image"));
  query.addQueryItem(QStringLiteral("name"), attachment.name);
  // The id comes from the service: encoded so that it cannot change the path it goes into.
  const QString path = QStringLiteral("/v1/feedback/%1/files?%2")
                           .arg(QString::fromLatin1(QUrl::toPercentEncoding(id)),
                                query.query(QUrl::FullyEncoded));
  m_api->postRaw(path, QByteArray(), attachment.data, mimeForAttachment(attachment),
                 {{"X-Feedback-Token", uploadToken.toUtf8()}},
                 [this, id, uploadToken, attachments, index, result,
                  done](const ApiResponse& response) mutable {
                   // A failed upload is counted and the chain goes on: of three files with the
                   // second refused, done gets ok true and failedUploads 1.
                   if (!response.ok()) result.failedUploads += 1;
                   uploadNext(id, uploadToken, attachments, index + 1, result, done);
                 });
}

}  // namespace dravik::net

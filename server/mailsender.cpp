/*
 * Sends one mail per call, either by appending it to a local file or by handing it to an SMTP
 * server through libcurl. Both ways flatten the recipient and subject to one line first, and
 * return false when the file cannot be opened or the transfer fails. For SMTP the whole message is
 * built in memory, and libcurl pulls it through readPayload while the caller waits.
 */
#include "server/mailsender.h"

#include <QDateTime>
#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <cstring>
#include <mutex>

namespace dravik::server {

namespace {

// Shared by all MailboxSender objects, so mails sent from several threads do not interleave in the
// file.
std::mutex mailboxMutex;

// Header values from outside input must not start new header lines.
QString oneLine(QString text)
{
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text;
}

struct Payload {
  QByteArray bytes;
  qsizetype offset = 0;
};

// Returning 0 ends the message: 100000 bytes through a 65536-byte buffer go out as 65536, then
// 34464, then 0.
size_t readPayload(char* buffer, size_t size, size_t count, void* user)
{
  auto* payload = static_cast<Payload*>(user);
  const size_t n = std::min(size * count, size_t(payload->bytes.size() - payload->offset));
  std::memcpy(buffer, payload->bytes.constData() + payload->offset, n);
  payload->offset += qsizetype(n);
  return n;
}

}  // namespace

MailboxSender::MailboxSender(const QString& path) : m_path(path) {}

bool MailboxSender::send(const QString& to, const QString& subject, const QString& text)
{
  std::lock_guard<std::mutex> lock(mailboxMutex);
  QFile file(m_path);
  if (!file.open(QIODevice::Append | QIODevice::WriteOnly)) return false;
  const QString mail = QStringLiteral("to=%1\nsubject=%2\n%3\n\n").arg(oneLine(to),
                                                                      oneLine(subject), text);
  return file.write(mail.toUtf8()) > 0;
}

SmtpSender::SmtpSender(const QString& url, const QString& from, const QString& user,
                       const QString& password)
    : m_url(url), m_from(from), m_user(user), m_password(password)
{
}

bool SmtpSender::send(const QString& to, const QString& subject, const QString& text)
{
  CURL* curl = curl_easy_init();
  if (!curl) return false;
  const QUrl url(m_url);
  const QString host = url.host();
  const bool loopback = host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") ||
                        host == QLatin1String("::1");
  Payload payload;
  // One arg call fills all places in a single pass, so a %1 inside the subject or text stays as it
  // is.
  payload.bytes = QStringLiteral(
                      "Date: %1\r\nTo: <%2>\r\nFrom: <%3>\r\nSubject: %4\r\n"
                      "Content-Type: text/plain; charset=utf-8\r\n\r\n%5\r\n")
                      .arg(QDateTime::currentDateTimeUtc().toString(Qt::RFC2822Date),
                           oneLine(to), oneLine(m_from), oneLine(subject), text)
                      .toUtf8();
  const QByteArray urlBytes = m_url.toUtf8();
  const QByteArray fromBytes = "<" + m_from.toUtf8() + ">";
  const QByteArray toBytes = "<" + oneLine(to).toUtf8() + ">";
  curl_slist* recipients = curl_slist_append(nullptr, toBytes.constData());
  curl_easy_setopt(curl, CURLOPT_URL, urlBytes.constData());
  // On loopback the mail may go out unencrypted if the server offers no TLS; for other hosts the
  // transfer then fails.
  curl_easy_setopt(curl, CURLOPT_USE_SSL, loopback ? CURLUSESSL_TRY : CURLUSESSL_ALL);
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, fromBytes.constData());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, readPayload);
  curl_easy_setopt(curl, CURLOPT_READDATA, &payload);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
  const QByteArray user = m_user.toUtf8();
  const QByteArray password = m_password.toUtf8();
  if (!m_user.isEmpty()) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
  }
  const CURLcode result = curl_easy_perform(curl);
  // libcurl uses the recipient list without copying it, so it is freed only after the transfer.
  curl_slist_free_all(recipients);
  curl_easy_cleanup(curl);
  return result == CURLE_OK;
}

}  // namespace dravik::server

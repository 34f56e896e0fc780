/*
 * Runs the service as a child process and drives it with HTTP calls that block until the reply is
 * in. The constructor reads the port the service prints; if none comes, m_port stays 0 and
 * isRunning is false. json wraps request, and signIn makes two json calls with lastCode between
 * them, which takes the code from the mailbox file.
 */
#include "servicefixture.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTest>

QByteArray ServiceFixture::Reply::header(const QByteArray& name) const
{
  for (const auto& h : headers)
    if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
  return {};
}

ServiceFixture::ServiceFixture(const QStringList& extraArgs, const QStringList& wrapper)
{
  QStringList args = QStringList{"--data",  dataDir(),           "--port", "0", "--mailbox",
                                 mailbox(), "--device-interval", "1"} +
                     extraArgs;
  if (wrapper.isEmpty()) {
    m_process.setProgram(QStringLiteral(DRAVIK_SERVICE_PATH));
  } else {
    m_process.setProgram(wrapper.first());
    args = wrapper.mid(1) + QStringList{QStringLiteral(DRAVIK_SERVICE_PATH)} + args;
  }
  m_process.setArguments(args);
  m_process.setProcessChannelMode(QProcess::SeparateChannels);
  m_process.start();
  if (!m_process.waitForStarted(5000)) return;
  // Output can arrive in pieces, so it is gathered up to the first line break; "listening on
  // 40123" then sets m_port to 40123.
  QByteArray out;
  while (!out.contains('\n') && m_process.waitForReadyRead(5000)) out += m_process.readAllStandardOutput();
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("listening on (\\d+)")).match(QString::fromLatin1(out));
  if (m.hasMatch()) m_port = m.captured(1).toInt();
  // Redirects come back as replies, so a test can see a 303 itself.
  m_network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

ServiceFixture::~ServiceFixture()
{
  // Open keep-alive connections would hold the service's worker threads until they time out.
  m_network.clearConnectionCache();
  m_process.terminate();
  // The process must be gone before m_dir, destroyed after this body, removes the folder it writes
  // to.
  if (!m_process.waitForFinished(3000)) m_process.kill();
  m_process.waitForFinished(1000);
}

QString ServiceFixture::lastCode(const QString& email) const
{
  QFile file(mailbox());
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(file.readAll());
  // The line break after the address keeps it from matching a longer one that starts the same; the
  // last match is the newest mail.
  const int at = text.lastIndexOf(QStringLiteral("to=") + email + QLatin1Char('\n'));
  if (at < 0) return {};
  return QRegularExpression(QStringLiteral("\\d{6}")).match(text, at).captured(0);
}

QByteArray ServiceFixture::requestLog()
{
  // Each read empties the process's buffer, so m_log gathers the pieces and every call returns the
  // log from the start.
  m_log += m_process.readAllStandardError();
  return m_log;
}

int ServiceFixture::admin(const QStringList& args) const
{
  return QProcess::execute(QStringLiteral(DRAVIK_SERVICE_PATH),
                           QStringList{"--data", dataDir()} + args);
}

ServiceFixture::Reply ServiceFixture::request(const QByteArray& method, const QString& path,
                                              const QByteArray& body, const QByteArray& token,
                                              const QList<QPair<QByteArray, QByteArray>>& headers)
{
  QNetworkRequest request(QUrl(base() + path));
  if (!token.isEmpty()) request.setRawHeader("Authorization", "Bearer " + token);
  for (const auto& h : headers) request.setRawHeader(h.first, h.second);
  QNetworkReply* reply = m_network.sendCustomRequest(request, method, body);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec();
  Reply out;
  // Without an HTTP reply the attribute is empty and the status is 0.
  out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  out.body = reply->readAll();
  out.json = QJsonDocument::fromJson(out.body).object();
  out.headers = reply->rawHeaderPairs();
  reply->deleteLater();
  return out;
}

ServiceFixture::Reply ServiceFixture::json(const QByteArray& method, const QString& path,
                                           const QJsonObject& body, const QByteArray& token)
{
  return request(method, path, QJsonDocument(body).toJson(QJsonDocument::Compact), token,
                 {{"Content-Type", "application/json"}});
}

QJsonObject ServiceFixture::signIn(const QString& email)
{
  // Has to finish before the next call, whose body reads the mailed code through lastCode.
  json("POST", "/v1/auth/request-code", {{"email", email}});
  return json("POST", "/v1/auth/verify",
              {{"email", email}, {"code", lastCode(email)}, {"device_name", "test"}})
      .json;
}

/*
 * Turns the host name and support address fixed at build time into checked values, with an empty
 * string for one that is missing or malformed. Each is checked on first use and kept in a
 * function-local static. siteUrl builds https addresses on that host, and openSiteUrl passes https
 * addresses on to the desktop.
 */
#include "settings/sitelinks.h"

#include "cloud/errortexts.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace dravik::ui {

QString siteHost()
{
  // A bare host name: no scheme, path, port, credentials or blanks can ride along.
  static const QString host = [] {
    const QString value = QStringLiteral(DRAVIK_WEB_HOST).trimmed().toLower();
    // At least one dot is required, so a plain name such as localhost gives an empty host.
    static const QRegularExpression valid(QStringLiteral("^[a-z0-9]([a-z0-9-]*[a-z0-9])?"
                                                         "(\\.[a-z0-9]([a-z0-9-]*[a-z0-9])?)+$"));
    return valid.match(value).hasMatch() ? value : QString();
  }();
  return host;
}

QString supportEmail()
{
  static const QString mail = [] {
    const QString value = cloud::supportEmail().trimmed();
    static const QRegularExpression valid(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return valid.match(value).hasMatch() ? value : QString();
  }();
  return mail;
}

QUrl siteUrl(const QString& path)
{
  if (siteHost().isEmpty()) return {};
  QUrl url;
  url.setScheme(QStringLiteral("https"));
  url.setHost(siteHost());
  url.setPath(path);
  return url;
}

bool openSiteUrl(const QUrl& url)
{
  if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
    return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace dravik::ui

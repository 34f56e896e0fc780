#pragma once

#include <QString>
#include <QUrl>

namespace dravik::ui {

// The product's web site and support address, chosen when the program is built. An empty or
// malformed value hides what would use it.
QString siteHost();
QString supportEmail();
// https://<host><path>, or an empty URL without a host.
QUrl siteUrl(const QString& path);

// Opens the address in the browser when it is an https address; anything else is refused.
bool openSiteUrl(const QUrl& url);

}  // namespace dravik::ui

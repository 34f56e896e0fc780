#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

namespace dravik::platform {

// One downloadable release of an appcast feed (RSS with the Sparkle namespace).
struct AppcastItem {
  QString version;         // sparkle:version, the build number
  QString displayVersion;  // sparkle:shortVersionString, or the version
  QUrl url;
  qint64 length = -1;
  QByteArray signature;  // raw Ed25519 signature of the file (sparkle:edSignature)
};

// Reads the items of a feed that this platform can use (an enclosure without an os, or with
// os "linux"); `*error` gets a message when the XML cannot be read.
QList<AppcastItem> parseAppcast(const QByteArray& xml, QString* error = nullptr);

// The newest item whose build number is above `currentBuild`; an item with an invalid URL
// never qualifies. Null item (empty version) when there is none.
AppcastItem newestUpdate(const QList<AppcastItem>& items, int currentBuild);

}  // namespace dravik::platform

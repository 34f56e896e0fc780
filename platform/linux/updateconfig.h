#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace dravik::platform {

// Where updates come from and the Ed25519 key they must be signed with. The environment
// (DRAVIK_UPDATE_FEED, DRAVIK_UPDATE_PUBKEY) overrides the values the release build was
// configured with.
struct UpdateConfig {
  QUrl feed;
  // The raw 32-byte public key.
  QByteArray publicKey;
  // "env", "release", or empty when nothing was configured.
  QString source;

  bool isValid() const { return feed.isValid() && !feed.isEmpty() && publicKey.size() == 32; }

  static UpdateConfig resolve(const QString& envFeed, const QString& envKey,
                              const QString& builtInFeed, const QString& builtInKey);
  static UpdateConfig fromEnvironment();
  // HTTPS anywhere, plain HTTP only to this machine.
  static bool isAcceptableUrl(const QUrl& url);
};

}  // namespace dravik::platform

/*
 * Chooses the update feed and its public key from the environment or the build, and accepts them
 * only as a pair. fromEnvironment() collects the four texts and resolve() picks, decodes and
 * checks them.
 */
#include "platform/linux/updateconfig.h"

#ifndef DRAVIK_UPDATE_FEED_URL
#define DRAVIK_UPDATE_FEED_URL ""
#endif
#ifndef DRAVIK_UPDATE_PUBLIC_KEY
#define DRAVIK_UPDATE_PUBLIC_KEY ""
#endif

namespace dravik::platform {

bool UpdateConfig::isAcceptableUrl(const QUrl& url)
{
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return true;
  const QString host = url.host().toLower();
  // QUrl gives an IPv6 host without its brackets, hence the bare ::1.
  return scheme == QLatin1String("http") &&
         (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") ||
          host == QLatin1String("::1"));
}

UpdateConfig UpdateConfig::resolve(const QString& envFeed, const QString& envKey,
                                   const QString& builtInFeed, const QString& builtInKey)
{
  UpdateConfig config;
  // Feed and key are chosen separately, and blank text counts as not set. An environment feed can
  // therefore join the built-in key, and source is then "env".
  const QString feedText = envFeed.trimmed().isEmpty() ? builtInFeed : envFeed;
  const QString keyText = envKey.trimmed().isEmpty() ? builtInKey : envKey;
  if (feedText.trimmed().isEmpty() && keyText.trimmed().isEmpty()) return config;
  config.source = (!envFeed.trimmed().isEmpty() || !envKey.trimmed().isEmpty())
                      ? QStringLiteral("env")
                      : QStringLiteral("release");
  config.feed = QUrl(feedText.trimmed(), QUrl::TolerantMode);
  const auto decoded = QByteArray::fromBase64Encoding(
      keyText.trimmed().toLatin1(),
      QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
  if (decoded && !keyText.trimmed().isEmpty()) config.publicKey = *decoded;
  // One bad half clears both, while source stays set to show that something was configured.
  if (!isAcceptableUrl(config.feed) || config.publicKey.size() != 32) {
    config.feed.clear();
    config.publicKey.clear();
  }
  return config;
}

UpdateConfig UpdateConfig::fromEnvironment()
{
  return resolve(qEnvironmentVariable("DRAVIK_UPDATE_FEED"),
                 qEnvironmentVariable("DRAVIK_UPDATE_PUBKEY"),
                 QStringLiteral(DRAVIK_UPDATE_FEED_URL), QStringLiteral(DRAVIK_UPDATE_PUBLIC_KEY));
}

}  // namespace dravik::platform

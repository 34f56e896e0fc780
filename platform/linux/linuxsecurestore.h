#pragma once

#include "platform/isecurestore.h"

#include <QString>

namespace dravik::platform {

// Secret values sealed with libsodium's secretbox (XSalsa20-Poly1305) under a random key that
// is kept in a file only the user can read (created with mode 0600 in the user's data folder;
// never compiled in). The sealed value, nonce first, is kept base64-encoded in the program's
// settings under "secure/<key>".
class LinuxSecureStore : public ISecureStore {
 public:
  // `keyFile` defaults to "secure.key" in the application's data folder.
  explicit LinuxSecureStore(const QString& keyFile = QString());

  bool put(const QString& key, const QByteArray& value) override;
  bool get(const QString& key, QByteArray* value) override;
  bool remove(const QString& key) override;

  static QString defaultKeyFile();

 private:
  // The 32-byte key, created on first use; empty when it can neither be read nor made.
  QByteArray loadKey(bool create);

  QString m_keyFile;
};

}  // namespace dravik::platform

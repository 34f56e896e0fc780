#pragma once

#include <QByteArray>
#include <QString>

namespace dravik::server {

// Secrets and identifiers of the service, all from libsodium. Call initCrypto() once first.
bool initCrypto();
// A random identifier of `bytes` random bytes, written base64url without padding.
QString randomId(int bytes = 16);
// A six-digit code, uniformly drawn.
QString randomDigits(int count);
// An eight-letter device code from letters that are not easily confused, as XXXX-XXXX.
QString randomUserCode();
// SHA-256 of a high-entropy token, hex; tokens are stored only in this form.
QString tokenHash(const QByteArray& token);
// Keyed BLAKE2b of a low-entropy secret (codes), hex, so a copied database does not give the
// codes away by trying all million of them.
QString keyedHash(const QByteArray& key, const QByteArray& value);
// Argon2id password hash in its self-describing text form, and its check.
QString passwordHash(const QString& password);
bool passwordMatches(const QString& hash, const QString& password);
// Leave to run one Argon2id hash or check. Each takes 64 MiB and a core for a while, so only
// a few run at once; a caller that gets no slot within a few seconds answers "busy" instead
// of piling up workers and memory.
class PasswordSlot {
 public:
  PasswordSlot();
  ~PasswordSlot();
  PasswordSlot(const PasswordSlot&) = delete;
  PasswordSlot& operator=(const PasswordSlot&) = delete;
  explicit operator bool() const { return m_held; }

 private:
  bool m_held = false;
};
// Constant-time equality of two byte strings.
bool sameBytes(const QByteArray& a, const QByteArray& b);
// Hex SHA-256 of a whole stream's bytes, updated in pieces.
class Sha256 {
 public:
  Sha256();
  void add(const char* data, size_t length);
  QString hex();

 private:
  alignas(64) unsigned char m_state[512];
};

}  // namespace dravik::server

/*
 * Wraps libsodium for the server: random ids and codes, hashes as lowercase hex, password hashing
 * and a limit on how much of it runs at once. initCrypto has to succeed before anything else here
 * is used. Sha256 hashes data in pieces: construct, add as often as needed, then hex once.
 */
#include "server/crypto.h"

#include <sodium.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace dravik::server {

// Sha256 keeps the library's state in its own m_state bytes, so the build stops if that state
// outgrows 512.
static_assert(sizeof(crypto_hash_sha256_state) <= 512, "state buffer too small");

bool initCrypto()
{
  // sodium_init returns 1 when already initialised, so repeated calls succeed too.
  return sodium_init() >= 0;
}

QString randomId(int bytes)
{
  QByteArray raw(bytes, '\0');
  randombytes_buf(raw.data(), raw.size());
  // URL-safe without padding: 16 bytes give 22 characters.
  return QString::fromLatin1(
      raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString randomDigits(int count)
{
  QString out;
  // randombytes_uniform has no modulo bias, and building text keeps leading zeros.
  for (int i = 0; i < count; ++i) out += QChar('0' + int(randombytes_uniform(10)));
  return out;
}

QString randomUserCode()
{
  static const char letters[] = "BCDFGHJKLMNPQRSTVWXZ";
  QString out;
  for (int i = 0; i < 8; ++i) {
    if (i == 4) out += QLatin1Char('-');
    // The - 1 leaves out the terminating zero, so the index runs from 0 to 19.
    out += QLatin1Char(letters[randombytes_uniform(sizeof(letters) - 1)]);
  }
  return out;
}

QString tokenHash(const QByteArray& token)
{
  unsigned char out[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(out, reinterpret_cast<const unsigned char*>(token.constData()),
                     static_cast<unsigned long long>(token.size()));
  return QString::fromLatin1(QByteArray(reinterpret_cast<char*>(out), sizeof out).toHex());
}

QString keyedHash(const QByteArray& key, const QByteArray& value)
{
  unsigned char out[32];
  crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(value.constData()),
                     static_cast<unsigned long long>(value.size()),
                     reinterpret_cast<const unsigned char*>(key.constData()),
                     static_cast<size_t>(key.size()));
  return QString::fromLatin1(QByteArray(reinterpret_cast<char*>(out), sizeof out).toHex());
}

QString passwordHash(const QString& password)
{
  const QByteArray utf8 = password.toUtf8();
  char out[crypto_pwhash_STRBYTES];
  // The result carries its own salt and cost settings; an empty string means hashing failed, for
  // example for lack of memory.
  if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                        crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    return QString();
  return QString::fromLatin1(out);
}

bool passwordMatches(const QString& hash, const QString& password)
{
  const QByteArray h = hash.toLatin1();
  const QByteArray utf8 = password.toUtf8();
  // An empty hash, as a failed passwordHash returns, matches no password.
  return !h.isEmpty() && crypto_pwhash_str_verify(h.constData(), utf8.constData(),
                                                  static_cast<unsigned long long>(utf8.size())) == 0;
}

namespace {

constexpr int kPasswordSlots = 2;
constexpr auto kPasswordWait = std::chrono::seconds(3);
std::mutex g_slotMutex;
std::condition_variable g_slotFreed;
int g_slotsInUse = 0;

}  // namespace

PasswordSlot::PasswordSlot()
{
  std::unique_lock<std::mutex> lock(g_slotMutex);
  // Waits up to three seconds for one of two slots; m_held stays false on timeout.
  m_held = g_slotFreed.wait_for(lock, kPasswordWait, [] { return g_slotsInUse < kPasswordSlots; });
  if (m_held) ++g_slotsInUse;
}

PasswordSlot::~PasswordSlot()
{
  // Without a slot there is nothing to give back.
  if (!m_held) return;
  {
    std::lock_guard<std::mutex> lock(g_slotMutex);
    --g_slotsInUse;
  }
  g_slotFreed.notify_one();
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
  // Sizes first, since sodium_memcmp reads the same length from both; its time does not depend on
  // where they differ.
  return a.size() == b.size() &&
         sodium_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}

Sha256::Sha256()
{
  crypto_hash_sha256_init(reinterpret_cast<crypto_hash_sha256_state*>(m_state));
}

void Sha256::add(const char* data, size_t length)
{
  crypto_hash_sha256_update(reinterpret_cast<crypto_hash_sha256_state*>(m_state),
                            reinterpret_cast<const unsigned char*>(data), length);
}

QString Sha256::hex()
{
  unsigned char out[crypto_hash_sha256_BYTES];
  // Finalising uses up the state, so no add or second hex may follow.
  crypto_hash_sha256_final(reinterpret_cast<crypto_hash_sha256_state*>(m_state), out);
  return QString::fromLatin1(QByteArray(reinterpret_cast<char*>(out), sizeof out).toHex());
}

}  // namespace dravik::server

/*
 * Seals secret values and keeps them in the program's settings, apart from the key file that opens
 * them. put and get both go through loadKey, which also readies libsodium. put may create a
 * missing key; get may not, because a fresh key could open nothing sealed earlier. The key is read
 * from its file on each call and is not kept in the object.
 */
#include "platform/linux/linuxsecurestore.h"

#include "platform/linux/platformlog.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace dravik::platform {

namespace {

QString settingsKey(const QString& key)
{
  return QStringLiteral("secure/") + key;
}

bool sodiumReady()
{
  // sodium_init returns 0 the first time, 1 when already done and -1 on failure. The static runs
  // it once per process, so a failure is remembered too.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

bool readAll(int fd, char* data, size_t size)
{
  // A read may return less than asked: after 20 of 32 bytes the next one asks for 12 at offset 20.
  // End of file before the full size is a failure.
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

bool writeAll(int fd, const char* data, size_t size)
{
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

}  // namespace

LinuxSecureStore::LinuxSecureStore(const QString& keyFile)
    : m_keyFile(keyFile.isEmpty() ? defaultKeyFile() : keyFile)
{
}

QString LinuxSecureStore::defaultKeyFile()
{
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/secure.key");
}

QByteArray LinuxSecureStore::loadKey(bool create)
{
  if (!sodiumReady()) return {};
  const QByteArray path = QFile::encodeName(m_keyFile);
  QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
  int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd >= 0) {
    struct stat st {};
    // Checked on the open descriptor, so the file judged is the file read. The size must match
    // exactly, since secretbox takes a key of fixed length.
    const bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
                    st.st_size == off_t(key.size()) && readAll(fd, key.data(), size_t(key.size()));
    // Nobody else may read it; tighten a key file that was loosened by hand.
    if (ok && (st.st_mode & 077)) fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
    if (ok) return key;
    qCWarning(lcPlatform) << "secure store: the key file is damaged or not ours:" << m_keyFile;
    return {};
  }
  // errno still comes from the open above. A key is made just for a missing file; after any other
  // error a new one could orphan the values already sealed.
  if (!create || errno != ENOENT) return {};
  QDir().mkpath(QFileInfo(m_keyFile).absolutePath());
  // Created exclusively with its final mode, so that the key is never readable by others, not
  // even for a moment, and two processes cannot both write one.
  fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
              S_IRUSR | S_IWUSR);
  // With EEXIST another process made the file in the meantime, so its key is read; passing false
  // ends the recursion there.
  if (fd < 0) return errno == EEXIST ? loadKey(false) : QByteArray();
  randombytes_buf(key.data(), size_t(key.size()));
  // Synced before the key is used, as a crash could otherwise keep a sealed value and lose its
  // key.
  const bool written = writeAll(fd, key.constData(), size_t(key.size())) && fsync(fd) == 0;
  ::close(fd);
  // A partly written file would fail the size check on every later load.
  if (!written) {
    ::unlink(path.constData());
    return {};
  }
  return key;
}

bool LinuxSecureStore::put(const QString& key, const QByteArray& value)
{
  const QByteArray secret = loadKey(true);
  if (secret.isEmpty()) return false;
  // 24 bytes of nonce, 16 of authentication tag, then the ciphertext: a 10-byte value takes 50
  // bytes.
  QByteArray sealed(int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + value.size(),
                    Qt::Uninitialized);
  auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
  // A new nonce for every put, since two values sealed under the same key must not share one.
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                        reinterpret_cast<const unsigned char*>(value.constData()),
                        quint64(value.size()), nonce,
                        reinterpret_cast<const unsigned char*>(secret.constData()));
  QSettings settings;
  settings.setValue(settingsKey(key), sealed.toBase64());
  settings.sync();
  return settings.status() == QSettings::NoError;
}

bool LinuxSecureStore::get(const QString& key, QByteArray* value)
{
  QSettings settings;
  const QByteArray sealed = QByteArray::fromBase64(settings.value(settingsKey(key)).toByteArray());
  if (sealed.isEmpty()) return false;
  // Keeps the sizes below from going negative. Exactly 40 bytes is a sealed empty value.
  if (sealed.size() < int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)) return false;
  const QByteArray secret = loadKey(false);
  if (secret.isEmpty()) return false;
  const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
  // Still includes the tag: 50 stored bytes give 26 here and 10 of plain text.
  const int cipherSize = sealed.size() - int(crypto_secretbox_NONCEBYTES);
  QByteArray plain(cipherSize - int(crypto_secretbox_MACBYTES), Qt::Uninitialized);
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                 nonce + crypto_secretbox_NONCEBYTES, quint64(cipherSize), nonce,
                                 reinterpret_cast<const unsigned char*>(secret.constData())) != 0)
    return false;
  // Reached after the tag has matched, so the caller's value is untouched on failure.
  if (value) *value = plain;
  return true;
}

bool LinuxSecureStore::remove(const QString& key)
{
  QSettings settings;
  // QSettings also removes settings below this key: removing "a" takes "a/b" with it.
  settings.remove(settingsKey(key));
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace dravik::platform

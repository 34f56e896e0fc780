/*
 * Exercises LinuxSecureStore with real settings and real key files, and looks behind its back at
 * what it leaves on disk. Tests write through put, then read or overwrite the raw "secure/"
 * entries in QSettings to check the sealed form and to plant damage. The settings and the default
 * key file are shared by the whole run, so a test first writes the entries it relies on.
 * initTestCase has to run before any of this, since it settles where those files live.
 */
#include "platform/linux/linuxsecurestore.h"
#include "testkit/testkit.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <sys/stat.h>

using namespace dravik::platform;

class TestSecureStore : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void roundTrip_data();
  void roundTrip();
  void storedValueIsSealedBase64();
  void missingKeyLeavesValueUntouched();
  void nullValuePointer();
  void removeMissingThenGet();
  void damagedValuesAreRejected_data();
  void damagedValuesAreRejected();
  void keyFileIsPrivateAndRandom();
  void otherKeyFileCannotRead();
  void failedWriteIsReported();
};

void TestSecureStore::initTestCase()
{
  // A QSettings built without arguments finds its file from the organization and application
  // names, so all of this must be in place before the first test opens one.
  dravik::testkit::isolateUserFolders();
  QCoreApplication::setOrganizationName(QStringLiteral("DravikTest"));
  QCoreApplication::setApplicationName(QStringLiteral("securestore"));
}

void TestSecureStore::roundTrip_data()
{
  QTest::addColumn<QByteArray>("value");
  QTest::newRow("token") << QByteArray("refresh-token-123");
  QTest::newRow("empty value") << QByteArray();
  // The explicit length of 4 is needed: without it the constructor would stop at the first zero
  // byte and the row would test an empty value.
  QTest::newRow("binary with zero bytes") << QByteArray("\x00\x01\xff\x00", 4);
  QTest::newRow("long") << QByteArray(100000, 'x');
}

void TestSecureStore::roundTrip()
{
  QFETCH(QByteArray, value);
  LinuxSecureStore store;
  QVERIFY(store.put(QStringLiteral("account.refresh"), value));
  // Starts non-empty so that the "empty value" row proves get really clears the output instead of
  // leaving it alone.
  QByteArray out("previous");
  QVERIFY(store.get(QStringLiteral("account.refresh"), &out));
  QCOMPARE(out, value);
}

void TestSecureStore::storedValueIsSealedBase64()
{
  LinuxSecureStore store;
  const QByteArray secret("very-secret-token");
  QVERIFY(store.put(QStringLiteral("account.refresh"), secret));
  const QByteArray stored =
      QSettings().value(QStringLiteral("secure/account.refresh")).toByteArray();
  QVERIFY(!stored.isEmpty());
  QVERIFY(!stored.contains(secret));
  const QByteArray raw = QByteArray::fromBase64(stored);
  // fromBase64 skips characters outside the alphabet by default, so decoding alone proves nothing.
  // Encoding again and getting the same text does.
  QCOMPARE(raw.toBase64(), stored);
  // A secret that was merely base64-encoded would pass the check on the stored text but fail here.
  QVERIFY(!raw.contains(secret));
  // A fresh nonce per write: the same value never seals the same way twice.
  QVERIFY(store.put(QStringLiteral("account.refresh"), secret));
  QVERIFY(QSettings().value(QStringLiteral("secure/account.refresh")).toByteArray() != stored);
}

void TestSecureStore::missingKeyLeavesValueUntouched()
{
  LinuxSecureStore store;
  QByteArray out("untouched");
  QVERIFY(!store.get(QStringLiteral("never.written"), &out));
  QCOMPARE(out, QByteArray("untouched"));
}

void TestSecureStore::nullValuePointer()
{
  LinuxSecureStore store;
  QVERIFY(store.put(QStringLiteral("k"), "v"));
  // With a null output pointer get still reports whether the key can be read; removeMissingThenGet
  // relies on this.
  QVERIFY(store.get(QStringLiteral("k"), nullptr));
}

void TestSecureStore::removeMissingThenGet()
{
  LinuxSecureStore store;
  // Removing a key that does not exist counts as success.
  QVERIFY(store.remove(QStringLiteral("not.there")));
  QVERIFY(store.put(QStringLiteral("gone"), "x"));
  QVERIFY(store.remove(QStringLiteral("gone")));
  QVERIFY(!store.get(QStringLiteral("gone"), nullptr));
}

void TestSecureStore::damagedValuesAreRejected_data()
{
  QTest::addColumn<QByteArray>("stored");
  QTest::newRow("not base64 of a sealed value") << QByteArray("aGVsbG8gd29ybGQ=");
  QTest::newRow("shorter than nonce and tag") << QByteArray("AAAA");
  // All eight characters belong to the base64 alphabet, so this decodes to 6 bytes and has to be
  // rejected after decoding.
  QTest::newRow("plain text") << QByteArray("password");
}

void TestSecureStore::damagedValuesAreRejected()
{
  QFETCH(QByteArray, stored);
  LinuxSecureStore store;
  // Without a key file, get could fail for lack of a key and the damaged value would never be
  // examined.
  QVERIFY(store.put(QStringLiteral("other"), "make sure a key exists"));
  QSettings().setValue(QStringLiteral("secure/damaged"), stored);
  QByteArray out("untouched");
  QVERIFY(!store.get(QStringLiteral("damaged"), &out));
  QCOMPARE(out, QByteArray("untouched"));

  // One flipped bit in a real sealed value is caught by the tag.
  QVERIFY(store.put(QStringLiteral("flip"), "value"));
  QByteArray raw = QByteArray::fromBase64(QSettings().value("secure/flip").toByteArray());
  // Flipping the lowest bit of the last byte keeps the length, so a size check cannot be what
  // rejects it.
  raw[raw.size() - 1] = char(raw[raw.size() - 1] ^ 1);
  QSettings().setValue(QStringLiteral("secure/flip"), raw.toBase64());
  QVERIFY(!store.get(QStringLiteral("flip"), &out));
}

void TestSecureStore::keyFileIsPrivateAndRandom()
{
  LinuxSecureStore store;
  QVERIFY(store.put(QStringLiteral("k"), "v"));
  const QString path = LinuxSecureStore::defaultKeyFile();
  struct stat st {};
  QCOMPARE(stat(QFile::encodeName(path).constData(), &st), 0);
  // The mask drops the file type bits, leaving exactly read and write for the owner.
  QCOMPARE(int(st.st_mode & 0777), 0600);
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray key = file.readAll();
  QCOMPARE(key.size(), 32);
  QVERIFY(key != QByteArray(32, '\0'));
}

void TestSecureStore::otherKeyFileCannotRead()
{
  LinuxSecureStore store;
  QVERIFY(store.put(QStringLiteral("shared"), "mine"));
  const QString otherKey =
      QFileInfo(LinuxSecureStore::defaultKeyFile()).absolutePath() + QStringLiteral("/other.key");
  // Both stores share the same QSettings entries and differ only in key file, so "shared" is
  // present for the second one but sealed under another key.
  LinuxSecureStore other(otherKey);
  QVERIFY(other.put(QStringLiteral("unrelated"), "x"));  // makes the other key
  QByteArray out;
  QVERIFY(!other.get(QStringLiteral("shared"), &out));
  // A damaged key file is never silently replaced (that would lose every stored secret).
  QFile damaged(otherKey);
  QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
  damaged.write("short");
  damaged.close();
  QVERIFY(!other.put(QStringLiteral("unrelated"), "y"));
  // Five bytes is the length of "short": the refused put left the damaged file as it was.
  QCOMPARE(QFileInfo(otherKey).size(), qint64(5));
}

void TestSecureStore::failedWriteIsReported()
{
  LinuxSecureStore store;
  QVERIFY(store.put(QStringLiteral("k"), "v"));
  const QString file = QSettings().fileName();
  QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
  // Some users, such as root, can write despite read-only permissions; the failure cannot be
  // provoked then.
  const bool writable = QFileInfo(file).isWritable();
  const bool removed = store.remove(QStringLiteral("k"));
  // Permissions come back before QSKIP or QVERIFY, because both may leave the function and would
  // strand a read-only settings file.
  QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  if (writable) QSKIP("running with rights that ignore file permissions");
  QVERIFY(!removed);
}

QTEST_GUILESS_MAIN(TestSecureStore)
#include "tst_securestore.moc"

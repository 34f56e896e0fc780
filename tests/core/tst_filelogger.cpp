/*
 * Tests the log file from installation to reading its tail, using ordinary Qt messages and files
 * written directly. The logger is installed once for the whole process, and its path is kept in a
 * member that the later tests share. The files are deleted before each test, which relies on the
 * logger creating its file again for the next message.
 */
#include "core/filelogger.h"

#include "testkit/testkit.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace dravik;

namespace {

// A file that cannot be opened reads as empty, so a missing log and an empty one look the same to
// the caller.
QByteArray readAll(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed QVERIFY leaves just this helper. The test is marked as failed, but the caller carries
// on.
void writeFile(const QString& path, const QByteArray& bytes)
{
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

}  // namespace

class TestFileLogger : public QObject {
  Q_OBJECT

 private:
  QString m_path;

 private slots:
  void initTestCase()
  {
    // Comes before installation, which settles the path, so that the user's real log is not
    // touched.
    testkit::isolateUserFolders();
    // Must run before installation: nothing is logged or read yet.
    QVERIFY(logFilePath().isEmpty());
    QVERIFY(readLogTail(100).isEmpty());
    m_path = installFileLogger();
    QVERIFY(m_path.endsWith(QLatin1String("/logs/dravik.log")));
    QCOMPARE(logFilePath(), m_path);
    QVERIFY(QFileInfo(QFileInfo(m_path).path()).isDir());
  }

  // Runs before each data row too. The ".1" file is the previous generation left by a rotation.
  void init()
  {
    QFile::remove(m_path);
    QFile::remove(m_path + ".1");
  }

  void tags_data()
  {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("tag");
    QTest::newRow("debug") << int(QtDebugMsg) << "DEBUG";
    QTest::newRow("warning padded") << int(QtWarningMsg) << "WARN ";
    QTest::newRow("critical") << int(QtCriticalMsg) << "ERROR";
    QTest::newRow("fatal") << int(QtFatalMsg) << "FATAL";
    QTest::newRow("info padded") << int(QtInfoMsg) << "INFO ";
    // 42 is not a Qt message type, and it still gets a tag of the usual width.
    QTest::newRow("unknown type") << 42 << "?????";
  }

  void tags()
  {
    QFETCH(int, type);
    QFETCH(QString, tag);
    QCOMPARE(logLevelTag(QtMsgType(type)), tag);
    QCOMPARE(tag.size(), 5);
  }

  void linesHaveTimeTagAndTextOnly()
  {
    // Must be announced before the warning is sent. It concerns the test's own output, and the
    // line is still expected in the file.
    QTest::ignoreMessage(QtWarningMsg, "disk almost full");
    qWarning("disk almost full");
    qInfo("二行目\nsecond line");
    const QList<QByteArray> lines = readAll(m_path).split('\n');
    QCOMPARE(lines.size(), 4);  // three physical lines and the empty rest after the last break
    const QRegularExpression first(
        QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[WARN \] disk almost full$)"));
    QVERIFY2(first.match(QString::fromUtf8(lines[0])).hasMatch(), lines[0].constData());
    const QRegularExpression info(QStringLiteral(R"(^\S+ \S+ \[INFO \] 二行目$)"));
    QVERIFY2(info.match(QString::fromUtf8(lines[1])).hasMatch(), lines[1].constData());
    QCOMPARE(lines[2], QByteArray("second line"));
    // What the log names is the user's alone.
    QCOMPARE(QFileInfo(m_path).permissions() & 0x0077, QFileDevice::Permissions());
    // The mask covers the group and other permission bits of QFileDevice, so the result is zero
    // when just the owner has access.
    QCOMPARE(QFileInfo(QFileInfo(m_path).path()).permissions() & 0x0077,
             QFileDevice::Permissions());
  }

  void rotatesOnlyPastOneMebibyte()
  {
    writeFile(m_path + ".1", "older generation\n");
    // Exactly 1048576 bytes is not yet past the limit, so the next message is still appended here
    // and the old generation survives.
    writeFile(m_path, QByteArray(1048576, 'x'));
    qInfo("appended to a full file");
    QVERIFY(readAll(m_path).endsWith("appended to a full file\n"));
    QCOMPARE(readAll(m_path + ".1"), QByteArray("older generation\n"));

    // The size is checked before writing. The file is now over the limit, so it replaces the older
    // generation and this message starts a new file.
    qInfo("first line of the new file");
    const QByteArray rotated = readAll(m_path + ".1");
    QVERIFY(rotated.startsWith("xxxx"));
    QVERIFY(rotated.endsWith("appended to a full file\n"));
    const QByteArray fresh = readAll(m_path);
    QVERIFY(fresh.endsWith("] first line of the new file\n"));
    QCOMPARE(fresh.count('\n'), 1);
  }

  void tail_data()
  {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("shorter file comes whole, partial first line included")
        << QByteArray("partial\nwhole\n") << 100 << QByteArray("partial\nwhole\n");
    // The last 8 of 15 bytes are "bb", a line feed, "cccc" and a line feed. The cut line is
    // dropped up to its line feed.
    QTest::newRow("longer file starts after the first line feed")
        << QByteArray("aaaa\nbbbb\ncccc\n") << 8 << QByteArray("cccc\n");
    // The last 6 bytes are all "b", so no line is known to start inside the window and nothing is
    // returned.
    QTest::newRow("no line feed in the window")
        << QByteArray("aaaa\nbbbbbbbbbbbb") << 6 << QByteArray();
  }

  void tail()
  {
    QFETCH(QByteArray, content);
    QFETCH(int, maxBytes);
    QFETCH(QByteArray, expected);
    writeFile(m_path, content);
    QCOMPARE(readLogTail(maxBytes), expected);
  }
};

QTEST_GUILESS_MAIN(TestFileLogger)
#include "tst_filelogger.moc"

#include "platform/linux/linuxautostart.h"
#include "testkit/testkit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

using namespace dravik;
using namespace dravik::platform;

class TestAutoStart : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void enableWritesValidEntry_data();
  void enableWritesValidEntry();
  void disableRemovesEntry();
  void failedWriteIsReported();
};

void TestAutoStart::initTestCase()
{
  testkit::isolateUserFolders();
}

void TestAutoStart::enableWritesValidEntry_data()
{
  QTest::addColumn<QString>("program");
  QTest::addColumn<QString>("exec");
  QTest::newRow("plain path") << "/opt/dravik/bin/dravik"
                              << "\"/opt/dravik/bin/dravik\"";
  QTest::newRow("blanks stay inside the quotes") << "/home/a b/My Apps/dravik"
                                                 << "\"/home/a b/My Apps/dravik\"";
  QTest::newRow("quote, dollar, backquote and backslash escaped")
      << "/tmp/a\"b$c`d\\e"
      << "\"/tmp/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e\"";
  QTest::newRow("percent is not a field code") << "/tmp/100%/dravik"
                                               << "\"/tmp/100%%/dravik\"";
}

void TestAutoStart::enableWritesValidEntry()
{
  QFETCH(QString, program);
  QFETCH(QString, exec);
  LinuxAutoStart autostart(program);
  QString error;
  QVERIFY2(autostart.setEnabled(true, &error), qPrintable(error));
  QVERIFY(autostart.isEnabled());
  QVERIFY(LinuxAutoStart::entryPath().endsWith("/autostart/dravik.desktop"));
  QFile file(LinuxAutoStart::entryPath());
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  QVERIFY2(text.contains("\nExec=" + exec + "\n"), qPrintable(text));
  QVERIFY(text.startsWith("[Desktop Entry]\n"));
  {
    DRAVIK_REQUIRE_PROGRAM("desktop-file-validate");
    int code = -1;
    const QByteArray out =
        testkit::runProgram("desktop-file-validate", {LinuxAutoStart::entryPath()}, &code);
    QVERIFY2(code == 0 && out.trimmed().isEmpty(), out.constData());
  }
}

void TestAutoStart::disableRemovesEntry()
{
  LinuxAutoStart autostart(QStringLiteral("/usr/bin/dravik"));
  QVERIFY(autostart.setEnabled(true));
  QVERIFY(autostart.setEnabled(false));
  QVERIFY(!autostart.isEnabled());
  QVERIFY(!QFileInfo::exists(LinuxAutoStart::entryPath()));
  // Switching off what is already off is no failure.
  QVERIFY(autostart.setEnabled(false));
}

void TestAutoStart::failedWriteIsReported()
{
  const QString folder = QFileInfo(LinuxAutoStart::entryPath()).absolutePath();
  QDir().mkpath(folder);
  QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  const bool writable = QFileInfo(folder).isWritable();
  LinuxAutoStart autostart(QStringLiteral("/usr/bin/dravik"));
  QString error;
  const bool ok = autostart.setEnabled(true, &error);
  QFile::setPermissions(folder,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (writable) QSKIP("running with rights that ignore file permissions");
  QVERIFY(!ok);
  QCOMPARE(error, QStringLiteral("写入自启动文件失败"));
}

QTEST_GUILESS_MAIN(TestAutoStart)
#include "tst_autostart.moc"

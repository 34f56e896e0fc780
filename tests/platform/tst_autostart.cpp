/*
 * Checks the autostart entry from both sides: what setEnabled() writes for awkward program paths,
 * and how isEnabled() reads entries put there by hand. The tests share one file, the one
 * entryPath() names, and its state carries over from one to the next. That is why the folders are
 * isolated before anything else runs, and why the reading test removes its entry after each row.
 * The last test takes away write access to the folder to see the error reported.
 */
#include "platform/linux/linuxautostart.h"
#include "testkit/testkit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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
  void entrySwitchedOffByDesktopReadsOff_data();
  void entrySwitchedOffByDesktopReadsOff();
  void failedWriteIsReported();
};

void TestAutoStart::initTestCase()
{
  // Has to come before the tests, since they overwrite and delete whatever lies at entryPath().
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
  // Two layers of escaping add up. Quoting puts one backslash before the character, then the
  // entry's string format doubles each backslash: a quote ends up behind two backslashes, and a
  // single backslash becomes four.
  QTest::newRow("quote, dollar, backquote and backslash escaped")
      << "/tmp/a\"b$c`d\\e"
      << "\"/tmp/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e\"";
  QTest::newRow("percent is not a field code") << "/tmp/100%/dravik"
                                               << "\"/tmp/100%%/dravik\"";
  // Left raw, the line feed would make Hidden=true a key of its own and switch the entry off. It
  // has to come out as a backslash and an n inside the quotes.
  QTest::newRow("line feed, return and tab cannot start a line of their own")
      << "/tmp/a\nHidden=true\rb\tc/dravik"
      << "\"/tmp/a\\nHidden=true\\rb\\tc/dravik\"";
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
  // The line feeds on both sides pin the whole line, so text added before or after the quoted path
  // fails too.
  QVERIFY2(text.contains("\nExec=" + exec + "\n"), qPrintable(text));
  QVERIFY(text.startsWith("[Desktop Entry]\n"));
  // Whatever the path holds, the entry keeps exactly its own lines: the format ends a value at
  // a line feed or return alone.
  QStringList keys;
  // Keeps what stands before the first equals sign. The group header has none and is kept whole,
  // so it is the first item of the expected list.
  for (const QString& line :
       text.split(QRegularExpression(QStringLiteral("[\\r\\n]")), Qt::SkipEmptyParts))
    keys << line.section(QLatin1Char('='), 0, 0);
  QCOMPARE(keys,
           (QStringList{"[Desktop Entry]", "Type", "Name", "Exec", "X-GNOME-Autostart-enabled"}));
  {
    DRAVIK_REQUIRE_PROGRAM("desktop-file-validate");
    // Starts at -1 so that a run that never sets it cannot pass as success.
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

// Each row: what follows "[Desktop Entry]" in an entry a desktop left behind, and whether
// autostart then reads as on.
void TestAutoStart::entrySwitchedOffByDesktopReadsOff_data()
{
  QTest::addColumn<QString>("keys");
  QTest::addColumn<bool>("enabled");
  QTest::newRow("plain entry is on") << "Type=Application\nExec=dravik\n" << true;
  QTest::newRow("Hidden=true is off") << "Type=Application\nExec=dravik\nHidden=true\n" << false;
  QTest::newRow("Hidden=false is on") << "Type=Application\nExec=dravik\nHidden=false\n" << true;
  QTest::newRow("GNOME switch off")
      << "Type=Application\nExec=dravik\nX-GNOME-Autostart-enabled=false\n"
      << false;
  // The reader has to get past the escaped quote in Exec and still see the switch on the next
  // line.
  QTest::newRow("switch after an Exec with quotes and backslashes")
      << "Type=Application\nExec=\"/tmp/a\\\\\"b\\\\$c\"\nX-GNOME-Autostart-enabled=false\n"
      << false;
  QTest::newRow("switch in another group does not count")
      << "Type=Application\nExec=dravik\n[Desktop Action New]\nHidden=true\n"
      << true;
  QTest::newRow("GNOME switch on")
      << "Type=Application\nExec=dravik\nX-GNOME-Autostart-enabled=true\n"
      << true;
}

void TestAutoStart::entrySwitchedOffByDesktopReadsOff()
{
  QFETCH(QString, keys);
  QFETCH(bool, enabled);
  const QString path = LinuxAutoStart::entryPath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(("[Desktop Entry]\n" + keys).toUtf8());
  // Closed first, so that the text is on disk when isEnabled() reads it.
  file.close();
  LinuxAutoStart autostart(QStringLiteral("/usr/bin/dravik"));
  QCOMPARE(autostart.isEnabled(), enabled);
  // Switching on again writes an entry that is on.
  QVERIFY(autostart.setEnabled(true));
  QVERIFY(autostart.isEnabled());
  QVERIFY(autostart.setEnabled(false));
}

void TestAutoStart::failedWriteIsReported()
{
  const QString folder = QFileInfo(LinuxAutoStart::entryPath()).absolutePath();
  QDir().mkpath(folder);
  QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  // Asked while the write bit is off: a yes means the account, such as root, is not bound by it,
  // and the write cannot be expected to fail.
  const bool writable = QFileInfo(folder).isWritable();
  LinuxAutoStart autostart(QStringLiteral("/usr/bin/dravik"));
  QString error;
  const bool ok = autostart.setEnabled(true, &error);
  // Restored before the checks, because QSKIP and a failing QVERIFY return at once and would leave
  // the folder read-only.
  QFile::setPermissions(folder,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (writable) QSKIP("running with rights that ignore file permissions");
  QVERIFY(!ok);
  QCOMPARE(error, QStringLiteral("写入自启动文件失败"));
}

QTEST_GUILESS_MAIN(TestAutoStart)
#include "tst_autostart.moc"

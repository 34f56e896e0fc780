/*
 * Exercises how a start of the program hands its request to an instance already running, from the
 * request's text form and the permitted options to a complete exchange. In the exchange, start()
 * takes the lock, listen() opens the server, and a later start() or handOverEarly() delivers a
 * request that comes out as the requestReceived signal. The tests share the runtime folder and the
 * environment set in initTestCase. An instance must therefore be gone before the next test claims
 * the lock, and a changed variable has to be put back.
 */
#include <QtTest>

#include "app/singleinstance.h"
#include "testkit/testkit.h"

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

using dravik::HandOverRequest;
using dravik::SingleInstance;

// The hand-over between two starts of the program, both ends in one process.
class TstSingleInstance : public QObject {
  Q_OBJECT
  QTemporaryDir m_runtime;

 private Q_SLOTS:
  void initTestCase()
  {
    dravik::testkit::isolateUserFolders();
    // A private runtime folder keeps this test away from a real running instance.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    // Its mere presence forbids a hand-over, so a value inherited from the caller would upset the
    // tests.
    qunsetenv("DRAVIK_ALLOW_MULTI");
  }

  void requestLineIsByteExact()
  {
    HandOverRequest r;
    r.settings = true;
    r.files = {"C:/a.dravik"};
    // Keys come in alphabetical order, unset flags are written as false, and the line feed marks
    // the end of the request.
    QCOMPARE(r.toLine(),
             QByteArray("{\"capture\":false,\"files\":[\"C:/a.dravik\"],\"history\":false,"
                        "\"settings\":true}\n"));
    const HandOverRequest back = HandOverRequest::fromLine(r.toLine());
    QCOMPARE(back.files, r.files);
    QVERIFY(back.settings && !back.capture && !back.history);
    // Text that does not parse gives an empty request instead of an error.
    QVERIFY(HandOverRequest::fromLine("garbage").files.isEmpty());
  }

  void whoMayHandOver_data()
  {
    // Option names are given without their leading dashes.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("no-options") << QStringList{} << true;
    QTest::newRow("history-and-capture") << QStringList{"history", "capture"} << true;
    QTest::newRow("lang-alone") << QStringList{"lang"} << true;
    QTest::newRow("quit-after-ms-starts-a-full-instance") << QStringList{"quit-after-ms"} << false;
    // One option outside the set is enough to refuse: capture passes in the row above, but not
    // together with qa-flows.
    QTest::newRow("self-test") << QStringList{"capture", "qa-flows"} << false;
  }
  void whoMayHandOver()
  {
    QFETCH(QStringList, options);
    QFETCH(bool, allowed);
    QCOMPARE(SingleInstance::handOverAllowed(options), allowed);
    // Set but empty: presence counts, not the value, so even the rows allowed above are refused
    // now.
    qputenv("DRAVIK_ALLOW_MULTI", "");
    QVERIFY(!SingleInstance::handOverAllowed(options));
    qunsetenv("DRAVIK_ALLOW_MULTI");
  }

  void paths()
  {
    QCOMPARE(QFileInfo(SingleInstance::lockFilePath()).absolutePath(), m_runtime.path());
    QVERIFY(SingleInstance::lockFilePath().endsWith("cn.gremun.dravik.single.lock"));
  }

  // Without a runtime folder the socket lives in a folder of the user's own, made 0700; one
  // that another user made first is never used, so that a squatter can neither block the start
  // nor receive the paths handed over.
  void temporaryFolderIsPrivateAndNeverSquatted()
  {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray tmp = qgetenv("TMPDIR");
    auto restore = qScopeGuard([&] {
      qputenv("XDG_RUNTIME_DIR", runtime);
      // qgetenv() returns a null array for an unset variable, so a TMPDIR that was not set is
      // unset again rather than left empty.
      tmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmp);
    });
    QTemporaryDir temp;
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    // Asking for the path also creates the folder: the temporary folder was empty, yet lstat()
    // below finds it.
    const QString lock = SingleInstance::lockFilePath();
    const QString own = QFileInfo(lock).absolutePath();
    QCOMPARE(QFileInfo(own).absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
    struct stat st {};
    // lstat() does not follow a symbolic link, so a link in this place would be judged by itself
    // and not by its target.
    QCOMPARE(::lstat(QFile::encodeName(own).constData(), &st), 0);
    // The mask drops the file type: a folder's 040700 & 0777 leaves 0700.
    QCOMPARE(int(st.st_mode & 0777), 0700);
    QCOMPARE(st.st_uid, ::getuid());
    // Clears the name, so that another user can make the same folder first.
    QVERIFY(QDir(own).removeRecursively());

    if (::getuid() != 0)
      QSKIP("the squat needs a second user: run as root, and setpriv makes one");
    // Qt keeps permissions as hex digits for owner, user, group and other, so 0x7777 grants
    // everything to everyone. A QTemporaryDir is otherwise open to its owner only, and user 65534
    // could not create a folder in it.
    QVERIFY(QFile::setPermissions(temp.path(), QFileDevice::Permissions(0x7777)));
    // Mode 777 would let this process write there, which leaves the owner as the reason to refuse
    // the folder.
    const int made = QProcess::execute(
        "setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "mkdir", "-m", "777", own});
    if (made != 0) QSKIP("setpriv could not run a command as another user here");
    QCOMPARE(::lstat(QFile::encodeName(own).constData(), &st), 0);
    QCOMPARE(int(st.st_uid), 65534);
    // An empty path is the answer for a folder of another owner; start() then reports NoLock
    // instead of failing.
    QVERIFY(SingleInstance::lockFilePath().isEmpty());
    SingleInstance second;
    QCOMPARE(second.start(true, {}), SingleInstance::Outcome::NoLock);
    // Sockets are listed only with QDir::System, so the check covers a server socket as well as a
    // lock file.
    QVERIFY(QDir(own).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty());
  }

  void secondStartHandsOver()
  {
    SingleInstance first;
    QCOMPARE(first.start(true, {}), SingleInstance::Outcome::HoldsLock);
    QVERIFY(first.listen());
    QSignalSpy spy(&first, &SingleInstance::requestReceived);

    QTemporaryDir files;
    const QString real = files.filePath("clip.dravik");
    QFile f(real);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QDir().mkpath(files.filePath("folder.dravik"));
    const QString picture = files.filePath("shot.PNG");
    QFile p(picture);
    QVERIFY(p.open(QIODevice::WriteOnly));
    p.close();

    HandOverRequest request;
    request.history = true;
    request.capture = true;
    // Two of these exist as files; the others are a missing path, a folder with the package's
    // extension and a text file that was never made.
    request.files = {real, files.filePath("missing.dravik"), files.filePath("folder.dravik"),
                     files.filePath("note.txt"), picture};
    // The sender blocks; run it on another thread while this one serves.
    SingleInstance::Outcome outcome = SingleInstance::Outcome::NoLock;
    // The lambda works on outcome and request by reference, so both must outlive the thread, and
    // outcome is read only after it has finished.
    QThread* sender = QThread::create([&] {
      SingleInstance second;
      outcome = second.start(true, request);
    });
    sender->start();
    // Turns this thread's event loop, which the first instance needs to serve the sender;
    // QThread::wait() would block it.
    QTRY_VERIFY(sender->isFinished());
    delete sender;
    QCOMPARE(outcome, SingleInstance::Outcome::HandedOver);
    QTRY_COMPARE(spy.count(), 1);
    // Every path goes on, in order: the opening says of each that cannot be opened why not.
    QCOMPARE(spy[0][0].toStringList(), request.files);
    QCOMPARE(spy[0][1].toBool(), true);
    QCOMPARE(spy[0][2].toBool(), true);
  }

  // Before any application object: only a start of hand-over arguments, and only to a running
  // instance; everything else goes the ordinary way.
  void earlyHandOver()
  {
    // The pointers lead into the byte arrays, so the list must stay alive and unchanged while they
    // are used. No null pointer closes the vector; the count passed along sets its end.
    auto argv = [](QList<QByteArray>& args) {
      std::vector<char*> out;
      for (QByteArray& a : args) out.push_back(a.data());
      return out;
    };
    QList<QByteArray> capture{"dravik", "--capture"};
    std::vector<char*> captureArgv = argv(capture);
    // Nobody listens yet, so the start is told to go the ordinary way.
    QVERIFY(!SingleInstance::handOverEarly(int(captureArgv.size()), captureArgv.data()));

    SingleInstance first;
    QCOMPARE(first.start(true, {}), SingleInstance::Outcome::HoldsLock);
    QVERIFY(first.listen());
    QSignalSpy spy(&first, &SingleInstance::requestReceived);
    QTemporaryDir files;
    const QString real = files.filePath("clip.dravik");
    QFile f(real);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    QList<QByteArray> other{"dravik", "--capture", "--quit-after-ms", "5"};
    std::vector<char*> otherArgv = argv(other);
    // An instance is listening now, so the extra option alone causes the refusal.
    QVERIFY(!SingleInstance::handOverEarly(int(otherArgv.size()), otherArgv.data()));
    qputenv("DRAVIK_ALLOW_MULTI", "");
    // The same arguments as in the first call, this time with an instance running: the variable
    // decides.
    QVERIFY(!SingleInstance::handOverEarly(int(captureArgv.size()), captureArgv.data()));
    qunsetenv("DRAVIK_ALLOW_MULTI");

    // The value "en" belongs to --lang and must not turn up among the files.
    QList<QByteArray> history{"dravik", "--history", "--lang", "en", QFile::encodeName(real)};
    std::vector<char*> historyArgv = argv(history);
    QVERIFY(SingleInstance::handOverEarly(int(historyArgv.size()), historyArgv.data()));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toStringList(), QStringList{QFileInfo(real).absoluteFilePath()});
    // Index 1 is history and index 2 is capture; with only --history given, a swap of the two
    // would show.
    QCOMPARE(spy[0][1].toBool(), true);
    QCOMPARE(spy[0][2].toBool(), false);
    // QTRY_COMPARE passes as soon as the count is 1; the extra wait would reveal a late request
    // from the refused calls.
    QTest::qWait(50);
    QCOMPARE(spy.count(), 1);
  }

  void oversizedOrPartialRequestsDoNotHang()
  {
    SingleInstance first;
    QCOMPARE(first.start(true, {}), SingleInstance::Outcome::HoldsLock);
    QVERIFY(first.listen());
    QSignalSpy spy(&first, &SingleInstance::requestReceived);

    // No line feed, then the peer goes away: read as far as it got (an empty request).
    QLocalSocket partial;
    partial.connectToServer(SingleInstance::serverName());
    QVERIFY(partial.waitForConnected(1000));
    // Breaks off inside the word true, so the text is no valid JSON and capture stays false.
    partial.write("{\"capture\":tr");
    partial.waitForBytesWritten(1000);
    partial.disconnectFromServer();
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy[0][2].toBool(), false);

    // A flood without a line feed is cut at the cap instead of being buffered forever.
    QLocalSocket flood;
    flood.connectToServer(SingleInstance::serverName());
    QVERIFY(flood.waitForConnected(1000));
    // Twice the cap, and the socket stays connected, so neither a line feed nor a disconnect can
    // end this request.
    flood.write(QByteArray(SingleInstance::kMaxRequestBytes * 2, 'x'));
    flood.waitForBytesWritten(2000);
    QTRY_COMPARE(spy.count(), 2);
  }

  void startsWithoutLockWhenNotAllowed()
  {
    SingleInstance s;
    // The lock is free here, yet start() does not take it when hand-over is not allowed, and
    // listen() then refuses.
    QCOMPARE(s.start(false, {}), SingleInstance::Outcome::NoLock);
    QVERIFY(!s.listen());
  }
};

// Sockets and signals need an event loop but no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TstSingleInstance)
#include "tst_singleinstance.moc"

// Captures saved to the user's folder (Ctrl+S in the overlay or the editor, straight to the
// folder or through the save dialog), the program killed with SIGKILL at different moments after
// a save, then started again: every picture in the folder is in the history once, marked as
// saved there and showing what was saved, and nothing else is. The killed program runs in a
// child process of this executable.

#include "app/appcontroller.h"
#include "capture/overlay/captureoverlay.h"
#include "core/settingsstore.h"
#include "editor/editwindow.h"
#include "history/capturehistory.h"
#include "testkit/appstandins.h"
#include "testkit/testkit.h"
#include "ui/dialogs/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>

using namespace dravik;
using dravik::testkit::AnsweringCapturer;
using dravik::testkit::NoHotkeys;

namespace {

const QRectF kSelection(10, 20, 731, 501);

// A screen that differs from one capture to the next, busy enough that encoding it takes a
// while, as a real desktop's does.
platform::CaptureResult screen(int n)
{
  platform::CaptureResult r;
  platform::CapturedDisplay d;
  d.id = 1;
  d.geometry = QRect(0, 0, 1280, 800);
  d.image = QImage(d.geometry.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < d.image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(d.image.scanLine(y));
    for (int x = 0; x < d.image.width(); ++x)
      line[x] = qRgb((x * 7 + n * 40) & 255, (y * 3 + x) & 255, (x ^ y ^ n) & 255);
  }
  r.displays << d;
  return r;
}

void configure(SettingsStore& store, const QString& dir, bool direct)
{
  SettingsConfig c = store.config();
  c.welcomeShownVersion = QStringLiteral("-");
  c.saveToSpecifiedPath = direct;
  c.savePath = QDir(dir).filePath(QStringLiteral("shots"));
  c.saveHistory = true;
  store.update(c);
}

std::unique_ptr<AppController> makeController(SettingsStore* store, const QString& dir,
                                              AnsweringCapturer** capturer)
{
  AppServices services;
  auto grabber = std::make_unique<AnsweringCapturer>();
  if (capturer) *capturer = grabber.get();
  services.capturer = std::move(grabber);
  services.hotkeys = std::make_unique<NoHotkeys>();
  services.trayEnabled = false;
  services.historyDir = QDir(dir).filePath(QStringLiteral("history"));
  return std::make_unique<AppController>(store, std::move(services));
}

// Child: every 150 ms until the program is killed, the user captures and presses Ctrl+S in the
// overlay ("overlay" straight to the folder, "dialog" naming a new file in the save dialog), or
// opens a picture in the editor and saves it there ("editor").
int childSave(const QString& dir, const QString& how)
{
  SettingsStore store(QDir(dir).filePath(QStringLiteral("settings.ini")));
  configure(store, dir, how != QLatin1String("dialog"));
  if (!QDir(dir).mkpath(QStringLiteral("shots"))) return 2;
  int n = 0;
  ui::dialogs::setFileDialogHook([&n, dir](const platform::FileDialogRequest&) {
    const QString name = QStringLiteral("shots/dialog-%1.png").arg(n);
    return std::optional<QList<QString>>(QList<QString>{QDir(dir).filePath(name)});
  });
  AnsweringCapturer* capturer = nullptr;
  auto controller = makeController(&store, dir, &capturer);
  controller->start();
  QTimer timer;
  timer.setInterval(150);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (how == QLatin1String("editor")) {
      const QImage picture = screen(n).displays.first().image.copy(kSelection.toRect());
      controller->openEditor(picture);
      if (!controller->editWindow()) std::exit(3);
      Q_EMIT controller->editWindow()->saveRequested(picture);
    } else {
      controller->startCapture();
      capturer->answer(screen(n));
      ui::CaptureOverlay* overlay = controller->captureOverlays().value(0);
      if (!overlay) std::exit(3);
      overlay->selectRegion(kSelection);
      overlay->saveAction();
      if (!controller->captureOverlays().isEmpty()) std::exit(4);  // the save failed
    }
    std::printf("saved %d\n", n++);
    std::fflush(stdout);
  });
  timer.start();
  return QApplication::exec();
}

}  // namespace

class TestSaveKill : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testkit::isolateUserFolders(); }

  void everySavedPictureIsInTheHistoryOnce_data()
  {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("saves");   // "saved" lines to wait for
    QTest::addColumn<int>("killMs");  // then, before the kill
    for (int killMs : {0, 0, 10, 30, 60, 100, 150, 250, 400, 800})
      QTest::addRow("overlay, after %d ms", killMs) << "overlay" << 1 + killMs % 3 << killMs;
    for (int killMs : {0, 20, 100, 300}) {
      QTest::addRow("editor, after %d ms", killMs) << "editor" << 1 + killMs % 3 << killMs;
      QTest::addRow("dialog, after %d ms", killMs) << "dialog" << 1 + killMs % 3 << killMs;
    }
  }

  void everySavedPictureIsInTheHistoryOnce()
  {
    QFETCH(QString, how);
    QFETCH(int, saves);
    QFETCH(int, killMs);
    QTemporaryDir dir;
    QProcess child;
    // The child's own folders (and whatever else it puts in the temporary folder) stay when it is
    // killed: they go into this case's folder, not into the machine's.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("temp")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("temp")));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"--child-save", dir.path(), how});
    QVERIFY(child.waitForStarted(10000));
    QByteArray out;
    while (out.count("saved ") < saves) {
      QVERIFY2(child.state() == QProcess::Running, out.constData());
      child.waitForReadyRead(100);
      out += child.readAllStandardOutput();
    }
    if (killMs > 0) QTest::qWait(killMs);
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(10000));

    // The next start.
    const QStringList pictures =
        QDir(dir.filePath("shots")).entryList({QStringLiteral("*.png")}, QDir::Files);
    QVERIFY(pictures.size() >= saves);
    SettingsStore store(dir.filePath("settings.ini"));
    auto controller = makeController(&store, dir.path(), nullptr);
    controller->start();
    AppController::historyWritePool()->waitForDone();
    controller.reset();

    CaptureHistory history(dir.filePath("history"));
    const QList<HistoryRecord> records = history.records();
    QHash<QString, int> seen;
    for (const HistoryRecord& r : records) {
      QVERIFY2(!r.savedPath.isEmpty(), qPrintable(r.uuid));
      ++seen[QFileInfo(r.savedPath).fileName()];
      const QImage file(r.savedPath);
      QVERIFY2(!file.isNull(), qPrintable(r.savedPath));
      QCOMPARE(file.size(), kSelection.size().toSize());
      QCOMPARE(testkit::maxChannelDifference(renderHistoryRecord(history, r), file), 0);
    }
    for (const QString& name : pictures) QVERIFY2(seen.value(name) == 1, qPrintable(name));
    QCOMPARE(records.size(), pictures.size());
    QVERIFY(history.saveNotes().isEmpty());
  }
};

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  if (argc >= 4 && QByteArray(argv[1]) == "--child-save") {
    testkit::isolateUserFolders();
    return childSave(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  }
  TestSaveKill test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_savekill.moc"

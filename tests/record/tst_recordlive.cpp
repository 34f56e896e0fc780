// Whole recording sessions on the test X server with the real recorder and input monitor.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/settingsstore.h"
#include "platform/factories.h"
#include "platform/ivideoreader.h"
#include "record/base/dravikpackage.h"
#include "record/liveeffectsoverlay.h"
#include "record/regionmarker.h"
#include "record/recordcontroller.h"
#include "record/recordtoolbar.h"
#include "testkit/testkit.h"

using namespace dravik;

namespace {

// Four coloured quarters and a block sweeping across them.
class PatternWindow : public QWidget {
 public:
  // The tests use geometry() of this window as the recorded region, so it has no frame and a fixed
  // place. The xdotool test also counts on the 200,200 corner and on its points lying inside
  // 480x320.
  PatternWindow() {
    setWindowFlag(Qt::FramelessWindowHint);
    setGeometry(200, 200, 480, 320);
    connect(&m_timer, &QTimer::timeout, this, [this] {
      // The offset runs 0, 4, ... 436 and then wraps to 0. At 436 the 40 pixel block ends at 476,
      // still inside the 480 pixel width.
      m_x = (m_x + 4) % 440;
      update();
    });
    m_timer.start(15);
  }
  // Static so that a test can compare recorded pixels without a window. The index must be 0 to 3,
  // counted left to right and then top to bottom, the same order in which paintEvent fills and the
  // MP4 test probes.
  static QColor quarter(int i) {
    static const QColor c[] = {QColor(200, 40, 40), QColor(40, 200, 40), QColor(40, 40, 200),
                               QColor(220, 220, 40)};
    return c[i];
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int w = width() / 2, h = height() / 2;
    for (int i = 0; i < 4; ++i)
      p.fillRect((i % 2) * w, (i / 2) * h, w, h, quarter(i));
    // With a height of 320 the block covers rows 140 to 179, across the seam between upper and
    // lower quarters. Pixels probed near the top and bottom keep their quarter's colour wherever
    // the block is.
    p.fillRect(m_x, h - 20, 40, 40, Qt::white);
  }

 private:
  QTimer m_timer;
  int m_x = 0;
};

// Needs -count_frames, which makes ffprobe read the whole stream and report nb_read_frames. A
// failed run gives an empty object, whose lookups yield empty strings and zeros, so the caller's
// comparisons fail rather than crash.
QJsonObject probe(const QString& path) {
  int code = -1;
  const QByteArray out = testkit::runProgram(
      "ffprobe", {"-v", "error", "-count_frames", "-show_streams", "-show_format", "-of", "json",
                  path},
      &code);
  return code == 0 ? QJsonDocument::fromJson(out).object() : QJsonObject();
}

}  // namespace

// The test methods share one temporary folder and one settings store, while each recording gets
// its own controller from session(). The folder is declared before the store, so the store is
// destroyed first and its folder is still there at that moment.
class TestRecordLive : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  std::unique_ptr<SettingsStore> m_store;

  // The savePath service answers with the target, or with whatever the hook returns. The lambda
  // copies the target because it outlives this call. The controller gets a bare pointer to
  // m_store, so it must not outlive the test object.
  std::unique_ptr<RecordController> session(const QString& target,
                                            std::function<QString(const QString&, const QString&)> hook = {}) {
    RecordController::Services services;
    services.recordsRoot = m_dir.filePath("records");
    services.savePath = hook ? hook : [target](const QString&, const QString&) { return target; };
    return std::make_unique<RecordController>(m_store.get(), nullptr, std::move(services));
  }

  platform::DisplayInfo primary() {
    QScreen* s = QGuiApplication::primaryScreen();
    platform::DisplayInfo d;
    // Display ids count from 1 in the order of QGuiApplication::screens(). The bar placement test
    // builds its DisplayInfo by the same rule.
    d.id = int(QGuiApplication::screens().indexOf(s)) + 1;
    d.geometry = s->geometry();
    d.devicePixelRatio = s->devicePixelRatio();
    return d;
  }

 private slots:
  void initTestCase() {
    DRAVIK_REQUIRE_X11();
    DRAVIK_REQUIRE_PROGRAM("ffprobe");
    testkit::isolateUserFolders();
    m_store = std::make_unique<SettingsStore>(m_dir.filePath("settings.ini"));
  }

  // Without a compositor translucent pixels record black: the windows over the region are cut
  // to what they draw. With one they stay whole.
  void windowsAreCutOnlyWithoutACompositor() {
    DRAVIK_REQUIRE_PROGRAM("xcompmgr");
    const QRect region(300, 300, 400, 300);
    {
      // The inner scope destroys the marker and the first overlay before the compositor starts, so
      // the second half begins with a fresh overlay.
      ui::RegionMarker marker(region);
      marker.show();
      // The test's first window: on a loaded machine its first exposure has taken more than the
      // default five seconds.
      QVERIFY(QTest::qWaitForWindowExposed(&marker, 30000));
      // QWidget reports an empty mask when none is set, meaning the whole window shows. A mask
      // that is not empty is therefore the sign that the window has been cut.
      QVERIFY(!marker.mask().isEmpty());
      // Masks are in widget coordinates, so the marker's position is subtracted from the screen
      // point. The middle of the region must fall outside the mask, or the marker would cover what
      // is being recorded.
      QVERIFY(!marker.mask().contains(region.center() - marker.pos()));
      ui::LiveEffectsOverlay fx(region, true, true);
      // The click gives the overlay something to draw at the centre. The mask must then hold
      // something, yet leave out the corner point 5,5, which is far from the click.
      fx.addClick(QPointF(region.center()), 1);
      fx.show();
      QVERIFY(QTest::qWaitForWindowExposed(&fx));
      QVERIFY(!fx.mask().isEmpty());
      QVERIFY(!fx.mask().contains(QPoint(5, 5)));
    }
    QProcess compositor;
    compositor.start(testkit::findProgram("xcompmgr"), {});
    QVERIFY(compositor.waitForStarted());
    ui::LiveEffectsOverlay fx(region, true, true);
    fx.addClick(QPointF(region.center()), 1);
    fx.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fx));
    // Polled, because waitForStarted only tells that the process runs, not that it already
    // composites. The comma expression adds a click on each try and then yields the mask test, so
    // the overlay has a click to draw whenever the mask is read.
    QTRY_VERIFY_WITH_TIMEOUT((fx.addClick(QPointF(region.center()), 1), fx.mask().isEmpty()), 5000);
    compositor.terminate();
    compositor.waitForFinished();
  }

  void quickMp4OfAMovingPattern() {
    PatternWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString target = m_dir.filePath("quick.mp4");
    auto controller = session(target);
    record::RecordRequest request;
    request.region = window.geometry();
    // Without system audio the file must hold exactly one stream, which is checked below. The
    // click and key effects are off so that nothing is drawn over the probed pixels.
    request.prefs.systemAudio = false;
    request.prefs.clickEffect = false;
    request.prefs.keyEffect = false;
    // The spies are connected before start(), so a signal sent early in the session is not lost.
    QSignalSpy saved(controller.get(), &RecordController::saved);
    QSignalSpy failed(controller.get(), &RecordController::failed);
    controller->start(request, primary(), true);
    QTRY_COMPARE_WITH_TIMEOUT(controller->state(), RecordController::Recording, 5000);
    // The frame and the bar stay outside the recorded region.
    QVERIFY(!window.geometry().intersects(controller->toolbar()->geometry()));
    QTest::qWait(3000);
    controller->stop();
    // wait() runs the event loop while the file is finished. The failure list is tested for
    // emptiness first because first() on an empty list is not allowed.
    QVERIFY2(saved.wait(15000), failed.isEmpty() ? "" : qPrintable(failed.first().first().toString()));
    const QJsonObject probed = probe(target);
    const QJsonObject video = probed.value("streams").toArray().first().toObject();
    QCOMPARE(video.value("codec_name").toString(), QStringLiteral("h264"));
    const double ratio = primary().devicePixelRatio;
    // Clearing the lowest bit rounds down to an even size. At a ratio of 1.33 the height 425.6 is
    // cut to 425 and then becomes 424; at a ratio of 1 both sides stay as they are.
    QCOMPARE(video.value("width").toInt(), int(480 * ratio) & ~1);
    QCOMPARE(video.value("height").toInt(), int(320 * ratio) & ~1);
    // ffprobe writes this count as a JSON string, so toInt() directly on the value would give 0.
    const int frames = video.value("nb_read_frames").toString().toInt();
    // The limits accept 41 to 109 frames, roughly 14 to 36 a second over the three second wait.
    QVERIFY2(frames > 40 && frames < 110, qPrintable(QString::number(frames)));
    QCOMPARE(probed.value("streams").toArray().size(), 1);  // no sound asked, none written

    // The recorded pixels are the pattern's: each quarter's colour, never black.
    auto reader = platform::openVideoReader(target);
    QVERIFY(reader);
    const QImage frame = reader->frameAt(1.0, QSize()).convertToFormat(QImage::Format_RGB32);
    // These points are in the window's logical pixels, one well inside each quarter, and are
    // multiplied by the ratio because the video is in device pixels.
    const QPoint probes[] = {{60, 40}, {420, 40}, {60, 280}, {420, 280}};
    for (int i = 0; i < 4; ++i) {
      const QColor got = frame.pixelColor(probes[i] * ratio);
      const QColor want = PatternWindow::quarter(i);
      // Lossy coding and colour conversion shift values a little, hence the margin of 30 per
      // channel. Black still fails everywhere, since each quarter has a channel of at least 200.
      QVERIFY2(std::abs(got.red() - want.red()) < 30 && std::abs(got.green() - want.green()) < 30 &&
                   std::abs(got.blue() - want.blue()) < 30,
               qPrintable(QStringLiteral("quarter %1: %2").arg(i).arg(got.name())));
    }
  }

  void gifRecording() {
    DRAVIK_REQUIRE_PROGRAM("gifsicle");
    PatternWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString target = m_dir.filePath("clip.gif");
    auto controller = session(target);
    record::RecordRequest request;
    request.region = window.geometry();
    request.kind = record::RecordKind::Gif;
    request.prefs.systemAudio = false;
    QSignalSpy saved(controller.get(), &RecordController::saved);
    controller->start(request, primary(), true);
    QTRY_COMPARE_WITH_TIMEOUT(controller->state(), RecordController::Recording, 5000);
    QTest::qWait(2000);
    controller->stop();
    QVERIFY(saved.wait(60000));
    int code = -1;
    const QByteArray info = testkit::runProgram("gifsicle", {"--info", target}, &code);
    QCOMPARE(code, 0);
    QVERIFY(info.contains("loop forever"));
    // GIF delays are whole hundredths of a second, so 100 / 15 = 6.67 is rounded to 7.
    QVERIFY2(info.contains("delay 0.07s"), info.left(400).constData());  // 15 fps → 7/100 s
    // identify prints one line per frame because the format ends in a newline. The first line
    // gives the size and the number of newlines gives the number of frames.
    const QByteArray size = testkit::runProgram("identify", {"-format", "%w %h\n", target}, &code);
    QCOMPARE(size.split('\n').first(), QByteArray("480 320"));
    QVERIFY(size.count('\n') >= 20);  // about 2 s at 15 frames a second
  }

  // Where the bar goes while recording: below or above the region, centred on it; beside it on
  // its own screen when neither fits; inside only when there is no room around it at all. Each
  // row is a real recording on the test display's two monitors, read back from the X server.
  void barStaysOutOfTheRegionWhereThereIsRoom_data()
  {
    QTest::addColumn<QRect>("region");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("where");  // below, above, right, left or inside
    // The x where the second monitor starts. The rows are laid out for two 1920x1080 monitors side
    // by side.
    const int right = 1920;
    // Rows 8 to 1071 leave 8 pixels above and 8 below, too few for the bar. To the right 820
    // pixels are free, so it goes there.
    QTest::newRow("tall, left screen") << QRect(300, 8, 800, 1064) << 0 << "right";
    QTest::newRow("tall, record and edit") << QRect(300, 8, 800, 1064) << 1 << "right";
    QTest::newRow("tall, right screen") << QRect(right + 300, 8, 800, 1064) << 1 << "right";
    // 1101 + 819 = 1920, so the region touches the screen edge and only the left side has room.
    QTest::newRow("tall at the right edge") << QRect(1101, 0, 819, 1080) << 0 << "left";
    QTest::newRow("tall, odd, right screen edge")
        << QRect(right + 1121, 7, 799, 1067) << 1 << "left";
    // There are 959 free pixels on the left and 944 on the right. The bar still goes right, so the
    // right side is preferred even when the left is wider.
    QTest::newRow("narrow, whole height") << QRect(959, 0, 17, 1080) << 0 << "right";
    QTest::newRow("middle, odd") << QRect(301, 301, 401, 301) << 0 << "below";
    QTest::newRow("middle, right screen") << QRect(right + 777, 123, 333, 222) << 1 << "below";
    QTest::newRow("at the bottom") << QRect(641, 740, 637, 333) << 1 << "above";
    // The region ends at 1031, and the 49 pixels left below are expected to be too few, while 300
    // are free above.
    QTest::newRow("above, upper half") << QRect(700, 300, 501, 731) << 1 << "above";
    // The gaps are 8 pixels left and above, 15 right and 9 below, so no side can hold the bar.
    QTest::newRow("nearly the whole screen") << QRect(8, 8, 1897, 1063) << 0 << "inside";
    QTest::newRow("whole right screen") << QRect(right, 0, 1920, 1080) << 1 << "inside";
  }

  void barStaysOutOfTheRegionWhereThereIsRoom()
  {
    DRAVIK_REQUIRE_PROGRAM("xwininfo");
    QFETCH(QRect, region);
    QFETCH(int, mode);
    QFETCH(QString, where);
    QScreen* screen = QGuiApplication::screenAt(region.center());
    QVERIFY(screen);
    if (QGuiApplication::screens().size() < 2) QSKIP("the display has one monitor");
    platform::DisplayInfo display;
    display.id = int(QGuiApplication::screens().indexOf(screen)) + 1;
    display.geometry = screen->geometry();
    display.devicePixelRatio = screen->devicePixelRatio();
    auto controller = session(m_dir.filePath("bar.mp4"));
    record::RecordRequest request;
    request.region = region;
    request.mode = record::RecordMode(mode);
    request.prefs.systemAudio = false;
    request.prefs.clickEffect = false;
    request.prefs.keyEffect = false;
    QSignalSpy finished(controller.get(), &RecordController::finished);
    controller->start(request, display, true);
    QTRY_COMPARE_WITH_TIMEOUT(controller->state(), RecordController::Recording, 5000);
    ui::RecordToolbar* bar = controller->toolbar();
    QVERIFY(bar);
    QVERIFY(QTest::qWaitForWindowExposed(bar));
    // Where the window system has the bar, not where the widget thinks it is.
    QRect placed;
    // Each call refreshes placed, which the later checks read. It is true only when xwininfo
    // succeeded and the X server agrees with Qt's frame geometry. It has to be polled, since X
    // carries out moves and resizes some time after Qt asks for them.
    const auto onScreen = [&] {
      int code = -1;
      const QString info = QString::fromUtf8(
          testkit::runProgram("xwininfo", {"-id", QString::number(bar->winId())}, &code));
      // Takes the rest of the line after the first match of the label, so "Width: 320" gives 320.
      // A missing label gives -1.
      const auto number = [&info](const char* label) {
        const int at = info.indexOf(QLatin1String(label));
        if (at < 0) return -1;
        return info.mid(at + int(qstrlen(label))).section('\n', 0, 0).trimmed().toInt();
      };
      placed = QRect(number("Absolute upper-left X:"), number("Absolute upper-left Y:"),
                     number("Width:"), number("Height:"));
      return code == 0 && placed == bar->frameGeometry();
    };
    QTRY_VERIFY2(onScreen(), qPrintable(QStringLiteral("X has %1,%2 %3x%4, Qt %5,%6")
                                            .arg(placed.x())
                                            .arg(placed.y())
                                            .arg(placed.width())
                                            .arg(placed.height())
                                            .arg(bar->x())
                                            .arg(bar->y())));
    const QString at = QStringLiteral("bar at %1,%2 %3x%4")
                           .arg(placed.x())
                           .arg(placed.y())
                           .arg(placed.width())
                           .arg(placed.height());
    QVERIFY2(display.geometry.contains(placed), qPrintable(at));
    // Halves are kept by using doubles: a region at 301 with width 401 has its centre at 501.5.
    // The bar sits on whole pixels, so the check below allows a difference of one pixel.
    const double barCentreX = placed.x() + placed.width() / 2.0;
    const double regionCentreX = region.x() + region.width() / 2.0;
    if (where == QLatin1String("inside")) {
      QVERIFY2(region.contains(placed), qPrintable(at));
    } else {
      QVERIFY2(!placed.intersects(region), qPrintable(at));
    }
    // QRect's bottom() and right() are the last pixel inside, so a strict comparison still accepts
    // a bar that touches the region. For rows 301 to 601, a bar starting at 602 passes.
    if (where == QLatin1String("below"))
      QVERIFY2(placed.top() > region.bottom(), qPrintable(at));
    else if (where == QLatin1String("above"))
      QVERIFY2(placed.bottom() < region.top(), qPrintable(at));
    else if (where == QLatin1String("right"))
      QVERIFY2(placed.left() > region.right(), qPrintable(at));
    else if (where == QLatin1String("left"))
      QVERIFY2(placed.right() < region.left(), qPrintable(at));
    if (where != QLatin1String("right") && where != QLatin1String("left"))
      QVERIFY2(std::abs(barCentreX - regionCentreX) <= 1.0,
               qPrintable(at + QStringLiteral(", region centre %1").arg(regionCentreX)));
    // The question the bar asks is taller than the bar: it grows away from the region, and
    // shrinks back to where it was.
    if (where != QLatin1String("inside")) {
      // Kept as a copy because every onScreen() call overwrites placed.
      const QRect bar58 = placed;
      bar->askConfirm(QStringLiteral("delete"));
      // onScreen() must come first in the condition: it refreshes placed before the height is
      // compared.
      QTRY_VERIFY(onScreen() && placed.height() > bar58.height());
      const QString asking = QStringLiteral("question at %1,%2 %3x%4")
                                 .arg(placed.x())
                                 .arg(placed.y())
                                 .arg(placed.width())
                                 .arg(placed.height());
      QVERIFY2(!placed.intersects(region), qPrintable(asking));
      QVERIFY2(display.geometry.contains(placed), qPrintable(asking));
      // Asking the same question a second time takes it away again, and the bar must return to
      // exactly its earlier rectangle.
      bar->askConfirm(QStringLiteral("delete"));
      QTRY_VERIFY(onScreen() && placed == bar58);
    }
    // Waiting for finished lets this session end before the next row starts a recording on the
    // same display.
    controller->close();
    QVERIFY(finished.wait(15000));
  }

  void recordAndEditLogsInputWithXdotool() {
    DRAVIK_REQUIRE_PROGRAM("xdotool");
    DRAVIK_REQUIRE_PROGRAM("unzip");
    DRAVIK_REQUIRE_PROGRAM("python3");
    PatternWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The target is empty here: in this mode the result arrives through editRequested, with the
    // package path in its payload.
    auto controller = session({});
    record::RecordRequest request;
    request.region = window.geometry();
    request.mode = record::RecordMode::RecordAndEdit;
    request.prefs.systemAudio = false;
    QSignalSpy edit(controller.get(), &RecordController::editRequested);
    controller->start(request, primary(), true);
    QTRY_COMPARE_WITH_TIMEOUT(controller->state(), RecordController::Recording, 5000);
    QTest::qWait(400);
    int code = -1;
    // xdotool takes whole screen coordinates, and both points lie inside the pattern window. In X
    // numbering button 3 is the right one and button 1 the left.
    testkit::runProgram("xdotool", {"mousemove", "300", "250", "click", "3", "sleep", "0.2",
                                    "mousemove", "350", "260", "click", "1", "key", "ctrl+a"},
                        &code);
    QCOMPARE(code, 0);
    // Leaves time for the last key events to reach the recorder before it stops.
    QTest::qWait(500);
    controller->stop();
    QVERIFY(edit.wait(15000));
    const auto payload = edit.first().first().value<RecordController::EditPayload>();
    const double ratio = primary().devicePixelRatio;
    const QRect display = primary().geometry;
    QVERIFY(payload.tracks.hasInput);
    // The region's origin is logged in device pixels relative to its display. With the display at
    // 0 and a ratio of 1, this is 200.
    QCOMPARE(payload.tracks.rx, qRound((200 - display.x()) * ratio));
    bool right = false, left = false;
    for (const record::InputTrackEvent& e : payload.tracks.mouse) {
      // The log numbers the right button 2, where X has 3. Positions are relative to the display
      // and not to the region, so with the display at 0 and a ratio of 1 the click is at 300,250
      // and not at 100,50.
      if (e.code == "cd" && e.button == 2) {
        right = true;
        QCOMPARE(qRound(e.x), qRound((300 - display.x()) * ratio));
        QCOMPARE(qRound(e.y), qRound((250 - display.y()) * ratio));
      }
      if (e.code == "cd" && e.button == 1)
        left = true;
    }
    QVERIFY(right && left);
    QStringList keys;
    for (const record::InputTrackEvent& e : payload.tracks.keys)
      if (e.code == "kd")
        keys << e.name;
    // The shortcut must appear as two key presses with their own names, not as one combined entry.
    QVERIFY2(keys.contains("Ctrl") && keys.contains("A"), qPrintable(keys.join(',')));

    testkit::runProgram("unzip", {"-tq", payload.packagePath}, &code);
    QCOMPARE(code, 0);
    // A second, independent zip reader checks the package. testzip() returns None when all
    // checksums match, otherwise the assertion makes python3 exit with an error. namelist() keeps
    // the archive's order, so the comparison below fixes the order of the entries as well as their
    // names.
    const QByteArray names = testkit::runProgram(
        "python3", {"-c", "import sys,zipfile; z=zipfile.ZipFile(sys.argv[1]); "
                          "assert z.testzip() is None; print(' '.join(z.namelist()))",
                    payload.packagePath},
        &code);
    QCOMPARE(code, 0);
    QCOMPARE(names.trimmed(), QByteArray("video.mp4 mouse.json key.json"));
    QString error;
    // Round trip through the program's own reader: the mouse log unpacked from the package must
    // hold as many events as the payload handed to the editor.
    const record::PackageFiles files =
        record::readDravikPackage(payload.packagePath, m_dir.filePath("opened"), &error);
    QVERIFY2(!files.video.isEmpty(), qPrintable(error));
    QFile mouse(files.mouse);
    QVERIFY(mouse.open(QIODevice::ReadOnly));
    const record::InputTracks back = record::readInputTracks(mouse.readAll(), {});
    QCOMPARE(back.mouse.size(), payload.tracks.mouse.size());
  }
};

// Supplies main() with an application object and runs the private slots as tests. The moc file is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestRecordLive)
#include "tst_recordlive.moc"

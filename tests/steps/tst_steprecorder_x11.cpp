// One real recording on the test display: the platform's input monitor, frame source and
// accessibility lookups, and a click on another program's named button.

#include "../platform/x11testsupport.h"
#include "platform/factories.h"
#include "platform/ielementdetector.h"
#include "platform/iframesource.h"
#include "platform/iinputmonitor.h"
#include "steps/composestepimage.h"
#include "steps/guidestore.h"
#include "steps/steprecordcontroller.h"
#include "testkit/testkit.h"
#include "ui/kit/theme.h"
#include "ui/kit/windowchrome.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <future>

using namespace dravik;

namespace {

// Records a guide of a single click at `at` on the live display into `doc` (its folder into
// `sessionDir`); a step that goes wrong fails the calling test.
void recordOneClick(platform::IElementDetector* detector, const QString& rootDir, const QPoint& at,
                    steps::StepDoc* doc, QString* sessionDir, int settleMs = 0)
{
  std::unique_ptr<platform::IFrameSource> frames = platform::createFrameSource();
  QSignalSpy frameSpy(frames.get(), &platform::IFrameSource::frame);
  StepRecordController recorder(nullptr, detector, {nullptr, std::move(frames), rootDir, {}});
  QString error;
  QVERIFY2(recorder.begin({}, &error), qPrintable(error));
  QSignalSpy finished(&recorder, &StepRecordController::finished);
  // A press finds the program under it in the newest frame: wait for the first ones.
  QTRY_VERIFY_WITH_TIMEOUT(frameSpy.count() >= 2, 10000);
  if (settleMs > 0) QTest::qWait(settleMs);
  testsupport::movePointer(at.x(), at.y());
  QTest::qWait(100);
  testsupport::clickButton(1);
  testsupport::flushInput();
  QTRY_COMPARE_WITH_TIMEOUT(recorder.stepCount(), 1, 5000);
  QTest::qWait(500);  // more than a double-click interval: no upgrade follows
  recorder.finish();
  QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
  *sessionDir = recorder.sessionDir();
  QVERIFY2(steps::loadGuide(*sessionDir, doc, &error), qPrintable(error));
}

}  // namespace

class TestStepRecorderX11 : public QObject {
  Q_OBJECT
 private slots:
  void clickOnNamedButton()
  {
    DRAVIK_REQUIRE_X11();
    std::unique_ptr<platform::IElementDetector> detector = platform::createElementDetector();
    if (!detector || !detector->isAvailable())
      QSKIP("no accessibility bus (run through scripts/test-env.sh)");
    const QRect geometry(300, 200, 400, 300);
    auto helper =
        testsupport::startHelperWindow(QStringLiteral("Dravik step guide 测试"), geometry);
    QVERIFY(helper);
    // The helper's accessibility tree registers a moment after its window maps.
    const QPoint overButton = geometry.center() + QPoint(0, geometry.height() / 4);
    QTRY_COMPARE_WITH_TIMEOUT(detector->describeAt(overButton, helper->processId()).name,
                              QStringLiteral("保存 Save"), 10000);
    QTemporaryDir root;
    steps::StepDoc doc;
    QString sessionDir;
    recordOneClick(detector.get(), root.path(), overButton, &doc, &sessionDir);
    helper->kill();
    helper->waitForFinished();
    if (QTest::currentTestFailed()) return;

    QCOMPARE(doc.steps.size(), 1);
    const steps::StepItem& step = doc.steps.first();
    QCOMPARE(step.title, QStringLiteral("点击「保存 Save」按钮"));
    QCOMPARE(step.role, QStringLiteral("Button"));
    QVERIFY(step.ann.contains("circle"));
    const QImage image = steps::loadImage(sessionDir, step.image);
    QCOMPARE(image.size(), QSize(1920, 1080));  // the whole display of the click
    QCOMPARE(step.click, QPointF(overButton));
    // The marker is a red ring centred on the click, radius 25.92 for a 1080p picture.
    const QImage marked = steps::composeStepImage(image, step.ann, step.seq);
    const QColor ring = marked.pixelColor(overButton - QPoint(0, 26));
    QVERIFY2(ring.red() > 200 && ring.green() < 100, qPrintable(ring.name()));
    const QString keep = qEnvironmentVariable("DRAVIK_EXPORT_DIR");
    if (!keep.isEmpty()) marked.save(keep + "/recorded-step.png");
  }

  // A guide may show this program itself: its own named button gives the title, and the
  // program is named as it names itself. Its windows are frameless with a drawn border over
  // the whole window that must not stand in for the button.
  // The recorder's own bar floats over the screen while recording but is no part of any step
  // picture: what lies beneath it (here the bare test display, one colour) shows instead.
  void barStaysOutOfStepPictures()
  {
    DRAVIK_REQUIRE_X11();
    QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // The bar opens on the display under the pointer.
    const QPoint at = screen->geometry().topLeft() + QPoint(60, 60);
    testsupport::movePointer(at.x(), at.y());
    testsupport::flushInput();
    QTRY_VERIFY(QGuiApplication::screenAt(QCursor::pos()) == screen);
    QTemporaryDir root;
    steps::StepDoc doc;
    QString sessionDir;
    // Time for the bar to show and reach a frame.
    recordOneClick(nullptr, root.path(), at, &doc, &sessionDir, 1500);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(doc.steps.size(), 1);
    const QImage picture(QDir(sessionDir).filePath(doc.steps[0].image));
    QVERIFY(!picture.isNull());
    const QRgb ground = picture.pixel(0, 0);
    int other = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (picture.pixel(x, y) != ground) ++other;
    QCOMPARE(other, 0);
  }

  void clickOnOwnNamedButton_data()
  {
    QTest::addColumn<bool>("framed");
    QTest::addColumn<bool>("busyThenGone");
    QTest::newRow("plain window") << false << false;
    QTest::newRow("framed window") << true << false;
    // The click starts long work on the GUI thread and closes the window: the step still names
    // what was clicked.
    QTest::newRow("busy, then closed") << false << true;
  }

  void clickOnOwnNamedButton()
  {
    QFETCH(bool, framed);
    QFETCH(bool, busyThenGone);
    DRAVIK_REQUIRE_X11();
    std::unique_ptr<platform::IElementDetector> detector = platform::createElementDetector();
    if (!detector || !detector->isAvailable())
      QSKIP("no accessibility bus (run through scripts/test-env.sh)");
    QWidget window;
    window.setWindowTitle(QStringLiteral("Dravik own window"));
    auto* button = new QPushButton(QStringLiteral("导出 PDF"), &window);
    button->setObjectName(QStringLiteral("exportPdf"));
    button->setGeometry(40, 40, 200, 60);
    window.setGeometry(500, 300, 300, 160);
    if (busyThenGone) {
      QObject::connect(button, &QPushButton::clicked, &window, [&window] {
        QThread::msleep(1500);
        window.hide();
      });
    }
    if (framed) {
      window.setWindowFlag(Qt::FramelessWindowHint);
      ui::WindowChrome::install(&window, ui::lightTheme(), 40);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint overButton = button->mapToGlobal(button->rect().center());
    // This program answers accessibility questions on its GUI thread, so it asks from another
    // one, as the recorder does.
    const auto describe = [&] {
      auto name = std::async(std::launch::async, [&] {
        return detector->describeAt(overButton, QCoreApplication::applicationPid()).name;
      });
      while (name.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      return name.get();
    };
    QTRY_COMPARE_WITH_TIMEOUT(describe(), QStringLiteral("导出 PDF"), 10000);
    QTemporaryDir root;
    steps::StepDoc doc;
    QString sessionDir;
    recordOneClick(detector.get(), root.path(), overButton, &doc, &sessionDir);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(doc.steps.size(), 1);
    QCOMPARE(doc.steps[0].title, QStringLiteral("点击「导出 PDF」按钮"));
    QCOMPARE(doc.steps[0].app, QCoreApplication::applicationName());
    QVERIFY2(doc.steps[0].window.startsWith(QStringLiteral("Dravik own window")),
             qPrintable(doc.steps[0].window));
  }
};

DRAVIK_X11_TEST_MAIN(TestStepRecorderX11)
#include "tst_steprecorder_x11.moc"

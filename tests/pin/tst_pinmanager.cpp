/*
 * Drives PinManager from outside: pictures enter through pin() or pinClipboard(), and the
 * PinWindow handed back is checked for place, opacity and click-through state. Requests travel the
 * other way, from a key press or signal of the pin to a signal of the manager. Where the window
 * controller matters, a recording fake takes its place; the other tests pass null and rely on Qt
 * alone. Closed pins leave the count only after the event loop has run, so those checks wait with
 * QTRY_COMPARE.
 */
#include "pin/pinmanager.h"
#include "pin/pinwindow.h"
#include "platform/iwindowcontroller.h"
#include "testkit/testkit.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QKeyEvent>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using dravik::ui::PinManager;
using dravik::ui::PinWindow;

namespace {

// Records calls in order so that tests can check which window was meant and how often. Activation
// is ignored because no test here looks at it.
class FakeWindows : public dravik::platform::IWindowController {
 public:
  void prepareWindow(QWindow* window, int style) override { prepared << qMakePair(window, style); }
  void activateWindow(QWindow*) override {}
  void setClickThrough(QWindow* window, bool on) override
  {
    clickThrough << qMakePair(window, on);
    // The base version still runs after the recording, because the test expects the input flag on
    // the real window with a controller as well as without one.
    IWindowController::setClickThrough(window, on);
  }

  QList<QPair<QWindow*, int>> prepared;
  QList<QPair<QWindow*, bool>> clickThrough;
};

QImage picture(int w, int h)
{
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::darkCyan);
  return image;
}

// sendEvent() delivers directly and returns after the handler has run, so the pin needs no
// keyboard focus and signal counts can be read on the next line. Control is always held.
void press(QWidget* w, int key)
{
  QKeyEvent event(QEvent::KeyPress, key, Qt::ControlModifier);
  QApplication::sendEvent(w, &event);
}

}  // namespace

class TestPinManager : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { dravik::testkit::isolateUserFolders(); }

  // A null image yields a null pointer and leaves the count alone, so callers have to check the
  // result.
  void nullImagePinsNothing()
  {
    PinManager manager(nullptr, nullptr);
    QCOMPARE(manager.pin(QImage(), QRect(0, 0, 10, 10)), nullptr);
    QCOMPARE(manager.count(), 0);
  }

  void pinsArePreparedAndCounted()
  {
    FakeWindows windows;
    PinManager manager(&windows, nullptr);
    // The same picture and place twice must give two separate pins; nothing is merged.
    PinWindow* a = manager.pin(picture(100, 80), QRect(200, 150, 500, 500));
    PinWindow* b = manager.pin(picture(100, 80), QRect(200, 150, 500, 500));
    QVERIFY(a && b && a != b);
    QCOMPARE(manager.count(), 2);
    QVERIFY(a->isVisible());
    // Only the corner of the requested rectangle counts here: the size comes from the picture, 100
    // × 80 instead of 500 × 500.
    QCOMPARE(a->imageGlobalRect(), QRect(200, 150, 100, 80));
    QCOMPARE(windows.prepared.size(), 2);
    QCOMPARE(windows.prepared.at(0), qMakePair(a->windowHandle(), 1));

    // The close button destroys the pin, and the count follows once the event loop ran.
    QTest::mouseClick(a, Qt::LeftButton, Qt::NoModifier, a->closeButtonRect().center().toPoint());
    QTRY_COMPARE(manager.count(), 1);
    manager.closeAll();
    QTRY_COMPARE(manager.count(), 0);
  }

  void clickThroughFromSettingsAndTray_data()
  {
    QTest::addColumn<bool>("withController");
    QTest::newRow("through the window controller") << true;
    QTest::newRow("Qt flags alone") << false;
  }
  // Runs the same steps with and without a controller. The result on the pin must be equal; only
  // the number of recorded calls differs.
  void clickThroughFromSettingsAndTray()
  {
    QFETCH(bool, withController);
    FakeWindows windows;
    PinManager manager(withController ? &windows : nullptr, nullptr);
    dravik::SettingsConfig config = dravik::SettingsConfig::defaults();
    config.pinClickThrough = true;
    config.pinInitialOpacity = 0.6;
    // The configuration has to be set before pin(), as the new pin is expected to start with these
    // values.
    manager.setConfig(config);
    PinWindow* pin = manager.pin(picture(100, 80), QRect(0, 0, 100, 80));
    QVERIFY(pin->isClickThrough());
    QCOMPARE(pin->pinOpacity(), 0.6);
    QVERIFY(pin->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
    QCOMPARE(windows.clickThrough.size(), withController ? 1 : 0);
    // A click-through pin gets no mouse input of its own, so the way back has to come from the
    // manager.
    manager.clearClickThrough();
    QVERIFY(!pin->isClickThrough());
    QVERIFY(!pin->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
    if (withController)
      QCOMPARE(windows.clickThrough.last(), qMakePair(pin->windowHandle(), false));
    manager.closeAll();
  }

  // Restoring brings back what hideAll() hid, and nothing else. The second hideAll() finds every
  // pin already hidden and must not forget the first one's work; b is closed while hidden and must
  // not trip restoreAll().
  void hideAndRestore()
  {
    PinManager manager(nullptr, nullptr);
    PinWindow* a = manager.pin(picture(50, 50), QRect(0, 0, 50, 50));
    PinWindow* b = manager.pin(picture(50, 50), QRect(60, 0, 50, 50));
    manager.hideAll();
    manager.hideAll();
    QVERIFY(!a->isVisible() && !b->isVisible());
    b->close();
    QTRY_COMPARE(manager.count(), 1);
    manager.restoreAll();
    QVERIFY(a->isVisible());
    // This pin was hidden by itself after the restore, so another restoreAll() has nothing to
    // bring back.
    a->hide();
    manager.restoreAll();
    QVERIFY(!a->isVisible());
    manager.closeAll();
  }

  void requestsAreForwarded()
  {
    PinManager manager(nullptr, nullptr);
    QSignalSpy copy(&manager, &PinManager::copyRequested);
    QSignalSpy edit(&manager, &PinManager::editRequested);
    QList<PinWindow*> cloud;
    // A lambda collects the pin pointers, so the test can check which pin the manager names as the
    // sender and not just that a signal came.
    connect(&manager, &PinManager::cloudRequested, this,
            [&](PinWindow* pin, const QImage&) { cloud << pin; });
    QSignalSpy save(&manager, &PinManager::saveRequested);
    const QImage image = picture(40, 40);
    // The edit request ends with the pin destroyed. QPointer turns null then, where a plain
    // pointer would dangle.
    QPointer<PinWindow> pin = manager.pin(image, QRect(0, 0, 40, 40));
    press(pin, Qt::Key_C);
    press(pin, Qt::Key_S);
    press(pin, Qt::Key_U);
    QCOMPARE(copy.count(), 1);
    QCOMPARE(save.count(), 1);
    QCOMPARE(cloud.count(), 1);
    QCOMPARE(cloud.at(0), pin.data());
    // Copying, saving and uploading leave the pin open; only editing takes it away.
    QVERIFY(pin->isVisible());
    press(pin, Qt::Key_E);
    QCOMPARE(edit.count(), 1);
    QCOMPARE(edit.at(0).at(0).value<QImage>(), image);
    QTRY_VERIFY(pin.isNull());
  }

  // Availability is set before the pin is made and must reach it. The pin's signal is emitted
  // directly, so the test covers the forwarding without opening a menu.
  void extractTextReachesTheShell()
  {
    PinManager manager(nullptr, nullptr);
    manager.setOcrAvailable(true);
    QList<PinWindow*> extract;
    connect(&manager, &PinManager::extractTextRequested, this,
            [&](PinWindow* pin, const QImage&) { extract << pin; });
    PinWindow* pin = manager.pin(picture(40, 40), QRect(0, 0, 40, 40));
    QVERIFY(pin->isOcrAvailable());
    emit pin->extractTextRequested(pin->image());
    QCOMPARE(extract.count(), 1);
    QCOMPARE(extract.at(0), pin);
    manager.closeAll();
  }

  // The picture may take 80 % of the area in each direction: 1536 / 3000 is 0.512 and 832 / 2000
  // is 0.416, and the smaller factor wins, giving 1248 × 832. QRect::center() rounds down to (959,
  // 559), hence the odd-looking corner.
  void largeClipboardPictureFitsTheArea()
  {
    QRect placement;
    const double s =
        PinManager::fitOnArea(QSizeF(3000, 2000), QRect(0, 40, 1920, 1040), &placement);
    QVERIFY(std::abs(s - 0.416) < 1e-9);
    QCOMPARE(placement.size(), QSize(1248, 832));
    QCOMPARE(placement.topLeft(), QPoint(959 - 624, 559 - 416));
  }

  void clipboardIsPinnedCentred()
  {
    PinManager manager(nullptr, nullptr);
    QApplication::clipboard()->clear();
    QCOMPARE(manager.pinClipboard(), nullptr);

    QScreen* screen = QGuiApplication::primaryScreen();
    // The cursor is put on the primary screen first, so that the expected place can be worked out
    // from that screen's free area.
    QCursor::setPos(screen->geometry().center());
    QApplication::clipboard()->setImage(picture(120, 60));
    PinWindow* small = manager.pinClipboard();
    QVERIFY(small);
    QCOMPARE(small->imageGlobalRect().size(), QSize(120, 60));
    const QRect area = screen->availableGeometry();
    QCOMPARE(small->imageGlobalRect().topLeft(),
             QPoint(area.center().x() - 60, area.center().y() - 30));

    // Bigger than the area: shown at 80 %, all pixels kept.
    const QSize big(area.width() * 2, area.height());
    QApplication::clipboard()->setImage(picture(big.width(), big.height()));
    PinWindow* large = manager.pinClipboard();
    QVERIFY(large);
    QCOMPARE(large->image().size(), big);
    QVERIFY(std::abs(large->imageGlobalRect().width() - 0.8 * area.width()) <= 1);
    manager.closeAll();
  }
};

QTEST_MAIN(TestPinManager)
#include "tst_pinmanager.moc"

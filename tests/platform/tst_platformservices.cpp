/*
 * Checks the platform services that can be tested without sending input or reading the screen:
 * permission answers, the factories, cursor shapes, the resize edges of frameless windows and the
 * flags the window controller sets. The tests build their own objects and do not depend on each
 * other's results. The windows are created but not shown, and the checks read their flags and
 * children directly.
 */
#include "platform/factories.h"
#include "platform/iautostart.h"
#include "platform/ielementdetector.h"
#include "platform/iframesource.h"
#include "platform/iglobalhotkey.h"
#include "platform/iinputmonitor.h"
#include "platform/ipermissions.h"
#include "platform/iscreencapturer.h"
#include "platform/isecurestore.h"
#include "platform/iupdater.h"
#include "platform/iwindowcontroller.h"
#include "platform/linux/framelessresizer.h"
#include "platform/linux/linuxpermissions.h"
#include "platform/linux/linuxwindowcontroller.h"
#include "platform/screenutils.h"
#include "testkit/testkit.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

using namespace dravik;
using namespace dravik::platform;

namespace {
// A type for noService to be asked for, which must then give back an empty result.
class FileDialogProviderStandIn {
 public:
  virtual ~FileDialogProviderStandIn() = default;
};
}  // namespace

class TestPlatformServices : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void permissionsAreGrantedAndAnsweredAtOnce();
  void factoriesMakeEveryService();
  void handleCursors_data();
  void handleCursors();
  void frameEdges_data();
  void frameEdges();
  void preparingWindows();
  void activateWithoutWindows();
  void clickThrough();
};

void TestPlatformServices::initTestCase()
{
  // Qt Test runs initTestCase once before the other tests, so this is in effect before any service
  // is made.
  testkit::isolateUserFolders();
}

void TestPlatformServices::permissionsAreGrantedAndAnsweredAtOnce()
{
  LinuxPermissions permissions;
  // Kinds are walked by number, so one numbered above 4 is not covered here.
  for (int k = 0; k <= 4; ++k) {
    const auto kind = PermissionKind(k);
    QVERIFY(!permissions.isApplicable(kind));
    QCOMPARE(permissions.state(kind), PermissionState::Granted);
    int answers = 0;
    // The callback writes to a local of this loop round, which works because request answers
    // before it returns; the count right after the call checks exactly that.
    permissions.request(kind, [&](PermissionState s) {
      QCOMPARE(s, PermissionState::Granted);
      ++answers;
    });
    QCOMPARE(answers, 1);
    // A missing callback must be accepted, and the settings call must return quietly even for a
    // kind that does not apply.
    permissions.request(kind, nullptr);
    permissions.openSystemSettings(kind);
  }
}

void TestPlatformServices::factoriesMakeEveryService()
{
  QVERIFY(createScreenCapturer());
  QVERIFY(createGlobalHotkey());
  QVERIFY(createWindowController());
  QVERIFY(createAutoStart());
  QVERIFY(createElementDetector());
  QVERIFY(createPermissions());
  QVERIFY(createInputMonitor());
  QVERIFY(createFrameSource());
  QVERIFY(createUpdater());
  QVERIFY(createSecureStore());
  QObject parent;
  // With a parent given, the parent deletes the capturer. release() takes it away from the smart
  // pointer, which would otherwise be a second owner.
  IScreenCapturer* child = createScreenCapturer(&parent).release();
  QCOMPARE(child->parent(), &parent);
  QVERIFY(!noService<FileDialogProviderStandIn>());
}

void TestPlatformServices::handleCursors_data()
{
  QTest::addColumn<int>("kind");
  QTest::addColumn<int>("shape");
  QTest::newRow("move") << 0 << int(Qt::SizeAllCursor);
  QTest::newRow("move too") << 1 << int(Qt::SizeAllCursor);
  QTest::newRow("falling diagonal") << 2 << int(Qt::SizeFDiagCursor);
  QTest::newRow("rising diagonal") << 3 << int(Qt::SizeBDiagCursor);
  QTest::newRow("horizontal") << 4 << int(Qt::SizeHorCursor);
  QTest::newRow("vertical") << 5 << int(Qt::SizeVerCursor);
  // 17 lies outside the numbers 0 to 5 above and shows the fallback.
  QTest::newRow("anything else") << 17 << int(Qt::ArrowCursor);
}

void TestPlatformServices::handleCursors()
{
  QFETCH(int, kind);
  QFETCH(int, shape);
  QCOMPARE(int(cursorForHandle(kind).shape()), shape);
}

void TestPlatformServices::frameEdges_data()
{
  QTest::addColumn<QPoint>("pos");
  QTest::addColumn<int>("states");
  QTest::addColumn<int>("edges");
  const int none = Qt::WindowNoState;
  // Positions are inside the 400 × 300 window that frameEdges passes, so (399, 299) is its last
  // pixel.
  QTest::newRow("top-left corner") << QPoint(1, 1) << none << int(Qt::TopEdge | Qt::LeftEdge);
  QTest::newRow("bottom-right corner")
      << QPoint(399, 299) << none << int(Qt::BottomEdge | Qt::RightEdge);
  QTest::newRow("left edge") << QPoint(0, 150) << none << int(Qt::LeftEdge);
  // x = 395 is a few pixels in from the border: the grip is a band, not just the outermost column.
  QTest::newRow("right edge") << QPoint(395, 150) << none << int(Qt::RightEdge);
  QTest::newRow("inside") << QPoint(200, 150) << none << 0;
  // (0, 0) would be the top-left corner of a normal window; the state alone turns the answer to 0.
  QTest::newRow("maximised never resizes") << QPoint(0, 0) << int(Qt::WindowMaximized) << 0;
}

void TestPlatformServices::frameEdges()
{
  QFETCH(QPoint, pos);
  QFETCH(int, states);
  QFETCH(int, edges);
  QCOMPARE(int(FramelessResizer::edgesAt(pos, QSize(400, 300), Qt::WindowStates(states))), edges);
}

void TestPlatformServices::preparingWindows()
{
  LinuxWindowController controller;
  controller.prepareWindow(nullptr, 0);
  QWindow overlay;
  controller.prepareWindow(&overlay, IWindowController::OverlayStyle);
  QVERIFY(overlay.flags() & Qt::WindowStaysOnTopHint);
  // The type is a group of overlapping bits, and Qt::Tool shares bits with Popup and Dialog. It is
  // therefore masked out and compared whole instead of tested as a single flag.
  QCOMPARE(overlay.flags() & Qt::WindowType_Mask, Qt::Tool);
  QWindow card;
  controller.prepareWindow(&card, IWindowController::NoActivateStyle);
  QVERIFY(card.flags() & Qt::WindowDoesNotAcceptFocus);
  QWindow main;
  controller.prepareWindow(&main, IWindowController::FramelessMainStyle);
  // Preparing a window twice must not add a second resizer, as both would then act on the same
  // window.
  controller.prepareWindow(&main, IWindowController::FramelessMainStyle);
  QCOMPARE(main.findChildren<FramelessResizer*>().size(), 1);
  QWindow other;
  const Qt::WindowFlags before = other.flags();
  // A style number the controller does not know must leave the flags as they were.
  controller.prepareWindow(&other, 9);
  QCOMPARE(other.flags(), before);
}

void TestPlatformServices::activateWithoutWindows()
{
  LinuxWindowController controller;
  controller.activateWindow(nullptr);
  QVERIFY(QGuiApplication::focusWindow() == nullptr);
}

void TestPlatformServices::clickThrough()
{
  LinuxWindowController controller;
  QWindow w;
  controller.setClickThrough(&w, true);
  QVERIFY(w.flags() & Qt::WindowTransparentForInput);
  controller.setClickThrough(&w, false);
  QVERIFY(!(w.flags() & Qt::WindowTransparentForInput));
  // A null window is accepted here too, as in prepareWindow and activateWindow.
  controller.setClickThrough(nullptr, true);
}

QTEST_MAIN(TestPlatformServices)
#include "tst_platformservices.moc"

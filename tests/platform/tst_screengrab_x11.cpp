/*
 * Compares captured pixels with pictures the tests put on an X server themselves. ColourWindow
 * shows known colours, grabNow runs one capture and waits for its signal, and pixelAt reads a
 * colour by desktop position. Two tests go a level lower and use X11Grabber directly, to compare
 * its two ways of copying and to watch how it reuses buffers. The last one publishes a root pixmap
 * over its own xcb connection and reads it back through wallpaperImage. A window has to be exposed
 * before a grab, since the pixels come from what the server shows at that moment.
 */
#include "platform/linux/linuxscreencapturer.h"
#include "platform/linux/screenmap.h"
#include "platform/linux/x11grabber.h"
#include "platform/screenutils.h"
#include "testkit/testkit.h"
#include "x11testsupport.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <memory>

using namespace dravik;
using namespace dravik::platform;

namespace {

// Left half red, right half blue; a solid green 16 × 16 pointer with its hotspot in the middle.
class ColourWindow : public QWidget {
 public:
  ColourWindow()
  {
    // Without a window manager in between, nothing moves or decorates the window, so its colours
    // lie exactly where setGeometry puts them.
    setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    QPixmap cursor(16, 16);
    cursor.fill(Qt::green);
    setCursor(QCursor(cursor, 8, 8));
  }

 protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter p(this);
    p.fillRect(QRect(0, 0, width() / 2, height()), QColor(255, 0, 0));
    // The blue part takes the rest of the width, so an odd width leaves no gap: 5 pixels become 2
    // red and 3 blue.
    p.fillRect(QRect(width() / 2, 0, width() - width() / 2, height()), QColor(0, 0, 255));
  }
};

QRgb pixelAt(const CaptureResult& result, const QPoint& global)
{
  for (const CapturedDisplay& d : result.displays) {
    if (d.geometry.contains(global)) {
      // Geometry is in logical units and the image in device pixels. For a display at (1920, 0)
      // with ratio 1.5, the point (2020, 100) becomes (100, 100) and then pixel (150, 150). The
      // mask below drops the alpha byte.
      const QPoint local = ((global - d.geometry.topLeft()) * d.devicePixelRatio);
      return d.image.pixel(local) & 0xffffff;
    }
  }
  // Differs from the colours the tests look for, so a point on no display fails the comparison.
  return 0xdeadbe;
}

CaptureResult grabNow(LinuxScreenCapturer& capturer, bool withCursor)
{
  // The spy is in place before grab, so no signal can be missed. A signal that comes too early, or
  // none within five seconds, gives a default-constructed result.
  QSignalSpy spy(&capturer, &IScreenCapturer::captured);
  CaptureOptions options;
  options.withCursor = withCursor;
  capturer.grab(options);
  // Never emitted from inside grab.
  if (spy.count() != 0) return {};
  if (!spy.wait(5000)) return {};
  return spy.at(0).at(0).value<CaptureResult>();
}

}  // namespace

class TestScreenGrabX11 : public QObject {
  Q_OBJECT

 private slots:
  void knownColoursAndPointer_data();
  void knownColoursAndPointer();
  void everyDisplayInScreenOrder();
  void shmAndPlainPathsAgree();
  void heldGrabsKeepTheirPixels();
  void wallpaperFromRootPixmap();
};

void TestScreenGrabX11::knownColoursAndPointer_data()
{
  QTest::addColumn<QPoint>("windowPos");
  QTest::newRow("first display") << QPoint(100, 100);
  QTest::newRow("second display, when there is one") << QPoint(2000, 300);
}

void TestScreenGrabX11::knownColoursAndPointer()
{
  DRAVIK_REQUIRE_X11();
  QFETCH(QPoint, windowPos);
  const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
  // Tests the far corner of the window: for the second row that is (2400, 500), which a single
  // 1920-pixel-wide monitor does not contain.
  if (!desktop.contains(windowPos + QPoint(400, 200))) QSKIP("the display has no second monitor");
  ColourWindow window;
  window.setGeometry(QRect(windowPos, QSize(400, 200)));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QPoint pointer = windowPos + QPoint(100, 100);
  // testsupport moves the pointer in physical pixels while QCursor::pos answers in logical ones;
  // the wait below confirms that the conversion came out right.
  const QPoint physicalPointer = logicalToPhysical(pointer);
  testsupport::movePointer(physicalPointer.x(), physicalPointer.y());
  QTRY_COMPARE(QCursor::pos(), pointer);
  QTest::qWait(200);

  QPoint hotspot;
  const QImage cursor = cursorImage(&hotspot);
  // Qt scales a pointer pixmap by the screen's ratio; the hotspot stays in the middle.
  QVERIFY(!cursor.isNull());
  QCOMPARE(cursor.width(), cursor.height());
  QCOMPARE(hotspot, QPoint(cursor.width() / 2, cursor.height() / 2));

  LinuxScreenCapturer capturer;
  const CaptureResult plain = grabNow(capturer, false);
  QVERIFY2(plain.ok(), qPrintable(plain.error));
  // The colours meet at x = 200 inside the window, so 20 is red and 380 is blue. The pointer
  // stands at 100, on red, and must not show in this grab.
  QCOMPARE(pixelAt(plain, windowPos + QPoint(20, 20)), QRgb(0xff0000));
  QCOMPARE(pixelAt(plain, windowPos + QPoint(380, 180)), QRgb(0x0000ff));
  QCOMPARE(pixelAt(plain, pointer), QRgb(0xff0000));

  const CaptureResult withCursor = grabNow(capturer, true);
  QVERIFY(withCursor.ok());
  // In device pixels: the hotspot sits on the pointer and the pointer keeps its own size.
  const CapturedDisplay* display = nullptr;
  for (const CapturedDisplay& d : withCursor.displays)
    if (d.geometry.contains(pointer)) display = &d;
  QVERIFY(display);
  const QPoint at = (pointer - display->geometry.topLeft()) * display->devicePixelRatio;
  // Top-left pixel of the drawn pointer. With a 16-pixel pointer, hotspot (8, 8) and at = (200,
  // 200), it covers 192 to 207 both ways. The checks below expect green at both ends and the red
  // of the window one pixel further out, at 191 and 208, which pins down place and size.
  const QPoint corner = at - hotspot;
  auto device = [&](const QPoint& p) { return display->image.pixel(p) & 0xffffff; };
  QCOMPARE(device(at), QRgb(0x00ff00));
  QCOMPARE(device(corner), QRgb(0x00ff00));
  QCOMPARE(device(corner + QPoint(cursor.width() - 1, cursor.height() - 1)), QRgb(0x00ff00));
  QCOMPARE(device(corner - QPoint(1, 1)), QRgb(0xff0000));
  QCOMPARE(device(corner + QPoint(cursor.width(), cursor.height())), QRgb(0xff0000));

  // At a fractional ratio the pointer falls between device pixels (here 151.5, 100.5): the
  // hotspot goes to the nearest one, not the one up and to the left.
  QImage blank(400, 300, QImage::Format_ARGB32_Premultiplied);
  blank.fill(Qt::black);
  // The second argument is the desktop position of the image's top-left corner. It is chosen so
  // that the pointer lies (101, 67) inside, which times 1.5 is (151.5, 100.5) and rounds to (152,
  // 101).
  drawCursorInto(blank, QPointF(pointer) - QPointF(101, 67), 1.5);
  const QPoint rounded = QPoint(152, 101) - hotspot;
  QCOMPARE(blank.pixel(rounded) & 0xffffff, QRgb(0x00ff00));
  QCOMPARE(blank.pixel(rounded - QPoint(1, 1)) & 0xffffff, QRgb(0x000000));
}

void TestScreenGrabX11::everyDisplayInScreenOrder()
{
  DRAVIK_REQUIRE_X11();
  LinuxScreenCapturer capturer;
  const CaptureResult result = grabNow(capturer, false);
  QVERIFY(result.ok());
  const QList<QScreen*> screens = QGuiApplication::screens();
  // The sizes are compared first because the loop indexes both lists with the same i.
  QCOMPARE(result.displays.size(), screens.size());
  for (int i = 0; i < screens.size(); ++i) {
    const CapturedDisplay& d = result.displays.at(i);
    // Ids count from 1 in the order of QGuiApplication::screens().
    QCOMPARE(d.id, i + 1);
    QCOMPARE(d.name, screens.at(i)->name());
    QCOMPARE(d.geometry, screens.at(i)->geometry());
    QCOMPARE(d.primary, screens.at(i) == QGuiApplication::primaryScreen());
    // Images are in device pixels: a 1280 × 720 geometry at ratio 1.5 needs 1920 × 1080.
    QCOMPARE(d.image.size(), d.geometry.size() * d.devicePixelRatio);
    QCOMPARE(d.image.format(), QImage::Format_ARGB32_Premultiplied);
  }
}

void TestScreenGrabX11::shmAndPlainPathsAgree()
{
  DRAVIK_REQUIRE_X11();
  ColourWindow window;
  window.setGeometry(QRect(QPoint(50, 60), QSize(300, 100)));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(100);
  X11Grabber grabber;
  QVERIFY(grabber.isUsable());
  if (!grabber.hasShm()) QSKIP("the X server offers no MIT-SHM");
  const QRect area(0, 0, 640, 480);
  // Both grabs must see the same picture, so nothing on the screen is changed between them.
  const QImage shm = grabber.grab(area);
  grabber.setUseShm(false);
  const QImage plain = grabber.grab(area);
  QVERIFY(!shm.isNull());
  QCOMPARE(testkit::maxChannelDifference(shm, plain), 0);
  // Two equally wrong images would also agree; this ties them to the red of the window, 10 pixels
  // in from its corner at (50, 60).
  QCOMPARE(plain.pixel(60, 70) & 0xffffff, QRgb(0xff0000));
}

// The grabber writes the next grab into the buffer of an earlier one once nothing holds that
// any more: a capture still open must never see its frozen picture change.
void TestScreenGrabX11::heldGrabsKeepTheirPixels()
{
  DRAVIK_REQUIRE_X11();
  // Held by pointer so that the window can go away in mid-test while the first image stays.
  auto window = std::make_unique<ColourWindow>();
  window->setGeometry(QRect(QPoint(50, 60), QSize(300, 100)));
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  QTest::qWait(100);
  X11Grabber grabber;
  QVERIFY(grabber.isUsable());
  // Large enough for the pooled buffers (a few megabytes), as a display is.
  const QRect area(0, 0, 1024, 768);
  QImage held = grabber.grab(area);
  QVERIFY(!held.isNull());
  QCOMPARE(held.pixel(60, 70) & 0xffffff, QRgb(0xff0000));
  // Takes the colours off the screen, so a later grab must differ from the held one at the same
  // pixel.
  window.reset();
  QTest::qWait(200);

  // Runs with shared memory allowed and then without it; the held image must survive both.
  for (bool plain : {false, true}) {
    grabber.setUseShm(!plain);
    QImage next = grabber.grab(area);
    QVERIFY(!next.isNull());
    // constBits() leaves the image data shared, whereas bits() could detach it and give the
    // address of a copy.
    QVERIFY(next.constBits() != held.constBits());
    QVERIFY((next.pixel(60, 70) & 0xffffff) != QRgb(0xff0000));
    QCOMPARE(held.pixel(60, 70) & 0xffffff, QRgb(0xff0000));
    QCOMPARE(held.pixel(60 + 200, 70) & 0xffffff, QRgb(0x0000ff));
    // Once let go, a buffer is written over by the next grab instead of new memory.
    const uchar* freed = next.constBits();
    // Drops the last reference to the buffer. The saved address is merely compared afterwards, not
    // read through.
    next = QImage();
    const QImage again = grabber.grab(area);
    QCOMPARE(again.constBits(), freed);
    QCOMPARE(held.pixel(60, 70) & 0xffffff, QRgb(0xff0000));
  }
}

void TestScreenGrabX11::wallpaperFromRootPixmap()
{
  DRAVIK_REQUIRE_X11();
  // No desktop settings to ask: the root pixmap is the only source.
  QTemporaryDir empty;
  const QByteArray path = qgetenv("PATH");
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  qputenv("PATH", empty.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", empty.path().toLocal8Bit());
  // Runs on every way out of the function, including the early return of a failed check, so later
  // code finds the environment restored.
  const auto restore = qScopeGuard([&] {
    qputenv("PATH", path);
    qputenv("XDG_CONFIG_HOME", config);
  });
  // What desktop setters do: a pixmap with the picture, published on the root window. It spans
  // the whole desktop, a colour per monitor half.
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  // xcb_connect returns a connection object even on failure, so the error has to be asked for.
  QVERIFY(!xcb_connection_has_error(c));
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const int w = screen->width_in_pixels;
  const int h = screen->height_in_pixels;
  const xcb_pixmap_t pixmap = xcb_generate_id(c);
  xcb_create_pixmap(c, screen->root_depth, pixmap, screen->root, uint16_t(w), uint16_t(h));
  const xcb_gcontext_t gc = xcb_generate_id(c);
  uint32_t colour = 0x00336699;
  xcb_create_gc(c, gc, pixmap, XCB_GC_FOREGROUND, &colour);
  const xcb_rectangle_t all{0, 0, uint16_t(w), uint16_t(h)};
  xcb_poly_fill_rectangle(c, pixmap, gc, 1, &all);
  colour = 0x00993366;
  xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &colour);
  // Painted over the first colour from w / 2 to the right edge; w - w / 2 also covers the last
  // column of an odd width.
  const xcb_rectangle_t right{int16_t(w / 2), 0, uint16_t(w - w / 2), uint16_t(h)};
  xcb_poly_fill_rectangle(c, pixmap, gc, 1, &right);
  const char name[] = "_XROOTPMAP_ID";
  // The length leaves out the closing zero of the string, and the 0 before it has the server
  // create the atom if it does not exist yet.
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
  QVERIFY(atom);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, atom->atom, XCB_ATOM_PIXMAP, 32, 1,
                      &pixmap);
  // A round trip: the reply arrives after the server has handled the requests sent before it.
  // Without it the pixmap and the property might not be in place when wallpaperImage looks for
  // them.
  free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

  // 480 asks for that width and 0 for full size. A name that matches no screen gets the whole
  // pixmap.
  const QImage thumb = wallpaperImage(QString(), 480);
  const QImage full = wallpaperImage(QStringLiteral("any screen"), 0);
  // A monitor's wallpaper is its part of the pixmap.
  const QScreen* last = QGuiApplication::screens().last();
  const QImage own = wallpaperImage(last->name(), 0);
  // Cleaned up before the comparisons, because a failed QCOMPARE leaves the function at once and
  // would leave the property on the root window, naming a pixmap that is gone.
  xcb_delete_property(c, screen->root, atom->atom);
  free(atom);
  xcb_free_gc(c, gc);
  xcb_free_pixmap(c, pixmap);
  xcb_disconnect(c);
  // The height follows the desktop's shape in integer arithmetic: 3840 × 1080 gives 480 × 135.
  QCOMPARE(thumb.size(), QSize(480, 480 * h / w));
  QCOMPARE(thumb.pixel(10, 10) & 0xffffff, QRgb(0x336699));
  QCOMPARE(full.size(), QSize(w, h));
  QCOMPARE(own.size(), last->geometry().size() * last->devicePixelRatio());
  // The second colour is certain only for a last monitor that starts in the right half of the
  // desktop.
  if (QGuiApplication::screens().size() >= 2 && last->geometry().left() >= w / 2)
    QCOMPARE(own.pixel(10, 10) & 0xffffff, QRgb(0x993366));
}

DRAVIK_X11_TEST_MAIN(TestScreenGrabX11)
#include "tst_screengrab_x11.moc"

/*
 * Drives the capture overlay widget with simulated mouse, key, wheel and input-method events on a
 * made-up 1000 × 700 display and compares selections, signals, toasts and output images with known
 * values. The helpers at the top paint that desktop, build scrolled views of a long page and stand
 * in for the element detector and the input monitor. A test typically builds its own overlay,
 * selects a region by drag() or selectRegion(), acts, and then reads accessors or a QSignalSpy.
 * The scrolling tests feed frames between startLongCapture() and finishLongCapture(). Tests share
 * no overlay, only process-wide state such as the clipboard and the model directory.
 */
#include "annotation/annotationrender.h"
#include "annotation/markerrectshape.h"
#include "annotation/pathshape.h"
#include "annotation/sequenceshape.h"
#include "annotation/textshape.h"
#include "capture/overlay/captureoverlay.h"
#include "capture/overlay/elementprobe.h"
#include "ocr/ocrengine.h"
#include "ocr/ocrpanel.h"
#include "platform/ielementdetector.h"
#include "platform/iinputmonitor.h"
#include "record/recordpanel.h"
#include "syntheticpage.h"
#include "testkit/clipboardkeeper.h"
#include "testkit/eachlanguage.h"
#include "testkit/ocrstandins.h"
#include "testkit/testkit.h"
#include "toolbars/attributebar.h"
#include "toolbars/panelbutton.h"
#include "toolbars/toolbarconfigdialog.h"
#include "toolbars/toolbarwidget.h"
#include "toolbars/toolguidebubble.h"
#include "ui/kit/outlinedtextedit.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace dravik;
using ui::CaptureOverlay;

namespace {

// A desktop of known pixels: a pale background with a gradient strip, a dark panel holding an
// orange button, and a second flat panel.
QImage syntheticScreen()
{
  // Many expected rectangles in the tests are read off this drawing: the dark panel spans
  // (120,120) to (540,420), the orange button (200,200) to (380,270) and the white panel (640,160)
  // to (900,580). Moving or recolouring a shape here means updating the snapping, colour and
  // text-line tests that name those numbers.
  QImage image(1000, 700, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(236, 238, 242));
  QPainter p(&image);
  QLinearGradient g(0, 0, 1000, 0);
  g.setColorAt(0, QColor(30, 144, 255));
  g.setColorAt(1, QColor(220, 20, 60));
  p.fillRect(QRect(0, 0, 1000, 40), g);
  // The button must stay wholly inside this panel: the wheel test steps from the inner rectangle
  // to the enclosing one, and the probe test moves off the button while still on the panel.
  p.fillRect(QRect(120, 120, 420, 300), QColor(50, 54, 64));
  p.fillRect(QRect(200, 200, 180, 70), QColor(240, 130, 30));
  p.fillRect(QRect(640, 160, 260, 420), QColor(255, 255, 255));
  p.setPen(QColor(20, 20, 20));
  QFont f;
  f.setPixelSize(20);
  p.setFont(f);
  // The point is the text baseline, so the glyphs lie mostly above y = 200. The recognised-line
  // boxes in the tests, such as one starting at y = 182, are placed around that.
  p.drawText(QPoint(660, 200), QStringLiteral("Hello overlay"));
  p.drawText(QPoint(660, 240), QStringLiteral("Second line"));
  // The painter has to let go of the image before the image is returned, as a QImage must not be
  // handed on or destroyed while a painter is still active on it.
  p.end();
  return image;
}

// The geometry starts at (0,0) and has the same size as the image, so one widget unit is one image
// pixel. That is why tests can crop syntheticScreen() with the very numbers they drag in the
// widget. The id 1 is what recording requests must name and what scrolling frames must carry to be
// accepted.
platform::CapturedDisplay display()
{
  platform::CapturedDisplay d;
  d.id = 1;
  d.name = QStringLiteral("test");
  d.geometry = QRect(0, 0, 1000, 700);
  d.image = syntheticScreen();
  return d;
}

// Presses at `from`, walks to `to` in six moves and releases there, so the widget sees a real drag
// and not a jump. The modifiers go with the press and the release only; the moves are sent without
// them.
void drag(QWidget* w, QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
  QTest::mouseMove(w, from);
  QTest::mousePress(w, Qt::LeftButton, mods, from);
  const int steps = 6;
  // Multiplying before dividing makes the last step land exactly on `to`. From (50,500) to
  // (53,550), step 3 adds (9,150) / 6, which rounds to (2,25) and gives (52,525), and step 6 adds
  // the full (3,50).
  for (int i = 1; i <= steps; ++i) QTest::mouseMove(w, from + (to - from) * i / steps);
  QTest::mouseRelease(w, Qt::LeftButton, mods, to);
}

// Answers every query with the same one-element chain: an application whose accessibility
// tree says little, as terminals and canvases do.
class OneElementDetector : public platform::IElementDetector {
 public:
  explicit OneElementDetector(const QRectF& element) : m_element(element) {}
  QList<platform::WindowInfo> windows() override { return {}; }
  bool isAvailable() override { return true; }
  void requestAccess() override {}
  // Both the point and the window are ignored, so the detector never offers anything finer than
  // m_element. A narrower offer seen in a test must therefore have come from the image itself.
  QList<QRectF> elementsAt(const QPointF&, qint64) override { return {m_element}; }

 private:
  QRectF m_element;
};

// The synthetic desktop with a 480-row view of a 2000-row page at `at`, scrolled by a number
// of rows: the screens a scrolling capture sees.
class ScrolledScreens {
 public:
  explicit ScrolledScreens(QPoint at) : m_at(at)
  {
    // With 2000 rows and a 480-row view, the largest scroll that still fills the view is 1520. The
    // tests stay within that; the furthest goes to 1500.
    testing::PageOptions page;
    page.height = 2000;
    m_page = testing::makePage(page);
  }
  QImage screen(int scrollY, int index) const
  {
    // The frame is painted over a fresh desktop, so what lies outside the page view is identical
    // from one scroll position to the next and only the view's own pixels move.
    QImage screen = syntheticScreen();
    QPainter p(&screen);
    p.drawImage(m_at, testing::makeFrame(m_page, testing::FrameLayout(), scrollY, index));
    return screen;
  }
  const QImage& page() const { return m_page; }

 private:
  QPoint m_at;
  QImage m_page;
};

// An input monitor whose wheel notches the test sets before each frame.
class WheelMonitor : public platform::IInputMonitor {
 public:
  // Set to false before the capture starts to play a desktop that refuses to be watched; start()
  // then reports an error and `running` stays false.
  bool starts = true;
  bool running = false;
  // Records waiting for the overlay. start() does not empty this list, so records added before a
  // capture are still in it when the capture begins, and the overlay has to leave them out by
  // itself.
  QList<platform::InputEventRecord> kept;
  // Queues one wheel record per notch, with value 1 for positive counts, which the overlay reports
  // as down, and -1 for negative ones, reported as up. A pointer move follows even when the count
  // is zero, so turn(0) still leaves a record that must not be counted as a wheel notch.
  void turn(int notches)
  {
    for (int i = 0; i < std::abs(notches); ++i) {
      platform::InputEventRecord e;
      e.kind = platform::InputEventRecord::Wheel;
      e.value = notches > 0 ? 1 : -1;
      kept << e;
    }
    platform::InputEventRecord move;  // the pointer's moves are kept too, and are no wheel
    kept << move;
  }
  // A button pressed or let go, or a key pressed.
  void hand(platform::InputEventRecord::Kind kind, int qtKey = 0)
  {
    platform::InputEventRecord e;
    e.kind = kind;
    // The button number is set for key records too; those are told apart by `kind`, and qtKey
    // stays 0 for the button records the tests make.
    e.button = 1;
    e.qtKey = qtKey;
    kept << e;
  }
  bool hasPermission() override { return true; }
  void requestPermission() override {}
  bool start(QString* error) override
  {
    // Follows `starts`, so a refused start leaves the monitor idle. The error text is written only
    // when the caller passed somewhere to put it.
    running = starts;
    if (!starts && error) *error = QStringLiteral("refused");
    return starts;
  }
  QList<platform::InputEventRecord> stop() override
  {
    running = false;
    // Hands over what is left and empties the list in one step, just as takeKept() does, so no
    // record can be delivered twice.
    return std::exchange(kept, {});
  }
  QList<platform::InputEventRecord> takeKept() override { return std::exchange(kept, {}); }
  bool isRunning() const override { return running; }
};

// Pixels of exactly this colour in the image, outside `away`.
int pixelsOf(const QImage& image, QColor colour, const QRect& away, QPoint* first = nullptr)
{
  int n = 0;
  // The comparison is with QColor::rgba(), which is not premultiplied, so the image is brought to
  // the plain ARGB layout first. Later pixel reads then compare like with like.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x)
      if (!away.contains(x, y) && argb.pixel(x, y) == colour.rgba()) {
        if (n++ == 0 && first) *first = QPoint(x, y);
      }
  return n;
}

void saveShot(QWidget* w, const QString& name)
{
  // Screenshots are an aid for looking at the result by eye: unless the variable names a folder,
  // the call returns at once and the test runs the same without it. The folder is created when
  // needed.
  const QString dir = qEnvironmentVariable("DRAVIK_OVERLAY_SHOTS");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace

// Qt Test calls the private slots one after the other, and a slot with a twin ending in _data runs
// once for each row of that twin. The members declared above the slots are plain helpers and are
// not run as tests. Each test makes its overlays itself, so selection, tool and shapes never carry
// over from one test to the next.
class TstCaptureOverlay : public QObject {
  Q_OBJECT

  // Selects the white panel of the synthetic screen and hands the overlay a recognised line.
  static ui::OcrAnswer recogniseHelloInThePanel(CaptureOverlay* o)
  {
    // The line box given below is relative to this selection, at scale 1: (18,22) inside a region
    // at (640,160) is (658,182) on the overlay, which covers the painted "Hello overlay". The
    // answer is returned so that a test can hand in the same one again later.
    o->selectRegion(QRectF(640, 160, 260, 420));
    ui::OcrAnswer answer;
    answer.ok = true;
    answer.lines = {{QRect(18, 22, 140, 24), QStringLiteral("Hello overlay")}};
    o->applyOcrResult(o->selection(), 1.0, answer);
    return answer;
  }

  // Shows an overlay on the synthetic display and waits until the window system has exposed it.
  // QVERIFY cannot be used in a function that returns a value, so a failure is passed on as null,
  // and callers check the pointer before using it.
  std::unique_ptr<CaptureOverlay> make(const SettingsConfig& settings = SettingsConfig::defaults())
  {
    auto o = std::make_unique<CaptureOverlay>(display(), settings, nullptr);
    o->show();
    if (!QTest::qWaitForWindowExposed(o.get())) return nullptr;
    return o;
  }

 private slots:
  // Runs once before the first test, so no overlay is built before the user folders have been
  // redirected.
  void initTestCase() { testkit::isolateUserFolders(); }

  void dragSelectAndCopyCarriesTheSelectedPixels()
  {
    auto o = make();
    QVERIFY(o);
    QSignalSpy started(o.get(), &CaptureOverlay::selectionStarted);
    QSignalSpy copied(o.get(), &CaptureOverlay::copyRequested);
    drag(o.get(), QPoint(100, 100), QPoint(400, 300));
    // The size is the distance between the two points, 400 - 100 by 300 - 100, without the extra
    // pixel that an inclusive QRect built from two corners would add.
    QCOMPARE(o->selection(), QRectF(100, 100, 300, 200));
    // The drag sends six moves, yet the start of a selection is announced once.
    QCOMPARE(started.size(), 1);
    QVERIFY(o->toolbar()->isVisible());
    // Nothing drawn yet: neither undo nor redo is on offer.
    QVERIFY(!o->toolbar()->buttonFor(ToolUndo)->isEnabled());
    QVERIFY(!o->toolbar()->buttonFor(ToolRedo)->isEnabled());
    saveShot(o.get(), QStringLiteral("selected"));
    QTest::keyClick(o.get(), Qt::Key_Return);
    QCOMPARE(copied.size(), 1);
    // The image travels as the signal's first argument. A difference of 0 against the crop shows
    // that dimming, frame and handles drawn on screen do not get into the output.
    const QImage out = copied.first().at(0).value<QImage>();
    QCOMPARE(out.size(), QSize(300, 200));
    QCOMPARE(testkit::maxChannelDifference(out, syntheticScreen().copy(100, 100, 300, 200)), 0);
  }

  void tinyDragIsAClickAndRightButtonResets()
  {
    auto o = make();
    QVERIFY(o);
    QTest::mouseMove(o.get(), QPoint(50, 500));
    // Read before the press, since this offer is what the click has to take. The test compares
    // with whatever is offered at (50,500) and does not depend on its size.
    const QRectF offered = o->snapTarget();
    // A 3-wide drag is a click: no sliver is left, the offered rectangle is taken instead.
    drag(o.get(), QPoint(50, 500), QPoint(53, 550));
    QCOMPARE(o->selection(), offered);
    o->selectRegion(QRectF(10, 10, 100, 100));
    QSignalSpy close(o.get(), &CaptureOverlay::closeRequested);
    QTest::mouseClick(o.get(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    // Right clicks go in two stages: with a selection the first one only clears it and asks for
    // nothing, and the next, with nothing selected, asks to close.
    QVERIFY(o->selection().isEmpty());
    QCOMPARE(close.size(), 0);
    QTest::mouseClick(o.get(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(close.size(), 1);
  }

  void snapsToWindowUnderPointerAndClickTakesIt()
  {
    auto o = make();
    QVERIFY(o);
    platform::WindowInfo w;
    w.pid = 42;
    w.rect = QRectF(600, 120, 340, 500);
    w.title = QStringLiteral("Notes");
    // Without a probe no element inside the window can be looked up, so the candidates are the
    // window itself and whatever the image shows.
    o->setWindows({w}, nullptr);
    // This point is in the window but outside the white panel, which begins at (640,160). Inside
    // the panel the smaller image rectangle could be offered instead of the window.
    QTest::mouseMove(o.get(), QPoint(610, 130));
    QCOMPARE(o->snapTarget(), QRectF(600, 120, 340, 500));
    saveShot(o.get(), QStringLiteral("snapped-window"));
    QSignalSpy started(o.get(), &CaptureOverlay::selectionStarted);
    QTest::mouseClick(o.get(), Qt::LeftButton, Qt::NoModifier, QPoint(610, 130));
    QCOMPARE(o->selection(), QRectF(600, 120, 340, 500));
    QVERIFY(!started.isEmpty());
    // The taken rectangle stays tied to its window, so the title can still be asked for after the
    // click.
    QCOMPARE(o->windowForSelection()->title, QStringLiteral("Notes"));
  }

  // Covers both orders in which the pointer position and the window list can become known. In
  // either one a click without a prior move has to take the window, so the offer must be worked
  // out again when the list arrives, and at the press if it was not worked out before.
  void clickWithoutMovingTakesTheWindowUnderTheRestingPointer()
  {
    platform::WindowInfo w;
    w.pid = 42;
    w.rect = QRectF(600, 120, 340, 500);
    w.title = QStringLiteral("Notes");
    // The window list arrives after the overlay is on screen, the pointer resting on the window.
    auto o = make();
    QVERIFY(o);
    o->setPointerPosition(QPoint(610, 130));
    o->setWindows({w}, nullptr);
    QCOMPARE(o->snapTarget(), w.rect);
    QTest::mouseClick(o.get(), Qt::LeftButton, Qt::NoModifier, QPoint(610, 130));
    QCOMPARE(o->selection(), w.rect);
    // The list known before the pointer was: the click alone still takes the window. Sent
    // straight to the widget, as the window system would not add a move before a press where
    // the pointer already rests.
    o = make();
    QVERIFY(o);
    o->setWindows({w}, nullptr);
    const QPointF at(610, 130);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // For a release the set of held buttons no longer contains the button let go, hence NoButton
      // there, as with real events.
      QMouseEvent click(type, at, o->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(o.get(), &click);
    }
    QCOMPARE(o->selection(), w.rect);
  }

  // The window and its only accessible element are the same rectangle, 10 px larger than the dark
  // panel on all sides. The detector can therefore offer nothing smaller, and the finer boxes must
  // come from the image even after the detector's answer is in.
  void imageBoxesFollowThePointerInsideACoarseElement()
  {
    auto o = make();
    QVERIFY(o);
    platform::WindowInfo w;
    w.pid = 42;
    w.rect = QRectF(110, 110, 440, 320);
    OneElementDetector detector(w.rect);
    ui::ElementProbe probe(&detector);
    o->setWindows({w}, &probe);
    // Edges found in pixels may be off by a little, so the four sides are compared with a
    // tolerance of 2 px.
    auto near = [](const QRectF& a, const QRectF& b) {
      return std::abs(a.left() - b.left()) <= 2 && std::abs(a.top() - b.top()) <= 2 &&
             std::abs(a.right() - b.right()) <= 2 && std::abs(a.bottom() - b.bottom()) <= 2;
    };
    // Inside the orange button. The probe answers later, which is why the offer is polled and not
    // compared once.
    QTest::mouseMove(o.get(), QPoint(250, 230));
    QTRY_VERIFY2(near(o->snapTarget(), QRectF(200, 200, 180, 70)),
                 qPrintable(QDebug::toString(o->snapTarget())));
    QTest::qWait(100);  // the probe's answer for this point is in
    // Off the orange button, still inside the same element: the offer follows the pointer.
    for (int x = 250; x >= 150; x -= 20) QTest::mouseMove(o.get(), QPoint(x, 160));
    QTRY_VERIFY2(!near(o->snapTarget(), QRectF(200, 200, 180, 70)) &&
                     o->snapTarget().contains(QPointF(150, 160)),
                 qPrintable(QDebug::toString(o->snapTarget())));
    // The overlay was given a pointer to the probe, and the probe one to the detector. Locals are
    // destroyed in reverse order, which would end the probe before the overlay, so the overlay is
    // dropped first and the probe is shut down after it.
    o.reset();
    probe.shutDown();
  }

  void snapsToDetectedImageEdgesAndWheelSteps()
  {
    auto o = make();
    QVERIFY(o);
    QTest::mouseMove(o.get(), QPoint(250, 230));
    auto near = [](const QRectF& a, const QRectF& b) {
      return std::abs(a.left() - b.left()) <= 2 && std::abs(a.top() - b.top()) <= 2 &&
             std::abs(a.right() - b.right()) <= 2 && std::abs(a.bottom() - b.bottom()) <= 2;
    };
    // No window list was set, so this offer comes from the image alone and is there right after
    // the move, without polling.
    QVERIFY2(near(o->snapTarget(), QRectF(200, 200, 180, 70)),
             qPrintable(QDebug::toString(o->snapTarget())));
    saveShot(o.get(), QStringLiteral("snapped-image"));
    // One wheel notch away from the user offers the enclosing panel.
    QWheelEvent wheel(QPointF(250, 230), o->mapToGlobal(QPointF(250, 230)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(o.get(), &wheel);
    QTRY_VERIFY2(near(o->snapTarget(), QRectF(120, 120, 420, 300)),
                 qPrintable(QDebug::toString(o->snapTarget())));
    // The click takes the rectangle the wheel stepped to. If the offer were worked out afresh at
    // the press, the smaller button would be selected instead.
    QTest::mouseClick(o.get(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 230));
    QVERIFY(near(o->selection(), QRectF(120, 120, 420, 300)));
  }

  void autoDetectOffMeansNoSnapping()
  {
    SettingsConfig s = SettingsConfig::defaults();
    s.autoDetectWindow = false;
    auto o = make(s);
    QVERIFY(o);
    // The same point snaps to the orange button when detection is on, so the null offer is due to
    // the setting. With nothing offered, a click selects nothing.
    QTest::mouseMove(o.get(), QPoint(250, 230));
    QVERIFY(o->snapTarget().isNull());
    QTest::mouseClick(o.get(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 230));
    QVERIFY(o->selection().isEmpty());
  }

  void keyboardNudgesAndResizes_data()
  {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QRectF>("expected");
    // The rows start from (100,100) with size 200 × 100. Plain arrows shift the rectangle and
    // Shift makes the step ten, while Ctrl keeps the top-left corner and moves the right or bottom
    // edge: Ctrl+Right gives width 201, Ctrl+Up height 99.
    QTest::newRow("right moves one")
        << int(Qt::Key_Right) << int(Qt::NoModifier) << QRectF(101, 100, 200, 100);
    QTest::newRow("shift+up moves ten")
        << int(Qt::Key_Up) << int(Qt::ShiftModifier) << QRectF(100, 90, 200, 100);
    QTest::newRow("ctrl+right widens")
        << int(Qt::Key_Right) << int(Qt::ControlModifier) << QRectF(100, 100, 201, 100);
    QTest::newRow("ctrl+up shortens")
        << int(Qt::Key_Up) << int(Qt::ControlModifier) << QRectF(100, 100, 200, 99);
  }
  void keyboardNudgesAndResizes()
  {
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(QRectF, expected);
    auto o = make();
    QVERIFY(o);
    o->selectRegion(QRectF(100, 100, 200, 100));
    QTest::keyClick(o.get(), Qt::Key(key), Qt::KeyboardModifiers(mods));
    QCOMPARE(o->selection(), expected);
  }

  void nudgingStopsAtTheEdge()
  {
    auto o = make();
    QVERIFY(o);
    o->selectRegion(QRectF(0, 0, 200, 100));
    // Asks for ten pixels to the left of x = 0. The rectangle has to stay as it is: neither pushed
    // off the display nor made narrower.
    QTest::keyClick(o.get(), Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(o->selection(), QRectF(0, 0, 200, 100));
  }

  void moveAndResizeByMouse()
  {
    auto o = make();
    QVERIFY(o);
    o->selectRegion(QRectF(100, 100, 300, 200));
    // The drag is 700 right and 50 down. That would put the left edge at 800 and the right one at
    // 1100, so x is held at 1000 - 300 = 700, while y moves freely to 150.
    drag(o.get(), QPoint(250, 200), QPoint(950, 250));  // move against the right edge
    QCOMPARE(o->selection(), QRectF(700, 150, 300, 200));
    // The opposite corner, (1000,350), stays fixed while the handle moves by (-50,-50), so the
    // size grows from 300 × 200 to 350 × 250.
    drag(o.get(), QPoint(700, 150), QPoint(650, 100));  // top-left handle
    QCOMPARE(o->selection(), QRectF(650, 100, 350, 250));
  }

  void annotatedOutputsMatchTheRenderer_data()
  {
    QTest::addColumn<int>("tool");
    QTest::newRow("rectangle") << int(ToolRect);
    QTest::newRow("ellipse") << int(ToolCircle);
    QTest::newRow("line") << int(ToolLine);
    QTest::newRow("arrow") << int(ToolArrow);
    QTest::newRow("pen") << int(ToolPen);
    QTest::newRow("marker") << int(ToolMarker);
    QTest::newRow("mosaic") << int(ToolMosaic);
    QTest::newRow("badge") << int(ToolSequence);
    QTest::newRow("spotlight") << int(ToolSpotlight);
  }
  // Draws one shape with the row's tool and checks that copy, save, pin and cloud all hand out the
  // picture renderAnnotatedCrop() makes from the same shapes. Saved and pinned images are thereby
  // held to the same pixels as copied ones.
  void annotatedOutputsMatchTheRenderer()
  {
    QFETCH(int, tool);
    auto o = make();
    QVERIFY(o);
    o->selectRegion(QRectF(100, 100, 500, 350));
    o->setTool(ToolType(tool));
    // The same drag serves every row and leaves exactly one shape, also for the badge, which needs
    // no more than a press.
    drag(o.get(), QPoint(180, 180), QPoint(400, 330));
    QCOMPARE(o->editor().shapes().size(), size_t(1));
    saveShot(o.get(), QStringLiteral("annotating-%1").arg(tool));

    QSignalSpy copied(o.get(), &CaptureOverlay::copyRequested);
    QSignalSpy saved(o.get(), &CaptureOverlay::saveRequested);
    QSignalSpy pinned(o.get(), &CaptureOverlay::pinRequested);
    QSignalSpy cloud(o.get(), &CaptureOverlay::cloudRequested);
    // Rendered once, before the four actions, so an action that altered the shapes or the
    // selection would show up as a difference in the ones after it.
    const QImage expected = renderAnnotatedCrop(syntheticScreen(), o->selection(), &o->editor());
    // Guards against an empty success: if the renderer drew nothing, the later comparisons would
    // pass without an annotation in any of the images.
    QVERIFY(testkit::maxChannelDifference(expected, syntheticScreen().copy(100, 100, 500, 350)) >
            0);
    o->toolbar()->buttonFor(ToolCopy)->click();
    o->toolbar()->buttonFor(ToolSave)->click();
    o->toolbar()->buttonFor(ToolPin)->click();
    o->cloudAction();
    QCOMPARE(copied.size(), 1);
    QCOMPARE(saved.size(), 1);
    QCOMPARE(pinned.size(), 1);
    QCOMPARE(cloud.size(), 1);
    QCOMPARE(testkit::maxChannelDifference(copied.first().at(0).value<QImage>(), expected), 0);
    QCOMPARE(testkit::maxChannelDifference(saved.first().at(0).value<QImage>(), expected), 0);
    QCOMPARE(testkit::maxChannelDifference(pinned.first().at(0).value<QImage>(), expected), 0);
    // A pin also carries where the region was on the display, as a whole-pixel rectangle.
    QCOMPARE(pinned.first().at(1).toRect(), QRect(100, 100, 500, 350));
    QCOMPARE(testkit::maxChannelDifference(cloud.first().at(0).value<QImage>(), expected), 0);

    // Undo by key removes the shape; the output is the plain crop again.
    QTest::keyClick(o.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(o->editor().shapes().size(), size_t(0));
    QCOMPARE(testkit::maxChannelDifference(o->outputImage(),
                                           syntheticScreen().copy(100, 100, 500, 350)),
             0);
  }

  void toolGuideShowsOnceForCollapsedTools()
  {
    auto o = make();
    QVERIFY(o);
    o->selectRegion(QRectF(100, 100, 300, 200));
    // The bubble is about collapsed tools, so with a layout that hides none it must not appear,
    // and the rest of the test has nothing to check.
    if (!o->toolbar()->hasHiddenItems()) {
      QVERIFY(!o->toolGuide()->isVisible());
      return;
    }
    QVERIFY(o->toolGuide()->isVisible());
    QVERIFY(o->toolGuide()->text().endsWith(QStringLiteral("收在这里，点箭头展开，还可自行配置")));
    saveShot(o.get(), QStringLiteral("tool-guide"));
    // A right click takes the selection and the tool bar away, and the bubble with them.
    QTest::mouseClick(o.get(), Qt::RightButton, Qt::NoModifier, QPoint(200, 200));
    QVERIFY(!o->toolGuide()->isVisible());
    o->selectRegion(QRectF(100, 100, 300, 200));
    QVERIFY(o->toolGuide()->isVisible());
    QSignalSpy dismissed(o.get(), &CaptureOverlay::toolGuideDismissed);
    // Emitted as the bubble itself would do it. The overlay has to pass the news on once and
    // remember it, since the new selection below would otherwise bring the bubble back, as the one
    // before it did.
    emit o->toolGuide()->dismissed();
    QCOMPARE(dismissed.size(), 1);
    o->selectRegion(QRectF(120, 100, 300, 200));
    QVERIFY(!o->toolGuide()->isVisible());
  }

  // The bars never hide what the user reads: the guide bubble stays off the attribute bar, and
  // a tool bar placed above the selection stays off its size label.
  void barsLeaveTheSizeLabelAndAttributeBarVisible_data()
  {
    QTest::addColumn<QRectF>("selection");
    // This selection ends at y = 300 and leaves 400 px below it for the bars. The other two end at
    // 660 and 680, leaving 40 and 20 px, so the bars have to go above, where the size label is.
    QTest::newRow("bars below") << QRectF(100, 100, 300, 200);
    QTest::newRow("bars above, narrow selection") << QRectF(300, 420, 120, 240);
    QTest::newRow("bars above, wide selection") << QRectF(100, 380, 700, 300);
  }
  void barsLeaveTheSizeLabelAndAttributeBarVisible()
  {
    QFETCH(QRectF, selection);
    auto o = make();
    QVERIFY(o);
    o->selectRegion(selection);
    // Choosing a drawing tool brings up the attribute bar. Both bars have to be laid out before
    // the overlaps mean anything.
    o->setTool(ToolRect);
    QVERIFY(o->toolbar()->isVisible());
    QVERIFY(o->attributeBar()->isVisible());
    saveShot(o.get(), QStringLiteral("bars-") + QTest::currentDataTag());
    const QRectF label = o->sizeLabelRect();
    QVERIFY(!QRectF(o->toolbar()->geometry()).intersects(label));
    QVERIFY(!QRectF(o->attributeBar()->geometry()).intersects(label));
    // Whether the bubble appears depends on the tool bar having collapsed tools, so its position
    // is checked only when it is there.
    if (o->toolGuide()->isVisible()) {
      QVERIFY(!o->toolGuide()->geometry().intersects(o->attributeBar()->geometry()));
      QVERIFY(!o->toolGuide()->geometry().intersects(o->toolbar()->geometry()));
    }
  }

  // The tool-bar layout dialog covers the overlay; a change made in it re-lays the bars out,
  // and they must not come up through it.
  void toolbarLayoutDialogStaysOnTop()
  {
    auto o = make();
    QVERIFY(o);
    o->selectRegion(QRectF(100, 100, 300, 200));
    // Sent as the tool bar would send it; the overlay answers by creating the dialog as one of its
    // own descendants, which is where findChild() looks for it.
    emit o->toolbar()->configRequested();
    auto* dialog = o->findChild<ui::ToolbarConfigDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    emit dialog->configChanged(QString());
    QVERIFY(o->toolbar()->isVisible());
    // Qt stacks sibling widgets in the order of the parent's child list, later ones on top, and
    // raise() moves a widget to its end. Comparing indexes therefore tells which widget covers the
    // other.
    const QObjectList& children = o->children();
    QVERIFY(children.indexOf(dialog) > children.indexOf(o->toolbar()));
    QVERIFY(children.indexOf(dialog) > children.indexOf(o->attributeBar()));
  }

  void textToolTypesInPlace()
  {
    auto o = make();
    QVERIFY(o);
    o->selectRegion(QRectF(100, 100, 500, 350));
    o->setTool(ToolText);
    QTest::mouseClick(o.get(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QTRY_VERIFY(o->inlineField()->isVisible());
    QTest::keyClicks(o->inlineField(), QStringLiteral("Hi"));
    saveShot(o.get(), QStringLiteral("text-editing"));
    // Escape in the field ends the typing but keeps the text: one shape is left, and it is drawn
    // into the output.
    QTest::keyClick(o->inlineField(), Qt::Key_Escape);
    QVERIFY(!o->inlineField()->isVisible());
    QCOMPARE(o->editor().shapes().size(), size_t(1));
    const QImage expected = renderAnnotatedCrop(syntheticScreen(), o->selection(), &o->editor());
    QCOMPARE(testkit::maxChannelDifference(o->outputImage(), expected), 0);
    QVERIFY(testkit::maxChannelDifference(expected, syntheticScreen().copy(100, 100, 500, 350)) >
            0);
  }

  // Opens a new text at `at` and returns its shape, or null if no field came up. The editor keeps
  // ownership, and undo rebuilds the shapes, so the pointer must not be used after an undo.
  TextShape* startText(CaptureOverlay* o, QPoint at = QPoint(200, 200))
  {
    o->selectRegion(QRectF(100, 100, 500, 350));
    o->setTool(ToolText);
    QTest::mouseClick(o, Qt::LeftButton, Qt::NoModifier, at);
    // The newest shape is the last one in the list, so back() is the text just started. The
    // emptiness check must come before it, as back() on an empty list is undefined.
    if (!o->inlineField()->isVisible() || o->editor().shapes().empty()) return nullptr;
    return dynamic_cast<TextShape*>(o->editor().shapes().back().get());
  }

  void textFieldGrowsWithLinesAndCommitsOnCtrlEnter()
  {
    auto o = make();
    QVERIFY(o);
    TextShape* t = startText(o.get());
    QVERIFY(t);
    QVERIFY(t->editing);
    QTest::keyClicks(o->inlineField(), QStringLiteral("ab"));
    const int oneLine = o->inlineField()->height();
    // Return alone adds a line here, and only Ctrl+Return commits. The badge caption below behaves
    // differently: there Return ends the edit.
    QTest::keyClick(o->inlineField(), Qt::Key_Return);
    QTest::keyClicks(o->inlineField(), QStringLiteral("c"));
    QVERIFY(o->inlineField()->isVisible());
    QCOMPARE(t->text, QStringLiteral("ab\nc"));
    const double lineHeight = t->fontSize * 1.2;
    // The field is as tall as its lines, rounded up, plus 2 px. At a font size of 28 a line is
    // 33.6 high, so one line gives 34 + 2 = 36 and two give 68 + 2 = 70, not twice the height of
    // one.
    QCOMPARE(o->inlineField()->height(), int(std::ceil(2 * lineHeight)) + 2);
    QCOMPARE(oneLine, int(std::ceil(lineHeight)) + 2);
    QCOMPARE(o->inlineField()->x(), int(std::trunc(t->x + t->padX)));
    QCOMPARE(o->inlineField()->y(), int(std::trunc(t->y + t->padY)));

    QTest::keyClick(o->inlineField(), Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(!o->inlineField()->isVisible());
    QVERIFY(!t->editing);
    // The shape read here is the one edited before: a commit closes the field and leaves the same
    // object in the editor, so `t` is still valid.
    QCOMPARE(t->text, QStringLiteral("ab\nc"));
    QVERIFY(!t->selected);
  }

  void inputMethodCompositionWidensTheTextOnlyWhileComposing()
  {
    auto o = make();
    QVERIFY(o);
    TextShape* t = startText(o.get());
    QVERIFY(t);
    QTest::keyClicks(o->inlineField(), QStringLiteral("a"));
    // The width with just "a" typed. It serves below as the least width the box may fall back to
    // once the composition is over.
    const double narrow = t->w;
    const QString composing = QStringLiteral("zhongwenshurufa");
    // A pre-edit string is shown in the field but is not yet part of its text. The box must make
    // room for it all the same, or the letters being composed would run past its edge.
    QInputMethodEvent pre(composing, {});
    QApplication::sendEvent(o->inlineField(), &pre);
    QCOMPARE(o->inlineField()->preeditText(), composing);
    const QFontMetricsF fm(t->font());
    const double composingWidth = fm.horizontalAdvance(QStringLiteral("a") + composing);
    QVERIFY(t->w > narrow);
    // The advance is the width of the letters alone; the box has padX on both sides as well.
    QVERIFY(t->w >= composingWidth + 2 * t->padX);
    QVERIFY(o->inlineField()->width() >= int(composingWidth));

    // The composition ends in two characters: the box is as wide as they need, no wider.
    QInputMethodEvent done;
    done.setCommitString(QStringLiteral("中文"));
    QApplication::sendEvent(o->inlineField(), &done);
    QCOMPARE(t->text, QStringLiteral("a中文"));
    // The width is the larger of what was there before the composition and what the committed text
    // needs, so it neither keeps the composing width nor shrinks below the earlier one.
    QCOMPARE(t->w, std::max(narrow, t->contentWidth()));
    QVERIFY(t->w < composingWidth + 2 * t->padX);

    // Committing in the middle of a composition also gives the saved width back.
    QInputMethodEvent again(composing, {});
    QApplication::sendEvent(o->inlineField(), &again);
    QVERIFY(t->w >= composingWidth + 2 * t->padX);
    // Ends the edit while letters are still being composed. They are dropped and not committed, so
    // the text stays as it was and the extra width has to go with them.
    QTest::keyClick(o->inlineField(), Qt::Key_Escape);
    QCOMPARE(t->text, QStringLiteral("a中文"));
    QVERIFY(t->w < composingWidth + 2 * t->padX);
  }

  void borderTextGetsItsOutlineInTheField_data()
  {
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<double>("outline");
    QTest::newRow("standard") << int(TextStandard) << 28.0 << 0.0;
    QTest::newRow("border, small font") << int(TextBorder) << 28.0 << 3.0;
    // 7.2 is 0.09 × 80, whereas the same factor on 28 would give 2.52 and the row before expects
    // 3: the small font is there to show that the outline does not simply shrink with the text.
    QTest::newRow("border, large font") << int(TextBorder) << 80.0 << 7.2;
  }
  void borderTextGetsItsOutlineInTheField()
  {
    QFETCH(int, style);
    QFETCH(double, fontSize);
    QFETCH(double, outline);
    auto o = make();
    QVERIFY(o);
    TextShape* t = startText(o.get());
    QVERIFY(t);
    QTest::keyClicks(o->inlineField(), QStringLiteral("Hi"));
    // Style and size are written directly to the shape, which the field does not notice by itself.
    // The "!" typed next is what makes it take them over, so the order matters.
    t->textStyle = TextStyle(style);
    t->fontSize = fontSize;
    QTest::keyClicks(o->inlineField(), QStringLiteral("!"));
    QCOMPARE(o->inlineField()->outlineWidth(), outline);
    const int m = o->inlineField()->outlineMargin();
    // The outline is centred on the glyph edge, so half of it reaches outward, plus one spare
    // pixel: 3 gives 2 + 1 = 3, 7.2 gives 4 + 1 = 5, and no outline gives no margin.
    QCOMPARE(m, outline > 0 ? int(std::ceil(outline / 2)) + 1 : 0);
    // The field is moved left by the margin it adds inside, so the letters themselves do not shift
    // when an outline is turned on.
    QCOMPARE(o->inlineField()->x(), int(std::trunc(t->x + t->padX)) - m);
    // The margin counts at top and bottom. For the large font that is 96 + 10 + 2 = 108, for the
    // small outlined one 34 + 6 + 2 = 42.
    QCOMPARE(o->inlineField()->height(), int(std::ceil(fontSize * 1.2)) + 2 * m + 2);
    QCOMPARE(o->inlineField()->font().pixelSize(), int(fontSize));
    saveShot(o.get(), QStringLiteral("text-editing-%1").arg(QTest::currentDataTag()));
  }

  // Three ways an edit can end other than by a plain commit, each with an overlay of its own so
  // that shapes and undo steps of one case cannot reach the next.
  void textEditEndings()
  {
    // Spaces only: the text goes away on commit.
    {
      auto o = make();
      QVERIFY(o);
      QVERIFY(startText(o.get()));
      QTest::keyClicks(o->inlineField(), QStringLiteral("   "));
      QTest::keyClick(o->inlineField(), Qt::Key_Escape);
      QVERIFY(o->editor().shapes().empty());
    }
    // Undo while typing closes the field without writing into the reloaded document.
    {
      auto o = make();
      QVERIFY(o);
      QVERIFY(startText(o.get()));
      QTest::keyClicks(o->inlineField(), QStringLiteral("first"));
      QTest::keyClick(o->inlineField(), Qt::Key_Escape);
      TextShape* t = startText(o.get(), QPoint(300, 350));
      QVERIFY(t);
      QTest::keyClicks(o->inlineField(), QStringLiteral("second"));
      // `t` is not touched from here on, because undo replaces the shapes. The loop looks at
      // whatever is in the editor now and requires that no text is left in editing state or holds
      // the abandoned words.
      o->undoRedo(true);
      QVERIFY(!o->inlineField()->isVisible());
      for (const auto& shape : o->editor().shapes()) {
        const auto* text = dynamic_cast<const TextShape*>(shape.get());
        QVERIFY(text);
        QVERIFY(!text->editing);
        QVERIFY(!text->text.contains(QStringLiteral("second")));
      }
    }
    // A press on a handle of the edited text commits it and drags that handle, still selected.
    {
      auto o = make();
      QVERIFY(o);
      TextShape* t = startText(o.get());
      QVERIFY(t);
      QTest::keyClicks(o->inlineField(), QStringLiteral("handle"));
      const QList<QPointF> handles = t->handles();
      QVERIFY(!handles.isEmpty());
      // The handle is hit 3 px off its centre, so the press also covers the tolerance round it.
      const QPoint h = handles.front().toPoint() + QPoint(3, 3);
      // The press goes to the overlay and not to the field. The commit has to come first and must
      // not deselect the text, or there would be no handle left to take hold of.
      QTest::mousePress(o.get(), Qt::LeftButton, Qt::NoModifier, h);
      QVERIFY(!o->inlineField()->isVisible());
      QCOMPARE(t->text, QStringLiteral("handle"));
      QVERIFY(t->selected);
      QTest::mouseRelease(o.get(), Qt::LeftButton, Qt::NoModifier, h);
    }
  }

  void badgeCaptionIsTypedInPlace_data()
  {
    QTest::addColumn<QString>("commitKey");
    QTest::newRow("return commits") << QStringLiteral("return");
    QTest::newRow("enter commits") << QStringLiteral("enter");
    QTest::newRow("escape keeps the typed caption") << QStringLiteral("escape");
  }
  // Places a badge, opens its caption with the A key, types and pastes, and ends with the row's
  // key. The three keys must give the same result, Escape included, which keeps the caption and
  // does not throw it away.
  void badgeCaptionIsTypedInPlace()
  {
    QFETCH(QString, commitKey);
    auto o = make();
    QVERIFY(o);
    o->selectRegion(QRectF(100, 100, 500, 350));
    o->setTool(ToolSequence);
    QTest::mouseClick(o.get(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    SequenceShape* badge = o->editor().selectedSequence();
    QVERIFY(badge);
    // The badge without a caption, kept for two uses: to show that the caption changes the
    // picture, and as the exact picture that undo must restore.
    const QImage plain = renderAnnotatedCrop(syntheticScreen(), o->selection(), &o->editor());

    // The A only opens the field and is not typed into it: the caption after "Open" is exactly
    // that.
    QTest::keyClick(o.get(), Qt::Key_A);
    QTRY_VERIFY(o->inlineField()->isVisible());
    QVERIFY(badge->editing);
    QTest::keyClicks(o->inlineField(), QStringLiteral("Open"));
    // The caption follows the typing, and the field sits on the caption's baseline.
    QCOMPARE(badge->seqText, QStringLiteral("Open"));
    const QFontMetricsF fm(o->inlineField()->font());
    QCOMPARE(o->inlineField()->font().pixelSize(), 28);
    QCOMPARE(o->inlineField()->x(), int(std::trunc(badge->textX())));
    // The field is placed by its top edge, so the font's ascent is taken off the baseline. Using
    // the baseline directly would show the typed text one ascent too low.
    QCOMPARE(o->inlineField()->y(), int(std::trunc(badge->textBaselineY() - fm.ascent())));
    QVERIFY(o->inlineField()->width() >= 120);
    // A pasted line break does not split the caption.
    o->inlineField()->insertPlainText(QStringLiteral("\nmenu"));
    QCOMPARE(badge->seqText, QStringLiteral("Openmenu"));
    QCOMPARE(o->inlineField()->toPlainText(), QStringLiteral("Openmenu"));
    saveShot(o.get(), QStringLiteral("badge-caption-editing"));

    const Qt::Key key = commitKey == QLatin1String("return")  ? Qt::Key_Return
                        : commitKey == QLatin1String("enter") ? Qt::Key_Enter
                                                              : Qt::Key_Escape;
    QTest::keyClick(o->inlineField(), key);
    QVERIFY(!o->inlineField()->isVisible());
    QVERIFY(!badge->editing);
    QCOMPARE(badge->seqText, QStringLiteral("Openmenu"));
    QCOMPARE(o->editor().shapes().size(), size_t(1));
    const QImage captioned = renderAnnotatedCrop(syntheticScreen(), o->selection(), &o->editor());
    QVERIFY(testkit::maxChannelDifference(captioned, plain) > 0);
    QCOMPARE(testkit::maxChannelDifference(o->outputImage(), captioned), 0);

    // The caption was one undo step of its own.
    QTest::keyClick(o.get(), Qt::Key_Z, Qt::ControlModifier);
    // The count stays at one because undo takes back only the caption. Had badge and caption been
    // stored as a single step, the badge would be gone as well.
    QCOMPARE(o->editor().shapes().size(), size_t(1));
    QCOMPARE(testkit::maxChannelDifference(o->outputImage(), plain), 0);
  }

  void badgeCaptionKeyNeedsAPlainAOnASelectedBadge()
  {
    auto o = make();
    QVERIFY(o);
    o->selectRegion(QRectF(100, 100, 500, 350));
    // With no badge selected the plain A does nothing, so this first half shows that the key
    // depends on the badge and not only on the letter.
    QTest::keyClick(o.get(), Qt::Key_A);
    QVERIFY(!o->inlineField()->isVisible());
    o->setTool(ToolSequence);
    QTest::mouseClick(o.get(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QVERIFY(o->editor().selectedSequence());
    // Ctrl+A is the whole-display binding and is checked first.
    QTest::keyClick(o.get(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(!o->inlineField()->isVisible());
    QCOMPARE(o->selection(), QRectF(0, 0, 1000, 700));
  }

  void tinyBadgeCaptionFieldStaysUsable()
  {
    auto o = make();
    QVERIFY(o);
    o->selectRegion(QRectF(100, 100, 500, 350));
    o->setTool(ToolSequence);
    QTest::mouseClick(o.get(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    SequenceShape* badge = o->editor().selectedSequence();
    QVERIFY(badge);
    // Set directly on the shape to get below the sizes that the wheel allows, which stop at 8. The
    // field must not follow down to 3: its font is held at 4 px and its width at 120.
    badge->fontSize = 3;
    QTest::keyClick(o.get(), Qt::Key_A);
    QTRY_VERIFY(o->inlineField()->isVisible());
    QCOMPARE(o->inlineField()->font().pixelSize(), 4);
    QCOMPARE(o->inlineField()->width(), 120);
  }

  void undoWhileTypingACaptionTakesTheCaptionBack()
  {
    auto o = make();
    QVERIFY(o);
    o->selectRegion(QRectF(100, 100, 500, 350));
    o->setTool(ToolSequence);
    QTest::mouseClick(o.get(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QTest::keyClick(o.get(), Qt::Key_A);
    QTRY_VERIFY(o->inlineField()->isVisible());
    QTest::keyClicks(o->inlineField(), QStringLiteral("gone"));
    const QImage typed = renderAnnotatedCrop(syntheticScreen(), o->selection(), &o->editor());
    // Undo first closes the edit as its own step and then takes that step back.
    o->undoRedo(true);
    QVERIFY(!o->inlineField()->isVisible());
    QCOMPARE(o->editor().shapes().size(), size_t(1));
    // The badge is fetched again from the editor, since undo has put new objects in place of the
    // ones that existed while typing.
    auto* badge = dynamic_cast<SequenceShape*>(o->editor().shapes().front().get());
    QVERIFY(badge);
    QVERIFY(badge->seqText.isEmpty());
    QVERIFY(!badge->editing);
    // Later commits must not reach for the badge that undo replaced.
    o->copyAction();
    QCOMPARE(o->editor().shapes().size(), size_t(1));
    QVERIFY(testkit::maxChannelDifference(o->outputImage(), typed) > 0);
  }

  void markerSnapsToRecognisedLines_data()
  {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<QRectF>>("expected");
    // The box round the first line: (40,35) of size 130 × 20 in a region at (620,150) lies at
    // (660,185), and 2 px on the left and right and 1.5 px above and below make it (658, 183.5)
    // with size 134 × 23. The second line follows in the same way.
    const QRectF first(658, 183.5, 134, 23);
    const QRectF second(658, 223.5, 114, 23);
    QTest::newRow("across one line")
        << QPoint(650, 195) << QPoint(800, 197) << QList<QRectF>{first};
    QTest::newRow("down through both lines")
        << QPoint(700, 180) << QPoint(702, 250) << QList<QRectF>{first, second};
    // The blank line lies at (850,160) with size 60 × 20, and this stroke runs inside it. It stays
    // a free stroke because the line holds only spaces, not because nothing was recognised there.
    QTest::newRow("over a blank line stays freehand")
        << QPoint(850, 165) << QPoint(900, 170) << QList<QRectF>{};
  }
  void markerSnapsToRecognisedLines()
  {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QRectF>, expected);
    SettingsConfig settings = SettingsConfig::defaults();
    settings.markerSnapText = true;
    auto o = make(settings);
    QVERIFY(o);
    const QRectF rect(620, 150, 300, 120);
    o->selectRegion(rect);
    o->editor().setTool(ToolMarker);
    // Snapping is for the freehand marker. The tool is set on the editor itself, and the lines are
    // then handed in by applySnapLineResult() below, so no recogniser is needed.
    o->editor().setMarkerMode(MarkerFreehand);
    ui::OcrAnswer answer;
    answer.ok = true;
    answer.lines = {{QRect(40, 35, 130, 20), QStringLiteral("Hello overlay")},
                    {QRect(40, 75, 110, 20), QStringLiteral("Second line")},
                    {QRect(230, 10, 60, 20), QStringLiteral("  ")}};
    o->applySnapLineResult(rect, 1.0, answer);
    drag(o.get(), from, to);

    QList<QRectF> boxes;
    int strokes = 0;
    for (const auto& shape : o->editor().shapes()) {
      // A snapped mark is stored as a rectangle shape per line and an unsnapped one as a path, so
      // the type of the shape tells which way the stroke went.
      if (const auto* box = dynamic_cast<const MarkerRectShape*>(shape.get()))
        boxes.append(QRectF(box->x, box->y, box->w, box->h));
      else if (dynamic_cast<const PathShape*>(shape.get()))
        ++strokes;
    }
    QCOMPARE(boxes, expected);
    // Either the boxes replace the stroke altogether or the stroke stays alone; a mark that left
    // both would be drawn twice.
    QCOMPARE(strokes, expected.isEmpty() ? 1 : 0);
  }

  void snapLinesOfAnotherSelectionAreNotOffered()
  {
    SettingsConfig settings = SettingsConfig::defaults();
    settings.markerSnapText = true;
    auto o = make(settings);
    QVERIFY(o);
    const QRectF old(620, 150, 300, 120);
    o->selectRegion(old);
    o->editor().setTool(ToolMarker);
    o->editor().setMarkerMode(MarkerFreehand);
    ui::OcrAnswer answer;
    answer.ok = true;
    answer.lines = {{QRect(40, 35, 130, 20), QStringLiteral("Hello overlay")}};
    o->applySnapLineResult(old, 1.0, answer);
    QCOMPARE(o->editor().textRectsProvider().size(), 1);
    // The user moves the selection by one pixel: the lines found for the old one are stale.
    o->selectRegion(old.translated(0, 1));
    QVERIFY(o->editor().textRectsProvider().isEmpty());
    // An answer that arrives after the move is kept for its own selection only.
    o->applySnapLineResult(old, 1.0, answer);
    QVERIFY(o->editor().textRectsProvider().isEmpty());
  }

  void markerSnapWithoutRecognizerSaysSo()
  {
    QTemporaryDir empty;
    ocr::OcrEngine::setModelDirForTests(empty.path());
    // The model folder is a setting of the whole process. The guard puts it back even when a
    // failed check returns early, so that later tests do not inherit the empty folder. It also
    // runs before the temporary folder is removed, being declared after it.
    auto restore = qScopeGuard([] { ocr::OcrEngine::setModelDirForTests(QString()); });
    QVERIFY(!ocr::OcrEngine::isAvailable());
    SettingsConfig settings = SettingsConfig::defaults();
    settings.markerSnapText = true;
    auto o = make(settings);
    QVERIFY(o);
    o->selectRegion(QRectF(620, 150, 300, 120));
    o->editor().setMarkerMode(MarkerFreehand);
    // Taken from the tool bar, as the user does: that is when the lines are asked for.
    emit o->toolbar()->toolSelected(ToolMarker);
    QVERIFY(o->toast().startsWith(QStringLiteral("本版本不含文字识别组件")));
    QVERIFY(o->toast().contains(QStringLiteral("fetch_ocr_models.sh")));
    // Recognition asked for says the same, not that it failed.
    o->runOcr();
    QVERIFY(o->toast().startsWith(QStringLiteral("本版本不含文字识别组件")));
  }

  void toolBarStaysInsideANarrowDisplay_data()
  {
    QTest::addColumn<int>("tool");
    QTest::addColumn<QRectF>("selection");
    QTest::newRow("spotlight, selection at the right")
        << int(ToolSpotlight) << QRectF(600, 100, 390, 300);
    QTest::newRow("spotlight, selection at the left")
        << int(ToolSpotlight) << QRectF(5, 100, 300, 300);
    QTest::newRow("magnifier") << int(ToolMagnifier) << QRectF(500, 100, 490, 300);
    QTest::newRow("smart erase") << int(ToolSmartErase) << QRectF(500, 100, 490, 300);
    QTest::newRow("watermark") << int(ToolWatermark) << QRectF(100, 100, 600, 300);
  }
  void toolBarStaysInsideANarrowDisplay()
  {
    QFETCH(int, tool);
    QFETCH(QRectF, selection);
    auto o = make();
    QVERIFY(o);
    QCOMPARE(o->width(), 1000);
    o->selectRegion(selection);
    // Taken before a tool from the collapsed group is chosen, so it is the height of the bar with
    // its labels, which the end of the test compares with.
    const int labelledHeight = o->toolbar()->height();
    o->setTool(ToolType(tool));
    // Choosing one of these tools opens the group it is in, which makes the bar wider. The narrow
    // 1000 px display then forces it to drop its labels.
    QVERIFY(o->toolbar()->isExpanded());
    saveShot(o.get(), QStringLiteral("narrow-%1").arg(tool));
    // A margin of 10 px at the left and right: on this display the bar must lie between x = 10 and
    // 990. Its vertical position is not restricted further than the display.
    const QRect inside = o->rect().adjusted(10, 0, -10, 0);
    QVERIFY2(inside.contains(o->toolbar()->geometry()),
             qPrintable(QStringLiteral("tool bar at %1,%2 %3 wide")
                            .arg(o->toolbar()->x())
                            .arg(o->toolbar()->y())
                            .arg(o->toolbar()->width())));
    QVERIFY(o->rect().contains(o->attributeBar()->geometry()));
    // Collapsing the group again leaves room for the labels, and they come back.
    QVERIFY(o->toolbar()->height() < labelledHeight);
    o->setTool(ToolRect);
    o->toolbar()->setExpanded(false);
    QCOMPARE(o->toolbar()->height(), labelledHeight);
    QVERIFY(inside.contains(o->toolbar()->geometry()));
  }

  void wheelAdjustsTheToolWithinItsLimits_data()
  {
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("notches");
    QTest::addColumn<double>("expected");
    // The rows start at 28. One notch up gives 28 + 2 = 30; sixty would give 148 and are held at
    // 96; sixty down end at 8, not below.
    QTest::newRow("text font grows by 2 per notch") << int(ToolText) << 1 << 30.0;
    QTest::newRow("text font stops at 96") << int(ToolText) << 60 << 96.0;
    QTest::newRow("badge size never below 8") << int(ToolSequence) << -60 << 8.0;
  }
  void wheelAdjustsTheToolWithinItsLimits()
  {
    QFETCH(int, tool);
    QFETCH(int, notches);
    QFETCH(double, expected);
    auto o = make();
    QVERIFY(o);
    o->selectRegion(QRectF(100, 100, 300, 200));
    o->setTool(ToolType(tool));
    // Set after the tool is chosen, so the starting size does not depend on what a tool brings
    // with it.
    o->editor().setFontSize(28);
    for (int i = 0; i < std::abs(notches); ++i) {
      // The notches are sent as separate events of 120, as a real wheel does, so the limit is
      // tested again at each of them.
      QWheelEvent wheel(QPointF(200, 200), o->mapToGlobal(QPointF(200, 200)), QPoint(),
                        QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(o.get(), &wheel);
    }
    QCOMPARE(o->editor().baseFontSize(), expected);
  }

  void keyBindings()
  {
    auto o = make();
    QVERIFY(o);
    QSignalSpy copied(o.get(), &CaptureOverlay::copyRequested);
    QSignalSpy history(o.get(), &CaptureOverlay::historyNavigate);
    QTest::keyClick(o.get(), Qt::Key_C, Qt::ControlModifier);  // no selection: nothing
    QCOMPARE(copied.size(), 0);
    QTest::keyClick(o.get(), Qt::Key_Comma);
    QTest::keyClick(o.get(), Qt::Key_Period);
    QCOMPARE(history.size(), 2);
    // Comma goes back in the history and reports -1; period is the other direction. Both work
    // without a selection.
    QCOMPARE(history.at(0).at(0).toInt(), -1);
    QTest::keyClick(o.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(o->selection(), QRectF(0, 0, 1000, 700));
    QTest::keyClick(o.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copied.size(), 1);
    QSignalSpy close(o.get(), &CaptureOverlay::closeRequested);
    // With the whole display selected, one Escape already asks to close, unlike the right button,
    // which clears the selection first.
    QTest::keyClick(o.get(), Qt::Key_Escape);
    QCOMPARE(close.size(), 1);
  }

  void magnifierReadsAndCopiesColours()
  {
    auto o = make();
    QVERIFY(o);
    QTest::mouseMove(o.get(), QPoint(250, 230));
    QVERIFY(o->magnifierVisible());
    // The point lies in the orange button, painted as (240,130,30): in hexadecimal F0, 82 and 1E.
    QCOMPARE(o->colorText(o->colorAt(QPointF(250, 230))), QStringLiteral("#F0821E"));
    saveShot(o.get(), QStringLiteral("magnifier"));
    QSignalSpy colour(o.get(), &CaptureOverlay::colorCopied);
    // A full press and release of Shift with nothing in between switches the format. The cases
    // below press another key or the mouse while Shift is held, and there the release must not
    // switch.
    QTest::keyClick(o.get(), Qt::Key_Shift);
    QCOMPARE(o->colorFormat(), QStringLiteral("rgb"));
    // Shift as part of another key (a ten-pixel nudge) leaves the format alone.
    o->selectRegion(QRectF(100, 100, 300, 200));
    QTest::mouseMove(o.get(), QPoint(250, 230));
    QTest::keyPress(o.get(), Qt::Key_Shift);
    QTest::keyClick(o.get(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyRelease(o.get(), Qt::Key_Shift);
    QCOMPARE(o->selection(), QRectF(110, 100, 300, 200));
    QCOMPARE(o->colorFormat(), QStringLiteral("rgb"));
    // Nor does Shift held for a click.
    QTest::keyPress(o.get(), Qt::Key_Shift);
    QTest::mouseClick(o.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(250, 230));
    QTest::keyRelease(o.get(), Qt::Key_Shift);
    QCOMPARE(o->colorFormat(), QStringLiteral("rgb"));
    // Clears the selection, after which the plain C copies the colour. The copied "240, 130, 30"
    // also shows that the chosen format outlives the reset.
    o->resetSession();
    QTest::mouseMove(o.get(), QPoint(250, 230));
    QTest::keyClick(o.get(), Qt::Key_C);
    QCOMPARE(colour.size(), 1);
    QCOMPARE(colour.first().at(0).toString(), QStringLiteral("240, 130, 30"));
    // Over the tool bar (a child widget) the magnifier goes away instead of freezing.
    o->selectRegion(QRectF(100, 100, 300, 200));
    QTest::mouseMove(o.get(), QPoint(250, 230));
    QVERIFY(o->magnifierVisible());
    // The pointer's move onto a child widget is seen by that child and not by the overlay, so the
    // magnifier would stay where it was last drawn. The overlay has to watch the tool bar's enter
    // event.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(o->toolbar(), &enter);
    QVERIFY(!o->magnifierVisible());
    o->resetSession();
    // Near the right and bottom edges the box flips to the other side of the pointer.
    QTest::mouseMove(o.get(), QPoint(950, 650));
    const QRectF box = o->magnifierRect();
    // The box keeps 20 px away from the pointer, here to the left and above, as 50 px to the right
    // and below do not hold it.
    QCOMPARE(box.right(), 950.0 - 20);
    QCOMPARE(box.bottom(), 650.0 - 20);
  }

  void colorReadoutHintIsWhole_data() { testkit::addLanguageRows(); }

  // The readout card has 122 px for its key hint; every language's hint fits there whole, in a
  // font no smaller than the value's smallest.
  void colorReadoutHintIsWhole()
  {
    QFETCH(QString, language);
    TranslationManager translation;
    translation.apply(language);
    QFont font = QApplication::font();
    font.setPixelSize(12);
    font.setBold(false);
    // The function receives the font by pointer because it may make it smaller to fit. Equality
    // with the full translation shows that nothing was cut off, and the size check that it did not
    // get there by shrinking below 10 px.
    QCOMPARE(CaptureOverlay::colorReadoutHint(&font),
             QCoreApplication::translate("dravik::ui::CaptureOverlay", "Shift 切换 · C 复制"));
    QVERIFY2(font.pixelSize() >= 10, qPrintable(QString::number(font.pixelSize())));
    // The overlay is built only to take a picture per language; the checks above need none, as the
    // hint is computed by a static function.
    if (qEnvironmentVariableIsSet("DRAVIK_OVERLAY_SHOTS")) {
      auto o = make();
      QVERIFY(o);
      QTest::mouseMove(o.get(), QPoint(240, 220));
      QTest::mouseMove(o.get(), QPoint(250, 230));
      QVERIFY(o->magnifierVisible());
      saveShot(o.get(), QStringLiteral("magnifier-") + language);
    }
  }

  // Right after a selection the pointer rests on its corner, beside the tool bar: the
  // magnifier goes to another side of the pointer rather than over the buttons.
  void magnifierStaysOffTheBars_data()
  {
    QTest::addColumn<QRectF>("selection");
    QTest::newRow("near the right edge") << QRectF(500, 100, 480, 300);
    QTest::newRow("in the middle") << QRectF(200, 150, 400, 250);
    QTest::newRow("bars above, near the bottom right") << QRectF(560, 330, 420, 360);
  }
  void magnifierStaysOffTheBars()
  {
    QFETCH(QRectF, selection);
    auto o = make();
    QVERIFY(o);
    o->selectRegion(selection);
    QVERIFY(o->toolbar()->isVisible());
    // QRectF::bottomRight() is the true corner, one past the last pixel, so (1,1) is taken off to
    // put the pointer on the selection: (500,100) with size 480 × 300 gives (979,399).
    const QPoint corner = selection.bottomRight().toPoint() - QPoint(1, 1);
    QTest::mouseMove(o.get(), corner);
    saveShot(o.get(), QStringLiteral("magnifier-bars-") + QTest::currentDataTag());
    QVERIFY(o->magnifierVisible());
    const QRectF box = o->magnifierRect();
    QVERIFY(!box.intersects(QRectF(o->toolbar()->geometry())));
    if (o->toolGuide()->isVisible()) QVERIFY(!box.intersects(QRectF(o->toolGuide()->geometry())));
    QVERIFY(QRectF(o->rect()).contains(box));
    // The box must also not cover the pixel it magnifies. Without this, a box moved away from the
    // bars could end up right over the pointer.
    QVERIFY(!box.contains(QPointF(corner)));
  }

  // The panel of recognised text lies beside the selection, or over it where no side has
  // room; the tool bar under the selection stays uncovered either way.
  void recognisedTextPanelLeavesTheBarsFree_data()
  {
    QTest::addColumn<QRectF>("selection");
    QTest::addColumn<int>("lines");
    QTest::newRow("short selection, room on the right") << QRectF(100, 100, 200, 60) << 1;
    QTest::newRow("short selection near the bottom") << QRectF(100, 560, 200, 40) << 1;
    QTest::newRow("whole screen, many lines") << QRectF(0, 0, 1000, 700) << 30;
    QTest::newRow("wide and short") << QRectF(20, 300, 960, 120) << 3;
  }
  void recognisedTextPanelLeavesTheBarsFree()
  {
    QFETCH(QRectF, selection);
    QFETCH(int, lines);
    auto o = make();
    QVERIFY(o);
    o->selectRegion(selection);
    ui::OcrAnswer answer;
    answer.ok = true;
    // The boxes repeat after four lines at y = 4, 12, 20 and 28, each 6 high. The lowest ends at
    // 34, so they fit even the selection that is only 40 high, whatever the number of lines.
    for (int i = 0; i < lines; ++i)
      answer.lines.append({QRect(4, 4 + (i % 4) * 8, 60, 6), QStringLiteral("Line %1").arg(i)});
    o->applyOcrResult(o->selection(), 1.0, answer);
    QVERIFY(o->ocrMode());
    QVERIFY(o->ocrPanel()->isVisible());
    QVERIFY(o->toolbar()->isVisible());
    saveShot(o.get(), QStringLiteral("ocr-bars-") + QTest::currentDataTag());
    QVERIFY(!o->ocrPanel()->geometry().intersects(o->toolbar()->geometry()));
    QVERIFY(o->rect().contains(o->ocrPanel()->geometry()));
    // The panel does not take its height from the selection: with regions of 40 and 60 px it still
    // needs room for reading.
    QVERIFY(o->ocrPanel()->height() >= 200);
  }

  // The first-use bubble about collapsed tools waits while recognised text is read: it would
  // lie over the panel of text.
  void toolGuideWaitsWhileTextIsRecognised()
  {
    auto o = make();
    QVERIFY(o);
    o->selectRegion(QRectF(300, 200, 300, 200));
    // Without collapsed tools there is no bubble to wait for, so the test is reported as skipped
    // and not as passed.
    if (!o->toolbar()->hasHiddenItems()) QSKIP("the default layout collapses no tools");
    QVERIFY(o->toolGuide()->isVisible());
    ui::OcrAnswer answer;
    answer.ok = true;
    answer.lines = {{QRect(18, 22, 140, 24), QStringLiteral("Hello overlay")}};
    o->applyOcrResult(o->selection(), 1.0, answer);
    QVERIFY(o->ocrPanel()->isVisible());
    QVERIFY(!o->toolGuide()->isVisible());
    // The first Escape leaves only the reading of text. The selection and the tool bar stay, and
    // with them the reason for the bubble, which therefore comes back.
    QTest::keyClick(o.get(), Qt::Key_Escape);
    QVERIFY(!o->ocrMode());
    QVERIFY(o->toolGuide()->isVisible());
  }

  void recognisedTextIsSelectedAndCopied()
  {
    auto o = make();
    QVERIFY(o);
    o->selectRegion(QRectF(640, 160, 260, 420));
    ui::OcrAnswer answer;
    answer.ok = true;
    answer.lines = {{QRect(18, 22, 140, 24), QStringLiteral("Hello overlay")},
                    {QRect(18, 62, 120, 24), QStringLiteral("Second line")},
                    {QRect(18, 100, 50, 20), QStringLiteral("   ")}};
    o->applyOcrResult(o->selection(), 1.0, answer);
    QVERIFY(o->ocrMode());
    QCOMPARE(o->ocrLineText(1), QStringLiteral("Second line"));
    // The box (18,22) of size 140 × 24 in the region at (640,160) lies at (658,182). The overlay
    // widens it by 2 px on the left and right and 1 px above and below, which gives (656,181) with
    // size 144 × 26.
    QCOMPARE(o->ocrLineRect(0), QRectF(656, 181, 144, 26));
    QVERIFY(o->ocrLineText(2).isEmpty());  // blank lines are dropped
    QVERIFY(o->ocrPanel()->isVisible());
    QCOMPARE(o->ocrPanel()->lineCount(), 2);
    // The second line lies at (658,222) with size 120 × 24, so this click is inside it. A click
    // selects the whole line, all 11 characters of "Second line", and the panel marks the same
    // row.
    QTest::mouseClick(o.get(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 235));
    QCOMPARE(o->ocrSelection().value(1), qMakePair(0, 11));
    QCOMPARE(o->ocrPanel()->selectedRows(), QList<int>{1});
    saveShot(o.get(), QStringLiteral("ocr"));
    // While text is being read, Return copies the selected text and not the picture.
    QTest::keyClick(o.get(), Qt::Key_Return);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Second line"));
    QCOMPARE(o->toast(), QStringLiteral("已复制所选文字"));
    QTest::keyClick(o.get(), Qt::Key_Escape);
    QVERIFY(!o->ocrMode());
    QVERIFY(!o->ocrPanel()->isVisible());
  }

  // The panel of recognised text is a child window over the overlay: the toast saying the
  // text was copied must not sit under it, wherever the selection put the panel.
  void copiedToastIsNotHiddenByThePanel_data()
  {
    QTest::addColumn<QRectF>("selection");
    // The rows leave free room on different sides of the selection, and in the last one on none,
    // so that both the panel and the toast are tried in different places.
    QTest::newRow("right") << QRectF(640, 160, 260, 420);
    QTest::newRow("left") << QRectF(20, 40, 300, 300);
    QTest::newRow("middle, tall") << QRectF(300, 20, 400, 660);
    QTest::newRow("whole screen") << QRectF(0, 0, 1000, 700);
  }
  void copiedToastIsNotHiddenByThePanel()
  {
    QFETCH(QRectF, selection);
    auto o = make();
    QVERIFY(o);
    o->selectRegion(selection);
    ui::OcrAnswer answer;
    answer.ok = true;
    answer.lines = {{QRect(18, 22, 140, 24), QStringLiteral("Hello overlay")}};
    o->applyOcrResult(o->selection(), 1.0, answer);
    QVERIFY(o->ocrPanel()->isVisible());
    // No line has been selected, so this is the copy of the recognised text as a whole; only the
    // beginning of the message is compared.
    o->copyOcrText();
    QVERIFY(o->toast().startsWith(QStringLiteral("已复制")));
    saveShot(o.get(), QStringLiteral("ocr-copied-") + QTest::currentDataTag());
    const QRectF toast = o->toastRect();
    QVERIFY2(!toast.intersects(o->ocrPanel()->geometry()),
             qPrintable(QStringLiteral("%1,%2").arg(toast.x()).arg(toast.y())));
    QVERIFY(QRectF(o->rect()).contains(toast));
  }

  void recognisedTextDoesNotOutliveItsRectangle()
  {
    auto o = make();
    QVERIFY(o);
    const ui::OcrAnswer answer = recogniseHelloInThePanel(o.get());
    QVERIFY(o->ocrMode());
    // A nudge moves the rectangle away from the boxes read in it.
    QTest::keyClick(o.get(), Qt::Key_Left);
    QVERIFY(!o->ocrMode());
    QCOMPARE(o->selection(), QRectF(639, 160, 260, 420));
    // An answer that arrives after the user took a tool is dropped.
    o->setTool(ToolRect);
    // The rectangle still matches the selection here, so a check on it alone would let the answer
    // in. Being in a tool is what has to keep it out, otherwise reading mode would replace the
    // tool the user just chose.
    o->applyOcrResult(o->selection(), 1.0, answer);
    QVERIFY(!o->ocrMode());
    QVERIFY(o->attributeBar()->isVisible());
  }

  void newScreenImageDropsRecognisedText()
  {
    auto o = make();
    QVERIFY(o);
    const ui::OcrAnswer answer = recogniseHelloInThePanel(o.get());
    QVERIFY(o->ocrMode());
    // Takes over selection and annotations from the running session and changes only the picture,
    // so that the new screen image is the sole reason for the recognised text to go.
    ui::OverlayResult r = o->result();
    QImage other(1000, 700, QImage::Format_ARGB32_Premultiplied);
    other.fill(Qt::darkGreen);
    r.image = other;
    o->setScreenImage(r);
    QVERIFY(!o->ocrMode());
    QVERIFY(o->ocrLineText(0).isEmpty());
    // The output now comes from the new picture, which is one flat colour, so any pixel inside the
    // selection will do.
    QCOMPARE(o->outputImage().pixelColor(5, 5), QColor(Qt::darkGreen));
  }

  void regionPickEmitsRectBeforeImage()
  {
    auto o = make();
    QVERIFY(o);
    // Hiding the bars puts the overlay into picking a region: the end of the drag already gives
    // the answer, and no further key is needed.
    o->setToolbarsHidden(true);
    QStringList order;
    connect(o.get(), &CaptureOverlay::regionRectPicked, this,
            [&order](QRect r) { order << QStringLiteral("rect %1").arg(r.width()); });
    connect(o.get(), &CaptureOverlay::regionPicked, this,
            [&order](const QImage& i) { order << QStringLiteral("image %1").arg(i.width()); });
    drag(o.get(), QPoint(100, 100), QPoint(300, 200));
    // Both signals go into one list, because two separate spies could not tell which of them came
    // first. A receiver may count on knowing the rectangle by the time the image arrives.
    QCOMPARE(order, (QStringList{QStringLiteral("rect 200"), QStringLiteral("image 200")}));
    QVERIFY(!o->toolbar()->isVisible());
  }

  void regionPickAnswersEveryWayOfChoosing_data()
  {
    QTest::addColumn<QString>("how");
    QTest::newRow("click on an offered window") << QStringLiteral("click");
    QTest::newRow("select-all key") << QStringLiteral("ctrl+a");
    QTest::newRow("copy key after a drag hands the region over") << QStringLiteral("ctrl+c");
    QTest::newRow("return after a drag hands the region over") << QStringLiteral("return");
  }
  void regionPickAnswersEveryWayOfChoosing()
  {
    QFETCH(QString, how);
    auto o = make();
    QVERIFY(o);
    platform::WindowInfo w;
    w.pid = 42;
    w.rect = QRectF(600, 120, 340, 500);
    o->setWindows({w}, nullptr);
    o->setToolbarsHidden(true);
    QSignalSpy rects(o.get(), &CaptureOverlay::regionRectPicked);
    QSignalSpy copied(o.get(), &CaptureOverlay::copyRequested);
    QRect expected;
    if (how == QLatin1String("click")) {
      QTest::mouseMove(o.get(), QPoint(610, 130));
      QTest::mouseClick(o.get(), Qt::LeftButton, Qt::NoModifier, QPoint(610, 130));
      expected = QRect(600, 120, 340, 500);
    } else if (how == QLatin1String("ctrl+a")) {
      QTest::keyClick(o.get(), Qt::Key_A, Qt::ControlModifier);
      expected = QRect(0, 0, 1000, 700);
    } else {
      drag(o.get(), QPoint(100, 100), QPoint(300, 200));
      // The drag has already reported the region once. That report is dropped so that the count
      // below is about the key alone.
      rects.clear();
      if (how == QLatin1String("ctrl+c"))
        QTest::keyClick(o.get(), Qt::Key_C, Qt::ControlModifier);
      else
        QTest::keyClick(o.get(), Qt::Key_Return);
      expected = QRect(100, 100, 200, 100);
    }
    QCOMPARE(rects.size(), 1);
    QCOMPARE(rects.first().at(0).toRect(), expected);
    // When a region is being picked, the copy keys hand it over to whoever asked. Nothing may
    // reach the copy signal, as that would be an ordinary capture.
    QCOMPARE(copied.size(), 0);
  }

  void choosingARecordingRegion()
  {
    auto o = make();
    QVERIFY(o);
    o->beginRecordSelection();
    QVERIFY(o->recordSelecting());
    // Dragging picks the region and stays in the mode.
    drag(o.get(), QPoint(100, 100), QPoint(400, 300));
    QVERIFY(o->recordSelecting());
    QCOMPARE(o->selection(), QRectF(100, 100, 300, 200));
    QVERIFY(!o->toolbar()->isVisible());
    // The select-all key is offered as "full screen" there: it switches and switches back.
    QTest::keyClick(o.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(o->selection(), QRectF(0, 0, 1000, 700));
    QTest::keyClick(o.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(o->selection(), QRectF(100, 100, 300, 200));
    // The magnifier's keys work (away from the panel, which sits over the region); the output
    // keys do not.
    QSignalSpy colour(o.get(), &CaptureOverlay::colorCopied);
    QSignalSpy copied(o.get(), &CaptureOverlay::copyRequested);
    QTest::mouseMove(o.get(), QPoint(700, 600));
    QTest::keyClick(o.get(), Qt::Key_C);
    QCOMPARE(colour.size(), 1);
    QTest::keyClick(o.get(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(o.get(), Qt::Key_Return);
    QCOMPARE(copied.size(), 0);
    QVERIFY(o->recordSelecting());
  }

  void recordingPanelStartsARecording_data()
  {
    QTest::addColumn<QRectF>("selection");
    QTest::addColumn<int>("tile");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::newRow("quick recording of the region")
        << QRectF(100, 100, 300, 200) << int(ui::RecordPanel::QuickTile)
        << QRect(100, 100, 300, 200) << int(record::RecordKind::Video)
        << int(record::RecordMode::Quick);
    // The region ends at 110.5, so a recording 11 pixels wide and high covers it. With 10.5 on a
    // side it is just above the limit that the next row is on.
    QTest::newRow("GIF of a 10.5 square region")
        << QRectF(100, 100, 10.5, 10.5) << int(ui::RecordPanel::GifTile) << QRect(100, 100, 11, 11)
        << int(record::RecordKind::Gif) << int(record::RecordMode::Quick);
    // A side of 10 does not count as a chosen region, most likely after a slip of the mouse, and
    // the display's full size is recorded instead.
    QTest::newRow("a 10 × 10 region records the whole display")
        << QRectF(100, 100, 10, 10) << int(ui::RecordPanel::RecordAndEditTile)
        << QRect(0, 0, 1000, 700) << int(record::RecordKind::Video)
        << int(record::RecordMode::RecordAndEdit);
  }
  void recordingPanelStartsARecording()
  {
    QFETCH(QRectF, selection);
    QFETCH(int, tile);
    QFETCH(QRect, region);
    QFETCH(int, kind);
    QFETCH(int, mode);
    auto o = make();
    QVERIFY(o);
    o->selectRegion(selection);
    o->beginRecordSelection();
    ui::RecordPanel* panel = o->recordPanel();
    QVERIFY(panel->isVisible());
    QVERIFY(!o->toolbar()->isVisible());
    // Leaves out the 10 × 10 row, where the whole display is recorded and the panel is not placed
    // by the small selection.
    if (selection.width() > 10) {
      // Centred on the region, inside the display.
      QCOMPARE(QRectF(panel->geometry()).center().x(),
               std::clamp(selection.center().x(), 148.0, 1000.0 - 148.0));
    }
    saveShot(o.get(), QStringLiteral("record-panel-%1").arg(tile));
    QSignalSpy requested(o.get(), &CaptureOverlay::recordRequested);
    // The panel reports where its tiles are, so the click does not depend on the layout being
    // known here.
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, panel->buttonRect(tile).center());
    QCOMPARE(requested.size(), 1);
    const auto request = requested.first().at(0).value<record::RecordRequest>();
    QCOMPARE(request.region, region);
    QCOMPARE(int(request.kind), kind);
    QCOMPARE(int(request.mode), mode);
    // The id given to the display at the top, so that a recording starts on the right one when
    // there are several.
    QCOMPARE(request.screen, 1);
  }

  void recordingPanelSwitchesAndButtons()
  {
    auto o = make();
    QVERIFY(o);
    record::RecordPrefs prefs;
    prefs.systemAudio = false;
    // The preferences are handed over before the panel opens, with system sound off, so that the
    // click on its tile is seen as a change to on.
    o->setRecordPrefs(prefs);
    o->setMicAvailable(true);
    o->selectRegion(QRectF(100, 100, 300, 200));
    o->beginRecordSelection();
    ui::RecordPanel* panel = o->recordPanel();
    QSignalSpy changed(o.get(), &CaptureOverlay::recordPrefsChanged);
    QSignalSpy mic(o.get(), &CaptureOverlay::recordMicRequested);
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                      panel->buttonRect(ui::RecordPanel::SystemAudioTile).center());
    QCOMPARE(changed.size(), 1);
    QVERIFY(changed.first().at(0).value<record::RecordPrefs>().systemAudio);
    // The microphone asks first; the answer comes back through the prefs.
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                      panel->buttonRect(ui::RecordPanel::MicTile).center());
    QCOMPARE(mic.size(), 1);
    // The tile must not light up by itself: until someone answers the request through the
    // preferences, the microphone counts as off.
    QVERIFY(!panel->prefs().microphone);
    // Full screen and back, then the close button leaves the mode.
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                      panel->buttonRect(ui::RecordPanel::FullscreenTile).center());
    QCOMPARE(o->selection(), QRectF(0, 0, 1000, 700));
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                      panel->buttonRect(ui::RecordPanel::FullscreenTile).center());
    QCOMPARE(o->selection(), QRectF(100, 100, 300, 200));
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                      panel->buttonRect(ui::RecordPanel::CloseTile).center());
    QVERIFY(!o->recordSelecting());
    QVERIFY(!panel->isVisible());
    QVERIFY(o->toolbar()->isVisible());
  }

  void resultRoundTripsTheSession()
  {
    auto o = make();
    QVERIFY(o);
    o->selectRegion(QRectF(100, 100, 300, 200));
    o->setTool(ToolRect);
    drag(o.get(), QPoint(150, 150), QPoint(250, 250));
    const ui::OverlayResult r = o->result();
    o->resetSession();
    // Without shapes the annotations are an empty JSON list and not an empty text. The reset
    // proves that what comes back below is from `r` and not left over.
    QCOMPARE(o->result().annotations, QStringLiteral("[]"));
    QVERIFY(o->selection().isNull());
    // Restoring brings back the picture, the selection and the shapes together, the same route a
    // capture from the history can take.
    o->setScreenImage(r);
    QCOMPARE(o->selection(), QRectF(100, 100, 300, 200));
    QCOMPARE(o->editor().shapes().size(), size_t(1));
  }

  void escapeLeavesRecordingRegionModeFirst()
  {
    auto o = make();
    QVERIFY(o);
    o->selectRegion(QRectF(5, 5, 100, 100));
    o->beginRecordSelection();
    QVERIFY(o->recordSelecting());
    QVERIFY(!o->toolbar()->isVisible());
    QSignalSpy close(o.get(), &CaptureOverlay::closeRequested);
    // Escape undoes one level at a time: the first leaves choosing a region for the recording, and
    // only the second, back in the normal capture, asks to close.
    QTest::keyClick(o.get(), Qt::Key_Escape);
    QVERIFY(!o->recordSelecting());
    QCOMPARE(close.size(), 0);
    QTest::keyClick(o.get(), Qt::Key_Escape);
    QCOMPARE(close.size(), 1);
  }

  void scrollingCaptureOutputsTheStitchedPage()
  {
    // A screen showing 480 rows of a tall page at (100, 100); the user scrolls by 200 rows.
    const ScrolledScreens screens(QPoint(100, 100));
    const QImage& tall = screens.page();
    auto screenAt = [&](int scrollY, int index) { return screens.screen(scrollY, index); };
    platform::CapturedDisplay d = display();
    // The overlay's own image already shows the page at its top, so the first 480 rows come from
    // here and the frames add only what scrolling brings in. That is why make(), with its plain
    // desktop, is not used.
    d.image = screenAt(0, 0);
    CaptureOverlay o(d, SettingsConfig::defaults(), nullptr);
    o.show();
    QVERIFY(QTest::qWaitForWindowExposed(&o));
    o.selectRegion(QRectF(100, 100, 640, 480));
    QSignalSpy started(&o, &CaptureOverlay::longCaptureStarted);
    QSignalSpy finished(&o, &CaptureOverlay::longCaptureFinished);
    QVERIFY(o.startLongCapture());
    QVERIFY(o.startLongCapture());  // a second start changes nothing
    QCOMPARE(started.size(), 1);
    QVERIFY(!o.toolbar()->isVisible());
    QVERIFY(!o.toolGuide()->isVisible());
    // The bar waits below the region, outside what is being scrolled.
    QCOMPARE(o.longCaptureBarGeometry().top(), 588);
    QVERIFY(!o.longCaptureBarGeometry().intersects(QRect(100, 100, 640, 480)));
    // The preview panel sits beside the region, its bottom level with the region's.
    const ui::StitchPreviewRect preview = o.stitchPreviewRect();
    QCOMPARE(preview.panel.left(), 748.0);
    QCOMPARE(preview.panel.bottom(), 580.0);
    // The overlay is opaque; only the scrolling capture's veil, a window of its own, is
    // see-through, and the region being scrolled is cut out of it.
    QVERIFY(!o.testAttribute(Qt::WA_TranslucentBackground));
    QWidget* veil = o.longCaptureVeil();
    QVERIFY(veil && veil->isVisible() && veil->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(veil->geometry(), o.geometry());
    // The hole in the mask lets the page be seen and scrolled through the veil; (50,50) is outside
    // the region and belongs to the dimmed part.
    QVERIFY(!veil->mask().contains(QPoint(300, 300)));
    QVERIFY(veil->mask().contains(QPoint(50, 50)));
    saveShot(veil, QStringLiteral("long-capture"));
    {
      // Behind the bar lies the frozen screen, not the dimmed veil.
      const QImage shot = veil->grab().toImage();
      const QPoint inBar = o.longCaptureBarGeometry().center();
      // Same column as the bar but lower down at y = 650, where the veil is dimmed. Comparing both
      // points shows that the clear spot is limited to the bar.
      const QPoint veiled = QPoint(inBar.x(), 650);
      QCOMPARE(shot.pixelColor(inBar).rgb(), d.image.pixelColor(inBar).rgb());
      QVERIFY(shot.pixelColor(veiled).rgb() != d.image.pixelColor(veiled).rgb());
    }
    // Four frames of 50 rows each bring the page to 200. Neighbouring frames share 430 of the 480
    // rows, which is plenty to join them by.
    for (int i = 1; i <= 4; ++i) {
      platform::CapturedDisplay frame = d;
      frame.image = screenAt(50 * i, i);
      o.addLongCaptureFrame(frame);
    }
    {
      // Grabs here include the veil itself: what a frame shows outside the region is the
      // preview painted a moment ago, and must not become the backdrop of the next one.
      platform::CapturedDisplay frame = d;
      frame.image = screenAt(200, 4);
      QPainter p(&frame.image);
      // The band starts 4 px below the region and covers the bar. It plays the part of the veil's
      // own drawing caught in a grab; if it got into the backdrop, the pixel below would be
      // magenta.
      p.fillRect(QRect(0, 584, frame.image.width(), 100), Qt::magenta);
      p.end();
      o.addLongCaptureFrame(frame);
      const QImage shot = veil->grab().toImage();
      const QPoint inBar = o.longCaptureBarGeometry().center();
      QCOMPARE(shot.pixelColor(inBar).rgb(), d.image.pixelColor(inBar).rgb());
    }
    platform::CapturedDisplay other = d;
    other.id = 2;  // frames of another display are ignored
    // Scrolled far beyond the others. If this frame were taken in, the result would grow or be
    // marked as having gaps, so the height checked below shows that it was not.
    other.image = screenAt(1000, 5);
    o.addLongCaptureFrame(other);
    QTest::keyClick(&o, Qt::Key_Return);
    QCOMPARE(finished.size(), 1);
    QVERIFY(!veil->isVisible());
    QVERIFY(o.mask().isEmpty());
    QVERIFY(o.hasStitchedImage());
    QSignalSpy copied(&o, &CaptureOverlay::copyRequested);
    o.copyAction();
    QCOMPARE(copied.size(), 1);
    const QImage out = copied.first().at(0).value<QImage>();
    QCOMPARE(out.width(), 640);
    // 480 rows from the start plus 200 scrolled make 680. Two rows either way are allowed for
    // where the seams fall.
    QVERIFY2(std::abs(out.height() - 680) <= 2, qPrintable(QString::number(out.height())));
    // The mean is used and not the largest difference, so that a few pixels along a seam do not
    // fail the test while a shifted or repeated part of the page still would.
    QVERIFY(testkit::meanChannelDifference(
                out.copy(0, 0, 640, 680).convertToFormat(QImage::Format_RGB32),
                testing::pageRows(tall, 0, 680).convertToFormat(QImage::Format_RGB32)) < 2.0);
    // A new selection outputs the annotated selection again.
    o.selectRegion(QRectF(100, 100, 200, 100));
    QVERIFY(!o.hasStitchedImage());
  }

  void scrollingPreviewStaysOutsideTheRegion_data()
  {
    QTest::addColumn<QRectF>("region");
    QTest::addColumn<bool>("shown");
    // This region leaves 300 px on the right. The next leaves 50 there but 300 on the left, the
    // third only the 200 above and 100 below, and the last leaves nothing, so no preview is shown
    // rather than one over the page.
    QTest::newRow("room on the right") << QRectF(100, 100, 600, 400) << true;
    QTest::newRow("room on the left only") << QRectF(300, 100, 650, 400) << true;
    QTest::newRow("full width, room above") << QRectF(0, 200, 1000, 400) << true;
    QTest::newRow("the whole display: no preview") << QRectF(0, 0, 1000, 700) << false;
  }
  void scrollingPreviewStaysOutsideTheRegion()
  {
    QFETCH(QRectF, region);
    QFETCH(bool, shown);
    auto o = make();
    QVERIFY(o);
    o->selectRegion(region);
    QVERIFY(o->startLongCapture());
    const ui::StitchPreviewRect preview = o->stitchPreviewRect();
    QCOMPARE(!preview.panel.isEmpty(), shown);
    if (shown) {
      QVERIFY(!preview.panel.intersects(region));
      QVERIFY(QRectF(o->rect()).contains(preview.panel));
      // The image is snapped to whole device pixels, within one of the panel.
      QVERIFY(preview.panel.adjusted(-1, -1, 1, 1).contains(preview.image));
    }
    o->finishLongCapture(false);
  }

  // Without a compositing manager a translucent window shows black: the veil then keeps to
  // the frame, the preview and the hint, and the rest of the desktop stays visible. Either
  // way a hint says to scroll until the page moves.
  void scrollingCaptureHintAndVeil_data()
  {
    QTest::addColumn<bool>("composited");
    QTest::newRow("compositing manager") << true;
    QTest::newRow("no compositing manager") << false;
  }
  void scrollingCaptureHintAndVeil()
  {
    QFETCH(bool, composited);
    const ScrolledScreens screens(QPoint(100, 140));
    auto screenAt = [&](int scrollY, int index) { return screens.screen(scrollY, index); };
    platform::CapturedDisplay d = display();
    d.image = screenAt(0, 0);
    CaptureOverlay o(d, SettingsConfig::defaults(), nullptr);
    o.show();
    QVERIFY(QTest::qWaitForWindowExposed(&o));
    // Set before the capture starts, as the veil takes its shape from it. It makes both cases
    // testable on any desktop.
    o.setDesktopComposited(composited);
    const QRect region(100, 140, 640, 480);
    o.selectRegion(QRectF(region));
    QVERIFY(o.startLongCapture());
    QWidget* veil = o.longCaptureVeil();
    QVERIFY(veil && veil->isVisible());
    const QRectF hint = o.longCaptureHintRect();
    QVERIFY(!hint.isEmpty());
    QVERIFY(!hint.intersects(QRectF(region)));
    QVERIFY(QRectF(o.rect()).contains(hint));
    // The hint and the bar both want the free space round the region, so they are checked against
    // each other as well as against the region.
    QVERIFY(!hint.intersects(QRectF(o.longCaptureBarGeometry())));
    QVERIFY(o.fontMetrics().horizontalAdvance(o.longCaptureHintText()) <= hint.width());
    const QRegion mask = veil->mask();
    QVERIFY(mask.contains(hint.center().toPoint()));
    QVERIFY(!mask.contains(QPoint(300, 300)));
    QVERIFY(mask.contains(QPoint(region.left() - 3, 300)));  // the frame round the region
    const ui::StitchPreviewRect preview = o.stitchPreviewRect();
    QVERIFY(mask.contains(preview.panel.center().toPoint()));
    // The desktop away from what the veil draws is dimmed only where windows can blend.
    QCOMPARE(mask.contains(QPoint(30, 660)), composited);
    saveShot(veil, QStringLiteral("long-capture-hint-") + QTest::currentDataTag());
    // Scrolled far enough for the preview to grow taller than its panel's proportions.
    for (int i = 1; i <= 15; ++i) {
      platform::CapturedDisplay frame = d;
      frame.image = screenAt(100 * i, i);
      o.addLongCaptureFrame(frame);
    }
    QTRY_VERIFY(o.longCaptureHintRect().isEmpty());
    // With compositing the veil covers this spot anyway, so only the other case can show that the
    // hint's place was given back to the desktop.
    QTRY_VERIFY(!veil->mask().contains(hint.center().toPoint()) || composited);
    {
      // The preview, narrower now than its panel, sits on a plain card: no strip of the
      // screen as it was before the page scrolled.
      QTRY_VERIFY(o.stitchPreviewRect().image.width() + 4 < o.stitchPreviewRect().panel.width());
      const ui::StitchPreviewRect grown = o.stitchPreviewRect();
      const QImage shot = veil->grab().toImage();
      const QPoint beside(int(grown.panel.left()) + 1, int(grown.panel.center().y()));
      QCOMPARE(shot.pixelColor(beside).rgb(), QColor(38, 38, 42).rgb());
      saveShot(veil, QStringLiteral("long-capture-scrolled-") + QTest::currentDataTag());
    }
    o.finishLongCapture(false);
  }

  void longCaptureWithoutScrollingOutputsItsOneFrame()
  {
    // The failure paths (nothing composed) are driven in tst_longcapturememory.
    auto o = make();
    QVERIFY(o);
    o->selectRegion(QRectF(100, 100, 500, 400));
    QSignalSpy copied(o.get(), &CaptureOverlay::copyRequested);
    QVERIFY(o->startLongCapture());
    // No frame has been added, so the result consists of the picture taken at the start. It has to
    // equal a plain capture of the region exactly, with no stitching marks.
    o->finishLongCapture(true);
    QVERIFY(o->hasStitchedImage());
    o->copyAction();
    QCOMPARE(copied.size(), 1);
    QCOMPARE(testkit::maxChannelDifference(copied.first().at(0).value<QImage>(),
                                           syntheticScreen().copy(100, 100, 500, 400)),
             0);
  }

  // Rows the view showed that did not get into the image are said when the capture is kept:
  // a shorter page must not pass for the whole one.
  void scrollingCaptureSaysWhenRowsWereLeftOut_data()
  {
    QTest::addColumn<QList<int>>("scrolls");
    QTest::addColumn<bool>("leftOut");
    QTest::newRow("every frame joined") << QList<int>{100, 200, 300} << false;
    // From 200 to 1400 is 1200 rows, far more than the 480 in view, so the two frames have nothing
    // in common. The last two would fit each other but not the page so far.
    QTest::newRow("frames that matched nothing at the end")
        << QList<int>{100, 200, 1400, 1500} << true;
  }
  void scrollingCaptureSaysWhenRowsWereLeftOut()
  {
    QFETCH(QList<int>, scrolls);
    QFETCH(bool, leftOut);
    const ScrolledScreens screens(QPoint(100, 140));
    platform::CapturedDisplay d = display();
    d.image = screens.screen(0, 0);
    CaptureOverlay o(d, SettingsConfig::defaults(), nullptr);
    o.selectRegion(QRectF(100, 140, 640, 480));
    QVERIFY(o.startLongCapture());
    // The index starts at 1 because 0 was used for the picture the overlay was made with.
    for (int i = 0; i < scrolls.size(); ++i) {
      platform::CapturedDisplay frame = d;
      frame.image = screens.screen(scrolls[i], i + 1);
      o.addLongCaptureFrame(frame);
    }
    o.finishLongCapture(true);
    QVERIFY(o.hasStitchedImage());
    // Compares the truth of the match with the flag, so the message must appear when rows are
    // missing and must not when the page is whole.
    QCOMPARE(
        o.toast() == QStringLiteral("部分内容未能拼入，长截图可能不完整；请放慢滚动后重新截图"),
        leftOut);
  }

  // While the page scrolls, rows that could not be joined show beside the region at once, so
  // that the user can scroll back, and slower, while the page is still there.
  void scrollingCaptureShowsLostRowsWhileScrolling_data()
  {
    QTest::addColumn<QList<int>>("scrolls");
    QTest::addColumn<bool>("composited");
    QTest::addColumn<bool>("lost");
    QTest::newRow("every frame joined") << QList<int>{100, 200, 300} << true << false;
    QTest::newRow("frames too far apart") << QList<int>{100, 200, 1400} << true << true;
    QTest::newRow("frames too far apart, no compositing")
        << QList<int>{100, 200, 1400} << false << true;
  }
  void scrollingCaptureShowsLostRowsWhileScrolling()
  {
    QFETCH(QList<int>, scrolls);
    QFETCH(bool, composited);
    QFETCH(bool, lost);
    const ScrolledScreens screens(QPoint(100, 140));
    platform::CapturedDisplay d = display();
    d.image = screens.screen(0, 0);
    CaptureOverlay o(d, SettingsConfig::defaults(), nullptr);
    o.show();
    QVERIFY(QTest::qWaitForWindowExposed(&o));
    o.setDesktopComposited(composited);
    const QRect region(100, 140, 640, 480);
    o.selectRegion(QRectF(region));
    QVERIFY(o.startLongCapture());
    QWidget* veil = o.longCaptureVeil();
    QVERIFY(veil);
    for (int i = 0; i < scrolls.size(); ++i) {
      platform::CapturedDisplay frame = d;
      frame.image = screens.screen(scrolls[i], i + 1);
      o.addLongCaptureFrame(frame);
    }
    // The mark is drawn in one colour that nothing else of the veil uses.
    const QColor warning(224, 62, 45);
    QPoint at;
    // Counts the warning colour outside the region, with 4 px more for the frame round it, and
    // remembers where it first occurs. A threshold of 400 pixels asks for a mark large enough to
    // be seen and not for a few stray ones.
    auto marked = [&] {
      return pixelsOf(veil->grab().toImage(), warning, region.adjusted(-4, -4, 4, 4), &at) > 400;
    };
    if (lost) {
      QTRY_VERIFY(marked());
      // Where windows cannot blend the veil shows only what it draws: the mark among it.
      QVERIFY(veil->mask().contains(at));
    } else {
      // The preview has caught up with the last frame (780 rows of 640): a mark would be there
      // by now.
      auto caughtUp = [&o] {
        const QRectF shown = o.stitchPreviewRect().image;
        return std::abs(shown.height() / shown.width() - 780.0 / 640.0) < 0.02;
      };
      QTRY_VERIFY(caughtUp());
      QVERIFY(!marked());
    }
    saveShot(veil, QStringLiteral("long-capture-lost-") + QTest::currentDataTag());
    o.finishLongCapture(false);
  }

  // Each frame goes to the stitcher with the wheel's notches since the frame before, as the
  // desktop's input monitor saw them, and whether a button or a key may have moved the page;
  // where none watches, or it cannot start, the motion is unknown rather than none.
  void scrollingCaptureHandsTheWheelToTheStitcher_data()
  {
    QTest::addColumn<QString>("monitor");
    QTest::newRow("watching") << "watching";
    QTest::newRow("refused") << "refused";
    QTest::newRow("none") << "none";
  }
  void scrollingCaptureHandsTheWheelToTheStitcher()
  {
    QFETCH(QString, monitor);
    const ScrolledScreens screens(QPoint(100, 140));
    platform::CapturedDisplay d = display();
    d.image = screens.screen(0, 0);
    CaptureOverlay o(d, SettingsConfig::defaults(), nullptr);
    WheelMonitor wheel;
    wheel.starts = monitor == QLatin1String("watching");
    // The monitor is given before the capture starts, since that is when the overlay starts it. In
    // the "none" row it is never handed over, so it stays idle there as well.
    if (monitor != QLatin1String("none")) o.setWheelMonitor(&wheel);
    o.selectRegion(QRectF(100, 140, 640, 480));
    // start() in this monitor keeps old records, so the overlay must discard these five notches
    // itself. Otherwise the first frame would report eight and not three.
    wheel.turn(5);  // before the capture: not this capture's
    QVERIFY(o.startLongCapture());
    QCOMPARE(wheel.running, wheel.starts);
    // Notches down, none (the view at rest), down and back up; a thumb dragged: pressed, moved
    // while held (each frame's pointer moves), let go, and the frame after, which may show the
    // last move; a click, a modifier alone, a page key.
    using E = platform::InputEventRecord;
    // One step between two frames: the notches down and up, the buttons or keys with their key
    // code, and in buttonOrKey what the overlay is expected to report for that frame.
    struct Turn {
      int down;
      int up;
      QList<E::Kind> hands;
      int qtKey;
      bool buttonOrKey;
    };
    // A press alone is not reported yet; the frame after it is, since the button is still held.
    // Letting go counts for its own frame and one more, then it is over. Press and release within
    // one frame are a click and do not count, and neither does Shift, while Page Down does.
    const QList<Turn> turns = {{3, 0, {}, 0, false},
                               {0, 0, {}, 0, false},
                               {1, 2, {}, 0, false},
                               {0, 0, {E::ButtonDown}, 0, false},
                               {0, 0, {}, 0, true},
                               {1, 0, {E::ButtonUp}, 0, true},
                               {0, 0, {}, 0, true},
                               {0, 0, {}, 0, false},
                               {0, 0, {E::ButtonDown, E::ButtonUp}, 0, false},
                               {0, 0, {E::KeyDown}, Qt::Key_Shift, false},
                               {0, 0, {E::KeyDown}, Qt::Key_PageDown, true},
                               {0, 0, {}, 0, false}};
    int scroll = 0;
    for (int i = 0; i < turns.size(); ++i) {
      const Turn& t = turns[i];
      wheel.turn(t.down);
      wheel.turn(-t.up);
      for (const E::Kind kind : t.hands) wheel.hand(kind, t.qtKey);
      // 60 rows per notch keeps the pictures in step with the wheel: 180 after the first turn, 120
      // after one down and two up, and 180 again at the end.
      scroll += 60 * (t.down - t.up);
      platform::CapturedDisplay frame = d;
      frame.image = screens.screen(std::max(0, scroll), i + 1);
      o.addLongCaptureFrame(frame);
      // Read after each frame, because it describes only the time since the frame before. Records
      // counted twice would show up in the next, quiet turn.
      const LongCaptureStitcher::WheelSince seen = o.lastFrameWheel();
      const QString got = QStringLiteral("%1 %2 %3 %4")
                              .arg(seen.known)
                              .arg(seen.down)
                              .arg(seen.up)
                              .arg(seen.buttonOrKey);
      // Without a running monitor the first field is 0, and the rest are 0 too, also in the turns
      // where the monitor has records queued.
      const QString want =
          wheel.starts ? QStringLiteral("1 %1 %2 %3").arg(t.down).arg(t.up).arg(t.buttonOrKey)
                       : QStringLiteral("0 0 0 0");
      QCOMPARE(got, want);
    }
    o.finishLongCapture(true);
    // The overlay must stop what it started, or the desktop's input would go on being watched
    // after the capture.
    QVERIFY(!wheel.running);
  }

  void scrollingCaptureIncompleteTextFits_data() { testkit::addLanguageRows(); }

  // The sentence that says rows were left out also says what to do, in every language, and
  // fits the overlay on its one line.
  void scrollingCaptureIncompleteTextFits()
  {
    QFETCH(QString, language);
    TranslationManager translation;
    // The language is set before the overlay is made, so that everything it measures and shows is
    // already in that language.
    translation.apply(language);
    const ScrolledScreens screens(QPoint(100, 140));
    platform::CapturedDisplay d = display();
    d.image = screens.screen(0, 0);
    CaptureOverlay o(d, SettingsConfig::defaults(), nullptr);
    o.selectRegion(QRectF(100, 140, 640, 480));
    QVERIFY(o.startLongCapture());
    const QList<int> scrolls = {100, 200, 1400, 1500};
    for (int i = 0; i < scrolls.size(); ++i) {
      platform::CapturedDisplay frame = d;
      frame.image = screens.screen(scrolls[i], i + 1);
      o.addLongCaptureFrame(frame);
    }
    o.finishLongCapture(true);
    const QString source =
        QStringLiteral("部分内容未能拼入，长截图可能不完整；请放慢滚动后重新截图");
    // The text is looked up in the stitcher's own translation context and not in the overlay's;
    // under the wrong one the source text would come back.
    QCOMPARE(o.toast(), QCoreApplication::translate("LongCaptureStitcher", qPrintable(source)));
    // Chinese is the source language, so only there may the two be equal. In any other language
    // equality means that the translation is missing.
    QVERIFY(language == QStringLiteral("zh") || o.toast() != source);
    const QRectF box = o.toastRect();
    QVERIFY2(box.left() >= 0 && box.right() <= o.width(),
             qPrintable(QStringLiteral("%1 px wide on %2").arg(box.width()).arg(o.width())));
    // The bars are windows of their own over the overlay: a toast under one is never seen.
    for (const QWidget* bar :
         {static_cast<const QWidget*>(o.toolbar()), static_cast<const QWidget*>(o.attributeBar())})
      QVERIFY2(!bar || !bar->isVisibleTo(&o) || !box.intersects(QRectF(bar->geometry())),
               qPrintable(QStringLiteral("toast at %1, %2 under %3")
                              .arg(box.x())
                              .arg(box.y())
                              .arg(bar->objectName())));
    QVERIFY(box.top() >= 0 && box.bottom() <= o.height());
    saveShot(&o, QStringLiteral("incomplete-") + language);
  }

  // A copy the clipboard did not take says so and keeps the capture open for another try.
  void failedCopiesSaySoAndKeepTheCapture_data()
  {
    QTest::addColumn<bool>("colour");
    QTest::addColumn<bool>("held");
    QTest::newRow("colour") << true << false;
    QTest::newRow("colour, clipboard held") << true << true;
    QTest::newRow("text") << false << false;
    QTest::newRow("text, clipboard held") << false << true;
  }
  void failedCopiesSaySoAndKeepTheCapture()
  {
    QFETCH(bool, colour);
    QFETCH(bool, held);
    auto o = make();
    QVERIFY(o);
    QSignalSpy copied(o.get(), &CaptureOverlay::colorCopied);
    std::unique_ptr<testkit::ClipboardKeeper> keeper;
    // Keeps the clipboard for as long as the object lives, which is to the end of the row, so the
    // copy below cannot get through.
    if (held) keeper = std::make_unique<testkit::ClipboardKeeper>();
    if (colour) {
      QTest::mouseMove(o.get(), QPoint(240, 220));  // the pointer enters the new overlay
      QTest::mouseMove(o.get(), QPoint(250, 230));
      QTest::keyClick(o.get(), Qt::Key_C);
      // The signal means that the colour is on the clipboard, so it must be missing when the write
      // failed; sending it anyway could end the capture with nothing copied.
      QCOMPARE(copied.size(), held ? 0 : 1);
    } else {
      recogniseHelloInThePanel(o.get());
      o->copyOcrText();
      // Copying the text leaves the reading mode open in both cases, so the user can try again
      // without a new recognition.
      QVERIFY(o->ocrMode());
    }
    const QString failure = QStringLiteral("无法写入剪贴板，请再试一次");
    QVERIFY2((o->toast() == failure) == held, qPrintable(o->toast()));
    // The keeper's own text is "kept". Finding it there exactly when the clipboard was held shows
    // that the failure message told the truth and so did its absence.
    QCOMPARE(QGuiApplication::clipboard()->text() == QLatin1String("kept"), held);
  }

  // A request for another region takes the place of one still waiting for the recogniser; only
  // the newest is read, and its answer ends the wait.
  void newerRecognitionReplacesTheWaitingOne_data()
  {
    QTest::addColumn<bool>("snapLines");
    QTest::newRow("text of the selection") << false;
    QTest::newRow("marker's text lines") << true;
  }
  void newerRecognitionReplacesTheWaitingOne()
  {
    QFETCH(bool, snapLines);
    // Makes the recogniser count as available without real models. It has to be in place before
    // the overlay asks for anything, or the request would end in the message about missing
    // components.
    testkit::StandInOcrModels models;
    QVERIFY(ocr::OcrEngine::isAvailable());
    SettingsConfig settings = SettingsConfig::defaults();
    settings.markerSnapText = true;
    auto o = make(settings);
    QVERIFY(o);
    // Holds the recogniser busy with a picture of its own until open() is called, so the two
    // requests below are sure to be waiting and the second really meets the first.
    testkit::OcrGate gate;
    o->selectRegion(QRectF(100, 100, 200, 150));
    QSize newest;
    if (snapLines) {
      o->editor().setMarkerMode(MarkerFreehand);
      emit o->toolbar()->toolSelected(ToolMarker);
      // Widening the selection from 200 to 201 px makes the lines already asked for out of date,
      // so the overlay asks again by itself. The changed width also lets the two requests be told
      // apart by size.
      QTest::keyClick(o.get(), Qt::Key_Right, Qt::ControlModifier);  // one pixel wider
      newest = QSize(201, 150);
    } else {
      o->runOcr();
      o->selectRegion(QRectF(300, 300, 240, 120));
      o->runOcr();
      newest = QSize(240, 120);
    }
    // Only the text recognition shows itself as busy; the marker's lines are fetched quietly, so
    // nothing is required of that row here.
    QVERIFY(o->ocrBusy() || snapLines);
    gate.open();
    const auto answered = [&] {
      return snapLines ? !o->editor().textRectsProvider().isEmpty() : o->ocrMode();
    };
    QTRY_VERIFY(answered());
    QVERIFY(!o->ocrBusy());
    // The recogniser has seen the gate's own picture and the newest region. A third entry, 200 ×
    // 150, would mean that the replaced request was read after all.
    QCOMPARE(gate.read(), (QList<QSize>{testkit::OcrGate::kHolder, newest}));
  }
};

// Supplies main() with a QApplication, which widgets need. The class with Q_OBJECT is declared in
// a source file, so its generated moc code has to be included after it.
QTEST_MAIN(TstCaptureOverlay)
#include "tst_captureoverlay.moc"

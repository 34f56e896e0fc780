/*
 * Exercises a single PinWindow: placing, zoom, opacity, locking, click-through, shortcuts, mouse,
 * menu, text recognition and painting. Input events are built by hand and delivered synchronously,
 * so state and signal counts can be checked right after each one. Requests such as copy, edit or
 * close are only observed through signals; nothing here acts on them, so a pin stays usable after
 * asking to be closed. Recognition runs no engine: startTextRecognition() opens it and
 * applyTextRecognition() supplies a prepared result, in that order.
 */
#include "ocr/ocrresult.h"
#include "pin/pinwindow.h"
#include "testkit/clipboardkeeper.h"
#include "ui/kit/menupanel.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>

using dravik::ui::MenuPanel;
using dravik::ui::PinWindow;

namespace {

// The width and height are logical. With ratio 2, picture(200, 100, 2.0) holds 400 × 200 pixels
// but is laid out as 200 × 100.
QImage picture(int w, int h, double ratio = 1.0)
{
  QImage image(int(w * ratio), int(h * ratio), QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(200, 220, 240));
  image.setDevicePixelRatio(ratio);
  return image;
}

// The global position is worked out from where the window is at this moment. If the pin has moved
// between two calls, the same local point gives a different global one, which matters for drags.
void sendMouse(QWidget* w, QEvent::Type type, const QPointF& pos, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
  QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, mods);
  QApplication::sendEvent(w, &event);
}

// Only the angle is filled in, as from an ordinary mouse wheel: 120 is one notch, and positive
// turns away from the user. The pixel delta stays null.
void sendWheel(QWidget* w, const QPointF& pos, int angleY, Qt::KeyboardModifiers mods)
{
  QWheelEvent event(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, angleY), Qt::NoButton, mods,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &event);
}

// The boxes are in pixels of the picture, not in logical units; boxesFollowPictureRatioAndZoom()
// depends on the difference.
dravik::ocr::OcrResult twoLineResult()
{
  dravik::ocr::OcrResult result;
  result.ok = true;
  result.lines.append({QRect(10, 10, 150, 20), 0.9f, QStringLiteral("Hello world")});
  result.lines.append({QRect(10, 50, 150, 20), 0.9f, QStringLiteral("第二行 2026")});
  return result;
}

// Opens the menu through a real context menu event, notes the ids in order and dismisses it. The
// tests look up entries with menuItem() right afterwards, so the dismissed panel must still be
// reachable through contextMenu() at that point.
QStringList menuIds(PinWindow& pin)
{
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(30, 30),
                          pin.mapToGlobal(QPoint(30, 30)));
  QApplication::sendEvent(&pin, &event);
  QStringList ids;
  if (pin.contextMenu())
    for (const MenuPanel::Item& item : pin.contextMenu()->items()) ids << item.id;
  if (pin.contextMenu()) pin.contextMenu()->dismiss();
  return ids;
}

// Shows the menu as the last menuIds() call built it, so call that again after changing the pin.
// Null means no menu or no such entry.
const MenuPanel::Item* menuItem(PinWindow& pin, const QString& id)
{
  if (!pin.contextMenu()) return nullptr;
  for (const MenuPanel::Item& item : pin.contextMenu()->items())
    if (item.id == id) return &item;
  return nullptr;
}

}  // namespace

class TestPinWindow : public QObject {
  Q_OBJECT

 private slots:
  // The picture's 200 × 100 logical size counts, not the 999 requested. A margin of 14 on each
  // side moves the corner from 300 to 286 and widens 200 to 228. The close button, 20 wide, sits 6
  // inside the picture's top right corner: 14 + 200 - 6 - 20 is 188.
  void placesPictureInsideShadowMargin()
  {
    PinWindow pin(picture(200, 100, 2.0), QRect(300, 400, 999, 999), 1.0, false);
    QCOMPARE(pin.geometry(), QRect(286, 386, 228, 128));
    QCOMPARE(pin.imageRect(), QRectF(14, 14, 200, 100));
    QCOMPARE(pin.imageGlobalRect(), QRect(300, 400, 200, 100));
    QCOMPARE(pin.closeButtonRect(), QRectF(188, 20, 20, 20));
  }

  // The accepted range is 0.1 to 1.0. The lower bound keeps a pin from fading out of sight
  // altogether.
  void opacityIsClamped_data()
  {
    QTest::addColumn<double>("requested");
    QTest::addColumn<double>("expected");
    QTest::newRow("too faint") << 0.05 << 0.1;
    QTest::newRow("above full") << 1.5 << 1.0;
    QTest::newRow("in range") << 0.42 << 0.42;
  }
  // The constructor and the setter are checked separately, since both take a value from outside.
  void opacityIsClamped()
  {
    QFETCH(double, requested);
    QFETCH(double, expected);
    PinWindow pin(picture(50, 50), QRect(0, 0, 50, 50), requested, false);
    QCOMPARE(pin.pinOpacity(), expected);
    // Moves away from the expected value first; otherwise the next call would change nothing and
    // prove nothing.
    pin.setPinOpacity(0.7);
    pin.setPinOpacity(requested);
    QCOMPARE(pin.pinOpacity(), expected);
    // QWidget keeps the window opacity in steps of 1/255, so 0.42 reads back as about 0.4196 and
    // an exact comparison would fail.
    QVERIFY(std::abs(pin.windowOpacity() - expected) < 0.01);
  }

  // The lower limit depends on the picture: 400 × 300 may shrink until its shorter side is 40, a
  // factor of about 0.133. A picture whose shorter side is only 20 would need a factor of 2 for
  // that, so its limit is held at 1 and it is not forced to grow.
  void zoomLimits_data()
  {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("requested");
    QTest::addColumn<double>("expected");
    QTest::newRow("never beyond 16") << QSize(400, 300) << 100.0 << 16.0;
    QTest::newRow("shorter side down to 40") << QSize(400, 300) << 0.01 << 40.0 / 300.0;
    QTest::newRow("thin picture never below 1") << QSize(20, 400) << 0.5 << 1.0;
  }
  void zoomLimits()
  {
    QFETCH(QSize, size);
    QFETCH(double, requested);
    QFETCH(double, expected);
    PinWindow pin(picture(size.width(), size.height()), QRect(100, 100, 1, 1), 1.0, false);
    pin.setZoom(requested, QPointF(20, 20));
    QVERIFY(std::abs(pin.zoom() - expected) < 1e-9);
    // Fractions round up before the two margins of 14 are added, so the last partly covered column
    // still has room: 400 × 0.1333 is 53.3, giving 54 + 28 = 82.
    QCOMPARE(pin.size(), QSize(int(std::ceil(size.width() * expected)) + 28,
                               int(std::ceil(size.height() * expected)) + 28));
  }

  void zoomKeepsAnchorPointInPlace_data()
  {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPointF>("anchor");
    QTest::newRow("in about a corner point") << 2.5 << QPointF(54.0, 34.0);
    QTest::newRow("out about the middle") << 0.37 << QPointF(114.0, 89.0);
    QTest::newRow("in about a fractional point") << 1.03 << QPointF(77.3, 61.9);
  }
  // The picture point under the anchor must stay at the same place on the screen. For zoom 2.5
  // about (54, 34) that point is (40, 20); it lands at (114, 64) in the window, so the window has
  // to move by (-60, -30).
  void zoomKeepsAnchorPointInPlace()
  {
    QFETCH(double, zoom);
    QFETCH(QPointF, anchor);
    PinWindow pin(picture(200, 150), QRect(500, 300, 200, 150), 1.0, false);
    const QPointF imagePoint = (anchor - QPointF(14, 14)) / pin.zoom();
    const QPointF globalBefore = QPointF(pin.pos()) + anchor;
    pin.setZoom(zoom, anchor);
    const QPointF globalAfter = QPointF(pin.pos()) + QPointF(14, 14) + imagePoint * pin.zoom();
    // Windows sit on whole pixels, so half a pixel of rounding in each direction is the best that
    // can be asked for.
    QVERIFY2(std::abs(globalAfter.x() - globalBefore.x()) <= 0.5 &&
                 std::abs(globalAfter.y() - globalBefore.y()) <= 0.5,
             qPrintable(QStringLiteral("moved from %1,%2 to %3,%4")
                            .arg(globalBefore.x())
                            .arg(globalBefore.y())
                            .arg(globalAfter.x())
                            .arg(globalAfter.y())));
  }

  // A difference of 1e-8 counts as no change: the stored zoom stays at exactly 1, and the window
  // does not jump to the new anchor.
  void sameZoomMovesNothing()
  {
    PinWindow pin(picture(200, 150), QRect(500, 300, 200, 150), 1.0, false);
    const QRect before = pin.geometry();
    pin.setZoom(1.0 + 1e-8, QPointF(0, 0));
    QCOMPARE(pin.geometry(), before);
    QCOMPARE(pin.zoom(), 1.0);
  }

  // Only the margins remain, 14 + 14 in each direction. Zooming is ignored, as there is no shorter
  // side to work out a limit from.
  void nullImageGivesBareMargin()
  {
    PinWindow pin(QImage(), QRect(10, 10, 100, 100), 1.0, false);
    QCOMPARE(pin.size(), QSize(28, 28));
    pin.setZoom(3.0, QPointF(5, 5));
    QCOMPARE(pin.zoom(), 1.0);
  }

  // Signal and hook must fire once for each real change and not for a repeated value. The pin
  // starts click-through, so the first call with true is such a repeat.
  void clickThroughToggling()
  {
    PinWindow pin(picture(80, 60), QRect(100, 100, 80, 60), 1.0, true);
    QVERIFY(pin.isClickThrough());
    QVERIFY(pin.testAttribute(Qt::WA_TransparentForMouseEvents));
    // The window has to exist before the hook is tested, because the hook is handed its QWindow.
    pin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pin));
    QSignalSpy changed(&pin, &PinWindow::clickThroughChanged);
    QList<bool> hookCalls;
    pin.setClickThroughHook([&](QWindow* window, bool on) {
      // A failing QCOMPARE leaves only the lambda, not the test slot; the failure is still
      // recorded.
      QCOMPARE(window, pin.windowHandle());
      hookCalls << on;
    });
    pin.setClickThrough(true);
    QCOMPARE(changed.count(), 0);
    pin.setClickThrough(false);
    pin.setClickThrough(false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), false);
    QCOMPARE(hookCalls, QList<bool>{false});
    QVERIFY(!pin.testAttribute(Qt::WA_TransparentForMouseEvents));

    // With an empty hook the pin has to set the window flag by itself.
    pin.setClickThroughHook({});
    pin.setClickThrough(true);
    QVERIFY(pin.windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
    pin.setClickThrough(false);
    QVERIFY(!pin.windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
  }

  // The last column is a code word that shortcutTable() decodes. "opacity0.7" and "zoomkept" stand
  // for the starting values, so they mean that the key changed nothing; "none" only demands that
  // no signal came.
  void shortcutTable_data()
  {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("expected");
    const int ctrl = Qt::ControlModifier;
    const int pad = Qt::KeypadModifier;
    QTest::newRow("Ctrl+C copies the picture") << int(Qt::Key_C) << ctrl << false << "copy";
    QTest::newRow("Ctrl+C copies while locked") << int(Qt::Key_C) << ctrl << true << "copy";
    QTest::newRow("Shift+Ctrl+C is no shortcut")
        << int(Qt::Key_C) << (ctrl | int(Qt::ShiftModifier)) << false << "none";
    QTest::newRow("Ctrl+E edits") << int(Qt::Key_E) << ctrl << false << "edit";
    QTest::newRow("Ctrl+S saves") << int(Qt::Key_S) << ctrl << false << "save";
    QTest::newRow("Ctrl+U uploads") << int(Qt::Key_U) << ctrl << false << "cloud";
    QTest::newRow("Ctrl+W closes") << int(Qt::Key_W) << ctrl << false << "close";
    QTest::newRow("Ctrl+W closes while locked") << int(Qt::Key_W) << ctrl << true << "close";
    QTest::newRow("Escape closes") << int(Qt::Key_Escape) << 0 << false << "close";
    QTest::newRow("Escape closes while locked") << int(Qt::Key_Escape) << 0 << true << "close";
    QTest::newRow("Ctrl+L locks") << int(Qt::Key_L) << ctrl << false << "locked";
    QTest::newRow("Ctrl+L unlocks") << int(Qt::Key_L) << ctrl << true << "unlocked";
    QTest::newRow("Ctrl+0 resets zoom") << int(Qt::Key_0) << ctrl << false << "zoom1";
    QTest::newRow("keypad Ctrl+0 resets zoom")
        << int(Qt::Key_0) << (ctrl | pad) << false << "zoom1";
    QTest::newRow("Ctrl+0 swallowed while locked") << int(Qt::Key_0) << ctrl << true << "zoomkept";
    QTest::newRow("2 sets 20 %") << int(Qt::Key_2) << 0 << false << "opacity0.2";
    QTest::newRow("keypad 5 sets 50 %") << int(Qt::Key_5) << pad << false << "opacity0.5";
    QTest::newRow("0 sets full opacity") << int(Qt::Key_0) << 0 << false << "opacity1";
    QTest::newRow("digits ignored while locked") << int(Qt::Key_2) << 0 << true << "opacity0.7";
    QTest::newRow("Shift+2 is no shortcut")
        << int(Qt::Key_2) << int(Qt::ShiftModifier) << false << "opacity0.7";
  }
  // Zoom 2 and opacity 0.7 are chosen so that a reset as well as an unwanted change would show.
  // Both are set before the lock.
  void shortcutTable()
  {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, locked);
    QFETCH(QString, expected);
    PinWindow pin(picture(120, 90), QRect(100, 100, 120, 90), 0.7, false);
    pin.setZoom(2.0, QPointF(14, 14));
    pin.setLocked(locked);
    QSignalSpy copy(&pin, &PinWindow::copyRequested);
    QSignalSpy edit(&pin, &PinWindow::editRequested);
    QSignalSpy save(&pin, &PinWindow::saveRequested);
    QSignalSpy cloud(&pin, &PinWindow::cloudRequested);
    QSignalSpy close(&pin, &PinWindow::closeRequested);
    QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QApplication::sendEvent(&pin, &event);

    // Every signal is counted in every row, so a key that triggers a second request fails too.
    QCOMPARE(copy.count(), expected == "copy" ? 1 : 0);
    QCOMPARE(edit.count(), expected == "edit" ? 1 : 0);
    QCOMPARE(save.count(), expected == "save" ? 1 : 0);
    QCOMPARE(cloud.count(), expected == "cloud" ? 1 : 0);
    QCOMPARE(close.count(), expected == "close" ? 1 : 0);
    if (expected == "locked") QVERIFY(pin.isLocked());
    if (expected == "unlocked") QVERIFY(!pin.isLocked());
    if (expected == "zoom1") QCOMPARE(pin.zoom(), 1.0);
    if (expected == "zoomkept") QCOMPARE(pin.zoom(), 2.0);
    // "opacity" has seven letters, so mid(7) leaves the number: "opacity0.2" gives 0.2.
    if (expected.startsWith("opacity")) QCOMPARE(pin.pinOpacity(), expected.mid(7).toDouble());
    if (!copy.isEmpty()) QCOMPARE(copy.at(0).at(0).value<QImage>(), pin.image());
  }

  // One notch zooms by 1.03 and, with Control, changes opacity by 0.05. Going from 1.0 to 0.1
  // takes 18 notches, so 30 run well into the floor; a single notch back must then give 0.15 at
  // once, with no excess stored up. A locked pin ignores both.
  void wheelZoomsAndFades()
  {
    PinWindow pin(picture(200, 150), QRect(100, 100, 200, 150), 1.0, false);
    sendWheel(&pin, QPointF(50, 50), 120, Qt::NoModifier);
    QVERIFY(std::abs(pin.zoom() - 1.03) < 1e-9);
    for (int i = 0; i < 30; ++i) sendWheel(&pin, QPointF(50, 50), -120, Qt::ControlModifier);
    QCOMPARE(pin.pinOpacity(), 0.1);
    sendWheel(&pin, QPointF(50, 50), 120, Qt::ControlModifier);
    QVERIFY(std::abs(pin.pinOpacity() - 0.15) < 1e-9);
    pin.setLocked(true);
    sendWheel(&pin, QPointF(50, 50), 240, Qt::NoModifier);
    sendWheel(&pin, QPointF(50, 50), 240, Qt::ControlModifier);
    QVERIFY(std::abs(pin.zoom() - 1.03) < 1e-9);
    QVERIFY(std::abs(pin.pinOpacity() - 0.15) < 1e-9);
  }

  void clicksAndDrags()
  {
    PinWindow pin(picture(200, 150), QRect(300, 300, 200, 150), 1.0, false);
    pin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pin));
    QSignalSpy close(&pin, &PinWindow::closeRequested);
    const QPoint start = pin.pos();

    // A click neither moves nor closes.
    sendMouse(&pin, QEvent::MouseButtonPress, QPointF(60, 60), Qt::LeftButton, Qt::LeftButton);
    // Two pixels each way stay below the drag threshold.
    sendMouse(&pin, QEvent::MouseMove, QPointF(62, 62), Qt::NoButton, Qt::LeftButton);
    sendMouse(&pin, QEvent::MouseButtonRelease, QPointF(62, 62), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(pin.pos(), start);
    QCOMPARE(close.count(), 0);

    // Past the threshold the window follows (the system move is not offered here).
    sendMouse(&pin, QEvent::MouseButtonPress, QPointF(60, 60), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&pin, QEvent::MouseMove, QPointF(63, 62), Qt::NoButton, Qt::LeftButton);
    // The first move may only start the drag. If so, a second one follows with the same local
    // point but a global position 20 and 10 further on, which is how a moving pointer looks to a
    // window that follows it.
    if (pin.pos() == start) {
      const QPoint global = pin.mapToGlobal(QPoint(63, 62));
      QMouseEvent move(QEvent::MouseMove, QPointF(63, 62), global + QPoint(20, 10), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&pin, &move);
    }
    sendMouse(&pin, QEvent::MouseButtonRelease, QPointF(63, 62), Qt::LeftButton, Qt::NoButton);
    QVERIFY(pin.pos() != start);

    // A press on the close button closes at once; a double click closes too.
    sendMouse(&pin, QEvent::MouseButtonPress, pin.closeButtonRect().center(), Qt::LeftButton,
              Qt::LeftButton);
    QCOMPARE(close.count(), 1);
    sendMouse(&pin, QEvent::MouseButtonDblClick, QPointF(60, 60), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(close.count(), 2);
    // A lock blocks both ways of closing by mouse, so the count stays at 2.
    pin.setLocked(true);
    sendMouse(&pin, QEvent::MouseButtonPress, pin.closeButtonRect().center(), Qt::LeftButton,
              Qt::LeftButton);
    sendMouse(&pin, QEvent::MouseButtonDblClick, QPointF(60, 60), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(close.count(), 2);
  }

  // A duration of 0 means the hint stays until replaced. qWait() keeps the event loop running, so
  // a timer set by mistake would get its chance to fire. A new hint replaces the old one and
  // brings its own duration.
  void toastStaysOrExpires()
  {
    PinWindow pin(picture(200, 150), QRect(0, 0, 200, 150), 1.0, false);
    pin.showHint(QStringLiteral("sticky"), 0);
    QTest::qWait(300);
    QCOMPARE(pin.hint(), QStringLiteral("sticky"));
    pin.showHint(QStringLiteral("brief"), 200);
    QCOMPARE(pin.hint(), QStringLiteral("brief"));
    QTRY_COMPARE_WITH_TIMEOUT(pin.hint(), QString(), 2000);
  }

  // Compares the complete id list, so order counts as well as presence. "extract" sits between the
  // two fixed groups once recognition is available, and "copySelectedText" comes before it only
  // while text is selected.
  void contextMenuFollowsState()
  {
    PinWindow pin(picture(200, 150), QRect(0, 0, 200, 150), 1.0, false);
    const QStringList common = {"close", "edit", "copy", "cloud"};
    const QStringList tail = {"save",    "lock",      "zoom50",    "zoom100",
                              "zoom200", "opacity20", "opacity50", "opacity100",
                              "shadow",  "rounded",   "border",    "clickThrough"};
    QCOMPARE(menuIds(pin), common + tail);
    pin.setOcrAvailable(true);
    QCOMPARE(menuIds(pin), common + QStringList{"extract"} + tail);
    QCOMPARE(menuItem(pin, "extract")->text, QStringLiteral("提取文字"));
    QVERIFY(!menuItem(pin, "extract")->disabled);

    pin.startTextRecognition();
    // Called only to rebuild the menu for the new state; the returned ids are not needed.
    menuIds(pin);
    QVERIFY(menuItem(pin, "extract")->disabled);

    pin.applyTextRecognition(twoLineResult());
    QCOMPARE(menuIds(pin), common + QStringList{"extract"} + tail);
    QCOMPARE(menuItem(pin, "extract")->text, QStringLiteral("退出文字选择"));
    pin.selectAllText();
    QCOMPARE(menuIds(pin), (common + QStringList{"copySelectedText", "extract"} + tail));

    pin.setLocked(true);
    menuIds(pin);
    QVERIFY(menuItem(pin, "zoom100")->disabled);
    // Disabled entries still show the current value: the pin is at zoom 1 and opacity 1, so both
    // 100 % entries keep their check marks while locked.
    QVERIFY(menuItem(pin, "zoom100")->checked);
    QVERIFY(menuItem(pin, "opacity100")->checked);
    QVERIFY(menuItem(pin, "opacity20")->disabled);
    QVERIFY(!menuItem(pin, "copy")->disabled);
    QCOMPARE(menuItem(pin, "lock")->text, QStringLiteral("解除锁定"));
    QCOMPARE(menuItem(pin, "zoom50")->section, QStringLiteral("缩放"));
  }

  // One opening of the menu serves all three entries, whose actions are called directly, without a
  // click.
  void menuEntryRunsItsAction()
  {
    PinWindow pin(picture(200, 150), QRect(0, 0, 200, 150), 1.0, false);
    menuIds(pin);
    menuItem(pin, "opacity50")->action();
    QCOMPARE(pin.pinOpacity(), 0.5);
    QSignalSpy edit(&pin, &PinWindow::editRequested);
    menuItem(pin, "edit")->action();
    QCOMPARE(edit.count(), 1);
    menuItem(pin, "clickThrough")->action();
    QVERIFY(pin.isClickThrough());
  }

  // Lines of nothing but white space count as no text. A failed run gives the same general message
  // whatever lines or error text came with it.
  void recognitionOutcomes_data()
  {
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("textMode");
    QTest::newRow("failure hides the engine's reason")
        << false << QStringList{"x"} << "文字识别失败" << false;
    QTest::newRow("only blank lines")
        << true << QStringList{"  ", "\t"} << "没有识别到文字" << false;
    QTest::newRow("lines enter text mode") << true << QStringList{"abc", " ", "def"}
                                           << "拖动选取文字 · Ctrl+C 复制 · Esc 退出" << true;
  }
  void recognitionOutcomes()
  {
    QFETCH(bool, ok);
    QFETCH(QStringList, texts);
    QFETCH(QString, hint);
    QFETCH(bool, textMode);
    PinWindow pin(picture(200, 150), QRect(0, 0, 200, 150), 1.0, false);
    pin.startTextRecognition();
    QVERIFY(pin.isRecognizing());
    QCOMPARE(pin.hint(), QStringLiteral("正在识别文字…"));
    dravik::ocr::OcrResult result;
    result.ok = ok;
    // This text must not reach the user; the hint check below fails if it does.
    result.error = ok ? QString() : QStringLiteral("engine detail");
    for (int i = 0; i < texts.size(); ++i)
      result.lines.append({QRect(10, 10 + 30 * i, 100, 20), 0.9f, texts.at(i)});
    pin.applyTextRecognition(result);
    QVERIFY(!pin.isRecognizing());
    QCOMPARE(pin.hint(), hint);
    QCOMPARE(pin.isTextMode(), textMode);
    // The blank one of the three lines is dropped, leaving two.
    if (textMode) QCOMPARE(pin.textLayer().lines().size(), 2);
  }

  // While recognition runs, Escape cancels it instead of closing the pin. The engine may still
  // answer later; that result must neither enter text mode nor bring up a hint.
  void cancelledRecognitionDropsLateResult()
  {
    PinWindow pin(picture(200, 150), QRect(0, 0, 200, 150), 1.0, false);
    pin.startTextRecognition();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QSignalSpy close(&pin, &PinWindow::closeRequested);
    QApplication::sendEvent(&pin, &escape);
    QCOMPARE(close.count(), 0);
    QVERIFY(!pin.isRecognizing());
    QCOMPARE(pin.hint(), QString());
    pin.applyTextRecognition(twoLineResult());
    QVERIFY(!pin.isTextMode());
    QCOMPARE(pin.hint(), QString());
  }

  // At ratio 2 the pixel box (10, 10, 150, 20) becomes (5, 5, 75, 10), then grows by 2 at the
  // sides and 1 above and below to (3, 4, 79, 12). The layer's boxes do not change with the zoom;
  // lineRect() scales them and adds the margin of 14. A missing line gives an empty rectangle.
  void boxesFollowPictureRatioAndZoom()
  {
    PinWindow pin(picture(200, 150, 2.0), QRect(0, 0, 200, 150), 1.0, false);
    pin.startTextRecognition();
    pin.applyTextRecognition(twoLineResult());
    QCOMPARE(pin.textLayer().lines().at(0).box, QRectF(3, 4, 79, 12));
    pin.setZoom(2.0, QPointF(14, 14));
    QCOMPARE(pin.lineRect(0), QRectF(14 + 6, 14 + 8, 158, 24));
    QCOMPARE(pin.lineRect(2), QRectF());
  }

  // Follows one text session from recognition to closing. Each step builds on the selection and
  // clipboard left by the one before, so the order matters.
  void selectingAndCopyingRecognisedText()
  {
    PinWindow pin(picture(300, 150), QRect(100, 100, 300, 150), 1.0, false);
    pin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pin));
    pin.startTextRecognition();
    pin.applyTextRecognition(twoLineResult());
    pin.setZoom(2.0, QPointF(14, 14));

    // Ctrl+C without a selection copies every line.
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    // In text mode Ctrl+C belongs to the text, so the picture signal must stay silent.
    QSignalSpy copyImage(&pin, &PinWindow::copyRequested);
    QApplication::sendEvent(&pin, &copy);
    QCOMPARE(copyImage.count(), 0);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Hello world\n第二行 2026"));
    QCOMPARE(pin.hint(), QStringLiteral("已复制全部文字"));

    // At zoom 2 a move of 8 screen pixels is still a click that selects the whole line.
    const QPointF onLine2 = pin.lineRect(1).center();
    QSignalSpy close(&pin, &PinWindow::closeRequested);
    sendMouse(&pin, QEvent::MouseButtonPress, onLine2, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&pin, QEvent::MouseMove, onLine2 + QPointF(8, 0), Qt::NoButton, Qt::LeftButton);
    sendMouse(&pin, QEvent::MouseButtonRelease, onLine2 + QPointF(8, 0), Qt::LeftButton,
              Qt::NoButton);
    QCOMPARE(pin.textLayer().selectedText(false), QStringLiteral("第二行 2026"));
    // Outside text mode a double click closes the pin; here it must not.
    sendMouse(&pin, QEvent::MouseButtonDblClick, onLine2, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(close.count(), 0);

    // A drag from the start of line 1 to its middle selects its head.
    const QRectF line1 = pin.lineRect(0);
    const QPointF from(line1.left() + 1, line1.center().y());
    sendMouse(&pin, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&pin, QEvent::MouseMove, QPointF(line1.center().x(), from.y()), Qt::NoButton,
              Qt::LeftButton);
    sendMouse(&pin, QEvent::MouseButtonRelease, QPointF(line1.center().x(), from.y()),
              Qt::LeftButton, Qt::NoButton);
    const QString head = pin.textLayer().selectedText(false);
    // Where the middle falls depends on the font's character widths, so any head of 4 to 7 of the
    // 11 characters is accepted.
    QVERIFY2(
        QStringLiteral("Hello world").startsWith(head) && head.size() >= 4 && head.size() <= 7,
        qPrintable(head));
    QApplication::sendEvent(&pin, &copy);
    QCOMPARE(QApplication::clipboard()->text(), head);
    QCOMPARE(pin.hint(), QStringLiteral("已复制所选文字"));

    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(&pin, &selectAll);
    QCOMPARE(pin.textLayer().selectedText(false), QStringLiteral("Hello world\n第二行 2026"));

    {
      // Another program holding the clipboard: the pin says the text was not copied.
      dravik::testkit::ClipboardKeeper keeper;
      // The copy must notice that the clipboard still holds the other text. Text mode stays on, so
      // the user can try again. The keeper lives only in this block.
      QApplication::sendEvent(&pin, &copy);
      QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
      QCOMPARE(pin.hint(), QStringLiteral("无法写入剪贴板，请再试一次"));
      QVERIFY(pin.isTextMode());
    }

    // Escape leaves text mode first; a second Escape closes.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&pin, &escape);
    QVERIFY(!pin.isTextMode());
    QCOMPARE(close.count(), 0);
    QApplication::sendEvent(&pin, &escape);
    QCOMPARE(close.count(), 1);
  }

  // Starting again throws away the old lines and selection at once, before any new result has
  // arrived.
  void newRecognitionLeavesTextMode()
  {
    PinWindow pin(picture(200, 150), QRect(0, 0, 200, 150), 1.0, false);
    pin.startTextRecognition();
    pin.applyTextRecognition(twoLineResult());
    pin.selectAllText();
    pin.startTextRecognition();
    QVERIFY(!pin.isTextMode());
    QVERIFY(pin.textLayer().lines().isEmpty());
    QVERIFY(pin.isRecognizing());
  }

  // Reads pixels from the rendered window. Without shadow and border the margin must be fully
  // transparent, or a frame would show around the picture.
  void marginStaysClearWithoutDecorations()
  {
    PinWindow pin(picture(60, 40), QRect(0, 0, 60, 40), 1.0, false);
    pin.setShadow(false);
    pin.setBorder(false);
    const QImage shot = pin.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(shot.pixel(5, 5)), 0);
    // The sum comes to row 53, the last of the 40 picture rows that begin at 14, so the picture is
    // opaque right down to its edge.
    QCOMPARE(qAlpha(shot.pixel(14 + 30, 14 + 60 - 40 + 19)), 255);
    pin.setShadow(true);
    const QImage shadowed = pin.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Three rows below the picture the shadow must be visible, yet it has to fade to nothing by
    // the window corner, or the window's outline would show.
    QVERIFY(qAlpha(shadowed.pixel(14 + 30, 14 + 40 + 3)) > 0);
    QCOMPARE(qAlpha(shadowed.pixel(0, 0)), 0);
  }
};

QTEST_MAIN(TestPinWindow)
#include "tst_pinwindow.moc"

// The click filter, the key trigger, the frame buffer, step crops and the click marker.

#include "steps/clickfilter.h"
#include "steps/stepframes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace dravik;
using namespace dravik::steps;

namespace {

// Checks mouse-click filtering, key matching, frame lookup by time, image cropping and marker
// drawing with hand-made input, so no mouse, screen or clock is involved. Small helpers build
// events and blank frames whose times are plain numbers chosen by the test. Slots ending in _data
// fill a table, and Qt Test runs the slot of the same name once per row, which fetches the columns
// by name. Objects under test are created inside the slots, so no state passes from one test or
// row to the next.
ClickEvent press(int button, QPointF p, double t)
{
  return {true, button, p, t};
}
ClickEvent release(int button, QPointF p, double t)
{
  return {false, button, p, t};
}

StepFrame frame(int display, QRect geometry, double t, double ratio = 1.0)
{
  StepFrame f;
  f.displayIndex = display;
  f.displayGeometry = geometry;
  f.pixelRatio = ratio;
  // Geometry is in logical units and the image in pixels, so a 100 wide display at ratio 2 gets a
  // 200 pixel wide image.
  f.image =
      QImage(int(geometry.width() * ratio), int(geometry.height() * ratio), QImage::Format_ARGB32);
  // A QImage created by size starts with uninitialised pixels.
  f.image.fill(Qt::white);
  f.time = t;
  return f;
}

}  // namespace

// The pairing of a test with its table is by name alone, so a slot and its _data partner must be
// renamed together.
class TestStepInput : public QObject {
  Q_OBJECT
 private slots:
  // A sequence of events as "p|r button x y t", then the expected action, reason and kind of the
  // last event and the counter of that reason.
  void filter_data()
  {
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("kind");
    QTest::newRow("click") << "p1 0 0 0;r1 0 0 50" << 1 << 0 << 0;
    // The drag limit is inclusive: 6 px of travel is still a click, 7 px is not.
    QTest::newRow("7 px drag") << "p1 0 0 0;r1 7 0 50" << 0 << 4 << 0;
    QTest::newRow("6 px is a click") << "p1 0 0 0;r1 6 0 50" << 1 << 0 << 0;
    // The double-click time runs from press to press. This row and the next both release at 50 and
    // 450, so only the second press, at 400 or 401, changes the result.
    QTest::newRow("double at 400 ms") << "p1 0 0 0;r1 0 0 50;p1 0 0 400;r1 0 0 450" << 2 << 0 << 1;
    QTest::newRow("401 ms is new") << "p1 0 0 0;r1 0 0 50;p1 0 0 401;r1 0 0 450" << 1 << 0 << 0;
    QTest::newRow("9 px apart is new")
        << "p1 0 0 0;r1 0 0 50;p1 9 0 200;r1 9 0 250" << 1 << 0 << 0;
    QTest::newRow("repeat press") << "p1 0 0 0;r1 0 0 20;p1 0 0 50" << 0 << 3 << 0;
    // A press refused as a repeat leaves its release with nothing to finish, so the release yields
    // neither an action nor a second reason.
    QTest::newRow("repeat release") << "p1 0 0 0;r1 0 0 20;p1 0 0 50;r1 0 0 60" << 0 << 0 << 0;
    QTest::newRow("right click") << "p2 0 0 0;r2 0 0 50" << 1 << 0 << 2;
    // Kind 2 stays for a double right click; only the action tells it from a single one.
    QTest::newRow("double right") << "p2 0 0 0;r2 0 0 50;p2 0 0 300;r2 0 0 350" << 2 << 0 << 2;
    QTest::newRow("middle press") << "p3 0 0 0" << 0 << 5 << 0;
    QTest::newRow("middle release") << "p3 0 0 0;r3 0 0 10" << 0 << 0 << 0;
    QTest::newRow("other release") << "p1 0 0 0;r2 0 0 10" << 0 << 0 << 0;
    // Releasing another button leaves the pending press alone, so its own release still completes
    // the click.
    QTest::newRow("other release then own") << "p1 0 0 0;r2 0 0 10;r1 0 0 20" << 1 << 0 << 0;
    QTest::newRow("triple") << "p1 0 0 0;r1 0 0 10;p1 0 0 200;r1 0 0 210;p1 0 0 400;r1 0 0 410"
                            << 2 << 0 << 1;
    QTest::newRow("on the bar") << "p1 102 102 0" << 0 << 2 << 0;
    QTest::newRow("bar margin 4") << "p1 104 150 0" << 0 << 2 << 0;
    QTest::newRow("past bar margin") << "p1 95 150 0;r1 95 150 10" << 1 << 0 << 0;
    QTest::newRow("out of scope") << "p1 -5 0 0" << 0 << 6 << 0;
    // The quiet time after a bar action is 300 ms with its end excluded: from 1000, a press at
    // 1299 is ignored and one at 1300 counts.
    QTest::newRow("bar quiet 299") << "b 1000;p1 0 0 1299" << 0 << 7 << 0;
    QTest::newRow("bar quiet over") << "b 1000;p1 0 0 1300;r1 0 0 1310" << 1 << 0 << 0;
    QTest::newRow("paused") << "P;p1 0 0 0" << 0 << 1 << 0;
    // Pausing drops the press in progress, so the later release reports nothing.
    QTest::newRow("pause between") << "p1 0 0 0;P;r1 0 0 10" << 0 << 0 << 0;
  }
  void filter()
  {
    QFETCH(QString, events);
    QFETCH(int, action);
    QFETCH(int, reason);
    QFETCH(int, kind);
    ClickFilter f;
    f.setExcludedRects({QRectF(100, 100, 50, 100)});
    f.setScope([](const QPointF& p) { return p.x() >= 0; });
    ClickDecision last;
    for (const QString& e : events.split(';')) {
      // For "p1 0 0 400" the parts are button, x, y and time. For "b 1000" the trim removes the
      // leading space, so the time is part 0.
      const QStringList v = e.mid(1).trimmed().split(' ');
      if (e.startsWith('b')) {
        f.noteBarAction(v.at(0).toDouble());
      } else if (e.startsWith('P')) {
        // The match is case-sensitive, which keeps "P" for pause apart from "p" for press.
        f.setPaused(true);
      } else {
        const ClickEvent ev{e.startsWith('p'), e.mid(1, 1).toInt(),
                            QPointF(v.at(1).toDouble(), v.at(2).toDouble()), v.at(3).toDouble()};
        last = f.process(ev);
      }
    }
    QCOMPARE(last.action, action);
    QCOMPARE(last.reason, reason);
    // Kind is compared only when there is an action, so its value in the other rows has no effect.
    if (action) QCOMPARE(last.kind, kind);
    if (reason) QCOMPARE(f.ignoredCount(reason), 1);
  }

  void dragCountsOnceAndKeepsPressPoint()
  {
    ClickFilter f;
    f.process(press(1, {10, 10}, 5));
    const ClickDecision d = f.process(release(1, {17, 10}, 50));
    // The decision carries the place and time of the press, not of the release at (17, 10) and 50.
    QCOMPARE(d.position, QPointF(10, 10));
    QCOMPARE(d.time, 5.0);
    QCOMPARE(f.ignoredCount(IgnoreDrag), 1);
    f.reset();
    QCOMPARE(f.ignoredCount(IgnoreDrag), 0);
  }

  void keyTrigger_data()
  {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<bool>("match");
    QTest::newRow("return with ctrl") << int(Qt::Key_Return) << 1 << true;
    QTest::newRow("enter with ctrl") << int(Qt::Key_Enter) << 1 << true;
    // Modifiers must match exactly: 3 contains the ctrl bit 1 plus another bit, and is refused.
    QTest::newRow("ctrl shift") << int(Qt::Key_Return) << 3 << false;
    QTest::newRow("bare") << int(Qt::Key_Return) << 0 << false;
    QTest::newRow("no key") << 0 << 1 << false;
  }
  void keyTrigger()
  {
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(bool, match);
    KeyCombo combo;
    // The combo holds Enter, yet the table expects Return to match too.
    combo.key = Qt::Key_Enter;
    combo.ctrl = true;
    QCOMPARE(keyMatches(combo, key, mods), match);
    // A combo with no key set must not fire on an unknown key.
    QVERIFY(!keyMatches(KeyCombo(), Qt::Key_unknown, 0));
  }

  void frameBuffer()
  {
    FrameBuffer buffer(3);
    const QRect left(0, 0, 100, 100);
    const QRect right(100, 0, 100, 100);
    for (double t : {10.0, 20.0, 30.0, 40.0}) buffer.add(frame(0, left, t));
    buffer.add(frame(1, right, 25));
    // The limit of 3 is per display: the left one drops time 10 and keeps three, and the right one
    // adds its single frame.
    QCOMPARE(buffer.frameCount(), 4);
    // Between two kept frames: the older one, the picture on screen when the button went down.
    QCOMPARE(buffer.frameAt({50, 50}, 35)->time, 30.0);
    QCOMPARE(buffer.frameAt({50, 50}, 40)->time, 40.0);
    // Older than every kept frame of the display: none; the newest is still there.
    QVERIFY(!buffer.frameAt({50, 50}, 15));
    QCOMPARE(buffer.latestAt({50, 50})->time, 40.0);
    // Numbering goes on past dropped frames: the fourth frame added has number 4 although three
    // are kept.
    QCOMPARE(buffer.latestAt({50, 50})->number, qint64(4));
    // The right and bottom edges belong to the display.
    QCOMPARE(buffer.frameAt({100, 100}, 99)->displayIndex, 0);
    QCOMPARE(buffer.frameAt({150, 50}, 99)->displayIndex, 1);
    QVERIFY(!buffer.latestAt({500, 500}));
  }

  void windowsAndProcess()
  {
    QList<platform::WindowInfo> windows;
    // The list runs front to back, and the second field is the process id that pointInProcess
    // compares.
    windows.append({1, 10, QRectF(0, 0, 50, 50), "a", "A"});
    windows.append({2, 20, QRectF(0, 0, 200, 200), "b", "B"});
    QCOMPARE(windowIndexAt(windows, {10, 10}), 0);
    QCOMPARE(windowIndexAt(windows, {100, 10}), 1);
    QCOMPARE(windowIndexAt(windows, {500, 10}), -1);
    QVERIFY(pointInProcess(windows, 20, {100, 10}));
    // The window of process 20 also covers this point, but the one in front belongs to process 10.
    QVERIFY(!pointInProcess(windows, 20, {10, 10}));
    QVERIFY(pointInProcess(windows, 10, {500, 500}));  // nothing there: the front-most window
    QVERIFY(!pointInProcess({}, 10, {0, 0}));
  }

  void crops_data()
  {
    QTest::addColumn<int>("scope");
    QTest::addColumn<QRectF>("window");
    QTest::addColumn<QRectF>("region");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QPointF>("click");
    QTest::addColumn<QRectF>("crop");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPointF>("inImage");
    const QRectF none;
    QTest::newRow("screen") << 0 << none << none << 1.0 << QPointF(1930, 10)
                            << QRectF(1920, 0, 1920, 1080) << QSize(1920, 1080) << QPointF(10, 10);
    QTest::newRow("inside app window")
        << 1 << QRectF(2000, 100, 400, 300) << none << 1.0 << QPointF(2100, 200)
        << QRectF(2000, 100, 400, 300) << QSize(400, 300) << QPointF(100, 100);
    // The crop grows from the window to take in the click plus a margin of 320: right edge 3000 +
    // 320 = 3320, bottom 500 + 320 = 820, hence 1320 by 720 from (2000, 100).
    QTest::newRow("beside app window")
        << 1 << QRectF(2000, 100, 400, 300) << none << 1.0 << QPointF(3000, 500)
        << QRectF(2000, 100, 1320, 720) << QSize(1320, 720) << QPointF(1000, 400);
    // The display ends at x 3840, so only 5 px of the window are on it and the whole display is
    // used.
    QTest::newRow("window sliver falls back")
        << 1 << QRectF(3835, 100, 400, 300) << none << 1.0 << QPointF(3837, 200)
        << QRectF(1920, 0, 1920, 1080) << QSize(1920, 1080) << QPointF(1917, 200);
    // The crop stays in logical units while image size and click are in pixels: an offset of 10
    // becomes 20.
    QTest::newRow("region at ratio 2")
        << 2 << none << QRectF(2000, 100, 100, 50) << 2.0 << QPointF(2010, 110)
        << QRectF(2000, 100, 100, 50) << QSize(200, 100) << QPointF(20, 20);
    QTest::newRow("region sliver falls back")
        << 2 << none << QRectF(3835, 100, 100, 50) << 1.0 << QPointF(3836, 110)
        << QRectF(1920, 0, 1920, 1080) << QSize(1920, 1080) << QPointF(1916, 110);
  }
  void crops()
  {
    QFETCH(int, scope);
    QFETCH(QRectF, window);
    QFETCH(QRectF, region);
    QFETCH(double, ratio);
    QFETCH(QPointF, click);
    QFETCH(QRectF, crop);
    QFETCH(QSize, size);
    QFETCH(QPointF, inImage);
    const StepFrame f = frame(1, QRect(1920, 0, 1920, 1080), 0, ratio);
    std::optional<platform::WindowInfo> w;
    // A null rectangle in the table stands for no window at all.
    if (!window.isNull()) w = platform::WindowInfo{1, 5, window, "a", "A"};
    const StepCrop c = cropStepImage(f, click, scope, w, 320, region);
    QCOMPARE(c.cropRect, crop);
    QCOMPARE(c.image.size(), size);
    QCOMPARE(c.image.devicePixelRatio(), 1.0);
    QCOMPARE(c.click, inImage);
  }

  void markerScale_data()
  {
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("scale");
    // The values fit 2.4% of the shorter side, held between 18 and 48: 1080 gives 25.92, 400 gives
    // 9.6 and is raised to 18, 2500 gives 60 and is lowered to 48.
    QTest::newRow("1080p") << QSizeF(1920, 1080) << 25.92;
    QTest::newRow("small") << QSizeF(600, 400) << 18.0;
    QTest::newRow("large") << QSizeF(3000, 2500) << 48.0;
  }
  void markerScale()
  {
    QFETCH(QSizeF, size);
    QFETCH(double, scale);
    QVERIFY(qFuzzyCompare(clickMarkerScale(size), scale));
  }

  void marker()
  {
    QString counters;
    const QString ann = clickMarkerAnnotation({100, 80}, 25.92, &counters);
    const QJsonArray shapes = QJsonDocument::fromJson(ann.toUtf8()).array();
    QCOMPARE(shapes.size(), 1);
    const QJsonObject circle = shapes.at(0).toObject();
    QCOMPARE(circle.value("type").toString(), QStringLiteral("circle"));
    QCOMPARE(circle.value("color").toString().toUpper(), QStringLiteral("#F93442"));
    // A square of side 2r centred on the click.
    const double left = qMin(circle.value("startX").toDouble(), circle.value("endX").toDouble());
    const double right = qMax(circle.value("startX").toDouble(), circle.value("endX").toDouble());
    const double top = qMin(circle.value("startY").toDouble(), circle.value("endY").toDouble());
    QVERIFY(qAbs(left - (100 - 25.92)) < 0.01);
    QVERIFY(qAbs(right - left - 51.84) < 0.01);
    QVERIFY(qAbs(top - (80 - 25.92)) < 0.01);
    QVERIFY(QJsonDocument::fromJson(counters.toUtf8()).isObject());
  }
};

// Runs on QCoreApplication, so no display is needed; QImage works without a GUI application. The
// moc include below is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestStepInput)
#include "tst_stepinput.moc"

/*
 * Drives the timeline widget with synthetic mouse, wheel and touchpad events and checks its
 * geometry and the signals it sends back. A Fixture owns the kept segments and the zoom segments
 * and lends them to the widget by pointer, so a test can set up its data directly. Pointer
 * positions come from the widget's own sourceToX() and track rectangles, which must be read after
 * the scale is set, since both scale and scroll move them. Signal spies then tell taps, drags and
 * selections apart. Functions ending in _data supply the rows for the test of the same name.
 */
#include "video/videotimeline.h"

#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using dravik::edit::LabelledSpan;
using dravik::edit::ZoomSegment;
using dravik::ui::VideoTimeline;

namespace {

// The tests vary just the times; the crop keeps one size, half of the 1920 px source width that
// the paint test sets.
ZoomSegment zoomSegment(double start, double end)
{
  ZoomSegment z;
  z.start = start;
  z.end = end;
  z.w = 960;
  z.h = 540;
  return z;
}

// A 900 px wide timeline (ruler 868 px) over a recording of durationMs, kept whole.
struct Fixture {
  VideoTimeline timeline;
  // Both lists belong to the fixture and the widget holds pointers to them, so a test edits them
  // in place and must keep the fixture alive while it sends events.
  dravik::segments::List kept;
  QList<ZoomSegment> zooms;
  explicit Fixture(double durationMs)
  {
    // The width is part of the expected numbers: 900 px leave 868 px of ruler, on which the tick
    // steps and the pixel tolerances are based.
    timeline.resize(900, VideoTimeline::kBaseHeight);
    dravik::segments::reset(kept, durationMs);
    timeline.setDuration(durationMs);
    timeline.setSegments(&kept);
    timeline.setZoomSegments(&zooms);
  }
  // Rounds to whole pixels, so the widget may read back a slightly different time. Over 10 s one
  // pixel is 10000 / 868 = 11.5 ms, which makes the error up to about 6 ms.
  QPoint at(double srcMs, const QRectF& track) const
  {
    return QPointF(timeline.sourceToX(srcMs), track.center().y()).toPoint();
  }
};

}  // namespace

class TestVideoTimeline : public QObject {
  Q_OBJECT

 private slots:
  void durationAndOwnSegments();
  void rulerSteps_data();
  void rulerSteps();
  void tickLabels_data();
  void tickLabels();
  void scaleIsClampedAndScrollStaysInside();
  void cutGapsMapZoomSegmentsToNothing();
  void zoomTrackTapOrCreate_data();
  void zoomTrackTapOrCreate();
  void zoomEdgesKeepLengthAndRange();
  void trimEdgeWithoutMoveOnlySelects();
  void laneBoundaryDragAndBlockClicks();
  void lanesDropAStaleSelection();
  void ctrlWheelKeepsTheTimeUnderThePointer();
  void pinchZoomsAroundThePointer_data();
  void pinchZoomsAroundThePointer();
  void paintsWithoutFaults();
};

void TestVideoTimeline::durationAndOwnSegments()
{
  VideoTimeline t;
  t.setDuration(50);
  // A duration of 50 ms is raised to 100 ms.
  QCOMPARE(t.duration(), 100.0);
  // No list was handed over with setSegments(), so the widget answers with one of its own that
  // holds a single segment.
  QCOMPARE(t.keptSegments().size(), 1);
  t.setDuration(400);
  QCOMPARE(t.duration(), 400.0);
  // The own list is made only while empty: it stays at the first duration.
  QCOMPARE(t.keptSegments().first().end, 100.0);
}

void TestVideoTimeline::rulerSteps_data()
{
  QTest::addColumn<double>("durationMs");
  QTest::addColumn<double>("step");
  // 868 px over 60 s give 14.5 px per second, so 5 s ticks stand 72.3 px apart. Over two hours
  // even the 300 s step takes just 36.2 px.
  QTest::newRow("a minute: 5 s ticks, 2 s would be 28.9 px") << 60000.0 << 5.0;
  QTest::newRow("two seconds: half-second ticks") << 2000.0 << 0.5;
  QTest::newRow("two hours: the widest step") << 7200000.0 << 300.0;
}

void TestVideoTimeline::rulerSteps()
{
  QFETCH(double, durationMs);
  QFETCH(double, step);
  Fixture f(durationMs);
  // Checked first, so that a changed margin fails here and not as a puzzling tick step.
  QCOMPARE(f.timeline.rulerRect().width(), 868.0);
  QCOMPARE(f.timeline.tickStepSeconds(), step);
}

void TestVideoTimeline::tickLabels_data()
{
  QTest::addColumn<double>("seconds");
  QTest::addColumn<double>("step");
  QTest::addColumn<QString>("label");
  // The step, not the value, decides whether tenths are shown: 0 s with a 0.5 s step still reads
  // 0:00.0. Minutes run on past 59, so 3665 s, which is 61 * 60 + 5, becomes 61:05.
  QTest::newRow("whole seconds") << 5.0 << 5.0 << "0:05";
  QTest::newRow("minutes") << 65.0 << 5.0 << "1:05";
  QTest::newRow("no hours") << 3665.0 << 5.0 << "61:05";
  QTest::newRow("tenths under a second step") << 5.5 << 0.5 << "0:05.5";
  QTest::newRow("zero with tenths") << 0.0 << 0.5 << "0:00.0";
}

void TestVideoTimeline::tickLabels()
{
  QFETCH(double, seconds);
  QFETCH(double, step);
  QFETCH(QString, label);
  QCOMPARE(VideoTimeline::tickLabel(seconds, step), label);
}

void TestVideoTimeline::scaleIsClampedAndScrollStaysInside()
{
  Fixture f(60000);
  f.timeline.setScale(30);
  // 24 is the largest scale; a request for 30 ends there.
  QCOMPARE(f.timeline.scale(), 24.0);
  f.timeline.setPosition(59000);
  // At scale 24 the view spans 60000 / 24 = 2500 ms, so a playhead at 59000 is out of sight until
  // the view scrolls. The scroll may reach 57500 at most, or the view would run past the end.
  f.timeline.ensurePlayheadVisible();
  QVERIFY(f.timeline.scroll() + f.timeline.visibleSpan() <= 60000.0 + 1e-6);
  QVERIFY(f.timeline.scroll() > 0);
  f.timeline.setScale(0.5);
  QCOMPARE(f.timeline.scale(), 1.0);
  // At scale 1 the whole recording fits, which leaves 0 as the one valid scroll; the earlier
  // offset must not survive.
  QCOMPARE(f.timeline.scroll(), 0.0);
}

void TestVideoTimeline::cutGapsMapZoomSegmentsToNothing()
{
  Fixture f(10000);
  f.kept = {{0, 3000}, {6000, 10000}};
  f.timeline.setSegments(&f.kept);
  // The cut from 3000 to 6000 takes no room: 3000 + 4000 = 7000 ms remain.
  QCOMPARE(f.timeline.editedDuration(), 7000.0);
  // Both times lie inside the cut, so they fall on the same point of the edited axis.
  QCOMPARE(f.timeline.sourceToX(4000), f.timeline.sourceToX(5000));
  // The second kept segment starts where the first ends on the edited axis.
  QCOMPARE(f.timeline.keptSegmentRect(1).left(), f.timeline.keptSegmentRect(0).right());
}

void TestVideoTimeline::zoomTrackTapOrCreate_data()
{
  QTest::addColumn<double>("scale");
  QTest::addColumn<double>("dragMs");
  QTest::addColumn<bool>("created");
  // The limit between tap and drag shrinks in time as the scale grows. In pixels, 100 ms at scale
  // 1 is 8.7 px and 30 ms at scale 4 is 10.4 px, both taps, while 45 ms at scale 4 is 15.6 px and
  // creates a segment.
  QTest::newRow("100 ms at scale 1 is a tap") << 1.0 << 100.0 << false;
  QTest::newRow("200 ms at scale 1 creates") << 1.0 << 200.0 << true;
  QTest::newRow("leftwards still start < end") << 1.0 << -400.0 << true;
  QTest::newRow("scale 4: 30 ms is a tap") << 4.0 << 30.0 << false;
  QTest::newRow("scale 4: 45 ms creates") << 4.0 << 45.0 << true;
}

void TestVideoTimeline::zoomTrackTapOrCreate()
{
  QFETCH(double, scale);
  QFETCH(double, dragMs);
  QFETCH(bool, created);
  Fixture f(10000);
  // Must come before the positions are computed, because sourceToX() depends on the scale.
  f.timeline.setScale(scale);
  QSignalSpy tapped(&f.timeline, &VideoTimeline::segmentTapped);
  QSignalSpy made(&f.timeline, &VideoTimeline::segmentCreated);
  const QRectF track = f.timeline.zoomTrackRect();
  const double from = 1000;
  const QPointF a(f.timeline.sourceToX(from), track.center().y());
  const QPointF b(f.timeline.sourceToX(from + dragMs), track.center().y());
  QTest::mousePress(&f.timeline, Qt::LeftButton, {}, a.toPoint());
  QTest::mouseMove(&f.timeline, b.toPoint());
  QTest::mouseRelease(&f.timeline, Qt::LeftButton, {}, b.toPoint());
  // A gesture ends in exactly one of the two signals, so both counts are checked for every row.
  QCOMPARE(made.size(), created ? 1 : 0);
  QCOMPARE(tapped.size(), created ? 0 : 1);
  if (created) {
    const double start = made.first().at(0).toDouble();
    const double end = made.first().at(1).toDouble();
    QVERIFY(start < end);
    // Each end is rounded to a pixel. The tolerance is about two pixels: 24 ms at scale 1, where a
    // pixel is 11.5 ms, and 6 ms at scale 4.
    QVERIFY(std::abs((end - start) - std::abs(dragMs)) < 2.0 / scale * 12);
  }
}

void TestVideoTimeline::zoomEdgesKeepLengthAndRange()
{
  Fixture f(10000);
  // Filled after the widget got its pointer; no further call is needed for the widget to see the
  // segment.
  f.zooms = {zoomSegment(2000, 3000)};
  QSignalSpy selected(&f.timeline, &VideoTimeline::segmentSelected);
  QSignalSpy range(&f.timeline, &VideoTimeline::segmentRangeChanged);
  const QRectF track = f.timeline.zoomTrackRect();

  // The start edge dragged past the end stops 200 ms before it.
  QTest::mousePress(&f.timeline, Qt::LeftButton, {}, f.at(2000, track) + QPoint(2, 0));
  QTest::mouseMove(&f.timeline, f.at(5000, track));
  QTest::mouseRelease(&f.timeline, Qt::LeftButton, {}, f.at(5000, track));
  QCOMPARE(selected.size(), 1);
  // Argument 1 is the start, 2 the end and 3 tells whether the drag is finished. The end stays at
  // 3000, so the start stops at 2800.
  QCOMPARE(range.last().at(1).toDouble(), 2800.0);
  QCOMPARE(range.last().at(3).toBool(), true);

  // The body moved past the last kept end keeps its length and stops there.
  range.clear();
  QTest::mousePress(&f.timeline, Qt::LeftButton, {}, f.at(2500, track));
  // The widget reports ranges but leaves the list alone, so the segment is still 2000-3000 here. A
  // move by 7400 ms would give 9400-10400; it is held at 9000-10000.
  QTest::mouseMove(&f.timeline, f.at(9900, track));
  QTest::mouseRelease(&f.timeline, Qt::LeftButton, {}, f.at(9900, track));
  // At least one report while moving and one at the release.
  QVERIFY(range.size() >= 2);
  QCOMPARE(range.last().at(2).toDouble(), 10000.0);
  QCOMPARE(range.last().at(2).toDouble() - range.last().at(1).toDouble(), 1000.0);
}

void TestVideoTimeline::trimEdgeWithoutMoveOnlySelects()
{
  Fixture f(10000);
  QSignalSpy selected(&f.timeline, &VideoTimeline::videoSegmentSelected);
  QSignalSpy range(&f.timeline, &VideoTimeline::videoSegmentRangeChanged);
  QSignalSpy seeked(&f.timeline, &VideoTimeline::seeked);
  const QRectF edge = f.timeline.keptSegmentRect(0);
  // Two pixels inside the right end, close enough to take hold of the trim edge rather than the
  // segment's body.
  const QPoint p(int(edge.right()) - 2, int(edge.center().y()));
  QTest::mouseClick(&f.timeline, Qt::LeftButton, {}, p);
  QCOMPARE(selected.size(), 1);
  // A press and release on one spot must not count as a trim, nor seek as a click elsewhere could.
  QCOMPARE(range.size(), 0);
  QCOMPARE(seeked.size(), 0);

  // A drag reports unclamped times while moving and once more at the release.
  QTest::mousePress(&f.timeline, Qt::LeftButton, {}, p);
  QTest::mouseMove(&f.timeline, p - QPoint(100, 0));
  QTest::mouseRelease(&f.timeline, Qt::LeftButton, {}, p - QPoint(100, 0));
  QCOMPARE(range.size(), 2);
  QCOMPARE(range.at(0).at(3).toBool(), false);
  QCOMPARE(range.at(1).at(3).toBool(), true);
  // 100 px to the left are about 1152 ms, so the reported end must lie before the old one.
  QVERIFY(range.at(1).at(2).toDouble() < 10000.0);
}

void TestVideoTimeline::laneBoundaryDragAndBlockClicks()
{
  Fixture f(10000);
  VideoTimeline::Lane lane;
  lane.id = QStringLiteral("camera");
  lane.label = QStringLiteral("摄像头");
  lane.color = QColor(229, 93, 143);
  // The two blocks meet at 4000 ms; that shared edge is the boundary dragged below.
  lane.blocks = {LabelledSpan{0, 4000, true, "a"}, LabelledSpan{4000, 10000, false, "b"}};
  f.timeline.setLanes({lane});
  // Each lane adds its own height to the widget, so the lane rectangle is read after setLanes().
  QCOMPARE(f.timeline.height(), VideoTimeline::kBaseHeight + VideoTimeline::kLaneHeight);

  QSignalSpy boundary(&f.timeline, &VideoTimeline::trackBoundaryChanged);
  QSignalSpy blockSelected(&f.timeline, &VideoTimeline::trackBlockSelected);
  QSignalSpy seeked(&f.timeline, &VideoTimeline::seeked);
  QSignalSpy toggled(&f.timeline, &VideoTimeline::trackBlockToggled);
  const QRectF laneRect = f.timeline.laneRect(0);

  // A press on the boundary neither selects a block nor moves the playhead.
  QTest::mousePress(&f.timeline, Qt::LeftButton, {}, f.at(4000, laneRect));
  QTest::mouseMove(&f.timeline, f.at(5000, laneRect));
  QTest::mouseRelease(&f.timeline, Qt::LeftButton, {}, f.at(5000, laneRect));
  QCOMPARE(blockSelected.size(), 0);
  QCOMPARE(seeked.size(), 0);
  // One report from the move, with the final flag false, and one from the release, with it true.
  QCOMPARE(boundary.size(), 2);
  QCOMPARE(boundary.first().at(3).toBool(), false);
  QCOMPARE(boundary.last().at(3).toBool(), true);
  QCOMPARE(boundary.last().at(0).toString(), QStringLiteral("camera"));

  // A click on a block selects it and then seeks; a double click toggles it.
  QTest::mouseClick(&f.timeline, Qt::LeftButton, {}, f.at(7000, laneRect));
  // 7000 ms lies in the second block whether the boundary is at 4000 or at 5000, so the result
  // does not depend on what the drag did to the blocks. The same holds for 2000 ms and the first
  // block.
  QCOMPARE(blockSelected.size(), 1);
  QCOMPARE(blockSelected.first().at(1).toInt(), 1);
  QCOMPARE(seeked.size(), 1);
  QCOMPARE(f.timeline.selectedLaneId(), QStringLiteral("camera"));
  QTest::mouseDClick(&f.timeline, Qt::LeftButton, {}, f.at(2000, laneRect));
  QCOMPARE(toggled.size(), 1);
  QCOMPARE(toggled.first().at(1).toInt(), 0);
}

void TestVideoTimeline::lanesDropAStaleSelection()
{
  Fixture f(10000);
  VideoTimeline::Lane cam{QStringLiteral("camera"),
                          QStringLiteral("摄像头"),
                          Qt::red,
                          true,
                          {LabelledSpan{0, 10000, true, "x"}}};
  VideoTimeline::Lane sys{QStringLiteral("sys"),
                          QStringLiteral("系统声音"),
                          Qt::green,
                          true,
                          {LabelledSpan{0, 10000, true, "开"}}};
  f.timeline.setLanes({cam, sys});
  f.timeline.setSelectedTrackBlock(QStringLiteral("sys"), 0);
  // Setting the same lanes again must keep the selection, as its lane and block still exist.
  f.timeline.setLanes({cam, sys});
  QCOMPARE(f.timeline.selectedLaneId(), QStringLiteral("sys"));
  f.timeline.setLanes({cam});
  // The selected lane is gone: the id becomes empty and the block index -1, rather than passing to
  // the remaining lane.
  QCOMPARE(f.timeline.selectedLaneId(), QString());
  QCOMPARE(f.timeline.selectedBlock(), -1);
}

void TestVideoTimeline::ctrlWheelKeepsTheTimeUnderThePointer()
{
  Fixture f(60000);
  // Taken once at scale 1 and reused, since the pointer stays on this pixel while the axis grows
  // around it.
  const double x = f.timeline.sourceToX(3000);
  for (int i = 0; i < 20; ++i) {
    QWheelEvent wheel(QPointF(x, 60), f.timeline.mapToGlobal(QPointF(x, 60)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    // sendEvent() delivers at once, so scale and scroll can be checked after each notch.
    QCoreApplication::sendEvent(&f.timeline, &wheel);
    QVERIFY(std::abs(f.timeline.xToSource(x) - 3000.0) < 1.0);
  }
  // Twenty notches reach the limit if each multiplies the scale by about 1.17 or more; further
  // ones leave it at 24.
  QCOMPARE(f.timeline.scale(), 24.0);
}

void TestVideoTimeline::pinchZoomsAroundThePointer_data()
{
  QTest::addColumn<double>("pointerMs");
  QTest::addColumn<QList<double>>("values");
  QTest::addColumn<double>("scale");
  // Each value multiplies the scale by 1 + value: 1.25 * 1.25 * 1.5 = 2.34375. In the fourth row 5
  // * 5 = 25 is cut to 24.
  QTest::newRow("spread at 3 s") << 3000.0 << QList<double>{0.25, 0.25, 0.5} << 2.34375;
  QTest::newRow("spread then pinch back") << 3000.0 << QList<double>{1.0, -0.5} << 1.0;
  QTest::newRow("spread near the end") << 57000.0 << QList<double>{2.0, 1.0} << 6.0;
  QTest::newRow("spread past the largest scale") << 30000.0 << QList<double>{4.0, 4.0} << 24.0;
  QTest::newRow("pinch below the whole view") << 20000.0 << QList<double>{-0.5, -0.9} << 1.0;
}

// A touchpad pinch as the platform delivers it: begin, zoom steps carrying the change of
// magnification, end. Only the zoom steps act, each keeping the time under the fingers.
void TestVideoTimeline::pinchZoomsAroundThePointer()
{
  QFETCH(double, pointerMs);
  QFETCH(QList<double>, values);
  QFETCH(double, scale);
  Fixture f(60000);
  const QPointF local(f.timeline.sourceToX(pointerMs), 60);
  const QPointF global = f.timeline.mapToGlobal(local);
  const QPointingDevice* device = QPointingDevice::primaryPointingDevice();
  const auto send = [&](Qt::NativeGestureType type, double value) {
    // The widget has no parent, so its local position also serves as the scene position. The 2 is
    // the number of fingers.
    QNativeGestureEvent event(type, device, 2, local, local, global, value, QPointF());
    return QCoreApplication::sendEvent(&f.timeline, &event);
  };
  send(Qt::BeginNativeGesture, 0);
  QCOMPARE(f.timeline.scale(), 1.0);
  double expected = 1.0;
  for (double value : values) {
    QVERIFY(send(Qt::ZoomNativeGesture, value));
    // Clamped after every step, not once at the end: what goes beyond a limit is lost, and the
    // next step starts from the limit.
    expected = std::clamp(expected * (1.0 + value), 1.0, 24.0);
    QCOMPARE(f.timeline.scale(), expected);
    QVERIFY2(std::abs(f.timeline.xToSource(local.x()) - pointerMs) < 1.0,
             qPrintable(QStringLiteral("%1 ms under the pointer at scale %2")
                            .arg(f.timeline.xToSource(local.x()))
                            .arg(f.timeline.scale())));
  }
  send(Qt::EndNativeGesture, 0);
  // Gestures other than a zoom leave the axis alone.
  send(Qt::RotateNativeGesture, 30);
  send(Qt::SmartZoomNativeGesture, 1);
  // The final scale comes from the row, which also guards the running product computed above.
  QCOMPARE(f.timeline.scale(), scale);
  QVERIFY(std::abs(f.timeline.xToSource(local.x()) - pointerMs) < 1.0);
}

void TestVideoTimeline::paintsWithoutFaults()
{
  Fixture f(60000);
  f.kept = {{0, 20000}, {30000, 60000}};
  // The second zoom segment lies wholly inside the cut from 20000 to 30000, so painting has to
  // cope with one that has no width.
  f.zooms = {zoomSegment(5000, 8000), zoomSegment(22000, 26000)};
  f.timeline.setSourceWidth(1920);
  f.timeline.setSelectedVideoSegment(1);
  f.timeline.setSelectedZoomSegment(0);
  f.timeline.setPosition(10000);
  f.timeline.setScale(2);
  // Rendering into an image needs no visible window, and the white fill gives the pixel check a
  // known ground.
  QImage image(f.timeline.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  f.timeline.render(&image);
  // The playhead at 10 s is drawn in the light theme's dark colour.
  const int x = int(std::lround(f.timeline.sourceToX(10000)));
  QCOMPARE(image.pixelColor(x, 60).name(), QStringLiteral("#1b1d22"));
}

// Widgets need a QApplication, which this macro creates. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestVideoTimeline)
#include "tst_videotimeline.moc"

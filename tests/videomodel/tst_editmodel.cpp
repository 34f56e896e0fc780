// The edit model's rules: kept segments, easing and springs, the zoom camera, zoom segments from
// clicks and by hand, camera and sound lanes, and the export's sound plan.

#include "videomodel/audioplan.h"
#include "videomodel/autozoom.h"
#include "videomodel/keptsegments.h"
#include "videomodel/lanes.h"
#include "videomodel/zoompath.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace dravik;
using namespace dravik::edit;

namespace {

// Codes are plain ASCII such as "m" or "cd"; fields not set here keep their defaults.
record::InputTrackEvent trackEvent(double t, const char* code, double x, double y)
{
  record::InputTrackEvent e;
  e.time = t;
  e.code = QString::fromLatin1(code);
  e.x = x;
  e.y = y;
  return e;
}

// A function template cannot deduce its segment type from a bare braced list, so the lists pass
// through here to get a definite type.
QList<AudioSegment> audio(std::initializer_list<AudioSegment> list)
{
  return list;
}

// Writes a plan as text, for example "0-4000:0,1 4000-10000:1". A span without streams still
// appears, as "7000-9000:", so silence and a missing span look different. Numbers get six
// significant digits, enough for 4000.3.
QString spans(const QList<AudioSpan>& plan)
{
  QStringList out;
  for (const AudioSpan& s : plan) {
    QStringList streams;
    for (int i : s.streams) streams << QString::number(i);
    out << QStringLiteral("%1-%2:%3").arg(s.start).arg(s.end).arg(streams.join(QLatin1Char(',')));
  }
  return out.join(QLatin1Char(' '));
}

// Works for any segment type with a start and an end. Other fields are left out, so a test that
// cares about an on flag has to check it separately.
template <typename Segment>
QString ranges(const QList<Segment>& list)
{
  QStringList out;
  for (const Segment& s : list) out << QStringLiteral("%1-%2").arg(s.start).arg(s.end);
  return out.join(QLatin1Char(' '));
}

// Compares every column exactly, without a tolerance: two builds count as equal when each sample
// matches in time and crop.
bool pathsEqual(const ZoomPath& a, const ZoomPath& b)
{
  return a.t == b.t && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

class TestEditModel : public QObject {
  Q_OBJECT

 private slots:
  void effectiveSegments_data()
  {
    QTest::addColumn<double>("trimStart");
    QTest::addColumn<double>("trimEnd");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expect");
    QTest::addColumn<double>("edited");
    // A trim end of -1 stands for the end of the recording, and an empty stored list makes the
    // trims decide.
    QTest::newRow("uncut keeps everything") << 0.0 << -1.0 << ""
                                            << "0-10000" << 10000.0;
    // The start is held at the duration of 10000 and the end cannot fall before it, which leaves
    // an empty range.
    QTest::newRow("trim start beyond end") << 12000.0 << -1.0 << ""
                                           << "10000-10000" << 0.0;
    QTest::newRow("trim end before start") << 3000.0 << 2000.0 << ""
                                           << "3000-3000" << 0.0;
    QTest::newRow("negative start raised") << -50.0 << 4000.0 << ""
                                           << "0-4000" << 4000.0;
    // A stored list wins over the trims and is neither sorted nor cut at the duration: 3000 + 1000
    // = 4000 ms, although 12000 lies past the end.
    QTest::newRow("stored list unchanged") << 0.0 << -1.0 << "9000-12000,0-1000"
                                           << "9000-12000 0-1000" << 4000.0;
  }
  void effectiveSegments()
  {
    QFETCH(double, trimStart);
    QFETCH(double, trimEnd);
    QFETCH(QString, stored);
    QFETCH(QString, expect);
    QFETCH(double, edited);
    VideoProject p;
    p.trimStartMs = trimStart;
    p.trimEndMs = trimEnd;
    // Each piece splits at its hyphen, so rows cannot hold negative times.
    for (const QString& r : stored.split(QLatin1Char(','), Qt::SkipEmptyParts))
      p.segments.append({r.section(QLatin1Char('-'), 0, 0).toDouble(),
                         r.section(QLatin1Char('-'), 1, 1).toDouble()});
    // The qualifier is needed: inside this class the plain name finds the test function, which
    // hides the one under test.
    QCOMPARE(ranges(edit::effectiveSegments(p, 10000)), expect);
    QCOMPARE(editedDuration(p, 10000), edited);
  }

  void rangeEndsAndShortSpans()
  {
    // The ends are read as stored: an unsorted list answers with its first start and last end.
    const QList<KeptSegment> unsorted{{9000, 12000}, {0, 1000}};
    QCOMPARE(firstValue(unsorted), 9000.0);
    QCOMPARE(lastValue(unsorted), 1000.0);
    // An empty list answers 0 for both ends rather than reading a missing element.
    QCOMPARE(firstValue(QList<KeptSegment>{}), 0.0);
    QCOMPARE(lastValue(QList<KeptSegment>{}), 0.0);

    struct Case {
      double start, end;
      bool isShort;
    };
    // Short means a length under 1 ms, so exactly 1.0 is not short, while a reversed span such as
    // 10 to 3 is. With a NaN end the comparison is false and the span counts as long enough.
    const Case cases[] = {{0, 0.999, true},  {5, 5, true},   {0, 1.0, false},
                          {10, 3, true},     {0, 2000, false},
                          {0, std::numeric_limits<double>::quiet_NaN(), false}};
    for (const Case& c : cases) {
      CameraSegment cam;
      cam.start = c.start;
      cam.end = c.end;
      AudioSegment snd;
      snd.start = c.start;
      snd.end = c.end;
      QCOMPARE(isShortSpan(cam), c.isShort);
      QCOMPARE(isShortSpan(snd), c.isShort);
    }
  }

  void easing()
  {
    // Input outside 0..1 is held at the ends, so callers may pass a progress that has run over.
    QCOMPARE(easeOut(0), 0.0);
    QCOMPARE(easeOut(1), 1.0);
    QCOMPARE(easeOut(-3), 0.0);
    QCOMPARE(easeOut(7), 1.0);
    // Three points pin the shape of the curve: a tenth of the time covers about half the way, and
    // half the time covers 97 %.
    QVERIFY(std::abs(easeOut(0.1) - 0.494) < 0.002);
    QVERIFY(std::abs(easeOut(0.25) - 0.826) < 0.002);
    QVERIFY(std::abs(easeOut(0.5) - 0.972) < 0.002);
    QCOMPARE(smoothStep(0.5), 0.5);
    QCOMPARE(smoothStep(-1), 0.0);
    QCOMPARE(smoothStep(2), 1.0);
  }

  void spring()
  {
    const SpringParams pan = panSpringParams();
    // A damping ratio above 1 makes the spring over-damped; the overshoot check below relies on
    // these parameters.
    QVERIFY(std::abs(pan.omega0() - 24) < 1e-9);
    QVERIFY(std::abs(pan.zeta() - 1.05) < 1e-9);

    SpringState fresh;
    QCOMPARE(springStep(fresh, 42, 33, pan), 42.0);  // a new spring snaps to its first target

    // The fields are position, velocity and whether the spring has started. With the flag set the
    // first step no longer snaps: 33 ms cover 18.46 of the 100 units.
    SpringState s{0, 0, true};
    QVERIFY(std::abs(springStep(s, 100, 33, pan) - 18.46) < 0.05);

    // Over-damped springs never overshoot, however long the step.
    SpringState over{0, 5000, true};
    // Starting at speed 5000, even an over-damped spring would cross its target, so the step has
    // to hold the value at 100. The velocity must then drop to 0, or the next step would push on
    // from there.
    const double y = springStep(over, 100, 80, pan);
    QVERIFY(y <= 100.0);
    if (y == 100.0) QCOMPARE(over.velocity, 0.0);

    SpringState rest{99.8, 1.0, true};
    // Within 0.2 of the target and almost still, the spring lands exactly on it instead of
    // creeping closer frame after frame.
    QCOMPARE(springStep(rest, 100, 33, pan), 100.0);
    QCOMPARE(rest.velocity, 0.0);

    // Step times outside 1..80 ms are clamped; unusable ones take a 60 Hz frame.
    const auto after = [&](double dt) {
      SpringState a{0, 0, true};
      return springStep(a, 100, dt, pan);
    };
    QCOMPARE(after(0.5), after(1));
    QCOMPARE(after(500), after(80));
    // A negative time is not raised to 1 ms like 0.5 is; it counts as unusable and takes 16.67 ms.
    QCOMPARE(after(-5), after(1000.0 / 60));
    QCOMPARE(after(std::numeric_limits<double>::infinity()), after(1000.0 / 60));
    // Extreme input must still give a finite position, since an infinity or NaN would spread into
    // the crop.
    QVERIFY(std::isfinite(springPosition(1e6, 1, 1, 0, 3.0, 24)));

    SpringState broken{std::nan(""), 0, true};
    // A started spring whose position is NaN begins anew at the target; otherwise every later step
    // would be NaN too.
    QCOMPARE(springStep(broken, 7, 33, pan), 7.0);
  }

  void envelopeAndChain()
  {
    // A single 3000 ms segment at 5000 ms with the callers' ramps.
    const QList<ZoomSegment> one{{5000, 8000, 0, 0, 960, 540}};
    // Gives the zoom level at a time, with 1.0 where no zoom applies. The crop is 960 px of a 1920
    // px frame, so a full zoom is 2.0. No input tracks are passed, which leaves the pointer out of
    // it.
    const auto level = [](const QList<ZoomSegment>& segs, double t) {
      ZoomState z;
      return zoomStateAt(segs, t, kZoomRampIn, kZoomRampOut, 1920, 1080, nullptr, &z) ? z.level
                                                                                      : 1.0;
    };
    // The ramps reach beyond the segment. Zooming in begins after 4680, before the start at 5000,
    // and is complete by 6200; zooming out begins after 7700, is under way at 8000 and is over by
    // 8715.
    QCOMPARE(level(one, 4680), 1.0);
    QVERIFY(level(one, 5000) > 1.0 && level(one, 5000) < 2.0);
    QVERIFY(std::abs(level(one, 6200) - 2.0) < 1e-9);
    QCOMPARE(level(one, 7700), 2.0);
    QVERIFY(level(one, 8000) < 2.0);
    QCOMPARE(level(one, 8715), 1.0);

    // A 1350 ms gap chains two segments, 1351 ms does not.
    const QList<ZoomSegment> chained{{0, 3000, 0, 0, 960, 540}, {4350, 7350, 960, 540, 960, 540}};
    // The gap is 4350 - 3000 = 1350 ms. A chained pair stays at full level across it instead of
    // zooming out and in again.
    for (double t = 3000; t <= 4350; t += 50) QCOMPARE(level(chained, t), 2.0);
    const QList<ZoomSegment> apart{{0, 3000, 0, 0, 960, 540}, {4351, 7351, 960, 540, 960, 540}};
    // One millisecond more and both ramps run: the first segment is zoomed out by 3716, and the
    // second begins to zoom in between 4030 and 4040.
    QVERIFY(level(apart, 3700) > 1.0);
    QCOMPARE(level(apart, 3716), 1.0);
    QCOMPARE(level(apart, 4030), 1.0);
    QVERIFY(level(apart, 4040) > 1.0);

    // The camera pans from one chained segment's crop to the next over 700 ms.
    const ZoomPath path =
        buildZoomPath(chained, nullptr, 1920, 1080, 0, 8000, kZoomRampIn, kZoomRampOut, 0.6, 33);
    // The crops are centred at x = 480 and x = 1440. Shortly after the first segment ends the view
    // is still on the left, and at 4500 it has nearly arrived on the right.
    const QRectF before = zoomRectAt(path, 3100, 1920, 1080);
    const QRectF after = zoomRectAt(path, 4500, 1920, 1080);
    QVERIFY(before.center().x() < 1000);
    QVERIFY(after.center().x() > 1300);
  }

  void pathGeometry()
  {
    const double W = 1366, H = 768;
    const QList<ZoomSegment> seg{{0, 20000, 200, 100, W / 1.5, H / 1.5}};
    const ZoomPath path =
        buildZoomPath(seg, nullptr, W, H, 0, 20000, kZoomRampIn, kZoomRampOut, 0.6, 33);
    QVERIFY(!path.isEmpty());
    // 20000 is not a multiple of the 33 ms step (606 * 33 = 19998), so this shows that the path
    // closes with a sample exactly at the end of the range.
    QCOMPARE(path.t.last(), 20000.0);
    // Offsets and sizes must be even in every sample, also in the middle of a ramp and for a crop
    // that starts out fractional.
    for (int i = 0; i < path.size(); ++i) {
      for (double v : {path.x[i], path.y[i], path.w[i], path.h[i]})
        QVERIFY2(std::fmod(v, 2.0) == 0.0, qPrintable(QString::number(v)));
    }
    const QRectF settled = zoomRectAt(path, 10000, W, H);
    // 1366 / 1.5 = 910.67 becomes the even 910; 768 / 1.5 is 512 already.
    QCOMPARE(settled.size(), QSizeF(910, 512));

    // A crop as wide as the frame never zooms: full, even frames at the origin.
    const ZoomPath flat = buildZoomPath({{0, 5000, 0, 0, 1365, 767}}, nullptr, 1365, 767, 0, 5000,
                                        kZoomRampIn, kZoomRampOut, 0.6, 33);
    // The odd frame of 1365 x 767 loses one pixel each way, giving 1364 x 766.
    for (int i = 0; i < flat.size(); ++i)
      QCOMPARE(QRectF(flat.x[i], flat.y[i], flat.w[i], flat.h[i]), QRectF(0, 0, 1364, 766));

    // An empty path yields the whole frame, and a time before the first sample yields that first
    // sample, so a lookup has an answer in both cases.
    QCOMPARE(zoomRectAt(ZoomPath(), 5, 640, 360), QRectF(0, 0, 640, 360));
    QCOMPARE(zoomRectAt(path, -100, W, H),
             QRectF(path.x.first(), path.y.first(), path.w.first(), path.h.first()));
    // Nothing to zoom, or a range of no length, gives an empty path.
    QVERIFY(buildZoomPath({}, nullptr, W, H, 0, 100, 1, 1, 0.6, 33).isEmpty());
    QVERIFY(buildZoomPath(seg, nullptr, W, H, 100, 100, 1, 1, 0.6, 33).isEmpty());

    // Sizes go to an even number and do not drop below 16. Offsets are held between 0 and the
    // limit and made even, so 120 with a limit of 101 becomes 100.
    QCOMPARE(evenSize(17.5), 18);
    QCOMPARE(evenSize(3), 16);
    QCOMPARE(evenOffset(-3, 100), 0);
    QCOMPARE(evenOffset(120, 101), 100);
    QCOMPARE(zoomedRect(QRectF(0, 0, 100, 50), 10, 10, 1.0), QRectF(0, 0, 100, 50));
    // The point (10, 10) moves to the middle of the rectangle, (50, 25): the left edge is 50 - 2 *
    // 10 = 30 and the top 25 - 2 * 10 = 5, at twice the size.
    QCOMPARE(zoomedRect(QRectF(0, 0, 100, 50), 10, 10, 2.0), QRectF(30, 5, 200, 100));
  }

  void pathIsOrderIndependent()
  {
    record::InputTracks tracks;
    tracks.hasInput = true;
    // The recorded region has the size of the frame, so pointer positions need no scaling here.
    tracks.rw = 1920;
    tracks.rh = 1080;
    // Remainders scatter the pointer over the frame in the same way on every run, with one event
    // each 50 ms up to 9950 ms.
    for (int i = 0; i < 200; ++i)
      tracks.mouse.append(trackEvent(i * 50.0, "m", 300 + (i * 37) % 1300, 200 + (i * 23) % 700));
    const QList<ZoomSegment> sorted{{1000, 3000, 0, 0, 960, 540},
                                    {5000, 7000, 960, 540, 960, 540}};
    const QList<ZoomSegment> shuffled{sorted.at(1), sorted.at(0)};
    const auto build = [&](const QList<ZoomSegment>& s) {
      return buildZoomPath(s, &tracks, 1920, 1080, 0, 10000, kZoomRampIn, kZoomRampOut, 0.6, 33);
    };
    // The comparison is exact, so the order in the list must not influence even the rounding of a
    // sample.
    QVERIFY(pathsEqual(build(sorted), build(shuffled)));
    // Following the pointer moves the crop off the segment's own centre.
    const ZoomPath withPointer = build(sorted);
    const ZoomPath without =
        buildZoomPath(sorted, nullptr, 1920, 1080, 0, 10000, kZoomRampIn, kZoomRampOut, 0.6, 33);
    QVERIFY(!pathsEqual(withPointer, without));
  }

  void followerDeadZoneAndJitter()
  {
    // The state carries the held centre from call to call. The calls below therefore depend on
    // their order, and the times they pass rise from 0 to 130.
    FollowState f;
    // At level 2 a 1200 x 800 frame shows 600 x 400, so a crop stays inside with its centre in
    // 300..900 by 200..600. This point lies outside, which is why the expected value goes through
    // clampCenter().
    const QPointF seg(960, 540);
    // Engage, then move the pointer a little: inside the dead zone nothing moves.
    QCOMPARE(followPointer(f, seg, 2, 1, seg, 1200, 800, 0, 0), clampCenter(seg, 1200, 800, 2));
    const QPointF held = followPointer(f, QPointF(700, 420), 2, 1, seg, 1200, 800, 33, 0);
    QCOMPARE(held, QPointF(f.heldX, f.heldY));
    // A move of 2 px and 1 px must return exactly the same centre, or the picture would tremble
    // with the hand.
    QCOMPARE(followPointer(f, QPointF(702, 421), 2, 1, seg, 1200, 800, 66, 0), held);
    // Leaving the middle 40 % moves the target to the pointer.
    const QPointF moved = followPointer(f, QPointF(1150, 420), 2, 1, seg, 1200, 800, 99, 0);
    // The dead zone reaches 120 px to each side, half of 40 % of 600, and a pointer at 1150 is
    // well past it.
    QVERIFY(moved.x() > held.x());
    // Zooming out after a full engagement holds the last centre.
    QCOMPARE(followPointer(f, QPointF(100, 100), 2, 0.5, seg, 1200, 800, 130, 0), moved);
  }

  void mousePosition()
  {
    record::InputTracks tracks;
    // The region starts at (100, 50) on the screen; results are relative to that corner.
    tracks.rx = 100;
    tracks.ry = 50;
    tracks.mouse = {trackEvent(100, "m", 200, 150), trackEvent(200, "cd", 300, 250)};
    QPointF p;
    // Before the first event there is no position, and the call reports that by returning false.
    QVERIFY(!mousePositionAt(tracks, 99, &p));
    QVERIFY(mousePositionAt(tracks, 150, &p));
    // Half way between the events is (250, 200), less the region's corner (150, 150). After the
    // last event its own position stays: (300, 250) gives (200, 200).
    QCOMPARE(p, QPointF(150, 150));
    QVERIFY(mousePositionAt(tracks, 900, &p));
    QCOMPARE(p, QPointF(200, 200));
  }

  void autoZoom()
  {
    record::InputTracks tracks;
    tracks.rw = 1920;
    tracks.rh = 1080;
    // A click gives a segment of 1200 ms: 1000-2200, 2400-3600 and 5000-6200. The plain move at
    // 5050 neither adds a segment nor lengthens the last.
    tracks.mouse = {trackEvent(1000, "cd", 961, 541), trackEvent(1100, "cu", 961, 541),
                    trackEvent(2400, "cd", 100, 100), trackEvent(5000, "cd", 1900, 1000),
                    trackEvent(5050, "m", 0, 0),      trackEvent(9900, "cd", 100, 100)};
    AutoZoomOptions o;
    o.width = 1920;
    o.height = 1080;
    o.rangeEnd = 10000;
    const QList<ZoomSegment> segs = autoZoomSegments(tracks, o);
    // 1000 and 2400 merge (200 ms gap) with the first click's crop; 9900 is clipped to 100 ms.
    QCOMPARE(ranges(segs), QStringLiteral("1000-3600 5000-6200"));
    // The crop is 67 % of the frame, made even: 1286 x 724. Centred on the click, x is 961 - 643 =
    // 318, and y is 541 - 362 = 179, lowered to 178.
    QCOMPARE(QRectF(segs[0].x, segs[0].y, segs[0].w, segs[0].h), QRectF(318, 178, 1286, 724));
    // A click near the lower right corner pushes the crop against the edges: 1920 - 1286 = 634 and
    // 1080 - 724 = 356.
    QCOMPARE(QPointF(segs[1].x, segs[1].y), QPointF(634, 356));

    tracks.mouse = {trackEvent(1000, "cd", 100, 100), trackEvent(2600, "cd", 961, 541)};
    // The first segment ends at 2200, so the gap to 2600 is 400 ms, too long to merge.
    QCOMPARE(autoZoomSegments(tracks, o).size(), 2);
    QCOMPARE(QPointF(autoZoomSegments(tracks, o)[0].x, autoZoomSegments(tracks, o)[0].y),
             QPointF(0, 0));

    // A half-size region doubles the click coordinates.
    tracks.rw = 960;
    tracks.rh = 540;
    tracks.mouse = {trackEvent(1000, "cd", 480.5, 270.5)};
    // 480.5 * 2 = 961, the same click as in the first case, so the crop must start at 318 again.
    QCOMPARE(autoZoomSegments(tracks, o)[0].x, 318.0);

    o.enabled = false;
    QVERIFY(autoZoomSegments(tracks, o).isEmpty());
  }

  void segmentZoomAndRanges()
  {
    ZoomSegment s{100, 200, 0, 0, 0, 0};
    setSegmentZoom(s, 1 / 0.67, 960, 540, 1920, 1080);
    QCOMPARE(QSizeF(s.w, s.h), QSizeF(1286, 724));
    // 960 - 643 = 317 is lowered to the even 316. The times of the segment stay untouched.
    QCOMPARE(QPointF(s.x, s.y), QPointF(316, 178));
    QCOMPARE(s.start, 100.0);
    // The zoom is read back from the rounded width, so it is 1.493 and not quite the 1 / 0.67 that
    // was asked for.
    QVERIFY(std::abs(zoomOf(s, 1920) - 1920.0 / 1286) < 1e-12);
    setSegmentZoom(s, 1.0, 960, 540, 1920, 1080);
    // A zoom of 1.0 is raised to 1.01, so the crop stays a little smaller than the frame: 1920 /
    // 1.01 rounds to 1901 and then to the even 1900.
    QCOMPARE(s.w, double(evenOffset(std::lround(1920 / 1.01), 1920)));
    setSegmentZoom(s, 10, 0, 0, 1920, 1080);
    // The zoom is limited to 4: 1920 / 4 = 480 and 1080 / 4 = 270. A centre at the corner leaves
    // the crop at the origin.
    QCOMPARE(QRectF(s.x, s.y, s.w, s.h), QRectF(0, 0, 480, 270 - 0));
    const ZoomSegment before = s;
    setSegmentZoom(s, 2, 5, 5, 0, 1080);
    // A frame without width has no usable crop, so the call leaves the segment as it was.
    QCOMPARE(s.w, before.w);
    QCOMPARE(zoomOf(ZoomSegment{}, 1920), 1.0);

    // A range that sticks out is shifted, not shortened: 100 - 600 is below 0, so it becomes
    // 0-1200. At the other end 60500 moves back to 60000.
    QCOMPARE(centredZoomRange(100, 1200, 0, 60000, 60000), TimeRange(0, 1200));
    QCOMPARE(centredZoomRange(59900, 1200, 0, 60000, 60000), TimeRange(58800, 60000));
    // A length of 250 is raised to 300 around the same centre.
    QCOMPARE(centredZoomRange(5000, 250, 0, 60000, 60000), TimeRange(4850, 5150));
    // Drawn from right to left, the ends are put in order first; 5004 snaps to 5000, and the short
    // drag grows to the 300 ms minimum.
    QCOMPARE(zoomRangeFromDrag(5123, 5004, 0, 60000, 60000, 300), TimeRange(5000, 5300));
    QCOMPARE(zoomRangeFromDrag(100, 200, 500, 500, 8000, 300), TimeRange(500, 800));
    // 1000 ms do not fit into 0-500, so here the range is shortened to all there is.
    QCOMPARE(placeZoomRange(900, 1000, 0, 500, 500), TimeRange(0, 500));
  }

  void laneReading()
  {
    const QList<AudioSegment> lane = audio({{0, 1000, true}, {1000, 2500, false}});
    // A shared edge belongs to the later segment, while the end of the last one still counts as
    // inside. Gaps and times outside the lane give -1.
    QCOMPARE(segmentIndexAt(lane, 1000), 1);
    QCOMPARE(segmentIndexAt(lane, 2500), 1);
    QCOMPARE(segmentIndexAt(lane, 2500.5), -1);
    QCOMPARE(segmentIndexAt(lane, -1), -1);
    QCOMPARE(segmentIndexAt(audio({{0, 1000, true}, {1200, 2500, true}}), 1100), -1);

    VideoProject p;
    CameraSegment on;
    on.start = 0;
    on.end = 1000;
    on.effects.show = true;
    on.effects.fx = 0.25;
    p.cameraSegments = {on};
    QVERIFY(!cameraEffectsAt(p, 500).show);  // master switch off
    QVERIFY(!isCameraShown(p));
    p.camera.show = true;
    QVERIFY(cameraEffectsAt(p, 500).show);
    QCOMPARE(cameraEffectsAt(p, 500).fx, 0.25);
    // Where no segment covers the time, the project's own camera settings apply.
    QCOMPARE(cameraEffectsAt(p, 5000).fx, p.camera.fx);
    p.cameraSegments[0].effects.show = false;
    // With the master switch on, the camera still counts as not shown when its one segment hides
    // it.
    QVERIFY(!isCameraShown(p));

    AudioTrack track;
    // A track without segments is heard throughout.
    QVERIFY(audioActiveAt(track, 123));
    track.segments = audio({{0, 1000, true}, {2000, 3000, false}});
    QVERIFY(audioActiveAt(track, 1500));  // between segments
    QVERIFY(!audioActiveAt(track, 2500));
    track.on = false;
    QVERIFY(!audioActiveAt(track, 500));
    // This looks at the segments alone: track.on is false in both checks, and the answer changes
    // with the segment's flag.
    QVERIFY(hasMutedAudio(track));
    track.segments = audio({{0, 1000, true}});
    QVERIFY(!hasMutedAudio(track));
  }

  void laneEditing()
  {
    QList<AudioSegment> lane;
    // An empty lane is first filled with one segment over the whole duration, copied from the
    // given default, and then split. That is why both halves are on.
    QVERIFY(splitSegmentAt(lane, 4000, 10000, AudioSegment{0, 0, true}));
    QCOMPARE(ranges(lane), QStringLiteral("0-4000 4000-10000"));
    QVERIFY(lane[0].on && lane[1].on);

    QList<AudioSegment> refused;
    QVERIFY(!splitSegmentAt(refused, 50, 10000, AudioSegment{0, 0, false}));
    QCOMPARE(ranges(refused), QStringLiteral("0-10000"));  // the lane still became whole

    QList<AudioSegment> edge = audio({{3900, 8000, true}});
    // Each part must keep at least 100 ms. 3950 would leave 50; 4000 leaves exactly 100 and is
    // accepted, as is 7900 before the end at 8000.
    QVERIFY(!splitSegmentAt(edge, 3950, 10000, AudioSegment{}));
    QVERIFY(splitSegmentAt(edge, 4000, 10000, AudioSegment{}));
    QVERIFY(splitSegmentAt(edge, 7900, 10000, AudioSegment{}));

    QList<AudioSegment> two = audio({{0, 4000, true}, {4000, 10000, false}});
    // Merging edits the list in place, so each case works on its own copy.
    QList<AudioSegment> m0 = two;
    QVERIFY(mergeSegment(m0, 0));
    QCOMPARE(ranges(m0), QStringLiteral("0-10000"));
    // The merged segment gives way and its neighbour's settings remain: the following one for
    // index 0, the preceding one for index 1.
    QVERIFY(!m0[0].on);
    QList<AudioSegment> m1 = two;
    QVERIFY(mergeSegment(m1, 1));
    QVERIFY(m1[0].on);
    // One segment is left, so it has no neighbour to join, and index 5 does not exist; both are
    // refused.
    QVERIFY(!mergeSegment(m1, 0));
    QVERIFY(!mergeSegment(m1, 5));

    QList<AudioSegment> b = two;
    QVERIFY(moveSegmentBoundary(b, 0, 50));
    // The boundary stops where the smaller side still has 100 ms: at 100 on the left and, for
    // 9990, at 9900 on the right. Both neighbours move together, so no gap opens.
    QCOMPARE(b[0].end, 100.0);
    QVERIFY(moveSegmentBoundary(b, 0, 9990));
    QCOMPARE(b[1].start, 9900.0);
    QList<AudioSegment> small = audio({{0, 150, true}, {150, 300, true}});
    QVERIFY(moveSegmentBoundary(small, 0, 250));
    // Of 300 ms in all, the boundary may lie between 100 and 200, so 250 becomes 200.
    QCOMPARE(small[0].end, 200.0);
    QList<AudioSegment> tiny = audio({{0, 120, true}, {120, 180, true}});
    // 180 ms cannot hold two parts of 100, so the move is refused and nothing changes.
    QVERIFY(!moveSegmentBoundary(tiny, 0, 150));
    QCOMPARE(tiny[0].end, 120.0);
  }

  void normalize_data()
  {
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("duration");
    QTest::addColumn<QString>("expect");
    // Sorted by start first. Then 2000 is pulled back to 1000 to close the gap, 4500 is raised to
    // 5000 because the earlier segment keeps its end, and 12000 is cut to the duration.
    QTest::newRow("gaps closed, overlap trimmed")
        << "2000-5000 0-1000 4500-12000" << 10000.0 << "0-1000 1000-5000 5000-10000";
    QTest::newRow("all beyond the end cleared") << "12000-13000 15000-16000" << 10000.0 << "";
    QTest::newRow("zero duration clears") << "0-1000" << 0.0 << "";
    // 1000-3000 lies inside 0-6000, so nothing of it is left; the next segment then starts at
    // 6000.
    QTest::newRow("swallowed segment removed")
        << "0-6000 1000-3000 3000-8000" << 8000.0 << "0-6000 6000-8000";
    QTest::newRow("first raised to 0, last to the end") << "500-900" << 2000.0 << "0-2000";
  }
  void normalize()
  {
    QFETCH(QString, input);
    QFETCH(double, duration);
    QFETCH(QString, expect);
    QList<CameraSegment> lane;
    for (const QString& r : input.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      CameraSegment s;
      s.start = r.section(QLatin1Char('-'), 0, 0).toDouble();
      s.end = r.section(QLatin1Char('-'), 1, 1).toDouble();
      lane.append(s);
    }
    // Camera segments are used here and audio segments in the stability test, so the function is
    // tried with both types.
    normalizeSegments(lane, duration);
    QCOMPARE(ranges(lane), expect);
  }

  void normalizeIsStable()
  {
    // Equal starts keep their order, so the one written first survives.
    QList<AudioSegment> lane = audio({{1000, 3000, false}, {0, 1000, true}, {1000, 2000, true}});
    // If the two segments at 1000 swapped places, 1000-2000 would come first and the other would
    // be trimmed to 2000-3000, giving three segments instead of two.
    normalizeSegments(lane, 3000);
    QCOMPARE(ranges(lane), QStringLiteral("0-1000 1000-3000"));
    QVERIFY(!lane[1].on);
  }

  void streams()
  {
    // A QPoint carries the pair, system sound as x and microphone as y, so that one comparison
    // covers both. -1 marks a missing stream.
    const auto idx = [](int n, const char* mode) {
      const AudioStreamIndices s = audioStreamIndices(n, QString::fromLatin1(mode));
      return QPoint(s.sys, s.mic);
    };
    // With a single stream the mode decides whose it is: "mic" makes it the microphone, while
    // "both" and "sys" make it the system sound. From two streams on, as with 3 here, the order is
    // system then microphone.
    QCOMPARE(idx(1, "mic"), QPoint(-1, 0));
    QCOMPARE(idx(1, "both"), QPoint(0, -1));
    QCOMPARE(idx(1, "sys"), QPoint(0, -1));
    QCOMPARE(idx(3, ""), QPoint(0, 1));
    QCOMPARE(idx(0, "both"), QPoint(-1, -1));

    // Starts as true so that the check below proves the call really writes it.
    bool empty = true;
    QCOMPARE(selectAudioStreams({0, 1}, true, true, &empty), QList<int>({0, 1}));
    QVERIFY(!empty);
    QCOMPARE(selectAudioStreams({0, 1}, false, true), QList<int>({1}));
    // The system sound is wanted but absent, and the microphone is present but switched off, so
    // nothing is left to select.
    QVERIFY(selectAudioStreams({-1, 0}, true, false, &empty).isEmpty());
    QVERIFY(empty);
  }

  void audioPlan_data()
  {
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("expect");
    QTest::newRow("one kept segment") << "0-10000"
                                      << "0-4000:0,1 4000-10000:1";
    // Both later spans carry stream 1 alone, yet they stay apart because the cut from 10000 to
    // 12000 lies between them.
    QTest::newRow("never merged across kept segments") << "0-10000 12000-15000"
                                                       << "0-4000:0,1 4000-10000:1 12000-15000:1";
    // The lane's edge at 4000 falls 0.3 ms before the kept segment, so it splits nothing, and the
    // state after the edge applies.
    QTest::newRow("edge near the start ignored") << "4000.3-9000"
                                                 << "4000.3-9000:1";
    QTest::newRow("empty kept segment skipped") << "5000-5000"
                                                << "";
  }
  void audioPlan()
  {
    QFETCH(QString, kept);
    QFETCH(QString, expect);
    QList<KeptSegment> segments;
    for (const QString& r : kept.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      segments.append({r.section(QLatin1Char('-'), 0, 0).toDouble(),
                       r.section(QLatin1Char('-'), 1, 1).toDouble()});
    AudioTrack sys;
    // System sound falls silent at 4000, while the default track used as microphone has no
    // segments and stays on; stream 1 therefore appears in every span.
    sys.segments = audio({{0, 4000, true}, {4000, 15000, false}});
    QCOMPARE(spans(audioSpans(segments, sys, AudioTrack(), {0, 1})), expect);
  }

  void audioPlanSliversAndSharedEdges()
  {
    AudioTrack sys, mic;
    // Without the sliver, 0-5000 and 5000.4-7000 have the same streams and become one span, which
    // ends where the microphone goes off.
    sys.segments = audio({{0, 5000, true}, {5000, 5000.4, false}, {5000.4, 9000, true}});
    mic.segments = audio({{0, 7000, true}, {7000, 9000, false}});
    AudioTrack sys2;
    // Both lanes switch off at 7000. The silent rest is still planned as a span with no streams,
    // so the plan covers the kept time to its end.
    sys2.segments = audio({{0, 7000, true}, {7000, 9000, false}});
    // The 0.4 ms sliver makes no span; the spans around it join.
    QCOMPARE(spans(audioSpans({{0, 9000}}, sys, mic, {0, 1})),
             QStringLiteral("0-7000:0,1 7000-9000:0"));
    // Two lanes with an edge at the same time give one boundary.
    QCOMPARE(spans(audioSpans({{0, 9000}}, sys2, mic, {0, 1})),
             QStringLiteral("0-7000:0,1 7000-9000:"));
  }
};

// These tests need no window, so the macro creates a QCoreApplication and they run without a
// display.
QTEST_GUILESS_MAIN(TestEditModel)
#include "tst_editmodel.moc"

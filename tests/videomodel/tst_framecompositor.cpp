// Frame geometry, the edited-frame compositor on synthetic frames, the input overlays and the
// cursor pictures. Whole-frame pictures are checked against goldens with ImageMagick's compare;
// set DRAVIK_UPDATE_GOLDENS=1 to rewrite them after a deliberate change (and look at them).

#include "testkit/testkit.h"
#include "videomodel/cursorstyles.h"
#include "videomodel/framelayout.h"
#include "videomodel/overlays.h"
#include "videomodel/renderframe.h"
#include "videomodel/zoompath.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <thread>

using namespace dravik;
using namespace dravik::edit;

namespace {

// Four coloured quadrants with a white dot at the centre, so that zoom, crop and mirroring
// show in single pixels.
QImage quadrants(int w, int h)
{
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  p.fillRect(0, 0, w / 2, h / 2, QColor(220, 40, 40));
  p.fillRect(w / 2, 0, w - w / 2, h / 2, QColor(40, 200, 40));
  p.fillRect(0, h / 2, w / 2, h - h / 2, QColor(40, 40, 220));
  p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, QColor(230, 230, 40));
  p.fillRect(w / 2 - 2, h / 2 - 2, 4, 4, Qt::white);
  return img;
}

QImage solid(int w, int h, QColor c)
{
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(c);
  return img;
}

// Compares red, green and blue separately and leaves alpha out. The tolerance is inclusive, so
// with the default a channel of 212 still matches 200 and 213 does not.
bool near(QRgb a, QColor b, int tolerance = 12)
{
  return std::abs(qRed(a) - b.red()) <= tolerance &&
         std::abs(qGreen(a) - b.green()) <= tolerance &&
         std::abs(qBlue(a) - b.blue()) <= tolerance;
}

// Key events carry no position, so callers pass 0, 0 before the key number and name. Times are in
// the same milliseconds as the render time handed to renderFrameImage.
record::InputTrackEvent ev(double t, const char* code, double x = 0, double y = 0, int key = 0,
                           const char* name = "")
{
  record::InputTrackEvent e;
  e.time = t;
  e.code = QString::fromLatin1(code);
  e.x = x;
  e.y = y;
  e.key = key;
  e.name = QString::fromUtf8(name);
  return e;
}

// Keeps the order of the held list, so comparing the joined labels checks the display order as
// well as the set of keys.
QStringList labels(const QList<HeldKey>& held)
{
  QStringList out;
  for (const HeldKey& k : held) out << k.label;
  return out;
}

}  // namespace

// Qt Test runs the private slots as tests and feeds a slot such as layout from the rows of its
// layout_data twin. The helpers above the slots section are not run by themselves.
class TestFrameCompositor : public QObject {
  Q_OBJECT

  QString goldenDir() const { return QStringLiteral(DRAVIK_GOLDEN_DIR); }

  // Saves the image as the new golden or compares it with the stored one. A failed QVERIFY returns
  // only from this helper, so the calling test carries on with its next statement after the
  // failure is recorded.
  void checkGolden(const QImage& image, const QString& name)
  {
    const QString golden = goldenDir() + QLatin1Char('/') + name + QStringLiteral(".png");
    // Being set is enough, whatever the value: even DRAVIK_UPDATE_GOLDENS=0 rewrites the picture
    // and skips the comparison.
    if (qEnvironmentVariableIsSet("DRAVIK_UPDATE_GOLDENS")) {
      QVERIFY(image.save(golden));
      return;
    }
    DRAVIK_REQUIRE_PROGRAM(QStringLiteral("compare"));
    // The directory is deleted when this function returns, so the rendered picture does not
    // outlive the check.
    QTemporaryDir dir;
    const QString actual = dir.filePath(name + QStringLiteral(".png"));
    QVERIFY(image.save(actual));
    QProcess compare;
    // AE counts the pixels that differ, the fuzz lets colours within 6% pass as equal, and null:
    // throws the difference picture away. The count arrives on standard error. The exit code is
    // not consulted because compare also reports mere differences through it.
    compare.start(QStringLiteral("compare"),
                  {QStringLiteral("-metric"), QStringLiteral("AE"), QStringLiteral("-fuzz"),
                   QStringLiteral("6%"), actual, golden, QStringLiteral("null:")});
    QVERIFY(compare.waitForFinished(30000));
    const QString out = QString::fromLatin1(compare.readAllStandardError()).trimmed();
    bool ok = false;
    // Only the first word is taken as the count, so an output like "57 (0.001)" reads as 57. An
    // error message does not convert, and the check then fails with that message as its text.
    const double differing = out.section(QLatin1Char(' '), 0, 0).toDouble(&ok);
    // The limit below is 0.2% of the pixels: a 320x180 picture has 57600, so up to 115 may differ.
    QVERIFY2(ok, qPrintable(out));
    // Antialiased edges may land a little differently with another rasteriser build.
    QVERIFY2(differing <= image.width() * image.height() * 0.002,
             qPrintable(QStringLiteral("%1: %2 pixels differ").arg(name, out)));
  }

 private slots:
  // Qt Test calls this once ahead of the other slots, so the variable is in place before any frame
  // is rendered.
  void initTestCase() { qputenv("DRAVIK_NO_GPU_BG", "1"); }

  // Column names and types have to match the QFETCH lines in layout. Canvas and content are the
  // exact fractional geometry, while output is the whole-pixel size that gets rendered.
  void layout_data()
  {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QString>("aspect");
    QTest::addColumn<bool>("background");
    QTest::addColumn<QSizeF>("canvas");
    QTest::addColumn<QSize>("output");
    QTest::addColumn<QRectF>("content");
    QTest::newRow("auto is the source")
        << QSize(1920, 1080) << "auto" << false << QSizeF(1920, 1080) << QSize(1920, 1080)
        << QRectF(0, 0, 1920, 1080);
    // The width is kept and the height grows to 1920, leaving (1920 - 1080) / 2 = 420 above the
    // content.
    QTest::newRow("1:1 letterboxes") << QSize(1920, 1080) << "1:1" << false << QSizeF(1920, 1920)
                                     << QSize(1920, 1920) << QRectF(0, 420, 1920, 1080);
    // 1920 * 16 / 9 is 3413.33, which becomes 3412 in the output, while the canvas keeps the
    // fraction.
    QTest::newRow("9:16 rounds down to even")
        << QSize(1920, 1080) << "9:16" << false << QSizeF(1920, 1920 * 16.0 / 9)
        << QSize(1920, 3412) << QRectF(0, (1920 * 16.0 / 9 - 1080) / 2, 1920, 1080);
    QTest::newRow("4:3") << QSize(1920, 1080) << "4:3" << false << QSizeF(1920, 1440)
                         << QSize(1920, 1440) << QRectF(0, 180, 1920, 1080);
    QTest::newRow("invalid source is 1280x720") << QSize() << "auto" << false << QSizeF(1280, 720)
                                                << QSize(1280, 720) << QRectF(0, 0, 1280, 720);
    // The width drops from 1281 to 1280, but the height of 9 is raised to 16 instead of rounded
    // down to 8, so very small sides have a floor.
    QTest::newRow("odd side loses a pixel") << QSize(1281, 9) << "auto" << false << QSizeF(1281, 9)
                                            << QSize(1280, 16) << QRectF(0, 0, 1281, 9);
    // The padding of 40 doubles to 80 at this width, which leaves 1440 - 160 = 1280 for the
    // height. At 16:9 that is 2275.56 wide, so the height is the limiting side and the content
    // starts at x = 142.22.
    QTest::newRow("padding scales with width")
        << QSize(2560, 1440) << "auto" << true << QSizeF(2560, 1440) << QSize(2560, 1440)
        << QRectF((2560 - 1280 * 16.0 / 9) / 2, 80, 1280 * 16.0 / 9, 1280);
  }
  void layout()
  {
    QFETCH(QSize, source);
    QFETCH(QString, aspect);
    QFETCH(bool, background);
    QFETCH(QSizeF, canvas);
    QFETCH(QSize, output);
    QFETCH(QRectF, content);
    VideoProject p;
    p.bg.aspectRatio = aspect;
    p.bg.padding = 40;  // 80 px at 2560 wide; ignored without a background
    p.bg.cornerRadius = 27;
    // Padding and corner radius are set for all rows, so the rows without a background also prove
    // that both are ignored there.
    p.bg.type = background ? BackgroundType::Color : BackgroundType::Transparent;
    const FrameLayout l = frameLayout(source, p);
    QCOMPARE(l.canvas, canvas);
    QCOMPARE(l.content, content);
    QCOMPARE(outputSize(source, p), output);
    QCOMPARE(l.hasBackground, background);
    // The radius scales like the padding: 27 at 1280 wide becomes 54 at 2560. The row with an
    // invalid source has no background, so its width of -1 never enters the sum.
    QCOMPARE(l.radius, background ? 27.0 * source.width() / 1280 : 0.0);
  }

  void placement()
  {
    VideoProject p;
    p.bg.type = BackgroundType::Color;
    p.bg.position = BackgroundPosition::Custom;
    // A fraction beyond 1 is held at 1: the content ends flush with the right canvas edge instead
    // of leaving the canvas. The 0 below puts it flush with the top.
    p.bg.customFX = 1.7;
    p.bg.customFY = 0;
    const FrameLayout l = frameLayout(QSize(1280, 720), p);
    QCOMPARE(l.content.right(), 1280.0);
    QCOMPARE(l.content.top(), 0.0);

    // The margin is 1.2% of the canvas height, here 8.64 px. Fractions 0 and 1 mean touching this
    // margin, not the canvas edge.
    const double m = 720 * 0.012;
    QCOMPARE(placeInCanvas(1280, 720, 100, 50, 0, 0), QPointF(m, m));
    // A NaN fraction counts as 0.5. That gives x = 8.64 + 0.5 * (1180 - 17.28) = 590, the middle
    // of the free 1180 px.
    QCOMPARE(placeInCanvas(1280, 720, 100, 50, std::nan(""), 1),
             QPointF(m + 0.5 * (1180 - 2 * m), 670 - m));
    // Only 10 px are free, less than the two margins of 17.28 together, so the item is centred at
    // 5 whatever the fraction.
    QCOMPARE(placeInCanvas(1280, 720, 1270, 50, 0, 0).x(), 5.0);  // centred in the margins
    QCOMPARE(placeInCanvas(1280, 720, 1500, 50, 0, 0).x(), 0.0);  // never negative
    // With no room to move, a position says nothing about the fraction, and the inverse answers
    // with the middle.
    QCOMPARE(relativePlacement(1280, 720, 1500, 50, 0, 0).x(), 0.5);
    // The two functions must undo each other whenever there is room: 0.3 gives x = 8.64 + 0.3 *
    // 1062.72 = 327.456, which has to come back as 0.3.
    const QPointF at = placeInCanvas(1280, 720, 200, 100, 0.3, 0.8);
    const QPointF back = relativePlacement(1280, 720, 200, 100, at.x(), at.y());
    QVERIFY(std::abs(back.x() - 0.3) < 1e-9 && std::abs(back.y() - 0.8) < 1e-9);

    video::CameraEffects cam;
    // The size is a fraction of the canvas height and is clamped: 0.95 yields 648, which is 0.9 *
    // 720, and 0.02 yields 72, a tenth of 720. The default shape stays square although the camera
    // picture is 16:9.
    cam.size = 0.95;
    QCOMPARE(cameraBubbleRect(QSizeF(1280, 720), cam, 16.0 / 9).size(), QSizeF(648, 648));
    cam.size = 0.02;
    QCOMPARE(cameraBubbleRect(QSizeF(1280, 720), cam, 0).width(), 72.0);
    cam.size = 0.5;
    // Only this shape follows the picture's aspect: 360 wide gives 360 * 9 / 16 = 202.5 high. An
    // aspect of 0 stands for unknown and falls back to a square.
    cam.shape = QStringLiteral("rect");
    QCOMPARE(cameraBubbleRect(QSizeF(1280, 720), cam, 16.0 / 9).size(), QSizeF(360, 202.5));
    QCOMPARE(cameraBubbleRect(QSizeF(1280, 720), cam, 0).size(), QSizeF(360, 360));
    QCOMPARE(keyCaptionNominalSize(QSizeF(1280, 680), video::KeyEffects()), QSizeF(5.73 * 20, 44));
  }

  void plainFrameEdgeToEdge()
  {
    const QImage src = quadrants(320, 180);
    VideoProject p;
    RenderAssets a;
    const QImage out = renderFrameImage(src, 0, p, a, QImage());
    QCOMPARE(out.size(), QSize(320, 180));
    QVERIFY(testkit::maxChannelDifference(out, src) <= 1);
  }

  // The exporter hands a frame to the encoder as it is where this says so; it must hold exactly
  // when painting would give the frame's own colours, and not when any edit shows.
  void unchangedFrame_data()
  {
    // The edit strings are keys that unchangedFrame compares literally, so a new row needs a
    // matching branch there. "none" matches no branch and leaves the project at its defaults.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("unchanged");
    QTest::newRow("no edit") << "none" << true;
    QTest::newRow("camera on, no picture") << "camera on" << true;
    QTest::newRow("cursor on, no mouse track") << "cursor no track" << true;
    QTest::newRow("zoom path, outside its zoom") << "zoom later" << true;
    QTest::newRow("colour background") << "background" << false;
    QTest::newRow("letterbox") << "letterbox" << false;
    QTest::newRow("zoomed in") << "zoom now" << false;
    QTest::newRow("cursor drawn") << "cursor" << false;
    QTest::newRow("key caption") << "keys" << false;
    QTest::newRow("camera picture") << "camera picture" << false;
    QTest::newRow("odd size, canvas evened") << "odd" << false;
  }
  void unchangedFrame()
  {
    QFETCH(QString, edit);
    QFETCH(bool, unchanged);
    QImage src = quadrants(320, 180);
    VideoProject p;
    RenderAssets a;
    record::InputTracks tracks;
    tracks.hasInput = true;
    tracks.rw = 320;
    tracks.rh = 180;
    // The assets hold a pointer to the local tracks, so the events filled in further down are
    // still seen, and the tracks must outlive the render calls.
    a.tracks = &tracks;
    QImage cam;
    // Half a second lies after the mouse and key events below, so both keys are still down and the
    // cursor has a position.
    const double t = 500;
    if (edit == QLatin1String("camera on") || edit == QLatin1String("camera picture")) {
      p.camera.show = true;
      // Without this picture the camera stays switched on with a null image, which must leave the
      // frame alone.
      if (edit == QLatin1String("camera picture")) cam = solid(160, 90, QColor(255, 0, 0));
    }
    if (edit == QLatin1String("cursor no track")) p.cursor.show = true;
    if (edit == QLatin1String("cursor")) {
      p.cursor.show = true;
      // With idle hiding off, the result does not depend on how long the cursor has been still.
      p.cursor.idleHide = false;
      tracks.mouse = {ev(100, "m", 100, 100), ev(400, "cd", 120, 100)};
    }
    if (edit == QLatin1String("keys")) {
      p.keys.show = true;
      tracks.keys = {ev(100, "kd", 0, 0, 1, "Ctrl"), ev(200, "kd", 0, 0, 65, "A")};
    }
    if (edit.startsWith(QLatin1String("zoom"))) {
      // Zoomed only from 2 s on: at 0.5 s the crop is the whole frame.
      a.zoomPath.t = {0, 1999, 2000, 3000};
      // The lists run in parallel, one entry per time: from 2000 ms on, the crop is 160x90 at
      // (160, 0), the green quadrant.
      a.zoomPath.x = {0, 0, 160, 160};
      a.zoomPath.y = {0, 0, 0, 0};
      a.zoomPath.w = {320, 320, 160, 160};
      a.zoomPath.h = {180, 180, 90, 90};
    }
    const double at = edit == QLatin1String("zoom now") ? 2500 : t;
    if (edit == QLatin1String("background")) {
      p.bg.type = BackgroundType::Color;
      p.bg.color = QStringLiteral("#FF00FF");
      p.bg.padding = 160;
    }
    if (edit == QLatin1String("letterbox")) p.bg.aspectRatio = QStringLiteral("1:1");
    // The output loses the odd pixel on both sides and becomes 320x180, so the source cannot be
    // passed through as it is.
    if (edit == QLatin1String("odd")) src = quadrants(321, 181);

    QCOMPARE(rendersFrameUnchanged(src, at, p, a, cam), unchanged);
    // Checks the prediction against real pixels. Both sides go to RGB32 so that a differing format
    // or alpha channel does not count, and images of different size compare as unequal, which
    // covers the odd row.
    const QImage out = renderFrameImage(src, at, p, a, cam).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(out == src.convertToFormat(QImage::Format_RGB32), unchanged);
  }

  void letterboxZoomBubble()
  {
    const QImage src = quadrants(320, 180);
    VideoProject p;
    p.bg.aspectRatio = QStringLiteral("1:1");
    RenderAssets a;
    QImage out = renderFrameImage(src, 0, p, a, QImage());
    // The 180 px high picture sits at rows 70 to 249 of the square, so rows 20 and 300 probe the
    // bars and (40, 100) the red quadrant.
    QCOMPARE(out.size(), QSize(320, 320));
    QVERIFY(near(out.pixel(160, 20), Qt::black));   // bar above
    QVERIFY(near(out.pixel(160, 300), Qt::black));  // bar below
    QVERIFY(near(out.pixel(40, 100), QColor(220, 40, 40)));
    checkGolden(out, QStringLiteral("letterbox"));

    // A crop half the source's width around the green quadrant's centre doubles it there.
    p = VideoProject();
    // Both entries hold the same crop, so the render at 500 ms does not depend on how the path
    // moves between them.
    a.zoomPath.t = {0, 1000};
    a.zoomPath.x = {160, 160};
    a.zoomPath.y = {0, 0};
    a.zoomPath.w = {160, 160};
    a.zoomPath.h = {90, 90};
    out = renderFrameImage(src, 500, p, a, QImage());
    // Opposite corners both being green shows that the crop fills the whole output.
    QVERIFY(near(out.pixel(10, 10), QColor(40, 200, 40)));
    QVERIFY(near(out.pixel(310, 170), QColor(40, 200, 40)));
    checkGolden(out, QStringLiteral("zoom"));

    // With a background and zoom 2 on the content's centre the video covers the padding.
    p.bg.type = BackgroundType::Color;
    p.bg.color = QStringLiteral("#FF00FF");
    p.bg.padding = 160;  // 40 px at 320 wide
    // Padding of 40 px leaves the content 100 high and about 178 wide. Doubled, that is 200 by
    // 356, larger than the 320x180 canvas on both axes.
    a.zoomPath.x = {80, 80};
    a.zoomPath.y = {45, 45};
    out = renderFrameImage(src, 500, p, a, QImage());
    // Row 90 is where the red and blue quadrants meet, so either colour is accepted; only the
    // magenta background would be wrong.
    QVERIFY(near(out.pixel(2, 90), QColor(220, 40, 40), 20) ||
            near(out.pixel(2, 90), QColor(40, 40, 220), 20));
    QVERIFY(!near(out.pixel(2, 90), QColor(255, 0, 255), 40));

    // Camera bubble: mirrored by default, cropped to cover, absent without a picture.
    p = VideoProject();
    // Drops the zoom path of the previous part, which would otherwise still crop the frame.
    a = RenderAssets();
    p.camera.show = true;
    p.camera.fx = 0;
    p.camera.fy = 0;
    p.camera.size = 0.5;
    QImage cam = solid(160, 90, QColor(255, 0, 0));
    // The temporary painter ends with this statement, so the picture is complete before it is
    // rendered.
    QPainter(&cam).fillRect(80, 0, 80, 90, QColor(0, 0, 255));
    const QImage plain = renderFrameImage(src, 0, p, a, QImage());
    QVERIFY(testkit::maxChannelDifference(plain, src) <= 1);
    out = renderFrameImage(src, 0, p, a, cam);
    const QRectF r = cameraBubbleRect(QSizeF(320, 180), p.camera, 0);
    // The bubble is 90 px wide, so this samples 22.5 px left of its centre. The camera's right
    // half is blue, and finding it on the left proves the mirroring.
    QVERIFY(near(out.pixel(QPointF(r.center().x() - r.width() / 4, r.center().y()).toPoint()),
                 QColor(0, 0, 255)));
    // The corner of the bounding rectangle still shows the red of the frame, because the bubble's
    // rounded shape does not reach it.
    QVERIFY(near(out.pixel(r.topLeft().toPoint() + QPoint(1, 1)), QColor(220, 40, 40)));
    checkGolden(out, QStringLiteral("bubble"));
    p.camera.mirror = false;
    out = renderFrameImage(src, 0, p, a, cam);
    QVERIFY(near(out.pixel(QPointF(r.center().x() - r.width() / 4, r.center().y()).toPoint()),
                 QColor(255, 0, 0)));
  }

  void cursorOverlay()
  {
    const QImage src = solid(640, 360, QColor(90, 90, 90));
    VideoProject p;
    p.cursor.idleHide = false;
    p.cursor.size = 64;  // large enough for the golden to see the picture's filtering
    record::InputTracks tracks;
    tracks.hasInput = true;
    // Events are in screen coordinates and the recorded region starts at (100, 100), so (300, 250)
    // lands on (200, 150) in the frame. The last event maps to (800, 800), outside the 640x360
    // picture.
    tracks.rx = 100;
    tracks.ry = 100;
    tracks.rw = 640;
    tracks.rh = 360;
    tracks.mouse = {ev(1000, "m", 300, 250), ev(2000, "m", 500, 250), ev(3000, "cd", 900, 900)};
    RenderAssets a;
    a.tracks = &tracks;
    // Before the first event and outside the recorded region nothing is drawn.
    QCOMPARE(renderFrameImage(src, 500, p, a, QImage()),
             src.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QCOMPARE(renderFrameImage(src, 3100, p, a, QImage()),
             src.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Halfway between two events the smoothed cursor sits at the midpoint; unsmoothed it
    // stays on the earlier event.
    const auto inkNear = [](const QImage& img, QPoint c) {
      for (int y = c.y() - 10; y <= c.y() + 10; ++y)
        for (int x = c.x() - 10; x <= c.x() + 10; ++x)
          if (qRed(img.pixel(x, y)) < 60) return true;
      return false;
    };
    const CursorImage img = cursorImage(QStringLiteral("default"), QColor(), 0.4);
    // The cursor picture is 32 * 640 / 1280 * 64 / 16 = 64 px wide here. The offset leads from the
    // hotspot to the middle of the picture, so the search looks at the body of the arrow and not
    // at its tip.
    const double side = 32.0 * 640 / 1280 * 64 / 16;
    const QPoint off(int((0.5 - img.hotspotX) * side), int((0.5 - img.hotspotY) * side));
    // 1500 ms is halfway from (200, 150) to (400, 150), hence (300, 150).
    QImage out = renderFrameImage(src, 1500, p, a, QImage());
    QVERIFY(inkNear(out, QPoint(300, 150) + off));
    QVERIFY(!inkNear(out, QPoint(200, 150) + off));
    p.cursor.smooth = false;
    out = renderFrameImage(src, 1500, p, a, QImage());
    QVERIFY(inkNear(out, QPoint(200, 150) + off));
    checkGolden(out, QStringLiteral("cursor"));
  }

  void keyReplay()
  {
    record::InputTracks tracks;
    tracks.hasInput = true;
    // Shift, Ctrl, A down; A up, B down; all up (released keys stay until the last one goes).
    // Later a tapped key alone.
    tracks.keys = {ev(100, "kd", 0, 0, 0, "Shift"), ev(200, "kd", 0, 0, 1, "Ctrl"),
                   ev(300, "kd", 0, 0, 65, "A"),    ev(400, "ku", 0, 0, 65, "A"),
                   ev(500, "kd", 0, 0, 66, "B"),    ev(600, "ku", 0, 0, 66, "B"),
                   ev(700, "ku", 0, 0, 1, "Ctrl"),  ev(800, "ku", 0, 0, 0, "Shift"),
                   ev(900, "kd", 0, 0, 67, "C"),    ev(950, "ku", 0, 0, 67, "C")};
    // At 450 the released A still shows, and at 550 the press of B has removed it. Ctrl released
    // at 700 stays until Shift goes up at 800 and empties the caption. Ctrl is listed before Shift
    // although Shift was pressed first.
    const QList<QPair<double, QString>> expect{{50, ""},
                                               {350, "Ctrl Shift A"},
                                               {450, "Ctrl Shift A"},
                                               {550, "Ctrl Shift B"},
                                               {750, "Ctrl Shift B"},
                                               {850, ""},
                                               {920, "C"},
                                               {960, ""}};
    // One object is kept across the calls and carries its state on, which is what the later
    // comparison with fresh ones puts to the test.
    KeyCaptionReplay forward;
    for (const auto& [t, text] : expect)
      QCOMPARE(labels(forward.heldAt(tracks, t)).join(QLatin1Char(' ')), text);
    // Backwards and random order agree with a fresh replay.
    for (int i = int(expect.size()) - 1; i >= 0; --i)
      QCOMPARE(labels(forward.heldAt(tracks, expect[i].first)).join(QLatin1Char(' ')),
               expect[i].second);
    for (const auto& [t, text] : expect) {
      KeyCaptionReplay fresh;
      QCOMPARE(labels(fresh.heldAt(tracks, t)).join(QLatin1Char(' ')), text);
    }

    // Playing forward replays each event once, not every earlier event per frame.
    record::InputTracks many;
    // 2000 taps, each held for 50 ms with 50 ms of rest after it, give 4000 events and an idle
    // moment before each press.
    for (int i = 0; i < 2000; ++i) {
      many.keys.append(ev(i * 100.0, "kd", 0, 0, 65 + i % 20, ""));
      many.keys.append(ev(i * 100.0 + 50, "ku", 0, 0, 65 + i % 20, ""));
    }
    KeyCaptionReplay play;
    for (double t = 0; t < 200000; t += 33) play.heldAt(many, t);
    QVERIFY(play.replayedEvents() <= many.keys.size());
    // Clears the count from the playback, so the next check measures the seek alone.
    play.resetCounter();
    // The last release before this time is at 99950 and the next press falls exactly on 100000, so
    // hardly anything has to be replayed.
    play.heldAt(many, 100000);  // a seek back costs only the events since the last idle moment
    QVERIFY(play.replayedEvents() <= 2);
  }

  void captionsDrawn()
  {
    const QImage src = solid(640, 360, QColor(30, 30, 30));
    VideoProject p;
    p.keys.show = true;
    record::InputTracks tracks;
    tracks.hasInput = true;
    tracks.keys = {ev(100, "kd", 0, 0, 1, "Ctrl"), ev(200, "kd", 0, 0, 65, "A")};
    RenderAssets a;
    a.tracks = &tracks;
    const QImage out = renderFrameImage(src, 300, p, a, QImage());
    // Counts pixels with all channels at 225 or more in the bottom 60 rows. The background is 30,
    // so they can only come from the caption.
    int white = 0;
    for (int y = 300; y < 360; ++y)
      for (int x = 0; x < 640; ++x) white += near(out.pixel(x, y), QColor(255, 255, 255), 30);
    QVERIFY(white > 400);
    // At 50 ms no key has gone down yet, and the frame must come through untouched.
    QCOMPARE(renderFrameImage(src, 50, p, a, QImage()),
             src.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }

  void cursorPictures()
  {
    QCOMPARE(cursorStyles().size(), 6);
    QCOMPARE(cursorStyle(QStringLiteral("nope")).id, QStringLiteral("default"));
    // The key is made of style, colour and softness in hundredths. An invalid colour leaves its
    // field empty, and 0.004 ends up as 0, so nearly equal softness values share an entry. An
    // unknown style is replaced before the key is built.
    QCOMPARE(cursorCacheKey(QStringLiteral("default"), QColor(), 0.4),
             QStringLiteral("default||40"));
    QCOMPARE(cursorCacheKey(QStringLiteral("nope"), QColor(Qt::red), 0.004),
             QStringLiteral("default|#ff0000|0"));
    for (const CursorStyle& s : cursorStyles()) {
      const CursorImage img = cursorImage(s.id, QColor(), 0);
      QCOMPARE(img.picture.size(), QSize(128, 128));
      // The hotspot of every picture lies on drawn ink.
      const QPoint hot(int(s.hotspotX * 128), int(s.hotspotY * 128));
      // The probe lies 4 px below the hotspot and, except for the circle, 2 px to the right of it.
      QVERIFY2(qAlpha(img.picture.pixel(hot + QPoint(s.id == "circle" ? 0 : 2, 4))) > 0,
               qPrintable(s.id));
    }
    // Small cursors come from filtered smaller copies, never from sampling the full picture.
    const CursorImage levels = cursorImage(QStringLiteral("default"), QColor(), 0);
    // The smallest copy that is at least as large as the request is chosen: 40 gets 64 and 20 gets
    // 32. Above 128 the full picture serves, and below 16 the smallest copy does.
    QCOMPARE(levels.pictureFor(200).width(), 128);
    QCOMPARE(levels.pictureFor(40).width(), 64);
    QCOMPARE(levels.pictureFor(20).width(), 32);
    QCOMPARE(levels.pictureFor(5).width(), 16);
    // The default style at softness 0 was fetched just above, so its entry already exists when the
    // size is read.
    const int before = cursorCacheSize();
    cursorImage(QStringLiteral("nope"), QColor(), 0);  // shares the default entry
    QCOMPARE(cursorCacheSize(), before);

    // Tinting the light picture keeps its dark outline and recolours the fill.
    const QImage plain = cursorImage(QStringLiteral("light"), QColor(), 0).picture;
    const QImage tinted = cursorImage(QStringLiteral("light"), QColor(255, 0, 0), 0).picture;
    int fill = 0, outline = 0;
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        const QRgb a = plain.pixel(x, y), b = tinted.pixel(x, y);
        // Partly transparent edge pixels mix their colour with alpha and would fit neither group.
        if (qAlpha(a) < 255) continue;
        if (qRed(a) > 200 && qGreen(a) > 200) fill += near(b, QColor(255, 0, 0), 2);
        // The tolerance of 0 demands that a dark pixel keeps its exact colour under the tint.
        if (qRed(a) < 60) outline += near(b, QColor(qRed(a), qGreen(a), qBlue(a)), 0);
      }
    QVERIFY(fill > 100);
    QVERIFY(outline > 100);
    // The dark default arrow (its rim is white) takes the tint only in the rim; the circle's
    // dark disc has light around it too. A picture with no light pixel takes it everywhere.
    const QImage softened = cursorImage(QStringLiteral("default"), QColor(), 0.5).picture;
    int spread = 0;
    const QImage hard = cursorImage(QStringLiteral("default"), QColor(), 0).picture;
    // Counts pixels that are empty in the hard picture but covered in the softened one, which
    // shows that softness spreads the ink outwards.
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x)
        spread += qAlpha(hard.pixel(x, y)) == 0 && qAlpha(softened.pixel(x, y)) > 0;
    QVERIFY(spread > 50);
  }

  void cursorCacheUnderTwoThreads()
  {
    // Reports through its return value because the QTest macros return without a value and do not
    // fit a lambda that yields bool.
    const auto work = [](int seed) {
      for (int i = 0; i < 200; ++i) {
        const CursorStyle& s = cursorStyles().at((i + seed) % 6);
        // The hue moves on by 7 degrees per step and does not repeat within 200 steps, so the
        // cache keeps being asked for new entries. The seeds keep the two threads three styles
        // apart at the same step.
        const CursorImage img =
            cursorImage(s.id, QColor::fromHsv((i * 7) % 360, 200, 200), (i % 5) * 0.2);
        if (img.picture.size() != QSize(128, 128)) return false;
      }
      return true;
    };
    // Each flag is written by one thread and read only after both joins, so it needs no lock.
    bool a = false, b = false;
    std::thread t1([&] { a = work(0); });
    std::thread t2([&] { b = work(3); });
    t1.join();
    t2.join();
    QVERIFY(a && b);
  }
};

// Supplies main with the Qt application object. The test class is declared in this source file, so
// its moc output has to be included after it.
QTEST_MAIN(TestFrameCompositor)
#include "tst_framecompositor.moc"

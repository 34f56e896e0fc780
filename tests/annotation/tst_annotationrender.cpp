/*
 * Renders annotated crops and checks the resulting pixels, sizes and ratios against values worked
 * out by hand or taken from a second computation. Most cases follow one path: build a source
 * image, load shapes into an AnnotationEditor from JSON or by pointer calls, pass both to
 * renderAnnotatedCrop, then read pixels back in the crop's own device coordinates. The render rect
 * and the handle scale are per-thread state that outlives a single test, so the tests that change
 * them on the main thread set them back at their end. Other tests call shapes, the mosaic cache
 * and the eraser directly, without an editor.
 */
#include <QtTest>

#include "annotation/annotationeditor.h"
#include "annotation/annotationrender.h"
#include "annotation/eraserbridge.h"
#include "annotation/mosaiccache.h"
#include "annotation/rectshape.h"
#include "annotation/selectiondecor.h"
#include "annotation/shapepaintcontext.h"
#include "annotation/smarteraseshape.h"
#include "annotation/spotlightshape.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QThread>

#include <atomic>

using namespace dravik;

namespace {

// The width and height are device pixels, not logical units. Red steps by 7 per column, and 7
// shares no factor with 256, so two columns less than 256 apart never have the same red. A crop
// shifted sideways by one pixel therefore fails a pixel comparison.
QImage fixture(int w, int h, double dpr)
{
  QImage img(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
  // The ratio changes only how the size is interpreted. The pixels written above stay where they
  // are, so fixture(80, 60, 2) is a 40 by 30 logical image.
  img.setDevicePixelRatio(dpr);
  return img;
}

}  // namespace

// Painting stored documents onto crops of their image.
class TstAnnotationRender : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // In the first row 10.25 * 2 = 20.5 becomes 21, while the width stays 5 * 2 = 10. The clipped
  // row covers -10 to 20 on both axes and keeps 0 to 20. The reversed row starts at 30 and runs
  // back 10, so its normalised corner is 20.
  void pixelRects_data()
  {
    QTest::addColumn<double>("dpr");
    QTest::addColumn<QRectF>("logical");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("halves round away from zero")
        << 2.0 << QRectF(10.25, 0, 5, 5) << QRect(21, 0, 10, 10);
    QTest::newRow("partly outside is clipped")
        << 1.0 << QRectF(-10, -10, 30, 30) << QRect(0, 0, 20, 20);
    QTest::newRow("zero ratio counts as one") << 0.0 << QRectF(1, 1, 4, 4) << QRect(1, 1, 4, 4);
    QTest::newRow("reversed rect is normalised")
        << 1.0 << QRectF(30, 30, -10, -10) << QRect(20, 20, 10, 10);
  }
  void pixelRects()
  {
    QFETCH(double, dpr);
    QFETCH(QRectF, logical);
    QFETCH(QRect, expected);
    // The pixels are left unfilled because only the size and the ratio enter the result.
    QImage img(100, 100, QImage::Format_ARGB32);
    img.setDevicePixelRatio(dpr);
    QCOMPARE(pixelRectIn(img, logical), expected);
  }

  // A null image is the answer in three cases: no source, a crop wholly outside the 50 by 50
  // image, and a crop 0.2 wide, which rounds to no pixels at ratio 1. A null editor is accepted in
  // each of them.
  void nothingToRender()
  {
    QVERIFY(renderAnnotatedCrop(QImage(), QRectF(0, 0, 10, 10), nullptr).isNull());
    const QImage img = fixture(50, 50, 1);
    QVERIFY(renderAnnotatedCrop(img, QRectF(100, 100, 10, 10), nullptr).isNull());
    QVERIFY(renderAnnotatedCrop(img, QRectF(10, 10, 0.2, 0.2), nullptr).isNull());
  }

  void plainCropKeepsPixelsAndRatio()
  {
    const QImage img = fixture(80, 60, 2);
    AnnotationEditor empty;
    // At ratio 2 the logical crop (5, 5, 10, 10) starts at device pixel (10, 10) and is 20 pixels
    // wide. That is why crop pixel (3, 4) must equal source pixel (13, 14) below.
    const QImage crop = renderAnnotatedCrop(img, QRectF(5, 5, 10, 10), &empty);
    QCOMPARE(crop.size(), QSize(20, 20));
    QCOMPARE(crop.devicePixelRatio(), 2.0);
    // The source is plain ARGB32 and the crop is premultiplied. The pixel comparison still holds
    // exactly because the fixture is fully opaque.
    QCOMPARE(crop.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(crop.pixel(3, 4), img.pixel(13, 14));
    // A source ratio of 0 must not be carried over to the crop, which reports 1.0 instead.
    QImage zero = fixture(40, 40, 1);
    zero.setDevicePixelRatio(0);
    QCOMPARE(renderAnnotatedCrop(zero, QRectF(0, 0, 10, 10), nullptr).devicePixelRatio(), 1.0);
  }

  void selectionDecorationStaysOut()
  {
    const QImage img = fixture(100, 100, 1);
    AnnotationEditor e;
    e.setTool(ToolRect);
    e.setColor(QStringLiteral("#FF0000"));
    e.pointerPress(20, 20, 15);
    e.pointerMove(20, 20, 80, 80, false);
    e.pointerRelease();
    // Without a selection at this point the two renders below would be equal for the wrong reason.
    QVERIFY(e.selectedShape());
    const QImage selected = renderAnnotatedCrop(img, QRectF(0, 0, 100, 100), &e);
    e.clearSelection();
    const QImage plain = renderAnnotatedCrop(img, QRectF(0, 0, 100, 100), &e);
    QCOMPARE(selected, plain);
    // The shape has to be in the document still, which shows that clearSelection dropped the
    // selection and not the rect.
    QVERIFY(e.toJson().contains(QStringLiteral("rect")));
  }

  void renderRectIsPutBack()
  {
    // An unusual rect is set first, so that a render that leaves its own rect or a null one behind
    // is noticed.
    setCurrentRenderRect(QRectF(1, 2, 3, 4));
    AnnotationEditor e;
    e.restore(QStringLiteral(R"([{"type":"rect","x":1,"y":1,"w":5,"h":5}])"), QString(), {}, 0);
    renderAnnotatedCrop(fixture(20, 20, 1), QRectF(0, 0, 20, 20), &e);
    QCOMPARE(currentRenderRect(), QRectF(1, 2, 3, 4));
    {
      // Guards nest like a stack: when the inner scope ends the outer guard's rect is back, and
      // after the outer scope the rect set at the top returns.
      const RenderRectGuard a(QRectF(0, 0, 10, 10));
      {
        const RenderRectGuard b(QRectF(0, 0, 20, 20));
        QCOMPARE(currentRenderRect(), QRectF(0, 0, 20, 20));
      }
      QCOMPARE(currentRenderRect(), QRectF(0, 0, 10, 10));
    }
    QCOMPARE(currentRenderRect(), QRectF(1, 2, 3, 4));
    // The rect belongs to the thread and not to the test, so it would leak into the tests that run
    // next.
    setCurrentRenderRect(QRectF());
  }

  // A render on a worker must neither see nor move the rect the GUI thread paints with.
  void renderRectIsPerThread()
  {
    setCurrentRenderRect(QRectF(0, 0, 640, 480));
    std::atomic<bool> workerSawNull{false};
    QRectF workerAfter;
    QThread* worker = QThread::create([&] {
      // This has to be read before the guard is made, since the guard sets the worker's rect.
      workerSawNull = currentRenderRect().isNull();
      const RenderRectGuard guard(QRectF(5, 5, 5, 5));
      workerAfter = currentRenderRect();
    });
    worker->start();
    // Waiting for the worker to end makes its writes to the captured locals visible here before
    // they are compared.
    worker->wait();
    delete worker;
    QVERIFY(workerSawNull);
    QCOMPARE(workerAfter, QRectF(5, 5, 5, 5));
    QCOMPARE(currentRenderRect(), QRectF(0, 0, 640, 480));
    setCurrentRenderRect(QRectF());
  }

  // The selection decorations' scale is per thread too: a render on a worker draws at 1.0
  // while the editor canvas on the GUI thread has set its zoom.
  void handleScaleIsPerThread()
  {
    // A value other than 1.0 is needed here, or the worker's default could not be told from the
    // main thread's setting.
    handleScale = 0.5;
    double seen = 0;
    QThread* worker = QThread::create([&] { seen = handleScale; });
    worker->start();
    worker->wait();
    delete worker;
    QCOMPARE(seen, 1.0);
    QCOMPARE(handleDotRadius(), 3.0);
    handleScale = 1.0;
  }

  // Renders of stored documents on several threads at once, while the GUI thread keeps moving
  // its own render rect, each place their watermark and spotlight dimming in their own crop.
  void concurrentRendersKeepTheirOwnRect()
  {
    QImage img(400, 200, QImage::Format_ARGB32);
    img.fill(Qt::white);
    AnnotationEditor e;
    // The watermark sits at the bottom right, so its place depends on the rect in force. The
    // spotlight spans x 250 to 310 and y 20 to 60: it misses the first two crops, and only its
    // lowest ten rows reach the third.
    e.restore(QStringLiteral(R"([
      {"type":"spotlight","x":250,"y":20,"w":60,"h":40,"dim":0.5},
      {"type":"watermark","text":"CORNER","mode":"br","fontSize":20,"opacity":1,"color":"#000000","stamp":0}])"),
              QString(), {}, 0);
    const QList<QRectF> crops{QRectF(0, 0, 200, 100), QRectF(200, 100, 200, 100),
                              QRectF(100, 50, 250, 150)};
    QList<QImage> reference;
    // The references are rendered one after another before a worker starts, so they cannot be
    // affected by the concurrency under test.
    for (const QRectF& c : crops) reference.append(renderAnnotatedCrop(img, c, &e));
    std::atomic<int> mismatches{0};
    QList<QThread*> workers;
    for (int k = 0; k < crops.size(); ++k) {
      // The index is captured by value because the loop goes on changing k while the worker runs.
      // The image, the editor and the references are shared by all three workers.
      workers.append(QThread::create([&, k] {
        for (int i = 0; i < 15; ++i) {
          if (renderAnnotatedCrop(img, crops[k], &e) != reference[k]) ++mismatches;
        }
      }));
      workers.last()->start();
    }
    int flips = 0;
    while (
        std::any_of(workers.begin(), workers.end(), [](QThread* t) { return t->isRunning(); })) {
      // The main thread's rect changes through widths 10 to 59 for as long as a worker runs. A
      // render that read this rect would misplace its watermark and count as a mismatch.
      setCurrentRenderRect(QRectF(0, 0, 10 + flips % 50, 10));
      ++flips;
    }
    for (QThread* t : workers) {
      t->wait();
      delete t;
    }
    setCurrentRenderRect(QRectF());
    QCOMPARE(mismatches.load(), 0);
  }

  void watermarkCoversTheCropOnly()
  {
    QImage img(400, 200, QImage::Format_ARGB32);
    img.fill(Qt::white);
    AnnotationEditor e;
    e.setColor(QStringLiteral("#000000"));
    e.setWatermarkText(QStringLiteral("WWWW"), true);
    e.setWatermarkMode(QStringLiteral("tl"));
    e.setWatermarkOpacity(1.0, true);
    const QImage crop = renderAnnotatedCrop(img, QRectF(200, 100, 200, 100), &e);
    // QRect's right and bottom are the last pixels inside it, hence the inclusive loops. Black
    // text at full opacity on white brings red below 100 wherever a glyph covers a pixel.
    auto dark = [&](const QRect& r) {
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          if (qRed(crop.pixel(x, y)) < 100) return true;
      return false;
    };
    // Anchored at the crop's own top-left corner, not the image's.
    QVERIFY(dark(QRect(8, 8, 40, 20)));
    QVERIFY(!dark(QRect(120, 60, 80, 40)));
  }

  // The strongest dim is neither first nor last, so taking either end of the list would fail. At
  // 0.8 the overlay removes 204 of 255 and leaves 51, whereas applying all three in turn would
  // leave about 18.
  void spotlightsDimOnceAtTheDarkest()
  {
    QImage img(100, 100, QImage::Format_ARGB32);
    img.fill(Qt::white);
    AnnotationEditor e;
    e.restore(QStringLiteral(R"([
      {"type":"spotlight","x":10,"y":10,"w":20,"h":20,"dim":0.3},
      {"type":"spotlight","x":40,"y":10,"w":20,"h":20,"dim":0.8},
      {"type":"spotlight","x":70,"y":10,"w":20,"h":20,"dim":0.5}])"),
              QString(), {}, 0);
    const QImage out = renderAnnotatedCrop(img, QRectF(0, 0, 100, 100), &e);
    QCOMPARE(qRed(out.pixel(50, 70)), 255 - 204);
    // The first and third holes stay fully white although the dim in force comes from the second
    // shape.
    QCOMPARE(out.pixel(20, 20), qRgb(255, 255, 255));
    QCOMPARE(out.pixel(80, 20), qRgb(255, 255, 255));
    // Dim is limited to the range 0 to 1 when painted: 1.5 acts as 1 and gives black, -0.2 acts as
    // 0 and leaves white.
    e.restore(QStringLiteral(R"([{"type":"spotlight","x":10,"y":10,"w":20,"h":20,"dim":1.5}])"),
              QString(), {}, 0);
    QCOMPARE(qRed(renderAnnotatedCrop(img, QRectF(0, 0, 100, 100), &e).pixel(50, 70)), 0);
    e.restore(QStringLiteral(R"([{"type":"spotlight","x":10,"y":10,"w":20,"h":20,"dim":-0.2}])"),
              QString(), {}, 0);
    QCOMPARE(qRed(renderAnnotatedCrop(img, QRectF(0, 0, 100, 100), &e).pixel(50, 70)), 255);
  }

  void spotlightHitsNearItsOutline()
  {
    // Only a band around the outline counts as a hit, so the centre of a large spotlight lets the
    // click through, while a point 5 inside the top edge is taken.
    SpotlightShape rect;
    rect.setDragPoints(0, 0, 100, 100);
    QVERIFY(!rect.hitTest(50, 50));
    QVERIFY(rect.hitTest(50, 5));
    SpotlightShape thin;
    thin.isRound = true;
    thin.setDragPoints(0, 0, 10, 400);
    QVERIFY(thin.hitTest(5, 200));  // the band covers the whole short axis
    SpotlightShape round;
    round.isRound = true;
    round.setDragPoints(0, 0, 200, 100);
    QVERIFY(!round.hitTest(100, 50));
    QVERIFY(round.hitTest(200, 50));
  }

  // The expected pixels of a mosaic box come from the cache the renderer builds over the whole
  // source: pixelation at the source's grid, blocks scaled by the pixel ratio.
  void mosaicPixelsOnAFixture_data()
  {
    QTest::addColumn<double>("dpr");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
  }
  void mosaicPixelsOnAFixture()
  {
    QFETCH(double, dpr);
    const QImage img = fixture(int(64 * dpr), int(64 * dpr), dpr);
    AnnotationEditor e;
    e.restore(
        QStringLiteral(R"([{"type":"mosaic","x":8,"y":8,"w":32,"h":32,"mosaicIntensity":8}])"),
        QString(), {}, 0);
    const QImage out = renderAnnotatedCrop(img, QRectF(0, 0, 64, 64), &e);
    MosaicCache reference{QImage(img)};
    const QImage& whole = reference.pixelatedImage(reference.toDevicePixels(8));
    // At ratio 2 a block is 16 device pixels. The box from 8 to 40 therefore holds blocks 1 to 4
    // on each axis, and each is sampled at its centre, away from the box edges.
    const int block = int(8 * dpr);
    for (int by = 1; by < 5; ++by) {
      for (int bx = 1; bx < 5; ++bx) {
        const int x = bx * block + block / 2, y = by * block + block / 2;
        QCOMPARE(out.pixel(x, y), whole.pixel(x, y));
      }
    }
    // One block is one colour; outside the box the source is untouched.
    QCOMPARE(out.pixel(block + 1, block + 1), out.pixel(2 * block - 2, 2 * block - 2));
    QCOMPARE(out.pixel(int(50 * dpr), int(50 * dpr)), img.pixel(int(50 * dpr), int(50 * dpr)));
  }

  void smartEraseWithoutEraserShowsPlaceholder()
  {
    QImage img(60, 60, QImage::Format_ARGB32);
    img.fill(Qt::white);
    AnnotationEditor e;
    e.restore(QStringLiteral(R"([{"type":"smart_erase","x":10,"y":10,"w":20,"h":20}])"), QString(),
              {}, 0);
    const QImage out = renderAnnotatedCrop(img, QRectF(0, 0, 60, 60), &e);
    // The expected colour depends on the build. Without an eraser the box gets a blue tint, which
    // on white leaves blue at 255 and lowers red.
    if (eraserAvailable()) {
      QCOMPARE(out.pixel(20, 20), qRgb(255, 255, 255));  // a white image erases to white
    } else {
      const QColor c = out.pixelColor(20, 20);
      QVERIFY(c.blue() == 255 && c.red() < 255);
    }
    QCOMPARE(out.pixel(45, 45), qRgb(255, 255, 255));
  }

  // With the eraser built in, a box over an object on a flat background paints the background.
  void smartEraseRemovesTheObject_data()
  {
    QTest::addColumn<double>("dpr");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
  }
  void smartEraseRemovesTheObject()
  {
    if (!eraserAvailable()) QSKIP("the smart eraser is not part of this build");
    QFETCH(double, dpr);
    QImage img(int(120 * dpr), int(80 * dpr), QImage::Format_ARGB32);
    img.fill(qRgb(90, 140, 200));
    {
      // The ratio is set only after painting, because QPainter already scales by an image's ratio
      // and p.scale would then apply it twice. The inner scope ends the painter before the image
      // is used.
      QPainter p(&img);
      p.scale(dpr, dpr);
      p.fillRect(QRectF(50, 30, 16, 14), QColor(250, 220, 20));
    }
    img.setDevicePixelRatio(dpr);
    AnnotationEditor e;
    // The box leaves 6 units of background on each side of the object, which spans 50 to 66 by 30
    // to 44. The sample at (58, 37) is the object's centre.
    e.restore(QStringLiteral(R"([{"type":"smart_erase","x":44,"y":24,"w":28,"h":26}])"), QString(),
              {}, 0);
    const QImage out = renderAnnotatedCrop(img, QRectF(0, 0, 120, 80), &e);
    const QColor c = out.pixelColor(int(58 * dpr), int(37 * dpr));
    // The filled colour may differ from the background by up to 11 per channel, but the object's
    // red of 250 is far outside that.
    QVERIFY2(qAbs(c.red() - 90) < 12 && qAbs(c.green() - 140) < 12 && qAbs(c.blue() - 200) < 12,
             qPrintable(c.name()));
    QCOMPARE(out.pixel(int(10 * dpr), int(10 * dpr)), qRgb(90, 140, 200));

    // A long-lived eraser handed in a context, while the box is pending, shows the placeholder.
    EraserPtr eraser = makeEraser(img, e.smartEraseRegions(dpr, QPoint(0, 0)));
    SmartEraseShape box;
    // These are the numbers of the stored box whose regions the eraser was made from.
    box.x = 44, box.y = 24, box.w = 28, box.h = 26;
    box.pending = true;
    ShapePaintContext context;
    // The context holds a plain pointer while eraser keeps the ownership, so eraser has to outlive
    // both paints below.
    context.smartEraser = eraser.get();
    QImage target = img.copy();
    // With the ratio at 1 the explicit scale is the only one applied.
    target.setDevicePixelRatio(1.0);
    {
      QPainter p(&target);
      p.scale(dpr, dpr);
      box.paint(p, context);
    }
    QVERIFY(target.pixelColor(int(58 * dpr), int(37 * dpr)).red() > 200);  // yellow tinted
    box.pending = false;
    // A fresh copy removes the tint of the first paint, so the second result comes from the eraser
    // alone.
    target = img.copy();
    target.setDevicePixelRatio(1.0);
    {
      QPainter p(&target);
      p.scale(dpr, dpr);
      box.paint(p, context);
    }
    QVERIFY(qAbs(target.pixelColor(int(58 * dpr), int(37 * dpr)).red() - 90) < 12);
  }

  void smartEraseBoxUsesThePixelOffset()
  {
    // 0.3 * 2 = 0.6 rounds to 1, and at ratio 0, which counts as 1, 0.3 rounds to 0.
    SmartEraseShape s;
    s.x = 0.3, s.y = 0, s.w = 5, s.h = 5;
    QCOMPARE(s.pixelRect(2), QRect(1, 0, 10, 10));
    QCOMPARE(s.pixelRect(0), QRect(0, 0, 5, 5));
  }

  // Every kind on a test image, at both pixel ratios, saved for a person to look at. The folder
  // is DRAVIK_ANNOTATION_SHOTS when set, else the temporary folder.
  void everyKindRendersAtBothRatios_data()
  {
    QTest::addColumn<double>("dpr");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
  }
  void everyKindRendersAtBothRatios()
  {
    QFETCH(double, dpr);
    const int w = 760, h = 520;
    QImage img(int(w * dpr), int(h * dpr), QImage::Format_ARGB32);
    {
      QPainter p(&img);
      QLinearGradient g(0, 0, img.width(), img.height());
      g.setColorAt(0, QColor(230, 240, 255));
      g.setColorAt(1, QColor(255, 235, 215));
      // The gradient is laid out in device pixels, so it has to be filled before the painter is
      // scaled.
      p.fillRect(img.rect(), g);
      p.scale(dpr, dpr);
      p.setPen(QColor(40, 40, 40));
      QFont f;
      f.setPixelSize(14);
      p.setFont(f);
      for (int y = 20; y < h; y += 22)
        p.drawText(
            QPointF(10, y),
            QStringLiteral(
                "Dravik test image 截图标注 line %1 — 0123456789 abcdefghijklmnopqrstuvwxyz")
                .arg(y));
      p.fillRect(QRectF(420, 80, 60, 60), QColor(20, 120, 60));
    }
    img.setDevicePixelRatio(dpr);
    QFile showcase(QFINDTESTDATA("data/showcase.json"));
    QVERIFY(showcase.open(QIODevice::ReadOnly));
    AnnotationEditor e;
    e.restore(QString::fromUtf8(showcase.readAll()), QString(), {}, 0);
    // A kind that restore did not accept would lower this count, and the saved picture would lack
    // it unnoticed.
    QCOMPARE(int(e.shapes().size()), 20);
    const QImage out = renderAnnotatedCrop(img, QRectF(0, 0, w, h), &e);
    QCOMPARE(out.size(), img.size());
    QCOMPARE(out.devicePixelRatio(), dpr);
    const QString dir = qEnvironmentVariable("DRAVIK_ANNOTATION_SHOTS", QDir::tempPath());
    // The ratio is part of the name, so the second row does not overwrite the picture of the
    // first.
    const QString path =
        QDir(dir).filePath(QStringLiteral("annotation-all-kinds-dpr%1.png").arg(dpr));
    // Saving does not create folders, so a path that does not exist fails the test.
    QVERIFY(out.save(path));
    // Spot checks: the red rectangle edge, the dimmed surroundings, the lit spotlight.
    const auto at = [&](double x, double y) { return out.pixelColor(int(x * dpr), int(y * dpr)); };
    QVERIFY(at(20, 60).red() > 2 * at(20, 60).green() + 10);
    // The background is a gradient, so both spotlight checks compare with the source at the same
    // point and not with a fixed colour.
    QVERIFY(at(740, 500).lightness() < img.pixelColor(int(740 * dpr), int(500 * dpr)).lightness());
    QCOMPARE(at(570, 200).rgb(), img.pixelColor(int(570 * dpr), int(200 * dpr)).rgb());
  }
};

// Drawing text needs a GUI application object, which this macro creates before the tests run.
QTEST_MAIN(TstAnnotationRender)
#include "tst_annotationrender.moc"

// Prints how long it takes to paint an annotation document of 200 shapes of every kind (mosaic,
// blur and spotlight included) onto a 3840x2160 image: the one-shot render of a stored document
// (fresh editor, cache and eraser per call), and the repaint of an interactive host that keeps
// its mosaic cache between frames.

#include "annotation/annotationeditor.h"
#include "annotation/annotationrender.h"
#include "annotation/mosaiccache.h"
#include "annotation/shapepaintcontext.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Size in document coordinates, which the shapes use at both ratios; the picture has this times
// the device pixel ratio, so 7680x4320 pixels at ratio 2.
constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

// Draws while the ratio is still 1, so the coordinates here are device pixels, and sets the ratio
// last. The text lines stay 40 device pixels apart at both ratios, which gives 54 of them at ratio
// 1 and 108 at ratio 2.
QImage testImage(double dpr)
{
  QImage img(int(kWidth * dpr), int(kHeight * dpr), QImage::Format_ARGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, img.width(), img.height());
  g.setColorAt(0, QColor(30, 90, 160));
  g.setColorAt(1, QColor(240, 200, 120));
  p.fillRect(img.rect(), g);
  p.setPen(Qt::white);
  for (int y = 0; y < img.height(); y += 40)
    p.drawText(20, y, QStringLiteral("the quick brown fox jumps over the lazy dog 0123456789"));
  p.end();
  img.setDevicePixelRatio(dpr);
  return img;
}

// 200 shapes: the 14 kinds in turn, with 12 mosaic boxes (half blurred), 12 mosaic strokes and
// 6 spotlights among them, spread over the image with a fixed seed.
QString document(bool withSmartErase)
{
  // Every run builds the same document because the seed is fixed. The numbers are handed out in
  // call order, so adding, removing or moving a call to rnd changes all shapes after it.
  QRandomGenerator rng(7);
  auto rnd = [&](int lo, int hi) { return double(rng.bounded(lo, hi)); };
  const char* kinds[] = {"rect",   "circle",    "line",      "arrow",      "pen",
                         "marker", "sequence",  "mosaic",    "mosaic_pen", "spotlight",
                         "text",   "magnifier", "watermark", "smart_erase"};
  QJsonArray array;
  int mosaics = 0, brushes = 0, spotlights = 0;
  // The array's size ends the loop, not i, since a kind past its limit is skipped without adding a
  // shape. With the erase box the last shape is the marker at i = 257; without it one more shape
  // is needed, the sequence at i = 258.
  for (int i = 0; array.size() < 200; ++i) {
    const QString kind = QString::fromLatin1(kinds[i % 14]);
    // The upper bound of rnd is exclusive, so a box starts at x 3439 at most and, being at most
    // 399 wide, ends at 3838, inside the picture; likewise 1859 + 299 = 2158 downwards. Lines and
    // strokes may still reach above the top edge.
    const double x = rnd(0, kWidth - 400), y = rnd(0, kHeight - 300);
    // Position and thickness are drawn before the limits are tested, so a skipped shape still uses
    // up three random numbers.
    QJsonObject o{{"type", kind}, {"color", "#F93442"}, {"thickness", rnd(2, 10)}};
    if (kind == "rect" || kind == "mosaic" || kind == "spotlight" || kind == "smart_erase") {
      if (kind == "mosaic" && mosaics++ >= 12) continue;
      if (kind == "spotlight" && spotlights++ >= 6) continue;
      // Only i = 13 passes. That box also draws a width and a height, so the documents with and
      // without it place their later shapes differently.
      if (kind == "smart_erase" && (i > 14 || !withSmartErase))
        continue;  // the eraser's own benchmark measures it
      o.insert("x", x), o.insert("y", y), o.insert("w", rnd(80, 400)), o.insert("h", rnd(60, 300));
      // The counter was already raised by the test above, so the first box sees 1 and is blurred,
      // the second sees 2 and is a mosaic, and so on: six of each.
      if (kind == "mosaic")
        o.insert("mosaicMode", mosaics % 2 ? "blur" : "mosaic"),
            o.insert("mosaicIntensity", mosaics % 2 ? 12 : 15);
      if (kind == "spotlight") o.insert("isRound", spotlights % 2 == 0), o.insert("dim", 0.5);
    } else if (kind == "circle" || kind == "arrow") {
      o.insert("startX", x), o.insert("startY", y);
      o.insert("endX", x + rnd(50, 400)), o.insert("endY", y + rnd(50, 300));
      // Arrows come at i = 3, 17, 31, 45, whose remainders by 3 are 0, 2, 1, 0, so one arrow in
      // three is a wedge.
      if (kind == "arrow")
        o.insert("ctrlOffX", rnd(-40, 40)), o.insert("arrowStyle", i % 3 ? "standard" : "wedge");
    } else if (kind == "line") {
      o.insert("x1", x), o.insert("y1", y), o.insert("x2", x + rnd(50, 400)),
          o.insert("y2", y + rnd(-100, 300));
    } else if (kind == "pen" || kind == "marker" || kind == "mosaic_pen") {
      if (kind == "mosaic_pen" && brushes++ >= 12) continue;
      QJsonArray pts;
      // Sixty points 5 apart make a stroke 295 wide that swings 30 to either side of y + 30 * 0,
      // its starting height.
      for (int k = 0; k < 60; ++k)
        pts.append(QJsonObject{{"x", x + k * 5}, {"y", y + 30 * std::sin(k / 6.0)}});
      o.insert("points", pts);
      // Inserting a key that exists replaces its value, so this fixed thickness takes the place of
      // the random one set above.
      if (kind == "marker") o.insert("compositeOperation", "multiply"), o.insert("thickness", 16);
      if (kind == "mosaic_pen") o.insert("thickness", 24);
    } else if (kind == "sequence") {
      o.insert("cx", x), o.insert("cy", y), o.insert("ex", x + 80), o.insert("ey", y + 60),
          o.insert("hasArrow", true), o.insert("seqNumber", i), o.insert("seqText", "step");
    } else if (kind == "text") {
      o.insert("x", x), o.insert("y", y), o.insert("w", 300), o.insert("h", 90),
          o.insert("text", "annotated\ntext box"), o.insert("textStyle", "round_bg");
    } else if (kind == "magnifier") {
      o.insert("ax", x), o.insert("ay", y), o.insert("bx", x + 80), o.insert("by", y + 60);
    } else if (kind == "watermark") {
      if (i > 14) continue;  // one watermark per document
      o.insert("text", "CONFIDENTIAL {{yyyy-MM-dd}}"), o.insert("mode", "tile");
    }
    array.append(o);
  }
  return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Takes a copy because sorting reorders it, and needs at least one value. For seven runs it
// returns v[3], the fourth smallest.
double median(std::vector<double> v)
{
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
  // Has to come before the application object, which picks its platform plugin while being
  // constructed. A platform already chosen in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  dravik::AnnotationEditor editor;
  editor.restore(document(true), QStringLiteral("{}"), {}, 0);
  dravik::AnnotationEditor withoutErase;
  withoutErase.restore(document(false), QStringLiteral("{}"), {}, 0);
  std::printf("document: %d shapes\n", int(editor.shapes().size()));

  constexpr int kRuns = 7;
  for (double dpr : {1.0, 2.0}) {
    const QImage image = testImage(dpr);
    const QRectF all(0, 0, kWidth, kHeight);
    std::vector<double> oneShot, repaint;
    for (int i = 0; i < kRuns; ++i) {
      // The time is read while the result still exists, so freeing that image is not counted. A
      // null result ends the program with status 1.
      QElapsedTimer t;
      t.start();
      const QImage out = dravik::renderAnnotatedCrop(image, all, &editor);
      oneShot.push_back(t.nsecsElapsed() / 1e6);
      if (out.isNull()) return 1;
    }
    // Same render with the document that has no smart-erase box; an ordinary shape fills its
    // place, so the shape count stays level.
    std::vector<double> noErase;
    for (int i = 0; i < kRuns; ++i) {
      QElapsedTimer t;
      t.start();
      const QImage out = dravik::renderAnnotatedCrop(image, all, &withoutErase);
      noErase.push_back(t.nsecsElapsed() / 1e6);
    }
    std::vector<double> plain;
    for (int i = 0; i < kRuns; ++i) {
      QElapsedTimer t;
      t.start();
      const QImage out = dravik::renderAnnotatedCrop(image, all, nullptr);
      plain.push_back(t.nsecsElapsed() / 1e6);
    }
    // Lives outside the loop so that all repaints at this ratio share it. A slow first run, if the
    // cache is filled then, does not decide the median.
    dravik::MosaicCache cache{QImage(image)};
    QImage frame = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < kRuns; ++i) {
      // The assignment only shares pixels. Detaching here makes the full copy before the timer
      // starts; otherwise the painter would trigger it inside the measured time. Each run thus
      // begins on a picture without shapes.
      QImage target = frame;
      target.detach();
      // The painter applies an image's ratio by itself. With the ratio left at 2, the explicit
      // scale below would come on top of it and enlarge the shapes four times instead of twice.
      target.setDevicePixelRatio(1.0);
      QElapsedTimer t;
      t.start();
      dravik::ShapePaintContext context;
      // The context holds plain pointers, so the cache and the image must outlive the painting.
      context.mosaicCache = &cache;
      context.sourceImage = &image;
      const dravik::RenderRectGuard guard(all);
      QPainter p(&target);
      p.setRenderHint(QPainter::Antialiasing);
      p.scale(dpr, dpr);
      editor.paintShapes(p, context);
      // Ends the painter before the clock is read, so that its finishing work counts as part of
      // the repaint.
      p.end();
      repaint.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf(
        "render 200 shapes onto %dx%d (device %dx%d, dpr %.0f): "
        "one-shot renderAnnotatedCrop median %.1f ms (min %.1f), "
        "repaint with a kept mosaic cache median %.1f ms (min %.1f); "
        "the crop alone, no shapes, median %.1f ms; "
        "one-shot without the smart-erase box (%d shapes) median %.1f ms\n",
        kWidth, kHeight, image.width(), image.height(), dpr, median(oneShot),
        *std::min_element(oneShot.begin(), oneShot.end()), median(repaint),
        *std::min_element(repaint.begin(), repaint.end()), median(plain),
        int(withoutErase.shapes().size()), median(noErase));
  }
  return 0;
}

// The beautify compositor: whole renders checked with ImageMagick, the background kinds, the
// blur and the drop shadow, annotations cut at the content, the shadow table under two
// threads, and renders that cannot be allocated.

#include "annotation/annotationeditor.h"
#include "imaging/boxblur.h"
#include "imaging/compose/compositor.h"
#include "tests/testkit/testkit.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <thread>

using namespace dravik;
using namespace dravik::edit;

class TestCompositor : public QObject {
  Q_OBJECT

 private slots:
  void colorBackgroundThroughImageMagick();
  void transparentRendersExactlyTheContent();
  void backgroundKinds();
  void coverKeepsTheMiddle();
  void boxBlurRadius();
  void shadowStaysOutsideFrames();
  void annotationsAreCutAtTheContent();
  void smartEraseFollowsTheStitchOffset();
  void shadowCacheUnderTwoThreads();
  void unallocatableRenderIsNull();
};

namespace {
QImage filled(int w, int h, QColor color)
{
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(color);
  return image;
}

EditDocument colorDocument()
{
  EditDocument doc;
  doc.image = filled(1000, 500, QColor(40, 90, 200));
  doc.background.type = BackgroundType::Color;
  return doc;
}

// A pixel as ImageMagick reads it from the saved file, as "r,g,b,a" in 0..255.
QString magickPixel(const QString& file, int x, int y)
{
  int code = -1;
  const QByteArray out = testkit::runProgram(
      "convert", {file, "-format", QStringLiteral("%[fx:int(255*p{%1,%2}.r)],%[fx:int(255*p{%1,%2}.g)],"
                                                   "%[fx:int(255*p{%1,%2}.b)],%[fx:int(255*p{%1,%2}.a)]")
                                       .arg(x)
                                       .arg(y),
                  "info:"},
      &code);
  return code == 0 ? QString::fromLatin1(out.trimmed()) : QString();
}

int magickLuma(const QString& file, int x, int y)
{
  const QStringList v = magickPixel(file, x, y).split(',');
  return v.size() == 4 ? v[0].toInt() + v[1].toInt() + v[2].toInt() : -1;
}
}  // namespace

void TestCompositor::colorBackgroundThroughImageMagick()
{
  DRAVIK_REQUIRE_PROGRAM("convert");
  const EditDocument doc = colorDocument();
  const QImage out = renderDocument(doc, QImage(), nullptr);
  QCOMPARE(out.format(), QImage::Format_ARGB32_Premultiplied);
  QTemporaryDir dir;
  const QString file = dir.filePath("render.png");
  QVERIFY(out.save(file));
  int code = -1;
  QCOMPARE(testkit::runProgram("identify", {"-format", "%wx%h", file}, &code), QByteArray("1800x900"));
  QCOMPARE(magickPixel(file, 0, 0), QStringLiteral("255,255,255,255"));
  QCOMPARE(magickPixel(file, 900, 450), QStringLiteral("40,90,200,255"));
  // The picture's corner is rounded with radius 81: its very corner shows the background (with
  // a trace of shadow), not the picture.
  QVERIFY(magickPixel(file, 401, 201).section(',', 0, 0).toInt() > 240);
  QCOMPARE(magickPixel(file, 420, 420), QStringLiteral("40,90,200,255"));
  // The shadow falls downwards: darker 20 px below the frame than 20 px above it.
  const int above = magickLuma(file, 900, 180);
  const int below = magickLuma(file, 900, 720);
  QVERIFY2(below < above, qPrintable(QStringLiteral("%1 %2").arg(below).arg(above)));
  QVERIFY(below < 3 * 255);

  // The same inputs give the same pixels.
  QCOMPARE(renderDocument(doc, QImage(), nullptr), out);
  QVERIFY(renderDocument(EditDocument(), QImage(), nullptr).isNull());
}

void TestCompositor::transparentRendersExactlyTheContent()
{
  EditDocument doc;
  doc.image = filled(300, 200, QColor(10, 20, 30, 128));
  doc.background.padding = 80;
  doc.background.shadowSize = 40;
  QCOMPARE(renderDocument(doc, QImage(), nullptr), doc.image);

  doc.items.append({1, filled(100, 200, Qt::red), QPointF(300, 0), 1.0});
  const QImage withItem = renderDocument(doc, QImage(), nullptr);
  QCOMPARE(withItem.size(), QSize(400, 200));
  QCOMPARE(withItem.pixel(350, 100), 0xffff0000u);
}

void TestCompositor::backgroundKinds()
{
  EditDocument doc = colorDocument();
  doc.background.shadowSize = 0;
  doc.background.type = BackgroundType::Image;
  QCOMPARE(renderDocument(doc, QImage(), nullptr).pixel(5, 5), qRgb(30, 30, 30));

  doc.background.type = BackgroundType::Generated;
  doc.background.bgBlur = 10;
  const QImage generated = filled(64, 36, QColor(0, 200, 0));
  QCOMPARE(renderDocument(doc, generated, nullptr).pixel(5, 5), qRgb(0, 200, 0));

  // The blurred kind blurs the picture itself when it has no source of its own.
  doc.background.type = BackgroundType::Blurred;
  QCOMPARE(renderDocument(doc, QImage(), nullptr).pixel(5, 5), qRgb(40, 90, 200));
  doc.blurSource = filled(50, 50, QColor(200, 0, 0));
  QCOMPARE(renderDocument(doc, QImage(), nullptr).pixel(5, 5), qRgb(200, 0, 0));

  doc.background.type = BackgroundType::Transparent;
  QCOMPARE(renderDocument(doc, QImage(), nullptr).size(), QSize(1000, 500));
}

void TestCompositor::coverKeepsTheMiddle()
{
  // 4000 x 1000, blue only in its middle 1000 columns: covering a square shows only blue.
  QImage wide = filled(4000, 1000, Qt::red);
  QPainter(&wide).fillRect(1500, 0, 1000, 1000, Qt::blue);
  QImage canvas = filled(1000, 1000, Qt::white);
  {
    QPainter p(&canvas);
    drawImageCover(p, wide, QRectF(0, 0, 1000, 1000));
  }
  QCOMPARE(canvas.pixel(2, 500), 0xff0000ffu);
  QCOMPARE(canvas.pixel(997, 500), 0xff0000ffu);

  // bgBlur 0 draws the picture sharp.
  EditDocument doc = colorDocument();
  doc.background.type = BackgroundType::Image;
  doc.background.shadowSize = 0;
  doc.background.aspectRatio = QStringLiteral("1:1");
  doc.backgroundImage = wide;
  const QImage out = renderDocument(doc, QImage(), nullptr);
  QCOMPARE(out.pixel(2, 450), 0xff0000ffu);
  QCOMPARE(cachedBlur(wide, 0).cacheKey(), wide.cacheKey());
}

void TestCompositor::boxBlurRadius()
{
  QImage dot = filled(21, 1, Qt::black);
  dot.setPixel(10, 0, qRgb(255, 255, 255));
  QCOMPARE(boxBlur(dot, 0.3), dot);
  // Radius 1 three times over: the light spreads exactly three pixels each way.
  const QImage blurred = boxBlur(dot, 1.0);
  QVERIFY(qRed(blurred.pixel(13, 0)) > 0);
  QCOMPARE(qRed(blurred.pixel(14, 0)), 0);
  QCOMPARE(qRed(blurred.pixel(6, 0)), 0);
  QCOMPARE(qAlpha(blurred.pixel(0, 0)), 255);
  // A radius far beyond the picture evens it out rather than running for ever.
  const QImage flat = boxBlur(dot, 1.0e9);
  QCOMPARE(flat.size(), dot.size());
  QVERIFY(boxBlur(QImage(), 5).isNull());

  double scale = 0;
  const QImage small = blurDownscaled(filled(1280, 640, Qt::gray), 10, 320, &scale);
  QCOMPARE(small.size(), QSize(320, 160));
  QCOMPARE(scale, 0.25);
}

void TestCompositor::shadowStaysOutsideFrames()
{
  // A see-through picture on white: no shadow shows through it.
  EditDocument doc = colorDocument();
  doc.image = filled(1000, 500, Qt::transparent);
  const QImage out = renderDocument(doc, QImage(), nullptr);
  QCOMPARE(out.pixel(900, 450), 0xffffffffu);
  QCOMPARE(out.pixel(900, 698), 0xffffffffu);  // just inside the frame's bottom edge
  QVERIFY(qRed(out.pixel(900, 705)) < 255);    // just outside it

  doc.background.shadowSize = 0;
  const QImage none = renderDocument(doc, QImage(), nullptr);
  QCOMPARE(none.pixel(900, 705), 0xffffffffu);

  // Two pictures offset from each other each get their own shadow, so the table holds two.
  clearShadowCache();
  doc = colorDocument();
  doc.items.append({1, filled(1000, 500, Qt::yellow), QPointF(1000, 50), 1.0});
  renderDocument(doc, QImage(), nullptr);
  QCOMPARE(shadowCacheSize(), 2);
  doc.items.first().pos = QPointF(1000, 0);
  clearShadowCache();
  renderDocument(doc, QImage(), nullptr);
  QCOMPARE(shadowCacheSize(), 1);
}

void TestCompositor::annotationsAreCutAtTheContent()
{
  EditDocument doc = colorDocument();
  doc.background.shadowSize = 0;
  AnnotationEditor editor;
  editor.restore(QStringLiteral(R"([{"type":"line","x1":-300,"y1":250,"x2":1300,"y2":250,)"
                                R"("color":"#FF0000","thickness":20}])"),
                 QStringLiteral("{}"), {}, 0);
  const QString before = editor.toJson();
  const QImage out = renderDocument(doc, QImage(), &editor);
  QCOMPARE(editor.toJson(), before);
  QTemporaryDir dir;
  const QString file = dir.filePath("annotated.png");
  QVERIFY(out.save(file));
  DRAVIK_REQUIRE_PROGRAM("convert");
  // Red across the picture, white in the padding on both sides of it.
  QCOMPARE(magickPixel(file, 900, 450), QStringLiteral("255,0,0,255"));
  QCOMPARE(magickPixel(file, 300, 450), QStringLiteral("255,255,255,255"));
  QCOMPARE(magickPixel(file, 1500, 450), QStringLiteral("255,255,255,255"));
}

void TestCompositor::smartEraseFollowsTheStitchOffset()
{
  // A stitched item left of the picture moves the stitched base's origin; the erase box must
  // still land on the red mark in document coordinates.
  EditDocument doc;
  doc.image = filled(200, 200, QColor(30, 60, 200));
  QPainter(&doc.image).fillRect(100, 100, 10, 10, Qt::red);
  doc.items.append({1, filled(50, 200, Qt::green), QPointF(-50, 0), 1.0});
  AnnotationEditor editor;
  editor.restore(QStringLiteral(R"([{"type":"smart_erase","x":92,"y":92,"w":26,"h":26}])"),
                 QStringLiteral("{}"), {}, 0);
  const QImage out = renderDocument(doc, QImage(), &editor);
  QCOMPARE(out.size(), QSize(250, 200));
  const QColor erased = out.pixelColor(155, 105);
  QVERIFY2(erased.red() < 80 && erased.blue() > 150, qPrintable(erased.name()));
  QCOMPARE(out.pixelColor(10, 10), QColor(Qt::green));
}

void TestCompositor::shadowCacheUnderTwoThreads()
{
  // Many outline sizes from two threads: the table fills, empties and refills while both
  // read and write it.
  clearShadowCache();
  const auto work = [](int base) {
    for (int k = 0; k < 120; ++k) {
      QPainterPath path;
      path.addRoundedRect(QRectF(0, 0, 40 + (base + k) % 40, 30), 6, 6);
      const ShadowImage s = shadowImage(path, 4.2);
      if (s.image.isNull() || s.margin != 13) return false;
    }
    return true;
  };
  bool a = false, b = false;
  std::thread first([&] { a = work(0); });
  std::thread second([&] { b = work(7); });
  first.join();
  second.join();
  QVERIFY(a && b);
  QVERIFY(shadowCacheSize() <= 25);
}

void TestCompositor::unallocatableRenderIsNull()
{
  // Room for the program and a little more: a canvas of 16384 x 8192 (half a gigabyte) cannot
  // be had, and the render says so with a null image instead of crashing.
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  rlimit old{};
  getrlimit(RLIMIT_AS, &old);
  const rlim_t room = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (256u << 20);
  if (old.rlim_max != RLIM_INFINITY && old.rlim_max < room) QSKIP("address space already limited");
  rlimit tight = old;
  tight.rlim_cur = room;
  QVERIFY(setrlimit(RLIMIT_AS, &tight) == 0);
  EditDocument doc = colorDocument();
  doc.background.padding = 1.0e9;
  const QImage huge = renderDocument(doc, QImage(), nullptr);
  const QImage blurred = boxBlur(QImage(20000, 20000, QImage::Format_ARGB32_Premultiplied), 3);
  setrlimit(RLIMIT_AS, &old);
  QVERIFY(huge.isNull());
  QVERIFY(blurred.isNull());
  // Afterwards everything works again.
  QCOMPARE(renderDocument(colorDocument(), QImage(), nullptr).size(), QSize(1800, 900));
}

QTEST_MAIN(TestCompositor)
#include "tst_compositor.moc"

// The background-style JSON, the edit document's layout and frame outlines, and the editor's
// image operations.

#include "imaging/backgroundjson.h"
#include "imaging/editlayout.h"
#include "imaging/imageops.h"
#include "tests/testkit/testkit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace dravik;
using namespace dravik::edit;

// Checks how background settings survive the trip through JSON, how margins, frames and outlines
// follow from those settings, and how pictures are stitched, turned and cut. The settings go from
// a filled record to JSON and back and are compared field by field, while the layout tests feed
// small documents through the size calculation, the layout and the outline step in turn. Pictures
// are plain colours where only position matters and a computed pattern where orientation matters.
// The slots share no state, so they can run alone or in any order; two of them also hand saved
// files to outside programs.
class TestBackgroundLayout : public QObject {
  Q_OBJECT

 private slots:
  void jsonRoundTrip();
  // QtTest pairs a slot ending in _data with the slot of the same name without it, and runs the
  // latter once per row. Renaming one without the other separates the test from its rows.
  void jsonReadsDefaultsAndLegacyBlur_data();
  void jsonReadsDefaultsAndLegacyBlur();
  void jsonMatchesSchema();
  void paddedCanvas_data();
  void paddedCanvas();
  void hugeCanvasIsBounded_data();
  void hugeCanvasIsBounded();
  void layoutOfStitchedContent();
  void layoutWithoutBackground();
  void framesAndCorners();
  void roundedFrameLimitsRadius();
  void stitchedImageAndIds();
  void rotateAndMirror();
  void rotateAndFlipGiveBackTheOriginal();
  void crop();
  void flatten();
};

namespace {
// Gives the round trip and the schema check a record with every compared field set explicitly. A
// new field needs a value here and a line in compareSettings, or its loss in the JSON goes
// unnoticed.
BackgroundSettings fullySet()
{
  BackgroundSettings s;
  s.type = BackgroundType::Generated;
  s.color = QStringLiteral("#123456");
  s.cornerRadius = 12.5;
  s.shadowSize = 3;
  s.padding = 17.25;
  s.position = BackgroundPosition::Custom;
  s.customFX = 0.2;
  s.customFY = 0.9;
  s.aspectRatio = QStringLiteral("16:9");
  s.blurIntensity = 7;
  s.bgBlur = 4.5;
  s.genStyle = QStringLiteral("grid-array");
  // The smallest 32-bit int. It is written as a subtraction because 2147483648 does not fit an
  // int, so negating that literal would give a wider type.
  s.genSeed = -2147483647 - 1;
  // The second entry shows that colours travel as plain text: it must come back unchanged although
  // it names no colour.
  s.genColors = {QStringLiteral("#FF0000"), QStringLiteral("not a colour")};
  s.genParams = {{QStringLiteral("scale"), 55.0}, {QStringLiteral("noise"), 0.125}};
  return s;
}

// A failing QCOMPARE returns only from this helper, so the calling slot carries on with its next
// line although the test is already marked as failed. Doubles are compared with Qt's relative
// tolerance, not bit by bit.
void compareSettings(const BackgroundSettings& a, const BackgroundSettings& b)
{
  QCOMPARE(a.type, b.type);
  QCOMPARE(a.color, b.color);
  QCOMPARE(a.cornerRadius, b.cornerRadius);
  QCOMPARE(a.shadowSize, b.shadowSize);
  QCOMPARE(a.padding, b.padding);
  QCOMPARE(a.position, b.position);
  QCOMPARE(a.customFX, b.customFX);
  QCOMPARE(a.customFY, b.customFY);
  QCOMPARE(a.aspectRatio, b.aspectRatio);
  QCOMPARE(a.blurIntensity, b.blurIntensity);
  QCOMPARE(a.bgBlur, b.bgBlur);
  QCOMPARE(a.genStyle, b.genStyle);
  QCOMPARE(a.genSeed, b.genSeed);
  QCOMPARE(a.genColors, b.genColors);
  QCOMPARE(a.genParams, b.genParams);
}

QImage filled(int w, int h, QRgb color)
{
  // fill with a QRgb stores the number as the raw pixel, which in this format must already be
  // premultiplied. The colours passed in this test are opaque (0xff......), for which both forms
  // are the same; a half-transparent one would have to be multiplied first.
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(color);
  return image;
}

// Every pixel distinct, so that a turned or mirrored picture cannot pass for the original.
QImage numbered(int w, int h)
{
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x + y) % 256));
  return image;
}
}  // namespace

void TestBackgroundLayout::jsonRoundTrip()
{
  const BackgroundSettings s = fullySet();
  const QJsonObject o = backgroundToJson(s);
  QCOMPARE(o.value("type").toString(), QStringLiteral("generated"));
  QCOMPARE(o.value("position").toString(), QStringLiteral("custom"));
  compareSettings(backgroundFromJson(o), s);
  // Through the text as well, as a project file stores it.
  const QJsonObject reread = QJsonDocument::fromJson(QJsonDocument(o).toJson()).object();
  compareSettings(backgroundFromJson(reread), s);
  // An untouched record must survive too, so writing the defaults and reading them back may not
  // shift any of them.
  compareSettings(backgroundFromJson(backgroundToJson(BackgroundSettings())), BackgroundSettings());
}

void TestBackgroundLayout::jsonReadsDefaultsAndLegacyBlur_data()
{
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<int>("type");
  QTest::addColumn<double>("bgBlur");
  // The type column holds the enum's integer value: 0 is the fallback kind, 2 the image kind and 3
  // the blurred kind. Reordering the enum breaks these rows.
  QTest::newRow("empty object is the default record") << QByteArray("{}") << 0 << 0.0;
  QTest::newRow("old blurred project blurs by its intensity")
      << QByteArray(R"({"type":"blurred","blurIntensity":12})") << 3 << 12.0;
  QTest::newRow("explicit bgBlur wins") << QByteArray(R"({"type":"blurred","blurIntensity":12,"bgBlur":3})")
                                        << 3 << 3.0;
  QTest::newRow("image kind does not inherit") << QByteArray(R"({"type":"image","blurIntensity":12})")
                                               << 2 << 0.0;
  // The presence of the bgBlur key decides, not its validity: a text value stops the fallback to
  // blurIntensity, so the result is 0 and not 12.
  QTest::newRow("bgBlur of the wrong type is zero")
      << QByteArray(R"({"type":"blurred","blurIntensity":12,"bgBlur":"x"})") << 3 << 0.0;
  // Kind names are matched with their case, so "Color" is unknown and falls back to 0.
  QTest::newRow("capitalised kind") << QByteArray(R"({"type":"Color"})") << 0 << 0.0;
  QTest::newRow("kind as a number") << QByteArray(R"({"type":1})") << 0 << 0.0;
}

void TestBackgroundLayout::jsonReadsDefaultsAndLegacyBlur()
{
  QFETCH(QByteArray, json);
  QFETCH(int, type);
  QFETCH(double, bgBlur);
  const BackgroundSettings s = backgroundFromJson(QJsonDocument::fromJson(json).object());
  QCOMPARE(int(s.type), type);
  QCOMPARE(s.bgBlur, bgBlur);
  // Only the empty object must equal the default record in full; the other rows set members that
  // change it.
  if (json == "{}") compareSettings(s, BackgroundSettings());

  // Malformed members keep their defaults; odd array elements become empty texts.
  QJsonObject o;
  o.insert("position", "nowhere");
  o.insert("padding", "wide");
  // A fractional number is not an int, so the seed keeps its default of 1000 rather than becoming
  // 1 or 2.
  o.insert("genSeed", 1.5);
  o.insert("genColors", QJsonArray{"#FF0000", 7});
  o.insert("genParams", QJsonObject{{"scale", "big"}, {"noise", 0.2}});
  // JSON text cannot express infinity, so the value is put into the object directly. Reading it
  // must give the default radius of 27.
  o.insert("cornerRadius", QJsonValue(std::numeric_limits<double>::infinity()));
  const BackgroundSettings m = backgroundFromJson(o);
  QCOMPARE(m.position, BackgroundPosition::Center);
  QCOMPARE(m.padding, 40.0);
  QCOMPARE(m.genSeed, 1000);
  QCOMPARE(m.cornerRadius, 27.0);
  QCOMPARE(m.genColors, QStringList({"#FF0000", ""}));
  // The fallback of -1 tells a missing key from a zero one: getting 0 proves that "scale" was
  // kept, with its unreadable value turned into 0. Parameters differ here from top-level members,
  // which return to their defaults.
  QCOMPARE(m.genParams.value("scale", -1), 0.0);
  QCOMPARE(m.genParams.value("noise"), 0.2);
}

void TestBackgroundLayout::jsonMatchesSchema()
{
  DRAVIK_REQUIRE_PROGRAM("python3");
  QTemporaryDir dir;
  const QString schema = QStringLiteral(DRAVIK_TEST_DATA "/backgroundstyle.schema.json");
  // With -c, Python puts the first following argument in sys.argv[1], so the schema path must come
  // before the record paths added below. Exit code 77 is this script's own sign that the
  // jsonschema module is missing; a failed validation raises an exception and ends with another
  // non-zero code.
  QStringList args{"-c",
                   "import json,sys\n"
                   "try:\n  import jsonschema\nexcept ImportError:\n  sys.exit(77)\n"
                   "schema=json.load(open(sys.argv[1]))\n"
                   "for p in sys.argv[2:]: jsonschema.validate(json.load(open(p)),schema)\n",
                   schema};
  int i = 0;
  for (const BackgroundSettings& s : {BackgroundSettings(), fullySet()}) {
    const QString path = dir.filePath(QStringLiteral("bg%1.json").arg(i++));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(backgroundToJson(s)).toJson());
    // Closing flushes the buffered text, so Python later reads the whole file.
    f.close();
    args << path;
  }
  int code = -1;
  const QByteArray out = testkit::runProgram("python3", args, &code);
  if (code == 77) QSKIP("needs python3-jsonschema");
  QVERIFY2(code == 0, out.constData());
}

void TestBackgroundLayout::paddedCanvas_data()
{
  QTest::addColumn<QString>("aspect");
  QTest::addColumn<int>("position");
  QTest::addColumn<double>("fx");
  QTest::addColumn<QSizeF>("size");
  QTest::addColumn<QPointF>("offset");
  const int center = int(BackgroundPosition::Center);
  // The default padding of 40 acts as a percentage of each side: 1000 gives 400 left and right,
  // 500 gives 200 above and below, hence 1800 x 900.
  QTest::newRow("auto keeps 2:1") << "auto" << center << 0.5 << QSizeF(1800, 900) << QPointF(400, 200);
  // The ratio only ever adds room here: the padded 1800 x 900 grows to 1800 x 1800, and centring
  // leaves (1800 - 500) / 2 = 650 above the picture.
  QTest::newRow("square grows the height") << "1:1" << center << 0.5 << QSizeF(1800, 1800)
                                           << QPointF(400, 650);
  // A corner position uses up the padding as well, so the picture touches the canvas edges at (0,
  // 0).
  QTest::newRow("square top-left") << "1:1" << int(BackgroundPosition::TopLeft) << 0.5
                                   << QSizeF(1800, 1800) << QPointF(0, 0);
  // 900 x 4 = 3600 wide, and (3600 - 1000) / 2 = 1300 to the left of the picture.
  QTest::newRow("wider ratio grows the width") << "4:1" << center << 0.5 << QSizeF(3600, 900)
                                               << QPointF(1300, 200);
  QTest::newRow("bottom-right") << "auto" << int(BackgroundPosition::BottomRight) << 0.5
                                << QSizeF(1800, 900) << QPointF(800, 400);
  // The fraction applies to the free space: 1800 - 1000 = 800, times 1 after limiting 1.5. The
  // vertical fraction stays at its default, which gives half of the free 400.
  QTest::newRow("custom past one acts as one") << "auto" << int(BackgroundPosition::Custom) << 1.5
                                               << QSizeF(1800, 900) << QPointF(800, 200);
  QTest::newRow("custom below zero acts as zero") << "auto" << int(BackgroundPosition::Custom) << -1.0
                                                  << QSizeF(1800, 900) << QPointF(0, 200);
}

void TestBackgroundLayout::paddedCanvas()
{
  QFETCH(QString, aspect);
  QFETCH(int, position);
  QFETCH(double, fx);
  QFETCH(QSizeF, size);
  QFETCH(QPointF, offset);
  BackgroundSettings bg;
  bg.type = BackgroundType::Color;
  bg.aspectRatio = aspect;
  bg.position = BackgroundPosition(position);
  bg.customFX = fx;
  const PaddedCanvas p = paddedCanvasSize(QSize(1000, 500), bg);
  QCOMPARE(p.size, size);
  QCOMPARE(p.imageOffset, offset);

  EditDocument doc;
  doc.image = filled(1000, 500, 0xff336699);
  doc.background = bg;
  const EditLayout layout = computeLayout(doc);
  // Document coordinates start at the base picture's top-left corner, so the canvas begins at
  // minus the offset, for example (-400, -200) in the first row.
  QCOMPARE(layout.canvasRect, QRectF(-offset, size));
  QCOMPARE(canvasPixelSize(layout), size.toSize());
  // Three times the default radius of 27. Neither this nor the shadow size changes with the ratio
  // or the position.
  QCOMPARE(layout.cornerRadius, 81.0);
  QCOMPARE(layout.shadowSize, 60.0);
}

void TestBackgroundLayout::hugeCanvasIsBounded_data()
{
  QTest::addColumn<QString>("aspect");
  QTest::addColumn<double>("padding");
  // Unbounded, the padded height of 900 would ask for a width of 90 million pixels.
  QTest::newRow("extreme ratio") << "100000:1" << 40.0;
  QTest::newRow("extreme tall ratio") << "1:100000" << 40.0;
  QTest::newRow("huge padding") << "auto" << 1.0e9;
  // Infinity can turn into NaN in later sums. The checks are written as comparisons that must
  // hold, so a NaN would fail them too.
  QTest::newRow("infinite padding") << "auto" << std::numeric_limits<double>::infinity();
}

void TestBackgroundLayout::hugeCanvasIsBounded()
{
  QFETCH(QString, aspect);
  QFETCH(double, padding);
  BackgroundSettings bg;
  bg.type = BackgroundType::Color;
  bg.aspectRatio = aspect;
  bg.padding = padding;
  const PaddedCanvas p = paddedCanvasSize(QSize(1000, 500), bg);
  QVERIFY(p.size.width() <= kMaxCanvasSide && p.size.height() <= kMaxCanvasSide);
  // Still holds the picture, at a place inside the canvas.
  QVERIFY(p.size.width() >= 1000 && p.size.height() >= 500);
  // The small allowance absorbs floating-point rounding when the offset and the picture's width
  // are added up.
  QVERIFY(p.imageOffset.x() >= 0 && p.imageOffset.x() + 1000 <= p.size.width() + 1e-6);
  QVERIFY(p.imageOffset.y() >= 0 && p.imageOffset.y() + 500 <= p.size.height() + 1e-6);

  EditDocument doc;
  doc.image = filled(1000, 500, 0xff336699);
  doc.background = bg;
  const QSize px = canvasPixelSize(computeLayout(doc));
  QVERIFY(px.width() <= 16384 && px.height() <= 16384);

  // Stitch items far away widen the content past the limit: the pixel size shrinks in
  // proportion and says by how much.
  doc.background = BackgroundSettings();
  doc.items.append({1, filled(10, 10, 0xffff0000), QPointF(40000, 0), 1.0});
  const EditLayout wide = computeLayout(doc);
  QCOMPARE(wide.canvasRect.width(), 40010.0);
  // The scale is 16384 / 40010, about 0.4095, so the height of 500 becomes 204.75 and rounds to
  // 205.
  QCOMPARE(canvasPixelSize(wide), QSize(16384, 205));
  QVERIFY(qAbs(canvasPixelScale(wide) - 16384.0 / 40010.0) < 1e-9);
}

void TestBackgroundLayout::layoutOfStitchedContent()
{
  EditDocument doc;
  doc.image = filled(1000, 500, 0xff336699);
  doc.background.type = BackgroundType::Color;
  // An item against the right edge widens the content; the margins stay the base image's.
  doc.items.append({1, filled(200, 500, 0xffff0000), QPointF(1000, 0), 1.0});
  const EditLayout layout = computeLayout(doc);
  QCOMPARE(layout.frames.size(), 2);
  QCOMPARE(layout.contentRect, QRectF(0, 0, 1200, 500));
  // The side margin is 40% of the base's 1000, so 400, and not 40% of the widened 1200, which
  // would be 480. The width is thus 1200 + 2 x 400 = 2000.
  QCOMPARE(layout.canvasRect, QRectF(-400, -200, 2000, 900));
  // The two make one block: a single rounded outline.
  const QList<QPainterPath> paths = framePaths(layout);
  QCOMPARE(paths.size(), 1);
  QVERIFY(!paths.first().contains(QPointF(1, 1)));
  // This point lies on the seam between the two pictures, so the shared outline must run across it
  // without a gap.
  QVERIFY(paths.first().contains(QPointF(1000, 250)));
}

void TestBackgroundLayout::layoutWithoutBackground()
{
  EditDocument doc;
  doc.image = filled(300, 200, 0xff336699);
  doc.background.padding = 100;
  const EditLayout layout = computeLayout(doc);
  // The default kind draws no background, so padding, corner radius and shadow drop out of the
  // layout even when they are set.
  QVERIFY(!layout.hasBackground);
  QCOMPARE(layout.canvasRect, layout.contentRect);
  QCOMPARE(layout.cornerRadius, 0.0);
  QCOMPARE(layout.shadowSize, 0.0);

  const EditLayout empty = computeLayout(EditDocument());
  QCOMPARE(empty.frames, QList<QRectF>{QRectF(0, 0, 0, 0)});
  QVERIFY(!empty.hasBackground);
  // An empty document still has one frame, of zero size, and its pixel size is raised to 1 x 1.
  QCOMPARE(canvasPixelSize(empty), QSize(1, 1));

  BackgroundSettings none;
  none.padding = 0;
  doc.background = none;
  doc.background.type = BackgroundType::Color;
  QCOMPARE(computeLayout(doc).canvasRect, QRectF(0, 0, 300, 200));
}

void TestBackgroundLayout::framesAndCorners()
{
  // Side by side and top-aligned: one block.
  const QList<QRectF> row{QRectF(0, 0, 400, 300), QRectF(401, 0, 400, 300)};
  QVERIFY(formsSingleBlock(row));
  // The lower frame is listed first, so the order in the list must not matter. The 1-pixel gap
  // between 309 and 310 is tolerated, as in the row above.
  const QList<QRectF> column{QRectF(0, 310, 400, 300), QRectF(0, 0, 400, 309)};
  QVERIFY(formsSingleBlock(column));
  // Offset by 50: each its own frame, square only where the other's edge covers the corner.
  const QList<QRectF> offset{QRectF(0, 0, 400, 300), QRectF(400, 50, 400, 300)};
  QVERIFY(!formsSingleBlock(offset));
  QVERIFY(!formsSingleBlock({QRectF(0, 0, 10, 10)}));
  // Index 3 is the bottom-right corner: (400, 300) lies on the neighbour's left edge, which runs
  // from y = 50 to 350, while the top-right corner at y = 0 lies above it. For the second frame
  // the same reasoning squares index 0, its top-left corner at (400, 50).
  QCOMPARE(squareCorners(offset, 0), (std::array<bool, 4>{false, false, false, true}));
  QCOMPARE(squareCorners(offset, 1), (std::array<bool, 4>{true, false, false, false}));
  // An index outside the list gives four round corners instead of reading past the end.
  QCOMPARE(squareCorners(offset, 5), (std::array<bool, 4>{false, false, false, false}));

  EditLayout layout;
  layout.hasBackground = true;
  layout.cornerRadius = 40;
  layout.frames = offset;
  const QList<QPainterPath> paths = framePaths(layout);
  QCOMPARE(paths.size(), 2);
  QVERIFY(paths[0].contains(QPointF(399, 299)));  // square where the neighbour touches
  QVERIFY(!paths[0].contains(QPointF(399, 1)));   // rounded elsewhere
}

void TestBackgroundLayout::roundedFrameLimitsRadius()
{
  const QRectF r(0, 0, 100, 40);
  // A radius past half the shorter side is limited to it: the ends become half circles.
  const QPainterPath big = roundedFramePath(r, 500, false, false, false, false);
  // The radius drops from 500 to 20, half the height. The corner's circle is centred on (20, 20),
  // and (2, 2) is about 25.5 away, so it falls outside.
  QVERIFY(!big.contains(QPointF(2, 2)));
  QVERIFY(big.contains(QPointF(20, 20)));
  QCOMPARE(big.boundingRect(), r);
  const QPainterPath plain = roundedFramePath(r, 0.01, false, false, false, false);
  QVERIFY(plain.contains(QPointF(0.5, 0.5)));
  // A negligible radius gives a plain rectangle: one move and four lines, with no curve elements.
  QCOMPARE(plain.elementCount(), 5);
}

void TestBackgroundLayout::stitchedImageAndIds()
{
  EditDocument doc;
  doc.image = filled(100, 100, 0xff0000ff);
  QPoint topLeft(9, 9);
  // Equal cache keys mean the very same pixel data: without items the picture is handed back
  // rather than redrawn. topLeft starts at (9, 9) so that the next check can tell it was written.
  QCOMPARE(stitchedImage(doc, &topLeft).cacheKey(), doc.image.cacheKey());
  QCOMPARE(topLeft, QPoint(0, 0));
  doc.items.append({3, filled(50, 50, 0xffff0000), QPointF(-50, 0), 1.0});
  doc.items.append({7, filled(10, 10, 0xff00ff00), QPointF(0, 0), 0.5});
  doc.items.append({5, filled(10, 10, 0xff00ff00), QPointF(0, 0), 2.0});
  doc.items.removeLast();
  doc.items.removeLast();
  const QImage s = stitchedImage(doc, &topLeft);
  QCOMPARE(s.size(), QSize(150, 100));
  QCOMPARE(topLeft, QPoint(-50, 0));
  QCOMPARE(s.pixel(10, 10), 0xffff0000u);
  // Column 60 of the result is document x = 10, because the stitched picture starts at x = -50.
  QCOMPARE(s.pixel(60, 10), 0xff0000ffu);
  QCOMPARE(qAlpha(s.pixel(10, 80)), 0);

  doc.items.append({7, QImage(), QPointF(), 1.0});
  doc.items.append({5, QImage(), QPointF(), 1.0});
  // The ids are 3, 7 and 5: the next one follows the largest, not the last or the count. Ids of
  // zero or below do not pull it under 1.
  QCOMPARE(nextItemId(doc), 8);
  doc.items = {{0, QImage(), QPointF(), 1.0}, {-4, QImage(), QPointF(), 1.0}};
  QCOMPARE(nextItemId(doc), 1);
  QCOMPARE(nextItemId(EditDocument()), 1);
}

void TestBackgroundLayout::rotateAndMirror()
{
  const QImage src = numbered(300, 200);
  const QImage r = rotateLeft(src);
  QCOMPARE(r.size(), QSize(200, 300));
  QCOMPARE(r.format(), QImage::Format_ARGB32_Premultiplied);
  // A turn to the left brings the top-right corner to the top left. In this pattern that corner is
  // (45, 0, 43), while the original top left is black, so an unturned picture fails.
  QCOMPARE(r.pixel(0, 0), src.pixel(299, 0));
  QVERIFY(rotateLeft(QImage()).isNull());
  QVERIFY(flipHorizontal(QImage()).isNull());

  QImage indexed = src.convertToFormat(QImage::Format_Indexed8);
  // The operations settle on one pixel format whatever comes in, including palette pictures.
  QCOMPARE(flipHorizontal(indexed).format(), QImage::Format_ARGB32_Premultiplied);
  QCOMPARE(flipHorizontal(src.convertToFormat(QImage::Format_RGB32)).format(),
           QImage::Format_ARGB32_Premultiplied);
  QCOMPARE(flipHorizontal(src).pixel(0, 5), src.pixel(299, 5));
}

void TestBackgroundLayout::rotateAndFlipGiveBackTheOriginal()
{
  DRAVIK_REQUIRE_PROGRAM("compare");
  const QImage src = numbered(300, 200);
  const QImage four = rotateLeft(rotateLeft(rotateLeft(rotateLeft(src))));
  const QImage two = flipHorizontal(flipHorizontal(src));
  QTemporaryDir dir;
  QVERIFY(src.save(dir.filePath("src.png")));
  QVERIFY(four.save(dir.filePath("four.png")));
  QVERIFY(two.save(dir.filePath("two.png")));
  for (const char* name : {"four.png", "two.png"}) {
    int code = -1;
    // ImageMagick writes the metric to standard error; its exit status is 0 only when equal.
    testkit::runProgram("compare", {"-metric", "AE", dir.filePath("src.png"), dir.filePath(name),
                                    dir.filePath("diff.png")},
                        &code);
    QVERIFY2(code == 0, name);
  }
}

void TestBackgroundLayout::crop()
{
  const QImage src = numbered(100, 100);
  // The rectangle is cut to the picture first: from -10 to 40 only 0 to 40 remains, hence 40 x 40
  // and not 50 x 50 with empty borders.
  const QImage c = cropImage(src, QRect(-10, -10, 50, 50));
  QCOMPARE(c.size(), QSize(40, 40));
  QCOMPARE(c.pixel(0, 0), src.pixel(0, 0));
  // Columns end at 99, so a rectangle starting at 100 shares nothing with the picture and gives a
  // null image.
  QVERIFY(cropImage(src, QRect(100, 0, 10, 10)).isNull());
  QVERIFY(cropImage(QImage(), QRect(0, 0, 10, 10)).isNull());
}

void TestBackgroundLayout::flatten()
{
  EditDocument doc;
  doc.image = filled(100, 100, 0xff0000ff);
  FlattenResult plain = flattenStitch(doc);
  QCOMPARE(plain.image, doc.image);
  QCOMPARE(plain.offset, QPointF(0, 0));
  QCOMPARE(plain.rects, QList<QRectF>{QRectF(0, 0, 100, 100)});

  doc.items.append({1, filled(50, 50, 0xffff0000), QPointF(-50, 25), 1.0});
  const FlattenResult f = flattenStitch(doc);
  QCOMPARE(f.image.size(), QSize(150, 100));
  // The offset is what must be added to document coordinates to reach the flattened picture, so it
  // has the opposite sign of the topLeft that stitchedImage reports. The rectangles are already
  // moved by it, with the base first and the items after it.
  QCOMPARE(f.offset, QPointF(50, 0));
  QCOMPARE(f.rects, (QList<QRectF>{QRectF(50, 0, 100, 100), QRectF(0, 25, 50, 50)}));
  QCOMPARE(f.image.pixel(10, 30), 0xffff0000u);
  QCOMPARE(qAlpha(f.image.pixel(10, 5)), 0);

  doc.items = {{1, filled(200, 200, 0xff00ff00), QPointF(100, 0), 0.5}};
  // Sections from an earlier division of the base stand in for its single rectangle: two sections
  // and one item make three. The item's 200 x 200 at scale 0.5 covers 100 x 100.
  doc.sections = {QRectF(0, 0, 100, 50), QRectF(0, 50, 100, 50)};
  const FlattenResult half = flattenStitch(doc);
  QCOMPARE(half.image.size(), QSize(200, 100));
  QCOMPARE(half.rects.size(), 3);
  QCOMPARE(half.rects.last(), QRectF(100, 0, 100, 100));
  QVERIFY(flattenStitch(EditDocument()).image.isNull());
}

// Starts only a core application, which is enough for QImage, painter paths and painting plain
// fills. A test that draws text or uses QPixmap would need the GUI variant.
QTEST_GUILESS_MAIN(TestBackgroundLayout)
#include "tst_backgroundlayout.moc"

/*
 * Checks the icon painters pixel by pixel. Small helpers draw one glyph in a chosen colour on a
 * transparent image, and the tests compare such images with each other, with a fallback circle
 * drawn here independently of the kit, or with expected alpha values at single pixels. Further
 * tests cover painter state, the pixmap sizes held by icons, and the keys and reuse of the icon
 * cache. Tests with a _data() partner run once per row, and some of those rows carry finished
 * images.
 */
#include "ui/kit/icons.h"

#include "testkit/testkit.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

#include <functional>

using namespace dravik::ui;
using dravik::testkit::maxChannelDifference;

namespace {

// Glyphs are laid out on a grid of 24 units, so one unit is 2 px here. The pixel positions in the
// tests follow from that: pixel (24, 16) is grid point (12, 8).
constexpr int kSize = 48;

// Starts from a fully transparent image, so alpha alone tells where something was drawn. The
// callers' lambdas capture by reference, which holds because paint runs before this returns.
QImage render(const std::function<void(QPainter&, const QRectF&)>& paint,
              const QSize& size = QSize(kSize, kSize))
{
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  paint(p, QRectF(QPointF(0, 0), QSizeF(size)));
  return img;
}

QImage tool(int id, const QColor& c = Qt::black)
{
  return render([&](QPainter& p, const QRectF& r) { paintToolGlyph(p, id, r, c); });
}
QImage named(const QString& key, const QColor& c = Qt::black)
{
  return render([&](QPainter& p, const QRectF& r) { paintNamedGlyph(p, key, r, c); });
}
QImage param(const QString& key, const QColor& c = Qt::black)
{
  return render([&](QPainter& p, const QRectF& r) { paintParamGlyph(p, key, r, c); });
}
QImage editor(const QString& key, const QColor& c = Qt::black)
{
  return render([&](QPainter& p, const QRectF& r) { paintEditorGlyph(p, key, r, c); });
}
QImage fallback()
{
  return render([](QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.8 * r.width() / 24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawEllipse(QRectF(r.width() / 4, r.width() / 4, r.width() / 2, r.width() / 2));
  });
}
// The editor set has its own fallback with a slightly thinner line, 1.75 units or 3.5 px.
QImage editorFallback()
{
  return render([](QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.75 * r.width() / 24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawEllipse(QRectF(r.width() / 4, r.width() / 4, r.width() / 2, r.width() / 2));
  });
}

// Counts pixels with alpha above 40 of 255, so faint antialiased edges are left out.
int inkPixels(const QImage& img)
{
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 40;
  return n;
}

bool same(const QImage& a, const QImage& b)
{
  return maxChannelDifference(a, b) <= 2;
}

// Antialiasing rounds differently on the two sides of the centre line: compare the coverage.
bool mirrors(const QImage& a, const QImage& b)
{
  // Compares alpha only, not colour. Up to two pixels may differ by more than 90.
  const QImage m = a.mirrored(true, false);
  int differing = 0;
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x)
      differing += std::abs(qAlpha(m.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 90;
  return differing <= 2;
}

}  // namespace

class TstIcons : public QObject {
  Q_OBJECT

 private slots:
  void toolGlyphsDifferFromFallback_data()
  {
    QTest::addColumn<int>("id");
    // Id 17 is left out because it draws the fallback, as the next test expects.
    for (int id = 1; id <= 26; ++id)
      if (id != 17) QTest::newRow(qPrintable(QStringLiteral("tool %1").arg(id))) << id;
  }
  void toolGlyphsDifferFromFallback()
  {
    QFETCH(int, id);
    const QImage img = tool(id);
    // Needed as well as the comparison, since an empty picture would also differ from the
    // fallback.
    QVERIFY(inkPixels(img) > 30);
    QVERIFY2(!same(img, fallback()), "draws the fallback circle");
  }

  void unknownToolIdsDrawTheFallback_data()
  {
    QTest::addColumn<int>("id");
    QTest::newRow("none") << 0;
    QTest::newRow("ai vision") << 17;
    QTest::newRow("past the end") << 27;
    QTest::newRow("negative") << -1;
  }
  void unknownToolIdsDrawTheFallback()
  {
    QFETCH(int, id);
    QVERIFY(same(tool(id), fallback()));
  }

  void aliasesPaintIdentically_data()
  {
    QTest::addColumn<QImage>("a");
    QTest::addColumn<QImage>("b");
    QTest::newRow("rect and circle tools") << tool(1) << tool(2);
    QTest::newRow("line and arrow tools") << tool(3) << tool(4);
    QTest::newRow("mosaic and mosaic pen") << tool(9) << tool(10);
    QTest::newRow("stitch and addImage") << named("stitch") << named("addImage");
    QTest::newRow("hand and move") << named("hand") << named("move");
    QTest::newRow("restart and reset") << named("restart") << named("reset");
    QTest::newRow("named record is the record tool") << named("record") << tool(18);
    QTest::newRow("blockSize and mosaicBlocks") << param("blockSize") << param("mosaicBlocks");
    QTest::newRow("strength and blurDrop") << param("strength") << param("blurDrop");
    QTest::newRow("text and textStd") << param("text") << param("textStd");
    QTest::newRow("textual draws the plain A") << param("textual") << param("textStd");
    QTest::newRow("zoom is the magnifier") << param("zoom") << tool(14);
    QTest::newRow("eraserHint is the eraser") << param("eraserHint") << tool(7);
    QTest::newRow("ed_background and ed_image") << editor("ed_background") << editor("ed_image");
    // Neither "wmX" nor "wmQ" ends in a known position, so both must give the same default cell.
    // The next row shows that just the ending counts, whatever stands before it.
    QTest::newRow("wm without position is centred cell") << param("wmX") << param("wmQ");
    QTest::newRow("wm ending TL counts as top left") << param("wmFooTL") << param("wmTL");
  }
  void aliasesPaintIdentically()
  {
    QFETCH(QImage, a);
    QFETCH(QImage, b);
    // Without this, two empty pictures would pass as identical.
    QVERIFY(inkPixels(a) > 0);
    QVERIFY(same(a, b));
  }

  void mirroredPairsMirror_data()
  {
    QTest::addColumn<QImage>("a");
    QTest::addColumn<QImage>("b");
    QTest::newRow("undo and redo tools") << tool(19) << tool(20);
    QTest::newRow("ed_undo and ed_redo") << editor("ed_undo") << editor("ed_redo");
    QTest::newRow("ed_chevronLeft and ed_chevronRight")
        << editor("ed_chevronLeft") << editor("ed_chevronRight");
  }
  void mirroredPairsMirror()
  {
    QFETCH(QImage, a);
    QFETCH(QImage, b);
    // Rules out a symmetric glyph, which would equal its own mirror image and pass the check below
    // without showing any direction.
    QVERIFY(!same(a, b));
    QVERIFY(mirrors(a, b));
  }

  void namedGlyphsDifferFromFallback_data()
  {
    QTest::addColumn<QString>("key");
    for (const char* key :
         {"crop",       "background",  "stitch",    "rotate",  "flip",    "capture", "trash",
          "hand",       "record",      "mic",       "micFill", "speaker", "camera",  "click",
          "keyboard",   "fullscreen",  "restore",   "close",   "play",    "pause",   "split",
          "speakerOff", "restart",     "minimize",  "video",   "gif",     "info",    "plus",
          "minus",      "chevronDown", "clipboard", "folder",  "export",  "fit",     "check"})
      QTest::newRow(key) << QString::fromLatin1(key);
  }
  void namedGlyphsDifferFromFallback()
  {
    QFETCH(QString, key);
    QVERIFY(!same(named(key), fallback()));
  }

  void unknownNamedKeysDrawTheFallback_data()
  {
    QTest::addColumn<QString>("key");
    QTest::newRow("capital Play") << "Play";
    QTest::newRow("empty") << "";
    QTest::newRow("unknown ed_ key through namedIcon") << "ed_nothing";
  }
  void unknownNamedKeysDrawTheFallback()
  {
    QFETCH(QString, key);
    // Goes through the icon and not the painter, because namedIcon() also accepts "ed_" keys,
    // which have the other fallback; hence the two accepted results. The conversion gives both
    // images the same pixel format.
    const QImage icon = namedIcon(key, Qt::black, kSize)
                            .pixmap(kSize, kSize)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(maxChannelDifference(icon, fallback()) <= 3 ||
            maxChannelDifference(icon, editorFallback()) <= 3);
  }

  void micFillDiffersOnlyInside()
  {
    const QImage mic = named("mic");
    const QImage filled = named("micFill");
    // This point lies inside the microphone's body: empty in the outline, nearly opaque in the
    // filled form.
    QCOMPARE(qAlpha(mic.pixel(24, 16)), 0);
    QVERIFY(qAlpha(filled.pixel(24, 16)) > 200);
  }

  void editorKeysAreDistinctAndDrawn()
  {
    const QStringList keys = editorIconKeys();
    // Pins the size and both ends of the list, and the set shows that no key occurs twice. Adding
    // an editor icon means updating both counts, and the last key too if it goes at the end.
    QCOMPARE(keys.size(), 74);
    QCOMPARE(keys.first(), QStringLiteral("ed_edit"));
    QCOMPARE(keys.last(), QStringLiteral("ed_clearFormat"));
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 74);
    QList<QImage> images;
    for (const QString& key : keys) {
      const QImage img = editor(key);
      QVERIFY2(!same(img, editorFallback()), qPrintable(key));
      images.append(img);
    }
    // Only ed_background and ed_image share a picture.
    for (int i = 0; i < keys.size(); ++i)
      for (int j = i + 1; j < keys.size(); ++j)
        if (same(images[i], images[j]))
          QVERIFY2(keys[i] == "ed_background" && keys[j] == "ed_image",
                   qPrintable(keys[i] + " = " + keys[j]));
    QVERIFY(same(editor("ed_nothing"), editorFallback()));
  }

  void sidebarDiffersOnlyByLeftTint()
  {
    const QImage on = editor("ed_sidebar");
    const QImage off = editor("ed_sidebarOff");
    QVERIFY(!same(on, off));
    // The divider sits at 9.5 units, or pixel 19, so splitX is 18. Comparing from x = 20 on, 28
    // columns wide, skips the divider and leaves just the right part, which must match. Pixel (12,
    // 24) is on the left, where the tint has to be faint but present.
    const int splitX = int(9.5 * kSize / 24.0) - 1;
    const QImage right = on.copy(splitX + 2, 0, kSize - splitX - 2, kSize);
    QVERIFY(same(right, off.copy(splitX + 2, 0, kSize - splitX - 2, kSize)));
    const int tint = qAlpha(on.pixel(12, 24));
    QVERIFY(tint > 50 && tint < 90);
  }

  void attributeKeysDrawSomething()
  {
    const QStringList keys = toolIconKeys();
    QCOMPARE(keys.size(), 31);
    QCOMPARE(keys.mid(0, 3), QStringList({"rect", "circle", "freehand"}));
    QCOMPARE(keys.mid(29), QStringList({"wmBR", "wmCenter"}));
    QList<QImage> images;
    for (const QString& key : keys) {
      const QImage img = param(key);
      QVERIFY2(inkPixels(img) > 20, qPrintable(key));
      images.append(img);
    }
    for (int i = 0; i < keys.size(); ++i)
      for (int j = i + 1; j < keys.size(); ++j)
        QVERIFY2(!same(images[i], images[j]), qPrintable(keys[i] + " = " + keys[j]));
    // Unlike the other sets, this one has no fallback circle: an unknown key leaves the picture
    // empty.
    QCOMPARE(inkPixels(param("nothing")), 0);
  }

  void dimLevelsDifferInFillAlpha()
  {
    // Samples one point inside the filled area. The three levels must be about 60, 135 and 215, so
    // a higher level is more opaque.
    const int a1 = qAlpha(param("dim1").pixel(12, 14));
    const int a2 = qAlpha(param("dim2").pixel(12, 14));
    const int a3 = qAlpha(param("dim3").pixel(12, 14));
    QVERIFY(std::abs(a1 - 60) <= 2 && std::abs(a2 - 135) <= 2 && std::abs(a3 - 215) <= 2);
  }

  void transparentColourKeepsOwnAlphaFills()
  {
    // Glyphs drawn purely in the given colour vanish when it is transparent, while fills that set
    // their own alpha stay visible.
    const QColor clear(0, 0, 0, 0);
    QCOMPARE(inkPixels(tool(1, clear)), 0);
    QVERIFY(inkPixels(tool(6, clear)) > 0);  // marker fill sets alpha 90
    QVERIFY(inkPixels(tool(9, clear)) > 0);  // mosaic fill sets alpha 150
    QVERIFY(inkPixels(param("rect", clear)) > 0);
    QCOMPARE(inkPixels(named("crop", clear)), 0);
  }

  void cancelSpansPastTheFallback()
  {
    const QImage cancel = tool(21);
    // Scaled by 1.1 its ends reach 4.52 grid units; the fallback stays inside 6 to 18.
    QVERIFY(qAlpha(cancel.pixel(int(4.9 * kSize / 24), int(4.9 * kSize / 24))) > 100);
  }

  void gridFollowsWidth()
  {
    // Editor glyphs scale both axes by the width: a 96 x 48 rectangle shows the top half of
    // the 96 x 96 drawing. The other glyph sets squeeze the height instead.
    auto ed = [](const QSize& size) {
      return render(
          [](QPainter& p, const QRectF& r) {
            paintEditorGlyph(p, QStringLiteral("ed_history"), r, Qt::black);
          },
          size);
    };
    // At a width of 96 one unit is 4 px on both axes, so the full drawing needs 96 rows and the 48
    // row image just cuts it off.
    QVERIFY(same(ed(QSize(96, 48)), ed(QSize(96, 96)).copy(0, 0, 96, 48)));
    auto tl = [](const QSize& size) {
      return render([](QPainter& p, const QRectF& r) { paintToolGlyph(p, 8, r, Qt::black); },
                    size);
    };
    const QImage squeezed = tl(QSize(48, 24));
    // Ink in the lowest third alone could also come from a drawing that was cut off, so the next
    // check rules that out by comparing with the top half of the full-size glyph.
    QVERIFY(inkPixels(squeezed.copy(0, 16, 48, 8)) > 0);
    QVERIFY(!same(squeezed, tl(QSize(48, 48)).copy(0, 0, 48, 24)));
  }

  void paintersRestoreThePainter()
  {
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // The pen, brush and clip differ from the defaults, so a painter that resets them instead of
    // restoring them is caught too. The clip is smaller than the 32 px glyphs. All five calls
    // share one painter and the checks come last, so a failure does not tell which call caused it.
    const QPen pen(Qt::red, 3);
    p.setPen(pen);
    p.setBrush(Qt::green);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipRect(0, 0, 20, 20);
    const QTransform t = p.transform();
    paintToolGlyph(p, 6, QRectF(0, 0, 32, 32), Qt::blue);
    paintParamGlyph(p, QStringLiteral("textBorder"), QRectF(0, 0, 32, 32), Qt::blue);
    paintEditorGlyph(p, QStringLiteral("ed_sidebar"), QRectF(0, 0, 32, 32), Qt::blue);
    paintEditorGlyph(p, QStringLiteral("ed_link"), QRectF(0, 0, 32, 32), Qt::blue);
    paintGearGlyph(p, QRectF(0, 0, 32, 32), Qt::blue);
    QCOMPARE(p.pen(), pen);
    QCOMPARE(p.brush().color(), QColor(Qt::green));
    QVERIFY(!p.testRenderHint(QPainter::Antialiasing));
    QCOMPARE(p.clipBoundingRect(), QRectF(0, 0, 20, 20));
    QCOMPARE(p.transform(), t);
  }

  void iconsHoldOneAndTwoTimesPixmaps()
  {
    for (const QIcon& icon :
         {toolIcon(5, Qt::black, 18), namedIcon("play", Qt::black, 18),
          paramIcon("rect", Qt::black, 18), editorIcon("ed_trash", Qt::black, 18)}) {
      const QList<QSize> sizes = icon.availableSizes();
      // Each icon holds its nominal size and the double for high-density screens: 18 and 36.
      QCOMPARE(sizes.size(), 2);
      QVERIFY(sizes.contains(QSize(18, 18)) && sizes.contains(QSize(36, 36)));
    }
    const QImage viaNamed = namedIcon("ed_trash", Qt::black, 24).pixmap(24, 24).toImage();
    const QImage viaEditor = editorIcon("ed_trash", Qt::black, 24).pixmap(24, 24).toImage();
    QCOMPARE(maxChannelDifference(viaNamed, viaEditor), 0);
  }

  void cacheKeysAndReuse()
  {
    // The key is source, colour and size joined by bars. A tool id is written with "#", and a text
    // key wins over an id when both are given. The colour is ARGB in hex without leading zeros, so
    // transparent black becomes "0".
    QCOMPARE(iconCacheKey(IconRef(5), QColor(Qt::black), 18), QStringLiteral("#5|ff000000|18"));
    QCOMPARE(iconCacheKey(IconRef("play"), QColor(Qt::white), 16),
             QStringLiteral("play|ffffffff|16"));
    QCOMPARE(iconCacheKey(IconRef("x"), QColor(0, 0, 0, 0), 16), QStringLiteral("x|0|16"));
    QCOMPARE(iconCacheKey(IconRef("key", 7), QColor(Qt::black), 16),
             QStringLiteral("key|ff000000|16"));
    const QColor c(12, 34, 56);
    // Counts relative to the starting size, because the cache may already hold entries. Two equal
    // requests add one entry, "#5|ff0c2238|18", where 12, 34 and 56 are 0c, 22 and 38 in hex. The
    // same colour with alpha 200 is a different key and adds the second.
    const int before = int(cachedIconKeys().size());
    const QIcon first = cachedIcon(IconRef(5), c, 18);
    const QIcon second = cachedIcon(IconRef(5), c, 18);
    QCOMPARE(first.cacheKey(), second.cacheKey());
    QCOMPARE(int(cachedIconKeys().size()), before + 1);
    QVERIFY(cachedIconKeys().contains(QStringLiteral("#5|ff0c2238|18")));
    cachedIcon(IconRef(5), QColor(12, 34, 56, 200), 18);
    QCOMPARE(int(cachedIconKeys().size()), before + 2);
  }

  void arrowStyles()
  {
    for (int style = 0; style <= 4; ++style) {
      const QImage img = arrowStyleIcon(style, Qt::red, 24).pixmap(24, 24).toImage();
      QVERIFY2(inkPixels(img) > 10, qPrintable(QString::number(style)));
    }
    // A style outside 0 to 4 still yields an icon, but the pixmaps it offers must be blank.
    for (const QSize& s : arrowStyleIcon(7, Qt::red, 24).availableSizes()) {
      const QImage img = arrowStyleIcon(7, Qt::red, 24).pixmap(s).toImage();
      QCOMPARE(inkPixels(img), 0);
    }
  }
};

QTEST_MAIN(TstIcons)
#include "tst_icons.moc"

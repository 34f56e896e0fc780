/*
 * Drives the smart eraser on small drawn pictures and checks the picture, the repainted rectangles
 * and the statistics it returns for a list of boxes. The pages are flat in colour apart from a
 * drawn object, so the right answer is known without reference images: an erased box must return
 * to the page colour and the pixels outside it must stay as they were. A test gives a picture to
 * the constructor, passes boxes to setRegions and then reads result(), repainted() and stats(),
 * whose entries follow the order of the boxes. Tests share no state, as each builds its own
 * pictures and erasers.
 */
#include "imaging/smarteraser.h"
#include "testkit/testkit.h"

#include <QPainter>
#include <QTest>

using namespace dravik::erase;

// The lists travel through the test data table as column values, and addColumn and QFETCH identify
// a column's type by its meta-type.
Q_DECLARE_METATYPE(QList<EraseRegion>)

namespace {

const QColor kBackground(214, 222, 230);

// A flat page with a dark object drawn in the middle of the box (40..160, 50..130).
QImage pageWithObject()
{
  QImage image(240, 200, QImage::Format_ARGB32);
  image.fill(kBackground);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(30, 60, 200));
  // With the bar below, the object covers x 60..129 and y 70..111. The box (50, 60, 100, 60) used
  // by many tests spans 50..149 and 60..119, so it holds the object with a margin of flat page on
  // every side.
  painter.drawEllipse(QRect(70, 70, 60, 40));
  painter.setBrush(QColor(240, 40, 30));
  painter.drawRect(QRect(60, 100, 30, 12));
  return image;
}

// Largest channel difference from the colour over the pixels of the rect.
int maxDifferenceFrom(const QImage& image, const QRect& rect, const QColor& colour)
{
  // Alpha is ignored, and an empty rect gives 0. The rect must lie inside the image, since pixel()
  // has no valid answer beyond it. On the page before erasing, the red bar decides the result: its
  // blue channel differs by 230 - 30 = 200.
  int worst = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(p) - colour.red()),
                        std::abs(qGreen(p) - colour.green()), std::abs(qBlue(p) - colour.blue())});
    }
  return worst;
}

// Number of pixels that differ between two images of equal size outside the rect.
int changedOutside(const QImage& a, const QImage& b, const QRect& rect)
{
  // Whole pixel values are compared, alpha included. The loops take their size from the first
  // image, so the second must not be smaller.
  int changed = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (!rect.contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) ++changed;
  return changed;
}

}  // namespace

// Qt Test runs the private slots in the order declared here and pairs a slot with its table
// through the _data suffix, so both names must change together.
class TestSmartEraser : public QObject {
  Q_OBJECT

 private slots:
  void flatBackgroundObjectIsErased_data();
  void flatBackgroundObjectIsErased();
  void nullPictureStaysNull();
  void emptyBoxChangesNothing();
  void boxOutsidePictureChangesNothing();
  void boxCrossingEdgeChangesOnlyInside();
  void equalListIsNotRecomputed();
  void solverChangeRecomputes();
  void repaintedRectAnswersFirstEqualRect();
  void texturePathRepaintsGrownBox();
  void uniformPictureStatistics();
  void devicePixelRatioIsKept();
  void laterBoxWinsWhereBoxesOverlap();
  void regionsOfAnotherRecordType();
  void changedListMatchesFreshEraser_data();
  void changedListMatchesFreshEraser();
};

void TestSmartEraser::flatBackgroundObjectIsErased_data()
{
  // The solver is kept as an int so that a row can carry 42, which stands for a value the eraser
  // does not know.
  QTest::addColumn<int>("solver");
  QTest::addColumn<bool>("textured");
  QTest::newRow("auto picks the smooth fill on a flat ring") << int(EraseSolver::Auto) << false;
  QTest::newRow("smooth") << int(EraseSolver::Smooth) << false;
  QTest::newRow("texture copies background patches") << int(EraseSolver::Texture) << true;
  QTest::newRow("whole box on a flat ring is smooth") << int(EraseSolver::WholeBox) << false;
  QTest::newRow("unknown solver behaves as smooth") << 42 << false;
}

void TestSmartEraser::flatBackgroundObjectIsErased()
{
  QFETCH(int, solver);
  QFETCH(bool, textured);
  const QImage page = pageWithObject();
  const QRect box(50, 60, 100, 60);
  SmartEraser eraser(page);
  eraser.setRegions({EraseRegion{box, static_cast<EraseSolver>(solver)}});

  QCOMPARE(eraser.stats().size(), 1);
  QCOMPARE(eraser.repainted().size(), 1);
  QCOMPARE(eraser.stats().first().textured, textured);
  QVERIFY2(maxDifferenceFrom(eraser.result(), box, kBackground) <= 3,
           "the fill must match the flat background");
  // This holds for the texture row too: its repainted rect reaches beyond the box, but on a flat
  // page the pixels out there must come out equal.
  QCOMPARE(changedOutside(eraser.result(), page.convertToFormat(QImage::Format_ARGB32), box), 0);
  // The object was really there: the box changed.
  QVERIFY(maxDifferenceFrom(page, box, kBackground) > 100);
}

void TestSmartEraser::nullPictureStaysNull()
{
  // Braces are needed: with round brackets this line would declare a function instead of an
  // eraser.
  SmartEraser eraser{QImage()};
  eraser.setRegions({EraseRegion{QRect(0, 0, 10, 10), EraseSolver::Auto}});
  QVERIFY(eraser.result().isNull());
  // A region was set, yet no statistics are recorded for it, so callers must not index stats() by
  // box when the picture is null.
  QVERIFY(eraser.stats().isEmpty());
  QCOMPARE(eraser.devicePixelRatio(), 1.0);
  QVERIFY(eraser.repaintedRect(QRect(0, 0, 10, 10)).isEmpty());
  QVERIFY(eraser.repaintedRect(0).isEmpty());
}

void TestSmartEraser::emptyBoxChangesNothing()
{
  const QImage page = pageWithObject();
  SmartEraser eraser(page);
  eraser.setRegions({EraseRegion{QRect(70, 70, 0, 20), EraseSolver::Auto}});
  // An empty box still takes its place in the list, which keeps later indexes lined up with their
  // boxes.
  QCOMPARE(eraser.repainted().size(), 1);
  QVERIFY(eraser.repainted().first().isEmpty());
  const RegionMaskStats defaults;
  QCOMPARE(eraser.stats().first().maskPixels, defaults.maskPixels);
  QCOMPARE(eraser.stats().first().threshold, defaults.threshold);
  QCOMPARE(eraser.result(), page);
}

void TestSmartEraser::boxOutsidePictureChangesNothing()
{
  const QImage page = pageWithObject();
  SmartEraser eraser(page);
  const QRect box(page.width() + 5, 20, 30, 30);
  eraser.setRegions({EraseRegion{box, EraseSolver::Auto}});
  // A repainted rect that is not empty does not prove that a pixel changed: this box starts 5
  // pixels right of the picture, and the result still equals the page.
  QVERIFY(!eraser.repaintedRect(box).isEmpty());
  QCOMPARE(eraser.result(), page);
}

void TestSmartEraser::boxCrossingEdgeChangesOnlyInside()
{
  QImage page(120, 100, QImage::Format_ARGB32);
  page.fill(kBackground);
  // The temporary painter ends with this statement, so drawing is finished before the eraser
  // receives the page.
  QPainter(&page).fillRect(QRect(100, 30, 20, 20), Qt::black);
  const QRect box(95, 25, 40, 30);
  SmartEraser eraser(page);
  eraser.setRegions({EraseRegion{box, EraseSolver::Auto}});
  QVERIFY(page.rect().contains(eraser.repaintedRect(box)));
  QCOMPARE(changedOutside(eraser.result(), page, box), 0);
  // The box runs to x = 134 on a page that ends at 119, so it is clipped to (95, 25, 25, 30)
  // before pixels are read.
  QVERIFY(maxDifferenceFrom(eraser.result(), box & page.rect(), kBackground) <= 3);
}

void TestSmartEraser::equalListIsNotRecomputed()
{
  SmartEraser eraser(pageWithObject());
  const QList<EraseRegion> regions{EraseRegion{QRect(50, 60, 100, 60), EraseSolver::Auto}};
  eraser.setRegions(regions);
  // QImage gives modified data a new cache key, so an unchanged key shows that the second call did
  // not touch the result.
  const qint64 key = eraser.result().cacheKey();
  eraser.setRegions(regions);
  QCOMPARE(eraser.result().cacheKey(), key);
}

void TestSmartEraser::solverChangeRecomputes()
{
  SmartEraser eraser(pageWithObject());
  eraser.setRegions({EraseRegion{QRect(50, 60, 100, 60), EraseSolver::Auto}});
  const qint64 key = eraser.result().cacheKey();
  eraser.setRegions({EraseRegion{QRect(50, 60, 100, 60), EraseSolver::Texture}});
  QVERIFY(eraser.result().cacheKey() != key);
  QVERIFY(eraser.stats().first().textured);
}

void TestSmartEraser::repaintedRectAnswersFirstEqualRect()
{
  SmartEraser eraser(pageWithObject());
  const QRect box(50, 60, 100, 60);
  // The same box is listed with two solvers that repaint areas of different size, so the lookup by
  // rect reveals which entry it found.
  eraser.setRegions(
      {EraseRegion{box, EraseSolver::Smooth}, EraseRegion{box, EraseSolver::Texture}});
  QCOMPARE(eraser.repaintedRect(box), eraser.repaintedRect(0));
  QVERIFY(eraser.repaintedRect(0) != eraser.repaintedRect(1));
  QVERIFY(eraser.repaintedRect(QRect(1, 2, 3, 4)).isEmpty());
  // Indexes past the end or below zero answer with an empty rect.
  QVERIFY(eraser.repaintedRect(2).isEmpty());
  QVERIFY(eraser.repaintedRect(-1).isEmpty());
}

void TestSmartEraser::texturePathRepaintsGrownBox()
{
  const QImage page = pageWithObject();
  SmartEraser eraser(page);
  const QList<EraseRegion> regions{
      EraseRegion{QRect(100, 80, 30, 20), EraseSolver::Texture},  // pad clamps up to 24
      EraseRegion{QRect(50, 60, 100, 60), EraseSolver::Texture},  // pad 50
      EraseRegion{QRect(10, 10, 20, 20), EraseSolver::Texture}};  // clipped at the corner
  eraser.setRegions(regions);
  // The rect grows by its pad on all sides and is then clipped to the 240 x 200 page. Here 100 -
  // 24 = 76, 80 - 24 = 56, 30 + 48 = 78 and 20 + 48 = 68. The third box would start at -14 and
  // ends at 54 after clipping.
  QCOMPARE(eraser.repaintedRect(0), QRect(76, 56, 78, 68));
  QCOMPARE(eraser.repaintedRect(1), QRect(0, 10, 200, 160));
  QCOMPARE(eraser.repaintedRect(2), QRect(0, 0, 54, 54));
}

void TestSmartEraser::uniformPictureStatistics()
{
  QImage page(160, 160, QImage::Format_ARGB32);
  page.fill(QColor(90, 120, 30));
  SmartEraser eraser(page);
  eraser.setRegions({EraseRegion{QRect(50, 50, 40, 40), EraseSolver::Auto}});
  const RegionMaskStats stats = eraser.stats().first();
  QCOMPARE(stats.ringSpread, 0.0);
  QCOMPARE(stats.threshold, 12);
  QCOMPARE(stats.foregroundPixels, 0);
  // With no foreground pixel found, the box is masked as a whole, and the fill must then reproduce
  // the flat colour exactly.
  QVERIFY(stats.wholeBox);
  QVERIFY(!stats.textured);
  QCOMPARE(eraser.result(), page);
}

void TestSmartEraser::devicePixelRatioIsKept()
{
  QImage page = pageWithObject();
  page.setDevicePixelRatio(2.0);
  SmartEraser eraser(page);
  QCOMPARE(eraser.devicePixelRatio(), 2.0);
  eraser.setRegions({EraseRegion{QRect(50, 60, 100, 60), EraseSolver::Auto}});
  QCOMPARE(eraser.result().devicePixelRatio(), 2.0);

  QImage premultiplied = pageWithObject().convertToFormat(QImage::Format_RGB32);
  // A ratio of zero is unusable for scaling, so the eraser must report 1.0 instead.
  premultiplied.setDevicePixelRatio(0.0);
  SmartEraser other(premultiplied);
  QCOMPARE(other.devicePixelRatio(), 1.0);
  QCOMPARE(other.source().format(), QImage::Format_ARGB32);
}

void TestSmartEraser::laterBoxWinsWhereBoxesOverlap()
{
  // Two boxes over one object: each box is computed from the original picture, so the second
  // box alone decides the pixels of the overlap.
  const QImage page = pageWithObject();
  const QRect first(50, 60, 100, 60);
  // The second box lies wholly inside the first and on top of the object. Computed from the first
  // box's output it would start from an already erased page, and the crops could differ.
  const QRect second(80, 80, 40, 30);
  SmartEraser both(page);
  both.setRegions(
      {EraseRegion{first, EraseSolver::Smooth}, EraseRegion{second, EraseSolver::Smooth}});
  SmartEraser alone(page);
  alone.setRegions({EraseRegion{second, EraseSolver::Smooth}});
  QCOMPARE(both.result().copy(second), alone.result().copy(second));
}

void TestSmartEraser::regionsOfAnotherRecordType()
{
  // setRegions also accepts a list of another record type with a rect and a plain int solver; the
  // value 2 must arrive as Texture.
  struct ForeignRegion {
    QRect rect;
    int solver = 0;
  };
  const QImage page = pageWithObject();
  SmartEraser eraser(page);
  eraser.setRegions(QList<ForeignRegion>{ForeignRegion{QRect(50, 60, 100, 60), 2}});
  QCOMPARE(eraser.regions().size(), 1);
  QCOMPARE(eraser.regions().first().solver, EraseSolver::Texture);
}

void TestSmartEraser::changedListMatchesFreshEraser_data()
{
  QTest::addColumn<QList<EraseRegion>>("before");
  QTest::addColumn<QList<EraseRegion>>("after");
  const EraseRegion object{QRect(50, 60, 100, 60), EraseSolver::Auto};
  // This box starts at x = 150, just right of the object box, so the two never overlap and the old
  // place must be restored from the original picture.
  const EraseRegion moved{QRect(150, 20, 60, 50), EraseSolver::Auto};
  const EraseRegion textured{QRect(50, 60, 100, 60), EraseSolver::Texture};
  QTest::newRow("box moved away restores its old place")
      << QList<EraseRegion>{object} << QList<EraseRegion>{moved};
  QTest::newRow("all boxes removed") << QList<EraseRegion>{object, moved} << QList<EraseRegion>{};
  QTest::newRow("solver changed") << QList<EraseRegion>{object} << QList<EraseRegion>{textured};
  QTest::newRow("box added") << QList<EraseRegion>{moved} << QList<EraseRegion>{moved, object};
}

void TestSmartEraser::changedListMatchesFreshEraser()
{
  QFETCH(QList<EraseRegion>, before);
  QFETCH(QList<EraseRegion>, after);
  const QImage page = pageWithObject();
  SmartEraser edited(page);
  edited.setRegions(before);
  // QImage shares its pixels between copies until one is written, so setRegions must detach before
  // it paints or this copy would change too.
  const QImage earlier = edited.result();  // a caller keeping the old result
  edited.setRegions(after);
  SmartEraser fresh(page);
  fresh.setRegions(after);
  QCOMPARE(edited.result(), fresh.result());
  QCOMPARE(edited.repainted(), fresh.repainted());
  // The copy a caller kept is not changed behind its back.
  SmartEraser reference(page);
  reference.setRegions(before);
  QCOMPARE(earlier, reference.result());
}

// Without a GUI application the tests need no display. Painting shapes on a QImage works this way,
// but drawing text would need QGuiApplication.
QTEST_GUILESS_MAIN(TestSmartEraser)
#include "tst_smarteraser.moc"

// A smart erase that runs out of memory: allocations are made to fail for real (the program's
// operator new refuses large blocks while armed). A box that cannot be computed must leave its
// pixels as they were and report nothing repainted, and the other boxes must still be erased.

#include "imaging/regionmask.h"
#include "imaging/smarteraser.h"
#include "imaging/subjectmask.h"
#include "testkit/refusedallocations.h"
#include "testkit/wovenpattern.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <new>

using dravik::testkit::RefuseLargeAllocations;

using namespace dravik::erase;

namespace {

// A woven, noisy pattern, so that boxes on it are filled from texture, with dark objects in the
// two boxes the tests erase.
QImage texturedPicture()
{
  QImage image = dravik::testkit::wovenPattern(QSize(1200, 640), 777, QImage::Format_ARGB32);
  QPainter painter(&image);
  for (const QRect& object : {QRect(160, 150, 200, 120), QRect(1105, 555, 30, 20)})
    painter.fillRect(object, QColor(20, 30, 160));
  return image;
}

const QRect kLargeBox(60, 60, 400, 300);
const QRect kSmallBox(1100, 550, 40, 30);
// Above every block the large box needs before its texture fill (its 620 x 520 colour buffer
// is 967,200 bytes), below the per-pixel tables of the fill itself (about 1.29 MB).
constexpr std::size_t kLimit = 1100 * 1000;

}  // namespace

class TestSmartEraseMemory : public QObject {
  Q_OBJECT

 private slots:
  void limitLetsStagesBeforeTextureFillThrough();
  void failedTextureBoxLeavesPixelsAndReportsNothing();
  void failedBoxIsRecomputedOnceMemoryReturns();
};

// Without this the failure test below could pass for a box that failed before the texture fill.
void TestSmartEraseMemory::limitLetsStagesBeforeTextureFillThrough()
{
  const SmartEraser holder(texturedPicture());
  const QImage& source = holder.source();
  RefuseLargeAllocations refuse(kLimit);
  try {
    const QRect search = searchRect(kLargeBox) & source.rect();
    const PixelBuffer buffer = toPixelBuffer(source, search);
    RegionMaskStats record;
    PixelBuffer background;
    buildRegionMask(buffer, kLargeBox.translated(-search.topLeft()), &record, &background,
                    nullptr);
    const QRect texture = kLargeBox.adjusted(-160, -160, 160, 160) & source.rect();
    const PixelBuffer around = toPixelBuffer(source, texture);
    SubjectMaskStats subject;
    Mask mask = buildSubjectMask(around, kLargeBox.translated(-texture.topLeft()), &subject);
    if (subject.ok) mask.dilate(std::max(4, 2 * subject.cellSize));
    PixelBuffer copy = around;
    QVERIFY(!copy.isEmpty());
  } catch (const std::bad_alloc&) {
    QFAIL("a stage before the texture fill was refused; the limit no longer targets the fill");
  }
}

void TestSmartEraseMemory::failedTextureBoxLeavesPixelsAndReportsNothing()
{
  const QImage picture = texturedPicture();
  SmartEraser eraser(picture);
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ran out of memory"));
  {
    RefuseLargeAllocations refuse(kLimit);
    eraser.setRegions(
        QList<EraseRegion>{{kLargeBox, EraseSolver::Texture}, {kSmallBox, EraseSolver::Texture}});
  }
  QCOMPARE(eraser.regions().size(), 2);
  QCOMPARE(eraser.repainted().size(), 2);
  QCOMPARE(eraser.stats().size(), 2);
  QCOMPARE(eraser.repaintedRect(kLargeBox), QRect());
  QVERIFY(!eraser.stats().at(0).textured);
  // Everything outside the small box's rect is the original picture, the large box included.
  const QRect small = eraser.repaintedRect(kSmallBox);
  QVERIFY(!small.isEmpty());
  QVERIFY(!small.intersects(kLargeBox.adjusted(-160, -160, 160, 160)));
  const QImage& result = eraser.result();
  QCOMPARE(result.size(), picture.size());
  int changedOutside = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (!small.contains(x, y) && result.pixel(x, y) != picture.pixel(x, y)) ++changedOutside;
  QCOMPARE(changedOutside, 0);
  // The small box was still erased.
  QVERIFY(eraser.stats().at(1).textured);
  QVERIFY(result.pixel(1110, 560) != picture.pixel(1110, 560));
}

void TestSmartEraseMemory::failedBoxIsRecomputedOnceMemoryReturns()
{
  const QImage picture = texturedPicture();
  SmartEraser eraser(picture);
  {
    RefuseLargeAllocations refuse(kLimit);
    eraser.setRegions(QList<EraseRegion>{{kLargeBox, EraseSolver::Texture}});
  }
  QCOMPARE(eraser.repaintedRect(0), QRect());
  QCOMPARE(eraser.result(), picture.convertToFormat(QImage::Format_ARGB32));
  // Any change of the list recomputes every box; with memory back the box is erased.
  eraser.setRegions(
      QList<EraseRegion>{{kLargeBox, EraseSolver::Texture}, {QRect(), EraseSolver::Auto}});
  QVERIFY(!eraser.repaintedRect(0).isEmpty());
  QVERIFY(eraser.stats().at(0).textured);
  QVERIFY(eraser.result().pixel(200, 200) != picture.pixel(200, 200));
}

QTEST_GUILESS_MAIN(TestSmartEraseMemory)
#include "tst_smarterasememory.moc"

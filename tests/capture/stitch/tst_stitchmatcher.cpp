// The pieces under the stitcher: grey signature and canvas, the matcher's runs and scroll-back
// trim, and the composition of colour strips.

#include "capture/stitch/composestrips.h"
#include "capture/stitch/framesignature.h"
#include "capture/stitch/offsetsearch.h"
#include "capture/stitch/stitchcanvas.h"
#include "capture/stitch/stitchmatcher.h"
#include "capture/stitch/subrowfit.h"
#include "syntheticpage.h"

#include <QRandomGenerator>
#include <QtTest>

#include <map>
#include <vector>

using namespace dravik;
using namespace dravik::testing;

namespace {

// An RGBA8888 frame with packed rows.
QImage rgba(const QImage& image)
{
  return image.convertToFormat(QImage::Format_RGBA8888);
}

// Pixels of every value in every channel, different in each row.
QImage noise(int width, int height, quint32 seed)
{
  QImage image(width, height, QImage::Format_RGBA8888);
  QRandomGenerator rng(seed);
  for (int y = 0; y < height; ++y) {
    uchar* line = image.scanLine(y);
    for (int x = 0; x < width * 4; ++x) line[x] = uchar(rng.bounded(256));
  }
  return image;
}

std::vector<uchar> stripOf(int rows, int width, int firstValue)
{
  std::vector<uchar> s(size_t(rows) * size_t(width) * 4);
  for (int r = 0; r < rows; ++r)
    for (int x = 0; x < width * 4; ++x)
      s[size_t(r) * size_t(width) * 4 + size_t(x)] = uchar((firstValue + r) & 0xff);
  return s;
}

}  // namespace

class TestStitchMatcher : public QObject {
  Q_OBJECT

 private slots:
  void signatureCells_data();
  void signatureCells();
  void signatureIsTheRoundedMeanGrey_data();
  void signatureIsTheRoundedMeanGrey();
  void canvasGrowsWithoutMovingRows();
  void rowPrintsTellEveryCell();
  void canvasRowPrintsAndReadingsFollowItsRows();
  void matcherRunsAndTrim();
  void rejectedFramesWidenTheSearch();
  void readingBetweenRows_data();
  void readingBetweenRows();
  void copyRegionRowsSwapsRedAndBlue();
  void composeCopiesResamplesAndFills();
  void stripInPiecesComposesAsWhole_data();
  void stripInPiecesComposesAsWhole();
};

void TestStitchMatcher::signatureCells_data()
{
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("cellWidth");
  QTest::addColumn<int>("cols");
  QTest::newRow("480 pixels, one per cell") << 480 << 1 << 480;
  QTest::newRow("481 pixels, last cell single") << 481 << 2 << 241;
  QTest::newRow("1000 pixels") << 1000 << 3 << 334;
}

void TestStitchMatcher::signatureCells()
{
  QFETCH(int, width);
  QFETCH(int, cellWidth);
  QFETCH(int, cols);
  QImage image(width, 3, QImage::Format_RGBA8888);
  image.fill(QColor(200, 100, 50));
  FrameSignature sig;
  buildFrameSignature(image.constBits(), width, 0, 0, width, 3, sig);
  QCOMPARE(sig.cellWidth, cellWidth);
  QCOMPARE(sig.cols, cols);
  QCOMPARE(int(sig.grey(1, cols - 1)), (77 * 200 + 150 * 100 + 29 * 50 + 128) / 256);
  QCOMPARE(sig.rowActivity, std::vector<uint32_t>(3, 0));
  QCOMPARE(sig.activityPrefix, std::vector<uint64_t>(4, 0));

  buildFrameSignature(nullptr, width, 0, 0, width, 3, sig);
  QCOMPARE(sig.rows, 0);
  QVERIFY(sig.luma.empty());
}

void TestStitchMatcher::signatureIsTheRoundedMeanGrey_data()
{
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("cellWidth");
  // Regions that start and end between groups of four pixels, and every cell width up to 9.
  QTest::newRow("one pixel per cell") << 3 << 37 << 1;
  QTest::newRow("two per cell, last cell single") << 1 << 481 << 2;
  QTest::newRow("three per cell") << 2 << 1000 << 3;
  QTest::newRow("four per cell") << 5 << 1917 << 4;
  QTest::newRow("five per cell") << 0 << 2399 << 5;
  QTest::newRow("six per cell") << 7 << 2879 << 6;
  QTest::newRow("seven per cell") << 1 << 3359 << 7;
  QTest::newRow("eight per cell") << 0 << 3840 << 8;
  QTest::newRow("nine per cell") << 3 << 4001 << 9;
}

void TestStitchMatcher::signatureIsTheRoundedMeanGrey()
{
  QFETCH(int, x);
  QFETCH(int, width);
  QFETCH(int, cellWidth);
  const int frameWidth = x + width + 3;
  const QImage image = noise(frameWidth, 6, quint32(width));
  FrameSignature sig;
  buildFrameSignature(image.constBits(), frameWidth, x, 1, width, 4, sig);
  QCOMPARE(sig.cellWidth, cellWidth);
  QCOMPARE(sig.rows, 4);
  for (int r = 0; r < 4; ++r) {
    const uchar* line = image.constScanLine(r + 1);
    for (int c = 0; c < sig.cols; ++c) {
      quint64 red = 0, green = 0, blue = 0;
      const int end = std::min((c + 1) * cellWidth, width);
      for (int px = c * cellWidth; px < end; ++px) {
        red += line[(x + px) * 4];
        green += line[(x + px) * 4 + 1];
        blue += line[(x + px) * 4 + 2];
      }
      const quint64 n = quint64(end - c * cellWidth);
      const quint64 grey = (77 * red + 150 * green + 29 * blue + 128 * n) / (256 * n);
      QCOMPARE(quint64(sig.grey(r, c)), grey);
    }
  }
  for (int r = 1; r < 4; ++r) {
    uint32_t change = 0;
    for (int c = 0; c < sig.cols; ++c)
      change += uint32_t(std::abs(sig.grey(r, c) - sig.grey(r - 1, c)));
    QCOMPARE(sig.rowActivity[size_t(r)], change);
  }
  QCOMPARE(sig.rowActivity[0], sig.rowActivity[1]);
}

void TestStitchMatcher::canvasGrowsWithoutMovingRows()
{
  std::vector<uchar> rows(100 * 4);
  for (int r = 0; r < 100; ++r)
    for (int c = 0; c < 4; ++c) rows[size_t(r * 4 + c)] = uchar(r);
  StitchCanvas canvas;
  canvas.assign(rows.data(), 4, 100);
  QCOMPARE(canvas.origin, -2048);
  QCOMPARE(canvas.capacity, 4196);
  QVERIFY(canvas.allKnown(0, 100));
  QVERIFY(!canvas.allKnown(-1, 10));
  QVERIFY(!canvas.allKnown(90, 101));
  QVERIFY(canvas.allKnown(5, 5));

  QVERIFY(canvas.isConsistent());
  QVERIFY(canvas.ensureRange(-3000, 100));
  QVERIFY(canvas.isConsistent());
  QCOMPARE(canvas.top, -3000);
  QVERIFY(!canvas.isKnown(-1));
  QVERIFY(canvas.allKnown(0, 100));
  QCOMPARE(int(canvas.rowCells(77)[2]), 77);

  QVERIFY(canvas.ensureRange(0, 5000));
  QVERIFY(canvas.isConsistent());
  QVERIFY(!canvas.isKnown(4999));
  QCOMPARE(int(canvas.rowCells(99)[0]), 99);

  // Rows written below the end are refused: the caller grows the canvas first.
  canvas.writeRows(rows.data(), 0, 10, 4995);
  QVERIFY(!canvas.isKnown(4995));
  canvas.writeRows(rows.data(), 0, 10, 4990);
  QVERIFY(canvas.allKnown(4990, 5000));

  canvas.truncate(50);
  QCOMPARE(canvas.top + canvas.rows, 50);
  canvas.truncate(200);
  QCOMPARE(canvas.top + canvas.rows, 50);
  canvas.truncate(-5000);
  QCOMPARE(canvas.rows, 0);
  QVERIFY(canvas.isConsistent());
}

void TestStitchMatcher::rowPrintsTellEveryCell()
{
  // Widths around the 8- and 32-cell blocks the print reads at once, and the widest signature.
  for (const int width : {1, 7, 8, 9, 31, 32, 33, 63, 479, 480}) {
    std::vector<uint8_t> row(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) row[size_t(x)] = uint8_t(x * 37 + 11);
    const uint64_t print = cellsPrint(row.data(), width);
    QVERIFY(print != 0);
    for (int x = 0; x < width; ++x) {
      for (const int change : {1, 128}) {
        std::vector<uint8_t> other = row;
        other[size_t(x)] = uint8_t(other[size_t(x)] + change);
        QVERIFY2(cellsPrint(other.data(), width) != print,
                 qPrintable(QStringLiteral("width %1, cell %2").arg(width).arg(x)));
      }
    }
    // A row one cell shorter with the same cells is another row.
    if (width > 1) QVERIFY(cellsPrint(row.data(), width - 1) != print);
  }
}

void TestStitchMatcher::canvasRowPrintsAndReadingsFollowItsRows()
{
  // Every way the canvas changes, in random order, each row's kept print asked for after every
  // change: it must be the print of the row's cells as they are now, and the flag its cells
  // were written with must be the last writer's, whatever flags were marked since.
  for (const int stride : {5, 37, 480}) {
    QRandomGenerator rng(static_cast<quint32>(stride));
    std::vector<uint8_t> source(size_t(200) * size_t(stride));
    auto refill = [&]() {
      for (uint8_t& cell : source) cell = uint8_t(rng.bounded(4));
    };
    refill();
    StitchCanvas canvas;
    canvas.assign(source.data(), stride, 120);
    std::map<int, int> written;
    for (int c = 0; c < 120; ++c) written[c] = 1;
    for (int step = 0; step < 300; ++step) {
      const int op = int(rng.bounded(7));
      const int row = canvas.top + int(rng.bounded(canvas.rows + 1));
      const int count = 1 + int(rng.bounded(60));
      if (op == 0) {
        canvas.ensureRange(canvas.top - count, canvas.end());
      } else if (op == 1) {
        canvas.ensureRange(canvas.top, canvas.end() + count);
      } else if (op == 2 || op == 3) {
        refill();
        const int dest = std::min(row, canvas.end() - 1);
        const int rows = std::min(count, canvas.end() - dest);
        const int flag = 1 + int(rng.bounded(3));
        canvas.writeRows(source.data(), 0, rows, dest, uint8_t(flag));
        for (int c = dest; c < dest + rows; ++c) written[c] = flag;
      } else if (op == 4) {
        const int end = std::max(row, canvas.top + 1);
        canvas.truncate(end);
        written.erase(written.lower_bound(end), written.end());
      } else if (op == 5) {
        const std::vector<uint8_t> flags = canvas.setAside(row);
        canvas.putBack(flags);
      } else {
        canvas.markRows(row, row + count, uint8_t(1 + rng.bounded(3)));
      }
      QVERIFY(canvas.isConsistent());
      for (int c = canvas.top; c < canvas.end(); ++c) {
        const QString where = QStringLiteral("stride %1, step %2 (change %3), row %4")
                                  .arg(stride)
                                  .arg(step)
                                  .arg(op)
                                  .arg(c);
        QVERIFY2(canvas.rowPrint(c) == cellsPrint(canvas.rowCells(c), stride), qPrintable(where));
        const auto it = written.find(c);
        QVERIFY2(canvas.isKnown(c) == (it != written.end()), qPrintable(where));
        QVERIFY2(int(canvas.cellsFlag(c)) == (it != written.end() ? it->second : 0),
                 qPrintable(where));
      }
    }
  }
}

void TestStitchMatcher::matcherRunsAndTrim()
{
  PageOptions options;
  options.width = 400;
  const QImage page = makePage(options);
  FrameLayout layout;
  layout.viewportHeight = 800;
  auto frame = [&](int y) { return rgba(makeFrame(page, layout, 1500 + y, 0)); };

  StitchMatcher m;
  FrameMatch out;
  m.matchFrame(out, frame(0).constBits());
  QCOMPARE(out.status, -1);
  QCOMPARE(out.canvasRows, 0);

  const QImage first = frame(0);
  QCOMPARE(m.begin(first.constBits(), 400, 800, 0, 0, 400, 800), 800);

  m.matchFrame(out, first.constBits());
  QCOMPARE(out.status, 0);
  QCOMPARE(out.offset, 0);
  QVERIFY(out.runs.empty());

  m.matchFrame(out, frame(300).constBits());
  QCOMPARE(out.status, 1);
  QCOMPARE(out.runs.size(), size_t(1));
  QCOMPARE(out.runs[0].srcRow, 500);
  QCOMPARE(out.runs[0].rows, 300);
  QCOMPARE(out.runs[0].destRow, 800);
  QCOMPARE(out.canvasRows, 1100);

  // Back up past the first frame: rows above it are added, and the second frame in a row
  // that ends above the canvas end takes back what was scrolled down to, but never the first
  // frame's own rows.
  m.matchFrame(out, frame(-200).constBits());
  QCOMPARE(out.offset, -200);
  QCOMPARE(out.runs.size(), size_t(1));
  QCOMPARE(out.runs[0].destRow, -200);
  QCOMPARE(out.runs[0].rows, 200);
  QCOMPARE(out.trimmedRows, 0);
  QCOMPARE(out.canvasTop, -200);
  m.matchFrame(out, frame(-400).constBits());
  QCOMPARE(out.offset, -400);
  QCOMPARE(out.trimmedRows, 1100 - 800);
  QCOMPARE(out.canvasTop, -400);
  QCOMPARE(out.canvasTop + out.canvasRows, 800);
  m.matchFrame(out, frame(-600).constBits());
  QCOMPARE(out.trimmedRows, 0);
  QCOMPARE(out.canvasTop + out.canvasRows, 800);
  QVERIFY(m.canvas.isConsistent());
}

void TestStitchMatcher::rejectedFramesWidenTheSearch()
{
  PageOptions options;
  options.width = 300;
  const QImage page = makePage(options);
  FrameLayout layout;
  const QImage first = rgba(makeFrame(page, layout, 0, 0));
  StitchMatcher m;
  m.begin(first.constBits(), 300, 480, 0, 0, 300, 480);
  QImage flat(300, 480, QImage::Format_RGBA8888);
  flat.fill(Qt::white);
  QList<int> failures;
  for (int i = 0; i < 5; ++i) {
    FrameMatch out;
    m.matchFrame(out, flat.constBits());
    QCOMPARE(out.status, -1);
    failures << m.failureCount;
  }
  QCOMPARE(failures, (QList<int>{1, 2, 3, 3, 3}));

  // Frames shorter than 192 rows are never searched.
  OffsetSearch search;
  FrameSignature sig;
  buildFrameSignature(first.constBits(), 300, 0, 0, 300, 191, sig);
  QVERIFY(!search.findOffset(sig, m.canvas, 0, 0).found);
  buildFrameSignature(first.constBits(), 300, 0, 0, 300, 192, sig);
  StitchCanvas canvas;
  canvas.assign(sig.luma.data(), sig.cols, sig.rows);
  const OffsetEstimate same = search.findOffset(sig, canvas, 0, 0);
  QVERIFY(same.found);
  QCOMPARE(same.offset, 0);
  QCOMPARE(same.score, 0.0);
}

void TestStitchMatcher::copyRegionRowsSwapsRedAndBlue()
{
  QImage frame(4, 20, QImage::Format_RGBA8888);
  frame.fill(QColor(255, 0, 0));
  StitchMatcher m;
  QCOMPARE(m.begin(frame.constBits(), 4, 20, 1, 2, 2, 16), 16);
  uchar out[2 * 4] = {};
  m.copyRegionRows(frame.constBits(), 0, 1, out);
  QCOMPARE(QByteArray(reinterpret_cast<const char*>(out), 4), QByteArray("\x00\x00\xff\xff", 4));

  // Every pixel of a region that starts and ends between groups of four.
  const QImage pixels = noise(41, 20, 7);
  QCOMPARE(m.begin(pixels.constBits(), 41, 20, 3, 2, 37, 17), 17);
  std::vector<uchar> rows(size_t(37) * 4 * 5);
  m.copyRegionRows(pixels.constBits(), 4, 5, rows.data());
  for (int r = 0; r < 5; ++r) {
    for (int px = 0; px < 37; ++px) {
      const uchar* in = pixels.constScanLine(2 + 4 + r) + (3 + px) * 4;
      const uchar* o = rows.data() + (size_t(r) * 37 + size_t(px)) * 4;
      QVERIFY(o[0] == in[2] && o[1] == in[1] && o[2] == in[0] && o[3] == in[3]);
    }
  }
}

void TestStitchMatcher::composeCopiesResamplesAndFills()
{
  const int width = 2;
  std::vector<uchar> out(30 * width * 4, 0);
  int filled = -1;

  // Two strips with a gap: the gap repeats the row above it.
  const std::vector<uchar> a = stripOf(10, width, 10), b = stripOf(10, width, 100);
  const uchar* pixels[] = {a.data(), b.data()};
  int dest[] = {0, 20}, rows[] = {10, 10};
  double sub[] = {0.0, 0.0};
  QCOMPARE(composeStrips(pixels, dest, rows, sub, 2, 0, 30, width, out.data(), true, &filled), 20);
  QCOMPARE(filled, 10);
  QCOMPARE(int(out[size_t(15 * width * 4)]), 19);
  QCOMPARE(int(out[size_t(20 * width * 4)]), 100);

  // A later strip wins where two overlap; a strip above the top is skipped; one reaching
  // below the image is cut.
  const uchar* three[] = {a.data(), b.data(), a.data()};
  int dest3[] = {0, 5, -3}, rows3[] = {10, 10, 10};
  std::fill(out.begin(), out.end(), 0);
  QCOMPARE(composeStrips(three, dest3, rows3, nullptr, 3, 0, 12, width, out.data(), true, &filled),
           17);
  QCOMPARE(int(out[size_t(5 * width * 4)]), 100);
  QCOMPARE(int(out[size_t(11 * width * 4)]), 106);

  // Shifts below 0.05 are copied; larger ones are resampled between rows.
  for (double shift : {0.04, -0.04, 0.5}) {
    std::fill(out.begin(), out.end(), 0);
    double s1[] = {shift};
    composeStrips(pixels, dest, rows, s1, 1, 0, 10, width, out.data(), true, &filled);
    const int expected = shift == 0.5 ? 15 : 14;  // row 4 of 10...19, half a row further
    QCOMPARE(int(out[size_t(4 * width * 4)]), expected);
    QCOMPARE(int(out[size_t(4 * width * 4 + 3)]), 14);  // alpha is copied, not blended
  }

  // A gap at the very top takes the first written row; a single uncovered row stays zero.
  std::fill(out.begin(), out.end(), 0);
  int dest1[] = {1};
  int rows9[] = {9};
  composeStrips(pixels, dest1, rows9, nullptr, 1, 0, 10, width, out.data(), false, &filled);
  QCOMPARE(filled, 1);
  QCOMPARE(int(out[0]), 10);
  std::fill(out.begin(), out.end(), 0);
  QCOMPARE(composeStrips(pixels, dest, rows, nullptr, 0, 0, 1, width, out.data(), false, &filled),
           0);
  QCOMPARE(filled, 0);
  QCOMPARE(int(out[0]), 0);
  QCOMPARE(composeStrips(pixels, dest, rows, nullptr, 1, 0, 10, 0, out.data(), false, &filled), 0);
}

void TestStitchMatcher::stripInPiecesComposesAsWhole_data()
{
  QTest::addColumn<double>("shift");
  QTest::addColumn<int>("cut");
  for (double shift : {0.25, -0.25, 0.5, -0.4375})
    for (int cut : {1, 2, 9, 19})
      QTest::newRow(qPrintable(QStringLiteral("shift %1, cut after %2").arg(shift).arg(cut)))
          << shift << cut;
}

// The rows of a frame read between rows, kept as two strips (the new rows of one frame, or rows
// taken again): each end is resampled from the frame's own neighbouring rows, as if whole.
void TestStitchMatcher::stripInPiecesComposesAsWhole()
{
  QFETCH(double, shift);
  QFETCH(int, cut);
  const int width = 3, shown = 20, reach = 2;
  const size_t rowBytes = size_t(width) * 4;
  std::vector<uchar> frame(size_t(shown + 2 * reach) * rowBytes);
  QRandomGenerator rng(7);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = uchar(i % 4 == 3 ? 255 : rng.bounded(256));
  const uchar* first = frame.data() + size_t(reach) * rowBytes;

  std::vector<uchar> whole(size_t(shown) * rowBytes), pieces(whole.size());
  const StripSpan one{first, 0, shown, shift, reach, reach};
  int filled = 0;
  QCOMPARE(composeStripSpans(&one, 1, 0, shown, width, whole.data(), true, &filled), shown);
  const StripSpan two[] = {
      {first, 0, cut, shift, reach, reach},
      {first + size_t(cut) * rowBytes, cut, shown - cut, shift, reach, reach}};
  QCOMPARE(composeStripSpans(two, 2, 0, shown, width, pieces.data(), true, &filled), shown);
  QCOMPARE(filled, 0);
  QVERIFY(whole == pieces);
}

void TestStitchMatcher::readingBetweenRows_data()
{
  QTest::addColumn<double>("scroll");
  QTest::addColumn<bool>("samePage");
  QTest::newRow("37.5 rows on") << 37.5 << true;
  QTest::newRow("118.75 rows on") << 118.75 << true;
  QTest::newRow("a quarter row back") << -0.25 << true;
  QTest::newRow("whole rows") << 160.0 << true;
  QTest::newRow("another page") << 60.25 << false;
}

// A view filtered down at another phase of the page than the canvas: placed to within a third
// of a row where it is (resampling a filtered view cannot restore the filter's phase exactly,
// and the least residual lies up to a quarter row off), and a view of another page nowhere.
void TestStitchMatcher::readingBetweenRows()
{
  QFETCH(double, scroll);
  QFETCH(bool, samePage);
  const QImage fine = makeFinePage(640, 4 * 1200, 21);
  const QImage other = makeFinePage(640, 4 * 1200, 22);
  FrameSignature first, frame;
  const QImage canvasView = rgba(boxFilteredView(fine, 0, 480));
  buildFrameSignature(canvasView.constBits(), 640, 0, 0, 640, 480, first);
  StitchCanvas canvas;
  canvas.assign(first.luma.data(), first.cols, first.rows);
  const QImage view = rgba(boxFilteredView(samePage ? fine : other, 20 + scroll, 480));
  buildFrameSignature(view.constBits(), 640, 0, 0, 640, 480, frame);
  SubRowFit fit;
  const OffsetEstimate e = fit.fit(frame, canvas, 0, {});
  if (!samePage) {
    QVERIFY2(!e.found, qPrintable(QString::number(e.offset - e.subRow)));
    return;
  }
  QVERIFY2(e.found,
           qPrintable(QStringLiteral("residual %1 over %2").arg(fit.residual).arg(fit.tolerance)));
  QVERIFY2(std::fabs(e.offset - e.subRow - (20 + scroll)) <= 0.3,
           qPrintable(QString::number(e.offset - e.subRow)));
}

QTEST_GUILESS_MAIN(TestStitchMatcher)
#include "tst_stitchmatcher.moc"

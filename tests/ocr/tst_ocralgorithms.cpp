#include <QtTest>

#include "ocr/ocrdictionary.h"
#include "ocr/ocrengine.h"
#include "ocr/ocrresult.h"
#include "ocr/rowpieces.h"
#include "ocr/runmemory.h"
#include "ocr/textdetection.h"
#include "ocr/textrecognition.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include <sched.h>

using namespace dravik::ocr;

// The pure parts of text recognition: dictionary parsing, the detection post-processing on
// hand-made probability maps, CTC decoding and the geometry of crops and long-line windows.
class TstOcrAlgorithms : public QObject {
  Q_OBJECT

  // A probability map of the given input size, zero everywhere.
  struct Map {
    int w, h;
    std::vector<float> p;
    Map(int w_, int h_) : w(w_), h(h_), p(size_t(w_) * size_t(h_), 0.0f) {}
    void fill(int x, int y, int rw, int rh, float v)
    {
      for (int r = y; r < y + rh; ++r)
        for (int c = x; c < x + rw; ++c) p[size_t(r) * size_t(w) + size_t(c)] = v;
    }
    QList<TextBox> boxes(int* accepted = nullptr) const
    {
      int a = 0;
      const QList<TextBox> b = boxesFromProbabilityMap(p.data(), w, QSize(w, h), QSize(w, h), &a);
      if (accepted) *accepted = a;
      return b;
    }
  };

 private Q_SLOTS:
  void intraOpThreadsFollowTheAffinityMask()
  {
    cpu_set_t all;
    QCOMPARE(sched_getaffinity(0, sizeof all, &all), 0);
    const int allowed = CPU_COUNT(&all);
    QCOMPARE(OcrEngine::intraOpThreads(), std::min(4, allowed));

    // Pinned to one core, as `taskset -c N` or a one-CPU container does.
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
    const int pinned = OcrEngine::intraOpThreads();
    QCOMPARE(sched_setaffinity(0, sizeof all, &all), 0);
    QCOMPARE(pinned, 1);
  }

  // Pieces of one terminal row that detection split at a run of spaces: joined with one space
  // per empty cell only when they stand on one row and one grid.
  void rowPiecesOnOneGridAreJoined_data()
  {
    QTest::addColumn<QList<OcrLine>>("pieces");
    QTest::addColumn<QStringList>("texts");
    // A 9-pixel grid; "staff" ends in the cell centred at 100.
    const auto piece = [](const QRect& box, const QString& text, double pitch, double first) {
      OcrLine line{box, 0.9f, text};
      line.cellPitch = pitch;
      line.firstCellX = first;
      line.lastCellX = first + pitch * (text.size() - 1);
      return line;
    };
    const OcrLine staff = piece(QRect(10, 100, 96, 14), "alice staff", 9.0, 10.0);
    QTest::newRow("two empty cells")
        << QList<OcrLine>{staff, piece(QRect(124, 101, 40, 13), "4096", 9.0, 127.0)}
        << QStringList{"alice staff  4096"};
    // Each piece's grid drifts a little over its length: a third of a cell off still joins.
    QTest::newRow("three empty cells, ends a third off")
        << QList<OcrLine>{staff, piece(QRect(133, 100, 30, 14), "731", 8.9, 139.0)}
        << QStringList{"alice staff   731"};
    QTest::newRow("three pieces in a row")
        << QList<OcrLine>{staff, piece(QRect(124, 101, 40, 13), "4096", 9.0, 127.0),
                          piece(QRect(178, 100, 30, 14), "Mar", 9.0, 181.0)}
        << QStringList{"alice staff  4096  Mar"};
    // Boxes that overlap give the cells they share to both pieces.
    QTest::newRow("overlapping pieces read alike")
        << QList<OcrLine>{piece(QRect(10, 100, 100, 14), "drwxr-xr-x  2", 9.0, 10.0),
                          piece(QRect(100, 100, 60, 14), "2 alice", 9.0, 118.0)}
        << QStringList{"drwxr-xr-x  2 alice"};
    QTest::newRow("overlapping pieces read apart")
        << QList<OcrLine>{piece(QRect(10, 100, 100, 14), "drwxr-xr-x  2", 9.0, 10.0),
                          piece(QRect(100, 100, 60, 14), "Z alice", 9.0, 118.0)}
        << QStringList{"drwxr-xr-x  2", "Z alice"};
    QTest::newRow("touching cells")
        << QList<OcrLine>{staff, piece(QRect(106, 100, 40, 14), "ers", 9.0, 109.0)}
        << QStringList{"alice staffers"};
    QTest::newRow("half a cell off: another grid")
        << QList<OcrLine>{staff, piece(QRect(124, 101, 40, 13), "4096", 9.0, 131.5)}
        << QStringList{"alice staff", "4096"};
    // A word's own grid, fitted over two cells, takes the width of the longer row it agrees with.
    QTest::newRow("short word's own width a little off")
        << QList<OcrLine>{staff, piece(QRect(124, 101, 22, 13), "5d", 9.8, 127.0)}
        << QStringList{"alice staff  5d"};
    QTest::newRow("other cell width")
        << QList<OcrLine>{staff, piece(QRect(124, 101, 40, 13), "4096", 11.0, 127.0)}
        << QStringList{"alice staff", "4096"};
    QTest::newRow("proportional piece")
        << QList<OcrLine>{staff, OcrLine{QRect(124, 101, 30, 13), 0.9f, "illicit"}}
        << QStringList{"alice staff", "illicit"};
    QTest::newRow("next row") << QList<OcrLine>{staff,
                                                piece(QRect(124, 112, 40, 13), "4096", 9.0, 127.0)}
                              << QStringList{"alice staff", "4096"};
    // A word too short to show a grid of its own takes the row's when it spans as many cells.
    QTest::newRow("short word on the row's grid")
        << QList<OcrLine>{staff, OcrLine{QRect(122, 101, 38, 13), 0.9f, "4096"}}
        << QStringList{"alice staff  4096"};
    // Digits are drawn at one width in proportional fonts too: an amount standing on a grid of
    // its own says nothing of the label beside it, which must not take that grid.
    QTest::newRow("a label beside an amount alone")
        << QList<OcrLine>{OcrLine{QRect(24, 29, 65, 14), 0.9f, "Late fee"},
                          piece(QRect(187, 29, 76, 14), "$1,111.11", 7.8, 193.0)}
        << QStringList{"Late fee", "$1,111.11"};
    QTest::newRow("far apart: another window")
        << QList<OcrLine>{staff, piece(QRect(400, 100, 40, 14), "4096", 9.0, 406.0)}
        << QStringList{"alice staff", "4096"};
  }
  void rowPiecesOnOneGridAreJoined()
  {
    QFETCH(QList<OcrLine>, pieces);
    QFETCH(QStringList, texts);
    const QRect all = std::accumulate(pieces.cbegin(), pieces.cend(), QRect(),
                                      [](const QRect& r, const OcrLine& l) { return r | l.box; });
    joinMonospacedRowPieces(&pieces);
    QStringList read;
    for (const OcrLine& line : std::as_const(pieces)) read << line.text;
    QCOMPARE(read, texts);
    if (texts.size() == 1) QCOMPARE(pieces.front().box, all);
  }

  void fullTextJoinsLines()
  {
    OcrResult r;
    QCOMPARE(r.fullText(), QString());
    QVERIFY(!r.ok);
    QCOMPARE(r.detCount, 0);
    r.lines = {{QRect(0, 0, 3, 3), 1, "a"}, {QRect(), 1, "b"}, {QRect(), 1, "c"}};
    QCOMPARE(r.fullText(), QStringLiteral("a\nb\nc"));
    OcrResult copy = r;
    copy.lines[0].text = "x";
    QCOMPARE(r.lines[0].text, QStringLiteral("a"));
  }

  void dictionaryEntries()
  {
    const QString yml = QStringLiteral(
        "Global:\n  name: x\nPostProcess:\n  character_dict:\n"
        "  - word\n"
        "  -    spaced   \n"
        "  - 'it''s' # comment\n"
        "  - \"\\u4e2d\"\n"
        "  - ''\n"
        "\n"
        "  - after-blank\n");
    const QStringList expected{"word", "spaced", "it's", QString(QChar(0x4e2d)), QString()};
    QCOMPARE(parseCharacterDictionary(yml), expected);
    QString crlf = yml;
    crlf.replace("\n", "\r\n");
    QCOMPARE(parseCharacterDictionary(crlf), expected);
    // A key with a value on the same line does not start the list.
    QVERIFY(parseCharacterDictionary("character_dict: [a]\n- b\n").isEmpty());
  }

  void unquoting_data()
  {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    QTest::newRow("escapes") << "\"a\\tb\\nc\""
                             << "a\tb\nc";
    QTest::newRow("bad-unicode-drops-backslash-u") << "\"\\uzz\""
                                                   << "zz";
    QTest::newRow("short-unicode-at-end") << "\"\\u41\""
                                          << "A";
    QTest::newRow("trailing-backslash-stays") << "\"a\\\""
                                              << "a\\";
    QTest::newRow("other-escape-is-literal") << "\"\\q\""
                                             << "q";
    QTest::newRow("single-quote-alone") << "'"
                                        << "'";
    QTest::newRow("full-width-space-kept")
        << QString("'") + QChar(0x3000) + "'" << QString(QChar(0x3000));
  }
  void unquoting()
  {
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    QCOMPARE(unquoteDictionaryEntry(entry), expected);
  }

  void detectionSizes_data()
  {
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("input");
    QTest::newRow("wide-small") << QSize(100, 50) << QSize(960, 480);
    QTest::newRow("tiny-enlarged-at-most-32x") << QSize(20, 10) << QSize(640, 320);
    QTest::newRow("full-hd") << QSize(1920, 1080) << QSize(960, 544);
    QTest::newRow("svga") << QSize(800, 600) << QSize(960, 736);
    QTest::newRow("thin-strip") << QSize(3000, 40) << QSize(960, 32);
    QTest::newRow("six-square") << QSize(6, 6) << QSize(192, 192);
  }
  void detectionSizes()
  {
    QFETCH(QSize, image);
    QFETCH(QSize, input);
    QCOMPARE(detectionInputSize(image.width(), image.height()), input);
  }

  void emptyMapGivesNothing()
  {
    Map m(64, 32);
    m.fill(0, 0, 64, 32, 0.3f);  // at the threshold, not above it
    int accepted = -1;
    QVERIFY(m.boxes(&accepted).isEmpty());
    QCOMPARE(accepted, 0);
  }

  void connectivity()
  {
    // Two 4x4 blocks touching only at a corner form one region.
    Map corner(32, 32);
    corner.fill(2, 2, 4, 4, 0.9f);
    corner.fill(6, 6, 4, 4, 0.9f);
    QCOMPARE(corner.boxes().size(), 1);
    // Blocks with an empty row between them stay apart.
    Map apart(64, 64);
    apart.fill(2, 2, 30, 4, 0.9f);
    apart.fill(2, 20, 30, 4, 0.9f);
    QCOMPARE(apart.boxes().size(), 2);
  }

  void regionAcceptance_data()
  {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<float>("prob");
    QTest::addColumn<bool>("kept");
    QTest::newRow("three-pixels-dropped") << 3 << 1 << 0.9f << false;
    // The core of a small word at the model's resolution: kept when the model is sure of it.
    QTest::newRow("two-rows-high-sure-kept") << 10 << 2 << 0.9f << true;
    QTest::newRow("two-rows-high-unsure-dropped") << 10 << 2 << 0.65f << false;
    QTest::newRow("two-columns-wide-dropped") << 2 << 10 << 0.9f << false;
    QTest::newRow("mean-0.59-dropped") << 10 << 4 << 0.59f << false;
    QTest::newRow("mean-0.6-kept") << 10 << 4 << 0.6f << true;
  }
  void regionAcceptance()
  {
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(float, prob);
    QFETCH(bool, kept);
    Map m(64, 32);
    m.fill(10, 10, w, h, prob);
    QCOMPARE(!m.boxes().isEmpty(), kept);
  }

  // A line whose region caught stray pixels above and below it (a busy screen): its rectangle is
  // mostly background, its own pixels are text. A region that is weak throughout still goes.
  void regionsAreScoredByTheirOwnPixels()
  {
    Map m(400, 40);
    m.fill(100, 16, 200, 4, 0.95f);
    m.fill(110, 12, 6, 4, 0.4f);  // a stray blob above the line's left end
    m.fill(280, 20, 6, 6, 0.4f);  // and one below its right end
    const QList<TextBox> kept = m.boxes();
    QCOMPARE(kept.size(), 1);
    QVERIFY(kept[0].score > 0.6f);
    Map weak(400, 40);
    weak.fill(100, 16, 200, 4, 0.55f);
    QVERIFY(weak.boxes().isEmpty());
  }

  void piecesOfOneLineMerge()
  {
    Map m(200, 64);
    m.fill(10, 20, 40, 10, 0.9f);
    m.fill(56, 21, 40, 10, 0.7f);  // same line, gap 6 px < 0.8 * height
    const QList<TextBox> boxes = m.boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].pixels, 800);
    QVERIFY(qAbs(boxes[0].score - 0.8f) < 1e-4f);
    QVERIFY(boxes[0].left < 10 && boxes[0].right > 96);
  }

  void readingOrderIsLineByLine()
  {
    Map m(300, 120);
    m.fill(150, 10, 60, 12, 0.7f);  // upper line, right piece
    m.fill(10, 10, 60, 12, 0.65f);  // upper line, left piece (far: no merge)
    m.fill(10, 70, 60, 12, 0.99f);  // lower line, highest score
    const QList<TextBox> boxes = m.boxes();
    QCOMPARE(boxes.size(), 3);
    QVERIFY(boxes[0].top < 40 && boxes[0].left < 20);
    QVERIFY(boxes[1].top < 40 && boxes[1].left > 100);
    QVERIFY(boxes[2].top > 50);
  }

  void boxesScaleBackToTheImage()
  {
    Map m(64, 32);
    m.fill(8, 8, 16, 8, 0.9f);
    int accepted = 0;
    const QList<TextBox> b =
        boxesFromProbabilityMap(m.p.data(), m.w, QSize(64, 32), QSize(128, 64), &accepted);
    QCOMPARE(b.size(), 1);
    QVERIFY(b[0].right <= 128 && b[0].bottom <= 64);
    QVERIFY(b[0].left <= 16 && b[0].right >= 48);
  }

  // The box grows from the rectangle through the region's pixel centres by area * ratio /
  // perimeter and is rounded back to the image, not widened from the pixels' outer edges.
  void boxesGrowAsTheModelWasTrained()
  {
    Map m(400, 40);
    m.fill(100, 10, 201, 11, 0.9f);  // centres span 200 x 10
    int accepted = 0;
    const QList<TextBox> b =
        boxesFromProbabilityMap(m.p.data(), m.w, QSize(400, 40), QSize(800, 80), &accepted);
    QCOMPARE(b.size(), 1);
    QCOMPARE(accepted, 1);
    // d = 200 * 10 * 1.5 / 420 = 7.14; ×2 back to the image.
    QCOMPARE(b[0].left, 186);   // (100 - 7.14) * 2
    QCOMPARE(b[0].right, 614);  // (300 + 7.14) * 2
    QCOMPARE(b[0].top, 6);      // (10 - 7.14) * 2
    QCOMPARE(b[0].bottom, 54);  // (20 + 7.14) * 2

    DetectionSettings wider;
    wider.unclipRatio = 3.0f;
    const QList<TextBox> w =
        boxesFromProbabilityMap(m.p.data(), m.w, QSize(400, 40), QSize(400, 40), &accepted, wider);
    QCOMPARE(w.size(), 1);
    QCOMPARE(w[0].top, 0);  // clipped to the image
    QCOMPARE(w[0].left, 86);
  }

  // A 1920x1080 screen seen at 960x544: where the map shows a faint trace that no sure box
  // covers, the closer look reads that part of the screen again, at twice the scale.
  void closerLookGoesWhereTracesAreUncovered_data()
  {
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRect>("trace");  // map pixels
    QTest::addColumn<float>("value");
    QTest::addColumn<QRect>("box");  // image pixels, a found box; empty for none
    QTest::addColumn<bool>("faint");
    QTest::addColumn<bool>("looked");
    const QSize screen(1920, 1080);
    QTest::newRow("one weak pixel")
        << screen << QRect(300, 200, 1, 1) << 0.05f << QRect() << false << true;
    QTest::newRow("a word's thin core")
        << screen << QRect(300, 200, 20, 2) << 0.9f << QRect() << false << true;
    QTest::newRow("under the map's noise")
        << screen << QRect(300, 200, 20, 2) << 0.02f << QRect() << false << false;
    QTest::newRow("under a sure box")
        << screen << QRect(300, 200, 20, 3) << 0.1f << QRect(590, 395, 60, 20) << false << false;
    QTest::newRow("under a faint box")
        << screen << QRect(300, 200, 20, 3) << 0.9f << QRect(590, 395, 60, 20) << true << true;
    QTest::newRow("large text") << screen << QRect(300, 200, 200, 20) << 0.1f << QRect() << false
                                << false;
    QTest::newRow("image seen nearly whole")
        << QSize(1200, 680) << QRect(300, 200, 20, 2) << 0.9f << QRect() << false << false;
    QTest::newRow("odd size") << QSize(1921, 1081) << QRect(0, 0, 3, 1) << 0.5f << QRect() << false
                              << true;
  }
  void closerLookGoesWhereTracesAreUncovered()
  {
    QFETCH(QSize, image);
    QFETCH(QRect, trace);
    QFETCH(float, value);
    QFETCH(QRect, box);
    QFETCH(bool, faint);
    QFETCH(bool, looked);
    const QSize input = detectionInputSize(image.width(), image.height());
    Map m(input.width(), input.height());
    m.fill(trace.x(), trace.y(), trace.width(), trace.height(), value);
    QList<TextBox> found;
    if (!box.isEmpty()) {
      TextBox b{box.left(), box.top(), box.right() + 1, box.bottom() + 1, 0.9f, 40};
      b.faint = faint;
      found.append(b);
    }
    const CloserLook look = planCloserLook(m.p.data(), m.w, input, image, found);
    QCOMPARE(look.tiles.size(), looked ? 1 : 0);
    if (!looked) return;
    const double rx = double(image.width()) / input.width();
    const QRect seen(int(trace.x() * rx), int(trace.y() * rx), int(trace.width() * rx),
                     int(trace.height() * rx));
    const CloserLookTile& t = look.tiles.front();
    QVERIFY(t.source.contains(seen.intersected(QRect(QPoint(0, 0), image))));
    QVERIFY(QRect(QPoint(0, 0), image).contains(t.source));
    QCOMPARE(look.scale, 2.0 * input.width() / image.width());
    QVERIFY(qAbs(t.input.width() - t.source.width() * look.scale) <= 1);
  }

  // Many traces: the tiles never overlap (padding included), stay inside the input, whose sides
  // are multiples of 32, and take no more than a quarter of the first look's input, the
  // strongest traces first.
  void closerLookTilesArePackedApart()
  {
    const QSize image(1920, 1080);
    const QSize input = detectionInputSize(image.width(), image.height());
    Map m(input.width(), input.height());
    for (int i = 0; i < 400; ++i)
      m.fill(8 + (i % 20) * 47, 6 + (i / 20) * 26, 3 + i % 17, 1 + i % 3, 0.05f + 0.002f * i);
    const CloserLook look = planCloserLook(m.p.data(), m.w, input, image, {});
    QVERIFY(!look.tiles.isEmpty());
    QCOMPARE(look.inputSize.width() % 32, 0);
    QCOMPARE(look.inputSize.height() % 32, 0);
    qint64 area = 0;
    for (int i = 0; i < look.tiles.size(); ++i) {
      const QRect padded = look.tiles[i].input.adjusted(-kCloserLookPadding, -kCloserLookPadding,
                                                        kCloserLookPadding, kCloserLookPadding);
      QVERIFY(QRect(QPoint(0, 0), look.inputSize).contains(padded));
      area += qint64(padded.width()) * padded.height();
      for (int j = 0; j < i; ++j) QVERIFY(!look.tiles[j].input.intersects(padded));
    }
    QVERIFY(area <= input.width() * input.height() / 4);
    // The strongest trace, last drawn, is among those looked at.
    const QPoint strongest(int((8 + 19 * 47) * 2.0), int((6 + 19 * 26) * 2.0));
    QVERIFY(std::any_of(look.tiles.begin(), look.tiles.end(),
                        [&](const CloserLookTile& t) { return t.source.contains(strongest); }));
  }

  void tileEdgesRepeatOutwards()
  {
    const QSize size(17, 9);
    std::vector<float> planes(size_t(3) * 17 * 9, -5.0f);
    const QRect tile(1, 2, 3, 2);
    for (int c = 0; c < 3; ++c)
      for (int y = 2; y < 4; ++y)
        for (int x = 1; x < 4; ++x)
          planes[size_t(c) * 153 + size_t(y) * 17 + size_t(x)] = c + y * 10 + x;
    extendTileEdges(planes.data(), 17 * 9, size, tile);
    auto at = [&](int c, int x, int y) {
      return planes[size_t(c) * 153 + size_t(y) * 17 + size_t(x)];
    };
    QCOMPARE(at(2, 0, 0), 2.0f + 20 + 1);   // the top-left corner, cut at the plane's edge
    QCOMPARE(at(1, 11, 8), 1.0f + 30 + 3);  // the bottom-right corner
    QCOMPARE(at(0, 12, 3), -5.0f);          // beyond the padding
    QCOMPARE(at(0, 2, 3), 0.0f + 30 + 2);   // the tile itself
    extendTileEdges(planes.data(), 17 * 9, size, QRect(20, 20, 4, 4));  // outside: nothing
  }

  void closerBoxesJoinTheFirstLook()
  {
    const TextBox sure{100, 100, 300, 120, 0.9f, 100};
    TextBox faint{500, 100, 540, 110, 0.8f, 20};
    faint.faint = true;
    const QList<TextBox> closer{
        {110, 102, 200, 118, 0.95f, 50},  // inside the sure box: nothing new
        {498, 98, 560, 114, 0.95f, 60},   // the faint word, seen whole
        {800, 400, 850, 414, 0.9f, 40}};  // a word the first look missed
    const QList<TextBox> joined = joinCloserLook({sure, faint}, closer);
    QCOMPARE(joined.size(), 3);
    QCOMPARE(joined[0].left, 100);
    QCOMPARE(joined[0].right, 300);
    QCOMPARE(joined[1].left, 498);
    QCOMPARE(joined[1].right, 560);
    QCOMPARE(joined[2].top, 400);
  }

  void detectionSettingsComeFromTheConfiguration_data()
  {
    QTest::addColumn<QString>("yml");
    QTest::addColumn<float>("threshold");
    QTest::addColumn<float>("boxThreshold");
    QTest::addColumn<float>("unclip");
    QTest::addColumn<int>("side");
    QTest::newRow("all given")
        << "PreProcess:\n  - DetResizeForTest:\n      limit_side_len: 1280\nPostProcess:\n"
           "  thresh: 0.25\r\n  box_thresh: 0.5  # lower\n  unclip_ratio: 2.0\n"
        << 0.25f << 0.5f << 2.0f << 1280;
    QTest::newRow("missing keep the defaults") << "PostProcess:\n  thresh: 0.35\n"
                                               << 0.35f << 0.6f << 1.5f << 960;
    QTest::newRow("out of range keep the defaults")
        << "thresh: 3\nbox_thresh: -1\nunclip_ratio: 0\nlimit_side_len: 9\n"
        << 0.3f << 0.6f << 1.5f << 960;
    QTest::newRow("empty") << QString() << 0.3f << 0.6f << 1.5f << 960;
  }
  void detectionSettingsComeFromTheConfiguration()
  {
    QFETCH(QString, yml);
    const DetectionSettings s = parseDetectionSettings(yml);
    QTEST(s.threshold, "threshold");
    QTEST(s.boxThreshold, "boxThreshold");
    QTEST(s.unclipRatio, "unclip");
    QTEST(s.sideLength, "side");
  }

  void boxesFitTheInkOnFlatBackgrounds()
  {
    QImage image(80, 60, QImage::Format_RGB32);
    image.fill(QColor(30, 30, 30));  // a dark theme
    for (int y = 20; y < 30; ++y)
      for (int x = 10; x < 70; x += 3) image.setPixel(x, y, qRgb(230, 230, 230));
    const auto* px = reinterpret_cast<const uint32_t*>(image.constBits());
    const int stride = int(image.bytesPerLine() / 4);
    TextBox box{2, 4, 78, 50, 0.9f, 10};
    fitBoxToInk(px, stride, image.size(), &box);
    QCOMPARE(box.top, 18);  // ten rows of ink with a margin of 2
    QCOMPARE(box.bottom, 32);
    QCOMPARE(box.left, 2);  // the width is the detector's
    QCOMPARE(box.right, 78);

    // A busy edge (a photo) is not a background to measure ink against.
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 80; ++x)
        if ((x * 7 + y * 13) % 5 < 2)
          image.setPixel(x, y, qRgb((x * 37) % 256, (y * 59) % 256, 128));
    TextBox photo{2, 4, 78, 50, 0.9f, 10};
    fitBoxToInk(reinterpret_cast<const uint32_t*>(image.constBits()), stride, image.size(),
                &photo);
    QCOMPARE(photo.top, 4);
    QCOMPARE(photo.bottom, 50);
  }

  // The detector's box can be a little lower than the line's ink and end inside a word; the
  // box still reaches the word's letters beyond its ends, the background being measured just
  // above and below it, but not a letter's faint anti-aliased fringe. Letters are 3 columns of
  // ink with 2 between, words 12 apart.
  void boxesReachTheirLinesEnds_data()
  {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<bool>("fringe");
    QTest::newRow("box around the ink") << 16 << 34 << false;
    QTest::newRow("box lower than the ink") << 21 << 30 << false;
    QTest::newRow("box ending a row inside the ink") << 16 << 29 << false;
    QTest::newRow("faint fringe beyond the last letters") << 16 << 34 << true;
    QTest::newRow("faint fringe, box lower than the ink") << 21 << 30 << true;
  }
  void boxesReachTheirLinesEnds()
  {
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(bool, fringe);
    QImage image(131, 51, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 250));
    auto word = [&](int left, int letters) {
      for (int k = 0; k < letters; ++k)
        for (int y = 20; y < 30; ++y)
          for (int x = left + 5 * k; x < left + 5 * k + 3; ++x)
            image.setPixel(x, y, qRgb(20, 20, 20));
    };
    word(10, 4);  // columns 10-27
    word(40, 6);  // columns 40-67
    word(80, 3);  // columns 80-92
    if (fringe) {
      // A column on either side that a glyph's edge only grazes, 80 grey levels from the paper.
      for (int y = 22; y < 28; ++y) {
        image.setPixel(39, y, qRgb(170, 170, 170));
        image.setPixel(68, y, qRgb(170, 170, 170));
      }
    }
    TextBox box{44, top, 61, bottom, 0.9f, 10};
    reachLineEnds(reinterpret_cast<const uint32_t*>(image.constBits()),
                  int(image.bytesPerLine() / 4), image.size(), &box);
    QCOMPARE(box.left, 40);
    QCOMPARE(box.right, 68);
  }

  // Detection can part one line at a wide gap (the empty cells around a "|"); each piece then
  // reaches across the letter gaps to the line's ends, and the pieces overlap, or they stay
  // apart with only the bar between them. Either way they are one box, read once. Letters 3
  // columns wide, 2 apart, in columns 10-67 of rows 20-29 and 44-53, and a word of 6 letters
  // from the given column (90 unless told) in rows 20-29; a bar a column wide at column 79 in
  // the given rows; a low bar a row high in row 35, under the boxes fitted to the letters, in
  // the given columns (an underscore joined onto the word, or a table's rule under the row);
  // marks 2 columns wide in rows 20-23 from the given columns (quotes).
  // Boxes given and expected as left, top, right and bottom (both exclusive), fitted to 2 rows
  // around the ink.
  void piecesOfOneLineBecomeOneBox_data()
  {
    QTest::addColumn<QList<QRect>>("pieces");
    QTest::addColumn<QPoint>("barRows");  // first and last row, or -1
    QTest::addColumn<QList<QRect>>("boxes");
    QTest::addColumn<int>("word");
    QTest::addColumn<QPoint>("lowBar");  // first and last column, or -1
    QTest::addColumn<QList<int>>("marks");
    QTest::newRow("two pieces reaching into each other")
        << QList<QRect>{{12, 16, 30, 34}, {50, 16, 66, 34}} << QPoint(-1, -1)
        << QList<QRect>{{10, 18, 68, 32}} << 90 << QPoint(-1, -1) << QList<int>{};
    QTest::newRow("a piece inside the whole line")
        << QList<QRect>{{12, 16, 66, 34}, {20, 18, 30, 32}} << QPoint(-1, -1)
        << QList<QRect>{{10, 18, 68, 32}} << 90 << QPoint(-1, -1) << QList<int>{};
    QTest::newRow("the line below stays apart")
        << QList<QRect>{{12, 16, 66, 34}, {12, 40, 66, 58}} << QPoint(-1, -1)
        << QList<QRect>{{10, 18, 68, 32}, {10, 42, 68, 56}} << 90 << QPoint(-1, -1)
        << QList<int>{};
    QTest::newRow("a bar between two pieces")
        << QList<QRect>{{12, 16, 66, 34}, {92, 16, 116, 34}} << QPoint(18, 31)
        << QList<QRect>{{10, 18, 118, 32}} << 90 << QPoint(-1, -1) << QList<int>{};
    QTest::newRow("pieces with nothing between stay apart")
        << QList<QRect>{{12, 16, 66, 34}, {92, 16, 116, 34}} << QPoint(-1, -1)
        << QList<QRect>{{10, 18, 68, 32}, {90, 18, 118, 32}} << 90 << QPoint(-1, -1)
        << QList<int>{};
    QTest::newRow("a table's rule going on above and below")
        << QList<QRect>{{12, 16, 66, 34}, {92, 16, 116, 34}} << QPoint(2, 68)
        << QList<QRect>{{10, 18, 68, 32}, {90, 18, 118, 32}} << 90 << QPoint(-1, -1)
        << QList<int>{};
    QTest::newRow("pieces as near as detection joins once fitted")
        << QList<QRect>{{12, 16, 66, 34}, {80, 16, 104, 34}} << QPoint(-1, -1)
        << QList<QRect>{{10, 18, 106, 32}} << 78 << QPoint(-1, -1) << QList<int>{};
    // Underscores between two words ("def __init__"), which detection left out of both.
    QTest::newRow("underscores between two pieces")
        << QList<QRect>{{12, 16, 66, 34}, {92, 16, 116, 34}} << QPoint(-1, -1)
        << QList<QRect>{{10, 18, 118, 32}} << 90 << QPoint(72, 89) << QList<int>{};
    // A shell's bar reaches below the baseline, under the boxes fitted to the letters; a rule
    // goes on further.
    QTest::newRow("a bar reaching below the pieces")
        << QList<QRect>{{12, 16, 66, 34}, {92, 16, 116, 34}} << QPoint(18, 35)
        << QList<QRect>{{10, 18, 118, 32}} << 90 << QPoint(-1, -1) << QList<int>{};
    QTest::newRow("a bar going on far below the pieces")
        << QList<QRect>{{12, 16, 66, 34}, {92, 16, 116, 34}} << QPoint(18, 40)
        << QList<QRect>{{10, 18, 68, 32}, {90, 18, 118, 32}} << 90 << QPoint(-1, -1)
        << QList<int>{};
    // Quotes and a colon with a space between them ("tr ':' '\\n'").
    QTest::newRow("marks between two pieces")
        << QList<QRect>{{12, 16, 66, 34}, {92, 16, 116, 34}} << QPoint(-1, -1)
        << QList<QRect>{{10, 18, 118, 32}} << 90 << QPoint(-1, -1) << QList<int>{70, 76, 84};
    QTest::newRow("marks further apart than a cell and its room stay apart")
        << QList<QRect>{{12, 16, 66, 34}, {102, 16, 126, 34}} << QPoint(-1, -1)
        << QList<QRect>{{10, 18, 74, 32}, {96, 18, 128, 32}} << 100 << QPoint(-1, -1)
        << QList<int>{72, 96};
    QTest::newRow("a rule under both pieces keeps them apart")
        << QList<QRect>{{12, 16, 66, 34}, {98, 16, 122, 34}} << QPoint(-1, -1)
        << QList<QRect>{{10, 18, 68, 32}, {98, 18, 122, 32}} << 96 << QPoint(4, 126)
        << QList<int>{};
  }
  void piecesOfOneLineBecomeOneBox()
  {
    QFETCH(QList<QRect>, pieces);
    QFETCH(QPoint, barRows);
    QFETCH(QList<QRect>, boxes);
    QFETCH(int, word);
    QFETCH(QPoint, lowBar);
    QFETCH(QList<int>, marks);
    QImage image(131, 71, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 250));
    const QRgb ink = qRgb(20, 20, 20);
    for (const int top : {20, 44})
      for (int k = 0; k < 12; ++k)
        for (int y = top; y < top + 10; ++y)
          for (int x = 10 + 5 * k; x < 13 + 5 * k; ++x) image.setPixel(x, y, ink);
    for (int k = 0; k < 6; ++k)
      for (int y = 20; y < 30; ++y)
        for (int x = word + 5 * k; x < word + 3 + 5 * k; ++x) image.setPixel(x, y, ink);
    for (int y = barRows.x(); y >= 0 && y <= barRows.y(); ++y) image.setPixel(79, y, ink);
    for (int x = lowBar.x(); x >= 0 && x <= lowBar.y(); ++x) image.setPixel(x, 35, ink);
    for (const int first : marks)
      for (int y = 20; y < 24; ++y)
        for (int x = first; x < first + 2; ++x) image.setPixel(x, y, ink);
    QList<TextBox> found;
    for (const QRect& p : pieces)
      found.append(TextBox{p.x(), p.y(), p.width(), p.height(), 0.9f, 10});
    fitBoxesToLines(reinterpret_cast<const uint32_t*>(image.constBits()),
                    int(image.bytesPerLine() / 4), image.size(), &found);
    QList<QRect> got;
    for (const TextBox& b : found) got.append(QRect(b.left, b.top, b.right, b.bottom));
    QCOMPARE(got, boxes);
  }

  // Narrow marks that end or begin a line stand further apart than letters, most in monospaced
  // fonts ("...", "`;"): the box reaches them one after another, but no wide letter across such
  // a gap. A word of letters 3 columns wide, 2 apart, in columns 40-67 and rows 20-29 of a box
  // 18 rows high; marks 2 columns wide, 8 apart.
  void boxesReachNarrowMarksAtTheirEnds_data()
  {
    QTest::addColumn<QList<int>>("marks");  // first columns of marks
    QTest::addColumn<int>("markWidth");     // columns
    QTest::addColumn<int>("wide");          // first column of a letter 6 columns wide, or -1
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::newRow("three full stops") << QList<int>{76, 86, 96} << 2 << -1 << 40 << 98;
    QTest::newRow("a mark before and after") << QList<int>{30, 76} << 2 << -1 << 30 << 78;
    QTest::newRow("a wide letter across a wide gap") << QList<int>{} << 2 << 76 << 40 << 68;
    QTest::newRow("a wide letter after a mark") << QList<int>{76} << 2 << 86 << 40 << 78;
    QTest::newRow("a mark too far") << QList<int>{80} << 2 << -1 << 40 << 68;
    // "cmake ..", "cd ..": the run of dots stands a word's gap beyond the line's last letter.
    QTest::newRow("two full stops a word's gap after the line")
        << QList<int>{80, 88} << 2 << -1 << 40 << 90;
    QTest::newRow("three full stops a word's gap after the line")
        << QList<int>{80, 88, 96} << 2 << -1 << 40 << 98;
    QTest::newRow("full stops further than a word's gap")
        << QList<int>{90, 98} << 2 << -1 << 40 << 68;
    QTest::newRow("full stops a word's gap away with a letter beyond them")
        << QList<int>{80, 88} << 2 << 100 << 40 << 68;
    // "git add .": a lone full stop is the line's when it is as thick as the letters' strokes
    // both ways; thinner ink so far off is no glyph of theirs.
    QTest::newRow("a lone full stop as thick as the strokes a word's gap after the line")
        << QList<int>{80} << 3 << -1 << 40 << 83;
    QTest::newRow("a lone speck a word's gap after the line")
        << QList<int>{80} << 1 << -1 << 40 << 68;
    QTest::newRow("a lone full stop a word's gap away with a letter beyond it")
        << QList<int>{80} << 3 << 100 << 40 << 68;
  }
  void boxesReachNarrowMarksAtTheirEnds()
  {
    QFETCH(QList<int>, marks);
    QFETCH(int, markWidth);
    QFETCH(int, wide);
    QFETCH(int, left);
    QFETCH(int, right);
    QImage image(131, 51, QImage::Format_RGB32);
    image.fill(QColor(30, 31, 34));
    const QRgb ink = qRgb(220, 220, 220);
    for (int k = 0; k < 6; ++k)
      for (int y = 20; y < 30; ++y)
        for (int x = 40 + 5 * k; x < 43 + 5 * k; ++x) image.setPixel(x, y, ink);
    for (int m : marks)
      for (int y = 27; y < 30; ++y)
        for (int x = m; x < m + markWidth; ++x) image.setPixel(x, y, ink);
    if (wide >= 0) {
      for (int y = 20; y < 30; ++y)
        for (int x = wide; x < wide + 6; ++x) image.setPixel(x, y, ink);
    }
    TextBox box{44, 16, 61, 34, 0.9f, 10};
    reachLineEnds(reinterpret_cast<const uint32_t*>(image.constBits()),
                  int(image.bytesPerLine() / 4), image.size(), &box);
    QCOMPARE(box.left, left);
    QCOMPARE(box.right, right);
  }

  // A bracket or a brace a word's gap beyond the line's letters, with nothing beyond it, is
  // the line's ("usize {", "} catch"); one with more text beyond it, one going on above and
  // below the line (a rule) and one standing on the baseline are not. A word of letters 3
  // columns wide, 2 apart, in columns 40-67 and rows 20-29 of a box 18 rows high, light on
  // dark; a glyph 5 columns wide (wider than a narrow mark) in the given rows.
  void boxesReachALoneBracketAtTheirEnds_data()
  {
    QTest::addColumn<int>("glyph");  // first column
    QTest::addColumn<QPoint>("glyphRows");
    QTest::addColumn<int>("word");  // first column of a word of 3 letters beyond it, or -1
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::newRow("a brace after the line") << 76 << QPoint(18, 32) << -1 << 40 << 81;
    QTest::newRow("a brace before the line") << 28 << QPoint(18, 32) << -1 << 28 << 68;
    QTest::newRow("more text after it") << 76 << QPoint(18, 32) << 92 << 40 << 68;
    QTest::newRow("a rule going on above and below") << 76 << QPoint(2, 48) << -1 << 40 << 68;
    QTest::newRow("on the baseline") << 76 << QPoint(18, 29) << -1 << 40 << 68;
    QTest::newRow("further than a word's gap") << 86 << QPoint(18, 32) << -1 << 40 << 68;
  }
  void boxesReachALoneBracketAtTheirEnds()
  {
    QFETCH(int, glyph);
    QFETCH(QPoint, glyphRows);
    QFETCH(int, word);
    QFETCH(int, left);
    QFETCH(int, right);
    QImage image(131, 51, QImage::Format_RGB32);
    image.fill(QColor(30, 31, 34));
    const QRgb ink = qRgb(220, 220, 220);
    auto letters = [&](int from, int count) {
      for (int k = 0; k < count; ++k)
        for (int y = 20; y < 30; ++y)
          for (int x = from + 5 * k; x < from + 3 + 5 * k; ++x) image.setPixel(x, y, ink);
    };
    letters(40, 6);
    if (word >= 0) letters(word, 3);
    for (int y = glyphRows.x(); y <= glyphRows.y(); ++y)
      for (int x = glyph; x < glyph + 5; ++x) image.setPixel(x, y, ink);
    TextBox box{44, 16, 61, 34, 0.9f, 10};
    reachLineEnds(reinterpret_cast<const uint32_t*>(image.constBits()),
                  int(image.bytesPerLine() / 4), image.size(), &box);
    QCOMPARE(box.left, left);
    QCOMPARE(box.right, right);
  }

  // A box that ends inside its line's letters (descenders, brackets) takes in the rest of them,
  // tight; ink that goes on well beyond it (a rule, the next line) is not its own. Ink rows
  // 20-29 on paper 60 rows high; a rule, when there is one, runs from row 30 down to row 39.
  void boxesTakeInTheirCutLetters_data()
  {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<bool>("rule");
    QTest::addColumn<int>("fitTop");
    QTest::addColumn<int>("fitBottom");
    QTest::newRow("around the ink: a margin of 2") << 10 << 40 << false << 18 << 32;
    QTest::newRow("cut below") << 18 << 28 << false << 18 << 30;
    QTest::newRow("cut above") << 22 << 32 << false << 20 << 32;
    QTest::newRow("cut on both sides") << 21 << 28 << false << 20 << 30;
    QTest::newRow("ink going on below is another thing's") << 18 << 28 << true << 18 << 28;
    QTest::newRow("at the image's edge") << 0 << 8 << false << 0 << 10;
  }
  void boxesTakeInTheirCutLetters()
  {
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(bool, rule);
    const bool atEdge = top == 0;
    QImage image(80, 60, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 250));
    const int inkTop = atEdge ? 0 : 20;
    for (int y = inkTop; y < inkTop + 10; ++y)
      for (int x = 10; x < 70; x += 3) image.setPixel(x, y, qRgb(20, 20, 20));
    if (rule) {
      for (int y = 30; y < 40; ++y)
        for (int x = 10; x < 70; x += 2) image.setPixel(x, y, qRgb(20, 20, 20));
    }
    TextBox box{2, top, 78, bottom, 0.9f, 10};
    fitBoxToInk(reinterpret_cast<const uint32_t*>(image.constBits()),
                int(image.bytesPerLine() / 4), image.size(), &box);
    QTEST(box.top, "fitTop");
    QTEST(box.bottom, "fitBottom");
  }

  void resizeNormalizeKeepsChannelOrder()
  {
    // One BGRX pixel, stretched: planes hold blue, green, red.
    const uint32_t px = 0xff102030u;  // r=0x10 g=0x20 b=0x30 in memory order b,g,r,x
    float out[3 * 4];
    const float mean[3] = {0, 0, 0};
    const float sd[3] = {1, 1, 1};
    resizeNormalize(&px, 1, 0, 0, 1, 1, 2, 2, out, 4, 2, mean, sd);
    QCOMPARE(out[0] * 255.0f, float(0x30));
    QCOMPARE(out[4] * 255.0f, float(0x20));
    QCOMPARE(out[8 + 3] * 255.0f, float(0x10));
  }

  // The input filled band by band, as detection fills a screen's on several threads, equals the
  // bilinear sampling written out plainly, halves rounded away from zero, to the last bit.
  void resizeNormalizeBandsMatchPlainSampling_data()
  {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<int>("bands");
    QTest::newRow("1x1 stretched") << QSize(1, 1) << QSize(2, 2) << 1;
    QTest::newRow("17x9 up, 3 bands") << QSize(17, 9) << QSize(33, 21) << 3;
    QTest::newRow("731x501 to a line") << QSize(731, 501) << QSize(320, 48) << 4;
    // Half scale: every sample sits halfway between pixels, where rounding decides.
    QTest::newRow("1920x1080 screen, 4 bands") << QSize(1920, 1080) << QSize(960, 544) << 4;
    QTest::newRow("more bands than rows") << QSize(40, 6) << QSize(32, 3) << 5;
    // A line's crop stretched to the recogniser's 48 rows, each of its rows sampled for several,
    // to a width that four columns at a time leave one over.
    QTest::newRow("287x21 line to 48 rows, 3 bands") << QSize(287, 21) << QSize(657, 48) << 3;
  }
  void resizeNormalizeBandsMatchPlainSampling()
  {
    QFETCH(QSize, source);
    QFETCH(QSize, target);
    QFETCH(int, bands);
    const int w = source.width();
    const int h = source.height();
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    uint32_t seed = 12345;
    for (uint32_t& p : pixels) {
      seed = seed * 1664525u + 1013904223u;
      p = seed;
    }
    const float mean[3] = {0.485f, 0.456f, 0.406f};
    const float sd[3] = {0.229f, 0.224f, 0.225f};
    const int tw = target.width();
    const int th = target.height();
    const size_t plane = size_t(tw) * size_t(th);
    std::vector<float> banded(3 * plane, -7.0f);
    for (int b = 0; b < bands; ++b)
      resizeNormalizeRows(pixels.data(), w, 0, 0, w, h, tw, th, banded.data(), int(plane), tw,
                          mean, sd, th * b / bands, th * (b + 1) / bands);
    auto sample = [](int i, int from, int to, int* a, int* b) {
      float f = (float(i) + 0.5f) * (float(from) / float(to)) - 0.5f;
      f = std::clamp(f, 0.0f, float(from - 1));
      *a = int(std::floor(f));
      *b = std::min(*a + 1, from - 1);
      return f - float(*a);
    };
    for (int y = 0; y < th; ++y) {
      int y0 = 0;
      int y1 = 0;
      const float wy = sample(y, h, th, &y0, &y1);
      for (int x = 0; x < tw; ++x) {
        int x0 = 0;
        int x1 = 0;
        const float wx = sample(x, w, tw, &x0, &x1);
        for (int c = 0; c < 3; ++c) {
          auto at = [&](int px, int py) {
            return float((pixels[size_t(py) * size_t(w) + size_t(px)] >> (8 * c)) & 0xff);
          };
          const float top = at(x0, y0) * (1.0f - wx) + at(x1, y0) * wx;
          const float bottom = at(x0, y1) * (1.0f - wx) + at(x1, y1) * wx;
          const float v = std::round(top * (1.0f - wy) + bottom * wy);
          const float expected = v * (1.0f / (255.0f * sd[c])) - mean[c] / sd[c];
          const float got = banded[size_t(c) * plane + size_t(y) * size_t(tw) + size_t(x)];
          if (got != expected)
            QFAIL(qPrintable(QStringLiteral("plane %1 at %2,%3: %4, expected %5")
                                 .arg(c)
                                 .arg(x)
                                 .arg(y)
                                 .arg(double(got), 0, 'g', 9)
                                 .arg(double(expected), 0, 'g', 9)));
        }
      }
    }
  }

  void ctcDecoding()
  {
    // classes: 0 blank, 1 'a', 2 'b', 3 beyond a 3-entry dictionary
    const std::vector<std::vector<float>> rows{{0.1f, 0.8f, 0.1f, 0},   {0.1f, 0.7f, 0.2f, 0},
                                               {0.9f, 0.05f, 0.05f, 0}, {0.1f, 0.6f, 0.3f, 0},
                                               {0, 0, 0.1f, 0.9f},      {0.1f, 0.1f, 0.8f, 0}};
    std::vector<float> flat;
    for (const auto& r : rows) flat.insert(flat.end(), r.begin(), r.end());
    const QList<CtcToken> t = ctcGreedyDecode(flat.data(), 6, 4, 48, 3);
    QCOMPARE(t.size(), 3);  // a (repeat collapsed), a (after blank), out-of-range skipped, b
    QCOMPARE(t[0].index, 1);
    QCOMPARE(t[1].index, 1);
    QCOMPARE(t[2].index, 2);
    QCOMPARE(t[0].prob, 0.8f);
    QCOMPARE(t[0].x, 4.0f);  // centre of step 0 of 8 px
  }

  // Each step takes the first of its largest classes, wherever in a model-sized row it lies.
  void ctcDecodingTakesTheFirstLargestClass_data()
  {
    QTest::addColumn<QList<int>>("peaks");  // classes set to the top value, in order
    QTest::addColumn<int>("nanAt");         // a class made not-a-number, or -1
    QTest::addColumn<int>("expected");
    QTest::newRow("in the first block") << QList<int>{3} << -1 << 3;
    QTest::newRow("in the tail after the last whole block") << QList<int>{6624} << -1 << 6624;
    QTest::newRow("tie: the earlier wins") << QList<int>{5000, 17} << -1 << 17;
    QTest::newRow("tie in one lane") << QList<int>{9, 1} << -1 << 1;
    QTest::newRow("not-a-number first is kept, as a plain scan keeps it")
        << QList<int>{40} << 0 << 0;
    // 4005 lies in the lane that starts at class 5.
    QTest::newRow("not-a-number at a lane's start is passed over")
        << QList<int>{4005} << 5 << 4005;
    QTest::newRow("not-a-number later is passed over") << QList<int>{12} << 3000 << 12;
  }
  void ctcDecodingTakesTheFirstLargestClass()
  {
    QFETCH(QList<int>, peaks);
    QFETCH(int, nanAt);
    QFETCH(int, expected);
    constexpr int kClasses = 6625;
    std::vector<float> row(kClasses);
    for (int c = 0; c < kClasses; ++c) row[size_t(c)] = 0.3f * float((c * 37) % 101) / 101.0f;
    for (int p : peaks) row[size_t(p)] = 0.9f;
    if (nanAt >= 0) row[size_t(nanAt)] = std::numeric_limits<float>::quiet_NaN();
    const QList<CtcToken> t = ctcGreedyDecode(row.data(), 1, kClasses, 8, kClasses);
    if (expected == 0) {
      QVERIFY(t.isEmpty());  // class 0 is the blank
      return;
    }
    QCOMPARE(t.size(), 1);
    QCOMPARE(t[0].index, expected);
  }

  void cropAndWindows()
  {
    const CropGeometry g = cropGeometry(100, 20);
    QCOMPARE(g.resizedWidth, 240);
    QCOMPARE(g.tensorWidth, 320);

    QCOMPARE(lineWindows(100, 20).size(), 1);
    const QList<LineWindow> w = lineWindows(2000, 20);
    QCOMPARE(w.size(), 2);
    QCOMPARE(w[0].offset, 0);
    QCOMPARE(w[0].width, 1333);
    QCOMPARE(w[0].keepBefore, 1323.0);
    QCOMPARE(w[1].offset, 1313);
    QCOMPARE(w[1].width, 687);
    QCOMPARE(w[1].keepFrom, 10.0);
  }

  void detectionStripsCoverLongImages_data()
  {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("count");
    QTest::newRow("full HD stays whole") << 1920 << 1080 << 1;
    QTest::newRow("slightly tall stays whole") << 1000 << 1250 << 1;
    QTest::newRow("portrait phone screen") << 1080 << 2400 << 3;
    QTest::newRow("scrolling screenshot") << 1200 << 5000 << 5;
    QTest::newRow("narrow and very long") << 300 << 20000 << 24;
    QTest::newRow("blank 100 wide") << 100 << 20000 << 24;
    QTest::newRow("ultrawide screen") << 2560 << 1080 << 2;
    QTest::newRow("two screens") << 3840 << 1080 << 3;
    QTest::newRow("three screens") << 5760 << 1080 << 4;
    QTest::newRow("banner") << 20000 << 100 << 24;
  }
  void detectionStripsCoverLongImages()
  {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, count);
    const QList<DetectionStrip> strips = detectionStrips(width, height);
    QCOMPARE(strips.size(), count);
    const bool tall = height > width;
    auto start = [&](const DetectionStrip& s) { return tall ? s.top : s.left; };
    auto length = [&](const DetectionStrip& s) { return tall ? s.height : s.width; };
    QCOMPARE(start(strips.front()), 0);
    QCOMPARE(start(strips.back()) + length(strips.back()), tall ? height : width);
    for (int i = 0; i < strips.size(); ++i) {
      // Across the cut, every strip spans the whole image.
      QCOMPARE(tall ? strips[i].width : strips[i].height, tall ? width : height);
      if (count == 1) break;
      // Detection shrinks a strip or keeps it; it never enlarges one.
      const QSize input = detectionInputSize(strips[i].width, strips[i].height);
      QVERIFY2(qint64(input.width()) * input.height() <=
                   qint64(strips[i].width + 32) * (strips[i].height + 32),
               qPrintable(QString::number(i)));
      if (i > 0) {
        const int overlap = start(strips[i - 1]) + length(strips[i - 1]) - start(strips[i]);
        QVERIFY2(overlap >= length(strips[i]) / 10, qPrintable(QString::number(i)));
      }
    }
  }

  void overlappingStripsKeepOneCopy()
  {
    // Strip 0 ends at y 120 and cuts the line at 110..130; strip 1 starts at 100 and sees it
    // whole, as well as the line at 102..118 that both strips see whole.
    const QList<TextBox> first{{10, 20, 200, 40, 0.9f, 100},
                               {10, 102, 220, 118, 0.9f, 100},
                               {10, 110, 180, 120, 0.9f, 50}};
    const QList<TextBox> second{{12, 110, 180, 130, 0.9f, 90},
                                {10, 101, 221, 119, 0.9f, 100},
                                {300, 160, 400, 180, 0.9f, 60}};
    const QList<TextBox> merged = mergeStripBoxes({first, second});
    QCOMPARE(merged.size(), 4);
    QCOMPARE(merged[0].top, 20);
    QCOMPARE(merged[1].top, 101);     // the larger of the two whole copies
    QCOMPARE(merged[2].bottom, 130);  // the whole line, not the cut one
    QCOMPARE(merged[3].left, 300);

    // Boxes of one strip are never dropped against each other.
    const QList<TextBox> nested{{0, 0, 100, 40, 0.9f, 100}, {10, 10, 50, 30, 0.9f, 20}};
    QCOMPARE(mergeStripBoxes({nested}).size(), 2);

    // Side by side: a band's edge at x 1000 cuts a line the next band sees from x 800 on; the
    // pieces and the copies become one line, and lines on other rows stay apart.
    const QList<TextBox> left{{900, 100, 1000, 120, 0.9f, 50},
                              {100, 100, 600, 120, 0.9f, 200},
                              {850, 200, 990, 220, 0.9f, 60}};
    const QList<TextBox> right{{805, 101, 1300, 119, 0.9f, 200}, {850, 201, 991, 219, 0.9f, 60}};
    const QList<TextBox> joined = mergeStripBoxes({left, right}, true);
    QCOMPARE(joined.size(), 3);
    QCOMPARE(joined[0].left, 100);
    QCOMPARE(joined[0].right, 600);
    QCOMPARE(joined[1].left, 805);
    QCOMPARE(joined[1].right, 1300);
    QCOMPARE(joined[2].top, 200);
  }

  // The stretch the models' runs work in: a block goes where the least room is left over (so
  // large blocks still find room later), freed neighbours join again, and what does not fit is
  // refused rather than laid over another block. Steps: "+N=O" takes N bytes and expects
  // offset O (-1: refused), "-O:N" gives back N bytes at O.
  void runMemoryRangesTakeTheShortestFitAndJoin_data()
  {
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("allFree");
    QTest::addColumn<int>("reach");
    QTest::newRow("shortest fit, then the rest of it")
        << 100 << QStringList{"+10=0",  "+20=10", "+10=30", "+30=40", "-10:20",
                              "-40:30", "+15=10", "+5=25",  "+60=40", "+1=-1"}
        << false << 100;
    QTest::newRow("the lowest of equal fits")
        << 30 << QStringList{"+10=0", "+10=10", "+10=20", "-0:10", "-20:10", "+10=0"} << false
        << 30;
    QTest::newRow("neighbours on both sides join")
        << 30
        << QStringList{"+10=0", "+10=10", "+10=20", "-0:10", "-20:10", "-10:10", "+30=0", "-0:30"}
        << true << 30;
    QTest::newRow("too long, empty and full are refused")
        << 8 << QStringList{"+9=-1", "+0=-1", "+8=0", "+1=-1", "-0:8"} << true << 8;
  }
  void runMemoryRangesTakeTheShortestFitAndJoin()
  {
    QFETCH(int, capacity);
    QFETCH(QStringList, steps);
    runmemory::FreeRanges ranges{size_t(capacity)};
    QVERIFY(ranges.allFree());
    for (const QString& step : std::as_const(steps)) {
      if (step.startsWith(QLatin1Char('+'))) {
        const QStringList parts = step.mid(1).split(QLatin1Char('='));
        const size_t offset = ranges.take(size_t(parts[0].toInt()));
        const int expected = parts[1].toInt();
        QVERIFY2(expected < 0 ? offset == runmemory::FreeRanges::npos : offset == size_t(expected),
                 qPrintable(step + QStringLiteral(" gave %1").arg(qint64(offset))));
      } else {
        const QStringList parts = step.mid(1).split(QLatin1Char(':'));
        ranges.give(size_t(parts[0].toInt()), size_t(parts[1].toInt()));
      }
    }
    QFETCH(bool, allFree);
    QFETCH(int, reach);
    QCOMPARE(ranges.allFree(), allFree);
    QCOMPARE(ranges.reach(), size_t(reach));
    ranges.forgetReach();
    QCOMPARE(ranges.reach(), size_t(0));
  }
};

QTEST_GUILESS_MAIN(TstOcrAlgorithms)
#include "tst_ocralgorithms.moc"

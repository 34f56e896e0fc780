/*
 * Checks the GIF encoder from two sides: its palette and LZW steps are called directly, and whole
 * files are written into temporary folders and read back. Byte-level checks rest on fixed offsets
 * that hold for the first frame, while longer animations are decoded by outside programs. A stream
 * is opened, given its frames and closed, and only then is the file read. Stream calls signal
 * failure by a null stream or -1 and fill an error string. Noise comes from generators with fixed
 * seeds, so every run sees the same pixels.
 */
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "record/base/gifencoder.h"
#include "testkit/testkit.h"

namespace G = dravik::GifEncoder;

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file; the size checks
// expect 33 bytes, so both cases fail them.
QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds w * h pixels of one colour as packed R, G, B, A bytes, the layout passed on as Rgba8888.
// Alpha defaults to opaque because a low alpha sends a pixel to the transparent index instead of a
// palette colour.
std::vector<std::uint8_t> solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                std::uint8_t a = 255) {
  // Converting w first makes the whole product a size_t, so it is not computed in int.
  std::vector<std::uint8_t> px(std::size_t(w) * h * 4);
  for (std::size_t i = 0; i < px.size(); i += 4) {
    px[i] = r;
    px[i + 1] = g;
    px[i + 2] = b;
    px[i + 3] = a;
  }
  return px;
}

// Offsets of one frame's blocks in a file written with a single frame.
constexpr int kFirstFrame = 13 + 19;
// The graphic control extension starts at kFirstFrame = 32 with three fixed bytes (introducer,
// label, length). That puts its flags at 35, the low and high delay bytes at 36 and 37, and the
// transparent index at 38.
constexpr int kPacked = kFirstFrame + 3;
constexpr int kDelay = kFirstFrame + 4;
constexpr int kTransparentIndex = kFirstFrame + 6;
// The 8-byte control extension and the 10-byte image descriptor precede the frame's own colour
// table, so its first red byte is at 50.
constexpr int kPalette = kFirstFrame + 8 + 10;

// Writes a file holding a single frame and returns its bytes, or an empty array if a step fails.
// Because there is one frame, the offsets above apply to the result.
QByteArray encodeOne(const QString& path, const std::vector<std::uint8_t>& px, int w, int h,
                     int delay = 10) {
  std::string error;
  G::Stream* s = G::open(w, h, delay, path.toStdString(), &error);
  if (!s || G::addFrame(s, px.data(), G::Rgba8888, w, h, &error) != 0)
    return {};
  // The file is read only after close(), which adds the trailer and reports write errors.
  if (G::close(s, &error) != 0)
    return {};
  return readFile(path);
}

}  // namespace

// Each slot makes its own streams and temporary files, so the tests do not depend on their order.
class TestGifEncoder : public QObject {
  Q_OBJECT

 private slots:
  // GIF stores width and height in 16 bits, so 65535 is the largest side accepted and 65536 is
  // refused, as is 0. A refused open() must not leave a file behind.
  void openChecksSizes() {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.gif");
    std::string error;
    QVERIFY(!G::open(0, 10, 10, path.toStdString(), &error));
    QCOMPARE(QString::fromStdString(error), QStringLiteral("GifEncoder: 帧尺寸非法"));
    QVERIFY(!G::open(10, 65536, 10, path.toStdString(), &error));
    QVERIFY(!QFile::exists(path));
    G::Stream* s = G::open(65535, 1, 10, path.toStdString(), &error);
    QVERIFY(s);
    QCOMPARE(G::close(s, &error), 0);
    // 6 bytes of header, 7 of screen descriptor, 19 of loop extension and 1 of trailer make 33:
    // the size of a valid stream without frames.
    QCOMPARE(readFile(path).size(), 33);  // header, screen, loop extension, trailer
    // Closing a null stream counts as success, so a caller can close without checking first.
    QCOMPARE(G::close(nullptr, &error), 0);
  }

  // The delay field is an unsigned 16-bit count of hundredths, low byte first. A delay of 0 is
  // raised to 1, and 70000 is cut to 65535 rather than wrapping to 4464.
  void delaysAreClamped() {
    QTemporaryDir dir;
    const auto px = solid(2, 2, 1, 2, 3);
    QByteArray b = encodeOne(dir.filePath("a.gif"), px, 2, 2, 0);
    QCOMPARE(quint8(b[kDelay]) | (quint8(b[kDelay + 1]) << 8), 1);
    b = encodeOne(dir.filePath("b.gif"), px, 2, 2, 70000);
    QCOMPARE(quint8(b[kDelay]) | (quint8(b[kDelay + 1]) << 8), 65535);
  }

  void singleColourFrameHasOneExactEntry() {
    QTemporaryDir dir;
    const QByteArray b = encodeOne(dir.filePath("a.gif"), solid(4, 4, 200, 17, 99), 4, 4);
    // 0x04 is disposal method 1, leave the frame in place, with the transparency bit clear. The
    // index byte after the delay is then 0.
    QCOMPARE(quint8(b[kPacked]), quint8(0x04));
    QCOMPARE(quint8(b[kTransparentIndex]), quint8(0x00));
    // 200, 17, 99 is C8 11 63: a lone colour is kept exactly. The table still has 256 entries, and
    // the unused 255 are zero.
    QCOMPARE(b.mid(kPalette, 3), QByteArray("\xC8\x11\x63", 3));
    QCOMPARE(b.mid(kPalette + 3, 255 * 3), QByteArray(255 * 3, '\0'));
    QCOMPARE(quint8(b.back()), quint8(0x3B));
  }

  // Alpha 15 is still transparent and 16 is opaque. Transparent pixels get index 255 and stay out
  // of the palette colours, yet a frame with nothing opaque reports one palette entry, not zero.
  void transparencyThreshold() {
    G::Quantized q;
    auto px = solid(2, 1, 10, 20, 30, 15);
    QVERIFY(G::buildPalette(px.data(), G::Rgba8888, 2, 1, &q));
    QVERIFY(q.hasTransparent);
    QCOMPARE(q.paletteCount, 1);
    QCOMPARE(int(q.indices[0]), 255);
    QCOMPARE(int(q.indices[1]), 255);
    px[7] = 16;  // the second pixel becomes opaque
    QVERIFY(G::buildPalette(px.data(), G::Rgba8888, 2, 1, &q));
    QCOMPARE(int(q.indices[0]), 255);
    QCOMPARE(int(q.indices[1]), 0);

    QTemporaryDir dir;
    const QByteArray b = encodeOne(dir.filePath("t.gif"), solid(3, 3, 9, 9, 9, 0), 3, 3);
    // The same flags as for an opaque frame plus bit 0, which tells readers to honour the
    // transparent index, here 255.
    QCOMPARE(quint8(b[kPacked]), quint8(0x05));
    QCOMPARE(quint8(b[kTransparentIndex]), quint8(0xFF));
  }

  void medianCutRules() {
    // Cells with R components 3 (one pixel) and 10 (five pixels): the median is 10 and the
    // upper part would be empty; the box is split below the dominant value instead, so both
    // colours stay exact rather than blending into one.
    std::vector<std::uint8_t> px;
    // Appends n opaque pixels with only red set. Shifting by 3 turns a 5-bit component into a
    // byte: 3 becomes 24 and 10 becomes 80.
    auto add = [&](int r, int n) {
      for (int i = 0; i < n; ++i)
        px.insert(px.end(), {std::uint8_t(r), 0, 0, 255});
    };
    add(3 << 3, 1);
    add(10 << 3, 5);
    G::Quantized q;
    QVERIFY(G::buildPalette(px.data(), G::Rgba8888, 6, 1, &q));
    QCOMPARE(q.paletteCount, 2);
    // The lower half of the split comes first, so the order of the entries is checked along with
    // their values.
    QCOMPARE(int(q.palette[0][0]), 3 << 3);
    QCOMPARE(int(q.palette[1][0]), 10 << 3);

    // Many colours without transparency use all 256 entries; with one transparent pixel 255.
    const int w = 256, h = 64;
    std::vector<std::uint8_t> noise(std::size_t(w) * h * 4);
    // Over 16384 random pixels there are far more colours than entries, so the palette has to fill
    // up.
    QRandomGenerator rng(7);
    for (std::size_t i = 0; i < noise.size(); ++i)
      noise[i] = (i % 4 == 3) ? 255 : std::uint8_t(rng.bounded(256));
    QVERIFY(G::buildPalette(noise.data(), G::Rgba8888, w, h, &q));
    QCOMPARE(q.paletteCount, 256);
    // Byte 3 is the alpha of pixel 0. Making it transparent reserves index 255, so the loop below
    // starts at pixel 1 and expects every opaque pixel to stay under 255.
    noise[3] = 0;
    QVERIFY(G::buildPalette(noise.data(), G::Rgba8888, w, h, &q));
    QCOMPARE(q.paletteCount, 255);
    for (std::size_t i = 1; i < q.indices.size(); ++i)
      QVERIFY(q.indices[i] < 255);
  }

  // Round trip through a small decoder written here, so the encoder is not checked against its own
  // code. The input is 20000 indices, enough to fill the 12-bit dictionary and force a restart.
  void lzwClearsAtFullDictionary() {
    // Distinct pairs fill the dictionary quickly: 3838 entries, then prefix and clear at 12 bits.
    std::vector<std::uint8_t> idx;
    for (int a = 0; a < 256 && idx.size() < 20000; ++a)
      for (int b = 0; b < 256 && idx.size() < 20000; b += 3)
        idx.insert(idx.end(), {std::uint8_t(a), std::uint8_t(b)});
    const std::vector<std::uint8_t> codes = G::lzwEncode(idx);
    // Decode the code stream and check it both restores the indices and restarts at 9 bits.
    std::vector<std::uint8_t> out;
    std::vector<std::vector<std::uint8_t>> table;
    auto resetTable = [&] {
      // 258 slots: the 256 single indices, then empty places for the clear code 256 and the end
      // code 257, so that the first learnt entry is number 258.
      table.assign(258, {});
      for (int i = 0; i < 256; ++i)
        table[i] = {std::uint8_t(i)};
    };
    int width = 9, clears = 0;
    std::uint64_t bits = 0;
    int have = 0;
    std::size_t at = 0;
    int prev = -1;
    for (;;) {
      // Codes are packed from the lowest bit up and may straddle bytes, so each new byte goes
      // above the bits still waiting. The byte is placed before `have` grows, since the shift
      // needs the old count.
      while (have < width && at < codes.size())
        bits |= std::uint64_t(codes[at++]) << have, have += 8;
      if (have < width)
        break;
      const int code = int(bits & ((1u << width) - 1));
      bits >>= width;
      have -= width;
      // After a clear there is no previous code, so the next code adds no entry. Forgetting prev
      // here would put the table one ahead of the encoder's.
      if (code == 256) {
        resetTable();
        width = 9;
        prev = -1;
        ++clears;
        continue;
      }
      if (code == 257)
        break;
      std::vector<std::uint8_t> entry;
      // A code may name the entry that is only now being made. For indices 7 7 7 sent as 7, 258,
      // the second code arrives while the table ends at 257; the entry must be the previous string
      // plus its own first index, {7, 7}.
      if (code < int(table.size()))
        entry = table[std::size_t(code)];
      else {
        QVERIFY(prev >= 0);
        entry = table[std::size_t(prev)];
        entry.push_back(table[std::size_t(prev)][0]);
      }
      // Entries stop at 4096, the most that 12-bit codes can name.
      if (prev >= 0 && table.size() < 4096) {
        auto e = table[std::size_t(prev)];
        e.push_back(entry[0]);
        table.push_back(e);
      }
      out.insert(out.end(), entry.begin(), entry.end());
      prev = code;
      // The width grows once the table holds 1 << width entries. From 258 entries it takes 255
      // codes to reach 512, the first adding none, and the next code is read with 10 bits.
      if (int(table.size()) == (1 << width) && width < 12)
        ++width;
    }
    // The empty starting table makes a leading clear necessary, so a second one proves a restart
    // in mid-stream.
    QVERIFY(clears >= 2);
    QCOMPARE(out, idx);
  }

  void stressFrameDecodesWithImageMagick() {
    DRAVIK_REQUIRE_PROGRAM("convert");
    QTemporaryDir dir;
    const int w = 300, h = 200;
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4);
    QRandomGenerator rng(11);
    for (std::size_t i = 0; i < px.size(); ++i)
      px[i] = (i % 4 == 3) ? 255 : std::uint8_t(rng.bounded(256));
    // Quantized separately to know the expected colours. This relies on buildPalette() giving the
    // same result for the same pixels when encodeOne() runs it again.
    G::Quantized q;
    QVERIFY(G::buildPalette(px.data(), G::Rgba8888, w, h, &q));
    const QString path = dir.filePath("noise.gif");
    const QByteArray b = encodeOne(path, px, w, h);
    QVERIFY(!b.isEmpty());
    // Sub-blocks: every one but the last is 255 bytes long.
    int at = kPalette + 768 + 1;
    int blocks = 0;
    // Skips the 256-entry table and the minimum code size byte, then walks the data: each
    // sub-block is a length byte followed by that many bytes, and length 0 ends them.
    while (quint8(b[at]) != 0) {
      const int n = quint8(b[at]);
      at += 1 + n;
      if (quint8(b[at]) != 0)
        QCOMPARE(n, 255);
      ++blocks;
    }
    QVERIFY(blocks > 100);
    int code = -1;
    const QByteArray rgb = dravik::testkit::runProgram("convert", {path, "rgb:-"}, &code);
    QCOMPARE(code, 0);
    QCOMPARE(rgb.size(), w * h * 3);
    for (int i = 0; i < w * h; ++i) {
      // Noise has too many colours to survive exactly, so each decoded pixel is compared with the
      // palette entry chosen for it, not with the source.
      const std::uint8_t* c = q.palette[q.indices[std::size_t(i)]];
      if (quint8(rgb[3 * i]) != c[0] || quint8(rgb[3 * i + 1]) != c[1] ||
          quint8(rgb[3 * i + 2]) != c[2])
        QFAIL(qPrintable(QStringLiteral("pixel %1 differs").arg(i)));
    }
  }

  // Frames given with their times show from each time to the next, in whole hundredths taken
  // from the rounded times; the last one shows to the end, or for a frame when the end is
  // closer. Read back frame by frame with ImageMagick.
  void timedFramesKeepTheirTimes_data() {
    // Expected delays are differences of rounded times, so rounding errors do not add up. At 15
    // per second the times round to 0, 7, 13, 20 and the end to 27, giving 7 6 7 7.
    QTest::addColumn<QList<double>>("times");
    QTest::addColumn<double>("endMs");
    QTest::addColumn<double>("frameMs");
    QTest::addColumn<QString>("delays");
    QTest::newRow("15 per second") << QList<double>{0, 1000.0 / 15, 2000.0 / 15, 200}
                                   << 4000.0 / 15 << 1000.0 / 15 << "7 6 7 7";
    QTest::newRow("24 per second")
        << QList<double>{0, 41.667, 83.333, 125, 166.667} << 208.333 << 41.667 << "4 4 5 4 4";
    QTest::newRow("end closer than a frame")
        << QList<double>{0, 100, 200} << 210.0 << 100.0 << "10 10 10";
    QTest::newRow("end further than a frame")
        << QList<double>{0, 100, 200} << 450.0 << 100.0 << "10 10 25";
    // The short step from 133.333 to 150 becomes 15 - 13 = 2. The last delay is 28 - 22 = 6,
    // though a frame of 66.667 ms alone would round to 7.
    QTest::newRow("a joined cut") << QList<double>{0, 66.667, 133.333, 150, 216.667} << 283.333
                                  << 66.667 << "7 6 2 7 6";
    // All three times round to 0, so the first two delays are raised to the minimum of 1; the last
    // still gets its full 10.
    QTest::newRow("times that do not move on")
        << QList<double>{0, 0, 3} << 100.0 << 100.0 << "1 1 10";
    QTest::newRow("a single frame") << QList<double>{0} << 5000.0 << 66.667 << "500";
  }
  void timedFramesKeepTheirTimes() {
    QFETCH(QList<double>, times);
    QFETCH(double, endMs);
    QFETCH(double, frameMs);
    QFETCH(QString, delays);
    DRAVIK_REQUIRE_PROGRAM("identify");
    QTemporaryDir dir;
    const QString path = dir.filePath("timed.gif");
    std::string error;
    G::Stream* s = G::open(17, 9, 10, path.toStdString(), &error);
    QVERIFY(s);
    G::TimedFrames timed(s, 17, 9);
    for (int i = 0; i < times.size(); ++i) {
      // A different red per frame keeps neighbours from being equal.
      const auto px = solid(17, 9, std::uint8_t(i * 40), 0, 0);
      QCOMPARE(timed.add(px.data(), times.at(i), &error), 0);
    }
    // The last frame's delay depends on the end time, so finish() has to come before close().
    QCOMPARE(timed.finish(endMs, frameMs, &error), 0);
    QCOMPARE(G::close(s, &error), 0);
    int code = -1;
    const QByteArray out =
        dravik::testkit::runProgram("identify", {"-format", "%T ", path}, &code);
    QCOMPARE(code, 0);
    QCOMPARE(QString::fromLatin1(out).trimmed(), delays);
  }

  void animationReadsBackWithGifsicle() {
    DRAVIK_REQUIRE_PROGRAM("gifsicle");
    QTemporaryDir dir;
    std::vector<std::vector<std::uint8_t>> frames = {solid(40, 30, 255, 0, 0), solid(40, 30, 0, 255, 0),
                                                     solid(40, 30, 0, 0, 255)};
    std::vector<G::Frame> list;
    // The list is built from pointers into `frames`, which must therefore stay alive and unchanged
    // until encoding is done.
    for (const auto& f : frames)
      list.push_back({f.data(), 40, 30, G::Rgba8888, int(f.size())});
    const QString path = dir.filePath("anim.gif");
    std::string error;
    QCOMPARE(G::encodeFrames(list, 7, path.toStdString(), &error), 0);
    int code = -1;
    const QByteArray info = dravik::testkit::runProgram("gifsicle", {"--info", path}, &code);
    QCOMPARE(code, 0);
    QVERIFY2(info.contains("3 images"), info.constData());
    QVERIFY(info.contains("loop forever"));
    QCOMPARE(info.count("delay 0.07s"), 3);

    // 41 x 30 pixels would need 4920 bytes against the 4800 given, but the error expected is the
    // one about unequal sizes. With the width restored, a byteLength of 10 gives the other error.
    list[1].width = 41;
    QCOMPARE(G::encodeFrames(list, 7, path.toStdString(), &error), -1);
    QCOMPARE(QString::fromStdString(error), QStringLiteral("GifEncoder: 帧尺寸不一致"));
    list[1].width = 40;
    list[2].byteLength = 10;
    QCOMPARE(G::encodeFrames(list, 7, path.toStdString(), &error), -1);
    QVERIFY(QString::fromStdString(error).contains("byteLength"));
    QCOMPARE(G::encodeFrames({}, 7, path.toStdString(), &error), -1);
    QCOMPARE(QString::fromStdString(error), QStringLiteral("GifEncoder: 帧列表为空"));
  }

  // RGBA frames after the first carry only what changed; a reader that composes the frames
  // (ImageMagick's coalesce) sees every frame whole.
  void laterFramesWriteOnlyTheChange() {
    DRAVIK_REQUIRE_PROGRAM("gifsicle");
    DRAVIK_REQUIRE_PROGRAM("convert");
    const int w = 60, h = 40;
    // The background with a 7 x 5 box whose top left corner is x0, y0; the box must fit inside 60
    // x 40.
    auto boxed = [&](int x0, int y0) {
      auto px = solid(w, h, 20, 120, 200);
      for (int y = y0; y < y0 + 5; ++y)
        for (int x = x0; x < x0 + 7; ++x) {
          std::uint8_t* p = &px[(std::size_t(y) * w + std::size_t(x)) * 4];
          p[0] = 250, p[1] = 200, p[2] = 10;
        }
      return px;
    };
    std::vector<std::vector<std::uint8_t>> frames = {solid(w, h, 20, 120, 200), boxed(30, 10),
                                                     boxed(30, 10), solid(w, h, 90, 90, 90)};
    std::vector<G::Frame> list;
    for (const auto& f : frames)
      list.push_back({f.data(), w, h, G::Rgba8888, int(f.size())});
    QTemporaryDir dir;
    const QString path = dir.filePath("diff.gif");
    std::string error;
    QCOMPARE(G::encodeFrames(list, 10, path.toStdString(), &error), 0);
    int code = -1;
    const QByteArray info = dravik::testkit::runProgram("gifsicle", {"--info", path}, &code);
    QCOMPARE(code, 0);
    // Frame 1 shrinks to the box. Frame 2 equals frame 1 and still becomes an image, a single
    // transparent pixel, so the animation keeps its frame count. Frame 3 changes everywhere and is
    // written whole.
    QVERIFY2(info.contains("+ image #1 7x5 at 30,10"), info.constData());
    QVERIFY2(info.contains("+ image #2 1x1 transparent 255"), info.constData());
    QVERIFY2(info.contains("+ image #3 60x40"), info.constData());
    const QByteArray rgb =
        dravik::testkit::runProgram("convert", {path, "-coalesce", "rgb:-"}, &code);
    QCOMPARE(code, 0);
    QCOMPARE(rgb.size(), 4 * w * h * 3);
    // Each frame has at most two colours, which the palette keeps exactly, so the composed frames
    // can be compared with the source bytes. The source has four bytes per pixel, the output
    // three.
    for (int f = 0; f < 4; ++f)
      for (int i = 0; i < w * h; ++i)
        for (int k = 0; k < 3; ++k)
          if (quint8(rgb[(f * w * h + i) * 3 + k]) != frames[std::size_t(f)][std::size_t(i) * 4 + std::size_t(k)])
            QFAIL(qPrintable(QStringLiteral("frame %1 pixel %2 differs").arg(f).arg(i)));
  }

  // A refused frame, by size or by null pixels, must not spoil the stream: close() still succeeds
  // and the file is as long as one without frames.
  void wrongFrameSizeWritesNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.gif");
    std::string error;
    G::Stream* s = G::open(4, 4, 10, path.toStdString(), &error);
    const auto px = solid(5, 4, 1, 1, 1);
    QCOMPARE(G::addFrame(s, px.data(), G::Rgba8888, 5, 4, &error), -1);
    QCOMPARE(QString::fromStdString(error), QStringLiteral("GifEncoder: 帧尺寸与流不一致"));
    QCOMPARE(G::addFrame(s, nullptr, G::Rgba8888, 4, 4, &error), -1);
    QCOMPARE(G::close(s, &error), 0);
    QCOMPARE(readFile(path).size(), 33);
  }

  // Writing to /dev/full fails with "no space left" although opening it works, so the error first
  // shows in addFrame().
  void fullDiskIsReported() {
    if (!QFileInfo::exists("/dev/full"))
      QSKIP("no /dev/full");
    std::string error;
    G::Stream* s = G::open(8, 8, 10, "/dev/full", &error);
    QVERIFY(s);
    const auto px = solid(8, 8, 1, 2, 3);
    QCOMPARE(G::addFrame(s, px.data(), G::Rgba8888, 8, 8, &error), -1);
    QVERIFY(!error.empty());
    // Cleared so that the last check sees a message set by close() itself, which must report the
    // failure again.
    error.clear();
    QCOMPARE(G::close(s, &error), -1);
    QVERIFY(!error.empty());
  }
};

// The tests need no window system, so a plain core application is enough. The moc include below is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestGifEncoder)
#include "tst_gifencoder.moc"

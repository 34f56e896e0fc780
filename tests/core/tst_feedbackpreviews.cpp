/*
 * Checks the client information sent with feedback, the title made from it, and the helpers that
 * turn images, image lists and GIF files into small JPEG previews. The sampling tests give each
 * source image or frame its own grey level, so the grey read back from a preview tells which
 * source was picked. Small tolerances absorb the loss of JPEG encoding and stay below the step
 * between neighbouring greys. GIF input is assembled byte by byte in a helper.
 */
#include "core/feedbackinfo.h"
#include "core/uploadpreviews.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace dravik;

namespace {

QImage decode(const QByteArray& jpeg)
{
  return QImage::fromData(jpeg, "JPEG");
}

QImage solid(int grey, QSize size = QSize(16, 16))
{
  QImage image(size, QImage::Format_RGB32);
  image.fill(QColor(grey, grey, grey));
  return image;
}

// An animated 8x8 GIF whose frame i is filled with grey level greys[i]. Written by hand (one
// grey palette, uncompressed LZW codes) because Qt cannot write GIF files.
QByteArray greyGif(const QList<int>& greys)
{
  QByteArray gif("GIF89a");
  // GIF stores its 16-bit numbers with the low byte first.
  auto le16 = [&gif](int v) {
    gif.append(char(v & 0xff));
    gif.append(char((v >> 8) & 0xff));
  };
  le16(8);
  le16(8);
  gif.append(char(0xF7));  // global table of 256 entries
  gif.append(char(0));
  gif.append(char(0));
  // Palette entry i is grey i, so a pixel's code is also its grey level. The values passed in must
  // therefore lie between 0 and 255.
  for (int i = 0; i < 256; ++i) gif.append(3, char(i));
  for (int grey : greys) {
    // The length is given because the literal contains zero bytes, which would otherwise end it
    // early.
    gif.append("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8);  // 0.1 s per frame
    gif.append(char(0x2C));
    le16(0);
    le16(0);
    le16(8);
    le16(8);
    gif.append(char(0));
    gif.append(char(8));  // minimum code size
    // With a minimum code size of 8, code 256 clears the decoder's table and 257 ends the data.
    // The 64 pixels in between add too few table entries to reach 512, so codes stay 9 bits wide.
    QList<int> codes{256};
    for (int i = 0; i < 64; ++i) codes.append(grey);
    codes.append(257);
    QByteArray data;
    quint32 bits = 0;
    int used = 0;
    for (int code : codes) {
      // Codes are packed from the lowest bit up. At most 7 bits are left over from the previous
      // round, so 16 bits are the most ever held.
      bits |= quint32(code) << used;
      used += 9;
      while (used >= 8) {
        data.append(char(bits & 0xff));
        bits >>= 8;
        used -= 8;
      }
    }
    // The 66 codes take 594 bits, which is 74 full bytes and 2 bits. This writes those last bits.
    if (used > 0) data.append(char(bits & 0xff));
    // A block's length is stored in one byte, hence the limit of 255. A zero length then closes
    // the frame's data.
    for (qsizetype at = 0; at < data.size(); at += 255) {
      const QByteArray block = data.mid(at, 255);
      gif.append(char(block.size()));
      gif.append(block);
    }
    gif.append(char(0));
  }
  gif.append(char(0x3B));
  return gif;
}

// Pixel (4, 4) lies inside both the 8x8 frames and the 16x16 images, so the function works for
// both.
int greyOf(const QByteArray& jpeg)
{
  return qGray(decode(jpeg).pixel(4, 4));
}

}  // namespace

class TestFeedbackPreviews : public QObject {
  Q_OBJECT

 private slots:
  void clientInfoDescribesThisPlatform()
  {
    // Version and locale are process-wide settings that feedbackClientInfo reads, so they must be
    // set before the call.
    QCoreApplication::setApplicationVersion("0.1.5");
    QLocale::setDefault(QLocale("zh_CN"));
    const QJsonObject info = feedbackClientInfo();
    // The exact count makes the test fail when a field is added without being checked here.
    QCOMPARE(info.size(), 5);
    QCOMPARE(info.value("app_version").toString(), QStringLiteral("0.1.5"));
    QCOMPARE(info.value("platform").toString(), QStringLiteral("linux"));
    QCOMPARE(info.value("os").toString(), QSysInfo::prettyProductName());
    QCOMPARE(info.value("arch").toString(), QSysInfo::currentCpuArchitecture());
    QCOMPARE(info.value("lang").toString(), QStringLiteral("zh_CN"));
    QVERIFY(!info.value("os").toString().isEmpty());
  }

  void title()
  {
    const QJsonObject info{{"app_version", "0.1.5"},
                           {"os", "Debian GNU/Linux 12 (bookworm)"},
                           {"arch", "x86_64"},
                           {"lang", "zh_CN"}};
    QCOMPARE(feedbackTitle(info),
             QStringLiteral("Dravik 0.1.5 · Debian GNU/Linux 12 (bookworm) · x86_64 · zh_CN"));
    // Missing fields leave an empty place while the separators stay, so the position of each part
    // remains fixed.
    QCOMPARE(feedbackTitle(QJsonObject{{"arch", "arm64"}}),
             QStringLiteral("Dravik  ·  · arm64 · "));
  }

  void largeTransparentImageIsScaledAndFlattened()
  {
    QImage image(4000, 1000, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The temporary painter ends with this statement, before the image is read.
    QPainter(&image).fillRect(0, 0, 2000, 1000, Qt::black);
    const QImage preview = decode(jpegPreview(image));
    // The longer side is reduced to 1280, a factor of 0.32, which turns 1000 rows into 320.
    QCOMPARE(preview.size(), QSize(1280, 320));
    // Column 1200 comes from source column 3750, in the transparent half, which must turn white.
    // Column 100 comes from the black half.
    QVERIFY(qGray(preview.pixel(1200, 160)) > 245);
    QVERIFY(qGray(preview.pixel(100, 160)) < 10);
    QVERIFY(jpegPreview(QImage()).isEmpty());
  }

  void imageListSampling_data()
  {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("picked");
    QTest::newRow("fewer images than asked") << 3 << 12 << QList<int>{0, 1, 2};
    QTest::newRow("count zero means one") << 5 << 0 << QList<int>{0};
    // Picks are spaced evenly and rounded down, with first and last included: i * 23 / 11 gives 0,
    // 2, 4 and so on, and then jumps from 20 to 23.
    QTest::newRow("count above twelve means twelve")
        << 24 << 50 << QList<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 23};
    QTest::newRow("spread over the list") << 10 << 4 << QList<int>{0, 3, 6, 9};
    QTest::newRow("empty list") << 0 << 4 << QList<int>{};
  }

  void imageListSampling()
  {
    QFETCH(int, size);
    QFETCH(int, count);
    QFETCH(QList<int>, picked);
    QList<QImage> images;
    // Greys are 10 apart and the tolerance is 3, so picking a neighbour would be noticed. The
    // largest list reaches 230, still a valid grey.
    for (int i = 0; i < size; ++i) images.append(solid(i * 10));
    const QList<QByteArray> previews = sampleJpegs(images, count);
    QCOMPARE(previews.size(), picked.size());
    for (int i = 0; i < picked.size(); ++i)
      QVERIFY2(qAbs(greyOf(previews[i]) - picked[i] * 10) <= 3, qPrintable(QString::number(i)));
  }

  void gifFrames_data()
  {
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("picked");
    // The step is 99 / 7, about 14.14, so the seventh pick is 84.86 rounded down to 84 and the
    // eighth is exactly 99.
    QTest::newRow("100 frames, 8 previews")
        << 100 << 8 << QList<int>{0, 14, 28, 42, 56, 70, 84, 99};
    QTest::newRow("single frame") << 1 << 8 << QList<int>{0};
    QTest::newRow("fewer frames than asked") << 3 << 12 << QList<int>{0, 1, 2};
  }

  void gifFrames()
  {
    QFETCH(int, frames);
    QFETCH(int, count);
    QFETCH(QList<int>, picked);
    QTemporaryDir dir;
    const QString path = dir.filePath("anim.gif");
    QList<int> greys;
    // A step of 2 keeps 100 frames within the palette (the last is 198), and a tolerance of 1
    // still separates neighbours.
    for (int i = 0; i < frames; ++i) greys.append(i * 2);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(greyGif(greys));
    // Closing flushes the file, which the preview function opens again by its path.
    file.close();
    const QList<QByteArray> previews = gifPreviewJpegs(path, count);
    QCOMPARE(previews.size(), picked.size());
    for (int i = 0; i < picked.size(); ++i)
      QVERIFY2(qAbs(greyOf(previews[i]) - picked[i] * 2) <= 1,
               qPrintable(QStringLiteral("preview %1 grey %2").arg(i).arg(greyOf(previews[i]))));
  }

  void unreadableGifGivesNothing()
  {
    QVERIFY(gifPreviewJpegs("/nonexistent/anim.gif", 8).isEmpty());
  }
};

// Images are drawn and encoded in memory, so no display or GUI application is needed.
QTEST_GUILESS_MAIN(TestFeedbackPreviews)
#include "tst_feedbackpreviews.moc"

/*
 * Runs the clipboard helpers against a real X11 clipboard: each X11 test copies something in this
 * process, then has the separate program xclip ask for it by target name and compares the bytes
 * that come back. Because this process owns the selection, it must keep handling events while
 * xclip waits, so these reads go through readWithXclip. The picture test also looks at the
 * clipboard from inside the program, and decides what other programs should see by encoding the
 * same picture with Qt's own writers. The retry test needs no clipboard, as it passes plain
 * lambdas.
 */
#include "ui/kit/clipboard.h"
#include "ui/kit/heldclipboardimage.h"

#include "testkit/testkit.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QProcess>
#include <QtTest>

using namespace dravik::ui;

namespace {

// Reads the clipboard through xclip while this process keeps serving its own selection: a
// blocking wait would leave xclip waiting for an answer that never comes.
QByteArray readWithXclip(const QString& target)
{
  // If xclip cannot be started, the loop below ends at once and the result is empty. After ten
  // seconds the wait is given up and whatever has arrived is returned, so a caller sees a failed
  // read as missing or short data, not as an error.
  QProcess xclip;
  xclip.start(QStringLiteral("xclip"),
              {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
               QStringLiteral("-t"), target});
  QElapsedTimer timer;
  timer.start();
  while (xclip.state() != QProcess::NotRunning && timer.elapsed() < 10000) {
    // Answers xclip's request for the selection. The wait after it is kept to 10 ms so that
    // control soon returns here for the next request.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    xclip.waitForFinished(10);
  }
  return xclip.readAllStandardOutput();
}

// A picture with every pixel different, see-through where asked.
QImage patterned(QSize size, QImage::Format format)
{
  QImage image(size, format);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      // Alpha varies by position, for example 0 at (0, 0) and (16 * 7 + 8 * 3) % 256 = 136 at (16,
      // 8). Formats without an alpha channel get 255.
      const int alpha = image.hasAlphaChannel() ? (x * 7 + y * 3) % 256 : 255;
      image.setPixelColor(x, y, QColor((x * 13) % 256, (y * 29) % 256, (x ^ y) % 256, alpha));
    }
  }
  return image;
}

// What this process would write for the picture in a format, read back as plain pixels.
QImage throughFormat(const QImage& image, const QByteArray& format)
{
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // A null image means that no writer handled the format; the caller skips such formats.
  if (!image.save(&buffer, format.constData())) return {};
  // Decoders pick their own pixel format, and images in different formats do not compare equal, so
  // both sides of the later comparison are brought to ARGB32.
  return QImage::fromData(buffer.data(), format.constData())
      .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class TstClipboard : public QObject {
  Q_OBJECT

 private slots:
  void gaveUpAfterTwentyWrites()
  {
    int writes = 0;
    QElapsedTimer timer;
    timer.start();
    // A check that never succeeds ends in false after exactly 20 writes. One that succeeds at once
    // stops after the first write, so nothing is written twice without need.
    QVERIFY(!writeClipboardVerified([&] { ++writes; }, [] { return false; }));
    QCOMPARE(writes, 20);
    int quick = 0;
    QVERIFY(writeClipboardVerified([&] { ++quick; }, [] { return true; }));
    QCOMPARE(quick, 1);
  }

  void textReachesTheX11Clipboard_data()
  {
    QTest::addColumn<QString>("text");
    // Text outside ASCII shows whether the UTF-8 encoding survives the trip; the link row covers
    // plain ASCII.
    QTest::newRow("chinese text") << QStringLiteral("截图里的文字 OCR 结果");
    QTest::newRow("share link") << QStringLiteral("https://example.com/s/abc?x=1");
  }
  void textReachesTheX11Clipboard()
  {
    DRAVIK_REQUIRE_X11();
    DRAVIK_REQUIRE_PROGRAM("xclip");
    QFETCH(QString, text);
    QVERIFY(copyTextToClipboard(text));
    QCOMPARE(QString::fromUtf8(readWithXclip(QStringLiteral("UTF8_STRING"))), text);
  }

  void imageReachesTheX11Clipboard()
  {
    DRAVIK_REQUIRE_X11();
    DRAVIK_REQUIRE_PROGRAM("xclip");
    // Unequal sides make swapped dimensions show up. PNG is lossless, so the colour can be
    // compared exactly.
    QImage image(37, 21, QImage::Format_ARGB32);
    image.fill(QColor(200, 30, 60));
    QVERIFY(copyImageToClipboard(image));
    const QImage back = QImage::fromData(readWithXclip(QStringLiteral("image/png")), "PNG");
    QCOMPARE(back.size(), image.size());
    QCOMPARE(QColor(back.pixel(3, 3)), QColor(200, 30, 60));
  }

  void packedPictureIsServedInEveryOfferedFormat_data()
  {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x1") << QSize(1, 1) << QImage::Format_RGB32 << 1.0;
    QTest::newRow("17x9 see-through")
        << QSize(17, 9) << QImage::Format_ARGB32_Premultiplied << 2.0;
    QTest::newRow("731x501 screen") << QSize(731, 501) << QImage::Format_RGB32 << 1.0;
    QTest::newRow("731x501 straight alpha") << QSize(731, 501) << QImage::Format_ARGB32 << 1.5;
  }
  void packedPictureIsServedInEveryOfferedFormat()
  {
    DRAVIK_REQUIRE_X11();
    DRAVIK_REQUIRE_PROGRAM("xclip");
    QFETCH(QSize, size);
    QFETCH(QImage::Format, format);
    QFETCH(qreal, ratio);
    QImage image = patterned(size, format);
    image.setDevicePixelRatio(ratio);
    QVERIFY(copyImageToClipboard(image));
    // While this process owns the selection, Qt hands back the very mime object that was set,
    // which is why the cast can succeed. The object belongs to the clipboard and must not be
    // deleted here.
    const auto* held =
        qobject_cast<const HeldClipboardImage*>(QGuiApplication::clipboard()->mimeData());
    QVERIFY(held);
    // Packing may finish after the copy call has returned, so this runs the event loop until it
    // has. The reads below then meet the packed state.
    QTRY_VERIFY(held->isPacked());

    // Inside the program (a pin from the clipboard) the very picture comes back.
    const QImage inside = QGuiApplication::clipboard()->image();
    QCOMPARE(inside.format(), image.format());
    QCOMPARE(inside.devicePixelRatio(), ratio);
    QCOMPARE(inside, image);

    // Other programs get each offered format as this process would have written it.
    const QList<QByteArray> targets = readWithXclip(QStringLiteral("TARGETS")).split('\n');
    int served = 0;
    for (const QByteArray& target : targets) {
      if (!target.startsWith("image/")) continue;
      const QList<QByteArray> kinds = QImageWriter::imageFormatsForMimeType(target);
      if (kinds.isEmpty()) continue;
      const QByteArray kind = kinds.front();
      // The expectation is the picture after a round trip through the same format, not the
      // original, because a lossy format would never give the original pixels back.
      const QImage expected = throughFormat(image, kind);
      if (expected.isNull()) continue;  // no writer here for it either
      const QByteArray bytes = readWithXclip(QString::fromLatin1(target));
      const QImage back =
          QImage::fromData(bytes, kind.constData()).convertToFormat(QImage::Format_ARGB32);
      QVERIFY2(back == expected, target.constData());
      ++served;
    }
    // Every skip above is silent, so without this count the test would pass even if no image
    // format had been compared.
    QVERIFY(served >= 2);
  }

  void urlsAndImageReachTheX11Clipboard()
  {
    DRAVIK_REQUIRE_X11();
    DRAVIK_REQUIRE_PROGRAM("xclip");
    // The space and the Chinese characters in the name have to survive URL encoding and decoding.
    const QList<QUrl> urls = {QUrl::fromLocalFile(QStringLiteral("/tmp/截图 1.png"))};
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QVERIFY(copyImageAndUrlsToClipboard(urls, image));
    const QByteArray list = readWithXclip(QStringLiteral("text/uri-list"));
    // Entries in a uri-list end with a line break, which has to go before the text is parsed as a
    // URL.
    QCOMPARE(QUrl(QString::fromUtf8(list).trimmed()), urls.first());
    QCOMPARE(QImage::fromData(readWithXclip(QStringLiteral("image/png")), "PNG").size(),
             QSize(8, 8));
    // Without an image only the links are written and checked.
    QVERIFY(copyImageAndUrlsToClipboard(urls, QImage()));
    // The second copy replaces the whole selection, so the picture from the first must no longer
    // be on offer.
    QVERIFY(readWithXclip(QStringLiteral("image/png")).isEmpty());
  }
};

QTEST_MAIN(TstClipboard)
#include "tst_clipboard.moc"

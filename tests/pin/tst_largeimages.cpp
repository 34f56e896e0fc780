// Pictures from outside (files, copied bytes, copied files) through the header check that
// refuses what is too large or not a picture, with the reason, before decoding anything big.
#include "core/imageload.h"
#include "pin/clipboardimage.h"
#include "testkit/testkit.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/resource.h>

using namespace dravik;

namespace {

// Encodes in memory, so one byte array can serve both as a file on disk and as clipboard data. The
// returned QByteArray shares its data by reference count and therefore outlives the local buffer.
// A low compression value saves time on a large picture.
QByteArray png(const QImage& image, int compression)
{
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.setCompression(compression);
  writer.write(image);
  return buffer.data();
}

// On Linux ru_maxrss counts KiB and is the high-water mark of the whole process: it does not fall
// when memory is freed. Only the difference of two readings says anything, and only about growth
// past all earlier use.
qint64 peakKiB()
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

class TestLargeImages : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  // File name to content, filled once in initTestCase(). The clipboard rows take the bytes from
  // here and the other rows read the files written from them, so the three ways in are given
  // identical input.
  QHash<QString, QByteArray> m_inputs;

  QString pathOf(const QString& name) const { return m_dir.filePath(name); }

 private slots:
  void initTestCase()
  {
    // Comes ahead of every read in this class, since no test slot runs before initTestCase().
    applyImageAllocationLimit();
    QVERIFY(m_dir.isValid());
    QImage small(64, 64, QImage::Format_ARGB32);
    small.fill(QColor(30, 120, 200, 255));
    for (int y = 0; y < 64; ++y) small.setPixelColor(y, y, Qt::red);
    const QByteArray whole = png(small, 9);
    QImage photo(7000, 5000, QImage::Format_RGB32);
    photo.fill(QColor(90, 140, 60));
    // Half of the small PNG still holds the signature and header but not all of the pixel data, so
    // it must count as damaged, not as "no picture". The text file has a .png name, so the
    // extension alone must not decide.
    m_inputs = {{QStringLiteral("hostile.png"), testkit::pngClaiming(100000, 100000)},
                {QStringLiteral("wide.png"), testkit::pngClaiming(20000, 15000)},
                {QStringLiteral("truncated.png"), whole.left(whole.size() / 2)},
                {QStringLiteral("notes.png"), QByteArray("just some words, no picture\n")},
                {QStringLiteral("photo.png"), png(photo, 1)}};
    // Each QFile closes at the end of its pass, which flushes it before a test reads the path.
    for (auto it = m_inputs.cbegin(); it != m_inputs.cend(); ++it) {
      QFile file(pathOf(it.key()));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(it.value());
    }
  }

  void entryPoints_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("error");
    // Refusals first: the peak memory check below can only see growth above the earlier peak.
    const QString tooLarge = QStringLiteral("图片太大，无法打开（%1）");
    const QString notImage = QStringLiteral("无法读取此文件：不是图片");
    const QString broken = QStringLiteral("无法读取此图片：文件已损坏或不完整");
    for (const QString& entry :
         {QStringLiteral("file"), QStringLiteral("copied bytes"), QStringLiteral("copied file")}) {
      // Returns the new row by reference so that the four column values can be streamed into it;
      // their order must match the addColumn() calls above.
      const auto row = [&](const char* label) -> QTestData& {
        return QTest::addRow("%s %s", label, qPrintable(entry));
      };
      // QSize() is invalid (-1 by -1), which makes entryPoints() skip the size comparison.
      row("100000x100000 header") << QStringLiteral("hostile.png") << entry << QSize()
                                  << tooLarge.arg(QStringLiteral("100000 × 100000"));
      row("20000x15000 header") << QStringLiteral("wide.png") << entry << QSize()
                                << tooLarge.arg(QStringLiteral("20000 × 15000"));
      row("truncated png") << QStringLiteral("truncated.png") << entry << QSize() << broken;
      // A copied text file is a card of its name, not a refusal.
      if (entry == QLatin1String("copied file"))
        row("not an image") << QStringLiteral("notes.png") << entry << QSize(-2, -2) << QString();
      else
        row("not an image") << QStringLiteral("notes.png") << entry << QSize() << notImage;
    }
    // 7000 × 5000 pixels at 4 bytes are 140,000,000 bytes, large but still accepted, and no pixel
    // may be lost on the way.
    for (const QString& entry :
         {QStringLiteral("file"), QStringLiteral("copied bytes"), QStringLiteral("copied file")})
      QTest::addRow("7000x5000 photo %s", qPrintable(entry))
          << QStringLiteral("photo.png") << entry << QSize(7000, 5000) << QString();
  }

  // Feeds one input through the chosen way in and brings both result styles, the returned struct
  // and the out parameter, into the same two variables for common checks.
  void entryPoints()
  {
    QFETCH(QString, name);
    QFETCH(QString, entry);
    QFETCH(QSize, size);
    QFETCH(QString, error);
    const qint64 peakBefore = peakKiB();
    QImage image;
    QString reason;
    if (entry == QLatin1String("file")) {
      const ImageLoad load = readImageFile(pathOf(name));
      image = load.image;
      reason = load.error;
    } else {
      QMimeData data;
      if (entry == QLatin1String("copied bytes"))
        data.setData(QStringLiteral("image/png"), m_inputs.value(name));
      else
        data.setUrls({QUrl::fromLocalFile(pathOf(name))});
      image = clipboardAsImage(&data, 1.0, 760, &reason);
    }
    QCOMPARE(reason, error);
    // Both (-1,-1) and the marker (-2,-2) are invalid sizes, so only the photo rows compare here.
    if (size.isValid()) QCOMPARE(image.size(), size);
    if (size == QSize(-2, -2)) QVERIFY(!image.isNull());  // the file card
    if (!error.isEmpty()) {
      QVERIFY(image.isNull());
      // The bound is 64 MiB in KiB. Decoding 20000 × 15000 pixels at 4 bytes would take about 1144
      // MiB and clearly exceed it.
      QVERIFY2(peakKiB() - peakBefore < 64 * 1024, "a refused picture was decoded");
    }
  }

  // The picture cannot be loaded, yet its attributes ask for 100000 × 100000. A card must still
  // come out, without an error, and its size must not follow those attributes.
  void copiedHtmlWithHugeImageStaysBounded()
  {
    QMimeData data;
    data.setHtml(
        QStringLiteral("<p>caption</p><img src='file:///nonexistent.png' "
                       "width='100000' height='100000'>"));
    const qint64 peakBefore = peakKiB();
    QString reason;
    const QImage card = clipboardAsImage(&data, 1.0, 760, &reason);
    QVERIFY(reason.isEmpty());
    QVERIFY(!card.isNull());
    QVERIFY2(card.width() <= 800 && card.height() <= 6000,
             qPrintable(QStringLiteral("%1x%2").arg(card.width()).arg(card.height())));
    QVERIFY(peakKiB() - peakBefore < 256 * 1024);
  }

  // The edge lies at 1 GiB: 16384 × 16384 × 4 is exactly 2^30 and fits, while one more column adds
  // 65,536 bytes and does not. With 8 bytes per pixel the same square needs 2^31. The long row
  // needs 2,400,000,000 bytes, more than a signed 32-bit integer holds, so a product that wrapped
  // around would give a wrong answer.
  void sizeLimitEdge_data()
  {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bytesPerPixel");
    QTest::addColumn<bool>("fits");
    QTest::newRow("16384 square argb") << QSize(16384, 16384) << 4 << true;
    QTest::newRow("16385x16384 argb") << QSize(16385, 16384) << 4 << false;
    QTest::newRow("16384 square 64-bit") << QSize(16384, 16384) << 8 << false;
    QTest::newRow("1x1") << QSize(1, 1) << 4 << true;
    QTest::newRow("one very long row") << QSize(600000000, 1) << 4 << false;
  }

  // An empty message from imageSizeError() means that the size is accepted.
  void sizeLimitEdge()
  {
    QFETCH(QSize, size);
    QFETCH(int, bytesPerPixel);
    QFETCH(bool, fits);
    QCOMPARE(imageSizeError(size, bytesPerPixel).isEmpty(), fits);
  }
};

QTEST_MAIN(TestLargeImages)
#include "tst_largeimages.moc"

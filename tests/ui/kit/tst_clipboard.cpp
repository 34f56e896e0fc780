#include "ui/kit/clipboard.h"

#include "testkit/testkit.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

using namespace dravik::ui;

namespace {

// Reads the clipboard through xclip while this process keeps serving its own selection: a
// blocking wait would leave xclip waiting for an answer that never comes.
QByteArray readWithXclip(const QString& target)
{
  QProcess xclip;
  xclip.start(QStringLiteral("xclip"),
              {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
               QStringLiteral("-t"), target});
  QElapsedTimer timer;
  timer.start();
  while (xclip.state() != QProcess::NotRunning && timer.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    xclip.waitForFinished(10);
  }
  return xclip.readAllStandardOutput();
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
    QVERIFY(!writeClipboardVerified([&] { ++writes; }, [] { return false; }));
    QCOMPARE(writes, 20);
    int quick = 0;
    QVERIFY(writeClipboardVerified([&] { ++quick; }, [] { return true; }));
    QCOMPARE(quick, 1);
  }

  void textReachesTheX11Clipboard_data()
  {
    QTest::addColumn<QString>("text");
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
    QImage image(37, 21, QImage::Format_ARGB32);
    image.fill(QColor(200, 30, 60));
    QVERIFY(copyImageToClipboard(image));
    const QImage back = QImage::fromData(readWithXclip(QStringLiteral("image/png")), "PNG");
    QCOMPARE(back.size(), image.size());
    QCOMPARE(QColor(back.pixel(3, 3)), QColor(200, 30, 60));
  }

  void urlsAndImageReachTheX11Clipboard()
  {
    DRAVIK_REQUIRE_X11();
    DRAVIK_REQUIRE_PROGRAM("xclip");
    const QList<QUrl> urls = {QUrl::fromLocalFile(QStringLiteral("/tmp/截图 1.png"))};
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QVERIFY(copyImageAndUrlsToClipboard(urls, image));
    const QByteArray list = readWithXclip(QStringLiteral("text/uri-list"));
    QCOMPARE(QUrl(QString::fromUtf8(list).trimmed()), urls.first());
    QCOMPARE(QImage::fromData(readWithXclip(QStringLiteral("image/png")), "PNG").size(),
             QSize(8, 8));
    // Without an image only the links are written and checked.
    QVERIFY(copyImageAndUrlsToClipboard(urls, QImage()));
    QVERIFY(readWithXclip(QStringLiteral("image/png")).isEmpty());
  }
};

QTEST_MAIN(TstClipboard)
#include "tst_clipboard.moc"

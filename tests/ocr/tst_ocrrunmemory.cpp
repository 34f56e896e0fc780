#include <QtTest>

#include "ocr/ocrengine.h"
#include "platform/processmemory.h"
#include "testkit/testkit.h"

#include <QFile>
#include <QFont>
#include <QPainter>

using namespace dravik::ocr;

namespace {

// A field of /proc/self/status ("VmRSS", "VmHWM") in MB.
double statusMb(const char* field)
{
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  const QByteArray key = QByteArray(field) + ':';
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(key))
      return line.mid(key.size()).trimmed().split(' ').front().toDouble() / 1024.0;
  }
  return -1;
}

// A full 1920x1080 screen of 16-pixel text lines.
QImage fullScreenOfText()
{
  QImage image(1920, 1080, QImage::Format_RGB32);
  image.fill(QColor(250, 250, 250));
  QPainter p(&image);
  p.setPen(QColor(30, 30, 30));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(16);
  p.setFont(f);
  for (int y = 30, i = 0; y < 1060; y += 28, ++i)
    p.drawText(40 + (i % 3) * 30, y,
               QStringLiteral("Line %1: the engine reads every line of a busy screen, then "
                              "gives back what the run needed, 1920 x 1080 px")
                   .arg(i));
  return image;
}

}  // namespace

// In its own process, so that the resident size measures the engine alone: what a recognition
// needs beyond the loaded models (the runtime's arena grown to a full screen's activations, the
// resized inputs, the crops) goes back when the run ends, and the engine stays loaded.
class TstOcrRunMemory : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void fullScreenRunGivesItsMemoryBack()
  {
    dravik::testkit::isolateUserFolders();
    // The allocator tuned as the program tunes it.
    dravik::platform::prepareWindowMemory();
    const QString models = OcrEngine::findModelDir();
    if (models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    if (statusMb("VmRSS") < 0) QSKIP("/proc/self/status is not readable here");
    const QImage screen = fullScreenOfText();
    QImage word(360, 60, QImage::Format_RGB32);
    word.fill(Qt::white);
    {
      QPainter p(&word);
      QFont f(QStringLiteral("DejaVu Sans"));
      f.setPixelSize(24);
      p.setFont(f);
      p.drawText(20, 40, QStringLiteral("Hello again, world"));
    }

    OcrEngine engine;
    QString error;
    QVERIFY2(engine.load(models, &error), qPrintable(error));
    // What loading needed only for a while (the parsed model files) does not count as loaded.
    dravik::platform::releaseFreedMemory();
    const double loaded = statusMb("VmRSS");

    const OcrResult r = engine.recognize(screen);
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(r.lines.size() >= 30);
    const double peak = statusMb("VmHWM");
    const double after = statusMb("VmRSS");

    // What is compared: the run needed far more than it may keep while it ran...
    constexpr double kNeededMb = 40;
    QVERIFY2(peak - loaded > kNeededMb,
             qPrintable(QStringLiteral("the run needed only %1 MB").arg(peak - loaded)));
    // ...and kept little after it: the runtime's code paged in by the first run and small blocks
    // of its worker threads (3-7 MB here), not the run's buffers (tens of MB).
    constexpr double kKeptMb = 10;
    QVERIFY2(after - loaded <= kKeptMb,
             qPrintable(QStringLiteral("loaded %1 MB, after the run %2 MB, peak %3 MB")
                            .arg(loaded)
                            .arg(after)
                            .arg(peak)));

    // The engine is still loaded and answers the next request.
    QVERIFY(engine.isReady());
    const OcrResult next = engine.recognize(word);
    QVERIFY2(next.ok, qPrintable(next.error));
    QCOMPARE(next.fullText(), QStringLiteral("Hello again, world"));
  }
};

QTEST_MAIN(TstOcrRunMemory)
#include "tst_ocrrunmemory.moc"

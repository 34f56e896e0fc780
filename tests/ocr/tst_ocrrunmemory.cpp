#include <QtTest>

#include "ocr/ocrengine.h"
#include "ocr/runmemory.h"
#include "platform/processmemory.h"
#include "testkit/testkit.h"

#include <QFile>
#include <QFont>
#include <QPainter>

#include <memory>
#include <thread>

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
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer holds freed blocks back from reuse: the resident size shows its "
          "quarantine, not what the engine gives back");
#endif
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

  // The runs' memory is one for the process: two engines reading at once (the service's and a
  // pin's, say) each read as they read alone; the one that ends first must not hand back what
  // the other still works in, and once both have ended it is all given back. An engine made after
  // every other has gone (a new runtime environment) takes it up again.
  void enginesReadingAtOnceShareTheRunMemory()
  {
    const QString models = OcrEngine::findModelDir();
    if (models.isEmpty()) QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
    const QImage screen = fullScreenOfText();
    const QImage part = screen.copy(0, 0, 731, 501);
    QString alone;
    QString partAlone;
    {
      auto first = std::make_unique<OcrEngine>();
      auto second = std::make_unique<OcrEngine>();
      QString error;
      QVERIFY2(first->load(models, &error), qPrintable(error));
      QVERIFY2(second->load(models, &error), qPrintable(error));
      alone = first->recognize(screen).fullText();
      partAlone = second->recognize(part).fullText();
      QVERIFY(alone.contains(QStringLiteral("Line 20: the engine reads")));
      QCOMPARE(dravik::ocr::runmemory::touchedBytes(), size_t(0));

      for (int round = 0; round < 3; ++round) {
        OcrResult secondResult;
        std::thread other([&] { secondResult = second->recognize(part); });
        const OcrResult firstResult = first->recognize(screen);
        other.join();
        QCOMPARE(firstResult.fullText(), alone);
        QCOMPARE(secondResult.fullText(), partAlone);
        QCOMPARE(dravik::ocr::runmemory::touchedBytes(), size_t(0));
      }
    }
    OcrEngine later;
    QString error;
    QVERIFY2(later.load(models, &error), qPrintable(error));
    QCOMPARE(later.recognize(part).fullText(), partAlone);
    QCOMPARE(dravik::ocr::runmemory::touchedBytes(), size_t(0));
  }
};

QTEST_MAIN(TstOcrRunMemory)
#include "tst_ocrrunmemory.moc"

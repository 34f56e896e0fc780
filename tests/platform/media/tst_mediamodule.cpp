// The media module is given back when nothing from it is alive: unloaded a short time after the
// last object it handed out went, loaded again on the next use, and kept while anything of it
// lives. Drives the program's factories (the module loaded at run time), as the program does.
#include "platform/factories.h"
#include "platform/iaudioplayer.h"
#include "platform/ivideoreader.h"
#include "platform/ivideowriter.h"
#include "platform/linux/cameraframesource.h"
#include "platform/linux/mediamodule.h"
#include "tests/platform/media/mediafixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <thread>

using namespace dravik::platform;

namespace {

constexpr int kIdleDelayMs = 150;
constexpr int kUnloadTimeoutMs = 10000;

// Mapped files of this process whose names contain any of the given parts.
QStringList mappedFiles(const QStringList& parts)
{
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("maps unreadable")};
  QStringList found;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
    for (const QString& part : parts)
      if (line.contains('/') && path.contains(part) && !found.contains(path)) found << path;
  }
  return found;
}

// What must go with the module: the module and FFmpeg's libraries it brought in.
const QStringList kModuleFiles{"libdravik_media", "libavcodec", "libavformat", "libavutil",
                               "libswscale",      "libx264",    "libavdevice"};

QColor shade(int frame)
{
  return QColor::fromHsv((frame * 40) % 360, 200, 220);
}

// A recording as the screen recorder writes it: the live, fragmented writer.
bool write(const QString& path, int frames, bool recording)
{
  const std::unique_ptr<IVideoWriter> writer =
      recording ? createLiveVideoWriter(true) : createVideoWriter();
  VideoWriterOptions options;
  options.path = path;
  options.size = QSize(320, 240);
  options.fps = 10;
  QString error;
  if (!writer->open(options, &error)) {
    qWarning() << error;
    return false;
  }
  for (int i = 0; i < frames; ++i) {
    QImage image(options.size, QImage::Format_RGB32);
    image.fill(shade(i));
    if (!writer->writeFrame(image, i / options.fps)) return false;
  }
  return writer->finish(&error);
}

// The frame at seconds, read back through the module's reader, is frame n's colour.
bool readsBack(const QString& path, int n)
{
  QString error;
  const std::unique_ptr<IVideoReader> reader = openVideoReader(path, &error);
  if (!reader) {
    qWarning() << error;
    return false;
  }
  const QImage image = reader->frameAt((n + 0.5) / 10.0, QSize());
  if (image.isNull()) return false;
  const QColor got = image.pixelColor(image.rect().center());
  const QColor want = shade(n);
  const bool same = qAbs(got.red() - want.red()) < 12 && qAbs(got.green() - want.green()) < 12 &&
                    qAbs(got.blue() - want.blue()) < 12;
  if (!same) qWarning() << "frame" << n << "read as" << got << "for" << want;
  return same;
}

bool unmapped()
{
#ifdef __SANITIZE_ADDRESS__
  // The sanitizer build keeps every module mapped to the end on purpose (its leak check reads
  // their globals at exit): only the loader's own state can be checked there.
  return true;
#else
  const QStringList left = mappedFiles(kModuleFiles);
  if (!left.isEmpty()) qWarning() << "still mapped:" << left;
  return left.isEmpty();
#endif
}

using Holder = std::function<std::shared_ptr<void>(const QString& clip)>;

}  // namespace

class TestMediaModule : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase()
  {
    QVERIFY(m_dir.isValid());

    setMediaModuleIdleDelayMs(kIdleDelayMs);
    QVERIFY(!mediaModuleLoaded());
    QVERIFY(mappedFiles(kModuleFiles).isEmpty());
  }

  // Recording and reading, the module gone in between: the reloaded module works as the first.
  void unloadsAfterTheLastObjectAndReloads()
  {
    for (int round = 0; round < 2; ++round) {
      const QString path = m_dir.filePath(QStringLiteral("round%1.mp4").arg(round));
      QVERIFY(write(path, 12, true));
      // Only a camera needs the device library and what it brings.
      QVERIFY(mappedFiles({"libavdevice", "libavfilter", "libSDL2"}).isEmpty());
      // Every frame, those just before a key frame too (each colour change makes one).
      for (int n = 0; n < 12; ++n) QVERIFY2(readsBack(path, n), qPrintable(QString::number(n)));
      // A picture read through the module outlives it: its pixels are freed without it.
      QImage kept = openVideoReader(path)->frameAt(0.35, QSize());
      QVERIFY(!kept.isNull());
      QTRY_VERIFY_WITH_TIMEOUT(!mediaModuleLoaded(), kUnloadTimeoutMs);
      QVERIFY(unmapped());
      QVERIFY(qAbs(kept.pixelColor(kept.rect().center()).hue() - shade(3).hue()) < 10);
      kept = QImage();
    }
  }

  void anObjectAliveKeepsItLoaded_data()
  {
    QTest::addColumn<Holder>("hold");
    QTest::addColumn<bool>("releaseOnAnotherThread");
    const Holder reader = [](const QString& clip) -> std::shared_ptr<void> {
      return std::shared_ptr<IVideoReader>(openVideoReader(clip));
    };
    const Holder writer = [](const QString&) -> std::shared_ptr<void> {
      return std::shared_ptr<IVideoWriter>(createVideoWriter());
    };
    const Holder liveWriter = [](const QString&) -> std::shared_ptr<void> {
      return std::shared_ptr<IVideoWriter>(createLiveVideoWriter(true));
    };
    const Holder player = [](const QString&) -> std::shared_ptr<void> {
      return std::shared_ptr<IAudioPlayer>(createAudioPlayer());
    };
    const Holder camera = [](const QString&) -> std::shared_ptr<void> {
      std::shared_ptr<CameraFrameSource> source(createCameraSource());
      // Looking for a camera loads the device library, which goes with the module.
      if (source) source->deviceExists();
      return source;
    };
    QTest::newRow("video reader") << reader << false;
    QTest::newRow("video writer") << writer << false;
    QTest::newRow("recording writer") << liveWriter << false;
    QTest::newRow("audio player") << player << false;
    QTest::newRow("camera source") << camera << false;
    QTest::newRow("video reader, released on a worker thread") << reader << true;
  }

  void anObjectAliveKeepsItLoaded()
  {
    QFETCH(Holder, hold);
    QFETCH(bool, releaseOnAnotherThread);
    const QString clip = m_dir.filePath(QStringLiteral("held.mp4"));
    if (!QFile::exists(clip)) QVERIFY(write(clip, 12, false));
    std::shared_ptr<void> held = hold(clip);
    QVERIFY(held);
    // Another object comes and goes: its idle delay passes while the held one lives.
    QVERIFY(readsBack(clip, 3));
    QTest::qWait(kIdleDelayMs * 4);
    QVERIFY(mediaModuleLoaded());
    QVERIFY(readsBack(clip, 5));
    if (releaseOnAnotherThread) {
      std::thread([&held] { held.reset(); }).join();
    } else {
      held.reset();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!mediaModuleLoaded(), kUnloadTimeoutMs);
    QVERIFY(unmapped());
  }

 private:
  QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestMediaModule)
#include "tst_mediamodule.moc"

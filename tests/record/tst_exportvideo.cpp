// Export of edited recordings: the bitrate and estimate rules, when an edit must be re-encoded,
// and real exports of a short generated recording checked with ffprobe, ffmpeg and gifsicle.

#include "platform/factories.h"
#include "platform/ivideoreader.h"
#include "record/exportgif.h"
#include "record/exportrun.h"
#include "record/exportvideo.h"
#include "testkit/testkit.h"
#include "videomodel/renderframe.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

using namespace dravik;

namespace {

// ffprobe's view of a file: streams and the container's duration.
QJsonObject probe(const QString& path)
{
  // Starts as a failure, so a program that never ran is not mistaken for a success.
  int code = -1;
  const QByteArray out = testkit::runProgram(
      QStringLiteral("ffprobe"),
      {"-v", "error", "-print_format", "json", "-show_streams", "-show_format", path}, &code);
  return code == 0 ? QJsonDocument::fromJson(out).object() : QJsonObject();
}

// Lists codecs in stream order and keeps duplicates: two AAC tracks would give two entries, so
// comparing with a single "aac" also proves that there is just one track.
QStringList codecs(const QJsonObject& info, const char* type)
{
  QStringList out;
  for (const QJsonValue& s : info.value("streams").toArray())
    if (s.toObject().value("codec_type").toString() == QLatin1String(type))
      out << s.toObject().value("codec_name").toString();
  return out;
}

double duration(const QJsonObject& info)
{
  return info.value("format").toObject().value("duration").toString().toDouble();
}

// The video packets' checksums, to prove a copy left them untouched.
QByteArray videoMd5(const QString& path)
{
  int code = -1;
  // With "-c copy" the packets are hashed as stored, without decoding. Two files match only if the
  // encoded bytes are the same, not merely if the pictures look alike.
  QByteArray out = testkit::runProgram(
      QStringLiteral("ffmpeg"),
      {"-v", "error", "-i", path, "-map", "0:v", "-c", "copy", "-f", "framemd5", "-"}, &code);
  // Only the checksum column: time bases may be written differently by two muxers.
  QByteArray sums;
  // Lines starting with # are framemd5's header, and the hash is the last column of the others.
  // The sums are joined in packet order, so a dropped, added or reordered packet shows as well.
  for (const QByteArray& line : out.split('\n'))
    if (!line.startsWith('#') && !line.isEmpty()) sums += line.split(',').last().trimmed() + '\n';
  return sums;
}

}  // namespace

// Runs real exports on small generated clips. initTestCase makes the recording most tests share.
// Tests needing another clip create it in m_dir the first time and reuse it for later rows, so
// clip names must include whatever varies in their content.
class TestExportVideo : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  QString m_source;  // 3 s, 320x240 at 30 fps, two sound tracks (system sound, microphone)

  // The common starting point: the shared recording, marked as holding both sounds. A name is
  // taken relative to m_dir; tests that pass an empty one set the output themselves.
  VideoExportOptions options(const QString& name) const
  {
    VideoExportOptions o;
    o.source = m_source;
    o.output = m_dir.filePath(name);
    o.tracks.audio = QStringLiteral("both");
    return o;
  }

 private slots:
  void initTestCase()
  {
    // Set before the first export, since the tests all run in this one process.
    qputenv("DRAVIK_NO_GPU_BG", "1");
    DRAVIK_REQUIRE_PROGRAM(QStringLiteral("ffmpeg"));
    DRAVIK_REQUIRE_PROGRAM(QStringLiteral("ffprobe"));
    m_source = m_dir.filePath(QStringLiteral("rec.mp4"));
    int code = -1;
    // The order of the maps matters: the 440 Hz tone becomes the first sound track and 880 Hz the
    // second. The generated sources never end, so -t limits them to 3 s. -g 30 puts a key frame at
    // least every second.
    testkit::runProgram(QStringLiteral("ffmpeg"),
                        {"-v",       "error",
                         "-f",       "lavfi",
                         "-i",       "testsrc=size=320x240:rate=30",
                         "-f",       "lavfi",
                         "-i",       "sine=frequency=440:sample_rate=48000",
                         "-f",       "lavfi",
                         "-i",       "sine=frequency=880:sample_rate=48000",
                         "-map",     "0:v",
                         "-map",     "1:a",
                         "-map",     "2:a",
                         "-t",       "3",
                         "-c:v",     "libx264",
                         "-pix_fmt", "yuv420p",
                         "-g",       "30",
                         "-c:a",     "aac",
                         m_source},
                        &code);
    // A failure here makes Qt Test skip the test functions instead of running them without a
    // recording.
    QCOMPARE(code, 0);
  }

  void bitrates_data()
  {
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("expect");
    // Width x height x 30 frames is 62,208,000 pixels a second, and the qualities take 0.05, 0.1
    // and 0.2 bits for each: 3,110,400, 6,220,800 and 12,441,600.
    QTest::newRow("low 1080p") << 0 << 1920 << 1080 << qint64(0) << 3110400;
    QTest::newRow("medium 1080p") << 1 << 1920 << 1080 << qint64(0) << 6220800;
    QTest::newRow("high 1080p") << 2 << 1920 << 1080 << qint64(0) << 12441600;
    // 75,000,000 bytes x 8 over 30 s is 20 Mbit/s. That exceeds the 12.4 from the pixel rule, so
    // high quality follows the source. Ten times the bytes would be 200 Mbit/s, and the next row
    // holds that at 45.
    QTest::newRow("high takes a richer source")
        << 2 << 1920 << 1080 << qint64(75000000) << 20000000;
    QTest::newRow("high is capped") << 2 << 1920 << 1080 << qint64(750000000) << 45000000;
    // The pixel rule gives only 5,529,600 here, so the floor for high quality applies. The last
    // row shows the lower floor of low quality: 16 x 16 would otherwise get 384 bits a second.
    QTest::newRow("high 720p small source") << 2 << 1280 << 720 << qint64(1000) << 8000000;
    QTest::newRow("tiny low floor") << 0 << 16 << 16 << qint64(0) << 1000000;
  }
  void bitrates()
  {
    QFETCH(int, quality);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(qint64, bytes);
    QFETCH(int, expect);
    // The two 30s are frames per second and the length in seconds.
    QCOMPARE(videoBitrate(quality, width, height, 30, bytes, 30), expect);
  }

  void estimates()
  {
    // With size and rate unknown the estimate assumes 1920 x 1080 at 60 fps. The three entries are
    // low, medium and high quality.
    const QList<ExportEstimate> def = exportEstimates(0, 0, 0, 10, 0, false);
    QCOMPARE(def.size(), 3);
    QVERIFY(std::abs(def[0].mbps - 1920 * 1080 * 60 * 0.05 / 1e6) < 1e-9);
    QVERIFY(!def[2].exact);  // no source size: nothing to copy
    QVERIFY(std::abs(def[2].mbps - 24.8832) < 1e-6);
    // The file size adds 0.2 Mbit/s to the picture's rate, over 10 s and in bytes: (12.4416 + 0.2)
    // x 10 / 8 is about 15.8 MB.
    QVERIFY(std::abs(def[1].sizeMb - (def[1].mbps + 0.2) * 10 / 8) < 1e-9);
    // High quality of an unedited recording is a copy, so its size is known: 10,485,760 bytes is
    // 10 MB of 1024 x 1024. The last argument says that the edit must be encoded, and then the
    // same entry is an estimate again.
    const QList<ExportEstimate> copy = exportEstimates(1280, 720, 30, 10, 10485760, false);
    QVERIFY(copy[2].exact);
    QCOMPARE(copy[2].sizeMb, 10.0);
    QCOMPARE(copy[2].seconds, 1.0);
    QVERIFY(!exportEstimates(1280, 720, 30, 10, 10485760, true)[2].exact);
    // The source's own rate, 10,485,760 x 8 / 10 s, which is above the 8 Mbit/s floor.
    QCOMPARE(exportEstimates(1280, 720, 30, 10, 10485760, true)[2].mbps, 8.3886080);
  }

  void reencodeRules_data()
  {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("expect");
    // Each row names one change to an otherwise plain edit, so a wrong answer points at a single
    // rule.
    QTest::newRow("untouched") << "" << false;
    QTest::newRow("cursor with a mouse track") << "cursor" << true;
    QTest::newRow("cursor without input") << "cursor-noinput" << false;
    QTest::newRow("zoom segments") << "zoom" << true;
    QTest::newRow("background") << "bg" << true;
    QTest::newRow("aspect preset") << "aspect" << true;
    QTest::newRow("camera shown with a video") << "camera" << true;
    QTest::newRow("two kept segments") << "cut" << true;
    QTest::newRow("trimmed start") << "trim" << true;
    QTest::newRow("muted sound piece") << "muted" << true;
    QTest::newRow("whole track off is a stream choice") << "trackoff" << false;
  }
  void reencodeRules()
  {
    QFETCH(QString, change);
    QFETCH(bool, expect);
    VideoExportOptions o;
    // The cursor is switched off for the baseline, as the mouse event below would otherwise force
    // encoding in rows that test something else.
    o.project.cursor.show = false;
    record::InputTrackEvent e;
    e.code = QStringLiteral("m");
    o.tracks.mouse = {e};
    if (change == "cursor" || change == "cursor-noinput") {
      o.project.cursor.show = true;
      // Both cursor rows have the same event and the cursor shown. They differ only in hasInput,
      // so that flag decides and not the content of the list.
      o.tracks.hasInput = change == "cursor";
    }
    if (change == "zoom") {
      o.project.zoom.enabled = true;
      o.project.zoom.segments = {{0, 1000, 0, 0, 100, 100}};
    }
    if (change == "bg") o.project.bg.type = edit::BackgroundType::Color;
    if (change == "aspect") o.project.bg.aspectRatio = QStringLiteral("1:1");
    if (change == "camera") {
      o.project.camera.show = true;
      // Showing the camera and having its file are set together here; the row covers the case with
      // both.
      o.cameraPath = QStringLiteral("cam.mp4");
    }
    if (change == "cut") o.project.segments = {{0, 1000}, {2000, 3000}};
    if (change == "trim") o.project.trimStartMs = 500;
    // Silencing part of a track changes the sound itself, which choosing streams cannot do.
    // Switching the whole track off, on the next line, only leaves a stream out.
    if (change == "muted") o.project.micAudio.segments = {{0, 1000, false}, {1000, 3000, true}};
    if (change == "trackoff") o.project.micAudio.on = false;
    QCOMPARE(needsReencode(o, 3000), expect);
  }

  void mp4OfCutEdit()
  {
    VideoExportOptions o = options(QStringLiteral("cut.mp4"));
    // Keeps the first and the third second, so the result should last 2 s; without the cut it
    // would be 3 s, far outside the tolerance below.
    o.project.segments = {{0, 1000}, {2000, 3000}};
    o.project.bg.type = edit::BackgroundType::Color;
    o.project.bg.color = QStringLiteral("#336699");
    // 320x240 is already 4:3, so the canvas must keep the source's size, as checked below.
    o.project.bg.aspectRatio = QStringLiteral("4:3");
    o.quality = 1;
    QList<double> reports;
    QString error;
    QVERIFY2(exportVideo(
                 o,
                 [&](double f) {
                   reports << f;
                   // True means go on; cancelKeepsOldOutput returns false to stop.
                   return true;
                 },
                 &error),
             qPrintable(error));
    // The side file must be gone once the export has succeeded.
    QVERIFY(!QFile::exists(o.output + ".tmp"));
    const QJsonObject info = probe(o.output);
    QCOMPARE(codecs(info, "video"), QStringList{"h264"});
    QCOMPARE(codecs(info, "audio"), QStringList{"aac"});  // both sources mixed into one
    // Relies on the picture being the first stream in the file.
    const QJsonObject v = info.value("streams").toArray().at(0).toObject();
    QCOMPARE(v.value("width").toInt(), 320);
    QCOMPARE(v.value("height").toInt(), 240);
    QVERIFY2(std::abs(duration(info) - 2.0) < 0.15, qPrintable(QString::number(duration(info))));
    QVERIFY(!reports.isEmpty());
    // Both segments share one scale: progress may not fall back when the second begins, and it has
    // to get close to 1.
    QVERIFY(std::is_sorted(reports.begin(), reports.end()));
    QVERIFY(reports.last() > 0.95);
  }

  // Each written frame is the source's picture at its time on the span grid, composed as the
  // compositor paints it; frames the compositor leaves alone take a shorter road to the encoder
  // and must still land in order and at their times.
  void mp4FramesAtTheirTimes_data()
  {
    QTest::addColumn<bool>("background");
    QTest::newRow("unedited picture, cut") << false;
    QTest::newRow("colour background, cut") << true;
  }
  void mp4FramesAtTheirTimes()
  {
    QFETCH(bool, background);
    // The pattern's hue turns by 24 degrees a frame, so every frame differs clearly from the
    // next one.
    const QString source = m_dir.filePath(QStringLiteral("turning.mp4"));
    // Starts at 0 because a later row finds the clip already made and runs nothing, and the check
    // below must still pass then.
    int code = 0;
    if (!QFile::exists(source))
      testkit::runProgram(
          QStringLiteral("ffmpeg"),
          {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=30,hue=h=t*720", "-t",
           "3", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-g", "30", source},
          &code);
    QCOMPARE(code, 0);
    VideoExportOptions o = options(QStringLiteral("frames-%1.mp4").arg(background));
    o.source = source;
    o.project.segments = {{0, 1000}, {2000, 3000}};
    if (background) {
      o.project.bg.type = edit::BackgroundType::Color;
      o.project.bg.color = QStringLiteral("#336699");
      o.project.bg.padding = 200;
    }
    o.quality = 1;
    QString error;
    QVERIFY2(exportVideo(o, {}, &error), qPrintable(error));
    const QSize size(320, 240);
    // "-fps_mode passthrough" hands over each stored frame once. Without it ffmpeg might repeat or
    // drop frames to even out the rate, and the size check below would no longer count what the
    // export wrote.
    const QByteArray raw =
        testkit::runProgram(QStringLiteral("ffmpeg"),
                            {"-v", "error", "-i", o.output, "-fps_mode", "passthrough", "-f",
                             "rawvideo", "-pix_fmt", "rgb24", "-"},
                            &code);
    QCOMPARE(code, 0);
    // Raw rgb24 rows have no padding: 320 x 240 x 3 = 230,400 bytes a frame. QImage assumes rows
    // aligned to four bytes unless told otherwise, so the row length is given explicitly below.
    const qsizetype frameBytes = qsizetype(size.width()) * size.height() * 3;
    // 30 frames of each span: the first span's end belongs to the second, the last one's end
    // lies outside the range.
    QList<double> times;
    // The first span ends with the frame at 966.7 ms and the second starts at exactly 2000, which
    // makes 60 frames in all.
    for (int i = 0; i < 30; ++i) times << i * 1000.0 / 30;
    for (int i = 0; i < 30; ++i) times << 2000 + i * 1000.0 / 30;
    QCOMPARE(raw.size(), frameBytes * times.size());
    auto reader = platform::openVideoReader(source, nullptr);
    QVERIFY(reader);
    edit::RenderAssets assets;
    assets.sourceSize = size;
    // The expected picture: the source frame at that time, painted by the compositor with the same
    // project. Times are milliseconds of the source, while the reader takes seconds.
    const auto composed = [&](double ms) {
      return edit::renderFrameImage(reader->frameAt(ms / 1000, QSize()), ms, o.project, assets,
                                    QImage());
    };
    for (int i = 0; i < times.size(); ++i) {
      // This QImage only refers to the bytes in raw and copies nothing, so raw must stay alive and
      // unchanged during the loop.
      const QImage got(reinterpret_cast<const uchar*>(raw.constData()) + i * frameBytes,
                       size.width(), size.height(), size.width() * 3, QImage::Format_RGB888);
      const double right = testkit::meanChannelDifference(got, composed(times.at(i)));
      // The picture a frame step away must be clearly worse, or the check would not tell.
      const double step = i == 0 ? 1000.0 / 30 : times.at(i) - 1000.0 / 30;
      const double neighbour = testkit::meanChannelDifference(got, composed(step));
      // Two conditions: a small difference of its own, which leaves room for lossy encoding, and a
      // neighbour more than twice as far off. With a difference of 2 the neighbour must exceed 4.
      QVERIFY2(
          right >= 0 && right < 3 && neighbour > 2 * right,
          qPrintable(
              QStringLiteral("frame %1: %2 (neighbour %3)").arg(i).arg(right).arg(neighbour)));
    }
  }

  void mp4WithoutSoundWhenBothOff()
  {
    VideoExportOptions o = options(QStringLiteral("silent.mp4"));
    // The trimmed range makes this an encoded export, so it covers leaving out the sound there;
    // losslessCopy covers it for a copy.
    o.project.segments = {{500, 2500}};
    o.systemAudio = false;
    o.microphone = false;
    o.quality = 0;
    QString error;
    QVERIFY2(exportVideo(o, {}, &error), qPrintable(error));
    // No audio stream at all is expected, not a silent one.
    QVERIFY(codecs(probe(o.output), "audio").isEmpty());
  }

  void losslessCopy_data()
  {
    QTest::addColumn<bool>("sys");
    QTest::addColumn<bool>("mic");
    QTest::addColumn<QStringList>("audio");
    // Mixing two tracks means encoding the sound anew, yet the picture must still be copied. A
    // single track needs no mixing.
    QTest::newRow("both mixed into one AAC") << true << true << QStringList{"aac"};
    QTest::newRow("one copied") << false << true << QStringList{"aac"};
    QTest::newRow("none dropped") << false << false << QStringList{};
  }
  void losslessCopy()
  {
    QFETCH(bool, sys);
    QFETCH(bool, mic);
    QFETCH(QStringList, audio);
    // All rows write to the same name, so from the second row on an existing file has to be
    // replaced.
    VideoExportOptions o = options(QStringLiteral("copy.mp4"));
    o.systemAudio = sys;
    o.microphone = mic;
    // Makes sure that the copying path is the one under test.
    QVERIFY(!needsReencode(o, 3000));
    QString error;
    QVERIFY2(exportVideo(o, {}, &error), qPrintable(error));
    // Equal packet sums prove that the picture was not encoded again, whichever sound was chosen.
    QCOMPARE(videoMd5(o.output), videoMd5(m_source));
    const QJsonObject info = probe(o.output);
    QCOMPARE(codecs(info, "audio"), audio);
    QVERIFY(std::abs(duration(info) - 3.0) < 0.15);
  }

  void gif()
  {
    DRAVIK_REQUIRE_PROGRAM(QStringLiteral("gifsicle"));
    VideoExportOptions o = options(QStringLiteral("clip.gif"));
    o.gif = true;
    // 320 wide shrinks to 200, and the height follows: 240 x 200 / 320 = 150.
    o.gifMaxWidth = 200;
    o.project.segments = {{0, 1000}};
    QString error;
    QVERIFY2(exportVideo(o, {}, &error), qPrintable(error));
    int code = -1;
    const QString info = QString::fromLatin1(
        testkit::runProgram(QStringLiteral("gifsicle"), {"--info", o.output}, &code));
    QCOMPARE(code, 0);
    QVERIFY2(info.contains(QStringLiteral("logical screen 200x150")), qPrintable(info));
    // 1 s at the automatic 15 fps: a delay of 7 hundredths, 15 frames.
    QVERIFY2(info.contains(QStringLiteral("delay 0.07s")), qPrintable(info));
    // The count stands before the word "images", as in "* clip.gif 15 images". Cutting there
    // leaves a trailing space, so the last two space-separated fields are "15" and nothing, and
    // trimming leaves the number.
    const int images = info.section(QStringLiteral("images"), 0, 0)
                           .section(QLatin1Char(' '), -2)
                           .trimmed()
                           .toInt();
    QVERIFY2(images == 15, qPrintable(info));
  }

  // A GIF shows its frames for whole hundredths of a second. Its length is the kept time within
  // one frame at any source rate, and each frame shows for the rate's interval rounded down or
  // up: read back by ffprobe, frame by frame.
  void gifLastsAsLongAsTheKeptTime_data()
  {
    QTest::addColumn<int>("sourceFps");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QSize>("size");
    // Some of these rates are not multiples of the GIF's, so frames must be picked by time and not
    // by taking every second or third one.
    for (int fps : {10, 15, 24, 30}) {
      QTest::addRow("conversion of a %d fps recording", fps) << fps << false << QSize(160, 120);
      QTest::addRow("edit of a %d fps recording with a cut", fps) << fps << true << QSize(160, 120);
    }
    // Odd sides keep the same timing.
    QTest::addRow("conversion of a 17x9 recording at 24 fps") << 24 << false << QSize(17, 9);
    QTest::addRow("edit of a 731x501 recording at 30 fps with a cut")
        << 30 << true << QSize(731, 501);
  }
  void gifLastsAsLongAsTheKeptTime()
  {
    QFETCH(int, sourceFps);
    QFETCH(bool, edited);
    QFETCH(QSize, size);
    const QString sizeText = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    // Rate and size are in the name, so the conversion and the edit of the same clip share one
    // file.
    const QString source =
        m_dir.filePath(QStringLiteral("rate%1-%2.mp4").arg(sourceFps).arg(sizeText));
    int code = 0;
    if (!QFile::exists(source))
      testkit::runProgram(QStringLiteral("ffmpeg"),
                          {"-v", "error", "-f", "lavfi", "-i",
                           QStringLiteral("testsrc=size=%1:rate=%2").arg(sizeText).arg(sourceFps),
                           "-t", "4", "-c:v", "libx264", "-pix_fmt",
                           // 4:2:0 needs even sides; odd ones come as 4:4:4.
                           size.width() % 2 || size.height() % 2 ? "yuv444p" : "yuv420p",
                           source},
                          &code);
    QCOMPARE(code, 0);
    const QString output = m_dir.filePath(
        QStringLiteral("timed-%1-%2-%3.gif")
            .arg(sourceFps)
            .arg(edited ? "edit" : "convert", sizeText));
    QString error;
    // The whole 4 s clip; the edit below keeps 1600 + 1600 = 3200 ms of it.
    double keptMs = 4000;
    if (edited) {
      VideoExportOptions o = options(QString());
      o.source = source;
      o.output = output;
      o.gif = true;
      o.project.segments = {{0, 1600}, {2400, 4000}};
      keptMs = 3200;
      QVERIFY2(exportVideo(o, {}, &error), qPrintable(error));
    } else {
      // Range and rate stay at their defaults, so this also checks that a plain conversion takes
      // the whole file at the automatic rate.
      GifExportOptions o;
      o.source = source;
      o.output = output;
      QVERIFY2(exportGif(o, {}, &error), qPrintable(error));
    }
    // The rate comes from the same function the exporters are expected to follow. Only the small
    // size has its value pinned as well, to 15.
    const int gifFps = autoGifFps(keptMs / 1000, size.width(), size.height());
    if (size == QSize(160, 120)) QCOMPARE(gifFps, 15);
    const QByteArray out = testkit::runProgram(
        QStringLiteral("ffprobe"),
        {"-v", "error", "-select_streams", "v:0", "-show_entries", "packet=duration", "-of",
         "csv=p=0", output},
        &code);
    QCOMPARE(code, 0);
    const QList<QByteArray> lines = out.trimmed().split('\n');
    // At 15 fps, 4000 ms give 60 frames and 3200 ms give 48.
    QCOMPARE(lines.size(), int(keptMs * gifFps / 1000));
    int total = 0;
    for (const QByteArray& line : lines) {
      const int delay = line.trimmed().toInt();  // the GIF time base: hundredths of a second
      // At 15 fps a frame should last 6.67 hundredths, so only 6 and 7 are allowed.
      QVERIFY2(delay == 100 / gifFps || delay == (100 + gifFps - 1) / gifFps, line.constData());
      total += delay;
    }
    // Hundredths times 10 are milliseconds. This forces the delays to alternate: 60 frames of 7
    // would last 4200 ms and 60 of 6 only 3600, both further from 4000 than one frame of 66.7 ms.
    QVERIFY2(std::abs(total * 10 - keptMs) < 1000.0 / gifFps,
             qPrintable(QStringLiteral("%1 ms for %2 ms kept").arg(total * 10).arg(keptMs)));
  }

  void plainGif_data()
  {
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("fps");
    QTest::addColumn<QSize>("size");
    // Hundredths of a second per frame: rates that do not divide 100 alternate, so that the
    // frames keep their own times and the GIF lasts as long as its range.
    QTest::addColumn<QList<int>>("delays");
    // The parentheses matter: QList<int>(10, 10) is ten entries of 10, while braces would make a
    // list of two. The height is 360 x 400 / 640 = 225.
    QTest::newRow("narrower than the source")
        << 400 << 0.5 << 1.5 << 10.0 << QSize(400, 225) << QList<int>(10, 10);
    // A width of 100 is raised to 320. At 6 fps the frames start at 0, 16.7, 33.3, 50, 66.7 and
    // 83.3 hundredths. Rounded, that is 0, 17, 33, 50, 67 and 83, and the steps between them up to
    // 100 are the delays listed.
    QTest::newRow("never below 320 wide")
        << 100 << 0.0 << 1.0 << 6.0 << QSize(320, 180) << QList<int>{17, 16, 17, 17, 16, 17};
    // The height is 360 x 350 / 640 = 196.875, rounded to 197. The clip ends at 2 s, so only 0.5 s
    // of the range is left: 6 frames at 12 fps, with delays adding up to 50 hundredths.
    QTest::newRow("height rounded, end past the video")
        << 350 << 1.5 << 9.0 << 12.0 << QSize(350, 197) << QList<int>{8, 9, 8, 8, 9, 8};
    // 4000 exceeds the source's 640, which is kept. Half a second at 10 fps gives five frames.
    QTest::newRow("never enlarged")
        << 4000 << 0.0 << 0.5 << 10.0 << QSize(640, 360) << QList<int>(5, 10);
  }
  void plainGif()
  {
    QFETCH(int, maxWidth);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, fps);
    QFETCH(QSize, size);
    QFETCH(QList<int>, delays);
    // The list of delays also sets how many frames are expected.
    const int frames = int(delays.size());
    DRAVIK_REQUIRE_PROGRAM(QStringLiteral("identify"));
    // A wider source than the recording above, so that the 320-pixel floor leaves room to shrink.
    const QString source = m_dir.filePath(QStringLiteral("wide.mp4"));
    int code = 0;
    if (!QFile::exists(source))
      testkit::runProgram(QStringLiteral("ffmpeg"),
                          {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=640x360:rate=30",
                           "-t", "2", "-c:v", "libx264", "-pix_fmt", "yuv420p", source},
                          &code);
    QCOMPARE(code, 0);
    GifExportOptions o;
    o.source = source;
    o.output = m_dir.filePath(QStringLiteral("plain-%1.gif").arg(maxWidth));
    o.maxWidth = maxWidth;
    o.startSec = start;
    o.endSec = end;
    o.fps = fps;
    QString error;
    QVERIFY2(exportGif(o, {}, &error), qPrintable(error));
    QVERIFY(!QFile::exists(o.output + QStringLiteral(".tmp")));
    // identify prints one line for each frame with format, delay in hundredths and size. Skipping
    // empty parts drops the piece after the last newline, which would otherwise count as a frame.
    const QStringList identified =
        QString::fromLatin1(testkit::runProgram(QStringLiteral("identify"),
                                                {"-format", "%m %T %Wx%H\n", o.output}, &code))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(code, 0);
    QCOMPARE(identified.size(), frames);
    const QString geometry = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    for (int i = 0; i < frames; ++i)
      QCOMPARE(identified.at(i), QStringLiteral("GIF %1 %2").arg(delays.at(i)).arg(geometry));

    // Every frame is the source's picture at its time, resized: decoded by ffmpeg and compared
    // with the source frame scaled here.
    const QByteArray raw =
        testkit::runProgram(QStringLiteral("ffmpeg"),
                            {"-v", "error", "-i", o.output, "-fps_mode", "passthrough", "-f",
                             "rawvideo", "-pix_fmt", "rgb24", "-"},
                            &code);
    QCOMPARE(code, 0);
    const qsizetype frameBytes = qsizetype(size.width()) * size.height() * 3;
    QCOMPARE(raw.size(), frameBytes * frames);
    auto reader = platform::openVideoReader(source, nullptr);
    QVERIFY(reader);
    for (int i = 0; i < frames; ++i) {
      const QImage got(reinterpret_cast<const uchar*>(raw.constData()) + i * frameBytes,
                       size.width(), size.height(), size.width() * 3, QImage::Format_RGB888);
      // fps is a double, so i / fps keeps its fraction: frame 1 of the 12 fps row is at 1.5 + 1/12
      // = 1.583 s.
      const QImage expected = reader->frameAt(start + i / fps, QSize())
                                  .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      const double difference = testkit::meanChannelDifference(got, expected);
      // A GIF frame has at most 256 colours, and the scaling is done by other code, so exact
      // equality cannot be expected.
      QVERIFY2(difference >= 0 && difference < 4.0,
               qPrintable(QStringLiteral("frame %1: %2").arg(i).arg(difference)));
    }
  }

  // Sound half a second longer than the picture: a whole-file export ends with the last frame
  // instead of showing it again until the sound ends.
  void wholeFileEndsWithThePicture_data()
  {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("frames");
    // 3 s of picture at 30 fps. If the sound set the length, 3.5 s would give 105 frames here and
    // 35 in the conversion.
    QTest::newRow("mp4") << "mp4" << 90;
    // Taking off 1e-6 before rounding up keeps a tiny floating-point excess, such as 45.0000001,
    // from adding a frame.
    QTest::newRow("gif of the edit")
        << "gif" << int(std::ceil(3.0 * autoGifFps(3.0, 320, 240) - 1e-6));
    QTest::newRow("gif conversion at 10 fps") << "convert" << 30;
  }
  void wholeFileEndsWithThePicture()
  {
    QFETCH(QString, kind);
    QFETCH(int, frames);
    const QString source = m_dir.filePath(QStringLiteral("long-sound.mp4"));
    int code = 0;
    if (!QFile::exists(source))
      testkit::runProgram(
          QStringLiteral("ffmpeg"),
          {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=30:duration=3", "-f",
           "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=3.5", "-c:v", "libx264",
           "-pix_fmt", "yuv420p", "-g", "30", "-c:a", "aac", source},
          &code);
    QCOMPARE(code, 0);
    {
      // Confirms that the clip really has the mismatch this test is about: the file lasts as long
      // as its sound, the picture only 3 s. The block closes the reader before the export opens
      // the same file.
      auto reader = platform::openVideoReader(source, nullptr);
      QVERIFY(reader);
      QVERIFY(reader->info().duration > 3.4);
      QVERIFY(std::abs(reader->info().videoDuration - 3.0) < 0.001);
    }
    const QString output =
        m_dir.filePath("long-sound-" + kind + (kind == "mp4" ? ".mp4" : ".gif"));
    QString error;
    if (kind == "convert") {
      GifExportOptions o;
      o.source = source;
      o.output = output;
      o.fps = 10;
      QVERIFY2(exportGif(o, {}, &error), qPrintable(error));
    } else {
      // No segments are set, which is what makes this an export of the whole file.
      VideoExportOptions o = options(QString());
      o.source = source;
      o.output = output;
      o.quality = 1;
      o.gif = kind == "gif";
      QVERIFY2(exportVideo(o, {}, &error), qPrintable(error));
    }
    // "-count_frames" decodes the stream and counts, instead of trusting a number in the
    // container. The output options reduce the answer to the bare number.
    const QByteArray counted = testkit::runProgram(
        QStringLiteral("ffprobe"),
        {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
         "stream=nb_read_frames", "-of", "default=nw=1:nk=1", output},
        &code);
    QCOMPARE(code, 0);
    QCOMPARE(counted.trimmed().toInt(), frames);
    if (kind == "mp4") {
      const QJsonObject info = probe(output);
      QCOMPARE(codecs(info, "audio"), QStringList{"aac"});
      // The sound stops with the picture, give or take one AAC packet.
      QVERIFY2(std::abs(duration(info) - 3.0) < 0.05, qPrintable(QString::number(duration(info))));
    }
  }

  void cancelKeepsOldOutput()
  {
    VideoExportOptions o = options(QStringLiteral("keep.mp4"));
    o.project.segments = {{0, 3000}, {0, 0}};
    // The background forces encoding, so there are frames between which the export can be stopped.
    o.project.bg.type = edit::BackgroundType::Color;
    {
      // An earlier result under the same name. The inner block closes the file, so its content is
      // on disk before the export starts.
      QFile old(o.output);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("old");
    }
    int calls = 0;
    QString error;
    // The first four calls return true and the fifth returns false, which stops the export after
    // it has begun working.
    QVERIFY(!exportVideo(
        o, [&](double) { return ++calls < 5; }, &error));
    // This exact word tells a cancel from a real failure.
    QCOMPARE(error, QStringLiteral("cancelled"));
    QVERIFY(!QFile::exists(o.output + ".tmp"));
    QFile old(o.output);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The old file must survive byte for byte, so the output may be replaced only once a new one
    // is complete.
    QCOMPARE(old.readAll(), QByteArray("old"));
  }

  void backgroundRun()
  {
    VideoExportRun run;
    QSignalSpy progress(&run, &VideoExportRun::progressChanged);
    QSignalSpy finished(&run, &VideoExportRun::finished);
    VideoExportOptions o = options(QStringLiteral("run.mp4"));
    o.quality = 0;
    o.project.segments = {{0, 1500}};
    QVERIFY(run.start(o));
    // A run handles a single export; a second start is refused and must not disturb the first.
    QVERIFY(!run.start(o));  // one at a time
    // Waits with the event loop running, so that signals from the worker can be delivered.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
    // The arguments of finished used here are 0 for success, 2 for the output path and 3 for
    // cancelled.
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(finished.at(0).at(2).toString(), o.output);
    QVERIFY(!progress.isEmpty());
    QVERIFY(!run.isRunning());

    // Esc: the run stops at its next frame and reports a cancel, which shows no error.
    o.output = m_dir.filePath(QStringLiteral("esc.mp4"));
    o.project.bg.type = edit::BackgroundType::Color;
    o.project.segments = {{0, 3000}};
    QVERIFY(run.start(o));
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 30000);
    run.cancel();
    // The spy keeps counting over both exports, so the second result is entry 1.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 30000);
    QCOMPARE(finished.at(1).at(0).toBool(), false);
    QCOMPARE(finished.at(1).at(3).toBool(), true);
    QVERIFY(!QFile::exists(o.output + ".tmp"));
    QVERIFY(!QFile::exists(o.output));

    // A window closed mid-export: the run goes away, the export stops, nothing is reported.
    auto doomed = std::make_unique<VideoExportRun>();
    o.output = m_dir.filePath(QStringLiteral("closed.mp4"));
    QVERIFY(doomed->start(o));
    // Gives the export a moment to get going, so that the run is destroyed in the middle of it.
    QTest::qWait(50);
    doomed.reset();
    // The worker may outlive the run object. Waiting for the pool makes sure that it has stopped
    // before the files are checked; otherwise it could still be writing.
    QThreadPool::globalInstance()->waitForDone();
    // Delivers whatever the worker had queued, so a late call to the destroyed run would show up
    // here and not in a later test.
    QCoreApplication::processEvents();
    QVERIFY(!QFile::exists(o.output + ".tmp"));
    QVERIFY(!QFile::exists(o.output));
  }

  void failures()
  {
    VideoExportOptions o = options(QStringLiteral("none.mp4"));
    // 40 ms is below the 50 ms a segment needs, and the second range lies past the end of the 3 s
    // recording, so nothing is left to export.
    o.project.segments = {{0, 40}, {5000, 5030}};
    QString error;
    QVERIFY(!exportVideo(o, {}, &error));
    QCOMPARE(error, QStringLiteral("empty range"));
    o.source = m_dir.filePath(QStringLiteral("missing.mp4"));
    // Cleared so that the message checked next must come from the second call.
    error.clear();
    QVERIFY(!exportVideo(o, {}, &error));
    QVERIFY(!error.isEmpty());
    // Both attempts used the same output name, so this covers the two failures together.
    QVERIFY(!QFile::exists(o.output));
  }
};

// Provides the application object and event loop that the waits in backgroundRun depend on. The
// class is defined in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestExportVideo)
#include "tst_exportvideo.moc"

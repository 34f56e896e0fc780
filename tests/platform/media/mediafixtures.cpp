/*
 * Builds clips with ffmpeg and reads media files back through ffprobe or an ffmpeg decode, so the
 * numbers under test come from outside the code that wrote them. The functions keep no state
 * between calls: a path links writer and reader, and the JSON from probe feeds the two stream
 * filters. A failed program run shows up in the return value as false, -1, a null image or
 * something empty, so callers must check it. The block layout drawn by makeNumberedVideo and the
 * sampling points in frameNumberOf must change together.
 */
#include "mediafixtures.h"

#include "testkit/testkit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace dravik::mediatest {

using testkit::runProgram;

bool makeNumberedVideo(const QString& path, const QSize& size, int fps, double seconds,
                       const QList<int>& toneHz, int bFrames)
{
  const bool odd = size.width() % 2 || size.height() % 2;
  // Block k, counted from the left, shows bit k of frame number N: frame 5 is binary 101, so
  // blocks 0 and 2 are white. Below row 32 the source pixel passes through. %1 is filled with r, g
  // and b in turn, because geq needs one expression per channel.
  const QString bit =
      QStringLiteral("if(lt(Y,32),255*mod(floor(N/pow(2,floor(X/32))),2),%1(X,Y))");
  const QString video = QStringLiteral(
                            "testsrc=size=%1x%2:rate=%3:duration=%4,format=rgb24,"
                            "geq=r='%5':g='%6':b='%7'")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(fps)
                            .arg(seconds)
                            .arg(bit.arg("r"), bit.arg("g"), bit.arg("b"));
  QStringList args{"-v", "error", "-y", "-f", "lavfi", "-i", video};
  for (int hz : toneHz)
    args << "-f"
         << "lavfi"
         << "-i"
         << QStringLiteral("sine=frequency=%1:sample_rate=48000:duration=%2").arg(hz).arg(seconds);
  args << "-map"
       << "0:v";
  // Input 0 is the video, so tone i sits in input i + 1.
  for (int i = 0; i < toneHz.size(); ++i) args << "-map" << QStringLiteral("%1:a").arg(i + 1);
  args << "-c:v"
       << "libx264"
       << "-preset"
       << "ultrafast"
       << "-bf" << QString::number(bFrames) << "-pix_fmt" << (odd ? "yuv444p" : "yuv420p") << "-g"
       << QString::number(fps);
  if (!toneHz.isEmpty())
    args << "-c:a"
         << "aac"
         << "-b:a"
         << "128k";
  args << path;
  int code = -1;
  runProgram("ffmpeg", args, &code, 120000);
  return code == 0;
}

bool makeSizedClip(const QString& path, const QSize& size, int fps, double seconds)
{
  const bool odd = size.width() % 2 || size.height() % 2;
  // The source is generated with even sides, at least 2, and the scale filter then brings it to
  // the requested size: 731x501 starts as 730x500, and 1x1 as 2x2. Neither source has a duration,
  // so -t is what ends the clip.
  const QString source = QStringLiteral("testsrc2=size=%1x%2:rate=%3")
                             .arg(std::max(2, size.width() & ~1))
                             .arg(std::max(2, size.height() & ~1))
                             .arg(fps);
  int code = -1;
  runProgram("ffmpeg",
             {"-v",
              "error",
              "-y",
              "-f",
              "lavfi",
              "-i",
              source,
              "-f",
              "lavfi",
              "-i",
              "sine=frequency=440:sample_rate=48000",
              "-t",
              QString::number(seconds),
              "-vf",
              QStringLiteral("scale=%1:%2").arg(size.width()).arg(size.height()),
              "-c:v",
              "libx264",
              "-preset",
              "ultrafast",
              "-pix_fmt",
              odd ? "yuv444p" : "yuv420p",
              "-g",
              QString::number(fps),
              "-c:a",
              "aac",
              path},
             &code, 120000);
  return code == 0;
}

void addSizeRows()
{
  QTest::addColumn<QSize>("size");
  for (const QSize& size : {QSize(1, 1), QSize(2, 2), QSize(17, 9), QSize(730, 500),
                            QSize(731, 501), QSize(1366, 768), QSize(1921, 1081)})
    QTest::addRow("%dx%d", size.width(), size.height()) << size;
}

int countedFrames(const QString& path)
{
  int code = -1;
  const QByteArray out =
      runProgram("ffprobe",
                 {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                  "stream=nb_read_frames", "-of", "default=nw=1:nk=1", path},
                 &code);
  // Output that is not a bare number, such as nothing at all for a file without video, fails here
  // even when ffprobe exits with 0.
  bool ok = false;
  const int frames = out.trimmed().toInt(&ok);
  return code == 0 && ok ? frames : -1;
}

QImage ffmpegFrame(const QString& path, int n, const QSize& size)
{
  int code = -1;
  const QByteArray raw = runProgram(
      "ffmpeg",
      {"-nostdin", "-v", "error", "-i", path, "-vf", QStringLiteral("select=eq(n\\,%1)").arg(n),
       "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "bgra", "-"},
      &code);
  // An n past the last frame yields no bytes, and a wrong size yields another count; both give a
  // null image.
  if (code != 0 || raw.size() != qsizetype(size.width()) * size.height() * 4) return {};
  // This QImage only borrows the bytes of raw, so the deep copy must be made before raw goes out
  // of scope.
  return QImage(reinterpret_cast<const uchar*>(raw.constData()), size.width(), size.height(),
                size.width() * 4, QImage::Format_ARGB32)
      .copy();
}

int frameNumberOf(const QImage& image)
{
  int n = 0;
  for (int b = 0; b < 10; ++b) {
    // Samples the middle of each block, x = 16, 48 up to 304, away from edges blurred by lossy
    // coding. The image must be at least 305 pixels wide and 17 high, and numbers wrap at 1024.
    const QRgb p = image.pixel(b * 32 + 16, 16);
    if (qGray(p) > 128) n |= 1 << b;
  }
  return n;
}

QJsonObject probe(const QString& path)
{
  int code = -1;
  const QByteArray out = runProgram(
      "ffprobe", {"-v", "error", "-show_streams", "-show_format", "-of", "json", path}, &code);
  return code == 0 ? QJsonDocument::fromJson(out).object() : QJsonObject();
}

QJsonObject videoStream(const QJsonObject& probed)
{
  for (const auto& s : probed.value("streams").toArray())
    if (s.toObject().value("codec_type").toString() == "video") return s.toObject();
  return {};
}

QList<QJsonObject> audioStreams(const QJsonObject& probed)
{
  QList<QJsonObject> list;
  for (const auto& s : probed.value("streams").toArray())
    if (s.toObject().value("codec_type").toString() == "audio") list.append(s.toObject());
  return list;
}

bool decodesCleanly(const QString& path, QString* messages)
{
  // The second "sh" becomes $0 and path becomes $1, so spaces or quotes in the path are not parsed
  // by the shell.
  int code = -1;
  // runProgram gives stdout; ask ffmpeg to report errors there through a pipe of its log.
  // The null output keeps the file's own time base: recordings carry the times frames were
  // taken, and two taken closer than one nominal frame must not collide on ffmpeg's side.
  const QByteArray out = runProgram(
      "sh",
      {"-c", "ffmpeg -nostdin -v error -i \"$1\" -enc_time_base:v -1 -f null - 2>&1", "sh", path},
      &code);
  if (messages) *messages = QString::fromUtf8(out);
  // ffmpeg can report decode errors and still exit with 0, so the log must be empty too.
  return code == 0 && out.trimmed().isEmpty();
}

QByteArray decodeAudio(const QString& path, int audioIndex)
{
  int code = -1;
  const QByteArray out = runProgram(
      "ffmpeg",
      {"-nostdin", "-v", "error", "-i", path, "-map", QStringLiteral("0:a:%1").arg(audioIndex),
       "-f", "s16le", "-ac", "2", "-ar", "48000", "-"},
      &code);
  return code == 0 ? out : QByteArray();
}

// Correlates the left channel with a cosine and a sine, so the phase of the tone does not matter.
// The result is exact when the samples hold whole periods: 9600 frames at 48 kHz hold 88 periods
// of 440 Hz and 200 of 1 kHz, so neither tone leaks into the other's level.
double toneLevel(const QByteArray& s16Stereo, double hz, int rate)
{
  const auto* s = reinterpret_cast<const int16_t*>(s16Stereo.constData());
  const qsizetype frames = s16Stereo.size() / 4;
  if (frames == 0) return 0.0;
  double re = 0, im = 0;
  for (qsizetype i = 0; i < frames; ++i) {
    const double v = s[i * 2] / 32768.0;
    const double a = 2 * M_PI * hz * double(i) / rate;
    re += v * std::cos(a);
    im += v * std::sin(a);
  }
  return 2.0 * std::sqrt(re * re + im * im) / double(frames);
}

}  // namespace dravik::mediatest

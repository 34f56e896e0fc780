#include "mediafixtures.h"

#include "testkit/testkit.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace dravik::mediatest {

using testkit::runProgram;

bool makeNumberedVideo(const QString& path, const QSize& size, int fps, double seconds,
                       const QList<int>& toneHz)
{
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
  for (int i = 0; i < toneHz.size(); ++i) args << "-map" << QStringLiteral("%1:a").arg(i + 1);
  args << "-c:v"
       << "libx264"
       << "-preset"
       << "ultrafast"
       << "-pix_fmt"
       << "yuv420p"
       << "-g" << QString::number(fps);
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

int frameNumberOf(const QImage& image)
{
  int n = 0;
  for (int b = 0; b < 10; ++b) {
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
  int code = -1;
  // runProgram gives stdout; ask ffmpeg to report errors there through a pipe of its log.
  // The null output keeps the file's own time base: recordings carry the times frames were
  // taken, and two taken closer than one nominal frame must not collide on ffmpeg's side.
  const QByteArray out = runProgram(
      "sh",
      {"-c", "ffmpeg -nostdin -v error -i \"$1\" -enc_time_base:v -1 -f null - 2>&1", "sh", path},
      &code);
  if (messages) *messages = QString::fromUtf8(out);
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

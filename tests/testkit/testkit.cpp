/*
 * Helpers for the test executables: a temporary home for user folders, image comparison, an X11
 * check, a PNG whose claimed size is free to choose, and ways to run outside programs. Page texts
 * and window lists both come through runProgram, which folds start failures, timeouts and crashes
 * into exit code -1. The folder helper changes the environment of the whole process, and programs
 * started afterwards inherit it, so it has to run before anything looks up a user path.
 */
#include "testkit/testkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

namespace dravik::testkit {

namespace {

// PNG's CRC-32 (the zlib polynomial), bit by bit: a few header bytes only.
quint32 crc32Of(const QByteArray& bytes)
{
  // Starting from all ones and inverting at the end are both part of the checksum PNG readers
  // compute; leaving either out makes every chunk fail its check.
  quint32 crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= quint8(byte);
    // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // mixed in only for a set bit, without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

// The length field counts the data alone, while the CRC covers type and data. An empty IEND
// therefore takes 12 bytes: a zero length, four letters and the CRC. The type must hold at least
// four characters.
QByteArray pngChunk(const char* type, const QByteArray& data)
{
  const QByteArray body = QByteArray(type, 4) + data;
  QByteArray out(4, '\0');
  qToBigEndian<quint32>(quint32(data.size()), out.data());
  out += body;
  QByteArray crc(4, '\0');
  qToBigEndian<quint32>(crc32Of(body), crc.data());
  return out + crc;
}

}  // namespace

QByteArray pngClaiming(quint32 width, quint32 height)
{
  // Bytes 10 to 12 stay zero: the standard compression and filter methods, and no interlacing.
  QByteArray ihdr(13, '\0');
  qToBigEndian<quint32>(width, ihdr.data());
  qToBigEndian<quint32>(height, ihdr.data() + 4);
  ihdr[8] = 8;  // bit depth
  ihdr[9] = 6;  // RGBA
  const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
  // pngChunk sums up the bytes as they are written, so a reader that verifies checksums still gets
  // as far as the claimed size.
  return signature + pngChunk("IHDR", ihdr) +
         pngChunk("IDAT", QByteArray::fromHex("789c030000000001")) + pngChunk("IEND", {});
}

QString isolateUserFolders()
{
  // One folder for the process; it lives until the test executable exits.
  static QTemporaryDir dir;
  // In test mode QStandardPaths on Unix builds its writable folders under the home folder and
  // passes over the XDG variables, which is why HOME moves too.
  QStandardPaths::setTestModeEnabled(true);
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/config"));
  qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + "/data"));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.path() + "/cache"));
  qputenv("HOME", QFile::encodeName(dir.path() + "/home"));
  // Only the home folder is made here; config, data and cache are left to whoever writes there
  // first.
  QDir().mkpath(dir.path() + "/home");
  return dir.path();
}

// Alpha counts like a colour. Pixels (10,20,30,255) and (12,20,25,255) differ by 2, 0, 5 and 0,
// which gives 5. Two null images have equal sizes and no rows, so they give 0.
int maxChannelDifference(const QImage& a, const QImage& b)
{
  if (a.size() != b.size())
    return -1;
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  int worst = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      worst = std::max({worst, std::abs(qRed(p[col]) - qRed(q[col])),
                        std::abs(qGreen(p[col]) - qGreen(q[col])),
                        std::abs(qBlue(p[col]) - qBlue(q[col])),
                        std::abs(qAlpha(p[col]) - qAlpha(q[col]))});
    }
  }
  return worst;
}

double meanChannelDifference(const QImage& a, const QImage& b)
{
  if (a.size() != b.size())
    return -1;
  // Two null images pass the size check, and the division at the end would be 0/0.
  if (a.isNull())
    return 0;
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
             std::abs(qBlue(p[col]) - qBlue(q[col])) + std::abs(qAlpha(p[col]) - qAlpha(q[col]));
    }
  }
  // Four channels a pixel: if one pixel of a 2x1 image differs by 2, 0, 5 and 0, the mean is 7 / 8
  // = 0.875.
  return sum / (4.0 * x.width() * x.height());
}

bool hasX11()
{
  if (qEnvironmentVariableIsEmpty("DISPLAY"))
    return false;
  // The platform name is known only once a QGuiApplication exists. Before that, or under a plain
  // QCoreApplication, a set DISPLAY is all there is to go by; with a GUI application on the
  // offscreen platform the answer is false despite DISPLAY.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return QGuiApplication::platformName() == QLatin1String("xcb");
  return true;
}

QString findProgram(const QString& name)
{
  return QStandardPaths::findExecutable(name);
}

QByteArray runProgram(const QString& program, const QStringList& args, int* exitCode,
                      int timeoutMs)
{
  QProcess p;
  p.start(program, args);
  int code = -1;
  QByteArray out;
  // timeoutMs bounds the run only; the start has QProcess's own default limit. A crashed program
  // still hands back its output, with code -1, while a timeout drops whatever was printed.
  if (p.waitForStarted() && p.waitForFinished(timeoutMs)) {
    out = p.readAllStandardOutput();
    code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  } else {
    p.kill();
    // Reaps the killed process before the QProcess goes out of scope.
    p.waitForFinished();
  }
  if (exitCode)
    *exitCode = code;
  return out;
}

QString waitForPageText(const QString& url, const QString& elementId, const QString& pattern,
                        int deadlineSeconds)
{
  const QString script = QStringLiteral(DRAVIK_TESTKIT_DIR "/pagewait.py");
  // The process gets a minute more than the script's own deadline, 180 s for the default 120, so
  // that the script can give up first and still print the last text.
  const QByteArray out =
      runProgram("python3", {script, url, elementId, pattern, QString::number(deadlineSeconds)},
                 nullptr, (deadlineSeconds + 60) * 1000);
  return QString::fromUtf8(out).trimmed();
}

QList<ProgramWindow> programWindows(qint64 pid, bool withTitles)
{
  // One search feeds both queries: names and places then belong to the same windows even while
  // windows come and go.
  QStringList args{"search", "--all", "--onlyvisible", "--pid", QString::number(pid),
                   "--name", ""};
  if (withTitles)
    args << "getwindowname"
         << "%@";
  args << "getwindowgeometry"
       << "%@";
  // A window that goes between the search and the queries fails the whole run: ask again (a
  // search that finds nothing fails too, three quick runs).
  int code = -1;
  QByteArray out;
  for (int attempt = 0; attempt < 3 && code != 0; ++attempt)
    out = runProgram("xdotool", args, &code, 10000);
  const QList<QByteArray> lines = out.split('\n');
  // The names come first, a line each; then each place in three lines ("Window N", position,
  // size).
  qsizetype first = 0;
  if (withTitles)
    for (const QByteArray& line : lines)
      if (line.startsWith("  Position: ")) ++first;
  QList<ProgramWindow> found;
  static const QRegularExpression head(QStringLiteral("^Window (\\d+)"));
  static const QRegularExpression position(QStringLiteral("Position: (-?\\d+),(-?\\d+)"));
  static const QRegularExpression size(QStringLiteral("Geometry: (\\d+)x(\\d+)"));
  for (qsizetype i = first; i < lines.size(); ++i) {
    const QString line = QString::fromLatin1(lines[i]);
    if (const auto m = head.match(line); m.hasMatch()) {
      ProgramWindow w;
      w.id = m.captured(1);
      // found.size() is this window's index until it is appended, and names and places come in the
      // same order. value() gives an empty name past the end.
      if (withTitles) w.title = QString::fromUtf8(lines.value(found.size()).trimmed());
      found << w;
    } else if (const auto m = position.match(line); m.hasMatch() && !found.isEmpty()) {
      found.last().geometry.moveTo(m.captured(1).toInt(), m.captured(2).toInt());
    } else if (const auto m = size.match(line); m.hasMatch() && !found.isEmpty()) {
      found.last().geometry.setSize(QSize(m.captured(1).toInt(), m.captured(2).toInt()));
    }
  }
  return found;
}

}  // namespace dravik::testkit

// Prints, for recordings made the way a user makes them (the real program on the test X server,
// driven with xdotool): how long after the click on a start tile the file's first frame shows
// the screen, and how far the last frame is from the stop key, each read from a clock drawn
// inside the recorded region into every frame. Quick recording, record and edit, and GIF; with
// system sound on and off; the first recording of a session and the next one.
//
// Run it inside the test environment, with the program built beside it:
//   scripts/test-env.sh --own-display build/bench/record/bench_recordstart [--runs 3]
// The clock is a window of its own process ("--clock X Y"): the time of the monotonic clock in
// milliseconds, 24 bits and a check byte as black and white cells, drawn every 2 ms.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "core/appversion.h"
#include "core/keycombo.h"
#include "core/settingsconfig.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <time.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr int kCell = 24;
constexpr int kColumns = 8;
constexpr int kRows = 4;
constexpr int kClockWidth = kCell * kColumns;
constexpr int kClockHeight = kCell * kRows;
// Where the clock sits on the screen, inside the region the driver selects.
constexpr int kClockX = 340;
constexpr int kClockY = 230;
const QPoint kSelectFrom(300, 200);
const QPoint kSelectTo(1100, 700);

qint64 monotonicMs()
{
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

quint32 checkByte(quint32 value)
{
  return ((value & 0xff) ^ ((value >> 8) & 0xff) ^ ((value >> 16) & 0xff) ^ 0xa5) & 0xff;
}

class ClockWindow : public QRasterWindow {
 public:
  ClockWindow()
  {
    setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    connect(&m_timer, &QTimer::timeout, this, [this] { update(); });
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.start(2);
  }

 protected:
  void paintEvent(QPaintEvent*) override
  {
    const quint32 value = quint32(monotonicMs()) & 0xffffff;
    const quint32 word = value | (checkByte(value) << 24);
    QPainter p(this);
    for (int bit = 0; bit < 32; ++bit)
      p.fillRect((bit % kColumns) * kCell, (bit / kColumns) * kCell, kCell, kCell,
                 (word >> bit) & 1 ? Qt::white : Qt::black);
  }

 private:
  QTimer m_timer;
};

// The clock's value in one grey frame of the clock's size; nothing when it cannot be read.
std::optional<quint32> readClock(const uchar* gray)
{
  quint32 word = 0;
  for (int bit = 0; bit < 32; ++bit) {
    const int cx = (bit % kColumns) * kCell + kCell / 2;
    const int cy = (bit / kColumns) * kCell + kCell / 2;
    int sum = 0;
    for (int y = -4; y < 4; ++y)
      for (int x = -4; x < 4; ++x) sum += gray[(cy + y) * kClockWidth + cx + x];
    const int mean = sum / 64;
    if (mean > 64 && mean < 192) return std::nullopt;
    if (mean >= 192) word |= 1u << bit;
  }
  const quint32 value = word & 0xffffff;
  if ((word >> 24) != checkByte(value)) return std::nullopt;
  return value;
}

// A clock value against a monotonic time near it, in seconds.
double secondsFrom(quint32 value, qint64 referenceMs)
{
  qint64 delta = qint64(value) - (referenceMs & 0xffffff);
  if (delta > 0x800000) delta -= 0x1000000;
  if (delta < -0x800000) delta += 0x1000000;
  return double(delta) / 1000.0;
}

struct Reading {
  std::optional<quint32> first;
  std::optional<quint32> last;
  int frames = 0;
  int unreadable = 0;
  int unreadableAtStart = 0;
};

// Every frame of a video or GIF, cropped to the clock.
Reading readFile(const QString& path, const QPoint& clockInFile)
{
  Reading reading;
  QProcess ffmpeg;
  ffmpeg.start(QStringLiteral("ffmpeg"),
               {"-nostdin", "-v", "error", "-i", path, "-vf",
                QStringLiteral("crop=%1:%2:%3:%4")
                    .arg(kClockWidth)
                    .arg(kClockHeight)
                    .arg(clockInFile.x())
                    .arg(clockInFile.y()),
                "-vsync", "passthrough", "-f", "rawvideo", "-pix_fmt", "gray", "-"});
  if (!ffmpeg.waitForFinished(120000)) return reading;
  const QByteArray data = ffmpeg.readAllStandardOutput();
  const int frameBytes = kClockWidth * kClockHeight;
  for (int at = 0; at + frameBytes <= data.size(); at += frameBytes) {
    ++reading.frames;
    const std::optional<quint32> value =
        readClock(reinterpret_cast<const uchar*>(data.constData() + at));
    if (!value) {
      ++reading.unreadable;
      if (!reading.first) ++reading.unreadableAtStart;
      continue;
    }
    if (!reading.first) reading.first = value;
    reading.last = value;
  }
  return reading;
}

class Driver {
 public:
  Driver(QString exe, QString self) : m_exe(std::move(exe)), m_self(std::move(self))
  {
    m_display = XOpenDisplay(nullptr);
  }
  ~Driver()
  {
    if (m_display) XCloseDisplay(m_display);
  }

  // A left click where the pointer is, sent straight to the server: the time is that of the
  // release, the moment a click is taken.
  qint64 clickNow()
  {
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XSync(m_display, False);
    const qint64 at = monotonicMs();
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XSync(m_display, False);
    return at;
  }

  // Ctrl+4, the stop hotkey, taken at the press of 4.
  qint64 stopKeyNow()
  {
    const KeyCode ctrl = XKeysymToKeycode(m_display, XK_Control_L);
    const KeyCode four = XKeysymToKeycode(m_display, XK_4);
    XTestFakeKeyEvent(m_display, ctrl, True, CurrentTime);
    XSync(m_display, False);
    const qint64 at = monotonicMs();
    XTestFakeKeyEvent(m_display, four, True, CurrentTime);
    XTestFakeKeyEvent(m_display, four, False, CurrentTime);
    XTestFakeKeyEvent(m_display, ctrl, False, CurrentTime);
    XSync(m_display, False);
    return at;
  }

  bool wait(const std::function<bool()>& condition, int timeoutMs)
  {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
      if (clock.elapsed() > timeoutMs) return false;
      QThread::msleep(20);
    }
    return true;
  }

  static int xdotool(const QStringList& args)
  {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    p.waitForFinished(10000);
    return p.exitCode();
  }

  QString dataDir() const { return m_home->filePath("data/gremun.cn/Dravik"); }

  int logCount(const QString& text) const
  {
    QFile f(dataDir() + "/logs/dravik.log");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return int(QString::fromUtf8(f.readAll()).count(text));
  }

  QStringList sessionVideos() const
  {
    QStringList out;
    const QDir records(dataDir() + "/records");
    for (const QString& s : records.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
      out << records.filePath(s + "/video.mp4");
    return out;
  }

  bool startProgram(bool sound)
  {
    m_home = std::make_unique<QTemporaryDir>();
    for (const char* sub : {"config", "data", "cache", "runtime", "save"})
      QDir().mkpath(m_home->filePath(sub));
    QFile::setPermissions(m_home->filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", m_home->path());
    env.insert("XDG_CONFIG_HOME", m_home->filePath("config"));
    env.insert("XDG_DATA_HOME", m_home->filePath("data"));
    env.insert("XDG_CACHE_HOME", m_home->filePath("cache"));
    env.insert("XDG_RUNTIME_DIR", m_home->filePath("runtime"));
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("DRAVIK_ALLOW_MULTI");
    dravik::SettingsConfig config = dravik::SettingsConfig::defaults();
    config.savePath = m_home->filePath("save");
    config.saveToSpecifiedPath = true;
    config.filenameFormat = "rec_{{index}}";
    config.welcomeShownVersion = dravik::appVersion();
    config.detectUiElements = false;
    config.recordSystemAudio = sound;
    config.recordMicrophone = false;
    config.recordHotkey = {true, dravik::KeyCombo::fromConfigString("ctrl+51")};
    config.recordStopHotkey = {true, dravik::KeyCombo::fromConfigString("ctrl+52")};
    QSettings settings(m_home->filePath("config/gremun.cn/Dravik.conf"), QSettings::IniFormat);
    settings.setValue(
        "settings_config",
        QString::fromUtf8(QJsonDocument(config.toJson()).toJson(QJsonDocument::Compact)));
    settings.sync();
    m_app.setProcessEnvironment(env);
    m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_app.setStandardOutputFile(QProcess::nullDevice());
    m_app.start(m_exe, {});
    if (!m_app.waitForStarted()) return false;
    return wait([&] { return QFile::exists(m_home->filePath("runtime/cn.gremun.dravik.single")); },
                60000);
  }

  void stopProgram()
  {
    m_app.terminate();
    if (!m_app.waitForFinished(10000)) m_app.kill();
    m_app.waitForFinished();
  }

  // One recording from the record hotkey to the file: the file, the click and stop times.
  struct Take {
    QString file;
    qint64 clickMs = 0;
    qint64 stopMs = 0;
    QString problem;
  };

  Take record(const QString& mode)
  {
    Take take;
    const int overlays = logCount(QStringLiteral("截图就绪"));
    xdotool({"mousemove", "--sync", "700", "450"});
    xdotool({"key", "ctrl+3"});
    if (!wait([&] { return logCount(QStringLiteral("截图就绪")) > overlays; }, 60000)) {
      take.problem = "no overlay";
      return take;
    }
    xdotool({"mousemove", "--sync", QString::number(kSelectFrom.x()),
             QString::number(kSelectFrom.y())});
    xdotool({"mousedown", "1"});
    xdotool({"mousemove", "--sync", "700", "450"});
    xdotool(
        {"mousemove", "--sync", QString::number(kSelectTo.x()), QString::number(kSelectTo.y())});
    xdotool({"mouseup", "1"});
    // A user reads the panel before choosing: half a second.
    QThread::msleep(500);
    // The panel is centred on the selection; its start tiles sit at fixed places in it.
    const QPoint tile = mode == "gif"    ? QPoint(771, 495)
                        : mode == "edit" ? QPoint(704, 556)
                                         : QPoint(637, 495);
    xdotool({"mousemove", "--sync", QString::number(tile.x()), QString::number(tile.y())});
    const QStringList before = sessionVideos();
    const QStringList savedBefore = QDir(m_home->filePath("save")).entryList(QDir::Files);
    take.clickMs = clickNow();
    QString video;
    if (!wait(
            [&] {
              for (const QString& v : sessionVideos())
                if (!before.contains(v) && QFileInfo(v).size() > 0) video = v;
              return !video.isEmpty();
            },
            60000)) {
      take.problem = "no recording";
      return take;
    }
    QThread::msleep(3000);
    take.stopMs = stopKeyNow();
    if (mode == "edit") {
      // The editor opens on the session's file, which stays.
      wait([&] { return QFileInfo::exists(QFileInfo(video).dir().filePath("recording.dravik")); },
           60000);
      take.file = m_home->filePath(QStringLiteral("edit-%1.mp4").arg(monotonicMs()));
      QFile::copy(video, take.file);
      return take;
    }
    // The save dialog proposes a name in the save folder: Return takes it.
    QString saved;
    const bool done = wait(
        [&] {
          xdotool({"key", "Return"});
          for (const QString& f : QDir(m_home->filePath("save")).entryList(QDir::Files))
            if (!savedBefore.contains(f)) saved = m_home->filePath("save/" + f);
          return !saved.isEmpty();
        },
        120000);
    if (!done) take.problem = "not saved";
    // The save may still be moving the file into place.
    QThread::msleep(500);
    take.file = saved;
    return take;
  }

  int run(int runs, const QString& only)
  {
    QProcess clock;
    clock.start(m_self, {"--clock", QString::number(kClockX), QString::number(kClockY)});
    if (!clock.waitForStarted()) return 1;
    QThread::msleep(1000);
    const QPoint clockInFile(kClockX - kSelectFrom.x(), kClockY - kSelectFrom.y());
    std::printf("%-6s %-5s %-4s %-5s %12s %12s %8s\n", "mode", "sound", "run", "take",
                "first-click", "last-stop", "frames");
    struct Case {
      const char* mode;
      bool sound;
    };
    const Case cases[] = {
        {"quick", true}, {"quick", false}, {"edit", true}, {"edit", false}, {"gif", false}};
    for (const Case& c : cases) {
      if (!only.isEmpty() && only != QLatin1String(c.mode)) continue;
      for (int run = 1; run <= runs; ++run) {
        if (!startProgram(c.sound)) {
          std::printf("%-6s program did not start\n", c.mode);
          continue;
        }
        for (const char* which : {"first", "next"}) {
          const Take take = record(QString::fromLatin1(c.mode));
          if (!take.problem.isEmpty() || take.file.isEmpty()) {
            std::printf("%-6s %-5s %-4d %-5s %s\n", c.mode, c.sound ? "on" : "off", run, which,
                        qPrintable(take.problem.isEmpty() ? "no file" : take.problem));
            continue;
          }
          const Reading r = readFile(take.file, clockInFile);
          const QString first =
              r.first ? QString::number(secondsFrom(*r.first, take.clickMs), 'f', 3) : "-";
          const QString last =
              r.last ? QString::number(secondsFrom(*r.last, take.stopMs), 'f', 3) : "-";
          std::printf("%-6s %-5s %-4d %-5s %12s %12s %5d/%-3d\n", c.mode, c.sound ? "on" : "off",
                      run, which, qPrintable(first), qPrintable(last), r.frames - r.unreadable,
                      r.frames);
          if (r.unreadableAtStart > 0)
            std::printf("       (%d unreadable frames before the first readable one)\n",
                        r.unreadableAtStart);
          std::fflush(stdout);
        }
        stopProgram();
      }
    }
    clock.terminate();
    clock.waitForFinished();
    return 0;
  }

 private:
  QString m_exe;
  QString m_self;
  std::unique_ptr<QTemporaryDir> m_home;
  QProcess m_app;
  Display* m_display = nullptr;
};

}  // namespace

int main(int argc, char** argv)
{
  if (argc >= 4 && QByteArray(argv[1]) == "--clock") {
    QGuiApplication app(argc, argv);
    ClockWindow window;
    window.setGeometry(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt(), kClockWidth,
                       kClockHeight);
    window.show();
    return app.exec();
  }
  QCoreApplication app(argc, argv);
  int runs = 3;
  QString only;
  for (int i = 1; i + 1 < argc; ++i) {
    if (QByteArray(argv[i]) == "--runs") runs = std::max(1, QByteArray(argv[i + 1]).toInt());
    if (QByteArray(argv[i]) == "--only") only = QString::fromLocal8Bit(argv[i + 1]);
  }
  Driver driver(QStringLiteral(DRAVIK_EXE), QCoreApplication::applicationFilePath());
  return driver.run(runs, only);
}

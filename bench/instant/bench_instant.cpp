// Times the capture path of the real program from the outside, on the X display it is given:
// the global hotkey (sent with XTest) to the first painted overlay, the same for the first
// capture after start, `dravik --capture` handed over to the running instance, and what the
// resident tray process holds (memory, shared objects). A capture counts as painted once the
// screen shows the dimmed frozen picture at a probe point away from the pointer, read back from
// the server; nothing inside the program is trusted for that. The program's own log lines of
// each capture are parsed for a per-step breakdown.
//
//   bench_instant --exe build/bin/dravik [--runs 30] [--windows 40] [--shot first-capture.png]
// --shot also saves a later capture beside it (first-capture-again.png).
#include "core/appversion.h"
#include "core/settingsconfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <vector>

namespace {

struct Figures {
  std::vector<double> values;
  void add(double v) { values.push_back(v); }
  QString line() const
  {
    if (values.empty()) return QStringLiteral("n/a");
    std::vector<double> v = values;
    std::sort(v.begin(), v.end());
    const double med = v[v.size() / 2];
    const double p90 = v[std::min(v.size() - 1, size_t(double(v.size()) * 0.9))];
    return QStringLiteral("median %1  p90 %2  (n=%3)")
        .arg(med, 0, 'f', 1)
        .arg(p90, 0, 'f', 1)
        .arg(v.size());
  }
};

class Desk {
 public:
  Desk() : m_dpy(XOpenDisplay(nullptr)) {}
  ~Desk()
  {
    if (m_dpy) XCloseDisplay(m_dpy);
  }
  bool ok() const { return m_dpy != nullptr; }
  Display* dpy() const { return m_dpy; }
  Window root() const { return DefaultRootWindow(m_dpy); }
  int width() const { return DisplayWidth(m_dpy, DefaultScreen(m_dpy)); }
  int height() const { return DisplayHeight(m_dpy, DefaultScreen(m_dpy)); }

  unsigned long pixel(int x, int y) const
  {
    XImage* image = XGetImage(m_dpy, root(), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const unsigned long p = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return p;
  }

  // The whole screen as the server shows it, for a look at what a capture painted.
  QImage shot() const
  {
    XImage* image = XGetImage(m_dpy, root(), 0, 0, width(), height(), AllPlanes, ZPixmap);
    if (!image) return {};
    QImage out(width(), height(), QImage::Format_RGB32);
    for (int y = 0; y < height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
      for (int x = 0; x < width(); ++x) line[x] = 0xff000000u | XGetPixel(image, x, y);
    }
    XDestroyImage(image);
    return out;
  }

  void movePointer(int x, int y)
  {
    XTestFakeMotionEvent(m_dpy, -1, x, y, CurrentTime);
    XSync(m_dpy, False);
  }

  void key(KeySym sym, bool press)
  {
    XTestFakeKeyEvent(m_dpy, XKeysymToKeycode(m_dpy, sym), press, CurrentTime);
    XFlush(m_dpy);
  }

  // Solid windows in a grid, as a desktop with many windows open: the window list and the
  // element detection see them, and their backgrounds repaint on their own after the overlay.
  void openWindows(int count)
  {
    const int cols = 8;
    const int w = std::max(40, width() / cols - 10);
    const int h = std::max(40, height() / ((count + cols - 1) / cols + 1) - 10);
    for (int i = 0; i < count; ++i) {
      const unsigned long colour = (((i * 67) % 200 + 40) << 16) | (((i * 131) % 200 + 40) << 8) |
                                   ((i * 29) % 200 + 40);
      Window win = XCreateSimpleWindow(m_dpy, root(), (i % cols) * (w + 10) + 5,
                                       (i / cols) * (h + 10) + 5, w, h, 0, 0, colour);
      XStoreName(m_dpy, win, QStringLiteral("bench window %1").arg(i).toLatin1().constData());
      XMapWindow(m_dpy, win);
    }
    XSync(m_dpy, False);
  }

 private:
  Display* m_dpy;
};

bool near(unsigned long a, unsigned long b, int tolerance)
{
  for (int shift : {0, 8, 16}) {
    if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > tolerance) return false;
  }
  return true;
}

// The overlay dims with black at half opacity.
unsigned long dimmed(unsigned long p)
{
  unsigned long out = 0;
  for (int shift : {0, 8, 16}) out |= (((p >> shift) & 0xff) * 127 / 255) << shift;
  return out;
}

struct Probe {
  int x = 0;
  int y = 0;
  unsigned long before = 0;
};

// Milliseconds until every probe point shows its dimmed colour, or -1 after the timeout.
double waitDimmed(Desk& s, const std::vector<Probe>& probes, const QElapsedTimer& clock,
                  int timeoutMs)
{
  while (clock.elapsed() < timeoutMs) {
    bool all = true;
    for (const Probe& p : probes) {
      if (!near(s.pixel(p.x, p.y), dimmed(p.before), 3)) {
        all = false;
        break;
      }
    }
    if (all) return clock.nsecsElapsed() / 1e6;
  }
  for (const Probe& p : probes)
    std::fprintf(stderr, "probe %d,%d: before %06lx, now %06lx, dimmed would be %06lx\n", p.x,
                 p.y, p.before, s.pixel(p.x, p.y), dimmed(p.before));
  return -1;
}

bool waitRestored(Desk& s, const std::vector<Probe>& probes, int timeoutMs)
{
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < timeoutMs) {
    bool all = true;
    for (const Probe& p : probes) all = all && near(s.pixel(p.x, p.y), p.before, 2);
    if (all) return true;
    QThread::msleep(5);
  }
  return false;
}

struct Resident {
  double rssMb = 0;
  int sharedObjects = 0;
  int ffmpegObjects = 0;
  // Resident kB per kind of mapping, so growth after the captures shows where it sits.
  QMap<QString, qint64> kindKb;
};

// Heap, large and small anonymous mappings, shared memory and files, from /proc/<pid>/smaps.
QMap<QString, qint64> residentByKind(qint64 pid)
{
  QMap<QString, qint64> kinds;
  QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
  if (!smaps.open(QIODevice::ReadOnly)) return kinds;
  QString kind;
  for (const QByteArray& line : smaps.readAll().split('\n')) {
    if (line.isEmpty()) continue;
    const int dash = line.indexOf('-'), space = line.indexOf(' ');
    if (dash > 0 && space > dash && !line.left(space).endsWith(':')) {
      const QList<QByteArray> f = line.simplified().split(' ');
      const QList<QByteArray> range = f.value(0).split('-');
      const qint64 size = (range.value(1).toLongLong(nullptr, 16) - range.value(0).toLongLong(nullptr, 16)) >> 10;
      const QByteArray path = f.size() > 5 ? f.mid(5).join(' ') : QByteArray();
      if (path.isEmpty()) kind = size >= 4096 ? QStringLiteral("anonymous >= 4 MB") : QStringLiteral("anonymous < 4 MB");
      else if (path.startsWith('[')) kind = QString::fromUtf8(path);
      else if (path.startsWith("/SYSV") || path.startsWith("/memfd") || path.startsWith("/dev/shm"))
        kind = QStringLiteral("shared memory");
      else kind = QStringLiteral("files");
      continue;
    }
    if (line.startsWith("Rss:")) kinds[kind] += line.mid(4).trimmed().split(' ').value(0).toLongLong();
  }
  return kinds;
}

Resident residentOf(qint64 pid)
{
  Resident r;
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (status.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("VmRSS:")) r.rssMb = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
  }
  QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
  QSet<QByteArray> objects;
  if (maps.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : maps.readAll().split('\n')) {
      const int slash = line.indexOf('/');
      if (slash < 0) continue;
      const QByteArray path = line.mid(slash);
      if (path.contains(".so")) objects.insert(path);
    }
  }
  r.sharedObjects = objects.size();
  for (const QByteArray& path : objects) {
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    if (name.startsWith("libav") || name.startsWith("libsw") || name.startsWith("libpostproc"))
      ++r.ffmpegObjects;
  }
  r.kindKb = residentByKind(pid);
  return r;
}

// The log lines of the captures since the last call: "label N ms" pairs collected per label.
class LogSteps {
 public:
  explicit LogSteps(QString path) : m_path(std::move(path)) {}
  void collect()
  {
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly)) return;
    f.seek(m_offset);
    const QByteArray text = f.readAll();
    m_offset += text.size();
    static const QRegularExpression pair(QStringLiteral("([^\\s，：,:]+) (\\d+(?:\\.\\d+)?) ms"));
    for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
      if (!line.contains(QStringLiteral("截图就绪")) && !line.contains(QStringLiteral("覆盖层")))
        continue;
      auto it = pair.globalMatch(line);
      while (it.hasNext()) {
        const auto m = it.next();
        if (!m_steps.contains(m.captured(1))) m_order << m.captured(1);
        m_steps[m.captured(1)].add(m.captured(2).toDouble());
      }
    }
  }
  void print() const
  {
    for (const QString& label : m_order)
      std::printf("  %-24s %s\n", qPrintable(label), qPrintable(m_steps[label].line()));
  }
  void skipToEnd()
  {
    m_offset = QFileInfo(m_path).size();
  }

 private:
  QString m_path;
  qint64 m_offset = 0;
  QMap<QString, Figures> m_steps;
  QStringList m_order;
};

int runPeer(const QString& program, const QStringList& args)
{
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(10000)) return -1;
  return p.exitCode();
}

}  // namespace

int main(int argc, char* argv[])
{
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments();
  auto option = [&args](const QString& name, const QString& fallback) {
    const int i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : fallback;
  };
  const QString exe = option(QStringLiteral("--exe"), QString());
  const int runs = std::max(3, option(QStringLiteral("--runs"), QStringLiteral("30")).toInt());
  const int windowCount = option(QStringLiteral("--windows"), QStringLiteral("40")).toInt();
  if (exe.isEmpty() || !QFile::exists(exe)) {
    std::fprintf(stderr, "usage: bench_instant --exe <dravik> [--runs N] [--windows N]\n");
    return 2;
  }
  Desk screen;
  if (!screen.ok()) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  screen.openWindows(windowCount);

  QTemporaryDir home;
  for (const char* sub : {"config", "data", "cache", "runtime", "save"})
    QDir().mkpath(home.filePath(QString::fromLatin1(sub)));
  QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home.path());
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
  env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.remove(QStringLiteral("DRAVIK_ALLOW_MULTI"));
  {
    dravik::SettingsConfig config = dravik::SettingsConfig::defaults();
    config.welcomeShownVersion = dravik::appVersion();
    config.savePath = home.filePath(QStringLiteral("save"));
    QSettings settings(home.filePath(QStringLiteral("config/gremun.cn/Dravik.conf")),
                       QSettings::IniFormat);
    settings.setValue(QStringLiteral("settings_config"),
                      QString::fromUtf8(QJsonDocument(config.toJson()).toJson(QJsonDocument::Compact)));
  }
  const QString logPath = home.filePath(QStringLiteral("data/gremun.cn/Dravik/logs/dravik.log"));
  const QString socket = home.filePath(QStringLiteral("runtime/cn.gremun.dravik.single"));

  // Probe points: three spots of the first display, away from the window under the pointer,
  // the help card (bottom left) and the magnifier.
  const int w = std::min(screen.width(), 1920);
  const int h = screen.height();
  screen.movePointer(w / 5, h / 4);
  QThread::msleep(1000);
  std::vector<Probe> probes{{w * 3 / 4 + 3, h * 3 / 4 + 7, 0}, {w / 2 + 11, h / 8 + 2, 0},
                            {w - 40, h / 2 + 9, 0}};
  for (Probe& p : probes) p.before = screen.pixel(p.x, p.y);

  std::printf("display %dx%d, %d windows, %d captures per figure\n", screen.width(),
              screen.height(), windowCount, runs);

  Figures peer;
  for (int i = 0; i < std::min(runs, 20); ++i) {
    QElapsedTimer clock;
    clock.start();
    if (runPeer(QStringLiteral("import"),
                {QStringLiteral("-window"), QStringLiteral("root"),
                 home.filePath(QStringLiteral("peer.png"))}) != 0)
      break;
    peer.add(clock.nsecsElapsed() / 1e6);
  }
  std::printf("peer command-line capture (import -window root)  %s\n", qPrintable(peer.line()));

  QProcess program;
  program.setProcessEnvironment(env);
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.setStandardOutputFile(QProcess::nullDevice());
  QElapsedTimer startClock;
  startClock.start();
  program.start(exe, {});
  if (!program.waitForStarted()) {
    std::fprintf(stderr, "could not start %s\n", qPrintable(exe));
    return 1;
  }
  while (!QFile::exists(socket) && startClock.elapsed() < 20000) QThread::msleep(2);
  std::printf("start to listening                               %.1f ms\n",
              startClock.nsecsElapsed() / 1e6);
  QThread::msleep(2500);
  const Resident idle = residentOf(program.processId());
  std::printf("idle tray process: RSS %.1f MB, %d shared objects (%d of FFmpeg)\n", idle.rssMb,
              idle.sharedObjects, idle.ffmpegObjects);

  LogSteps steps(logPath);
  steps.skipToEnd();
  // Esc can reach the server a few milliseconds after the overlay is painted but before the
  // window manager has given it the focus; a person is never that quick. Pressed again then.
  auto closeOverlay = [&] {
    bool closed = false;
    for (int attempt = 0; attempt < 5 && !closed; ++attempt) {
      if (attempt > 0) std::fprintf(stderr, "Esc pressed again (attempt %d)\n", attempt + 1);
      screen.key(XK_Escape, true);
      screen.key(XK_Escape, false);
      closed = waitRestored(screen, probes, 1000);
    }
    if (!closed) std::fprintf(stderr, "overlay did not close\n");
    QThread::msleep(250);
  };
  // The window manager may still move windows about: each capture compares with the screen
  // as it was just before it.
  auto sample = [&] {
    for (Probe& p : probes) p.before = screen.pixel(p.x, p.y);
  };
  auto hotkeyCapture = [&]() -> double {
    screen.movePointer(w / 5, h / 4);
    sample();
    screen.key(XK_Control_L, true);
    QElapsedTimer clock;
    clock.start();
    screen.key(XK_1, true);
    const double ms = waitDimmed(screen, probes, clock, 5000);
    screen.key(XK_1, false);
    screen.key(XK_Control_L, false);
    return ms;
  };

  Figures first, hotkey, handOver;
  first.add(hotkeyCapture());
  const QString shotPath = option(QStringLiteral("--shot"), QString());
  if (!shotPath.isEmpty()) {
    QThread::msleep(500);
    screen.shot().save(shotPath);
  }
  closeOverlay();
  steps.collect();
  std::printf("hotkey -> painted, first capture after start     %s\n", qPrintable(first.line()));
  steps = LogSteps(logPath);
  steps.skipToEnd();

  int failed = 0;
  for (int i = 0; i < runs; ++i) {
    const double ms = hotkeyCapture();
    if (ms < 0) ++failed;
    else hotkey.add(ms);
    closeOverlay();
  }
  steps.collect();
  std::printf("hotkey -> painted                                %s%s\n", qPrintable(hotkey.line()),
              failed ? qPrintable(QStringLiteral("  (%1 timed out)").arg(failed)) : "");
  std::printf("  ratio to the peer's median                     %.2f\n",
              hotkey.values.empty() || peer.values.empty()
                  ? 0.0
                  : [&] {
                      std::vector<double> a = hotkey.values, b = peer.values;
                      std::sort(a.begin(), a.end());
                      std::sort(b.begin(), b.end());
                      return a[a.size() / 2] / b[b.size() / 2];
                    }());
  std::printf("program's log, per step:\n");
  steps.print();
  if (!shotPath.isEmpty()) {
    // A later capture as well: it runs on the overlay and buffers made ready by the ones
    // before, and must show the same.
    hotkeyCapture();
    QThread::msleep(500);
    QString again = shotPath;
    again.insert(again.lastIndexOf(QLatin1Char('.')), QStringLiteral("-again"));
    screen.shot().save(again);
    closeOverlay();
  }

  for (int i = 0; i < std::min(runs, 20); ++i) {
    screen.movePointer(w / 5, h / 4);
    sample();
    QElapsedTimer clock;
    clock.start();
    QProcess second;
    second.setProcessEnvironment(env);
    second.setStandardOutputFile(QProcess::nullDevice());
    second.setStandardErrorFile(QProcess::nullDevice());
    second.start(exe, {QStringLiteral("--capture")});
    const double ms = waitDimmed(screen, probes, clock, 8000);
    second.waitForFinished(5000);
    if (ms >= 0) handOver.add(ms);
    closeOverlay();
  }
  std::printf("dravik --capture hand-over -> painted            %s\n", qPrintable(handOver.line()));

  QThread::msleep(3000);
  const Resident after = residentOf(program.processId());
  std::printf("after the captures, idle: RSS %.1f MB (%+.1f MB), %d shared objects (%d of FFmpeg)\n",
              after.rssMb, after.rssMb - idle.rssMb, after.sharedObjects, after.ffmpegObjects);
  for (auto it = after.kindKb.cbegin(); it != after.kindKb.cend(); ++it) {
    const qint64 grown = it.value() - idle.kindKb.value(it.key());
    if (std::abs(grown) >= 256)
      std::printf("  %-24s %+.1f MB (now %.1f MB)\n", qPrintable(it.key()), grown / 1024.0,
                  it.value() / 1024.0);
  }

  program.terminate();
  if (!program.waitForFinished(5000)) program.kill();
  return 0;
}

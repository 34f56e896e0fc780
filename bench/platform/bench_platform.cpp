// Times the platform layer's screen grab on private Xvfb servers of two sizes, through MIT-SHM
// and through plain GetImage, and one accessibility element query over a helper window (when
// an accessibility bus is there). Run: bench_platform [rounds]

#include "platform/linux/linuxelementdetector.h"
#include "platform/linux/x11grabber.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace dravik::platform;

namespace {

// All three figures are in milliseconds and stay at zero when there were no samples.
struct Stats {
  double median = 0;
  double mean = 0;
  double min = 0;
};

// Takes the samples by value, so sorting leaves the caller's list in its measured order.
Stats summarise(std::vector<double> ms)
{
  Stats s;
  if (ms.empty()) return s;
  std::sort(ms.begin(), ms.end());
  // With an even count this is the upper of the two middle samples: 20 rounds give index 10, the
  // eleventh smallest.
  s.median = ms[ms.size() / 2];
  s.min = ms.front();
  for (double v : ms) s.mean += v;
  s.mean /= double(ms.size());
  return s;
}

void printStats(const char* what, const Stats& s)
{
  std::printf("%-44s median %8.2f ms   mean %8.2f ms   min %8.2f ms\n", what, s.median, s.mean,
              s.min);
}

// Starts Xvfb with one screen of the given size; returns its display name, empty on failure.
QString startXvfb(QProcess& xvfb, const QSize& size)
{
  // With -displayfd 1 the server picks a free display number itself and writes it to standard
  // output, so no fixed number can clash with a running server. -noreset keeps it from resetting
  // when its last client disconnects.
  xvfb.start(QStringLiteral("Xvfb"),
             {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
              QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
              QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
  // The number arrives once the server can take connections, so waiting for output also waits for
  // readiness. An output of "99" and a newline becomes ":99".
  if (!xvfb.waitForStarted(5000) || !xvfb.waitForReadyRead(10000)) return {};
  return QLatin1Char(':') + QString::fromLatin1(xvfb.readAll().trimmed());
}

void benchGrabs(const QSize& size, int rounds)
{
  QProcess xvfb;
  const QString display = startXvfb(xvfb, size);
  if (display.isEmpty()) {
    std::printf("grab %dx%d: Xvfb could not start, skipped\n", size.width(), size.height());
    return;
  }
  const QByteArray previous = qgetenv("DISPLAY");
  // Set before the grabber is built, because its constructor is given no display name.
  qputenv("DISPLAY", display.toLatin1());
  {
    // The inner block destroys the grabber before DISPLAY is put back and the server is stopped.
    X11Grabber grabber;
    const QRect all(QPoint(0, 0), size);
    for (bool shm : {true, false}) {
      grabber.setUseShm(shm);
      if (shm && !grabber.hasShm()) {
        std::printf("grab %dx%d with SHM: not offered by the server\n", size.width(),
                    size.height());
        continue;
      }
      grabber.grab(all);  // warm-up: segment and connection set up
      std::vector<double> ms;
      for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        const QImage image = grabber.grab(all);
        // Read before the null check, so only the grab is timed; 8,250,000 ns is stored as 8.25
        // ms.
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        if (image.isNull()) {
          std::printf("grab failed\n");
          return;
        }
      }
      const QByteArray label =
          QStringLiteral("grab all displays %1x%2, %3")
              .arg(size.width())
              .arg(size.height())
              .arg(shm ? QStringLiteral("MIT-SHM") : QStringLiteral("GetImage"))
              .toLatin1();
      printStats(label.constData(), summarise(ms));
    }
  }
  // If DISPLAY was unset, this leaves it empty, which benchElementQuery treats the same as unset.
  qputenv("DISPLAY", previous);
  xvfb.terminate();
  xvfb.waitForFinished(3000);
}

// Runs in a second process of this same program, started by benchElementQuery, and stays in the
// event loop until it is ended from there.
int runHelper(int argc, char** argv)
{
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bench element window"));
  auto* layout = new QVBoxLayout(&window);
  for (int i = 0; i < 5; ++i) {
    auto* button = new QPushButton(QStringLiteral("button %1").arg(i));
    // Expanding both ways makes the five buttons share the whole window, so its centre falls on a
    // button and not on a gap.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(button);
  }
  window.setGeometry(200, 200, 400, 300);
  window.show();
  return app.exec();
}

void benchElementQuery(int rounds)
{
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::printf("element query: no display, skipped\n");
    return;
  }
  LinuxElementDetector detector;
  if (!detector.isAvailable()) {
    std::printf("element query: no accessibility bus, skipped\n");
    return;
  }
  QProcess helper;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Qt otherwise exposes its widgets on the bus only when assistive technology is active.
  env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  helper.setProcessEnvironment(env);
  helper.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--helper")});
  helper.waitForStarted(5000);
  WindowInfo target;
  // Polls for about 5 s at most; an id of 0 means that no window of the helper's process has been
  // listed yet.
  for (int i = 0; i < 100 && target.id == 0; ++i) {
    QThread::msleep(50);
    for (const WindowInfo& w : detector.windows())
      if (w.pid == helper.processId()) target = w;
  }
  if (target.id == 0) {
    std::printf("element query: helper window did not appear, skipped\n");
    return;
  }
  const QPointF point = target.rect.center();
  QList<QRectF> chain;
  // The window can be listed before its elements are, so this waits up to about 2.5 s for two
  // levels. Timing goes ahead either way, and the label shows the depth of the last query.
  for (int i = 0; i < 50 && chain.size() < 2; ++i) {
    QThread::msleep(50);
    chain = detector.elementsAt(point, target.pid);
  }
  std::vector<double> ms;
  for (int i = 0; i < rounds; ++i) {
    QElapsedTimer t;
    t.start();
    chain = detector.elementsAt(point, target.pid);
    ms.push_back(double(t.nsecsElapsed()) / 1e6);
  }
  const QByteArray label = QStringLiteral("element query (%1 levels, window list included)")
                               .arg(chain.size())
                               .toLatin1();
  printStats(label.constData(), summarise(ms));
  helper.terminate();
  helper.waitForFinished(3000);
}

}  // namespace

int main(int argc, char** argv)
{
  // Checked before the application object is created, since runHelper builds its own and a process
  // may hold only one.
  if (argc > 1 && std::strcmp(argv[1], "--helper") == 0) return runHelper(argc, argv);
  QCoreApplication app(argc, argv);
  // atoi gives 0 for text that is no number, so "abc" and "-5" both become 1 round, and no
  // argument means 20.
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  std::printf("rounds per figure: %d\n", rounds);
  benchGrabs(QSize(1920, 1080), rounds);
  benchGrabs(QSize(3840, 2160), rounds);
  benchElementQuery(rounds);
  return 0;
}

/*
 * Records a fixed screen region to a file and prints what the recorder reports, optionally with
 * the input events logged meanwhile. The recorder's signals only set flags and copy the result;
 * the probe waits on those flags in event loops, first for the opening frame, then for the
 * requested time, then for the end after stop().
 */
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "app/probes/probesupport.h"
#include "core/inputeventrecord.h"
#include "core/recordoptions.h"
#include "core/recordresult.h"
#include "platform/factories.h"
#include "platform/iinputmonitor.h"
#include "platform/iscreenrecorder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <functional>

namespace dravik::probes {

namespace {

// Waits until the condition holds or the time is up.
bool pumpUntil(const std::function<bool()>& condition, qint64 timeoutMs)
{
  return waitFor(condition, int(timeoutMs));
}

}  // namespace

int recordProbe(const QStringList& args)
{
  QTextStream& out = probeOut();
  const qsizetype at = args.indexOf(QStringLiteral("--record-probe"));
  const QString path = args.value(at + 1);
  if (path.isEmpty())
    return printUsage(
        QStringLiteral("--record-probe <out.mp4> <seconds> [--audio] [--mic] [--cursor] [--events]"));
  // The default of 3 applies when the path is the last argument.
  const int seconds = at + 2 < args.size() ? args.at(at + 2).toInt() : 3;
  const bool events = args.contains(QStringLiteral("--events"));

  const auto recorder = platform::createScreenRecorder();
  const auto monitor = platform::createInputMonitor();
  platform::RecordOptions options;
  options.region = QRect(100, 100, 800, 500);
  options.withCursor = args.contains(QStringLiteral("--cursor"));
  options.systemAudio = args.contains(QStringLiteral("--audio"));
  options.microphone = args.contains(QStringLiteral("--mic"));
  options.path = path;

  bool firstFrame = false;
  bool finished = false;
  platform::RecordResult result;
  QObject::connect(recorder.get(), &platform::IScreenRecorder::started, [&] { firstFrame = true; });
  QObject::connect(recorder.get(), &platform::IScreenRecorder::finished,
                   [&](const platform::RecordResult& r) {
                     result = r;
                     finished = true;
                   });
  QString error;
  // The monitor starts ahead of the recorder so that input around the first frame is already
  // logged. If it cannot start, that is printed and the recording goes on without events.
  if (events) {
    out << "输入监控权限=" << (monitor->hasPermission() ? 1 : 0) << '\n';
    if (!monitor->start(&error)) out << "输入监听未启动: " << error << '\n';
    out.flush();
  }
  if (!recorder->start(options, &error)) {
    out << "start 失败: " << error << '\n';
    out.flush();
    return 1;
  }
  QElapsedTimer clock;
  clock.start();
  // Waiting for `finished` as well means that a recorder which ends before its first frame does
  // not use up the 8 seconds.
  if (!pumpUntil([&] { return firstFrame || finished; }, 8000)) {
    out << "超时：没有收到首帧\n";
    out.flush();
    // Stopped before returning so that the file is closed and no writer thread outlives the probe.
    recorder->stop();
    pumpUntil([&] { return finished; }, 10000);
    return 1;
  }
  out << "首帧就绪 " << clock.elapsed() << " ms\n";
  out.flush();
  // This wait is the recording itself; it ends early when the recorder finishes by itself.
  pumpUntil([&] { return finished; }, qint64(seconds) * 1000);
  recorder->stop();
  // stop() may return before the file is complete, and `result` is filled only by the finished
  // signal. After 10 seconds without it the default values are reported.
  pumpUntil([&] { return finished; }, 10000);
  const QList<platform::InputEventRecord> logged =
      events ? monitor->stop() : QList<platform::InputEventRecord>();

  out << "结果 ok=" << (result.ok ? 1 : 0) << " 错误=" << result.error << " 路径=" << result.path
      << " 尺寸=" << result.size.width() << 'x' << result.size.height() << " 时长=" << result.duration
      << "s scale=" << result.devicePixelRatio << " 系统音频=" << (result.systemAudio ? 1 : 0)
      << " 麦克风=" << (result.microphone ? 1 : 0) << " 首帧主机时钟ms=" << result.startTime
      << '\n';
  out << "输入事件 " << logged.size() << " 条";
  // The offset places the log on the recording's time line: a first event at 5250 and a first
  // frame at 5000 give 250 ms.
  if (!logged.isEmpty())
    out << "（首条 hostMs=" << logged.first().time << " 与首帧差 "
        << logged.first().time - result.startTime << " ms）";
  out << '\n';
  out.flush();
  // The exit code follows the recorder's result alone, so a monitor that did not start does not
  // fail the probe.
  return result.ok ? 0 : 1;
}

}  // namespace dravik::probes

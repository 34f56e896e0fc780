/*
 * Tests input monitoring, microphone, camera and global hotkeys against the real system, using
 * injected mouse and key events where it can. Each section asks for its permission if needed, runs
 * the device for a short time and checks what came back; one that cannot go on returns early and
 * the next still runs. Results arrive through callbacks that write into local variables while
 * waitFor() watches them. Failed checks are counted in one shared object, and that count decides
 * the exit code.
 */
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "app/probes/probesupport.h"
#include "core/inputeventrecord.h"
#include "core/keycombo.h"
#include "core/recordoptions.h"
#include "core/recordresult.h"
#include "platform/factories.h"
#include "platform/icamerarecorder.h"
#include "platform/iglobalhotkey.h"
#include "platform/iinputmonitor.h"
#include "platform/iscreenrecorder.h"
#include "platform/ivideoreader.h"
#include "platform/mediadevices.h"
#include "platform/testinput.h"

#include <QCursor>
#include <QDir>
#include <QHash>
#include <QTextStream>

#include <algorithm>
#include <unistd.h>

namespace dravik::probes {

namespace {

// Carries what the sections share: the output stream, the folder for recordings and the number of
// failed checks. The folder has to be set before the microphone and camera sections run, as they
// write their files there.
struct Run {
  QTextStream& out = probeOut();
  QDir folder;
  int failures = 0;

  // Prints the check and counts it if printCheck() returns false. Messages printed in other ways,
  // such as notes about a missing device, do not affect the exit code.
  void check(bool ok, const QString& label, const QString& detail = QString())
  {
    if (!printCheck(ok, label, detail)) ++failures;
  }

  // Starts the monitor, injects two mouse moves, a click and one key press, and then checks that
  // the monitor recorded each kind of event.
  void inputSection()
  {
    const auto monitor = platform::createInputMonitor();
    if (!monitor->hasPermission()) {
      out << "请求「输入监控」权限…\n";
      out.flush();
      monitor->requestPermission();
      // Gives a person up to a minute to answer the permission request. The permission is read
      // again afterwards, so a timeout ends as a failed check.
      waitFor([&] { return monitor->hasPermission(); }, 60000);
    }
    const bool allowed = monitor->hasPermission();
    check(allowed, QStringLiteral("输入监控已授权"));
    if (!allowed) return;
    QString error;
    const bool started = monitor->start(&error);
    check(started, QStringLiteral("输入监听启动"), error);
    if (!started) return;
    // The targets are offset from the current cursor position, so both moves really change it.
    const QPoint a = QCursor::pos() + QPoint(40, 30);
    const QPoint b = a + QPoint(30, 10);
    bool mouseOk = testinput::postMouseMove(a);
    waitMs(80);
    // The call stands before the && so that the event is posted even if an earlier one failed. The
    // other way round, a failed press would also suppress the release.
    mouseOk = testinput::postMouseMove(b) && mouseOk;
    waitMs(80);
    mouseOk = testinput::postMouseButton(b, true) && mouseOk;
    waitMs(40);
    mouseOk = testinput::postMouseButton(b, false) && mouseOk;
    waitMs(80);
    const int vk = qtKeyToVirtualKey(Qt::Key_A);
    bool keyOk = testinput::postKeyWithModifiers(vk, true, false, false, false, false);
    waitMs(30);
    keyOk = testinput::postKeyWithModifiers(vk, false, false, false, false, false) && keyOk;
    waitMs(300);
    int counts[5] = {};
    QString firstKey;
    for (const platform::InputEventRecord& e : monitor->stop()) {
      // The kind serves as the index, in the order of the printed line: move, button down, button
      // up, key down, key up. The range check keeps other kinds from writing outside the array.
      if (e.kind >= 0 && e.kind < 5) ++counts[e.kind];
      if (e.kind == platform::InputEventRecord::KeyDown && firstKey.isEmpty()) firstKey = e.keyName;
    }
    out << "注入事件 鼠标=" << (mouseOk ? 1 : 0) << " 键盘=" << (keyOk ? 1 : 0)
        << " 记录: move=" << counts[0] << " down=" << counts[1] << " up=" << counts[2]
        << " keyDown=" << counts[3] << " keyUp=" << counts[4] << " 首个键名=" << firstKey << '\n';
    // A refused mouse injection says nothing about the monitor, so it gives a note and not a
    // failure. The key check below has no such exception.
    if (mouseOk)
      check(counts[0] > 0 && counts[1] > 0 && counts[2] > 0, QStringLiteral("鼠标移动 / 点击被记录"));
    else
      printNote(QStringLiteral("鼠标注入没有成功，跳过鼠标检查"));
    check(counts[3] > 0 && counts[4] > 0, QStringLiteral("按键被记录"));
  }

  // Records for 2.5 seconds with the microphone on, then checks that the file has a microphone
  // track and that at least one level callback arrived.
  void microphoneSection()
  {
    const auto recorder = platform::createScreenRecorder();
    bool allowed = recorder->hasMicrophone();
    if (!allowed) {
      out << "请求麦克风权限…\n";
      out.flush();
      bool done = false;
      recorder->requestMicrophoneAccess([&](bool granted) {
        allowed = granted;
        done = true;
      });
      waitFor([&] { return done; }, 60000);
    }
    check(allowed, QStringLiteral("麦克风已授权"));
    if (!allowed) return;
    // A permitted but absent microphone ends the section without counting as a failure.
    if (!platform::detectMediaDevices().microphone) {
      out << "没有找到可用的麦克风设备\n";
      return;
    }
    int levels = 0;
    double loudest = 0;
    bool finished = false;
    platform::RecordResult result;
    QObject::connect(recorder.get(), &platform::IScreenRecorder::micLevel, [&](double level) {
      loudest = std::max(loudest, level);
      ++levels;
    });
    // Connected before start() so that an early signal is not lost. The result is copied, because
    // the reference is only good for the duration of the call.
    QObject::connect(recorder.get(), &platform::IScreenRecorder::finished,
                     [&](const platform::RecordResult& r) {
                       result = r;
                       finished = true;
                     });
    platform::RecordOptions options;
    options.microphone = true;
    options.path = folder.filePath(QStringLiteral("mic.mp4"));
    QString error;
    const bool started = recorder->start(options, &error);
    check(started, QStringLiteral("带麦克风的录制启动"), error);
    if (!started) return;
    waitMs(2500);
    recorder->stop();
    waitFor([&] { return finished; }, 10000);
    check(result.ok, QStringLiteral("录制收尾"), result.error);
    check(result.microphone, QStringLiteral("成片带麦克风音轨"));
    out << "电平回调=" << levels << " 最大电平=" << loudest << '\n';
    check(levels >= 1, QStringLiteral("收到麦克风电平回调"));
  }

  // Checks the preview first and then records while it is still running. The preview is stopped at
  // the end even if the recording could not be started.
  void cameraSection()
  {
    const auto camera = platform::createCameraRecorder();
    if (!camera->isAvailable()) {
      // No video capture device exists on this machine: the camera answers "not_supported",
      // which is no fault of the program.
      printNote(QStringLiteral("摄像头：not_supported（本机没有可用的摄像头设备），跳过摄像头检查"));
      return;
    }
    check(true, QStringLiteral("检测到摄像头设备"));
    bool granted = camera->hasPermission();
    if (!granted) {
      out << "请求摄像头权限…\n";
      out.flush();
      bool done = false;
      camera->requestAccess([&](bool answer) {
        granted = answer;
        done = true;
      });
      waitFor([&] { return done; }, 60000);
    }
    check(granted, QStringLiteral("摄像头已授权"));
    if (!granted) return;
    int frames = 0;
    QSize lastSize;
    QObject::connect(camera.get(), &platform::ICameraRecorder::previewFrame,
                     [&](const QImage& frame) {
                       ++frames;
                       lastSize = frame.size();
                     });
    QString error;
    const bool previewing = camera->startPreview(&error);
    check(previewing, QStringLiteral("摄像头预览启动"), error);
    if (!previewing) return;
    waitMs(1500);
    // Six frames in 1.5 seconds means only 4 per second, a low bar that leaves a slow camera time
    // to start.
    check(frames >= 6, QStringLiteral("预览出帧"),
          QStringLiteral("%1 帧 %2x%3").arg(frames).arg(lastSize.width()).arg(lastSize.height()));
    bool finished = false;
    bool ok = false;
    double firstHostMs = 0;
    QString finishError;
    QObject::connect(camera.get(), &platform::ICameraRecorder::recordingFinished,
                     [&](bool good, const QString&, double host, const QString& why) {
                       finished = true;
                       ok = good;
                       firstHostMs = host;
                       finishError = why;
                     });
    const QString path = folder.filePath(QStringLiteral("camera.mp4"));
    const bool recording = camera->startRecording(path, &error);
    check(recording, QStringLiteral("摄像头录制启动"), error);
    if (recording) {
      waitMs(2000);
      camera->stopRecording();
      waitFor([&] { return finished; }, 8000);
      check(ok, QStringLiteral("摄像头录制收尾"), finishError);
      if (ok) {
        const auto reader = platform::openVideoReader(path);
        const platform::VideoInfo info = reader ? reader->info() : platform::VideoInfo();
        // The reader may be null, so it is tested before the duration is used. Two seconds were
        // recorded and more than one is demanded, which allows for a late first frame.
        check(reader && info.duration > 1.0, QStringLiteral("摄像头成片可读"),
              reader ? QStringLiteral("%1x%2 %3s 首帧主机时钟=%4ms")
                           .arg(info.size.width())
                           .arg(info.size.height())
                           .arg(info.duration)
                           .arg(firstHostMs)
                     : QString());
      }
    }
    camera->stopPreview();
  }

  // Registers four combinations of Ctrl and a digit and tests that pressing them raises the
  // matching signal. The id in each row links registration, hit count and removal.
  void hotkeySection()
  {
    static const struct {
      const char* label;
      int key;
      int id;
    } kRows[] = {{"截图", Qt::Key_1, 71}, {"长截图", Qt::Key_2, 72}, {"录屏", Qt::Key_3, 73},
                 {"贴图剪贴板", Qt::Key_5, 74}};
    const auto hotkeys = platform::createGlobalHotkey();
    QHash<int, int> hits;
    QObject::connect(hotkeys.get(), &platform::IGlobalHotkey::activated, [&](int id) { ++hits[id]; });
    const auto comboOf = [](int key) {
      KeyCombo combo;
      combo.key = key;
      combo.ctrl = true;
      return combo;
    };
    for (const auto& row : kRows) {
      QString error;
      const KeyCombo combo = comboOf(row.key);
      check(hotkeys->registerHotkey(row.id, combo, &error),
            QString::fromUtf8(row.label) + QStringLiteral("热键 ") + combo.toDisplayString() +
                QStringLiteral(" 注册"),
            error);
    }
    // Only a person at a terminal can be asked to press a key.
    const bool person = isatty(STDIN_FILENO) != 0;
    for (const auto& row : kRows) {
      const KeyCombo combo = comboOf(row.key);
      const int vk = qtKeyToVirtualKey(combo.key);
      if (vk >= 0) {
        testinput::postKeyWithModifiers(vk, true, false, true, false, false);
        testinput::postKeyWithModifiers(vk, false, false, true, false, false);
        // Waits for the count to rise, since the signal arrives through the event loop some time
        // after the key was posted.
        waitFor([&] { return hits.value(row.id) >= 1; }, 1500);
      } else {
        out << "探针不认识这个键，改为请人按\n";
      }
      // A person is asked only if the injected key had no effect and standard input is a terminal.
      // An unattended run goes straight to the check instead of waiting 20 seconds per key.
      if (hits.value(row.id) == 0 && person) {
        out << "请在 20 秒内按一次 " << combo.toDisplayString() << "（" << row.label << "）…\n";
        out.flush();
        waitFor([&] { return hits.value(row.id) >= 1; }, 20000);
      }
      check(hits.value(row.id) >= 1, QString::fromUtf8(row.label) + QStringLiteral("热键被真实按键触发"));
    }
    for (const auto& row : kRows) hotkeys->unregisterHotkey(row.id);
  }
};

}  // namespace

int hardwareProbe(const QStringList& args)
{
  // Tested before anything else, since injected events act on whatever window receives them. When
  // refused, no section runs and no folder is created.
  if (!testinput::accessibilityTrusted()) {
    probeOut() << "硬件探针要注入真实的键盘和鼠标事件，只在私有测试显示器上运行：" << injectionRefusal() << '\n';
    probeOut().flush();
    return 1;
  }
  Run run;
  const QString folder = optionValue(args, QStringLiteral("--hw-probe"));
  if (!folder.isEmpty()) QDir().mkpath(folder);
  // Without a folder argument the recordings go into the current directory.
  run.folder = QDir(folder.isEmpty() ? QStringLiteral(".") : folder);
  run.inputSection();
  run.microphoneSection();
  run.cameraSection();
  run.hotkeySection();
  run.out << (run.failures == 0 ? "ALL OK\n" : "SOME FAILED\n");
  run.out.flush();
  return run.failures > 0 ? 1 : 0;
}

}  // namespace dravik::probes

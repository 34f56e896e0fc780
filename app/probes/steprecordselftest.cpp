/*
 * Drives the step recorder with injected mouse and key events over a window of its own, then reads
 * the written guide back and compares it with what was sent. The first recording covers the whole
 * screen and holds a click, a double click, a drag and the key trigger; the second is limited to
 * the window's rectangle and holds one click. Run counts the failed checks, and that count decides
 * the exit code. The waits between events are part of the test, since they decide which presses
 * belong together.
 */
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "app/probes/probesupport.h"
#include "core/stepdoc.h"
#include "platform/factories.h"
#include "platform/ielementdetector.h"
#include "platform/iwindowcontroller.h"
#include "platform/testinput.h"
#include "steps/guidestore.h"
#include "steps/steprecordcontroller.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTextStream>
#include <QWidget>

#include <cmath>
#include <memory>

namespace dravik::probes {

namespace {

constexpr int kVkF12 = 0x7B;

void pump(int ms)
{
  waitMs(ms);
}

QString num(double v)
{
  return QString::number(v, 'g', 6);
}

bool near(const QPointF& got, const QPointF& expect)
{
  return std::abs(got.x() - expect.x()) < 3 && std::abs(got.y() - expect.y()) < 3;
}

struct Run {
  QTextStream& out = probeOut();
  int failures = 0;

  // Flushes after each line, so the results so far stay visible if a later step hangs or crashes.
  void check(bool ok, const QString& label, const QString& detail = QString())
  {
    out << (ok ? "PASS " : "FAIL ") << label;
    if (!detail.isEmpty()) out << "  " << detail;
    out << '\n';
    out.flush();
    if (!ok) ++failures;
  }

  // Returns right after the release, so the caller's next pump sets the gap to the following
  // event.
  static void click(const QPointF& at, int holdMs)
  {
    testinput::setCursorPos(at);
    pump(60);
    testinput::postMouseButton(at, true);
    pump(holdMs);
    testinput::postMouseButton(at, false);
  }

  // Finishes the recording and waits up to 8 s for its guide folder; empty when none came.
  static QString finish(StepRecordController& recorder)
  {
    bool done = false;
    QString folder;
    // Connected before finish() is called, so that a signal emitted during that call is caught as
    // well.
    QObject::connect(&recorder, &StepRecordController::finished, &recorder,
                     [&](const QString& dir, int) {
                       folder = dir;
                       done = true;
                     });
    recorder.finish();
    // The pauses keep events running so that the signal can arrive; 400 rounds of 20 ms make the 8
    // s limit.
    for (int i = 0; i < 400 && !done; ++i) pump(20);
    return done ? folder : QString();
  }
};

}  // namespace

int stepRecordSelfTest(const QStringList& args)
{
  const QString outDir = optionValue(args, QStringLiteral("--step-record-selftest"));
  if (outDir.isEmpty()) return printUsage(QStringLiteral("--step-record-selftest <out-dir>"));
  Run run;
  // The clicks and keys below are real input: never on someone's desktop.
  if (!testinput::accessibilityTrusted()) {
    run.out << "步骤录制自检要注入真实的鼠标和键盘事件，只在私有测试显示器上运行：" << injectionRefusal()
            << '\n';
    run.out.flush();
    return 1;
  }
  QDir().mkpath(outDir);

  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect screenRect = screen->geometry();
  const double dpr = screen->devicePixelRatio();

  auto window = std::make_unique<QWidget>();
  // Staying on top keeps other windows from taking the injected clicks.
  window->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
  window->setStyleSheet(QStringLiteral("background: #223; color: white;"));
  window->resize(360, 240);
  window->move(screenRect.center() - QPoint(180, 120));
  window->show();
  pump(300);
  // Read back after the pause instead of reusing the requested numbers, because the window system
  // may have placed the window elsewhere.
  const QRect windowRect = window->geometry();
  const QPointF c = QPointF(windowRect.center());
  // Still inside the window: 60,40 from the centre, where the edges are about 180,120 away.
  const QPointF d = c + QPointF(60, 40);

  // Both are handed to the recorders as plain pointers, so they are declared first and outlive
  // them.
  const auto windows = platform::createWindowController();
  const auto detector = platform::createElementDetector();

  StepRecordController::Services services;
  services.rootDir = QDir(outDir).filePath(QStringLiteral("docs"));
  auto first = std::make_unique<StepRecordController>(windows.get(), detector.get(), std::move(services));
  StepRecordController::Options options;
  options.keyTrigger.key = Qt::Key_F12;
  options.keyTrigger.ctrl = true;
  options.keyTrigger.shift = true;
  options.keyTrigger.alt = true;
  QString error;
  if (!first->begin(options, &error)) {
    run.check(false, QStringLiteral("开始录制"), error);
    return 1;
  }
  run.check(true, QStringLiteral("开始录制"));

  pump(1500);
  Run::click(c, 50);
  pump(900);
  // Two presses on the same point, 40 + 110 + 60 = 210 ms apart counting the pause inside click(),
  // which the recorder is expected to merge. The 900 ms before and after keep this pair apart from
  // its neighbours.
  Run::click(d, 40);
  pump(110);
  Run::click(d, 40);
  pump(900);
  // A drag: pressed at the centre and released 120 points to the right, still within the window.
  // It must leave no step behind.
  testinput::setCursorPos(c);
  pump(60);
  testinput::postMouseButton(c, true);
  pump(60);
  testinput::postMouseMove(c + QPointF(120, 0));
  pump(60);
  testinput::postMouseButton(c + QPointF(120, 0), false);
  pump(700);
  testinput::setCursorPos(c);
  pump(60);
  // The recorder's key trigger is Ctrl+Shift+Alt+F12, so F12 is what gets pressed.
  testinput::postKeyWithModifiers(kVkF12, true, false, true, true, true);
  pump(40);
  testinput::postKeyWithModifiers(kVkF12, false, false, true, true, true);
  pump(700);

  // Two presses at d count as one step and the drag as none, so click, double click and key give
  // 3; an unmerged pair would give 4.
  run.check(first->stepCount() == 3, QStringLiteral("单击 + 双击 + 按键 → 3 步（拖拽不成步）"),
            QStringLiteral("steps=%1 ignored=%2").arg(first->stepCount()).arg(first->ignoredClickCount()));

  const QString guideDir = Run::finish(*first);
  run.check(!guideDir.isEmpty(), QStringLiteral("结束并落盘"));
  if (!guideDir.isEmpty()) {
    steps::StepDoc doc;
    const bool loaded = steps::loadGuide(guideDir, &doc);
    run.check(loaded, QStringLiteral("doc.json 可读"));
    run.check(doc.steps.size() == 3, QStringLiteral("步骤数 3"), QString::number(doc.steps.size()));
    // Guards the at() calls below, which must not go past the end of the list.
    if (doc.steps.size() == 3) {
      const steps::StepItem& one = doc.steps.at(0);
      const steps::StepItem& three = doc.steps.at(2);
      run.check(doc.steps.at(1).kind == steps::StepDoubleClick, QStringLiteral("第 2 步合并为双击"));
      const QImage image = steps::loadImage(guideDir, one.image);
      // Widths are rounded as the product may be fractional: 1367 points at 1.5 are 2050.5 pixels,
      // expected as 2051.
      run.check(!image.isNull() && image.width() == std::lround(screenRect.width() * dpr) &&
                    image.height() == std::lround(screenRect.height() * dpr),
                QStringLiteral("图片 = 整屏物理像素"),
                QStringLiteral("%1x%2 dpr=%3").arg(image.width()).arg(image.height()).arg(num(dpr)));
      // From global points to image pixels: subtract the screen's origin, then scale. With the
      // origin at 0,0 and a ratio of 2, a click at 720,450 is expected at 1440,900.
      const QPointF expect((c.x() - screenRect.left()) * dpr, (c.y() - screenRect.top()) * dpr);
      run.check(near(one.click, expect), QStringLiteral("点击位置换算"),
                QStringLiteral("got=%1,%2 expect=%3,%4")
                    .arg(num(one.click.x()), num(one.click.y()), num(expect.x()), num(expect.y())));
      // A key step has no click position and stores -1,-1 in its place.
      run.check(three.kind == steps::StepKeyPress && qFuzzyCompare(three.click.x(), -1.0) &&
                    qFuzzyCompare(three.click.y(), -1.0),
                QStringLiteral("第 3 步是按键触发"), three.title + QStringLiteral(" / ") + three.keyText);
      run.check(!one.title.isEmpty(), QStringLiteral("默认标题非空"), one.title);
      run.check(one.ann.size() >= 11, QStringLiteral("带点击标记"));
      if (!image.isNull()) image.save(QDir(outDir).filePath(QStringLiteral("step1.png")));
    }
    run.out << "document=" << guideDir << '\n';
    run.out.flush();
  }

  {
    StepRecordController::Services regionServices;
    regionServices.rootDir = QDir(outDir).filePath(QStringLiteral("docs-region"));
    StepRecordController second(windows.get(), detector.get(), std::move(regionServices));
    StepRecordController::Options regionOptions;
    regionOptions.scope = steps::ScopeRegion;
    // The region is the window's rectangle in global coordinates, so the click at its centre falls
    // inside.
    regionOptions.region = windowRect;
    // Drops text left by the first begin(), so that a failure here prints its own reason.
    error.clear();
    if (!second.begin(regionOptions, &error)) {
      run.check(false, QStringLiteral("选区范围：开始录制"), error);
    } else {
      pump(1500);
      Run::click(c, 50);
      pump(900);
      run.check(second.stepCount() == 1, QStringLiteral("选区范围：区域内点击记 1 步"),
                QString::number(second.stepCount()));
      const QString regionDir = Run::finish(second);
      steps::StepDoc doc;
      // Evaluated left to right, so a guide is loaded only if a folder came back. All three
      // failures are reported under the one label.
      if (regionDir.isEmpty() || !steps::loadGuide(regionDir, &doc) || doc.steps.size() != 1) {
        run.check(false, QStringLiteral("选区范围：落盘"));
      } else {
        const steps::StepItem& step = doc.steps.at(0);
        const QImage image = steps::loadImage(regionDir, step.image);
        run.check(!image.isNull() && image.width() == std::lround(windowRect.width() * dpr) &&
                      image.height() == std::lround(windowRect.height() * dpr),
                  QStringLiteral("选区范围：步骤图 = 区域那一块"),
                  QStringLiteral("%1x%2").arg(image.width()).arg(image.height()));
        // Relative to the region's corner this time, not the screen's. The centre of a 360×240
        // QRect lies 179,119 from its corner, so at a ratio of 2 the click is expected at 358,238.
        const QPointF expect((c.x() - windowRect.left()) * dpr, (c.y() - windowRect.top()) * dpr);
        run.check(near(step.click, expect), QStringLiteral("选区范围：点击位置换算进区域坐标"),
                  QStringLiteral("got=%1,%2 expect=%3,%4")
                      .arg(num(step.click.x()), num(step.click.y()), num(expect.x()), num(expect.y())));
        if (!image.isNull()) image.save(QDir(outDir).filePath(QStringLiteral("region-step1.png")));
      }
    }
  }
  run.out << (run.failures == 0 ? "RESULT: OK" : "RESULT: FAILED") << '\n';
  run.out.flush();
  return run.failures == 0 ? 0 : 1;
}

}  // namespace dravik::probes

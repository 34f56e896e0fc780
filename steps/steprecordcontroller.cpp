/*
 * Turns clicks and presses of a trigger key into the steps of a guide. begin() prepares the
 * session folder, click filter and bar, then starts the frame source and last the input monitor.
 * Events and frames meet in captureStep(), which appends a step to m_doc and leaves writing its
 * picture to one pool, while element lookups run on another and fill in names later. Both pools
 * post their answers back to this object's thread, where m_doc is changed. m_pendingTasks counts
 * the open jobs, so finish() and discard() reach their end in completeIfIdle() only after the last
 * answer.
 */
#include "steps/steprecordcontroller.h"

#include "platform/factories.h"
#include "platform/hostclock.h"
#include "platform/ielementdetector.h"
#include "platform/iframesource.h"
#include "platform/iinputmonitor.h"
#include "platform/iwindowcontroller.h"
#include "steps/guidejson.h"
#include "steps/guidestore.h"
#include "steps/stepbarbridge.h"
#include "steps/steptitle.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace dravik {

namespace {

// doc.json is written again this often before a failed save is given up as lost.
constexpr int kSaveRetries = 5;

}  // namespace

StepRecordController::StepRecordController(platform::IWindowController* windowController,
                                           platform::IElementDetector* elementDetector,
                                           Services services, QObject* parent)
    : QObject(parent), m_windowController(windowController), m_elementDetector(elementDetector)
{
  if (!services.inputMonitor) services.inputMonitor = platform::createInputMonitor();
  if (!services.frameSource) services.frameSource = platform::createFrameSource();
  // The services give up ownership here; as children of this object, both are deleted with it.
  m_monitor = services.inputMonitor.release();
  m_frameSource = services.frameSource.release();
  m_monitor->setParent(this);
  m_frameSource->setParent(this);
  m_rootDir = services.rootDir.isEmpty() ? steps::rootDir() : services.rootDir;
  m_ownControls = std::move(services.ownControls);
  // One thread per pool: lookups run in the order they were asked, and pictures are written one at
  // a time.
  m_probePool.setMaxThreadCount(1);
  m_imagePool.setMaxThreadCount(1);
  m_saveTimer.setSingleShot(true);
  // Each change restarts the timer, so a burst of changes ends in one save 300 ms after the last.
  m_saveTimer.setInterval(300);
  connect(&m_saveTimer, &QTimer::timeout, this, [this] { saveNow(); });
  connect(m_monitor, &platform::IInputMonitor::eventRecorded, this,
          [this](const platform::InputEventRecord& e) { onInputEvent(e); });
  connect(m_frameSource, &platform::IFrameSource::frame, this,
          [this](const platform::DisplayInfo& d, const QImage& img, double ms) {
            onFrame(d, img, ms);
          });
}

StepRecordController::~StepRecordController()
{
  // The hooks stop first, so that no new event can start a job while the pools are being waited
  // for.
  stopInputHooks();
  removeBarAndMarker();
  // Jobs still running hold only copies; their queued answers die with this object.
  m_probePool.waitForDone();
  // Jobs post their answers through this object, so it must outlive them.
  m_imagePool.waitForDone();
}

void StepRecordController::removeBarAndMarker()
{
  if (m_marker) {
    // deleteLater() takes effect only back in the event loop, so the windows are hidden at once.
    m_marker->hide();
    m_marker->deleteLater();
  }
  if (m_bar) {
    m_bar->hide();
    m_bar->deleteLater();
  }
}

// hint is set for failures that a missing system permission may cause; the others only fill error.
void StepRecordController::failBegin(const QString& message, bool hint, QString* error)
{
  if (error) *error = message;
  if (hint) emit permissionHint(message);
}

bool StepRecordController::begin(const Options& options, QString* error)
{
  // A failed begin() leaves the state Idle and may be repeated. After a recording the state stays
  // Done, so another begin() on this object is refused.
  if (m_state != Idle) {
    failBegin(QStringLiteral("already running"), false, error);
    return false;
  }
  if (!m_monitor->hasPermission()) {
    m_monitor->requestPermission();
    // Linux has no input-monitoring permission; this text only shows where one exists.
    failBegin(tr("录制指南需要「输入监控」权限来记录点击：请在 系统设置 → 隐私与安全性 → "
                 "输入监控 里勾选 Dravik，然后重试。"),
              true, error);
    return false;
  }
  m_options = options;
  m_docDir = steps::newSessionDir(m_rootDir, QDateTime::currentDateTime());
  if (m_docDir.isEmpty()) {
    failBegin(tr("无法创建操作指南目录"), false, error);
    return false;
  }
  m_doc = steps::StepDoc();
  m_doc.createdAt = QDateTime::currentDateTime();
  m_doc.scope = options.scope;
  m_doc.appName = options.appName;

  m_filter = steps::ClickFilter();
  // No scope means that every place counts, which is also the case for an app scope without a
  // process id or an empty region.
  m_scope = nullptr;
  if (options.scope == steps::ScopeApp && options.processId > 0) {
    const qint64 pid = options.processId;
    m_scope = [this, pid](const QPointF& p) {
      const std::optional<steps::StepFrame> frame = m_frames.latestAt(p);
      // Without a window list there is nothing to judge by, so the click is let through rather
      // than lost.
      if (!frame || frame->windows.isEmpty()) return true;
      return steps::pointInProcess(frame->windows, pid, p);
    };
  } else if (options.scope == steps::ScopeRegion && !options.region.isEmpty()) {
    const QRectF region(options.region);
    m_scope = [region](const QPointF& p) { return region.contains(p); };
  }
  // m_scope is kept as well, because key presses do not pass through the filter and onKeyPress()
  // asks it directly.
  if (m_scope) m_filter.setScope(m_scope);
  // A time far in the past keeps the first key press from being taken for a repeat.
  m_lastKeyMs = -1e9;
  m_lastKeyCode = 0;

  QString scopeText = tr("整个屏幕");
  if (options.scope == steps::ScopeApp && !options.appName.isEmpty())
    scopeText = options.appName;
  else if (options.scope == steps::ScopeRegion && !options.region.isEmpty())
    scopeText = tr("选区 %1×%2").arg(options.region.width()).arg(options.region.height());
  steps::StepBarActions actions;
  actions.pauseToggled = [this] {
    m_filter.noteBarAction(platform::hostTimeMs());
    togglePause();
  };
  actions.finishRequested = [this] {
    m_filter.noteBarAction(platform::hostTimeMs());
    finish();
  };
  actions.discardConfirmed = [this] { discard(); };
  m_bar = steps::createStepBar(scopeText, actions);
  QList<QWindow*> ownWindows;
  if (m_bar) {
    // m_bar is used until the recording ends, so closing the window must not delete it.
    m_bar->setAttribute(Qt::WA_DeleteOnClose, false);
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
      const QRect area = screen->availableGeometry();
      // Centred, 36 above the lower edge: in an area of 1920×1040 at the origin, a 400×60 bar goes
      // to (759, 943).
      m_bar->move(area.center().x() - m_bar->width() / 2, area.bottom() - m_bar->height() - 36);
    }
    // winId() forces the native window into being; before that windowHandle() may be null.
    m_bar->winId();
    if (m_windowController) m_windowController->prepareWindow(m_bar->windowHandle(), 3);
    ownWindows.append(m_bar->windowHandle());
  }
  if (options.scope == steps::ScopeRegion && !options.region.isEmpty()) {
    m_marker = steps::createRegionMarker(options.region);
    if (m_marker) {
      m_marker->show();
      m_marker->winId();
      if (m_windowController) m_windowController->prepareWindow(m_marker->windowHandle(), 3);
      ownWindows.append(m_marker->windowHandle());
    }
  }
  m_monitor->setClicksOnly(true);
  m_monitor->setKeysWithClicks(options.keyTrigger.isValid());
  // Set before start(), so that the very first pictures can leave the recorder's own windows out.
  m_frameSource->setExcludedWindows(ownWindows);

  QString why;
  // The frame source may hand over its first pictures from inside start(); they are the only
  // ones until the screen changes, so they are kept although recording has not begun yet.
  // The bar shows only after the first pictures: they hold what lies under it, which later
  // frames take in its place where the platform cannot leave a window out of a grab.
  m_backdrops.clear();
  m_starting = true;
  const bool framesStarted = m_frameSource->start(200, &why);
  m_starting = false;
  if (framesStarted && m_bar) m_bar->show();
  if (!framesStarted) {
    m_frames.clear();
    removeBarAndMarker();
    // A failed start takes back all that was set up; with m_docDir empty, saveNow() has nowhere to
    // write.
    steps::removeSession(m_docDir);
    m_docDir.clear();
    failBegin(why.isEmpty() ? tr("无法开始取帧（需要「屏幕录制」权限）") : why, true, error);
    return false;
  }
  why.clear();
  // The monitor starts after the frame source, so that the first click can already find a picture.
  if (!m_monitor->start(&why)) {
    m_frameSource->stop();
    m_frames.clear();
    removeBarAndMarker();
    steps::removeSession(m_docDir);
    m_docDir.clear();
    failBegin(why.isEmpty() ? tr("无法监听鼠标点击") : why, true, error);
    return false;
  }
  // The zero point for the times of the steps.
  m_startMs = platform::hostTimeMs();
  m_state = Recording;
  saveNow();
  return true;
}

int StepRecordController::ignoredClickCount() const
{
  int n = 0;
  for (int reason : {1, 2, 3, 4, 6, 7}) n += m_filter.ignoredCount(reason);
  return n;
}

QRect StepRecordController::barRect() const
{
  // A hidden bar covers nothing, so it must not shut out clicks at its old place.
  if (!m_bar || !m_bar->isVisible()) return {};
  return steps::barContentRect(m_bar);
}

// 0 stands for no known process; onInputEvent() then starts no element lookup.
qint64 StepRecordController::processIdAt(const QPointF& point) const
{
  const std::optional<steps::StepFrame> frame = m_frames.latestAt(point);
  if (!frame) return 0;
  const int i = steps::windowIndexAt(frame->windows, point);
  return i >= 0 ? frame->windows.at(i).pid : 0;
}

void StepRecordController::refreshBarIgnored()
{
  if (m_bar) steps::setBarIgnoredClicks(m_bar, ignoredClickCount());
}

void StepRecordController::onInputEvent(const platform::InputEventRecord& event)
{
  // While paused, clicks still run through the filter, which togglePause() has told of the pause;
  // key presses are dropped in onKeyPress().
  if (m_state != Recording && m_state != Paused) return;
  if (event.kind == platform::InputEventRecord::KeyDown) {
    onKeyPress(event);
    return;
  }
  if (event.kind != platform::InputEventRecord::ButtonDown &&
      event.kind != platform::InputEventRecord::ButtonUp)
    return;
  const steps::ClickEvent click{event.kind == platform::InputEventRecord::ButtonDown, event.button,
                                QPointF(event.x, event.y), event.time};
  if (click.pressed) {
    // A lookup of an earlier press that no step claimed is of no further use.
    m_probeResults.remove(m_pressProbe);
    m_pressProbe = 0;
    QList<QRectF> excluded;
    const QRect bar = barRect();
    if (!bar.isNull()) excluded.append(QRectF(bar));
    if (m_ownControls)
      for (const QRect& area : m_ownControls(click.time)) excluded.append(QRectF(area));
    // Set anew at each press, as the bar may have been moved, shown or hidden since the last one.
    m_filter.setExcludedRects(excluded);
    const steps::ClickDecision d = m_filter.process(click);
    // The filter has accepted the press, but the step is made only at the release. The lookup
    // starts now because the click's effect may remove the element before then.
    if (d.action == steps::ClickNothing && d.reason == steps::IgnoreNone) {
      const qint64 pid = processIdAt(click.position);
      if (m_elementDetector && pid >= 1 && m_elementDetector->isAvailable()) {
        m_pressProbe = ++m_probeCounter;
        startElementProbe(click.position, pid, m_pressProbe);
      }
    }
    return;
  }
  const steps::ClickDecision d = m_filter.process(click);
  if (d.action == steps::ClickNewStep) {
    StepEvent e{d, m_pressProbe, QString()};
    // No frame shows this point yet; onFrame() tries the event again.
    if (!captureStep(e)) m_queued.append(e);
  } else {
    if (d.action == steps::ClickDoubled) markDoubleClick();
    m_probeResults.remove(m_pressProbe);
  }
  // A lookup still running for a click that made no step now matches neither a waiting step nor a
  // press, and onProbeResult() drops its answer.
  m_pressProbe = 0;
  refreshBarIgnored();
}

void StepRecordController::onKeyPress(const platform::InputEventRecord& event)
{
  if (m_state != Recording) return;
  if (!steps::keyMatches(m_options.keyTrigger, event.qtKey, event.modifiers)) return;
  // The 250 ms count from the last accepted press: the same key at 1000, 1100 and 1260 ms gives
  // steps at 1000 and 1260.
  if (event.qtKey == m_lastKeyCode && event.time - m_lastKeyMs < 250) return;
  const QPointF pos(event.x, event.y);
  if (m_scope && !m_scope(pos)) return;
  const QRect bar = barRect();
  if (!bar.isNull() && bar.contains(pos.toPoint())) return;
  m_lastKeyCode = event.qtKey;
  m_lastKeyMs = event.time;
  StepEvent e;
  e.decision.action = steps::ClickNewStep;
  e.decision.kind = steps::StepKeyPress;
  e.decision.position = pos;
  e.decision.time = event.time;
  e.keyText = m_options.keyTrigger.toDisplayString();
  if (!captureStep(e)) m_queued.append(e);
  refreshBarIgnored();
}

void StepRecordController::refreshWindows()
{
  const double now = platform::hostTimeMs();
  // Frames less than 150 ms after the last refresh share its list, so the windows are not listed
  // again for each picture.
  if (!m_elementDetector || now - m_windowsRefreshedMs < 150) return;
  // A guide may show this program: its windows must be in the list, or a click on them would
  // be named after the window below (or count as outside a guide of this program). Only the
  // recorder's own bar and region frame are no part of any guide.
  m_windows = m_elementDetector->allWindows();
  const qint64 ownPid = QCoreApplication::applicationPid();
  m_windows.removeIf([this, ownPid](const platform::WindowInfo& w) {
    return w.pid == ownPid && ((m_bar && w.id == quint32(m_bar->internalWinId())) ||
                               (m_marker && w.id == quint32(m_marker->internalWinId())));
  });
  m_windowsRefreshedMs = now;
}

void StepRecordController::onFrame(const platform::DisplayInfo& display, const QImage& image,
                                   double hostMs)
{
  if (m_state != Recording && m_state != Paused && !m_starting) return;
  refreshWindows();
  steps::StepFrame frame;
  frame.displayIndex = display.id;
  frame.displayGeometry = display.geometry;
  frame.pixelRatio = display.devicePixelRatio > 0 ? display.devicePixelRatio : 1.0;
  frame.image = withoutBar(display, image);
  frame.time = hostMs;
  frame.windows = m_windows;
  m_frames.add(std::move(frame));
  if (m_queued.isEmpty()) return;
  // The queue is emptied before the loop, since events that still find no frame are appended to it
  // again.
  const QList<StepEvent> queued = std::exchange(m_queued, {});
  const double now = platform::hostTimeMs();
  for (const StepEvent& e : queued) {
    // After 3 s a new picture would hardly show what was clicked, so the event is dropped.
    if (now - e.decision.time > 3000) continue;
    if (!captureStep(e)) m_queued.append(e);
  }
}

// Keeps one picture without the bar per display. Where the bar covers part of a new image, that
// part is filled from the kept picture, and the result becomes the kept one. A spot the bar has
// left is thus refreshed by the next frame.
QImage StepRecordController::withoutBar(const platform::DisplayInfo& display, const QImage& image)
{
  QImage& backdrop = m_backdrops[display.id];
  const QRect bar = m_bar && m_bar->isVisible() ? m_bar->frameGeometry() : QRect();
  const QRect covered = bar.intersected(display.geometry);
  // A display seen for the first time has a null backdrop, whose size differs, so its first
  // picture is taken as it is. The same happens after a change of resolution.
  if (covered.isEmpty() || backdrop.size() != image.size()) {
    backdrop = image;
    return image;
  }
  // What the bar hides is taken from the last picture of that spot; the rest is this frame.
  const double p = display.devicePixelRatio > 0 ? display.devicePixelRatio : 1.0;
  const QRect pixels = QRectF((covered.left() - display.geometry.left()) * p,
                              (covered.top() - display.geometry.top()) * p, covered.width() * p,
                              covered.height() * p)
                           .toAlignedRect()
                           .intersected(image.rect());
  QImage patched = image.convertToFormat(backdrop.format());
  QPainter painter(&patched);
  // Source mode replaces the pixels, alpha included, instead of blending the old ones over the
  // bar.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(pixels.topLeft(), backdrop, pixels);
  painter.end();
  backdrop = patched;
  return patched;
}

// False means only that no frame holds the point, and the caller queues the event. An event
// dropped for an empty cut-out returns true, so it is not tried again.
bool StepRecordController::captureStep(const StepEvent& event)
{
  const QPointF pos = event.decision.position;
  std::optional<steps::StepFrame> frame = m_frames.frameAt(pos, event.decision.time);
  // If all kept frames are later than the event, the newest one of that display stands in.
  if (!frame) frame = m_frames.latestAt(pos);
  if (!frame) return false;

  const int hit = steps::windowIndexAt(frame->windows, pos);
  std::optional<platform::WindowInfo> appWindow;
  if (m_options.scope == steps::ScopeApp) {
    if (hit >= 0 && frame->windows.at(hit).pid == m_options.processId) {
      appWindow = frame->windows.at(hit);
    } else {
      // The click hit another process or no window: the app's front-most window is used, and
      // cropStepImage() widens the cut to reach the click.
      for (const platform::WindowInfo& w : std::as_const(frame->windows)) {
        if (w.pid == m_options.processId) {
          appWindow = w;
          break;
        }
      }
    }
  }
  const steps::StepCrop crop =
      steps::cropStepImage(*frame, pos, m_options.scope, appWindow, 320, QRectF(m_options.region));
  if (crop.image.isNull()) return true;

  steps::StepItem step;
  step.id = steps::newId();
  step.kind = event.decision.kind;
  const bool isKey = step.kind == steps::StepKeyPress;
  // (-1, -1) marks a step without a click position.
  step.click = isKey ? QPointF(-1, -1) : crop.click;
  step.keyText = event.keyText;
  // An event stamped before the start counts as 0; with a start at 5000 ms, one at 7500 gives
  // 2500.
  step.t = qint64(qMax(0.0, event.decision.time - m_startMs));
  if (hit >= 0) {
    step.app = frame->windows.at(hit).app;
    step.window = frame->windows.at(hit).title;
  } else if (m_options.scope == steps::ScopeApp) {
    step.app = m_options.appName;
  }
  // Made after the kind, key, app and window are set, as the title is derived from the step. Later
  // updates compare against the same call to see whether it was changed.
  step.title = StepTitle::forStep(step);
  if (m_options.markClicks && !isKey) {
    QString counters;
    step.ann = steps::clickMarkerAnnotation(
        crop.click, steps::clickMarkerScale(QSizeF(crop.image.size())), &counters);
    step.seq = counters;
  }

  // Whole-screen steps on the same frame show the same picture and share one file. Other scopes
  // cut by click or window, so each step gets its own.
  if (m_options.scope == steps::ScopeScreen && m_frameImages.contains(frame->number)) {
    step.image = m_frameImages.value(frame->number);
  } else {
    // Padded to three digits: the seventh picture is step-007.png.
    step.image = QStringLiteral("step-%1.png").arg(++m_imageCounter, 3, 10, QLatin1Char('0'));
    if (m_options.scope == steps::ScopeScreen) m_frameImages.insert(frame->number, step.image);
    ++m_pendingTasks;
    const QString dir = m_docDir;
    const QString name = step.image;
    const QImage image = crop.image;
    m_imagePool.start([this, dir, name, image] {
      QString error;
      const bool ok = steps::writeImage(dir, name, image, &error);
      QMetaObject::invokeMethod(
          this, [this, name, ok, error] { onImageWritten(name, ok, error); },
          Qt::QueuedConnection);
    });
  }
  m_doc.steps.append(step);

  // The lookup may have answered while the button was down, or may still be running; then the
  // step's id waits under the probe number.
  if (event.probe > 0) {
    if (m_probeResults.contains(event.probe))
      applyElementInfo(step.id, m_probeResults.take(event.probe));
    else
      m_probeWaiters.insert(event.probe, step.id);
  }
  if (m_bar) steps::setBarStepCount(m_bar, stepCount());
  scheduleSave();
  emit stepAdded(stepCount());
  return true;
}

void StepRecordController::markDoubleClick()
{
  if (m_doc.steps.isEmpty()) return;
  steps::StepItem& last = m_doc.steps.last();
  if (last.kind == steps::StepRightClick || last.kind == steps::StepKeyPress) return;
  // Must be compared before kind changes, or the old title would no longer match and would count
  // as edited.
  const bool automatic = last.title == StepTitle::forStep(last);
  last.kind = steps::StepDoubleClick;
  if (automatic) last.title = StepTitle::forStep(last);
  scheduleSave();
}

void StepRecordController::startElementProbe(const QPointF& point, qint64 pid, qint64 probe)
{
  // Counted before the job starts; taskDone() takes it back even when the answer is dropped.
  ++m_pendingTasks;
  platform::IElementDetector* detector = m_elementDetector;
  // This program answers accessibility questions on its GUI thread, which may be busy with a
  // frame just then: a question about its own window that got no answer is asked again.
  const int attempts = pid == QCoreApplication::applicationPid() ? 3 : 1;
  m_probePool.start([this, detector, point, pid, probe, attempts] {
    platform::ElementDescription element;
    for (int i = 0; i < attempts; ++i) {
      if (i > 0) QThread::msleep(100);
      element = detector->describeAt(point, pid);
      if (!element.role.isEmpty() || !element.name.isEmpty()) break;
    }
    QMetaObject::invokeMethod(
        this, [this, probe, element] { onProbeResult(probe, element); }, Qt::QueuedConnection);
  });
}

void StepRecordController::onProbeResult(qint64 probe, const platform::ElementDescription& element)
{
  // An answer goes to the step waiting for it, or is kept for the press still held down; one that
  // fits neither is dropped.
  if (m_probeWaiters.contains(probe)) {
    applyElementInfo(m_probeWaiters.take(probe), element);
  } else if (probe == m_pressProbe) {
    // The button is still down: the step that claims it is made at the release.
    m_probeResults.insert(probe, element);
  }
  taskDone();
}

void StepRecordController::applyElementInfo(const QString& stepId,
                                            const platform::ElementDescription& element)
{
  // Found by id, because more steps may have been added since the lookup began.
  for (steps::StepItem& step : m_doc.steps) {
    if (step.id != stepId) continue;
    const bool automatic = step.title == StepTitle::forStep(step);
    step.role = element.role;
    // The help text stands in for an element without a name.
    step.element = element.name.isEmpty() ? element.help : element.name;
    if (automatic) step.title = StepTitle::forStep(step);
    scheduleSave();
    return;
  }
}

void StepRecordController::onImageWritten(const QString& name, bool ok, const QString& error)
{
  if (!ok) {
    // A step must not point at a picture that is not there: it keeps its texts only.
    QStringList numbers;
    // Goes through all steps, as several may share the file: if the second and third do, the
    // message names both.
    for (qsizetype i = 0; i < m_doc.steps.size(); ++i) {
      steps::StepItem& step = m_doc.steps[i];
      if (step.image != name) continue;
      step.image.clear();
      // The click and its marker are positions in the lost picture and go with it.
      step.click = QPointF(-1, -1);
      step.ann.clear();
      step.seq.clear();
      numbers.append(QString::number(i + 1));
    }
    scheduleSave();
    emit saveFailed(
        tr("无法保存第 %1 步的截图：%2").arg(numbers.join(QStringLiteral("、")), error));
  }
  taskDone();
}

void StepRecordController::scheduleSave()
{
  m_saveTimer.start();
}

// While recording, a failure restarts the timer for up to five retries in a row, and a success
// resets the count. Once the state is Done the timer is left alone, and completeIfIdle() repeats
// the call itself.
bool StepRecordController::saveNow()
{
  m_saveTimer.stop();
  // Nothing to write counts as success; after a discard a late save must not put the guide back.
  if (m_docDir.isEmpty() || m_discardRequested) return true;
  // The made-up title goes only into the copy, so that it is formed afresh from the steps at each
  // save.
  steps::StepDoc copy = m_doc;
  if (copy.title.isEmpty()) copy.title = StepTitle::forGuide(copy);
  if (steps::saveGuide(copy, m_docDir)) {
    m_saveRetries = 0;
    return true;
  }
  // A full disk or a busy file may pass; the next change or the retry writes it again.
  if (m_state != Done && m_saveRetries++ < kSaveRetries) m_saveTimer.start();
  return false;
}

// May be called more than once, since only what is still running is stopped.
void StepRecordController::stopInputHooks()
{
  if (m_marker) m_marker->hide();
  if (m_monitor && m_monitor->isRunning()) m_monitor->stop();
  if (m_frameSource && m_frameSource->isRunning()) m_frameSource->stop();
  m_backdrops.clear();
}

// The monitor and frame source run on during a pause, so that recording resumes with fresh frames.
void StepRecordController::togglePause()
{
  if (m_state == Recording) {
    m_state = Paused;
    m_filter.setPaused(true);
  } else if (m_state == Paused) {
    m_state = Recording;
    m_filter.setPaused(false);
  } else {
    return;
  }
  if (m_bar) steps::setBarPaused(m_bar, m_state == Paused);
}

void StepRecordController::finish()
{
  if (m_state != Recording && m_state != Paused) return;
  m_stopRequested = true;
  // Set before the hooks stop, so that an event or frame still delivered meanwhile is ignored.
  m_state = Stopping;
  stopInputHooks();
  // No more frames will come for these events, so they cannot become steps.
  m_queued.clear();
  if (m_bar) m_bar->hide();
  completeIfIdle();
}

void StepRecordController::discard()
{
  if (m_state != Recording && m_state != Paused) return;
  // Set first, as saveNow() checks it; picture jobs still running are waited for like in finish().
  m_discardRequested = true;
  m_stopRequested = true;
  m_state = Stopping;
  stopInputHooks();
  m_queued.clear();
  m_saveTimer.stop();
  if (m_bar) m_bar->hide();
  completeIfIdle();
}

void StepRecordController::taskDone()
{
  if (m_pendingTasks > 0) --m_pendingTasks;
  completeIfIdle();
}

void StepRecordController::completeIfIdle()
{
  // Reached from finish(), discard() and every finished job; the state check lets the end run just
  // once.
  if (!m_stopRequested || m_pendingTasks >= 1 || m_state != Stopping) return;
  // Done before the signals go out, so that a handler calling finish() or discard() has no effect.
  m_state = Done;
  m_probeResults.clear();
  m_probeWaiters.clear();
  if (!m_discardRequested && !m_doc.steps.isEmpty()) {
    m_doc.title = StepTitle::forGuide(m_doc);
    bool saved = saveNow();
    // Up to five more tries follow the first, one straight after the other. finished() is emitted
    // even if all fail, as the pictures stay in the folder.
    for (int i = 0; !saved && i < kSaveRetries; ++i) saved = saveNow();
    if (!saved) emit saveFailed(tr("无法保存操作指南，已录制的截图保留在：%1").arg(m_docDir));
    emit finished(m_docDir, stepCount());
    return;
  }
  // Also taken by finish() when no step was recorded. With no job left, nothing can write into the
  // folder while it is removed.
  steps::removeSession(m_docDir);
  emit discarded();
}

}  // namespace dravik

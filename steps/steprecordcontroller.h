#pragma once

#include "core/inputeventrecord.h"
#include "core/keycombo.h"
#include "core/stepdoc.h"
#include "platform/elementdescription.h"
#include "platform/iframesource.h"
#include "platform/iinputmonitor.h"
#include "platform/windowinfo.h"
#include "steps/clickfilter.h"
#include "steps/stepframes.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace dravik {

namespace platform {
class IElementDetector;
class IWindowController;
struct DisplayInfo;
}  // namespace platform

// Records one step guide click by click: every accepted click, and every press of the key
// trigger, becomes a cropped, titled screenshot of the moment the button went down, written into
// a guide folder (doc.json plus one PNG per step). Runs on the GUI thread; the element lookups
// and the PNG writes run on two one-thread pools and report back by queued calls. A controller
// records at most once.
class StepRecordController : public QObject {
  Q_OBJECT
 public:
  struct Options {
    int scope = steps::ScopeScreen;
    qint64 processId = 0;
    QString appName;
    bool markClicks = true;
    QRect region;
    KeyCombo keyTrigger;  // unset: no key steps
  };

  struct Services {
    std::unique_ptr<platform::IInputMonitor> inputMonitor;
    std::unique_ptr<platform::IFrameSource> frameSource;
    QString rootDir;  // empty: steps::rootDir()
    // Screen areas of this program's own controls outside the guide (the tray icon and its
    // menu) at a host time: a click there only works the recorder, it is no step.
    std::function<QList<QRect>(double)> ownControls;
  };

  enum State : int { Idle = 0, Recording = 1, Paused = 2, Stopping = 3, Done = 4 };

  StepRecordController(platform::IWindowController* windowController,
                       platform::IElementDetector* elementDetector, Services services,
                       QObject* parent = nullptr);
  ~StepRecordController() override;

  bool begin(const Options& options, QString* error = nullptr);
  void togglePause();
  void finish();
  void discard();

  int ignoredClickCount() const;
  int state() const { return m_state; }
  bool isActive() const { return m_state >= Recording && m_state <= Stopping; }
  QString sessionDir() const { return m_docDir; }
  int stepCount() const { return int(m_doc.steps.size()); }
  const steps::StepDoc& document() const { return m_doc; }

 signals:
  void stepAdded(int count);
  void finished(QString docDir, int stepCount);
  void discarded();
  void permissionHint(QString message);
  // A step image or the guide document could not be written; the text says what was lost.
  void saveFailed(QString message);

 private:
  struct StepEvent {
    steps::ClickDecision decision;
    qint64 probe = 0;
    QString keyText;
  };

  void onInputEvent(const platform::InputEventRecord& event);
  void onKeyPress(const platform::InputEventRecord& event);
  void onFrame(const platform::DisplayInfo& display, const QImage& image, double hostMs);
  // The frame with the recorder's bar replaced by what was last seen beneath it.
  QImage withoutBar(const platform::DisplayInfo& display, const QImage& image);
  void refreshWindows();
  bool captureStep(const StepEvent& event);
  void markDoubleClick();
  void startElementProbe(const QPointF& point, qint64 pid, qint64 probe);
  void onProbeResult(qint64 probe, const platform::ElementDescription& element);
  void applyElementInfo(const QString& stepId, const platform::ElementDescription& element);
  void onImageWritten(const QString& name, bool ok, const QString& error);
  void scheduleSave();
  bool saveNow();
  void stopInputHooks();
  void taskDone();
  void completeIfIdle();
  QRect barRect() const;
  qint64 processIdAt(const QPointF& point) const;
  void failBegin(const QString& message, bool hint, QString* error);
  void removeBarAndMarker();
  void refreshBarIgnored();

  platform::IWindowController* m_windowController = nullptr;
  platform::IElementDetector* m_elementDetector = nullptr;
  platform::IInputMonitor* m_monitor = nullptr;
  platform::IFrameSource* m_frameSource = nullptr;
  QString m_rootDir;
  QString m_docDir;
  Options m_options;
  steps::StepDoc m_doc;
  steps::ClickFilter m_filter;
  steps::FrameBuffer m_frames{3};
  QList<platform::WindowInfo> m_windows;
  double m_windowsRefreshedMs = -1e9;
  std::function<QList<QRect>(double)> m_ownControls;
  QPointer<QWidget> m_bar;
  QPointer<QWidget> m_marker;
  std::function<bool(const QPointF&)> m_scope;
  double m_lastKeyMs = -1e9;
  int m_lastKeyCode = 0;
  int m_state = Idle;
  bool m_starting = false;
  double m_startMs = 0;
  int m_imageCounter = 0;
  QHash<qint64, QString> m_frameImages;
  QHash<int, QImage> m_backdrops;
  qint64 m_probeCounter = 0;
  qint64 m_pressProbe = 0;
  QHash<qint64, platform::ElementDescription> m_probeResults;
  QHash<qint64, QString> m_probeWaiters;
  QList<StepEvent> m_queued;
  QThreadPool m_probePool;
  QThreadPool m_imagePool;
  int m_pendingTasks = 0;
  bool m_stopRequested = false;
  bool m_discardRequested = false;
  QTimer m_saveTimer;
  int m_saveRetries = 0;
};

}  // namespace dravik

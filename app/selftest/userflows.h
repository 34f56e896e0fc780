#pragma once

#include "annotation/tooltype.h"
#include "app/selftest/flowcontext.h"
#include "app/selftest/harness.h"
#include "core/keycombo.h"
#include "core/settingsconfig.h"

#include <QImage>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <random>

class QWidget;
class QWindow;

namespace dravik {
class AnnotationEditor;
}

namespace dravik::ui {
class CaptureOverlay;
}

namespace dravik::selftest {

// One run of the user-flow QA: the overlay of the session it drives and the steps every section
// is written in. Points are overlay coordinates (logical pixels from its top-left corner).
struct UserFlowRun {
  explicit UserFlowRun(const FlowContext& c) : ctx(c), log(*c.out) {}

  const FlowContext& ctx;
  CheckLog log;
  ui::CaptureOverlay* overlay = nullptr;
  QWindow* window = nullptr;
  double W = 0;
  double H = 0;
  QRectF sel0;
  int afterSection5 = 0;
  std::mt19937 engine;

  // Opens a capture and takes the primary display's overlay; prints the one failed check
  // "截图后出现覆盖层" when none shows within 8 s.
  bool startSession();
  bool overlayAlive() const;
  bool waitClosed(int ms);
  QRectF sel() const;
  bool hasSelection() const;
  AnnotationEditor& editor() const;
  int count() const;
  bool editingText() const;
  QPointF at(double a, double b) const { return QPointF(a * W, b * H); }

  void post(int phase, QPointF p);
  void drag(QPointF from, QPointF to, int steps);
  void click(QPointF p);
  void clickWidget(QWidget* w);
  bool selectTool(ToolType tool);
  void toggleCurrentTool();
  void clickToolItem(ToolType tool);
  // A key with the modifiers program bindings use here (Ctrl for the command chords).
  void pressKey(int qtKey, bool ctrl = false, bool shift = false);
  // A key combination as the settings store it (save, history browsing).
  void pressCombo(const KeyCombo& combo);
  void wheelAt(QPointF overlayPoint, int lines);
  const SettingsConfig config() const;
  void applySettings(const std::function<void(SettingsConfig&)>& change, int waitAfter = 150);

  bool insideOverlay(QWidget* w) const;
  void checkLayout(const QString& label);
  QImage renderOutput() const;
  QRect selectionPixels() const;
  bool saveWithShortcut();

  int randomInt(int n);
  double randomReal(double lo, double hi);
};

QString sizeText(const QSize& a, const QSize& b);

// The sections, in the order the run takes them.
void userFlowsFirstSession(UserFlowRun& run);
void userFlowsSelections(UserFlowRun& run);
void userFlowsOutputs(UserFlowRun& run);
void userFlowsRandom(UserFlowRun& run, int iterations);
void userFlowsRealEvents(UserFlowRun& run);

}  // namespace dravik::selftest

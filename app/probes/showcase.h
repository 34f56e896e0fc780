#pragma once

// The pieces every showcase clip and welcome picture is built from: the frame writer, the
// event-pumping wait, the painted mock desktop and dashboard page, synthetic pointer and key
// input, a capture overlay over the mock desktop, and the demo recording of the video clips.

#include "core/captureddisplay.h"
#include "core/settingsconfig.h"
#include "record/base/inputtracks.h"

#include <QEvent>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QObject;
class QPainter;
class QTextStream;
class QWidget;

namespace dravik::platform {
class IVideoReader;
}

namespace dravik::ui {
class CaptureOverlay;
class EditCanvas;
class VideoEditWindow;
}  // namespace dravik::ui

namespace dravik::probes::showcase {

// The renderer's report stream on standard output; flushed by the entry points.
QTextStream& demoOut();

// Waits `ms` milliseconds while the GUI keeps running.
void pumpEvents(int ms);

// One frame sequence: "frame_0001.png"… and "durations.txt" (one "name ms" line per frame) in
// the clip's folder.
class Clip {
 public:
  Clip(const QString& outDir, const QString& name);
  void addFrame(QWidget* widget, int durationMs, int settleMs);
  void addFrame(const QImage& image, int durationMs);
  int frameCount() const { return m_count; }
  QString folder() const { return m_folder; }

 private:
  void note(const QString& file, int durationMs);
  QString nextName();

  QString m_folder;
  QFile m_durations;
  int m_count = 0;
};

QFont makeFont(int pixelSize, int weight);

// Where the mock page sits on the mock desktop: page units (1100 × 680) to desktop pixels.
struct PageGeometry {
  QRectF window;
  double chromeHeight = 38.0;
  double scale = 1.0;
  QPointF map(QPointF page) const;
  QRectF map(QRectF page) const;
};

// The mock dashboard page at exactly `size` pixels; `highlightCard` outlines one KPI card (0–2).
QImage renderDashboard(QSize size, int seed, int highlightCard, const QString& title);
// The mock desktop (1280 × 800 logical pixels) at the given pixel ratio.
QImage renderDesktop(double devicePixelRatio, PageGeometry* geometryOut = nullptr);

double smoothstep(double t);
void sendMouse(QWidget* widget, QEvent::Type type, QPointF localPos, Qt::MouseButton button,
               Qt::MouseButtons buttons);
void dragLine(QWidget* widget, Clip& clip, QPointF from, QPointF to, int steps);
void dragPath(QWidget* widget, Clip& clip, const QList<QPointF>& points, int every);
void clickAt(QWidget* widget, QPointF pos);
void typeText(QObject* target, Clip& clip, QWidget* grabbed, const QString& text, int every);
// Key press and release of one character (or of `key` with no text) delivered to `target`.
void sendKey(QObject* target, int key, const QString& text);

// A capture overlay over the mock desktop, optionally with the whole page already selected.
class OverlaySession {
 public:
  OverlaySession(const SettingsConfig& settings, bool select);
  ~OverlaySession();
  QPointF at(double x, double y) const { return page.map(QPointF(x, y)); }
  QRectF rect(double x, double y, double w, double h) const { return page.map(QRectF(x, y, w, h)); }

  platform::CapturedDisplay display;
  PageGeometry page;
  std::unique_ptr<ui::CaptureOverlay> overlay;
};

// The settings an overlay of the showcase runs with: no tips, magnifier or colour readout.
SettingsConfig overlaySettings(const SettingsConfig& settings);

void runOverlayClip(const QString& outDir, const SettingsConfig& settings, const char* name,
                    const std::function<void(OverlaySession&, Clip&)>& body);

// The eight-second recording of the animated dashboard the video editor clips work on.
struct DemoVideo {
  QTemporaryDir folder;
  QString path;
  record::InputTracks tracks;
  bool ok = false;
};
void makeDemoVideo(DemoVideo& video);
// The editor on the demo recording; `readers`, when given, decode it instead of the platform.
std::unique_ptr<ui::VideoEditWindow> openVideoEditor(
    const DemoVideo& video, const SettingsConfig& settings,
    const std::function<std::unique_ptr<platform::IVideoReader>(const QString&)>& readers = {});

// Waits until the editor's preview shows the decoded frame at `atMs` (the time it last sought to);
// false when the frame did not come within a minute.
bool waitForPreview(const ui::VideoEditWindow& window, double atMs);

// Pushes an undo entry and gives the editor canvas a generated background with these
// measures; an empty look keeps the current style and picture.
void applyGeneratedLook(ui::EditCanvas* canvas, const QString& look, double padding, double corners,
                        double shadow);

// Dims the mock desktop (1280 × 800) outside `region` with `dim` and frames the region `gap`
// pixels outside it with a 2-pixel line of `frame`.
void dimAround(QPainter& p, const QRectF& region, const QColor& dim, const QColor& frame, double gap);

// The mock desktop with everything outside `region` dimmed, the region framed, and the widget's
// grab (when given) centred at `anchor`.
QImage composeRecordFrame(const QImage& desktop, const QRectF& region, QWidget* widget, QPointF anchor);

// The clips (each writes the folder named by its key under `outDir`).
void demoCapture(const QString& outDir, const SettingsConfig& settings);
void demoSelect(const QString& outDir, const SettingsConfig& settings);
void demoShapes(const QString& outDir, const SettingsConfig& settings);
void demoArrows(const QString& outDir, const SettingsConfig& settings);
void demoPen(const QString& outDir, const SettingsConfig& settings);
void demoText(const QString& outDir, const SettingsConfig& settings);
void demoNumbers(const QString& outDir, const SettingsConfig& settings);
void demoMosaic(const QString& outDir, const SettingsConfig& settings);
void demoSpotlight(const QString& outDir, const SettingsConfig& settings);
void demoMagnifier(const QString& outDir, const SettingsConfig& settings);
void demoSmartErase(const QString& outDir, const SettingsConfig& settings);
void demoEraser(const QString& outDir, const SettingsConfig& settings);
void demoWatermark(const QString& outDir, const SettingsConfig& settings);
void demoOcr(const QString& outDir, const SettingsConfig& settings);
void demoPin(const QString& outDir, const SettingsConfig& settings);
void demoBackground(const QString& outDir, const SettingsConfig& settings);
void demoCrop(const QString& outDir, const SettingsConfig& settings);
void demoStitch(const QString& outDir, const SettingsConfig& settings);
void demoRecord(const QString& outDir, const SettingsConfig& settings);
void demoZoom(const QString& outDir, const DemoVideo& video, const SettingsConfig& settings);
void demoCursor(const QString& outDir, const DemoVideo& video, const SettingsConfig& settings);
void demoKeys(const QString& outDir, const DemoVideo& video, const SettingsConfig& settings);
void demoTrim(const QString& outDir, const DemoVideo& video, const SettingsConfig& settings);
void demoLook(const QString& outDir, const DemoVideo& video, const SettingsConfig& settings);
void demoStepBar(const QString& outDir, const SettingsConfig& settings);
void demoGuideEditor(const QString& outDir, const SettingsConfig& settings, const QString& clipName);

}  // namespace dravik::probes::showcase

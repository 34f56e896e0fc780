/*
 * Renders demo clips of the pin, image editor, recording, video editor, step guide and history
 * windows by driving the widgets through their own calls and handing frames to a Clip.
 * renderDemoFrames parses the arguments and runs the selected clips in groups: the plain ones,
 * then video, step bar, step guides and history. A frame is either a widget passed to the Clip
 * directly or an image composed over a painted 1280 x 800 desktop. Nearly every change is followed
 * by event processing before the next frame, so the widget has had time to repaint. The video
 * clips share one generated video, and the history clips share one seeded store.
 */
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "app/probes/showcase.h"

#include "annotation/tooltype.h"
#include "core/stepdoc.h"
#include "core/translationmanager.h"
#include "editor/editcanvas.h"
#include "editor/editwindow.h"
#include "history/capturehistory.h"
#include "history/historyrecord.h"
#include "history/window/historywindow.h"
#include "imaging/colorbackground.h"
#include "pin/pinwindow.h"
#include "record/recordpanel.h"
#include "record/recordtoolbar.h"
#include "record/steprecordbar.h"
#include "steps/editor/stepeditorwindow.h"
#include "steps/guidestore.h"
#include "steps/stepframes.h"
#include "ui/kit/theme.h"
#include "video/videoeditwindow.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace dravik::probes::showcase {

namespace {

// Gives the device pixels per logical pixel that the desktop picture is painted with. A running
// QGuiApplication with a primary screen is a precondition, because the screen pointer is used
// directly.
double primaryRatio()
{
  return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// Draws a widget's grab centred at `centre`, in the painter's logical coordinates.
void drawGrabAt(QPainter& p, QWidget* widget, QPointF centre)
{
  const QPixmap grab = widget->grab();
  // The grab's size is in device pixels, so it is divided by its ratio to place it in logical
  // units. A 400 x 100 grab at ratio 2 is drawn 200 x 50, starting 100 left of and 25 above the
  // centre.
  const QSizeF size = QSizeF(grab.size()) / grab.devicePixelRatio();
  p.drawPixmap(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), grab,
               QRectF(grab.rect()));
}

}  // namespace

// ---- Pin ----

void demoPin(const QString& outDir, const SettingsConfig&)
{
  Clip clip(outDir, QStringLiteral("pin"));
  const double r = primaryRatio();
  PageGeometry page;
  const QImage desktop = renderDesktop(r, &page);
  const QRectF area = page.map(QRectF(224, 92, 852, 348));
  // QImage::copy counts raw pixels, so the logical area is scaled by r first. The ratio is then
  // set on the crop so that it has its logical size again; without that it would appear r times
  // too large.
  QImage crop = desktop.copy(QRect(QPoint(std::lround(area.left() * r), std::lround(area.top() * r)),
                                   QSize(int(area.width() * r), int(area.height() * r))));
  crop.setDevicePixelRatio(r);
  // The pin starts 40 left of and 20 above the area it was cut from, at 58% of its size, so it is
  // seen as a separate window and does not cover its source exactly.
  const QRect pinRect(int(area.left() - 40), int(area.top() - 20), int(area.width() * 0.58),
                      int(area.height() * 0.58));
  ui::PinWindow pin(crop, pinRect, 1.0, false);
  pin.show();
  pumpEvents(250);
  // Builds one frame: a fresh copy of the desktop, a light veil over it, then the pin's current
  // look at its current window position. Zooming can change the geometry, so the position is read
  // again for each frame.
  const auto shot = [&](int durationMs) {
    pumpEvents(40);
    // Painting goes onto a copy, because veils drawn on the shared desktop would add up and darken
    // it frame by frame.
    QImage frame = desktop.copy();
    frame.setDevicePixelRatio(r);
    QPainter p(&frame);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(QRectF(0, 0, 1280, 800), QColor(0, 0, 0, 40));
    p.drawPixmap(pin.geometry().topLeft(), pin.grab());
    // The painter has to let go of the image before the frame is handed on.
    p.end();
    clip.addFrame(frame, durationMs);
  };
  shot(700);
  // The zoom dips to 0.62, rises to 1.45 and comes back to the 1.0 it started from, so the opacity
  // part begins at the pin's normal size.
  for (double zoom : {1.0, 0.9, 0.8, 0.7, 0.62, 0.7, 0.85, 1.0, 1.15, 1.3, 1.45, 1.3, 1.1, 1.0}) {
    pin.setZoom(zoom, QPointF(40, 40));
    shot(80);
  }
  // Fades from 1 to 0.5 in eleven frames; the midpoint i = 5 gives 0.75. The later loop runs the
  // same curve back up, starting at exactly the 0.5 reached here, so there is no jump.
  for (int i = 0; i <= 10; ++i) {
    pin.setPinOpacity(1 - 0.5 * smoothstep(i / 10.0));
    shot(80);
  }
  shot(600);
  for (int i = 0; i <= 10; ++i) {
    pin.setPinOpacity(0.5 + 0.5 * smoothstep(i / 10.0));
    shot(80);
  }
  shot(900);
  pin.close();
}

// ---- Image editor ----

namespace {

// Gives a shown editor holding a painted dashboard of the given size. The events pumped after
// show() let the window lay itself out and paint before the first frame. The caller owns the
// window and closes it.
std::unique_ptr<ui::EditWindow> openEditor(const SettingsConfig& settings, QSize pageSize)
{
  auto window = std::make_unique<ui::EditWindow>(settings);
  window->resize(1180, 760);
  window->openImage(renderDashboard(pageSize, 0, -1, QStringLiteral("Overview")));
  window->show();
  pumpEvents(300);
  return window;
}

}  // namespace

// Changes the background in the canvas's live document and refreshes the layout. An empty look
// keeps the current style and picture and alters just padding, corners and shadow, which lets an
// animation call this repeatedly without generating a new background each time.
void applyGeneratedLook(ui::EditCanvas* canvas, const QString& look, double padding, double corners,
                        double shadow)
{
  // The undo entry is taken before the document is touched, so it holds the state from before the
  // change.
  canvas->pushUndo(QString());
  edit::BackgroundSettings& bg = canvas->document().background;
  bg.type = edit::BackgroundType::Generated;
  if (!look.isEmpty()) {
    bg.genStyle = look;
    // The style must be stored in bg first, since the generator reads its settings from there.
    canvas->setGeneratedBackground(colorbg::generateBackground(bg, 1400, 1000, 640));
  }
  bg.padding = padding;
  bg.cornerRadius = corners;
  bg.shadowSize = shadow;
  canvas->refreshLayout(true);
}

void demoBackground(const QString& outDir, const SettingsConfig& settings)
{
  Clip clip(outDir, QStringLiteral("background"));
  const auto window = openEditor(settings, QSize(1100, 680));
  clip.addFrame(window.get(), 800, 100);
  window->setSection(ui::EditWindow::Background);
  clip.addFrame(window.get(), 500, 300);
  const QStringList looks = {QStringLiteral("blur-gradient"), QStringLiteral("aesthetic-fluid"),
                             QStringLiteral("blur-dot"), QStringLiteral("grid-array"),
                             QStringLiteral("aesthetic-fluid")};
  for (int i = 0; i < looks.size(); ++i) {
    applyGeneratedLook(window->canvas(), looks.at(i), 36, 22, 22);
    clip.addFrame(window.get(), i == 4 ? 600 : 650, 180);
  }
  // Starts from the 36, 22 and 22 used for the looks above, so the movement begins without a jump,
  // and ends at padding 76, corners 38 and shadow 50. Halfway, at i = 12, the values are 56, 30
  // and 36.
  for (int i = 0; i <= 24; ++i) {
    const double t = smoothstep(i / 24.0);
    applyGeneratedLook(window->canvas(), QString(), 36 + 40 * t, 22 + 16 * t, 22 + 28 * t);
    clip.addFrame(window.get(), 40, 30);
  }
  window->setSection(ui::EditWindow::Edit);
  window->setSection(ui::EditWindow::Background);
  clip.addFrame(window.get(), 1200, 350);
  window->close();
}

void demoCrop(const QString& outDir, const SettingsConfig& settings)
{
  Clip clip(outDir, QStringLiteral("crop"));
  const auto window = openEditor(settings, QSize(1100, 680));
  window->setSection(ui::EditWindow::Crop);
  clip.addFrame(window.get(), 700, 300);
  for (const char* ratio : {"1:1", "16:9", "4:3", "9:16", "3:2"}) {
    window->canvas()->setCropRatio(QLatin1String(ratio));
    clip.addFrame(window.get(), 800, 250);
  }
  window->close();
}

// Starts with one wide picture and adds two more, with a frame after each addition, so the clip
// shows the strip growing. All three are 420 high, though the first is 1100 wide and the others
// 900.
void demoStitch(const QString& outDir, const SettingsConfig& settings)
{
  Clip clip(outDir, QStringLiteral("stitch"));
  const auto window = openEditor(settings, QSize(1100, 420));
  window->setSection(ui::EditWindow::Stitch);
  clip.addFrame(window.get(), 700, 300);
  window->addStitchImage(renderDashboard(QSize(900, 420), 2, 1, QStringLiteral("Customers")));
  clip.addFrame(window.get(), 900, 300);
  window->addStitchImage(renderDashboard(QSize(900, 420), 4, 2, QStringLiteral("Billing")));
  clip.addFrame(window.get(), 1200, 300);
  window->close();
}

// ---- Record ----

void dimAround(QPainter& p, const QRectF& region, const QColor& dim, const QColor& frame, double gap)
{
  // Subtracting the region from the full desktop rectangle leaves a shape with a hole, so one fill
  // dims the surroundings while the region keeps its true colours.
  QPainterPath outside;
  outside.addRect(QRectF(0, 0, 1280, 800));
  QPainterPath hole;
  hole.addRect(region);
  p.fillPath(outside.subtracted(hole), dim);
  p.setPen(QPen(frame, 2));
  p.setBrush(Qt::NoBrush);
  // The outline is pushed outwards by gap to keep the stroke off the region. With gap 2 the 2-wide
  // pen covers from 1 to 3 units outside the edge, leaving 1 unit free.
  p.drawRect(region.adjusted(-gap, -gap, gap, gap));
}

// Composes one recording frame: a copy of the desktop, dimmed around the region, with the widget's
// grab centred on anchor. A null widget gives just the dimmed desktop and its outline.
QImage composeRecordFrame(const QImage& desktop, const QRectF& region, QWidget* widget, QPointF anchor)
{
  QImage frame = desktop.copy();
  frame.setDevicePixelRatio(desktop.devicePixelRatio());
  QPainter p(&frame);
  p.setRenderHint(QPainter::Antialiasing);
  dimAround(p, region, QColor(6, 8, 20, 120), QColor(11, 107, 255), 2);
  if (widget) drawGrabAt(p, widget, anchor);
  return frame;
}

// Shows the settings panel first, in the middle of the region, then the toolbar near the region's
// top. Neither widget is shown as a window here; both appear through grabs that composeRecordFrame
// paints onto the desktop.
void demoRecord(const QString& outDir, const SettingsConfig& settings)
{
  Clip clip(outDir, QStringLiteral("record"));
  PageGeometry page;
  const QImage desktop = renderDesktop(primaryRatio(), &page);
  const QRectF region = page.window;
  const QPointF c = region.center();
  const ui::Theme theme = ui::themeFromSetting(settings.theme);
  ui::RecordPanel panel;
  panel.setTheme(theme);
  // The size the recording will have: the framed region itself.
  panel.setSizeText(QStringLiteral("%1 × %2").arg(int(region.width())).arg(int(region.height())));
  panel.setCameraAvailable(true);
  panel.setMicAvailable(true);
  record::RecordPrefs prefs;
  // Microphone and camera start off so that switching them on below makes a visible change in the
  // panel.
  prefs.microphone = false;
  prefs.camera = false;
  prefs.systemAudio = true;
  panel.setPrefs(prefs);
  ui::RecordToolbar bar;
  bar.setTheme(theme);
  bar.setQuickMode(true);
  clip.addFrame(composeRecordFrame(desktop, region, &panel, c), 900);
  // Runs one change on the shared prefs, gives the panel the whole set again and records a frame.
  // The changes add up: the camera frame still has the microphone on, because prefs is kept
  // between calls.
  const auto step = [&](auto change, int durationMs) {
    change();
    panel.setPrefs(prefs);
    pumpEvents(60);
    clip.addFrame(composeRecordFrame(desktop, region, &panel, c), durationMs);
  };
  step([&] { prefs.microphone = true; }, 700);
  step([&] { prefs.camera = true; }, 700);
  step([&] { prefs.clickEffect = false; }, 500);
  step([&] { prefs.clickEffect = true; }, 700);
  bar.setMicOn(true);
  bar.setState(2);
  const QPointF anchor(c.x(), region.top() + 56);
  // Records 35 frames of 90 ms, while the shown clock moves on 220 ms per frame. About 3.2 seconds
  // of clip therefore bring the clock to 7480 ms.
  for (int i = 0; i <= 34; ++i) {
    bar.setElapsedMs(220 * i);
    // The bar shows the microphone's level where a progress would be.
    bar.setMicLevel(0.35 + 0.5 * std::abs(std::sin(0.9 * i)));
    pumpEvents(30);
    clip.addFrame(composeRecordFrame(desktop, region, &bar, anchor), 90);
  }
  bar.setState(3);
  pumpEvents(60);
  clip.addFrame(composeRecordFrame(desktop, region, &bar, anchor), 1000);
  bar.setState(2);
  pumpEvents(60);
  clip.addFrame(composeRecordFrame(desktop, region, &bar, anchor), 900);
}

// ---- Video editor ----

namespace {

// Shared frame for the video clips: opens an editor on the video, runs body with it and closes it.
// The window lives just for this call, so body must not keep the reference.
void videoClip(const QString& outDir, const char* name, const DemoVideo& video, const SettingsConfig& settings,
               const std::function<void(ui::VideoEditWindow&, Clip&)>& body)
{
  Clip clip(outDir, QLatin1String(name));
  const auto window = openVideoEditor(video, settings);
  // Without an editor the clip ends with no frames added, and body does not run.
  if (!window) return;
  body(*window, clip);
  window->close();
}

// Clip frames come from grabs: each seek waits for its decoded frame, or the grab shows the
// frame of an earlier one.
void seekShown(ui::VideoEditWindow& w, double ms)
{
  w.seekTo(ms);
  // Waits for the playhead as read back after the seek, not for the requested ms, so the wait
  // follows the position the window really took.
  waitForPreview(w, w.playhead());
}

}  // namespace

void demoZoom(const QString& outDir, const DemoVideo& video, const SettingsConfig& settings)
{
  videoClip(outDir, "zoom", video, settings, [](ui::VideoEditWindow& w, Clip& clip) {
    w.showSection(3);
    for (double at : {2100.0, 4400.0, 6100.0}) w.addZoomSegment(at);
    w.selectZoomSegment(-1);
    pumpEvents(300);
    // The step matches the 60 ms frame length, so the clip plays at real speed. 7800 is a multiple
    // of 60 (130 steps), so the loop lands on it and the long closing hold applies; another step
    // size may miss that comparison.
    for (int t = 0; t <= 7800; t += 60) {
      seekShown(w, t);
      clip.addFrame(&w, t == 0 ? 500 : t == 7800 ? 1000 : 60, 70);
    }
  });
}

void demoCursor(const QString& outDir, const DemoVideo& video, const SettingsConfig& settings)
{
  videoClip(outDir, "cursor", video, settings, [](ui::VideoEditWindow& w, Clip& clip) {
    w.showSection(1);
    for (const char* preset :
         {"default", "light", "circle", "custom_hand", "custom_arrow-fill", "custom_arrow-line"}) {
      w.project().cursor.preset = QLatin1String(preset);
      w.project().cursor.click = true;
      // The project is edited in place, so the window learns of the new values through this call.
      // It has to come after the assignments and before the frames that should show them.
      w.onEditsChanged(false);
      w.showSection(4);
      w.showSection(1);
      // These times are 60 to 100 ms apart but each frame lasts 110 ms, so the moment plays
      // slightly slowed down. The last picture is then held 500 ms more before the next preset.
      for (int t : {1950, 2030, 2100, 2160, 2260}) {
        seekShown(w, t);
        clip.addFrame(&w, 110, 120);
      }
      clip.addFrame(&w, 500, 60);
    }
  });
}

void demoKeys(const QString& outDir, const DemoVideo& video, const SettingsConfig& settings)
{
  videoClip(outDir, "keys", video, settings, [](ui::VideoEditWindow& w, Clip& clip) {
    w.project().keys.show = true;
    w.onEditsChanged(false);
    w.showSection(2);
    seekShown(w, 6700);
    clip.addFrame(&w, 500, 200);
    for (int t = 6700; t <= 7900; t += 60) {
      seekShown(w, t);
      clip.addFrame(&w, 60, 70);
    }
    // Pairs each style with a position, so one frame shows both changing. All three seek to the
    // same 7500 ms, which keeps the video picture equal and leaves the key display as the
    // difference.
    for (const auto& [style, fy] : {std::pair{"fill", 1.0}, std::pair{"stroke", 0.0}, std::pair{"fill", 0.5}}) {
      w.project().keys.style = QLatin1String(style);
      w.project().keys.fy = fy;
      w.onEditsChanged(false);
      seekShown(w, 7500);
      clip.addFrame(&w, 900, 200);
    }
  });
}

// Plays up to a point, splits, plays on, splits again, then deletes the piece between the cuts and
// brings it back with undo. The splits act on the playhead, so each depends on where the loop
// before it stopped.
void demoTrim(const QString& outDir, const DemoVideo& video, const SettingsConfig& settings)
{
  videoClip(outDir, "trim", video, settings, [](ui::VideoEditWindow& w, Clip& clip) {
    w.showSection(3);
    w.selectZoomSegment(-1);
    // 2600 is 20 steps of 130, so the loop ends exactly at the first cut. The second loop covers
    // 2800 ms in 20 steps of 140 and ends at 5400 in the same way.
    for (int t = 0; t <= 2600; t += 130) {
      seekShown(w, t);
      clip.addFrame(&w, 60, 70);
    }
    w.splitAtPlayhead();
    clip.addFrame(&w, 700, 150);
    for (int t = 2600; t <= 5400; t += 140) {
      seekShown(w, t);
      clip.addFrame(&w, 60, 70);
    }
    w.splitAtPlayhead();
    clip.addFrame(&w, 700, 150);
    // Two cuts leave three pieces, counted from 0, so index 1 is the one between 2600 and 5400 ms.
    w.selectVideoSegment(1);
    clip.addFrame(&w, 600, 150);
    w.deleteSegment(1);
    clip.addFrame(&w, 1000, 200);
    w.undo();
    clip.addFrame(&w, 900, 200);
  });
}

void demoLook(const QString& outDir, const DemoVideo& video, const SettingsConfig& settings)
{
  videoClip(outDir, "look", video, settings, [](ui::VideoEditWindow& w, Clip& clip) {
    // One seek serves the whole clip: the video moment stays the same, and just the background and
    // aspect ratio vary between frames.
    seekShown(w, 3300);
    w.showSection(0);
    clip.addFrame(&w, 600, 250);
    for (const char* look : {"blur-gradient", "blur-dot", "grid-array", "aesthetic-fluid"}) {
      w.project().bg.genStyle = QLatin1String(look);
      w.onEditsChanged(false);
      clip.addFrame(&w, 600, 350);
    }
    for (const char* ratio : {"16:9", "9:16", "1:1", "4:3", "auto"}) {
      w.project().bg.aspectRatio = QLatin1String(ratio);
      w.onEditsChanged(false);
      clip.addFrame(&w, 800, 300);
    }
  });
}

// ---- Step guides ----

namespace {

// Paints the made-up app screen for guide step 1 to 4. Step 1 is the home page; later steps show
// the settings page. The positions here are tied to the click points in buildGuide, so moving a
// control means moving its click as well.
QImage paintGuideStep(int step)
{
  QImage image(1200, 760, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(246, 247, 251));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const int vc = Qt::AlignLeft | Qt::AlignVCenter;
  const bool settingsPage = step > 1;
  p.fillRect(QRect(0, 0, 1200, 56), QColor(40, 44, 62));
  p.setPen(Qt::white);
  p.setFont(makeFont(19, 600));
  p.drawText(QRect(24, 0, 600, 56), vc,
             QStringLiteral("Acme - %1").arg(settingsPage ? QStringLiteral("Settings") : QStringLiteral("Home")));
  p.setFont(makeFont(17, 600));
  p.drawText(QRect(1040, 0, 150, 56), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Settings"));
  p.fillRect(QRect(0, 56, 220, 704), Qt::white);
  static const char* const kItems[] = {"General", "Notifications", "Billing", "Team", "Security"};
  for (int i = 0; i < 5; ++i) {
    const int y = 80 + 64 * i;
    const bool lit = settingsPage && i == 1;
    if (lit) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 113, 227, 40));
      p.drawRoundedRect(QRectF(14, y, 192, 46), 10, 10);
    }
    p.setPen(lit ? QColor(0, 90, 190) : QColor(90, 96, 115));
    p.setFont(makeFont(17, lit ? 600 : 400));
    p.drawText(QRect(36, y, 160, 46), vc, QLatin1String(kItems[i]));
  }
  p.setPen(QColor(28, 32, 48));
  p.setFont(makeFont(28, 700));
  p.drawText(QRect(260, 76, 600, 50), vc,
             settingsPage ? QStringLiteral("Notifications") : QStringLiteral("Welcome back"));
  if (settingsPage) {
    static const char* const kCards[] = {"Email alerts", "Push notifications", "Weekly digest"};
    for (int j = 0; j < 3; ++j) {
      const int y = 160 + 90 * j;
      p.setPen(QColor(228, 231, 240));
      p.setBrush(Qt::white);
      p.drawRoundedRect(QRectF(260, y, 880, 72), 16, 16);
      p.setPen(QColor(28, 32, 48));
      p.setFont(makeFont(18, 600));
      p.drawText(QRect(290, y, 500, 72), vc, QLatin1String(kCards[j]));
      // Just step 4 has the first switch on. Step 3 is the one that clicks it, so its picture
      // still shows it off and the result appears one step later.
      const bool on = j == 0 && step == 4;
      p.setPen(Qt::NoPen);
      p.setBrush(on ? QColor(0, 113, 227) : QColor(206, 210, 222));
      p.drawRoundedRect(QRectF(1050, y + 23, 58, 28), 14, 14);
      p.setBrush(Qt::white);
      // The knob moves inside the 58-wide track that starts at 1050: centred at 1094 when on and
      // 1065 when off, with radius 11, it stays within the track either way.
      p.drawEllipse(QPointF(on ? 1094 : 1065, y + 37), 11, 11);
    }
    p.setBrush(QColor(0, 113, 227));
    p.drawRoundedRect(QRectF(860, 560, 280, 56), 28, 28);
    p.setPen(Qt::white);
    p.setFont(makeFont(18, 600));
    p.drawText(QRect(860, 560, 280, 56), Qt::AlignCenter, QStringLiteral("Save changes"));
  }
  return image;
}

// Writes a four-step guide below root: one picture per step, then the document that names them.
// The returned folder lies inside root and is usable only as long as root exists.
QString buildGuide(const QString& root)
{
  steps::StepDoc doc;
  doc.title = QStringLiteral("Turn on email alerts");
  doc.createdAt = QDateTime::currentDateTime();
  doc.scope = steps::ScopeApp;
  doc.appName = QStringLiteral("Acme");
  const QString folder = steps::newSessionDir(root, doc.createdAt);
  // The clicks are in picture coordinates and hit what paintGuideStep draws. The second menu row
  // spans x 14 to 206 and y 144 to 190, centre (110, 167); the first switch has its centre at
  // (1079, 197) and the save button at (1000, 588).
  static const struct {
    const char* title;
    QPointF click;
  } kSteps[] = {{"Open Settings", {1118, 28}},
                {"Select Notifications", {110, 167}},
                {"Turn on Email alerts", {1079, 197}},
                {"Click Save changes", {1000, 588}}};
  for (int i = 0; i < 4; ++i) {
    steps::StepItem item;
    item.id = QStringLiteral("s%1").arg(i + 1);
    // Pads the number to three digits, so the first picture is step-001.png. The document stores
    // this bare name, and writeImage receives the folder separately.
    item.image = QStringLiteral("step-%1.png").arg(i + 1, 3, 10, QLatin1Char('0'));
    item.app = QStringLiteral("Acme");
    item.title = QLatin1String(kSteps[i].title);
    item.click = kSteps[i].click;
    item.ann = steps::clickMarkerAnnotation(item.click, 26, &item.seq);
    steps::writeImage(folder, item.image, paintGuideStep(i + 1));
    doc.steps.append(item);
  }
  steps::saveGuide(doc, folder);
  return folder;
}

// Opens the guide in a shown editor that the caller owns. If the document cannot be opened, the
// reason goes to the output and the result is null, which callers must check.
std::unique_ptr<ui::StepEditorWindow> openGuideEditor(const QString& folder, const SettingsConfig& settings)
{
  auto editor = std::make_unique<ui::StepEditorWindow>(settings);
  editor->resize(1320, 820);
  QString error;
  if (!editor->openDocument(folder, &error)) {
    demoOut() << "steps open failed: " << error << '\n';
    return nullptr;
  }
  editor->show();
  pumpEvents(700);
  return editor;
}

// A drag on the editor's annotation canvas between two image points with a frame per move, and
// one after the release when `releaseFrame` is on.
void canvasDrag(ui::EditCanvas* canvas, Clip& clip, QWidget* window, QPointF from, QPointF to, int steps,
                bool releaseFrame = true)
{
  const ui::ViewTransform& view = canvas->view();
  // The ends are given in image coordinates but mouse events need widget ones, so both are
  // converted through the view once, before the press.
  const QPoint a = view.toWidget(from).toPoint();
  const QPoint b = view.toWidget(to).toPoint();
  sendMouse(canvas, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
  for (int i = 1; i <= steps; ++i) {
    // Easing makes the pointer start and stop gently. At i = steps the factor is 1, so the last
    // move lands exactly on b, where the button is released.
    const double s = smoothstep(double(i) / steps);
    const QPoint p = a + QPoint(std::lround((b.x() - a.x()) * s), std::lround((b.y() - a.y()) * s));
    sendMouse(canvas, QEvent::MouseMove, p, Qt::LeftButton, Qt::LeftButton);
    clip.addFrame(window, 40, 15);
  }
  // The set of held buttons is empty on release, because it describes the state after the event.
  sendMouse(canvas, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
  if (releaseFrame) clip.addFrame(window, 400, 60);
}

// Looks up a step's id by its current position, giving an empty string for an index out of range.
// Ids are for calls that must keep hitting the same step after others have been inserted.
QString idAt(const ui::StepEditorWindow& editor, int index)
{
  const auto& steps = editor.document().steps;
  return index >= 0 && index < steps.size() ? steps.at(index).id : QString();
}

}  // namespace

// Records one of several guide clips, picked by clipName, each on a fresh guide of its own. A name
// that matches no branch gives a clip with just the opening frame.
void demoGuideEditor(const QString& outDir, const SettingsConfig& settings, const QString& clipName)
{
  // Declared first so it is destroyed last: the folder is deleted only after the clip and the
  // editor working in it are gone.
  QTemporaryDir temp;
  const QString folder = buildGuide(temp.path());
  const auto editor = openGuideEditor(folder, settings);
  if (!editor) return;
  ui::StepEditorWindow& e = *editor;
  QWidget* w = editor.get();
  Clip clip(outDir, clipName);
  clip.addFrame(w, 700, 150);
  // Imitates typing by setting longer and longer beginnings of text, with a frame for each. The
  // full text is reached only if its length minus one is a multiple of every: 27 characters at 2
  // per frame end at 27.
  const auto typeInto = [&](int index, const QString& text, int every, bool asDescription,
                            const QString& title) {
    for (int i = 1; i <= text.size(); i += every) {
      if (asDescription)
        e.setStepText(index, title, text.left(i));
      else
        e.setStepText(index, text.left(i), QString());
      clip.addFrame(w, 80, 40);
    }
  };
  if (clipName == QLatin1String("titles")) {
    e.selectStep(1);
    clip.addFrame(w, 500, 250);
    const QString title = QStringLiteral("Open the Notifications page");
    typeInto(1, title, 2, false, QString());
    typeInto(1, QStringLiteral("Find it in the left sidebar."), 3, true, title);
    clip.addFrame(w, 1200, 150);
  } else if (clipName == QLatin1String("reorder")) {
    e.selectStep(3);
    clip.addFrame(w, 500, 250);
    // Follows one step from the last place to the first, so each move starts at the index where
    // the previous one ended. Three undos then take the three moves back one by one.
    e.moveStep(3, 2);
    clip.addFrame(w, 600, 350);
    e.moveStep(2, 1);
    clip.addFrame(w, 600, 350);
    e.moveStep(1, 0);
    clip.addFrame(w, 900, 350);
    e.undo();
    clip.addFrame(w, 600, 350);
    e.undo();
    clip.addFrame(w, 600, 350);
    e.undo();
    clip.addFrame(w, 900, 350);
  } else if (clipName == QLatin1String("hide")) {
    // The id is fetched before a step is inserted further down. Indices may shift with that
    // insertion, while the id still names the hidden step when it is shown again at the end.
    const QString id = idAt(e, 2);
    e.selectStep(2);
    clip.addFrame(w, 500, 250);
    e.setStepHidden(id, true);
    clip.addFrame(w, 900, 350);
    e.insertStep(1, 0);
    clip.addFrame(w, 700, 350);
    e.setStepText(2, QStringLiteral("Heads up: this takes a minute to apply"), QString());
    clip.addFrame(w, 1000, 350);
    e.setStepHidden(id, false);
    clip.addFrame(w, 900, 350);
  } else if (clipName == QLatin1String("annotate")) {
    e.selectStep(2);
    clip.addFrame(w, 600, 250);
    ui::EditCanvas* canvas = e.canvas();
    canvas->setTool(ToolArrow);
    canvasDrag(canvas, clip, w, {700, 120}, {930, 215}, 16);
    canvas->setTool(ToolRect);
    // The points are in the step picture's coordinates: this box runs just outside the first
    // settings card, which spans 260 to 1140 across and 160 to 232 down.
    canvasDrag(canvas, clip, w, {255, 150}, {1145, 250}, 16);
    canvas->setTool(ToolMosaic);
    canvasDrag(canvas, clip, w, {560, 420}, {1130, 480}, 14);
    clip.addFrame(w, 1200, 150);
  } else if (clipName == QLatin1String("substeps")) {
    e.selectStep(1);
    clip.addFrame(w, 700, 250);
    e.setSubStep(idAt(e, 2), true);
    clip.addFrame(w, 900, 350);
    e.setSubStep(idAt(e, 3), true);
    clip.addFrame(w, 900, 350);
    e.insertStep(3, 1);
    clip.addFrame(w, 700, 350);
    const QString tip = QStringLiteral("Changes are saved automatically");
    typeInto(4, tip, 3, false, QString());
    e.setStepText(4, tip, QString());
    clip.addFrame(w, 1400, 150);
  } else if (clipName == QLatin1String("blurall")) {
    e.selectStep(1);
    clip.addFrame(w, 600, 250);
    ui::EditCanvas* canvas = e.canvas();
    canvas->setTool(ToolMosaic);
    // Covers the label area of the first card. The frame after the release is left out, so the
    // next one is taken once the tool has been put away.
    canvasDrag(canvas, clip, w, {290, 170}, {800, 228}, 14, false);
    canvas->setTool(ToolNone);
    clip.addFrame(w, 900, 250);
    e.applyMosaicToAllSteps();
    clip.addFrame(w, 900, 350);
    for (int index : {2, 3, 4}) {
      e.selectStep(index);
      clip.addFrame(w, 900, 250);
    }
  }
  e.saveNow();
  e.close();
}

// Plays six clicks on the desktop, each as a growing ring, while the step bar counts them, and
// ends by pausing and resuming the bar.
void demoStepBar(const QString& outDir, const SettingsConfig&)
{
  Clip clip(outDir, QStringLiteral("stepbar"));
  PageGeometry page;
  const double r = primaryRatio();
  const QImage desktop = renderDesktop(r, &page);
  ui::StepRecordBar bar;
  bar.setScopeText(QStringLiteral("Acme"));
  bar.setStepCount(0);
  bar.show();
  pumpEvents(250);
  QList<QPointF> points;
  for (const QPointF& p : {QPointF(1118, 28), QPointF(110, 190), QPointF(560, 160), QPointF(900, 330),
                           QPointF(980, 590), QPointF(110, 330)})
    points << page.map(p);
  // Composes one frame from a clean desktop copy. A negative t means no click, so at is then
  // ignored; from 0 to 1 the ring grows from radius 10 to 44 and fades from alpha 220 to 0. At t =
  // 0.5 it has radius 27 and alpha 110.
  const auto frame = [&](int durationMs, QPointF at, double t) {
    pumpEvents(40);
    QImage copy = desktop.copy();
    copy.setDevicePixelRatio(r);
    QPainter p(&copy);
    p.setRenderHint(QPainter::Antialiasing);
    if (t >= 0) {
      p.setPen(QPen(QColor(255, 59, 71, int(220 * (1 - t))), 3));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(at, 10 + 34 * t, 10 + 34 * t);
    }
    drawGrabAt(p, &bar, QPointF(640, 718));
    p.end();
    clip.addFrame(copy, durationMs);
  };
  frame(700, {}, -1);
  for (int i = 0; i < points.size(); ++i) {
    for (int k = 0; k <= 6; ++k) {
      frame(40, points.at(i), k / 6.0);
      // The count changes after the third ring frame has been taken, so the new number is first
      // seen in the fourth, shortly after the click began.
      if (k == 2) bar.setStepCount(i + 1);
    }
    frame(180, {}, -1);
  }
  bar.setPaused(true);
  frame(1000, {}, -1);
  bar.setPaused(false);
  frame(700, {}, -1);
  bar.close();
}

// ---- History ----

namespace {

// Keeps the temporary folder and the history stored in it together. Members are destroyed in
// reverse order, so the history goes before its folder is deleted; swapping the two would break
// that.
struct HistoryScene {
  QTemporaryDir folder;
  std::unique_ptr<CaptureHistory> history;
};

// Fills the scene with twelve made-up captures that give the history clips something to search,
// filter and select. It must run before those clips, since they use scene.history and open the
// same folder.
void buildHistory(HistoryScene& scene)
{
  scene.history = std::make_unique<CaptureHistory>(scene.folder.path());
  // A null tag means the capture has none. The rows are ordered from newest to oldest by daysBack,
  // and the uploaded ones are rows 0, 1 and 3.
  static const struct {
    const char* app;
    const char* title;
    const char* text;
    const char* tag;
    int daysBack;
    bool uploaded;
    int seed;
  } kRows[] = {
      {"Firefox", "Acme Dashboard", "Revenue $48,290 Active users 12,840 Recent orders", "work", 0, true, 0},
      {"Mail", "Invoice #2041", "Invoice 2041 Amount due $1,999.00 Due date Oct 30", "billing", 0, true, 3},
      {"Figma", "Onboarding flow", "Welcome screen Create your workspace Continue", "design", 0, false, 5},
      {"Slack", "Launch thread", "Launch checklist pricing page is live ship it", "work", 1, true, 2},
      {"Builder", "Build error", "error: cannot find type in scope build failed", "bug", 1, false, 4},
      {"Firefox", "Pricing page", "Pricing Starter $12 per month Team $39 per month", "design", 2, false, 1},
      {"Image Viewer", "Invoice #2038", "Invoice 2038 Amount due $299.00 Paid", "billing", 4, false, 6},
      {"Notes", "Meeting notes", "Roadmap Q4 onboarding pricing launch invoice export", nullptr, 6, false, 7},
      {"Firefox", "Customers list", "Customers Maya Lindqvist Tomás Herrera Aiko Tanaka", "work", 9, false, 8},
      {"Figma", "Icon set", "Icons 24px outline set export", "design", 20, false, 9},
      {"Terminal", "Deploy log", "Deployed to production success 14 files", "work", 33, false, 10},
      {"Firefox", "Webhooks docs", "Webhooks signing secret events retry", nullptr, 50, false, 11},
  };
  const QDateTime now = QDateTime::currentDateTime();
  for (int k = 0; k < 12; ++k) {
    const auto& row = kRows[k];
    HistoryRecord record;
    record.rect = QRectF(0, 0, 480, 300);
    record.sourceApp = QLatin1String(row.app);
    record.sourceTitle = QLatin1String(row.title);
    record.action = QStringLiteral("copy");
    if (row.tag) record.tags = QStringList{QLatin1String(row.tag)};
    // Marks rows 0, 5 and 10 as favourites, which gives the is:fav query something to find.
    record.favorite = k % 5 == 0;
    // One text holds an accented letter, which takes two bytes in UTF-8. Reading it as Latin-1, as
    // is done for the plain ASCII fields, would turn it into two wrong characters.
    record.ocrText = QString::fromUtf8(row.text);
    record.ocrState = QStringLiteral("done");
    if (row.uploaded) {
      record.cloudObjectId = QStringLiteral("o%1").arg(k);
      record.shareUrl = QStringLiteral("https://share.example.com/s/%1").arg(k);
      // The added milliseconds are five days, so the share links are still valid while the clips
      // are recorded.
      record.shareExpiresAt = QDateTime::currentMSecsSinceEpoch() + 432000000;
    }
    const QImage picture = renderDashboard(QSize(480, 300), row.seed, -1, record.sourceTitle);
    const HistoryRecord added = scene.history->addCapture(record, picture, picture);
    // Goes back by the row's days plus 15 minutes per row, so rows of the same day keep distinct
    // times in table order. Row 3 ends up one day and 45 minutes ago.
    const QDateTime created = now.addDays(-row.daysBack).addSecs(-900 * k);
    // The date is set through an update afterwards, using the id that addCapture returned, because
    // the id is known only once the record is stored.
    scene.history->update(added.id, [&](HistoryRecord& r) { r.createdAt = created; });
  }
}

// Returns the first line edit that is currently visible, or null if there is none. The window has
// to be shown first, since isVisible() is false for children of a hidden window.
QLineEdit* findSearchField(QWidget* window)
{
  for (QLineEdit* edit : window->findChildren<QLineEdit*>())
    if (edit->isVisible()) return edit;
  return nullptr;
}

// Gives the event loop n short turns, so that delayed work such as filtering and thumbnails can
// finish before a frame is taken.
void waitFrames(int n)
{
  for (int i = 0; i < n; ++i) pumpEvents(40);
}

// Shared frame for the history clips: opens a window on the scene's folder, lets it settle, runs
// body and closes it. The window receives just the folder path and is separate from scene.history.
// Body may return early, and the window is closed all the same.
void historyClip(const QString& outDir, const char* name, HistoryScene& scene, const ui::Theme& theme,
                 const std::function<void(ui::HistoryWindow&, Clip&)>& body)
{
  Clip clip(outDir, QLatin1String(name));
  ui::HistoryWindow window(scene.folder.path(), theme);
  window.resize(1180, 740);
  window.show();
  for (int i = 0; i < 20; ++i) pumpEvents(60);
  body(window, clip);
  window.close();
}

void demoHistorySearch(const QString& outDir, HistoryScene& scene, const ui::Theme& theme)
{
  historyClip(outDir, "history", scene, theme, [](ui::HistoryWindow& w, Clip& clip) {
    clip.addFrame(&w, 900, 100);
    QLineEdit* search = findSearchField(&w);
    if (!search) return;
    const QString word = QStringLiteral("invoice");
    for (int i = 1; i <= word.size(); ++i) {
      search->setText(word.left(i));
      waitFrames(6);
      // The beginnings of the word go by quickly at 160 ms each, and the complete word is held for
      // 1300 ms so the result can be read.
      clip.addFrame(&w, i == word.size() ? 1300 : 160, 120);
    }
    for (const char* query : {"#design", "is:fav"}) {
      search->setText(QLatin1String(query));
      waitFrames(8);
      clip.addFrame(&w, 1200, 150);
    }
    search->clear();
    waitFrames(8);
    clip.addFrame(&w, 700, 150);
  });
}

void demoHistoryLayouts(const QString& outDir, HistoryScene& scene, const ui::Theme& theme)
{
  historyClip(outDir, "layouts", scene, theme, [](ui::HistoryWindow& w, Clip& clip) {
    clip.addFrame(&w, 900, 100);
    for (int mode : {1, 2, 0}) {
      w.setLayoutMode(mode);
      waitFrames(12);
      clip.addFrame(&w, 1200, 150);
    }
  });
}

// Selects up to four records one after another, with a frame for each. The ids come from
// scene.history while the window selects them, which works because both use the same folder.
void demoHistoryBatch(const QString& outDir, HistoryScene& scene, const ui::Theme& theme)
{
  historyClip(outDir, "batch", scene, theme, [&](ui::HistoryWindow& w, Clip& clip) {
    clip.addFrame(&w, 800, 100);
    const QList<HistoryRecord> records = scene.history->records();
    QList<qint64> ids;
    for (int n = 0; n < 4 && n < records.size(); ++n) {
      ids << records.at(n).id;
      // Passes the whole list collected so far, so the selection grows from one record to four.
      w.selectIds(ids);
      waitFrames(5);
      clip.addFrame(&w, 420, 120);
    }
    clip.addFrame(&w, 1200, 100);
  });
}

void demoHistoryCloud(const QString& outDir, HistoryScene& scene, const ui::Theme& theme)
{
  historyClip(outDir, "cloud", scene, theme, [&](ui::HistoryWindow& w, Clip& clip) {
    QLineEdit* search = findSearchField(&w);
    if (!search) return;
    clip.addFrame(&w, 600, 100);
    search->setText(QStringLiteral("is:uploaded"));
    waitFrames(8);
    clip.addFrame(&w, 1200, 150);
    // Takes the first record that has a share link. The seeded store has three of them; with none,
    // the id would stay 0.
    qint64 id = 0;
    for (const HistoryRecord& r : scene.history->records())
      if (!r.shareUrl.isEmpty()) {
        id = r.id;
        break;
      }
    // The filter is removed before the viewer opens, so the viewer is not started from a narrowed
    // list.
    search->clear();
    w.openViewer(id);
    for (int i = 0; i < 20; ++i) pumpEvents(50);
    clip.addFrame(&w, 2200, 200);
  });
}

}  // namespace

}  // namespace dravik::probes::showcase

namespace dravik::probes {

// Entry point for recording the clips. It returns 2 when no output folder is given and otherwise
// 0, which says the run reached its end and not that each clip was made: a video or guide that
// fails to open is passed over.
int renderDemoFrames(const QStringList& args)
{
  using namespace showcase;
  const QString outDir = optionValue(args, QStringLiteral("--render-demo-frames"));
  if (outDir.isEmpty()) {
    demoOut() << "用法: --render-demo-frames <out-dir> [dark] [--lang en] [--only a,b,c]\n";
    demoOut().flush();
    return 2;
  }
  QDir().mkpath(outDir);
  // Lives until the function returns and is applied before the first clip builds a window, so
  // their texts are created in the chosen language.
  TranslationManager translations;
  const int langAt = args.indexOf(QStringLiteral("--lang"));
  if (langAt >= 0 && langAt + 1 < args.size()) translations.apply(args.at(langAt + 1));
  SettingsConfig settings = SettingsConfig::defaults();
  if (args.contains(QStringLiteral("dark"))) settings.theme = QStringLiteral("dark");
  QStringList only;
  const int onlyAt = args.indexOf(QStringLiteral("--only"));
  if (onlyAt >= 0 && onlyAt + 1 < args.size()) only = args.at(onlyAt + 1).split(QLatin1Char(','));
  // Decides whether a clip runs. Without --only, or when --only is the last argument and has no
  // value, each clip is wanted. With "--only zoom,hide" just those two keys pass; names must match
  // exactly, as the list is split at commas without trimming.
  const auto wanted = [&](const char* key) { return onlyAt < 0 || onlyAt + 1 >= args.size() || only.contains(QLatin1String(key)); };
  const ui::Theme theme = ui::themeFromSetting(settings.theme);

  using Plain = void (*)(const QString&, const SettingsConfig&);
  static const std::pair<const char*, Plain> kFirst[] = {
      {"capture", demoCapture},       {"select", demoSelect},       {"shapes", demoShapes},
      {"arrows", demoArrows},         {"pen", demoPen},             {"text", demoText},
      {"numbers", demoNumbers},       {"mosaic", demoMosaic},       {"spotlight", demoSpotlight},
      {"magnifier", demoMagnifier},   {"smarterase", demoSmartErase}, {"eraser", demoEraser},
      {"watermark", demoWatermark},   {"ocr", demoOcr},             {"pin", demoPin},
      {"background", demoBackground}, {"crop", demoCrop},           {"stitch", demoStitch},
      {"record", demoRecord},
  };
  for (const auto& [key, clip] : kFirst)
    if (wanted(key)) clip(outDir, settings);

  using VideoClip = void (*)(const QString&, const DemoVideo&, const SettingsConfig&);
  static const std::pair<const char*, VideoClip> kVideo[] = {
      {"zoom", demoZoom}, {"cursor", demoCursor}, {"keys", demoKeys}, {"trim", demoTrim}, {"look", demoLook}};
  // The demo video is made just when at least one video clip is wanted, and once for all of them,
  // so "--only crop" does not pay for it.
  if (std::any_of(std::begin(kVideo), std::end(kVideo), [&](const auto& row) { return wanted(row.first); })) {
    DemoVideo video;
    makeDemoVideo(video);
    // If the video could not be made, the video clips are skipped and the run goes on with the
    // remaining groups.
    if (video.ok)
      for (const auto& [key, clip] : kVideo)
        if (wanted(key)) clip(outDir, video, settings);
  }

  if (wanted("stepbar")) demoStepBar(outDir, settings);
  for (const char* key : {"titles", "reorder", "hide", "annotate", "substeps", "blurall"})
    if (wanted(key)) demoGuideEditor(outDir, settings, QLatin1String(key));

  using HistoryClip = void (*)(const QString&, HistoryScene&, const ui::Theme&);
  static const std::pair<const char*, HistoryClip> kHistory[] = {{"history", demoHistorySearch},
                                                                 {"layouts", demoHistoryLayouts},
                                                                 {"batch", demoHistoryBatch},
                                                                 {"cloud", demoHistoryCloud}};
  // One store serves all wanted history clips, so a change made by one would be seen by the next.
  // Leaving this block destroys the scene and deletes its folder.
  if (std::any_of(std::begin(kHistory), std::end(kHistory), [&](const auto& row) { return wanted(row.first); })) {
    HistoryScene scene;
    buildHistory(scene);
    for (const auto& [key, clip] : kHistory)
      if (wanted(key)) clip(outDir, scene, theme);
  }

  demoOut() << "demo frames done: " << outDir << '\n';
  demoOut().flush();
  return 0;
}

}  // namespace dravik::probes

/*
 * Synthesises a short screen recording with matching input events, opens it in the video edit
 * window and saves pictures of that window in several states. renderVideoPreview drives the run:
 * it encodes the painted frames to a temporary MP4, loads that together with the demo tracks,
 * applies a few edits and then grabs one section after another. Frames and tracks share a 960 by
 * 600 coordinate space and a length of about eight seconds, so sizes and times have to change
 * together. The clip must be finished before the window loads it.
 */
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "app/probes/probesupport.h"
#include "core/settingsconfig.h"
#include "core/translationmanager.h"
#include "core/videowriteroptions.h"
#include "platform/factories.h"
#include "platform/ivideowriter.h"
#include "record/base/inputtracks.h"
#include "videomodel/videoproject.h"
#include "video/videoeditwindow.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace dravik::probes {

namespace {

void paintRecordingFrame(QImage& frame, int i)
{
  frame.fill(QColor(246, 247, 250));
  QPainter p(&frame);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRect(0, 0, 960, 40), QColor(58, 62, 78));
  QFont font = p.font();
  font.setPixelSize(15);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(16, 0, 400, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Dravik — 演示录屏"));
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 3; ++k) {
    // The hue moves one degree per frame: card 1 at frame 120 gets (45 + 120 + 210) % 360 = 15.
    p.setBrush(QColor::fromHsv((45 * k + i + 210) % 360, 110, 238));
    p.drawRoundedRect(QRectF(36 + 300 * k, 80, 270, 190), 16, 16);
  }
  p.setBrush(QColor(210, 215, 228));
  // Bar widths step every 12 frames through 520, 610 and 700, so bar 1 at frame 24 is back at 520.
  for (int j = 0; j < 5; ++j)
    p.drawRoundedRect(QRectF(36, 310 + 46 * j, 520 + 90 * ((j + i / 12) % 3), 18), 9, 9);
}

record::InputTracks demoTracks()
{
  record::InputTracks tracks;
  tracks.hasInput = true;
  tracks.rw = 960;
  tracks.rh = 600;
  // One move every 100 ms up to 7900 ms; x swings between 120 and 760 and y between 140 and 460,
  // which stays inside the frame.
  for (int n = 0; n < 80; ++n)
    tracks.mouse.append({100.0 * n, QStringLiteral("m"), 120 + 640 * (0.5 - 0.5 * std::cos(0.12 * n)),
                         140 + 320 * (0.5 - 0.5 * std::sin(0.09 * n)), 0, 0, QString()});
  for (double t : {1500.0, 3200.0, 5200.0}) {
    tracks.mouse.append({t, QStringLiteral("cd"), 300 + t / 30, 200, 1, 0, QString()});
    tracks.mouse.append({t + 90, QStringLiteral("cu"), 300 + t / 30, 200, 1, 0, QString()});
  }
  // The clicks were appended after all the moves, so time order has to be restored. A move and a
  // press both fall on 1500 ms; the stable sort keeps the move first.
  std::stable_sort(tracks.mouse.begin(), tracks.mouse.end(),
                   [](const record::InputTrackEvent& a, const record::InputTrackEvent& b) {
                     return a.time < b.time;
                   });
  const QString names[] = {QStringLiteral("Ctrl"), QStringLiteral("Shift"), QStringLiteral("S"),
                           QStringLiteral("Return")};
  for (int n = 0; n < 4; ++n)
    tracks.keys.append({2000.0 + 400 * n, QStringLiteral("kd"), 0, 0, 0, 8 + n, names[n]});
  return tracks;
}

}  // namespace

int renderVideoPreview(const QStringList& args)
{
  QTextStream& out = probeOut();
  const QString folder = optionValue(args, QStringLiteral("--render-video-preview"));
  if (folder.isEmpty()) return printUsage(QStringLiteral("--render-video-preview <out-dir> [--theme dark]"));
  QDir().mkpath(folder);
  TranslationManager translations;
  const QString lang = optionValue(args, QStringLiteral("--lang"));
  if (!lang.isEmpty()) translations.apply(lang);
  // Declared before the window and so destroyed after it, which keeps the clip on disk for as long
  // as the window exists.
  QTemporaryDir temp;
  const QString video = temp.filePath(QStringLiteral("v.mp4"));
  {
    const auto writer = platform::createVideoWriter();
    platform::VideoWriterOptions options;
    options.path = video;
    options.size = QSize(960, 600);
    options.fps = 30.0;
    if (!writer->open(options, nullptr)) {
      out << "无法创建视频写入器\n";
      out.flush();
      return 1;
    }
    QImage frame(960, 600, QImage::Format_RGB32);
    for (int i = 0; i < 240; ++i) {
      paintRecordingFrame(frame, i);
      // Timestamps here are in seconds, whereas the tracks and seekTo count milliseconds.
      writer->writeFrame(frame, i / 30.0);
    }
    if (!writer->finish(nullptr)) {
      out << "视频写入失败\n";
      out.flush();
      return 1;
    }
  }
  SettingsConfig settings = SettingsConfig::defaults();
  // The bare word switches the theme wherever it stands in the arguments.
  if (args.contains(QStringLiteral("dark"))) settings.theme = QStringLiteral("dark");
  ui::VideoEditWindow window(settings);
  window.resize(1280, 800);
  if (!window.loadVideo(video, demoTracks(), QString(), QString())) {
    out << "编辑页打开视频失败\n";
    out.flush();
    return 1;
  }
  const QDir dir(folder);
  const auto shot = [&](const QString& name) {
    waitMs(250);
    const QString path = dir.filePath(name);
    printSaved(window.grab().save(path), path);
  };
  window.show();
  waitMs(400);
  window.seekTo(2600);
  edit::BackgroundSettings& bg = window.project().bg;
  bg.type = edit::BackgroundType::Color;
  bg.color = QStringLiteral("#E8ECFF");
  bg.padding = 30;
  // The background was changed directly through a reference into the project, so the window has to
  // be told.
  window.onEditsChanged(true);
  window.addZoomSegment(3000);
  window.seekTo(5600);
  window.splitAtPlayhead();
  // Back to the time of the second demo click and the last demo key.
  window.seekTo(3200);
  window.showSection(0);
  shot(QStringLiteral("video-1-background.png"));
  window.showSection(1);
  shot(QStringLiteral("video-2-mouse.png"));
  window.showSection(2);
  shot(QStringLiteral("video-3-keys.png"));
  window.showSection(3);
  window.selectZoomSegment(0);
  shot(QStringLiteral("video-4-zoom.png"));
  // This last picture is optional: without the button the run still succeeds.
  if (auto* collapse = window.findChild<QToolButton*>(QStringLiteral("videoSideCollapse"))) {
    collapse->click();
    shot(QStringLiteral("video-5-collapsed.png"));
    if (auto* toggle = window.findChild<QToolButton*>(QStringLiteral("videoPanelToggle"))) {
      toggle->click();
      waitMs(150);
    }
  }
  out.flush();
  return 0;
}

}  // namespace dravik::probes

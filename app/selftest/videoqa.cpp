// The video editor on a synthetic six-second video with a synthetic pointer track: playback,
// splits (one refused), deleting a segment, playback across the cut, undo and redo, zoom
// segments, clipped texts of every side panel in two languages, MP4 and GIF export.
#include "app/selftest/clippedtexts.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "app/selftest/qaroutines.h"
#include "core/settingsconfig.h"
#include "core/translationmanager.h"
#include "core/videowriteroptions.h"
#include "platform/factories.h"
#include "platform/ivideoreader.h"
#include "platform/ivideowriter.h"
#include "record/base/inputtracks.h"
#include "record/base/segments.h"
#include "video/videoeditwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>

namespace dravik::selftest {
namespace {

// Empty when the video was written, else the label of the step that failed.
QString writeTestVideo(const QString& path)
{
  std::unique_ptr<platform::IVideoWriter> writer = platform::createVideoWriter();
  platform::VideoWriterOptions options;
  options.path = path;
  options.size = QSize(640, 400);
  options.fps = 30.0;
  if (!writer || !writer->open(options, nullptr)) return QStringLiteral("创建视频写入器");
  QFont font;
  font.setPixelSize(28);
  // 180 frames at 30 per second make the six seconds the later checks count on. Frame i is stamped
  // i / 30 seconds, so frame 60 sits at 2.00 s and the last one at about 5.97 s.
  for (int i = 0; i < 180; ++i) {
    QImage frame(640, 400, QImage::Format_RGB32);
    // The hue moves by 2 degrees per frame, from 0 to 358, so no two frames share a background and
    // a grab shows by colour and text which frame it holds.
    frame.fill(QColor::fromHsv((2 * i) % 360, 60, 245, 255));
    QPainter p(&frame);
    p.setPen(Qt::black);
    p.setFont(font);
    p.drawText(QRect(20, 20, 600, 60), Qt::AlignLeft,
               QStringLiteral("frame %1  t=%2s").arg(i).arg(i / 30.0, 0, 'f', 2));
    // Painting must end before the image is handed to the writer.
    p.end();
    writer->writeFrame(frame, i / 30.0);
  }
  // The file counts as written only when finish succeeds; frames alone are not enough.
  return writer->finish(nullptr) ? QString() : QStringLiteral("写出测试视频");
}

// Builds the pointer track for the same 640x400 picture and the same six seconds: 60 moves, one
// each 100 ms from 0 to 5900, on a curve between x 100 and 500 and y 100 and 300, plus three
// clicks.
record::InputTracks testTrack()
{
  record::InputTracks tracks;
  tracks.hasInput = true;
  tracks.rw = 640;
  tracks.rh = 400;
  for (int i = 0; i < 60; ++i) {
    record::InputTrackEvent e;
    e.time = 100.0 * i;
    e.code = QStringLiteral("m");
    e.x = 100 + 400 * (0.5 - 0.5 * std::cos(0.15 * i));
    e.y = 100 + 200 * (0.5 - 0.5 * std::sin(0.1 * i));
    tracks.mouse << e;
  }
  // Each click is a press and a release 80 ms later at the same spot. The x value follows from the
  // time: 1000 ms gives 250, 2500 gives 325 and 4200 gives 410.
  for (double t : {1000.0, 2500.0, 4200.0}) {
    record::InputTrackEvent down;
    down.time = t;
    down.code = QStringLiteral("cd");
    down.x = 200 + t / 20;
    down.y = 180;
    down.button = 1;
    record::InputTrackEvent up = down;
    up.time = t + 80;
    up.code = QStringLiteral("cu");
    tracks.mouse << down << up;
  }
  // The clicks were appended after the moves, so the list has to be put in time order. Each press
  // falls on the time of a move, at 1000 ms for example; the stable sort keeps the move in front
  // of the press.
  std::stable_sort(tracks.mouse.begin(), tracks.mouse.end(),
                   [](const record::InputTrackEvent& a, const record::InputTrackEvent& b) {
                     return a.time < b.time;
                   });
  return tracks;
}

}  // namespace

// Goes through one editing session in a fixed order. Later checks build on the cuts, the deletion
// and the undo steps made before them, so a step added in between can shift the expected numbers.
int runQaVideo(const FlowContext& ctx)
{
  CheckLog log(*ctx.out);
  QDir().mkpath(ctx.dir);
  // The first start's welcome window would stand over the editor in the grab.
  closeWelcome(ctx.app);
  QTemporaryDir temp;
  const QString videoPath = temp.path() + QStringLiteral("/v.mp4");
  const QString writeFailure = writeTestVideo(videoPath);
  if (!writeFailure.isEmpty()) return log.abort(writeFailure);

  // Uses the default settings and not the user's, so the result does not depend on the machine's
  // configuration.
  const SettingsConfig config = SettingsConfig::defaults();
  auto editor = std::make_unique<ui::VideoEditWindow>(config);
  ui::VideoEditWindow* E = editor.get();
  E->resize(1280, 800);
  const auto kept = [E] { return segments::keptDuration(E->keptSegments()); };
  const auto count = [E] { return int(E->keptSegments().size()); };
  // Sends the key straight to the editor window, so the test does not need the keyboard focus, and
  // then waits for the window to react.
  const auto sendKey = [E](int key, Qt::KeyboardModifiers mods) {
    QKeyEvent event(QEvent::KeyPress, key, mods, QString(), false, 1);
    QCoreApplication::sendEvent(E, &event);
    waitMs(120);
  };

  log.check(QStringLiteral("打开测试视频"), E->loadVideo(videoPath, testTrack(), QString(), QString()));
  E->show();
  waitMs(800);
  log.check(QStringLiteral("时长 ≈ 6s"), std::abs(E->durationMs() - 6000) < 400, num(E->durationMs()));

  E->seekTo(500.0);
  waitMs(200);
  sendKey(Qt::Key_Space, Qt::NoModifier);
  log.check(QStringLiteral("空格开始播放"), E->isPlaying());
  waitMs(700);
  // Playback started at 500 and ran for about 700 ms, but only 200 ms of progress is asked for,
  // which leaves room for a slow start.
  log.check(QStringLiteral("播放期间播放头前进"), E->playhead() > 700, num(E->playhead()));
  sendKey(Qt::Key_Space, Qt::NoModifier);
  log.check(QStringLiteral("再按空格暂停"), !E->isPlaying());

  E->seekTo(2000.0);
  waitMs(150);
  // An empty string means that the cut was made; any other text is a refusal.
  log.check(QStringLiteral("在 2s 处分割"), E->splitAtPlayhead().isEmpty());
  E->seekTo(4000.0);
  waitMs(150);
  log.check(QStringLiteral("在 4s 处分割"), E->splitAtPlayhead().isEmpty());
  log.check(QStringLiteral("现在是 3 段"), count() == 3, QString::number(count()));
  // The playhead is still at 4 s, right on the cut just made, so another one there must be
  // refused.
  log.check(QStringLiteral("分割过近被拒（再在 4s 附近分割）"), !E->splitAtPlayhead().isEmpty());

  E->selectVideoSegment(1);
  const double before = kept();
  log.check(QStringLiteral("删除中间段"), E->deleteSegment(1));
  // The middle part runs from 2 s to 4 s, so about 2000 ms should go; asking for more than 1000
  // allows for cuts that land on nearby frames.
  log.check(QStringLiteral("删除后保留时长变短"), kept() < before - 1000,
            QStringLiteral("%1 -> %2").arg(num(before), num(kept())));

  // Starts 200 ms before the gap and plays for 1200 ms. Without the jump the playhead would end
  // near 3000, inside the removed 2000 to 4000.
  E->seekTo(1800.0);
  waitMs(150);
  sendKey(Qt::Key_Space, Qt::NoModifier);
  waitMs(1200);
  sendKey(Qt::Key_Space, Qt::NoModifier);
  log.check(QStringLiteral("播放遇到被删区间会跳过（播放头不停在缺口里）"),
            !segments::isInGap(E->keptSegments(), E->playhead()),
            QStringLiteral("playhead=%1").arg(num(E->playhead())));

  sendKey(Qt::Key_Z, Qt::ControlModifier);
  log.check(QStringLiteral("Ctrl+Z 撤销删除"), count() == 3 && std::abs(kept() - before) < 5,
            QStringLiteral("%1 segs kept=%2").arg(count()).arg(num(kept())));
  // One undo has brought the deleted part back; these two take away the two cuts, and the whole
  // video is one segment again.
  sendKey(Qt::Key_Z, Qt::ControlModifier);
  sendKey(Qt::Key_Z, Qt::ControlModifier);
  log.check(QStringLiteral("再撤销两次回到 1 段"), count() == 1, QString::number(count()));
  sendKey(Qt::Key_Z, Qt::ControlModifier);
  log.check(QStringLiteral("撤销到底不再变化"), count() == 1);
  // Three redos are enough for two cuts and one deletion. The other three must change nothing, and
  // two segments remain.
  for (int i = 0; i < 6; ++i) sendKey(Qt::Key_Y, Qt::ControlModifier);
  log.check(QStringLiteral("重做回删除后的状态"), count() == 2, QString::number(count()));

  const int zooms = E->analyzeZoom();
  // The track holds three clicks: the analysis must find something to zoom to.
  log.check(QStringLiteral("自动分析缩放段"), zooms >= 1, QStringLiteral("%1 段").arg(zooms));
  // Adds, selects, focuses and deletes a zoom segment, then undoes the last step. Only the
  // window's survival is checked, not the number of segments.
  E->addZoomSegment(1000.0);
  E->selectZoomSegment(0);
  E->setZoomFocus(true);
  E->deleteZoomSegment();
  E->undo();
  waitMs(200);
  log.check(QStringLiteral("缩放段增删撤销后窗口正常"), E->isVisible());

  for (const QString& lang : {QStringLiteral("zh"), QStringLiteral("en")}) {
    TranslationManager translations;
    translations.apply(lang);
    waitMs(200);
    // Five panels in two languages give ten checks and ten pictures. The wait lets a panel settle
    // before its texts are measured.
    for (int section = 0; section <= 4; ++section) {
      E->showSection(section);
      waitMs(200);
      const QStringList found = findClippedTexts(E);
      log.check(QStringLiteral("视频页面板 %1 [%2] 无被裁文字").arg(section).arg(lang), found.isEmpty(),
                found.join(QStringLiteral("; ")));
      log.grabWindow(E, ctx.dir, QStringLiteral("video-%1-section-%2.png").arg(lang).arg(section));
    }
  }
  {
    TranslationManager restore;
    restore.apply(QStringLiteral("zh"));
  }

  const QString mp4 = temp.path() + QStringLiteral("/out.mp4");
  QString error;
  const bool ok = E->exportToFile(mp4, false, &error);
  log.check(QStringLiteral("导出 mp4"), ok && QFileInfo(mp4).size() > 2000, error);
  if (ok) {
    std::unique_ptr<platform::IVideoReader> reader = platform::openVideoReader(mp4);
    // The reader gives seconds, the editor milliseconds. A file that can't be opened counts as 0
    // and fails, since about 4000 ms were kept.
    const double exported = reader ? reader->info().duration * 1000.0 : 0.0;
    log.check(QStringLiteral("导出时长 ≈ 保留时长"), std::abs(exported - kept()) < 400,
              QStringLiteral("%1 vs %2").arg(num(exported), num(kept())));
    // The exports are copied to the output folder because the temporary one is deleted when this
    // function ends.
    QFile::copy(mp4, QDir(ctx.dir).filePath(QStringLiteral("exported.mp4")));
  }
  const QString gif = temp.path() + QStringLiteral("/out.gif");
  const bool gifOk = E->exportToFile(gif, true, &error);
  log.check(QStringLiteral("导出 GIF"), gifOk && QFileInfo(gif).size() > 1000, error);
  if (gifOk) QFile::copy(gif, QDir(ctx.dir).filePath(QStringLiteral("exported.gif")));

  log.grabWindow(E, ctx.dir, QStringLiteral("video-editor.png"));
  E->close();
  waitMs(300);
  return log.finish(QStringLiteral("QA VIDEO PASS"), QStringLiteral("QA VIDEO FAIL"));
}

}  // namespace dravik::selftest

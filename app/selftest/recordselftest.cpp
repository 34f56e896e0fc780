// One region recording driven through the real interface: selection, the record tool, a start
// tile of the record panel, pause and resume, stop and its confirmation, then the product of the
// chosen mode (MP4 or GIF through the save-path provider, the session folder and the video
// editor, or the real save dialog, cancelled).
#include "annotation/tooltype.h"
#include "app/appcontroller.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "app/selftest/qaroutines.h"
#include "capture/overlay/captureoverlay.h"
#include "platform/factories.h"
#include "platform/ivideoreader.h"
#include "platform/testinput.h"
#include "record/recordcontroller.h"
#include "record/recordpanel.h"
#include "record/recordtoolbar.h"
#include "record/regionmarker.h"
#include "toolbars/toolbarwidget.h"
#include "video/videocanvas.h"
#include "video/videoeditwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

namespace dravik::selftest {
namespace {

// The save-dialog watch and the session it looks at; a plain function reads both.
SavePanelWatch g_watch;

// Called by the save-dialog watch with an untyped pointer, which must be the address of a QPointer
// to the session. True only when the marker and the toolbar both exist and are both hidden; a
// session that has ended gives false.
bool recordingUiHidden(void* context)
{
  const auto* session = static_cast<QPointer<RecordController>*>(context);
  if (!session || !*session) return false;
  RecordController* rc = *session;
  if (!rc->regionMarker() || rc->regionMarker()->isVisible()) return false;
  if (!rc->toolbar()) return false;
  return !rc->toolbar()->isVisible();
}

// Native press and release at a point of a window.
void clickAt(QWindow* window, QPointF p)
{
  testinput::postMouseEvent(window, 1, p);
  waitMs(40);
  testinput::postMouseEvent(window, 3, p);
  waitMs(150);
}

// The flow records for about 2.7 s outside its pause: 12 pointer steps of 120 ms, 700 ms after
// them and 600 ms after resuming. The limits leave room for slow starts and stops.
bool durationPlausible(double seconds)
{
  return seconds > 1.5 && seconds < 6.0;
}

// The prefix brings its own trailing space. Sound is mentioned only on request, as the raw session
// video is traced without it.
QString videoLine(const char* prefix, const platform::VideoInfo& info, bool withAudio)
{
  QString line = QStringLiteral("%1size=%2x%3 dur=%4")
                     .arg(QLatin1String(prefix))
                     .arg(info.size.width())
                     .arg(info.size.height())
                     .arg(info.duration);
  if (withAudio) line += QStringLiteral(" audio=%1").arg(info.hasAudio ? 1 : 0);
  return line;
}

// Checks what the edit mode leaves on disk, before the editor itself is tested. A missing folder
// or an unreadable video ends the checks early, since the later ones need them.
void checkSessionFolder(CheckLog& log, const QString& dir)
{
  const QDir records(QDir(dir).filePath(QStringLiteral("records")));
  const QStringList names =
      records.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
  log.check(QStringLiteral("生成了录制目录"), !names.isEmpty());
  if (names.isEmpty()) return;
  // The listing is unsorted, so this is the session for certain only when the records folder holds
  // just one.
  const QString session = records.filePath(names.first());
  log.check(QStringLiteral("video.mp4 存在"), QFileInfo::exists(session + QStringLiteral("/video.mp4")));
  log.check(QStringLiteral("recording.dravik 存在"),
            QFileInfo::exists(session + QStringLiteral("/recording.dravik")));
  QFile mouse(session + QStringLiteral("/mouse.json"));
  // A file that cannot be opened counts as empty and traces 0 lines; no check depends on it.
  const QByteArray mouseBytes = mouse.open(QIODevice::ReadOnly) ? mouse.readAll() : QByteArray();
  log.trace(QStringLiteral("mouse.json 行数=%1").arg(mouseBytes.count('\n')));
  QString error;
  std::unique_ptr<platform::IVideoReader> reader =
      platform::openVideoReader(session + QStringLiteral("/video.mp4"), &error);
  if (!reader) {
    log.check(QStringLiteral("成片可读"), false, error);
    return;
  }
  const platform::VideoInfo info = reader->info();
  log.trace(videoLine("video ", info, false));
  log.check(QStringLiteral("成片时长合理（含一次暂停）"), durationPlausible(info.duration));
  // The middle of the clip, 1.5 s into one of 3 s, keeps clear of both ends. The picture is saved
  // for looking at, and the check asks only that there is one.
  const QImage frame = reader->frameAt(info.duration * 0.5, QSize());
  frame.save(QDir(dir).filePath(QStringLiteral("frame.png")));
  log.check(QStringLiteral("抽到画面"), !frame.isNull());
}

// Handles the modes that end in a single file. A GIF is read back as a Qt image, so only its first
// picture is tested; an MP4 goes through the video reader and has its duration checked as well.
void checkSavedProduct(CheckLog& log, const QString& dir, const QString& ext)
{
  const QString path = QDir(dir).filePath(QStringLiteral("saved.") + ext);
  if (!log.check(QStringLiteral("成品已保存"), QFileInfo::exists(path), path)) return;
  log.trace(QStringLiteral("size=%1").arg(QFileInfo(path).size()));
  if (ext == QLatin1String("gif")) {
    const QImage gif(path);
    log.check(QStringLiteral("GIF 可被 Qt 读回"), !gif.isNull(),
              QStringLiteral("%1x%2").arg(gif.width()).arg(gif.height()));
    gif.save(QDir(dir).filePath(QStringLiteral("frame.png")));
    return;
  }
  QString error;
  std::unique_ptr<platform::IVideoReader> reader = platform::openVideoReader(path, &error);
  if (!reader) {
    log.check(QStringLiteral("成片可读"), false, error);
    return;
  }
  const platform::VideoInfo info = reader->info();
  log.trace(videoLine("video ", info, true));
  log.check(QStringLiteral("成片时长合理（含一次暂停）"), durationPlausible(info.duration));
  reader->frameAt(info.duration * 0.5, QSize()).save(QDir(dir).filePath(QStringLiteral("frame.png")));
}

// Walks the editor in the order a user would: open, play, style, add a zoom, export. The export
// comes last so that the written file is made from the changed project. If the window never shows,
// the rest is skipped.
void checkEditor(CheckLog& log, AppController* app, const QString& dir)
{
  // May still be null here; the wait below asks for the window again on each try.
  ui::VideoEditWindow* editor = app->videoWindow();
  // The editor opens once the session folder is packed; give it that time.
  waitUntil([&] { return (editor = app->videoWindow()) && editor->isVisible(); }, 5000);
  if (!log.check(QStringLiteral("视频编辑页已打开"), editor && editor->isVisible())) return;
  waitMs(900);
  log.check(QStringLiteral("拿到时长"), editor->durationMs() > 1500,
            QStringLiteral("%1ms").arg(num(editor->durationMs())));
  const QImage preview = editor->canvas()->renderScaled(1.0);
  log.check(QStringLiteral("预览有画面"), !preview.isNull());
  editor->canvas()->renderScaled(1.0).save(QDir(dir).filePath(QStringLiteral("editor-frame.png")));
  editor->grab(QRect(QPoint(0, 0), QSize(-1, -1)))
      .save(QDir(dir).filePath(QStringLiteral("editor-window.png")));

  // Starting from zero makes the playhead a measure of playing alone. After 900 ms it must have
  // passed 300 ms, which allows for a slow start.
  editor->seekTo(0.0);
  editor->togglePlay();
  waitMs(900);
  log.check(QStringLiteral("播放中播放头前进"), editor->isPlaying() && editor->playhead() > 300,
            QStringLiteral("%1ms").arg(num(editor->playhead())));
  // Playback stops before the project is changed.
  editor->togglePlay();

  // A reference into the editor's own project, so the assignments below change what the preview
  // and the export draw.
  edit::BackgroundSettings& bg = editor->project().bg;
  bg.type = edit::BackgroundType::Color;
  bg.color = QStringLiteral("#2A2A33");
  bg.cornerRadius = 20.0;
  bg.shadowSize = 30.0;
  bg.padding = 36.0;
  // A recording with clicks opens with zoom segments found in them; one more must come.
  const qsizetype zoomsBefore = editor->project().zoom.segments.size();
  // Half the duration is inside the clip whatever its length.
  editor->addZoomSegment(editor->durationMs() * 0.5);
  const qsizetype zoomsAfter = editor->project().zoom.segments.size();
  log.check(QStringLiteral("手动添加缩放段"), zoomsAfter == zoomsBefore + 1,
            QStringLiteral("%1 -> %2").arg(zoomsBefore).arg(zoomsAfter));
  waitMs(300);
  editor->canvas()->renderScaled(1.0).save(QDir(dir).filePath(QStringLiteral("editor-styled.png")));

  const QString exported = QDir(dir).filePath(QStringLiteral("exported.mp4"));
  QString error;
  const bool ok = editor->exportToFile(exported, false, &error);
  log.check(QStringLiteral("导出 mp4"), ok, error);
  if (ok) {
    // Opening the file afresh tests what was written to disk, not what the editor holds in memory.
    std::unique_ptr<platform::IVideoReader> reader = platform::openVideoReader(exported);
    log.check(QStringLiteral("导出成片可读"), reader != nullptr);
    if (reader) {
      const platform::VideoInfo info = reader->info();
      log.trace(videoLine("exported ", info, true));
      reader->frameAt(info.duration * 0.5, QSize())
          .save(QDir(dir).filePath(QStringLiteral("exported-frame.png")));
    }
  }
  // Reached after a failed export too, so the editor does not stay open behind the flow.
  editor->close();
}

}  // namespace

// Drives one recording from selection to product. The mode picks the start tile and the final
// checks: "gif", "edit" and "dialog" are told apart, and any other value is a quick recording to
// MP4. Where a failed step leaves nothing to go on with, the flow returns 1 at once; other
// failures are logged and it carries on.
int runRecordSelfTest(const FlowContext& ctx)
{
  CheckLog log(*ctx.out);
  if (!injectionAllowed(log)) return 1;
  AppController* app = ctx.app;
  const QString mode = ctx.recordMode;
  // Made up front because saving the pictures below does not create folders.
  QDir().mkpath(ctx.dir);

  app->startCapture();
  const auto overlaysOpen = [app] { return !app->captureOverlays().isEmpty(); };
  if (!log.check(QStringLiteral("截图后出现覆盖层"), waitUntil(overlaysOpen, 5000))) return 1;
  waitMs(400);

  // Not null here, as the wait above has just seen an overlay.
  ui::CaptureOverlay* overlay = primaryOverlay(app);
  QWindow* window = overlay->windowHandle();
  const double W = overlay->width(), H = overlay->height();

  // From 20 to 60 percent of the overlay both ways. At 1920x1080 that is 768x432 from 384,216,
  // which leaves free space on all sides.
  const QRectF r(0.2 * W, 0.2 * H, 0.4 * W, 0.4 * H);
  nativeDrag(window, r.topLeft(), r.bottomRight(), 8, 20, 60, 250);
  log.check(QStringLiteral("选区已建立"), overlay->selection().width() > 0 && overlay->selection().height() > 0);

  QToolButton* recordTool = nullptr;
  if (overlay->toolbar())
    for (QToolButton* b : overlay->toolbar()->findChildren<QToolButton*>()) {
      // Buttons are recognised by their tool number and not by their text, so the language does
      // not matter. The validity test is needed because a missing property would convert to 0.
      const QVariant v = b->property("dravikTool");
      if (v.isValid() && v.toInt() == ToolRecord) recordTool = b;
    }
  if (!log.check(QStringLiteral("找到「录制」按钮"), recordTool != nullptr)) return 1;
  // The click is sent to the overlay's native window, so the button's centre has to be mapped into
  // the overlay's coordinates first.
  clickAt(window, recordTool->mapTo(overlay, QRectF(recordTool->rect()).center().toPoint()));
  waitMs(200);

  ui::RecordPanel* panel = overlay->recordPanel();
  log.check(QStringLiteral("进入录屏面板"), overlay->recordSelecting() && panel && panel->isVisible());
  log.check(QStringLiteral("面板进入后工具条收起"), !overlay->toolbar()->isVisible());
  // A width and height of -1 take in the whole window.
  if (QScreen* screen = overlay->screen())
    screen->grabWindow(overlay->winId(), 0, 0, -1, -1)
        .save(QDir(ctx.dir).filePath(QStringLiteral("panel.png")));
  // Turned into screen coordinates while the overlay still exists; the pointer path during
  // recording starts from this point after the overlay has closed.
  const QPointF c = QPointF(overlay->mapToGlobal(r.center().toPoint()));

  // The dialog mode starts with the quick tile too; it differs only in how the recording is saved.
  const int tile = mode == QLatin1String("gif")    ? ui::RecordPanel::GifTile
                   : mode == QLatin1String("edit") ? ui::RecordPanel::RecordAndEditTile
                                                   : ui::RecordPanel::QuickTile;
  // Without a panel the rectangle stays empty, so the check fails and no click is sent.
  const QRect b = panel ? panel->buttonRect(tile) : QRect();
  log.check(QStringLiteral("面板按钮可定位"), !b.isEmpty());
  if (panel) clickAt(window, QPointF(panel->mapTo(overlay, b.center())));
  const auto recordingStarted = [app] { return app->recordSession() != nullptr; };
  if (!log.check(QStringLiteral("录制会话建立"), waitUntil(recordingStarted, 3000))) return 1;

  // Static because the save-dialog watch keeps its address and the state test below uses it
  // without a capture. The QPointer turns null when the session is destroyed, hence the repeated
  // null tests from here on.
  static QPointer<RecordController> session;
  session = app->recordSession();
  waitMs(300);
  log.check(QStringLiteral("截图覆盖层已收起"), app->captureOverlays().isEmpty());
  log.check(QStringLiteral("区域标记可见"), session->regionMarker() && session->regionMarker()->isVisible());
  log.check(QStringLiteral("录制工具条可见"), session->toolbar() && session->toolbar()->isVisible());
  if (QScreen* primary = QGuiApplication::primaryScreen())
    primary->grabWindow(0).save(QDir(ctx.dir).filePath(QStringLiteral("idle-screen.png")));
  ui::RecordToolbar* toolbar = session->toolbar();

  const auto isRecording = [] { return session && session->state() == RecordController::Recording; };
  if (!log.check(QStringLiteral("进入录制中"), waitUntil(isRecording, 5000))) {
    // An unfinished session is closed before leaving, so its windows do not outlast the failed
    // flow.
    if (session) session->close();
    return 1;
  }
  // Moves the pointer from the region's centre to 88,44 beyond it. In a 768x432 region that stays
  // inside, as the edges are 384 and 216 away. The steps also supply about 1.4 s of the
  // recording's length.
  for (int i = 0; i < 12; ++i) {
    testinput::setCursorPos(c + QPointF(8 * i, 4 * i));
    waitMs(120);
  }
  waitMs(700);
  log.check(QStringLiteral("录制计时在走"), toolbar && toolbar->state() == RecordController::Recording);

  // The same call pauses and resumes. The 500 ms spent paused come between two recorded stretches,
  // so the product is made of both.
  session->togglePause();
  waitMs(500);
  log.check(QStringLiteral("暂停态"), session && session->state() == RecordController::Paused);
  if (session) session->togglePause();
  waitMs(600);

  // The result outlives a run, so it is cleared first. The watch has to be armed before stop is
  // confirmed, because the dialog appears as a consequence of that click.
  g_watch = SavePanelWatch{};
  if (mode == QLatin1String("dialog"))
    testinput::watchSavePanel(9000, QDir(ctx.dir).filePath(QStringLiteral("save-dialog-screen.png")),
                              &recordingUiHidden, &session, &g_watch);

  QWindow* barWindow = toolbar ? toolbar->windowHandle() : nullptr;
  if (toolbar && barWindow) {
    // Stopping takes two clicks: the first only raises the question, the second confirms it. The
    // confirm button's rectangle is read after the first click, when the toolbar is already
    // asking.
    clickAt(barWindow, QRectF(toolbar->buttonRect(ui::RecordToolbar::StopButton)).center());
    log.check(QStringLiteral("点停止弹出确认条"), toolbar->isConfirming() &&
                                                  toolbar->pendingConfirm() == QLatin1String("stop"),
              toolbar->pendingConfirm());
    clickAt(barWindow, QRectF(toolbar->buttonRect(ui::RecordToolbar::ConfirmButton)).center());
  } else {
    log.check(QStringLiteral("点停止弹出确认条"), false, QStringLiteral("录制工具条没有原生窗口"));
  }

  if (mode == QLatin1String("dialog")) {
    // The end of the watch alone does not mean success; whether a dialog was seen is a separate
    // field, checked next.
    waitUntil([] { return g_watch.done; }, 40000);
    waitMs(800);
    log.check(QStringLiteral("真实保存框弹出"), g_watch.found,
              QStringLiteral("窗口层级=%1 位置=%2,%3 尺寸=%4x%5")
                  .arg(g_watch.level)
                  .arg(num(g_watch.frame.x()), num(g_watch.frame.y()), num(g_watch.frame.width()),
                       num(g_watch.frame.height())));
    log.check(QStringLiteral("弹框期间区域标记与工具条已收起"), g_watch.hiddenDuring);
    waitMs(1500);
    // The session is fetched again and must still exist, since cancelling the dialog keeps the
    // recording. The state expected is Review, which is not the Paused state tested earlier.
    RecordController* after = app->recordSession();
    log.check(QStringLiteral("取消保存后回到暂停态（录像保留）"),
              after && after->state() == RecordController::Review);
    if (after) {
      log.check(QStringLiteral("取消后工具条重新可见"), after->toolbar() && after->toolbar()->isVisible());
      // The kept recording is thrown away so that no session stays open after the flow.
      after->discard();
      waitMs(800);
    }
  } else {
    // A null session is the sign that the product is finished. The long limit covers encoding and
    // writing.
    const auto recordingEnded = [app] { return app->recordSession() == nullptr; };
    log.check(QStringLiteral("录制会话结束"), waitUntil(recordingEnded, 40000));
    waitMs(300);
    // Matters only for the single-file modes, giving saved.gif or saved.mp4; the edit mode looks
    // at the session folder and then at the editor.
    const QString ext = mode == QLatin1String("gif") ? QStringLiteral("gif") : QStringLiteral("mp4");
    if (mode == QLatin1String("edit")) {
      checkSessionFolder(log, ctx.dir);
      checkEditor(log, app, ctx.dir);
    } else {
      checkSavedProduct(log, ctx.dir, ext);
    }
  }
  return log.finish(QStringLiteral("ALL OK"), QStringLiteral("SOME FAILED"));
}

}  // namespace dravik::selftest

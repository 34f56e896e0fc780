/*
 * Fills a throwaway capture library with made-up records and saves PNG pictures of the history
 * window over it, once in the light theme and once in the dark one. fillDemoLibrary writes
 * pictures, a video, a GIF and a step guide into the library through CaptureHistory;
 * renderHistoryPreview then reopens that folder for each theme and drives the window through its
 * layouts, viewer and menus. Each shot follows the same order: change the window, wait, grab. The
 * exit code reflects pictures that could not be written; a control or record that isn't found just
 * leaves its picture out.
 */
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "app/probes/probesupport.h"
#include "core/stepdoc.h"
#include "core/translationmanager.h"
#include "core/videowriteroptions.h"
#include "history/capturehistory.h"
#include "history/historyrecord.h"
#include "history/window/historywindow.h"
#include "platform/factories.h"
#include "platform/ivideowriter.h"
#include "record/base/gifencoder.h"
#include "steps/guidestore.h"
#include "steps/stepframes.h"
#include "ui/kit/menupanel.h"
#include "ui/kit/theme.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QAbstractButton>
#include <QToolButton>

namespace dravik::probes {

// Draws frame f of an n-frame clip in which a blue dot crosses a white card. The coordinates are
// fixed for a 640x400 image, so callers must pass one of that size.
void paintDemoFrame(QImage& frame, int f, int n)
{
  frame.fill(QColor::fromHsv(210, 140, 215, 255));
  QPainter p(&frame);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRect(0, 0, 640, 44), QColor(41, 47, 66));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(40, 90, 560, 250), 16, 16);
  p.setBrush(QColor(0, 125, 255));
  // The dot's centre starts at x = 70 and stays below 570 while f < n, so with its radius of 30 it
  // keeps within the card's span of 40 to 600. Frame 45 of 90 puts it at 320, the middle. The
  // 500.0 also forces floating-point division; with integers f / n would be 0 for every frame.
  p.drawEllipse(QPointF(70 + 500.0 * f / n, 215), 30, 30);
}

namespace {

// Waits in short slices, times × (processMs + sleepMs) in all: settle(20, 50, 20) asks for 20
// waits of 70 ms, about 1.4 s. Both durations go into a single waitMs call, so only their sum
// matters.
void settle(int times, int processMs, int sleepMs)
{
  for (int i = 0; i < times; ++i) {
    waitMs(processMs + sleepMs);
  }
}

QImage capturePicture(int i)
{
  // A QImage made from a size starts with undefined pixels. The opaque gradient below covers the
  // whole rectangle, so none of them remain.
  QImage image(480, 300, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(0, 0, 480, 300);
  // The remainder keeps the hue within the 0 to 359 that fromHsv accepts while neighbouring
  // pictures still differ: i = 8 gives 376, which becomes 16.
  gradient.setColorAt(0, QColor::fromHsv((47 * i) % 360, 120, 235, 255));
  gradient.setColorAt(1, QColor::fromHsv((47 * i + 70) % 360, 160, 190, 255));
  p.fillRect(image.rect(), gradient);
  p.setPen(QPen(QColor(255, 255, 255, 220), 6));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(40, 40, 400, 220), 18, 18);
  return image;
}

// Writes 14 captures, then one video, one GIF and one three-step guide. The media files are made
// first because their records carry only the paths. One frame image is reused throughout, so what
// it shows at any point depends on the last paintDemoFrame call.
void fillDemoLibrary(CaptureHistory& history, const QString& folder)
{
  static const char* const kApps[] = {"Firefox", "Builder", "Figma", "Slack", "Image Viewer"};
  static const char* const kActions[] = {"copy", "save", "pin", "edit", "cloud"};
  // One age for each of the 14 captures, so the library reaches from today back to 100 days ago.
  // Change the loop count together with this table.
  static const int kAgeDays[] = {0, 0, 0, 1, 1, 2, 3, 5, 9, 15, 25, 40, 70, 100};
  const QDateTime now = QDateTime::currentDateTime();
  for (int i = 0; i < 14; ++i) {
    HistoryRecord record;
    record.rect = QRectF(0, 0, 480, 300);
    record.sourceApp = QString::fromLatin1(kApps[i % 5]);
    record.sourceTitle = QStringLiteral("窗口 %1").arg(i + 1);
    record.action = QString::fromLatin1(kActions[i % 5]);
    // The different remainders spread the features unevenly on purpose of coverage: captures 0, 4,
    // 8 and 12 are favourites, 2, 5, 8 and 11 carry no tag, and 2, 7 and 12 have a share link.
    record.favorite = i % 4 == 0;
    if (i % 3 == 0) record.tags = QStringList{QStringLiteral("设计"), QStringLiteral("评审")};
    if (i % 3 == 1) record.tags = QStringList{QStringLiteral("bug")};
    if (i % 5 == 2) {
      record.cloudObjectId = QStringLiteral("o%1").arg(i);
      record.shareUrl = QStringLiteral("https://share.example.com/s/%1").arg(i);
      // 432000000 ms is five days, so the links have not yet expired when the pictures are taken.
      record.shareExpiresAt = QDateTime::currentMSecsSinceEpoch() + 432000000;
    }
    record.ocrState = QStringLiteral("done");
    record.ocrText = QStringLiteral("Government & Political Roles Declaration\n你是否担任过公职？");
    const QImage picture = capturePicture(i);
    const HistoryRecord added = history.addCapture(record, picture, picture);
    // The creation time is set through update, using the id that addCapture returned. Capture 3
    // lands one day and 1800 seconds before now; the extra ten minutes per index keep captures of
    // the same day apart and in order.
    history.update(added.id, [&](HistoryRecord& r) {
      r.createdAt = now.addDays(-kAgeDays[i % 14]).addSecs(-600 * i);
    });
  }

  QImage frame(640, 400, QImage::Format_RGB32);
  const QString video = folder + QStringLiteral("/demo.mp4");
  const auto writer = platform::createVideoWriter();
  platform::VideoWriterOptions options;
  options.path = video;
  options.size = QSize(640, 400);
  options.fps = 30.0;
  // When the writer cannot open, the frames are skipped but the video record below is still added
  // with this path.
  if (writer->open(options, nullptr)) {
    for (int f = 0; f < 90; ++f) {
      paintDemoFrame(frame, f, 90);
      // The timestamp is in seconds: 90 frames at 30 per second run from 0 to about 2.97, which
      // agrees with the 3000 ms given to the record.
      writer->writeFrame(frame, f / 30.0);
    }
    writer->finish(nullptr);
  }
  const QString gif = folder + QStringLiteral("/demo.gif");
  std::string error;
  if (GifEncoder::Stream* stream = GifEncoder::open(320, 200, 8, gif.toStdString(), &error)) {
    for (int f = 0; f < 24; ++f) {
      paintDemoFrame(frame, f, 24);
      // Halving both sides keeps the 640x400 proportions, so ignoring the aspect ratio distorts
      // nothing. The conversion makes the bytes match the Rgba8888 layout named in addFrame; a row
      // is 320 × 4 = 1280 bytes with no padding, which matters because no row length is passed.
      const QImage small = frame.scaled(320, 200, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                               .convertToFormat(QImage::Format_RGBA8888);
      GifEncoder::addFrame(stream, small.constBits(), GifEncoder::Rgba8888, 320, 200, &error);
    }
    GifEncoder::close(stream, &error);
  }
  // Repaints the frame as the still picture handed over with both media records; the loops above
  // left it at the end of the GIF clip.
  paintDemoFrame(frame, 20, 90);
  HistoryRecord videoRecord;
  videoRecord.kind = QStringLiteral("video");
  videoRecord.mediaPath = video;
  videoRecord.durationMs = 3000;
  videoRecord.sourceSize = QSize(640, 400);
  videoRecord.sourceTitle = QStringLiteral("Dravik 2026-10-15 11.30.00");
  videoRecord.action = QStringLiteral("record");
  history.addMedia(videoRecord, frame);
  // Starts as a copy of the video record, so a field not overwritten here, such as action, keeps
  // the video's value.
  HistoryRecord gifRecord = videoRecord;
  gifRecord.kind = QStringLiteral("gif");
  gifRecord.mediaPath = gif;
  // 24 frames in 1920 ms make 80 ms per frame.
  gifRecord.durationMs = 1920;
  gifRecord.sourceSize = QSize(320, 200);
  gifRecord.sourceTitle = QStringLiteral("演示动图");
  history.addMedia(gifRecord, frame);

  steps::StepDoc guide;
  guide.title = QStringLiteral("如何开启开机自启");
  guide.createdAt = now;
  const QString guideDir = steps::newSessionDir(folder + QStringLiteral("/steps"), now);
  static const char* const kTitles[] = {"打开设置", "选择「通用」", "打开「开机自启」开关"};
  for (int i = 0; i < 3; ++i) {
    paintDemoFrame(frame, 30 * i, 90);
    steps::StepItem step;
    step.id = QStringLiteral("s%1").arg(i + 1);
    // The number is padded to three digits, so the first step's file is step-001.png. The same
    // name is used for writing the image and in the guide, which ties the two together.
    step.image = QStringLiteral("step-%1.png").arg(i + 1, 3, 10, QLatin1Char('0'));
    step.click = QPointF(150 * i + 120, 215);
    step.title = QString::fromUtf8(kTitles[i]);
    if (i == 1) step.desc = QStringLiteral("在左侧列表里点「通用」。");
    // Also fills step.seq through the pointer, so this has to run before the step is copied into
    // the guide.
    step.ann = steps::clickMarkerAnnotation(step.click, 26, &step.seq);
    steps::writeImage(guideDir, step.image, frame);
    guide.steps.append(step);
  }
  steps::saveGuide(guide, guideDir);
  HistoryRecord stepsRecord;
  stepsRecord.kind = QStringLiteral("steps");
  stepsRecord.mediaPath = guideDir;
  // mediaPath and ownedDir name the same folder, the one holding the guide and its step images.
  stepsRecord.ownedDir = guideDir;
  // Must agree with the number of steps appended above.
  stepsRecord.stepCount = 3;
  stepsRecord.sourceSize = QSize(640, 400);
  stepsRecord.sourceTitle = guide.title;
  stepsRecord.sourceApp = QStringLiteral("Dravik");
  stepsRecord.action = QStringLiteral("steps");
  // The frame still shows the third step here, and that becomes the guide's picture.
  history.addMedia(stepsRecord, frame);
}

}  // namespace

// Returns 0 when all attempted pictures were written and 1 when at least one was not; without a
// folder it prints the usage text and returns that result.
int renderHistoryPreview(const QStringList& args)
{
  const QString folder = optionValue(args, QStringLiteral("--render-history-preview"));
  if (folder.isEmpty())
    return printUsage(QStringLiteral("--render-history-preview <out_dir> [--lang en]"));
  QDir().mkpath(folder);
  TranslationManager translations;
  const QString lang = optionValue(args, QStringLiteral("--lang"));
  if (!lang.isEmpty()) translations.apply(lang);

  // Removed with its contents when the function returns, so the demo records never mix with a real
  // library.
  QTemporaryDir library;
  {
    // The inner scope destroys this history before the loop below opens the same folder again.
    CaptureHistory history(library.path());
    fillDemoLibrary(history, library.path());
  }
  // The layout switches below store the layout the user chose last; it is put back after.
  const QString layoutKey = QStringLiteral("history/layout");
  // Stays invalid when no layout was stored, which tells the restore at the end to remove the key
  // instead of writing one.
  const QVariant layoutBefore = QSettings().value(layoutKey);

  int failures = 0;
  const auto save = [&](QWidget* window, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    if (!printSaved(window->grab().save(path), path)) ++failures;
  };
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
    CaptureHistory history(library.path());
    // The window gets the folder, not the history object above, which serves here only to look up
    // record ids.
    ui::HistoryWindow window(library.path(), ui::themeFromSetting(theme));
    window.resize(1120, 700);
    window.show();
    waitMs(300);
    // Returns the id of the last matching record in list order, or 0 when none matches; callers
    // treat 0 as "skip this picture".
    const auto lastOf = [&](const std::function<bool(const HistoryRecord&)>& match) {
      qint64 id = 0;
      for (const HistoryRecord& r : history.records())
        if (match(r)) id = r.id;
      return id;
    };

    const QList<HistoryRecord> records = history.records();
    if (records.size() > 2) window.selectIds({records.at(2).id});
    settle(20, 50, 20);
    window.setLayoutMode(0);
    settle(12, 50, 20);
    save(&window, QStringLiteral("history_%1.png").arg(theme));
    if (records.size() > 1) window.openViewer(records.at(1).id);
    settle(20, 50, 20);
    save(&window, QStringLiteral("history_viewer_%1.png").arg(theme));
    for (const QString& kind : {QStringLiteral("video"), QStringLiteral("gif"), QStringLiteral("steps")}) {
      const qint64 id = lastOf([&](const HistoryRecord& r) { return r.kind == kind; });
      if (!id) continue;
      window.openViewer(id);
      settle(40, 50, 20);
      save(&window, QStringLiteral("history_media_%1_%2.png").arg(kind, theme));
    }
    window.closeViewer();
    // Pairs a layout mode with the word used in the file name. Mode 0 was already taken above,
    // under a name without such a word.
    for (const auto& [mode, name] : {std::pair{1, "justified"}, std::pair{2, "list"}}) {
      window.setLayoutMode(mode);
      settle(12, 50, 20);
      save(&window, QStringLiteral("history_%1_%2.png").arg(QLatin1String(name), theme));
    }
    // The narrowest the window allows: the sidebar's texts and the search box's placeholder
    // must still show whole there, and the search hint's length sets that width.
    window.resize(window.minimumSizeHint().width(), 700);
    settle(12, 50, 20);
    save(&window, QStringLiteral("history_list_narrow_%1.png").arg(theme));
    window.resize(1120, 700);
    window.setLayoutMode(0);
    settle(8, 50, 20);
    // Closes whatever menu a shot opened, so it isn't still up when the next step begins.
    const auto dismissMenus = [&] {
      for (ui::MenuPanel* menu : window.findChildren<ui::MenuPanel*>())
        if (menu->isVisible()) menu->dismiss();
    };
    if (auto* layout = window.findChild<QToolButton*>(QStringLiteral("historyLayout"))) {
      layout->click();
      settle(8, 20, 10);
      save(&window, QStringLiteral("history_layout_menu_%1.png").arg(theme));
      dismissMenus();
    }
    for (QAbstractButton* item : window.findChildren<QAbstractButton*>()) {
      if (item->property("tag").toString().isEmpty()) continue;
      // Emitting the signal directly opens the menu without a real right click. Only the first
      // button with a tag is used, hence the break.
      emit item->customContextMenuRequested(QPoint(20, item->height() / 2));
      settle(8, 20, 10);
      save(&window, QStringLiteral("history_tag_menu_%1.png").arg(theme));
      dismissMenus();
      break;
    }
    const qint64 shared = lastOf([](const HistoryRecord& r) {
      return !r.uploads.isEmpty() || !r.cloudObjectId.isEmpty();
    });
    if (shared) {
      window.openViewer(shared);
      settle(30, 40, 20);
      const QList<QWidget*> items = window.findChildren<QWidget*>(QStringLiteral("historyUploadItem"));
      if (!items.isEmpty()) {
        if (auto* more = items.first()->findChild<QToolButton*>(QStringLiteral("uploadMore"))) {
          more->click();
          settle(8, 20, 10);
          save(&window, QStringLiteral("history_upload_menu_%1.png").arg(theme));
          dismissMenus();
        }
      }
      window.closeViewer();
    }
  }
  // Runs after both windows are destroyed, so their layout switches come before this write.
  QSettings settings;
  if (layoutBefore.isValid())
    settings.setValue(layoutKey, layoutBefore);
  else
    settings.remove(layoutKey);
  probeOut().flush();
  return failures > 0 ? 1 : 0;
}

}  // namespace dravik::probes

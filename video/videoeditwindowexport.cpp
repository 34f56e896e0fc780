// The export menu, the export options dialog and the background export run.

#include "video/videoeditwindow.h"

#include "cloud/busycard.h"
#include "core/filenaming.h"
#include "record/exportrun.h"
#include "record/exportvideo.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/groupcard.h"
#include "ui/kit/menupanel.h"
#include "ui/kit/sidepanel.h"
#include "videomodel/audioplan.h"
#include "videomodel/framelayout.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace dravik::ui {

// Offers the export choices and leads each of them to a background run. The MP4 path first asks
// for quality and sound, while GIF and sharing go straight to exportWithOptions. That method asks
// for a file name if it has none, calls itself again with the chosen path, and starts
// VideoExportRun. m_exporting marks a running export, and m_shareAfterExport carries the wish to
// share through the dialog and the run to the finished handler. Progress and cancelling go through
// a busy card that is also used when a package is saved.
void VideoEditWindow::openExportMenu()
{
  // The menu is built on first use and then kept, so its actions check the editor's state when
  // they are clicked and not here.
  if (!m_exportMenu) {
    m_exportMenu = new MenuPanel(m_theme, this);
    const auto item = [](const char* icon, const QString& text, const char* id, bool separated,
                         std::function<void()> action) {
      MenuPanel::Item entry;
      entry.icon = IconRef(icon);
      entry.text = text;
      entry.id = QLatin1String(id);
      entry.separatorBefore = separated;
      entry.action = std::move(action);
      return entry;
    };
    m_exportMenu->setItems({item("ed_video", tr("导出为 MP4 视频…"), "exportMp4", false,
                                 [this] { requestExport(false); }),
                            item("ed_gif", tr("导出为 GIF 动图…"), "exportGif", false,
                                 [this] { requestExport(true); }),
                            item("ed_cloud", tr("导出并生成分享链接…"), "exportShare", false,
                                 [this] { exportForShare(); }),
                            item("ed_save", tr("保存为 .dravik 工程…"), "exportDravik", true,
                                 [this] { saveDravik(); })});
  }
  m_exportMenu->toggle(m_exportButton);
}

// Refuses while another export or a save is running, or while no video is loaded. GIF skips the
// options dialog and uses quality 2 with the sound switches of the edit.
void VideoEditWindow::requestExport(bool gif)
{
  if (m_exporting || m_videoPath.isEmpty() || !m_source || refuseWhileSaving()) return;
  if (gif)
    exportWithOptions(true, 2, m_project.sysAudio.on, m_project.micAudio.on, QString());
  else
    showExportConfig();
}

// Exports at quality 1, the middle choice of the options dialog, and hands the finished file on
// for sharing.
void VideoEditWindow::exportForShare()
{
  if (m_exporting || m_videoPath.isEmpty() || !m_source || refuseWhileSaving()) return;
  m_shareAfterExport = true;
  exportWithOptions(false, 1, m_project.sysAudio.on, m_project.micAudio.on, QString());
  // exportWithOptions returns while the file dialog is still open, so the wish has to survive in
  // that case. If neither a dialog nor an export is under way, nothing came of the call, and the
  // flag must not turn a later normal export into a shared one.
  if (!m_exporting && !m_exportDialogOpen) m_shareAfterExport = false;
}

QString VideoEditWindow::suggestedPath(const QString& extension) const
{
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
  // The movies folder may not exist yet, so it is created before a free name is looked for in it.
  QDir().mkpath(folder);
  const QString base = expandFilenameTemplate(m_config.filenameFormat,
                                              QDateTime::currentDateTime(), FilenameContext());
  return uniqueFileName(folder, base, extension);
}

void VideoEditWindow::showExportConfig()
{
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(10);
  const QColor checkedFill = withAlpha(m_theme.accent, m_theme.dark ? 0.18 : 0.08);
  content->setStyleSheet(
      labelStyleSheet(m_theme) +
      QStringLiteral("QRadioButton { background: %1; border: 1.5px solid transparent; "
                     "border-radius: 12px; padding: 11px 14px; font-size: 12.5px; spacing: 0px; }"
                     "QRadioButton:hover { background: %2; }"
                     "QRadioButton:checked { border-color: %3; background: %4; }"
                     // A rule with a border of its own is drawn by the style sheet, not by
                     // the platform style, which would leave a dot of its indicator behind.
                     "QRadioButton::indicator { width: 0px; height: 0px; border: none; "
                     "background: transparent; image: none; margin: 0px; }")
          .arg(rgbaCss(m_theme.control), rgbaCss(m_theme.controlHover), rgbaCss(m_theme.accent),
               rgbaCss(checkedFill)));

  // These options are filled in only to ask whether the edit forces a re-encode. The answer drives
  // both the estimates and the hint below them.
  VideoExportOptions options;
  options.source = m_videoPath;
  options.project = m_project;
  options.tracks = m_tracks;
  options.cameraPath = m_cameraPath;
  const bool burnIn = needsReencode(options, m_durationMs);
  const QSize out = edit::outputSize(m_info.size, m_project);
  // The estimate uses the length after cuts, in seconds: 90000 ms of kept material counts as 90,
  // however long the recording is.
  const QList<ExportEstimate> estimates = exportEstimates(out.width(), out.height(), m_info.fps,
                                                          segments::keptDuration(m_kept) / 1000.0,
                                                          QFileInfo(m_videoPath).size(), burnIn);

  auto* group = new QButtonGroup(content);
  group->setExclusive(true);
  static const char* const kNames[] = {
      QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "低 · 省空间"),
      QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "中 · 推荐"),
      QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "高 · 超高清")};
  for (int i = 0; i < estimates.size(); ++i) {
    const ExportEstimate& e = estimates.at(i);
    const QString detail = e.exact ? tr("原画直存 · %1MB · 秒级").arg(e.sizeMb, 0, 'f', 1)
                                   : tr("%1Mbps · %2MB · 约%3s")
                                         .arg(e.mbps, 0, 'f', 1)
                                         .arg(e.sizeMb, 0, 'f', 1)
                                         .arg(e.seconds, 0, 'f', 0);
    // The clamp keeps the name lookup inside its three entries, even if more estimates are
    // returned.
    auto* button = new QRadioButton(tr(kNames[std::clamp(i, 0, 2)]) + "\n" + detail, content);
    button->setCursor(Qt::PointingHandCursor);
    // The position in the list becomes the button's id, which the answer below reads back as the
    // quality.
    group->addButton(button, i);
    if (e.quality == 2) button->setChecked(true);
    layout->addWidget(button);
  }
  layout->addWidget(makeHintLabel(
      burnIn ? tr("当前有叠加 / 缩放 / 背景 / 剪辑等需烧录的效果：高 = "
                  "按最高码率重编码，放大缩小也清晰；"
                  "关掉这些效果则可原画直存（零损失 · 秒级）")
             : tr("无烧录效果：选「高」= 原画直存，与预览 / 源文件完全一致，零损失、秒级完成"),
      m_theme, content));

  const edit::AudioStreamIndices streams =
      edit::audioStreamIndices(m_info.audioTrackCount, m_tracks.audio);
  const bool hasSys = streams.sys >= 0;
  const bool hasMic = streams.mic >= 0;
  // Shared by the two switches and the answer, because it has to outlive this method. A track the
  // recording lacks starts as off here, and its row is disabled, whatever the edit says.
  auto choice = std::make_shared<QPair<bool, bool>>(m_project.sysAudio.on && hasSys,
                                                    m_project.micAudio.on && hasMic);
  layout->addWidget(makeSectionLabel(tr("声音"), m_theme, content));
  auto* card = new GroupCard(m_theme, content);
  QWidget* sysRow = makeSwitchRow(tr("系统声音"), choice->first, m_theme, card,
                                  [choice](bool on) { choice->first = on; });
  sysRow->setEnabled(hasSys);
  QWidget* micRow = makeSwitchRow(tr("麦克风"), choice->second, m_theme, card,
                                  [choice](bool on) { choice->second = on; });
  micRow->setEnabled(hasMic);
  card->addRow(sysRow, false);
  card->addRow(micRow, true);
  layout->addWidget(card);

  // The group belongs to the dialog's content and may be gone when the callback runs; the guarded
  // pointer then reads as null.
  QPointer<QButtonGroup> guard(group);
  dialogs::showCustom(
      this, m_theme, tr("视频质量"), content,
      {dialogs::ButtonSpec{tr("取消"), 0, dialogs::DialogCard::Cancel, false},
       dialogs::ButtonSpec{tr("开始导出"), 1, dialogs::DialogCard::Accept, true}},
      [this, guard, choice, hasSys, hasMic](int button) -> dialogs::Answer {
        if (button != 1 || !guard) return {};
        // The selection is read while the buttons still exist. The function returned below holds
        // only the resulting number and touches no widget.
        const int id = guard->checkedId();
        // Anything other than 0 or 1, including the -1 for no checked button, becomes quality 2.
        const int quality = id == 0 ? 0 : id == 1 ? 1 : 2;
        return [this, quality, choice, hasSys, hasMic] {
          // A track the recording does not have stays on in the edit. The choice is the
          // edit's own, as the transport's buttons make it: they show it, and undo takes it
          // back.
          const bool systemSound = hasSys ? choice->first : true;
          const bool microphone = hasMic ? choice->second : true;
          if (systemSound != m_project.sysAudio.on || microphone != m_project.micAudio.on)
            setAudioTracks(systemSound, microphone);
          // Runs after setAudioTracks, because exportOptions copies the project, which should
          // already carry the new switches. The export itself gets the plain choice, with false
          // for a track that does not exist.
          exportWithOptions(false, quality, choice->first, choice->second, QString());
        };
      },
      this, 420);
}

// Runs in two passes when the path is empty: the first opens the file dialog, and its callback
// calls again with the chosen name. The checks at the top therefore also cover a save that began
// while the dialog was open.
void VideoEditWindow::exportWithOptions(bool gif, int quality, bool systemSound, bool microphone,
                                        const QString& path)
{
  if (m_exporting || m_videoPath.isEmpty()) return;
  if (refuseWhileSaving()) {
    m_shareAfterExport = false;
    return;
  }
  if (path.isEmpty()) {
    const QString extension = gif ? QStringLiteral("gif") : QStringLiteral("mp4");
    m_exportDialogOpen = true;
    dialogs::saveFile(
        this, gif ? tr("导出 GIF") : tr("导出视频"), suggestedPath(extension),
        gif ? tr("GIF 动图 (*.gif)") : tr("MP4 视频 (*.mp4)"),
        [this, gif, quality, systemSound, microphone](const QString& chosen) {
          m_exportDialogOpen = false;
          // An empty name means the dialog was dismissed, which also drops a pending wish to
          // share.
          if (chosen.isEmpty()) {
            m_shareAfterExport = false;
            return;
          }
          exportWithOptions(gif, quality, systemSound, microphone, chosen);
        },
        this);
    return;
  }

  // The run is created once and reused, so the signals are connected here only; connecting for
  // each export would handle every result several times.
  if (!m_exportRun) {
    m_exportRun = new VideoExportRun(this);
    connect(m_exportRun, &VideoExportRun::progressChanged, this, [this](double fraction) {
      if (m_busyCard) m_busyCard->setProgress(fraction);
    });
    connect(m_exportRun, &VideoExportRun::finished, this,
            [this](bool ok, const QString& error, const QString& output, bool cancelled) {
              // Both flags are reset before a signal is sent, so a receiver that starts another
              // export right away finds a clean state. The wish to share is copied first, since it
              // decides which signal that is.
              m_exporting = false;
              const bool share = m_shareAfterExport;
              m_shareAfterExport = false;
              if (m_busyCard) m_busyCard->hide();
              if (ok) {
                if (share)
                  emit shareFileRequested(output);
                else
                  emit exported(output);
              } else if (!cancelled) {
                // A cancelled export ends without a message, because the user asked for it.
                dialogs::message(this, m_theme, dialogs::Icon::Warning, tr("导出失败"), error);
              }
            });
  }
  // exportOptions describes the edit; quality and sound belong to this one export and are added on
  // top.
  VideoExportOptions options = exportOptions(path, gif);
  options.quality = quality;
  options.systemAudio = systemSound;
  options.microphone = microphone;
  // Playback is paused before the run starts.
  if (m_playing) togglePlay();
  if (!m_exportRun->start(options)) return;
  m_exporting = true;
  showBusyCard(tr("正在导出…（Esc 取消）"));
}

// Creates the card on first use and returns the same one afterwards, for exports and package saves
// alike.
BusyCard* VideoEditWindow::busyCard()
{
  if (!m_busyCard) {
    m_busyCard = new BusyCard(nullptr);
    m_busyCard->setObjectName(QStringLiteral("videoExportCard"));
    // One long job runs at a time: the card's cancel stops whichever it is.
    connect(m_busyCard, &BusyCard::cancelRequested, this, [this] {
      cancelExport();
      cancelPackageSave();
    });
  }
  return m_busyCard;
}

// The card keeps its state from the previous job, so theme, text, progress and the cancel button
// are all set again. Without the reset to 0, a new job would start with the last one's progress.
void VideoEditWindow::showBusyCard(const QString& text)
{
  BusyCard* card = busyCard();
  card->setTheme(m_theme);
  card->setText(text);
  card->setProgress(0.0);
  card->setCancelable(true);
  card->showBusy();
  card->centerOn(geometry());
  card->show();
  card->raise();
}

// Only asks the run to stop. m_exporting stays set until the run reports that it has finished, so
// no second export can begin in between.
void VideoEditWindow::cancelExport()
{
  if (m_exportRun) m_exportRun->cancel();
}

// Gathers what an export needs to know about the edit. Quality and the sound choices are not set
// and keep the defaults of VideoExportOptions unless the caller changes them.
VideoExportOptions VideoEditWindow::exportOptions(const QString& path, bool gif) const
{
  VideoExportOptions options;
  options.source = m_videoPath;
  options.output = path;
  options.gif = gif;
  options.project = m_project;
  options.tracks = m_tracks;
  options.backgroundImage = m_backgroundImage;
  options.blurSource = m_blurImage;
  // The camera is passed on only if its source was opened; an empty path stands for no camera.
  options.cameraPath = m_cameraSource ? m_cameraPath : QString();
  options.cameraOffsetMs = m_tracks.cameraOffset;
  return options;
}

// Calls exportVideo directly, without the run object, the busy card or the m_exporting flag. The
// result and the error text go back to the caller, and no dialog is shown.
bool VideoEditWindow::exportToFile(const QString& path, bool gif, QString* error)
{
  return exportVideo(exportOptions(path, gif), {}, error);
}

}  // namespace dravik::ui

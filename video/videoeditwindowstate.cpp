// Loading a recording, the per-recording state file and the effect defaults.

#include "video/videoeditwindow.h"

#include "platform/factories.h"
#include "platform/iaudioplayer.h"
#include "record/base/dravikpackage.h"
#include "record/base/trackreadreport.h"
#include "video/videocanvas.h"
#include "video/videotimeline.h"
#include "video/unpackfolder.h"
#include "videomodel/effectdefaults.h"
#include "videomodel/framesource.h"
#include "videomodel/lanes.h"
#include "videomodel/projectjson.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace dravik::ui {

namespace {

// An empty path, a file that cannot be opened and an empty file all give an empty array; callers
// cannot tell them apart.
QByteArray readWhole(const QString& path)
{
  if (path.isEmpty()) return {};
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the user is told of damaged tracks in an opened package; empty when none were.
QString leftOutText(const record::TrackReadReport& report)
{
  QStringList lines;
  // Nothing read and 3 lines broken means the whole track is lost; 40 read and 3 broken gives the
  // partial message with 3 as its count. Keys follow the same rule below.
  if (report.mouseBroken > 0 && report.mouseRead == 0)
    lines << QCoreApplication::translate("dravik::ui::VideoEditWindow",
                                         "指针记录已损坏，读不出来：光标效果和自动缩放已略去。");
  else if (report.mouseBroken > 0)
    lines << QCoreApplication::translate(
        "dravik::ui::VideoEditWindow",
        "指针记录中有 %n 行已损坏并被略去：光标效果和自动缩放可能不完整。", nullptr,
        report.mouseBroken);
  if (report.keyBroken > 0 && report.keyRead == 0)
    lines << QCoreApplication::translate("dravik::ui::VideoEditWindow",
                                         "按键记录已损坏，读不出来：按键显示已略去。");
  else if (report.keyBroken > 0)
    lines << QCoreApplication::translate("dravik::ui::VideoEditWindow",
                                         "按键记录中有 %n 行已损坏并被略去：按键显示可能不完整。",
                                         nullptr, report.keyBroken);
  // The reassuring last line is added only after this check, so undamaged tracks still give an
  // empty text.
  if (lines.isEmpty()) return {};
  lines << QCoreApplication::translate("dravik::ui::VideoEditWindow",
                                       "视频本身可以照常编辑和导出。");
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

QString VideoEditWindow::unpackFolder() const
{
  return m_unpackDir ? m_unpackDir->path() : QString();
}

// The pointers are nulled because other methods test them before use, as loadVideo does before
// seeking the camera.
void VideoEditWindow::closeSources()
{
  delete m_cameraSource;
  m_cameraSource = nullptr;
  delete m_source;
  m_source = nullptr;
}

// The result is never null but may have failed to open. Callers check isOpen and delete it
// themselves on failure; otherwise it would stay as a child of the window until that is destroyed.
FrameSource* VideoEditWindow::openSource(const QString& path)
{
  return m_readers ? new FrameSource(path, m_readers, this) : new FrameSource(path, this);
}

// Replaces the whole recording in a fixed order: defaults and resets first, then the stored edit
// over them, then the automatic choices that apply only without a stored edit, and last the panels
// and the first frame. The old sources are dropped before the new video is tried, so a failure
// does not bring the earlier recording back.
bool VideoEditWindow::loadVideo(const QString& videoPath, const record::InputTracks& tracks,
                                const QString& cameraPath, const QString& packagePath,
                                QString* error)
{
  delete m_source;
  m_source = nullptr;
  m_videoPath = videoPath;
  m_tracks = tracks;
  m_cameraPath = cameraPath;
  m_packagePath = packagePath;
  delete m_cameraSource;
  m_cameraSource = nullptr;
  m_canvas->setCameraFrame(QImage());
  m_playing = false;

  auto* source = openSource(videoPath);
  if (!source->isOpen()) {
    if (error) *error = source->openError();
    delete source;
    return false;
  }
  m_source = source;
  m_info = source->videoInfo();
  // Source times are in seconds, the timeline in milliseconds: 12.5 becomes 12500.
  m_durationMs = m_info.duration * 1000.0;
  m_openNotice.clear();
  // A file cut off after its index was written lists frames it no longer holds: the timeline
  // ends where the picture does, and the user is told from when on the file is damaged.
  if (m_info.damagedFrom > 0 &&
      (m_durationMs <= 0 || m_info.damagedFrom * 1000.0 < m_durationMs)) {
    // For a file listing 60 s but damaged from 42.5 s, the timeline ends at 42500. A file with no
    // listed length takes the damage point as its length.
    m_durationMs = m_info.damagedFrom * 1000.0;
    m_openNotice = tr("视频文件「%1」从 %2 起已损坏，之后的画面读不出来：时间轴到 %2 为止，"
                      "可以照常编辑和导出这之前的部分。录制被中断、复制或下载没有完成的文件常会"
                      "这样。如果还有原文件，请重新复制一份再打开。")
                       .arg(QFileInfo(videoPath).fileName(), formatEditTime(m_durationMs));
  }

  m_audio = platform::createAudioPlayer();
  if (m_audio) m_audio->open(videoPath);

  // Nothing of the recording open before carries over: every style value comes from this
  // recording's state file below, or else from the saved defaults, as in a fresh window.
  m_project = savedEffectDefaults();
  // Takes the package's picture and leaves a null image behind, so the next recording cannot
  // inherit it. This has to come before restoreState, which changes an image background to a
  // colour when no picture is loaded.
  m_backgroundImage = std::exchange(m_packageBackground, QImage());
  m_blurImage = QImage();
  m_colorSample = QImage();
  m_framePresented = false;
  if (m_project.bg.type == edit::BackgroundType::Image && m_backgroundImage.isNull())
    m_project.bg.type = edit::BackgroundType::Color;
  m_selectedLane = edit::laneVideo();
  m_selectedBlocks.clear();
  m_seenCamera = m_seenSys = m_seenMic = -2;

  m_assets = edit::RenderAssets();
  m_assets.sourceSize = m_info.size;
  // Points at the member rather than a copy, so m_tracks must stay in place while the canvas uses
  // these assets.
  m_assets.tracks = m_tracks.hasInput ? &m_tracks : nullptr;
  m_assets.backgroundImage = m_backgroundImage;
  m_assets.blurSource = m_blurImage;

  m_project.trimStartMs = 0;
  m_project.trimEndMs = -1;
  m_project.zoom.segments.clear();
  segments::reset(m_kept, m_durationMs);
  // Steps in these stacks belong to the earlier recording and must not be applied to this one.
  m_undo.clear();
  m_redo.clear();
  m_lastUndoKey.clear();
  m_selectedKept = -1;
  syncTrimToProject();
  m_selectedZoom = -1;
  m_timeline->setSelectedZoomSegment(-1);
  m_canvas->setSelectedZoom(-1);
  m_playhead = 0;

  m_timeline->setDuration(m_durationMs);
  m_timeline->setSourceWidth(m_info.size.width());
  // The timeline and the canvas receive addresses of members. restoreState therefore assigns into
  // m_kept and m_project in place, and nothing has to be handed over again.
  m_timeline->setSegments(&m_kept);
  m_timeline->setPosition(0);
  m_canvas->setSource(&m_project, &m_assets);

  connect(m_source, &FrameSource::frame, this,
          [this](const QImage& image, double ms) { onFramePresented(image, ms); });
  connect(m_source, &FrameSource::playbackFinished, this, [this] { onPlaybackFinished(); });

  // Runs after the resets, which would otherwise wipe the restored edit. Its result decides
  // whether the camera, key and zoom choices below may still be made for the user.
  const bool restored = restoreState();

  if (!cameraPath.isEmpty()) {
    auto* camera = openSource(cameraPath);
    if (camera->isOpen()) {
      m_cameraSource = camera;
      connect(camera, &FrameSource::frame, m_canvas,
              [this](const QImage& image, double) { m_canvas->setCameraFrame(image); });
      // A camera file that does not open is left out without failing the load.
      if (!restored) m_project.camera.show = true;
    } else {
      delete camera;
    }
  }

  // Keys are logged only while the recording showed them, so a key track is the recording's
  // own choice to show key captions; a restored edit keeps what the user set since.
  if (!restored && m_tracks.hasInput && !m_tracks.keys.isEmpty()) m_project.keys.show = true;

  m_headerLengthMs = -1.0;
  updateHeaderLength();
  if (m_project.bg.type == edit::BackgroundType::Generated) renderBackgroundPreview();

  const bool hasPresses = std::any_of(m_tracks.mouse.begin(), m_tracks.mouse.end(),
                                      [](const auto& e) { return e.code == QLatin1String("cd"); });
  // Automatic zoom needs at least one press in the mouse track and must not overwrite zooms from a
  // restored edit.
  if (!restored && hasPresses) {
    analyzeZoom();
    // Cleared a second time so that undo cannot go back past the automatic zoom, which counts as
    // part of the starting state.
    m_undo.clear();
    m_redo.clear();
  }

  // Relies on the section values running without gaps from Background to Sound. The panels are
  // built only now, when the project has its final values.
  for (int section = Background; section <= Sound; ++section) rebuildPanel(section);
  onEditsChanged(true);
  rebuildTrackLanes();
  updateAudioRouting(true);

  m_source->seek(0);
  // Camera time is the playhead minus the offset, here with the playhead at 0. An offset of -300
  // seeks to 300; an offset of 200 would give -200 and is held at 0.
  if (m_cameraSource) m_cameraSource->seek(std::max(0.0, -m_tracks.cameraOffset));
  updateTimeLabel();
  refreshTransport();
  return true;
}

// Unpacks the package, then passes its edit and background to loadVideo through m_packageEdit and
// m_packageBackground, which hold values only for the length of that call.
bool VideoEditWindow::openDravik(const QString& packagePath, QString* error, QString* leftOut)
{
  // Unpacked into a private folder that lives exactly as long as the recording is open.
  auto folder = std::make_shared<UnpackFolder>();
  if (!folder->isValid()) {
    if (error) *error = folder->errorString();
    return false;
  }
  const record::PackageFiles files = record::readDravikPackage(packagePath, folder->path(), error);
  // An empty video path is how a failed read shows. Up to here no member has changed, so the open
  // recording stays as it is.
  if (files.video.isEmpty()) return false;
  record::TrackReadReport report;
  const record::InputTracks tracks =
      record::readInputTracks(readWhole(files.mouse), readWhole(files.key), &report);
  m_unpackDir = std::move(folder);
  // The package carries the edit it was saved with. A state file written after that holds the
  // edits made since, and wins.
  m_packageEdit.clear();
  if (!files.edit.isEmpty()) {
    // With a package from 10:00, a state file from 10:05 wins: m_packageEdit stays empty and
    // restoreState reads the state file instead. One from 9:50 loses to the package's edit. Equal
    // times favour the state file.
    const QFileInfo state(m_statePath);
    if (m_statePath.isEmpty() || !state.exists() ||
        state.lastModified() < QFileInfo(packagePath).lastModified())
      m_packageEdit = readWhole(files.edit);
  }
  m_packageBackground = files.background.isEmpty() ? QImage() : QImage(files.background);
  QString videoError;
  const bool loaded = loadVideo(files.video, tracks, files.camera, packagePath, &videoError);
  // Cleared on success and failure alike. loadVideo can return before it takes the background, and
  // a leftover edit would be applied to the next recording loaded.
  m_packageEdit.clear();
  m_packageBackground = QImage();
  if (!loaded) {
    if (error) *error = tr("录制里的视频无法打开：%1").arg(videoError);
    return false;
  }
  // Left empty when neither the video nor the tracks were damaged.
  if (leftOut) {
    // The video's own damage is said first: it shortens what can be edited at all.
    QStringList lines;
    if (!m_openNotice.isEmpty()) lines << m_openNotice;
    if (const QString tracks = leftOutText(report); !tracks.isEmpty()) lines << tracks;
    *leftOut = lines.join(QStringLiteral("\n\n"));
  }
  return true;
}

// The new file is opened before the old source is deleted, so a file that cannot be read leaves
// the current camera in place.
bool VideoEditWindow::setCameraVideo(const QString& path)
{
  auto* camera = openSource(path);
  if (!camera->isOpen()) {
    delete camera;
    return false;
  }
  delete m_cameraSource;
  m_cameraSource = camera;
  m_cameraPath = path;
  connect(camera, &FrameSource::frame, m_canvas,
          [this](const QImage& image, double) { m_canvas->setCameraFrame(image); });
  m_project.camera.show = true;
  // Brings the camera to the current playhead: position 1000 with an offset of 250 seeks to 750.
  camera->seek(std::max(0.0, m_playhead - m_tracks.cameraOffset));
  saveEffectDefaults();
  rebuildPanel(Camera);
  onEditsChanged(false);
  rebuildTrackLanes();
  return true;
}

// State file
// --------------------------------------------------------------------------------------

void VideoEditWindow::setStatePath(const QString& path)
{
  // Writes pending edits while m_statePath still names the old file; after the switch they would
  // land in the new one. No thumbnail is announced for this write.
  persistState(false);
  m_statePath = path;
  // Empties the comparison base, so the first write to the new path does not count as an edit.
  m_lastState.clear();
}

void VideoEditWindow::scheduleStateSave()
{
  if (m_statePath.isEmpty() || m_videoPath.isEmpty()) return;
  if (!m_saveTimer) {
    m_saveTimer = new QTimer(this);
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(500);
    connect(m_saveTimer, &QTimer::timeout, this, [this] { persistState(true); });
  }
  // Starting a running timer restarts it, so a burst of edits makes one write: calls at 0, 200 and
  // 400 ms lead to a single save at about 900 ms.
  m_saveTimer->start();
}

void VideoEditWindow::persistState(bool emitThumbnail)
{
  // This write covers whatever the timer was waiting to save.
  if (m_saveTimer) m_saveTimer->stop();
  if (m_statePath.isEmpty() || m_videoPath.isEmpty() || m_durationMs <= 0) return;
  QDir().mkpath(QFileInfo(m_statePath).absolutePath());
  // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
  // leaves the previous state intact.
  QSaveFile file(m_statePath);
  if (!file.open(QIODevice::WriteOnly)) return;
  const QByteArray bytes = stateBytes();
  file.write(bytes);
  if (!file.commit()) return;
  // The signal needs an earlier write to compare with, and different bytes. m_lastState changes
  // only after a successful commit, so it matches what is on disk.
  const bool changed = !m_lastState.isEmpty() && m_lastState != bytes;
  m_lastState = bytes;
  if (changed && emitThumbnail) emit stateEdited(m_canvas->thumbnail(720));
}

// Serves both the state file and the edit inside a package, so restoreState can read either. The
// cuts live in m_kept, not in the project; they replace the segments of a copy, leaving m_project
// untouched.
QByteArray VideoEditWindow::stateBytes() const
{
  edit::VideoProject copy = m_project;
  copy.segments.clear();
  for (const auto& s : m_kept) copy.segments.append(edit::KeptSegment(s.start, s.end));
  QJsonObject object = edit::projectToJson(copy);
  object.insert(QStringLiteral("durationMs"), m_durationMs);
  return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Prefers the package's edit over the state file. Each refusal comes before the first change to a
// member, so false leaves the defaults set by loadVideo in force.
bool VideoEditWindow::restoreState()
{
  QByteArray bytes = m_packageEdit;
  if (bytes.isEmpty()) {
    if (m_statePath.isEmpty()) return false;
    QFile file(m_statePath);
    if (!file.open(QIODevice::ReadOnly)) return false;
    bytes = file.readAll();
  }
  const QJsonDocument doc = QJsonDocument::fromJson(bytes);
  if (!doc.isObject()) return false;
  const QJsonObject object = doc.object();
  // Tells whether the edit belongs to this video, with 50 ms of tolerance: 60000 stored against
  // 60040 is accepted, against 60060 refused. A missing value reads as -1, which fails for videos
  // longer than 49 ms.
  if (std::abs(object.value(QStringLiteral("durationMs")).toDouble(-1) - m_durationMs) > 50.0)
    return false;
  edit::VideoProject project = edit::projectFromJson(object);
  if (project.bg.type == edit::BackgroundType::Image && m_backgroundImage.isNull())
    project.bg.type = edit::BackgroundType::Color;
  // Stored segments are fitted to the present length before the project is taken over.
  edit::normalizeSegments(project.cameraSegments, m_durationMs);
  edit::normalizeSegments(project.sysAudio.segments, m_durationMs);
  edit::normalizeSegments(project.micAudio.segments, m_durationMs);
  const QList<edit::KeptSegment> stored =
      edit::restoredKeptSegments(project.segments, m_durationMs);
  m_project = project;
  // With no usable stored cuts, m_kept keeps the state that loadVideo reset it to.
  if (!stored.isEmpty()) {
    m_kept.clear();
    for (const edit::KeptSegment& s : stored) m_kept.append({s.start, s.end});
  }
  syncTrimToProject();
  return true;
}

edit::VideoProject VideoEditWindow::savedEffectDefaults()
{
  const QSettings settings;
  const QJsonDocument saved =
      QJsonDocument::fromJson(settings.value("videoEffects").toByteArray());
  // Missing or unreadable settings give a plain default project.
  if (!saved.isObject()) return edit::VideoProject();
  edit::VideoProject project = edit::effectDefaultsFromJson(saved.object());
  // Defaults saved before captions were filled and the idle cursor hidden follow once.
  if (!settings.value("videoEffectsDefaultsV2").toBool()) {
    project.keys.style = QStringLiteral("fill");
    project.cursor.idleHide = true;
  }
  return project;
}

// Stores the effect settings of the current project under the key that savedEffectDefaults reads,
// so the next recording loaded without an edit of its own starts from them.
void VideoEditWindow::saveEffectDefaults()
{
  QSettings().setValue(
      "videoEffects",
      QJsonDocument(edit::effectDefaultsToJson(m_project)).toJson(QJsonDocument::Compact));
}

}  // namespace dravik::ui

// The timeline's track lanes, how the sound and the zoom follow the playhead, and the generated
// background behind the preview.

#include "video/videoeditwindow.h"

#include "imaging/colorbackground.h"
#include "platform/iaudioplayer.h"
#include "video/videocanvas.h"
#include "video/videotimeline.h"
#include "videomodel/audioplan.h"
#include "videomodel/framelayout.h"
#include "videomodel/lanes.h"
#include "videomodel/zoompath.h"

#include <algorithm>

namespace dravik::ui {

// Fills the timeline's camera and sound lanes from the project and keeps the audio player, side
// pages, zoom path and generated background in step with it. A track without segments gets one
// block over the whole duration; a split one gets a block per segment. The playhead methods
// compare against remembered values (m_audioRouting and the m_seen indices), so work happens on a
// change rather than on each move. The background picture is stored with a key of its inputs,
// which later tells whether it still fits.
void VideoEditWindow::rebuildTrackLanes()
{
  if (!m_timeline) return;
  // Without a duration, 1000 ms stands in, so an unsplit lane still gets a block with some width.
  const double duration = m_durationMs > 0 ? m_durationMs : 1000.0;
  QList<VideoTimeline::Lane> lanes;
  if (hasLane(edit::laneCamera())) {
    VideoTimeline::Lane lane{
        edit::laneCamera(), tr("摄像头"), QColor(229, 93, 143), m_project.camera.show, {}};
    const auto blockText = [](const video::CameraEffects& e, bool on) {
      return on ? positionName(e.fx, e.fy) : tr("隐藏");
    };
    if (m_project.cameraSegments.isEmpty()) {
      lane.blocks.append({0, duration, m_project.camera.show,
                          blockText(m_project.camera, m_project.camera.show)});
    } else {
      for (const edit::CameraSegment& s : m_project.cameraSegments)
        lane.blocks.append({s.start, s.end, s.effects.show, blockText(s.effects, s.effects.show)});
    }
    lanes.append(lane);
  }
  const auto soundLane = [&](const QString& id, const QString& label, const QColor& color,
                             const edit::AudioTrack& track) {
    VideoTimeline::Lane lane{id, label, color, track.on, {}};
    if (track.segments.isEmpty()) {
      lane.blocks.append({0, duration, true, tr("开")});
    } else {
      for (const edit::AudioSegment& s : track.segments)
        lane.blocks.append({s.start, s.end, s.on, s.on ? tr("开") : tr("关")});
    }
    lanes.append(lane);
  };
  if (hasLane(edit::laneSys()))
    soundLane(edit::laneSys(), tr("系统声音"), QColor(47, 181, 107), m_project.sysAudio);
  if (hasLane(edit::laneMic()))
    soundLane(edit::laneMic(), tr("麦克风"), QColor(240, 154, 26), m_project.micAudio);
  m_timeline->setLanes(lanes);
  if (m_selectedLane == edit::laneVideo())
    m_timeline->setSelectedTrackBlock(QString(), -1);
  else
    m_timeline->setSelectedTrackBlock(m_selectedLane, m_selectedBlocks.value(m_selectedLane, -1));
  setBottomHeight(m_bottomHeight);
  placeBottomHandle();
}

// The on/off pair at the playhead is remembered before the player is checked. With no player yet,
// the pair still counts as seen, so a player that appears later needs a forced call or a changed
// pair to get its tracks.
void VideoEditWindow::updateAudioRouting(bool force)
{
  const bool sysOn = edit::audioActiveAt(m_project.sysAudio, m_playhead);
  const bool micOn = edit::audioActiveAt(m_project.micAudio, m_playhead);
  const QList<int> pair = {sysOn, micOn};
  if (!force && pair == m_audioRouting) return;
  m_audioRouting = pair;
  const edit::AudioStreamIndices streams =
      edit::audioStreamIndices(m_info.audioTrackCount, m_tracks.audio);
  bool muted = false;
  const QList<int> tracks = edit::selectAudioStreams(streams, sysOn, micOn, &muted);
  if (!m_audio) return;
  m_audio->setTracks(tracks);
  m_audio->setVolume(muted ? 0.0 : 1.0);
}

// Rebuilding a page replaces its widgets, so it happens when the playhead enters another segment,
// not while it moves inside one. Unsplit tracks cause no rebuild.
void VideoEditWindow::followPlayheadSegments()
{
  updateAudioRouting(false);
  const int camera = edit::segmentIndexAt(m_project.cameraSegments, m_playhead);
  const int sys = edit::segmentIndexAt(m_project.sysAudio.segments, m_playhead);
  const int mic = edit::segmentIndexAt(m_project.micAudio.segments, m_playhead);
  if (camera != m_seenCamera) {
    m_seenCamera = camera;
    if (!m_project.cameraSegments.isEmpty()) rebuildPanel(Camera);
  }
  if (sys != m_seenSys || mic != m_seenMic) {
    m_seenSys = sys;
    m_seenMic = mic;
    if (!m_project.sysAudio.segments.isEmpty() || !m_project.micAudio.segments.isEmpty())
      rebuildPanel(Sound);
  }
}

void VideoEditWindow::rebuildZoomPath()
{
  // Cleared before the checks, so that zoom switched off, an empty segment list or an invalid
  // video size leaves no old path behind.
  m_assets.zoomPath = edit::ZoomPath();
  if (!m_project.zoom.enabled || m_project.zoom.segments.isEmpty() || !m_info.size.isValid())
    return;
  m_assets.zoomPath = edit::buildZoomPath(
      m_project.zoom.segments, m_assets.tracks, m_info.size.width(), m_info.size.height(),
      trimStart(), trimEnd(), 1520.0, 1015.0, m_project.zoom.smoothness, 33.0);
}

// Limits the width to 1280 and keeps the ratio: an output of 2560 x 1440 gives scale 0.5 and 1280
// x 720. Smaller outputs are not enlarged, and neither side falls below 2.
QSize VideoEditWindow::generatedBackgroundSize() const
{
  const QSize source = m_info.size.isValid() ? m_info.size : QSize(1280, 720);
  const QSize out = edit::outputSize(source, m_project);
  const double scale = std::min(1280.0 / std::max(out.width(), 1), 1.0);
  return {std::max(int(out.width() * scale), 2), std::max(int(out.height() * scale), 2)};
}

QString VideoEditWindow::generatorKey(const QSize& size) const
{
  // Everything the generated picture depends on; the other background fields (padding, corners,
  // shadow) apply when a frame is composed.
  const edit::BackgroundSettings& bg = m_project.bg;
  QStringList params;
  // Seventeen significant digits tell two different doubles apart, so the smallest change of a
  // parameter changes the key.
  for (auto it = bg.genParams.cbegin(); it != bg.genParams.cend(); ++it)
    params << it.key() + QLatin1Char('=') + QString::number(it.value(), 'g', 17);
  return QStringList{bg.genStyle,
                     QString::number(bg.genSeed),
                     bg.genColors.join(QLatin1Char(',')),
                     params.join(QLatin1Char(',')),
                     QString::number(size.width()),
                     QString::number(size.height())}
      .join(QLatin1Char('|'));
}

void VideoEditWindow::renderBackgroundPreview()
{
  // One size serves both the picture and its key; the two must be written together.
  const QSize size = generatedBackgroundSize();
  m_assets.generatedBackground =
      colorbg::generateBackground(m_project.bg, size.width(), size.height(), 640);
  m_generatedFor = generatorKey(size);
}

// A null picture is not current even when the key matches, so a failed generation isn't taken for
// a finished one.
bool VideoEditWindow::generatedBackgroundIsCurrent() const
{
  return !m_assets.generatedBackground.isNull() &&
         m_generatedFor == generatorKey(generatedBackgroundSize());
}

}  // namespace dravik::ui

// Playback, the edits of the timeline and the canvas, and undo.

#include "video/videoeditwindow.h"

#include "platform/iaudioplayer.h"
#include "videomodel/audioplan.h"
#include "videomodel/autozoom.h"
#include "videomodel/framesource.h"
#include "videomodel/keptsegments.h"
#include "videomodel/lanes.h"
#include "videomodel/zoompath.h"
#include "video/videocanvas.h"
#include "video/videotimeline.h"

#include "ui/kit/segmentedcontrol.h"

#include <QLabel>

#include <algorithm>
#include <cmath>
#include <utility>

namespace dravik::ui {

namespace {

// Turns actions on the timeline, canvas and transport into changes to the kept segments and the
// project, and keeps the playback sources and panels in step. A typical undoable edit calls
// pushUndo while the old state is still in place, changes the model, then calls onEditsChanged to
// refresh the views and schedule a save. Changes to m_kept also pass through syncTrimToProject,
// which copies the list into the project. Jumps go through seekTo, which moves the playhead off
// removed ranges. Undo and redo swap whole snapshots between two stacks.
QList<edit::KeptSegment> toKept(const segments::List& list)
{
  QList<edit::KeptSegment> out;
  out.reserve(list.size());
  for (const auto& s : list) out.append(edit::KeptSegment(s.start, s.end));
  return out;
}

}  // namespace

double VideoEditWindow::trimStart() const
{
  return edit::firstValue(m_kept);
}

// With no kept segments the end is the full duration, so playback and seeking still have a range
// to work in.
double VideoEditWindow::trimEnd() const
{
  return m_kept.isEmpty() ? m_durationMs : edit::lastValue(m_kept);
}

// Starts the sources from one position on the recording's timeline, in milliseconds. The camera
// has its own clock, shifted by cameraOffset: with an offset of 500, playing from 2000 starts the
// camera at 1500, and playing from 300 gives -200, which is raised to 0.
void VideoEditWindow::playSources(double from)
{
  const double offset = m_tracks.cameraOffset;
  m_source->play(from, trimEnd());
  if (m_cameraSource)
    m_cameraSource->play(std::max(0.0, from - offset), std::max(0.0, trimEnd() - offset));
  // The audio player takes seconds, so 2500 ms becomes 2.5.
  if (m_audio) m_audio->play(from / 1000.0);
}

// Does nothing until a source is loaded. The playhead and its views are updated first, then the
// sources follow: restarted from the new position while playing, only positioned while paused.
void VideoEditWindow::seekTo(double ms)
{
  if (!m_source) return;
  // std::clamp needs its upper bound to be no lower than its lower one, hence the max around
  // trimEnd.
  double t = std::clamp(ms, trimStart(), std::max(trimStart(), trimEnd()));
  // The trim range can still contain removed ranges, so a position inside one moves on to the next
  // kept start.
  if (segments::isInGap(m_kept, t)) t = segments::nextKeptStart(m_kept, t);
  m_playhead = t;
  m_timeline->setPosition(t);
  m_timeline->ensurePlayheadVisible();
  updateTimeLabel();
  followPlayheadSegments();
  if (m_playing) {
    playSources(t);
  } else {
    m_source->seek(t);
    if (m_cameraSource) m_cameraSource->seek(std::max(0.0, t - m_tracks.cameraOffset));
  }
  refreshTransport();
}

void VideoEditWindow::togglePlay()
{
  if (!m_source) return;
  if (m_playing) {
    m_playing = false;
    m_source->pause();
    if (m_cameraSource) m_cameraSource->pause();
    if (m_audio) m_audio->stop();
  } else {
    // Starting within 100 ms of the end would stop again almost at once, so playback goes back to
    // the start. With an end of 8000, a playhead at 7950 restarts and one at 7800 carries on.
    double from = m_playhead;
    if (from >= trimEnd() - 100 || from < trimStart()) from = trimStart();
    if (segments::isInGap(m_kept, from)) from = segments::nextKeptStart(m_kept, from);
    // Set before the sources start, so that a frame arriving from them is already treated as
    // playback by onFramePresented.
    m_playing = true;
    playSources(from);
  }
  refreshTransport();
}

void VideoEditWindow::setLoop(bool on)
{
  m_loop = on;
  refreshTransport();
}

void VideoEditWindow::onPlaybackFinished()
{
  if (m_loop && m_playing) {
    // togglePlay pauses when m_playing is set, so the flag is cleared first to make the call below
    // start playback. The playhead goes to the start for the same call, which reads it as its
    // starting point.
    m_playing = false;
    m_playhead = trimStart();
    togglePlay();
    return;
  }
  m_playing = false;
  if (m_audio) m_audio->stop();
  refreshTransport();
}

// Receives each frame shown by the source and moves the playhead along with it. During playback
// this is also where removed ranges are skipped, since the sources are told only where to start
// and where to end.
void VideoEditWindow::onFramePresented(const QImage& frame, double timeMs)
{
  if (m_playing && !m_skippingGap && segments::isInGap(m_kept, timeMs)) {
    const double next = segments::nextKeptStart(m_kept, timeMs);
    // Only a jump forward is taken. If no later kept start is found, the frame is shown as usual,
    // which avoids seeking to the same place again and again.
    if (next > timeMs) {
      // seekTo restarts the sources, and a frame delivered during that call would enter this
      // method again. The flag keeps such a frame from starting a second jump.
      m_skippingGap = true;
      seekTo(next);
      m_skippingGap = false;
      // The frame from the removed range is dropped before it reaches the canvas or the playhead.
      return;
    }
  }
  m_canvas->setFrame(frame, timeMs);
  m_playhead = timeMs;
  m_timeline->setPosition(timeMs);
  if (m_playing) m_timeline->ensurePlayheadVisible();
  updateTimeLabel();
  followPlayheadSegments();
  // The page was built before the recording had a picture to take colours from.
  if (!std::exchange(m_framePresented, true)) rebuildPanel(Background);
}

// Called after the kept list has changed under the playhead. A playhead still on kept material
// stays where it is, and a playing source is not restarted for nothing.
void VideoEditWindow::seekOutOfGap()
{
  if (segments::isInGap(m_kept, m_playhead) || m_playhead < trimStart() || m_playhead > trimEnd())
    seekTo(segments::nextKeptStart(m_kept, m_playhead));
}

// Copies m_kept into the project, which holds the segments and a separate trim start and end. Call
// it after each change to m_kept and before onEditsChanged, so that what is rebuilt there finds
// the new segments in the project.
void VideoEditWindow::syncTrimToProject()
{
  m_project.segments = toKept(m_kept);
  m_project.trimStartMs = edit::firstValue(m_project.segments);
  const double last = edit::lastValue(m_project.segments);
  // A trim end of -1 means no trimming at the end. It is used when nothing is listed or the last
  // segment ends within 1 ms of the duration: for 10000 ms, an end of 9999.5 gives -1, while 8000
  // is stored as 8000.
  m_project.trimEndMs = m_kept.isEmpty() || last >= m_durationMs - 1.0 ? -1.0 : last;
  if (m_timeline) {
    m_timeline->setSelectedVideoSegment(m_selectedKept);
    m_timeline->update();
  }
  refreshTransport();
  scheduleStateSave();
}

// The common last step of an edit. Changes to the kept or zoom segments pass true, because the
// zoom path is derived again from them; camera and sound edits pass false and spare that work.
void VideoEditWindow::onEditsChanged(bool rebuildZoom)
{
  if (rebuildZoom) rebuildZoomPath();
  if (m_project.bg.type == edit::BackgroundType::Generated && !generatedBackgroundIsCurrent())
    renderBackgroundPreview();
  // The timeline is given the addresses of the member lists, not copies of them.
  m_timeline->setSegments(&m_kept);
  m_timeline->setZoomSegments(&m_project.zoom.segments);
  if (m_aspect) {
    // The order has to match the entries of the aspect control, since the index found here selects
    // one of them. A ratio outside the list leaves position at -1.
    static const char* const ids[] = {"auto", "16:9", "9:16", "1:1", "4:3"};
    int position = -1;
    for (int i = 0; i < 5; ++i) {
      if (m_project.bg.aspectRatio == QLatin1String(ids[i])) position = i;
    }
    m_aspect->setCurrentIndex(position, false);
  }
  m_canvas->update();
  m_timeline->update();
  updateTimeLabel();
  updateHeaderLength();
  scheduleStateSave();
}

void VideoEditWindow::updateHeaderLength()
{
  // The header names the length the export will have, as the timeline and the time label do;
  // a message shown there stays until the length changes.
  const double length = segments::keptDuration(m_kept);
  // Differences under half a millisecond do not count as a change, so rounding noise cannot
  // overwrite a message shown in the header.
  if (std::abs(length - m_headerLengthMs) < 0.5) return;
  m_headerLengthMs = length;
  setHint(QStringLiteral("%1 × %2 · %3")
              .arg(m_info.size.width())
              .arg(m_info.size.height())
              .arg(formatEditTime(length)));
}

// Undo --------------------------------------------------------------------------------------

VideoEditWindow::Snapshot VideoEditWindow::snapshot() const
{
  // The lists are Qt containers that share their data until one side is written to, so a snapshot
  // is cheap to take.
  Snapshot s;
  s.kept = m_kept;
  s.zoomSegments = m_project.zoom.segments;
  s.zoomEnabled = m_project.zoom.enabled;
  s.camera = m_project.camera;
  s.cameraSegments = m_project.cameraSegments;
  s.sysAudio = m_project.sysAudio;
  s.micAudio = m_project.micAudio;
  return s;
}

// Records the state as it is now, so it has to run before the edit and after the checks that may
// refuse it. The key names the step for the hint and decides which calls belong together; an empty
// key is never merged.
void VideoEditWindow::pushUndo(const QString& key)
{
  const qint64 now = m_clock();
  // Calls with the same key in quick succession form one step, such as the many moves of a drag.
  // The time is renewed with each merged call, so the limit applies to the pause between two calls
  // and not to the whole drag. The snapshot from the first call is the one that counts.
  if (!key.isEmpty() && key == m_lastUndoKey && now - m_lastUndoMs < kUndoMergeMs) {
    m_lastUndoMs = now;
    return;
  }
  m_lastUndoKey = key;
  m_lastUndoMs = now;
  Snapshot before = snapshot();
  before.key = key;
  m_undo.append(before);
  while (m_undo.size() > kUndoDepth) m_undo.removeFirst();
  // A new edit starts a new branch, and the undone steps no longer fit the state it produces.
  m_redo.clear();
  refreshTransport();
}

// Returns the display name for a step's key, or an empty string for a key without an entry; the
// step then still works but is not announced. The table holds untranslated text, and tr runs at
// lookup, so the name follows the current language.
QString VideoEditWindow::undoStepName(const QString& key)
{
  // Longest prefixes first: "zoom-range-3" is a range, "split-sys" a split on a lane.
  static const std::pair<const char*, const char*> kNames[] = {
      {"trim-seg-", QT_TR_NOOP("片段边界")},
      {"zoom-range-", QT_TR_NOOP("缩放范围")},
      {"zoom-add", QT_TR_NOOP("添加缩放")},
      {"track-boundary-", QT_TR_NOOP("轨道分界")},
      {"camera-drag", QT_TR_NOOP("移动摄像头")},
      {"zoom-focus", QT_TR_NOOP("缩放焦点")},
      {"camera-edit", QT_TR_NOOP("摄像头设置")},
      {"camera-master", QT_TR_NOOP("摄像头开关")},
      {"camera-apply-all", QT_TR_NOOP("应用到全部")},
      {"camera-seg-toggle", QT_TR_NOOP("摄像头片段")},
      {"audio-seg-toggle", QT_TR_NOOP("声音片段")},
      {"audio-master", QT_TR_NOOP("声音开关")},
      {"zoom-toggle", QT_TR_NOOP("智能缩放开关")},
      {"zoom-strength", QT_TR_NOOP("缩放强度")},
      {"zoom-level", QT_TR_NOOP("缩放倍数")},
      {"zoom-clear", QT_TR_NOOP("清除缩放")},
      {"zoom-analyze", QT_TR_NOOP("自动缩放")},
      {"zoom-del", QT_TR_NOOP("删除缩放")},
      {"split", QT_TR_NOOP("分割")},
      {"merge-", QT_TR_NOOP("合并")},
      {"del-seg", QT_TR_NOOP("删除片段")}};
  for (const auto& [prefix, name] : kNames)
    if (key.startsWith(QLatin1String(prefix))) return tr(name);
  return QString();
}

QString VideoEditWindow::nextUndoName() const
{
  return m_undo.isEmpty() ? QString() : undoStepName(m_undo.last().key);
}

QString VideoEditWindow::nextRedoName() const
{
  return m_redo.isEmpty() ? QString() : undoStepName(m_redo.last().key);
}

void VideoEditWindow::undo()
{
  takeStep(m_undo, m_redo, tr("已撤销：%1"));
}

void VideoEditWindow::redo()
{
  takeStep(m_redo, m_undo, tr("已重做：%1"));
}

// Moves one step from one stack to the other; undo and redo differ only in the order of the stacks
// and the message.
void VideoEditWindow::takeStep(QList<Snapshot>& from, QList<Snapshot>& to, const QString& done)
{
  if (from.isEmpty()) return;
  const Snapshot target = from.takeLast();
  Snapshot now = snapshot();
  // The present state is stored under the key of the step being taken, so both directions use the
  // same name. Undoing "split" puts the state with the split on the redo stack as "split", and
  // redo then announces a split.
  now.key = target.key;
  to.append(now);
  restoreSnapshot(target);
  // Style settings are not undo steps; naming what went back keeps Ctrl+Z from looking as if
  // it had missed the last background or cursor change.
  if (const QString name = undoStepName(target.key); !name.isEmpty()) setHint(done.arg(name));
  refreshTransport();
}

// Puts a snapshot back and refreshes every view that depends on it. It does not touch the undo
// stacks, which are takeStep's job.
void VideoEditWindow::restoreSnapshot(const Snapshot& s)
{
  // An empty list is replaced by a reset over the full duration, so the editor is not left without
  // video segments.
  m_kept = segments::normalize(s.kept);
  if (m_kept.isEmpty()) segments::reset(m_kept, m_durationMs);
  m_project.zoom.segments = s.zoomSegments;
  m_project.zoom.enabled = s.zoomEnabled;
  m_project.camera = s.camera;
  m_project.cameraSegments = s.cameraSegments;
  m_project.sysAudio = s.sysAudio;
  m_project.micAudio = s.micAudio;
  // The selections are indices into lists that have just been replaced. They are cleared because
  // they could point at another block or past the end.
  m_selectedBlocks.clear();
  m_selectedKept = -1;
  m_selectedZoom = -1;
  m_timeline->setSelectedZoomSegment(-1);
  m_canvas->setSelectedZoom(-1);
  // Without this, an edit with the same key made right after an undo would be merged into the step
  // just taken back, and it would get no snapshot of its own.
  m_lastUndoKey.clear();
  syncTrimToProject();
  onEditsChanged(true);
  // The playhead is checked only after the restored segments are in place, because the test reads
  // m_kept.
  seekOutOfGap();
  rebuildPanel(Zoom);
  rebuildPanel(Camera);
  rebuildPanel(Sound);
  rebuildTrackLanes();
  updateAudioRouting(true);
  refreshTransport();
}

// Video lane ----------------------------------------------------------------------------------

QString VideoEditWindow::splitAtPlayhead()
{
  segments::List copy = m_kept;
  switch (segments::splitAt(copy, m_playhead)) {
    case segments::Split:
      break;
    case segments::EmptyList:
      return tr("请先加载视频");
    case segments::NotInSegment:
      return tr("播放头此刻在被删片段上（这里已无素材），请移到要分割的片段里");
    case segments::SegmentTooShort:
      return tr("这一段太短了，不能再分");
    default:
      return tr("播放头离片段边缘太近：两端各留 %1ms 以上才能分割")
          .arg(int(segments::kMinCutDistanceMs));
  }
  pushUndo(QStringLiteral("split"));
  m_kept = copy;
  // The indices after the cut have shifted, so the old selection would mark the wrong segment.
  m_selectedKept = -1;
  syncTrimToProject();
  onEditsChanged(true);
  return {};
}

bool VideoEditWindow::deleteSegment(int index)
{
  // The last remaining segment cannot be deleted, which keeps at least one stretch of video on the
  // lane.
  if (index < 0 || index >= m_kept.size() || m_kept.size() < 2) return false;
  pushUndo(QStringLiteral("del-seg"));
  segments::removeAt(m_kept, index);
  m_selectedKept = -1;
  syncTrimToProject();
  seekOutOfGap();
  onEditsChanged(true);
  return true;
}

void VideoEditWindow::selectVideoSegment(int index)
{
  m_selectedKept = index;
  m_timeline->setSelectedVideoSegment(index);
  refreshTransport();
}

// Lanes ----------------------------------------------------------------------------------------

bool VideoEditWindow::hasLane(const QString& lane) const
{
  if (lane == edit::laneVideo()) return true;
  if (lane == edit::laneCamera()) return m_cameraSource != nullptr;
  const edit::AudioStreamIndices streams =
      edit::audioStreamIndices(m_info.audioTrackCount, m_tracks.audio);
  if (lane == edit::laneSys()) return streams.sys >= 0;
  if (lane == edit::laneMic()) return streams.mic >= 0;
  return false;
}

void VideoEditWindow::selectLane(const QString& lane)
{
  if (!hasLane(lane)) return;
  m_selectedLane = lane;
  refreshTransport();
}

// Returns null for the video and camera lanes. Callers that use the result directly have to rule
// those out first.
edit::AudioTrack* VideoEditWindow::audioTrack(const QString& lane)
{
  if (lane == edit::laneSys()) return &m_project.sysAudio;
  if (lane == edit::laneMic()) return &m_project.micAudio;
  return nullptr;
}

// A camera or sound lane that was never split has an empty list and so counts 0 blocks; its master
// settings then cover the whole lane.
int VideoEditWindow::laneBlockCount(const QString& lane) const
{
  if (lane == edit::laneVideo()) return int(m_kept.size());
  if (lane == edit::laneCamera()) return int(m_project.cameraSegments.size());
  if (lane == edit::laneSys()) return int(m_project.sysAudio.segments.size());
  if (lane == edit::laneMic()) return int(m_project.micAudio.segments.size());
  return 0;
}

void VideoEditWindow::selectTrackBlock(const QString& lane, int index)
{
  if (lane == edit::laneVideo()) {
    selectLane(lane);
    selectVideoSegment(index);
    return;
  }
  if (!hasLane(lane)) return;
  m_selectedBlocks.insert(lane, index);
  m_selectedLane = lane;
  m_timeline->setSelectedTrackBlock(lane, index);
  // An index of -1 clears the selection and leaves the open section alone.
  if (index >= 0) showSection(lane == edit::laneCamera() ? Camera : Sound);
  refreshTransport();
}

// Returns an empty string on success or the reason for refusing. As on the video lane, a copy is
// split first and the undo step is taken only once that has worked.
QString VideoEditWindow::splitOnLane(const QString& lane)
{
  if (lane == edit::laneVideo()) return splitAtPlayhead();
  if (!hasLane(lane)) return tr("这段录制里没有这条轨道");
  if (segments::isInGap(m_kept, m_playhead))
    return tr("播放头此刻在被删片段上（这里已无素材），请移到要分割的位置");
  const QString refused = tr("播放头离分界太近：两端各留 %1ms 以上才能分割").arg(100);
  int selected = -1;
  if (lane == edit::laneCamera()) {
    QList<edit::CameraSegment> copy = m_project.cameraSegments;
    edit::CameraSegment templ;
    templ.effects = m_project.camera;
    // The block's own switch is turned on even if the camera is off as a whole. The master switch
    // in m_project.camera stays separate from it.
    templ.effects.show = true;
    if (!edit::splitSegmentAt(copy, m_playhead, m_durationMs, templ)) return refused;
    pushUndo(QStringLiteral("split-camera"));
    m_project.cameraSegments = copy;
    selected = edit::segmentIndexAt(copy, m_playhead);
  } else {
    edit::AudioTrack* track = audioTrack(lane);
    QList<edit::AudioSegment> copy = track->segments;
    edit::AudioSegment templ;
    templ.on = true;
    if (!edit::splitSegmentAt(copy, m_playhead, m_durationMs, templ)) return refused;
    pushUndo(QStringLiteral("split-%1").arg(lane));
    track->segments = copy;
    selected = edit::segmentIndexAt(copy, m_playhead);
  }
  m_selectedBlocks.insert(lane, selected);
  m_selectedLane = lane;
  onEditsChanged(false);
  rebuildTrackLanes();
  m_timeline->setSelectedTrackBlock(lane, selected);
  rebuildPanel(lane == edit::laneCamera() ? Camera : Sound);
  refreshTransport();
  return {};
}

// Removes a division on a camera or sound lane; on the video lane it deletes the segment instead.
// A negative index stands for the block under the playhead.
bool VideoEditWindow::mergeOnLane(const QString& lane, int index)
{
  if (lane == edit::laneVideo()) return deleteSegment(index);
  if (!hasLane(lane) || laneBlockCount(lane) < 2) return false;
  if (lane == edit::laneCamera()) {
    QList<edit::CameraSegment> copy = m_project.cameraSegments;
    const int i = index < 0 ? edit::segmentIndexAt(copy, m_playhead) : index;
    if (!edit::mergeSegment(copy, i)) return false;
    pushUndo(QStringLiteral("merge-camera"));
    // A single block is the same as an undivided lane, so its settings move into the master and
    // the list is emptied. The result is visible only if both switches were on: a master that is
    // on with a remaining block that is off ends up off.
    if (copy.size() == 1) {
      const bool show = m_project.camera.show && copy.first().effects.show;
      m_project.camera = copy.first().effects;
      m_project.camera.show = show;
      copy.clear();
    }
    m_project.cameraSegments = copy;
  } else {
    edit::AudioTrack* track = audioTrack(lane);
    QList<edit::AudioSegment> copy = track->segments;
    const int i = index < 0 ? edit::segmentIndexAt(copy, m_playhead) : index;
    if (!edit::mergeSegment(copy, i)) return false;
    pushUndo(QStringLiteral("merge-%1").arg(lane));
    if (copy.size() == 1) {
      // Both switches have to be on for the track to stay on, as with the camera above.
      track->on = track->on && copy.first().on;
      copy.clear();
    }
    track->segments = copy;
  }
  m_selectedBlocks.insert(lane, -1);
  onEditsChanged(false);
  rebuildTrackLanes();
  updateAudioRouting(true);
  rebuildPanel(lane == edit::laneCamera() ? Camera : Sound);
  refreshTransport();
  return true;
}

// Flips the master switch while the lane is undivided, and otherwise just the block at the index.
// The index is checked before pushUndo, so a bad one leaves no empty step behind.
void VideoEditWindow::toggleTrackBlock(const QString& lane, int index)
{
  if (lane == edit::laneVideo() || !hasLane(lane)) return;
  if (lane == edit::laneCamera()) {
    auto& segs = m_project.cameraSegments;
    if (segs.isEmpty()) {
      pushUndo(QStringLiteral("camera-master"));
      m_project.camera.show = !m_project.camera.show;
    } else {
      if (index < 0 || index >= segs.size()) return;
      pushUndo(QStringLiteral("camera-seg-toggle"));
      segs[index].effects.show = !segs[index].effects.show;
    }
  } else {
    edit::AudioTrack* track = audioTrack(lane);
    if (track->segments.isEmpty()) {
      pushUndo(QStringLiteral("audio-master"));
      track->on = !track->on;
    } else {
      if (index < 0 || index >= track->segments.size()) return;
      pushUndo(QStringLiteral("audio-seg-toggle"));
      track->segments[index].on = !track->segments[index].on;
    }
  }
  onEditsChanged(false);
  saveEffectDefaults();
  rebuildTrackLanes();
  updateAudioRouting(true);
  rebuildPanel(lane == edit::laneCamera() ? Camera : Sound);
  refreshTransport();
}

void VideoEditWindow::setAudioTracks(bool systemSound, bool microphone)
{
  pushUndo(QStringLiteral("audio-master"));
  m_project.sysAudio.on = systemSound;
  m_project.micAudio.on = microphone;
  updateAudioRouting(true);
  refreshTransport();
  rebuildTrackLanes();
  rebuildPanel(Sound);
  scheduleStateSave();
}

// Called repeatedly during a drag and once more with finished set. Each call moves the boundary
// and redraws the lanes, but sound routing, the panel and saving wait for the end.
void VideoEditWindow::onTrackBoundaryChanged(const QString& lane, int boundary, double ms,
                                             bool finished)
{
  if (!hasLane(lane) || lane == edit::laneVideo()) return;
  // Lane and boundary are part of the key, so dragging one boundary merges into one step while
  // moving another starts its own.
  pushUndo(QStringLiteral("track-boundary-%1-%2").arg(lane).arg(boundary));
  if (lane == edit::laneCamera())
    edit::moveSegmentBoundary(m_project.cameraSegments, boundary, ms);
  else
    edit::moveSegmentBoundary(audioTrack(lane)->segments, boundary, ms);
  rebuildTrackLanes();
  if (finished) {
    onEditsChanged(false);
    updateAudioRouting(true);
    rebuildPanel(lane == edit::laneCamera() ? Camera : Sound);
  }
}

// Zoom segments ---------------------------------------------------------------------------------

QPointF VideoEditWindow::pointerFocus(double atMs, bool* known) const
{
  const QSize size = m_info.size;
  QPointF focus(size.width() / 2.0, size.height() / 2.0);
  *known = false;
  if (!m_tracks.hasInput) return focus;
  QPointF p;
  if (!edit::mousePositionAt(m_tracks, atMs, &p)) return focus;
  // Scales from the recorded area to the video: with rw at 960 and a video 1920 wide, the factor
  // is 2 and x = 300 becomes 600. A missing size leaves the coordinate unscaled.
  const double sx = m_tracks.rw > 0 ? double(size.width()) / m_tracks.rw : 1.0;
  const double sy = m_tracks.rh > 0 ? double(size.height()) / m_tracks.rh : 1.0;
  *known = true;
  return {p.x() * sx, p.y() * sy};
}

// Replaces the existing zoom segments, manual ones included, with those found inside the trim
// range, and returns their number. Zoom is switched on even if that number is 0.
int VideoEditWindow::analyzeZoom()
{
  pushUndo(QStringLiteral("zoom-analyze"));
  edit::AutoZoomOptions options;
  options.enabled = true;
  options.level = m_project.zoom.level;
  options.focusMs = m_project.zoom.focusMs;
  options.mergeGapMs = 300;
  options.rangeStart = trimStart();
  options.rangeEnd = trimEnd();
  options.width = m_info.size.width();
  options.height = m_info.size.height();
  m_project.zoom.segments = edit::autoZoomSegments(m_tracks, options);
  m_project.zoom.enabled = true;
  // The old index refers to the list that was just replaced.
  selectZoomSegment(-1);
  onEditsChanged(true);
  return int(m_project.zoom.segments.size());
}

// Inserts a segment in order of start time, turns zoom on and selects it. It takes no undo step
// itself, so the caller has to do that first.
void VideoEditWindow::placeZoomSegment(edit::ZoomSegment segment)
{
  m_project.zoom.segments.append(segment);
  std::stable_sort(
      m_project.zoom.segments.begin(), m_project.zoom.segments.end(),
      [](const edit::ZoomSegment& a, const edit::ZoomSegment& b) { return a.start < b.start; });
  m_project.zoom.enabled = true;
  onEditsChanged(true);
  // Sorting may have moved the segment away from the end of the list, so its index is looked up
  // again by start time.
  for (int i = 0; i < m_project.zoom.segments.size(); ++i) {
    if (m_project.zoom.segments.at(i).start == segment.start) {
      selectZoomSegment(i);
      break;
    }
  }
}

void VideoEditWindow::addZoomSegment(double atMs)
{
  if (!m_info.size.isValid()) return;
  pushUndo(QStringLiteral("zoom-add"));
  // The length is rounded to whole milliseconds and is at least 300: 1500.4 becomes 1500, and 120
  // becomes 300.
  const double length = std::max(300.0, std::round(m_project.zoom.focusMs));
  const auto range = edit::centredZoomRange(atMs, length, trimStart(), trimEnd(), m_durationMs);
  bool known = false;
  const QPointF focus = pointerFocus(atMs, &known);
  edit::ZoomSegment segment;
  segment.start = range.first;
  segment.end = range.second;
  // The level is the visible share of the picture, so the zoom factor is its inverse: 0.5 gives 2.
  // The floor of 0.3 limits the factor to about 3.33 and rules out dividing by zero.
  edit::setSegmentZoom(segment, 1.0 / std::max(0.3, m_project.zoom.level), focus.x(), focus.y(),
                       m_info.size.width(), m_info.size.height());
  placeZoomSegment(segment);
}

// Keeps timeline, canvas and panel on the same selection; -1 clears it. A valid index also opens
// the zoom section and moves the playhead to the segment's start.
void VideoEditWindow::selectZoomSegment(int index)
{
  m_selectedZoom = index;
  m_timeline->setSelectedZoomSegment(index);
  m_canvas->setSelectedZoom(index);
  if (index >= 0 && index < m_project.zoom.segments.size()) {
    if (m_section != Zoom) showSection(Zoom);
    seekTo(m_project.zoom.segments.at(index).start);
  }
  rebuildPanel(Zoom);
}

void VideoEditWindow::deleteZoomSegment()
{
  if (m_selectedZoom < 0 || m_selectedZoom >= m_project.zoom.segments.size()) return;
  pushUndo(QStringLiteral("zoom-del"));
  m_project.zoom.segments.removeAt(m_selectedZoom);
  selectZoomSegment(-1);
  onEditsChanged(true);
}

void VideoEditWindow::setZoomFocus(bool fromPointer)
{
  if (m_selectedZoom < 0 || m_selectedZoom >= m_project.zoom.segments.size()) return;
  edit::ZoomSegment& segment = m_project.zoom.segments[m_selectedZoom];
  bool known = false;
  QPointF focus(m_info.size.width() / 2.0, m_info.size.height() / 2.0);
  // The pointer is read at the segment's start. If no position is known, pointerFocus returns the
  // centre, so known needs no check here.
  if (fromPointer) focus = pointerFocus(segment.start, &known);
  pushUndo(QStringLiteral("zoom-focus"));
  edit::setSegmentZoom(segment, edit::zoomOf(segment, m_info.size.width()), focus.x(), focus.y(),
                       m_info.size.width(), m_info.size.height());
  onEditsChanged(true);
}

void VideoEditWindow::onFocusDragged(int index, double x, double y, bool finished)
{
  // The final call carries nothing new to store, since the earlier ones already wrote the focus.
  // What remains is the work left out during the drag, such as the zoom path and the save.
  if (finished) {
    onEditsChanged(true);
    return;
  }
  if (index < 0 || index >= m_project.zoom.segments.size()) return;
  pushUndo(QStringLiteral("zoom-focus"));
  // The reference is taken after pushUndo on purpose. The snapshot shares the list's data, and the
  // non-const access separates the two before the segment is written; the other way round, the
  // drag would change the stored state as well.
  edit::ZoomSegment& segment = m_project.zoom.segments[index];
  edit::setSegmentZoom(segment, edit::zoomOf(segment, m_info.size.width()), x, y,
                       m_info.size.width(), m_info.size.height());
  m_canvas->update();
}

// Stores a new place for the camera picture or the key display while it is dragged, and updates
// defaults and panels when it is dropped.
void VideoEditWindow::onOverlayMoved(int target, double fx, double fy, bool finished)
{
  if (finished) {
    saveEffectDefaults();
    if (target == VideoCanvas::DragCamera) rebuildTrackLanes();
    rebuildPanel(target == VideoCanvas::DragCamera ? Camera : Keys);
    return;
  }
  if (target == VideoCanvas::DragCamera) {
    // Only the camera gets an undo step, because a snapshot does not contain the key display's
    // position.
    pushUndo(QStringLiteral("camera-drag"));
    video::CameraEffects& camera = currentCameraEffects();
    camera.fx = fx;
    camera.fy = fy;
  } else if (target == VideoCanvas::DragKeys) {
    m_project.keys.fx = fx;
    m_project.keys.fy = fy;
  }
  m_canvas->update();
  scheduleStateSave();
}

}  // namespace dravik::ui

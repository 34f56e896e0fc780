#pragma once

#include "core/settingsconfig.h"
#include "platform/videoinfo.h"
#include "record/base/inputtracks.h"
#include "record/base/segments.h"
#include "ui/kit/theme.h"
#include "videomodel/framesource.h"
#include "videomodel/renderassets.h"
#include "videomodel/videoexportoptions.h"
#include "videomodel/videoproject.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QTimer;

namespace dravik {
class PackageSaveRun;
class VideoExportRun;
}

namespace dravik::platform {
class IAudioPlayer;
}

namespace dravik::ui {

class ActionButton;
class BackgroundPanel;
class BusyCard;
class MenuPanel;
class PanelResizeHandle;
class RailIconButton;
class SegmentedControl;
class ShellBar;
class ShellHeadBar;
class ShellPanel;
class UnpackFolder;
class VideoCanvas;
class VideoTimeline;
class WindowChrome;

// "%1:%2.%3": whole minutes, two-digit seconds, tenths; negative times read 0:00.0.
QString formatEditTime(double ms);
// The translated name of the 3 x 3 anchor cell nearest to a relative position.
QString positionName(double fx, double fy);

// The window in which one screen recording is edited: kept segments, smart zoom, cursor, key,
// camera and sound settings, a background and an aspect, previewed on the canvas and exported.
// The edit itself lives in the project (videomodel/); the window keeps the working list of kept
// segments, the undo history and the per-recording state file, and wires the widgets to them.
class VideoEditWindow : public QWidget {
  Q_OBJECT
 public:
  // One undo step: what restructures the recording, never its style.
  struct Snapshot {
    segments::List kept;
    QList<edit::ZoomSegment> zoomSegments;
    bool zoomEnabled = false;
    video::CameraEffects camera;
    QList<edit::CameraSegment> cameraSegments;
    edit::AudioTrack sysAudio;
    edit::AudioTrack micAudio;
    // The edit that recorded the step, to name it in the undo and redo buttons.
    QString key;
  };
  enum Section { Background = 0, Cursor = 1, Keys = 2, Zoom = 3, Camera = 4, Sound = 5 };
  static constexpr int kUndoDepth = 30;
  // The side panel's width where its texts allow.
  static constexpr int kSidePanelWidth = 320;
  static constexpr qint64 kUndoMergeMs = 900;

  explicit VideoEditWindow(const SettingsConfig& config, QWidget* parent = nullptr);
  ~VideoEditWindow() override;

  void setTheme(const SettingsConfig& config);
  void applySettings(const SettingsConfig& config) { setTheme(config); }
  void setStatePath(const QString& path);
  // A failure stores why in error (when given).
  bool loadVideo(const QString& videoPath, const record::InputTracks& tracks,
                 const QString& cameraPath, const QString& packagePath, QString* error = nullptr);
  // What the user is told of the loaded video itself: from when on a damaged file shows no
  // picture. Empty for a whole file.
  QString openNotice() const { return m_openNotice; }
  // leftOut (when given) gets what of an opened package could not be read and was left out:
  // a damaged video's lost end, damaged pointer or key tracks. Empty when everything was read.
  bool openDravik(const QString& packagePath, QString* error, QString* leftOut = nullptr);
  bool setCameraVideo(const QString& path);

  // Playback.
  void seekTo(double ms);
  void togglePlay();
  void setLoop(bool on);
  bool isPlaying() const { return m_playing; }
  double playhead() const { return m_playhead; }

  // Edits.
  QString splitAtPlayhead();
  bool deleteSegment(int index);
  void selectVideoSegment(int index);
  bool hasLane(const QString& lane) const;
  void selectLane(const QString& lane);
  int laneBlockCount(const QString& lane) const;
  void selectTrackBlock(const QString& lane, int index);
  QString splitOnLane(const QString& lane);
  bool mergeOnLane(const QString& lane, int index);
  void toggleTrackBlock(const QString& lane, int index);
  void setAudioTracks(bool systemSound, bool microphone);
  int analyzeZoom();
  void addZoomSegment(double atMs);
  void selectZoomSegment(int index);
  void deleteZoomSegment();
  void setZoomFocus(bool fromPointer);
  void onEditsChanged(bool rebuildZoomPath);

  // Undo.
  void pushUndo(const QString& key);
  void undo();
  void redo();
  bool canUndo() const { return !m_undo.isEmpty(); }
  bool canRedo() const { return !m_redo.isEmpty(); }
  Snapshot snapshot() const;
  void restoreSnapshot(const Snapshot& snapshot);
  int undoDepth() const { return int(m_undo.size()); }
  // What undo and redo would take back or bring again, in the user's words; empty for none.
  QString nextUndoName() const;
  QString nextRedoName() const;
  static QString undoStepName(const QString& key);

  // Layout.
  void showSection(int section);
  void setSidePanelOpen(bool open);
  bool isSidePanelOpen() const { return m_sideOpen; }
  int currentSection() const { return m_section; }
  void setBottomHeight(int height);
  int bottomHeight() const { return m_bottomHeight; }

  // Persistence.
  void persistState(bool emitThumbnail);
  void saveEffectDefaults();
  // The style a recording without its own state starts from: the saved defaults, else the
  // project's own.
  static edit::VideoProject savedEffectDefaults();
  void saveDravik();
  // Starts saving the recording with its edit as a package at path, in the background with the
  // busy card; false when nothing started because an export or another save is running (the
  // hint says so). The result comes as packageSaved, an error card or, cancelled, nothing.
  bool writeDravikTo(const QString& path);
  bool isSavingPackage() const { return m_savingPackage; }
  void cancelPackageSave();

  // Export.
  void requestExport(bool gif);
  void exportForShare();
  void showExportConfig();
  void exportWithOptions(bool gif, int quality, bool systemSound, bool microphone,
                         const QString& path);
  bool exportToFile(const QString& path, bool gif, QString* error);
  bool isExporting() const { return m_exporting; }
  void cancelExport();

  // Read access for the shell, tests and automated flows.
  const edit::VideoProject& project() const { return m_project; }
  edit::VideoProject& project() { return m_project; }
  const segments::List& keptSegments() const { return m_kept; }
  double durationMs() const { return m_durationMs; }
  QString videoPath() const { return m_videoPath; }
  QString packagePath() const { return m_packagePath; }
  QString unpackFolder() const;
  QString selectedLane() const { return m_selectedLane; }
  int selectedVideoSegment() const { return m_selectedKept; }
  int selectedZoomSegment() const { return m_selectedZoom; }
  QString hintText() const;
  VideoTimeline* timeline() const { return m_timeline; }
  VideoCanvas* canvas() const { return m_canvas; }
  QWidget* sidePage(int section) const;
  // Injected clock of the undo merging (milliseconds since the epoch); tests only.
  void setClockForTests(std::function<qint64()> clock) { m_clock = std::move(clock); }
  // Test seam: the recording and the camera video opened next are read through readers from
  // this factory instead of the platform's (a slow decoder, say).
  void setReaderFactoryForTests(FrameSource::ReaderFactory factory)
  {
    m_readers = std::move(factory);
  }

 signals:
  void closed();
  void exported(const QString& path);
  void packageSaved(const QString& path);
  void shareFileRequested(const QString& path);
  void stateEdited(const QImage& thumbnail);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Moves the newest step of `from` back into the editor and the state it replaces onto `to`.
  void takeStep(QList<Snapshot>& from, QList<Snapshot>& to, const QString& done);
  // Building and styling (videoeditwindow.cpp).
  void buildUi();
  QWidget* buildHeader();
  QWidget* buildSideHeader();
  QWidget* buildRail();
  QWidget* buildBottomArea();
  void connectTimeline();
  void applyTheme();
  // Every text the window shows, again in the language now installed.
  void retranslateUi();
  void applySidePanelState();
  void placeBottomHandle();
  void refreshTransport();
  void updateTimeLabel();
  void setHint(const QString& text);
  void updateHeaderLength();

  // Side pages (videoeditwindowpanels.cpp).
  void rebuildPanel(int section);
  void fitSidePanel();
  QWidget* buildBackgroundPanel();
  QWidget* buildMousePanel();
  QWidget* buildKeysPanel();
  QWidget* buildZoomPanel();
  QWidget* buildCameraPanel();
  QWidget* buildAudioPanel();
  QWidget* makeToggleCard(QWidget* parent, const QList<QPair<QString, bool>>& rows,
                          const std::function<void(int, bool)>& onToggled);
  void cursorEdit(const std::function<void(video::CursorEffects&)>& edit, bool rebuild);
  void keysEdit(const std::function<void(video::KeyEffects&)>& edit, bool rebuild);
  void cameraEdit(const std::function<void(video::CameraEffects&)>& edit, bool rebuild);
  video::CameraEffects& currentCameraEffects();
  void rebuildTrackLanes();
  void updateAudioRouting(bool force);
  void followPlayheadSegments();
  void renderBackgroundPreview();
  QSize generatedBackgroundSize() const;
  QString generatorKey(const QSize& size) const;
  bool generatedBackgroundIsCurrent() const;
  void rebuildZoomPath();

  // Edits and playback helpers (videoeditwindowedits.cpp).
  void syncTrimToProject();
  void scheduleStateSave();
  bool restoreState();
  // The edit as the state file holds it: the project with the kept segments and the duration.
  QByteArray stateBytes() const;
  void onFramePresented(const QImage& frame, double timeMs);
  void onPlaybackFinished();
  void seekOutOfGap();
  double trimStart() const;
  double trimEnd() const;
  edit::AudioTrack* audioTrack(const QString& lane);
  void placeZoomSegment(edit::ZoomSegment segment);
  QPointF pointerFocus(double atMs, bool* known) const;
  void onOverlayMoved(int target, double fx, double fy, bool finished);
  void onFocusDragged(int index, double x, double y, bool finished);
  void onTrackBoundaryChanged(const QString& lane, int boundary, double ms, bool finished);
  void closeSources();
  FrameSource* openSource(const QString& path);
  void playSources(double from);

  // Export (videoeditwindowexport.cpp).
  void openExportMenu();
  QString suggestedPath(const QString& extension) const;
  VideoExportOptions exportOptions(const QString& path, bool gif) const;
  // The busy card of exports and package saves, made on first use.
  BusyCard* busyCard();
  void showBusyCard(const QString& text);

  // Package save (videoeditwindowsave.cpp).
  // True, with the reason in the hint, when a package save runs and the request must wait.
  bool refuseWhileSaving();
  void onPackageSaved(bool ok, const QString& error, const QString& path, bool cancelled);

  SettingsConfig m_config;
  Theme m_theme;
  WindowChrome* m_chrome = nullptr;

  // The recording.
  QString m_videoPath;
  QString m_packagePath;
  QString m_cameraPath;
  QString m_openNotice;
  // Shared with a package save running in the background, which reads the files in it.
  std::shared_ptr<UnpackFolder> m_unpackDir;
  record::InputTracks m_tracks;
  platform::VideoInfo m_info;
  double m_durationMs = 0.0;
  double m_headerLengthMs = -1.0;

  // The edit.
  edit::VideoProject m_project;
  segments::List m_kept;
  edit::RenderAssets m_assets;
  QImage m_backgroundImage;
  QImage m_blurImage;
  // The frame the background page takes its colours from: taken when the page is built, so that
  // a choice in it applies the colours its tiles showed, whatever frame the playhead is on since.
  QImage m_colorSample;
  bool m_framePresented = false;
  // What the generated background picture was made for (style, seed, colours, size).
  QString m_generatedFor;
  FrameSource::ReaderFactory m_readers;
  FrameSource* m_source = nullptr;
  FrameSource* m_cameraSource = nullptr;
  std::unique_ptr<platform::IAudioPlayer> m_audio;
  double m_playhead = 0.0;
  bool m_playing = false;
  bool m_loop = false;
  bool m_skippingGap = false;
  int m_selectedKept = -1;
  int m_selectedZoom = -1;
  QString m_selectedLane = QStringLiteral("video");
  QHash<QString, int> m_selectedBlocks;
  int m_seenCamera = -2;
  int m_seenSys = -2;
  int m_seenMic = -2;
  QList<int> m_audioRouting;
  QList<Snapshot> m_undo;
  QList<Snapshot> m_redo;
  QString m_lastUndoKey;
  qint64 m_lastUndoMs = 0;
  std::function<qint64()> m_clock;

  // Layout.
  int m_section = 0;
  bool m_sideOpen = true;
  int m_bottomHeight = 215;
  QGridLayout* m_grid = nullptr;
  ShellBar* m_header = nullptr;
  QHBoxLayout* m_headerLayout = nullptr;
  QLabel* m_headerTitle = nullptr;
  ActionButton* m_expandButton = nullptr;
  QLabel* m_hint = nullptr;
  SegmentedControl* m_aspect = nullptr;
  ActionButton* m_exportButton = nullptr;
  QPointer<MenuPanel> m_exportMenu;
  ShellHeadBar* m_sideHeader = nullptr;
  QLabel* m_sideTitle = nullptr;
  ActionButton* m_collapseButton = nullptr;
  ShellPanel* m_rail = nullptr;
  QList<RailIconButton*> m_railButtons;
  ShellPanel* m_sideArea = nullptr;
  QStackedWidget* m_stack = nullptr;
  QList<QWidget*> m_pages;
  BackgroundPanel* m_backgroundPanel = nullptr;
  bool m_moreOpen[6] = {false, false, false, false, false, false};
  VideoCanvas* m_canvas = nullptr;
  ShellPanel* m_bottom = nullptr;
  VideoTimeline* m_timeline = nullptr;
  PanelResizeHandle* m_bottomHandle = nullptr;
  ActionButton* m_undoButton = nullptr;
  ActionButton* m_redoButton = nullptr;
  ActionButton* m_splitButton = nullptr;
  ActionButton* m_deleteButton = nullptr;
  ActionButton* m_loopButton = nullptr;
  ActionButton* m_sysButton = nullptr;
  ActionButton* m_micButton = nullptr;
  ActionButton* m_smallerButton = nullptr;
  ActionButton* m_largerButton = nullptr;
  ActionButton* m_playButton = nullptr;
  QLabel* m_timeLabel = nullptr;

  // Export.
  bool m_exporting = false;
  bool m_exportDialogOpen = false;
  bool m_shareAfterExport = false;
  VideoExportRun* m_exportRun = nullptr;
  QPointer<BusyCard> m_busyCard;
  PackageSaveRun* m_saveRun = nullptr;
  bool m_savingPackage = false;
  // A close asked for while the package was being saved: the window closes once it is done.
  bool m_closeAfterSave = false;

  // Persistence.
  QString m_statePath;
  QByteArray m_lastState;
  QTimer* m_saveTimer = nullptr;
  // The edit saved inside the package being opened, when it is newer than the state file.
  QByteArray m_packageEdit;
  // The picture background saved with the package being opened.
  QImage m_packageBackground;
};

}  // namespace dravik::ui

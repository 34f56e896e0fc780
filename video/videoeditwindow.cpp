/*
 * Builds the video editor window and ties its controls to one edit state: the project, the kept
 * segments, the playhead and the current selection. Canvas and timeline read that state through
 * pointers and report user actions as signals; handlers here change the state and then refresh
 * what shows it. Drag signals carry a finished flag: unfinished steps do light updates, the last
 * one does the full work. refreshTransport derives the button states, and applyTheme and
 * retranslateUi bring existing widgets up to date. Construction loads the project first, builds
 * the widgets next and themes them last.
 */
#include "video/videoeditwindow.h"

#include "editor/backgroundpanel.h"
#include "platform/iaudioplayer.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/chip.h"
#include "ui/kit/menupanel.h"
#include "ui/kit/modernslider.h"
#include "ui/kit/panelresizehandle.h"
#include "ui/kit/railiconbutton.h"
#include "ui/kit/segmentedcontrol.h"
#include "ui/kit/shellbar.h"
#include "ui/kit/shellheadbar.h"
#include "ui/kit/shellpanel.h"
#include "ui/kit/sidepanel.h"
#include "ui/kit/studiocard.h"
#include "ui/kit/toggleswitch.h"
#include "ui/kit/windowchrome.h"
#include "videomodel/framesource.h"
#include "video/videocanvas.h"
#include "video/videotimeline.h"
#include "video/unpackfolder.h"

#include "cloud/busycard.h"
#include "videomodel/autozoom.h"
#include "videomodel/effectdefaults.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {

// Shared by the window chrome and both header bars, which have to line up across the top row.
constexpr int kHeaderHeight = 52;
// These bounds apply to the height read from the settings. While the user drags, setBottomHeight
// works out its own lower bound from the timeline's height and keeps the upper one.
constexpr int kMinBottom = 215;
constexpr int kMaxBottom = 560;
const char* const kBottomHeightKey = "video/bottomHeight";

// The text is a translation source string, marked for extraction here and translated when a button
// is built or the language changes.
struct SectionInfo {
  const char* text;
  const char* icon;
};
// Indexed by section; the rail shows them in kRailOrder.
const SectionInfo kSections[] = {
    {QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "背景"), "ed_background"},
    {QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "光标"), "ed_cursor"},
    {QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "按键"), "ed_keyboard"},
    {QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "缩放"), "ed_zoom"},
    {QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "摄像头"), "ed_camera"},
    {QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "声音"), "ed_speaker"},
};
// The values are section numbers, not rail positions: the second button opens section 3. Code that
// starts from a button must therefore read its "section" property.
const int kRailOrder[] = {0, 3, 1, 2, 4, 5};

// The order must match aspectOptions, because the control reports a position and that position
// picks the id stored in the project. The count of five is repeated in aspectPosition and in the
// control's handler.
const char* const kAspectIds[] = {"auto", "16:9", "9:16", "1:1", "4:3"};

int aspectPosition(const QString& id)
{
  for (int i = 0; i < 5; ++i) {
    if (id == QLatin1String(kAspectIds[i])) return i;
  }
  // An id that is not in the table gives -1, which is passed on to the control as its position.
  return -1;
}

// Builds the list anew at each call, so retranslateUi gets the labels in the language now in
// force.
QList<SegmentedControl::Option> aspectOptions()
{
  return {{QCoreApplication::translate("dravik::ui::VideoEditWindow", "原始"), IconRef(),
           QCoreApplication::translate("dravik::ui::VideoEditWindow", "跟随视频的比例")},
          {QStringLiteral("16:9"), IconRef(), QString()},
          {QStringLiteral("9:16"), IconRef(), QString()},
          {QStringLiteral("1:1"), IconRef(), QString()},
          {QStringLiteral("4:3"), IconRef(), QString()}};
}

// Accepts null for a button that has not been built. The tooltip loses any shortcut it showed,
// which is why retranslateUi ends with refreshTransport.
void setButtonText(ActionButton* button, const QString& text)
{
  if (!button) return;
  button->setText(text);
  button->setToolTip(text);
}

ActionButton* makeTransportButton(const QString& text, const QString& shortcut, const Theme& theme,
                                  QWidget* parent)
{
  auto* button = new ActionButton(text, IconRef(), ActionButton::Ghost, theme, parent);
  button->setIconOnly(true);
  button->setToolTip(shortcut.isEmpty() ? text : text + QStringLiteral("  ") + shortcut);
  return button;
}

}  // namespace

// Formats milliseconds as minutes, seconds and tenths, cutting off the rest: 83450 gives 1:23.4.
// Minutes do not roll over into hours, so one hour reads 60:00.0. Negative input gives 0:00.0.
QString formatEditTime(double ms)
{
  // Times come from files (a project, a broken video's duration): NaN and the absurd stay
  // within what an integer holds.
  const qint64 t = ms > 0.0 ? qint64(std::min(ms, 1.0e15)) : 0;
  return QStringLiteral("%1:%2.%3")
      .arg(t / 60000)
      .arg((t / 1000) % 60, 2, 10, QLatin1Char('0'))
      .arg((t % 1000) / 100);
}

QString positionName(double fx, double fy)
{
  static const char* const kNames[3][3] = {
      {QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "左上"), QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "上中"),
       QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "右上")},
      {QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "左中"), QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "居中"),
       QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "右中")},
      {QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "左下"), QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "下中"),
       QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "右下")},
  };
  const auto cell = [](double f) { return f < 0.25 ? 0 : f > 0.75 ? 2 : 1; };
  return QCoreApplication::translate("dravik::ui::VideoEditWindow", kNames[cell(fy)][cell(fx)]);
}

VideoEditWindow::VideoEditWindow(const SettingsConfig& config, QWidget* parent)
    : QWidget(parent), m_config(config)
{
  setWindowFlag(Qt::FramelessWindowHint, true);
  setWindowTitle(tr("视频编辑"));
  m_theme = themeFromSetting(m_config.theme);
  m_chrome = WindowChrome::install(this, m_theme, kHeaderHeight);
  resize(1280, 800);
  setMinimumSize(900, 600);
  m_clock = [] { return QDateTime::currentMSecsSinceEpoch(); };

  // Must come before buildUi, where the header reads the aspect ratio to choose its starting
  // option.
  m_project = savedEffectDefaults();
  QSettings().setValue("videoEffectsDefaultsV2", true);

  buildUi();
  applyTheme();
}

VideoEditWindow::~VideoEditWindow()
{
  // State is stored before the sources are closed. closeEvent also stores it, but a window can be
  // destroyed without having been closed.
  persistState(false);
  closeSources();
  if (m_busyCard) delete m_busyCard.data();
}

void VideoEditWindow::setTheme(const SettingsConfig& config)
{
  // Remembered before the config replaces the theme, as the comparison at the end needs the old
  // value. The rebuild comes after applyTheme, so the panel already has the new theme when its
  // swatches are made again.
  const bool wasDark = m_theme.dark;
  m_config = config;
  m_theme = themeFromSetting(m_config.theme);
  applyTheme();
  // The background page's colour swatches are painted with the theme they were made with: the
  // page is made again (with the colour sample it was made with) when the theme changes.
  if (m_backgroundPanel && m_theme.dark != wasDark) m_backgroundPanel->rebuild();
}

// A section outside the page list gives null, so callers must check the result.
QWidget* VideoEditWindow::sidePage(int section) const
{
  return section >= 0 && section < m_pages.size() ? m_pages.at(section) : nullptr;
}

QString VideoEditWindow::hintText() const
{
  return m_hint ? m_hint->text() : QString();
}

void VideoEditWindow::setHint(const QString& text)
{
  if (m_hint) m_hint->setText(text);
}

// Lays the window out as a grid: the header bars in row 0, and the rail, side panel and main
// column in row 1. The last steps depend on the earlier ones: connectTimeline needs canvas and
// timeline, applySidePanelState looks up the header in the grid, and showSection uses the pages
// and the canvas.
void VideoEditWindow::buildUi()
{
  setObjectName(QStringLiteral("studioWindow"));
  setAttribute(Qt::WA_StyledBackground, true);
  m_grid = new QGridLayout(this);
  m_grid->setContentsMargins(0, 0, 0, 0);
  m_grid->setSpacing(0);
  m_grid->setColumnStretch(2, 1);
  m_grid->setRowStretch(1, 1);

  auto* mainColumn = new QWidget(this);
  auto* mainLayout = new QVBoxLayout(mainColumn);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  mainLayout->setSpacing(0);

  buildHeader();
  buildSideHeader();
  buildRail();

  m_sideArea = new ShellPanel(studioPanelColor(m_theme), m_theme.cardBorder, 0, this);
  m_sideArea->setFixedWidth(kSidePanelWidth);
  auto* sideLayout = new QVBoxLayout(m_sideArea);
  sideLayout->setContentsMargins(1, 0, 0, 0);
  m_stack = new QStackedWidget(m_sideArea);
  m_stack->setObjectName(QStringLiteral("sidePanel"));
  sideLayout->addWidget(m_stack);
  // The position in this list is the section number used by kSections, the stack and showSection.
  // A new page has to be added at the same position in each.
  m_pages = {buildBackgroundPanel(), buildMousePanel(),  buildKeysPanel(),
             buildZoomPanel(),       buildCameraPanel(), buildAudioPanel()};
  for (QWidget* page : m_pages) m_stack->addWidget(page);

  m_canvas = new VideoCanvas(mainColumn);
  // The canvas keeps these addresses, so assigning a new value to either member needs no further
  // setSource call, just a repaint.
  m_canvas->setSource(&m_project, &m_assets);
  mainLayout->addWidget(m_canvas, 1);
  mainLayout->addWidget(buildBottomArea());

  m_grid->addWidget(m_sideHeader, 0, 0, 1, 2);
  m_grid->addWidget(m_header, 0, 2);
  m_grid->addWidget(m_rail, 1, 0);
  m_grid->addWidget(m_sideArea, 1, 1);
  m_grid->addWidget(mainColumn, 1, 2);

  connectTimeline();
  applySidePanelState();
  showSection(0);
  fitSidePanel();
}

QWidget* VideoEditWindow::buildHeader()
{
  m_header = new ShellBar(studioWindowColor(m_theme), this);
  m_header->setFixedHeight(kHeaderHeight);
  m_headerLayout = new QHBoxLayout(m_header);
  m_headerLayout->setContentsMargins(16, 0, 14, 0);
  m_headerLayout->setSpacing(8);

  m_headerTitle = new QLabel(tr("视频编辑"), m_header);
  m_headerTitle->setProperty("role", "title");
  m_headerTitle->hide();
  m_headerLayout->addWidget(m_headerTitle);

  m_expandButton =
      new ActionButton(tr("展开侧边栏"), "ed_sidebarOff", ActionButton::Ghost, m_theme, m_header);
  m_expandButton->setObjectName(QStringLiteral("videoPanelToggle"));
  m_expandButton->setIconOnly(true);
  m_expandButton->setToolTip(tr("展开侧边栏"));
  connect(m_expandButton, &QToolButton::clicked, this, [this] { setSidePanelOpen(true); });
  m_headerLayout->addWidget(m_expandButton);

  m_hint = new QLabel(m_header);
  m_hint->setProperty("role", "hint");
  m_headerLayout->addWidget(m_hint);
  m_headerLayout->addStretch();

  m_aspect = new SegmentedControl(m_theme, m_header);
  m_aspect->setObjectName(QStringLiteral("videoAspect"));
  m_aspect->setOptions(aspectOptions(), aspectPosition(m_project.bg.aspectRatio));
  m_aspect->setFixedWidth(300);
  // The ratio is treated as a style setting: it records no undo step and is saved as a default for
  // later projects. The range check protects the id table from a position of -1.
  m_aspect->onChanged = [this](int index) {
    if (index < 0 || index >= 5) return;
    m_project.bg.aspectRatio = QLatin1String(kAspectIds[index]);
    onEditsChanged(false);
    saveEffectDefaults();
  };
  m_headerLayout->addWidget(m_aspect);
  m_headerLayout->addSpacing(6);

  m_exportButton =
      new ActionButton(tr("导出"), "ed_export", ActionButton::Primary, m_theme, m_header);
  m_exportButton->setObjectName(QStringLiteral("videoExport"));
  m_exportButton->setChevron(true);
  connect(m_exportButton, &QToolButton::clicked, this, [this] { openExportMenu(); });
  m_headerLayout->addWidget(m_exportButton);
  return m_header;
}

QWidget* VideoEditWindow::buildSideHeader()
{
  m_sideHeader = new ShellHeadBar(studioPanelColor(m_theme), m_theme.cardBorder, this);
  m_sideHeader->setFixedHeight(kHeaderHeight);
  m_sideHeader->setCornerRadius(true, 14);
  auto* layout = new QHBoxLayout(m_sideHeader);
  layout->setContentsMargins(24, 0, 10, 0);
  layout->setSpacing(6);
  auto* title = new QLabel(tr("视频编辑"), m_sideHeader);
  title->setProperty("role", "title");
  layout->addWidget(title);
  m_sideTitle = title;
  auto* collapse =
      new ActionButton(tr("收起侧边栏"), "ed_sidebar", ActionButton::Ghost, m_theme, m_sideHeader);
  m_collapseButton = collapse;
  collapse->setObjectName(QStringLiteral("videoSideCollapse"));
  collapse->setIconOnly(true);
  collapse->setToolTip(tr("收起侧边栏"));
  connect(collapse, &QToolButton::clicked, this, [this] { setSidePanelOpen(false); });
  layout->addWidget(collapse);
  layout->addStretch();
  return m_sideHeader;
}

QWidget* VideoEditWindow::buildRail()
{
  m_rail = new ShellPanel(studioPanelColor(m_theme), m_theme.cardBorder, 1, this);
  m_rail->setObjectName(QStringLiteral("rail"));
  m_rail->setFixedWidth(56);
  auto* layout = new QVBoxLayout(m_rail);
  layout->setContentsMargins(0, 8, 0, 8);
  layout->setSpacing(2);
  for (int section : kRailOrder) {
    auto* button =
        new RailIconButton(tr(kSections[section].text), kSections[section].icon, m_theme, m_rail);
    // The button's position in m_railButtons follows the rail order, so the section number is kept
    // on the button for showSection and retranslateUi.
    button->setProperty("section", section);
    layout->addWidget(button, 0, Qt::AlignHCenter);
    m_railButtons.append(button);
    connect(button, &QToolButton::clicked, this, [this, section] {
      // The rail stays visible while the side panel is closed, so a click has to open the panel as
      // well as choose the page.
      setSidePanelOpen(true);
      showSection(section);
    });
  }
  layout->addStretch();
  return m_rail;
}

// Builds the transport row and the timeline under it. The transport buttons start without icons,
// and the refreshTransport call near the end gives most of them theirs; it must run after the
// buttons exist. The two timeline scale buttons get fixed icons here.
QWidget* VideoEditWindow::buildBottomArea()
{
  m_bottom = new ShellPanel(studioWindowColor(m_theme), m_theme.cardBorder, 2, this);
  auto* layout = new QVBoxLayout(m_bottom);
  layout->setContentsMargins(0, 1, 0, 0);
  layout->setSpacing(0);

  auto* transport = new QWidget(m_bottom);
  transport->setObjectName(QStringLiteral("transport"));
  transport->setFixedHeight(56);
  auto* row = new QHBoxLayout(transport);
  row->setContentsMargins(14, 8, 14, 0);
  row->setSpacing(4);

  // Key hints name this platform's keys.
  m_undoButton = makeTransportButton(tr("撤销"), QStringLiteral("Ctrl+Z"), m_theme, transport);
  m_redoButton =
      makeTransportButton(tr("重做"), QStringLiteral("Ctrl+Shift+Z"), m_theme, transport);
  m_splitButton = makeTransportButton(tr("分割"), QStringLiteral("Ctrl+B"), m_theme, transport);
  m_deleteButton =
      makeTransportButton(tr("删除片段"), QStringLiteral("Delete"), m_theme, transport);
  m_loopButton = makeTransportButton(tr("循环播放"), QString(), m_theme, transport);
  m_sysButton = makeTransportButton(tr("系统声音"), QString(), m_theme, transport);
  m_micButton = makeTransportButton(tr("麦克风"), QString(), m_theme, transport);
  for (ActionButton* b : {m_loopButton, m_sysButton, m_micButton}) b->setCheckable(true);
  auto* smaller = makeTransportButton(tr("缩小时间轴"), QString(), m_theme, transport);
  smaller->setIcon(IconRef("ed_minus"));
  auto* larger = makeTransportButton(tr("放大时间轴"), QString(), m_theme, transport);
  larger->setIcon(IconRef("ed_plus"));
  m_smallerButton = smaller;
  m_largerButton = larger;
  m_undoButton->setObjectName(QStringLiteral("videoUndo"));
  m_redoButton->setObjectName(QStringLiteral("videoRedo"));
  m_splitButton->setObjectName(QStringLiteral("videoSplit"));
  m_deleteButton->setObjectName(QStringLiteral("videoDelete"));
  m_sysButton->setObjectName(QStringLiteral("videoSystemSound"));
  m_micButton->setObjectName(QStringLiteral("videoMicrophone"));

  m_playButton =
      new ActionButton(tr("播放"), "ed_play", ActionButton::Primary, m_theme, transport);
  m_playButton->setObjectName(QStringLiteral("videoPlay"));
  m_playButton->setIconOnly(true);
  m_playButton->setPill(true);
  m_playButton->setFixedSize(40, 40);
  m_playButton->setToolTip(tr("播放 / 暂停") + QStringLiteral("  Space"));
  m_timeLabel = new QLabel(QStringLiteral("0:00.0 / 0:00.0"), transport);
  m_timeLabel->setProperty("role", "body");
  QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  mono.setPixelSize(12);
  m_timeLabel->setFont(mono);
  m_timeLabel->setMinimumWidth(104);

  auto* left = new QHBoxLayout;
  left->setSpacing(2);
  left->addWidget(m_undoButton);
  left->addWidget(m_redoButton);
  left->addSpacing(8);
  left->addWidget(m_splitButton);
  left->addWidget(m_deleteButton);
  left->addStretch();
  auto* middle = new QHBoxLayout;
  middle->setSpacing(10);
  middle->addWidget(m_playButton);
  middle->addWidget(m_timeLabel);
  auto* right = new QHBoxLayout;
  right->setSpacing(2);
  right->addStretch();
  right->addWidget(m_loopButton);
  right->addWidget(m_sysButton);
  right->addWidget(m_micButton);
  right->addSpacing(8);
  right->addWidget(smaller);
  right->addWidget(larger);
  // Equal stretch on both sides keeps the play button and time in the middle while the side groups
  // differ in width, as when a sound button is hidden.
  row->addLayout(left, 1);
  row->addLayout(middle, 0);
  row->addLayout(right, 1);
  layout->addWidget(transport);

  m_timeline = new VideoTimeline(m_bottom);
  // The timeline gets pointers to the live lists, not copies. Code that changes a list in place
  // must ask the timeline to update.
  m_timeline->setZoomSegments(&m_project.zoom.segments);
  m_timeline->setSegments(&m_kept);
  layout->addWidget(m_timeline);
  layout->addStretch();

  connect(m_undoButton, &QToolButton::clicked, this, [this] { undo(); });
  connect(m_redoButton, &QToolButton::clicked, this, [this] { redo(); });
  connect(m_splitButton, &QToolButton::clicked, this, [this] {
    // A split reports back by text: an empty string needs no message, anything else goes to the
    // hint label. Ctrl+B follows the same path.
    const QString message = splitOnLane(m_selectedLane);
    if (!message.isEmpty()) setHint(message);
  });
  connect(m_deleteButton, &QToolButton::clicked, this, [this] {
    // On the video lane a piece is removed from the edit. Blocks on other lanes are merged
    // instead, so the boundary goes and the time stays covered. A lane with no selected block
    // passes -1.
    if (m_selectedLane == edit::laneVideo())
      deleteSegment(m_selectedKept);
    else
      mergeOnLane(m_selectedLane, m_selectedBlocks.value(m_selectedLane, -1));
  });
  connect(m_loopButton, &QToolButton::clicked, this, [this] { setLoop(!m_loop); });
  connect(m_sysButton, &QToolButton::clicked, this,
          [this] { setAudioTracks(!m_project.sysAudio.on, m_project.micAudio.on); });
  connect(m_micButton, &QToolButton::clicked, this,
          [this] { setAudioTracks(m_project.sysAudio.on, !m_project.micAudio.on); });
  connect(smaller, &QToolButton::clicked, this,
          [this] { m_timeline->setScale(m_timeline->scale() / 1.5); });
  connect(larger, &QToolButton::clicked, this,
          [this] { m_timeline->setScale(m_timeline->scale() * 1.5); });
  connect(m_playButton, &QToolButton::clicked, this, [this] { togglePlay(); });

  // The stored value may be out of range or no number at all: 900 becomes 560, and text that does
  // not parse reads as 0 and becomes 215.
  m_bottomHeight =
      std::clamp(QSettings().value(kBottomHeightKey, kMinBottom).toInt(), kMinBottom, kMaxBottom);
  m_bottom->setFixedHeight(m_bottomHeight);
  // The filter tells the window when the panel moves, resizes, shows or hides, so that the drag
  // handle can follow its top edge.
  m_bottom->installEventFilter(this);

  m_bottomHandle = new PanelResizeHandle(this, 2);
  m_bottomHandle->setObjectName(QStringLiteral("bottomResizeHandle"));
  m_bottomHandle->setAccentColor(m_theme.accent);
  // The panel's bottom edge stays fixed during the drag, so the distance from it to the pointer is
  // the wanted height: an edge at 900 and a pointer at 600 ask for 300. setBottomHeight applies
  // the limits.
  m_bottomHandle->onDrag = [this](int globalY) {
    const int bottomEdge = m_bottom->mapToGlobal(QPoint(0, m_bottom->height())).y();
    setBottomHeight(bottomEdge - globalY);
  };
  // Stored on release, so that a drag does not write the settings at each step.
  m_bottomHandle->onRelease = [this] { QSettings().setValue(kBottomHeightKey, m_bottomHeight); };
  refreshTransport();
  return m_bottom;
}

// Connects the signals of timeline and canvas to the edit state. Handlers that take an index for a
// direct change check it first, and they call pushUndo before the change, since undo has to bring
// back the state from before it.
void VideoEditWindow::connectTimeline()
{
  VideoTimeline* t = m_timeline;
  connect(t, &VideoTimeline::seeked, this, [this](double ms) { seekTo(ms); });
  connect(t, &VideoTimeline::videoSegmentSelected, this, [this](int index) {
    m_selectedLane = edit::laneVideo();
    // The video lane takes over the selection, so the block marked on another track is cleared
    // first.
    m_timeline->setSelectedTrackBlock(QString(), -1);
    selectVideoSegment(index);
  });
  connect(t, &VideoTimeline::videoSegmentRangeChanged, this,
          [this](int index, double start, double end, bool finished) {
            if (index < 0 || index >= m_kept.size()) return;
            // Runs for each step of a drag. The name contains the segment's index, so trims of two
            // different segments do not share an undo name.
            pushUndo(QStringLiteral("trim-seg-%1").arg(index));
            segments::setBounds(m_kept, index, start, end, m_durationMs);
            syncTrimToProject();
            m_selectedKept = index;
            m_timeline->setSelectedVideoSegment(index);
            // While the drag goes on, the timeline and the time label are enough to follow it.
            // Moving the playhead out of a part that was just cut and the full edit update wait
            // for the end.
            if (finished) {
              seekOutOfGap();
              onEditsChanged(true);
            } else {
              m_timeline->update();
              updateTimeLabel();
            }
          });
  connect(t, &VideoTimeline::segmentSelected, this,
          [this](int index) { selectZoomSegment(index); });
  connect(t, &VideoTimeline::segmentRangeChanged, this,
          [this](int index, double start, double end, bool finished) {
            if (index < 0 || index >= m_project.zoom.segments.size()) return;
            pushUndo(QStringLiteral("zoom-range-%1").arg(index));
            m_project.zoom.segments[index].start = start;
            m_project.zoom.segments[index].end = end;
            m_timeline->update();
            if (finished) {
              onEditsChanged(true);
              // The zoom page is rebuilt once the drag is finished, not for each step of it.
              rebuildPanel(Zoom);
            }
          });
  connect(t, &VideoTimeline::segmentCreated, this, [this](double start, double end) {
    pushUndo(QStringLiteral("zoom-add"));
    edit::ZoomSegment segment;
    segment.start = start;
    // A very short drag still gives a usable segment: from 2000 to 2100 becomes 2000 to 2300.
    segment.end = std::max(end, start + 300.0);
    segment.x = 0;
    segment.y = 0;
    segment.w = m_info.size.width();
    segment.h = m_info.size.height();
    // The segment starts as the whole frame and is then zoomed around the frame's centre. The
    // project's level is turned into a factor by division: level 0.5 gives 2. The floor of 0.3
    // prevents a division by zero and limits the factor to about 3.33.
    edit::setSegmentZoom(segment, 1.0 / std::max(0.3, m_project.zoom.level),
                         m_info.size.width() / 2.0, m_info.size.height() / 2.0,
                         m_info.size.width(), m_info.size.height());
    placeZoomSegment(segment);
  });
  connect(t, &VideoTimeline::segmentTapped, this, [this](double ms) {
    // A tap drops the zoom selection before seeking, so the canvas shows the zoomed picture again
    // instead of the whole frame with its crop outline.
    selectZoomSegment(-1);
    seekTo(ms);
  });
  connect(t, &VideoTimeline::trackBlockSelected, this,
          [this](const QString& lane, int index) { selectTrackBlock(lane, index); });
  connect(t, &VideoTimeline::trackBlockToggled, this,
          [this](const QString& lane, int index) { toggleTrackBlock(lane, index); });
  connect(t, &VideoTimeline::trackBoundaryChanged, this,
          [this](const QString& lane, int boundary, double ms, bool finished) {
            onTrackBoundaryChanged(lane, boundary, ms, finished);
          });
  connect(m_canvas, &VideoCanvas::overlayMoved, this,
          [this](VideoCanvas::DragTarget target, double fx, double fy, bool finished) {
            onOverlayMoved(int(target), fx, fy, finished);
          });
  connect(m_canvas, &VideoCanvas::focusDragged, this,
          [this](int index, double x, double y, bool finished) {
            onFocusDragged(index, x, y, finished);
          });
}

// Gives the current theme to the whole window. The shell panels and bars are set one by one
// because some take the window colour and others the panel colour; the remaining kit widgets are
// found by type.
void VideoEditWindow::applyTheme()
{
  if (m_chrome) m_chrome->setTheme(m_theme);
  if (m_exportMenu) m_exportMenu->setTheme(m_theme);
  if (m_canvas) m_canvas->setTheme(m_theme);
  if (m_timeline) m_timeline->setTheme(m_theme);
  const QColor window = studioWindowColor(m_theme);
  const QColor panel = studioPanelColor(m_theme);
  setStyleSheet(QStringLiteral("QWidget#studioWindow { background: %1; }").arg(rgbaCss(window)) +
                labelStyleSheet(m_theme));
  if (m_header) m_header->setFill(window);
  if (m_sideHeader) m_sideHeader->setColors(panel, m_theme.cardBorder);
  if (m_rail) m_rail->setColors(panel, m_theme.cardBorder);
  if (m_sideArea) m_sideArea->setColors(panel, m_theme.cardBorder);
  if (m_bottom) m_bottom->setColors(window, m_theme.cardBorder);
  if (m_bottomHandle) m_bottomHandle->setAccentColor(m_theme.accent);
  if (m_rail) {
    for (QWidget* w : m_rail->findChildren<QWidget*>()) {
      // Bars inside the rail sit on the panel colour, unlike the main header, which has the window
      // colour.
      if (auto* bar = dynamic_cast<ShellBar*>(w)) bar->setFill(panel);
    }
  }
  // The kit's widgets carry no meta-object of their own, so they are told apart by type.
  for (QWidget* w : findChildren<QWidget*>()) {
    // The search covers the whole widget tree, including pages of the stack that are not showing.
    // A kit widget of another type needs its own branch here, or it keeps the theme it was built
    // with.
    if (auto* card = dynamic_cast<StudioCard*>(w))
      card->setTheme(m_theme);
    else if (auto* button = dynamic_cast<ActionButton*>(w))
      button->setTheme(m_theme);
    else if (auto* rail = dynamic_cast<RailIconButton*>(w))
      rail->setTheme(m_theme);
    else if (auto* chip = dynamic_cast<Chip*>(w))
      chip->setTheme(m_theme);
    else if (auto* slider = dynamic_cast<ModernSlider*>(w))
      slider->setTheme(m_theme);
    else if (auto* toggle = dynamic_cast<ToggleSwitch*>(w))
      toggle->setTheme(m_theme);
    else if (auto* segmented = dynamic_cast<SegmentedControl*>(w))
      segmented->setTheme(m_theme);
  }
  if (m_backgroundPanel) m_backgroundPanel->setTheme(m_theme);
  refreshTransport();
  update();
}

void VideoEditWindow::changeEvent(QEvent* event)
{
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslateUi();
}

// Puts new texts into the widgets that stay and rebuilds the side pages and track lanes.
// refreshTransport has to come last, because setButtonText has replaced the transport tooltips
// with plain names, without shortcuts or undo step names.
void VideoEditWindow::retranslateUi()
{
  setWindowTitle(tr("视频编辑"));
  if (m_headerTitle) m_headerTitle->setText(tr("视频编辑"));
  if (m_sideTitle) m_sideTitle->setText(tr("视频编辑"));
  setButtonText(m_expandButton, tr("展开侧边栏"));
  setButtonText(m_collapseButton, tr("收起侧边栏"));
  if (m_aspect) m_aspect->setOptions(aspectOptions(), aspectPosition(m_project.bg.aspectRatio));
  setButtonText(m_exportButton, tr("导出"));
  for (RailIconButton* button : m_railButtons) {
    const QString text = tr(kSections[button->property("section").toInt()].text);
    button->setText(text);
    button->setToolTip(text);
  }
  setButtonText(m_undoButton, tr("撤销"));
  setButtonText(m_redoButton, tr("重做"));
  setButtonText(m_splitButton, tr("分割"));
  setButtonText(m_deleteButton, tr("删除片段"));
  setButtonText(m_loopButton, tr("循环播放"));
  setButtonText(m_sysButton, tr("系统声音"));
  setButtonText(m_micButton, tr("麦克风"));
  setButtonText(m_smallerButton, tr("缩小时间轴"));
  setButtonText(m_largerButton, tr("放大时间轴"));
  if (m_playButton) m_playButton->setText(tr("播放"));
  // The menu is built from its texts when it opens; an open one would keep the old language.
  if (m_exportMenu) m_exportMenu->close();
  if (m_backgroundPanel) m_backgroundPanel->setCaption(tr("背景"));
  for (int section = Background; section <= Sound; ++section) rebuildPanel(section);
  rebuildTrackLanes();
  refreshTransport();
}

void VideoEditWindow::setSidePanelOpen(bool open)
{
  m_sideOpen = open;
  applySidePanelState();
}

// Shows or hides the side panel and moves the main header to match. Open, the header takes column
// 2 alone; closed, it starts at column 0 and spans three columns, and shows its own title and the
// expand button.
void VideoEditWindow::applySidePanelState()
{
  if (!m_grid || !m_sideHeader) return;
  m_sideHeader->setVisible(m_sideOpen);
  m_sideArea->setVisible(m_sideOpen);
  m_headerTitle->setVisible(!m_sideOpen);
  m_expandButton->setVisible(!m_sideOpen);
  const int column = m_sideOpen ? 2 : 0;
  const int span = m_sideOpen ? 1 : 3;
  const int index = m_grid->indexOf(m_header);
  int row = -1, col = -1, rowSpan = 0, colSpan = 0;
  if (index >= 0) m_grid->getItemPosition(index, &row, &col, &rowSpan, &colSpan);
  // The header is taken out and added again only if its place differs. One not found in the grid
  // leaves row at -1, which also leads to it being added.
  if (row != 0 || col != column || colSpan != span) {
    m_grid->removeWidget(m_header);
    m_grid->addWidget(m_header, 0, column, 1, span);
  }
  const QMargins margins = m_headerLayout->contentsMargins();
  m_headerLayout->setContentsMargins(m_sideOpen ? 16 : 20, margins.top(), 152, margins.bottom());
}

void VideoEditWindow::showSection(int section)
{
  if (section < 0 || section >= m_pages.size()) return;
  m_section = section;
  m_stack->setCurrentIndex(section);
  for (RailIconButton* button : m_railButtons)
    button->setChecked(button->property("section").toInt() == section);
  // The canvas refuses overlay drags while a zoom segment is selected, so leaving the zoom page
  // clears the selection before the camera or key captions become the drag target.
  if (section != Zoom && m_selectedZoom >= 0) selectZoomSegment(-1);
  m_canvas->setDragTarget(section == Camera ? VideoCanvas::DragCamera
                          : section == Keys ? VideoCanvas::DragKeys
                                            : VideoCanvas::DragNone);
}

void VideoEditWindow::setBottomHeight(int height)
{
  // The 57 is the 56 pixel transport row plus the panel's 1 pixel top margin, so the timeline
  // always fits. With a timeline 200 high in a window 600 high, the limits are 257 and 308.
  const int minimum = (m_timeline ? m_timeline->height() : VideoTimeline::kBaseHeight) + 57;
  // The outer max keeps the upper limit from falling below the lower one in a low window, which
  // std::clamp does not allow.
  const int maximum = std::max(minimum, std::min(kMaxBottom, this->height() - 292));
  const int h = std::clamp(height, minimum, maximum);
  // The widget's real height is compared too, since the stored number may match while the panel
  // has not taken it yet.
  if (h == m_bottomHeight && m_bottom->height() == h) return;
  m_bottomHeight = h;
  m_bottom->setFixedHeight(h);
  placeBottomHandle();
}

void VideoEditWindow::placeBottomHandle()
{
  if (!m_bottomHandle || !m_bottom) return;
  if (!m_bottom->isVisible()) {
    m_bottomHandle->hide();
    return;
  }
  // The handle is placed by hand in window coordinates and straddles the panel's top edge, 4
  // pixels above and 4 below. raise() keeps it over the neighbouring widgets, where it would
  // otherwise miss the mouse.
  const QPoint topLeft = m_bottom->mapTo(this, QPoint(0, 0));
  m_bottomHandle->setGeometry(topLeft.x(), topLeft.y() - 4, m_bottom->width(), 8);
  m_bottomHandle->show();
  m_bottomHandle->raise();
}

bool VideoEditWindow::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == m_bottom && m_bottomHandle) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        // Placement waits for the next pass of the event loop, when the layout has finished moving
        // things. The timer is bound to this window, so it does not fire after the window is gone.
        // The event itself is passed on, not consumed.
        QTimer::singleShot(0, this, [this] { placeBottomHandle(); });
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void VideoEditWindow::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  QTimer::singleShot(0, this, [this] { placeBottomHandle(); });
}

// Derives icons, tooltips and enabled states from the edit state, so code that changes selection,
// undo history, playback or sound has to call it afterwards. The null test covers calls made
// before the bottom area is built.
void VideoEditWindow::refreshTransport()
{
  if (!m_undoButton) return;
  m_playButton->setIcon(IconRef(m_playing ? "ed_pause" : "ed_play"));
  m_playButton->setToolTip((m_playing ? tr("暂停") : tr("播放")) + QStringLiteral("  Space"));
  m_undoButton->setIcon(IconRef("ed_undo"));
  m_undoButton->setEnabled(canUndo());
  // The buttons name the step they act on: style settings are no undo steps.
  const QString undoName = nextUndoName();
  m_undoButton->setToolTip((undoName.isEmpty() ? tr("撤销") : tr("撤销：%1").arg(undoName)) +
                           QStringLiteral("  Ctrl+Z"));
  m_redoButton->setIcon(IconRef("ed_redo"));
  m_redoButton->setEnabled(canRedo());
  const QString redoName = nextRedoName();
  m_redoButton->setToolTip((redoName.isEmpty() ? tr("重做") : tr("重做：%1").arg(redoName)) +
                           QStringLiteral("  Ctrl+Shift+Z"));
  m_splitButton->setIcon(IconRef("ed_split"));
  // A split needs a kept segment under the playhead; in a removed stretch the index is negative
  // and the button is off.
  m_splitButton->setEnabled(segments::indexAt(m_kept, m_playhead) >= 0);
  QString splitTip = tr("分割") + QStringLiteral("  Ctrl+B");
  if (m_selectedLane != edit::laneVideo())
    splitTip += QStringLiteral(" · ") + tr("作用于当前轨道");
  m_splitButton->setToolTip(splitTip);
  m_deleteButton->setIcon(IconRef("ed_trash"));
  if (m_selectedLane == edit::laneVideo()) {
    m_deleteButton->setToolTip(tr("删除片段") + QStringLiteral("  Delete"));
    // The last remaining segment cannot be deleted with the button, so the edit keeps something to
    // play.
    m_deleteButton->setEnabled(m_selectedKept >= 0 && m_kept.size() > 1);
  } else {
    m_deleteButton->setToolTip(tr("去掉分界（并进相邻片段）"));
    // A boundary exists only between two blocks, so a lane with a single block has nothing to
    // merge.
    m_deleteButton->setEnabled(laneBlockCount(m_selectedLane) >= 2);
  }
  m_loopButton->setIcon(IconRef("ed_loop"));
  m_loopButton->setChecked(m_loop);
  const bool hasSys = hasLane(edit::laneSys());
  const bool hasMic = hasLane(edit::laneMic());
  // A sound button is shown only if the recording has that lane. The check mark needs both the
  // lane and the project's switch, as the switch may be on without any sound to play.
  m_sysButton->setVisible(hasSys);
  m_sysButton->setEnabled(hasSys);
  m_sysButton->setIcon(IconRef(m_project.sysAudio.on ? "ed_speaker" : "ed_speakerOff"));
  m_sysButton->setChecked(hasSys && m_project.sysAudio.on);
  m_micButton->setVisible(hasMic);
  m_micButton->setEnabled(hasMic);
  m_micButton->setIcon(IconRef(m_project.micAudio.on ? "ed_mic" : "ed_micOff"));
  m_micButton->setChecked(hasMic && m_project.micAudio.on);
}

// Shows the position and length of the edit, not of the recording: the playhead is kept in source
// time and converted through the kept segments.
void VideoEditWindow::updateTimeLabel()
{
  if (!m_timeLabel) return;
  m_timeLabel->setText(
      QStringLiteral("%1 / %2").arg(formatEditTime(segments::sourceToEdited(m_kept, m_playhead)),
                                    formatEditTime(segments::keptDuration(m_kept))));
}

// A return means the key was used here; a break leads to the base class, which lets the event go
// on to the parent. Z, Y and B without Ctrl or Meta take that second way.
void VideoEditWindow::keyPressEvent(QKeyEvent* event)
{
  const bool ctrl = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  switch (event->key()) {
    case Qt::Key_Z:
      if (!ctrl) break;
      shift ? redo() : undo();
      return;
    case Qt::Key_Y:
      if (!ctrl) break;
      redo();
      return;
    case Qt::Key_B:
      if (!ctrl) break;
      if (const QString message = splitOnLane(m_selectedLane); !message.isEmpty())
        setHint(message);
      return;
    case Qt::Key_Space:
      togglePlay();
      return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      // The current lane decides first. On the video lane a selected piece is deleted before a
      // zoom segment is considered, so one press never removes both.
      if (m_selectedLane != edit::laneVideo())
        mergeOnLane(m_selectedLane, m_selectedBlocks.value(m_selectedLane, -1));
      else if (m_selectedKept >= 0)
        deleteSegment(m_selectedKept);
      else
        deleteZoomSegment();
      return;
    case Qt::Key_Left:
    case Qt::Key_Right: {
      // Steps are one second of source time, or five with Shift.
      const double step = shift ? 5000.0 : 1000.0;
      seekTo(m_playhead + (event->key() == Qt::Key_Left ? -step : step));
      return;
    }
    case Qt::Key_Escape:
      // A running export is cancelled before a package save, so with both active a second press is
      // needed for the save. With neither, Esc is left to the base class.
      if (m_exporting) {
        cancelExport();
        return;
      }
      if (m_savingPackage) {
        cancelPackageSave();
        return;
      }
      break;
    default:
      break;
  }
  QWidget::keyPressEvent(event);
}

// Closes at once unless a package is being saved. In that case the close is refused and
// m_closeAfterSave records the wish, and closed() is not emitted for this attempt. An export, by
// contrast, is cancelled. Playback is stopped before the state is stored.
void VideoEditWindow::closeEvent(QCloseEvent* event)
{
  if (m_savingPackage) {
    // The package the user asked for is finished first; Esc or the card's cancel still stop it.
    m_closeAfterSave = true;
    BusyCard* card = busyCard();
    card->setText(tr("正在保存工程，保存完成后窗口会关闭…（Esc 取消）"));
    // The longer text widens the card: it stays in the middle of the window.
    card->centerOn(geometry());
    card->raise();
    event->ignore();
    return;
  }
  if (m_exporting) cancelExport();
  // Sources and audio are tested one by one, because a window may be closed with none of them
  // open.
  if (m_source) m_source->pause();
  if (m_cameraSource) m_cameraSource->pause();
  if (m_audio) m_audio->stop();
  m_playing = false;
  saveEffectDefaults();
  persistState(true);
  QWidget::closeEvent(event);
  emit closed();
}

}  // namespace dravik::ui

/*
 * Builds the image editor window and ties its parts together: the rail chooses a section, the side
 * panel shows that section's controls, and the canvas holds the picture and does the editing.
 * Canvas signals flow back to the status label, the undo buttons and a delayed autosave. Copy,
 * save, upload and pin go no further than rendering the picture and emitting a request signal for
 * the owner to act on. The current section, the sidebar state and the panel width are shared by
 * most of the layout code, which is why changes to them go through setSection, syncRail and
 * setPanelWidth.
 */
#include "editor/editwindow.h"

#include "core/imageload.h"
#include "editor/backgroundpanel.h"
#include "editor/editnoticebar.h"
#include "toolbars/attributebar.h"
#include "toolbars/tooltitles.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/chip.h"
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
#include "ui/kit/tooltile.h"
#include "ui/kit/windowchrome.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {
constexpr int kBarHeight = 52;
constexpr int kRailWidth = 56;
constexpr int kAutosaveMs = 800;
const char kPanelWidthKey[] = "edit/panelWidth";

QFrame* hairline(int w, int h, QWidget* parent)
{
  auto* f = new QFrame(parent);
  f->setFixedSize(w, h);
  f->setProperty("role", "hairline");
  return f;
}

// The button starts with an empty text because the binding supplies it. Callers pass a QT_TR_NOOP
// literal, which is marked for translation but still untranslated, so that retranslateUi can look
// it up again in another language.
ActionButton* iconButton(Retranslator& texts, const char* source, const char* icon, int variant,
                         const Theme& theme, QWidget* parent)
{
  auto* b = new ActionButton(QString(), IconRef(icon), variant, theme, parent);
  b->setIconOnly(true);
  texts.bind(b, source, Retranslator::Text | Retranslator::ToolTip);
  return b;
}
}  // namespace

// The chrome is installed with the light theme as a placeholder; the theme from the settings
// replaces it before buildUi, and applyTheme then hands it to the chrome. Since WA_DeleteOnClose
// is off, closing only hides the window and openImage can show the same object again.
EditWindow::EditWindow(const SettingsConfig& settings, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_theme(lightTheme())
{
  m_texts.bind(this, QT_TR_NOOP("图片编辑"), Retranslator::WindowTitle);
  setAcceptDrops(true);
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowFlag(Qt::FramelessWindowHint, true);
  m_chrome = WindowChrome::install(this, m_theme, kBarHeight);
  setObjectName(QStringLiteral("studioWindow"));
  setAttribute(Qt::WA_StyledBackground, true);
  resize(1220, 780);
  setMinimumSize(820, 540);
  m_theme = themeFromSetting(m_settings.theme);
  buildUi();
  applyTheme();
  setSection(Edit);
}

EditWindow::~EditWindow() = default;

// The order matters. The canvas comes first because later builders connect to it or query it, and
// the attribute bar must have been created by the time its signals are connected at the end.
void EditWindow::buildUi()
{
  m_canvas = new EditCanvas(this);
  m_canvas->annotationEditor().setSmartMarker(m_settings.markerSnapText);

  m_rootLayout = new QGridLayout(this);
  m_rootLayout->setContentsMargins(0, 0, 0, 0);
  m_rootLayout->setSpacing(0);
  m_rootLayout->setColumnStretch(2, 1);
  m_rootLayout->setRowStretch(1, 1);

  buildShellBar();
  buildSideHeader();

  m_sidePanel = new ShellPanel(studioPanelColor(m_theme), m_theme.cardBorder, 1, this);
  // The stored width is clamped, so a value saved outside the allowed range cannot produce an
  // unusable panel.
  const int stored = QSettings().value(QLatin1String(kPanelWidthKey), kDefaultPanelWidth).toInt();
  m_panelWidth = std::clamp(stored, kMinPanelWidth, kMaxPanelWidth);
  m_sidePanel->setFixedWidth(m_panelWidth);
  m_sidePanel->installEventFilter(this);
  auto* sideLayout = new QVBoxLayout(m_sidePanel);
  sideLayout->setContentsMargins(0, 0, 1, 0);
  m_sectionStack = new QStackedWidget(m_sidePanel);
  sideLayout->addWidget(m_sectionStack);

  m_editPanel = buildEditPanel();
  m_cropPanel = buildCropPanel();
  m_backgroundHost = buildBackgroundPanel();
  m_stitchPanel = buildStitchPanel();
  // Pages must be added in the order of the Section values, because setSection uses int(section)
  // directly as the stack index.
  for (QWidget* page : {m_editPanel, m_cropPanel, m_backgroundHost, m_stitchPanel}) {
    page->setObjectName(QStringLiteral("sidePanel"));
    m_sectionStack->addWidget(page);
  }

  buildRail();
  m_rootLayout->addWidget(m_sideHeader, 0, 0, 1, 2);
  m_rootLayout->addWidget(m_shellBar, 0, 2);
  m_rootLayout->addWidget(m_rail, 1, 0);
  m_rootLayout->addWidget(m_sidePanel, 1, 1);
  m_noticeBar = new EditNoticeBar(m_theme, this);
  m_noticeBar->hide();
  auto* canvasColumn = new QVBoxLayout;
  canvasColumn->setContentsMargins(0, 0, 0, 0);
  canvasColumn->setSpacing(0);
  canvasColumn->addWidget(m_noticeBar);
  canvasColumn->addWidget(m_canvas, 1);
  m_rootLayout->addLayout(canvasColumn, 1, 2);
  applySidebarLayout();

  m_resizeHandle = new PanelResizeHandle(this, Qt::Horizontal);
  m_resizeHandle->setAccentColor(m_theme.accent);
  // The new width is the distance from the panel's left edge to the pointer, both in global
  // coordinates: with the edge at 156 and the pointer at 476 it is 320, before setPanelWidth
  // clamps it. The setting is written on release, not on every move of the drag.
  m_resizeHandle->onDrag = [this](int globalX) {
    setPanelWidth(globalX - m_sidePanel->mapToGlobal(QPoint(0, 0)).x());
  };
  m_resizeHandle->onRelease = [this] {
    QSettings().setValue(QLatin1String(kPanelWidthKey), m_panelWidth);
  };
  placeResizeHandle();

  m_statusLabel = new QLabel(m_canvas);
  m_statusLabel->setProperty("role", "pill");
  m_statusLabel->hide();

  m_zoomPill = new StudioCard(m_theme, m_canvas, 20.0);
  auto* pill = new QHBoxLayout(m_zoomPill);
  pill->setContentsMargins(6, 5, 6, 5);
  pill->setSpacing(2);
  m_moveButton = iconButton(m_texts, QT_TR_NOOP("移动"), "ed_move", 0, m_theme, m_zoomPill);
  m_moveButton->setCheckable(true);
  connect(m_moveButton, &QToolButton::toggled, m_canvas, &EditCanvas::setPanMode);
  auto* zoomOut = iconButton(m_texts, QT_TR_NOOP("缩小"), "ed_minus", 0, m_theme, m_zoomPill);
  m_zoomLabel = new QLabel(QStringLiteral("100%"), m_zoomPill);
  m_zoomLabel->setProperty("role", "body");
  m_zoomLabel->setAlignment(Qt::AlignCenter);
  m_zoomLabel->setMinimumWidth(46);
  auto* zoomIn = iconButton(m_texts, QT_TR_NOOP("放大"), "ed_plus", 0, m_theme, m_zoomPill);
  auto* fit = iconButton(m_texts, QT_TR_NOOP("适应窗口"), "ed_fit", 0, m_theme, m_zoomPill);
  // The two factors are reciprocal, 0.8 × 1.25 = 1, so one step out and one step in cancel out
  // unless the canvas limits the zoom.
  connect(zoomOut, &QToolButton::clicked, this, [this] { m_canvas->zoomBy(0.8); });
  connect(zoomIn, &QToolButton::clicked, this, [this] { m_canvas->zoomBy(1.25); });
  connect(fit, &QToolButton::clicked, m_canvas, &EditCanvas::zoomToFit);
  pill->addWidget(m_moveButton);
  pill->addWidget(hairline(1, 18, m_zoomPill));
  pill->addWidget(zoomOut);
  pill->addWidget(m_zoomLabel);
  pill->addWidget(zoomIn);
  pill->addWidget(fit);
  m_zoomPill->adjustSize();
  // Installed after the pill and the status label exist, since the filter calls
  // placeCanvasOverlays, which moves both.
  m_canvas->installEventFilter(this);

  connect(m_canvas, &EditCanvas::zoomChanged, this, [this](double percent) {
    m_zoomLabel->setText(QStringLiteral("%1%").arg(std::lround(percent)));
  });
  connect(m_canvas, &EditCanvas::historyChanged, this, &EditWindow::updateUndoRedo);
  // The timer is single-shot and restarted by every change, so a burst of edits leads to one save
  // after 800 ms of quiet. Changes at 0, 500 and 900 ms give one request at 1700 ms.
  m_autosaveTimer = new QTimer(this);
  m_autosaveTimer->setSingleShot(true);
  m_autosaveTimer->setInterval(kAutosaveMs);
  connect(m_autosaveTimer, &QTimer::timeout, this, &EditWindow::autosaveRequested);
  // One loop can connect these signals because they share a signature; a signal with other
  // parameters would not fit in the list and needs its own connect.
  for (auto signal : {&EditCanvas::historyChanged, &EditCanvas::imageChanged,
                      &EditCanvas::backgroundChanged, &EditCanvas::layersChanged})
    connect(m_canvas, signal, this, &EditWindow::scheduleAutosave);
  connect(m_canvas, &EditCanvas::annotationActivated, this, &EditWindow::onAnnotationActivated);
  // The canvas can ask for flattening by itself. The callback goes through setSection again, which
  // repeats the question for as long as the document still has stitched items.
  connect(m_canvas, &EditCanvas::flattenRequired, this,
          [this] { askToFlatten([this] { setSection(Crop); }); });
  // m_statusShowsSize records that the label holds the picture size, which retranslateUi can
  // rebuild in a new language. A toast clears the flag, so its text is not replaced by the size on
  // a language change.
  connect(m_canvas, &EditCanvas::imageChanged, this, [this] {
    const QImage& image = m_canvas->image();
    setStatusText(image.isNull() ? QString()
                                 : tr("%1 × %2 px").arg(image.width()).arg(image.height()));
    m_statusShowsSize = !image.isNull();
    updateUndoRedo();
  });
  connect(m_canvas, &EditCanvas::toolChanged, this, &EditWindow::onToolChanged);
  connect(m_canvas, &EditCanvas::modeChanged, this, &EditWindow::onModeChanged);
  connect(m_canvas, &EditCanvas::layersChanged, this, [this] {
    if (m_stitchCountLabel)
      m_stitchCountLabel->setText(
          tr("已插入 %n 张", nullptr, int(m_canvas->document().items.size())));
  });
  // The background is regenerated in any section, as the canvas needs it, while the panel is
  // refreshed only when it is the current page; setSection refreshes it on the next visit.
  connect(m_canvas, &EditCanvas::backgroundChanged, this, [this] {
    regenerateBackground();
    if (m_section == Background) refreshBackgroundPanel();
  });
  connect(m_canvas, &EditCanvas::toast, this, [this](const QString& text) {
    m_statusShowsSize = false;
    setStatusText(text);
  });

  connect(m_attributeBar, &AttributeBar::toolVariantChanged, m_canvas, &EditCanvas::setTool);
  connect(m_attributeBar, &AttributeBar::attributesChanged, this,
          &EditWindow::onAttributesChanged);
  connect(m_attributeBar, &AttributeBar::previewChanged, this, [this] {
    m_canvas->syncTextEditor();
    m_canvas->refreshCursor();
    m_canvas->update();
  });
}

// The bar holds two button groups, the normal actions and the cancel and confirm pair for
// cropping, with the second hidden at first. The closing updateUndoRedo call leaves the output
// buttons disabled until the canvas has an image.
void EditWindow::buildShellBar()
{
  m_shellBar = new ShellBar(studioWindowColor(m_theme), this);
  m_shellBar->setFixedHeight(kBarHeight);
  auto* layout = new QHBoxLayout(m_shellBar);
  layout->setContentsMargins(20, 0, 14, 0);
  layout->setSpacing(6);
  m_shellTitle = new QLabel(m_shellBar);
  m_texts.bind(m_shellTitle, QT_TR_NOOP("图片编辑"));
  m_shellTitle->setProperty("role", "title");
  m_expandButton =
      iconButton(m_texts, QT_TR_NOOP("展开侧边栏"), "ed_sidebarOff", 0, m_theme, m_shellBar);
  m_expandButton->setObjectName(QStringLiteral("editPanelToggle"));
  connect(m_expandButton, &QToolButton::clicked, this, [this] { setSidebarExpanded(true); });
  layout->addWidget(m_shellTitle);
  layout->addWidget(m_expandButton);
  layout->addStretch(1);

  m_actionGroup = new QWidget(m_shellBar);
  auto* actions = new QHBoxLayout(m_actionGroup);
  actions->setContentsMargins(0, 0, 0, 0);
  actions->setSpacing(4);
  m_undoButton = iconButton(m_texts, QT_TR_NOOP("撤销"), "ed_undo", 0, m_theme, m_actionGroup);
  m_redoButton = iconButton(m_texts, QT_TR_NOOP("重做"), "ed_redo", 0, m_theme, m_actionGroup);
  auto* pin = iconButton(m_texts, QT_TR_NOOP("贴图"), "ed_pin", 0, m_theme, m_actionGroup);
  auto* upload = iconButton(m_texts, QT_TR_NOOP("上传"), "ed_cloud", 0, m_theme, m_actionGroup);
  auto* save = iconButton(m_texts, QT_TR_NOOP("保存"), "ed_save", 0, m_theme, m_actionGroup);
  auto* copy = new ActionButton(QString(), IconRef("ed_copy"), 3, m_theme, m_actionGroup);
  m_texts.bind(copy, QT_TR_NOOP("复制"), Retranslator::Text | Retranslator::ToolTip);
  pin->setObjectName(QStringLiteral("editPin"));
  upload->setObjectName(QStringLiteral("editUpload"));
  save->setObjectName(QStringLiteral("editSave"));
  copy->setObjectName(QStringLiteral("editCopy"));
  m_outputButtons = {pin, upload, save, copy};
  actions->addWidget(m_undoButton);
  actions->addWidget(m_redoButton);
  actions->addSpacing(4);
  actions->addWidget(hairline(1, 20, m_actionGroup));
  actions->addSpacing(4);
  actions->addWidget(pin);
  actions->addWidget(upload);
  actions->addWidget(save);
  actions->addSpacing(4);
  actions->addWidget(copy);
  layout->addWidget(m_actionGroup);

  m_cropActions = new QWidget(m_shellBar);
  auto* crop = new QHBoxLayout(m_cropActions);
  crop->setContentsMargins(0, 0, 0, 0);
  crop->setSpacing(6);
  auto* cancel = new ActionButton(QString(), IconRef("ed_close"), 1, m_theme, m_cropActions);
  auto* confirm = new ActionButton(QString(), IconRef("ed_check"), 3, m_theme, m_cropActions);
  m_texts.bind(cancel, QT_TR_NOOP("取消"));
  m_texts.bind(confirm, QT_TR_NOOP("确认"));
  cancel->setObjectName(QStringLiteral("editCropCancel"));
  confirm->setObjectName(QStringLiteral("editCropConfirm"));
  crop->addWidget(cancel);
  crop->addWidget(confirm);
  m_cropActions->hide();
  layout->addWidget(m_cropActions);

  connect(m_undoButton, &QToolButton::clicked, this, [this] { m_canvas->undo(); });
  connect(m_redoButton, &QToolButton::clicked, this, [this] { m_canvas->redo(); });
  connect(pin, &QToolButton::clicked, this, &EditWindow::pinImage);
  connect(upload, &QToolButton::clicked, this, &EditWindow::uploadImage);
  connect(save, &QToolButton::clicked, this, &EditWindow::saveImage);
  connect(copy, &QToolButton::clicked, this, &EditWindow::copyImage);
  connect(cancel, &QToolButton::clicked, this, [this] { m_canvas->cancelCrop(); });
  connect(confirm, &QToolButton::clicked, this, [this] { m_canvas->applyCrop(); });
  updateUndoRedo();
}

void EditWindow::buildSideHeader()
{
  m_sideHeader = new ShellHeadBar(studioPanelColor(m_theme), m_theme.cardBorder, this);
  m_sideHeader->setFixedHeight(kBarHeight);
  m_sideHeader->setCornerRadius(true, 14);
  auto* layout = new QHBoxLayout(m_sideHeader);
  layout->setContentsMargins(24, 0, 10, 0);
  layout->setSpacing(6);
  m_sideHeaderTitle = new QLabel(m_sideHeader);
  m_texts.bind(m_sideHeaderTitle, QT_TR_NOOP("图片编辑"));
  m_sideHeaderTitle->setProperty("role", "title");
  auto* collapse =
      iconButton(m_texts, QT_TR_NOOP("收起侧边栏"), "ed_sidebar", 0, m_theme, m_sideHeader);
  collapse->setObjectName(QStringLiteral("editSideCollapse"));
  connect(collapse, &QToolButton::clicked, this, [this] { setSidebarExpanded(false); });
  layout->addWidget(m_sideHeaderTitle);
  layout->addWidget(collapse);
  layout->addStretch(1);
}

void EditWindow::buildRail()
{
  m_rail = new ShellPanel(studioPanelColor(m_theme), m_theme.cardBorder, 1, this);
  m_rail->setFixedWidth(kRailWidth);
  auto* layout = new QVBoxLayout(m_rail);
  layout->setContentsMargins(0, 8, 0, 8);
  layout->setSpacing(2);
  const struct {
    Section section;
    const char* text;
    const char* icon;
  } rows[] = {
      {Edit, QT_TR_NOOP("编辑"), "ed_edit"},
      {Crop, QT_TR_NOOP("裁剪"), "ed_crop"},
      {Background, QT_TR_NOOP("背景"), "ed_background"},
      {Stitch, QT_TR_NOOP("拼接"), "ed_stitch"},
  };
  for (const auto& row : rows) {
    auto* b = new RailIconButton(QString(), IconRef(row.icon), m_theme, m_rail);
    m_texts.bind(b, row.text, Retranslator::Text | Retranslator::ToolTip);
    b->setProperty("section", int(row.section));
    m_railButtons.append(b);
    layout->addWidget(b, 0, Qt::AlignHCenter);
    // The section is copied for the lambda because the rows array no longer exists once buildRail
    // has returned.
    const Section s = row.section;
    connect(b, &QAbstractButton::clicked, this, [this, s] {
      // Clicking the current section folds or unfolds the sidebar. Crop is left out of this:
      // clicking it again just makes sure the sidebar is open. The other branch may set
      // m_sidebarExpanded directly because every path through setSection ends up calling syncRail.
      if (s == m_section && s != Crop) {
        setSidebarExpanded(!m_sidebarExpanded);
      } else {
        m_sidebarExpanded = true;
        setSection(s);
      }
    });
  }
  layout->addStretch(1);
}

// ---- sections and the side panel ----

void EditWindow::setSection(Section s)
{
  // Nothing is re-entered when the section, the flag and the visible page already agree, so a
  // running crop is not started again. The rail is still synced, since the click may have changed
  // the sidebar state or a button's checked look.
  if (m_sectionApplied && s == m_section && m_sectionStack->currentIndex() == int(s)) {
    syncRail();
    return;
  }
  // Cropping needs a document without stitched items. The current section stays in place while the
  // user is asked, so the rail is set back to it, and the callback comes here again once
  // flattening is done.
  if (m_sectionApplied && s == Crop && !m_canvas->document().items.isEmpty()) {
    syncRail();
    askToFlatten([this] { setSection(Crop); });
    return;
  }
  // The state is stored before the canvas is touched, so handlers triggered by its signals during
  // the switch already see the new section.
  m_sectionApplied = true;
  m_section = s;
  switch (s) {
    case Crop: m_canvas->beginCrop(); break;
    case Stitch: m_canvas->setMode(EditCanvas::Stitch); break;
    case Edit:
    case Background:
      // Leaving Crop for Edit or Background drops the unconfirmed crop before annotation mode is
      // set.
      if (m_canvas->mode() == EditCanvas::Crop) m_canvas->cancelCrop();
      m_canvas->setMode(EditCanvas::Annotate);
      break;
  }
  m_canvas->setBackgroundDragEnabled(s == Background);
  // No drawing tool stays selected in this section, where the canvas has background dragging
  // enabled.
  if (s == Background) m_canvas->setTool(ToolNone);
  m_sectionStack->setCurrentIndex(int(s));
  if (s == Background) refreshBackgroundPanel();
  syncRail();
  m_canvas->zoomToFit();
}

// The switch has no default, which lets the compiler warn about a Section value added later; the
// null result is left for values outside the enum.
QWidget* EditWindow::sectionPanel(Section s) const
{
  switch (s) {
    case Edit: return m_editPanel;
    case Crop: return m_cropPanel;
    case Background: return m_backgroundHost;
    case Stitch: return m_stitchPanel;
  }
  return nullptr;
}

// A rail button is checked only while the sidebar is open, so with a collapsed sidebar none is,
// although m_section keeps its value. The first call also replaces the right margin that
// buildShellBar gave the bar.
void EditWindow::syncRail()
{
  for (RailIconButton* b : m_railButtons)
    b->setChecked(m_sidebarExpanded && b->property("section").toInt() == int(m_section));
  applySidebarLayout();
  if (auto* l = qobject_cast<QHBoxLayout*>(m_shellBar->layout())) {
    QMargins m = l->contentsMargins();
    m.setRight(152);
    l->setContentsMargins(m);
  }
}

// With the sidebar open, the side header covers columns 0 and 1 above the rail and panel, and the
// shell bar takes column 2. With it collapsed, the shell bar starts at column 0 and spans all
// three, showing its own title and expand button. The rail stays visible in both states.
void EditWindow::applySidebarLayout()
{
  if (!m_rootLayout || !m_sideHeader) return;
  const bool e = m_sidebarExpanded;
  m_sideHeader->setVisible(e);
  m_sidePanel->setVisible(e);
  m_shellTitle->setVisible(!e);
  m_expandButton->setVisible(!e);
  // The bar is taken out and added again only when its cell differs from the wanted one. If it is
  // not in the grid, row stays -1, the test succeeds and it is simply added.
  const int index = m_rootLayout->indexOf(m_shellBar);
  int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
  if (index >= 0) m_rootLayout->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
  const int wantColumn = e ? 2 : 0, wantSpan = e ? 1 : 3;
  if (row != 0 || column != wantColumn || columnSpan != wantSpan) {
    m_rootLayout->removeWidget(m_shellBar);
    m_rootLayout->addWidget(m_shellBar, 0, wantColumn, 1, wantSpan);
  }
  if (auto* l = qobject_cast<QHBoxLayout*>(m_shellBar->layout())) {
    QMargins m = l->contentsMargins();
    m.setLeft(e ? 16 : 20);
    l->setContentsMargins(m);
  }
}

void EditWindow::setSidebarExpanded(bool on)
{
  m_sidebarExpanded = on;
  syncRail();
  m_canvas->zoomToFit();
}

// Clamping comes before the comparison, so dragging beyond a limit ends in the early return and
// causes no further layout work. Everything sized from the panel has to be updated here; the
// attribute bar gets the width less 50, for example 270 for a panel of 320. Saving the width is
// left to the handle's release callback.
void EditWindow::setPanelWidth(int width)
{
  width = std::clamp(width, kMinPanelWidth, kMaxPanelWidth);
  if (width == m_panelWidth) return;
  m_panelWidth = width;
  m_sidePanel->setFixedWidth(width);
  if (m_attributeBar) m_attributeBar->setPanelWidth(width - 50);
  relayoutToolGrid();
  layoutStitchButtons();
  placeResizeHandle();
  m_canvas->zoomToFit();
}

void EditWindow::placeResizeHandle()
{
  if (!m_resizeHandle || !m_sidePanel) return;
  const bool visible = m_sidebarExpanded && m_sidePanel->isVisibleTo(this);
  m_resizeHandle->setVisible(visible);
  if (!visible) return;
  const QPoint tl = m_sidePanel->mapTo(this, QPoint(0, 0));
  // The handle is in no layout and is placed by hand, 8 px wide and centred on the panel's right
  // edge. A panel at x = 56 with width 320 ends at 376, so the handle covers 372 to 380. It is
  // raised because it overlaps both the panel and the canvas.
  m_resizeHandle->setGeometry(tl.x() + m_sidePanel->width() - 4, tl.y(), 8, m_sidePanel->height());
  m_resizeHandle->raise();
}

// The filter only watches and never consumes an event. The resize handle is moved by a zero-delay
// timer, after control returns to the event loop, so that it follows the finished layout rather
// than a step in the middle of it. The null check covers events that reach the panel before the
// handle is built.
bool EditWindow::eventFilter(QObject* watched, QEvent* event)
{
  const QEvent::Type t = event->type();
  if (watched == m_canvas && (t == QEvent::Resize || t == QEvent::Show)) placeCanvasOverlays();
  if (watched == m_sidePanel && m_resizeHandle &&
      (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show || t == QEvent::Hide))
    QTimer::singleShot(0, this, &EditWindow::placeResizeHandle);
  return QWidget::eventFilter(watched, event);
}

void EditWindow::changeEvent(QEvent* event)
{
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslateUi();
}

// Texts bound to m_texts are renewed in one call. What follows is for texts composed at run time,
// which have no fixed source string to look up; a new text of that kind needs its own step here.
void EditWindow::retranslateUi()
{
  m_texts.retranslate();
  // Each tile carries its tool number in the dravikTool property, from which the title is derived
  // again.
  for (ToolTile* tile : std::as_const(m_toolTiles)) {
    const QString title = toolTitle(ToolType(tile->property("dravikTool").toInt()));
    tile->setText(title);
    tile->setToolTip(title);
  }
  layoutStitchButtons();
  // Only the words are replaced. setMessage does not change visibility, so a notice the user has
  // closed stays closed.
  if (m_captureLoss.incomplete)
    m_noticeBar->setMessage(longCaptureLossTitle(m_captureLoss),
                            longCaptureLossText(m_captureLoss));
  if (m_statusShowsSize && m_canvas->hasImage()) {
    const QImage& image = m_canvas->image();
    setStatusText(tr("%1 × %2 px").arg(image.width()).arg(image.height()));
  }
  // A page that is not shown takes its texts when it is shown next.
  if (m_attributeBar && !m_attributeBar->isVisible()) m_attributeBar->refresh();
  if (m_backgroundPanel) {
    m_backgroundPanel->setCaption(tr("背景"));
    if (m_section == Background) refreshBackgroundPanel();
  }
  placeCanvasOverlays();
}

void EditWindow::placeCanvasOverlays()
{
  if (!m_zoomPill || !m_canvas) return;
  m_zoomPill->adjustSize();
  // The pill is centred 16 px above the canvas's bottom, and the label is centred on the pill's
  // height. On a 900 × 700 canvas with a 300 × 40 pill and a label 24 high, the pill sits at (300,
  // 644) and the label at y = 652, so both have their middle at 664.
  m_zoomPill->move((m_canvas->width() - m_zoomPill->width()) / 2,
                   m_canvas->height() - m_zoomPill->height() - 16);
  m_zoomPill->raise();
  m_statusLabel->adjustSize();
  m_statusLabel->move(16, m_canvas->height() - m_statusLabel->height() - 16 -
                              (m_zoomPill->height() - m_statusLabel->height()) / 2);
  m_statusLabel->raise();
}

// An empty text hides the label. The overlays are placed again because the label's size follows
// its text. Callers have to keep m_statusShowsSize in step themselves.
void EditWindow::setStatusText(const QString& text)
{
  m_statusLabel->setText(text);
  m_statusLabel->setVisible(!text.isEmpty());
  placeCanvasOverlays();
}

void EditWindow::updateUndoRedo()
{
  if (!m_undoButton || !m_canvas) return;
  m_undoButton->setEnabled(m_canvas->canUndo());
  m_redoButton->setEnabled(m_canvas->canRedo());
  // Without an image there is nothing to hand out.
  for (QWidget* b : m_outputButtons) b->setEnabled(m_canvas->hasImage());
}

// ---- opening, theme and settings ----

void EditWindow::setCaptureLoss(const LongCaptureLoss& loss)
{
  // The loss is kept so that retranslateUi can build the message again. Callers must report a loss
  // after opening a picture, because openImage and openCapture both clear it.
  m_captureLoss = loss;
  if (!loss.incomplete) {
    m_noticeBar->hide();
    return;
  }
  m_noticeBar->setMessage(longCaptureLossTitle(loss), longCaptureLossText(loss));
  m_noticeBar->show();
}

// Loading the picture makes the canvas emit change signals, which start the autosave timer. The
// timer is therefore stopped after setImage and setSection, so that merely opening a picture does
// not request a save.
void EditWindow::openImage(const QImage& image)
{
  setCaptureLoss(LongCaptureLoss());
  m_canvas->setImage(image);
  setSection(Edit);
  updateUndoRedo();
  m_autosaveTimer->stop();
  show();
  raise();
  activateWindow();
}

void EditWindow::openCapture(const QImage& source, const QRectF& rect, double pixelRatio,
                             const QString& annotations, const QString& counters)
{
  if (source.isNull()) return;
  setCaptureLoss(LongCaptureLoss());
  // The rectangle is in logical units and the source in pixels. With a ratio of 1.5, a rectangle
  // at (100, 40) of 300 × 200 becomes the pixel region (150, 60) of 450 × 300. A ratio of zero or
  // less counts as 1, the region is cut to the source, and an empty region opens the whole source.
  const double r = pixelRatio > 0 ? pixelRatio : 1.0;
  const QRect region =
      QRect(int(std::lround(rect.x() * r)), int(std::lround(rect.y() * r)),
            int(std::lround(rect.width() * r)), int(std::lround(rect.height() * r)))
          .intersected(source.rect());
  openImage(region.isEmpty() ? source : source.copy(region));
  AnnotationEditor& model = m_canvas->annotationEditor();
  model.restore(annotations, counters, {}, 0);
  // The annotations share the rectangle's logical units, so they are moved first and scaled
  // second. At a ratio of 1.5 and an origin of (100, 40), a point at (120, 60) goes to (20, 20)
  // and then to pixel (30, 30). Scaling first would subtract an unscaled origin.
  model.translateAll(-rect.x(), -rect.y());
  model.scaleAll(r);
  // Restoring from the model's own JSON makes the moved and scaled annotations the loaded state,
  // with the counters passed in again.
  model.restore(model.toJson(), counters, {}, 0);
  m_canvas->reloadDocument();
  // Stopped a second time, since restoring the annotations happens after openImage has already
  // cleared the timer.
  m_autosaveTimer->stop();
}

void EditWindow::applySettings(const SettingsConfig& settings)
{
  // The comparison must come before m_settings is overwritten. The new theme is also stored before
  // the tool grid is rebuilt, and applyTheme runs last so that it reaches the new tiles.
  const bool layoutChanged = settings.toolbarConfig != m_settings.toolbarConfig;
  m_settings = settings;
  m_canvas->annotationEditor().setSmartMarker(settings.markerSnapText);
  m_theme = themeFromSetting(settings.theme);
  if (layoutChanged && m_toolGrid) rebuildToolGrid();
  applyTheme();
}

// Also called at the end of applySettings, so it must be repeatable. Parts held in members are
// updated directly and the remaining kit widgets are found by searching the children.
void EditWindow::applyTheme()
{
  if (m_chrome) m_chrome->setTheme(m_theme);
  m_canvas->setTheme(m_theme);
  if (m_noticeBar) m_noticeBar->setTheme(m_theme);
  if (m_attributeBar) m_attributeBar->setTheme(m_theme);
  setStyleSheet(QStringLiteral("QWidget#studioWindow { background: %1; }")
                    .arg(rgbaCss(studioWindowColor(m_theme))) +
                labelStyleSheet(m_theme));
  m_shellBar->setFill(studioWindowColor(m_theme));
  if (m_sideHeader) m_sideHeader->setColors(studioPanelColor(m_theme), m_theme.cardBorder);
  m_rail->setColors(studioPanelColor(m_theme), m_theme.cardBorder);
  m_sidePanel->setColors(studioPanelColor(m_theme), m_theme.cardBorder);
  if (m_resizeHandle) m_resizeHandle->setAccentColor(m_theme.accent);
  // Most kit widgets carry no meta-object of their own, so they are told apart by their C++ type.
  for (QWidget* w : findChildren<QWidget*>()) {
    // The first matching type wins. Widgets of these types are picked up wherever they sit in the
    // window, without registration, but a new kind of themed widget has to be added to this chain.
    if (auto* x = dynamic_cast<StudioCard*>(w)) x->setTheme(m_theme);
    else if (auto* x = dynamic_cast<ActionButton*>(w)) x->setTheme(m_theme);
    else if (auto* x = dynamic_cast<RailIconButton*>(w)) x->setTheme(m_theme);
    else if (auto* x = dynamic_cast<ToolTile*>(w)) x->setTheme(m_theme);
    else if (auto* x = dynamic_cast<Chip*>(w)) x->setTheme(m_theme);
    else if (auto* x = dynamic_cast<ModernSlider*>(w)) x->setTheme(m_theme);
    else if (auto* x = dynamic_cast<ToggleSwitch*>(w)) x->setTheme(m_theme);
    else if (auto* x = dynamic_cast<SegmentedControl*>(w)) x->setTheme(m_theme);
  }
  if (m_backgroundPanel && m_section == Background) refreshBackgroundPanel();
  update();
}

// ---- output ----

void EditWindow::scheduleAutosave()
{
  // Calling start on a running timer restarts it, which is what delays the save until the edits
  // pause. An empty canvas never schedules one.
  if (m_canvas->hasImage()) m_autosaveTimer->start();
}

// An open text edit is committed first, so that words still being typed are part of the rendered
// picture. Saving, uploading and pinning follow the same order.
void EditWindow::copyImage()
{
  if (!m_canvas->hasImage()) return;
  m_canvas->commitTextEdit(false);
  emit copyRequested(m_canvas->renderedImage());
}

void EditWindow::saveImage()
{
  if (!m_canvas->hasImage()) return;
  m_canvas->commitTextEdit(false);
  emit saveRequested(m_canvas->renderedImage());
}

void EditWindow::uploadImage()
{
  if (!m_canvas->hasImage()) return;
  m_canvas->commitTextEdit(false);
  emit cloudRequested(m_canvas->renderedImage());
}

void EditWindow::pinImage()
{
  if (!m_canvas->hasImage()) return;
  m_canvas->commitTextEdit(false);
  const QImage image = m_canvas->renderedImage();
  // The pin shows the render at its physical size on the screen the canvas is on.
  const QScreen* screen = m_canvas->screen();
  // Dividing by the screen's ratio turns image pixels into logical units: at a ratio of 2, a 3000
  // × 1500 render gives a rectangle of 1500 × 750. Its top left corner is that of the canvas.
  // Without a usable screen ratio, 1 is used.
  const double ratio = screen && screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
  const QRect globalRect(m_canvas->mapToGlobal(QPoint(0, 0)),
                         QSize(int(std::lround(image.width() / ratio)),
                               int(std::lround(image.height() / ratio))));
  emit pinRequested(image, globalRect);
}

// ---- keys, close, drops ----

void EditWindow::keyPressEvent(QKeyEvent* event)
{
  // Qt reports the Command key on macOS as ControlModifier and the Control key as MetaModifier, so
  // either one works there. Extra modifiers such as Shift are not excluded. During text editing, C
  // is passed on to the base class instead of copying the picture.
  if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
    switch (event->key()) {
      case Qt::Key_S: saveImage(); return;
      case Qt::Key_C:
        if (!m_canvas->isEditingText()) {
          copyImage();
          return;
        }
        break;
      case Qt::Key_W: close(); return;
      default: break;
    }
  }
  QWidget::keyPressEvent(event);
}

void EditWindow::closeEvent(QCloseEvent* event)
{
  // An autosave still waiting is requested at once, before closed is emitted, so the last edits
  // within the 800 ms delay are not held back until after the window has gone.
  if (m_autosaveTimer && m_autosaveTimer->isActive()) {
    m_autosaveTimer->stop();
    emit autosaveRequested();
  }
  emit closed();
  QWidget::closeEvent(event);
}

// Any URL is accepted at this point without opening the file; whether it is a readable image is
// decided in dropEvent.
void EditWindow::dragEnterEvent(QDragEnterEvent* event)
{
  const QMimeData* mime = event->mimeData();
  if (mime->hasUrls() || carriesImage(mime))
    event->acceptProposedAction();
  else
    event->ignore();
}

void EditWindow::dropEvent(QDropEvent* event)
{
  const QMimeData* mime = event->mimeData();
  QList<QImage> images;
  // URLs take precedence over image data when a drop carries both. Unreadable files are skipped as
  // long as at least one can be read: of three files with one refused, two are added without a
  // message. If none can be read, the first error is shown.
  if (mime->hasUrls()) {
    QString refused;
    QString refusedName;
    for (const QUrl& url : mime->urls()) {
      const ImageLoad load = readImageFile(url.toLocalFile());
      if (load.ok()) {
        images.append(load.image);
      } else if (refused.isEmpty()) {
        refused = load.error;
        refusedName = QFileInfo(url.toLocalFile()).fileName();
      }
    }
    if (images.isEmpty() && !refused.isEmpty()) {
      dialogs::message(this, m_theme, dialogs::Icon::Warning, refusedName, refused, {}, this);
      return;
    }
  } else {
    const ImageLoad load = readMimeImage(mime);
    if (!load.error.isEmpty()) {
      dialogs::message(this, m_theme, dialogs::Icon::Warning, imageRefusedTitle(), load.error, {},
                       this);
      return;
    }
    images.append(load.image);
  }
  // Null images are removed before the section changes, so a drop without a usable picture leaves
  // the window as it was.
  images.removeIf([](const QImage& i) { return i.isNull(); });
  if (images.isEmpty()) return;
  // The side is worked out before switching to Stitch, because setSection refits the view and the
  // same drop point would then map to another place in the document.
  const QPointF p =
      m_canvas->view().toDocument(m_canvas->mapFrom(this, event->position().toPoint()));
  const QRectF c = ed::computeLayout(m_canvas->document()).contentRect;
  const QPointF d = p - c.center();
  // Offsets from the centre are taken relative to the content's size, so a wide picture does not
  // favour left and right. On 800 × 200 content, a drop 200 to the right and 80 below gives 0.25
  // against 0.4 and picks the bottom. A tie is decided vertically, and the exact centre means the
  // bottom.
  const double nx = c.width() > 0 ? d.x() / c.width() : 0.0;
  const double ny = c.height() > 0 ? d.y() / c.height() : 0.0;
  EditCanvas::StitchSide side;
  if (std::abs(nx) > std::abs(ny))
    side = nx < 0 ? EditCanvas::Left : EditCanvas::Right;
  else
    side = ny < 0 ? EditCanvas::Top : EditCanvas::Bottom;
  if (m_section != Stitch) {
    m_sidebarExpanded = true;
    setSection(Stitch);
  }
  for (const QImage& image : images) m_canvas->addStitchImage(image, side);
  event->acceptProposedAction();
}

}  // namespace dravik::ui

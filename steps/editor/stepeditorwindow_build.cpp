// The guide editor's widgets: top bar, step list card, centre with the text panel, the
// annotation side panel, and the painted format and cover controls.

#include "editor/editcanvas.h"
#include "steps/editor/stepeditorcontrols.h"
#include "steps/editor/stepeditorwindow.h"
#include "steps/editor/steplistview.h"
#include "steps/editor/steppagemetrics.h"
#include "steps/editor/steppreviews.h"
#include "toolbars/attributebar.h"
#include "toolbars/toolbaritem.h"
#include "toolbars/tooltitles.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/groupcard.h"
#include "ui/kit/icons.h"
#include "ui/kit/menupanel.h"
#include "ui/kit/panelresizehandle.h"
#include "ui/kit/shellbar.h"
#include "ui/kit/shellpanel.h"
#include "ui/kit/sidebartitlelabel.h"
#include "ui/kit/sidepanel.h"
#include "ui/kit/studiocard.h"
#include "ui/kit/toggleswitch.h"
#include "ui/kit/tooltile.h"
#include "ui/kit/windowchrome.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {

// The same key is read once in buildCenter() and written when the resize handle is released or
// double-clicked, so changing the string drops the height a user has already stored.
constexpr char kPanelHeightKey[] = "steps/textPanelHeight";

// The button draws an icon alone, yet its name is bound as both text and tooltip, so
// m_texts.retranslate() refreshes the two together on a language change. The source must be a
// literal marked with QT_TR_NOOP: it is the untranslated text, looked up again later, not a string
// already passed through tr().
ActionButton* iconButton(Retranslator& texts, const char* source, const char* icon, int variant,
                         const Theme& theme, QWidget* parent)
{
  auto* b = new ActionButton(QString(), IconRef(icon), variant, theme, parent);
  b->setIconOnly(true);
  texts.bind(b, source, Retranslator::Text | Retranslator::ToolTip);
  return b;
}

// The size is fixed in both directions, so a layout cannot stretch the line. The top bar uses 1 by
// 20 pixels and the format bar 1 by 16.
QFrame* hairline(int w, int h, QWidget* parent)
{
  auto* line = new QFrame(parent);
  line->setProperty("role", "hairline");
  line->setFixedSize(w, h);
  return line;
}

}  // namespace

// A kind of 0 makes the text colour button and any other value the background button; the kind
// decides the object name, the drawn symbol and the fallback colour of the bar.
FmtColorButton::FmtColorButton(int kind, const Theme& theme, QWidget* parent)
    : QToolButton(parent), m_kind(kind), m_theme(theme)
{
  setObjectName(kind != 0 ? QStringLiteral("fmtBackground") : QStringLiteral("fmtTextColor"));
  // Without a focus policy a click leaves the keyboard focus in the description, so the user can
  // go on typing after picking a colour.
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  // Hover events make Qt repaint the button when the pointer enters or leaves. paintEvent() reads
  // underMouse(), so without this the highlight could appear late or stay behind.
  setAttribute(Qt::WA_Hover);
  setFixedSize(28, 28);
  setMinimumHeight(28);
}

void FmtColorButton::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

void FmtColorButton::setColor(const QColor& colour)
{
  m_color = colour;
  update();
}

// An invalid colour means that none is set. The bar then shows the theme's text colour for kind 0
// and the neutral track colour for the background, so it is painted in either case.
QColor FmtColorButton::barColor() const
{
  if (m_color.isValid()) return m_color;
  return m_kind == 0 ? m_theme.studioText : m_theme.track;
}

void FmtColorButton::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  const double w = width();
  const double h = height();
  if (underMouse()) {
    p.setPen(Qt::NoPen);
    p.setBrush(m_theme.control);
    p.drawRoundedRect(rect(), 8, 8);
  }
  // The symbol lives in an 18 pixel box, centred and then lifted by 3 pixels to leave room for the
  // colour bar. On the 28 pixel button the origin is (5, 2).
  const QPointF origin((w - 18) / 2, (h - 18) / 2 - 3);
  // The path points are given on a 24 unit grid and scaled by 0.75 to the 18 pixel box. For
  // example (10, 4.5), the top of the letter, lands at (5 + 7.5, 2 + 3.375) = (12.5, 5.375).
  auto at = [&origin](double u, double v) { return origin + QPointF(0.75 * u, 0.75 * v); };
  QPen pen(m_theme.studioText, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  if (m_kind == 0) {
    QPainterPath a;
    a.moveTo(at(4.6, 15));
    a.lineTo(at(10, 4.5));
    a.lineTo(at(15.4, 15));
    p.drawPath(a);
    p.drawLine(at(6.7, 11.4), at(13.3, 11.4));
  } else {
    // The rectangle is centred on the painter's origin, so it turns about its own middle once the
    // origin has been moved. Saving and restoring keeps the shift and rotation away from the tip
    // and the colour bar, which are drawn in widget coordinates.
    p.save();
    p.translate(at(14.2, 10));
    p.rotate(-45);
    p.drawRoundedRect(QRectF(-3.75, -1.725, 7.5, 3.45), 1.575, 1.575);
    p.restore();
    QPainterPath tip;
    tip.moveTo(at(9.6, 11.2));
    tip.lineTo(at(4.6, 16.2));
    tip.lineTo(at(4.6, 18.8));
    tip.lineTo(at(9.8, 18.8));
    tip.lineTo(at(12.6, 16.0));
    p.drawPath(tip);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(barColor());
  // The bar is 14 pixels wide and centred. At a height of 28 it runs from y = 21.5 to 25, and its
  // radius of 1.75 is half its thickness, which gives fully round ends.
  p.drawRoundedRect(QRectF(w / 2 - 7, h - 6.5, 14, 3.5), 1.75, 1.75);
}

// A checkable button that paints itself completely: the title comes from text() and the second
// line from subtitle(). The checked state stands for the cover page being selected, and the
// window's click handler keeps it in step with m_coverShown.
CoverRow::CoverRow(const Theme& theme, QWidget* parent) : QToolButton(parent), m_theme(theme)
{
  setObjectName(QStringLiteral("coverRow"));
  setCheckable(true);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
  setFixedHeight(54);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  retranslate();
}

// Gives the width at which neither line of text is cut. paintEvent() insets its rectangle by 1
// pixel on both sides and leaves the text r.width() - 46, which is the widget width less 48, hence
// the constant. A title 120 pixels wide over a subtitle of 150 needs 198. Font sizes and weights
// here must match those in paintEvent().
int CoverRow::neededWidth() const
{
  QFont title = font();
  title.setPixelSize(13);
  title.setWeight(QFont::DemiBold);
  QFont second = font();
  second.setPixelSize(11);
  return 48 + std::max(QFontMetrics(title).horizontalAdvance(text()),
                       QFontMetrics(second).horizontalAdvance(subtitle()));
}

// Translated at each call instead of being stored, so painting and measuring pick up a new
// language by themselves. The texts of this class are looked up in the StepEditorWindow context,
// and a tr() of its own would miss those translations.
QString CoverRow::subtitle()
{
  return StepEditorWindow::tr("导出时加在第一页");
}

// Called from the constructor, from changeEvent() and directly by
// StepEditorWindow::retranslateUi(). It only sets texts, so running it twice for one language
// change does no harm.
void CoverRow::retranslate()
{
  setText(StepEditorWindow::tr("封面"));
  setToolTip(StepEditorWindow::tr("封面：导出时放在第一页，右侧可以配置"));
}

void CoverRow::changeEvent(QEvent* event)
{
  QToolButton::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void CoverRow::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

void CoverRow::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  // The inset of 1 pixel leaves room for the 1.2 pixel outline, half of which falls outside the
  // rectangle it is drawn on.
  const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
  const QColor accent = m_theme.accent;
  // The checked look takes precedence over hovering: a selected row keeps its accent tint under
  // the pointer. The tint is stronger in a dark theme, 0.22 against 0.12.
  if (isChecked()) {
    p.setPen(QPen(accent, 1.2));
    p.setBrush(withAlpha(accent, m_theme.dark ? 0.22 : 0.12));
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(underMouse() ? m_theme.controlHover : m_theme.control);
  }
  p.drawRoundedRect(r, 12, 12);
  const QColor ink = isChecked() ? accent : m_theme.studioText;
  const QRect iconRect(int(std::lround(r.left() + 10)), int(std::lround(r.center().y() - 10)), 20,
                       20);
  cachedIcon(IconRef("ed_background"), ink, 20).paint(&p, iconRect);
  QFont title = font();
  title.setPixelSize(13);
  title.setWeight(QFont::DemiBold);
  p.setFont(title);
  p.setPen(ink);
  // The text starts 38 pixels in, clear of the 20 pixel icon that begins at 10, and keeps 8 pixels
  // free on the right: 38 + 8 = 46. neededWidth() relies on these figures.
  p.drawText(QRectF(r.left() + 38, r.top() + 8, r.width() - 46, 17),
             Qt::AlignLeft | Qt::AlignVCenter, text());
  QFont second = font();
  second.setPixelSize(11);
  p.setFont(second);
  p.setPen(isChecked() ? withAlpha(accent, 0.85) : m_theme.studioTextSecondary);
  p.drawText(QRectF(r.left() + 38, r.top() + 27, r.width() - 46, 15),
             Qt::AlignLeft | Qt::AlignVCenter, subtitle());
}

// Builds the whole widget tree once, in an order that matters. The canvas comes first because the
// top bar, the centre and the side panel connect to it or point into it. connectCanvas() needs the
// attribute bar and the zoom label, and fitPanels() needs the finished side card and cover row.
// Loading a step comes after all of these.
StepEditorWindow::StepEditorWindow(const SettingsConfig& settings, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_theme(themeFromSetting(settings.theme))
{
  setWindowTitle(tr("操作指南"));
  // Closing the window just hides it, so the object and its document survive and it can be shown
  // again; deleting it remains the owner's task.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowFlag(Qt::FramelessWindowHint, true);
  // The 52 matches the fixed height of the top bar and of the list header. Change the three
  // together.
  m_chrome = WindowChrome::install(this, m_theme, 52);
  // The background rule in applyTheme() selects QWidget#studioWindow, so it depends on this name.
  // A plain QWidget subclass also needs WA_StyledBackground, or the style sheet background is not
  // painted.
  setObjectName(QStringLiteral("studioWindow"));
  setAttribute(Qt::WA_StyledBackground, true);
  resize(1320, 800);
  setMinimumSize(980, 560);

  // The three timers are single shot: starting one that is already running begins its wait again,
  // so a burst of changes ends in one run. Only the refresh timer has its interval set here.
  m_autosaveTimer = new QTimer(this);
  m_autosaveTimer->setSingleShot(true);
  connect(m_autosaveTimer, &QTimer::timeout, this, [this] { saveNow(); });
  m_thumbnailTimer = new QTimer(this);
  m_thumbnailTimer->setSingleShot(true);
  connect(m_thumbnailTimer, &QTimer::timeout, this, &StepEditorWindow::renderNextThumbnail);
  m_refreshTimer = new QTimer(this);
  m_refreshTimer->setSingleShot(true);
  m_refreshTimer->setInterval(250);
  // Runs 250 ms after the last change to the canvas history, so a thumbnail is not requested for
  // each small edit. The step is looked up at that moment, not when the timer was started, because
  // the selection may have moved or the list may be empty by then. During loading nothing is
  // committed.
  connect(m_refreshTimer, &QTimer::timeout, this, [this] {
    const steps::StepItem* step = stepAt(m_currentIndex);
    if (!step || m_loading) return;
    commitCanvas();
    queueThumbnail(step->id, 0);
  });

  // Its parent is the window for now; buildCenter() moves it into the page stack.
  m_canvas = new EditCanvas(this);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // The list card and the side card have fixed widths and no stretch. The middle column is added
  // with stretch 1, so it takes up all the change when the window is resized.
  row->addWidget(buildListCard());
  auto* column = new QVBoxLayout;
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  buildTopBar(column);
  column->addWidget(buildCenter(), 1);
  row->addLayout(column, 1);
  m_sideCard = new ShellPanel(studioPanelColor(m_theme), m_theme.cardBorder, 0, this);
  m_sideCard->setFixedWidth(kSidePanelWidth);
  auto* sideLayout = new QVBoxLayout(m_sideCard);
  // fitPanels() reads these margins back when it works out how wide the card must be, so they can
  // be changed here alone.
  sideLayout->setContentsMargins(1, 0, 0, 0);
  // The annotation panel and the cover panel share one place. The annotation panel is added first,
  // which makes it the current page at the start.
  m_sideStack = new QStackedWidget(m_sideCard);
  m_sidePanel = buildSidePanel();
  m_coverPanel = buildCoverPanel();
  m_sideStack->addWidget(m_sidePanel);
  m_sideStack->addWidget(m_coverPanel);
  sideLayout->addWidget(m_sideStack);
  row->addWidget(m_sideCard);
  connectCanvas();
  m_canvas->installEventFilter(this);
  // The theme goes first because it installs the style sheet, which can change fonts and padding,
  // and fitPanels() then measures size hints. The index -1 matches no step, so the window opens
  // with none loaded.
  applyTheme();
  fitPanels();
  loadStep(-1);
  updateActions();
}

// Fills the row above the centre. At its right end sit two groups of which one is shown at a time:
// undo, redo and export normally, cancel and confirm while cropping. The modeChanged handler in
// connectCanvas() swaps them. The canvas must exist already, since the cancel button is connected
// straight to it.
void StepEditorWindow::buildTopBar(QVBoxLayout* column)
{
  m_topBar = new ShellBar(studioWindowColor(m_theme), this);
  m_topBar->setFixedHeight(52);
  auto* bar = new QHBoxLayout(m_topBar);
  bar->setContentsMargins(16, 0, 14, 0);
  bar->setSpacing(6);
  // The spacer and the button that brings the list back start hidden because the list card starts
  // visible.
  m_listSpacer = new QWidget(m_topBar);
  m_listSpacer->setFixedWidth(4);
  m_listSpacer->hide();
  m_showListButton =
      iconButton(m_texts, QT_TR_NOOP("显示步骤列表"), "ed_sidebarOff", 0, m_theme, m_topBar);
  m_showListButton->hide();
  connect(m_showListButton, &QToolButton::clicked, this, [this] { setStepListVisible(true); });
  m_docTitle = new QLineEdit(m_topBar);
  m_docTitle->setObjectName(QStringLiteral("docTitle"));
  m_texts.bind(m_docTitle, QT_TR_NOOP("文档标题"), Retranslator::Placeholder);
  m_docTitle->setMinimumWidth(180);
  m_docTitle->setMaximumWidth(420);
  // The field is as wide as its title (within those bounds), so a dated title is not cut off.
  connect(m_docTitle, &QLineEdit::textChanged, m_docTitle, [field = m_docTitle](const QString& t) {
    // The title font comes from the style sheet, and fontMetrics() would still give the default
    // font if the field had not been polished yet.
    field->ensurePolished();
    const QString shown = t.isEmpty() ? field->placeholderText() : t;
    // A text of 100 pixels gives 128 and is raised to 180, one of 300 gives 328, and one of 500
    // gives 528 and is held at 420. An empty field is measured by its placeholder.
    field->setMinimumWidth(std::clamp(field->fontMetrics().horizontalAdvance(shown) + 28, 180, 420));
  });
  // textEdited fires for typing but not for setText(), so loading a document or undoing a change
  // is not recorded as a new edit and starts no save.
  connect(m_docTitle, &QLineEdit::textEdited, this, [this](const QString& text) {
    // This has to come before the assignment, while m_doc still holds the old title.
    pushUndo(QStringLiteral("doc-title"));
    m_doc.title = text;
    refreshCoverPreview();
    scheduleSave();
  });
  m_countLabel = new QLabel(m_topBar);
  m_countLabel->setObjectName(QStringLiteral("stepCount"));
  m_countLabel->setProperty("role", "hint");
  bar->addWidget(m_listSpacer);
  bar->addWidget(m_showListButton);
  bar->addWidget(m_docTitle);
  bar->addWidget(m_countLabel);
  bar->addStretch(1);

  m_editGroup = new QWidget(m_topBar);
  auto* edit = new QHBoxLayout(m_editGroup);
  edit->setContentsMargins(0, 0, 0, 0);
  edit->setSpacing(4);
  // These two call undoEdit() and redoEdit(). The similar pair above the step list calls undo()
  // and redo(), so the two pairs must not be wired to the same slots.
  m_undoButton = iconButton(m_texts, QT_TR_NOOP("撤销标注"), "ed_undo", 0, m_theme, m_editGroup);
  m_redoButton = iconButton(m_texts, QT_TR_NOOP("重做标注"), "ed_redo", 0, m_theme, m_editGroup);
  m_undoButton->setEnabled(false);
  m_redoButton->setEnabled(false);
  connect(m_undoButton, &QToolButton::clicked, this, &StepEditorWindow::undoEdit);
  connect(m_redoButton, &QToolButton::clicked, this, &StepEditorWindow::redoEdit);
  m_exportButton = new ActionButton(QString(), IconRef("ed_export"), 3, m_theme, m_editGroup);
  m_texts.bind(m_exportButton, QT_TR_NOOP("导出"));
  m_exportButton->setObjectName(QStringLiteral("exportSteps"));
  m_exportButton->setChevron(true);
  edit->addWidget(m_undoButton);
  edit->addWidget(m_redoButton);
  edit->addSpacing(4);
  edit->addWidget(hairline(1, 20, m_editGroup));
  edit->addSpacing(4);
  edit->addWidget(m_exportButton);
  bar->addWidget(m_editGroup);

  m_cropGroup = new QWidget(m_topBar);
  auto* crop = new QHBoxLayout(m_cropGroup);
  crop->setContentsMargins(0, 0, 0, 0);
  crop->setSpacing(6);
  // Cancel goes directly to the canvas while confirm passes through the window. Neither handler
  // hides the group: its visibility follows the canvas mode, so it is also right when cropping
  // ends in another way.
  auto* cancel = new ActionButton(QString(), IconRef("ed_close"), 1, m_theme, m_cropGroup);
  auto* confirm = new ActionButton(QString(), IconRef("ed_check"), 3, m_theme, m_cropGroup);
  m_texts.bind(cancel, QT_TR_NOOP("取消"));
  m_texts.bind(confirm, QT_TR_NOOP("确认"));
  connect(cancel, &QToolButton::clicked, m_canvas, &EditCanvas::cancelCrop);
  connect(confirm, &QToolButton::clicked, this, &StepEditorWindow::confirmCrop);
  crop->addWidget(cancel);
  crop->addWidget(confirm);
  m_cropGroup->hide();
  bar->addWidget(m_cropGroup);
  column->addWidget(m_topBar);

  m_exportMenu = new MenuPanel(m_theme, this);
  setExportMenuItems();
  connect(m_exportButton, &QToolButton::clicked, this,
          [this] { m_exportMenu->toggle(m_exportButton, 1); });
}

// Replaces the whole list of items. The texts are translated while the list is made, so
// retranslateUi() calls this again after a language change. A negative format marks the preview;
// the other rows carry the format passed to promptExport().
void StepEditorWindow::setExportMenuItems()
{
  struct Row {
    const char* icon;
    QString text;
    bool separator;
    int format;
  };
  const QList<Row> rows = {{"ed_eye", tr("预览…"), false, -1},
                           {"", tr("PDF 文档…"), true, Pdf},
                           {"", tr("Word 文档…"), false, Docx},
                           {"", tr("PowerPoint 演示文稿…"), false, Pptx},
                           {"", tr("HTML 文档…"), false, Html},
                           {"", tr("Markdown…"), false, Markdown},
                           {"", tr("SCORM 1.2 课件包…"), false, Scorm},
                           {"", tr("JSON…"), false, Json}};
  QList<MenuPanel::Item> items;
  for (const Row& r : rows) {
    MenuPanel::Item item;
    item.icon = IconRef(r.icon);
    item.text = r.text;
    item.separatorBefore = r.separator;
    // The value is copied because r refers to a local list that is gone by the time a menu item is
    // chosen.
    const int format = r.format;
    item.action = [this, format] {
      if (format < 0) openPreview();
      else promptExport(format, nullptr);
    };
    items.append(item);
  }
  m_exportMenu->setItems(items);
}

// Builds the step list column: header, step tools, cover row and the list itself. The list view
// reports steps by id, and the handlers turn an id into an index at the moment of the signal,
// since indexes shift when steps are added, moved or deleted.
QWidget* StepEditorWindow::buildListCard()
{
  m_listCard = new ShellPanel(studioPanelColor(m_theme), m_theme.cardBorder, 1, this);
  m_listCard->setFixedWidth(kListWidth);
  auto* layout = new QVBoxLayout(m_listCard);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  m_listHeader = new ShellBar(studioPanelColor(m_theme), m_listCard);
  m_listHeader->setFixedHeight(52);
  auto* header = new QHBoxLayout(m_listHeader);
  header->setContentsMargins(20, 0, 12, 0);
  SidebarTitleLabel* title = makeTitleLabel(QString(), m_listHeader);
  m_texts.bind(title, QT_TR_NOOP("操作指南"));
  header->addWidget(title);
  header->addStretch(1);
  auto* collapse =
      iconButton(m_texts, QT_TR_NOOP("收起步骤列表"), "ed_sidebar", 0, m_theme, m_listHeader);
  collapse->setFixedSize(34, 34);
  connect(collapse, &QToolButton::clicked, this, [this] { setStepListVisible(false); });
  header->addWidget(collapse);
  layout->addWidget(m_listHeader);

  auto* tools = new QHBoxLayout;
  tools->setContentsMargins(18, 0, 10, 4);
  tools->setSpacing(2);
  auto* stepsLabel = new QLabel(m_listCard);
  m_texts.bind(stepsLabel, QT_TR_NOOP("步骤"));
  stepsLabel->setProperty("role", "title");
  tools->addWidget(stepsLabel);
  tools->addStretch(1);
  m_stepUndoButton =
      iconButton(m_texts, QT_TR_NOOP("撤销步骤操作"), "ed_undo", 0, m_theme, m_listCard);
  m_stepRedoButton =
      iconButton(m_texts, QT_TR_NOOP("重做步骤操作"), "ed_redo", 0, m_theme, m_listCard);
  m_addButton = iconButton(m_texts, QT_TR_NOOP("添加步骤"), "ed_plus", 1, m_theme, m_listCard);
  m_addButton->setObjectName(QStringLiteral("addStep"));
  connect(m_stepUndoButton, &QToolButton::clicked, this, [this] { undo(); });
  connect(m_stepRedoButton, &QToolButton::clicked, this, [this] { redo(); });
  tools->addWidget(m_stepUndoButton);
  tools->addWidget(m_stepRedoButton);
  tools->addWidget(m_addButton);
  layout->addLayout(tools);

  auto* coverLine = new QHBoxLayout;
  coverLine->setContentsMargins(10, 0, 10, 8);
  m_coverRow = new CoverRow(m_theme, m_listCard);
  // A checkable button flips its state before clicked is emitted. When the cover is already open,
  // the click has just unchecked the row, so it is checked again; otherwise the click has left it
  // checked. setChecked() does not emit clicked, so the handler is not entered twice.
  connect(m_coverRow, &QToolButton::clicked, this, [this] {
    if (m_coverShown) m_coverRow->setChecked(true);
    showCover();
  });
  coverLine->addWidget(m_coverRow);
  layout->addLayout(coverLine);

  auto* listLine = new QVBoxLayout;
  listLine->setContentsMargins(8, 0, 4, 8);
  m_list = new StepListView(m_listCard);
  listLine->addWidget(m_list);
  // The list gets the stretch, so it takes the height left over by the header, the tools and the
  // cover row.
  layout->addLayout(listLine, 1);

  m_addMenu = new MenuPanel(m_theme, this);
  setAddMenuItems();
  connect(m_addButton, &QToolButton::clicked, this, [this] { m_addMenu->toggle(m_addButton, 0); });

  connect(m_list, &StepListView::currentStepChanged, this, [this](const QString& id) {
    const int index = indexOfStep(id);
    // An unknown id gives a negative index and is ignored. Selecting the open step again does
    // nothing, with one exception: while the cover is shown the current index still names a step,
    // and clicking that step must lead back to it. With index 2 current, a click on step 2 acts
    // only if the cover is open.
    if (index >= 0 && (index != m_currentIndex || m_coverShown)) selectStep(index);
  });
  connect(m_list, &StepListView::orderChanged, this,
          [this](const QStringList& ids) { reorderSteps(ids); });
  connect(m_list, &StepListView::hideToggled, this, [this](const QString& id) {
    // The new state is the opposite of what the document holds, not of what the list displays. An
    // id with no step yields a null pointer and is skipped.
    if (const steps::StepItem* step = stepAt(indexOfStep(id))) setStepHidden(id, !step->hidden);
  });
  connect(m_list, &StepListView::deleteRequested, this, &StepEditorWindow::deleteStep);
  connect(m_list, &StepListView::duplicateRequested, this,
          [this](const QString& id) { duplicateStep(indexOfStep(id)); });
  connect(m_list, &StepListView::insertNoteRequested, this,
          [this](const QString& id) { insertStep(indexOfStep(id), 0); });
  connect(m_list, &StepListView::insertCalloutRequested, this,
          [this](const QString& id, int kind) { insertStep(indexOfStep(id), kind); });
  connect(m_list, &StepListView::subRequested, this, &StepEditorWindow::setSubStep);
  connect(m_list, &StepListView::calloutRequested, this, &StepEditorWindow::setCallout);
  return m_listCard;
}

// Fills the add menu and is called again after a language change, because the texts are translated
// here. The number given to insertStep() is the kind of step: 0 is plain text, 1 a tip, 2 a
// warning and 3 a remark.
void StepEditorWindow::setAddMenuItems()
{
  QList<MenuPanel::Item> items;
  auto add = [&items](const char* icon, const QString& text, bool separator,
                      std::function<void()> action) {
    MenuPanel::Item item;
    item.icon = IconRef(icon);
    item.text = text;
    item.separatorBefore = separator;
    item.action = std::move(action);
    items.append(item);
  };
  // The actions capture just the window and read m_currentIndex when they run, so the menu need
  // not be rebuilt when another step is selected.
  add("ed_text", tr("文字步骤"), false, [this] { insertStep(m_currentIndex, 0); });
  add("ed_tip", tr("提示"), false, [this] { insertStep(m_currentIndex, 1); });
  add("ed_warning", tr("警告"), false, [this] { insertStep(m_currentIndex, 2); });
  add("ed_info", tr("备注"), false, [this] { insertStep(m_currentIndex, 3); });
  add("ed_clipboard", tr("粘贴剪贴板里的图片"), true, [this] { pasteClipboardImage(); });
  add("ed_folder", tr("从其他指南导入…"), false, [this] { promptImport(); });
  add("ed_addImage", tr("选择图片文件…"), false, [this] {
    dialogs::openFile(this, tr("选择图片"),
                      QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                      tr("图片 (*.png *.jpg *.jpeg *.bmp *.webp)"),
                      [this](const QString& path) { insertImageFile(path); }, this);
  });
  m_addMenu->setItems(items);
}

// Stacks the page area above the text panel. The page area holds four pages, one visible at a
// time: the picture canvas, the note preview, the hint for text steps and the cover preview. The
// zoom control, the notice label and the resize handle float outside the layouts and have to be
// placed separately.
QWidget* StepEditorWindow::buildCenter()
{
  auto* centre = new QWidget(this);
  auto* layout = new QVBoxLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  m_centreStack = new QStackedWidget(centre);
  m_canvas->setParent(m_centreStack);
  m_notePreview = new StepNotePreview(m_theme, m_centreStack);
  // Not bound through m_texts, because the wording can change with the step; retranslateUi() sets
  // it from hintText() while this page is in front.
  m_hintPage = new QLabel(tr("这是一个文字步骤：在下面填写标题和说明即可。"), m_centreStack);
  m_hintPage->setProperty("role", "hint");
  m_hintPage->setAlignment(Qt::AlignCenter);
  m_coverPreview = new StepCoverPreview(m_theme, m_centreStack);
  // The first page added becomes the current one, so the stack starts on the canvas.
  m_centreStack->addWidget(m_canvas);
  m_centreStack->addWidget(m_notePreview);
  m_centreStack->addWidget(m_hintPage);
  m_centreStack->addWidget(m_coverPreview);
  layout->addWidget(m_centreStack, 1);
  m_centreStack->installEventFilter(this);

  // A child of the canvas, so it disappears together with it when another page is shown. No layout
  // manages it, which is why adjustSize() below has to give it a size once its buttons are in.
  m_zoomPill = new StudioCard(m_theme, m_canvas, 20.0);
  auto* pill = new QHBoxLayout(m_zoomPill);
  pill->setContentsMargins(6, 5, 6, 5);
  pill->setSpacing(2);
  auto* zoomOut = iconButton(m_texts, QT_TR_NOOP("缩小"), "ed_minus", 0, m_theme, m_zoomPill);
  m_zoomLabel = new QLabel(QStringLiteral("100%"), m_zoomPill);
  m_zoomLabel->setProperty("role", "body");
  m_zoomLabel->setAlignment(Qt::AlignCenter);
  m_zoomLabel->setMinimumWidth(46);
  auto* zoomIn = iconButton(m_texts, QT_TR_NOOP("放大"), "ed_plus", 0, m_theme, m_zoomPill);
  auto* fit = iconButton(m_texts, QT_TR_NOOP("适应窗口"), "ed_fit", 0, m_theme, m_zoomPill);
  // The factors are reciprocal, 0.8 × 1.25 = 1, so one step out and one step in lead from 100 % to
  // 80 % and back to 100 %.
  connect(zoomOut, &QToolButton::clicked, this, [this] { m_canvas->zoomBy(0.8); });
  connect(zoomIn, &QToolButton::clicked, this, [this] { m_canvas->zoomBy(1.25); });
  connect(fit, &QToolButton::clicked, m_canvas, &EditCanvas::zoomToFit);
  pill->addWidget(zoomOut);
  pill->addWidget(m_zoomLabel);
  pill->addWidget(zoomIn);
  pill->addWidget(fit);
  m_zoomPill->adjustSize();
  // The notice label floats over the whole centre, so notices also show on text steps and the
  // cover page, not only over a picture.
  m_toast = new QLabel(centre);
  m_toast->setProperty("role", "pill");
  // Plain text shows characters such as < and & as they are; with automatic detection a message
  // containing them could be rendered as markup.
  m_toast->setTextFormat(Qt::PlainText);
  m_toast->hide();

  m_textPanel = new ShellPanel(studioWindowColor(m_theme), m_theme.cardBorder, 2, centre);
  m_textPanel->setObjectName(QStringLiteral("stepTextPanel"));
  auto* panel = new QVBoxLayout(m_textPanel);
  panel->setContentsMargins(16, 8, 12, 12);
  panel->setSpacing(6);
  auto* headerRow = new QWidget(m_textPanel);
  auto* header = new QHBoxLayout(headerRow);
  header->setContentsMargins(0, 0, 0, 0);
  header->setSpacing(4);
  auto* section = new QLabel(headerRow);
  m_texts.bind(section, QT_TR_NOOP("标题与说明"));
  section->setProperty("role", "section");
  m_textToggle =
      iconButton(m_texts, QT_TR_NOOP("收起标题与说明"), "ed_chevronDown", 0, m_theme, headerRow);
  m_textToggle->setObjectName(QStringLiteral("textPanelToggle"));
  m_textToggle->setFixedSize(26, 26);
  m_textToggle->setMinimumHeight(26);
  connect(m_textToggle, &QToolButton::clicked, this,
          [this] { setTextPanelExpanded(!m_textPanelExpanded); });
  header->addWidget(section, 1);
  header->addWidget(m_textToggle);
  panel->addWidget(headerRow);

  m_textContent = new QWidget(m_textPanel);
  m_textContent->setObjectName(QStringLiteral("stepTextContent"));
  auto* content = new QVBoxLayout(m_textContent);
  content->setContentsMargins(0, 0, 0, 0);
  content->setSpacing(8);
  m_stepTitle = new QLineEdit(m_textContent);
  m_stepTitle->setObjectName(QStringLiteral("stepTitle"));
  content->addWidget(m_stepTitle);

  auto* formatBar = new QWidget(m_textContent);
  auto* fmt = new QHBoxLayout(formatBar);
  fmt->setContentsMargins(2, 0, 0, 0);
  fmt->setSpacing(2);
  // Makes one button of the format bar and adds it at the end of the row, so the order of calls is
  // the order on screen. The key serves as the icon name and also forms the object name, for
  // example fmt_ed_bold. Buttons are checkable so that they can show the format at the cursor.
  auto addFormatButton = [this, formatBar, fmt](const char* key, const char* tooltip,
                                                std::function<void()> handler) {
    auto* b = new ActionButton(QString(), IconRef(key), 0, m_theme, formatBar);
    b->setObjectName(QStringLiteral("fmt_") + QLatin1String(key));
    b->setIconOnly(true);
    m_texts.bind(b, tooltip, Retranslator::Text | Retranslator::ToolTip);
    b->setCheckable(true);
    b->setFixedSize(28, 28);
    b->setMinimumHeight(28);
    connect(b, &QToolButton::clicked, this, std::move(handler));
    fmt->addWidget(b);
    return b;
  };
  auto divider = [formatBar, fmt] {
    fmt->addSpacing(4);
    fmt->addWidget(hairline(1, 16, formatBar));
    fmt->addSpacing(4);
  };
  // A button's position in m_formatButtons follows this sequence: 0 bold, 1 italic, 2
  // strikethrough, 3 bullet list, 4 numbered list, 5 link. Dividers and colour buttons do not
  // count, so inserting a button in the middle shifts those after it.
  m_formatButtons.append(addFormatButton("ed_bold", QT_TR_NOOP("加粗"), [this] { toggleBold(); }));
  m_formatButtons.append(
      addFormatButton("ed_italic", QT_TR_NOOP("斜体"), [this] { toggleItalic(); }));
  m_formatButtons.append(
      addFormatButton("ed_strike", QT_TR_NOOP("删除线"), [this] { toggleStrikeOut(); }));
  divider();
  m_formatButtons.append(
      addFormatButton("ed_listBullet", QT_TR_NOOP("无序列表"), [this] { toggleList(false); }));
  m_formatButtons.append(
      addFormatButton("ed_listNumbered", QT_TR_NOOP("有序列表"), [this] { toggleList(true); }));
  divider();
  m_formatButtons.append(
      addFormatButton("ed_link", QT_TR_NOOP("插入链接"), [this] { insertLink(); }));
  divider();
  m_textColorButton = new FmtColorButton(0, m_theme, formatBar);
  m_texts.bind(m_textColorButton, QT_TR_NOOP("文字颜色"), Retranslator::ToolTip);
  connect(m_textColorButton, &QToolButton::clicked, this, [this] { pickTextColor(); });
  m_backgroundButton = new FmtColorButton(1, m_theme, formatBar);
  m_texts.bind(m_backgroundButton, QT_TR_NOOP("背景色"), Retranslator::ToolTip);
  connect(m_backgroundButton, &QToolButton::clicked, this, [this] { pickBackgroundColor(); });
  fmt->addWidget(m_textColorButton);
  fmt->addWidget(m_backgroundButton);
  // Clearing the format is a one-time action without a state to show, so this button is not
  // checkable and is left out of m_formatButtons.
  addFormatButton("ed_clearFormat", QT_TR_NOOP("清除格式"), [this] {
    clearFormat();
  })->setCheckable(false);
  fmt->addStretch(1);
  content->addWidget(formatBar);

  m_stepDesc = new QTextEdit(m_textContent);
  m_stepDesc->setObjectName(QStringLiteral("stepDesc"));
  m_stepDesc->setMinimumHeight(40);
  m_stepDesc->setAcceptRichText(true);
  content->addWidget(m_stepDesc, 1);
  panel->addWidget(m_textContent, 1);
  // With stretch 0 against 1 for the page stack, spare height goes to the pages and not to this
  // panel.
  layout->addWidget(m_textPanel, 0);

  // The two fields need different guards. QLineEdit has textEdited for user input alone, whereas
  // QTextEdit offers just textChanged, which also fires when a step's text is filled in. Without
  // the m_loading check, switching steps would write the loaded text back as if it had been typed.
  connect(m_stepTitle, &QLineEdit::textEdited, this, [this] { commitStepTexts(); });
  connect(m_stepDesc, &QTextEdit::textChanged, this, [this] {
    if (!m_loading) commitStepTexts();
  });
  // Both signals are needed: moving to another paragraph can enter or leave a list without any
  // change of character format, and switching bold on at the cursor changes the format without
  // moving it.
  connect(m_stepDesc, &QTextEdit::cursorPositionChanged, this, [this] { syncFormatButtons(); });
  connect(m_stepDesc, &QTextEdit::currentCharFormatChanged, this, [this] { syncFormatButtons(); });
  connect(m_stepDesc, &QTextEdit::undoAvailable, this, [this] { updateEditUndoButtons(); });
  connect(m_stepDesc, &QTextEdit::redoAvailable, this, [this] { updateEditUndoButtons(); });
  connect(m_stepTitle, &QLineEdit::textChanged, this, [this] { updateEditUndoButtons(); });
  // The application outlives this window; passing this as the context removes the connection when
  // the window is destroyed.
  connect(qApp, &QApplication::focusChanged, this, [this] { updateEditUndoButtons(); });

  m_textHandle = new PanelResizeHandle(this, Qt::Vertical);
  m_textHandle->setObjectName(QStringLiteral("textPanelHandle"));
  m_textHandle->setAccentColor(m_theme.accent);
  m_textHandle->setGripVisible(true);
  // The panel's lower edge stays put while its top follows the pointer, so the height is the
  // distance between the two in screen coordinates. With the lower edge at y = 800 and the pointer
  // at 560 the panel is asked to be 240 high; dragging upwards makes it taller.
  m_textHandle->onDrag = [this](int globalY) {
    setTextPanelHeight(m_textPanel->mapToGlobal(QPoint(0, m_textPanel->height())).y() - globalY);
  };
  // Saved at the end of a drag, not on each move, to keep writes to the settings few. The value
  // stored is m_textPanelHeight, not the raw pointer distance.
  m_textHandle->onRelease = [this] {
    QSettings().setValue(QLatin1String(kPanelHeightKey), m_textPanelHeight);
  };
  m_textHandle->onDoubleClick = [this] {
    setTextPanelHeight(200);
    QSettings().setValue(QLatin1String(kPanelHeightKey), m_textPanelHeight);
  };
  // Whether a value exists is passed on separately, because toInt() returns 0 for a missing entry
  // and that could not be told from a stored 0.
  const QVariant stored = QSettings().value(QLatin1String(kPanelHeightKey));
  m_textPanelHeight = steppage::storedTextPanelHeight(stored.isValid(), stored.toInt());
  applyTextPanelHeight();
  m_textPanel->installEventFilter(this);
  return centre;
}

// Builds the annotation page of the side stack: crop and reset, mosaic for all steps, the tool
// tiles and the style card. The last two calls need the tile grid, the style heading and the style
// card to exist.
QWidget* StepEditorWindow::buildSidePanel()
{
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("sidePanel"));
  QVBoxLayout* content = makeSidePanel(panel, QString(), m_theme);
  // The title label is made inside makeSidePanel() and found by its object name. It is created
  // empty and gets its text from this binding.
  m_texts.bind(panel->findChild<QLabel*>(QStringLiteral("sidePanelTitle")), QT_TR_NOOP("标注"));
  // Both buttons must stay in this one container: fitPanels() reaches its layout through the crop
  // button's parent and turns the row into a column when the texts are too long.
  auto* buttons = new QWidget(panel);
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  m_cropButton = new ActionButton(QString(), IconRef("ed_crop"), 1, m_theme, buttons);
  m_resetButton = new ActionButton(QString(), IconRef("ed_reset"), 1, m_theme, buttons);
  m_texts.bind(m_cropButton, QT_TR_NOOP("裁剪"));
  m_texts.bind(m_resetButton, QT_TR_NOOP("重置点击标记"));
  for (ActionButton* b : {m_cropButton, m_resetButton}) {
    b->setMinimumHeight(36);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->addWidget(b);
  }
  connect(m_cropButton, &QToolButton::clicked, this, &StepEditorWindow::beginCrop);
  connect(m_resetButton, &QToolButton::clicked, this, &StepEditorWindow::resetClickMarker);
  content->addWidget(buttons);
  m_mosaicButton = new ActionButton(QString(), IconRef("ed_auto"), 1, m_theme, panel);
  m_mosaicButton->setObjectName(QStringLiteral("blurAllSteps"));
  m_texts.bind(m_mosaicButton, QT_TR_NOOP("打码应用到所有步骤"));
  // The button is bound a second time because its tooltip is a longer explanation and not a copy
  // of its label.
  m_texts.bind(
      m_mosaicButton,
      QT_TR_NOOP(
          "先在当前步骤上用「马赛克」框住要遮住的内容，再点这里：其它步骤的同一位置也会被打码。"),
      Retranslator::ToolTip);
  m_mosaicButton->setMinimumHeight(36);
  m_mosaicButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(m_mosaicButton, &QToolButton::clicked, this, [this] { applyMosaicToAllSteps(); });
  content->addWidget(m_mosaicButton);
  QLabel* toolsTitle = makeSectionLabel(QString(), m_theme, panel);
  m_texts.bind(toolsTitle, QT_TR_NOOP("工具"));
  content->addWidget(toolsTitle);
  m_toolGrid = new QWidget(panel);
  m_toolGridLayout = new QGridLayout(m_toolGrid);
  m_toolGridLayout->setContentsMargins(0, 0, 0, 0);
  m_toolGridLayout->setSpacing(6);
  content->addWidget(m_toolGrid);
  QLabel* styleHeading = makeSectionLabel(QString(), m_theme, panel);
  m_texts.bind(styleHeading, QT_TR_NOOP("样式"));
  m_styleHeading = styleHeading;
  content->addWidget(m_styleHeading);
  m_styleCard = new GroupCard(m_theme, panel);
  m_styleCard->bodyLayout()->setContentsMargins(10, 10, 10, 10);
  // The bar receives a pointer to the annotation editor inside the canvas, so it works on the same
  // tool settings the canvas draws with, and the canvas must be created before it.
  m_attributeBar = new AttributeBar(&m_canvas->annotationEditor(), m_styleCard, 254);
  m_styleCard->bodyLayout()->addWidget(m_attributeBar);
  content->addWidget(m_styleCard);
  content->addStretch(1);
  rebuildToolTiles();
  updateToolSections();
  return panel;
}

// Replaces the tool tiles according to the toolbar setting. It can run again later, because it
// first removes what an earlier call put into the grid.
void StepEditorWindow::rebuildToolTiles()
{
  for (ToolTile* tile : std::as_const(m_toolTiles)) {
    // deleteLater() keeps a tile alive until control returns to the event loop, so it is taken out
    // of the layout and hidden at once; otherwise old and new tiles would overlap for a moment.
    m_toolGridLayout->removeWidget(tile);
    tile->hide();
    tile->deleteLater();
  }
  m_toolTiles.clear();
  const QList<ToolbarItem> items = toolbar::parseItems(m_settings.toolbarConfig);
  QList<ToolType> tools;
  // Two passes put the tools visible in the toolbar first and the hidden ones after them, each
  // group in its configured order: A visible, B hidden, C visible gives A, C, B. A tool hidden in
  // the toolbar thus stays available here. Text recognition, recording, long screenshots and items
  // without a title are left out.
  for (bool visible : {true, false})
    for (const ToolbarItem& item : items)
      if (item.visible == visible && item.id != ToolOcr && item.id != ToolRecord &&
          item.id != ToolLongScreenshot && !toolTitle(item.id).isEmpty())
        tools.append(item.id);
  for (int n = 0; n < tools.size(); ++n) {
    const ToolType tool = tools.at(n);
    auto* tile = new ToolTile(toolTitle(tool), int(tool), m_toolGrid);
    tile->setTheme(m_theme);
    tile->setCheckable(true);
    // The tool is kept on the tile so that the toolChanged handler and retranslateUi() can read
    // back which tool it stands for. The three places must use the same property name.
    tile->setProperty("dravikTool", int(tool));
    tile->setChecked(m_canvas->tool() == tool);
    connect(tile, &QToolButton::clicked, this, [this, tool] {
      // Clicking the tile of the active tool switches it off, which also hides the style section
      // through toolChanged.
      m_canvas->setTool(m_canvas->tool() == tool ? ToolNone : tool);
    });
    // Four tiles to a row: the tile with n = 5 goes to row 1, column 1.
    m_toolGridLayout->addWidget(tile, n / 4, n % 4);
    // A child added to a parent that is already on screen stays hidden until it is shown, which
    // matters when the tiles are rebuilt in an open window.
    tile->show();
    m_toolTiles.append(tile);
  }
}

// The style heading and card are of use only with a tool selected, so they are hidden together
// when there is none.
void StepEditorWindow::updateToolSections()
{
  const bool visible = m_canvas && m_canvas->tool() != ToolNone;
  m_styleHeading->setVisible(visible);
  m_styleCard->setVisible(visible);
}

// Wires the canvas to the rest of the window. The canvas is the source of truth for tool, mode and
// zoom: buttons ask it for a change, and its signals then update the tiles, the attribute bar and
// the top bar.
void StepEditorWindow::connectCanvas()
{
  connect(m_canvas, &EditCanvas::zoomChanged, this, [this](double percent) {
    m_zoomLabel->setText(QStringLiteral("%1%").arg(std::lround(percent)));
  });
  connect(m_canvas, &EditCanvas::toolChanged, this, [this](ToolType tool) {
    for (ToolTile* tile : std::as_const(m_toolTiles)) {
      // Tiles are being brought in line with the canvas here, so their own signals are held back
      // while the check state changes.
      const QSignalBlocker block(tile);
      // The tile is compared with the group of the active tool, so choosing a variant in the
      // attribute bar keeps the tile of its group lit. ToolNone clears them all.
      tile->setChecked(tool != ToolNone &&
                       toolGroupOf(tool) == ToolType(tile->property("dravikTool").toInt()));
      tile->update();
    }
    m_attributeBar->setTool(tool);
    updateToolSections();
    const steps::StepItem* step = stepAt(m_currentIndex);
    // Picking up a tool on a step with a picture folds the text panel away, leaving more height
    // for the canvas. Putting the tool down does not unfold it again.
    if (tool != ToolNone && step && !step->image.isEmpty()) setTextPanelExpanded(false);
  });
  connect(m_canvas, &EditCanvas::historyChanged, this, [this] {
    // The buttons must be right after loading too, so they are refreshed before the check. Loading
    // a step also changes the history but is no edit, so it must start neither a thumbnail nor a
    // save.
    updateEditUndoButtons();
    if (m_loading) return;
    m_refreshTimer->start();
    scheduleSave();
  });
  connect(m_canvas, &EditCanvas::modeChanged, this, [this] {
    m_cropping = m_canvas->mode() == EditCanvas::Crop;
    m_editGroup->setVisible(!m_cropping);
    m_cropGroup->setVisible(m_cropping);
  });
  connect(m_canvas, &EditCanvas::imageChanged, this, &StepEditorWindow::adoptCanvasImage);
  connect(m_canvas, &EditCanvas::toast, this, &StepEditorWindow::showToast);
  // A variant chosen in the bar goes to the canvas, whose toolChanged signal then comes back to
  // the bar through setTool(). The handler above therefore covers tiles and variants alike.
  connect(m_attributeBar, &AttributeBar::toolVariantChanged, m_canvas, &EditCanvas::setTool);
  connect(m_attributeBar, &AttributeBar::attributesChanged, this, [this] {
    m_attributeBar->setTool(m_canvas->tool());
    m_canvas->syncTextEditor();
    m_canvas->refreshCursor();
    m_canvas->update();
  });
  // A lighter reaction than attributesChanged: the open text editor and the picture are updated,
  // while the bar is not set up again and the cursor is not rebuilt.
  connect(m_attributeBar, &AttributeBar::previewChanged, this, [this] {
    m_canvas->syncTextEditor();
    m_canvas->update();
  });
}

void StepEditorWindow::changeEvent(QEvent* event)
{
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslateUi();
}

// Most labels are bound in m_texts and change in one call. What follows covers texts that depend
// on state or are computed: tool titles, menus, hint, count, placeholders and the cover panel.
void StepEditorWindow::retranslateUi()
{
  setWindowTitle(m_docDir.isEmpty() ? tr("操作指南") : tr("操作指南 - %1").arg(m_doc.title));
  m_texts.retranslate();
  for (ToolTile* tile : std::as_const(m_toolTiles)) {
    const QString title = toolTitle(ToolType(tile->property("dravikTool").toInt()));
    tile->setText(title);
    tile->setToolTip(title);
  }
  // The menus are made from their texts; an open one is closed rather than left in the old
  // language.
  m_exportMenu->dismiss();
  m_addMenu->dismiss();
  setExportMenuItems();
  setAddMenuItems();
  if (m_centreStack->currentWidget() == m_hintPage) m_hintPage->setText(hintText());
  setCountText();
  setTextPlaceholders();
  setTextToggleTip();
  updateEditUndoButtons();
  syncCoverPanel();
  if (!m_attributeBar->isVisible()) m_attributeBar->refresh();
  // Before its own turn at the language change: the list is fitted to its new texts.
  m_coverRow->retranslate();
  // Comes last, because the widths are measured from the new texts.
  fitPanels();
}

// Translations run long. The crop and reset buttons stand one above the other where side by
// side they would need more than the usual width, the side panel grows to its widest button and
// the step list to its cover row: every text stays whole.
void StepEditorWindow::fitPanels()
{
  // The direction can be switched only through QBoxLayout. If one of these parts is not found the
  // method returns early and both cards keep their present width.
  auto* row = qobject_cast<QBoxLayout*>(m_cropButton->parentWidget()->layout());
  const QWidget* content = m_sidePanel->findChild<QWidget*>(QStringLiteral("panelContent"));
  if (!row || !content || !content->layout() || !m_sideCard->layout()) return;
  const QMargins rows = content->layout()->contentsMargins();
  const QMargins card = m_sideCard->layout()->contentsMargins();
  // The panel scrolls in a short window: its scroll bar takes room from the rows.
  const int around = rows.left() + rows.right() + card.left() + card.right() +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int crop = m_cropButton->sizeHint().width();
  const int reset = m_resetButton->sizeHint().width();
  const int sideBySide = crop + row->spacing() + reset;
  // With a crop button of 90, a reset button of 150 and a spacing of 8 the row needs 248. If the
  // surroundings take 40, it stays horizontal as long as the usual panel width is at least 288;
  // otherwise the buttons are stacked and the pair needs just 150.
  const bool fits = sideBySide + around <= kSidePanelWidth;
  row->setDirection(fits ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  const int widest =
      std::max(fits ? sideBySide : std::max(crop, reset), m_mosaicButton->sizeHint().width());
  // Worked out afresh from the usual width, so the card also shrinks back when a language with
  // shorter texts follows a longer one.
  m_sideCard->setFixedWidth(std::max(kSidePanelWidth, widest + around));
  // The step list likewise grows to the cover row's texts.
  if (auto* coverLine = m_coverRow->parentWidget()->layout()) {
    int margins = 0;
    // The cover row's parent is the list card, and the row sits in a nested layout of that card.
    // The loop finds that layout and takes its side margins, here 10 + 10, so a row needing 250
    // asks for a card of 270. Entries that are plain widgets have no layout and are passed over.
    for (int i = 0; i < coverLine->count(); ++i)
      if (auto* line = coverLine->itemAt(i)->layout(); line && line->indexOf(m_coverRow) >= 0)
        margins = line->contentsMargins().left() + line->contentsMargins().right();
    m_listCard->setFixedWidth(std::max(kListWidth, m_coverRow->neededWidth() + margins));
  }
}

// Hands m_theme to the widgets held as members, then to the rest by type, and finally rebuilds the
// style sheet. Being complete in itself, it can be called again whenever m_theme changes.
void StepEditorWindow::applyTheme()
{
  if (m_chrome) m_chrome->setTheme(m_theme);
  m_canvas->setTheme(m_theme);
  m_attributeBar->setTheme(m_theme);
  m_list->setTheme(m_theme);
  m_notePreview->setTheme(m_theme);
  m_coverPreview->setTheme(m_theme);
  m_coverRow->setTheme(m_theme);
  m_textHandle->setAccentColor(m_theme.accent);
  m_exportMenu->setTheme(m_theme);
  m_addMenu->setTheme(m_theme);
  m_topBar->setFill(studioWindowColor(m_theme));
  m_listHeader->setFill(studioPanelColor(m_theme));
  m_listCard->setColors(studioPanelColor(m_theme), m_theme.cardBorder);
  m_sideCard->setColors(studioPanelColor(m_theme), m_theme.cardBorder);
  m_textPanel->setColors(studioWindowColor(m_theme), m_theme.cardBorder);
  // This sweep reaches widgets that no member points to, such as the crop confirm and cancel
  // buttons or the zoom buttons. A new kind of self-painted widget has to be added to the chain or
  // be given the theme by name above.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (auto* x = dynamic_cast<StudioCard*>(w)) x->setTheme(m_theme);
    else if (auto* x = dynamic_cast<ActionButton*>(w)) x->setTheme(m_theme);
    else if (auto* x = dynamic_cast<ToolTile*>(w)) x->setTheme(m_theme);
    else if (auto* x = dynamic_cast<ToggleSwitch*>(w)) x->setTheme(m_theme);
    else if (auto* x = dynamic_cast<FmtColorButton*>(w)) x->setTheme(m_theme);
  }
  // The placeholders are %1 for the field background, %2 for the text, %3 for the border and %4
  // for the accent. The selectors work by object name, so renaming a field in a build method
  // silently removes its styling.
  const QString field = QStringLiteral(
      "QLineEdit#stepTitle, QTextEdit#stepDesc { background: %1; color: %2; border: 1px solid %3; "
      "border-radius: 9px; padding: 6px 10px; font-size: 13px; selection-background-color: %4; }"
      "QLineEdit#stepTitle { font-weight: 600; }"
      "QLineEdit#stepTitle:focus, QTextEdit#stepDesc:focus { border: 1px solid %4; }"
      "QLineEdit#docTitle { background: transparent; color: %2; border: 1px solid transparent; "
      "border-radius: 9px; padding: 4px 8px; font-size: 15px; font-weight: 600; }"
      "QLineEdit#docTitle:hover { background: %1; }"
      "QLineEdit#docTitle:focus { background: %1; border: 1px solid %4; }"
      "QLineEdit#coverSubtitle, QLineEdit#coverAuthor, QLineEdit#coverDate { background: %1; "
      "color: %2; border: 1px solid %3; border-radius: 8px; padding: 5px 8px; font-size: 13px; "
      "selection-background-color: %4; }"
      "QLineEdit#coverSubtitle:focus, QLineEdit#coverAuthor:focus, QLineEdit#coverDate:focus { "
      "border: 1px solid %4; }")
      .arg(rgbaCss(m_theme.control), rgbaCss(m_theme.studioText), rgbaCss(m_theme.cardBorder),
           rgbaCss(m_theme.accent));
  // setStyleSheet() replaces the previous sheet, so all the rules are joined and set at once. The
  // arg() call applies to the first literal alone and leaves the other two parts untouched.
  setStyleSheet(QStringLiteral("QWidget#studioWindow { background: %1; }")
                    .arg(rgbaCss(studioWindowColor(m_theme))) +
                labelStyleSheet(m_theme) + field);
  syncCoverPanel();
  syncFormatButtons();
}

}  // namespace dravik::ui

// The widget tree of the history window: frame, sidebar shell, grid header, grid page and
// viewer page, the layout switch and the window's style sheet.

#include "history/window/historydelegate.h"
#include "history/window/historyfiles.h"
#include "history/window/historygrid.h"
#include "history/window/historymodel.h"
#include "history/window/historywidgets.h"
#include "history/window/historywindow.h"
#include "history/window/mediapreview.h"
#include "history/window/zoomview.h"
#include "ocr/ocrengine.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/clipboard.h"
#include "ui/kit/flowlayout.h"
#include "ui/kit/icons.h"
#include "ui/kit/menupanel.h"
#include "ui/kit/modernslider.h"
#include "ui/kit/sidebartitlelabel.h"
#include "ui/kit/sidepanel.h"
#include "ui/kit/windowchrome.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace dravik::ui {

namespace {

// Indexed by layout mode, so the order has to match the texts and ids in showLayoutMenu().
const char* const kLayoutIcons[3] = {"ed_layoutGrid", "ed_layoutJustified", "ed_layoutList"};

// Anything but 1 or 2 becomes 0: a missing value, text that is not a number, or a stored 7. The
// result can therefore index kLayoutIcons directly.
int storedLayout()
{
  const int v = QSettings().value(QStringLiteral("history/layout"), 0).toInt();
  return v == 1 || v == 2 ? v : 0;
}

QFrame* hairline(QWidget* parent)
{
  auto* line = new QFrame(parent);
  line->setFixedSize(1, 22);
  line->setProperty("role", "hairline");
  return line;
}

}  // namespace

// Header and sidebar swap their two colours between themes: in the dark theme the header takes the
// backdrop and the sidebar the card colour, in the light theme the other way round. Changing one
// of the two methods alone can make both areas the same colour.
QColor HistoryWindow::headerColor() const
{
  return theme.dark ? theme.backdrop : theme.card;
}

QColor HistoryWindow::sidebarColor() const
{
  return theme.dark ? theme.card : theme.backdrop;
}

// Builds the whole tree in an order the parts depend on. The grid header comes before
// buildCenter(), which reads the size slider and sets the icon of the layout button. Both pages
// come before the connections, whose handlers use the grid and the delegate, and before
// setSidebarVisible(), which adjusts both headers.
void HistoryWindow::build()
{
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setChildrenCollapsible(false);
  splitter->setHandleWidth(5);
  splitter->addWidget(buildSidebar());
  layout->addWidget(splitter);

  auto* centre = new QWidget(splitter);
  auto* centreLayout = new QVBoxLayout(centre);
  centreLayout->setContentsMargins(0, 0, 0, 0);
  centreLayout->setSpacing(0);
  headerStack = new QStackedWidget(centre);
  // The sidebar's title bar and the viewer's header have the same height of 52, which keeps the
  // top strip level across the splitter.
  headerStack->setFixedHeight(52);
  gridHeader = new FlatBar(headerColor(), headerStack);
  headerStack->addWidget(gridHeader);
  auto* header = new QHBoxLayout(gridHeader);
  header->setContentsMargins(18, 0, 154, 0);
  header->setSpacing(10);

  expandSidebarBtn = new ActionButton(tr("显示侧栏"), IconRef("ed_sidebar"), 0, theme, gridHeader);
  expandSidebarBtn->setObjectName(QStringLiteral("historyExpandSidebar"));
  expandSidebarBtn->setToolTip(tr("显示侧栏"));
  expandSidebarBtn->setIconOnly(true);
  expandSidebarBtn->setFixedSize(34, 34);
  expandSidebarBtn->hide();
  header->addWidget(expandSidebarBtn);
  scopeTitle = new QLabel(tr("全部"), gridHeader);
  scopeTitle->setObjectName(QStringLiteral("historyScopeTitle"));
  scopeTitle->setProperty("role", "title");
  scopeTitle->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 700;"));
  header->addWidget(scopeTitle);
  countLabel = new QLabel(gridHeader);
  countLabel->setObjectName(QStringLiteral("historyCount"));
  countLabel->setProperty("role", "hint");
  header->addWidget(countLabel);
  header->addSpacing(8);
  sizeSlider = new ModernSlider(theme, gridHeader);
  sizeSlider->setObjectName(QStringLiteral("historySizeSlider"));
  // The range has to be set before the value, because a slider clamps to its current range: under
  // Qt's default of 0 to 99 the usual 204 would become 99. With the range in place, a stored 500
  // becomes 320.
  sizeSlider->setRange(150, 320);
  sizeSlider->setMinimumWidth(72);
  sizeSlider->setMaximumWidth(120);
  sizeSlider->setValue(QSettings().value(QStringLiteral("history/tileWidth"), 204).toInt());
  sizeSlider->setToolTip(tr("缩略图大小"));
  // Spare width goes first to the search box, then to the slider, and only then to the gap.
  header->addWidget(sizeSlider, 10);
  header->addStretch(1);
  layoutBtn = new ActionButton(tr("排列方式"), IconRef("ed_layoutGrid"), 0, theme, gridHeader);
  layoutBtn->setObjectName(QStringLiteral("historyLayout"));
  layoutBtn->setToolTip(tr("排列方式"));
  layoutBtn->setIconOnly(true);
  layoutBtn->setFixedSize(34, 34);
  header->addWidget(layoutBtn);
  // The starting text matches newestFirst, which begins as true; the click handler below changes
  // both together.
  sortBtn = new ActionButton(tr("最新在前"), IconRef("ed_chevronDown"), 0, theme, gridHeader);
  sortBtn->setObjectName(QStringLiteral("historySort"));
  sortBtn->setToolTip(tr("最新在前"));
  header->addWidget(sortBtn);
  searchEdit = new SearchEdit(gridHeader);
  searchEdit->setObjectName(QStringLiteral("historySearch"));
  searchEdit->setClearButtonEnabled(true);
  searchEdit->setFixedHeight(34);
  // The hint says how to search: the box keeps it whole and grows no wider than a comfortable
  // width beyond it; the window's smallest width keeps room for it (fitSidebarToTexts).
  searchEdit->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  searchEdit->setPlaceholderText(tr("搜索：文字、#标签、app:应用"));
  searchEdit->setToolTip(searchEdit->placeholderText());
  searchEdit->addAction(cachedIcon(IconRef("ed_search"), theme.studioTextSecondary, 18),
                        QLineEdit::LeadingPosition);
  header->addWidget(searchEdit, 20);

  centreLayout->addWidget(headerStack);
  centerStack = new QStackedWidget(centre);
  centreLayout->addWidget(centerStack, 1);
  // A stacked widget shows the first page added to it, so the window opens on the grid, at index
  // 0, with the viewer at index 1.
  centerStack->addWidget(buildCenter());
  centerStack->addWidget(buildViewer());

  splitter->addWidget(centre);
  // When the window is resized the centre takes the difference and the sidebar keeps the width the
  // user gave it.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  // The splitter fits these figures to its real width and to the sidebar's limits, so 900 is only
  // a starting share for the centre.
  splitter->setSizes({QSettings().value(QStringLiteral("history/sidebarWidth"), 184).toInt(), 900});

  // The signal comes from dragging the handle, not from setSizes(), so restoring the width above
  // does not write it back.
  connect(splitter, &QSplitter::splitterMoved, this, [this] {
    QSettings().setValue(QStringLiteral("history/sidebarWidth"), splitter->sizes().value(0));
    // The zero timer lets the pending layout finish first; refreshTimer then gathers the many
    // steps of one drag into a single rail refresh.
    QTimer::singleShot(0, this, [this] { refreshTimer.start(); });
  });
  searchTimer.setSingleShot(true);
  searchTimer.setInterval(120);
  // Each keystroke starts the 120 ms wait again, so the filter runs once typing pauses: keys at 0,
  // 80 and 160 ms lead to one run at about 280 ms.
  connect(searchEdit, &QLineEdit::textChanged, this, [this] { searchTimer.start(); });
  connect(&searchTimer, &QTimer::timeout, this, &HistoryWindow::applyFilter);
  connect(layoutBtn, &QAbstractButton::clicked, this, &HistoryWindow::showLayoutMenu);
  // Connected after the stored value was set, so opening the window does not write the setting.
  // The delegate has to recompute its card sizes before doItemsLayout(), because the view asks the
  // delegate for the size of each item.
  connect(sizeSlider, &QSlider::valueChanged, this, [this](int w) {
    delegate->setTileWidth(w);
    delegate->relayout();
    grid->doItemsLayout();
    grid->viewport()->update();
    QSettings().setValue(QStringLiteral("history/tileWidth"), w);
    refreshTimer.start();
  });
  // The direction is not written to the settings here. The filter is applied at once, without the
  // delay that typing has.
  connect(sortBtn, &QAbstractButton::clicked, this, [this] {
    newestFirst = !newestFirst;
    const QString text = newestFirst ? tr("最新在前") : tr("最早在前");
    sortBtn->setText(text);
    sortBtn->setToolTip(text);
    applyFilter();
  });
  connect(expandSidebarBtn, &QAbstractButton::clicked, this, [this] { setSidebarVisible(true); });
  // Comes last because it touches the expand buttons and margins of both headers, which have to
  // exist for the stored state to reach them.
  setSidebarVisible(QSettings().value(QStringLiteral("history/sidebar"), true).toBool());
}

// Makes only the frame: a title bar, an empty scrolling list and the usage line. The list's rows
// are not made here, and fitSidebarToTexts() later measures those held in sidebarItems.
FlatPanel* HistoryWindow::buildSidebar()
{
  sidebar = new FlatPanel(sidebarColor(), theme.cardBorder, 1, this);
  // A first lower bound that fitSidebarToTexts() replaces with a value of at most 300. The maximum
  // of 380 has to stay above that, or the two limits would contradict each other.
  sidebar->setMinimumWidth(150);
  sidebar->setMaximumWidth(380);
  auto* layout = new QVBoxLayout(sidebar);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new FlatBar(sidebarColor(), sidebar);
  bar->setFixedHeight(52);
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(20, 0, 12, 0);
  barLayout->setSpacing(4);
  barLayout->addWidget(new SidebarTitleLabel(tr("历史"), bar));
  barLayout->addStretch();
  auto* collapse = new ActionButton(tr("收起侧栏"), IconRef("ed_sidebar"), 0, theme, bar);
  collapse->setObjectName(QStringLiteral("historyCollapseSidebar"));
  collapse->setToolTip(tr("收起侧栏"));
  collapse->setIconOnly(true);
  collapse->setFixedSize(34, 34);
  connect(collapse, &QAbstractButton::clicked, this, [this] { setSidebarVisible(false); });
  barLayout->addWidget(collapse);
  layout->addWidget(bar);

  auto* scroll = new QScrollArea(sidebar);
  // The content follows the width of the scroll area, and the horizontal bar is off, so a row
  // wider than the sidebar could not be scrolled into view.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sidebarContent = new QWidget(scroll);
  sidebarContent->setObjectName(QStringLiteral("panelContent"));
  sidebarList = new QVBoxLayout(sidebarContent);
  sidebarList->setContentsMargins(10, 4, 10, 8);
  sidebarList->setSpacing(1);
  scroll->setWidget(sidebarContent);
  layout->addWidget(scroll, 1);

  // The label style sheet sets label margins; the foot keeps its own through a layout.
  auto* foot = new QWidget(sidebar);
  auto* footLayout = new QVBoxLayout(foot);
  footLayout->setContentsMargins(18, 6, 12, 12);
  usageLabel = new QLabel(foot);
  usageLabel->setObjectName(QStringLiteral("historyUsage"));
  usageLabel->setProperty("role", "hint");
  // The sidebar may be dragged narrow, and longer languages need the room: wrap, never cut.
  usageLabel->setWordWrap(true);
  footLayout->addWidget(usageLabel);
  layout->addWidget(foot);
  return sidebar;
}

// Has to run again whenever the rows or their texts change, since both minimum widths are derived
// from the rows present at the time.
void HistoryWindow::fitSidebarToTexts()
{
  // Scopes, kinds and time ranges show whole in every language; tags may be any length and are
  // elided past a bound. The window keeps room for the sidebar beside the smallest header.
  int need = 150;
  // as_const keeps the range loop from detaching the implicitly shared list, which would copy it
  // for nothing.
  for (QAbstractButton* button : std::as_const(sidebarItems)) {
    auto* item = dynamic_cast<SideItem*>(button);
    // Buttons that are not SideItem rows, and rows with a tag, do not take part in the
    // measurement.
    if (!item || !item->property("tag").toString().isEmpty()) continue;
    need = std::max(need, item->fullWidth());
  }
  const QMargins m = sidebarList->contentsMargins();
  // Room for the scroll bar that a tall list of tags brings.
  need = std::min(need + m.left() + m.right() + 12, 300);
  sidebar->setMinimumWidth(need);
  const int header = gridHeader->layout() ? gridHeader->layout()->minimumSize().width() : 0;
  // The window may not become narrower than sidebar, handle and header together, with 860 as the
  // floor. A sidebar of 222, a handle of 5 and a header needing 700 give 927; a header needing 500
  // gives 727, so 860 applies.
  setMinimumWidth(std::max(860, need + splitter->handleWidth() + header));
}

// Switches the sidebar and keeps everything that depends on it in step: one expand button in each
// header, the headers' left margins and the stored setting. Other code should come through here
// rather than hide the panel directly.
void HistoryWindow::setSidebarVisible(bool shown)
{
  sidebar->setVisible(shown);
  expandSidebarBtn->setVisible(!shown);
  if (viewerExpandSidebarBtn) viewerExpandSidebarBtn->setVisible(!shown);
  // A header that does not exist yet is skipped. The margins are read, changed on the left and
  // written back, so each header keeps its own right margin.
  for (FlatBar* bar : {gridHeader, viewerHeader}) {
    if (!bar || !bar->layout()) continue;
    QMargins m = bar->layout()->contentsMargins();
    m.setLeft(shown ? 18 : 20);
    bar->layout()->setContentsMargins(m);
  }
  QSettings().setValue(QStringLiteral("history/sidebar"), shown);
  // The new widths are known only after the splitter has laid itself out, so placing the rail and
  // repainting the preview wait for the next turn of the event loop.
  QTimer::singleShot(0, this, [this] {
    if (rail) rail->reposition();
    updatePreview();
  });
}

// Builds the grid page and joins its parts: the model holds the rows, the delegate sizes and
// paints the cards, and the grid hands user actions back through the callbacks set here. It relies
// on sizeSlider and layoutBtn, which build() makes beforehand.
QWidget* HistoryWindow::buildCenter()
{
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(10, 0, 4, 0);
  layout->setSpacing(6);
  grid = new HistoryGrid(page);
  grid->setObjectName(QStringLiteral("historyGrid"));
  // A view does not take ownership of its model or delegate, so the window is given as parent of
  // both. The delegate needs the model in its constructor, which fixes the order.
  model = new HistoryModel(root, this);
  delegate = new HistoryDelegate(model, theme, this);
  grid->setModel(model);
  grid->setItemDelegate(delegate);
  grid->setViewMode(QListView::IconMode);
  grid->setResizeMode(QListView::Adjust);
  // QListView switches dragging off when the movement is set to Static, so setDragEnabled() and
  // setDragDropMode() have to come after this call.
  grid->setMovement(QListView::Static);
  // Cards can differ in size, for example in rows of equal height, so the view must not take the
  // first item's size for all.
  grid->setUniformItemSizes(false);
  grid->setSpacing(0);
  // In this mode a plain click adds or removes one item and leaves the rest of the selection as it
  // is.
  grid->setSelectionMode(QAbstractItemView::MultiSelection);
  grid->setMouseTracking(true);
  grid->setFrameShape(QFrame::NoFrame);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  grid->setDragEnabled(true);
  grid->setDragDropMode(QAbstractItemView::DragOnly);

  // The callbacks capture the window, which is safe in lifetime terms only because the grid sits
  // in its widget tree.
  grid->dragFiles = [this](const QList<qint64>& ids) { return dragPaths(ids); };
  // The member being set and the call inside share a name: the call goes to the window's own
  // selectedIds().
  grid->selectedIds = [this] { return selectedIds(); };
  // recordAt() can return null, in which case opening the row does nothing.
  grid->openRequested = [this](const QModelIndex& index) {
    if (const HistoryRecord* r = model->recordAt(index.row())) openViewer(r->id);
  };
  // Card sizes depend on the width that is left, so the delegate recomputes them whenever the grid
  // reports a new one.
  grid->widthChanged = [this](int width) {
    delegate->setAvailableWidth(width - 4);
    delegate->relayout();
  };
  grid->delegate = delegate;
  delegate->setTileWidth(sizeSlider->value());
  // storedLayout() gives only 0, 1 or 2, which the array index two lines below depends on.
  layoutMode = storedLayout();
  delegate->setLayoutMode(layoutMode);
  layoutBtn->setIcon(IconRef(kLayoutIcons[layoutMode]));
  // The list layout has one card height: the size slider means nothing there from the start.
  sizeSlider->setEnabled(layoutMode != HistoryDelegate::List);

  // The grid and the empty label have the same stretch, so whichever is visible alone fills the
  // page.
  layout->addWidget(grid, 1);
  emptyLabel = new QLabel(page);
  emptyLabel->setObjectName(QStringLiteral("historyEmpty"));
  emptyLabel->setProperty("role", "hint");
  emptyLabel->setAlignment(Qt::AlignCenter);
  emptyLabel->setWordWrap(true);
  layout->addWidget(emptyLabel, 1);
  buildBatchBar(page);

  // The rail is a child of the page but not part of its layout. It therefore does not move by
  // itself, and changes of width need a call to reposition().
  rail = new TimelineRail(theme, page);
  rail->setObjectName(QStringLiteral("historyRail"));
  rail->onPick = [this](int g) {
    const QList<HistoryModel::DayRun>& days = model->days();
    // The days may have changed since the rail was drawn, so a picked index that no longer exists
    // is ignored.
    if (g < 0 || g >= days.size()) return;
    const HistoryModel::DayRun& run = days.at(g);
    // The view scrolls to the day's anchor row, while only the day's own rows flash: with firstRow
    // 12 and count 5 those are rows 12 to 16.
    grid->scrollTo(model->index(run.anchorRow, 0), QAbstractItemView::PositionAtTop);
    grid->flashRows(run.firstRow, run.firstRow + run.count - 1, theme.accent);
  };
  refreshTimer.setSingleShot(true);
  refreshTimer.setInterval(25);
  connect(&refreshTimer, &QTimer::timeout, this, &HistoryWindow::refreshRail);
  rail->hide();

  connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, &HistoryWindow::syncRail);
  // The selection model exists only once setModel() has been called. Giving the grid another model
  // would replace it and leave this connection on the old one.
  connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &HistoryWindow::updateBatchBar);
  // Acts on the clicked card alone, even if other cards are selected.
  connect(delegate, &HistoryDelegate::favoriteClicked, this,
          [this](qint64 id) { toggleFavorite({id}); });
  // A card whose record has already left the loaded list gives an empty result, and nothing is
  // sent.
  connect(delegate, &HistoryDelegate::shareClicked, this, [this](qint64 id) {
    const QList<HistoryRecord> found = recordsForIds({id});
    if (!found.isEmpty()) emit shareRequested(found);
  });
  return page;
}

void HistoryWindow::showLayoutMenu()
{
  QWidget* top = window();
  // The panel is a child of the top-level window, so it is made anew if it has been destroyed or
  // if this widget now sits in a different window.
  if (!layoutMenu || layoutMenu->parentWidget() != top) layoutMenu = new MenuPanel(theme, top);
  layoutMenu->setTheme(theme);
  const QString texts[3] = {tr("网格"), tr("等高行"), tr("列表")};
  const char* const ids[3] = {"layoutGrid", "layoutJustified", "layoutList"};
  // The items are rebuilt on each opening, which keeps the check mark on the current mode.
  QList<MenuPanel::Item> items;
  for (int mode = 0; mode < 3; ++mode) {
    MenuPanel::Item item;
    item.icon = IconRef(kLayoutIcons[mode]);
    item.text = texts[mode];
    item.id = QString::fromLatin1(ids[mode]);
    item.checked = layoutMode == mode;
    // The mode is captured by value, because the loop variable is gone by the time an item is
    // chosen.
    item.action = [this, mode] { setLayoutMode(mode); };
    items << item;
  }
  layoutMenu->setItems(items);
  layoutMenu->toggle(layoutBtn);
}

// Applies a layout at once and remembers it. The delegate's sizes are recomputed before the view
// lays out its items, and the rail follows through refreshTimer once that is done.
void HistoryWindow::setLayoutMode(int mode)
{
  layoutMode = mode;
  delegate->setLayoutMode(mode);
  // The fallback to 0 keeps the index inside kLayoutIcons, and the same test below keeps other
  // values out of the settings.
  layoutBtn->setIcon(IconRef(kLayoutIcons[mode == 1 || mode == 2 ? mode : 0]));
  sizeSlider->setEnabled(mode != 2);
  delegate->relayout();
  grid->doItemsLayout();
  grid->viewport()->update();
  QSettings().setValue(QStringLiteral("history/layout"), mode == 1 || mode == 2 ? mode : 0);
  refreshTimer.start();
}

// Builds the viewer page without any record data: the picture with its header and buttons on the
// left, the information panel on the right. The handlers look up the current record when they are
// clicked, so the widgets can stay while the viewer moves between records.
QWidget* HistoryWindow::buildViewer()
{
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("historyViewer"));
  auto* pageLayout = new QHBoxLayout(page);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  pageLayout->setSpacing(0);
  viewerSplitter = new QSplitter(Qt::Horizontal, page);
  viewerSplitter->setChildrenCollapsible(false);
  viewerSplitter->setHandleWidth(5);
  pageLayout->addWidget(viewerSplitter);

  auto* left = new QWidget(viewerSplitter);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->setSpacing(0);
  viewerHeader = new FlatBar(headerColor(), left);
  viewerHeader->setFixedHeight(52);
  auto* bar = new QHBoxLayout(viewerHeader);
  bar->setContentsMargins(18, 0, 16, 0);
  bar->setSpacing(6);
  // Reads viewerHeader when it is called, so it can be used only after that bar has been made. The
  // bar owns the buttons.
  const auto iconButton = [this](const QString& tip, const char* icon, const char* name) {
    auto* b = new ActionButton(tip, IconRef(icon), 0, theme, viewerHeader);
    b->setToolTip(tip);
    b->setObjectName(QString::fromLatin1(name));
    b->setIconOnly(true);
    b->setFixedSize(30, 30);
    return b;
  };
  viewerExpandSidebarBtn =
      new ActionButton(tr("显示侧栏"), IconRef("ed_sidebar"), 0, theme, viewerHeader);
  viewerExpandSidebarBtn->setObjectName(QStringLiteral("historyDetailExpandSidebar"));
  viewerExpandSidebarBtn->setToolTip(tr("显示侧栏"));
  viewerExpandSidebarBtn->setIconOnly(true);
  viewerExpandSidebarBtn->setFixedSize(34, 34);
  viewerExpandSidebarBtn->hide();
  bar->addWidget(viewerExpandSidebarBtn);
  auto* back = iconButton(tr("返回网格（Esc）"), "ed_chevronLeft", "historyBack");
  bar->addWidget(back);
  bar->addSpacing(4);
  counterLabel = new QLabel(viewerHeader);
  counterLabel->setObjectName(QStringLiteral("historyCounter"));
  counterLabel->setProperty("role", "body");
  bar->addWidget(counterLabel);
  bar->addStretch();
  saveBtn = iconButton(tr("下载（另存为…）"), "ed_save", "historySave");
  editBtn = iconButton(tr("编辑"), "ed_edit", "historyEdit");
  auto* deleteBtn = iconButton(tr("删除"), "ed_trash", "historyDelete");
  bar->addWidget(saveBtn);
  bar->addWidget(editBtn);
  bar->addWidget(deleteBtn);
  bar->addSpacing(4);
  bar->addWidget(hairline(viewerHeader));
  bar->addSpacing(4);
  prevBtn = iconButton(tr("上一张（←）"), "ed_chevronLeft", "historyPrev");
  nextBtn = iconButton(tr("下一张（→）"), "ed_chevronRight", "historyNext");
  bar->addWidget(prevBtn);
  bar->addWidget(nextBtn);
  bar->addSpacing(4);
  bar->addWidget(hairline(viewerHeader));
  bar->addSpacing(4);
  infoToggleBtn = iconButton(tr("信息面板"), "ed_sidebar", "historyInfoToggle");
  bar->addWidget(infoToggleBtn);
  leftLayout->addWidget(viewerHeader);

  auto* column = new QWidget(left);
  auto* columnLayout = new QVBoxLayout(column);
  columnLayout->setContentsMargins(18, 4, 18, 18);
  // The picture view and the media player share one place in the column. The player starts hidden,
  // and whichever is shown takes the whole space.
  preview = new ZoomView(theme, column);
  preview->setObjectName(QStringLiteral("historyPreview"));
  preview->setMinimumSize(240, 180);
  // Ignoring the width hint keeps a wide picture from pushing the splitter; only the minimum of
  // 240 by 180 limits how small the view can get.
  preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
  preview->setZoomBadgeVisible(false);
  columnLayout->addWidget(preview, 1);
  media = new MediaPreview(theme, column);
  media->setObjectName(QStringLiteral("historyMedia"));
  media->setMinimumSize(240, 180);
  media->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
  media->hide();
  columnLayout->addWidget(media, 1);
  auto* actions = new QHBoxLayout;
  actions->setContentsMargins(0, 6, 0, 0);
  actions->setSpacing(8);
  zoomBtn = new ActionButton(QStringLiteral("100%"), IconRef("ed_chevronDown"), 1, theme, column);
  zoomBtn->setObjectName(QStringLiteral("historyZoom"));
  zoomBtn->setToolTip(tr("缩放"));
  // The fixed width keeps the row still while the text changes between, say, 50% and 400%.
  zoomBtn->setFixedSize(96, 34);
  actions->addWidget(zoomBtn);
  actions->addStretch();
  dragPill = new DragPill(tr("拖拽"), theme, column);
  dragPill->setObjectName(QStringLiteral("historyDrag"));
  dragPill->setToolTip(tr("按住拖到其它应用或文件管理器里"));
  actions->addWidget(dragPill);
  actions->addStretch();
  const auto pillButton = [this, column](const QString& tip, const char* icon, const char* name) {
    auto* b = new ActionButton(tip, IconRef(icon), 1, theme, column);
    b->setToolTip(tip);
    b->setObjectName(QString::fromLatin1(name));
    b->setIconOnly(true);
    b->setFixedSize(40, 34);
    return b;
  };
  pinBtn = pillButton(tr("贴图"), "ed_pin", "historyPin");
  systemShareBtn = pillButton(tr("分享…"), "ed_share", "historySystemShare");
  // Hidden to agree with systemShareVisible, which starts as false.
  systemShareBtn->hide();
  copyBtn = pillButton(tr("复制图片"), "ed_copy", "historyCopy");
  shareBtn = pillButton(tr("上传到云并复制链接"), "ed_cloud", "historyShare");
  for (QWidget* w : {static_cast<QWidget*>(pinBtn), static_cast<QWidget*>(systemShareBtn),
                     static_cast<QWidget*>(copyBtn), static_cast<QWidget*>(shareBtn)})
    actions->addWidget(w);
  columnLayout->addLayout(actions);
  leftLayout->addWidget(column, 1);
  viewerSplitter->addWidget(left);

  infoPanel = new FlatPanel(sidebarColor(), theme.cardBorder, 0, viewerSplitter);
  infoPanel->setObjectName(QStringLiteral("historyInfoPanel"));
  // The limits 220 and 600 appear again in applyInfoWidth(), which clamps the stored width to
  // them; change both places together.
  infoPanel->setMinimumWidth(220);
  infoPanel->setMaximumWidth(600);
  auto* info = new QVBoxLayout(infoPanel);
  // The part of 32 grows with the logical resolution while the 11 stays: 96 dpi gives 11 + 32 = 43
  // and 144 dpi gives 11 + 48 = 59.
  const int top = 11 + int(std::lround(32.0 * logicalDpiY() / 96.0));
  info->setContentsMargins(18, top, 18, 16);
  info->setSpacing(10);
  auto* titleRow = new QHBoxLayout;
  titleRow->setSpacing(10);
  appIconLabel = new QLabel(infoPanel);
  appIconLabel->setObjectName(QStringLiteral("historyAppIcon"));
  appIconLabel->setFixedSize(30, 30);
  appIconLabel->setScaledContents(true);
  appIconLabel->hide();
  titleRow->addWidget(appIconLabel);
  auto* titles = new QVBoxLayout;
  titles->setSpacing(1);
  titleLabel = new ElidedLabel(infoPanel);
  titleLabel->setObjectName(QStringLiteral("historyTitle"));
  QFont f = titleLabel->font();
  f.setPixelSize(14);
  f.setWeight(QFont::DemiBold);
  titleLabel->setFont(f);
  subtitleLabel = new ElidedLabel(infoPanel);
  subtitleLabel->setObjectName(QStringLiteral("historySubtitle"));
  // font() returns a copy, so the change needs setFont(). Starting again from this label's own
  // font keeps the title's heavier weight out of the subtitle.
  f = subtitleLabel->font();
  f.setPixelSize(12);
  subtitleLabel->setFont(f);
  titles->addWidget(titleLabel);
  titles->addWidget(subtitleLabel);
  titleRow->addLayout(titles, 1);
  favoriteBtn = new ActionButton(tr("收藏"), IconRef("ed_star"), 0, theme, infoPanel);
  favoriteBtn->setObjectName(QStringLiteral("historyFavorite"));
  favoriteBtn->setToolTip(tr("收藏"));
  favoriteBtn->setIconOnly(true);
  favoriteBtn->setFixedSize(30, 30);
  titleRow->addWidget(favoriteBtn, 0, Qt::AlignTop);
  info->addLayout(titleRow);
  urlLabel = new ElidedLabel(infoPanel);
  urlLabel->setObjectName(QStringLiteral("historyUrl"));
  urlLabel->setClickable(true);
  // Cutting in the middle leaves both the host and the end of a long address readable.
  urlLabel->setElideMode(Qt::ElideMiddle);
  urlLabel->hide();
  info->addWidget(urlLabel);
  noteEdit = new QLineEdit(infoPanel);
  noteEdit->setObjectName(QStringLiteral("historyNote"));
  noteEdit->setPlaceholderText(tr("添加备注（可用于搜索）"));
  noteEdit->setFixedHeight(36);
  info->addWidget(noteEdit);
  info->addSpacing(2);
  const auto section = [this](const QString& text) {
    auto* label = new QLabel(text, infoPanel);
    label->setProperty("role", "section");
    return label;
  };
  info->addWidget(section(tr("标签")));
  auto* chips = new QWidget(infoPanel);
  chips->setObjectName(QStringLiteral("historyTagChips"));
  tagFlow = new FlowLayout(chips, 6, 6);
  tagInput = new QLineEdit(chips);
  tagInput->setObjectName(QStringLiteral("historyTagInput"));
  tagInput->setPlaceholderText(tr("＋ 添加标签"));
  tagInput->setFixedSize(132, 26);
  // The input sits in the same flow as the tag chips and wraps along with them. Code that replaces
  // the chips has to leave it in place, because tagInput keeps pointing to it.
  tagFlow->addWidget(tagInput);
  info->addWidget(chips);
  info->addSpacing(2);
  info->addWidget(section(tr("基本信息")));
  infoCard = new InsetCard(theme, infoPanel);
  infoCard->setObjectName(QStringLiteral("historyInfoCard"));
  infoCardLayout = new QVBoxLayout(infoCard);
  infoCardLayout->setContentsMargins(14, 10, 14, 10);
  infoCardLayout->setSpacing(7);
  info->addWidget(infoCard);
  // Title and card share one box, so a record without uploads can hide both in one step.
  uploadsBox = new QWidget(infoPanel);
  uploadsBox->setObjectName(QStringLiteral("historyUploads"));
  auto* uploads = new QVBoxLayout(uploadsBox);
  uploads->setContentsMargins(0, 0, 0, 0);
  uploads->setSpacing(6);
  uploadsTitle = new QLabel(tr("分享记录"), uploadsBox);
  uploadsTitle->setProperty("role", "section");
  uploads->addWidget(uploadsTitle);
  auto* uploadsCard = new InsetCard(theme, uploadsBox);
  uploadsCard->setObjectName(QStringLiteral("historyUploadsCard"));
  uploadsLayout = new QVBoxLayout(uploadsCard);
  uploadsLayout->setContentsMargins(4, 4, 4, 4);
  uploadsLayout->setSpacing(0);
  uploads->addWidget(uploadsCard);
  uploadsBox->hide();
  info->addWidget(uploadsBox);
  info->addSpacing(2);

  // Decides both the visibility of the text box and the policy of the spacer below. With
  // recognition the text box takes the spare height; without it the expanding spacer does, and the
  // cards stay at the top.
  const bool ocr = ocr::OcrEngine::isAvailable();
  ocrBox = new QWidget(infoPanel);
  auto* ocrLayout = new QVBoxLayout(ocrBox);
  ocrLayout->setContentsMargins(0, 0, 0, 0);
  ocrLayout->setSpacing(6);
  auto* ocrRow = new QHBoxLayout;
  ocrRow->setContentsMargins(0, 0, 0, 0);
  ocrRow->addWidget(section(tr("图中文字")), 1);
  auto* copyText = new ActionButton(tr("复制文字"), IconRef("ed_copy"), 0, theme, ocrBox);
  copyText->setObjectName(QStringLiteral("historyCopyText"));
  copyText->setToolTip(tr("复制文字"));
  copyText->setIconOnly(true);
  copyText->setFixedSize(30, 26);
  ocrRow->addWidget(copyText);
  ocrLayout->addLayout(ocrRow);
  ocrText = new OcrTextEdit(ocrBox);
  ocrText->setObjectName(QStringLiteral("historyOcrText"));
  ocrText->setReadOnly(true);
  ocrText->setMinimumHeight(120);
  ocrText->setPlaceholderText(tr("没有识别到文字"));
  // The hint belongs to the text field, which supplies it, so it is not added to a layout here.
  ocrHint = ocrText->badge();
  ocrHint->setObjectName(QStringLiteral("historyOcrHint"));
  ocrLayout->addWidget(ocrText, 1);
  info->addWidget(ocrBox, 1);
  ocrBox->setVisible(ocr);
  infoSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum,
                               ocr ? QSizePolicy::Fixed : QSizePolicy::Expanding);
  // The layout owns the spacer from here on. A later changeSize() takes effect only once the
  // layout has been invalidated.
  info->addItem(infoSpacer);
  viewerSplitter->addWidget(infoPanel);
  // Extra width goes to the picture, and the information panel keeps its own.
  viewerSplitter->setStretchFactor(0, 1);
  viewerSplitter->setStretchFactor(1, 0);

  infoPanelVisible = QSettings().value(QStringLiteral("history/infoPanel"), true).toBool();
  infoPanel->setVisible(infoPanelVisible);
  infoToggleBtn->setIcon(IconRef(infoPanelVisible ? "ed_sidebar" : "ed_sidebarOff"));

  connect(viewerSplitter, &QSplitter::splitterMoved, this, [this] {
    // A hidden panel has size 0 in the splitter, and storing that would lose the width the user
    // chose.
    if (infoPanel->isVisible())
      QSettings().setValue(QStringLiteral("history/infoWidth"), viewerSplitter->sizes().value(1));
    updatePreview();
  });
  preview->onZoomChanged = [this] {
    // The scale is a factor, so 0.666 is shown as 67%.
    zoomBtn->setText(QStringLiteral("%1%").arg(std::lround(preview->scale() * 100)));
  };
  dragPill->onDrag = [this] { startViewerDrag(); };
  urlLabel->onClick = [this] { openSourceUrl(currentRecord().sourceUrl); };
  connect(infoToggleBtn, &QAbstractButton::clicked, this, [this] {
    infoPanelVisible = !infoPanelVisible;
    infoPanel->setVisible(infoPanelVisible);
    infoToggleBtn->setIcon(IconRef(infoPanelVisible ? "ed_sidebar" : "ed_sidebarOff"));
    QSettings().setValue(QStringLiteral("history/infoPanel"), infoPanelVisible);
    // Has to follow setVisible(), because it does nothing while the panel is hidden. On showing,
    // it brings back the stored width.
    applyInfoWidth();
    QTimer::singleShot(0, this, [this] { updatePreview(); });
  });
  connect(viewerExpandSidebarBtn, &QAbstractButton::clicked, this,
          [this] { setSidebarVisible(true); });
  connect(copyText, &QAbstractButton::clicked, this, [this] {
    const QString text = ocrText->toPlainText();
    // Nothing to copy and a successful copy both end here; the message appears only when the
    // clipboard refused the text.
    if (text.isEmpty() || copyTextToClipboard(text)) return;
    dialogs::message(this, theme, dialogs::Icon::Warning, tr("无法复制文字"),
                     tr("无法写入剪贴板，请再试一次"), {}, this);
  });
  connect(back, &QAbstractButton::clicked, this, &HistoryWindow::closeViewer);
  connect(prevBtn, &QAbstractButton::clicked, this, [this] { stepViewer(-1); });
  connect(nextBtn, &QAbstractButton::clicked, this, [this] { stepViewer(1); });
  // The same guard stands before pinning and copying: the signal goes out only if the record was
  // not refused.
  connect(editBtn, &QAbstractButton::clicked, this, [this] {
    if (!refuseUnreadable(currentRecord())) emit editRequested(currentRecord());
  });
  connect(pinBtn, &QAbstractButton::clicked, this, [this] {
    if (!refuseUnreadable(currentRecord())) emit pinRequested(currentRecord());
  });
  connect(copyBtn, &QAbstractButton::clicked, this, [this] {
    if (!refuseUnreadable(currentRecord())) emit copyRequested(currentRecord());
  });
  connect(saveBtn, &QAbstractButton::clicked, this, [this] {
    const HistoryRecord r = currentRecord();
    // The id is 0 when the record has left the library in the meantime, and then there is nothing
    // to save.
    if (r.id == 0 || refuseUnreadable(r)) return;
    if (r.isImage())
      emit saveRequested(r);
    else
      saveMediaAs(r);
  });
  connect(shareBtn, &QAbstractButton::clicked, this, [this] {
    const HistoryRecord r = currentRecord();
    if (r.id != 0 && !refuseUnreadable(r)) emit shareRequested({r});
  });
  connect(zoomBtn, &QAbstractButton::clicked, this,
          [this] { preview->showZoomMenu(zoomBtn->mapToGlobal(QPoint(0, -6)), true); });
  connect(systemShareBtn, &QAbstractButton::clicked, this, [this] {
    if (refuseUnreadable(currentRecord())) return;
    const QRect anchor(systemShareBtn->mapTo(this, QPoint(0, 0)), systemShareBtn->size());
    emit systemShareRequested(currentRecord(), anchor);
  });
  connect(favoriteBtn, &QAbstractButton::clicked, this, [this] {
    if (viewerId) toggleFavorite({viewerId});
  });
  connect(deleteBtn, &QAbstractButton::clicked, this, [this] {
    if (viewerId) deleteIds({viewerId});
  });
  connect(tagInput, &QLineEdit::returnPressed, this, [this] {
    const QString text = tagInput->text();
    // The text is read and the field cleared before addTag(), since that call reloads the window.
    tagInput->clear();
    if (viewerId) addTag({viewerId}, text);
  });
  // The signal comes on Enter and again when the field loses focus. Comparing with the stored note
  // avoids a second write and reload for the same text.
  connect(noteEdit, &QLineEdit::editingFinished, this, [this] {
    if (fillingViewer || viewerId == 0) return;
    const QString text = noteEdit->text();
    const HistoryRecord r = currentRecord();
    if (r.id == 0 || text == r.note) return;
    updateRecords({viewerId}, [text](HistoryRecord& record) { record.note = text; });
  });
  return page;
}

void HistoryWindow::applyInfoWidth()
{
  // isVisible() is false while the viewer page is not on screen, and a width under 400 leaves too
  // little to divide, so the sizes stay as they are.
  if (!viewerSplitter || !infoPanel->isVisible() || viewerSplitter->width() < 400) return;
  // The stored value may come from anywhere in the settings, so it is clamped: in a splitter 1000
  // wide, 272 gives 728 and 272, while a stored 900 becomes 600 and leaves 400.
  const int info =
      std::clamp(QSettings().value(QStringLiteral("history/infoWidth"), 272).toInt(), 220, 600);
  viewerSplitter->setSizes({viewerSplitter->width() - info, info});
}

// Only asks for a repaint. It may be reached from a deferred call, so it checks that the view
// exists.
void HistoryWindow::updatePreview()
{
  if (preview) preview->update();
}

// Brings every part of the window to the current theme. Apart from the frame, the widgets are used
// without a check, so build() has to be finished first.
void HistoryWindow::applyStyle()
{
  if (chrome) chrome->setTheme(theme);
  // The placeholders are filled by position further down: %1 control, %2 text, %3 accent, and %4
  // to %8 the secondary colour at five strengths. Adding one means extending that list in the same
  // order. All are replaced in one pass.
  const QString tmpl = QStringLiteral(
      "QLineEdit { background: %1; color: %2; border: 1px solid %4; border-radius: 10px; "
      "padding: 4px 10px; font-size: 13px; selection-background-color: %3; }"
      "QLineEdit:focus { border: 1.5px solid %3; }"
      "QLineEdit#historySearch { background: %1; border: 1.5px solid %5; border-radius: 17px; "
      "padding: 4px 12px; font-size: 13.5px; }"
      "QLineEdit#historySearch:focus { border: 1.5px solid %3; }"
      "QLineEdit#historyTagInput { background: transparent; border: 1px dashed %6; "
      "border-radius: 13px; padding: 0 10px; font-size: 12px; }"
      "QLineEdit#historyTagInput:focus { border: 1px solid %3; background: %1; }"
      "QLineEdit#historyNote { background: %1; border: 1px solid transparent; "
      "border-radius: 10px; padding: 0 12px; }"
      "QLineEdit#historyNote:focus { border: 1.5px solid %3; }"
      "QPlainTextEdit { background: %1; color: %2; border: 1px solid %4; border-radius: 10px; "
      "padding: 6px 8px 26px 8px; font-size: 12.5px; selection-background-color: %3; }"
      "QSplitter::handle { background: transparent; }"
      "QListView { background: transparent; border: none; outline: none; }"
      "QScrollBar::handle:vertical { background: %7; }"
      "QScrollBar::handle:vertical:hover { background: %8; }");
  const QColor sec = theme.studioTextSecondary;
  const QString sheet =
      QStringLiteral("QWidget#studioWindow { background: %1; }").arg(rgbaCss(headerColor())) +
      labelStyleSheet(theme) +
      tmpl.arg(rgbaCss(theme.control), rgbaCss(theme.studioText), rgbaCss(theme.accent),
               rgbaCss(withAlpha(sec, 0.28)), rgbaCss(withAlpha(sec, 0.55)),
               rgbaCss(withAlpha(sec, 0.5)), rgbaCss(withAlpha(sec, 0.18)),
               rgbaCss(withAlpha(sec, 0.4))) +
      QStringLiteral("QLabel#historyPreview { background: transparent; }");
  // Setting a sheet replaces the previous one entirely, which is why all parts are joined first.
  setStyleSheet(sheet);

  // These bars and panels are given their fill as a colour, so the sheet alone would leave them in
  // the old theme.
  gridHeader->setFill(headerColor());
  viewerHeader->setFill(headerColor());
  sidebar->setColors(sidebarColor(), theme.cardBorder);
  infoPanel->setColors(sidebarColor(), theme.cardBorder);
  // The kit's widgets have no meta-object of their own, so they are found by C++ type.
  for (QWidget* w : sidebar->findChildren<QWidget*>())
    if (auto* bar = dynamic_cast<FlatBar*>(w)) bar->setFill(sidebarColor());
  // Each widget is handled by the first cast that fits, so a type derived from another one in this
  // chain has to stand before it. Separators get only the border colour, as they take a fill and
  // no theme.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (auto* b = dynamic_cast<ActionButton*>(w)) b->setTheme(theme);
    else if (auto* item = dynamic_cast<SideItem*>(w)) item->setTheme(theme);
    else if (auto* chip = dynamic_cast<TagChip*>(w)) chip->setTheme(theme);
    else if (auto* slider = dynamic_cast<ModernSlider*>(w)) slider->setTheme(theme);
    else if (auto* pill = dynamic_cast<BatchPill*>(w)) pill->setTheme(theme);
    else if (auto* card = dynamic_cast<InsetCard*>(w)) card->setTheme(theme);
    else if (auto* sep = dynamic_cast<PillSep*>(w)) sep->setFill(theme.cardBorder);
  }
  // The chain above does not name these types, so they are updated one by one.
  preview->setTheme(theme);
  media->setTheme(theme);
  dragPill->setTheme(theme);
  rail->setTheme(theme);
  // A sheet set on the label itself takes precedence over the window's rules for labels.
  ocrHint->setStyleSheet(
      QStringLiteral("QLabel { color: %1; background: %2; border-radius: 9px; padding: 2px 8px; "
                     "font-size: 11px; }")
          .arg(rgbaCss(theme.studioTextSecondary), rgbaCss(withAlpha(theme.control, 0.92))));
  // The search field's icon is painted in the theme's colour.
  const QList<QAction*> actions = searchEdit->actions();
  // The colour is part of the icon, which a style sheet cannot change, so a new icon is set for
  // each theme.
  if (!actions.isEmpty())
    actions.first()->setIcon(cachedIcon(IconRef("ed_search"), theme.studioTextSecondary, 18));
}

void HistoryWindow::setTheme(const Theme& newTheme)
{
  // The member has to change first, since applyStyle() and the two colour methods read it.
  theme = newTheme;
  delegate->setTheme(theme);
  applyStyle();
  // The cards are painted by the delegate, so the viewport is asked to repaint them in the new
  // colours.
  grid->viewport()->update();
}

}  // namespace dravik::ui

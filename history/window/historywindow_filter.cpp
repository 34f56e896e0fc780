// What the grid shows: the sidebar scope and the search text as one query, the sorted list,
// the timeline rail of date groups, the batch bar of the selection and the sidebar entries.

#include "history/capturehistory.h"
#include "history/window/historydelegate.h"
#include "history/window/historyfiles.h"
#include "history/window/historygrid.h"
#include "history/window/historymodel.h"
#include "history/historymutex.h"
#include "history/window/historyquery.h"
#include "history/window/historywidgets.h"
#include "history/window/historywindow.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/menupanel.h"

#include <QCompleter>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>

namespace dravik::ui {

namespace {

// These values are stored as plain ints in scope and in the "scope" property of the sidebar
// entries. They also index the counts array in rebuildSidebar, which has 17 slots for 0 to 16, so
// a value above Guides needs a larger array.
enum Scope {
  All = 0, Favorites = 1, Uploaded = 2, Local = 3, Today = 4, Week = 5, Month = 6, Tag = 12,
  Images = 13, Videos = 14, Gifs = 15, Guides = 16
};

}  // namespace

// The sidebar scope fills the query first and the search text is then parsed with that query as
// its starting point. Without a search field the text counts as empty.
HistoryQuery HistoryWindow::currentQuery() const
{
  HistoryQuery q;
  const QDateTime now = QDateTime::currentDateTime();
  switch (scope) {
    case Favorites: q.favoritesOnly = true; break;
    case Uploaded: q.uploadedOnly = true; break;
    case Local: q.localOnly = true; break;
    // Today starts at local midnight, while Week and Month are rolling spans: at 15:00 on the
    // 10th, Week reaches back to 15:00 on the 3rd. rebuildSidebar works out the same limits for
    // its counts, so change both places together.
    case Today: q.since = QDateTime(QDate::currentDate(), QTime(0, 0)); break;
    case Week: q.since = now.addDays(-7); break;
    case Month: q.since = now.addDays(-30); break;
    case Tag: q.tags << scopeTag; break;
    case Images: q.kinds << QStringLiteral("image"); break;
    case Videos: q.kinds << QStringLiteral("video"); break;
    case Gifs: q.kinds << QStringLiteral("gif"); break;
    case Guides: q.kinds << QStringLiteral("steps"); break;
    // All lands here and adds no restriction, as does any value without a case.
    default: break;
  }
  return parseHistoryQuery(searchEdit ? searchEdit->text() : QString(), q);
}

// Relies on records and activityMs being parallel lists: index i must mean the same capture in
// both. Call it again after a change to the records, the scope, the search text or the sort
// direction.
void HistoryWindow::applyFilter()
{
  const HistoryQuery query = currentQuery();
  // Indices, not copies: a record holds some forty shared strings.
  QList<int> shown;
  shown.reserve(records.size());
  for (int i = 0; i < records.size(); ++i)
    if (matchesHistoryQuery(query, records.at(i))) shown << i;
  // Newest activity comes first, and ties keep their order in records. Times 5, 9, 5 at indices 0,
  // 1, 2 give 1, 0, 2; oldest first reverses the whole list to 2, 0, 1, so ties swap as well.
  std::stable_sort(shown.begin(), shown.end(),
                   [this](int a, int b) { return activityMs.at(a) > activityMs.at(b); });
  if (!newestFirst) std::reverse(shown.begin(), shown.end());
  QList<HistoryRecord> sorted;
  sorted.reserve(shown.size());
  for (const int i : shown) sorted << records.at(i);

  // The selection is remembered by record id before the model gets its new list, because row
  // numbers can change with every filter or sort.
  const QList<qint64> ids = selectedIds();
  model->setRecords(sorted);
  delegate->relayout();
  if (!ids.isEmpty()) {
    QItemSelection selection;
    for (const qint64 id : ids) {
      // A negative row means the record is no longer in the filtered list, so it drops out of the
      // selection.
      const int row = model->rowOf(id);
      if (row >= 0) selection.select(model->index(row, 0), model->index(row, 0));
    }
    grid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  }
  grid->setVisible(!sorted.isEmpty());
  emptyLabel->setVisible(sorted.isEmpty());
  // An empty history gets the hint on how to fill it; a history whose records are all filtered out
  // gets the short "no match" text.
  emptyLabel->setText(records.isEmpty()
                          ? tr("还没有历史记录。截图、录屏或录制指南之后，它们会出现在这里。\n"
                               "也可以把图片拖进来导入。")
                          : tr("没有符合条件的记录。"));
  // With 8 of 120 records shown the label reads "8 / 120 张"; when nothing is filtered out it gives
  // the total alone.
  countLabel->setText(sorted.size() != records.size()
                          ? tr("%1 / %2 张").arg(sorted.size()).arg(records.size())
                          : tr("%1 张").arg(records.size()));
  if (viewerId) updateViewer();
  // Has to follow the restored selection above, since the bar takes its count and favorite state
  // from selectedIds().
  updateBatchBar();
  scheduleRailRefresh();
}

// Measures nothing itself. Starting a running QTimer restarts its interval, so calls in quick
// succession don't each cause a layout pass.
void HistoryWindow::scheduleRailRefresh()
{
  refreshTimer.start();
}

// The rail needs at least two day groups and the first page of centerStack. Otherwise it is hidden
// with railOffsets left empty, which makes syncRail return at once.
void HistoryWindow::refreshRail()
{
  const QList<HistoryModel::DayRun>& days = model->days();
  const bool visible = days.size() >= 2 && centerStack->currentIndex() == 0;
  rail->setVisible(visible);
  railOffsets.clear();
  if (!visible) return;
  // Forces the layout now, because the scroll range and the item rectangles read below would
  // otherwise still describe the old list.
  grid->doItemsLayout();
  QScrollBar* bar = grid->verticalScrollBar();
  // Full content height in pixels: a scroll maximum of 1400 plus a viewport of 600 gives 2000, so
  // a group at 500 is marked at 0.25. The lower bound of 1 keeps the division valid when there is
  // no height yet.
  const double total = std::max(1.0, double(bar->maximum() + grid->viewport()->height()));
  const int scroll = bar->value();
  const QDate today = QDate::currentDate();
  QList<TimelineRail::Mark> marks;
  for (const HistoryModel::DayRun& run : days) {
    // visualRect is relative to the viewport and moves with scrolling; adding the scroll value
    // gives a fixed content position. A top of -300 at scroll 800 becomes 500.
    const double y = grid->visualRect(model->index(run.firstRow, 0)).top() + scroll;
    railOffsets << y;
    QString label;
    // Older days use the C locale, so weekday names stay English whatever the system language; the
    // year is shown only when it isn't the current one.
    if (run.day == today)
      label = tr("今天");
    else if (run.day.daysTo(today) == 1)
      label = tr("昨天");
    else
      label = QLocale::c().toString(run.day, run.day.year() == today.year()
                                                 ? QStringLiteral("MM-dd ddd")
                                                 : QStringLiteral("yyyy-MM-dd ddd"));
    // Marks and railOffsets are filled in the same order, so the index found by syncRail is valid
    // for both.
    marks << TimelineRail::Mark{std::clamp(y / total, 0.0, 1.0),
                                tr("%1 · %2 张").arg(label).arg(run.count)};
  }
  rail->setMarks(marks);
  rail->reposition();
  syncRail();
}

// Picks the last group whose top is no more than 40 pixels below the viewport's top edge. With
// offsets 0, 500 and 1200, scroll 459 still gives group 0 and 460 gives group 1. The loop has no
// early exit and counts on ascending offsets.
void HistoryWindow::syncRail()
{
  if (railOffsets.isEmpty()) return;
  const int v = grid->verticalScrollBar()->value();
  int current = 0;
  for (int i = 0; i < railOffsets.size(); ++i)
    if (v + 40 >= railOffsets.at(i)) current = i;
  rail->setCurrent(current);
}

// Builds the bar once and returns it hidden; updateBatchBar decides when it appears. The handlers
// read the selection at click time, so nothing here needs rewiring when it changes.
BatchPill* HistoryWindow::buildBatchBar(QWidget* parent)
{
  batchBar = new BatchPill(theme, parent);
  batchBar->setObjectName(QStringLiteral("historyBatchBar"));
  // The cast is unchecked: BatchPill must come with a QHBoxLayout already installed.
  auto* row = static_cast<QHBoxLayout*>(batchBar->layout());
  batchCountLabel = new QLabel(batchBar);
  batchCountLabel->setObjectName(QStringLiteral("historyBatchCount"));
  batchCountLabel->setProperty("role", "title");
  row->addWidget(batchCountLabel);
  const auto separator = [&] { row->addWidget(new PillSep(theme.cardBorder, batchBar)); };
  const auto button = [&](const QString& text, const char* icon, const char* name) {
    auto* b = new ActionButton(text, IconRef(icon), 0, theme, batchBar);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumHeight(32);
    row->addWidget(b);
    return b;
  };
  separator();
  auto* all = button(tr("全选"), "ed_check", "historyBatchAll");
  auto* tag = button(tr("加标签"), "ed_tag", "historyBatchTag");
  batchFavoriteBtn = button(tr("收藏"), "ed_star", "historyBatchFavorite");
  auto* share = button(tr("分享"), "ed_cloud", "historyBatchShare");
  separator();
  auto* remove = button(tr("删除"), "ed_trash", "historyBatchDelete");
  separator();
  auto* clear = button(tr("取消选择"), "ed_close", "historyBatchClear");
  // The button shows only its icon, so the tooltip carries the label.
  clear->setToolTip(tr("取消选择"));
  clear->setIconOnly(true);

  connect(all, &QAbstractButton::clicked, this, [this] { grid->selectAll(); });
  connect(tag, &QAbstractButton::clicked, this, [this] {
    // The ids are captured before the dialog opens, so the tag goes to the captures counted in the
    // prompt even if the selection changes meanwhile. An empty optional adds nothing.
    const QList<qint64> ids = selectedIds();
    dialogs::askText(
        this, theme, tr("添加标签"), tr("给选中的 %n 张截图添加标签：", nullptr, int(ids.size())),
        QString(),
        [this, ids](const std::optional<QString>& text) {
          if (text) addTag(ids, *text);
        },
        this);
  });
  connect(batchFavoriteBtn, &QAbstractButton::clicked, this,
          [this] { toggleFavorite(selectedIds()); });
  connect(share, &QAbstractButton::clicked, this, [this] {
    const QList<HistoryRecord> found = recordsForIds(selectedIds());
    if (!found.isEmpty()) emit shareRequested(found);
  });
  connect(remove, &QAbstractButton::clicked, this, [this] { deleteIds(selectedIds()); });
  connect(clear, &QAbstractButton::clicked, this, [this] { grid->clearSelection(); });
  batchBar->hide();
  return batchBar;
}

// The bar shows only while something is selected and viewerId is 0. With no selection its texts
// are left as they were, since it is hidden anyway.
void HistoryWindow::updateBatchBar()
{
  const QList<qint64> ids = selectedIds();
  const int n = int(ids.size());
  batchBar->setVisible(n > 0 && viewerId == 0);
  if (n == 0) return;
  batchCountLabel->setText(tr("已选 %n 项", nullptr, int(n)));
  // The button offers to remove the favorite mark only if no selected record lacks it; with two
  // favorites out of three it still offers to add.
  bool all = true;
  for (const HistoryRecord& r : recordsForIds(ids)) all = all && r.favorite;
  batchFavoriteBtn->setText(all ? tr("取消收藏") : tr("收藏"));
  batchFavoriteBtn->setIcon(IconRef(all ? "ed_starFill" : "ed_star"));
  batchCountLabel->setMinimumWidth(
      batchCountLabel->fontMetrics().horizontalAdvance(batchCountLabel->text()) + 14);
  // A new label text would normally resize the layout on a later event. Activating it now lets
  // reposition() work with the new width.
  batchBar->layout()->activate();
  batchBar->reposition();
}

// Counts run over all records, ignoring the current scope and search, so the numbers don't shift
// while the user filters. Like applyFilter, it needs activityMs to match records index by index.
void HistoryWindow::rebuildSidebar()
{
  clearLayoutItems(sidebarList);
  sidebarItems.clear();
  const QDateTime now = QDateTime::currentDateTime();
  const qint64 dayStart = QDateTime(QDate::currentDate(), QTime(0, 0)).toMSecsSinceEpoch();
  const qint64 week = now.addDays(-7).toMSecsSinceEpoch();
  const qint64 month = now.addDays(-30).toMSecsSinceEpoch();
  int counts[17] = {};
  for (int i = 0; i < records.size(); ++i) {
    const HistoryRecord& r = records.at(i);
    const qint64 t = activityMs.at(i);
    ++counts[All];
    if (r.favorite) ++counts[Favorites];
    // Each record lands in exactly one of these two, so Uploaded and Local add up to All.
    ++counts[historyRecordInCloud(r) ? Uploaded : Local];
    if (r.isImage()) ++counts[Images];
    if (r.kind == QLatin1String("video")) ++counts[Videos];
    if (r.kind == QLatin1String("gif")) ++counts[Gifs];
    if (r.kind == QLatin1String("steps")) ++counts[Guides];
    // The time groups overlap: a capture from this morning counts in all three, one from three
    // days ago only in Week and Month.
    if (t >= dayStart) ++counts[Today];
    if (t >= week) ++counts[Week];
    if (t >= month) ++counts[Month];
  }
  const auto sectionTitle = [this](const QString& text) {
    auto* label = new QLabel(text, sidebarContent);
    label->setProperty("role", "section");
    label->setContentsMargins(12, 12, 0, 4);
    sidebarList->addWidget(label);
    // Qt doesn't immediately show a child created under a parent that is already visible, hence
    // the explicit show() here and in entry.
    label->show();
  };
  const auto entry = [this](const QString& label, int entryScope, int count, const QString& tag,
                            const char* icon) {
    auto* item = new SideItem(label, theme, sidebarContent);
    item->setCount(count);
    item->setIcon(QString::fromLatin1(icon));
    // setScope reads these two properties back to find the entry to check. Fixed entries carry an
    // empty tag, so scope and tag must both match.
    item->setProperty("scope", entryScope);
    item->setProperty("tag", tag);
    item->setChecked(entryScope == scope && tag == scopeTag);
    connect(item, &QAbstractButton::clicked, this,
            [this, entryScope, tag] { setScope(entryScope, tag); });
    sidebarList->addWidget(item);
    item->show();
    sidebarItems << item;
    return item;
  };
  entry(tr("全部"), All, counts[All], {}, "ed_layoutGrid");
  entry(tr("收藏"), Favorites, counts[Favorites], {}, "ed_star");
  entry(tr("已上传"), Uploaded, counts[Uploaded], {}, "ed_cloud");
  entry(tr("未上传"), Local, counts[Local], {}, "ed_cloudOff");
  sectionTitle(tr("类型"));
  entry(tr("截图"), Images, counts[Images], {}, "ed_image");
  entry(tr("视频"), Videos, counts[Videos], {}, "ed_video");
  entry(QStringLiteral("GIF"), Gifs, counts[Gifs], {}, "ed_gif");
  entry(tr("指南"), Guides, counts[Guides], {}, "ed_steps");
  sectionTitle(tr("时间"));
  entry(tr("今天"), Today, counts[Today], {}, "ed_calendar");
  entry(tr("近 7 天"), Week, counts[Week], {}, "ed_calendar");
  entry(tr("近 30 天"), Month, counts[Month], {}, "ed_history");
  const QList<QPair<QString, int>> tags = CaptureHistory(root).tagCounts();
  QStringList names;
  if (!tags.isEmpty()) {
    sectionTitle(tr("标签"));
    for (const auto& t : tags) {
      SideItem* item = entry(t.first, Tag, t.second, t.first, "ed_tag");
      item->setContextMenuPolicy(Qt::CustomContextMenu);
      // The handler outlives this loop and the local tag list, so it needs its own copy of the
      // name.
      const QString tag = t.first;
      connect(item, &QWidget::customContextMenuRequested, this,
              [this, item, tag](const QPoint& pos) { tagMenu(tag, item->mapToGlobal(pos)); });
      names << tag;
    }
  }
  sidebarList->addStretch(1);
  fitSidebarToTexts();
  // On later rebuilds only the word list of the existing completer is replaced. A new completer is
  // made when there is none or its model isn't a QStringListModel; it belongs to tagInput and its
  // list belongs to it.
  auto* existing = tagInput->completer()
                       ? qobject_cast<QStringListModel*>(tagInput->completer()->model())
                       : nullptr;
  if (existing) {
    existing->setStringList(names);
  } else {
    auto* completer = new QCompleter(tagInput);
    auto* list = new QStringListModel(names, completer);
    completer->setModel(list);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    tagInput->setCompleter(completer);
  }
}

// The scope fields are set first because applyFilter reads them through currentQuery. The entries
// are only rechecked, not rebuilt, so their counts stay as they are.
void HistoryWindow::setScope(int newScope, const QString& tag)
{
  scope = newScope;
  scopeTag = tag;
  QString title;
  for (QAbstractButton* item : sidebarItems) {
    const bool on =
        item->property("scope").toInt() == scope && item->property("tag").toString() == tag;
    item->setChecked(on);
    if (on) title = item->text();
  }
  // Comes before applyFilter, which updates the viewer and keeps the batch bar hidden as long as
  // viewerId is set.
  closeViewer();
  scopeTitle->setText(title.isEmpty() ? tr("全部") : title);
  applyFilter();
}

void HistoryWindow::tagMenu(const QString& tag, const QPoint& globalPos)
{
  QWidget* top = window();
  // The panel is reused between calls and created again only if this widget now sits in a
  // different top-level window. Its items are set afresh each time, as their actions hold the tag.
  if (!tagMenuPanel || tagMenuPanel->parentWidget() != top)
    tagMenuPanel = new MenuPanel(theme, top);
  tagMenuPanel->setTheme(theme);
  MenuPanel::Item rename;
  rename.icon = IconRef("ed_tag");
  rename.text = tr("重命名标签…");
  rename.id = QStringLiteral("tagRename");
  rename.action = [this, tag] { renameTagAsk(tag); };
  MenuPanel::Item remove;
  remove.icon = IconRef("ed_trash");
  remove.text = tr("删除标签");
  remove.id = QStringLiteral("tagRemove");
  remove.separatorBefore = true;
  remove.danger = true;
  remove.action = [this, tag] { removeTagAsk(tag); };
  tagMenuPanel->setItems({rename, remove});
  tagMenuPanel->popup(globalPos);
}

// The dialog starts with the current name. Entering the name of another existing tag merges the
// two, as the prompt says.
void HistoryWindow::renameTagAsk(const QString& tag)
{
  dialogs::askText(
      this, theme, tr("重命名标签"), tr("把标签「%1」改名为（改成已有的标签名 = 合并）：").arg(tag),
      tag,
      [this, tag](const std::optional<QString>& text) {
        if (!text) return;
        const QString name = normalizeTag(*text, false);
        // Checked after normalizing, so input that reduces to nothing or to the same tag causes no
        // write and no reload.
        if (name.isEmpty() || name == tag) return;
        {
          // The inner block limits the lock to the write; the mutex is released before the scope
          // update and reload().
          QMutexLocker lock(&historyMutex());
          CaptureHistory(root).renameTag(tag, name);
        }
        // If the renamed tag is the one being viewed, the scope follows it before reload(), or the
        // grid would keep filtering by the old name.
        if (scope == Tag && scopeTag == tag) {
          scopeTag = name;
          scopeTitle->setText(name);
        }
        reload();
      },
      this);
}

void HistoryWindow::removeTagAsk(const QString& tag)
{
  dialogs::ConfirmOptions options;
  options.confirmText = tr("移除");
  options.destructive = true;
  options.confirmIsDefault = false;
  dialogs::confirm(
      this, theme, dialogs::Icon::Warning, tr("删除标签"),
      tr("从所有截图上移除标签「%1」吗？\n\n截图本身不会被删除。").arg(tag), options,
      [this, tag](bool yes) {
        if (!yes) return;
        {
          QMutexLocker lock(&historyMutex());
          // Removal is a rename to an empty name. renameTagAsk turns empty names away, so a rename
          // can't remove a tag by accident.
          CaptureHistory(root).renameTag(tag, QString());
        }
        // The viewed tag is gone, so the view falls back to All. scopeTag must be cleared too,
        // since the "全部" entry is checked only when the tag is empty.
        if (scope == Tag && scopeTag == tag) {
          scope = All;
          scopeTag.clear();
          scopeTitle->setText(tr("全部"));
        }
        reload();
      },
      this);
}

}  // namespace dravik::ui

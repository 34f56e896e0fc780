/*
 * Runs the history window: it loads the records of a library folder, keeps them current, and
 * switches between the card list and a viewer for one record. A change in the folder restarts a
 * short timer that ends in reload(), which refreshes the records, sidebar, filter and usage label
 * in that order. A non-zero viewerId means the viewer is open, and key handling, button updates
 * and resizing branch on it. Slow results carry a generation number, so outdated ones can be told
 * apart and dropped.
 */
#include "history/window/historywindow.h"

#include "core/imageload.h"

#include "cloud/errortexts.h"

#include "history/capturehistory.h"
#include "history/historymutex.h"
#include "history/window/historydelegate.h"
#include "history/window/historygrid.h"
#include "history/window/historymodel.h"
#include "history/window/historywidgets.h"
#include "history/window/mediapreview.h"
#include "history/window/zoomview.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/windowchrome.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QShortcut>
#include <QStackedWidget>
#include <QThreadPool>

namespace dravik::ui {

HistoryWindow::HistoryWindow(const QString& root, const Theme& theme, QWidget* parent)
    : QWidget(parent), root(root), theme(theme)
{
  setWindowTitle(tr("截图历史"));
  setAcceptDrops(true);
  setWindowFlag(Qt::FramelessWindowHint);
  chrome = WindowChrome::install(this, theme, 52);
  setObjectName(QStringLiteral("studioWindow"));
  setAttribute(Qt::WA_StyledBackground);
  resize(1120, 700);
  setMinimumSize(860, 540);

  build();
  applyStyle();

  // The folder is created first because a path that does not exist cannot be watched.
  if (QDir().mkpath(root)) watcher.addPath(root);
  reloadTimer.setSingleShot(true);
  reloadTimer.setInterval(300);
  // Each change restarts the single-shot timer, so a burst of file writes leads to one reload 300
  // ms after the last of them.
  connect(&watcher, &QFileSystemWatcher::directoryChanged, this, [this] { reloadTimer.start(); });
  connect(&reloadTimer, &QTimer::timeout, this, &HistoryWindow::reload);

  auto* find = new QShortcut(QKeySequence::Find, this);
  find->setContext(Qt::WindowShortcut);
  connect(find, &QShortcut::activated, this, &HistoryWindow::focusSearch);

  reload();
}

HistoryWindow::~HistoryWindow()
{
  // Late viewer renders check the generation through a guarded pointer; nothing else to stop.
  ++viewerGeneration;
}

void HistoryWindow::focusSearch()
{
  // Closing the viewer first brings the header back, which openViewer() hides.
  closeViewer();
  searchEdit->setFocus(Qt::ShortcutFocusReason);
  searchEdit->selectAll();
}

void HistoryWindow::reload()
{
  records = CaptureHistory(root).records();
  activityMs.clear();
  activityMs.reserve(records.size());
  // Runs parallel to records: entry i is the activity time of record i, so the two must be rebuilt
  // together and before applyFilter().
  for (const HistoryRecord& r : records) activityMs << r.activityTime().toMSecsSinceEpoch();
  rebuildSidebar();
  applyFilter();
  updateUsageLabel();
}

void HistoryWindow::updateUsageLabel()
{
  // Summing the library's files stats every file: done on the pool, shown when it arrives.
  QPointer<HistoryWindow> self(this);
  const QString folder = root;
  // Numbers the request. If reloads issue 5 and then 6, the total of 5 is dropped even when it
  // arrives last.
  const quint64 generation = ++usageGeneration;
  // The worker never looks at the window: it may be closed meanwhile, and only the GUI thread
  // may ask the guard whether it still is.
  QThreadPool::globalInstance()->start([self, folder, generation] {
    const qint64 total = CaptureHistory(folder).totalBytes();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, generation, total] {
          if (self && self->usageGeneration == generation) self->showUsage(total);
        },
        Qt::QueuedConnection);
  });
}

void HistoryWindow::showUsage(qint64 total)
{
  // Totals under 1,048,576 bytes are shown as less than 1 MB instead of an exact figure.
  QString text =
      tr("占用 %1").arg(total >= 1048576 ? cloud::formatStorageSize(total) : tr("不到 1 MB"));
  if (textIndexEnabled && !records.isEmpty()) {
    int indexed = 0;
    // Any non-empty ocrState counts as indexed, whatever it says.
    for (const HistoryRecord& r : records)
      if (!r.ocrState.isEmpty()) ++indexed;
    text += QLatin1Char('\n') + tr("文字索引 %1 / %2").arg(indexed).arg(records.size());
  }
  usageLabel->setText(text);
}

void HistoryWindow::setTextIndexEnabled(bool enabled)
{
  if (enabled == textIndexEnabled) return;
  textIndexEnabled = enabled;
  reload();
}

void HistoryWindow::setSystemShareVisible(bool visible)
{
  systemShareVisible = visible;
  // With the viewer open, updateViewerActions() settles the buttons for the shown record;
  // otherwise the flag is applied directly.
  if (viewerId)
    updateViewerActions(currentRecord());
  else
    systemShareBtn->setVisible(visible);
}

void HistoryWindow::setIndexingRecord(qint64 id)
{
  if (indexingId == id) return;
  indexingId = id;
  if (viewerId) updateOcrHint(currentRecord());
}

int HistoryWindow::visibleCount() const
{
  return model->recordCount();
}

QList<qint64> HistoryWindow::selectedIds() const
{
  QList<qint64> ids;
  if (!grid || !grid->selectionModel()) return ids;
  // Rows for which the model returns no record are skipped, and the ids follow the selection
  // model's order, which need not be the row order.
  for (const QModelIndex& index : grid->selectionModel()->selectedIndexes())
    if (const HistoryRecord* r = model->recordAt(index.row())) ids << r->id;
  return ids;
}

void HistoryWindow::setSearchText(const QString& text)
{
  searchEdit->setText(text);
  // Filters at once instead of depending on how the box reacts to the changed text.
  applyFilter();
}

// Replaces the selection in a single step. Ids that the model does not currently list are skipped,
// so a list with no match clears the selection.
void HistoryWindow::selectIds(const QList<qint64>& ids)
{
  QItemSelection selection;
  for (const qint64 id : ids) {
    const int row = model->rowOf(id);
    if (row >= 0) selection.select(model->index(row, 0), model->index(row, 0));
  }
  grid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// Switches to viewer mode. viewerId is set first because the update calls below read it, and the
// image and media of the previous record are dropped before updateViewer() runs. The grid
// selection is cleared so that it does not linger behind the viewer.
void HistoryWindow::openViewer(qint64 id)
{
  viewerId = id;
  viewerImage = QImage();
  mediaRecordId = 0;
  grid->clearSelection();
  centerStack->setCurrentIndex(1);
  headerStack->hide();
  // Deferred to the next event loop pass, when the layout has reacted to the page switch and the
  // hidden header.
  QTimer::singleShot(0, this, [this] { applyInfoWidth(); });
  rail->hide();
  updateViewer();
  updateBatchBar();
  emit cloudStatusWanted();
}

void HistoryWindow::closeViewer()
{
  if (viewerId == 0 && centerStack->currentIndex() == 0) return;
  viewerId = 0;
  viewerImage = QImage();
  // Invalidates renders still under way for the record just closed, so that a late one is not
  // taken for current.
  ++viewerGeneration;
  mediaRecordId = 0;
  media->clear();
  centerStack->setCurrentIndex(0);
  headerStack->show();
  updateBatchBar();
  refreshTimer.start();
}

void HistoryWindow::refreshViewerUploads()
{
  if (viewerId) refreshUploads(currentRecord());
}

void HistoryWindow::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  reload();
  emit cloudStatusWanted();
}

void HistoryWindow::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  // The constructor calls resize() before build(), so the rail is tested before use.
  if (rail) {
    rail->reposition();
    refreshTimer.start();
  }
  // Waits for the event loop so that the preview is fitted to the sizes the layout has settled on.
  if (viewerId) QTimer::singleShot(0, this, [this] { updatePreview(); });
}

bool HistoryWindow::isOwnFile(const QString& path) const
{
  // Canonical paths resolve symbolic links, so a file reached by another route is still
  // recognised. The result is empty when the folder does not exist, and such a file is not counted
  // as own.
  const QString dir = QFileInfo(path).absoluteDir().canonicalPath();
  if (dir.isEmpty()) return false;
  const QString library = QDir(root).canonicalPath();
  // The added slash keeps a sibling out: with the library at /data/hist, /data/hist2 must not
  // match. Subfolders of the library count as own, but of the drag folder only its direct files
  // do.
  return dir == library || dir.startsWith(library + QLatin1Char('/')) ||
         (!dragFolderPath.isEmpty() && dir == QDir(dragFolderPath).canonicalPath());
}

void HistoryWindow::dragEnterEvent(QDragEnterEvent* event)
{
  // Cards dragged out of this window would come straight back in as copies of themselves.
  QObject* source = event->source();
  const bool fromHere =
      source &&
      (source == this || (source->isWidgetType() && isAncestorOf(static_cast<QWidget*>(source))));
  if (!fromHere && (event->mimeData()->hasUrls() || carriesImage(event->mimeData())))
    event->acceptProposedAction();
  else
    event->ignore();
}

void HistoryWindow::dropEvent(QDropEvent* event)
{
  const QMimeData* data = event->mimeData();
  // URLs take precedence over image data, as a drag may offer both. Remote URLs and the window's
  // own files are left out of the import.
  if (data->hasUrls()) {
    QStringList paths;
    for (const QUrl& url : data->urls())
      if (url.isLocalFile() && !isOwnFile(url.toLocalFile())) paths << url.toLocalFile();
    importFiles(paths);
    event->acceptProposedAction();
    return;
  }
  const ImageLoad load = readMimeImage(data);
  if (load.ok()) {
    if (importImage(load.image)) reload();
    event->acceptProposedAction();
    return;
  }
  // Settled before the message, so the drop is already marked as refused while the dialog is up.
  event->ignore();
  if (!load.error.isEmpty())
    dialogs::message(this, theme, dialogs::Icon::Warning, imageRefusedTitle(), load.error, {},
                     this);
}

void HistoryWindow::keyPressEvent(QKeyEvent* event)
{
  QWidget* focus = focusWidget();
  // While typing, keys such as Space, Backspace and Delete must edit the text and not act on
  // records, so text fields are handled first and return.
  const bool textFocus = focus && (focus == searchEdit || focus == tagInput || focus == noteEdit);
  const int key = event->key();
  if (textFocus) {
    if (key == Qt::Key_Escape) {
      if (focus == searchEdit) searchEdit->clear();
      // Moves focus to the window, so that the next Escape reaches the handling below: it closes
      // the viewer, else clears the selection, else closes the window.
      setFocus();
      return;
    }
    QWidget::keyPressEvent(event);
    return;
  }
  const bool viewer = viewerId != 0;
  const bool ctrl = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  if (viewer && ctrl) {
    switch (key) {
      case Qt::Key_Plus:
      case Qt::Key_Equal:
        // The factors 1.25 and 0.8 are reciprocals, so one step in and one step out multiply to 1.
        preview->zoomBy(1.25);
        return;
      case Qt::Key_Minus:
        preview->zoomBy(0.8);
        return;
      case Qt::Key_0:
        preview->actualSize();
        return;
      case Qt::Key_9:
        preview->fitToView();
        return;
      default:
        break;
    }
  }
  // Left empty in the viewer, where the keys act on the shown record instead of a grid selection.
  const QList<qint64> selected = viewer ? QList<qint64>() : selectedIds();
  switch (key) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
      if (viewer) {
        if (!refuseUnreadable(currentRecord())) emit editRequested(currentRecord());
      } else if (selected.size() == 1) {
        const QList<HistoryRecord> found = recordsForIds(selected);
        if (!found.isEmpty()) emit editRequested(found.first());
      }
      return;
    case Qt::Key_Space:
      if (viewer) {
        // Space controls playback only when something playable is showing; for other records it
        // closes the viewer, just as it opened it from the grid.
        if (media->isVisible() && media->hasPlayable())
          media->togglePlay();
        else
          closeViewer();
      } else if (selected.size() == 1) {
        openViewer(selected.first());
      }
      return;
    case Qt::Key_A:
      if (!viewer && ctrl) {
        grid->selectAll();
        return;
      }
      break;
    case Qt::Key_Escape:
      if (viewer)
        closeViewer();
      else if (!selected.isEmpty())
        grid->clearSelection();
      else
        close();
      return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      deleteIds(viewer ? QList<qint64>{viewerId} : selected);
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
      if (viewer) {
        stepViewer(key == Qt::Key_Left ? -1 : 1);
        return;
      }
      break;
    default:
      break;
  }
  // Reached by keys that have no meaning in the current mode, such as the arrows outside the
  // viewer or Ctrl+A inside it.
  QWidget::keyPressEvent(event);
}

}  // namespace dravik::ui

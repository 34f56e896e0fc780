/*
 * Runs the guide editor's document side: it loads a guide folder into m_doc, shows one step at a
 * time and carries edits on to undo, step list, thumbnails and disk. The canvas holds the live
 * annotations of the shown step, so commitCanvas must copy them into m_doc before that step is
 * left or the guide is stored. A structural edit takes an undo snapshot, changes m_doc, rebuilds
 * the list and schedules a save. Steps name their picture files, which stay on disk when a step is
 * deleted. m_loading mutes undo and autosave while widgets are being filled.
 */
#include "steps/editor/stepeditorwindow.h"

#include "core/imageload.h"

#include "editor/editcanvas.h"
#include "steps/composestepimage.h"
#include "steps/editor/stepeditorcontrols.h"
#include "steps/editor/steplistview.h"
#include "steps/editor/steppagemetrics.h"
#include "steps/editor/steppreviews.h"
#include "steps/editor/steppreviewwindow.h"
#include "steps/guidejson.h"
#include "steps/guidestore.h"
#include "steps/stepmosaics.h"
#include "steps/stepnumber.h"
#include "steps/steptitle.h"
#include "toolbars/attributebar.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/menupanel.h"
#include "ui/kit/panelresizehandle.h"
#include "ui/kit/shellpanel.h"
#include "ui/kit/studiocard.h"
#include "ui/kit/windowchrome.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMimeData>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QUuid>

#include <algorithm>

Q_LOGGING_CATEGORY(lcStepEditor, "dravik.steps.editor")

namespace dravik::ui {

namespace {

// "step-012.png" gives 12. A name without a dash, or without a number after the last dash, gives
// 0.
int imageNumber(const QString& name)
{
  const QString base = QFileInfo(name).completeBaseName();
  const int dash = base.lastIndexOf(QLatin1Char('-'));
  return dash < 0 ? 0 : base.mid(dash + 1).toInt();
}

}  // namespace

StepEditorWindow::~StepEditorWindow()
{
  // The focus moves while the widget part is torn down, after this destructor: nothing of this
  // window may answer it then.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  abandonExport();
  // Writes changes the autosave timer has not got round to.
  saveNow();
}

// m_clock replaces the system clock when it is set; pushUndo measures its coalescing time with it.
qint64 StepEditorWindow::now() const
{
  return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

// Null for an index out of range, so -1 can stand for "no step". The pointer leads into
// m_doc.steps and holds only until that list changes.
const steps::StepItem* StepEditorWindow::stepAt(int index) const
{
  return index >= 0 && index < m_doc.steps.size() ? &m_doc.steps.at(index) : nullptr;
}

steps::StepItem* StepEditorWindow::mutableStep(int index)
{
  return index >= 0 && index < m_doc.steps.size() ? &m_doc.steps[index] : nullptr;
}

int StepEditorWindow::indexOfStep(const QString& id) const
{
  for (int i = 0; i < m_doc.steps.size(); ++i)
    if (m_doc.steps.at(i).id == id) return i;
  return -1;
}

void StepEditorWindow::applySettings(const SettingsConfig& settings)
{
  const bool layoutChanged = settings.toolbarConfig != m_settings.toolbarConfig;
  m_settings = settings;
  m_theme = themeFromSetting(settings.theme);
  if (layoutChanged && m_toolGrid) rebuildToolTiles();
  applyTheme();
  if (m_preview) m_preview->setTheme(m_theme);
}

// Saves the open guide first, then loads the new one into a local document, so a folder that fails
// to load leaves the open guide in place. During an export, true means only that the switch has
// been noted for later.
bool StepEditorWindow::openDocument(const QString& folder, QString* error)
{
  if (m_exporting) {
    // The export writes a snapshot of this guide: the switch happens as soon as it ends.
    m_openAfterExportFolder = folder;
    return true;
  }
  saveNow();
  steps::StepDoc doc;
  if (!steps::loadGuide(folder, &doc, error)) return false;
  if (!m_docDir.isEmpty() && m_docDir != folder) emit documentClosed(m_docDir);
  if (m_cropping) m_canvas->cancelCrop();
  // With m_loading set, pushUndo and scheduleSave do nothing, so filling the title field does not
  // count as an edit.
  m_loading = true;
  m_doc = doc;
  m_docDir = folder;
  // The cache is keyed by file name alone, and names such as step-001.png recur from guide to
  // guide; kept entries would show the old guide's pictures.
  m_imageCache.clear();
  m_imageOrder.clear();
  m_undoStack.clear();
  m_redoStack.clear();
  m_lastSnapshotKey.clear();
  m_pendingThumbnails.clear();
  // The canvas still holds the old guide's step here. At -1 commitCanvas does nothing, so those
  // shapes cannot land in a step of the new guide.
  m_currentIndex = -1;
  m_saveFailed = false;
  // New pictures are numbered on from the highest number in use: with step-003.png and
  // step-007.png, the next one tried is 8.
  m_lastImageNumber = 0;
  for (const steps::StepItem& step : std::as_const(m_doc.steps))
    if (!step.image.isEmpty()) m_lastImageNumber = std::max(m_lastImageNumber, imageNumber(step.image));
  if (m_doc.title.isEmpty()) m_doc.title = StepTitle::forGuide(m_doc);
  m_docTitle->setText(m_doc.title);
  m_docTitle->setCursorPosition(0);
  setWindowTitle(tr("操作指南 - %1").arg(m_doc.title));
  m_loading = false;
  refreshStepList(QString());
  if (!m_doc.steps.isEmpty()) {
    loadStep(0);
    m_list->selectStep(m_doc.steps.first().id);
  } else {
    loadStep(-1);
  }
  for (const steps::StepItem& step : std::as_const(m_doc.steps)) queueThumbnail(step.id, 0);
  updateActions();
  leaveCover();
  refreshCoverPreview();
  syncCoverPanel();
  return true;
}

// Copies the canvas's shapes and sequence counters into the shown step, and does nothing for a
// text step or an empty canvas. Only a real difference schedules a save, so it can be called
// freely before any operation that needs m_doc up to date.
void StepEditorWindow::commitCanvas()
{
  steps::StepItem* step = mutableStep(m_currentIndex);
  if (!step || step->image.isEmpty() || !m_canvas->hasImage()) return;
  m_canvas->commitTextEdit(false);
  const AnnotationEditor& model = m_canvas->annotationEditor();
  const QString ann = model.toJson();
  const QString seq = model.sequenceCountersJson();
  if (ann != step->ann || seq != step->seq) {
    step->ann = ann;
    step->seq = seq;
    scheduleSave();
  }
  // Copied even when the shapes are equal, so that loadStep can restore the shape undo position;
  // this alone schedules no save.
  step->annHistory = model.undoHistory();
  step->annIndex = model.undoIndex();
}

QString StepEditorWindow::hintText() const
{
  return stepAt(m_currentIndex) ? tr("找不到这一步的截图文件。")
                                : tr("还没有步骤。点左侧的「＋」添加。");
}

// Shows a step in the centre: the hint for no step or an unreadable picture, the note preview for
// a text step, otherwise the canvas with its shapes and their undo history restored. It does not
// commit the step being left; the caller must do that first.
void StepEditorWindow::loadStep(int index)
{
  leaveCover();
  m_loading = true;
  m_refreshTimer->stop();
  m_currentIndex = index;
  const steps::StepItem* step = stepAt(index);
  if (!step) {
    m_hintPage->setText(hintText());
    m_centreStack->setCurrentWidget(m_hintPage);
  } else if (step->image.isEmpty()) {
    m_centreStack->setCurrentWidget(m_notePreview);
  } else {
    const QImage image = stepImage(step->image);
    if (image.isNull()) {
      m_hintPage->setText(hintText());
      m_centreStack->setCurrentWidget(m_hintPage);
    } else {
      m_centreStack->setCurrentWidget(m_canvas);
      m_canvas->setImage(image);
      if (!step->ann.isEmpty()) {
        m_canvas->annotationEditor().restore(step->ann, step->seq, step->annHistory,
                                             step->annIndex);
        m_canvas->reloadDocument();
      }
      m_attributeBar->setTool(m_canvas->tool());
      updateEditUndoButtons();
    }
  }
  m_loading = false;
  loadStepTexts();
  refreshNotePreview();
  updateActions();
  if (step && step->image.isEmpty()) setTextPanelExpanded(true);
}

void StepEditorWindow::selectStep(int index)
{
  if (!stepAt(index)) return;
  leaveCover();
  if (index == m_currentIndex) {
    // Coming back from the cover page shows the step again.
    if (m_centreStack->currentWidget() == m_coverPreview) loadStep(index);
    return;
  }
  if (m_cropping) m_canvas->cancelCrop();
  // Must come before loadStep, while m_currentIndex and the canvas still belong to the step being
  // left.
  commitCanvas();
  loadStep(index);
  m_list->selectStep(m_doc.steps.at(index).id);
}

// Rebuilds the list after a structural change and loads the step with this id. m_currentIndex goes
// to -1 first because it may now name a different step, into which a commitCanvas would write the
// wrong shapes. An id that is not found ends on the hint page.
void StepEditorWindow::reselect(const QString& id)
{
  m_currentIndex = -1;
  refreshStepList(id);
  const int index = indexOfStep(id);
  loadStep(index);
  if (index >= 0) m_list->selectStep(id);
}

void StepEditorWindow::setCountText()
{
  m_countLabel->setText(tr("%n 步", nullptr, int(steps::visibleStepCount(m_doc))));
}

// Rebuilds the rows from m_doc, with numbers taken over the whole list so that both share the
// index i. Thumbnails are queued only for picture steps that the list has none for.
void StepEditorWindow::refreshStepList(const QString& selectId)
{
  const QList<steps::StepNumber> numbers = steps::numberSteps(m_doc.steps);
  QList<StepListView::Row> rows;
  for (int i = 0; i < m_doc.steps.size(); ++i) {
    const steps::StepItem& step = m_doc.steps.at(i);
    StepListView::Row row;
    row.id = step.id;
    row.title = step.title;
    row.desc = step.desc;
    row.hidden = step.hidden;
    row.textStep = step.image.isEmpty();
    row.callout = step.isCallout() ? step.callout : 0;
    row.number = numbers.at(i).number;
    row.subNumber = numbers.at(i).sub;
    row.sub = step.sub && !step.isCallout();
    rows.append(row);
  }
  m_list->setRows(rows, selectId);
  setCountText();
  for (const steps::StepItem& step : std::as_const(m_doc.steps))
    if (!step.image.isEmpty() && !m_list->hasThumbnail(step.id)) queueThumbnail(step.id, 0);
  refreshNotePreview();
  updateActions();
}

// Adds a text step behind afterIndex and puts the cursor in its title. calloutKind 0 makes an
// ordinary step, 1 to 3 a callout, which starts without a title.
void StepEditorWindow::insertStep(int afterIndex, int calloutKind)
{
  if (m_docDir.isEmpty()) return;
  commitCanvas();
  pushUndo(QString());
  steps::StepItem step;
  step.id = steps::newId();
  // A negative position marks a step without a recorded click; updateActions enables the reset
  // button only for click.x() >= 0.
  step.click = QPointF(-1, -1);
  step.callout = std::clamp(calloutKind, 0, 3);
  step.title = step.callout == 0 ? tr("新步骤") : QString();
  // In a guide of 4 steps, -1 inserts at 0 and 9 inserts at 4, the end.
  const int at = std::clamp(afterIndex + 1, 0, int(m_doc.steps.size()));
  m_doc.steps.insert(at, step);
  reselect(step.id);
  m_stepTitle->setFocus();
  m_stepTitle->selectAll();
  scheduleSave();
}

// The picture file is written before the snapshot and the list change, so a failed write leaves
// the guide and its undo history as they were.
bool StepEditorWindow::insertImageStep(const QImage& image, const QString& title)
{
  if (image.isNull() || m_docDir.isEmpty()) return false;
  commitCanvas();
  QImage normalised = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // At ratio 1 the logical size equals the pixel size, whatever screen the picture came from.
  normalised.setDevicePixelRatio(1.0);
  const QString name = nextImageName();
  QString error;
  if (!steps::writeImage(m_docDir, name, normalised, &error)) {
    showToast(tr("无法保存图片，没有添加步骤：%1").arg(error));
    return false;
  }
  pushUndo(QString());
  // Cached before reselect, so that loadStep shows the picture without reading the file back.
  cacheImage(name, normalised);
  steps::StepItem step;
  step.id = steps::newId();
  step.title = title;
  step.click = QPointF(-1, -1);
  step.image = name;
  const int at = std::clamp(m_currentIndex + 1, 0, int(m_doc.steps.size()));
  m_doc.steps.insert(at, step);
  reselect(step.id);
  queueThumbnail(step.id, 0);
  scheduleSave();
  return true;
}

void StepEditorWindow::duplicateStep(int index)
{
  const steps::StepItem* source = stepAt(index);
  if (!source) return;
  commitCanvas();
  pushUndo(QString());
  // Copied after commitCanvas, so it includes the shapes now on the canvas. Only the id is new;
  // both steps name the same picture file.
  steps::StepItem copy = m_doc.steps.at(index);
  copy.id = steps::newId();
  m_doc.steps.insert(index + 1, copy);
  reselect(copy.id);
  queueThumbnail(copy.id, 0);
  scheduleSave();
}

void StepEditorWindow::deleteStep(const QString& id)
{
  const int index = indexOfStep(id);
  if (index < 0) return;
  if (m_cropping) m_canvas->cancelCrop();
  pushUndo(QString());
  const bool wasCurrent = index == m_currentIndex;
  if (wasCurrent) m_refreshTimer->stop();
  m_doc.steps.removeAt(index);
  // With step 2 of 0 to 4 shown: deleting 2 shows the former 3, now at index 2, and deleting 0
  // moves the shown step to 1. Deleting a shown last step falls back to the one before it, and an
  // emptied guide gives -1.
  int next = m_currentIndex;
  if (wasCurrent) next = std::min(index, int(m_doc.steps.size()) - 1);
  else if (index < m_currentIndex) next = m_currentIndex - 1;
  const steps::StepItem* nextStep = stepAt(next);
  // The picture file stays: undo brings the step back with it.
  reselect(nextStep ? nextStep->id : QString());
  showToast(tr("已删除一个步骤（Ctrl+Z / 撤销可恢复）"));
  scheduleSave();
}

void StepEditorWindow::moveStep(int from, int to)
{
  const int n = int(m_doc.steps.size());
  if (from < 0 || from >= n || to < 0 || to >= n || from == to) return;
  commitCanvas();
  pushUndo(QString());
  // Kept by id because the move can shift its index. The canvas needs no reload, as the shown step
  // stays the same.
  const QString currentId = stepAt(m_currentIndex) ? m_doc.steps.at(m_currentIndex).id : QString();
  m_doc.steps.move(from, to);
  m_currentIndex = indexOfStep(currentId);
  refreshStepList(currentId);
  scheduleSave();
}

// Takes over an order given as step ids. A list that is not a permutation of the present ids is
// refused and the view is rebuilt from m_doc; an unchanged order also returns false.
bool StepEditorWindow::reorderSteps(const QStringList& ids)
{
  QStringList current;
  for (const steps::StepItem& step : std::as_const(m_doc.steps)) current.append(step.id);
  const QString currentId = stepAt(m_currentIndex) ? m_doc.steps.at(m_currentIndex).id : QString();
  // Checked before the snapshot: a list that is not a reordering leaves no undo entry.
  if (!steppage::isPermutation(ids, current)) {
    refreshStepList(currentId.isEmpty() ? m_list->currentId() : currentId);
    return false;
  }
  if (ids == current) return false;
  commitCanvas();
  pushUndo(QString());
  QList<steps::StepItem> reordered;
  // The permutation check ensures that indexOfStep finds each id and at() does not get -1.
  for (const QString& id : ids) reordered.append(m_doc.steps.at(indexOfStep(id)));
  m_doc.steps = reordered;
  m_currentIndex = indexOfStep(currentId);
  refreshStepList(currentId);
  scheduleSave();
  return true;
}

void StepEditorWindow::setSubStep(const QString& id, bool sub)
{
  const int index = indexOfStep(id);
  steps::StepItem* step = mutableStep(index);
  if (!step || step->sub == sub || step->isCallout()) return;
  if (index == 0 && sub) {
    showToast(tr("第一步不能是子步骤"));
    return;
  }
  commitCanvas();
  pushUndo(QString());
  m_doc.steps[index].sub = sub;
  const QString currentId = stepAt(m_currentIndex) ? m_doc.steps.at(m_currentIndex).id : QString();
  refreshStepList(currentId);
  m_list->selectStep(currentId);
  scheduleSave();
}

void StepEditorWindow::setStepHidden(const QString& id, bool hidden)
{
  const int index = indexOfStep(id);
  const steps::StepItem* step = stepAt(index);
  if (!step || step->hidden == hidden) return;
  pushUndo(QString());
  m_doc.steps[index].hidden = hidden;
  refreshStepList(stepAt(m_currentIndex) ? m_doc.steps.at(m_currentIndex).id : QString());
  scheduleSave();
}

void StepEditorWindow::setCallout(const QString& id, int kind)
{
  const int index = indexOfStep(id);
  const steps::StepItem* step = stepAt(index);
  kind = std::clamp(kind, 0, 3);
  // Only steps without a picture can be callouts; kind 0 turns one back into an ordinary text
  // step.
  if (!step || !step->image.isEmpty() || step->callout == kind) return;
  commitCanvas();
  pushUndo(QString());
  m_doc.steps[index].callout = kind;
  refreshStepList(stepAt(m_currentIndex) ? m_doc.steps.at(m_currentIndex).id : QString());
  loadStep(m_currentIndex);
  scheduleSave();
}

void StepEditorWindow::setStepText(int index, const QString& title, const QString& desc)
{
  const steps::StepItem* step = stepAt(index);
  if (!step) return;
  // The step id is part of the key, so quick successive changes to one step share an undo entry
  // while a change to another step starts a new one.
  pushUndo(QStringLiteral("text:") + step->id);
  steps::StepItem& s = m_doc.steps[index];
  s.title = title;
  s.desc = desc;
  // The formatted text would no longer match the new plain description, and exportItemsFor hands
  // out both.
  s.descRich.clear();
  m_list->setTexts(s.id, title, desc);
  if (index == m_currentIndex) {
    loadStepTexts();
    refreshNotePreview();
  }
  scheduleSave();
}

void StepEditorWindow::setDocumentTitle(const QString& title)
{
  pushUndo(QStringLiteral("doc-title"));
  m_doc.title = title;
  m_docTitle->setText(title);
  m_docTitle->setCursorPosition(0);
  setWindowTitle(tr("操作指南 - %1").arg(title));
  refreshCoverPreview();
  scheduleSave();
}

// Copies steps of another guide into this one and returns how many arrived. A negative afterIndex
// means behind the shown step; this guide's own folder as the source gives 0.
int StepEditorWindow::importSteps(const QString& sourceFolder, const QStringList& ids,
                                  int afterIndex)
{
  if (m_docDir.isEmpty() ||
      QFileInfo(sourceFolder).absoluteFilePath() == QFileInfo(m_docDir).absoluteFilePath())
    return 0;
  commitCanvas();
  // Runs before pushUndo, so an import that yields nothing leaves no undo entry.
  const QList<steps::StepItem> copies = steps::importSteps(sourceFolder, ids, m_docDir);
  if (copies.isEmpty()) return 0;
  pushUndo(QString());
  int at = std::clamp((afterIndex < 0 ? m_currentIndex : afterIndex) + 1, 0,
                      int(m_doc.steps.size()));
  for (const steps::StepItem& step : copies) {
    m_doc.steps.insert(at++, step);
    // Keeps later picture numbers above those of the imported files.
    if (!step.image.isEmpty())
      m_lastImageNumber = std::max(m_lastImageNumber, imageNumber(step.image));
  }
  reselect(copies.first().id);
  for (const steps::StepItem& step : copies)
    if (!step.image.isEmpty()) queueThumbnail(step.id, 0);
  showToast(tr("已导入 %1 个步骤").arg(copies.size()));
  scheduleSave();
  return int(copies.size());
}

// Puts the shown step's mosaic boxes on the other picture steps, hidden ones included, and returns
// the number of boxes added. Both picture sizes go to mergeMosaics; a step whose size cannot be
// read is passed over.
int StepEditorWindow::applyMosaicToAllSteps(int* stepsChanged)
{
  if (stepsChanged) *stepsChanged = 0;
  const steps::StepItem* current = stepAt(m_currentIndex);
  if (!current || current->image.isEmpty()) return 0;
  commitCanvas();
  const QJsonArray boxes = steps::mosaicShapes(m_doc.steps.at(m_currentIndex).ann);
  if (boxes.isEmpty()) {
    showToast(tr("先在当前步骤上用「马赛克」框住要遮住的内容"));
    return 0;
  }
  const QSize sourceSize = imageSize(current->image);
  // Results are gathered first and applied after pushUndo, so that the snapshot holds the state
  // before the change and a run that adds nothing leaves no entry.
  QHash<int, QString> changed;
  int added = 0;
  for (int i = 0; i < m_doc.steps.size(); ++i) {
    const steps::StepItem& step = m_doc.steps.at(i);
    if (i == m_currentIndex || step.image.isEmpty()) continue;
    const QSize targetSize = imageSize(step.image);
    if (sourceSize.isEmpty() || targetSize.isEmpty()) continue;
    int n = 0;
    const QString merged = steps::mergeMosaics(step.ann, boxes, sourceSize, targetSize, &n);
    if (n > 0) {
      changed.insert(i, merged);
      added += n;
    }
  }
  if (stepsChanged) *stepsChanged = int(changed.size());
  if (changed.isEmpty()) {
    showToast(tr("所有步骤都已经有这些打码了"));
    return 0;
  }
  pushUndo(QString());
  for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
    steps::StepItem& step = m_doc.steps[it.key()];
    step.ann = it.value();
    // The stored shape history does not know the added boxes, so it starts afresh.
    step.annHistory.clear();
    step.annIndex = 0;
    queueThumbnail(step.id, 0);
  }
  showToast(tr("已把 %1 处打码应用到 %2 个步骤").arg(boxes.size()).arg(changed.size()));
  scheduleSave();
  return added;
}

void StepEditorWindow::pasteClipboardImage()
{
  const ImageLoad load =
      readMimeImage(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
  if (!load.ok()) {
    showToast(load.error.isEmpty() ? tr("剪贴板里没有图片") : load.error);
    return;
  }
  insertImageStep(load.image, tr("新步骤"));
}

void StepEditorWindow::insertImageFile(const QString& path)
{
  if (path.isEmpty()) return;
  const ImageLoad load = readImageFile(path);
  if (!load.ok()) {
    showToast(load.error);
    return;
  }
  insertImageStep(load.image, QFileInfo(path).completeBaseName());
}

// The whole guide as JSON, with pictures by file name only. Compression level 1 is the fastest,
// which matters as this runs on the way into an edit.
QByteArray StepEditorWindow::snapshot() const
{
  // Compressed: thirty copies of a long guide with its annotation histories add up.
  return qCompress(QJsonDocument(steps::guideToJson(m_doc)).toJson(QJsonDocument::Compact), 1);
}

// Call it before changing m_doc, as it stores the state to go back to. Calls with the same
// non-empty key within kCoalesceMs of the last one add no entry, and each renews the time, so
// steady typing remains one entry until a pause. An empty key never coalesces.
void StepEditorWindow::pushUndo(const QString& key)
{
  if (m_loading) return;
  const qint64 t = now();
  if (!key.isEmpty() && key == m_lastSnapshotKey && t - m_lastSnapshotTime < kCoalesceMs) {
    m_lastSnapshotTime = t;
    // A coalesced call still announces an edit, after which the redo states no longer follow on.
    m_redoStack.clear();
    updateActions();
    return;
  }
  commitCanvas();
  m_undoStack.append(snapshot());
  while (m_undoStack.size() > kMaxUndo) m_undoStack.removeFirst();
  m_redoStack.clear();
  m_lastSnapshotKey = key;
  m_lastSnapshotTime = t;
  updateActions();
}

bool StepEditorWindow::undo()
{
  if (m_undoStack.isEmpty()) return false;
  commitCanvas();
  m_redoStack.append(snapshot());
  const QByteArray s = m_undoStack.takeLast();
  // Forgetting the key makes the next edit take a new snapshot, even when it has the same key as
  // the last one.
  m_lastSnapshotKey.clear();
  restoreSnapshot(s);
  updateActions();
  return true;
}

bool StepEditorWindow::redo()
{
  if (m_redoStack.isEmpty()) return false;
  commitCanvas();
  m_undoStack.append(snapshot());
  const QByteArray s = m_redoStack.takeLast();
  m_lastSnapshotKey.clear();
  restoreSnapshot(s);
  updateActions();
  return true;
}

// Replaces m_doc by a snapshot and reloads the shown step by id. Undo and redo must have stored
// the present state before this.
void StepEditorWindow::restoreSnapshot(const QByteArray& bytes)
{
  if (m_cropping) m_canvas->cancelCrop();
  const QString currentId = stepAt(m_currentIndex) ? m_doc.steps.at(m_currentIndex).id : QString();
  // The present cover is carried over, so undo and redo leave cover settings alone.
  const steps::GuideCover cover = m_doc.cover;
  m_doc = steps::guideFromJson(QJsonDocument::fromJson(qUncompress(bytes)).object());
  m_doc.cover = cover;
  m_loading = true;
  m_docTitle->setText(m_doc.title);
  m_docTitle->setCursorPosition(0);
  m_loading = false;
  int index = indexOfStep(currentId);
  // If the shown step is not in the snapshot, its position is used, held within the list: index 5
  // in a guide of 3 steps gives 2, and an empty guide gives -1.
  if (index < 0) index = std::min(std::max(m_currentIndex, 0), int(m_doc.steps.size()) - 1);
  const steps::StepItem* step = stepAt(index);
  reselect(step ? step->id : QString());
  for (const steps::StepItem& s : std::as_const(m_doc.steps)) queueThumbnail(s.id, 0);
  scheduleSave();
}

void StepEditorWindow::scheduleSave()
{
  // Starting a running timer begins its interval again, so the save follows the last of a series
  // of changes.
  if (!m_loading) m_autosaveTimer->start(kAutosaveMs);
}

bool StepEditorWindow::isSavePending() const
{
  return m_autosaveTimer->isActive() || m_saveFailed;
}

bool StepEditorWindow::saveNow()
{
  m_autosaveTimer->stop();
  if (m_docDir.isEmpty()) return true;
  commitCanvas();
  // Picks up a title that is in the field but not yet in m_doc; an emptied field keeps the old
  // title.
  if (m_docTitle->text() != m_doc.title && !m_docTitle->text().isEmpty())
    m_doc.title = m_docTitle->text();
  QString error;
  if (!steps::saveGuide(m_doc, m_docDir, &error)) {
    // Nothing is lost: the guide stays in memory and the next change or close tries again.
    qCWarning(lcStepEditor) << "saving the guide failed:" << error;
    // Only the first of several failures in a row shows a toast; repeated attempts just log.
    if (!m_saveFailed) showToast(tr("无法保存操作指南：%1").arg(error));
    m_saveFailed = true;
    return false;
  }
  m_saveFailed = false;
  emit documentSaved(m_docDir);
  return true;
}

// Reads pictures through a least-recently-used cache. m_imageOrder lists the names from oldest to
// latest use, so a hit moves its name to the end.
QImage StepEditorWindow::stepImage(const QString& name)
{
  if (name.isEmpty()) return QImage();
  auto it = m_imageCache.constFind(name);
  if (it != m_imageCache.constEnd()) {
    m_imageOrder.removeOne(name);
    m_imageOrder.append(name);
    return it.value();
  }
  QImage image = steps::loadImage(m_docDir, name);
  if (!image.isNull()) image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  cacheImage(name, image);
  return image;
}

void StepEditorWindow::cacheImage(const QString& name, const QImage& image)
{
  // Removed before appending, so that a name stands in the order list once and eviction stays in
  // step with the cache.
  m_imageOrder.removeOne(name);
  m_imageOrder.append(name);
  m_imageCache.insert(name, image);
  while (m_imageOrder.size() > kImageCacheSize) m_imageCache.remove(m_imageOrder.takeFirst());
}

QSize StepEditorWindow::imageSize(const QString& name) const
{
  // Sizes come from the file header, so going over every step decodes nothing.
  auto it = m_imageCache.constFind(name);
  if (it != m_imageCache.constEnd()) return it.value().size();
  const QString path = steps::imagePath(m_docDir, name);
  return path.isEmpty() ? QSize() : QImageReader(path).size();
}

// From 7 it goes to step-008.png, from 999 to step-1000.png, as three digits are a minimum. Names
// found on disk are skipped, which protects the pictures of deleted steps that undo may still
// need.
QString StepEditorWindow::nextImageName()
{
  QString name;
  do {
    ++m_lastImageNumber;
    name = QStringLiteral("step-%1.png").arg(m_lastImageNumber, 3, 10, QLatin1Char('0'));
  } while (QFileInfo::exists(QDir(m_docDir).filePath(name)));
  return name;
}

void StepEditorWindow::queueThumbnail(const QString& id, int delayMs)
{
  if (!m_pendingThumbnails.contains(id)) m_pendingThumbnails.append(id);
  // A running timer keeps its time, so delayMs matters only when the queue was idle.
  if (!m_thumbnailTimer->isActive()) m_thumbnailTimer->start(delayMs);
}

QPixmap StepEditorWindow::thumbnailFor(const QString& id)
{
  const int index = indexOfStep(id);
  const steps::StepItem* step = stepAt(index);
  if (!step || step->image.isEmpty()) return QPixmap();
  const QImage image = stepImage(step->image);
  if (image.isNull()) return QPixmap();
  // Until commitCanvas runs, the canvas is ahead of m_doc for the shown step, so the shapes are
  // taken from there.
  const bool live = index == m_currentIndex && m_canvas->hasImage();
  const QString ann = live ? m_canvas->annotationEditor().toJson() : step->ann;
  const QString seq = live ? m_canvas->annotationEditor().sequenceCountersJson() : step->seq;
  QImage composed = steps::composeStepImage(image, ann, seq)
                        .scaledToWidth(240, Qt::SmoothTransformation);
  QPixmap pixmap = QPixmap::fromImage(composed);
  // 240 pixels at ratio 2 show as 120 logical pixels wide and stay sharp on dense screens.
  pixmap.setDevicePixelRatio(2.0);
  return pixmap;
}

void StepEditorWindow::renderNextThumbnail()
{
  if (m_pendingThumbnails.isEmpty()) return;
  const QString id = m_pendingThumbnails.takeFirst();
  const QPixmap pixmap = thumbnailFor(id);
  if (!pixmap.isNull()) m_list->setThumbnail(id, pixmap);
  // One thumbnail per timer tick lets the event loop run in between, so a long guide does not
  // block the window.
  if (!m_pendingThumbnails.isEmpty()) m_thumbnailTimer->start(8);
}

void StepEditorWindow::showToast(const QString& text)
{
  m_toast->setText(text);
  m_toast->setVisible(!text.isEmpty());
  placeCanvasOverlays();
  if (!text.isEmpty()) {
    // A newer toast is left standing, because the text no longer matches. As the context object,
    // m_toast cancels the call when it is destroyed.
    QTimer::singleShot(4000, m_toast, [this, text] {
      if (m_toast->text() == text) m_toast->hide();
    });
  }
}

QString StepEditorWindow::toastText() const
{
  // isVisibleTo ignores whether the window itself is shown, so a toast raised in a hidden window
  // is reported too.
  return m_toast->isVisibleTo(m_toast->parentWidget()) ? m_toast->text() : QString();
}

QString StepEditorWindow::placeholderText() const
{
  return m_centreStack->currentWidget() == m_hintPage ? m_hintPage->text() : QString();
}

QWidget* StepEditorWindow::centrePage() const
{
  return m_centreStack->currentWidget();
}

void StepEditorWindow::placeCanvasOverlays()
{
  if (!m_zoomPill || !m_toast) return;
  m_zoomPill->adjustSize();
  const QSize bar = m_zoomPill->size();
  m_zoomPill->move((m_canvas->width() - bar.width()) / 2, m_canvas->height() - bar.height() - 16);
  m_toast->adjustSize();
  const int lh = m_toast->height();
  const QRect centre = m_centreStack->geometry();
  // Centres the toast on the height of the zoom pill; QRect::bottom() is one less than top plus
  // height, hence the + 1. With a centre area 600 high from 0, a pill of 40 and a toast of 30: 600
  // - 30 - 16 - 5 = 549, so the toast spans 549 to 579 and the pill 544 to 584, both around 564.
  m_toast->move(centre.left() + 16, centre.bottom() + 1 - lh - 16 - (bar.height() - lh) / 2);
  m_zoomPill->raise();
  m_toast->raise();
}

void StepEditorWindow::updateActions()
{
  const steps::StepItem* step = stepAt(m_currentIndex);
  const bool imageStep = step && !step->image.isEmpty() && !m_coverShown;
  m_cropButton->setEnabled(imageStep);
  m_mosaicButton->setEnabled(imageStep);
  m_resetButton->setEnabled(imageStep && step->click.x() >= 0);
  m_stepTitle->setEnabled(step != nullptr);
  m_stepDesc->setEnabled(step != nullptr);
  // An export needs at least one visible step that is not a callout.
  bool exportable = false;
  for (const steps::StepItem& s : std::as_const(m_doc.steps))
    if (!s.hidden && !s.isCallout()) exportable = true;
  m_exportButton->setEnabled(!m_exporting && exportable);
  m_stepUndoButton->setEnabled(!m_undoStack.isEmpty());
  m_stepRedoButton->setEnabled(!m_redoStack.isEmpty());
}

void StepEditorWindow::showCover()
{
  if (m_coverShown || !m_coverPreview) return;
  if (stepAt(m_currentIndex)) commitCanvas();
  if (m_cropping) m_canvas->cancelCrop();
  // m_currentIndex stays as it is, so selecting that step again returns to it; this flag makes
  // updateActions disable the picture tools meanwhile.
  m_coverShown = true;
  m_coverRow->setChecked(true);
  m_list->clearSelection();
  m_list->setCurrentRow(-1, QItemSelectionModel::Clear);
  m_centreStack->setCurrentWidget(m_coverPreview);
  refreshCoverPreview();
  syncCoverPanel();
  m_sideStack->setCurrentWidget(m_coverPanel);
  m_textPanel->hide();
  m_textHandle->hide();
  updateActions();
  updateEditUndoButtons();
}

// Brings back the side and text panels but not the centre page, which the caller chooses.
void StepEditorWindow::leaveCover()
{
  if (!m_coverShown) return;
  m_coverShown = false;
  m_coverRow->setChecked(false);
  m_sideStack->setCurrentWidget(m_sidePanel);
  m_textPanel->show();
  applyTextPanelHeight();
  placeTextPanelHandle();
}

void StepEditorWindow::setStepListVisible(bool visible)
{
  if (!visible) m_addMenu->dismiss();
  m_listCard->setVisible(visible);
  m_showListButton->setVisible(!visible);
  m_listSpacer->setVisible(!visible);
  // Showing or hiding the list changes the room left for the canvas.
  m_canvas->zoomToFit();
}

void StepEditorWindow::closeEvent(QCloseEvent* event)
{
  if (m_exporting) {
    // The window closes once the export has finished.
    m_closeAfterExport = true;
    event->ignore();
    return;
  }
  if (m_cropping) m_canvas->cancelCrop();
  saveNow();
  if (!m_docDir.isEmpty()) emit documentClosed(m_docDir);
  QWidget::closeEvent(event);
}

void StepEditorWindow::keyPressEvent(QKeyEvent* event)
{
  QWidget* focus = QApplication::focusWidget();
  // Text fields have an undo of their own, so their keys are not taken over here.
  if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus)) {
    QWidget::keyPressEvent(event);
    return;
  }
  const bool isUndo = event->matches(QKeySequence::Undo);
  const bool isRedo = event->matches(QKeySequence::Redo);
  if (!isUndo && !isRedo) {
    QWidget::keyPressEvent(event);
    return;
  }
  // There are two histories: with the focus in the step list the keys step through guide
  // snapshots, elsewhere through the shapes on the canvas.
  const bool inList = focus && (focus == m_list || m_list->isAncestorOf(focus));
  if (inList) {
    if (isUndo) undo();
    else redo();
  } else {
    if (isUndo) m_canvas->undo();
    else m_canvas->redo();
  }
  event->accept();
}

// The zoom pill, the toast and the text panel's handle are positioned by hand, so they are placed
// again when the widgets they follow are shown or resized. The events are passed on.
bool StepEditorWindow::eventFilter(QObject* watched, QEvent* event)
{
  const bool geometry = event->type() == QEvent::Resize || event->type() == QEvent::Show;
  if (geometry && (watched == m_canvas || watched == m_centreStack)) placeCanvasOverlays();
  if (geometry && watched == m_textPanel) placeTextPanelHandle();
  return QWidget::eventFilter(watched, event);
}

void StepEditorWindow::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  placeTextPanelHandle();
}

}  // namespace dravik::ui

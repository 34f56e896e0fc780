// Export, preview and import of the open guide, the cover page panel, and the step picture
// commands (crop, click marker).

#include "cloud/busycard.h"
#include "editor/editcanvas.h"
#include "steps/composestepimage.h"
#include "steps/editor/stepeditorwindow.h"
#include "steps/editor/stepimportdialog.h"
#include "steps/editor/steplistview.h"
#include "steps/editor/steppagemetrics.h"
#include "steps/editor/steppreviews.h"
#include "steps/editor/steppreviewwindow.h"
#include "steps/exportfiles.h"
#include "steps/guidestore.h"
#include "steps/stepdocexporter.h"
#include "steps/stepframes.h"
#include "steps/stepnumber.h"
#include "steps/steptitle.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/sidepanel.h"
#include "ui/kit/toggleswitch.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

namespace dravik::ui {

namespace {

// The one file name a logo is stored under in the guide folder. setCover() writes to it and
// deletes it, so a newly picked logo replaces the file of the one before.
constexpr char kLogoName[] = "cover-logo.png";

// The first colour is also the default: syncCoverPanel() marks it when the cover has no accent of
// its own.
const QStringList& coverAccentColors()
{
  static const QStringList colors = {QStringLiteral("#007DFF"), QStringLiteral("#2EA04F"),
                                     QStringLiteral("#E67E00"), QStringLiteral("#8A51FF"),
                                     QStringLiteral("#F93442"), QStringLiteral("#1D1D1F")};
  return colors;
}

// What the save dialog needs for one export format. The strings are untranslated sources, and
// promptExport() passes title and filter through QObject::tr() at the moment of use.
struct FormatRow {
  const char* extension;
  const char* title;
  const char* filter;
};

// The dialog titles and filters are translated in the context "QObject".
const FormatRow kFormats[] = {
    {"html", QT_TRANSLATE_NOOP("QObject", "导出 HTML"),
     QT_TRANSLATE_NOOP("QObject", "HTML 文档 (*.html)")},
    {"pdf", QT_TRANSLATE_NOOP("QObject", "导出 PDF"),
     QT_TRANSLATE_NOOP("QObject", "PDF 文档 (*.pdf)")},
    {"md", QT_TRANSLATE_NOOP("QObject", "导出 Markdown"),
     QT_TRANSLATE_NOOP("QObject", "Markdown 文档 (*.md)")},
    {"docx", QT_TRANSLATE_NOOP("QObject", "导出 Word"),
     QT_TRANSLATE_NOOP("QObject", "Word 文档 (*.docx)")},
    {"pptx", QT_TRANSLATE_NOOP("QObject", "导出 PowerPoint"),
     QT_TRANSLATE_NOOP("QObject", "PowerPoint 演示文稿 (*.pptx)")},
    {"zip", QT_TRANSLATE_NOOP("QObject", "导出 SCORM 课件包"),
     QT_TRANSLATE_NOOP("QObject", "SCORM 1.2 课件包 (*.zip)")},
    {"json", QT_TRANSLATE_NOOP("QObject", "导出 JSON"),
     QT_TRANSLATE_NOOP("QObject", "JSON 文件 (*.json)")},
};

// The row's position in kFormats is the format number, so rows must not be reordered. 1 gives the
// pdf row and 6 the json row, while 0, 7 or -1 fall back to the html row. ExportJob::run() limits
// the number in the same way, so the suggested extension and the writer agree.
const FormatRow& formatRow(int format)
{
  return kFormats[format >= 1 && format <= 6 ? format : 0];
}

}  // namespace

// While an export runs, the user's input reaches only the busy card: Escape cancels, and
// clicks and keys meant for the editor or the preview are dropped.
class ExportInputGuard : public QObject {
 public:
  explicit ExportInputGuard(StepEditorWindow* editor) : m_editor(editor)
  {
    // A filter on the application object sees events before the widgets they are meant for, so one
    // object covers the editor and its child windows. It works for as long as the guard exists,
    // hence the guard must be deleted as soon as the export ends.
    qApp->installEventFilter(this);
  }
  ~ExportInputGuard() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    // Painting, timers, resizing and other kinds of event pass untouched, so the windows keep
    // redrawing and the progress stays live during an export.
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ShortcutOverride:
        break;
      default:
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    const QWidget* card = m_editor->m_exportCard;
    // The card's child widgets count as the card, which lets its cancel button receive clicks.
    const bool onCard = widget && card && (widget == card || card->isAncestorOf(widget));
    // Receivers that are not widgets pass as well, since there is no parent chain to judge them
    // by. Returning false hands the event on as usual, returning true drops it.
    if (onCard || !widget || !belongsToEditor(widget)) return false;
    // Escape acts on the press. Its release falls through to the same return below and is dropped,
    // so the editor never sees half a keystroke.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
      m_editor->cancelExport();
    return true;
  }

 private:
  // The editor and the windows it owns (the preview); other windows of the program go on.
  bool belongsToEditor(const QWidget* widget) const
  {
    // parentWidget() crosses window borders, so a widget in the preview leads up to the preview
    // and from there to the editor that is its parent.
    for (const QWidget* w = widget; w; w = w->parentWidget())
      if (w == m_editor) return true;
    return false;
  }

  StepEditorWindow* m_editor;
};

// Turns one step into what the writers and the preview take. With lazy set, the item carries the
// picture's size and a loader instead of the picture itself. A step without a picture, or in lazy
// mode one whose size cannot be found, gives an item with text only.
steps::ExportItem StepEditorWindow::exportItemFor(const steps::StepItem& step, int number,
                                                  int subNumber, bool lazy)
{
  steps::ExportItem item;
  item.number = number;
  item.sub = subNumber;
  item.callout = step.isCallout() ? step.callout : 0;
  item.title = step.title;
  // A callout may stay without a title. Other steps get one made from the step's data.
  if (item.title.isEmpty() && item.callout == 0) item.title = StepTitle::forStep(step);
  item.description = step.desc;
  item.descriptionHtml = step.descRich;
  if (step.image.isEmpty()) return item;
  if (!lazy) {
    item.image = steps::composeStepImage(stepImage(step.image), step.ann, step.seq);
  } else if (const QSize size = imageSize(step.image); size.isValid()) {
    // Composed while the writer asks for it, so only one picture is decoded at a time.
    item.imageSize = size;
    // The loader holds copies of the folder, file name, annotations and sequence value and no
    // pointer to the window or the step, because startExport() has it run on the export thread
    // while the guide may change.
    item.imageLoader = [dir = m_docDir, name = step.image, ann = step.ann, seq = step.seq] {
      return steps::composeStepImage(steps::loadImage(dir, name), ann, seq);
    };
  }
  return item;
}

// The hidden steps are left out only after numbering. numberSteps() gets the full list, so
// numbers.at(i) belongs to snapshot.at(i); filtering first would shift the two lists against each
// other.
QList<steps::ExportItem> StepEditorWindow::exportItems(bool lazy)
{
  const QList<steps::StepItem> snapshot = m_doc.steps;
  const QList<steps::StepNumber> numbers = steps::numberSteps(snapshot);
  QList<steps::ExportItem> items;
  for (int i = 0; i < snapshot.size(); ++i)
    if (!snapshot.at(i).hidden)
      items.append(exportItemFor(snapshot.at(i), numbers.at(i).number, numbers.at(i).sub, lazy));
  return items;
}

steps::ExportOptions StepEditorWindow::buildExportOptions(const steps::StepDoc& doc,
                                                          const QString& dir)
{
  return steps::exportOptionsFor(doc, dir);
}

steps::ExportOptions StepEditorWindow::buildExportOptions() const
{
  return buildExportOptions(m_doc, m_docDir);
}

// Asks for a target file, starts the export and reports a failure over the window it was asked
// from. It returns before the user has answered, and the rest happens in the dialog's callback. A
// null anchor means the editor itself.
void StepEditorWindow::promptExport(int format, QWidget* anchor)
{
  if (m_exporting) return;
  QWidget* parent = anchor ? anchor : this;
  const FormatRow& row = formatRow(format);
  const QString name =
      steppage::suggestedExportName(m_docTitle->text(), QLatin1String(row.extension));
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The anchor can be the preview, which the user may close while the dialog or the export is
  // still going. The guarded pointer then turns null and messages appear over the editor instead.
  QPointer<QWidget> guardedParent = parent;
  dialogs::saveFile(
      parent, QObject::tr(row.title), QDir(folder).filePath(name), QObject::tr(row.filter),
      [this, format, guardedParent](const QString& path) {
        if (path.isEmpty()) return;
        QWidget* over = guardedParent ? guardedParent.data() : this;
        auto report = [this, guardedParent](const QString& error) {
          // An empty error means there is nothing to tell the user: startExport() gives one when
          // an export is already running, and a cancelled export ends with one.
          if (error.isEmpty()) return;
          QWidget* where = guardedParent ? guardedParent.data() : this;
          dialogs::message(where, m_theme, dialogs::Icon::Warning, tr("导出失败"), error);
        };
        QString error;
        if (!startExport(format, path, &error, over)) {
          report(error);
          return;
        }
        // This object exists to make the connection fire once. Deleting it in the slot removes the
        // connection, so the result of a later export does not reach this callback. Connecting
        // after the start loses nothing, because the end of the thread is handled on the GUI
        // thread's event loop, which cannot run before this callback returns.
        auto* once = new QObject(this);
        connect(this, &StepEditorWindow::exportFinished, once,
                [once, report](const QString&, bool ok, const QString& why) {
                  once->deleteLater();
                  if (!ok) report(why);
                });
      },
      this);
}

// What the export thread and the window share. The thread reads only its own copies and these
// atomics; everything else stays on the GUI thread.
struct StepEditorWindow::ExportJob {
  std::atomic<bool> cancelled{false};
  std::atomic<int> composed{0};
  // Set before the thread starts and constant from then on, like the format, path, title and
  // options below.
  int pictures = 0;
  int format = 0;
  QString path;
  QString title;
  QList<steps::ExportItem> items;
  steps::ExportOptions options;
  // The result, written by run() on the export thread. The window reads ok and error after the
  // thread has finished, so they need no atomics.
  bool ok = false;
  QString error;

  void run()
  {
    // Declared first so that it is in place before a writer starts and stays until run() returns.
    // The writers can then learn of a cancel between pictures too.
    const steps::exportfiles::CancelScope cancelScope([this] { return cancelled.load(); });
    using X = steps::StepDocExporter;
    // A number outside 1 to 6 becomes 0 and ends in the default branch, which writes HTML.
    switch (format >= 1 && format <= 6 ? format : 0) {
      case Pdf:
        ok = X::exportPdf(path, title, items, &error, options);
        break;
      case Markdown:
        ok = X::exportMarkdown(path, title, items, &error, options);
        break;
      case Docx:
        ok = X::writeDocx(path, title, items, &error, options);
        break;
      case Pptx:
        ok = X::writePptx(path, title, items, &error, options);
        break;
      case Scorm:
        ok = X::writeScorm(path, title, items, &error, options);
        break;
      case Json:
        ok = X::exportJson(path, title, items, &error, options);
        break;
      default:
        // HTML is built whole in memory and written in one go, whereas the other writers take the
        // path and produce the file themselves.
        ok = steps::exportfiles::writeAtomically(
            path, X::toHtml(title, items, 1600, options).toUtf8(), &error);
        break;
    }
    // The pictures are the bulk of the memory; they go on this thread, not the GUI's.
    items.clear();
  }
};

// Sets a flag and returns at once; without a running export it does nothing. The export thread
// notices the flag at its next picture or through the cancel scope, and the finished handler in
// startExport() cleans up.
void StepEditorWindow::cancelExport()
{
  if (m_exportJob) m_exportJob->cancelled = true;
}

double StepEditorWindow::exportProgress() const
{
  if (!m_exportJob) return 0;
  // The extra one stands for the work left after the last picture, so the bar does not look full
  // while the file is still being written. With 4 pictures composed once each it ends at 4 / 5 =
  // 0.8, and with none the division is still valid.
  return double(m_exportJob->composed.load()) / (m_exportJob->pictures + 1);
}

// Prepares a job on the GUI thread and starts the writer on its own thread. True means the export
// has started, and its outcome arrives later through exportFinished. False means nothing was
// started and the reason is in error, which may be null. The failure returns come before
// m_exporting is set, so there is no state to undo.
bool StepEditorWindow::startExport(int format, const QString& path, QString* error,
                                   QWidget* anchor)
{
  auto fail = [error](const QString& text) {
    if (error) *error = text;
    return false;
  };
  if (m_exporting) return fail(QString());
  saveNow();
  // The writer works on this copy on its own thread, never on the live guide.
  const steps::StepDoc doc = m_doc;
  const QList<steps::StepNumber> numbers = steps::numberSteps(doc.steps);
  auto job = std::make_shared<ExportJob>();
  job->format = format;
  job->path = path;
  // The title field wins over the stored title when it is not empty.
  job->title = m_docTitle->text().isEmpty() ? doc.title : m_docTitle->text();
  for (int i = 0; i < doc.steps.size(); ++i)
    if (!doc.steps.at(i).hidden)
      job->items.append(
          exportItemFor(doc.steps.at(i), numbers.at(i).number, numbers.at(i).sub, true));
  if (job->items.isEmpty()) return fail(tr("没有可导出的步骤（全部被隐藏了）"));
  job->options = buildExportOptions(doc, m_docDir);
  job->pictures = int(std::count_if(job->items.cbegin(), job->items.cend(),
                                    [](const steps::ExportItem& i) { return i.hasImage(); }));
  // The writer composes the pictures one by one as it needs them. Once cancelled, the rest come
  // back empty so it ends soon, and the cancel scope keeps it from replacing the target.
  ExportJob* raw = job.get();
  for (steps::ExportItem& item : job->items) {
    if (!item.imageLoader) continue;
    // The wrapper adds the cancel check and the picture count around the original loader. It takes
    // a plain pointer because the job owns the items that hold the loaders: a shared pointer here
    // would have the job keep itself alive. The thread's own reference keeps the job valid while
    // the loaders run.
    item.imageLoader = [load = item.imageLoader, raw] {
      if (raw->cancelled) return QImage();
      QImage image = load();
      ++raw->composed;
      return image;
    };
  }

  m_exporting = true;
  m_exportJob = job;
  updateActions();
  // The card has no parent widget, so nothing deletes it along with the editor; the finished
  // handler or abandonExport() has to do it.
  auto* card = new BusyCard(nullptr);
  m_exportCard = card;
  card->setTheme(m_theme);
  card->setText(tr("正在导出…"));
  card->setProgress(0);
  card->setCancelable(true);
  connect(card, &BusyCard::cancelRequested, this, &StepEditorWindow::cancelExport);
  card->showBusy();
  card->centerOn(anchor ? anchor->frameGeometry() : frameGeometry());
  card->show();
  // Input reaches only the busy card until the file is written, so Escape or its cancel button
  // work all along.
  m_exportGuard = new ExportInputGuard(this);

  // A Markdown or JSON export writes its pictures into a folder beside the target; one that
  // a cancelled export made goes with it.
  const QString imagesDir = QFileInfo(path).absoluteDir().filePath(
      QFileInfo(path).completeBaseName() + QStringLiteral("_images"));
  // Has to be looked up before the thread starts, since afterwards a folder made by this export
  // could not be told from an older one with the user's files. For a target named guide.v2.md the
  // folder is guide.v2_images.
  const bool imagesDirExisted = QFileInfo::exists(imagesDir);

  // A child of the card, so the polling ends when the card is deleted.
  auto* progress = new QTimer(card);
  progress->setInterval(50);
  connect(progress, &QTimer::timeout, card, [this, card] { card->setProgress(exportProgress()); });
  progress->start();

  // The thread's function holds a reference to the job, as does the finished handler below, so the
  // job outlives m_exportJob.
  QThread* thread = QThread::create([job] { job->run(); });
  m_exportThread = thread;
  // With the window as context the handler runs on the GUI thread. It first takes down the guard,
  // the card and the job, then lets finishExport() run what was waiting, and only then announces
  // the result. From here on it reads the job's own path and error, because finishExport() may
  // already have opened another guide.
  connect(thread, &QThread::finished, this, [this, thread, job, imagesDir, imagesDirExisted] {
    thread->deleteLater();
    m_exportThread = nullptr;
    delete m_exportGuard;
    m_exportGuard = nullptr;
    if (m_exportCard) {
      m_exportCard->hide();
      m_exportCard->deleteLater();
    }
    // From now on exportProgress() gives 0 and cancelExport() has no effect; the handler still
    // holds the job.
    m_exportJob.reset();
    // A cancel that came after the target was replaced is too late: the export stands.
    const bool cancelled = job->cancelled && !job->ok;
    if (cancelled && !imagesDirExisted) QDir(imagesDir).removeRecursively();
    finishExport();
    if (cancelled) {
      emit exportFinished(job->path, false, QString());
      return;
    }
    if (!job->ok) {
      emit exportFinished(job->path, false, job->error);
      return;
    }
    showToast(tr("已导出：%1").arg(QFileInfo(job->path).fileName()));
    emit exported(job->path);
    emit exportFinished(job->path, true, QString());
    if (m_openAfterExport) QDesktopServices::openUrl(QUrl::fromLocalFile(job->path));
  });
  thread->start(QThread::LowPriority);
  return true;
}

void StepEditorWindow::abandonExport()
{
  if (!m_exportThread) return;
  cancelExport();
  // A QThread must not be destroyed while it runs, so this blocks the caller until the writer has
  // returned. The cancel just before keeps the wait short, as the remaining pictures come back
  // empty.
  m_exportThread->wait();
  delete m_exportThread;
  m_exportThread = nullptr;
  delete m_exportGuard;
  m_exportGuard = nullptr;
  delete m_exportCard;
}

// Clears the busy state first, so that the delayed guide switch and close find the window free
// again.
void StepEditorWindow::finishExport()
{
  m_exporting = false;
  updateActions();
  // A close or a guide switch that arrived while exporting runs now.
  if (!m_openAfterExportFolder.isEmpty()) {
    // The request is taken out before the guide is opened, so a failed opening is reported once
    // and not tried again after the next export.
    const QString folder = m_openAfterExportFolder;
    m_openAfterExportFolder.clear();
    QString error;
    if (!openDocument(folder, &error)) showToast(tr("无法打开操作指南：%1").arg(error));
  }
  if (m_closeAfterExport) {
    m_closeAfterExport = false;
    // Closing waits for the next turn of the event loop, because the finished handler that called
    // this still has signals to emit and a toast to show.
    QTimer::singleShot(0, this, &QWidget::close);
  }
}

// Returns null while an export runs or when no step is visible. The open canvas edit is committed
// before saving, so the items built afterwards include it. The window is a child of the editor,
// and that is how ExportInputGuard recognises it.
StepPreviewWindow* StepEditorWindow::openPreview()
{
  if (m_exporting) return nullptr;
  commitCanvas();
  saveNow();
  // The preview composes the pictures it shows as they scroll into view.
  const QList<steps::ExportItem> items = exportItems(true);
  if (items.isEmpty()) {
    showToast(tr("没有可预览的步骤（全部被隐藏了）"));
    return nullptr;
  }
  const QString title = m_docTitle->text().isEmpty() ? m_doc.title : m_docTitle->text();
  auto* preview =
      new StepPreviewWindow(m_theme, title, m_doc.cover, items, buildExportOptions(), this);
  // Passes the preview as anchor, so the save dialog, the busy card and error messages appear over
  // it and not over the editor.
  connect(preview, &StepPreviewWindow::exportRequested, this,
          [this, preview](int format) { promptExport(format, preview); });
  m_preview = preview;
  preview->show();
  preview->raise();
  preview->activateWindow();
  return preview;
}

void StepEditorWindow::promptImport()
{
  if (m_docDir.isEmpty()) return;
  const QString guideDir = QFileInfo(m_docDir).absoluteFilePath();
  // Other guides are looked for beside the open one: for /guides/a the list folder is /guides, and
  // /guides/a itself is passed along as the current guide.
  const QString listDir = QFileInfo(guideDir).absolutePath();
  auto* dialog = new StepImportDialog(m_theme, listDir, guideDir, nullptr);
  QPointer<StepImportDialog> guarded = dialog;
  dialogs::presentDialog(
      this, m_theme, dialog,
      [this, guarded](int result) -> dialogs::Answer {
        // Any result other than 1, or a dialog that is already gone, imports nothing. The folder
        // and the ids are copied out here, so the returned action does not depend on the dialog.
        if (result != 1 || !guarded) return {};
        const QString source = guarded->sourceDir();
        const QStringList ids = guarded->selectedIds();
        if (source.isEmpty() || ids.isEmpty()) return {};
        return [this, source, ids] { importSteps(source, ids, -1); };
      },
      this);
}

// Creates the panel's widgets without the cover's values; syncCoverPanel() fills those in. The
// controls share one pattern: copy m_doc.cover, change one field and hand the copy to setCover(),
// which stores it, refreshes the preview and schedules a save.
QWidget* StepEditorWindow::buildCoverPanel()
{
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("coverPage"));
  const char* hint = QT_TR_NOOP("导出时放在第一页，不占步骤序号");
  QVBoxLayout* content = makeSidePanel(panel, QString(), m_theme, m_texts.translated(hint));
  m_texts.bind(panel->findChild<QLabel*>(QStringLiteral("sidePanelTitle")), QT_TR_NOOP("封面"));
  m_texts.bind(panel->findChild<QLabel*>(QStringLiteral("sidePanelHint")), hint);
  QWidget* switchRow = makeSwitchRow(QString(), false, m_theme, panel, [this](bool on) {
    steps::GuideCover cover = m_doc.cover;
    cover.enabled = on;
    setCover(cover, QImage(), false);
    syncCoverPanel();
  });
  m_texts.bind(switchRow->findChild<QLabel*>(), QT_TR_NOOP("导出时加一页封面"));
  m_coverSwitch = switchRow->findChild<ToggleSwitch*>();
  if (m_coverSwitch) m_coverSwitch->setObjectName(QStringLiteral("coverEnabledSwitch"));
  content->addWidget(switchRow);
  const auto sectionLabel = [this, panel, content](const char* source) {
    QLabel* label = makeSectionLabel(QString(), m_theme, panel);
    m_texts.bind(label, source);
    content->addWidget(label);
  };
  sectionLabel(QT_TR_NOOP("文字"));
  // Builds one captioned text field. The member pointer tells the shared handler which text of the
  // cover to change, so the three fields need no handlers of their own.
  auto field = [this, panel, content](const char* label, const char* name, const char* placeholder,
                                      QString steps::GuideCover::*member) {
    auto* box = new QWidget(panel);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* caption = new QLabel(box);
    caption->setProperty("role", "hint");
    m_texts.bind(caption, label);
    auto* edit = new QLineEdit(box);
    edit->setObjectName(QLatin1String(name));
    m_texts.bind(edit, placeholder, Retranslator::Placeholder);
    edit->setMinimumWidth(0);
    // textEdited is emitted for the user's typing and not for setText(), so filling the field from
    // the document does not count as an edit.
    connect(edit, &QLineEdit::textEdited, this, [this, member](const QString& text) {
      steps::GuideCover cover = m_doc.cover;
      cover.*member = text;
      setCover(cover, QImage(), false);
    });
    layout->addWidget(caption);
    layout->addWidget(edit);
    content->addWidget(box);
    return edit;
  };
  m_coverSubtitle = field(QT_TR_NOOP("副标题"), "coverSubtitle",
                          QT_TR_NOOP("例如：新员工入职操作手册"), &steps::GuideCover::subtitle);
  m_coverAuthor = field(QT_TR_NOOP("作者 / 部门"), "coverAuthor", QT_TR_NOOP("可选"),
                        &steps::GuideCover::author);
  m_coverDate =
      field(QT_TR_NOOP("日期"), "coverDate", QT_TR_NOOP("例如：2026-10-21（留空用创建日期）"),
            &steps::GuideCover::dateText);
  sectionLabel(QT_TR_NOOP("强调色"));
  auto* swatches = new QWidget(panel);
  auto* swatchRow = new QHBoxLayout(swatches);
  swatchRow->setContentsMargins(0, 0, 0, 0);
  swatchRow->setSpacing(8);
  for (const QString& hex : coverAccentColors()) {
    auto* swatch = new QToolButton(swatches);
    swatch->setObjectName(QStringLiteral("coverAccent_") + hex.mid(1));
    // syncCoverPanel() reads the colour back from this property to style the swatch and to find
    // the selected one.
    swatch->setProperty("hex", hex);
    swatch->setFixedSize(24, 24);
    swatch->setCursor(Qt::PointingHandCursor);
    connect(swatch, &QToolButton::clicked, this, [this, hex] {
      steps::GuideCover cover = m_doc.cover;
      cover.accent = hex;
      setCover(cover, QImage(), false);
      syncCoverPanel();
    });
    swatchRow->addWidget(swatch);
    m_swatches.append(swatch);
  }
  swatchRow->addStretch(1);
  content->addWidget(swatches);
  sectionLabel(QT_TR_NOOP("徽标"));
  auto* logoRow = new QWidget(panel);
  auto* logoLayout = new QHBoxLayout(logoRow);
  logoLayout->setContentsMargins(0, 0, 0, 0);
  logoLayout->setSpacing(8);
  m_logoPreview = new QLabel(logoRow);
  m_logoPreview->setObjectName(QStringLiteral("coverLogoPreview"));
  m_logoPreview->setFixedSize(72, 34);
  m_logoPreview->setAlignment(Qt::AlignCenter);
  auto* logoButtons = new QVBoxLayout;
  logoButtons->setContentsMargins(0, 0, 0, 0);
  logoButtons->setSpacing(4);
  auto* pick = new ActionButton(QString(), IconRef("ed_addImage"), 1, m_theme, logoRow);
  m_texts.bind(pick, QT_TR_NOOP("选择徽标…"));
  pick->setObjectName(QStringLiteral("coverPickLogo"));
  pick->setMinimumHeight(28);
  auto* remove = new ActionButton(QString(), IconRef("ed_trash"), 0, m_theme, logoRow);
  m_texts.bind(remove, QT_TR_NOOP("移除"));
  remove->setObjectName(QStringLiteral("coverClearLogo"));
  remove->setMinimumHeight(28);
  connect(pick, &QToolButton::clicked, this, [this] {
    dialogs::openFile(
        this, tr("选择徽标"), QString(), tr("图片 (*.png *.jpg *.jpeg *.webp *.bmp)"),
        [this](const QString& path) {
          if (path.isEmpty()) return;
          const QImage image(path);
          // A file that cannot be read as a picture has to stop here: setCover() takes a null
          // image with the changed flag as the order to remove the logo.
          if (image.isNull()) return;
          if (setCover(m_doc.cover, image, true)) syncCoverPanel();
        },
        this);
  });
  connect(remove, &QToolButton::clicked, this, [this] {
    setCover(m_doc.cover, QImage(), true);
    syncCoverPanel();
  });
  logoButtons->addWidget(pick);
  logoButtons->addWidget(remove);
  logoLayout->addWidget(m_logoPreview);
  logoLayout->addLayout(logoButtons, 1);
  content->addWidget(logoRow);
  content->addStretch(1);
  return panel;
}

// Stores a new cover. The logo name inside the passed cover is ignored and the current one kept,
// unless logoChanged is set: then a null image removes the logo and any other image replaces it.
// False means the logo could not be written, and m_doc.cover is left as it was, with the other
// changes not applied either. Without a guide folder the logo part is skipped.
bool StepEditorWindow::setCover(const steps::GuideCover& cover, const QImage& logo,
                                bool logoChanged)
{
  steps::GuideCover next = cover;
  next.logo = m_doc.cover.logo;
  if (logoChanged && !m_docDir.isEmpty()) {
    if (logo.isNull()) {
      // Only the guide's own logo file goes; a name read from doc.json is never deleted.
      if (!next.logo.isEmpty()) QFile::remove(QDir(m_docDir).filePath(QLatin1String(kLogoName)));
      next.logo.clear();
    } else {
      QString error;
      if (!steps::writeImage(m_docDir, QLatin1String(kLogoName), logo, &error)) {
        showToast(tr("无法保存徽标：%1").arg(error));
        return false;
      }
      next.logo = QLatin1String(kLogoName);
    }
  }
  m_doc.cover = next;
  refreshCoverPreview();
  scheduleSave();
  return true;
}

// Shows the cover as it stands, with the same title rule as the export. The typed date is used if
// it holds more than spaces; otherwise the creation date is, so a guide created on 5 March 2026
// shows 2026-03-05.
void StepEditorWindow::refreshCoverPreview()
{
  if (!m_coverPreview) return;
  const QString title = m_docTitle->text().isEmpty() ? m_doc.title : m_docTitle->text();
  const QImage logo =
      m_doc.cover.logo.isEmpty() ? QImage() : steps::loadImage(m_docDir, m_doc.cover.logo);
  QString date = m_doc.cover.dateText.trimmed();
  if (date.isEmpty() && m_doc.createdAt.isValid())
    date = m_doc.createdAt.toString(QStringLiteral("yyyy-MM-dd"));
  m_coverPreview->setContent(title, m_doc.cover, logo, date);
}

// Brings the panel's controls in line with m_doc.cover. It does nothing while there is no cover
// switch, as before the panel is built.
void StepEditorWindow::syncCoverPanel()
{
  if (!m_coverSwitch) return;
  const steps::GuideCover& cover = m_doc.cover;
  {
    // Without the blocker, setting the switch could run its handler, which stores the cover and
    // calls this method again.
    const QSignalBlocker block(m_coverSwitch);
    m_coverSwitch->setChecked(cover.enabled);
  }
  const QList<QPair<QLineEdit*, QString>> fields = {{m_coverSubtitle, cover.subtitle},
                                                    {m_coverAuthor, cover.author},
                                                    {m_coverDate, cover.dateText}};
  for (const auto& [edit, text] : fields) {
    // Setting the text moves the cursor to the end, so a field that already matches is left alone.
    if (edit->text() == text) continue;
    const QSignalBlocker block(edit);
    edit->setText(text);
  }
  // The comparison below ignores case, so a stored #007dff still marks #007DFF. A colour that is
  // not in the palette marks no swatch.
  const QString selected = cover.accent.isEmpty() ? coverAccentColors().first() : cover.accent;
  // A hairline keeps the near-black swatch visible on the dark panel.
  const QString unselected = QStringLiteral("2px solid %1").arg(rgbaCss(m_theme.cardBorder));
  for (QWidget* swatch : std::as_const(m_swatches)) {
    const QString hex = swatch->property("hex").toString();
    const bool on = hex.compare(selected, Qt::CaseInsensitive) == 0;
    swatch->setStyleSheet(
        QStringLiteral("QToolButton { background: %1; border-radius: 12px; "
                       "border: %2; }")
            .arg(hex, on ? QStringLiteral("3px solid rgba(128,128,128,150)") : unselected));
  }
  m_logoPreview->setStyleSheet(
      QStringLiteral("QLabel { background: %1; border-radius: 8px; color: %2; font-size: 10px; }")
          .arg(rgbaCss(m_theme.control), rgbaCss(m_theme.studioTextSecondary)));
  const QImage logo = cover.logo.isEmpty() ? QImage() : steps::loadImage(m_docDir, cover.logo);
  if (logo.isNull()) {
    // A QLabel shows either text or a picture, and setting one clears the other, so in both
    // branches the wanted one is set last. A logo that is named but cannot be loaded is shown as
    // no logo.
    m_logoPreview->setPixmap(QPixmap());
    m_logoPreview->setText(tr("无徽标"));
  } else {
    m_logoPreview->setText(QString());
    // Fits the logo into 68 by 30 with its proportions kept, which leaves a 2 pixel rim in the 72
    // by 34 label. A logo of 680 by 150 becomes 68 by 15.
    m_logoPreview->setPixmap(
        QPixmap::fromImage(logo.scaled(68, 30, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  }
}

void StepEditorWindow::beginCrop()
{
  const steps::StepItem* step = stepAt(m_currentIndex);
  if (!step || step->image.isEmpty() || !m_canvas->hasImage()) return;
  m_canvas->beginCrop();
}

void StepEditorWindow::confirmCrop()
{
  if (!m_cropping) return;
  // The undo snapshot must be taken before the canvas changes, which is why a crop without effect
  // has to drop it again below.
  pushUndo(QString());
  // Read before applyCrop() changes the picture. adoptCanvasImage() needs this corner to move the
  // click position into the cropped picture.
  m_cropOffset = m_canvas->cropRect().topLeft();
  if (!m_canvas->applyCrop()) {
    // Nothing changed: the snapshot just taken would undo nothing.
    if (!m_undoStack.isEmpty()) m_undoStack.removeLast();
    updateActions();
  }
}

// Makes the canvas picture the step's picture. It is written under a name from nextImageName(),
// and the step is pointed at it only once the write has succeeded, so a failure leaves the step
// with its former picture.
void StepEditorWindow::adoptCanvasImage()
{
  steps::StepItem* step = mutableStep(m_currentIndex);
  if (m_loading || !step || step->image.isEmpty() || !m_canvas->hasImage()) return;
  const QImage image = m_canvas->image();
  const QString name = nextImageName();
  QString error;
  if (!steps::writeImage(m_docDir, name, image, &error)) {
    // The picture on disk is what exports use: a crop that cannot be stored is taken back.
    showToast(tr("无法保存裁剪后的图片，已撤销裁剪：%1").arg(error));
    m_cropOffset = QPointF();
    // The flag makes this method return early if undoing the crop reports a changed picture, which
    // would otherwise try to store it again.
    m_loading = true;
    m_canvas->undo();
    m_loading = false;
    if (!m_undoStack.isEmpty()) m_undoStack.removeLast();
    updateActions();
    return;
  }
  cacheImage(name, image);
  step->image = name;
  // A negative x means the step has no click position. Otherwise it moves with the cut: a click at
  // (300, 200) with a crop starting at (120, 50) ends up at (180, 150).
  if (step->click.x() >= 0) step->click -= m_cropOffset;
  // Cleared after use, so that a later picture change that is not a crop does not shift the click
  // again.
  m_cropOffset = QPointF();
  commitCanvas();
  queueThumbnail(step->id, 0);
  scheduleSave();
  updateActions();
}

// Draws the click marker from the step's stored click position, as an ordinary annotation. Needs a
// step with a picture on the canvas and a click whose x is not negative.
void StepEditorWindow::resetClickMarker()
{
  const steps::StepItem* step = stepAt(m_currentIndex);
  if (!step || step->image.isEmpty() || step->click.x() < 0 || !m_canvas->hasImage()) return;
  // Ends an open text edit first, since the annotations are read as JSON below and then replaced
  // as a whole.
  m_canvas->commitTextEdit(false);
  const QString marker = steps::clickMarkerAnnotation(
      step->click, steps::clickMarkerScale(QSizeF(m_canvas->image().size())));
  QJsonArray shapes =
      QJsonDocument::fromJson(m_canvas->annotationEditor().toJson().toUtf8()).array();
  // The shapes already there are kept in order, and the marker goes after them.
  for (const QJsonValue& v : QJsonDocument::fromJson(marker.toUtf8()).array()) shapes.append(v);
  // While this is set, adoptCanvasImage() ignores the canvas, so rebuilding it is not taken for a
  // new picture. It is cleared before commitCanvas(), which has to record the result.
  m_loading = true;
  AnnotationEditor& model = m_canvas->annotationEditor();
  // The model's sequence counters are passed back in unchanged, so adding the marker does not
  // alter the numbering.
  model.restore(QString::fromUtf8(QJsonDocument(shapes).toJson(QJsonDocument::Compact)),
                model.sequenceCountersJson(), {}, 0);
  m_canvas->reloadDocument();
  m_loading = false;
  commitCanvas();
  queueThumbnail(step->id, 0);
  scheduleSave();
  updateEditUndoButtons();
}

}  // namespace dravik::ui

// The viewer page's content: facts, tags, note, recognised text, the picture loaded off the GUI
// thread with stale results dropped, stepping, and the record's share links.

#include "cloud/errortexts.h"
#include "history/capturehistory.h"
#include "history/window/historyfiles.h"
#include "history/window/historymodel.h"
#include "history/historymutex.h"
#include "history/window/historytexts.h"
#include "history/window/historywidgets.h"
#include "history/window/historywindow.h"
#include "history/window/mediapreview.h"
#include "history/window/zoomview.h"
#include "ocr/ocrengine.h"
#include "ocr/ocrservice.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/clipboard.h"
#include "ui/kit/flowlayout.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QVBoxLayout>

namespace dravik::ui {

namespace {

// Both paths get native separators before the comparison; otherwise the prefix would not match on
// a platform that uses backslashes. With the home folder "/home/me", "/home/me/Pictures/a.png"
// becomes "~/Pictures/a.png".
QString homeShortened(const QString& path)
{
  const QString shown = QDir::toNativeSeparators(path);
  const QString home = QDir::toNativeSeparators(QDir::homePath());
  if (!home.isEmpty() && shown.startsWith(home)) return QStringLiteral("~") + shown.mid(home.size());
  return shown;
}

// A recognition that never looked at the picture (the models are missing or failed to load)
// says nothing about the record: it is tried again once the engine works.
bool recognitionRan(const ocr::OcrResult& result)
{
  // A result that is not ok still counts as a run when some time was spent or something was
  // detected. runViewerOcr relies on this to tell a failure worth storing from one that must leave
  // the record untouched.
  return result.ok || result.detMs > 0 || result.recMs > 0 || result.detCount > 0;
}

}  // namespace

// Adds one key and value line to the card. The key label is also appended to keys, which must not
// be null, because the common key width can be set only once the caller has added its rows. An
// empty onClick gives a plain, unclickable value.
void HistoryWindow::addInfoRow(const QString& key, const QString& value, Qt::TextElideMode mode,
                               std::function<void()> onClick, QList<QWidget*>* keys)
{
  auto* row = new QWidget(infoCard);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(10);
  auto* keyLabel = new ElidedLabel(row);
  keyLabel->setText(key);
  keyLabel->setColor(theme.studioTextSecondary);
  keyLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  keys->append(keyLabel);
  layout->addWidget(keyLabel, 0);
  auto* valueLabel = new ElidedLabel(row);
  valueLabel->setObjectName(QStringLiteral("historyInfoValue"));
  valueLabel->setText(value);
  valueLabel->setToolTip(value);
  valueLabel->setElideMode(mode);
  // The colour has to be chosen before the handler is moved into the label, as onClick must not be
  // tested after that.
  valueLabel->setColor(onClick ? theme.accent : theme.studioText);
  if (onClick) {
    valueLabel->setClickable(true);
    valueLabel->onClick = std::move(onClick);
  }
  layout->addWidget(valueLabel, 1);
  infoCardLayout->addWidget(row);
  row->show();
}

// Fills the page from the current record, top to bottom, and starts the picture loading last. It
// does nothing while no record is open, and closes the viewer when the open record can no longer
// be found.
void HistoryWindow::updateViewer()
{
  if (viewerId == 0) return;
  const HistoryRecord r = currentRecord();
  if (r.id == 0) {
    closeViewer();
    return;
  }
  // Marks that the fields are being set by code and not by the user. Both early returns lie above
  // this line, so the flag cannot stay raised after them.
  fillingViewer = true;
  const int row = model->indexOf(viewerId);
  const int count = model->recordCount();
  // With 3 records, row 0 disables the way back and row 2 the way forward. A record the model does
  // not list has row -1: both buttons are off and the counter reads "0 / 3".
  prevBtn->setEnabled(row >= 1);
  nextBtn->setEnabled(row >= 0 && row < count - 1);
  counterLabel->setText(QStringLiteral("%1 / %2").arg(row + 1).arg(count));

  if (r.isMedia())
    titleLabel->setText(r.sourceTitle.isEmpty() ? historyKindText(r) : r.sourceTitle);
  else
    titleLabel->setText(r.sourceApp.isEmpty() ? tr("截图") : r.sourceApp);
  titleLabel->setColor(theme.studioText);
  subtitleLabel->setText(r.activityTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
  subtitleLabel->setColor(theme.studioTextSecondary);
  const QPixmap icon = model->appIcon(r.sourceApp);
  appIconLabel->setVisible(!icon.isNull());
  if (!icon.isNull()) {
    appIconLabel->setPixmap(icon);
    appIconLabel->setToolTip(r.sourceApp);
  }

  clearLayoutItems(infoCardLayout);
  QList<QWidget*> keys;
  if (r.isMedia()) addInfoRow(tr("类型"), historyKindText(r), Qt::ElideRight, {}, &keys);
  if (r.kind == QLatin1String("steps"))
    addInfoRow(tr("步骤"), tr("%n 步", nullptr, int(r.stepCount)), Qt::ElideRight, {}, &keys);
  if (r.isMedia() && r.durationMs > 0)
    addInfoRow(tr("时长"), historyDurationText(r.durationMs), Qt::ElideRight, {}, &keys);
  // The window title gets its own row only when it says more than the application name already
  // used as the page title.
  if (r.isImage() && !r.sourceTitle.isEmpty() && r.sourceTitle != r.sourceApp)
    addInfoRow(tr("窗口"), r.sourceTitle, Qt::ElideRight, {}, &keys);
  if (r.outSize.isValid() && !r.outSize.isEmpty())
    addInfoRow(tr("尺寸"), QStringLiteral("%1 × %2").arg(r.outSize.width()).arg(r.outSize.height()),
               Qt::ElideRight, {}, &keys);
  // An upload error is shown unless a later upload has succeeded it. An error at 100 is hidden by
  // an upload created at 200, but shown when the newest one is from 100 or there is none.
  qint64 newestUpload = 0;
  for (const HistoryUpload& u : r.uploads) newestUpload = std::max(newestUpload, u.createdAt);
  if (!r.uploadError.isEmpty() && r.uploadErrorAt >= newestUpload) {
    auto* rowWidget = new QWidget(infoCard);
    rowWidget->setObjectName(QStringLiteral("historyInfoProblem"));
    auto* layout = new QHBoxLayout(rowWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* keyLabel = new ElidedLabel(rowWidget);
    keyLabel->setText(tr("失败"));
    keyLabel->setColor(theme.studioTextSecondary);
    keyLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    keys << keyLabel;
    layout->addWidget(keyLabel, 0, Qt::AlignTop);
    auto* value = new QLabel(cloud::shareErrorShortText(r.uploadError), rowWidget);
    value->setObjectName(QStringLiteral("historyInfoValue"));
    value->setToolTip(cloud::shareErrorText(r.uploadError, 0));
    value->setWordWrap(true);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The label's width hint is ignored, so a long error wraps inside the card instead of making
    // it wider.
    value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    value->setStyleSheet(
        QStringLiteral("QLabel { color: #FF453A; font-size: 12px; background: transparent; }"));
    layout->addWidget(value, 1);
    infoCardLayout->addWidget(rowWidget);
  }
  // Media records point at their own file. An image prefers the copy the user saved, but only
  // while it still exists, and falls back to the picture kept in the history folder.
  QString path;
  if (r.isMedia())
    path = r.mediaPath;
  else if (!r.savedPath.isEmpty() && QFileInfo::exists(r.savedPath))
    path = r.savedPath;
  else
    path = CaptureHistory(root).imagePath(r);
  // The handler of the location row carries no path of its own, so the member has to hold the one
  // for the record being shown.
  viewerFilePath = path;
  addInfoRow(
      tr("位置"), homeShortened(path), Qt::ElideMiddle, [this] { revealViewerFile(); }, &keys);
  // Lines up the values: the widest key decides, with 46 as the minimum. Keys 40 and 60 pixels
  // wide are both set to 62. The cast needs each widget in keys to be a QLabel.
  int keyWidth = 46;
  for (QWidget* key : keys)
    keyWidth = std::max(keyWidth, key->fontMetrics().horizontalAdvance(
                                      static_cast<QLabel*>(key)->text()) + 2);
  for (QWidget* key : keys) key->setFixedWidth(keyWidth);
  infoCardLayout->activate();

  refreshUploads(r);
  urlLabel->setVisible(!r.sourceUrl.isEmpty());
  if (!r.sourceUrl.isEmpty()) {
    urlLabel->setText(r.sourceUrl);
    urlLabel->setToolTip(r.sourceUrl);
    urlLabel->setColor(theme.accent);
  }
  noteEdit->setText(r.note);

  const bool ocrShown = r.isImage() && ocr::OcrEngine::isAvailable();
  ocrBox->setVisible(ocrShown);
  // Without the text box the spacer takes the leftover height and keeps the content at the top;
  // with it the spacer shrinks to nothing and leaves the room to the box.
  infoSpacer->changeSize(0, 0, QSizePolicy::Minimum,
                         ocrShown ? QSizePolicy::Fixed : QSizePolicy::Expanding);
  // A changed spacer size has no effect until the layout is invalidated.
  infoPanel->layout()->invalidate();
  if (ocrShown) updateOcrHint(r);

  shareBtn->setToolTip(tr("上传到云并复制链接（内容没变就直接复制已有链接）"));
  favoriteBtn->setToolTip(r.favorite ? tr("取消收藏") : tr("收藏"));
  favoriteBtn->setIcon(IconRef(r.favorite ? "ed_starFill" : "ed_star"));
  rebuildTagChips(r);
  updateViewerActions(r);
  fillingViewer = false;
  loadViewerMedia();
}

// Shows the stored recognition state of the record; it does not start a recognition. A finished
// one that found no text shows no hint at all, and any state other than done or failed empties the
// text field.
void HistoryWindow::updateOcrHint(const HistoryRecord& r)
{
  if (!ocrHint) return;
  QString hint;
  if (r.ocrState == QLatin1String("done")) {
    ocrText->setPlainText(r.ocrText);
    if (!r.ocrText.isEmpty()) hint = tr("%n 个字符", nullptr, int(r.ocrText.size()));
  } else if (r.ocrState == QLatin1String("failed")) {
    ocrText->clear();
    hint = tr("识别失败");
  } else {
    ocrText->clear();
    // Said only while a recognition of this record really runs, here or in the shell.
    if (ocrRequestedId == r.id || indexingId == r.id) hint = tr("正在识别…");
  }
  ocrHint->setText(hint);
  ocrHint->setVisible(!hint.isEmpty());
  ocrText->placeBadge();
}

void HistoryWindow::rebuildTagChips(const HistoryRecord& record)
{
  // The input field is handed over as the widget to keep, then added again behind the new chips,
  // so it survives the rebuild and stays last in the flow.
  clearLayoutItems(tagFlow, tagInput);
  QWidget* host = tagFlow->parentWidget();
  for (const QString& tag : record.tags) {
    auto* chip = new TagChip(tag, theme, host);
    connect(chip, &QAbstractButton::clicked, this, [this, tag] { removeTag({viewerId}, tag); });
    tagFlow->addWidget(chip);
    chip->show();
  }
  tagFlow->addWidget(tagInput);
  tagInput->show();
  tagFlow->invalidate();
  tagFlow->activate();
  host->updateGeometry();
}

// Chooses the actions by kind. Images get zoom, pin and copy, which the others lack; a GIF has no
// edit button; a step guide keeps just share and edit, as the single-file actions are hidden for
// it. The system share button also depends on systemShareVisible.
void HistoryWindow::updateViewerActions(const HistoryRecord& record)
{
  const bool image = record.isImage();
  const bool steps = record.kind == QLatin1String("steps");
  const bool gif = record.kind == QLatin1String("gif");
  zoomBtn->setVisible(image);
  pinBtn->setVisible(image);
  copyBtn->setVisible(image);
  shareBtn->setVisible(true);
  dragPill->setVisible(!steps);
  systemShareBtn->setVisible(systemShareVisible && !steps);
  saveBtn->setVisible(!steps);
  saveBtn->setToolTip(image ? tr("另存为…") : tr("下载（另存为…）"));
  editBtn->setVisible(!gif);
  editBtn->setToolTip(record.kind == QLatin1String("video") ? tr("在视频编辑页中打开")
                      : steps                               ? tr("在指南编辑页中打开")
                                                            : tr("编辑"));
}

// Shows the record in one of two widgets. Media go to the media preview; an image shows its
// thumbnail first and is replaced when a pool thread has rendered it in full.
void HistoryWindow::loadViewerMedia()
{
  const HistoryRecord r = currentRecord();
  if (r.id == 0) return;
  const CaptureHistory history(root);
  if (r.isMedia()) {
    // Raised for media too, so that a picture still being rendered for the previous record is
    // dropped when it arrives.
    ++viewerGeneration;
    preview->hide();
    media->show();
    // A refresh of the same record, after a tag change for example, leaves a loaded player alone
    // instead of starting it over.
    if (mediaRecordId == r.id && media->isLoaded()) return;
    mediaRecordId = r.id;
    const QImage poster = history.loadThumbnail(r);
    if (r.kind == QLatin1String("video"))
      media->showVideo(r.mediaPath, poster, r.outSize);
    else if (r.kind == QLatin1String("gif"))
      media->showGif(r.mediaPath, poster);
    else
      media->showSteps(r.mediaPath);
    return;
  }
  // Stops any playback and lets go of the media file before a still picture takes its place.
  media->clear();
  media->hide();
  preview->show();
  const qint64 gen = ++viewerGeneration;
  // When this record's picture is already in hand it stays on screen while the render is repeated,
  // so the view does not fall back to the thumbnail.
  const bool cached = mediaRecordId == r.id && !viewerImage.isNull();
  preview->setReferenceSize(r.outSize);
  if (!cached) {
    const QImage thumb = history.loadThumbnail(r);
    // Until the render is back, viewerImage holds only the thumbnail.
    viewerImage = thumb;
    preview->setPlaceholderText(tr("图像缺失"));
    if (!thumb.isNull())
      preview->setImage(thumb, false);
    else
      preview->clear();
    mediaRecordId = r.id;
  }
  QPointer<HistoryWindow> self(this);
  const QString folder = root;
  // The worker never looks at the window: it may be closed meanwhile, and only the GUI thread
  // may ask the guard whether it still is.
  QThreadPool::globalInstance()->start([self, folder, r, gen] {
    // The thread builds its own CaptureHistory from a copied folder path and works on a copied
    // record, so it shares neither with the window.
    const QImage image = renderHistoryRecord(CaptureHistory(folder), r);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, image, r, gen] {
          // Drops late results: a render started with number 5 is ignored once stepping on has
          // raised the counter to 6.
          if (!self || self->viewerGeneration != gen) return;
          if (image.isNull()) {
            self->showUnreadable(r);
            return;
          }
          // A picture that can be read again, for instance after its file was restored, lifts the
          // mark that refuseUnreadable checks.
          if (self->unreadableId == r.id) self->unreadableId = 0;
          self->viewerImage = image;
          self->preview->setReferenceSize(image.size());
          self->preview->setImage(image, true);
          // Recognition starts once per need: the record has no stored state, the engine works, no
          // request for it is pending and none was given up earlier. It waits for the full picture
          // because runViewerOcr reads viewerImage, which held the thumbnail until now.
          if (r.ocrState.isEmpty() && ocr::OcrEngine::isAvailable() &&
              self->ocrRequestedId != r.id && !self->ocrSkippedIds.contains(r.id)) {
            // Set before the call, since updateOcrHint compares this id to decide whether to say
            // that recognition is running.
            self->ocrRequestedId = r.id;
            self->runViewerOcr(r);
          }
        },
        Qt::QueuedConnection);
  });
}

// The thumbnail would pass for the capture while every action on it fails: the preview says
// what is wrong instead.
void HistoryWindow::showUnreadable(const HistoryRecord& record)
{
  if (!record.isImage() || record.imageFile.isEmpty()) return;
  unreadableId = record.id;
  // An empty image also makes the next loadViewerMedia treat the record as not cached and begin
  // again from the thumbnail.
  viewerImage = QImage();
  preview->setPlaceholderText(tr("无法读取这张截图的图像文件，它可能已损坏。"));
  preview->clear();
}

bool HistoryWindow::refuseUnreadable(const HistoryRecord& record)
{
  // The zero test is needed because unreadableId is 0 when nothing is marked, and an empty record
  // would match it. A true result means the user has been told and the caller should stop.
  if (record.id == 0 || record.id != unreadableId) return false;
  dialogs::message(this, theme, dialogs::Icon::Warning, tr("无法读取图像"),
                   tr("无法读取这张截图的图像文件，它可能已损坏：%1\n"
                      "请从备份恢复这个文件，或删除这条记录。")
                       .arg(QDir::toNativeSeparators(CaptureHistory(root).imagePath(record))),
                   {}, this);
  return true;
}

void HistoryWindow::stepViewer(int delta)
{
  const int row = model->indexOf(viewerId);
  // Stepping does not wrap: from row 2 of 3, a delta of 1 gives 3 and is ignored. If the open
  // record is no longer listed, any step leads to the first one.
  const int target = row < 0 ? 0 : row + delta;
  if (target >= 0 && target < model->recordCount()) openViewer(model->record(target).id);
}

// Expects viewerImage to hold this record's full picture and ocrRequestedId to be set. The answer
// may come after the user has moved on, so the callback works with the id and not with what is on
// screen.
void HistoryWindow::runViewerOcr(const HistoryRecord& record)
{
  const qint64 id = record.id;
  updateOcrHint(record);
  // The picture shown next replaces one still waiting: nobody looks at that one any more, and
  // the background indexing reads it later.
  ocr::OcrService::Options options;
  options.replaces = QStringLiteral("viewer");
  ocr::OcrService::instance().recognize(
      viewerImage, this,
      [this, id](const ocr::OcrResult& res) {
        // Cleared only if it still names this record; a request made later for another one must
        // keep its mark.
        if (ocrRequestedId == id) ocrRequestedId = 0;
        if (!recognitionRan(res)) {
          // Nothing was recognised, so nothing is stored; this window does not ask again.
          ocrSkippedIds.insert(id);
          if (viewerId == id) updateOcrHint(currentRecord());
          return;
        }
        // A run that failed is stored as well, with empty text. The state is then no longer empty,
        // and that keeps loadViewerMedia from asking again.
        const QString text = res.ok ? res.fullText() : QString();
        const QString state = res.ok ? QStringLiteral("done") : QStringLiteral("failed");
        {
          // The inner block releases the lock before reload() runs; only the change to the stored
          // record is made under it.
          QMutexLocker lock(&historyMutex());
          CaptureHistory(root).update(id, [text, state](HistoryRecord& r) {
            r.ocrText = text;
            r.ocrState = state;
          });
        }
        reload();
      },
      options);
}

}  // namespace dravik::ui

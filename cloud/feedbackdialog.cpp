/*
 * Lets the user write feedback, attach screenshots and send both through the feedback service,
 * with environment data and a recent log as optional extras. Pictures from disk or the clipboard
 * become size-limited attachments collected in m_images, and the thumbnail row is rebuilt from
 * that list after each change. Sending validates the fields, locks the form and hands over a
 * draft; the reply either unlocks the form with its contents kept for another try, or turns the
 * send button into one that closes the dialog. The callbacks for file choice and reply hold a
 * QPointer, so they do nothing once the dialog is gone.
 */
#include "cloud/feedbackdialog.h"

#include "cloud/errortexts.h"
#include "core/imageload.h"
#include "ui/dialogs/dialogs.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace dravik::ui {

// Creates the controls the other methods rely on. rebuildThumbs() reads m_sendButton, which is
// made near the end, so it must not be called earlier in here. The summary is only displayed;
// clientInfo is what gets sent. The service may be null, which submit() reports to the user.
FeedbackDialog::FeedbackDialog(feedback::IFeedbackService* service, const QJsonObject& clientInfo,
                               const QString& summary, LogReader logReader, const QString& email,
                               QWidget* parent)
    : QDialog(parent), m_service(service), m_clientInfo(clientInfo),
      m_logReader(std::move(logReader))
{
  setObjectName(QStringLiteral("feedbackDialog"));
  setWindowTitle(tr("发送反馈"));
  setMinimumWidth(480);
  setStyleSheet(QStringLiteral(
      "QLineEdit, QPlainTextEdit { border: 1px solid palette(mid); border-radius: 7px; "
      "padding: 6px 8px; background: palette(base); }QLineEdit:focus, QPlainTextEdit:focus { "
      "border: 1px solid #007DFF; }"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 22, 24, 20);
  layout->setSpacing(10);

  auto* title = new QLabel(tr("发送反馈"), this);
  QFont titleFont = title->font();
  titleFont.setPixelSize(17);
  titleFont.setBold(true);
  title->setFont(titleFont);
  layout->addWidget(title);
  auto* intro =
      new QLabel(tr("告诉我们哪里不对，或者你想要什么。留下邮箱的话，我们会直接回复你。"), this);
  intro->setWordWrap(true);
  layout->addWidget(intro);

  m_categoryBox = new QComboBox(this);
  m_categoryBox->setObjectName(QStringLiteral("feedbackCategory"));
  // The second argument is the item data that submit() puts in the draft, so the category sent
  // does not change with the interface language.
  m_categoryBox->addItem(tr("出了问题"), QStringLiteral("bug"));
  m_categoryBox->addItem(tr("功能建议"), QStringLiteral("idea"));
  m_categoryBox->addItem(tr("其它咨询"), QStringLiteral("question"));
  layout->addWidget(m_categoryBox);

  m_messageEdit = new QPlainTextEdit(this);
  m_messageEdit->setObjectName(QStringLiteral("feedbackMessage"));
  m_messageEdit->setPlaceholderText(tr("发生了什么？你期望的是什么？复现步骤越具体越好。"));
  m_messageEdit->setMinimumHeight(130);
  layout->addWidget(m_messageEdit);

  m_emailEdit = new QLineEdit(email, this);
  m_emailEdit->setObjectName(QStringLiteral("feedbackEmail"));
  m_emailEdit->setPlaceholderText(tr("联系邮箱（可选，用于回复你）"));
  layout->addWidget(m_emailEdit);

  auto* imageRow = new QHBoxLayout;
  m_addImageButton = new QPushButton(tr("添加截图…"), this);
  m_addImageButton->setObjectName(QStringLiteral("feedbackAddImage"));
  m_pasteButton = new QPushButton(tr("粘贴剪贴板里的图"), this);
  m_pasteButton->setObjectName(QStringLiteral("feedbackPasteImage"));
  imageRow->addWidget(m_addImageButton);
  imageRow->addWidget(m_pasteButton);
  imageRow->addStretch(1);
  layout->addLayout(imageRow);

  m_thumbsRow = new QWidget(this);
  m_thumbsRow->setObjectName(QStringLiteral("feedbackThumbs"));
  m_thumbsLayout = new QHBoxLayout(m_thumbsRow);
  m_thumbsLayout->setContentsMargins(0, 0, 0, 0);
  m_thumbsLayout->setSpacing(8);
  // Stays hidden until rebuildThumbs() finds at least one image.
  m_thumbsRow->hide();
  layout->addWidget(m_thumbsRow);

  m_diagBox = new QCheckBox(tr("附带环境信息"), this);
  m_diagBox->setObjectName(QStringLiteral("feedbackDiag"));
  m_diagBox->setChecked(true);
  layout->addWidget(m_diagBox);
  auto* diagText = new QLabel(summary, this);
  diagText->setObjectName(QStringLiteral("feedbackDiagText"));
  // Plain text keeps characters such as "<" in the summary from being read as markup.
  diagText->setTextFormat(Qt::PlainText);
  diagText->setWordWrap(true);
  diagText->setStyleSheet(QStringLiteral("color: gray; font-size: 12px; margin-left: 22px;"));
  layout->addWidget(diagText);

  // Unlike the environment box above, this one starts unchecked, so a log is sent only if the user
  // asks for it.
  m_logBox = new QCheckBox(tr("附带最近的运行日志（最多 500 KB）"), this);
  m_logBox->setObjectName(QStringLiteral("feedbackLog"));
  // Asked for as much as a send takes: the reader drops a tail's partial first line, so a
  // one-byte probe would come back empty for every log that ends a line.
  m_logBox->setVisible(m_logReader && !m_logReader(kMaxLogBytes).isEmpty());
  layout->addWidget(m_logBox);

  m_statusLabel = new QLabel(this);
  m_statusLabel->setObjectName(QStringLiteral("feedbackStatus"));
  // The reference and error words come from the service: never read as markup.
  m_statusLabel->setTextFormat(Qt::PlainText);
  m_statusLabel->setWordWrap(true);
  m_statusLabel->hide();
  layout->addWidget(m_statusLabel);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  m_cancelButton = new QPushButton(tr("取消"), this);
  m_cancelButton->setObjectName(QStringLiteral("feedbackCancel"));
  m_sendButton = new QPushButton(tr("发送"), this);
  m_sendButton->setObjectName(QStringLiteral("feedbackSend"));
  // Return pressed in the single-line email field triggers this button; in the message field it
  // inserts a new line.
  m_sendButton->setDefault(true);
  buttons->addWidget(m_cancelButton);
  buttons->addWidget(m_sendButton);
  layout->addLayout(buttons);

  connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // One button has two roles: it sends until onResult() sets m_done after a success, then it
  // closes the dialog as accepted.
  connect(m_sendButton, &QPushButton::clicked, this, [this] {
    if (m_done)
      accept();
    else
      submit();
  });
  connect(m_addImageButton, &QPushButton::clicked, this, &FeedbackDialog::addFiles);
  connect(m_pasteButton, &QPushButton::clicked, this, &FeedbackDialog::pasteImage);
  // The summary is shown only while the box is checked, so the visible text matches whether
  // environment data will go along.
  connect(m_diagBox, &QCheckBox::toggled, diagText, &QWidget::setVisible);
  m_messageEdit->setFocus();
}

bool FeedbackDialog::isValidEmail(const QString& email)
{
  static const QRegularExpression pattern(QStringLiteral(R"(^[^\s@]+@[^\s@]+\.[^\s@]{2,}$)"));
  return pattern.match(email).hasMatch();
}

bool FeedbackDialog::looksLikeImage(const QByteArray& bytes)
{
  // Recognizes PNG, JPEG and WebP by their leading bytes, whatever the file extension says. RIFF
  // is a container for other formats too, so the format name at bytes 8 to 11 must also match.
  return bytes.startsWith("\x89PNG") || bytes.startsWith("\xFF\xD8\xFF") ||
         (bytes.size() >= 13 && bytes.mid(0, 4) == "RIFF" && bytes.mid(8, 4) == "WEBP");
}

// Tries up to 15 encodings, giving up quality before size: three qualities at each side limit,
// then the next smaller limit. The first result within the limit wins, and an empty array means
// none fitted. A 4000x3000 image starts at 2400x1800; an image already within the side limit is
// never enlarged.
QByteArray FeedbackDialog::encodeJpegUnder(const QImage& image, qint64 limit)
{
  for (int side : {2400, 2000, 1600, 1200, 800}) {
    QImage scaled = std::max(image.width(), image.height()) > side
                        ? image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                        : image;
    // JPEG has no alpha channel, so transparent areas are flattened onto white instead of being
    // left to the encoder.
    if (scaled.hasAlphaChannel()) {
      QImage canvas(scaled.size(), QImage::Format_RGB32);
      canvas.fill(Qt::white);
      QPainter painter(&canvas);
      painter.drawImage(0, 0, scaled);
      painter.end();
      scaled = canvas;
    }
    for (int quality : {88, 74, 60}) {
      // A new array and buffer for each quality, so that the size tested is that of this attempt
      // alone.
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      if (scaled.save(&buffer, "JPEG", quality) && bytes.size() <= limit) return bytes;
    }
  }
  return {};
}

// Prefers lossless PNG and turns to JPEG only when the PNG fails or exceeds kMaxImageBytes.
// Failure is signalled by empty data, for a null image or when no JPEG fits, and addImage()
// refuses such an attachment.
feedback::Attachment FeedbackDialog::attachmentFromImage(const QImage& image, const QString& name)
{
  feedback::Attachment attachment;
  if (image.isNull()) return attachment;
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (image.save(&buffer, "PNG") && png.size() <= kMaxImageBytes) {
    attachment.data = png;
    // "shot.PNG" is kept as it is, while "clipboard" becomes "clipboard.png".
    attachment.name = name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
                          ? name
                          : name + QStringLiteral(".png");
    return attachment;
  }
  // The extension has to match the new format: "photo.png" becomes "photo.jpg".
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  attachment.name = (dot >= 0 ? name.left(dot) : name) + QStringLiteral(".jpg");
  attachment.data = encodeJpegUnder(image, kMaxImageBytes);
  return attachment;
}

feedback::Attachment FeedbackDialog::attachmentFromFile(const QString& path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  const QFileInfo info(path);
  // A file in a recognized format and within the limit is passed on byte for byte, which avoids a
  // second lossy encoding. Anything else, such as a BMP or an oversized JPEG, is decoded and
  // encoded anew below.
  if (looksLikeImage(bytes) && bytes.size() <= kMaxImageBytes) {
    feedback::Attachment attachment;
    attachment.data = bytes;
    attachment.name = info.fileName();
    return attachment;
  }
  const QImage image = QImage::fromData(bytes);
  if (image.isNull()) return {};
  // The base name drops the old extension, so "shot.bmp" ends up as "shot.png" and not
  // "shot.bmp.png".
  return attachmentFromImage(image, info.completeBaseName());
}

// Both ways of adding a picture pass through here, which keeps m_images free of empty or oversized
// entries and at no more than kMaxImages. A false result leaves the list and the thumbnails
// untouched.
bool FeedbackDialog::addImage(const feedback::Attachment& attachment)
{
  if (attachment.data.isEmpty() || attachment.data.size() > kMaxImageBytes ||
      m_images.size() >= kMaxImages)
    return false;
  m_images.append(attachment);
  rebuildThumbs();
  return true;
}

void FeedbackDialog::rebuildThumbs()
{
  // takeAt() hands over the layout item but not its widget, so each is disposed of separately. The
  // trailing stretch has no widget and only its item is deleted.
  while (QLayoutItem* item = m_thumbsLayout->takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      // Deletion is deferred because this may run inside the click handler of a remove button in
      // this very row; deleting it at once would destroy the sender during its own signal. Hiding
      // makes it vanish right away.
      widget->hide();
      widget->deleteLater();
    }
    delete item;
  }
  for (int i = 0; i < m_images.size(); ++i) {
    auto* thumb = new QWidget(m_thumbsRow);
    thumb->setObjectName(QStringLiteral("feedbackThumb"));
    auto* column = new QVBoxLayout(thumb);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* preview = new QLabel(thumb);
    const QImage image = QImage::fromData(m_images[i].data);
    preview->setPixmap(QPixmap::fromImage(
        image.scaled(96, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    preview->setToolTip(m_images[i].name);
    column->addWidget(preview);
    auto* remove = new QToolButton(thumb);
    remove->setObjectName(QStringLiteral("feedbackRemoveImage"));
    remove->setText(tr("移除"));
    remove->setAutoRaise(true);
    // The captured index holds because each change to the list rebuilds the buttons: after
    // removing image 0 of three, the former images 1 and 2 get new buttons with 0 and 1. The
    // bounds check covers a click from a button that is already outdated.
    connect(remove, &QToolButton::clicked, this, [this, i] {
      if (i < m_images.size()) {
        m_images.removeAt(i);
        rebuildThumbs();
      }
    });
    column->addWidget(remove);
    m_thumbsLayout->addWidget(thumb);
    thumb->show();
  }
  m_thumbsLayout->addStretch(1);
  m_thumbsRow->setVisible(!m_images.isEmpty());
  // The send button doubles as the busy flag, so removing a thumbnail during a send does not
  // enable adding again.
  m_addImageButton->setEnabled(m_images.size() < kMaxImages && m_sendButton->isEnabled());
}

void FeedbackDialog::showStatus(const QString& text, const char* color)
{
  // A null color leaves the label's current style sheet alone; the messages about adding pictures
  // use that.
  if (color) m_statusLabel->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(color)));
  m_statusLabel->setText(text);
  m_statusLabel->show();
}

void FeedbackDialog::addFiles()
{
  QPointer<FeedbackDialog> self(this);
  dialogs::openFiles(
      this, tr("选择截图"), QString(), tr("图片 (*.png *.jpg *.jpeg *.webp *.bmp *.gif)"),
      [self](const QList<QString>& paths) {
        // The chooser answers through a callback, possibly after this dialog has been destroyed,
        // hence the guarded pointer instead of a captured this.
        if (!self) return;
        for (const QString& path : paths) {
          if (self->addImage(attachmentFromFile(path))) continue;
          // addImage() does not say why it refused. If there is still room, the cause must be the
          // picture itself; otherwise the count limit is named. The loop goes on either way, and a
          // later message replaces an earlier one.
          if (self->m_images.size() < kMaxImages)
            self->showStatus(tr("这张图读不出来：%1").arg(QFileInfo(path).fileName()), nullptr);
          else
            self->showStatus(tr("最多添加 %n 张截图。", nullptr, int(kMaxImages)), nullptr);
        }
      },
      this);
}

void FeedbackDialog::pasteImage()
{
  const ImageLoad load = readMimeImage(QGuiApplication::clipboard()->mimeData());
  if (!load.ok()) {
    // The loader's own explanation is preferred; the general sentence serves when it gives none.
    showStatus(load.error.isEmpty() ? tr("剪贴板里没有图片。") : load.error, nullptr);
    return;
  }
  addImage(attachmentFromImage(load.image, QStringLiteral("clipboard")));
}

// Locks or unlocks the form around a send. The cancel button stays usable, so the dialog can be
// closed while the reply is pending.
void FeedbackDialog::setBusy(bool busy)
{
  m_sendButton->setEnabled(!busy);
  m_sendButton->setText(busy ? tr("发送中…") : tr("发送"));
  // Read-only rather than disabled, so the text can still be selected and scrolled during the
  // send.
  m_messageEdit->setReadOnly(busy);
  m_emailEdit->setEnabled(!busy);
  m_categoryBox->setEnabled(!busy);
  m_pasteButton->setEnabled(!busy);
  // Unlocking must still respect the image limit, so a full list keeps this button disabled.
  m_addImageButton->setEnabled(!busy && m_images.size() < kMaxImages);
}

void FeedbackDialog::submit()
{
  const QString message = m_messageEdit->toPlainText().trimmed();
  const QString email = m_emailEdit->text().trimmed();
  // The length is taken after trimming, so "  ok  " counts as 2 and is refused. The checks run in
  // order and stop at the first failure, with the focus moved to the field concerned.
  if (message.size() < 3) {
    showStatus(tr("请多写几个字，让我们知道发生了什么。"), "#D92D20");
    m_messageEdit->setFocus();
    return;
  }
  if (!email.isEmpty() && !isValidEmail(email)) {
    showStatus(tr("邮箱格式不对（可以留空）。"), "#D92D20");
    m_emailEdit->setFocus();
    return;
  }
  if (!m_service) {
    showStatus(tr("反馈服务暂时不可用。"), "#D92D20");
    return;
  }
  feedback::Draft draft;
  draft.category = m_categoryBox->currentData().toString();
  draft.message = message;
  draft.email = email;
  // With the box unchecked an empty object is sent in place of the client information.
  draft.diag = m_diagBox->isChecked() ? m_clientInfo : QJsonObject();
  // The draft gets a copy, so the pictures are still in the form if the send fails.
  draft.attachments = m_images;
  // The box is hidden when the reader had nothing at construction, and then no log is read.
  // Otherwise the log is read afresh here, so it includes what was written since the dialog
  // opened. It does not count toward kMaxImages.
  if (m_logBox->isVisible() && m_logBox->isChecked() && m_logReader) {
    const QByteArray log = m_logReader(kMaxLogBytes);
    if (!log.isEmpty())
      draft.attachments.append({feedback::Attachment::Log, QStringLiteral("dravik.log"), log});
  }
  m_statusLabel->hide();
  // The form is locked before the service is called: if the reply came back within the call,
  // locking afterwards would undo the unlock in onResult().
  setBusy(true);
  QPointer<FeedbackDialog> self(this);
  m_service->submit(draft, [self](const feedback::Result& result) {
    if (self) self->onResult(result);
  });
}

void FeedbackDialog::onResult(const feedback::Result& result)
{
  // Must come first, because it resets the button text and makes the message editable; the success
  // branch then overrides both.
  setBusy(false);
  if (result.ok) {
    m_done = true;
    QString text = tr("已收到，谢谢！反馈编号 %1。").arg(result.ref);
    // Failed attachments do not make the send a failure: the message itself arrived, so the form
    // is still finished and only the count is added.
    if (result.failedUploads > 0)
      text += tr("\n有 %n 个附件没传上去，文字内容已完整收到。", nullptr, result.failedUploads);
    showStatus(text, "#0B7A4B");
    m_sendButton->setText(tr("完成"));
    m_cancelButton->hide();
    m_messageEdit->setReadOnly(true);
    return;
  }
  // On failure the fields and pictures stay as they are and m_done stays false, so the send button
  // submits again. Words without a sentence of their own are quoted, together with the support
  // address if there is one. The two-argument arg() fills both places in one pass, so a "%2"
  // inside the error word is not replaced.
  QString text;
  if (result.error == QLatin1String("rate_limited"))
    text = tr("最近发得有点频繁，请稍后再试（内容还在）。");
  else if (result.error == QLatin1String("invalid_email"))
    text = tr("邮箱格式不对（可以留空）。");
  else if (result.error == QLatin1String("message_required"))
    text = tr("请多写几个字，让我们知道发生了什么。");
  else if (result.error == QLatin1String("network"))
    text = tr("网络出错了，内容还在，可以再试一次。");
  else if (result.error == QLatin1String("not_configured"))
    text =
        tr("没有配置在线服务，反馈发不出去（内容还在）。请把 DRAVIK_API_BASE "
           "设为服务地址后重新启动。");
  else if (cloud::supportEmail().isEmpty())
    text = tr("发送失败（%1），内容还在，可以再试一次。").arg(result.error);
  else
    text = tr("发送失败（%1），内容还在，可以再试一次，或发邮件到%2。")
               .arg(result.error, cloud::supportEmail());
  showStatus(text, "#D92D20");
}

}  // namespace dravik::ui

/*
 * Lets the user pick another guide and tick the steps to take from it; the result is read back
 * through sourceDir and selectedIds. The combo box holds the guide folders as item data, and a
 * change of its current entry runs reloadSteps, which refills the step list from disk. A browsed
 * folder goes through chooseFolder, which adds or selects an entry and so ends in the same reload.
 * The hint label reports an empty choice or an unreadable guide. Style rules for message boxes are
 * built here too and reused by the dialog.
 */
#include "steps/editor/stepimportdialog.h"

#include "steps/guidejson.h"
#include "steps/guidestore.h"
#include "ui/dialogs/dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace dravik::ui {

// The six colours are filled in by one call, and a marker that appears several times gets the same
// colour: %2 colours the text of labels, buttons and line edits alike.
QString messageBoxStyleSheet(const Theme& t)
{
  return QStringLiteral(
             "QMessageBox, QInputDialog { background: %1; }"
             "QLabel { color: %2; background: transparent; font-size: 13px; }"
             "QPushButton { color: %2; background: %3; border: none; border-radius: 9px; "
             "padding: 7px 18px; min-width: 64px; font-size: 13px; }"
             "QPushButton:hover { background: %4; }"
             "QPushButton:default { background: %5; color: white; }"
             "QLineEdit { color: %2; background: %3; border: 1px solid %6; border-radius: 8px; "
             "padding: 5px 8px; }")
      .arg(rgbaCss(t.card), rgbaCss(t.studioText), rgbaCss(t.control), rgbaCss(t.controlHover),
           rgbaCss(t.accent), rgbaCss(t.cardBorder));
}

namespace {

// An untitled guide is shown under its folder name. tr() fills in the step count first and the
// name goes in last, so a "%n" inside a title stays as typed.
QString guideLabel(const QString& folder, const steps::StepDoc& doc)
{
  const QString name = doc.title.isEmpty() ? QFileInfo(folder).fileName() : doc.title;
  return StepImportDialog::tr("%1（%n 步）", nullptr, int(steps::visibleStepCount(doc))).arg(name);
}

}  // namespace

StepImportDialog::StepImportDialog(const Theme& t, const QString& listDir,
                                   const QString& guideDir, QWidget* parent)
    : QDialog(parent), m_editedGuide(QFileInfo(guideDir).absoluteFilePath())
{
  setObjectName(QStringLiteral("stepImportDialog"));
  setWindowTitle(tr("从其他指南导入步骤"));
  setMinimumSize(460, 420);
  // The markers of the second sheet are filled before the two are joined, so its numbers are
  // independent: %4 is the card border here but the hover colour in messageBoxStyleSheet.
  setStyleSheet(
      messageBoxStyleSheet(t) +
      QStringLiteral(
          "QDialog { background: %1; }QCheckBox { color: %2; font-size: 13px; spacing: 8px; }"
          "QComboBox { color: %2; background: %3; border: 1px solid %4; border-radius: 8px; "
          "padding: 5px 8px; }"
          "QComboBox QAbstractItemView { color: %2; background: %1; "
          "selection-background-color: %5; }"
          "QListWidget { color: %2; background: %3; border: 1px solid %4; border-radius: 10px; "
          "outline: none; }"
          "QListWidget::item { padding: 6px 8px; }"
          "QListWidget::item:selected { background: %6; color: %2; }")
          .arg(rgbaCss(t.card), rgbaCss(t.studioText), rgbaCss(t.control), rgbaCss(t.cardBorder),
               rgbaCss(t.accent), rgbaCss(t.controlHover)));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 18, 20, 16);
  layout->setSpacing(10);
  auto* row1 = new QHBoxLayout;
  m_guideBox = new QComboBox(this);
  m_guideBox->setObjectName(QStringLiteral("importDocs"));
  m_guideBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto* browse = new QPushButton(tr("选择文件夹…"), this);
  browse->setObjectName(QStringLiteral("importBrowse"));
  row1->addWidget(m_guideBox, 1);
  row1->addWidget(browse);
  layout->addLayout(row1);
  m_stepList = new QListWidget(this);
  m_stepList->setObjectName(QStringLiteral("importSteps"));
  m_stepList->setIconSize(kThumbnailSize);
  layout->addWidget(m_stepList, 1);
  m_hint = new QLabel(this);
  m_hint->setTextFormat(Qt::PlainText);
  m_hint->setWordWrap(true);
  layout->addWidget(m_hint);
  auto* row4 = new QHBoxLayout;
  auto* all = new QPushButton(tr("全选"), this);
  all->setObjectName(QStringLiteral("importAll"));
  auto* none = new QPushButton(tr("全不选"), this);
  row4->addWidget(all);
  row4->addWidget(none);
  row4->addStretch(1);
  layout->addLayout(row4);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("导入"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
  // Some platform styles put icons on standard buttons; an empty icon keeps these as text.
  for (QAbstractButton* b : buttons->buttons()) b->setIcon(QIcon());
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(all, &QPushButton::clicked, this, [this] { setAllChecked(true); });
  connect(none, &QPushButton::clicked, this, [this] { setAllChecked(false); });

  // The limit applies before the edited guide and unreadable folders are skipped. If the edited
  // guide is among 30 folders, at most 29 entries result.
  for (const QString& folder : steps::listSessions(listDir, kMaxGuides)) {
    // Both sides are absolute paths, so a relative spelling of the edited guide's folder is still
    // recognised and left out.
    if (QFileInfo(folder).absoluteFilePath() == m_editedGuide) continue;
    steps::StepDoc doc;
    if (!steps::loadGuide(folder, &doc)) continue;
    m_guideBox->addItem(guideLabel(folder, doc), folder);
  }
  // Connected after the box is filled. The first addItem on an empty box changes the current
  // index, which would otherwise load that guide's steps early; the single reloadSteps below does
  // it once.
  connect(m_guideBox, &QComboBox::currentIndexChanged, this, [this] { reloadSteps(); });
  connect(browse, &QPushButton::clicked, this, [this] {
    dialogs::pickDirectory(this, tr("选择一份操作指南的文件夹"), QString(),
                           [this](const QString& folder) {
                             if (!folder.isEmpty()) chooseFolder(folder);
                           },
                           this);
  });
  reloadSteps();
}

// Empty when the box has no entries, which reloadSteps takes as having no guide to show.
QString StepImportDialog::sourceDir() const
{
  return m_guideBox->count() ? m_guideBox->currentData().toString() : QString();
}

// The ids come in list order, which is the order of the steps in the source guide, whatever order
// the user ticked them in.
QStringList StepImportDialog::selectedIds() const
{
  QStringList ids;
  for (int i = 0; i < m_stepList->count(); ++i)
    if (m_stepList->item(i)->checkState() == Qt::Checked)
      ids.append(m_stepList->item(i)->data(Qt::UserRole).toString());
  return ids;
}

QString StepImportDialog::hint() const
{
  return m_hint->text();
}

bool StepImportDialog::chooseFolder(const QString& folder)
{
  steps::StepDoc doc;
  // Checked before the box is touched, so a folder without a guide changes the hint and leaves the
  // current guide and its ticks alone.
  if (!steps::loadGuide(folder, &doc)) {
    m_hint->setText(tr("这个文件夹里没有操作指南（缺少 doc.json）"));
    return false;
  }
  int index = m_guideBox->findData(folder);
  if (index < 0) {
    m_guideBox->addItem(guideLabel(folder, doc), folder);
    index = m_guideBox->count() - 1;
  }
  // Setting the index a combo box already has emits no signal, so the reload is called directly in
  // that case. This also covers an entry added to an empty box, which becomes current by itself.
  if (m_guideBox->currentIndex() == index) reloadSteps();
  else m_guideBox->setCurrentIndex(index);
  return true;
}

void StepImportDialog::reloadSteps()
{
  // Cleared before the early returns, so a guide that cannot be read leaves no steps of the
  // previous one to be selected.
  m_stepList->clear();
  const QString dir = sourceDir();
  if (dir.isEmpty()) {
    m_hint->setText(tr("还没有其他的操作指南。可以点「选择文件夹…」指定一份。"));
    return;
  }
  steps::StepDoc doc;
  if (!steps::loadGuide(dir, &doc)) {
    m_hint->setText(tr("读不出这份操作指南"));
    return;
  }
  m_hint->clear();
  for (int i = 0; i < doc.steps.size(); ++i) {
    const steps::StepItem& step = doc.steps.at(i);
    QString title = step.title.isEmpty() ? tr("（无标题）") : step.title;
    if (step.isCallout()) title = tr("[提示块] %1").arg(title);
    else if (step.isTextBlock()) title = tr("[文字] %1").arg(title);
    // The number is the plain position in the guide, counting hidden steps and callouts, so it can
    // differ from the number shown in the document. The title is inserted last, which keeps a "%1"
    // typed in it intact.
    auto* item = new QListWidgetItem(QStringLiteral("%1. %2").arg(i + 1).arg(title));
    item->setData(Qt::UserRole, step.id);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Steps start out ticked, so importing a whole guide takes no extra clicks. Changing guides
    // brings back this state.
    item->setCheckState(Qt::Checked);
    if (!step.image.isEmpty()) {
      const QImage image = steps::loadImage(dir, step.image);
      // A picture that cannot be loaded leaves the row without an icon; the step can still be
      // chosen. Scaling keeps the proportions: 1600 by 900 becomes 80 by 45.
      if (!image.isNull())
        item->setIcon(QIcon(QPixmap::fromImage(
            image.scaled(kThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
    }
    m_stepList->addItem(item);
  }
}

void StepImportDialog::setAllChecked(bool checked)
{
  for (int i = 0; i < m_stepList->count(); ++i)
    m_stepList->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

}  // namespace dravik::ui

// The Save page: folder, file-name template with its token menu and preview, output form.

#include "settings/settingswindow.h"

#include "core/filenamecontext.h"
#include "core/filenaming.h"
#include "core/settingsstore.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/menupanel.h"
#include "ui/kit/settingscard.h"
#include "ui/kit/settingscombobox.h"
#include "ui/kit/toggleswitch.h"

#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>

namespace dravik::ui {

namespace {

// One entry of the token menu. label and section are translation source texts, looked up with tr()
// when the menu is built, while token goes into the template untranslated. A null section means
// that the entry sets no heading.
struct FilenameToken {
  const char* label;
  const char* token;
  const char* section;
  bool separatorBefore;
};

// QT_TRANSLATE_NOOP only marks the texts for extraction; a tr() here would run once at start-up
// and not follow the language. The context must stay dravik::ui::SettingsWindow, or the tr() in
// toggleTokenMenu finds no translation. The array order is the menu order.
const FilenameToken kTokens[] = {
    {QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "年"), "{{yyyy}}",
     QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "时间"), false},
    {QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "月"), "{{MM}}", nullptr, false},
    {QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "日"), "{{dd}}", nullptr, false},
    {QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "星期"), "{{ddd}}", nullptr, false},
    {QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "时"), "{{HH}}", nullptr, false},
    {QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "分"), "{{mm}}", nullptr, false},
    {QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "秒"), "{{ss}}", nullptr, false},
    {QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "上午 / 下午"), "{{AP}}", nullptr, false},
    {QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "窗口标题"), "{{window}}",
     QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "其它"), true},
    {QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "应用名"), "{{app}}", nullptr, false},
    {QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "随机字符"), "{{random}}", nullptr, false},
    {QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "自增序号"), "{{index}}", nullptr, false},
};

// Calls back when a mouse button goes down on the watched widget, before the widget sees it.
class PressWatcher : public QObject {
 public:
  // The watched widget is made the parent, so Qt deletes the watcher with it and a caller may drop
  // the pointer it gets from new.
  PressWatcher(QWidget* watched, std::function<void()> onPress)
      : QObject(watched), m_onPress(std::move(onPress))
  {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override
  {
    if (event->type() == QEvent::MouseButtonPress) m_onPress();
    // False lets the press travel on, so the widget's own click handling still runs after the
    // callback.
    return false;
  }

 private:
  std::function<void()> m_onPress;
};

// Joins two widgets into one cell of a settings row: grow takes the spare width through its
// stretch of 1, fixed gets none. Both are reparented to the box, which owns them from then on.
QWidget* pair(QWidget* parent, QWidget* grow, QWidget* fixed)
{
  auto* box = new QWidget(parent);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  grow->setParent(box);
  fixed->setParent(box);
  layout->addWidget(grow, 1);
  layout->addWidget(fixed, 0);
  return box;
}

}  // namespace

// Builds the widgets and wires each one to applyConfig with a lambda that captures the new value
// and changes only the fields it is about. No stored setting is put into the widgets here.
QWidget* SettingsWindow::buildSave()
{
  SettingsCard* place = makeCard();
  m_savePath = new QLineEdit(this);
  m_savePath->setObjectName(QStringLiteral("savePath"));
  m_savePath->setPlaceholderText(tr("未指定：每次保存时询问位置"));
  // Wide enough for the hint in every language (the frame and padding take about 24 px).
  m_savePath->setMinimumWidth(std::max(
      220, m_savePath->fontMetrics().horizontalAdvance(m_savePath->placeholderText()) + 24));
  auto* choose = new QPushButton(tr("选择…"), this);
  // Without a focus change, a press on the button does not itself end the edit in the path field,
  // and the picker starts from the text as it stands there, stored or not.
  choose->setFocusPolicy(Qt::NoFocus);
  place->addRow(tr("保存位置"), QString(), pair(this, m_savePath, choose));
  connect(m_savePath, &QLineEdit::editingFinished, this, [this] {
    const QString folder = m_savePath->text().trimmed();
    const bool before = m_store->config().saveToSpecifiedPath;
    applyConfig([folder](SettingsConfig& c) {
      // editingFinished also comes when the text is unchanged. Without this test, merely leaving
      // the field would turn direct saving back on for a user who had switched it off but kept the
      // folder.
      if (c.savePath == folder) return;
      c.savePath = folder;
      // Clearing the field turns direct saving off, and entering another folder turns it on.
      c.saveToSpecifiedPath = !folder.isEmpty();
    });
    showDirectSave();
    // A press on the switch itself may be what ended the edit (focus leaves the field before
    // the press is delivered). The switch has just changed under the pointer; the press's
    // own click would turn it straight back. Remembered only until this event is done.
    if (m_store->config().saveToSpecifiedPath != before) {
      // 1 and 0 hold the switch state from before the edit; -1 means there is nothing to put back.
      m_directSaveBeforeEdit = before ? 1 : 0;
      // Queued, so that the press being delivered reaches the PressWatcher first. A direct call
      // would reset the value before the watcher could read it.
      QMetaObject::invokeMethod(
          this, [this] { m_directSaveBeforeEdit = -1; }, Qt::QueuedConnection);
    }
  });
  connect(choose, &QPushButton::clicked, this, [this] { chooseSaveFolder(m_savePath->text()); });
  m_saveToSpecifiedPath = makeToggle(QStringLiteral("saveToSpecifiedPath"));
  // Example: direct saving is off, the user types a folder and then presses the switch. The edit
  // turns it on and remembers 0, this callback puts it back to off, and the click then turns it
  // on, as the user meant.
  new PressWatcher(m_saveToSpecifiedPath, [this] {
    if (m_directSaveBeforeEdit < 0) return;
    // The user aimed at the state they saw: put it back, and the click moves it from there.
    const bool before = m_directSaveBeforeEdit == 1;
    m_directSaveBeforeEdit = -1;
    applyConfig([before](SettingsConfig& c) { c.saveToSpecifiedPath = before; });
    showDirectSave();
  });
  place->addRow(tr("直接保存到上面的位置"), tr("需先指定文件夹；关闭后每次询问位置。"),
                m_saveToSpecifiedPath);
  connect(m_saveToSpecifiedPath, &ToggleSwitch::toggled, this, [this](bool on) {
    // Only the user's own toggle may ask for a folder; a sync never opens a picker.
    if (m_syncing) return;
    // Direct saving needs a folder, so the switch goes back to off and the picker decides: a
    // chosen folder turns it on in chooseSaveFolder, an empty result leaves it off.
    if (on && m_savePath->text().trimmed().isEmpty()) {
      {
        // Keeps setChecked from emitting toggled, which would enter this handler again with on ==
        // false and write the setting.
        const QSignalBlocker blocker(m_saveToSpecifiedPath);
        m_saveToSpecifiedPath->setChecked(false);
      }
      chooseSaveFolder(QString());
      return;
    }
    applyConfig([on](SettingsConfig& c) { c.saveToSpecifiedPath = on; });
  });

  SettingsCard* naming = makeCard();
  m_filename = new QLineEdit(this);
  m_filename->setObjectName(QStringLiteral("filename"));
  m_filename->setMinimumWidth(240);
  auto* insert = new QPushButton(tr("插入变量"), this);
  insert->setObjectName(QStringLiteral("insertFilenameVar"));
  insert->setFocusPolicy(Qt::NoFocus);
  naming->addRow(tr("文件名格式"), tr("点「插入变量」添加。"), pair(this, m_filename, insert));
  connect(m_filename, &QLineEdit::editingFinished, this, [this] {
    const QString text = m_filename->text();
    applyConfig([text](SettingsConfig& c) { c.filenameFormat = text; });
    updateFilenamePreview();
  });
  // Typing refreshes the preview at once; the template itself is stored when the edit ends.
  connect(m_filename, &QLineEdit::textChanged, this, [this] { updateFilenamePreview(); });
  connect(insert, &QPushButton::clicked, this, &SettingsWindow::toggleTokenMenu);
  m_filenamePreview = new QLabel(this);
  m_filenamePreview->setObjectName(QStringLiteral("filenamePreview"));
  // The template may hold characters such as < that the label could otherwise take for rich text.
  m_filenamePreview->setTextFormat(Qt::PlainText);
  naming->addRow(tr("预览"), QString(), m_filenamePreview);
  m_filenameUseUtc = makeToggle(QStringLiteral("filenameUseUtc"));
  naming->addRow(tr("文件名使用 UTC 时间"), QString(), m_filenameUseUtc);
  connect(m_filenameUseUtc, &ToggleSwitch::toggled, this, [this](bool on) {
    applyConfig([on](SettingsConfig& c) { c.filenameUseUtc = on; });
    updateFilenamePreview();
  });
  m_retinaSuffix = makeToggle(QStringLiteral("retinaSuffix"));
  naming->addRow(tr("高分屏截图文件名加 @2x"), QString(), m_retinaSuffix);
  connect(m_retinaSuffix, &ToggleSwitch::toggled, this, [this](bool on) {
    applyConfig([on](SettingsConfig& c) { c.retinaSuffix = on; });
  });
  m_imageFormat = makeCombo(QStringLiteral("imageFormat"));
  m_imageFormat->addItem(QStringLiteral("PNG"), QStringLiteral("png"));
  m_imageFormat->addItem(QStringLiteral("JPG"), QStringLiteral("jpg"));
  naming->addRow(tr("图片格式"), QString(), m_imageFormat);
  // activated comes from a user's choice and not from setCurrentIndex, so selecting a stored value
  // in code writes nothing back.
  connect(m_imageFormat, &QComboBox::activated, this, [this](int i) {
    const QString value = m_imageFormat->itemData(i).toString();
    applyConfig([value](SettingsConfig& c) { c.imageFormat = value; });
    updateFilenamePreview();
  });

  SettingsCard* output = makeCard();
  m_scaleRetinaTo1x = makeToggle(QStringLiteral("scaleRetinaTo1x"));
  output->addRow(tr("高分屏截图缩放到 1x"), QString(), m_scaleRetinaTo1x);
  connect(m_scaleRetinaTo1x, &ToggleSwitch::toggled, this, [this](bool on) {
    applyConfig([on](SettingsConfig& c) { c.scaleRetinaTo1x = on; });
  });
  m_addImageBorder = makeToggle(QStringLiteral("addImageBorder"));
  output->addRow(tr("给截图加 1px 边框"), QString(), m_addImageBorder);
  connect(m_addImageBorder, &ToggleSwitch::toggled, this, [this](bool on) {
    applyConfig([on](SettingsConfig& c) { c.addImageBorder = on; });
  });
  m_clipboardFormat = makeCombo(QStringLiteral("clipboardFormat"));
  // The label is translated, the item data is what gets stored, so the data must stay the same in
  // every language.
  m_clipboardFormat->addItem(tr("仅图像"), QStringLiteral("image"));
  m_clipboardFormat->addItem(tr("图像 + 文件"), QStringLiteral("imageAndFile"));
  m_clipboardFormat->addItem(tr("仅文件"), QStringLiteral("file"));
  output->addRow(tr("复制到剪贴板的形式"), tr("带文件适合粘贴到聊天 / 文件管理器。"),
                 m_clipboardFormat);
  connect(m_clipboardFormat, &QComboBox::activated, this, [this](int i) {
    const QString value = m_clipboardFormat->itemData(i).toString();
    applyConfig([value](SettingsConfig& c) { c.clipboardFormat = value; });
  });

  return makePage(tr("保存"), {makeSectionTitle(tr("保存位置")), place,
                               makeSectionTitle(tr("文件命名")), naming,
                               makeSectionTitle(tr("输出")), output});
}

// Opens the directory picker at start and stores its result from the callback: the folder and the
// direct-save flag change in a single applyConfig. An empty result changes nothing.
void SettingsWindow::chooseSaveFolder(const QString& start)
{
  dialogs::pickDirectory(
      this, tr("选择保存目录"), start,
      [this](const QString& folder) {
        if (folder.isEmpty()) return;
        // setText does not emit editingFinished, so the handler in buildSave does not run and the
        // folder has to be stored here.
        m_savePath->setText(folder);
        applyConfig([folder](SettingsConfig& c) {
          c.savePath = folder;
          c.saveToSpecifiedPath = true;
        });
        showDirectSave();
      },
      this);
}

// Copies the stored flag into the switch. While m_syncing is set, the toggled handler returns
// early, so this neither opens a picker nor writes the setting again.
void SettingsWindow::showDirectSave()
{
  // The folder writes the switch's field too; the funnel does not re-read the window's own
  // edits, so the switch is set here rather than left showing the old state.
  m_syncing = true;
  m_saveToSpecifiedPath->setChecked(m_store->config().saveToSpecifiedPath);
  m_syncing = false;
}

// Shows or hides the token menu at the insert button. Items and theme are set again on each call,
// so the panel follows the current language and theme.
void SettingsWindow::toggleTokenMenu()
{
  QWidget* owner = window();
  // The panel is a child of the top-level window. If this widget now sits in another window, a new
  // panel is made there.
  if (!m_tokenMenu || m_tokenMenu->parentWidget() != owner) {
    m_tokenMenu = new MenuPanel(m_theme, owner);
    m_tokenMenu->setObjectName(QStringLiteral("filenameTokenMenu"));
  }
  QList<MenuPanel::Item> items;
  for (const FilenameToken& token : kTokens) {
    MenuPanel::Item item;
    item.text = tr(token.label);
    if (token.section) item.section = tr(token.section);
    item.separatorBefore = token.separatorBefore;
    const QString value = QString::fromLatin1(token.token);
    // The token goes to the end of the template, not to the cursor: "shot_" becomes
    // "shot_{{yyyy}}". setText emits no editingFinished, so the new template is stored here.
    item.action = [this, value] {
      const QString text = m_filename->text() + value;
      m_filename->setText(text);
      applyConfig([text](SettingsConfig& c) { c.filenameFormat = text; });
      updateFilenamePreview();
    };
    items.append(item);
  }
  m_tokenMenu->setTheme(m_theme);
  m_tokenMenu->setItems(items);
  m_tokenMenu->toggle(findChild<QPushButton*>(QStringLiteral("insertFilenameVar")), 0);
}

// Expands the template with sample names and the current time and adds the chosen format's
// extension. It stores nothing and does not advance the counter.
void SettingsWindow::updateFilenamePreview()
{
  if (!m_filenamePreview || !m_filename || !m_imageFormat) return;
  FilenameContext context;
  context.window = tr("示例窗口");
  context.app = tr("示例应用");
  // One past the stored counter: with 41 stored, the preview uses 42.
  context.index = m_store->config().filenameCounter + 1;
  context.useUtc = m_filenameUseUtc && m_filenameUseUtc->isChecked();
  const QString name =
      expandFilenameTemplate(m_filename->text(), QDateTime::currentDateTime(), context);
  // The two-argument arg() fills both places in one pass, so a %2 typed into the template is shown
  // as typed and not replaced by the extension.
  m_filenamePreview->setText(
      QStringLiteral("%1.%2").arg(name, m_imageFormat->currentData().toString()));
}

}  // namespace dravik::ui

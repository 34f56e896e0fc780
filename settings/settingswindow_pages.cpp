// The General, Capture, Pin, Recording and Steps pages and the permission rows.

#include "settings/settingswindow.h"

#include "core/languageinfo.h"
#include "core/settingsstore.h"
#include "ocr/ocrengine.h"
#include "platform/iautostart.h"
#include "platform/ielementdetector.h"
#include "platform/ipermissions.h"
#include "toolbars/toolbarlayouteditor.h"
#include "ui/kit/hotkeyedit.h"
#include "ui/kit/settingscard.h"
#include "ui/kit/settingscombobox.h"
#include "ui/kit/toggleswitch.h"
#include "ui/kit/wheelguard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace dravik::ui {

namespace {

using platform::PermissionKind;
using platform::PermissionState;

// A row control: the widgets side by side, spaced by spacing.
QWidget* hbox(QWidget* parent, const QList<QWidget*>& widgets, int spacing)
{
  // The new box becomes the parent of the given widgets, whatever parent they were created with,
  // so hiding or deleting the box takes them along. The list order is the order on screen.
  auto* box = new QWidget(parent);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  for (QWidget* w : widgets) {
    w->setParent(box);
    layout->addWidget(w);
  }
  return box;
}

}  // namespace

// Builds the page's controls and their handlers; the permission section is created here as well
// but its visibility is decided later by refreshPermissions.
QWidget* SettingsWindow::buildGeneral()
{
  SettingsCard* start = makeCard();
  m_autoStartSwitch = makeToggle(QStringLiteral("autoStart"));
  start->addRow(tr("登录时自动启动"), tr("登录后在系统托盘运行。"), m_autoStartSwitch);
  // The system is changed first and the config second, so a refused change never reaches the
  // config. Without an m_autoStart object the choice is still stored.
  connect(m_autoStartSwitch, &ToggleSwitch::toggled, this, [this](bool on) {
    // While m_syncing is set the switch is being moved by code, not by the user, and must not
    // touch the system's autostart entry.
    if (m_syncing) return;
    if (m_autoStart) {
      QString error;
      if (!m_autoStart->setEnabled(on, &error)) {
        // The flag covers the step back to the old position. Without it, a toggled signal from
        // setChecked would enter this handler again and call setEnabled with the opposite value.
        m_syncing = true;
        m_autoStartSwitch->setChecked(!on);
        m_syncing = false;
        m_autoStartSwitch->setToolTip(tr("设置失败：%1").arg(error));
        return;
      }
      // A later success makes the old failure text wrong.
      m_autoStartSwitch->setToolTip(QString());
    }
    applyConfig([on](SettingsConfig& c) { c.autoStart = on; });
  });

  SettingsCard* look = makeCard();
  m_themeCombo = makeCombo(QStringLiteral("theme"));
  m_themeCombo->addItem(tr("跟随系统"), QStringLiteral("system"));
  m_themeCombo->addItem(tr("浅色"), QStringLiteral("light"));
  m_themeCombo->addItem(tr("深色"), QStringLiteral("dark"));
  look->addRow(tr("外观"), QString(), m_themeCombo);
  // activated reports a choice made by the user and not a change of index made by code, so filling
  // the list or selecting the stored entry does not write to the config. The other combo boxes
  // rely on this too.
  connect(m_themeCombo, &QComboBox::activated, this, [this](int i) {
    const QString value = m_themeCombo->itemData(i).toString();
    applyConfig([value](SettingsConfig& c) { c.theme = value; });
  });
  m_languageCombo = makeCombo(QStringLiteral("language"));
  m_languageCombo->addItem(tr("跟随系统"), QStringLiteral("system"));
  // The list shows each language by its own name and stores its code, so the stored value does not
  // depend on the interface language.
  for (const LanguageInfo& language : supportedLanguages())
    m_languageCombo->addItem(QString::fromUtf8(language.nativeName),
                             QString::fromLatin1(language.code));
  look->addRow(tr("语言"), QString(), m_languageCombo);
  connect(m_languageCombo, &QComboBox::activated, this, [this](int i) {
    const QString value = m_languageCombo->itemData(i).toString();
    applyConfig([value](SettingsConfig& c) { c.language = value; });
  });
  m_wheelCombo = makeCombo(QStringLiteral("wheelZoomDirection"));
  // The item data is the value of wheelZoomReversed: false for the entry where scrolling up
  // enlarges, true for the opposite one.
  m_wheelCombo->addItem(tr("向上滚 = 变大"), false);
  m_wheelCombo->addItem(tr("向下滚 = 变大"), true);
  look->addRow(tr("滚轮缩放方向"), tr("缩放、调粗细 / 字号都按这个方向"), m_wheelCombo);
  connect(m_wheelCombo, &QComboBox::activated, this, [this](int i) {
    const bool value = m_wheelCombo->itemData(i).toBool();
    applyConfig([value](SettingsConfig& c) { c.wheelZoomReversed = value; });
  });

  m_permissionsTitle = makeSectionTitle(tr("权限"));
  SettingsCard* permissions = makeCard();
  m_permissionsCard = permissions;
  buildPermissions(permissions);
  // Title and card start hidden and stay so until refreshPermissions finds a permission that
  // applies. Without an m_permissions object that method returns early, so the section never
  // appears through it.
  m_permissionsTitle->hide();
  m_permissionsCard->hide();

  return makePage(tr("通用"), {makeSectionTitle(tr("启动")), start,
                               makeSectionTitle(tr("外观与语言")), look, m_permissionsTitle,
                               m_permissionsCard});
}

// Creates the button for all permissions and one row per kind, with no state yet. The texts,
// colours and visibility come from refreshPermissions, which finds the widgets through
// m_permissionRows.
void SettingsWindow::buildPermissions(SettingsCard* card)
{
  m_permAll = new QPushButton(tr("一键开启全部"), this);
  m_permAll->setObjectName(QStringLiteral("permAll"));
  m_permAll->setFocusPolicy(Qt::NoFocus);
  m_permAll->setCursor(Qt::PointingHandCursor);
  card->addRow(tr("系统权限"), QString(), m_permAll);
  connect(m_permAll, &QPushButton::clicked, this, &SettingsWindow::requestAllPermissions);

  struct RowDef {
    PermissionKind kind;
    const char* title;
    const char* subtitle;
  };
  // The order here is the order on the page, and also the order in which requestAllPermissions
  // looks for a denied permission to open in the system settings.
  static const RowDef kRows[] = {
      {PermissionKind::ScreenRecording, QT_TR_NOOP("屏幕录制"),
       QT_TR_NOOP("截图和录屏必需，授权后需重启。")},
      {PermissionKind::Accessibility, QT_TR_NOOP("辅助功能"),
       QT_TR_NOOP("识别窗口内的按钮（可选）。")},
      {PermissionKind::InputMonitoring, QT_TR_NOOP("输入监控"),
       QT_TR_NOOP("录屏时记录鼠标和按键（可选）。")},
      {PermissionKind::Microphone, QT_TR_NOOP("麦克风"), QT_TR_NOOP("录入麦克风声音（可选）。")},
      {PermissionKind::Camera, QT_TR_NOOP("摄像头"), QT_TR_NOOP("画中画摄像头（可选）。")},
  };
  for (const RowDef& def : kRows) {
    // The enum's numeric value goes into the object names, so renumbering PermissionKind renames
    // these widgets.
    const int number = int(def.kind);
    auto* status = new QLabel(this);
    status->setObjectName(QStringLiteral("permStatus%1").arg(number));
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("permButton%1").arg(number));
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    QWidget* row =
        card->addRow(tr(def.title), tr(def.subtitle), hbox(this, {status, button}, 10));
    m_permissionRows.append({def.kind, row, status, button});
    const PermissionKind kind = def.kind;
    connect(button, &QPushButton::clicked, this, [this, kind] { onPermissionClicked(kind); });
  }
}

// Brings the rows, the section and the button for all permissions in line with the current state.
// It is safe to repeat, since it reads everything anew and only sets widget properties.
void SettingsWindow::refreshPermissions()
{
  if (!m_permissions) return;
  bool anyApplicable = false;
  bool anyMissing = false;
  const QString secondary = m_theme.textSecondary.name(QColor::HexRgb);
  for (const PermissionRow& row : m_permissionRows) {
    const bool applicable = m_permissions->isApplicable(row.kind);
    const PermissionState state = m_permissions->state(row.kind);
    const bool granted = state == PermissionState::Granted;
    anyApplicable |= applicable;
    // Anything short of Granted counts as missing, so a denied permission keeps the button for all
    // of them enabled. With the microphone granted, the camera denied and nothing else applicable,
    // anyApplicable and anyMissing both end up true.
    anyMissing |= applicable && !granted;
    row.row->setVisible(applicable);
    row.status->setVisible(applicable);
    row.button->setVisible(applicable && !granted);
    if (!applicable) continue;
    if (granted) {
      row.status->setText(tr("已授权"));
      row.status->setStyleSheet(QStringLiteral("color: #2FB344; font-size: 13px;"));
    } else {
      row.status->setText(tr("未授权"));
      row.status->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(secondary));
      // The wording must match the branch taken in onPermissionClicked: an undecided permission
      // can still be asked for, any other ungranted state leads to the system settings.
      row.button->setText(state == PermissionState::NotDetermined ? tr("开启")
                                                                  : tr("去系统设置"));
    }
  }
  if (m_permissionsCard) {
    m_permissionsCard->setVisible(anyApplicable);
    m_permissionsTitle->setVisible(anyApplicable);
  }
  // If no permission applies, anyMissing is false as well and the button is disabled, but the
  // section around it is hidden in that case.
  m_permAll->setEnabled(anyMissing);
  m_permAll->setText(anyMissing ? tr("一键开启全部") : tr("已全部授权"));
}

// Asks the system directly while the permission is undecided; after that it opens the system
// settings, where the user can change the decision.
void SettingsWindow::onPermissionClicked(platform::PermissionKind kind)
{
  if (!m_permissions) return;
  if (m_permissions->state(kind) == PermissionState::NotDetermined) {
    // The answer may arrive after the window has been destroyed. The QPointer is then null and the
    // callback does nothing.
    QPointer<SettingsWindow> self(this);
    m_permissions->request(kind, [self](PermissionState) {
      if (self) self->refreshPermissions();
    });
  } else {
    m_permissions->openSystemSettings(kind);
  }
  // Shows whatever is known right away; an answer that comes later triggers its own refresh in the
  // callback.
  refreshPermissions();
}

// Asks for the undecided permissions one after another, each step starting after the answer to the
// previous one, then opens the system settings for one denied permission. The state lives in a
// shared Chain because the method returns long before the last answer may come.
void SettingsWindow::requestAllPermissions()
{
  if (!m_permissions) return;
  // State shared by the steps: the queue is filled once, index points at the next kind to ask for,
  // and step is the function that the callbacks run again.
  struct Chain {
    QPointer<SettingsWindow> window;
    QList<PermissionKind> queue;
    int index = 0;
    std::function<void()> step;
  };
  auto chain = std::make_shared<Chain>();
  chain->window = this;
  // This is the order of asking, with screen recording last; it differs from the row order. Kinds
  // already granted or denied are left out of the queue, and denied ones are picked up at the end
  // of the chain.
  for (PermissionKind kind : {PermissionKind::Microphone, PermissionKind::Camera,
                              PermissionKind::InputMonitoring, PermissionKind::Accessibility,
                              PermissionKind::ScreenRecording}) {
    if (m_permissions->isApplicable(kind) &&
        m_permissions->state(kind) == PermissionState::NotDetermined)
      chain->queue.append(kind);
  }
  // The step holds the chain only weakly; each pending callback keeps it alive.
  std::weak_ptr<Chain> weak = chain;
  chain->step = [weak] {
    // The lock holds the chain for the length of this step. If the window has gone in the
    // meantime, the sequence ends here.
    auto c = weak.lock();
    if (!c || !c->window) return;
    SettingsWindow* w = c->window;
    if (c->index < c->queue.size()) {
      // The index moves on before the request is made, so the next step takes the following kind
      // even if the callback runs immediately.
      const PermissionKind kind = c->queue[c->index++];
      w->m_permissions->request(kind, [c](PermissionState) {
        if (!c->window) return;
        c->window->refreshPermissions();
        // Half a second passes between an answer and the next request. The window is the timer's
        // context object, so destroying it cancels the pending step; until then the lambda's copy
        // of c keeps the chain alive.
        QTimer::singleShot(500, c->window.data(), [c] { c->step(); });
      });
      return;
    }
    // Reached once the queue is used up. The break limits this to the first denied row: if both
    // accessibility and camera are denied, accessibility comes first in the rows and is the one
    // opened. The states are read again here, so a refusal given during the chain counts too.
    for (const PermissionRow& row : w->m_permissionRows) {
      if (w->m_permissions->isApplicable(row.kind) &&
          w->m_permissions->state(row.kind) == PermissionState::Denied) {
        w->m_permissions->openSystemSettings(row.kind);
        break;
      }
    }
    w->refreshPermissions();
  };
  // Starts the first step directly. With an empty queue it goes straight to the search for a
  // denied permission. When this method returns, its own hold on the chain ends and the pending
  // callback's copy takes over.
  chain->step();
}

QWidget* SettingsWindow::buildCapture()
{
  // Takes the member by reference so that the new switch is stored in the window before its signal
  // is connected. The handler captures the pointer to member by value, as the lambda's parameters
  // are gone when it runs. The row is returned for callers that need to hide it.
  const auto toggleRow = [this](SettingsCard* card, ToggleSwitch*& member, const char* name,
                                const QString& title, const QString& subtitle,
                                bool SettingsConfig::*field) {
    member = makeToggle(QString::fromLatin1(name));
    QWidget* row = card->addRow(title, subtitle, member);
    connect(member, &ToggleSwitch::toggled, this,
            [this, field](bool on) { applyConfig([field, on](SettingsConfig& c) { c.*field = on; }); });
    return row;
  };

  SettingsCard* detect = makeCard();
  toggleRow(detect, m_autoDetectWindow, "autoDetectWindow", tr("自动识别窗口"),
            tr("悬停即框住窗口，点一下采纳。"), &SettingsConfig::autoDetectWindow);
  // A second handler beside the one from toggleRow: detecting elements is offered only together
  // with detecting windows. It disables the switch without changing the stored detectUiElements.
  // The switch is created further down, so nothing may toggle this one before then.
  connect(m_autoDetectWindow, &ToggleSwitch::toggled, this,
          [this](bool on) { m_detectUiElements->setEnabled(on); });
  m_elementStatus = new QLabel(this);
  m_elementStatus->setObjectName(QStringLiteral("elementStatus"));
  m_elementAuth = new QPushButton(tr("去授权"), this);
  m_elementAuth->setObjectName(QStringLiteral("elementAuth"));
  m_elementAuth->setFocusPolicy(Qt::NoFocus);
  m_elementAuth->setCursor(Qt::PointingHandCursor);
  m_detectUiElements = makeToggle(QStringLiteral("detectUiElements"));
  detect->addRow(tr("识别窗口里的按钮 / 输入框"), tr("需要「辅助功能」权限。"),
                 hbox(this, {m_elementStatus, m_elementAuth, m_detectUiElements}, 10));
  // The setting is saved whether or not access has been granted. The request follows only when the
  // user turned the switch on and the detector is not available; during a sync the early return
  // prevents a system prompt that nobody asked for.
  connect(m_detectUiElements, &ToggleSwitch::toggled, this, [this](bool on) {
    applyConfig([on](SettingsConfig& c) { c.detectUiElements = on; });
    if (m_syncing) return;
    if (on && m_elementDetector && !m_elementDetector->isAvailable())
      m_elementDetector->requestAccess();
    refreshElementStatus();
  });
  connect(m_elementAuth, &QPushButton::clicked, this, [this] {
    if (m_elementDetector) m_elementDetector->requestAccess();
    // Reads the state just after the request, so the label changes here only if access is already
    // available by then.
    refreshElementStatus();
  });

  SettingsCard* magnifier = makeCard();
  toggleRow(magnifier, m_magnifier, "magnifier", tr("显示像素放大镜"), QString(),
            &SettingsConfig::showMagnifier);
  toggleRow(magnifier, m_colorPicker, "colorPicker", tr("显示取色面板"),
            tr("Shift 切换格式，C 复制。"), &SettingsConfig::showColorPicker);
  m_colorFormat = makeCombo(QStringLiteral("colorFormat"));
  // The visible text is a sample of the format, while the short code in the item data is what goes
  // into the config.
  m_colorFormat->addItem(QStringLiteral("HEX  #RRGGBB"), QStringLiteral("hex"));
  m_colorFormat->addItem(QStringLiteral("RGB  R, G, B"), QStringLiteral("rgb"));
  magnifier->addRow(tr("取色格式"), QString(), m_colorFormat);
  connect(m_colorFormat, &QComboBox::activated, this, [this](int i) {
    const QString value = m_colorFormat->itemData(i).toString();
    applyConfig([value](SettingsConfig& c) { c.colorFormat = value; });
  });

  SettingsCard* history = makeCard();
  toggleRow(history, m_cursor, "cursor", tr("截图中包含鼠标指针"), QString(),
            &SettingsConfig::captureMousePointer);
  toggleRow(history, m_operationTips, "operationTips", tr("显示操作提示"), QString(),
            &SettingsConfig::showOperationTips);
  toggleRow(history, m_toolbarText, "toolbarText", tr("工具条显示文字"), QString(),
            &SettingsConfig::showToolbarText);
  toggleRow(history, m_saveHistory, "saveHistory", tr("记录截图历史"),
            tr("截图时按 , 和 . 翻看。"), &SettingsConfig::saveHistory);
  toggleRow(history, m_sourceUrl, "sourceUrl", tr("记录截图所在网页的网址"),
            tr("需要「辅助功能」权限。"), &SettingsConfig::recordSourceUrl);
  QWidget* ocrRow = toggleRow(history, m_historyOcr, "historyOcr", tr("给截图历史建立文字索引"),
                              tr("识别历史截图里的文字，支持搜索。"),
                              &SettingsConfig::historyOcrIndex);
  // Without a text recognition engine the row is hidden but the switch still exists, so code that
  // uses m_historyOcr needs no null check.
  ocrRow->setVisible(ocr::OcrEngine::isAvailable());
  m_historyRetention = makeCombo(QStringLiteral("historyRetention"));
  // The item data is a number of days, with 0 standing for keeping the history forever.
  m_historyRetention->addItem(tr("30 天"), 30);
  m_historyRetention->addItem(tr("90 天"), 90);
  m_historyRetention->addItem(tr("1 年"), 365);
  m_historyRetention->addItem(tr("永久"), 0);
  history->addRow(tr("历史保留时间"), tr("收藏和带标签的不清理。"), m_historyRetention);
  connect(m_historyRetention, &QComboBox::activated, this, [this](int i) {
    const int value = m_historyRetention->itemData(i).toInt();
    applyConfig([value](SettingsConfig& c) { c.historyRetentionDays = value; });
  });
  m_historyMax = makeCombo(QStringLiteral("historyMax"));
  m_historyMax->addItem(tr("不限制"), 0);
  // Labels are in gigabytes but the config holds megabytes: the entry for 5 GB stores 5 * 1024 =
  // 5120. The 0 of the first entry means no limit.
  for (int gb : {2, 5, 10, 20}) m_historyMax->addItem(QStringLiteral("%1 GB").arg(gb), gb * 1024);
  history->addRow(tr("历史容量上限"), QString(), m_historyMax);
  connect(m_historyMax, &QComboBox::activated, this, [this](int i) {
    const int value = m_historyMax->itemData(i).toInt();
    applyConfig([value](SettingsConfig& c) { c.historyMaxMegabytes = value; });
  });

  SettingsCard* toolbar = makeCard();
  // The editor is not a title and control row, so it gets a holder with its own margins and is
  // appended to the card as a whole.
  auto* holder = new QWidget(this);
  auto* holderLayout = new QVBoxLayout(holder);
  holderLayout->setContentsMargins(16, 14, 16, 16);
  m_toolbarEditor = new ToolbarLayoutEditor(holder);
  m_toolbarEditor->setTheme(m_theme);
  holderLayout->addWidget(m_toolbarEditor);
  toolbar->appendRow(holder);
  // The editor hands over its layout as JSON, which is stored unchanged.
  connect(m_toolbarEditor, &ToolbarLayoutEditor::configChanged, this, [this](const QString& json) {
    applyConfig([json](SettingsConfig& c) { c.toolbarConfig = json; });
  });

  return makePage(tr("截图"), {makeSectionTitle(tr("智能识别")), detect,
                               makeSectionTitle(tr("放大镜与取色")), magnifier,
                               makeSectionTitle(tr("截图与历史")), history,
                               makeSectionTitle(tr("工具栏")), toolbar});
}

// Shows whether element detection has the access it needs. With no detector both widgets are
// hidden; with one, the label stays visible and the button remains until access is granted.
void SettingsWindow::refreshElementStatus()
{
  // The widgets exist only after buildCapture has run, so an earlier call has nothing to update.
  if (!m_elementStatus || !m_elementAuth) return;
  const bool present = m_elementDetector;
  const bool granted = present && m_elementDetector->isAvailable();
  m_elementStatus->setVisible(present);
  m_elementStatus->setText(granted ? tr("已授权") : tr("未授权"));
  m_elementAuth->setVisible(present && !granted);
}

QWidget* SettingsWindow::buildPin()
{
  SettingsCard* card = makeCard();
  m_opacity = new QSlider(Qt::Horizontal, this);
  m_opacity->setObjectName(QStringLiteral("opacity"));
  // The page scrolls under the pointer: the wheel changes the opacity only once it is focused.
  takeWheelOnlyWhenFocused(m_opacity);
  // The range is set before valueChanged is connected: a new slider stands at 0, so this call
  // moves it to 10, and a handler connected earlier would write that into the config. The lower
  // end also keeps a new pin from being fully invisible.
  m_opacity->setRange(10, 100);
  m_opacity->setMinimumWidth(180);
  m_opacityLabel = new QLabel(this);
  m_opacityLabel->setMinimumWidth(40);
  card->addRow(tr("贴图初始透明度"), tr("Ctrl + 滚轮可随时调整。"),
               hbox(this, {m_opacity, m_opacityLabel}, 10));
  // Runs for each value passed while dragging, not just on release. The slider works in percent
  // and the config in fractions, so 45 shows as 45% and is stored as 0.45.
  connect(m_opacity, &QSlider::valueChanged, this, [this](int v) {
    m_opacityLabel->setText(QStringLiteral("%1%").arg(v));
    applyConfig([v](SettingsConfig& c) { c.pinInitialOpacity = v / 100.0; });
  });
  m_clickThrough = makeToggle(QStringLiteral("clickThrough"));
  card->addRow(tr("新贴图默认点击穿透"), tr("可在系统托盘图标里取消穿透。"), m_clickThrough);
  connect(m_clickThrough, &ToggleSwitch::toggled, this, [this](bool on) {
    applyConfig([on](SettingsConfig& c) { c.pinClickThrough = on; });
  });
  return makePage(tr("贴图"), {card});
}

QWidget* SettingsWindow::buildRecording()
{
  SettingsCard* card = makeCard();
  // Each entry names the window member to fill and the config field to write, so a new default
  // switch takes one more entry and no new handler.
  struct RowDef {
    ToggleSwitch** member;
    const char* name;
    const char* title;
    const char* subtitle;
    bool SettingsConfig::*field;
  };
  // Not static, unlike the permission rows: the entries hold addresses of this window's members,
  // and a static table would keep pointing at the first window's.
  const RowDef specs[] = {
      {&m_recordSystemAudio, "recordSystemAudio", QT_TR_NOOP("录制系统声音"),
       QT_TR_NOOP("录屏面板里的默认值。"), &SettingsConfig::recordSystemAudio},
      {&m_recordClickEffect, "recordClickEffect", QT_TR_NOOP("点击效果"),
       QT_TR_NOOP("点击处显示涟漪。"), &SettingsConfig::recordClickEffect},
      {&m_recordKeyOsd, "recordKeyOsd", QT_TR_NOOP("按键提示"), QT_TR_NOOP("显示按下的键。"),
       &SettingsConfig::recordKeyOsd},
  };
  for (const RowDef& def : specs) {
    ToggleSwitch* toggle = makeToggle(QString::fromLatin1(def.name));
    *def.member = toggle;
    card->addRow(tr(def.title), tr(def.subtitle), toggle);
    // The table is gone once this method returns, so the handler takes a copy of the field pointer
    // and not a reference to the entry.
    const auto field = def.field;
    connect(toggle, &ToggleSwitch::toggled, this,
            [this, field](bool on) { applyConfig([field, on](SettingsConfig& c) { c.*field = on; }); });
  }
  return makePage(tr("录屏"),
                  {makeSectionTitle(tr("默认开关")), card,
                   makeHint(tr("麦克风和摄像头在录屏面板里按需开启，首次使用时才会请求权限。"))});
}

QWidget* SettingsWindow::buildSteps()
{
  SettingsCard* card = makeCard();
  m_stepOpenEditor = makeToggle(QStringLiteral("stepOpenEditor"));
  card->addRow(tr("录完自动打开编辑页"), QString(), m_stepOpenEditor);
  connect(m_stepOpenEditor, &ToggleSwitch::toggled, this, [this](bool on) {
    applyConfig([on](SettingsConfig& c) { c.stepOpenEditor = on; });
  });
  m_stepMarkClicks = makeToggle(QStringLiteral("stepMarkClicks"));
  card->addRow(tr("在点击处标出红圈"), tr("每一步自动加一个标记，可在编辑页修改。"),
               m_stepMarkClicks);
  connect(m_stepMarkClicks, &ToggleSwitch::toggled, this, [this](bool on) {
    applyConfig([on](SettingsConfig& c) { c.stepMarkClicks = on; });
  });
  m_stepKeyTrigger = new HotkeyEdit(this);
  m_stepKeyTrigger->setObjectName(QStringLiteral("stepKeyTrigger"));
  // Unlike a global hotkey, this trigger may be a single key without a modifier.
  m_stepKeyTrigger->setRequireModifier(false);
  card->addRow(tr("按键触发"), tr("按下这个键时也记一步；清空则只记点击。"), m_stepKeyTrigger);
  connect(m_stepKeyTrigger, &HotkeyEdit::comboChanged, this, [this](const KeyCombo& combo) {
    // Both fields change in one applyConfig call, so an empty combination is stored together with
    // the disabled flag; the subtitle describes that case as recording clicks only.
    applyConfig([combo](SettingsConfig& c) {
      c.stepKeyTrigger.combo = combo;
      c.stepKeyTrigger.enabled = combo.isValid();
    });
  });
  return makePage(tr("指南"), {makeSectionTitle(tr("录制指南")), card});
}

}  // namespace dravik::ui

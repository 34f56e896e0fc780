// The Hotkeys page: nine global hotkeys checked against each other, six in-overlay bindings.

#include "settings/settingswindow.h"

#include "core/settingsstore.h"
#include "ui/kit/hotkeyedit.h"
#include "ui/kit/settingscard.h"
#include "ui/kit/toggleswitch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace dravik::ui {

namespace {

// The pointer to member picks one HotkeySetting out of any SettingsConfig, so the page builder,
// the conflict check and the restore all work from the same table row.
struct GlobalHotkeyDef {
  const char* id;
  const char* title;
  const char* subtitle;
  HotkeySetting SettingsConfig::*field;
};

// The strings sit outside the class, so they name their context explicitly; it must match the one
// SettingsWindow::tr uses or the lookup finds no translation. The ids become part of object names
// such as hotkey_pin.
const GlobalHotkeyDef kGlobal[] = {
    {"capture", QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "截图"),
     QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "框选区域并标注。"),
     &SettingsConfig::captureHotkey},
    {"long", QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "长截图"),
     QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "框选后自动滚动拼接。"),
     &SettingsConfig::longCaptureHotkey},
    {"record", QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "录屏"),
     QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "开始 / 停止录屏。"),
     &SettingsConfig::recordHotkey},
    {"steps", QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "录制指南"),
     QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "开始 / 结束录制指南。"),
     &SettingsConfig::stepRecordHotkey},
    {"pin", QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "贴图剪贴板"),
     QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "贴剪贴板里的图片。"),
     &SettingsConfig::pinClipboardHotkey},
    {"history", QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "截图历史"),
     QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "打开截图历史。"),
     &SettingsConfig::historyHotkey},
    {"edit", QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "图片编辑"),
     QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "打开图片编辑。"),
     &SettingsConfig::editHotkey},
    {"ocr", QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "文字识别"),
     QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "框选后自动识别文字。"),
     &SettingsConfig::ocrHotkey},
    {"stop", QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "停止录屏（可选）"),
     QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "可选，通常再按「录屏」键即可停止。"),
     &SettingsConfig::recordStopHotkey},
};

// Entry i labels the binding that builtinBinding returns for i, so the two must be reordered
// together: entry 3 goes with b.pin.
const char* const kBuiltinTitles[] = {
    QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "框选全屏"),
    QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "复制选区"),
    QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "保存截图"),
    QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "贴图"),
    QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "上一个历史"),
    QT_TRANSLATE_NOOP("dravik::ui::SettingsWindow", "下一个历史"),
};

}  // namespace

// Returns a reference into the given config, so callers assign to combo or enabled in place. Index
// 5 is served by the default branch, so a seventh binding would need a case of its own.
HotkeySetting& SettingsWindow::builtinBinding(SettingsConfig& config, int index)
{
  BuiltinKeys& b = config.builtin;
  switch (index) {
    case 0: return b.selectFullScreen;
    case 1: return b.copySelection;
    case 2: return b.saveScreenshot;
    case 3: return b.pin;
    case 4: return b.prevHistory;
    default: return b.nextHistory;
  }
}

QWidget* SettingsWindow::buildHotkeys()
{
  SettingsCard* global = makeCard();
  // The handlers connected below carry positions in this list, so it has to start empty for row 0
  // to be the first kGlobal entry.
  m_hotkeyRows.clear();
  for (const GlobalHotkeyDef& def : kGlobal) {
    HotkeyRow row;
    row.id = QString::fromLatin1(def.id);
    row.title = tr(def.title);
    row.field = def.field;
    auto* control = new QWidget(this);
    auto* layout = new QHBoxLayout(control);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    row.errorLabel = new QLabel(control);
    row.errorLabel->setObjectName(QStringLiteral("hotkeyError_%1").arg(row.id));
    row.errorLabel->setStyleSheet(
        QStringLiteral("color: #E03E3E; font-size: 12px; background: transparent;"));
    row.edit = new HotkeyEdit(control);
    row.edit->setObjectName(QStringLiteral("hotkey_%1").arg(row.id));
    // A global hotkey takes its combination away from other applications, as the hint at the foot
    // of the page says, so a modifier is demanded here but not for the in-overlay editors.
    row.edit->setRequireModifier(true);
    layout->addWidget(row.errorLabel);
    layout->addWidget(row.edit);
    global->addRow(row.title, tr(def.subtitle), control);
    m_hotkeyRows.append(row);
  }
  // The handler gets the row's position, so sorting or removing rows after this loop would make it
  // act on another hotkey.
  for (int i = 0; i < m_hotkeyRows.size(); ++i) {
    connect(m_hotkeyRows[i].edit, &HotkeyEdit::comboChanged, this,
            [this, i](const KeyCombo& combo) { onHotkeyCaptured(i, combo); });
  }

  SettingsCard* builtin = makeCard();
  // The count must match both kBuiltinTitles and the indexes builtinBinding tells apart.
  for (int i = 0; i < 6; ++i) {
    auto* control = new QWidget(this);
    auto* layout = new QHBoxLayout(control);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto* edit = new HotkeyEdit(control);
    edit->setObjectName(QStringLiteral("builtinKey%1").arg(i));
    ToggleSwitch* toggle = makeToggle(QStringLiteral("builtin%1").arg(i));
    toggle->setParent(control);
    layout->addWidget(edit);
    layout->addWidget(toggle);
    builtin->addRow(tr(kBuiltinTitles[i]), QString(), control);
    m_builtinEdits.append({edit, toggle});
    // Combination and switch are stored separately: turning a binding off leaves its combo in the
    // config, ready for when it is turned on again.
    connect(edit, &HotkeyEdit::comboChanged, this, [this, i](const KeyCombo& combo) {
      applyConfig([i, combo](SettingsConfig& c) { builtinBinding(c, i).combo = combo; });
    });
    connect(toggle, &ToggleSwitch::toggled, this, [this, i](bool on) {
      applyConfig([i, on](SettingsConfig& c) { builtinBinding(c, i).enabled = on; });
    });
  }

  auto* restoreBox = new QWidget(this);
  auto* restoreLayout = new QHBoxLayout(restoreBox);
  restoreLayout->setContentsMargins(0, 0, 0, 0);
  auto* restore = new QPushButton(tr("恢复默认快捷键"), restoreBox);
  restore->setObjectName(QStringLiteral("restoreHotkeys"));
  restore->setFocusPolicy(Qt::NoFocus);
  restoreLayout->addWidget(restore);
  restoreLayout->addStretch(1);
  connect(restore, &QPushButton::clicked, this, &SettingsWindow::restoreDefaultHotkeys);

  return makePage(tr("快捷键"), {makeSectionTitle(tr("全局快捷键")), global,
                                 makeSectionTitle(tr("截图界面快捷键")), builtin,
                                 makeHint(tr("全局快捷键会拦截其它应用里的同一组合。")),
                                 restoreBox});
}

// Compares the new combination with the stored config, not with what the other editors show. If
// capture (row 0) holds Ctrl+Shift+A and the same keys are recorded for pin (row 4), j = 0
// matches, row 4 shows the conflict with capture's title, and nothing is saved.
void SettingsWindow::onHotkeyCaptured(int index, const KeyCombo& combo)
{
  HotkeyRow& row = m_hotkeyRows[index];
  const SettingsConfig stored = m_store->config();
  // An invalid combination means the hotkey was cleared; it cannot conflict, so it goes straight
  // to saving.
  if (combo.isValid()) {
    for (int j = 0; j < m_hotkeyRows.size(); ++j) {
      if (j == index) continue;
      const HotkeySetting& other = stored.*(m_hotkeyRows[j].field);
      // A hotkey that is disabled or has no valid combination does not block its keys for others.
      if (!other.enabled || !other.combo.isValid() || !(other.combo == combo)) continue;
      row.refusal = tr("与「%1」冲突").arg(m_hotkeyRows[j].title);
      row.errorLabel->setText(row.refusal);
      const HotkeySetting& own = stored.*(row.field);
      // Puts the editor back to what is stored, with a disabled hotkey shown as empty, so the
      // refused keys do not look accepted.
      row.edit->setCombo(own.enabled ? own.combo : KeyCombo());
      return;
    }
  }
  // Both texts were about the previous attempt, so an accepted combination drops them before it is
  // saved.
  row.refusal.clear();
  row.registrationError.clear();
  row.errorLabel->clear();
  const auto field = row.field;
  // The enabled flag follows the combination: clearing the editor also disables the hotkey.
  applyConfig([field, combo](SettingsConfig& c) {
    (c.*field).combo = combo;
    (c.*field).enabled = combo.isValid();
  });
}

void SettingsWindow::restoreDefaultHotkeys()
{
  // A conflict text names a combination the restore replaces; the registration pass that
  // follows the change hands over whatever still fails.
  for (HotkeyRow& row : m_hotkeyRows) {
    row.refusal.clear();
    row.registrationError.clear();
    row.errorLabel->clear();
  }
  const SettingsConfig factory = SettingsConfig::defaults();
  // Replaces the nine global hotkeys and the in-overlay bindings and leaves the rest of the config
  // alone, including the step recording key. The lambda refers to the local factory, so it must
  // run before this method returns.
  applyConfig([&factory](SettingsConfig& c) {
    for (const GlobalHotkeyDef& def : kGlobal) c.*(def.field) = factory.*(def.field);
    c.builtin = factory.builtin;
  });
  // Comes after the change so that the page is synced from the restored values.
  syncFromConfig();
}

}  // namespace dravik::ui

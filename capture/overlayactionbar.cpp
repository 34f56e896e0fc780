/*
 * Builds the overlay's row of buttons from a fixed table and reports clicks as signals. Drawing
 * tools emit toolSelected and one-shot commands emit actionTriggered; neither changes the bar's
 * current tool. That changes only through setCurrentTool, which also sets the checked states and
 * recolours the icons. The button map, keyed by tool type, is what the later updates of style,
 * icons and state work on.
 */
#include "capture/overlayactionbar.h"

#include "ui/kit/icons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>

namespace dravik::ui {

namespace {

struct Entry {
  ToolType type;
  const char* label;
  // True for a tool that stays selected and shows as checked, false for a command that fires once.
  bool tool;
};

// Labels follow the product's Chinese interface.
const Entry kEntries[] = {
    {ToolRect, "矩形", true},        {ToolCircle, "椭圆", true},
    {ToolArrow, "箭头", true},       {ToolLine, "直线", true},
    {ToolPen, "画笔", true},         {ToolMarker, "荧光笔", true},
    {ToolSequence, "序号", true},    {ToolMosaic, "马赛克", true},
    {ToolText, "文字", true},        {ToolUndo, "撤销", false},
    {ToolRedo, "重做", false},       {ToolOcr, "识字", false},
    {ToolLongScreenshot, "长截图", false}, {ToolRecord, "录屏", false},
    {ToolCancel, "取消", false},     {ToolPin, "贴图", false},
    {ToolSave, "保存", false},       {ToolCopy, "复制", false},
};

}  // namespace

OverlayActionBar::OverlayActionBar(QWidget* parent) : QFrame(parent)
{
  setObjectName(QStringLiteral("overlayActionBar"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(6, 4, 6, 4);
  row->setSpacing(2);
  for (const Entry& e : kEntries) {
    // Dividers go before undo and before cancel, which splits the row into three groups.
    if (e.type == ToolUndo || e.type == ToolCancel) {
      auto* divider = new QFrame(this);
      divider->setObjectName(QStringLiteral("divider"));
      divider->setFixedSize(1, 22);
      row->addWidget(divider);
    }
    auto* b = new QToolButton(this);
    b->setText(QString::fromUtf8(e.label));
    b->setToolTip(QString::fromUtf8(e.label));
    b->setAutoRaise(true);
    b->setCheckable(e.tool);
    // Clicking a button must not take keyboard focus away from the widget that has it.
    b->setFocusPolicy(Qt::NoFocus);
    b->setIconSize(QSize(18, 18));
    const ToolType type = e.type;
    if (e.tool) {
      connect(b, &QToolButton::clicked, this, [this, type] {
        // Clicking the tool that is already current asks for ToolNone, so a second click switches
        // it off.
        emit toolSelected(m_current == type ? ToolNone : type);
      });
    } else {
      connect(b, &QToolButton::clicked, this, [this, type] { emit actionTriggered(type); });
    }
    m_buttons.insert(int(type), b);
    row->addWidget(b);
  }
  // Both calls work through m_buttons, so they have to follow the loop. setTheme also gives the
  // buttons their first icons.
  setShowText(false);
  setTheme(themeFromSetting(QStringLiteral("light")));
}

void OverlayActionBar::setTheme(const Theme& theme)
{
  m_theme = theme;
  // HexArgb keeps the alpha of the theme colours, so translucent panels stay translucent. %2
  // serves both the border and the dividers.
  setStyleSheet(QStringLiteral(
                    "#overlayActionBar { background: %1; border: 1px solid %2; border-radius: 10px; }"
                    "#divider { background: %2; }"
                    "QToolButton { color: %3; border: none; border-radius: 6px; padding: 4px; }"
                    "QToolButton:hover { background: %4; }"
                    "QToolButton:checked { background: %5; }"
                    "QToolButton:disabled { color: %6; }")
                    .arg(theme.toolPanel.name(QColor::HexArgb), theme.toolPanelBorder.name(QColor::HexArgb),
                         theme.toolText.name(QColor::HexArgb), theme.hover.name(QColor::HexArgb),
                         theme.toolChecked.name(QColor::HexArgb),
                         theme.toolTextMuted.name(QColor::HexArgb)));
  // The style sheet does not recolour icons, so they are made again from the new theme.
  rebuildIcons();
}

void OverlayActionBar::setShowText(bool show)
{
  m_showText = show;
  for (QToolButton* b : std::as_const(m_buttons))
    b->setToolButtonStyle(show ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
  // Text under the icons changes the size the layout asks for, so the bar is resized to fit.
  adjustSize();
}

void OverlayActionBar::rebuildIcons()
{
  for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
    const bool checked = it.value()->isChecked();
    it.value()->setIcon(
        toolIcon(it.key(), checked ? m_theme.toolIconChecked : m_theme.toolIcon, 18));
  }
}

void OverlayActionBar::setCurrentTool(ToolType tool)
{
  m_current = tool;
  // setChecked does not emit clicked, so updating the buttons here cannot send toolSelected again.
  // ToolNone has no button and leaves all the tools unchecked.
  for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
    if (it.value()->isCheckable())
      it.value()->setChecked(it.key() == int(tool));
  }
  // Icon colours depend on the checked state, so this comes after the loop.
  rebuildIcons();
}

void OverlayActionBar::setUndoRedoEnabled(bool undo, bool redo)
{
  if (QToolButton* b = button(ToolUndo))
    b->setEnabled(undo);
  if (QToolButton* b = button(ToolRedo))
    b->setEnabled(redo);
}

}  // namespace dravik::ui

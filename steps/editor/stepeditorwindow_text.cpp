// The title and description panel: filling and writing back the texts, the description's
// format commands, undo routing between the text fields and the canvas, and the panel's size.

#include "editor/editcanvas.h"
#include "steps/editor/stepeditorcontrols.h"
#include "steps/editor/stepeditorwindow.h"
#include "steps/editor/steplistview.h"
#include "steps/editor/steppagemetrics.h"
#include "steps/editor/steppreviews.h"
#include "steps/richtext.h"
#include "steps/stepnumber.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/pickcolor.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/panelresizehandle.h"
#include "ui/kit/shellpanel.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

namespace dravik::ui {

namespace {

// The values index m_formatButtons in syncFormatButtons, so the buttons must be stored there in
// this order: bold at 0, link at 5.
enum FormatButton { Bold = 0, Italic, Strike, Bullet, Numbered, Link };

}  // namespace

void StepEditorWindow::setTextPlaceholders()
{
  const steps::StepItem* step = stepAt(m_currentIndex);
  if (step && step->isCallout()) {
    m_stepTitle->setPlaceholderText(tr("块标题（留空显示「提示 / 警告 / 备注」）"));
    m_stepDesc->setPlaceholderText(tr("块内容：补充说明（可选）"));
  } else {
    m_stepTitle->setPlaceholderText(tr("步骤标题，例如：点击「保存」按钮"));
    m_stepDesc->setPlaceholderText(tr("添加说明（可选）：这一步为什么这样做、要注意什么……"));
  }
}

// Fills both fields from the current step. m_loading is raised meanwhile, so a commitStepTexts set
// off by the filling returns at once instead of recording an undo entry and saving. The previous
// flag value is put back afterwards, which keeps a load nested inside a larger one marked as
// loading until the outer one ends.
void StepEditorWindow::loadStepTexts()
{
  const bool wasLoading = m_loading;
  m_loading = true;
  const steps::StepItem* step = stepAt(m_currentIndex);
  setTextPlaceholders();
  if (step) {
    // QLineEdit::setText clears the undo history and moves the cursor to the end, so it is skipped
    // when the text is already right.
    if (m_stepTitle->text() != step->title) m_stepTitle->setText(step->title);
    // The rich version wins when there is one; desc is the plain copy and is used when descRich is
    // blank.
    if (!step->descRich.trimmed().isEmpty()) {
      // What comes from disk is reduced to the compact subset before the editor sees it.
      m_stepDesc->setHtml(richtext::toCompactHtml(step->descRich));
    } else if (m_stepDesc->toPlainText() != step->desc) {
      // Reset first, because setPlainText can keep the current character format, and bold left
      // over from the previous step would then carry into this text.
      m_stepDesc->setCurrentCharFormat(QTextCharFormat());
      m_stepDesc->setPlainText(step->desc);
    }
  } else {
    m_stepTitle->clear();
    m_stepDesc->clear();
  }
  m_loading = wasLoading;
  syncFormatButtons();
  updateEditUndoButtons();
}

// Writes the fields back into the current step, then updates the list row, the note preview and
// the scheduled save from it. Does nothing while loadStepTexts is filling the fields.
void StepEditorWindow::commitStepTexts()
{
  steps::StepItem* step = mutableStep(m_currentIndex);
  if (!step || m_loading) return;
  // Runs before the step is changed, so that the state recorded is the one before this edit. The
  // key holds the step's id, which keeps the text edits of two steps apart.
  pushUndo(QStringLiteral("text:") + step->id);
  // Looked up again because the pointer taken before pushUndo is not relied on after that call.
  step = mutableStep(m_currentIndex);
  step->title = m_stepTitle->text();
  step->desc = m_stepDesc->toPlainText();
  const QString compact = richtext::toCompactHtml(m_stepDesc->toHtml());
  // Unformatted text leaves descRich empty, which sends loadStepTexts down its plain-text branch
  // next time.
  step->descRich = richtext::hasFormatting(compact) ? compact : QString();
  m_list->setTexts(step->id, step->title, step->desc);
  refreshNotePreview();
  scheduleSave();
}

void StepEditorWindow::refreshNotePreview()
{
  const steps::StepItem* step = stepAt(m_currentIndex);
  if (!m_notePreview || !step || !step->image.isEmpty()) return;
  // The whole list is numbered even though one entry is used, since a step's number depends on the
  // steps before it. The result is indexed by step position.
  const QList<steps::StepNumber> numbers = steps::numberSteps(m_doc.steps);
  StepNotePreview::Content content;
  content.calloutKind = step->callout;
  content.number = numbers.at(m_currentIndex).number;
  content.subNumber = numbers.at(m_currentIndex).sub;
  content.hidden = step->hidden;
  content.title = step->title;
  content.description = step->desc;
  content.descriptionHtml = step->descRich;
  m_notePreview->setContent(content);
}

// Shared last stage of the character format commands. The merge changes just the properties set in
// the given format, so making text bold keeps its colour. The edit block groups the changes into
// one undo step, and focus goes back to the description so that typing can continue and undo is
// routed there.
void StepEditorWindow::mergeDescriptionFormat(const QTextCharFormat& format)
{
  if (!m_stepDesc) return;
  QTextCursor cursor = m_stepDesc->textCursor();
  cursor.beginEditBlock();
  cursor.mergeCharFormat(format);
  m_stepDesc->mergeCurrentCharFormat(format);
  cursor.endEditBlock();
  m_stepDesc->setFocus();
  syncFormatButtons();
}

void StepEditorWindow::toggleBold()
{
  QTextCharFormat f;
  // Weights from 600 up count as bold, the same limit syncFormatButtons uses. So 600 turns into
  // 400, while 500 turns into 700.
  f.setFontWeight(m_stepDesc->currentCharFormat().fontWeight() >= 600 ? 400 : 700);
  mergeDescriptionFormat(f);
}

void StepEditorWindow::toggleItalic()
{
  QTextCharFormat f;
  f.setFontItalic(!m_stepDesc->currentCharFormat().fontItalic());
  mergeDescriptionFormat(f);
}

void StepEditorWindow::toggleStrikeOut()
{
  QTextCharFormat f;
  f.setFontStrikeOut(!m_stepDesc->currentCharFormat().fontStrikeOut());
  mergeDescriptionFormat(f);
}

// Asking for the style the block already has takes it out of the list; any other case creates a
// list of the wanted style. A bulleted block therefore becomes numbered in one press and plain on
// a second press of the same button.
void StepEditorWindow::toggleList(bool numbered)
{
  const QTextListFormat::Style style =
      numbered ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;
  QTextCursor cursor = m_stepDesc->textCursor();
  cursor.beginEditBlock();
  QTextList* list = cursor.currentList();
  if (list && list->format().style() == style) {
    list->remove(cursor.block());
    // QTextList::remove leaves the block indented where the list had it, so the indent is set back
    // to 0. Object index -1 ties the block to no list.
    QTextBlockFormat block = cursor.blockFormat();
    block.setObjectIndex(-1);
    block.setIndent(0);
    cursor.setBlockFormat(block);
  } else {
    QTextListFormat format;
    format.setStyle(style);
    format.setIndent(1);
    cursor.createList(format);
  }
  cursor.endEditBlock();
  m_stepDesc->setFocus();
  syncFormatButtons();
}

// Acts as a toggle: on an existing link it removes the anchor, otherwise it asks for an address.
// The answer comes through a callback, so the cursor is read in applyLinkAnswer and not here.
void StepEditorWindow::insertLink()
{
  if (m_stepDesc->currentCharFormat().isAnchor()) {
    QTextCharFormat f;
    f.setAnchor(false);
    f.setAnchorHref(QString());
    mergeDescriptionFormat(f);
    return;
  }
  dialogs::askText(this, m_theme, tr("插入链接"), tr("链接地址（只支持 http / https）"),
                   QStringLiteral("https://"),
                   [this](const std::optional<QString>& answer) {
                     if (answer) applyLinkAnswer(*answer);
                   },
                   this);
}

void StepEditorWindow::applyLinkAnswer(const QString& answer)
{
  const QString address = answer.trimmed();
  // The dialog starts with the bare scheme filled in, so confirming it unchanged counts as no
  // answer.
  if (address.isEmpty() || address == QLatin1String("https://")) return;
  // The scheme is compared without regard to case. Anything else is turned down with a toast
  // before the text is touched.
  if (!address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
      !address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
    showToast(tr("链接只支持 http 或 https 地址"));
    return;
  }
  QTextCursor cursor = m_stepDesc->textCursor();
  // Without a selection there is nothing to turn into a link, so the address itself is inserted
  // and selected. A 20-character address inserted at position 5 gives a selection from 5 to 25.
  if (!cursor.hasSelection()) {
    const int start = cursor.position();
    cursor.insertText(address);
    cursor.setPosition(start);
    cursor.setPosition(start + int(address.size()), QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so the selection must be handed back to the editor before
    // mergeDescriptionFormat reads it.
    m_stepDesc->setTextCursor(cursor);
  }
  QTextCharFormat f;
  f.setAnchor(true);
  f.setAnchorHref(address);
  f.setForeground(m_theme.accent);
  f.setFontUnderline(true);
  mergeDescriptionFormat(f);
}

void StepEditorWindow::pickTextColor()
{
  const QBrush brush = m_stepDesc->currentCharFormat().foreground();
  // Text without a solid brush has no colour of its own, so the dialog starts from the theme's
  // text colour.
  const QColor current = brush.style() == Qt::SolidPattern ? brush.color() : m_theme.studioText;
  dialogs::pickColor(this, m_theme, current.name(),
                     [this](const QString& colour) { applyTextColor(colour, false); }, this);
}

void StepEditorWindow::pickBackgroundColor()
{
  const QBrush brush = m_stepDesc->currentCharFormat().background();
  const QColor current = brush.style() == Qt::SolidPattern ? brush.color() : QColor(255, 233, 168);
  dialogs::pickColor(this, m_theme, current.name(),
                     [this](const QString& colour) { applyTextColor(colour, true); }, this);
}

void StepEditorWindow::applyTextColor(const QString& text, bool background)
{
  const QColor colour(text);
  if (!colour.isValid()) return;
  QTextCharFormat f;
  // A fully transparent choice, such as "transparent", removes the colour. The pickers and
  // syncFormatButtons test for a solid pattern and so treat NoBrush as the default colour.
  const QBrush brush = colour.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(colour);
  if (background) f.setBackground(brush);
  else f.setForeground(brush);
  mergeDescriptionFormat(f);
}

void StepEditorWindow::clearFormat()
{
  QTextCursor cursor = m_stepDesc->textCursor();
  cursor.beginEditBlock();
  // A merge overrides just the properties present in the format, so the plain values are spelled
  // out; an empty format would change nothing.
  QTextCharFormat f;
  f.setFontWeight(400);
  f.setFontItalic(false);
  f.setFontUnderline(false);
  f.setFontStrikeOut(false);
  f.setAnchor(false);
  f.setAnchorHref(QString());
  f.setForeground(QBrush(Qt::NoBrush));
  f.setBackground(QBrush(Qt::NoBrush));
  cursor.mergeCharFormat(f);
  m_stepDesc->mergeCurrentCharFormat(f);
  if (QTextList* list = cursor.currentList()) {
    list->remove(cursor.block());
    QTextBlockFormat block = cursor.blockFormat();
    block.setObjectIndex(-1);
    block.setIndent(0);
    cursor.setBlockFormat(block);
  }
  cursor.endEditBlock();
  m_stepDesc->setFocus();
  syncFormatButtons();
}

// Makes the format buttons mirror the text at the cursor. It returns early until six buttons
// exist, because the FormatButton values are used as indexes without further checks.
void StepEditorWindow::syncFormatButtons()
{
  if (m_formatButtons.size() < 6 || !m_stepDesc) return;
  const QTextCharFormat f = m_stepDesc->currentCharFormat();
  const QTextList* list = m_stepDesc->textCursor().currentList();
  // Outside a list the style is undefined, which matches neither list button and unchecks both.
  const QTextListFormat::Style style = list ? list->format().style() : QTextListFormat::ListStyleUndefined;
  m_formatButtons[Bold]->setChecked(f.fontWeight() >= 600);
  m_formatButtons[Italic]->setChecked(f.fontItalic());
  m_formatButtons[Strike]->setChecked(f.fontStrikeOut());
  m_formatButtons[Bullet]->setChecked(style == QTextListFormat::ListDisc);
  m_formatButtons[Numbered]->setChecked(style == QTextListFormat::ListDecimal);
  m_formatButtons[Link]->setChecked(f.isAnchor());
  const QBrush fg = f.foreground();
  const QBrush bg = f.background();
  m_textColorButton->setColor(fg.style() == Qt::SolidPattern ? fg.color() : m_theme.studioText);
  m_backgroundButton->setColor(bg.style() == Qt::SolidPattern ? bg.color() : m_theme.track);
}

// Returns the text field that has keyboard focus, or null when undo and redo belong to the canvas.
// Focus on a child widget of a field counts as focus on that field.
QWidget* StepEditorWindow::focusedTextEditor() const
{
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return nullptr;
  if (focus == m_stepDesc || m_stepDesc->isAncestorOf(focus)) return m_stepDesc;
  if (focus == m_stepTitle || m_stepTitle->isAncestorOf(focus)) return m_stepTitle;
  return nullptr;
}

// Routing follows the focus at the time of the call. An undo button that took focus when clicked
// would send the command to the canvas, so the buttons must leave focus in the text field.
void StepEditorWindow::undoEdit()
{
  QWidget* editor = focusedTextEditor();
  if (editor == m_stepDesc) m_stepDesc->undo();
  else if (editor == m_stepTitle) m_stepTitle->undo();
  else m_canvas->undo();
  updateEditUndoButtons();
}

void StepEditorWindow::redoEdit()
{
  QWidget* editor = focusedTextEditor();
  if (editor == m_stepDesc) m_stepDesc->redo();
  else if (editor == m_stepTitle) m_stepTitle->redo();
  else m_canvas->redo();
  updateEditUndoButtons();
}

// Enabled state and wording follow the same focus rule as undoEdit, so the buttons name what a
// click will act on: typing or annotations. It has to run again whenever focus or an undo history
// changes.
void StepEditorWindow::updateEditUndoButtons()
{
  if (!m_undoButton || !m_redoButton) return;
  QWidget* editor = focusedTextEditor();
  bool canUndoNow = false;
  bool canRedoNow = false;
  if (editor == m_stepDesc) {
    canUndoNow = m_stepDesc->document()->isUndoAvailable();
    canRedoNow = m_stepDesc->document()->isRedoAvailable();
  } else if (editor == m_stepTitle) {
    canUndoNow = m_stepTitle->isUndoAvailable();
    canRedoNow = m_stepTitle->isRedoAvailable();
  } else {
    canUndoNow = m_canvas->canUndo();
    canRedoNow = m_canvas->canRedo();
  }
  m_undoButton->setEnabled(canUndoNow);
  m_redoButton->setEnabled(canRedoNow);
  const QString undoText = editor ? tr("撤销输入") : tr("撤销标注");
  const QString redoText = editor ? tr("重做输入") : tr("重做标注");
  m_undoButton->setText(undoText);
  m_undoButton->setToolTip(undoText);
  m_redoButton->setText(redoText);
  m_redoButton->setToolTip(redoText);
}

void StepEditorWindow::setTextToggleTip()
{
  const QString tip = m_textPanelExpanded ? tr("收起标题与说明") : tr("展开标题与说明");
  m_textToggle->setText(tip);
  m_textToggle->setToolTip(tip);
}

// The flag is set first because the tip, the height and the handle are derived from it. The handle
// is placed last, after the panel has its height and visibility.
void StepEditorWindow::setTextPanelExpanded(bool expanded)
{
  if (!m_textPanel) return;
  m_textPanelExpanded = expanded;
  m_textContent->setVisible(expanded);
  m_textToggle->setIcon(IconRef(expanded ? "ed_chevronDown" : "ed_chevronUp"));
  setTextToggleTip();
  applyTextPanelHeight();
  // While the cover is shown the panel is left as it is; expanding it then changes the stored
  // state and height without bringing it up.
  if (expanded && !m_coverShown) m_textPanel->show();
  placeTextPanelHandle();
}

void StepEditorWindow::setTextPanelHeight(int height)
{
  // The limit depends on the window's height. A collapsed panel keeps its 46 pixels, and the new
  // height takes effect on expanding.
  m_textPanelHeight = steppage::clampTextPanelHeight(height, this->height());
  applyTextPanelHeight();
  placeTextPanelHandle();
}

void StepEditorWindow::applyTextPanelHeight()
{
  if (!m_textPanel) return;
  // Collapsing leaves m_textPanelHeight alone, so a panel of 220 goes to 46 and back to 220.
  m_textPanel->setFixedHeight(m_textPanelExpanded ? m_textPanelHeight : 46);
  // isVisibleTo ignores whether the window itself is on screen yet, so the answer is right before
  // the first show as well.
  if (m_textHandle) m_textHandle->setVisible(m_textPanelExpanded && m_textPanel->isVisibleTo(this));
}

void StepEditorWindow::placeTextPanelHandle()
{
  if (!m_textPanel || !m_textHandle) return;
  const QPoint topLeft = m_textPanel->mapTo(this, QPoint(0, 0));
  // The 12-pixel strip straddles the panel's top edge, 6 above and 6 below. A panel at (200, 500),
  // 600 wide, gets a handle at (208, 494), 584 wide. A panel narrower than 16 gives width 0 rather
  // than a negative one.
  m_textHandle->setGeometry(topLeft.x() + 8, topLeft.y() - 6,
                            std::max(0, m_textPanel->width() - 16), 12);
  m_textHandle->setVisible(m_textPanelExpanded && m_textPanel->isVisibleTo(this));
  m_textHandle->raise();
}

}  // namespace dravik::ui

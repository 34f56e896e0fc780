// The annotation, crop and stitch pages of the editor window.

#include "editor/editwindow.h"

#include "toolbars/attributebar.h"
#include "toolbars/toolbaritem.h"
#include "toolbars/tooltitles.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/chip.h"
#include "ui/kit/flowlayout.h"
#include "ui/kit/groupcard.h"
#include "ui/kit/sidepanel.h"
#include "ui/kit/toggleswitch.h"
#include "ui/kit/tooltile.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace dravik::ui {

namespace {
// The button is made without text and gets its caption from the bind call, which lets the
// retranslator set it again in another language. The icon may be null, as for the merge button.
ActionButton* wideButton(Retranslator& texts, const char* source, const char* icon, int variant,
                         int minHeight, const Theme& theme, QWidget* parent)
{
  auto* b = new ActionButton(QString(), icon ? IconRef(icon) : IconRef(), variant, theme, parent);
  texts.bind(b, source);
  b->setMinimumHeight(minHeight);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return b;
}

// Finds the title by object name, so this string has to stay the same as the name makeSidePanel
// gives its title label.
QLabel* pageTitle(QWidget* page)
{
  return page->findChild<QLabel*>(QStringLiteral("sidePanelTitle"));
}
}  // namespace

// ---- annotation section ----

QWidget* EditWindow::buildEditPanel()
{
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("sidePanel"));
  QVBoxLayout* l = makeSidePanel(page, QString(), m_theme);
  m_texts.bind(pageTitle(page), QT_TR_NOOP("标注"));
  QLabel* toolsTitle = makeSectionLabel(QString(), m_theme, page);
  m_texts.bind(toolsTitle, QT_TR_NOOP("工具"));
  l->addWidget(toolsTitle);
  m_toolGrid = new QWidget(page);
  auto* grid = new QGridLayout(m_toolGrid);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(6);
  // The column count has to be set before rebuildToolGrid runs, since that places the tiles by it.
  m_toolColumns = toolColumnsFor(m_panelWidth);
  rebuildToolGrid();
  l->addWidget(m_toolGrid);
  m_styleHint = makeHintLabel(QString(), m_theme, page);
  m_texts.bind(m_styleHint, QT_TR_NOOP("选择一个工具后，在这里调整它的样式。"));
  m_styleHint->setObjectName(QStringLiteral("styleHint"));
  l->addWidget(m_styleHint);
  m_styleTitle = makeSectionLabel(QString(), m_theme, page);
  m_texts.bind(m_styleTitle, QT_TR_NOOP("样式"));
  m_styleTitle->setObjectName(QStringLiteral("styleSectionTitle"));
  l->addWidget(m_styleTitle);
  m_styleGroup = new GroupCard(m_theme, page);
  m_styleGroup->setObjectName(QStringLiteral("styleGroup"));
  m_styleGroup->bodyLayout()->setContentsMargins(10, 10, 10, 10);
  m_attributeBar =
      new AttributeBar(&m_canvas->annotationEditor(), m_styleGroup, m_panelWidth - 50);
  m_styleGroup->bodyLayout()->addWidget(m_attributeBar);
  l->addWidget(m_styleGroup);
  l->addStretch(1);
  updateStyleVisibility();
  return page;
}

// Gives between 3 and 6 columns. The default panel of 304 gives 282 / 68 = 4, the narrowest of 264
// gives 242 / 68 = 3, and the widest of 520 would give 7 and is held at 6.
int EditWindow::toolColumnsFor(int width)
{
  return std::clamp((width - 22) / 68, 3, 6);
}

void EditWindow::rebuildToolGrid()
{
  auto* grid = static_cast<QGridLayout*>(m_toolGrid->layout());
  for (ToolTile* tile : m_toolTiles) {
    grid->removeWidget(tile);
    // The tile is only deleted once control returns to the event loop; until then hiding it keeps
    // it from showing under its replacement.
    tile->hide();
    tile->deleteLater();
  }
  m_toolTiles.clear();
  const QList<ToolbarItem> items = toolbar::parseItems(m_settings.toolbarConfig);
  QList<ToolType> tools;
  // Two passes over the same list put the items marked visible first and the others after them,
  // each group in its configured order. An item hidden in the toolbar settings therefore still
  // gets a tile here.
  for (bool visiblePass : {true, false}) {
    for (const ToolbarItem& item : items) {
      if (item.visible != visiblePass) continue;
      if (item.id == ToolOcr || item.id == ToolRecord || item.id == ToolLongScreenshot) continue;
      tools.append(item.id);
    }
  }
  for (int i = 0; i < tools.size(); ++i) {
    const ToolType tool = tools[i];
    auto* tile = new ToolTile(toolTitle(tool), int(tool), m_toolGrid);
    tile->setTheme(m_theme);
    tile->setProperty("dravikTool", int(tool));
    tile->setCheckable(true);
    tile->setChecked(m_canvas->tool() == tool);
    // A click on the tile of the tool already in use puts it away by choosing ToolNone.
    connect(tile, &QAbstractButton::clicked, this,
            [this, tool] { m_canvas->setTool(m_canvas->tool() != tool ? tool : ToolNone); });
    m_toolTiles.append(tile);
    grid->addWidget(tile, i / m_toolColumns, i % m_toolColumns);
    tile->show();
  }
}

void EditWindow::relayoutToolGrid()
{
  // Called for a new panel width, but the grid is touched only when the column count really
  // changes: widths from 294 to 361 all give 4 columns, and 362 is the first to give 5. The tiles
  // themselves are kept and only change cells.
  const int c = toolColumnsFor(m_panelWidth);
  if (!m_toolGrid || c == m_toolColumns) return;
  m_toolColumns = c;
  auto* grid = static_cast<QGridLayout*>(m_toolGrid->layout());
  for (ToolTile* tile : m_toolTiles) grid->removeWidget(tile);
  for (int i = 0; i < m_toolTiles.size(); ++i) grid->addWidget(m_toolTiles[i], i / c, i % c);
}

void EditWindow::updateStyleVisibility()
{
  // With a tool chosen the style title and group show; without one the hint takes their place. The
  // null tests let this run before the page is built.
  const bool chosen = m_canvas && m_canvas->tool() != ToolNone;
  if (m_styleTitle) m_styleTitle->setVisible(chosen);
  if (m_styleGroup) m_styleGroup->setVisible(chosen);
  if (m_styleHint) m_styleHint->setVisible(!chosen);
}

void EditWindow::onToolChanged(ToolType tool)
{
  for (ToolTile* tile : m_toolTiles) {
    const int v = tile->property("dravikTool").toInt();
    // setChecked would emit toggled; the blocker keeps this update from looking like a user's
    // action.
    const QSignalBlocker block(tile);
    // A tile stands for a whole tool group, so the tool is mapped to its group before the ids are
    // compared. With ToolNone no tile stays checked.
    tile->setChecked(tool != ToolNone && int(toolGroupOf(tool)) == v);
    tile->update();
  }
  if (m_attributeBar) m_attributeBar->setTool(tool);
  updateStyleVisibility();
}

void EditWindow::onAnnotationActivated(ToolType)
{
  // The sidebar is opened first, so the annotation page is in view whichever branch follows. When
  // Edit is already the section, there is no section to change and only the rail is brought up to
  // date.
  if (!m_sidebarExpanded) setSidebarExpanded(true);
  if (m_section != Edit)
    setSection(Edit);
  else
    syncRail();
}

void EditWindow::onAttributesChanged()
{
  m_attributeBar->setTool(m_canvas->tool());
  m_canvas->syncTextEditor();
  m_canvas->refreshSmartErase();
  const bool snap = m_canvas->annotationEditor().smartMarker();
  // This slot runs for attribute edits of different kinds, so the marker setting is compared with
  // the stored one and announced only when it differs. Storing it before the signal means a nested
  // call finds both equal and does not emit again.
  if (snap != m_settings.markerSnapText) {
    m_settings.markerSnapText = snap;
    emit markerSnapChanged(snap);
  }
  m_canvas->ensureSnapLines();
  m_canvas->refreshCursor();
  m_canvas->update();
}

// ---- crop and rotate section ----

QWidget* EditWindow::buildCropPanel()
{
  auto* page = new QWidget(this);
  QVBoxLayout* l = makeSidePanel(page, QString(), m_theme);
  m_texts.bind(pageTitle(page), QT_TR_NOOP("裁剪"));
  QLabel* ratioTitle = makeSectionLabel(QString(), m_theme, page);
  m_texts.bind(ratioTitle, QT_TR_NOOP("比例"));
  l->addWidget(ratioTitle);
  auto* chips = new QWidget(page);
  auto* flow = new FlowLayout(chips, 6, 6);
  m_ratioGroup = new QButtonGroup(page);
  m_ratioGroup->setExclusive(true);
  const struct {
    const char* key;
    const char* text;
  } ratios[] = {
      {"free", QT_TR_NOOP("自由")},
      {"original", QT_TR_NOOP("原始")},
      {"1:1", "1:1"},
      {"4:3", "4:3"},
      {"16:9", "16:9"},
  };
  for (const auto& r : ratios) {
    auto* chip = new Chip(QString(), chips);
    // The lambda outlives this function, so it keeps the pointer to the string literal, which
    // lasts as long as the program. A reference to r would dangle, because the table is a local
    // array.
    const char* source = r.text;
    m_texts.bind(chip, [this, chip, source] {
      chip->setText(m_texts.translated(source));
      // Some translations of "original" need a little more than the usual width.
      chip->setFixedSize(std::max(84, chip->captionWidth()), 36);
    });
    chip->setTheme(m_theme);
    chip->setCheckable(true);
    // The key, not the caption, identifies the ratio, so the click handler and onModeChanged work
    // the same in each language.
    chip->setProperty("ratio", QByteArray(r.key));
    chip->setChecked(QLatin1String(r.key) == QLatin1String("free"));
    m_ratioGroup->addButton(chip);
    flow->addWidget(chip);
  }
  // buttonClicked comes from clicks, not from setChecked, so when onModeChanged checks the free
  // chip, the canvas is not told to set a ratio.
  connect(m_ratioGroup, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* b) {
    m_canvas->setCropRatio(QString::fromLatin1(b->property("ratio").toByteArray()));
  });
  l->addWidget(chips);
  QLabel* turnTitle = makeSectionLabel(QString(), m_theme, page);
  m_texts.bind(turnTitle, QT_TR_NOOP("旋转与翻转"));
  l->addWidget(turnTitle);
  auto* rotate =
      wideButton(m_texts, QT_TR_NOOP("向左旋转 90°"), "ed_rotate", 1, 38, m_theme, page);
  auto* flip = wideButton(m_texts, QT_TR_NOOP("水平翻转"), "ed_flip", 1, 38, m_theme, page);
  rotate->setObjectName(QStringLiteral("editRotate"));
  flip->setObjectName(QStringLiteral("editFlip"));
  connect(rotate, &QToolButton::clicked, this, [this] {
    confirmTransform(
        tr("旋转图片"),
        tr("旋转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？"),
        [this] { m_canvas->rotateLeft(); });
  });
  connect(flip, &QToolButton::clicked, this, [this] {
    confirmTransform(
        tr("镜像翻转"),
        tr("翻转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？"),
        [this] { m_canvas->flipHorizontal(); });
  });
  l->addWidget(rotate);
  l->addWidget(flip);
  l->addStretch(1);
  return page;
}

void EditWindow::confirmTransform(const QString& title, const QString& text,
                                  const std::function<void()>& op)
{
  // With a transparent background op runs at once, without a question. With any other type it runs
  // only after a yes, and a no leaves the document as it was. The callback holds its own copy of
  // op, because the caller's reference may be gone by the time the answer comes.
  if (m_canvas->document().background.type == edit::BackgroundType::Transparent) {
    op();
    return;
  }
  dialogs::confirm(
      this, m_theme, dialogs::Icon::Question, title, text, dialogs::ConfirmOptions(),
      [op](bool yes) {
        if (yes) op();
      },
      this);
}

void EditWindow::askToFlatten(const std::function<void()>& then)
{
  // Only one prompt can be open. A request made meanwhile is dropped together with its follow-up,
  // not queued.
  if (m_flattenPromptOpen) return;
  m_flattenPromptOpen = true;
  dialogs::ConfirmOptions options;
  options.confirmText = tr("合并");
  options.cancelText = tr("留在拼接");
  dialogs::confirm(
      this, m_theme, dialogs::Icon::Question, tr("先合并成一张图片"),
      tr("裁剪和旋转要先把拼接的图片合并成一张图片，图片之间的空隙会变成透明。合并后就不能再单独调"
         "整每张图的位置和大小了。"),
      options,
      [this, then](bool yes) {
        // The flag is cleared before the follow-up runs, so that this may ask again if it needs
        // to. Flattening also comes first: the follow-up then works on the single merged picture.
        // An empty follow-up is allowed.
        m_flattenPromptOpen = false;
        if (yes) {
          m_canvas->flattenStitch();
          if (then) then();
        } else {
          // The section has not changed, so the rail is synced to show the current one again.
          syncRail();
        }
      },
      this);
}

void EditWindow::onModeChanged()
{
  const bool inCrop = m_canvas->mode() == EditCanvas::Crop;
  m_actionGroup->setVisible(!inCrop);
  m_cropActions->setVisible(inCrop);
  // A crop always starts free in the canvas; the checked chip says so.
  if (inCrop && m_ratioGroup) {
    // The group is exclusive, so checking this chip unchecks whichever ratio was left from the
    // crop before.
    for (QAbstractButton* b : m_ratioGroup->buttons())
      if (b->property("ratio").toByteArray() == "free") b->setChecked(true);
  }
  // The section follows the canvas mode. Entering a crop opens the crop page, and leaving it
  // returns to Edit, but only if the crop page is still current: a section chosen in the meantime,
  // such as Stitch, is kept.
  if (inCrop && m_section != Crop)
    setSection(Crop);
  else if (!inCrop && m_section == Crop)
    setSection(Edit);
  updateStyleVisibility();
}

// ---- stitch section ----

QWidget* EditWindow::buildStitchPanel()
{
  auto* page = new QWidget(this);
  QVBoxLayout* l = makeSidePanel(page, QString(), m_theme);
  m_texts.bind(pageTitle(page), QT_TR_NOOP("拼接"));
  auto* row = new QWidget(page);
  m_stitchButtons = row;
  // layoutStitchButtons turns this layout from a row into a column and back by changing its
  // direction.
  auto* rowLayout = new QBoxLayout(QBoxLayout::LeftToRight, row);
  rowLayout->setContentsMargins(0, 0, 0, 0);
  rowLayout->setSpacing(8);
  auto* capture = wideButton(m_texts, QT_TR_NOOP("选择截图"), "ed_pick", 1, 38, m_theme, row);
  auto* import = wideButton(m_texts, QT_TR_NOOP("导入图片"), "ed_addImage", 1, 38, m_theme, row);
  capture->setObjectName(QStringLiteral("editStitchCapture"));
  import->setObjectName(QStringLiteral("editStitchImport"));
  // Alone in its row a long translation may still want a few pixels more than the narrowest
  // panel has: it gives way there rather than push the page past the edge.
  capture->setElidesText(true);
  import->setElidesText(true);
  connect(capture, &QToolButton::clicked, this, &EditWindow::stitchCaptureRequested);
  connect(import, &QToolButton::clicked, this, &EditWindow::importImageForStitch);
  rowLayout->addWidget(capture);
  rowLayout->addWidget(import);
  l->addWidget(row);
  // Has to come after both buttons are in the row and the row is in the page, as it adds up the
  // buttons' widths and reads the margins of the page's layout.
  layoutStitchButtons();
  m_stitchCountLabel = new QLabel(page);
  // Bound as a function rather than a fixed text, so that a language change counts the items again
  // and picks the right form for the number.
  m_texts.bind(m_stitchCountLabel, [this] {
    m_stitchCountLabel->setText(
        tr("已插入 %n 张", nullptr, int(m_canvas->document().items.size())));
  });
  m_stitchCountLabel->setProperty("role", "hint");
  m_stitchCountLabel->setObjectName(QStringLiteral("editStitchCount"));
  l->addWidget(m_stitchCountLabel);
  auto* card = new GroupCard(m_theme, page);
  QWidget* snapRow = makeSwitchRow(QString(), true, m_theme, card,
                                   [this](bool on) { m_canvas->setStitchSnapping(on); });
  m_texts.bind(snapRow->findChild<QLabel*>(), QT_TR_NOOP("自动吸附"));
  card->addRow(snapRow, true);
  l->addWidget(card);
  ToggleSwitch* toggle = snapRow->findChild<ToggleSwitch*>();
  auto* merge = wideButton(m_texts, QT_TR_NOOP("拼合"), nullptr, 3, 40, m_theme, page);
  merge->setObjectName(QStringLiteral("editStitchMerge"));
  connect(merge, &QToolButton::clicked, this, [this] { m_canvas->flattenStitch(); });
  l->addWidget(merge);
  // The merge button is the context object, so the connection ends with it. Merging and snapping
  // are available only while there are stitched items.
  connect(m_canvas, &EditCanvas::layersChanged, merge, [this, merge, toggle] {
    const bool enabled = !m_canvas->document().items.isEmpty();
    merge->setEnabled(enabled);
    if (toggle) toggle->setEnabled(enabled);
  });
  // No layersChanged has arrived yet, so the empty state is set by hand.
  merge->setEnabled(false);
  if (toggle) toggle->setEnabled(false);
  for (const char* hint :
       {QT_TR_NOOP("拖入图片或点上面的按钮添加；拖动图片移动位置，拖四角缩放，点右上角 × 删除。"),
        QT_TR_NOOP("图片可以随时回到这里继续调整位置和大小，标注不会跟着动。裁剪和旋"
                   "转前要先点「拼合」合成一张图片，空隙会变成透明。")}) {
    QLabel* label = makeHintLabel(QString(), m_theme, page);
    m_texts.bind(label, hint);
    l->addWidget(label);
  }
  l->addStretch(1);
  return page;
}

// The two buttons share a row when both fit whole at the panel's width; otherwise (a narrow
// panel, longer translations) each has a row of its own, so that neither pushes the page past
// the panel's edge.
void EditWindow::layoutStitchButtons()
{
  auto* layout = m_stitchButtons ? qobject_cast<QBoxLayout*>(m_stitchButtons->layout()) : nullptr;
  if (!layout) return;
  const QWidget* content = m_stitchButtons->parentWidget();
  const QScrollArea* scroll = nullptr;
  for (const QWidget* p = content; p && !scroll; p = p->parentWidget())
    scroll = qobject_cast<const QScrollArea*>(p);
  int room = m_panelWidth - 1;  // the side panel's border
  if (content && content->layout()) {
    const QMargins m = content->layout()->contentsMargins();
    room -= m.left() + m.right();
  }
  // Room for a vertical scroll bar, should the window be short.
  if (scroll) room -= scroll->verticalScrollBar()->sizeHint().width();
  // Starts with a single gap, which is right for two buttons. If the margins were 12 on each side
  // and the scroll bar 10 wide, a 304 panel would leave 303 - 24 - 10 = 269: buttons of 130 and
  // 131 need 269 and share the row, two of 131 need 270 and are stacked.
  int need = layout->spacing();
  for (int i = 0; i < layout->count(); ++i)
    if (QWidget* w = layout->itemAt(i)->widget()) need += w->sizeHint().width();
  layout->setDirection(need <= room ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void EditWindow::addStitchImage(QImage image)
{
  if (image.isNull()) return;
  // The stitch page and the sidebar are opened before the picture goes in. If the page is already
  // current, the sidebar stays as the user left it. A null picture has returned earlier, without
  // bringing the window forward.
  if (m_section != Stitch) {
    m_sidebarExpanded = true;
    setSection(Stitch);
  }
  m_canvas->addStitchImage(image, EditCanvas::Bottom);
  show();
  raise();
  activateWindow();
}

void EditWindow::importImageForStitch()
{
  dialogs::openFiles(
      this, tr("导入图片"), QString(), tr("图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)"),
      [this](const QList<QString>& paths) {
        for (const QString& path : paths) {
          const QImage image(path);
          // A file that cannot be read gives a null image and is skipped, and the rest of the
          // selection is still added.
          if (!image.isNull()) addStitchImage(image);
        }
      },
      this);
}

}  // namespace dravik::ui

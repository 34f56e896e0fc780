// The side pages (background, cursor, keys, zoom, camera, sound) and how they fit their texts.

#include "video/videoeditwindow.h"

#include "editor/backgroundpanel.h"
#include "imaging/colorbackground.h"
#include "platform/iaudioplayer.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/chip.h"
#include "ui/kit/flowlayout.h"
#include "ui/kit/groupcard.h"
#include "ui/kit/positionpicker.h"
#include "ui/kit/segmentedcontrol.h"
#include "ui/kit/sidepanel.h"
#include "videomodel/audioplan.h"
#include "videomodel/autozoom.h"
#include "videomodel/cursorstyles.h"
#include "videomodel/framelayout.h"
#include "videomodel/framesource.h"
#include "videomodel/lanes.h"
#include "videomodel/zoompath.h"
#include "video/videocanvas.h"
#include "video/videotimeline.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {

// Builds the side pages from the project's settings and writes each control's change back into
// them. Most handlers change m_project, report it through onEditsChanged and store the new
// defaults; they ask for a rebuild where the change decides which controls are shown or how they
// look. rebuildPanel then builds a fresh page, puts it in the old one's place in the stack and
// lets fitSidePanel measure the pages again. The background page is the exception: its panel stays
// and refreshes itself. Pages for split tracks show the segment under the playhead.
const QList<QString> kCursorColors = {"#FFFFFF", "#000000", "#F44336",
                                      "#4CAF50", "#007DFF", "#FFEB3B"};
const QList<QString> kClickColors = {"#007DFF", "#FFFFFF", "#F44336", "#FF9500", "#4CAF50"};
const QList<QString> kKeyColors = {"#FFFFFF", "#1A1A1A", "#007DFF", "#F44336", "#4CAF50"};

// Rounds to the nearest whole number, where a plain cast would cut off. A stored 0.29 times 100
// comes out just under 29 in floating point, and the slider would show 28.
int rounded(double v)
{
  return int(std::lround(v));
}

// The fractions each anchor of a position picker stands for; the custom anchor reports its own.
QPointF anchorPoint(edit::BackgroundPosition anchor, double x, double y)
{
  // Zero is the centre; 1 to 8 run row by row from the top left and leave the centre out. Other
  // values, such as the 9 used by makePositionPicker, take the default and return x and y
  // unchanged.
  switch (int(anchor)) {
    case 0:
      return {0.5, 0.5};
    case 1:
      return {0.0, 0.0};
    case 2:
      return {0.5, 0.0};
    case 3:
      return {1.0, 0.0};
    case 4:
      return {0.0, 0.5};
    case 5:
      return {1.0, 0.5};
    case 6:
      return {0.0, 1.0};
    case 7:
      return {0.5, 1.0};
    case 8:
      return {1.0, 1.0};
    default:
      return {x, y};
  }
}

// Reports a pick only once it is final, so dragging inside the picker doesn't reach onPick. That
// matters because the pages rebuild themselves in onPick, which would replace the picker in the
// middle of a drag. The callback is captured by copy, since the picker outlives this call.
QWidget* makePositionPicker(const Theme& theme, QWidget* parent, double fx, double fy,
                            const std::function<void(double, double)>& onPick)
{
  auto* picker = new PositionPicker(theme, parent);
  // Anchor 9 is the custom one: the picker starts from the stored fractions rather than from a
  // named corner or edge.
  picker->setAnchor(9, fx, fy);
  picker->onChanged = [onPick](edit::BackgroundPosition anchor, double x, double y, bool final) {
    if (!final) return;
    const QPointF p = anchorPoint(anchor, x, y);
    onPick(p.x(), p.y());
  };
  return picker;
}

// The buttons may come without a parent; adding them to the layout makes them children of the row.
// They share the width evenly as far as their texts allow.
QWidget* makeButtonRow(QWidget* parent, const QList<QWidget*>& buttons)
{
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  for (QWidget* b : buttons) {
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(b);
  }
  // fitSidePanel finds the rows by this exact name. A row without it would stay side by side
  // however long its texts are.
  row->setObjectName(QStringLiteral("sideButtonRow"));
  return row;
}

// Spans read in the timeline's time, which leaves the cut parts out.
QString spanText(const segments::List& kept, double start, double end, int index, int count)
{
  // A free function has no tr(), so the context is named by hand and must match the class for the
  // translation to be found. The index counts from zero: index 0 of 3 segments reads 1 / 3.
  return QCoreApplication::translate("dravik::ui::VideoEditWindow", "片段 %1 / %2 · %3 – %4")
      .arg(index + 1)
      .arg(count)
      .arg(formatEditTime(segments::sourceToEdited(kept, start)),
           formatEditTime(segments::sourceToEdited(kept, end)));
}

}  // namespace

// The rows share one callback that receives the row number, so the order of the list is part of
// the contract: a handler that tests row == 2 means the third entry. Moving a row means changing
// its handler too.
QWidget* VideoEditWindow::makeToggleCard(QWidget* parent, const QList<QPair<QString, bool>>& rows,
                                         const std::function<void(int, bool)>& onToggled)
{
  auto* card = new GroupCard(m_theme, parent);
  for (int i = 0; i < rows.size(); ++i) {
    card->addRow(makeSwitchRow(rows.at(i).first, rows.at(i).second, m_theme, card,
                               [onToggled, i](bool on) { onToggled(i, on); }),
                 i > 0);
  }
  return card;
}

// Replaces one page by a new one built from the present settings, or refreshes the background
// panel in place. Calls for an unknown section, or made before the stack and its pages exist, do
// nothing.
void VideoEditWindow::rebuildPanel(int section)
{
  if (section == Background) {
    // The panel reads this sample through its sourceImage hook, so it is taken before the rebuild.
    // Until a frame has been presented, the earlier sample stays.
    if (m_canvas && m_framePresented) m_colorSample = m_canvas->currentFrame();
    if (m_backgroundPanel) {
      m_backgroundPanel->setTheme(m_theme);
      m_backgroundPanel->rebuild();
    }
    fitSidePanel();
    return;
  }
  if (section < Cursor || section > Sound || !m_stack || m_pages.size() <= section) return;
  QWidget* page = nullptr;
  switch (section) {
    case Cursor:
      page = buildMousePanel();
      break;
    case Keys:
      page = buildKeysPanel();
      break;
    case Zoom:
      page = buildZoomPanel();
      break;
    case Camera:
      page = buildCameraPanel();
      break;
    // Sound ends up here. A new section placed between Cursor and Sound needs its own case, or it
    // would show the sound page.
    default:
      page = buildAudioPanel();
      break;
  }
  QWidget* old = m_pages.at(section);
  // The position is read before the old page leaves the stack; afterwards indexOf would return -1
  // and the order of the pages would be lost.
  const int index = m_stack->indexOf(old);
  m_stack->removeWidget(old);
  old->hide();
  // Rebuilds are often started by a control on this very page, whose handler is still running.
  // Deleting at once would destroy the sender under its own signal, so the deletion waits for the
  // event loop.
  old->deleteLater();
  m_stack->insertWidget(index, page);
  m_pages[section] = page;
  // Selects the section the user is in, not the one just rebuilt. A rebuild can concern a hidden
  // page, as when the playhead crosses a camera segment while the sound page is open, and must not
  // bring it to the front.
  m_stack->setCurrentIndex(m_section);
  fitSidePanel();
}

// Translations run long. The buttons of a row stand one above the other where side by side they
// would not fit the panel's usual width, and the panel grows to its widest row: every text stays
// whole.
void VideoEditWindow::fitSidePanel()
{
  if (!m_sideArea || !m_sideArea->layout()) return;
  const QMargins side = m_sideArea->layout()->contentsMargins();
  // The usual width is the lower limit. The pages are measured together, not just the visible one,
  // so switching between them doesn't change the panel's width.
  int width = kSidePanelWidth;
  for (QWidget* page : std::as_const(m_pages)) {
    auto* scroll = page->findChild<QScrollArea*>();
    QWidget* content = scroll ? scroll->widget() : nullptr;
    if (!content || !content->layout()) continue;
    // The page scrolls in a short window: its scroll bar takes room from the rows.
    const int around =
        side.left() + side.right() + scroll->verticalScrollBar()->sizeHint().width();
    for (QWidget* row : content->findChildren<QWidget*>(QStringLiteral("sideButtonRow"))) {
      auto* layout = qobject_cast<QBoxLayout*>(row->layout());
      if (!layout) continue;
      // Measured against the usual width, not the width the panel ends up with, so one long row
      // elsewhere doesn't change how this row is laid out.
      int room = kSidePanelWidth - around;
      // Walks from the row up to the viewport and takes off the margins of each layout on the way.
      // A row inside a card or a folding section therefore has less room than one directly on the
      // page.
      for (const QWidget* w = row->parentWidget(); w && w != scroll->viewport();
           w = w->parentWidget()) {
        if (!w->layout()) continue;
        const QMargins m = w->layout()->contentsMargins();
        room -= m.left() + m.right();
      }
      // Adds the gaps and the buttons' preferred widths: two buttons of 150 and 160 with a spacing
      // of 8 need 318. The sum is independent of the present direction, so a stacked row can
      // return to side by side.
      int sideBySide = layout->spacing() * (layout->count() - 1);
      for (int i = 0; i < layout->count(); ++i) {
        if (QWidget* button = layout->itemAt(i)->widget()) {
          // A page that has not been shown may not have its style applied yet; without this the
          // size hint could be based on the wrong font or padding.
          button->ensurePolished();
          sideBySide += button->sizeHint().width();
        }
      }
      layout->setDirection(sideBySide > room ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    }
    // Read after the rows have their direction, since a stacked row needs less width than one side
    // by side. What is still too wide widens the panel.
    width = std::max(width, content->minimumSizeHint().width() + around);
  }
  m_sideArea->setFixedWidth(width);
}

// The hooks return references to the window's own members, so the panel edits the project's
// background and the two images in place. This window must therefore outlive the panel, which it
// does as its parent.
QWidget* VideoEditWindow::buildBackgroundPanel()
{
  BackgroundPanel::Hooks hooks;
  hooks.settings = [this]() -> edit::BackgroundSettings& { return m_project.bg; };
  hooks.backgroundPhoto = [this]() -> QImage& { return m_backgroundImage; };
  hooks.blurSource = [this]() -> QImage& { return m_blurImage; };
  hooks.sourceImage = [this] { return m_colorSample; };
  m_backgroundPanel = new BackgroundPanel(hooks, m_theme, this);
  m_backgroundPanel->setSimple(true);
  m_backgroundPanel->setCaption(tr("背景"));
  connect(m_backgroundPanel, &BackgroundPanel::changed, this, [this](bool) {
    // The panel has changed the window's images; the copies in m_assets are brought up to date
    // before the edit is reported, so whoever reacts to it finds the new pictures there.
    m_assets.backgroundImage = m_backgroundImage;
    m_assets.blurSource = m_blurImage;
    onEditsChanged(false);
    saveEffectDefaults();
  });
  m_backgroundPanel->rebuild();
  return m_backgroundPanel;
}

// Shared path for cursor changes: write, report, store as defaults. The sliders pass rebuild as
// false because a rebuild would replace the slider being dragged. Pass true where the change adds
// or removes controls or alters how others are drawn.
void VideoEditWindow::cursorEdit(const std::function<void(video::CursorEffects&)>& edit,
                                 bool rebuild)
{
  edit(m_project.cursor);
  onEditsChanged(false);
  saveEffectDefaults();
  if (rebuild) rebuildPanel(Cursor);
}

QWidget* VideoEditWindow::buildMousePanel()
{
  auto* page = new QWidget(this);
  QVBoxLayout* l = makeSidePanel(page, tr("光标"), m_theme, tr("录制时的鼠标指针与点击效果"));
  const video::CursorEffects& c = m_project.cursor;
  if (m_tracks.mouse.isEmpty())
    l->addWidget(
        makeHintLabel(tr("这段视频没有鼠标记录（用「录制并编辑」录制才会记录光标、点击和按键）。"),
                      m_theme, page));
  l->addWidget(makeToggleCard(page,
                              {{tr("显示光标"), c.show},
                               {tr("点击效果"), c.click},
                               {tr("显示轨迹"), c.trail},
                               {tr("静止时隐藏"), c.idleHide}},
                              [this](int row, bool on) {
                                // Rows 0 and 1 rebuild the page, because showing the cursor and
                                // the click effect decide which sections exist below. The trail
                                // and idle switches affect no other control here.
                                cursorEdit(
                                    [row, on](video::CursorEffects& e) {
                                      if (row == 0) e.show = on;
                                      if (row == 1) e.click = on;
                                      if (row == 2) e.trail = on;
                                      if (row == 3) e.idleHide = on;
                                    },
                                    row <= 1);
                              }));
  if (c.show) {
    l->addWidget(makeSectionLabel(tr("样式"), m_theme, page));
    l->addWidget(makeColorSwatches(
        kCursorColors, c.color, m_theme, page,
        [this](const QString& color) {
          // Rebuilds because the style tiles below are painted in the chosen colour.
          cursorEdit([color](video::CursorEffects& e) { e.color = color; }, true);
        },
        true, tr("原色")));
    auto* chips = new QWidget(page);
    // An empty colour means the cursor's own colours; it is passed on as an invalid QColor instead
    // of a real tint.
    const QColor tint = c.color.isEmpty() ? QColor() : QColor(c.color);
    // Three tiles a row fill the side area; a caption longer in translation makes fewer, wider
    // tiles per row instead of losing letters at both ends. The row is a little narrower than
    // the side area less the panel's margins (its border, the scroll bar's room).
    constexpr int kRowWidth = 320 - 2 * 14 - 2;
    constexpr int kGap = 6;
    const QList<edit::CursorStyle>& styles = edit::cursorStyles();
    // The tiles are created before the grid, because the widest caption decides the number of
    // columns for all of them.
    QList<Chip*> tiles;
    int needed = 88;
    for (const edit::CursorStyle& style : styles) {
      tiles.append(new Chip(tr(style.label), chips));
      needed = std::max(needed, tiles.last()->captionWidth());
    }
    // With kRowWidth at 290 and the least need of 88, (290 + 6) / (88 + 6) gives 3 columns of 92.
    // A caption that needs 120 gives 2 columns of 142. One wider than the row would give 0, which
    // the clamp raises to 1.
    const int perRow = std::clamp((kRowWidth + kGap) / (needed + kGap), 1, 3);
    const int width = (kRowWidth - kGap * (perRow - 1)) / perRow;
    auto* grid = new QGridLayout(chips);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(kGap);
    for (int column = 0; column < perRow; ++column) grid->setColumnStretch(column, 1);
    for (int index = 0; index < styles.size(); ++index) {
      const edit::CursorStyle& style = styles[index];
      Chip* chip = tiles[index];
      chip->setTheme(m_theme);
      // Keeps the caption whole even when it is wider than the computed tile; the content's
      // minimum width then grows and fitSidePanel widens the panel.
      chip->setMinimumWidth(needed);
      chip->setFixedHeight(70);
      chip->setCheckable(true);
      chip->setChecked(style.id == c.preset);
      QImage plate(width, 40, QImage::Format_ARGB32_Premultiplied);
      plate.fill(Qt::transparent);
      {
        // The inner block ends the painter before the plate is handed to the chip; an image should
        // not be copied or shown while a painter is still active on it.
        QPainter p(&plate);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 153, 160));
        p.drawRoundedRect(QRectF(plate.rect()), 8, 8);
        const QImage picture = edit::cursorImage(style.id, tint, 0).picture;
        // Centres the 32-pixel picture on the plate: at a width of 92 it starts 30 from the left,
        // with 4 above and below. A style without a picture shows the bare plate.
        if (!picture.isNull()) p.drawImage(QRectF((width - 32) / 2.0, 4, 32, 32), picture);
      }
      chip->setImage(plate);
      const QString id = style.id;
      connect(chip, &QToolButton::clicked, this, [this, id] {
        cursorEdit([id](video::CursorEffects& e) { e.preset = id; }, true);
      });
      // Fills row by row: with 3 columns, index 4 lands in row 1, column 1.
      grid->addWidget(chip, index / perRow, index % perRow);
    }
    l->addWidget(chips);
    auto* card = new GroupCard(m_theme, page);
    card->addRow(makeSliderRow(tr("大小"), 8, 48, rounded(c.size), QString(), m_theme, card,
                               [this](int v, bool) {
                                 cursorEdit([v](video::CursorEffects& e) { e.size = v; }, false);
                               }),
                 false);
    l->addWidget(card);
  }
  // The open state lives in the window, one entry per section, because the page and its folding
  // part are thrown away at each rebuild and would otherwise close again.
  const CollapsibleSection more =
      makeCollapsibleSection(tr("更多设置"), m_moreOpen[Cursor], m_theme, page,
                             [this](bool open) { m_moreOpen[Cursor] = open; });
  more.body->addWidget(makeSectionLabel(tr("行为"), m_theme, more.widget));
  more.body->addWidget(makeToggleCard(
      more.widget,
      {{tr("平滑"), c.smooth}, {tr("点击弹跳"), c.bounce}, {tr("残影"), c.motionBlur}},
      [this](int row, bool on) {
        // Only the bounce switch rebuilds, since the duration slider below exists only while
        // bounce is on.
        cursorEdit(
            [row, on](video::CursorEffects& e) {
              if (row == 0) e.smooth = on;
              if (row == 1) e.bounce = on;
              if (row == 2) e.motionBlur = on;
            },
            row == 1);
      }));
  auto* behaviour = new GroupCard(m_theme, more.widget);
  behaviour->addRow(
      makeSliderRow(tr("边缘模糊"), 0, 100, rounded(c.edgeBlur * 100), "%", m_theme, behaviour,
                    [this](int v, bool) {
                      // Sliders work in whole numbers, so fractions are shown as percent and
                      // divided again when stored: 35 becomes 0.35. The factor on reading and the
                      // divisor on writing must stay a pair.
                      cursorEdit([v](video::CursorEffects& e) { e.edgeBlur = v / 100.0; }, false);
                    }),
      false);
  if (c.bounce)
    behaviour->addRow(
        makeSliderRow(tr("弹跳时长"), 100, 800, rounded(c.bounceSpeedMs), " ms", m_theme,
                      behaviour,
                      [this](int v, bool) {
                        cursorEdit([v](video::CursorEffects& e) { e.bounceSpeedMs = v; }, false);
                      }),
        true);
  more.body->addWidget(behaviour);
  if (c.click) {
    more.body->addWidget(makeSectionLabel(tr("点击颜色"), m_theme, more.widget));
    more.body->addWidget(makeColorSwatches(
        kClickColors, c.rippleColor, m_theme, more.widget,
        [this](const QString& color) {
          cursorEdit([color](video::CursorEffects& e) { e.rippleColor = color; }, true);
        },
        false));
    more.body->addWidget(makeSectionLabel(tr("点击涟漪"), m_theme, more.widget));
    auto* ripple = new GroupCard(m_theme, more.widget);
    // Here a slider step is a tenth: 5 to 25 stands for a scale of 0.5 to 2.5, and the line width
    // below uses 5 to 60 for 0.5 to 6.0.
    ripple->addRow(
        makeSliderRow(tr("大小"), 5, 25, rounded(c.rippleScale * 10), QString(), m_theme, ripple,
                      [this](int v, bool) {
                        cursorEdit([v](video::CursorEffects& e) { e.rippleScale = v / 10.0; },
                                   false);
                      }),
        false);
    ripple->addRow(
        makeSliderRow(tr("线宽"), 5, 60, rounded(c.rippleWidth * 10), QString(), m_theme, ripple,
                      [this](int v, bool) {
                        cursorEdit([v](video::CursorEffects& e) { e.rippleWidth = v / 10.0; },
                                   false);
                      }),
        true);
    ripple->addRow(
        makeSliderRow(tr("透明度"), 10, 100, rounded(c.rippleOpacity * 100), "%", m_theme, ripple,
                      [this](int v, bool) {
                        cursorEdit([v](video::CursorEffects& e) { e.rippleOpacity = v / 100.0; },
                                   false);
                      }),
        true);
    more.body->addWidget(ripple);
  }
  l->addWidget(more.widget);
  l->addStretch();
  return page;
}

// Does for the key display what cursorEdit does for the cursor, including the rule that sliders do
// not rebuild the page.
void VideoEditWindow::keysEdit(const std::function<void(video::KeyEffects&)>& edit, bool rebuild)
{
  edit(m_project.keys);
  onEditsChanged(false);
  saveEffectDefaults();
  if (rebuild) rebuildPanel(Keys);
}

QWidget* VideoEditWindow::buildKeysPanel()
{
  auto* page = new QWidget(this);
  QVBoxLayout* l = makeSidePanel(page, tr("按键"), m_theme, tr("把按下的快捷键显示在画面上"));
  const video::KeyEffects& k = m_project.keys;
  // The hint explains why nothing will appear, but the controls stay usable: the values are still
  // stored as defaults.
  if (m_tracks.keys.isEmpty())
    l->addWidget(makeHintLabel(tr("这段视频没有按键记录，这里的设置不会生效。画面里已有的按键是「"
                                  "快速录制」时直接录进去的，"
                                  "无法再调整；想在这里调整按键，请用「录制并编辑」录制（需要「输"
                                  "入监控」权限，并保持「按键"
                                  "效果」打开）。"),
                               m_theme, page));
  l->addWidget(makeToggleCard(page, {{tr("显示按键"), k.show}}, [this](int, bool on) {
    keysEdit([on](video::KeyEffects& e) { e.show = on; }, true);
  }));
  if (k.show) {
    l->addWidget(makeSectionLabel(tr("位置"), m_theme, page));
    auto* presets = new SegmentedControl(m_theme, page);
    // Only positions in the bottom quarter match a preset. At fy 1.0, fx 0.1 selects left, 0.5
    // middle and 0.9 right; at fy 0.5 the result is -1 and no preset is marked.
    const int current = k.fy > 0.75 ? (k.fx < 0.25 ? 0 : k.fx > 0.75 ? 2 : 1) : -1;
    presets->setOptions({{tr("左下"), {}, {}}, {tr("下中"), {}, {}}, {tr("右下"), {}, {}}},
                        current);
    presets->onChanged = [this](int i) {
      keysEdit(
          [i](video::KeyEffects& e) {
            e.fx = i == 0 ? 0.0 : i == 1 ? 0.5 : 1.0;
            e.fy = 1.0;
          },
          false);
    };
    l->addWidget(presets);
    l->addWidget(makeHintLabel(tr("也可以直接在预览里拖动按键。"), m_theme, page));
  }
  const CollapsibleSection more =
      makeCollapsibleSection(tr("更多设置"), m_moreOpen[Keys], m_theme, page,
                             [this](bool open) { m_moreOpen[Keys] = open; });
  more.body->addWidget(makeSectionLabel(tr("样式"), m_theme, more.widget));
  auto* style = new SegmentedControl(m_theme, more.widget);
  // Anything other than "fill" is shown as stroke, so an unknown stored style still has a marked
  // option.
  style->setOptions({{tr("描边"), {}, {}}, {tr("填充"), {}, {}}},
                    k.style == QLatin1String("fill") ? 1 : 0);
  style->onChanged = [this](int i) {
    keysEdit([i](video::KeyEffects& e) { e.style = i == 1 ? "fill" : "stroke"; }, true);
  };
  more.body->addWidget(style);
  auto* card = new GroupCard(m_theme, more.widget);
  card->addRow(makeSliderRow(tr("大小"), 14, 40, rounded(k.size), QString(), m_theme, card,
                             [this](int v, bool) {
                               keysEdit([v](video::KeyEffects& e) { e.size = v; }, false);
                             }),
               false);
  card->addRow(makeSliderRow(tr("透明度"), 30, 100, rounded(k.opacity * 100), "%", m_theme, card,
                             [this](int v, bool) {
                               keysEdit([v](video::KeyEffects& e) { e.opacity = v / 100.0; },
                                        false);
                             }),
               false);
  more.body->addWidget(card);
  more.body->addWidget(makeSectionLabel(tr("颜色"), m_theme, more.widget));
  more.body->addWidget(makeColorSwatches(
      kKeyColors, k.color, m_theme, more.widget,
      [this](const QString& color) {
        keysEdit([color](video::KeyEffects& e) { e.color = color; }, true);
      },
      false));
  more.body->addWidget(makeSectionLabel(tr("自由位置"), m_theme, more.widget));
  // Rebuilds after a pick so that the preset control above marks the matching corner, or none for
  // a free position.
  more.body->addWidget(
      makePositionPicker(m_theme, more.widget, k.fx, k.fy, [this](double x, double y) {
        keysEdit(
            [x, y](video::KeyEffects& e) {
              e.fx = x;
              e.fy = y;
            },
            true);
      }));
  l->addWidget(more.widget);
  l->addStretch();
  return page;
}

// Zoom edits call onEditsChanged with true, where the cursor, key, camera and segment sound
// handlers pass false. Changes to the segments push an undo step before they write, so that undo
// can return to the earlier state.
QWidget* VideoEditWindow::buildZoomPanel()
{
  auto* page = new QWidget(this);
  QVBoxLayout* l = makeSidePanel(page, tr("缩放"), m_theme, tr("点击处自动放大，镜头跟随光标"));
  const edit::ZoomSettings& z = m_project.zoom;
  const bool noMouse = m_tracks.mouse.isEmpty();
  if (noMouse)
    l->addWidget(makeHintLabel(
        tr("这段视频没有鼠标记录，没法自动分析。可以在时间轴「缩放」轨道上拖动，手动添加缩放段。"),
        m_theme, page));
  l->addWidget(makeToggleCard(page, {{tr("智能缩放"), z.enabled}}, [this](int, bool on) {
    pushUndo(QStringLiteral("zoom-toggle"));
    m_project.zoom.enabled = on;
    // Switching zoom on with no segments starts the analysis, provided there is mouse data to
    // analyse. Existing segments are kept as they are, so switching off and on again loses no
    // manual work.
    if (on && m_project.zoom.segments.isEmpty() && !m_tracks.mouse.isEmpty()) {
      analyzeZoom();
    } else {
      onEditsChanged(true);
    }
    rebuildPanel(Zoom);
  }));
  if (z.enabled) {
    l->addWidget(makeSectionLabel(tr("强度"), m_theme, page));
    // A level is the share of the picture that stays visible, so the zoom factor is its inverse:
    // 0.8 gives 1.25, 0.5 gives 2. The array is static because the handler below reads it long
    // after this method has returned.
    static const double levels[] = {0.8, 0.67, 0.5};
    int nearest = 0;
    for (int i = 1; i < 3; ++i) {
      // Finds the preset closest to the stored level, which need not be one of the three: 0.7 is
      // 0.1, 0.03 and 0.2 away, so the middle one is marked. On a tie the earlier, lighter preset
      // wins.
      if (std::abs(levels[i] - z.level) < std::abs(levels[nearest] - z.level)) nearest = i;
    }
    auto* strength = new SegmentedControl(m_theme, page);
    strength->setOptions({{tr("轻"), {}, tr("约 1.25 倍")},
                          {tr("中"), {}, tr("约 1.5 倍")},
                          {tr("强"), {}, tr("约 2 倍")}},
                         nearest);
    strength->onChanged = [this](int i) {
      if (i < 0 || i > 2) return;
      pushUndo(QStringLiteral("zoom-strength"));
      m_project.zoom.level = levels[i];
      // The strength applies to the existing segments too, not just to new ones, and replaces
      // zooms set one by one. Each segment passes its present centre, so x 100 with w 400 stays
      // aimed at 300.
      for (edit::ZoomSegment& s : m_project.zoom.segments)
        edit::setSegmentZoom(s, 1.0 / levels[i], s.x + s.w / 2, s.y + s.h / 2, m_info.size.width(),
                             m_info.size.height());
      saveEffectDefaults();
      onEditsChanged(true);
      rebuildPanel(Zoom);
    };
    l->addWidget(strength);
    auto* analyse = new ActionButton(tr("重新分析"), "ed_auto", ActionButton::Secondary, m_theme);
    analyse->setMinimumHeight(38);
    analyse->setEnabled(!noMouse);
    connect(analyse, &QToolButton::clicked, this, [this] {
      analyzeZoom();
      rebuildPanel(Zoom);
    });
    auto* add = new ActionButton(tr("添加一段"), "ed_plus", ActionButton::Secondary, m_theme);
    add->setObjectName(QStringLiteral("videoZoomAdd"));
    add->setMinimumHeight(38);
    connect(add, &QToolButton::clicked, this, [this] {
      addZoomSegment(m_playhead);
      rebuildPanel(Zoom);
    });
    l->addWidget(makeButtonRow(page, {analyse, add}));
    // The stored selection may be -1 or past the end after segments were removed, so it is checked
    // before use. Without a valid selection the page shows the number of segments instead.
    if (m_selectedZoom >= 0 && m_selectedZoom < z.segments.size()) {
      const edit::ZoomSegment& s = z.segments.at(m_selectedZoom);
      l->addWidget(makeSectionLabel(tr("选中的缩放段"), m_theme, page));
      // The segment is stored in source time, but the label shows edited time. A segment from 10 s
      // to 14 s with a 1 s cut inside it reads as 3.0 seconds.
      const double start = segments::sourceToEdited(m_kept, s.start);
      const double end = segments::sourceToEdited(m_kept, s.end);
      auto* range = new QLabel(tr("%1 – %2（%3 秒）")
                                   .arg(formatEditTime(start), formatEditTime(end))
                                   .arg((end - start) / 1000.0, 0, 'f', 1),
                               page);
      range->setObjectName(QStringLiteral("videoZoomRange"));
      range->setProperty("role", "body");
      l->addWidget(range);
      auto* card = new GroupCard(m_theme, page);
      card->addRow(
          makeSliderRow(
              tr("倍数"), 101, 400, rounded(edit::zoomOf(s, m_info.size.width()) * 100), "%",
              m_theme, card,
              [this](int v, bool held) {
                // Checked again on each change, because the selection can move or the segment can
                // go while this slider still exists.
                if (m_selectedZoom < 0 || m_selectedZoom >= m_project.zoom.segments.size()) return;
                pushUndo(QStringLiteral("zoom-level"));
                edit::ZoomSegment& seg = m_project.zoom.segments[m_selectedZoom];
                edit::setSegmentZoom(seg, v / 100.0, seg.x + seg.w / 2, seg.y + seg.h / 2,
                                     m_info.size.width(), m_info.size.height());
                // While the slider is held only the preview is repainted; the edit itself is
                // reported once, on release.
                m_canvas->update();
                if (!held) onEditsChanged(true);
              }),
          false);
      l->addWidget(card);
      l->addWidget(
          makeHintLabel(tr("在预览里拖动蓝色虚线框，可以调整放大的位置。"), m_theme, page));
      auto* centre = new ActionButton(tr("居中"), IconRef(), ActionButton::Secondary, m_theme);
      centre->setMinimumHeight(36);
      connect(centre, &QToolButton::clicked, this, [this] { setZoomFocus(false); });
      auto* remove = new ActionButton(tr("删除"), "ed_trash", ActionButton::Secondary, m_theme);
      remove->setMinimumHeight(36);
      connect(remove, &QToolButton::clicked, this, [this] { deleteZoomSegment(); });
      l->addWidget(makeButtonRow(page, {centre, remove}));
    } else if (!z.segments.isEmpty()) {
      l->addWidget(makeHintLabel(
          tr("共 %1 段。点时间轴上的紫色块可以单独调整。").arg(z.segments.size()), m_theme, page));
    }
  }
  const CollapsibleSection more =
      makeCollapsibleSection(tr("更多设置"), m_moreOpen[Zoom], m_theme, page,
                             [this](bool open) { m_moreOpen[Zoom] = open; });
  auto* timing = new GroupCard(m_theme, more.widget);
  timing->addRow(
      makeSliderRow(tr("聚焦时长"), 300, 3000, rounded(z.focusMs), " ms", m_theme, timing,
                    [this](int v, bool) {
                      // Writes the setting and the defaults, and leaves the spans of the present
                      // segments alone; no edit is reported.
                      m_project.zoom.focusMs = v;
                      saveEffectDefaults();
                    }),
      false);
  timing->addRow(
      makeSliderRow(tr("平滑"), 0, 100, rounded(z.smoothness * 100), "%", m_theme, timing,
                    [this](int v, bool held) {
                      // The smoothness goes into the zoom path built by rebuildZoomPath. The value
                      // is stored at each step, but the edit is reported on release, so the path
                      // need not follow the drag.
                      m_project.zoom.smoothness = v / 100.0;
                      saveEffectDefaults();
                      if (!held) onEditsChanged(true);
                    }),
      true);
  more.body->addWidget(timing);
  auto* clear = new ActionButton(tr("清除全部缩放段"), "ed_trash", ActionButton::Ghost, m_theme);
  clear->setMinimumHeight(36);
  clear->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  clear->setEnabled(!z.segments.isEmpty());
  connect(clear, &QToolButton::clicked, this, [this] {
    pushUndo(QStringLiteral("zoom-clear"));
    m_project.zoom.segments.clear();
    // The selection is dropped along with the segments, since its index would point into an empty
    // list.
    selectZoomSegment(-1);
    onEditsChanged(true);
    rebuildPanel(Zoom);
  });
  more.body->addWidget(clear);
  l->addWidget(more.widget);
  l->addStretch();
  return page;
}

// Returns the segment under the playhead, or the track's common settings when the track is unsplit
// or the playhead lies outside its segments. The reference points into the project: use it at once
// and don't keep it across changes to the segment list.
video::CameraEffects& VideoEditWindow::currentCameraEffects()
{
  const int i = edit::segmentIndexAt(m_project.cameraSegments, m_playhead);
  if (i >= 0) return m_project.cameraSegments[i].effects;
  return m_project.camera;
}

// The target is chosen when the edit happens, so a change goes to the segment under the playhead
// at that moment. The lanes are rebuilt too, because their blocks show the camera's position or
// that it is hidden.
void VideoEditWindow::cameraEdit(const std::function<void(video::CameraEffects&)>& edit,
                                 bool rebuild)
{
  pushUndo(QStringLiteral("camera-edit"));
  edit(currentCameraEffects());
  onEditsChanged(false);
  saveEffectDefaults();
  rebuildTrackLanes();
  if (rebuild) rebuildPanel(Camera);
}

QWidget* VideoEditWindow::buildCameraPanel()
{
  auto* page = new QWidget(this);
  QVBoxLayout* l = makeSidePanel(page, tr("摄像头"), m_theme, tr("把摄像头画面合成成画中画"));
  // Without a camera picture the page ends early and offers to choose a video file instead. That
  // needs a main video to combine with, so the button is off without a source.
  if (m_cameraPath.isEmpty() || !m_cameraSource) {
    l->addWidget(makeHintLabel(tr("这段录制里没有摄像头画面。录制并编辑时在面板里打开「摄像头」，"
                                  "就会单独录下来；也可以现在"
                                  "选一段视频，合成成画中画。"),
                               m_theme, page));
    auto* choose = new ActionButton(tr("选择摄像头视频…"), "ed_camera", ActionButton::Secondary,
                                    m_theme, page);
    choose->setMinimumHeight(40);
    choose->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    choose->setEnabled(m_source != nullptr);
    connect(choose, &QToolButton::clicked, this, [this] {
      dialogs::openFile(
          this, tr("选择摄像头视频"), QString(), tr("视频 (*.mp4 *.mov *.m4v)"),
          [this](const QString& path) {
            // An empty path means the dialog was cancelled, which is no error and shows no hint.
            if (!path.isEmpty() && !setCameraVideo(path)) setHint(tr("无法读取这段视频"));
          },
          this);
    });
    l->addWidget(choose);
    l->addStretch();
    return page;
  }
  const int index = edit::segmentIndexAt(m_project.cameraSegments, m_playhead);
  // The segment controls need both a split track and a playhead inside a segment; otherwise the
  // page edits the common settings, in line with currentCameraEffects.
  const bool perSegment = !m_project.cameraSegments.isEmpty() && index >= 0;
  // A copy, not a reference: the page is laid out from one fixed state, while the handlers look up
  // the live settings themselves.
  const video::CameraEffects current = currentCameraEffects();
  l->addWidget(makeToggleCard(
      page, {{perSegment ? tr("显示摄像头（总开关）") : tr("显示摄像头"), m_project.camera.show}},
      [this](int, bool on) {
        // The master switch writes m_project.camera directly. Through cameraEdit it would land in
        // the segment under the playhead and hide just that one.
        pushUndo(QStringLiteral("camera-master"));
        m_project.camera.show = on;
        onEditsChanged(false);
        saveEffectDefaults();
        rebuildTrackLanes();
        rebuildPanel(Camera);
      }));
  if (perSegment) {
    const edit::CameraSegment& seg = m_project.cameraSegments.at(index);
    auto* label = new QLabel(
        spanText(m_kept, seg.start, seg.end, index, int(m_project.cameraSegments.size())), page);
    label->setProperty("role", "section");
    l->addWidget(label);
    l->addWidget(
        makeToggleCard(page, {{tr("此片段显示摄像头"), current.show}}, [this](int, bool on) {
          cameraEdit([on](video::CameraEffects& e) { e.show = on; }, true);
        }));
    auto* all =
        new ActionButton(tr("应用到所有片段"), "ed_reset", ActionButton::Secondary, m_theme, page);
    all->setMinimumHeight(34);
    all->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(all, &QToolButton::clicked, this, [this] {
      // Looked up again on the click instead of taken from the page, since the playhead may have
      // moved; outside the segments nothing happens.
      const int i = edit::segmentIndexAt(m_project.cameraSegments, m_playhead);
      if (i < 0) return;
      pushUndo(QStringLiteral("camera-apply-all"));
      // Copied first, because the loop below also writes to the segment it comes from.
      const video::CameraEffects source = m_project.cameraSegments.at(i).effects;
      for (edit::CameraSegment& s : m_project.cameraSegments) {
        // Looks are shared but visibility is not: a segment that was hidden stays hidden and takes
        // over the position, size and shape.
        const bool show = s.effects.show;
        s.effects = source;
        s.effects.show = show;
      }
      onEditsChanged(false);
      rebuildTrackLanes();
      rebuildPanel(Camera);
    });
    l->addWidget(all);
  } else {
    l->addWidget(makeHintLabel(tr("想让摄像头在不同时间段有不同的位置：在时间轴「摄像头」轨道上点"
                                  "「分割」，再分别设置每一段。"),
                               m_theme, page));
  }
  // Depends on the master switch, not on the segment's own one, so a hidden segment can still be
  // arranged.
  if (m_project.camera.show) {
    l->addWidget(makeSectionLabel(tr("形状"), m_theme, page));
    auto* shape = new SegmentedControl(m_theme, page);
    shape->setOptions({{tr("矩形"), {}, {}}, {tr("圆形"), {}, {}}, {tr("圆角"), {}, {}}},
                      current.shape == QLatin1String("rect")     ? 0
                      : current.shape == QLatin1String("circle") ? 1
                                                                 : 2);
    shape->onChanged = [this](int i) {
      // Rebuilds because the radius and shadow sliders further down exist only for the rounded
      // shape.
      cameraEdit(
          [i](video::CameraEffects& e) {
            e.shape = i == 0 ? "rect" : i == 1 ? "circle" : "rounded";
          },
          true);
    };
    l->addWidget(shape);
    l->addWidget(makeSectionLabel(tr("位置"), m_theme, page));
    l->addWidget(
        makePositionPicker(m_theme, page, current.fx, current.fy, [this](double x, double y) {
          cameraEdit(
              [x, y](video::CameraEffects& e) {
                e.fx = x;
                e.fy = y;
              },
              true);
        }));
    l->addWidget(makeHintLabel(tr("也可以直接在预览里拖动摄像头。"), m_theme, page));
    auto* card = new GroupCard(m_theme, page);
    card->addRow(makeSliderRow(tr("大小"), 10, 90, rounded(current.size * 100), "%", m_theme, card,
                               [this](int v, bool) {
                                 cameraEdit([v](video::CameraEffects& e) { e.size = v / 100.0; },
                                            false);
                               }),
                 false);
    l->addWidget(card);
  }
  const CollapsibleSection more =
      makeCollapsibleSection(tr("更多设置"), m_moreOpen[Camera], m_theme, page,
                             [this](bool open) { m_moreOpen[Camera] = open; });
  more.body->addWidget(
      makeToggleCard(more.widget, {{tr("镜像"), current.mirror}}, [this](int, bool on) {
        cameraEdit([on](video::CameraEffects& e) { e.mirror = on; }, false);
      }));
  // Reads the effective settings, so in a split track the sliders appear when the segment under
  // the playhead is rounded.
  if (current.shape == QLatin1String("rounded")) {
    auto* card = new GroupCard(m_theme, more.widget);
    card->addRow(
        makeSliderRow(tr("圆角"), 0, 50, rounded(current.radius * 100), "%", m_theme, card,
                      [this](int v, bool) {
                        cameraEdit([v](video::CameraEffects& e) { e.radius = v / 100.0; }, false);
                      }),
        false);
    card->addRow(
        makeSliderRow(tr("阴影"), 0, 20, rounded(current.shadow * 100), "%", m_theme, card,
                      [this](int v, bool) {
                        cameraEdit([v](video::CameraEffects& e) { e.shadow = v / 100.0; }, false);
                      }),
        true);
    more.body->addWidget(card);
  }
  l->addWidget(more.widget);
  l->addStretch();
  return page;
}

QWidget* VideoEditWindow::buildAudioPanel()
{
  auto* page = new QWidget(this);
  QVBoxLayout* l =
      makeSidePanel(page, tr("声音"), m_theme, tr("系统声音与麦克风可以按时间段分别开关"));
  const bool hasSys = hasLane(edit::laneSys());
  const bool hasMic = hasLane(edit::laneMic());
  // Tracks are judged by their lanes, so the page offers the same sound tracks as the timeline.
  if (!hasSys && !hasMic) {
    l->addWidget(makeHintLabel(tr("这段录制里没有声音。录制时在面板里打开「系统声音」或「麦克风」"
                                  "，成片里就会带上对应的音轨。"),
                               m_theme, page));
    l->addStretch();
    return page;
  }
  // Captures by reference, which is fine because it runs only inside this method. The switch
  // handlers live longer and so capture the lane by value and fetch the track again instead of
  // keeping the pointer.
  const auto addTrack = [&](const QString& lane, const QString& title) {
    edit::AudioTrack* track = audioTrack(lane);
    l->addWidget(makeSectionLabel(title, m_theme, page));
    auto* card = new GroupCard(m_theme, page);
    card->addRow(makeSwitchRow(tr("开启"), track->on, m_theme, card,
                               [this, lane](bool on) {
                                 // setAudioTracks takes both states, so the track that was not
                                 // touched is passed on with its present value.
                                 if (lane == edit::laneSys())
                                   setAudioTracks(on, m_project.micAudio.on);
                                 else
                                   setAudioTracks(m_project.sysAudio.on, on);
                               }),
                 false);
    // The row belongs to the segment under the playhead. When the playhead enters another one,
    // followPlayheadSegments rebuilds this page, which gives the handler its new index.
    const int index = edit::segmentIndexAt(track->segments, m_playhead);
    if (!track->segments.isEmpty() && index >= 0) {
      const edit::AudioSegment& seg = track->segments.at(index);
      auto* label = new QLabel(
          spanText(m_kept, seg.start, seg.end, index, int(track->segments.size())), card);
      label->setProperty("role", "hint");
      label->setContentsMargins(0, 8, 0, 2);
      card->bodyLayout()->addWidget(label);
      card->addRow(makeSwitchRow(tr("此片段有声音"), seg.on, m_theme, card,
                                 [this, lane, index](bool on) {
                                   edit::AudioTrack* t = audioTrack(lane);
                                   // The segment may have been removed since the page was built.
                                   // An unchanged value also stops here, so that no empty undo
                                   // step is added.
                                   if (index >= t->segments.size() || t->segments[index].on == on)
                                     return;
                                   pushUndo(QStringLiteral("audio-seg-toggle"));
                                   t->segments[index].on = on;
                                   onEditsChanged(false);
                                   rebuildTrackLanes();
                                   // Forced, so that the player gets its tracks and volume again
                                   // even if the on/off pair at the playhead equals the remembered
                                   // one.
                                   updateAudioRouting(true);
                                   refreshTransport();
                                 }),
                   true);
    }
    l->addWidget(card);
    // The hint on splitting is for unsplit tracks; once there are segments, the switch above takes
    // its place whenever the playhead is in one.
    if (track->segments.isEmpty())
      l->addWidget(makeHintLabel(
          tr("在时间轴「%1」轨道上点「分割」，就能把它按时间段分别开关。").arg(title), m_theme,
          page));
  };
  if (hasSys) addTrack(edit::laneSys(), tr("系统声音"));
  if (hasMic) addTrack(edit::laneMic(), tr("麦克风"));
  l->addStretch();
  return page;
}

}  // namespace dravik::ui

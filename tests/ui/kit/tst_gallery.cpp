// Renders the icon sheet and a gallery of the kit's widgets in both themes to PNG files, so
// that a person can look at them. The files go to $DRAVIK_GALLERY_DIR, else a temporary
// folder; the test itself checks only that the two themes really differ.

#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/pickcolor.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/chip.h"
#include "ui/kit/cursors.h"
#include "ui/kit/groupcard.h"
#include "ui/kit/hotkeyedit.h"
#include "ui/kit/icons.h"
#include "ui/kit/menupanel.h"
#include "ui/kit/modernslider.h"
#include "ui/kit/positionpicker.h"
#include "ui/kit/railiconbutton.h"
#include "ui/kit/segmentedcontrol.h"
#include "ui/kit/settingscard.h"
#include "ui/kit/settingscombobox.h"
#include "ui/kit/shellbar.h"
#include "ui/kit/sidebarbutton.h"
#include "ui/kit/sidebartitlelabel.h"
#include "ui/kit/sidepanel.h"
#include "ui/kit/studiocard.h"
#include "ui/kit/theme.h"
#include "ui/kit/toggleswitch.h"
#include "ui/kit/tooltile.h"
#include "ui/kit/windowchrome.h"

#include "testkit/testkit.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

using namespace dravik::ui;

namespace {

// Indexed by tool id, so the order is fixed: entry 4 is "arrow" and entry 26 is "cloud". The loop
// in iconSheet() runs from 0 to 26 and reads one name per id; a new tool needs both a name at its
// id and a higher loop bound.
const char* kToolNames[] = {
    "none",      "rect",     "circle", "line",       "arrow",           "pen",       "marker",
    "eraser",    "sequence", "mosaic", "mosaic_pen", "smart_erase",     "spotlight", "watermark",
    "magnifier", "text",     "ocr",    "ai_vision",  "record",          "undo",      "redo",
    "cancel",    "save",     "copy",   "pin",        "long_screenshot", "cloud"};

// Keys handed to paintNamedGlyph(), in the order they appear on the sheet. A key left out here is
// simply not drawn; nothing compares this list with the kit.
const QStringList kNamedKeys = {
    "crop",       "background",  "stitch",    "rotate",  "flip",    "capture", "trash",
    "hand",       "record",      "mic",       "micFill", "speaker", "camera",  "click",
    "keyboard",   "fullscreen",  "restore",   "close",   "play",    "pause",   "split",
    "speakerOff", "restart",     "minimize",  "video",   "gif",     "info",    "plus",
    "minus",      "chevronDown", "clipboard", "folder",  "export",  "fit",     "check"};

// One labelled cell per glyph, 8 to a row, on the theme's card colour.
QImage iconSheet(const Theme& t)
{
  // Gives the glyph painters, which take an id, a key or no selector at all, one common call. The
  // closures capture their id or key by value because they run in the drawing loop, long after the
  // loops that made them have ended.
  struct Cell {
    QString label;
    std::function<void(QPainter&, const QRectF&, const QColor&)> paint;
  };
  QList<QPair<QString, QList<Cell>>> groups;
  QList<Cell> tools;
  // Ids 0 ("none") and 17 ("ai_vision") have no glyph of their own, so their cells show the
  // fallback circle.
  for (int id = 0; id <= 26; ++id)
    tools.append(
        {QString::fromLatin1(kToolNames[id]),
         [id](QPainter& p, const QRectF& r, const QColor& c) { paintToolGlyph(p, id, r, c); }});
  tools.append(
      {"gear", [](QPainter& p, const QRectF& r, const QColor& c) { paintGearGlyph(p, r, c); }});
  groups.append({"工具图标", tools});
  QList<Cell> named;
  for (const QString& key : kNamedKeys)
    named.append({key, [key](QPainter& p, const QRectF& r, const QColor& c) {
                    paintNamedGlyph(p, key, r, c);
                  }});
  groups.append({"命名图标", named});
  QList<Cell> params;
  for (const QString& key : toolIconKeys())
    params.append({key, [key](QPainter& p, const QRectF& r, const QColor& c) {
                     paintParamGlyph(p, key, r, c);
                   }});
  // Arrow styles come as a QIcon and not as a painter function, so the icon is built at the width
  // of the glyph box, 28 px, and painted into that box. They share the group with the attribute
  // glyphs.
  for (int style = 0; style <= 4; ++style)
    params.append({QStringLiteral("arrow %1").arg(style),
                   [style](QPainter& p, const QRectF& r, const QColor& c) {
                     arrowStyleIcon(style, c, int(r.width())).paint(&p, r.toRect());
                   }});
  groups.append({"属性图标", params});
  QList<Cell> editors;
  for (const QString& key : editorIconKeys())
    editors.append({key, [key](QPainter& p, const QRectF& r, const QColor& c) {
                      paintEditorGlyph(p, key, r, c);
                    }});
  groups.append({"编辑器图标", editors});

  // The image size is worked out before anything is drawn, so the height sum has to match the
  // steps that y takes below. Row counts round up: 28 tools give (28 + 9) / 10 = 3 rows, and 35
  // named glyphs give 4. The width is 10 * 104 + 40 = 1080, which leaves 20 px on the left.
  const int cols = 10, cellW = 104, cellH = 78, head = 34;
  int rows = 0;
  for (const auto& g : groups) rows += (int(g.second.size()) + cols - 1) / cols;
  const int height = 24 + int(groups.size()) * head + rows * cellH + 16;
  QImage img(cols * cellW + 40, height, QImage::Format_ARGB32_Premultiplied);
  img.fill(studioWindowColor(t));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  int y = 24;
  QFont headFont = QApplication::font();
  headFont.setPixelSize(15);
  headFont.setWeight(QFont::DemiBold);
  QFont labelFont = QApplication::font();
  labelFont.setPixelSize(10);
  for (const auto& g : groups) {
    p.setFont(headFont);
    p.setPen(t.studioText);
    p.drawText(QRect(20, y, 600, head - 8), Qt::AlignLeft | Qt::AlignVCenter, g.first);
    y += head;
    for (int i = 0; i < g.second.size(); ++i) {
      // The cell is 8 px smaller than its grid step, and that is the gap between cells. For i = 13
      // the column is 3 and the row 1, so the cell starts at x = 20 + 3 * 104 = 332 and 78 px
      // below the group's first row.
      const QRect cell(20 + (i % cols) * cellW, y + (i / cols) * cellH, cellW - 8, cellH - 8);
      p.setPen(QPen(t.cardBorder, 1));
      p.setBrush(t.control);
      // The half pixel inset puts the 1 px outline on pixel centres, so antialiasing does not
      // smear it over two pixels.
      p.drawRoundedRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
      g.second[i].paint(p, QRectF(cell.center().x() - 14, cell.top() + 10, 28, 28), t.studioText);
      p.setFont(labelFont);
      p.setPen(t.studioTextSecondary);
      // The label is cut to 90 px, slightly less than its 92 px box, so a long key ends in an
      // ellipsis and does not run into the next cell.
      p.drawText(
          QRect(cell.left() + 2, cell.bottom() - 24, cell.width() - 4, 18), Qt::AlignCenter,
          QFontMetrics(labelFont).elidedText(g.second[i].label, Qt::ElideRight, cell.width() - 6));
    }
    // Uses the same rounded-up row count as the height sum above. If the two differed, the last
    // group would be cut off or empty space would be left below it.
    y += ((int(g.second.size()) + cols - 1) / cols) * cellH;
  }
  return img;
}

// Stacks a section label over a widget. Adding content to the layout makes box its parent,
// whatever parent it was built with, so the caller only has to place the returned box.
QWidget* titled(const QString& title, QWidget* content, QWidget* parent)
{
  auto* box = new QWidget(parent);
  auto* l = new QVBoxLayout(box);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(8);
  l->addWidget(makeSectionLabel(title, lightTheme(), box));
  l->addWidget(content);
  return box;
}

// A frameless studio window built only from kit parts.
QWidget* studioWindow(const Theme& t)
{
  // The window has no parent, so the caller owns it and must delete it; renders() holds it in a
  // unique_ptr. The widgets placed inside are freed along with it.
  auto* window = new QWidget;
  window->setWindowFlag(Qt::FramelessWindowHint);
  window->resize(1180, 860);
  window->setAutoFillBackground(true);
  QPalette pal = window->palette();
  pal.setColor(QPalette::Window, studioWindowColor(t));
  window->setPalette(pal);
  window->setStyleSheet(labelStyleSheet(t));
  auto* root = new QVBoxLayout(window);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);

  auto* bar = new ShellBar(studioPanelColor(t), window);
  bar->setFixedHeight(52);
  auto* barRow = new QHBoxLayout(bar);
  // The wide right margin keeps the row's buttons clear of the last 150 px of the bar.
  barRow->setContentsMargins(16, 0, 150, 0);
  barRow->setSpacing(8);
  auto* icon = new QLabel(bar);
  icon->setPixmap(QPixmap::fromImage(appIconImage(24, false)));
  barRow->addWidget(icon);
  barRow->addWidget(makeTitleLabel("Dravik 界面组件库", bar));
  barRow->addStretch(1);
  auto* undo = new ActionButton("撤销", IconRef("ed_undo"), ActionButton::Ghost, t, bar);
  undo->setIconOnly(true);
  auto* exportBtn =
      new ActionButton("导出", IconRef("ed_export"), ActionButton::Secondary, t, bar);
  exportBtn->setChevron(true);
  auto* save = new ActionButton("保存", IconRef("ed_save"), ActionButton::Primary, t, bar);
  barRow->addWidget(undo);
  barRow->addWidget(exportBtn);
  barRow->addWidget(save);
  root->addWidget(bar);

  auto* body = new QWidget(window);
  auto* bodyRow = new QHBoxLayout(body);
  bodyRow->setContentsMargins(0, 0, 0, 0);
  bodyRow->setSpacing(0);
  // The stretch gives the body all the height the bar leaves: 860 - 52 = 808 px.
  root->addWidget(body, 1);

  // Rail
  auto* rail = new QWidget(body);
  rail->setFixedWidth(60);
  auto* railCol = new QVBoxLayout(rail);
  railCol->setContentsMargins(10, 12, 10, 12);
  railCol->setSpacing(6);
  const char* railIcons[] = {"ed_crop", "ed_background", "ed_stitch", "ed_text", "ed_history"};
  // Index 1 is ed_background, so the checked rail button agrees with the background panel built
  // next to it.
  for (int i = 0; i < 5; ++i) {
    auto* b = new RailIconButton("面板", IconRef(railIcons[i]), t, rail);
    b->setChecked(i == 1);
    railCol->addWidget(b);
  }
  railCol->addStretch(1);
  bodyRow->addWidget(rail);

  // Side panel
  auto* panel = new QWidget(body);
  panel->setFixedWidth(320);
  QVBoxLayout* rows = makeSidePanel(panel, "背景美化", t, "为截图添加背景、圆角和阴影。");
  auto* seg = new SegmentedControl(t, panel);
  seg->setOptions({{"纯色", {}, {}}, {"图片", {}, {}}, {"模糊", {}, {}}, {"渐变", {}, {}}}, 1);
  rows->addWidget(makeSectionLabel("背景类型", t, panel));
  rows->addWidget(seg);
  rows->addWidget(makeSectionLabel("颜色", t, panel));
  // The selected colour is written in lower case while the list holds it as "#007DFF", so marking
  // the right swatch depends on a comparison that ignores case.
  rows->addWidget(makeColorSwatches(
      {"#FFFFFF", "#F5A524", "#E5484D", "#34C759", "#007DFF", "#AF52DE", "#1B1D22", "#8E8E93"},
      "#007dff", t, panel, {}, true));
  auto* card = new GroupCard(t, panel);
  // The slider handlers do nothing, since the gallery only needs the rows to be drawn. The second
  // argument of addRow() is true just for the final row of this card.
  card->addRow(makeSliderRow("内边距", 0, 200, 40, " px", t, card, [](int, bool) {}), false);
  card->addRow(makeSliderRow("圆角", 0, 60, 27, " px", t, card, [](int, bool) {}), false);
  card->addRow(makeSwitchRow("显示阴影", true, t, card, {}), true);
  rows->addWidget(card);
  rows->addWidget(makeSectionLabel("位置", t, panel));
  auto* picker = new PositionPicker(t, panel);
  picker->setAnchor(3, 0.5, 0.5);
  rows->addWidget(picker);
  // The helper returns two parts: rows go into body, while widget is what has to be placed in the
  // panel's own layout.
  CollapsibleSection more = makeCollapsibleSection("更多选项", true, t, panel, {});
  more.body->addWidget(makeHintLabel("展开后可调整阴影的模糊半径与不透明度。", t, more.widget));
  rows->addWidget(more.widget);
  rows->addStretch(1);
  bodyRow->addWidget(panel);

  // Content column
  auto* content = new QWidget(body);
  auto* col = new QVBoxLayout(content);
  col->setContentsMargins(24, 20, 24, 20);
  col->setSpacing(18);

  auto* buttons = new QWidget(content);
  auto* buttonGrid = new QGridLayout(buttons);
  buttonGrid->setSpacing(10);
  const char* variants[] = {"普通", "次要", "描边", "主要"};
  // Each column is one variant, passed as its number 0 to 3, so the labels must stay in the order
  // of those numbers. Row 0 has icon and text, row 1 text alone, and row 2 the disabled state.
  // Column 4 is left for the checked, pill and chevron buttons added below.
  for (int v = 0; v < 4; ++v) {
    buttonGrid->addWidget(new ActionButton(variants[v], IconRef("ed_copy"), v, t, buttons), 0, v);
    auto* plain = new ActionButton(QString(variants[v]) + "按钮", IconRef(), v, t, buttons);
    buttonGrid->addWidget(plain, 1, v);
    auto* off = new ActionButton("不可用", IconRef("ed_trash"), v, t, buttons);
    off->setEnabled(false);
    buttonGrid->addWidget(off, 2, v);
  }
  auto* checked =
      new ActionButton("已选中", IconRef("ed_star"), ActionButton::Secondary, t, buttons);
  checked->setCheckable(true);
  checked->setChecked(true);
  auto* pill = new ActionButton("胶囊按钮", IconRef("ed_tag"), ActionButton::Outline, t, buttons);
  pill->setPill(true);
  auto* chevron =
      new ActionButton("排序", IconRef("ed_layoutList"), ActionButton::Ghost, t, buttons);
  chevron->setChevron(true);
  buttonGrid->addWidget(checked, 0, 4);
  buttonGrid->addWidget(pill, 1, 4);
  buttonGrid->addWidget(chevron, 2, 4);
  col->addWidget(titled("按钮", buttons, content));

  auto* tiles = new QWidget(content);
  auto* tileRow = new QHBoxLayout(tiles);
  tileRow->setContentsMargins(0, 0, 0, 0);
  tileRow->setSpacing(8);
  // The number is a tool id as in kToolNames: 4 is the arrow, 25 the long screenshot. The labels
  // run from two to five characters, so the row also shows how a tile copes with a longer one.
  const QPair<const char*, int> tileSpecs[] = {{"矩形", 1},       {"箭头", 4},  {"画笔", 5},
                                               {"马赛克", 9},     {"文字", 15}, {"智能擦除", 11},
                                               {"长截图滚动", 25}};
  for (const auto& spec : tileSpecs) {
    auto* tile = new ToolTile(spec.first, spec.second, tiles);
    tile->setTheme(t);
    tile->setChecked(spec.second == 4);
    tileRow->addWidget(tile);
  }
  tileRow->addSpacing(12);
  for (const char* name : {"16:9", "4:3", "1:1", "自由"}) {
    auto* chip = new Chip(name, tiles);
    chip->setTheme(t);
    chip->setFixedSize(64, 36);
    // Wrapped in QString to compare the text; comparing two const char pointers would compare
    // addresses.
    chip->setChecked(QString(name) == "4:3");
    tileRow->addWidget(chip);
  }
  tileRow->addStretch(1);
  col->addWidget(titled("工具与比例", tiles, content));

  auto* settings = new SettingsCard(content);
  settings->setTheme(t);
  auto* toggle = new ToggleSwitch;
  toggle->setTheme(t);
  toggle->setChecked(true);
  settings->addRow("开机时启动", "登录桌面后自动在托盘中运行", toggle);
  auto* combo = new SettingsComboBox;
  combo->setTheme(t);
  combo->addItems({"跟随系统", "浅色", "深色"});
  settings->addRow("外观", QString(), combo);
  auto* hotkey = new HotkeyEdit;
  dravik::KeyCombo keys;
  keys.key = Qt::Key_A;
  keys.ctrl = keys.alt = true;
  hotkey->setCombo(keys);
  settings->addRow("截图快捷键", "在任何程序中按下即可开始截图", hotkey);
  col->addWidget(titled("设置卡片", settings, content));

  auto* sidebar = new QWidget(content);
  auto* sideGrid = new QGridLayout(sidebar);
  sideGrid->setContentsMargins(0, 0, 0, 0);
  sideGrid->setSpacing(4);
  const char* pages[] = {"通用",     "截图",   "保存", "贴图", "录屏",
                         "步骤指南", "快捷键", "账户", "关于"};
  // Nine buttons fill a 3 by 3 grid row by row: i = 5 lands in row 1, column 2. The page number is
  // also the button's first argument, so the names must stay in page order.
  for (int i = 0; i < 9; ++i) {
    auto* b = new SidebarButton(i, pages[i], sidebar);
    b->setTheme(t);
    b->setChecked(i == 1);
    b->setFixedWidth(176);
    sideGrid->addWidget(b, i / 3, i % 3);
  }
  col->addWidget(titled("侧边栏", sidebar, content));
  col->addStretch(1);
  bodyRow->addWidget(content, 1);

  // Installed once the contents are in place, with the same 52 px that fixes the height of the bar
  // above. Change both together. The returned object is not needed here.
  auto* chrome = WindowChrome::install(window, t, 52);
  Q_UNUSED(chrome);
  return window;
}

// A failed QVERIFY returns only from this helper. The test is marked as failed, but renders()
// carries on and still writes the remaining pictures.
void save(const QImage& image, const QString& dir, const QString& name)
{
  QVERIFY(image.save(QDir(dir).filePath(name)));
}

}  // namespace

// Runs renders() once per theme. The rows depend on each other: the light one stores its picture
// in m_lightStudio and the dark one is compared with it, so light must come first.
class TstGallery : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase()
  {
    // Set before any widget or sheet exists, because iconSheet() copies the application font and
    // widgets take it over when they are created. A size in pixels keeps the text the same height
    // whatever the screen's DPI.
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    m_dir = qEnvironmentVariable("DRAVIK_GALLERY_DIR");
    // The temporary folder is deleted together with the test object, so the pictures outlive the
    // run only when the variable is set.
    if (m_dir.isEmpty()) m_dir = m_temp.path();
    QDir().mkpath(m_dir);
  }

  void renders_data()
  {
    QTest::addColumn<bool>("dark");
    // The order matters: the dark row reads the picture that the light row leaves behind.
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }
  void renders()
  {
    QFETCH(bool, dark);
    const Theme t = dark ? darkTheme() : lightTheme();
    const QString suffix = dark ? "dark" : "light";

    const QImage sheet = iconSheet(t);
    save(sheet, m_dir, "icons-" + suffix + ".png");

    // Must be declared before the menu below, which is a local object with this window as its
    // parent. Locals are destroyed in reverse order, so the menu leaves the window's child list
    // first; the other way round the window would try to delete an object on the stack.
    std::unique_ptr<QWidget> window(studioWindow(t));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QApplication::processEvents();
    // Taken before any menu or dialog opens, so the comparison at the end looks at the plain
    // window in both themes.
    const QImage studio = window->grab().toImage();
    save(studio, m_dir, "widgets-" + suffix + ".png");

    // An open menu and a dialog sheet over the same window.
    MenuPanel menu(t, window.get());
    // Between them the six items show an icon, a shortcut, a check mark, a disabled entry, a
    // dangerous one, separators and two sections.
    MenuPanel::Item copy;
    copy.icon = IconRef("ed_copy");
    copy.text = "复制图片";
    copy.shortcut = "Ctrl+C";
    copy.section = "编辑";
    MenuPanel::Item saveAs;
    saveAs.icon = IconRef("ed_save");
    saveAs.text = "另存为…";
    saveAs.shortcut = "Ctrl+Shift+S";
    saveAs.section = "编辑";
    MenuPanel::Item grid;
    grid.icon = IconRef("ed_layoutGrid");
    grid.text = "网格视图";
    grid.checked = true;
    grid.section = "布局";
    MenuPanel::Item list;
    list.icon = IconRef("ed_layoutList");
    list.text = "列表视图";
    list.section = "布局";
    MenuPanel::Item off;
    off.text = "上传到云端（未登录）";
    off.icon = IconRef("ed_cloud");
    off.disabled = true;
    off.separatorBefore = true;
    off.section = "布局";
    MenuPanel::Item del;
    del.text = "删除记录";
    del.icon = IconRef("ed_trash");
    del.danger = true;
    del.separatorBefore = true;
    del.section = "布局";
    menu.setItems({copy, saveAs, grid, list, off, del});
    // With children listed in creation order, index 1 is the export button: undo and export are
    // the first ActionButtons made. Adding another one ahead of them in studioWindow() would move
    // the menu to a different button.
    auto* anchor = window->findChildren<ActionButton*>().at(1);
    menu.toggle(anchor, 1);
    QApplication::processEvents();
    // Puts the pointer over the second laid-out row, so the picture is taken with the mouse on an
    // entry.
    QTest::mouseMove(&menu, menu.layoutRows().rows.at(1).center().toPoint());
    QApplication::processEvents();
    save(window->grab().toImage(), m_dir, "menu-" + suffix + ".png");
    menu.dismiss();

    dialogs::ConfirmOptions options;
    options.destructive = true;
    options.confirmText = "删除";
    // Does not wait for an answer: the call returns with the card open, which is why the picture
    // can be taken on the next lines. The empty last argument means that no one listens for the
    // result.
    dialogs::confirm(window.get(), t, dialogs::Icon::Warning, "删除这条截图记录？",
                     "删除后，原图、缩略图和标注都会从历史记录中移除，此操作无法撤销。", options,
                     {});
    QApplication::processEvents();
    save(window->grab().toImage(), m_dir, "dialog-" + suffix + ".png");
    dialogs::askText(window.get(), t, "重命名标签", "新的标签名称", "工作截图", {});
    // The confirm card is still up when askText() is called, so this finishes that card. The wait
    // then checks the title as well, because a card being active does not yet mean it is the new
    // one. The null test comes first, as there may be no card in between.
    dialogs::activeCard(window.get())->finish(2);
    QTRY_VERIFY(dialogs::activeCard(window.get()) &&
                dialogs::activeCard(window.get())->title() == "重命名标签");
    QApplication::processEvents();
    save(window->grab().toImage(), m_dir, "ask-" + suffix + ".png");
    dialogs::activeCard(window.get())->finish(2);
    dialogs::pickColor(window.get(), t, "#34C759", {});
    QTRY_VERIFY(dialogs::activeCard(window.get()));
    QApplication::processEvents();
    save(window->grab().toImage(), m_dir, "pick-" + suffix + ".png");
    dialogs::activeCard(window.get())->finish(2);

    // Small pictures: app and tray icons, brush cursors.
    QImage small(520, 120, QImage::Format_ARGB32_Premultiplied);
    small.fill(studioWindowColor(t));
    {
      // The inner scope ends the painter before the image is saved.
      QPainter p(&small);
      p.drawImage(10, 10, appIconImage(96, true));
      p.drawImage(120, 26, trayStatusImage(64, 0.35, false));
      p.drawImage(200, 26, trayStatusImage(64, 1.0, true));
      p.drawImage(280, 20, brushCursorImage(40, QColor(229, 72, 77), 0.4, 1.0));
      p.drawImage(360, 30, brushCursorImage(8, QColor(0, 125, 255), 0.4, 1.0));
      p.drawImage(420, 20, brushCursorImage(40, QColor(250, 240, 120), 0.25, 1.0));
    }
    save(small, m_dir, "icons-small-" + suffix + ".png");

    if (dark) {
      // The one check on what the pictures show: if a theme were ignored, the two windows would
      // look nearly alike and the mean difference would stay near zero.
      QVERIFY(dravik::testkit::meanChannelDifference(studio, m_lightStudio) > 10);
    } else {
      m_lightStudio = studio;
    }
  }

 private:
  QTemporaryDir m_temp;
  QString m_dir;
  QImage m_lightStudio;
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TstGallery)
#include "tst_gallery.moc"

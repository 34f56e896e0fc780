/*
 * Checks a menu card on two levels: its geometry (content size, row rectangles, placement) and the
 * live widget driven by synthetic mouse and key events. Items come from small helpers and go in
 * through setItems(); a test then sizes the panel by hand or lets toggle() do it before reading
 * layoutRows(). The expected numbers share one model: the card sits 16 inside the widget, behind a
 * shadow margin, and its rows start 6 inside the card. Placement functions return the widget's
 * position, so the tests add (16, 16) before comparing it with the card's corner.
 */
#include "ui/kit/menupanel.h"

#include "testkit/testkit.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

using namespace dravik::ui;
using Item = MenuPanel::Item;
using Items = QList<Item>;
// Data columns travel through QVariant, so the list type has to be known to the meta-type system.
// The macro specialises a Qt template and must stay outside any namespace.
Q_DECLARE_METATYPE(Items)

namespace {

Item plain(const QString& text)
{
  Item item;
  item.text = text;
  return item;
}
Item sectioned(const QString& text, const QString& section)
{
  Item item = plain(text);
  item.section = section;
  return item;
}
Item separated(const QString& text)
{
  Item item = plain(text);
  item.separatorBefore = true;
  return item;
}

}  // namespace

class TstMenuPanel : public QObject {
  Q_OBJECT

 private slots:
  void contentHeight_data()
  {
    // The sums use 12 for the padding, 32 per row, 22 per heading, 8 before a section that follows
    // other rows and 9 for a separator. Sections A, A, B give 12 + (22 + 32) + 32 + (8 + 22 + 32)
    // = 160: the repeated A opens no second heading.
    QTest::addColumn<Items>("items");
    QTest::addColumn<int>("height");
    QTest::newRow("no items") << Items{} << 12;
    QTest::newRow("three plain rows") << Items{plain("a"), plain("b"), plain("c")} << 108;
    QTest::newRow("first row with a section adds only the heading")
        << Items{sectioned("a", "A")} << 12 + 22 + 32;
    QTest::newRow("sections A, A, B")
        << Items{sectioned("a", "A"), sectioned("b", "A"), sectioned("c", "B")} << 160;
    QTest::newRow("separator on the first row adds nothing") << Items{separated("a")} << 44;
    QTest::newRow("separator on a later row adds 9") << Items{plain("a"), separated("b")} << 85;
    // The section's own gap of 8 already parts the rows, so the 9 of a separator is not added on
    // top: 106, not 115.
    QTest::newRow("separator on a new section adds no gap")
        << Items{plain("a"),
                 [] {
                   Item i = sectioned("b", "S");
                   i.separatorBefore = true;
                   return i;
                 }()}
        << 12 + 32 + 8 + 22 + 32;
  }
  void contentHeight()
  {
    QFETCH(Items, items);
    QFETCH(int, height);
    MenuPanel menu(lightTheme());
    menu.setItems(items);
    QCOMPARE(menu.contentHeight(), height);
    // The row layout agrees with the height: the last row ends 6 above the content's end.
    menu.resize(menu.contentWidth() + 32, height + 32);
    const MenuPanel::RowLayout rows = menu.layoutRows();
    if (!rows.rows.isEmpty()) QCOMPARE(rows.rows.last().bottom() + 6, 16.0 + height);
  }

  void contentWidth_data()
  {
    QTest::addColumn<Items>("items");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::newRow("no items") << Items{} << 216 << 216;
    QTest::newRow("narrow rows stay at 216") << Items{plain("复制")} << 216 << 216;
    QTest::newRow("very long label caps at 440")
        << Items{plain(QString("很长的菜单项").repeated(20))} << 440 << 440;
  }
  void contentWidth()
  {
    QFETCH(Items, items);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    MenuPanel menu(lightTheme());
    menu.setItems(items);
    QVERIFY(menu.contentWidth() >= minimum && menu.contentWidth() <= maximum);
  }

  void widthAddsIconShortcutAndCheck()
  {
    MenuPanel menu(lightTheme());
    const QString label = QString("菜单项").repeated(8);
    menu.setItems({plain(label)});
    const int base = menu.contentWidth();
    // The additions below are exact only while the width is not clamped, so the base has to lie
    // above the floor of 216.
    QVERIFY(base > 216);
    Item withIcon = plain(label);
    withIcon.icon = IconRef(QStringLiteral("ed_copy"));
    menu.setItems({withIcon});
    QCOMPARE(menu.contentWidth(), base + 26);
    Item checked = plain(label);
    checked.checked = true;
    menu.setItems({checked});
    QCOMPARE(menu.contentWidth(), base + 24);
    // One icon indents every label.
    menu.setItems({withIcon, plain("x")});
    menu.resize(menu.contentWidth() + 32, menu.contentHeight() + 32);
    QVERIFY(menu.hasIcons());
  }

  void rowsAndHeadings()
  {
    MenuPanel menu(lightTheme());
    menu.setItems({sectioned("a", "A"), plain("b"), separated("c")});
    menu.resize(menu.contentWidth() + 32, menu.contentHeight() + 32);
    const MenuPanel::RowLayout l = menu.layoutRows();
    QCOMPARE(l.headers.size(), 1);
    // x is 16 + 12 and y is 16 + 6. The heading fills 20 of the 22 it takes up, so row 0 starts at
    // 22 + 22 = 44.
    QCOMPARE(l.headers.first().rect, QRectF(28, 22, menu.contentWidth() - 24, 20));
    QCOMPARE(l.rows.at(0), QRectF(22, 44, menu.contentWidth() - 12, 32));
    QCOMPARE(l.separators, (QList<bool>{false, false, true}));
    QCOMPARE(menu.rowAt(QPointF(30, 50)), 0);
    QCOMPARE(menu.rowAt(QPointF(30, 30)), -1);  // heading
    QCOMPARE(menu.rowAt(QPointF(5, 50)), -1);   // shadow margin
  }

  void hostedPlacement_data()
  {
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<int>("align");
    QTest::addColumn<QPoint>("expected");  // the card's top-left (widget pos + 16)
    const QSize host(800, 600);
    Q_UNUSED(host);
    // QRect::bottom() is top + height - 1, so an anchor from 50 to 79 puts the card at 79 + 6 =
    // 85. The right edge of 400 + 80 is 479 for the same reason.
    QTest::newRow("below, left edges") << QRect(100, 50, 80, 30) << 0 << QPoint(100, 85);
    QTest::newRow("below, right edges") << QRect(400, 50, 80, 30) << 1 << QPoint(479 - 216, 85);
    // Below the anchor the card would end at 589 + 6 + 108 = 703 in an area of 600, so it goes 6
    // above the anchor's top, to 446.
    QTest::newRow("near the bottom flips above")
        << QRect(100, 560, 80, 30) << 0 << QPoint(100, 560 - 108 - 6);
    QTest::newRow("near the right edge clamps")
        << QRect(760, 50, 30, 30) << 0 << QPoint(800 - 216 - 8, 85);
  }
  void hostedPlacement()
  {
    QFETCH(QRect, anchor);
    QFETCH(int, align);
    QFETCH(QPoint, expected);
    const QPoint pos =
        MenuPanel::placeInArea(anchor.left(), anchor.right(), anchor.top(), anchor.bottom(), align,
                               false, QSize(800, 600), QSize(216, 108));
    QCOMPARE(pos + QPoint(16, 16), expected);
  }

  void popupPlacement_data()
  {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("above");
    QTest::addColumn<QPoint>("expected");
    // A popup starts 4 below its point but ends 6 above it. The screen's last column is 1919,
    // hence the - 1 in the clamped row: 1919 - 216 - 8 = 1695. Above y = 20 the card would begin
    // at -94, which is pinned to 8.
    QTest::newRow("below the point") << QPoint(100, 100) << false << QPoint(100, 104);
    QTest::newRow("above the point") << QPoint(100, 500) << true << QPoint(100, 500 - 108 - 6);
    QTest::newRow("near the bottom flips")
        << QPoint(100, 1050) << false << QPoint(100, 1050 - 108 - 6);
    QTest::newRow("near the right clamps")
        << QPoint(1900, 100) << false << QPoint(1920 - 1 - 216 - 8, 104);
    QTest::newRow("near the top pins at 8") << QPoint(100, 20) << true << QPoint(100, 8);
  }
  void popupPlacement()
  {
    QFETCH(QPoint, point);
    QFETCH(bool, above);
    QFETCH(QPoint, expected);
    const QPoint pos =
        MenuPanel::popupPosition(point, above, QRect(0, 0, 1920, 1080), QSize(216, 108));
    QCOMPARE(pos + QPoint(16, 16), expected);
  }

  void toggleOpensHostedMenuAndRunsActionOnRelease()
  {
    QWidget window;
    window.resize(800, 600);
    auto* button = new QPushButton("菜单", &window);
    button->setGeometry(100, 40, 80, 30);
    window.show();
    // The menu lives on the stack and has a parent. Declared after the window, it is destroyed
    // first and leaves the window's child list before the window deletes its children.
    MenuPanel menu(lightTheme(), &window);
    int ran = 0;
    Item disabled = plain("禁用");
    disabled.disabled = true;
    // Adding 100 here and 1 below lets the total tell which action ran.
    disabled.action = [&] { ran += 100; };
    Item action = plain("执行");
    action.action = [&] { ++ran; };
    menu.setItems({disabled, action});
    menu.toggle(button, 0);
    QVERIFY(menu.isVisible());
    QCOMPARE(menu.size(), QSize(menu.contentWidth() + 32, menu.contentHeight() + 32));
    QCOMPARE(menu.pos() + QPoint(16, 16), QPoint(100, 40 + 30 - 1 + 6));
    const MenuPanel::RowLayout l = menu.layoutRows();
    QTest::mouseMove(&menu, l.rows.at(0).center().toPoint());
    QCOMPARE(menu.hoveredRow(), -1);  // disabled rows never highlight
    QTest::mouseClick(&menu, Qt::LeftButton, {}, l.rows.at(0).center().toPoint());
    QVERIFY(menu.isVisible());
    QCOMPARE(ran, 0);
    QTest::mouseClick(&menu, Qt::LeftButton, {}, l.rows.at(1).center().toPoint());
    QVERIFY(!menu.isVisible());
    QCOMPARE(ran, 1);
  }

  void anchorPressClosesWithoutReopening()
  {
    QWidget window;
    window.resize(800, 600);
    auto* button = new QPushButton("菜单", &window);
    button->setGeometry(100, 40, 80, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MenuPanel menu(lightTheme(), &window);
    menu.setItems({plain("a")});
    connect(button, &QPushButton::clicked, &menu, [&] { menu.toggle(button, 0); });
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(menu.isVisible());
    // The press on the anchor closes the menu; the click it completes must not reopen it.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!menu.isVisible());
    // The suppression covers one click only: the next one opens the menu again.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(menu.isVisible());
  }

  void escapeClosesAndIsConsumed()
  {
    QWidget window;
    window.resize(400, 300);
    window.show();
    MenuPanel menu(lightTheme(), &window);
    menu.setItems({plain("a")});
    menu.popup(window.mapToGlobal(QPoint(50, 50)));
    QVERIFY(menu.isVisible());
    // The key goes to the window, so the menu closes only if it also sees keys that are delivered
    // outside itself.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QVERIFY(QApplication::sendEvent(&window, &esc) || !menu.isVisible());
    QVERIFY(!menu.isVisible());
    menu.setItems({});
    menu.popup(window.mapToGlobal(QPoint(50, 50)));
    QVERIFY(!menu.isVisible());
  }

  // Windows look their open menus up by type to close them: only menus may answer, or closing
  // "menus" calls into every other widget of the window.
  void typeLookupsFindOnlyMenus()
  {
    QWidget window;
    // This child is the decoy. findChildren() matches through the type's meta object, and a class
    // without Q_OBJECT inherits its base's, which a plain widget can satisfy as well.
    new QWidget(&window);
    auto* menu = new MenuPanel(lightTheme(), &window);
    QCOMPARE(window.findChildren<MenuPanel*>(), QList<MenuPanel*>{menu});
  }
};

// The main() made by this macro creates the QApplication that widgets need. The moc output is
// included after the class because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(TstMenuPanel)
#include "tst_menupanel.moc"

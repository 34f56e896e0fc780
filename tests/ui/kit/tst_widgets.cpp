/*
 * Checks the kit's small widgets and helper functions: size hints and colours, the window frame,
 * sliders and pickers, key capture, text outlines and side-panel builders. Many tests read
 * computed values from widgets that are never shown; a window is shown where visibility, focus,
 * stacking or a change by the window system matters. Input arrives as synthetic events at
 * positions worked out from sizes the test has set itself. Callbacks mostly append to local lists,
 * so the number of reports is checked along with their content.
 */
#include "ui/kit/actionbutton.h"
#include "ui/kit/chip.h"
#include "ui/kit/groupcard.h"
#include "ui/kit/hotkeyedit.h"
#include "ui/kit/modernslider.h"
#include "ui/kit/outlinedtextedit.h"
#include "ui/kit/painthelpers.h"
#include "ui/kit/panelresizehandle.h"
#include "ui/kit/positionpicker.h"
#include "ui/kit/segmentedcontrol.h"
#include "ui/kit/settingscard.h"
#include "ui/kit/settingscombobox.h"
#include "ui/kit/sidebarbutton.h"
#include "ui/kit/sidebartitlelabel.h"
#include "ui/kit/sidepanel.h"
#include "ui/kit/textcaches.h"
#include "ui/kit/toggleswitch.h"
#include "ui/kit/wheelguard.h"
#include "ui/kit/tooltile.h"
#include "ui/kit/windowborder.h"
#include "ui/kit/windowbuttons.h"
#include "ui/kit/windowchrome.h"
#include "ui/kit/windowcontrolbutton.h"
#include "ui/kit/windowresizegrip.h"

#include "testkit/spontaneouswheel.h"
#include "testkit/testkit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

using namespace dravik::ui;

class TstWidgets : public QObject {
  Q_OBJECT

 private slots:
  // Windows left open draw their texts as before once the fonts have been let go.
  void textDrawsTheSameAfterItsCachesAreDropped_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("latin") << QStringLiteral("Save to file") << 13;
    QTest::newRow("chinese") << QStringLiteral("保存到文件") << 17;
  }
  void textDrawsTheSameAfterItsCachesAreDropped()
  {
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QLabel label(text);
    QFont font = label.font();
    font.setPixelSize(pixelSize);
    label.setFont(font);
    label.resize(label.sizeHint());
    // Both pictures come from the same label at the same size, so a difference can only stem from
    // the dropped caches.
    const QImage before = label.grab().toImage();
    dropTextCaches();
    const QImage after = label.grab().toImage();
    QCOMPARE(after, before);
    // The second drop is followed by a text the label has not drawn yet: new text has to work as
    // well as a repeated one.
    dropTextCaches();
    label.setText(text + text);
    label.resize(label.sizeHint());
    QVERIFY(!label.grab().toImage().isNull());
  }

  void actionButtonSizeHints_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("iconOnly");
    QTest::addColumn<bool>("chevron");
    QTest::addColumn<int>("extra");  // width beyond the text's advance
    // The padding is 24 and the icon 18, which makes 42; the gap of 6 is added only between an
    // icon and a text. The chevron row is 24 + 18 + 6 + 20 = 68.
    QTest::newRow("icon without text is 42") << "" << true << false << false << 42;
    // -1 marks the fixed size of 32 x 32: icon-only ignores both the text and the chevron.
    QTest::newRow("icon-only is 32 even with chevron") << "保存" << true << true << true << -1;
    QTest::newRow("text only: advance + 24") << "保存" << false << false << false << 24;
    QTest::newRow("text and icon: + 18 + 6") << "保存" << true << false << false << 48;
    QTest::newRow("chevron adds 20") << "导出" << true << false << true << 68;
  }
  void actionButtonSizeHints()
  {
    QFETCH(QString, text);
    QFETCH(bool, icon);
    QFETCH(bool, iconOnly);
    QFETCH(bool, chevron);
    QFETCH(int, extra);
    ActionButton b(text, icon ? IconRef("ed_save") : IconRef(), ActionButton::Secondary,
                   lightTheme());
    b.setIconOnly(iconOnly);
    b.setChevron(chevron);
    // The expected widths hold for text measured at 12 pixels and medium weight, so the advance
    // has to be taken with that font and not with the widget's own.
    QFont f = b.font();
    f.setPixelSize(12);
    f.setWeight(QFont::Medium);
    const int advance = QFontMetrics(f).horizontalAdvance(text);
    if (extra < 0)
      QCOMPARE(b.sizeHint(), QSize(32, 32));
    else
      QCOMPARE(b.sizeHint(), QSize(std::max(32, advance + extra), 32));
    QCOMPARE(b.minimumSizeHint(), b.sizeHint());
    QCOMPARE(b.toolTip(), text);
    QCOMPARE(b.focusPolicy(), Qt::NoFocus);
  }

  // A dark field opens a dark list, and the font list names each family once.
  void dropDownFollowsTheThemeAndFontsAreListedOnce()
  {
    SettingsComboBox combo;
    combo.addItems({QStringLiteral("a"), QStringLiteral("b")});
    combo.setTheme(darkTheme());
    // The list is a separate view with its own palette, so a theme applied to the field alone
    // would leave it in the old colours.
    QCOMPARE(combo.view()->palette().color(QPalette::Base), darkTheme().surfaceRaised);
    QCOMPARE(combo.view()->palette().color(QPalette::Text), darkTheme().text);
    combo.setTheme(lightTheme());
    QCOMPARE(combo.view()->palette().color(QPalette::Base), QColor(Qt::white));

    const QStringList families = uniqueFontFamilies();
    QCOMPARE(QSet<QString>(families.cbegin(), families.cend()).size(), families.size());
    // Qt writes a family that several foundries offer with the foundry in brackets behind the
    // name, which would list the same family more than once.
    for (const QString& family : families)
      QVERIFY2(!(family.contains(QLatin1String(" [")) && family.endsWith(QLatin1Char(']'))),
               qPrintable(family));
  }

  void pillRadius()
  {
    ActionButton b("胶囊", IconRef(), ActionButton::Outline, lightTheme());
    b.resize(120, 32);
    QCOMPARE(b.cornerRadius(), 10.0);
    b.setPill(true);
    // The radius of a pill is half the height: 32 / 2 = 16.
    QCOMPARE(b.cornerRadius(), 16.0);
  }

  // A button allowed to elide lets a narrow panel keep its width; it elides and tells the whole
  // text in its tool tip. Without the allowance it keeps its text whole.
  void elidingButtonFitsANarrowPanel()
  {
    const QString text = QStringLiteral("Appliquer les masques à toutes les étapes");
    ActionButton whole(text, IconRef("ed_auto"), ActionButton::Secondary, lightTheme());
    QCOMPARE(whole.minimumSizeHint(), whole.sizeHint());
    QWidget panel;
    auto* row = new QHBoxLayout(&panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto* b = new ActionButton(text, IconRef("ed_auto"), ActionButton::Secondary, lightTheme());
    b->setElidesText(true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->addWidget(b);
    // A layout honours the minimum hint, so a hint that covered the whole text would keep a narrow
    // panel from shrinking.
    QVERIFY(b->minimumSizeHint().width() < 120);
    panel.setFixedWidth(200);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(b->width(), 200);
    // The help event is sent directly, so the test needs neither a hovering pointer nor the
    // tool-tip delay.
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), b->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(b, &help);
    QTRY_COMPARE(QToolTip::text(), text);
    // The tool tip is global to the application and could otherwise still be up in the tests that
    // follow.
    QToolTip::hideText();
  }

  void toolTileCaptionShrinks()
  {
    ToolTile shortTile("文字", 15);
    QCOMPARE(shortTile.size(), QSize(62, 56));
    QCOMPARE(shortTile.captionPixelSize(), 9);
    // A name too long for the tile is set one pixel smaller, at 8 instead of 9.
    ToolTile longTile("很长的工具名称标题", 15);
    QCOMPARE(longTile.captionPixelSize(), 8);
  }

  void chromePlacesButtons_data()
  {
    QTest::addColumn<int>("titleHeight");
    QTest::addColumn<int>("y");
    // The buttons are 32 high and centred in the band: (52 - 32) / 2 = 10. A band of 20 would give
    // -6, which is held at 0 so that the buttons are not cut off at the top.
    QTest::newRow("52-pixel title band") << 52 << 10;
    QTest::newRow("40-pixel band") << 40 << 4;
    QTest::newRow("32-pixel band") << 32 << 0;
    QTest::newRow("band lower than the buttons stays at 0") << 20 << 0;
    QTest::newRow("48-pixel band") << 48 << 8;
  }
  void chromePlacesButtons()
  {
    QFETCH(int, titleHeight);
    QFETCH(int, y);
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.resize(900, 600);
    WindowChrome* chrome = WindowChrome::install(&window, lightTheme(), titleHeight);
    window.show();
    QCOMPARE(chrome->parent(), &window);
    QCOMPARE(chrome->buttons()->size(), QSize(138, 32));
    QCOMPARE(chrome->buttons()->pos(), QPoint(900 - 138, y));
    QCOMPARE(chrome->border()->geometry(), window.rect());
    // The chrome has to follow later size changes by itself; nothing here tells it to lay out
    // again.
    window.resize(700, 500);
    QCOMPARE(chrome->buttons()->pos(), QPoint(700 - 138, y));
    QCOMPARE(chrome->border()->geometry(), window.rect());
  }

  void chromeFollowsMaximisedState()
  {
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.resize(600, 400);
    WindowChrome* chrome = WindowChrome::install(&window, lightTheme(), 52);
    // Children the window makes after the chrome still end up under it.
    auto* late = new QLabel("late", &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    // A later place in children() means a higher place in the stack.
    QVERIFY(window.children().indexOf(chrome->buttons()) > window.children().indexOf(late));
    auto* maximize = chrome->buttons()->maximizeButton();
    maximize->click();
    // The window system changes the state in its own time, so the test polls instead of comparing
    // at once.
    QTRY_VERIFY(window.isMaximized());
    QVERIFY(maximize->isMaximizedGlyph());
    QVERIFY(!chrome->border()->isVisible());
    QVERIFY(window.mask().isEmpty());  // square against the screen edges
    maximize->click();
    QTRY_VERIFY(!window.isMaximized());
    QVERIFY(!maximize->isMaximizedGlyph());
    QVERIFY(chrome->border()->isVisible());
    QCOMPARE(window.mask(), WindowChrome::shapeFor(window.size(), true));
  }

  // Rounded corners: the very corners are cut, symmetric on all four, the edges between stay,
  // and a corner resize grip keeps pixels inside the shape to be pressed.
  void chromeRoundsTheCorners()
  {
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.resize(300, 200);
    WindowChrome* chrome = WindowChrome::install(&window, lightTheme(), 40);
    // The window has not been shown yet, so the mask must already be in place when install()
    // returns.
    const QRegion shape = window.mask();
    const int r = WindowChrome::CornerRadius;
    for (const QPoint corner : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 199), QPoint(299, 199)})
      QVERIFY(!shape.contains(corner));
    for (const QPoint inside :
         {QPoint(r, 0), QPoint(299 - r, 0), QPoint(0, r), QPoint(299, 199 - r), QPoint(150, 0),
          QPoint(0, 100), QPoint(2, 2), QPoint(297, 197)})
      QVERIFY2(shape.contains(inside),
               qPrintable(QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y())));
    // The scan covers the top-left corner square and mirrors each pixel into the other three
    // corners; 299 and 199 are the last column and row.
    for (int y = 0; y <= r; ++y)
      for (int x = 0; x <= r; ++x) {
        const bool in = shape.contains(QPoint(x, y));
        QCOMPARE(shape.contains(QPoint(299 - x, y)), in);
        QCOMPARE(shape.contains(QPoint(x, 199 - y)), in);
        QCOMPARE(shape.contains(QPoint(299 - x, 199 - y)), in);
      }
    // A mask cuts mouse input as well as painting, so a grip lying wholly in a cut corner could
    // never be pressed.
    for (WindowResizeGrip* grip : chrome->resizeGrips())
      QVERIFY(!shape.intersected(grip->geometry()).isEmpty());
    // Too small to round: the whole rectangle.
    QCOMPARE(WindowChrome::shapeFor(QSize(20, 20), true), QRegion(0, 0, 20, 20));
  }

  // The resize edges reach into the window buttons when the buttons sit at the very top; there
  // a press belongs to the button, elsewhere along the edge it still resizes.
  void windowButtonsTakePressesOverResizeEdges_data()
  {
    // The spots are names and not points, because the positions are worked out only after the
    // window has been shown and resized.
    QTest::addColumn<QString>("spot");
    QTest::addColumn<QString>("expected");
    QTest::newRow("top edge of minimise") << "minimize-top"
                                          << "windowMinimize";
    QTest::newRow("top edge of maximise") << "maximize-top"
                                          << "windowMaximize";
    QTest::newRow("top edge of close") << "close-top"
                                       << "windowClose";
    QTest::newRow("top-right corner of close") << "close-corner"
                                               << "windowClose";
    QTest::newRow("top edge left of the buttons resizes") << "free-top"
                                                          << "windowResizeGrip";
    QTest::newRow("right edge below the buttons resizes") << "free-right"
                                                          << "windowResizeGrip";
  }
  void windowButtonsTakePressesOverResizeEdges()
  {
    QFETCH(QString, spot);
    QFETCH(QString, expected);
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.resize(700, 500);
    // A band of 32 puts the buttons at y = 0, where they overlap the resize edge.
    WindowChrome* chrome = WindowChrome::install(&window, lightTheme(), 32);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    // Resizing lays the chrome out and raises it again.
    window.resize(720, 520);
    QApplication::processEvents();
    WindowButtons* buttons = chrome->buttons();
    QCOMPARE(buttons->y(), 0);
    auto topOf = [&](QWidget* b) { return b->mapTo(&window, QPoint(b->width() / 2, 1)); };
    QPoint at;
    if (spot == "minimize-top") at = topOf(buttons->minimizeButton());
    if (spot == "maximize-top") at = topOf(buttons->maximizeButton());
    if (spot == "close-top") at = topOf(buttons->closeButton());
    if (spot == "close-corner") at = QPoint(window.width() - 4, 4);  // inside the rounded corner
    // 720 / 3 = 240 lies left of the buttons, which start at 720 - 138 = 582. The next spot, at y
    // = 200, lies well below their 32 pixels.
    if (spot == "free-top") at = QPoint(window.width() / 3, 1);
    if (spot == "free-right") at = QPoint(window.width() - 2, 200);
    QWidget* hit = window.childAt(at);
    QVERIFY(hit);
    // childAt() gives the deepest widget, so the walk climbs until the expected name turns up. It
    // ends at a direct child of the window at the latest, which keeps hit from becoming null
    // before the comparison.
    while (hit && hit->parentWidget() != &window && hit->objectName() != expected)
      hit = hit->parentWidget();
    QCOMPARE(hit->objectName(), expected);
  }

  void windowButtonsNamesAndTexts()
  {
    WindowButtons buttons(lightTheme(), 32, nullptr);
    QCOMPARE(buttons.objectName(), QStringLiteral("windowButtons"));
    QCOMPARE(buttons.minimizeButton()->objectName(), QStringLiteral("windowMinimize"));
    QCOMPARE(buttons.closeButton()->text(), QStringLiteral("关闭"));
    QCOMPARE(buttons.maximizeButton()->width(), 46);
    WindowBorder border(lightTheme(), nullptr);
    // The border covers the whole window, so it would stand between the mouse and the content if
    // it took mouse events.
    QVERIFY(border.testAttribute(Qt::WA_TransparentForMouseEvents));
  }

  void resizeGripGeometry_data()
  {
    QTest::addColumn<int>("edges");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected");
    const QRect start(100, 100, 400, 300);
    // An edge ignores movement along itself: the 30 downwards changes nothing.
    QTest::newRow("right edge grows")
        << int(Qt::RightEdge) << QPoint(50, 30) << QRect(100, 100, 450, 300);
    QTest::newRow("left edge moves the left side")
        << int(Qt::LeftEdge) << QPoint(-20, 0) << QRect(80, 100, 420, 300);
    QTest::newRow("top-left corner")
        << int(Qt::TopEdge | Qt::LeftEdge) << QPoint(10, 10) << QRect(110, 110, 390, 290);
    // A width of 400 - 1000 is held at 200 while the right side stays at 500, so x becomes 300.
    // The height is held at 150 and the top stays at 100.
    QTest::newRow("never below the minimum")
        << int(Qt::LeftEdge | Qt::BottomEdge) << QPoint(1000, -1000) << QRect(300, 100, 200, 150);
  }
  void resizeGripGeometry()
  {
    QFETCH(int, edges);
    QFETCH(QPoint, delta);
    QFETCH(QRect, expected);
    QCOMPARE(WindowResizeGrip::resized(QRect(100, 100, 400, 300), Qt::Edges(edges), delta,
                                       QSize(200, 150)),
             expected);
  }

  void groupCardRows()
  {
    GroupCard card(lightTheme());
    QCOMPARE(card.bodyLayout()->contentsMargins(), QMargins(12, 4, 12, 4));
    QCOMPARE(card.bodyLayout()->spacing(), 0);
    // true asks for a hairline above the row, but the first row has nothing to be parted from and
    // gets none.
    card.addRow(new QLabel("a"), true);
    QCOMPARE(card.bodyLayout()->count(), 1);
    card.addRow(new QLabel("b"), false);
    QCOMPARE(card.bodyLayout()->count(), 2);
    // The hairline is a layout item of its own: it takes index 2 and the row index 3, so the count
    // grows by two.
    card.addRow(new QLabel("c"), true);
    QCOMPARE(card.bodyLayout()->count(), 4);
    QCOMPARE(card.bodyLayout()->itemAt(2)->widget()->property("role").toString(),
             QStringLiteral("hairline"));
  }

  void resizeHandleReportsItsAxis()
  {
    QWidget host;
    host.resize(300, 300);
    auto* handle = new PanelResizeHandle(&host, Qt::Horizontal);
    handle->setGeometry(100, 0, 6, 300);
    host.show();
    QList<int> drags;
    int releases = 0, doubles = 0;
    handle->onDrag = [&](int v) { drags.append(v); };
    handle->onRelease = [&] { ++releases; };
    handle->onReset = [&] { ++doubles; };
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(3, 10));
    QTest::mouseMove(handle, QPoint(20, 80));
    QCOMPARE(drags.size(), 1);
    // The drag reports a global coordinate, not a distance, and only the one along the handle's
    // axis: x here, while the move in y is dropped.
    QCOMPARE(drags.first(), handle->mapToGlobal(QPoint(20, 80)).x());
    // Letting go of a button other than the left one must not end the drag.
    QTest::mouseRelease(handle, Qt::RightButton, {}, QPoint(20, 80));
    QVERIFY(handle->isPressed());
    QCOMPARE(releases, 0);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(20, 80));
    QCOMPARE(releases, 1);
    QTest::mouseDClick(handle, Qt::LeftButton, {}, QPoint(3, 10));
    QCOMPARE(doubles, 1);
    QCOMPARE(handle->cursor().shape(), Qt::SplitHCursor);
  }

  void sliderJumpsToPointer()
  {
    ModernSlider slider(lightTheme());
    slider.resize(218, 22);
    slider.setRange(0, 200);
    QSignalSpy pressed(&slider, &QSlider::sliderPressed);
    // The centre of the thumb travels from 9 to 209, which is 200 pixels for 200 steps, so x = 109
    // means 109 - 9 = 100.
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(109, 11));
    QCOMPARE(slider.value(), 100);
    QCOMPARE(pressed.count(), 1);
    QTest::mouseMove(&slider, QPoint(500, 11));
    QCOMPARE(slider.value(), 200);
    QTest::mouseRelease(&slider, Qt::RightButton, {}, QPoint(500, 11));
    QVERIFY(slider.isSliderDown());
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(500, 11));
    QVERIFY(!slider.isSliderDown());
    ModernSlider flat(lightTheme());
    flat.resize(218, 22);
    // An empty range has no span to divide by; the thumb then rests at the left end of its travel.
    flat.setRange(5, 5);
    QCOMPARE(flat.thumbX(), 9.0);
  }

  // A wheel turned over a scrolled panel scrolls it; a slider that passes under the pointer on
  // the way keeps its value unless the user gave it the focus.
  void sliderTakesTheWheelOnlyWhenFocused_data()
  {
    QTest::addColumn<bool>("modern");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("sliderMoves");
    QTest::newRow("kit slider passed over by a scrolling panel keeps its value")
        << true << false << false;
    QTest::newRow("plain slider passed over by a scrolling panel keeps its value")
        << false << false << false;
    QTest::newRow("kit slider the user focused takes the wheel") << true << true << true;
    QTest::newRow("plain slider the user focused takes the wheel") << false << true << true;
  }
  void sliderTakesTheWheelOnlyWhenFocused()
  {
    QFETCH(bool, modern);
    QFETCH(bool, focused);
    QFETCH(bool, sliderMoves);
    QScrollArea area;
    area.resize(240, 200);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    // 150 above and 600 below leave room to scroll and, once scrolled by 100, put the slider
    // inside the view of 200.
    column->addSpacing(150);
    QSlider* slider = modern ? new ModernSlider(lightTheme(), content)
                             : new QSlider(Qt::Horizontal, content);
    // The kit slider is expected to bring this behaviour along; a plain one has to be given it.
    if (!modern) takeWheelOnlyWhenFocused(slider);
    slider->setObjectName(QStringLiteral("cornerRadius"));
    slider->setRange(0, 50);
    slider->setValue(27);
    column->addWidget(slider);
    column->addSpacing(600);
    area.setWidget(content);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    area.verticalScrollBar()->setValue(100);
    const int scrolledTo = area.verticalScrollBar()->value();
    QVERIFY(slider->visibleRegion().contains(slider->rect().center()));
    // A widget has the focus only while its window is active, so the focused rows depend on this.
    area.activateWindow();
    QTRY_VERIFY(area.isActiveWindow());
    if (focused) {
      // A focus that came with the window does not count, the user's does.
      slider->clearFocus();
      // setFocus() does nothing on a widget that already has the focus, so without clearing it
      // first the mouse reason would not arrive.
      slider->setFocus(Qt::MouseFocusReason);
      QVERIFY(slider->hasFocus());
    }
    dravik::testkit::spontaneousWheel(slider, slider->rect().center(), -1);
    // One notch down lowers the value by the system's lines per notch, at a single step of 1. The
    // wheel has one taker: the panel scrolls exactly when the slider stays.
    QCOMPARE(slider->value(), sliderMoves ? 27 - QApplication::wheelScrollLines() : 27);
    QCOMPARE(area.verticalScrollBar()->value() > scrolledTo, !sliderMoves);
  }

  void segmentedControl()
  {
    SegmentedControl seg(lightTheme());
    // 306 less 3 on both sides leaves 300, so three segments are 100 wide and x = 3 + 150 falls in
    // the middle of the second.
    seg.resize(306, 34);
    QCOMPARE(seg.indexAt(50), -1);
    // An index past the end is taken as the last option, while a negative one means that nothing
    // is selected.
    seg.setOptions({{"一", {}, "第一"}, {"二", {}, {}}, {"三", {}, {}}}, 7);
    QCOMPARE(seg.currentIndex(), 2);
    seg.setOptions({{"一", {}, "第一"}, {"二", {}, {}}, {"三", {}, {}}}, -3);
    QCOMPARE(seg.currentIndex(), -1);
    QCOMPARE(seg.width(), 306);
    QCOMPARE(seg.sizeHint(), QSize(200, 34));
    QCOMPARE(seg.indexAt(3 + 100 * 1.5), 1);
    // The outer 3 pixels belong to no segment: 2 lies before the first one and 305 behind the
    // last, which ends at 303.
    QCOMPARE(seg.indexAt(2), -1);
    QCOMPARE(seg.indexAt(305), -1);
    QList<int> changes;
    seg.onChanged = [&](int i) { changes.append(i); };
    QTest::mouseClick(&seg, Qt::RightButton, {}, QPoint(150, 17));
    QCOMPARE(seg.currentIndex(), -1);
    // Two clicks on the same segment make one report, as picking the current segment is no change.
    QTest::mouseClick(&seg, Qt::LeftButton, {}, QPoint(150, 17));
    QTest::mouseClick(&seg, Qt::LeftButton, {}, QPoint(150, 17));
    QCOMPARE(changes, QList<int>{1});
    // Hidden: no animation, the highlight jumps.
    seg.setCurrentIndex(2, true);
    QCOMPARE(seg.highlightPosition(), 2.0);
    seg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&seg));
    seg.setCurrentIndex(0, true);
    QCOMPARE(seg.currentIndex(), 0);
    // On a visible control the highlight glides, so its position is polled, while the index is
    // already final.
    QTRY_COMPARE(seg.highlightPosition(), 0.0);
    QTest::mouseMove(&seg, QPoint(20, 17));
    QCOMPARE(seg.toolTip(), QStringLiteral("第一"));
    QTest::mouseMove(&seg, QPoint(150, 17));
    QCOMPARE(seg.toolTip(), QString());
  }

  // One long label among short ones takes the room it needs; the others share the rest.
  void segmentedControlMakesRoomForALongLabel()
  {
    SegmentedControl seg(lightTheme());
    seg.resize(392, 34);
    const QString longText = QStringLiteral("Unverändert lassen");
    seg.setOptions({{longText, {}, {}},
                    {"1", {}, {}},
                    {"7", {}, {}},
                    {"30", {}, {}},
                    {"90", {}, {}},
                    {"∞", {}, {}},
                    {"D", {}, {}}},
                   0);
    // Even shares would be 386 / 7, about 55 pixels; the first segment may take more as long as
    // the short labels still fit.
    for (int i = 0; i < 7; ++i) QVERIFY(seg.labelFits(i));
    QVERIFY(seg.segmentRect(0).width() > seg.segmentRect(1).width());
    // However the widths are shared, the last segment ends at 392 - 3.
    QCOMPARE(seg.segmentRect(6).right(), 389.0);
    QCOMPARE(seg.indexAt(seg.segmentRect(1).center().x()), 1);
    // Labels that cannot all fit side by side are cut evenly, not squeezed out.
    seg.setOptions({{longText, {}, {}}, {longText, {}, {}}, {longText, {}, {}}}, 0);
    // The options stay and only the width changes, so the shares have to be worked out again on a
    // resize.
    seg.resize(120, 34);
    QVERIFY(!seg.labelFits(0));
    QCOMPARE(seg.segmentRect(0).width(), seg.segmentRect(2).width());
  }

  void positionPicker_data()
  {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("thumb");
    // Both rows come to two fifths of the width.
    QTest::newRow("narrow keeps 40") << 100 << 40;
    QTest::newRow("240 gives 96") << 240 << 96;
  }
  void positionPicker()
  {
    QFETCH(int, width);
    QFETCH(int, thumb);
    PositionPicker picker(lightTheme());
    // resize() does not go below the minimum width, so that is lifted to let the row of 100
    // through.
    picker.setMinimumWidth(0);
    picker.resize(width, 104);
    QCOMPARE(picker.thumbWidth(), thumb);
  }

  void positionPickerInput()
  {
    PositionPicker picker(lightTheme());
    picker.resize(240, 104);
    struct Call {
      int anchor;
      double x, y;
      bool final;
    };
    QList<Call> calls;
    picker.onChanged = [&](dravik::edit::BackgroundPosition a, double x, double y, bool f) {
      calls.append({int(a), x, y, f});
    };
    // A press on the top-right cell (the thumb sits in the centre).
    QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(230, 5));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().anchor, 3);
    QVERIFY(calls.first().final && calls.first().x == 0.5);
    // The thumb is 96 wide, so its left edge can go no further right than 240 - 96 = 144.
    QCOMPARE(picker.anchorPoint(), QPointF(144, 0));
    // Dragging the thumb far away clamps it and ends with one final call.
    calls.clear();
    // This point lies on the thumb, which the click above left between x = 144 and 240; a press
    // beside the thumb would make it jump instead of starting a drag.
    QTest::mousePress(&picker, Qt::LeftButton, {}, QPoint(200, 20));
    QTest::mouseMove(&picker, QPoint(-400, 500));
    QTest::mouseRelease(&picker, Qt::LeftButton, {}, QPoint(-400, 500));
    QCOMPARE(calls.size(), 2);
    // The move reports a position that is not final yet; the release repeats it as final. x and y
    // are fractions held to 0..1, so a pointer far outside to the lower left gives 0 and 1.
    QCOMPARE(calls.at(0).anchor, 9);
    QVERIFY(!calls.at(0).final);
    QCOMPARE(calls.at(1).x, 0.0);
    QCOMPARE(calls.at(1).y, 1.0);
    QVERIFY(calls.at(1).final);
    // A press on the thumb without moving sends no final call.
    calls.clear();
    // The drag left the thumb in the lower left corner, so this click lands on it.
    QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(10, 70));
    QCOMPARE(calls.size(), 0);
  }

  void toggleSwitch()
  {
    ToggleSwitch toggle;
    QCOMPARE(toggle.size(), QSize(42, 24));
    toggle.setChecked(true);
    QCOMPARE(toggle.position(), 1.0);
    QCOMPARE(toggle.trackColor(), lightTheme().accent);
    toggle.setEnabled(false);
    // Disabled wins over checked: the accent gives way to a faint black.
    QCOMPARE(toggle.trackColor(), QColor(0, 0, 0, 40));
  }

  void settingsComboSizesToLongestItem()
  {
    SettingsComboBox combo;
    combo.addItems({"A", "一个长得多的选项"});
    QFont f = combo.font();
    f.setPixelSize(13);
    // The hint follows the longest item and not the current one, which is the short first item
    // here, so the field keeps its width when the choice changes.
    QCOMPARE(combo.sizeHint(),
             QSize(QFontMetrics(f).horizontalAdvance("一个长得多的选项") + 46, 30));
    combo.setMinimumWidth(400);
    QCOMPARE(combo.sizeHint().width(), 400);
  }

  void settingsCardRows()
  {
    SettingsCard card;
    card.addRow("标题", QString(), new QLabel("x"));
    // Separators go between rows, so their count stays one behind that of the rows.
    QCOMPARE(card.separators().size(), 0);
    // An empty subtitle makes no label at all, rather than an empty one that could take up height.
    QVERIFY(card.findChild<QLabel*>("rowSubtitle") == nullptr);
    card.addRow("第二行", "说明", new QLabel("y"));
    QCOMPARE(card.separators().size(), 1);
    QVERIFY(card.findChild<QLabel*>("rowSubtitle") != nullptr);
  }

  void hotkeyEditCaptures()
  {
    dravik::ui::HotkeyEdit edit;
    edit.show();
    QSignalSpy changed(&edit, &HotkeyEdit::comboChanged);
    QCOMPARE(edit.text(), QStringLiteral("未设置"));
    edit.click();
    QVERIFY(edit.isCapturing());
    // A modifier alone is not a combination yet, so the capture goes on and asks for a key.
    QTest::keyClick(&edit, Qt::Key_Control, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("请按下新的快捷键…"));
    QTest::keyClick(&edit, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(changed.count(), 1);
    QVERIFY(edit.combo().ctrl && edit.combo().key == Qt::Key_K);
    edit.setRequireModifier(true);
    edit.click();
    // With a modifier required, a bare K is refused and the capture stays open, while a function
    // key is accepted on its own.
    QTest::keyClick(&edit, Qt::Key_K);
    QVERIFY(edit.isCapturing());
    QTest::keyClick(&edit, Qt::Key_F5);
    QCOMPARE(edit.combo().key, int(Qt::Key_F5));
    edit.click();
    // Backspace clears only when it is pressed bare; together with Shift it is captured like other
    // keys.
    QTest::keyClick(&edit, Qt::Key_Backspace, Qt::ShiftModifier);
    QVERIFY(edit.combo().shift);
    edit.click();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QVERIFY(!edit.combo().isValid());
    QCOMPARE(edit.text(), QStringLiteral("未设置"));
    // Ctrl+K, F5, Shift+Backspace and the clearing make four reports; the Escape below only ends
    // the capture and adds none.
    QCOMPARE(changed.count(), 4);
    edit.click();
    QTest::keyClick(&edit, Qt::Key_Escape);
    QVERIFY(!edit.isCapturing());
    QCOMPARE(changed.count(), 4);
  }

  void outlineMargins_data()
  {
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("margin");
    // The rows with an outline fit half the width rounded up, plus 1: 0.5 gives 1 + 1, while 3 and
    // 4 both give 2 + 1. Without an outline no margin is kept, and a negative width counts as
    // none.
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("negative") << -2.0 << 0;
    QTest::newRow("half a pixel") << 0.5 << 2;
    QTest::newRow("three") << 3.0 << 3;
    QTest::newRow("four") << 4.0 << 3;
  }
  void outlineMargins()
  {
    QFETCH(double, width);
    QFETCH(int, margin);
    OutlinedTextEdit edit;
    edit.setOutline(Qt::red, width);
    QCOMPARE(edit.outlineMargin(), margin);
    QCOMPARE(edit.outlineWidth(), std::max(0.0, width));
    QCOMPARE(int(edit.document()->documentMargin()), margin);
  }

  void outlineUnchangedLeavesMargin()
  {
    OutlinedTextEdit edit;
    // Read before the call, so the test holds whatever margin a new editor starts with.
    const qreal before = edit.document()->documentMargin();
    edit.setOutline(Qt::black, 0);
    QCOMPARE(edit.document()->documentMargin(), before);
  }

  void outlineIsPainted()
  {
    OutlinedTextEdit edit;
    edit.resize(200, 80);
    QFont f = edit.font();
    f.setPixelSize(30);
    edit.setFont(f);
    edit.setPlainText("WM");
    // White text on white leaves the first picture without visible letters, so what differs later
    // is the outline.
    edit.setStyleSheet("background: white; color: white;");
    const QImage plain = edit.grab().toImage();
    edit.setOutline(Qt::black, 4);
    const QImage outlined = edit.grab().toImage();
    QVERIFY(dravik::testkit::meanChannelDifference(plain, outlined) > 1);
  }

  void sidePanelBuilders()
  {
    QWidget panel;
    QVBoxLayout* rows = makeSidePanel(&panel, "标题", lightTheme(), QString());
    QCOMPARE(rows->parentWidget()->objectName(), QStringLiteral("panelContent"));
    QCOMPARE(rows->contentsMargins(), QMargins(14, 4, 14, 20));
    auto labels = panel.findChildren<QLabel*>();
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->property("role").toString(), QStringLiteral("title"));
    auto* scroll = panel.findChild<QScrollArea*>();
    QCOMPARE(scroll->minimumHeight(), 120);

    QList<bool> toggles;
    QWidget* row =
        makeSwitchRow("开关", true, lightTheme(), &panel, [&](bool on) { toggles.append(on); });
    // Setting the initial state must not be reported as if the user had switched it.
    QVERIFY(toggles.isEmpty());
    row->findChild<ToggleSwitch*>()->click();
    QCOMPARE(toggles, QList<bool>{false});

    auto* title = makeTitleLabel("窗口", &panel);
    QCOMPARE(title->objectName(), QStringLiteral("sidebarTitle"));
    QCOMPARE(title->property("role").toString(), QStringLiteral("windowTitle"));
    QCOMPARE(title->minimumSizeHint().width(), 0);
  }

  // A caption longer than the usual tile (a translation, say) is drawn whole in a chip sized to
  // captionWidth(): its ink keeps clear of the caption's clip at both ends.
  void chipCaptionFitsItsWidth()
  {
    for (const QString& text :
         {QStringLiteral("Outline arrow"), QStringLiteral("Контурная стрелка")}) {
      Chip chip(text);
      chip.setTheme(lightTheme());
      // When checked, the chip draws its caption in the accent colour that the scan looks for.
      chip.setChecked(true);
      chip.setFixedSize(chip.captionWidth(), 40);
      QImage shot(chip.size(), QImage::Format_ARGB32);
      shot.fill(Qt::white);
      chip.render(&shot);
      const QColor ink = lightTheme().accent;
      // The first hit replaces both start values; last stays at -1 if no ink is found, which fails
      // below with the text as message.
      int first = shot.width(), last = -1;
      for (int y = 6; y < shot.height() - 6; ++y)
        for (int x = 4; x < shot.width() - 4; ++x) {  // inside the accent outline
          const QColor c = shot.pixelColor(x, y);
          // Smoothed letter edges blend with the background, so a pixel counts as ink up to a
          // distance of 60 summed over the three channels.
          if (std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) +
                  std::abs(c.blue() - ink.blue()) <
              60) {
            first = std::min(first, x);
            last = std::max(last, x);
          }
        }
      QVERIFY2(last >= 0, qPrintable(text));
      // The scan starts at x = 4, so ink in columns 4 to 7 is seen and fails the test: a caption
      // that close to the edge would be touching its clip.
      QVERIFY2(first > 7 && last < shot.width() - 8,
               qPrintable(QStringLiteral("%1: ink %2..%3 of %4")
                              .arg(text)
                              .arg(first)
                              .arg(last)
                              .arg(shot.width())));
    }
  }

  void collapsibleSection()
  {
    QWidget host;
    QList<bool> states;
    CollapsibleSection s = makeCollapsibleSection("更多", false, lightTheme(), &host,
                                                  [&](bool e) { states.append(e); });
    host.show();
    auto* header = s.widget->findChild<ActionButton*>();
    QCOMPARE(header->iconRef().key, QStringLiteral("ed_chevronDown"));
    // The widget around the body is what opens and closes, so visibility is asked there. It says
    // something only because the host has been shown.
    QVERIFY(!s.body->parentWidget()->isVisible());
    header->click();
    QVERIFY(s.body->parentWidget()->isVisible());
    QCOMPARE(header->iconRef().key, QStringLiteral("ed_chevronUp"));
    QCOMPARE(states, QList<bool>{true});
  }

  void sliderRowReportsDragAndRelease()
  {
    QWidget host;
    QList<QPair<int, bool>> calls;
    QWidget* row =
        makeSliderRow("圆角", 0, 100, 150, " px", lightTheme(), &host, [&](int v, bool d) {
          calls.append({v, d});
        });
    QVERIFY(calls.isEmpty());
    auto* value = row->findChildren<QLabel*>().last();
    // The label shows the value as it was given, while the slider holds it to its range of 0..100.
    QCOMPARE(value->text(), QStringLiteral("150 px"));
    auto* slider = row->findChild<ModernSlider*>();
    QCOMPARE(slider->value(), 100);
    slider->resize(118, 22);
    // A width of 118 leaves 100 pixels of travel starting at 9, so x = 59 is value 50. The press
    // reports it with true for a running drag, the release once more with false.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(59, 11));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(59, 11));
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(0), qMakePair(50, true));
    QCOMPARE(calls.at(1), qMakePair(50, false));
    QCOMPARE(value->text(), QStringLiteral("50 px"));
  }

  void colorSwatches()
  {
    QWidget host;
    QStringList picks;
    QWidget* row = makeColorSwatches(
        {"#FF0000", "#00FF00"}, "#ff0000", lightTheme(), &host,
        [&](const QString& c) { picks.append(c); }, true, QString());
    // findChildren() returns siblings in child order, which the indexes below rely on.
    const auto buttons = row->findChildren<QToolButton*>();
    QCOMPARE(buttons.size(), 4);  // two swatches, custom, reset
    buttons.at(1)->click();
    buttons.at(3)->click();
    // A swatch reports its colour in the spelling it was given, and the reset button reports a
    // null string.
    QCOMPARE(picks, (QStringList{"#00FF00", QString()}));
    QCOMPARE(buttons.at(3)->text(), QStringLiteral("原色"));
    QWidget* empty = makeColorSwatches({}, QString(), lightTheme(), &host, {}, false);
    QCOMPARE(empty->findChildren<QToolButton*>().size(), 1);
  }

  void labelStyleSheetFillsRoles()
  {
    const QString sheet = labelStyleSheet(darkTheme());
    QVERIFY(
        sheet.contains("QLabel[role=\"windowTitle\"] { color: rgba(236,237,239,1.000); "
                       "font-size: 13px; font-weight: 600; }"));
    QVERIFY(sheet.contains("QFrame#groupCard { background: rgba(38,39,44,1.000);"));
    // A percent sign left in the sheet would be a placeholder that nothing was filled into.
    QVERIFY(!sheet.contains('%'));
  }

  void sidebarButtonsExcludeEachOther()
  {
    QWidget host;
    auto* a = new SidebarButton(0, "通用", &host);
    auto* b = new SidebarButton(1, "截图", &host);
    a->setChecked(true);
    // The test makes no button group: buttons under one parent have to release each other by
    // themselves.
    b->click();
    QVERIFY(b->isChecked() && !a->isChecked());
    QCOMPARE(a->sizeHint(), QSize(176, 40));
    QCOMPARE(SidebarButton::tileColor(4), QColor(255, 59, 48));
  }

  void softShadowNoOps()
  {
    QImage img(40, 40, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Nothing may be painted in two cases: when the fourth argument is zero, as here, or when the
    // colour is fully transparent, as in the next call.
    paintSoftShadow(&p, QRectF(10, 10, 20, 20), 4, 0, 2, Qt::black);
    paintSoftShadow(&p, QRectF(10, 10, 20, 20), 4, 8, 2, QColor(0, 0, 0, 0));
    // The painter has to let go of the image before its pixels are read.
    p.end();
    QCOMPARE(img.pixel(20, 20), 0u);
  }
};

QTEST_MAIN(TstWidgets)
#include "tst_widgets.moc"

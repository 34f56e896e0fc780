/*
 * Drives the toolbar widgets through their public calls and real mouse and key events, then checks
 * what a user would see: which buttons show and in what order, which is checked, which signals a
 * click or drag emits, and how sizes follow the label setting. The helpers read the live child
 * widgets, so the checks rest on the actual layout and not on the bar's item list. Each test
 * builds its own widgets, so nothing carries over from one test to the next.
 */
#include "testkit/eachlanguage.h"
#include "toolbars/longcapturetoolbar.h"
#include "toolbars/panelbutton.h"
#include "toolbars/toolbarwidget.h"
#include "toolbars/toolguidebubble.h"

#include <QSignalSpy>
#include <QTest>

using namespace dravik;
using namespace dravik::ui;

// Lets ToolType travel in a QVariant, as the data columns and the value<ToolType>() calls on
// recorded signal arguments need.
Q_DECLARE_METATYPE(dravik::ToolType)

namespace {

// PanelButton has no meta-object of its own, so findChildren would also match the expand arrow.
QList<PanelButton*> panelButtons(const QWidget& bar)
{
  QList<PanelButton*> buttons;
  // children() lists direct children, and dynamic_cast relies on C++ type information, so it works
  // without a meta-object.
  for (QObject* child : bar.children()) {
    if (auto* button = dynamic_cast<PanelButton*>(child)) buttons.append(button);
  }
  return buttons;
}

// The visible buttons of the strip, left to right.
QList<ToolType> strip(const ToolbarWidget& bar)
{
  // Child order follows creation and stacking, not position, so each tool is paired with its x and
  // sorted on that.
  QList<QPair<int, ToolType>> found;
  for (PanelButton* b : panelButtons(bar)) {
    // The bar itself is not shown in these tests, so isVisible() would be false throughout;
    // isVisibleTo() asks whether the button would appear along with the bar.
    if (b->isVisibleTo(&bar))
      found.append({b->x(), static_cast<ToolType>(b->property("dravikTool").toInt())});
  }
  std::sort(found.begin(), found.end(), [](auto a, auto b) { return a.first < b.first; });
  QList<ToolType> tools;
  for (const auto& f : found) tools.append(f.second);
  return tools;
}

void sendMove(QWidget* w, const QPoint& p)
{
  // Built by hand so that the left button counts as held: a move has no causing button, but its
  // buttons() state must hold LeftButton to count as part of a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton,
                   Qt::LeftButton, {});
  QCoreApplication::sendEvent(w, &move);
}

}  // namespace

class TestToolbarWidget : public QObject {
  Q_OBJECT

 private slots:
  void defaultStrip()
  {
    ToolbarWidget bar;
    bar.adjustSize();
    QCOMPARE(strip(bar), (QList<ToolType>{ToolRect, ToolArrow, ToolPen, ToolMarker, ToolEraser,
                                          ToolMosaic, ToolText, ToolSequence, ToolOcr, ToolRecord,
                                          ToolLongScreenshot, ToolUndo, ToolRedo, ToolCancel,
                                          ToolPin, ToolCloud, ToolSave, ToolCopy}));
    QVERIFY(bar.expandArrowButton()->isVisibleTo(&bar));
    QVERIFY(bar.hasHiddenItems());
    // strip() leaves the expand arrow out, so its place is checked apart: between the last tool,
    // ToolLongScreenshot, and ToolUndo.
    QVERIFY(bar.expandArrowButton()->x() > bar.buttonFor(ToolLongScreenshot)->x());
    QVERIFY(bar.expandArrowButton()->x() < bar.buttonFor(ToolUndo)->x());
  }

  void groupedToolsCheckTheirButton_data()
  {
    QTest::addColumn<ToolType>("tool");
    QTest::addColumn<ToolType>("checked");
    // Circle shares the button of rect, so the bar marks ToolRect although the current tool is
    // ToolCircle.
    QTest::newRow("circle checks rect") << ToolCircle << ToolRect;
    QTest::newRow("line checks arrow") << ToolLine << ToolArrow;
    QTest::newRow("mosaic pen checks mosaic") << ToolMosaicPen << ToolMosaic;
    QTest::newRow("none checks nothing") << ToolNone << ToolNone;
  }
  void groupedToolsCheckTheirButton()
  {
    QFETCH(ToolType, tool);
    QFETCH(ToolType, checked);
    ToolbarWidget bar;
    bar.setCurrentTool(tool);
    // Hidden buttons are visited too, so this also proves that no second button is checked along
    // with the expected one.
    for (PanelButton* b : panelButtons(bar)) {
      const auto t = static_cast<ToolType>(b->property("dravikTool").toInt());
      QCOMPARE(b->isChecked(), t == checked);
    }
  }

  void collapsedCurrentToolExpandsOnce()
  {
    ToolbarWidget bar;
    QSignalSpy layout(&bar, &ToolbarWidget::layoutChanged);
    // Spotlight is not in the default strip, so choosing it has to expand the bar. Choosing it
    // again, or setting the default items afterwards, must not emit another layoutChanged.
    bar.setCurrentTool(ToolSpotlight);
    QVERIFY(bar.isExpanded());
    bar.setCurrentTool(ToolSpotlight);
    QCOMPARE(layout.count(), 1);
    QVERIFY(bar.buttonFor(ToolSpotlight)->isVisibleTo(&bar));
    bar.setItems(toolbar::defaultItems());
    QCOMPARE(layout.count(), 1);
  }

  void clicksReportToolsAndActions()
  {
    ToolbarWidget bar;
    bar.setCurrentTool(ToolCircle);
    QSignalSpy tools(&bar, &ToolbarWidget::toolSelected);
    QSignalSpy actions(&bar, &ToolbarWidget::actionTriggered);
    // ToolRect is checked on behalf of ToolCircle, so clicking it switches the tool off and
    // reports ToolNone.
    bar.buttonFor(ToolRect)->click();
    QCOMPARE(tools.last().first().value<ToolType>(), ToolNone);
    bar.buttonFor(ToolPen)->click();
    QCOMPARE(tools.last().first().value<ToolType>(), ToolPen);
    bar.buttonFor(ToolOcr)->click();
    // OCR is an action: the count stays at the two clicks on rect and pen, and the click arrives
    // through actionTriggered instead.
    QCOMPARE(tools.count(), 2);
    QCOMPARE(actions.last().first().value<ToolType>(), ToolOcr);
    // Clicks merely report. The checked button follows setCurrentTool(), which was last given
    // ToolCircle, so the pen click has not moved the mark.
    QVERIFY(bar.buttonFor(ToolRect)->isChecked());
  }

  void dragThreshold_data()
  {
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<bool>("drags");
    // The distance is the sum of both axes: 3 + 1 = 4 stays a click, 3 + 2 = 5 starts a drag.
    QTest::newRow("four pixels still clicks") << QPoint(3, 1) << false;
    QTest::newRow("five pixels drags") << QPoint(3, 2) << true;
  }
  void dragThreshold()
  {
    QFETCH(QPoint, delta);
    QFETCH(bool, drags);
    QWidget host;
    auto* bar = new ToolbarWidget(&host);
    bar->move(40, 30);
    host.show();
    PanelButton* button = bar->buttonFor(ToolSave);
    QSignalSpy actions(bar, &ToolbarWidget::actionTriggered);
    QSignalSpy drag(bar, &ToolbarWidget::dragRequested);
    const QPoint start(10, 10);
    QTest::mousePress(button, Qt::LeftButton, {}, start);
    sendMove(button, start + delta);
    QTest::mouseRelease(button, Qt::LeftButton, {}, start + delta);
    QCOMPARE(drag.count() > 0, drags);
    // Click and drag exclude each other: once the threshold is passed, the release must not
    // trigger Save.
    QCOMPARE(actions.count(), drags ? 0 : 1);
    // The signal carries the wanted position of the bar in its parent, not the offset: (40, 30) +
    // (3, 2) = (43, 32).
    if (drags) QCOMPARE(drag.last().first().toPoint(), QPoint(40, 30) + delta);
  }

  void sizesFollowLabels()
  {
    ToolbarWidget bar;
    bar.setShowText(false);
    QCOMPARE(bar.buttonFor(ToolPen)->size(), QSize(30, 30));
    QCOMPARE(bar.expandArrowButton()->height(), 30);
    bar.setShowText(true);
    const QSize s = bar.buttonFor(ToolSmartErase)->size();
    QCOMPARE(s.height(), 44);
    // The width depends on the font and the caption, so a range is checked here, while the height
    // is fixed.
    QVERIFY(s.width() >= 40 && s.width() <= 88);
  }

  void undoRedoState()
  {
    ToolbarWidget bar;
    bar.setUndoRedoEnabled(false, true);
    // Switching the labels after setting the state shows that the button update keeps undo
    // disabled and redo enabled.
    bar.setShowText(false);
    QVERIFY(!bar.buttonFor(ToolUndo)->isEnabled());
    QVERIFY(bar.buttonFor(ToolRedo)->isEnabled());
  }

  void guideBubbleGeometry()
  {
    ToolGuideBubble bubble;
    bubble.setText(QStringLiteral("水印 收在这里"));
    QCOMPARE(bubble.height(), 43);
    // The arrow is kept clear of both ends of the bubble: 0 is raised to 16 and, below, 300 is
    // lowered to 244.
    bubble.setArrow(0, false);
    QCOMPARE(bubble.arrowX(), 16);
    bubble.setArrow(300, true);
    QCOMPARE(bubble.arrowX(), 244);
    QCOMPARE(bubble.closeRect().top(), (bubble.bodyHeight() - 20) / 2);
    QSignalSpy dismissed(&bubble, &ToolGuideBubble::dismissed);
    QTest::mouseClick(&bubble, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(dismissed.count(), 0);
    // Three pixels outside the corner of closeRect() still dismisses, so the area that takes the
    // click is larger than the rectangle.
    QTest::mouseClick(&bubble, Qt::LeftButton, {}, bubble.closeRect().topLeft() - QPoint(3, 3));
    QCOMPARE(dismissed.count(), 1);
  }

  void longCaptureBarClampsAndKeys()
  {
    LongCaptureToolbar bar;
    bar.setShowText(false);
    QCOMPARE(bar.buttonFor(LongCaptureToolbar::Edit)->size(), QSize(30, 30));
    QSignalSpy moved(&bar, &LongCaptureToolbar::moved);
    bar.setBounds(QRect(0, 0, 1000, 800));
    // Clamping keeps the whole bar inside the bounds: x becomes 1000 minus the bar's width, while
    // y = 10 already fits.
    bar.moveClamped(QPoint(5000, 10));
    QCOMPARE(bar.pos(), QPoint(1000 - bar.width(), 10));
    // Moving to the place it already has must not emit moved() a second time.
    bar.moveClamped(bar.pos());
    QCOMPARE(moved.count(), 1);
    QSignalSpy actions(&bar, &LongCaptureToolbar::actionTriggered);
    QTest::keyClick(&bar, Qt::Key_Enter);
    QTest::keyClick(&bar, Qt::Key_Escape);
    QTest::keyClick(&bar, Qt::Key_Space);
    // Enter gives Edit and Escape gives Cancel; Space adds nothing, hence two actions for three
    // keys.
    QCOMPARE(actions.count(), 2);
    QCOMPARE(actions.at(0).first().value<LongCaptureToolbar::Action>(), LongCaptureToolbar::Edit);
    QCOMPARE(actions.at(1).first().value<LongCaptureToolbar::Action>(),
             LongCaptureToolbar::Cancel);
  }

  // Titles under the icons, every tool shown, in each language.
  void titlesFitInEveryLanguage_data() { testkit::addLanguageRows(); }
  void titlesFitInEveryLanguage()
  {
    QFETCH(QString, language);
    TranslationManager translation;
    // The language is applied before the bar is built, so the buttons are created with the
    // translated captions.
    translation.apply(language);
    ToolbarWidget bar;
    bar.setShowText(true);
    // Expanding brings the collapsed tools into view, so that their captions are measured as well.
    bar.setExpanded(true);
    bar.adjustSize();
    for (PanelButton* button : panelButtons(bar)) {
      if (!button->isVisibleTo(&bar)) continue;
      QVERIFY2(button->labelFits(), qPrintable(button->objectName() + " " + button->text()));
    }
  }
};

QTEST_MAIN(TestToolbarWidget)
#include "tst_toolbarwidget.moc"

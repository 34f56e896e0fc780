/*
 * Picks tools on an AttributeBar, works the controls each tool brings up, and checks what reaches
 * the AnnotationEditor model and which signals leave the bar. A test sets the model first, builds
 * the bar as a child of a plain window, calls setTool, and only then looks controls up by segment
 * key, object name or C++ type. previewChanged reports an edit under way and attributesChanged a
 * finished one, so the tests count both. A panel width of 0 builds a horizontal bar and 254 a side
 * panel. Only the colour board test shows its window; the others ask isVisibleTo, which works on
 * hidden windows.
 */
#include "annotation/annotationeditor.h"
#include "toolbars/attributebar.h"
#include "toolbars/colorboard.h"
#include "toolbars/colorlibrary.h"
#include "toolbars/thicknesscapsule.h"
#include "toolbars/thicknessslider.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

using namespace dravik;
using namespace dravik::ui;

// Lets ToolType travel in a QVariant, both as a test data column and as a recorded signal
// argument. The macro must stand at global scope, ahead of the first use of the type in a variant.
Q_DECLARE_METATYPE(dravik::ToolType)

namespace {

// Gives the keys in the order findChildren meets the buttons. The callers compare whole lists, so
// a reordered row of segments fails just like a missing one.
QStringList segmentKeys(const QWidget* bar)
{
  QStringList keys;
  for (QAbstractButton* button : bar->findChildren<QAbstractButton*>()) {
    // A button without the property yields an invalid variant and so an empty key, which leaves
    // ordinary buttons such as colour swatches out of the list.
    const QString key = button->property("dravikSegmentKey").toString();
    if (!key.isEmpty() && button->isVisibleTo(bar)) keys.append(key);
  }
  return keys;
}

// Finds a segment only while the current tool shows it, and gives null otherwise. The tests use
// the result directly, so setTool has to come first with a tool that owns the key.
QAbstractButton* segment(const QWidget* bar, const QString& key)
{
  for (QAbstractButton* button : bar->findChildren<QAbstractButton*>()) {
    if (button->property("dravikSegmentKey").toString() == key && button->isVisibleTo(bar))
      return button;
  }
  return nullptr;
}

// Counts the visible children that are a T. The default null name matches children of whatever
// object name, while a given name narrows the search, so T = QWidget with a name counts by name
// alone.
template <typename T>
int visibleCount(const QWidget* bar, const QString& name = QString())
{
  int n = 0;
  // The small bar widgets have no meta-object of their own: match them by their C++ type.
  for (QWidget* child : bar->findChildren<QWidget*>(name)) {
    auto* w = dynamic_cast<T*>(child);
    if (w && w->isVisibleTo(bar)) ++n;
  }
  return n;
}

}  // namespace

class TestAttributeBar : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before each test function and each data row. The colour library is one
  // shared instance, so a palette set by one test would otherwise leak into the next.
  void init() { ColorLibrary::instance()->setColors(ColorLibrary::defaultColors()); }

  // Each row states the full set of controls for one tool. Rect and circle share their segments,
  // as do arrow and line, because each pair is one family the user switches within. The special
  // column holds the object name of a control particular to that tool.
  void controlsPerTool_data()
  {
    QTest::addColumn<ToolType>("tool");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("widthSlider");
    QTest::addColumn<bool>("colorRow");
    QTest::addColumn<QString>("special");

    const QStringList arrows{"arrowStandard", "arrowWedge", "arrowOutline", "arrowLine",
                             "arrowDouble"};
    QTest::newRow("rect") << ToolRect << QStringList{"rect", "circle"} << true << true << "";
    QTest::newRow("circle") << ToolCircle << QStringList{"rect", "circle"} << true << true << "";
    QTest::newRow("arrow") << ToolArrow << arrows << true << true << "";
    QTest::newRow("line") << ToolLine << arrows << true << true << "";
    QTest::newRow("pen") << ToolPen << QStringList{} << true << true << "";
    QTest::newRow("marker") << ToolMarker << QStringList{"freehand", "markerRect"} << true << true
                            << "";
    QTest::newRow("eraser") << ToolEraser << QStringList{} << false << false << "attrHintPill";
    QTest::newRow("sequence") << ToolSequence << QStringList{} << false << true << "seqValue";
    QTest::newRow("mosaic") << ToolMosaic << QStringList{"mosaic", "blur"} << false << false << "";
    QTest::newRow("smart erase") << ToolSmartErase << QStringList{"eraseSubject", "eraseBox"}
                                 << false << false << "";
    QTest::newRow("spotlight") << ToolSpotlight
                               << QStringList{"rect", "circle", "dim1", "dim2", "dim3"} << false
                               << false << "";
    QTest::newRow("watermark") << ToolWatermark << QStringList{} << false << true
                               << "watermarkEdit";
    QTest::newRow("magnifier") << ToolMagnifier << QStringList{"rect", "circle"} << false << true
                               << "attrValuePill";
    QTest::newRow("text") << ToolText
                          << QStringList{"textStd", "textBorder", "textBg", "textRound"} << false
                          << true << "";
  }
  void controlsPerTool()
  {
    QFETCH(ToolType, tool);
    QFETCH(QStringList, keys);
    QFETCH(bool, widthSlider);
    QFETCH(bool, colorRow);
    QFETCH(QString, special);
    // Both layouts must offer the same controls, so every row runs once as a bar and once as a
    // panel.
    for (int panelWidth : {0, 254}) {
      // The model is declared before the window so that it outlives it: locals die in reverse
      // order, and the window takes the bar, which was given a pointer to the model, down with it.
      AnnotationEditor model;
      QWidget window;
      auto* bar = new AttributeBar(&model, &window, panelWidth);
      bar->setTool(tool);
      QVERIFY(bar->isVisibleTo(&window));
      QCOMPARE(segmentKeys(bar), keys);
      // A true row needs exactly one slider, so a second one left visible from elsewhere would
      // fail too.
      QCOMPARE(visibleCount<ThicknessSlider>(bar) == 1, widthSlider);
      // The more-colours control is the rainbow button in a bar and the add chip in a panel.
      QCOMPARE(visibleCount<QWidget>(bar, QStringLiteral("moreColors")) == 1, colorRow);
      if (!special.isEmpty()) QCOMPARE(visibleCount<QWidget>(bar, special), 1);
      if (tool == ToolMagnifier) QCOMPARE(visibleCount<ThicknessCapsule>(bar), 1);
    }
  }

  // These tools have nothing to adjust, so the bar should vanish instead of standing empty.
  void toolsWithoutAttributesHideTheBar_data()
  {
    QTest::addColumn<ToolType>("tool");
    QTest::newRow("none") << ToolNone;
    QTest::newRow("ocr") << ToolOcr;
    QTest::newRow("record") << ToolRecord;
    QTest::newRow("copy") << ToolCopy;
  }
  void toolsWithoutAttributesHideTheBar()
  {
    QFETCH(ToolType, tool);
    AnnotationEditor model;
    QWidget window;
    auto* bar = new AttributeBar(&model, &window, 0);
    // The pen brings the bar up first, so that the hiding checked below comes from the second
    // setTool and not from the state the bar was built in.
    bar->setTool(ToolPen);
    bar->setTool(tool);
    QVERIFY(!bar->isVisibleTo(&window));
  }

  // Walks one bar through five tools, clicking one segment in each. Reusing the bar also covers
  // the rebuild between tools, where a control of the former tool must not be picked up.
  void segmentsWriteTheModel()
  {
    AnnotationEditor model;
    QWidget window;
    auto* bar = new AttributeBar(&model, &window, 0);
    QSignalSpy attributes(bar, &AttributeBar::attributesChanged);

    bar->setTool(ToolArrow);
    segment(bar, QStringLiteral("arrowDouble"))->click();
    QCOMPARE(model.arrowStyle(), ArrowDouble);
    QVERIFY(segment(bar, QStringLiteral("arrowDouble"))->isChecked());

    bar->setTool(ToolMosaic);
    segment(bar, QStringLiteral("blur"))->click();
    QCOMPARE(model.mosaicMode(), MosaicBlur);
    // The strength slider has no name to search for, so it is taken from the sliders visible at
    // this moment, after the switch to blur. Blur is expected to end its range at 20.
    QSlider* strength = nullptr;
    for (QSlider* s : bar->findChildren<QSlider*>()) {
      if (s->isVisibleTo(bar)) strength = s;
    }
    QVERIFY(strength);
    QCOMPARE(strength->maximum(), 20);

    bar->setTool(ToolText);
    segment(bar, QStringLiteral("textRound"))->click();
    QCOMPARE(model.textStyle(), TextRoundBackground);

    bar->setTool(ToolSmartErase);
    segment(bar, QStringLiteral("eraseBox"))->click();
    QVERIFY(model.smartEraseWholeBox());

    bar->setTool(ToolSpotlight);
    segment(bar, QStringLiteral("dim3"))->click();
    QCOMPARE(model.spotlightDim(), 0.8);
    // Five clicks give five signals, which also proves that the setTool calls in between report
    // nothing.
    QCOMPARE(attributes.count(), 5);
  }

  // Choosing a shape is a change of tool, which the bar does not make itself. It only announces
  // the wanted tool and waits for the host to call setTool.
  void shapeChoiceAsksTheHost()
  {
    AnnotationEditor model;
    QWidget window;
    auto* bar = new AttributeBar(&model, &window, 0);
    bar->setTool(ToolRect);
    QSignalSpy variant(bar, &AttributeBar::toolVariantChanged);
    segment(bar, QStringLiteral("circle"))->click();
    QCOMPARE(variant.count(), 1);
    QCOMPARE(variant.first().first().value<ToolType>(), ToolCircle);
    // No host answers here, so the old segment must stay checked even though the click landed on
    // the other one.
    QVERIFY(segment(bar, QStringLiteral("rect"))->isChecked());
  }

  // The model may hold a dim that no button stands for, and one button must still be checked. The
  // rows cover values between two levels, values beyond the outer ones and an exact tie; 0.75, for
  // instance, goes to dim3, whose level is 0.8.
  void spotlightDimSelection_data()
  {
    QTest::addColumn<double>("dim");
    QTest::addColumn<QString>("key");
    QTest::newRow("tie keeps medium") << 0.5 << "dim2";
    QTest::newRow("0.45 is light") << 0.45 << "dim1";
    QTest::newRow("0.75 is deep") << 0.75 << "dim3";
    QTest::newRow("0.3 is light") << 0.3 << "dim1";
    QTest::newRow("0.9 is deep") << 0.9 << "dim3";
  }
  void spotlightDimSelection()
  {
    QFETCH(double, dim);
    QFETCH(QString, key);
    AnnotationEditor model;
    // Set before the bar exists, so the selection has to be read from the model when the tool is
    // chosen, without a click.
    model.setSpotlightDim(dim);
    QWidget window;
    auto* bar = new AttributeBar(&model, &window, 0);
    bar->setTool(ToolSpotlight);
    QVERIFY(segment(bar, key)->isChecked());
  }

  // While the knob is held the model already follows, but only previewChanged fires; letting go
  // sends the single attributesChanged. A host can thus redraw live and still record one change
  // per drag.
  void widthSliderPreviewsThenCommits()
  {
    AnnotationEditor model;
    QWidget window;
    auto* bar = new AttributeBar(&model, &window, 0);
    bar->setTool(ToolPen);
    auto* slider = dynamic_cast<ThicknessSlider*>(bar->findChild<QSlider*>());
    QVERIFY(slider);
    QSignalSpy preview(bar, &AttributeBar::previewChanged);
    QSignalSpy attributes(bar, &AttributeBar::attributesChanged);
    // Marks the slider as held without mouse events, so the value set next counts as part of a
    // drag.
    slider->setSliderDown(true);
    slider->setValue(12);
    QCOMPARE(model.thickness(), 12.0);
    QCOMPARE(preview.count(), 1);
    QCOMPARE(attributes.count(), 0);
    slider->setSliderDown(false);
    QCOMPARE(attributes.count(), 1);
    // The knob is not held now, as with a key press, so there is no release to wait for and the
    // change is committed at once.
    slider->setValue(7);
    QCOMPARE(model.thickness(), 7.0);
    QCOMPARE(attributes.count(), 2);
  }

  // A step is 40 wheel units. 120 units from 49 make three steps to 52, cut to 50; one step down
  // from 1 would reach 0 and is held at 1; 2.5 is rounded to 3 before the step, giving 4 and not
  // 3.5.
  void capsuleStepsClampTheWidth_data()
  {
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("width");
    QTest::newRow("three up from 49 stops at 50") << 49.0 << 120 << 50.0;
    QTest::newRow("down from 1 keeps 1") << 1.0 << -40 << 1.0;
    QTest::newRow("2.5 rounds first") << 2.5 << 40 << 4.0;
  }
  void capsuleStepsClampTheWidth()
  {
    QFETCH(double, start);
    QFETCH(int, delta);
    QFETCH(double, width);
    AnnotationEditor model;
    model.setThickness(start);
    QWidget window;
    auto* bar = new AttributeBar(&model, &window, 0);
    bar->setTool(ToolMagnifier);
    ThicknessCapsule* capsule = nullptr;
    // The capsule has no meta-object, so findChild cannot look for its type and each widget is
    // tried with a cast.
    for (QWidget* child : bar->findChildren<QWidget*>()) {
      if (auto* c = dynamic_cast<ThicknessCapsule*>(child)) capsule = c;
    }
    QVERIFY(capsule);
    QSignalSpy attributes(bar, &AttributeBar::attributesChanged);
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(capsule, &event);
    QCOMPARE(model.thickness(), width);
    // One wheel event is one change, whether it carries three steps or ends on the width it began
    // with.
    QCOMPARE(attributes.count(), 1);
  }

  void widthControlsWorkInBaseUnitsAtAnyScale()
  {
    // A zoomed-out editor stores widths times its scale; the controls show and step the base.
    AnnotationEditor model;
    model.setScale(2.0);
    model.setThickness(4);
    QWidget window;
    auto* bar = new AttributeBar(&model, &window, 0);
    bar->setTool(ToolPen);
    auto* slider = dynamic_cast<ThicknessSlider*>(bar->findChild<QSlider*>());
    QVERIFY(slider);
    QCOMPARE(slider->value(), 4);
    bar->setTool(ToolMagnifier);
    ThicknessCapsule* capsule = nullptr;
    for (QWidget* child : bar->findChildren<QWidget*>()) {
      if (auto* c = dynamic_cast<ThicknessCapsule*>(child)) capsule = c;
    }
    QVERIFY(capsule);
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 40), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(capsule, &event);
    // One wheel step adds a whole base unit, 4 to 5. A step applied to the width multiplied by the
    // scale of 2 would move the base by only half a unit.
    QCOMPARE(model.baseThickness(), 5.0);
  }

  // Colours are written as alpha, red, green, blue. A palette entry replaces the last three and
  // leaves the alpha in front, so 66 stays when red becomes blue.
  void paletteChipKeepsModelOpacity()
  {
    AnnotationEditor model;
    model.setColor(QStringLiteral("#66FF0000"));
    // Two known colours make the chip count checkable, and they are set before the bar is built so
    // that it starts with them.
    ColorLibrary::instance()->setColors({"#FF0000", "#0000FF"});
    QWidget window;
    auto* bar = new AttributeBar(&model, &window, 0);
    bar->setTool(ToolPen);
    QList<QAbstractButton*> chips;
    for (QAbstractButton* b :
         bar->findChildren<QAbstractButton*>(QStringLiteral("swatchButton"))) {
      if (b->isVisibleTo(bar)) chips.append(b);
    }
    QCOMPARE(chips.size(), 2);
    QSignalSpy attributes(bar, &AttributeBar::attributesChanged);
    for (QAbstractButton* chip : chips) {
      // All chips share one object name, so the tooltip, which holds the hex text, tells them
      // apart.
      if (chip->toolTip() == QStringLiteral("#0000FF")) {
        chip->click();
        break;
      }
    }
    QCOMPARE(model.color(), QStringLiteral("#660000FF"));
    QCOMPARE(attributes.count(), 1);
  }

  // Follows a colour from the board, opened by the bar's own button, into the model. The board is
  // asked for only after the click that opens it.
  void colorBoardReachesModel()
  {
    AnnotationEditor model;
    model.setColor(QStringLiteral("#F93442"));
    QWidget window;
    window.resize(800, 600);
    auto* bar = new AttributeBar(&model, &window, 0);
    bar->setTool(ToolPen);
    // isVisible is true only when every parent is shown as well, so this test needs a window that
    // is really on screen.
    window.show();
    auto* more = bar->findChild<QAbstractButton*>(QStringLiteral("moreColors"));
    QVERIFY(more);
    more->click();
    ColorBoard* board = bar->colorBoard();
    QVERIFY(board && board->isVisible());
    QSignalSpy preview(bar, &AttributeBar::previewChanged);
    QSignalSpy attributes(bar, &AttributeBar::attributesChanged);
    // A picked colour is final at once, so it gives one preview and one commit together. The red
    // of 0 and green of 10 also check that hex pairs keep their leading zeros.
    board->applyPickedColor(QColor(0, 10, 255));
    QCOMPARE(model.color(), QStringLiteral("#000AFF"));
    QCOMPARE(preview.count(), 1);
    QCOMPARE(attributes.count(), 1);
    // The board must not stay open over a tool it was not opened for.
    bar->setTool(ToolText);
    QVERIFY(!board->isVisible());
  }

  // Backspace treats a placeholder as one character. In ab{{HH}}cd the token fills positions 2 to
  // 8, so a cursor at 8 or at 5 removes it whole and lands on 2, while a cursor at 9 deletes only
  // the c.
  void watermarkBackspace_data()
  {
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursorAfter");
    QTest::newRow("right after the token removes it") << 8 << "abcd" << 2;
    QTest::newRow("inside the token removes it") << 5 << "abcd" << 2;
    QTest::newRow("after a plain letter deletes the letter") << 9 << "ab{{HH}}d" << 8;
    // Backspace works backwards: a token after the cursor stays.
    QTest::newRow("right before the token deletes the letter before") << 2 << "a{{HH}}cd" << 1;
    QTest::newRow("at the start does nothing") << 0 << "ab{{HH}}cd" << 0;
    // Braces the user typed are text: only a whole token goes in one press.
    QTest::newRow("typed braces before a token are not a token") << 3 << "x{y {{HH}}" << 2;
  }
  void watermarkBackspace()
  {
    QFETCH(int, cursor);
    QFETCH(QString, text);
    QFETCH(int, cursorAfter);
    // The starting text hangs on the row name: a row whose name begins with "typed" gets the text
    // with loose braces. Renaming that row, or adding another with the same beginning, changes
    // what is tested.
    const QString start = QString::fromLatin1(QTest::currentDataTag()).startsWith("typed")
                              ? QStringLiteral("x{{y {{HH}}")
                              : QStringLiteral("ab{{HH}}cd");
    AnnotationEditor model;
    model.setWatermarkText(start, false);
    QWidget window;
    auto* bar = new AttributeBar(&model, &window, 0);
    bar->setTool(ToolWatermark);
    auto* edit = bar->findChild<QLineEdit*>(QStringLiteral("watermarkEdit"));
    QVERIFY(edit);
    // The cursor positions in the rows count from this exact text, so it is checked before the key
    // is sent.
    QCOMPARE(edit->text(), start);
    edit->setCursorPosition(cursor);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->cursorPosition(), cursorAfter);
  }

  // Typing updates the model with each key and sends a preview each time, two for two letters, but
  // does not count as a finished change.
  void watermarkTypingReachesModel()
  {
    AnnotationEditor model;
    QWidget window;
    auto* bar = new AttributeBar(&model, &window, 254);
    bar->setTool(ToolWatermark);
    auto* edit = bar->findChild<QLineEdit*>(QStringLiteral("watermarkEdit"));
    QSignalSpy preview(bar, &AttributeBar::previewChanged);
    QSignalSpy attributes(bar, &AttributeBar::attributesChanged);
    QTest::keyClicks(edit, QStringLiteral("hi"));
    QCOMPARE(model.watermarkText(), QStringLiteral("hi"));
    QCOMPARE(preview.count(), 2);
    QCOMPARE(attributes.count(), 0);
  }

  // The bar fits itself to its host. When the line is too long, the sliders move to a second row
  // below the text field.
  void watermarkBarWrapsOnANarrowHost_data()
  {
    QTest::addColumn<int>("hostWidth");
    QTest::addColumn<bool>("twoRows");
    QTest::newRow("wide host: one line") << 1600 << false;
    QTest::newRow("narrow host: sliders on a second line") << 1000 << true;
  }
  void watermarkBarWrapsOnANarrowHost()
  {
    QFETCH(int, hostWidth);
    QFETCH(bool, twoRows);
    AnnotationEditor model;
    QWidget window;
    // The host gets its width before the bar is built and laid out, because the bar takes the room
    // it may use from its parent.
    window.resize(hostWidth, 600);
    auto* bar = new AttributeBar(&model, &window, 0);
    bar->setTool(ToolWatermark);
    auto* edit = bar->findChild<QLineEdit*>(QStringLiteral("watermarkEdit"));
    const QList<QSlider*> sliders = bar->findChildren<QSlider*>();
    QVERIFY(edit);
    QCOMPARE(sliders.size(), 2);
    // Middles are compared instead of tops, since a field and a slider on the same row may differ
    // in height. The ten pixels below allow for small differences in alignment.
    const int editY = edit->mapTo(bar, QPoint(0, edit->height() / 2)).y();
    const int sliderY = sliders.front()->mapTo(bar, QPoint(0, sliders.front()->height() / 2)).y();
    QCOMPARE(sliderY > editY + 10, twoRows);
    // Whichever way it is laid out, the bar must leave at least 8 pixels of the host free.
    QVERIFY(bar->width() <= hostWidth - 8);
  }

  // The mode is fixed at construction: a panel takes a new width but ignores 0, and a bar ignores
  // the call and goes on reporting 0.
  void panelWidthRules()
  {
    AnnotationEditor model;
    QWidget window;
    auto* panel = new AttributeBar(&model, &window, 254);
    panel->setPanelWidth(0);
    QCOMPARE(panel->width(), 254);
    panel->setPanelWidth(300);
    QCOMPARE(panel->width(), 300);
    auto* bar = new AttributeBar(&model, &window, 0);
    bar->setPanelWidth(300);
    QVERIFY(!bar->isPanelMode());
    QCOMPARE(bar->panelWidth(), 0);
  }
};

// Supplies main with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestAttributeBar)
#include "tst_attributebar.moc"

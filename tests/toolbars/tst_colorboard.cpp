/*
 * Exercises the colour board as text, pickers, palette chips and dialogs reach it. Whatever the
 * way in, the board holds hue, saturation, value and alpha, and the tests read the result back
 * through currentHex, the alpha label and the hex field. colorChanged follows an edit as it
 * happens and colorCommitted marks its end, while setColor called from code sends neither. Spies
 * are therefore created after the starting colour is set, and the shared colour library is
 * restored before each test.
 */
#include "toolbars/coloralphabar.h"
#include "toolbars/colorboard.h"
#include "toolbars/colorboardhost.h"
#include "toolbars/colorchiprow.h"
#include "toolbars/colorhuebar.h"
#include "toolbars/colorlibrary.h"
#include "toolbars/colorpreview.h"
#include "toolbars/colorsvarea.h"
#include "toolbars/eyedropperbutton.h"
#include "ui/dialogs/pickcolor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace dravik::ui;

class TestColorBoard : public QObject {
  Q_OBJECT

 private slots:
  void init() { ColorLibrary::instance()->setColors(ColorLibrary::defaultColors()); }

  // The hex carries an alpha pair in front only when the colour is not opaque. Plain text keeps
  // the current alpha unless it is the initial colour, which starts at full alpha; a readable
  // alpha pair wins over both. For example, 0.5 * 255 = 127.5 rounds to 128, written 80.
  void textToColour_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asInitial");
    QTest::addColumn<double>("startAlpha");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("label");
    QTest::newRow("opaque red") << "#F93442" << true << 1.0 << "#F93442"
                                << "100%";
    QTest::newRow("alpha prefix") << "#80FF0000" << true << 1.0 << "#80FF0000"
                                  << "50%";
    QTest::newRow("lower case and blanks") << "  #ff8c00 " << true << 1.0 << "#FF8C00"
                                           << "100%";
    QTest::newRow("svg name") << "blue" << true << 1.0 << "#0000FF"
                              << "100%";
    QTest::newRow("not a colour falls back") << "nonsense" << true << 1.0 << "#F93442"
                                             << "100%";
    QTest::newRow("keeps alpha when not initial") << "#00FF00" << false << 0.5 << "#8000FF00"
                                                  << "50%";
    QTest::newRow("initial resets alpha") << "#00FF00" << true << 0.5 << "#00FF00"
                                          << "100%";
    QTest::newRow("alpha prefix beats kept alpha") << "#40112233" << false << 0.5 << "#40112233"
                                                   << "25%";
    // Only the alpha pair is unreadable here, so the six colour digits still count and the alpha
    // stays at 0.5.
    QTest::newRow("unreadable alpha digits keep alpha")
        << "#ZZ112233" << false << 0.5 << "#80112233"
        << "50%";
    // 01 would be 1 / 255, under half a percent. It is raised to 0.05, and 0.05 * 255 = 12.75
    // rounds to 13, written 0D.
    QTest::newRow("tiny alpha held at five percent") << "#01FFFFFF" << true << 1.0 << "#0DFFFFFF"
                                                     << "5%";
  }
  void textToColour()
  {
    QFETCH(QString, text);
    QFETCH(bool, asInitial);
    QFETCH(double, startAlpha);
    QFETCH(QString, hex);
    QFETCH(QString, label);
    ColorBoard board;
    // Gives the board a known colour before the alpha is set, because an initial colour resets the
    // alpha and would undo it in the other order.
    board.setColor(QStringLiteral("#123456"), true);
    board.setAlpha(startAlpha);
    QSignalSpy changed(&board, &ColorBoard::colorChanged);
    QSignalSpy committed(&board, &ColorBoard::colorCommitted);
    board.setColor(text, asInitial);
    QCOMPARE(board.currentHex(), hex);
    QCOMPARE(board.alphaLabel()->text(), label);
    // The field shows the six colour digits alone; the alpha appears only in its label.
    QCOMPARE(board.hexEdit()->text(), hex.right(6));
    // Setting a colour from code must stay silent, or a host that answers colorChanged with
    // setColor would go round in circles.
    QCOMPARE(changed.count() + committed.count(), 0);
  }

  void alphaRounding_data()
  {
    QTest::addColumn<double>("alpha");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("label");
    // 0.996 * 255 rounds to 254, which would be written FE, yet the label reads 100%. Counting it
    // as opaque keeps the hex and the label in agreement.
    QTest::newRow("0.996 counts as opaque") << 0.996 << "#336699"
                                            << "100%";
    // 0.994 * 255 = 253.47 gives 253, written FD, and the label rounds to 99%.
    QTest::newRow("0.994 keeps alpha digits") << 0.994 << "#FD336699"
                                              << "99%";
    QTest::newRow("minimum") << 0.05 << "#0D336699"
                             << "5%";
  }
  void alphaRounding()
  {
    QFETCH(double, alpha);
    QFETCH(QString, hex);
    QFETCH(QString, label);
    ColorBoard board;
    board.setColor(QStringLiteral("#336699"), true);
    board.setAlpha(alpha);
    board.controlChanged(false);
    QCOMPARE(board.currentHex(), hex);
    QCOMPARE(board.alphaLabel()->text(), label);
  }

  // The before half of the preview is the colour the board was opened with. Later colours move
  // only the after half, so the user can go on comparing.
  void beforeColourFollowsInitialOnly()
  {
    ColorBoard board;
    board.setColor(QStringLiteral("#80FF0000"), true);
    QCOMPARE(board.preview()->before(), QColor(255, 0, 0, 128));
    board.setColor(QStringLiteral("#00FF00"), false);
    QCOMPARE(board.preview()->before(), QColor(255, 0, 0, 128));
    QCOMPARE(board.preview()->after().rgb(), QColor(0, 255, 0).rgb());
  }

  // A grey has no hue of its own. The board keeps the last one, so that raising the saturation
  // again returns to green and does not jump to red.
  void greyKeepsHue()
  {
    ColorBoard board;
    board.setColor(QStringLiteral("#00FF00"), true);
    const double green = board.hue();
    board.setColor(QStringLiteral("#808080"), false);
    QCOMPARE(board.hue(), green);
    QCOMPARE(board.saturation(), 0.0);
  }

  // Positions outside a picker count as its nearest edge. The board starts at cyan, and in the
  // square x sets the saturation and y lowers the value, so the top left is white and the bottom
  // black. The alpha bar begins at 0.05, not at zero.
  void pickersMapPositions_data()
  {
    QTest::addColumn<int>("picker");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("hex");
    // hue 0.5 is cyan at full saturation and value
    QTest::newRow("square top-left is white") << 0 << 0.0 << 0.0 << "#FFFFFF";
    QTest::newRow("square past bottom-left is black") << 0 << -20.0 << 500.0 << "#000000";
    QTest::newRow("square top-right is the pure hue") << 0 << 240.0 << 0.0 << "#00FFFF";
    QTest::newRow("hue bar left end is red") << 1 << 4.0 << 0.0 << "#FF0000";
    QTest::newRow("hue bar right end stays below red again") << 1 << 500.0 << 0.0 << "#FF0000";
    QTest::newRow("alpha bar left end is five percent") << 2 << 0.0 << 0.0 << "#0D00FFFF";
    QTest::newRow("alpha bar right end is opaque") << 2 << 196.0 << 0.0 << "#00FFFF";
  }
  void pickersMapPositions()
  {
    QFETCH(int, picker);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, hex);
    ColorBoard board;
    board.setColor(QStringLiteral("#00FFFF"), true);
    if (picker == 0)
      board.svArea()->setFromPos(QPointF(x, y), true);
    else if (picker == 1)
      board.hueBar()->setFromX(x, true);
    else
      board.alphaBar()->setFromX(x, true);
    QCOMPARE(board.currentHex(), hex);
    // A hue of 1.0 would be the same red as 0, so the right end of the bar has to stop just short
    // of it.
    QVERIFY(board.hue() < 1.0);
  }

  // Press, move and release each report the colour under the pointer, which makes three changes;
  // only the release commits.
  void dragEmitsLiveThenOneCommit()
  {
    ColorBoard board;
    board.setColor(QStringLiteral("#F93442"), true);
    QSignalSpy changed(&board, &ColorBoard::colorChanged);
    QSignalSpy committed(&board, &ColorBoard::colorCommitted);
    QWidget* area = board.svArea();
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(10, 10));
    // The move is built by hand so that it carries the held left button, which is what makes it a
    // drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 40), area->mapToGlobal(QPointF(60, 40)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(120, 66));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(committed.count(), 1);
    QCOMPARE(committed.first().first().toString(), board.currentHex());
  }

  // The colour changes only once six digits are there: five report nothing, and the sixth reports
  // once, with the alpha of 0.5 kept as 80. The field then shows the digits in upper case.
  void typingHex()
  {
    ColorBoard board;
    board.setColor(QStringLiteral("#000000"), true);
    board.setAlpha(0.5);
    QSignalSpy changed(&board, &ColorBoard::colorChanged);
    QSignalSpy committed(&board, &ColorBoard::colorCommitted);
    board.hexEdit()->clear();
    QTest::keyClicks(board.hexEdit(), QStringLiteral("f9344"));
    QCOMPARE(changed.count(), 0);
    QTest::keyClick(board.hexEdit(), Qt::Key_2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), QStringLiteral("#80F93442"));
    QCOMPARE(board.hexEdit()->text(), QStringLiteral("F93442"));

    board.hexEdit()->selectAll();
    QTest::keyClicks(board.hexEdit(), QStringLiteral("abc"));
    // Sent by hand in place of Enter or a loss of focus. The three digits are no whole colour, so
    // the field goes back to the last valid one and that one is committed. It is the only commit
    // in this test, so the sixth digit did not commit by itself.
    emit board.hexEdit()->editingFinished();
    QCOMPARE(board.hexEdit()->text(), QStringLiteral("F93442"));
    QCOMPARE(committed.count(), 1);
    QCOMPARE(committed.last().first().toString(), QStringLiteral("#80F93442"));
  }

  // Escape must work both from the hex field and from the board, and a press in the field must ask
  // for closing once, not a second time through its parent.
  void escapeRequestsClose()
  {
    ColorBoard board;
    QSignalSpy close(&board, &ColorBoard::closeRequested);
    QTest::keyClick(board.hexEdit(), Qt::Key_Escape);
    QTest::keyClick(&board, Qt::Key_Escape);
    QCOMPARE(close.count(), 2);
  }

  // Chips and the eyedropper supply a colour but no opacity. The picked colour's own alpha of 40
  // is dropped and 80 stays, and each pick gives one change and one commit.
  void chipAndEyedropperKeepOpacity()
  {
    ColorBoard board;
    board.setColor(QStringLiteral("#80FF0000"), true);
    QSignalSpy changed(&board, &ColorBoard::colorChanged);
    QSignalSpy committed(&board, &ColorBoard::colorCommitted);
    board.chipRow()->onPicked(QStringLiteral("#3366CC"));
    QCOMPARE(board.currentHex(), QStringLiteral("#803366CC"));
    board.applyPickedColor(QColor(0, 10, 255, 40));
    QCOMPARE(board.currentHex(), QStringLiteral("#80000AFF"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(committed.count(), 2);
    QCOMPARE(board.preview()->before(), QColor(255, 0, 0, 128));
  }

  // The board is built first, so the hint and the reset button have to follow changes made to the
  // library afterwards. With the default palette there is nothing to reset.
  void paletteStateFollowsLibrary()
  {
    ColorBoard board;
    board.setColor(QStringLiteral("#F93442"), true);
    QVERIFY(!board.emptyHint()->isVisibleTo(&board));
    QVERIFY(!board.resetButton()->isEnabled());
    ColorLibrary::instance()->setColors({});
    // Adding and then removing the same colour empties the palette by single edits as well as by
    // setColors.
    ColorLibrary::instance()->add(QStringLiteral("#123456"));
    ColorLibrary::instance()->remove(QStringLiteral("#123456"));
    QVERIFY(board.emptyHint()->isVisibleTo(&board));
    QVERIFY(board.resetButton()->isEnabled());
  }

  // Once installInDialogs has run, pickColor puts a ColorBoard under the given window. The
  // eyedropper button stays hidden there, and the alpha of the starting colour comes through.
  void kitColourDialogShowsTheBoard()
  {
    ColorBoardHost::installInDialogs();
    QWidget window;
    window.resize(800, 700);
    window.show();
    dravik::ui::dialogs::pickColor(&window, lightTheme(), QStringLiteral("#80FF8C00"),
                                   [](const QString&) {});
    auto* board = window.findChild<ColorBoard*>();
    QVERIFY(board);
    QVERIFY(board->isVisible());
    QVERIFY(!board->eyedropperButton()->isVisibleTo(board));
    QCOMPARE(board->currentHex(), QStringLiteral("#80FF8C00"));
  }

  // The board goes 8 pixels below the anchor if it fits and 8 pixels above it if not, and keeps 8
  // pixels from the left edge.
  void placeNearStaysInsideParent()
  {
    QWidget host;
    host.resize(600, 500);
    auto* board = new ColorBoard(&host);
    board->setColor(QStringLiteral("#F93442"), true);
    board->placeNear(QRect(0, 40, 30, 20));
    QCOMPARE(board->x(), 8);
    // QRect::bottom is top + height - 1, hence the -1: the anchor ends at 59 and the board starts
    // at 67.
    QCOMPARE(board->y(), 40 + 20 - 1 + 8);
    // Below this anchor the board would start at 497 in a host 500 high, so it flips to the other
    // side.
    board->placeNear(QRect(300, 470, 30, 20));
    QCOMPARE(board->y(), 470 - board->height() - 8);

    // Without a parent there is no area to stay inside, and the board does not move.
    ColorBoard orphan;
    const QPoint before = orphan.pos();
    orphan.placeNear(QRect(0, 0, 10, 10));
    QCOMPARE(orphan.pos(), before);
  }
};

QTEST_MAIN(TestColorBoard)
#include "tst_colorboard.moc"

/*
 * Exercises a single DialogCard without a host window: how keys, clicks and destruction turn into
 * its one finished() result, and how its head, buttons and content follow the setters. A button is
 * given as caption, result number, role and default flag, and the result number is what finished()
 * carries. Events go straight to the card, and child widgets are looked up by object name, so
 * those names are part of what these tests rely on.
 */
#include "ui/dialogs/dialogcard.h"

#include "testkit/testkit.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace dravik::ui;
using namespace dravik::ui::dialogs;

using Buttons = QList<DialogCard::Button>;
Q_DECLARE_METATYPE(Buttons)

class TstDialogCard : public QObject {
  Q_OBJECT

 private slots:
  void keysFinishByRole_data()
  {
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");  // -1: the card stays open
    const Buttons cancelOk = {{"取消", 2, DialogCard::Cancel, false},
                              {"确定", 1, DialogCard::Accept, true}};
    // Neither button is the default or has the cancel role, which leaves both Return and Escape
    // without a target.
    const Buttons twoAccept = {{"一", 5, DialogCard::Accept, false},
                               {"二", 6, DialogCard::Accept, false}};
    const Buttons single = {{"好", 1, DialogCard::Accept, true}};
    // The default flag decides for Return, not the role or the position: Cancel is marked here, so
    // the answer is 2 and not the destructive 1.
    const Buttons destructiveDefault = {{"取消", 2, DialogCard::Cancel, true},
                                        {"删除", 1, DialogCard::Destructive, false}};
    QTest::newRow("escape picks the cancel button") << cancelOk << int(Qt::Key_Escape) << 2;
    QTest::newRow("return picks the default button") << cancelOk << int(Qt::Key_Return) << 1;
    QTest::newRow("enter picks the default button") << cancelOk << int(Qt::Key_Enter) << 1;
    // With a single button there is nothing to choose between, so Escape answers with it even
    // though its role is Accept.
    QTest::newRow("escape on a single accept button") << single << int(Qt::Key_Escape) << 1;
    QTest::newRow("escape without a cancel role does nothing")
        << twoAccept << int(Qt::Key_Escape) << -1;
    QTest::newRow("return without a default does nothing")
        << twoAccept << int(Qt::Key_Return) << -1;
    QTest::newRow("return with cancel as default answers cancel")
        << destructiveDefault << int(Qt::Key_Return) << 2;
    QTest::newRow("other keys are swallowed") << cancelOk << int(Qt::Key_A) << -1;
    QTest::newRow("no buttons: escape does nothing") << Buttons() << int(Qt::Key_Escape) << -1;
  }
  void keysFinishByRole()
  {
    QFETCH(Buttons, buttons);
    QFETCH(int, key);
    QFETCH(int, expected);
    DialogCard card(lightTheme());
    card.setButtons(buttons);
    QSignalSpy spy(&card, &DialogCard::finished);
    // Sent as an event object of our own, so that its accepted state can be read afterwards.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&card, &press);
    // An ignored key would travel on to the parent widget, so the card has to accept even the keys
    // that answer nothing.
    QVERIFY(press.isAccepted());
    if (expected < 0) {
      QCOMPARE(spy.count(), 0);
    } else {
      QCOMPARE(spy.count(), 1);
      QCOMPARE(spy.at(0).at(0).toInt(), expected);
    }
  }

  void finishesOnlyOnce()
  {
    DialogCard card(lightTheme());
    card.setButtons(
        {{"取消", 2, DialogCard::Cancel, false}, {"确定", 1, DialogCard::Accept, true}});
    QSignalSpy spy(&card, &DialogCard::finished);
    // The first answer wins: neither the Escape nor the direct finish(7) that follow may emit a
    // second result or change the 1.
    QVERIFY(card.clickButton(1));
    QTest::keyClick(&card, Qt::Key_Escape);
    card.finish(7);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QVERIFY(!card.clickButton(42));
  }

  void destroyedUnansweredAnswersCancel_data()
  {
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<int>("expected");
    // The cancel button's own number, 4, is used although the other button is the default. Without
    // a cancel button the card falls back to 2.
    QTest::newRow("first cancel button's result")
        << Buttons{{"x", 9, DialogCard::Accept, true}, {"y", 4, DialogCard::Cancel, false}} << 4;
    QTest::newRow("no cancel button answers 2")
        << Buttons{{"x", 1, DialogCard::Accept, true}} << 2;
  }
  void destroyedUnansweredAnswersCancel()
  {
    QFETCH(Buttons, buttons);
    QFETCH(int, expected);
    auto* card = new DialogCard(lightTheme());
    card->setButtons(buttons);
    int answer = -1;
    int calls = 0;
    // The connection ends when the QObject base is destroyed, so the card has to emit from its own
    // destructor, before that point. The call is direct, which is why the counters can be read
    // right after the delete.
    connect(card, &DialogCard::finished, card, [&](int r) {
      answer = r;
      ++calls;
    });
    delete card;
    QCOMPARE(calls, 1);
    QCOMPARE(answer, expected);
  }

  void headShowsOnlyWithContent()
  {
    DialogCard card(lightTheme());
    card.resize(400, 200);
    // isVisible() also depends on the ancestors, so the card must be on screen before the head's
    // visibility means anything.
    card.show();
    QWidget* head = card.findChild<QWidget*>("dlgHead");
    QVERIFY(head && !head->isVisible());
    card.setText("正文");
    QVERIFY(head->isVisible());
    // The head appears for text alone, but the title label inside it stays hidden as long as no
    // title is set.
    QVERIFY(!card.findChild<QLabel*>("dlgTitle")->isVisible());
    card.setText("");
    QVERIFY(!head->isVisible());
    card.setIcon(Icon::Warning);
    QVERIFY(head->isVisible());
    QVERIFY(card.findChild<QLabel*>("dlgIcon")->isVisible());
    card.setIcon(Icon::None);
    QVERIFY(!head->isVisible());
  }

  void buttonSizeHints_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("atLeast72");
    // True expects a width of exactly 72, the least a short caption gets; false expects the
    // caption to push it beyond that.
    QTest::newRow("one character is 72 wide") << "好" << true;
    QTest::newRow("long caption grows") << "这是一个很长很长的按钮标题" << false;
  }
  void buttonSizeHints()
  {
    QFETCH(QString, text);
    QFETCH(bool, atLeast72);
    DialogCard card(lightTheme());
    card.setButtons({{text, 1, DialogCard::Accept, true}});
    auto* button = card.findChild<QToolButton*>();
    QVERIFY(button);
    QCOMPARE(button->sizeHint().height(), 32);
    if (atLeast72)
      QCOMPARE(button->sizeHint().width(), 72);
    else
      QVERIFY(button->sizeHint().width() > 72);
  }

  void contentIsReplacedAndRemoved()
  {
    DialogCard card(lightTheme());
    // The QPointer turns null once the label is deleted, which is how the test sees that the card
    // has let go of replaced content.
    QPointer<QWidget> first = new QLabel("a");
    card.setContent(first);
    QCOMPARE(first->parentWidget(), &card);
    card.setContent(new QLabel("b"));
    // No event loop runs here, so deletions requested through deleteLater() have to be flushed by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    card.setContent(nullptr);
    QVERIFY(card.content() == nullptr);
  }

  void longTextGrowsTheCard()
  {
    DialogCard card(lightTheme());
    card.setButtons({{"好", 1, DialogCard::Accept, true}});
    card.setText("短");
    card.show();
    const int shortHeight = card.height();
    card.setText(QString("很长的正文会自动换行。").repeated(20));
    // Layout changes reach the card through posted events; without delivering them the old height
    // would be measured.
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    // The width stays at 400, so the longer text has to wrap and the card can grow in height
    // alone.
    QCOMPARE(card.width(), 400);
    QVERIFY(card.height() > shortHeight + 40);
  }
};

QTEST_MAIN(TstDialogCard)
#include "tst_dialogcard.moc"

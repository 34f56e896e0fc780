/*
 * Checks how dialog cards are hosted, as a sheet over a usable parent window or as a floating
 * window without one, and how file dialogs are opened, themed and answered. A typical test opens a
 * card with a function such as message(), confirm() or askText(), fetches it with activeCard(),
 * finishes it and then waits for the callback, because answers arrive on a later turn of the event
 * loop. Open cards and the file dialog hook are shared by the whole process, so cleanup() clears
 * them after each test and demands that no card is left.
 */
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/dialogsheet.h"
#include "ui/dialogs/filedialogtheme.h"
#include "ui/dialogs/floatingdialog.h"
#include "ui/dialogs/pickcolor.h"

#include "platform/iwindowcontroller.h"
#include "testkit/fakecompositorwatch.h"
#include "testkit/testkit.h"
#include "ui/kit/painthelpers.h"
#include "ui/kit/windowbuttons.h"
#include "ui/kit/windowchrome.h"
#include "ui/kit/windowcontrolbutton.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest>

using namespace dravik::ui;
using namespace dravik::ui::dialogs;

namespace {

// A plain window that is already shown, which makes it a usable parent: cards opened on it become
// sheets and do not float.
struct Window {
  QWidget widget;
  explicit Window(const QSize& size = QSize(800, 600))
  {
    widget.resize(size);
    widget.show();
  }
};

// Takes the key as an int because the data tables store keys in int columns.
void press(QWidget* target, int key)
{
  QTest::keyClick(target, Qt::Key(key));
}

// A dialog whose preferred width is fixed.
class FakeWindowController : public dravik::platform::IWindowController {
 public:
  void prepareWindow(QWindow*, int) override {}
  void activateWindow(QWindow* window) override { activated.append(window); }
  // Windows in the order they were activated; the test compares these pointers and does not
  // dereference them.
  QList<QWindow*> activated;
};

// Stands in for the tool bars' colour board.
class FakeBoard : public QWidget {
  Q_OBJECT

 public:
  QString color;

 signals:
  void closeRequested();
};

class SizedDialog : public QDialog {
 public:
  // The width given here reaches the card through sizeHint(), and the window title becomes the
  // card's title; presentDialogWidth() checks both.
  explicit SizedDialog(int width) : m_width(width) { setWindowTitle("包装对话框"); }
  QSize sizeHint() const override { return {m_width, 120}; }

 private:
  int m_width;
};

// Like Qt's file dialog, its done() goes on with its own members after QDialog::done() has
// emitted finished().
class FieldDialog : public QDialog {
 public:
  FieldDialog()
  {
    auto* layout = new QVBoxLayout(this);
    auto* field = new QLineEdit(this);
    field->setObjectName("nameField");
    layout->addWidget(field);
    // Return in the field runs accept(), and through it done(), from inside the field's own key
    // handling, so field and dialog are both still on the call stack while the dialog finishes.
    connect(field, &QLineEdit::returnPressed, this, &QDialog::accept);
  }
  void done(int result) override
  {
    // finished() is emitted in here and the member below is written afterwards. An answer that
    // deleted the window synchronously would turn that write into a use after free, which is what
    // answerMayEndTheCardsWindow() provokes.
    QDialog::done(result);
    m_lastResult = result;
  }

 private:
  int m_lastResult = -1;
};

}  // namespace

class TstDialogHosts : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this after each test function and each data row, so a card left open fails the
  // row that left it.
  void cleanup()
  {
    closeFloating();
    // Closed cards may be deleted through deleteLater(), so pending deletions are carried out
    // before counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openCardCount(), 0);
    // An empty hook restores the normal path, where Qt's own dialog opens.
    setFileDialogHook({});
  }

  void messageWithoutUsableWindowFloats_data()
  {
    QTest::addColumn<int>("parentKind");  // 0 none, 1 minimised, 2 hidden
    QTest::newRow("no parent") << 0;
    QTest::newRow("minimised parent") << 1;
    QTest::newRow("hidden parent") << 2;
  }
  void messageWithoutUsableWindowFloats()
  {
    QFETCH(int, parentKind);
    // Stays hidden unless the row asks for the minimised state, which covers kind 2 without
    // further code.
    QWidget parent;
    parent.resize(400, 300);
    if (parentKind == 1) parent.showMinimized();
    int closed = 0;
    message(parentKind ? &parent : nullptr, lightTheme(), Icon::Info, "标题", "内容",
            [&] { ++closed; });
    // A sheet on a minimised or hidden window could not be seen or answered, so the message has to
    // float although it was given a parent.
    QCOMPARE(FloatingDialog::liveCount(), 1);
    QCOMPARE(DialogSheet::liveCount(), 0);
    DialogCard* card = activeCard();
    QVERIFY(card);
    QCOMPARE(card->title(), QStringLiteral("标题"));
    press(card, Qt::Key_Escape);
    // The callback comes from the event loop, so the macro keeps processing events until the count
    // is reached.
    QTRY_COMPARE(closed, 1);
  }

  void confirmAnswers_data()
  {
    QTest::addColumn<bool>("destructive");
    QTest::addColumn<bool>("confirmIsDefault");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("answer");
    QTest::newRow("enter confirms by default") << false << true << int(Qt::Key_Return) << true;
    QTest::newRow("escape cancels") << false << true << int(Qt::Key_Escape) << false;
    // With confirmIsDefault off, Return lands on the cancel button, so a hasty Enter does not
    // confirm a destructive question.
    QTest::newRow("destructive, cancel default: enter answers false")
        << true << false << int(Qt::Key_Return) << false;
  }
  void confirmAnswers()
  {
    QFETCH(bool, destructive);
    QFETCH(bool, confirmIsDefault);
    QFETCH(int, key);
    QFETCH(bool, answer);
    Window w;
    ConfirmOptions options;
    options.destructive = destructive;
    options.confirmIsDefault = confirmIsDefault;
    QList<bool> answers;
    confirm(&w.widget, lightTheme(), Icon::Question, "删除？", "无法撤销", options,
            [&](bool ok) { answers.append(ok); });
    DialogCard* card = activeCard(&w.widget);
    QVERIFY(card);
    QCOMPARE(card->buttons().size(), 2);
    // Cancel comes first and carries 2, which is also the number a card without a cancel button
    // falls back to when destroyed unanswered. The confirm button follows at index 1, and its role
    // depends on options.destructive.
    QCOMPARE(card->buttons().at(0).result, 2);
    QCOMPARE(card->buttons().at(1).role,
             destructive ? int(DialogCard::Destructive) : int(DialogCard::Accept));
    press(card, key);
    QTRY_COMPARE(answers, QList<bool>{answer});
  }

  void confirmCaptions()
  {
    Window w;
    // Default options give the stock captions, and the empty callback shows that a caller need not
    // listen for the answer.
    confirm(&w.widget, lightTheme(), Icon::None, "t", "", {}, {});
    QCOMPARE(activeCard(&w.widget)->buttons().at(1).text, QStringLiteral("确定"));
    QCOMPARE(activeCard(&w.widget)->buttons().at(0).text, QStringLiteral("取消"));
    // Finishes the first card, since sheets on one window queue and the second question would
    // otherwise wait behind it.
    activeCard(&w.widget)->finish(2);
    ConfirmOptions options;
    options.confirmText = "删除";
    confirm(&w.widget, lightTheme(), Icon::None, "t", "", options, {});
    QTRY_COMPARE(activeCard(&w.widget)->buttons().at(1).text, QStringLiteral("删除"));
  }

  void askTextAnswers_data()
  {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("hasValue");
    // The spaces around the typed name are deliberate: the text must come back exactly as entered,
    // not trimmed.
    QTest::newRow("enter answers the text") << "名称"
                                            << " 新名字 " << int(Qt::Key_Return) << true;
    // Confirming an empty field is still an answer: the optional holds an empty string. Escape, in
    // the next row, gives an optional without a value.
    QTest::newRow("emptied field answers empty text") << ""
                                                      << "" << int(Qt::Key_Enter) << true;
    QTest::newRow("escape answers no value") << "名称"
                                             << "abc" << int(Qt::Key_Escape) << false;
  }
  void askTextAnswers()
  {
    QFETCH(QString, label);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(bool, hasValue);
    Window w;
    QList<std::optional<QString>> answers;
    askText(&w.widget, darkTheme(), "重命名", label, "旧名字",
            [&](const std::optional<QString>& v) { answers.append(v); });
    DialogCard* card = activeCard(&w.widget);
    QVERIFY(card);
    QWidget* body = card->findChild<QWidget*>("dlgBody");
    QVERIFY(body);
    // The label widget exists only when there is label text; an empty label must not leave a blank
    // line in the body.
    QCOMPARE(body->findChild<QLabel*>("dlgText") != nullptr, !label.isEmpty());
    auto* input = card->findChild<QLineEdit*>("dlgInput");
    QVERIFY(input);
    // The old name starts out fully selected, so that typing replaces it.
    QCOMPARE(input->selectedText(), QStringLiteral("旧名字"));
    input->setText(typed);
    press(input, key);
    QTRY_COMPARE(answers.size(), 1);
    QCOMPARE(answers.first().has_value(), hasValue);
    if (hasValue) QCOMPARE(*answers.first(), typed);
  }

  void deletedContextDropsTheAnswer()
  {
    Window w;
    auto* context = new QObject;
    int calls = 0;
    message(
        &w.widget, lightTheme(), Icon::Info, "t", "x", [&] { ++calls; }, context);
    // The card is still open at this point. Losing the context drops only the answer; the key
    // below must still close the card.
    delete context;
    DialogCard* card = activeCard(&w.widget);
    press(card, Qt::Key_Return);
    QCOMPARE(calls, 0);
    QTRY_COMPARE(openCardCount(), 0);
  }

  // The answer never runs inside the card's finish: it comes on a later turn of the event loop,
  // once the card has been deleted, whatever kind of card it was.
  void answerComesOnceTheCardIsGone_data()
  {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("floating");
    QTest::newRow("message") << 0 << false;
    QTest::newRow("floating message") << 0 << true;
    QTest::newRow("confirmation") << 1 << false;
    QTest::newRow("floating confirmation") << 1 << true;
    QTest::newRow("text question") << 2 << false;
    QTest::newRow("custom content") << 3 << false;
    QTest::newRow("wrapped dialog") << 4 << false;
    QTest::newRow("floating wrapped dialog") << 4 << true;
  }
  void answerComesOnceTheCardIsGone()
  {
    QFETCH(int, kind);
    QFETCH(bool, floating);
    Window w;
    QWidget* parent = floating ? nullptr : &w.widget;
    QPointer<DialogCard> card;
    int answers = 0;
    bool cardGone = false;
    int cardsOpen = -1;
    // Samples the state at the moment the answer runs. Reading it after the wait would prove
    // nothing, since by then the card is gone in any case.
    const Answer answered = [&] {
      ++answers;
      cardGone = card.isNull();
      cardsOpen = openCardCount();
    };
    // Created for every kind to keep the switch simple. Only presentDialog() takes it over, so the
    // other kinds delete it below.
    auto* dialog = new SizedDialog(300);
    switch (kind) {
      case 0:
        message(parent, lightTheme(), Icon::Info, "t", "x", answered);
        break;
      case 1:
        confirm(parent, lightTheme(), Icon::Question, "t", "x", {}, [&](bool) { answered(); });
        break;
      case 2:
        askText(parent, lightTheme(), "t", "", "a",
                [&](const std::optional<QString>&) { answered(); });
        break;
      case 3:
        // Works in two stages: the handler receives the result number and returns the function to
        // be run later, once the card has gone.
        showCustom(parent, lightTheme(), "t", new QLabel("x"),
                   {{"好", 1, DialogCard::Accept, true}}, [&](int) { return answered; });
        break;
      default:
        presentDialog(parent, lightTheme(), dialog, [&](int) { return answered; });
        break;
    }
    if (kind != 4) delete dialog;
    card = activeCard(parent);
    QVERIFY(card);
    // A wrapped dialog finishes through its own accept(), as its buttons would do; the other cards
    // finish through their default button.
    if (kind == 4)
      dialog->accept();
    else
      press(card, Qt::Key_Return);
    // Checked before the event loop gets a turn: finishing alone must not have run the answer.
    QCOMPARE(answers, 0);
    QTRY_COMPARE(answers, 1);
    QVERIFY(cardGone);
    QCOMPARE(cardsOpen, 0);
  }

  // What callers do with an answer: close the window that held the card (the text field or
  // button that finished it goes with it), or ask again at once on the same window. Run under
  // the sanitizers, this catches an answer delivered while the card is still finishing.
  void answerMayEndTheCardsWindow_data()
  {
    QTest::addColumn<int>("how");
    QTest::newRow("card button deletes the window") << 0;
    QTest::newRow("card key closes a delete-on-close window") << 1;
    QTest::newRow("Enter in a wrapped dialog's field deletes the window") << 2;
    QTest::newRow("answer asks again on the same window") << 3;
    QTest::newRow("answer from a dying window's card asks elsewhere") << 4;
  }
  void answerMayEndTheCardsWindow()
  {
    QFETCH(int, how);
    auto* window = new QWidget;
    // Makes close() lead to a deferred deletion, while the other rows delete the window at once,
    // so both ways of losing it are covered.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(640, 480);
    window->show();
    QPointer<QWidget> guard(window);
    // Covers the rows where the window survives and the early return of a failed check. If the
    // answer has already deleted the window, the guard is null and deleting null does nothing.
    auto cleanupWindow = qScopeGuard([&guard] { delete guard.data(); });
    Window other;
    int answers = 0;
    const auto endWindow = [&guard, how] {
      if (how == 1)
        guard->close();
      else
        delete guard.data();
    };
    if (how == 2) {
      auto* dialog = new FieldDialog;
      presentDialog(window, lightTheme(), dialog, [&](int result) -> Answer {
        // An empty Answer means that there is nothing to run afterwards.
        if (result != QDialog::Accepted) return {};
        return [&] {
          ++answers;
          endWindow();
        };
      });
      // The search starts at the window because the dialog now lives inside the card, which is a
      // descendant of it.
      auto* input = window->findChild<QLineEdit*>("nameField");
      QVERIFY(input);
      QTest::keyClick(input, Qt::Key_Return);
    } else if (how == 4) {
      // The window is deleted unanswered, so the card must answer false. The new message goes to
      // the other window, since this one can no longer hold a card.
      confirm(window, lightTheme(), Icon::Question, "t", "x", {}, [&](bool yes) {
        ++answers;
        QVERIFY(!yes);
        message(&other.widget, lightTheme(), Icon::Info, "again", "x");
      });
      delete window;
    } else {
      confirm(window, lightTheme(), Icon::Question, "t", "x", {}, [&](bool yes) {
        ++answers;
        QVERIFY(yes);
        if (how == 3)
          message(guard, lightTheme(), Icon::Info, "again", "x");
        else
          endWindow();
      });
      DialogCard* card = activeCard(window);
      QVERIFY(card);
      if (how == 0) {
        // Clicking the button itself, not calling finish(), puts the button's mouse handling on
        // the call stack when the card finishes.
        auto* button = card->findChild<DialogCard::CardButton*>("dlgButton1");
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
      } else {
        press(card, Qt::Key_Return);
      }
    }
    QTRY_COMPARE(answers, 1);
    if (how == 3) {
      // Asking again must find the window alive and show the new card on it, with the finished one
      // no longer counted.
      QVERIFY(guard);
      QVERIFY(activeCard(guard));
      QCOMPARE(activeCard(guard)->title(), QStringLiteral("again"));
      QCOMPARE(openCardCount(), 1);
      activeCard(guard)->finish(1);
    } else if (how == 4) {
      QVERIFY(activeCard(&other.widget));
      QCOMPARE(activeCard(&other.widget)->title(), QStringLiteral("again"));
      activeCard(&other.widget)->finish(1);
    } else {
      // After close() the deletion is deferred, so the window may outlive the answer by a turn of
      // the event loop.
      QTRY_VERIFY(!guard);
    }
    QTRY_COMPARE(openCardCount(), 0);
  }

  // A context that dies after the card has finished but before the answer arrives hears
  // nothing.
  void contextDyingBeforeTheAnswerHearsNothing()
  {
    Window w;
    auto* context = new QObject;
    QPointer<DialogCard> card;
    int calls = 0;
    confirm(
        &w.widget, lightTheme(), Icon::Question, "t", "x", {}, [&](bool) { ++calls; }, context);
    card = activeCard(&w.widget);
    press(card, Qt::Key_Return);
    // The card has finished but the event loop has not run yet, so the answer is still pending
    // when its context goes.
    delete context;
    QTRY_VERIFY(!card);
    // The answer was posted as the card went: a later post comes after it.
    bool later = false;
    QTimer::singleShot(0, [&later] { later = true; });
    QTRY_VERIFY(later);
    QCOMPARE(calls, 0);
  }

  void sheetsQueuePerWindow()
  {
    Window w;
    auto* focus = new QLineEdit(&w.widget);
    focus->show();
    focus->setFocus();
    QList<int> order;
    message(&w.widget, lightTheme(), Icon::Info, "一", "", [&] { order.append(1); });
    message(&w.widget, lightTheme(), Icon::Info, "二", "", [&] { order.append(2); });
    // The second message waits: one sheet at a time is live on a window, and the next is shown
    // after the first has gone.
    QCOMPARE(DialogSheet::liveCount(), 1);
    QCOMPARE(openCardCount(), 1);  // the queued sheet does not count
    DialogCard* first = activeCard(&w.widget);
    QCOMPARE(first->title(), QStringLiteral("一"));
    first->finish(1);
    // Focus is back on the field that had it as soon as finish() returns, before any event is
    // processed.
    QCOMPARE(w.widget.focusWidget(), focus);
    QTRY_COMPARE(DialogSheet::liveCount(), 1);
    // Between the two sheets activeCard() can be null, so the pointer is tested before the title
    // is read.
    QTRY_VERIFY(activeCard(&w.widget) && activeCard(&w.widget)->title() == QStringLiteral("二"));
    activeCard(&w.widget)->finish(1);
    QTRY_COMPARE(order, (QList<int>{1, 2}));
    QCOMPARE(openCardCount(), 0);
  }

  void sheetPlacesCard_data()
  {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("cardHeight");
    QTest::addColumn<QRect>("expected");
    // The card may use the window height less 20 at either end: 300 - 40 = 260, so the wanted 400
    // is cut down. Centred, x = (800 - 400) / 2 = 200.
    QTest::newRow("short window caps the card at y 20")
        << QSize(800, 300) << 400 << QRect(200, 20, 400, 260);
    // The free height is 1000 - 200 = 800, and 38 % of that puts the card at y = 304, somewhat
    // above the middle.
    QTest::newRow("tall window: 38 % of the free height")
        << QSize(800, 1000) << 200 << QRect(200, 304, 400, 200);
    // The height is capped at 260 - 40 = 220. That leaves 40 free, and 38 % of it is about 15,
    // which is raised to the minimum of 20.
    QTest::newRow("never above 20") << QSize(600, 260) << 250 << QRect(100, 20, 400, 220);
  }
  void sheetPlacesCard()
  {
    QFETCH(QSize, window);
    QFETCH(int, cardHeight);
    QFETCH(QRect, expected);
    Window w(window);
    auto* filler = new QWidget;
    // Takes off the 88 pixels that the card adds around its content, so that a card of 200 gets a
    // filler of 112.
    filler->setFixedHeight(cardHeight - 20 - 18 - 14 - 36);
    auto* card = new DialogCard(lightTheme());
    card->setContent(filler);
    card->setButtons({{"好", 1, DialogCard::Accept, true}});
    present(&w.widget, card, nullptr, {});
    QCOMPARE(card->geometry(), expected);
    auto* sheet = qobject_cast<DialogSheet*>(card->parentWidget());
    QVERIFY(sheet);
    QCOMPARE(sheet->geometry(), w.widget.rect());
    w.widget.resize(window + QSize(200, 0));
    QCOMPARE(sheet->geometry(), w.widget.rect());
    // The window grew by 200, so the centred card moves right by half of that.
    QCOMPARE(card->x(), expected.x() + 100);
    card->finish(1);
  }

  void clicksOnDimmedAreaAreSwallowed()
  {
    Window w;
    int windowClicks = 0;
    auto* button = new QPushButton("x", &w.widget);
    button->setGeometry(0, 0, 100, 40);
    button->show();
    connect(button, &QPushButton::clicked, [&] { ++windowClicks; });
    message(&w.widget, lightTheme(), Icon::Info, "t", "x");
    auto* sheet = w.widget.findChild<DialogSheet*>();
    // The point lies over the push button underneath, which fills 100 by 40 from the window's
    // corner. The sheet must neither pass the click on nor take it as a wish to close.
    QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(windowClicks, 0);
    QCOMPARE(openCardCount(), 1);
    activeCard(&w.widget)->finish(1);
  }

  void presentDialogWidth_data()
  {
    QTest::addColumn<int>("hint");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("expected");
    // The card adds 44 to the dialog's hint but is at least 400 wide: 300 + 44 = 344 becomes 400,
    // while 500 + 44 = 544 is kept.
    QTest::newRow("narrow dialog gets 400") << 300 << 0 << 400;
    QTest::newRow("wide dialog gets hint + 44") << 500 << 0 << 544;
    // A given width is taken as it is, even when it is below 400 or narrower than the dialog's
    // hint.
    QTest::newRow("explicit width wins") << 500 << 333 << 333;
  }
  void presentDialogWidth()
  {
    QFETCH(int, hint);
    QFETCH(int, width);
    QFETCH(int, expected);
    Window w;
    auto* dialog = new SizedDialog(hint);
    int result = -1;
    DialogCard* card = presentDialog(
        &w.widget, lightTheme(), dialog, [&](int r) { return [&result, r] { result = r; }; },
        nullptr, width);
    QCOMPARE(card->width(), expected);
    QCOMPARE(card->title(), QStringLiteral("包装对话框"));
    dialog->accept();
    QTRY_COMPARE(result, int(QDialog::Accepted));
  }

  // After the window is resized or maximised the chrome raises itself again; an open sheet must
  // still cover the window buttons and resize edges, or they take clicks meant for the card.
  void sheetStaysAboveTheWindowChrome_data()
  {
    QTest::addColumn<bool>("maximise");
    QTest::newRow("after a resize") << false;
    QTest::newRow("after maximising") << true;
  }
  void sheetStaysAboveTheWindowChrome()
  {
    QFETCH(bool, maximise);
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.resize(800, 600);
    WindowChrome* chrome = WindowChrome::install(&window, lightTheme(), 32);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    message(&window, lightTheme(), Icon::Info, "t", "x");
    QApplication::processEvents();
    QVERIFY(activeCard(&window));
    const QSize before = window.size();
    if (maximise)
      window.showMaximized();
    else
      window.resize(900, 650);
    // The window system may apply the new size later, above all when maximising, so the test waits
    // for the change before it looks at positions.
    QTRY_VERIFY(window.size() != before);
    QVERIFY(window.isMaximized() == maximise);
    // Lets the chrome's deferred raise run.
    QTest::qWait(20);
    QWidget* close = chrome->buttons()->closeButton();
    // The centre of the close button, a point just under its top edge, a corner of the window and
    // the middle of its top edge: the places where the buttons and the resize edges would take a
    // click.
    const QList<QPoint> spots = {close->mapTo(&window, close->rect().center()),
                                 close->mapTo(&window, QPoint(close->width() / 2, 1)),
                                 QPoint(2, 2), QPoint(window.width() / 2, 1)};
    for (const QPoint& spot : spots) {
      // childAt() returns the deepest child at that point, which may lie inside the card, so the
      // loop climbs the parents until it meets the sheet. Ending at null means that something else
      // is on top there.
      QWidget* hit = window.childAt(spot);
      while (hit && !qobject_cast<DialogSheet*>(hit)) hit = hit->parentWidget();
      QVERIFY2(hit,
               qPrintable(
                   QStringLiteral("chrome above the sheet at %1,%2").arg(spot.x()).arg(spot.y())));
    }
    activeCard(&window)->finish(1);
  }

  // Every card answers exactly once, also when it goes away without a user's answer.
  void unansweredCardsStillAnswer_data()
  {
    QTest::addColumn<int>("how");
    QTest::newRow("closeAll at shutdown") << 0;
    QTest::newRow("floating window closed") << 1;
    QTest::newRow("parent window destroyed") << 2;
    QTest::newRow("queued sheet's window destroyed") << 3;
  }
  void unansweredCardsStillAnswer()
  {
    QFETCH(int, how);
    auto* window = new Window;
    QList<bool> answers;
    auto record = [&](bool ok) { answers.append(ok); };
    // Rows 0 and 1 need a floating card and so pass no parent; the other rows need a sheet on the
    // window that is about to be destroyed.
    QWidget* parent = how >= 2 ? &window->widget : nullptr;
    confirm(parent, lightTheme(), Icon::Warning, "t", "x", {}, record);
    // The second question is still queued when the window goes. Although it was not shown, its
    // caller must hear false as well.
    if (how == 3) confirm(parent, lightTheme(), Icon::Warning, "t2", "x", {}, record);
    switch (how) {
      case 0:
        closeFloating();
        break;
      case 1:
        FloatingDialog::top()->close();
        break;
      default:
        delete window;
        // Keeps the delete at the end of the test from freeing the window twice; deleting null
        // does nothing.
        window = nullptr;
        break;
    }
    QTRY_COMPARE(answers, how == 3 ? (QList<bool>{false, false}) : QList<bool>{false});
    delete window;
  }

  void floatingCardPlacedOnScreen()
  {
    message(nullptr, lightTheme(), Icon::Info, "t", "x");
    FloatingDialog* f = FloatingDialog::top();
    QVERIFY(f);
    // The window is larger than the card by the shadow margin: 28 on the left and right makes 56,
    // and 24 above plus 28 below makes 52.
    QCOMPARE(f->size(), f->card()->size() + QSize(56, 52));
    QCOMPARE(f->card()->pos(), QPoint(28, 24));
    // The card is expected on the screen that holds the mouse pointer, or on the primary screen
    // when the pointer is on none.
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    // Centred across, but the window's top lies 60 % of its height above the middle of the screen:
    // a window 200 high starts 120 above it, so it sits a little higher than centred.
    QCOMPARE(f->pos(), area.center() - QPoint(f->width() / 2, int(f->height() * 0.6)));
  }

  // The shadow of a floating card lies in a transparent margin that shows black where no
  // compositing manager blends it: without one the window is the card alone, opaque within its
  // rounded shape, and a manager that starts or stops while the card is open is followed with
  // the card staying where it is on the screen.
  void floatingCardFollowsTheCompositor_data()
  {
    QTest::addColumn<bool>("atFirst");
    QTest::addColumn<bool>("later");
    QTest::newRow("no compositor: no black band around the card") << false << false;
    QTest::newRow("a compositor: the margin carries the shadow") << true << true;
    QTest::newRow("the compositor stops while the card is open") << true << false;
    QTest::newRow("a compositor starts while the card is open") << false << true;
  }
  void floatingCardFollowsTheCompositor()
  {
    QFETCH(bool, atFirst);
    QFETCH(bool, later);
    // Set up before the message, so that the card already opens in the atFirst state.
    dravik::testkit::FakeCompositorWatch watch(atFirst);
    message(nullptr, lightTheme(), Icon::Error, QStringLiteral("Cannot open the file"),
            QStringLiteral("The file is not a picture."));
    FloatingDialog* f = FloatingDialog::top();
    QVERIFY(f);
    QVERIFY(QTest::qWaitForWindowExposed(f));
    // Measured in screen coordinates, because the window itself moves and changes size when the
    // margin comes or goes while the card must not.
    const QRect cardOnScreen(f->card()->mapToGlobal(QPoint(0, 0)), f->card()->size());
    watch.set(later);
    QCOMPARE(QRect(f->card()->mapToGlobal(QPoint(0, 0)), f->card()->size()), cardOnScreen);
    if (later) {
      QCOMPARE(f->size(), f->card()->size() + QSize(56, 52));
      QCOMPARE(f->card()->pos(), QPoint(28, 24));
      // An empty mask means that the window is not cut to a shape, so the margin with its shadow
      // can be drawn.
      QVERIFY(f->mask().isEmpty());
      return;
    }
    QCOMPARE(f->size(), f->card()->size());
    QCOMPARE(f->card()->pos(), QPoint(0, 0));
    // Without blending, the rounded corners have to be cut out of the window's shape, since
    // transparent pixels there would show black.
    QCOMPARE(f->mask(), roundedRectRegion(f->rect(), DialogCard::CornerRadius));
    // What the window system shows of the window: every pixel opaque.
    const QImage shown = f->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int seeThrough = 0;
    // Looks only inside the mask: pixels beyond the rounded corners are not part of the window's
    // shape and may be transparent.
    for (const QRect& r : f->mask())
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          if (qAlpha(shown.pixel(x, y)) != 255) ++seeThrough;
    QCOMPARE(seeThrough, 0);
  }

  void floatingCardsAreActivatedThroughTheController()
  {
    FakeWindowController controller;
    setServices(&controller, nullptr);
    message(nullptr, lightTheme(), Icon::Info, "t", "x");
    QCOMPARE(controller.activated.size(), 1);
    QCOMPARE(controller.activated.first(), FloatingDialog::top()->windowHandle());
    // The controller is a local object, so the services must stop pointing at it before it goes
    // out of scope.
    setServices(nullptr, nullptr);
    closeFloating();
    message(nullptr, lightTheme(), Icon::Info, "t", "x");
    // Still 1: after the reset the new card opens without reaching the former controller.
    QCOMPARE(controller.activated.size(), 1);
  }

  void keysStayInsideTheCard()
  {
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.widget));
    // Window shortcuts fire only in the active window, so without this the first check below could
    // fail for the wrong reason.
    w.widget.activateWindow();
    int shortcutHits = 0;
    auto* shortcut = new QShortcut(QKeySequence("Ctrl+S"), &w.widget);
    connect(shortcut, &QShortcut::activated, [&] { ++shortcutHits; });
    auto* outside = new QLineEdit(&w.widget);
    outside->show();
    outside->setFocus();
    QTest::keyClick(outside, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(shortcutHits, 1);  // the shortcut works outside a card
    // The count of 1 above proved that the shortcut works at all; starting again from 0 makes the
    // later zero meaningful.
    shortcutHits = 0;
    askText(&w.widget, lightTheme(), "重命名", "名称", "a", {});
    QApplication::processEvents();
    auto* input = activeCard(&w.widget)->findChild<QLineEdit*>("dlgInput");
    input->setFocus();
    QTest::keyClick(input, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), input);  // the only candidate inside the card
    // Going backwards must stay inside the card as well and not reach the field outside it.
    QTest::keyClick(input, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), input);
    // The focus is inside the card now, so the same key press that worked before must not set off
    // the window's shortcut.
    QTest::keyClick(input, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(shortcutHits, 0);
    activeCard(&w.widget)->finish(2);
  }

  // A window-modal file dialog dies with its window without ever finishing. It must not stay
  // counted as open, and its caller hears "nothing chosen" exactly once, unless the caller is
  // that dying window itself.
  void fileDialogDyingWithItsWindow_data()
  {
    QTest::addColumn<int>("contextKind");
    QTest::addColumn<bool>("answerFirst");
    QTest::addColumn<int>("answers");
    QTest::newRow("no context hears nothing chosen") << 0 << false << 1;
    QTest::newRow("a context outliving the window hears it") << 1 << false << 1;
    // Here the context is the window itself: calling back into an object that is being destroyed
    // is ruled out, so no answer is expected.
    QTest::newRow("the dying window is not called back") << 2 << false << 0;
    QTest::newRow("answered before the window went, once") << 1 << true << 1;
  }
  void fileDialogDyingWithItsWindow()
  {
    QFETCH(int, contextKind);
    QFETCH(bool, answerFirst);
    QFETCH(int, answers);
    auto* window = new Window;
    // On the stack, so it lives beyond the delete of the window below.
    QObject outliving;
    QObject* context = contextKind == 1   ? &outliving
                       : contextKind == 2 ? static_cast<QObject*>(&window->widget)
                                          : nullptr;
    QList<QString> seen;
    saveFile(
        &window->widget, "保存", "/tmp/shot.png", "PNG (*.png)",
        [&](const QString& p) { seen.append(p); }, context);
    QCOMPARE(openFileDialogCount(), 1);
    auto* dialog = window->widget.findChild<QFileDialog*>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    if (answerFirst) {
      // The dialog stops counting as open at once, but its answer is still to come when the window
      // is deleted. It must be neither lost nor given twice.
      dialog->reject();
      QCOMPARE(openFileDialogCount(), 0);
    }
    delete window;
    QCOMPARE(openFileDialogCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Delivers answers that were posted while the window went down, so that a second one would
    // show up in the list.
    QApplication::processEvents();
    QCOMPARE(openFileDialogCount(), 0);
    // "Nothing chosen" arrives as an empty path. The expected list holds that many empty strings,
    // and none at all when answers is 0.
    QCOMPARE(seen, QList<QString>(answers, QString()));
  }

  // A dialog never opens in the process's working folder: a missing place falls back to the
  // nearest folder above it inside the home folder, else Documents or the home folder.
  void fileDialogsStartSomewhereThatExists_data()
  {
    // Selects the function in the switch below: 0 openFile, 1 openFiles, 2 pickDirectory,
    // otherwise saveFile.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("asked");   // "~" is the home folder
    QTest::addColumn<bool>("documents");  // whether ~/Documents exists
    QTest::addColumn<QString>("start");
    QTest::newRow("nothing asked, no Documents") << 0 << "" << false << "~";
    QTest::newRow("nothing asked, Documents") << 0 << "" << true << "~/Documents";
    // When saving, the file name survives the fallback: the missing folder is replaced by the one
    // above it, and guide.docx is kept.
    QTest::newRow("missing Documents to save in")
        << 3 << "~/Documents/guide.docx" << false << "~/guide.docx";
    QTest::newRow("a file name alone") << 3 << "shot.png" << false << "~/shot.png";
    QTest::newRow("a file name alone, Documents")
        << 3 << "shot.png" << true << "~/Documents/shot.png";
    // Only ~/Pictures is created by the test, so the search climbs past 2026 and Dravik and stops
    // there.
    QTest::newRow("nearest folder above")
        << 2 << "~/Pictures/Dravik/2026" << false << "~/Pictures";
    // The nearest existing folder above this path would be the root, which lies outside the home
    // folder, so the home folder is used.
    QTest::newRow("a drive since removed") << 1 << "/nonexistent-drive/clips" << false << "~";
    QTest::newRow("a folder that exists") << 0 << "~/Pictures" << false << "~/Pictures";
  }

  void fileDialogsStartSomewhereThatExists()
  {
    QFETCH(int, mode);
    QFETCH(QString, asked);
    QFETCH(bool, documents);
    QFETCH(QString, start);
    // Must come before homePath() is read, because the folder it names is then deleted with
    // everything in it.
    dravik::testkit::isolateUserFolders();
    const QString home = QDir::homePath();
    QDir(home).removeRecursively();
    QVERIFY(QDir().mkpath(home + "/Pictures"));
    if (documents) QVERIFY(QDir().mkpath(home + "/Documents"));
    const auto expand = [&home](QString path) {
      // The path is taken by value, so replacing the leading "~" does not alter the fetched test
      // data.
      return path.startsWith('~') ? path.replace(0, 1, home) : path;
    };
    dravik::platform::FileDialogRequest seen;
    // Records the request and answers with an empty list. That counts as an answer, so no Qt
    // dialog opens and the starting folder can be read at once.
    setFileDialogHook([&seen](const dravik::platform::FileDialogRequest& r) {
      seen = r;
      return std::optional<QList<QString>>(QList<QString>{});
    });
    // Generic, because openFiles() reports a list while the other functions report a single path.
    const auto ignore = [](const auto&) {};
    switch (mode) {
      case 0:
        openFile(nullptr, "t", expand(asked), {}, ignore);
        break;
      case 1:
        openFiles(nullptr, "t", expand(asked), {}, ignore);
        break;
      case 2:
        pickDirectory(nullptr, "t", expand(asked), ignore);
        break;
      default:
        saveFile(nullptr, "t", expand(asked), {}, ignore);
        break;
    }
    QCOMPARE(seen.directory, expand(start));
  }

  // Qt's file dialog over a window whose style sheet is written for the other theme stays
  // readable in both themes: its buttons, labels and side bar show text against their fill.
  void fileDialogIsReadableInEitherTheme_data()
  {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("language");
    const QString darkSheet =
        "QLabel { color: #F2F2F2; background: transparent; }"
        "QPushButton { color: #F2F2F2; background: rgba(255,255,255,0.1); border: none; }"
        "QListView { background: transparent; border: none; }";
    const QString lightSheet =
        "QLabel { color: #2C2C2C; } QPushButton { color: #2C2C2C; background: #F3F3F5; }";
    QTest::newRow("dark over a dark window") << true << darkSheet << "en";
    QTest::newRow("light over a light window") << false << lightSheet << "en";
    QTest::newRow("dark over a plain window") << true << QString() << "en";
    // The sheet of a dark window has near-white text. Let into a light dialog, it would leave that
    // text hardly visible against a light fill.
    QTest::newRow("light over a dark window") << false << darkSheet << "en";
    QTest::newRow("dark, German") << true << darkSheet << "de";
    QTest::newRow("light, German") << false << lightSheet << "de";
  }

  void fileDialogIsReadableInEitherTheme()
  {
    QFETCH(bool, dark);
    QFETCH(QString, sheet);
    QFETCH(QString, language);
    QTranslator qt;
    if (language != "en") {
      if (!qt.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QSKIP("Qt's translation is not installed");
      QCoreApplication::installTranslator(&qt);
    }
    // Runs on a failed check too, and before the translator is destroyed because it is declared
    // after it. Other rows then start in English.
    const auto untranslate = qScopeGuard([&qt] { QCoreApplication::removeTranslator(&qt); });
    Window window;
    window.widget.setStyleSheet(sheet);
    // Set just around the opening call: the dialog has to take its colours when it opens and keep
    // them after the reset.
    setFileDialogTheme([dark] { return dark ? darkTheme() : lightTheme(); });
    saveFile(&window.widget, "Save", QDir::tempPath() + "/shot.png", "PNG (*.png)",
             [](const QString&) {});
    setFileDialogTheme({});
    auto* dialog = window.widget.findChild<QFileDialog*>(QStringLiteral("fileDialog"));
    QVERIFY(dialog);
    dialog->resize(760, 480);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Text is there when some pixels stand well apart from the fill (the most common colour).
    const auto contrast = [dialog](QWidget* w) {
      const QRect area(w->mapTo(dialog, QPoint(0, 0)), w->size());
      const QImage image = dialog->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
      // Counts how often each colour occurs. The most frequent one is taken as the fill, and the
      // contrast is the largest grey distance of any other pixel from it: a fill of 40 with text
      // at 240 gives 200.
      QHash<QRgb, int> counts;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
      QRgb fill = 0;
      int most = 0;
      for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), fill = it.key();
      int best = 0;
      for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, std::abs(qGray(it.key()) - qGray(fill)));
      return std::make_pair(qGray(fill), best);
    };
    const auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(box);
    QList<QWidget*> checked;
    // Disabled buttons are left out, since their caption is greyed on purpose and could miss the
    // limit.
    for (QAbstractButton* b : box->buttons())
      if (b->isEnabled()) checked << b;
    QVERIFY(!checked.isEmpty());
    checked << dialog->findChild<QWidget*>(QStringLiteral("fileNameLabel"))
            << dialog->findChild<QWidget*>(QStringLiteral("sidebar"));
    for (QWidget* w : checked) {
      // findChild() gives null for a name that does not exist, so a missing label or side bar
      // fails here and is not grabbed.
      QVERIFY(w);
      const auto [fill, best] = contrast(w);
      QVERIFY2(best >= 110, qPrintable(w->objectName() + " fill " + QString::number(fill) +
                                       " best contrast " + QString::number(best)));
      // The fill matches the theme: dark fills in the dark theme, light ones in the light.
      if (w->objectName() == "sidebar") QCOMPARE(fill < 128, dark);
    }
    // Saves a picture for looking at when the variable names a folder; the outcome of the test
    // does not depend on it.
    if (const QString shots = qEnvironmentVariable("DRAVIK_SHELL_SHOTS"); !shots.isEmpty())
      dialog->grab().save(QStringLiteral("%1/file-dialog-%2-%3.png")
                              .arg(shots, dark ? "dark" : "light", language));
    dialog->reject();
  }

  void fileHookAnswersSynchronously()
  {
    QList<QString> seen;
    dravik::platform::FileDialogRequest last;
    setFileDialogHook([&](const dravik::platform::FileDialogRequest& r) {
      last = r;
      // No value for mode 3, saving, hands the request on to Qt's dialog; any other mode is
      // answered on the spot with one path.
      return r.mode == 3 ? std::optional<QList<QString>>() : QList<QString>{"/tmp/a.png"};
    });
    openFile(nullptr, "打开", "/tmp", "图片 (*.png)", [&](const QString& p) { seen.append(p); });
    // Compared without waiting: an answer from the hook is delivered before openFile() returns.
    QCOMPARE(seen, QList<QString>{"/tmp/a.png"});
    QCOMPARE(last.mode, 0);
    QCOMPARE(openFileDialogCount(), 0);
    // A hook without an answer lets the Qt dialog open; saving passes the suggested path.
    QString saved = "unset";
    // The starting value "unset" tells a callback that has not run from one that reported an empty
    // path.
    saveFile(nullptr, "保存", "/tmp/shot.png", "PNG (*.png)",
             [&](const QString& p) { saved = p; });
    QCOMPARE(last.directory, QStringLiteral("/tmp/shot.png"));
    QCOMPARE(openFileDialogCount(), 1);
    // Opened without a parent, the dialog is a top-level window, so it is searched among those.
    // Only a visible one counts, which passes over dialogs that are closed but not yet deleted.
    auto* dialog =
        qobject_cast<QFileDialog*>(QApplication::topLevelWidgets().isEmpty() ? nullptr : [] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QFileDialog*>(w) && w->isVisible()) return w;
          return static_cast<QWidget*>(nullptr);
        }());
    QVERIFY(dialog);
    dialog->reject();
    QCOMPARE(openFileDialogCount(), 0);
    // The answer comes once the dialog has finished closing, never from inside its done().
    QCOMPARE(saved, QStringLiteral("unset"));
    QTRY_COMPARE(saved, QString());
  }

  // A file of 110.5 KiB shows its whole size, in the detail view of Qt's dialog.
  void fileDialogShowsWholeSizes()
  {
    QTemporaryDir dir;
    QFile file(dir.filePath("shot.png"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 110.5 * 1024 = 113152 bytes.
    file.write(QByteArray(113152, 'x'));
    file.close();
    auto* window = new Window;
    saveFile(&window->widget, "保存", dir.filePath("new.png"), "PNG (*.png)",
             [](const QString&) {});
    auto* dialog = window->widget.findChild<QFileDialog*>();
    QVERIFY(dialog);
    dialog->setViewMode(QFileDialog::Detail);
    auto* tree = dialog->findChild<QTreeView*>("treeView");
    QVERIFY(tree);
    // The file model reads the folder in the background, so the row is not there right after
    // opening.
    QTRY_VERIFY(tree->model()->rowCount(tree->rootIndex()) > 0);
    // Column 1 of Qt's file model is the size; the only file in the fresh folder is row 0.
    const QModelIndex size = tree->model()->index(0, 1, tree->rootIndex());
    const QString text = size.data().toString();
    // Stops before the decimals, whose separator depends on the locale.
    QVERIFY(text.contains("110"));
    // The column has to hold the whole text plus 8 pixels of room. The check is retried because
    // the width may be adjusted only after the rows have arrived.
    QTRY_VERIFY2(tree->header()->sectionSize(1) >= tree->fontMetrics().horizontalAdvance(text) + 8,
                 qPrintable(text));
    dialog->reject();
    delete window;
  }
};

QTEST_MAIN(TstDialogHosts)
#include "tst_dialoghosts.moc"

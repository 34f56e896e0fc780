// The editor home page on a fixture history library: order, the show-all count, missing images,
// opening once, delete after confirmation, drops.

#include "editor/edithomewindow.h"
#include "history/capturehistory.h"
#include "testkit/cardanswers.h"
#include "testkit/testkit.h"
#include "ui/dialogs/dialogcard.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/dialogsheet.h"
#include "ui/kit/actionbutton.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using dravik::CaptureHistory;
using dravik::HistoryRecord;
using dravik::ui::EditHomeWindow;

namespace {
// Each test here points an editor home window at a temporary folder, drives it by clicks, emitted
// signals or sent events, and reads the outcome from signal spies, child widgets, a reopened
// history or the card on the window. Where records are needed, makeLibrary writes them before the
// window is built on the same path. Widgets are found by object name, so those names are part of
// what is tested. The clipboard and the file dialog hook are shared by the whole process, unlike
// the folder and window.
QImage filled(int w, int h, QColor c)
{
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(c);
  return img;
}

// n records created a minute apart, oldest first; returns their ids in creation order.
QList<qint64> makeLibrary(const QString& root, int n)
{
  // The history lives just for this call, so a window opened later reads what was stored. A second
  // call on the same root adds to the library instead of replacing it.
  CaptureHistory history(root);
  QList<qint64> ids;
  const QDateTime start = QDateTime::currentDateTime().addDays(-1);
  for (int i = 0; i < n; ++i) {
    HistoryRecord r;
    r.createdAt = start.addSecs(60 * i);
    r.sourceSize = QSize(40, 30);
    r.rect = QRectF(0, 0, 40, 30);
    // The hue moves by 20 per record, so twelve records get twelve hues (0 to 220); it would
    // repeat from the nineteenth on.
    const QImage image = filled(40, 30, QColor::fromHsv(i * 20 % 360, 200, 200));
    ids << history.addCapture(r, image, image).id;
  }
  return ids;
}

QListWidget* list(EditHomeWindow& w)
{
  return w.findChild<QListWidget*>("editHomeRecent");
}

QString showAllText(EditHomeWindow& w)
{
  return w.findChild<QAbstractButton*>("editHomeShowAll")->text();
}

// Answers the confirmation card on the window: true picks the confirm button.
void answer(QWidget* window, bool yes)
{
  // A QVERIFY that fails in here marks the test as failed but returns from this helper alone; the
  // calling test goes on.
  auto* card = dravik::ui::dialogs::DialogSheet::cardOnWindow(window);
  QVERIFY(card);
  // Button 0 declines and button 1 confirms. The card is answered with the button's result value,
  // not with its index.
  QVERIFY(dravik::testkit::answerCard(
      card, yes ? card->buttons().at(1).result : card->buttons().at(0).result));
}
}  // namespace

class TestEditHomeWindow : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { dravik::testkit::isolateUserFolders(); }
  void orderAndShowAllCount();
  void emptyLibrary();
  void missingImageIsMarked();
  void doubleClickOpensOnce();
  void deleteAsksFirst();
  void dropTakesFirstImage();
  void picturesFromOutside_data();
  void picturesFromOutside();
};

void TestEditHomeWindow::orderAndShowAllCount()
{
  QTemporaryDir dir;
  // Twelve records fill the list exactly, so the show-all label carries no number yet.
  QList<qint64> ids = makeLibrary(dir.path(), 12);
  {
    EditHomeWindow w(dir.path(), dravik::ui::lightTheme());
    QCOMPARE(w.recentCount(), 12);
    QCOMPARE(showAllText(w), QString("查看全部"));
  }
  ids << makeLibrary(dir.path(), 1);
  // The oldest record edited now comes first and shows its edit time.
  const QDateTime edited = QDateTime::currentDateTime();
  // ids[0] is the oldest record, so its place at the top can come from the edit time alone.
  QVERIFY(CaptureHistory(dir.path()).update(ids[0], [&](HistoryRecord& r) {
    r.editedAt = edited.toMSecsSinceEpoch();
  }));
  EditHomeWindow w(dir.path(), dravik::ui::lightTheme());
  // Thirteen records are stored but twelve rows are listed; the label now gives the total.
  QCOMPARE(w.recentCount(), 12);
  QCOMPARE(showAllText(w), QString("查看全部（13）"));
  QCOMPARE(list(w)->item(0)->data(Qt::UserRole).toLongLong(), ids[0]);
  QCOMPARE(list(w)->item(0)->text(), edited.toString("MM-dd HH:mm:ss"));
  // The second makeLibrary call starts its minutes afresh, so ids[12] was given a createdAt about
  // eleven minutes before that of ids[11], yet it is expected ahead of it.
  QCOMPARE(list(w)->item(1)->data(Qt::UserRole).toLongLong(), ids[12]);
}

void TestEditHomeWindow::emptyLibrary()
{
  QTemporaryDir dir;
  EditHomeWindow w(dir.path(), dravik::ui::lightTheme());
  QCOMPARE(w.recentCount(), 0);
  // The window is not shown, so isVisible() would be false in either case; isHidden() tells that
  // the list itself was hidden.
  QVERIFY(list(w)->isHidden());
}

void TestEditHomeWindow::missingImageIsMarked()
{
  QTemporaryDir dir;
  const QList<qint64> ids = makeLibrary(dir.path(), 2);
  CaptureHistory history(dir.path());
  for (const HistoryRecord& r : history.records()) {
    if (r.id != ids[1]) continue;
    // Both files go, so neither can supply an icon, while the record stays and still counts as a
    // row. ids[1] is the newer one and lands in row 0; row 1 keeps its files for contrast.
    QFile::remove(history.imagePath(r));
    QFile::remove(history.thumbPath(r));
  }
  EditHomeWindow w(dir.path(), dravik::ui::lightTheme());
  QCOMPARE(w.recentCount(), 2);
  QVERIFY(list(w)->item(0)->text().endsWith("（图像缺失）"));
  QVERIFY(list(w)->item(0)->icon().isNull());
  QVERIFY(!list(w)->item(1)->icon().isNull());
}

void TestEditHomeWindow::doubleClickOpensOnce()
{
  QTemporaryDir dir;
  const QList<qint64> ids = makeLibrary(dir.path(), 3);
  EditHomeWindow w(dir.path(), dravik::ui::lightTheme());
  QSignalSpy chosen(&w, &EditHomeWindow::historyChosen);
  QListWidgetItem* item = list(w)->item(2);
  // Qt can raise both signals for one double click. Sent back to back, with no return to the event
  // loop, they must count as one opening.
  emit list(w)->itemDoubleClicked(item);
  emit list(w)->itemActivated(item);
  QCOMPARE(chosen.count(), 1);
  QCOMPARE(chosen.first().at(0).value<HistoryRecord>().id, ids[0]);
  // Lets the event loop run once, after which a further activation is a new request and counts
  // again.
  QTest::qWait(1);
  emit list(w)->itemActivated(item);
  QCOMPARE(chosen.count(), 2);
}

void TestEditHomeWindow::deleteAsksFirst()
{
  QTemporaryDir dir;
  const QList<qint64> ids = makeLibrary(dir.path(), 3);
  EditHomeWindow w(dir.path(), dravik::ui::lightTheme());
  w.show();
  QSignalSpy deleted(&w, &EditHomeWindow::historyDeleted);
  // deleteRecord returns with the card still open, so the answer is given afterwards. Declining
  // must leave both the stored count and the signal count as they were.
  w.deleteRecord(ids[1]);
  answer(&w, false);
  QCOMPARE(CaptureHistory(dir.path()).count(), 3);
  QCOMPARE(deleted.count(), 0);
  w.deleteRecord(ids[1]);
  answer(&w, true);
  // The history is reopened from disk, so this checks what was stored and not what the window
  // shows.
  QCOMPARE(CaptureHistory(dir.path()).count(), 2);
  QCOMPARE(deleted.count(), 1);
  QCOMPARE(w.recentCount(), 2);
  // Gone already: nothing is reported as deleted, and the user is told.
  w.deleteRecord(ids[1]);
  answer(&w, true);
  QCOMPARE(deleted.count(), 1);
  auto* notice = dravik::ui::dialogs::DialogSheet::cardOnWindow(&w);
  QVERIFY(notice);
  QCOMPARE(notice->title(), QString("删除失败"));
}

void TestEditHomeWindow::dropTakesFirstImage()
{
  QTemporaryDir dir;
  const QString text = dir.filePath("note.txt"), png = dir.filePath("a.png");
  QFile f(text);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write("hello");
  f.close();
  QVERIFY(filled(20, 10, Qt::red).save(png));
  EditHomeWindow w(dir.path(), dravik::ui::lightTheme());
  w.show();
  QSignalSpy chosen(&w, &EditHomeWindow::imageChosen);
  // Drag and drop events keep just a pointer to their mime data, so it has to outlive both events.
  // The text file comes first in the list to show that it is passed over.
  QMimeData both;
  both.setUrls({QUrl::fromLocalFile(text), QUrl::fromLocalFile(png)});
  // Qt delivers a drop only after the drag entered.
  QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &both, Qt::LeftButton, {});
  QApplication::sendEvent(&w, &enter);
  QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &both, Qt::LeftButton, {});
  QApplication::sendEvent(&w, &drop);
  QCOMPARE(chosen.count(), 1);
  QCOMPARE(chosen.first().at(0).value<QImage>().size(), QSize(20, 10));
  QMimeData onlyText;
  onlyText.setUrls({QUrl::fromLocalFile(text)});
  QDragEnterEvent enterText(QPoint(50, 50), Qt::CopyAction, &onlyText, Qt::LeftButton, {});
  QApplication::sendEvent(&w, &enterText);
  QDropEvent refused(QPointF(50, 50), Qt::CopyAction, &onlyText, Qt::LeftButton, {});
  QApplication::sendEvent(&w, &refused);
  QVERIFY(!refused.isAccepted());
  QCOMPARE(chosen.count(), 1);
  // Not taken, and the user is told why, on this window.
  auto* notice = dravik::ui::dialogs::DialogSheet::cardOnWindow(&w);
  QVERIFY(notice);
  QCOMPARE(notice->title(), QString("note.txt"));
  QCOMPARE(notice->text(), QString("无法读取此文件：不是图片"));
}

// The clipboard, a picture dropped as data and a chosen file all go through the header check:
// a header claiming a huge size is refused with the reason on this window, odd small sizes open.
void TestEditHomeWindow::picturesFromOutside_data()
{
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QSize>("opened");
  // An empty reason marks a row whose picture must open; otherwise it is the exact text expected
  // on the card, and the opened size is not looked at.
  QTest::addColumn<QString>("reason");
  const auto encoded = [](int w, int h) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    filled(w, h, Qt::darkCyan).save(&buffer, "PNG");
    return bytes;
  };
  // Three ways in times three pictures gives nine rows, each named after both.
  for (const char* entry : {"clipboard", "data drop", "chosen file"}) {
    QTest::addRow("%s 60000x60000 header", entry)
        << QString(entry) << dravik::testkit::pngClaiming(60000, 60000) << QSize()
        << QStringLiteral("图片太大，无法打开（60000 × 60000）");
    QTest::addRow("%s 1x1", entry) << QString(entry) << encoded(1, 1) << QSize(1, 1) << QString();
    QTest::addRow("%s 17x9", entry)
        << QString(entry) << encoded(17, 9) << QSize(17, 9) << QString();
  }
}

void TestEditHomeWindow::picturesFromOutside()
{
  QFETCH(QString, entry);
  QFETCH(QByteArray, bytes);
  QFETCH(QSize, opened);
  QFETCH(QString, reason);
  QTemporaryDir dir;
  EditHomeWindow w(dir.path(), dravik::ui::lightTheme());
  w.show();
  QSignalSpy chosen(&w, &EditHomeWindow::imageChosen);
  if (entry == QLatin1String("clipboard")) {
    // The clipboard takes ownership of its mime data, hence the heap object here and a stack
    // object for the drop below.
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), bytes);
    QGuiApplication::clipboard()->setMimeData(data);
    auto* button = w.findChild<QAbstractButton*>(QStringLiteral("editHomeClipboard"));
    QVERIFY(button);
    button->click();
  } else if (entry == QLatin1String("data drop")) {
    QMimeData data;
    data.setData(QStringLiteral("image/png"), bytes);
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&w, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&w, &drop);
    // The drag is accepted for every picture, but the drop is accepted just when the picture
    // opens.
    QCOMPARE(drop.isAccepted(), reason.isEmpty());
  } else {
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // Answers the file dialog with the path at once. It is cleared after the click so that it does
    // not reach into later rows.
    dravik::ui::dialogs::setFileDialogHook([path](const dravik::platform::FileDialogRequest&) {
      return std::optional<QList<QString>>(QList<QString>{path});
    });
    auto* button = w.findChild<QAbstractButton*>(QStringLiteral("editHomeChoose"));
    QVERIFY(button);
    button->click();
    dravik::ui::dialogs::setFileDialogHook({});
  }
  if (reason.isEmpty()) {
    // The picture may arrive after the click or drop has returned, so this polls while events are
    // processed.
    QTRY_COMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(0).value<QImage>().size(), opened);
    QVERIFY(!dravik::ui::dialogs::DialogSheet::cardOnWindow(&w));
    return;
  }
  // Waiting for the card first means the refusal has happened by the time the signal count is
  // compared with zero.
  QTRY_VERIFY(dravik::ui::dialogs::DialogSheet::cardOnWindow(&w));
  QCOMPARE(dravik::ui::dialogs::DialogSheet::cardOnWindow(&w)->text(), reason);
  QCOMPARE(chosen.count(), 0);
}

QTEST_MAIN(TestEditHomeWindow)
#include "tst_edithomewindow.moc"

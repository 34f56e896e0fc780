/*
 * Runs the history window on throwaway libraries and checks what it shows, stores and hands on.
 * Each case gets an empty library folder, fills it through a CaptureHistory of its own, then opens
 * a HistoryWindow on the same folder. Results are mostly read back through a fresh CaptureHistory,
 * so the check covers what reached the disk and not what the window remembers. Records added
 * behind an open window appear only after a reload. Loading, recognition and folder watching
 * finish later, hence the waiting checks. Some cases replace process-wide things such as PATH, the
 * language or the address opener and must put them back.
 */
#include "cloud/errortexts.h"
#include "core/translationmanager.h"
#include "history/capturehistory.h"
#include "history/window/historydelegate.h"
#include "history/window/historyfiles.h"
#include "history/window/historygrid.h"
#include "history/window/historymodel.h"
#include "history/window/historywidgets.h"
#include "history/window/historywindow.h"
#include "history/window/mediapreview.h"
#include "history/window/zoomview.h"
#include "ocr/ocrengine.h"
#include "ocr/ocrservice.h"
#include "steps/composestepimage.h"
#include "steps/guidestore.h"
#include "steps/stepframes.h"
#include "testkit/cardanswers.h"
#include "testkit/clipboardkeeper.h"
#include "testkit/ocrstandins.h"
#include "testkit/testkit.h"
#include "tests/history/historytestutil.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/dialogsheet.h"
#include "ui/kit/menupanel.h"
#include "ui/kit/modernslider.h"

#include <QBuffer>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPixmapCache>
#include <QProcess>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include "ui/kit/actionbutton.h"

using dravik::CaptureHistory;
using dravik::HistoryRecord;

namespace dravik::ui {

// Stands in for the desktop's file manager on the test's session bus.
class FakeFileManager : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

 public:
  QStringList shown;

 public slots:
  // Only collects the addresses, so a case can check what was asked for; the second argument is
  // ignored.
  void ShowItems(const QStringList& uris, const QString&) { shown += uris; }
};

// Drives the window through its declared test seam (friend) where no control reaches.
class HistoryWindowTest : public QObject {
  Q_OBJECT

 private:
  // One folder serves the whole run, while m_lib is made anew for each case.
  QTemporaryDir m_config;
  std::unique_ptr<QTemporaryDir> m_lib;

  QString lib() const { return m_lib->path(); }

  // count image records, newest last, one minute apart.
  QList<HistoryRecord> addImages(int count, QDateTime start = {})
  {
    // A library object of its own, gone on return, so the window under test has to read the
    // records from disk.
    CaptureHistory history(lib());
    // By default the first record is an hour old. Ten of them end 51 minutes before now, so none
    // lies in the future.
    if (!start.isValid()) start = QDateTime::currentDateTime().addSecs(-3600);
    QList<HistoryRecord> out;
    for (int i = 0; i < count; ++i) {
      HistoryRecord r;
      r.uuid = HistoryRecord::newUuid();
      // The width grows with the index, so a case can tell by its size which picture it sees: the
      // third one is 42x30.
      r.rect = QRectF(0, 0, 40 + i, 30);
      const QImage image =
          historytest::solidImage(40 + i, 30, QColor::fromHsv(i * 30 % 360, 200, 200));
      HistoryRecord stored = history.addCapture(r, image, image);
      const QDateTime when = start.addSecs(60 * i);
      // The creation time is moved after storing, so the records are exactly a minute apart and
      // their order does not depend on how fast they were added.
      history.update(stored.id, [when](HistoryRecord& rec) { rec.createdAt = when; });
      // update() changed the library's record; the copy handed to the case has to be brought in
      // line by hand.
      stored.createdAt = when;
      out << stored;
    }
    return out;
  }

  static HistoryModel* modelOf(HistoryWindow& w) { return w.model; }

  // Runs pending events first, since a card may be opened from the event loop. The result is null
  // when no card is up.
  static dialogs::DialogCard* card(QWidget* w)
  {
    QApplication::processEvents();
    return dialogs::activeCard(w);
  }

 private slots:
  void initTestCase()
  {
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    qputenv("XDG_CACHE_HOME", (m_config.path() + "/cache").toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    // QSettings without arguments finds its store by these two names. They must be set before the
    // first case, as init() clears that store.
    QCoreApplication::setOrganizationName(QStringLiteral("dravik-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_historywindow"));
    // The viewer recognises text on its own; without models none of the cases waits on it, and
    // the one that checks the missing-models road is not undone by a load an earlier case began.
    ocr::OcrService::instance().setModelDirFinder([] { return QString(); });
  }

  void init()
  {
    // Replacing the pointer also removes the folder of the case before, as QTemporaryDir deletes
    // it on destruction.
    m_lib = std::make_unique<QTemporaryDir>();
    // Layout and tile width are kept in the settings and would carry over from one case to the
    // next.
    QSettings().clear();
  }

  void emptyAndCountTexts()
  {
    {
      // The inner block ends this window before records are added, so the second window starts on
      // a filled library.
      HistoryWindow w(lib(), lightTheme());
      QCOMPARE(w.emptyLabel->text(),
               QStringLiteral("还没有历史记录。截图、录屏或录制指南之后，它们会出现在这里。\n"
                              "也可以把图片拖进来导入。"));
      QCOMPARE(w.countLabel->text(), QStringLiteral("0 张"));
      // The usage text is waited for, unlike the count, which is right as soon as the window is
      // made.
      QTRY_COMPARE(w.usageLabel->text(), QStringLiteral("占用 不到 1 MB"));
      w.setTextIndexEnabled(true);
      QTRY_COMPARE(w.usageLabel->text(),
                   QStringLiteral("占用 不到 1 MB"));  // no records: no index line
    }
    const QList<HistoryRecord> added = addImages(10);
    CaptureHistory history(lib());
    // Four of the ten records get a finished state, which the index line below reports as 4 / 10.
    for (int i = 0; i < 4; ++i)
      history.update(added.at(i).id, [](HistoryRecord& r) { r.ocrState = "done"; });
    HistoryWindow w(lib(), lightTheme());
    w.setTextIndexEnabled(true);
    QTRY_COMPARE(w.usageLabel->text(), QStringLiteral("占用 不到 1 MB\n文字索引 4 / 10"));
    QCOMPARE(w.countLabel->text(), QStringLiteral("10 张"));
    w.setSearchText(QStringLiteral("nothing-matches-this"));
    // Once a filter narrows the list, the text changes from the plain total to shown / total.
    QCOMPARE(w.countLabel->text(), QStringLiteral("0 / 10 张"));
    QCOMPARE(w.emptyLabel->text(), QStringLiteral("没有符合条件的记录。"));
    // The window was never shown, so isVisible() would be false in any case; isVisibleTo() asks
    // whether the grid itself was hidden.
    QVERIFY(!w.grid->isVisibleTo(&w));
  }

  // A closed history window leaves none of its card pictures in the shared pixmap cache, and
  // the cache its former limit.
  void cardPicturesLeaveWithTheWindow()
  {
    addImages(6);
    // Taken before the window exists, because the window may raise the limit while it is open.
    const int limit = QPixmapCache::cacheLimit();
    {
      HistoryWindow w(lib(), lightTheme());
      w.resize(900, 640);
      w.show();
      QTRY_VERIFY(!HistoryDelegate::cachedPictureKeys().isEmpty());
      QVERIFY(QPixmapCache::cacheLimit() >= limit);
    }
    // The keys are kept for the class and not for one window, so they can still be asked for after
    // the window is gone.
    QCOMPARE(HistoryDelegate::cachedPictureKeys(), QStringList());
    QCOMPARE(QPixmapCache::cacheLimit(), limit);
  }

  // A picture dropped as data (a browser's image, not a file) goes through the header check:
  // a header claiming a huge size is refused with the reason, odd small sizes are imported.
  void pictureDroppedAsData_data()
  {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // Builds a complete PNG in memory; the accepted rows need data that really decodes.
    const auto encoded = [](int w, int h) {
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      historytest::solidImage(w, h, Qt::darkCyan).save(&buffer, "PNG");
      return bytes;
    };
    // Decoded at 4 bytes a pixel this would take 14.4 GB, so it must be refused from the header
    // alone. A row with an empty reason expects the import to succeed.
    QTest::newRow("60000x60000 header") << testkit::pngClaiming(60000, 60000)
                                        << QStringLiteral("图片太大，无法打开（60000 × 60000）");
    QTest::newRow("1x1") << encoded(1, 1) << QString();
    QTest::newRow("17x9") << encoded(17, 9) << QString();
  }

  void pictureDroppedAsData()
  {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    HistoryWindow w(lib(), lightTheme());
    w.show();
    QMimeData data;
    data.setData(QStringLiteral("image/png"), bytes);
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
    // sendEvent returns after the handler has run, so the MIME data on the stack lives long
    // enough.
    QApplication::sendEvent(&w, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&w, &drop);
    QCOMPARE(CaptureHistory(lib()).count(), reason.isEmpty() ? 1 : 0);
    // No card is there after an accepted drop; the empty string then stands for it and equals the
    // empty reason.
    auto* notice = dialogs::DialogSheet::cardOnWindow(&w);
    QCOMPARE(notice ? notice->text() : QString(), reason);
  }

  void reloadOncePerBurst()
  {
    addImages(1);
    HistoryWindow w(lib(), lightTheme());
    // Each reload resets the model, so the resets are the count of reloads.
    QSignalSpy resets(modelOf(w), &QAbstractItemModel::modelReset);
    for (int i = 0; i < 5; ++i) {
      QVERIFY(historytest::makeFile(lib() + QStringLiteral("/burst%1.tmp").arg(i), 10));
      QTest::qWait(60);
    }
    // Writing the five files takes about 300 ms, and no reload may fall into that time.
    QCOMPARE(resets.size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(resets.size(), 1, 2000);
    // Long enough for a second, late reload to show itself.
    QTest::qWait(400);
    QCOMPARE(resets.size(), 1);
  }

  // The filter is not applied on each key: right after three letters the model is untouched, then
  // a single reset brings the result for "abc".
  void searchWaitsForTheLastKey()
  {
    addImages(3);
    HistoryWindow w(lib(), lightTheme());
    w.show();
    QSignalSpy resets(modelOf(w), &QAbstractItemModel::modelReset);
    QTest::keyClicks(w.searchEdit, QStringLiteral("abc"));
    QCOMPARE(resets.size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(resets.size(), 1, 1000);
    QTest::qWait(200);
    QCOMPARE(resets.size(), 1);
  }

  void keys()
  {
    const QList<HistoryRecord> added = addImages(3);
    HistoryWindow w(lib(), lightTheme());
    w.show();
    w.activateWindow();
    // Key presses and focus depend on the window being active, so nothing is typed before it is.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QSignalSpy edits(&w, &HistoryWindow::editRequested);
    w.setFocus();
    w.selectIds({added.at(0).id, added.at(1).id});
    QTest::keyClick(&w, Qt::Key_Space);  // two selected: nothing
    // An id of 0 means that the viewer is closed.
    QCOMPARE(w.viewerRecordId(), 0);
    QTest::keyClick(&w, Qt::Key_Return);
    QCOMPARE(edits.size(), 0);
    QTest::keyClick(&w, Qt::Key_Escape);  // clears the selection
    QVERIFY(w.selectedIds().isEmpty());
    QVERIFY(w.isVisible());
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(w.selectedIds().size(), 3);
    // The record in the middle is taken so that it has a newer neighbour to step to.
    w.selectIds({added.at(1).id});
    QTest::keyClick(&w, Qt::Key_Return);
    QCOMPARE(edits.size(), 1);
    QCOMPARE(edits.at(0).at(0).value<HistoryRecord>().id, added.at(1).id);
    QTest::keyClick(&w, Qt::Key_Space);  // one selected: opens it
    QCOMPARE(w.viewerRecordId(), added.at(1).id);
    QVERIFY(w.selectedIds().isEmpty());
    QTest::keyClick(&w, Qt::Key_Left);  // newest first: the left neighbour is the newer one
    QCOMPARE(w.viewerRecordId(), added.at(2).id);
    QTest::keyClick(&w, Qt::Key_Left);  // nothing before the first
    QCOMPARE(w.viewerRecordId(), added.at(2).id);
    QTest::keyClick(&w, Qt::Key_Space);  // an image: back to the grid
    QCOMPARE(w.viewerRecordId(), 0);
    QCOMPARE(w.centerStack->currentIndex(), 0);
    // The search shortcut has to work from the viewer too: it leaves the picture and puts the
    // focus into the search box.
    w.openViewer(added.at(0).id);
    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(w.viewerRecordId(), 0);
    QCOMPARE(QApplication::focusWidget(), w.searchEdit);
    w.setFocus();
    QTest::keyClick(&w, Qt::Key_Escape);  // nothing selected: the window closes
    QVERIFY(!w.isVisible());
  }

  void tagsAddRenameMergeDelete()
  {
    const QList<HistoryRecord> added = addImages(2);
    HistoryWindow w(lib(), lightTheme());
    w.show();
    const qint64 id = added.at(0).id;
    // Opens the library anew on each call, so it sees the tags on disk and not the window's copy.
    const auto tagsOf = [this](qint64 recordId) {
      for (const HistoryRecord& r : CaptureHistory(lib()).records())
        if (r.id == recordId) return r.tags;
      return QStringList();
    };
    w.openViewer(id);
    // setText does not press Return, so the signal is sent by hand. The field is expected to be
    // empty afterwards even if the tag was refused.
    const auto typeTag = [&](const QString& text) {
      w.tagInput->setText(text);
      emit w.tagInput->returnPressed();
      QCOMPARE(w.tagInput->text(), QString());
    };
    // The outer spaces and the leading # go, and the inner space becomes a hyphen, which gives
    // Work-Notes. A tag with a space could not be typed into the search, where spaces separate
    // words.
    typeTag(QStringLiteral("  #Work Notes "));
    QCOMPARE(tagsOf(id), QStringList{"Work-Notes"});
    // Three entries that must add nothing: the same tag in other letters, a # without a name, and
    // 33 characters.
    typeTag(QStringLiteral("work-notes"));
    typeTag(QStringLiteral("#"));
    typeTag(QString(33, QLatin1Char('x')));
    QCOMPARE(tagsOf(id), QStringList{"Work-Notes"});
    // 32 characters is the longest tag accepted.
    typeTag(QString(32, QLatin1Char('y')));
    QCOMPARE(tagsOf(id).size(), 2);
    // Removing ignores upper and lower case, just as adding does.
    w.removeTag({id}, QStringLiteral("WORK-NOTES"));
    QCOMPARE(tagsOf(id), QStringList{QString(32, QLatin1Char('y'))});

    // Rename merges into an existing tag; the sidebar follows.
    w.addTag({added.at(0).id, added.at(1).id}, QStringLiteral("b"));
    w.addTag({added.at(1).id}, QStringLiteral("a"));
    // The second record holds both "b" and "a" by now, so after renaming it must carry "b" once
    // and not twice. The new name is typed with a #, which is dropped as in the tag field.
    w.renameTagAsk(QStringLiteral("a"));
    dialogs::DialogCard* ask = card(&w);
    QVERIFY(ask);
    QLineEdit* input = ask->findChild<QLineEdit*>();
    QVERIFY(input);
    input->setText(QStringLiteral("#b"));
    ask->finish(1);
    QTRY_COMPARE(tagsOf(added.at(1).id), QStringList{"b"});
    // Both records carry "b", so it comes first with 2, ahead of the long tag that only one has.
    QCOMPARE(CaptureHistory(lib()).tagCounts().first(), qMakePair(QStringLiteral("b"), 2));

    // Deleting the tag that is the current scope returns to everything.
    w.setScope(12, QStringLiteral("b"));
    QCOMPARE(w.scopeTitle->text(), QStringLiteral("b"));
    w.removeTagAsk(QStringLiteral("b"));
    dialogs::DialogCard* confirm = card(&w);
    QVERIFY(confirm);
    QCOMPARE(confirm->text(),
             QStringLiteral("从所有截图上移除标签「b」吗？\n\n截图本身不会被删除。"));
    confirm->finish(1);
    // The scope of a tag that no longer exists would show an empty list, so the window returns to
    // scope 0, which shows everything.
    QTRY_COMPARE(w.scope, 0);
    QCOMPARE(w.scopeTitle->text(), QStringLiteral("全部"));
    QVERIFY(!tagsOf(added.at(1).id).contains("b"));
  }

  void deleteKeepsTheViewerOnANeighbour()
  {
    const QList<HistoryRecord> added = addImages(5);  // shown newest first: 4 3 2 1 0
    HistoryWindow w(lib(), lightTheme());
    w.show();
    QSignalSpy deleted(&w, &HistoryWindow::recordsDeleted);
    w.openViewer(added.at(2).id);
    // The second id belongs to no record; it must neither stop the deletion nor be reported.
    w.performDelete({added.at(2).id, 987654321});
    QCOMPARE(deleted.size(), 1);
    // Only the ids really removed are announced.
    QCOMPARE(deleted.at(0).at(0).value<QList<qint64>>(), QList<qint64>{added.at(2).id});
    // After a deletion the viewer moves on to the next older record. Of 4 3 2 1 0 the third goes,
    // so 1 is shown.
    QCOMPARE(w.viewerRecordId(), added.at(1).id);
    w.openViewer(added.at(0).id);  // the last shown
    // There is nothing behind the last one, so the viewer falls back to the record before it.
    w.performDelete({added.at(0).id});
    QCOMPARE(w.viewerRecordId(), added.at(1).id);

    // The confirmation names what goes.
    w.deleteIds({added.at(3).id, added.at(4).id});
    dialogs::DialogCard* confirm = card(&w);
    QVERIFY(confirm);
    QCOMPARE(
        confirm->text(),
        QStringLiteral("确定删除选中的 2 条截图历史吗？\n\n原图和缩略图会一并删除，无法恢复。"));
    // Answer 0 declines, so the three records left after the two deletions above must still be
    // there.
    QVERIFY(dravik::testkit::answerCard(confirm, 0));
    QCOMPARE(w.recordCount(), 3);
  }

  void dragFilesAndTheirCleanup()
  {
    // Two records with the very same creation time would collide if the names of the dragged files
    // came from the time alone.
    const QDateTime same = QDateTime::currentDateTime().addSecs(-100);
    QList<HistoryRecord> added = addImages(2);
    CaptureHistory history(lib());
    for (const HistoryRecord& r : added)
      history.update(r.id, [same](HistoryRecord& rec) { rec.createdAt = same; });
    // A guide's media path is a folder and not a single file.
    HistoryRecord guide;
    guide.uuid = HistoryRecord::newUuid();
    guide.kind = QStringLiteral("steps");
    guide.mediaPath = lib() + "/guide";
    QDir().mkpath(guide.mediaPath);
    guide = history.addMedia(guide, historytest::solidImage(8, 8));
    HistoryWindow w(lib(), lightTheme());

    // The mask 0x7077 used below picks Qt's permission bits for owner (0x7000), group (0x0070) and
    // others (0x0007). The digit left out repeats what the current user may do.
    const QString folder = privateCacheFolder(QStringLiteral("history-drag"));
    // Owner only: nothing for the group or others.
    QCOMPARE(int(QFileInfo(folder).permissions() & 0x7077), 0x7000);
    const QString old = folder + "/old.png";
    const QString fresh = folder + "/fresh.png";
    for (const QString& path : {old, fresh}) QVERIFY(historytest::makeFile(path, 10));
    QFile oldFile(old);
    // setFileTime works only on an open file.
    QVERIFY(oldFile.open(QIODevice::ReadWrite));
    QVERIFY(oldFile.setFileTime(QDateTime::currentDateTime().addSecs(-7200),
                                QFileDevice::FileModificationTime));
    oldFile.close();

    // Handing out drag files also clears the folder of old ones. The file dated two hours back
    // goes and the one just made stays, since another program may still be reading a recent drag.
    const QStringList paths = w.dragPaths({added.at(0).id, guide.id, added.at(1).id});
    QCOMPARE(paths.size(), 2);            // the guide has no file to give
    QVERIFY(paths.at(0) != paths.at(1));  // equal creation times, distinct files
    for (const QString& path : paths) QVERIFY(!QImage(path).isNull());
    QVERIFY(!QFile::exists(old));
    QVERIFY(QFile::exists(fresh));
    // Files the window made are never imported again.
    QVERIFY(w.isOwnFile(paths.first()));
    // Pictures inside the library count as the window's own too, not just the drag files.
    QVERIFY(w.isOwnFile(CaptureHistory(lib()).imagePath(added.first())));
    QVERIFY(!w.isOwnFile(m_config.path() + "/elsewhere.png"));
  }

  void staleViewerLoadsAreDropped()
  {
    const QList<HistoryRecord> added = addImages(6);
    HistoryWindow w(lib(), lightTheme());
    w.show();
    // Six loads are started without a turn of the event loop in between, so results for pictures
    // already left arrive while the last one is shown.
    for (const HistoryRecord& r : added) w.openViewer(r.id);
    const HistoryRecord last = added.last();
    // The last picture is 45 wide, and no other record has that width.
    QTRY_COMPARE(w.viewerImage.size(), QSize(int(last.rect.width()), 30));
    // Lets the remaining loads finish; the short wait after it delivers their results. A late one
    // that was not dropped would replace the picture at this point.
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(50);
    QCOMPARE(w.viewerImage.size(), QSize(int(last.rect.width()), 30));
  }

  void corruptImageIsSaidForEveryActionThatNeedsIt_data()
  {
    QTest::addColumn<QString>("button");
    for (const char* name :
         {"historyCopy", "historyPin", "historyEdit", "historySave", "historyShare"})
      QTest::newRow(name) << QString::fromLatin1(name);
  }

  void corruptImageIsSaidForEveryActionThatNeedsIt()
  {
    QFETCH(QString, button);
    const QList<HistoryRecord> added = addImages(2);
    const HistoryRecord broken = added.at(0);
    {
      // The inner block closes the file, and so writes it out, before the window opens the
      // library.
      QFile file(CaptureHistory(lib()).imagePath(broken));
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      // The eight signature bytes are right and the rest is not, so the file looks like a PNG
      // until it is decoded.
      file.write("\x89PNG\r\n\x1a\n-broken");
    }
    HistoryWindow w(lib(), lightTheme());
    w.show();
    QSignalSpy copies(&w, &HistoryWindow::copyRequested);
    QSignalSpy pins(&w, &HistoryWindow::pinRequested);
    QSignalSpy edits(&w, &HistoryWindow::editRequested);
    QSignalSpy saves(&w, &HistoryWindow::saveRequested);
    QSignalSpy shares(&w, &HistoryWindow::shareRequested);
    w.openViewer(broken.id);
    auto* preview = w.findChild<ZoomView*>(QStringLiteral("historyPreview"));
    // That the file cannot be read is known only after the load has failed, so the button is not
    // pressed before.
    QTRY_VERIFY(w.unreadableId == broken.id);
    QVERIFY(!preview->hasImage());
    QVERIFY(!preview->placeholderText().isEmpty());
    auto* action = w.findChild<QAbstractButton*>(button);
    QVERIFY(action);
    action->click();
    QTRY_VERIFY(dialogs::activeCard(&w));
    // None of the five requests may go out, whichever button was pressed; a receiver would
    // otherwise be handed a picture that does not exist.
    QCOMPARE(copies.size() + pins.size() + edits.size() + saves.size() + shares.size(), 0);

    // A readable neighbour goes through as before.
    w.openViewer(added.at(1).id);
    QTRY_VERIFY(!w.viewerImage.isNull());
    w.findChild<QAbstractButton*>(QStringLiteral("historyCopy"))->click();
    QCOMPARE(copies.size(), 1);
  }

  void missingModelsLeaveTheRecordUnindexed()
  {
    ocr::OcrService::instance().setModelDirFinder([] { return QString(); });
    const QList<HistoryRecord> added = addImages(1);
    HistoryWindow w(lib(), lightTheme());
    w.show();
    w.openViewer(added.first().id);
    // The recognition is asked for once the full image is there, and says so while it runs;
    // where no models are installed at all the window does not even ask.
    QTRY_VERIFY(w.ocrSkippedIds.contains(added.first().id) ||
                (!w.viewerImage.isNull() && !ocr::OcrEngine::isAvailable()));
    QCOMPARE(w.ocrRequestedId, 0);
    QVERIFY(w.ocrHint->isHidden() || w.ocrHint->text() != QStringLiteral("正在识别…"));
    const HistoryRecord stored = CaptureHistory(lib()).records().first();
    QCOMPARE(stored.ocrState, QString());  // tried again once models exist
    // Background indexing of the record on show uses the same hint as the viewer's own
    // recognition, and id 0 takes it away again.
    w.setIndexingRecord(added.first().id);
    QCOMPARE(w.ocrHint->text(), QStringLiteral("正在识别…"));
    w.setIndexingRecord(0);
    QVERIFY(w.ocrHint->text().isEmpty());
    // The service is shared by the whole run, so the finder set above would stay in place after
    // this case.
    ocr::OcrService::instance().setModelDirFinder(&ocr::OcrEngine::findModelDir);
  }

  // Stepping on in the viewer replaces the recognition of the picture left, if it still waits:
  // only the picture shown is read, and the one left stays for the background indexing.
  void viewerStepReplacesTheWaitingRecognition()
  {
    // Declared before the window and therefore destroyed after it.
    testkit::StandInOcrModels models;
    const QList<HistoryRecord> added = addImages(2);
    HistoryWindow w(lib(), lightTheme());
    w.show();
    // Holds recognition back, so the first request is still waiting when the viewer moves on.
    testkit::OcrGate gate;
    w.openViewer(added.first().id);
    QTRY_COMPARE(w.ocrRequestedId, added.first().id);
    w.openViewer(added.last().id);
    QTRY_COMPARE(w.ocrRequestedId, added.last().id);
    gate.open();
    QTRY_COMPARE(w.ocrRequestedId, 0);
    // The gate's own holder was read first, then only the second picture, 41x30. The first
    // picture, 40x30, must not appear.
    QCOMPARE(gate.read(), (QList<QSize>{testkit::OcrGate::kHolder, QSize(41, 30)}));
    const auto ocrStateOf = [this](qint64 id) {
      for (const HistoryRecord& r : CaptureHistory(lib()).records())
        if (r.id == id) return r.ocrState;
      // Differs from the empty state, so a record that has vanished cannot pass for one that was
      // not read.
      return QStringLiteral("gone");
    };
    QTRY_COMPARE(ocrStateOf(added.last().id), QStringLiteral("done"));
    QCOMPARE(ocrStateOf(added.first().id), QString());
  }

  // The recognised text goes to the clipboard; where another program holds it, a card says the
  // text was not copied.
  void copyingRecognisedTextSaysWhenTheClipboardRefuses()
  {
    const QList<HistoryRecord> added = addImages(1);
    // Text and state are stored beforehand, so the case needs no recognition.
    CaptureHistory(lib()).update(added.first().id, [](HistoryRecord& r) {
      r.ocrState = QStringLiteral("done");
      r.ocrText = QStringLiteral("Hello, world (twice).");
    });
    HistoryWindow w(lib(), lightTheme());
    w.show();
    w.openViewer(added.first().id);
    auto* copy = w.findChild<QAbstractButton*>(QStringLiteral("historyCopyText"));
    QVERIFY(copy);
    copy->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Hello, world (twice)."));
    QVERIFY(!dialogs::activeCard(&w));
    // From here on another owner holds the clipboard, so the same click has to fail and say so.
    testkit::ClipboardKeeper keeper;
    copy->click();
    QTRY_VERIFY(dialogs::activeCard(&w));
    QVERIFY(testkit::answerCard(dialogs::activeCard(&w), 0));
  }

  void onlyWebAddressesAreOpened()
  {
    QStringList opened;
    // Replaces the real opener, so nothing reaches the desktop and the list shows exactly what
    // would have been opened.
    setUrlOpenerForTests([&opened](const QUrl& url) {
      opened << url.toString();
      return true;
    });
    // Besides foreign schemes the list has a plain path and a web address without a host; they
    // must be turned down before the opener is called.
    for (const QString& text :
         {QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:alert(1)"),
          QStringLiteral("dravik://open?x=1"), QStringLiteral("/etc/passwd"),
          QStringLiteral("https://"), QStringLiteral("ftp://example.org/")})
      QVERIFY2(!openSourceUrl(text), qPrintable(text));
    QVERIFY(opened.isEmpty());
    // Spaces around the address are trimmed and one inside does not spoil it; the next line shows
    // that the scheme may be in capitals.
    QVERIFY(openSourceUrl(QStringLiteral(" https://example.org/a b ")));
    QVERIFY(openSourceUrl(QStringLiteral("HTTP://example.org")));
    QCOMPARE(opened.size(), 2);
    // The opener holds a reference to a local list, so it must be taken out before this case
    // returns.
    setUrlOpenerForTests({});
  }

  void revealFallsBackToTheFolderHandler()
  {
    // No FileManager1 on this bus: a stub xdg-open on PATH receives the folder as its argument.
    QTemporaryDir bin;
    const QString log = bin.path() + "/args";
    QFile stub(bin.path() + "/xdg-open");
    QVERIFY(stub.open(QIODevice::WriteOnly));
    // The stub writes each argument on a line of its own, so a folder name split at a space would
    // show up as more than one line.
    stub.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(log).toUtf8());
    stub.close();
    stub.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
    const QByteArray path = qgetenv("PATH");
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // The stub's folder goes in front, so it is found before an installed xdg-open, while the rest
    // of PATH stays usable.
    qputenv("PATH", bin.path().toUtf8() + ":" + path);
    // Spaces, a semicolon and $( ) would do harm if the call went through a shell.
    const QString file = m_config.path() + "/a name; with $(chars).png";
    QVERIFY(historytest::makeFile(file, 4));
    // A file that does not exist gives None, and the folder is not opened in its place.
    QCOMPARE(revealInFolder(m_config.path() + "/missing.png"), RevealMethod::None);
    const RevealMethod method = revealInFolder(file);
    // Put back before the checks, since a failed check or a skip leaves the function at once.
    qputenv("PATH", path);
    if (method == RevealMethod::FileManager1) QSKIP("a file manager answered on this session bus");
    QCOMPARE(method, RevealMethod::OpenFolder);
    QTRY_VERIFY(QFile::exists(log));
    // The shell creates the log before it writes into it, so the content is waited for separately.
    // The argument is the folder, not the file.
    QTRY_COMPARE(QString::fromUtf8(historytest::readFile(log)).trimmed(), m_config.path());
    Q_UNUSED(bus);
  }

  void revealSaysWhenNothingOpensFolders_data()
  {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("message");
    QTest::newRow("handler fails") << "#!/bin/sh\nexit 3\n"
                                   << "这台电脑上没有能打开文件夹的程序";
    QTest::newRow("no xdg-open at all") << QString() << "这台电脑上没有能打开文件夹的程序";
    QTest::newRow("handler opens it") << "#!/bin/sh\nexit 0\n" << QString();
  }

  void revealSaysWhenNothingOpensFolders()
  {
    QFETCH(QString, opener);
    QFETCH(QString, message);
    // A real file manager would answer first and the handler under test would never be asked.
    if (QDBusConnection::sessionBus().isConnected() &&
        QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.FileManager1")))
      QSKIP("a file manager answers on this session bus");
    QTemporaryDir bin;
    // Without an opener the folder stays empty, which stands for a computer that has no xdg-open.
    if (!opener.isEmpty()) {
      QFile stub(bin.path() + "/xdg-open");
      QVERIFY(stub.open(QIODevice::WriteOnly));
      stub.write(opener.toUtf8());
      stub.close();
      stub.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    const QList<HistoryRecord> added = addImages(1);
    HistoryWindow w(lib(), lightTheme());
    w.show();
    w.openViewer(added.at(0).id);
    ElidedLabel* place = nullptr;
    // Of the info values the clickable one is the file's place; the click is made by calling its
    // handler directly.
    for (auto* label : w.findChildren<ElidedLabel*>(QStringLiteral("historyInfoValue")))
      if (label->isClickable()) place = label;
    QVERIFY(place);
    const QByteArray path = qgetenv("PATH");
    // Here PATH is the stub's folder alone, so an installed xdg-open cannot be found. The stubs
    // still run because they name /bin/sh in full and use only its built-in exit.
    qputenv("PATH", bin.path().toUtf8());
    place->onClick();
    qputenv("PATH", path);
    if (message.isEmpty()) {
      // There is no event to wait for when nothing should happen, so the card gets a fixed time in
      // which to appear.
      QTest::qWait(300);
      QVERIFY(!card(&w));
      return;
    }
    QTRY_VERIFY(card(&w));
    auto* text = card(&w)->findChild<QLabel*>(QStringLiteral("dlgText"));
    QVERIFY(text);
    QVERIFY2(text->text().startsWith(message), qPrintable(text->text()));
    // The message also names the folder, so the user can go there by hand.
    QVERIFY(text->text().contains(lib()));
  }

  void revealAsksTheFileManager()
  {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) QSKIP("no session bus");
    FakeFileManager manager;
    // Both the object and the service name are needed to be reachable. If either is taken, the
    // case cannot stand in for the file manager and is skipped.
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.FileManager1")))
      QSKIP("a file manager already owns its name on this bus");
    // The name holds a percent sign, spaces and a #, which mean something else in a URI unless
    // they are encoded.
    const QString file = m_config.path() + "/100% a name; #1 $(x).png";
    QVERIFY(historytest::makeFile(file, 4));
    QCOMPARE(revealInFolder(file), RevealMethod::FileManager1);
    // Given back before the checks, so a failure does not leave the name taken for later cases.
    bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    QCOMPARE(manager.shown.size(), 1);
    // One well-formed URI that names exactly the file, whatever its name holds.
    const QString uri = manager.shown.first();
    QVERIFY2(!uri.contains(' ') && !uri.contains('#'), qPrintable(uri));
    // Strict parsing refuses a badly encoded address, and turning it back into a path must give
    // the very same name.
    QCOMPARE(QUrl(uri, QUrl::StrictMode).toLocalFile(), file);
  }

  void layoutSettings()
  {
    // Written before the window is made, since it takes its layout and tile width from the
    // settings on construction.
    QSettings().setValue(QStringLiteral("history/layout"), 2);
    QSettings().setValue(QStringLiteral("history/tileWidth"), 400);
    HistoryWindow w(lib(), lightTheme());
    QCOMPARE(w.layoutModeValue(), 2);
    QVERIFY(!w.sizeSlider->isEnabled());  // the list has one card height from the start
    // The stored 400 lies beyond the slider's range and is brought down to its end at 320.
    QCOMPARE(w.sizeSlider->value(), 320);
    w.setLayoutMode(1);
    QVERIFY(w.sizeSlider->isEnabled());
    QCOMPARE(QSettings().value(QStringLiteral("history/layout")).toInt(), 1);
  }

  // A window whose layout menu was opened must close cleanly, open or closed menu alike.
  void closesAfterItsLayoutMenu()
  {
    for (const bool dismissFirst : {false, true}) {
      // Made on the heap so that it can be deleted at a chosen moment, with the menu either still
      // open or already dismissed.
      auto* w = new HistoryWindow(lib(), lightTheme());
      w->resize(1000, 700);
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w));
      w->showLayoutMenu();
      QVERIFY(w->layoutMenu && w->layoutMenu->isVisible());
      if (dismissFirst) w->layoutMenu->dismiss();
      QApplication::processEvents();
      delete w;
    }
  }

  // At its narrowest the window still shows the sidebar's scopes whole and keeps the search box
  // clear of the window buttons, in the languages with the longest texts.
  void narrowWindowKeepsTextsWhole_data()
  {
    QTest::addColumn<QString>("language");
    for (const char* language : {"zh", "en", "de", "ru", "fr"})
      QTest::newRow(language) << language;
  }
  void narrowWindowKeepsTextsWhole()
  {
    QFETCH(QString, language);
    TranslationManager translations;
    // Applied before the window is built, so its texts are made in that language.
    translations.apply(language);
    addImages(2);
    QSettings().setValue(QStringLiteral("history/layout"), 2);
    HistoryWindow w(lib(), darkTheme());
    w.resize(w.minimumWidth(), 600);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
    QCOMPARE(w.width(), w.minimumWidth());
    int checked = 0;
    for (QAbstractButton* button : w.sidebarItems) {
      auto* item = dynamic_cast<SideItem*>(button);
      // Tags carry names chosen by the user and may be cut off; only the fixed entries have to
      // fit.
      if (!item || !item->property("tag").toString().isEmpty()) continue;
      QVERIFY2(item->width() >= item->fullWidth(), qPrintable(item->text()));
      ++checked;
    }
    // Keeps the loop from passing without having measured anything.
    QVERIFY(checked >= 10);
    // Brings the box into window coordinates, as its own position is relative to its parent.
    const QRect search(w.searchEdit->mapTo(&w, QPoint(0, 0)), w.searchEdit->size());
    // The window buttons take the header's last 154 pixels.
    QVERIFY2(search.right() < w.width() - 140, qPrintable(QString::number(search.right())));
    QVERIFY(search.width() >= w.searchEdit->minimumSizeHint().width());
    // The other cases compare Chinese texts, so the language has to go back.
    translations.apply(QStringLiteral("zh"));
  }

  // Cards are drawn once and copied while scrolling: a copy must never outlive what it shows.
  void cardPicturesFollowTheirRecordAndState()
  {
    const QList<HistoryRecord> added = addImages(1);
    HistoryWindow w(lib(), lightTheme());
    w.resize(1000, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    HistoryModel* model = modelOf(w);
    const QModelIndex index = model->index(model->rowOf(added.at(0).id), 0);
    // Without this wait the first picture would show the card before its thumbnail, and the later
    // comparisons would differ for that reason alone.
    QTRY_VERIFY(!model->isThumbnailPending(added.at(0).id) && model->cachedThumbnailCount() == 1);
    // Takes only the card's part of the viewport, after pending repaints have run.
    const auto card = [&] {
      QApplication::processEvents();
      return w.grid->viewport()->grab(w.grid->visualRect(index)).toImage();
    };
    const QImage plain = card();
    w.selectIds({added.at(0).id});
    const QImage selected = card();
    QVERIFY(selected != plain);
    w.selectIds({});
    // Going back must give the very same pixels, which shows that the selected look was not kept
    // for the plain card.
    QCOMPARE(card(), plain);
    // Changed in memory only (modifiedAt as before), as a reload of another writer's index does.
    HistoryRecord favourite = model->record(0);
    // Only the model's record changes, nothing is written. The kept picture must therefore depend
    // on the content shown and not just on a modification time.
    favourite.favorite = true;
    favourite.tags = {QStringLiteral("bug")};
    model->setRecords({favourite});
    QVERIFY(card() != plain);
    model->setRecords({added.at(0)});
    QCOMPARE(card(), plain);
    w.setTheme(darkTheme());
    QVERIFY(card() != plain);
  }

  void sortAndScopes()
  {
    const QList<HistoryRecord> added = addImages(3);
    CaptureHistory(lib()).update(added.at(0).id, [](HistoryRecord& r) { r.favorite = true; });
    HistoryWindow w(lib(), lightTheme());
    // Newest first is the order at the start, so the record added last is on top.
    QCOMPARE(modelOf(w)->record(0).id, added.at(2).id);
    emit w.sortBtn->clicked();
    QCOMPARE(w.sortBtn->text(), QStringLiteral("最早在前"));
    QCOMPARE(modelOf(w)->record(0).id, added.at(0).id);
    // Scope 1 holds the favourites, of which there is one, so the count reads 1 / 3.
    w.setScope(1, QString());
    QCOMPARE(w.visibleCount(), 1);
    QCOMPARE(w.countLabel->text(), QStringLiteral("1 / 3 张"));
    QCOMPARE(w.scopeTitle->text(), QStringLiteral("收藏"));
    w.selectIds({added.at(0).id});
    QVERIFY(w.batchBar->isVisibleTo(&w));
    QCOMPARE(w.batchCountLabel->text(), QStringLiteral("已选 1 项"));
    // The only selected record is a favourite already, so the button offers to take that away.
    QCOMPARE(w.batchFavoriteBtn->text(), QStringLiteral("取消收藏"));
  }

  void shareLinks()
  {
    const QList<HistoryRecord> added = addImages(2);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    CaptureHistory(lib()).update(added.at(0).id, [now](HistoryRecord& r) {
      for (int i = 0; i < 5; ++i) {
        HistoryUpload u;
        u.objectId = QStringLiteral("obj%1").arg(i);
        u.shareUrl = QStringLiteral("https://share.example/s/%1").arg(i);
        // Upload 4 is the newest at one second old and upload 0 the oldest at five. Shown newest
        // first, position 0 is therefore obj4 with the password, position 1 is obj3 under review
        // and position 2 the revoked obj2.
        u.createdAt = now - (5 - i) * 1000;
        r.uploads << u;
      }
      r.uploads[4].hasPassword = true;
      r.uploads[3].block = QStringLiteral("review");
      r.uploads[3].blockReasons = {QStringLiteral("spam"), QStringLiteral("abuse")};
      r.uploads[2].state = QStringLiteral("revoked");
    });
    HistoryWindow w(lib(), lightTheme());
    w.show();
    w.openViewer(added.at(0).id);
    QCOMPARE(w.uploadsTitle->text(), QStringLiteral("分享记录 · 5"));
    QCOMPARE(w.uploadsLayout->count(), 3 + 2 + 2);  // three entries, two lines, line and toggle
    auto* toggle = w.uploadsBox->findChild<QToolButton*>(QStringLiteral("uploadsToggle"));
    QVERIFY(toggle);
    QCOMPARE(toggle->text(), QStringLiteral("显示更早的 2 条"));
    const auto metaOf = [&w](int position) {
      // Entries and separating lines take turns in the layout, so entry n is found at item 2n.
      auto* entry = w.uploadsLayout->itemAt(position * 2)->widget();
      return entry->findChild<ElidedLabel*>(QStringLiteral("historyUploadMeta"))->text();
    };
    QVERIFY(metaOf(0).endsWith(QStringLiteral("永久 · 有密码")));
    QVERIFY(metaOf(1).endsWith(QStringLiteral("spam、abuse")));
    auto* review = w.uploadsLayout->itemAt(2)->widget();
    // A link under review leads nowhere useful yet, so copying it is not offered, while renaming
    // still is.
    QVERIFY(!review->findChild<QToolButton*>(QStringLiteral("uploadCopy")));
    QVERIFY(review->findChild<QToolButton*>(QStringLiteral("uploadRename")));
    auto* link = w.uploadsLayout->itemAt(0)->widget()->findChild<ElidedLabel*>(
        QStringLiteral("historyUploadLink"));
    // The link is shown without its scheme.
    QCOMPARE(link->text(), QStringLiteral("share.example/s/4"));
    emit toggle->clicked();
    // Five entries, four lines between them, then the last line with the toggle: 11 items.
    QCOMPARE(w.uploadsLayout->count(), 5 + 4 + 2);
    CaptureHistory(lib()).update(added.at(1).id, [now](HistoryRecord& r) {
      r.uploadError = QStringLiteral("file_too_large");
      r.uploadErrorAt = now;
    });
    // The error was stored behind the open window, so the window has to read the library again
    // before it can show it.
    w.reload();
    w.openViewer(added.at(1).id);
    QVERIFY(!w.uploadsBox->isVisibleTo(&w));
    // A failed upload reads as the cloud's short phrase, never as its code word.
    auto* problem = w.findChild<QWidget*>(QStringLiteral("historyInfoProblem"));
    QVERIFY(problem);
    QCOMPARE(problem->findChild<QLabel*>(QStringLiteral("historyInfoValue"))->text(),
             cloud::shareErrorShortText(QStringLiteral("file_too_large")));
    w.openViewer(added.at(0).id);
    QCOMPARE(w.uploadsLayout->count(), 3 + 2 + 2);  // another record in between: collapsed again
  }

  void mediaPreview()
  {
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty() ||
        QStandardPaths::findExecutable("convert").isEmpty())
      QSKIP("ffmpeg and ImageMagick make the media files");
    QTemporaryDir dir;
    const QString mp4 = dir.path() + "/clip.mp4";
    const QString gif = dir.path() + "/anim.gif";
    QCOMPARE(QProcess::execute("ffmpeg", {"-loglevel",
                                          "error",
                                          "-y",
                                          "-f",
                                          "lavfi",
                                          "-i",
                                          "testsrc=size=160x120:rate=25",
                                          "-f",
                                          "lavfi",
                                          "-i",
                                          "sine=frequency=440",
                                          "-t",
                                          "2",
                                          "-c:v",
                                          "libx264",
                                          "-pix_fmt",
                                          "yuv420p",
                                          "-c:a",
                                          "aac",
                                          mp4}),
             0);
    QCOMPARE(QProcess::execute("convert", {"-size", "16x12", "xc:red", "xc:lime", "xc:blue",
                                           "-loop", "0", "-set", "delay", "20", gif}),
             0);
    MediaPreview preview(lightTheme());
    preview.resize(400, 300);
    preview.show();
    QSignalSpy frames(&preview, &MediaPreview::frameShown);
    QSignalSpy playing(&preview, &MediaPreview::playingChanged);
    // The poster is null, so the picture checked below can only come from the clip itself.
    preview.showVideo(mp4, QImage(), QSize(160, 120));
    QVERIFY(preview.isLoaded());
    QVERIFY(preview.hasPlayable());
    QCOMPARE(preview.durationMs(), 2000.0);
    // A quarter of 2000 ms is 500, exactly the most allowed.
    QCOMPARE(preview.positionMs(), 500.0);  // a quarter in, at most half a second
    QTRY_VERIFY(frames.size() >= 1);
    QVERIFY(preview.view()->hasImage());
    QCOMPARE(preview.timeText(), QStringLiteral("0:00 / 0:02"));
    preview.togglePlay();
    // One signal for the start; the second, at the end of the clip, comes without a further click,
    // and the position returns to 0.
    QCOMPARE(playing.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(playing.size(), 2, 5000);  // plays to the end and stops
    QCOMPARE(preview.positionMs(), 0.0);
    preview.seekFraction(0.5);
    // Half of 2000 ms is 1000, shown as 0:01.
    QCOMPARE(preview.timeText(), QStringLiteral("0:01 / 0:02"));

    preview.showGif(gif, QImage());
    QVERIFY(preview.isLoaded());
    // A GIF starts by itself, while a video waits for the first togglePlay.
    QVERIFY(preview.isPlaying());
    preview.togglePlay();
    QVERIFY(!preview.isPlaying());
    preview.seekFraction(1.0);
    // A GIF counts frames instead of time, and the far end is the last of its three.
    QTRY_COMPARE(preview.timeText(), QStringLiteral("3 / 3"));

    preview.showVideo(dir.path() + "/gone.mp4", QImage(), QSize());
    QVERIFY(!preview.isLoaded());
    QCOMPARE(preview.placeholderText(), QStringLiteral("视频文件缺失"));
    QVERIFY(historytest::makeFile(dir.path() + "/bad.gif", 30));
    preview.showGif(dir.path() + "/bad.gif", QImage());
    QCOMPARE(preview.placeholderText(), QStringLiteral("无法读取这个 GIF"));
    preview.showSteps(dir.path() + "/no-guide");
    QCOMPARE(preview.mode(), MediaPreview::Mode::Steps);
    QCOMPARE(preview.stepsText(), QStringLiteral("操作指南缺失或已损坏"));
    QVERIFY(!preview.hasPlayable());

    // A guide whose second step is hidden numbers its third step 2; pictures fill in later.
    const QString guideDir = dir.path() + "/guide";
    QDir().mkpath(guideDir);
    steps::StepDoc doc;
    // Each step tests one rule: the first has no title, the second is hidden, the third has a
    // description of spaces only.
    for (int i = 0; i < 3; ++i) {
      steps::StepItem step;
      step.id = QString::number(i);
      step.title = i == 0 ? QString() : QStringLiteral("Step %1").arg(i);
      step.hidden = i == 1;
      step.desc = i == 2 ? QStringLiteral("   ") : QStringLiteral("Click it");
      step.image = QStringLiteral("step-%1.png").arg(i);
      QVERIFY(steps::writeImage(guideDir, step.image, historytest::solidImage(3000, 100)));
      doc.steps << step;
    }
    QVERIFY(steps::saveGuide(doc, guideDir));
    preview.showSteps(guideDir);
    QCOMPARE(preview.visibleSteps(), 2);
    QCOMPARE(preview.stepsText(), QStringLiteral("1\n（未命名）\nClick it\n2\nStep 2"));
    QTRY_COMPARE(preview.pendingStepImages(), 0);
    preview.clear();
    QCOMPARE(preview.mode(), MediaPreview::Mode::None);
  }

  // A step's click marker and number badge show in the viewer as in the step editor: composed
  // on the recorded picture before the 1400-px cap, so wide pictures keep them in place.
  void stepPicturesShowTheirMarks_data()
  {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPointF>("click");
    // At 2800 wide the picture is halved to 1400, so a marker recorded at (1400, 450) must end up
    // at (700, 225). Drawn after scaling at its recorded place, it would be at the edge.
    QTest::newRow("wider than the cap") << QSize(2800, 900) << QPointF(1400, 450);
    QTest::newRow("narrow") << QSize(731, 501) << QPointF(300, 250);
    QTest::newRow("marker at the corner") << QSize(1500, 400) << QPointF(1480, 390);
  }

  void stepPicturesShowTheirMarks()
  {
    QFETCH(QSize, size);
    QFETCH(QPointF, click);
    QTemporaryDir dir;
    const QImage shot = historytest::solidImage(size.width(), size.height(), QColor(20, 160, 40));
    steps::StepItem step;
    step.id = QStringLiteral("1");
    step.title = QStringLiteral("Click");
    step.image = QStringLiteral("step-1.png");
    // The call is also given the address of step.seq, and composeStepImage below takes that same
    // value, so marker and badge belong together.
    step.ann = steps::clickMarkerAnnotation(click, 30, &step.seq);
    QVERIFY(steps::writeImage(dir.path(), step.image, shot));
    steps::StepDoc doc;
    doc.steps << step;
    QVERIFY(steps::saveGuide(doc, dir.path()));

    MediaPreview preview(lightTheme());
    preview.resize(500, 400);
    preview.showSteps(dir.path());
    QTRY_COMPARE(preview.pendingStepImages(), 0);
    const QImage shown = preview.stepImage(0);
    // Follows the same order as the viewer, marks first and scaling after. The other way round the
    // pixels would differ and the exact comparison would fail.
    QImage expected = steps::composeStepImage(shot, step.ann, step.seq);
    if (expected.width() > 1400) expected = expected.scaledToWidth(1400, Qt::SmoothTransformation);
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(testkit::maxChannelDifference(shown, expected), 0);
    // And the marks are there: the composed picture is not the plain one.
    QImage plain = shot.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (plain.width() > 1400) plain = plain.scaledToWidth(1400, Qt::SmoothTransformation);
    // A difference this large can only come from the drawn marks, not from smoothing during
    // scaling.
    QVERIFY(testkit::maxChannelDifference(shown, plain) > 100);
  }
};

}  // namespace dravik::ui

QTEST_MAIN(dravik::ui::HistoryWindowTest)
#include "tst_historywindow.moc"

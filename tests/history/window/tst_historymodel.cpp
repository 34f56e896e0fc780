/*
 * Exercises the history list away from its window: row grouping, day runs, tooltips, thumbnail
 * loading, card packing, card sizes and the short texts on cards. Most cases hand made-up records
 * to a HistoryModel whose folder does not exist, so rows and headers follow from the record list
 * alone. The thumbnail cases store real records through CaptureHistory first and then open a model
 * on the same folder; a first request there returns a null picture and the result is announced
 * through dataChanged. The grouping cases count back from today's date, so their expectations hold
 * on whatever day they run.
 */
#include "history/capturehistory.h"
#include "history/window/historydelegate.h"
#include "history/window/historymodel.h"
#include "history/window/historytexts.h"
#include "tests/history/historytestutil.h"
#include "testkit/testkit.h"

#include <QtTest>

using dravik::HistoryRecord;
using namespace dravik::ui;

namespace {

// Sets only the id and the creation time; the rest stays at its defaults, which leaves the kind
// empty.
HistoryRecord at(qint64 id, const QDateTime& time)
{
  HistoryRecord r;
  r.id = id;
  r.createdAt = time;
  return r;
}

// Noon keeps the time well away from either end of the day, so only the date decides the group. A
// negative count lies ahead: daysAgo(-1) is tomorrow at 12:00.
QDateTime daysAgo(int days)
{
  return QDateTime(QDate::currentDate().addDays(-days), QTime(12, 0));
}

}  // namespace

class TestHistoryModel : public QObject {
  Q_OBJECT

 private slots:
  // Test mode sends the standard folders to a place of their own, so a run does not touch the
  // user's real data.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void emptyList()
  {
    HistoryModel model(QStringLiteral("/nonexistent"));
    model.setRecords({});
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.headers().isEmpty());
    QVERIFY(model.days().isEmpty());
  }

  void groupsAndHeaders()
  {
    HistoryModel model(QStringLiteral("/nonexistent"));
    // The ages 0, 2, 5 and 10 days fall into four different groups, so each record brings its own
    // header: 4 + 4 = 8 rows.
    model.setRecords({at(1, daysAgo(0)), at(2, daysAgo(2)), at(3, daysAgo(5)),
                      at(4, daysAgo(10))});
    QCOMPARE(model.rowCount(), 8);
    const QStringList labels{"今天", "近三天", "近 7 天", "以上"};
    // Headers and records alternate, so header i sits at row 2i and its record right below. For i
    // = 2 that is header row 4 and record 3 at row 5.
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(model.headerLabel(i * 2), labels.at(i));
      QCOMPARE(model.headerCount(i * 2), 1);
      QCOMPARE(model.recordAt(i * 2 + 1)->id, qint64(i + 1));
    }
    // Out of order: a header at every change of group.
    model.setRecords({at(1, daysAgo(0)), at(2, daysAgo(10)), at(3, daysAgo(0))});
    QCOMPARE(model.headers().size(), 3);
    // A record of tomorrow is today's.
    model.setRecords({at(1, daysAgo(-1))});
    QCOMPARE(model.headerLabel(0), QStringLiteral("今天"));
  }

  // The rows are: 0 header, 1 and 2 today's records, 3 header, 4 yesterday's record, 5 the one
  // from two days ago. A day that opens a group is anchored at the header above it, as in {4, 3,
  // 1}. The last day shares its group with yesterday and has no header, so it is anchored at its
  // own first row: {5, 5, 1}.
  void dayRuns()
  {
    HistoryModel model(QStringLiteral("/nonexistent"));
    model.setRecords({at(1, daysAgo(0)), at(2, daysAgo(0)), at(3, daysAgo(1)),
                      at(4, daysAgo(2))});
    const QList<HistoryModel::DayRun>& days = model.days();
    QCOMPARE(days.size(), 3);
    const int expected[3][3] = {{1, 0, 2}, {4, 3, 1}, {5, 5, 1}};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(days.at(i).firstRow, expected[i][0]);
      QCOMPARE(days.at(i).anchorRow, expected[i][1]);
      QCOMPARE(days.at(i).count, expected[i][2]);
    }
    QCOMPARE(model.rowOf(4), 5);
    QCOMPARE(model.rowOf(99), -1);
    // Header rows and rows out of range both give a null pointer, so callers have to test the
    // result before using it.
    QCOMPARE(model.recordAt(0), nullptr);
    QCOMPARE(model.recordAt(-1), nullptr);
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemFlags(Qt::ItemIsEnabled));
    // 37 is 1 + 4 + 32 in Qt's item flags: selectable, drag enabled and enabled. A header is
    // enabled only, so it can be neither selected nor dragged.
    QCOMPARE(int(model.flags(model.index(1, 0))), 37);
    QCOMPARE(model.data(model.index(1, 0), HistoryModel::IdRole).toLongLong(), 1);
    QVERIFY(!model.data(model.index(1, 0), Qt::DisplayRole).isValid());
  }

  void tooltip()
  {
    HistoryModel model(QStringLiteral("/nonexistent"));
    HistoryRecord r = at(1, QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7)));
    model.setRecords({r});
    QCOMPARE(model.data(model.index(1, 0), Qt::ToolTipRole).toString(),
             QStringLiteral("2024-03-01 09:05:07"));
    // The model was given a copy of r in its list, so changes made here show up only after the
    // next setRecords.
    r.sourceTitle = QStringLiteral("Title");  // a title without an application is not shown
    r.note = QStringLiteral("note");
    model.setRecords({r});
    QCOMPARE(model.data(model.index(1, 0), Qt::ToolTipRole).toString(),
             QStringLiteral("2024-03-01 09:05:07\nnote"));
  }

  void thumbnailsLoadOnceAndMissingOnesArePlaceholders()
  {
    QTemporaryDir dir;
    dravik::CaptureHistory history(dir.path());
    HistoryRecord r;
    r.uuid = HistoryRecord::newUuid();
    r.rect = QRectF(0, 0, 40, 30);
    const HistoryRecord stored = history.addCapture(r, historytest::solidImage(40, 30),
                                                    historytest::solidImage(40, 30));
    QVERIFY(stored.id != 0);
    // No thumbnail was ever stored for this id, so its load has to fail.
    HistoryRecord missing = at(777, daysAgo(0));
    HistoryModel model(dir.path());
    model.setRecords({stored, missing});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The first request only starts the load and returns a null picture; callers draw without it
    // and ask again after dataChanged.
    QVERIFY(model.thumbnail(stored).isNull());
    QVERIFY(model.thumbnail(stored).isNull());  // a second ask while loading starts nothing
    QVERIFY(model.thumbnail(missing).isNull());
    // Three requests give two signals: the stored record was asked for twice but loaded once, and
    // the failed load is announced as well.
    QTRY_COMPARE(changed.size(), 2);
    QVERIFY(model.thumbnail(stored).width() > 1);
    // A failed load is remembered as a 1x1 picture, so the record is not pending forever. That is
    // why a real thumbnail is recognised by a width above 1.
    QCOMPARE(model.thumbnail(missing).size(), QSize(1, 1));
    QVERIFY(!model.isThumbnailPending(missing.id));

    // An unchanged reset keeps the cache; an edit drops the record's entry.
    model.setRecords({stored, missing});
    QCOMPARE(model.cachedThumbnailCount(), 2);
    HistoryRecord edited = stored;
    // A second ahead of now, so that the value surely differs from what the stored record carries.
    edited.editedAt = QDateTime::currentMSecsSinceEpoch() + 1000;
    model.setRecords({edited, missing});
    // Only the edited record loses its entry; the placeholder of the missing one stays, which
    // leaves 1 of 2.
    QCOMPARE(model.cachedThumbnailCount(), 1);
  }

  void mediaWithoutStoredPosterGetsAFrameOfItself_data()
  {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::newRow("video") << "video"
                           << "clip.mp4";
    QTest::newRow("gif") << "gif"
                         << "clip.gif";
  }

  // A recording whose poster could not be made when it was added still shows a frame of itself.
  void mediaWithoutStoredPosterGetsAFrameOfItself()
  {
    QFETCH(QString, kind);
    QFETCH(QString, file);
    DRAVIK_REQUIRE_PROGRAM("ffmpeg");
    QTemporaryDir dir;
    const QString media = dir.filePath(file);
    int code = -1;
    // Both sides of 731x501 are odd, which 4:2:0 chroma cannot hold, so the video is made with
    // yuv444p. The GIF gets an 8-bit format instead.
    dravik::testkit::runProgram(
        "ffmpeg",
        {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=731x501:rate=10:duration=1", "-pix_fmt",
         kind == "gif" ? "rgb8" : "yuv444p", "-y", media},
        &code);
    QCOMPARE(code, 0);
    dravik::CaptureHistory history(dir.filePath("history"));
    HistoryRecord r;
    r.kind = kind;
    r.mediaPath = media;
    // The null image stands for the poster that could not be made; the record must be stored all
    // the same.
    const HistoryRecord added = history.addMedia(r, QImage());
    QVERIFY(added.id != 0);
    HistoryModel model(dir.filePath("history"));
    model.setRecords({added});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.thumbnail(added).isNull());
    QTRY_COMPARE(changed.size(), 1);
    QVERIFY(model.thumbnail(added).width() > 1);
    // Made once: the next window reads it back from the library.
    QVERIFY(!history.loadThumbnail(added).isNull());
  }

  // The cache is not trimmed entry by entry. 601 pictures are kept, and the next one empties the
  // cache before going in, so the count drops from 601 to 1. The ids need no record in the model.
  void thumbnailCacheBound()
  {
    HistoryModel model(QStringLiteral("/nonexistent"));
    const QImage tiny = historytest::solidImage(2, 2);
    for (int i = 1; i <= 601; ++i) model.thumbnailReady(i, tiny);
    QCOMPARE(model.cachedThumbnailCount(), 601);
    model.thumbnailReady(602, tiny);
    QCOMPARE(model.cachedThumbnailCount(), 1);
  }

  // The time is rounded to the nearest second before it is split up: 3599499 ms becomes 3599 s,
  // 59:59, while 3599500 ms becomes 3600 s and switches to the form with hours. 3723000 ms is 1 h
  // 2 min 3 s, with minutes padded to two digits only after an hour.
  void durations_data()
  {
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0:00";
    QTest::newRow("rounds down below half") << qint64(499) << "0:00";
    QTest::newRow("rounds half up") << qint64(500) << "0:01";
    QTest::newRow("42 s") << qint64(42000) << "0:42";
    QTest::newRow("last under an hour") << qint64(3599499) << "59:59";
    QTest::newRow("an hour by rounding") << qint64(3599500) << "1:00:00";
    QTest::newRow("hours pad minutes") << qint64(3723000) << "1:02:03";
    QTest::newRow("negative") << qint64(-5000) << "0:00";
  }
  void durations()
  {
    QFETCH(qint64, ms);
    QTEST(historyDurationText(ms), "text");
  }

  void detailText()
  {
    HistoryRecord r;
    r.outSize = QSize(1920, 1080);
    QCOMPARE(historyDetailText(r), QStringLiteral("1920×1080"));
    r.kind = QStringLiteral("video");
    r.durationMs = 42000;
    QCOMPARE(historyDetailText(r), QStringLiteral("0:42 · 1920×1080"));
    // The size and duration set above are still there, but a guide shows its step count alone.
    r.kind = QStringLiteral("steps");
    r.stepCount = 5;
    QCOMPARE(historyDetailText(r), QStringLiteral("5 步"));
    QCOMPARE(historyDetailText(HistoryRecord()), QString());
  }

  void justifiedPacking()
  {
    // Three square cards at tile width 204 on 400 pixels: a full line of two 200x200 cards and
    // a last line capped at the target height.
    QList<JustifiedItem> items(3, JustifiedItem{false, 1.0});
    // The target height is 146.88, so a line holds up to 400 / 146.88 = 2.72 units of aspect. Two
    // squares fit and are stretched to 400 / 2 = 200; the third would make 3 and moves on. A last
    // line is not stretched: 146.88 is cut to 146 for the width and rounded to 147 for the height.
    QList<QSize> sizes = packJustifiedRows(items, 400, 204);
    QCOMPARE(sizes, (QList<QSize>{{200, 200}, {200, 200}, {146, 147}}));
    // A header ends the line before it as a last line; aspects are clamped.
    items = {{false, 1.0}, {true, 0}, {false, 0.1}, {false, 50.0}};
    // Aspect 0.1 counts as 0.45 and 50 as 3.2. A line that is not the last is stretched to at most
    // 1.7 times the target height, so the narrow card ends up 0.45 * 249.7 = 112 wide instead of
    // filling the line.
    sizes = packJustifiedRows(items, 400, 204);
    QCOMPARE(sizes.at(0), QSize(146, 147));
    QCOMPARE(sizes.at(1), QSize(400, 40));
    // 0.45 + 3.2 = 3.65 units wider than 400 / 146.88: the wide card starts its own line.
    QCOMPARE(sizes.at(2).width(), int(std::floor(0.45 * std::min(400 / 0.45, 1.7 * 146.88))));
    // Alone on its line the wide card is 400 / 3.2 = 125 high, which is below the target height,
    // so it fills the width.
    QCOMPARE(sizes.at(3), QSize(400, 125));
    // Narrow viewports lay out as 200 wide.
    QCOMPARE(packJustifiedRows({{false, 1.0}}, 50, 204), packJustifiedRows({{false, 1.0}}, 200, 204));
  }

  // Tile widths are kept within 140 to 360, and a viewport narrower than the tile counts as 204
  // here. Size hints depend on the tile width, the viewport width and the layout mode set at the
  // moment of asking, so the order of the setters matters.
  void delegateSizes()
  {
    HistoryModel model(QStringLiteral("/nonexistent"));
    model.setRecords({at(1, daysAgo(0))});
    HistoryDelegate delegate(&model, lightTheme());
    delegate.setTileWidth(100);
    QCOMPARE(delegate.tileWidth(), 140);
    delegate.setTileWidth(500);
    QCOMPARE(delegate.tileWidth(), 360);
    delegate.setTileWidth(204);
    delegate.setViewportWidth(100);
    QCOMPARE(delegate.viewportWidth(), 204);
    const QStyleOptionViewItem option;
    QCOMPARE(delegate.sizeHint(option, model.index(1, 0)), QSize(204, 178));
    QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), QSize(204, 40));
    delegate.setLayoutMode(HistoryDelegate::List);
    QCOMPARE(delegate.sizeHint(option, model.index(1, 0)), QSize(204, 64));
  }
};

// The style option used above needs fonts, which exist only under a GUI application.
QTEST_MAIN(TestHistoryModel)
#include "tst_historymodel.moc"

/*
 * Checks how the text typed into the history search becomes a filter and which records the filter
 * lets through. parseHistoryQuery splits the text into plain terms, tags, apps, kinds and three
 * flags, optionally on top of a query that is already set; matchesHistoryQuery then judges one
 * record by the result. The matching cases start from one sample record or a small one of their
 * own, so neither a library nor a window is involved. Time limits have no search word here and are
 * set on the query directly.
 */
#include "history/window/historyquery.h"

#include <QtTest>

using dravik::HistoryRecord;
using namespace dravik::ui;

namespace {

// The words differ from field to field, so a hit tells which field was searched. The kind stays
// empty and there are no uploads, so the record counts as a local image.
HistoryRecord sample()
{
  HistoryRecord r;
  r.id = 1;
  r.createdAt = QDateTime::currentDateTime();
  // One tag is the beginning of the other: "#wor" must match neither as a whole tag, while the
  // plain term "kflo" is found inside the second.
  r.tags = {QStringLiteral("work"), QStringLiteral("workflow")};
  r.sourceApp = QStringLiteral("Firefox");
  r.sourceTitle = QStringLiteral("Release notes");
  r.ocrText = QStringLiteral("invoice total");
  r.savedPath = QStringLiteral("/home/u/Pictures/receipt-2024.png");
  return r;
}

}  // namespace

class TestHistoryQuery : public QObject {
  Q_OBJECT

 private slots:
  void parse_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QStringList>("apps");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<int>("flags");  // 1 fav, 2 uploaded, 4 local
    QTest::newRow("spaces only add nothing") << "   " << QStringList() << QStringList()
                                             << QStringList() << QStringList() << 0;
    QTest::newRow("lone hash and app: are terms")
        << "# app:" << QStringList{"#", "app:"} << QStringList() << QStringList() << QStringList()
        << 0;
    QTest::newRow("tag keeps case") << "#Work" << QStringList() << QStringList{"Work"}
                                    << QStringList() << QStringList() << 0;
    QTest::newRow("app prefix ignores case")
        << "APP:Chrome" << QStringList() << QStringList() << QStringList{"Chrome"}
        << QStringList() << 0;
    // The three flags give 1 + 2 + 4 = 7; is:video is a kind and sets no flag.
    QTest::newRow("is words ignore case")
        << "IS:FAV Is:Video is:uploaded is:local" << QStringList() << QStringList()
        << QStringList() << QStringList{"video"} << 7;
    // Repeated kinds stay in the list twice; since one matching kind is enough, the double entry
    // changes nothing.
    QTest::newRow("guide and steps are one kind")
        << "is:guide is:steps is:image" << QStringList() << QStringList() << QStringList()
        << QStringList{"steps", "steps", "image"} << 0;
    // A word the parser does not know is searched for as typed instead of being dropped, so a
    // mistyped filter narrows the list visibly.
    QTest::newRow("unknown is: words are terms")
        << "is:favorite is: is:pdf" << QStringList{"is:favorite", "is:", "is:pdf"}
        << QStringList() << QStringList() << QStringList() << 0;
    // Only the space separates tokens, other white space does not.
    QTest::newRow("tab stays inside a token") << "a\tb c" << QStringList{"a\tb", "c"}
                                              << QStringList() << QStringList() << QStringList()
                                              << 0;
  }
  void parse()
  {
    QFETCH(QString, text);
    const HistoryQuery q = parseHistoryQuery(text);
    QTEST(q.terms, "terms");
    QTEST(q.tags, "tags");
    QTEST(q.apps, "apps");
    QTEST(q.kinds, "kinds");
    // The shifts bind tighter than the bitwise or, so each flag gets a bit of its own: favourites
    // with local gives 1 | 0 | 4 = 5.
    QTEST(int(q.favoritesOnly) | int(q.uploadedOnly) << 1 | int(q.localOnly) << 2, "flags");
  }

  // Parsed words are appended behind what the base holds, in order, and replace nothing.
  void parseAddsToBase()
  {
    HistoryQuery base;
    base.tags << QStringLiteral("scope");
    base.kinds << QStringLiteral("video");
    const HistoryQuery q = parseHistoryQuery(QStringLiteral("#x is:gif"), base);
    QCOMPARE(q.tags, (QStringList{"scope", "x"}));
    QCOMPARE(q.kinds, (QStringList{"video", "gif"}));
  }

  void match_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    QTest::newRow("empty text") << "" << true;
    QTest::newRow("tag filter ignores case") << "#WORK" << true;
    QTest::newRow("tag filter compares whole tags") << "#work" << true;
    QTest::newRow("tag filter no partial") << "#wor" << false;
    QTest::newRow("term searches inside tags") << "kflo" << true;
    QTest::newRow("term only in ocr text") << "INVOICE" << true;
    QTest::newRow("term only in saved file name") << "receipt-2024" << true;
    // Of a saved path only the last part is searched; otherwise a common folder name would match
    // nearly the whole library.
    QTest::newRow("term in folder of saved path does not count") << "Pictures" << false;
    QTest::newRow("two terms in different fields") << "firefox total" << true;
    QTest::newRow("every term must be found") << "firefox missing" << false;
    QTest::newRow("app fragment") << "app:fox" << true;
    QTest::newRow("app fragment must match app") << "app:notes" << false;
    QTest::newRow("image kind for empty kind") << "is:image" << true;
    QTest::newRow("video kind excludes image") << "is:video" << false;
    // Kinds are alternatives, whereas terms and flags must all hold. That is why uploaded together
    // with local leaves nothing.
    QTest::newRow("kinds combine with or") << "is:video is:image" << true;
    QTest::newRow("uploaded and local match nothing") << "is:uploaded is:local" << false;
    QTest::newRow("not a favourite") << "is:fav" << false;
    QTest::newRow("local") << "is:local" << true;
  }
  void match()
  {
    QFETCH(QString, text);
    QTEST(matchesHistoryQuery(parseHistoryQuery(text), sample()), "matches");
  }

  void cloudScopesFollowTheFile_data()
  {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("block");
    QTest::addColumn<bool>("inCloud");
    QTest::newRow("live link") << QString() << QString() << true;
    QTest::newRow("revoked link keeps its file") << "revoked" << QString() << true;
    QTest::newRow("link under review") << QString() << "review" << true;
    QTest::newRow("deleted from the cloud") << "deleted" << QString() << false;
    QTest::newRow("removed by the service") << QString("revoked") << QString("removed") << false;
  }

  // What counts is whether the file is still in the cloud, not whether its link works. A revoked
  // link or one under review keeps the record in the uploaded scope; the state "deleted" or the
  // block "removed" takes it out.
  void cloudScopesFollowTheFile()
  {
    QFETCH(QString, state);
    QFETCH(QString, block);
    QFETCH(bool, inCloud);
    HistoryRecord r = sample();
    dravik::HistoryUpload u;
    u.objectId = QStringLiteral("obj-1");
    u.state = state;
    u.block = block;
    r.uploads << u;
    // Has to follow the change to the upload list, before the record is asked about its cloud
    // state.
    r.syncPrimaryUpload();
    QCOMPARE(historyRecordInCloud(r), inCloud);
    // The two scopes are checked as exact opposites: a record is in one or the other, never in
    // both.
    QCOMPARE(matchesHistoryQuery(parseHistoryQuery(QStringLiteral("is:uploaded")), r), inCloud);
    QCOMPARE(matchesHistoryQuery(parseHistoryQuery(QStringLiteral("is:local")), r), !inCloud);
  }

  // Recordings have a media path instead of a saved path, and the same rule holds: the file name
  // is searched, its folder is not.
  void mediaFileNameIsSearched()
  {
    HistoryRecord r;
    r.kind = QStringLiteral("video");
    r.mediaPath = QStringLiteral("/videos/demo-take3.mp4");
    QVERIFY(matchesHistoryQuery(parseHistoryQuery(QStringLiteral("take3")), r));
    QVERIFY(!matchesHistoryQuery(parseHistoryQuery(QStringLiteral("videos")), r));
  }

  void timeBounds()
  {
    HistoryRecord r = sample();
    // Two months back, so the creation time alone cannot reach today's scope.
    r.createdAt = QDateTime::currentDateTime().addMonths(-2);
    HistoryQuery today;
    today.since = QDateTime(QDate::currentDate(), QTime(0, 0));
    QVERIFY(!matchesHistoryQuery(today, r));
    // An edit today brings an old capture into today's scope.
    r.editedAt = QDateTime::currentMSecsSinceEpoch();
    // Limits are compared with the last activity, not with the creation time.
    QVERIFY(matchesHistoryQuery(today, r));
    HistoryQuery until;
    // The limit is exactly the record's own time, the one value where an inclusive and an
    // exclusive end differ.
    until.until = r.activityTime();
    QVERIFY(!matchesHistoryQuery(until, r));  // exclusive
  }
};

// Nothing here draws, so the core application is enough.
QTEST_GUILESS_MAIN(TestHistoryQuery)
#include "tst_historyquery.moc"

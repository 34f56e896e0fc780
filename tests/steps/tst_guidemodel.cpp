// The guide document, its numbering, automatic titles, the folder store and mosaic merging.

#include "steps/guidejson.h"
#include "steps/guidestore.h"
#include "steps/stepmosaics.h"
#include "steps/stepnumber.h"
#include "steps/steptitle.h"
#include "testkit/testkit.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace dravik;
using namespace dravik::steps;

namespace {

// Turns a short code into a step, so a test can write a whole guide as a row of letters. A code
// that matches no branch, such as m, stays a visible main step with an image. Each call draws a
// new id, so steps built from the same code still differ.
StepItem entry(const char* code)
{
  // m main, s sub, h hidden main, H hidden sub, c callout block, t text block
  StepItem s;
  s.id = newId();
  s.image = QStringLiteral("x.png");
  const QString c = QString::fromLatin1(code);
  // H appears in this test and in the next one, since a hidden sub-step needs both flags.
  if (c == QLatin1String("s") || c == QLatin1String("H")) s.sub = true;
  if (c == QLatin1String("h") || c == QLatin1String("H")) s.hidden = true;
  if (c == QLatin1String("c")) {
    // A callout is recognised by its callout value; clearing the image as well keeps it apart from
    // a step with a picture.
    s.image.clear();
    s.callout = CalloutTip;
  }
  if (c == QLatin1String("t")) s.image.clear();
  return s;
}

// Gives a filled picture; the import test tells such pictures apart by their size.
QImage solid(int w, int h, QColor c)
{
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(c);
  return img;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills a table, and the slot of the same name without the ending then runs once per row. The
// tests share no members: each one builds its own documents and, where it needs files, its own
// temporary folder.
class TestGuideModel : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testkit::isolateUserFolders(); }

  // Checks the written keys and words before reading them back, because a writer and a reader that
  // agreed on a wrong name would still pass a plain round trip.
  void jsonRoundTrip()
  {
    StepDoc doc;
    doc.title = QStringLiteral("指南");
    doc.createdAt = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
    doc.scope = ScopeRegion;
    doc.cover.dateText = QStringLiteral("Spring");
    StepItem a = entry("m");
    a.kind = StepKeyPress;
    a.keyText = QStringLiteral("Ctrl+S");
    a.descRich = QStringLiteral("<p><strong>x</strong></p>");
    a.t = 1234;
    // Two history entries with the index on the second, so that a reader falling back to index 0
    // is noticed.
    a.annHistory = {QStringLiteral("[]"), QStringLiteral("[{}]")};
    a.annIndex = 1;
    StepItem b = entry("c");
    // Replaces the tip that entry() sets, so the word written must come from the value and not
    // from a default.
    b.callout = CalloutWarning;
    b.sub = true;
    doc.steps = {a, b};
    const QJsonObject o = guideToJson(doc);
    QCOMPARE(o.value("version").toInt(), 1);
    QCOMPARE(o.value("scope").toString(), QStringLiteral("region"));
    QCOMPARE(o.value("createdAt").toString(), QStringLiteral("2026-03-04T05:06:07"));
    const QJsonObject cover = o.value("cover").toObject();
    QCOMPARE(cover.keys().size(), 6);  // all five plus the date text
    const QJsonObject sa = o.value("steps").toArray().at(0).toObject();
    // Values left at their default are not written: the first step is neither a sub-step nor a
    // callout, and the second has no key text or rich note.
    QVERIFY(!sa.contains("sub"));
    QVERIFY(!sa.contains("callout"));
    QCOMPARE(sa.value("kind").toString(), QStringLiteral("key"));
    const QJsonObject sb = o.value("steps").toArray().at(1).toObject();
    QCOMPARE(sb.value("callout").toString(), QStringLiteral("warning"));
    QVERIFY(!sb.contains("keyText"));
    QVERIFY(!sb.contains("descRich"));

    const StepDoc back = guideFromJson(o);
    QCOMPARE(back.createdAt, doc.createdAt);
    // QCOMPARE needs both sides to have the same type, hence the casts of the enum values to int
    // here and below.
    QCOMPARE(back.scope, int(ScopeRegion));
    QCOMPARE(back.cover.dateText, QStringLiteral("Spring"));
    QCOMPARE(back.steps.size(), 2);
    QCOMPARE(back.steps[0].id, a.id);
    QCOMPARE(back.steps[0].keyText, a.keyText);
    QCOMPARE(back.steps[0].t, qint64(1234));
    QCOMPARE(back.steps[0].annHistory, a.annHistory);
    QCOMPARE(back.steps[0].annIndex, 1);
    QCOMPARE(back.steps[1].callout, int(CalloutWarning));
    QVERIFY(back.steps[1].sub);
  }

  // The expected columns are what a step gets when a field is absent, of the wrong type or out of
  // range. Reading does not fail in these cases; the field falls back to 0.
  void jsonReadsDefaults_data()
  {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("t");
    QTest::addColumn<int>("annIndex");
    QTest::newRow("empty object") << QByteArray("{}") << 0 << qint64(0) << 0;
    // The words for a kind are matched with their case: Double reads as 0, while right in the next
    // row reads as 2.
    QTest::newRow("word case differs")
        << QByteArray(R"({"kind":"Double"})") << 0 << qint64(0) << 0;
    // The fraction is cut off and not rounded, so 1234.9 gives 1234 and not 1235.
    QTest::newRow("t truncates") << QByteArray(R"({"kind":"right","t":1234.9})") << 2
                                 << qint64(1234) << 0;
    // Unlike the time, an index with a fraction is rejected as a whole: 2.5 gives 0 and not 2.
    QTest::newRow("fractional annIndex")
        << QByteArray(R"({"annIndex":2.5})") << 0 << qint64(0) << 0;
    // Times no recording has: nothing converts them to an integer they do not fit.
    for (const char* t : {"1e300", "-1e300", "9.3e18", "-5", "1e16"})
      QTest::addRow("t %s", t) << QByteArray(R"({"t":)") + t + "}" << 0 << qint64(0) << 0;
    // The largest time tried that is kept; 1e16 in the rows above already reads as 0.
    QTest::newRow("t at the limit")
        << QByteArray(R"({"t":1e15})") << 0 << qint64(1000000000000000) << 0;
    // A kind is accepted only as a word. The number 3 gives 0 here, although 3 is the key press
    // kind in the title tests below.
    QTest::newRow("wrong types") << QByteArray(
                                        R"({"kind":3,"t":"9","title":5,"annHistory":[1,"a"]})")
                                 << 0 << qint64(0) << 0;
  }
  void jsonReadsDefaults()
  {
    QFETCH(QByteArray, json);
    QFETCH(int, kind);
    QFETCH(qint64, t);
    QFETCH(int, annIndex);
    const StepItem s = stepFromJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(s.kind, kind);
    QCOMPARE(s.t, t);
    QCOMPARE(s.annIndex, annIndex);
    // None of the rows has an id, so each step gets a new one: 32 hex digits and 4 hyphens make 36
    // characters, without braces.
    QCOMPARE(s.id.size(), 36);
    QVERIFY(s.title.isEmpty());
  }

  // An empty id counts as a missing one. Reading the same object twice then gives two different
  // ids, so ids can only be relied on once the guide has been saved with them.
  void missingIdsAreFreshEachRead()
  {
    const QJsonObject o = QJsonDocument::fromJson(R"({"id":""})").object();
    QVERIFY(stepFromJson(o).id != stepFromJson(o).id);
  }

  void guideDefaultsAndScopeWords()
  {
    StepDoc doc;
    // No scope has this value; the writer falls back to the word for scope 0 and does not write
    // the number.
    doc.scope = 7;
    const QJsonObject o = guideToJson(doc);
    QCOMPARE(o.value("scope").toString(), QStringLiteral("screen"));
    // An untouched cover is left out, whereas steps is written as an array even when there are
    // none.
    QVERIFY(!o.contains("cover"));
    QVERIFY(o.value("steps").isArray());
    // Holds for an absent key and for an empty string alike.
    QCOMPARE(o.value("createdAt").toString(), QString());
    // Scope words are matched with their case too: App falls back to 0, app gives 1.
    QCOMPARE(guideFromJson(QJsonDocument::fromJson(R"({"scope":"App"})").object()).scope, 0);
    QCOMPARE(guideFromJson(QJsonDocument::fromJson(R"({"scope":"app"})").object()).scope, 1);
    QVERIFY(!guideFromJson(QJsonObject()).createdAt.isValid());
  }

  // The text block and the main step count; the callout and the hidden step do not, which leaves 2
  // of 4.
  void visibleCount()
  {
    StepDoc doc;
    doc.steps = {entry("t"), entry("c"), entry("h"), entry("m")};
    QCOMPARE(visibleStepCount(doc), 2);
  }

  // Codes are those of entry(), labels are the expected numbers in the same order, and a dash
  // marks a step without a number.
  void numbering_data()
  {
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("labels");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("main and subs") << "m s s m s"
                                   << "1 1.1 1.2 2 2.1";
    // A sub-step with no main step before it is promoted: the first s becomes 1, and the second
    // then hangs under it as 1.1.
    QTest::newRow("leading sub is main") << "s s"
                                         << "1 1.1";
    // A hidden main step neither takes a number nor ends the run of the main step before it, so
    // the last s continues with 1.2 and does not start again.
    QTest::newRow("hidden main keeps run") << "m s h s"
                                           << "1 1.1 - 1.2";
    QTest::newRow("callout keeps run") << "m s c s"
                                       << "1 1.1 - 1.2";
    // The hidden sub-step does not use up 1.1, which goes to the next visible one. Readers of the
    // export therefore see no gap.
    QTest::newRow("hidden sub") << "m H s"
                                << "1 - 1.1";
    QTest::newRow("text blocks numbered") << "t s m"
                                          << "1 1.1 2";
    QTest::newRow("nothing numbered") << "h c H"
                                      << "- - -";
  }
  void numbering()
  {
    QFETCH(QString, codes);
    QFETCH(QString, labels);
    QList<StepItem> list;
    // The pointer from qPrintable lives until the end of this statement, which is long enough
    // because entry() copies the text.
    for (const QString& c : codes.split(' ', Qt::SkipEmptyParts))
      list.append(entry(qPrintable(c)));
    QStringList got;
    for (const StepNumber& n : numberSteps(list)) {
      const QString l = stepLabel(n);
      // An empty label would vanish in the joined text; the dash keeps each step in its place, as
      // in 1 1.1 - 1.2.
      got.append(l.isEmpty() ? QStringLiteral("-") : l);
    }
    QCOMPARE(got.join(' '), labels);
    // A main number of 0 means not numbered, whatever the sub number says.
    QCOMPARE(stepLabel({0, 2}), QString());
  }

  // Kinds in the first column: 0 is a click, 1 a double click, 2 a right click and 3 a key press.
  // The rows are grouped around which of role, element, app and key text ends up in the title.
  void stepTitles_data()
  {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    // The element's name is trimmed, and once there is a name the app x is not mentioned.
    QTest::newRow("button trimmed") << 0 << "Button"
                                    << "  OK "
                                    << "x"
                                    << ""
                                    << "点击「OK」按钮";
    // A pane's own name is ignored in favour of the app, so Body does not appear in the title.
    QTest::newRow("pane uses app") << 0 << "Pane"
                                   << "Body"
                                   << "记事本"
                                   << ""
                                   << "在 记事本 中点击";
    // The role matches in lower case as well. With no app either, only the verb remains.
    QTest::newRow("pane bare") << 0 << "pane"
                               << "Body"
                               << ""
                               << ""
                               << "点击";
    QTest::newRow("right on pane") << 2 << "pane"
                                   << ""
                                   << "Files"
                                   << ""
                                   << "在 Files 中右键点击";
    QTest::newRow("double menu item") << 1 << "MenuItem"
                                      << "文件"
                                      << ""
                                      << ""
                                      << "双击「文件」菜单项";
    // The role Element adds no noun after the name, unlike Button and MenuItem above.
    QTest::newRow("no noun") << 0 << "Element"
                             << "Thing"
                             << ""
                             << ""
                             << "点击「Thing」";
    // Names are cut to 40 characters plus an ellipsis; the next row shows that exactly 40 are left
    // whole.
    QTest::newRow("41 chars cut") << 0 << "" << QString(41, 'a') << ""
                                  << "" << QStringLiteral("点击「%1…」").arg(QString(40, 'a'));
    QTest::newRow("40 chars whole") << 0 << "" << QString(40, 'a') << ""
                                    << "" << QStringLiteral("点击「%1」").arg(QString(40, 'a'));
    QTest::newRow("key with app") << 3 << ""
                                  << ""
                                  << "记事本"
                                  << "Ctrl+S"
                                  << "在 记事本 中按下 Ctrl+S";
    // A key text of only spaces counts as none, and the general wording that replaces it leaves
    // out the app too.
    QTest::newRow("key without text") << 3 << ""
                                      << ""
                                      << "记事本"
                                      << " "
                                      << "按下按键";
    QTest::newRow("key without app") << 3 << ""
                                     << ""
                                     << ""
                                     << "F2"
                                     << "按下 F2";
    // Guards against filling the template by chained arg() calls: the %2 inside the name would be
    // taken for the next placeholder and replaced by the noun.
    QTest::newRow("percent in name") << 0 << "button"
                                     << "%2 off"
                                     << ""
                                     << ""
                                     << "点击「%2 off」按钮";
  }
  void stepTitles()
  {
    QFETCH(int, kind);
    QFETCH(QString, role);
    QFETCH(QString, element);
    QFETCH(QString, app);
    QFETCH(QString, key);
    QFETCH(QString, title);
    StepItem s;
    s.kind = kind;
    s.role = role;
    s.element = element;
    s.app = app;
    s.keyText = key;
    QCOMPARE(StepTitle::forStep(s), title);
  }

  void guideTitles()
  {
    StepDoc doc;
    // The 59 seconds are dropped and not rounded up, so the title ends in 03:04.
    doc.createdAt = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 59));
    QCOMPARE(StepTitle::forGuide(doc), QStringLiteral("操作指南 2026-01-02 03:04"));
    doc.scope = ScopeApp;
    // A blank app name is treated as missing, so the title keeps the date form even with the app
    // scope.
    doc.appName = QStringLiteral("  ");
    QCOMPARE(StepTitle::forGuide(doc), QStringLiteral("操作指南 2026-01-02 03:04"));
    doc.appName = QStringLiteral(" Gimp ");
    QCOMPARE(StepTitle::forGuide(doc), QStringLiteral("如何使用 Gimp"));
  }

  void sessionFolders()
  {
    QTemporaryDir tmp;
    const QString root = tmp.filePath("steps");
    const QDateTime t(QDate(2026, 5, 6), QTime(7, 8, 9));
    const QString a = newSessionDir(root, t);
    // The same second twice: the second folder gets the suffix -2 and does not reuse the first.
    const QString b = newSessionDir(root, t);
    QCOMPARE(QFileInfo(a).fileName(), QStringLiteral("20260506-070809"));
    QCOMPARE(QFileInfo(b).fileName(), QStringLiteral("20260506-070809-2"));
    // A folder without doc.json is not a guide; the walk stops at the maximum.
    QVERIFY(saveGuide(StepDoc(), a));
    // Folder b is left without a saved guide on purpose, so of the four folders only three may be
    // listed.
    QVERIFY(saveGuide(StepDoc(), newSessionDir(root, t.addDays(1))));
    QVERIFY(saveGuide(StepDoc(), newSessionDir(root, t.addDays(2))));
    const QStringList all = listSessions(root, 10);
    QCOMPARE(all.size(), 3);
    // The newest guide comes first; the names start with the date and time, so they sort by age.
    QVERIFY(all.first().endsWith("20260508-070809"));
    QVERIFY(all.last().endsWith("20260506-070809"));
    QCOMPARE(listSessions(root, 2).size(), 2);
    QVERIFY(removeSession(a));
    QVERIFY(!QFileInfo::exists(a));
    // QDir takes an empty path for the current folder, so removal has to refuse it.
    QVERIFY(!removeSession(QString()));
  }

  void saveLoadAndBadFiles()
  {
    QTemporaryDir tmp;
    QString error;
    // With no folder to create, saving fails and the reason arrives through the last argument.
    QVERIFY(!saveGuide(StepDoc(), QString(), &error));
    QCOMPARE(error, QStringLiteral("cannot create dir"));
    StepDoc doc;
    doc.title = QStringLiteral("T");
    doc.steps = {entry("m")};
    QVERIFY(saveGuide(doc, tmp.path(), &error));
    StepDoc back;
    QVERIFY(loadGuide(tmp.path(), &back, &error));
    QCOMPARE(back.title, doc.title);
    QCOMPARE(back.steps.first().id, doc.steps.first().id);
    QFile f(tmp.filePath("doc.json"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Valid JSON, but an array and not an object, so parsing alone is not enough to accept a
    // guide.
    f.write("[1,2]");
    f.close();
    // Without this a message from an earlier call could satisfy the check below.
    error.clear();
    QVERIFY(!loadGuide(tmp.path(), &back, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!loadGuide(tmp.filePath("missing"), nullptr, &error));
  }

  // The ok column says whether the name may be used. Reading, writing and building the path must
  // all agree on it.
  void imageNamesStayInTheFolder_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ok");
    QTest::newRow("plain") << "step-001.png" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dotdot") << ".." << false;
    QTest::newRow("parent path") << "../escape.png" << false;
    QTest::newRow("absolute") << "/tmp/escape.png" << false;
    // On Linux a backslash is an ordinary character in a file name; it is refused all the same,
    // since on Windows it separates folders.
    QTest::newRow("backslash") << "..\\escape.png" << false;
  }
  void imageNamesStayInTheFolder()
  {
    QFETCH(QString, name);
    QFETCH(bool, ok);
    QTemporaryDir tmp;
    // The guide lives one level down, so a file written to ../escape.png would land in tmp, where
    // the last check looks.
    const QString dir = tmp.filePath("g");
    QDir().mkpath(dir);
    QCOMPARE(imagePath(dir, name).isEmpty(), !ok);
    QString error;
    QCOMPARE(writeImage(dir, name, solid(4, 4, Qt::red), &error), ok);
    QCOMPARE(loadImage(dir, name).isNull(), !ok);
    // Nothing was written outside the guide folder.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files).size(), 0);
  }

  void writeImageRefusesEmpty()
  {
    QTemporaryDir tmp;
    QString error;
    QVERIFY(!writeImage(tmp.path(), "a.png", QImage(), &error));
    QCOMPARE(error, QStringLiteral("empty image"));
  }

  // The lowest free number is taken, not the one after the highest: with 001 and 003 in use the
  // answer is 002.
  void freeImageName()
  {
    QTemporaryDir tmp;
    QCOMPARE(stepImageName(tmp.path()), QStringLiteral("step-001.png"));
    QVERIFY(writeImage(tmp.path(), "step-001.png", solid(2, 2, Qt::red)));
    QVERIFY(writeImage(tmp.path(), "step-003.png", solid(2, 2, Qt::red)));
    QCOMPARE(stepImageName(tmp.path()), QStringLiteral("step-002.png"));
  }

  void importSharesImagesAndDropsMissing()
  {
    QTemporaryDir tmp;
    const QString src = tmp.filePath("src");
    const QString dst = tmp.filePath("dst");
    QDir().mkpath(dst);
    StepDoc doc;
    StepItem a = entry("m");
    a.image = QStringLiteral("step-001.png");
    // Shares the picture of a but has its own id, so the picture must be copied once and named by
    // both.
    StepItem b = a;
    b.id = newId();
    StepItem missing = entry("m");
    missing.image = QStringLiteral("step-009.png");
    missing.ann = QStringLiteral("[{}]");
    // Marks and a click point are set so that clearing them along with the picture can be seen.
    missing.click = QPointF(3, 4);
    StepItem hostile = missing;
    hostile.id = newId();
    hostile.image = QStringLiteral("../../etc/passwd");
    StepItem text = entry("t");
    doc.steps = {a, b, missing, hostile, text};
    QVERIFY(saveGuide(doc, src));
    QVERIFY(writeImage(src, a.image, solid(3, 3, Qt::blue)));
    // Takes the first name in the target, which forces the copied picture to become step-002.png.
    QVERIFY(writeImage(dst, "step-001.png", solid(2, 2, Qt::red)));

    // An empty id list means the whole guide. All five steps arrive, even the two whose picture
    // cannot be used.
    const QList<StepItem> got = importSteps(src, {}, dst);
    QCOMPARE(got.size(), 5);
    QCOMPARE(got[0].image, QStringLiteral("step-002.png"));
    QCOMPARE(got[1].image, got[0].image);
    // Imported steps get new ids, so the same guide can be imported twice without clashes.
    QVERIFY(got[0].id != a.id);
    // The 3 x 3 size proves that this is the source picture and not the 2 x 2 one already in the
    // target.
    QCOMPARE(loadImage(dst, got[0].image).size(), QSize(3, 3));
    for (int i : {2, 3}) {
      QVERIFY(got[i].image.isEmpty());
      // Click point and annotations are positions on a picture; without one the click goes back to
      // -1, -1 and the annotations are emptied.
      QCOMPARE(got[i].click, QPointF(-1, -1));
      QVERIFY(got[i].ann.isEmpty());
    }
    QCOMPARE(importSteps(src, {b.id}, dst).size(), 1);
    QString error;
    QVERIFY(importSteps(tmp.filePath("none"), {}, dst, &error).isEmpty());
    QVERIFY(!error.isEmpty());
  }

  void mosaics()
  {
    const QString ann = QStringLiteral(
        R"([{"type":"mosaic","x":100,"y":100,"w":200,"h":50,"mosaicMode":"mosaic","id":"a"},)"
        R"({"type":"mosaic_pen","x":1},{"type":"rect","x":5}])");
    // Only the type mosaic is picked; mosaic_pen and rect are left behind. Text that is not JSON
    // gives an empty list.
    const QJsonArray boxes = mosaicShapes(ann);
    QCOMPARE(boxes.size(), 1);
    QVERIFY(mosaicShapes(QStringLiteral("nonsense")).isEmpty());

    int added = -1;
    // The boxes come from a 1000 x 500 picture and go to a 500 x 500 one. Each axis scales by
    // itself: x 100 becomes 50 and w 200 becomes 100, while y and h stay as they were.
    const QString merged = mergeMosaics(QString(), boxes, {1000, 500}, {500, 500}, &added);
    QCOMPARE(added, 1);
    const QJsonObject box = QJsonDocument::fromJson(merged.toUtf8()).array().at(0).toObject();
    QCOMPARE(box.value("x").toDouble(), 50.0);
    QCOMPARE(box.value("y").toDouble(), 100.0);
    QCOMPARE(box.value("w").toDouble(), 100.0);
    QCOMPARE(box.value("h").toDouble(), 50.0);
    // The copy needs its own id, as the original may sit in the same guide.
    QVERIFY(box.value("id").toString() != QStringLiteral("a"));

    // Same size and already present: nothing added, text untouched.
    QCOMPARE(mergeMosaics(ann, boxes, {10, 10}, {10, 10}, &added), ann);
    QCOMPARE(added, 0);
    // A source width of 0 has no usable scale, so nothing is merged.
    QCOMPARE(mergeMosaics(ann, boxes, {0, 10}, {10, 10}, &added), ann);
    QCOMPARE(added, 0);
    // Two boxes that scale onto one are added once.
    QJsonArray twins = boxes;
    QJsonObject near = boxes.at(0).toObject();
    // One unit beside the first box, which is within the tolerance. The second box is therefore
    // also compared with the one just added.
    near.insert("x", 101);
    twins.append(near);
    mergeMosaics(QStringLiteral("[]"), twins, {10, 10}, {10, 10}, &added);
    QCOMPARE(added, 1);
  }

  void sameMosaicTolerance_data()
  {
    QTest::addColumn<double>("dx");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("same");
    // The limit belongs to the match: a difference of exactly 1 is still the same box.
    QTest::newRow("within 1") << 1.0 << "mosaic" << true;
    QTest::newRow("1.5 apart") << 1.5 << "mosaic" << false;
    QTest::newRow("other mode") << 0.0 << "blur" << false;
  }
  void sameMosaicTolerance()
  {
    QFETCH(double, dx);
    QFETCH(QString, mode);
    QFETCH(bool, same);
    QJsonObject a{{"x", 10}, {"y", 10}, {"w", 5}, {"h", 5}, {"mosaicMode", "mosaic"}};
    QJsonObject b = a;
    // The difference is applied to the width, so 1.5 compares 5 with 6.5.
    b.insert("w", 5 + dx);
    b.insert("mosaicMode", mode);
    QCOMPARE(sameMosaic(a, b), same);
  }
};

// No GUI application is created; filling, saving and loading a QImage works without one.
QTEST_GUILESS_MAIN(TestGuideModel)
#include "tst_guidemodel.moc"

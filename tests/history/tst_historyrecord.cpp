// The JSON form of history records and uploads, and the upload bookkeeping on a record.

#include "history/historyrecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <functional>

using dravik::HistoryRecord;
using dravik::HistoryUpload;

namespace {

// Checks how history records and uploads turn into JSON and back, and how a record keeps its
// top-level share fields in step with its upload list. The table in fieldCases() pairs a setter
// with a reader for each case, and the round-trip and equality tests walk it by index, so a new
// field is covered by them once it has a row there. throughIndex() carries a record through real
// JSON text. The remaining tests feed hand-made JSON to fromJson, or change uploads and look at
// which one the top-level fields follow.
struct FieldCase {
  const char* name;
  std::function<void(HistoryRecord&)> set;
  std::function<QVariant(const HistoryRecord&)> get;
};

// Gives each upload field a value unlike its default, so that a field lost on the way shows. Only
// the id and the state vary. The result carries a block, so a test that needs an unblocked upload
// clears it.
HistoryUpload sampleUpload(const QString& id, const QString& state = QString())
{
  HistoryUpload u;
  u.objectId = id;
  u.shareUrl = QStringLiteral("https://share.example/s/%1").arg(id);
  // This and the other times and the size are beyond 32 bits but below 2^53, so they stay exact
  // even when JSON numbers are held as doubles.
  u.shareExpiresAt = 1900000000123;
  u.hasPassword = true;
  u.createdAt = 1700000000456;
  u.size = 123456789012;
  u.name = QStringLiteral("名字 %1").arg(id);
  u.contentHash = QStringLiteral("hash-%1").arg(id);
  u.state = state;
  u.block = QStringLiteral("removed");
  u.blockReasons = {QStringLiteral("r1"), QStringLiteral("r2")};
  u.blockedAt = 1800000000789;
  return u;
}

// Uploads are compared through their JSON, which QVariant can compare by value. A field that
// toJson left out would go unnoticed here; uploadOptionalKeys compares whole uploads with ==
// instead.
QVariant uploadsVariant(const QList<HistoryUpload>& list)
{
  QJsonArray a;
  for (const HistoryUpload& u : list) a.append(u.toJson());
  return QVariant(a);
}

// The list is built once and lives until the program ends, so tests may hold references into it.
// Readers return QVariant, which lets one comparison serve fields of different types. A setter
// fills several fields where one is not written without the other.
const QList<FieldCase>& fieldCases()
{
  static const QList<FieldCase> cases{
      {"id", [](HistoryRecord& r) { r.id = 1734150000123; },
       [](auto& r) { return QVariant(r.id); }},
      {"createdAt",
       [](HistoryRecord& r) { r.createdAt = QDateTime::fromMSecsSinceEpoch(1734150000999); },
       [](auto& r) { return QVariant(r.createdAt.toMSecsSinceEpoch()); }},
      {"imageFile", [](HistoryRecord& r) { r.imageFile = QStringLiteral("7.png"); },
       [](auto& r) { return QVariant(r.imageFile); }},
      {"renderedFile", [](HistoryRecord& r) { r.renderedFile = QStringLiteral("7_out.png"); },
       [](auto& r) { return QVariant(r.renderedFile); }},
      {"editedAt", [](HistoryRecord& r) { r.editedAt = 1734150001000; },
       [](auto& r) { return QVariant(r.editedAt); }},
      {"displayId", [](HistoryRecord& r) { r.displayId = 3; },
       [](auto& r) { return QVariant(r.displayId); }},
      {"sourceSize", [](HistoryRecord& r) { r.sourceSize = QSize(2560, 1440); },
       [](auto& r) { return QVariant(r.sourceSize); }},
      {"dpr", [](HistoryRecord& r) { r.dpr = 1.25; }, [](auto& r) { return QVariant(r.dpr); }},
      {"rect", [](HistoryRecord& r) { r.rect = QRectF(10.5, 20.25, 100.5, 50.75); },
       [](auto& r) { return QVariant(r.rect); }},
      {"annotations",
       [](HistoryRecord& r) { r.annotations = QStringLiteral("[{\"type\":\"rect\"}]"); },
       [](auto& r) { return QVariant(r.annotations); }},
      {"seqCounter", [](HistoryRecord& r) { r.seqCounter = QStringLiteral("{\"sequence\":4}"); },
       [](auto& r) { return QVariant(r.seqCounter); }},
      {"undoHistory",
       [](HistoryRecord& r) {
         r.undoHistory = {QStringLiteral("[]"), QStringLiteral("[{}]")};
       },
       [](auto& r) { return QVariant(r.undoHistory); }},
      {"undoIndex", [](HistoryRecord& r) { r.undoIndex = 1; },
       [](auto& r) { return QVariant(r.undoIndex); }},
      {"action", [](HistoryRecord& r) { r.action = QStringLiteral("pin"); },
       [](auto& r) { return QVariant(r.action); }},
      {"uuid",
       [](HistoryRecord& r) { r.uuid = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"); },
       [](auto& r) { return QVariant(r.uuid); }},
      {"modifiedAt", [](HistoryRecord& r) { r.modifiedAt = 1734150002000; },
       [](auto& r) { return QVariant(r.modifiedAt); }},
      {"deviceId", [](HistoryRecord& r) { r.deviceId = QStringLiteral("dev-1"); },
       [](auto& r) { return QVariant(r.deviceId); }},
      {"tags",
       [](HistoryRecord& r) {
         // Neither tag has outer blanks or a twin, so the cleaning done on reading leaves both as
         // they are.
         r.tags = {QStringLiteral("工作"), QStringLiteral("Work")};
       },
       [](auto& r) { return QVariant(r.tags); }},
      {"favorite", [](HistoryRecord& r) { r.favorite = true; },
       [](auto& r) { return QVariant(r.favorite); }},
      {"note", [](HistoryRecord& r) { r.note = QStringLiteral("line 1\nline \"2\""); },
       [](auto& r) { return QVariant(r.note); }},
      {"sourceApp", [](HistoryRecord& r) { r.sourceApp = QStringLiteral("firefox"); },
       [](auto& r) { return QVariant(r.sourceApp); }},
      {"sourceTitle", [](HistoryRecord& r) { r.sourceTitle = QStringLiteral("A page"); },
       [](auto& r) { return QVariant(r.sourceTitle); }},
      {"sourceUrl",
       [](HistoryRecord& r) { r.sourceUrl = QStringLiteral("https://example.org/?q=1"); },
       [](auto& r) { return QVariant(r.sourceUrl); }},
      {"outSize", [](HistoryRecord& r) { r.outSize = QSize(201, 100); },
       [](auto& r) { return QVariant(r.outSize); }},
      {"savedPath",
       [](HistoryRecord& r) { r.savedPath = QStringLiteral("/home/u/Pictures/a.png"); },
       [](auto& r) { return QVariant(r.savedPath); }},
      {"uploads",
       [](HistoryRecord& r) {
         // One upload without a state and one with, so both the left-out and the written form of
         // that key are covered.
         r.uploads = {sampleUpload(QStringLiteral("a")),
                      sampleUpload(QStringLiteral("b"), QStringLiteral("revoked"))};
       },
       [](auto& r) { return uploadsVariant(r.uploads); }},
      {"cloudObjectId",
       [](HistoryRecord& r) {
         // With an empty upload list, reading would build an upload from this id, and the JSON
         // written afterwards would hold an "uploads" key the first one lacked.
         r.cloudObjectId = QStringLiteral("obj");
         r.uploads = {sampleUpload(QStringLiteral("obj"))};  // keeps the legacy migration out
       },
       [](auto& r) { return QVariant(r.cloudObjectId); }},
      {"shareUrl",
       [](HistoryRecord& r) { r.shareUrl = QStringLiteral("https://share.example/s/x"); },
       [](auto& r) { return QVariant(r.shareUrl); }},
      {"shareExpiresAt", [](HistoryRecord& r) { r.shareExpiresAt = 1900000000000; },
       [](auto& r) { return QVariant(r.shareExpiresAt); }},
      {"sharePassword", [](HistoryRecord& r) { r.sharePassword = true; },
       [](auto& r) { return QVariant(r.sharePassword); }},
      {"uploadError",
       [](HistoryRecord& r) {
         // The three go together because the hash is not written when there is no error text.
         r.uploadError = QStringLiteral("network");
         r.uploadErrorAt = 1734150003000;
         r.uploadErrorHash = QStringLiteral("h1");
       },
       [](auto& r) {
         return QVariant(
             QStringList{r.uploadError, QString::number(r.uploadErrorAt), r.uploadErrorHash});
       }},
      {"cloudBlock",
       [](HistoryRecord& r) {
         // Reasons are left out of the JSON unless the block itself is set, so the block has to
         // come with them.
         r.cloudBlock = QStringLiteral("removed");
         r.cloudBlockReasons = {QStringLiteral("spam")};
         r.cloudBlockedAt = 1734150004000;
       },
       [](auto& r) {
         return QVariant(QStringList{r.cloudBlock, r.cloudBlockReasons.join(','),
                                     QString::number(r.cloudBlockedAt)});
       }},
      {"ocrText", [](HistoryRecord& r) { r.ocrText = QStringLiteral("识别的文字"); },
       [](auto& r) { return QVariant(r.ocrText); }},
      {"ocrState", [](HistoryRecord& r) { r.ocrState = QStringLiteral("done"); },
       [](auto& r) { return QVariant(r.ocrState); }},
      {"kind", [](HistoryRecord& r) { r.kind = QStringLiteral("gif"); },
       [](auto& r) { return QVariant(r.kind); }},
      {"mediaPath",
       [](HistoryRecord& r) {
         r.kind = QStringLiteral("video");
         r.mediaPath = QStringLiteral("/v/a.mp4");
       },
       [](auto& r) { return QVariant(r.mediaPath); }},
      {"projectPath",
       [](HistoryRecord& r) {
         r.kind = QStringLiteral("video");
         r.projectPath = QStringLiteral("/v/recording.dravik");
       },
       [](auto& r) { return QVariant(r.projectPath); }},
      {"ownedDir",
       [](HistoryRecord& r) {
         // The kind is needed: a record with an empty kind is an image, and toJson leaves ownedDir
         // out for images.
         r.kind = QStringLiteral("steps");
         r.ownedDir = QStringLiteral("/d/steps/g1");
       },
       [](auto& r) { return QVariant(r.ownedDir); }},
      {"durationMs",
       [](HistoryRecord& r) {
         r.kind = QStringLiteral("video");
         r.durationMs = 65432;
       },
       [](auto& r) { return QVariant(r.durationMs); }},
      {"stepCount",
       [](HistoryRecord& r) {
         r.kind = QStringLiteral("steps");
         r.stepCount = 12;
       },
       [](auto& r) { return QVariant(r.stepCount); }},
  };
  return cases;
}

// Through the bytes of a compact index, as the store writes and reads it.
HistoryRecord throughIndex(const HistoryRecord& r)
{
  // Printing and parsing the text, rather than passing the object on, also tests number formatting
  // and the escaping of quotes and line breaks.
  const QByteArray bytes = QJsonDocument(QJsonArray{r.toJson()}).toJson(QJsonDocument::Compact);
  // If parsing failed, at(0) on the empty array would give an undefined value and toObject() an
  // empty object, so the caller's comparison fails instead of the program crashing.
  return HistoryRecord::fromJson(QJsonDocument::fromJson(bytes).array().at(0).toObject());
}

}  // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds.
class TestHistoryRecord : public QObject {
  Q_OBJECT

 private slots:
  void defaults()
  {
    const HistoryRecord r;
    QCOMPARE(r.id, 0);
    QVERIFY(!r.createdAt.isValid());
    QCOMPARE(r.dpr, 1.0);
    QCOMPARE(r.annotations, QStringLiteral("[]"));
    QCOMPARE(r.seqCounter, QStringLiteral("{}"));
    QCOMPARE(r.action, QStringLiteral("copy"));
    // A new record has invalid sizes of -1 by -1, whereas a size missing from the JSON reads as 0
    // by 0; see onlyIdReadsAsDefaults.
    QCOMPARE(r.sourceSize, QSize(-1, -1));
    QCOMPARE(r.outSize, QSize(-1, -1));
    QVERIFY(r.rect.isNull());
    QVERIFY(r.isImage());
    QCOMPARE(QMetaType::fromType<HistoryRecord>().name(), "dravik::HistoryRecord");
  }

  void roundTripsEveryField_data()
  {
    // The row carries an index, not the case itself, because a column type must be known to Qt's
    // metatype system.
    QTest::addColumn<int>("index");
    for (int i = 0; i < fieldCases().size(); ++i) QTest::newRow(fieldCases().at(i).name) << i;
  }
  void roundTripsEveryField()
  {
    QFETCH(int, index);
    const FieldCase& c = fieldCases().at(index);
    HistoryRecord r;
    // The default creation time is invalid, and reading turns a missing one into a valid time at
    // 0, so a real time is set for the comparison. The setter runs afterwards and replaces it in
    // the createdAt row.
    r.createdAt = QDateTime::fromMSecsSinceEpoch(1734150000000);
    c.set(r);
    const HistoryRecord back = throughIndex(r);
    QCOMPARE(c.get(back), c.get(r));
    // Comparing the whole JSON also catches side effects on other fields, such as an upload that
    // appears through migration.
    QCOMPARE(back.toJson(), r.toJson());
  }

  void everyFieldTakesPartInEquality_data() { roundTripsEveryField_data(); }
  void everyFieldTakesPartInEquality()
  {
    QFETCH(int, index);
    HistoryRecord changed;
    fieldCases().at(index).set(changed);
    // This also guards the table: a setter that wrote nothing but default values would leave the
    // record equal to a new one and fail here.
    QVERIFY(changed != HistoryRecord());
    QVERIFY(changed == HistoryRecord(changed));
  }

  void equalityIsExactForNumbers()
  {
    HistoryRecord a;
    a.rect = QRectF(0, 0, 100, 100);
    HistoryRecord b = a;
    // The widths differ by 1e-10, about one part in 10^12. QRectF's own == compares with a
    // tolerance, so the record's equality must not lean on it for such small changes.
    b.rect = QRectF(0, 0, 100.0000000001, 100);
    QVERIFY(a != b);
    // Starting again from a copy leaves the upload as the one difference.
    b = a;
    HistoryUpload u;
    u.objectId = QStringLiteral("o");
    b.uploads = {u};
    QVERIFY(a != b);
  }

  void allFieldsAtOnceRoundTrip()
  {
    HistoryRecord r;
    // Setters overwrite one another in table order. The cloudObjectId case replaces the two
    // uploads with one, and the last case to touch the kind leaves it as "steps", so the video
    // path and duration must survive under that kind too.
    for (const FieldCase& c : fieldCases()) c.set(r);
    const HistoryRecord back = throughIndex(r);
    for (const FieldCase& c : fieldCases()) QCOMPARE(c.get(back), c.get(r));
  }

  // These keys must be absent when the field holds its default or does not apply to the record.
  void optionalKeysAreLeftOut_data()
  {
    QTest::addColumn<QString>("key");
    for (const char* key :
         {"kind", "mediaPath", "projectPath", "ownedDir", "durationMs", "stepCount",
          "renderedFile", "editedAt", "sharePassword", "uploads", "uploadError", "uploadErrorAt",
          "uploadErrorHash", "cloudBlock", "cloudBlockReasons", "cloudBlockedAt"})
      QTest::newRow(key) << QString::fromLatin1(key);
  }
  void optionalKeysAreLeftOut()
  {
    QFETCH(QString, key);
    HistoryRecord r;
    // Three values are set without the thing they depend on: a folder on an image, a hash without
    // an error and reasons without a block. None of them may reach the JSON.
    r.ownedDir = QStringLiteral("/ignored/for/images");
    r.uploadErrorHash = QStringLiteral("hash without an error");
    r.cloudBlockReasons = {QStringLiteral("no block")};
    QVERIFY2(!r.toJson().contains(key), qPrintable(key));
  }

  void alwaysWrittenKeys()
  {
    const QJsonObject o = HistoryRecord().toJson();
    // These keys are written even when a record holds nothing but defaults, in contrast to the
    // optional ones above.
    for (const char* key : {"id",
                            "createdAt",
                            "imageFile",
                            "displayId",
                            "sourceW",
                            "sourceH",
                            "dpr",
                            "rectX",
                            "rectY",
                            "rectW",
                            "rectH",
                            "annotations",
                            "seqCounter",
                            "undoHistory",
                            "undoIndex",
                            "action",
                            "uuid",
                            "modifiedAt",
                            "deviceId",
                            "tags",
                            "favorite",
                            "note",
                            "sourceApp",
                            "sourceTitle",
                            "sourceUrl",
                            "outW",
                            "outH",
                            "savedPath",
                            "cloudObjectId",
                            "shareUrl",
                            "shareExpiresAt",
                            "ocrText",
                            "ocrState"})
      QVERIFY2(o.contains(QLatin1String(key)), key);
    // An unset size is written as -1, not skipped, so it comes back as unset instead of as the 0
    // that a missing key gives.
    QCOMPARE(o.value("sourceW").toInt(), -1);
  }

  // Reading has its own fallbacks, which are not all those of a new record: the creation time
  // becomes a valid time at 0, and both sizes become 0 by 0.
  void onlyIdReadsAsDefaults()
  {
    const HistoryRecord r = HistoryRecord::fromJson(QJsonObject{{"id", 5}});
    QCOMPARE(r.id, 5);
    QVERIFY(r.createdAt.isValid());
    QCOMPARE(r.createdAt.toMSecsSinceEpoch(), 0);
    QCOMPARE(r.dpr, 1.0);
    QCOMPARE(r.annotations, QStringLiteral("[]"));
    QCOMPARE(r.seqCounter, QStringLiteral("{}"));
    QCOMPARE(r.action, QStringLiteral("copy"));
    QCOMPARE(r.sourceSize, QSize(0, 0));
    QCOMPARE(r.outSize, QSize(0, 0));
    // No uuid or change time is made up for a record that lacks them.
    QVERIFY(r.uuid.isEmpty());
    QCOMPARE(r.modifiedAt, 0);
  }

  void wrongTypesReadAsMissing()
  {
    // Text that looks like a number or a boolean is not converted: "12" gives id 0 and "true"
    // gives false. A null counts as missing as well.
    const QJsonObject o{{"id", "12"},
                        {"dpr", "2"},
                        {"annotations", 3},
                        {"favorite", "true"},
                        {"undoIndex", QJsonValue()},
                        {"modifiedAt", 1e300},
                        {"tags", "a"}};
    const HistoryRecord r = HistoryRecord::fromJson(o);
    QCOMPARE(r.id, 0);
    QCOMPARE(r.dpr, 1.0);
    QCOMPARE(r.annotations, QStringLiteral("[]"));
    QCOMPARE(r.favorite, false);
    QCOMPARE(r.undoIndex, 0);
    // 1e300 has the right type but does not fit. Converting such a double straight to a 64-bit
    // integer is undefined in C++, so it has to be clamped to the largest value.
    QCOMPARE(r.modifiedAt, std::numeric_limits<qint64>::max());
    QVERIFY(r.tags.isEmpty());
  }

  void numbersTruncateTowardZero()
  {
    // The negative value tells truncation from the alternatives: -3.7 gives -3, where rounding
    // down or to the nearest would give -4.
    const HistoryRecord r =
        HistoryRecord::fromJson(QJsonObject{{"id", 12.9}, {"editedAt", -3.7}, {"undoIndex", 2.9}});
    QCOMPARE(r.id, 12);
    QCOMPARE(r.editedAt, -3);
    QCOMPARE(r.undoIndex, 2);
  }

  void tagsAreTrimmedAndDeduplicated()
  {
    // Trimming comes before the duplicate check: "  work " becomes "work", so the second entry is
    // dropped as its twin. The empty text and the number 7 go as well. "WORK" stays, since the
    // check here respects case.
    const QJsonObject o{{"tags", QJsonArray{"  work ", "work", "", "WORK", 7}}};
    QCOMPARE(HistoryRecord::fromJson(o).tags, (QStringList{"work", "WORK"}));
  }

  void kindImageReadsAsImageAndIsNotWritten()
  {
    // The explicit name is folded into the empty kind, so images have one form in memory and on
    // disk.
    const HistoryRecord r = HistoryRecord::fromJson(QJsonObject{{"kind", "image"}});
    QVERIFY(r.kind.isEmpty());
    QVERIFY(r.isImage());
    QVERIFY(!r.toJson().contains("kind"));
  }

  void uploadWithoutObjectIdIsDropped()
  {
    // One unusable entry costs only itself; the upload after it is still read.
    const QJsonObject o{{"uploads", QJsonArray{QJsonObject{{"shareUrl", "https://x/s/1"}},
                                               QJsonObject{{"objectId", "b"}}}}};
    const HistoryRecord r = HistoryRecord::fromJson(o);
    QCOMPARE(r.uploads.size(), 1);
    QCOMPARE(r.uploads.at(0).objectId, QStringLiteral("b"));
  }

  void uploadOptionalKeys()
  {
    HistoryUpload u;
    // The id is set and all else left at its default, so any optional key that turns up here was
    // written without need.
    u.objectId = QStringLiteral("o");
    const QJsonObject o = u.toJson();
    for (const char* key :
         {"hasPassword", "contentHash", "state", "block", "blockReasons", "blockedAt"})
      QVERIFY2(!o.contains(QLatin1String(key)), key);
    for (const char* key : {"objectId", "shareUrl", "shareExpiresAt", "createdAt", "size", "name"})
      QVERIFY2(o.contains(QLatin1String(key)), key);
    const HistoryUpload full = sampleUpload(QStringLiteral("z"), QStringLiteral("deleted"));
    // A full upload compared with == covers each field that takes part in the equality, including
    // those that are optional in JSON.
    QCOMPARE(HistoryUpload::fromJson(full.toJson()), full);
  }

  void legacyShareFieldsBecomeOneUpload_data()
  {
    QTest::addColumn<qint64>("modifiedAt");
    QTest::addColumn<bool>("createdFromModified");
    QTest::newRow("modifiedAt set") << qint64(1700000000000) << true;
    // Without a change time there is nothing to date the upload by, so the time of reading is
    // used.
    QTest::newRow("modifiedAt missing: now") << qint64(0) << false;
  }
  void legacyShareFieldsBecomeOneUpload()
  {
    QFETCH(qint64, modifiedAt);
    QFETCH(bool, createdFromModified);
    // Taken before the JSON is read, so it is a lower bound for a creation time that comes from
    // the clock.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    // The older form: a single share described by top-level fields, with no "uploads" key.
    QJsonObject o{{"cloudObjectId", "legacy"},
                  {"shareUrl", "https://x/s/legacy"},
                  {"shareExpiresAt", 1900000000000.0},
                  {"sharePassword", true}};
    // For the 0 row the key stays out altogether. The other value is below 2^53, so the double
    // holds it exactly.
    if (modifiedAt) o.insert("modifiedAt", double(modifiedAt));
    const HistoryRecord r = HistoryRecord::fromJson(o);
    QCOMPARE(r.uploads.size(), 1);
    const HistoryUpload& u = r.uploads.at(0);
    QCOMPARE(u.objectId, QStringLiteral("legacy"));
    QCOMPARE(u.shareUrl, QStringLiteral("https://x/s/legacy"));
    QCOMPARE(u.shareExpiresAt, 1900000000000);
    QVERIFY(u.hasPassword);
    if (createdFromModified)
      QCOMPARE(u.createdAt, modifiedAt);
    else
      QVERIFY(u.createdAt >= before);
    // Writing the record back gives the new list and keeps the top-level fields beside it, so both
    // forms are in the file.
    const QJsonObject written = r.toJson();
    QCOMPARE(written.value("uploads").toArray().size(), 1);
    QCOMPARE(written.value("cloudObjectId").toString(), QStringLiteral("legacy"));
    QCOMPARE(written.value("shareUrl").toString(), QStringLiteral("https://x/s/legacy"));
  }

  void readingKeepsTheFilesTopLevelFields()
  {
    // A file whose top level disagrees with its uploads is read as it stands.
    HistoryRecord r;
    r.uploads = {sampleUpload(QStringLiteral("a"))};
    r.shareUrl = QStringLiteral("https://other/s/x");
    // Reading must not run syncPrimaryUpload, which would replace this link with that of upload
    // "a".
    QCOMPARE(throughIndex(r).shareUrl, QStringLiteral("https://other/s/x"));
  }

  void mirrorFollowsNewestUploadWithoutState_data()
  {
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<QString>("expectedObject");
    QTest::newRow("current then revoked: the current one") << QStringList{"", "revoked"} << "u0";
    QTest::newRow("two current: the later") << QStringList{"", ""} << "u1";
    QTest::newRow("deleted and revoked: cleared") << QStringList{"deleted", "revoked"} << "";
  }
  // The top-level share fields mirror one upload: the last in the list whose state is empty. The
  // samples share one creation time, so position alone decides which is newest.
  void mirrorFollowsNewestUploadWithoutState()
  {
    QFETCH(QStringList, states);
    QFETCH(QString, expectedObject);
    HistoryRecord r;
    // Stale values are planted first, so a field that the sync forgets to overwrite or clear
    // stands out.
    r.cloudObjectId = QStringLiteral("stale");
    r.shareExpiresAt = 5;
    r.sharePassword = true;
    r.cloudBlock = QStringLiteral("stale");
    for (int i = 0; i < states.size(); ++i)
      r.uploads.append(sampleUpload(QStringLiteral("u%1").arg(i), states.at(i)));
    r.syncPrimaryUpload();
    QCOMPARE(r.cloudObjectId, expectedObject);
    if (expectedObject.isEmpty()) {
      QVERIFY(r.shareUrl.isEmpty());
      QCOMPARE(r.shareExpiresAt, 0);
      QCOMPARE(r.sharePassword, false);
      QVERIFY(r.cloudBlock.isEmpty());
      QVERIFY(r.cloudBlockReasons.isEmpty());
      QCOMPARE(r.cloudBlockedAt, 0);
    } else {
      // The pointer leads into the record's own list, so it holds only as long as that list is not
      // changed.
      const HistoryUpload* u = r.findUpload(expectedObject);
      QVERIFY(u);
      QCOMPARE(r.shareUrl, u->shareUrl);
      QCOMPARE(r.shareExpiresAt, u->shareExpiresAt);
      QCOMPARE(r.sharePassword, u->hasPassword);
      QCOMPARE(r.cloudBlock, u->block);
      QCOMPARE(r.cloudBlockReasons, u->blockReasons);
      QCOMPARE(r.cloudBlockedAt, u->blockedAt);
    }
  }

  void uploadErrorIsNotPartOfTheMirror()
  {
    HistoryRecord r;
    r.uploadError = QStringLiteral("network");
    r.uploadErrorAt = 9;
    // The list is empty, so this call clears the mirrored fields. The error describes an attempt
    // that may have left no upload at all and has to outlive that.
    r.syncPrimaryUpload();
    QCOMPARE(r.uploadError, QStringLiteral("network"));
    QCOMPARE(r.uploadErrorAt, 9);
  }

  void upsertAndRemove()
  {
    HistoryRecord r;
    HistoryUpload a = sampleUpload(QStringLiteral("a"));
    a.block.clear();
    // No call to syncPrimaryUpload follows: inserting, replacing and removing refresh the mirrored
    // fields themselves.
    r.upsertUpload(a);
    QCOMPARE(r.shareUrl, a.shareUrl);
    HistoryUpload b = sampleUpload(QStringLiteral("b"));
    r.upsertUpload(b);
    QCOMPARE(r.cloudObjectId, QStringLiteral("b"));
    // Replacing in place keeps the position in the list.
    a.shareUrl = QStringLiteral("https://x/s/new");
    // The object id matches the first entry, so it is overwritten where it stands. Were it moved
    // to the end, "a" would become the newest and take the mirror from "b".
    r.upsertUpload(a);
    QCOMPARE(r.uploads.size(), 2);
    QCOMPARE(r.uploads.at(0).shareUrl, QStringLiteral("https://x/s/new"));
    QCOMPARE(r.cloudObjectId, QStringLiteral("b"));
    // With "b" gone the mirror falls back to "a", and it shows the replaced link, not the first
    // one.
    QVERIFY(r.removeUpload(QStringLiteral("b")));
    QCOMPARE(r.cloudObjectId, QStringLiteral("a"));
    QCOMPARE(r.shareUrl, QStringLiteral("https://x/s/new"));
    // A second removal finds nothing and reports false.
    QVERIFY(!r.removeUpload(QStringLiteral("b")));
    QVERIFY(r.findUploadMutable(QStringLiteral("a")));
    // Object ids are matched with regard to case.
    QVERIFY(!r.findUpload(QStringLiteral("A")));
  }

  void liveUploadByHash()
  {
    // Earlier than the samples' expiry of 1900000000123, so both uploads start out unexpired.
    const qint64 now = 1800000000000;
    HistoryRecord r;
    HistoryUpload first = sampleUpload(QStringLiteral("1"));
    // Clearing the block leaves hash, state and expiry to decide the result.
    first.block.clear();
    first.contentHash = QStringLiteral("h");
    HistoryUpload second = first;
    second.objectId = QStringLiteral("2");
    r.uploads = {first, second};
    // Both uploads match, and the later one in the list wins.
    QCOMPARE(r.findLiveUploadByHash(QStringLiteral("h"), now)->objectId, QStringLiteral("2"));
    // Changed directly in the list with no sync after it; the search reads the uploads and does
    // not depend on the mirror.
    r.uploads[1].state = QStringLiteral("revoked");
    QCOMPARE(r.findLiveUploadByHash(QStringLiteral("h"), now)->objectId, QStringLiteral("1"));
    r.uploads[0].shareExpiresAt = now;  // expired exactly now
    QVERIFY(!r.findLiveUploadByHash(QStringLiteral("h"), now));
    QVERIFY(!r.findLiveUploadByHash(QString(), now));
  }

  void expiry_data()
  {
    QTest::addColumn<qint64>("expiresAt");
    QTest::addColumn<bool>("expired");
    QTest::newRow("0 never expires") << qint64(0) << false;
    QTest::newRow("negative never expires") << qint64(-1) << false;
    // The limit is part of the expired side: against a now of 1000, an expiry of 1000 has passed
    // and 1001 has not.
    QTest::newRow("equal to now is expired") << qint64(1000) << true;
    QTest::newRow("later is live") << qint64(1001) << false;
  }
  void expiry()
  {
    QFETCH(qint64, expiresAt);
    QFETCH(bool, expired);
    HistoryUpload u;
    u.shareExpiresAt = expiresAt;
    QCOMPARE(u.isExpired(1000), expired);
  }

  void existsAndShareId()
  {
    HistoryUpload u;
    QVERIFY(!u.exists());
    u.objectId = QStringLiteral("o");
    QVERIFY(u.exists());
    u.state = QStringLiteral("revoked");
    // Revoking ends the share but not the stored object, so the upload still counts as existing. A
    // missing object id or the state "deleted" makes it count as gone.
    QVERIFY(u.exists());
    u.state = QStringLiteral("deleted");
    QVERIFY(!u.exists());
    // The share id is the last part of the path, percent-decoded, without query or fragment:
    // "ab%20c?x=1#f" gives "ab c".
    u.shareUrl = QStringLiteral("https://share.example/s/ab%20c?x=1#f");
    QCOMPARE(u.shareId(), QStringLiteral("ab c"));
  }

  void activityTime()
  {
    HistoryRecord r;
    r.createdAt = QDateTime::fromMSecsSinceEpoch(1000);
    QCOMPARE(r.activityTime().toMSecsSinceEpoch(), 1000);
    // The later of the two times counts, so an edit time of 500 does not pull activity back from
    // 1000.
    r.editedAt = 500;
    QCOMPARE(r.activityTime().toMSecsSinceEpoch(), 1000);
    r.editedAt = 2000;
    QCOMPARE(r.activityTime().toMSecsSinceEpoch(), 2000);
  }

  // Each protected row changes one property of the plain capture, so a favourite mark, a tag or a
  // media kind must each be enough to keep a record.
  void prunable_data()
  {
    QTest::addColumn<bool>("favorite");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("prunable");
    QTest::newRow("plain capture") << false << QStringList() << QString() << true;
    QTest::newRow("favourite kept") << true << QStringList() << QString() << false;
    QTest::newRow("tagged kept") << false << QStringList{"x"} << QString() << false;
    QTest::newRow("video kept") << false << QStringList() << QStringLiteral("video") << false;
  }
  void prunable()
  {
    QFETCH(bool, favorite);
    QFETCH(QStringList, tags);
    QFETCH(QString, kind);
    QFETCH(bool, prunable);
    HistoryRecord r;
    r.favorite = favorite;
    r.tags = tags;
    r.kind = kind;
    QCOMPARE(r.isPrunable(), prunable);
  }

  void newUuidForm()
  {
    const QString id = HistoryRecord::newUuid();
    // 32 hex digits and 4 hyphens. QUuid's default text adds braces and would be 38 long.
    QCOMPARE(id.size(), 36);
    QCOMPARE(id, id.toLower());
    QVERIFY(!id.contains('{'));
  }
};

// This main sets up a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestHistoryRecord)
#include "tst_historyrecord.moc"

// The single-pass reader of the history index against the general one (QJsonDocument and
// HistoryRecord::fromJson): wherever it reads an index, it must read the same records; where it
// cannot be sure, it must leave the index to the general reader.

#include "history/capturehistory.h"
#include "history/historyindexparser.h"
#include "history/historyrecord.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using dravik::CaptureHistory;
using dravik::HistoryRecord;
using dravik::HistoryUpload;
using dravik::historyjson::IndexParse;
using dravik::historyjson::readIndexRecords;

namespace {

// A refused text and an empty array both leave the list empty, so ok is what tells them apart.
struct GeneralRead {
  bool ok = false;
  QList<HistoryRecord> records;
};

GeneralRead generalRead(const QByteArray& json)
{
  GeneralRead result;
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
  // An object at the top parses without error but is no index, so the array test is needed as
  // well.
  result.ok = error.error == QJsonParseError::NoError && doc.isArray();
  if (result.ok) {
    // toObject() gives an empty object for anything else, so each array element yields one record
    // and the positions stay comparable with the other reader's.
    for (const QJsonValue& v : doc.array())
      result.records.append(HistoryRecord::fromJson(v.toObject()));
  }
  return result;
}

IndexParse fastRead(const QByteArray& json, QList<HistoryRecord>* out, qsizetype chunkSize)
{
  QBuffer buffer;
  // QBuffer takes new data only while it is closed, so the bytes go in before open().
  buffer.setData(json);
  buffer.open(QIODevice::ReadOnly);
  return readIndexRecords(&buffer, out, chunkSize);
}

// Turns records into index text through toJson(). Besides making input, it serves the comparisons:
// two lists that give the same bytes agree in every field toJson() writes.
QByteArray written(const QList<HistoryRecord>& records)
{
  QJsonArray a;
  for (const HistoryRecord& r : records) a.append(r.toJson());
  return QJsonDocument(a).toJson(QJsonDocument::Compact);
}

// Chunk sizes that put chunk ends inside keys, strings, escapes, UTF-8 sequences and numbers.
const qsizetype kChunkSizes[] = {1, 2, 3, 7, 64, 256 * 1024};

// The id goes into the object id, link, name and hash, so two uploads built here differ in four
// fields and a mix-up between them shows. The other values are fixed.
HistoryUpload upload(const QString& id, const QString& state = QString())
{
  HistoryUpload u;
  u.objectId = id;
  u.shareUrl = QStringLiteral("https://share.example/s/") + id;
  u.shareExpiresAt = 1900000000123;
  u.hasPassword = true;
  u.createdAt = 1700000000456;
  // Above 4294967295, so a size cut to 32 bits on the way would come back different.
  u.size = 123456789012;
  u.name = QStringLiteral("名字 ") + id;
  u.contentHash = QStringLiteral("hash-") + id;
  u.state = state;
  u.block = QStringLiteral("removed");
  u.blockReasons = {QStringLiteral("r1"), QStringLiteral("r2")};
  u.blockedAt = 1800000000789;
  return u;
}

// Records with every field set, text that needs escaping, text outside ASCII (two, three and
// four bytes of UTF-8), media kinds and uploads.
QList<HistoryRecord> richRecords()
{
  HistoryRecord a;
  a.id = 1734150000123;
  // 876 ms later than the id, so a reader that took one for the other would be caught.
  a.createdAt = QDateTime::fromMSecsSinceEpoch(1734150000999);
  a.imageFile = QStringLiteral("1734150000123.png");
  a.renderedFile = QStringLiteral("1734150000123_out.png");
  a.editedAt = 1734150001000;
  a.displayId = 2;
  a.sourceSize = QSize(3840, 2160);
  a.dpr = 1.25;
  // Negative, tiny and huge values make the written numbers carry signs, fractions and exponents.
  a.rect = QRectF(10.5, -3.25, 1e-12, 1e300);
  // This is JSON text kept inside a string, so writing the index escapes its quotes and
  // backslashes a second time. A reader has to undo exactly one of the two levels.
  a.annotations = QStringLiteral("[{\"type\":\"text\",\"text\":\"a\\\\b \\\"q\\\"\"}]");
  a.seqCounter = QStringLiteral("{\"number\":3}");
  a.undoHistory = {QStringLiteral("[]"), a.annotations};
  a.undoIndex = 1;
  a.action = QStringLiteral("save");
  a.uuid = HistoryRecord::newUuid();
  a.modifiedAt = 1734150002000;
  a.deviceId = QStringLiteral("device/1");
  a.tags = {QStringLiteral("工作"), QStringLiteral("Work")};
  a.favorite = true;
  a.note = QStringLiteral("line one\nline two\ttab\r\b\f\x01 \x1f end é ü 中文 😀");
  a.sourceApp = QStringLiteral("org.example.Browser");
  a.sourceTitle = QStringLiteral("标题 — \"quoted\" \\ slash / 🎉");
  a.sourceUrl = QStringLiteral("https://example.com/a?b=c&d=%20");
  a.outSize = QSize(1920, 1080);
  a.savedPath = QStringLiteral("/home/user/图片/shot.png");
  a.uploads = {upload(QStringLiteral("o1")),
               upload(QStringLiteral("o2"), QStringLiteral("revoked"))};
  a.syncPrimaryUpload();
  a.uploadError = QStringLiteral("network");
  a.uploadErrorAt = 1734150003000;
  a.uploadErrorHash = QStringLiteral("h");
  a.ocrText = QStringLiteral("识别的文字\nsecond line");
  a.ocrState = QStringLiteral("done");

  HistoryRecord video;
  video.id = 42;
  // One day before the epoch, which makes the written time a negative number.
  video.createdAt = QDateTime::fromMSecsSinceEpoch(-86400000);
  video.kind = QStringLiteral("video");
  video.mediaPath = QStringLiteral("/videos/录屏.mp4");
  video.projectPath = QStringLiteral("/videos/录屏.json");
  video.ownedDir = QStringLiteral("/tmp/owned");
  video.durationMs = 42000;
  video.outSize = QSize(1280, 720);

  HistoryRecord steps;
  steps.id = 9007199254740993;  // not a double: read back rounded, by both readers alike
  steps.kind = QStringLiteral("steps");
  steps.modifiedAt = 5;  // the legacy upload's time; without one it would be the time of reading
  steps.stepCount = 12;
  steps.cloudObjectId = QStringLiteral("legacy");
  steps.shareUrl = QStringLiteral("https://share.example/s/legacy");
  steps.cloudBlock = QStringLiteral("blocked");
  steps.cloudBlockReasons = {QStringLiteral("spam")};
  steps.cloudBlockedAt = 1;

  // The default record stands between filled ones, so values left over from the record before it
  // would show. The steps record has to stay last: damagedCopiesAreReadExactlyOrNotAtAll() clears
  // the legacy upload through last().
  return {a, video, HistoryRecord(), steps};
}

}  // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The tests compare the reader with generalRead() on
// the same bytes, so most expected values are computed and not spelled out.
class TestHistoryIndexParser : public QObject {
  Q_OBJECT

 private slots:
  // Each row must be an index the general reader accepts, since the test checks that first. A text
  // that it refuses belongs in leavesTheRestToTheGeneralReader_data().
  void readsWhatTheGeneralReaderReads_data()
  {
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("empty array") << QByteArray("[]");
    QTest::newRow("records as written, every field") << written(richRecords());
    QTest::newRow("white space everywhere")
        << QByteArray(" \n[ \t{ \"id\" : 5 ,\r\n \"tags\" : [ \"a\" , \"b\" ] } , { } ]\n ");
    QTest::newRow("keys in another order than written")
        << QByteArray("[{\"uuid\":\"u\",\"id\":3,\"action\":\"pin\",\"createdAt\":1000}]");
    // The lists matter most here: the second "tags" must replace ["x"] by ["y"], not add to it,
    // and the empty second "uploads" must drop the upload already read.
    QTest::newRow("a key given twice keeps the last value") << QByteArray(
        "[{\"id\":1,\"note\":\"first\",\"id\":2,\"tags\":[\"x\"],\"note\":\"last\","
        "\"tags\":[\"y\"],\"uploads\":[{\"objectId\":\"a\"}],\"uploads\":[]}]");
    QTest::newRow("values of the wrong type read as missing") << QByteArray(
        "[{\"id\":\"5\",\"createdAt\":true,\"imageFile\":7,\"dpr\":null,"
        "\"annotations\":{},\"seqCounter\":[],\"action\":false,\"rectW\":\"1\","
        "\"favorite\":1,\"sharePassword\":\"true\",\"tags\":\"t\","
        "\"undoHistory\":{\"a\":1},\"uploads\":{\"objectId\":\"o\"},"
        "\"sourceW\":[1],\"kind\":null}]");
    // Six elements must give six records. The id 3 sits in a nested array and must not reach any
    // record; just the last one gets an id, 4.
    QTest::newRow("elements that are not objects read as empty records")
        << QByteArray("[1,\"text\",null,true,[{\"id\":3}],{\"id\":4}]");
    QTest::newRow("array elements of the wrong type") << QByteArray(
        "[{\"tags\":[\" a \",\"a\",\"\",5,null,[\"x\"],{\"y\":1},\"A\"],"
        "\"undoHistory\":[1,\"u\"],\"uploads\":[1,\"x\",{\"name\":\"no id\"},"
        "{\"objectId\":\"o\",\"blockReasons\":[\"r\",2]}]}]");
    // The string "}]" holds closing brackets, so skipping an unread value by counting brackets
    // without following strings would end too early and lose the id 8 after it.
    QTest::newRow("keys that are not read, with nested values") << QByteArray(
        "[{\"extra\":{\"a\":[1,{\"b\":[[],{}]}],\"c\":\"}]\"},\"id\":8,"
        "\"more\":[true,false,null,-1.5e3]}]");
    QTest::newRow("escapes in keys and values") << QByteArray(
        "[{\"i\\u0064\":9,\"no\\u0074e\":\"\\u00e9\\u4e2d\\u0000\\/\\b\\f\\n\\r\\t"
        "\\\"\\\\\",\"sourceApp\":\"\\uFFFF\\u0041\"}]");
    // Covers the edges of the conversions: fractions in whole-number fields, 3000000000 beyond a
    // 32-bit int, one below the smallest 64-bit integer, and the largest one, which a double can't
    // hold exactly.
    QTest::newRow("numbers") << QByteArray(
        "[{\"id\":-0,\"editedAt\":1.5e3,\"modifiedAt\":12.99,\"dpr\":-0.0,"
        "\"rectX\":1E2,\"rectY\":-2.5e-3,\"rectW\":0.1,\"rectH\":123456789012345678901,"
        "\"durationMs\":-9223372036854775809,\"displayId\":3000000000,"
        "\"stepCount\":-12.7,\"uploadErrorAt\":9223372036854775807,"
        "\"shareExpiresAt\":1e308,\"cloudBlockedAt\":0e0}]");
    // The last two characters are U+FFFD, valid text although decoders also use it to mark errors,
    // and U+10FFFF, the highest code point there is.
    QTest::newRow("text in UTF-8 of every length") << QByteArray(
        "[{\"note\":\"\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\xef\xbf\xbd\xf4\x8f\xbf\xbf\"}]");
    QTest::newRow("empty strings are not missing ones") << QByteArray(
        "[{\"annotations\":\"\",\"action\":\"\",\"kind\":\"\",\"seqCounter\":\"\"}]");
    // The modification time is given so that the upload made from the legacy fields has a fixed
    // time in both readings.
    QTest::newRow("kind image and legacy share fields") << QByteArray(
        "[{\"kind\":\"image\",\"cloudObjectId\":\"c\",\"shareUrl\":\"s\","
        "\"modifiedAt\":77}]");
  }
  void readsWhatTheGeneralReaderReads()
  {
    QFETCH(QByteArray, json);
    const GeneralRead expected = generalRead(json);
    // Guards the table itself: a mistyped row would otherwise compare against an empty list.
    QVERIFY(expected.ok);
    for (const qsizetype chunk : kChunkSizes) {
      QList<HistoryRecord> records;
      QCOMPARE(fastRead(json, &records, chunk), IndexParse::Read);
      // Compared as text first because a failed QCOMPARE prints both values, while the check below
      // can name just the chunk size.
      QCOMPARE(written(records), written(expected.records));
      QVERIFY2(records == expected.records, qPrintable(QStringLiteral("chunk %1").arg(chunk)));
      // These three differences pass an ordinary ==: QDateTime compares the moment and not the
      // time spec, -0.0 equals 0.0, and a null QString equals an empty one.
      for (qsizetype i = 0; i < records.size(); ++i) {
        QCOMPARE(records.at(i).createdAt.timeSpec(), expected.records.at(i).createdAt.timeSpec());
        QCOMPARE(std::signbit(records.at(i).dpr), std::signbit(expected.records.at(i).dpr));
        QCOMPARE(records.at(i).annotations.isNull(), expected.records.at(i).annotations.isNull());
      }
    }
  }

  // Large indexes have their creation times turned into local time beside the reading, each
  // into its own record, also past the number of records the reader expected from the size.
  void manyRecordsKeepTheirOwnTimes_data()
  {
    QTest::addColumn<QByteArray>("json");
    QList<HistoryRecord> records;
    for (int i = 0; i < 1000; ++i) {
      HistoryRecord r;
      r.id = 1000 + i;
      // The cast keeps the product in 64 bits; in int it would overflow from i = 597. Steps of
      // seven hours spread the records over about 291 days, so in a zone with daylight saving both
      // offsets occur.
      r.createdAt = QDateTime::fromMSecsSinceEpoch(1700000000000 + qint64(i) * 3600000 * 7);
      r.uuid = HistoryRecord::newUuid();
      records.append(r);
    }
    QTest::newRow("records as written") << written(records);
    QByteArray shortRecords = "[";
    // Each record takes just 34 to 37 bytes, far less than a fully written one, so a count guessed
    // from the size comes out too low.
    for (int i = 0; i < 3000; ++i) {
      if (i > 0) shortRecords += ',';
      shortRecords +=
          "{\"createdAt\":" + QByteArray::number(1600000000000 + qint64(i) * 86400000) +
          ",\"id\":" + QByteArray::number(i) + '}';
    }
    QTest::newRow("more records than expected from the size") << shortRecords + ']';
  }
  void manyRecordsKeepTheirOwnTimes()
  {
    QFETCH(QByteArray, json);
    const GeneralRead expected = generalRead(json);
    QVERIFY(expected.ok);
    // 100 bytes hold fewer than three of the short records, while 256 KiB takes in that whole
    // index at once.
    for (const qsizetype chunk : {qsizetype(100), qsizetype(256 * 1024)}) {
      QList<HistoryRecord> records;
      QCOMPARE(fastRead(json, &records, chunk), IndexParse::Read);
      // Checked before the loop, which uses the same index in both lists.
      QCOMPARE(records.size(), expected.records.size());
      for (qsizetype i = 0; i < records.size(); ++i) {
        QCOMPARE(records.at(i).createdAt, expected.records.at(i).createdAt);
        // Tested against a fixed value as well, since the comparison of moments would accept a
        // time left in UTC.
        QCOMPARE(records.at(i).createdAt.timeSpec(), Qt::LocalTime);
      }
      QVERIFY(records == expected.records);
    }
  }

  // Every one of these either fails QJsonDocument or needs a rule of its own; the single-pass
  // reader leaves them all to it.
  void leavesTheRestToTheGeneralReader_data()
  {
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("only white space") << QByteArray(" \n\t");
    QTest::newRow("object at the top") << QByteArray("{\"id\":1}");
    QTest::newRow("truncated") << QByteArray("[{\"id\":1,\"imageFile\":\"1.pn");
    // The digits could go on in the next chunk, so just the end of the data shows that the number,
    // and with it the array, is unfinished.
    QTest::newRow("truncated after a number") << QByteArray("[{\"id\":1");
    QTest::newRow("no closing bracket") << QByteArray("[{\"id\":1}");
    QTest::newRow("text after the array") << QByteArray("[] x");
    QTest::newRow("trailing comma") << QByteArray("[{\"id\":1},]");
    QTest::newRow("comma before the first element") << QByteArray("[,{\"id\":1}]");
    QTest::newRow("missing colon") << QByteArray("[{\"id\" 1}]");
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf[]");
    QTest::newRow("form feed as white space") << QByteArray("\f[]");
    QTest::newRow("leading zero") << QByteArray("[{\"id\":01}]");
    QTest::newRow("fraction without a leading digit") << QByteArray("[{\"dpr\":.5}]");
    QTest::newRow("fraction without digits") << QByteArray("[{\"dpr\":1.}]");
    QTest::newRow("plus sign") << QByteArray("[{\"id\":+1}]");
    QTest::newRow("number too large") << QByteArray("[{\"dpr\":1e400}]");
    QTest::newRow("number too small") << QByteArray("[{\"dpr\":1e-400}]");
    // The smallest positive double. QJsonDocument may read such a number, but this reader still
    // has to decline it.
    QTest::newRow("subnormal number") << QByteArray("[{\"dpr\":5e-324}]");
    // Valid JSON for one character, U+1F600. It is declined all the same, and
    // storeReadsWhatOnlyTheGeneralReaderReads() checks that the text still arrives by the other
    // way.
    QTest::newRow("escaped surrogate pair") << QByteArray("[{\"note\":\"\\ud83d\\ude00\"}]");
    QTest::newRow("lone escaped surrogate") << QByteArray("[{\"note\":\"\\udc00\"}]");
    QTest::newRow("unknown escape") << QByteArray("[{\"note\":\"\\x41\"}]");
    QTest::newRow("short unicode escape") << QByteArray("[{\"note\":\"\\u41\"}]");
    QTest::newRow("raw tab in a string") << QByteArray("[{\"note\":\"a\tb\"}]");
    // Two bytes for U+0000, which UTF-8 allows in one byte only. The next rows encode U+D800 and
    // U+110000, the first surrogate and the first value past the Unicode range.
    QTest::newRow("overlong UTF-8") << QByteArray("[{\"note\":\"\xc0\x80\"}]");
    QTest::newRow("UTF-8 surrogate") << QByteArray("[{\"note\":\"\xed\xa0\x80\"}]");
    QTest::newRow("UTF-8 past U+10FFFF") << QByteArray("[{\"note\":\"\xf4\x90\x80\x80\"}]");
    // The quote comes where a third byte is due; a decoder that took it as part of the sequence
    // would run past the end of the string.
    QTest::newRow("cut UTF-8 sequence") << QByteArray("[{\"note\":\"\xe4\xb8\"}]");
    QTest::newRow("misspelt literal") << QByteArray("[{\"favorite\":tru}]");
    // With the outer array and object this is 42 levels, all properly closed, so the depth alone
    // is the reason to decline.
    QTest::newRow("nested too deep")
        << QByteArray("[{\"extra\":") + QByteArray(40, '[') + QByteArray(40, ']') + "}]";
  }
  void leavesTheRestToTheGeneralReader()
  {
    QFETCH(QByteArray, json);
    for (const qsizetype chunk : kChunkSizes) {
      // Starts with one record so that both adding to the list and clearing it would show. Rows
      // such as the trailing comma hold a complete record before the fault, and that one must not
      // reach the caller either.
      QList<HistoryRecord> records{HistoryRecord()};
      QCOMPARE(fastRead(json, &records, chunk), IndexParse::Declined);
      QCOMPARE(records.size(), 1);  // left as it was
    }
  }

  // Every prefix and every one-byte change of a written index: the single-pass reader reads it
  // exactly as the general reader or not at all, and never reads what the general reader
  // refuses.
  void damagedCopiesAreReadExactlyOrNotAtAll()
  {
    QList<HistoryRecord> records = richRecords();
    // A legacy upload takes the time of reading when its record has no modification time,
    // which one changed byte can take away: no legacy fields here.
    records.last().cloudObjectId.clear();
    const QByteArray json = written(records);
    // Each text is paired with the chunk size it is read with: small for the prefixes, large for
    // the changed copies.
    QList<QPair<QByteArray, qsizetype>> variants;
    // Prefixes end inside every token; read in chunks, they also cut records at every place.
    for (qsizetype n = 0; n < json.size(); ++n) variants.append({json.left(n), 64});
    for (qsizetype i = 0; i < json.size(); ++i) {
      // A quote, backslash, brace or comma changes the structure, 1 can leave a valid but
      // different value, and \xe4 starts a three-byte UTF-8 sequence that the following bytes
      // seldom complete.
      for (const char c : {'"', '\\', '}', ',', '1', '\xe4'}) {
        // The byte is already this one, so the copy would be undamaged.
        if (json.at(i) == c) continue;
        QByteArray changed = json;
        changed[i] = c;
        variants.append({changed, 256 * 1024});
      }
    }
    // Declining everything would pass every check inside the loop. These counts prevent that: of
    // 1000 variants the general reader accepts, the single-pass reader must read at least 801.
    int generalReads = 0;
    int fastReads = 0;
    for (const auto& [variant, chunk] : std::as_const(variants)) {
      const GeneralRead expected = generalRead(variant);
      generalReads += expected.ok;
      QList<HistoryRecord> records;
      const IndexParse result = fastRead(variant, &records, chunk);
      // Declining is allowed for any variant, even one the general reader accepts; such a case
      // just lowers the share checked at the end.
      if (result == IndexParse::Declined) continue;
      QCOMPARE(result, IndexParse::Read);
      // Having read a text the general reader refuses is a failure in itself, before any record is
      // compared.
      QVERIFY2(expected.ok, variant.constData());
      QVERIFY2(records == expected.records, variant.constData());
      ++fastReads;
    }
    // What it leaves to the general reader although that one reads it is nearly all a backslash
    // put before a plain letter, an escape QJsonDocument lets pass: it really is the reader in
    // use.
    QVERIFY2(fastReads > 0.8 * generalReads,
             qPrintable(QStringLiteral("%1 of %2").arg(fastReads).arg(generalReads)));
  }

  // The store reads such an index through the general reader, as before.
  void storeReadsWhatOnlyTheGeneralReaderReads()
  {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile index(dir.filePath(QStringLiteral("index.json")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    // The byte-order mark and the escaped surrogate pair are each enough for the single-pass
    // reader to decline, so these records can come from the general reader alone.
    index.write(
        "\xef\xbb\xbf[{\"id\":7,\"uuid\":\"u\",\"modifiedAt\":1,"
        "\"note\":\"\\ud83d\\ude00\"}]");
    // Closing writes out what QFile still buffers; the store opens the file by its path and could
    // otherwise find it incomplete.
    index.close();
    const QList<HistoryRecord> records = CaptureHistory(dir.path()).records();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0).id, 7);
    QCOMPARE(records.at(0).note, QStringLiteral("😀"));
  }

  void readFailureIsToldApart()
  {
    // A device that gives its first bytes, then fails, like a file on a folder that went away.
    class FailingDevice : public QIODevice {
     public:
      explicit FailingDevice(QByteArray start) : m_start(std::move(start)) {}

     protected:
      qint64 readData(char* data, qint64 maxSize) override
      {
        // -1 reports an error, unlike 0, which would mean that no bytes are available.
        if (m_start.isEmpty()) return -1;
        const qint64 n = std::min<qint64>(maxSize, m_start.size());
        std::memcpy(data, m_start.constData(), size_t(n));
        // Dropping what was handed out makes the next call go on from there, and the call after
        // the last byte fail.
        m_start.remove(0, n);
        return n;
      }
      // QIODevice declares this pure virtual, so the class needs it even though the device is
      // opened for reading.
      qint64 writeData(const char*, qint64) override { return -1; }

     private:
      QByteArray m_start;
    };
    // 300 bytes end inside the index. Judged by its text alone it would be a truncated one and be
    // declined, so ReadFailed shows that the device's error is told apart from bad content.
    FailingDevice device(written(richRecords()).left(300));
    device.open(QIODevice::ReadOnly);
    QList<HistoryRecord> records;
    QCOMPARE(readIndexRecords(&device, &records, 64), IndexParse::ReadFailed);
    // A failed read must not hand over records from the part that did arrive.
    QVERIFY(records.isEmpty());
  }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestHistoryIndexParser)
#include "tst_historyindexparser.moc"

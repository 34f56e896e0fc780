// The edit records' defaults and the project's JSON form: round trip, old and damaged files.

#include "videomodel/effectdefaults.h"
#include "videomodel/projectjson.h"
#include "videomodel/videoexportoptions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace dravik;

// Lets the list travel through the QVariant behind addColumn() and QFETCH. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(QList<dravik::edit::KeptSegment>)

namespace {

// Text that does not parse, or whose top level is not an object, gives an empty object, which then
// reads as the default project.
QJsonObject parse(const char* text)
{
  return QJsonDocument::fromJson(text).object();
}

// Records carry no comparison of their own; two projects are the same edit when they write the
// same object.
bool sameProject(const edit::VideoProject& a, const edit::VideoProject& b)
{
  // This sees only what projectToJson() writes. A field left out of the JSON would go unnoticed,
  // so the tests also compare some fields directly.
  return edit::projectToJson(a) == edit::projectToJson(b);
}

}  // namespace

class TestVideoProject : public QObject {
  Q_OBJECT

 private slots:
  void defaults()
  {
    const edit::VideoProject p;
    QVERIFY(p.segments.isEmpty());
    QCOMPARE(p.trimStartMs, 0.0);
    // The same -1 comes back when the stored value has the wrong type, see malformed().
    QCOMPARE(p.trimEndMs, -1.0);
    QVERIFY(p.cursor.show && p.cursor.click);
    QVERIFY(!p.keys.show);
    QVERIFY(!p.zoom.enabled);
    QCOMPARE(p.zoom.level, 0.67);
    QVERIFY(!p.camera.show && p.camera.mirror);
    QCOMPARE(p.camera.shape, QStringLiteral("circle"));
    QCOMPARE(p.camera.fx, 1.0);
    QCOMPARE(p.camera.fy, 0.0);
    QVERIFY(p.sysAudio.on && p.micAudio.on);
    const edit::CameraSegment s;
    QCOMPARE(s.start, 0.0);
    QCOMPARE(s.end, 0.0);
    QVERIFY(!s.effects.show);
    const VideoExportOptions o;
    QVERIFY(!o.gif);
    QCOMPARE(o.fps, 30.0);
    QCOMPARE(o.quality, 2);
    QVERIFY(o.systemAudio && o.microphone);
  }

  void emptyObjectIsDefaultProject()
  {
    QVERIFY(sameProject(edit::projectFromJson(QJsonObject()), edit::VideoProject()));
  }

  void roundTrip()
  {
    edit::VideoProject p;
    p.trimStartMs = 120.5;
    p.trimEndMs = 9000;
    // Every part of the project gets some value that differs from its default, since a field left
    // at its default would pass even if it were never written.
    p.segments = {{0, 1000}, {2500, 7000}};
    p.bg.padding = 64;
    p.bg.aspectRatio = QStringLiteral("16:9");
    p.cursor.preset = QStringLiteral("mac");
    p.cursor.color = QStringLiteral("#FF0000");
    p.cursor.trail = true;
    p.keys.show = true;
    p.keys.style = QStringLiteral("stroke");
    p.zoom.enabled = true;
    p.zoom.segments = {{1000, 2200, 10, 20, 640, 360}};
    p.camera.show = true;
    p.camera.shape = QStringLiteral("rounded");
    edit::CameraSegment cs;
    cs.start = 0;
    cs.end = 4000;
    cs.effects.show = true;
    // 0.1 has no exact binary form, so this also checks that the text keeps enough digits to read
    // back the same double.
    cs.effects.fx = 0.1;
    p.cameraSegments = {cs};
    p.sysAudio.on = false;
    p.micAudio.segments = {{0, 4000, true}, {4000, 9000, false}};

    const QJsonObject json = edit::projectToJson(p);
    // The text form is the caller's, but it must survive it too.
    const QJsonObject reread = QJsonDocument::fromJson(QJsonDocument(json).toJson()).object();
    const edit::VideoProject back = edit::projectFromJson(reread);
    QVERIFY(sameProject(back, p));
    QCOMPARE(back.segments.size(), 2);
    QCOMPARE(back.segments.at(1).start, 2500.0);
    QCOMPARE(back.micAudio.segments.at(1).on, false);
    QCOMPARE(back.cameraSegments.at(0).effects.fx, 0.1);
    // An audio segment is stored as an array of start, end and on, with on written as the number 0
    // and not as false.
    QCOMPARE(json.value("micAudio").toObject().value("segments").toArray().at(1).toArray().at(2),
             QJsonValue(0));
    QVERIFY(!json.contains("durationMs"));
  }

  void effectDefaultsCarryNoCuts()
  {
    // Mixes values that belong to one recording, such as cuts, trim and audio, with the zoom level
    // and cursor preset, which have to carry over.
    edit::VideoProject p;
    p.segments = {{0, 1000}, {2000, 3000}};
    p.trimStartMs = 500;
    p.zoom.segments = {{1, 2, 3, 4, 5, 6}};
    p.zoom.level = 0.5;
    p.cameraSegments = {edit::CameraSegment()};
    p.micAudio.on = false;
    p.micAudio.segments = {{0, 1, false}};
    p.cursor.preset = QStringLiteral("light");
    const QJsonObject written = edit::effectDefaultsToJson(p);
    QVERIFY(written.value("segments").toArray().isEmpty());
    QVERIFY(written.value("zoom").toObject().value("segments").toArray().isEmpty());
    // Older defaults may still hold cuts: they are not read back either.
    const edit::VideoProject back = edit::effectDefaultsFromJson(edit::projectToJson(p));
    QVERIFY(back.segments.isEmpty());
    QCOMPARE(back.trimStartMs, 0.0);
    QVERIFY(back.zoom.segments.isEmpty() && back.cameraSegments.isEmpty());
    // The audio settings are not carried over at all: the switch that was off above comes back on,
    // along with the empty segment list.
    QVERIFY(back.micAudio.on && back.micAudio.segments.isEmpty());
    QCOMPARE(back.zoom.level, 0.5);
    QCOMPARE(back.cursor.preset, QStringLiteral("light"));
  }

  // Each row is checked against a video of 10000 ms, with the result written as "start-end" pairs.
  void restoredKeptSegments_data()
  {
    QTest::addColumn<QList<edit::KeptSegment>>("stored");
    QTest::addColumn<QString>("expect");
    using K = edit::KeptSegment;
    QTest::newRow("in order") << QList<K>{{0, 1000}, {2000, 3000}} << "0-1000 2000-3000";
    QTest::newRow("sorted") << QList<K>{{2000, 3000}, {0, 1000}} << "0-1000 2000-3000";
    // The merge runs on: 0-1500 and 1000-2000 become 0-2000, which then takes in 1800-2500.
    QTest::newRow("overlaps merged")
        << QList<K>{{0, 1500}, {1000, 2000}, {1800, 2500}} << "0-2500";
    // An end slightly past the video is tolerated and cut back: 10000.5 becomes 10000.
    QTest::newRow("half a ms past the end kept, clamped")
        << QList<K>{{9000, 10000.5}} << "9000-10000";
    // Beyond the tolerance the whole segment goes; it is not shortened to 9000-10000.
    QTest::newRow("2 ms past the end dropped") << QList<K>{{9000, 10002}} << "";
    // A negative start also drops the segment: -5 to 100 is not turned into 0 to 100.
    QTest::newRow("empty and negative dropped")
        << QList<K>{{500, 500}, {-5, 100}, {100, 50}} << "";
  }
  void restoredKeptSegments()
  {
    QFETCH(QList<edit::KeptSegment>, stored);
    QFETCH(QString, expect);
    QStringList out;
    for (const edit::KeptSegment& s : edit::restoredKeptSegments(stored, 10000))
      out << QStringLiteral("%1-%2").arg(s.start).arg(s.end);
    QCOMPARE(out.join(QLatin1Char(' ')), expect);
  }

  void malformed_data()
  {
    QTest::addColumn<QByteArray>("json");
    // Names the branch of malformed() that checks the row. Any name without a branch of its own
    // lands in the last one, which expects the default project.
    QTest::addColumn<QString>("expect");  // checked by the switch below
    QTest::newRow("trimEnd string reads -1") << QByteArray(R"({"trimEndMs":"x"})") << "trim";
    // The string "5" is not converted to a number, so the end falls back to -1 just as "x" does.
    QTest::newRow("trimStart bool reads 0")
        << QByteArray(R"({"trimStartMs":true,"trimEndMs":"5"})") << "trim";
    // [5] has no end and "a" is no array. Both are skipped without harming their neighbours.
    QTest::newRow("kept segments keep only pairs")
        << QByteArray(R"({"segments":[[0,1000],[5],"a",[2000,3000]]})") << "segments";
    QTest::newRow("five-number zoom segment dropped")
        << QByteArray(R"({"zoom":{"segments":[[1,2,3,4,5],[1,2,3,4,5,6]]}})") << "zoom";
    // The first entry has no third number and is dropped. Of the other three, only the one with 0
    // is off; "x" and 0.5 both read as on.
    QTest::newRow("audio segments: pair dropped, 0 off, string on")
        << QByteArray(R"({"sysAudio":{"segments":[[0,1],[0,1,0],[1,2,"x"],[2,3,0.5]]}})")
        << "audio";
    // Unlike a bad kept segment, this entry is not dropped: it becomes one camera segment with
    // default values.
    QTest::newRow("camera segment that is a number")
        << QByteArray(R"({"cameraSegments":[7]})") << "camera";
    QTest::newRow("cursor string reads defaults")
        << QByteArray(R"({"cursor":"big","keys":[1],"zoom":3})") << "cursor";
    QTest::newRow("unknown and added keys ignored")
        << QByteArray(R"({"durationMs":5000,"whatever":{"a":1}})") << "default";
  }

  void malformed()
  {
    QFETCH(QByteArray, json);
    QFETCH(QString, expect);
    const edit::VideoProject p = edit::projectFromJson(parse(json.constData()));
    const edit::VideoProject d;
    if (expect == "trim") {
      QCOMPARE(p.trimStartMs, 0.0);
      QCOMPARE(p.trimEndMs, -1.0);
    } else if (expect == "segments") {
      QCOMPARE(p.segments.size(), 2);
      QCOMPARE(p.segments.at(0).end, 1000.0);
      QCOMPARE(p.segments.at(1).start, 2000.0);
    } else if (expect == "zoom") {
      QCOMPARE(p.zoom.segments.size(), 1);
      // h is the sixth number, so this also shows that the complete segment is the one that
      // survived.
      QCOMPARE(p.zoom.segments.at(0).h, 6.0);
      // The input has no level, so a zoom object with missing keys takes those from the defaults.
      QCOMPARE(p.zoom.level, d.zoom.level);
    } else if (expect == "audio") {
      QCOMPARE(p.sysAudio.segments.size(), 3);
      QCOMPARE(p.sysAudio.segments.at(0).on, false);
      QCOMPARE(p.sysAudio.segments.at(1).on, true);
      QCOMPARE(p.sysAudio.segments.at(2).on, true);
      QVERIFY(p.sysAudio.on);
    } else if (expect == "camera") {
      QCOMPARE(p.cameraSegments.size(), 1);
      QCOMPARE(p.cameraSegments.at(0).end, 0.0);
      QVERIFY(edit::cameraToJson(p.cameraSegments.at(0).effects) == edit::cameraToJson(d.camera));
    } else if (expect == "cursor") {
      // A group whose value is not an object reads as if the group were absent, and the other
      // groups are still read.
      QVERIFY(edit::cursorToJson(p.cursor) == edit::cursorToJson(d.cursor));
      QVERIFY(edit::keysToJson(p.keys) == edit::keysToJson(d.keys));
      QVERIFY(edit::zoomToJson(p.zoom) == edit::zoomToJson(d.zoom));
    } else {
      QVERIFY(sameProject(p, d));
    }
  }
};

QTEST_GUILESS_MAIN(TestVideoProject)
#include "tst_videoproject.moc"

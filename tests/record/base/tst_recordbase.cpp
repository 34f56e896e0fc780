/*
 * Tests the parts under record/base that need no screen: key names, the arithmetic on kept
 * segments, the mouse and key tracks, and the package file that carries a recording. The functions
 * ending in _data supply rows to the test of the same name, and QFETCH reads the columns back by
 * name. Segments and tracks are checked purely in memory. The package tests instead build real
 * files in a temporary folder and use unzip, zip and python3, so that the format is checked
 * against tools other than its own reader and writer. For damaged packages the error text is
 * compared word for word, and the growth in peak memory is measured through Linux's /proc.
 */
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "record/base/dravikpackage.h"
#include "record/base/inputtracks.h"
#include "record/base/keynames.h"
#include "record/base/segments.h"
#include "record/base/trackreadreport.h"
#include "testkit/testkit.h"
#include "zip/zipwriter.h"

using namespace dravik;
using segments::List;

namespace {

// True only if the whole array was accepted. WriteOnly truncates, so writing to an existing path
// replaces its content; the damaged-package test relies on that when it writes a shortened package
// over the good one.
bool writeFile(const QString& path, const QByteArray& bytes)
{
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened gives the same empty array as an empty file, so a test that needs
// to know the difference must check for existence itself. readAll reads on to the end even for
// /proc files, whose reported size is 0.
QByteArray readFile(const QString& path)
{
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Starts a new peak of the resident memory (Linux resets VmHWM on "5" in clear_refs).
void resetPeakRss()
{
  writeFile(QStringLiteral("/proc/self/clear_refs"), "5");
}

// Peak resident memory of this process in KiB.
long peakRssKb()
{
  const QByteArray status = readFile(QStringLiteral("/proc/self/status"));
  for (const QByteArray& line : status.split('\n')) {
    // The line looks like "VmHWM:   12345 kB": mid(6) drops the label, trimmed() the padding, and
    // the first word left is the number.
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
  }
  // Reached when the status has no such line, for example without procfs; two such readings differ
  // by 0.
  return 0;
}

}  // namespace

// QTest::addColumn and QFETCH carry values through QMetaType, so the list type is declared here,
// at global scope and ahead of its first use in a test.
Q_DECLARE_METATYPE(List)

class TestRecordBase : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before the first test function, so the folders are already isolated when
  // any of the record code runs.
  void initTestCase() { testkit::isolateUserFolders(); }

  // ---- key names
  void keyTexts_data()
  {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Code 65 alone gives "A" in the next row, so this row proves that a supplied name takes
    // precedence over the code.
    QTest::newRow("the monitor's name wins") << 65 << "Shift"
                                             << "Shift";
    QTest::newRow("recorded virtual key of a letter") << 65 << ""
                                                      << "A";
    QTest::newRow("recorded virtual key of F5") << 0x74 << ""
                                                << "F5";
    QTest::newRow("logo key is Super here") << 0x5B << ""
                                            << "Super";
    QTest::newRow("extended table letter") << 2035 << ""
                                           << "S";
    QTest::newRow("extended table F13") << 2816 << ""
                                        << "F13";
    // A code found in no table still gets a readable text: "Key" followed by the decimal number,
    // here 5.
    QTest::newRow("unknown code") << 5 << ""
                                  << "Key5";
  }
  void keyTexts()
  {
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QCOMPARE(keys::keyText(code, name), text);
  }

  void modifierOrder()
  {
    // Pins the size of the table: adding or removing a name means changing this number too.
    QCOMPARE(keys::virtualKeyNames().size(), 150);
    QStringList caps = {"S", "Shift", "Super", "CapsLock", "Alt", "Ctrl"};
    // Only the rank decides the order, and a stable sort leaves equal ranks as they came. The
    // plain letter S starts first and must end last, so a key that is no modifier has to rank
    // behind all five modifiers.
    std::stable_sort(caps.begin(), caps.end(), [](const QString& a, const QString& b) {
      return keys::modifierRank(a) < keys::modifierRank(b);
    });
    QCOMPARE(caps, QStringList({"Ctrl", "Alt", "Shift", "Super", "CapsLock", "S"}));
    QCOMPARE(keys::modifierRank("Win"), keys::modifierRank("Meta"));
    // Names are matched by exact spelling and case: the symbol counts as a modifier, lower-case
    // "shift" does not.
    QVERIFY(keys::isModifier("⌘"));
    QVERIFY(!keys::isModifier("shift"));
  }

  // ---- kept segments
  void segmentMapping()
  {
    // Two kept seconds around a cut from 1000 to 2000, so the edited recording is 2000 ms long.
    const List l = {{0, 1000}, {2000, 3000}};
    QCOMPARE(segments::keptDuration(l), 2000.0);
    // Each pair is source time, then edited time. The whole cut collapses onto its joint, so 1500
    // gives 1000. After it the kept time adds up: 2500 is 1000 from the first segment plus 500
    // into the second, 1500. Times past the end stop at 2000.
    const QList<QPair<double, double>> toEdited = {{500, 500},   {1000, 1000}, {1500, 1000},
                                                   {2000, 1000}, {2500, 1500}, {3500, 2000}};
    for (const auto& p : toEdited) QCOMPARE(segments::sourceToEdited(l, p.first), p.second);
    // At the joint the later segment wins: edited 1000 is source 2000, so source 1000 does not
    // survive a trip there and back. Times past the end are held at 3000, but a negative time
    // passes through unchanged, and callers must not expect it to be clamped to 0.
    const QList<QPair<double, double>> toSource = {{500, 500},   {1000, 2000}, {1999.5, 2999.5},
                                                   {2000, 3000}, {5000, 3000}, {-100, -100}};
    for (const auto& p : toSource) QCOMPARE(segments::editedToSource(l, p.first), p.second);
    // A gap includes its first moment and not its last: 1000 is in the gap, 2000 is not. Time
    // after the last segment is no gap, since nothing kept follows it.
    const QList<QPair<double, bool>> gaps = {{500, false},  {1000, true},  {1500, true},
                                             {2000, false}, {3000, false}, {4000, false}};
    for (const auto& p : gaps) QCOMPARE(segments::isInGap(l, p.first), p.second);
    // Looks for a start strictly after the given time. At 2000 the second segment has already
    // started, so with no later one the answer is the end of the last segment, 3000.
    QCOMPARE(segments::nextKeptStart(l, 1999), 2000.0);
    QCOMPARE(segments::nextKeptStart(l, 2000), 3000.0);
    QCOMPARE(segments::nextKeptStart(l, 3500), 3000.0);
    // Here a segment includes its end, so 1000 belongs to segment 0 although isInGap calls the
    // same moment a gap. Where two segments touch, the earlier one is found.
    QCOMPARE(segments::indexAt(l, 1000), 0);
    QCOMPARE(segments::indexAt(l, 1500), -1);
    QCOMPARE(segments::indexAt({{0, 1000}, {1000, 2000}}, 1000), 0);
  }

  void segmentSplits_data()
  {
    QTest::addColumn<List>("list");
    QTest::addColumn<double>("at");
    // The result code: 0 split, 1 empty list, 2 no segment at that time, 3 segment under 200 ms, 4
    // a piece would be under 100 ms.
    QTest::addColumn<int>("code");
    QTest::addColumn<List>("after");
    QTest::newRow("empty") << List{} << 10.0 << 1 << List{};
    QTest::newRow("in a cut") << List{{0, 1000}, {2000, 3000}} << 1500.0 << 2
                              << List{{0, 1000}, {2000, 3000}};
    // 199.5 ms cannot make two pieces of 100 ms, wherever the split falls.
    QTest::newRow("too short") << List{{0, 199.5}} << 100.0 << 3 << List{{0, 199.5}};
    // 199.6 rounds to 200, beyond the end at 199.5. The answer is 2 and not 3, so the place is
    // checked before the length.
    QTest::newRow("rounds out of the segment")
        << List{{0, 199.5}} << 199.6 << 2 << List{{0, 199.5}};
    QTest::newRow("shortest splittable")
        << List{{0, 200}} << 100.0 << 0 << List{{0, 100}, {100, 200}};
    // The time is rounded to whole milliseconds before the distances are measured. 99.4 becomes
    // 99, one short of the minimum; in the next row 900.5 becomes 901 and leaves 99 behind it;
    // 899.5 becomes 900 and leaves exactly 100, which is enough.
    QTest::newRow("near start") << List{{0, 1000}} << 99.4 << 4 << List{{0, 1000}};
    QTest::newRow("near end, rounds up") << List{{0, 1000}} << 900.5 << 4 << List{{0, 1000}};
    QTest::newRow("900 ms in") << List{{0, 1000}} << 899.5 << 0 << List{{0, 900}, {900, 1000}};
    // The shared moment 1000 belongs to the earlier segment, where it is the very end, so the
    // second piece would have no length.
    QTest::newRow("touching: the earlier")
        << List{{0, 1000}, {1000, 2000}} << 1000.0 << 4 << List{{0, 1000}, {1000, 2000}};
  }
  void segmentSplits()
  {
    QFETCH(List, list);
    QFETCH(double, at);
    QFETCH(int, code);
    QFETCH(List, after);
    // splitAt edits the list in place. Comparing the list as well as the code shows that a refused
    // split leaves it untouched.
    QCOMPARE(segments::splitAt(list, at), code);
    QCOMPARE(list, after);
  }

  void segmentBounds_data()
  {
    QTest::addColumn<List>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<List>("after");
    const List two = {{0, 1000}, {2000, 3000}};
    // Start 500 would run into the first segment, so it is held at that one's end, 1000. The end
    // 4000.4 is rounded to 4000.
    QTest::newRow("held at the previous end")
        << two << 1 << 500.0 << 4000.4 << List{{0, 1000}, {1000, 4000}};
    // A segment keeps at least 50 ms, and the edge that was moved gives way. Here the start moved
    // and goes back from 2980 to 2950; in the next row the end moved and goes on from 2010 to
    // 2050.
    QTest::newRow("start moved: pulled back")
        << two << 1 << 2980.0 << 3000.0 << List{{0, 1000}, {2950, 3000}};
    QTest::newRow("end moved: pushed on")
        << two << 1 << 2000.0 << 2010.0 << List{{0, 1000}, {2000, 2050}};
    // Segment 1 may use the room between its neighbours, 1000 to 2010.
    const List three = {{0, 1000}, {1030, 2000}, {2010, 3000}};
    QTest::newRow("fills the room")
        << three << 1 << 1000.0 << 2010.0 << List{{0, 1000}, {1000, 2010}, {2010, 3000}};
    // 1000 to 1020 is too short, and the start cannot go back past the neighbour at 1000, so the
    // end grows to 1050 instead.
    QTest::newRow("grown to 50") << three << 1 << 1000.0 << 1020.0
                                 << List{{0, 1000}, {1000, 1050}, {2010, 3000}};
    // The end is pushed on from 1040 but stops at the next segment's start, 1070. Not overlapping
    // outranks the minimum length, so a segment of 40 ms results.
    QTest::newRow("no room for 50") << List{{0, 1000}, {1030, 1060}, {1070, 2000}} << 1 << 1030.0
                                    << 1040.0 << List{{0, 1000}, {1030, 1070}, {1070, 2000}};
  }
  void segmentBounds()
  {
    QFETCH(List, list);
    QFETCH(int, index);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(List, after);
    // The limit of 5000 lies beyond every end in the rows, so it is the neighbours that hold the
    // edges here.
    segments::setBounds(list, index, start, end, 5000);
    QCOMPARE(list, after);
  }

  void segmentListUpkeep()
  {
    // Sorts by start and drops pieces under 50 ms: 49.9 goes, exactly 50 stays.
    QCOMPARE(segments::normalize({{1000, 1049.9}, {500, 600}, {0, 50}}),
             List({{0, 50}, {500, 600}}));
    List l;
    // A negative duration gives an empty list, not a segment that runs backwards. A valid one
    // gives a single segment with its fraction kept.
    segments::reset(l, -1);
    QVERIFY(l.isEmpty());
    segments::reset(l, 12345.6);
    QCOMPARE(l, List({{0, 12345.6}}));
    // The only segment left cannot be removed, so an edit never loses its whole recording. An
    // index outside the list is refused as well.
    QVERIFY(!segments::removeAt(l, 0));
    l = {{0, 1}, {2, 3}};
    QVERIFY(!segments::removeAt(l, 2));
    QVERIFY(!segments::removeAt(l, -1));
    QVERIFY(segments::removeAt(l, 0));
    QCOMPARE(l, List({{2, 3}}));
  }

  // ---- input tracks
  void tracksFromLoggedEvents()
  {
    using E = platform::InputEventRecord;
    record::TrackSource src;
    // The display starts at x 1920 with two pixels to each unit. Event positions count from the
    // desktop's origin, the region from the display's.
    src.displayGeometry = QRect(1920, 0, 1280, 720);
    src.displayRelativeRegion = QRect(100, 50, 640, 360);
    src.displayPixelRatio = 2.0;
    auto ev = [](int kind, double t, double x, double y, int button = 0, int vk = 0,
                 QString name = {}) {
      E e;
      e.kind = kind;
      e.time = t;
      e.x = x;
      e.y = y;
      e.button = button;
      e.virtualKey = vk;
      e.keyName = name;
      return e;
    };
    // Times become milliseconds of recorded time: 1500 - 1000 gives 500, and 5000 - 1000 - 2000 of
    // pause gives 2000. The events at 900 and 2500 fall outside it and are dropped.
    src.events = {ev(E::MouseMove, 900, 2000, 100),          // before the first frame
                  ev(E::ButtonDown, 1500, 2020.25, 110, 1),  // 500 ms in
                  ev(E::KeyDown, 2500, 0, 0, 0, 65, "A"),    // in the pause
                  ev(E::KeyUp, 5000, 0, 0, 0, 65, ""),       // after a 2000 ms pause
                  ev(E::Wheel, 5100, 2000, 100)};
    platform::RecordResult result;
    result.startTime = 1000;
    // Pauses are on the same clock as the events, not relative to startTime.
    result.pauses = {{2000, 4000}};
    result.size = QSize(1280, 720);
    result.devicePixelRatio = 0;  // falls back to the display's
    result.systemAudio = true;
    record::InputTracks t = record::buildInputTracks(src, result);
    // The region's corner in display pixels: 100 x 2 and 50 x 2.
    QCOMPARE(t.rx, 200);
    QCOMPARE(t.ry, 100);
    QCOMPARE(t.rw, 1280);
    QCOMPARE(t.audio, QStringLiteral("sys"));
    QCOMPARE(t.mouse.size(), 1);
    QCOMPARE(t.mouse[0].time, 500.0);
    // (2020.25 - 1920) x 2 = 200.5: the place is in display pixels and includes the region's
    // offset of 200.
    QCOMPARE(t.mouse[0].x, 200.5);
    QCOMPARE(t.mouse[0].button, 1);
    QCOMPARE(t.keys.size(), 1);
    QCOMPARE(t.keys[0].time, 2000.0);

    // Places are rounded when written, 200.5 to 201, while the event in memory keeps its fraction.
    // QJsonObject sorts its keys, which makes the text stable enough to compare byte by byte.
    QCOMPARE(record::eventLine(t.mouse[0]),
             QByteArray(R"({"b":1,"e":"cd","t":500,"x":201,"y":220})"));
    QCOMPARE(record::eventLine(t.keys[0]), QByteArray(R"({"e":"ku","k":65,"t":2000})"));
    t.cameraOffset = 35.5;
    t.audio = "both";
    t.rx = 0;
    t.ry = 0;
    t.rw = 1920;
    t.rh = 1080;
    const QByteArray mouse = record::writeMouseTrack(t);
    // Only the beginning is compared, as event lines follow the header. The trailing newline
    // belongs to the check: the header must be a line of its own.
    QVERIFY(mouse.startsWith(R"({"au":"both","co":35.5,"h":1,"rh":1080,"rw":1920,"rx":0,"ry":0})"
                             "\n"));

    // Both switches off: a header only and an empty key track.
    src.prefs.clickEffect = false;
    src.prefs.keyEffect = false;
    // Built from the same events and result as before, so only the two switches can account for
    // the empty tracks. A header is still due, and without a camera offset it leaves "co" out
    // altogether.
    const record::InputTracks none = record::buildInputTracks(src, result);
    QVERIFY(!none.hasInput);
    QCOMPARE(record::writeMouseTrack(none).count('\n'), 1);
    QVERIFY(!record::writeMouseTrack(none).contains("\"co\""));
    QVERIFY(record::writeKeyTrack(none).isEmpty());
  }

  void tracksReadBackTolerantly()
  {
    // Of these lines only the move at 10.5 counts as an event. "not json" and the time of -1 are
    // broken. The key line, the blank line and the second header are passed over without being
    // counted, and that header must not replace the rx of 4 with 99.
    const QByteArray mouse =
        "{\"h\":1,\"rx\":4,\"ry\":5,\"rw\":640,\"rh\":360,\"au\":\"mic\"}\r\n"
        "not json\r\n"
        "{\"e\":\"m\",\"t\":-1,\"x\":1,\"y\":2}\r\n"
        "{\"e\":\"m\",\"t\":10.5,\"x\":1.5,\"y\":2}\r\n"
        "{\"e\":\"kd\",\"t\":11,\"k\":65}\r\n"
        "\r\n{\"h\":2,\"rx\":99}\n";
    const QByteArray keysBytes =
        "{\"e\":\"kd\",\"t\":12,\"k\":65,\"n\":\"A\"}\n{\"h\":1,\"e\":\"m\",\"t\":1}\n";
    record::TrackReadReport report;
    const record::InputTracks t = record::readInputTracks(mouse, keysBytes, &report);
    // What was skipped is counted, so that the user can be told; lines of the other track's
    // kind are not damage.
    QCOMPARE(report.mouseRead, 1);
    QCOMPARE(report.mouseBroken, 2);
    QCOMPARE(report.keyRead, 1);
    QCOMPARE(report.keyBroken, 0);
    // The same report is passed again and must start afresh: 2 broken mouse lines, not 4. "[1,2]"
    // is valid JSON but no object, so it is broken too.
    record::readInputTracks("{\"h\":1,\"rx\":\n{oops\n", "[1,2]\n", &report);
    QCOMPARE(report.mouseBroken, 2);  // the cut header and the line after it
    QCOMPARE(report.keyBroken, 1);
    QCOMPARE(t.rx, 4);
    QCOMPARE(t.rw, 640);
    QCOMPARE(t.audio, QStringLiteral("mic"));
    QCOMPARE(t.mouse.size(), 1);
    QCOMPARE(t.mouse[0].x, 1.5);
    QCOMPARE(t.keys.size(), 1);
    QCOMPARE(t.keys[0].name, QStringLiteral("A"));
    QVERIFY(t.hasInput);
  }

  // Lines with times or places no recording has are skipped, not rounded into integers that
  // cannot hold them when the tracks are written again.
  void hostileTrackValuesAreSkipped_data()
  {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("kept");
    QTest::newRow("ordinary") << QByteArray(R"({"e":"m","t":10,"x":1,"y":2})") << true;
    QTest::newRow("t 1e300") << QByteArray(R"({"e":"m","t":1e300,"x":1,"y":2})") << false;
    // Just above the largest 64-bit integer, about 9.22e18, so converting it would overflow.
    QTest::newRow("t 9.3e18") << QByteArray(R"({"e":"cd","t":9.3e18,"x":1,"y":2})") << false;
    QTest::newRow("x 1e300") << QByteArray(R"({"e":"m","t":1,"x":1e300,"y":2})") << false;
    QTest::newRow("y -1e300") << QByteArray(R"({"e":"m","t":1,"x":1,"y":-1e300})") << false;
    QTest::newRow("x far off screen") << QByteArray(R"({"e":"m","t":1,"x":2e6,"y":2})") << false;
    // The pointer may be left of or above the origin, so negative places within reason are kept.
    QTest::newRow("negative place") << QByteArray(R"({"e":"m","t":1,"x":-40,"y":-3})") << true;
  }
  void hostileTrackValuesAreSkipped()
  {
    QFETCH(QByteArray, line);
    QFETCH(bool, kept);
    record::TrackReadReport report;
    const record::InputTracks t =
        record::readInputTracks("{\"h\":1}\n" + line + "\n", {}, &report);
    // Each line must end up either read or counted as broken; none may vanish silently.
    QCOMPARE(t.mouse.size(), kept ? 1 : 0);
    QCOMPARE(report.mouseBroken, kept ? 0 : 1);
    // What is kept writes back unchanged.
    if (kept) QVERIFY(record::writeMouseTrack(t).contains(record::eventLine(t.mouse.first())));
  }

  // ---- package
  void packageRoundTrips()
  {
    DRAVIK_REQUIRE_PROGRAM("unzip");
    QTemporaryDir dir;
    const QString video = dir.filePath("video.mp4");
    QByteArray videoBytes(1500000, 'v');
    // Changes every seventh byte, so that lost or swapped blocks show up in the comparison; a
    // buffer of one repeated value would hide many of them.
    for (int i = 0; i < videoBytes.size(); i += 7) videoBytes[i] = char(i);
    QVERIFY(writeFile(video, videoBytes));
    QVERIFY(writeFile(dir.filePath("mouse.json"), "{\"h\":1}\n"));
    QVERIFY(writeFile(dir.filePath("key.json"), ""));
    const QString package = dir.filePath("recording.dravik");
    QString error;
    QVERIFY2(record::writeDravikPackage(video, dir.filePath("mouse.json"),
                                        dir.filePath("key.json"), QString(), package, &error),
             qPrintable(error));
    int code = -1;
    // unzip judges the archive independently: -l lists the entries, and -tq below unpacks them in
    // memory and checks their CRCs. The empty key track must still have an entry, while the camera
    // that was not given must have none.
    const QByteArray listing = testkit::runProgram("unzip", {"-l", package}, &code);
    QCOMPARE(code, 0);
    QVERIFY(listing.contains("video.mp4") && listing.contains("key.json"));
    QVERIFY(!listing.contains("camera.mp4"));
    testkit::runProgram("unzip", {"-tq", package}, &code);
    QCOMPARE(code, 0);

    // The test never creates the folder "out"; reading has to do that.
    const record::PackageFiles files =
        record::readDravikPackage(package, dir.filePath("out"), &error);
    QCOMPARE(files.video, dir.filePath("out/video.mp4"));
    QVERIFY(files.camera.isEmpty());
    QCOMPARE(readFile(files.video), videoBytes);
    QCOMPARE(readFile(files.mouse), QByteArray("{\"h\":1}\n"));
  }

  void packageMadeByZipWithFoldersAndDeflate()
  {
    DRAVIK_REQUIRE_PROGRAM("zip");
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("src/rec"));
    const QByteArray video(300000, 'x');  // compresses well: deflated by zip
    QVERIFY(writeFile(dir.filePath("src/rec/video.mp4"), video));
    QVERIFY(writeFile(dir.filePath("src/rec/key.json"), "{\"e\":\"kd\",\"t\":1,\"k\":65}\n"));
    int code = -1;
    const QString package = dir.filePath("z.dravik");
    // Changing into src first makes the entries "rec/video.mp4" and so on. The reader must
    // therefore find its files inside a folder, and inflate them too. The missing mouse track is
    // no error.
    testkit::runProgram(
        "sh",
        {"-c", QStringLiteral("cd '%1' && zip -qr '%2' rec").arg(dir.filePath("src"), package)},
        &code);
    QCOMPARE(code, 0);
    QString error;
    const record::PackageFiles files =
        record::readDravikPackage(package, dir.filePath("o"), &error);
    QVERIFY2(!files.video.isEmpty(), qPrintable(error));
    QCOMPARE(readFile(files.video), video);
    QVERIFY(!files.key.isEmpty());
    QVERIFY(files.mouse.isEmpty());
  }

  void hostilePackagesFail_data()
  {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // Sentences that say what is wrong and what to do, naming the file.
    const QString unreadable =
        "「p.dravik」不是完整的 Dravik 录制：文件可能已损坏，或者复制、"
        "下载没有完成。如果还有原文件，请重新复制一份再打开。";
    // No branch below handles "missing", so the package is never written. The name in the messages
    // has to match the one the test gives its package.
    QTest::newRow("missing") << "missing"
                             << "找不到文件「p.dravik」：它可能已被移动或删除。";
    QTest::newRow("not a zip") << "garbage" << unreadable;
    QTest::newRow("truncated") << "truncated" << unreadable;
    QTest::newRow("empty") << "cut0" << unreadable;
    QTest::newRow("cut inside the first header") << "cut20" << unreadable;
    QTest::newRow("cut in the middle") << "cuthalf" << unreadable;
    QTest::newRow("cut one byte short") << "cutlast" << unreadable;
    QTest::newRow("declared size smaller than the data") << "lying" << unreadable;
    QTest::newRow("bomb: 256 MiB of zeros behind a small size") << "bomb" << unreadable;
    QTest::newRow("oversized track") << "bigtrack" << unreadable;
    QTest::newRow("no video") << "novideo"
                              << "「p.dravik」里没有视频，无法打开：它可能不是 Dravik 保存的录制，"
                                 "或者已损坏。";
  }
  void hostilePackagesFail()
  {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString package = dir.filePath("p.dravik");
    const QString video = dir.filePath("v.mp4");
    QVERIFY(writeFile(video, QByteArray(4096, 'v')));
    if (kind == "garbage") {
      QVERIFY(writeFile(package, QByteArray(5000, 'g')));
    } else if (kind.startsWith("cut")) {
      QVERIFY(record::writeDravikPackage(video, {}, {}, {}, package, nullptr));
      const QByteArray b = readFile(package);
      // 20 bytes end inside the first local header, which has 30 fixed bytes. Dropping the last
      // byte damages only the end record, where reading a zip normally begins.
      const int keep = kind == "cut0"      ? 0
                       : kind == "cut20"   ? 20
                       : kind == "cuthalf" ? int(b.size() / 2)
                                           : int(b.size() - 1);
      QVERIFY(writeFile(package, b.left(keep)));
    } else if (kind == "truncated") {
      QVERIFY(record::writeDravikPackage(video, {}, {}, {}, package, nullptr));
      // The first 40 bytes stay, so the fixed part of the local header is intact and the loss
      // shows only further on.
      QByteArray b = readFile(package);
      b.remove(40, 3000);  // the data is cut short; the directory points past it
      QVERIFY(writeFile(package, b));
    } else if (kind == "lying") {
      QVERIFY(record::writeDravikPackage(video, {}, {}, {}, package, nullptr));
      QByteArray b = readFile(package);
      // Shrink the declared size in the central directory (local header left alone).
      const int central = b.indexOf(QByteArray("PK\x01\x02", 4));
      const quint32 smaller = 100;
      // The uncompressed size sits 24 bytes into a central directory entry, as four little-endian
      // bytes.
      memcpy(b.data() + central + 24, &smaller, 4);
      QVERIFY(writeFile(package, b));
    } else if (kind == "bomb") {
      // 256 MiB of zeros deflated, the directory claiming 1 KiB: made by zlib through Python.
      DRAVIK_REQUIRE_PROGRAM("python3");
      // Writes a tiny valid archive, keeps its local header and name (30 + 9 bytes), puts the long
      // deflate stream after them and appends the old directory. That directory is then patched:
      // compressed size at 20, uncompressed size at 24, and in the end record the directory's own
      // new offset at 16. Without the last one the archive would fail for a wrong offset and never
      // reach the inflating. The -15 makes a raw deflate stream, as zip entries need.
      const QString script = QStringLiteral(
          "import sys, zlib, struct, zipfile\n"
          "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
          "c = zlib.compressobj(9, zlib.DEFLATED, -15)\n"
          "chunk = bytes(1 << 20)\n"
          "data = b''.join(c.compress(chunk) for _ in range(256)) + c.flush()\n"
          "info = zipfile.ZipInfo('video.mp4')\n"
          "info.compress_type = zipfile.ZIP_DEFLATED\n"
          "z.writestr(info, b'x')\n"
          "z.close()\n"
          "b = bytearray(open(sys.argv[1], 'rb').read())\n"
          "off = 30 + len('video.mp4')\n"
          "end = b.rfind(b'PK\\x01\\x02')\n"
          "tail = b[end:]\n"
          "new = bytes(b[:off]) + data\n"
          "tail[20:24] = struct.pack('<I', len(data))\n"
          "tail[24:28] = struct.pack('<I', 1024)\n"
          "eocd = tail.rfind(b'PK\\x05\\x06')\n"
          "tail[eocd+16:eocd+20] = struct.pack('<I', len(new))\n"
          "open(sys.argv[1], 'wb').write(new + bytes(tail))\n");
      int code = -1;
      testkit::runProgram("python3", {"-c", script, package}, &code);
      QCOMPARE(code, 0);
    } else if (kind == "bigtrack") {
      // A sparse track file past the limit, stored: refused before anything is written.
      const QString track = dir.filePath("mouse.json");
      QFile f(track);
      QVERIFY(f.open(QIODevice::WriteOnly));
      // One byte over is the smallest size that must be refused. The writer accepts it, so the
      // refusal tested here is the reader's.
      QVERIFY(f.resize(qint64(record::kMaxTrackBytes) + 1));
      f.close();
      QVERIFY(record::writeDravikPackage(video, track, {}, {}, package, nullptr));
    } else if (kind == "novideo") {
      // Built with ZipWriter directly, because a package without a video is needed. finish()
      // completes the archive, so the missing video is the only thing wrong with it.
      zip::ZipWriter z(package);
      QVERIFY(z.addData("mouse.json", "{\"h\":1}\n"));
      QVERIFY(z.finish());
    }
    // Must come after the package is built, or the memory used for building would already have
    // raised the peak. The growth allowed while reading is 64 MiB, far less than the 256 MiB one
    // of the packages unpacks to.
    resetPeakRss();
    const long rssBefore = peakRssKb();
    QString error;
    const record::PackageFiles files =
        record::readDravikPackage(package, dir.filePath("o"), &error);
    QCOMPARE(error, message);
    QVERIFY(files.video.isEmpty() && files.mouse.isEmpty());
    // Streaming: reading a hostile package never holds much of it in memory.
    QVERIFY2(peakRssKb() - rssBefore < 64 * 1024,
             qPrintable(QString::number(peakRssKb() - rssBefore)));
  }

  void packageWriteFailureLeavesNoFile()
  {
    QTemporaryDir dir;
    QString error;
    const QString package = dir.filePath("p.dravik");
    // The folder is new, so a package found afterwards could only be a leftover of this failed
    // write.
    QVERIFY(!record::writeDravikPackage(dir.filePath("missing.mp4"), {}, {}, {}, package, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(package));
  }
};

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestRecordBase)
#include "tst_recordbase.moc"

/*
 * Checks that annotation shapes survive the trip through JSON: objects go in through shapeFromJson
 * or AnnotationEditor::restore, and come out through toJson, undo and redo. Where a slot has a
 * partner ending in _data, Qt Test runs the partner first and then the slot once per row, so
 * column names and types must match in both. The golden file feeds the round-trip rows and the
 * whole-document load, which rely on its 15 entries and their order. The remaining tests build
 * small records inline to pin defaults, type rules and limits. A failed QVERIFY or QCOMPARE
 * returns from its function, so null and size checks stand before the accesses that depend on
 * them.
 */
#include <QtTest>

#include "annotation/annotationeditor.h"
#include "annotation/arrowshape.h"
#include "annotation/magnifiershape.h"
#include "annotation/markerrectshape.h"
#include "annotation/mosaicpathshape.h"
#include "annotation/mosaicshape.h"
#include "annotation/pathshape.h"
#include "annotation/rectshape.h"
#include "annotation/sequenceshape.h"
#include "annotation/shapefactory.h"
#include "annotation/shapejson.h"
#include "annotation/smarteraseshape.h"
#include "annotation/spotlightshape.h"
#include "annotation/textshape.h"
#include "annotation/watermarkshape.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>

using namespace dravik;

namespace {

// Malformed text gives an empty object here, not an error, so a typing mistake in a test literal
// shows up as a record without a type and shapeFromJson then returns null.
QJsonObject parse(const char* json)
{
  return QJsonDocument::fromJson(json).object();
}

// Borrows the pointer and gives null when the shape is of another kind. The result lives no longer
// than the unique_ptr passed in: with a temporary, as in as<RectShape>(shapeFromJson(o)), it must
// be used within the same statement.
template <typename T>
T* as(const std::unique_ptr<BaseShape>& s)
{
  return dynamic_cast<T*>(s.get());
}

// Keys expected in each written shape whatever its kind. The round trip removes them from a golden
// entry to find the entry's own keys and then adds them back, so a golden entry that lacks one of
// the seven fails instead of passing unnoticed.
const QStringList kCommonKeys{
    "type", "id", "color", "thickness", "opacity", "compositeOperation", "arrowStyle"};

// An unreadable file gives empty bytes, which parse to an empty array. Both users compare the
// number of shapes with 15, so a missing file is reported as a failure.
QByteArray goldenBytes()
{
  QFile f(QFINDTESTDATA("data/golden.json"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

}  // namespace

// The annotation document format: every kind written and read back, the read defaults, and
// the bounds that keep a damaged document harmless.
class TstShapeDocument : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Makes one row per golden entry, named by its id, so ids in the golden file should stay
  // distinct for a failing row to be found. Adding an entry means changing the count here and in
  // goldenDocumentLoadsAsWritten.
  void everyKindRoundTrips_data()
  {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("ownKeys");
    const QByteArray doc = goldenBytes();
    const QJsonArray array = QJsonDocument::fromJson(doc).array();
    QVERIFY(array.size() == 15);
    for (const QJsonValue& v : array) {
      const QJsonObject o = v.toObject();
      QStringList own = o.keys();
      for (const QString& k : kCommonKeys) own.removeAll(k);
      QTest::newRow(qPrintable(o.value("id").toString()))
          << QJsonDocument(o).toJson(QJsonDocument::Compact) << own;
    }
  }
  // Compares the key lists first and the values second. The loop over expected keys alone would
  // miss an extra key that toJson had begun to write.
  void everyKindRoundTrips()
  {
    QFETCH(QByteArray, json);
    QFETCH(QStringList, ownKeys);
    const QJsonObject original = QJsonDocument::fromJson(json).object();
    std::unique_ptr<BaseShape> shape = shapeFromJson(original);
    QVERIFY(shape);
    const QJsonObject written = shape->toJson();
    // Field by field, so a failure names the field.
    QStringList expectedKeys = kCommonKeys + ownKeys;
    // Own keys are appended after the common ones while QJsonObject lists its keys in its own
    // order, so both lists are sorted to make the comparison independent of order.
    expectedKeys.sort();
    QStringList writtenKeys = written.keys();
    writtenKeys.sort();
    QCOMPARE(writtenKeys, expectedKeys);
    for (const QString& key : expectedKeys)
      QVERIFY2(written.value(key) == original.value(key), qPrintable(key));
    // And the copy reads back to the same object again.
    QCOMPARE(shapeFromJson(written)->toJson(), written);
  }

  void goldenDocumentLoadsAsWritten()
  {
    const QByteArray doc = goldenBytes();
    AnnotationEditor editor;
    editor.restore(QString::fromUtf8(doc), QStringLiteral("{}"), {}, 0);
    QCOMPARE(int(editor.shapes().size()), 15);
    // Compares parsed arrays, not text, so spacing and key order in the golden file are free to
    // differ from what the editor writes.
    QCOMPARE(QJsonDocument::fromJson(editor.toJson().toUtf8()).array(),
             QJsonDocument::fromJson(doc).array());

    // The indices below are positions in the golden file. Inserting an entry anywhere but at the
    // end shifts them and makes the casts look at the wrong shape.
    const auto& s = editor.shapes();
    auto* arrow = dynamic_cast<ArrowShape*>(s[3].get());
    QVERIFY(arrow);
    QCOMPARE(arrow->arrowStyle, ArrowWedge);
    QCOMPARE(arrow->curveHandle(), QPointF(30, 0));  // stored 25 stays, used as 10
    auto* box = dynamic_cast<MarkerRectShape*>(s[6].get());
    QVERIFY(box);
    QCOMPARE(QRectF(box->x, box->y, box->w, box->h), QRectF(1, 2, 3, 4));
    QVERIFY(dynamic_cast<PathShape*>(s[5].get()));
    auto* badge = dynamic_cast<SequenceShape*>(s[7].get());
    QCOMPARE(badge->label(), QStringLiteral("AA. 步骤"));
    auto* erase = dynamic_cast<SmartEraseShape*>(s[10].get());
    QCOMPARE(erase->eraseSolver, EraseWholeBox);
    QVERIFY(!erase->pending);
    auto* text = dynamic_cast<TextShape*>(s[14].get());
    QCOMPARE(text->textStyle, TextRoundBackground);
    QCOMPARE(text->text, QStringLiteral("Hello\n世界"));
    // Counters come from their own text; recomputing them follows the loaded badges.
    QCOMPARE(editor.nextSequenceNumber(NumberUpperLetter), 1);
    editor.recomputeCounters();
    // The loaded badge reads AA, which is number 27 in letters (26 + 1), so the next upper-case
    // letter badge is 28. Arabic numbering is counted separately and still starts at 1.
    QCOMPARE(editor.nextSequenceNumber(NumberUpperLetter), 28);
    QCOMPARE(editor.nextSequenceNumber(NumberArabic), 1);
  }

  // Four inputs must all leave the editor without shapes and without a crash: array elements that
  // are not objects, an object without a type, a lone shape object where an array is needed, and
  // text that is not JSON.
  void emptyAndJunkDocuments()
  {
    AnnotationEditor editor;
    QCOMPARE(editor.toJson(), QStringLiteral("[]"));
    editor.restore(QStringLiteral("[5, \"x\", null, {}]"), QString(), {}, 0);
    QVERIFY(editor.shapes().empty());
    editor.restore(QStringLiteral("{\"type\":\"rect\"}"), QString(), {}, 0);
    QVERIFY(editor.shapes().empty());
    editor.restore(QStringLiteral("not json"), QString(), {}, 0);
    QVERIFY(editor.shapes().empty());
  }

  // Type names for which shapeFromJson must return null. The "Rect" row pins that matching is case
  // sensitive, and the last row that a record with coordinates but no type is not guessed at.
  void kindsWithoutStoredShape_data()
  {
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("eraser") << QByteArray(R"({"type":"eraser"})");
    QTest::newRow("ocr") << QByteArray(R"({"type":"ocr"})");
    QTest::newRow("none") << QByteArray(R"({"type":"none"})");
    QTest::newRow("action") << QByteArray(R"({"type":"undo"})");
    QTest::newRow("letter case") << QByteArray(R"({"type":"Rect"})");
    QTest::newRow("missing type") << QByteArray(R"({"x":1})");
  }
  void kindsWithoutStoredShape()
  {
    QFETCH(QByteArray, json);
    QVERIFY(!shapeFromJson(QJsonDocument::fromJson(json).object()));
  }

  // A record holding nothing but its type must still give a usable shape. These defaults are part
  // of the format: changing one changes how stored documents that omit the field are drawn.
  void bareRectangleTakesDefaults()
  {
    auto s = shapeFromJson(parse(R"({"type":"rect"})"));
    auto* r = as<RectShape>(s);
    QVERIFY(r);
    QCOMPARE(QRectF(r->x, r->y, r->w, r->h), QRectF(0, 0, 0, 0));
    QCOMPARE(r->thickness, 3.0);
    QCOMPARE(r->opacity, 1.0);
    QCOMPARE(r->compositeOperation, QStringLiteral("source-over"));
    QCOMPARE(r->arrowStyle, ArrowStandard);
    QCOMPARE(r->color, QStringLiteral("#F93442"));
    // The record has no id, so the reader supplies one. Its length is checked and not its text, as
    // the document gives no value to compare with.
    QCOMPARE(r->id.size(), 7);
  }

  // The markerRect flag chooses between two classes for the same "marker" type. The number 1 does
  // not count as true and gives a stroke, and on a pen the flag has no effect.
  void markerRectNeedsATrueBoolean()
  {
    QVERIFY(as<MarkerRectShape>(shapeFromJson(parse(R"({"type":"marker","markerRect":true})"))));
    auto stroke = shapeFromJson(parse(R"({"type":"marker","markerRect":1})"));
    QVERIFY(as<PathShape>(stroke));
    // PathShape serves both pen and marker strokes, so the class alone does not tell them apart
    // and the type field is checked too.
    QCOMPARE(stroke->type, ToolMarker);
    auto pen = shapeFromJson(parse(R"({"type":"pen","markerRect":true})"));
    QVERIFY(as<PathShape>(pen) && as<PathShape>(pen)->points.isEmpty());
  }

  // A hostile or damaged record cannot freeze a repaint: shapes, watermarks and the points of
  // a stroke are capped on reading, with a log line.
  void oversizedDocumentsAreCapped()
  {
    QByteArray doc = "[";
    // Each record ends with a comma and chop(1) drops the last one. With the comma left in, the
    // text would not be valid JSON and the editor would come out empty instead of capped.
    for (int i = 0; i < kMaxShapes + 50; ++i) doc += R"({"type":"rect","x":1,"y":1,"w":4,"h":4},)";
    doc.chop(1);
    doc += "]";
    AnnotationEditor editor;
    // Has to be registered before the restore that logs the warning. It also works as a check,
    // since Qt Test fails the function if no matching message arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("left out"));
    editor.restore(QString::fromUtf8(doc), QStringLiteral("{}"), {}, 0);
    QCOMPARE(int(editor.shapes().size()), kMaxShapes);

    QByteArray marks = "[";
    // Watermarks and rectangles alternate, 40 of each. Watermarks past their cap are skipped one
    // by one while the rectangles between and after them still load, which gives kMaxWatermarks +
    // 40 shapes in total.
    for (int i = 0; i < 40; ++i) marks += R"({"type":"watermark","text":"x"},{"type":"rect"},)";
    marks.chop(1);
    marks += "]";
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("left out"));
    editor.restore(QString::fromUtf8(marks), QStringLiteral("{}"), {}, 0);
    int watermarks = 0;
    for (const auto& shape : editor.shapes()) watermarks += as<WatermarkShape>(shape) ? 1 : 0;
    QCOMPARE(watermarks, kMaxWatermarks);
    QCOMPARE(int(editor.shapes().size()), kMaxWatermarks + 40);

    QByteArray stroke = R"({"type":"pen","points":[)";
    for (int i = 0; i < kMaxStrokePoints + 10; ++i) stroke += R"({"x":1,"y":2},)";
    stroke.chop(1);
    stroke += "]}";
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("points was cut"));
    auto pen = shapeFromJson(parse(stroke));
    QCOMPARE(int(as<PathShape>(pen)->points.size()), kMaxStrokePoints);
  }

  // Gathers the small per-field rules: which values count as absent and fall back to a default,
  // and which are kept although they look empty.
  void readRules()
  {
    auto pen = shapeFromJson(parse(R"({"type":"pen","points":[{"x":5},7,{"y":"3"}]})"));
    // A bad point is read as zeros and not dropped, so the count stays at three: {"x":5} lacks y,
    // 7 is not an object, and the string "3" is not a number.
    QCOMPARE(as<PathShape>(pen)->points,
             QList<QPointF>({QPointF(5, 0), QPointF(0, 0), QPointF(0, 0)}));
    auto spot0 = shapeFromJson(parse(R"({"type":"spotlight","dim":0,"thickness":0,"opacity":0})"));
    // Zero is a real value for dim and is kept, with 0.6 used when the key is missing. For
    // thickness and opacity in the same record zero means unset and gives 3 and 1.
    QCOMPARE(as<SpotlightShape>(spot0)->dim, 0.0);
    QCOMPARE(spot0->thickness, 3.0);
    QCOMPARE(spot0->opacity, 1.0);
    QCOMPARE(as<SpotlightShape>(shapeFromJson(parse(R"({"type":"spotlight"})")))->dim, 0.6);
    QVERIFY(!as<SpotlightShape>(shapeFromJson(parse(R"({"type":"spotlight"})")))->isRound);
    auto lens = shapeFromJson(parse(R"({"type":"magnifier","zoom":0,"dash":0})"));
    QCOMPARE(as<MagnifierShape>(lens)->zoom, 2.0);
    QCOMPARE(as<MagnifierShape>(lens)->dash, 7.0);
    // The default for isRound depends on the kind: a magnifier without the key is round, while the
    // spotlight above is not.
    QVERIFY(as<MagnifierShape>(lens)->isRound);
    auto text =
        shapeFromJson(parse(R"({"type":"text","w":0,"h":0,"padX":0,"padY":0,"fontSize":0})"));
    auto* t = as<TextShape>(text);
    QCOMPARE(QList<double>({t->w, t->h, t->padX, t->padY, t->fontSize}),
             QList<double>({20, 30, 12, 8, 28}));
    auto blur =
        shapeFromJson(parse(R"({"type":"mosaic","mosaicMode":"Blur","mosaicIntensity":0})"));
    // "Blur" is not a recognised mode here, so the reader falls back to pixelation instead of
    // rejecting the shape. The unknown solver name "whole" below is treated the same way and
    // becomes EraseAuto.
    QCOMPARE(as<MosaicShape>(blur)->mosaicMode, MosaicPixelate);
    QCOMPARE(as<MosaicShape>(blur)->mosaicIntensity, 15.0);
    QCOMPARE(as<SmartEraseShape>(
                 shapeFromJson(parse(R"({"type":"smart_erase","eraseSolver":"whole"})")))
                 ->eraseSolver,
             EraseAuto);
    auto brush = shapeFromJson(parse(R"({"type":"mosaic_pen"})"));
    QCOMPARE(brush->thickness, 3.0);  // common default, not the constructor's 5
    auto mark = shapeFromJson(parse(R"({"type":"watermark","mode":""})"));
    QCOMPARE(as<WatermarkShape>(mark)->mode, QStringLiteral("tile"));
    QCOMPARE(mark->opacity, 1.0);
    // Without a stored stamp the reader uses the current time. The margin of a minute allows for
    // the time that passes between reading and checking on a slow machine.
    QVERIFY(qAbs(as<WatermarkShape>(mark)->stamp - QDateTime::currentMSecsSinceEpoch()) < 60000);
    auto screen = shapeFromJson(parse(R"({"type":"rect","compositeOperation":"screen"})"));
    QCOMPARE(screen->toJson().value("compositeOperation").toString(), QStringLiteral("screen"));
    auto emptyStyle = shapeFromJson(parse(R"({"type":"arrow","arrowStyle":""})"));
    QCOMPARE(emptyStyle->arrowStyle, ArrowStandard);
  }

  // A box stored with a negative width or height reads as the same box spanned the usual way,
  // so it is hit where it is drawn.
  void reversedBoxesReadNormalised_data()
  {
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QPointF>("hit");
    // Starts at (100, 80) and runs backwards, so the left edge is 100 - 60 = 40 and the top is 80
    // - 40 = 40. Each row must therefore read as (40, 40, 60, 40).
    const QJsonObject box{{"x", 100}, {"y", 80}, {"w", -60}, {"h", -40}};
    auto with = [&](QJsonObject extra) {
      for (auto it = box.begin(); it != box.end(); ++it) extra.insert(it.key(), it.value());
      return extra;
    };
    // Rectangles and spotlights are probed on an edge and the filled kinds inside. RectShape, for
    // one, is not hit in its middle.
    QTest::newRow("rectangle, hit on its left edge")
        << with({{"type", "rect"}}) << QPointF(40, 60);
    QTest::newRow("mosaic, hit inside") << with({{"type", "mosaic"}}) << QPointF(70, 60);
    QTest::newRow("spotlight, hit on its top edge")
        << with({{"type", "spotlight"}}) << QPointF(70, 40);
    QTest::newRow("highlighter box, hit inside")
        << with({{"type", "marker"}, {"markerRect", true}}) << QPointF(50, 75);
    QTest::newRow("smart erase box, hit inside")
        << with({{"type", "smart_erase"}}) << QPointF(90, 45);
    QTest::newRow("reversed only in height")
        << QJsonObject{{"type", "rect"}, {"x", 40}, {"y", 80}, {"w", 60}, {"h", -40}}
        << QPointF(100, 50);
  }
  void reversedBoxesReadNormalised()
  {
    QFETCH(QJsonObject, stored);
    QFETCH(QPointF, hit);
    auto s = shapeFromJson(stored);
    QVERIFY(s);
    QJsonObject written = s->toJson();
    // Takes the geometry from the written JSON because the kinds share no box type to cast to.
    // This also proves that the normalised box is what gets saved.
    QCOMPARE(QRectF(written.value("x").toDouble(), written.value("y").toDouble(),
                    written.value("w").toDouble(), written.value("h").toDouble()),
             QRectF(40, 40, 60, 40));
    QVERIFY(s->hitTest(hit.x(), hit.y()));
    // The far point guards against a hitTest that answers true everywhere, which would satisfy the
    // check before it.
    QVERIFY(!s->hitTest(200, 200));
  }

  // The corner comes out exactly, 300 - 200 = 100 and 200 - 100 = 100, but the size is checked by
  // bounds: the width may grow to fit the text and the height follows the layout, both depending
  // on the installed font.
  void reversedTextBoxKeepsItsPlaceAndGrowsToFit()
  {
    auto s = shapeFromJson(parse(
        R"({"type":"text","text":"Hello","x":300,"y":200,"w":-200,"h":-100,"fontSize":20})"));
    auto* t = as<TextShape>(s);
    QVERIFY(t);
    QCOMPARE(t->x, 100.0);
    QCOMPARE(t->y, 100.0);
    QVERIFY(t->w >= 200);
    QVERIFY(t->w >= t->contentWidth());
    QVERIFY(t->h > 0);
    QVERIFY(t->hitTest(t->x + t->w / 2, t->y + t->h / 2));
    QVERIFY(t->hitTest(t->x + 2, t->y + 2));
    QVERIFY(!t->hitTest(t->x + t->w + 40, t->y));
  }

  // Stroke width and opacity from a document stay drawable: a negative width reads as its size
  // and opacity is kept within [0, 1].
  void strokeStyleIsBoundedOnRead_data()
  {
    // Each row stores one of the two fields, so the other column holds the default, 3 for
    // thickness or 1 for opacity. For -1e9 the sign is dropped first and the size is then limited
    // to 1e6.
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<double>("opacity");
    QTest::newRow("huge opacity is opaque")
        << QJsonObject{{"type", "line"}, {"opacity", 1e20}} << 3.0 << 1.0;
    QTest::newRow("negative opacity is transparent")
        << QJsonObject{{"type", "pen"}, {"opacity", -0.5}} << 3.0 << 0.0;
    QTest::newRow("opacity inside the range is kept")
        << QJsonObject{{"type", "rect"}, {"opacity", 0.4}} << 3.0 << 0.4;
    QTest::newRow("negative width reads as its size")
        << QJsonObject{{"type", "arrow"}, {"thickness", -7}} << 7.0 << 1.0;
    QTest::newRow("hugely negative width is bounded")
        << QJsonObject{{"type", "rect"}, {"thickness", -1e9}} << 1e6 << 1.0;
  }
  void strokeStyleIsBoundedOnRead()
  {
    QFETCH(QJsonObject, stored);
    QFETCH(double, thickness);
    QFETCH(double, opacity);
    auto s = shapeFromJson(stored);
    QVERIFY(s);
    QCOMPARE(s->thickness, thickness);
    QCOMPARE(s->opacity, opacity);
  }

  void sequenceNumbers_data()
  {
    // Converting a double that does not fit an int is undefined in C++, so values such as 1e300
    // have to be limited to 99999 either way before the conversion. Fractions are cut, not
    // rounded: -2.9 gives -2.
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("read");
    QTest::newRow("zero is one") << 0.0 << 1;
    QTest::newRow("cut toward zero") << 2.9 << 2;
    QTest::newRow("negative cut toward zero") << -2.9 << -2;
    QTest::newRow("huge is bounded") << 1e300 << 99999;
    QTest::newRow("hugely negative is bounded") << -1e18 << -99999;
  }
  void sequenceNumbers()
  {
    QFETCH(double, stored);
    QFETCH(int, read);
    QJsonObject o{{"type", "sequence"}, {"seqNumber", stored}};
    QCOMPARE(as<SequenceShape>(shapeFromJson(o))->seqNumber, read);
  }

  // Ids are not used as keys on loading: a repeated id neither drops the second record nor gets
  // replaced by a fresh one.
  void sameIdTwiceGivesTwoShapes()
  {
    AnnotationEditor editor;
    editor.restore(QStringLiteral(R"([{"type":"rect","id":"abc"},{"type":"line","id":"abc"}])"),
                   QString(), {}, 0);
    QCOMPARE(int(editor.shapes().size()), 2);
    QCOMPARE(editor.shapes()[1]->id, QStringLiteral("abc"));
  }

  // Every undo step writes and re-reads the document, so sizes the editor itself makes (it
  // scales new shapes by up to 8 when zoomed out) must come back from undo and redo unchanged.
  void largeShapesSurviveUndoAndRedo_data()
  {
    QTest::addColumn<QJsonObject>("shape");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("expected");
    QTest::newRow("text of font size 1600")
        << QJsonObject{{"type", "text"}, {"text", "big"}, {"fontSize", 1600}, {"x", 10}}
        << "fontSize" << 1600.0;
    QTest::newRow("rectangle of stroke width 1500")
        << QJsonObject{{"type", "rect"}, {"w", 4000}, {"h", 3000}, {"thickness", 1500}}
        << "thickness" << 1500.0;
    // Lays the stroke out as 60 rows of 1000 points, 3 units apart. The cap on stroke points must
    // stay at or above 60,000, or this row loses points on its first read.
    QJsonArray points;
    for (int i = 0; i < 60000; ++i)
      points.append(QJsonObject{{"x", i % 1000}, {"y", (i / 1000) * 3}});
    QTest::newRow("pen stroke of 60,000 points")
        << QJsonObject{{"type", "pen"}, {"points", points}} << "points" << 60000.0;
  }

  void largeShapesSurviveUndoAndRedo()
  {
    QFETCH(QJsonObject, shape);
    QFETCH(QString, key);
    QFETCH(double, expected);
    // Gives the length for an array and the number for anything else, so one double column can
    // serve "points" as well as "fontSize". It reads the first shape, hence the size check before
    // its first use.
    auto valueOf = [&](const AnnotationEditor& e) {
      const QJsonValue v = e.shapes().front()->toJson().value(key);
      return v.isArray() ? double(v.toArray().size()) : v.toDouble();
    };
    AnnotationEditor e;
    e.restore(QString::fromUtf8(QJsonDocument(QJsonArray{shape}).toJson()), QString(), {}, 0);
    QCOMPARE(int(e.shapes().size()), 1);
    QCOMPARE(valueOf(e), expected);
    const QString before = e.toJson();
    // The move makes the two states differ, so an undo or redo that did nothing would be noticed.
    // The snapshot is taken after the change, and undo then returns to the state that restore
    // left.
    e.translateAll(5, 5);
    e.pushSnapshot();
    const QString after = e.toJson();
    e.undo();
    QCOMPARE(e.toJson(), before);
    QCOMPARE(valueOf(e), expected);
    e.redo();
    QCOMPARE(e.toJson(), after);
    QCOMPARE(valueOf(e), expected);
  }

  // A hostile document must not freeze painting or overflow a conversion.
  void hostileDocumentPaintsQuickly()
  {
    QJsonArray points;
    for (int i = 0; i < 80000; ++i)
      points.append(QJsonObject{{"x", i % 300}, {"y", (i * 7) % 200}});
    QJsonArray doc{
        QJsonObject{{"type", "sequence"},
                    {"seqNumber", 4e9},
                    {"numberType", "roman_upper"},
                    {"fontSize", 1e12},
                    {"cx", 1e300},
                    {"cy", 50}},
        QJsonObject{{"type", "text"}, {"text", "x"}, {"fontSize", 1e9}, {"x", 10}, {"y", 10}},
        QJsonObject{{"type", "mosaic"},
                    {"x", 0},
                    {"y", 0},
                    {"w", 100},
                    {"h", 100},
                    {"mosaicIntensity", 1e300}},
        QJsonObject{{"type", "watermark"}, {"text", "w"}, {"fontSize", 1e15}, {"stamp", 1e300}},
        QJsonObject{{"type", "pen"}, {"points", points}},
        QJsonObject{{"type", "magnifier"},
                    {"ax", 0},
                    {"ay", 0},
                    {"bx", 1e308},
                    {"by", 1e308},
                    {"dash", 1e-300},
                    {"thickness", 1e300}},
        QJsonObject{{"type", "magnifier"},
                    {"ax", -1e308},
                    {"ay", -1e308},
                    {"bx", 1e308},
                    {"by", 1e308},
                    {"isRound", false},
                    {"thickness", 1}},
        QJsonObject{{"type", "arrow"}, {"startX", -1e308}, {"endX", 1e308}, {"ctrlOffY", 1e308}},
    };
    AnnotationEditor editor;
    editor.restore(QString::fromUtf8(QJsonDocument(doc).toJson()), QString(), {}, 0);
    // All eight must still be there: extreme values are limited, and the records holding them are
    // not thrown away. The indices used below depend on this.
    QCOMPARE(int(editor.shapes().size()), 8);
    auto* badge = dynamic_cast<SequenceShape*>(editor.shapes()[0].get());
    QCOMPARE(badge->seqNumber, 99999);
    QVERIFY(badge->fontSize <= kMaxFontSize);
    QVERIFY(badge->cx <= 1e7);
    QVERIFY(dynamic_cast<TextShape*>(editor.shapes()[1].get())->fontSize <= kMaxFontSize);
    QVERIFY(dynamic_cast<MosaicShape*>(editor.shapes()[2].get())->mosaicIntensity <= 1000);
    QVERIFY(dynamic_cast<PathShape*>(editor.shapes()[4].get())->points.size() <= kMaxStrokePoints);

    QImage img(300, 200, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    // Must be alive during the paint. A watermark draws nothing without a render rectangle, so its
    // huge font size would go untested.
    const RenderRectGuard guard(QRectF(0, 0, 300, 200));
    QPainter p(&img);
    editor.paintShapes(p, ShapePaintContext());
    p.end();
    // Reaching this point at all is the check: an unbounded document hangs here until the
    // test's time limit.
    QVERIFY(img.pixelColor(150, 100).isValid());
  }
};

// Supplies main with the application object that fonts and painting need. The moc file is included
// at the end because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TstShapeDocument)
#include "tst_shapedocument.moc"

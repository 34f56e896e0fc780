/*
 * Pins the default values of the plain records that the capture, recording and step guide code
 * pass around, and the small predicates on them such as ok(), isCallout() and isEmpty(). Most
 * tests build a record without arguments and compare its fields, so a changed initialiser shows up
 * here. One table also checks that registerCoreMetaTypes() makes the listed types findable by
 * name.
 */
#include "core/captureoptions.h"
#include "core/captureresult.h"
#include "core/coremetatypes.h"
#include "core/guidecoverstate.h"
#include "core/inputeventrecord.h"
#include "core/recordoptions.h"
#include "core/recordprefs.h"
#include "core/recordresult.h"
#include "core/stepdoc.h"
#include "core/steplistrow.h"
#include "core/videowriteroptions.h"

#include <QMetaType>
#include <QTest>

using namespace dravik;

class TestRecords : public QObject {
  Q_OBJECT

 private slots:
  void defaultsDescribeNoGrabAndWholePrimaryDisplay()
  {
    const platform::DisplayInfo display;
    QCOMPARE(display.id, 0);
    QVERIFY(display.geometry.isNull());
    QCOMPARE(display.devicePixelRatio, 1.0);
    QVERIFY(!display.primary);

    const platform::CaptureOptions options;
    QVERIFY(!options.withCursor);
    QVERIFY(options.excludeOwnWindows);

    const platform::CaptureResult result;
    // No error is set here either; the empty list of displays is enough to make the result not ok.
    QVERIFY(!result.ok());
    QCOMPARE(result.elapsedMs, qint64(0));

    const platform::RecordOptions record;
    QCOMPARE(record.display, 0);
    QVERIFY(record.region.isEmpty());
    QCOMPARE(record.fps, 30);
    QVERIFY(!record.withCursor && !record.systemAudio && !record.microphone);

    const record::RecordPrefs prefs;
    QVERIFY(!prefs.microphone && !prefs.camera);
    // System audio starts on in the preferences but off in the RecordOptions above, so the two
    // defaults must not be assumed equal.
    QVERIFY(prefs.systemAudio && prefs.clickEffect && prefs.keyEffect);

    const platform::VideoWriterOptions writer;
    QCOMPARE(writer.fps, 30.0);
    QCOMPARE(writer.bitrate, 0);
    QCOMPARE(writer.audioGain, 1.0);
    QVERIFY(writer.audioSource.isEmpty() && !writer.liveAudio);
  }

  void captureResultIsOkOnlyWithDisplaysAndNoError()
  {
    platform::CaptureResult result;
    platform::CapturedDisplay first;
    first.id = 1;
    result.displays.append(first);
    QVERIFY(result.ok());
    // The display added above is still in the list, so the error text alone turns the result from
    // ok to not ok.
    result.error = QStringLiteral("抓取屏幕失败：%1").arg(QStringLiteral("HDMI-2"));
    QVERIFY(!result.ok());
  }

  void queuedRecordsAreRegisteredUnderTheirFullNames_data()
  {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("capture result") << QByteArray("dravik::platform::CaptureResult");
    QTest::newRow("display info") << QByteArray("dravik::platform::DisplayInfo");
    QTest::newRow("record result") << QByteArray("dravik::platform::RecordResult");
    QTest::newRow("input event") << QByteArray("dravik::platform::InputEventRecord");
    QTest::newRow("record prefs") << QByteArray("dravik::record::RecordPrefs");
  }

  void queuedRecordsAreRegisteredUnderTheirFullNames()
  {
    QFETCH(QByteArray, name);
    // Runs again for each row, so registering the same types repeatedly must be harmless.
    registerCoreMetaTypes();
    // The lookup goes by the exact string, so a type registered without its namespaces would not
    // be found.
    QVERIFY(QMetaType::fromName(name).isValid());
  }

  void stepRecordDefaults()
  {
    const steps::StepItem item;
    QCOMPARE(item.kind, int(steps::StepClick));
    QCOMPARE(item.click, QPointF(0, 0));
    QCOMPARE(item.callout, int(steps::CalloutNone));
    QVERIFY(!item.hidden && !item.sub);
    // An untouched step counts as a text block, and CalloutNone keeps it from being a callout.
    QVERIFY(item.isTextBlock() && !item.isCallout());

    const steps::StepDoc doc;
    QCOMPARE(doc.scope, int(steps::ScopeScreen));
    QVERIFY(doc.cover.isEmpty());
    QVERIFY(doc.steps.isEmpty());
    QVERIFY(!doc.createdAt.isValid());

    const GuideCoverState cover;
    QCOMPARE(cover.accent, QColor(0, 125, 255));
    QVERIFY(cover.logo.isNull());
    QCOMPARE(StepListRow().callout, 0);
  }

  void calloutNeedsNoImageAndAKind_data()
  {
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("callout");
    QTest::addColumn<bool>("isCallout");
    QTest::newRow("text block with tip") << "" << int(steps::CalloutTip) << true;
    QTest::newRow("plain text block") << "" << 0 << false;
    // The image outweighs the callout kind: CalloutNote is set here and the step still is not a
    // callout.
    QTest::newRow("step with image never a callout")
        << "step-001.png" << int(steps::CalloutNote) << false;
  }

  void calloutNeedsNoImageAndAKind()
  {
    QFETCH(QString, image);
    QFETCH(int, callout);
    QFETCH(bool, isCallout);
    steps::StepItem item;
    item.image = image;
    item.callout = callout;
    QCOMPARE(item.isCallout(), isCallout);
  }

  void coverWithOnlyAnAuthorIsNotEmpty()
  {
    steps::GuideCover cover;
    cover.author = QStringLiteral("Lin");
    QVERIFY(!cover.isEmpty());
    // With the author cleared again, the next check rests on the enabled flag alone.
    cover.author.clear();
    cover.enabled = true;
    QVERIFY(!cover.isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"

#include "core/captureoptions.h"
#include "core/captureresult.h"
#include "core/coremetatypes.h"
#include "core/inputeventrecord.h"
#include "core/recordoptions.h"
#include "core/recordprefs.h"
#include "core/recordresult.h"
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
    QVERIFY(!result.ok());
    QCOMPARE(result.elapsedMs, qint64(0));

    const platform::RecordOptions record;
    QCOMPARE(record.display, 0);
    QVERIFY(record.region.isEmpty());
    QCOMPARE(record.fps, 30);
    QVERIFY(!record.withCursor && !record.systemAudio && !record.microphone);

    const record::RecordPrefs prefs;
    QVERIFY(!prefs.microphone && !prefs.camera);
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
    registerCoreMetaTypes();
    QVERIFY(QMetaType::fromName(name).isValid());
  }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"

/*
 * Checks the small building blocks of the bar on their own, without a model or a bar around them:
 * colour text for style sheets, the slider's mapping from pixels to values, and the capsule's
 * wheel steps. Each widget is built directly with the light theme and fed positions or events.
 */
#include "toolbars/panelstyle.h"
#include "toolbars/thicknesscapsule.h"
#include "toolbars/thicknessslider.h"

#include <QTest>
#include <QWheelEvent>

using namespace dravik::ui;

class TestBarWidgets : public QObject {
  Q_OBJECT

 private slots:
  // Alpha goes from 0..255 to a fraction with three decimals: 12 / 255 gives 0.047 and 128 / 255
  // gives 0.502.
  void rgbaText_data()
  {
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("opaque white") << QColor(255, 255, 255) << "rgba(255,255,255,1.000)";
    QTest::newRow("black at 12") << QColor(0, 0, 0, 12) << "rgba(0,0,0,0.047)";
    QTest::newRow("half alpha") << QColor(1, 2, 3, 128) << "rgba(1,2,3,0.502)";
    QTest::newRow("transparent") << QColor(9, 9, 9, 0) << "rgba(9,9,9,0.000)";
  }
  void rgbaText()
  {
    QFETCH(QColor, color);
    QFETCH(QString, text);
    QCOMPARE(dravik::ui::rgbaText(color), text);
  }

  // 0.061 lies between 15 / 255 (0.059) and 16 / 255 (0.063), so the halved alpha must not be
  // rounded to a whole step before it is printed.
  void panelSheetHalvesHoverAlpha()
  {
    QVERIFY(panelStyleSheet(lightTheme())
                .contains(QStringLiteral("QToolButton:hover { background: rgba(0,0,0,0.061); }")));
  }

  // The knob's centre travels from 16 to width - 16. At width 124 that is 16 to 108, so x = 62 is
  // halfway: 1 + 0.5 * 29 = 15.5, rounded to 16. At width 33 the track is one pixel long.
  void sliderMapping_data()
  {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("value");
    QTest::newRow("left end") << 124 << 1 << 30 << 0.0 << 1;
    QTest::newRow("right end") << 124 << 1 << 30 << 200.0 << 30;
    QTest::newRow("middle rounds half up") << 124 << 1 << 30 << 62.0 << 16;
    QTest::newRow("empty range gives the minimum") << 124 << 5 << 5 << 100.0 << 5;
    QTest::newRow("narrow at 16 gives the minimum") << 33 << 1 << 30 << 16.0 << 1;
    QTest::newRow("narrow at 17 gives the maximum") << 33 << 1 << 30 << 17.0 << 30;
  }
  void sliderMapping()
  {
    QFETCH(int, width);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(double, x);
    QFETCH(int, value);
    ThicknessSlider slider(lightTheme(), QStringLiteral("#F93442"));
    slider.setRange(min, max);
    slider.setFixedWidth(width);
    QCOMPARE(slider.valueAt(x), value);
    // An empty range must not divide by zero; the knob rests at the left end.
    if (min == max) QCOMPARE(slider.knobX(min), 16.0);
  }

  // A left press at the track's end, 124 - 16 = 108, sets the maximum at once. The right button at
  // the other end changes nothing.
  void pressJumpsTheKnob()
  {
    ThicknessSlider slider(lightTheme(), QStringLiteral("#F93442"));
    slider.setRange(1, 30);
    slider.setFixedWidth(124);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(108, 17));
    QCOMPARE(slider.value(), 30);
    QTest::mouseClick(&slider, Qt::RightButton, {}, QPoint(16, 17));
    QCOMPARE(slider.value(), 30);
  }

  // Wheel movement adds up until it reaches 40: 30 gives nothing, 60 gives a step and leaves 20,
  // and 50 gives another and leaves 10.
  void capsuleWheelSteps()
  {
    QList<int> steps;
    ThicknessCapsule capsule(lightTheme(), QStringLiteral("#000000"), 4,
                             [&steps](int n) { steps.append(n); });
    auto wheel = [&capsule](int delta) {
      QWheelEvent event(QPointF(10, 10), capsule.mapToGlobal(QPointF(10, 10)), QPoint(),
                        QPoint(0, delta), Qt::NoButton, {}, Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(&capsule, &event);
    };
    wheel(30);
    QVERIFY(steps.isEmpty());
    wheel(30);
    QCOMPARE(steps, QList<int>{1});
    wheel(30);
    QCOMPARE(steps, (QList<int>{1, 1}));
    steps.clear();
    // A new capsule starts without that remainder of 10, which would turn -120 into -110 and only
    // two steps.
    ThicknessCapsule down(lightTheme(), QStringLiteral("#000000"), 4,
                          [&steps](int n) { steps.append(n); });
    QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton,
                      {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&down, &event);
    QCOMPARE(steps, QList<int>{-3});
  }
};

QTEST_MAIN(TestBarWidgets)
#include "tst_barwidgets.moc"

/*
 * Feeds hand-built wheel and gesture events to the step functions and compares the fractional
 * steps they return, then checks how WheelAccumulator turns fractions into whole steps. One step
 * is 120 angle units, 30 pixels or a pinch value of 0.03. The inversion switch is state shared by
 * the slots.
 */
#include <QtTest>

#include "annotation/wheelaccumulator.h"
#include "annotation/wheelsteps.h"

#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QWheelEvent>

using namespace dravik;

namespace {
QWheelEvent wheel(QPoint pixel, QPoint angle, bool inverted = false,
                  Qt::ScrollPhase phase = Qt::NoScrollPhase)
{
  return QWheelEvent(QPointF(10, 10), QPointF(10, 10), pixel, angle, Qt::NoButton, Qt::NoModifier,
                     phase, inverted);
}

QNativeGestureEvent gesture(Qt::NativeGestureType type, double value)
{
  return QNativeGestureEvent(type, QPointingDevice::primaryPointingDevice(), 2, QPointF(),
                             QPointF(), QPointF(), value, QPointF());
}
}  // namespace

// Wheel, touchpad and pinch events turned into steps, and the whole-step accumulator.
class TstWheelSteps : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Qt Test calls this after each test function, also after a failed one, so inversion does not
  // leak into the next.
  void cleanup() { setInvertWheel(false); }

  void notchAndInversion()
  {
    QCOMPARE(wheelVerticalSteps(wheel({}, {0, 120})), 1.0);
    setInvertWheel(true);
    QCOMPARE(wheelVerticalSteps(wheel({}, {0, 120})), -1.0);
    // The event's own inverted flag and the setting cancel each other out.
    QCOMPARE(wheelVerticalSteps(wheel({}, {0, 120}, true)), 1.0);
  }

  void steps_data()
  {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<double>("vertical");
    QTest::addColumn<double>("dominant");
    QTest::newRow("touchpad down") << QPoint(0, 45) << QPoint(0, 0) << 1.5 << 1.5;
    // The sideways part is larger, so the vertical reading is 0 while the dominant one is 50 / 30.
    QTest::newRow("mostly sideways") << QPoint(50, 10) << QPoint(0, 0) << 0.0 << 50.0 / 30;
    QTest::newRow("tie goes to y") << QPoint() << QPoint(40, 40) << 40.0 / 120 << 40.0 / 120;
  }
  void steps()
  {
    QFETCH(QPoint, pixel);
    QFETCH(QPoint, angle);
    QFETCH(double, vertical);
    QFETCH(double, dominant);
    QCOMPARE(wheelVerticalSteps(wheel(pixel, angle)), vertical);
    QCOMPARE(wheelSteps(wheel(pixel, angle)), dominant);
  }

  void momentumGivesNoStepsButItsDelta()
  {
    const QWheelEvent e = wheel({0, 30}, {0, 90}, false, Qt::ScrollMomentum);
    QCOMPARE(wheelVerticalSteps(e), 0.0);
    QCOMPARE(wheelSteps(e), 0.0);
    // The angle wins when both deltas are set; the pixels count when the angle is 0, as in the
    // check below.
    QCOMPARE(wheelDeltaY(e), 90.0);
    QCOMPARE(wheelDeltaY(wheel({0, 30}, {0, 0})), 30.0);
  }

  void pinch()
  {
    QCOMPARE(nativeZoomSteps(gesture(Qt::ZoomNativeGesture, 0.06)), 2.0);
    QCOMPARE(nativeZoomSteps(gesture(Qt::RotateNativeGesture, 0.06)), 0.0);
    QCOMPARE(nativeZoomSteps(gesture(Qt::SwipeNativeGesture, 0.06)), 0.0);
  }

  void accumulator()
  {
    WheelAccumulator a;
    QCOMPARE(a.add(0.4), 0);
    QCOMPARE(a.add(0.4), 0);
    // 0.4 three times makes 1.2: one step goes out and 0.2 stays.
    QCOMPARE(a.add(0.4), 1);
    QVERIFY(qAbs(a.remainder() - 0.2) < 1e-9);
    // A change of direction drops the 0.2 left over; otherwise the remainder would be -0.1.
    QCOMPARE(a.add(-0.3), 0);
    QVERIFY(qAbs(a.remainder() + 0.3) < 1e-9);
    QCOMPARE(a.add(0), 0);
    WheelAccumulator b;
    QCOMPARE(b.add(2.7), 2);
    QVERIFY(qAbs(b.remainder() - 0.7) < 1e-9);
    WheelAccumulator c;
    // Negative sums are cut towards zero, so -2.7 gives -2 and keeps -0.7.
    QCOMPARE(c.add(-2.7), -2);
    QVERIFY(qAbs(c.remainder() + 0.7) < 1e-9);
  }
};

QTEST_MAIN(TstWheelSteps)
#include "tst_wheelsteps.moc"

#include "platform/linux/captureclock.h"

#include <QtTest>

#include <cmath>
#include <vector>

using namespace dravik::platform;

Q_DECLARE_METATYPE(std::vector<double>)

// Packets of 480 frames (10 ms at 48 kHz) whose reads return at the given host times; the
// stamps are the host times the clock gives their first frames.
class TestCaptureClock : public QObject {
  Q_OBJECT

 private slots:
  void stampsPackets_data()
  {
    QTest::addColumn<std::vector<double>>("returns");
    QTest::addColumn<std::vector<double>>("stamps");
    // Each read returns 0.4 ms after its last frame was taken.
    QTest::newRow("prompt reads") << std::vector<double>{1010.4, 1020.4, 1030.4, 1040.4}
                                  << std::vector<double>{1000.4, 1010.4, 1020.4, 1030.4};
    // The thread was held up for 60 ms and then read what had piled up at once: the packets
    // keep their places.
    QTest::newRow("a stall and its burst")
        << std::vector<double>{1010.4, 1020.4, 1080.0, 1080.1, 1080.2, 1080.3, 1080.4, 1080.5}
        << std::vector<double>{1000.4, 1010.4, 1020.4, 1030.4, 1040.4, 1050.4, 1060.4, 1070.4};
    // Reads waking up anywhere up to 5 ms late do not move the packets.
    QTest::newRow("jittery wake-ups")
        << std::vector<double>{1010.0, 1025.0, 1030.0, 1043.0, 1050.0, 1064.0}
        << std::vector<double>{1000.0, 1010.0, 1020.0, 1030.0, 1040.0, 1050.0};
    // Sound that arrives a long time after the stream opened (a sound server that had
    // prepared its output ahead) is placed where it arrives, not where the stream opened.
    QTest::newRow("a late first packet")
        << std::vector<double>{2930.0, 2940.0, 2950.0} << std::vector<double>{2920.0, 2930.0, 2940.0};
  }

  void stampsPackets()
  {
    QFETCH(std::vector<double>, returns);
    QFETCH(std::vector<double>, stamps);
    CaptureClock clock(48000);
    // Within what the allowance for a slow device clock lets the stamps creep meanwhile.
    for (size_t i = 0; i < returns.size(); ++i) {
      const double stamp = clock.stamp(480, returns[i]);
      QVERIFY2(std::abs(stamp - stamps[i]) < 0.05,
               qPrintable(QStringLiteral("packet %1: %2, not %3").arg(i).arg(stamp).arg(stamps[i])));
    }
  }

  // A device clock 300 parts per million slower or faster than the host's: over ten minutes the
  // stamps stay within a millisecond of when each packet really ended minus its length.
  void followsADriftingDevice_data()
  {
    QTest::addColumn<double>("packetMs");
    QTest::newRow("slower") << 10.003;
    QTest::newRow("faster") << 9.997;
  }

  void followsADriftingDevice()
  {
    QFETCH(double, packetMs);
    CaptureClock clock(48000);
    double worst = 0.0;
    for (int i = 0; i < 60000; ++i) {
      const double end = 500.0 + (i + 1) * packetMs;
      const double stamp = clock.stamp(480, end + 0.5);
      worst = std::max(worst, std::abs(stamp - (end - packetMs)));
    }
    QVERIFY2(worst < 1.0, qPrintable(QString::number(worst)));
  }

  void resetStartsAnewStream()
  {
    CaptureClock clock(48000);
    clock.stamp(480, 1010.0);
    clock.stamp(480, 1020.0);
    clock.reset();
    QCOMPARE(clock.stamp(480, 5010.0), 5000.0);
  }
};

QTEST_GUILESS_MAIN(TestCaptureClock)
#include "tst_captureclock.moc"

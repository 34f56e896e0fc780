#include "platform/linux/recordingmixer.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace dravik::platform;

namespace {

constexpr int kPacket = 480;  // 10 ms at 48 kHz
constexpr double kVideoStart = 1000.0;
constexpr double kStop = 3000.0;
constexpr double kHoldBack = 150.0;
constexpr double kMaxWait = 2000.0;

// How one source hands its packets over: each is stamped with the host time of its first
// frame, and arrives `delay` ms after its last frame was captured, or with the next burst when
// `burst` is set (a starved thread catching up on everything that piled up meanwhile).
struct Delivery {
  float value = 0.0f;
  double delay = 0.0;
  double burst = 0.0;
  bool silent = false;

  double arrival(double stamp) const
  {
    const double ready = stamp + 10.0 + delay;
    return burst > 0 ? std::ceil(ready / burst) * burst : ready;
  }
};

struct Outcome {
  std::vector<int16_t> pcm;
  int64_t late = 0;
};

// Drives the mixer as a recording does: packets arrive on a simulated clock, the writer pulls
// every 5 ms, and after the stop it waits for sound still on its way before the last pull.
Outcome record(RecordingMixer& mixer, const Delivery& system, const Delivery& mic)
{
  const Delivery* sources[2] = {&system, &mic};
  std::vector<float> packets[2];
  for (int s = 0; s < 2; ++s) packets[s].assign(size_t(kPacket) * 2, sources[s]->value);
  int next[2] = {0, 0};
  Outcome outcome;
  auto deliverUpTo = [&](double now) {
    for (int s = 0; s < 2; ++s) {
      if (sources[s]->silent) continue;
      // The captures keep running a little past the stop, as they do in the recorder.
      for (;;) {
        const double stamp = kVideoStart + next[s] * 10.0;
        if (stamp >= kStop + 100.0 || sources[s]->arrival(stamp) > now) break;
        mixer.push(s, packets[s].data(), kPacket, stamp);
        ++next[s];
      }
    }
  };
  auto append = [&](const std::vector<int16_t>& pcm) {
    outcome.pcm.insert(outcome.pcm.end(), pcm.begin(), pcm.end());
  };
  double now = kVideoStart;
  for (; now < kStop; now += 5.0) {
    deliverUpTo(now);
    append(mixer.pull(now, kHoldBack, kMaxWait));
  }
  for (; !mixer.hasDelivered(kStop) && now < kStop + 5000.0; now += 5.0) deliverUpTo(now);
  append(mixer.pull(kStop, 0.0, 0.0));
  outcome.late = mixer.lateFrames();
  return outcome;
}

// Frames in [from, to) whose left sample is value (within rounding).
int countFrames(const std::vector<int16_t>& pcm, int value, int from, int to)
{
  int n = 0;
  for (int i = from; i < to && size_t(i) * 2 < pcm.size(); ++i)
    if (std::abs(pcm[size_t(i) * 2] - value) <= 1) ++n;
  return n;
}

}  // namespace

class TestRecordingMixer : public QObject {
  Q_OBJECT

 private slots:
  void lateSoundLandsInItsPlace_data()
  {
    QTest::addColumn<double>("systemDelay");
    QTest::addColumn<double>("micDelay");
    QTest::addColumn<double>("micBurst");
    QTest::newRow("both on time") << 0.0 << 0.0 << 0.0;
    QTest::newRow("system sound 400 ms behind") << 400.0 << 0.0 << 0.0;
    QTest::newRow("microphone in half-second bursts") << 0.0 << 0.0 << 500.0;
    QTest::newRow("both far behind, the microphone in bursts") << 900.0 << 300.0 << 700.0;
  }
  void lateSoundLandsInItsPlace()
  {
    QFETCH(double, systemDelay);
    QFETCH(double, micDelay);
    QFETCH(double, micBurst);
    RecordingMixer mixer;
    mixer.reset();
    mixer.setSourceExpected(0, true);
    mixer.setSourceExpected(1, true);
    mixer.startVideo(kVideoStart);
    const Outcome out =
        record(mixer, {0.25f, systemDelay, 0.0, false}, {0.5f, micDelay, micBurst, false});
    const int total = int((kStop - kVideoStart) * 48);
    QCOMPARE(out.pcm.size(), size_t(total) * 2);
    // Every frame carries both sources: nothing was left out or shifted.
    QCOMPARE(countFrames(out.pcm, 24575, 0, total), total);
    QCOMPARE(out.late, int64_t(0));
  }

  void sourcesThatAreNotHeardAreNotWaitedFor_data()
  {
    QTest::addColumn<bool>("micMuted");
    QTest::addColumn<bool>("micSilent");
    QTest::newRow("microphone muted") << true << false;
    QTest::newRow("microphone never delivers") << false << true;
  }
  void sourcesThatAreNotHeardAreNotWaitedFor()
  {
    QFETCH(bool, micMuted);
    QFETCH(bool, micSilent);
    RecordingMixer mixer;
    mixer.setSourceExpected(0, true);
    mixer.setSourceExpected(1, true);
    mixer.startVideo(kVideoStart);
    mixer.setSourceMuted(1, micMuted);
    const Outcome out = record(mixer, {0.25f, 0.0, 0.0, false}, {0.5f, 0.0, 0.0, micSilent});
    const int total = int((kStop - kVideoStart) * 48);
    QCOMPARE(countFrames(out.pcm, 8192, 0, total), total);
  }

  void aSilentSourceHoldsTheTimeLineBackNoLongerThanTheWait()
  {
    RecordingMixer mixer;
    mixer.setSourceExpected(0, true);
    mixer.setSourceExpected(1, true);
    mixer.startVideo(0.0);
    const std::vector<float> packet(size_t(kPacket) * 2, 0.25f);
    for (int i = 0; i < 100; ++i) mixer.push(0, packet.data(), kPacket, i * 10.0);
    // The microphone has sent nothing: wait for it, but only so long.
    QVERIFY(mixer.pull(500.0, kHoldBack, kMaxWait).empty());
    QCOMPARE(mixer.pull(2500.0, kHoldBack, kMaxWait).size(), size_t(500 * 48 * 2));
    // Sound that comes after its place went out is counted, not slipped in elsewhere.
    mixer.push(1, packet.data(), kPacket, 100.0);
    QCOMPARE(mixer.lateFrames(), int64_t(kPacket));
  }

  void stopWaitsForSoundStillOnItsWay()
  {
    RecordingMixer mixer;
    mixer.setSourceExpected(0, true);
    mixer.setSourceExpected(1, true);
    mixer.startVideo(0.0);
    QVERIFY2(mixer.hasDelivered(1000.0), "nothing delivered yet, nothing in flight");
    const std::vector<float> packet(size_t(kPacket) * 2, 0.25f);
    for (int i = 0; i < 50; ++i) mixer.push(0, packet.data(), kPacket, i * 10.0);
    QVERIFY(mixer.hasDelivered(500.0));
    QVERIFY(!mixer.hasDelivered(510.0));
    mixer.push(1, packet.data(), kPacket, 0.0);
    QVERIFY(!mixer.hasDelivered(500.0));
    mixer.setSourceMuted(1, true);
    QVERIFY(mixer.hasDelivered(500.0));
  }
};

QTEST_GUILESS_MAIN(TestRecordingMixer)
#include "tst_recordingmixer.moc"

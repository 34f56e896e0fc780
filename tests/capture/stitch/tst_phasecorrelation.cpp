// The transform and the phase correlation against a direct (quadratic, double precision)
// computation of the same quantities on random signals.

#include "capture/stitch/phasecorrelation.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <complex>
#include <vector>

using namespace dravik;

namespace {

using Spectrum = std::vector<std::complex<double>>;

// Forward sums are unscaled and the inverse divides by n, so the two undo each other. This is the
// scaling fftRadix2 is held to.
Spectrum directDft(const Spectrum& x, bool inverse)
{
  const size_t n = x.size();
  Spectrum out(n);
  const double sign = inverse ? 1.0 : -1.0;
  // The product k * j is reduced modulo n before it becomes an angle. Whole turns change nothing,
  // and the angle stays below one turn, so large products cost no precision.
  for (size_t k = 0; k < n; ++k) {
    std::complex<double> sum = 0.0;
    for (size_t j = 0; j < n; ++j)
      sum += x[j] * std::polar(1.0, sign * 2.0 * M_PI * double(k * j % n) / double(n));
    out[k] = inverse ? sum / double(n) : sum;
  }
  return out;
}

// Phase correlation written out plainly: windowed, zero-padded DFTs, the normalised cross
// spectrum, its inverse, the peak and the sinc-peak fraction.
double directPhaseCorrelate(const std::vector<float>& a, const std::vector<float>& b)
{
  const size_t n = a.size();
  // Padding to a power of two of at least 2n keeps positive and negative shifts in separate bins:
  // 100 samples give 256 bins, 192 give 512.
  size_t big = 1;
  while (big < 2 * n) big <<= 1;
  double meanA = 0.0, meanB = 0.0;
  for (size_t i = 0; i < n; ++i) {
    meanA += a[i] / double(n);
    meanB += b[i] / double(n);
  }
  Spectrum sa(big, 0.0), sb(big, 0.0);
  for (size_t i = 0; i < n; ++i) {
    // The window falls to zero at both ends, so the cut edges of the signal add no step of their
    // own. The mean has to go first, or the window's own shape would correlate at shift zero.
    // Dividing by n - 1 needs at least two samples.
    const double w = 0.5 * (1.0 - std::cos(2.0 * M_PI * double(i) / double(n - 1)));
    sa[i] = (a[i] - meanA) * w;
    sb[i] = (b[i] - meanB) * w;
  }
  const Spectrum fa = directDft(sa, false), fb = directDft(sb, false);
  Spectrum cross(big);
  for (size_t k = 0; k < big; ++k) {
    // Conjugating b fixes the sign: when a is b delayed by d samples, the peak lands at bin +d.
    const std::complex<double> x = fa[k] * std::conj(fb[k]);
    // Only the phase is kept. Bins with next to no energy become zero, as their phase is rounding
    // noise and an empty one would divide by zero.
    cross[k] = std::abs(x) >= 1e-9 ? x / std::abs(x) : 0.0;
  }
  const Spectrum corr = directDft(cross, true);
  size_t peak = 0;
  for (size_t k = 1; k < big; ++k)
    if (std::abs(corr[k]) > std::abs(corr[peak])) peak = k;
  // Neighbours wrap around the ends. Adding big before subtracting keeps the unsigned index from
  // underflowing when the peak is bin 0.
  const double l = std::abs(corr[(peak + big - 1) % big]);
  const double c = std::abs(corr[peak]);
  const double r = std::abs(corr[(peak + 1) % big]);
  const double side = std::max(l, r);
  // Around a sinc peak the fraction is side / (side + c). For a shift of 0.25 the heights at bins
  // 0 and 1 go as 1/0.25 and 1/0.75, a ratio of 3 to 1, which gives 1/4.
  const double delta = (r >= l ? 1.0 : -1.0) * side / (side + c);
  // Bins past the middle stand for negative shifts: with 256 bins, a peak at 253 means -3.
  return (peak > big / 2 ? double(peak) - double(big) : double(peak)) + delta;
}

std::vector<float> noise(QRandomGenerator& rng, size_t n)
{
  std::vector<float> v(n);
  for (float& x : v) x = float(rng.bounded(256));
  return v;
}

}  // namespace

class TestPhaseCorrelation : public QObject {
  Q_OBJECT

 private slots:
  void transformMatchesDirectDft_data();
  void transformMatchesDirectDft();
  void roundTripAndImpulse();
  void correlationMatchesDirectComputation_data();
  void correlationMatchesDirectComputation();
  void fractionalShifts_data();
  void fractionalShifts();
  void degenerateSignals();
};

void TestPhaseCorrelation::transformMatchesDirectDft_data()
{
  QTest::addColumn<int>("length");
  QTest::addColumn<bool>("inverse");
  for (int n : {2, 4, 8, 64, 512}) {
    QTest::addRow("forward %d", n) << n << false;
    QTest::addRow("inverse %d", n) << n << true;
  }
}

void TestPhaseCorrelation::transformMatchesDirectDft()
{
  QFETCH(int, length);
  QFETCH(bool, inverse);
  // Each row gets its own fixed seed, so a failure repeats with the same numbers.
  QRandomGenerator rng(quint32(length * 7 + inverse));
  const size_t n = static_cast<size_t>(length);
  std::vector<float> re(n), im(n);
  Spectrum x(n);
  for (int i = 0; i < length; ++i) {
    re[size_t(i)] = float(rng.generateDouble() * 2 - 1);
    im[size_t(i)] = float(rng.generateDouble() * 2 - 1);
    x[size_t(i)] = {re[size_t(i)], im[size_t(i)]};
  }
  fftRadix2(re, im, inverse);
  const Spectrum expected = directDft(x, inverse);
  // Forward bins of random input grow with the square root of the length, so the tolerance does
  // too: about 9e-4 at 512. The inverse is divided by n and keeps 4e-5.
  const double scale = inverse ? 1.0 : std::sqrt(double(length));
  for (int k = 0; k < length; ++k) {
    QVERIFY2(std::abs(std::complex<double>(re[size_t(k)], im[size_t(k)]) - expected[size_t(k)]) <
                 1e-5 * scale * 4,
             qPrintable(QStringLiteral("bin %1").arg(k)));
  }
}

void TestPhaseCorrelation::roundTripAndImpulse()
{
  QRandomGenerator rng(3);
  std::vector<float> re = noise(rng, 256), im = noise(rng, 256);
  // The transform works in place, so the input must be copied for the comparison.
  const std::vector<float> re0 = re, im0 = im;
  fftRadix2(re, im, false);
  fftRadix2(re, im, true);
  for (size_t i = 0; i < re.size(); ++i) {
    QVERIFY(std::fabs(re[i] - re0[i]) < 1e-3f);
    QVERIFY(std::fabs(im[i] - im0[i]) < 1e-3f);
  }

  std::vector<float> impulseRe(64, 0.0f), impulseIm(64, 0.0f);
  impulseRe[0] = 1.0f;
  fftRadix2(impulseRe, impulseIm, false);
  for (size_t k = 0; k < 64; ++k) {
    QCOMPARE(impulseRe[k], 1.0f);
    QCOMPARE(impulseIm[k], 0.0f);
  }

  // Lengths below two are left alone.
  std::vector<float> one{5.0f}, oneIm{2.0f};
  fftRadix2(one, oneIm, false);
  QCOMPARE(one[0], 5.0f);
}

void TestPhaseCorrelation::correlationMatchesDirectComputation_data()
{
  QTest::addColumn<int>("length");
  QTest::addColumn<int>("delay");
  QTest::newRow("32 samples, no delay") << 32 << 0;
  QTest::newRow("100 samples, delayed 3") << 100 << 3;
  QTest::newRow("100 samples, advanced 3") << 100 << -3;
  QTest::newRow("192 samples, delayed 11") << 192 << 11;
  // 1000 is a marker, not a delay: the test then takes a from separate noise.
  QTest::newRow("192 samples, unrelated") << 192 << 1000;
}

void TestPhaseCorrelation::correlationMatchesDirectComputation()
{
  QFETCH(int, length);
  QFETCH(int, delay);
  QRandomGenerator rng(quint32(length + 31 * delay));
  // The 64 spare samples leave 32 on either side, so delays from -32 to 32 stay inside base.
  const std::vector<float> base = noise(rng, size_t(length) + 64);
  const size_t n = static_cast<size_t>(length);
  std::vector<float> a(n), b(n);
  const std::vector<float> other = noise(rng, n);
  for (int i = 0; i < length; ++i) {
    b[size_t(i)] = base[size_t(i + 32)];
    // With a delay of 3, a[3] equals b[0]. Samples entering at the edge are fresh noise, not
    // wrapped ones.
    a[size_t(i)] = delay == 1000 ? other[size_t(i)] : base[size_t(i + 32 - delay)];
  }
  const double fast = phaseCorrelate(a, b);
  const double direct = directPhaseCorrelate(a, b);
  QVERIFY2(std::fabs(fast - direct) < 1e-3,
           qPrintable(QStringLiteral("%1 vs %2").arg(fast).arg(direct)));
  // Agreement alone would miss a sign error shared by both computations, so known delays are
  // checked as well.
  if (delay != 1000) QVERIFY2(std::fabs(fast - delay) < 0.05, qPrintable(QString::number(fast)));
}

void TestPhaseCorrelation::fractionalShifts_data()
{
  QTest::addColumn<double>("shift");
  QTest::newRow("quarter") << 0.25;
  QTest::newRow("half") << 0.5;
  QTest::newRow("minus three quarters") << -0.75;
}

// A broadband signal (like a column through text) sampled at a fractional offset: the
// estimate must come close to the fraction, not snap to the nearest whole sample.
void TestPhaseCorrelation::fractionalShifts()
{
  QFETCH(double, shift);
  QRandomGenerator rng(11);
  std::vector<double> freq(60), phase(60);
  for (size_t k = 0; k < freq.size(); ++k) {
    // Frequencies stay below half a cycle per sample, so the samples determine the signal between
    // them.
    freq[k] = rng.generateDouble() * M_PI * 0.9;
    phase[k] = rng.generateDouble() * 2 * M_PI;
  }
  auto signal = [&](double x) {
    double v = 128.0;
    for (size_t k = 0; k < freq.size(); ++k) v += 4.0 * std::sin(freq[k] * x + phase[k]);
    return v;
  };
  std::vector<float> a(160), b(160);
  for (size_t i = 0; i < a.size(); ++i) {
    b[i] = float(signal(double(i)));
    a[i] = float(signal(double(i) - shift));
  }
  const double found = phaseCorrelate(a, b);
  // The tolerance is below 0.25, so a whole-sample answer fails in every row: for -0.75, the
  // nearest is -1.
  QVERIFY2(std::fabs(found - shift) < 0.2, qPrintable(QString::number(found)));
}

void TestPhaseCorrelation::degenerateSignals()
{
  QRandomGenerator rng(9);
  // Too few samples or unequal lengths must give exactly zero, not an estimate.
  QCOMPARE(phaseCorrelate(noise(rng, 31), noise(rng, 31)), 0.0);
  QCOMPARE(phaseCorrelate(noise(rng, 40), noise(rng, 41)), 0.0);
  // With its mean removed a constant signal is all zeros, so there is no peak to find.
  const std::vector<float> flat(64, 17.0f);
  QCOMPARE(phaseCorrelate(flat, flat), 0.0);
  const std::vector<float> same = noise(rng, 64);
  QVERIFY(std::fabs(phaseCorrelate(same, same)) < 1e-3);
}

QTEST_GUILESS_MAIN(TestPhaseCorrelation)
#include "tst_phasecorrelation.moc"

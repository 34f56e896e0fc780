#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>

namespace dravik::ocrtest {

// A seeded stream of choices that is the same on every machine, compiler and Qt version
// (splitmix64 and plain remainders; no library distribution, whose results may differ between
// implementations), so that a seed always names the same line.
class GeneratedDraw {
 public:
  GeneratedDraw(qint64 seed, std::uint64_t stream)
      : m_state(std::uint64_t(seed) * 0x9E3779B97F4A7C15ull ^ stream)
  {
  }

  std::uint64_t next()
  {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // 0 <= n < bound
  int below(int bound) { return int(next() % std::uint64_t(bound)); }
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  bool chance(int percent) { return below(100) < percent; }

  const QString& pick(const QStringList& list) { return list.at(below(int(list.size()))); }
  QString pick(std::initializer_list<const char*> list)
  {
    return QString::fromUtf8(*(list.begin() + below(int(list.size()))));
  }

 private:
  std::uint64_t m_state;
};

}  // namespace dravik::ocrtest

/*
 * Sums fractional scroll steps and hands out the whole ones.
 */
#include "annotation/wheelaccumulator.h"

#include <cmath>

namespace dravik {

int WheelAccumulator::add(double steps)
{
  if (steps == 0) return 0;
  if (m_remainder != 0 && (steps > 0) != (m_remainder > 0)) m_remainder = 0;
  m_remainder += steps;
  // Rounds toward zero: a sum of -1.5 returns -1 and keeps -0.5.
  const double whole = std::trunc(m_remainder);
  m_remainder -= whole;
  return static_cast<int>(whole);
}

}  // namespace dravik

#pragma once

namespace dravik {

// Turns fractional wheel steps into whole ones for handlers that act per whole step; a change
// of direction drops the remainder.
class WheelAccumulator {
 public:
  int add(double steps);
  double remainder() const { return m_remainder; }

 private:
  double m_remainder = 0;
};

}  // namespace dravik

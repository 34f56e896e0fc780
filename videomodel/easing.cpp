/*
 * Evaluates two timing curves and a damped spring. easeOut has to solve the curve's x for its
 * parameter before it can read off y. springStep advances a state owned by the caller using the
 * closed-form springPosition, so accuracy does not depend on small time steps, and it snaps to the
 * target once the motion is negligible.
 */
#include "videomodel/easing.h"

#include <algorithm>
#include <cmath>

namespace dravik::edit {

namespace {

// One coordinate of a cubic Bezier whose end points are fixed at 0 and 1; a and b are the inner
// control values.
double bezier(double a, double b, double u)
{
  const double v = 1.0 - u;
  return 3 * a * v * v * u + 3 * b * v * u * u + u * u * u;
}

// Derivative of bezier with respect to u, needed for the Newton steps.
double bezierSlope(double a, double b, double u)
{
  const double v = 1.0 - u;
  return 3 * a * v * v + 6 * (b - a) * v * u + 3 * (1 - b) * u * u;
}

}  // namespace

double easeOut(double x)
{
  constexpr double ax = 0.16, bx = 0.3, ay = 1.0, by = 1.0;
  x = std::clamp(x, 0.0, 1.0);
  double u = x;
  for (int i = 0; i < 8; ++i) {
    const double err = bezier(ax, bx, u) - x;
    const double slope = bezierSlope(ax, bx, u);
    if (std::abs(err) < 1e-6 || std::abs(slope) < 1e-6) break;
    u -= err / slope;
  }
  // Newton can leave [0, 1] near the flat ends; bisection finishes the job there.
  u = std::clamp(u, 0.0, 1.0);
  // x grows with u on this curve, so comparing the two tells which half holds the answer. If
  // Newton has converged, the first test leaves the loop at once.
  double lo = 0.0, hi = 1.0;
  for (int i = 0; i < 10; ++i) {
    const double bxu = bezier(ax, bx, u);
    if (std::abs(bxu - x) < 1e-6) break;
    if (x > bxu)
      lo = u;
    else
      hi = u;
    u = (lo + hi) / 2;
  }
  // With both y controls at 1 this equals 1 - (1 - u)^3: x = 0.2975 solves to u = 0.5 and returns
  // 0.875.
  return bezier(ay, by, u);
}

double smoothStep(double x)
{
  const double s = std::clamp(x, 0.0, 1.0);
  return s * s * (3 - 2 * s);
}

double SpringParams::omega0() const
{
  return std::sqrt(k / m);
}
// Below 1 the spring oscillates, from 1 on it does not: k = 100, c = 20, m = 1 give exactly 1. k
// and m must be positive.
double SpringParams::zeta() const
{
  return c / (2 * std::sqrt(k * m));
}

double springPosition(double t, double target, double X, double V, double zeta, double omega0)
{
  // d is the displacement still left after t, with one formula each for under-, critically and
  // overdamped springs.
  double d = 0.0;
  if (zeta < 1.0) {
    const double wd = omega0 * std::sqrt(1 - zeta * zeta);
    d = std::exp(-zeta * omega0 * t) *
        ((V + zeta * omega0 * X) / wd * std::sin(wd * t) + X * std::cos(wd * t));
  } else if (zeta == 1.0) {
    d = std::exp(-omega0 * t) * (X + (V + omega0 * X) * t);
  } else {
    const double wd = omega0 * std::sqrt(zeta * zeta - 1);
    // sinh and cosh overflow long before the decay term catches them.
    const double a = std::min(wd * t, 300.0);
    d = std::exp(-zeta * omega0 * t) *
        ((V + zeta * omega0 * X) * std::sinh(a) + wd * X * std::cosh(a)) / wd;
  }
  return target - d;
}

double springStep(SpringState& s, double target, double dtMs, const SpringParams& p)
{
  // An unusable step counts as one frame at 60 fps, and a stall of 500 ms moves the spring by only
  // 80 ms.
  const double dt = (std::isfinite(dtMs) && dtMs > 0) ? std::clamp(dtMs, 1.0, 80.0) : 1000.0 / 60;
  const auto settle = [&] {
    s.position = target;
    s.velocity = 0.0;
    return s.position;
  };
  // The first call jumps to the target instead of travelling there from 0.
  if (!s.initialised || !std::isfinite(s.position)) {
    s.initialised = true;
    return settle();
  }
  // Both limits must hold, or a spring swinging through its target at speed would stop there.
  if (std::abs(target - s.position) <= p.restDistance && std::abs(s.velocity) <= p.restSpeed)
    return settle();
  const double zeta = p.zeta();
  const double w0 = p.omega0();
  const double X = target - s.position;
  const double V = -s.velocity;
  const double y = springPosition(dt / 1000, target, X, V, zeta, w0);
  // A spring damped this strongly should not pass its target, so a crossing ends the motion; an
  // underdamped one may overshoot.
  if (zeta >= 1.0 &&
      ((s.position <= target && y > target) || (s.position >= target && y < target)))
    return settle();
  // The new velocity is the slope over the next 0.1 ms.
  const double v = (springPosition(dt / 1000 + 0.0001, target, X, V, zeta, w0) - y) / 0.0001;
  if (std::abs(v) <= p.restSpeed && std::abs(target - y) <= p.restDistance) return settle();
  s.position = y;
  s.velocity = v;
  return y;
}

}  // namespace dravik::edit

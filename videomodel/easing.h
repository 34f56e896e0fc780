#pragma once

// The motion primitives of the smart-zoom camera: an ease-out timing curve for engaging and
// releasing a zoom, and a damped spring that smooths the camera from one sample to the next.

namespace dravik::edit {

// The cubic Bezier timing curve through (0.16, 1) and (0.3, 1), as y(x) for x in [0, 1].
double easeOut(double x);
double smoothStep(double x);

struct SpringState {
  double position = 0.0;
  double velocity = 0.0;  // position units per second
  bool initialised = false;
};

struct SpringParams {
  double k = 0.0;  // stiffness
  double c = 0.0;  // damping
  double m = 1.0;  // mass
  double restDistance = 0.0;
  double restSpeed = 0.0;
  double omega0() const;
  double zeta() const;
};

// Closed-form position after t seconds of a spring displaced by X = target - position with rate
// V = -velocity.
double springPosition(double t, double target, double X, double V, double zeta, double omega0);
// Moves the spring toward target over dtMs (kept within 1..80 ms) and returns the new position.
double springStep(SpringState& state, double target, double dtMs, const SpringParams& params);

}  // namespace dravik::edit

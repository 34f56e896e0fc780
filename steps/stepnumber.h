#pragma once

#include "core/stepitem.h"

#include <QList>
#include <QString>

namespace dravik::steps {

// The shown number of one guide entry: 1, 2, … for main steps, 1.1, 1.2 for sub-steps; (0, 0)
// for hidden entries and callout blocks, which carry none.
struct StepNumber {
  int number = 0;
  int sub = 0;
};

// One number per entry, in order. A hidden entry or callout block neither takes a number nor
// ends the sub-step run around it.
QList<StepNumber> numberSteps(const QList<StepItem>& steps);
// "4", "4.3", or empty for an entry without a number.
QString stepLabel(const StepNumber& number);

}  // namespace dravik::steps

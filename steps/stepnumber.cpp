/*
 * Numbers guide entries in one pass with two running counters and turns a number into its label.
 */
#include "steps/stepnumber.h"

namespace dravik::steps {

QList<StepNumber> numberSteps(const QList<StepItem>& steps)
{
  QList<StepNumber> result(steps.size());
  int main = 0;
  int sub = 0;
  for (qsizetype i = 0; i < steps.size(); ++i) {
    const StepItem& step = steps.at(i);
    if (step.hidden || step.isCallout()) continue;
    // A sub-step with no main step before it counts as main: sub, sub, main gives 1, 1.1, 2.
    if (step.sub && main >= 1) {
      result[i] = {main, ++sub};
    } else {
      result[i] = {++main, 0};
      sub = 0;
    }
  }
  return result;
}

QString stepLabel(const StepNumber& number)
{
  if (number.number <= 0) return {};
  if (number.sub <= 0) return QString::number(number.number);
  return QStringLiteral("%1.%2").arg(number.number).arg(number.sub);
}

}  // namespace dravik::steps

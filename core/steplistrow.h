#pragma once

#include <QString>

namespace dravik {

// One row of the guide editor's step list, derived from a step whenever the editor refreshes.
struct StepListRow {
  QString id;
  QString title;
  QString desc;
  bool hidden = false;
  bool textStep = false;  // the step has no image
  int number = 0;
  int subNumber = 0;  // shown as number.subNumber for a sub-step
  bool sub = false;   // never set for a callout
  int callout = 0;    // only for a text step with a callout kind
};

}  // namespace dravik

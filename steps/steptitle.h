#pragma once

#include "core/stepdoc.h"

#include <QCoreApplication>
#include <QString>

namespace dravik {

// Automatic titles of steps and guides, worded from what the recorder knows: the kind of input,
// the clicked element's role and name, the application, the key. A title counts as automatic
// while it equals forStep() of its step; the recorder and the editor renew only such titles.
class StepTitle {
  Q_DECLARE_TR_FUNCTIONS(StepTitle)
 public:
  static QString forStep(const steps::StepItem& step);
  static QString forGuide(const steps::StepDoc& doc);
  // The noun of an accessibility role ("按钮" for a button), empty for roles without one.
  static QString roleNoun(const QString& role);
  // Windows, panes and documents: their names say nothing about what was clicked.
  static bool isContainerRole(const QString& role);
};

}  // namespace dravik

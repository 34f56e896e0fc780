#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

namespace dravik::steps {

// What caused a step; stored as "click", "double", "right", "key".
enum StepKind : int {
  StepClick = 0,
  StepDoubleClick = 1,
  StepRightClick = 2,
  StepKeyPress = 3,
};

// Callout box of a text block; stored as "tip", "warning", "note" (nothing for none).
enum CalloutKind : int {
  CalloutNone = 0,
  CalloutTip = 1,
  CalloutWarning = 2,
  CalloutNote = 3,
};

// One entry of a guide: a recorded step with its screenshot, or a text or callout block.
struct StepItem {
  QString id;
  QString image;  // "step-%1.png" in the guide folder; empty for text and callout blocks
  // Click position in step-image pixels; (-1, -1) when the step has none (key steps).
  QPointF click;
  int kind = StepClick;
  QString keyText;
  QString title;
  QString desc;
  QString descRich;
  int callout = CalloutNone;
  bool sub = false;
  bool hidden = false;
  QString app;
  QString window;
  QString role;
  QString element;
  qint64 t = 0;  // ms after the start of the recording
  QString ann;
  QString seq;
  QStringList annHistory;
  int annIndex = 0;

  bool isTextBlock() const { return image.isEmpty(); }
  bool isCallout() const { return image.isEmpty() && callout != CalloutNone; }
};

}  // namespace dravik::steps

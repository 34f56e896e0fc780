#pragma once

// The one per-process record of the dialog hosts: active and queued sheets and the floating
// cards. GUI thread only.

#include <QList>
#include <QPair>
#include <QPointer>

class QWidget;

namespace dravik::ui::dialogs {

class DialogSheet;
class FloatingDialog;

struct DialogRegistry {
  QList<QPointer<DialogSheet>> activeSheets;
  QList<QPair<QPointer<QWidget>, QPointer<DialogSheet>>> queuedSheets;
  QList<QPointer<FloatingDialog>> floating;
  bool keyGuardInstalled = false;

  static DialogRegistry& instance();
};

// Keeps Tab focus and shortcuts inside whichever card holds the focus; installed once.
void installKeyGuard();

}  // namespace dravik::ui::dialogs

/*
 * Holds the process-wide dialog record and an application-wide event filter that confines keys to
 * a card. For each key event the filter looks for a card around the receiving widget; without one
 * the event passes untouched. Inside a card, shortcuts are claimed and Tab moves through that
 * card's own widgets.
 */
#include "ui/dialogs/dialogregistry.h"

#include "ui/dialogs/dialogcard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace dravik::ui::dialogs {

namespace {

DialogCard* enclosingCard(QWidget* widget)
{
  // Starts with the widget itself and does not stop at window borders, so a popup parented inside
  // a card still belongs to it.
  for (QWidget* w = widget; w; w = w->parentWidget())
    if (auto* card = qobject_cast<DialogCard*>(w)) return card;
  return nullptr;
}

class KeyGuard : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    // An application filter also sees events sent to non-widget objects such as QWindow, for which
    // the cast below would be invalid.
    if (!watched->isWidgetType()) return false;
    DialogCard* card = enclosingCard(static_cast<QWidget*>(watched));
    if (!card) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride) {
      // Inside a card no window shortcut fires; the key arrives as a plain key press.
      event->accept();
      return true;
    }
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
    const bool backwards = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    moveFocus(card, backwards);
    return true;
  }

 private:
  static void moveFocus(DialogCard* card, bool backwards)
  {
    QList<QWidget*> candidates;
    const QList<QWidget*> all = card->findChildren<QWidget*>();
    for (QWidget* w : all)
      if (w->isVisibleTo(card) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
        candidates.append(w);
    // Tab is still swallowed when nothing can take the focus, so it cannot leave the card.
    if (candidates.isEmpty()) return;
    int index = -1;
    // The focus may sit on an inner part of a candidate, so its parents are tried too. If the card
    // itself has it, the index stays -1 and Tab starts at the first or last candidate.
    for (QWidget* w = QApplication::focusWidget(); w && w != card; w = w->parentWidget()) {
      index = int(candidates.indexOf(w));
      if (index >= 0) break;
    }
    const int n = int(candidates.size());
    int next;
    // Wraps at both ends: with three candidates, going back from 0 gives (0 + 3 - 1) % 3 = 2, and
    // forward from 2 gives 0.
    if (index >= 0)
      next = backwards ? (index + n - 1) % n : (index + 1) % n;
    else
      next = backwards ? n - 1 : 0;
    candidates.at(next)->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  }
};

}  // namespace

DialogRegistry& DialogRegistry::instance()
{
  static DialogRegistry registry;
  return registry;
}

void installKeyGuard()
{
  DialogRegistry& registry = DialogRegistry::instance();
  // Before the application object exists nothing is recorded, so a later call can still install
  // the filter.
  if (registry.keyGuardInstalled || !qApp) return;
  static KeyGuard* guard = new KeyGuard;
  qApp->installEventFilter(guard);
  registry.keyGuardInstalled = true;
}

}  // namespace dravik::ui::dialogs

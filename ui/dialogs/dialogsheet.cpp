/*
 * Shows a card inside an existing window above a dimming layer, and queues the new sheet when that
 * window already shows one. open() builds the sheet and activates or queues it; the card's
 * finished signal leads to dismiss(), which takes the sheet down and lets activateNext() start the
 * next one waiting for the same window. The active and queued lists live in the shared registry as
 * weak pointers, so code walking them has to skip entries whose sheet has gone.
 */
#include "ui/dialogs/dialogsheet.h"

#include "ui/dialogs/dialogcard.h"
#include "ui/dialogs/dialogregistry.h"
#include "ui/kit/painthelpers.h"
#include "ui/kit/windowchrome.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

namespace dravik::ui::dialogs {

DialogSheet* DialogSheet::open(QWidget* parent, DialogCard* card)
{
  if (!parent || !card) return nullptr;
  QWidget* window = parent->window();
  if (!window || !window->isVisible() || window->isMinimized()) return nullptr;
  auto* sheet = new DialogSheet(window, card);
  connect(card, &DialogCard::finished, sheet, &DialogSheet::dismiss);
  installKeyGuard();
  // The new sheet is in neither list yet, so this finds only an earlier card. A queued sheet stays
  // hidden, with m_active false, until its turn comes.
  if (cardOnWindow(window)) {
    DialogRegistry::instance().queuedSheets.append({window, sheet});
  } else {
    sheet->activate();
  }
  return sheet;
}

int DialogSheet::liveCount()
{
  int count = 0;
  for (const QPointer<DialogSheet>& s : std::as_const(DialogRegistry::instance().activeSheets))
    if (s) ++count;
  return count;
}

DialogCard* DialogSheet::cardOnWindow(QWidget* w)
{
  QWidget* window = w ? w->window() : nullptr;
  for (const QPointer<DialogSheet>& s : std::as_const(DialogRegistry::instance().activeSheets)) {
    if (!s) continue;
    if (!window || s->m_window == window) return s->m_card;
  }
  return nullptr;
}

DialogSheet::DialogSheet(QWidget* window, DialogCard* card)
    : QWidget(window), m_window(window), m_card(card)
{
  // The window chrome keeps children of this name above its buttons and resize edges.
  setObjectName(QLatin1String(WindowChrome::CoverName));
  setAttribute(Qt::WA_NoMousePropagation);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  card->setParent(this);
  window->installEventFilter(this);
  card->installEventFilter(this);
  hide();
}

DialogSheet::~DialogSheet()
{
  // The card dies with the sheet and answers as it goes; that answer must not call back into
  // this half-destroyed sheet.
  if (m_card) disconnect(m_card, nullptr, this, nullptr);
  DialogRegistry& registry = DialogRegistry::instance();
  registry.activeSheets.removeAll(QPointer<DialogSheet>(this));
  registry.activeSheets.removeAll(QPointer<DialogSheet>());
  // Runs backwards because removeAt() shifts the later entries down by one.
  for (qsizetype i = registry.queuedSheets.size() - 1; i >= 0; --i) {
    const auto& entry = registry.queuedSheets.at(i);
    if (!entry.second || entry.second == this) registry.queuedSheets.removeAt(i);
  }
}

void DialogSheet::activate()
{
  if (!m_window || !m_card) return;
  DialogRegistry::instance().activeSheets.append(this);
  m_active = true;
  // Read before the card takes the focus, so that dismiss() can give it back to the widget that
  // had it.
  m_previousFocus = m_window->focusWidget();
  // The event filter ignores window resizes while the sheet is inactive, so a sheet that has
  // waited must take the window's present size here.
  relayout();
  show();
  raise();
  m_card->show();
  m_card->setFocus(Qt::OtherFocusReason);
}

void DialogSheet::relayout()
{
  if (!m_window) return;
  setGeometry(m_window->rect());
  if (m_card) {
    // A cap rather than a one-off resize: the card fits itself again as it is shown.
    m_card->setMaximumHeight(std::max(120, height() - 40));
    m_card->fitToContents();
  }
  placeCard();
}

void DialogSheet::placeCard()
{
  if (!m_card) return;
  const int x = (width() - m_card->width()) / 2;
  // Sits a little above the middle, but at least 20 pixels from the top: with a sheet 800 high and
  // a card 300 high, y is 500 * 0.38 = 190; with 400 and 360 it would be 15, so 20 is used.
  const int y = std::max(20, int((height() - m_card->height()) * 0.38));
  if (m_card->pos() != QPoint(x, y)) m_card->move(x, y);
}

bool DialogSheet::eventFilter(QObject* watched, QEvent* event)
{
  if (m_active && watched == m_window && event->type() == QEvent::Resize) {
    relayout();
    raise();
  } else if (m_active && watched == m_card &&
             (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)) {
    placeCard();
  }
  // False lets the window and the card handle their own events as usual; the sheet only watches.
  return false;
}

void DialogSheet::dismiss()
{
  DialogRegistry::instance().activeSheets.removeAll(QPointer<DialogSheet>(this));
  QPointer<QWidget> window = m_window;
  if (window) window->removeEventFilter(this);
  m_active = false;
  hide();
  if (m_previousFocus) m_previousFocus->setFocus(Qt::OtherFocusReason);
  // Deferred because this runs inside the finished signal of the card, which is the sheet's child
  // and would be destroyed while still emitting.
  deleteLater();
  if (window) activateNext(window);
}

void DialogSheet::activateNext(QWidget* window)
{
  auto& queue = DialogRegistry::instance().queuedSheets;
  for (qsizetype i = 0; i < queue.size(); ++i) {
    if (queue.at(i).first != window || !queue.at(i).second) continue;
    QPointer<DialogSheet> next = queue.at(i).second;
    queue.removeAt(i);
    // The next sheet starts on a later turn of the event loop, after this dismissal has unwound.
    // With next as the timer's context, the call is dropped if that sheet is destroyed first.
    QTimer::singleShot(0, next, [next] {
      if (next) next->activate();
    });
    return;
  }
}

void DialogSheet::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  const bool dark = m_card && m_card->theme().dark;
  p.fillRect(rect(), QColor(0, 0, 0, dark ? 120 : 80));
  if (m_card && m_card->isVisible())
    paintSoftShadow(&p, QRectF(m_card->geometry()), 14, 26, 8, QColor(0, 0, 0, dark ? 150 : 70));
}

// The empty bodies leave the event accepted, where QWidget's own handlers would ignore it and let
// it travel on to the parent.
void DialogSheet::mousePressEvent(QMouseEvent*) {}
void DialogSheet::mouseReleaseEvent(QMouseEvent*) {}
void DialogSheet::mouseDoubleClickEvent(QMouseEvent*) {}
void DialogSheet::wheelEvent(QWheelEvent* event)
{
  event->accept();
}

}  // namespace dravik::ui::dialogs

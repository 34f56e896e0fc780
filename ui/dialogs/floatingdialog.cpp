/*
 * Puts a card into a top-level window of its own, sized from the card plus a margin for the
 * shadow. open() builds, places and shows the window, and the card's finished signal hides and
 * later deletes it. Card resizes and compositor changes both end in fitToCard(), which keeps
 * window size and mask in step with m_margins. Live windows are listed in the shared registry in
 * the order they were opened.
 */
#include "ui/dialogs/floatingdialog.h"

#include "platform/icompositorwatch.h"
#include "platform/iwindowcontroller.h"
#include "ui/dialogs/dialogcard.h"
#include "ui/dialogs/dialogregistry.h"
#include "ui/kit/painthelpers.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace dravik::ui::dialogs {

FloatingDialog* FloatingDialog::open(DialogCard* card, platform::IWindowController* controller)
{
  if (!card) return nullptr;
  auto* dialog = new FloatingDialog(card);
  connect(card, &DialogCard::finished, dialog, [dialog] {
    dialog->hide();
    // The signal comes from the card, a child of this window, so deletion waits for the event
    // loop.
    dialog->deleteLater();
  });
  DialogRegistry::instance().floating.append(dialog);

  QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
  auto place = [dialog, area] {
    // Centred across, with 60 percent of the height above the screen's centre: on a 1920 x 1080
    // area centred at (959, 539), a 400 x 300 window goes to (759, 359).
    dialog->move(area.center() - QPoint(dialog->width() / 2, int(dialog->height() * 0.6)));
  };
  place();
  dialog->show();
  // Showing can still settle the card's height (wrapped text); keep the placement rule.
  place();
  dialog->raise();
  // windowHandle() is null until the native window exists, so this has to follow show().
  if (controller) controller->activateWindow(dialog->windowHandle());
  dialog->activateWindow();
  card->setFocus(Qt::OtherFocusReason);
  return dialog;
}

int FloatingDialog::liveCount()
{
  int count = 0;
  for (const auto& d : std::as_const(DialogRegistry::instance().floating))
    if (d) ++count;
  return count;
}

void FloatingDialog::closeAll()
{
  // Works on a copy because the destructor removes entries from the registry's list. The weak
  // pointers also turn null if a window goes away during the loop, and deleting null does nothing.
  const auto copy = DialogRegistry::instance().floating;
  for (const QPointer<FloatingDialog>& d : copy) delete d.data();
}

FloatingDialog* FloatingDialog::top()
{
  const auto& list = DialogRegistry::instance().floating;
  for (qsizetype i = list.size() - 1; i >= 0; --i)
    if (list.at(i)) return list.at(i);
  return nullptr;
}

FloatingDialog::FloatingDialog(DialogCard* card) : QWidget(nullptr), m_card(card)
{
  setObjectName(QStringLiteral("floatingDialog"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                 Qt::NoDropShadowWindowHint);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_DeleteOnClose);
  card->setParent(this);
  card->show();
  // Style-sheet fonts arrive with polishing; fit after them so the window does not change
  // size again as it is shown.
  card->ensurePolished();
  card->fitToContents();
  platform::ICompositorWatch* watch = compositorWatch();
  applyMargins(watch->isComposited());
  connect(watch, &platform::ICompositorWatch::compositedChanged, this,
          &FloatingDialog::applyMargins);
  // Installed after the first fit; until then applyMargins() has already sized the window through
  // fitToCard().
  card->installEventFilter(this);
}

void FloatingDialog::applyMargins(bool composited)
{
  if (!m_card) return;
  const QMargins margins = composited ? QMargins(28, 24, 28, 28) : QMargins();
  // The card's move inside the window is undone by moving the window the other way. When the
  // compositor stops, the card goes from (28, 24) to (0, 0), shift is (-28, -24), and the window
  // moves by (+28, +24).
  const QPoint shift(margins.left() - m_margins.left(), margins.top() - m_margins.top());
  m_margins = margins;
  m_card->move(margins.left(), margins.top());
  fitToCard();
  if (isVisible() && !shift.isNull()) move(pos() - shift);
  update();
}

void FloatingDialog::fitToCard()
{
  if (!m_card) return;
  // With shadow margins a 300 x 200 card gives a 356 x 252 window; without them the sizes are
  // equal.
  setFixedSize(m_card->size().grownBy(m_margins));
  // Translucent pixels show black without a compositor, the anti-aliased rounded corners' too:
  // the window keeps to the card's shape and is painted opaque inside it.
  if (m_margins.isNull())
    setMask(roundedRectRegion(rect(), DialogCard::CornerRadius));
  else if (!mask().isEmpty())
    clearMask();
}

FloatingDialog::~FloatingDialog()
{
  // The card answers as it dies with this window; keep that answer away from this object.
  if (m_card) disconnect(m_card, nullptr, this, nullptr);
  auto& list = DialogRegistry::instance().floating;
  list.removeAll(QPointer<FloatingDialog>(this));
  list.removeAll(QPointer<FloatingDialog>());
}

bool FloatingDialog::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == m_card && event->type() == QEvent::Resize) fitToCard();
  return false;
}

void FloatingDialog::paintEvent(QPaintEvent*)
{
  if (!m_card) return;
  QPainter p(this);
  // Null margins mean no compositor, so the fill is forced opaque and no shadow is drawn.
  if (m_margins.isNull()) {
    QColor fill = m_card->theme().card;
    fill.setAlpha(255);
    p.fillRect(rect(), fill);
    return;
  }
  const bool dark = m_card->theme().dark;
  paintSoftShadow(&p, QRectF(m_card->geometry()), DialogCard::CornerRadius, 26, 8,
                  dark ? QColor(0, 0, 0, 150) : QColor(15, 23, 42, 52));
}

}  // namespace dravik::ui::dialogs

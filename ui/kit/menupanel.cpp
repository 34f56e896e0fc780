/*
 * Draws a rounded menu card, either as a child inside its host or, without an owner, as a pop-up
 * window of its own. The items determine contentWidth and contentHeight, which size the widget,
 * and layoutRows, which painting and hit testing share. toggle, popup and openBelow choose a
 * position and end in showNow, which installs an application-wide event filter. That filter closes
 * the menu through dismiss, and hideEvent removes it again. The widget is 16 pixels larger than
 * the card on each side to leave room for the shadow.
 */
#include "ui/kit/menupanel.h"

#include "platform/icompositorwatch.h"
#include "ui/kit/icons.h"
#include "ui/kit/painthelpers.h"

#include <QApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace dravik::ui {

namespace {

const QColor kDanger(229, 72, 77);

qint64 nowMs()
{
  return QDateTime::currentMSecsSinceEpoch();
}

QFont rowFont(const QFont& base)
{
  QFont f = base;
  f.setPixelSize(13);
  f.setWeight(QFont::Medium);
  return f;
}

QFont shortcutFont(const QFont& base)
{
  QFont f = base;
  f.setPixelSize(11);
  return f;
}

QFont sectionFont(const QFont& base, bool spaced)
{
  QFont f = base;
  f.setPixelSize(11);
  f.setWeight(QFont::DemiBold);
  if (spaced) f.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
  return f;
}

}  // namespace

MenuPanel::MenuPanel(const Theme& theme, QWidget* owner)
    : QWidget(owner), m_theme(theme), m_host(owner)
{
  // Keeps mouse events that the menu ignores from travelling on to the host widget beneath it.
  setAttribute(Qt::WA_NoMousePropagation);
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
  if (!owner) {
    m_popupMode = true;
    // A pop-up is its own host; the event filter compares the two to tell the modes apart.
    m_host = this;
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The shape and the shadow are decided as the pop-up paints.
    connect(compositorWatch(), &platform::ICompositorWatch::compositedChanged, this,
            [this] { update(); });
  }
  hide();
}

void MenuPanel::setItems(const QList<Item>& items)
{
  m_items = items;
  // The old index could name a different row, or none, in the new list.
  m_hoveredRow = -1;
  // Rows replaced while the menu is open (a language change) must still fit.
  if (isVisible() && isWindow()) resize(QSize(contentWidth(), contentHeight()) + QSize(32, 32));
  updateGeometry();
  update();
}

void MenuPanel::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

bool MenuPanel::hasIcons() const
{
  for (const Item& item : m_items)
    if (!item.icon.isEmpty()) return true;
  return false;
}

// The constants mirror paintEvent: 31 is the 6-pixel inset on both sides of a row plus 9 before
// and 10 after its content. A 100-pixel label with the icon column needs 26 + 31 + 100 = 157 and
// gets the minimum of 216; a 50-pixel shortcut adds 62 and makes it 219.
int MenuPanel::contentWidth() const
{
  const QFontMetrics row(rowFont(font()));
  const QFontMetrics hint(shortcutFont(font()));
  const QFontMetrics section(sectionFont(font(), false));
  const int iconColumn = hasIcons() ? 26 : 0;
  int w = 216;
  QString lastSection;
  for (const Item& item : m_items) {
    int rowWidth = iconColumn + 31 + row.horizontalAdvance(item.text);
    if (!item.shortcut.isEmpty()) rowWidth += hint.horizontalAdvance(item.shortcut) + 12;
    if (item.checked) rowWidth += 24;
    w = std::max(w, rowWidth);
    if (!item.section.isEmpty() && item.section != lastSection) {
      w = std::max(w, section.horizontalAdvance(item.section) + 30);
      lastSection = item.section;
    }
  }
  // Wider rows are held to 440, and paintEvent elides their labels.
  return std::clamp(w, 216, 440);
}

// Must add the same steps as layoutRows, or the last rows would leave the card. The 12 is the
// padding of 6 above and 6 below. Two rows under one section take 12 + 22 + 32 + 32 = 98.
int MenuPanel::contentHeight() const
{
  double h = 12;
  QString lastSection;
  for (int i = 0; i < m_items.size(); ++i) {
    const Item& item = m_items.at(i);
    if (!item.section.isEmpty() && item.section != lastSection) {
      if (i > 0) h += 8;
      h += 22;
      lastSection = item.section;
    } else if (item.separatorBefore && i >= 1) {
      h += 9;
    }
    h += 32;
  }
  return int(std::ceil(h));
}

QRectF MenuPanel::panelRect() const
{
  return QRectF(rect()).adjusted(16, 16, -16, -16);
}

// Walks the items once and gives each a 32-pixel row, so rows and separators keep the same indexes
// as m_items. A new section header takes the place of a separator. An item with an empty section
// leaves lastSection alone, so a later item of the same section gets no second header.
MenuPanel::RowLayout MenuPanel::layoutRows() const
{
  RowLayout out;
  const QRectF panel = panelRect();
  double y = panel.top() + 6;
  QString lastSection;
  for (int i = 0; i < m_items.size(); ++i) {
    const Item& item = m_items.at(i);
    bool separator = false;
    if (!item.section.isEmpty() && item.section != lastSection) {
      if (i > 0) y += 8;
      out.headers.append({item.section, QRectF(panel.left() + 12, y, panel.width() - 24, 20)});
      y += 22;
      lastSection = item.section;
    } else if (item.separatorBefore && i >= 1) {
      y += 9;
      separator = true;
    }
    out.rows.append(QRectF(panel.left() + 6, y, panel.width() - 12, 32));
    out.separators.append(separator);
    y += 32;
  }
  return out;
}

// Returns -1 for headers, gaps and the shadow margin; callers must check before indexing m_items.
int MenuPanel::rowAt(const QPointF& point) const
{
  const RowLayout rows = layoutRows();
  for (int i = 0; i < rows.rows.size(); ++i)
    if (rows.rows.at(i).contains(point)) return i;
  return -1;
}

// A short grace period in which wheel events and application deactivation do not close the menu.
bool MenuPanel::isJustOpened() const
{
  return nowMs() - m_openedAtMs < 300;
}

void MenuPanel::toggle(QWidget* anchor, int align)
{
  // Pressing the anchor of an open menu closes it through the event filter, and the click that
  // follows arrives here. The guard swallows that one click, which would otherwise open the menu
  // again at once, and is then cleared.
  if (!isVisible() && m_reopenGuardUntilMs > 0 && nowMs() < m_reopenGuardUntilMs) {
    m_reopenGuardUntilMs = 0;
    return;
  }
  if (isVisible()) {
    dismiss();
    return;
  }
  openBelow(anchor, align);
}

void MenuPanel::popup(const QPoint& globalPos, bool above)
{
  if (m_items.isEmpty()) return;
  // Without an anchor, a press outside sets no reopen guard.
  m_anchor = nullptr;
  if (m_popupMode) {
    popupAt(globalPos, above);
  } else {
    const QPoint p = m_host->mapFromGlobal(globalPos);
    // The point stands in for an anchor of no size, with equal left and right and equal top and
    // bottom.
    placeInHost(p.x(), p.x(), p.y(), p.y(), 0, above);
  }
}

void MenuPanel::openBelow(QWidget* anchor, int align)
{
  if (!anchor || m_items.isEmpty()) return;
  m_anchor = anchor;
  if (m_popupMode) {
    popupAt(anchor->mapToGlobal(QPoint(0, anchor->height())), false);
    return;
  }
  const QPoint origin = anchor->mapTo(m_host, QPoint(0, 0));
  // Edges are inclusive: an anchor at x = 100 that is 80 wide passes 100 and 179.
  placeInHost(origin.x(), origin.x() + anchor->width() - 1, origin.y(),
              origin.y() + anchor->height() - 1, align, false);
}

// Works on the card's size but returns the window's corner, hence the final 16 off both axes. In
// an area 1080 high from 0, a card 98 high asked for at y = 1000 would start at 1004 and pass the
// limit of 1071, so it goes above at 896 and the window at 880.
QPoint MenuPanel::popupPosition(const QPoint& point, bool above, const QRect& area,
                                const QSize& content)
{
  const int w = content.width();
  const int h = content.height();
  const int L = area.left(), T = area.top(), R = area.right(), B = area.bottom();
  // The inner max keeps the upper bound from falling below the lower one when the card is wider
  // than the area, which std::clamp does not allow.
  const int x = std::clamp(point.x(), L + 8, std::max(L + 8, R - w - 8));
  int y = above ? point.y() - h - 6 : point.y() + 4;
  if (y + h > B - 8) y = point.y() - h - 6;
  if (y < T + 8) y = T + 8;
  return {x - 16, y - 16};
}

void MenuPanel::popupAt(const QPoint& point, bool above)
{
  QScreen* screen = QGuiApplication::screenAt(point);
  // A point can lie on no screen, for instance in a gap between monitors.
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
  const QSize content(contentWidth(), contentHeight());
  resize(content + QSize(32, 32));
  move(popupPosition(point, above, area, content));
  showNow();
}

// Tries the wanted side, then the other, and finally clamps, which may cover the anchor if neither
// side has room. In a host 600 high with an anchor from 520 to 550, a card 98 high would start at
// 556 and pass 592, so it moves up to 416 and the widget to 400.
QPoint MenuPanel::placeInArea(int left, int right, int top, int bottom, int align, bool above,
                              const QSize& hostSize, const QSize& content)
{
  const int w = content.width();
  const int h = content.height();
  int x = align == 1 ? right - w : left;
  x = std::clamp(x, 8, std::max(8, hostSize.width() - w - 8));
  int y = above ? top - h - 6 : bottom + 6;
  if (y < 8 || y + h > hostSize.height() - 8) y = above ? bottom + 6 : top - h - 6;
  y = std::clamp(y, 8, std::max(8, hostSize.height() - h - 8));
  return {x - 16, y - 16};
}

void MenuPanel::placeInHost(int left, int right, int top, int bottom, int align, bool above)
{
  const QSize content(contentWidth(), contentHeight());
  resize(content + QSize(32, 32));
  move(placeInArea(left, right, top, bottom, align, above, m_host->size(), content));
  showNow();
}

void MenuPanel::showNow()
{
  m_hoveredRow = -1;
  m_reopenGuardUntilMs = 0;
  m_openedAtMs = nowMs();
  // The flag pairs this call with the removal in hideEvent, also when showNow runs on a menu that
  // is already open.
  if (!m_appFilterInstalled) {
    qApp->installEventFilter(this);
    m_appFilterInstalled = true;
  }
  // Showing can deliver events that ask for a dismissal; while this flag is set, dismiss puts the
  // hiding off until show() and raise() are done.
  m_showing = true;
  show();
  raise();
  m_showing = false;
}

void MenuPanel::dismiss()
{
  if (!isVisible()) return;
  if (m_showing) {
    QTimer::singleShot(0, this, [this] { dismiss(); });
    return;
  }
  hide();
  m_hoveredRow = -1;
}

bool MenuPanel::eventFilter(QObject* watched, QEvent* event)
{
  // The filter sees events for every object in the application, so a hidden menu must leave them
  // all alone.
  if (!isVisible()) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* me = static_cast<QMouseEvent*>(event);
      const QPoint global = me->globalPosition().toPoint();
      // Uses the card and not the whole widget, so a press in the shadow margin counts as outside.
      const QRect panel = panelRect().toRect().translated(mapToGlobal(QPoint(0, 0)));
      if (!panel.contains(global)) {
        QWidget* hit = QApplication::widgetAt(global);
        if (m_anchor && hit && (hit == m_anchor || m_anchor->isAncestorOf(hit)))
          m_reopenGuardUntilMs = nowMs() + 600;
        dismiss();
      }
      break;
    }
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        dismiss();
        // Consumed here, so Escape closes the menu without also acting on the focused widget.
        return true;
      }
      break;
    case QEvent::Hide:
      if (watched == m_host && m_host != this) dismiss();
      break;
    case QEvent::WindowDeactivate:
      // Only an embedded menu follows its host's activation.
      if (!m_popupMode && watched == m_host) dismiss();
      break;
    case QEvent::Wheel: {
      auto* we = static_cast<QWheelEvent*>(event);
      const bool moved = !we->angleDelta().isNull() || !we->pixelDelta().isNull();
      // Events without movement only mark the start or end of a gesture, and momentum events
      // belong to a scroll whose fingers have already lifted; neither should close the menu.
      if (moved && we->phase() != Qt::ScrollMomentum && !isJustOpened()) dismiss();
      break;
    }
    case QEvent::ApplicationDeactivate:
      if (!isJustOpened()) dismiss();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void MenuPanel::mouseMoveEvent(QMouseEvent* event)
{
  int row = rowAt(event->position());
  // A disabled row counts as no row, which also clears the highlight on the row left behind.
  if (row >= 0 && m_items.at(row).disabled) row = -1;
  if (row != m_hoveredRow) {
    m_hoveredRow = row;
    update();
  }
}

void MenuPanel::mousePressEvent(QMouseEvent* event)
{
  event->accept();
}

void MenuPanel::wheelEvent(QWheelEvent* event)
{
  event->accept();
}

void MenuPanel::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) return;
  const int row = rowAt(event->position());
  // A click on a disabled row keeps the menu open, while one on a header or gap closes it with no
  // action.
  if (row >= 0 && m_items.at(row).disabled) {
    event->accept();
    return;
  }
  // Copy the action: it may replace the items or delete the menu.
  std::function<void()> action = row >= 0 ? m_items.at(row).action : nullptr;
  // Hiding comes first, so an action that opens a dialog or another menu does not find this one
  // still up. Nothing may touch a member after the action has run, since it can delete the menu.
  dismiss();
  if (action) action();
}

void MenuPanel::leaveEvent(QEvent*)
{
  m_hoveredRow = -1;
  update();
}

void MenuPanel::hideEvent(QHideEvent* event)
{
  // Done here and not in dismiss, so the filter also goes when something else hides the menu.
  if (m_appFilterInstalled) {
    qApp->removeEventFilter(this);
    m_appFilterInstalled = false;
  }
  m_hoveredRow = -1;
  QWidget::hideEvent(event);
}

void MenuPanel::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF panel = panelRect();
  // A pop-up's shadow margin is translucent; without a compositor it would show black, so the
  // window is cut to the card instead and the shadow left out.
  const bool composited = !m_popupMode || windowsAreComposited(this);
  // The mask is compared before it is changed, so ordinary repaints do not set the same shape
  // again.
  if (m_popupMode) {
    QPainterPath card;
    card.addRoundedRect(panel, 12, 12);
    const QRegion shape(card.toFillPolygon().toPolygon());
    if (composited && !mask().isEmpty())
      clearMask();
    else if (!composited && mask() != shape)
      setMask(shape);
  }
  if (composited)
    paintSoftShadow(&p, panel, 12, 12, 2,
                    m_theme.dark ? QColor(0, 0, 0, 70) : QColor(20, 30, 50, 26));
  p.setPen(QPen(m_theme.cardBorder, 1));
  p.setBrush(m_theme.card);
  // The half-pixel inset centres the one-pixel border on whole pixels and keeps it sharp.
  p.drawRoundedRect(panel.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);

  const RowLayout layout = layoutRows();
  p.setFont(sectionFont(font(), true));
  p.setPen(m_theme.studioTextDisabled);
  for (const Header& header : layout.headers)
    p.drawText(header.rect, Qt::AlignLeft | Qt::AlignVCenter, header.text);

  const bool icons = hasIcons();
  const QFont labelFont = rowFont(font());
  const QFont hintFont = shortcutFont(font());
  for (int i = 0; i < layout.rows.size(); ++i) {
    const QRectF r = layout.rows.at(i);
    const Item& item = m_items.at(i);
    const double cy = r.center().y();
    if (layout.separators.at(i)) {
      p.setPen(QPen(m_theme.hairline, 1));
      // A separator adds 9 pixels above its row, so 4.5 puts the line in the middle of that gap.
      p.drawLine(QPointF(r.left() + 4, r.top() - 4.5), QPointF(r.right() - 4, r.top() - 4.5));
    }
    const bool hovered = i == m_hoveredRow && !item.disabled;
    if (hovered) {
      p.setPen(Qt::NoPen);
      p.setBrush(m_theme.control);
      p.drawRoundedRect(r, 8, 8);
    }
    const QColor labelColor = item.disabled ? m_theme.studioTextDisabled
                              : item.danger ? kDanger
                                            : m_theme.studioText;
    // right moves left as the shortcut and then the check mark take their space; the label gets
    // what remains. The steps of 12 and 24 match those in contentWidth.
    double right = r.right() - 10;
    if (!item.shortcut.isEmpty()) {
      p.setFont(hintFont);
      p.setPen(m_theme.studioTextDisabled);
      const int a = QFontMetrics(hintFont).horizontalAdvance(item.shortcut);
      p.drawText(QRectF(right - a, r.top(), a, r.height()), Qt::AlignRight | Qt::AlignVCenter,
                 item.shortcut);
      right -= a + 12;
    }
    if (item.checked) {
      cachedIcon(IconRef(QStringLiteral("ed_check")), m_theme.accent, 14)
          .paint(&p, QRect(int(std::lround(right - 14)), int(std::lround(cy - 7)), 14, 14));
      right -= 24;
    }
    double left = r.left() + 9;
    if (icons) {
      if (!item.icon.isEmpty()) {
        const QColor iconColor = item.disabled ? m_theme.studioTextDisabled
                                 : item.danger ? kDanger
                                 : hovered     ? m_theme.studioText
                                               : m_theme.studioTextSecondary;
        cachedIcon(item.icon, iconColor, 16)
            .paint(&p, QRect(int(std::lround(left)), int(std::lround(cy - 8)), 16, 16));
      }
      // The column is reserved on every row once one item has an icon, which keeps the labels
      // aligned.
      left += 26;
    }
    const double width = std::max(0.0, right - left);
    p.setFont(labelFont);
    p.setPen(labelColor);
    // The panel is as wide as its widest row measured in whole pixels; eliding measures in
    // fractions and would cut that row by a hair.
    const QFontMetrics labelMetrics(labelFont);
    const QString label =
        labelMetrics.horizontalAdvance(item.text) <= int(std::ceil(width))
            ? item.text
            : labelMetrics.elidedText(item.text, Qt::ElideRight, std::max(0, int(width)));
    p.drawText(QRectF(left, r.top(), width, r.height()), Qt::AlignLeft | Qt::AlignVCenter, label);
  }
}

}  // namespace dravik::ui

/*
 * Draws a floating status card and turns clicks on it into signals or a hide. Three flags, m_done,
 * m_error and m_notice, choose the look; relayout() sizes the widget for that look, and the hit
 * boxes are computed from that size, so painting and mouse handling share the same rectangles.
 * Results pass through enterResult(), which stops the spinner and starts the hide countdown. The
 * pointer then steers that countdown: a real movement over the card stops it, and leaving the card
 * starts a shorter one. Text is measured with the same fonts and widths as it is painted, so a
 * number changed in a paint method usually has a partner in the measuring methods.
 */
#include "cloud/busycard.h"

#include "platform/icompositorwatch.h"
#include "ui/kit/painthelpers.h"

#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {

// Transparent border on each side of the card: relayout() adds it twice and cardRect() takes it
// off again, so a card 240 wide sits in a widget 248 wide.
constexpr int kMargin = 4;
constexpr int kCardWidth = 240;
constexpr int kNoticeWidth = 380;
constexpr int kMinHeight = 84;
// The error look's title: its box beside the icon, one line high, grown to three when needed.
constexpr int kErrorTitleWidth = kCardWidth - 102;
constexpr int kErrorTitleBox = 20;
constexpr int kErrorTitleLines = 3;
// Most lines of detail the error and notice looks show; more are cut with an ellipsis.
constexpr int kDetailLines = 8;
// The error look's detail box beside the icon, on the usual card and on the widened one.
constexpr int kErrorDetailMargins = 82;
// The first three delays start when a result appears, kCopiedHideMs after a successful copy, and
// the two leave delays each time the pointer leaves a result.
constexpr int kLinkHideMs = 9000;
constexpr int kNoticeHideMs = 4000;
constexpr int kErrorHideMs = 12000;
constexpr int kCopiedHideMs = 700;
constexpr int kLeaveHideMs = 3000;
constexpr int kLeaveErrorHideMs = 4000;

const QColor kAccent(0, 125, 255);
const QColor kSuccess(52, 199, 89);
const QColor kError(255, 69, 58);

// Measuring and painting both build their fonts here. A different size or weight in one of them
// would wrap the text differently from the box reserved for it.
QFont sizedFont(const QFont& base, int pixelSize, bool medium)
{
  QFont font(base);
  font.setPixelSize(pixelSize);
  if (medium) font.setWeight(QFont::Medium);
  return font;
}

QColor faded(QColor color, double alpha)
{
  color.setAlphaF(color.alphaF() * alpha);
  return color;
}

// The bounding height of text laid out in a box, capped at a number of line spacings.
int wrappedHeight(const QFont& base, const QString& text, int width, int flags, int maxLines)
{
  const QFontMetrics fm(sizedFont(base, 12, false));
  // The 1000 pixels are only room to lay the text out; the cap on lines is applied to the result
  // below.
  const QRect bounds = fm.boundingRect(QRect(0, 0, width, 1000), flags, text);
  return std::min(bounds.height(), fm.lineSpacing() * maxLines);
}

// The error look's detail in lines of its box: words wrap at spaces, and a word wider than the
// box (a saved file's path) breaks where it must rather than running off the card.
QStringList errorDetailLines(const QFont& base, const QString& text, int width)
{
  const QFont font = sizedFont(base, 12, false);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  QStringList lines;
  // Each paragraph gets a layout of its own, so line positions below count from the start of the
  // paragraph, not of the whole text.
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      // Setting the width is what breaks the line: its length, and where the next line starts, are
      // known only after this.
      line.setLineWidth(width);
      lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
  }
  return lines;
}

}  // namespace

// Sets up a frameless window that stays on top and is shown without taking activation, then sizes
// it once so that it has valid hit boxes before any text is set.
BusyCard::BusyCard(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::NoDropShadowWindowHint),
      m_theme(lightTheme())
{
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Compositing can be switched while the card is up, and the mask is needed only without it.
  connect(compositorWatch(), &platform::ICompositorWatch::compositedChanged, this, [this] {
    applyMask();
    update();
  });
  setFocusPolicy(Qt::NoFocus);
  // Without tracking, move events come only while a button is held, and neither the hover colours
  // nor the hold on the countdown would work.
  setMouseTracking(true);
  m_hideTimer.setSingleShot(true);
  connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
  // A tick every 16 ms turns the spinner 9 degrees: 40 ticks, about 640 ms, for a full turn.
  m_spinTimer.setInterval(16);
  connect(&m_spinTimer, &QTimer::timeout, this, [this] {
    m_spinAngle = (m_spinAngle + 9) % 360;
    update();
  });
  relayout();
}

// The error flag is tested first, and m_notice counts only once m_done is set. Sizing, painting
// and clicks all branch on this answer.
BusyCard::Look BusyCard::look() const
{
  if (m_error) return Look::Error;
  if (m_done) return m_notice ? Look::Notice : Look::Link;
  return Look::Busy;
}

int BusyCard::hideRemainingMs() const
{
  return m_hideTimer.isActive() ? m_hideTimer.remainingTime() : -1;
}

void BusyCard::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

// The title's width sets the width of the busy card, so new text needs a new layout and not just a
// repaint.
void BusyCard::setText(const QString& text)
{
  m_title = text;
  relayout();
}

// The value is kept as given: a negative one hides the bar, and one above 1 is clamped only when
// painted. The card's height does not depend on it, so a repaint is enough.
void BusyCard::setProgress(double progress)
{
  m_progress = progress;
  update();
}

void BusyCard::setCancelable(bool cancelable)
{
  if (m_cancelable == cancelable) return;
  m_cancelable = cancelable;
  relayout();
}

void BusyCard::setLinkActions(bool linkActions)
{
  if (m_linkActions == linkActions) return;
  m_linkActions = linkActions;
  relayout();
}

// Returns a card that showed a result to the busy look, keeping its title and progress. On a card
// already busy it changes nothing visible.
void BusyCard::showBusy()
{
  m_notice = false;
  if (m_done || m_error) {
    m_done = false;
    m_error = false;
    m_hideTimer.stop();
    m_detail.clear();
    // A hidden card gets its spinner started by showEvent() instead, so the timer does not run
    // unseen.
    if (isVisible()) m_spinTimer.start();
    relayout();
  }
}

// The common way into the three result looks. The flags are set before relayout(), which reads
// them through look(), and the copy state of an earlier result is cleared.
void BusyCard::enterResult(bool notice, bool error, const QString& title, const QString& detail)
{
  m_done = !error;
  m_error = error;
  m_notice = notice;
  m_title = title;
  m_detail = detail;
  m_copied = false;
  m_copyFailed = false;
  m_hoverCopy = false;
  if (!error) m_hoverSettings = false;
  m_spinTimer.stop();
  relayout();
  // Starting a running timer restarts it, so a result that replaces another gets its full time.
  m_hideTimer.start(error ? kErrorHideMs : notice ? kNoticeHideMs : kLinkHideMs);
}

void BusyCard::showSuccess(const QString& title, const QString& detail)
{
  enterResult(false, false, title, detail);
}

// Stops the countdown in both cases. After a failure no new one starts until the pointer leaves
// the card, so there is time to press the button again.
void BusyCard::showCopyResult(bool copied)
{
  m_copied = copied;
  m_copyFailed = !copied;
  m_hideTimer.stop();
  update();
  if (copied) QTimer::singleShot(kCopiedHideMs, this, &QWidget::hide);
}

void BusyCard::showNotice(const QString& title, const QString& detail)
{
  enterResult(true, false, title, detail);
}

void BusyCard::showError(const QString& title, const QString& detail)
{
  enterResult(false, true, title, detail);
}

// Uses the card's size at the time of the call. A later relayout() keeps the top-left corner, so a
// card that widens must be placed again to stay centred.
void BusyCard::centerOn(const QRect& area)
{
  const QPoint centre = area.center();
  move(centre.x() - width() / 2, centre.y() - height() / 2);
}

void BusyCard::placeTopRight(const QRect& area, int margin)
{
  // QRect::right() is the last column inside the rectangle, hence the + 1. With columns 0 to 1919,
  // a width of 248 and a margin of 10, x is 1662 and the card ends at column 1909, leaving 10
  // free.
  move(area.right() - width() + 1 - margin, area.top() + margin);
}

int BusyCard::noticeTextHeight() const
{
  // 294 is the width paintSuccess() has for the text: the 380 of the notice card less 66 before
  // the text and 20 after it.
  return wrappedHeight(font(), m_detail, 294, Qt::TextWrapAnywhere, kDetailLines);
}

// Tries the usual card first: 240 - 82 leaves 158 pixels. Only a detail that needs more than 8
// lines there gets the wide card's 298.
int BusyCard::errorDetailWidth() const
{
  const int narrow = kCardWidth - kErrorDetailMargins;
  if (errorDetailLines(font(), m_detail, narrow).size() <= kDetailLines) return narrow;
  return kNoticeWidth - kErrorDetailMargins;
}

int BusyCard::errorTitleWidth() const
{
  // Gives the title the room left on whichever card the detail chose: 158 + 82 - 102 = 138 on the
  // usual one, 278 on the wide one. paintError() leaves the same 102 around it.
  return errorDetailWidth() + kErrorDetailMargins - (kCardWidth - kErrorTitleWidth);
}

int BusyCard::errorTextHeight() const
{
  const int lines = static_cast<int>(errorDetailLines(font(), m_detail, errorDetailWidth()).size());
  return QFontMetrics(sizedFont(font(), 12, false)).lineSpacing() *
         std::clamp(lines, 1, kDetailLines);
}

namespace {

// The height of the most lines an error title may take, as laid out (not lines × spacing, which
// rounding makes a pixel or two short).
int errorTitleLimit(const QFontMetrics& fm)
{
  const QString lines = QStringLiteral("Ag\n").repeated(kErrorTitleLines).chopped(1);
  return fm.boundingRect(QRect(0, 0, kErrorTitleWidth, 1000), 0, lines).height();
}

}  // namespace

int BusyCard::errorTitleHeight() const
{
  // Translated titles run longer than the card is wide ("Hochladen fehlgeschlagen"): they wrap
  // and push the text down rather than being cut off.
  const QFontMetrics fm(sizedFont(font(), 14, true));
  const QRect bounds =
      fm.boundingRect(QRect(0, 0, errorTitleWidth(), 1000), Qt::TextWordWrap, m_title);
  // std::clamp needs its lower bound not to exceed the upper one; the inner max ensures that even
  // for a font whose three lines are lower than 20 pixels.
  return std::clamp(bounds.height(), kErrorTitleBox,
                    std::max(kErrorTitleBox, errorTitleLimit(fm)));
}

// Recomputes size, mask and cursor for the current look. It must run after any change to the
// flags, the title, the detail or the buttons that affects the size.
void BusyCard::relayout()
{
  int w = kCardWidth;
  int h = kMinHeight;
  switch (look()) {
    case Look::Busy:
      h = m_cancelable ? 110 : 84;
      // A longer translation of the title widens the card rather than running off it.
      w = std::max(kCardWidth, busyTitleNeed());
      break;
    case Look::Link:
      // The width is the sum of both buttons, 8 between them and 20 on either side, or the usual
      // 240 if that is more.
      h = 112;
      // Translations of the two buttons may need more than the usual card: it widens.
      w = std::max(kCardWidth, 40 + linkButtonNeeds().first + 8 + linkButtonNeeds().second);
      if (!m_linkActions) w = kCardWidth;
      break;
    case Look::Notice:
      w = kNoticeWidth;
      // The text starts 40 below the card's top and keeps 18 beneath it, together 58. Text of up
      // to 26 pixels therefore leaves the card at its minimum of 84.
      h = std::max(kMinHeight, noticeTextHeight() + 58);
      break;
    case Look::Error:
      // A detail longer than the card holds (a saved file's path after the text) widens it
      // rather than being cut.
      w = errorDetailWidth() + kErrorDetailMargins;
      // Only the part of the title beyond its 20-pixel box adds height: a detail of 30 with a
      // title of 40 gives 30 + 58 + 20 = 108.
      h = std::max(kMinHeight, errorTextHeight() + 58 + errorTitleHeight() - kErrorTitleBox);
      break;
  }
  // The size must be set before applyMask(), which takes its shape from cardRect() and so from the
  // widget's size.
  setFixedSize(w + 2 * kMargin, h + 2 * kMargin);
  applyMask();
  const bool arrow = look() == Look::Busy && !m_cancelable;
  setCursor(arrow ? Qt::ArrowCursor : Qt::PointingHandCursor);
  update();
}

QRect BusyCard::cardRect() const
{
  return QRect(kMargin, kMargin, width() - 2 * kMargin, height() - 2 * kMargin);
}

QRect BusyCard::closeBox() const
{
  const QRect c = cardRect();
  // A square of 22 that ends 8 pixels short of the card's right edge.
  return QRect(c.right() + 1 - 30, c.top() + 8, 22, 22);
}

int BusyCard::busyTitleNeed() const
{
  // 28 covers the 18-pixel spinner and the gap after it; 40 leaves 20 free on each side of the
  // centred pair.
  return 28 + QFontMetrics(sizedFont(font(), 14, true)).horizontalAdvance(m_title) + 40;
}

// Measures the title without the cap on its height, so that one too long for the box is noticed.
// Only the busy and error looks are measured.
bool BusyCard::titleFits() const
{
  if (look() == Look::Error) {
    const QFontMetrics fm(sizedFont(font(), 14, true));
    const QRect bounds =
        fm.boundingRect(QRect(0, 0, errorTitleWidth(), 1000), Qt::TextWordWrap, m_title);
    return bounds.width() <= errorTitleWidth() && bounds.height() <= errorTitleLimit(fm);
  }
  return look() != Look::Busy || busyTitleNeed() <= cardRect().width();
}

bool BusyCard::detailFits() const
{
  if (look() == Look::Error)
    return errorDetailLines(font(), m_detail, cardRect().width() - kErrorDetailMargins).size() <=
           kDetailLines;
  if (look() != Look::Notice) return true;
  const int width = cardRect().width() - 86;
  const QRect bounds = QFontMetrics(sizedFont(font(), 12, false))
                           .boundingRect(QRect(0, 0, width, 10000), Qt::TextWrapAnywhere, m_detail);
  // The capped height is compared with the uncapped one; the 2 pixels match the extra room
  // paintSuccess() gives the text box.
  return bounds.width() <= width && bounds.height() <= noticeTextHeight() + 2;
}

QPair<int, int> BusyCard::linkButtonNeeds() const
{
  const QFontMetrics fm(sizedFont(font(), 13, true));
  // The widest of the three labels counts, so the button keeps its width when its text changes
  // after a copy. The 24 below is 12 of padding on each side.
  const int copy =
      std::max({fm.horizontalAdvance(tr("复制链接")), fm.horizontalAdvance(tr("已复制")),
                fm.horizontalAdvance(tr("复制失败"))});
  return {copy + 24, fm.horizontalAdvance(tr("设置密码")) + 24};
}

QRect BusyCard::copyBox() const
{
  const QRect c = cardRect();
  const int full = c.width() - 40;
  int cw = full;
  if (m_linkActions) {
    // The copy button keeps its usual larger share while both labels fit beside each other.
    const auto [copyNeed, settingsNeed] = linkButtonNeeds();
    // On a 240 card, 200 is shared: the copy button wants 112 - 4 = 108, and a second button
    // needing 76 would allow up to 116, so it gets 108 and leaves 84. The outer max lets the copy
    // label win when there is not room for both.
    cw = std::max(copyNeed, std::min(static_cast<int>(full * 0.56) - 4, full - 8 - settingsNeed));
  }
  return QRect(c.left() + 20, c.bottom() + 1 - 50, cw, 30);
}

bool BusyCard::linkButtonsFit() const
{
  const auto [copyNeed, settingsNeed] = linkButtonNeeds();
  const QRect copy = copyBox();
  const QRect card = cardRect();
  // Up to 8 of the 24 pixels of padding may be lost before a label counts as cut.
  if (copy.width() < copyNeed - 8 || copy.right() > card.right()) return false;
  if (!m_linkActions) return true;
  const QRect settings = settingsBox();
  return settings.width() >= settingsNeed - 8 && settings.right() <= card.right();
}

QRect BusyCard::settingsBox() const
{
  const QRect c = cardRect();
  const QRect copy = copyBox();
  // Takes what the copy button leaves after a gap of 8, so its right edge stays 20 inside the
  // card.
  const int left = copy.right() + 1 + 8;
  return QRect(left, copy.top(), c.left() + 20 + (c.width() - 40) - left, 30);
}

QRect BusyCard::cancelBox() const
{
  const QRect c = cardRect();
  // This strip of 26 is what raises a cancelable busy card from 84 to 110 in relayout().
  return QRect(c.left(), c.bottom() + 1 - 30, c.width(), 26);
}

void BusyCard::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRect card = cardRect();
  paintPanelFrame(&p, card, m_theme);
  switch (look()) {
    case Look::Error:
      paintError(p, card);
      break;
    case Look::Link:
    case Look::Notice:
      paintSuccess(p, card);
      break;
    case Look::Busy:
      paintBusy(p, card);
      break;
  }
}

void BusyCard::paintClose(QPainter& p)
{
  const QRectF box = closeBox();
  p.setPen(QPen(faded(m_theme.toolText, 0.45), 1.6, Qt::SolidLine, Qt::RoundCap));
  // The cross is only 8 pixels wide inside a box of 22, so the area that takes the click is larger
  // than the mark.
  const QRectF inner = box.adjusted(7, 7, -7, -7);
  p.drawLine(inner.topLeft(), inner.bottomRight());
  p.drawLine(inner.topRight(), inner.bottomLeft());
}

void BusyCard::paintError(QPainter& p, const QRect& card)
{
  const int l = card.left();
  const int t = card.top();
  const int r = card.right() + 1;
  const QRectF circle(l + 20, t + 16, 34, 34);
  p.setPen(Qt::NoPen);
  p.setBrush(kError);
  p.drawEllipse(circle);
  p.setPen(QPen(Qt::white, 2.8, Qt::SolidLine, Qt::RoundCap));
  const double cx = circle.center().x();
  p.drawLine(QPointF(cx, circle.top() + 9), QPointF(cx, circle.top() + 20));
  // With a round cap, a single point comes out as the dot of the exclamation mark.
  p.drawPoint(QPointF(cx, circle.top() + 25.5));

  p.setFont(sizedFont(font(), 14, true));
  p.setPen(m_theme.toolText);
  const int titleHeight = errorTitleHeight();
  p.drawText(QRect(l + 66, t + 16, r - 36 - (l + 66), titleHeight),
             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_title);
  p.setFont(sizedFont(font(), 12, false));
  p.setPen(faded(m_theme.toolText, 0.70));
  // Moves the detail down by the same amount relayout() added to the card for a tall title.
  const int below = titleHeight - kErrorTitleBox;
  const QFontMetrics fm(p.font());
  const int width = card.width() - kErrorDetailMargins;
  QStringList lines = errorDetailLines(font(), m_detail, width);
  if (lines.size() > kDetailLines) {
    lines = lines.mid(0, kDetailLines);
    // The appended ellipsis shows that lines are missing even when this last line is short; if it
    // no longer fits, eliding shortens it to the width.
    lines.last() = fm.elidedText(lines.last() + QStringLiteral(" …"), Qt::ElideRight, width);
  }
  // Lines are drawn one by one to keep the breaks errorDetailLines() chose, which the card's
  // height was computed from.
  for (int i = 0; i < lines.size(); ++i)
    p.drawText(QRect(l + 66, t + 40 + below + i * fm.lineSpacing(), width, fm.lineSpacing()),
               Qt::AlignLeft | Qt::AlignTop, lines[i]);
  paintClose(p);
}

void BusyCard::paintSuccess(QPainter& p, const QRect& card)
{
  const int l = card.left();
  const int t = card.top();
  const int r = card.right() + 1;
  const QRectF circle(l + 20, t + 18, 34, 34);
  p.setPen(Qt::NoPen);
  p.setBrush(kSuccess);
  p.drawEllipse(circle);
  p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPainterPath check;
  check.moveTo(circle.left() + 9.5, circle.top() + 17.5);
  check.lineTo(circle.left() + 15, circle.top() + 23);
  check.lineTo(circle.left() + 25, circle.top() + 11.5);
  p.drawPath(check);

  const int x = static_cast<int>(circle.right()) + 12;
  p.setFont(sizedFont(font(), 14, true));
  p.setPen(m_theme.toolText);
  p.drawText(QRect(x, t + 16, r - 36 - x, 20), Qt::AlignLeft | Qt::AlignVCenter, m_title);
  const QFont detailFont = sizedFont(font(), 12, false);
  p.setFont(detailFont);
  p.setPen(faded(m_theme.toolText, 0.60));
  // A notice ends here without buttons or a cross: a left click anywhere on it hides it.
  if (m_notice) {
    p.drawText(QRect(x, t + 40, r - 20 - x, noticeTextHeight() + 2),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, m_detail);
    return;
  }
  // Cutting in the middle keeps both the start and the end of a long link readable.
  const QString elided = QFontMetrics(detailFont).elidedText(m_detail, Qt::ElideMiddle, r - 20 - x);
  p.drawText(QRect(x, t + 36, r - 20 - x, 18), Qt::AlignLeft | Qt::AlignVCenter, elided);

  // The result of a copy outranks the normal colour, and hovering no longer lightens the button
  // once it is green.
  QColor fill = m_copied ? kSuccess : m_copyFailed ? kError : kAccent;
  if (m_hoverCopy && !m_copied) fill = fill.lighter(112);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(copyBox(), 8, 8);
  p.setFont(sizedFont(font(), 13, true));
  p.setPen(Qt::white);
  p.drawText(copyBox(), Qt::AlignCenter,
             m_copied ? tr("已复制") : m_copyFailed ? tr("复制失败") : tr("复制链接"));

  if (m_linkActions) {
    // The half pixel puts the one-pixel outline on pixel centres, where it stays sharp under
    // antialiasing.
    const QRectF box = QRectF(settingsBox()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(m_hoverSettings ? kAccent : m_theme.toolDivider, 1));
    p.setBrush(m_hoverSettings ? QColor(0, 125, 255, 24) : QColor(Qt::transparent));
    p.drawRoundedRect(box, 8, 8);
    p.setPen(m_theme.toolText);
    p.drawText(settingsBox(), Qt::AlignCenter, tr("设置密码"));
  }
  paintClose(p);
}

void BusyCard::paintBusy(QPainter& p, const QRect& card)
{
  const int l = card.left();
  const int t = card.top();
  const int w = card.width();
  const QFont titleFont = sizedFont(font(), 14, true);
  const int advance = QFontMetrics(titleFont).horizontalAdvance(m_title);
  // Centres spinner and title as one group: on a 240 card, a title 100 wide starts the group at
  // (240 - 128) / 2 = 56.
  const int x0 = l + (w - (28 + advance)) / 2;
  const QRectF spinner = QRectF(x0, t + 17, 18, 18).adjusted(1.5, 1.5, -1.5, -1.5);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(m_theme.toolDivider, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawEllipse(spinner);
  p.setPen(QPen(kAccent, 2.4, Qt::SolidLine, Qt::RoundCap));
  // Qt counts arcs in sixteenths of a degree, anticlockwise: the negative start makes the spinner
  // turn clockwise, and 1600 is an arc of 100 degrees.
  p.drawArc(spinner, -16 * m_spinAngle, 1600);

  p.setFont(titleFont);
  p.setPen(m_theme.toolText);
  p.drawText(QRect(x0 + 28, t + 14, advance + 4, 24), Qt::AlignLeft | Qt::AlignVCenter, m_title);

  if (m_progress >= 0) {
    const QRectF track(l + 24, t + 52, w - 48, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(m_theme.toolDivider);
    p.drawRoundedRect(track, 3, 3);
    QRectF fill = track;
    fill.setWidth(track.width() * std::clamp(m_progress, 0.0, 1.0));
    p.setBrush(kAccent);
    p.drawRoundedRect(fill, 3, 3);
  }
  if (m_cancelable) {
    p.setFont(sizedFont(font(), 12, false));
    p.setPen(faded(m_theme.toolText, 0.60));
    p.drawText(cancelBox(), Qt::AlignCenter, tr("取消"));
  }
}

// Acts on the press, not the release. Copy and cancel only emit and leave the card as it is until
// the owner answers with a new state.
void BusyCard::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  const QPoint pos = event->position().toPoint();
  switch (look()) {
    case Look::Error:
    case Look::Notice:
      hide();
      return;
    case Look::Link:
      if (closeBox().contains(pos)) {
        hide();
      } else if (m_linkActions && settingsBox().contains(pos)) {
        emit settingsRequested();
        hide();
      } else if (copyBox().contains(pos)) {
        emit copyRequested();
      }
      return;
    case Look::Busy:
      if (m_cancelable && cancelBox().contains(pos)) {
        emit cancelRequested();
        return;
      }
      QWidget::mousePressEvent(event);
      return;
  }
}

bool BusyCard::pointerMovedSinceShown(const QPoint& globalPos)
{
  // Up to 2 pixels in total count as rest: a move of 1 and 1 does not pass, 2 and 1 does. Once
  // passed, the answer stays true until the card is shown again.
  if (m_pointerRests && (globalPos - m_pointerWhenShown).manhattanLength() > 2)
    m_pointerRests = false;
  return !m_pointerRests;
}

void BusyCard::holdCountdown()
{
  // The time left is dropped, not paused; leaveEvent() starts a new countdown.
  if ((m_done || m_error) && m_hideTimer.isActive()) m_hideTimer.stop();
}

void BusyCard::mouseMoveEvent(QMouseEvent* event)
{
  // Covers the card that came up under a resting pointer: entering did not hold it, the first real
  // movement does.
  if (m_pointerRests && pointerMovedSinceShown(event->globalPosition().toPoint()))
    holdCountdown();
  if (m_done) {
    const QPoint pos = event->position().toPoint();
    const bool copy = copyBox().contains(pos);
    const bool settings = m_linkActions && settingsBox().contains(pos);
    if (copy != m_hoverCopy || settings != m_hoverSettings) {
      m_hoverCopy = copy;
      m_hoverSettings = settings;
      update();
    }
  }
  QWidget::mouseMoveEvent(event);
}

void BusyCard::enterEvent(QEnterEvent* event)
{
  // Reading the card holds it; the card appearing under the pointer does not.
  if (pointerMovedSinceShown(event->globalPosition().toPoint())) holdCountdown();
  QWidget::enterEvent(event);
}

void BusyCard::leaveEvent(QEvent* event)
{
  m_hoverCopy = false;
  m_hoverSettings = false;
  // Starts a countdown even if none was running, as after a hold or a failed copy. A busy card has
  // neither flag set and stays up.
  if (m_error)
    m_hideTimer.start(kLeaveErrorHideMs);
  else if (m_done)
    m_hideTimer.start(kLeaveHideMs);
  update();
  QWidget::leaveEvent(event);
}

void BusyCard::applyMask()
{
  // Without a compositing manager the transparent margin would show black around the card.
  if (windowsAreComposited(this)) {
    clearMask();
    return;
  }
  QPainterPath shape;
  shape.addRoundedRect(QRectF(cardRect()), 12, 12);
  setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void BusyCard::showEvent(QShowEvent* event)
{
  // Taken at every show, so each appearance judges anew whether the pointer has moved.
  m_pointerWhenShown = QCursor::pos();
  m_pointerRests = true;
  applyMask();
  if (look() == Look::Busy) m_spinTimer.start();
  QWidget::showEvent(event);
}

void BusyCard::hideEvent(QHideEvent* event)
{
  m_spinTimer.stop();
  QWidget::hideEvent(event);
}

}  // namespace dravik::ui

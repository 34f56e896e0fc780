/*
 * Shows the state of a step recording on a floating bar and reports clicks as signals. The setters
 * store what the owner tells them; where the text changes, relayoutIfResized refits the bar only
 * if the needed width differs. Two views share the window, chosen by m_confirming: the normal bar
 * and the discard question. contentSize, rebuildButtons and paintEvent all branch on that flag, so
 * it is set before relayout is called.
 */
#include "record/steprecordbar.h"

#include "ui/kit/iconref.h"
#include "ui/kit/icons.h"
#include "ui/kit/painthelpers.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace dravik::ui {
namespace {

// Wider than the bar needs for itself, because paintEvent draws a soft shadow around the content.
constexpr int kMargin = 18;
// The dot left of the texts, the gap after them and the three buttons right of them.
constexpr int kButtonsWidth = 217;
// At this minimum the bar is 217 + 115 = 332 px wide: the text runs from x 56 to 170 and the pause
// button starts at 177.
constexpr int kMinTextWidth = 115;
constexpr int kMaxTextWidth = 320;


QColor white(int alpha) { return QColor(255, 255, 255, alpha); }

QFont pixelFont(const QFont& base, int px, int weight = QFont::Normal) {
  QFont f = base;
  f.setPixelSize(px);
  f.setWeight(QFont::Weight(weight));
  return f;
}

}  // namespace

StepRecordBar::StepRecordBar(QWidget* parent) : FloatingBar(parent) {
  // Single shot, so one start gives one flash. A step taken during the flash restarts the 260 ms
  // and prolongs it.
  m_highlightTimer.setSingleShot(true);
  m_highlightTimer.setInterval(260);
  connect(&m_highlightTimer, &QTimer::timeout, this, [this] {
    m_highlighted = false;
    update();
  });
  relayout();
}

void StepRecordBar::setStepCount(int count) {
  if (count == m_stepCount)
    return;
  // Compared before the count is overwritten. Only a rising count flashes; a reset or a removed
  // step just changes the number.
  const bool grew = count > m_stepCount;
  m_stepCount = count;
  relayoutIfResized();
  if (grew) {
    m_highlighted = true;
    m_highlightTimer.start();
  }
  update();
}

// The paused and running texts differ in length, so the width is checked as well.
void StepRecordBar::setPaused(bool paused) {
  m_paused = paused;
  relayoutIfResized();
  update();
}

// Lives in the tooltip only; a count below one clears it.
void StepRecordBar::setIgnoredClicks(int count) {
  m_ignoredClicks = count;
  setToolTip(count < 1
                 ? QString()
                 : tr("已忽略 %n 次点击（拖拽 / 所选应用之外 / 暂停期间）", nullptr, int(count)));
}

void StepRecordBar::setScopeText(const QString& text) {
  m_scopeText = text;
  relayoutIfResized();
  update();
}

// Expects the widget to be the content plus 18 px on both sides, so content of 332 goes with a
// width of 368. The question has a fixed size, so changes made while it is open wait for the
// relayout that closes it.
void StepRecordBar::relayoutIfResized() {
  if (!m_confirming && contentSize().width() != width() - 2 * kMargin)
    relayout();
}

void StepRecordBar::askDiscard() {
  if (m_confirming)
    return;
  m_confirming = true;
  relayout();
}

QRect StepRecordBar::contentRect() const {
  return QRect(mapToGlobal(QPoint(kMargin, kMargin)), contentSize());
}

QString StepRecordBar::countText() const { return countTextFor(m_stepCount); }

QString StepRecordBar::countTextFor(int count) const {
  return m_paused ? tr("已暂停 · %n 步", nullptr, count) : tr("已记录 %n 步", nullptr, count);
}

// The fonts must be the ones paintEvent uses for the two lines, or the text will not fit its
// column. A widest text of 90 px still gets 115, and one of 400 px gets 320 and is elided when
// painted.
int StepRecordBar::textColumnWidth() const {
  const QFontMetrics countMetrics(pixelFont(font(), 15, QFont::Bold));
  const int widest = std::max({countMetrics.horizontalAdvance(countText()),
                               countMetrics.horizontalAdvance(countTextFor(888)),
                               QFontMetrics(pixelFont(font(), 11)).horizontalAdvance(m_scopeText)});
  return std::clamp(widest, kMinTextWidth, kMaxTextWidth);
}

QSize StepRecordBar::contentSize() const {
  return m_confirming ? QSize(380, 116) : QSize(kButtonsWidth + textColumnWidth(), 52);
}

void StepRecordBar::relayout() { relayoutTo(contentSize(), kMargin, 16); }

void StepRecordBar::rebuildButtons(QVector<Button>& buttons) {
  const QRect r(QPoint(kMargin, kMargin), contentSize());
  if (m_confirming) {
    // For the 380 x 116 question at margin 18, right() is 397 and bottom() 133: confirm covers x
    // 289 to 380, cancel 201 to 276, with 12 px between them.
    buttons.append({ConfirmButton, QRect(r.right() - 108, r.bottom() - 54, 92, 38)});
    buttons.append({CancelButton, QRect(r.right() - 196, r.bottom() - 54, 76, 38)});
    return;
  }
  const int y = r.center().y() - 18;
  buttons.append({PauseButton, QRect(r.right() - 172, y, 36, 36)});
  buttons.append({FinishButton, QRect(r.right() - 130, y, 76, 36)});
  buttons.append({DiscardButton, QRect(r.right() - 48, y, 36, 36)});
}

void StepRecordBar::activate(int id) {
  switch (id) {
    // m_paused is not flipped here; the bar changes when the owner answers with setPaused.
    case PauseButton: emit pauseToggled(); break;
    case FinishButton: emit finishRequested(); break;
    case DiscardButton: askDiscard(); break;
    case ConfirmButton:
      // The question is closed before the signal, so a slot finds the normal bar.
      m_confirming = false;
      relayout();
      emit discardConfirmed();
      break;
    case CancelButton:
      m_confirming = false;
      relayout();
      break;
    default: break;
  }
}

void StepRecordBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF r(kMargin, kMargin, contentSize().width(), contentSize().height());
  paintSoftShadow(&p, r, 16, 12, 3, QColor(0, 0, 0, 66));

  if (m_confirming) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(r, 16, 16);
    p.setPen(Qt::white);
    p.setFont(pixelFont(font(), 15, QFont::Medium));
    // The number is read at paint time, so it follows setStepCount while the question is open.
    p.drawText(QRectF(r.left() + 12, r.top() + 14, r.width() - 24, 50),
               Qt::AlignCenter | Qt::TextWordWrap,
               tr("丢弃已记录的 %n 个步骤？无法恢复。", nullptr, int(m_stepCount)));
    p.setPen(QColor(0xB3, 0xB3, 0xB3));
    p.setFont(pixelFont(font(), 14));
    p.drawText(buttonRect(CancelButton), Qt::AlignCenter, tr("取消"));
    const QColor red(0xFF, 0x3B, 0x30);
    p.setPen(Qt::NoPen);
    p.setBrush(isHovered(ConfirmButton) ? red.lighter(112) : red);
    p.drawRoundedRect(buttonRect(ConfirmButton), 10, 10);
    p.setPen(Qt::white);
    p.setFont(pixelFont(font(), 14, QFont::Medium));
    p.drawText(buttonRect(ConfirmButton), Qt::AlignCenter, tr("丢弃"));
    return;
  }

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1C, 0x1C, 0x1E, 240));
  p.drawRoundedRect(r, 16, 16);
  p.setPen(QPen(white(26), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);

  p.setPen(Qt::NoPen);
  p.setBrush(m_paused ? white(90) : QColor(0xFF, 0x45, 0x3A));
  p.drawEllipse(QPointF(r.left() + 22, r.center().y()), 5.5, 5.5);

  p.setFont(pixelFont(font(), 15, QFont::Bold));
  // The flash outranks the paused grey.
  p.setPen(m_highlighted ? QColor(0x64, 0xB5, 0xFF) : m_paused ? white(140) : QColor(Qt::white));
  const int column = textColumnWidth();
  const QString count = p.fontMetrics().elidedText(countText(), Qt::ElideRight, column);
  // Without a scope text the count is centred over the full height; with one, the two lines take
  // 20 and 16 px from y offset 7, ending at 43 of 52.
  if (m_scopeText.isEmpty()) {
    p.drawText(QRectF(r.left() + 38, r.top(), column, r.height()),
               Qt::AlignLeft | Qt::AlignVCenter, count);
  } else {
    p.drawText(QRectF(r.left() + 38, r.top() + 7, column, 20), Qt::AlignLeft | Qt::AlignVCenter,
               count);
    p.setFont(pixelFont(font(), 11));
    p.setPen(white(130));
    const QString scope = p.fontMetrics().elidedText(m_scopeText, Qt::ElideRight, column);
    p.drawText(QRectF(r.left() + 38, r.top() + 27, column, 16), Qt::AlignLeft | Qt::AlignVCenter,
               scope);
  }

  for (const auto& b : {std::make_pair(int(PauseButton), m_paused ? QStringLiteral("play")
                                                                  : QStringLiteral("pause")),
                        std::make_pair(int(DiscardButton), QStringLiteral("trash"))}) {
    const QRect rect = buttonRect(b.first);
    if (isHovered(b.first)) {
      p.setPen(Qt::NoPen);
      p.setBrush(white(30));
      p.drawEllipse(rect);
    }
    // A 36 px button at x 177 has its centre at 194, so the 18 px icon covers 186 to 203 with 9 px
    // on both sides.
    cachedIcon(IconRef(b.second), Qt::white, 18)
        .paint(&p, QRect(rect.center().x() - 8, rect.center().y() - 8, 18, 18));
  }
  const QRect finish = buttonRect(FinishButton);
  const QColor blue(0x00, 0x7D, 0xFF);
  p.setPen(Qt::NoPen);
  p.setBrush(isHovered(FinishButton) ? blue.lighter(110) : blue);
  p.drawRoundedRect(finish, 12, 12);
  p.setPen(Qt::white);
  p.setFont(pixelFont(font(), 14, QFont::Medium));
  p.drawText(finish, Qt::AlignCenter, tr("完成"));
}

}  // namespace dravik::ui

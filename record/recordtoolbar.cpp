/*
 * Draws a recording bar in one of four views and turns clicks on it into signals. The view follows
 * from m_state, m_collapsed and m_confirmKey: an open question wins, then the collapsed pill, then
 * the active bar (states 1 to 3), else the idle panel. contentSize, rebuildButtons and paintEvent
 * test these fields in that same order, so a change to the order has to be made in all three.
 * Setters that change the view store the field first and then call relayout, which reads it; the
 * others only repaint. Clicks enter through activate.
 */
#include "record/recordtoolbar.h"

#include "ui/kit/iconref.h"
#include "ui/kit/icons.h"
#include "ui/kit/painthelpers.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace dravik::ui {
namespace {

constexpr int kMargin = 4;
const QColor kBarFill(0x1C, 0x1C, 0x1E, 240);
const QColor kRecordRed(0xFF, 0x45, 0x3A);
const QColor kBlue(0x00, 0x7D, 0xFF);


QColor white(int alpha) { return QColor(255, 255, 255, alpha); }

QFont pixelFont(const QFont& base, int px, int weight = QFont::Normal) {
  QFont f = base;
  f.setPixelSize(px);
  f.setWeight(QFont::Weight(weight));
  return f;
}

// QRect::center() rounds down when the width is even, so one pixel is added to keep the icon
// centred. In a button at x 140, 40 wide, the centre is 159 and an 18 px icon starts at 159 - 9 +
// 1 = 151, leaving 11 px on both sides.
void paintIcon(QPainter& p, const QString& key, const QColor& color, int size, const QRect& in) {
  const QRect square(in.center().x() - size / 2 + (in.width() % 2 == 0 ? 1 : 0),
                     in.center().y() - size / 2 + (in.height() % 2 == 0 ? 1 : 0), size, size);
  cachedIcon(IconRef(key), color, size).paint(&p, square);
}

}  // namespace

RecordToolbar::RecordToolbar(QWidget* parent) : FloatingBar(parent), m_theme(lightTheme()) {
  setObjectName(QStringLiteral("recordToolbar"));
  relayout();
}

// Only the idle panel reads the theme; the other three views use fixed dark colours.
void RecordToolbar::setTheme(const Theme& theme) {
  m_theme = theme;
  update();
}

// Moving between states 1, 2 and 3 keeps the pill and an open question. Any other state drops
// both, without emitting collapsedChanged or stopQuestionDismissed, so whoever calls this has to
// account for that itself.
void RecordToolbar::setState(int state) {
  if (state == m_state)
    return;
  m_state = state;
  if (!isActive()) {
    m_collapsed = false;
    m_confirmKey.clear();
  }
  relayout();
}

void RecordToolbar::setElapsedMs(qint64 ms) {
  m_elapsedMs = ms;
  update();
}

// Stores and repaints without emitting, so a slot on micToggled can call it without starting a
// loop.
void RecordToolbar::setMicOn(bool on) {
  m_micOn = on;
  update();
}

void RecordToolbar::setSystemAudioOn(bool on) {
  m_systemAudioOn = on;
  update();
}

void RecordToolbar::setKind(int kind) {
  m_kind = kind;
  update();
}

void RecordToolbar::setQuickMode(bool quick) {
  m_quickMode = quick;
  update();
}

// The level is a fraction of the fill height, hence the clamp to 0..1. The idle panel does not
// show it, so no repaint is needed there.
void RecordToolbar::setMicLevel(double level) {
  m_micLevel = std::clamp(level, 0.0, 1.0);
  if (isActive())
    update();
}

// In the idle panel the flag has no visible effect yet, but it is kept: the next switch to an
// active state then opens as the pill. The early return ends the loop if a slot on
// collapsedChanged sets the same value again.
void RecordToolbar::setCollapsed(bool collapsed) {
  if (collapsed == m_collapsed)
    return;
  m_collapsed = collapsed;
  relayout();
  emit collapsedChanged(collapsed);
}

// Opens a question in states 2 and 3 only; asking for the one already open closes it. Moving from
// "stop" to another question counts as dismissing the stop, so the old key is looked at before it
// is overwritten.
void RecordToolbar::askConfirm(const QString& key) {
  if (m_state != 2 && m_state != 3)
    return;
  if (key == m_confirmKey) {
    cancelConfirm();
    return;
  }
  const bool wasStop = m_confirmKey == QLatin1String("stop");
  m_confirmKey = key;
  relayout();
  if (key == QLatin1String("stop"))
    emit stopQuestionOpened();
  else if (wasStop)
    emit stopQuestionDismissed();
}

// With confirmed set, stopQuestionDismissed is held back, because activate emits stopConfirmed
// next and listeners must not take the answer for a cancel.
void RecordToolbar::cancelConfirm(bool confirmed)
{
  const bool wasStop = m_confirmKey == QLatin1String("stop");
  m_confirmKey.clear();
  relayout();
  if (wasStop && !confirmed) emit stopQuestionDismissed();
}

// Whole seconds, rounded down: 3725000 ms gives 3725 s and so "01:02:05". State 1 shows zero
// whatever time was set last. Two digits is the minimum for the hours, so 100 hours simply makes
// the text longer.
QString RecordToolbar::elapsedText() const {
  const qint64 s = m_state == 1 ? 0 : m_elapsedMs / 1000;
  return QStringLiteral("%1:%2:%3")
      .arg(s / 3600, 2, 10, QLatin1Char('0'))
      .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QSize RecordToolbar::contentSize() const {
  if (!m_confirmKey.isEmpty())
    return {380, 116};
  if (m_collapsed && isActive())
    return {86, 36};
  if (isActive())
    return {380, 50};
  return {240, 140};
}

void RecordToolbar::relayout() {
  // Matches the radii drawn by the painters: 16 for the question and the open bar, 10 for the
  // pill.
  const double radius = !m_confirmKey.isEmpty() || (isActive() && !m_collapsed) ? 16
                        : isActive() ? 10 : 12;
  relayoutTo(contentSize(), kMargin, radius);
}

void RecordToolbar::rebuildButtons(QVector<Button>& buttons) {
  const QRect r(QPoint(kMargin, kMargin), contentSize());
  if (!m_confirmKey.isEmpty()) {
    // QRect::right() and bottom() are the last pixel inside. For the 380 x 116 question they are
    // 383 and 119, so the confirm button covers x 275 to 366 and y 65 to 102.
    const int y = r.bottom() - 54;
    buttons.append({CancelButton, QRect(r.right() - 188, y, 76, 38)});
    buttons.append({ConfirmButton, QRect(r.right() - 108, y, 92, 38)});
  } else if (m_collapsed && isActive()) {
    buttons.append({ExpandButton, r});
  } else if (isActive()) {
    const int y = r.center().y() - 20;
    // Steps are the button width plus the gap. Starting at x 20, the stop button ends at 123 and
    // the microphone starts at 140; the next three follow 44 apart, and collapse sits at 328 to
    // 367, 16 px from the bar's end. The two wider gaps, after stop and after delete, hold the
    // dividers drawn in paintActive.
    int x = r.left() + 16;
    buttons.append({StopButton, QRect(x, y, 104, 40)});
    x += 120;
    buttons.append({MicButton, QRect(x, y, 40, 40)});
    x += 44;
    buttons.append({PauseButton, QRect(x, y, 40, 40)});
    x += 44;
    buttons.append({RestartButton, QRect(x, y, 40, 40)});
    x += 44;
    buttons.append({DeleteButton, QRect(x, y, 40, 40)});
    x += 56;
    buttons.append({CollapseButton, QRect(x, y, 40, 40)});
  } else {
    buttons.append({StartButton, QRect(r.left() + 8, r.top() + 8, r.width() - 16, 74)});
    const int y = r.top() + 90;
    // Five 38 px buttons 43 px apart take 4 * 43 + 38 = 210 px, so the row starts half of that
    // left of the centre.
    int x = r.center().x() - 105;
    for (int id : {MicButton, SystemAudioButton, KindButton, CloseButton, CollapseButton}) {
      buttons.append({id, QRect(x, y, 38, 38)});
      x += 43;
    }
  }
}

void RecordToolbar::activate(int id) {
  // Pressing anything else withdraws the open question first, so askConfirm below starts with no
  // key set.
  if (id != ConfirmButton && id != CancelButton && !m_confirmKey.isEmpty())
    cancelConfirm();
  switch (id) {
    case StartButton: emit startRequested(); break;
    case MicButton: emit micToggled(); break;
    case SystemAudioButton: emit systemAudioToggled(); break;
    case KindButton:
      // Quick mode fixes the output kind, so the click is dropped; paintIdle leaves out the hover
      // for the same reason.
      if (!m_quickMode)
        emit kindToggled();
      break;
    case CloseButton: emit closeRequested(); break;
    case CollapseButton: setCollapsed(true); break;
    case StopButton: askConfirm(QStringLiteral("stop")); break;
    case PauseButton:
      // State 1 has nothing to pause yet, as its clock still stands at zero.
      if (m_state != 1)
        emit pauseToggled();
      break;
    case RestartButton: askConfirm(QStringLiteral("restart")); break;
    case DeleteButton: askConfirm(QStringLiteral("delete")); break;
    case ExpandButton: setCollapsed(false); break;
    case ConfirmButton: {
      // The key is copied because cancelConfirm clears it. The question is closed before the
      // signal goes out, so a slot that calls setState finds the bar already back to normal.
      const QString key = m_confirmKey;
      cancelConfirm(true);
      if (key == QLatin1String("stop"))
        emit stopConfirmed();
      else if (key == QLatin1String("restart"))
        emit restartConfirmed();
      else if (key == QLatin1String("delete"))
        emit deleteConfirmed();
      break;
    }
    case CancelButton: cancelConfirm(); break;
    default: break;
  }
}

QFont RecordToolbar::timeFont(int pixelSize) const {
  // Tabular digits keep the time from jittering; DejaVu Sans Mono is this desktop's monospace.
  QFont f = font();
  // The widget's own family is the fallback where the first one is not installed.
  f.setFamilies({QStringLiteral("DejaVu Sans Mono"), font().family()});
  f.setPixelSize(pixelSize);
  f.setBold(true);
  return f;
}

void RecordToolbar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The painters ask buttonRect only for ids that rebuildButtons places in the same view; a new
  // button has to be added on both sides.
  const QRectF r(kMargin, kMargin, contentSize().width(), contentSize().height());
  if (!m_confirmKey.isEmpty())
    paintConfirmation(p, r);
  else if (m_collapsed && isActive())
    paintCollapsed(p, r);
  else if (isActive())
    paintActive(p, r);
  else
    paintIdle(p, r);
}

void RecordToolbar::paintConfirmation(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawRoundedRect(r, 16, 16);
  QString title;
  QString label;
  QColor color(0xFF, 0x3B, 0x30);
  if (m_confirmKey == QLatin1String("restart")) {
    title = tr("丢弃当前录制内容，重新开始？");
    label = tr("重新开始");
    color = QColor(0xFF, 0x95, 0x00);
  } else if (m_confirmKey == QLatin1String("stop")) {
    title = tr("结束录制并保存？");
    label = tr("终止");
  } else {
    title = tr("删除本次录制？无法恢复。");
    label = tr("删除");
  }
  p.setPen(Qt::white);
  p.setFont(pixelFont(font(), 15, QFont::Medium));
  p.drawText(QRectF(r.left(), r.top() + 14, r.width(), 50), Qt::AlignCenter, title);
  p.setPen(QColor(0xB3, 0xB3, 0xB3));
  p.setFont(pixelFont(font(), 14));
  p.drawText(buttonRect(CancelButton), Qt::AlignCenter, tr("取消"));
  const QRect confirm = buttonRect(ConfirmButton);
  p.setPen(Qt::NoPen);
  p.setBrush(isHovered(ConfirmButton) ? color.lighter(112) : color);
  p.drawRoundedRect(confirm, 10, 10);
  p.setPen(Qt::white);
  p.setFont(pixelFont(font(), 14, QFont::Medium));
  p.drawText(confirm, Qt::AlignCenter, label);
}

void RecordToolbar::paintCollapsed(QPainter& p, const QRectF& r) {
  QPainterPath shape;
  shape.addRoundedRect(r, 10, 10);
  p.fillPath(shape, kBarFill);
  if (m_micOn && m_micLevel > 0) {
    p.save();
    p.setClipPath(shape);
    // Fills from the bottom up, clipped to the pill: level 0.5 covers the lower 18 of 36 px.
    const double h = r.height() * m_micLevel;
    p.fillRect(QRectF(r.left(), r.bottom() - h, r.width(), h), white(56));
    p.restore();
  }
  p.setPen(QPen(white(26), 1));
  p.setBrush(Qt::NoBrush);
  // Half a pixel inwards puts the 1 px outline on pixel centres, so it stays sharp and inside the
  // fill.
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
  p.setFont(timeFont(14));
  p.setPen(isDimmed() ? white(115) : kRecordRed);
  p.drawText(r, Qt::AlignCenter, elapsedText());
}

void RecordToolbar::paintActive(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  p.setBrush(kBarFill);
  p.drawRoundedRect(r, 16, 16);
  p.setPen(QPen(white(26), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);

  const QRect stop = buttonRect(StopButton);
  const QColor timeColor = isDimmed() ? white(115) : kRecordRed;
  p.setPen(Qt::NoPen);
  p.setBrush(isDimmed() ? white(82) : kRecordRed);
  p.drawRoundedRect(QRectF(stop.left() + 6, stop.center().y() - 6.5, 13, 13), 3.5, 3.5);
  p.setFont(timeFont(15));
  p.setPen(timeColor);
  p.drawText(stop.adjusted(26, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, elapsedText());

  const int c = int(r.center().y());
  p.setPen(QPen(white(46), 1));
  // Dividers at x 129 and 317, inside the wide gaps left by rebuildButtons.
  for (int x : {stop.right() + 6, buttonRect(DeleteButton).right() + 6})
    p.drawLine(x, c - 11, x, c + 11);

  const QRect mic = buttonRect(MicButton);
  QPainterPath micDisk;
  micDisk.addEllipse(QRectF(mic));
  p.fillPath(micDisk, white(15));
  if (m_micOn && m_micLevel > 0) {
    p.save();
    p.setClipPath(micDisk);
    const double h = mic.height() * m_micLevel;
    // The integer QRect::bottom() is one pixel short of the real edge, so top plus height is used
    // here. At level 0.25 the fill is 10 px high and runs from y 38 to 48.
    p.fillRect(QRectF(mic.left(), mic.top() + mic.height() - h, mic.width(), h), white(56));
    p.restore();
  }
  if (isHovered(MicButton))
    p.fillPath(micDisk, white(30));
  paintIcon(p, m_micOn ? QStringLiteral("micFill") : QStringLiteral("mic"),
            m_micOn ? Qt::white : white(115), 18, mic);

  // The button shows what a click would do: pause in state 2, play otherwise.
  const struct {
    int id;
    QString icon;
  } plain[] = {{PauseButton, m_state == 2 ? QStringLiteral("pause") : QStringLiteral("play")},
               {RestartButton, QStringLiteral("restart")},
               {DeleteButton, QStringLiteral("trash")},
               {CollapseButton, QStringLiteral("minimize")}};
  for (const auto& b : plain) {
    const QRect rect = buttonRect(b.id);
    if (isHovered(b.id)) {
      p.setPen(Qt::NoPen);
      p.setBrush(white(30));
      p.drawEllipse(rect);
    }
    paintIcon(p, b.icon, Qt::white, 18, rect);
  }
}

void RecordToolbar::paintIdle(QPainter& p, const QRectF& r) {
  paintPanelFrame(&p, r, m_theme);
  const QRect start = buttonRect(StartButton);
  p.setPen(Qt::NoPen);
  p.setBrush(isHovered(StartButton) ? kBlue.lighter(110) : kBlue);
  p.drawRoundedRect(start, 12, 12);
  cachedIcon(IconRef(QStringLiteral("play")), Qt::white, 32)
      .paint(&p, QRect(start.center().x() - 16, start.top() + 8, 32, 32));
  p.setPen(Qt::white);
  p.setFont(pixelFont(font(), 16, QFont::Medium));
  p.drawText(QRect(start.left(), start.top() + 44, start.width(), 24),
             Qt::AlignHCenter | Qt::AlignTop, tr("开始录制"));

  auto background = [&](const QRect& rect, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(rect, 10, 10);
  };

  const QRect mic = buttonRect(MicButton);
  // A microphone that is on keeps its red tint under the mouse; the hover colour appears only when
  // it is off.
  if (isHovered(MicButton) || m_micOn)
    background(mic, m_micOn ? QColor(255, 59, 48, 31) : m_theme.hover);
  paintIcon(p, m_micOn ? QStringLiteral("micFill") : QStringLiteral("mic"),
            m_micOn ? QColor(0xFF, 0x3B, 0x30) : QColor(0x9A, 0x9A, 0x9A), 18, mic);
  if (!m_micOn) {
    QPen slash(QColor(0xFF, 0x3B, 0x30), 2);
    slash.setCapStyle(Qt::RoundCap);
    p.setPen(slash);
    const QPoint c = mic.center();
    p.drawLine(QPoint(c.x() + 8, c.y() - 8), QPoint(c.x() - 8, c.y() + 8));
  }

  const QRect sound = buttonRect(SystemAudioButton);
  if (m_systemAudioOn || isHovered(SystemAudioButton))
    background(sound, m_systemAudioOn ? m_theme.toolChecked : m_theme.hover);
  paintIcon(p, QStringLiteral("speaker"),
            m_systemAudioOn ? m_theme.toolIconChecked : m_theme.toolTextMuted, 18, sound);

  const QRect kind = buttonRect(KindButton);
  if (isHovered(KindButton) && !m_quickMode)
    background(kind, m_theme.hover);
  p.setFont(pixelFont(font(), 13, QFont::Medium));
  p.setPen(m_kind == 1 ? m_theme.toolText : m_theme.toolIcon);
  // Quick mode hides the chosen kind behind its own label, even when that kind is GIF.
  p.drawText(kind, Qt::AlignCenter,
             m_quickMode ? tr("快速") : m_kind == 1 ? QStringLiteral("GIF") : tr("视频"));

  for (const auto& b : {std::make_pair(int(CloseButton), QStringLiteral("close")),
                        std::make_pair(int(CollapseButton), QStringLiteral("minimize"))}) {
    const QRect rect = buttonRect(b.first);
    if (isHovered(b.first))
      background(rect, m_theme.hover);
    paintIcon(p, b.second, m_theme.toolIcon, 18, rect);
  }
}

}  // namespace dravik::ui

/*
 * Draws expanding click rings and key captions over the recorded region and lets them fade. Clicks
 * and keys change the lists and start the frame timer; a frame drops finished rings, stops the
 * timer once nothing is alive, recomputes the window's shape and repaints. Ages are measured with
 * now(), so stored times must come from it too. The shape and the painting compute the ring's
 * radius separately: a change to it in one must be made in the other.
 */
#include "record/liveeffectsoverlay.h"

#include "record/base/keynames.h"
#include "ui/kit/painthelpers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace dravik::ui {
namespace {

constexpr qint64 kRippleMs = 520;
constexpr qint64 kCaptionMs = 700;
// The fade is the end of the caption's 700 ms, not an addition: it starts 450 ms after the last
// key event, and at 575 ms the opacity is (700 - 575) / 250 = 0.5.
constexpr qint64 kFadeMs = 250;

QFont captionFont(const QFont& base) {
  QFont f = base;
  f.setPixelSize(22);
  f.setWeight(QFont::Weight(600));
  return f;
}

}  // namespace

LiveEffectsOverlay::LiveEffectsOverlay(const QRect& region, bool clickEffects, bool keyEffects,
                                       QWidget* parent)
    : QWidget(parent), m_region(region), m_clickEffects(clickEffects), m_keyEffects(keyEffects) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                 Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(region);
  m_elapsed.start();
  m_frameTimer.setInterval(16);
  connect(&m_frameTimer, &QTimer::timeout, this, &LiveEffectsOverlay::onFrame);
}

qint64 LiveEffectsOverlay::now() const { return m_clock ? m_clock() : m_elapsed.elapsed(); }

void LiveEffectsOverlay::addClick(const QPointF& p, int button) {
  if (!m_clickEffects)
    return;
  const QPoint rounded = p.toPoint();
  if (!m_region.contains(rounded))
    return;
  m_ripples.append({p - QPointF(m_region.topLeft()), now(), button});
  ensureTicking();
  updateShape();
  update();
}

// A key pressed with nothing held starts a new caption. With other keys held, a non-modifier first
// pushes out the non-modifiers already released: hold Ctrl, tap C, then press V, and Ctrl C turns
// into Ctrl V.
void LiveEffectsOverlay::addKey(int vk, const QString& text) {
  if (!m_keyEffects || text.isEmpty())
    return;
  if (m_heldKeys.isEmpty()) {
    m_caption.clear();
  } else if (!keys::isModifier(text)) {
    m_caption.erase(std::remove_if(m_caption.begin(), m_caption.end(),
                                   [this](const CaptionKey& k) {
                                     return !m_heldKeys.contains(k.virtualKey) &&
                                            !keys::isModifier(k.text);
                                   }),
                    m_caption.end());
  }
  // Auto-repeat reports the same key down again; it must not add a second cap.
  const bool present = std::any_of(m_caption.begin(), m_caption.end(),
                                   [vk](const CaptionKey& k) { return k.virtualKey == vk; });
  if (!present)
    m_caption.append({vk, text});
  m_heldKeys.insert(vk);
  m_lastKeyTime = now();
  ensureTicking();
  updateShape();
  update();
}

// A release whose press was not shown is ignored. The caption stays, and its time to fade counts
// from the last release.
void LiveEffectsOverlay::releaseKey(int vk) {
  if (!m_heldKeys.remove(vk))
    return;
  m_lastKeyTime = now();
  ensureTicking();
  update();
}

void LiveEffectsOverlay::ensureTicking() {
  if (!m_frameTimer.isActive())
    m_frameTimer.start();
}

bool LiveEffectsOverlay::captionAlive(qint64 t) const {
  return !m_heldKeys.isEmpty() || t - m_lastKeyTime < kCaptionMs;
}

void LiveEffectsOverlay::onFrame() {
  const qint64 t = now();
  m_ripples.erase(std::remove_if(m_ripples.begin(), m_ripples.end(),
                                 [t](const Ripple& r) { return t - r.start >= kRippleMs; }),
                  m_ripples.end());
  if (m_ripples.isEmpty() && !captionAlive(t))
    m_frameTimer.stop();
  // Runs once more after the timer stops, so the last ring and caption are cleared from the
  // window.
  updateShape();
  update();
}

QString LiveEffectsOverlay::captionText() const {
  if (!captionAlive(now()) || m_caption.isEmpty())
    return {};
  QList<CaptionKey> sorted = m_caption;
  // Stable, so keys of equal rank stay in the order they were pressed.
  std::stable_sort(sorted.begin(), sorted.end(), [](const CaptionKey& a, const CaptionKey& b) {
    return keys::modifierRank(a.text) < keys::modifierRank(b.text);
  });
  QStringList parts;
  for (const CaptionKey& k : sorted)
    parts.append(k.text);
  // The space is the separator captionCaps and paintEvent split at, so a key's own text must not
  // contain one.
  return parts.join(QLatin1Char(' '));
}

// A cap is its text plus 26, at least 40 wide, with gaps of 8, and the row is centred. In a window
// 800 wide, texts of 10 and 54 give caps of 40 and 80, a total of 128, and left edges at 336 and
// 384.
QList<QRectF> LiveEffectsOverlay::captionCaps(const QString& text) const {
  const QFontMetricsF fm(captionFont(font()));
  QList<double> widths;
  double total = 0;
  for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    widths.append(std::max(fm.horizontalAdvance(part) + 26, 40.0));
    total += widths.last();
  }
  if (widths.isEmpty())
    return {};
  total += 8 * (widths.size() - 1);
  double x = (width() - total) / 2;
  const double y = height() - 82;
  QList<QRectF> caps;
  for (double w : widths) {
    caps.append(QRectF(x, y, w, 46));
    x += w + 8;
  }
  return caps;
}

void LiveEffectsOverlay::updateShape() {
  if (windowsAreComposited(this)) {
    clearMask();
    return;
  }
  // Only the ripples' rings and the key caps are drawn: the rest of the window must not exist,
  // or it would cover the recording in black.
  QRegion shape;
  const qint64 t = now();
  for (const Ripple& r : m_ripples) {
    // Fast at first, then slowing: halfway through, the radius is 10 + 26 * 0.75 = 29.5, and it
    // ends at 36. The 1.5 on either side is half of the 3-pixel pen in paintEvent.
    const double f = std::clamp(double(t - r.start) / kRippleMs, 0.0, 1.0);
    const double radius = 10 + 26 * (1 - (1 - f) * (1 - f));
    QPainterPath ring;
    ring.addEllipse(r.position, radius + 1.5, radius + 1.5);
    QPainterPath inner;
    inner.addEllipse(r.position, std::max(0.0, radius - 1.5), std::max(0.0, radius - 1.5));
    shape += QRegion(ring.subtracted(inner).toFillPolygon().toPolygon());
  }
  if (m_keyEffects) {
    for (const QRectF& cap : captionCaps(captionText())) {
      QPainterPath path;
      path.addRoundedRect(cap, 11, 11);
      shape += QRegion(path.toFillPolygon().toPolygon());
    }
  }
  // Queued because this also runs inside showEvent, where hiding directly would cut into the show
  // still in progress.
  if (shape.isEmpty()) {
    // Nothing to draw: the window goes away until the next click or key.
    if (isVisible())
      QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
    return;
  }
  setMask(shape);
  if (!isVisible())
    show();
}

void LiveEffectsOverlay::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  updateShape();
}

void LiveEffectsOverlay::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const qint64 t = now();
  for (const Ripple& r : m_ripples) {
    const double f = std::clamp(double(t - r.start) / kRippleMs, 0.0, 1.0);
    const double e = 1 - (1 - f) * (1 - f);
    const double radius = 10 + 26 * e;
    QColor base = r.button == 2 ? QColor(255, 149, 0) : QColor(0, 125, 255);
    QColor fill = base;
    fill.setAlphaF(float(0.22 * (1 - f)));
    QColor outline = base;
    outline.setAlphaF(float(0.85 * (1 - f)));
    p.setPen(QPen(outline, 3));
    p.setBrush(fill);
    p.drawEllipse(r.position, radius, radius);
  }
  const QString text = captionText();
  if (!m_keyEffects || text.isEmpty())
    return;
  const double opacity =
      m_heldKeys.isEmpty() ? std::clamp(double(kCaptionMs - (t - m_lastKeyTime)) / kFadeMs, 0.0, 1.0)
                           : 1.0;
  p.setOpacity(opacity);
  p.setFont(captionFont(font()));
  const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const QList<QRectF> caps = captionCaps(text);
  // Caps and parts come from the same text split the same way, so one index fits both.
  for (int i = 0; i < caps.size(); ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 25, 29, 215));
    p.drawRoundedRect(caps[i], 11, 11);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(caps[i].adjusted(0.5, 0.5, -0.5, -0.5), 11, 11);
    p.setPen(Qt::white);
    p.drawText(caps[i], Qt::AlignCenter, parts[i]);
  }
}

}  // namespace dravik::ui

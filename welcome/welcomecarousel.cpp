/*
 * Paints one slide at a time across a rounded panel, with its title, subtitle and position dots.
 * One timer moves to the next slide and another alternates between a slide's two pictures. The
 * timer, mouse clicks and setSlides all change slides through goTo, which keeps the index, both
 * timers, the repaint and the indexChanged signal together. Pictures are loaded when first painted
 * and then kept by path.
 */
#include "welcome/welcomecarousel.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace dravik::ui {

namespace {

// Draws the image scaled to cover rect, centred; what overflows is cut by the clip.
void drawCover(QPainter& painter, const QImage& image, const QRectF& rect)
{
  if (image.isNull()) return;
  // The larger ratio leaves no gap: a 400 by 300 image in a 280 by 180 area is scaled by 0.7 to
  // 280 by 210, so 15 pixels overflow at the top and at the bottom.
  const qreal scale =
      std::max(rect.height() / image.height(), rect.width() / image.width());
  QRectF target(0, 0, image.width() * scale, image.height() * scale);
  target.moveCenter(rect.center());
  painter.drawImage(target, image);
}

}  // namespace

WelcomeCarousel::WelcomeCarousel(QWidget* parent) : QWidget(parent)
{
  setMinimumSize(280, 180);
  setCursor(Qt::PointingHandCursor);
  // Only the intervals are set here; the timers start once there are slides.
  m_advanceTimer.setInterval(kAdvanceMs);
  m_frameTimer.setInterval(kFrameMs);
  connect(&m_advanceTimer, &QTimer::timeout, this, [this] {
    if (!m_slides.isEmpty()) goTo((m_index + 1) % m_slides.size());
  });
  connect(&m_frameTimer, &QTimer::timeout, this, [this] {
    m_frame = 1 - m_frame;
    update();
  });
}

void WelcomeCarousel::setSlides(const QList<Slide>& slides)
{
  m_slides = slides;
  m_index = 0;
  if (!m_slides.isEmpty()) m_advanceTimer.start();
  goTo(0);
}

void WelcomeCarousel::goTo(int index)
{
  if (m_slides.isEmpty()) return;
  const int n = int(m_slides.size());
  // The second modulo wraps negative indexes, as % keeps the sign in C++: -1 with 4 slides gives
  // 3.
  m_index = ((index % n) + n) % n;
  m_frame = 0;
  if (m_slides[m_index].secondPicture.isEmpty())
    m_frameTimer.stop();
  else
    m_frameTimer.start();
  // Restarting gives a slide chosen by click its full time before the next advance.
  m_advanceTimer.start();
  update();
  emit indexChanged(m_index);
}

QImage WelcomeCarousel::imageFor(const QString& path)
{
  auto it = m_images.constFind(path);
  // A picture that fails to load is stored as a null image, so it is not tried again at each
  // repaint, and drawCover skips it.
  if (it == m_images.constEnd()) it = m_images.insert(path, QImage(path));
  return *it;
}

void WelcomeCarousel::mousePressEvent(QMouseEvent* event)
{
  const qreal x = event->position().x();
  // The left third goes back and the right third forward; a press in the middle does nothing.
  if (x < width() / 3.0)
    goTo(m_index - 1);
  else if (x > width() * 2.0 / 3.0)
    goTo(m_index + 1);
}

void WelcomeCarousel::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  const QRectF r = rect();
  QPainterPath clip;
  clip.addRoundedRect(r, 20, 20);
  painter.setClipPath(clip);
  painter.fillRect(r, QColor(230, 235, 245));
  if (m_slides.isEmpty()) return;

  const Slide& slide = m_slides[m_index];
  drawCover(painter, imageFor(slide.picture), r);
  // The second picture goes over the first, which stays visible if the second cannot be loaded.
  if (!slide.secondPicture.isEmpty() && m_frame == 1)
    drawCover(painter, imageFor(slide.secondPicture), r);

  // Darkens the lower edge so the white text stays readable on bright pictures.
  const qreal h = std::min<qreal>(150, r.height());
  QLinearGradient shade(0, r.bottom() - h, 0, r.bottom());
  shade.setColorAt(0, QColor(0, 0, 0, 0));
  shade.setColorAt(1, QColor(0, 0, 0, 199));
  painter.fillRect(QRectF(0, r.bottom() - h, r.width(), h), shade);

  // A subtitle too long for one line (several languages need more room than Chinese) takes a
  // second one and lifts the title, rather than losing its end; only beyond two lines is it
  // elided.
  QFont subFont = font();
  subFont.setPixelSize(14);
  const QFontMetrics subMetrics(subFont);
  const qreal textWidth = r.width() - 48;
  const bool twoLines = subMetrics.horizontalAdvance(slide.subtitle) > textWidth;
  const qreal lift = twoLines ? subMetrics.lineSpacing() : 0;

  QFont titleFont = font();
  titleFont.setPixelSize(22);
  titleFont.setBold(true);
  painter.setFont(titleFont);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(24, r.bottom() - 82 - lift, textWidth, 30),
                   Qt::AlignLeft | Qt::AlignVCenter, slide.title);

  painter.setFont(subFont);
  painter.setPen(QColor(255, 255, 255, 224));
  // The lift raises the top and adds the same height, so the bottom edge stays 28 pixels above the
  // panel's bottom with one line or two.
  const QRectF subRect(24, r.bottom() - 50 - lift, textWidth, 22 + lift);
  QString subtitle = slide.subtitle;
  const auto fits = [&](const QString& text) {
    return subMetrics.boundingRect(subRect.toRect(), Qt::TextWordWrap, text).height() <= subRect.height() + 1;
  };
  if (twoLines && !fits(subtitle)) {
    // Shortens by one character at a time, measuring with the ellipsis included, and keeps at
    // least one. Trimming then removes a space left before the ellipsis.
    int keep = int(subtitle.size());
    while (keep > 1 && !fits(subtitle.left(keep) + QChar(0x2026))) --keep;
    subtitle = subtitle.left(keep).trimmed() + QChar(0x2026);
  }
  painter.drawText(subRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, subtitle);

  const int n = int(m_slides.size());
  qreal total = 0;
  // The current slide's dot is 16 wide, the others 6, with gaps of 6 between them. Three slides
  // take 40 pixels, so the row starts 20 left of the centre.
  for (int i = 0; i < n; ++i) total += (i == m_index ? 16 : 6) + (i < n - 1 ? 6 : 0);
  qreal x = r.center().x() - total / 2;
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < n; ++i) {
    const qreal w = i == m_index ? 16 : 6;
    painter.setBrush(i == m_index ? QColor(Qt::white) : QColor(255, 255, 255, 128));
    painter.drawRoundedRect(QRectF(x, r.bottom() - 17, w, 6), 3, 3);
    x += w + 6;
  }
}

}  // namespace dravik::ui

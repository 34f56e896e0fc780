#include "app/probes/syntheticcapturer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace dravik::probes {

SyntheticCapturer* activeSyntheticCapturer = nullptr;

SyntheticCapturer::SyntheticCapturer() = default;

SyntheticCapturer::~SyntheticCapturer()
{
  // The self-tests read the capturer through the global pointer; a dangling one would be read
  // after the controller let go of its services.
  if (activeSyntheticCapturer == this) activeSyntheticCapturer = nullptr;
}

std::unique_ptr<platform::IScreenCapturer> makeSyntheticCapturer()
{
  auto capturer = std::make_unique<SyntheticCapturer>();
  activeSyntheticCapturer = capturer.get();
  return capturer;
}

QImage paintSyntheticPage(const QSize& screenSize, qreal ratio, int screens, const QString& title)
{
  const int w = screenSize.width();
  const int h = screenSize.height() * screens;
  QImage image(int(w * ratio), int(h * ratio), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter p(&image);
  QLinearGradient gradient(0, 0, w, h);
  gradient.setColorAt(0, QColor(207, 227, 255));
  gradient.setColorAt(1, QColor(255, 224, 200));
  p.fillRect(QRect(0, 0, w, h), gradient);

  p.setPen(QColor(0, 0, 0, 60));
  for (int x = 0; x < w; x += 100) p.drawLine(x, 0, x, h);
  for (int y = 0; y < h; y += 100) p.drawLine(0, y, w, y);

  // A blank panel on the first screen around the point where the flows hover (0.35, 0.5):
  // region detection finds a region only where empty space is bounded by content, and the rest
  // of the page is text throughout.
  const int sh = screenSize.height();
  const QRect blank(int(0.25 * w), int(0.42 * sh), int(0.2 * w), int(0.16 * sh));

  QFont font = p.font();
  font.setPixelSize(14);
  p.setFont(font);
  p.setPen(Qt::black);
  for (int y = 0; y < h; y += 200)
    for (int x = 0; x < w; x += 200)
      if (!blank.intersects(QRect(x, y, 80, 20)))
        p.drawText(QPoint(x + 4, y + 16), QStringLiteral("%1,%2").arg(x).arg(y));

  // Pseudo-text: a fixed generator, so that every run paints the same page.
  p.setPen(Qt::NoPen);
  quint32 seed = 0x9E3779B9u;
  for (int y = 0; y < h - 16; y += 24) {
    seed = seed * 1664525u + 1013904223u;
    const quint32 t = seed >> 16;
    for (int x = 0; x < w - 40; x += 22) {
      const int bw = int((t + 7u * quint32(x)) % 13u) + 9;
      const int g = int((t + 13u * quint32(x)) % 96u) + 32;
      const QRect word(x + 16, y + 5, bw, 14);
      if (!blank.intersects(word)) p.fillRect(word, QColor(g, g, g));
    }
  }

  font.setPixelSize(28);
  p.setFont(font);
  p.setPen(Qt::black);
  for (int k = 0; k < screens; ++k)
    p.drawText(QRect(0, k * screenSize.height(), w, screenSize.height()), Qt::AlignCenter,
               QStringLiteral("%1 · 第 %2 屏").arg(title).arg(k + 1));
  return image;
}

void SyntheticCapturer::ensurePage(const QSize& screenSize, qreal ratio)
{
  if (!m_page.isNull() && m_pageScreenSize == screenSize && qFuzzyCompare(m_pageRatio, ratio))
    return;
  QString title = QStringLiteral("合成抓屏");
  if (QScreen* primary = QGuiApplication::primaryScreen())
    title = QStringLiteral("合成抓屏 · %1 · %2×%3 @%4x")
                .arg(primary->name())
                .arg(screenSize.width())
                .arg(screenSize.height())
                .arg(ratio, 0, 'g');
  m_pageScreenSize = screenSize;
  m_pageRatio = ratio;
  m_page = paintSyntheticPage(screenSize, ratio, 3, title);
  m_offset = 0;
}

void SyntheticCapturer::ensureSecondary(const QSize& screenSize, qreal ratio)
{
  if (!m_secondary.isNull() && m_secondarySize == screenSize &&
      qFuzzyCompare(m_secondaryRatio, ratio))
    return;
  m_secondarySize = screenSize;
  m_secondaryRatio = ratio;
  m_secondary = paintSyntheticPage(screenSize, ratio, 1, QStringLiteral("合成抓屏（副屏）"));
}

void SyntheticCapturer::grab(const platform::CaptureOptions& options)
{
  QElapsedTimer clock;
  clock.start();
  m_lastRequest = options;
  platform::CaptureResult result;
  const QList<QScreen*> screens = QGuiApplication::screens();
  for (int i = 0; i < screens.size(); ++i) {
    QScreen* screen = screens.at(i);
    platform::CapturedDisplay display;
    display.id = i + 1;
    display.name = screen->name();
    display.geometry = screen->geometry();
    display.devicePixelRatio = screen->devicePixelRatio();
    display.primary = screen == QGuiApplication::primaryScreen();
    const qreal r = display.devicePixelRatio;
    const QSize size = display.geometry.size();
    int start = 0;
    // The page that scrolls is the primary screen's: that is where a capture's overlay (and a
    // flow's selection) starts, whatever order the system lists the screens in.
    if (display.primary) {
      ensurePage(size, r);
      if (m_scrolling) {
        const int largest = int(m_page.height() / r) - size.height();
        m_offset = std::min(m_offset + kScrollStep, std::max(0, largest));
      }
      start = m_offset;
    } else {
      ensureSecondary(size, r);
    }
    const QImage& source = display.primary ? m_page : m_secondary;
    display.image = source.copy(0, int(start * r), int(size.width() * r), int(size.height() * r));
    display.image.setDevicePixelRatio(r);
    result.displays.append(display);
  }
  result.elapsedMs = clock.elapsed();
  // Answered from the event loop, never from inside grab: callers connect after asking.
  QMetaObject::invokeMethod(
      this, [this, result] { emit captured(result); }, Qt::QueuedConnection);
}

}  // namespace dravik::probes

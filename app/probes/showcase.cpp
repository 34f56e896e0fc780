/*
 * Plays scripted demonstrations on the program's own windows and stores them as numbered PNG
 * frames with a list of display times. renderDashboard() and renderDesktop() paint an invented
 * desktop, OverlaySession opens a CaptureOverlay on it, and the demo functions drive that overlay
 * with synthetic mouse and key events while a Clip takes the frames. makeDemoVideo() writes a
 * short recording with matching input tracks, which openVideoEditor() loads into an editor window.
 * The waits between steps run the event loop, so all of this belongs on the GUI thread of a
 * running QApplication.
 */
#include "app/probes/showcase.h"
#include "app/probes/probesupport.h"

#include "annotation/annotationeditor.h"
#include "annotation/tooltype.h"
#include "capture/overlay/captureoverlay.h"
#include "core/videowriteroptions.h"
#include "platform/factories.h"
#include "platform/ivideowriter.h"
#include "toolbars/attributebar.h"
#include "toolbars/toolbarwidget.h"
#include "ui/kit/outlinedtextedit.h"
#include "video/videocanvas.h"
#include "video/videoeditwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPointingDevice>
#include <QScreen>
#include <QTextStream>
#include <QThread>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dravik::probes::showcase {

// Has a buffer of its own beside the one of probeOut(), though both write to standard output:
// lines of the two appear in the order of their flushes, not of their writes.
QTextStream& demoOut()
{
  static QTextStream stream(stdout);
  return stream;
}

void pumpEvents(int ms)
{
  waitMs(ms);
}

// The path of m_durations is built from m_folder, so m_folder has to be declared first in the
// class; members are initialised in declaration order.
Clip::Clip(const QString& outDir, const QString& name)
    : m_folder(QDir(outDir).filePath(name)), m_durations(QDir(m_folder).filePath(QStringLiteral("durations.txt")))
{
  // Needed before the open below, because QFile creates a file but not the folders above it.
  QDir().mkpath(m_folder);
  m_durations.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

QString Clip::nextName()
{
  // Counts before formatting, so a count of 11 becomes 12 and yields "frame_0012.png". The zero
  // padding keeps the files in playing order when sorted by name, up to 9999.
  ++m_count;
  return QStringLiteral("frame_%1.png").arg(m_count, 4, 10, QLatin1Char('0'));
}

void Clip::note(const QString& file, int durationMs)
{
  // Without the list the frames are still saved; only their times are missing.
  if (!m_durations.isOpen()) return;
  m_durations.write(QStringLiteral("%1 %2\n").arg(file).arg(durationMs).toUtf8());
  // Flushed per line, so the list matches the frames already on disk if the run ends early.
  m_durations.flush();
}

void Clip::addFrame(QWidget* widget, int durationMs, int settleMs)
{
  // The settling time is real waiting for repaints and animations and does not count towards
  // durationMs, which is only the time written to the list.
  pumpEvents(settleMs);
  const QString file = nextName();
  widget->grab().save(QDir(m_folder).filePath(file));
  note(file, durationMs);
}

void Clip::addFrame(const QImage& image, int durationMs)
{
  const QString file = nextName();
  image.save(QDir(m_folder).filePath(file));
  note(file, durationMs);
}

QFont makeFont(int pixelSize, int weight)
{
  // Starts from the application font and fixes the size in pixels, so the painted text does not
  // grow with the screen's point-to-pixel setting.
  QFont font = QApplication::font();
  font.setPixelSize(pixelSize);
  font.setWeight(QFont::Weight(weight));
  return font;
}

QPointF PageGeometry::map(QPointF page) const
{
  // With the values renderDesktop() fills in (left 170, top 64, chromeHeight 38, scale 940 /
  // 1100), the page point (224, 92) becomes about (361.4, 180.6).
  return QPointF(window.left() + page.x() * scale, window.top() + chromeHeight + page.y() * scale);
}

QRectF PageGeometry::map(QRectF page) const
{
  // The corner is moved and scaled, the size is only scaled: an offset must not enter a width or a
  // height.
  return QRectF(map(page.topLeft()), page.size() * scale);
}

namespace {

void text(QPainter& p, const QRectF& r, const QString& s, const QColor& color, const QFont& font,
          int flags)
{
  // Pen and font stay set on the painter, which is why shapes drawn after a text choose their pen
  // again.
  p.setPen(color);
  p.setFont(font);
  p.drawText(r, flags, s);
}

struct Order {
  const char* name;
  const char* mail;
  const char* amount;
};
// Fictitious customers.
const Order kOrders[] = {
    {"Maya Lindqvist", "maya@northwind.example", "$1,999.00"},
    {"Tomás Herrera", "tomas@brightpath.example", "$39.00"},
    {"Aiko Tanaka", "aiko@lumen.example", "$299.00"},
};

}  // namespace

QImage renderDashboard(QSize size, int seed, int highlightCard, const QString& title)
{
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(246, 247, 251));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // All coordinates below are in a page of 1100 x 680 units, whatever the image size. The two axes
  // scale separately: 960 x 600 gives factors of about 0.873 and 0.882.
  p.scale(size.width() / 1100.0, size.height() / 680.0);
  // The seed turns the hue and the remainder keeps it below 360: seed 0 gives 215, seed 4 gives
  // 367 % 360 = 7.
  const QColor accent = QColor::fromHsv((seed * 38 + 215) % 360, 190, 235);
  const QColor ink(28, 32, 48);
  const QColor muted(120, 128, 150);
  const QColor line(228, 231, 240);
  const int vc = Qt::AlignLeft | Qt::AlignVCenter;

  p.fillRect(QRectF(0, 0, 200, 680), Qt::white);
  p.fillRect(QRectF(199, 0, 1, 680), QColor(230, 232, 240));
  p.setPen(Qt::NoPen);
  p.setBrush(accent);
  p.drawRoundedRect(QRectF(24, 22, 30, 30), 9, 9);
  text(p, QRectF(64, 20, 120, 34), QStringLiteral("Acme"), ink, makeFont(19, 700), vc);
  static const char* const kNav[] = {"Overview", "Reports", "Customers", "Billing", "Settings"};
  for (int i = 0; i < 5; ++i) {
    const QRectF row(14, 84 + 48 * i, 172, 40);
    if (i == 0) {
      QColor tint = accent;
      tint.setAlpha(36);
      p.setPen(Qt::NoPen);
      p.setBrush(tint);
      p.drawRoundedRect(row, 10, 10);
      text(p, row.adjusted(16, 0, 0, 0), QLatin1String(kNav[i]), accent.darker(125), makeFont(15, 600), vc);
    } else {
      text(p, row.adjusted(16, 0, 0, 0), QLatin1String(kNav[i]), muted, makeFont(15, 400), vc);
    }
  }
  text(p, QRectF(232, 14, 400, 50), title, ink, makeFont(26, 700), vc);
  p.setPen(QColor(226, 229, 238));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(740, 18, 250, 40), 20, 20);
  text(p, QRectF(766, 18, 200, 40), QStringLiteral("Search"), muted, makeFont(14, 400), vc);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromHsv((seed * 60 + 20) % 360, 120, 230));
  p.drawEllipse(QRectF(1020, 18, 40, 40));

  static const char* const kLabels[] = {"Revenue", "Active users", "Conversion"};
  static const char* const kValues[] = {"$48,290", "12,840", "3.2%"};
  static const char* const kChanges[] = {"+24.5%", "+8.1%", "+0.6%"};
  const int tl = Qt::AlignLeft | Qt::AlignTop;
  for (int i = 0; i < 3; ++i) {
    // The cards start at x 224, 514 and 804. makeDemoVideo() aims its clicks with the same spacing
    // of 290, so the two have to change together.
    const QRectF card(224 + 290 * i, 92, 272, 118);
    p.setBrush(Qt::white);
    // A highlightCard of -1 equals no index and leaves the three cards with the thin border.
    p.setPen(i == highlightCard ? QPen(accent, 3) : QPen(line, 1));
    p.drawRoundedRect(card, 16, 16);
    text(p, card.adjusted(20, 16, 0, 0), QLatin1String(kLabels[i]), muted, makeFont(14, 400), tl);
    text(p, card.adjusted(20, 40, 0, 0), QLatin1String(kValues[i]), ink, makeFont(32, 700), tl);
    text(p, card.adjusted(20, 86, 0, 0), QStringLiteral("▲ ") + QLatin1String(kChanges[i]),
         QColor(24, 160, 88), makeFont(14, 600), tl);
  }

  const QRectF chart(224, 232, 852, 208);
  p.setPen(QPen(line, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(chart, 16, 16);
  text(p, chart.adjusted(24, 16, 0, 0), QStringLiteral("Revenue"), ink, makeFont(17, 600), tl);
  QPainterPath curve;
  QList<QPointF> points;
  // Dividing by 23 for 24 points puts the last one exactly on the right inset.
  for (int i = 0; i < 24; ++i) {
    const double x = chart.left() + 28 + (chart.width() - 56) * i / 23.0;
    // A rising line plus a small wave whose phase comes from the seed. The value stays between
    // 0.18 and 0.93, so the curve keeps inside the panel and below its heading.
    const double v = (i / 23.0) * 0.55 + 0.28 + 0.1 * std::sin(0.9 * i + seed);
    points << QPointF(x, (chart.bottom() - 28) - v * (chart.height() - 84));
  }
  curve.moveTo(points.first());
  for (int i = 1; i < points.size(); ++i) curve.lineTo(points.at(i));
  // The filled area is a separate closed path, because stroking it would also draw a line along
  // its sides and base.
  QPainterPath area;
  area.moveTo(points.first().x(), chart.bottom() - 24);
  area.lineTo(points.first());
  for (int i = 1; i < points.size(); ++i) area.lineTo(points.at(i));
  area.lineTo(points.last().x(), chart.bottom() - 24);
  area.closeSubpath();
  QLinearGradient fill(0, chart.top(), 0, chart.bottom());
  QColor top = accent;
  top.setAlpha(90);
  QColor bottom = accent;
  bottom.setAlpha(0);
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(area);
  p.setPen(QPen(accent, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Without this the painter would fill the open curve as if its ends were joined.
  p.setBrush(Qt::NoBrush);
  p.drawPath(curve);

  const QRectF orders(224, 462, 852, 196);
  p.setPen(QPen(line, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(orders, 16, 16);
  text(p, orders.adjusted(24, 14, 0, 0), QStringLiteral("Recent orders"), ink, makeFont(17, 600), tl);
  for (int i = 0; i < 3; ++i) {
    const double y = orders.top() + 56 + 44 * i;
    p.setPen(QColor(236, 238, 245));
    p.drawLine(QPointF(orders.left() + 20, y), QPointF(orders.right() - 20, y));
    // Names are decoded as UTF-8 because one contains an accented letter; the mail and amount
    // columns are plain ASCII, for which Latin-1 is enough.
    text(p, QRectF(orders.left() + 24, y, 200, 44), QString::fromUtf8(kOrders[i].name), ink, makeFont(15, 600), vc);
    text(p, QRectF(orders.left() + 232, y, 260, 44), QLatin1String(kOrders[i].mail), muted, makeFont(15, 400), vc);
    text(p, QRectF(orders.left() + 520, y, 140, 44), QLatin1String(kOrders[i].amount), ink, makeFont(15, 400), vc);
    const QRectF badge(orders.right() - 120, y + 10, 72, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 160, 88, 30));
    p.drawRoundedRect(badge, 12, 12);
    text(p, badge, QStringLiteral("Paid"), QColor(18, 130, 70), makeFont(13, 600), Qt::AlignCenter);
  }
  return image;
}

QImage renderDesktop(double dpr, PageGeometry* geometryOut)
{
  // Pixels are the logical size times the ratio, so 1.5 gives 1920 x 1200. With the ratio set on
  // the image, the painter below works in logical units of 1280 x 800.
  QImage image(std::lround(1280 * dpr), std::lround(800 * dpr), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient sky(0, 0, 1280, 800);
  sky.setColorAt(0, QColor(38, 28, 110));
  sky.setColorAt(0.5, QColor(98, 56, 196));
  sky.setColorAt(1, QColor(236, 112, 160));
  p.fillRect(QRectF(0, 0, 1280, 800), sky);
  QRadialGradient glow(QPointF(980, 120), 520);
  glow.setColorAt(0, QColor(255, 210, 160, 150));
  glow.setColorAt(1, QColor(255, 210, 160, 0));
  p.fillRect(QRectF(0, 0, 1280, 800), glow);

  p.fillRect(QRectF(0, 0, 1280, 28), QColor(255, 255, 255, 46));
  text(p, QRectF(18, 0, 400, 28), QStringLiteral("Firefox     File     Edit     View     History"), Qt::white,
       makeFont(13, 600), Qt::AlignLeft | Qt::AlignVCenter);
  text(p, QRectF(1060, 0, 200, 28), QStringLiteral("Thu 15 Oct   9:41"), Qt::white, makeFont(13, 400),
       Qt::AlignRight | Qt::AlignVCenter);

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawRoundedRect(QRectF(46, 466, 380, 250), 14, 14);
  p.setBrush(QColor(255, 244, 205));
  p.drawRoundedRect(QRectF(40, 458, 380, 250), 14, 14);
  text(p, QRectF(62, 478, 340, 30), QStringLiteral("Launch checklist"), QColor(110, 90, 30), makeFont(15, 600),
       Qt::AlignLeft | Qt::AlignVCenter);
  text(p, QRectF(62, 516, 340, 150),
       QStringLiteral("☑ Final copy review\n☑ Pricing page live\n☐ Update screenshots\n☐ Send changelog"),
       QColor(110, 90, 30), makeFont(14, 400), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);

  const QRectF win(170, 64, 940, 678);
  const double scale = 940.0 / 1100.0;
  p.setPen(Qt::NoPen);
  // Six nearly transparent shapes of growing size lie on top of each other and add up to a soft
  // shadow, darkest at the window. It reaches further down than up: the largest extends 25 units
  // below and 10 above.
  for (int i = 0; i <= 5; ++i) {
    p.setBrush(QColor(0, 0, 0, 10));
    p.drawRoundedRect(win.adjusted(-3 * i, -2 * i, 3 * i, 5 * i), 16 + 2 * i, 16 + 2 * i);
  }
  p.setBrush(QColor(236, 237, 242));
  p.drawRoundedRect(win, 14, 14);
  const QColor dots[] = {QColor(255, 95, 87), QColor(254, 188, 46), QColor(40, 200, 64)};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(dots[i]);
    p.drawEllipse(QPointF(win.left() + 22 + 22 * i, win.top() + 19), 6.5, 6.5);
  }
  text(p, QRectF(win.left(), win.top(), win.width(), 38), QStringLiteral("Acme — Dashboard"), QColor(90, 96, 115),
       makeFont(13, 600), Qt::AlignCenter);
  // The page is painted at device resolution, 1880 x 1280 pixels at a ratio of 2, and then drawn
  // into 940 x 640 logical units. Painting it at logical size and enlarging it would blur the
  // text.
  const QImage page = renderDashboard(QSize(int(win.width() * dpr), int((win.height() - 38) * dpr)), 0, -1,
                                      QStringLiteral("Overview"));
  p.drawImage(QRectF(win.left(), win.top() + 38, win.width(), win.height() - 38), page);

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 70));
  p.drawRoundedRect(QRectF(420, 728, 440, 62), 20, 20);
  const int hues[] = {210, 12, 130, 280, 48, 330, 180};
  for (int i = 0; i < 7; ++i) {
    p.setBrush(QColor::fromHsv(hues[i], 170, 240));
    p.drawRoundedRect(QRectF(436 + 60 * i, 738, 44, 44), 11, 11);
  }
  // The caller may pass null when it needs only the picture. The values are logical units, not
  // device pixels, and the 38 is the title strip height used above.
  if (geometryOut) {
    geometryOut->window = win;
    geometryOut->chromeHeight = 38;
    geometryOut->scale = scale;
  }
  return image;
}

double smoothstep(double t)
{
  // Starts and ends slowly: 0.25 gives 0.15625, 0.5 gives 0.5, and 0 and 1 map to themselves.
  // Nothing is clamped here, so callers keep t between 0 and 1.
  return t * t * (3 - 2 * t);
}

void sendMouse(QWidget* widget, QEvent::Type type, QPointF localPos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
  // The event goes straight to the widget and has been handled when sendEvent() returns; the real
  // pointer does not move. `button` is the one that changed, `buttons` the ones held after the
  // event.
  QMouseEvent event(type, localPos, widget->mapToGlobal(localPos), button, buttons, Qt::NoModifier,
                    QPointingDevice::primaryPointingDevice());
  QApplication::sendEvent(widget, &event);
}

namespace {

void move(QWidget* w, QPointF at, bool held)
{
  // A move has no changed button; the held state alone tells the widget a drag from a hover.
  sendMouse(w, QEvent::MouseMove, at, Qt::NoButton, held ? Qt::LeftButton : Qt::NoButton);
}

void press(QWidget* w, QPointF at)
{
  sendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

void release(QWidget* w, QPointF at)
{
  // No button is listed as held, since Qt reports the state after the release.
  sendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

}  // namespace

void dragLine(QWidget* widget, Clip& clip, QPointF from, QPointF to, int steps)
{
  // A plain move comes first, so the widget has the pointer at the starting point before the
  // button goes down.
  move(widget, from, false);
  press(widget, from);
  // Counts from 1 to steps, so the last move lands exactly on `to` before the release. The drag
  // adds steps + 1 frames: 18 steps make 19 frames lasting 18 * 40 + 300 = 1020 ms.
  for (int i = 1; i <= steps; ++i) {
    move(widget, from + (to - from) * smoothstep(double(i) / steps), true);
    clip.addFrame(widget, 40, 12);
  }
  release(widget, to);
  clip.addFrame(widget, 300, 40);
}

void dragPath(QWidget* widget, Clip& clip, const QList<QPointF>& points, int every)
{
  // The list must not be empty, and `every` must be at least 1 because it serves as a divisor
  // below.
  move(widget, points.first(), false);
  press(widget, points.first());
  for (int i = 1; i < points.size(); ++i) {
    move(widget, points.at(i), true);
    // Only the frames are thinned out; each point is still sent, so the stroke keeps its full
    // shape.
    if (i % every == 0) clip.addFrame(widget, 40, 8);
  }
  release(widget, points.last());
  clip.addFrame(widget, 300, 40);
}

// Sends the three events without a pause or a frame; callers that depend on the effect let events
// run afterwards.
void clickAt(QWidget* widget, QPointF pos)
{
  move(widget, pos, false);
  press(widget, pos);
  release(widget, pos);
}

void sendKey(QObject* target, int key, const QString& text)
{
  // For typed characters the text carries the input and the key code may be 0, as typeText() does;
  // for keys such as Escape the code counts and the text is empty.
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text, false, 1);
  QApplication::sendEvent(target, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text, false, 1);
  QApplication::sendEvent(target, &up);
}

void typeText(QObject* target, Clip& clip, QWidget* grabbed, const QString& text, int every)
{
  for (int i = 0; i < text.size(); ++i) {
    sendKey(target, 0, text.mid(i, 1));
    // The second test makes sure that the complete text is seen. With `every` at 2, 17 characters
    // give frames at the indexes 0, 2 and so on to 16, nine in all, while 4 characters give 0, 2
    // and 3.
    if (i % every == 0 || i == text.size() - 1) clip.addFrame(grabbed, 80, 20);
  }
}

SettingsConfig overlaySettings(const SettingsConfig& settings)
{
  // Works on a copy, so the settings of the caller keep their own values.
  SettingsConfig copy = settings;
  copy.showMagnifier = false;
  copy.showColorPicker = false;
  copy.showOperationTips = false;
  copy.toolGuideShown = true;
  return copy;
}

// Describes a made-up display of 1280 x 800 and opens the overlay on it. Only the pixel ratio
// comes from the real primary screen, so that the painted image has as many pixels as the overlay
// needs there.
OverlaySession::OverlaySession(const SettingsConfig& settings, bool select)
{
  const double dpr = QGuiApplication::primaryScreen()->devicePixelRatio();
  display.id = 1;
  display.name = QStringLiteral("demo");
  display.geometry = QRect(0, 0, 1280, 800);
  display.devicePixelRatio = dpr;
  display.primary = true;
  display.image = renderDesktop(dpr, &page);
  overlay = std::make_unique<ui::CaptureOverlay>(display, overlaySettings(settings));
  overlay->setGeometry(0, 0, 1280, 800);
  overlay->show();
  // Gives the newly shown window time to paint and settle before the first input reaches it.
  pumpEvents(350);
  // Drags out a selection without taking frames, so a clip that asks for it begins with the area
  // already chosen.
  if (select) {
    QWidget* w = overlay.get();
    const QPointF a = at(176, 56);
    const QPointF b = at(1092, 672);
    move(w, a, false);
    press(w, a);
    // A stop halfway makes this a drag with more than one move event, as a hand would produce.
    move(w, (a + b) / 2, true);
    move(w, b, true);
    release(w, b);
    pumpEvents(350);
  }
}

OverlaySession::~OverlaySession()
{
  // Destroys the overlay while the display and page members still exist, whatever the order in
  // which the class declares them.
  overlay.reset();
}

void runOverlayClip(const QString& outDir, const SettingsConfig& settings, const char* name,
                    const std::function<void(OverlaySession&, Clip&)>& body)
{
  // The frame common to the annotation clips: an opening picture held for 600 ms, the steps of
  // `body`, and a final picture held for 1200 ms. A body that returns early still gets its closing
  // frame and its line of output.
  Clip clip(outDir, QLatin1String(name));
  OverlaySession session(settings, true);
  clip.addFrame(session.overlay.get(), 600, 150);
  body(session, clip);
  clip.addFrame(session.overlay.get(), 1200, 100);
  session.overlay->close();
  demoOut() << name << " frames=" << clip.frameCount() << '\n';
}

// ---- Annotation tool clips ----

namespace {

// Eased moves from `from` to `to`, each followed by a short frame.
void glide(QWidget* w, Clip& clip, QPointF from, QPointF to, int moves)
{
  for (int i = 1; i <= moves; ++i) {
    move(w, from + (to - from) * smoothstep(double(i) / moves), false);
    clip.addFrame(w, 40, 12);
  }
}

void dragRect(QWidget* w, Clip& clip, const QRectF& r, int steps)
{
  dragLine(w, clip, r.topLeft(), r.bottomRight(), steps);
}

QRectF grown(const QRectF& r, double g)
{
  // Widens the rectangle by g on each side: 272 x 118 with 6 becomes 284 x 130.
  return r.adjusted(-g, -g, g, g);
}

}  // namespace

void demoCapture(const QString& outDir, const SettingsConfig& settings)
{
  Clip clip(outDir, QStringLiteral("capture"));
  // Opened without a selection, unlike in runOverlayClip(), because choosing the area is part of
  // what this clip shows.
  OverlaySession s(settings, false);
  QWidget* w = s.overlay.get();
  clip.addFrame(w, 700, 120);
  glide(w, clip, QPointF(980, 150), s.at(360, 160), 16);
  clip.addFrame(w, 700, 80);
  dragLine(w, clip, s.at(176, 56), s.at(1092, 672), 22);
  clip.addFrame(w, 600, 150);
  // The three tools are used one after another on the same overlay, so each later frame also
  // contains the earlier annotations.
  s.overlay->setTool(ToolRect);
  dragRect(w, clip, grown(s.rect(224, 92, 272, 118), 6), 18);
  s.overlay->setTool(ToolArrow);
  dragLine(w, clip, s.at(640, 40), s.at(840, 112), 18);
  s.overlay->setTool(ToolMosaic);
  dragRect(w, clip, s.rect(450, 520, 250, 134), 18);
  clip.addFrame(w, 1400, 100);
  s.overlay->close();
}

void demoSelect(const QString& outDir, const SettingsConfig& settings)
{
  Clip clip(outDir, QStringLiteral("select"));
  OverlaySession s(settings, false);
  QWidget* w = s.overlay.get();
  clip.addFrame(w, 600, 120);
  QPointF from(980, 150);
  // Four stops, each reached in 12 small moves and then held for 450 ms. `from` takes over the
  // last stop, so the pointer path has no jumps.
  for (const QPointF& to : {s.at(360, 160), s.at(640, 330), s.at(700, 40), s.at(1000, 580)}) {
    glide(w, clip, from, to, 12);
    clip.addFrame(w, 450, 60);
    from = to;
  }
  dragLine(w, clip, s.at(176, 56), s.at(1092, 672), 24);
  clip.addFrame(w, 1200, 100);
  s.overlay->close();
}

void demoShapes(const QString& outDir, const SettingsConfig& settings)
{
  runOverlayClip(outDir, settings, "shapes", [](OverlaySession& s, Clip& clip) {
    QWidget* w = s.overlay.get();
    s.overlay->setTool(ToolRect);
    clip.addFrame(w, 300, 60);
    dragRect(w, clip, grown(s.rect(224, 92, 272, 118), 6), 18);
    s.overlay->setTool(ToolCircle);
    clip.addFrame(w, 300, 60);
    dragRect(w, clip, grown(s.rect(804, 92, 272, 118), 8), 18);
  });
}

void demoArrows(const QString& outDir, const SettingsConfig& settings)
{
  runOverlayClip(outDir, settings, "arrows", [](OverlaySession& s, Clip& clip) {
    QWidget* w = s.overlay.get();
    s.overlay->setTool(ToolArrow);
    clip.addFrame(w, 300, 60);
    dragLine(w, clip, s.at(660, 44), s.at(880, 120), 18);
    s.overlay->setTool(ToolLine);
    clip.addFrame(w, 300, 60);
    dragLine(w, clip, s.at(244, 640), s.at(420, 640), 18);
  });
}

void demoPen(const QString& outDir, const SettingsConfig& settings)
{
  runOverlayClip(outDir, settings, "pen", [](OverlaySession& s, Clip& clip) {
    QWidget* w = s.overlay.get();
    s.overlay->setTool(ToolPen);
    clip.addFrame(w, 300, 60);
    QList<QPointF> loop;
    for (int i = 0; i <= 40; ++i) {
      // Slightly more than a full turn: the last angle is 1.05 * 360 = 378 degrees, so the loop
      // overlaps its own beginning as a hand-drawn one does.
      const double a = i / 40.0 * 2 * M_PI * 1.05;
      loop << s.at(700, 540) + QPointF(64 * std::cos(a), 18 * std::sin(a));
    }
    dragPath(w, clip, loop, 1);
    s.overlay->setTool(ToolMarker);
    clip.addFrame(w, 300, 60);
    QList<QPointF> stroke;
    // 25 points with a spacing of 8.5 run level from x 450 to x 654.
    for (int i = 0; i <= 24; ++i) stroke << s.at(450 + 8.5 * i, 556);
    dragPath(w, clip, stroke, 1);
  });
}

void demoText(const QString& outDir, const SettingsConfig& settings)
{
  runOverlayClip(outDir, settings, "text", [](OverlaySession& s, Clip& clip) {
    QWidget* w = s.overlay.get();
    s.overlay->setTool(ToolText);
    clip.addFrame(w, 300, 60);
    clickAt(w, s.at(560, 300));
    pumpEvents(120);
    // Searched for only after the click and a pause, because the field is expected as a result of
    // that click. When there is none, the clip ends with the wrapper's closing frame.
    auto* field = w->findChild<ui::OutlinedTextEdit*>();
    if (!field) return;
    clip.addFrame(w, 300, 60);
    typeText(field, clip, w, QStringLiteral("Up 24% this month"), 2);
    sendKey(field, Qt::Key_Escape, QString());
    clip.addFrame(w, 500, 80);
  });
}

void demoNumbers(const QString& outDir, const SettingsConfig& settings)
{
  runOverlayClip(outDir, settings, "numbers", [](OverlaySession& s, Clip& clip) {
    QWidget* w = s.overlay.get();
    s.overlay->setTool(ToolSequence);
    clip.addFrame(w, 300, 60);
    for (const QPointF& p : {s.at(300, 150), s.at(590, 150), s.at(880, 150), s.at(700, 330)}) {
      // Each point is first hovered and photographed, then clicked and photographed again, so the
      // number does not appear in the same frame as the pointer's arrival.
      move(w, p, false);
      clip.addFrame(w, 160, 40);
      clickAt(w, p);
      clip.addFrame(w, 450, 60);
    }
  });
}

void demoMosaic(const QString& outDir, const SettingsConfig& settings)
{
  runOverlayClip(outDir, settings, "mosaic", [](OverlaySession& s, Clip& clip) {
    QWidget* w = s.overlay.get();
    s.overlay->setTool(ToolMosaic);
    clip.addFrame(w, 300, 60);
    dragRect(w, clip, s.rect(450, 520, 250, 134), 18);
    // The button is found by a property, not by its caption, so the search does not depend on the
    // interface language. Without a bar or a match the clip keeps only the first drag.
    QToolButton* blur = nullptr;
    if (QWidget* bar = s.overlay->attributeBar())
      for (QToolButton* b : bar->findChildren<QToolButton*>())
        if (b->property("dravikSegmentKey").toString() == QLatin1String("blur")) blur = b;
    if (!blur) return;
    blur->click();
    pumpEvents(80);
    clip.addFrame(w, 300, 60);
    dragRect(w, clip, s.rect(244, 520, 190, 134), 18);
  });
}

void demoSpotlight(const QString& outDir, const SettingsConfig& settings)
{
  runOverlayClip(outDir, settings, "spotlight", [](OverlaySession& s, Clip& clip) {
    QWidget* w = s.overlay.get();
    s.overlay->setTool(ToolSpotlight);
    clip.addFrame(w, 300, 60);
    dragRect(w, clip, grown(s.rect(224, 92, 272, 118), 10), 22);
  });
}

void demoMagnifier(const QString& outDir, const SettingsConfig& settings)
{
  runOverlayClip(outDir, settings, "magnifier", [](OverlaySession& s, Clip& clip) {
    QWidget* w = s.overlay.get();
    s.overlay->setTool(ToolMagnifier);
    clip.addFrame(w, 300, 60);
    dragLine(w, clip, s.at(930, 270), s.at(1030, 330), 22);
  });
}

void demoSmartErase(const QString& outDir, const SettingsConfig& settings)
{
  runOverlayClip(outDir, settings, "smarterase", [](OverlaySession& s, Clip& clip) {
    QWidget* w = s.overlay.get();
    s.overlay->setTool(ToolSmartErase);
    clip.addFrame(w, 500, 60);
    dragRect(w, clip, s.rect(236, 560, 840, 48), 22);
    // Leaves extra time for work that finishes through the event loop before the closing frame is
    // taken.
    pumpEvents(300);
  });
}

void demoEraser(const QString& outDir, const SettingsConfig& settings)
{
  runOverlayClip(outDir, settings, "eraser", [](OverlaySession& s, Clip& clip) {
    QWidget* w = s.overlay.get();
    // The rectangle and the arrow are drawn in 10 steps, fewer than in their own clips, because
    // here they only supply something to erase.
    s.overlay->setTool(ToolRect);
    dragRect(w, clip, grown(s.rect(224, 92, 272, 118), 6), 10);
    s.overlay->setTool(ToolArrow);
    dragLine(w, clip, s.at(640, 44), s.at(840, 112), 10);
    s.overlay->setTool(ToolEraser);
    clip.addFrame(w, 400, 60);
    QList<QPointF> zigzag;
    // x advances by 8 while y goes through 100, 130, 160 and 190 and starts over: a sawtooth of 21
    // points that sweeps a band and not just a line.
    for (int i = 0; i <= 20; ++i) zigzag << s.at(210 + 8 * i, 100 + 30 * (i % 4));
    dragPath(w, clip, zigzag, 1);
  });
}

void demoWatermark(const QString& outDir, const SettingsConfig& settings)
{
  runOverlayClip(outDir, settings, "watermark", [](OverlaySession& s, Clip& clip) {
    QWidget* w = s.overlay.get();
    s.overlay->setTool(ToolWatermark);
    clip.addFrame(w, 400, 60);
    const QString mark = QStringLiteral("Acme · Confidential");
    // The text grows by two characters per frame. Its 19 characters give n = 1, 3 and so on to 19,
    // ten frames in all.
    for (int n = 1; n <= mark.size(); n += 2) {
      s.overlay->editor().setWatermarkText(mark.left(n), false);
      // The text is set on the editor directly, past the overlay's own controls, so the repaint is
      // requested here.
      w->update();
      clip.addFrame(w, 80, 30);
    }
    // Sets the whole text once more with the flag true, which the partial texts above do not use.
    // It also completes a text of even length, where the loop would stop one character short.
    s.overlay->editor().setWatermarkText(mark, true);
    w->update();
    clip.addFrame(w, 800, 60);
  });
}

// ---- OCR and pin clips ----

void demoOcr(const QString& outDir, const SettingsConfig& settings)
{
  Clip clip(outDir, QStringLiteral("ocr"));
  OverlaySession s(settings, false);
  QWidget* w = s.overlay.get();
  clip.addFrame(w, 400, 120);
  dragLine(w, clip, s.at(236, 472), s.at(1076, 656), 18);
  clip.addFrame(w, 400, 100);
  // Emits the toolbar's own signal, so the action takes the path of a press on the button without
  // needing its position.
  if (ui::ToolbarWidget* bar = s.overlay->toolbar()) emit bar->actionTriggered(ToolOcr);
  bool shown = false;
  // Takes up to 60 frames with 50 ms of waiting before each, so at least 3 seconds pass before it
  // gives up. The frames taken meanwhile stay in the clip and show the waiting.
  for (int i = 0; i < 60 && !shown; ++i) {
    clip.addFrame(w, 100, 50);
    // Both editor classes are searched, since QPlainTextEdit and QTextEdit do not derive from one
    // another. A visible editor with text in it counts as the result.
    for (QPlainTextEdit* e : w->findChildren<QPlainTextEdit*>())
      if (e->isVisible() && !e->toPlainText().isEmpty()) shown = true;
    for (QTextEdit* e : w->findChildren<QTextEdit*>())
      if (e->isVisible() && !e->toPlainText().isEmpty()) shown = true;
  }
  clip.addFrame(w, 1600, 150);
  demoOut() << "ocr shown=" << (shown ? 1 : 0) << '\n';
  s.overlay->close();
}

// ---- Demo recording ----

void makeDemoVideo(DemoVideo& video)
{
  video.path = video.folder.path() + QStringLiteral("/demo.mp4");
  const auto writer = platform::createVideoWriter();
  platform::VideoWriterOptions options;
  options.path = video.path;
  options.size = QSize(960, 600);
  options.fps = 30.0;
  QString error;
  if (!writer->open(options, &error)) {
    demoOut() << "video writer: " << error << '\n';
    return;
  }
  // 240 frames at 30 per second make 8 seconds. The writer gets its times in seconds, while the
  // input tracks further down are in milliseconds.
  for (int i = 0; i < 240; ++i) {
    const double t = i / 30.0;
    // Picks the highlighted card by time: none before 2.0 s, then the first, the second from 4.4 s
    // and the third from 6.2 s. The changes fall on or shortly after the clicks at 2000, 4300 and
    // 6000 ms.
    const int card = t < 2.0 ? -1 : t < 4.4 ? 0 : t < 6.2 ? 1 : 2;
    const QImage frame = renderDashboard(QSize(960, 600), 0, card, QStringLiteral("Overview"))
                             .convertToFormat(QImage::Format_RGB32);
    writer->writeFrame(frame, t);
  }
  if (!writer->finish(nullptr)) return;
  record::InputTracks& tracks = video.tracks;
  tracks.hasInput = true;
  tracks.rw = 960;
  tracks.rh = 600;
  // Converts page units of renderDashboard() into pixels of the 960 x 600 video, so (300, 160)
  // becomes about (261.8, 141.2).
  const auto toVideo = [](double x, double y) { return QPointF(x * 960 / 1100, y * 600 / 680); };
  struct Waypoint {
    double t, x, y;
  };
  static const Waypoint kPath[] = {{0, 260, 520},    {1200, 330, 300}, {2000, 380, 150},
                                   {3000, 400, 160}, {4300, 640, 160}, {5000, 680, 150},
                                   {6000, 870, 170}, {7000, 900, 330}, {8000, 700, 540}};
  // One pointer sample per 100 ms, from 0 to 7900.
  for (int m = 0; m < 80; ++m) {
    const double time = 100.0 * m;
    // k becomes the waypoint before the current time and stops at 7, so k + 1 stays inside the
    // nine entries. At 1600 ms it is 1, halfway between the points for 1200 and 2000, which gives
    // the page position (355, 225).
    int k = 0;
    while (k + 2 < 9 && time > kPath[k + 1].t) ++k;
    double span = kPath[k + 1].t - kPath[k].t;
    // Prevents a division by zero should two waypoints ever have the same time.
    if (span <= 0) span = 1;
    const double e = smoothstep(std::clamp((time - kPath[k].t) / span, 0.0, 1.0));
    const QPointF at = toVideo(kPath[k].x + (kPath[k + 1].x - kPath[k].x) * e,
                               kPath[k].y + (kPath[k + 1].y - kPath[k].y) * e);
    tracks.mouse.append({time, QStringLiteral("m"), at.x(), at.y(), 0, 0, QString()});
  }
  const double clickTimes[] = {2000, 4300, 6000};
  for (int card = 0; card < 3; ++card) {
    const QPointF at = toVideo(300 + 290 * card, 160);
    // Each press is followed by its release 90 ms later at the same spot.
    tracks.mouse.append({clickTimes[card], QStringLiteral("cd"), at.x(), at.y(), 1, 0, QString()});
    tracks.mouse.append({clickTimes[card] + 90, QStringLiteral("cu"), at.x(), at.y(), 1, 0, QString()});
  }
  // The clicks were appended after all the moves and have to be merged into time order. A stable
  // sort keeps the move sample at 2000 ms ahead of the click at 2000 ms, so the pointer arrives
  // before it presses.
  std::stable_sort(tracks.mouse.begin(), tracks.mouse.end(),
                   [](const record::InputTrackEvent& a, const record::InputTrackEvent& b) {
                     return a.time < b.time;
                   });
  // The caption a person sees for the area-screenshot shortcut of the recorded system.
  static const char* const kNames[] = {"Ctrl", "Shift", "4"};
  for (int i = 0; i < 3; ++i)
    tracks.keys.append({6900.0 + 250 * i, QStringLiteral("kd"), 0, 0, 0, 8 + i, QLatin1String(kNames[i])});
  // Set as the last step: after a failure of the writer the function has returned without touching
  // it.
  video.ok = true;
}

bool waitForPreview(const ui::VideoEditWindow& window, double atMs)
{
  // Frames are decoded on a thread of their own and come late on a busy machine; a picture
  // taken before shows the editor loading, or the frame of an earlier seek.
  constexpr int kLongestDecodeMs = 60000;
  const ui::VideoCanvas* canvas = window.canvas();
  const auto atFrame = [&] {
    // The tolerance of half a millisecond absorbs rounding, yet a neighbouring frame cannot pass
    // for the wanted one, as frames at 30 per second lie about 33 ms apart.
    return !canvas->currentFrame().isNull() && std::abs(canvas->frameTime() - atMs) < 0.5;
  };
  const bool shown = waitFor(atFrame, kLongestDecodeMs);
  if (!shown) demoOut() << "the video editor showed no frame at " << atMs << " ms\n";
  return shown;
}

std::unique_ptr<ui::VideoEditWindow> openVideoEditor(
    const DemoVideo& video, const SettingsConfig& settings,
    const std::function<std::unique_ptr<platform::IVideoReader>(const QString&)>& readers)
{
  auto window = std::make_unique<ui::VideoEditWindow>(settings);
  // Installed before loadVideo(), so that the load can already use it; an empty function leaves
  // the window's own factory in place.
  if (readers) window->setReaderFactoryForTests(readers);
  window->resize(1280, 800);
  if (!window->loadVideo(video.path, video.tracks, QString(), QString())) return nullptr;
  window->show();
  // The window is returned only once the frame at its playhead is visible, so a caller can take a
  // picture at once. On a failed load or a time-out the caller gets null and the window is
  // destroyed.
  if (!waitForPreview(*window, window->playhead())) return nullptr;
  // A reference into the window's project: the assignments change the project itself but tell
  // nobody, so onEditsChanged() has to follow them.
  edit::BackgroundSettings& bg = window->project().bg;
  bg.type = edit::BackgroundType::Generated;
  bg.genStyle = QStringLiteral("aesthetic-fluid");
  bg.padding = 22;
  bg.cornerRadius = 14;
  bg.shadowSize = 24;
  window->onEditsChanged(true);
  return window;
}

}  // namespace dravik::probes::showcase

/*
 * Produces the welcome pictures by staging the program's own overlay, pin, recording and editor
 * widgets over painted demo content and framing each grab on a gradient card. renderWelcomeArt
 * picks builders from a table by name; each builder sets up its scene, pumps events until the
 * widgets have settled, grabs them and passes the shot to composeArt. A null image is how a
 * builder reports failure. Scenes are laid out in logical units, mostly on a 1280 by 800 screen,
 * and are multiplied by the device pixel ratio only where image pixels are cut.
 */
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "app/probes/showcase.h"
#include "app/probes/welcomeart.h"

#include "annotation/tooltype.h"
#include "capture/overlay/captureoverlay.h"
#include "core/translationmanager.h"
#include "editor/editwindow.h"
#include "pin/pinwindow.h"
#include "record/recordpanel.h"
#include "toolbars/attributebar.h"
#include "toolbars/longcapturetoolbar.h"
#include "toolbars/toolbarwidget.h"
#include "ui/kit/outlinedtextedit.h"
#include "ui/kit/theme.h"
#include "video/videoeditwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTextStream>

#include <cmath>

namespace dravik::probes {

// Grows by union, so only the final clip to the screen can take anything away. With a crop ending
// at x 1160, a bar ending at 1200 moves the right edge to 1212. Empty rectangles are skipped
// because the margin would make them 24 units wide and pull the crop towards the origin; callers
// rely on that to pass a missing part as an empty rectangle.
QRectF cropHolding(const QRectF& crop, const QList<QRectF>& whole, const QRectF& screen)
{
  constexpr double kRoom = 12;
  QRectF out = crop;
  for (const QRectF& part : whole)
    if (!part.isEmpty()) out = out.united(part.adjusted(-kRoom, -kRoom, kRoom, kRoom));
  return out.intersected(screen);
}

namespace {

// The texts the pictures paint themselves, in the language of the run.
struct WelcomeArtText {
  Q_DECLARE_TR_FUNCTIONS(WelcomeArt)
};

using namespace showcase;

double primaryRatio()
{
  return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// The canvas size is tied to composeArt, which centres its card on x 700, half of this width.
QImage artBackground()
{
  QImage image(1400, 1500, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient base(0, 0, 0, 1500);
  base.setColorAt(0, QColor(248, 196, 236));
  base.setColorAt(0.55, QColor(210, 190, 250));
  base.setColorAt(1, QColor(160, 202, 252));
  p.fillRect(image.rect(), base);
  // Both glows end on their own colour with zero alpha, so they fade into the base gradient
  // without an edge.
  QRadialGradient low(QPointF(0, 1500), 900);
  low.setColorAt(0, QColor(140, 196, 255, 230));
  low.setColorAt(1, QColor(140, 196, 255, 0));
  p.fillRect(image.rect(), low);
  QRadialGradient high(QPointF(1400, 0), 800);
  high.setColorAt(0, QColor(255, 190, 226, 200));
  high.setColorAt(1, QColor(255, 190, 226, 0));
  p.fillRect(image.rect(), high);
  return image;
}

// Fits the crop into maxW by maxH without distorting it: width is tried first, and height takes
// over if the result is too tall. In a box of 1080 by 1060, a 980 by 760 crop becomes about 1080
// by 838, while a 600 by 800 crop would need 1440 in height and so becomes 795 by 1060. The crop
// is in logical units, must have a height, and when null stands for the whole shot.
QImage composeArt(const QImage& shot, QRectF crop, double maxW, double maxH, double centreY)
{
  const double r = shot.devicePixelRatio();
  if (crop.isNull()) crop = QRectF(QPointF(0, 0), QSizeF(shot.size()) / r);
  // QImage::copy counts device pixels, so at ratio 2 a crop starting at x 180 is cut from pixel
  // 360.
  const QImage cut = shot.copy(QRectF(crop.topLeft() * r, crop.size() * r).toRect());
  const double aspect = crop.width() / crop.height();
  double w = maxW;
  double h = maxW / aspect;
  if (h > maxH) {
    h = maxH;
    w = maxH * aspect;
  }
  const QRectF target(700 - w / 2, centreY - h / 2, w, h);
  QImage art = artBackground();
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setPen(Qt::NoPen);
  // The soft shadow is fourteen faint layers, each larger than the one before, so they overlap
  // most near the card. The last reaches 31.2 units past the sides and 60.2 below but only 3.6
  // above, which makes the shadow fall downwards.
  for (int i = 0; i < 14; ++i) {
    p.setBrush(QColor(40, 30, 90, 7));
    p.drawRoundedRect(target.adjusted(-2.4 * i, 12 - 1.2 * i, 2.4 * i, 3.4 * i + 16), 38 + 2 * i, 38 + 2 * i);
  }
  QPainterPath rounded;
  rounded.addRoundedRect(target, 36, 36);
  p.save();
  // The shot has square corners, so it is drawn through a rounded clip. The clip is lifted again
  // before the outline, or the outer half of that stroke would be lost.
  p.setClipPath(rounded);
  p.drawImage(target, cut);
  p.restore();
  p.setPen(QPen(QColor(255, 255, 255, 90), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(target, 36, 36);
  return art;
}

// The welcome carousel cuts up to a tenth of the picture's width off each side to cover its
// panel: the framed shot keeps clear of that band, or a sliver of its edge shows at the rim.
QImage composeArt(const QImage& shot, const QRectF& crop)
{
  // A tenth of the 1400 wide canvas is 140 per side. A card of at most 1080 spans x 160 to 1240
  // and so stays 20 units clear of each band.
  return composeArt(shot, crop, 1080, 1060, 660);
}

bool saveArt(const QImage& picture, const QString& folder, const QString& name)
{
  QDir().mkpath(folder);
  const QString path = QDir(folder).filePath(name + QStringLiteral(".jpg"));
  // JPEG has no alpha channel, so the picture is made opaque first.
  const bool ok = picture.convertToFormat(QImage::Format_RGB32).save(path, "JPG", 90);
  demoOut() << (ok ? "wrote " : "FAILED ") << path << '\n';
  return ok;
}

// Plays a complete left button drag. The move without a button comes first so the widget knows the
// pointer position before the press, and the last of the four steps lands exactly on the end
// point, where the release follows. Events are pumped between steps so that each move is handled
// on its own.
void dragInOverlay(QWidget* w, QPointF from, QPointF to)
{
  sendMouse(w, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
  sendMouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  for (int i = 1; i <= 4; ++i) {
    sendMouse(w, QEvent::MouseMove, from + (to - from) * (i / 4.0), Qt::NoButton, Qt::LeftButton);
    pumpEvents(15);
  }
  sendMouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  pumpEvents(120);
}

// Relies on QRectF, whose bottomRight is the true corner; with QRect it would be one unit short.
void dragRectInOverlay(QWidget* w, const QRectF& r)
{
  dragInOverlay(w, r.topLeft(), r.bottomRight());
}

// The overlay's tool bars as they stand, in overlay coordinates: a picture that shows the
// program shows them whole, however long their labels are in the language of the run.
QList<QRectF> overlayBars(const ui::CaptureOverlay& overlay)
{
  // Bars that are null or hidden are left out, so the list can be empty and the crop then stays as
  // it was.
  QList<QRectF> bars;
  for (const QWidget* bar : {static_cast<const QWidget*>(overlay.toolbar()),
                             static_cast<const QWidget*>(overlay.attributeBar())})
    if (bar && bar->isVisible()) bars << QRectF(bar->mapTo(&overlay, QPoint(0, 0)), bar->size());
  return bars;
}

// Grabs the overlay and writes to held the crop widened to take in its bars. The bars must be
// measured before the overlay closes, because closing hides them and overlayBars skips hidden
// ones.
QImage grabAndClose(OverlaySession& s, int waitMs, const QRectF& crop, QRectF* held)
{
  pumpEvents(waitMs);
  QImage shot = s.overlay->grab().toImage();
  *held = cropHolding(crop, overlayBars(*s.overlay), QRectF(0, 0, 1280, 800));
  s.overlay->close();
  return shot;
}

// The crop given here is only a minimum; the one handed back by the grab goes to composeArt. The
// other overlay scenes work the same way.
QImage artCapture(const SettingsConfig& settings)
{
  OverlaySession s(settings, false);
  dragInOverlay(s.overlay.get(), s.at(176, 56), s.at(1092, 672));
  QRectF crop;
  const QImage shot = grabAndClose(s, 250, QRectF(180, 40, 980, 760), &crop);
  return composeArt(shot, crop);
}

// Each tool is chosen before its gesture, since the overlay draws with whichever tool is current.
// Boxes and arrow are drags, the numbered badges and the text are clicks.
QImage artAnnotate(const SettingsConfig& settings)
{
  OverlaySession s(settings, true);
  QWidget* w = s.overlay.get();
  s.overlay->setTool(ToolMosaic);
  dragRectInOverlay(w, s.rect(450, 520, 250, 134));
  s.overlay->setTool(ToolRect);
  dragRectInOverlay(w, s.rect(840, 300, 230, 120));
  s.overlay->setTool(ToolArrow);
  dragInOverlay(w, s.at(560, 470), s.at(840, 410));
  s.overlay->setTool(ToolSequence);
  // One badge sits by the tail of the arrow, the other by the top left corner of the rectangle
  // drawn above.
  for (const QPointF& p : {s.at(530, 478), s.at(850, 310)}) {
    sendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    clickAt(w, p);
    pumpEvents(80);
  }
  s.overlay->setTool(ToolText);
  clickAt(w, s.at(420, 330));
  pumpEvents(150);
  // The click with the text tool is expected to have opened an editor inside the overlay. If there
  // is none, the picture is still made, just without the caption.
  if (auto* field = w->findChild<ui::OutlinedTextEdit*>()) {
    const QString text = QStringLiteral("Up 24% this month");
    // Key code 0 is enough here because the character travels in the event's text. Escape then
    // ends the typing.
    for (const QChar c : text) sendKey(field, 0, QString(c));
    sendKey(field, Qt::Key_Escape, QString());
  }
  QRectF crop;
  const QImage shot = grabAndClose(s, 300, QRectF(180, 0, 980, 800), &crop);
  return composeArt(shot, crop);
}

// Pins are separate top-level windows, so no single grab can hold both. Each is grabbed on its own
// and painted onto a copy of the demo desktop.
QImage artPin()
{
  const double r = primaryRatio();
  PageGeometry page;
  QImage desktop = renderDesktop(r, &page);
  const QRectF area = page.map(QRectF(224, 92, 852, 348));
  // The cut is made in device pixels and then tagged with the ratio, so the pin receives sharp
  // content that still measures 852 by 348 logical units before mapping.
  QImage first = desktop.copy(QRectF(area.topLeft() * r, area.size() * r).toRect());
  first.setDevicePixelRatio(r);
  // Shifted 20 left and 10 up, so the pin is visibly apart from the part of the page it was cut
  // from.
  ui::PinWindow one(first, QRect(int(area.left() - 20), int(area.top() - 10), int(area.width()), int(area.height())),
                    1.0, false);
  QImage second = renderDashboard(QSize(int(900 * r), int(560 * r)), 3, 1, QStringLiteral("Customers"));
  second.setDevicePixelRatio(r);
  ui::PinWindow two(second, QRect(620, 330, 900, 560), 1.0, false);
  one.show();
  two.show();
  one.setZoom(0.66, QPointF(0, 0));
  two.setZoom(0.44, QPointF(0, 0));
  two.setPinOpacity(0.92);
  pumpEvents(300);
  QImage shot = desktop.copy();
  shot.setDevicePixelRatio(r);
  {
    // The painter has its own block so that it has ended before the shot is composed.
    QPainter p(&shot);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(QRectF(0, 0, 1280, 800), QColor(0, 0, 0, 40));
    // The position is read after zooming, and screen coordinates serve directly as picture
    // coordinates: the picture's top left corner stands for the screen origin.
    p.drawPixmap(one.geometry().topLeft(), one.grab());
    p.drawPixmap(two.geometry().topLeft(), two.grab());
  }
  one.close();
  two.close();
  return composeArt(shot, QRectF(130, 40, 960, 760));
}

// Returns the pill's rectangle.
QRectF paintHistoryNavPill(QImage& picture, int active)
{
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QFont font = makeFont(15, 600);
  const QFontMetricsF metrics(font);
  const QString keys[] = {QStringLiteral(","), QStringLiteral(".")};
  const QString texts[] = {WelcomeArtText::tr("上一张截图"), WelcomeArtText::tr("回到当前")};
  // 18 units of left padding, then for each entry its text plus 60: a 26 key box, an 8 gap and 26
  // of trailing space. Texts of 80 and 64 give 282, and the pill then starts at 640 - 141 = 499.
  // The drawing loop advances by the same 60, so the two must change together.
  double width = 18;
  for (const QString& t : texts) width += metrics.horizontalAdvance(t) + 60;
  const QRectF pill(640 - width / 2, 40, width, 46);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(pill.translated(0, 3), 23, 23);
  p.setBrush(QColor(22, 26, 40, 236));
  p.drawRoundedRect(pill, 23, 23);
  double x = pill.left() + 18;
  for (int i = 0; i < 2; ++i) {
    const QRectF box(x, pill.top() + 10, 26, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(i == active ? QColor(0, 125, 255) : QColor(255, 255, 255, 40));
    p.drawRoundedRect(box, 7, 7);
    p.setPen(Qt::white);
    // The key letter uses a heavier font; the label font is put back below because the widths were
    // measured with it.
    p.setFont(makeFont(16, 700));
    p.drawText(box, Qt::AlignCenter, keys[i]);
    const double advance = metrics.horizontalAdvance(texts[i]);
    p.setPen(QColor(255, 255, 255, i == active ? 255 : 170));
    p.setFont(font);
    p.drawText(QRectF(box.right() + 8, pill.top(), advance + 4, pill.height()), Qt::AlignLeft | Qt::AlignVCenter,
               texts[i]);
    x += advance + 60;
  }
  // Includes the 3 units by which the shadow hangs below the pill, so a crop built from this keeps
  // the shadow too.
  return pill.adjusted(0, 0, 0, 3);
}

// Stages one of two moments. The previous capture has a larger selection with a box and an arrow
// and lights the first key; the current one has a plain selection lower on the page and lights the
// second.
QImage artHistory(const SettingsConfig& settings, bool previous)
{
  OverlaySession s(settings, false);
  QWidget* w = s.overlay.get();
  if (previous) {
    dragInOverlay(w, s.at(176, 56), s.at(1092, 440));
    s.overlay->setTool(ToolRect);
    // Six units of margin keep the drawn frame off the edges of what it surrounds.
    dragRectInOverlay(w, s.rect(224, 92, 272, 118).adjusted(-6, -6, 6, 6));
    s.overlay->setTool(ToolArrow);
    dragInOverlay(w, s.at(640, 40), s.at(840, 112));
  } else {
    dragInOverlay(w, s.at(236, 462), s.at(1076, 660));
  }
  QRectF crop;
  QImage shot = grabAndClose(s, 300, QRectF(180, 20, 980, 780), &crop);
  const QRectF pill = paintHistoryNavPill(shot, previous ? 0 : 1);
  // The pill is painted after the grab, so the first crop could not account for it. Starting from
  // the 980 wide default, the crop grows to the left once the pill is wider than 896.
  return composeArt(shot, cropHolding(crop, {pill}, QRectF(0, 0, 1280, 800)));
}

// Paints the tall page that artLongShot scrolls through. Sizes are logical and the image holds
// them times r. Number, hue and bar widths vary from card to card, so views at different scroll
// positions can be told apart, which matters when overlapping frames are joined.
QImage paintFeaturePage(double width, double height, double r)
{
  QImage page(int(width * r), int(height * r), QImage::Format_ARGB32_Premultiplied);
  page.setDevicePixelRatio(r);
  QPainter p(&page);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(QRectF(0, 0, width, height), QColor(246, 247, 251));
  const QColor ink(28, 32, 48);
  const QColor muted(110, 116, 135);
  const int vc = Qt::AlignLeft | Qt::AlignVCenter;
  p.setPen(ink);
  p.setFont(makeFont(30, 700));
  p.drawText(QRectF(32, 22, width - 64, 44), vc, QStringLiteral("Everything you need to capture"));
  p.setPen(muted);
  p.setFont(makeFont(15, 400));
  p.drawText(QRectF(32, 66, width - 64, 26), vc,
             QStringLiteral("One small app for screenshots, recordings and guides."));
  // Runs parallel to kCards and is read with the same index, so both need as many entries as the
  // card loop has turns.
  static const int kHues[] = {212, 18, 140, 280, 340, 48, 190, 258};
  static const char* const kCards[][2] = {
      {"Capture anywhere", "Select any region, window or button with one shortcut."},
      {"Annotate in seconds", "Arrows, text, numbers, mosaic and more, right on the shot."},
      {"Pin to your desktop", "Keep a reference floating above every other window."},
      {"Search your history", "Find any screenshot by the words that appear inside it."},
      {"Record screen and GIF", "Capture clicks and keystrokes, then export as MP4 or GIF."},
      {"Edit and polish", "Backgrounds, padding and shadows turn shots into visuals."},
      {"Share with a link", "Upload and copy a private link, with expiry and password."},
      {"Step-by-step guides", "Turn clicks into a polished how-to document automatically."},
  };
  for (int i = 0; i < 8; ++i) {
    // Cards are 340 tall with gaps of 18. The eighth starts at 112 + 358 * 7 = 2618 and ends at
    // 2958, which just fits the 3000 the caller asks for; another card would need a taller page.
    const double y = 112 + 358 * i;
    const int hue = kHues[i];
    p.setPen(QPen(QColor(228, 231, 240), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(24, y, width - 48, 340), 18, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv(hue, 160, 240));
    const QRectF badge(48, y + 26, 54, 54);
    p.drawRoundedRect(badge, 14, 14);
    p.setPen(QColor::fromHsv(hue, 40, 255));
    p.setFont(makeFont(22, 700));
    p.drawText(badge, Qt::AlignCenter, QString::number(i + 1));
    p.setPen(ink);
    p.setFont(makeFont(22, 600));
    p.drawText(QRectF(120, y + 22, width - 200, 34), vc, QLatin1String(kCards[i][0]));
    p.setPen(muted);
    p.setFont(makeFont(15, 400));
    p.drawText(QRectF(120, y + 56, width - 200, 26), vc, QLatin1String(kCards[i][1]));
    const QRectF panel(48, y + 104, width - 96, 150);
    QLinearGradient fill(panel.topLeft(), panel.bottomRight());
    fill.setColorAt(0, QColor::fromHsv(hue, 70, 255));
    fill.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 120, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(panel, 14, 14);
    p.setBrush(QColor(255, 255, 255, 190));
    // The remainder spreads the widths over 120 to 379 without randomness, so each run paints the
    // same page: card 2, bar 3 gives 397 % 260 + 120 = 257.
    for (int j = 0; j < 4; ++j)
      p.drawRoundedRect(QRectF(panel.left() + 22, panel.top() + 20 + 30 * j, ((53 * i + 97 * j) % 260) + 120, 16), 8, 8);
    p.setBrush(QColor(255, 255, 255, 230));
    const double radius = 34 + 6 * (i % 3);
    p.drawEllipse(QPointF(panel.right() - 70, panel.center().y()), radius, radius);
    p.setBrush(QColor(210, 214, 228));
    for (int j = 0; j < 3; ++j)
      p.drawRoundedRect(QRectF(48, y + 272 + 18 * j, ((71 * i + 131 * j) % 460) + 200, 9), 4.5, 4.5);
  }
  return page;
}

// Fakes a scrolling capture. Desktops with the page at growing offsets are fed to a real overlay
// as if they were fresh screen captures, then the last one is painted with the dimming, the
// stitched result and the overlay's own bar. Returns null if the capture does not start or yields
// nothing.
QImage artLongShot(const SettingsConfig& settings)
{
  const double r = primaryRatio();
  PageGeometry geometry;
  // Called only to fill in the geometry; the image is not used.
  renderDesktop(r, &geometry);
  const QRectF pageRect = geometry.window.adjusted(0, geometry.chromeHeight, 0, 0);
  // Cut to a whole number because paintFeaturePage makes its image in whole pixels.
  const double pageWidth = int(pageRect.width());
  const QImage feature = paintFeaturePage(pageWidth, 3000, r);
  // The target is in logical units but the source rectangle is in image pixels, so at ratio 2 a
  // scroll of 90 reads from row 180.
  const auto pageAt = [&](double scroll) {
    QImage desktop = renderDesktop(r);
    QPainter p(&desktop);
    p.drawImage(pageRect, feature, QRectF(0, scroll * r, pageWidth * r, pageRect.height() * r));
    return desktop;
  };
  platform::CapturedDisplay display;
  display.id = 1;
  display.name = QStringLiteral("demo");
  display.geometry = QRect(0, 0, 1280, 800);
  display.devicePixelRatio = r;
  display.primary = true;
  display.image = pageAt(0);
  ui::CaptureOverlay overlay(display, overlaySettings(settings));
  overlay.setGeometry(0, 0, 1280, 800);
  overlay.show();
  // The overlay gets time to appear before the region is set on it.
  pumpEvents(350);
  const QRectF region(pageRect.left() + 40, pageRect.top(), 600, pageRect.height());
  overlay.selectRegion(region);
  pumpEvents(200);
  if (!overlay.startLongCapture()) {
    demoOut() << "long capture did not start\n";
    overlay.close();
    return QImage();
  }
  // The bar stands where the overlay placed it for this region: a picture of it anywhere else
  // shows what the program does not do (below this region it would leave the screen).
  const QRectF barRect = overlay.longCaptureBarGeometry();
  QImage last = display.image;
  // Fifteen frames, the last at 1350 because 1440 passes the limit. Each step of 90 has to stay
  // well below the region's height, so that neighbouring frames share content to be matched.
  for (int s = 90; s <= 1400; s += 90) {
    display.image = pageAt(s);
    last = display.image;
    overlay.addLongCaptureFrame(display);
    pumpEvents(20);
  }
  // Leaves time for frames still being worked on. The result and the bar are both taken before the
  // overlay closes.
  pumpEvents(500);
  overlay.finishLongCapture(true);
  const QImage result = overlay.stitchedImage();
  QPixmap barGrab;
  if (ui::LongCaptureToolbar* bar = overlay.longCaptureToolbar()) {
    bar->resize(bar->sizeHint());
    barGrab = bar->grab();
  }
  overlay.close();
  if (result.isNull()) {
    demoOut() << "long capture produced nothing\n";
    return QImage();
  }
  QImage shot = last.copy();
  shot.setDevicePixelRatio(r);
  QRectF preview;
  {
    QPainter p(&shot);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    dimAround(p, region, QColor(0, 0, 0, 128), QColor(0, 125, 255), 4);
    const QSizeF logical = QSizeF(result.size()) / result.devicePixelRatio();
    double w = 264;
    double h = 264 * logical.height() / logical.width();
    // The preview may be at most 60 taller than the region, and its width follows. With a region
    // 650 tall, a 600 by 1800 result would be 264 by 792 and shrinks to about 237 by 710.
    if (h > region.height() + 60) {
      h = region.height() + 60;
      w = h * logical.width() / logical.height();
    }
    // Stands 14 to the right of the region with both bottoms level, so extra height sticks out at
    // the top.
    preview = QRectF(region.right() + 14, region.bottom() - h, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(preview.adjusted(-2, -1, 3, 5), 6, 6);
    p.drawImage(preview, result);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(preview);
    if (!barGrab.isNull()) p.drawPixmap(barRect.topLeft(), barGrab);
  }
  // A missing bar goes in as an empty rectangle, which cropHolding ignores.
  const QList<QRectF> shown = {preview, barGrab.isNull() ? QRectF() : barRect};
  return composeArt(shot, cropHolding(QRectF(150, 40, 980, 740), shown, QRectF(0, 0, 1280, 800)));
}

// The panel is never shown as a window here; it is configured and handed to composeRecordFrame
// with the centre of the demo window. Camera and microphone are declared available by hand, so the
// picture does not hinge on a device check in this function.
QImage artRecordPanel(const SettingsConfig& settings)
{
  PageGeometry page;
  const QImage desktop = renderDesktop(primaryRatio(), &page);
  ui::RecordPanel panel;
  panel.setTheme(ui::themeFromSetting(settings.theme));
  panel.setSizeText(QStringLiteral("%1 × %2").arg(int(page.window.width())).arg(int(page.window.height())));
  panel.setCameraAvailable(true);
  panel.setMicAvailable(true);
  record::RecordPrefs prefs;
  prefs.microphone = false;
  prefs.systemAudio = true;
  prefs.camera = false;
  panel.setPrefs(prefs);
  pumpEvents(150);
  return composeArt(composeRecordFrame(desktop, page.window, &panel, page.window.center()),
                    QRectF(140, 36, 980, 740));
}

// Works through the window in stages with a pause after each, so the section is open before the
// look is applied and the look is drawn before the grab. The null crop makes composeArt use the
// whole window.
QImage artImageEditor(const SettingsConfig& settings)
{
  ui::EditWindow window(settings);
  window.resize(1180, 760);
  window.openImage(renderDashboard(QSize(1100, 680), 0, -1, QStringLiteral("Overview")));
  window.show();
  pumpEvents(300);
  window.setSection(ui::EditWindow::Background);
  pumpEvents(300);
  applyGeneratedLook(window.canvas(), QStringLiteral("aesthetic-fluid"), 52, 26, 30);
  pumpEvents(450);
  const QImage shot = window.grab().toImage();
  window.close();
  return composeArt(shot, QRectF());
}

}  // namespace

// Each step that can fail ends in a null image, which renderWelcomeArt counts as a failed picture.
// Zoom segments and the split are placed before the final seek, so the playhead ends at 3300,
// after the cut at 2600.
QImage artVideoEditor(
    const SettingsConfig& settings,
    const std::function<std::unique_ptr<platform::IVideoReader>(const QString&)>& readers)
{
  DemoVideo video;
  makeDemoVideo(video);
  if (!video.ok) return QImage();
  const auto window = openVideoEditor(video, settings, readers);
  if (!window) return QImage();
  window->showSection(3);
  for (double at : {2100.0, 4400.0, 6100.0}) window->addZoomSegment(at);
  window->selectZoomSegment(-1);
  window->seekTo(2600);
  window->splitAtPlayhead();
  window->seekTo(3300);
  // Waits for the position the window reports, not the one requested, and gives up rather than
  // grab a preview that never arrived.
  if (!waitForPreview(*window, window->playhead())) return QImage();
  const QImage shot = window->grab().toImage();
  window->close();
  return composeArt(shot, QRectF());
}

// Returns 2 without an output folder, 1 if at least one picture failed and 0 otherwise. A failure
// does not stop the remaining pictures. The theme is fixed to light and the language falls back to
// English.
int renderWelcomeArt(const QStringList& args)
{
  const QString outDir = optionValue(args, QStringLiteral("--render-welcome-art"));
  if (outDir.isEmpty()) {
    demoOut() << "用法: --render-welcome-art <out-dir> [--lang en] [--only a,b,c]\n";
    demoOut().flush();
    return 2;
  }
  TranslationManager translations;
  const QString lang = optionValue(args, QStringLiteral("--lang"));
  translations.apply(lang.isEmpty() ? QStringLiteral("en") : lang);
  SettingsConfig settings = SettingsConfig::defaults();
  settings.theme = QStringLiteral("light");
  // Without the option the list is empty, which the loop reads as no filter.
  const QStringList only =
      optionValue(args, QStringLiteral("--only")).split(QLatin1Char(','), Qt::SkipEmptyParts);
  // The names double as values for --only and as file names, so guide_pin is written to
  // guide_pin.jpg. Nothing is built until the loop calls the function, and the captured settings
  // outlive that loop.
  const std::pair<const char*, std::function<QImage()>> pictures[] = {
      {"guide_capture", [&] { return artCapture(settings); }},
      {"guide_annotate", [&] { return artAnnotate(settings); }},
      {"guide_pin", [&] { return artPin(); }},
      {"guide_history_prev", [&] { return artHistory(settings, true); }},
      {"guide_history_new", [&] { return artHistory(settings, false); }},
      {"guide_long_shot", [&] { return artLongShot(settings); }},
      {"vip_record", [&] { return artRecordPanel(settings); }},
      {"vip_bg_edit", [&] { return artImageEditor(settings); }},
      {"vip_trim", [&] { return artVideoEditor(settings); }},
  };
  int failures = 0;
  for (const auto& [name, build] : pictures) {
    if (!only.isEmpty() && !only.contains(QLatin1String(name))) continue;
    const QImage picture = build();
    // A null picture is not passed on to saveArt and counts as one failure.
    if (picture.isNull() || !saveArt(picture, outDir, QLatin1String(name))) ++failures;
  }
  demoOut().flush();
  return failures ? 1 : 0;
}

}  // namespace dravik::probes

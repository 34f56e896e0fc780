/*
 * Turns two constant colour tables into Theme objects and derives from them the other colours and
 * pictures the windows need. A setting text picks a table, or the desktop does: its portal is
 * asked first, then the application palette is judged. The tables are poured into the struct by
 * index through a list of member pointers, so tables, list and struct must keep one order. The
 * program's icon is served by an icon engine that shares one set of ready images, while tray
 * pictures are drawn afresh on each call.
 */
#include "ui/kit/theme.h"
#include "ui/kit/themepalette.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPolygonF>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOption>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {

// One colour as channels from 0 to 255, in the order QColor's constructor takes them.
struct Rgba {
  int r, g, b, a;
};

// Light and dark values of the 45 slots, in declaration order. Slot 40 (settingsText) is
// written afterwards as a copy of slot 2 (text).
constexpr Rgba kLight[Theme::ColorCount] = {
    {255, 255, 255, 245}, {0, 0, 0, 26},        {44, 44, 44, 255},    {112, 112, 112, 255},
    {0, 0, 0, 20},        {0, 125, 255, 38},    {0, 125, 255, 255},   {0, 0, 0, 36},
    {255, 255, 255, 255}, {238, 238, 238, 255}, {0, 0, 0, 26},        {0, 0, 0, 20},
    {68, 68, 68, 255},    {51, 51, 51, 255},    {102, 102, 102, 255}, {51, 51, 51, 255},
    {0, 0, 0, 31},        {0, 0, 0, 51},        {255, 255, 255, 255}, {15, 23, 42, 20},
    {230, 232, 238, 255}, {243, 244, 247, 255}, {238, 239, 243, 255}, {255, 255, 255, 255},
    {15, 23, 42, 18},     {228, 230, 236, 255}, {15, 23, 42, 28},     {243, 244, 247, 255},
    {234, 236, 241, 255}, {15, 23, 42, 26},     {27, 29, 34, 255},    {107, 114, 128, 255},
    {154, 160, 171, 255}, {255, 255, 255, 255}, {15, 23, 42, 48},     {251, 251, 252, 255},
    {243, 243, 245, 255}, {243, 243, 245, 255}, {0, 0, 0, 0},         {0, 0, 0, 20},
    {0, 0, 0, 0},         {0, 0, 0, 15},        {255, 255, 255, 255}, {0, 0, 0, 26},
    {0, 0, 0, 18}};

// Must follow the same order as kLight. With four entries to a row, slot n is in row n / 4 at
// column n % 4, both counted from 0: slot 18 (surface) is the third entry of the fifth row, {28,
// 29, 33, 255}. An entry too many fails to compile, but a missing one at the end silently becomes
// {0, 0, 0, 0}.
constexpr Rgba kDark[Theme::ColorCount] = {
    {42, 42, 42, 245},    {255, 255, 255, 36},  {242, 242, 242, 255}, {168, 168, 168, 255},
    {255, 255, 255, 26},  {0, 125, 255, 70},    {61, 155, 255, 255},  {255, 255, 255, 40},
    {47, 47, 47, 255},    {68, 68, 68, 255},    {0, 0, 0, 128},       {255, 255, 255, 26},
    {224, 224, 224, 255}, {255, 255, 255, 255}, {153, 153, 153, 255}, {255, 255, 255, 255},
    {255, 255, 255, 71},  {255, 255, 255, 102}, {28, 29, 33, 255},    {255, 255, 255, 20},
    {20, 21, 24, 255},    {39, 40, 45, 255},    {15, 16, 19, 255},    {27, 28, 32, 255},
    {255, 255, 255, 18},  {21, 22, 26, 255},    {255, 255, 255, 20},  {38, 39, 44, 255},
    {47, 48, 54, 255},    {255, 255, 255, 31},  {236, 237, 239, 255}, {154, 160, 171, 255},
    {107, 112, 122, 255}, {74, 76, 85, 255},    {255, 255, 255, 48},  {28, 28, 30, 255},
    {38, 38, 41, 255},    {42, 42, 45, 255},    {0, 0, 0, 0},         {255, 255, 255, 26},
    {0, 0, 0, 0},         {255, 255, 255, 26},  {0, 0, 0, 70},        {255, 255, 255, 28},
    {255, 255, 255, 22}};

// Gives each table index its Theme member. A new colour needs an entry at the same index here and
// in both tables, and a higher ColorCount; a missing entry at the end would be a null member
// pointer, which slot() must not dereference.
constexpr QColor Theme::*kSlots[Theme::ColorCount] = {
    &Theme::panel,
    &Theme::panelBorder,
    &Theme::text,
    &Theme::textSecondary,
    &Theme::hover,
    &Theme::accentSoft,
    &Theme::accent,
    &Theme::controlBorder,
    &Theme::toolPanel,
    &Theme::toolPanelBorder,
    &Theme::shadow,
    &Theme::toolDivider,
    &Theme::toolIcon,
    &Theme::toolIconChecked,
    &Theme::toolTextMuted,
    &Theme::toolText,
    &Theme::toolChecked,
    &Theme::toolCheckedBorder,
    &Theme::surface,
    &Theme::hairline,
    &Theme::surfaceSunken,
    &Theme::surfaceRaised,
    &Theme::backdrop,
    &Theme::card,
    &Theme::cardBorder,
    &Theme::canvas,
    &Theme::canvasDot,
    &Theme::control,
    &Theme::controlHover,
    &Theme::track,
    &Theme::studioText,
    &Theme::studioTextSecondary,
    &Theme::studioTextDisabled,
    &Theme::segmentThumb,
    &Theme::windowBorder,
    &Theme::settingsBackground,
    &Theme::settingsSidebar,
    &Theme::settingsCard,
    &Theme::transparent,
    &Theme::settingsSelection,
    &Theme::settingsText,
    &Theme::settingsButton,
    &Theme::settingsInput,
    &Theme::settingsInputBorder,
    &Theme::settingsDivider,
};

// values must point to ColorCount entries. The loop stays inside that range, so slot() does not
// return null here.
Theme buildTheme(bool dark, const Rgba* values)
{
  Theme theme;
  theme.dark = dark;
  for (int i = 0; i < Theme::ColorCount; ++i)
    *theme.slot(i) = QColor(values[i].r, values[i].g, values[i].b, values[i].a);
  // Both tables hold a fully transparent entry for this slot, so without the copy the colour would
  // have alpha 0.
  theme.settingsText = theme.text;
  return theme;
}

// Asks the XDG desktop portal for its colour-scheme preference: 1 dark, 2 light, 0 none.
// Returns -1 when no portal answers.
int portalColorScheme()
{
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return -1;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"),
      QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
  // Read takes the settings namespace first and the key second.
  call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
  // A missing portal must not stall a window that is being opened.
  QDBusMessage reply = bus.call(call, QDBus::Block, 300);
  // A timeout after the 300 ms allowed above also comes back as an error message, so it ends here
  // as -1.
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return -1;
  QVariant value = reply.arguments().constFirst();
  // The portal wraps the value in one or two variants depending on its version.
  for (int depth = 0; depth < 3 && value.canConvert<QDBusVariant>(); ++depth)
    value = value.value<QDBusVariant>().variant();
  // toUInt gives 0 for a value it cannot convert; ok keeps that case apart from a real 0, which
  // means no preference.
  bool ok = false;
  const uint scheme = value.toUInt(&ok);
  return ok ? int(scheme) : -1;
}

// The program's picture is decoded when an icon is drawn from it and not kept: the decoded
// 1024 x 1024 picture is 4 MB.
QImage brandPicture()
{
  // If the resource cannot be loaded the image is null, and drawAppIcon then returns a transparent
  // picture.
  return QImage(QStringLiteral(":/brand/app_icon.png"));
}

// The position of a size here is also its index in listedAppIcons(), which pixmap() relies on.
constexpr int kAppIconSizes[] = {16, 32, 64, 128, 256, 512};
// The largest side, in pixels, whose picture an engine keeps between calls.
constexpr int kKeptIconSide = 64;

// Declared ahead because listedAppIcons() needs it; the definition is in the second unnamed
// namespace below, which is the same namespace within this source file.
QImage drawAppIcon(const QImage& brand, int size, bool inset);

// Every window the program makes hands the window system each of these sizes (twice on X11):
// drawn once, from one decoding of the program's picture, and kept for all icons (1.4 MB),
// instead of decoding the picture a dozen times per window on the GUI thread.
const QList<QImage>& listedAppIcons()
{
  // Filled on the first call only. The list holds QImage rather than QPixmap, which needs a
  // running GUI application, so it can outlive the application object.
  static const QList<QImage> icons = [] {
    const QImage brand = brandPicture();
    QList<QImage> list;
    for (int size : kAppIconSizes) list << drawAppIcon(brand, size, false);
    return list;
  }();
  return icons;
}

// Draws the program's icon at the size asked for: the listed sizes come ready, any other is
// drawn when asked.
class AppIconEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
  {
    // Goes through pixmap(), so painting shares the listed images and the kept picture.
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  // The result is a square with the shorter side of the request. For 48 x 40 the side is 40, which
  // is not a listed size, so the first call decodes and draws the picture; being at most 64 it is
  // kept, and the next request for 40 is answered from m_last.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
  {
    // The tray draws its icon at one small size on every paint: a small one is kept.
    const int side = std::min(size.width(), size.height());
    const auto listed = std::find(std::begin(kAppIconSizes), std::end(kAppIconSizes), side);
    QPixmap picture;
    if (m_last.width() == side && !m_last.isNull())
      picture = m_last;
    else if (listed != std::end(kAppIconSizes))
      picture = QPixmap::fromImage(listedAppIcons().at(listed - std::begin(kAppIconSizes)));
    else
      picture = QPixmap::fromImage(appIconImage(side, false));
    // Stored before the mode is applied, so the kept picture is the normal one and can serve the
    // disabled and selected looks too.
    if (side <= kKeptIconSide) m_last = picture;
    if (mode == QIcon::Normal || picture.isNull()) return picture;
    // Widget styles exist only under a QApplication; with a plain GUI or core application the
    // normal picture is returned for every mode.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return picture;
    // The style takes its colours for the altered look from the palette in this option.
    QStyleOption option;
    option.palette = QGuiApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, picture, &option);
  }

  // Lists only the sizes that come ready; pixmap() accepts others as well.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
  {
    QList<QSize> sizes;
    for (int size : kAppIconSizes) sizes << QSize(size, size);
    return sizes;
  }

  // Must agree with the square that pixmap() returns: 48 x 32 gives 32 x 32.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
  {
    const int side = std::min(size.width(), size.height());
    return QSize(side, side);
  }

  // The copy starts without a kept picture but draws on the same shared list of ready images.
  QIconEngine* clone() const override { return new AppIconEngine; }
  QString key() const override { return QStringLiteral("dravik-app-icon"); }

 private:
  // The latest small picture in normal mode, null until one is asked for. There is a single place,
  // so another small size replaces it.
  QPixmap m_last;
};

}  // namespace

const QColor* Theme::slot(int index) const
{
  if (index < 0 || index >= ColorCount) return nullptr;
  // Applies the member pointer to this object: the result points into this Theme and is valid only
  // as long as it lives.
  return &(this->*kSlots[index]);
}

QColor* Theme::slot(int index)
{
  if (index < 0 || index >= ColorCount) return nullptr;
  return &(this->*kSlots[index]);
}

Theme lightTheme()
{
  return buildTheme(false, kLight);
}

Theme darkTheme()
{
  return buildTheme(true, kDark);
}

bool systemPrefersDark()
{
  // The answer is not cached, so each call may block for up to the portal timeout.
  const int scheme = portalColorScheme();
  // Only 1 and 2 settle the question; 0, -1 and unknown values fall through to the palette.
  if (scheme == 1) return true;
  if (scheme == 2) return false;
  // No portal preference: judge the desktop palette the platform theme handed to Qt.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  // Lightness is the mean of the largest and smallest channel. A window colour of (36, 37, 41)
  // gives (41 + 36) / 2 / 255, about 0.15, and counts as dark.
  const QColor window = QGuiApplication::palette().color(QPalette::Window);
  return window.lightnessF() < 0.5;
}

QPalette themePalette(const Theme& t)
{
  // Opaque stand-ins for the theme's translucent slots: a palette colour is painted as it is.
  const QColor window = t.dark ? QColor(36, 37, 41) : QColor(246, 246, 248);
  const QColor base = t.dark ? QColor(28, 29, 33) : QColor(255, 255, 255);
  const QColor alternate = t.dark ? QColor(44, 45, 50) : QColor(241, 242, 245);
  const QColor button = t.dark ? QColor(58, 60, 66) : QColor(236, 237, 241);
  const QColor text = t.dark ? QColor(236, 237, 239) : QColor(33, 35, 40);
  const QColor muted = t.dark ? QColor(154, 160, 171) : QColor(107, 114, 128);
  const QColor disabled = t.dark ? QColor(107, 112, 122) : QColor(160, 164, 172);
  QPalette p;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    // The disabled group differs in its greyed text, a base that merges into the window colour and
    // a highlight without the accent.
    const bool off = group == QPalette::Disabled;
    p.setColor(group, QPalette::Window, window);
    p.setColor(group, QPalette::WindowText, off ? disabled : text);
    p.setColor(group, QPalette::Base, off ? window : base);
    p.setColor(group, QPalette::AlternateBase, alternate);
    p.setColor(group, QPalette::Text, off ? disabled : text);
    p.setColor(group, QPalette::Button, button);
    p.setColor(group, QPalette::ButtonText, off ? disabled : text);
    p.setColor(group, QPalette::BrightText, Qt::white);
    p.setColor(group, QPalette::PlaceholderText, muted);
    // rgb() followed by this constructor drops the alpha, so the accent is opaque even if the slot
    // is not.
    p.setColor(group, QPalette::Highlight, off ? alternate : QColor(t.accent.rgb()));
    p.setColor(group, QPalette::HighlightedText, off ? disabled : QColor(Qt::white));
    p.setColor(group, QPalette::Link, QColor(t.accent.rgb()));
    p.setColor(group, QPalette::ToolTipBase, button);
    p.setColor(group, QPalette::ToolTipText, text);
    // The bevel shades are derived from the button colour. The factors are percentages of its HSV
    // value: the dark button's 66 becomes about 85 for Light (130) and about 41 for Dark (160).
    p.setColor(group, QPalette::Light, button.lighter(t.dark ? 130 : 110));
    p.setColor(group, QPalette::Midlight, button.lighter(t.dark ? 115 : 105));
    p.setColor(group, QPalette::Mid, button.darker(t.dark ? 130 : 115));
    p.setColor(group, QPalette::Dark, button.darker(t.dark ? 160 : 135));
    p.setColor(group, QPalette::Shadow, t.dark ? QColor(0, 0, 0) : QColor(120, 120, 120));
  }
  return p;
}

// The match is exact and case-sensitive, so "Dark" or an empty text follows the desktop. Only that
// path asks the portal and can block.
Theme themeFromSetting(const QString& setting)
{
  if (setting == QLatin1String("light")) return lightTheme();
  if (setting == QLatin1String("dark")) return darkTheme();
  return systemPrefersDark() ? darkTheme() : lightTheme();
}

// Decodes the program's picture on every call; listedAppIcons() avoids that by passing one decoded
// picture to drawAppIcon for all its sizes.
QImage appIconImage(int size, bool inset)
{
  return drawAppIcon(brandPicture(), size, inset);
}

namespace {

QImage drawAppIcon(const QImage& brand, int size, bool inset)
{
  QImage image(std::max(0, size), std::max(0, size), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // Without a picture the caller still gets a transparent image of the size asked for; a size of
  // zero or less gives a null image, which must not be painted on.
  if (brand.isNull() || size <= 0) return image;
  // Integer arithmetic rounds the margin down: 1024 gives 100, 64 gives 6, and sizes up to 10 give
  // 0.
  const int margin = inset ? size * 100 / 1024 : 0;
  const QRectF target(margin, margin, size - 2 * margin, size - 2 * margin);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  QPainterPath clip;
  // The corner radius follows the inset square, not the whole image: at 1024 with an inset the
  // side is 824 and the radius about 184.
  const double radius = 0.2237 * target.width();
  clip.addRoundedRect(target, radius, radius);
  // The clip has to be set before the picture is drawn; it leaves the corners transparent.
  painter.setClipPath(clip);
  painter.drawImage(target, brand);
  return image;
}

}  // namespace

QIcon appIcon()
{
  // The QIcon takes ownership of the engine.
  return QIcon(new AppIconEngine);
}

QImage trayStatusImage(int size, double fraction, bool done)
{
  QImage image(std::max(0, size), std::max(0, size), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (size <= 0) return image;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The ring's stroke is 11% of the size but at least 1.5 pixels, a limit that applies below 14
  // pixels.
  const double w = std::max(size * 0.11, 1.5);
  // Half the stroke lies outside the path, so it is added to the 10% margin. At size 32 the stroke
  // is 3.52, the shrink 4.96 and the ring's path 22.08 across, with its outer edge 3.2 from the
  // border.
  const double shrink = w / 2 + size * 0.1;
  const QRectF square = QRectF(0, 0, size, size).adjusted(shrink, shrink, -shrink, -shrink);
  const double cx = square.center().x();
  const double cy = square.center().y();
  const double r = square.width() / 2;
  if (done) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(52, 199, 89));
    // Grown by half a stroke so that the disc reaches the ring's outer edge and both states look
    // equally large.
    painter.drawEllipse(square.adjusted(-w / 2, -w / 2, w / 2, w / 2));
    painter.setPen(QPen(Qt::white, w * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // Offsets are fractions of the ring's radius, with y growing downwards: the stroke runs from
    // the left down to the low point, then up to the right.
    const QPointF check[] = {{cx - 0.45 * r, cy + 0.02 * r},
                             {cx - 0.1 * r, cy + 0.38 * r},
                             {cx + 0.5 * r, cy - 0.32 * r}};
    painter.drawPolyline(check, 3);
    return image;
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(128, 128, 128, 120), w, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
  // The full grey ring goes first; the blue arc is drawn over it.
  painter.drawEllipse(square);
  // At least 4% is shown, so a fraction of 0 still gives an arc of 14.4 degrees. A fraction of
  // 0.25 gives a span of -1440, a quarter turn clockwise from the top.
  const double clamped = std::max(std::clamp(fraction, 0.0, 1.0), 0.04);
  const QColor blue(0, 125, 255);
  painter.setPen(QPen(blue, w, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
  // Qt's arc angles are in 1/16 degree, counter-clockwise; a negative span runs clockwise.
  painter.drawArc(square, 90 * 16, -int(std::lround(clamped * 360.0 * 16)));
  painter.setPen(QPen(blue, std::max(w * 0.75, 1.2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The shaft of an upward arrow; the head below ends slightly higher, at 0.42 of the radius, so
  // its tip covers the shaft's end.
  painter.drawLine(QPointF(cx, cy + 0.38 * r), QPointF(cx, cy - 0.38 * r));
  const QPointF head[] = {
      {cx - 0.34 * r, cy - 0.06 * r}, {cx, cy - 0.42 * r}, {cx + 0.34 * r, cy - 0.06 * r}};
  painter.drawPolyline(head, 3);
  return image;
}

QIcon trayProgressIcon(double fraction, bool done)
{
  QIcon icon;
  // All three sizes are redrawn at every call, so the tray can pick one near its own size without
  // scaling a single picture.
  for (int size : {16, 32, 64})
    icon.addPixmap(QPixmap::fromImage(trayStatusImage(size, fraction, done)), QIcon::Normal,
                   QIcon::Off);
  return icon;
}

QString rgbaCss(const QColor& color)
{
  // For (0, 125, 255) with alpha 38 the text is "rgba(0,125,255,0.149)". arg() writes the fraction
  // with a point whatever the locale, as a style sheet needs.
  return QStringLiteral("rgba(%1,%2,%3,%4)")
      .arg(color.red())
      .arg(color.green())
      .arg(color.blue())
      .arg(color.alphaF(), 0, 'f', 3);
}

QColor withAlpha(QColor color, double alpha)
{
  // color is a copy, so the caller's colour stays as it was.
  color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
  return color;
}

// Window and panel swap the same two slots between themes. In the dark theme the window is (15,
// 16, 19) and the panel the lighter (27, 28, 32); in the light one the window is white and the
// panel (238, 239, 243).
QColor studioWindowColor(const Theme& theme)
{
  return theme.dark ? theme.backdrop : theme.card;
}

QColor studioPanelColor(const Theme& theme)
{
  return theme.dark ? theme.card : theme.backdrop;
}

}  // namespace dravik::ui

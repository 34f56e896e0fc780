/*
 * Draws the pictures used for the account card and the profile header, and supplies the labels,
 * buttons and style rules that go with them. BadgeIcon paints itself as a widget, while
 * avatarPixmap and appIconPixmap return finished pixmaps at a given pixel ratio. Both
 * application-icon paths start from appIconSource, so the fallback icon works the same in each.
 * The object names and role values given to the label and button helpers are what the selectors in
 * accountStyleSheet match, so a name must change on both sides together.
 */
#include "settings/accountbadges.h"

#include "ui/kit/icons.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <cmath>

namespace dravik::ui {

namespace {

const QString kAppIconPath = QStringLiteral(":/brand/app_icon.png");

// The icon file, or the kit's drawn icon when the resource is missing.
QImage appIconSource()
{
  // A missing or undecodable file raises no error and shows only as a null image. The file is
  // decoded again on each call.
  QImage image(kAppIconPath);
  if (image.isNull()) image = appIconImage(256, false);
  return image;
}

}  // namespace

// The kind is stored unchecked, and any value other than AppIcon paints the tinted tile. The
// pixmap is loaded just for AppIcon and stays null otherwise.
BadgeIcon::BadgeIcon(int kind, int size, QWidget* parent) : QWidget(parent), m_kind(kind)
{
  setFixedSize(size, size);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  if (kind == AppIcon) m_pixmap = QPixmap::fromImage(appIconSource());
}

BadgeIcon::~BadgeIcon() = default;

void BadgeIcon::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
  const QRectF r = rect();
  // The radius and the inset below are shares of the width alone, which is enough because the
  // constructor fixes a square: 40 pixels give a radius of 10.8.
  const qreal radius = r.width() * 0.27;
  if (m_kind == AppIcon) {
    QPainterPath clip;
    clip.addRoundedRect(r, radius, radius);
    painter.setClipPath(clip);
    painter.drawPixmap(rect(), m_pixmap);
    return;
  }
  painter.setPen(Qt::NoPen);
  // An alpha of 38 out of 255 is about 15 percent, so the card behind shows through the tile.
  painter.setBrush(QColor(0, 125, 255, 38));
  painter.drawRoundedRect(r, radius, radius);
  // An inset of 22 percent on each side leaves 56 percent for the glyph: 22.4 of 40 pixels.
  const qreal inset = r.width() * 0.22;
  paintToolGlyph(painter, 26, r.adjusted(inset, inset, -inset, -inset), QColor(0, 125, 255));
}

// The pixmap holds size times dpr device pixels, 88 for size 44 at ratio 2, but once its ratio is
// set the painter works in logical units, so the drawing below uses size.
QPixmap avatarPixmap(const QImage& avatar, const QString& text, int size, qreal dpr,
                     const QColor& fill)
{
  const int px = int(size * dpr);
  QPixmap pixmap(px, px);
  pixmap.setDevicePixelRatio(dpr);
  // A new pixmap has undefined content. The transparent fill keeps the corners outside the circle
  // clear.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
  QPainterPath clip;
  clip.addEllipse(QRectF(0, 0, size, size));
  painter.setClipPath(clip);
  if (avatar.isNull()) {
    painter.fillRect(QRectF(0, 0, size, size), fill);
    QFont font = painter.font();
    font.setBold(true);
    // A font needs a pixel size above zero: 44 gives 18, while a size of 2 would truncate to 0
    // without the lower bound.
    font.setPixelSize(std::max(1, int(size * 0.42)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QString trimmed = text.trimmed();
    const QString letter = trimmed.isEmpty() ? QStringLiteral("?") : trimmed.left(1).toUpper();
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, letter);
    return pixmap;
  }
  // Expanding makes the shorter side fit exactly and lets the longer one overhang. A 200 by 100
  // picture at 88 pixels becomes 176 by 88, and the source rectangle then starts at x 44, y 0.
  const QImage scaled =
      avatar.scaled(px, px, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
  const QRectF source((scaled.width() - px) / 2.0, (scaled.height() - px) / 2.0, px, px);
  painter.drawImage(QRectF(0, 0, size, size), scaled, source);
  return pixmap;
}

QPixmap appIconPixmap(int size, qreal dpr)
{
  const int px = int(std::lround(size * dpr));
  QPixmap pixmap(px, px);
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  QPainterPath clip;
  clip.addRoundedRect(QRectF(0, 0, size, size), size * 0.24, size * 0.24);
  painter.setClipPath(clip);
  painter.drawImage(QRectF(0, 0, size, size), appIconSource());
  return pixmap;
}

QLabel* makeLabel(const QString& text, const char* objectName, QWidget* parent, bool wordWrap)
{
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(objectName));
  label->setWordWrap(wordWrap);
  return label;
}

QPushButton* makeRoleButton(const QString& text, const QString& objectName, const char* role,
                            QWidget* parent)
{
  auto* button = new QPushButton(text, parent);
  button->setObjectName(objectName);
  button->setCursor(Qt::PointingHandCursor);
  // Style sheet selectors read the property when the button is polished. Changing the role on a
  // button already shown needs a re-polish before the look follows.
  if (role) button->setProperty("role", QString::fromLatin1(role));
  return button;
}

// The settings window appends these rules to its own sheet. The role selectors are more specific
// than its plain QPushButton rule and so override it.
QString accountStyleSheet(const Theme& theme)
{
  const QString text = theme.text.name(QColor::HexRgb);
  const QString secondary = theme.textSecondary.name(QColor::HexArgb);
  const QString accent = theme.accent.name(QColor::HexRgb);
  const QString accentHover = theme.accent.lighter(112).name(QColor::HexRgb);
  const QString hover = theme.hover.name(QColor::HexArgb);
  return QStringLiteral(
             "QWidget#accountStack { background: transparent; }"
             "QLabel#acctTitle { color: %1; font-size: 15px; font-weight: 700; background: "
             "transparent; }"
             "QLabel#accountLoginHint { color: %2; font-size: 12px; background: transparent; }"
             "QLabel#accountLoginUrl { color: %1; font-size: 12px; background: transparent; }"
             "QLabel#accountName { color: %1; background: transparent; }"
             "QLabel#accountSignedInEmail { color: %2; font-size: 12px; background: "
             "transparent; }"
             "QLabel#accountMessage { color: #D93A40; background: rgba(229,72,77,0.10); "
             "border-radius: 10px; padding: 9px 14px; }"
             "QPushButton[role=\"primary\"] { color: white; background: %3; font-weight: 600; "
             "padding: 4px 16px; }"
             "QPushButton[role=\"primary\"]:hover { background: %4; }"
             "QPushButton[role=\"primary\"]:disabled { color: rgba(255,255,255,0.85); "
             "background: rgba(0,125,255,0.45); }"
             "QPushButton[role=\"ghost\"] { background: transparent; color: %2; }"
             "QPushButton[role=\"ghost\"]:hover { background: %5; color: %1; }"
             "QPushButton[role=\"ghostDanger\"] { background: transparent; color: #D93A40; }"
             "QPushButton[role=\"ghostDanger\"]:hover { background: rgba(229,72,77,0.12); }")
      .arg(text, secondary, accent, accentHover, hover);
}

}  // namespace dravik::ui

#pragma once

#include "ui/kit/theme.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace dravik::ui {

// The leading picture of an account card: the application icon, or the cloud glyph on a soft
// blue tile. Clicks fall through to the card under it.
class BadgeIcon : public QWidget {
 public:
  enum Kind { AppIcon = 0, Cloud = 1 };

  BadgeIcon(int kind, int size, QWidget* parent = nullptr);
  ~BadgeIcon() override;
  int kind() const { return m_kind; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_kind;
  QPixmap m_pixmap;
};

// A circular avatar of size logical pixels: the picture cropped around its centre, or, without
// one, the first letter of text (upper case; "?" when blank) white on the fill colour.
QPixmap avatarPixmap(const QImage& avatar, const QString& text, int size, qreal dpr,
                     const QColor& fill);
// The application icon clipped to a rounded square.
QPixmap appIconPixmap(int size, qreal dpr);

QLabel* makeLabel(const QString& text, const char* objectName, QWidget* parent, bool wordWrap);
// A button with the pointing-hand cursor whose look comes from its "role" property; a null
// role leaves the property unset.
QPushButton* makeRoleButton(const QString& text, const QString& objectName, const char* role,
                            QWidget* parent);

// The rules for the account page's object names and the button roles, for this palette.
QString accountStyleSheet(const Theme& theme);

}  // namespace dravik::ui

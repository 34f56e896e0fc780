/*
 * Shows a warning strip with a bold title, a wrapping text and a close button. Its owner supplies
 * the words through setMessage and decides when the strip appears; setting a message does not show
 * it, and the close button only hides it, so the texts stay readable afterwards. The labels and
 * button are child widgets in a layout, while the box and the warning mark are painted beneath
 * them from the stored theme.
 */
#include "editor/editnoticebar.h"

#include "ui/kit/actionbutton.h"
#include "ui/kit/iconref.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace dravik::ui {

namespace {

constexpr int kMarkSize = 20;

// Amber reads as "look at this" on both themes without the alarm of an error's red.
QColor markColor(const Theme& theme)
{
  return theme.dark ? QColor(245, 166, 35) : QColor(214, 128, 0);
}

QColor fillColor(const Theme& theme)
{
  return theme.dark ? QColor(245, 166, 35, 38) : QColor(255, 244, 222);
}

QColor borderColor(const Theme& theme)
{
  return theme.dark ? QColor(245, 166, 35, 110) : QColor(240, 196, 120);
}

}  // namespace

// The left margin adds up to 8 + 10 + 20 + 12 = 50 px, which keeps the labels clear of the mark
// drawn by paintEvent. A change to kMarkSize moves both, but the 8 and 10 are repeated there as
// plain numbers.
EditNoticeBar::EditNoticeBar(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme)
{
  setObjectName(QStringLiteral("editNoticeBar"));
  auto* row = new QHBoxLayout(this);
  // Inside the painted box: 8 px round it, the mark and its gaps on the left.
  row->setContentsMargins(8 + 10 + kMarkSize + 12, 16, 16, 10);
  row->setSpacing(12);
  auto* column = new QVBoxLayout;
  column->setSpacing(2);
  m_title = new QLabel(this);
  m_title->setObjectName(QStringLiteral("editNoticeTitle"));
  QFont bold = m_title->font();
  bold.setBold(true);
  m_title->setFont(bold);
  m_text = new QLabel(this);
  m_text->setObjectName(QStringLiteral("editNoticeText"));
  m_text->setWordWrap(true);
  m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  column->addWidget(m_title);
  column->addWidget(m_text);
  row->addLayout(column, 1);
  m_close = new ActionButton(QString(), IconRef("ed_close"), 0, m_theme, this);
  m_close->setIconOnly(true);
  m_close->setObjectName(QStringLiteral("editNoticeClose"));
  row->addWidget(m_close, 0, Qt::AlignTop);
  connect(m_close, &ActionButton::clicked, this, &QWidget::hide);
  applyColors();
}

void EditNoticeBar::setTheme(const Theme& theme)
{
  m_theme = theme;
  m_close->setTheme(theme);
  applyColors();
  update();
}

// The tooltip is translated here rather than in the constructor, so setting the message again
// after a language change renews it too.
void EditNoticeBar::setMessage(const QString& title, const QString& text)
{
  m_title->setText(title);
  m_text->setText(text);
  m_close->setToolTip(tr("关闭"));
}

QString EditNoticeBar::title() const
{
  return m_title->text();
}

QString EditNoticeBar::text() const
{
  return m_text->text();
}

void EditNoticeBar::applyColors()
{
  const QString sheet = QStringLiteral("QLabel { color: %1; background: transparent; }")
                            .arg(m_theme.studioText.name(QColor::HexArgb));
  m_title->setStyleSheet(sheet);
  m_text->setStyleSheet(sheet);
}

void EditNoticeBar::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The half pixels put the 1 px border on pixel centres, so its straight edges stay sharp under
  // antialiasing.
  const QRectF box = QRectF(rect()).adjusted(8.5, 8.5, -8.5, -0.5);
  p.setPen(QPen(borderColor(m_theme), 1.0));
  p.setBrush(fillColor(m_theme));
  p.drawRoundedRect(box, 8, 8);
  // A warning mark: a filled circle with an exclamation point, level with the title.
  const QRectF mark(box.left() + 10, m_title->geometry().center().y() - kMarkSize / 2.0, kMarkSize,
                    kMarkSize);
  p.setPen(Qt::NoPen);
  p.setBrush(markColor(m_theme));
  p.drawEllipse(mark);
  p.setBrush(Qt::white);
  const double cx = mark.center().x();
  p.drawRoundedRect(QRectF(cx - 1.25, mark.top() + 4.5, 2.5, 7.5), 1.2, 1.2);
  p.drawEllipse(QPointF(cx, mark.bottom() - 4.75), 1.5, 1.5);
}

}  // namespace dravik::ui

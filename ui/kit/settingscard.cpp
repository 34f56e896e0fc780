/*
 * Stacks settings rows in a vertical card and recolours them together. A titled row is built first
 * and then goes through the same append step as a ready-made row, which puts a divider before it
 * unless the card is still empty, then applies the stored theme again. The card keeps pointers to
 * its labels and dividers, so a theme change restyles them in place.
 */
#include "ui/kit/settingscard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace dravik::ui {

SettingsCard::SettingsCard(QWidget* parent) : QFrame(parent), m_theme(lightTheme())
{
  // setTheme selects the card by this name. A plain QFrame selector would also match the labels
  // inside, since QLabel is a QFrame.
  setObjectName(QStringLiteral("card"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
}

QWidget* SettingsCard::addRow(const QString& title, const QString& subtitle, QWidget* control)
{
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(14, 8, 14, 8);
  layout->setSpacing(14);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(1);
  auto* titleLabel = new QLabel(title, row);
  m_titles.append(titleLabel);
  texts->addWidget(titleLabel);
  if (!subtitle.isEmpty()) {
    auto* sub = new QLabel(subtitle, row);
    sub->setObjectName(QStringLiteral("rowSubtitle"));
    sub->setWordWrap(true);
    m_subtitles.append(sub);
    texts->addWidget(sub);
  }
  layout->addLayout(texts, 1);
  if (control) {
    control->setParent(row);
    layout->addWidget(control, 0, Qt::AlignVCenter);
  }
  appendRow(row);
  return row;
}

void SettingsCard::appendRow(QWidget* row)
{
  // The cast relies on the QVBoxLayout installed by the constructor. Its item count goes 0, 1, 3,
  // 5 as rows arrive, because each later row brings a divider layout with it.
  auto* cardLayout = static_cast<QVBoxLayout*>(layout());
  if (cardLayout->count() > 0) {
    auto* line = new QFrame(this);
    line->setFixedHeight(1);
    m_separators.append(line);
    auto* holder = new QHBoxLayout;
    // The left margin equals that of the rows from addRow, so the line starts under their titles.
    holder->setContentsMargins(14, 0, 0, 0);
    holder->addWidget(line);
    cardLayout->addLayout(holder);
  }
  cardLayout->addWidget(row);
  setTheme(m_theme);
}

void SettingsCard::setTheme(const Theme& theme)
{
  m_theme = theme;
  setStyleSheet(
      QStringLiteral("QFrame#card { background: %1; border: none; border-radius: 12px; }")
          .arg(theme.settingsCard.name(QColor::HexArgb)));
  for (QLabel* l : std::as_const(m_titles))
    l->setStyleSheet(QStringLiteral("color: %1; font-size: 13px; background: transparent;")
                         .arg(theme.text.name()));
  for (QLabel* l : std::as_const(m_subtitles))
    l->setStyleSheet(QStringLiteral("color: %1; font-size: 11px; background: transparent;")
                         .arg(theme.textSecondary.name()));
  for (QFrame* f : std::as_const(m_separators))
    f->setStyleSheet(
        QStringLiteral("background: %1;").arg(theme.settingsDivider.name(QColor::HexArgb)));
}

}  // namespace dravik::ui

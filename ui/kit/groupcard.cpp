/*
 * Stacks rows in a vertical layout and puts a styled one-pixel line between them on request.
 */
#include "ui/kit/groupcard.h"

#include <QVBoxLayout>
#include <QVariant>

namespace dravik::ui {

GroupCard::GroupCard(const Theme&, QWidget* parent) : QFrame(parent)
{
  setObjectName(QStringLiteral("groupCard"));
  m_body = new QVBoxLayout(this);
  m_body->setContentsMargins(12, 4, 12, 4);
  m_body->setSpacing(0);
}

void GroupCard::addRow(QWidget* row, bool separated)
{
  // m_rows counts only rows added here; widgets put straight into bodyLayout() do not count.
  if (m_rows >= 1 && separated) {
    auto* line = new QFrame(this);
    line->setFixedHeight(1);
    line->setProperty("role", QStringLiteral("hairline"));
    m_body->addWidget(line);
  }
  m_body->addWidget(row);
  ++m_rows;
}

}  // namespace dravik::ui

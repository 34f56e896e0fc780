#pragma once

#include "ui/kit/theme.h"

#include <QFrame>
#include <QList>

class QLabel;

namespace dravik::ui {

// A rounded card of settings rows: a title, an optional subtitle and a control on the right,
// with hairlines between rows.
class SettingsCard : public QFrame {
  Q_OBJECT

 public:
  explicit SettingsCard(QWidget* parent = nullptr);
  QWidget* addRow(const QString& title, const QString& subtitle, QWidget* control);
  void appendRow(QWidget* row);
  void setTheme(const Theme& theme);
  const QList<QFrame*>& separators() const { return m_separators; }

 private:
  Theme m_theme;
  QList<QFrame*> m_separators;
  QList<QLabel*> m_titles;
  QList<QLabel*> m_subtitles;
};

}  // namespace dravik::ui

#pragma once

// Builders of the studio windows' side panels. Labels carry a "role" property and are styled
// by labelStyleSheet, so a panel follows the theme when the window sets the sheet again.

#include "ui/kit/theme.h"

#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace dravik::ui {

class SidebarTitleLabel;

struct CollapsibleSection {
  QWidget* widget = nullptr;
  QVBoxLayout* body = nullptr;
};

// The title and hint above the rows are the labels named "sidePanelTitle" and "sidePanelHint".
QVBoxLayout* makeSidePanel(QWidget* panel, const QString& title, const Theme& theme,
                           const QString& hint = QString());
QWidget* makeSwitchRow(const QString& label, bool checked, const Theme& theme, QWidget* parent,
                       std::function<void(bool)> onToggled);
QLabel* makeSectionLabel(const QString& text, const Theme& theme, QWidget* parent);
SidebarTitleLabel* makeTitleLabel(const QString& text, QWidget* parent);
QLabel* makeHintLabel(const QString& text, const Theme& theme, QWidget* parent);
QString labelStyleSheet(const Theme& theme);

// Round colour swatches that wrap, a custom-colour button and an optional reset button.
// onPick gets the colour text as listed (or upper case from the colour dialog), or an empty
// string for the reset button.
QWidget* makeColorSwatches(const QList<QString>& colors, const QString& current,
                           const Theme& theme, QWidget* parent,
                           const std::function<void(const QString&)>& onPick, bool withReset,
                           const QString& resetText = QString());
CollapsibleSection makeCollapsibleSection(const QString& title, bool expanded, const Theme& theme,
                                          QWidget* parent, std::function<void(bool)> onToggled);
// onChange(value, dragging): every value while dragged, then once more with dragging false.
QWidget* makeSliderRow(const QString& label, int minimum, int maximum, int value,
                       const QString& suffix, const Theme& theme, QWidget* parent,
                       std::function<void(int, bool)> onChange);

}  // namespace dravik::ui

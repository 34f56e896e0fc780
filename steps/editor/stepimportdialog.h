#pragma once

#include "ui/kit/theme.h"

#include <QDialog>
#include <QSize>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QListWidget;

namespace dravik::ui {

// Themed rules for message boxes, input dialogs, labels, push buttons and line edits.
QString messageBoxStyleSheet(const Theme& theme);

// Picks another guide and the steps to copy from it. Reads guides only; the editor imports.
class StepImportDialog : public QDialog {
  Q_OBJECT

 public:
  // At most this many guide folders are read when the dialog opens.
  static constexpr int kMaxGuides = 30;
  // Step pictures in the list, scaled to fit.
  static constexpr QSize kThumbnailSize{80, 50};

  StepImportDialog(const Theme& theme, const QString& listDir, const QString& guideDir,
                   QWidget* parent = nullptr);

  QString sourceDir() const;
  QStringList selectedIds() const;
  // Takes a folder as the browse button does: selects its entry (adding it when new) or says
  // that it holds no guide. Returns whether the folder held a readable guide.
  bool chooseFolder(const QString& folder);
  QComboBox* guideBox() const { return m_guideBox; }
  QListWidget* stepList() const { return m_stepList; }
  QString hint() const;

 private:
  void reloadSteps();
  void setAllChecked(bool checked);

  QComboBox* m_guideBox = nullptr;
  QListWidget* m_stepList = nullptr;
  QLabel* m_hint = nullptr;
  QString m_editedGuide;
};

}  // namespace dravik::ui

#pragma once

#include "history/historyrecord.h"
#include "ui/kit/theme.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace dravik::ui {

class ActionButton;
class MenuPanel;
class WindowChrome;
class WindowDragBar;

// The image editor's start page: a drop zone that also opens a file dialog, buttons to choose a
// file or take the clipboard image, and the twelve most recent captures of the history. It edits
// nothing; it reports the user's choice through its signals.
class EditHomeWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRecentShown = 12;

  EditHomeWindow(const QString& historyRoot, const Theme& theme, QWidget* parent = nullptr);
  ~EditHomeWindow() override;

  void reloadRecent();
  // Draws the open window in `theme` at once.
  void setTheme(const Theme& theme);
  int recentCount() const;
  // Asks to confirm, then removes the record; for the context menu and tests.
  void deleteRecord(qint64 id);

 signals:
  void imageChosen(QImage image);
  void historyChosen(dravik::HistoryRecord record);
  void historyDeleted(qint64 id);
  void showAllHistoryRequested();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void applyStyle();
  void chooseFile();
  void openFromClipboard();
  void openItem(QListWidgetItem* item);
  void showContextMenu(const QPoint& pos);

  QPointer<MenuPanel> m_menu;
  QString m_historyRoot;
  Theme m_theme;
  WindowChrome* m_chrome = nullptr;
  QListWidget* m_list = nullptr;
  WindowDragBar* m_dragBar = nullptr;
  QLabel* m_emptyLabel = nullptr;
  ActionButton* m_showAll = nullptr;
  QWidget* m_dropZone = nullptr;
  QList<ActionButton*> m_buttons;
  bool m_openGuard = false;
};

}  // namespace dravik::ui

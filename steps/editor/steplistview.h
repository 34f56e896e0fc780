#pragma once

#include "core/steplistrow.h"
#include "ui/kit/menupanel.h"
#include "ui/kit/theme.h"

#include <QListWidget>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>

class QFont;

namespace dravik::ui {

class MenuPanel;

// The step list of the guide editor: one 84 px row per step. A view only: every click, key,
// drag and menu choice becomes a signal, and the editor hands the new rows back. The one thing
// it does itself is keep a dragged row where it was dropped, renumbered, until the editor
// answers orderChanged.
class StepListView : public QListWidget {
  Q_OBJECT

 public:
  using Row = StepListRow;

  enum Roles : int {
    IdRole = Qt::UserRole + 1,
    TitleRole,
    DescriptionRole,
    HiddenRole,
    TextStepRole,
    KindRole,
    SubNumberRole,
    SubStepRole,
    NumberRole,
    ThumbnailRole,
  };

  class Delegate : public QStyledItemDelegate {
   public:
    explicit Delegate(StepListView* view);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

   private:
    StepListView* m_view;
  };

  explicit StepListView(QWidget* parent = nullptr);

  void setTheme(const Theme& theme);
  const Theme& theme() const { return m_theme; }
  void setRows(const QList<Row>& rows, const QString& selectId);
  QString currentId() const;
  QStringList ids() const;
  int rowOf(const QString& id) const;
  void selectStep(const QString& id);
  void setThumbnail(const QString& id, const QPixmap& pixmap);
  bool hasThumbnail(const QString& id) const;
  void setTexts(const QString& id, const QString& title, const QString& description);
  QRect eyeRectForRow(int row) const;
  static QRect eyeRect(const QRect& rowRect);

  // The title broken into at most maxLines lines of at most width pixels: words stay whole in
  // text without CJK characters, the last allowed line is elided, and two lines are balanced.
  static QStringList breakTitle(const QString& title, const QFont& font, int width, int maxLines);
  // Numbers of the rows as they stand (after a drag): (number, sub-number) per row.
  void renumber();
  // The context menu, for tests: the items it would show for a row (empty without one).
  QPointer<MenuPanel> contextMenu() const { return m_menu; }
  void openContextMenu(int row, const QPoint& globalPos);

 signals:
  void currentStepChanged(QString id);
  void orderChanged(QStringList ids);
  void hideToggled(QString id);
  void deleteRequested(QString id);
  void duplicateRequested(QString id);
  void insertNoteRequested(QString afterId);
  void insertCalloutRequested(QString afterId, int kind);
  void subRequested(QString id, bool sub);
  void calloutRequested(QString id, int kind);

 protected:
  bool event(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  Theme m_theme;
  Delegate* m_delegate;
  bool m_rebuilding = false;
  QPointer<MenuPanel> m_menu;
};

}  // namespace dravik::ui

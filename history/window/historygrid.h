#pragma once

#include <QColor>
#include <QListView>
#include <QModelIndex>

#include <functional>

class QVariantAnimation;

namespace dravik::ui {

class HistoryDelegate;

// The card view of the history window. With nothing selected a plain click opens a card;
// presses on a card's favourite and share buttons are paired with their release; selected
// cards drag out as files; flashRows makes a range of cards glow for a moment.
class HistoryGrid : public QListView {
 public:
  explicit HistoryGrid(QWidget* parent = nullptr);
  ~HistoryGrid() override;

  std::function<QStringList(const QList<qint64>&)> dragFiles;
  std::function<QList<qint64>()> selectedIds;
  std::function<void(const QModelIndex&)> openRequested;
  std::function<void(int)> widthChanged;
  HistoryDelegate* delegate = nullptr;

  void flashRows(int first, int last, const QColor& color);
  int flashFirst() const { return m_flashFirst; }
  int flashLast() const { return m_flashLast; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void startDrag(Qt::DropActions supportedActions) override;

 private:
  QPersistentModelIndex m_pendingOpen;
  QPersistentModelIndex m_pendingButton;
  int m_flashFirst = -1;
  int m_flashLast = -1;
  QColor m_flashColor;
  QVariantAnimation* m_flashAnim = nullptr;
};

}  // namespace dravik::ui

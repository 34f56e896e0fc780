#pragma once

#include <QLayout>
#include <QList>

namespace dravik::ui {

// Places its items left to right and starts a new line when the next item would pass the
// right edge. Items keep their size hints; an item wider than the area sits alone on its line.
class FlowLayout : public QLayout {
 public:
  explicit FlowLayout(QWidget* parent = nullptr, int hSpacing = 6, int vSpacing = 6);
  ~FlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  void setGeometry(const QRect& rect) override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;

  int horizontalSpacing() const { return m_hSpacing; }
  int verticalSpacing() const { return m_vSpacing; }

 private:
  int doLayout(const QRect& rect, bool move) const;

  QList<QLayoutItem*> m_items;
  int m_hSpacing;
  int m_vSpacing;
};

}  // namespace dravik::ui

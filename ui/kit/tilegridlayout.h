#pragma once

#include <QLayout>
#include <QList>

namespace dravik::ui {

// Lays tiles out in rows of equal columns, as many columns (up to a maximum) as the width
// allows with every tile at least as wide as its minimum, so tiles whose captions are long in
// some language take fewer columns rather than pushing the panel past its column or being cut.
class TileGridLayout : public QLayout {
 public:
  explicit TileGridLayout(QWidget* parent, int maxColumns, int spacing);
  ~TileGridLayout() override;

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

  // The number of columns used at this width.
  int columnsFor(int width) const;

 private:
  int widestMinimum() const;
  int rowHeight() const;

  QList<QLayoutItem*> m_items;
  int m_maxColumns;
  int m_spacing;
};

}  // namespace dravik::ui

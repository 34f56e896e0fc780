#pragma once

#include "ui/kit/theme.h"

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QStyledItemDelegate>

namespace dravik {
struct HistoryRecord;
}

namespace dravik::ui {

class HistoryModel;

// One entry of the justified packing: a heading row (aspect ignored) or a card of an aspect.
struct JustifiedItem {
  bool header = false;
  double aspect = 1.5;
};
// Rows of cards of equal height that fill availWidth; a group's last row and very wide rows
// keep their height bounded by the target height. Returns one size per item.
QList<QSize> packJustifiedRows(const QList<JustifiedItem>& items, int availWidth, int tileWidth);

// Paints the history grid's heading rows and cards in the grid, justified and list layouts,
// and turns clicks on a card's favourite and share buttons into signals.
class HistoryDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  enum LayoutMode { Grid = 0, Justified = 1, List = 2 };
  struct TileRects {
    QRect card, thumb, check, favorite, share;
  };

  HistoryDelegate(HistoryModel* model, const Theme& theme, QObject* parent = nullptr);
  // The last delegate to go takes its card pictures out of the shared pixmap cache and gives
  // the cache its former limit back: a closed history window keeps no pictures.
  ~HistoryDelegate() override;

  // The card pictures the history's delegates keep in the pixmap cache now.
  static QStringList cachedPictureKeys();

  void setTheme(const Theme& theme) { m_theme = theme; }
  void setTileWidth(int width);
  void setViewportWidth(int width);
  void setAvailableWidth(int width) { setViewportWidth(width); }
  void setLayoutMode(int mode) { m_layoutMode = mode; }
  int tileWidth() const { return m_tileWidth; }
  int viewportWidth() const { return m_viewportWidth; }
  int layoutMode() const { return m_layoutMode; }
  void relayout();

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

  TileRects tileRects(const QRect& itemRect) const;
  QRect checkRect(const QRect& itemRect) const { return tileRects(itemRect).check; }
  bool hitsButton(const QRect& itemRect, const QPoint& pos) const;
  bool isButtonAt(const QModelIndex& index, const QRect& itemRect, const QPoint& pos) const;
  bool clickButtonAt(const QModelIndex& index, const QRect& itemRect, const QPoint& pos);

 signals:
  void favoriteClicked(qint64 id);
  void shareClicked(qint64 id);

 private:
  // What a card shows besides its record: its state in the view and the pictures in it.
  struct CardState {
    bool selected = false;
    bool hovered = false;
    bool isToday = false;
    QString time;
    QPixmap thumbnail;
    QPixmap icon;
  };
  quint64 cardSignature(const HistoryRecord& r, const CardState& state,
                        const QStyleOptionViewItem& option, qreal dpr) const;
  void paintCard(QPainter* p, const QRect& rect, const QFont& baseFont, const HistoryRecord& r,
                 const CardState& state) const;
  void paintHeader(QPainter* p, const QRect& rect, int row) const;
  void paintThumbnail(QPainter* p, const HistoryRecord& r, const QPixmap& pixmap,
                      const QRect& rect, double radius, bool contain) const;
  void paintOverlay(QPainter* p, const TileRects& rects, const HistoryRecord& r, bool selected,
                    bool hovered) const;

  HistoryModel* m_model;
  Theme m_theme;
  int m_viewportWidth = 204;
  int m_tileWidth = 204;
  int m_layoutMode = Grid;
  QList<QSize> m_sizes;
};

}  // namespace dravik::ui

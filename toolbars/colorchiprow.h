#pragma once

#include "ui/kit/theme.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace dravik::ui {

class ColorChip;

// The user colour library as a grid of chips, optionally followed by an add chip. The row changes
// the library only by removing and moving colours; its owner reloads it when the library changes.
class ColorChipRow : public QWidget {
 public:
  ColorChipRow(int chipSize, int columns, int maxCount, QWidget* parent = nullptr);

  std::function<void(const QString&)> onPicked;

  void setTheme(const Theme& theme);
  void setAddHandler(bool showAdd, std::function<void()> onAdd);
  void setRemovable(bool removable);
  QAbstractButton* addChip() const;
  void reload(const QString& current);
  QList<ColorChip*> chips() const { return m_chips; }
  int dropIndex() const { return m_dropIndex; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // Reordering, driven by the chips (points in row coordinates).
  void beginDrag(int index);
  void dragTo(const QPoint& point);
  void endDrag(const QPoint& point);
  int dropSlotAt(const QPoint& point) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int cellCount() const;
  int perLine() const;
  void layoutChips();

  Theme m_theme;
  int m_chipSize = 22;
  int m_columns = 0;
  int m_maxCount = 0;
  bool m_removable = true;
  QList<ColorChip*> m_chips;
  QPointer<QAbstractButton> m_addChip;
  std::function<void()> m_onAdd;
  bool m_showAdd = false;
  int m_dropIndex = -1;
  int m_dragFrom = -1;
  QPointer<QWidget> m_ghost;
};

}  // namespace dravik::ui

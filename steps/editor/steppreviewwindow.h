#pragma once

#include "core/guidecover.h"
#include "steps/editor/steppagemetrics.h"
#include "steps/exportitem.h"
#include "ui/kit/retranslator.h"
#include "ui/kit/theme.h"
#include "ui/kit/windowdragbar.h"

#include <QList>
#include <QPair>
#include <QWidget>

namespace dravik::ui {

class ActionButton;
class MenuPanel;
class WindowChrome;

// The bar of the preview window: drags the window, filled with the theme's backdrop colour.
class TopBar : public WindowDragBar {
 public:
  TopBar(const Theme& theme, QWidget* parent = nullptr);
  void setTheme(const Theme& theme);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Theme m_theme;
};

// Vertical positions of the blocks on the preview sheet, in sheet coordinates.
struct PreviewLayout {
  bool hasCover = false;
  double coverTop = 0;
  double coverHeight = 0;
  double titleTop = 0;
  double titleHeight = 0;
  double countTop = 0;
  double countHeight = 0;
  QList<QPair<double, double>> pages;
  double totalHeight = 0;
};

// The long white sheet of the preview: cover block, title, count and every exported entry.
class PreviewCanvas : public QWidget {
 public:
  PreviewCanvas(const Theme& theme, const QString& title, const steps::GuideCover& cover,
                const QList<steps::ExportItem>& items, const steps::ExportOptions& options,
                QWidget* parent = nullptr);

  void setTheme(const Theme& theme);
  PreviewLayout layoutFor(const steppage::PreviewMetrics& metrics) const;
  double blockHeight(const steppage::PreviewMetrics& metrics, const steps::ExportItem& item) const;
  // Composed pictures are kept only for the last few steps painted, scaled to the sheet.
  static constexpr int kPictureCacheSize = 12;
  int cachedPictureCount() const { return int(m_pictures.size()); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  double coverBlockHeight(const steppage::PreviewMetrics& metrics) const;
  void paintStep(QPainter& p, const steppage::PreviewMetrics& m, int index, double top) const;
  // The picture of entry `index` at `pixelWidth` device pixels wide; null when it has none.
  QImage pictureFor(int index, int pixelWidth) const;
  void paintCallout(QPainter& p, const steppage::PreviewMetrics& m, const steps::ExportItem& item,
                    double top, double height) const;

  Theme m_theme;
  QString m_title;
  steps::GuideCover m_cover;
  QList<steps::ExportItem> m_items;
  steps::ExportOptions m_options;
  // Most recently painted first: entry index and its scaled picture.
  mutable QList<QPair<int, QImage>> m_pictures;
};

// The guide as it will be exported, in its own window, with an export menu of its own.
class StepPreviewWindow : public QWidget {
  Q_OBJECT

 public:
  StepPreviewWindow(const Theme& theme, const QString& title, const steps::GuideCover& cover,
                    const QList<steps::ExportItem>& items, const steps::ExportOptions& options,
                    QWidget* parent = nullptr);
  MenuPanel* exportMenu() const { return m_exportMenu; }
  PreviewCanvas* canvas() const { return m_canvas; }
  void setTheme(const Theme& theme);

 signals:
  void exportRequested(int format);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void setMenuItems();

  Retranslator m_texts{staticMetaObject};
  Theme m_theme;
  WindowChrome* m_chrome = nullptr;
  TopBar* m_topBar = nullptr;
  MenuPanel* m_exportMenu = nullptr;
  PreviewCanvas* m_canvas = nullptr;
};

}  // namespace dravik::ui

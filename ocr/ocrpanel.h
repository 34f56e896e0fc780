#pragma once

#include "ui/kit/theme.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPoint>
#include <QStringList>

class QLabel;
class QPushButton;
class QTextEdit;

namespace dravik::ui {

// The side panel of recognised text: a title with the line count, a close button, the lines as
// selectable text (one block per line) and a copy button. Selections mirror the picture's boxes
// in both directions. The panel neither recognises nor copies: copying and closing are requests
// to its owner.
class OcrPanel : public QFrame {
  Q_OBJECT

 public:
  using Ranges = QMap<int, QPair<int, int>>;

  explicit OcrPanel(QWidget* parent = nullptr);

  void setTheme(const Theme& theme);
  void setLines(const QStringList& lines);
  int lineCount() const { return int(m_lines.size()); }
  Ranges selectedRanges() const;
  QList<int> selectedRows() const;
  void setSelection(const Ranges& ranges, bool scrollTo);
  void selectRows(const QList<int>& rows, bool scrollTo);
  QString selectedText() const;
  int preferredHeight(int maximum) const;

  // Parts, for the owner's layout and for tests.
  QTextEdit* textView() const { return m_text; }
  QPushButton* copyButton() const { return m_copy; }
  QLabel* countLabel() const { return m_count; }
  int hoveredRowIndex() const { return m_hoveredRow; }

 signals:
  void selectionChanged();
  void hoveredRow(int row);
  void copyRequested();
  void closeRequested();

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void retranslateUi();
  void applyTheme();
  void onTextSelectionChanged();
  void refreshHighlights();
  void refreshCopyButton();
  Ranges textSelectionRanges() const;
  int rowAt(const QPoint& viewportPos) const;
  void setHovered(int row);

  Theme m_theme;
  QStringList m_lines;
  QLabel* m_title = nullptr;
  QLabel* m_count = nullptr;
  QWidget* m_close = nullptr;
  QTextEdit* m_text = nullptr;
  Ranges m_rowRanges;
  int m_hoveredRow = -1;
  bool m_pressed = false;
  bool m_dragged = false;
  QPoint m_pressPos;
  QPushButton* m_copy = nullptr;
};

}  // namespace dravik::ui

/*
 * Shows each recognised line as one text block, so a block's number is also its row. A selection
 * comes either from the user, held in the text cursor, or from the owner, held in m_rowRanges;
 * setting one clears the other, and selectedRanges gives both in one form. Mouse events on the
 * text's viewport pass through eventFilter, which drives hovering and turns a plain click into the
 * selection of a whole row. After a change of lines, theme or ranges, refreshHighlights redraws
 * the marks from the stored state.
 */
#include "ocr/ocrpanel.h"

#include "ui/kit/painthelpers.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace dravik::ui {

namespace {

constexpr int kPanelWidth = 300;
// Manhattan distance a press may move and still be a click: 2 across and 2 down make 4, a click; 3
// and 2 make 5, a drag.
constexpr int kDragThreshold = 4;
// Pixels at the bottom of a block that do not count as its row in rowAt.
constexpr int kHoverBottomInset = 6;

// Alpha is written as a fraction with three decimals: black with alpha 128 becomes
// rgba(0,0,0,0.502).
QString cssColor(const QColor& c)
{
  return QStringLiteral("rgba(%1,%2,%3,%4)")
      .arg(c.red())
      .arg(c.green())
      .arg(c.blue())
      .arg(QString::number(c.alphaF(), 'f', 3));
}

// A slot the theme does not have gives an invalid colour instead of a null dereference.
QColor themeSlot(const Theme& theme, int index)
{
  const QColor* c = theme.slot(index);
  return c ? *c : QColor();
}

class CloseButton : public QToolButton {
 public:
  explicit CloseButton(QWidget* parent) : QToolButton(parent)
  {
    setFixedSize(26, 26);
    setCursor(Qt::PointingHandCursor);
    // Clicking the button must not take keyboard focus away from the text.
    setFocusPolicy(Qt::NoFocus);
    // Repaints on entering and leaving, which paintEvent needs because it reads underMouse().
    setAttribute(Qt::WA_Hover);
  }

  void setColors(const QColor& glyph, const QColor& hover)
  {
    m_glyph = glyph;
    m_hover = hover;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override
  {
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (underMouse()) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(m_hover);
      painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
    // In a 26 pixel button the centre is 13, so the strokes of the cross run from 8.5 to 17.5.
    const QPointF c = QRectF(rect()).center();
    painter.setPen(QPen(m_glyph, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(c + QPointF(-4.5, -4.5), c + QPointF(4.5, 4.5));
    painter.drawLine(c + QPointF(-4.5, 4.5), c + QPointF(4.5, -4.5));
  }

 private:
  QColor m_glyph = Qt::black;
  QColor m_hover = QColor(0, 0, 0, 20);
};

// Text view that passes the copy, Escape and Return keys on instead of handling them itself.
class SelectableText : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;

  // Called in place of the built-in copy; while it is empty, QTextEdit copies as usual.
  std::function<void()> onCopy;

 protected:
  void keyPressEvent(QKeyEvent* event) override
  {
    // QTextEdit's own copy knows only the cursor's selection, not the ranges in m_rowRanges, so
    // the key becomes a request instead.
    if (event->matches(QKeySequence::Copy) && onCopy) {
      onCopy();
      event->accept();
      return;
    }
    const int key = event->key();
    // Left for the owner: Escape closes the panel, Return acts on the selection.
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
      // An ignored key event travels on to the parent widget.
      event->ignore();
      return;
    }
    QTextEdit::keyPressEvent(event);
  }
};

}  // namespace

OcrPanel::OcrPanel(QWidget* parent) : QFrame(parent), m_theme(lightTheme())
{
  setObjectName(QStringLiteral("ocrPanel"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TranslucentBackground);
  setFixedWidth(kPanelWidth);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 14);
  layout->setSpacing(8);
  auto* header = new QHBoxLayout();
  header->setContentsMargins(0, 0, 0, 0);
  header->setSpacing(8);
  m_title = new QLabel(this);
  m_count = new QLabel(this);
  auto* close = new CloseButton(this);
  m_close = close;
  // The panel keeps its width: a title that is long in translation takes a second line.
  m_title->setWordWrap(true);
  // The count keeps its full width; the title is the one that wraps.
  m_count->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  // m_title, m_count and m_close must exist by now. m_copy is still null, which is why
  // retranslateUi tests it.
  retranslateUi();
  header->addWidget(m_title, 0, Qt::AlignVCenter);
  header->addWidget(m_count);
  header->addStretch(1);
  header->addWidget(close);
  layout->addLayout(header);

  auto* text = new SelectableText(this);
  m_text = text;
  text->setReadOnly(true);
  text->setFrameShape(QFrame::NoFrame);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With the horizontal scroll bar off, wrapping is what keeps long lines readable.
  text->setLineWrapMode(QTextEdit::WidgetWidth);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text->setFocusPolicy(Qt::ClickFocus);
  text->setCursor(Qt::IBeamCursor);
  text->viewport()->setCursor(Qt::IBeamCursor);
  text->setMouseTracking(true);
  // Without tracking, moves arrive only while a button is held, and hovering would not work.
  text->viewport()->setMouseTracking(true);
  // The mouse events of a QTextEdit go to its viewport, so the filter sits there and not on the
  // edit itself.
  text->viewport()->installEventFilter(this);
  text->document()->setDocumentMargin(4);
  // Capturing this is sound because the text view is a child and does not outlive the panel.
  text->onCopy = [this] { emit copyRequested(); };
  layout->addWidget(text, 1);

  m_copy = new QPushButton(this);
  m_copy->setCursor(Qt::PointingHandCursor);
  m_copy->setFocusPolicy(Qt::NoFocus);
  m_copy->setFixedHeight(34);
  layout->addWidget(m_copy);

  connect(m_text, &QTextEdit::selectionChanged, this, &OcrPanel::onTextSelectionChanged);
  connect(m_copy, &QPushButton::clicked, this, &OcrPanel::copyRequested);
  connect(close, &QToolButton::clicked, this, &OcrPanel::closeRequested);
  applyTheme();
  refreshCopyButton();
}

// Highlight colours are stored inside the extra selections, out of reach of the style sheet, so
// they are rebuilt as well; update() repaints the frame.
void OcrPanel::setTheme(const Theme& theme)
{
  m_theme = theme;
  applyTheme();
  refreshHighlights();
  update();
}

void OcrPanel::applyTheme()
{
  const bool dark = m_theme.dark;
  const QColor accent = themeSlot(m_theme, 6);
  const QColor text = themeSlot(m_theme, 14);
  const QColor muted = withAlpha(text, 0.55);
  // The same alphas as in refreshHighlights, so rows selected by the owner look like text selected
  // with the mouse. Change both together.
  const QColor selection = withAlpha(accent, dark ? 0.45 : 0.3);
  const QColor hover = accent.lighter(dark ? 115 : 108);
  setStyleSheet(
      QStringLiteral(
          "QFrame#ocrPanel { background: transparent; border: none; }"
          "QLabel { background: transparent; }"
          "QTextEdit { background: transparent; border: none; color: %1; font-size: 13px; "
          "selection-background-color: %2; selection-color: %1; }"
          "QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }"
          "QScrollBar::handle:vertical { background: %3; border-radius: 3px; min-height: 24px; }"
          "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
          "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: "
          "transparent; }"
          "QPushButton { background: %4; color: #FFFFFF; border: none; border-radius: 9px; "
          "font-size: 13px; font-weight: 600; }"
          "QPushButton:hover { background: %5; }")
          .arg(cssColor(text), cssColor(selection), cssColor(muted), cssColor(accent),
               cssColor(hover)));
  m_title->setStyleSheet(
      QStringLiteral("color: %1; font-size: 14px; font-weight: 600;").arg(cssColor(text)));
  m_count->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(cssColor(muted)));
  // The header knows m_close only as a QWidget because CloseButton is local here; the constructor
  // stores nothing else in it, so the cast holds.
  static_cast<CloseButton*>(m_close)->setColors(themeSlot(m_theme, 12), themeSlot(m_theme, 16));
}

// Replaces all rows and drops selection and hover without emitting selectionChanged or hoveredRow.
void OcrPanel::setLines(const QStringList& lines)
{
  m_lines = lines;
  m_rowRanges.clear();
  m_hoveredRow = -1;
  {
    const QSignalBlocker blocker(m_text);
    m_text->clear();
    QTextCursor cursor(m_text->document());
    QTextBlockFormat format;
    format.setBottomMargin(10);
    for (int i = 0; i < lines.size(); ++i) {
      QString line = lines.at(i);
      // A line feed would start another block, and every later row would no longer match its index
      // in m_lines.
      line.replace(QLatin1Char('\n'), QLatin1Char(' '));
      // A cleared document still holds one empty block. The first line fills it; inserting a block
      // here would shift all rows by one.
      if (i == 0)
        cursor.setBlockFormat(format);
      else
        cursor.insertBlock(format);
      cursor.insertText(line);
    }
    cursor.movePosition(QTextCursor::Start);
    m_text->setTextCursor(cursor);
  }
  m_count->setText(tr("%n 行", nullptr, int(m_lines.size())));
  refreshHighlights();
  refreshCopyButton();
}

// Cuts the cursor's selection into one range per row, as offsets within the row with the end
// exclusive. With "abc" at position 0 and "defg" at 4, a selection from 1 to 6 gives row 0 {1, 3}
// and row 1 {0, 2}.
OcrPanel::Ranges OcrPanel::textSelectionRanges() const
{
  Ranges ranges;
  const QTextCursor cursor = m_text->textCursor();
  if (!cursor.hasSelection()) return ranges;
  const int selStart = cursor.selectionStart();
  const int selEnd = cursor.selectionEnd();
  for (QTextBlock block = m_text->document()->findBlock(selStart);
       block.isValid() && block.position() < selEnd; block = block.next()) {
    const int start = std::max(0, selStart - block.position());
    const int end = std::min(int(block.text().size()), selEnd - block.position());
    // Rows that are empty or touched only at their edge get no entry: a selection starting at 3 in
    // "abc" would give {3, 3}.
    if (end > start) ranges.insert(block.blockNumber(), {start, end});
  }
  return ranges;
}

OcrPanel::Ranges OcrPanel::selectedRanges() const
{
  if (m_text->textCursor().hasSelection()) return textSelectionRanges();
  return m_rowRanges;
}

// In ascending order, since the ranges are a sorted map.
QList<int> OcrPanel::selectedRows() const
{
  return selectedRanges().keys();
}

// Takes a selection from the owner. The cursor's selection is cleared because selectedRanges would
// prefer it to these ranges, and selectionChanged is not emitted, so an owner that mirrors
// selections gets no echo.
void OcrPanel::setSelection(const Ranges& ranges, bool scrollTo)
{
  m_rowRanges = ranges;
  {
    const QSignalBlocker blocker(m_text);
    QTextCursor cursor = m_text->textCursor();
    cursor.clearSelection();
    m_text->setTextCursor(cursor);
  }
  refreshHighlights();
  if (scrollTo && !ranges.isEmpty()) {
    const QTextBlock block = m_text->document()->findBlockByNumber(ranges.firstKey());
    if (block.isValid()) {
      const QSignalBlocker blocker(m_text);
      // ensureCursorVisible scrolls to the cursor, so the cursor visits the topmost selected row
      // and is then put back.
      const QTextCursor previous = m_text->textCursor();
      m_text->setTextCursor(QTextCursor(block));
      m_text->ensureCursorVisible();
      m_text->setTextCursor(previous);
    }
  }
  refreshCopyButton();
}

// Selects whole rows. Indices outside the lines are skipped, and duplicates fall together in the
// map.
void OcrPanel::selectRows(const QList<int>& rows, bool scrollTo)
{
  Ranges ranges;
  for (const int row : rows) {
    if (row < 0 || row >= m_lines.size()) continue;
    const QTextBlock block = m_text->document()->findBlockByNumber(row);
    ranges.insert(row, {0, block.isValid() ? int(block.text().size()) : 0});
  }
  setSelection(ranges, scrollTo);
}

// Without a selection this is the text of all lines, matching the label that refreshCopyButton
// shows.
QString OcrPanel::selectedText() const
{
  const Ranges ranges = selectedRanges();
  if (ranges.isEmpty()) return m_lines.join(QLatin1Char('\n'));
  QStringList pieces;
  for (auto it = ranges.cbegin(); it != ranges.cend(); ++it) {
    const QTextBlock block = m_text->document()->findBlockByNumber(it.key());
    if (!block.isValid()) continue;
    // The pair holds start and end, while mid() wants a length: {1, 3} of "abc" takes 2
    // characters, "bc".
    pieces.append(block.text().mid(it.value().first, it.value().second - it.value().first));
  }
  return pieces.join(QLatin1Char('\n'));
}

// Lays out the live document at a width of 260 to measure it. A height of 150.4 gives 151 + 118 =
// 269, cut to 240 if that is the maximum. The result is at least 200 even for a smaller maximum,
// which also keeps the bounds of clamp in order.
int OcrPanel::preferredHeight(int maximum) const
{
  QTextDocument* doc = m_text->document();
  doc->setTextWidth(260);
  const int h = int(std::ceil(doc->size().height())) + 118;
  return std::clamp(h, 200, std::max(200, maximum));
}

void OcrPanel::onTextSelectionChanged()
{
  if (!m_text->textCursor().hasSelection()) return;
  // Text selected in the view replaces the owner's ranges, so the two never show together.
  m_rowRanges.clear();
  refreshHighlights();
  refreshCopyButton();
  emit selectionChanged();
}

// Builds the whole list anew, since setExtraSelections replaces the previous one. These marks
// leave the text cursor alone.
void OcrPanel::refreshHighlights()
{
  const bool dark = m_theme.dark;
  const QColor accent = themeSlot(m_theme, 6);
  QList<QTextEdit::ExtraSelection> extras;
  QTextDocument* doc = m_text->document();
  if (m_hoveredRow >= 0) {
    const QTextBlock block = doc->findBlockByNumber(m_hoveredRow);
    if (block.isValid()) {
      QTextEdit::ExtraSelection hover;
      hover.cursor = QTextCursor(block);
      hover.format.setProperty(QTextFormat::FullWidthSelection, true);
      hover.format.setBackground(withAlpha(accent, dark ? 0.16 : 0.08));
      extras.append(hover);
    }
  }
  for (auto it = m_rowRanges.cbegin(); it != m_rowRanges.cend(); ++it) {
    const QTextBlock block = doc->findBlockByNumber(it.key());
    if (!block.isValid()) continue;
    QTextEdit::ExtraSelection range;
    range.cursor = QTextCursor(doc);
    range.cursor.setPosition(block.position() + it.value().first);
    // KeepAnchor holds the start while the end moves: {1, 3} in a block at position 4 marks 5 to
    // 7.
    range.cursor.setPosition(block.position() + it.value().second, QTextCursor::KeepAnchor);
    range.format.setBackground(withAlpha(accent, dark ? 0.45 : 0.3));
    extras.append(range);
  }
  m_text->setExtraSelections(extras);
}

void OcrPanel::retranslateUi()
{
  m_title->setText(tr("文字识别"));
  m_close->setToolTip(tr("关闭文字识别（Esc）"));
  // The count stays empty until setLines has run once.
  if (!m_count->text().isEmpty()) m_count->setText(tr("%n 行", nullptr, int(m_lines.size())));
  if (m_copy) refreshCopyButton();
}

// Qt sends LanguageChange when a translator is installed or removed; texts set from code must then
// be set again.
void OcrPanel::changeEvent(QEvent* event)
{
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  QWidget::changeEvent(event);
}

void OcrPanel::refreshCopyButton()
{
  const int n = int(selectedRows().size());
  m_copy->setText(n < 1 ? tr("复制全部") : tr("复制所选（%n 行）", nullptr, int(n)));
  m_copy->setEnabled(!m_lines.isEmpty());
}

// Returns the row under a viewport position, or -1. cursorForPosition yields the nearest block
// even over blank space, so the height is checked against the block's rectangle, moved from
// document to viewport coordinates. A block from 100 to 130 scrolled by 40 lies at 60 to 90 and
// accepts y from 60 to 84.
int OcrPanel::rowAt(const QPoint& viewportPos) const
{
  const QTextBlock block = m_text->cursorForPosition(viewportPos).block();
  // Without lines the document still has its one empty block, which is not a row.
  if (!block.isValid() || m_lines.isEmpty()) return -1;
  const QRectF rect = m_text->document()->documentLayout()->blockBoundingRect(block).translated(
      0, -m_text->verticalScrollBar()->value());
  if (viewportPos.y() >= rect.top() && viewportPos.y() <= rect.bottom() - kHoverBottomInset)
    return block.blockNumber();
  return -1;
}

// Emits only on a change, so moving within one row causes no redraw and no signal.
void OcrPanel::setHovered(int row)
{
  if (row == m_hoveredRow) return;
  m_hoveredRow = row;
  refreshHighlights();
  emit hoveredRow(row);
}

// Watches the viewport's events before the text view gets them and returns false for them, so
// QTextEdit still does its own selecting.
bool OcrPanel::eventFilter(QObject* watched, QEvent* event)
{
  if (watched != m_text->viewport()) return QFrame::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        m_pressed = true;
        m_dragged = false;
        m_pressPos = mouse->position().toPoint();
      }
      break;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint pos = mouse->position().toPoint();
      // Stays set until the next press, so a drag that returns to its start is still no click.
      if (m_pressed && (pos - m_pressPos).manhattanLength() > kDragThreshold) m_dragged = true;
      setHovered(rowAt(pos));
      break;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // The second press of a double click arrives as a different event type and leaves m_pressed
      // false, so its release keeps the word QTextEdit selected.
      if (mouse->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        if (!m_dragged && !m_text->textCursor().hasSelection()) {
          // The same row test as hovering: a click on blank space below the text selects
          // nothing rather than the nearest line.
          const int row = rowAt(mouse->position().toPoint());
          const QTextBlock block = m_text->document()->findBlockByNumber(row);
          if (row >= 0 && block.isValid()) {
            QTextCursor cursor(block);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            // This fires the view's selectionChanged, so a click reaches the owner through
            // onTextSelectionChanged just as a drag does.
            m_text->setTextCursor(cursor);
          }
        }
      }
      break;
    }
    // No move event follows once the pointer is outside, so the hover has to end here.
    case QEvent::Leave:
      if (m_hoveredRow >= 0) setHovered(-1);
      break;
    default:
      break;
  }
  return false;
}

// The style sheet leaves the panel's background transparent, so the frame is painted here.
void OcrPanel::paintEvent(QPaintEvent* event)
{
  Q_UNUSED(event);
  QPainter painter(this);
  paintPanelFrame(&painter, QRectF(rect()), m_theme);
}

}  // namespace dravik::ui

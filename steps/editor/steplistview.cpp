/*
 * Shows the steps of a guide as cards that can be selected, dragged, hidden and edited through a
 * context menu. Rows live as item data under roles: setRows and the small setters write them, and
 * the delegate paints from them. User actions are mostly sent out as signals carrying the step's
 * id, leaving the change to the receiver; a drag is the exception, as it moves the row first,
 * renumbers and then reports the new order. m_rebuilding mutes the selection and order signals
 * while code itself changes the rows or the selection.
 */
#include "steps/editor/steplistview.h"

#include "ui/kit/icons.h"
#include "ui/kit/menupanel.h"

#include <QContextMenuEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {

const QColor kAccent(0, 125, 255);

// True from code unit 0x2E80 up, which also takes in Hangul and the surrogates that make up emoji.
// breakTitle allows a line break anywhere in such text.
bool hasCjk(const QString& text)
{
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
}

// Kinds 1 and 2 have their own colour and any other value falls back to blue. kindGlyph falls back
// in the same way, so colour and sign stay matched.
QColor kindColor(int kind)
{
  if (kind == 1) return QColor(46, 160, 79);
  if (kind == 2) return QColor(230, 126, 0);
  return QColor(0, 125, 255);
}

QString kindGlyph(int kind)
{
  if (kind == 1) return QStringLiteral("★");
  if (kind == 2) return QStringLiteral("!");
  return QStringLiteral("i");
}

// Size and weight are both overwritten, so a painter font changed by an earlier drawing step can
// serve as the base.
QFont sizedFont(const QFont& base, int pixels, QFont::Weight weight)
{
  QFont f = base;
  f.setPixelSize(pixels);
  f.setWeight(weight);
  return f;
}

}  // namespace

StepListView::Delegate::Delegate(StepListView* view) : QStyledItemDelegate(view), m_view(view) {}

// The height is fixed at 84: uniform item sizes and the fixed offsets in paint depend on it.
QSize StepListView::Delegate::sizeHint(const QStyleOptionViewItem& option,
                                       const QModelIndex&) const
{
  return QSize(option.rect.width(), 84);
}

void StepListView::Delegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
  const Theme& t = m_view->theme();
  const QRect r = option.rect;
  const bool hidden = index.data(HiddenRole).toBool();
  const bool isText = index.data(TextStepRole).toBool();
  const int kind = index.data(KindRole).toInt();
  // A kind has meaning just for text steps, so both conditions are needed here, in renumber and in
  // openContextMenu.
  const bool callout = isText && kind > 0;
  const bool sub = index.data(SubStepRole).toBool();
  const bool selected = option.state & QStyle::State_Selected;
  const bool hovered = option.state & QStyle::State_MouseOver;

  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, true);
  QRectF card = QRectF(r).adjusted(2, 2, -2, -2);
  if (sub) {
    card.setLeft(card.left() + 16);
    painter->setPen(QPen(t.cardBorder, 2));
    painter->drawLine(QPointF(r.left() + 10, r.top() + 6), QPointF(r.left() + 10, r.bottom() - 6));
  }
  if (selected) {
    painter->setPen(QPen(kAccent, 1.5));
    painter->setBrush(withAlpha(kAccent, 0.1));
    painter->drawRoundedRect(card, 12, 12);
  } else if (hovered) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(t.controlHover);
    painter->drawRoundedRect(card, 12, 12);
  }

  // The card is 80 high after its margins, so the 68-high thumbnail sits 6 below its top.
  const QRectF thumb(card.left() + 8, card.top() + (card.height() - 68) / 2, 112, 68);
  QPainterPath box;
  box.addRoundedRect(thumb, 8, 8);
  painter->setPen(Qt::NoPen);
  painter->fillPath(box, t.control);
  if (callout) {
    painter->fillPath(box, withAlpha(kindColor(kind), hidden ? 0.1 : 0.18));
    painter->setFont(sizedFont(painter->font(), 22, QFont::Bold));
    painter->setPen(hidden ? t.studioTextDisabled : kindColor(kind));
    painter->drawText(thumb, Qt::AlignCenter, kindGlyph(kind));
  } else if (isText) {
    const QRectF iconRect(thumb.center().x() - 12, thumb.center().y() - 12, 24, 24);
    cachedIcon(IconRef("ed_edit"), t.studioTextDisabled, 24).paint(painter, iconRect.toRect());
  } else {
    const QPixmap pixmap = index.data(ThumbnailRole).value<QPixmap>();
    if (!pixmap.isNull()) {
      // The inner save and restore confine the clip and the opacity to the picture; without them
      // the border and badge would be clipped and faded as well.
      painter->save();
      painter->setClipPath(box);
      painter->setOpacity(hidden ? 0.4 : 1.0);
      const QSizeF size = pixmap.deviceIndependentSize();
      // The smaller ratio fits the whole picture inside the box and centres it. A pixmap of 448 by
      // 272 at device ratio 2 measures 224 by 136, so k is 0.5 and it fills 112 by 68. Pictures
      // smaller than the box are enlarged.
      const double k = std::min(thumb.width() / size.width(), thumb.height() / size.height());
      const QSizeF scaled = size * k;
      const QRectF target(thumb.center().x() - scaled.width() / 2,
                          thumb.center().y() - scaled.height() / 2, scaled.width(),
                          scaled.height());
      painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
      // The source rectangle is in the pixmap's own pixels, unlike the target, so it comes from
      // rect() and not from the device-independent size.
      painter->drawPixmap(target, pixmap, QRectF(pixmap.rect()));
      painter->restore();
    }
  }
  painter->setPen(QPen(t.cardBorder, 1));
  painter->setBrush(Qt::NoBrush);
  // The half-pixel inset puts the 1-wide pen in the middle of the pixels, which keeps the straight
  // edges sharp.
  painter->drawRoundedRect(thumb.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

  // Callouts carry no number and get no badge. A hidden step shows a dash, because renumber gives
  // it 0; a sub-step shows both parts, as in 2.1.
  if (!callout) {
    const int number = index.data(NumberRole).toInt();
    const int subNumber = index.data(SubNumberRole).toInt();
    QString label;
    if (hidden) label = QString(QChar(0x2013));
    else if (subNumber > 0) label = QStringLiteral("%1.%2").arg(number).arg(subNumber);
    else label = QString::number(number);
    const QFont badgeFont = sizedFont(painter->font(), subNumber > 0 ? 10 : 12, QFont::Bold);
    const double advance = QFontMetricsF(badgeFont).horizontalAdvance(label);
    // With a minimum width of 22 and radius 11 a short label sits in a circle. A label 20 wide
    // stretches the badge to 32.
    const QRectF badge(thumb.left() - 4, thumb.top() - 4, std::max(22.0, advance + 12), 22);
    painter->setPen(Qt::NoPen);
    painter->setBrush(hidden ? t.studioTextDisabled : kAccent);
    painter->drawRoundedRect(badge, 11, 11);
    painter->setFont(badgeFont);
    painter->setPen(Qt::white);
    painter->drawText(badge, Qt::AlignCenter, label);
  }

  const QRect eye = StepListView::eyeRect(r);
  if (hovered || selected || hidden) {
    // Centres the 18-pixel icon in the 24-pixel hit area, leaving 3 on each side.
    const QRect iconRect(eye.center().x() - 8, eye.center().y() - 8, 18, 18);
    cachedIcon(IconRef(hidden ? "ed_eyeOff" : "ed_eye"),
               hidden ? t.studioTextSecondary : t.studioTextDisabled, 18)
        .paint(painter, iconRect);
  }

  const double x = thumb.right() + 10;
  // The text column runs from 10 right of the thumbnail to 2 before the eye. In a row 300 wide
  // starting at 0, a top-level step has x at 132 and the eye at 267, which leaves 133.
  const double w = eye.left() - x - 2;
  // Line breaks and runs of spaces are folded, since the description gets a single line.
  const QString description = index.data(DescriptionRole).toString().simplified();
  QString title = index.data(TitleRole).toString();
  if (title.isEmpty()) title = QStyledItemDelegate::tr("（未命名）");
  const QFont titleFont = sizedFont(painter->font(), 13, QFont::Medium);
  const double lineHeight = QFontMetrics(titleFont).height() + 2;
  // The description takes the bottom of the card, so a title has three lines without one and two
  // with it.
  const QStringList lines =
      StepListView::breakTitle(title, titleFont, int(w), description.isEmpty() ? 3 : 2);
  painter->setFont(titleFont);
  painter->setPen(hidden ? t.studioTextDisabled : t.studioText);
  for (int i = 0; i < lines.size(); ++i)
    painter->drawText(QRectF(x, card.top() + 12 + i * lineHeight, w, lineHeight),
                      Qt::AlignLeft | Qt::AlignVCenter, lines.at(i));
  if (!description.isEmpty()) {
    const QFont descFont = sizedFont(painter->font(), 11, QFont::Normal);
    painter->setFont(descFont);
    painter->setPen(t.studioTextDisabled);
    const QString elided = QFontMetrics(descFont).elidedText(description, Qt::ElideRight, int(w));
    painter->drawText(QRectF(x, card.bottom() - 28, w, 18), Qt::AlignLeft | Qt::AlignVCenter,
                      elided);
  }
  painter->restore();
}

StepListView::StepListView(QWidget* parent)
    : QListWidget(parent), m_theme(lightTheme()), m_delegate(new Delegate(this))
{
  setItemDelegate(m_delegate);
  setFrameShape(QFrame::NoFrame);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setDragDropMode(QAbstractItemView::InternalMove);
  setDefaultDropAction(Qt::MoveAction);
  setDragEnabled(true);
  setMouseTracking(true);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSpacing(0);
  setUniformItemSizes(true);
  viewport()->setAutoFillBackground(false);
  setStyleSheet(QStringLiteral("QListWidget { background: transparent; outline: none; }"));
  // Selection changes made by setRows and selectStep stay silent; the signal reports those that
  // come from elsewhere, such as a click or the arrow keys.
  connect(this, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* current) {
    if (!m_rebuilding && current) emit currentStepChanged(current->data(IdRole).toString());
  });
  connect(model(), &QAbstractItemModel::rowsMoved, this, [this] {
    if (m_rebuilding) return;
    // Deferred to the event loop so that the move is over before rows are rewritten and listeners
    // are told. A listener that answers with setRows would otherwise clear the list in the middle
    // of the model's move.
    QTimer::singleShot(0, this, [this] {
      renumber();
      viewport()->update();
      emit orderChanged(ids());
    });
  });
}

void StepListView::setTheme(const Theme& theme)
{
  m_theme = theme;
  if (m_menu) m_menu->setTheme(theme);
  viewport()->update();
}

// Replaces the rows and selects selectId, or the first row when the id is empty or not found.
// currentStepChanged is not emitted for this, so the caller has to follow the new selection
// itself.
void StepListView::setRows(const QList<Row>& rows, const QString& selectId)
{
  m_rebuilding = true;
  // Rows arrive without pictures, so the ones already set are kept by step id across the clear. A
  // step whose id is gone loses its picture.
  QHash<QString, QPixmap> thumbnails;
  for (int i = 0; i < count(); ++i) {
    const QPixmap p = item(i)->data(ThumbnailRole).value<QPixmap>();
    if (!p.isNull()) thumbnails.insert(item(i)->data(IdRole).toString(), p);
  }
  clear();
  int selectRow = -1;
  for (const Row& row : rows) {
    auto* it = new QListWidgetItem;
    it->setData(IdRole, row.id);
    it->setData(TitleRole, row.title);
    it->setData(DescriptionRole, row.desc);
    it->setData(HiddenRole, row.hidden);
    it->setData(TextStepRole, row.textStep);
    it->setData(KindRole, row.callout);
    it->setData(SubNumberRole, row.subNumber);
    it->setData(SubStepRole, row.sub);
    it->setData(NumberRole, row.number);
    if (thumbnails.contains(row.id)) it->setData(ThumbnailRole, thumbnails.value(row.id));
    // Items do not accept drops, so a dragged row lands between others and not on one.
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    it->setSizeHint(QSize(100, 84));
    addItem(it);
    if (!selectId.isEmpty() && row.id == selectId && selectRow < 0) selectRow = count() - 1;
  }
  if (selectRow < 0 && count() > 0) selectRow = 0;
  if (selectRow >= 0) setCurrentRow(selectRow);
  m_rebuilding = false;
}

QString StepListView::currentId() const
{
  return currentItem() ? currentItem()->data(IdRole).toString() : QString();
}

QStringList StepListView::ids() const
{
  QStringList out;
  for (int i = 0; i < count(); ++i) out.append(item(i)->data(IdRole).toString());
  return out;
}

int StepListView::rowOf(const QString& id) const
{
  for (int i = 0; i < count(); ++i)
    if (item(i)->data(IdRole).toString() == id) return i;
  return -1;
}

// Makes a step current and scrolls to it without emitting currentStepChanged, so the editor can
// move the selection without being called back. An unknown id changes nothing.
void StepListView::selectStep(const QString& id)
{
  const int row = rowOf(id);
  if (row < 0) return;
  m_rebuilding = true;
  setCurrentRow(row);
  m_rebuilding = false;
  scrollToItem(item(row), QAbstractItemView::EnsureVisible);
}

// An id that is no longer in the list is ignored, so a picture that arrives after its step was
// removed does no harm.
void StepListView::setThumbnail(const QString& id, const QPixmap& pixmap)
{
  const int row = rowOf(id);
  if (row < 0) return;
  item(row)->setData(ThumbnailRole, pixmap);
  viewport()->update();
}

bool StepListView::hasThumbnail(const QString& id) const
{
  const int row = rowOf(id);
  return row >= 0 && !item(row)->data(ThumbnailRole).value<QPixmap>().isNull();
}

void StepListView::setTexts(const QString& id, const QString& title, const QString& description)
{
  const int row = rowOf(id);
  if (row < 0) return;
  item(row)->setData(TitleRole, title);
  item(row)->setData(DescriptionRole, description);
  viewport()->update();
}

// Both paint and mouseReleaseEvent take the eye's place from here, which keeps the icon and its
// clickable area together.
QRect StepListView::eyeRect(const QRect& rowRect)
{
  return QRect(rowRect.right() - 32, rowRect.top() + 6, 24, 24);
}

QRect StepListView::eyeRectForRow(int row) const
{
  if (row < 0 || row >= count()) return QRect();
  return eyeRect(visualItemRect(item(row)));
}

// Splits a title into at most maxLines lines. Lines are filled greedily and the last permitted one
// is elided; a result of two lines that was not shortened is then split again so that both have
// about the same width.
QStringList StepListView::breakTitle(const QString& title, const QFont& font, int width,
                                     int maxLines)
{
  const QFontMetrics fm(font);
  // A very narrow column is treated as 20 wide, so the measuring still has something to work with.
  const int limit = std::max(20, width);
  QStringList lines;
  QString rest = title;
  while (!rest.isEmpty() && lines.size() < maxLines) {
    if (lines.size() == maxLines - 1) {
      lines.append(fm.elidedText(rest, Qt::ElideRight, limit));
      break;
    }
    int n = 0;
    while (n < rest.size() && fm.horizontalAdvance(rest.left(n + 1)) <= limit) ++n;
    // At least one character is taken even if it is too wide, otherwise rest would not get shorter
    // and the loop would not end.
    n = std::max(n, 1);
    if (n < rest.size() && !hasCjk(rest) && rest.at(n) != QLatin1Char(' ')) {
      const int space = rest.left(n).lastIndexOf(QLatin1Char(' '));
      // Goes back to the last space unless that wastes too much of the line. With n at 12, a space
      // at 7 ends the line after 8 characters, while one at 3 is not past 12 / 3 and the word is
      // cut.
      if (space > n / 3) n = space + 1;
    }
    lines.append(rest.left(n));
    rest = rest.mid(n);
  }
  // An ellipsis in the second line is taken as a sign of shortened text, which must not be joined
  // and split again.
  if (lines.size() == 2 && !lines.at(1).contains(QChar(0x2026))) {
    const QString joined = lines.at(0) + lines.at(1);
    const bool wordsOnly = !hasCjk(joined) && joined.contains(QLatin1Char(' '));
    int best = -1;
    int bestWidth = 0;
    for (int i = 1; i < joined.size(); ++i) {
      // Text made of words may be split just after a space; text with CJK characters, or with no
      // space at all, may be split anywhere.
      if (wordsOnly && joined.at(i - 1) != QLatin1Char(' ')) continue;
      const int a = fm.horizontalAdvance(joined.left(i));
      const int b = fm.horizontalAdvance(joined.mid(i));
      if (a > limit || b > limit) continue;
      const int wider = std::max(a, b);
      // Keeps the split whose wider line is narrowest, the earliest on a tie. Eleven equally wide
      // characters with room for eight start as 8 and 3 and end as 5 and 6. If no split fits, the
      // greedy lines stay.
      if (best < 0 || wider < bestWidth) {
        best = i;
        bestWidth = wider;
      }
    }
    if (best > 0) lines = {joined.left(best), joined.mid(best)};
  }
  return lines;
}

// Recomputes the numbers from row order after a drag. Hidden steps and callouts get 0 and do not
// interrupt the count: top, sub, hidden, sub, callout, top become 1, 1.1, 0, 1.2, 0, 2. A sub-step
// with no numbered step before it counts as a main step.
void StepListView::renumber()
{
  int main = 0;
  int sub = 0;
  for (int i = 0; i < count(); ++i) {
    QListWidgetItem* it = item(i);
    const bool hidden = it->data(HiddenRole).toBool();
    const bool callout = it->data(TextStepRole).toBool() && it->data(KindRole).toInt() > 0;
    if (hidden || callout) {
      it->setData(NumberRole, 0);
      it->setData(SubNumberRole, 0);
    } else if (!it->data(SubStepRole).toBool() || main < 1) {
      ++main;
      sub = 0;
      it->setData(NumberRole, main);
      it->setData(SubNumberRole, 0);
    } else {
      it->setData(NumberRole, main);
      it->setData(SubNumberRole, ++sub);
    }
  }
}

// Tab is caught here because QWidget::event uses it to move focus before keyPressEvent would see
// it. Tab asks for a sub-step, Shift+Tab for a top-level one. With no current row the keys keep
// their usual focus behaviour.
bool StepListView::event(QEvent* event)
{
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && currentItem()) {
      const bool sub = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
      emit subRequested(currentId(), sub);
      event->accept();
      return true;
    }
  }
  return QListWidget::event(event);
}

void StepListView::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton) {
    QListWidgetItem* it = itemAt(event->position().toPoint());
    // A release on the eye toggles visibility and is not passed to the base class. The item's
    // state stays as it was until the receiver updates the rows.
    if (it && eyeRect(visualItemRect(it)).contains(event->position().toPoint())) {
      emit hideToggled(it->data(IdRole).toString());
      event->accept();
      return;
    }
  }
  QListWidget::mouseReleaseEvent(event);
}

void StepListView::keyPressEvent(QKeyEvent* event)
{
  // The row is not removed here; the receiver of the signal decides and then supplies new rows.
  if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && currentItem()) {
    emit deleteRequested(currentId());
    event->accept();
    return;
  }
  QListWidget::keyPressEvent(event);
}

void StepListView::contextMenuEvent(QContextMenuEvent* event)
{
  QListWidgetItem* it = itemAt(event->pos());
  if (!it) return;
  openContextMenu(row(it), event->globalPos());
}

// Builds the menu for one row and opens it at the given point. The actions capture the step's id
// rather than the item, since setRows can delete the item before an action runs.
void StepListView::openContextMenu(int rowIndex, const QPoint& globalPos)
{
  QListWidgetItem* it = item(rowIndex);
  if (!it) return;
  const QString id = it->data(IdRole).toString();
  const bool hidden = it->data(HiddenRole).toBool();
  const bool isText = it->data(TextStepRole).toBool();
  const int kind = it->data(KindRole).toInt();
  const bool isSub = it->data(SubStepRole).toBool();
  const bool callout = isText && kind > 0;

  QList<MenuPanel::Item> items;
  // The returned pointer is good until the next add, because appending can move the list's
  // storage. Section, check mark and separator must therefore be set before another entry is
  // added.
  auto add = [&items](const char* icon, const QString& text, std::function<void()> action) {
    MenuPanel::Item item;
    item.icon = IconRef(icon);
    item.text = text;
    item.action = std::move(action);
    items.append(item);
    return &items.last();
  };
  add(hidden ? "ed_eye" : "ed_eyeOff", hidden ? tr("在文档中显示") : tr("在文档中隐藏"),
      [this, id] { emit hideToggled(id); });
  if (!callout)
    add(isSub ? "ed_chevronLeft" : "ed_chevronRight", isSub ? tr("提升为顶层步骤") : tr("设为子步骤"),
        [this, id, isSub] { emit subRequested(id, !isSub); });
  add("ed_copy", tr("复制步骤"), [this, id] { emit duplicateRequested(id); });
  add("ed_text", tr("在下方插入文字步骤"), [this, id] { emit insertNoteRequested(id); })
      ->separatorBefore = true;
  // Both arrays are indexed by kind. Index 0, plain text, is used just by the block type group;
  // the insert loop starts at 1.
  static const char* const kKindIcons[] = {"ed_text", "ed_tip", "ed_warning", "ed_info"};
  const QString kindTexts[] = {tr("普通文字步骤"), tr("提示"), tr("警告"), tr("备注")};
  for (int k = 1; k <= 3; ++k) {
    MenuPanel::Item* entry = add(kKindIcons[k], kindTexts[k],
                                 [this, id, k] { emit insertCalloutRequested(id, k); });
    if (k == 1) entry->section = tr("在下方插入提示块");
  }
  // Changing the type is offered for text steps alone, with the present kind ticked. The first
  // entry carries the group's heading and separator.
  if (isText) {
    for (int k = 0; k <= 3; ++k) {
      MenuPanel::Item* entry =
          add(kKindIcons[k], kindTexts[k], [this, id, k] { emit calloutRequested(id, k); });
      entry->checked = kind == k;
      if (k == 0) {
        entry->section = tr("块类型");
        entry->separatorBefore = true;
      }
    }
  }
  MenuPanel::Item* remove = add("ed_trash", tr("删除步骤"), [this, id] { emit deleteRequested(id); });
  remove->separatorBefore = true;
  remove->danger = true;

  // The menu is a child of the top-level window and is reused between calls. If the list has moved
  // to another window, a new menu is made there and the old one is deleted later.
  if (!m_menu || m_menu->parentWidget() != window()) {
    if (m_menu) m_menu->deleteLater();
    m_menu = new MenuPanel(m_theme, window());
  }
  m_menu->setTheme(m_theme);
  m_menu->setItems(items);
  m_menu->popup(globalPos);
}

}  // namespace dravik::ui

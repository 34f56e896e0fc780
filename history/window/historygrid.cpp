/*
 * Adds paired button clicks, click-to-open, file drags and a fading highlight to a list view. A
 * left press is remembered as a pending button or a pending open, or is left to the selection, and
 * the release acts only on the index that was pressed. The callbacks tie the view to its owner,
 * and an unset one switches its feature off. An animation drives the highlight by repainting the
 * viewport.
 */
#include "history/window/historygrid.h"

#include "history/window/historydelegate.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>
#include <QVariantAnimation>

namespace dravik::ui {

HistoryGrid::HistoryGrid(QWidget* parent) : QListView(parent) {}

HistoryGrid::~HistoryGrid() = default;

void HistoryGrid::mousePressEvent(QMouseEvent* event)
{
  // Both marks are cleared first, so a press whose release never arrived cannot act on a later
  // one.
  m_pendingOpen = QModelIndex();
  m_pendingButton = QModelIndex();
  const QPoint pos = event->position().toPoint();
  if (event->button() == Qt::LeftButton && delegate) {
    const QModelIndex index = indexAt(pos);
    if (index.isValid() && delegate->isButtonAt(index, visualRect(index), pos)) {
      m_pendingButton = index;
      // Returning without the base class keeps a button press from changing the selection or
      // starting a drag.
      event->accept();
      return;
    }
  }
  if (event->button() == Qt::LeftButton && openRequested) {
    const QModelIndex index = indexAt(pos);
    if (index.isValid()) {
      const bool onCheck =
          delegate && delegate->checkRect(visualRect(index)).adjusted(-5, -5, 5, 5).contains(pos);
      const bool modified =
          event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier);
      // The selection must be tested before the base class sees the press, since that call may
      // select the pressed card. With something selected, a click edits the selection instead of
      // opening.
      if (!onCheck && !modified && !selectionModel()->hasSelection()) {
        if (!(delegate && delegate->hitsButton(visualRect(index), pos))) m_pendingOpen = index;
      }
    }
  }
  QAbstractItemView::mousePressEvent(event);
}

void HistoryGrid::mouseReleaseEvent(QMouseEvent* event)
{
  const QPoint pos = event->position().toPoint();
  if (m_pendingButton.isValid() && event->button() == Qt::LeftButton) {
    const QModelIndex pressed = m_pendingButton;
    // Cleared before the click is passed on, so the mark is gone whatever the click's handlers do.
    // Releasing over another card cancels the click.
    m_pendingButton = QModelIndex();
    if (delegate && indexAt(pos) == pressed)
      delegate->clickButtonAt(pressed, visualRect(pressed), pos);
    event->accept();
    return;
  }
  if (m_pendingOpen.isValid() && event->button() == Qt::LeftButton) {
    const QModelIndex pressed = m_pendingOpen;
    m_pendingOpen = QModelIndex();
    if (indexAt(pos) == pressed && openRequested) {
      // Undoes the selection the press may have made, so the next plain click can open a card
      // again.
      clearSelection();
      openRequested(pressed);
      return;
    }
  }
  QListView::mouseReleaseEvent(event);
}

void HistoryGrid::startDrag(Qt::DropActions)
{
  if (!dragFiles || !selectedIds) return;
  const QStringList paths = dragFiles(selectedIds());
  // With nothing to hand over no drag begins, rather than one with an empty payload.
  if (paths.isEmpty()) return;
  auto* data = new QMimeData;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  data->setUrls(urls);
  auto* drag = new QDrag(this);
  drag->setMimeData(data);
  // The first file doubles as the drag picture; one that does not load as an image, such as a
  // video, leaves the default look.
  const QPixmap picture(paths.first());
  if (!picture.isNull())
    drag->setPixmap(picture.scaled(120, 90, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  drag->exec(Qt::CopyAction);
  // exec returns when the drag is over. A press that was waiting to open a card has become a drag,
  // so the open is dropped and its temporary selection undone.
  if (m_pendingOpen.isValid()) {
    m_pendingOpen = QModelIndex();
    clearSelection();
  }
}

void HistoryGrid::flashRows(int first, int last, const QColor& color)
{
  m_flashFirst = first;
  m_flashLast = last;
  m_flashColor = color;
  // One animation is reused. The strength stays at 1 for 55% of 2200 ms, which is 1210 ms, and
  // falls to 0 over the remaining 990 ms.
  if (!m_flashAnim) {
    m_flashAnim = new QVariantAnimation(this);
    m_flashAnim->setDuration(2200);
    m_flashAnim->setKeyValueAt(0.0, 1.0);
    m_flashAnim->setKeyValueAt(0.55, 1.0);
    m_flashAnim->setKeyValueAt(1.0, 0.0);
    connect(m_flashAnim, &QVariantAnimation::valueChanged, viewport(),
            [this] { viewport()->update(); });
    connect(m_flashAnim, &QVariantAnimation::finished, viewport(), [this] {
      m_flashFirst = m_flashLast = -1;
      viewport()->update();
    });
  }
  // stop does not emit finished, so restarting during a glow does not wipe the range just set.
  m_flashAnim->stop();
  m_flashAnim->start();
  viewport()->update();
}

void HistoryGrid::paintEvent(QPaintEvent* event)
{
  if (m_flashFirst >= 0 && m_flashLast >= m_flashFirst && model()) {
    QPainterPath path;
    // The row count is checked on each paint because the model can shrink while the glow runs.
    for (int row = m_flashFirst; row <= m_flashLast && row < model()->rowCount(); ++row) {
      const QRect r = visualRect(model()->index(row, 0));
      if (!r.isValid()) continue;
      QPainterPath one;
      one.addRoundedRect(QRectF(r).adjusted(-1, -1, 1, 1), 16, 16);
      // Merging the outlines keeps the translucent colour from doubling where neighbouring cards'
      // shapes overlap.
      path = path.united(one);
    }
    const double t = m_flashAnim ? m_flashAnim->currentValue().toDouble() : 1.0;
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_flashColor;
    fill.setAlphaF(float(0.1 * t));
    QColor line = m_flashColor;
    line.setAlphaF(float(0.38 * t));
    p.setPen(QPen(line, 1.2));
    p.setBrush(fill);
    p.drawPath(path.simplified());
  }
  // The cards are drawn afterwards, so the glow lies beneath them. The painter above has ended
  // with its block, leaving the viewport free for the base class's own.
  QListView::paintEvent(event);
}

void HistoryGrid::resizeEvent(QResizeEvent* event)
{
  // Called before the base class handles the resize, so item sizes changed by the callback are in
  // place by then.
  if (widthChanged) widthChanged(viewport()->width());
  QListView::resizeEvent(event);
}

}  // namespace dravik::ui

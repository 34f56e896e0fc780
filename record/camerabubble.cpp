/*
 * Paints the latest camera picture as a disk in a small frameless window that the user can drag.
 * The two setters store their value and ask for a repaint, and painting crops the stored picture
 * to a centred square drawn through a circular clip. The window is kInset wider than the disk on
 * each side, so placing and measuring convert between the window's corner and the disk's.
 */
#include "record/camerabubble.h"

#include "ui/kit/painthelpers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

#include <algorithm>

namespace dravik::ui {
namespace {

constexpr int kDisk = 180;
constexpr int kInset = 4;

// An area smaller than the disk gives an upper limit below the lower one; raising it to lo keeps
// std::clamp defined and pins the disk to the left or top edge.
int clampInto(int v, int lo, int hiEdge) { return std::clamp(v, lo, std::max(lo, hiEdge)); }

QRegion diskRegion() {
  QPainterPath path;
  path.addEllipse(QRectF(kInset, kInset, kDisk, kDisk));
  return QRegion(path.toFillPolygon().toPolygon());
}

}  // namespace

CameraBubble::CameraBubble(QWidget* parent) : QWidget(parent) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                 Qt::NoDropShadowWindowHint);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(kDisk + 2 * kInset, kDisk + 2 * kInset);
  setCursor(Qt::OpenHandCursor);
}

void CameraBubble::setFrame(const QImage& frame) {
  m_frame = frame;
  update();
}

void CameraBubble::setMirrored(bool mirrored) {
  m_mirrored = mirrored;
  update();
}

void CameraBubble::placeNear(const QRect& region, const QRect& screen) {
  // QRect's right edge is inclusive: at 999, x is 804 and the disk covers 804 to 983.
  int x = region.right() - 195;
  int y = region.top() + 16;
  x = clampInto(x, region.left(), region.right() - (kDisk - 1));
  y = clampInto(y, region.top(), region.bottom() - (kDisk - 1));
  x = clampInto(x, screen.left(), screen.right() - (kDisk - 1));
  y = clampInto(y, screen.top(), screen.bottom() - (kDisk - 1));
  move(x - kInset, y - kInset);
}

QRect CameraBubble::diskRect() const {
  return QRect(pos() + QPoint(kInset, kInset), QSize(kDisk, kDisk));
}

void CameraBubble::showEvent(QShowEvent* event) {
  // Without a compositor the corners outside the disk would show black.
  if (windowsAreComposited(this))
    clearMask();
  else
    setMask(diskRegion());
  QWidget::showEvent(event);
}

void CameraBubble::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF disk(kInset, kInset, kDisk, kDisk);
  QPainterPath clip;
  clip.addEllipse(disk);
  p.save();
  p.setClipPath(clip);
  if (m_frame.isNull() || m_frame.width() < 1 || m_frame.height() < 1) {
    p.fillRect(disk, QColor(0x28, 0x28, 0x2C));
  } else {
    // The larger ratio makes the picture cover the disk: 640 x 480 gives 0.375, so a 480 x 480
    // square is cut out, starting at x = 80.
    const double scale = std::max(double(kDisk) / m_frame.width(), double(kDisk) / m_frame.height());
    const QSizeF source(kDisk / scale, kDisk / scale);
    const QRectF sourceRect(QPointF((m_frame.width() - source.width()) / 2,
                                    (m_frame.height() - source.height()) / 2),
                            source);
    if (m_mirrored) {
      // Flipping alone would throw the picture out of the window; shifting by twice the centre
      // mirrors it in place.
      p.translate(disk.center().x() * 2, 0);
      p.scale(-1, 1);
    }
    p.drawImage(disk, m_frame, sourceRect);
  }
  p.restore();
  // Drawn after restore, so neither the clip nor the mirroring affects the ring.
  p.setPen(QPen(QColor(255, 255, 255, 200), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(disk.adjusted(1, 1, -1, -1));
}

void CameraBubble::mousePressEvent(QMouseEvent* event) {
  m_movingByHand = false;
  if (event->button() != Qt::LeftButton)
    return;
  QWindow* window = windowHandle();
  if (!window || !window->startSystemMove()) {
    // No window manager to move it: follow the pointer by hand.
    m_movingByHand = true;
    m_pressOffset = event->globalPosition().toPoint() - pos();
  }
}

void CameraBubble::mouseMoveEvent(QMouseEvent* event) {
  if (m_movingByHand && (event->buttons() & Qt::LeftButton))
    move(event->globalPosition().toPoint() - m_pressOffset);
}

}  // namespace dravik::ui

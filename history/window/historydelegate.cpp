/*
 * Lays out and paints the history cards and their group headers, and turns clicks on a card's two
 * buttons into signals. relayout() packs the rows of the justified mode into m_sizes, which
 * sizeHint() then serves to the view; the other modes compute their sizes directly. tileRects() is
 * the one source of geometry for painting and hit testing. paint() collects what a card shows,
 * hashes it into a key and copies a finished picture from QPixmapCache, calling paintCard() only
 * when none is found. The names of these pictures are shared by all delegates and released with
 * the last one.
 */
#include "history/window/historydelegate.h"

#include "history/window/historymodel.h"
#include "history/window/historytexts.h"
#include "ui/kit/icons.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QSet>

#include <cmath>

namespace dravik::ui {

// Fills lines greedily and returns one size per item, in the order given. With availWidth 1000 and
// tileWidth 200 the target height is 144; three items of aspect 2 take 864, a fourth would need
// 1152, so the line closes at height 1000 / 6 = 166.7 and each of the three becomes 333 x 167.
QList<QSize> packJustifiedRows(const QList<JustifiedItem>& items, int availWidth, int tileWidth)
{
  QList<QSize> sizes(items.size());
  const double availW = std::max(200, availWidth);
  const double targetH = std::max(tileWidth * 0.72, 60.0);
  QList<QPair<int, double>> line;
  double sum = 0;
  const auto close = [&](bool last) {
    if (line.isEmpty()) return;
    // Items of one height h have widths aspect * h, so this h makes the line fill the width. The
    // sum cannot be zero here: the line is not empty and each aspect is at least 0.45.
    double h = availW / sum;
    // The line before a header or at the end may be nearly empty; it keeps the target height
    // instead of being stretched across the whole width.
    if (last) h = std::min(h, targetH);
    // A narrow item followed by a very wide one can be alone on its line. At width 500 and target
    // 144, aspect 0.45 would become 1111 high; the cap holds it at 245 and leaves the rest of the
    // line empty.
    h = std::min(h, 1.7 * targetH);
    // Widths are rounded down so that their sum never exceeds the available width, which would
    // push the last item onto the next line.
    for (const auto& entry : line)
      sizes[entry.first] = QSize(int(std::floor(entry.second * h)), int(std::lround(h)));
    line.clear();
    sum = 0;
  };
  for (int i = 0; i < items.size(); ++i) {
    if (items.at(i).header) {
      close(true);
      sizes[i] = QSize(int(availW), 40);
      continue;
    }
    // Extreme shapes are laid out as if they were milder; paintThumbnail() then crops the picture
    // to the tile, as justified cards are drawn without contain.
    const double a = std::clamp(items.at(i).aspect, 0.45, 3.2);
    if (!line.isEmpty() && (sum + a) * targetH > availW) close(false);
    line.append({i, a});
    sum += a;
  }
  close(true);
  return sizes;
}

namespace {

// A weight of -1 keeps the weight the font already has, so a caller starting from a bold font must
// pass one to get rid of it.
QFont sizedFont(QFont font, int pixels, int weight = -1)
{
  font.setPixelSize(pixels);
  if (weight > 0) font.setWeight(QFont::Weight(weight));
  return font;
}

QRect insetRect(const QRect& r, int l, int t, int rr, int b)
{
  return r.adjusted(l, t, -rr, -b);
}

}  // namespace

namespace {

// Bookkeeping shared by all delegates, since QPixmapCache is itself global: how many delegates
// live, the cache limit found by the first of them, and the names of the pictures they stored.
struct CardCache {
  int delegates = 0;
  int formerLimit = 0;
  QSet<QString> keys;
};

CardCache& cardCache()
{
  static CardCache cache;
  return cache;
}

void keepCardPicture(const QString& key, const QPixmap& picture)
{
  QSet<QString>& keys = cardCache().keys;
  // A picture the cache refuses, for instance because it exceeds the limit, is not recorded; it is
  // simply painted again next time.
  if (!QPixmapCache::insert(key, picture)) return;
  keys.insert(key);
  // The cache drops old pictures on its own; their names go once they pile up.
  if (keys.size() < 4096) return;
  QPixmap kept;
  // The pixmap only receives the result of find(); what counts is whether the key is still
  // present. If 4096 or more names survive, each later insertion runs this sweep again.
  keys.removeIf([&kept](const QString& k) { return !QPixmapCache::find(k, &kept); });
}

}  // namespace

HistoryDelegate::HistoryDelegate(HistoryModel* model, const Theme& theme, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_theme(theme)
{
  CardCache& cache = cardCache();
  // Only the first delegate saves the limit. A later one would read the value already raised
  // below, and the original could not be restored.
  if (cache.delegates++ == 0) cache.formerLimit = QPixmapCache::cacheLimit();
  // Room for the finished card pictures of a few screens of cards.
  QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), 96 * 1024));
}

HistoryDelegate::~HistoryDelegate()
{
  CardCache& cache = cardCache();
  // Other delegates may still use the pictures and the raised limit, so both stay until the last
  // delegate is gone.
  if (--cache.delegates > 0) return;
  for (const QString& key : std::as_const(cache.keys)) QPixmapCache::remove(key);
  cache.keys.clear();
  QPixmapCache::setCacheLimit(cache.formerLimit);
}

// Names can outlive their pictures, because the cache evicts without notice; each one is looked up
// and only those still present are returned.
QStringList HistoryDelegate::cachedPictureKeys()
{
  QStringList present;
  QPixmap picture;
  for (const QString& key : std::as_const(cardCache().keys))
    if (QPixmapCache::find(key, &picture)) present << key;
  return present;
}

// Neither this nor setViewportWidth() recomputes m_sizes: call relayout() afterwards, or justified
// rows keep their old sizes.
void HistoryDelegate::setTileWidth(int width)
{
  m_tileWidth = std::clamp(width, 140, 360);
}

void HistoryDelegate::setViewportWidth(int width)
{
  m_viewportWidth = std::max(204, width);
}

// m_sizes is indexed by model row, so this has to run again whenever rows are added, removed or
// reordered, as well as after a change of width. A row without a record is taken as a header and
// closes the line before it.
void HistoryDelegate::relayout()
{
  QList<JustifiedItem> items;
  const int rows = m_model ? m_model->rowCount() : 0;
  items.reserve(rows);
  for (int row = 0; row < rows; ++row) {
    const HistoryRecord* r = m_model->recordAt(row);
    JustifiedItem item;
    item.header = !r;
    if (r && r->outSize.isValid() && !r->outSize.isEmpty())
      item.aspect = double(r->outSize.width()) / r->outSize.height();
    items.append(item);
  }
  m_sizes = packJustifiedRows(items, m_viewportWidth, m_tileWidth);
}

QSize HistoryDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
  const int row = index.row();
  if (m_model && m_model->isHeader(row)) return QSize(m_viewportWidth, 40);
  // The integer arithmetic keeps the proportion of a 204 x 178 tile: a width of 140 gives a height
  // of 122, and 360 gives 314.
  const QSize grid(m_tileWidth, m_tileWidth * 178 / 204);
  if (m_layoutMode == List) return QSize(m_viewportWidth, 64);
  if (m_layoutMode == Justified) {
    // A row that relayout() has not covered yet falls through to the grid size, so the view gets a
    // usable size rather than an invalid one.
    if (row >= 0 && row < m_sizes.size() && m_sizes.at(row).isValid()) return m_sizes.at(row);
  }
  return grid;
}

// The results are relative to the rect passed in. Painting passes a rect at the origin and hit
// testing passes one in view coordinates, so a part moved here moves in both.
HistoryDelegate::TileRects HistoryDelegate::tileRects(const QRect& r) const
{
  TileRects t;
  if (m_layoutMode == List) {
    t.card = insetRect(r, 6, 3, 6, 3);
    const int cy = t.card.center().y();
    // In a row 64 high the card is 58 high and the thumbnail 46. The space to its left holds the
    // selection circle, which in the other modes lies on the thumbnail.
    t.thumb = QRect(t.card.left() + 46, t.card.top() + 6, 76, t.card.height() - 12);
    t.check = QRect(t.card.left() + 14, cy - 11, 22, 22);
    t.share = QRect(t.card.right() - 38, cy - 12, 24, 24);
    t.favorite = QRect(t.share.left() - 30, t.share.top(), 24, 24);
    return t;
  }
  if (m_layoutMode == Justified) {
    t.card = r.adjusted(3, 3, -3, -3);
    t.thumb = t.card;
  } else {
    t.card = r.adjusted(5, 5, -5, -5);
    // The 50 pixels below the thumbnail hold the two text lines that paintCard() draws. A 204 x
    // 178 tile leaves a thumbnail of 178 x 110.
    t.thumb = insetRect(t.card, 8, 8, 8, 50);
  }
  t.check = QRect(t.thumb.left() + 6, t.thumb.top() + 6, 22, 22);
  t.favorite = QRect(t.thumb.right() - 60, t.thumb.bottom() - 28, 24, 24);
  t.share = QRect(t.thumb.right() - 28, t.thumb.bottom() - 28, 24, 24);
  return t;
}

bool HistoryDelegate::hitsButton(const QRect& itemRect, const QPoint& pos) const
{
  const TileRects t = tileRects(itemRect);
  return t.favorite.contains(pos) || t.share.contains(pos);
}

bool HistoryDelegate::isButtonAt(const QModelIndex& index, const QRect& itemRect,
                                 const QPoint& pos) const
{
  return index.isValid() && m_model && !m_model->isHeader(index.row()) &&
         hitsButton(itemRect, pos);
}

// Returns true only if a signal was sent. The two button rects do not overlap, so a hit that is
// not on the favorite button must be on the share button.
bool HistoryDelegate::clickButtonAt(const QModelIndex& index, const QRect& itemRect,
                                    const QPoint& pos)
{
  if (!isButtonAt(index, itemRect, pos)) return false;
  const HistoryRecord* r = m_model->recordAt(index.row());
  if (!r) return false;
  if (tileRects(itemRect).favorite.contains(pos))
    emit favoriteClicked(r->id);
  else
    emit shareClicked(r->id);
  return true;
}

bool HistoryDelegate::editorEvent(QEvent* event, QAbstractItemModel*,
                                  const QStyleOptionViewItem& option, const QModelIndex& index)
{
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
    return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  // The buttons are painted only on a hovered card, so without State_MouseOver a click at their
  // place is left to the view.
  if (mouse->button() != Qt::LeftButton || !m_model || !m_model->recordAt(index.row()) ||
      !(option.state & QStyle::State_MouseOver))
    return false;
  const QPoint pos = mouse->position().toPoint();
  const TileRects t = tileRects(option.rect);
  const bool onFavorite = t.favorite.contains(pos);
  if (!onFavorite && !t.share.contains(pos)) return false;
  // The press is consumed without acting and the signal follows on release, so one click sends one
  // signal.
  if (event->type() == QEvent::MouseButtonPress) return true;
  const qint64 id = m_model->recordAt(index.row())->id;
  if (onFavorite)
    emit favoriteClicked(id);
  else
    emit shareClicked(id);
  return true;
}

void HistoryDelegate::paintHeader(QPainter* p, const QRect& rect, int row) const
{
  const QRect text = insetRect(rect, 10, 8, 10, 4);
  const QString label = m_model->headerLabel(row);
  const QFont big = sizedFont(p->font(), 15, 600);
  p->setFont(big);
  p->setPen(m_theme.studioText);
  p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, label);
  // Measured with the label's own font, before the smaller one is set, so that the count starts 8
  // pixels after the label whatever its length.
  const int advance = QFontMetrics(big).horizontalAdvance(label);
  // The painter's font is the label's by now; the explicit 400 undoes its 600.
  p->setFont(sizedFont(p->font(), 12, 400));
  p->setPen(m_theme.studioTextSecondary);
  p->drawText(text.adjusted(advance + 8, 1, 0, 1), Qt::AlignLeft | Qt::AlignVCenter,
              QString::number(m_model->headerCount(row)));
}

// A null pixmap means the thumbnail is not there yet and leaves the background alone; one at most
// a pixel wide stands for a missing image and is replaced by text. With contain the whole picture
// is shown on a filled background, otherwise it covers the rect and is cropped.
void HistoryDelegate::paintThumbnail(QPainter* p, const HistoryRecord& r, const QPixmap& pixmap,
                                     const QRect& rect, double radius, bool contain) const
{
  QPainterPath path;
  path.addRoundedRect(QRectF(rect), radius, radius);
  if (contain) p->fillPath(path, m_theme.control);
  if (pixmap.isNull()) return;
  if (pixmap.width() <= 1) {
    p->setPen(m_theme.studioTextDisabled);
    p->drawText(rect, Qt::AlignCenter, QCoreApplication::translate("QObject", "图像缺失"));
    return;
  }
  // Scaling and clipping a thumbnail costs far more than drawing a finished one: each card's
  // picture is made once per size and kept, so scrolling only copies pixels.
  const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
  // The pixmap's cacheKey gives a replaced thumbnail a new name, so the old tile is not drawn for
  // it. The device pixel ratio is included because the tile is stored in device pixels.
  const QString key = QStringLiteral("dravik-card-%1-%2-%3x%4-%5-%6-%7")
                          .arg(pixmap.cacheKey())
                          .arg(r.id)
                          .arg(rect.width())
                          .arg(rect.height())
                          .arg(int(radius))
                          .arg(contain)
                          .arg(dpr);
  QPixmap tile;
  if (!QPixmapCache::find(key, &tile)) {
    // A 400 x 200 picture in a 100 x 100 rect becomes 100 x 50 at offset (0, 25) with contain.
    // Without it, it becomes 200 x 100 at offset (-50, 0), and the clip path cuts off both sides.
    const QSize scaled = pixmap.size().scaled(
        rect.size(), contain ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    // The size is in device pixels, while the ratio set next lets the drawing below use logical
    // ones: 178 x 110 at ratio 1.5 is stored as 267 x 165.
    tile = QPixmap(rect.size() * dpr);
    tile.setDevicePixelRatio(dpr);
    tile.fill(Qt::transparent);
    QPainter tp(&tile);
    tp.setRenderHint(QPainter::Antialiasing);
    tp.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath local;
    local.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(rect.size())), radius, radius);
    tp.setClipPath(local);
    tp.drawPixmap(QRect(QPoint((rect.width() - scaled.width()) / 2,
                               (rect.height() - scaled.height()) / 2),
                        scaled),
                  pixmap);
    tp.end();
    keepCardPicture(key, tile);
  }
  p->drawPixmap(rect.topLeft(), tile);
}

void HistoryDelegate::paintOverlay(QPainter* p, const TileRects& t, const HistoryRecord& r,
                                   bool selected, bool hovered) const
{
  const bool list = m_layoutMode == List;
  // A failed upload raises the alert only while there is no share link; a block does so in either
  // case. An alert also shows the cloud sign for a record that has no cloud object.
  const bool alert =
      !r.cloudBlock.isEmpty() || (r.shareUrl.isEmpty() && !r.uploadError.isEmpty());
  const bool cloud = !r.cloudObjectId.isEmpty() || alert;
  const QColor cloudColor = alert ? QColor(255, 69, 58) : m_theme.accent;
  const QColor favColor(255, 184, 0);
  const QColor disc = m_theme.dark ? QColor(0, 0, 0) : QColor(255, 255, 255);
  p->setPen(Qt::NoPen);

  if (!list) {
    // Badges run from right to left: each call moves x by 24, the 20 of the badge plus a gap of 4.
    // Without a cloud badge the star takes the rightmost place.
    int x = t.thumb.right() - 26;
    const auto badge = [&](const QString& icon, const QColor& color) {
      const QRect rect(x, t.thumb.top() + 6, 20, 20);
      p->setBrush(withAlpha(disc, 0.82));
      p->drawEllipse(rect);
      cachedIcon(IconRef(icon), color, 14).paint(p, rect.adjusted(3, 3, -3, -3));
      x -= 24;
    };
    if (cloud) badge(QStringLiteral("ed_cloud"), cloudColor);
    if (r.favorite) badge(QStringLiteral("ed_starFill"), favColor);
  }

  if (r.isMedia()) {
    // Step recordings are media but not playable: they get a label with their step count and no
    // play sign.
    const bool playable = r.kind == QLatin1String("video") || r.kind == QLatin1String("gif");
    const QPointF c = QRectF(t.thumb).center();
    const auto play = [&](double radius, const QPolygonF& tri) {
      p->setBrush(QColor(0, 0, 0, 128));
      p->drawEllipse(c, radius, radius);
      p->setBrush(Qt::white);
      p->drawPolygon(tri.translated(c));
    };
    if (!list) {
      // The play disc is 40 pixels across; on smaller thumbnails it would hide most of the picture
      // and run into the label.
      if (playable && t.thumb.width() >= 90 && t.thumb.height() >= 60)
        play(20, QPolygonF({QPointF(-5, -9), QPointF(-5, 9), QPointF(10, 0)}));
      QString text;
      const bool steps = r.kind == QLatin1String("steps");
      if (steps)
        text = QCoreApplication::translate("QObject", "%n 步", nullptr, int(r.stepCount));
      else if (r.kind == QLatin1String("gif"))
        text = r.durationMs >= 1 ? QStringLiteral("GIF · ") + historyDurationText(r.durationMs)
                                 : QStringLiteral("GIF");
      else
        text = r.durationMs >= 1 ? historyDurationText(r.durationMs)
                                 : QCoreApplication::translate("QObject", "视频");
      const QFont font = sizedFont(p->font(), 11, 600);
      const int iw = steps ? 14 : 0;
      // The pill is sized from its text: 12 for the padding and 14 more for the steps icon, so a
      // text 30 wide gives 42, or 56 with the icon.
      const int w = QFontMetrics(font).horizontalAdvance(text) + 12 + iw;
      const QRect pill(t.thumb.right() - w - 5, t.thumb.bottom() - 23, w, 18);
      p->setBrush(QColor(0, 0, 0, 158));
      p->drawRoundedRect(pill, 9, 9);
      if (steps)
        cachedIcon(IconRef(QStringLiteral("ed_steps")), Qt::white, 12)
            .paint(p, QRect(pill.left() + 5, pill.center().y() - 6, 12, 12));
      p->setFont(font);
      p->setPen(Qt::white);
      p->drawText(pill.adjusted(iw + 6, 0, -6, 0), Qt::AlignCenter, text);
      // The shapes that follow expect no outline; the white text pen would otherwise draw a ring
      // around them.
      p->setPen(Qt::NoPen);
    } else if (playable) {
      play(9, QPolygonF({QPointF(-2.5, -4.5), QPointF(-2.5, 4.5), QPointF(4.5, 0)}));
    }
  }

  // The selection circle.
  {
    // Shrunk by one pixel so that the 1.6 wide ring stays inside the check rect.
    const QRectF check = QRectF(t.check).adjusted(1, 1, -1, -1);
    QColor ring = selected ? m_theme.accent
                           : (list ? m_theme.studioTextSecondary : withAlpha(Qt::white, 0.95));
    p->setPen(QPen(ring, 1.6));
    if (selected)
      p->setBrush(m_theme.accent);
    else if (!list)
      p->setBrush(QColor(0, 0, 0, int(255 * (hovered ? 0.38 : 0.22))));
    else
      p->setBrush(Qt::NoBrush);
    p->drawEllipse(check);
    if (selected) {
      QPen tick(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
      p->setPen(tick);
      const QPointF c = check.center();
      p->drawPolyline(QPolygonF({c + QPointF(-4.5, 0.5), c + QPointF(-1.2, 3.8),
                                 c + QPointF(4.5, -3.2)}));
    }
    p->setPen(Qt::NoPen);
  }

  // The tag chip and the small list icons occupy the area of the hover buttons, so a card shows
  // one or the other.
  if (!hovered) {
    if (!list && !r.tags.isEmpty()) {
      QString text = r.tags.first();
      // Only the first tag is named and the rest are counted: three tags starting with "work" read
      // "work +2".
      if (r.tags.size() > 1) text += QStringLiteral(" +%1").arg(r.tags.size() - 1);
      const QFont font = sizedFont(p->font(), 10);
      const QFontMetrics fm(font);
      // A long tag is limited to the thumbnail's width less 6 on each side, and elided when drawn.
      const int w = std::min(fm.horizontalAdvance(text) + 14, t.thumb.width() - 12);
      const QRect chip(t.thumb.left() + 6, t.thumb.bottom() - 21, w, 17);
      p->setBrush(QColor(0, 0, 0, 140));
      p->drawRoundedRect(QRectF(chip), 8.5, 8.5);
      p->setFont(font);
      p->setPen(Qt::white);
      p->drawText(chip, Qt::AlignCenter, fm.elidedText(text, Qt::ElideRight, w - 10));
      p->setPen(Qt::NoPen);
    } else if (list) {
      // The first icon starts where the share button would. The star moves 24 to the left only if
      // the cloud takes that place.
      int x = t.card.right() - 38;
      const int y = t.card.center().y() - 8;
      if (cloud) {
        cachedIcon(IconRef(QStringLiteral("ed_cloud")), cloudColor, 16)
            .paint(p, QRect(x, y, 16, 16));
        x -= 24;
      }
      if (r.favorite)
        cachedIcon(IconRef(QStringLiteral("ed_starFill")), favColor, 16)
            .paint(p, QRect(x, y, 16, 16));
    }
    return;
  }
  const QColor buttonFill = list ? m_theme.controlHover : withAlpha(disc, 0.82);
  p->setBrush(buttonFill);
  p->drawEllipse(t.favorite);
  p->drawEllipse(t.share);
  cachedIcon(IconRef(r.favorite ? QStringLiteral("ed_starFill") : QStringLiteral("ed_star")),
             r.favorite ? favColor : m_theme.studioText, 16)
      .paint(p, t.favorite.adjusted(4, 4, -4, -4));
  cachedIcon(IconRef(QStringLiteral("ed_cloud")), m_theme.studioText, 16)
      .paint(p, t.share.adjusted(4, 4, -4, -4));
}

void HistoryDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
  if (!m_model || !index.isValid() || index.row() >= m_model->rowCount()) return;
  if (m_model->isHeader(index.row())) {
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setFont(option.font);
    paintHeader(p, option.rect, index.row());
    p->restore();
    return;
  }
  // Relies on the model having a record for each row that is not a header; the pointer is not
  // checked here.
  const HistoryRecord& r = *m_model->recordAt(index.row());
  CardState state;
  state.selected = option.state & QStyle::State_Selected;
  state.hovered = option.state & QStyle::State_MouseOver;
  // Time, thumbnail and icon are fetched before the cache lookup because they are part of the key;
  // a thumbnail that arrives later leads to a new picture.
  state.time = historyTimeText(r.activityTime(), &state.isToday);
  state.thumbnail = m_model->thumbnail(r);
  state.icon = m_model->appIcon(r.sourceApp);
  // A card is a dozen antialiased shapes, a scaled picture and several elided texts; scrolling
  // repaints every visible card each frame, so each card is drawn once per look and then copied.
  // A card still waiting for its thumbnail will look different soon: it is drawn directly.
  if (state.thumbnail.isNull()) {
    p->save();
    // The card is painted at the origin here as well, so paintCard() works with the same
    // coordinates whether it draws on the view or into a picture.
    p->translate(option.rect.topLeft());
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    p->setFont(option.font);
    paintCard(p, QRect(QPoint(0, 0), option.rect.size()), option.font, r, state);
    p->restore();
    return;
  }
  const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
  // The position is left out of the key, so a card that has only been scrolled finds its picture
  // again.
  const QString key =
      QStringLiteral("dravik-cardpic-%1").arg(cardSignature(r, state, option, dpr), 16, 16);
  QPixmap picture;
  if (!QPixmapCache::find(key, &picture)) {
    picture = QPixmap(option.rect.size() * dpr);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    QPainter cp(&picture);
    cp.setRenderHint(QPainter::Antialiasing);
    cp.setRenderHint(QPainter::SmoothPixmapTransform);
    cp.setFont(option.font);
    paintCard(&cp, QRect(QPoint(0, 0), option.rect.size()), option.font, r, state);
    // Painting has to end before the pixmap is shared with the cache.
    cp.end();
    keepCardPicture(key, picture);
  }
  p->drawPixmap(option.rect.topLeft(), picture);
}

// Whatever paintCard() newly draws must be hashed here too, or a picture with the old look keeps
// being copied. The time text is included because it can change while the record stays the same.
quint64 HistoryDelegate::cardSignature(const HistoryRecord& r, const CardState& state,
                                       const QStyleOptionViewItem& option, qreal dpr) const
{
  // Everything the card shows: its record's fields that are drawn, the look of the grid and
  // the pictures in it. modifiedAt alone would miss records changed without a store write.
  const size_t fields =
      qHashMulti(0, r.id, r.modifiedAt, r.favorite, r.tags, r.kind, r.sourceApp, r.sourceTitle,
                 r.action, r.durationMs, r.stepCount, r.cloudObjectId, r.cloudBlock, r.shareUrl,
                 r.uploadError, r.editedAt);
  const size_t look = qHashMulti(
      0, option.rect.width(), option.rect.height(), state.selected, state.hovered, state.isToday,
      state.time, state.thumbnail.cacheKey(), state.icon.cacheKey(), m_layoutMode,
      m_theme.dark, m_theme.card.rgba(), m_theme.accent.rgba(), m_theme.studioText.rgba(),
      option.font.family(), option.font.pixelSize(), option.font.pointSizeF(), dpr);
  // The two hashes are altered differently before they are joined; a plain XOR would not depend on
  // which value came from which hash, and equal hashes would cancel to zero.
  return (quint64(fields) << 1) ^ quint64(look) * 0x9E3779B97F4A7C15ULL;
}

// Draws from back to front: card, thumbnail, overlay, then text. The painter must already have its
// origin, font and render hints set, as both paths in paint() do.
void HistoryDelegate::paintCard(QPainter* p, const QRect& rect, const QFont& baseFont,
                                const HistoryRecord& r, const CardState& state) const
{
  const bool selected = state.selected;
  const bool hovered = state.hovered;
  const bool isToday = state.isToday;
  const QString& time = state.time;
  const TileRects t = tileRects(rect);

  if (m_layoutMode == Justified) {
    paintThumbnail(p, r, state.thumbnail, t.thumb, 10, false);
    // In this mode the thumbnail covers the whole card, so the frame has to come after it to be
    // visible.
    if (selected || hovered) {
      p->setBrush(Qt::NoBrush);
      p->setPen(selected ? QPen(m_theme.accent, 2.4) : QPen(withAlpha(m_theme.accent, 0.5), 1.2));
      p->drawRoundedRect(QRectF(t.thumb).adjusted(1, 1, -1, -1), 10, 10);
    }
    if (hovered) {
      p->setPen(Qt::NoPen);
      p->setBrush(QColor(0, 0, 0, 115));
      // The strip covers the lowest 26 pixel rows, since bottom() is itself the last row; the
      // intersection trims it on a thumbnail lower than that.
      p->drawRect(QRect(t.thumb.left(), t.thumb.bottom() - 25, t.thumb.width(), 26)
                      .intersected(t.thumb));
      const QString text = r.sourceApp.isEmpty() ? time : r.sourceApp + QStringLiteral(" · ") + time;
      const QFont font = sizedFont(p->font(), 11);
      // The text ends 64 pixels before the right edge, just short of the favorite button, which
      // starts at 60.
      const QRect box(t.thumb.left(), t.thumb.bottom() - 26, t.thumb.width() - 64, 26);
      p->setFont(font);
      p->setPen(Qt::white);
      p->drawText(box.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                  QFontMetrics(font).elidedText(text, Qt::ElideRight, box.width() - 10));
    }
    paintOverlay(p, t, r, selected, hovered);
    return;
  }

  const bool list = m_layoutMode == List;
  const double radius = list ? 10 : 14;
  // Selection takes precedence over hovering, so a card that is both keeps the selected frame.
  p->setPen(selected  ? QPen(m_theme.accent, 1.8)
             : hovered ? QPen(withAlpha(m_theme.accent, 0.5), 1.0)
                       : QPen(m_theme.cardBorder, 1.0));
  p->setBrush(selected ? withAlpha(m_theme.accent, m_theme.dark ? 0.14 : 0.07) : m_theme.card);
  // The half-pixel inset centres a one-pixel line on whole pixels; on the edge itself antialiasing
  // would blur it over two.
  p->drawRoundedRect(QRectF(t.card).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  paintThumbnail(p, r, state.thumbnail, t.thumb, list ? 8 : 10, true);
  paintOverlay(p, t, r, selected, hovered);

  const QPixmap& icon = state.icon;
  const QString detail = historyDetailText(r);
  if (list) {
    const int x = t.thumb.right() + 14;
    // The 150 pixels kept free on the right hold the time, which starts at 140 and ends near 80,
    // and the buttons, which start at 68. On a very narrow card the text still gets 40.
    const int width = std::max(40, t.card.right() - 150 - x);
    const QRect title(x, t.card.top() + 10, width, 20);
    QFont font = sizedFont(baseFont, 13, 600);
    p->setFont(font);
    p->setPen(m_theme.studioText);
    const QString titleText = !r.sourceTitle.isEmpty() ? r.sourceTitle
                              : !r.sourceApp.isEmpty() ? r.sourceApp
                                                       : historyActionText(r.action);
    p->drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(font).elidedText(titleText, Qt::ElideRight, title.width()));
    QRect line(x, title.bottom() + 2, width, 18);
    if (!icon.isNull()) {
      p->drawPixmap(QRect(line.left(), line.top() + 2, 14, 14), icon);
      // setLeft() keeps the right edge, so the line becomes 19 narrower and the text is elided to
      // the space that really remains.
      line.setLeft(line.left() + 19);
    }
    QString text;
    if (r.isMedia())
      text = historyKindText(r) + (r.sourceApp.isEmpty() ? QString() : " · " + r.sourceApp);
    else
      text = r.sourceApp.isEmpty() ? historyActionText(r.action) : r.sourceApp;
    if (!detail.isEmpty()) text += QStringLiteral(" · ") + detail;
    if (!r.tags.isEmpty()) text += QStringLiteral(" · #") + r.tags.join(QStringLiteral(" #"));
    font = sizedFont(baseFont, 11, 400);
    p->setFont(font);
    p->setPen(m_theme.studioTextSecondary);
    p->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(font).elidedText(text, Qt::ElideRight, line.width()));
    if (!hovered) {
      p->setFont(sizedFont(baseFont, 12));
      // Here and in the grid, a time from today is drawn fainter than an older one.
      p->setPen(isToday ? withAlpha(m_theme.studioTextSecondary, 0.8) : m_theme.studioText);
      p->drawText(QRect(t.card.right() - 140, t.card.top(), 60, t.card.height()),
                  Qt::AlignRight | Qt::AlignVCenter, time);
    }
    return;
  }

  const QRect caption(t.card.left() + 10, t.thumb.bottom() + 6, t.card.width() - 20, 18);
  QFont font = sizedFont(baseFont, 12, 400);
  p->setFont(font);
  // The time is measured first and gets its full width; the name is elided to what is left, with a
  // gap of 8 between them.
  const int tw = QFontMetrics(font).horizontalAdvance(time) + 2;
  p->setPen(withAlpha(m_theme.studioTextSecondary, isToday ? 0.7 : 0.95));
  p->drawText(QRect(caption.right() - tw, caption.top(), tw, caption.height()),
              Qt::AlignRight | Qt::AlignVCenter, time);
  QRect name = caption.adjusted(0, 0, -(tw + 8), 0);
  if (!icon.isNull()) {
    p->drawPixmap(QRect(name.left(), name.top() + 2, 14, 14), icon);
    name.setLeft(name.left() + 19);
  }
  // Images are named by their application, while other kinds show their title first and fall back
  // to the kind.
  const QString nameText =
      r.isImage() ? (r.sourceApp.isEmpty() ? historyActionText(r.action) : r.sourceApp)
                  : (r.sourceTitle.isEmpty() ? historyKindText(r) : r.sourceTitle);
  p->setPen(m_theme.studioText);
  p->drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
              QFontMetrics(font).elidedText(nameText, Qt::ElideRight, name.width()));
  if (!detail.isEmpty()) {
    p->setFont(sizedFont(baseFont, 11));
    p->setPen(withAlpha(m_theme.studioTextSecondary, 0.9));
    // This second line ends 39 pixels below the thumbnail, within the 50 that tileRects()
    // reserves.
    p->drawText(QRect(t.card.left() + 10, caption.bottom() + 1, t.card.width() - 20, 16),
                Qt::AlignLeft | Qt::AlignVCenter, detail);
  }
}

}  // namespace dravik::ui

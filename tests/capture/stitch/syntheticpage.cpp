/*
 * Draws pages and the views a scroll would show of them, repeatable because all randomness comes
 * from a generator seeded by the caller. There are two routes: whole-row pages are sampled by
 * makeFrame, which blends rows for fractional scrolls and adds bars and a cursor, while pages
 * drawn four times as tall are averaged down by boxFilteredView. Within a page the blocks share
 * one generator, so the order and number of draws is part of the result: one draw more or less
 * changes everything below it.
 */
#include "syntheticpage.h"

#include <QColor>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace dravik::testing {

namespace {

void drawTextBlock(QImage& page, QRandomGenerator& rng, int top, int bottom)
{
  // Glyphs take 12 rows of each 22-row line, and a line starts only if 14 rows fit above bottom,
  // which keeps setPixel inside the block.
  for (int y = top + 8; y + 14 < bottom; y += 22) {
    int x = 16;
    const int lineEnd = page.width() - 16 - int(rng.bounded(page.width() / 3));
    while (x < lineEnd) {
      const int wordWidth = 12 + int(rng.bounded(70));
      const int end = std::min(x + wordWidth, lineEnd);
      // Glyph-like strokes: random short vertical bars and a baseline of varying ink.
      for (int gx = x; gx < end; ++gx) {
        // One draw serves a whole column: bits 0 to 11 pick the inked rows and bits 20 to 25 the
        // shade, from 20 to 83, so a column has a single shade.
        const quint32 bits = rng.generate();
        for (int gy = 0; gy < 12; ++gy) {
          if ((bits >> gy) & 1u) {
            const int ink = 20 + int((bits >> 20) & 0x3f);
            page.setPixel(gx, y + gy, qRgb(ink, ink, ink + 10));
          }
        }
      }
      x = end + 6 + int(rng.bounded(6));
    }
  }
}

void drawPhoto(QImage& page, QRandomGenerator& rng, int top, int bottom)
{
  const double fx = 0.01 + rng.generateDouble() * 0.05;
  const double fy = 0.01 + rng.generateDouble() * 0.05;
  const double phase = rng.generateDouble() * 6.28;
  const int left = 16 + int(rng.bounded(60));
  const int right = page.width() - 16 - int(rng.bounded(60));
  for (int y = top; y < bottom; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(page.scanLine(y));
    for (int x = left; x < right; ++x) {
      const double v = std::sin(x * fx + phase) * std::cos(y * fy - phase);
      // The same noise, 0 to 23, goes to all three channels, so it varies brightness and keeps
      // neighbouring rows distinct even where the waves are nearly flat.
      const int noise = int(rng.bounded(24));
      const int r = std::clamp(int(128 + 90 * v) + noise, 0, 255);
      const int g = std::clamp(int(110 + 70 * std::sin(y * fy * 1.7 + x * 0.02)) + noise, 0, 255);
      const int b = std::clamp(int(140 - 80 * v) + noise, 0, 255);
      line[x] = qRgb(r, g, b);
    }
  }
}

}  // namespace

QImage makePage(const PageOptions& options)
{
  QImage page(options.width, options.height, QImage::Format_ARGB32);
  page.fill(Qt::white);
  QRandomGenerator rng(options.seed);
  int y = 0;
  int block = 0;
  while (y < options.height) {
    // Blocks cycle through text, photo, text, band. A photo or band that is switched off becomes a
    // 40-row white gap and draws nothing from the generator, so the blocks below it differ too,
    // even with the same seed. Each case advances y by at least 40, which ends the loop.
    const int kind = block++ % 4;
    int h = 0;
    if (kind == 0 || kind == 2) {
      h = 200 + int(rng.bounded(260));
      drawTextBlock(page, rng, y, std::min(y + h, options.height));
    } else if (kind == 1 && options.photos) {
      h = 120 + int(rng.bounded(200));
      drawPhoto(page, rng, y, std::min(y + h, options.height));
    } else if (kind == 3 && options.flatBands) {
      h = 60 + int(rng.bounded(120));
      const QColor colour = QColor::fromHsv(int(rng.bounded(360)), 40, 235);
      QPainter p(&page);
      p.fillRect(QRect(0, y, options.width, h), colour);
    } else {
      h = 40;
    }
    y += h;
  }
  return page;
}

QImage makeFrame(const QImage& page, const FrameLayout& layout, double scrollY, int frameIndex)
{
  QImage frame(page.width(), layout.viewportHeight, QImage::Format_ARGB32);
  const int contentTop = layout.headerHeight;
  const int contentRows = layout.viewportHeight - layout.headerHeight - layout.footerHeight;
  // Floor keeps t in 0 to 1 for negative scrolls as well: 10.25 gives row 10 and t 0.25, -0.25
  // gives row -1 and t 0.75. Rows off either end of the page repeat its edge row.
  const int whole = int(std::floor(scrollY));
  const double t = scrollY - whole;
  for (int r = 0; r < contentRows; ++r) {
    QRgb* out = reinterpret_cast<QRgb*>(frame.scanLine(contentTop + r));
    const int y0 = std::clamp(whole + r, 0, page.height() - 1);
    const QRgb* a = reinterpret_cast<const QRgb*>(page.constScanLine(y0));
    // At t = 0 the weights below would be 0, 1, 0, 0, so copying gives the same colours without
    // the arithmetic.
    if (t == 0.0) {
      std::copy(a, a + page.width(), out);
      continue;
    }
    // Cubic (Catmull-Rom) resampling between rows, as smooth-scrolling renderers do.
    const double w[4] = {-0.5 * t * t * t + t * t - 0.5 * t, 1.5 * t * t * t - 2.5 * t * t + 1.0,
                         -1.5 * t * t * t + 2.0 * t * t + 0.5 * t, 0.5 * t * t * t - 0.5 * t * t};
    const QRgb* rowsAround[4];
    // The four rows run from one above the view's row to two below it. The weights sum to 1; at t
    // = 0.5 they are -0.0625, 0.5625, 0.5625, -0.0625.
    for (int k = 0; k < 4; ++k)
      rowsAround[k] = reinterpret_cast<const QRgb*>(
          page.constScanLine(std::clamp(whole + r - 1 + k, 0, page.height() - 1)));
    for (int x = 0; x < page.width(); ++x) {
      auto channel = [&](int (*get)(QRgb)) {
        double v = 0.0;
        for (int k = 0; k < 4; ++k) v += w[k] * get(rowsAround[k][x]);
        // The negative outer weights can overshoot at sharp edges: rows of 255, 0, 0, 255 at t =
        // 0.5 give about -32, which must be clamped before packing.
        return std::clamp(int(std::lround(v)), 0, 255);
      };
      out[x] = qRgb(channel(qRed), channel(qGreen), channel(qBlue));
    }
  }

  QPainter p(&frame);
  // The cursor shows on odd frames only, so consecutive frames differ there. It moves by whole
  // rows, ignoring t: page row 500 with whole 480 and a header of 60 lands on frame row 80.
  if (!layout.cursorOnPage.isEmpty() && (frameIndex % 2) == 1) {
    const QRect onFrame = layout.cursorOnPage.translated(0, contentTop - whole);
    p.fillRect(onFrame.intersected(QRect(0, contentTop, page.width(), contentRows)),
               QColor(20, 20, 20));
  }
  // Sticky bars: a solid toolbar with a few fixed marks, identical in every frame.
  auto drawBar = [&](int top, int height, const QColor& colour) {
    if (height <= 0) return;
    p.fillRect(QRect(0, top, page.width(), height), colour);
    for (int x = 12; x < page.width() - 40; x += 90)
      p.fillRect(QRect(x, top + height / 3, 50, height / 3), QColor(250, 250, 250));
  };
  drawBar(0, layout.headerHeight, QColor(40, 70, 160));
  drawBar(layout.viewportHeight - layout.footerHeight, layout.footerHeight, QColor(60, 60, 60));
  return frame;
}

void drawFineTextLines(QPainter& p, QRandomGenerator& rng, int width, int top, int bottom)
{
  // Units are quarter rows. The pitch of 88 to 90 lets successive baselines fall at different
  // quarter-row phases.
  for (int base = top + 4 * 16 + int(rng.bounded(4)); base < bottom;
       base += 4 * 22 + int(rng.bounded(3))) {
    const int lineEnd = width - 16 - int(rng.bounded(width / 3));
    for (int x = 16; x < lineEnd;) {
      const int wordEnd = std::min(x + 12 + int(rng.bounded(60)), lineEnd);
      for (int gx = x; gx < wordEnd; ++gx) {
        if (rng.bounded(100) >= 40) continue;
        // Ascenders, x-height strokes and now and then a descender.
        const int roll = int(rng.bounded(10));
        const int strokeTop = base - (roll < 2 ? 4 * 12 : 4 * 8) - int(rng.bounded(3));
        const int strokeBottom = base + (roll == 9 ? 4 * 3 : 0) + int(rng.bounded(3));
        const int ink = 20 + int(rng.bounded(60));
        p.fillRect(QRect(gx, strokeTop, 1, strokeBottom - strokeTop), QColor(ink, ink, ink + 10));
      }
      x = wordEnd + 6 + int(rng.bounded(6));
    }
  }
}

// A page drawn at four times the height, as a renderer draws before filtering down: lines of
// glyph strokes that start and end between rows (x-height, ascenders, descenders), smooth
// pictures and flat bands.
QImage makeFinePage(int width, int fineRows, quint32 seed)
{
  QImage page(width, fineRows, QImage::Format_ARGB32);
  page.fill(Qt::white);
  QRandomGenerator rng(seed);
  QPainter p(&page);
  // Every advance of y is a multiple of 4, so each block begins on a whole row of the filtered
  // page.
  for (int y = 0, block = 0; y < fineRows; ++block) {
    const int kind = block % 3;
    if (kind == 0) {
      const int h = 4 * (160 + int(rng.bounded(240)));
      drawFineTextLines(p, rng, width, y, std::min(y + h, fineRows));
      y += h;
    } else if (kind == 1) {
      const int h = 4 * (100 + int(rng.bounded(160)));
      const double fx = 0.01 + rng.generateDouble() * 0.05;
      // Dividing by 4 makes the vertical waves as long, once filtered down, as those of drawPhoto.
      const double fy = (0.01 + rng.generateDouble() * 0.05) / 4;
      const double phase = rng.generateDouble() * 6.28;
      for (int r = y; r < std::min(y + h, fineRows); ++r) {
        QRgb* line = reinterpret_cast<QRgb*>(page.scanLine(r));
        for (int x = 24; x < width - 24; ++x) {
          const double v = std::sin(x * fx + phase) * std::cos(r * fy - phase);
          line[x] = qRgb(int(128 + 90 * v), int(110 + 70 * std::sin(r * fy * 1.7 + x * 0.02)),
                         int(140 - 80 * v));
        }
      }
      y += h;
    } else {
      const int h = 4 * (40 + int(rng.bounded(100)));
      // The shift of 0 to 3 puts the band's edges inside a filtered row: with 1, its first row
      // mixes one white fine row with three coloured ones.
      p.fillRect(QRect(0, y + int(rng.bounded(4)), width, h),
                 QColor::fromHsv(int(rng.bounded(360)), 40, 235));
      y += h + 4 * 12;
    }
  }
  return page;
}

// Each row of a view is the mean of four rows of a page drawn at four times the height, from
// the view's quarter-row phase on: what a renderer that draws finer and filters down shows
// between two rows. Phase 0 gives the page's own rows.
QImage boxFilteredView(const QImage& fine, double scroll, int rows)
{
  // Scroll is rounded to the nearest quarter row: 10.25 gives 41, so the first output row averages
  // fine rows 41 to 44. It must not be negative, since only the bottom end is clamped, by
  // repeating the last fine row.
  const int first = int(std::lround(scroll * 4));
  QImage out(fine.width(), rows, QImage::Format_ARGB32);
  for (int r = 0; r < rows; ++r) {
    const QRgb* line[4];
    for (int k = 0; k < 4; ++k)
      line[k] = reinterpret_cast<const QRgb*>(
          fine.constScanLine(std::min(first + 4 * r + k, fine.height() - 1)));
    QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(r));
    for (int x = 0; x < fine.width(); ++x) {
      int sum[3] = {0, 0, 0};
      for (const QRgb* l : line) {
        sum[0] += qRed(l[x]);
        sum[1] += qGreen(l[x]);
        sum[2] += qBlue(l[x]);
      }
      // Adding 2 rounds to nearest, halves upwards: a sum of 7 gives 2, and the largest, 1020,
      // still gives 255.
      o[x] = qRgb((sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4);
    }
  }
  return out;
}

QImage pageRows(const QImage& page, int firstRow, int rowCount)
{
  // QImage::copy fills rows outside the page with transparent pixels, whereas makeFrame repeats
  // the edge row there.
  return page.copy(0, firstRow, page.width(), rowCount);
}

}  // namespace dravik::testing

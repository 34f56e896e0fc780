/*
 * Draws tall random pages for the stitching sweeps. makeSweepPage picks theme, view size and
 * scroll bar from the seed, then stacks blocks until the page is long enough and crops it. Each
 * block function paints from the given top and returns the y where it ended, which places the next
 * one. They all share one painter and one random generator, so a draw added, removed or moved
 * changes everything drawn after it for the same seed, and painter state left behind reaches later
 * blocks.
 */
#include "sweeppages.h"

#include "textpages.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>

namespace dravik::testing {

QString contentName(ContentKind kind)
{
  switch (kind) {
    case ContentKind::Prose:
      return QStringLiteral("prose");
    case ContentKind::Code:
      return QStringLiteral("code");
    case ContentKind::Tables:
      return QStringLiteral("tables");
    case ContentKind::Charts:
      return QStringLiteral("charts");
    case ContentKind::Pictures:
      return QStringLiteral("pictures");
    case ContentKind::Cards:
      return QStringLiteral("cards");
    case ContentKind::Sparse:
      return QStringLiteral("sparse");
    case ContentKind::Banners:
      return QStringLiteral("banners");
    case ContentKind::Mixed:
      return QStringLiteral("mixed");
  }
  return {};
}

// Tries all four fonts and succeeds only if each gave a family name. The blocks use these names
// without checking them again.
bool SweepFonts::load()
{
  const QString dir = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
  sans = loadFontFamily(kSansFile);
  bold = loadFontFamily(kSansBoldFile);
  mono = loadFontFamily(dir + QStringLiteral("DejaVuSansMono.ttf"));
  serif = loadFontFamily(dir + QStringLiteral("DejaVuSerif.ttf"));
  return !sans.isEmpty() && !bold.isEmpty() && !mono.isEmpty() && !serif.isEmpty();
}

namespace {

struct Theme {
  QColor background;
  QColor text;
  QColor muted;
  QColor accent;
  QColor border;
  QColor panel;
};

// Both branches take exactly one number from rng, so a dark and a light page continue with the
// generator at the same point.
Theme theme(bool dark, QRandomGenerator& rng)
{
  if (dark)
    return {rng.bounded(2) ? QColor(30, 30, 30) : QColor(18, 20, 26),
            QColor(222, 222, 222),
            QColor(150, 150, 160),
            QColor(90, 160, 250),
            QColor(70, 70, 78),
            QColor(44, 46, 52)};
  return {rng.bounded(2) ? QColor(255, 255, 255) : QColor(247, 247, 244),
          QColor(30, 30, 30),
          QColor(110, 110, 120),
          QColor(30, 100, 200),
          QColor(205, 205, 210),
          QColor(238, 240, 244)};
}

// Holds references only, so it must not outlive the painter, generator, fonts and theme it was
// built from.
struct Painting {
  QPainter& p;
  QRandomGenerator& rng;
  const SweepFonts& fonts;
  const Theme& colours;
  int width;
};

// Sizes in pixels, not points, so the text does not change with the screen's resolution setting.
QFont pixelFont(const QString& family, int pixels)
{
  QFont font(family);
  font.setPixelSize(pixels);
  return font;
}

QString word(QRandomGenerator& rng, int lo, int hi)
{
  QString w;
  // bounded leaves out its upper limit, so the + 1 makes hi reachable: 4 and 9 give 4 to 9
  // letters.
  const int letters = lo + int(rng.bounded(hi - lo + 1));
  for (int i = 0; i < letters; ++i) w += QChar('a' + int(rng.bounded(26)));
  return w;
}

int prose(Painting& d, int top)
{
  int y = top;
  if (d.rng.bounded(3) == 0) {
    const QFont font = pixelFont(d.fonts.bold, bounded(d.rng, {18, 25}));
    d.p.setFont(font);
    d.p.setPen(d.colours.text);
    // drawText takes the baseline, so the ascent is added to put the top of the text at y.
    d.p.drawText(20, y + QFontMetrics(font).ascent(),
                 word(d.rng, 4, 9) + QLatin1Char(' ') + word(d.rng, 3, 8));
    y += QFontMetrics(font).lineSpacing() + 8;
  }
  d.p.setPen(d.colours.text);
  const QString& family = d.rng.bounded(3) == 0 ? d.fonts.serif : d.fonts.sans;
  return drawLines(d.p, d.rng, family, d.width, y, bounded(d.rng, {2, 9}), {13, 16});
}

int code(Painting& d, int top)
{
  static const std::array<const char*, 10> keywords = {"return", "if",  "for",  "const",  "auto",
                                                       "while",  "int", "else", "struct", "void"};
  const QFont font = pixelFont(d.fonts.mono, bounded(d.rng, {12, 14}));
  const QFontMetrics metrics(font);
  const int pitch = metrics.lineSpacing() + int(d.rng.bounded(4));
  const int lines = bounded(d.rng, {4, 30});
  const int firstNumber = 1 + int(d.rng.bounded(400));
  // The 12 extra rows are 6 above the first line and 6 below the last. The returned bottom uses
  // the same sum.
  d.p.fillRect(12, top, d.width - 24, lines * pitch + 12, d.colours.panel);
  d.p.setFont(font);
  int depth = 0;
  for (int i = 0; i < lines; ++i) {
    const int baseline = top + 6 + i * pitch + metrics.ascent();
    d.p.setPen(d.colours.muted);
    // Drawn before the blank line check, so blank lines still carry their number.
    d.p.drawText(18, baseline, QString::number(firstNumber + i).rightJustified(4));
    // Blank lines and closing braces make rows that recur down the listing.
    if (d.rng.bounded(7) == 0) continue;
    // Indentation moves by -1, 0 or 1 a line and stays within 0 to 4. Blank lines skip this and
    // leave it as it was.
    depth = std::clamp(depth + int(d.rng.bounded(3)) - 1, 0, 4);
    int x = 18 + metrics.horizontalAdvance(QStringLiteral("00000 ")) +
            depth * 4 * metrics.horizontalAdvance(QLatin1Char(' '));
    if (d.rng.bounded(6) == 0) {
      d.p.setPen(d.colours.text);
      d.p.drawText(x, baseline, QStringLiteral("}"));
      continue;
    }
    const int tokens = bounded(d.rng, {1, 6});
    // No token starts within 40 of the right edge, but one begun earlier may run over it and is
    // clipped at the image.
    for (int t = 0; t < tokens && x < d.width - 40; ++t) {
      const bool keyword = d.rng.bounded(3) == 0;
      const QString token =
          keyword
              ? QString::fromLatin1(keywords[d.rng.bounded(int(keywords.size()))])
              : word(d.rng, 1, 10) + (d.rng.bounded(3) == 0 ? QStringLiteral("();") : QString());
      d.p.setPen(keyword ? d.colours.accent : d.colours.text);
      d.p.drawText(x, baseline, token);
      x += metrics.horizontalAdvance(token + QLatin1Char(' '));
    }
  }
  return top + lines * pitch + 12;
}

int table(Painting& d, int top)
{
  const int pitch = bounded(d.rng, {22, 34});
  const int rows = bounded(d.rng, {4, 30});
  const int columns = bounded(d.rng, {2, 6});
  // When set, every body row repeats the same text, so the table looks the same one pitch further
  // down, or two with zebra stripes. Matching by pixels alone can then settle on the wrong row.
  const bool alike = d.rng.bounded(2) == 0;
  const bool zebra = d.rng.bounded(3) == 0;
  const int left = 16;
  // Up to a fifth of the width is left free on the right; the max keeps the random range from
  // being empty.
  const int right = d.width - 16 - int(d.rng.bounded(std::max(1, d.width / 5)));
  const int cell = std::max(20, (right - left) / columns);
  const QFont font = pixelFont(d.fonts.sans, 13);
  const QFontMetrics metrics(font);
  d.p.setFont(font);
  QStringList same;
  for (int c = 0; c < columns; ++c)
    same << (c == 0 ? word(d.rng, 3, 7) : QString::number(d.rng.bounded(1000)));
  // Runs to rows inclusive, since row 0 is the header. That is why the bottom lies rows + 1
  // pitches down.
  for (int r = 0; r <= rows; ++r) {
    const int y = top + r * pitch;
    if (r == 0)
      d.p.fillRect(left, y, right - left, pitch, d.colours.panel);
    else if (zebra && r % 2 == 0)
      d.p.fillRect(left, y, right - left, pitch, d.colours.panel.darker(104));
    d.p.setPen(d.colours.text);
    d.p.setFont(r == 0 ? pixelFont(d.fonts.bold, 13) : font);
    for (int c = 0; c < columns; ++c) {
      const QString text =
          r == 0  ? word(d.rng, 3, 8)
          : alike ? same[c]
                  : (c == 0 ? word(d.rng, 2, 9) : QString::number(d.rng.bounded(100000)));
      // Centres the text between its ascent and descent: pitch 24, ascent 12 and descent 3 put the
      // baseline 16 below y, with 4 free above and 5 below.
      d.p.drawText(left + c * cell + 6, y + (pitch + metrics.ascent() - metrics.descent()) / 2,
                   metrics.elidedText(text, Qt::ElideRight, cell - 10));
    }
    // Drawn after the row's fill, which would otherwise cover it.
    d.p.fillRect(left, y, right - left, 1, d.colours.border);
  }
  const int bottom = top + (rows + 1) * pitch;
  d.p.fillRect(left, bottom, right - left, 1, d.colours.border);
  // The last line would fall just outside when the width divides evenly: left 16, right 216 and
  // five cells of 40 give 216, which the min pulls back to 215.
  for (int c = 0; c <= columns; ++c)
    d.p.fillRect(std::min(left + c * cell, right - 1), top, 1, bottom - top + 1, d.colours.border);
  return bottom + 1;
}

int chart(Painting& d, int top)
{
  const int height = bounded(d.rng, {150, 360});
  const int grid = bounded(d.rng, {18, 40});
  const int left = 48;
  const int right = d.width - 20 - int(d.rng.bounded(std::max(1, d.width / 4)));
  // Leaves 24 rows under the axis for the bar labels, whose baseline is 16 below it.
  const int base = top + height - 24;
  d.p.setPen(d.colours.muted);
  d.p.setFont(pixelFont(d.fonts.sans, 11));
  // Goes upward from the axis, adding 10 to the label each time. With top 100, height 150 and grid
  // 40 the lines are at 226, 186 and 146; 106 is too near the top.
  for (int y = base, v = 0; y > top + 8; y -= grid, v += 10) {
    d.p.fillRect(left, y, right - left, 1, d.colours.border);
    d.p.drawText(8, y + 4, QString::number(v));
  }
  const int bars = bounded(d.rng, {3, 16});
  const int slot = std::max(6, (right - left) / bars);
  for (int b = 0; b < bars; ++b) {
    // The height is at least 150, so the upper limit is at least 114, well above the lower one.
    // The tallest bar ends 12 below the block's top.
    const int h = bounded(d.rng, {8, base - top - 12});
    const int x = left + b * slot + slot / 5;
    // A slot of 50 gives a bar 30 wide, set in by 10, so 20 remain between neighbours.
    d.p.fillRect(x, base - h, std::max(3, slot * 3 / 5), h,
                 b % 3 == 2 ? d.colours.muted : d.colours.accent);
    d.p.drawText(x, base + 16, word(d.rng, 1, 3));
  }
  return top + height;
}

int picture(Painting& d, int top)
{
  const int height = bounded(d.rng, {90, 420});
  const int left = d.rng.bounded(2) ? 0 : bounded(d.rng, {10, 60});
  const int right = d.width - (d.rng.bounded(2) ? 0 : bounded(d.rng, {10, 60}));
  const double angle = d.rng.generateDouble() * 6.2832;
  // A gradient that runs across the page only, without noise, has every row alike.
  const bool across = d.rng.bounded(4) == 0;
  const double dx = across ? 1.0 : std::cos(angle);
  const double dy = across ? 0.0 : std::sin(angle);
  // Gives 0, 12 or 24. A pixel then gains from 0 up to one less than that, the same in all three
  // channels, so the noise changes brightness and not hue until a channel is clamped at 255.
  const int noise = across ? 0 : int(d.rng.bounded(3)) * 12;
  const std::array<QColor, 2> ends = {QColor::fromHsv(int(d.rng.bounded(360)), 160, 200),
                                      QColor::fromHsv(int(d.rng.bounded(360)), 120, 90)};
  // The picture's extent along the gradient's direction, so t changes by less than 1 from one end
  // to the other. The added 1.0 keeps the divisor above zero.
  const double span = std::abs(dx) * (right - left) + std::abs(dy) * height + 1.0;
  QImage image(right - left, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const double t = std::clamp((x * dx + y * dy) / span + 0.5, 0.0, 1.0);
      const int n = noise ? int(d.rng.bounded(noise)) : 0;
      line[x] = qRgb(std::clamp(int(ends[0].red() * (1 - t) + ends[1].red() * t) + n, 0, 255),
                     std::clamp(int(ends[0].green() * (1 - t) + ends[1].green() * t) + n, 0, 255),
                     std::clamp(int(ends[0].blue() * (1 - t) + ends[1].blue() * t) + n, 0, 255));
    }
  }
  d.p.drawImage(left, top, image);
  return top + height;
}

int cards(Painting& d, int top)
{
  int y = top;
  const int count = bounded(d.rng, {1, 4});
  const bool avatar = d.rng.bounded(2) == 0;
  for (int i = 0; i < count; ++i) {
    const int height = bounded(d.rng, {64, 140});
    // The half pixel offsets centre the one pixel outline on whole pixels, so its straight sides
    // stay sharp under antialiasing.
    const QRectF box(14.5, y + 0.5, d.width - 29, height);
    d.p.setRenderHint(QPainter::Antialiasing);
    d.p.setPen(d.colours.border);
    d.p.setBrush(d.colours.panel);
    d.p.drawRoundedRect(box, 8, 8);
    int x = 30;
    if (avatar) {
      d.p.setBrush(d.colours.accent);
      d.p.setPen(Qt::NoPen);
      d.p.drawEllipse(QRectF(28, y + 14, 36, 36));
      x = 78;
    }
    // Switched off again because the painter goes on to the next blocks.
    d.p.setRenderHint(QPainter::Antialiasing, false);
    const QFont title = pixelFont(d.fonts.bold, 15);
    d.p.setFont(title);
    d.p.setPen(d.colours.text);
    d.p.drawText(x, y + 14 + QFontMetrics(title).ascent(), word(d.rng, 4, 12));
    d.p.setPen(d.colours.muted);
    // Saved so that the shift to the right of the avatar does not carry over to later cards and
    // blocks.
    d.p.save();
    d.p.translate(x - 20, 0);
    // The line count follows the card's height: 140 gives 5 lines, 64 gives none. The returned y
    // is ignored, since the card's own height places the next one.
    drawLines(d.p, d.rng, d.fonts.sans, d.width - x - 10, y + 40, (height - 50) / 18, {12, 12});
    d.p.restore();
    y += height + bounded(d.rng, {8, 20});
  }
  return y;
}

// One or two lines, then a long blank stretch: some shorter than the view, some longer.
int sparse(Painting& d, int top)
{
  d.p.setPen(d.colours.text);
  const int y =
      drawLines(d.p, d.rng, d.fonts.sans, d.width, top, bounded(d.rng, {1, 2}), {12, 15});
  // Nothing is painted in the gap; the background fill of the page shows there.
  return y + bounded(d.rng, {200, 950});
}

int banners(Painting& d, int top)
{
  // Keeps the last banner for each thread, so threads never share the image. The banner takes
  // nothing from the generator, so whether it is reused or made anew does not alter the rest of
  // the page.
  static thread_local QImage made;
  static thread_local QString madeFor;
  const QString key = QStringLiteral("%1 %2").arg(d.fonts.bold).arg(d.width);
  if (madeFor != key) {
    made = banner(d.fonts.bold, d.width, 100);
    madeFor = key;
  }
  d.p.drawImage(0, top, made);
  return prose(d, top + 100 + bounded(d.rng, {10, 40}));
}

using Block = int (*)(Painting&, int);
// Indexed by ContentKind, so the order must follow the enum. Mixed has no block of its own and
// must stay past the end of this array.
constexpr std::array<Block, kContentKinds - 1> kBlocks = {prose,   code,  table,  chart,
                                                          picture, cards, sparse, banners};

}  // namespace

SweepPage makeSweepPage(const SweepFonts& fonts, ContentKind kind, quint32 seed)
{
  // The multiplication wraps at 32 bits, and because the factor is odd, different seeds still give
  // different generator seeds.
  QRandomGenerator rng(seed * 2654435761u + 17u);
  SweepPage page;
  page.kind = kind;
  page.dark = rng.bounded(3) == 0;
  page.view = QSize(bounded(rng, {283, 1531}), bounded(rng, {143, 911}));
  constexpr std::array<ScrollBarLook, 4> looks = {ScrollBarLook::Track, ScrollBarLook::Arrows,
                                                  ScrollBarLook::Overlay,
                                                  ScrollBarLook::LeftRounded};
  // Two pages in five, on average, get a bar, with the look drawn evenly from the four.
  page.look = rng.bounded(5) < 2 ? looks[rng.bounded(int(looks.size()))] : ScrollBarLook::None;
  // At least three views long, whatever was drawn: a view of 911 raises a draw of 1800 to 2750.
  const int blocksEnd = std::max(bounded(rng, {1800, 4200}), 3 * page.view.height() + 17);
  const Theme colours = theme(page.dark, rng);
  // Room for the last block, however tall; the page ends a little below it.
  page.image = QImage(page.view.width(), blocksEnd + 1400, QImage::Format_RGB32);
  page.image.fill(colours.background);
  QPainter p(&page.image);
  Painting d{p, rng, fonts, colours, page.view.width()};
  int y = bounded(rng, {6, 40});
  while (y < blocksEnd) {
    // Mixed takes a random block each time. Other kinds do so two times in five on average and
    // otherwise use their own, so the cast of kind to an index never sees Mixed.
    const int pick = kind == ContentKind::Mixed || rng.bounded(5) < 2
                         ? int(rng.bounded(int(kBlocks.size())))
                         : int(kind);
    y = kBlocks[size_t(pick)](d, y) + bounded(rng, {8, 48});
  }
  // The painter has to let go of page.image before the next statement replaces it.
  p.end();
  page.image = page.image.copy(0, 0, page.view.width(),
                               std::min(page.image.height(), y + bounded(rng, {20, 160})));
  return page;
}

}  // namespace dravik::testing

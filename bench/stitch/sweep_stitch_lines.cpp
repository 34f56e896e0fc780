// A sweep over generated pages of two shapes that scrolling capture once got wrong: short pieces
// of text far apart scrolled by uneven wheel steps (overlaps whose only ink is one line), and a
// steady scroll with a jump past the view onto a banner that ended the view before it. Prints,
// per shape, how many pages had every frame placed within a row of where the page was (below a
// marked gap, counted from the first frame there) or left out, with the capture said to be
// incomplete. Figures only; nothing is asserted.

#include "capture/stitch/longcapturestitcher.h"
#include "scrollbars.h"
#include "textpages.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace dravik;
using namespace dravik::testing;

namespace {

struct Tally {
  int pages = 0;
  int sound = 0;
  int allPlaced = 0;
  int framesOff = 0;
  int framesLeftOut = 0;
  // Frames left out whose inked rows no frame placed showed.
  int framesLost = 0;
  // Frames placed below a marked gap, at their place from the first frame below it.
  int framesAfterGaps = 0;
  int gaps = 0;
  int silentLosses = 0;
};

// Whether a page row carries ink, as a running count: rows lo ... hi - 1 hold ink when the
// counts at hi and lo differ.
std::vector<int> inkCounts(const QImage& page)
{
  std::vector<int> counts(size_t(page.height()) + 1, 0);
  const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* row = grey.constScanLine(y);
    const auto [lo, hi] = std::minmax_element(row, row + grey.width());
    counts[size_t(y) + 1] = counts[size_t(y)] + (*hi - *lo >= 6 ? 1 : 0);
  }
  return counts;
}

// A frame left out loses what it showed unless it showed no ink, or frames placed showed all
// of its inked rows.
void judge(LongCaptureStitcher& stitcher, const QImage& page, int viewHeight,
           const QList<int>& scrolls, Tally& tally, const char* name)
{
  ++tally.pages;
  int off = 0, leftOut = 0, afterGap = 0, gaps = 0, lost = 0;
  // Below a gap, where the page was counts from the first frame there.
  int shift = 0;
  const auto log = stitcher.frameLog();
  for (int i = 1; i < scrolls.size() && i - 1 < log.size(); ++i) {
    const auto& entry = log[i - 1];
    if (entry.frameMatched && entry.afterGap) {
      shift = entry.offset - scrolls[i];
      ++gaps;
    }
    if (!entry.frameMatched)
      ++leftOut;
    else if (std::abs(entry.offset - shift - scrolls[i]) > 1)
      ++off;
    else if (gaps > 0)
      ++afterGap;
    if (qEnvironmentVariableIsSet("SWEEP_VERBOSE"))
      std::printf(
          "    frame %d: %s at %d for %d\n", i,
          entry.frameMatched ? (entry.afterGap ? "placed below a gap" : "placed") : "left out",
          entry.offset, scrolls[i] + shift);
  }
  {
    const std::vector<int> ink = inkCounts(page);
    std::vector<bool> shown(size_t(page.height()), false);
    for (int i = 0; i < scrolls.size() && i - 1 < log.size(); ++i) {
      if (i > 0 && !log[i - 1].frameMatched) continue;
      for (int y = scrolls[i]; y < std::min(scrolls[i] + viewHeight, page.height()); ++y)
        shown[size_t(y)] = true;
    }
    for (int i = 1; i < scrolls.size() && i - 1 < log.size(); ++i) {
      if (log[i - 1].frameMatched) continue;
      for (int y = scrolls[i]; y < std::min(scrolls[i] + viewHeight, page.height()); ++y) {
        if (!shown[size_t(y)] && ink[size_t(y) + 1] != ink[size_t(y)]) {
          ++lost;
          break;
        }
      }
    }
  }
  tally.framesLost += lost;
  tally.framesOff += off;
  tally.framesLeftOut += leftOut;
  tally.framesAfterGaps += afterGap;
  tally.gaps += gaps;
  const bool sound = off == 0 && ((lost == 0 && gaps == 0) || stitcher.incomplete());
  tally.sound += sound ? 1 : 0;
  tally.allPlaced += off == 0 && leftOut == 0 && gaps == 0 ? 1 : 0;
  if ((off > 0 || lost > 0 || gaps > 0) && !stitcher.incomplete()) ++tally.silentLosses;
  if (qEnvironmentVariableIsSet("SWEEP_HASH")) {
    const QImage image = stitcher.compose();
    std::printf("  %s: image %s, %d rows\n", name,
                QCryptographicHash::hash(
                    QByteArrayView(reinterpret_cast<const char*>(image.constBits()),
                                   image.sizeInBytes()),
                    QCryptographicHash::Md5)
                    .toHex()
                    .constData(),
                image.height());
  }
  if (!sound || qEnvironmentVariableIsSet("SWEEP_VERBOSE"))
    std::printf(
        "  %s: %d of %d frames off, %d left out (%d losing ink), %d below %d gaps, incomplete %d\n",
        name, off, int(scrolls.size()) - 1, leftOut, lost, afterGap, gaps,
        int(stitcher.incomplete()));
}

void print(const char* shape, const Tally& t)
{
  std::printf(
      "%s: %d pages; every frame within a row (below a gap: from the first frame there) or "
      "left out, with the capture incomplete when not all joined: %d; every frame placed "
      "within a row with no gap: %d; frames off %d, left out %d (%d losing ink), placed below "
      "%d gaps %d; pages that lost or misplaced frames without saying so: %d\n",
      shape, t.pages, t.sound, t.allPlaced, t.framesOff, t.framesLeftOut, t.framesLost, t.gaps,
      t.framesAfterGaps, t.silentLosses);
}

// One shape's share of the tally: the pages it added since before.
void printShape(const QString& shape, const Tally& before, const Tally& after)
{
  if (after.pages == before.pages) return;
  std::printf("  shape %s: %d pages, %d sound, %d all placed; frames off %d, left out %d (%d "
              "losing ink), below gaps %d; silent losses %d\n",
              qPrintable(shape), after.pages - before.pages, after.sound - before.sound,
              after.allPlaced - before.allPlaced, after.framesOff - before.framesOff,
              after.framesLeftOut - before.framesLeftOut, after.framesLost - before.framesLost,
              after.framesAfterGaps - before.framesAfterGaps,
              after.silentLosses - before.silentLosses);
}

// SWEEP_HASH=1 prints each page's image as an md5 of its pixels, to tell which images a change
// altered.
// SWEEP_ONLY=<text> runs only the pages whose name holds it (to look at one with the log on).
bool selected(const QByteArray& name)
{
  const QByteArray only = qgetenv("SWEEP_ONLY");
  return only.isEmpty() || name.contains(only);
}

// SWEEP_SCROLLBAR=<look> draws a scroll bar of that look (track, arrows, overlay, left rounded)
// into every view.
ScrollBarLook scrollBarLook()
{
  const QString wanted = QString::fromUtf8(qgetenv("SWEEP_SCROLLBAR"));
  for (ScrollBarLook look : {ScrollBarLook::Track, ScrollBarLook::Arrows, ScrollBarLook::Overlay,
                             ScrollBarLook::LeftRounded})
    if (lookName(look) == wanted) return look;
  return ScrollBarLook::None;
}

void stitch(LongCaptureStitcher& stitcher, const QImage& page, QSize view,
            const QList<int>& scrolls)
{
  const ScrollBarLook look = scrollBarLook();
  stitcher.start(viewWithScrollBar(page, 0, view.width(), view.height(), look, true),
                 QRectF(QPointF(0, 0), QSizeF(view)));
  for (int i = 1; i < scrolls.size(); ++i)
    stitcher.addFrame(
        viewWithScrollBar(page, scrolls[i], view.width(), view.height(), look, false));
}

}  // namespace

int main(int argc, char** argv)
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString sans = loadFontFamily(kSansFile);
  const QString bold = loadFontFamily(kSansBoldFile);
  if (sans.isEmpty() || bold.isEmpty()) {
    std::fprintf(stderr, "DejaVu Sans is needed (Debian package fonts-dejavu-core)\n");
    return 1;
  }
  const int seeds = argc > 1 ? std::atoi(argv[1]) : 6;

  struct Sparse {
    QSize view;
    IntRange lines, gap, step;
  };
  const Sparse sparse[] = {
      {{1000, 700}, {1, 5}, {500, 500}, {50, 190}}, {{1000, 700}, {1, 1}, {500, 500}, {50, 190}},
      {{1000, 700}, {1, 3}, {450, 560}, {30, 120}}, {{800, 560}, {1, 4}, {400, 420}, {40, 150}},
      {{1280, 900}, {1, 5}, {640, 720}, {50, 240}}, {{640, 480}, {1, 2}, {330, 380}, {20, 110}},
      {{1000, 700}, {2, 8}, {150, 400}, {50, 190}}, {{731, 501}, {1, 5}, {350, 350}, {50, 190}},
      // Odd sizes, with blank stretches shorter than the view so that some overlaps hold no ink.
      {{1001, 703}, {1, 5}, {400, 400}, {50, 190}}, {{1001, 703}, {1, 3}, {300, 450}, {40, 200}},
      {{731, 517}, {1, 5}, {350, 350}, {50, 190}}, {{853, 479}, {1, 4}, {280, 340}, {30, 160}},
      {{1366, 767}, {1, 5}, {520, 600}, {60, 240}}, {{617, 433}, {1, 2}, {250, 300}, {20, 140}},
  };
  Tally lines;
  for (const Sparse& c : sparse) {
    const Tally before = lines;
    for (int seed = 1; seed <= seeds; ++seed) {
      QRandomGenerator rng(quint32(seed) * 7919u + quint32(c.view.width()));
      QList<int> scrolls = {0};
      while (scrolls.last() < 6300) scrolls << scrolls.last() + bounded(rng, c.step);
      const QImage page = piecesOfText(sans, c.view.width(), scrolls.last() + c.view.height() + 8,
                                       c.lines, c.gap, quint32(seed) + 100u);
      const QByteArray name =
          QStringLiteral("%1x%2, %3-%4 lines %5-%6 apart, steps %7-%8, seed %9")
              .arg(c.view.width())
              .arg(c.view.height())
              .arg(c.lines.first)
              .arg(c.lines.second)
              .arg(c.gap.first)
              .arg(c.gap.second)
              .arg(c.step.first)
              .arg(c.step.second)
              .arg(seed)
              .toUtf8();
      if (!selected(name)) continue;
      LongCaptureStitcher stitcher;
      stitch(stitcher, page, c.view, scrolls);
      judge(stitcher, page, c.view.height(), scrolls, lines, name.constData());
    }
    printShape(QStringLiteral("%1x%2, %3-%4 lines %5-%6 apart, steps %7-%8")
                   .arg(c.view.width())
                   .arg(c.view.height())
                   .arg(c.lines.first)
                   .arg(c.lines.second)
                   .arg(c.gap.first)
                   .arg(c.gap.second)
                   .arg(c.step.first)
                   .arg(c.step.second),
               before, lines);
  }
  print("pieces of text far apart, uneven wheel steps", lines);

  struct Jump {
    QSize view;
    int step;
  };
  const Jump jumps[] = {{{1000, 700}, 120}, {{800, 600}, 90},  {{1200, 900}, 150},
                        {{1000, 700}, 100}, {{900, 800}, 140}, {{1001, 703}, 120},
                        {{731, 517}, 110}};
  Tally banners;
  for (const Jump& c : jumps) {
    const Tally before = banners;
    for (int seed = 1; seed <= seeds; ++seed) {
      const int H = c.view.height();
      const int jump = H + 100 + 110 * seed;
      QList<int> scrolls = {0};
      for (int i = 0; i < 6; ++i) scrolls << scrolls.last() + c.step;
      const int beforeJump = scrolls.last();
      scrolls << beforeJump + jump;
      for (int i = 0; i < 5; ++i) scrolls << scrolls.last() + c.step;
      QImage page = denseText(sans, c.view.width(), scrolls.last() + H + 8, quint32(seed));
      {
        const QImage bar = banner(bold, c.view.width(), 100);
        QPainter p(&page);
        p.drawImage(0, beforeJump + H - 100, bar);
        p.drawImage(0, beforeJump + jump, bar);
      }
      const QByteArray name = QStringLiteral("%1x%2, %3 a frame, a jump of %4")
                                  .arg(c.view.width())
                                  .arg(H)
                                  .arg(c.step)
                                  .arg(jump)
                                  .toUtf8();
      if (!selected(name)) continue;
      LongCaptureStitcher stitcher;
      stitch(stitcher, page, c.view, scrolls);
      judge(stitcher, page, H, scrolls, banners, name.constData());
    }
    printShape(QStringLiteral("%1x%2, %3 a frame, a jump")
                   .arg(c.view.width())
                   .arg(c.view.height())
                   .arg(c.step),
               before, banners);
  }
  print("a jump past the view onto a repeated banner", banners);
  return 0;
}

/*
 * Runs one sweep case from seed to verdict. makeSweepCase builds page and scroll run, and
 * runSweepCase feeds the views to a stitcher while tracking the span of page rows shown.
 * judgeFrames then compares the stitcher's log with the true offsets, and judgeImage compares the
 * composed image with the page's own rows. Only lost and extra rows, with the stitcher's own word
 * on completeness, decide the outcome; frame and column counts are there for diagnosis.
 */
#include "sweepjudge.h"

#include "capture/stitch/longcapturestitcher.h"

#include <algorithm>
#include <vector>

namespace dravik::testing {

QString SweepCase::name() const
{
  // Qt reads up to two digits after the percent sign, so %10 is a marker of its own and not %1
  // followed by a zero.
  return QStringLiteral("seed %1: %2, %3, %4x%5, %6, %7, frames every %8 ms, %9 rows a notch%10")
      .arg(seed)
      .arg(contentName(page.kind), scrollName(scroll))
      .arg(page.view.width())
      .arg(page.view.height())
      .arg(lookName(page.look), page.dark ? QStringLiteral("dark") : QStringLiteral("light"))
      .arg(run.timerMs)
      .arg(run.notchRows)
      .arg(run.restarts ? QStringLiteral(", smooth, each notch restarting the glide")
           : run.smooth ? QStringLiteral(", smooth")
                        : QString());
}

SweepCase makeSweepCase(const SweepFonts& fonts, quint32 seed, WindowGlide glide)
{
  SweepCase c;
  c.seed = seed;
  c.scroll = ScrollKind(seed % kScrollKinds);
  // The page comes first because the scroll run is made from its image and view height.
  c.page = makeSweepPage(fonts, ContentKind(seed % kContentKinds), seed);
  c.run = makeScrollRun(c.scroll, c.page.image, c.page.view.height(), seed, glide);
  return c;
}

QString outcomeName(Outcome outcome)
{
  switch (outcome) {
    case Outcome::Whole:
      return QStringLiteral("whole");
    case Outcome::Told:
      return QStringLiteral("told");
    case Outcome::SilentLoss:
      return QStringLiteral("silent loss");
    case Outcome::SilentDoubling:
      return QStringLiteral("silent doubling");
  }
  return {};
}

QString Verdict::describe() const
{
  QString text =
      QStringLiteral(
          "%1%2: image %3 rows for a span of %4, %5 rows lost, %6 extra; %7 of %8 "
          "frames off, %9 left out")
          .arg(outcomeName(outcome), calledIncomplete ? QStringLiteral(" (said incomplete)")
                                                      : QStringLiteral(" (said complete)"))
          .arg(imageRows)
          .arg(spanRows)
          .arg(lostRows)
          .arg(extraRows)
          .arg(framesOff)
          .arg(frames - 1)
          .arg(framesLeftOut);
  if (columnsCut > 0) text += QStringLiteral("; %1 columns of the page cut").arg(columnsCut);
  // measured is false whenever joinable is, so the stronger reason is tested first.
  if (!joinable)
    text += QStringLiteral("; frames that share no rows");
  else if (!measured)
    text += QStringLiteral("; a step over blank rows nothing measures");
  return text;
}

namespace {

// One value per row of the columns compared, so that rows compare as numbers.
std::vector<quint64> rowPrints(const QImage& image, int top, int rows, int left, int width)
{
  std::vector<quint64> prints(size_t(std::max(0, rows)));
  for (int y = 0; y < rows; ++y) {
    const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(top + y)) + left;
    // An FNV-1a style hash, fed a whole pixel at a time. The mask drops the alpha byte, so only
    // colour counts. The image must have 32 bits a pixel for the cast above to hold.
    quint64 h = 14695981039346656037ull;
    for (int x = 0; x < width; ++x) {
      h ^= quint64(pixel[x] & 0xffffffu);
      h *= 1099511628211ull;
    }
    prints[size_t(y)] = h;
  }
  return prints;
}

// The length of the longest common subsequence of a and b, by the greedy search along the
// diagonals of the edit graph: its cost grows with the rows that differ, not with the square of
// the rows.
int commonRows(const std::vector<quint64>& a, const std::vector<quint64>& b)
{
  // Equal rows at both ends are counted straight away, which leaves the search only the differing
  // middle. The tail loop stops at the head, so no row is counted twice.
  size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head &&
         a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
    ++tail;
  const int n = int(a.size() - head - tail);
  const int m = int(b.size() - head - tail);
  const quint64* pa = a.data() + head;
  const quint64* pb = b.data() + head;
  const int most = n + m;
  // reach[mid + k] holds the furthest x found on diagonal k, where k = x - y. The size leaves one
  // spare slot at each end, for the reads at k - 1 and k + 1.
  std::vector<int> reach(size_t(2 * most + 3), 0);
  const int mid = most + 1;
  for (int d = 0; d <= most; ++d) {
    // Steps of 2, because d edits end only on diagonals of d's parity. The neighbours read here
    // therefore still hold the values of the round before.
    for (int k = -d; k <= d; k += 2) {
      // Continues from the neighbour that got further: from k + 1 a row of b is skipped, from k -
      // 1 a row of a.
      int x = (k == -d || (k != d && reach[size_t(mid + k - 1)] < reach[size_t(mid + k + 1)]))
                  ? reach[size_t(mid + k + 1)]
                  : reach[size_t(mid + k - 1)] + 1;
      int y = x - k;
      while (x < n && y < m && pa[x] == pb[y]) ++x, ++y;
      reach[size_t(mid + k)] = x;
      // Each common row uses up one row of both sides and each edit one row of either, so n + m =
      // 2 * common + d. With n = 3, m = 4 and d = 3, two rows are common.
      if (x >= n && y >= m) return int(head + tail) + (n + m - d) / 2;
    }
  }
  return int(head + tail);
}

void judgeFrames(const LongCaptureStitcher& stitcher, const ScrollRun& run, Verdict& v)
{
  const auto log = stitcher.frameLog();
  const int first = run.frames.front().offset;
  // Every frame, not only the first ones off, for looking into a page.
  static const bool everyFrame = qEnvironmentVariableIsSet("SWEEP_FRAMES");
  int shift = 0;
  // The log starts with the second frame, so entry i - 1 belongs to frame i.
  for (int i = 1; i < int(run.frames.size()) && i - 1 < log.size(); ++i) {
    const auto& entry = log[i - 1];
    const int truth = run.frames[size_t(i)].offset - first;
    const auto& wheel = run.frames[size_t(i)].wheel;
    QString note;
    if (!entry.frameMatched) {
      ++v.framesLeftOut;
      note = QStringLiteral("left out");
    } else {
      // Across a gap the distance is unknown, so this frame becomes the new reference. With truth
      // 900 and a logged offset of 700, shift is -200, and a later entry of 760 for truth 960
      // counts as in place.
      if (entry.afterGap) shift = entry.offset - truth;
      if (std::abs(entry.offset - shift - truth) > 1) {
        ++v.framesOff;
        note = QStringLiteral("placed at %1").arg(entry.offset - shift);
      } else if (everyFrame) {
        note = QStringLiteral("in place at %1").arg(entry.offset - shift);
      }
    }
    if (!note.isEmpty() && (everyFrame || v.frameNotes.size() < 12))
      v.frameNotes << QStringLiteral("frame %1 (%2 down, %3 up%4 since the one before): %5 for %6")
                          .arg(i)
                          .arg(wheel.down)
                          .arg(wheel.up)
                          .arg(wheel.buttonOrKey ? QStringLiteral(", a button held") : QString())
                          .arg(note)
                          .arg(truth);
  }
}

void judgeImage(const QImage& composed, const SweepCase& c, int lo, int hi, Verdict& v)
{
  // Brings the image to 32 bits a pixel, which rowPrints needs.
  const QImage image = composed.convertToFormat(QImage::Format_RGB32);
  const int viewWidth = c.page.view.width();
  const QRect page = barlessColumns(c.page.look, viewWidth);
  // A scroll bar the stitcher left out takes its columns off the image's side it stood on.
  const int origin = image.width() < viewWidth && c.page.look == ScrollBarLook::LeftRounded
                         ? viewWidth - image.width()
                         : 0;
  // left and right are page columns; origin is the page column where the image begins. View 800
  // and image 788 with the bar on the left give origin 12, left 12 and right 800. QRect::right()
  // is the last column itself, hence the + 1.
  const int left = std::max(page.left(), origin);
  const int right = std::min(page.right() + 1, origin + image.width());
  // A column left out counts only where it showed something: the page's margin may go with
  // the bar's columns.
  for (int x = page.left(); x <= page.right(); ++x) {
    if (x >= left && x < right) continue;
    const QRgb first = c.page.image.pixel(x, lo);
    for (int y = lo; y < hi; ++y) {
      // One row that differs from the column's top row is enough, and the break counts the column
      // once.
      if (c.page.image.pixel(x, y) != first) {
        ++v.columnsCut;
        break;
      }
    }
  }
  v.spanRows = hi - lo;
  v.imageRows = image.height();
  // No columns to compare, as with an empty image: the whole span counts as lost.
  if (right <= left) {
    v.lostRows = v.spanRows;
    v.extraRows = v.imageRows;
    return;
  }
  const auto want = rowPrints(c.page.image, lo, hi - lo, left, right - left);
  const auto got = rowPrints(image, 0, image.height(), left - origin, right - left);
  const int common = commonRows(want, got);
  // A row whose pixels changed matches nothing, so it counts once as lost and once as extra.
  v.lostRows = int(want.size()) - common;
  v.extraRows = int(got.size()) - common;
}

}  // namespace

Verdict runSweepCase(const SweepCase& c, bool withWheel, QImage* composed)
{
  Verdict v;
  const QSize view = c.page.view;
  const auto& frames = c.run.frames;
  v.frames = int(frames.size());
  auto shown = [&](size_t k) {
    return viewWithScrollBar(c.page.image, frames[k].offset, view.width(), view.height(),
                             c.page.look, k == 0);
  };
  LongCaptureStitcher stitcher;
  if (!stitcher.start(shown(0), QRectF(QPointF(0, 0), QSizeF(view)))) {
    v.outcome = Outcome::SilentLoss;
    v.frameNotes << QStringLiteral("the stitcher refused the first frame");
    return v;
  }
  int lo = frames[0].offset;
  int hi = lo + view.height();
  for (size_t k = 1; k < frames.size(); ++k) {
    const int top = frames[k].offset;
    // Compared with all rows shown so far, before the span grows. With rows 0 to 500 seen and a
    // view starting at 485, only 15 are shared, so the run is not joinable.
    if (std::min(hi, top + view.height()) - std::max(lo, top) < kSharedRows) v.joinable = false;
    lo = std::min(lo, top);
    hi = std::max(hi, top + view.height());
    // Without the wheel the stitcher gets a default WheelSince and none of the recorded scrolling.
    stitcher.addFrame(shown(k), withWheel ? frames[k].wheel : LongCaptureStitcher::WheelSince{});
  }
  v.measured = v.joinable && !c.run.stepUnmeasured;
  v.calledIncomplete = stitcher.incomplete();
  judgeFrames(stitcher, c.run, v);
  const QImage image = stitcher.compose();
  judgeImage(image, c, lo, hi, v);
  if (composed) *composed = image;
  // The order matters: an admitted flaw is Told whatever its kind, and a changed row, being both
  // lost and extra, ends up as a loss rather than a doubling.
  if (v.lostRows == 0 && v.extraRows == 0)
    v.outcome = Outcome::Whole;
  else if (v.calledIncomplete)
    v.outcome = Outcome::Told;
  else if (v.lostRows > 0)
    v.outcome = Outcome::SilentLoss;
  else
    v.outcome = Outcome::SilentDoubling;
  return v;
}

}  // namespace dravik::testing

// A sweep over pages drawn at random from many kinds of content, scrolled as people scroll while
// the capture's timer takes frames, with what the wheel did beside each frame. Every stitched
// image is judged against the page's own rows: whole, told (said to be incomplete), or wrong
// without a word (rows lost, or rows twice). Prints the figures per kind of content, per kind of
// scrolling and in all.
//
//   sweep_stitch_pages [first [last]] [--no-wheel | --both] [--restarting-glide] [--threads N]
//
// The seeds 100000 to 101999 (the default) are the counted range, run whole or not at all: for
// them only figures are printed, never a page, so that what is tuned on other seeds is measured
// on pages nobody looked at. Elsewhere SWEEP_VERBOSE=1 prints every page that is not whole (or is
// said to be incomplete) with its frames, SWEEP_ONLY=<text> keeps the pages whose name holds the
// text, and SWEEP_SAVE=<folder> writes each page's rows the views showed and the stitched image
// there as PNG files; with SWEEP_FRAMES=1 the verbose pages list every frame, placed right or not.
// The seed sets the kinds: content seed % 9, scrolling seed % 8. SWEEP_HASH=1 (outside the counted
// range too) prints for each page and wheel mode a digest of the stitched image with what was said
// of it, so that a change meant to keep the stitcher's results can be checked to keep every one of
// them. SWEEP_LOG=1 keeps the stitcher's log. --restarting-glide scrolls every page in a window
// that starts each notch's glide again from where the view stands (as web browsers do), the
// pages and the user's hand otherwise the seed's own.

#include "sweepjudge.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstdio>
#include <thread>
#include <vector>

using namespace dravik::testing;

namespace {

constexpr quint32 kCountedFirst = 100000;
constexpr quint32 kCountedLast = 101999;

bool counted(quint32 seed)
{
  return seed >= kCountedFirst && seed <= kCountedLast;
}

struct Tally {
  int pages = 0;
  int joinable = 0;
  int whole = 0;
  int wholeJoinable = 0;
  // Joinable pages whose every step the evidence measures, and those of them whole.
  int measured = 0;
  int wholeMeasured = 0;
  int told = 0;
  int silentLoss = 0;
  int silentDoubling = 0;
  int falseIncomplete = 0;
  // Whole pages where the frame log puts a frame more than a row from its place.
  int wholeFrameOff = 0;
  // Pages whose image left out columns of the page that showed something.
  int columnsCut = 0;
  void add(const Verdict& v)
  {
    ++pages;
    joinable += v.joinable ? 1 : 0;
    const bool whole = v.outcome == Outcome::Whole;
    this->whole += whole ? 1 : 0;
    wholeJoinable += whole && v.joinable ? 1 : 0;
    measured += v.measured ? 1 : 0;
    wholeMeasured += whole && v.measured ? 1 : 0;
    told += v.outcome == Outcome::Told ? 1 : 0;
    silentLoss += v.outcome == Outcome::SilentLoss ? 1 : 0;
    silentDoubling += v.outcome == Outcome::SilentDoubling ? 1 : 0;
    falseIncomplete += whole && v.calledIncomplete ? 1 : 0;
    wholeFrameOff += whole && v.framesOff > 0 ? 1 : 0;
    columnsCut += v.columnsCut > 0 ? 1 : 0;
  }
};

void printRow(const QString& label, const Tally& t)
{
  std::printf("  %-30s %6d %8d %6d %6d %8d %6d %6d %8d %9d %10d %9d %8d\n", qPrintable(label),
              t.pages, t.joinable, t.whole, t.wholeJoinable, t.measured, t.wholeMeasured, t.told,
              t.silentLoss, t.silentDoubling, t.falseIncomplete, t.wholeFrameOff, t.columnsCut);
}

void printTable(const char* title, const std::vector<SweepCase>& cases,
                const std::vector<Verdict>& verdicts)
{
  std::array<Tally, kContentKinds> byContent;
  std::array<Tally, kScrollKinds> byScroll;
  Tally total;
  for (size_t i = 0; i < cases.size(); ++i) {
    byContent[size_t(cases[i].page.kind)].add(verdicts[i]);
    byScroll[size_t(cases[i].scroll)].add(verdicts[i]);
    total.add(verdicts[i]);
  }
  std::printf("%s\n  %-30s %6s %8s %6s %6s %8s %6s %6s %8s %9s %10s %9s %8s\n", title, "kind",
              "pages", "joinable", "whole", "(join)", "measured", "(meas)", "told", "sil.loss",
              "sil.doubl", "false inc.", "whole,off", "cols cut");
  for (int k = 0; k < kContentKinds; ++k)
    printRow(QStringLiteral("content: ") + contentName(ContentKind(k)), byContent[size_t(k)]);
  for (int k = 0; k < kScrollKinds; ++k)
    printRow(QStringLiteral("scroll: ") + scrollName(ScrollKind(k)), byScroll[size_t(k)]);
  printRow(QStringLiteral("all"), total);
  std::printf(
      "  whole on %d of %d pages whose frames share rows (%.1f %%), on %d of %d of those whose "
      "every step the evidence measures (%.1f %%); called incomplete on %d of %d whole pages "
      "(%.1f %%); silent losses %d, silent doublings %d\n",
      total.wholeJoinable, total.joinable,
      total.joinable ? 100.0 * total.wholeJoinable / total.joinable : 0.0, total.wholeMeasured,
      total.measured, total.measured ? 100.0 * total.wholeMeasured / total.measured : 0.0,
      total.falseIncomplete, total.whole,
      total.whole ? 100.0 * total.falseIncomplete / total.whole : 0.0, total.silentLoss,
      total.silentDoubling);
}

// The stitched image's size and pixels, digested, with the verdict's figures.
QByteArray digestLine(quint32 seed, const char* wheel, const QImage& image, const Verdict& v)
{
  QCryptographicHash hash(QCryptographicHash::Md5);
  const qsizetype rowBytes = qsizetype(image.width()) * image.depth() / 8;
  for (int y = 0; y < image.height(); ++y)
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes));
  return QStringLiteral(
             "seed %1 wheel %2: %3x%4 format %5 md5 %6 incomplete %7 lost %8 extra %9 "
             "off %10 left out %11 outcome %12\n")
      .arg(seed)
      .arg(QLatin1String(wheel))
      .arg(image.width())
      .arg(image.height())
      .arg(int(image.format()))
      .arg(QString::fromLatin1(hash.result().toHex()))
      .arg(int(v.calledIncomplete))
      .arg(v.lostRows)
      .arg(v.extraRows)
      .arg(v.framesOff)
      .arg(v.framesLeftOut)
      .arg(outcomeName(v.outcome))
      .toUtf8();
}

void printPage(const SweepCase& c, const Verdict& v, const char* wheel)
{
  std::printf("%s, wheel %s: %s\n", qPrintable(c.name()), wheel, qPrintable(v.describe()));
  for (const QString& note : v.frameNotes) std::printf("    %s\n", qPrintable(note));
}

}  // namespace

int main(int argc, char** argv)
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // The stitcher's log tells a developer about one capture; over thousands it is noise.
  // SWEEP_LOG=1 keeps it, debug lines too, for looking into one page.
  QLoggingCategory::setFilterRules(qEnvironmentVariableIsSet("SWEEP_LOG")
                                       ? QStringLiteral("dravik.*=true")
                                       : QStringLiteral("dravik.*=false"));
  SweepFonts fonts;
  if (!fonts.load()) {
    std::fprintf(stderr, "DejaVu Sans, Sans Mono and Serif are needed (fonts-dejavu-core)\n");
    return 1;
  }
  quint32 first = kCountedFirst;
  quint32 last = kCountedLast;
  bool wheel = true;
  bool noWheel = false;
  int threads = 3;
  int positional = 0;
  WindowGlide glide = WindowGlide::AsSeeded;
  for (int i = 1; i < argc; ++i) {
    const QByteArray arg = argv[i];
    if (arg == "--no-wheel") {
      wheel = false;
      noWheel = true;
    } else if (arg == "--both") {
      noWheel = true;
    } else if (arg == "--restarting-glide") {
      glide = WindowGlide::Restarting;
    } else if (arg == "--threads" && i + 1 < argc) {
      threads = std::max(1, QByteArray(argv[++i]).toInt());
    } else if (positional == 0) {
      first = last = arg.toUInt();
      ++positional;
    } else {
      last = arg.toUInt();
    }
  }
  if (last < first) std::swap(first, last);
  const bool verbose = qEnvironmentVariableIsSet("SWEEP_VERBOSE");
  const QByteArray only = qgetenv("SWEEP_ONLY");
  const QString saveTo = QString::fromLocal8Bit(qgetenv("SWEEP_SAVE"));
  const bool digest = qEnvironmentVariableIsSet("SWEEP_HASH");
  // The counted range is run whole or not at all: the figures of a few of its pages, or of the
  // pages a name picks, would tell those pages apart.
  const bool touchesCounted = first <= kCountedLast && last >= kCountedFirst;
  if (touchesCounted && (first > kCountedFirst || last < kCountedLast || !only.isEmpty())) {
    std::fprintf(stderr,
                 "seeds %u to %u are counted only: run them all, without SWEEP_ONLY, or none\n",
                 kCountedFirst, kCountedLast);
    return 2;
  }
  if (verbose && touchesCounted)
    std::printf("(seeds %u to %u are counted only: no page of theirs is printed)\n", kCountedFirst,
                kCountedLast);

  std::printf(
      "joinable: every frame shares %d rows or more with the views before it; whole: the "
      "image is the page's rows the views showed, pixel for pixel; (join): of those "
      "joinable; measured: joinable, and every step measured by ink the views share or by "
      "whole notches (no drag or notch cut short by the page's end over blank rows); (meas): "
      "whole of those; told: not whole and said to be incomplete; sil.loss / sil.doubl: rows "
      "lost / rows twice or foreign, said complete; false inc.: whole yet said "
      "incomplete; whole,off: whole with a frame logged more than a row from its place; "
      "cols cut: columns of the page beside the bar left out\n",
      kSharedRows);
  std::vector<quint32> seeds;
  for (quint32 s = first; s <= last && s >= first; ++s) seeds.push_back(s);
  std::vector<SweepCase> cases(seeds.size());
  std::vector<Verdict> withWheel(seeds.size());
  std::vector<Verdict> without(seeds.size());
  std::vector<char> keep(seeds.size(), 1);
  std::vector<QByteArray> digests(seeds.size());
  std::atomic<size_t> next{0};
  std::atomic<size_t> finished{0};
  QElapsedTimer clock;
  clock.start();
  auto work = [&] {
    for (size_t i = next++; i < seeds.size(); i = next++) {
      cases[i] = makeSweepCase(fonts, seeds[i], glide);
      if (!only.isEmpty() && !cases[i].name().toUtf8().contains(only)) {
        keep[i] = 0;
        continue;
      }
      QImage composed;
      const bool save = !saveTo.isEmpty() && !counted(seeds[i]);
      const bool hashed = digest && !counted(seeds[i]);
      if (wheel) withWheel[i] = runSweepCase(cases[i], true, save || hashed ? &composed : nullptr);
      if (wheel && hashed) digests[i] += digestLine(seeds[i], "known", composed, withWheel[i]);
      if (save) {
        int lo = INT_MAX, hi = 0;
        for (const ScrollFrame& f : cases[i].run.frames) {
          lo = std::min(lo, f.offset);
          hi = std::max(hi, f.offset + cases[i].page.view.height());
        }
        const QString stem = QStringLiteral("%1/seed%2").arg(saveTo).arg(seeds[i]);
        cases[i]
            .page.image.copy(0, lo, cases[i].page.view.width(), hi - lo)
            .save(stem + QStringLiteral("-page.png"));
        composed.save(stem + QStringLiteral("-stitched.png"));
      }
      if (noWheel) {
        QImage alone;
        without[i] = runSweepCase(cases[i], false, hashed ? &alone : nullptr);
        if (hashed) digests[i] += digestLine(seeds[i], "unknown", alone, without[i]);
      }
      // Frames and pages are large; only the kinds are kept for the tally.
      cases[i].page.image = QImage();
      cases[i].run.frames.clear();
      if (const size_t done = ++finished; done % 100 == 0)
        std::fprintf(stderr, "%zu of %zu pages, %.0f s\n", done, seeds.size(),
                     clock.elapsed() / 1000.0);
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();

  std::vector<SweepCase> kept;
  std::vector<Verdict> keptWith, keptWithout;
  for (size_t i = 0; i < seeds.size(); ++i) {
    if (!keep[i]) continue;
    kept.push_back(cases[i]);
    keptWith.push_back(withWheel[i]);
    keptWithout.push_back(without[i]);
    if (!digests[i].isEmpty()) std::fputs(digests[i].constData(), stdout);
    if (verbose && !counted(seeds[i])) {
      if (wheel && (withWheel[i].outcome != Outcome::Whole || withWheel[i].calledIncomplete))
        printPage(cases[i], withWheel[i], "known");
      if (noWheel && (without[i].outcome != Outcome::Whole || without[i].calledIncomplete))
        printPage(cases[i], without[i], "unknown");
    }
  }
  const QByteArray range =
      QStringLiteral("seeds %1 to %2%3")
          .arg(first)
          .arg(last)
          .arg(counted(first) && counted(last) ? QStringLiteral(" (counted)") : QString())
          .toUtf8();
  if (wheel)
    printTable(QByteArray(range + ", the wheel's notches known beside each frame:").constData(),
               kept, keptWith);
  if (noWheel)
    printTable(QByteArray(range + ", the frames alone:").constData(), kept, keptWithout);
  std::printf("%zu pages in %.1f s on %d threads\n", kept.size(), clock.elapsed() / 1000.0,
              threads);
  return 0;
}

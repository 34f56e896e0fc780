/*
 * Runs the platform's frame source for three seconds and reports, for each display that delivered,
 * how many frames came, their size and the time they span. The frame handler fills a map keyed by
 * display id, and the report reads it once the source is stopped.
 */
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "app/probes/probesupport.h"
#include "core/displayinfo.h"
#include "platform/factories.h"
#include "platform/hostclock.h"
#include "platform/iframesource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMap>
#include <QTextStream>

#include <cmath>

namespace dravik::probes {

namespace {

struct FrameStats {
  int frames = 0;
  QSize size;
  double dpr = 1.0;
  double first = 0;
  double last = 0;
  double lagAtLast = 0;
};

}  // namespace

int stepFrameProbe(const QStringList&)
{
  QTextStream& out = probeOut();
  const auto source = platform::createFrameSource();
  QString error;
  if (!source->start(200, &error)) {
    out << "FAILED start: " << error << '\n';
    out.flush();
    return 1;
  }
  // Connected only now: the pictures taken while starting are not counted.
  QMap<int, FrameStats> stats;
  QObject::connect(source.get(), &platform::IFrameSource::frame,
                   [&](const platform::DisplayInfo& display, const QImage& image, double stamp) {
                     FrameStats& s = stats[display.id];
                     if (s.frames == 0) s.first = stamp;
                     ++s.frames;
                     s.size = image.size();
                     s.dpr = display.devicePixelRatio;
                     s.last = stamp;
                     // Overwritten on every frame, so the verdict rests on the last one; it has
                     // meaning only if stamps and hostTimeMs share a time base.
                     s.lagAtLast = platform::hostTimeMs() - stamp;
                   });
  waitMs(3000);
  source->stop();
  out << "displays=" << stats.size() << '\n';
  // A display that sent nothing has no entry here, so this fails only when no display sent a
  // frame.
  bool ok = !stats.isEmpty();
  for (auto it = stats.cbegin(); it != stats.cend(); ++it) {
    const FrameStats& s = it.value();
    out << " display " << it.key() << ": frames=" << s.frames << " size=" << s.size.width() << 'x'
        << s.size.height() << " dpr=" << s.dpr << " span=" << s.last - s.first
        << "ms lagAtLast=" << s.lagAtLast << "ms\n";
    // Either sign counts: a lag of 40 ms passes, 5001 or -5001 fails.
    if (std::abs(s.lagAtLast) > 5000.0) ok = false;
  }
  out << (ok ? "RESULT: OK" : "RESULT: FAILED（没有帧，或帧时间戳与主机时钟不同基）") << '\n';
  out.flush();
  return ok ? 0 : 1;
}

}  // namespace dravik::probes

#pragma once

// Input tracks of a 1920x1080 recording for the video benches: the pointer circling the screen
// every 16 ms with `clicks` clicks spread over it, and a Ctrl+letter chord every 700 ms.

#include "record/base/inputtracks.h"

#include <algorithm>
#include <cmath>

namespace dravik::bench {

inline record::InputTracks syntheticTracks(double durationMs, int clicks)
{
  record::InputTracks t;
  t.hasInput = true;
  t.rw = 1920;
  t.rh = 1080;
  const int moves = int(durationMs / 16);
  for (int i = 0; i < moves; ++i) {
    record::InputTrackEvent e;
    e.time = i * 16.0;
    e.code = QStringLiteral("m");
    e.x = 960 + 700 * std::sin(i * 0.003);
    e.y = 540 + 400 * std::cos(i * 0.0021);
    t.mouse.append(e);
    if (clicks > 0 && i % std::max(1, moves / clicks) == 0) {
      e.code = QStringLiteral("cd");
      t.mouse.append(e);
      e.code = QStringLiteral("cu");
      e.time += 8;
      t.mouse.append(e);
    }
  }
  for (double k = 0; k < durationMs; k += 700) {
    record::InputTrackEvent e;
    e.time = k;
    e.code = QStringLiteral("kd");
    e.key = 17;
    e.name = QStringLiteral("Ctrl");
    t.keys.append(e);
    e.key = 65 + int(k / 700) % 26;
    e.name.clear();
    e.time = k + 50;
    t.keys.append(e);
    e.code = QStringLiteral("ku");
    e.time = k + 300;
    t.keys.append(e);
    e.key = 17;
    e.time = k + 350;
    t.keys.append(e);
  }
  return t;
}

}  // namespace dravik::bench

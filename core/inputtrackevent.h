#pragma once

#include <QString>

namespace dravik::record {

// One event of a recording's input tracks, in video time and recorded-region device pixels.
struct InputTrackEvent {
  // Milliseconds from the first frame with every earlier pause left out.
  double t = 0.0;
  // "m" move, "cd" button down, "cu" button up, "kd" key down, "ku" key up.
  QString code;
  double x = 0.0;
  double y = 0.0;
  qint32 button = 0;
  qint32 key = 0;
  QString name;
};

}  // namespace dravik::record

#pragma once

#include <QMetaType>

namespace dravik::record {

// The five recording switches of the record panel, in the panel's order.
struct RecordPrefs {
  bool microphone = false;
  bool systemAudio = true;
  bool camera = false;
  // The mouse track logs moves and clicks only while this is on.
  bool clickEffect = true;
  // The key track logs key presses only while this is on.
  bool keyEffect = true;
};

}  // namespace dravik::record

Q_DECLARE_METATYPE(dravik::record::RecordPrefs)

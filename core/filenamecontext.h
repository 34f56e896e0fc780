#pragma once

#include <QString>

namespace dravik {

// What a file-name template may insert besides the time.
struct FilenameContext {
  QString window;  // title of the captured window, or the history record's source title
  QString app;     // name of the source application
  int index = 0;   // "{{index}}"; values below 1 are written as 1
  bool useUtc = false;
};

}  // namespace dravik

#pragma once

#include "history/historyrecord.h"

#include <QString>

namespace dravik {

struct HistoryMediaCopyResult {
  bool ok = false;
  // "not_supported" (not a video or GIF record), "not_found" (its file is gone), "same_file"
  // (the destination is the record's own file) or "write_failed".
  QString error;
};

// Copies the video or GIF file of a record to a destination the user chose. The destination is
// replaced only once the whole copy is written, so a failed copy leaves an existing file as it
// was; the record's own file is refused as destination.
HistoryMediaCopyResult copyHistoryMedia(const HistoryRecord& record, const QString& destination);

}  // namespace dravik

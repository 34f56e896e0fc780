#pragma once

#include <QtGlobal>

namespace dravik {

// Retention limits of the history library; a value not above 0 means no limit of that kind.
struct HistoryPruneOptions {
  int days = 0;
  qint64 maxBytes = 0;
};

}  // namespace dravik

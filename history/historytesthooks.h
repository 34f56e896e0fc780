#pragma once

#include <functional>

namespace dravik::historytest {

// Test seam: runs between reading an index that needed repair and writing the repaired index
// back, so that a test can play another writer arriving in that gap. Pass an empty function to
// remove it.
void setBeforeRepairSave(std::function<void()> hook);

}  // namespace dravik::historytest

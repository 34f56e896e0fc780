#pragma once

#include <QString>

#include <functional>

namespace dravik::historytest {

// Test seam: runs between reading an index that needed repair and writing the repaired index
// back, so that a test can play another writer arriving in that gap. Pass an empty function to
// remove it.
void setBeforeRepairSave(std::function<void()> hook);

// Test seam: while error is not empty, every read of an existing index fails with that error, as
// an open() refused by the system would. Pass an empty string to read normally again.
void setFailIndexReads(const QString& error);

// Test seam: runs when a missing thumbnail has been made from its record's image and is about to
// be stored, so that a test can remove the record in that gap. Not synchronised: set it only
// while no thumbnail is being loaded. Pass an empty function to remove it.
void setBeforeThumbnailWrite(std::function<void()> hook);

}  // namespace dravik::historytest

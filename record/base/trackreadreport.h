#pragma once

#include "record/base/inputtracks.h"

#include <QByteArray>

namespace dravik::record {

// What reading the tracks kept and skipped: the user is told when a damaged file lost events.
struct TrackReadReport {
  int mouseRead = 0;
  int mouseBroken = 0;  // lines, the header among them, that are no event this program writes
  int keyRead = 0;
  int keyBroken = 0;
};

// readInputTracks that also counts, in the report, what it kept and what it skipped.
InputTracks readInputTracks(const QByteArray& mouseBytes, const QByteArray& keyBytes,
                            TrackReadReport* report);

}  // namespace dravik::record

#pragma once

#include <QList>

// The kept stretches of an edited recording and the mapping between the recording's own
// timeline (source time) and the timeline that plays the kept stretches back to back (edited
// time). All times are milliseconds. The functions keep no state; a tidy list is ascending by
// start, without overlaps (touching is fine).
namespace dravik::segments {

struct Segment {
  double start = 0.0;
  double end = 0.0;
  bool operator==(const Segment& o) const { return start == o.start && end == o.end; }
};
using List = QList<Segment>;

// Result codes of splitAt.
enum SplitResult : int {
  Split = 0,
  EmptyList = 1,
  NotInSegment = 2,
  SegmentTooShort = 3,
  TooCloseToEdge = 4,
};

constexpr double kMinSegmentMs = 50.0;
constexpr double kMinSplittableMs = 200.0;
constexpr double kMinCutDistanceMs = 100.0;

void reset(List& list, double durationMs);
List normalize(List list);
double keptDuration(const List& list);
double sourceToEdited(const List& list, double t);
double editedToSource(const List& list, double te);
bool isInGap(const List& list, double t);
double nextKeptStart(const List& list, double t);
int indexAt(const List& list, double t);
int splitAt(List& list, double t);
bool removeAt(List& list, int index);
void setBounds(List& list, int index, double start, double end, double durationMs);

}  // namespace dravik::segments

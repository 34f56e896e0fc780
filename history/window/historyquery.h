#pragma once

#include "history/historyrecord.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace dravik::ui {

// What the history window shows: the sidebar's scope fills some fields, the search text adds
// its tokens. An empty query matches every record.
struct HistoryQuery {
  QStringList terms;    // each must be found in one of the record's texts
  QStringList tags;     // whole tags the record must carry, ignoring case
  QStringList apps;     // fragments the source application must contain
  QStringList actions;  // allowed actions; empty = any
  QStringList kinds;    // allowed kinds ("image", "video", "gif", "steps"); empty = any
  bool favoritesOnly = false;
  bool uploadedOnly = false;
  bool localOnly = false;
  QDateTime since;  // when valid: activity time not earlier
  QDateTime until;  // when valid: activity time earlier (exclusive)
};

// Adds the filters of the search text to base. Tokens are split on spaces only: "#tag",
// "app:name", "is:fav|uploaded|local|image|video|gif|steps|guide", anything else a term.
HistoryQuery parseHistoryQuery(const QString& text, HistoryQuery base = {});
bool matchesHistoryQuery(const HistoryQuery& query, const HistoryRecord& record);
// Whether a file of the record still lies in the cloud: a revoked link keeps its file there.
bool historyRecordInCloud(const HistoryRecord& record);

}  // namespace dravik::ui

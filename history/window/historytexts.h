#pragma once

#include "history/historyrecord.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace dravik::ui {

// Captions and short texts of the history cards and viewer.
QString historyActionText(const QString& action);
QString historyKindText(const HistoryRecord& record);
// Rounded to whole seconds: "0:42", "1:02:03"; negative durations read "0:00".
QString historyDurationText(qint64 ms);
// "%1 步" for guides, else the duration (media) and the output size joined by " · ".
QString historyDetailText(const HistoryRecord& record);
// "HH:mm" today, "MM-dd" this year, else "yyyy-MM-dd".
QString historyTimeText(const QDateTime& time, bool* isToday = nullptr);

struct HistoryDateGroup {
  int key = 0;
  QString label;
};
// The date group of a time: today (and the future), the three days before, the week, older.
HistoryDateGroup historyDateGroup(const QDateTime& time, const QDate& today);

}  // namespace dravik::ui

// Library-wide operations: retention pruning, tag renaming and counting, library size.

#include "history/capturehistory.h"

#include "history/historypaths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace dravik {

namespace {

qint64 fileBytes(const QString& path)
{
  if (path.isEmpty()) return 0;
  const QFileInfo info(path);
  return info.exists() ? info.size() : 0;
}

}  // namespace

// Counts the thumbnail, source and render, a missing file as zero. Application icons and edit
// projects are left out, both from the total and from the limit that prune applies.
qint64 CaptureHistory::recordBytes(const HistoryRecord& record) const
{
  qint64 bytes = fileBytes(thumbPath(record));
  if (!record.imageFile.isEmpty()) bytes += fileBytes(imagePath(record));
  if (!record.renderedFile.isEmpty()) bytes += fileBytes(renderedPath(record));
  return bytes;
}

// Chooses in two passes over one loaded list, first by age and then by size, and removes
// everything chosen in a single call at the end. A limit of zero or less switches its pass off.
int CaptureHistory::prune(const HistoryPruneOptions& options, QList<qint64>* removedIds)
{
  if (options.days <= 0 && options.maxBytes <= 0) return 0;
  const QList<HistoryRecord> list = load();
  QList<qint64> chosen;
  QSet<qint64> chosenSet;

  if (options.days > 0) {
    // Whole calendar days back from now in local time; a record created exactly at the cutoff
    // stays.
    const qint64 cutoff = QDateTime::currentDateTime().addDays(-options.days).toMSecsSinceEpoch();
    for (const HistoryRecord& r : list) {
      if (!r.isPrunable()) continue;
      qint64 created = r.createdAt.isValid() ? r.createdAt.toMSecsSinceEpoch() : 0;
      if (created <= 0) {
        // An index without creation times reads them as 1970; judge such a record by its
        // file instead, and keep it when there is none.
        const QString path = imagePath(r);
        const QDateTime fileTime = path.isEmpty() ? QDateTime() : QFileInfo(path).lastModified();
        if (!fileTime.isValid()) continue;
        created = fileTime.toMSecsSinceEpoch();
      }
      // The list keeps the order of choosing for the report, the set makes the lookups of both
      // passes quick.
      if (created < cutoff && !chosenSet.contains(r.id)) {
        chosen.append(r.id);
        chosenSet.insert(r.id);
      }
    }
  }

  if (options.maxBytes > 0) {
    // Records already chosen by age are left out, as their space is about to be freed. Those that
    // may not be pruned do count, so the total can stay above the limit even after every prunable
    // record is chosen.
    qint64 total = 0;
    QHash<qint64, qint64> sizes;
    for (const HistoryRecord& r : list) {
      if (chosenSet.contains(r.id)) continue;
      const qint64 bytes = recordBytes(r);
      sizes.insert(r.id, bytes);
      total += bytes;
    }
    QList<HistoryRecord> oldestFirst = list;
    // Age here means id order, not the creation time the first pass uses.
    std::stable_sort(oldestFirst.begin(), oldestFirst.end(),
                     [](const HistoryRecord& a, const HistoryRecord& b) { return a.id < b.id; });
    for (const HistoryRecord& r : oldestFirst) {
      // Stops as soon as the rest fits. With sizes 40, 30 and 50 for ids 1 to 3 and a limit of 60,
      // the total goes 120, 80, 50: ids 1 and 2 go, 3 stays.
      if (total <= options.maxBytes) break;
      if (!r.isPrunable() || chosenSet.contains(r.id)) continue;
      chosen.append(r.id);
      chosenSet.insert(r.id);
      total -= sizes.value(r.id);
    }
  }

  if (chosen.isEmpty()) return 0;
  QList<qint64> removed;
  const int count = removeMany(chosen, &removed);
  // When nothing was removed the caller's list is left untouched, so it should be passed in empty.
  if (count > 0 && removedIds) {
    // Report in the order of choosing (age first, then oldest to newest), but only what went.
    const QSet<qint64> gone(removed.cbegin(), removed.cend());
    QList<qint64> ordered;
    for (qint64 id : chosen) {
      if (gone.contains(id)) ordered.append(id);
    }
    *removedIds = ordered;
  }
  return count;
}

// Matches the old tag without regard to letter case and returns what updateMany reports. A new
// name that is blank after trimming deletes the tag instead.
int CaptureHistory::renameTag(const QString& oldTag, const QString& newTag)
{
  const QString newName = newTag.trimmed();
  const QList<HistoryRecord> list = load();
  QList<qint64> ids;
  for (const HistoryRecord& r : list) {
    if (r.tags.contains(oldTag, Qt::CaseInsensitive)) ids.append(r.id);
  }
  if (ids.isEmpty()) return 0;
  // The new name takes the place of the first match and further matches are dropped: renaming
  // "work" to "Job" turns [Work, x, work] into [Job, x].
  return updateMany(ids, [&](HistoryRecord& r) {
    QStringList renamed;
    bool replaced = false;
    for (const QString& tag : std::as_const(r.tags)) {
      if (tag.compare(oldTag, Qt::CaseInsensitive) != 0) {
        renamed.append(tag);
      } else if (!replaced && !newName.isEmpty()) {
        renamed.append(newName);
        replaced = true;
      }
    }
    // The record may already have held the new name. The earlier entry wins along with its
    // spelling, so [job, work] renamed to "Job" ends as [job].
    QStringList unique;
    for (const QString& tag : std::as_const(renamed)) {
      if (!unique.contains(tag, Qt::CaseInsensitive)) unique.append(tag);
    }
    r.tags = unique;
  });
}

QList<QPair<QString, int>> CaptureHistory::tagCounts() const
{
  struct Group {
    int records = 0;
    QStringList spellings;  // in order of first appearance
    QList<int> spellingCounts;
  };
  QHash<QString, Group> groups;
  QStringList order;
  for (const HistoryRecord& r : load()) {
    QSet<QString> seen;
    for (const QString& tag : r.tags) {
      const QString key = tag.toCaseFolded();
      Group& g = groups[key];
      // Only a group just created by the lookup above has no spelling yet, so each key enters the
      // order once.
      if (g.records == 0 && g.spellings.isEmpty()) order.append(key);
      const qsizetype at = g.spellings.indexOf(tag);
      if (at < 0) {
        g.spellings.append(tag);
        g.spellingCounts.append(1);
      } else {
        ++g.spellingCounts[at];
      }
      // A record tagged both "Work" and "work" counts once here, though each spelling got its own
      // count above.
      if (!seen.contains(key)) {
        seen.insert(key);
        ++g.records;
      }
    }
  }
  QList<QPair<QString, int>> out;
  out.reserve(order.size());
  for (const QString& key : std::as_const(order)) {
    const Group& g = groups.value(key);
    // Each group has at least one spelling, so there is always a maximum; on a tie the spelling
    // seen first wins. With "Work" twice and "work" three times, "work" is shown.
    const auto best = std::max_element(g.spellingCounts.cbegin(), g.spellingCounts.cend());
    out.append({g.spellings.at(best - g.spellingCounts.cbegin()), g.records});
  }
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    if (a.second != b.second) return a.second > b.second;
    return QString::localeAwareCompare(a.first, b.first) < 0;
  });
  return out;
}

qint64 CaptureHistory::totalBytes() const
{
  qint64 total = 0;
  for (const HistoryRecord& r : load()) total += recordBytes(r);
  return total;
}

}  // namespace dravik

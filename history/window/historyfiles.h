#pragma once

// File-side helpers of the history window: tag text, the drag-out folder, revealing a file in
// the file manager and opening a record's source address.

#include "history/historyrecord.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace dravik {
class CaptureHistory;
}

namespace dravik::ui {

// A tag as typed: trimmed, one leading "#" dropped, spaces turned into "-". Empty when nothing
// is left, or (with the limit) when longer than 32 characters.
QString normalizeTag(const QString& text, bool limitLength = true);

// A private folder of the cache location ("history-drag", "history-share"), made when missing
// with owner-only access.
QString privateCacheFolder(const QString& name);
// Removes the plain files of folder last modified more than maxAgeSecs before now.
void removeOldFiles(const QString& folder, qint64 maxAgeSecs, const QDateTime& now);

// The files that stand for records outside the window: a video's or GIF's own file, an image
// record's render written as "Dravik <createdAt>.png" (records of equal time get their id
// appended), nothing for guides. Files older than an hour are removed from folder first.
QStringList writeDragFiles(const CaptureHistory& history, const QList<HistoryRecord>& records,
                           const QString& folder);

// Shows a file selected in the desktop's file manager: the FileManager1 D-Bus service when one
// answers, else the default handler of the file's folder (started with an argument list).
// Returns None for a path that does not exist. When the folder handler turns out to be missing
// or fails, noHandler runs later on context's thread (not at all once context is gone).
enum class RevealMethod { None, FileManager1, OpenFolder };
RevealMethod revealInFolder(const QString& path, QObject* context = nullptr,
                            std::function<void()> noHandler = {});

// Only web addresses are handed to the desktop; any other scheme is shown, never opened.
bool isOpenableSourceUrl(const QUrl& url);
bool openSourceUrl(const QString& text);
// Test seam: replaces the desktop opener (null restores it).
void setUrlOpenerForTests(std::function<bool(const QUrl&)> opener);

}  // namespace dravik::ui

/*
 * Turns search text into a structured query and tests records against it. parseHistoryQuery sorts
 * each space-separated token into tags, apps, kinds, flags or free terms, adding to whatever the
 * base query holds. matchesHistoryQuery then requires every condition that is set, leaving the
 * text search for last. Neither keeps state between calls.
 */
#include "history/window/historyquery.h"

#include <QFileInfo>

namespace dravik::ui {

namespace {

QString kindWord(const HistoryRecord& record)
{
  // Gives image records the same word that the parser stores for "is:image"; other records are
  // compared by their own kind.
  return record.isImage() ? QStringLiteral("image") : record.kind;
}

QString searchableName(const HistoryRecord& record)
{
  // Only file names are searched, so a term found in a folder's name does not match. The space
  // below keeps the two names from joining into a false match.
  QString name = record.savedPath.isEmpty() ? QString() : QFileInfo(record.savedPath).fileName();
  if (record.isMedia() && !record.mediaPath.isEmpty())
    name += QLatin1Char(' ') + QFileInfo(record.mediaPath).fileName();
  return name;
}

bool termFound(const QString& term, const HistoryRecord& record, const QString& name)
{
  // One matching field is enough for a term, and letter case is ignored.
  const auto has = [&term](const QString& field) {
    return field.contains(term, Qt::CaseInsensitive);
  };
  if (has(record.note) || has(record.sourceApp) || has(record.sourceTitle) ||
      has(record.sourceUrl) || has(record.ocrText) || has(name))
    return true;
  for (const QString& tag : record.tags)
    if (has(tag)) return true;
  return false;
}

}  // namespace

HistoryQuery parseHistoryQuery(const QString& text, HistoryQuery base)
{
  // "is:steps" and "is:guide" share an effect. As an example, "#ui app:mail is:gif logo" adds the
  // tag "ui", the app "mail", the kind "gif" and the term "logo".
  static const QList<QPair<QString, int>> words{
      {QStringLiteral("is:fav"), 0},   {QStringLiteral("is:uploaded"), 1},
      {QStringLiteral("is:local"), 2}, {QStringLiteral("is:image"), 3},
      {QStringLiteral("is:video"), 4}, {QStringLiteral("is:gif"), 5},
      {QStringLiteral("is:steps"), 6}, {QStringLiteral("is:guide"), 6}};
  const QStringList tokens = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (const QString& token : tokens) {
    // The size checks let a lone "#" or "app:" fall through to become an ordinary search term, as
    // does an unknown word such as "is:other".
    if (token.startsWith(QLatin1Char('#')) && token.size() > 1) {
      base.tags << token.mid(1);
      continue;
    }
    if (token.startsWith(QLatin1String("app:"), Qt::CaseInsensitive) && token.size() > 4) {
      base.apps << token.mid(4);
      continue;
    }
    int effect = -1;
    for (const auto& word : words)
      if (token.compare(word.first, Qt::CaseInsensitive) == 0) effect = word.second;
    switch (effect) {
      case 0: base.favoritesOnly = true; break;
      case 1: base.uploadedOnly = true; break;
      case 2: base.localOnly = true; break;
      case 3: base.kinds << QStringLiteral("image"); break;
      case 4: base.kinds << QStringLiteral("video"); break;
      case 5: base.kinds << QStringLiteral("gif"); break;
      case 6: base.kinds << QStringLiteral("steps"); break;
      default: base.terms << token; break;
    }
  }
  return base;
}

bool historyRecordInCloud(const HistoryRecord& record)
{
  if (!record.cloudObjectId.isEmpty()) return true;
  for (const HistoryUpload& u : record.uploads) {
    // One upload that is neither deleted nor removed is enough; a record whose uploads are all
    // gone counts as local unless it has an object id.
    if (u.state != QLatin1String("deleted") && u.block != QLatin1String("removed")) return true;
  }
  return false;
}

bool matchesHistoryQuery(const HistoryQuery& query, const HistoryRecord& record)
{
  // An empty list or unset flag restricts nothing. Kinds and actions accept any one of their
  // entries, while the tags, apps and terms must all match. With both uploadedOnly and localOnly
  // set, no record passes.
  if (query.favoritesOnly && !record.favorite) return false;
  if (query.uploadedOnly && !historyRecordInCloud(record)) return false;
  if (query.localOnly && historyRecordInCloud(record)) return false;
  if (!query.actions.isEmpty() && !query.actions.contains(record.action)) return false;
  if (!query.kinds.isEmpty() && !query.kinds.contains(kindWord(record))) return false;
  if (query.since.isValid() || query.until.isValid()) {
    const QDateTime shown = record.activityTime();
    // The start is included and the end is not, so a range from midnight to midnight covers one
    // day without the first moment of the next.
    if (query.since.isValid() && shown < query.since) return false;
    if (query.until.isValid() && !(shown < query.until)) return false;
  }
  // Tags must be equal apart from case, so "ui" does not find "ui-kit"; apps match on any part of
  // the name.
  for (const QString& tag : query.tags)
    if (!record.tags.contains(tag, Qt::CaseInsensitive)) return false;
  for (const QString& app : query.apps)
    if (!record.sourceApp.contains(app, Qt::CaseInsensitive)) return false;
  if (!query.terms.isEmpty()) {
    // Built once per record and shared by all terms, and only after the other tests have passed.
    const QString name = searchableName(record);
    for (const QString& term : query.terms)
      if (!termFound(term, record, name)) return false;
  }
  return true;
}

}  // namespace dravik::ui

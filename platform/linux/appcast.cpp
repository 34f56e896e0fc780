/*
 * Turns the XML of an update feed into a list of releases and picks the newest one above a given
 * build number. The parser streams through the document, gathers one item at a time and keeps it
 * only if it has an enclosure for this platform and a version. The choice is a separate step over
 * the finished list, so it needs no XML and keeps no state between calls.
 */
#include "platform/linux/appcast.h"

#include <QVersionNumber>
#include <QXmlStreamReader>

namespace dravik::platform {

namespace {

const QString kSparkle = QStringLiteral("http://www.andymatuschak.org/xml-namespaces/sparkle");

// Build numbers are usually integers; dotted ones compare part by part.
int compareVersions(const QString& a, const QString& b)
{
  return QVersionNumber::compare(QVersionNumber::fromString(a), QVersionNumber::fromString(b));
}

}  // namespace

QList<AppcastItem> parseAppcast(const QByteArray& xml, QString* error)
{
  QList<AppcastItem> items;
  QXmlStreamReader reader(xml);
  AppcastItem item;
  bool inItem = false;
  QString elementVersion;
  QString elementShort;
  bool usable = false;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      if (reader.name() == QLatin1String("item")) {
        inItem = true;
        item = AppcastItem();
        elementVersion.clear();
        elementShort.clear();
        usable = false;
      } else if (inItem && reader.name() == QLatin1String("enclosure")) {
        const QXmlStreamAttributes a = reader.attributes();
        const QString os = a.value(kSparkle, QLatin1String("os")).toString();
        // An enclosure for another system is passed over without touching the item. Should several
        // fit, the last one read wins.
        if (os.isEmpty() || os.compare(QLatin1String("linux"), Qt::CaseInsensitive) == 0) {
          usable = true;
          item.url = QUrl(a.value(QLatin1String("url")).toString());
          bool ok = false;
          const qint64 length = a.value(QLatin1String("length")).toLongLong(&ok);
          item.length = ok ? length : -1;
          item.version = a.value(kSparkle, QLatin1String("version")).toString();
          item.displayVersion = a.value(kSparkle, QLatin1String("shortVersionString")).toString();
          item.signature =
              QByteArray::fromBase64(a.value(kSparkle, QLatin1String("edSignature")).toLatin1());
        }
      } else if (inItem && reader.namespaceUri() == kSparkle &&
                 reader.name() == QLatin1String("version")) {
        // readElementText moves the reader to the child's end tag, so the loop goes on behind it.
        elementVersion = reader.readElementText().trimmed();
      } else if (inItem && reader.namespaceUri() == kSparkle &&
                 reader.name() == QLatin1String("shortVersionString")) {
        elementShort = reader.readElementText().trimmed();
      }
    } else if (reader.isEndElement() && reader.name() == QLatin1String("item") && inItem) {
      inItem = false;
      // Child elements only fill what the enclosure's attributes left empty. This waits for the
      // item's end because the elements may stand before or after the enclosure.
      if (item.version.isEmpty()) item.version = elementVersion;
      if (item.displayVersion.isEmpty())
        item.displayVersion = elementShort.isEmpty() ? item.version : elementShort;
      if (usable && !item.version.isEmpty()) items.append(item);
    }
  }
  // Malformed XML discards the items already read too, so a truncated feed yields an empty list.
  if (reader.hasError()) {
    if (error) *error = reader.errorString();
    return {};
  }
  return items;
}

AppcastItem newestUpdate(const QList<AppcastItem>& items, int currentBuild)
{
  AppcastItem best;
  const QString current = QString::number(currentBuild);
  for (const AppcastItem& item : items) {
    if (!item.url.isValid() || item.url.isEmpty()) continue;
    // Versions compare as numbers: with build 100 running, "99" and "100" are skipped, while "101"
    // and "100.1" qualify. Of equal versions the first in the list stays.
    if (compareVersions(item.version, current) <= 0) continue;
    if (best.version.isEmpty() || compareVersions(item.version, best.version) > 0) best = item;
  }
  return best;
}

}  // namespace dravik::platform

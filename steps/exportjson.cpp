/*
 * Writes a guide as a JSON file with its pictures as PNG files in a folder beside it. Items keep
 * their order and become objects whose keys depend on whether they are a step or a callout. Each
 * picture is saved while its item is built and the JSON comes last, so a new JSON file appears
 * only after the pictures it names are on disk.
 */
#include "steps/exportfiles.h"
#include "steps/richtext.h"
#include "steps/stepdocexporter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace dravik::steps {

bool StepDocExporter::exportJson(const QString& path, const QString& title, const Items& items,
                                 QString* error, const ExportOptions& options)
{
  exportfiles::ImagesFolder images(path);
  QJsonObject root;
  root.insert(QStringLiteral("format"), QStringLiteral("dravik-guide"));
  root.insert(QStringLiteral("version"), 1);
  root.insert(QStringLiteral("title"), title);
  if (options.cover) {
    root.insert(QStringLiteral("subtitle"), options.subtitle);
    root.insert(QStringLiteral("author"), options.author);
  }
  // Unlike subtitle and author, the date does not depend on the cover.
  if (!options.date.isEmpty()) root.insert(QStringLiteral("date"), options.date);
  root.insert(QStringLiteral("stepCount"), stepCount(items));
  QJsonArray list;
  for (const ExportItem& item : items) {
    QJsonObject o;
    if (item.callout != 0) {
      o.insert(QStringLiteral("type"), QStringLiteral("callout"));
      o.insert(QStringLiteral("callout"), calloutClass(item.callout));
    } else {
      o.insert(QStringLiteral("type"), QStringLiteral("step"));
      o.insert(QStringLiteral("number"), item.number);
      o.insert(QStringLiteral("sub"), item.sub);
      o.insert(QStringLiteral("label"), numberLabel(item));
    }
    o.insert(QStringLiteral("title"), item.title);
    o.insert(QStringLiteral("description"), plainDescription(item));
    if (!item.descriptionHtml.trimmed().isEmpty())
      o.insert(QStringLiteral("descriptionHtml"), richtext::toCompactHtml(item.descriptionHtml));
    // The picture is fetched once and tested itself, because a loader may still return a null
    // image; callouts get none.
    const QImage image = item.callout == 0 ? item.picture() : QImage();
    if (!image.isNull()) {
      const QString file = imageFileName(item);
      if (!images.save(image, file, error)) return false;
      // The path is relative to the JSON file, so the two can be moved together.
      o.insert(QStringLiteral("image"), images.name() + QLatin1Char('/') + file);
      o.insert(QStringLiteral("imageWidth"), image.width());
      o.insert(QStringLiteral("imageHeight"), image.height());
    }
    list.append(o);
  }
  root.insert(QStringLiteral("items"), list);
  // Qt keeps an object's keys sorted and indents by four spaces.
  return exportfiles::writeAtomically(path, QJsonDocument(root).toJson(QJsonDocument::Indented),
                                      error);
}

}  // namespace dravik::steps

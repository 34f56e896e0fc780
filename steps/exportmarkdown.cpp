#include "steps/exportfiles.h"
#include "steps/richtext.h"
#include "steps/stepdocexporter.h"

#include <QUrl>

namespace dravik::steps {

namespace {

// A title must stay text: Markdown marks are escaped, HTML is written as entities, and a line
// break, which would end the heading and start a block of its own, becomes a blank.
QString markdownLine(const QString& text)
{
  QString out = richtext::escapeMarkdown(text);
  out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
  out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
  out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
  out.replace(QLatin1Char('\r'), QLatin1Char(' '));
  out.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return out;
}

QString markdownBody(const ExportItem& item)
{
  if (item.descriptionHtml.trimmed().isEmpty()) return StepDocExporter::plainDescription(item);
  return richtext::toMarkdown(item.descriptionHtml);
}

QString linkPart(const QString& text)
{
  return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

}  // namespace

bool StepDocExporter::exportMarkdown(const QString& path, const QString& title, const Items& items,
                                     QString* error, const ExportOptions& options)
{
  exportfiles::ImagesFolder images(path);
  QString md = QStringLiteral("# %1\n\n").arg(markdownLine(title));
  if (options.cover) {
    const QString subtitle = options.subtitle.trimmed();
    if (!subtitle.isEmpty()) md += QStringLiteral("**%1**\n\n").arg(markdownLine(subtitle));
    const QString by = coverByLine(options);
    if (!by.isEmpty()) md += QStringLiteral("%1\n\n").arg(markdownLine(by));
  }
  md += QStringLiteral("%1\n\n").arg(stepCountText(items));
  for (const ExportItem& item : items) {
    if (item.callout != 0) {
      md += QStringLiteral("> **%1**").arg(markdownLine(calloutTitle(item)));
      const QString body = markdownBody(item);
      if (!body.isEmpty()) md += QStringLiteral("  \n> %1").arg(quoteMarkdown(body));
      md += QStringLiteral("\n\n");
      continue;
    }
    md += QStringLiteral("%1 %2. %3\n\n")
              .arg(item.sub < 1 ? QStringLiteral("##") : QStringLiteral("###"), numberLabel(item),
                   markdownLine(item.title));
    if (hasDescription(item)) md += markdownBody(item) + QStringLiteral("\n\n");
    if (const QImage image = item.picture(); !image.isNull()) {
      const QString file = imageFileName(item);
      if (!images.save(image, file, error)) return false;
      md += QStringLiteral("![%1](%2/%3)\n\n")
                .arg(markdownLine(item.title), linkPart(images.name()), linkPart(file));
    }
  }
  return exportfiles::writeAtomically(path, md.toUtf8(), error);
}

}  // namespace dravik::steps

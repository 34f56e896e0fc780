#include "steps/exportfiles.h"
#include "steps/richtext.h"
#include "steps/stepdocexporter.h"

#include <QRegularExpression>
#include <QUrl>

namespace dravik::steps {

namespace {

// A title must stay text: Markdown marks are escaped, and a line break, which would end the
// heading and start a block of its own, becomes a blank. The file is read as plain text as often
// as it is rendered, so only what would start an HTML tag, an autolink or a character reference is
// escaped, by a backslash, and "&" and ">" stay as typed (but for a ">" that would open a quote).
QString markdownLine(const QString& text)
{
  static const QRegularExpression reference(QStringLiteral("&(?=#?[0-9A-Za-z]+;)"));
  QString out = richtext::escapeMarkdown(text);
  out.replace(QLatin1Char('<'), QStringLiteral("\\<"));
  out.replace(reference, QStringLiteral("\\&"));
  if (out.startsWith(QLatin1Char('>'))) out.prepend(QLatin1Char('\\'));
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

/*
 * Supplies the pieces an export of a guide is put together from: labels and file names, the note
 * body, encoded pictures, and text escaped for HTML, XML or Markdown. An item's callout value
 * decides whether it counts as a step or gets a callout label and colours. Note bodies come from
 * the richtext converters, and pictures are scaled before they are encoded.
 */
#include "steps/stepdocexporter.h"

#include "steps/richtext.h"

#include <QBuffer>

namespace dravik::steps {

// Always returns false, so a failing export can set its message and leave in one return statement.
bool StepDocExporter::failWith(QString* error, const QString& message)
{
  if (error) *error = message;
  return false;
}

// Step 3 without a sub-number gives "3" and with sub 2 gives "3.2". Callouts and items without a
// positive number get no label.
QString StepDocExporter::numberLabel(const ExportItem& item)
{
  if (item.callout != 0 || item.number <= 0) return {};
  if (item.sub < 1) return QString::number(item.number);
  return QStringLiteral("%1.%2").arg(item.number).arg(item.sub);
}

// Sub-steps count as steps of their own; only callouts are left out.
int StepDocExporter::stepCount(const Items& items)
{
  int n = 0;
  for (const ExportItem& item : items) {
    if (item.callout == 0) ++n;
  }
  return n;
}

QString StepDocExporter::stepCountText(const Items& items)
{
  return tr("共 %n 步", nullptr, int(stepCount(items)));
}

// Values other than 1 and 2 fall back to the note. calloutClass and calloutColors divide the kinds
// the same way, so a new kind has to be added to all three.
QString StepDocExporter::calloutLabel(int kind)
{
  if (kind == 1) return tr("提示");
  if (kind == 2) return tr("警告");
  return tr("备注");
}

QString StepDocExporter::calloutClass(int kind)
{
  if (kind == 1) return QStringLiteral("tip");
  if (kind == 2) return QStringLiteral("warning");
  return QStringLiteral("note");
}

QString StepDocExporter::calloutTitle(const ExportItem& item)
{
  const QString title = item.title.trimmed();
  return title.isEmpty() ? calloutLabel(item.callout) : title;
}

void StepDocExporter::calloutColors(int kind, QColor& background, QColor& accent)
{
  if (kind == 1) {
    background = QColor(232, 247, 236);
    accent = QColor(46, 160, 79);
  } else if (kind == 2) {
    background = QColor(255, 243, 224);
    accent = QColor(230, 126, 0);
  } else {
    background = QColor(232, 241, 255);
    accent = QColor(0, 125, 255);
  }
}

QString StepDocExporter::plainDescription(const ExportItem& item)
{
  return item.description.trimmed();
}

bool StepDocExporter::hasDescription(const ExportItem& item)
{
  return !item.description.trimmed().isEmpty() || !item.descriptionHtml.trimmed().isEmpty();
}

// The formatted text wins; the plain description is used only when nothing remains of the HTML
// after reduction.
QString StepDocExporter::bodyHtml(const ExportItem& item)
{
  const QString compact = richtext::toCompactHtml(item.descriptionHtml);
  return compact.isEmpty() ? richtext::plainToHtml(item.description) : compact;
}

// Number 4 gives step-04.png, and with sub 2 step-04-2.png. Padding keeps names in step order up
// to 99.
QString StepDocExporter::imageFileName(const ExportItem& item)
{
  QString name = QStringLiteral("step-%1").arg(item.number, 2, 10, QLatin1Char('0'));
  if (item.sub > 0) name += QStringLiteral("-%1").arg(item.sub);
  return name + QStringLiteral(".png");
}

namespace {

QImage scaledToWidth(const QImage& image, int maxWidth)
{
  // Pictures are only ever made smaller, and a maxWidth of 0 or less means no limit.
  if (maxWidth > 0 && image.width() > maxWidth)
    return image.scaledToWidth(maxWidth, Qt::SmoothTransformation);
  return image;
}

QByteArray encode(const QImage& image, const char* format, int quality = -1)
{
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format, quality)) return {};
  return bytes;
}

}  // namespace

QByteArray StepDocExporter::pngBytes(const QImage& image, int maxWidth)
{
  if (image.isNull()) return {};
  return encode(scaledToWidth(image, maxWidth), "PNG");
}

// Prefers lossless PNG and tries JPEG only above 1,536,000 bytes, keeping it if it is smaller. The
// limit applies before Base64, which turns that size into 2,048,000 characters. mimeType has to be
// used with the returned data, as it tells which format was chosen.
QString StepDocExporter::imageBase64(const QImage& image, int maxWidth, QString& mimeType)
{
  const QImage scaled = scaledToWidth(image, maxWidth);
  QByteArray bytes = encode(scaled, "PNG");
  mimeType = QStringLiteral("image/png");
  if (bytes.size() > 1536000) {
    // JPEG cannot store transparency, so the picture is first converted to a format without alpha.
    const QByteArray jpeg = encode(scaled.convertToFormat(QImage::Format_RGB32), "JPEG", 90);
    if (!jpeg.isEmpty() && jpeg.size() < bytes.size()) {
      bytes = jpeg;
      mimeType = QStringLiteral("image/jpeg");
    }
  }
  return QString::fromLatin1(bytes.toBase64());
}

QString StepDocExporter::htmlText(const QString& text)
{
  // Escape first: the other way round, the break tags would be escaped as well.
  QString out = text.toHtmlEscaped();
  out.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  return out;
}

QString StepDocExporter::htmlLine(const QString& text)
{
  QString out = text.toHtmlEscaped();
  out.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return out;
}

// Apostrophes pass unchanged, so attribute values built from this must stand in double quotes.
QString StepDocExporter::xmlEscape(const QString& text)
{
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    const ushort u = c.unicode();
    // Below 0x20, XML 1.0 allows only tab, line feed and carriage return; a single other one makes
    // the document unreadable to parsers.
    if (u < 0x20 && u != '\t' && u != '\n' && u != '\r') continue;
    // Characters XML 1.0 forbids even as references.
    if (u == 0xFFFE || u == 0xFFFF) continue;
    switch (u) {
      case '"':
        out += QStringLiteral("&quot;");
        break;
      case '&':
        out += QStringLiteral("&amp;");
        break;
      case '<':
        out += QStringLiteral("&lt;");
        break;
      case '>':
        out += QStringLiteral("&gt;");
        break;
      default:
        out += c;
    }
  }
  return out;
}

QString StepDocExporter::htmlLang(const ExportOptions& options)
{
  // The fallback passes through tr, so a translation can supply its own language code.
  return options.lang.isEmpty() ? tr("zh-CN") : options.lang;
}

QString StepDocExporter::accentName(const ExportOptions& options)
{
  // Without a valid accent the result is "#007DFF", the same blue as the note callout.
  const QColor c = options.accent.isValid() ? options.accent : QColor(0, 125, 255);
  return c.name(QColor::HexRgb).toUpper();
}

// The first line gets no marker, so the caller must write "> " before the result; each later line
// receives its own here.
QString StepDocExporter::quoteMarkdown(const QString& body)
{
  QString out = body.trimmed();
  out.replace(QLatin1Char('\n'), QStringLiteral("\n> "));
  return out;
}

QString StepDocExporter::coverByLine(const ExportOptions& options)
{
  QStringList parts;
  // Blank parts are left out, so the dot appears only between an author and a date.
  if (!options.author.trimmed().isEmpty()) parts.append(options.author.trimmed());
  if (!options.date.trimmed().isEmpty()) parts.append(options.date.trimmed());
  return parts.join(QStringLiteral(" · "));
}

}  // namespace dravik::steps

/*
 * Builds a guide as one HTML page in a string and writes it out as a single file. The page writer
 * goes from head to cover or plain heading, then through the items in order, and finally closes
 * the page. It does not know where pictures live: a callback turns an item into the address for
 * its img tag. The single-file export passes a callback that embeds each picture as a data URI,
 * then hands the finished string to the atomic writer, so nothing touches the disk until the whole
 * page exists.
 */
#include "steps/exportfiles.h"
#include "steps/stepdocexporter.h"

namespace dravik::steps {

namespace {

// The font stack names this platform's CJK families before the generic family, so Chinese
// guides do not fall back to whatever sans-serif face the browser picks first.
const char kStyle[] =
    "<style>\n"
    ":root{color-scheme:light dark;--fg:#1d1d1f;--sub:#6e6e73;--bg:#fff;--line:#e5e5ea;"
    "--accent:%1}\n"
    "@media (prefers-color-scheme:dark){:root{--fg:#f5f5f7;--sub:#a1a1a6;--bg:#1c1c1e;"
    "--line:#3a3a3c}}\n"
    "*{box-sizing:border-box}\n"
    "body{margin:0;background:var(--bg);color:var(--fg);font:16px/1.6 -apple-system,"
    "BlinkMacSystemFont,'Segoe UI','PingFang SC','Microsoft YaHei','Noto Sans CJK SC',"
    "'WenQuanYi Micro Hei',sans-serif}\n"
    "main{max-width:880px;margin:0 auto;padding:48px 24px 80px}\n"
    "h1{font-size:28px;margin:0 0 6px}\n"
    ".meta{color:var(--sub);font-size:14px;margin-bottom:36px}\n"
    ".cover{min-height:70vh;display:flex;flex-direction:column;justify-content:center;"
    "align-items:flex-start;padding:0 0 48px;margin-bottom:48px;border-bottom:1px solid "
    "var(--line)}\n"
    ".cover img.logo{max-height:72px;max-width:260px;margin-bottom:40px}\n"
    ".cover h1{font-size:44px;line-height:1.15;margin:0 0 14px}\n"
    ".cover .bar{width:64px;height:5px;border-radius:3px;background:var(--accent);margin:0 0 "
    "20px}\n"
    ".cover .subtitle{font-size:20px;color:var(--sub);margin:0 0 8px}\n"
    ".cover .by{font-size:14px;color:var(--sub)}\n"
    ".step{margin:0 0 40px;padding-bottom:32px;border-bottom:1px solid var(--line)}\n"
    ".step:last-child{border-bottom:0}\n"
    ".step h2{display:flex;gap:12px;align-items:flex-start;font-size:19px;margin:0 0 8px}\n"
    ".n{flex:none;min-width:30px;height:30px;border-radius:15px;background:var(--accent);"
    "color:#fff;font-size:15px;line-height:30px;text-align:center;padding:0 8px}\n"
    ".step p{margin:0 0 14px 42px;color:var(--sub)}\n"
    ".step img{display:block;max-width:100%;height:auto;margin-left:42px;max-width:calc(100% - "
    "42px);border:1px solid var(--line);border-radius:10px}\n"
    ".step.sub{margin-left:36px;padding-left:18px;border-left:2px solid var(--line)}\n"
    ".step.sub h2{font-size:17px}\n"
    ".step.sub .n{background:transparent;color:var(--accent);border:2px solid var(--accent);"
    "line-height:26px}\n"
    ".callout{margin:0 0 32px;padding:14px 18px;border-radius:10px;border-left:4px solid "
    "var(--c);background:color-mix(in srgb,var(--c) 12%,transparent)}\n"
    ".callout.tip{--c:#2EA04F}.callout.warning{--c:#E67E00}.callout.note{--c:#007DFF}\n"
    ".callout b{display:block;color:var(--c);font-size:13px;letter-spacing:.04em;"
    "margin-bottom:2px}\n"
    ".callout p{margin:4px 0 0}\n"
    ".step .desc{margin:0 0 14px 42px;color:var(--sub)}\n"
    ".step .desc p{margin:0 0 6px}\n"
    ".callout-body{margin:4px 0 0}\n"
    ".callout-body p{margin:0 0 4px}\n"
    ".desc ul,.desc ol,.callout-body ul,.callout-body ol{margin:4px 0 6px;padding-left:22px}\n"
    ".desc a,.callout-body a{color:var(--accent);text-decoration:underline}\n"
    "@media print{.step,.callout{break-inside:avoid}.cover{break-after:page;min-height:90vh}}\n"
    "</style>\n"
    "%2</head>\n"
    "<body>\n"
    "<main>\n";

}  // namespace

// The extras let a caller build on the same page: extraHead lands at the end of the head, after
// the style block, so its rules can override the ones there, and extraBody lands after the main
// element. Both go in unescaped and must be valid HTML.
QString StepDocExporter::writeHtml(const QString& title, const Items& items,
                                   const ExportOptions& options, const ImageSource& imageSource,
                                   const QString& extraHead, const QString& extraBody)
{
  QString html;
  html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n")
              .arg(htmlLine(htmlLang(options)));
  html +=
      QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
  html += QStringLiteral("<title>%1</title>\n").arg(htmlLine(title));
  // kStyle also closes the head and opens body and main, so nothing meant for the head may be
  // added after this. Both values go in through one arg() call, which replaces in a single pass,
  // so a "%1" inside extraHead stays as it is. A percent sign in the CSS must not be followed
  // directly by a digit, or arg() would take it for a placeholder.
  html += QString::fromUtf8(kStyle).arg(accentName(options), extraHead);
  if (options.cover) {
    html += QStringLiteral("<header class=\"cover\">\n");
    if (!options.logo.isNull()) {
      // The logo is wrapped in an item so that the same callback can serve it; index -1 tells it
      // apart from the guide's items.
      ExportItem logo;
      logo.image = options.logo;
      html += QStringLiteral("<img class=\"logo\" alt=\"\" src=\"%1\">\n")
                  .arg(imageSource ? imageSource(-1, logo) : QString());
    }
    html += QStringLiteral("<h1>%1</h1>\n<div class=\"bar\"></div>\n").arg(htmlText(title));
    const QString subtitle = options.subtitle.trimmed();
    if (!subtitle.isEmpty())
      html += QStringLiteral("<p class=\"subtitle\">%1</p>\n").arg(htmlText(subtitle));
    const QString by = coverByLine(options);
    if (!by.isEmpty()) html += QStringLiteral("<div class=\"by\">%1</div>\n").arg(htmlText(by));
    html += QStringLiteral("</header>\n");
  } else {
    html += QStringLiteral("<h1>%1</h1>\n").arg(htmlText(title));
  }
  html += QStringLiteral("<div class=\"meta\">%1</div>\n").arg(htmlText(stepCountText(items)));
  // The callback gets the position in the list, not the step number: in a list of step, callout,
  // step, the second step asks for index 2.
  for (qsizetype i = 0; i < items.size(); ++i) {
    const ExportItem& item = items.at(i);
    // A callout ends here, so a picture it might carry is not written.
    if (item.callout != 0) {
      html += QStringLiteral("<aside class=\"callout %1\"><b>%2</b>")
                  .arg(calloutClass(item.callout), htmlText(calloutTitle(item)));
      if (hasDescription(item))
        html += QStringLiteral("<div class=\"callout-body\">%1</div>").arg(bodyHtml(item));
      html += QStringLiteral("</aside>\n");
      continue;
    }
    html += QStringLiteral(
                "<section class=\"%1\">\n<h2><span class=\"n\">%2</span><span>%3</span>"
                "</h2>\n")
                .arg(item.sub < 1 ? QStringLiteral("step") : QStringLiteral("step sub"),
                     numberLabel(item), htmlText(item.title));
    if (hasDescription(item))
      html += QStringLiteral("<div class=\"desc\">%1</div>\n").arg(bodyHtml(item));
    // hasImage() does not run the loader, so the picture is decoded only if the callback asks for
    // it. Title and address share one arg() call: with chained calls, a title such as "Save %2"
    // would swallow the address.
    if (item.hasImage())
      html += QStringLiteral("<img alt=\"%1\" src=\"%2\">\n")
                  .arg(htmlLine(item.title), imageSource ? imageSource(int(i), item) : QString());
    html += QStringLiteral("</section>\n");
  }
  html +=
      QStringLiteral("<div id=\"guide-end\"></div>\n</main>\n%1</body>\n</html>\n").arg(extraBody);
  return html;
}

QString StepDocExporter::toHtml(const QString& title, const Items& items, int maxImageWidth,
                                const ExportOptions& options)
{
  // The index is not needed, as the item brings its own picture. The encoding has a statement of
  // its own because it fills in the mime type that arg() reads next.
  const ImageSource inlined = [maxImageWidth](int, const ExportItem& item) {
    QString mime;
    const QString data = imageBase64(item.picture(), maxImageWidth, mime);
    return QStringLiteral("data:%1;base64,%2").arg(mime, data);
  };
  return writeHtml(title, items, options, inlined, QString(), QString());
}

bool StepDocExporter::exportHtml(const QString& path, const QString& title, const Items& items,
                                 QString* error, const ExportOptions& options)
{
  // 1600 is the width limit handed to the image encoder. UTF-8 matches the charset that the page
  // declares.
  return exportfiles::writeAtomically(path, toHtml(title, items, 1600, options).toUtf8(), error);
}

}  // namespace dravik::steps

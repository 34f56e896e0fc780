/*
 * Turns clipboard contents into one QImage. clipboardAsImage tries picture data, then local files,
 * then HTML, then plain text, and the first source that yields a picture ends the search. HTML,
 * Markdown, plain text and file lists each become a QTextDocument and meet in renderTextCard,
 * which bounds the sizes, lays the document out and paints it. Text is cut to a length limit
 * before it is parsed, because the cost of parsing and layout grows with it.
 */
#include "pin/clipboardimage.h"
#include "core/imageload.h"

#include "pin/documentbounds.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QTextOption>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace dravik {

namespace {

const QColor kLightCard(255, 255, 255);
const QColor kLightText(28, 32, 48);
const QColor kDarkCard(30, 35, 48);
const QColor kDarkText(232, 234, 240);

// Counted in UTF-16 units. It limits plain text, Markdown and HTML files; HTML taken straight from
// the clipboard may use the larger kMaxHtmlChars.
constexpr int kMaxChars = 20000;
// Far more markup than a 6000 px card can show, yet parsing and laying it out stays short.
constexpr int kMaxHtmlChars = 256 * 1024;
// Compared with the file's size before it is opened: a larger text file gets a card with its name
// and size instead of its contents.
constexpr qint64 kMaxTextFileBytes = 256 * 1024;
constexpr int kMaxListedFiles = 10;

// Copied HTML and Markdown come from anywhere: images and style sheets they name (local files as
// well as remote addresses) are never loaded, so rendering reads nothing beyond the copied text.
class SealedTextDocument : public QTextDocument {
 public:
  using QTextDocument::QTextDocument;

 protected:
  QVariant loadResource(int type, const QUrl& name) override
  {
    Q_UNUSED(name);
    // A null answer would make the image handler read the file itself: hand it a blank pixel.
    if (type == QTextDocument::ImageResource) {
      QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
      blank.fill(Qt::transparent);
      return blank;
    }
    // Other resources, such as style sheets, are answered with an empty text here; handing them to
    // the base class could read a local file.
    return QString();
  }
};

QFont pixelFont(QFontDatabase::SystemFont which, int px)
{
  QFont font = QFontDatabase::systemFont(which);
  // Pixels rather than points keep the size independent of the screen's DPI; renderTextCard
  // applies the device pixel ratio later.
  font.setPixelSize(px);
  return font;
}

QString firstChars(const QString& text)
{
  return text.left(kMaxChars);
}

// Stops at the first visible character, so a huge copy is not duplicated just to be checked.
bool isBlank(const QString& text)
{
  // An empty string counts as blank too, since all_of holds when there is nothing to test.
  return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

QString sizeText(qint64 bytes)
{
  // The unit changes at 1024 KB: 1536 bytes give "1.5 KB" and 1,572,864 bytes give "1.5 MB". There
  // is no unit for plain bytes, so 512 of them read "0.5 KB".
  const double k = bytes / 1024.0;
  if (k >= 1024.0) return QStringLiteral("%1 MB").arg(k / 1024.0, 0, 'f', 1);
  return QStringLiteral("%1 KB").arg(k, 0, 'f', 1);
}

QImage renderMarkdown(const QString& markdown, double ratio, int maxWidth)
{
  SealedTextDocument doc;
  doc.setDefaultFont(pixelFont(QFontDatabase::GeneralFont, 16));
  doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
  return renderTextCard(&doc, kLightCard, kLightText, ratio, maxWidth);
}

// Picks the card colours from the page's own background, or from its text when that is light,
// then renders.
QImage renderHtmlDocument(QTextDocument* doc, double devicePixelRatio, int maxWidth)
{
  QColor background = kLightCard;
  QColor text = kLightText;
  // The background of the page's body ends up on the root frame, so that is the one place to look
  // for it.
  const QTextFrameFormat root = doc->rootFrame()->frameFormat();
  const QBrush brush = root.background();
  if (root.hasProperty(QTextFormat::BackgroundBrush) && brush.style() != Qt::NoBrush &&
      brush.color().alpha() > 0) {
    background = brush.color();
    // The card is filled with this colour, so a half-transparent page background is made opaque.
    background.setAlpha(255);
    text = relativeLuminance(background) < 0.5 ? kDarkText : kLightText;
  } else if (averageTextLuminance(doc) > 0.72) {
    // The page set light text but no background of its own; on the default white card that text
    // would hardly show. A page without coloured text gives -1 and stays on the light card.
    background = kDarkCard;
    text = kDarkText;
  }
  return renderTextCard(doc, background, text, devicePixelRatio, maxWidth);
}

void loadHtml(QTextDocument* doc, const QString& html)
{
  doc->setDefaultFont(pixelFont(QFontDatabase::GeneralFont, 16));
  // The order matters: the cut limits how much markup the span search scans, and the spans must be
  // lowered before setHtml, which builds the table grid they ask for.
  doc->setHtml(boundHtmlSpans(boundedHtml(html, kMaxHtmlChars)));
}

}  // namespace

// Cuts first and then repairs the end in three steps: half a surrogate pair, an open tag, an open
// character reference. Each step only shortens the text, so the result stays within maxChars.
QString boundedHtml(const QString& html, int maxChars)
{
  if (html.size() <= maxChars) return html;
  // A negative count would make left() return the whole string, hence the floor of 0.
  QString head = html.left(std::max(0, maxChars));
  if (!head.isEmpty() && head.back().isHighSurrogate()) head.chop(1);
  // Text never holds a bare '<' (it is written &lt;), so one after the last '>' opens a tag,
  // comment or declaration the cut left unfinished.
  const qsizetype open = head.lastIndexOf(QLatin1Char('<'));
  // For "a<b>x<i" the last '<' is at 5 and the last '>' at 3, so "a<b>x" remains. With neither
  // present both are -1 and nothing is cut.
  if (open > head.lastIndexOf(QLatin1Char('>'))) head.truncate(open);
  // A cut reference such as "&am" or "&#12" would show as text or as a stray character.
  const qsizetype amp = head.lastIndexOf(QLatin1Char('&'));
  if (amp >= 0) {
    // Stays true while everything after the '&' could still belong to a reference, also when the
    // '&' is the last character. In "&amp;" the ';' ends the loop with false and the text is kept,
    // as does the space in "a & b"; "&am" is removed.
    bool partial = true;
    for (qsizetype i = amp + 1; i < head.size() && partial; ++i) {
      const QChar c = head.at(i);
      partial =
          (c == QLatin1Char('#') && i == amp + 1) || (c.unicode() < 128 && c.isLetterOrNumber());
    }
    if (partial) head.truncate(amp);
  }
  return head;
}

// Lower case and without the dot; a caller has to lower-case a file's suffix before looking it up.
const QStringList& textFileSuffixes()
{
  static const QStringList suffixes = {
      "txt",  "md",   "markdown", "json",  "xml",  "csv", "tsv",  "log", "yml", "yaml",
      "toml", "ini",  "conf",     "js",    "jsx",  "ts",  "tsx",  "py",  "rb",  "go",
      "rs",   "java", "kt",       "swift", "c",    "h",   "cc",   "cpp", "hpp", "cs",
      "sh",   "zsh",  "bat",      "ps1",   "sql",  "css", "scss", "php", "lua", "r",
      "m",    "mm",   "gradle",   "cmake", "html", "htm"};
  return suffixes;
}

double relativeLuminance(const QColor& color)
{
  // The weights add up to 1, so black gives 0 and white gives 1. They are applied to the stored
  // channel values without linearising them, and alpha is ignored; the thresholds used with this
  // result are on that same scale. kDarkCard comes to about 0.14.
  return 0.2126 * color.redF() + 0.7152 * color.greenF() + 0.0722 * color.blueF();
}

// The mean is weighted by fragment length, so a short coloured link hardly moves it: 30 white
// characters and 10 black ones give 0.75. The result is -1 when no visible text has a colour of
// its own.
double averageTextLuminance(const QTextDocument* document)
{
  double weighted = 0.0;
  double chars = 0.0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid() || isBlank(fragment.text())) continue;
      const QTextCharFormat format = fragment.charFormat();
      // Text without a colour of its own is painted in the card's text colour, so it says nothing
      // about which card the page needs.
      if (!format.hasProperty(QTextFormat::ForegroundBrush)) continue;
      const QBrush brush = format.foreground();
      if (brush.style() == Qt::NoBrush) continue;
      weighted += relativeLuminance(brush.color()) * fragment.length();
      chars += fragment.length();
    }
  }
  return chars > 0 ? weighted / chars : -1.0;
}

bool isReadableImage(const QString& path)
{
  QImageReader reader(path);
  // Goes by the bytes and not the suffix, so a picture with a wrong or missing suffix is still
  // recognised. canRead does not decode the whole picture, so loading it can still fail
  // afterwards.
  reader.setDecideFormatFromContent(true);
  return reader.canRead();
}

// Counts the lines that show at least one sign of code and compares their share with 40 percent of
// the non-blank lines. A single line is never taken for code.
bool looksLikeCode(const QString& text)
{
  static const QRegularExpression pattern(QStringLiteral(
      "^\\s*(#include|#import|import |from .+ import|def |class |function |const |let |var "
      "|return |public |private |if \\(|for \\(|while \\(|</?[a-zA-Z][^>]*>|\\{|\\}|//|/\\*|\\*/"
      "|@\\w+)"));
  const QStringList lines = text.split(QLatin1Char('\n'));
  if (lines.size() < 2) return false;
  int counted = 0;
  int codeLike = 0;
  for (const QString& line : lines) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty()) continue;
    ++counted;
    // Indentation is tested on the untrimmed line, since trimming would remove it; endings are
    // tested on the trimmed one, so trailing spaces or a '\r' do not hide a ';' or '{'.
    const bool code =
        line.startsWith(QLatin1Char('\t')) || line.startsWith(QLatin1String("    ")) ||
        trimmed.endsWith(QLatin1Char(';')) || trimmed.endsWith(QLatin1Char('{')) ||
        trimmed.endsWith(QLatin1Char('}')) || trimmed.endsWith(QLatin1String("=>")) ||
        trimmed.endsWith(QLatin1Char(':')) || trimmed.contains(QLatin1String(" = ")) ||
        trimmed.contains(QLatin1String("();")) || pattern.match(line).hasMatch();
    if (code) ++codeLike;
  }
  // Integer form of the 40 percent test: 2 code lines of 5 pass (20 >= 20), 1 of 4 does not (10 <
  // 16). The count is tested again because blank lines were part of the earlier size check.
  return counted >= 2 && codeLike * 10 >= counted * 4;
}

// Lays the document out twice: at the full width to learn how wide its lines really are, then at
// the narrower width, so that short text gets a narrow card. The caller's document is changed in
// the process.
QImage renderTextCard(QTextDocument* document, const QColor& background, const QColor& text,
                      double devicePixelRatio, int maxWidth)
{
  const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  // The card's own 20 pixel border replaces the document margin; leaving both would make the sizes
  // below wrong.
  document->setDocumentMargin(0);
  double textWidth = std::max(maxWidth - 40, 60);
  // Has to come before setTextWidth and idealWidth, which need a layout; an oversized table or
  // image would otherwise be laid out at its full size.
  boundDocumentGeometry(document, textWidth);
  document->setTextWidth(textWidth);
  const double ideal = std::max(1.0, document->idealWidth());
  // With maxWidth 400 the text may take 360; an ideal width of 200.3 becomes 201 + 1 = 202, and
  // the card below is 242 wide.
  textWidth = std::ceil(std::min(textWidth, ideal)) + 1;
  document->setTextWidth(textWidth);

  const int w = std::max(140, int(std::ceil(textWidth)) + 40);
  // A longer document is cut off at the bottom, not scaled down.
  const int h = std::min(6000, int(std::ceil(document->size().height())) + 40);
  QImage image(int(std::ceil(w * ratio)), int(std::ceil(h * ratio)),
               QImage::Format_ARGB32_Premultiplied);
  // Set before the painter is created, so that painting uses logical pixels while the image holds
  // physical ones: a 242 pixel card at ratio 1.5 has 363 columns.
  image.setDevicePixelRatio(ratio);
  image.fill(background);

  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  painter.translate(20, 20);
  QAbstractTextDocumentLayout::PaintContext context;
  // Applies to text that has no colour of its own; colours set in the document win.
  context.palette.setColor(QPalette::Text, text);
  // This clip lets the layout skip blocks outside the card, while the painter's clip below cuts
  // what crosses its edge and keeps the bottom border free.
  context.clip = QRectF(0, 0, textWidth, h - 40);
  painter.setClipRect(context.clip);
  document->documentLayout()->draw(&painter, context);
  painter.end();
  return image;
}

QImage renderHtmlText(const QString& html, double devicePixelRatio, int maxWidth)
{
  SealedTextDocument doc;
  loadHtml(&doc, html);
  return renderHtmlDocument(&doc, devicePixelRatio, maxWidth);
}

QImage renderPlainText(const QString& input, bool code, double devicePixelRatio, int maxWidth)
{
  QString text = firstChars(input);
  // Trailing white space would add empty rows to the card. Leading white space stays, as it may be
  // the indentation of the first line.
  while (!text.isEmpty() && (text.endsWith(QLatin1Char('\n')) ||
                             text.endsWith(QLatin1Char('\r')) || text.back().isSpace()))
    text.chop(1);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));

  QTextDocument doc;
  QTextOption option = doc.defaultTextOption();
  // Long words, paths or code lines without a space are broken anywhere instead of running past
  // the card's edge.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  if (code) {
    const QFont font = pixelFont(QFontDatabase::FixedFont, 14);
    doc.setDefaultFont(font);
    option.setTabStopDistance(4 * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
  } else {
    doc.setDefaultFont(pixelFont(QFontDatabase::GeneralFont, 17));
  }
  doc.setDefaultTextOption(option);
  doc.setPlainText(text);
  return code ? renderTextCard(&doc, kDarkCard, kDarkText, devicePixelRatio, maxWidth)
              : renderTextCard(&doc, kLightCard, kLightText, devicePixelRatio, maxWidth);
}

QImage renderFileList(const QStringList& paths, double devicePixelRatio, int maxWidth)
{
  QString html = QStringLiteral("<table cellspacing='6'>");
  for (int i = 0; i < paths.size(); ++i) {
    // Reached only with more than ten paths: 13 paths give ten rows and a last one reading "… +3".
    if (i == kMaxListedFiles) {
      html += QStringLiteral("<tr><td></td><td><i>… +%1</i></td></tr>")
                  .arg(paths.size() - kMaxListedFiles);
      break;
    }
    const QFileInfo info(paths.at(i));
    const bool folder = info.isDir();
    // Names are escaped so that '<' or '&' in them stays text. The three values go into one arg()
    // call, which fills the places in a single pass; with chained calls a "%2" inside a file name
    // would be replaced as well.
    html += QStringLiteral(
                "<tr><td style='font-size:22px'>%1</td><td><b>%2</b><br>"
                "<span style='color:#7A8094'>%3</span></td></tr>")
                .arg(folder ? QStringLiteral("\U0001F4C1") : QStringLiteral("\U0001F4C4"),
                     info.fileName().toHtmlEscaped(), folder ? QString() : sizeText(info.size()));
  }
  html += QStringLiteral("</table>");
  return renderHtmlText(html, devicePixelRatio, maxWidth);
}

// Remote and vanished entries are dropped first. One remaining file is shown by its contents where
// possible; several paths, a folder or any other file fall through to the list. A null image
// without an error tells clipboardAsImage to go on with the HTML or text.
QImage renderLocalFiles(const QList<QUrl>& urls, double devicePixelRatio, int maxWidth,
                        QString* error)
{
  QStringList paths;
  for (const QUrl& url : urls) {
    if (!url.isLocalFile()) continue;
    const QString path = url.toLocalFile();
    if (QFileInfo::exists(path)) paths.append(path);
  }
  if (paths.isEmpty()) return QImage();

  if (paths.size() == 1 && QFileInfo(paths.first()).isFile()) {
    const QString path = paths.first();
    if (isReadableImage(path)) {
      ImageLoad load = readImageFile(path);
      if (load.ok()) return load.image;
      // A picture file that cannot be shown is not listed as a card: the user copied a picture.
      if (error) *error = load.error;
      return QImage();
    }
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    if (textFileSuffixes().contains(suffix) && info.size() <= kMaxTextFileBytes) {
      QFile file(path);
      if (file.open(QIODevice::ReadOnly)) {
        const QString content = QString::fromUtf8(file.readAll());
        // HTML is cut with boundedHtml instead of firstChars, because a plain cut could leave half
        // a tag at the end.
        if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
          return renderHtmlText(boundedHtml(content, kMaxChars), devicePixelRatio, maxWidth);
        const QString text = firstChars(content);
        if (suffix == QLatin1String("md") || suffix == QLatin1String("markdown"))
          return renderMarkdown(text, devicePixelRatio, maxWidth);
        // The suffix decides here, without looksLikeCode: of the types that get this far, txt and
        // log are prose and the rest get the code card.
        const bool prose = suffix == QLatin1String("txt") || suffix == QLatin1String("log");
        return renderPlainText(text, !prose, devicePixelRatio, maxWidth);
      }
    }
  }
  return renderFileList(paths, devicePixelRatio, maxWidth);
}

QImage clipboardAsImage(const QMimeData* data, double devicePixelRatio, int maxWidth,
                        QString* error)
{
  if (!data) return QImage();
  const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  {
    const ImageLoad load = readMimeImage(data);
    if (load.ok()) return load.image;
    // The picture was what the user copied: a card of its HTML or name would hide the reason.
    if (!load.error.isEmpty()) {
      if (error) *error = load.error;
      return QImage();
    }
  }
  if (data->hasUrls()) {
    const QImage files = renderLocalFiles(data->urls(), ratio, maxWidth, error);
    // A null image with an error set is a refused picture and ends the search; a null image
    // without one means there were no usable local files.
    if (!files.isNull() || (error && !error->isEmpty())) return files;
  }
  if (data->hasHtml()) {
    SealedTextDocument doc;
    loadHtml(&doc, data->html());
    // An image alone leaves only its object placeholder behind.
    QString plain = doc.toPlainText();
    // HTML that holds just an image is blank after this, so the search goes on to the plain text.
    plain.remove(QChar::ObjectReplacementCharacter);
    if (!isBlank(plain)) return renderHtmlDocument(&doc, ratio, maxWidth);
  }
  if (data->hasText()) {
    const QString text = data->text();
    // Judged on what the card keeps: text past the cut is never shown.
    if (!isBlank(text)) {
      const QString kept = firstChars(text);
      return renderPlainText(kept, looksLikeCode(kept), ratio, maxWidth);
    }
  }
  return QImage();
}

}  // namespace dravik

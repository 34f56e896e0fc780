/*
 * Converts guide notes between HTML, plain text, Markdown and runs for drawing. QTextDocument does
 * the parsing; the converters then go block by block, ask listKindOf for the list type and read
 * the character formats of the fragments. toCompactHtml gives the reduced form on which
 * hasFormatting and prepareDocument also work. plainToHtml needs no document, as it only escapes
 * and joins lines.
 */
#include "steps/richtext.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextList>

namespace dravik::richtext {

namespace {

// QTextDocument marks the end of a paragraph with the first character and a line break inside a
// block with the second.
constexpr QChar kParagraphSeparator(0x2029);
constexpr QChar kLineSeparator(0x2028);

void load(QTextDocument& doc, const QString& html)
{
  doc.setDocumentMargin(0);
  doc.setHtml(html);
}

// A picture sits in the text as a placeholder character, which would otherwise turn up in the
// output.
bool skipped(const QTextFragment& fragment)
{
  return !fragment.isValid() || fragment.charFormat().isImageFormat();
}

bool isBold(const QTextCharFormat& f)
{
  // Semi-bold counts as bold: weight 600 or 700 passes, 500 does not.
  return f.fontWeight() >= 600;
}

QString colourText(const QColor& c)
{
  // HexRgb leaves out the alpha part, so a half-transparent red still gives "#ff0000".
  return c.name(QColor::HexRgb).toLower();
}

// The brush's colour when it is a solid, visible one.
QString brushColour(const QBrush& brush)
{
  // Text without a colour of its own has a brush with no style, and a transparent one has alpha 0.
  // Both give an empty string, which callers take as "write no colour".
  if (brush.style() != Qt::SolidPattern || !brush.color().isValid() || brush.color().alpha() <= 0)
    return {};
  return colourText(brush.color());
}

QString linkTarget(const QTextCharFormat& f)
{
  return f.anchorHref().trimmed();
}

// Lines of a fragment: paragraph separators become newlines, then split at line separators.
QStringList fragmentLines(const QString& text)
{
  QString t = text;
  t.replace(kParagraphSeparator, QLatin1Char('\n'));
  return t.split(kLineSeparator);
}

template <typename F>
void forEachFragment(const QTextBlock& block, F&& f)
{
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (!skipped(fragment)) f(fragment);
  }
}

}  // namespace

// Decides which link targets survive. A mailto: or file: link keeps its text in the converters but
// loses its address.
bool isWebLink(const QString& target)
{
  const QString t = target.trimmed();
  return t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
         t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

QString escapeMarkdown(const QString& text)
{
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    // The backslash is in the set too, or one typed by the user would escape the character after
    // it. For example, a_b becomes a\_b.
    if (c == QLatin1Char('\\') || c == QLatin1Char('*') || c == QLatin1Char('_') ||
        c == QLatin1Char('`') || c == QLatin1Char('[') || c == QLatin1Char(']'))
      out += QLatin1Char('\\');
    out += c;
  }
  return out;
}

// Looks only at the numbering style and not at the indent, so items of nested lists come out as
// one flat level. A list without a defined style is treated as ordinary paragraphs.
int listKindOf(const QTextBlock& block)
{
  const QTextList* list = block.textList();
  if (!list) return 0;
  switch (list->format().style()) {
    case QTextListFormat::ListDecimal:
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha:
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman:
      return 2;
    case QTextListFormat::ListStyleUndefined:
      return 0;
    default:
      return 1;
  }
}

// Wraps the text from the inside out in a fixed order: underline, strike, italic, bold, colours,
// link. Bold red text thus becomes a strong element inside a span with "color:#ff0000;".
QString fragmentHtml(const QTextFragment& fragment)
{
  const QTextCharFormat f = fragment.charFormat();
  if (f.isImageFormat()) return {};
  QStringList parts = fragmentLines(fragment.text());
  // Escaping comes before the join, so the line breaks added next remain real tags.
  for (QString& part : parts) part = part.toHtmlEscaped();
  QString html = parts.join(QStringLiteral("<br>"));
  const bool link = f.isAnchor();
  // Qt underlines and colours links by itself when it parses them. Underline and text colour are
  // therefore not stored for links, or that default look would become part of the note.
  if (f.fontUnderline() && !link) html = QStringLiteral("<u>%1</u>").arg(html);
  if (f.fontStrikeOut()) html = QStringLiteral("<s>%1</s>").arg(html);
  if (f.fontItalic()) html = QStringLiteral("<em>%1</em>").arg(html);
  if (isBold(f)) html = QStringLiteral("<strong>%1</strong>").arg(html);
  QString style;
  if (!link) {
    const QString fg = brushColour(f.foreground());
    if (!fg.isEmpty()) style += QStringLiteral("color:%1;").arg(fg);
  }
  const QString bg = brushColour(f.background());
  if (!bg.isEmpty()) style += QStringLiteral("background-color:%1;").arg(bg);
  if (!style.isEmpty()) html = QStringLiteral("<span style=\"%1\">%2</span>").arg(style, html);
  // Both values go into one arg call, so a "%2F" within the address is not mistaken for the second
  // placeholder. Escaping keeps a quote in the address from ending the attribute.
  if (link && isWebLink(linkTarget(f)))
    html = QStringLiteral("<a href=\"%1\">%2</a>").arg(linkTarget(f).toHtmlEscaped(), html);
  return html;
}

QString toCompactHtml(const QString& html)
{
  if (html.trimmed().isEmpty()) return {};
  QTextDocument doc;
  load(doc, html);
  QString out;
  QString items;
  // Kind of the list being collected, 0 for none. Its entries gather in items until closeList
  // wraps them and moves them to out.
  int current = 0;
  auto closeList = [&]() {
    if (current == 0) return;
    const bool bulleted = current == 1;
    out += bulleted ? QStringLiteral("<ul>") : QStringLiteral("<ol>");
    out += items;
    out += bulleted ? QStringLiteral("</ul>") : QStringLiteral("</ol>");
    items.clear();
  };
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    QString content;
    forEachFragment(block, [&](const QTextFragment& fr) { content += fragmentHtml(fr); });
    const int kind = listKindOf(block);
    // Blank paragraphs are dropped before the list check, so one lying between two bulleted items
    // does not split their list. Empty list items are kept.
    if (content.isEmpty() && kind == 0) continue;
    // Only a change of kind ends a list, so two bulleted lists in a row merge into one.
    if (kind != current) {
      closeList();
      current = kind;
    }
    if (kind != 0)
      items += QStringLiteral("<li>%1</li>").arg(content);
    else
      out += QStringLiteral("<p>%1</p>").arg(content);
  }
  // No block follows to close a list at the end of the note; without this call its items would be
  // lost.
  closeList();
  return out;
}

QString toPlainText(const QString& html)
{
  if (html.trimmed().isEmpty()) return {};
  QTextDocument doc;
  load(doc, html);
  return doc.toPlainText();
}

// The whole text becomes one paragraph: "a", an empty line and "b" give two breaks between a and
// b.
QString plainToHtml(const QString& text)
{
  if (text.isEmpty()) return {};
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines) line = line.toHtmlEscaped();
  return QStringLiteral("<p>%1</p>").arg(lines.join(QStringLiteral("<br>")));
}

// Searches the compact form, where these marks can only come from real formatting: a tag typed as
// text has been escaped by then. Paragraphs and line breaks alone do not count.
bool hasFormatting(const QString& html)
{
  const QString compact = toCompactHtml(html);
  static const char* const marks[] = {"<strong>", "<em>", "<u>", "<s>",
                                      "<ul>",     "<ol>", "<a ", "<span style=\""};
  for (const char* mark : marks) {
    if (compact.contains(QLatin1String(mark))) return true;
  }
  return false;
}

QString toMarkdown(const QString& html)
{
  QTextDocument doc;
  if (!html.trimmed().isEmpty()) load(doc, html);
  QString out;
  bool inList = false;
  int previousKind = 0;
  int counter = 0;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    QString line;
    forEachFragment(block, [&](const QTextFragment& fr) {
      const QTextCharFormat f = fr.charFormat();
      QStringList parts = fragmentLines(fr.text());
      for (QString& part : parts) part = escapeMarkdown(part);
      // Two spaces before the newline make a hard line break in Markdown.
      QString text = parts.join(QStringLiteral("  \n"));
      const bool link = f.isAnchor();
      if (link && isWebLink(linkTarget(f))) {
        // A web link is written with its text and address only; bold, italic and strike inside it
        // are left out.
        text = QStringLiteral("[%1](%2)").arg(text, linkTarget(f));
      } else {
        // Markdown has no mark for underline, so an inline HTML tag is used.
        if (f.fontUnderline() && !link) text = QStringLiteral("<u>%1</u>").arg(text);
        if (f.fontStrikeOut()) text = QStringLiteral("~~%1~~").arg(text);
        if (f.fontItalic()) text = QStringLiteral("*%1*").arg(text);
        if (isBold(f)) text = QStringLiteral("**%1**").arg(text);
      }
      line += text;
    });
    const int kind = listKindOf(block);
    if (kind != 0) {
      // A new list or a change of kind restarts the numbering, with a blank line to part adjoining
      // lists. Items a and b followed by paragraph c give "1. a", "2. b", an empty line and "c".
      if (!(inList && previousKind == kind)) {
        if (inList) out += QLatin1Char('\n');
        counter = 0;
      }
      inList = true;
      previousKind = kind;
      if (kind == 1)
        out += QStringLiteral("- %1\n").arg(line);
      else
        out += QStringLiteral("%1. %2\n").arg(++counter).arg(line);
    } else {
      // Unlike in toCompactHtml, a blank paragraph ends the list here, so numbered items after it
      // start again at 1.
      if (inList) {
        out += QLatin1Char('\n');
        inList = false;
        previousKind = 0;
      }
      if (!line.trimmed().isEmpty()) out += line + QStringLiteral("\n\n");
    }
  }
  return out.trimmed();
}

QList<Paragraph> toParagraphs(const QString& html)
{
  QList<Paragraph> result;
  if (html.trimmed().isEmpty()) return result;
  QTextDocument doc;
  load(doc, html);
  int previous = 0;
  int counter = 0;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const int kind = listKindOf(block);
    // Runs for blank paragraphs as well, so numbering restarts after one although it is not added
    // to the result.
    if (kind != previous) {
      counter = 0;
      previous = kind;
    }
    Paragraph paragraph;
    paragraph.listKind = kind;
    if (kind == 2) paragraph.number = ++counter;
    forEachFragment(block, [&](const QTextFragment& fr) {
      const QTextCharFormat f = fr.charFormat();
      Run run;
      run.text = fr.text();
      run.text.replace(kLineSeparator, QLatin1Char('\n'));
      run.text.replace(kParagraphSeparator, QLatin1Char('\n'));
      // Leaves only the lambda: this fragment is skipped and the paragraph goes on.
      if (run.text.isEmpty()) return;
      const bool link = f.isAnchor();
      run.bold = isBold(f);
      run.italic = f.fontItalic();
      run.underline = f.fontUnderline() && !link;
      run.strike = f.fontStrikeOut();
      if (!link) run.color = brushColour(f.foreground());
      run.background = brushColour(f.background());
      if (link && isWebLink(linkTarget(f))) run.href = linkTarget(f);
      paragraph.runs.append(run);
    });
    // An empty list item still needs its bullet or number, so it stays; an empty plain paragraph
    // is dropped.
    if (!paragraph.runs.isEmpty() || kind != 0) result.append(paragraph);
  }
  return result;
}

double prepareDocument(QTextDocument* document, const QString& html, const QFont& font,
                       double width, const QColor& textColour, const QColor& linkColour,
                       QPaintDevice* device)
{
  document->clear();
  document->setDocumentMargin(0);
  document->setDefaultFont(font);
  double fontHeight = 0;
  if (device) {
    // The device is set before any layout, so that lines are measured at its resolution, like the
    // font height below.
    document->documentLayout()->setPaintDevice(device);
    const QFontMetricsF metrics(font, device);
    fontHeight = metrics.ascent() + metrics.descent();
  } else {
    const QFontMetricsF metrics(font);
    fontHeight = metrics.ascent() + metrics.descent();
  }
  // List indent follows the font but does not go below 12: height 20 gives 19, while height 10
  // would give 9.5 and is raised to 12.
  document->setIndentWidth(qMax(12.0, 0.95 * fontHeight));
  const QString compact = html.trimmed().isEmpty() ? QString() : toCompactHtml(html);
  if (compact.isEmpty()) return 0;
  // Must precede setHtml, because Qt applies the default style sheet only while parsing.
  document->setDefaultStyleSheet(QStringLiteral("a{color:%1}").arg(colourText(linkColour)));
  document->setHtml(compact);
  document->setTextWidth(width);

  QTextCursor all(document);
  all.select(QTextCursor::Document);
  QTextCharFormat text;
  text.setForeground(QBrush(textColour, Qt::SolidPattern));
  // Sets one text colour for the whole note, replacing colours stored in it; backgrounds stay.
  // Links are overwritten too, which is why the loop below colours them afterwards.
  all.mergeCharFormat(text);
  QTextCharFormat link;
  link.setForeground(QBrush(linkColour, Qt::SolidPattern));
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid() || !fragment.charFormat().isAnchor()) continue;
      QTextCursor c(document);
      c.setPosition(fragment.position());
      c.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      c.mergeCharFormat(link);
    }
  }
  return document->size().height();
}

}  // namespace dravik::richtext

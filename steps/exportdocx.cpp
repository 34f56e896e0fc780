/*
 * Writes a guide as a Word document, a zip of WordprocessingML parts put together from strings.
 * writeDocx walks the items once and hands paragraphs and pictures to a DocxBuilder, which
 * collects the body in memory, puts each picture into the zip at once and keeps a record of it.
 * After the walk the body is wrapped into document.xml and the records become its relationships,
 * so these two parts can be made only after the last item. The run helpers escape text on its way
 * in, while addParagraph and addRaw take finished XML.
 */
#include "steps/exportfiles.h"
#include "steps/richtext.h"
#include "steps/stepdocexporter.h"
#include "zip/zipwriter.h"

namespace dravik::steps {

namespace {

const QString kDecl =
    QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
const QString kGrey = QStringLiteral("6E6E73");
const QString kDark = QStringLiteral("1D1D1F");
// In EMU, 360000 to the centimetre, so about 20.6 cm. The page leaves 25.7 cm between its margins,
// which gives some lines of text room beside the tallest picture.
constexpr qint64 kMaxPictureHeight = 7400000;
constexpr int kTextWidth = 9638;  // A4 less two margins of 1134 twips

QString hexColor(const QColor& c)
{
  return c.name(QColor::HexRgb).mid(1).toUpper();
}

// An unset accent is an invalid QColor, whose name would come out as black, so a default blue
// steps in.
QColor accentOf(const ExportOptions& options)
{
  return options.accent.isValid() ? options.accent : QColor(0, 125, 255);
}

QString esc(const QString& text)
{
  return StepDocExporter::xmlEscape(text);
}

// A newline inside w:t is not a line break in Word, so the text is split: two lines give two runs,
// the second starting with w:br. An empty text still gives one empty run. The properties come
// first in each run, as the schema requires.
QString docxRuns(const QString& text, const QString& runProperties)
{
  const QStringList pieces = text.split(QLatin1Char('\n'));
  QString out;
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    out += QStringLiteral("<w:r>") + runProperties;
    if (i > 0) out += QStringLiteral("<w:br/>");
    out += QStringLiteral("<w:t xml:space=\"preserve\">%1</w:t></w:r>").arg(esc(pieces.at(i)));
  }
  return out;
}

QString colourRun(const QString& hex)
{
  return QStringLiteral("<w:rPr><w:color w:val=\"%1\"/></w:rPr>").arg(hex);
}

// The schema fixes the order of the elements inside w:rPr, so a new property has to go in at its
// proper place and not just at the end.
QString docxStyledRun(const richtext::Run& run, const QString& colour, bool underline)
{
  QString props = QStringLiteral("<w:rPr>");
  if (run.bold) props += QStringLiteral("<w:b/>");
  if (run.italic) props += QStringLiteral("<w:i/>");
  if (run.strike) props += QStringLiteral("<w:strike/>");
  props += QStringLiteral("<w:color w:val=\"%1\"/>").arg(colour);
  if (underline) props += QStringLiteral("<w:u w:val=\"single\"/>");
  if (!run.background.isEmpty())
    props += QStringLiteral("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"%1\"/>")
                 .arg(run.background.mid(1).toUpper());
  props += QStringLiteral("</w:rPr>");
  return docxRuns(run.text, props);
}

// List markers are written as plain text, since the package has no numbering part; the number
// comes from the paragraph and is not counted here.
QString docxParagraphRuns(const richtext::Paragraph& paragraph, const QString& textColour,
                          const QString& linkColour)
{
  QString out;
  if (paragraph.listKind == 1)
    out += docxRuns(QStringLiteral("•  "), colourRun(textColour));
  else if (paragraph.listKind == 2)
    out += docxRuns(QStringLiteral("%1.  ").arg(paragraph.number), colourRun(textColour));
  for (const richtext::Run& run : paragraph.runs) {
    const bool link = !run.href.isEmpty();
    const QString colour = !run.color.isEmpty() ? run.color.mid(1).toUpper()
                           : link               ? linkColour
                                                : textColour;
    out += docxStyledRun(run, colour, run.underline || link);
  }
  return out;
}

struct DocxImage {
  QString id;
  QString part;
  qint64 cx = 0;
  qint64 cy = 0;
};

// Holds a reference to the writer, which has to outlive it. A picture must be added before the
// paragraph that shows it, because inlineImage needs the record that addImage returns.
class DocxBuilder {
 public:
  DocxBuilder(zip::ZipWriter& zip) : m_zip(zip) {}

  // Properties and runs have to be finished, escaped XML. All three values go in with one arg
  // call, which does not look for markers in what it inserts, so a title containing %1 stays
  // intact.
  void addParagraph(const QString& style, const QString& properties, const QString& runs)
  {
    const QString styleElement =
        style.isEmpty() ? QString() : QStringLiteral("<w:pStyle w:val=\"%1\"/>").arg(style);
    m_body +=
        QStringLiteral("<w:p><w:pPr>%1%2</w:pPr>%3</w:p>").arg(styleElement, properties, runs);
  }
  void addRaw(const QString& xml) { m_body += xml; }

  // Sizes the picture, writes it to the zip as PNG and returns the record needed to place it. A
  // picture keeps its natural size up to the width limit and is not enlarged.
  DocxImage addImage(const QImage& image, int maxWidthTwips)
  {
    const int n = ++m_pictures;
    DocxImage record;
    record.part = QStringLiteral("word/media/image%1.png").arg(n);
    record.id = QStringLiteral("rIdImg%1").arg(n);
    // 635 EMU make a twip and 9525 a pixel at 96 dpi. A 1920 by 1080 picture on the full 9638
    // twips is cut from 18288000 to 6120130 wide and becomes 3442573 high.
    const qint64 maxWidth = qint64(maxWidthTwips) * 635;
    const qint64 width = qint64(image.width()) * 9525;
    record.cx = qMin(width, maxWidth);
    record.cy = record.cx * image.height() / qMax(image.width(), 1);
    // A tall picture is limited by height and narrowed to match: 1080 by 2400 comes to 6120130 by
    // 13600288 and is cut to 3330000 by 7400000. The product in between needs 64 bits.
    if (record.cy > kMaxPictureHeight) {
      record.cx = record.cx * kMaxPictureHeight / record.cy;
      record.cy = kMaxPictureHeight;
    }
    record.cx = qMax<qint64>(1, record.cx);
    record.cy = qMax<qint64>(1, record.cy);
    m_zip.addData(record.part, StepDocExporter::pngBytes(image, 1800));
    m_images.append(record);
    return record;
  }

  // The drawing id is the record's place in m_images plus one, so ids are unique and start at 1; a
  // record not found there would get 0. The size appears twice, for the text flow and for the
  // shape, and the two must match. The name goes into attributes and is therefore escaped.
  QString inlineImage(const DocxImage& image, const QString& name) const
  {
    const int id = int(m_images.indexOf(image) + 1);
    return QStringLiteral(
               "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
               "<wp:extent cx=\"%1\" cy=\"%2\"/><wp:docPr id=\"%3\" name=\"%4\"/>"
               "<wp:cNvGraphicFramePr><a:graphicFrameLocks "
               "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
               "noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>"
               "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
               "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
               "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
               "<pic:nvPicPr><pic:cNvPr id=\"%3\" name=\"%4\"/><pic:cNvPicPr/></pic:nvPicPr>"
               "<pic:blipFill><a:blip r:embed=\"%5\"/><a:stretch><a:fillRect/></a:stretch>"
               "</pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>"
               "<a:ext cx=\"%1\" cy=\"%2\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/>"
               "</a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic></wp:inline>"
               "</w:drawing></w:r>")
        .arg(QString::number(image.cx), QString::number(image.cy), QString::number(id), esc(name),
             image.id);
  }

  QString body() const { return m_body; }
  const QList<DocxImage>& images() const { return m_images; }

 private:
  zip::ZipWriter& m_zip;
  QString m_body;
  int m_pictures = 0;
  QList<DocxImage> m_images;
};

inline bool operator==(const DocxImage& a, const DocxImage& b)
{
  return a.id == b.id;
}

const char kStyles[] =
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\" "
    "w:eastAsia=\"Microsoft YaHei\" w:cs=\"Calibri\"/><w:sz w:val=\"22\"/><w:szCs w:val=\"22\"/>"
    "<w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr>"
    "<w:spacing w:after=\"120\" w:line=\"300\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault>"
    "</w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>"
    "<w:qFormat/></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Title\"><w:name w:val=\"Title\"/>"
    "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/><w:pPr>"
    "<w:spacing w:before=\"0\" w:after=\"160\"/></w:pPr><w:rPr><w:b/><w:sz w:val=\"56\"/>"
    "<w:szCs w:val=\"56\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Subtitle\"><w:name w:val=\"Subtitle\"/>"
    "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/><w:rPr>"
    "<w:color w:val=\"6E6E73\"/><w:sz w:val=\"32\"/><w:szCs w:val=\"32\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/>"
    "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/><w:pPr><w:keepNext/>"
    "<w:spacing w:before=\"360\" w:after=\"100\"/><w:outlineLvl w:val=\"0\"/></w:pPr><w:rPr>"
    "<w:b/><w:sz w:val=\"30\"/><w:szCs w:val=\"30\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Heading2\"><w:name w:val=\"heading 2\"/>"
    "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/><w:pPr><w:keepNext/>"
    "<w:spacing w:before=\"240\" w:after=\"80\"/><w:outlineLvl w:val=\"1\"/></w:pPr><w:rPr>"
    "<w:b/><w:sz w:val=\"26\"/><w:szCs w:val=\"26\"/></w:rPr></w:style>"
    "</w:styles>";

const QString kRelsNs =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

}  // namespace

bool StepDocExporter::writeDocx(const QString& path, const QString& title, const Items& items,
                                QString* error, const ExportOptions& options)
{
  return exportfiles::writeZip(path, error, [&](zip::ZipWriter& zip) {
    DocxBuilder doc(zip);
    const QString accent = hexColor(accentOf(options));
    const QString grey = colourRun(kGrey);

    if (options.cover) {
      if (options.logo.isNull()) {
        doc.addParagraph({}, QStringLiteral("<w:spacing w:before=\"3200\" w:after=\"0\"/>"), {});
      } else {
        const DocxImage logo = doc.addImage(options.logo, 3600);
        doc.addParagraph({}, QStringLiteral("<w:spacing w:before=\"2400\" w:after=\"480\"/>"),
                         doc.inlineImage(logo, QStringLiteral("logo")));
      }
      doc.addParagraph(QStringLiteral("Title"), {}, docxRuns(title, {}));
      // The accent bar is the bottom border of an empty paragraph. The right indent leaves 9638 -
      // 7200 = 2438 twips, about 4.3 cm, for its length; 36 eighths of a point make it 4.5 pt
      // thick.
      doc.addParagraph(
          {},
          QStringLiteral("<w:pBdr><w:bottom w:val=\"single\" w:sz=\"36\" w:space=\"1\" "
                         "w:color=\"%1\"/></w:pBdr><w:spacing w:after=\"360\"/>"
                         "<w:ind w:right=\"7200\"/>")
              .arg(accent),
          {});
      const QString subtitle = options.subtitle.trimmed();
      if (!subtitle.isEmpty())
        doc.addParagraph(QStringLiteral("Subtitle"), {}, docxRuns(subtitle, {}));
      const QString by = coverByLine(options);
      if (!by.isEmpty()) doc.addParagraph({}, {}, docxRuns(by, grey));
      doc.addRaw(QStringLiteral("<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>"));
    } else {
      doc.addParagraph(QStringLiteral("Title"), {}, docxRuns(title, {}));
    }
    doc.addParagraph({}, {}, docxRuns(stepCountText(items), grey));

    for (const ExportItem& item : items) {
      if (item.callout != 0) {
        QColor background;
        QColor calloutAccent;
        calloutColors(item.callout, background, calloutAccent);
        // The title and the note's paragraphs share these properties, so they read as one card.
        // The space after is set to 0 because the document default of 120 twips would otherwise
        // follow each of them.
        const QString box = QStringLiteral(
                                "<w:pBdr><w:left w:val=\"single\" w:sz=\"24\" w:space=\"8\" "
                                "w:color=\"%1\"/></w:pBdr><w:shd w:val=\"clear\" w:color=\"auto\" "
                                "w:fill=\"%2\"/><w:spacing w:before=\"80\" w:after=\"0\"/>"
                                "<w:ind w:left=\"200\" w:right=\"120\"/>")
                                .arg(hexColor(calloutAccent), hexColor(background));
        // The title travels with its note: a page break between them leaves a bare caption.
        const bool note = hasDescription(item);
        doc.addParagraph(
            {}, note ? QStringLiteral("<w:keepNext/>") + box : box,
            docxRuns(calloutTitle(item), QStringLiteral("<w:rPr><w:b/><w:color w:val=\"%1\"/>"
                                                        "<w:sz w:val=\"20\"/></w:rPr>")
                                             .arg(hexColor(calloutAccent))));
        if (note) {
          for (const richtext::Paragraph& p : richtext::toParagraphs(bodyHtml(item)))
            doc.addParagraph({}, box, docxParagraphRuns(p, kDark, accent));
        }
        // An empty paragraph without the box ends the card, so two callouts in a row do not run
        // into one another.
        doc.addParagraph({}, QStringLiteral("<w:spacing w:after=\"160\"/>"), {});
        continue;
      }
      const bool sub = item.sub >= 1;
      const int indent = sub ? 480 : 0;
      const QString indentProps =
          sub ? QStringLiteral("<w:ind w:left=\"%1\"/>").arg(indent) : QString();
      doc.addParagraph(sub ? QStringLiteral("Heading2") : QStringLiteral("Heading1"), indentProps,
                       docxRuns(numberLabel(item) + QStringLiteral(".  "), colourRun(accent)) +
                           docxRuns(item.title, {}));
      if (hasDescription(item)) {
        for (const richtext::Paragraph& p : richtext::toParagraphs(bodyHtml(item))) {
          // One indentation per paragraph: a list item of a sub-step sits under the sub-step's
          // text and one list step further in.
          QString props = indentProps;
          // This replaces the sub-step's indentation and does not add a second w:ind: a list item
          // sits at 360 twips under a step and at 480 + 360 = 840 under a sub-step.
          if (p.listKind != 0) props = QStringLiteral("<w:ind w:left=\"%1\"/>").arg(indent + 360);
          doc.addParagraph({}, props, docxParagraphRuns(p, kGrey, accent));
        }
      }
      if (const QImage image = item.picture(); !image.isNull()) {
        // The indent is taken off the width: a sub-step's picture gets at most 9638 - 480 = 9158
        // twips and so stays inside the right margin.
        const DocxImage picture = doc.addImage(image, kTextWidth - indent);
        doc.addParagraph(
            {}, QStringLiteral("<w:spacing w:before=\"60\" w:after=\"200\"/>") + indentProps,
            doc.inlineImage(picture, item.title.isEmpty() ? QStringLiteral("step") : item.title));
      }
    }

    // Page size and margins here define the text width, 11906 - 2 * 1134 = 9638, so kTextWidth has
    // to follow a change. w:sectPr must remain the last child of w:body.
    const QString document =
        kDecl +
        QStringLiteral(
            "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
            "xmlns:r=\"%1\" "
            "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\">"
            "<w:body>%2<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" "
            "w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\" w:header=\"567\" w:footer=\"567\" "
            "w:gutter=\"0\"/></w:sectPr></w:body></w:document>")
            .arg(kRelsNs, doc.body());
    // The Default entry for png covers all pictures, so their number does not matter here. The
    // document and its styles need an Override because the xml extension only has a generic type.
    const QString contentTypes =
        kDecl +
        QStringLiteral(
            "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
            "<Default Extension=\"rels\" "
            "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
            "<Default Extension=\"png\" ContentType=\"image/png\"/>"
            "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
            "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
            "<Override PartName=\"/word/styles.xml\" ContentType=\"application/"
            "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/></Types>");
    const QString rootRels =
        kDecl + QStringLiteral(
                    "<Relationships "
                    "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                    "<Relationship Id=\"rId1\" Type=\"%1/officeDocument\" "
                    "Target=\"word/document.xml\"/></Relationships>")
                    .arg(kRelsNs);
    QString documentRels =
        kDecl + QStringLiteral(
                    "<Relationships "
                    "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                    "<Relationship Id=\"rIdStyles\" Type=\"%1/styles\" Target=\"styles.xml\"/>")
                    .arg(kRelsNs);
    // Targets are relative to the folder of document.xml, so mid(5) cuts off the leading folder:
    // word/media/image1.png becomes media/image1.png. The ids are those that r:embed uses in the
    // body.
    for (const DocxImage& image : doc.images())
      documentRels += QStringLiteral("<Relationship Id=\"%1\" Type=\"%2/image\" Target=\"%3\"/>")
                          .arg(image.id, kRelsNs, image.part.mid(5));
    documentRels += QStringLiteral("</Relationships>");

    zip.addData(QStringLiteral("[Content_Types].xml"), contentTypes.toUtf8());
    zip.addData(QStringLiteral("_rels/.rels"), rootRels.toUtf8());
    zip.addData(QStringLiteral("word/document.xml"), document.toUtf8());
    zip.addData(QStringLiteral("word/_rels/document.xml.rels"), documentRels.toUtf8());
    zip.addData(QStringLiteral("word/styles.xml"), (kDecl + QString::fromUtf8(kStyles)).toUtf8());
    // A failed addition makes the writer fail its finish, which reports it.
    return true;
  });
}

}  // namespace dravik::steps

/*
 * Builds a PowerPoint file from a guide by composing PresentationML text by hand and packing it
 * into a zip. The slide builders each start a fresh PptxSlide, and the drawing helpers append
 * shape markup and picture bytes to it. writePptx first collects the slides, since the content
 * types, the slide list and the presentation relationships are derived from their number, and then
 * writes the package parts. Ids tie the parts together: a picture's r:embed has to match a
 * relationship of its slide, and that relationship's target has to match a media file in the zip.
 * Positions and sizes are in EMU, 914400 to the inch.
 */
#include "steps/exportfiles.h"
#include "steps/stepdocexporter.h"
#include "zip/zipwriter.h"

#include <QPair>

namespace dravik::steps {

namespace {

const QString kDecl =
    QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
// The presentation, master, layout and slide roots take this as their attribute list. The
// fragments built by the helpers use the a, r and p prefixes without declaring them, so they are
// valid only inside such a root.
const QString kNs = QStringLiteral(
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"");
// Base of the relationship types. relationship() adds the slash and the short type name, so this
// must not end in a slash.
const QString kRel =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
// Properties of the root group that open a shape tree. The group takes id 1, which is why
// PptxSlide starts numbering at 2.
const QString kGroupHeader = QStringLiteral(
    "<p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>"
    "<p:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"0\" cy=\"0\"/><a:chOff x=\"0\" "
    "y=\"0\"/><a:chExt cx=\"0\" cy=\"0\"/></a:xfrm></p:grpSpPr>");
const QString kDark = QStringLiteral("1D1D1F");
const QString kGrey = QStringLiteral("6E6E73");
// Left margin of half an inch. kWidth leaves the same margin on the right: 12192000 - 2 * 457200 =
// 11277600, where 12192000 is the slide width set in writePptx, so these values have to change
// together.
constexpr qint64 kLeft = 457200;
constexpr qint64 kWidth = 11277600;
// Lower limit for step pictures, 280000 above the bottom edge of the 6858000 high slide.
constexpr qint64 kPictureBottom = 6578000;

// One slide under construction. The elements in shapes are painted in the order they were added,
// so later ones cover earlier ones.
struct PptxSlide {
  QString shapes;
  // Relationship id and PNG bytes of each picture. The file name in the zip is chosen only when
  // writePptx writes the slide.
  QList<QPair<QString, QByteArray>> media;
  // Next free shape id. Ids must be unique within a slide, but may repeat on another one.
  int nextId = 2;
};

// QColor gives "#007dff" where the markup needs "007DFF". HexRgb leaves alpha out.
QString hexColor(const QColor& c)
{
  return c.name(QColor::HexRgb).mid(1).toUpper();
}

// Chained arg() calls are fine here because the inserted values are plain numbers and can't bring
// in a new place marker.
QString xfrm(qint64 x, qint64 y, qint64 cx, qint64 cy)
{
  return QStringLiteral("<a:xfrm><a:off x=\"%1\" y=\"%2\"/><a:ext cx=\"%3\" cy=\"%4\"/></a:xfrm>")
      .arg(x)
      .arg(y)
      .arg(cx)
      .arg(cy);
}

// Adds a text box without fill at x, y. size is in hundredths of a point, so 4400 means 44 pt. The
// insets are zero, so text lines up with shapes placed at the same x.
void pptxTextBox(PptxSlide& slide, qint64 x, qint64 y, qint64 cx, qint64 cy, const QString& text,
                 int size, bool bold, const QString& colour)
{
  const int id = slide.nextId++;
  QString paragraphs;
  // A line break in the text becomes a new paragraph. The split keeps empty pieces, so blank lines
  // survive and an empty text still yields one paragraph, which a text body must have.
  for (const QString& piece : text.split(QLatin1Char('\n'))) {
    // All values go in through one arg() call, which fills the markers in a single pass; with
    // chained calls, a "%4" typed in a title could be taken for a marker. Escaping happens here,
    // so callers pass plain text.
    paragraphs += QStringLiteral(
                      "<a:p><a:r><a:rPr lang=\"zh-CN\" sz=\"%1\" b=\"%2\" dirty=\"0\">"
                      "<a:solidFill><a:srgbClr val=\"%3\"/></a:solidFill></a:rPr>"
                      "<a:t>%4</a:t></a:r></a:p>")
                      .arg(QString::number(size), bold ? QStringLiteral("1") : QStringLiteral("0"),
                           colour, StepDocExporter::xmlEscape(piece));
  }
  // paragraphs already contains the guide's own text, so it too has to be inserted by a
  // single-pass arg().
  slide.shapes += QStringLiteral(
                      "<p:sp><p:nvSpPr><p:cNvPr id=\"%1\" name=\"Text %1\"/><p:cNvSpPr "
                      "txBox=\"1\"/><p:nvPr/></p:nvSpPr><p:spPr>%2<a:prstGeom prst=\"rect\">"
                      "<a:avLst/></a:prstGeom><a:noFill/></p:spPr><p:txBody><a:bodyPr "
                      "wrap=\"square\" lIns=\"0\" tIns=\"0\" rIns=\"0\" bIns=\"0\" rtlCol=\"0\" "
                      "anchor=\"t\"><a:normAutofit/></a:bodyPr><a:lstStyle/>%3</p:txBody></p:sp>")
                      .arg(QString::number(id), xfrm(x, y, cx, cy), paragraphs);
}

// Adds a filled rectangle without an outline. It holds no text, but its body still carries one
// empty paragraph because the format requires it.
void pptxShape(PptxSlide& slide, qint64 x, qint64 y, qint64 cx, qint64 cy, const QString& colour,
               bool rounded)
{
  const int id = slide.nextId++;
  slide.shapes += QStringLiteral(
                      "<p:sp><p:nvSpPr><p:cNvPr id=\"%1\" name=\"Shape %1\"/><p:cNvSpPr/><p:nvPr/>"
                      "</p:nvSpPr><p:spPr>%2<a:prstGeom prst=\"%3\"><a:avLst/></a:prstGeom>"
                      "<a:solidFill><a:srgbClr val=\"%4\"/></a:solidFill><a:ln><a:noFill/></a:ln>"
                      "</p:spPr><p:txBody><a:bodyPr rtlCol=\"0\" anchor=\"ctr\"/><a:lstStyle/>"
                      "<a:p><a:endParaRPr lang=\"zh-CN\"/></a:p></p:txBody></p:sp>")
                      .arg(QString::number(id), xfrm(x, y, cx, cy),
                           rounded ? QStringLiteral("roundRect") : QStringLiteral("rect"), colour);
}

// Stores the image as PNG and adds an element that refers to it. The picture is stretched to fill
// cx by cy, so the caller has to keep the proportions; both callers take the size from fitInBox.
void pptxPicture(PptxSlide& slide, const QImage& image, qint64 x, qint64 y, qint64 cx, qint64 cy)
{
  const int id = slide.nextId++;
  // rId1 of a slide is its layout, so pictures count from rId2. The id is computed before the
  // append: an empty list gives rId2, a list with one picture gives rId3.
  const QString rel = QStringLiteral("rId%1").arg(slide.media.size() + 2);
  slide.media.append({rel, StepDocExporter::pngBytes(image, 2000)});
  slide.shapes += QStringLiteral(
                      "<p:pic><p:nvPicPr><p:cNvPr id=\"%1\" name=\"Picture %1\"/><p:cNvPicPr>"
                      "<a:picLocks noChangeAspect=\"1\"/></p:cNvPicPr><p:nvPr/></p:nvPicPr>"
                      "<p:blipFill><a:blip r:embed=\"%2\"/><a:stretch><a:fillRect/></a:stretch>"
                      "</p:blipFill><p:spPr>%3<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>"
                      "</p:spPr></p:pic>")
                      .arg(QString::number(id), rel, xfrm(x, y, cx, cy));
}

struct Box {
  qint64 x, y, cx, cy;
};

// Finds the largest size with the image's proportions that fits in w by h, centred across and
// aligned to the top. Small images are enlarged. Example: 1000 x 500 pixels in 11277600 x 5618000
// gives sx 11277.6 and sy 11236; the smaller one wins, so the result is 11236000 x 5618000, moved
// right by 20800.
Box fitInBox(const QImage& image, qint64 x, qint64 y, qint64 w, qint64 h)
{
  // qMax keeps the division defined for an image without height or width; its size then comes out
  // as 0.
  const double sy = double(h) / qMax(image.height(), 1);
  const double sx = double(w) / qMax(image.width(), 1);
  const double s = qMin(sx, sy);
  const qint64 cx = qint64(image.width() * s);
  const qint64 cy = qint64(image.height() * s);
  return {x + (w - cx) / 2, y, cx, cy};
}

// Lays out the cover from top to bottom. The title keeps its place without a logo, while the
// byline moves up when there is no subtitle.
PptxSlide coverSlide(const QString& title, const ExportOptions& options, const QString& accent)
{
  PptxSlide slide;
  if (!options.logo.isNull()) {
    // Only the size is taken from the box. Its x would centre the logo in the 2400000 wide slot,
    // while kLeft aligns it with the title. The slot ends at 1400000, which is 100000 above the
    // title.
    const Box box = fitInBox(options.logo, kLeft, 700000, 2400000, 700000);
    pptxPicture(slide, options.logo, kLeft, 700000, box.cx, box.cy);
  }
  pptxTextBox(slide, kLeft, 1500000, kWidth, 1500000, title, 4400, true, kDark);
  // The title box ends at 3000000, so the accent bar sits 150000 below it, at 3150000, and the
  // text after it starts at 3410000.
  qint64 y = 1500000 + 1650000;
  pptxShape(slide, kLeft, y, 800000, 60000, accent, true);
  y += 260000;
  const QString subtitle = options.subtitle.trimmed();
  if (!subtitle.isEmpty()) {
    pptxTextBox(slide, kLeft, y, kWidth, 600000, subtitle, 2000, false, kGrey);
    // Height of the subtitle box plus a gap of 100000. The byline lands at 4110000 with a subtitle
    // and at 3410000 without one.
    y += 700000;
  }
  const QString by = StepDocExporter::coverByLine(options);
  if (!by.isEmpty()) pptxTextBox(slide, kLeft, y, kWidth, 400000, by, 1400, false, kGrey);
  return slide;
}

// The colours follow the callout's kind, not the accent chosen in the export options, which is why
// this builder takes no accent.
PptxSlide calloutSlide(const ExportItem& item)
{
  QColor background;
  QColor accent;
  StepDocExporter::calloutColors(item.callout, background, accent);
  PptxSlide slide;
  // The panel has to be added first, as the strip and the texts are painted over it. The texts are
  // inset by 400000 on either side: 457200 + 400000 = 857200 and 11277600 - 800000 = 10477600.
  pptxShape(slide, kLeft, 1800000, kWidth, 3200000, hexColor(background), false);
  pptxShape(slide, kLeft, 1800000, 90000, 3200000, hexColor(accent), false);
  pptxTextBox(slide, 857200, 2050000, 10477600, 500000, StepDocExporter::calloutTitle(item), 2000,
              true, hexColor(accent));
  pptxTextBox(slide, 857200, 2700000, 10477600, 2100000, StepDocExporter::plainDescription(item),
              2400, false, kDark);
  return slide;
}

// Places the heading at the top, then the description if there is one, and gives the picture the
// height that remains.
PptxSlide stepSlide(const ExportItem& item, const QString& accent)
{
  PptxSlide slide;
  pptxShape(slide, 0, 0, 80000, 700000, accent, false);
  // Sub-steps get a 24 pt heading instead of 28 pt.
  pptxTextBox(slide, kLeft, 260000, kWidth, 600000,
              StepDocExporter::numberLabel(item) + QStringLiteral(".  ") + item.title,
              item.sub >= 1 ? 2400 : 2800, true, kDark);
  qint64 y = 960000;
  const QString desc = StepDocExporter::plainDescription(item);
  if (!desc.isEmpty()) {
    pptxTextBox(slide, kLeft, 960000, kWidth, 640000, desc, 1600, false, kGrey);
    // Moves the picture below the description box, which ends at 1600000. The picture then has
    // 6578000 - 1660000 = 4918000 of height instead of 5618000.
    y += 700000;
  }
  if (const QImage image = item.picture(); !image.isNull()) {
    const Box box = fitInBox(image, kLeft, y, kWidth, kPictureBottom - y);
    pptxPicture(slide, image, box.x, box.y, box.cx, box.cy);
  }
  return slide;
}

// The theme is fixed: the chosen accent goes straight into the shapes and doesn't change it. The
// text starts without an XML declaration, which writePptx puts in front. Three entries in each
// style list are the fewest the format accepts.
const char kTheme[] =
    "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" name=\"Dravik\">"
    "<a:themeElements><a:clrScheme name=\"Dravik\">"
    "<a:dk1><a:srgbClr val=\"1D1D1F\"/></a:dk1><a:lt1><a:srgbClr val=\"FFFFFF\"/></a:lt1>"
    "<a:dk2><a:srgbClr val=\"44546A\"/></a:dk2><a:lt2><a:srgbClr val=\"E7E6E6\"/></a:lt2>"
    "<a:accent1><a:srgbClr val=\"007DFF\"/></a:accent1>"
    "<a:accent2><a:srgbClr val=\"2EA04F\"/></a:accent2>"
    "<a:accent3><a:srgbClr val=\"E67E00\"/></a:accent3>"
    "<a:accent4><a:srgbClr val=\"8A51FF\"/></a:accent4>"
    "<a:accent5><a:srgbClr val=\"2ECFC1\"/></a:accent5>"
    "<a:accent6><a:srgbClr val=\"F93442\"/></a:accent6>"
    "<a:hlink><a:srgbClr val=\"007DFF\"/></a:hlink>"
    "<a:folHlink><a:srgbClr val=\"8A51FF\"/></a:folHlink></a:clrScheme>"
    "<a:fontScheme name=\"Dravik\"><a:majorFont><a:latin typeface=\"Calibri\"/><a:ea "
    "typeface=\"\"/><a:cs typeface=\"\"/></a:majorFont><a:minorFont><a:latin "
    "typeface=\"Calibri\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/></a:minorFont>"
    "</a:fontScheme><a:fmtScheme name=\"Dravik\"><a:fillStyleLst>"
    "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
    "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
    "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:fillStyleLst><a:lnStyleLst>"
    "<a:ln w=\"6350\"><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:ln>"
    "<a:ln w=\"12700\"><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:ln>"
    "<a:ln w=\"19050\"><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:ln>"
    "</a:lnStyleLst><a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle>"
    "<a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle>"
    "</a:effectStyleLst><a:bgFillStyleLst>"
    "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
    "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
    "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:bgFillStyleLst>"
    "</a:fmtScheme></a:themeElements></a:theme>";

QString relationships(const QString& body)
{
  return kDecl +
         QStringLiteral(
             "<Relationships "
             "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">") +
         body + QStringLiteral("</Relationships>");
}

// A target is resolved from the folder of the part that owns the relationship, hence
// theme/theme1.xml for the presentation but ../theme/theme1.xml for the master. The values are
// inserted without escaping, so they must not contain XML special characters.
QString relationship(const QString& id, const QString& type, const QString& target)
{
  return QStringLiteral("<Relationship Id=\"%1\" Type=\"%2/%3\" Target=\"%4\"/>")
      .arg(id, kRel, type, target);
}

}  // namespace

bool StepDocExporter::writePptx(const QString& path, const QString& title, const Items& items,
                                QString* error, const ExportOptions& options)
{
  return exportfiles::writeZip(path, error, [&](zip::ZipWriter& zip) {
    // An invalid accent falls back to a blue that comes out as 007DFF, the same as accent1 in
    // kTheme.
    const QString accent =
        hexColor(options.accent.isValid() ? options.accent : QColor(0, 125, 255));

    QList<PptxSlide> slides;
    if (options.cover) slides.append(coverSlide(title, options, accent));
    for (const ExportItem& item : items)
      slides.append(item.callout != 0 ? calloutSlide(item) : stepSlide(item, accent));
    // Without a cover and without items, one blank slide keeps the slide list from being empty.
    if (slides.isEmpty()) slides.append(PptxSlide());

    const QString ct =
        QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml");
    // Each part of the package needs a content type. The Default entries go by file extension, so
    // pictures need nothing further; parts with a more specific type than plain XML need an
    // Override, which the loop below adds for the slides.
    QString types =
        kDecl +
        QStringLiteral(
            "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
            "<Default Extension=\"rels\" "
            "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
            "<Default Extension=\"png\" ContentType=\"image/png\"/>"
            "<Override PartName=\"/ppt/presentation.xml\" "
            "ContentType=\"%1.presentation.main+xml\"/>"
            "<Override PartName=\"/ppt/slideMasters/slideMaster1.xml\" "
            "ContentType=\"%1.slideMaster+xml\"/>"
            "<Override PartName=\"/ppt/slideLayouts/slideLayout1.xml\" "
            "ContentType=\"%1.slideLayout+xml\"/>"
            "<Override PartName=\"/ppt/theme/theme1.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.theme+xml\"/>")
            .arg(ct);
    QString slideIds;
    // The master and the theme take rId1 and rId2. The presentation markup refers to the master as
    // rId1, so that id can't change alone.
    QString presentationRels = relationship(QStringLiteral("rId1"), QStringLiteral("slideMaster"),
                                            QStringLiteral("slideMasters/slideMaster1.xml")) +
                               relationship(QStringLiteral("rId2"), QStringLiteral("theme"),
                                            QStringLiteral("theme/theme1.xml"));
    for (int i = 0; i < slides.size(); ++i) {
      types += QStringLiteral(
                   "<Override PartName=\"/ppt/slides/slide%1.xml\" "
                   "ContentType=\"%2.slide+xml\"/>")
                   .arg(QString::number(i + 1), ct);
      // Slide ids start at 256, the lowest the format allows. For i = 3 the entry is id 259 with
      // rId13, and the relationship added next has to carry the same rId13 and point to
      // slides/slide4.xml.
      slideIds += QStringLiteral("<p:sldId id=\"%1\" r:id=\"rId%2\"/>").arg(256 + i).arg(10 + i);
      presentationRels +=
          relationship(QStringLiteral("rId%1").arg(10 + i), QStringLiteral("slide"),
                       QStringLiteral("slides/slide%1.xml").arg(i + 1));
    }
    types += QStringLiteral("</Types>");

    // Master and layout ids share one range that starts at 2147483648 and must not collide, so the
    // layout listed in the master takes the next number.
    const QString presentation =
        kDecl + QStringLiteral(
                    "<p:presentation %1><p:sldMasterIdLst><p:sldMasterId "
                    "id=\"2147483648\" r:id=\"rId1\"/></p:sldMasterIdLst><p:sldIdLst>%2"
                    "</p:sldIdLst><p:sldSz cx=\"12192000\" cy=\"6858000\"/><p:notesSz "
                    "cx=\"6858000\" cy=\"9144000\"/></p:presentation>")
                    .arg(kNs, slideIds);
    const QString emptyTree =
        QStringLiteral("<p:spTree>") + kGroupHeader + QStringLiteral("</p:spTree>");
    // The background reference 1001 picks the first entry of the theme's background fills and
    // colours it with bg1. The colour map turns bg1 into lt1, which is white in kTheme.
    const QString master =
        kDecl +
        QStringLiteral(
            "<p:sldMaster %1><p:cSld><p:bg><p:bgRef idx=\"1001\"><a:schemeClr val=\"bg1\"/>"
            "</p:bgRef></p:bg>%2</p:cSld><p:clrMap bg1=\"lt1\" tx1=\"dk1\" bg2=\"lt2\" "
            "tx2=\"dk2\" accent1=\"accent1\" accent2=\"accent2\" accent3=\"accent3\" "
            "accent4=\"accent4\" accent5=\"accent5\" accent6=\"accent6\" hlink=\"hlink\" "
            "folHlink=\"folHlink\"/><p:sldLayoutIdLst><p:sldLayoutId id=\"2147483649\" "
            "r:id=\"rId1\"/></p:sldLayoutIdLst></p:sldMaster>")
            .arg(kNs, emptyTree);
    const QString layout =
        kDecl + QStringLiteral(
                    "<p:sldLayout %1 type=\"blank\" preserve=\"1\"><p:cSld name=\"Blank\">"
                    "%2</p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>"
                    "</p:sldLayout>")
                    .arg(kNs, emptyTree);

    zip.addData(QStringLiteral("[Content_Types].xml"), types.toUtf8());
    zip.addData(
        QStringLiteral("_rels/.rels"),
        relationships(relationship(QStringLiteral("rId1"), QStringLiteral("officeDocument"),
                                   QStringLiteral("ppt/presentation.xml")))
            .toUtf8());
    zip.addData(QStringLiteral("ppt/presentation.xml"), presentation.toUtf8());
    zip.addData(QStringLiteral("ppt/_rels/presentation.xml.rels"),
                relationships(presentationRels).toUtf8());
    zip.addData(QStringLiteral("ppt/slideMasters/slideMaster1.xml"), master.toUtf8());
    zip.addData(QStringLiteral("ppt/slideMasters/_rels/slideMaster1.xml.rels"),
                relationships(relationship(QStringLiteral("rId1"), QStringLiteral("slideLayout"),
                                           QStringLiteral("../slideLayouts/slideLayout1.xml")) +
                              relationship(QStringLiteral("rId2"), QStringLiteral("theme"),
                                           QStringLiteral("../theme/theme1.xml")))
                    .toUtf8());
    zip.addData(QStringLiteral("ppt/slideLayouts/slideLayout1.xml"), layout.toUtf8());
    zip.addData(QStringLiteral("ppt/slideLayouts/_rels/slideLayout1.xml.rels"),
                relationships(relationship(QStringLiteral("rId1"), QStringLiteral("slideMaster"),
                                           QStringLiteral("../slideMasters/slideMaster1.xml")))
                    .toUtf8());
    zip.addData(QStringLiteral("ppt/theme/theme1.xml"),
                (kDecl + QString::fromUtf8(kTheme)).toUtf8());

    // Counts across all slides because they share the media folder. Relationship ids start over on
    // each slide: the first pictures of two slides are both rId2, but they are stored as
    // image1.png and image2.png.
    int picture = 0;
    for (int i = 0; i < slides.size(); ++i) {
      const PptxSlide& slide = slides.at(i);
      QString rels = relationship(QStringLiteral("rId1"), QStringLiteral("slideLayout"),
                                  QStringLiteral("../slideLayouts/slideLayout1.xml"));
      // rel was fixed by pptxPicture and already stands in the slide's markup, so it has to be
      // used unchanged.
      for (const auto& [rel, png] : slide.media) {
        const QString file = QStringLiteral("image%1.png").arg(++picture);
        zip.addData(QStringLiteral("ppt/media/") + file, png);
        rels += relationship(rel, QStringLiteral("image"), QStringLiteral("../media/") + file);
      }
      const QString xml = kDecl + QStringLiteral(
                                      "<p:sld %1><p:cSld><p:spTree>%2%3</p:spTree></p:cSld>"
                                      "<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>")
                                      .arg(kNs, kGroupHeader, slide.shapes);
      zip.addData(QStringLiteral("ppt/slides/slide%1.xml").arg(i + 1), xml.toUtf8());
      zip.addData(QStringLiteral("ppt/slides/_rels/slide%1.xml.rels").arg(i + 1),
                  relationships(rels).toUtf8());
    }
    // A failed addition makes the writer fail its finish, which reports it.
    return true;
  });
}

}  // namespace dravik::steps

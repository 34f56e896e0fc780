/*
 * Draws a guide as an A4 PDF, with an optional cover, a heading and then each step or callout
 * below the one before. The flow object holds the current height on the page, which the drawing
 * functions read and advance, so they must run in reading order. Each function first measures its
 * block, lets the flow break the page if the block does not fit, and then draws. Text goes through
 * text documents, which can be cut between lines when they are taller than the page. The target is
 * replaced only after the PDF has been completed and no cancel is pending.
 */
#include "steps/exportfiles.h"
#include "steps/richtext.h"
#include "steps/stepdocexporter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <functional>
#include <memory>

namespace dravik::steps {

namespace {

// The same colours as --fg, --sub and --line in the light scheme of the HTML export: 29, 29, 31 is
// #1d1d1f.
const QColor kText(29, 29, 31);
const QColor kSecondary(110, 110, 115);
const QColor kFrame(229, 229, 234);

// Paints a guide page by page. Everything is laid out in whole device pixels of the printable
// area; `y` runs down the current page. A block that does not fit the rest of the page moves to
// a new one, and a block taller than a whole page is split between lines, so nothing is ever
// drawn past the bottom margin.
class PdfFlow {
 public:
  // Resolution and page size are read once here, so the writer must be fully set up before. At 150
  // dpi a point is 150 / 72, about 2.08 pixels.
  PdfFlow(QPdfWriter& writer, QPainter& painter)
      : m_writer(writer),
        m_painter(painter),
        m_s(writer.resolution() / 72.0),
        m_w(writer.width()),
        m_h(writer.height())
  {
  }

  // Cuts off the fraction: at 150 dpi, 10 points are 20.83 pixels and give 20.
  int px(double points) const { return int(points * m_s); }
  double s() const { return m_s; }
  int width() const { return m_w; }
  int height() const { return m_h; }
  int y = 0;

  QFont font(double points, bool bold) const
  {
    QFont f = QGuiApplication::font();
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
  }

  bool newPage()
  {
    y = 0;
    return m_writer.newPage();
  }
  // The page-break rule: a block of height h that would run past the bottom starts a new page.
  void fit(int h)
  {
    // Without the test for y > 0, a block taller than a page would leave an empty page before it.
    if (y > 0 && y + h > m_h) newPage();
  }

  int textHeight(const QFont& f, int width, const QString& text, int flags = Qt::TextWordWrap)
  {
    // Measured on the device, not through the painter, whose state the drawing changes.
    const QFontMetrics metrics(f, &m_writer);
    // The rectangle is so tall that only the width limits the text, and the result is its natural
    // height.
    return metrics.boundingRect(QRect(0, 0, width, 100000), flags | Qt::AlignLeft, text).height();
  }

  // A plain text as a document, so a text taller than a page can be split between its lines.
  std::unique_ptr<QTextDocument> plainDocument(const QString& text, const QFont& f, int width,
                                               const QColor& colour)
  {
    auto doc = std::make_unique<QTextDocument>();
    // Set before the text is laid out, so that line breaks and heights follow the PDF's resolution
    // and not the screen's.
    doc->documentLayout()->setPaintDevice(&m_writer);
    doc->setDocumentMargin(0);
    doc->setDefaultFont(f);
    doc->setPlainText(text);
    doc->setTextWidth(width);
    // The colour is merged into the characters themselves, which keeps their font and takes
    // precedence over the black that drawDocument() sets as default.
    QTextCursor all(doc.get());
    all.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setForeground(colour);
    all.mergeCharFormat(format);
    return doc;
  }

  std::unique_ptr<QTextDocument> richDocument(const QString& html, int width, const QColor& text,
                                              const QColor& link, int* height)
  {
    auto doc = std::make_unique<QTextDocument>();
    *height = qRound(
        richtext::prepareDocument(doc.get(), html, font(11, false), width, text, link, &m_writer));
    return doc;
  }

  // Draws the document at (x, y), continuing on new pages when it runs past the bottom. Before
  // each page's part, `background` may paint behind it (top, height, first part, last part).
  void drawDocument(QTextDocument& doc, int x, int height,
                    const std::function<void(int, int, bool, bool)>& background = {})
  {
    const QList<int> bottoms = lineBottoms(doc);
    int from = 0;
    bool first = true;
    while (from < height) {
      const int room = m_h - y;
      int to = height;
      if (height - from > room) {
        to = from;
        // Bottoms run from top to bottom, so the last one that fits ends the slice.
        for (int b : bottoms) {
          if (b > from && b - from <= room) to = b;
        }
        if (to == from) {
          // Not even one line fits here. A fresh page is tried first with the same start; only
          // there, with y at 0, is the line cut.
          if (y > 0) {
            newPage();
            continue;
          }
          to = from + room;  // one line taller than a page: cut it
        }
      }
      const bool last = to >= height;
      // Called before the painter is moved, so the background works in page coordinates and lies
      // under the text.
      if (background) background(y, to - from, first, last);
      m_painter.save();
      // Shifts the document so that its row `from` lands on y.
      m_painter.translate(x, y - from);
      m_painter.setClipRect(QRectF(0, from, doc.textWidth(), to - from));
      // Lines that only touch the slice's edges belong to the neighbouring slice; leaving them
      // out keeps their text from being written twice.
      QAbstractTextDocumentLayout::PaintContext context;
      context.clip = QRectF(0, from + 1, doc.textWidth(), qMax(0, to - from - 2));
      // Text without a colour of its own would otherwise take the application's palette, which may
      // be light in a dark theme.
      context.palette.setColor(QPalette::Text, Qt::black);
      doc.documentLayout()->draw(&m_painter, context);
      m_painter.restore();
      y += to - from;
      from = to;
      first = false;
      // After the last slice the page stays, and y is just below the text for the next block.
      if (!last) newPage();
    }
  }

 private:
  static QList<int> lineBottoms(QTextDocument& doc)
  {
    QList<int> bottoms;
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
      const QRectF box = layout->blockBoundingRect(b);
      const QTextLayout* lines = b.layout();
      // Line rectangles are relative to their block, so the block's top is added to get document
      // coordinates.
      for (int i = 0; lines && i < lines->lineCount(); ++i)
        bottoms.append(int(std::floor(box.top() + lines->lineAt(i).rect().bottom())));
    }
    return bottoms;
  }

  QPdfWriter& m_writer;
  QPainter& m_painter;
  double m_s;
  int m_w;
  int m_h;
};

void drawCover(PdfFlow& flow, QPainter& p, const QString& title, const ExportOptions& options,
               const QColor& accent)
{
  const double s = flow.s();
  const int width = flow.width() - flow.px(40);
  QImage logo;
  int logoBlock = 0;
  if (!options.logo.isNull()) {
    // Fits the logo into 200 by 56 points, about 417 by 117 pixels. A logo of 1000 by 500 gets the
    // smaller factor, 0.233; one of 100 by 50 is enlarged by 2.33.
    const double k = qMin(200 * s / options.logo.width(), 56 * s / options.logo.height());
    logo = options.logo.scaled(qMax(1, qRound(options.logo.width() * k)),
                               qMax(1, qRound(options.logo.height() * k)), Qt::KeepAspectRatio,
                               Qt::SmoothTransformation);
    logoBlock = logo.height() + flow.px(36);
  }
  const QFont titleFont = flow.font(34, true);
  const QFont subFont = flow.font(16, false);
  const QFont byFont = flow.font(11, false);
  const int titleH = flow.textHeight(titleFont, width, title);
  const QString subtitle = options.subtitle.trimmed();
  const int subH = subtitle.isEmpty() ? 0 : flow.textHeight(subFont, width, subtitle);
  const QString by = StepDocExporter::coverByLine(options);
  const int bar = flow.px(5);
  const int subBlock = subtitle.isEmpty() ? 0 : subH + flow.px(10);
  const int byBlock = by.isEmpty() ? 0 : flow.px(22);
  const int block = logoBlock + titleH + flow.px(18) + bar + flow.px(18) + subBlock + byBlock;
  flow.y = qMax(0, int(0.3 * flow.height()) - block / 2);
  if (!logo.isNull()) {
    p.drawImage(QPoint(0, flow.y), logo);
    flow.y += logoBlock;
  }
  auto titleDoc = flow.plainDocument(title, titleFont, width, kText);
  // The measured heights only chose the starting point; from here y follows what is really drawn,
  // even across pages.
  flow.drawDocument(*titleDoc, 0, int(std::ceil(titleDoc->size().height())));
  flow.y += flow.px(18);
  flow.fit(bar);
  p.setPen(Qt::NoPen);
  p.setBrush(accent);
  p.drawRoundedRect(QRect(0, flow.y, flow.px(64), bar), bar / 2.0, bar / 2.0);
  flow.y += bar + flow.px(18);
  if (!subtitle.isEmpty()) {
    auto subDoc = flow.plainDocument(subtitle, subFont, width, kSecondary);
    flow.drawDocument(*subDoc, 0, int(std::ceil(subDoc->size().height())));
    flow.y += flow.px(10);
  }
  if (!by.isEmpty()) {
    flow.fit(flow.px(20));
    p.setFont(byFont);
    p.setPen(kSecondary);
    p.drawText(QRect(0, flow.y, width, flow.px(20)), Qt::AlignLeft | Qt::TextSingleLine, by);
  }
  // The guide starts on a page of its own, however short the cover is.
  flow.newPage();
}

void drawCallout(PdfFlow& flow, QPainter& p, const ExportItem& item)
{
  QColor background;
  QColor accent;
  StepDocExporter::calloutColors(item.callout, background, accent);
  const int inset = flow.px(8);
  // Text starts two insets from the left, past the stripe, and keeps one inset free on the right.
  const int inner = flow.width() - 3 * inset;
  const int gap = flow.px(10);
  const int stripe = qMax(2, flow.px(3));
  const QFont captionFont = flow.font(10, true);
  const QString caption = StepDocExporter::calloutTitle(item);
  // No wrap flag, since the caption is drawn without wrapping too.
  const int captionH = flow.textHeight(captionFont, inner, caption, 0);
  int descH = 0;
  std::unique_ptr<QTextDocument> desc;
  if (StepDocExporter::hasDescription(item))
    desc = flow.richDocument(StepDocExporter::bodyHtml(item), inner, kText, accent, &descH);
  const int box = captionH + 2 * inset + (descH > 0 ? gap / 2 + descH : 0);
  flow.fit(box);
  auto paintBox = [&](int top, int height) {
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawRect(QRect(0, top, flow.width(), height));
    p.setBrush(accent);
    p.drawRect(QRect(0, top, stripe, height));
  };
  const int top = flow.y;
  auto paintCaption = [&]() {
    p.setFont(captionFont);
    p.setPen(accent);
    p.drawText(QRect(2 * inset, top + inset, inner, captionH), Qt::AlignLeft, caption);
  };
  // After fit() this fails only for a box taller than a page, and then y is 0.
  if (flow.y + box <= flow.height()) {
    paintBox(top, box);
    paintCaption();
    if (descH > 0) {
      flow.y = top + inset + captionH + gap / 2;
      flow.drawDocument(*desc, 2 * inset, descH);
    }
    // Set from the box, not from the text's end, so that the lower inset is included.
    flow.y = top + box;
  } else {
    // Taller than the page: the box is painted part by part behind the note's lines.
    paintBox(top, inset + captionH + gap / 2);
    paintCaption();
    // The text starts where the painted caption part ends, so the strips join without a gap.
    flow.y = top + inset + captionH + gap / 2;
    // The last strip is extended by the lower inset, but not past the page: if 6 pixels remain and
    // the inset is 16, it grows by 6.
    flow.drawDocument(*desc, 2 * inset, descH, [&](int t, int h, bool, bool last) {
      paintBox(t, h + (last ? qMin(inset, flow.height() - t - h) : 0));
    });
    flow.y += inset;
  }
  flow.y += flow.px(18);
}

void drawStep(PdfFlow& flow, QPainter& p, const ExportItem& item, const QColor& accent)
{
  const bool sub = item.sub > 0;
  const int gutter = flow.px(36);
  const int gap = flow.px(10);
  const int indent = sub ? flow.px(24) : 0;
  const int x = indent + gutter;
  const int column = flow.width() - x;
  const int badgeH = sub ? flow.px(24) : flow.px(26);
  // Kept for the whole function, so a loader runs once per step and its picture is released on
  // return.
  const QImage image = item.picture();

  auto title = flow.plainDocument(item.title, flow.font(14, true), column, kText);
  const int titleH = int(std::ceil(title->size().height()));
  // The reservation is what the drawing really takes: the taller of the title and the badge.
  int block = qMax(titleH, badgeH);
  int descH = 0;
  std::unique_ptr<QTextDocument> desc;
  if (StepDocExporter::hasDescription(item)) {
    desc = flow.richDocument(StepDocExporter::bodyHtml(item), column, kSecondary, accent, &descH);
    if (descH > 0) block += gap / 2 + descH;
  }
  QSize drawn;
  if (!image.isNull()) {
    const double w = column;
    const double h = w * image.height() / qMax(1, image.width());
    double k = 1.0;
    // The height left for the picture if the step had a page to itself. It is zero or less when
    // the text alone fills a page; the factor then stays as it is, and the picture is limited just
    // before drawing.
    const double fitPage = flow.height() - block - gap;
    if (h > fitPage && fitPage > 0) k = fitPage / h;
    const double rest = flow.height() - flow.y - block - gap;
    // Shrinks the picture to stay on this page if it keeps at least 62 percent of its size. With a
    // height of 900, 756 left gives 0.84 and it stays; 456 left gives 0.51, so the step moves to a
    // new page with the picture unshrunk.
    if (flow.y > 0 && h * k > rest && rest > 0 && rest / (h * k) >= 0.62) k = rest / h;
    drawn = QSize(int(w * k), int(h * k));
    block += gap + drawn.height();
  }
  flow.fit(block);

  const QFont badgeFont = flow.font(sub ? 10 : 12, true);
  const QString label = StepDocExporter::numberLabel(item);
  p.setFont(badgeFont);
  const int advance = QFontMetrics(badgeFont, p.device()).horizontalAdvance(label);
  // At least as wide as high, and wider for long labels, but 6 points short of the gutter so that
  // it does not reach the title.
  const int badgeW = qMin(gutter - flow.px(6), qMax(badgeH, advance + flow.px(12)));
  const QRect badge(indent, flow.y, badgeW, badgeH);
  const double radius = badgeH / 2.0;
  if (sub) {
    p.setPen(QPen(accent, qMax(1.0, 1.2 * flow.s())));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(badge, radius, radius);
    p.setPen(accent);
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRoundedRect(badge, radius, radius);
    p.setPen(Qt::white);
  }
  p.drawText(badge, Qt::AlignCenter, label);

  const int top = flow.y;
  flow.drawDocument(*title, x, titleH);
  // Keeps what follows below a badge taller than the title. If the title ran onto another page, y
  // no longer relates to `top` and is left alone.
  if (flow.y == top + titleH) flow.y = qMax(flow.y, top + badgeH);
  if (descH > 0) {
    flow.y += gap / 2;
    flow.drawDocument(*desc, x, descH);
  }
  if (!image.isNull()) {
    flow.y += gap;
    if (drawn.height() > flow.height())
      drawn = drawn.scaled(column, flow.height(), Qt::KeepAspectRatio);
    // Needed when the text was split over pages, as the check for the whole step no longer holds
    // then.
    flow.fit(drawn.height());
    const QRect target(QPoint(x, flow.y), drawn);
    p.drawImage(target, image.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.setPen(QPen(kFrame, qMax(1.0, 0.75 * flow.s())));
    // A main step's badge leaves the accent brush set, which would fill the frame and cover the
    // picture.
    p.setBrush(Qt::NoBrush);
    p.drawRect(target);
    flow.y += drawn.height();
  }
  flow.y += flow.px(22);
}

}  // namespace

bool StepDocExporter::exportPdf(const QString& path, const QString& title, const Items& items,
                                QString* error, const ExportOptions& options)
{
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failWith(error, file.errorString());
  const QColor accent = options.accent.isValid() ? options.accent : QColor(0, 125, 255);
  {
    // This block ends the painter and the writer before the file is checked and committed.
    QPdfWriter writer(&file);
    writer.setResolution(150);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Dravik"));
    QPainter painter;
    if (!painter.begin(&writer)) {
      file.cancelWriting();
      return failWith(error, tr("无法生成 PDF"));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    PdfFlow flow(writer, painter);
    if (options.cover) drawCover(flow, painter, title, options, accent);

    // The title is drawn here even after a cover, which has its own copy.
    auto heading = flow.plainDocument(title, flow.font(22, true), flow.width(), kText);
    flow.drawDocument(*heading, 0, int(std::ceil(heading->size().height())));
    flow.y += flow.px(4);
    const QFont meta = flow.font(11, false);
    painter.setFont(meta);
    const int line = QFontMetrics(meta, &writer).height();
    flow.fit(line);
    painter.setPen(kSecondary);
    painter.drawText(QRect(0, flow.y, flow.width(), line), Qt::AlignLeft, stepCountText(items));
    flow.y += line + flow.px(22);

    for (const ExportItem& item : items) {
      if (item.callout != 0)
        drawCallout(flow, painter, item);
      else
        drawStep(flow, painter, item, accent);
    }
    if (!painter.end()) {
      file.cancelWriting();
      return failWith(error, tr("无法生成 PDF"));
    }
  }
  // An empty result counts as a failure, so it does not replace an existing file.
  if (file.size() <= 0) {
    file.cancelWriting();
    return failWith(error, tr("无法生成 PDF"));
  }
  // The last point at which a cancel can still keep the old target.
  if (exportfiles::isCancelled()) {
    file.cancelWriting();
    return failWith(error, QString());
  }
  if (!file.commit()) return failWith(error, file.errorString());
  return true;
}

}  // namespace dravik::steps

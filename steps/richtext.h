#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

class QPaintDevice;
class QTextDocument;
class QTextFragment;
class QTextBlock;

namespace dravik::richtext {

// Guide notes are kept as a compact HTML subset: <p>, flat <ul>/<ol> with <li>, <strong>, <em>,
// <u>, <s>, <br>, <span style="color:…;background-color:…;"> and <a href> to web addresses only.
// Every conversion walks the blocks and fragments of a QTextDocument built from the input.

struct Run {
  QString text;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  QString href;   // web links only
  QString color;  // "#rrggbb" or empty
  QString background;
};

struct Paragraph {
  QList<Run> runs;
  qint32 listKind = 0;  // 0 none, 1 bulleted, 2 numbered
  qint32 number = 0;    // position in its numbered list, from 1
};

QString toCompactHtml(const QString& html);
QString toPlainText(const QString& html);
QString toMarkdown(const QString& html);
QString plainToHtml(const QString& text);
bool hasFormatting(const QString& html);
QList<Paragraph> toParagraphs(const QString& html);
// Lays the note out in `document` for painting; its height, 0 for an empty note.
double prepareDocument(QTextDocument* document, const QString& html, const QFont& font,
                       double width, const QColor& textColour, const QColor& linkColour,
                       QPaintDevice* device = nullptr);

bool isWebLink(const QString& target);
QString escapeMarkdown(const QString& text);
int listKindOf(const QTextBlock& block);
QString fragmentHtml(const QTextFragment& fragment);

}  // namespace dravik::richtext

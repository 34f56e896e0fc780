#pragma once

#include <QString>

class QTextDocument;

namespace dravik {

// Copied rich text comes from anywhere, and a few bytes of markup can ask for a layout no
// machine finishes: "<img width=10000000>", a cell spanning millions of columns, margins or
// fonts of millions of pixels. These bound such sizes before anything is laid out; real pages
// never come near the caps.

// Row and column spans in the markup itself: the parser builds the table grid they ask for.
QString boundHtmlSpans(const QString& html);

// Image, table, frame, block and font dimensions of a parsed document, for a card at most
// maxWidth logical pixels wide. Call before the first layout.
void boundDocumentGeometry(QTextDocument* document, double maxWidth);

}  // namespace dravik

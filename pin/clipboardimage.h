#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QColor;
class QMimeData;
class QTextDocument;
class QUrl;

namespace dravik {

// Turns what the user copied into a picture to pin: image data unchanged, copied files as their
// picture, a rendered text file or a card listing them, HTML as a rich-text card and plain text
// as prose or, when it looks like source code, as a dark code card. A null image means there is
// nothing to show; where a copied picture was refused (too large, unreadable), *error says why.
// maxWidth is in logical pixels; a ratio of 0 or less counts as 1.
QImage clipboardAsImage(const QMimeData* data, double devicePixelRatio, int maxWidth,
                        QString* error = nullptr);

// At most maxChars of the HTML, never ending inside a tag or a character reference.
QString boundedHtml(const QString& html, int maxChars);
bool looksLikeCode(const QString& text);
QImage renderPlainText(const QString& text, bool code, double devicePixelRatio, int maxWidth);
QImage renderHtmlText(const QString& html, double devicePixelRatio, int maxWidth);
QImage renderLocalFiles(const QList<QUrl>& urls, double devicePixelRatio, int maxWidth,
                        QString* error = nullptr);
QImage renderFileList(const QStringList& paths, double devicePixelRatio, int maxWidth);
QImage renderTextCard(QTextDocument* document, const QColor& background, const QColor& text,
                      double devicePixelRatio, int maxWidth);
double relativeLuminance(const QColor& color);
double averageTextLuminance(const QTextDocument* document);
bool isReadableImage(const QString& path);
const QStringList& textFileSuffixes();

}  // namespace dravik

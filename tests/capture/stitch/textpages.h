#pragma once

// Pages set in a real typeface for the scrolling-capture tests and sweeps: lines of random words,
// short pieces of them far apart, and a banner a site repeats between its sections.

#include <QImage>
#include <QPair>
#include <QRandomGenerator>
#include <QString>

class QFontMetrics;
class QPainter;

namespace dravik::testing {

using IntRange = QPair<int, int>;

inline const QString kSansFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
inline const QString kSansBoldFile =
    QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");

// The family of the font file, loaded for this process; empty when it cannot be loaded.
QString loadFontFamily(const QString& file);
int bounded(QRandomGenerator& rng, IntRange range);
// Lines of random words from top on, one typeface size per line; returns the row below them.
int drawLines(QPainter& p, QRandomGenerator& rng, const QString& family, int width, int top,
              int lines, IntRange pixelSize);
// Short pieces of text, lines to a piece, with gap blank rows between the pieces.
QImage piecesOfText(const QString& family, int width, int height, IntRange lines, IntRange gap,
                    quint32 seed);
// Lines of text all the way down.
QImage denseText(const QString& family, int width, int height, quint32 seed);
// Stripes of a gradient and a line of bold white text.
QImage banner(const QString& boldFamily, int width, int rows);

}  // namespace dravik::testing

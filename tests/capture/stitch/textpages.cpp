#include "textpages.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>

namespace dravik::testing {

// The typeface is loaded from its file, so that the pages are the same on every machine that
// has it and the test does not fall back to whatever the machine offers.
QString loadFontFamily(const QString& file)
{
  const int id = QFontDatabase::addApplicationFont(file);
  if (id < 0) return QString();
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  return families.isEmpty() ? QString() : families.first();
}

int bounded(QRandomGenerator& rng, IntRange range)
{
  return range.first + int(rng.bounded(range.second - range.first + 1));
}

namespace {

QString randomWords(QRandomGenerator& rng, const QFontMetrics& metrics, int width)
{
  QString line;
  for (;;) {
    QString word;
    const int letters = 2 + int(rng.bounded(9));
    for (int i = 0; i < letters; ++i) word += QChar('a' + int(rng.bounded(26)));
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (metrics.horizontalAdvance(longer) > width) return line.isEmpty() ? word : line;
    line = longer;
  }
}

}  // namespace

// Lines of random words from top on, one typeface size per line; returns the row below them.
int drawLines(QPainter& p, QRandomGenerator& rng, const QString& family, int width, int top,
              int lines, IntRange pixelSize)
{
  int y = top;
  for (int i = 0; i < lines; ++i) {
    QFont font(family);
    font.setPixelSize(bounded(rng, pixelSize));
    p.setFont(font);
    const QFontMetrics metrics(font);
    const int lineWidth = width - 40 - int(rng.bounded(width / 3));
    p.drawText(20, y + metrics.ascent(), randomWords(rng, metrics, lineWidth));
    y += metrics.lineSpacing() + 2;
  }
  return y;
}

// Short pieces of text, lines to a piece, with gap blank rows between the pieces.
QImage piecesOfText(const QString& family, int width, int height, IntRange lines, IntRange gap,
                    quint32 seed)
{
  QImage page(width, height, QImage::Format_ARGB32);
  page.fill(Qt::white);
  QPainter p(&page);
  p.setPen(QColor(30, 30, 30));
  QRandomGenerator rng(seed);
  for (int y = 24; y < height - 100;)
    y = drawLines(p, rng, family, width, y, bounded(rng, lines), {13, 15}) + bounded(rng, gap);
  return page;
}

// Lines of text all the way down.
QImage denseText(const QString& family, int width, int height, quint32 seed)
{
  QImage page(width, height, QImage::Format_ARGB32);
  page.fill(Qt::white);
  QPainter p(&page);
  p.setPen(QColor(30, 30, 30));
  QRandomGenerator rng(seed);
  drawLines(p, rng, family, width, 8, (height - 30) / 19, {14, 14});
  return page;
}

// A banner as a site repeats it between sections: stripes of a gradient and a line of bold
// white text.
QImage banner(const QString& boldFamily, int width, int rows)
{
  QImage image(width, rows, QImage::Format_ARGB32);
  QPainter p(&image);
  QLinearGradient gradient(0, 0, width, rows);
  gradient.setColorAt(0, QColor(30, 60, 140));
  gradient.setColorAt(1, QColor(150, 40, 110));
  p.fillRect(image.rect(), gradient);
  for (int y = 0; y < rows; y += 8) p.fillRect(QRect(0, y, width, 4), QColor(0, 0, 0, 90));
  QFont font(boldFamily);
  font.setPixelSize(22);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, width, rows), Qt::AlignCenter, QStringLiteral("New arrivals every week"));
  return image;
}

}  // namespace dravik::testing

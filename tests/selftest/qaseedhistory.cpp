// Fills a capture-history folder with image records, for the flows that step through or
// scroll the history:  qa_seed_history <folder> <count>
#include "history/capturehistory.h"
#include "history/historyrecord.h"

#include <QColor>
#include <QGuiApplication>
#include <QDateTime>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char* argv[])
{
  // Text is drawn into the images: that needs the fonts of a GUI application.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: qa_seed_history <folder> <count>\n");
    return 2;
  }
  dravik::CaptureHistory history(args.at(1));
  const int count = args.at(2).toInt();
  for (int i = 0; i < count; ++i) {
    QImage image(320 + 16 * (i % 5), 200 + 12 * (i % 4), QImage::Format_RGB32);
    image.fill(QColor::fromHsv((i * 37) % 360, 150, 220));
    QPainter p(&image);
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("seed %1").arg(i + 1));
    p.end();
    dravik::HistoryRecord record;
    record.createdAt = QDateTime::currentDateTime().addSecs(i - count);
    // Distinct selections, so that stepping to a record shows as a change of selection.
    record.rect = QRectF(300 + 10 * i, 220 + 6 * i, image.width(), image.height());
    record.sourceSize = image.size();
    history.addCapture(record, image, image);
  }
  std::printf("%d records in %s\n", history.count(), qPrintable(args.at(1)));
  return history.count() >= count ? 0 : 1;
}

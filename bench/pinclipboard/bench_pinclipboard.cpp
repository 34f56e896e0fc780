// Times pinning copied HTML as a card, for a table copied from a browser at 100 KB and 2 MB.
// "unbounded" repeats the earlier way (the whole HTML parsed to check it shows text, then
// parsed and laid out again to render); "bounded" is clipboardAsImage as it is now. The work
// runs on the GUI thread while the user waits for the pin.
//
// Usage: bench_pinclipboard [runs]   (default 3; the median run is reported)

#include "pin/clipboardimage.h"

#include <QElapsedTimer>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace dravik;

namespace {

QString browserTable(int chars)
{
  QString html = QStringLiteral("<table style='border-collapse:collapse'>");
  for (int i = 0; html.size() < chars; ++i)
    html += QStringLiteral(
                "<tr><td style='padding:2px 6px;border:1px solid #ccc'>%1</td>"
                "<td style='padding:2px 6px;border:1px solid #ccc'>Item %2 &amp; details</td>"
                "<td style='padding:2px 6px;border:1px solid #ccc;text-align:right'>%3</td></tr>")
                .arg(i)
                .arg(i * 13)
                .arg(i * 7.25, 0, 'f', 2);
  return html + QStringLiteral("</table>");
}

QImage unbounded(const QString& html)
{
  QTextDocument probe;
  probe.setHtml(html);
  if (probe.toPlainText().trimmed().isEmpty()) return QImage();
  QTextDocument doc;
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(16);
  doc.setDefaultFont(font);
  doc.setHtml(html);
  return renderTextCard(&doc, Qt::white, Qt::black, 1.0, 760);
}

double medianMs(int runs, const std::function<QImage()>& work, QSize* size)
{
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer timer;
    timer.start();
    const QImage image = work();
    times.push_back(timer.nsecsElapsed() / 1e6);
    *size = image.size();
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

  std::printf("%-8s %-10s %10s %12s\n", "html", "path", "median ms", "card");
  for (const int kb : {100, 2048}) {
    const QString html = browserTable(kb * 1024);
    QMimeData data;
    data.setHtml(html);
    QSize size;
    const double before = medianMs(
        runs, [&] { return unbounded(html); }, &size);
    std::printf("%-8s %-10s %10.1f %5dx%-6d\n", qPrintable(QStringLiteral("%1 KB").arg(kb)),
                "unbounded", before, size.width(), size.height());
    const double after = medianMs(
        runs, [&] { return clipboardAsImage(&data, 1.0, 760); }, &size);
    std::printf("%-8s %-10s %10.1f %5dx%-6d\n", qPrintable(QStringLiteral("%1 KB").arg(kb)),
                "bounded", after, size.width(), size.height());
  }
  return 0;
}

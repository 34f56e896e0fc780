// The web browser as the text-view program: a page with the same marks as the Qt views, shown by
// Chromium, which glides a notch's rows over several frames as browsers do. The page says through
// its console where its marks lie and where it is scrolled to; the browser's window is found on
// the screen by its first mark.

#include "realscrollbrowser.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <iostream>

namespace dravik::realscroll {

namespace {

QString page(int* marks, const std::function<QColor(int)>& markColour)
{
  QString html = QStringLiteral(
      "<!DOCTYPE html><html><head><meta charset='utf-8'><style>"
      "body{margin:0;font:13px 'DejaVu Sans';background:#fff;color:#222}"
      ".l{height:20px;line-height:20px;white-space:nowrap;overflow:hidden}"
      ".m{display:inline-block;width:28px;height:16px;margin-top:2px;vertical-align:top}"
      "table{border-collapse:collapse;width:90%}td{border:1px solid #555;height:27px;padding:0 "
      "4px}"
      ".banner{background:#2d6cdf;color:#fff;height:44px;line-height:44px;padding-left:12px}"
      "</style></head><body>");
  int n = 0;
  auto line = [&](int gapAbove) {
    html += QStringLiteral(
                "<div class='l' style='margin-top:%1px'><span class='m' data-n='%2' "
                "style='background:%3'></span> %4 paragraph text %5 with words</div>")
                .arg(gapAbove)
                .arg(n)
                .arg(markColour(n).name())
                .arg(n, 4, 10, QLatin1Char('0'))
                .arg(n * 104729 % 10000);
    ++n;
  };
  for (int part = 0; part < 9; ++part) {
    for (int i = 0; i < 4; ++i) line(0);
    // A table of rows alike, 28 px apart, with the same borders.
    html += QStringLiteral("<table>");
    for (int r = 0; r < 3 + part % 4; ++r)
      html += QStringLiteral("<tr><td>cell</td><td>same</td><td>row</td></tr>");
    html += QStringLiteral("</table>");
    line(6);
    // A banner repeated down the page, the same each time.
    html += QStringLiteral("<div class='banner'>BANNER · the same every time</div>");
    line(6);
    // A long blank stretch before the next part.
    line(180 + part * 97 % 420);
  }
  html += QStringLiteral(
      "<script>"
      "addEventListener('load',()=>{"
      "let r='refs';"
      "for(const m of document.querySelectorAll('.m'))"
      "r+=' '+m.dataset.n+':'+Math.round(m.getBoundingClientRect().top+scrollY);"
      "console.log(r);"
      "const e=document.documentElement;"
      "console.log('size '+innerWidth+' '+innerHeight+' '+e.clientWidth);});"
      "addEventListener('scroll',()=>console.log('at '+scrollY));"
      "</script></body></html>");
  *marks = n;
  return html;
}

// Where a colour first shows on the screen, top row first.
QPoint findOnScreen(const QColor& colour)
{
  QScreen* screen = QGuiApplication::primaryScreen();
  const QImage shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb want = colour.rgb() | 0xff000000u;
  for (int y = 0; y < shot.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
    for (int x = 0; x < shot.width(); ++x)
      if ((row[x] | 0xff000000u) == want) return screen->geometry().topLeft() + QPoint(x, y);
  }
  return QPoint(-1, -1);
}

}  // namespace

bool browserAvailable()
{
  return !QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty();
}

int runBrowserView(const QRect& geometry, const std::function<QColor(int)>& markColour)
{
  QTemporaryDir dir;
  int marks = 0;
  QFile file(dir.filePath(QStringLiteral("page.html")));
  if (!file.open(QIODevice::WriteOnly)) return 2;
  file.write(page(&marks, markColour).toUtf8());
  file.close();

  QString refs;
  QSize inner;
  int clientWidth = 0;
  int scrolled = 0;
  QElapsedTimer sinceScroll;
  sinceScroll.start();
  QProcess browser;
  QByteArray pending;
  // The page's console, as the browser logs it: `... "refs 0:2 1:22", source: file:...`.
  const QRegularExpression said(QStringLiteral("CONSOLE[^\\]]*\\] \"(.*)\", source:"));
  QObject::connect(&browser, &QProcess::readyReadStandardError, [&] {
    pending += browser.readAllStandardError();
    for (int at = pending.indexOf('\n'); at >= 0; at = pending.indexOf('\n')) {
      const QString line = QString::fromUtf8(pending.left(at));
      pending.remove(0, at + 1);
      const QRegularExpressionMatch m = said.match(line);
      if (!m.hasMatch()) continue;
      const QStringList words = m.captured(1).split(QLatin1Char(' '));
      if (words.value(0) == QLatin1String("refs")) {
        refs = QStringList(words.mid(1)).join(QLatin1Char(' '));
      } else if (words.value(0) == QLatin1String("size")) {
        inner = QSize(words.value(1).toInt(), words.value(2).toInt());
        clientWidth = words.value(3).toInt();
      } else if (words.value(0) == QLatin1String("at")) {
        scrolled = int(words.value(1).toDouble());
        sinceScroll.restart();
      }
    }
  });
  browser.start(
      QStringLiteral("chromium"),
      {QStringLiteral("--no-sandbox"), QStringLiteral("--test-type"),
       QStringLiteral("--no-first-run"), QStringLiteral("--no-default-browser-check"),
       QStringLiteral("--disable-gpu"), QStringLiteral("--force-device-scale-factor=1"),
       QStringLiteral("--force-color-profile=srgb"),
       QStringLiteral("--disable-features=Translate,OverlayScrollbar"),
       QStringLiteral("--user-data-dir=") + dir.filePath(QStringLiteral("profile")),
       QStringLiteral("--enable-logging=stderr"), QStringLiteral("--v=0"),
       QStringLiteral("--window-position=%1,%2").arg(geometry.x()).arg(geometry.y()),
       QStringLiteral("--window-size=%1,%2").arg(geometry.width()).arg(geometry.height()),
       QStringLiteral("--app=") + QUrl::fromLocalFile(file.fileName()).toString()});
  if (!browser.waitForStarted(10000)) return 2;
  auto stop = [&browser] {
    browser.terminate();
    if (!browser.waitForFinished(5000)) browser.kill();
  };
  // The page laid out and drawn: its first mark on the screen is the viewport's top left corner
  // (the page has no margin), two rows down.
  QPoint corner(-1, -1);
  const bool shown = QTest::qWaitFor(
      [&] {
        if (refs.isEmpty() || inner.isEmpty()) return false;
        corner = findOnScreen(markColour(0));
        return corner.x() >= 0;
      },
      80000);
  if (!shown) {
    stop();
    return 2;
  }
  const QRect viewport(corner - QPoint(0, 2), QSize(clientWidth, inner.height()));
  std::cout << "viewport " << viewport.x() << ' ' << viewport.y() << ' ' << viewport.width() << ' '
            << viewport.height() << " bar " << viewport.x() + clientWidth << ' '
            << inner.width() - clientWidth << " marks " << marks << " refs " << refs.toStdString()
            << std::endl;

  // Answers "value" with the scroll position once the glide has settled, "keys" with none (the
  // browser's keys are its own).
  QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    std::string lineIn;
    if (!std::getline(std::cin, lineIn)) {
      QCoreApplication::quit();
      return;
    }
    if (lineIn == "keys") {
      std::cout << "keys" << std::endl;
      return;
    }
    const bool settled = QTest::qWaitFor([&] { return sinceScroll.elapsed() > 400; }, 5000);
    std::cout << "value " << (settled ? scrolled : -1) << std::endl;
  });
  QObject::connect(&browser, &QProcess::finished, qApp, &QCoreApplication::quit);
  const int rc = QApplication::exec();
  QObject::disconnect(&browser, nullptr, nullptr, nullptr);
  stop();
  return rc;
}

}  // namespace dravik::realscroll

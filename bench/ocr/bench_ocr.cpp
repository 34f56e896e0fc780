// Prints OCR timings for a 1920x1080 screenshot full of text: detection and recognition apart,
// averaged over several runs, and the peak resident memory; then the same for a 1200x5000
// scrolling screenshot, which detection reads in strips. Run it under `taskset -c 0` for the
// one-core figure.

#include "ocr/ocrengine.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <sys/resource.h>

#include <cstdio>

using dravik::ocr::OcrEngine;
using dravik::ocr::OcrResult;

namespace {

QImage textScreen()
{
  QImage img(1920, 1080, QImage::Format_RGB32);
  img.fill(QColor(250, 250, 250));
  QPainter p(&img);
  p.setPen(QColor(30, 30, 30));
  QFont f(QStringLiteral("WenQuanYi Micro Hei"));
  f.setPixelSize(22);
  p.setFont(f);
  const QStringList samples{
      QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789"),
      QStringLiteral("屏幕截图与文字识别，今天天气很好，温度25度。"),
      QStringLiteral("价格：199.00元，数量：42件，合计8358.00元"),
      QStringLiteral("Settings > Capture > Save folder: ~/Pictures/Dravik")};
  for (int i = 0; i < 35; ++i)
    p.drawText(60 + (i % 3) * 40, 40 + i * 29, samples[i % samples.size()]);
  return img;
}

QImage tallScreen()
{
  QImage img(1200, 5000, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setPen(Qt::black);
  QFont f(QStringLiteral("WenQuanYi Micro Hei"));
  f.setPixelSize(16);
  p.setFont(f);
  for (int y = 40, i = 0; y < img.height() - 20; y += 60, ++i)
    p.drawText(50 + (i % 4) * 30, y, QStringLiteral("Item %1 of the scrolling page, total %2")
                                         .arg(i + 1)
                                         .arg(i * 37 % 1000));
  return img;
}

}  // namespace

int main(int argc, char** argv)
{
  QGuiApplication app(argc, argv);
  const QString models = OcrEngine::findModelDir();
  if (models.isEmpty()) {
    std::fprintf(stderr, "no OCR models found (run scripts/setup.sh)\n");
    return 1;
  }
  OcrEngine engine;
  QString error;
  if (!engine.load(models, &error)) {
    std::fprintf(stderr, "load failed: %s\n", qPrintable(error));
    return 1;
  }
  const QImage screen = textScreen();
  engine.recognize(screen);  // warm-up
  const int runs = 3;
  for (const bool batch : {false, true}) {
    engine.setBatchRecognition(batch);
    double det = 0, rec = 0;
    int lines = 0;
    QString text;
    for (int i = 0; i < runs; ++i) {
      const OcrResult r = engine.recognize(screen);
      det += r.detMs;
      rec += r.recMs;
      lines = int(r.lines.size());
      text = r.fullText();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("1920x1080 text screen, %s: %d lines; detection %.1f ms, recognition %.1f ms "
                "(%.1f ms/line), peak RSS %.0f MB, text hash %08x\n",
                batch ? "batched recognition" : "one line per run", lines, det / runs,
                rec / runs, rec / runs / qMax(1, lines), usage.ru_maxrss / 1024.0,
                unsigned(qHash(text)));
  }
  engine.setBatchRecognition(false);
  const QImage tall = tallScreen();
  double det = 0, rec = 0;
  int lines = 0;
  for (int i = 0; i < runs; ++i) {
    const OcrResult r = engine.recognize(tall);
    det += r.detMs;
    rec += r.recMs;
    lines = int(r.lines.size());
  }
  std::printf("1200x5000 scrolling screenshot (83 lines drawn), one line per run: %d lines; "
              "detection %.1f ms, recognition %.1f ms\n",
              lines, det / runs, rec / runs);
  return 0;
}

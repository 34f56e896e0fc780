/*
 * Recognises the text in one image and prints the timings, with the model folder in use. The image
 * is read first, then a model folder is chosen, the engine loaded and the same image recognised
 * twice. It returns 2 for an unreadable image, 1 when loading or recognition fails, and 0
 * otherwise.
 */
#include "app/probes/privateprofile.h"
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "ocr/ocrengine.h"
#include "ocr/ocrresult.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTextStream>

namespace dravik::probes {

int ocrImage(const QStringList& args)
{
  QTextStream& out = probeOut();
  const QString path = optionValue(args, QStringLiteral("--ocr-image"));
  const QImage image(path);
  if (image.isNull()) {
    out << "无法读取图片: " << path << '\n';
    out.flush();
    return 2;
  }
  // Models the user installed live in their own data folder, which the probe's private profile
  // hides; they are only read.
  if (ocr::OcrEngine::findModelDir().isEmpty() && !qEnvironmentVariableIsSet("DRAVIK_OCR_MODELS")) {
    const QString userModels = PrivateProfile::userDataLocation() + QStringLiteral("/models/ocr");
    if (ocr::OcrEngine::hasModels(userModels)) qputenv("DRAVIK_OCR_MODELS", userModels.toUtf8());
  }
  out << "OCR 可用=" << (ocr::OcrEngine::isAvailable() ? 1 : 0)
      << " 模型目录=" << ocr::OcrEngine::findModelDir() << '\n';
  ocr::OcrEngine engine;
  QElapsedTimer clock;
  clock.start();
  QString error;
  if (!engine.load(ocr::OcrEngine::findModelDir(), &error)) {
    out << "加载失败: " << error << '\n';
    out.flush();
    return 1;
  }
  out << "加载 " << clock.elapsed() << " ms\n";
  // Both runs share the loaded engine, so their times can be compared without the loading cost;
  // the clock restarts for each. The recognised lines are printed after the first run only.
  for (int run = 1; run <= 2; ++run) {
    clock.restart();
    const ocr::OcrResult result = engine.recognize(image);
    out << "第 " << run << " 次：ok=" << (result.ok ? 1 : 0) << " 行数=" << result.lines.size()
        << " det=" << result.detMs << "ms rec=" << result.recMs << "ms 总=" << clock.elapsed()
        << "ms 回退整图=" << (result.fullImageFallback ? 1 : 0) << '\n';
    if (!result.ok) {
      out << "错误: " << result.error << '\n';
      out.flush();
      return 1;
    }
    if (run == 1)
      for (const ocr::OcrLine& line : result.lines)
        out << "  [" << line.box.x() << ',' << line.box.y() << ' ' << line.box.width() << 'x'
            << line.box.height() << "] conf=" << line.score << "  " << line.text << '\n';
    out.flush();
  }
  out.flush();
  return 0;
}

}  // namespace dravik::probes

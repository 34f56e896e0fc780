/*
 * Checks OcrEngine and OcrService by painting pictures with known text, recognising them with the
 * installed models and comparing what is read with what was painted. The free functions build the
 * pictures and tiny hand-encoded ONNX models; the slots that need a broken install copy the real
 * models to a temporary folder and remove, corrupt or replace one file there. initTestCase has to
 * come first, because it finds the model folder that later slots take from m_models. Engine slots
 * call recognize directly, while the service slots queue requests and wait in the event loop for
 * callbacks, or use the blocking recognizeSync.
 */
#include <QtTest>

#include "ocr/ocrengine.h"
#include "protobufwriter.h"
#include "ocr/ocrservice.h"
#include "testkit/testkit.h"

#include <QFile>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

using namespace dravik::ocr;
using namespace dravik::testkit::protobuf;

namespace {

// Removes whitespace from both sides of a comparison, so a space the recogniser adds or loses
// between words is not counted as a misreading: "Item 1 report" and "Item1 report" both become
// "Item1report".
QString squeeze(QString s)
{
  s.remove(QRegularExpression(QStringLiteral("\\s")));
  return s;
}

// Lines of Chinese, English and digits in two sizes, black on white, as a screenshot has them.
struct TextPage {
  QImage image;
  // Entry i of texts belongs to entry i of rects when both are filled. makeTallPage fills in texts
  // alone, so its callers cannot use rects.
  QStringList texts;
  QList<QRect> rects;
};

TextPage makeTextPage()
{
  TextPage page;
  page.image = QImage(1000, 420, QImage::Format_RGB32);
  page.image.fill(Qt::white);
  QPainter p(&page.image);
  p.setPen(Qt::black);
  const QList<QPair<QString, int>> lines{{QStringLiteral("屏幕截图与文字识别"), 34},
                                         {QStringLiteral("今天天气很好，温度25度。"), 34},
                                         {QStringLiteral("The quick brown fox jumps"), 22},
                                         {QStringLiteral("价格199元，数量42"), 22}};
  // y is the top of the current line, not its baseline. The four lines start at 30, 118, 206 and
  // 270, because each step is twice the font size plus 20, and this leaves the last one well
  // inside the 420-pixel height.
  int y = 30;
  for (const auto& [text, px] : lines) {
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(px);
    p.setFont(f);
    // boundingRect is relative to the baseline origin, so it is moved by the same offset that
    // drawText uses. The rectangle must be computed after setFont, since the metrics come from the
    // painter's current font.
    const QRect r = p.fontMetrics().boundingRect(text).translated(40, y + p.fontMetrics().ascent());
    p.drawText(40, y + p.fontMetrics().ascent(), text);
    page.texts << text;
    page.rects << r;
    y += px * 2 + 20;
  }
  return page;
}

// Minimal ONNX models: an image tensor "x" in, "y" out.
QByteArray node(const QByteArray& in, const QByteArray& out, const QByteArray& op,
                const QByteArray& attribute = {})
{
  // The numbers are the field numbers of an ONNX node: input, output, operator type and attribute.
  // This helper gives a node exactly one input and one output, which is enough to chain nodes by
  // reusing a name.
  QByteArray n = bytesField(1, in) + bytesField(2, out) + bytesField(4, op);
  if (!attribute.isEmpty()) n += bytesField(5, attribute);
  return n;
}

QByteArray onnxModel(const QList<QByteArray>& nodes, int outputType)
{
  QByteArray shape;
  // The dimensions are given names instead of sizes, so the model accepts whatever batch, height
  // and width the engine feeds it. Fixed numbers here could make the runtime reject the input
  // before the output under test is produced.
  for (const char* dim : {"n", "c", "h", "w"}) shape += bytesField(1, bytesField(2, dim));
  const QByteArray inputType = bytesField(1, intField(1, 1) + bytesField(2, shape));
  QByteArray graph;
  for (const QByteArray& n : nodes) graph += bytesField(1, n);
  // The graph input and output must carry the names "x" and "y" that the nodes use. The input is
  // declared as a float tensor; the output declares an element type but no shape.
  graph +=
      bytesField(2, "g") + bytesField(11, bytesField(1, "x") + bytesField(2, inputType)) +
      bytesField(12, bytesField(1, "y") + bytesField(2, bytesField(1, intField(1, outputType))));
  // The 13 is the operator set version, and singleCropModel depends on it: ReduceMean takes its
  // axes as an attribute there, while from version 18 on it expects them as an input.
  return intField(1, 7) + bytesField(7, graph) +
         bytesField(8, bytesField(1, "") + intField(2, 13));
}

// Casts the image to bytes: the output is not the float tensor the engine reads.
QByteArray castToBytesModel()
{
  constexpr int kUint8 = 2;
  // The two values of 2 are unrelated: kUint8 is the element type to cast to, while the last one
  // marks the attribute as holding a single integer. The graph output is declared with the same
  // element type as the cast, so the model is consistent and loads.
  return onnxModel(
      {node("x", "y", "Cast", bytesField(1, "to") + intField(3, kUint8) + intField(20, 2))},
      kUint8);
}

// Averages over the batch: a float output that answers one crop but not a batch of several.
QByteArray singleCropModel()
{
  constexpr int kFloat = 1;
  constexpr int kInts = 7;
  // Axis 0 is the batch, and ReduceMean keeps the reduced dimension at size 1 by default. One crop
  // therefore gives a batch of 1 as expected, but three crops also give 1, which no longer matches
  // the number of crops sent.
  const QByteArray axes = bytesField(1, "axes") + intField(8, 0) + intField(20, kInts);
  return onnxModel({node("x", "m", "ReduceMean", axes), node("m", "y", "Neg")}, kFloat);
}

// A scrolling screenshot: 1200 pixels wide with a line of 16-pixel text every 60 pixels.
TextPage makeTallPage(int height)
{
  TextPage page;
  page.image = QImage(1200, height, QImage::Format_RGB32);
  page.image.fill(Qt::white);
  QPainter p(&page.image);
  p.setPen(Qt::black);
  QFont f(QStringLiteral("WenQuanYi Micro Hei"));
  f.setPixelSize(16);
  p.setFont(f);
  const QStringList words{QStringLiteral("report"), QStringLiteral("window"),
                          QStringLiteral("number"), QStringLiteral("screen"),
                          QStringLiteral("folder"), QStringLiteral("capture")};
  // y is a baseline here. It starts at 40 and stops 20 pixels above the bottom edge so that the
  // last line is not cut: a height of 2000 gives 33 lines, 3000 gives 49 and 5000 gives 83.
  for (int y = 40, i = 0; y < page.image.height() - 20; y += 60, ++i) {
    // The running item number makes each line's text different from the others, so a search for
    // one line cannot be satisfied by another. For i = 0 the text is "Item 1 report number total
    // 0".
    const QString text = QStringLiteral("Item %1 %2 %3 total %4")
                             .arg(i + 1)
                             .arg(words.at(i % words.size()), words.at((i * 5 + 2) % words.size()))
                             .arg(i * 37 % 1000);
    // The indent cycles through 50, 80, 110 and 140 pixels, so neighbouring lines do not start in
    // the same column.
    p.drawText(50 + (i % 4) * 30, y, text);
    page.texts << text;
  }
  return page;
}

// The fewest edits that turn some part of `text` into `pattern`.
int editsToFindIn(const QString& text, const QString& pattern)
{
  // Row j: edits to match pattern[0, j) ending at the current character of the text; a match may
  // start anywhere, so the empty pattern costs nothing at every position.
  std::vector<int> row(size_t(pattern.size()) + 1);
  // Before any text is read, matching the first j characters of the pattern costs j insertions.
  // This also makes an empty text cost the whole pattern length.
  for (int j = 0; j <= pattern.size(); ++j) row[size_t(j)] = j;
  int best = row.back();
  for (const QChar c : text) {
    // row[0] stays 0 for the whole run, which is what lets a match begin at any character.
    // Starting diagonal from it gives the first pattern character a free predecessor.
    int diagonal = row[0];
    for (int j = 1; j <= pattern.size(); ++j) {
      // The table is kept in one row, so the old value has to be saved before it is overwritten:
      // it becomes the diagonal neighbour of the next j.
      const int above = row[size_t(j)];
      row[size_t(j)] = std::min({above + 1, row[size_t(j) - 1] + 1,
                                 diagonal + (c == pattern.at(j - 1) ? 0 : 1)});
      diagonal = above;
    }
    // Taking the minimum after each character lets a match end anywhere too, so text after it
    // costs nothing. For text "xacy" and pattern "ab" the last cell goes 2, 1, 1, 2 and the result
    // is 1: "ac" with one letter replaced.
    best = std::min(best, row.back());
  }
  return best;
}

// A test screen that is busy all over: a pale gradient, a faint 100-pixel grid, 14-pixel
// coordinate labels, rows of grey blocks the size of words, and one large title in the middle.
// Detection marks many of the block rows too, and the title's region picks up stray pixels.
QImage makeBusyScreen(const QString& title)
{
  QImage image(1920, 1080, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient gradient(0, 0, image.width(), image.height());
  gradient.setColorAt(0, QColor(207, 227, 255));
  gradient.setColorAt(1, QColor(255, 224, 200));
  p.fillRect(image.rect(), gradient);
  p.setPen(QColor(0, 0, 0, 60));
  for (int x = 0; x < image.width(); x += 100) p.drawLine(x, 0, x, image.height());
  for (int y = 0; y < image.height(); y += 100) p.drawLine(0, y, image.width(), y);
  QFont f(QStringLiteral("WenQuanYi Micro Hei"));
  f.setPixelSize(14);
  p.setFont(f);
  p.setPen(Qt::black);
  for (int y = 0; y < image.height(); y += 200)
    for (int x = 0; x < image.width(); x += 200)
      p.drawText(QPoint(x + 4, y + 16), QStringLiteral("%1,%2").arg(x).arg(y));
  // The generator starts from a constant and relies on unsigned wrap-around, so the block pattern
  // is the same on each run and a failure can be repeated.
  quint32 seed = 0x9E3779B9u;
  for (int y = 0; y < image.height() - 16; y += 24) {
    seed = seed * 1664525u + 1013904223u;
    const quint32 t = seed >> 16;
    // Blocks start every 22 pixels and are 9 to 21 wide, so at least one pixel of background
    // separates neighbours, as gaps separate words. The grey level stays between 32 and 127, dark
    // enough to resemble ink.
    for (int x = 0; x < image.width() - 40; x += 22) {
      const int g = int((t + 13u * quint32(x)) % 96u) + 32;
      p.fillRect(QRect(x + 16, y + 5, int((t + 7u * quint32(x)) % 13u) + 9, 14), QColor(g, g, g));
    }
  }
  f.setPixelSize(28);
  p.setFont(f);
  // The title is painted last so that it lies over the blocks and grid lines. It is centred on the
  // full 1920x1080 picture, so a selection cut from it must include the point (960, 540) to show
  // the title's middle.
  p.drawText(image.rect(), Qt::AlignCenter, title);
  return image;
}

}  // namespace

// Recognition with the real models, as installed by scripts/setup.sh.
class TstOcrEngine : public QObject {
  Q_OBJECT

  QString m_models;

  void copyModels(const QString& to, bool withConfig)
  {
    // QFile::copy does not replace an existing file, so the target should be a fresh folder. The
    // copies' results are not checked here; a failed copy shows up later, when the test loads the
    // folder.
    for (const char* sub : {OcrEngine::kDetectionFolder, OcrEngine::kRecognitionFolder}) {
      QDir().mkpath(to + "/" + sub);
      QFile::copy(m_models + "/" + sub + "/inference.onnx", to + "/" + sub + "/inference.onnx");
    }
    // Leaving out inference.yml gives an install that the model search accepts but that cannot be
    // loaded, which loadErrors and failedLoadIsRetriedWhenModelsAppear need.
    if (withConfig)
      QFile::copy(m_models + "/" + OcrEngine::kRecognitionFolder + "/inference.yml",
                  to + "/" + OcrEngine::kRecognitionFolder + "/inference.yml");
  }

 private Q_SLOTS:
  void initTestCase()
  {
    dravik::testkit::isolateUserFolders();
    // An inherited value could direct the search to another folder, so it is cleared before
    // findModelDir is asked.
    qunsetenv("DRAVIK_OCR_MODELS");
    m_models = OcrEngine::findModelDir();
    // A skip in initTestCase skips the whole class, so the slots below can rely on m_models naming
    // a real folder.
    if (m_models.isEmpty())
      QSKIP("OCR models are not installed (scripts/setup.sh installs them)");
  }

  void environmentVariableWinsOnlyWithModels()
  {
    QTemporaryDir empty;
    qputenv("DRAVIK_OCR_MODELS", QFile::encodeName(empty.path()));
    QCOMPARE(OcrEngine::findModelDir(), QDir::cleanPath(m_models));  // ignored: no models there
    // This path leads back to the same models only if their folder is called "ocr". The detour
    // through ".." makes the spelling differ from the cleaned path, which shows whether the
    // variable's value is returned unchanged.
    const QString dotted = m_models + "/../ocr";
    qputenv("DRAVIK_OCR_MODELS", QFile::encodeName(dotted));
    QCOMPARE(OcrEngine::findModelDir(), dotted);  // returned as given
    qunsetenv("DRAVIK_OCR_MODELS");
  }

  void loadErrors()
  {
    QTemporaryDir dir;
    copyModels(dir.path(), false);
    QVERIFY(OcrEngine::hasModels(dir.path()));  // the configuration is not part of the search
    OcrEngine engine;
    QString error;
    // The same engine object goes through both failed loads below, so this also checks that a
    // failure does not stop a later load from being tried.
    QVERIFY(!engine.load(dir.path(), &error));
    QVERIFY2(error.startsWith(QStringLiteral("缺少 OCR 模型文件：")), qPrintable(error));
    QVERIFY(error.contains("inference.yml"));
    QVERIFY(!engine.isReady());

    // A corrupt model is an ONNX Runtime error, reported, and the engine stays unloaded.
    QTemporaryDir bad;
    copyModels(bad.path(), true);
    QFile det(bad.path() + "/" + OcrEngine::kDetectionFolder + "/inference.onnx");
    QVERIFY(det.open(QIODevice::WriteOnly | QIODevice::Truncate));
    det.write("not a model");
    det.close();
    QVERIFY(!engine.load(bad.path(), &error));
    QVERIFY2(error.startsWith(QStringLiteral("加载 OCR 模型失败：")), qPrintable(error));
    // The picture is large enough to be recognised, so the error can be traced to the unloaded
    // engine and not to the size check.
    QCOMPARE(engine.recognize(QImage(50, 50, QImage::Format_RGB32)).error,
             QStringLiteral("引擎未就绪"));
  }

  void modelWithoutFloatOutputIsAnError_data()
  {
    QTest::addColumn<QString>("replaced");
    QTest::addColumn<QString>("expected");
    QTest::newRow("detection") << QString::fromLatin1(OcrEngine::kDetectionFolder)
                               << QStringLiteral("det 输出不是浮点张量");
    QTest::newRow("recognition") << QString::fromLatin1(OcrEngine::kRecognitionFolder)
                                 << QStringLiteral("rec 输出不是浮点张量");
  }
  void modelWithoutFloatOutputIsAnError()
  {
    QFETCH(QString, replaced);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    copyModels(dir.path(), true);
    QFile model(dir.path() + "/" + replaced + "/inference.onnx");
    QVERIFY(model.open(QIODevice::WriteOnly | QIODevice::Truncate));
    model.write(castToBytesModel());
    model.close();
    OcrEngine engine;
    QString error;
    // The replacement is a valid ONNX model, so loading has to succeed. The wrong output type is
    // discovered when recognition runs.
    QVERIFY2(engine.load(dir.path(), &error), qPrintable(error));
    // The mode is switched on an engine that is already loaded, and the same error is expected
    // from both ways of reading lines.
    for (const bool batch : {false, true}) {
      engine.setLineReading(batch ? OcrEngine::LineReading::Batched
                                   : OcrEngine::LineReading::Concurrent);
      const OcrResult r = engine.recognize(makeTextPage().image);
      QVERIFY(!r.ok);
      QCOMPARE(r.error, expected);
      QVERIFY(r.lines.isEmpty());
    }
  }

  void failedBatchKeepsTheLinesAlreadyRead()
  {
    QTemporaryDir dir;
    copyModels(dir.path(), true);
    QFile model(dir.path() + "/" + OcrEngine::kRecognitionFolder + "/inference.onnx");
    QVERIFY(model.open(QIODevice::WriteOnly | QIODevice::Truncate));
    model.write(singleCropModel());
    model.close();
    OcrEngine engine;
    QString error;
    engine.setLineReading(OcrEngine::LineReading::Batched);
    QVERIFY2(engine.load(dir.path(), &error), qPrintable(error));
    // Batches go from the narrowest line: the short word runs alone and is read, the two long
    // lines run together and fail.
    QImage image(900, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(24);
    p.setFont(f);
    p.drawText(40, 60, QStringLiteral("The quick brown fox jumps over"));
    p.drawText(40, 150, QStringLiteral("Hi"));
    p.drawText(40, 240, QStringLiteral("the lazy dog and runs far away"));
    p.end();
    const OcrResult r = engine.recognize(image);
    // The result reports failure and still carries a line, so callers cannot take a failed result
    // to mean that lines is empty.
    QVERIFY(!r.ok);
    QCOMPARE(r.error, QStringLiteral("rec 输出形状异常"));
    QCOMPARE(r.lines.size(), 1);
    QVERIFY2(r.lines[0].box.top() > 100 && r.lines[0].box.bottom() < 200,
             qPrintable(
                 QStringLiteral("%1..%2").arg(r.lines[0].box.top()).arg(r.lines[0].box.bottom())));
  }

  void recognisesRenderedText()
  {
    OcrEngine engine;
    QString error;
    QVERIFY2(engine.load(m_models, &error), qPrintable(error));
    // A second load on a ready engine succeeds without needing the path it is given, and the
    // models from the first load go on serving the calls below.
    QVERIFY(engine.load(QStringLiteral("/nonexistent"), &error));  // loaded once, kept

    QCOMPARE(engine.recognize(QImage(5, 100, QImage::Format_RGB32)).error,
             QStringLiteral("图像太小"));

    const TextPage page = makeTextPage();
    const OcrResult r = engine.recognize(page.image);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.lines.size(), page.texts.size());
    // Lines are compared by index, so this also requires the result to be ordered from top to
    // bottom, as the page was drawn.
    for (int i = 0; i < page.texts.size(); ++i) {
      QCOMPARE(squeeze(r.lines[i].text), squeeze(page.texts[i]));
      // The box spans the drawn line (its height is checked against the ink elsewhere).
      const QRect& drawn = page.rects[i];
      // The box, grown by 2 pixels on each side, must contain a 4-pixel band through the middle of
      // the drawn line, 2 pixels short at either end. A line drawn from x = 40 with width 300
      // needs its box to cover 42 to 337.
      QVERIFY2(r.lines[i].box.adjusted(-2, -2, 2, 2).contains(
                   QRect(drawn.left() + 2, drawn.center().y() - 2, drawn.width() - 4, 4)),
               qPrintable(QStringLiteral("line %1").arg(i)));
      QVERIFY(r.lines[i].score > 0.8f);
    }
    QVERIFY(!r.fullImageFallback);
    QVERIFY(r.detMs > 0 && r.recMs > 0);

    // The runtime's usage events (device id, program path, model names) are off: recognition
    // leaves nothing in the user's folders.
    for (const QByteArray& base : {qgetenv("HOME") + "/.cache", qgetenv("XDG_CACHE_HOME")})
      QVERIFY2(!QFileInfo::exists(QFile::decodeName(base) + "/Microsoft"), base.constData());
  }

  // Without model files the engine says it cannot recognise, instead of failing each request.
  void availabilityFollowsTheModelFiles()
  {
    QVERIFY(OcrEngine::isAvailable());
    QTemporaryDir empty;
    // The override is static and outlives this test. Both answers are stored first and the
    // override is cleared before the checks, because a failing QVERIFY returns at once and would
    // leave later tests with the wrong folder.
    OcrEngine::setModelDirForTests(empty.path());
    const bool without = OcrEngine::isAvailable();
    OcrEngine::setModelDirForTests(m_models);
    const bool with = OcrEngine::isAvailable();
    OcrEngine::setModelDirForTests(QString());
    QVERIFY(!without);
    QVERIFY(with);
    QVERIFY(OcrEngine::missingModelsText().contains(QStringLiteral("fetch_ocr_models.sh")));
  }

  void batchedRecognitionReadsTheSameText()
  {
    OcrEngine engine;
    // The mode is set before loading here, while modelWithoutFloatOutputIsAnError sets it
    // afterwards; the tests use both orders.
    engine.setLineReading(OcrEngine::LineReading::Batched);
    QVERIFY(engine.load(m_models, nullptr));
    const TextPage page = makeTextPage();
    const OcrResult r = engine.recognize(page.image);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.lines.size(), page.texts.size());
    for (int i = 0; i < page.texts.size(); ++i)
      QCOMPARE(squeeze(r.lines[i].text), squeeze(page.texts[i]));
  }

  // A short word leaves most of the recogniser's input as padding; padding unlike what the model
  // was trained on makes it invent a trailing character.
  void shortWordsGainNoTrailingCharacter_data()
  {
    QTest::addColumn<OcrEngine::LineReading>("mode");
    QTest::newRow("concurrent") << OcrEngine::LineReading::Concurrent;
    QTest::newRow("one by one") << OcrEngine::LineReading::OneByOne;
    QTest::newRow("batched") << OcrEngine::LineReading::Batched;
  }
  void shortWordsGainNoTrailingCharacter()
  {
    QFETCH(OcrEngine::LineReading, mode);
    OcrEngine engine;
    engine.setLineReading(mode);
    QVERIFY(engine.load(m_models, nullptr));
    const QStringList words{QStringLiteral("一月"), QStringLiteral("复制"),
                            QStringLiteral("音频"), QStringLiteral("粘贴"),
                            QStringLiteral("新建文件"), QStringLiteral("保存图片"),
                            QStringLiteral("撤销"), QStringLiteral("打开历史")};
    // Misreadings are collected instead of checked one by one, so a single run lists every failing
    // word and size for the mode.
    QStringList wrong;
    for (const int px : {14, 18, 24, 32}) {
      QFont f(QStringLiteral("WenQuanYi Micro Hei"));
      f.setPixelSize(px);
      const QFontMetrics fm(f);
      for (const QString& word : words) {
        // The picture is just the word with 20 pixels on either side and 15 above and below, so
        // its width follows the word: a two-character word gives a much narrower crop than a
        // four-character one.
        QImage image(fm.horizontalAdvance(word) + 40, fm.height() + 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(Qt::black);
        p.setFont(f);
        p.drawText(20, 15 + fm.ascent(), word);
        p.end();
        const OcrResult r = engine.recognize(image);
        QVERIFY2(r.ok, qPrintable(r.error));
        QString read;
        // The text of all lines is joined, so an invented extra line fails the comparison just as
        // an extra character does.
        for (const OcrLine& line : r.lines)
          read += squeeze(line.text);
        if (read != word)
          wrong << QStringLiteral("%1px %2 → %3").arg(px).arg(word, read);
      }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
  }

  // Boxes that reach well above and below a line make the recogniser see its text too small.
  void boxesFitTheDrawnLines_data()
  {
    QTest::addColumn<QSize>("size");
    QTest::newRow("full HD screen") << QSize(1920, 1080);
    QTest::newRow("small crop") << QSize(700, 260);
  }
  void boxesFitTheDrawnLines()
  {
    QFETCH(QSize, size);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    const QString text = QStringLiteral("Export the capture 截图 2024");
    QList<QRect> drawn;
    int y = 10;
    // Sizes repeat every 4 lines and indents every 5, so the same pair returns only after 20
    // lines. The loop ends while 60 pixels remain below y, which leaves room for the largest font.
    for (int i = 0; y + 60 < size.height(); ++i) {
      QFont f(QStringLiteral("WenQuanYi Micro Hei"));
      f.setPixelSize(QList<int>{14, 16, 22, 32}.at(i % 4));
      p.setFont(f);
      const QFontMetrics fm(f);
      // At least 560 pixels remain to the right of the indent for the text. The five indents are
      // 272 pixels apart on the full HD picture and 28 apart on the 700-pixel one.
      const int x = 20 + (i % 5) * (size.width() - 560) / 5;
      p.drawText(x, y + fm.ascent(), text);
      drawn << QRect(x, y, fm.horizontalAdvance(text), fm.height());
      y += fm.height() * 2;
    }
    p.end();
    // Ink bounds of each drawn line, measured on the picture.
    for (QRect& r : drawn) {
      // The font's height includes empty space above and below the letters, so the rectangle is
      // shrunk to the rows that contain dark pixels. Otherwise a tight, correct box would seem too
      // small.
      int top = INT_MAX, bottom = -1;
      for (int row = r.top(); row <= r.bottom(); ++row)
        for (int col = r.left(); col <= r.right(); ++col)
          if (qGray(image.pixel(col, row)) < 128) {
            top = std::min(top, row);
            bottom = std::max(bottom, row);
          }
      r.setTop(top);
      r.setBottom(bottom);
    }
    OcrEngine engine;
    QVERIFY(engine.load(m_models, nullptr));
    const OcrResult r = engine.recognize(image);
    QVERIFY2(r.ok, qPrintable(r.error));
    QStringList wrong;
    for (const QRect& ink : std::as_const(drawn)) {
      const OcrLine* line = nullptr;
      for (const OcrLine& l : r.lines)
        if (l.box.intersects(ink) && (!line || l.box.width() > line->box.width()))
          line = &l;
      // A quarter of the ink height is allowed, but never less than 3 pixels: ink 28 pixels high
      // permits 7, while ink 10 pixels high would permit only 2 without the lower bound.
      const int tolerance = std::max(3, ink.height() / 4);
      if (!line || std::abs(line->box.top() - ink.top()) > tolerance ||
          std::abs(line->box.bottom() - ink.bottom()) > tolerance)
        wrong << QStringLiteral("ink %1..%2 box %3..%4")
                     .arg(ink.top())
                     .arg(ink.bottom())
                     .arg(line ? line->box.top() : -1)
                     .arg(line ? line->box.bottom() : -1);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
  }

  // Words whose doubled letters, small letters or capitals a recogniser fed text too small loses
  // ("week" as "wek", "Mini" as "ini", "Ctrl+Z" as "Ctrl+z"), in light and dark themes.
  void englishWordsAreReadExactly()
  {
    OcrEngine engine;
    QVERIFY(engine.load(m_models, nullptr));
    const QStringList words{
        QStringLiteral("week"),   QStringLiteral("commit"),  QStringLiteral("5,449"),
        QStringLiteral("Mini"),   QStringLiteral("PM"),      QStringLiteral("Ctrl+Z"),
        QStringLiteral("Settings"), QStringLiteral("iPhone"), QStringLiteral("GitHub"),
        QStringLiteral("Apply"),  QStringLiteral("balloon"), QStringLiteral("Shift+Tab")};
    const QList<QPair<QColor, QColor>> themes{{Qt::white, QColor(20, 20, 20)},
                                              {QColor(32, 33, 36), QColor(230, 230, 230)}};
    QStringList wrong;
    for (const auto& [background, ink] : themes) {
      for (const int px : {13, 14, 16, 20, 28}) {
        QFont f(QStringLiteral("WenQuanYi Micro Hei"));
        f.setPixelSize(px);
        const QFontMetrics fm(f);
        // One window-sized picture per size, words spread across it.
        QImage image(960, 540, QImage::Format_RGB32);
        image.fill(background);
        QPainter p(&image);
        p.setPen(ink);
        p.setFont(f);
        QList<QRect> rects;
        for (int i = 0; i < words.size(); ++i) {
          // Twelve words fill a grid of 4 columns and 3 rows. Word 5 goes to column 1, row 1, with
          // its baseline starting at (260, 240).
          const QPoint at(40 + (i % 4) * 220, 80 + (i / 4) * 160);
          p.drawText(at, words[i]);
          // drawText places the baseline at the point, so the rectangle starts one ascent higher
          // to cover the letters.
          rects << QRect(at.x(), at.y() - fm.ascent(), fm.horizontalAdvance(words[i]),
                         fm.height());
        }
        p.end();
        const OcrResult r = engine.recognize(image);
        QVERIFY2(r.ok, qPrintable(r.error));
        for (int i = 0; i < words.size(); ++i) {
          QString read;
          // Each line that touches the word's rectangle is joined, so a word split into two boxes
          // can still match. A box that spans two words adds its text to both and makes both fail.
          for (const OcrLine& line : r.lines)
            if (line.box.intersects(rects[i]))
              read += squeeze(line.text);
          if (read != words[i])
            wrong << QStringLiteral("%1px %2 → %3").arg(px).arg(words[i], read);
        }
      }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
  }

  // Three 1920x1080 screens side by side, 16-pixel lines in two columns on each.
  void wideCaptureReadsEveryLine()
  {
    QImage image(5760, 1080, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(16);
    p.setFont(f);
    QStringList texts;
    for (int column = 0; column < 6; ++column) {
      for (int row = 0; row < 30; ++row) {
        // Row and column numbers make the 180 texts different from each other, so a line read
        // twice cannot hide one that was lost.
        const QString text =
            QStringLiteral("Line %1 of column %2 reads 文字 %3").arg(row + 1).arg(column + 1).arg(
                (row * 37 + column * 11) % 1000);
        // Six columns of 960 pixels fill the 5760-pixel width, two to each screen. The last of the
        // 30 baselines lies at 40 + 29 * 34 = 1026, inside the height of 1080.
        p.drawText(column * 960 + 40, 40 + row * 34, text);
        texts << squeeze(text);
      }
    }
    p.end();
    OcrEngine engine;
    QVERIFY(engine.load(m_models, nullptr));
    const OcrResult r = engine.recognize(image);
    QVERIFY2(r.ok, qPrintable(r.error));
    QStringList read;
    for (const OcrLine& line : r.lines)
      read << squeeze(line.text);
    QStringList missing;
    // The search looks for exact text anywhere in the result. Order and surplus lines are not
    // checked here; bannerReadsItsText compares the full list.
    for (const QString& text : std::as_const(texts))
      if (!read.contains(text))
        missing << text;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 of %2 lines missing: %3")
                                               .arg(missing.size())
                                               .arg(texts.size())
                                               .arg(missing.mid(0, 5).join('|'))));
  }

  void bannerReadsItsText()
  {
    // The picture is 200 times as wide as it is high, so shrinking it whole to a usual model input
    // size would leave the letters unreadable.
    QImage image(20000, 100, QImage::Format_RGB32);
    image.fill(QColor(255, 240, 200));
    QPainter p(&image);
    p.setPen(QColor(80, 20, 20));
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(48);
    p.setFont(f);
    const QStringList texts{QStringLiteral("Spring sale"), QStringLiteral("everything 30% off"),
                            QStringLiteral("春季促销"), QStringLiteral("free shipping")};
    for (int i = 0; i < 8; ++i)
      p.drawText(300 + i * 2400, 70, texts[i % texts.size()]);
    p.end();
    OcrEngine engine;
    QVERIFY(engine.load(m_models, nullptr));
    const OcrResult r = engine.recognize(image);
    QVERIFY2(r.ok, qPrintable(r.error));
    // With the fallback ruled out, the text must come from detected boxes and not from reading the
    // banner as one line.
    QVERIFY(!r.fullImageFallback);
    QStringList read;
    for (const OcrLine& line : r.lines)
      read << squeeze(line.text);
    QStringList expected;
    for (int i = 0; i < 8; ++i)
      expected << squeeze(texts[i % texts.size()]);
    // Comparing whole lists checks the left-to-right order and also that no phrase is lost, split
    // or read twice. The four phrases each appear twice, so a simple search could not tell a
    // repeat from a duplicate.
    QCOMPARE(read, expected);
  }

  // A selection of a busy test screen, the whole screen and the title's own neighbourhood: the
  // title is read on each, however many of the block rows detection also marks.
  void titleOnBusyBackgroundIsRead_data()
  {
    QTest::addColumn<QRect>("selection");
    QTest::newRow("selection 1248x594") << QRect(288, 216, 1248, 594);
    QTest::newRow("whole screen") << QRect(0, 0, 1920, 1080);
    QTest::newRow("title crop 700x120") << QRect(610, 480, 700, 120);
  }

  void titleOnBusyBackgroundIsRead()
  {
    QFETCH(QRect, selection);
    const QImage image =
        makeBusyScreen(QStringLiteral("合成抓屏（副屏）· 第 1 屏")).copy(selection);
    OcrEngine engine;
    QVERIFY(engine.load(m_models, nullptr));
    const OcrResult r = engine.recognize(image);
    QVERIFY2(r.ok, qPrintable(r.error));
    // The recogniser may misread a character of the title or take a neighbouring block into
    // its line; a lost title leaves no line near it at all.
    const QString title = QStringLiteral("合成抓屏（副屏）·第1屏");
    QStringList read;
    // The starting value is the cost of finding nothing, so a result without lines fails the check
    // below instead of passing it.
    int best = int(title.size());
    for (const OcrLine& line : r.lines) {
      read << squeeze(line.text);
      best = std::min(best, editsToFindIn(read.last(), title));
    }
    // Characters read from blocks before or after the title cost nothing in editsToFindIn, so the
    // two allowed edits are left for errors within the title itself.
    QVERIFY2(best <= 2, qPrintable(read.join(QLatin1Char('|'))));
  }

  void textOnTransparentBackground_data()
  {
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QColor>("ink");
    QTest::newRow("dark text, straight alpha") << QImage::Format_ARGB32 << QColor(Qt::black);
    QTest::newRow("dark text, premultiplied")
        << QImage::Format_ARGB32_Premultiplied << QColor(20, 20, 20);
    // White ink would vanish if transparent areas were always laid on white, so the background has
    // to depend on the ink.
    QTest::newRow("light text is laid on black") << QImage::Format_ARGB32 << QColor(Qt::white);
  }
  void textOnTransparentBackground()
  {
    QFETCH(QImage::Format, format);
    QFETCH(QColor, ink);
    OcrEngine engine;
    QVERIFY(engine.load(m_models, nullptr));
    QImage image(200, 200, format);
    // Qt::transparent is black with zero alpha. If alpha were ignored, the dark text of the first
    // two rows would be lost against black.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(ink);
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(32);
    p.setFont(f);
    p.drawText(QRect(0, 0, 200, 200), Qt::AlignCenter, QStringLiteral("Hello"));
    p.end();
    const OcrResult r = engine.recognize(image);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.lines.size(), 1);
    QCOMPARE(squeeze(r.lines[0].text), QStringLiteral("Hello"));
  }

  void manyBoxesAreAllRead()
  {
    // A dense table: 7 columns of 20 rows, each cell its own box.
    QImage image(1600, 900, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(20);
    p.setFont(f);
    QStringList cells;
    for (int row = 0; row < 20; ++row) {
      for (int col = 0; col < 7; ++col) {
        // The labels run from A100 to A239, so all have the same length and none occurs twice.
        const QString cell = QStringLiteral("A%1").arg(row * 7 + col + 100);
        p.drawText(60 + col * 220, 40 + row * 42, cell);
        cells << cell;
      }
    }
    p.end();
    OcrEngine engine;
    QVERIFY(engine.load(m_models, nullptr));
    const OcrResult r = engine.recognize(image);
    QVERIFY2(r.ok, qPrintable(r.error));
    int found = 0;
    for (const OcrLine& line : r.lines)
      found += cells.contains(squeeze(line.text)) ? 1 : 0;
    // Of the 140 cells, 126 must be read exactly. The margin allows for a few misread labels, but
    // losing a whole block of boxes would fail.
    QVERIFY2(found >= cells.size() * 9 / 10, qPrintable(QString::number(found)));
  }

  void tallImageIsReadInStrips_data()
  {
    QTest::addColumn<int>("height");
    QTest::newRow("a little taller than wide") << 2000;
    QTest::newRow("two and a half times") << 3000;
    QTest::newRow("long scrolling screenshot") << 5000;
  }
  void tallImageIsReadInStrips()
  {
    QFETCH(int, height);
    OcrEngine engine;
    QVERIFY(engine.load(m_models, nullptr));
    const TextPage page = makeTallPage(height);
    const OcrResult r = engine.recognize(page.image);
    QVERIFY2(r.ok, qPrintable(r.error));
    QStringList read;
    for (const OcrLine& line : r.lines)
      read << squeeze(line.text);
    // Each line is read once, in order from the top.
    int found = 0;
    int from = 0;
    for (const QString& text : page.texts) {
      // Searching from just after the previous match enforces the order. A line that is not found
      // leaves the position unchanged, so one misreading does not make the following lines fail.
      const int at = read.indexOf(squeeze(text), from);
      if (at >= 0) {
        ++found;
        from = at + 1;
      }
    }
    QVERIFY2(found >= page.texts.size() * 9 / 10,
             qPrintable(QStringLiteral("%1 of %2 lines read").arg(found).arg(page.texts.size())));
    // This guards the joins between strips: text read once in each of two neighbouring strips
    // would push the count above the number of drawn lines. Two extra lines are tolerated.
    QVERIFY2(r.lines.size() <= page.texts.size() + 2, qPrintable(read.join('|')));
  }

  void blankImageFallsBackToTheWholeImage()
  {
    OcrEngine engine;
    QVERIFY(engine.load(m_models, nullptr));
    QImage blank(200, 60, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const OcrResult r = engine.recognize(blank);
    // Finding no text counts as success with an empty list, not as an error; fullImageFallback
    // tells the caller that detection gave no box.
    QVERIFY(r.ok);
    QVERIFY(r.fullImageFallback);
    QVERIFY(r.lines.isEmpty());
  }

  void serviceDeliversInOrderAndOnlyToLiveContexts()
  {
    OcrService& service = OcrService::instance();
    const TextPage page = makeTextPage();
    QStringList order;
    QObject keep;
    auto* gone = new QObject;
    bool goneCalled = false;
    // The callback captures locals by reference, so the test must not end normally before the
    // answers arrive. A failing QVERIFY in it leaves only the lambda; the entry is then missing
    // from order and the wait below times out.
    service.recognize(page.image, &keep, [&](const OcrResult& r) {
      QVERIFY(r.ok);
      order << "first";
    });
    service.recognize(page.image, gone, [&](const OcrResult&) { goneCalled = true; });
    service.recognize(QImage(3, 3, QImage::Format_RGB32), &keep, [&](const OcrResult& r) {
      QCOMPARE(r.error, QStringLiteral("图像太小"));
      order << "third";
    });
    // The context is destroyed before this thread returns to its event loop, while its request is
    // still pending.
    delete gone;
    // The wait runs the event loop, which lets the callbacks arrive. The third request was queued
    // after the one for the deleted context, so once it is answered that request's turn has passed
    // and checking goneCalled means something.
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, 30000);
    QCOMPARE(order, (QStringList{"first", "third"}));
    QVERIFY(!goneCalled);
  }

  // While the worker reads one picture: background work queued earlier waits for the user's
  // request, and a request replaced by a newer one of the same kind is dropped unread.
  void serviceServesTheUserFirstAndDropsReplacedRequests()
  {
    OcrService& service = OcrService::instance();
    const TextPage page = makeTextPage();
    QStringList order;
    QObject context;
    auto* closed = new QObject;
    service.recognize(page.image, &context, [&](const OcrResult&) { order << "busy"; });
    // The two background requests share these options and both are expected to be answered, in the
    // order they were queued; unlike the "panel" requests, neither replaces the other.
    const OcrService::Options background{OcrService::Priority::Background, QString()};
    service.recognize(page.image, &context, [&](const OcrResult&) { order << "index 1"; },
                      background);
    service.recognize(page.image, &context, [&](const OcrResult&) { order << "index 2"; },
                      background);
    const OcrService::Options panel{OcrService::Priority::User, QStringLiteral("panel")};
    service.recognize(page.image, &context, [&](const OcrResult&) { order << "panel old"; }, panel);
    service.recognize(page.image, &context, [&](const OcrResult&) { order << "snap"; },
                      {OcrService::Priority::User, QStringLiteral("snap")});
    // This request carries the same "panel" key as the waiting one and replaces it. It is answered
    // after "snap", so it takes its own place in the queue and does not inherit the older
    // request's.
    service.recognize(page.image, &context, [&](const OcrResult& r) {
      QVERIFY(r.ok);
      order << "panel new";
    }, panel);
    service.recognize(page.image, closed, [&](const OcrResult&) { order << "closed"; });
    delete closed;
    // Seven requests lead to five answers: "panel old" was replaced and "closed" lost its context.
    // A wrongly delivered "closed" would come before the background entries and break the order
    // compared next.
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 5, 60000);
    QCOMPARE(order, (QStringList{"busy", "snap", "panel new", "index 1", "index 2"}));
  }

  void failedLoadIsRetriedWhenModelsAppear()
  {
    // A separate service is used because the shared instance may already have loaded its models in
    // an earlier test, and its finder would then no longer be consulted.
    OcrService service;
    QTemporaryDir dir;
    int searches = 0;
    QString folder;
    // The finder reads folder by reference, so assigning that variable later is enough to make an
    // install appear. It also counts its calls for the final check.
    service.setModelDirFinder([&] {
      ++searches;
      return folder;
    });
    // The pixels are never set, because the checks below look only at error and ok, not at what is
    // read.
    const QImage image(40, 40, QImage::Format_RGB32);
    const QString notFound =
        QStringLiteral("找不到 OCR 模型（运行 scripts/fetch_ocr_models.sh 下载到 models/ocr/）");
    QCOMPARE(service.recognizeSync(image).error, notFound);
    QCOMPARE(service.recognizeSync(image).error, notFound);

    // A broken install is answered from memory while nothing changes on disk...
    copyModels(dir.path(), false);
    folder = dir.path();
    const QString missing = service.recognizeSync(image).error;
    QVERIFY(missing.startsWith(QStringLiteral("缺少 OCR 模型文件：")));
    // The second answer must repeat the first word for word, so a remembered failure keeps its
    // message.
    QCOMPARE(service.recognizeSync(image).error, missing);

    // ...and loaded as soon as it is repaired, without a restart.
    QVERIFY(QFile::copy(m_models + "/" + OcrEngine::kRecognitionFolder + "/inference.yml",
                        dir.path() + "/" + OcrEngine::kRecognitionFolder + "/inference.yml"));
    const OcrResult r = service.recognizeSync(image);
    QVERIFY2(r.ok, qPrintable(r.error));
    // The count is taken only after the successful load, since the number of searches made while
    // loading still failed is not fixed by this test.
    const int before = searches;
    QVERIFY(service.recognizeSync(image).ok);
    QCOMPARE(searches, before);  // loaded: no more searching
  }
};

// The class is declared in this .cpp, so the code moc generates for it has to be included below,
// after the declaration; the test runner finds the private slots through it.
QTEST_MAIN(TstOcrEngine)
#include "tst_ocrengine.moc"

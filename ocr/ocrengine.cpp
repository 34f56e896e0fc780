#include "ocr/ocrengine.h"

#include "ocr/linetext.h"
#include "ocr/lookalikeglyph.h"
#include "ocr/modelgraph.h"
#include "ocr/ocrdictionary.h"
#include "ocr/rowpieces.h"
#include "ocr/runmemory.h"
#include "platform/processmemory.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>

#include <onnxruntime_cxx_api.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

namespace dravik::ocr {

const char* const OcrEngine::kDetectionFolder = "PP-OCRv6_tiny_det_onnx";
const char* const OcrEngine::kRecognitionFolder = "PP-OCRv6_tiny_rec_onnx";

namespace {

// Bounds the recognition time of a pathological image (noise, a dense table); counted per
// detection strip, so a tall image is not cut short.
constexpr int kMaxLines = 256;
constexpr int kRecHeight = 48;
// The recogniser was trained on crops padded to width with zeros after normalisation (mid-grey).
// Padding with anything else (black, -1) reads as ink, and the model invents a character in it.
constexpr float kRecPadding = 0.0f;

// Whether a box's reading joins the result: a glyph detection passed over and found from the
// ink alone at a row's end may be an icon's mark as well as a count, and only a figure is kept.
bool keepReading(const TextBox& box, const QString& text)
{
  if (text.isEmpty()) return false;
  if (!box.figureOnly) return true;
  const QString figure = text.trimmed();
  return figure.size() == 1 && figure.front() >= QLatin1Char('0') &&
         figure.front() <= QLatin1Char('9');
}

QString modelPath(const QString& folder, const char* sub, const char* file)
{
  return QDir(folder).filePath(QString::fromLatin1(sub) + QLatin1Char('/') +
                               QString::fromLatin1(file));
}

QString fromOrt(const Ort::Exception& e)
{
  return QString::fromUtf8(e.what());
}

// One run of the recognition model over `batch` planar crops, each 48 rows by tensorWidth
// columns. On success *out holds the output value, whose data is batch × steps × classes floats.
bool runRecognizer(Ort::Session& session, const Ort::RunOptions& run, const std::string& input,
                   const std::string& output, std::vector<float>& tensor, int batch,
                   int tensorWidth, std::vector<Ort::Value>* out, int64_t* steps, int64_t* classes,
                   QString* error)
{
  std::vector<int64_t> dims;
  size_t elements = 0;
  try {
    const Ort::MemoryInfo memory =
        Ort::MemoryInfo::CreateCpu(OrtArenaAllocator, OrtMemTypeDefault);
    const int64_t shape[4] = {batch, 3, kRecHeight, tensorWidth};
    Ort::Value value =
        Ort::Value::CreateTensor<float>(memory, tensor.data(), tensor.size(), shape, 4);
    const char* inNames[] = {input.c_str()};
    const char* outNames[] = {output.c_str()};
    *out = session.Run(run, inNames, &value, 1, outNames, 1);
    if (out->empty() || !out->front().IsTensor()) {
      *error = QStringLiteral("rec 没有输出");
      return false;
    }
    const Ort::TensorTypeAndShapeInfo info = out->front().GetTensorTypeAndShapeInfo();
    if (info.GetElementType() != ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT) {
      *error = QStringLiteral("rec 输出不是浮点张量");
      return false;
    }
    dims = info.GetShape();
    elements = info.GetElementCount();
  } catch (const Ort::Exception& e) {
    *error = QStringLiteral("rec 推理失败：%1").arg(fromOrt(e));
    return false;
  }
  if (dims.size() < 2 || (batch > 1 && (dims.size() < 3 || dims.front() != batch))) {
    *error = QStringLiteral("rec 输出形状异常");
    return false;
  }
  *steps = dims[dims.size() - 2];
  *classes = dims[dims.size() - 1];
  if (*steps < 1 || *classes < 1) {
    *error = QStringLiteral("rec 输出为空");
    return false;
  }
  // The decoder reads batch × steps × classes values.
  if (uint64_t(elements) < uint64_t(batch) * uint64_t(*steps) * uint64_t(*classes)) {
    *error = QStringLiteral("rec 输出形状异常");
    return false;
  }
  return true;
}

// The image as opaque 32-bit pixels. Transparent areas would otherwise turn black and hide dark
// text, so images with an alpha channel are laid on white, or on black when their visible
// pixels are mostly light (light text on a transparent background). Null when out of memory.
QImage opaquePixels(const QImage& image)
{
  if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  if (argb.isNull()) return {};
  double weighted = 0;
  double alphaSum = 0;
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      const int a = qAlpha(row[x]);
      if (a == 0) continue;
      weighted += double(a) * qGray(row[x]);
      alphaSum += a;
    }
  }
  const bool lightContent = alphaSum > 0 && weighted / alphaSum > 140.0;
  QImage flat(argb.size(), QImage::Format_RGB32);
  if (flat.isNull()) return {};
  flat.fill(lightContent ? Qt::black : Qt::white);
  QPainter painter(&flat);
  painter.drawImage(0, 0, argb);
  painter.end();
  return flat;
}

// The characters decoded for one line box, with where each was seen.
struct TokenRun {
  QList<CtcToken> tokens;
  QList<float> x;  // each token's position in source pixels from the box's left edge
};

// A line's text and confidence from its decoded characters and the ink of its box.
void fillLine(const TokenRun& run, const QStringList& dictionary, const uint32_t* pixels,
              int stride, int imageHeight, int nextLineTop, OcrLine* line)
{
  QList<PlacedChar> chars;
  chars.reserve(run.tokens.size());
  double sum = 0;
  for (int i = 0; i < run.tokens.size(); ++i) {
    chars.append({dictionary.at(run.tokens.at(i).index), run.x.at(i)});
    sum += run.tokens.at(i).prob;
  }
  LineCells cells;
  // A low stroke (an underscore) can sit a few rows under the box detection drew: under a line
  // without descenders, whose box ends on the baseline, as deep as a font's descenders reach
  // (DejaVu Sans Mono's, 0.4 of its capitals' height), and is told by the clear row under it.
  // Rows from the next line's box on are that line's: the top of its capitals (an "E"'s bar over
  // an empty core) would pass for an underscore of this one. The row just above its box may
  // hold its letters' fringe.
  const int free = nextLineTop < 0 ? imageHeight : nextLineTop - 1;
  const int under = std::clamp(std::min(imageHeight, free) - 1 - line->box.bottom(), 0,
                               std::max(3, 2 * line->box.height() / 5) + 1);
  const LineInk ink = lineInk(pixels, stride, line->box, under);
  line->text = composeLineText(chars, ink, &cells);
  if (cells.pitch > 0.0) {
    lookAlikesByTheirFonts(&line->text, ink, cells);
    line->cellPitch = cells.pitch;
    line->firstCellX = line->box.left() + cells.first;
    line->lastCellX = line->box.left() + cells.last;
  }
  line->score = run.tokens.isEmpty() ? 0.0f : float(sum / run.tokens.size());
}

// A session for the model file, with its element-wise chains folded where they can be (see
// simplifyModelGraph); a model that cannot be read so is used as it stands.
std::unique_ptr<Ort::Session> openModel(const Ort::Env& env, const QString& path,
                                        const Ort::SessionOptions& options)
{
  if (qEnvironmentVariableIsEmpty("DRAVIK_OCR_PLAIN_GRAPH")) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
      const QByteArray simplified = simplifyModelGraph(file.readAll());
      if (!simplified.isEmpty())
        return std::make_unique<Ort::Session>(env, simplified.constData(),
                                              size_t(simplified.size()), options);
    }
  }
  const QByteArray native = QFile::encodeName(path);
  return std::make_unique<Ort::Session>(env, native.constData(), options);
}

}  // namespace

namespace {

// Set by tests: the one folder searched for models.
QString& modelDirOverride()
{
  static QString folder;
  return folder;
}

// ONNX Runtime can record usage events (device id, program path, model names) on disk; they are
// switched off before the first session is made.
Ort::Env makeEnvironment()
{
  // This build of the runtime starts its usage recorder (and writes a device id under the
  // cache folder) as the environment is made, unless told not to by this variable; switching
  // the events off afterwards stops what it would send.
  qputenv("ORT_DISABLE_TELEMETRY", "1");
  Ort::Env env{ORT_LOGGING_LEVEL_WARNING, "dravik-ocr"};
  try {
    env.DisableTelemetryEvents();
  } catch (const Ort::Exception&) {
    // Builds without telemetry have nothing to switch off.
  }
  return env;
}

// Sessions made after this take their runs' memory from runmemory's allocator. False when the
// runtime refuses it: the sessions then keep arenas of their own, which runs shrink as they end.
bool shareRunMemory(Ort::Env& env)
{
  try {
    OrtAllocator* memory = runmemory::allocator();
    // Another engine of this process may have registered it with the same environment, which
    // the runtime keeps one of; sessions already made hold on to what they were given.
    try {
      env.UnregisterAllocator(memory->Info(memory));
    } catch (const Ort::Exception&) {
    }
    env.RegisterAllocator(memory);
    return true;
  } catch (const Ort::Exception& e) {
    qWarning() << "OCR: the runs' memory stays with the runtime:" << e.what();
    return false;
  }
}

}  // namespace

struct OcrEngine::Private {
  mutable std::mutex mutex;
  Ort::Env env = makeEnvironment();
  std::unique_ptr<Ort::Session> det;
  std::unique_ptr<Ort::Session> rec;
  std::string detInput, detOutput, recInput, recOutput;
  QStringList dictionary;
  DetectionSettings detection;
  // Threads the detection model runs on.
  int threads = 1;
  // Threads that read lines at once; the recognition session then runs each line on one.
  int lineWorkers = 1;
  // Whether the sessions take their runs' memory from runmemory's allocator.
  bool sharedRunMemory = false;
  Ort::RunOptions runOptions;
  // A run with these options hands the session's unused arena memory back as it ends (sessions
  // with arenas of their own).
  Ort::RunOptions releaseOptions;

  // The height of the image being read: the rows a line may look at below its box end there.
  // 0 outside a whole run, where nothing below a box is looked at.
  int imageHeight = 0;

  bool ready() const { return det && rec && !dictionary.isEmpty(); }
};

OcrEngine::OcrEngine() : d(std::make_unique<Private>()) {}

OcrEngine::~OcrEngine() = default;

bool OcrEngine::isAvailable()
{
  return !findModelDir().isEmpty();
}

QString OcrEngine::missingModelsText()
{
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                         QStringLiteral("/models/ocr");
  return QCoreApplication::translate("OcrEngine",
                                     "本版本不含文字识别组件：运行 scripts/fetch_ocr_models.sh "
                                     "安装模型，或将模型放入 %1")
      .arg(folder);
}

void OcrEngine::setModelDirForTests(const QString& folder)
{
  modelDirOverride() = folder;
}

bool OcrEngine::hasModels(const QString& folder)
{
  return QFileInfo::exists(modelPath(folder, kDetectionFolder, "inference.onnx")) &&
         QFileInfo::exists(modelPath(folder, kRecognitionFolder, "inference.onnx"));
}

int OcrEngine::intraOpThreads()
{
  // Counts the cores of the process's affinity mask (taskset, cgroup cpusets), not the machine's.
  return std::clamp(QThread::idealThreadCount(), 1, 4);
}

QString OcrEngine::findModelDir()
{
  if (!modelDirOverride().isNull())
    return hasModels(modelDirOverride()) ? modelDirOverride() : QString();
  const QString fromEnv = qEnvironmentVariable("DRAVIK_OCR_MODELS");
  if (!fromEnv.isEmpty() && hasModels(fromEnv)) return fromEnv;

  const QString appDir = QCoreApplication::applicationDirPath();
  const QString bundled = QDir(appDir).absoluteFilePath(QStringLiteral("../Resources/models/ocr"));
  if (hasModels(bundled)) return QDir::cleanPath(bundled);

  QDir dir(appDir);
  for (int i = 0; i < 10; ++i) {
    const QString candidate = dir.absoluteFilePath(QStringLiteral("models/ocr"));
    if (hasModels(candidate)) return QDir::cleanPath(candidate);
    if (!dir.cdUp()) break;
  }

  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                       QStringLiteral("/models/ocr");
  if (hasModels(data)) return data;
  return {};
}

bool OcrEngine::load(const QString& folder, QString* error)
{
  std::lock_guard<std::mutex> lock(d->mutex);
  if (d->ready()) return true;
  auto fail = [error](const QString& text) {
    if (error) *error = text;
    return false;
  };

  const QString detPath = modelPath(folder, kDetectionFolder, "inference.onnx");
  const QString recPath = modelPath(folder, kRecognitionFolder, "inference.onnx");
  const QString ymlPath = modelPath(folder, kRecognitionFolder, "inference.yml");
  for (const QString& path : {detPath, recPath, ymlPath}) {
    if (!QFileInfo::exists(path))
      return fail(QCoreApplication::translate(
                      "OcrEngine", "缺少 OCR 模型文件：%1（运行 scripts/fetch_ocr_models.sh）")
                      .arg(path));
  }
  QFile yml(ymlPath);
  if (!yml.open(QIODevice::ReadOnly))
    return fail(QCoreApplication::translate("OcrEngine", "无法读取 %1").arg(ymlPath));
  const QStringList entries = parseCharacterDictionary(QString::fromUtf8(yml.readAll()));
  if (entries.isEmpty())
    return fail(QCoreApplication::translate("OcrEngine", "rec 字典为空：%1").arg(ymlPath));

  // The detection configuration is optional: without it the model's training values apply.
  DetectionSettings detection;
  QFile detYml(modelPath(folder, kDetectionFolder, "inference.yml"));
  if (detYml.open(QIODevice::ReadOnly))
    detection = parseDetectionSettings(QString::fromUtf8(detYml.readAll()));

  const int threads = intraOpThreads();
  const int lineWorkers = m_lineReading == LineReading::Concurrent ? threads : 1;
  const bool sharedRunMemory = shareRunMemory(d->env);
  try {
    auto sessionOptions = [sharedRunMemory](int intraOp) {
      Ort::SessionOptions options;
      if (sharedRunMemory) options.AddConfigEntry("session.use_env_allocators", "1");
      options.SetIntraOpNumThreads(intraOp);
      // Spinning workers keep their cores busy between the many short runs of one recognition;
      // on a machine with fewer cores than threads they starve each other.
      options.AddConfigEntry("session.intra_op.allow_spinning", "0");
      options.SetGraphOptimizationLevel(GraphOptimizationLevel::ORT_ENABLE_ALL);
      return options;
    };
    auto det = openModel(d->env, detPath, sessionOptions(threads));
    auto rec = openModel(d->env, recPath, sessionOptions(lineWorkers > 1 ? 1 : threads));
    Ort::AllocatorWithDefaultOptions allocator;
    d->detInput = det->GetInputNameAllocated(0, allocator).get();
    d->detOutput = det->GetOutputNameAllocated(0, allocator).get();
    d->recInput = rec->GetInputNameAllocated(0, allocator).get();
    d->recOutput = rec->GetOutputNameAllocated(0, allocator).get();
    d->det = std::move(det);
    d->rec = std::move(rec);
  } catch (const Ort::Exception& e) {
    return fail(QCoreApplication::translate("OcrEngine", "加载 OCR 模型失败：%1").arg(fromOrt(e)));
  }

  d->dictionary.clear();
  d->dictionary.reserve(entries.size() + 2);
  d->dictionary.append(QString());
  d->dictionary.append(entries);
  d->dictionary.append(QStringLiteral(" "));
  d->detection = detection;
  d->threads = threads;
  d->lineWorkers = lineWorkers;
  d->sharedRunMemory = sharedRunMemory;
  d->releaseOptions.AddConfigEntry("memory.enable_memory_arena_shrinkage", "cpu:0");
  return true;
}

bool OcrEngine::isReady() const
{
  std::lock_guard<std::mutex> lock(d->mutex);
  return d->ready();
}

bool OcrEngine::runDetector(float* tensor, size_t count, QSize input, std::vector<Ort::Value>* out,
                            int* mapStride, double* ms, QString* error)
{
  const int W = input.width();
  const int H = input.height();
  try {
    const Ort::MemoryInfo memory =
        Ort::MemoryInfo::CreateCpu(OrtArenaAllocator, OrtMemTypeDefault);
    const int64_t shape[4] = {1, 3, H, W};
    Ort::Value value = Ort::Value::CreateTensor<float>(memory, tensor, count, shape, 4);
    const char* inNames[] = {d->detInput.c_str()};
    const char* outNames[] = {d->detOutput.c_str()};
    QElapsedTimer timer;
    timer.start();
    const bool shrink = m_returnRunMemory && !d->sharedRunMemory;
    *out =
        d->det->Run(shrink ? d->releaseOptions : d->runOptions, inNames, &value, 1, outNames, 1);
    *ms += double(timer.nsecsElapsed()) / 1e6;
    if (out->empty() || !out->front().IsTensor()) {
      *error = QStringLiteral("det 没有输出");
      return false;
    }
    const Ort::TensorTypeAndShapeInfo info = out->front().GetTensorTypeAndShapeInfo();
    if (info.GetElementType() != ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT) {
      *error = QStringLiteral("det 输出不是浮点张量");
      return false;
    }
    const std::vector<int64_t> dims = info.GetShape();
    if (dims.size() < 2) {
      *error = QStringLiteral("det 输出形状异常");
      return false;
    }
    const int64_t mapH = dims[dims.size() - 2];
    const int64_t mapW = dims[dims.size() - 1];
    if (mapH < H || mapW < W ||
        uint64_t(info.GetElementCount()) < uint64_t(mapH) * uint64_t(mapW)) {
      *error = QStringLiteral("det 输出尺寸小于输入");
      return false;
    }
    *mapStride = int(mapW);
  } catch (const Ort::Exception& e) {
    *error = QStringLiteral("det 推理失败：%1").arg(fromOrt(e));
    return false;
  }
  return true;
}

bool OcrEngine::detect(const uint32_t* pixels, int stride, int width, int height,
                       QList<TextBox>* boxes, double* modelMs, int* accepted, QString* error)
{
  static const float mean[3] = {0.485f, 0.456f, 0.406f};
  static const float stdev[3] = {0.229f, 0.224f, 0.225f};
  const QSize input = detectionInputSize(width, height, d->detection.sideLength);
  const QSize image(width, height);
  CloserLook look;
  {
    runmemory::FloatBlock tensor(size_t(3) * size_t(input.width()) * size_t(input.height()));
    // A screen's input is millions of values, as much work as reading a line, and nothing else
    // runs meanwhile: it is filled band by band on the threads the model runs on next.
    const int bands = std::clamp(input.height() / 64, 1, d->threads);
    auto fill = [&](int band) {
      resizeNormalizeRows(pixels, stride, 0, 0, width, height, input.width(), input.height(),
                          tensor.data(), input.width() * input.height(), input.width(), mean,
                          stdev, input.height() * band / bands,
                          input.height() * (band + 1) / bands);
    };
    std::vector<std::thread> helpers;
    for (int band = 1; band < bands; ++band) helpers.emplace_back(fill, band);
    fill(0);
    for (std::thread& t : helpers) t.join();
    std::vector<Ort::Value> out;
    int mapStride = 0;
    if (!runDetector(tensor.data(), tensor.size(), input, &out, &mapStride, modelMs, error))
      return false;
    const float* map = out.front().GetTensorData<float>();
    *boxes = boxesFromProbabilityMap(map, mapStride, input, image, accepted, d->detection);
    look = planCloserLook(map, mapStride, input, image, *boxes);
  }
  if (look.tiles.isEmpty()) return true;
  const QSize size = look.inputSize;
  runmemory::FloatBlock tensor(size_t(3) * size_t(size.width()) * size_t(size.height()));
  std::fill(tensor.data(), tensor.data() + tensor.size(), 0.0f);
  const int plane = size.width() * size.height();
  for (const CloserLookTile& t : std::as_const(look.tiles)) {
    resizeNormalize(
        pixels, stride, t.source.left(), t.source.top(), t.source.width(), t.source.height(),
        t.input.width(), t.input.height(),
        tensor.data() + size_t(t.input.top()) * size_t(size.width()) + size_t(t.input.left()),
        plane, size.width(), mean, stdev);
    extendTileEdges(tensor.data(), plane, size, t.input);
  }
  std::vector<Ort::Value> out;
  int mapStride = 0;
  if (!runDetector(tensor.data(), tensor.size(), size, &out, &mapStride, modelMs, error))
    return false;
  *boxes = joinCloserLook(
      *boxes, closerLookBoxes(look, out.front().GetTensorData<float>(), mapStride, d->detection));
  return true;
}

bool OcrEngine::recognizeCrop(const uint32_t* pixels, int stride, int x, int y, int width,
                              int height, QList<CtcToken>* tokens, QString* error)
{
  const CropGeometry g = cropGeometry(width, height);
  std::vector<float> tensor(size_t(3) * kRecHeight * size_t(g.tensorWidth), kRecPadding);
  static const float half[3] = {0.5f, 0.5f, 0.5f};
  resizeNormalize(pixels, stride, x, y, width, height, g.resizedWidth, kRecHeight, tensor.data(),
                  kRecHeight * g.tensorWidth, g.tensorWidth, half, half);
  std::vector<Ort::Value> out;
  int64_t steps = 0;
  int64_t classes = 0;
  if (!runRecognizer(*d->rec, d->runOptions, d->recInput, d->recOutput, tensor, 1, g.tensorWidth,
                     &out, &steps, &classes, error))
    return false;
  *tokens = ctcGreedyDecode(out.front().GetTensorData<float>(), int(steps), int(classes),
                            g.tensorWidth, int(d->dictionary.size()));
  return true;
}

bool OcrEngine::recognizeLine(const uint32_t* pixels, int stride, const TextBox& box,
                              OcrLine* line, QString* error)
{
  const int width = box.right - box.left;
  const int height = box.bottom - box.top;
  line->box = QRect(box.left, box.top, width, height);
  TokenRun kept;
  for (const LineWindow& w : lineWindows(width, height)) {
    QList<CtcToken> tokens;
    if (!recognizeCrop(pixels, stride, box.left + w.offset, box.top, w.width, height, &tokens,
                       error))
      return false;
    const double toSource = double(w.width) / cropGeometry(w.width, height).resizedWidth;
    for (const CtcToken& t : std::as_const(tokens)) {
      const double pos = t.x * toSource;
      if (pos >= w.keepFrom && pos < w.keepBefore) {
        kept.tokens.append(t);
        kept.x.append(float(w.offset + pos));
      }
    }
  }
  fillLine(kept, d->dictionary, pixels, stride, d->imageHeight, box.nextLineTop, line);
  return true;
}

bool OcrEngine::recognizeBatched(const uint32_t* pixels, int stride, const QList<TextBox>& boxes,
                                 QList<OcrLine>* lines, QList<bool>* done, QString* error)
{
  // Boxes that fit one run, ordered by their tensor width; neighbours in that order are padded
  // to the widest of their batch, which costs little when their widths are close.
  QList<int> order;
  for (int i = 0; i < boxes.size(); ++i) {
    const TextBox& b = boxes.at(i);
    const int w = b.right - b.left;
    const int h = b.bottom - b.top;
    if (w >= 1 && h >= 1 && lineWindows(w, h).size() == 1) order.append(i);
  }
  auto widthOf = [&](int i) {
    const TextBox& b = boxes.at(i);
    return cropGeometry(b.right - b.left, b.bottom - b.top).tensorWidth;
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return widthOf(a) < widthOf(b); });

  constexpr int kMaxBatch = 8;
  constexpr double kMaxWidthRatio = 1.3;
  int start = 0;
  while (start < order.size()) {
    int end = start + 1;
    while (end < order.size() && end - start < kMaxBatch &&
           widthOf(order.at(end)) <= widthOf(order.at(start)) * kMaxWidthRatio)
      ++end;
    const int batch = end - start;
    const int tensorWidth = widthOf(order.at(end - 1));
    const size_t plane = size_t(kRecHeight) * size_t(tensorWidth);
    std::vector<float> tensor(size_t(batch) * 3 * plane, kRecPadding);
    static const float half[3] = {0.5f, 0.5f, 0.5f};
    for (int k = 0; k < batch; ++k) {
      const TextBox& b = boxes.at(order.at(start + k));
      const CropGeometry g = cropGeometry(b.right - b.left, b.bottom - b.top);
      resizeNormalize(pixels, stride, b.left, b.top, b.right - b.left, b.bottom - b.top,
                      g.resizedWidth, kRecHeight, tensor.data() + size_t(k) * 3 * plane,
                      int(plane), tensorWidth, half, half);
    }
    std::vector<Ort::Value> out;
    int64_t steps = 0;
    int64_t classes = 0;
    if (!runRecognizer(*d->rec, d->runOptions, d->recInput, d->recOutput, tensor, batch,
                       tensorWidth, &out, &steps, &classes, error))
      return false;
    const float* data = out.front().GetTensorData<float>();
    for (int k = 0; k < batch; ++k) {
      const int index = order.at(start + k);
      const TextBox& b = boxes.at(index);
      OcrLine& line = (*lines)[index];
      line.box = QRect(b.left, b.top, b.right - b.left, b.bottom - b.top);
      TokenRun run;
      run.tokens = ctcGreedyDecode(data + size_t(k) * size_t(steps) * size_t(classes), int(steps),
                                   int(classes), tensorWidth, int(d->dictionary.size()));
      const double toSource =
          double(b.right - b.left) / cropGeometry(b.right - b.left, b.bottom - b.top).resizedWidth;
      for (const CtcToken& t : std::as_const(run.tokens)) run.x.append(float(t.x * toSource));
      fillLine(run, d->dictionary, pixels, stride, d->imageHeight, b.nextLineTop, &line);
      (*done)[index] = true;
    }
    start = end;
  }
  return true;
}

int OcrEngine::readLines(const uint32_t* pixels, int stride, const QList<TextBox>& boxes,
                         OcrLine* lines, const QList<bool>& done, int workers, QString* error)
{
  const int count = int(boxes.size());
  std::vector<QString> errors(static_cast<size_t>(count));
  // The longest reads first: each thread takes the next line as it finishes one, and a long line
  // taken last would keep one thread busy while the others wait for it. A read costs about its
  // tensor's width.
  std::vector<int> order(static_cast<size_t>(count));
  std::vector<qint64> cost(static_cast<size_t>(count), 0);
  for (int i = 0; i < count; ++i) {
    order[size_t(i)] = i;
    const int w = boxes.at(i).right - boxes.at(i).left;
    const int h = boxes.at(i).bottom - boxes.at(i).top;
    if (w >= 1 && h >= 1 && !done.at(i))
      cost[size_t(i)] = qint64(cropGeometry(w, h).tensorWidth) * lineWindows(w, h).size();
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return cost[size_t(a)] > cost[size_t(b)]; });
  std::atomic<int> next{0};
  std::atomic<int> firstFailure{INT_MAX};
  auto work = [&] {
    for (;;) {
      const int taken = next.fetch_add(1);
      if (taken >= count) return;
      const int i = order[size_t(taken)];
      // Lines after a failure are not needed: the result ends at the failed line.
      if (i > firstFailure.load()) continue;
      const TextBox& box = boxes.at(i);
      if (done.at(i) || box.right - box.left < 1 || box.bottom - box.top < 1) continue;
      if (!recognizeLine(pixels, stride, box, &lines[i], &errors[size_t(i)])) {
        int seen = firstFailure.load();
        while (i < seen && !firstFailure.compare_exchange_weak(seen, i)) {
        }
      }
    }
  };
  std::vector<std::thread> helpers;
  for (int k = 1; k < std::min(workers, count); ++k) helpers.emplace_back(work);
  work();
  for (std::thread& t : helpers) t.join();
  const int failed = firstFailure.load();
  if (failed == INT_MAX) return -1;
  *error = errors[size_t(failed)];
  return failed;
}

OcrResult OcrEngine::recognize(const QImage& image)
{
  std::lock_guard<std::mutex> lock(d->mutex);
  OcrResult result = readImage(image);
  if (d->ready() && m_returnRunMemory) returnRunMemory();
  return result;
}

void OcrEngine::returnRunMemory()
{
  if (d->sharedRunMemory) {
    runmemory::releaseFreed();
    platform::releaseFreedMemory();
    return;
  }
  // The runtime's arena keeps what the largest input of a run needed (hundreds of megabytes
  // for a full screen) until told to shrink, which a run does at its end. Detection runs so at
  // every image; the recogniser's many concurrent runs would pay for it each time, so one
  // small run shrinks its arena once all of them are done.
  // A model whose output the engine cannot read has already failed the recognition with that
  // reason; the run shrinks the arena all the same. The run is the narrowest the model reads
  // (its time is part of every recognition): a line's width would cost a line's time.
  constexpr int kWidth = 32;
  std::vector<float> tensor(size_t(3) * kRecHeight * kWidth, kRecPadding);
  std::vector<Ort::Value> out;
  int64_t steps = 0;
  int64_t classes = 0;
  QString error;
  runRecognizer(*d->rec, d->releaseOptions, d->recInput, d->recOutput, tensor, 1, kWidth, &out,
                &steps, &classes, &error);
  // The detector's output map (8 MB for a full screen) is still held when its own run shrinks
  // the arena, so the arena keeps the block it lies in; a tiny run after it was freed hands that
  // block back.
  constexpr int kSide = 32;
  std::vector<float> image(size_t(3) * kSide * kSide, 0.0f);
  std::vector<Ort::Value> map;
  int mapStride = 0;
  double ms = 0;
  runDetector(image.data(), image.size(), QSize(kSide, kSide), &map, &mapStride, &ms, &error);
  // The line threads' and the runtime's freed blocks stay with the allocator otherwise.
  platform::releaseFreedMemory();
}

OcrResult OcrEngine::readImage(const QImage& image)
{
  OcrResult result;
  if (!d->ready()) {
    result.error = QCoreApplication::translate("OcrEngine", "引擎未就绪");
    return result;
  }
  if (image.isNull() || image.width() <= 5 || image.height() <= 5) {
    result.error = QCoreApplication::translate("OcrEngine", "图像太小");
    return result;
  }
  const QImage rgb = opaquePixels(image);
  if (rgb.isNull()) {
    result.error = QCoreApplication::translate("OcrEngine", "内存不足，无法转换图像");
    return result;
  }
  const auto* pixels = reinterpret_cast<const uint32_t*>(rgb.constBits());
  const int stride = int(rgb.bytesPerLine() / 4);
  const int w = rgb.width();
  const int h = rgb.height();
  d->imageHeight = h;
  const auto forgetImage = qScopeGuard([this] { d->imageHeight = 0; });

  QString error;
  const QList<DetectionStrip> strips = detectionStrips(w, h);
  QList<QList<TextBox>> stripBoxes;
  for (const DetectionStrip& strip : strips) {
    QList<TextBox> found;
    double ms = 0;
    int accepted = 0;
    if (!detect(pixels + size_t(strip.top) * size_t(stride) + size_t(strip.left), stride,
                strip.width, strip.height, &found, &ms, &accepted, &error)) {
      result.error = error;
      return result;
    }
    for (TextBox& b : found) {
      b.left += strip.left;
      b.right += strip.left;
      b.top += strip.top;
      b.bottom += strip.top;
    }
    stripBoxes.append(found);
    result.detCount += accepted;
    result.detMs += ms;
  }
  QList<TextBox> boxes = strips.size() == 1
                             ? stripBoxes.front()
                             : mergeStripBoxes(stripBoxes, strips.front().width < w);
  fitBoxesToLines(pixels, stride, QSize(w, h), &boxes);
  if (boxes.isEmpty()) {
    result.fullImageFallback = true;
    boxes.append(TextBox{0, 0, w, h, 0.0f, w * h});
  }
  const int maxLines = kMaxLines * int(strips.size());
  if (boxes.size() > maxLines) {
    qWarning("OCR: %d text boxes found, reading only the first %d", int(boxes.size()), maxLines);
    boxes.resize(maxLines);
  }

  // Detection's boxes end at the ink of the letters they saw and can miss a small mark at a
  // line's end (a full stop, "。"); the recogniser reads a little beyond each end, where it finds
  // background or that mark. The box shown stays the detected one.
  for (TextBox& box : boxes) {
    for (const TextBox& other : std::as_const(boxes)) {
      if (other.top < box.bottom || other.left >= box.right || other.right <= box.left) continue;
      if (box.nextLineTop < 0 || other.top < box.nextLineTop) box.nextLineTop = other.top;
    }
  }
  const QList<TextBox> detected = boxes;
  for (TextBox& box : boxes) {
    const int reach = (box.bottom - box.top) / 4;
    box.left = std::max(0, box.left - reach);
    box.right = std::min(w, box.right + reach);
  }

  QElapsedTimer timer;
  timer.start();
  QList<OcrLine> lines(boxes.size());
  QList<bool> done(boxes.size(), false);
  const bool batched = m_lineReading == LineReading::Batched;
  if (batched && !recognizeBatched(pixels, stride, boxes, &lines, &done, &error)) {
    // Batches that finished before the failure are kept, as the line-by-line path keeps them.
    for (int i = 0; i < boxes.size(); ++i) {
      const TextBox& b = detected.at(i);
      lines[i].box = QRect(b.left, b.top, b.right - b.left, b.bottom - b.top);
      if (done.at(i) && keepReading(b, lines.at(i).text)) result.lines.append(lines.at(i));
    }
    result.error = error;
    return result;
  }
  const int failed = readLines(pixels, stride, boxes, lines.data(), done, d->lineWorkers, &error);
  for (int i = 0; i < boxes.size(); ++i) {
    const TextBox& b = detected.at(i);
    lines[i].box = QRect(b.left, b.top, b.right - b.left, b.bottom - b.top);
    if (i == failed) {
      result.error = error;
      return result;
    }
    if (keepReading(b, lines.at(i).text)) result.lines.append(lines.at(i));
  }
  joinMonospacedRowPieces(&result.lines);
  result.recMs = double(timer.nsecsElapsed()) / 1e6;
  result.ok = true;
  return result;
}

}  // namespace dravik::ocr

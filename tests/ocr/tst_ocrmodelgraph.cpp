/*
 * Builds small ONNX models byte by byte as protobuf, passes them through simplifyModelGraph, and
 * runs original and result in ONNX Runtime on the same input to check that the outputs agree. The
 * helpers nest like the format: fields make attributes and tensors, these make nodes, and nodes
 * make a model. The data-driven tests also pin how many changes of each kind the folding reports,
 * so a pass that silently does nothing is caught. Further tests repeat the comparison on the OCR
 * models found on disk, and check that broken bytes give an empty result and an unfoldable model
 * comes back identical.
 */
#include <QtTest>

#include "ocr/modelgraph.h"
#include "ocr/ocrengine.h"
#include "protobufwriter.h"

#include <QFile>

#include <onnxruntime_cxx_api.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace dravik::ocr;
using namespace dravik::testkit::protobuf;

namespace {

// A protobuf key is the field number shifted left by three, plus the wire type; 5 means four raw
// bytes. Field 2 thus gets key (2 << 3) | 5 = 21. The value's bytes follow in host order, which
// matches the wire on little-endian machines.
QByteArray floatField(int number, float value)
{
  QByteArray bits(4, '\0');
  std::memcpy(bits.data(), &value, 4);
  return varint((quint64(number) << 3) | 5) + bits;
}

// Field 20 of an ONNX attribute names its kind, which tells the reader where the value sits: 1 is
// a float in field 2. The kind and the field used must agree, here and in the helpers below.
QByteArray floatAttribute(const QByteArray& name, float value)
{
  return bytesField(1, name) + floatField(2, value) + intField(20, 1);
}

// Kind 7 is a list of ints, written as one field 8 entry per value. The order of the list is kept,
// which matters for pads.
QByteArray intsAttribute(const QByteArray& name, const QList<int>& values)
{
  QByteArray a = bytesField(1, name);
  for (int v : values) a += intField(8, quint64(v));
  return a + intField(20, 7);
}

// Input order is the operand order the operator sees, so for Conv it must be data, weights, bias.
// Every node built here has a single output, whose name is how later nodes refer to it.
QByteArray node(const QList<QByteArray>& in, const QByteArray& out, const QByteArray& op,
                const QList<QByteArray>& attributes = {})
{
  QByteArray n;
  for (const QByteArray& i : in) n += bytesField(1, i);
  n += bytesField(2, out) + bytesField(4, op);
  for (const QByteArray& a : attributes) n += bytesField(5, a);
  return n;
}

// A Constant node with a float tensor; values repeat a small pattern when fewer are given.
QByteArray constant(const QByteArray& name, const QList<int>& dims, const QList<float>& values)
{
  // The element count is the product of the dimensions, so {8, 3, 3, 3} gives 216 values.
  int count = 1;
  for (int d : dims) count *= d;
  QByteArray tensor;
  for (int d : dims) tensor += intField(1, quint64(d));
  tensor += intField(2, 1);
  QByteArray raw;
  for (int i = 0; i < count; ++i) {
    // Size varies with period 5 and sign with period 3, so channels get differing weights and a
    // mix-up between them shows in the output. For {0.11, -0.07, 0.05} the first three values are
    // 0.11, -0.07 * 1.37 * -1 = 0.0959 and 0.05 * 1.74 = 0.087. `values` must not be empty, as its
    // size is the divisor.
    const float v =
        values.at(i % values.size()) * (1.0f + 0.37f * float(i % 5)) * (i % 3 == 1 ? -1.0f : 1.0f);
    raw += QByteArray(reinterpret_cast<const char*>(&v), 4);
  }
  tensor += bytesField(9, raw);
  const QByteArray value = bytesField(1, "value") + bytesField(5, tensor) + intField(20, 4);
  return node({}, name, "Constant", {value});
}

// The tensor has shape {1}, not rank 0, and broadcasts over the four dimensions of the data it
// meets.
QByteArray scalar(const QByteArray& name, float value)
{
  // Exact: the pattern's factors apply to the first value only when it is the only one.
  QByteArray tensor = intField(1, 1) + intField(2, 1);
  tensor += bytesField(9, QByteArray(reinterpret_cast<const char*>(&value), 4));
  const QByteArray attribute = bytesField(1, "value") + bytesField(5, tensor) + intField(20, 4);
  return node({}, name, "Constant", {attribute});
}

// Nodes must be given so that each one comes after those whose outputs it reads, as ONNX requires.
// The graph's single input is named "x", so the nodes have to read that name.
QByteArray model(const QList<QByteArray>& nodes, const QList<QByteArray>& outputs, int opset)
{
  QByteArray shape;
  // The dimensions are names instead of numbers, which lets one model run at every image size the
  // tests use.
  for (const char* dim : {"n", "c", "h", "w"}) shape += bytesField(1, bytesField(2, dim));
  const QByteArray floatType = bytesField(1, intField(1, 1) + bytesField(2, shape));
  QByteArray graph;
  for (const QByteArray& n : nodes) graph += bytesField(1, n);
  graph += bytesField(2, "g") + bytesField(11, bytesField(1, "x") + bytesField(2, floatType));
  for (const QByteArray& o : outputs)
    graph += bytesField(12, bytesField(1, o) + bytesField(2, floatType));
  return intField(1, 7) + bytesField(7, graph) +
         bytesField(8, bytesField(1, "") + intField(2, quint64(opset)));
}

// conv → scale, offset → HardSwish spelt out → scale, offset → a second conv, as the OCR models
// have them. `pads` of the second conv decides whether the last offset folds into it.
struct Block {
  // The names travel with the bytes because run() has to ask the session for outputs by name.
  QByteArray bytes;
  QList<QByteArray> outputs;
};

// A trace for one value: c1 = 1 gives a1 = 1.38 + 0.59 = 1.97, h1 = 4.97, which Clip leaves alone,
// h4 = 1.97 * 4.97 / 6 = 1.632, and a2 = -0.37 * 1.632 + 0.21 = -0.394. The second kernel is 1x1
// without padding and 3x3 with a padding of 1, so the image keeps its size and even a 1x1 input
// works.
Block hardSwishBlock(int opset, int secondPads, bool convOutputAlsoRead)
{
  QList<QByteArray> n{constant("w1", {8, 3, 3, 3}, {0.11f, -0.07f, 0.05f}),
                      constant("b1", {8}, {0.3f, -0.2f}),
                      scalar("s1", 1.38f),
                      scalar("o1", 0.59f),
                      scalar("three", 3.0f),
                      scalar("six", 6.0f),
                      scalar("s2", -0.37f),
                      scalar("o2", 0.21f),
                      constant("w2", {4, 8, 1 + 2 * secondPads, 1 + 2 * secondPads}, {0.09f}),
                      node({"x", "w1", "b1"}, "c1", "Conv", {intsAttribute("pads", {1, 1, 1, 1})}),
                      node({"s1", "c1"}, "m1", "Mul"),
                      node({"m1", "o1"}, "a1", "Add"),
                      node({"a1", "three"}, "h1", "Add")};
  if (opset < 11) {
    n << node({"h1"}, "h2", "Clip", {floatAttribute("min", 0), floatAttribute("max", 6)});
  } else {
    // The bounds are constants of their own here, and are appended before the Clip that reads them
    // to keep the node order valid.
    n << scalar("low", 0) << scalar("high", 6) << node({"h1", "low", "high"}, "h2", "Clip");
  }
  // With a 1x1 kernel the offset o2 adds the same amount everywhere: 0.21 times the sum of an
  // output channel's weights. For channel 0 that sum is 0.09 * 1.63 = 0.1467, so the offset adds
  // about 0.0308, which a bias can carry. With padding, a 3x3 kernel at a corner has five of its
  // nine taps on zeros, so no single bias fits.
  n << node({"a1", "h2"}, "h3", "Mul") << node({"h3", "six"}, "h4", "Div")
    << node({"s2", "h4"}, "m2", "Mul") << node({"m2", "o2"}, "a2", "Add")
    << node({"a2", "w2"}, "y", "Conv",
            {intsAttribute("pads", {secondPads, secondPads, secondPads, secondPads})});
  QList<QByteArray> outputs{"y"};
  // As a graph output, c1 has to keep its name and values, and the comparison then covers them
  // too.
  if (convOutputAlsoRead) outputs << "c1";
  return {model(n, outputs, opset), outputs};
}

// Runs a model on a fixed 1×3×h×w input; each output's values, one after the other.
std::vector<float> run(Ort::Env& env, const QByteArray& bytes, const QList<QByteArray>& outputs,
                       int channels, int h, int w)
{
  Ort::SessionOptions options;
  options.SetIntraOpNumThreads(1);
  Ort::Session session(env, bytes.constData(), size_t(bytes.size()), options);
  std::vector<float> input(size_t(channels) * size_t(h) * size_t(w));
  // Rows of dark strokes on a light ground, as normalised text is, with a little ripple.
  for (size_t i = 0; i < input.size(); ++i) {
    // The index runs over columns, then rows, then channels, so each channel gets the same strokes
    // while the ripple goes on changing from one to the next.
    const size_t x = i % size_t(w);
    const size_t y = (i / size_t(w)) % size_t(h);
    // Ink lies in rows 6 to 17 of every 24, with blank gaps between strokes and a wider one of 30
    // columns in every 180. Column 2 gives 14 / 5 = 2 and is ink; column 3 gives 21 / 5 = 4, a
    // multiple of 4, and is a gap.
    const bool ink = y % 24 >= 6 && y % 24 < 18 && (x * 7 / 5) % 4 != 0 && (x / 30) % 6 != 5;
    input[i] = (ink ? -0.9f : 0.9f) + 0.05f * std::sin(float(i) * 0.37f);
  }
  const Ort::MemoryInfo memory = Ort::MemoryInfo::CreateCpu(OrtArenaAllocator, OrtMemTypeDefault);
  const int64_t shape[4] = {1, channels, h, w};
  // The tensor uses the vector's memory without copying it, so `input` must stay alive and
  // unresized until Run returns.
  Ort::Value value = Ort::Value::CreateTensor<float>(memory, input.data(), input.size(), shape, 4);
  Ort::AllocatorWithDefaultOptions allocator;
  const std::string inName = session.GetInputNameAllocated(0, allocator).get();
  std::vector<std::string> names;
  // `names` is filled completely before any pointer into it is taken: a growing vector moves its
  // strings and would leave earlier c_str() pointers dangling.
  for (const QByteArray& o : outputs) names.push_back(o.toStdString());
  std::vector<const char*> outNames;
  for (const std::string& n : names) outNames.push_back(n.c_str());
  const char* inNames[] = {inName.c_str()};
  std::vector<Ort::Value> out =
      session.Run(Ort::RunOptions{nullptr}, inNames, &value, 1, outNames.data(), outNames.size());
  std::vector<float> all;
  for (Ort::Value& o : out) {
    const float* data = o.GetTensorData<float>();
    // Outputs are joined in the order asked for, so two runs line up value by value only when
    // given the same names.
    all.insert(all.end(), data, data + o.GetTensorTypeAndShapeInfo().GetElementCount());
  }
  return all;
}

// The largest difference between two outputs, relative to the largest value when over 1.
double relativeDifference(const std::vector<float>& a, const std::vector<float>& b)
{
  // A change in output size returns a number far above both tolerances, so it fails the test
  // instead of reading past the shorter vector.
  if (a.size() != b.size()) return 1e9;
  // Starting at 1 makes the measure absolute for small outputs and keeps the division away from
  // zero. With a = {4, 0.5} and b = {4.0002, 0.5} the result is 0.0002 / 4 = 0.00005.
  double largest = 1;
  double diff = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    largest = std::max(largest, double(std::fabs(a[i])));
    diff = std::max(diff, double(std::fabs(a[i] - b[i])));
  }
  return diff / largest;
}

}  // namespace

// Lets GraphChanges be a column type of the test table. It has to stand outside any namespace and
// before the first addColumn that uses the type.
Q_DECLARE_METATYPE(dravik::ocr::GraphChanges)

class TestOcrModelGraph : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before the other tests, so the variable is set before the first Ort::Env
  // exists.
  void initTestCase() { qputenv("ORT_DISABLE_TELEMETRY", "1"); }

  void foldedBlockComputesTheSame_data()
  {
    QTest::addColumn<int>("opset");
    QTest::addColumn<int>("pads");
    QTest::addColumn<bool>("convOutputRead");
    QTest::addColumn<GraphChanges>("expected");
    // Clip's bounds are attributes before opset 11 and inputs from it on.
    QTest::newRow("clip bounds as attributes, unpadded reader")
        << 9 << 0 << false << GraphChanges{2, 1, 1, 1, 0};
    QTest::newRow("clip bounds as inputs, unpadded reader")
        << 13 << 0 << false << GraphChanges{2, 1, 1, 1, 0};
    // A padded reader sees zeros at the edges, not shifted values: the offset stays a shift.
    QTest::newRow("padded reader keeps the offset")
        << 9 << 1 << false << GraphChanges{2, 1, 1, 0, 1};
    // The conv's own output is read from outside: nothing may change it.
    QTest::newRow("conv output read elsewhere") << 9 << 0 << true << GraphChanges{0, 1, 0, 1, 1};
  }
  void foldedBlockComputesTheSame()
  {
    QFETCH(int, opset);
    QFETCH(int, pads);
    QFETCH(bool, convOutputRead);
    QFETCH(GraphChanges, expected);
    const Block block = hardSwishBlock(opset, pads, convOutputRead);
    GraphChanges changes;
    // The counts are compared before anything is run, so a wrong fold is reported by its kind and
    // not merely as differing numbers.
    const QByteArray folded = simplifyModelGraph(block.bytes, &changes);
    QVERIFY(!folded.isEmpty());
    QCOMPARE(changes.foldedIntoConv, expected.foldedIntoConv);
    QCOMPARE(changes.hardSwishes, expected.hardSwishes);
    QCOMPARE(changes.scalesIntoSigmoid, expected.scalesIntoSigmoid);
    QCOMPARE(changes.offsetsIntoConv, expected.offsetsIntoConv);
    QCOMPARE(changes.offsetsAsShift, expected.offsetsAsShift);
    Ort::Env env{ORT_LOGGING_LEVEL_ERROR, "test"};
    // Odd sizes: the edges, where padding bites, are a large share of a small image.
    for (const QSize size : {QSize(1, 1), QSize(17, 9), QSize(64, 48)}) {
      // QSize takes width first and run() takes height first, hence the swapped order. Both runs
      // ask for the names of the original block, so folding must keep them.
      const std::vector<float> before =
          run(env, block.bytes, block.outputs, 3, size.height(), size.width());
      const std::vector<float> after =
          run(env, folded, block.outputs, 3, size.height(), size.width());
      QVERIFY2(relativeDifference(before, after) < 1e-5,
               qPrintable(QStringLiteral("%1x%2: %3")
                              .arg(size.width())
                              .arg(size.height())
                              .arg(relativeDifference(before, after))));
    }
  }

  // The models read by the engine, folded, give what they gave before, up to float rounding.
  void ocrModelsComputeTheSame_data()
  {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    QTest::newRow("detection, screen") << QString(OcrEngine::kDetectionFolder) << 544 << 960;
    QTest::newRow("detection, small") << QString(OcrEngine::kDetectionFolder) << 32 << 96;
    QTest::newRow("recognition, short") << QString(OcrEngine::kRecognitionFolder) << 48 << 320;
    QTest::newRow("recognition, long") << QString(OcrEngine::kRecognitionFolder) << 48 << 1283;
  }
  void ocrModelsComputeTheSame()
  {
    QFETCH(QString, folder);
    QFETCH(int, height);
    QFETCH(int, width);
    const QString models = OcrEngine::findModelDir();
    // A machine without the models skips the test, but once a folder is found, a missing or
    // unreadable file is a failure.
    if (models.isEmpty()) QSKIP("no OCR models (scripts/setup.sh links them)");
    QFile file(models + "/" + folder + "/inference.onnx");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray original = file.readAll();
    GraphChanges changes;
    const QByteArray folded = simplifyModelGraph(original, &changes);
    QVERIFY(!folded.isEmpty());
    // Without these two checks, a folding that left the model untouched would pass the comparison
    // below trivially.
    QVERIFY(changes.hardSwishes > 0);
    QVERIFY(changes.foldedIntoConv > 0);
    Ort::Env env{ORT_LOGGING_LEVEL_ERROR, "test"};
    Ort::SessionOptions options;
    // This session is created just to learn the name of the first output; run() then opens its own
    // for each version.
    Ort::Session probe(env, original.constData(), size_t(original.size()), options);
    Ort::AllocatorWithDefaultOptions allocator;
    const QByteArray output = probe.GetOutputNameAllocated(0, allocator).get();
    const std::vector<float> before = run(env, original, {output}, 3, height, width);
    const std::vector<float> after = run(env, folded, {output}, 3, height, width);
    QVERIFY2(relativeDifference(before, after) < 1e-4,
             qPrintable(QString::number(relativeDifference(before, after))));
  }

  // Bytes that are no model the folding understands come back empty (the engine then hands the
  // file to the runtime as it is, which reports what is wrong); a model with nothing to fold
  // comes back as it was.
  void unreadableBytesAreLeftAlone_data()
  {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray whole = hardSwishBlock(9, 0, false).bytes;
    QTest::newRow("empty") << QByteArray();
    // The cut falls inside the graph field, whose length prefix then promises more bytes than are
    // left.
    QTest::newRow("cut short") << whole.left(whole.size() / 2);
    // Every byte has its continuation bit set, so the number never ends, while a valid varint
    // takes at most ten bytes.
    QTest::newRow("endless varint") << QByteArray(12, char(0xff));
    // The key announces field 7, the graph, with a length of 2^30, and no byte follows.
    QTest::newRow("length past the end") << (varint((7 << 3) | 2) + varint(1u << 30));
    // The first letter, 'n', is 110 and reads as field 13 with wire type 6, which protobuf does
    // not define.
    QTest::newRow("text file") << QByteArray("not a model at all\n");
  }
  void unreadableBytesAreLeftAlone()
  {
    QFETCH(QByteArray, bytes);
    QVERIFY(simplifyModelGraph(bytes).isEmpty());
  }

  void modelWithNothingToFoldIsUnchanged()
  {
    // A lone Mul on the input has no conv ahead of it to take the factor and is no part of a
    // HardSwish. The comparison is byte for byte, so even an equivalent re-encoding would fail.
    const QByteArray plain = model({scalar("k", 2.0f), node({"x", "k"}, "y", "Mul")}, {"y"}, 13);
    GraphChanges changes;
    QCOMPARE(simplifyModelGraph(plain, &changes), plain);
    QCOMPARE(changes.foldedIntoConv + changes.hardSwishes + changes.offsetsAsShift, 0);
  }
};

// Runs without a GUI application, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestOcrModelGraph)
#include "tst_ocrmodelgraph.moc"

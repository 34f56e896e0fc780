// The OpenGL renderer of generated backgrounds on a real display (Mesa llvmpipe under Xvfb):
// every preset, the size clamps, the hand-over from worker threads, and quitting while a worker
// waits. Writes a PNG of every preset on both renderers into the build folder to look at.

#include "imaging/colorbackground.h"
#include "imaging/colorbgcatalog.h"
#include "imaging/compose/compositor.h"
#include "imaging/shaderpresets.h"
#include "imaging/shaderrenderer.h"
#include "tests/testkit/testkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QThreadPool>
#include <QTimer>
#include <QTest>
#include <QtConcurrent>

#include <atomic>
#include <thread>

using namespace dravik;
using namespace dravik::colorbg;

class TestShaderRenderer : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void everyPresetRenders();
  void sizeClamps_data();
  void sizeClamps();
  void badRequests();
  void generateUsesGpuUnlessSwitchedOff();
  void captureOnEveryBackground();
  void workerRenderEqualsGuiRender();
  void blockedGuiThreadFallsBackToCpu();
  void quittingReleasesWaitingWorkers();
};

namespace {
ShaderRequest request(const std::string& style, int w, int h)
{
  ShaderRequest r;
  r.style = style;
  r.width = w;
  r.height = h;
  return r;
}

QImage toImage(const std::vector<std::uint8_t>& pixels, int w, int h)
{
  return QImage(pixels.data(), w, h, w * 4, QImage::Format_RGBA8888).copy();
}

edit::BackgroundSettings generated(const QString& style)
{
  edit::BackgroundSettings s;
  s.type = edit::BackgroundType::Generated;
  s.genStyle = style;
  return s;
}

QString previewDir()
{
  const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/bg-presets");
  QDir().mkpath(dir);
  return dir;
}
}  // namespace

void TestShaderRenderer::initTestCase()
{
  DRAVIK_REQUIRE_X11();
  qunsetenv("DRAVIK_NO_GPU_BG");
  QVERIFY(gpuAvailable());
}

void TestShaderRenderer::everyPresetRenders()
{
  for (const ShaderPreset& preset : shaderPresets()) {
    std::vector<std::uint8_t> pixels;
    QCOMPARE(renderShader(request(preset.name, 640, 360), &pixels), kRenderDone);
    QCOMPARE(pixels.size(), std::size_t(640 * 360 * 4));
    const QImage image = toImage(pixels, 640, 360);
    QVERIFY(image.save(previewDir() + "/" + QString::fromStdString(preset.name) + "-gpu.png"));
    const QImage cpu = renderOnCpu(generated(QString::fromStdString(preset.name)), 640, 360);
    QVERIFY(cpu.save(previewDir() + "/" + QString::fromStdString(preset.name) + "-cpu.png"));
    // Opaque, and a picture rather than one colour.
    QSet<QRgb> colours;
    for (int y = 0; y < 360; ++y)
      for (int x = 0; x < 640; ++x) {
        QCOMPARE(qAlpha(image.pixel(x, y)), 255);
        colours.insert(image.pixel(x, y));
      }
    QVERIFY2(colours.size() > 3, preset.name.c_str());
  }
}

void TestShaderRenderer::sizeClamps_data()
{
  QTest::addColumn<QSize>("asked");
  QTest::addColumn<QSize>("rendered");
  QTest::newRow("tiny is raised to 8") << QSize(3, 3) << QSize(8, 8);
  QTest::newRow("huge is scaled to 4096") << QSize(6000, 3000) << QSize(4096, 2048);
  QTest::newRow("thumbnail") << QSize(96, 54) << QSize(96, 54);
}

void TestShaderRenderer::sizeClamps()
{
  QFETCH(QSize, asked);
  QFETCH(QSize, rendered);
  for (const char* style : {"wavy-waves", "grid-array", "aesthetic-fluid"}) {
    std::vector<std::uint8_t> pixels;
    QCOMPARE(renderShader(request(style, asked.width(), asked.height()), &pixels), kRenderDone);
    QCOMPARE(pixels.size(), std::size_t(rendered.width()) * rendered.height() * 4);
  }
}

void TestShaderRenderer::badRequests()
{
  std::vector<std::uint8_t> pixels{1, 2, 3};
  QCOMPARE(renderShader(request("wavy-waves", 0, 100), &pixels), kBadRequest);
  QCOMPARE(pixels.size(), std::size_t(3));
  QCOMPARE(renderShader(request("wavy-waves", 10, 10), nullptr), kBadRequest);
  pixels.clear();
  QCOMPARE(renderShader(request("no-such-preset", 10, 10), &pixels), kNoPreset);
  QVERIFY(pixels.empty());
}

void TestShaderRenderer::generateUsesGpuUnlessSwitchedOff()
{
  edit::BackgroundSettings s = generated("blur-dot");
  const QImage gpu = generateBackground(s, 1920, 1080, 640);
  std::vector<std::uint8_t> pixels;
  ShaderRequest r = request("blur-dot", 640, 360);
  for (const QString& c : effectiveColors(s)) r.colors.push_back(c.toStdString());
  QCOMPARE(renderShader(r, &pixels), kRenderDone);
  QCOMPARE(gpu, toImage(pixels, 640, 360).convertToFormat(QImage::Format_ARGB32_Premultiplied));

  qputenv("DRAVIK_NO_GPU_BG", "");
  const QImage cpu = generateBackground(s, 1920, 1080, 640);
  qunsetenv("DRAVIK_NO_GPU_BG");
  QCOMPARE(cpu, renderOnCpu(s, 640, 360));
  QVERIFY(cpu != gpu);

  // A slider value reaches the picture.
  s.genStyle = "aesthetic-fluid";
  const QImage calm = generateBackground(s, 640, 360, 640);
  s.genParams.insert("wave", 0.3);
  QVERIFY(generateBackground(s, 640, 360, 640) != calm);
}

void TestShaderRenderer::captureOnEveryBackground()
{
  // A window-like capture: title bar, a sidebar and lines of text on a light page.
  QImage capture(960, 600, QImage::Format_ARGB32_Premultiplied);
  capture.fill(QColor(246, 247, 249));
  {
    QPainter p(&capture);
    p.fillRect(0, 0, 960, 36, QColor(52, 58, 70));
    p.fillRect(0, 36, 200, 564, QColor(228, 232, 238));
    p.setPen(Qt::white);
    p.drawText(QRect(12, 0, 600, 36), Qt::AlignVCenter, QStringLiteral("Report — draft"));
    p.setPen(QColor(60, 60, 60));
    for (int k = 0; k < 14; ++k)
      p.fillRect(230, 70 + k * 34, 300 + (k * 97) % 380, 12, QColor(120, 130, 145));
  }
  edit::EditDocument doc;
  doc.image = capture;
  QImage photo(1200, 800, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&photo);
    QLinearGradient sky(0, 0, 0, 800);
    sky.setColorAt(0, QColor(90, 150, 220));
    sky.setColorAt(1, QColor(250, 200, 140));
    p.fillRect(photo.rect(), sky);
    p.setBrush(QColor(40, 90, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(300, 900), 700, 350);
  }
  doc.backgroundImage = photo;
  const std::pair<edit::BackgroundType, const char*> kinds[] = {
      {edit::BackgroundType::Transparent, "transparent"}, {edit::BackgroundType::Color, "color"},
      {edit::BackgroundType::Image, "image"},             {edit::BackgroundType::Blurred, "blurred"},
      {edit::BackgroundType::Generated, "generated"}};
  for (const auto& [type, name] : kinds) {
    doc.background.type = type;
    doc.background.color = QStringLiteral("#E8ECF4");
    doc.background.bgBlur = type == edit::BackgroundType::Color ? 0 : 14;
    doc.background.genStyle = QStringLiteral("blur-gradient");
    const edit::EditLayout layout = edit::computeLayout(doc);
    const QSize canvas = edit::canvasPixelSize(layout);
    const QImage generated = type == edit::BackgroundType::Generated
                                 ? generateBackground(doc.background, canvas.width(),
                                                      canvas.height(), 640)
                                 : QImage();
    const QImage out = edit::renderDocument(doc, generated, nullptr);
    QCOMPARE(out.size(), canvas);
    QVERIFY(out.save(previewDir() + QStringLiteral("/capture-%1.png").arg(name)));
  }
}

void TestShaderRenderer::workerRenderEqualsGuiRender()
{
  for (const char* style : {"wavy-waves", "chaos-waves", "aesthetic-fluid"}) {
    std::vector<std::uint8_t> onGui;
    QCOMPARE(renderShader(request(style, 320, 180), &onGui), kRenderDone);
    std::vector<std::uint8_t> onWorker;
    QFuture<int> future = QtConcurrent::run(
        [&onWorker, style] { return renderShader(request(style, 320, 180), &onWorker); });
    QTRY_VERIFY(future.isFinished());
    QCOMPARE(future.result(), kRenderDone);
    QVERIFY2(onWorker == onGui, style);
  }
}

void TestShaderRenderer::blockedGuiThreadFallsBackToCpu()
{
  // The GUI thread waits on a worker that needs the GUI thread: the worker gives up on the GPU
  // and draws on the CPU, so neither waits for ever.
  const edit::BackgroundSettings s = generated("blur-gradient");
  QImage fromWorker;
  // A thread of its own: a pool task could be taken over and run by the waiting GUI thread.
  std::thread worker([&s, &fromWorker] { fromWorker = generateBackground(s, 320, 180, 640); });
  worker.join();
  QCOMPARE(fromWorker, renderOnCpu(s, 320, 180));
  // The abandoned hand-over is skipped when the GUI thread gets to it.
  QCoreApplication::processEvents();
  std::vector<std::uint8_t> pixels;
  QCOMPARE(renderShader(request("blur-gradient", 320, 180), &pixels), kRenderDone);
}

void TestShaderRenderer::quittingReleasesWaitingWorkers()
{
  // Runs last: after the application quits, nothing renders on the GPU any more.
  QThreadPool pool;
  std::atomic<int> served{0};
  std::atomic<int> refused{0};
  std::atomic<bool> stop{false};
  for (int k = 0; k < 2; ++k) {
    pool.start([&] {
      while (!stop) {
        std::vector<std::uint8_t> pixels;
        const int code = renderShader(request("swirling-curves", 640, 360), &pixels);
        if (code == kRenderDone)
          ++served;
        else if (code == kGpuUnavailable)
          ++refused;
      }
    });
  }
  // Quit as soon as the workers have been served once, with their next requests in flight.
  QTimer poll;
  QElapsedTimer since;
  since.start();
  connect(&poll, &QTimer::timeout, this, [&] {
    if (served > 0 || since.elapsed() > 20000) QCoreApplication::quit();
  });
  poll.start(10);
  QCoreApplication::exec();
  poll.stop();
  QTRY_VERIFY(refused > 0);
  stop = true;
  QVERIFY(pool.waitForDone(5000));
  QVERIFY(served > 0);
  std::vector<std::uint8_t> pixels;
  QCOMPARE(renderShader(request("wavy-waves", 64, 64), &pixels), kGpuUnavailable);
  QVERIFY(!gpuAvailable());
  // Without the GPU the entry point still gives a picture.
  QCOMPARE(generateBackground(generated("wavy-waves"), 64, 64, 640).size(), QSize(64, 64));
}

QTEST_MAIN(TestShaderRenderer)
#include "tst_shaderrenderer.moc"

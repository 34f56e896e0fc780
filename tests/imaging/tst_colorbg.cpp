// Generated backgrounds without a GPU: the style catalogue, palettes and harmonies, the preset
// tables and their seeded random source, the shader sources as compiled, and the CPU renderer.

#include "imaging/colorbackground.h"
#include "imaging/colorbgcatalog.h"
#include "imaging/colorpalette.h"
#include "imaging/shaderpresets.h"
#include "imaging/shaderprograms.h"
#include "imaging/shaderrenderer.h"
#include "tests/testkit/testkit.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace dravik;
using namespace dravik::colorbg;

// Qt Test runs the private slots in the order they are declared, with initTestCase first and
// cpuRenderSizes_data feeding rows to cpuRenderSizes. The slots share one process, and with it the
// DRAVIK_NO_GPU_BG variable and the once-only GPU warning, so the order matters for
// gpuFollowsTheDisplay at the end.
class TestColorBg : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void catalogue();
  void effectiveColorsAndParams();
  void paletteOfRedAndBlue();
  void paletteEdges();
  void harmonies();
  void seededRandomMatchesIndependentScript();
  void presetPaletteAndHexColors();
  void presetSetup();
  void styleParamsOverrideUniforms();
  void shaderSourcesCompileAsGlsl120();
  void cpuRenderSizes_data();
  void cpuRenderSizes();
  void cpuBranches();
  void cpuBoundedParameters();
  void gpuFollowsTheDisplay();
};

namespace {
// Leaves everything but type and style at the record's defaults, so the seed is 1000 and no
// colours or parameters are set unless a test adds them.
edit::BackgroundSettings generated(const QString& style)
{
  edit::BackgroundSettings s;
  s.type = edit::BackgroundType::Generated;
  s.genStyle = style;
  return s;
}

// Compares whole pixels, alpha included, with the top left one. The image must have at least one
// pixel, because pixel(0, 0) is read before any size check.
bool isFlat(const QImage& image)
{
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != first) return false;
  return true;
}

// An image without pixels passes, so callers check the size as well.
bool allOpaque(const QImage& image)
{
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 255) return false;
  return true;
}

// Converting to RGBA8888 fixes the byte order for the extraction whatever format the image had. No
// row stride is passed, which works because four-byte pixels leave no padding at the end of a row.
// A failure becomes the single entry "error" plus its code, so a comparison with expected colours
// prints the reason.
std::vector<std::string> paletteOf(const QImage& image, int maxColors)
{
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  std::vector<std::string> out;
  const int code = extractPalette(rgba.constBits(), rgba.width(), rgba.height(), maxColors, 3, &out);
  return code == 0 ? out : std::vector<std::string>{"error " + std::to_string(code)};
}
}  // namespace

// Runs once before the other slots, so the variable is in place before the first
// generateBackground call. gpuFollowsTheDisplay removes it for one render and puts it back.
void TestColorBg::initTestCase()
{
  // The CPU renderer is what this executable checks, whatever display the run has.
  qputenv("DRAVIK_NO_GPU_BG", "");
}

void TestColorBg::catalogue()
{
  // Two calls must return the same object: findStyle hands out pointers into this list, and a list
  // built anew for each call would leave them dangling.
  QCOMPARE(&styles(), &styles());
  QCOMPARE(styles().size(), 4);
  QCOMPARE(findStyle("grid-array"), &styles().at(3));
  // Lookup is by exact, case-sensitive id. wavy-waves is the default style of a new record and a
  // shader preset, yet it is not offered in this catalogue.
  QCOMPARE(findStyle("Grid-Array"), nullptr);
  QCOMPARE(findStyle(""), nullptr);
  QCOMPARE(findStyle("wavy-waves"), nullptr);
  for (const ColorBgPreset& style : styles()) {
    QCOMPARE(style.defaultColors.size(), style.colorCount);
    const QList<ColorScheme> schemes = schemePresets(style.id);
    QCOMPARE(schemes.size(), 6);
    for (const ColorScheme& scheme : schemes) {
      QCOMPARE(scheme.colors.size(), style.colorCount);
      // A scheme id starts with the first letter of the style id and the letter after its hyphen:
      // blur-dot gives "b" and "d", as in bd-macaron.
      QVERIFY(scheme.id.startsWith(style.id.left(1) + style.id.mid(style.id.indexOf('-') + 1, 1)));
    }
  }
  QCOMPARE(schemePresets("blur-dot").first().id, QStringLiteral("bd-macaron"));
  QCOMPARE(schemePresets("blur-dot").first().label, QStringLiteral("马卡龙"));
  QVERIFY(schemePresets("wavy-waves").isEmpty());
  QCOMPARE(swatchColors().size(), 12);
  QCOMPARE(swatchColors().last(), QStringLiteral("#2D3436"));
  const QList<StyleParam> grid = styleParams("grid-array");
  QCOMPARE(grid.size(), 9);
  QCOMPARE(grid.first().key, QStringLiteral("scale"));
  QCOMPARE(grid.last().key, QStringLiteral("noise"));
  // The position is checked along with the key, so reordering the parameters fails here too.
  QCOMPARE(grid.at(5).key, QStringLiteral("borderwidth"));
  QCOMPARE(grid.at(5).step, 0.005);
  // An empty list does not mean that the style ignores parameters: cpuBoundedParameters changes
  // blur-dot's picture through "count".
  QVERIFY(styleParams("blur-dot").isEmpty());
  QCOMPARE(styleParams("aesthetic-fluid").first().defaultValue, 0.15);
}

void TestColorBg::effectiveColorsAndParams()
{
  edit::BackgroundSettings s = generated("aesthetic-fluid");
  s.genColors = {"#111111", "#222222"};
  // A short list is filled up to the style's colour count: the two given colours keep the front
  // and four more follow to make six.
  QCOMPARE(effectiveColors(s),
           QStringList({"#111111", "#222222", "#FAE390", "#FFACD8", "#7DD5FF", "#D1ADFF"}));
  // A list that is too long is cut, here from eight to six. The entries are passed on as they are,
  // without a check that they are colours.
  s.genColors = {"1", "2", "3", "4", "5", "6", "7", "8"};
  QCOMPARE(effectiveColors(s).size(), 6);
  QCOMPARE(effectiveColors(s).last(), QStringLiteral("6"));
  // A style the catalogue does not offer takes blur-dot's four colours.
  QCOMPARE(effectiveColors(generated("wavy-waves")), styles().first().defaultColors);

  // A stored number wins over the fallback, a missing key takes the fallback, and NaN counts as
  // missing so that it cannot reach the drawing arithmetic.
  s.genParams = {{"cells", 3.0}, {"bad", std::numeric_limits<double>::quiet_NaN()}};
  QCOMPARE(paramValue(s, "cells", 7.0), 3.0);
  QCOMPARE(paramValue(s, "soft", 0.35), 0.35);
  QCOMPARE(paramValue(s, "bad", 1.5), 1.5);
}

void TestColorBg::paletteOfRedAndBlue()
{
  QImage image(40, 40, QImage::Format_RGBA8888);
  image.fill(QColor(255, 0, 0));
  // Rows 30 to 39 make 400 blue pixels against 1200 red ones, and the expected list has the more
  // frequent red first.
  for (int y = 30; y < 40; ++y)
    for (int x = 0; x < 40; ++x) image.setPixelColor(x, y, QColor(0, 0, 255));
  std::vector<std::string> out;
  QCOMPARE(extractPalette(image.constBits(), 40, 40, 2, 3, &out), 0);
  // 255 comes back as F8, which is 248, the value with its three low bits cleared.
  QCOMPARE(out, (std::vector<std::string>{"#F80000", "#0000F8"}));
  // The same bytes read as blue-green-red swap the two.
  const QImage bgra = image.convertToFormat(QImage::Format_ARGB32);
  // Format_ARGB32 is a 32-bit word, which a little-endian machine stores as blue, green, red,
  // alpha. Naming that order makes the result equal to the one from the RGBA bytes.
  QCOMPARE(extractPalette(bgra.constBits(), 40, 40, 2, kChannelOrderBgra, &out), 0);
  QCOMPARE(out, (std::vector<std::string>{"#F80000", "#0000F8"}));
}

void TestColorBg::paletteEdges()
{
  QImage grey(30, 30, QImage::Format_RGBA8888);
  grey.fill(QColor(128, 128, 128));
  // Every candidate is too grey: the fallback gives the one box colour.
  QCOMPARE(paletteOf(grey, 8), (std::vector<std::string>{"#808080"}));
  QImage one(1, 1, QImage::Format_RGBA8888);
  one.fill(QColor(10, 200, 30));
  QCOMPARE(paletteOf(one, 4).size(), std::size_t(1));
  std::vector<std::string> out;
  // Unusable arguments give -1: nine or zero colours, though eight are accepted above, no pixels,
  // a width of zero, or no place for the result.
  QCOMPARE(extractPalette(one.constBits(), 1, 1, 9, 3, &out), -1);
  QCOMPARE(extractPalette(one.constBits(), 1, 1, 0, 3, &out), -1);
  QCOMPARE(extractPalette(nullptr, 1, 1, 4, 3, &out), -1);
  QCOMPARE(extractPalette(one.constBits(), 0, 1, 4, 3, &out), -1);
  QCOMPARE(extractPalette(one.constBits(), 1, 1, 4, 3, nullptr), -1);

  // Two reds 16 apart: after the adjustment they lie closer than 30, so one entry remains.
  QImage close(20, 20, QImage::Format_RGBA8888);
  // 200 and 216 are both multiples of 8, so they stay two colours even with the three low bits
  // cleared. The single entry therefore has to come from the distance rule.
  close.fill(QColor(200, 40, 40));
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) close.setPixelColor(x, y, QColor(216, 40, 40));
  QCOMPARE(paletteOf(close, 4).size(), std::size_t(1));
}

void TestColorBg::harmonies()
{
  QVERIFY(harmonyColors("#FF0000", "mono", 0).isEmpty());
  // A base colour that cannot be read is replaced by #4D96FF.
  QCOMPARE(harmonyColors("not a colour", "analogous", 3),
           harmonyColors("#4D96FF", "analogous", 3));
  const QColor mono(harmonyColors("#FF0000", "mono", 1).first());
  // The first mono colour has a brightness of 0.35, and 0.35 * 255 = 89.25 rounds to 89.
  QCOMPARE(mono.value(), int(std::lround(0.35 * 255)));
  const QStringList comp = harmonyColors("#FF0000", "complementary", 4);
  // Hues are fractions of the circle. The complement lies 0.5 away, and the third and fourth
  // colours repeat the pair turned by 0.03, which gives 0.03 and 0.53.
  const QList<double> hues{0.0, 0.5, 0.03, 0.53};
  for (int i = 0; i < 4; ++i) {
    const QColor c(comp.at(i));
    // QColor::name gives lower case, so this holds the results to upper case #RRGGBB.
    QVERIFY(c.name().toUpper() == comp.at(i));
    // The tolerance covers the rounding to 8 bits per channel. The difference does not wrap round,
    // so a hue just below 1 would not pass as 0.
    QVERIFY2(qAbs(c.hsvHueF() - hues.at(i)) < 0.003, qPrintable(comp.at(i)));
  }
  const QColor analogous(harmonyColors("#00FF00", "analogous", 1).first());
  // Green has hue 1/3, and the first analogous colour lies 0.125 of the circle, 45 degrees, before
  // it.
  QVERIFY(qAbs(analogous.hsvHueF() - (1.0 / 3 - 0.125)) < 0.003);
  // A grey has no hue, and QColor reports -1 for it. The schemes must keep it grey and not give it
  // a tint.
  for (const char* scheme : {"analogous", "complementary", "triadic", "mono"})
    for (const QString& c : harmonyColors("#808080", scheme, 3)) QCOMPARE(QColor(c).hsvSaturation(), 0);
}

void TestColorBg::seededRandomMatchesIndependentScript()
{
  DRAVIK_REQUIRE_PROGRAM("python3");
  // The seeds cover both signs, zero and the two ends of the 64-bit range. The minimum matters
  // because it has no positive counterpart in 64 bits.
  const QList<qint64> seeds{1000, -1000, 0, 1, std::numeric_limits<qint64>::max(),
                            std::numeric_limits<qint64>::min()};
  QStringList args{QStringLiteral(DRAVIK_TEST_DATA "/seededrandom.py")};
  for (qint64 s : seeds) args << QString::number(s);
  int code = -1;
  // The script prints one line per seed, in the order of the arguments, with the expected values
  // separated by blanks.
  const QList<QByteArray> lines = testkit::runProgram("python3", args, &code).trimmed().split('\n');
  QCOMPARE(code, 0);
  QCOMPARE(lines.size(), seeds.size());
  for (int k = 0; k < seeds.size(); ++k) {
    SeededRandom random;
    random.seed(seeds.at(k));
    // Each draw advances the source, so the values are compared in sequence from one generator per
    // seed. QCOMPARE on doubles allows a relative difference of about 1e-12.
    for (const QByteArray& expected : lines.at(k).split(' '))
      QCOMPARE(random.nextDouble(), expected.toDouble());
  }
  SeededRandom a, b;
  a.seed(1000);
  b.seed(-1000);
  // The sign of a seed must count, or 1000 and -1000 would give the same picture.
  QVERIFY(a.nextDouble() != b.nextDouble());
}

void TestColorBg::presetPaletteAndHexColors()
{
  QCOMPARE(shaderPresets().size(), std::size_t(10));
  QCOMPARE(findShaderPreset("grid-array")->firstPassSize, 2);
  QVERIFY(findShaderPreset("aesthetic-fluid")->foldedMesh);
  // This preset draws in a single pass, which is why presetSetup finds its u_time among the final
  // uniforms.
  QVERIFY(findShaderPreset("wavy-waves")->firstPassShader == nullptr);
  QCOMPARE(findShaderPreset("Blur-Dot"), nullptr);

  QCOMPARE(presetPalette({}).front(), std::string("#F00911"));
  // The palette is brought to six entries: one colour fills all six, three go round twice, and
  // eight are cut after the sixth.
  QCOMPARE(presetPalette({"#4D96FF"}), std::vector<std::string>(6, "#4D96FF"));
  QCOMPARE(presetPalette({"a", "b", "c"}), (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
  QCOMPARE(presetPalette({"1", "2", "3", "4", "5", "6", "7", "8"}).back(), std::string("6"));
  float r, g, b;
  parseHexColor("#F3AA00", &r, &g, &b);
  // Each pair of hex digits is divided by 255: F3 is 15 * 16 + 3 = 243.
  QCOMPARE(r, 243 / 255.0f);
  QCOMPARE(g, 170 / 255.0f);
  QCOMPARE(b, 0.0f);
  float r2, g2, b2;
  // The leading # may be left out.
  parseHexColor("F3AA00", &r2, &g2, &b2);
  QCOMPARE(r2, r);
  // Text too short for a colour still writes all three outputs, as zero, so no earlier value
  // remains.
  parseHexColor("#7", &r, &g, &b);
  QCOMPARE(r + g + b, 0.0f);
  // Each channel is read by itself: "zz" is not hexadecimal and gives 0, while "10" after it still
  // gives 16.
  parseHexColor("#zz10", &r, &g, &b);
  QCOMPARE(r, 0.0f);
  QCOMPARE(g, 16 / 255.0f);
}

void TestColorBg::presetSetup()
{
  const std::vector<std::string> palette = presetPalette({});
  // Reseeds the source before each preset, which drawsOf relies on. The maps are not cleared here,
  // so the test clears them between presets; otherwise a uniform left by an earlier one could
  // satisfy a check.
  const auto setup = [&palette](const char* name, int w, int h, UniformMap* first,
                                UniformMap* final, int* tw, int* th, SeededRandom* random) {
    random->seed(1000);
    return setupPreset(*findShaderPreset(name), w, h, 1000, palette, *random, *first, *final, tw,
                       th);
  };
  // How many values a preset draws: the next value of its source equals the value after that
  // many draws of a fresh one.
  const auto drawsOf = [](SeededRandom& used) {
    // This takes a value from the source itself, so the count holds only for the first call after
    // a setup.
    const double next = used.nextDouble();
    SeededRandom fresh;
    fresh.seed(1000);
    // After 8 draws the next value is the ninth, which the fresh source returns at k = 8. A match
    // is sought among the first 64 values only, and -1 means that there was none.
    for (int k = 0; k < 64; ++k)
      if (fresh.nextDouble() == next) return k;
    return -1;
  };
  UniformMap first, final;
  int tw = -1, th = -1;
  SeededRandom random;
  QVERIFY(setup("blur-dot", 1280, 720, &first, &final, &tw, &th, &random));
  QCOMPARE(first["u_ratio"].x, 1.7777778f);
  QVERIFY(qAbs(first["u_p3x"].x - 0.5333f) < 1e-3);
  QCOMPARE(tw, 512);
  QCOMPARE(th, 512);
  // Four colours are numbered 0 to 3. count is used because operator[] would insert the missing
  // key and hide its absence.
  QVERIFY(first.count("u_color_3") && !first.count("u_color_4"));
  QCOMPARE(final["tMap"].isInt, true);
  QCOMPARE(drawsOf(random), 8);

  double res = 0;
  doubledTargetSize(640, 360, &tw, &th, &res);
  QCOMPARE(QSize(tw, th), QSize(1280, 720));
  QCOMPARE(res, 720.0);
  first.clear();
  final.clear();
  QVERIFY(setup("grid-array", 640, 360, &first, &final, &tw, &th, &random));
  QCOMPARE(QSize(tw, th), QSize(1280, 720));
  // Both components take the single resolution value, 720, and not the width and height of the
  // 1280 x 720 target.
  QCOMPARE(first["u_resolution"].x, 720.0f);
  QCOMPARE(first["u_resolution"].y, 720.0f);
  QCOMPARE(final["uNoiseFactor"].x, 0.0f);
  QCOMPARE(drawsOf(random), 0);
  // Doubling gives 6000 x 2000, and the width is then held to 4096. The height becomes 2000 * 4096
  // / 6000 = 1365.33: the target drops the fraction and the resolution keeps it.
  doubledTargetSize(3000, 1000, &tw, &th, &res);
  QCOMPARE(QSize(tw, th), QSize(4096, 1365));
  QVERIFY(qAbs(res - 1365.333) < 1e-2);

  first.clear();
  final.clear();
  QVERIFY(setup("aesthetic-fluid", 640, 360, &first, &final, &tw, &th, &random));
  // Six dyes of four components take one draw each.
  QCOMPARE(drawsOf(random), 24);
  for (int k = 0; k < 6; ++k) {
    const UniformValue dye = first["u_dye_" + std::to_string(k)];
    QCOMPARE(dye.componentCount, 4);
    QVERIFY(dye.x >= 0 && dye.x < 1 && dye.y >= 0 && dye.y < 1);
    QVERIFY(dye.z >= 0.1f && dye.z < 0.2f && dye.w >= 0.3f && dye.w < 0.6f);
  }
  QCOMPARE(final["uMagnitude"].x, 0.15f);

  // The counts are part of the result: one draw more or less would shift the values that follow
  // and change the picture for a given seed. ambient-light has to stay last, because the checks
  // after the loop read the maps and target size it leaves.
  const std::pair<const char*, int> draws[] = {{"wavy-waves", 1},    {"blur-gradient", 2},
                                               {"chaos-waves", 2},   {"curve-gradient", 2},
                                               {"step-gradient", 0}, {"swirling-curves", 2},
                                               {"ambient-light", 0}};
  for (const auto& [name, count] : draws) {
    first.clear();
    final.clear();
    QVERIFY(setup(name, 640, 360, &first, &final, &tw, &th, &random));
    QVERIFY2(drawsOf(random) == count, name);
    QVERIFY2((name == std::string("wavy-waves") ? final : first).count("u_time"), name);
  }
  QCOMPARE(first["u_resolution"].x, 1024.0f);  // ambient-light's, though its target is 512
  QCOMPARE(tw, 512);

  ShaderPreset unknown;
  unknown.name = "nothing";
  // A name without a setup returns false, so the caller can tell that no uniforms were prepared
  // for it.
  QVERIFY(!setupPreset(unknown, 64, 64, 1, palette, random, first, final, &tw, &th));
}

void TestColorBg::styleParamsOverrideUniforms()
{
  UniformMap first, final;
  setFloat(final, "uMagnitude", 0.15f);
  applyStyleParams("aesthetic-fluid", {{"wave", 0.3f}}, first, final);
  QCOMPARE(final["uMagnitude"].x, 0.3f);
  first.clear();
  setFloat(first, "u_scale", 1.3f);
  applyStyleParams("blur-gradient", {{"scale", 50.0f}, {"noise", 0.2f}}, first, final);
  // The scale of 50 leaves u_scale alone, yet the noise value from the same list is applied: one
  // parameter without effect does not stop the others.
  QCOMPARE(first["u_scale"].x, 1.3f);
  QCOMPARE(final["uNoiseFactor"].x, 0.2f);
  applyStyleParams("grid-array", {{"cellW", 0.6f}, {"rotateUnit", 45.0f}}, first, final);
  QCOMPARE(first["u_w"].x, 0.6f);
  // The cell stays centred: a width of 0.6 leaves 0.4 of the unit, half of it on each side.
  QCOMPARE(first["u_x"].x, 0.2f);
  QCOMPARE(first["u_rotateUnit"].x, 45.0f);
  applyStyleParams("step-gradient", {{"size", 0.5f}}, first, final);
  // One number sets both components, so the size stays equal in the two directions.
  QCOMPARE(first["u_size"].componentCount, 2);
  QCOMPARE(first["u_size"].y, 0.5f);
}

void TestColorBg::shaderSourcesCompileAsGlsl120()
{
  // GLSL 1.20 has no precision qualifiers, so the precision statement and highp are removed,
  // leaving their newline and blank. The version line goes first because only comments and white
  // space may precede it.
  const std::string rewritten =
      rewriteShaderSource("#ifdef GL_ES\nprecision mediump float;\n#endif\nhighp vec2 a;\n");
  QCOMPARE(rewritten, std::string("#version 120\n#ifdef GL_ES\n\n#endif\n vec2 a;\n"));

  DRAVIK_REQUIRE_PROGRAM("glslangValidator");
  QTemporaryDir dir;
  // glslangValidator picks the shader stage from the file extension, hence .vert and .frag.
  std::vector<std::pair<QString, const char*>> sources{{"vertex.vert", programs::kVertex}};
  for (const ShaderPreset& p : shaderPresets()) {
    sources.emplace_back(QString::fromStdString(p.name) + ".final.frag", p.finalShader);
    if (p.firstPassShader)
      sources.emplace_back(QString::fromStdString(p.name) + ".first.frag", p.firstPassShader);
  }
  // One vertex shader, ten final passes and nine first passes, as wavy-waves has none.
  QCOMPARE(int(sources.size()), 1 + 10 + 9);
  for (const auto& [name, source] : sources) {
    QFile f(dir.filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(rewriteShaderSource(source)));
    // Closing flushes the source to disk before the other process reads it.
    f.close();
    int code = -1;
    const QByteArray out = testkit::runProgram("glslangValidator", {f.fileName()}, &code);
    QVERIFY2(code == 0, (name.toUtf8() + ": " + out).constData());
  }
}

void TestColorBg::cpuRenderSizes_data()
{
  QTest::addColumn<QSize>("canvas");
  QTest::addColumn<int>("maxSide");
  QTest::addColumn<QSize>("render");
  // The longer side is scaled down to the bound: 640 / 1920 is a third, so 1080 becomes 360.
  QTest::newRow("full HD at 640") << QSize(1920, 1080) << 640 << QSize(640, 360);
  QTest::newRow("thumbnail") << QSize(96, 54) << 96 << QSize(96, 54);
  // 1000 shrinks to 640 and 10 would become 6.4, which is raised to the minimum of 8 at the cost
  // of the proportions.
  QTest::newRow("short side raised to 8") << QSize(10, 1000) << 640 << QSize(8, 640);
  QTest::newRow("zero size") << QSize(0, -5) << 640 << QSize(8, 8);
  QTest::newRow("zero bound") << QSize(300, 200) << 0 << QSize(8, 8);
  // The bound itself is held to 640, so 4000 x 2000 is scaled by 0.16.
  QTest::newRow("bound past the preview size") << QSize(4000, 2000) << 4000 << QSize(640, 320);
}

void TestColorBg::cpuRenderSizes()
{
  QFETCH(QSize, canvas);
  QFETCH(int, maxSide);
  QFETCH(QSize, render);
  for (const char* style : {"blur-dot", "blur-gradient", "aesthetic-fluid", "grid-array"}) {
    const QImage image = generateBackground(generated(style), canvas.width(), canvas.height(),
                                            maxSide);
    QCOMPARE(image.size(), render);
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    QVERIFY(allOpaque(image));
  }
}

void TestColorBg::cpuBranches()
{
  // Same settings, same picture; another seed, another picture.
  for (const char* style : {"blur-dot", "blur-gradient", "aesthetic-fluid", "grid-array"}) {
    edit::BackgroundSettings s = generated(style);
    const QImage a = generateBackground(s, 320, 180, 640);
    QCOMPARE(generateBackground(s, 320, 180, 640), a);
    // The first picture used the default seed, 1000.
    s.genSeed = 7;
    QVERIFY2(generateBackground(s, 320, 180, 640) != a, style);
    QVERIFY2(!isFlat(a), style);
  }
  // The default style has no CPU look of its own: a mosaic in blur-dot's colours, so its
  // pixels stay near those four colours.
  const QImage wavy = generateBackground(generated("wavy-waves"), 320, 180, 640);
  edit::BackgroundSettings mosaic = generated("no-such-style");
  mosaic.genColors = styles().first().defaultColors;
  // A name that no table knows gives the same picture in the same colours, so the mosaic is the
  // common fallback. The next comparison shows that the colours are really used.
  QCOMPARE(wavy, generateBackground(mosaic, 320, 180, 640));
  mosaic.genColors = {"#000000", "#0000FF", "#00FF00", "#FF0000"};
  QVERIFY(wavy != generateBackground(mosaic, 320, 180, 640));
  QVERIFY(!isFlat(wavy));

  // An unreadable colour draws white.
  edit::BackgroundSettings bad = generated("grid-array");
  bad.genColors = {"nonsense"};
  // Without cells the first colour fills the picture, so a single pixel shows how the unreadable
  // colour was drawn.
  bad.genParams = {{"cells", 0}};
  QCOMPARE(generateBackground(bad, 64, 64, 640).pixel(3, 3), 0xffffffffu);
}

void TestColorBg::cpuBoundedParameters()
{
  edit::BackgroundSettings s = generated("grid-array");
  s.genColors = {"#336699"};
  // Zero and negative counts mean no cells: the picture is the first colour alone and nothing
  // divides by the count.
  for (double cells : {0.0, -5.0}) {
    s.genParams = {{"cells", cells}};
    const QImage flat = generateBackground(s, 200, 100, 640);
    QVERIFY(isFlat(flat));
    QCOMPARE(flat.pixel(0, 0), 0xff336699u);
  }
  // A huge cell count is capped, not drawn a billion times over.
  s.genParams = {{"cells", 1.0e9}};
  QCOMPARE(generateBackground(s, 200, 100, 640).size(), QSize(200, 100));
  // Infinity must not end up as zero cells, which would give a flat picture.
  s.genParams = {{"cells", std::numeric_limits<double>::infinity()}};
  QVERIFY(!isFlat(generateBackground(s, 200, 100, 640)));

  edit::BackgroundSettings dots = generated("blur-dot");
  dots.genParams = {{"count", 0}};
  QVERIFY(isFlat(generateBackground(dots, 120, 80, 640)));
  // In C++ the conversion of a double to an integer type that cannot hold it is undefined, and so
  // is that of NaN. Such values have to be bounded or replaced while they are still doubles.
  dots.genParams = {{"count", 1.0e12}, {"blur", std::numeric_limits<double>::quiet_NaN()}};
  QCOMPARE(generateBackground(dots, 120, 80, 640).size(), QSize(120, 80));
}

void TestColorBg::gpuFollowsTheDisplay()
{
  ShaderRequest r;
  r.style = "wavy-waves";
  r.width = r.height = 32;
  std::vector<std::uint8_t> pixels;
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
    // The offscreen platform draws OpenGL through the display's GLX.
    QVERIFY(gpuAvailable());
    // With a display the render must succeed and fill four bytes per pixel, 4096 for 32 x 32.
    QCOMPARE(renderShader(r, &pixels), kRenderDone);
    QCOMPARE(pixels.size(), std::size_t(32 * 32 * 4));
    return;
  }
  // Told once, then every render reports the GPU unavailable without another line.
  QTest::ignoreMessage(QtWarningMsg, "colorbg: 无法创建 OpenGL 上下文，生成背景回退 CPU 近似");
  // The ignored message has to arrive, or Qt Test fails the slot. This must therefore be the first
  // GPU probe of the process, so earlier slots may not trigger one.
  QVERIFY(!gpuAvailable());
  // From here to the end of the slot a warning is a failure, which proves that the message is not
  // repeated.
  QTest::failOnWarning(QRegularExpression(".*"));
  QVERIFY(!gpuAvailable());
  QCOMPARE(renderShader(r, &pixels), kGpuUnavailable);
  // Without the variable generateBackground may try the GPU. It has to fall back to a CPU picture
  // of the requested size, again without a warning.
  qunsetenv("DRAVIK_NO_GPU_BG");
  QCOMPARE(generateBackground(generated("wavy-waves"), 32, 32, 640).size(), QSize(32, 32));
  qputenv("DRAVIK_NO_GPU_BG", "");
}

// Creates a GUI application, which an OpenGL context needs; the guiless variant used by the other
// tests would not do.
QTEST_MAIN(TestColorBg)
#include "tst_colorbg.moc"

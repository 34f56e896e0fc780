/*
 * Turns a preset name, a picture size, a seed and a few colours into the uniform values and the
 * first-pass size that a shader background needs. A preset comes from a fixed table, its palette
 * is brought to six colours, and setupPreset fills one uniform map per pass while drawing its
 * random values from a SeededRandom that the caller has seeded. applyStyleParams then replaces
 * single entries, so it has to run after setupPreset or its values would be overwritten. The order
 * and number of random draws are part of the result: one draw more or less in a branch changes the
 * picture a stored seed gives.
 */
#include "imaging/shaderpresets.h"

#include "imaging/shaderprograms.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dravik::colorbg {
namespace {
// Upper limit in pixels for the longer side of a doubled render target.
constexpr int kMaxTargetSide = 4096;

// A draw just below 1 can round up to 1.0f here, so ranges built on this include their upper end.
float R(SeededRandom& random) { return float(random.nextDouble()); }

// Moves the stream on without using the values, so that later draws keep their place in the
// sequence.
void discard(SeededRandom& random, int count)
{
  for (int k = 0; k < count; ++k) random.nextDouble();
}

// Any other character counts as 0, so malformed colour text still gives a colour and no error.
int hexDigit(char c)
{
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}
}  // namespace

// The default UniformValue is already a one-component float. Assigning through the map replaces
// the whole entry, so a later setter with the same name also replaces its type.
void setFloat(UniformMap& map, const std::string& name, float x)
{
  UniformValue v;
  v.x = x;
  map[name] = v;
}

void setVec2(UniformMap& map, const std::string& name, float x, float y)
{
  UniformValue v;
  v.componentCount = 2;
  v.x = x;
  v.y = y;
  map[name] = v;
}

void setVec3(UniformMap& map, const std::string& name, float x, float y, float z)
{
  UniformValue v;
  v.componentCount = 3;
  v.x = x;
  v.y = y;
  v.z = z;
  map[name] = v;
}

void setVec4(UniformMap& map, const std::string& name, float x, float y, float z, float w)
{
  UniformValue v;
  v.componentCount = 4;
  v.x = x;
  v.y = y;
  v.z = z;
  v.w = w;
  map[name] = v;
}

// Integers are marked apart because OpenGL rejects a float upload to an int or sampler uniform.
void setInt(UniformMap& map, const std::string& name, int value)
{
  UniformValue v;
  v.isInt = true;
  v.intValue = value;
  map[name] = v;
}

// The columns follow the fields of ShaderPreset, so the final shader stands before the first-pass
// shader. The names are matched as text in setupPreset and applyStyleParams, and the 512 and 1024
// sizes are repeated there; change them together.
const std::vector<ShaderPreset>& shaderPresets()
{
  using namespace programs;
  // Built once on the first call and kept until the program ends, which keeps the pointers from
  // findShaderPreset valid.
  static const std::vector<ShaderPreset> table = {
      {"wavy-waves", 6, kWavyWaves, nullptr, 0, true, false},
      {"blur-dot", 4, kFixedGrain, kBlurDot, 512, false, false},
      {"blur-gradient", 4, kGrain, kBlurGradient, 512, false, false},
      {"chaos-waves", 6, kGrain, kChaosWaves, 512, false, false},
      {"ambient-light", 6, kGrain, kAmbientLight, 512, false, false},
      {"curve-gradient", 6, kGrain, kCurveGradient, 1024, false, false},
      {"swirling-curves", 6, kGrain, kSwirlingCurves, 1024, false, false},
      {"grid-array", 6, kGrain, kGridArray, 2, false, false},
      {"step-gradient", 6, kGrain, kStepGradient, 2, false, false},
      {"aesthetic-fluid", 6, kWaveSampling, kAestheticFluid, 512, true, true},
  };
  return table;
}

// Exact, case-sensitive match; null when no preset has the name.
const ShaderPreset* findShaderPreset(const std::string& name)
{
  for (const ShaderPreset& preset : shaderPresets())
    if (preset.name == name) return &preset;
  return nullptr;
}

std::vector<std::string> presetPalette(const std::vector<std::string>& colors)
{
  if (colors.empty()) return {"#F00911", "#F3AA00", "#F6EE0B", "#39E90D", "#195ED2", "#F00911"};
  if (colors.size() >= 6) return std::vector<std::string>(colors.begin(), colors.begin() + 6);
  std::vector<std::string> out = colors;
  const std::size_t n = colors.size();
  // The empty list has already returned, so n is at least 1. Four colours A B C D become A B C D A
  // B.
  for (std::size_t k = n; k < 6; ++k) out.push_back(colors[k % n]);
  return out;
}

// Reads two digits per channel after an optional '#': "#F00911" gives 240, 9 and 17, each divided
// by 255. Digits past the sixth are ignored.
void parseHexColor(const std::string& text, float* r, float* g, float* b)
{
  const std::string s = !text.empty() && text[0] == '#' ? text.substr(1) : text;
  const auto channel = [&s](std::size_t at) {
    // A channel without both digits is 0, so the three-digit "#abc" gives red 171/255 and no green
    // or blue.
    if (at + 2 > s.size()) return 0.0f;
    return float(hexDigit(s[at]) * 16 + hexDigit(s[at + 1])) / 255.0f;
  };
  *r = channel(0);
  *g = channel(2);
  *b = channel(4);
}

// Names the colours u_color_0, u_color_1 and so on, as the shaders declare them. It stops at the
// shorter of limit and palette, so a short palette leaves the remaining uniforms unset.
void setColorUniforms(UniformMap& map, const std::vector<std::string>& palette, int colorLimit)
{
  for (int k = 0; k < colorLimit && k < int(palette.size()); ++k) {
    float r = 0, g = 0, b = 0;
    parseHexColor(palette[k], &r, &g, &b);
    char name[24];
    std::snprintf(name, sizeof name, "u_color_%d", k);
    setVec3(map, name, r, g, b);
  }
}

// Restarts the generator completely, whatever was drawn before: RC4 key setup, then a warm-up.
void SeededRandom::seed(std::int64_t value)
{
  // The key is the seed's decimal text with its terminating NUL, folded into 256 bytes.
  const std::string digits = std::to_string(value);
  const std::string text(digits.c_str(), digits.size() + 1);
  std::uint8_t key[256] = {};
  std::uint32_t smear = 0;
  for (std::size_t t = 0; t < text.size(); ++t) {
    const std::uint8_t b = std::uint8_t(text[t]);
    // A 64-bit seed has at most 21 bytes of text with its NUL, so the slot read here is still 0
    // and the key is a running byte sum: seed 12 gives 49, 99, 99.
    smear = (smear ^ (std::uint32_t(key[t % 256]) * 19u)) + b;
    key[t % 256] = std::uint8_t(smear & 255u);
  }
  const std::size_t keyLength = std::min<std::size_t>(text.size(), 256);
  // RC4 key schedule: start from the identity permutation and shuffle it with the key repeated
  // over all 256 positions. Swaps keep m_s a permutation.
  for (int x = 0; x < 256; ++x) m_s[x] = std::uint8_t(x);
  int j = 0;
  for (int x = 0; x < 256; ++x) {
    j = (j + key[x % keyLength] + m_s[x]) & 255;
    std::swap(m_s[x], m_s[j]);
  }
  m_i = 0;
  m_j = 0;
  // The first 256 keystream bytes are dropped because early RC4 output still correlates with the
  // key.
  nextBytes(256);
}

// Packs the next count keystream bytes into one integer, first byte highest. Up to 8 bytes fit;
// with more, the unsigned result wraps and keeps the last 8, which does no harm in seed, where it
// is ignored.
std::uint64_t SeededRandom::nextBytes(int count)
{
  std::uint64_t r = 0;
  for (int k = 0; k < count; ++k) {
    m_i = (m_i + 1) & 255;
    m_j = (m_j + m_s[m_i]) & 255;
    std::swap(m_s[m_i], m_s[m_j]);
    // The index is summed after the swap, as RC4 requires; summing before it would give another
    // stream.
    r = r * 256 + m_s[(m_s[m_i] + m_s[m_j]) & 255];
  }
  return r;
}

// Returns a value in [0, 1). For n = 2^47 the first loop gives n = 2^55 and d = 2^56, three
// halvings bring them to 2^52 and 2^53, and the result is 0.5 plus the small share of x.
double SeededRandom::nextDouble()
{
  // 52 bits of mantissa filled from the stream, then trimmed to exactly 53; every step is an
  // exact double operation.
  constexpr double kStart = 281474976710656.0;       // 2^48
  constexpr double kSignificance = 4503599627370496.0;  // 2^52
  constexpr double kOverflow = 9007199254740992.0;    // 2^53
  double n = double(nextBytes(6));
  double d = kStart;
  std::uint64_t x = 0;
  // Usually runs once, for seven bytes in all. When n is below 2^44 it needs another byte, so one
  // draw does not take a fixed number of bytes.
  while (n < kSignificance) {
    n = (n + double(x)) * 256;
    d *= 256;
    x = nextBytes(1);
  }
  // The low bits of n are zero after the multiplication by 256, so halving loses nothing, and x
  // shifted alike still fits into the gap below n.
  while (n >= kOverflow) {
    n /= 2;
    d /= 2;
    x >>= 1;
  }
  return (n + double(x)) / d;
}

// Twice the output size, shrunk in proportion when the longer side passes the limit. An output of
// 3000 by 1500 doubles to 6000 by 3000 and becomes 4096 by 2048, with resolution 2048. The
// resolution is the scaled height before rounding and before the minimum of 8.
void doubledTargetSize(int width, int height, int* targetWidth, int* targetHeight,
                       double* resolution)
{
  const double W = 2.0 * width;
  const double H = 2.0 * height;
  const double larger = std::max(W, H);
  const double scale = larger <= kMaxTargetSide ? 1.0 : kMaxTargetSide / larger;
  *targetWidth = std::max(8, int(W * scale + 0.5));
  *targetHeight = std::max(8, int(H * scale + 0.5));
  *resolution = H * scale;
}

// Fills the maps for one preset without clearing them first. The target size stays 0 by 0 for a
// single pass. The result is false for a name no branch handles, though finalMap may by then hold
// the common entries.
bool setupPreset(const ShaderPreset& preset, int width, int height, std::int64_t seed,
                 const std::vector<std::string>& palette, SeededRandom& random,
                 UniformMap& firstMap, UniformMap& finalMap, int* targetWidth, int* targetHeight)
{
  *targetWidth = 0;
  *targetHeight = 0;
  const std::string& name = preset.name;
  if (preset.firstPassShader) {
    // A sampler uniform holds a texture unit number, here unit 0.
    setInt(finalMap, "tMap", 0);
    // Factor 0 makes the grain pass copy grid-array unchanged; 0.1 moves a channel by at most 5
    // percent either way.
    setFloat(finalMap, "uNoiseFactor", name == "grid-array" ? 0.0f : 0.1f);
    setFloat(finalMap, "uTime", 0.0f);
  }
  const float w = float(width);
  const float h = float(height);
  const auto square = [&](int side) {
    *targetWidth = side;
    *targetHeight = side;
  };
  if (name == "wavy-waves") {
    setFloat(finalMap, "u_time", 0);
    setVec2(finalMap, "u_resolution", w, h);
    setFloat(finalMap, "u_expand", 6);
    // A scale from 5 to 15 across the picture.
    setFloat(finalMap, "u_scale", R(random) * 10 + 5);
    setColorUniforms(finalMap, palette, 6);
  } else if (name == "blur-dot") {
    square(512);
    setFloat(firstMap, "u_time", 0);
    setVec2(firstMap, "u_resolution", 512, 512);
    setFloat(firstMap, "u_ratio", w / h);
    // Half the picture's width in units of its height, matching the centred coordinates of
    // kBlurDot; height must not be 0. At 2:1, rx is 1 and the dots sit at x = -0.6, -0.3, 0.3 and
    // 0.6.
    const float rx = (w / h) / 2;
    const float ry = 0.5f;
    setFloat(firstMap, "u_p0x", -rx * 0.6f);
    setFloat(firstMap, "u_p0y", -ry * 0.3f);
    setFloat(firstMap, "u_p1x", -rx * 0.3f);
    setFloat(firstMap, "u_p1y", ry * 0.3f);
    setFloat(firstMap, "u_p2x", rx * 0.3f);
    setFloat(firstMap, "u_p2y", -ry * 0.3f);
    setFloat(firstMap, "u_p3x", rx * 0.6f);
    setFloat(firstMap, "u_p3y", ry * 0.3f);
    // Outer radii from 0.8 to 1.8, drawn in dot order and well above the fixed inner radius of
    // 0.1.
    for (const char* key : {"u_p0_s", "u_p1_s", "u_p2_s", "u_p3_s"})
      setFloat(firstMap, key, R(random) + 0.8f);
    discard(random, 4);
    setColorUniforms(firstMap, palette, 4);
    setFloat(finalMap, "uTime", 0);
  } else if (name == "blur-gradient") {
    square(512);
    setFloat(firstMap, "u_time", 0);
    setVec2(firstMap, "u_resolution", 2 * w, 2 * h);
    setFloat(firstMap, "u_scale", 1.3f);
    // Angles in degrees, from -100 to 100.
    setFloat(firstMap, "u_rand_1", R(random) * 200 - 100);
    setFloat(firstMap, "u_rand_2", R(random) * 200 - 100);
    setColorUniforms(firstMap, palette, 4);
  } else if (name == "chaos-waves") {
    square(512);
    // The first draw is skipped, so u_random is the second value of the stream.
    discard(random, 1);
    setFloat(firstMap, "u_time", 0);
    setVec2(firstMap, "u_resolution", 2 * w, 2 * h);
    setFloat(firstMap, "u_expand", 6);
    setFloat(firstMap, "u_random", R(random));
    setColorUniforms(firstMap, palette, 6);
  } else if (name == "curve-gradient") {
    square(1024);
    discard(random, 2);
    setFloat(firstMap, "u_time", 0);
    setVec2(firstMap, "u_resolution", 1024, 1024);
    setFloat(firstMap, "u_expand", 6);
    setFloat(firstMap, "u_scale", 1.0f);
    setColorUniforms(firstMap, palette, 6);
  } else if (name == "grid-array" || name == "step-gradient") {
    double res = 0;
    doubledTargetSize(width, height, targetWidth, targetHeight, &res);
    setFloat(firstMap, "u_time", 0);
    // Both components get the height, which keeps cells square. A 1600 by 900 output has an 3200
    // by 1800 target, and the horizontal coordinate runs to about 1.78.
    setVec2(firstMap, "u_resolution", float(res), float(res));
    if (name == "grid-array") {
      // The seed goes to the shader itself as a float, so large neighbouring seeds beyond 2^24 can
      // end up as the same value.
      setFloat(firstMap, "u_seed", float(seed));
      setFloat(firstMap, "u_scale", 100);
      setFloat(firstMap, "u_w", 0.8f);
      setFloat(firstMap, "u_h", 0.8f);
      // The offset that centres a cell box of 0.8: (1 - 0.8) / 2.
      setFloat(firstMap, "u_x", 0.1f);
      setFloat(firstMap, "u_y", 0.1f);
      setFloat(firstMap, "u_amplitude", 0.5f);
      setFloat(firstMap, "u_radius", 0.1f);
      setFloat(firstMap, "u_borderwidth", 0.01f);
      setFloat(firstMap, "u_rotateCanvas", 0);
      setFloat(firstMap, "u_rotateUnit", 0);
    } else {
      setVec2(firstMap, "u_size", 0.8f, 0.8f);
      setVec2(firstMap, "u_pos", 0.1f, 0.1f);
      setFloat(firstMap, "u_spacing", 50);
      setFloat(firstMap, "u_radius", 0.1f);
      setFloat(firstMap, "u_borderwidth", 0.01f);
      setInt(firstMap, "u_x_num", int(std::floor(width / 100.0)));
      setInt(firstMap, "u_y_num", int(std::floor(height / 100.0)));
    }
    setColorUniforms(firstMap, palette, 6);
  } else if (name == "swirling-curves") {
    square(1024);
    discard(random, 1);
    setFloat(firstMap, "u_time", 0);
    setVec2(firstMap, "u_resolution", 1024, 1024);
    setFloat(firstMap, "u_expand", 6);
    setFloat(firstMap, "u_scale", 8);
    setFloat(firstMap, "u_density", 1500);
    setFloat(firstMap, "u_random", R(random));
    setColorUniforms(firstMap, palette, 6);
  } else if (name == "ambient-light") {
    square(512);
    setFloat(firstMap, "u_time", 0);
    // Twice the target side, so the shader's coordinates run from 0 to 0.5 over the target.
    setVec2(firstMap, "u_resolution", 1024, 1024);
    setFloat(firstMap, "u_expand", 6);
    setFloat(firstMap, "u_st_scale", 1);
    setFloat(firstMap, "u_curl_scale", 5);
    setFloat(firstMap, "u_brightness", 0.2f);
    setFloat(firstMap, "u_darkness", 0);
    setColorUniforms(firstMap, palette, 6);
  } else if (name == "aesthetic-fluid") {
    square(512);
    setFloat(firstMap, "u_time", 0);
    setVec2(firstMap, "u_resolution", 512, 512);
    setColorUniforms(firstMap, palette, 6);
    for (int k = 0; k < 6; ++k) {
      // Named locals fix the order of the draws; as function arguments they could be evaluated in
      // any order and the picture would depend on the compiler. The inner radius is 0.1 to 0.2 and
      // the outer 0.3 to 0.6, so the fade has a positive width.
      const float x = R(random);
      const float y = R(random);
      const float inner = R(random) * 0.1f + 0.1f;
      const float outer = R(random) * 0.3f + 0.3f;
      setVec4(firstMap, "u_dye_" + std::to_string(k), x, y, inner, outer);
    }
    setInt(finalMap, "tMap", 0);
    setFloat(finalMap, "uTime", 0);
    setFloat(finalMap, "uMagnitude", 0.15f);
  } else {
    return false;
  }
  return true;
}

// Leaves *value untouched when the key is missing.
bool paramLookup(const std::map<std::string, float>& params, const std::string& key, float* value)
{
  const auto it = params.find(key);
  if (it == params.end()) return false;
  *value = it->second;
  return true;
}

// Lays the given parameters over the preset's values. Missing keys keep the preset's value, keys
// that the style does not use are ignored, and values are stored as given.
void applyStyleParams(const std::string& style, const std::map<std::string, float>& params,
                      UniformMap& firstMap, UniformMap& finalMap)
{
  float v = 0;
  if (paramLookup(params, "noise", &v)) setFloat(finalMap, "uNoiseFactor", v);
  if ((style == "curve-gradient" || style == "swirling-curves" || style == "grid-array") &&
      paramLookup(params, "scale", &v))
    setFloat(firstMap, "u_scale", v);
  if (style == "swirling-curves" && paramLookup(params, "density", &v))
    setFloat(firstMap, "u_density", v);
  if (style == "grid-array") {
    for (const char* key : {"amplitude", "radius", "borderwidth", "rotateCanvas", "rotateUnit"})
      if (paramLookup(params, key, &v)) setFloat(firstMap, std::string("u_") + key, v);
    // The box stays centred when its width changes: 0.6 moves u_x to 0.2. The shader divides by
    // this width and by the height, so neither may be 0.
    if (paramLookup(params, "cellW", &v)) {
      setFloat(firstMap, "u_w", v);
      setFloat(firstMap, "u_x", (1 - v) / 2);
    }
    if (paramLookup(params, "cellH", &v)) {
      setFloat(firstMap, "u_h", v);
      setFloat(firstMap, "u_y", (1 - v) / 2);
    }
  }
  if (style == "step-gradient") {
    if (paramLookup(params, "size", &v)) setVec2(firstMap, "u_size", v, v);
    if (paramLookup(params, "spacing", &v)) setFloat(firstMap, "u_spacing", v);
  }
  if (style == "ambient-light") {
    if (paramLookup(params, "patternScale", &v)) setFloat(firstMap, "u_st_scale", v);
    if (paramLookup(params, "curlScale", &v)) setFloat(firstMap, "u_curl_scale", v);
    if (paramLookup(params, "brightness", &v)) setFloat(firstMap, "u_brightness", v);
    if (paramLookup(params, "darkness", &v)) setFloat(firstMap, "u_darkness", v);
  }
  if (style == "aesthetic-fluid" && paramLookup(params, "wave", &v))
    setFloat(finalMap, "uMagnitude", v);
}

}  // namespace dravik::colorbg

/*
 * Holds the GLSL source of the preset shaders as C strings, which the graphics driver compiles at
 * run time, so a mistake in the text does not show when the program is built. Macros carry the
 * shared declarations and functions and are joined to the rest by literal concatenation. kVertex
 * passes the texture coordinate on. A first-pass program paints the picture into a texture, and
 * kGrain, kFixedGrain or kWaveSampling then samples it as tMap; kWavyWaves paints in a single
 * pass. The uniform names form a contract with setupPreset and applyStyleParams, which set them by
 * the same text.
 */
#include "imaging/shaderprograms.h"

// Every program reads the plane's texture coordinate from vUv (v = 0 at the bottom) and is a
// single frame of an animated look: u_time and uTime are always 0.

namespace dravik::colorbg::programs {

// Belongs at the start of each fragment program, because the default float precision has to be set
// before floats are declared. The line ends inside the text are needed: a preprocessor directive
// must stand on its own line, and joined literals add no breaks. The varying has to match the one
// in kVertex by name and type.
#define DRAVIK_FRAGMENT_HEADER \
  "#ifdef GL_ES\n"             \
  "precision mediump float;\n" \
  "#endif\n"                   \
  "varying vec2 vUv;\n"

// The names match those that setColorUniforms builds. Programs using only this macro read the
// first four palette colours.
#define DRAVIK_PALETTE_4                                                               \
  "uniform vec3 u_color_0;\nuniform vec3 u_color_1;\nuniform vec3 u_color_2;\n"       \
  "uniform vec3 u_color_3;\n"

// Already contains the four-colour block, so a program takes one of the two macros; both would
// declare the same uniforms twice. It has to come before DRAVIK_RAMP7, whose function reads all
// six colours and also needs u_expand declared above it.
#define DRAVIK_PALETTE_6 DRAVIK_PALETTE_4 "uniform vec3 u_color_4;\nuniform vec3 u_color_5;\n"

// Seven stops through the palette and back to the first colour, each reaching about one stop
// spacing; outside [0, 1] the first colour.
#define DRAVIK_RAMP7                                                                    \
  "float falling(float x) { return smoothstep(0.0, 1.0, 1.0 - x); }\n"                  \
  "vec3 ramp7(float x) {\n"                                                             \
  "  if (x < 0.0 || x > 1.0) return u_color_0;\n"                                       \
  "  vec3 c = u_color_0 * falling(abs(x - 0.0) * u_expand);\n"                          \
  "  c += u_color_1 * falling(abs(x - 0.167) * u_expand);\n"                            \
  "  c += u_color_2 * falling(abs(x - 0.334) * u_expand);\n"                            \
  "  c += u_color_3 * falling(abs(x - 0.5) * u_expand);\n"                              \
  "  c += u_color_4 * falling(abs(x - 0.667) * u_expand);\n"                            \
  "  c += u_color_5 * falling(abs(x - 0.833) * u_expand);\n"                            \
  "  c += u_color_0 * falling(abs(x - 1.0) * u_expand);\n"                              \
  "  return c;\n"                                                                       \
  "}\n"

// Lays colour d over c. The two weights add up to 1.05, not 1, so every layer lifts the result a
// little: a = 0 gives c * 1.05, and a = 1 gives d plus 5 percent of c. Over several layers a
// channel can pass 1, and the order of the calls matters because each works on the result of the
// one before.
#define DRAVIK_BLEND "vec3 blend(vec3 c, vec3 d, float a) { return c * (1.05 - a) + d * a; }\n"

// The rotation used by the fractal sums: columns (0.8, 0.6) and (-0.6, 0.8).
#define DRAVIK_OCTAVE_MATRIX "const mat2 octave = mat2(0.8, 0.6, -0.6, 0.8);\n"

// Passes uv through unchanged and places the vertex, with the model-view matrix applied first
// since the product works from right to left. The w of 1.0 lets the matrices' translation act on
// the position. vUv is interpolated over the plane before a fragment program reads it.
const char* const kVertex =
    "attribute vec3 position;\n"
    "attribute vec2 uv;\n"
    "uniform mat4 modelViewMatrix;\n"
    "uniform mat4 projectionMatrix;\n"
    "varying vec2 vUv;\n"
    "void main() {\n"
    "  vUv = uv;\n"
    "  gl_Position = projectionMatrix * modelViewMatrix * vec4(position, 1.0);\n"
    "}\n";

// Final pass that adds grain. r is a hash of the position in [0, 1), so the same pixel gets the
// same grain in each drawing. The change is proportional to the colour: with a factor of 0.1 a
// channel at 0.8 ends between 0.76 and 0.84, while black stays black. Alpha is not touched, and a
// factor of 0 copies the texture.
const char* const kGrain =
    DRAVIK_FRAGMENT_HEADER
    "uniform sampler2D tMap;\n"
    "uniform float uNoiseFactor;\n"
    "uniform float uTime;\n"
    "void main() {\n"
    "  vec4 c = texture2D(tMap, vUv);\n"
    "  float r = fract(sin(dot(vUv, vec2(12.9898, 78.233))) * 43758.5453);\n"
    "  c.rgb += c.rgb * (r - 0.5) * uNoiseFactor;\n"
    "  gl_FragColor = c;\n"
    "}\n";

// The same grain as kGrain with the strength written in as 0.1. No uNoiseFactor is declared, so
// the noise parameter does not change pictures drawn with this program.
const char* const kFixedGrain =
    DRAVIK_FRAGMENT_HEADER
    "uniform sampler2D tMap;\n"
    "uniform float uTime;\n"
    "void main() {\n"
    "  vec4 c = texture2D(tMap, vUv);\n"
    "  float r = fract(sin(dot(vUv, vec2(12.9898, 78.233))) * 43758.5453);\n"
    "  c.rgb += c.rgb * (r - 0.5) * 0.1;\n"
    "  gl_FragColor = c;\n"
    "}\n";

// Final pass that bends the picture by moving the point it samples. The horizontal shift follows a
// sine of the height and the vertical shift a cosine of the width, both taken from the unshifted
// vUv. The factor 15 is in radians, so about 2.4 waves fit across the plane. With a magnitude of
// 0.15 the corner (0, 0) samples (0, 0.15), and the corner (0, 1) samples above the top edge, so
// the wrap mode of the texture shapes the borders.
const char* const kWaveSampling =
    DRAVIK_FRAGMENT_HEADER
    "uniform sampler2D tMap;\n"
    "uniform float uTime;\n"
    "uniform float uMagnitude;\n"
    "void main() {\n"
    "  float s = vUv.x + sin(uTime + vUv.y * 15.0) * uMagnitude;\n"
    "  float t = vUv.y + cos(uTime + vUv.x * 15.0) * uMagnitude;\n"
    "  gl_FragColor = texture2D(tMap, vec2(s, t));\n"
    "}\n";

// Follows a smooth field for seven steps and colours the pixel by the last step. Each step
// estimates the gradient g from samples 0.05 apart, turns it by 90 degrees into t, and moves
// mostly along the contour and a little uphill. t is declared outside the loop because its final
// value picks the colour: t = (0, 0) gives 0.5, which is the stop of u_color_3. With u_expand at
// 6, a stop fades out where its neighbour is full, so x = 0.25 mixes u_color_1 and u_color_2 about
// equally. Flat areas of u_color_0 are values outside [0, 1].
const char* const kWavyWaves =
    DRAVIK_FRAGMENT_HEADER
    "uniform float u_time;\n"
    "uniform vec2 u_resolution;\n"
    "uniform float u_expand;\n"
    "uniform float u_scale;\n"
    DRAVIK_PALETTE_6 DRAVIK_RAMP7
    "float field(vec2 p) { return sin(p.x + sin(p.y + u_time)) * sin(p.y * p.x * 0.1 + u_time); }\n"
    "void main() {\n"
    "  vec2 p = (gl_FragCoord.xy / u_resolution - 0.5) * u_scale;\n"
    "  vec2 t = vec2(0.0);\n"
    "  for (int i = 0; i < 7; i++) {\n"
    "    float t0 = field(p);\n"
    "    float t1 = field(p + vec2(0.05, 0.0));\n"
    "    float t2 = field(p + vec2(0.0, 0.05));\n"
    "    vec2 g = vec2((t1 - t0) / 0.05, (t2 - t0) / 0.05);\n"
    "    t = vec2(-g.y, g.x);\n"
    "    p += 0.9 * t + 0.3 * g;\n"
    "  }\n"
    "  gl_FragColor = vec4(ramp7((1.0 - t.y) * (0.5 - t.x)), 1.0);\n"
    "}\n";

// Paints four soft dots on white. x is stretched by u_ratio and centred, so distances are in units
// of the picture height and the dots look round once the square texture fills the picture; the
// centres from setupPreset use the same coordinates. A dot has full weight within 0.1 and none
// from its outer radius on: with 0.9 as outer radius, distance 0.5 gives weight 0.5. The outer
// radius must exceed 0.1, since smoothstep is undefined otherwise. Dot 0 is blended last and lies
// on top.
const char* const kBlurDot =
    DRAVIK_FRAGMENT_HEADER
    "uniform float u_time;\n"
    "uniform vec2 u_resolution;\n"
    "uniform float u_ratio;\n"
    "uniform float u_p0x;\nuniform float u_p0y;\nuniform float u_p1x;\nuniform float u_p1y;\n"
    "uniform float u_p2x;\nuniform float u_p2y;\nuniform float u_p3x;\nuniform float u_p3y;\n"
    "uniform float u_p0_s;\nuniform float u_p1_s;\nuniform float u_p2_s;\nuniform float u_p3_s;\n"
    DRAVIK_PALETTE_4 DRAVIK_BLEND
    "float dot_weight(vec2 st, vec2 centre, float outer) {\n"
    "  return 1.0 - smoothstep(0.1, outer, distance(st, centre));\n"
    "}\n"
    "void main() {\n"
    "  vec2 st = gl_FragCoord.xy / u_resolution;\n"
    "  st.x = st.x * u_ratio - u_ratio / 2.0;\n"
    "  st.y -= 0.5;\n"
    "  vec3 c = vec3(1.0);\n"
    "  c = blend(c, u_color_3, dot_weight(st, vec2(u_p3x, u_p3y), u_p3_s));\n"
    "  c = blend(c, u_color_2, dot_weight(st, vec2(u_p2x, u_p2y), u_p2_s));\n"
    "  c = blend(c, u_color_1, dot_weight(st, vec2(u_p1x, u_p1y), u_p1_s));\n"
    "  c = blend(c, u_color_0, dot_weight(st, vec2(u_p0x, u_p0y), u_p0_s));\n"
    "  gl_FragColor = vec4(c, 1.0);\n"
    "}\n";

// Turns the plane by an angle that varies with position, ripples it slightly, and mixes two colour
// pairs over it. The angle comes from gradient noise of the product q.x * q.y; where that is 0 the
// noise is 0.5 and the turn is 180 degrees. The ripple on y reads the x already changed, so the
// two lines cannot be swapped freely. Each pair runs along its own direction, set by u_rand_1 and
// u_rand_2 in degrees. The second pair shows alone below q.y = -0.3, the first above 0.5, and they
// are equal at 0.1.
const char* const kBlurGradient =
    DRAVIK_FRAGMENT_HEADER
    "uniform float u_time;\n"
    "uniform vec2 u_resolution;\n"
    "uniform float u_scale;\n"
    "uniform float u_rand_1;\n"
    "uniform float u_rand_2;\n"
    DRAVIK_PALETTE_4
    "vec2 corner_hash(vec2 c) {\n"
    "  return fract(sin(vec2(dot(c, vec2(2127.1, 81.17)), dot(c, vec2(1269.5, 283.37)))) *\n"
    "               43758.5453);\n"
    "}\n"
    "float corner(vec2 i, vec2 f, vec2 o) { return dot(2.0 * corner_hash(i + o) - 1.0, f - o); }\n"
    "float gradient_noise(vec2 p) {\n"
    "  vec2 i = floor(p);\n"
    "  vec2 f = fract(p);\n"
    "  vec2 u = f * f * (3.0 - 2.0 * f);\n"
    "  float n = mix(mix(corner(i, f, vec2(0.0, 0.0)), corner(i, f, vec2(1.0, 0.0)), u.x),\n"
    "                mix(corner(i, f, vec2(0.0, 1.0)), corner(i, f, vec2(1.0, 1.0)), u.x), u.y);\n"
    "  return 0.5 + 0.5 * n;\n"
    "}\n"
    "vec2 rot(vec2 v, float a) {\n"
    "  return vec2(v.x * cos(a) - v.y * sin(a), v.x * sin(a) + v.y * cos(a));\n"
    "}\n"
    "void main() {\n"
    "  vec2 q = vUv * u_scale - 0.5;\n"
    "  float degree = gradient_noise(vec2(u_time * 0.1, q.x * q.y));\n"
    "  q = rot(q, radians((degree - 0.5) * 720.0 + 180.0));\n"
    "  q.x += sin(q.y * 5.0 + 2.0) / 130.0;\n"
    "  q.y += sin(q.x * 7.5 + 2.0) / 65.0;\n"
    "  vec3 layer1 = mix(u_color_0, u_color_1, smoothstep(-0.3, 0.2, rot(q, radians(u_rand_1)).x));\n"
    "  vec3 layer2 = mix(u_color_2, u_color_3, smoothstep(-0.3, 0.2, rot(q, radians(u_rand_2)).x));\n"
    "  gl_FragColor = vec4(mix(layer1, layer2, 1.0 - smoothstep(-0.3, 0.5, q.y)), 1.0);\n"
    "}\n";

// Feeds fractal noise into itself four times and looks the result up in the ramp. The inner value
// is one number added to both coordinates, so each level shifts the sampling point along the
// diagonal. Squaring the noise favours low values. The rotation between octaves hides the
// alignment of the noise grid. u_random changes the frequency from the fourth octave on, because p
// carries over into the later ones. The octave weights add up to 0.984375 and are divided by
// 0.96875, so the sum can slightly pass 1, where ramp7 returns the first colour.
const char* const kChaosWaves =
    DRAVIK_FRAGMENT_HEADER
    "uniform float u_time;\n"
    "uniform vec2 u_resolution;\n"
    "uniform float u_expand;\n"
    "uniform float u_random;\n"
    DRAVIK_PALETTE_6 DRAVIK_RAMP7 DRAVIK_OCTAVE_MATRIX
    "float rnd(vec2 c) { return fract(sin(dot(c, vec2(12.9898, 4.1414))) * 43758.5453); }\n"
    "float noise(vec2 p) {\n"
    "  vec2 i = floor(p);\n"
    "  vec2 u = fract(p);\n"
    "  u = u * u * (3.0 - 2.0 * u);\n"
    "  float v = mix(mix(rnd(i), rnd(i + vec2(1.0, 0.0)), u.x),\n"
    "                mix(rnd(i + vec2(0.0, 1.0)), rnd(i + vec2(1.0, 1.0)), u.x), u.y);\n"
    "  return v * v;\n"
    "}\n"
    "float fbm(vec2 p) {\n"
    "  float f = 0.5 * noise(p);\n"
    "  p = octave * p * 2.02;\n"
    "  f += 0.03125 * noise(p + u_time);\n"
    "  p = octave * p * 2.01;\n"
    "  f += 0.25 * noise(p + u_time);\n"
    "  p = octave * p * (1.03 + u_random);\n"
    "  f += 0.125 * noise(p);\n"
    "  p = octave * p * 2.01;\n"
    "  f += 0.0625 * noise(p + u_time);\n"
    "  p = octave * p * 2.04;\n"
    "  f += 0.015625 * noise(p + sin(u_time));\n"
    "  return f / 0.96875;\n"
    "}\n"
    "void main() {\n"
    "  float v = fbm(vUv + fbm(vUv + fbm(vUv + fbm(vUv))));\n"
    "  gl_FragColor = vec4(ramp7(v), 1.0);\n"
    "}\n";

// Colours the plane by the direction of a curl noise field. simplex3 reads one noise at three
// distant offsets to get three unrelated components; curl takes central differences of them and
// normalises the result, so each component of it lies in [-1, 1]. Those components become layer
// weights: with the preset's curl scale 5 and brightness 0.2, a component of 0.5 gives (2.5 + 0.5)
// * 0.2 = 0.6. Weights can be negative, which takes colour away. Each component serves two of the
// six colours. mod289 keeps the permutation products small enough for a 32-bit float to hold
// exactly.
const char* const kAmbientLight =
    DRAVIK_FRAGMENT_HEADER
    "uniform float u_time;\n"
    "uniform vec2 u_resolution;\n"
    "uniform float u_expand;\n"
    "uniform float u_st_scale;\n"
    "uniform float u_curl_scale;\n"
    "uniform float u_brightness;\n"
    "uniform float u_darkness;\n"
    DRAVIK_PALETTE_6 DRAVIK_BLEND
    "vec3 mod289(vec3 x) { return x - floor(x * (1.0 / 289.0)) * 289.0; }\n"
    "vec4 mod289(vec4 x) { return x - floor(x * (1.0 / 289.0)) * 289.0; }\n"
    "vec4 permute(vec4 x) { return mod289((x * 34.0 + 1.0) * x); }\n"
    "vec4 inv_sqrt(vec4 r) { return 1.79284291400159 - 0.85373472095314 * r; }\n"
    // Three-dimensional simplex noise: skew to the simplex grid, pick the four corners, take
    // gradients from a 7 by 7 ring and sum their falloff-weighted contributions.
    "float simplex(vec3 v) {\n"
    "  const vec2 C = vec2(1.0 / 6.0, 1.0 / 3.0);\n"
    "  vec3 i = floor(v + dot(v, C.yyy));\n"
    "  vec3 x0 = v - i + dot(i, C.xxx);\n"
    "  vec3 g = step(x0.yzx, x0.xyz);\n"
    "  vec3 l = 1.0 - g;\n"
    "  vec3 i1 = min(g.xyz, l.zxy);\n"
    "  vec3 i2 = max(g.xyz, l.zxy);\n"
    "  vec3 x1 = x0 - i1 + C.xxx;\n"
    "  vec3 x2 = x0 - i2 + C.yyy;\n"
    "  vec3 x3 = x0 - 0.5;\n"
    "  i = mod289(i);\n"
    "  vec4 p = permute(permute(permute(i.z + vec4(0.0, i1.z, i2.z, 1.0)) + i.y +\n"
    "                           vec4(0.0, i1.y, i2.y, 1.0)) + i.x + vec4(0.0, i1.x, i2.x, 1.0));\n"
    "  const float n_ = 0.142857142857;\n"
    "  vec3 ns = n_ * vec3(2.0, 0.5, 1.0) - vec3(0.0, 1.0, 0.0);\n"
    "  vec4 j = p - 49.0 * floor(p * ns.z * ns.z);\n"
    "  vec4 x_ = floor(j * ns.z);\n"
    "  vec4 y_ = floor(j - 7.0 * x_);\n"
    "  vec4 x = x_ * ns.x + ns.yyyy;\n"
    "  vec4 y = y_ * ns.x + ns.yyyy;\n"
    "  vec4 h = 1.0 - abs(x) - abs(y);\n"
    "  vec4 b0 = vec4(x.xy, y.xy);\n"
    "  vec4 b1 = vec4(x.zw, y.zw);\n"
    "  vec4 s0 = floor(b0) * 2.0 + 1.0;\n"
    "  vec4 s1 = floor(b1) * 2.0 + 1.0;\n"
    "  vec4 sh = -step(h, vec4(0.0));\n"
    "  vec4 a0 = b0.xzyw + s0.xzyw * sh.xxyy;\n"
    "  vec4 a1 = b1.xzyw + s1.xzyw * sh.zzww;\n"
    "  vec3 p0 = vec3(a0.xy, h.x);\n"
    "  vec3 p1 = vec3(a0.zw, h.y);\n"
    "  vec3 p2 = vec3(a1.xy, h.z);\n"
    "  vec3 p3 = vec3(a1.zw, h.w);\n"
    "  vec4 norm = inv_sqrt(vec4(dot(p0, p0), dot(p1, p1), dot(p2, p2), dot(p3, p3)));\n"
    "  p0 *= norm.x;\n  p1 *= norm.y;\n  p2 *= norm.z;\n  p3 *= norm.w;\n"
    "  vec4 m = max(0.6 - vec4(dot(x0, x0), dot(x1, x1), dot(x2, x2), dot(x3, x3)), 0.0);\n"
    "  m = m * m;\n"
    "  return 42.0 * dot(m * m, vec4(dot(p0, x0), dot(p1, x1), dot(p2, x2), dot(p3, x3)));\n"
    "}\n"
    "vec3 simplex3(vec3 x) {\n"
    "  return vec3(simplex(x), simplex(vec3(x.y - 19.1, x.z + 33.4, x.x + 47.2)),\n"
    "              simplex(vec3(x.z + 74.2, x.x - 124.5, x.y + 99.4)));\n"
    "}\n"
    "vec3 curl(vec3 p) {\n"
    "  const float e = 0.1;\n"
    "  vec3 dx = vec3(e, 0.0, 0.0);\n"
    "  vec3 dy = vec3(0.0, e, 0.0);\n"
    "  vec3 dz = vec3(0.0, 0.0, e);\n"
    "  vec3 px = simplex3(p + dx) - simplex3(p - dx);\n"
    "  vec3 py = simplex3(p + dy) - simplex3(p - dy);\n"
    "  vec3 pz = simplex3(p + dz) - simplex3(p - dz);\n"
    "  vec3 c = vec3(py.z - pz.y, pz.x - px.z, px.y - py.x);\n"
    "  return normalize(c / (2.0 * e));\n"
    "}\n"
    "void main() {\n"
    "  vec2 st = gl_FragCoord.xy / u_resolution;\n"
    "  vec3 d = curl(vec3(st * u_st_scale, u_time)) * u_curl_scale + 0.5;\n"
    "  vec3 a = d * u_brightness;\n"
    "  vec3 c = vec3(u_darkness);\n"
    "  c = blend(c, u_color_0, a.r);\n"
    "  c = blend(c, u_color_1, a.g);\n"
    "  c = blend(c, u_color_2, a.b);\n"
    "  c = blend(c, u_color_3, a.r);\n"
    "  c = blend(c, u_color_4, a.g);\n"
    "  c = blend(c, u_color_5, a.b);\n"
    "  gl_FragColor = vec4(c, 1.0);\n"
    "}\n";

// Lets two values, a and d, drive each other for eight rounds and turns the outcome into a
// position on the palette. Within a round d uses the a just changed, so the two lines must keep
// their order. Round 0 is the same for all pixels at time 0: a becomes -1 and d becomes sin(-1),
// about -0.84; position enters from round 1. The cosines bring col into [0, 1], so the product
// passed to bands is in range too. There 0.3 falls halfway between u_color_1 and u_color_2. Unlike
// ramp7, this scale does not return to the first colour.
const char* const kCurveGradient =
    DRAVIK_FRAGMENT_HEADER
    "uniform float u_time;\n"
    "uniform vec2 u_resolution;\n"
    "uniform float u_expand;\n"
    "uniform float u_scale;\n"
    DRAVIK_PALETTE_6
    "vec3 bands(float f) {\n"
    "  if (f < 0.2) return mix(u_color_0, u_color_1, f / 0.2);\n"
    "  if (f < 0.4) return mix(u_color_1, u_color_2, (f - 0.2) / 0.2);\n"
    "  if (f < 0.6) return mix(u_color_2, u_color_3, (f - 0.4) / 0.2);\n"
    "  if (f < 0.8) return mix(u_color_3, u_color_4, (f - 0.6) / 0.2);\n"
    "  return mix(u_color_4, u_color_5, (f - 0.8) / 0.2);\n"
    "}\n"
    "void main() {\n"
    "  float m = min(u_resolution.x, u_resolution.y);\n"
    "  vec2 s = (gl_FragCoord.xy * 2.0 - u_resolution) / m * u_scale;\n"
    "  float d = -u_time * 0.5;\n"
    "  float a = 0.0;\n"
    "  for (int i = 0; i < 8; i++) {\n"
    "    float fi = float(i);\n"
    "    a -= cos(fi + d - a * s.x);\n"
    "    d += sin(s.y * fi + a);\n"
    "  }\n"
    "  d += u_time * 0.5;\n"
    "  vec3 col = vec3(cos(s.x * d) * 0.6 + 0.4, cos(s.y * a) * 0.6 + 0.4, cos(a + d) * 0.5 + 0.5);\n"
    "  col = cos(col * cos(vec3(d, a, 2.5)) * 0.5 + 0.5);\n"
    "  gl_FragColor = vec4(bands(col.r * col.r * col.b), 1.0);\n"
    "}\n";

// Warps noise by noise in stages: q gives o, o gives n, and both q and n give p, from which the
// brightness f is taken. u_density sets how fine the ripple laid on o is. fbm4 is signed and its
// weights match its divisor, so it stays in [-1, 1]. u_random scales the hash, and 0 would flatten
// all noise. Only the red channel of col reaches ramp7, so the red parts of u_color_1, 2, 3 and 5
// shape the pattern, while the full palette colours it. The last factor darkens from 1 at the
// centre to 0.5 at the edges.
const char* const kSwirlingCurves =
    DRAVIK_FRAGMENT_HEADER
    "uniform float u_time;\n"
    "uniform vec2 u_resolution;\n"
    "uniform float u_expand;\n"
    "uniform float u_scale;\n"
    "uniform float u_density;\n"
    "uniform float u_random;\n"
    DRAVIK_PALETTE_6 DRAVIK_RAMP7 DRAVIK_OCTAVE_MATRIX
    "float hash(vec2 p) {\n"
    "  p = fract(p * 0.6180339887);\n"
    "  p *= u_random * 20.0;\n"
    "  return fract(p.x * p.y * (p.x + p.y));\n"
    "}\n"
    "float noise(vec2 x) {\n"
    "  vec2 i = floor(x);\n"
    "  vec2 f = fract(x);\n"
    "  vec2 u = f * f * (3.0 - 2.0 * f);\n"
    "  return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x),\n"
    "             mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), u.x), u.y);\n"
    "}\n"
    "float fbm4(vec2 p) {\n"
    "  float f = 0.5 * (2.0 * noise(p) - 1.0);\n"
    "  p = octave * p * 2.02;\n"
    "  f += 0.25 * (2.0 * noise(p) - 1.0);\n"
    "  p = octave * p * 2.03;\n"
    "  f += 0.125 * (2.0 * noise(p) - 1.0);\n"
    "  p = octave * p * 2.01;\n"
    "  f += 0.0625 * (2.0 * noise(p) - 1.0);\n"
    "  return f / 0.9375;\n"
    "}\n"
    "float fbm6(vec2 p) {\n"
    "  float f = 0.5 * noise(p);\n"
    "  p = octave * p * 2.02;\n"
    "  f += 0.25 * noise(p);\n"
    "  p = octave * p * 2.03;\n"
    "  f += 0.125 * noise(p);\n"
    "  p = octave * p * 2.01;\n"
    "  f += 0.0625 * noise(p);\n"
    "  p = octave * p * 2.04;\n"
    "  f += 0.03125 * noise(p);\n"
    "  p = octave * p * 2.01;\n"
    "  f += 0.015625 * noise(p);\n"
    "  return f / 0.96875;\n"
    "}\n"
    "void main() {\n"
    "  vec2 q = u_scale * vUv;\n"
    "  q += 0.0015 * sin(vec2(10.11, 0.13) + length(q) * 11.0);\n"
    "  q *= 0.1;\n"
    "  vec2 o = 0.5 + 0.5 * vec2(fbm4(q + 1.0), fbm4(q + 6.2));\n"
    "  o += 0.02 * sin(vec2(0.8) * u_density * length(o));\n"
    "  vec2 n = vec2(fbm6(4.0 * o + 9.2), fbm6(4.0 * o + 5.7));\n"
    "  vec2 p = q + 2.0 * n + u_time / 500.0;\n"
    "  float f = 0.5 + 0.5 * fbm4(2.0 * p);\n"
    "  f = mix(f, 3.5 * f * f * f, f * abs(n.x));\n"
    "  f *= 1.0 - 0.5 * pow(0.5 + 0.5 * sin(8.0 * p.x) * sin(8.0 * p.y), 8.0);\n"
    "  vec3 col = vec3(0.0);\n"
    "  col = mix(col, u_color_1, 0.5 * f);\n"
    "  col = mix(col, u_color_2, dot(n, n) / 1.4);\n"
    "  col = mix(col, u_color_3, 0.75 * o.y * o.y);\n"
    "  col = mix(col, u_color_5, 0.15 * smoothstep(1.2, 1.3, abs(n.y) + abs(n.x)));\n"
    "  col *= 2.0 * f;\n"
    "  col *= 0.5 + 0.5 * sqrt(16.0 * vUv.x * vUv.y * (1.0 - vUv.x) * (1.0 - vUv.y));\n"
    "  gl_FragColor = vec4(ramp7(col.r), 1.0);\n"
    "}\n";

// Draws one rounded outline per cell on a ground of u_color_0. With u_scale at 100 there are ten
// cells per unit. Each cell hashes its index with u_seed; the last digit of a number from 0 to 100
// picks the colour, so 75 gives 0.5 and u_color_3. alpha mixes that colour with the ground and
// stays in [0, 1] for an amplitude up to 0.5. e is the distance from the box shrunk by its radius,
// 0 in the middle and radius over width on the edge. With the preset values the line covers e from
// 0.1125 to 0.1375.
const char* const kGridArray =
    DRAVIK_FRAGMENT_HEADER
    "uniform float u_time;\n"
    "uniform vec2 u_resolution;\n"
    "uniform float u_seed;\n"
    "uniform float u_scale;\n"
    "uniform float u_w;\nuniform float u_h;\nuniform float u_x;\nuniform float u_y;\n"
    "uniform float u_amplitude;\n"
    "uniform float u_radius;\n"
    "uniform float u_borderwidth;\n"
    "uniform float u_rotateCanvas;\n"
    "uniform float u_rotateUnit;\n"
    DRAVIK_PALETTE_6
    "vec2 rot_about(vec2 v, float degrees) {\n"
    "  float a = radians(degrees);\n"
    "  v -= 0.5;\n"
    "  return vec2(v.x * cos(a) - v.y * sin(a), v.x * sin(a) + v.y * cos(a)) + 0.5;\n"
    "}\n"
    "void main() {\n"
    "  vec2 st = rot_about(gl_FragCoord.xy / u_resolution, u_rotateCanvas);\n"
    "  vec2 s = st * u_scale;\n"
    "  vec2 cell = floor(s / 10.0);\n"
    "  vec2 local = vec2(mod(s.x, 10.0) / 10.0, mod(s.y, 10.0) / 10.0);\n"
    "  float base = sin(dot(cell, vec2(113.1, 17.81))) * u_seed;\n"
    "  float pick = mod(floor((0.5 + 0.5 * cos(base)) * 100.0), 10.0) / 10.0;\n"
    "  float alpha = 0.5 + u_amplitude * cos(u_time + base + 100.0);\n"
    "  vec3 cc = u_color_1;\n"
    "  if (pick > 0.8) cc = u_color_5;\n"
    "  else if (pick > 0.6) cc = u_color_4;\n"
    "  else if (pick > 0.4) cc = u_color_3;\n"
    "  else if (pick > 0.2) cc = u_color_2;\n"
    "  vec2 wh = vec2(u_w, u_h);\n"
    "  vec2 r = (rot_about(local, u_rotateUnit) - vec2(u_x, u_y)) / wh;\n"
    "  float e = length(max(abs(r - 0.5) - 0.5 + u_radius / wh, 0.0));\n"
    "  vec3 c = u_color_0;\n"
    "  if (e >= (u_radius - u_borderwidth) / u_w && e <= (u_radius + u_borderwidth) / u_w)\n"
    "    c = cc * alpha + u_color_0 * (1.0 - alpha);\n"
    "  gl_FragColor = vec4(c, 1.0);\n"
    "}\n";

// The box uniforms and the palette are declared and set but do not reach the picture, which
// is a stepped grey.
const char* const kStepGradient =
    DRAVIK_FRAGMENT_HEADER
    "uniform float u_time;\n"
    "uniform vec2 u_resolution;\n"
    "uniform vec2 u_size;\n"
    "uniform vec2 u_pos;\n"
    "uniform float u_spacing;\n"
    "uniform float u_radius;\n"
    "uniform float u_borderwidth;\n"
    "uniform int u_x_num;\n"
    "uniform int u_y_num;\n"
    DRAVIK_PALETTE_6
    "float box_border(vec2 p) {\n"
    "  vec2 r = (p - u_pos) / u_size;\n"
    "  float e = length(max(abs(r - 0.5) - 0.5 + u_radius, 0.0));\n"
    "  return step(u_radius - u_borderwidth, e) * step(e, u_radius + u_borderwidth);\n"
    "}\n"
    "void main() {\n"
    "  float border = box_border(vUv);\n"
    "  float a = (0.5 + 0.5 * cos(u_time + 8.0 * length(vUv)));\n"
    "  a += (0.5 + 0.5 * cos(0.666 * u_time + 8.0 * length(vUv - vec2(1.0, 0.0))));\n"
    "  a += (0.5 + 0.5 * cos(0.777 * u_time + 8.0 * length(vUv - vec2(0.5, 1.3))));\n"
    "  float level = floor(a * 5.0) / 10.0;\n"
    "  gl_FragColor = vec4(vec3(level) + border * 0.0, 1.0);\n"
    "}\n";

// Lays six round spots over a horizontal gradient, for kWaveSampling to bend afterwards. The
// weight of u_color_2 runs from -0.04 at the left to 0.96 at the right; below x = 0.2 it is
// slightly negative and pushes the colour away from u_color_2. A spot's vec4 holds centre x,
// centre y, the radius of full colour and the radius where it ends. With radii 0.1 and 0.5, a
// point at distance 0.3 is half covered. The third value must stay below the fourth for
// smoothstep, and later spots cover earlier ones.
const char* const kAestheticFluid =
    DRAVIK_FRAGMENT_HEADER
    "uniform float u_time;\n"
    "uniform vec2 u_resolution;\n"
    DRAVIK_PALETTE_6
    "uniform vec4 u_dye_0;\nuniform vec4 u_dye_1;\nuniform vec4 u_dye_2;\n"
    "uniform vec4 u_dye_3;\nuniform vec4 u_dye_4;\nuniform vec4 u_dye_5;\n"
    "vec3 dye(vec3 c, vec3 colour, vec4 d, vec2 st) {\n"
    "  return mix(c, colour, 1.0 - smoothstep(d.z, d.w, distance(st, d.xy)));\n"
    "}\n"
    "void main() {\n"
    "  vec2 st = gl_FragCoord.xy / u_resolution;\n"
    "  vec3 c = mix(u_color_0, u_color_1, st.x);\n"
    "  c = mix(c, u_color_2, st.x * st.x - 0.04);\n"
    "  c = dye(c, u_color_0, u_dye_0, st);\n"
    "  c = dye(c, u_color_1, u_dye_1, st);\n"
    "  c = dye(c, u_color_2, u_dye_2, st);\n"
    "  c = dye(c, u_color_3, u_dye_3, st);\n"
    "  c = dye(c, u_color_4, u_dye_4, st);\n"
    "  c = dye(c, u_color_5, u_dye_5, st);\n"
    "  gl_FragColor = vec4(c, 1.0);\n"
    "}\n";

}  // namespace dravik::colorbg::programs

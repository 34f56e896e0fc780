#pragma once

// The ten shader presets of generated backgrounds: the preset table, the six-colour palette,
// the seeded random source that places each preset's random elements, and the uniforms and
// first-pass sizes of each preset with the style parameters laid over them. Pure computation,
// done before any OpenGL call.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace dravik::colorbg {

struct UniformValue {
  int componentCount = 1;
  bool isInt = false;
  float x = 0, y = 0, z = 0, w = 0;
  int intValue = 0;
};
using UniformMap = std::map<std::string, UniformValue>;

void setFloat(UniformMap& map, const std::string& name, float x);
void setVec2(UniformMap& map, const std::string& name, float x, float y);
void setVec3(UniformMap& map, const std::string& name, float x, float y, float z);
void setVec4(UniformMap& map, const std::string& name, float x, float y, float z, float w);
void setInt(UniformMap& map, const std::string& name, int value);

struct ShaderPreset {
  std::string name;
  std::uint64_t colorCount = 6;
  const char* finalShader = nullptr;
  // Drawn into an intermediate texture that the final program samples as "tMap"; null for a
  // single pass.
  const char* firstPassShader = nullptr;
  // 0 none, 512 or 1024 square, 2 for twice the output size.
  std::int32_t firstPassSize = 0;
  bool squarePlane = false;
  bool foldedMesh = false;
};

const std::vector<ShaderPreset>& shaderPresets();
const ShaderPreset* findShaderPreset(const std::string& name);

// Exactly six colour texts: the defaults for none, the first six of a longer list, a shorter
// one repeated.
std::vector<std::string> presetPalette(const std::vector<std::string>& colors);
void parseHexColor(const std::string& text, float* r, float* g, float* b);
void setColorUniforms(UniformMap& map, const std::vector<std::string>& palette, int colorLimit);

// An RC4 keystream turned into doubles. The same seed gives the same sequence on every build
// of the program, so a stored seed always brings back the same picture.
class SeededRandom {
 public:
  void seed(std::int64_t value);
  std::uint64_t nextBytes(int count);
  double nextDouble();

 private:
  std::uint8_t m_s[256] = {};
  int m_i = 0;
  int m_j = 0;
};

void doubledTargetSize(int width, int height, int* targetWidth, int* targetHeight,
                       double* resolution);
bool setupPreset(const ShaderPreset& preset, int width, int height, std::int64_t seed,
                 const std::vector<std::string>& palette, SeededRandom& random,
                 UniformMap& firstMap, UniformMap& finalMap, int* targetWidth, int* targetHeight);
bool paramLookup(const std::map<std::string, float>& params, const std::string& key, float* value);
void applyStyleParams(const std::string& style, const std::map<std::string, float>& params,
                      UniformMap& firstMap, UniformMap& finalMap);

}  // namespace dravik::colorbg

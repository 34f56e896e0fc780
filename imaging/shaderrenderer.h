#pragma once

// Renders a generated-background preset with OpenGL 2.1 on an offscreen surface and reads the
// picture back as RGBA bytes. The one OpenGL context lives on the GUI thread; a request from
// another thread is handed to the GUI thread and waited for, within a bound: when the GUI
// thread cannot serve it in time (busy, blocked on the caller, or quitting) the request fails
// with kGpuUnavailable and the caller draws on the CPU instead.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace dravik::colorbg {

struct ShaderRequest {
  std::string style;
  std::int64_t seed = 1000;
  std::vector<std::string> colors;
  int width = 0;
  int height = 0;
  std::map<std::string, float> params;
};

// Result codes of renderShader.
constexpr int kRenderDone = 0;
constexpr int kBadRequest = -1;
constexpr int kNoPreset = -2;
constexpr int kSetupRefused = -3;
constexpr int kShaderFailed = -4;
constexpr int kFramebufferFailed = -5;
constexpr int kGpuUnavailable = -1001;

// Longest side a render may have; larger requests are scaled down to it.
constexpr int kMaxRenderSide = 4096;

// On kRenderDone, `pixels` holds width x height RGBA pixels (after the size clamp), top row
// first.
int renderShader(const ShaderRequest& request, std::vector<std::uint8_t>* pixels);
bool gpuAvailable();

// Where the time of the GUI thread's last render went, for benchmarks.
struct RenderTimings {
  double contextMs = 0;
  double compileMs = 0;
  double drawMs = 0;
};
RenderTimings lastRenderTimings();

// The output size a request renders at: at most kMaxRenderSide, at least 8 a side.
void clampRenderSize(int* width, int* height);
// The source as compiled: precision statements and qualifiers removed, GLSL 1.20 declared.
std::string rewriteShaderSource(const std::string& source);

}  // namespace dravik::colorbg

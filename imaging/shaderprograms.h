#pragma once

// GLSL sources of the generated-background presets, written for OpenGL ES 2.0 and compiled as
// GLSL 1.20 after the renderer's rewrite.

namespace dravik::colorbg::programs {

extern const char* const kVertex;

extern const char* const kGrain;
extern const char* const kFixedGrain;
extern const char* const kWaveSampling;
extern const char* const kWavyWaves;

extern const char* const kBlurDot;
extern const char* const kBlurGradient;
extern const char* const kChaosWaves;
extern const char* const kAmbientLight;
extern const char* const kCurveGradient;
extern const char* const kSwirlingCurves;
extern const char* const kGridArray;
extern const char* const kStepGradient;
extern const char* const kAestheticFluid;

}  // namespace dravik::colorbg::programs

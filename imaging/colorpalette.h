#pragma once

// Colour tools of the background panel: the dominant, pleasant colours of a picture (median
// cut over a 5-bit histogram), and colours derived from one base colour by a harmony scheme.
// Pure functions.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

namespace dravik::colorbg {

// Byte order of pixels handed to extractPalette: blue, green, red, alpha. Any other value
// means red, green, blue, alpha.
constexpr int kChannelOrderBgra = 5;

// 0 on success, with 1 to maxColors "#RRGGBB" texts in `out`, best first; -1 bad arguments,
// -2 nothing sampled, -3 no colour came out.
int extractPalette(const std::uint8_t* pixels, int width, int height, int maxColors,
                   int channelOrder, std::vector<std::string>* out);

// Schemes: "complementary", "triadic", "mono"; anything else gives analogous colours.
QStringList harmonyColors(const QString& base, const QString& scheme, int colorCount);

}  // namespace dravik::colorbg

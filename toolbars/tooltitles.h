#pragma once

#include "annotation/tooltype.h"

#include <QString>

namespace dravik::ui {

// The translated title of a tool-bar button; empty for tools without a button of their own.
QString toolTitle(ToolType tool);

// The tool whose button stands for a tool: circle is reached through rect, line through arrow,
// the mosaic pen through mosaic.
ToolType toolGroupOf(ToolType tool);

}  // namespace dravik::ui

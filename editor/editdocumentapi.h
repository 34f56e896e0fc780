#pragma once

// The edit document, layout, compositor and image operations the editor builds on, reached
// through one alias so that their provider can change in one place.
#include "editor/interimcompositor.h"

namespace dravik::ui {
namespace ed = dravik::edit::interim;
}

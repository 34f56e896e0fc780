#pragma once

// The edit document, layout, compositor and image operations the editor builds on, reached
// through one alias.
#include "imaging/compose/compositor.h"
#include "imaging/editdocument.h"
#include "imaging/editlayout.h"
#include "imaging/imageops.h"

namespace dravik::ui {
namespace ed = dravik::edit;
}

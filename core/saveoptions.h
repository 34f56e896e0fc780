#pragma once

#include "core/filenamecontext.h"

#include <QString>

namespace dravik {

// One request to save an image.
struct SaveOptions {
  QString directory;
  QString filenameFormat = QStringLiteral("Dravik_{{yyyyMMdd}}_{{HHmmss}}");
  QString imageFormat = QStringLiteral("png");
  int jpegQuality = 92;
  FilenameContext context;
  // Append "@2x" to the names of high-density images.
  bool retinaSuffix = false;
};

}  // namespace dravik

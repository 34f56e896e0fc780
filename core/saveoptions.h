#pragma once

#include "core/filenamecontext.h"

#include <QString>

#include <functional>

namespace dravik {

// The name a finished picture is about to appear under, with the identity of the file that
// will bear it (device and inode; both 0 when the file system cannot promise them ahead).
struct PublishTarget {
  QString path;
  quint64 device = 0;
  quint64 inode = 0;
};

// One request to save an image.
struct SaveOptions {
  QString directory;
  QString filenameFormat = QStringLiteral("Dravik_{{yyyyMMdd}}_{{HHmmss}}");
  QString imageFormat = QStringLiteral("png");
  int jpegQuality = 92;
  FilenameContext context;
  // Append "@2x" to the names of high-density images.
  bool retinaSuffix = false;
  // Called just before the finished file appears under a name, and again with each further
  // name tried when one was taken meanwhile: what must not lose track of the file across a
  // crash writes down its name here, before anyone can see the file.
  std::function<void(const PublishTarget&)> beforePublish;
};

}  // namespace dravik

#pragma once

#include <QStringList>

namespace dravik {

// The ten default annotation colours. Header-only so that the settings defaults in core can use
// the one list without linking the annotation library; the function-local static is shared by
// every translation unit and initialised once, thread-safely.
inline const QStringList& defaultPalette()
{
  static const QStringList palette{QStringLiteral("#F93442"), QStringLiteral("#FF8C00"),
                                   QStringLiteral("#FFE103"), QStringLiteral("#40D651"),
                                   QStringLiteral("#2ECFC1"), QStringLiteral("#007AFF"),
                                   QStringLiteral("#8A51FF"), QStringLiteral("#FE2E6B"),
                                   QStringLiteral("#FFFFFF"), QStringLiteral("#000000")};
  return palette;
}

}  // namespace dravik

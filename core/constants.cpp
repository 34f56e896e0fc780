/*
 * Defines the shared colours and names as namespace-scope Qt objects. They are constructed during
 * static initialisation, so an initialiser in another translation unit may run before they exist.
 */
#include "core/constants.h"

namespace dravik {

const QString accentColor = QStringLiteral("#007DFF");
const QString defaultShapeColor = QStringLiteral("#F93442");
// Double braces mark the tokens to expand: 5 March 2024 at 14:07:09 gives Dravik_20240305_140709.
const QString defaultFilenameTemplate = QStringLiteral("Dravik_{{yyyyMMdd}}_{{HHmmss}}");
const QString guideFileName = QStringLiteral("doc.json");
// The first entry repeats the value of accentColor as its own literal, so a change to one does not
// reach the other.
const QStringList guideAccentColors{QStringLiteral("#007DFF"), QStringLiteral("#2EA04F"),
                                    QStringLiteral("#E67E00"), QStringLiteral("#8A51FF"),
                                    QStringLiteral("#F93442"), QStringLiteral("#1D1D1F")};
const QStringList cursorColors{QStringLiteral("#FFFFFF"), QStringLiteral("#000000"),
                               QStringLiteral("#F44336"), QStringLiteral("#4CAF50"),
                               QStringLiteral("#007DFF"), QStringLiteral("#FFEB3B")};
const QStringList clickColors{QStringLiteral("#007DFF"), QStringLiteral("#FFFFFF"),
                              QStringLiteral("#F44336"), QStringLiteral("#FF9500"),
                              QStringLiteral("#4CAF50")};
const QStringList keyCaptionColors{QStringLiteral("#FFFFFF"), QStringLiteral("#1A1A1A"),
                                   QStringLiteral("#007DFF"), QStringLiteral("#F44336"),
                                   QStringLiteral("#4CAF50")};

}  // namespace dravik
